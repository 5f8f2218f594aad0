// The rewriting of report SQL for the print options and the database engine.

#include "Llistats.Motor.Informe.SQL.h"

#include "DbConnection.h"
#include "Llistats.Motor.Definicions.h"
#include "M72.BD.Driver.MySQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"

#include <QDate>
#include <QRegularExpression>

namespace {

constexpr int kMaxNivellFragments = 8;

bool esFragmentPrograma(const QString& parNom)
{
    const QString lower = parNom.toLower();
    return lower == QLatin1String("sql") || lower.startsWith(QLatin1String("expresion_"));
}

QString valorSQL(const QString& parNom, const QVariant& parValor, const QString& parAbans, bool parMySql)
{
    if (!parValor.isValid() || parValor.isNull())
        return QStringLiteral("NULL");
    switch (parValor.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate date = parValor.toDate();
        return u'\'' + OmpleEsquerra(QString::number(date.year()), 4, QStringLiteral("0")) + u'-'
               + OmpleEsquerra(QString::number(date.month()), 2, QStringLiteral("0")) + u'-'
               + OmpleEsquerra(QString::number(date.day()), 2, QStringLiteral("0")) + u'\'';
    }
    case QMetaType::QString: {
        const QString text = parValor.toString();
        if (text.isEmpty())
            return QStringLiteral("NULL");
        QString quoted = text;
        // MariaDB reads "\'" inside a literal as a quote: a user's answer ending in a
        // backslash would otherwise close nothing and run on into the statement.
        if (parMySql)
            quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'\'', QStringLiteral("''"));
        if (parAbans.endsWith(QLatin1String("LIKE ")))
            return u'\'' + quoted + QStringLiteral("%'");
        return u'\'' + quoted + u'\'';
    }
    case QMetaType::Bool:
        return parValor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString();
    if (parValor.typeId() == QMetaType::Double || parValor.typeId() == QMetaType::Float)
        return QString::number(parValor.toDouble(), 'g', 15).replace(u',', u'.');
    return parValor.toString().replace(u',', u'.');
}

QString expandeixMacros(const QString& parSQL, const tM72Opcions& parOpcions, QStringList& parCami, bool parMySql)
{
    QString result;
    qsizetype pos = 0;
    while (pos < parSQL.size()) {
        const qsizetype open = parSQL.indexOf(u'[', pos);
        if (open < 0) {
            result += QStringView(parSQL).mid(pos);
            break;
        }
        result += QStringView(parSQL).mid(pos, open - pos);
        const qsizetype close = parSQL.indexOf(u']', open + 1);
        if (close < 0) {
            pos = open + 1;
            continue;
        }
        const QString name = parSQL.mid(open + 1, close - open - 1);
        pos = close + 1;
        if (!parOpcions.ExisteixOpcio(name))
            continue;
        const QVariant value = parOpcions.fBuscaValorOpcio(name);
        if (!esFragmentPrograma(name) || value.typeId() != QMetaType::QString) {
            // A value is written once and never scanned again.
            result += valorSQL(name, value, result, parMySql);
            continue;
        }
        QString fragment = value.toString();
        if (name.toLower() == QLatin1String("expresion_condiciones")) {
            fragment = fragment.trimmed().isEmpty() ? QStringLiteral("1=1") : fragment.replace(u'"', u'\'');
            fragment = u'(' + fragment + u')';
        } else if (fragment.isEmpty()) {
            result += QStringLiteral("NULL");
            continue;
        }
        if (parCami.contains(name, Qt::CaseInsensitive))
            throw ELLError(QStringLiteral("La opción [%1] del informe se contiene a sí misma").arg(name));
        if (parCami.size() >= kMaxNivellFragments)
            throw ELLError(QStringLiteral("La opción [%1] del informe anida demasiadas opciones").arg(name));
        parCami << name;
        result += expandeixMacros(fragment, parOpcions, parCami, parMySql);
        parCami.removeLast();
    }
    return result;
}

// The index of the ")" that closes the "(" before parFrom, -1 when none.
qsizetype parentesiQueTanca(const QString& parText, qsizetype parFrom)
{
    int depth = 1;
    for (qsizetype i = parFrom; i < parText.size(); ++i) {
        if (parText.at(i) == u'(')
            ++depth;
        else if (parText.at(i) == u')' && --depth == 0)
            return i;
    }
    return -1;
}

// Where each literal of the statement ('...' or "...", doubled quotes inside) begins and ends.
QList<std::pair<qsizetype, qsizetype>> literals(const QString& parSQL)
{
    QList<std::pair<qsizetype, qsizetype>> trams;
    for (qsizetype i = 0; i < parSQL.size(); ++i) {
        const QChar cometa = parSQL.at(i);
        if (cometa != u'\'' && cometa != u'"')
            continue;
        qsizetype fi = i + 1;
        while (fi < parSQL.size() && !(parSQL.at(fi) == cometa && (fi + 1 >= parSQL.size() || parSQL.at(fi + 1) != cometa)))
            fi += parSQL.at(fi) == cometa ? 2 : 1;
        trams.append({i, fi});
        i = fi;
    }
    return trams;
}

// A WHERE whose condition came out empty (its macro named no option) is dropped: the statement
// then reads every row instead of failing on "WHERE ORDER BY".
QString treuWhereSenseCondicio(const QString& parSQL)
{
    static const QRegularExpression whereBuit(
        QStringLiteral("\\bWHERE\\b\\s*(?=(?:ORDER|GROUP|UNION|HAVING|LIMIT|PLAN|ROWS)\\b|\\)|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto trams = literals(parSQL);
    const auto dinsLiteral = [&trams](qsizetype parPos) {
        return std::any_of(trams.begin(), trams.end(),
                           [parPos](const auto& parTram) { return parPos > parTram.first && parPos <= parTram.second; });
    };
    QString result;
    qsizetype des = 0;
    for (auto it = whereBuit.globalMatch(parSQL); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (dinsLiteral(m.capturedStart()))
            continue;
        result += QStringView(parSQL).mid(des, m.capturedStart() - des);
        des = m.capturedEnd();
    }
    if (des == 0)
        return parSQL;
    result += QStringView(parSQL).mid(des);
    return result;
}

QString taulaAnyAnterior(const QString& parSQL, const QString& parTaula, const QString& parSubstitut)
{
    const QString marker = QStringLiteral("\x01QUALIF\x01");
    QString text = parSQL;
    text.replace(parTaula + u'.', marker);
    text.replace(parTaula, parSubstitut);
    text.replace(marker, parTaula + u'.');
    return text;
}

}  // namespace

QString tLLInformeSQL::AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions, bool parMySql)
{
    QStringList path;
    return treuWhereSenseCondicio(expandeixMacros(parSQL, parOpcions, path, parMySql));
}

QString tLLInformeSQL::AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions,
                                           tM72DadesDeThread* parContext)
{
    return AdaptaSQLSegonsOpcions(parSQL, parOpcions, parContext && parContext->Engine == te_MySql);
}

QString tLLInformeSQL::AdaptaSQLaFnQ9(const QString& parSQL, tM72DadesDeThread* parContext)
{
    if (!parContext)
        return parSQL;
    const QString opening = QStringLiteral("{STRING_TO_REAL(");
    QString text = parSQL;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(opening, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1String(")}"), start + opening.size());
        if (end < 0)
            break;  // no closing: the rest stays as it is
        const QString x = text.mid(start + opening.size(), end - start - opening.size());
        QString converted;
        if (parContext->Engine == te_MySql)
            converted = QStringLiteral("CAST(") + x + QStringLiteral(" AS DECIMAL)");
        else
            converted = QStringLiteral("IIF((NOT ") + x + QStringLiteral(" IS NULL) AND TRIM(") + x
                        + QStringLiteral(")<>'' AND TRIM(") + x + QStringLiteral(") SIMILAR TO '[0-9.--]*',CAST(") + x
                        + QStringLiteral(" AS REAL),0)");
        text.replace(start, end + 2 - start, converted);
        from = start + converted.size();
    }
    return text;
}

QString tLLInformeSQL::AdaptaSQLaMySQL(const QString& parSQL, tM72DadesDeThread* parContext)
{
    if (!parContext || parContext->Engine != te_MySql)
        return parSQL;
    QString text = parSQL;
    if (text.contains(QLatin1String("KVFACANT")) || text.contains(QLatin1String("KVLINANT"))) {
        try {
            const QString previous = EnterAExercici(TexteAEnter(parContext->Exercici()) - 1);
            const QString database = DonaNomBDEmpresaMySQL(parContext->IPServidor, QStringLiteral("KV"), previous,
                                                           parContext->NumEmpresa());
            text = taulaAnyAnterior(text, QStringLiteral("KVFACANT"), database + QStringLiteral(".KVFAC AS KVFACANT"));
            text = taulaAnyAnterior(text, QStringLiteral("KVLINANT"), database + QStringLiteral(".KVLIN AS KVLINANT"));
        } catch (const EM72Error&) {
            // Without a valid previous-year name the tables stay as written (the query fails).
        }
    }
    text.replace(QLatin1String("IIF("), QLatin1String("IF("));
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(QLatin1String("TRUNC("), from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype close = parentesiQueTanca(text, start + 6);
        if (close < 0)
            break;
        text.insert(close, QLatin1String(",0"));
        text.replace(start, 6, QLatin1String("TRUNCATE("));
        from = start + 9;
    }
    return text;
}

QString tLLInformeSQL::AdataSQLaNomesLectura(const QString& parSQL, tM72DadesDeThread* parContext)
{
    if (!parSQL.trimmed().toLower().startsWith(QLatin1String("select")))
        return {};
    // One statement only: a second one after ";" would run with the report's rights.
    const bool mySql = parContext && parContext->Engine == te_MySql;
    if (SplitSqlScript(parSQL, mySql).size() != 1)
        return {};
    return parSQL;
}

QString tLLInformeSQL::AdaptaSQL(const QString& parSQL, const tM72Opcions& parOpcions, tM72DadesDeThread* parContext)
{
    QString text = AdaptaSQLSegonsOpcions(parSQL, parOpcions, parContext);
    text = AdaptaSQLaFnQ9(text, parContext);
    text = AdaptaSQLaMySQL(text, parContext);
    return AdataSQLaNomesLectura(text, parContext);
}
