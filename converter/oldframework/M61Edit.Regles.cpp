/*
 * Decides what a key, a paste or an up/down step does to a typed entry field, working on a plain
 * record of text, caret and selection. A key enters at TeclejaEdit, which folds and screens it and
 * hands it to the filter for numbers, sub-accounts or date and time masks; the filters change the
 * state in place and return a verdict for the caller. PosaValorEdit turns a stored value into the
 * text shown and DonaValorEdit turns that text back, both using FormataNumero for numbers. The
 * date and time normalisers complete partial input from a default, and ValorSortidaValid judges
 * the text through them.
 */
#include "M61Edit.Regles.h"

#include "M61VGLOB.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace m61edit {

using m61::TDateTime;
using m61::SeparadorDecimal;
using m61::SeparadorMilers;

// The control codes that the number and sub-account filters let through although they are not
// digits. Enter is in the set, but TeclejaEdit answers it before those filters run.
bool EsControl(QChar parTecla)
{
    const char16_t codi = parTecla.unicode();
    return codi == kTeclaCtrlC || codi == kTeclaRetroces || codi == kTeclaIntro || codi == kTeclaCtrlV
        || codi == kTeclaCtrlX;
}

bool EsCopiaOEnganxa(QChar parTecla)
{
    const char16_t codi = parTecla.unicode();
    return codi == kTeclaCtrlC || codi == kTeclaCtrlV || codi == kTeclaCtrlX;
}

// The 22 accented letters folded position by position, as the old single-byte table did.
QChar PlegaMajuscula(QChar parTecla)
{
    // The two strings are paired by index, so they must keep the same length and order. Vowels
    // lose their accent ("à" gives "A"), while "ñ" and "ç" become capitals of their own. A
    // character found in neither range, such as an accented capital, comes back unchanged.
    static const QString kAccentuades = QStringLiteral("áéíóúàèìòùäëïöüâêîôûñç");
    static const QString kPlegades = QStringLiteral("AEIOUAEIOUAEIOUAEIOUÑÇ");
    if (parTecla >= u'a' && parTecla <= u'z')
        return QChar(parTecla.unicode() - u'a' + u'A');
    const qsizetype posicio = kAccentuades.indexOf(parTecla);
    return posicio >= 0 ? kPlegades.at(posicio) : parTecla;
}

QString SenseBlancsFinals(QString parText)
{
    while (parText.endsWith(u' '))
        parText.chop(1);
    return parText;
}

// Leaves the caret where the selection began, which is where the filters expect the replacing key
// to go.
void TreuSeleccio(TM61EstatEdit& parEstat)
{
    if (!parEstat.TeSeleccio())
        return;
    parEstat.Text.remove(parEstat.IniciSeleccio, parEstat.LongSeleccio);
    parEstat.Cursor = parEstat.IniciSeleccio;
    parEstat.LongSeleccio = 0;
}

// IniciSeleccio follows the caret, so an empty selection still holds a valid position.
void SenseSeleccio(TM61EstatEdit& parEstat, int parCursor)
{
    parEstat.Cursor = parCursor;
    parEstat.IniciSeleccio = parCursor;
    parEstat.LongSeleccio = 0;
}

// The platform edit's own handling of a character that the filters let through.
void InsereixTecla(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla)
{
    // Backspace removes the selection if there is one, otherwise the character before the caret;
    // at position 0 it does nothing.
    if (parTecla.unicode() == kTeclaRetroces) {
        if (parEstat.TeSeleccio())
            TreuSeleccio(parEstat);
        else if (parEstat.Cursor > 0)
            parEstat.Text.remove(--parEstat.Cursor, 1);
        SenseSeleccio(parEstat, parEstat.Cursor);
        return;
    }
    // Other control codes, such as the clipboard keys, never become text.
    if (parTecla.unicode() < 32)
        return;
    // The selection goes before the length is measured, so a full field still takes a key that
    // replaces selected text. A MaxLength of 0 means no limit.
    TreuSeleccio(parEstat);
    if (parConfig.MaxLength > 0 && parEstat.Text.size() >= parConfig.MaxLength)
        return;
    parEstat.Text.insert(parEstat.Cursor, parTecla);
    SenseSeleccio(parEstat, parEstat.Cursor + 1);
}

// The overwrite step: the character after the caret makes room for the key.
void Sobreescriu(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla)
{
    // A selection is left alone here because InsereixTecla replaces it anyway. Removing the next
    // character first also lets a full field be overwritten, since the text is then one short of
    // MaxLength. Backspace is below kTeclaIntro and so does not eat the character ahead.
    if (parConfig.ModeSobreescriure && parTecla.unicode() > kTeclaIntro && !parEstat.TeSeleccio()
        && parEstat.Cursor < parEstat.Text.size())
        parEstat.Text.remove(parEstat.Cursor, 1);
}

// Acceptance carries the key as folded by TeclejaEdit, which may differ from the one typed.
TM61ResultatTecla Accepta(QChar parTecla)
{
    TM61ResultatTecla resultat;
    resultat.Resultat = TM61ResultatTecla::Acceptada;
    resultat.Tecla = parTecla;
    return resultat;
}

TM61ResultatTecla Refusa(TM61ResultatTecla::Efecte parEfecte = TM61ResultatTecla::Refusada)
{
    TM61ResultatTecla resultat;
    resultat.Resultat = parEfecte;
    return resultat;
}

// An amount text of the settings read as raw fixed-point units; false when it is no number.
bool LlegeixImport(const QString& parText, qint64& parImport)
{
    // The thousands separators go before the decimal one becomes a point; in the other order a "."
    // used for thousands would be confused with it. With "." and "," as separators, "1.234,5"
    // becomes "1234.5" and then 12345000 units, four decimals being kept.
    QString text = parText.trimmed();
    text.remove(SeparadorMilers());
    text.replace(SeparadorDecimal(), QStringLiteral("."));
    bool correcte = false;
    // Empty text fails here too. The limit of 9.2e14 keeps the product with 10000 at 9.2e18, just
    // inside the range of qint64, so the rounding cannot overflow.
    const double valor = text.toDouble(&correcte);
    if (!correcte || !std::isfinite(valor) || std::fabs(valor) >= 9.2e14)
        return false;
    parImport = qint64(std::llround(valor * 10000.0));
    return true;
}

int DecimalsPermesos(const TM61ConfigEdit& parConfig)
{
    // A money type with no decimals configured still gets two.
    if (parConfig.Decimals == 0 && EsTipusMoneda(parConfig.Tipus))
        return 2;
    return parConfig.Decimals;
}

// "/" in a money edit: the amount typed read in one currency and written in the other.
void ConverteixMoneda(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, bool parEuros)
{
    // Text that is not a number stays as it was.
    qint64 import = 0;
    if (!LlegeixImport(parEstat.Text, import))
        return;
    const qint64 convertit = parEuros ? m61::PessetesAEuros(import) : m61::EurosAPessetes(import);
    // Euros are rounded to two decimals and pesetas to none. A result wider than MaxLength empties
    // the field, since cutting digits off would show a different amount.
    QString text = m61::MonedaATexte(m61::ArrodoneixMoneda(parEuros ? 2 : 0, convertit));
    if (parConfig.MaxLength > 0 && text.size() > parConfig.MaxLength)
        text.clear();
    parEstat.Text = text;
    SenseSeleccio(parEstat, text.size());
}

TM61ResultatTecla FiltraNumero(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla,
                               bool parEuros)
{
    if (parTecla == u'+')
        return Refusa(TM61ResultatTecla::Calculadora);
    // The conversion changes the text at once; the "/" then goes on through the tests below like
    // any other key.
    if (parTecla == u'/' && EsTipusMoneda(parConfig.Tipus))
        ConverteixMoneda(parConfig, parEstat, parEuros);

    // The tests run on a copy with the selection already removed, because that is the text the key
    // will meet. With "12,5" fully selected, a new decimal separator or a leading "-" is therefore
    // judged against an empty field.
    TM61EstatEdit considerat = parEstat;
    TreuSeleccio(considerat);
    const QString separador = SeparadorDecimal();
    const qsizetype posicioSeparador = considerat.Text.indexOf(separador);
    const bool decimalsPermesos = parConfig.Decimals != 0 || EsTipusMoneda(parConfig.Tipus);
    // A first decimal separator is inserted without the overwrite step, so in overwrite mode it
    // pushes the following digits along instead of replacing one.
    if (QString(parTecla) == separador && decimalsPermesos && posicioSeparador < 0) {
        InsereixTecla(parConfig, parEstat, parTecla);
        return Accepta(parTecla);
    }

    bool passa = false;
    if (parTecla == u'-')
        passa = considerat.Cursor == 0 && AdmetSigne(parConfig.Tipus);
    else if (QString(parTecla) == SeparadorMilers())
        passa = EsTipusFormatat(parConfig.Tipus);
    else if (EsControl(parTecla))
        passa = true;
    else if (parTecla.isDigit()) {
        passa = true;
        const int permesos = DecimalsPermesos(parConfig);
        // Digits before the separator are not limited here, only those after it. With two decimals
        // and the separator at index 2, overwrite mode goes by the caret: 3 and 4 pass, 5 does
        // not. Insert mode counts what is already there: "12,3" takes one more digit and "12,34"
        // takes none.
        if (posicioSeparador >= 0 && considerat.Cursor > posicioSeparador) {
            if (parConfig.ModeSobreescriure)
                passa = considerat.Cursor < posicioSeparador + 1 + permesos;
            else
                passa = considerat.Text.mid(posicioSeparador + 1).trimmed().size() < permesos;
        }
    }
    if (!passa)
        return Refusa();
    // The overwrite step must precede the insertion, which moves the caret past the new key.
    Sobreescriu(parConfig, parEstat, parTecla);
    InsereixTecla(parConfig, parEstat, parTecla);
    return Accepta(parTecla);
}

TM61ResultatTecla FiltraSubcompte(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla)
{
    // Here 98 is not a number of decimals but a mark that allows a closing "*". DonaValorEdit
    // returns such a text without padding it to a full account.
    const bool ambAsterisc = parConfig.Decimals == 98;
    const bool teAsterisc = parEstat.Text.contains(u'*');
    bool passa = false;
    // Once the trailing "*" stands, only Backspace is taken (the "." rule gives way to it).
    if (parTecla == u'.' && !parEstat.Text.contains(u'.') && !(ambAsterisc && teAsterisc))
        passa = true;
    else if (ambAsterisc && parTecla == u'*' && parEstat.Cursor == parEstat.Text.trimmed().size() && !teAsterisc)
        passa = true;
    else if (ambAsterisc && (parTecla == u'*' || teAsterisc) && parTecla.unicode() != kTeclaRetroces)
        passa = false;
    else
        passa = parTecla.isDigit() || EsControl(parTecla);
    if (!passa)
        return Refusa();
    Sobreescriu(parConfig, parEstat, parTecla);
    InsereixTecla(parConfig, parEstat, parTecla);
    return Accepta(parTecla);
}

// The mask of a date ("dd/mm/yy", separators at 2 and 5) or a time ("hh:mm", separator at 2).
struct Mascara {
    // Separadors holds zero-based positions in the text, in ascending order, which the loops that
    // pad up to each one rely on.
    QChar Separador;
    QList<int> Separadors;
    int Longitud;
};

Mascara MascaraDe(TM61TipusEdit parTipus)
{
    if (parTipus == TM61TipusEdit::tHora)
        return {u':', {2}, 5};
    return {u'/', {2, 5}, 8};
}

// Separators put back where the text reaches them, and added where the caret has passed them.
void PosaSeparadors(const Mascara& parMascara, QString& parText, int parFinsA)
{
    // For "12" with the caret passed to 3, the text is too short to hold the separator at 2, so it
    // is appended and gives "12/". The separator at 5 is added only once the caret goes beyond it.
    for (int separador : parMascara.Separadors) {
        if (parText.size() > separador)
            parText[separador] = parMascara.Separador;
        else if (parFinsA > separador) {
            parText = parText.leftJustified(separador, u' ');
            parText.append(parMascara.Separador);
        }
    }
}

bool EsBlanc(const QString& parText)
{
    return parText.trimmed().isEmpty();
}

void CompletaCampsData(QString& parText, int parCursor)
{
    // Once the caret has left the day, a single digit moves to the right of its field with a blank
    // before it: "1 /" becomes " 1/".
    if (parCursor > 2 && parText.size() >= 2 && parText.at(1) == u' ')
        parText.replace(0, 2, parText.left(2).trimmed().rightJustified(2, u' '));
    // The month is completed with a zero instead ("3 " becomes "03"), when the caret has passed it
    // or has gone back to the day. While the caret is in the month it stays as typed, so that the
    // second digit can still be entered.
    if ((parCursor > 5 || (parCursor < 3 && parText.size() > 3)) && parText.size() > 3) {
        const QString mes = parText.mid(3, 2);
        if (mes.contains(u' ') && !EsBlanc(mes))
            parText.replace(3, mes.size(), mes.trimmed().rightJustified(2, u'0'));
    }
}

void CompletaCampsHora(QString& parText, int parCursor)
{
    // Unlike the day of a date, the hour is filled with a zero: "9 :" becomes "09:". An hour left
    // wholly blank becomes "00".
    if (parCursor > 2 && parText.size() >= 2 && parText.at(1) == u' ')
        parText.replace(0, 2, parText.left(2).trimmed().rightJustified(2, u'0'));
    // With the caret back in the hour, blanks left in the minutes become zeros, so "10: 5" turns
    // into "10:05".
    if (parCursor < 3 && parText.size() >= 4)
        for (int i = 3; i < parText.size(); ++i)
            if (parText.at(i) == u' ')
                parText[i] = u'0';
}

// Blanks the digit before the caret instead of closing the gap, so the later fields keep their
// places. In "12/34" with the caret at 3, the separator is stepped over, the "2" is blanked, and
// the result is "1 /34" with the caret at 1.
void RetrocesMascara(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat)
{
    const Mascara mascara = MascaraDe(parConfig.Tipus);
    int p = parEstat.Cursor;
    if (mascara.Separadors.contains(p - 1))
        --p;
    if (p > 0 && p <= parEstat.Text.size())
        parEstat.Text[p - 1] = u' ';
    --p;
    QString& text = parEstat.Text;
    // Once nothing but blanks follows, the tail is cut together with its separator.
    if (parConfig.Tipus == TM61TipusEdit::tData) {
        if (p < 6 && EsBlanc(text.mid(6)))
            text.truncate(5);
        if (p < 3 && EsBlanc(QString(text.mid(2)).remove(u'/')))
            text.truncate(2);
    } else if (EsBlanc(text.mid(3))) {
        text.truncate(2);
    }
    text = SenseBlancsFinals(text);
    // The cut above may take a separator that the caret still stands behind. Erasing the "3" of
    // "12:3" first leaves "12", and the ":" is put back here because the caret ends at 3.
    for (int separador : mascara.Separadors)
        if (p > separador) {
            text = text.leftJustified(separador, u' ');
            if (text.size() == separador)
                text.append(mascara.Separador);
            else
                text[separador] = mascara.Separador;
        }
    SenseSeleccio(parEstat, std::max(p, 0));
}

// A typed separator closes the current field and moves to the next: "1" and "/" give "1 /" with
// the caret at 3, which CompletaCampsData then turns into " 1/". Where the text already reaches
// past that point, nothing changes. A date of MaxLength 5 has no year, so it gets no second
// separator.
void SeparadorMascara(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat)
{
    const Mascara mascara = MascaraDe(parConfig.Tipus);
    const int p = parEstat.Cursor;
    QString& text = parEstat.Text;
    if (parConfig.Tipus == TM61TipusEdit::tData && p >= 3 && p <= 5 && text.size() < 6 && parConfig.MaxLength != 5) {
        text = text.leftJustified(5, u' ') + mascara.Separador;
        SenseSeleccio(parEstat, 6);
    } else if (p <= 2 && text.size() < 3) {
        text = text.leftJustified(2, u' ') + mascara.Separador;
        SenseSeleccio(parEstat, 3);
    }
}

void DigitMascara(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla)
{
    const Mascara mascara = MascaraDe(parConfig.Tipus);
    int p = parEstat.Cursor;
    // On a separator the digit goes to the position after it: "12" with the caret at 2 and a "3"
    // becomes "12/3".
    if (mascara.Separadors.contains(p))
        ++p;
    const int longitud = parConfig.Tipus == TM61TipusEdit::tData && parConfig.MaxLength == 5 ? 5 : mascara.Longitud;
    if (p >= longitud)
        return;
    QString& text = parEstat.Text;
    // Padding up to the caret makes the next write land at index p. An existing character is
    // replaced, never pushed along, as the mask has fixed positions.
    text = text.leftJustified(p, u' ');
    if (p < text.size())
        text[p] = parTecla;
    else
        text.append(parTecla);
    ++p;
    if (mascara.Separadors.contains(p))
        ++p;
    PosaSeparadors(mascara, text, p);
    // A day and month field of 5 would otherwise keep the separator just added: "12/34" grows to
    // "12/34/" and is cut back here, with the caret held at 5.
    if (text.size() > longitud)
        text.truncate(longitud);
    SenseSeleccio(parEstat, std::min(p, longitud));
}

TM61ResultatTecla FiltraMascara(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla)
{
    const bool esData = parConfig.Tipus == TM61TipusEdit::tData;
    if (esData && parTecla == u'+')
        return Refusa(TM61ResultatTecla::Descartada);
    // Must come before the selection is erased, or copy and cut would find nothing selected.
    if (EsCopiaOEnganxa(parTecla))
        return Accepta(parTecla);
    EsborraSeleccioDataHora(parConfig.Tipus, parEstat);
    const bool esSeparador = esData ? (parTecla == u'-' || parTecla == u'/' || parTecla == u'\\') : parTecla == u':';
    if (parTecla.unicode() == kTeclaRetroces) {
        if (parEstat.Cursor == 0)
            return Refusa(TM61ResultatTecla::Descartada);
        RetrocesMascara(parConfig, parEstat);
    } else if (esSeparador) {
        SeparadorMascara(parConfig, parEstat);
    } else if (parTecla.isDigit() || parTecla == u' ') {
        DigitMascara(parConfig, parEstat, parTecla);
    } else {
        return Refusa(TM61ResultatTecla::Descartada);
    }
    if (esData)
        CompletaCampsData(parEstat.Text, parEstat.Cursor);
    else
        CompletaCampsHora(parEstat.Text, parEstat.Cursor);
    // The verdict is a discard even when the key took effect: the state already holds the result,
    // and an acceptance would invite the caller to enter the key again.
    return Refusa(TM61ResultatTecla::Descartada);
}

int HoraDe(TDateTime parMoment)
{
    // The time is the fractional part of the moment, rounded to the nearest minute. A fraction of
    // 0.99999 rounds to minute 1440, which the modulo brings back to 00:00 instead of 24:00;
    // MinutDe rounds the same way, so both agree.
    const double fraccio = parMoment - std::floor(parMoment);
    return int(std::llround(fraccio * 1440.0)) / 60 % 24;
}

int MinutDe(TDateTime parMoment)
{
    const double fraccio = parMoment - std::floor(parMoment);
    return int(std::llround(fraccio * 1440.0)) % 60;
}

bool LlegeixNumero(const QString& parText, int& parValor)
{
    bool correcte = false;
    parValor = parText.trimmed().toInt(&correcte);
    // toInt accepts a sign, which has no place in a day, month, hour or minute. When the text is
    // not a number, parValor is left at 0.
    return correcte && !parText.trimmed().startsWith(u'-') && !parText.trimmed().startsWith(u'+');
}

QString DuesXifres(int parValor)
{
    return QString::number(parValor).rightJustified(2, u'0');
}

}  // namespace m61edit

using namespace m61edit;

// This test and the next two compare ranges, so they depend on the order of the enumerators in
// TM61TipusEdit; a type inserted or moved there changes class without any warning.
bool EsTipusNumeric(TM61TipusEdit parTipus)
{
    return parTipus >= TM61TipusEdit::tNumeric && parTipus <= TM61TipusEdit::tMonedaPositiu_o_Null;
}

bool EsTipusFormatat(TM61TipusEdit parTipus)
{
    return parTipus >= TM61TipusEdit::tNumericFormatat && parTipus <= TM61TipusEdit::tMonedaPositiu_o_Null;
}

bool EsTipusMoneda(TM61TipusEdit parTipus)
{
    return parTipus >= TM61TipusEdit::tMoneda && parTipus <= TM61TipusEdit::tMonedaPositiu_o_Null;
}

bool AdmetSigne(TM61TipusEdit parTipus)
{
    // The signed types are listed one by one because they are not contiguous; a new type refuses
    // "-" until it is added.
    switch (parTipus) {
    case TM61TipusEdit::tNumeric:
    case TM61TipusEdit::tNumeric_o_Null:
    case TM61TipusEdit::tNumericFormatat:
    case TM61TipusEdit::tNumericFormatat_o_Null:
    case TM61TipusEdit::tMoneda:
    case TM61TipusEdit::tMoneda_o_Null:
        return true;
    default:
        return false;
    }
}

// Types 1 to 13: the numbers and the sub-account, whose empty text is an empty value.
static bool EsNumericOSubcompte(TM61TipusEdit parTipus)
{
    return EsTipusNumeric(parTipus) || parTipus == TM61TipusEdit::tSubcompte;
}

TM61ResultatTecla TeclejaEdit(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat, QChar parTecla, bool parEuros)
{
    if (parTecla.unicode() == kTeclaTab)
        return Refusa(TM61ResultatTecla::Descartada);
    // Folding comes before the permitted list is consulted, so a list holding only "A" also admits
    // a typed "a". Control codes skip the list, otherwise Backspace would be refused.
    if (parConfig.Majuscules)
        parTecla = PlegaMajuscula(parTecla);
    if (!parConfig.CaractersPermesos.isEmpty() && parTecla.unicode() >= 32 && !parConfig.CaractersPermesos.contains(parTecla)) {
        TM61ResultatTecla resultat = Refusa(TM61ResultatTecla::Descartada);
        // Only a character outside the permitted list raises this flag; other discarded keys stay
        // silent.
        resultat.Avis = true;
        return resultat;
    }
    // Enter never goes into the text: the owner's key handlers receive it.
    if (parTecla.unicode() == kTeclaIntro)
        return Accepta(parTecla);
    if (EsTipusNumeric(parConfig.Tipus))
        return FiltraNumero(parConfig, parEstat, parTecla, parEuros);
    switch (parConfig.Tipus) {
    case TM61TipusEdit::tSubcompte:
        return FiltraSubcompte(parConfig, parEstat, parTecla);
    case TM61TipusEdit::tData:
    case TM61TipusEdit::tHora:
        return FiltraMascara(parConfig, parEstat, parTecla);
    case TM61TipusEdit::tCaracter:
        Sobreescriu(parConfig, parEstat, parTecla);
        break;
    default:
        break;
    }
    // The clipboard keys are reported as accepted but insert nothing themselves.
    if (!EsCopiaOEnganxa(parTecla))
        InsereixTecla(parConfig, parEstat, parTecla);
    return Accepta(parTecla);
}

void EsborraSeleccioDataHora(TM61TipusEdit parTipus, TM61EstatEdit& parEstat)
{
    if (!parEstat.TeSeleccio())
        return;
    const Mascara mascara = MascaraDe(parTipus);
    const int inici = parEstat.IniciSeleccio;
    QString& text = parEstat.Text;
    // Separators survive inside the selection so that the fields behind it stay aligned: erasing
    // the day of "12/03/24" gives "  /03/24". When nothing is left behind, the cuts below shorten
    // the text: erasing from position 3 to the end gives "12/".
    for (int i = inici; i < inici + parEstat.LongSeleccio && i < text.size(); ++i)
        if (!mascara.Separadors.contains(i))
            text[i] = u' ';
    if (parTipus == TM61TipusEdit::tData) {
        if (inici < 6 && EsBlanc(text.mid(6)))
            text.truncate(5);
        if (inici < 3 && EsBlanc(QString(text.mid(2)).remove(u'/')))
            text.truncate(2);
    } else if (inici < 3 && EsBlanc(text.mid(3))) {
        text.truncate(2);
    }
    text = SenseBlancsFinals(text);
    for (int separador : mascara.Separadors)
        if (separador < inici && text.size() > separador)
            text[separador] = mascara.Separador;
    SenseSeleccio(parEstat, std::min<int>(inici, text.size()));
}

bool SuprimeixDataHora(const TM61ConfigEdit& parConfig, TM61EstatEdit& parEstat)
{
    // False means that the type has no mask and the key is not handled here; true means handled,
    // even when the text did not change.
    if (parConfig.Tipus != TM61TipusEdit::tData && parConfig.Tipus != TM61TipusEdit::tHora)
        return false;
    if (parEstat.TeSeleccio()) {
        EsborraSeleccioDataHora(parConfig.Tipus, parEstat);
        return true;
    }
    const Mascara mascara = MascaraDe(parConfig.Tipus);
    const int p = parEstat.Cursor;
    QString& text = parEstat.Text;
    if (p >= text.size() || mascara.Separadors.contains(p))
        return true;
    // Fields start at 0, 3 and 6, so a remainder of 1 marks a second digit, which is just blanked.
    // On a first digit the second one moves into its place: "12/03" with the caret at 0 becomes "2
    // /03". Digits never cross a separator.
    const bool segonDigit = p % 3 == 1;
    if (segonDigit) {
        text[p] = u' ';
    } else if (p + 1 < text.size()) {
        text[p] = text.at(p + 1);
        text[p + 1] = u' ';
    } else {
        text[p] = u' ';
    }
    text = SenseBlancsFinals(text);
    SenseSeleccio(parEstat, p);
    return true;
}

QString FiltraTextEnganxat(const TM61ConfigEdit& parConfig, const TM61EstatEdit& parEstat, const QString& parPortapapers)
{
    QString copia = parConfig.Majuscules ? m61::TreuAccents(parPortapapers) : parPortapapers;
    QString filtrat;
    // Characters that are not permitted are dropped one by one; the rest of the paste is kept.
    for (QChar caracter : copia)
        if (caracter.unicode() >= 32 && (parConfig.CaractersPermesos.isEmpty() || parConfig.CaractersPermesos.contains(caracter)))
            filtrat.append(caracter);
    copia = filtrat;

    if (EsNumericOSubcompte(parConfig.Tipus)) {
        copia.remove(SeparadorMilers());
        const QString separador = SeparadorDecimal();
        const qsizetype posicio = copia.indexOf(separador);
        // A separator already in the field blocks a second one, unless the paste replaces the
        // whole text. The pasted decimals are then cut, as they are when the field has none:
        // "12,5" becomes "12".
        const bool jaTeSeparador = parEstat.Text.contains(separador) && !parEstat.TotSeleccionat();
        if (posicio >= 0 && (parConfig.Decimals == 0 || parConfig.Decimals >= 91 || jaTeSeparador))
            copia.truncate(posicio);
        qint64 import = 0;
        // Rewriting the number through fixed-point units gives it one uniform shape; an unreadable
        // paste yields empty text.
        return LlegeixImport(copia, import) ? m61::MonedaATexte(import) : QString();
    }
    if (parConfig.Tipus == TM61TipusEdit::tData) {
        const QString completada = CompletaData(copia, TextDataDefecte(parConfig.DataDefecte));
        // The -1 passed as default serves as the failure mark, so it must not be taken for a date.
        const TDateTime dies = m61::TexteADataDef(completada, -1);
        return dies == -1 ? QString() : m61::DiesAData(dies).toString(QStringLiteral("dd/MM/yyyy"));
    }
    if (parConfig.Tipus == TM61TipusEdit::tHora)
        return NormalitzaHora(copia, parConfig.DataDefecte);
    return copia;
}

bool PassaHora(TM61EstatEdit& parEstat, bool parAmunt)
{
    const QString& text = parEstat.Text;
    int hores = 0, minuts = 0;
    // Only a complete "hh:mm" can be stepped; a partly typed time is left alone and false is
    // returned.
    if (text.size() != 5 || text.at(2) != u':' || !LlegeixNumero(text.left(2), hores) || !LlegeixNumero(text.mid(3), minuts))
        return false;
    const int p = parEstat.Cursor;
    const bool enHores = (p == 0 || p == 1) && !parEstat.TotSeleccionat();
    const bool enMinuts = p >= 3;
    if (!enHores && !enMinuts)
        return false;
    const int pas = parAmunt ? 1 : -1;
    if (enHores) {
        // Adding 24 before the modulo keeps the step down from 0 positive, giving 23. There is no
        // carry between fields: minutes going up from "10:59" give "10:00".
        hores = (hores + pas + 24) % 24;
        // The field not being stepped is brought into range if it was typed wrong: "10:75" stepped
        // up on the hours gives "11:00", stepped down "09:59".
        if (minuts > 59)
            minuts = parAmunt ? 0 : 59;
    } else {
        minuts = (minuts + pas + 60) % 60;
        if (hores > 23)
            hores = parAmunt ? 0 : 23;
    }
    parEstat.Text = DuesXifres(hores) + u':' + DuesXifres(minuts);
    parEstat.IniciSeleccio = enHores ? 0 : 3;
    parEstat.LongSeleccio = 2;
    parEstat.Cursor = parEstat.IniciSeleccio + 2;
    return true;
}

QString FormataNumero(TM61TipusEdit parTipus, const QString& parText, int parLongitud, bool parOmpleDecimals,
                      bool parAgrupa, int parDecimals)
{
    if (!EsTipusNumeric(parTipus))
        return parText;
    const QString separadorDecimal = SeparadorDecimal();
    const QString separadorMilers = SeparadorMilers();
    QString text = parText;
    QString signe;
    if (text.startsWith(u'-')) {
        signe = QStringLiteral("-");
        text.remove(0, 1);
    }
    // A separator of more than one character never equals a single one.
    const auto esSeparador = [](QChar parCaracter, const QString& parSeparador) {
        return parSeparador.size() == 1 && parCaracter == parSeparador.at(0);
    };
    QString enters, decimals, decimalsLlegits;
    enters.reserve(text.size());
    bool enDecimals = false, haLlegitSeparador = false;
    for (QChar caracter : text) {
        if (esSeparador(caracter, separadorMilers))
            continue;
        if (esSeparador(caracter, separadorDecimal)) {
            enDecimals = true;
            haLlegitSeparador = true;
            // A further decimal separator starts the decimals afresh, while the integer digits
            // stay.
            decimals.clear();
            continue;
        }
        // Leading zeros are skipped, so enters stays empty for any number below one; the tests for
        // zero below rely on that.
        if (enDecimals)
            decimals.append(caracter);
        else if (!(enters.isEmpty() && caracter == u'0'))
            enters.append(caracter);
    }
    decimalsLlegits = decimals;
    // Filling also cuts without rounding: with two decimals, "1,5" gives "50" and "1,239" gives
    // "23".
    if (parOmpleDecimals)
        decimals = decimals.leftJustified(parDecimals, u'0', true);
    // Zero carries no sign: "-0,00" is shown as "0,00".
    if (enters.isEmpty() && QString(decimals.left(parDecimals)).leftJustified(parDecimals, u'0').count(u'0') == parDecimals)
        signe.clear();
    if (enters.isEmpty())
        enters = QStringLiteral("0");
    const QString plana = signe + enters;

    QString agrupat = enters;
    // Working from the right keeps the positions still to come valid after each insertion:
    // "1234567" becomes "1234.567" and then "1.234.567".
    if (parAgrupa && EsTipusFormatat(parTipus))
        for (qsizetype i = agrupat.size() - 3; i > 0; i -= 3)
            agrupat.insert(i, separadorMilers);
    QString resultat = signe + agrupat;
    const QChar primer = resultat.isEmpty() ? QChar() : resultat.at(0);
    if (!(primer.isDigit() || primer == u',' || primer == u'-' || primer == u'.'))
        return resultat;
    // Too long for its width: the largest value of that shape. Measured without the thousands
    // separators, so that a grouped amount that fits without them is shown plain, not as nines.
    if (parDecimals > 0 && parLongitud != 0 && plana.size() > parLongitud - parDecimals - 1) {
        // With a width of 8 and two decimals, five places remain for sign and integers, so
        // "123456" becomes "99999,99" and "-123456" becomes "-9999,99".
        resultat = (signe + QString(19, u'9')).left(std::max(parLongitud - parDecimals - 1, 0));
        decimals = QString(parDecimals, u'9');
    }
    if (parDecimals > 0 && !decimals.isEmpty()) {
        const QString complet = resultat + separadorDecimal + decimals;
        if (parLongitud <= 0 || complet.size() <= parLongitud)
            return complet;
        // The grouping is given up before any digit: in a width of 8, "12.345,60" needs nine
        // places, so "12345,60" is returned.
        const QString pla = plana + separadorDecimal + decimals;
        if (pla.size() <= parLongitud)
            return pla;
        return haLlegitSeparador && !decimalsLlegits.isEmpty() ? plana + separadorDecimal + decimalsLlegits : plana;
    }
    if (parLongitud > 0 && resultat.size() > parLongitud)
        return plana;
    return resultat;
}

QString DonaValorEdit(const TM61ConfigEdit& parConfig, const QString& parText)
{
    // FormataNumero turns an empty number into "0", so the empty value has to be caught first;
    // PosaValorEdit does the same.
    if (EsNumericOSubcompte(parConfig.Tipus) && parText.isEmpty())
        return QString();
    const QString valor = FormataNumero(parConfig.Tipus, parText, parConfig.MaxLength, false, false, parConfig.Decimals);
    switch (parConfig.Tipus) {
    case TM61TipusEdit::tSubcompte:
        return valor.contains(u'*') ? QString(valor).remove(u'.') : NormalitzaCompte(valor);
    case TM61TipusEdit::tData: {
        if (valor.size() <= 6)
            return valor;
        // The century comes from the pivot: with a pivot of 50, "75" gives 1975 and "24" gives
        // 2024. A single digit is padded, so "4" counts as 2004. Text of six characters or fewer
        // has no year and is returned as it is.
        const QString any = valor.mid(6).trimmed().right(2).rightJustified(2, u'0');
        const QString segle = any.toInt() > m61::DonaAnyPivot() ? QStringLiteral("19") : QStringLiteral("20");
        return valor.left(6) + segle + any;
    }
    case TM61TipusEdit::tHora:
        return NormalitzaHora(valor, parConfig.DataDefecte);
    default:
        return valor;
    }
}

QString PosaValorEdit(const TM61ConfigEdit& parConfig, const QString& parValor)
{
    if (EsNumericOSubcompte(parConfig.Tipus) && parValor.isEmpty())
        return QString();
    if (parConfig.Tipus == TM61TipusEdit::tData) {
        if (parConfig.MaxLength == 5)
            return parValor.left(5);
        // A full date loses its century here ("12/03/2024" becomes "12/03/24"), and DonaValorEdit
        // rebuilds it from the pivot alone.
        if (parValor.size() == 10)
            return parValor.left(6) + parValor.right(2);
        return parValor;
    }
    return FormataNumero(parConfig.Tipus, parValor, parConfig.MaxLength, true, true, parConfig.Decimals);
}

void NormalitzaData(QString& parText)
{
    if (parText.isEmpty()) {
        parText = QStringLiteral("  /  /  ");
        return;
    }
    if (parText.size() > 1 && parText.at(1) == u'/')
        parText.prepend(u' ');
    // Each part to its place: by the separators typed, else by the mask's positions.
    QStringList parts = parText.split(u'/');
    // Without any "/", the parts are read at the mask's positions, so "12-03-24" gives the same as
    // "12/03/24".
    if (parts.size() == 1)
        parts = {parText.mid(0, 2), parText.mid(3, 2), parText.mid(6)};
    while (parts.size() < 3)
        parts.append(QString());
    QString any = parts.at(2).trimmed();
    if (any.size() == 4)
        any = any.mid(2);
    // A single digit gets a zero and a missing part two blanks, so every part ends up two wide and
    // CompletaData can address them at 0, 3 and 6. "1/3/2024" becomes "01/03/24".
    auto camp = [](const QString& parValor) {
        const QString valor = parValor.trimmed().left(2);
        return valor.size() == 1 ? u'0' + valor : valor.leftJustified(2, u' ');
    };
    parText = camp(parts.at(0)) + u'/' + camp(parts.at(1)) + u'/' + camp(any);
}

QString CompletaData(const QString& parText, const QString& parDataDefecte)
{
    QString defecte = parDataDefecte.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : parDataDefecte;
    QString text = parText;
    NormalitzaData(text);
    NormalitzaData(defecte);
    // A day or month that is zero or unreadable is taken from the default, and the year only when
    // blank. "15" with a default of "08/03/2024" gives "15/03/24".
    for (int inici : {0, 3}) {
        int valor = 0;
        if (!LlegeixNumero(text.mid(inici, 2), valor) || valor == 0)
            text.replace(inici, 2, defecte.mid(inici, 2));
    }
    if (EsBlanc(text.mid(6, 2)))
        text.replace(6, 2, defecte.mid(6, 2));
    return text;
}

QString NormalitzaHora(const QString& parText, m61::TDateTime parDefecte)
{
    const QString text = parText.trimmed();
    QString hores, minuts;
    const qsizetype dosPunts = text.indexOf(u':');
    // "9:5" gives "09:05", "9" alone gives "09:00" and "0930" gives "09:30". Without a colon the
    // first two characters are the hour, so "930" reads as hour 93 and falls back to the default.
    if (dosPunts >= 0) {
        hores = text.left(dosPunts).right(2);
        minuts = text.mid(dosPunts + 1, 2);
    } else if (!text.isEmpty() && text.size() <= 2) {
        hores = text;
        minuts = QStringLiteral("0");
    } else {
        hores = text.left(2);
        minuts = text.mid(2, 2);
    }
    int hora = 0, minut = 0;
    if (LlegeixNumero(hores, hora) && LlegeixNumero(minuts, minut) && hora <= 23 && minut < 60)
        return DuesXifres(hora) + u':' + DuesXifres(minut);
    // A default of 0 stands for none, and an unreadable time then gives empty text.
    if (parDefecte == 0)
        return QString();
    return DuesXifres(HoraDe(parDefecte)) + u':' + DuesXifres(MinutDe(parDefecte));
}

QString NormalitzaCompte(const QString& parText)
{
    const int longitud = DonaProgramaDades() == QLatin1String("BORKA7") ? 6 : 8;
    QString codi = parText.trimmed();
    while (codi.startsWith(u'0'))
        codi.remove(0, 1);
    const qsizetype punt = codi.indexOf(u'.');
    if (punt >= 0) {
        QString senseSeparadors = codi;
        // The point stands for as many zeros as the account lacks: with eight digits, "430.1"
        // becomes "43000001". Digits beyond the full length are cut.
        senseSeparadors.remove(u'.');
        const int zeros = std::max<int>(longitud - senseSeparadors.size(), 0);
        codi = (codi.left(punt) + QString(zeros, u'0') + codi.mid(punt + 1).remove(u'.')).left(longitud);
    } else if (codi.size() < longitud) {
        // Without a point the zeros go in after the third digit, so "4301" also becomes
        // "43000001", and "43" becomes "43000000".
        const int posicio = std::min<int>(3, codi.size());
        codi.insert(posicio, QString(longitud - codi.size(), u'0'));
    }
    // With leading zeros stripped, only an empty or all-zero entry can end up here as zeros alone;
    // it counts as no account.
    if (codi == QLatin1String("00000000") || codi == QLatin1String("000000"))
        return QString();
    return codi;
}

QString TextDataDefecte(m61::TDateTime parDataDefecte)
{
    const QDate data = parDataDefecte == 0 ? QDate::currentDate() : m61::DiesAData(parDataDefecte);
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

bool ValorSortidaValid(const TM61ConfigEdit& parConfig, const QString& parText)
{
    if (parConfig.Tipus == TM61TipusEdit::tData) {
        // The missing parts are completed before the check, so an empty date passes whenever its
        // default is valid.
        const QString data = CompletaData(DonaValorEdit(parConfig, parText), TextDataDefecte(parConfig.DataDefecte));
        return m61::TexteADataDef(data, -1) != -1;
    }
    // A blank time passes as it is. One that cannot be read is judged after NormalitzaHora has
    // tried the default, so a field with a default time accepts it.
    if (parConfig.Tipus == TM61TipusEdit::tHora && !EsBlanc(parText)) {
        try {
            m61::TexteAHora(NormalitzaHora(parText, parConfig.DataDefecte));
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    }
    return true;
}
