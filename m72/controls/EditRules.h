#pragma once

// The rules of the typed edit, apart from its widget: how a value of each data type is shown and
// read back, completed and checked when the edit is left, which typed characters are accepted,
// how dates and times are typed into their masks, how a paste is cleaned, and the time spin and
// Delete inside masks. Every routine works on a copy of the edit's text and caret (tM72EstatText)
// under the edit's settings (tM72ConfigEdit), so the widget only applies what comes back.

#include "GridCellProperties.h"
#include "M72.Defs.Tipus.h"

#include <QDateTime>
#include <QFlags>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

enum tM72EditOpcio {
    toe_SBCAceptaAsterisc = 0x1,
    toe_AcceptaHoraEnBlanc = 0x2,
    toe_AcceptaDataEnBlanc = 0x4,
};
Q_DECLARE_FLAGS(tM72EditSetOpcions, tM72EditOpcio)
Q_DECLARE_OPERATORS_FOR_FLAGS(tM72EditSetOpcions)

// Overwrite mode of every edit of the program; Insert toggles it. Main thread only.
extern bool ModeSobreescriure;

// The settings of one edit that the rules read.
struct tM72ConfigEdit {
    tM72TipusDada Tipus = tCaracter;
    bool Formatat = true;
    int MaxLength = 0;  // 0: no limit
    int LongitudDecimals = 0;
    tM72EditSetOpcions Opcions;
    bool DataAmbAny4Digits = false;
    bool DataAcceptaDia0Mes0Any0 = false;
    bool Majuscules = false;
    bool Minuscules = false;
    bool ReadOnly = false;
    QSet<QChar> CaractersValids;  // empty: every character
    // DataDefecte (null: none) and the user's working date, which stands in when there is none.
    QDateTime DataDefecte;
    QDateTime DataUsuari;
    // Expands an account code to the account length (the global object's CompletaSubcompte).
    std::function<QString(const QString&)> CompletaSubcompte;

    bool EsNumero() const { return Tipus == tNumeric || Tipus == tNumericPositiu || Tipus == tMoneda; }
    QDateTime Referencia() const { return DataDefecte.isValid() ? DataDefecte : DataUsuari; }
    bool EsDiaMes() const { return Tipus == tData && MaxLength == 5; }
    // Decimals that typing allows: two for an amount edit that declares none.
    int DecimalsEntrada() const { return Tipus == tMoneda && LongitudDecimals == 0 ? 2 : LongitudDecimals; }
};

// Text, caret and selection of an edit; positions from 0.
struct tM72EstatText {
    QString Text;
    int Cursor = 0;
    int SelInici = 0;
    int SelLongitud = 0;
    bool TeSeleccio() const { return SelLongitud > 0; }
    friend bool operator==(const tM72EstatText&, const tM72EstatText&) = default;
};

// ---- Formats

// The display format of a value of the type: dates cut to the edit's year, times padded,
// numbers with thousands separators (parMilers) and decimals padded (parOmpleDecimals) to
// parDecimals; parLongitud is the maximum length, 0 for none. Too large a number becomes nines.
QString FormataTextSegonsTipus(tM72TipusDada parTipus, const QString& parText, int parLongitud, int parDecimals,
                               bool parMilers, bool parOmpleDecimals);
// The value without display formatting (what code reads from the edit).
QString TreuFormat(const tM72ConfigEdit& parConfig, const QString& parText);
// The text that shows the value parValor (what code writes into the edit).
QString TextPerValor(const tM72ConfigEdit& parConfig, const QString& parValor);
// Whether a number typed into the edit has more integer digits than its length leaves (the value
// would be shown as nines): past the maximum for a positive one, under the minimum for a negative.
enum class tM72ExcesNumero { Cap, Maxim, Minim };
tM72ExcesNumero ExcesNumero(const tM72ConfigEdit& parConfig, const QString& parText);
bool NumeroNoCap(const tM72ConfigEdit& parConfig, const QString& parText);

// ---- Leaving and validation

// The completed date of a typed text ("dd/mm/yy" or "dd/mm/yyyy"); nothing when it is no date.
std::optional<QString> CompletaDataEdit(const tM72ConfigEdit& parConfig, const QString& parText);
// The completed time of a typed text; nothing when it is no time.
std::optional<QString> CompletaHoraEdit(const tM72ConfigEdit& parConfig, const QString& parText);

// The owner's check: may rewrite the value; parMostrarMissatges says whether it may talk.
using tM72EditValidaEvent = std::function<bool(QString& parValor, bool parMostrarMissatges)>;
// The table field's check is tM72ValidaEvent (FnValida of the field definitions).

struct tM72ValidacioEdit {
    QVariant Minim;  // null: no limit
    QVariant Maxim;
    bool JaValidatOK = false;
    QString CampTaula;
    tM72EditValidaEvent OnValida;
    tM72ValidaEvent OnValidaSegonsCamp = nullptr;
};

struct tM72ResultatValida {
    bool Valid = true;
    bool Avis = false;    // a warning beep is due
    QString Text;         // the edit's text afterwards
    QString Valor;        // the value the caller keeps
};

// The full validation of the value parValor of an edit showing parText; with parAplicarLimits a
// value out of Minim/Maxim becomes the limit, otherwise it fails.
tM72ResultatValida ValidaEdit(const tM72ConfigEdit& parConfig, const tM72ValidacioEdit& parValidacio,
                              const QString& parText, const QString& parValor, bool parMostrarMissatges,
                              bool parAplicarLimits);

// What leaving the edit does with its text: Valid with the text to show, or refused (beep,
// focus kept, text unchanged).
tM72ResultatValida SortidaEdit(const tM72ConfigEdit& parConfig, const tM72ValidacioEdit& parValidacio,
                               const QString& parText);

// What Enter or Backspace do to a date or time before the focus moves: the new text, or nothing
// when it cannot be completed (beep, focus kept).
std::optional<QString> CompletaPerTeclaSortida(tM72ConfigEdit parConfig, const QString& parText);

// ---- Typing

enum class tM72AccioCaracter {
    Rebutjat,         // nothing inserted
    RebutjatAmbAvis,  // nothing inserted, warning beep
    Aplicat,          // the state holds the new text and caret
    Plataforma,       // the platform's own handling (copy, cut, paste, Backspace in free text)
    Calculadora,      // '+' in a number: open the calculator
    NoCap,            // nothing inserted: the number or code would pass what its field holds (say so)
};

// A control character (below 32, DEL and the C1 block): never part of a typed text.
bool EsCaracterControl(QChar parCaracter);

// Filters and applies one typed character (Backspace is 8, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24).
// A control character is never inserted: those that edit go to the platform, the rest are
// refused. parActiu: the edit is the screen's active control (a refused valid character then beeps).
// parCaracterReal receives the character as typed, before any folding.
tM72AccioCaracter AcceptaCaracter(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter,
                                  bool parActiu = true, QChar* parCaracterReal = nullptr);

// Blanks the selection of a date or time mask, keeping the separators.
void BorraSeleccioMascara(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat);
// Delete inside a date or time mask.
void SuprimeixEnMascara(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat);
// Up (parAmunt) or Down in a time "hh:mm": spins the hours or the minutes; false when the text is
// not a full time (the key keeps its meaning).
bool GiraHora(tM72EstatText& parEstat, bool parAmunt);

// The clipboard text as the edit accepts it.
QString NetejaEnganxat(const tM72ConfigEdit& parConfig, const tM72EstatText& parEstat, const QString& parText);

// The calculator's result for an edit: the text, or nothing when it does not fit (the edit then
// keeps its value).
std::optional<QString> TextDeCalculadora(const tM72ConfigEdit& parConfig, qint64 parUnitats);
// The value that an edit gives the calculator, in ten-thousandths.
qint64 UnitatsPerCalculadora(const tM72ConfigEdit& parConfig, const QString& parText);

// ---- Items of a list

// The pieces of a text separated by '|' ("a||b" gives three, a final bar adds none).
QStringList ItemsDeTexte(const QString& parItems);

// Where the drop-down list of an edit opens: under the edit (2 pixels to its left, as wide as it),
// or above it when it would pass the bottom of the screen; parMarc is the list's frame height.
QRect GeometriaLlista(const QRect& parEditPantalla, int parAlcadaItem, int parMarc, int parItems, int parAlcadaPantalla);
// Rows that the drop-down list shows: all, but 15 at most.
int FilesLlista(int parItems);
