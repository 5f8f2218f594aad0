// The three format languages of stored report formats, over the system's regional settings:
// percent conversions, number pictures and date pictures.

#include "ValorAval.h"

#include "OldUtilities.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

// Shared by all formatting in the program: a change through PosaDecimalsPerDefecte affects each
// later format that has no precision of its own.
qint32 gDecimalsPerDefecte = 2;

// Does not return, so the switch in Tipus can end a case with it. FormataValor catches this error
// for real values and tries again with an integer.
[[noreturn]] void formatNoEncaixa(const QString& parFormat)
{
    throw EValorAval(EValorAval::TTipus::ConversioInvalida,
                     QStringLiteral("Format '%1' invalid or incompatible with argument").arg(parFormat));
}

// One value through a percent format: literal text, "%%", and conversions
// "%" [index ":"] ["-"] [width] ["." precision] type.
class tFormatPercent {
public:
    tFormatPercent(const QString& parFormat, const TValorAval& parValor) : fFormat(parFormat), fValor(parValor) {}

    QString Aplica()
    {
        QString r;
        for (qsizetype i = 0; i < fFormat.size(); ++i) {
            if (fFormat.at(i) != u'%') {
                r += fFormat.at(i);
                continue;
            }
            if (i + 1 < fFormat.size() && fFormat.at(i + 1) == u'%') {
                r += u'%';
                ++i;
                continue;
            }
            // Conversio moves i to the type letter, and the loop's own step then passes it.
            r += Conversio(i);
        }
        return r;
    }

private:
    int llegeixNombre(qsizetype& i)
    {
        // -1 means that no digits were there, which callers must tell apart from a written 0.
        int n = -1;
        while (i < fFormat.size() && fFormat.at(i).isDigit())
            n = (n < 0 ? 0 : n * 10) + fFormat.at(i++).digitValue();
        return n;
    }

    QString Conversio(qsizetype& i)
    {
        ++i;
        // The argument index is skipped (there is one value); digits without ":" are the width.
        const qsizetype inici = i;
        llegeixNombre(i);
        if (i < fFormat.size() && fFormat.at(i) == u':')
            ++i;
        else
            i = inici;
        // In "%0:-8d" the index 0 has been passed and the minus is read here. In "%8d" no colon
        // follows the 8, so i went back and the 8 is read as the width.
        const bool esquerra = i < fFormat.size() && fFormat.at(i) == u'-';
        if (esquerra)
            ++i;
        const int amplada = llegeixNombre(i);
        int precisio = -1;
        if (i < fFormat.size() && fFormat.at(i) == u'.') {
            ++i;
            // A point without digits means precision 0, unlike no point at all, which stays -1 and
            // selects each type's default.
            precisio = qMax(0, llegeixNombre(i));
        }
        // There is one value, so a second conversion is refused, as is a format that ends before
        // its type letter, such as "%8".
        if (fUsat || i >= fFormat.size())
            formatNoEncaixa(fFormat);
        fUsat = true;
        QString text = Tipus(fFormat.at(i).toLower().unicode(), precisio);
        // The width pads but never cuts: 12345 in width 3 keeps its five digits. A missing width
        // is -1 and ends here too.
        if (text.size() >= amplada)
            return text;
        return esquerra ? text.leftJustified(amplada) : text.rightJustified(amplada);
    }

    QString Tipus(char16_t parTipus, int parPrecisio)
    {
        const QLocale locale;
        // True for numeric values other than Double, Single and Currency. It separates the types d
        // and x from f, n, m, e and g, and neither group accepts the other's values.
        const bool enter = fValor.Tipus() != TTipusVariant::Double && fValor.Tipus() != TTipusVariant::Single &&
                           fValor.Tipus() != TTipusVariant::Currency && fValor.EsNumeric();
        switch (parTipus) {
        case u'd':
        case u'x': {
            if (!enter)
                formatNoEncaixa(fFormat);
            const qint64 v = fValor.EnterCru();
            // The sign is left off until the zeros are in place: -7 with precision 3 becomes "007"
            // and then "-007". Hexadecimal shows the low 32 bits, so -1 gives FFFFFFFF.
            QString t = parTipus == u'd' ? QString::number(std::llabs(v)) : QString::number(quint32(v), 16).toUpper();
            if (parPrecisio > t.size())
                t = QString(parPrecisio - t.size(), u'0') + t;
            return v < 0 && parTipus == u'd' ? u'-' + t : t;
        }
        case u's':
            if (!fValor.EsText())
                formatNoEncaixa(fFormat);
            // For text the precision is a maximum length: "%.3s" cuts "Total" to "Tot".
            return parPrecisio >= 0 ? fValor.Texte().left(parPrecisio) : fValor.Texte();
        case u'f':
        case u'n':
        case u'm':
        case u'e':
        case u'g': {
            if (enter || !fValor.EsNumeric())
                formatNoEncaixa(fFormat);
            const double v = fValor.ComReal();
            // The precision counts all digits, while Qt counts those after the point, hence the
            // minus one: "%.3e" shows 1234.5 as 1.23E+03, with the regional decimal sign.
            if (parTipus == u'e')
                return QString::number(v, 'E', parPrecisio < 0 ? 15 : qMax(parPrecisio - 1, 0)).replace(u'.', locale.decimalPoint());
            if (parTipus == u'g')
                return QString::number(v, 'g', parPrecisio < 0 ? 15 : parPrecisio).replace(u'.', locale.decimalPoint());
            const int decimals = parPrecisio < 0 ? 2 : parPrecisio;
            // The locale puts in thousands separators, which f removes and n keeps: under English
            // settings 1234.5 gives 1234.50 and 1,234.50.
            QString t = parTipus == u'f' ? locale.toString(v, 'f', decimals).remove(locale.groupSeparator())
                                         : locale.toString(v, 'f', decimals);
            if (parTipus == u'm')
                t = locale.toCurrencyString(v, QString(), decimals);
            return t;
        }
        default: formatNoEncaixa(fFormat);
        }
    }

    // Both members are references, so the format and the value must outlive the object. The
    // callers below build it and call Aplica in one expression, which keeps their temporaries
    // alive long enough.
    const QString& fFormat;
    const TValorAval& fValor;
    bool fUsat = false;
};

// Number pictures: "0", "#", ".", ",", quoted text; sections "positive;negative;zero".
QString formataPicture(const QString& parFormat, double parValor)
{
    QStringList seccions = parFormat.split(u';');
    QString seccio = seccions.at(0);
    // An empty or absent section falls back to the first one.
    if (parValor < 0 && seccions.size() > 1 && !seccions.at(1).isEmpty())
        seccio = seccions.at(1);
    if (parValor == 0 && seccions.size() > 2 && !seccions.at(2).isEmpty())
        seccio = seccions.at(2);
    // The first section gets an automatic minus for negatives, while a separate negative section
    // brings its own marks: "0;(0)" shows -5 as (5).
    const bool ambSigne = parValor < 0 && seccio == seccions.at(0);
    QString prefix, sufix;
    int minEnters = 0, decimalsMin = 0, decimalsMax = 0;
    bool ambDecimals = false, milers = false, digitsVistos = false;
    for (qsizetype i = 0; i < seccio.size(); ++i) {
        const QChar c = seccio.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype fi = seccio.indexOf(c, i + 1);
            // Literal text before the first digit position becomes the prefix, later text the
            // suffix. Without a closing quote the literal runs to the end of the section.
            const QString literal = seccio.mid(i + 1, (fi < 0 ? seccio.size() : fi) - i - 1);
            (digitsVistos ? sufix : prefix) += literal;
            i = fi < 0 ? seccio.size() : fi;
        } else if (c == u'0' || c == u'#') {
            digitsVistos = true;
            if (ambDecimals) {
                ++decimalsMax;
                // The last "0" after the point sets the minimum: "0.0##" gives at least one
                // decimal and at most three.
                if (c == u'0')
                    decimalsMin = decimalsMax;
            } else if (c == u'0') {
                ++minEnters;
            }
        } else if (c == u'.') {
            ambDecimals = true;
            digitsVistos = true;
        } else if (c == u',') {
            milers = true;
        } else {
            (digitsVistos ? sufix : prefix) += c;
        }
    }
    const QLocale locale;
    // QString::number writes a "." whatever the regional settings, so the parts can be split on
    // it; the local decimal sign is put in later.
    QString numero = QString::number(std::fabs(parValor), 'f', decimalsMax);
    QString enters = numero.section(u'.', 0, 0);
    QString decimals = numero.section(u'.', 1, 1);
    // Drops the optional zeros: 2.5 under "0.0##" is first 2.500 and then 2.5.
    while (decimals.size() > decimalsMin && decimals.endsWith(u'0'))
        decimals.chop(1);
    // Without a "0" before the point a lone zero is not shown: 0.5 under "#.00" gives .50.
    if (enters == QLatin1String("0") && minEnters == 0)
        enters.clear();
    while (enters.size() < minEnters)
        enters.prepend(u'0');
    // Works from the right, so an insertion does not shift the positions still to come. It follows
    // the zero padding, so 7 under "0,000" becomes 0007 and then 0,007 with a comma as separator.
    if (milers)
        for (qsizetype p = enters.size() - 3; p > 0; p -= 3)
            enters.insert(p, locale.groupSeparator());
    QString r = enters;
    if (!decimals.isEmpty())
        r += locale.decimalPoint() + decimals;
    // A value that rounds to zero loses its minus: -0.001 under "0.00" gives 0.00.
    const bool zero = r.isEmpty() || QString(r).remove(u'0').remove(locale.decimalPoint()).remove(locale.groupSeparator()).isEmpty();
    return (ambSigne && !zero ? QStringLiteral("-") : QString()) + prefix + r + sufix;
}

// Date pictures: d dd ddd dddd, m mm mmm mmmm (minutes after an hour), yy yyyy, h hh, n nn,
// s ss, "am/pm", quoted text; "/" and ":" the system's separators.
QString formataData(const QString& parFormat, double parDies)
{
    const QLocale locale;
    const QDate d = m61::DiesAData(parDies);
    // The fraction of the day becomes milliseconds: 0.5 gives 43200000, which is 12:00. The
    // absolute value makes the time count forwards for negative day numbers too.
    const QTime t = QTime(0, 0).addMSecs(qint64(std::llround(std::fabs(parDies - std::trunc(parDies)) * 86400000.0)));
    QString r;
    bool desprésHora = false;
    for (qsizetype i = 0; i < parFormat.size();) {
        const QChar c = parFormat.at(i).toLower();
        qsizetype n = 1;
        // A run of the same letter, in either case, is one element, and its length n selects the
        // form.
        while (i + n < parFormat.size() && parFormat.at(i + n).toLower() == c)
            ++n;
        if (c == u'"' || c == u'\'') {
            // Looks for the same kind of quote that opened the text, so the other kind can stand
            // inside it; an unclosed text runs to the end.
            const qsizetype fi = parFormat.indexOf(parFormat.at(i), i + 1);
            r += parFormat.mid(i + 1, (fi < 0 ? parFormat.size() : fi) - i - 1);
            i = fi < 0 ? parFormat.size() : fi + 1;
            continue;
        }
        // Must come before the switch, which would copy the "a" and read the "m" as a month or as
        // minutes.
        if (parFormat.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            r += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        switch (c.unicode()) {
        case u'd':
            r += n == 1 ? QString::number(d.day()) : n == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0'))
                 : n == 3 ? locale.dayName(d.dayOfWeek(), QLocale::ShortFormat) : locale.dayName(d.dayOfWeek());
            break;
        case u'm':
            // One or two letters after an hour are minutes, so "hh:mm" works; "mmm" and "mmmm"
            // stay month names even there.
            if (desprésHora && n <= 2)
                r += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar(u'0'));
            else
                r += n == 1 ? QString::number(d.month()) : n == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QChar(u'0'))
                     : n == 3 ? locale.monthName(d.month(), QLocale::ShortFormat) : locale.monthName(d.month());
            break;
        case u'y': r += n <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar(u'0')) : QString::number(d.year()); break;
        case u'h': r += n == 1 ? QString::number(t.hour()) : QStringLiteral("%1").arg(t.hour(), 2, 10, QChar(u'0')); break;
        case u'n': r += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar(u'0')); break;
        case u's': r += n == 1 ? QString::number(t.second()) : QStringLiteral("%1").arg(t.second(), 2, 10, QChar(u'0')); break;
        // Other characters are copied as written, "/" and ":" among them.
        default: r += QString(n, parFormat.at(i)); break;
        }
        // The flag survives colons and blanks, and any other element clears it: in "hh:mm dd/mm"
        // the first mm gives minutes and the second the month. Quoted text and "am/pm" skip this
        // line and leave it as it was.
        desprésHora = c == u'h' || (desprésHora && (c == u':' || c == u' '));
        i += n;
    }
    return r;
}

// An integer shown with n, f or m gets the default decimals: %12n becomes %12.2n.
QString ambDecimalsPerDefecte(const QString& parFormat)
{
    // One pass: the first "n", else the first "f", else the first "m".
    qsizetype primera[3] = {-1, -1, -1};
    for (qsizetype i = 0; i < parFormat.size(); ++i) {
        // A point anywhere in the format counts as a given precision and leaves the whole format
        // unchanged.
        const char16_t c = parFormat.at(i).unicode();
        if (c == u'.')
            return parFormat;
        const int lletra = c == u'n' ? 0 : c == u'f' ? 1 : c == u'm' ? 2 : -1;
        if (lletra >= 0 && primera[lletra] < 0)
            primera[lletra] = i;
    }
    for (const qsizetype p : primera)
        if (p >= 0)
            return parFormat.left(p) + u'.' + QString::number(gDecimalsPerDefecte) + parFormat.mid(p);
    return parFormat;
}

QString formataNumero(const QString& parFormat, const TValorAval& a, bool parPicture)
{
    if (parPicture)
        return formataPicture(parFormat, a.ComReal());
    const QString format = ambDecimalsPerDefecte(parFormat);
    // tFormatPercent refuses integers for f, n and m, so the value goes in as a 32-bit integer if
    // the format has a "d" and as a real otherwise.
    if (format.contains(u'd'))
        return tFormatPercent(format, TValorAval::Enter(a.ComEnter32())).Aplica();
    return tFormatPercent(format, TValorAval::Real(a.ComReal())).Aplica();
}

}  // namespace

bool EsEnterOrdinari(TTipusVariant parTipus)
{
    switch (parTipus) {
    case TTipusVariant::Small:
    case TTipusVariant::Integer:
    case TTipusVariant::ShortInt:
    case TTipusVariant::Byte:
    case TTipusVariant::Word:
    case TTipusVariant::LongWord: return true;
    default: return false;
    }
}

bool EsReal(TTipusVariant parTipus)
{
    // Int64 counts as real here and is absent from EsEnterOrdinari, so FormataValor formats it
    // through ComReal.
    return parTipus == TTipusVariant::Single || parTipus == TTipusVariant::Double
           || parTipus == TTipusVariant::Currency || parTipus == TTipusVariant::Int64;
}

qint32 DecimalsPerDefecte() { return gDecimalsPerDefecte; }
void PosaDecimalsPerDefecte(qint32 parDecimals) { gDecimalsPerDefecte = parDecimals; }

QString FormataValor(const QString& parFormat, const TValorAval& a, bool parPicture)
{
    const TTipusVariant tipus = a.Tipus();
    if (EsEnterOrdinari(tipus))
        return formataNumero(parFormat, a, parPicture);
    if (EsReal(tipus)) {
        const QString format = parPicture ? parFormat : ambDecimalsPerDefecte(parFormat);
        try {
            if (parPicture)
                return formataPicture(format, a.ComReal());
            return tFormatPercent(format, TValorAval::Real(a.ComReal())).Aplica();
        } catch (const EValorAval&) {
            const double v = a.ComReal();
            if (v != std::trunc(v) || std::fabs(v) > 2147483647.0)
                throw;
            if (parPicture)
                return formataPicture(format, v);
            return tFormatPercent(format, TValorAval::Enter(qint32(v))).Aplica();
        }
    }
    if (tipus == TTipusVariant::Date) {
        const double v = a.RealCru();
        const QLocale locale;
        // A picture is applied to a zero date as well; the percent formats below show it as empty.
        if (parPicture)
            return formataData(parFormat, v);
        if (v == 0)
            return QString();
        const QTime hora = QTime(0, 0).addMSecs(qint64(std::llround(std::fabs(v - std::trunc(v)) * 86400000.0)));
        if (parFormat == QLatin1String("%xl")) {
            // A value between 0 and 1 has no day part and is shown as a time alone: 0.75 is 18:00.
            // A whole number is a date alone, and other values show both.
            if (v < 1 && v > 0)
                return locale.toString(hora, QLocale::LongFormat);
            if (v == std::trunc(v))
                return locale.toString(m61::DiesAData(v), QLocale::LongFormat);
            return locale.toString(m61::DiesAData(v), QLocale::LongFormat) + u' ' + locale.toString(hora, QLocale::LongFormat);
        }
        if (v < 1 && v > 0)
            return locale.toString(hora, QLocale::ShortFormat);
        // The short date keeps the order day, month, year in all regional settings, unlike the
        // short time above, which follows them.
        if (v == std::trunc(v))
            return formataData(QStringLiteral("dd/mm/yy"), v);
        return formataData(QStringLiteral("dd/mm/yy h:nn"), v);
    }
    // With a picture the format itself is the result, whatever the value.
    if (tipus == TTipusVariant::Boolean)
        return parPicture ? parFormat : (a.EnterCru() ? QStringLiteral("Cierto") : QStringLiteral("Falso"));
    if (tipus == TTipusVariant::Text) {
        const QString& t = a.Texte();
        if (t.isEmpty())
            return t;
        // An "h" in the format marks digits to be shown as a time: "0830" becomes 08:30.
        if (parFormat.contains(u'h'))
            return t.left(2) + u':' + t.mid(2, 2);
        return tFormatPercent(parFormat, a).Aplica();
    }
    // The remaining value types have no format and give an empty text.
    return QString();
}

QString FormataValorSegur(const QString& parFormat, const TValorAval& a, bool parPicture)
{
    try {
        return FormataValor(parFormat, a, parPicture);
    } catch (const std::exception&) {
        return QString();
    }
}
