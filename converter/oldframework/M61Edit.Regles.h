#pragma once

// The typed edit's rules without a widget: which keys each value type accepts and what they do
// to the text, the date and time masks, the paste filter, and the conversions between the text
// an edit shows and the value it stores. The edit widget, the grids' cell editors and the
// data-aware controls all go through these routines.

#include "OldUtilities.h"

#include <QString>

enum class TM61TipusEdit : quint8 {
    tCaracter,
    tNumeric,
    tNumeric_o_Null,
    tNumericPositiu,
    tNumericPositiu_o_Null,
    tNumericFormatat,
    tNumericFormatat_o_Null,
    tNumericFormatatPositiu,
    tNumericFormatatPositiu_o_Null,
    tMoneda,
    tMoneda_o_Null,
    tMonedaPositiu,
    tMonedaPositiu_o_Null,
    tSubcompte,
    tData,
    tHora,
    ttMemo,
};

enum class TM61TipusBotoDinsEdit : quint8 { TbCapBoto, TbVerificar, TbDropDown };

bool EsTipusNumeric(TM61TipusEdit parTipus);   // types 1 to 12
bool EsTipusFormatat(TM61TipusEdit parTipus);  // types 5 to 12: thousands separators shown
bool EsTipusMoneda(TM61TipusEdit parTipus);    // types 9 to 12
bool AdmetSigne(TM61TipusEdit parTipus);       // types 1, 2, 5, 6, 9 and 10

// What an edit's value type and settings decide about the keys and conversions.
struct TM61ConfigEdit {
    TM61TipusEdit Tipus = TM61TipusEdit::tCaracter;
    quint8 Decimals = 0;
    int MaxLength = 0;  // 0: no limit
    bool Majuscules = false;
    QString CaractersPermesos;  // empty: every character
    m61::TDateTime DataDefecte = 0;
    bool ModeSobreescriure = false;  // the process-wide overwrite mode, as it stands
};

// The text, the caret and the selection (start and length) of an edit.
struct TM61EstatEdit {
    QString Text;
    int Cursor = 0;
    int IniciSeleccio = 0;
    int LongSeleccio = 0;

    bool TeSeleccio() const { return LongSeleccio > 0; }
    bool TotSeleccionat() const { return !Text.isEmpty() && IniciSeleccio == 0 && LongSeleccio == Text.size(); }
};

// Key codes of the control characters every type filter lets through.
constexpr char16_t kTeclaCtrlC = 3, kTeclaRetroces = 8, kTeclaTab = 9, kTeclaIntro = 13, kTeclaCtrlV = 22,
                   kTeclaCtrlX = 24;

// The result of one typed character.
struct TM61ResultatTecla {
    enum Efecte { Descartada, Refusada, Acceptada, Calculadora };
    Efecte Resultat = Acceptada;
    bool Avis = false;  // outside the allowed characters: the warning sound plays
    QChar Tecla;  // the character inserted (after folding), when Acceptada
};

// Runs the key filter of the edit's type on one typed character and, when the key is accepted,
// the edit's own insertion (selection replaced, the character inserted or, in overwrite mode,
// written over the next one, MaxLength kept). Dates and times are laid out on their mask here.
// Enter is never inserted (Acceptada with the state unchanged); "+" in a number asks for the
// calculator (Calculadora). A "/" in a money edit converts pesetas and euros (parEuros: the
// company counts in euros) and is itself refused.
TM61ResultatTecla TeclejaEdit(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla,
                              bool parEuros = true);

// The Delete key of date and time edits. Returns false for other types (the key is the edit's own).
bool SuprimeixDataHora(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat);
// The selected positions of a date or time mask blanked, separators kept.
void EsborraSeleccioDataHora(TM61TipusEdit parTipus, TM61EstatEdit& parEstat);

// The clipboard text as it goes into the edit: folded, filtered, and for numbers, dates and
// times rewritten in the edit's form (empty when it does not convert).
QString FiltraTextEnganxat(const TM61ConfigEdit& parConfig, const TM61EstatEdit& parEstat, const QString& parPortapapers);

// Up or Down in a complete "hh:mm" time: the hours or the minutes under the caret step and
// wrap, and end selected. Returns false when the text or caret does not qualify.
bool PassaHora(TM61EstatEdit& parEstat, bool parAmunt);

// The number text laid out for a numeric type (texts of other types come back unchanged).
QString FormataNumero(TM61TipusEdit parTipus, const QString& parText, int parLongitud, bool parOmpleDecimals,
                      bool parAgrupa, int parDecimals);
// The value stored for the text an edit shows, and the text shown for a stored value.
QString DonaValorEdit(const TM61ConfigEdit& parConfig, const QString& parText);
QString PosaValorEdit(const TM61ConfigEdit& parConfig, const QString& parValor);

// "dd/mm/yy" with blanks where nothing was typed.
void NormalitzaData(QString& parText);
// The date completed with the default's day, month and year where they are missing or 0.
QString CompletaData(const QString& parText, const QString& parDataDefecte);
// "hh:mm", or the default's time when the text is no time (empty when the default is 0).
QString NormalitzaHora(const QString& parText, m61::TDateTime parDefecte);
// The account code padded to the account length ("43" → "43000000", "43.1" → "43000001").
QString NormalitzaCompte(const QString& parText);

// The checks of Enter and of the Backspace that leaves the field: a date must complete to a
// date against the default (today when 0), a non-blank time must read as a time.
bool ValorSortidaValid(const TM61ConfigEdit& parConfig, const QString& parText);
// The default date as the completion reads it: DataDefecte, or today when it is 0.
QString TextDataDefecte(m61::TDateTime parDataDefecte);
