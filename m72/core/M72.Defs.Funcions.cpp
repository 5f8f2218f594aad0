/*
 * Converts texts, numbers, amounts, dates, times and codes into one another with free functions.
 * The one piece of changeable state kept here is the century pivot; the decimal, thousands and
 * date separators come from FormatRegionalActual at the moment of the call, so the same text can
 * read differently after a change of settings. Failures go two ways: tolerant readers give 0, an
 * empty text or the current date, while strict ones raise EConvertError. Typed dates are first
 * brought to fixed positions (day at 0, month at 3, year at 6), and the later steps cut them by
 * position.
 */
#include "M72.Defs.Funcions.h"

#include "AsciiDigits.h"
#include "CodePages.h"
#include "M72.Defs.Regional.h"

#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

// Two-digit years above the pivot belong to 19xx and the rest to 20xx: with 80, "81" is 1981 and
// "80" is 2080. It is atomic because threads may read it while another sets it; relaxed order is
// enough, since no other data depends on it.
std::atomic<int> gPivotSegle{80};

// Tabs, line breaks and the other control characters count as blanks here, but the no-break space
// (code 160) does not.
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Changes a to z alone, so "ñ" and "ç" stay as they are, unlike with QString::toUpper. One
// character always gives one character, which keeps positions and lengths unchanged.
QChar upperAZ(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

QChar lowerAZ(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

QString upperAZ(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = upperAZ(c);
    return result;
}

// A text longer than the length is cut to its first characters even when the filling goes in
// front: "12345" at length 4 gives "1234". A negative length gives an empty text.
QString padded(const QString& text, int length, const QString& fill, bool inFront)
{
    // A text already long enough is shared, not copied.
    if (text.size() >= length)
        return text.left(qMax(length, 0));
    if (fill.size() <= 1) {
        QString result;
        result.reserve(length);
        AfegeixOmplert(result, QStringView(text), length, fill.isEmpty() ? QChar(u' ') : fill[0], inFront);
        return result;
    }
    // A filler of several characters is repeated once for each missing place, not cut to fit, so
    // the result is then longer than the length asked for.
    const QString filler = RepeteixTexte(fill.isEmpty() ? QStringLiteral(" ") : fill,
                                         length - int(text.size()));
    return inFront ? filler + text : text + filler;
}

// "[+|-]digits[sep digits][e[+|-]digits]" with at least one mantissa digit.
bool isPlatformNumber(QStringView text, QChar decimalSeparator)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Digits on both sides of the separator are added up, so "5," and ",5" pass while a lone
    // separator does not.
    qsizetype digits = skipDigits();
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (skipDigits() == 0)
            return false;
    }
    // Anything left over refuses the text, thousands separators included.
    return i == n;
}

// --- dates -----------------------------------------------------------------------------

QDate dayZero()
{
    // Stands in for a null date in the functions that must give some value: DataATexteISO of a
    // null date is "1899-12-30" and DiaDeData of it is 30.
    return QDate(1899, 12, 30);
}

QDate orDayZero(const QDate& date)
{
    return date.isNull() ? dayZero() : date;
}

// Midnight is treated as no time, so HoraATexteHHMM and HoraATexte give an empty text for
// 00:00:00. One second later is a time and shows as "00:00".
bool isNoTime(const QTime& time)
{
    return time.isNull() || time == QTime(0, 0);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

// Four-digit year, month and day with the separator between them; no date is day zero.
QString yearMonthDay(const QDate& date, const QString& separator)
{
    const QDate shown = orDayZero(date);
    int year = 0, month = 0, day = 0;
    shown.getDate(&year, &month, &day);
    // Such a year does not fit the four places counted below, so it must leave before the
    // fixed-size buffer is made.
    if (year < 0 || year > 9999)
        return QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')) + separator + twoDigits(month) + separator
               + twoDigits(day);
    // Written character by character: exports write one per record.
    const qsizetype gap = separator.size();
    // The buffer starts uninitialized. The puts and separators below must fill exactly 4 + gap + 2
    // + gap + 2 characters; a change to one of them needs the same change in this size.
    QString text(8 + 2 * gap, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](int value, int digits) {
        // Digits are taken from the right, so missing ones come out as zeros: 7 in two places is
        // "07".
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[i] = QChar(u'0' + value % 10);
        out += digits;
    };
    const auto putSeparator = [&out, &separator, gap] {
        std::copy_n(separator.constData(), gap, out);
        out += gap;
    };
    put(year, 4);
    putSeparator();
    put(month, 2);
    putSeparator();
    put(day, 2);
    return text;
}

// Writes "/" whatever the regional separator is, because the date masks look for that character.
// It does not replace a null date, so callers pass a real one.
QString ddmmyyyy(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(twoDigits(date.day()), twoDigits(date.month()))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QString centuryFor(int twoDigitYear)
{
    return twoDigitYear > ConfiguracioPivotSegle() ? QStringLiteral("19") : QStringLiteral("20");
}

// The same rule as centuryFor, on numbers. The two must agree, because TexteAData uses centuryFor
// for texts of 8 characters and reaches this one, through the scanner, for other short years.
int expandTwoDigitYear(int year)
{
    return year > ConfiguracioPivotSegle() ? 1900 + year : 2000 + year;
}

// Narrows QDate to the years that fit four digits. A wrong month or day gives an invalid date as
// well, so callers have one test to make.
QDate validDate(int year, int month, int day)
{
    if (year < 1 || year > 9999)
        return QDate();
    return QDate(year, month, day);
}

// The order of day, month and year in a date format: "DMY", "MDY" or "YMD".
QString dateOrder(const QString& format)
{
    QString order;
    for (QChar c : format) {
        // A null character marks what is no date field. Each field counts where it first appears,
        // so "yyyy-MM-dd" gives "YMD".
        const QChar field = c == u'd' ? u'D' : c == u'M' ? u'M' : c == u'y' ? u'Y' : QChar();
        if (!field.isNull() && !order.contains(field))
            order += field;
    }
    // The fallback keeps the promise of exactly three letters, on which the scanner relies when it
    // indexes order from 0 to 2.
    return order.size() == 3 ? order : QStringLiteral("DMY");
}

// The platform's reading of a short date: two or three numbers split by the current date
// separator, blanks allowed around them, in the order of the short date format; with two
// numbers the year is the current one.
class ShortDateScanner {
public:
    ShortDateScanner(const QString& text, QChar separator) : fText(text), fSeparator(separator) {}

    // Good for one call per scanner, since the position is not put back to the start. The result
    // is empty for a misplaced character or a day that does not exist.
    std::optional<QDate> scan(const QString& order)
    {
        int n[3] = {0, 0, 0};
        int digits[3] = {0, 0, 0};
        if (!number(n[0], digits[0]) || !separator() || !number(n[1], digits[1]))
            return std::nullopt;
        int count = 2;
        // The third number is optional, but a second separator makes it compulsory: "5/4" is read
        // and "5/4/" is refused.
        if (separator()) {
            if (!number(n[2], digits[2]))
                return std::nullopt;
            count = 3;
        }
        skipSpaces();
        if (fPos != fText.size())
            return std::nullopt;

        int year = 0;
        int month = 0;
        int day = 0;
        int yearDigits = 4;
        if (count == 2) {
            // Today is read only where it gives the year: it costs a look at the time zone.
            year = QDate::currentDate().year();
            // With two numbers, the orders "MDY" and "YMD" both mean month first. "4/5" is 4 May
            // under "DMY" and 5 April under the other two.
            const bool dayFirst = order.startsWith(u'D');
            day = dayFirst ? n[0] : n[1];
            month = dayFirst ? n[1] : n[0];
        } else {
            for (int i = 0; i < 3; ++i) {
                if (order[i] == u'D')
                    day = n[i];
                else if (order[i] == u'M')
                    month = n[i];
                else {
                    year = n[i];
                    yearDigits = digits[i];
                }
            }
            // What counts is how many digits were typed, not the value: "18" becomes 2018 with the
            // pivot at 80, while "0018" stays the year 18.
            if (yearDigits <= 2)
                year = expandTwoDigitYear(year);
        }
        const QDate date = validDate(year, month, day);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

private:
    void skipSpaces()
    {
        while (fPos < fText.size() && fText[fPos] == u' ')
            ++fPos;
    }
    bool separator()
    {
        skipSpaces();
        if (fPos < fText.size() && fText[fPos] == fSeparator) {
            ++fPos;
            return true;
        }
        return false;
    }
    bool number(int& value, int& digits)
    {
        skipSpaces();
        value = 0;
        digits = 0;
        // Stopping at four digits keeps the value small. A fifth digit is not left for the next
        // step but makes the return below refuse the number.
        while (fPos < fText.size() && isAsciiDigit(fText[fPos]) && digits < 4) {
            value = value * 10 + (fText[fPos].unicode() - u'0');
            ++digits;
            ++fPos;
        }
        return digits > 0 && !(fPos < fText.size() && isAsciiDigit(fText[fPos]));
    }

    const QString fText;
    const QChar fSeparator;
    qsizetype fPos = 0;
};

std::optional<QDate> platformTextToDate(const QString& text)
{
    // One copy of the format gives both the separator and the field order, so the two belong to
    // the same settings.
    const tM72FormatRegional format = FormatRegionalActual();
    return ShortDateScanner(text, format.SeparadorData).scan(dateOrder(format.FormatDataCurta));
}

[[noreturn]] void throwInvalidDate(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' no es una fecha válida").arg(text));
}

[[noreturn]] void throwInvalidTime(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' no es una hora válida").arg(text));
}

// Whole number as the platform reads it strictly: blanks in front, a sign, digits.
std::optional<int> strictInteger(const QString& text)
{
    // Stricter than tolerantInteger: blanks or letters after the digits, or no digits at all, give
    // no value instead of a partial number or 0.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        // The limit is tested before each multiplication, so the value never passes 10000009 and
        // fits an int.
        if (!isAsciiDigit(text[i]) || value > 1000000)
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return int(negative ? -value : value);
}

enum class YearDigits { Two, Four };

// Brings a typed date to "dd/mm/yy" or "dd/mm/yyyy" with fixed positions, leaving missing parts
// blank. For four digits, "5/4/18" goes through " 5/4/18", " 5/ 4/18" and "05/04/18  " to
// "05/04/2018" with the pivot at 80. It does not check that the date exists.
void normaliseDateMask(QString& text, YearDigits yearDigits)
{
    const int maskLength = yearDigits == YearDigits::Two ? 8 : 10;
    if (text.isEmpty()) {
        text = yearDigits == YearDigits::Two ? QStringLiteral("  /  /  ") : QStringLiteral("  /  /    ");
        return;
    }
    if (text.size() >= 2 && text[1] == u'/')
        text.prepend(u' ');
    // A one-digit month ("5/4/18") gets its blank too, so that the year stays at character 7.
    if (text.size() >= 5 && text[4] == u'/')
        text.insert(3, u' ');
    auto padTo = [&text](int length) {
        if (text.size() < length)
            text = text.leftJustified(length, u' ');
    };
    // From here a partly typed date is completed with blanks and slashes: "12" becomes "12/  /  "
    // or, with a four-digit year, "12/  /    ".
    padTo(2);
    if (text.size() < 3)
        text += u'/';
    padTo(5);
    if (text.size() < 6)
        text += u'/';
    padTo(maskLength);

    for (int start : {0, 3}) {
        // A single digit gets its zero, but a blank part stays blank, which is how
        // CompletaDataParcial knows it is missing.
        const QString part = TreuEspais(text.mid(start, 2));
        if (part.size() == 1)
            text.replace(start, 2, u'0' + part);
    }
    if (yearDigits == YearDigits::Two) {
        const QString year = TreuEspais(text.mid(6, 2));
        if (year.size() == 1)
            text.replace(6, 2, u'0' + year);
        // A four-digit year loses its century: "05/04/2018" becomes "05/04/18".
        if (text.size() == 10)
            text = text.left(6) + text.right(2);
        return;
    }
    // One digit belongs to the first decade of 2000 ("8" is 2008), two follow the pivot and three
    // get a 2 in front ("018" is 2018). A blank year stays blank.
    const QString year = TreuEspais(text.mid(6, 4));
    if (year.size() == 1)
        text.replace(6, 4, QStringLiteral("200") + year);
    else if (year.size() == 2)
        text.replace(6, 4, centuryFor(TexteAEnter(year)) + year);
    else if (year.size() == 3)
        text.replace(6, 4, u'2' + year);
}

// --- code page ---------------------------------------------------------------------------

QString decodeWindows1252(const QByteArray& bytes)
{
    return DescodificaCodePage(bytes, CodePage::Windows1252);
}

QString fourCharacterCode(const QString& text, const QString& what)
{
    // A blank code stays empty instead of becoming "0000", so callers can still tell that none was
    // given.
    if (TreuEspais(text).isEmpty())
        return QString();
    // Cutting would silently name another company or year.
    if (text.size() > 4)
        throw EConvertError(QStringLiteral("%1 incorrecto: %2").arg(what, text));
    return OmpleEsquerra(text, 4, QStringLiteral("0"));
}

// The text shown for a number that does not fit its field. The minus sign takes the place of the
// first nine, so the width holds: 4 digits, 2 decimals and a negative value give "-999", the
// decimal separator and "99".
QString ninesFor(int integerDigits, int decimals, bool negative)
{
    QString result = RepeteixTexte(QStringLiteral("9"), integerDigits);
    if (negative && !result.isEmpty())
        result[0] = u'-';
    if (decimals > 0)
        result += SeparadorDecimal() + RepeteixTexte(QStringLiteral("9"), decimals);
    return result;
}

}  // namespace

// --- texts -------------------------------------------------------------------------------

QString TreuEspais(const QString& parText)
{
    qsizetype start = 0;
    qsizetype end = parText.size();
    while (start < end && isBlank(parText[start]))
        ++start;
    while (end > start && isBlank(parText[end - 1]))
        --end;
    return parText.mid(start, end - start);
}

QString CaractersEsquerra(const QString& parText, int parN)
{
    // The test is needed because QString::left returns the whole text for a negative count.
    // CaractersDreta guards QString::right in the same way.
    return parN <= 0 ? QString() : parText.left(parN);
}

QString CaractersDreta(const QString& parText, int parN)
{
    return parN <= 0 ? QString() : parText.right(parN);
}

QString OmpleEsquerra(const QString& parText, int parLongitud, const QString& parFarcit)
{
    return padded(parText, parLongitud, parFarcit, true);
}

QString OmpleDreta(const QString& parText, int parLongitud, const QString& parFarcit)
{
    return padded(parText, parLongitud, parFarcit, false);
}

QString RepeteixTexte(const QString& parText, int parN)
{
    return parN <= 0 ? QString() : parText.repeated(parN);
}

QString SubstitueixTexte(const QString& parText, const QString& parVell, const QString& parNou,
                         bool parIgnoraMajuscules)
{
    // An empty parVell must leave here: it would match at each position without moving forward,
    // and the loop below would not end.
    if (parText.isEmpty() || parVell.isEmpty() || parVell == parNou)
        return parText;
    // Expects parVell.size() characters to remain from pos, which the loop checks before calling.
    // Ignoring case covers A to Z alone, so "Ñ" and "ñ" remain different.
    auto matchesAt = [&](qsizetype pos) {
        if (QStringView(parText).mid(pos, parVell.size()) == parVell)
            return true;
        if (!parIgnoraMajuscules)
            return false;
        for (qsizetype i = 0; i < parVell.size(); ++i)
            if (lowerAZ(parText[pos + i]) != lowerAZ(parVell[i]))
                return false;
        return true;
    };
    QString result;
    result.reserve(parText.size());
    qsizetype pos = 0;
    // One pass from left to right, and inserted text is not searched again: replacing "aa" by "a"
    // in "aaa" gives "aa".
    while (pos < parText.size()) {
        if (pos + parVell.size() <= parText.size() && matchesAt(pos)) {
            result += parNou;
            pos += parVell.size();
        } else {
            result += parText[pos++];
        }
    }
    return result;
}

int ComptaCaracter(const QString& parText, QChar parCaracter)
{
    return int(parText.count(parCaracter));
}

QString DonaCampSeparat(const QString& parText, int parN, const QString& parSeparador)
{
    // Fields count from 1, and a number below 1 gives the first. In "a;b;c", field 2 drops "a;"
    // and then cuts "b;c" at the next separator, giving "b"; field 4 is empty, just like a field
    // with nothing in it.
    if (parSeparador.isEmpty())
        return QString();
    QString rest = parText;
    for (; parN > 1; --parN) {
        const qsizetype at = rest.indexOf(parSeparador);
        rest = at < 0 ? QString() : rest.mid(at + parSeparador.size(), 1000000);
        if (rest.isEmpty())
            return QString();
    }
    const qsizetype at = rest.indexOf(parSeparador);
    return at < 0 ? rest : rest.left(at);
}

bool BuscaValorLiniaClau(const QString& parText, const QString& parClau, QString& parValor)
{
    parValor.clear();
    const QString prefix = upperAZ(parClau) + u':';
    // "\r\n" must come first among the alternatives, or a line break of two characters would be
    // taken as two breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& line : parText.split(lineBreak)) {
        const QString trimmed = TreuEspais(line);
        // The first matching line wins, with A to Z compared in any case. The blank after the
        // colon is kept: the key "COLOR" on the line "color: red" gives " red".
        if (upperAZ(trimmed.left(prefix.size())) == prefix) {
            parValor = trimmed.mid(prefix.size(), 1000);
            return true;
        }
    }
    return false;
}

QString TreuAccents(const QString& parText)
{
    // "ç" and "ñ" are mapped to their own capitals, not to C and N, so "niño" gives "NIÑO" while
    // "camió" gives "CAMIO". Accented letters outside the table keep their accent and are just
    // upper-cased at the end.
    static const struct {
        const char16_t* accented;
        char16_t plain;
    } table[] = {
        {u"áàäâÀÁÄÂ", u'A'}, {u"éèëêÈÉËÊ", u'E'}, {u"íìïîÍÌÏÎ", u'I'}, {u"óòöôÓÒÖÔ", u'O'},
        {u"úùüûÚÙÜÛ", u'U'}, {u"ýÿÝ", u'Y'},      {u"ç", u'Ç'},       {u"ñ", u'Ñ'},
    };
    // ASCII without small letters, as codes and ids mostly are, stays as it is.
    if (std::all_of(parText.begin(), parText.end(), [](QChar c) { return c.unicode() < 0x80 && !(c >= u'a' && c <= u'z'); }))
        return parText;
    QString result = parText;
    for (QChar& c : result)
        for (const auto& entry : table)
            if (std::u16string_view(entry.accented).find(c.unicode()) != std::u16string_view::npos)
                c = QChar(entry.plain);
    return result.toUpper();
}

QString PassaAMinuscules(const QString& parText)
{
    return parText.toLower();
}

bool ComencaAmbDigit(const QString& parText)
{
    return !parText.isEmpty() && isAsciiDigit(parText[0]);
}

bool NomesDigits(const QString& parText)
{
    // An empty text gives true, since no character fails the test; callers that need a digit must
    // check for emptiness themselves.
    return std::all_of(parText.begin(), parText.end(), isAsciiDigit);
}

bool EsValorS(const QString& parText)
{
    return upperAZ(parText) == QStringLiteral("S");
}

QString BooleaAValorS(bool parValor)
{
    return parValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString ConverteixCodiBD(const QString& parCodi)
{
    const QString upper = upperAZ(parCodi);
    if (upper == QStringLiteral("A"))
        return QStringLiteral("V");
    if (upper == QStringLiteral("Z"))
        return QStringLiteral(" ");
    return upper;
}

QString TexteDeStream(QIODevice* parStream)
{
    if (!parStream)
        return QString();
    // A stream that can move is read from its start, wherever an earlier reader left it; a
    // sequential one gives what it still holds.
    if (!parStream->isSequential())
        parStream->seek(0);
    return decodeWindows1252(parStream->readAll());
}

QString TexteDeStream(const QByteArray& parBytes)
{
    return decodeWindows1252(parBytes);
}

QString NetejaNomFullaCalcul(const QString& parNom)
{
    // The cut to 31 comes first and each forbidden character is replaced by one blank, so the name
    // never grows past it. The second trim removes blanks made at the ends: "[Total]" becomes "
    // Total " and then "Total".
    QString name = TreuEspais(CaractersEsquerra(parNom, 31));
    for (QChar& c : name)
        if (QStringView(u":/\\?*[]").contains(c))
            c = u' ';
    return TreuEspais(name);
}

// --- numbers and money ---------------------------------------------------------------------

namespace {

// Reads the number at the front and ignores the rest: "12abc" is 12, "- 5" is -5 and "abc" is 0.
// Callers cannot tell a written 0 from a text without a number.
int tolerantInteger(QStringView parText)
{
    qsizetype i = 0;
    const qsizetype n = parText.size();
    while (i < n && parText[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (parText[i] == u'+' || parText[i] == u'-'))
        negative = parText[i++] == u'-';
    while (i < n && parText[i] == u' ')
        ++i;
    qint64 value = 0;
    bool fits = true;
    int digits = 0;
    for (; i < n && digits < 999 && isAsciiDigit(parText[i]); ++i, ++digits) {
        value = value * 10 + (parText[i].unicode() - u'0');
        // Too large a number gives 0, not a cut value. Resetting value keeps the 64-bit sum from
        // overflowing on a long run of digits, and fits remembers the failure.
        if (value > std::numeric_limits<int>::max()) {
            fits = false;
            value = 0;
        }
    }
    if (digits == 0 || !fits)
        return 0;
    return int(negative ? -value : value);
}

}  // namespace

int TexteAEnter(const QString& parText)
{
    return tolerantInteger(parText);
}

int TexteAEnter(QStringView parText)
{
    return tolerantInteger(parText);
}

double TexteAReal(const QString& parText)
{
    const QString text = TreuEspais(parText);
    const QChar separator = FormatRegionalActual().SeparadorDecimal;
    // The whole text must be a number: "12abc" is 0 here, although TexteAEnter reads it as 12.
    if (!isPlatformNumber(text, separator))
        return 0;
    QString plain = text;
    plain.replace(separator, u'.');
    // std::from_chars takes a point whatever the locale is, and refuses a leading plus sign; hence
    // the two changes before it.
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    const QByteArray ascii = plain.toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (result.ec != std::errc() || result.ptr != ascii.constData() + ascii.size())
        return 0;
    return value;
}

Money TexteAMoneda(const QString& parText)
{
    QString text = TreuEspais(parText);
    if (text.isEmpty())
        return Money();
    const tM72FormatRegional format = FormatRegionalActual();
    // Thousands separators are dropped wherever they stand. With "." for thousands and "," for
    // decimals, "1.234,50" is read as 1234,50.
    text.remove(format.SeparadorMilers);
    return Money::tryFromString(text, format.SeparadorDecimal).value_or(Money());
}

QString MonedaATexte(const Money& parImport)
{
    return parImport.toString(FormatRegionalActual().SeparadorDecimal);
}

Money TexteAMonedaPunt(const QString& parText)
{
    QString text = parText;
    // The point must become the decimal separator before TexteAMoneda runs, which would remove it
    // where it is the thousands separator: "12.5" would then be read as 125.
    text.replace(u'.', FormatRegionalActual().SeparadorDecimal);
    return TexteAMoneda(text);
}

QString MonedaATextePunt(const Money& parImport)
{
    QString text = MonedaATexte(parImport);
    text.replace(FormatRegionalActual().SeparadorDecimal, u'.');
    return text;
}

Money ArrodoneixMoneda(int parDecimals, const Money& parImport)
{
    // A number of decimals outside 0 to 4 is not refused but taken as 3.
    if (parDecimals < 0 || parDecimals > 4)
        parDecimals = 3;
    return parImport.roundedTo(parDecimals);
}

Money ArrodoneixCentims(const Money& parImport)
{
    return ArrodoneixMoneda(2, parImport);
}

QString SeparadorDecimal()
{
    return QString(FormatRegionalActual().SeparadorDecimal);
}

QString SeparadorMilers()
{
    return QString(FormatRegionalActual().SeparadorMilers);
}

QString FormataNumeroLimitat(int parDigitsEnters, int parDecimals, const Money& parValor)
{
    // Rounding comes before the width test, because it can add a digit: 99.996 in 2 digits and 2
    // decimals becomes 100 and is shown as nines. The point is used here so that splitting does
    // not depend on the regional settings.
    const QString text = ArrodoneixMoneda(parDecimals, parValor).toString(u'.');
    const qsizetype point = text.indexOf(u'.');
    const QString integerPart = point < 0 ? text : text.left(point);
    const QString decimalPart = point < 0 ? QString() : text.mid(point + 1);
    // The minus sign counts as a place, so -123 does not fit 3 digits and gives "-99" when there
    // are no decimals.
    if (integerPart.size() > parDigitsEnters)
        return ninesFor(parDigitsEnters, parDecimals, integerPart.startsWith(u'-'));
    const QString decimals = CaractersEsquerra(decimalPart, parDecimals);
    return decimals.isEmpty() ? integerPart : integerPart + SeparadorDecimal() + decimals;
}

QString FormataNumeroLimitat(int parDigitsEnters, int parDecimals, double parValor)
{
    // A value that is not a number has no sign or size from which to choose the nines, so it is
    // the one case that raises here.
    if (std::isnan(parValor))
        throw EConvertError(QStringLiteral("Valor numérico no válido"));
    try {
        return FormataNumeroLimitat(parDigitsEnters, parDecimals, Money::fromDouble(parValor));
    } catch (const EMoneyError&) {
        // Beyond the range of an amount: no field is that wide.
        return ninesFor(parDigitsEnters, parDecimals, parValor < 0);
    }
}

QVariant TriaVariant(bool parCondicio, const QVariant& parSiCert, const QVariant& parSiFals)
{
    return parCondicio ? parSiCert : parSiFals;
}

int ConfiguracioPivotSegle()
{
    return gPivotSegle.load(std::memory_order_relaxed);
}

void PosaConfiguracioPivotSegle(int parPivot)
{
    // Takes effect for the whole program, in later readings of two-digit years on any thread.
    gPivotSegle.store(parPivot, std::memory_order_relaxed);
}

// --- dates and times -----------------------------------------------------------------------

QString DataATexteAAAAMMDD(const QDate& parData)
{
    return yearMonthDay(parData, QString());
}

QDate TexteAAAAMMDDAData(const QString& parText)
{
    // Views of the text: reports read a date of every record this way.
    const QStringView text(parText);
    // Cuts by position and ignores what follows the eighth character. A blank text gives year 0
    // and raises. The text that DataATexteAAAAMMDD writes for a null date, "18991230", reads back
    // as that day and not as a null date.
    const QDate date = validDate(tolerantInteger(text.mid(0, 4)), tolerantInteger(text.mid(4, 2)),
                                 tolerantInteger(text.mid(6, 2)));
    if (!date.isValid())
        throwInvalidDate(parText);
    return date;
}

QString DataATexteISO(const QDate& parData)
{
    return yearMonthDay(parData, QStringLiteral("-"));
}

QString HoraATexteHHMMSS(const QTime& parHora)
{
    if (parHora.isNull())
        return QStringLiteral("000000");
    return twoDigits(parHora.hour()) + twoDigits(parHora.minute()) + twoDigits(parHora.second());
}

QTime TexteHHMMSSAHora(const QString& parText)
{
    // A missing part reads as 0, so "1230" is 12:30:00 and an empty text is midnight; a part out
    // of range raises.
    const int hour = TexteAEnter(parText.mid(0, 2));
    const int minute = TexteAEnter(parText.mid(2, 2));
    const int second = TexteAEnter(parText.mid(4, 2));
    if (!QTime::isValid(hour, minute, second))
        throwInvalidTime(parText);
    return QTime(hour, minute, second);
}

int DiaDeData(const QDate& parData)
{
    return orDayZero(parData).day();
}

int MesDeData(const QDate& parData)
{
    return orDayZero(parData).month();
}

int AnyDeData(const QDate& parData)
{
    return orDayZero(parData).year();
}

int DiesDelMes(int parMes, int parAny)
{
    switch (parMes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return QDate::isLeapYear(parAny) ? 29 : 28;
    // Also the answer for a number that is no month, such as 0 or 13.
    default:
        return 31;
    }
}

QDate TexteAData(const QString& parText)
{
    QString text = parText;
    // The missing zeros go in first so that the length tells the year's form: "5/4/18" becomes
    // "05/4/18", then "05/04/18", and only at 8 characters does the century go in at position 6,
    // giving "05/04/2018" with the pivot at 80.
    if (text.size() >= 2 && text[1] == u'/')
        text.prepend(u'0');
    if (text.size() >= 5 && text[4] == u'/')
        text.insert(3, u'0');
    if (text.size() == 8)
        text.insert(6, centuryFor(TexteAEnter(text.mid(6, 2))));
    const auto date = platformTextToDate(text);
    if (!date)
        throwInvalidDate(parText);
    return *date;
}

QDateTime TexteADataSegur(const QString& parText)
{
    try {
        return QDateTime(TexteAData(parText), QTime(0, 0));
    } catch (const EConvertError&) {
        // The fallback carries the current time, while a date that was read comes with midnight.
        return QDateTime::currentDateTime();
    }
}

QDate TexteADataSegurSenseHora(const QString& parText)
{
    try {
        return TexteAData(parText);
    } catch (const EConvertError&) {
        return QDate::currentDate();
    }
}

QTime TexteAHora(const QString& parText)
{
    QString text = parText;
    if (text.size() >= 2 && text[1] == u':')
        text.prepend(u'0');
    // The strict reading makes a blank hour or minute raise instead of passing for 0. Character 2
    // is skipped without a look, and anything after the minutes is ignored.
    const auto hour = strictInteger(text.mid(0, 2));
    const auto minute = strictInteger(text.mid(3, 2));
    if (!hour || !minute || !QTime::isValid(*hour, *minute, 0))
        throwInvalidTime(parText);
    return QTime(*hour, *minute);
}

QString DataATexteDDMMAA(const QDate& parData)
{
    // No date is an empty text here, not day zero as in DataATexteAAAAMMDD and DataATexteISO.
    if (parData.isNull())
        return QString();
    // Written character by character: reports format a date per record.
    int year = 0, month = 0, day = 0;
    parData.getDate(&year, &month, &day);
    const QChar separator = FormatRegionalActual().SeparadorData;
    const int parts[] = {day, month, std::abs(year) % 100};
    // The text starts as eight separators. Digits overwrite positions 0, 1, 3, 4, 6 and 7, and the
    // two left at 2 and 5 do the separating.
    QString text(8, separator);
    for (int i = 0; i < 3; ++i) {
        text[i * 3] = QChar(u'0' + parts[i] / 10);
        text[i * 3 + 1] = QChar(u'0' + parts[i] % 10);
    }
    return text;
}

QString HoraATexteHHMM(const QTime& parHora)
{
    if (isNoTime(parHora))
        return QString();
    return twoDigits(parHora.hour()) + u':' + twoDigits(parHora.minute());
}

QString HoraATexte(const QTime& parHora)
{
    if (isNoTime(parHora))
        return QString();
    return HoraATexteHHMM(parHora) + u':' + twoDigits(parHora.second());
}

void NormalitzaDataDDMMAA(QString& parText)
{
    normaliseDateMask(parText, YearDigits::Two);
}

void NormalitzaDataDDMMAAAA(QString& parText)
{
    normaliseDateMask(parText, YearDigits::Four);
}

QString CompletaDataParcial(const QString& parText, const QString& parReferencia,
                            bool parAnyQuatreDigits)
{
    QString reference = parReferencia;
    if (reference.isEmpty())
        reference = parAnyQuatreDigits
                        ? ddmmyyyy(QDate::currentDate())
                        : QDate::currentDate().toString(FormatRegionalActual().FormatDataCurta);
    QString text = parText;
    if (parAnyQuatreDigits) {
        text = ddmmyyyy(TexteADataSegur(text).date());
        reference = ddmmyyyy(TexteADataSegur(reference).date());
        NormalitzaDataDDMMAAAA(text);
        NormalitzaDataDDMMAAAA(reference);
    } else {
        // Both texts take the same mask, so a part can be copied between equal positions. With
        // "15" and the reference "01/04/18", the text becomes "15/  /  ", takes "04" and then
        // "18", and ends as "15/04/18".
        NormalitzaDataDDMMAA(text);
        NormalitzaDataDDMMAA(reference);
    }
    for (int start : {0, 3})
        if (TexteAEnter(text.mid(start, 2)) == 0)
            text.replace(start, 2, reference.mid(start, 2));
    const int yearLength = parAnyQuatreDigits ? 4 : 2;
    // The year is compared with blanks and not read as a number, because "00" is a real two-digit
    // year and must stay.
    if (text.mid(6, yearLength) == QString(yearLength, u' '))
        text.replace(6, yearLength, reference.mid(6, yearLength));
    return text;
}

QString CompletaHora(const QString& parText, const QTime& parHoraPerDefecte)
{
    const QString text = TreuEspais(parText);
    if (!text.isEmpty()) {
        QString hour;
        QString minutes;
        const qsizetype colon = text.indexOf(u':');
        // Without a colon, up to two characters are an hour and more are hour and minutes: "9"
        // gives "09:00" and "0930" gives "09:30", but "930" reads as hour 93 and falls back to the
        // default.
        if (colon < 0) {
            hour = text.size() <= 2 ? text : text.mid(0, 2);
            minutes = text.size() <= 2 ? QStringLiteral("0") : text.mid(2, 2);
        } else {
            hour = TreuEspais(text.left(colon));
            minutes = TreuEspais(text.mid(colon + 1, 2));
        }
        // Letters or a third hour digit would be cut or kept into a text that is no time.
        const bool wellFormed = NomesDigits(hour) && NomesDigits(minutes) && hour.size() <= 2;
        if (wellFormed && TexteAEnter(hour) <= 23 && TexteAEnter(minutes) < 60)
            return OmpleEsquerra(hour, 2, QStringLiteral("0")) + u':'
                   + OmpleEsquerra(minutes, 2, QStringLiteral("0"));
    }
    // Reached by a blank or refused text. A default of midnight gives an empty text, because
    // HoraATexteHHMM treats it as no time.
    return HoraATexteHHMM(parHoraPerDefecte);
}

// --- codes ---------------------------------------------------------------------------------

QString FormataNumEmpresa(const QString& parText)
{
    return fourCharacterCode(parText, QStringLiteral("Número de empresa"));
}

QString EnterANumEmpresa(int parNumero)
{
    return FormataNumEmpresa(QString::number(parNumero));
}

QString FormataExercici(const QString& parText)
{
    return fourCharacterCode(parText, QStringLiteral("Ejercicio"));
}

QString EnterAExercici(int parExercici)
{
    return FormataExercici(QString::number(parExercici));
}

QString DonaCodiPeriode(int parIndex)
{
    if (parIndex == 0)
        return QStringLiteral(" 0");
    // Indexes 1 to 13 stand for the numbers 0 to 12, one less than the index. The next group
    // counts from 1 again, so 14 is "E1" and 19 is "E6".
    if (parIndex >= 1 && parIndex <= 13)
        return OmpleEsquerra(QString::number(parIndex - 1), 2);
    if (parIndex >= 14 && parIndex <= 19)
        return u'E' + QString::number(parIndex - 13);
    if (parIndex == 20)
        return QStringLiteral("A");
    if (parIndex == 21)
        return QStringLiteral("AA");
    return QString();
}

QString NomProvincia(int parCodi)
{
    static const char* const names[] = {
        "ARABA", "ALBACETE", "ALICANTE", "ALMERIA", "AVILA", "BADAJOZ", "ILLES BALEARS",
        "BARCELONA", "BURGOS", "CACERES", "CADIZ", "CASTELLON", "CIUDAD REAL", "CORDOBA",
        "A CORUÑA", "CUENCA", "GIRONA", "GRANADA", "GUADALAJARA", "GIPUZKOA", "HUELVA",
        "HUESCA", "JAEN", "LEON", "LLEIDA", "LA RIOJA", "LUGO", "MADRID", "MALAGA", "MURCIA",
        "NAVARRA", "OURENSE", "ASTURIAS", "PALENCIA", "LAS PALMAS G. CANARIA", "PONTEVEDRA",
        "SALAMANCA", "SANTA CRUZ DE TENERIFE", "CANTABRIA", "SEGOVIA", "SEVILLA", "SORIA",
        "TARRAGONA", "TERUEL", "TOLEDO", "VALENCIA", "VALLADOLID", "BIZKAIA", "ZAMORA",
        "ZARAGOZA", "CEUTA", "MELILLA",
    };
    // The province code is the position in the table, counted from 1 (8 is "BARCELONA", 28 is
    // "MADRID"). This check catches a lost or added name but not two that changed places.
    static_assert(std::size(names) == 52);
    if (parCodi < 1 || parCodi > int(std::size(names)))
        return QString();
    return QString::fromUtf8(names[parCodi - 1]);
}

QString DigitControlCCC(const QString& parDigits)
{
    // Weights for the ten digits from left to right. "0000000012" adds 1*3 + 2*6 = 15, the
    // remainder modulo 11 is 4 and the digit is 11 - 4 = 7.
    static const int weights[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int sum = 0;
    for (int i = 0; i < int(std::size(weights)) && i < parDigits.size(); ++i)
        sum += TexteAEnter(parDigits.mid(i, 1)) * weights[i];
    const int remainder = sum % 11;
    // A remainder of 0 or 1 is the digit itself, because 11 minus it would give 11 or 10, which
    // are two characters long.
    return QString::number(remainder <= 1 ? remainder : 11 - remainder);
}

bool ValidaCCC(const QString& parCompte)
{
    const QString account = TreuEspais(parCompte);
    // Blank passes as valid, so a caller that needs an account must test for emptiness apart.
    if (account.isEmpty())
        return true;
    if (account.size() < 20)
        return false;
    // The first control digit covers the eight characters before it, with two zeros in front to
    // fill the ten weights: "00490001" adds 20 + 90 + 6 = 116, remainder 6, digit 5. The second
    // covers the last ten characters.
    return account.mid(8, 1) == DigitControlCCC(QStringLiteral("00") + account.left(8))
           && account.mid(9, 1) == DigitControlCCC(account.right(10));
}
