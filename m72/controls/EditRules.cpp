/*
 * Turns keystrokes, pastes, deletions and stored values into the text of a typed edit field,
 * without touching a widget: what it works on is the configuration, a small text-and-caret state
 * and strings. A key enters through AcceptaCaracter, which normalises it and hands it to the rule
 * for the field's type; that rule edits the state or answers with the action the caller must take.
 * TreuFormat and TextPerValor are the two directions between shown text and stored value. On
 * leaving, SortidaEdit completes the text, checks that it fits, has ValidaEdit apply limits and
 * callbacks, and formats the result again. The overwrite flag is the one mutable state the fields
 * share.
 */
#include "EditRules.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "Money.h"

#include <algorithm>

// One flag for the whole program, not one per field. It is read when a character is inserted and
// when the decimals are checked for being full; nothing here writes to it.
bool ModeSobreescriure = false;

namespace {

// Ctrl with a letter arrives as a control character whose code is the letter's place in the
// alphabet: C is 3, V is 22, X is 24.
constexpr char16_t cCtrlC = 3;
constexpr char16_t cBackspace = 8;
constexpr char16_t cEnter = 13;
constexpr char16_t cCtrlV = 22;
constexpr char16_t cCtrlX = 24;
constexpr char16_t cEscape = 27;

// Asked of the regional format on each call and not kept, so a format that changes while the
// program runs is followed from the next call on.
QChar separadorDecimal()
{
    return FormatRegionalActual().SeparadorDecimal;
}

QChar separadorMilers()
{
    return FormatRegionalActual().SeparadorMilers;
}

bool esDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A subaccount has its own typing rule but shares the numeric path for reading, pasting and
// limits, which is why it is grouped with the numbers here. EsNumero on the configuration is a
// separate test.
bool esNumeroOCompte(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda || parTipus == tSubcompte;
}

// Cuts trailing characters up to code 32, so control characters go as well as spaces. Leading ones
// stay: the date mask keeps a one-digit day as " 1/", and losing that space would shift every
// position after it.
QString treuEspaisDreta(const QString& parText)
{
    qsizetype n = parText.size();
    while (n > 0 && parText[n - 1].unicode() <= 32)
        --n;
    return parText.left(n);
}

bool esBlanc(const QString& parText)
{
    return TreuEspais(parText).isEmpty();
}

// A position past the end leaves the text as it is instead of growing it. The masks depend on this
// when they blank a place that may already be gone.
QString posaCaracter(const QString& parText, int parPosicio, QChar parCaracter)
{
    QString text = parText;
    if (parPosicio < text.size())
        text[parPosicio] = parCaracter;
    return text;
}

// The integer and decimal parts of a typed number, as the display format reads them.
struct tNumeroLlegit {
    bool Negatiu = false;
    QString Enters;
    QString Decimals;
    bool AmbDecimals = false;
};

// Thousands separators are skipped wherever they stand and leading zeros are dropped, so
// "-001.234,50" reads as negative, "1234" and "50" with a dot for thousands and a comma for
// decimals. Zero therefore has empty Enters, which callers must allow for. Characters are not
// checked to be digits.
tNumeroLlegit llegeixNumero(const QString& parText)
{
    tNumeroLlegit numero;
    QString resta = parText;
    if (resta.startsWith(u'-')) {
        numero.Negatiu = true;
        resta.remove(0, 1);
    }
    const QChar decimal = separadorDecimal();
    const QChar milers = separadorMilers();
    for (QChar c : resta) {
        if (c == milers)
            continue;
        // A repeated decimal separator starts the decimals afresh: "1,2,3" keeps "1" and "3".
        if (c == decimal) {
            numero.AmbDecimals = true;
            numero.Decimals.clear();
        } else if (numero.AmbDecimals) {
            numero.Decimals += c;
        } else if (!(c == u'0' && numero.Enters.isEmpty())) {
            numero.Enters += c;
        }
    }
    return numero;
}

// Works from the right so that the positions still to be visited do not move: "1234567" becomes
// "1234.567" and then "1.234.567". Expects bare digits, as a sign would be counted as one.
QString ambMilers(const QString& parEnters)
{
    QString text = parEnters;
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, separadorMilers());
    return text;
}

// L is the field's total length, with 0 for no limit, and d its number of decimals. The number is
// read into parts and rebuilt; when the result is too long, thousands separators are given up
// first. Integer parts that do not fit beside the decimals turn into nines, so a caller that must
// not lose the typed number has to ask NumeroNoCap beforehand.
QString formataNumero(const QString& parText, int L, int d, bool parMilers, bool parOmple)
{
    const tNumeroLlegit llegit = llegeixNumero(parText);
    QString decimals = llegit.Decimals;
    if (parOmple)
        decimals = decimals.leftJustified(d, u'0', true);
    bool negatiu = llegit.Negatiu;
    // Minus zero loses its sign. The decimals are padded and cut to d places before the
    // comparison, so "-0", "-0,0" and "-0,00" all count as zero with two decimals.
    if (negatiu && llegit.Enters.isEmpty() && decimals.leftJustified(d, u'0', true).left(d) == QString(d, u'0'))
        negatiu = false;
    const QString signe = negatiu ? QStringLiteral("-") : QString();
    const QString enters = llegit.Enters.isEmpty() ? QStringLiteral("0") : llegit.Enters;
    const QString signatLlegit = signe + enters;
    QString signat = signe + (parMilers ? ambMilers(enters) : enters);
    // The reader lets letters through into the integer part, so text that does not start like a
    // number is caught here and returned as it came.
    if (signat.isEmpty() || !(esDigit(signat[0]) || signat[0] == u'-' || signat[0] == u',' || signat[0] == u'.'))
        return parText;
    const QChar sep = separadorDecimal();
    // Digits are counted without the thousands separators: they are only display.
    if (d > 0 && L != 0 && signatLlegit.size() > L - d - 1) {
        // One place goes to the separator and d to the decimals. With L 10 and d 2, seven remain:
        // "12345678" becomes "9999999,99", and "-1234567" becomes "-999999,99" because the sign
        // takes a place too. Decimals that are present are kept behind the nines.
        signat = signe + QString(std::max(0, L - d - 1 - int(signe.size())), u'9');
        if (decimals.isEmpty())
            return signat + sep + QString(d, u'9');
    }
    if (d > 0 && !decimals.isEmpty()) {
        QString resultat = signat + sep + decimals;
        if (L != 0 && resultat.size() > L) {
            // With L 10 and d 2, "1.234.567,00" takes 12 places, so it is rebuilt as "1234567,00",
            // which takes exactly 10. If even that is too long, the zeros added as filling are
            // dropped and the decimals that were read are used.
            resultat = signatLlegit + sep + decimals;
            if (resultat.size() > L)
                resultat = llegit.Decimals.isEmpty() ? signatLlegit : signatLlegit + sep + llegit.Decimals;
        }
        return resultat;
    }
    if (L != 0 && signat.size() > L)
        return signatLlegit;
    return signat;
}

// Text without a colon is returned untouched. Otherwise each side is cut to two characters and
// filled with zeros separately, so "7:5" gives "07:05".
QString formataHora(const QString& parText)
{
    const qsizetype dosPunts = parText.indexOf(u':');
    if (dosPunts < 0)
        return parText;
    const auto part = [](const QString& parPart) { return OmpleEsquerra(parPart.left(2), 2, QStringLiteral("0")); };
    return part(parText.left(dosPunts)) + u':' + part(parText.mid(dosPunts + 1));
}

// Empty when the configuration gives no valid reference; date completion then receives an empty
// reference text.
QString textReferencia(const tM72ConfigEdit& parConfig)
{
    const QDateTime referencia = parConfig.Referencia();
    return referencia.isValid() ? DataATexteDDMMAA(referencia.date()) : QString();
}

// Uses the conversion itself as the test, so what counts as a date here is exactly what TexteAData
// accepts. Exceptions other than EConvertError pass through to the caller.
bool esData(const QString& parText)
{
    try {
        TexteAData(parText);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool esHora(const QString& parText)
{
    try {
        TexteAHora(parText);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Decides whether a limit is set and comparable as an amount. A null variant or one holding text
// is no limit, and ValidaEdit then skips that comparison.
bool esVariantNumeric(const QVariant& parValor)
{
    if (parValor.isNull() || !parValor.isValid())
        return false;
    switch (parValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        // Money is a custom type whose metatype id is obtained by a call, so it is compared here
        // and not listed among the cases.
        return parValor.typeId() == qMetaTypeId<Money>();
    }
}

bool esVariantData(const QVariant& parValor)
{
    return !parValor.isNull()
           && (parValor.typeId() == QMetaType::QDate || parValor.typeId() == QMetaType::QDateTime);
}

// Builds the decimals by hand so that exactly parDecimals are shown: "12,5" with two decimals
// becomes "12,50".
QString textDeMoneda(const Money& parImport, int parDecimals)
{
    const QChar sep = separadorDecimal();
    // Rounding is limited to four places; when more are asked for, the padding below supplies the
    // rest as zeros.
    const QString text = parImport.roundedTo(std::clamp(parDecimals, 0, 4)).toString(sep);
    if (parDecimals <= 0)
        return text;
    const qsizetype posicio = text.indexOf(sep);
    const QString enters = posicio < 0 ? text : text.left(posicio);
    const QString decimals = posicio < 0 ? QString() : text.mid(posicio + 1);
    return enters + sep + decimals.leftJustified(parDecimals, u'0');
}

// ---- masks

int llargadaAny(const tM72ConfigEdit& parConfig)
{
    return parConfig.DataAmbAny4Digits ? 4 : 2;
}

// Tidies a day or month typed with one digit, once the caret has left it. Doing so while the caret
// is still inside would move the digit under the user's hands.
void alineaDiaIMes(tM72EstatText& parEstat)
{
    QString& t = parEstat.Text;
    const int c = parEstat.Cursor;
    // The day is aligned with a space, not a zero: "1 /" becomes " 1/".
    if (c > 2 && t.size() > 1 && t[1] == u' ')
        t = QStringLiteral(" ") + t[0] + t.mid(2);
    // The month counts as left when the caret is back in the day or past position 5. "12/5 /"
    // becomes "12/05/", and a month written as " 5" becomes "05" too.
    if ((c <= 2 && t.size() > 3) || c > 5) {
        if (t.size() > 4 && t[4] == u' ')
            t = t.left(3) + u'0' + t[3] + t.mid(5);
        if (t.size() > 3 && t[3] == u' ')
            t = t.left(3) + u'0' + t.mid(4);
    }
}

// What the date and time masks do first with a key: '+' refused, the clipboard's keys left to the
// platform, and a key on a selection takes the selection out (Backspace only that). Empty when
// the key is still the mask's own.
std::optional<tM72AccioCaracter> comencaMascara(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, char16_t codi)
{
    if (codi == u'+')
        return tM72AccioCaracter::Rebutjat;
    if (codi == cCtrlC || codi == cCtrlV || codi == cCtrlX)
        return tM72AccioCaracter::Plataforma;
    // Enter and code 0 do not count as replacing the selection. For other keys the selection goes
    // first, and the mask then handles the key at the caret position left by BorraSeleccioMascara,
    // even if it goes on to refuse that key.
    if (codi != 0 && codi != cEnter && parEstat.TeSeleccio()) {
        // Backspace on a selection removes the selection and nothing before it.
        const bool nomesSeleccio = codi == cBackspace;
        BorraSeleccioMascara(parConfig, parEstat);
        if (nomesSeleccio)
            return tM72AccioCaracter::Aplicat;
    }
    return std::nullopt;
}

// Keeps the text in the shape dd/mm/yy or dd/mm/yyyy, or dd/mm for a day and month field. Day,
// month and year start at 0, 3 and 6, and the separators sit at 2 and 5; the position tests below
// rest on that. Only the shape is kept here: whether the date exists is settled on leaving.
tM72AccioCaracter mascaraData(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter)
{
    const char16_t codi = parCaracter.unicode();
    if (const auto accio = comencaMascara(parConfig, parEstat, codi))
        return *accio;
    const int any = llargadaAny(parConfig);
    const bool diaMes = parConfig.EsDiaMes();
    QString& t = parEstat.Text;
    int& c = parEstat.Cursor;
    if (codi == cBackspace) {
        if (c > 0) {
            // Behind a separator, Backspace steps over it and takes the digit before: "12/" with
            // the caret at 3 becomes "1" with the caret at 1.
            if (c == 3 || c == 6)
                --c;
            t = posaCaracter(t, c - 1, u' ');
            --c;
            // Once the year is blank its separator goes as well, and likewise for the month below.
            // Otherwise a slash with nothing after it would remain and the trailing trim could not
            // reach the spaces before it.
            if (c < 6 && esBlanc(t.mid(6)))
                t = t.left(5);
            if (c < 3 && esBlanc(t.mid(3)))
                t = t.left(2);
            t = treuEspaisDreta(t);
            if (c > 2 && t.size() >= 2)
                t = t.left(2) + u'/' + t.mid(3, 5);
            if (c > 4 && t.size() >= 5)
                t = t.left(5) + u'/' + t.mid(6, any);
        }
        return tM72AccioCaracter::Aplicat;
    }
    if (codi == u'-' || codi == u'/' || codi == u'\\') {
        // The mask already put the separator after a full day or month: the typed one is that one.
        const bool trasSeparador = (c == 3 || c == 6) && t.size() >= c && t[c - 1] == u'/' && esBlanc(t.mid(c, 2));
        if (!trasSeparador && c <= 2) {
            if (t.size() < 3)
                t = t.leftJustified(2, u' ') + u'/';
            c = 3;
        } else if (!trasSeparador && c <= 5) {
            // A short text is widened to five places first, so that the slash lands at position 5:
            // "12/5" gives "12/5 /", which the alignment at the end turns into "12/05/". A day and
            // month field gets no second slash.
            if (t.size() < 6) {
                t = t.leftJustified(5, u' ');
                if (!diaMes)
                    t += u'/';
            }
            c = std::min<int>(6, int(t.size()));
        } else if (!trasSeparador) {
            return tM72AccioCaracter::Rebutjat;
        }
    } else if (esDigit(parCaracter) || codi == u' ') {
        // With the caret in front of a separator the character belongs to the next part, so the
        // separator is stepped over and not overwritten.
        if (c == 2 || c == 5)
            ++c;
        const int abans = c;
        // The mask overwrites and does not insert: the character takes the place at the caret, and
        // a text shorter than the caret is padded up to it.
        t = t.left(c).leftJustified(c, u' ') + parCaracter + t.mid(c + 1);
        // After the second character of the day or month the caret jumps over the separator: "1"
        // followed by "2" gives "12/" with the caret at 3.
        c += (abans == 1 || abans == 4) ? 2 : 1;
        if (c > 2) {
            // Puts the slash back at position 2 whatever stood there, and cuts the text to 8 or 10
            // places depending on the year's length.
            t = (t.left(2) + u'/' + t.mid(3)).left(6 + any);
            if (diaMes)
                t = t.left(5);
            else if (c > 4)
                t = t.left(5) + u'/' + t.mid(6, any);
        }
        if (diaMes)
            c = std::min(c, 5);
    } else {
        return tM72AccioCaracter::Rebutjat;
    }
    // The jump may point past the end, for instance in a text cut to five places, so the caret is
    // brought back before the alignment uses it.
    c = std::min<int>(c, int(t.size()));
    alineaDiaIMes(parEstat);
    parEstat.SelInici = c;
    parEstat.SelLongitud = 0;
    return tM72AccioCaracter::Aplicat;
}

// The same scheme as the date mask with a single separator, at position 2, and five places in all.
// Hours and minutes are not checked against their ranges here.
tM72AccioCaracter mascaraHora(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter)
{
    const char16_t codi = parCaracter.unicode();
    if (const auto accio = comencaMascara(parConfig, parEstat, codi))
        return *accio;
    QString& t = parEstat.Text;
    int& c = parEstat.Cursor;
    if (codi == cBackspace) {
        if (c > 0) {
            if (c == 3)
                c = 2;
            t = posaCaracter(t, c - 1, u' ');
            --c;
            if (c < 3 && esBlanc(t.mid(3)))
                t = t.left(2);
            t = treuEspaisDreta(t);
            if (c > 2 && t.size() >= 2)
                t = t.left(2) + u':' + t.mid(3, 2);
        }
        return tM72AccioCaracter::Aplicat;
    }
    if (codi == u':') {
        // With the caret already in the minutes a colon has nowhere to go. Before that it closes
        // the hours: "7" gives "7 :", which ends as "07:".
        if (c >= 3)
            return tM72AccioCaracter::Rebutjat;
        if (t.size() < 3)
            t = t.leftJustified(2, u' ') + u':';
        c = 3;
    } else if (esDigit(parCaracter) || codi == u' ') {
        if (c == 2)
            c = 3;
        const int abans = c;
        t = (t.left(c).leftJustified(c, u' ') + parCaracter + t.mid(c + 1)).left(5);
        c = abans == 1 ? 3 : c + 1;
        if (c > 2)
            t = t.left(2) + u':' + t.mid(3, 2);
    } else {
        return tM72AccioCaracter::Rebutjat;
    }
    c = std::min<int>(c, int(t.size()));
    // Unlike the day of a date, a one-digit hour is filled with a zero.
    if (c > 2 && t.size() > 1 && t[1] == u' ')
        t = QStringLiteral("0") + t[0] + t.mid(2);
    // Runs when the caret is back in the hours, so half-typed minutes are completed: "07: 5"
    // becomes "07:05".
    if (c <= 2 && t.size() >= 4) {
        if (t.size() > 4 && t[4] == u' ')
            t = t.left(3) + u'0' + t[3];
        else if (t[3] == u' ')
            t = t.left(3) + u'0' + t.mid(4, 1);
    }
    parEstat.SelInici = c;
    parEstat.SelLongitud = 0;
    return tM72AccioCaracter::Aplicat;
}

// Inserts as the platform would (over the selection, within the maximum length), after the
// overwrite deletion of the character under the caret.
tM72AccioCaracter insereix(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter,
                           bool parSobreescriu)
{
    if (EsCaracterControl(parCaracter))
        return tM72AccioCaracter::Rebutjat;
    // Works on copies, so a refusal further down leaves the caller's text, caret and selection as
    // they were.
    QString text = parEstat.Text;
    int cursor = parEstat.Cursor;
    if (parEstat.TeSeleccio()) {
        text.remove(parEstat.SelInici, parEstat.SelLongitud);
        cursor = parEstat.SelInici;
    } else if (parSobreescriu && !parConfig.ReadOnly && ModeSobreescriure && cursor < text.size()) {
        text.remove(cursor, 1);
    }
    // Tested after the selection or the overwritten character has been taken out, so a full field
    // still accepts a key that replaces something. A MaxLength of 0 means no limit.
    if (parConfig.MaxLength > 0 && text.size() >= parConfig.MaxLength)
        return tM72AccioCaracter::Rebutjat;
    text.insert(cursor, parCaracter);
    parEstat.Text = text;
    parEstat.Cursor = cursor + 1;
    parEstat.SelInici = parEstat.Cursor;
    parEstat.SelLongitud = 0;
    return tM72AccioCaracter::Aplicat;
}

bool esCodiAdmes(char16_t parCodi)
{
    return parCodi == cCtrlC || parCodi == cBackspace || parCodi == cEnter || parCodi == cCtrlV || parCodi == cCtrlX;
}

// Clipboard keys and Backspace are left to the platform, which does the editing; Enter is refused.
// Meant for codes that esCodiAdmes has accepted.
tM72AccioCaracter codiAdmes(char16_t parCodi)
{
    return parCodi == cEnter ? tM72AccioCaracter::Rebutjat : tM72AccioCaracter::Plataforma;
}

// The order of the tests matters: the characters with a meaning of their own are recognised first,
// and what remains must be a digit. The state changes only through insereix.
tM72AccioCaracter caracterNumero(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter)
{
    if (parCaracter == u'+')
        return tM72AccioCaracter::Calculadora;
    const QChar sep = separadorDecimal();
    const QString &t = parEstat.Text;
    // The selected text is about to be replaced, so a decimal separator inside it does not stop a
    // new one from being typed.
    const QString foraSeleccio = t.left(parEstat.SelInici) + t.mid(parEstat.SelInici + parEstat.SelLongitud);
    const char16_t codi = parCaracter.unicode();
    if (parCaracter == sep && (parConfig.LongitudDecimals > 0 || parConfig.Tipus == tMoneda)
        && !foraSeleccio.contains(sep))
        return insereix(parConfig, parEstat, parCaracter, true);
    if (parCaracter == u'-' && parEstat.Cursor == 0 && parConfig.Tipus != tNumericPositiu)
        return insereix(parConfig, parEstat, parCaracter, true);
    if (parCaracter == separadorMilers() && parConfig.Tipus == tMoneda)
        return insereix(parConfig, parEstat, parCaracter, true);
    if (esCodiAdmes(codi))
        return codiAdmes(codi);
    if (!esDigit(parCaracter))
        return tM72AccioCaracter::Rebutjat;
    const qsizetype posicio = t.indexOf(sep);
    if (posicio >= 0 && parEstat.Cursor > posicio) {
        const int decimals = parConfig.DecimalsEntrada();
        // Inserting adds a decimal, so the decimals present are counted; overwriting replaces one,
        // so the caret's position decides. With "12,34" and room for two decimals, a digit at
        // position 4 is refused when inserting but accepted when overwriting, where the refusal
        // starts at position 5.
        const bool plens = ModeSobreescriure ? parEstat.Cursor >= posicio + 1 + decimals
                                             : TreuEspais(t.mid(posicio + 1)).size() >= decimals;
        if (plens)
            return tM72AccioCaracter::Rebutjat;
    }
    return insereix(parConfig, parEstat, parCaracter, true);
}

// A subaccount may hold one dot or one asterisk, but not both. The asterisk needs its option set
// and goes at the end of the text.
tM72AccioCaracter caracterSubcompte(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter)
{
    const QString& t = parEstat.Text;
    const bool asterisc = parConfig.Opcions.testFlag(toe_SBCAceptaAsterisc);
    const char16_t codi = parCaracter.unicode();
    if (codi == u'.' && !t.contains(u'.') && !t.contains(u'*'))
        return insereix(parConfig, parEstat, parCaracter, true);
    if (codi == u'*' && (t.contains(u'.') || t.contains(u'*')))
        return tM72AccioCaracter::Rebutjat;
    if (codi == u'*' && asterisc && parEstat.Cursor == treuEspaisDreta(t).size())
        return insereix(parConfig, parEstat, parCaracter, true);
    // After the asterisk nothing more can be added at the end; Backspace is let through so that it
    // can be removed.
    if (asterisc && t.contains(u'*') && parEstat.Cursor == t.size() && codi != cBackspace)
        return tM72AccioCaracter::Rebutjat;
    if (esCodiAdmes(codi))
        return codiAdmes(codi);
    if (!esDigit(parCaracter))
        return tM72AccioCaracter::Rebutjat;
    return insereix(parConfig, parEstat, parCaracter, true);
}

// Codes a to z lie 32 above their capitals. Accented letters are looked up in two strings matched
// position by position, so they must keep the same length and order: "è" is at index 6, where the
// other holds "E". Ñ and Ç remain letters of their own.
QChar plegaMajuscules(QChar parCaracter)
{
    static const QString accentuades = QStringLiteral("áéíóúàèìòùäëïöüâêîôûñç");
    static const QString planes = QStringLiteral("AEIOUAEIOUAEIOUAEIOUÑÇ");
    if (parCaracter >= u'a' && parCaracter <= u'z')
        return QChar(parCaracter.unicode() - 32);
    const qsizetype posicio = accentuades.indexOf(parCaracter);
    return posicio >= 0 ? planes[posicio] : parCaracter;
}

// Besides A to Z, just Ñ and Ç are folded; other accented capitals pass unchanged.
QChar plegaMinuscules(QChar parCaracter)
{
    if (parCaracter >= u'A' && parCaracter <= u'Z')
        return QChar(parCaracter.unicode() + 32);
    if (parCaracter == u'Ñ')
        return u'ñ';
    if (parCaracter == u'Ç')
        return u'ç';
    return parCaracter;
}

// A digit (or a sign) that the field cannot hold is refused aloud, never put in place of another:
// a full field, or more integer digits than the number's length leaves.
template <typename tRegla>
tM72AccioCaracter ambCapacitat(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter,
                               tRegla parRegla)
{
    // The rule runs on a trial copy, because whether a digit fits can be judged only from the text
    // it would produce. The caller's state is replaced once the result has been accepted.
    tM72EstatText prova = parEstat;
    const tM72AccioCaracter accio = parRegla(parConfig, prova, parCaracter);
    const bool xifra = esDigit(parCaracter) || (parCaracter == u'-' && parConfig.EsNumero());
    if (!xifra)
        return accio == tM72AccioCaracter::Aplicat ? (parEstat = prova, accio) : accio;
    if (accio == tM72AccioCaracter::Aplicat) {
        // With length 10 and two decimals, an eighth integer digit is refused here. If the number
        // was already too large before the key, the edit goes through, so the user can still
        // correct it.
        if (NumeroNoCap(parConfig, prova.Text) && !NumeroNoCap(parConfig, parEstat.Text))
            return tM72AccioCaracter::NoCap;
        parEstat = prova;
        return accio;
    }
    const QString foraSeleccio =
        parEstat.Text.left(parEstat.SelInici) + parEstat.Text.mid(parEstat.SelInici + parEstat.SelLongitud);
    // The inner rule gives one refusal for several causes. It becomes NoCap when the field is full
    // and the digit was meant for the integer part or for a subaccount; a digit refused because
    // the decimals are full stays a plain refusal.
    const bool ple = parConfig.MaxLength > 0 && foraSeleccio.size() >= parConfig.MaxLength;
    const bool aEnters = !parEstat.Text.left(parEstat.Cursor).contains(separadorDecimal());
    if (accio == tM72AccioCaracter::Rebutjat && ple && (aEnters || parConfig.Tipus == tSubcompte))
        return tM72AccioCaracter::NoCap;
    return accio;
}

}  // namespace

// ---- formats

QString FormataTextSegonsTipus(tM72TipusDada parTipus, const QString& parText, int parLongitud, int parDecimals,
                               bool parMilers, bool parOmpleDecimals)
{
    if (parText.isEmpty())
        return parText;
    switch (parTipus) {
    case tData:
    case tDataHora:
        // Length 5 stands for day and month alone, and length 8 for a two-digit year: "05/03/2024"
        // is shown as "05/03/24".
        if (parLongitud == 5)
            return parText.left(5);
        if (parText.size() == 10 && parLongitud == 8)
            return parText.left(6) + parText.right(2);
        return parText;
    case tHora:
        return formataHora(parText);
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
        return formataNumero(parText, parLongitud, parDecimals, parMilers, parOmpleDecimals);
    default:
        return parText;
    }
}

// Goes from shown text to stored value: numbers lose their thousands separators, dates gain a
// four-digit year and times are completed. An unformatted field stores what it shows. Numbers pass
// through formataNumero, so one that is too large comes out as nines.
QString TreuFormat(const tM72ConfigEdit& parConfig, const QString& parText)
{
    if (!parConfig.Formatat)
        return parText;
    const QString& t = parText;
    if (esNumeroOCompte(parConfig.Tipus)) {
        if (t.isEmpty())
            return QString();
        QString r = FormataTextSegonsTipus(parConfig.Tipus, t, parConfig.MaxLength, parConfig.LongitudDecimals,
                                           false, false);
        if (parConfig.Tipus == tSubcompte) {
            // A subaccount with an asterisk is a pattern and just loses its dot; the others go to
            // the completion callback when there is one.
            if (r.contains(u'*'))
                r.remove(u'.');
            else if (parConfig.CompletaSubcompte)
                r = parConfig.CompletaSubcompte(r);
        }
        return r;
    }
    if (parConfig.Tipus == tData) {
        if (t.size() > 6) {
            if (t.size() == 10)
                return t;
            const QString any = TreuEspais(t.mid(6));
            // A year above the configured pivot belongs to 19xx, the others to 20xx. The year is
            // then padded to two digits, so with a pivot of at least 7, "05/03/7" becomes
            // "05/03/2007".
            const QString segle = TexteAEnter(any) > ConfiguracioPivotSegle() ? QStringLiteral("19") : QStringLiteral("20");
            return t.left(6) + segle + (QStringLiteral("00") + any).right(2);
        }
        return parConfig.EsDiaMes() ? t.left(5) : t;
    }
    if (parConfig.Tipus == tHora) {
        const QDateTime referencia = parConfig.Referencia();
        const QString hora = CompletaHora(t, referencia.isValid() ? referencia.time() : QTime());
        // The reference's midnight is a time too ("00:00"); only no reference gives nothing.
        if (hora.isEmpty() && referencia.isValid())
            return QStringLiteral("00:00");
        return hora;
    }
    return t;
}

// The counterpart of TreuFormat, from stored value to shown text. Decimals are filled and
// thousands separators added if the field is formatted: "1234,5" in a field of length 10 with two
// decimals is shown as "1.234,50".
QString TextPerValor(const tM72ConfigEdit& parConfig, const QString& parValor)
{
    // An empty number is shown as nothing, not as zero.
    if (esNumeroOCompte(parConfig.Tipus) && parValor.isEmpty())
        return QString();
    if (parConfig.Tipus == tData) {
        if (parConfig.EsDiaMes())
            return parValor.left(5);
        if (parValor.size() == 10 && !parConfig.DataAmbAny4Digits)
            return parValor.left(6) + parValor.right(2);
        return parValor;
    }
    return FormataTextSegonsTipus(parConfig.Tipus, parValor, parConfig.MaxLength, parConfig.LongitudDecimals,
                                  parConfig.Formatat, true);
}

// Tells whether formataNumero would replace the integer part with nines, and on which side. It
// uses the same limit, so the two have to change together. Without decimals or a length there is
// no excess to report.
tM72ExcesNumero ExcesNumero(const tM72ConfigEdit& parConfig, const QString& parText)
{
    const int L = parConfig.MaxLength;
    const int d = parConfig.LongitudDecimals;
    if (!parConfig.EsNumero() || d <= 0 || L == 0 || TreuEspais(parText).isEmpty())
        return tM72ExcesNumero::Cap;
    const tNumeroLlegit llegit = llegeixNumero(parText);
    // Zero is read with no integer digits but is written with one, hence the minimum of 1. The
    // sign counts as a place: with length 10 and two decimals "1234567" fits, while "-1234567"
    // needs eight places and gives Minim.
    const int enters = int(std::max<qsizetype>(1, llegit.Enters.size())) + (llegit.Negatiu ? 1 : 0);
    if (enters <= L - d - 1)
        return tM72ExcesNumero::Cap;
    return llegit.Negatiu ? tM72ExcesNumero::Minim : tM72ExcesNumero::Maxim;
}

bool NumeroNoCap(const tM72ConfigEdit& parConfig, const QString& parText)
{
    return ExcesNumero(parConfig, parText) != tM72ExcesNumero::Cap;
}

// ---- leaving and validation

std::optional<QString> CompletaDataEdit(const tM72ConfigEdit& parConfig, const QString& parText)
{
    // Missing parts are filled in from the reference, and the result is then tested, since
    // completion may still yield something that is not a date. An empty optional means it could
    // not be made into one.
    const QString completada = CompletaDataParcial(parText, textReferencia(parConfig), parConfig.DataAmbAny4Digits);
    if (!esData(completada))
        return std::nullopt;
    return completada;
}

std::optional<QString> CompletaHoraEdit(const tM72ConfigEdit& parConfig, const QString& parText)
{
    // Without a default date an invalid QTime is passed as the reference, and the outcome is
    // tested in the same way as for dates.
    const QString completada =
        CompletaHora(TreuEspais(parText), parConfig.DataDefecte.isValid() ? parConfig.DataDefecte.time() : QTime());
    if (!esHora(completada))
        return std::nullopt;
    return completada;
}

// Checks the value in order: completion, limits, then the two callbacks. With parAplicarLimits a
// value out of range is replaced by the limit and goes on as valid; without it the value is
// refused. The second flag of the result is true when a date could not be completed and false when
// a limit refused it.
tM72ResultatValida ValidaEdit(const tM72ConfigEdit& parConfig, const tM72ValidacioEdit& parValidacio,
                              const QString& parText, const QString& parValor, bool parMostrarMissatges,
                              bool parAplicarLimits)
{
    tM72ResultatValida resultat{true, false, parText, parValor};
    if (parValidacio.JaValidatOK)
        return resultat;
    // A reference into the result, so what is assigned to v is what the caller gets back. The
    // returns that build their own result do not share it.
    QString& v = resultat.Valor;
    if (parConfig.Tipus == tData) {
        // A blank date with its option, and a permitted zero date, skip completion, which would
        // otherwise try to turn them into a real date.
        if (esBlanc(v) && parConfig.Opcions.testFlag(toe_AcceptaDataEnBlanc)) {
            v.clear();
        } else if (!esBlanc(v) && !(parConfig.DataAcceptaDia0Mes0Any0 && TreuEspais(v) == u"00/00/00")) {
            const auto completada = CompletaDataEdit(parConfig, TextPerValor(parConfig, v));
            if (!completada)
                return {false, true, parText, parValor};
            v = *completada;
        }
        resultat.Text = TextPerValor(parConfig, v);
        const QDate data = TexteADataSegur(resultat.Text).date();
        QString limit;
        // Both limits are tested, the maximum last, so its text stays if both apply. A variant
        // that is not a date sets no limit.
        if (esVariantData(parValidacio.Minim) && parValidacio.Minim.toDate() > data)
            limit = DataATexteDDMMAA(parValidacio.Minim.toDate());
        if (esVariantData(parValidacio.Maxim) && parValidacio.Maxim.toDate() < data)
            limit = DataATexteDDMMAA(parValidacio.Maxim.toDate());
        if (!limit.isEmpty()) {
            if (!parAplicarLimits)
                return {false, false, resultat.Text, v};
            resultat.Text = limit;
        }
        v = resultat.Text;
    } else if (esNumeroOCompte(parConfig.Tipus)) {
        // The amount is read from the text and not from parValor. With a maximum of 100, a typed
        // 250 is either refused or replaced by the text of 100, and v is then derived from that
        // text.
        const Money valor = TexteAMoneda(TreuFormat(parConfig, resultat.Text));
        QString limit;
        if (esVariantNumeric(parValidacio.Minim) && Money::fromVariant(parValidacio.Minim) > valor)
            limit = MonedaATexte(Money::fromVariant(parValidacio.Minim));
        if (esVariantNumeric(parValidacio.Maxim) && Money::fromVariant(parValidacio.Maxim) < valor)
            limit = MonedaATexte(Money::fromVariant(parValidacio.Maxim));
        if (!limit.isEmpty()) {
            if (!parAplicarLimits)
                return {false, false, resultat.Text, v};
            resultat.Text = limit;
        }
        v = TreuFormat(parConfig, resultat.Text);
    }
    if (parValidacio.OnValida)
        resultat.Valid = parValidacio.OnValida(v, parMostrarMissatges);
    // The check by table field runs after the general one has accepted the value, and only when a
    // field name is configured.
    if (resultat.Valid && parValidacio.OnValidaSegonsCamp && !parValidacio.CampTaula.isEmpty()) {
        QString expressio;
        resultat.Valid = parValidacio.OnValidaSegonsCamp(parValidacio.CampTaula, false, expressio, v,
                                                         parMostrarMissatges);
    }
    return resultat;
}

// Runs when the field is left. A refusal found here returns the typed text with an empty value; on
// success the text is rebuilt from the validated value, so that what is shown and what is stored
// agree.
tM72ResultatValida SortidaEdit(const tM72ConfigEdit& parConfig, const tM72ValidacioEdit& parValidacio,
                               const QString& parText)
{
    const tM72ResultatValida refusat{false, true, parText, QString()};
    QString v = TreuFormat(parConfig, parText);
    if (parConfig.Tipus == tHora && esBlanc(parText) && parConfig.Opcions.testFlag(toe_AcceptaHoraEnBlanc))
        v.clear();
    if (parConfig.Tipus == tData) {
        if (esBlanc(v) && parConfig.Opcions.testFlag(toe_AcceptaDataEnBlanc)) {
            v.clear();
        } else if (!esBlanc(v)) {
            // By now TreuFormat has widened the year, so a typed "00/00/00" arrives as
            // "00/00/2000". It is put back in the short form, the one ValidaEdit recognises as the
            // zero date.
            if (parConfig.DataAcceptaDia0Mes0Any0 && TreuEspais(v) == u"00/00/2000") {
                v = QStringLiteral("00/00/00");
            } else {
                // Completes from the typed text and not from v, whose year TreuFormat may already
                // have widened.
                const auto completada = CompletaDataEdit(parConfig, parText);
                if (!completada)
                    return refusat;
                v = *completada;
            }
        }
    }
    // A number too large for the field would be kept as nines: refuse it instead.
    if (NumeroNoCap(parConfig, parText))
        return refusat;
    tM72ResultatValida resultat = ValidaEdit(parConfig, parValidacio, parText, v, true, true);
    if (!resultat.Valid)
        return resultat;
    // A value left blank (the blank options) stays blank: read back, a blank time is midnight.
    resultat.Text = parConfig.Formatat && !resultat.Valor.isEmpty()
                        ? TextPerValor(parConfig, TreuFormat(parConfig, resultat.Valor))
                        : resultat.Valor;
    return resultat;
}

// Takes the configuration by value because the default date may be cleared below, which must not
// reach the caller. An empty optional means the text could not be completed; an empty string is a
// valid answer, a field left blank.
std::optional<QString> CompletaPerTeclaSortida(tM72ConfigEdit parConfig, const QString& parText)
{
    if (parConfig.Tipus == tData) {
        // Where a blank date is acceptable, the default date must not fill it in.
        if (parConfig.Opcions.testFlag(toe_AcceptaDataEnBlanc))
            parConfig.DataDefecte = QDateTime();
        if (esBlanc(parText) && !parConfig.DataDefecte.isValid())
            return QString();
        if (parConfig.DataAcceptaDia0Mes0Any0 && TreuEspais(parText) == u"00/00/00")
            return parText;
        const auto completada = CompletaDataEdit(parConfig, esBlanc(parText) ? QString() : parText);
        if (!completada)
            return std::nullopt;
        return TextPerValor(parConfig, *completada);
    }
    if (parConfig.Tipus == tHora && !esBlanc(parText))
        return CompletaHoraEdit(parConfig, parText);
    return parText;
}

// ---- typing

bool EsCaracterControl(QChar parCaracter)
{
    const char16_t codi = parCaracter.unicode();
    // Covers the codes below 32, Delete at 127 and the second control block up to 159. Typing and
    // pasting share this test, so both keep out the same characters.
    return codi < 32 || (codi >= 0x7F && codi <= 0x9F);
}

// The order is part of the rule: the dot is translated and the case folded before the list of
// valid characters is consulted, so a list of capitals also admits small letters in a field with
// Majuscules. The type's rule then sees the converted character.
tM72AccioCaracter AcceptaCaracter(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat, QChar parCaracter,
                                  bool parActiu, QChar* parCaracterReal)
{
    if (parCaracterReal)
        *parCaracterReal = parCaracter;
    QChar c = parCaracter;
    if (c == u'\t' || c.unicode() == cEscape || c.unicode() == cEnter)
        return tM72AccioCaracter::Rebutjat;
    // Lets the dot of the numeric keypad serve as the decimal key where the decimal separator is a
    // comma.
    if (parConfig.EsNumero() && c == u'.' && separadorDecimal() == u',')
        c = u',';
    if (parConfig.Majuscules)
        c = plegaMajuscules(c);
    if (parConfig.Minuscules)
        c = plegaMinuscules(c);
    // The list governs codes 32 to 255. Control characters pass it, so Backspace and the clipboard
    // keys still work in a field with a restricted list.
    if (!parConfig.CaractersValids.isEmpty() && c.unicode() >= 32 && c.unicode() <= 255
        && !parConfig.CaractersValids.contains(c))
        return parActiu ? tM72AccioCaracter::RebutjatAmbAvis : tM72AccioCaracter::Rebutjat;
    switch (parConfig.Tipus) {
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
        return ambCapacitat(parConfig, parEstat, c, caracterNumero);
    case tSubcompte:
        return ambCapacitat(parConfig, parEstat, c, caracterSubcompte);
    case tData:
        return mascaraData(parConfig, parEstat, c);
    case tHora:
        return mascaraHora(parConfig, parEstat, c);
    default:
        // The platform inserts no control character: Backspace edits, the rest do nothing.
        if (EsCaracterControl(c))
            return tM72AccioCaracter::Plataforma;
        return insereix(parConfig, parEstat, c, parConfig.Tipus == tCaracter);
    }
}

// Blanks the selected places instead of removing them, so that the digits behind keep their
// positions, and then drops parts left empty at the end. In "12/05/24", selecting from 3 to the
// end leaves "12/" with the caret at 3, while selecting the month alone leaves "12/  /24".
void BorraSeleccioMascara(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat)
{
    QString& t = parEstat.Text;
    const int inici = parEstat.SelInici;
    const int fi = inici + parEstat.SelLongitud;
    if (parConfig.Tipus == tHora) {
        for (int i = inici; i < fi && i < t.size(); ++i)
            if (i != 2)
                t[i] = u' ';
        // Blank minutes take the colon with them. With the whole of "07:30" selected, the hours
        // are blank too and the trim leaves an empty text.
        if (inici < 3 && esBlanc(t.mid(3)))
            t = t.left(2);
        t = treuEspaisDreta(t);
        if (inici > 2 && t.size() >= 2)
            t = t.left(2) + u':' + t.mid(3, 2);
    } else if (parConfig.Tipus == tData) {
        for (int i = inici; i < fi && i < t.size(); ++i)
            if (i != 2 && i != 5)
                t[i] = u' ';
        if (inici < 6 && esBlanc(t.mid(6, 2)))
            t = t.left(5);
        if (inici < 3 && esBlanc(t.mid(3)))
            t = t.left(2);
        t = treuEspaisDreta(t);
        if (inici > 3 && t.size() >= 2)
            t = t.left(2) + u'/' + t.mid(3, 5);
        if (inici > 5 && t.size() >= 5)
            t = t.left(5) + u'/' + t.mid(6, llargadaAny(parConfig));
    }
    parEstat.Cursor = std::min<int>(inici, int(t.size()));
    parEstat.SelInici = parEstat.Cursor;
    parEstat.SelLongitud = 0;
}

// The Delete key in a mask. It works within one part, day, month, year, hours or minutes, so the
// digits of the next part do not slide across a separator.
void SuprimeixEnMascara(const tM72ConfigEdit& parConfig, tM72EstatText& parEstat)
{
    if (parEstat.TeSeleccio()) {
        BorraSeleccioMascara(parConfig, parEstat);
        return;
    }
    QString& t = parEstat.Text;
    const int c = parEstat.Cursor;
    const bool data = parConfig.Tipus == tData;
    // These are the second places of each two-digit part: no digit of the same part follows to
    // move in, so the place is just blanked.
    const bool buida = data ? (c == 1 || c == 4 || c == 7) : (c == 1 || c == 4);
    const bool separador = data ? (c == 2 || c == 5) : c == 2;
    if (separador || c >= t.size())
        return;
    if (buida) {
        t[c] = u' ';
    } else {
        // On the first place the second digit moves left and leaves a blank: "12/05/24" with the
        // caret at 0 becomes "2 /05/24". At the end of the text nothing follows, and the place is
        // blanked.
        t[c] = c + 1 < t.size() ? t[c + 1] : QChar(u' ');
        t = posaCaracter(t, c + 1, u' ');
    }
    t = treuEspaisDreta(t);
    parEstat.Cursor = std::min<int>(c, int(t.size()));
    parEstat.SelInici = parEstat.Cursor;
    parEstat.SelLongitud = 0;
}

// Steps the hours or the minutes of a complete time, chosen by the caret. The two wrap separately
// with no carry: "23:59" with the minutes stepped up gives "23:00". False means the text was not
// of the form hh:mm and nothing was changed.
bool GiraHora(tM72EstatText& parEstat, bool parAmunt)
{
    const QString& t = parEstat.Text;
    if (t.size() != 5 || t[2] != u':')
        return false;
    int h = TexteAEnter(t.left(2));
    int m = TexteAEnter(t.mid(3, 2));
    const int c = parEstat.Cursor;
    // With the whole time selected the caret may stand at 0, which would mean the hours; such a
    // selection steps the minutes instead.
    const bool totSeleccionat = parEstat.SelInici == 0 && parEstat.SelLongitud == 5;
    int selInici = -1;
    if (c < 2 && !totSeleccionat) {
        if (parAmunt) {
            // The part that is not being stepped is brought into range, to its lower end going up
            // and its upper end going down: "10:75" becomes "11:00" or "09:59".
            if (m > 59)
                m = 0;
            h = h > 22 ? 0 : h + 1;
        } else {
            if (m > 59)
                m = 59;
            h = (h < 1 || h > 23) ? 23 : h - 1;
        }
        selInici = 0;
    } else if (c != 2) {
        if (parAmunt) {
            if (h > 23)
                h = 0;
            m = m > 58 ? 0 : m + 1;
        } else {
            if (h > 23)
                h = 23;
            m = (m < 1 || m > 59) ? 59 : m - 1;
        }
        selInici = 3;
    }
    if (selInici >= 0) {
        // The stepped part stays selected with the caret at its start, so pressing again steps the
        // same part. A caret on the colon changes nothing, though the call still returns true.
        parEstat.Text = OmpleEsquerra(QString::number(h), 2, QStringLiteral("0")) + u':'
                        + OmpleEsquerra(QString::number(m), 2, QStringLiteral("0"));
        parEstat.SelInici = selInici;
        parEstat.SelLongitud = 2;
        parEstat.Cursor = selInici;
    }
    return true;
}

// Prepares clipboard text for the field's type and returns what may be inserted; the state is read
// and not changed. Characters are filtered first, so the parsers below see the filtered text. A
// number or date that cannot be read gives an empty string.
QString NetejaEnganxat(const tM72ConfigEdit& parConfig, const tM72EstatText& parEstat, const QString& parText)
{
    QString text = parText;
    if (parConfig.Majuscules)
        text = TreuAccents(text);
    if (parConfig.Minuscules)
        text = PassaAMinuscules(text);
    QString net;
    for (QChar c : std::as_const(text)) {
        const bool valid = parConfig.CaractersValids.isEmpty()
                           || parConfig.CaractersValids.contains(QChar(c.unicode() & 0xFF));
        if (valid && !EsCaracterControl(c) && (c.unicode() <= 255 || c.unicode() == 8364))
            net += c;
    }
    if (esNumeroOCompte(parConfig.Tipus)) {
        const QChar sep = separadorDecimal();
        // Thousands separators go before the decimal one is searched for, so the position found
        // belongs to the text that is cut and parsed.
        net.remove(separadorMilers());
        const qsizetype posicio = net.indexOf(sep);
        if (posicio >= 0) {
            const int decimals = parConfig.LongitudDecimals > 90 ? 0 : parConfig.LongitudDecimals;
            // The field keeps its own separator unless the paste replaces the whole text. Pasting
            // "3,75" into "12,5" at a bare caret therefore brings in just the 3.
            const bool jaTeSeparador = parEstat.Text.contains(sep) && parEstat.SelLongitud < parEstat.Text.size();
            if (decimals == 0 || jaTeSeparador)
                net = net.left(posicio);
        }
        const auto import = Money::tryFromString(net, sep);
        return import ? MonedaATexte(*import) : QString();
    }
    if (parConfig.Tipus == tData) {
        const QString completada =
            CompletaDataParcial(net, textReferencia(parConfig), parConfig.DataAmbAny4Digits);
        if (!esData(completada))
            return QString();
        const QDate data = TexteAData(completada);
        return parConfig.DataAmbAny4Digits ? data.toString(QStringLiteral("dd/MM/yyyy")) : DataATexteDDMMAA(data);
    }
    if (parConfig.Tipus == tHora) {
        // Pasting falls back on the current time when there is no default date, whereas
        // CompletaHoraEdit passes an invalid time in that case.
        const QTime referencia = parConfig.DataDefecte.isValid() ? parConfig.DataDefecte.time() : QTime::currentTime();
        return CompletaHora(net, referencia);
    }
    return net;
}

// Brings the calculator's result back into the field. A text longer than the field gives an empty
// optional, because cutting digits off would change the amount.
std::optional<QString> TextDeCalculadora(const tM72ConfigEdit& parConfig, qint64 parUnitats)
{
    const QString text = TreuEspais(textDeMoneda(Money::fromUnits(parUnitats), parConfig.LongitudDecimals));
    if (parConfig.MaxLength > 0 && text.size() > parConfig.MaxLength)
        return std::nullopt;
    return text;
}

// The opposite direction: the shown text loses its format first, then is read as an amount and
// handed over in Money's units.
qint64 UnitatsPerCalculadora(const tM72ConfigEdit& parConfig, const QString& parText)
{
    return TexteAMoneda(TreuFormat(parConfig, parText)).units();
}

// Splits at the bars and keeps empty items between them: "a||b" gives three items. A bar at the
// end adds none, so "a|b|" gives two, and an empty text gives an empty list.
QStringList ItemsDeTexte(const QString& parItems)
{
    QStringList items;
    QString resta = parItems;
    while (!resta.isEmpty()) {
        const qsizetype barra = resta.indexOf(u'|');
        if (barra < 0) {
            items.append(resta);
            break;
        }
        items.append(resta.left(barra));
        resta = resta.mid(barra + 1);
    }
    return items;
}

// The drop-down shows at most 15 rows; with fewer items it is just as tall as they need.
int FilesLlista(int parItems)
{
    return std::min(parItems, 15);
}

// Places the list under the edit, as wide as the edit and two pixels to its left. The screen is
// taken to start at 0, since its height is compared directly with a vertical position.
QRect GeometriaLlista(const QRect& parEditPantalla, int parAlcadaItem, int parMarc, int parItems, int parAlcadaPantalla)
{
    const int alcada = parMarc + parAlcadaItem * FilesLlista(parItems);
    int top = parEditPantalla.top() + parEditPantalla.height();
    // If the list would pass the bottom it opens above with a gap of two. An edit at 580 with
    // height 20 and a list 162 tall would end at 762; on a screen of 700 the top becomes 416.
    if (top + alcada > parAlcadaPantalla)
        top = parEditPantalla.top() - alcada - 2;
    return QRect(parEditPantalla.left() - 2, top, parEditPantalla.width(), alcada);
}
