/*
 * Turns what is typed in a column search or replace into text for the evaluator, by string work
 * alone. Conditions go through a scan that wraps quoted dates, replacements become a percentage
 * formula or a quoted literal, and a type check pairs value kinds with field letters. Nothing but
 * two compiled patterns is kept between calls, so the functions can be called in any order.
 */
#include "ColumnSearchRules.h"

#include "OldUtilities.h"

#include <QRegularExpression>

namespace {

bool EsCometaCondicio(QChar parCaracter)
{
    return parCaracter == u'\'' || parCaracter == u'"';
}

bool EsDataCondicioCTOD(const QString& parText)
{
    static const QRegularExpression forma(QStringLiteral("^\\d\\d/\\d\\d/(\\d\\d|\\d\\d\\d\\d)$"));
    return forma.match(parText).hasMatch() && m61::TexteADataDef(parText, -1) >= 0;
}

}  // namespace

QString ConverteixDatesCondicio(const QString& parCondicio)
{
    QString c = parCondicio;
    // i looks for the first slash, so the opening quote is at i - 3 and the closing one at i + 6
    // or i + 8. In F='01/02/24' the slash is at 5 and the quotes at 2 and 11, which gives
    // F=CTOD('01/02/24').
    for (qsizetype i = 3; i + 3 < c.size(); ++i) {
        if (c.at(i) != u'/' || c.at(i + 3) != u'/' || !EsCometaCondicio(c.at(i - 3)))
            continue;
        const QChar cometa = c.at(i - 3);
        qsizetype tancament = -1;
        if (i + 6 < c.size() && c.at(i + 6) == cometa)
            tancament = i + 6;
        else if (i + 8 < c.size() && c.at(i + 8) == cometa)
            tancament = i + 8;
        if (tancament < 0)
            continue;
        const qsizetype obertura = i - 3;
        if (obertura >= 5 && c.mid(obertura - 5, 5).compare(QLatin1String("CTOD("), Qt::CaseInsensitive) == 0)
            continue;
        if (!EsDataCondicioCTOD(c.mid(obertura + 1, tancament - obertura - 1)))
            continue;
        c = c.left(obertura) + QStringLiteral("CTOD(") + c.mid(obertura, tancament - obertura + 1) + u')'
            + c.mid(tancament + 1);
        // CTOD( pushes the closing quote five places on; the loop's increment then resumes at the
        // added parenthesis, past this date.
        i = tancament + 5;
    }
    return c;
}

bool CompatibleTipusValor(QChar parTipusCamp, TTipusVariant parTipusValor)
{
    const QChar camp = parTipusCamp.toUpper();
    switch (parTipusValor) {
    case TTipusVariant::Small:
    case TTipusVariant::Integer:
    case TTipusVariant::Single:
    case TTipusVariant::Double:
    case TTipusVariant::Currency:
    case TTipusVariant::ShortInt:
    case TTipusVariant::Byte:
    case TTipusVariant::Word:
    case TTipusVariant::LongWord:
    case TTipusVariant::Int64: return camp == u'C' || camp == u'N' || camp == u'F' || camp == u'I' || camp == u'Y' || camp == u'B';
    case TTipusVariant::Date: return camp == u'D' || camp == u'T';
    case TTipusVariant::Boolean: return camp == u'L';
    case TTipusVariant::Text:
    case TTipusVariant::WideText: return camp == u'C';
    default: return false;
    }
}

QString FormulaPercentatge(const QString& parCamp, const QString& parText)
{
    static const QRegularExpression forma(QStringLiteral("^([+-])(\\d+(?:[.,]\\d*)?|[.,]\\d+)%$"));
    QString text = parText;
    text.remove(u' ');
    const QRegularExpressionMatch coincidencia = forma.match(text);
    if (!coincidencia.hasMatch())
        return {};
    QString numero = coincidencia.captured(2).replace(u',', u'.');
    if (numero.endsWith(u'.'))
        numero.chop(1);
    if (numero.startsWith(u'.'))
        numero.prepend(u'0');
    // The sign goes on last because the test for a leading point looks at the first character:
    // "-,5%" passes through ".5" and "0.5" to "-0.5".
    if (coincidencia.captured(1) == QLatin1String("-"))
        numero.prepend(u'-');
    return QStringLiteral("(") + parCamp + QStringLiteral("* (1+(") + numero + QStringLiteral(")/100))");
}

QString LiteralSubstitucio(const QString& parText)
{
    QString literal = parText;
    if (!literal.startsWith(u'\''))
        literal.prepend(u'\'');
    // A lone quote is both first and last character; the size test turns it into two quotes.
    if (literal.size() < 2 || !literal.endsWith(u'\''))
        literal.append(u'\'');
    return literal;
}

