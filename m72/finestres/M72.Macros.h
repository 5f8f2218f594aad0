#pragma once

// Keyboard macros in their stored form: each action is one journal event (message, paramL,
// paramH, time), keys as the Windows virtual key plus 256 times the PC scan code of the Spanish
// layout, so that rows of MACROS stay what every workstation of the product reads. The text of
// a programmed key becomes such events here; the recorder and the player of the desktop part
// map them from and to the program's own key events.

#include <QList>
#include <QString>

#include <optional>

class DbConnection;

enum tM72TipusMacro { tm_TeclaProgramable, tm_MacroFinestra, tm_MacroBoto };

struct tM72EventMacro {
    quint32 Message = 0;
    quint32 ParamL = 0;
    quint32 ParamH = 0;
    quint32 Time = 0;
    bool operator==(const tM72EventMacro&) const = default;
};
using tM72EventsMacro = QList<tM72EventMacro>;

namespace MacroMsg {
constexpr quint32 KeyDown = 256, KeyUp = 257, SysKeyDown = 260, SysKeyUp = 261;
constexpr quint32 MouseMove = 512, LButtonDown = 513, LButtonUp = 514, RButtonDown = 516, RButtonUp = 517;
constexpr quint32 MouseWheel = 522;
}  // namespace MacroMsg

// Fixed key values (virtual key + 256 × scan code).
namespace MacroKey {
constexpr quint32 ShiftEsq = 10768, ShiftDret = 13840, Control = 7441, Alt = 14354;
constexpr quint32 AccentAgut = 10462, AccentGreu = 6842, Espai = 14624, Pausa = 17683;
}  // namespace MacroKey

// A key of the Spanish layout: virtual key, scan code, and whether it is extended.
struct tM72TeclaMacro {
    int VirtualKey = 0;
    int Scan = 0;
    bool Estesa = false;
    quint32 Valor() const { return quint32(VirtualKey + 256 * Scan); }
};

// The key that types parCaracter on the Spanish layout and whether Shift is needed; none for a
// character the layout has no plain or shifted key for.
std::optional<std::pair<tM72TeclaMacro, bool>> TeclaDeCaracter(QChar parCaracter);
// The key that types parCaracter with AltGr on the Spanish layout; none when no key does.
std::optional<tM72TeclaMacro> TeclaAltGrDeCaracter(QChar parCaracter);
// The scan code of a virtual key (0 when the layout has none).
int ScanDeVirtualKey(int parVirtualKey);
// What a key types on the Spanish layout with Shift, and with AltGr (Ctrl and Alt); empty for
// keys that type nothing and for dead keys.
QString CaracterDeTecla(int parVirtualKey, bool parShift, bool parAltGr);

// The identifier letter of a kind: "P", "F", "B".
QString LletraTipusMacro(tM72TipusMacro parTipus);

class tM72Macro {
public:
    // A macro text to events: accented vowels through the dead keys, AltGr characters with Ctrl
    // and Alt as system keys, a final "*" as Enter; one final "_" closes trailing blanks.
    // parShiftEsqPremut/parShiftDretPremut: the user's physical Shift keys, kept held afterwards.
    static tM72EventsMacro TransformaStringAMacro(const QString& parMacroString, bool parShiftEsqPremut = false,
                                                  bool parShiftDretPremut = false);
    // The stored text of M_DATOS: "[message,paramL,paramH,time]" joined by ","; events with
    // message 0 are left out.
    static QString TextDades(const tM72EventsMacro& parEvents);
    // The groups of M_DATOS read back (a group that does not read is skipped), after a left
    // Shift key-up and with the last two events made Ctrl and Alt releases, as loading does.
    static tM72EventsMacro LlegeixDades(const QString& parDades);
    // The events as a display text (the keys' Spanish names, "*" for Enter).
    static QString TransformaMacroAString(const tM72EventsMacro& parEvents);

    // Reads a stored macro; empty when there is none. A blank user matches any row.
    static tM72EventsMacro LLegeixMacroDeBD(DbConnection& parConnexio, tM72TipusMacro parTipus,
                                            const QString& parUsuari, const QString& parNomMacro);
    // Stores events under the kind, user and name: inserted, or updated when the row exists.
    // Raises what the update raises.
    static void GravaMacroaBD(DbConnection& parConnexio, tM72TipusMacro parTipus, const QString& parUsuari,
                              const QString& parNomMacro, const tM72EventsMacro& parEvents);
};

// The recorder's rules over normalised key events, apart from the hooks that feed it.
class tM72GravadorMacro {
public:
    static constexpr int cMaxEvents = 50000;
    // Window macros start recording at once; tile macros first see the Ctrl and Alt of the
    // Ctrl+Alt+Fn that started them go by.
    explicit tM72GravadorMacro(bool parControlAltVistos);

    enum class tResultat { Seguir, Aturar };
    // One key event (KeyDown/KeyUp/SysKeyDown/SysKeyUp) of key parTecla; parControl and parAlt
    // tell whether those are held; parEditEnfocat: a text field has the focus (Pause pauses);
    // parNumLock for the pad. Aturar: the recording ends (Ctrl+Alt+F5..F12 released, full).
    tResultat Tecla(quint32 parMissatge, const tM72TeclaMacro& parTecla, bool parControl, bool parAlt,
                    bool parEditEnfocat, quint32 parTemps);
    void Ratoli(quint32 parMissatge, int parX, int parY, quint32 parTemps);
    bool Pausat() const { return fPausat; }
    void Repren() { fPausat = false; }
    const tM72EventsMacro& Events() const { return fEvents; }

private:
    tM72EventsMacro fEvents;
    bool fControlVist;
    bool fAltVist;
    bool fPausat = false;
};
