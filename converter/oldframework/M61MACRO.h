#pragma once

// The old keyboard macros' files: ".MCR" files of 20-byte event records (message, two
// parameters, time, window; five little-endian 32-bit fields, no header), how a file is loaded
// for playback (a left Shift release first, Control and Alt releases after the recorded events),
// how the stop of a recording writes it, and the names of the function-key and reading macros.
// Paths are the old program's Windows paths; with client/server data a macro kept on the data
// server goes through a local temporary copy.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct EsdevenimentMacro {
    quint32 Missatge = 0;
    quint32 Parametre1 = 0;
    quint32 Parametre2 = 0;
    quint32 Temps = 0;
    quint32 Finestra = 0;
    bool operator==(const EsdevenimentMacro&) const = default;
};
using EsdevenimentsMacro = QList<EsdevenimentMacro>;

constexpr int kMidaEsdevenimentMacro = 20;
// A file holds at most this many events; a recording stops when it has them.
constexpr int kMaximEsdevenimentsMacro = 50000;

namespace MissatgeMacro {
constexpr quint32 TeclaPremuda = 256, TeclaAlliberada = 257, TeclaSistemaPremuda = 260, TeclaSistemaAlliberada = 261;
constexpr quint32 RatoliMogut = 512, EsquerraPremut = 513, EsquerraAlliberat = 514, DretPremut = 516,
                  DretAlliberat = 517, Roda = 522;
}  // namespace MissatgeMacro

// Key words (virtual key + 256 × scan code) the engine itself compares.
namespace ParaulaTecla {
constexpr quint32 Control = 0x1D11, Alt = 0x3812, ShiftEsquerre = 0x2A10, ShiftDret = 0x3610, Pausa = 0x4513;
// F5 to F12.
constexpr quint32 Funcio[8] = {0x3F74, 0x4075, 0x4176, 0x4277, 0x4378, 0x4479, 0x577A, 0x587B};
bool EsFuncio5a12(quint32 parParaula);
}  // namespace ParaulaTecla

QByteArray CodificaEsdevenimentsMacro(const EsdevenimentsMacro& parEsdeveniments);
// Whole records only; a trailing part record is left out.
EsdevenimentsMacro DescodificaEsdevenimentsMacro(const QByteArray& parBytes);

// The n recorded events as playback takes them: n + 3 events, the left Shift released first and
// Control and Alt released at the end.
EsdevenimentsMacro AfegeixAlliberamentsMacro(const EsdevenimentsMacro& parGravats);

// What loading a macro file gave.
struct TCarregaMacro {
    enum class tEstat { Carregada, NoExisteix, MassaGran };
    tEstat Estat = tEstat::NoExisteix;
    EsdevenimentsMacro Esdeveniments;  // n + 3 when loaded, else empty
};
// Loads a macro file for playback (parServidor: kept on the data server when data are
// client/server). A missing file, one that cannot be opened or one of more than 50,000
// records loads nothing. Raises EM72Error when the file opened but cannot be read.
TCarregaMacro CarregaFitxerMacro(const QString& parNom, bool parServidor);

// Writes the events as a macro file: written aside and put in place in one step, so that an
// earlier file stays whole when the write fails; with client/server data and parServidor the
// file goes to the data server through a local temporary copy, which is deleted. Answers the
// error's text, empty when the file was written.
QString GravaFitxerMacro(const QString& parNom, bool parServidor, const EsdevenimentsMacro& parEsdeveniments);

// The function-key macro n (5 to 12) of the current user: data root + file module code + "FMT"
// + n + user letter + ".MCR".
QString NomMacroFuncio(int parN);
// The point-of-sale reading macro: program folder + file module code + "LBASC" + user letter +
// ".MCR".
QString NomMacroLectura();

// The keys of a recorded macro file as text: letters, digits and blanks as typed (capitals while
// a Shift key is held), Enter as "*", any other key by its name in brackets ("[F5]"), Shift,
// Control and Alt themselves left out; cut at 200 characters. Empty when nothing loads.
QString DonaTexteMacro(const QString& parFitxer, bool parServidor);
// The same for events already loaded.
QString TexteEsdevenimentsMacro(const EsdevenimentsMacro& parEsdeveniments);

// Text macros: the key events that type a text, with a Shift press appended for each Shift key
// the user holds at the end; none when they would be more events than a macro holds (such a text
// types nothing). Set by the windows' layer, which has the keyboard and the layout's tables.
extern std::function<std::optional<EsdevenimentsMacro>(const QString& Text)> OnEsdevenimentsTexteMacro;
// Writes the events of the text as a macro file named parFitxer with its extension changed to
// ".MCR". False, and no file written, when the text has too many events or the write fails.
bool CreaMacroDeTexte(const QString& parFitxer, const QString& parText, bool parServidor);

// Control+1 of the function-key hook asks a point-of-sale device for a reading: whether the
// devices' escape structure exists, and the request (its pending reading text cleared, device
// request 7 action 3 sent). Set by the devices' install.
extern std::function<bool()> OnEstructuraDispositiusExisteix;
extern std::function<void()> OnDemanaLecturaDispositiu;
