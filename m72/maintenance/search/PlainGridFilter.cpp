/*
 * Tests rows and typed text in memory against search conditions. FilaCompleixCondicions finds each
 * condition's field in the row and hands its text to compleix, which relies on compara for
 * equality and order and on patro for wildcards; CoincideixTextTeclejat goes straight to patro.
 * Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "PlainGridFilter.h"

#include <QRegularExpression>

namespace {

QString net(const QString& parText)
{
    QString t = parText;
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

// -1, 0 or 1 as the field's text compares with the condition's value.
int compara(const QString& parValor, const QVariant& parCondicio)
{
    const QString a = net(parValor);
    const QString b = net(parCondicio.toString());
    bool na = false, nb = false;
    const double x = a.toDouble(&na);
    const double y = b.toDouble(&nb);
    // Both sides must convert for a numeric comparison: "10" against "9" gives 1 here, while "10"
    // against "9A" is compared as text. The text comparison may return values other than -1 and 1,
    // so callers test the sign only.
    if (na && nb)
        return x < y ? -1 : x > y ? 1 : 0;
    return a.compare(b, Qt::CaseInsensitive);
}

// "*" any run, "?" one character; every other character stands for itself.
bool patro(const QString& parValor, const QString& parPatro)
{
    QString re;
    for (const QChar ch : parPatro)
        re += ch == u'*' ? QStringLiteral(".*") : ch == u'?' ? QStringLiteral(".") : QRegularExpression::escape(QString(ch));
    const QRegularExpression expressio(QRegularExpression::anchoredPattern(re),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return expressio.match(net(parValor)).hasMatch();
}

bool compleix(const QString& parValor, const tM72ConficioFiltreBusca& c)
{
    switch (c.Condicio) {
    case tcf_Igual: return compara(parValor, c.Valor) == 0;
    case tcf_Noigual: return compara(parValor, c.Valor) != 0;
    case tcf_major_o_igual: return compara(parValor, c.Valor) >= 0;
    case tcf_menor_o_igual: return compara(parValor, c.Valor) <= 0;
    case tcf_NoEntre: {
        const QVariantList limits = c.Valor.toList();
        // Met outside the two limits, which themselves do not pass: with 10 and 20, 9 and 21 are
        // kept, 10 and 20 are not. A value that is not a list of two lets every row through.
        return limits.size() != 2 || compara(parValor, limits[0]) < 0 || compara(parValor, limits[1]) > 0;
    }
    case tcf_Like: return patro(parValor, c.Valor.toString());
    }
    return true;
}

}  // namespace

bool FilaCompleixCondicions(const QStringList& parCamps, const QStringList& parValors,
                            const QList<tM72ConficioFiltreBusca>& parCondicions)
{
    if (parCondicions.isEmpty())
        return true;
    const bool o = parCondicions.first().OperadorBoolea == tobcf_or;
    bool alguna = false;
    for (const tM72ConficioFiltreBusca& c : parCondicions) {
        const int i = int(parCamps.indexOf(c.Camp));
        if (i < 0)
            continue;
        alguna = true;
        const bool si = compleix(parValors.value(i), c);
        if (o && si)
            return true;
        if (!o && !si)
            return false;
    }
    // Under "or", reaching this point means no condition held, so the row passes only if none
    // applied to its fields; under "and", none failed.
    return !o || !alguna;
}

bool CoincideixTextTeclejat(const QString& parValor, const QString& parTeclejat)
{
    // "AB" becomes "AB*". A "?" keeps its meaning without a "*", so "A?" also finds "ABC".
    return patro(parValor, parTeclejat.contains(u'*') ? parTeclejat : parTeclejat + u'*');
}
