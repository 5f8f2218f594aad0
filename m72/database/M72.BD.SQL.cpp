#include "M72.BD.SQL.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FirebirdSession.h"
#include "MariaDbSession.h"
#include "SqliteSession.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of a quoted literal or identifier starting at parInici (a doubled quote stays
// inside); the position itself when it is no quote.
int skipQuoted(const QString& parSQL, int parInici)
{
    const QChar quote = parSQL.at(parInici);
    if (quote != u'\'' && quote != u'"' && quote != u'`')
        return parInici;
    int i = parInici + 1;
    while (i < parSQL.size()) {
        if (parSQL.at(i) == quote) {
            if (i + 1 < parSQL.size() && parSQL.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// Copies the quoted literal or identifier at parPos, when there is one, and moves past it.
bool copyQuoted(const QString& parSQL, int& parPos, QString& parResult)
{
    const int after = skipQuoted(parSQL, parPos);
    if (after == parPos)
        return false;
    parResult += parSQL.mid(parPos, after - parPos);
    parPos = after;
    return true;
}

// Walks parText from parInici outside quoted items, keeping the nesting of parentheses and
// braces; parVisit(position, character, depth after it) returns true to stop there. Gives
// the position where it stopped, or the text's size.
template <typename Visit>
int scanNested(const QString& parText, int parInici, Visit parVisit)
{
    int depth = 0;
    int i = parInici;
    while (i < parText.size()) {
        const int after = skipQuoted(parText, i);
        if (after != i) {
            i = after;
            continue;
        }
        const QChar c = parText.at(i);
        if (c == u'(' || c == u'{')
            ++depth;
        else if (c == u')' || c == u'}')
            --depth;
        if (parVisit(i, c, depth))
            return i;
        ++i;
    }
    return i;
}

DbConnection* connexioOPrincipal(DbConnection* parConnexio)
{
    if (parConnexio)
        return parConnexio;
    tM72DadesDeThread* principal = ThreadPrincipal();
    return principal ? &principal->GetConnexioEmpresa() : nullptr;
}

// ---- Brace escapes

// One escape "{NAME(args)}" found at a "{".
struct Escape {
    QString nom;
    QStringList arguments;
    int fi = 0;  // position after the closing brace
};

// Splits the text between the parentheses at top-level commas.
QStringList splitArguments(const QString& parText)
{
    QStringList arguments;
    int start = 0;
    scanNested(parText, 0, [&](int i, QChar c, int depth) {
        if (c == u',' && depth == 0) {
            arguments.append(parText.mid(start, i - start).trimmed());
            start = i + 1;
        }
        return false;
    });
    arguments.append(parText.mid(start).trimmed());
    return arguments;
}

bool readEscape(const QString& parSQL, int parInici, Escape& parEscape)
{
    int i = parInici + 1;
    while (i < parSQL.size() && parSQL.at(i).isSpace())
        ++i;
    // The ODBC form "{fn NAME(...)}" names the same escapes.
    if (i + 2 < parSQL.size() && parSQL.mid(i, 2).compare(QLatin1String("fn"), Qt::CaseInsensitive) == 0
        && parSQL.at(i + 2).isSpace()) {
        i += 2;
        while (i < parSQL.size() && parSQL.at(i).isSpace())
            ++i;
    }
    const int nameStart = i;
    while (i < parSQL.size() && (parSQL.at(i).isLetterOrNumber() || parSQL.at(i) == u'_'))
        ++i;
    if (i == nameStart || i >= parSQL.size() || parSQL.at(i) != u'(')
        return false;
    parEscape.nom = parSQL.mid(nameStart, i - nameStart).toUpper();
    const int argsStart = i + 1;
    i = scanNested(parSQL, i, [](int, QChar c, int depth) { return (c == u')' || c == u'}') && depth == 0; });
    if (i >= parSQL.size())
        return false;
    const int argsEnd = i;
    ++i;
    while (i < parSQL.size() && parSQL.at(i).isSpace())
        ++i;
    if (i >= parSQL.size() || parSQL.at(i) != u'}')
        return false;
    parEscape.arguments = splitArguments(parSQL.mid(argsStart, argsEnd - argsStart));
    parEscape.fi = i + 1;
    return true;
}

// The target of a CONVERT escape in the dialect's CAST syntax; unknown types pass as written.
QString castType(const QString& parTipus, SqlDialect parDialecte)
{
    const QString tipus = parTipus.simplified().toUpper();
    const bool mysql = parDialecte == SqlDialect::MySql;
    const bool sqlite = parDialecte == SqlDialect::Sqlite;
    static const QRegularExpression characters(QStringLiteral("^(SQL_)?(W?CHAR|W?VARCHAR)\\s*(\\(\\s*(\\d+)\\s*\\))?$"));
    const QRegularExpressionMatch match = characters.match(tipus);
    if (match.hasMatch()) {
        if (sqlite)
            return QStringLiteral("TEXT");
        const QString longitud = match.captured(4).isEmpty() ? QStringLiteral("255") : match.captured(4);
        return mysql ? QStringLiteral("CHAR(%1)").arg(longitud) : QStringLiteral("VARCHAR(%1)").arg(longitud);
    }
    static const QStringList reals{"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "SQL_REAL", "SQL_FLOAT",
                                   "SQL_DOUBLE"};
    if (reals.contains(tipus))
        return mysql ? QStringLiteral("DOUBLE") : sqlite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    if (tipus.startsWith(QLatin1String("UNSIGNED")))
        return mysql ? QStringLiteral("UNSIGNED") : sqlite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    static const QStringList enters{"INTEGER", "INT", "SMALLINT", "BIGINT", "SIGNED", "SIGNED INTEGER",
                                    "SQL_INTEGER", "SQL_SMALLINT", "SQL_BIGINT"};
    if (enters.contains(tipus))
        return mysql ? QStringLiteral("SIGNED") : sqlite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    if (tipus == QLatin1String("DATE") || tipus == QLatin1String("SQL_DATE"))
        return QStringLiteral("DATE");
    if (tipus == QLatin1String("TIME") || tipus == QLatin1String("SQL_TIME"))
        return QStringLiteral("TIME");
    if (tipus == QLatin1String("TIMESTAMP") || tipus == QLatin1String("DATETIME")
        || tipus == QLatin1String("SQL_TIMESTAMP"))
        return mysql ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP");
    return parTipus.simplified();
}

// SQLite has no date types to cast to: its date functions give the ISO texts that the
// scratch tables hold.
QString sqliteConvert(const QString& parValor, const QString& parTipus)
{
    if (parTipus == QLatin1String("DATE"))
        return QStringLiteral("DATE(%1)").arg(parValor);
    if (parTipus == QLatin1String("TIME"))
        return QStringLiteral("TIME(%1)").arg(parValor);
    if (parTipus == QLatin1String("TIMESTAMP"))
        return QStringLiteral("DATETIME(%1)").arg(parValor);
    return QStringLiteral("CAST(%1 AS %2)").arg(parValor, parTipus);
}

// TRUNCATE(x,n) by an integer cast of x shifted n places.
QString sqliteTruncate(const QString& parValor, const QString& parDecimals)
{
    bool literal = false;
    const int decimals = parDecimals.toInt(&literal);
    if (literal && decimals == 0)
        return QStringLiteral("CAST((%1) AS INTEGER)").arg(parValor);
    const QString factor = literal && decimals > 0 ? QStringLiteral("1e%1").arg(decimals)
                                                   : QStringLiteral("POWER(10,%1)").arg(parDecimals);
    return QStringLiteral("(CAST((%1) * %2 AS INTEGER) / %2)").arg(parValor, factor);
}

// IIF(condition,then,else) as a CASE, on SQLite builds older than its own IIF too.
QString caseWhen(const QStringList& parArguments)
{
    return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(parArguments.at(0), parArguments.at(1),
                                                                    parArguments.at(2));
}

// The strftime format of a date part that EXTRACT takes (YEAR, MONTH, DAY); empty for any
// other, which is then left as written.
QString strftimePart(const QString& parPart)
{
    const QString part = parPart.trimmed().toUpper();
    if (part == QLatin1String("YEAR"))
        return QStringLiteral("%Y");
    if (part == QLatin1String("MONTH"))
        return QStringLiteral("%m");
    if (part == QLatin1String("DAY"))
        return QStringLiteral("%d");
    return QString();
}

// The text of one escape on the in-memory SQLite of the scratch tables.
QString expandSqliteEscape(const Escape& parEscape)
{
    const QStringList& a = parEscape.arguments;
    const QString& nom = parEscape.nom;
    auto arg = [&](int i) { return i < a.size() ? a.at(i) : QString(); };
    if (nom == QLatin1String("LIMIT")) {
        if (a.size() >= 2)
            return QStringLiteral("LIMIT %2 OFFSET %1").arg(arg(0), arg(1));
        return QStringLiteral("LIMIT ") + arg(0);
    }
    if (nom == QLatin1String("ROUND"))
        return QStringLiteral("ROUND(%1,%2)").arg(arg(0), a.size() > 1 ? arg(1) : QStringLiteral("0"));
    if (nom == QLatin1String("CONVERT"))
        return sqliteConvert(arg(0), castType(arg(1), SqlDialect::Sqlite));
    if (nom == QLatin1String("TRUNCATE"))
        return sqliteTruncate(arg(0), a.size() > 1 ? arg(1) : QStringLiteral("0"));
    if (nom == QLatin1String("SUBSTRING"))
        return QStringLiteral("SUBSTR(%1)").arg(a.join(QLatin1Char(',')));
    if (nom == QLatin1String("LEFT"))
        return QStringLiteral("SUBSTR(%1,1,%2)").arg(arg(0), arg(1));
    if (nom == QLatin1String("LENGTH"))
        return QStringLiteral("LENGTH(RTRIM(%1))").arg(arg(0));
    if (nom == QLatin1String("LTRIM"))
        return QStringLiteral("LTRIM(%1)").arg(arg(0));
    if (nom == QLatin1String("RTRIM"))
        return QStringLiteral("RTRIM(%1)").arg(arg(0));
    if (nom == QLatin1String("CONCAT"))
        return QStringLiteral("(") + a.join(QStringLiteral(" || ")) + QStringLiteral(")");
    if (nom == QLatin1String("MOD"))
        return QStringLiteral("((%1) % (%2))").arg(arg(0), arg(1));
    if (nom == QLatin1String("MONTH"))
        return QStringLiteral("CAST(STRFTIME('%m',%1) AS INTEGER)").arg(arg(0));
    if (nom == QLatin1String("POSITION"))
        return QStringLiteral("INSTR(%2,%1)").arg(arg(0), arg(1));
    if (nom == QLatin1String("IIF") && a.size() == 3)
        return caseWhen(a);
    if (nom == QLatin1String("EXTRACT") && a.size() == 2) {
        const QString format = strftimePart(arg(0));
        if (!format.isEmpty())
            return QStringLiteral("CAST(STRFTIME('%1',%2) AS INTEGER)").arg(format, arg(1));
    }
    return QString();
}

// The engine's text of one escape whose arguments are already expanded; empty when the
// escape is not this layer's (it is then left as written).
QString expandEscape(const Escape& parEscape, SqlDialect parDialecte)
{
    if (parDialecte == SqlDialect::Sqlite)
        return expandSqliteEscape(parEscape);
    const QStringList& a = parEscape.arguments;
    const bool mysql = parDialecte == SqlDialect::MySql;
    const QString& nom = parEscape.nom;
    auto arg = [&](int i) { return i < a.size() ? a.at(i) : QString(); };
    if (nom == QLatin1String("LIMIT")) {
        if (a.size() >= 2) {
            if (mysql)
                return QStringLiteral("LIMIT %1, %2").arg(arg(0), arg(1));
            return QStringLiteral("ROWS (%1)+1 TO (%1)+(%2)").arg(arg(0), arg(1));
        }
        return (mysql ? QStringLiteral("LIMIT ") : QStringLiteral("ROWS ")) + arg(0);
    }
    if (nom == QLatin1String("ROUND"))
        return QStringLiteral("ROUND(%1,%2)").arg(arg(0), a.size() > 1 ? arg(1) : QStringLiteral("0"));
    if (nom == QLatin1String("CONVERT"))
        return QStringLiteral("CAST(%1 AS %2)").arg(arg(0), castType(arg(1), parDialecte));
    if (nom == QLatin1String("TRUNCATE")) {
        const QString decimals = a.size() > 1 ? arg(1) : QStringLiteral("0");
        return mysql ? QStringLiteral("TRUNCATE(%1,%2)").arg(arg(0), decimals)
                     : QStringLiteral("TRUNC(%1,%2)").arg(arg(0), decimals);
    }
    if (nom == QLatin1String("SUBSTRING")) {
        if (mysql)
            return QStringLiteral("SUBSTRING(%1)").arg(a.join(QLatin1Char(',')));
        if (a.size() > 2)
            return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(arg(0), arg(1), arg(2));
        return QStringLiteral("SUBSTRING(%1 FROM %2)").arg(arg(0), arg(1));
    }
    if (nom == QLatin1String("LEFT"))
        return QStringLiteral("LEFT(%1,%2)").arg(arg(0), arg(1));
    // Trailing blanks do not count, as in the escape's definition.
    if (nom == QLatin1String("LENGTH"))
        return mysql ? QStringLiteral("CHAR_LENGTH(RTRIM(%1))").arg(arg(0))
                     : QStringLiteral("CHAR_LENGTH(TRIM(TRAILING FROM %1))").arg(arg(0));
    if (nom == QLatin1String("LTRIM"))
        return mysql ? QStringLiteral("LTRIM(%1)").arg(arg(0)) : QStringLiteral("TRIM(LEADING FROM %1)").arg(arg(0));
    if (nom == QLatin1String("RTRIM"))
        return mysql ? QStringLiteral("RTRIM(%1)").arg(arg(0)) : QStringLiteral("TRIM(TRAILING FROM %1)").arg(arg(0));
    if (nom == QLatin1String("CONCAT"))
        return mysql ? QStringLiteral("CONCAT(%1)").arg(a.join(QLatin1Char(',')))
                     : QStringLiteral("(") + a.join(QStringLiteral(" || ")) + QStringLiteral(")");
    if (nom == QLatin1String("MOD"))
        return QStringLiteral("MOD(%1,%2)").arg(arg(0), arg(1));
    if (nom == QLatin1String("MONTH"))
        return mysql ? QStringLiteral("MONTH(%1)").arg(arg(0)) : QStringLiteral("EXTRACT(MONTH FROM %1)").arg(arg(0));
    if (nom == QLatin1String("POSITION"))
        return mysql ? QStringLiteral("LOCATE(%1,%2)").arg(arg(0), arg(1))
                     : QStringLiteral("POSITION(%1 IN %2)").arg(arg(0), arg(1));
    if (nom == QLatin1String("IIF") && a.size() == 3)
        return (mysql ? QStringLiteral("IF(%1,%2,%3)") : QStringLiteral("IIF(%1,%2,%3)")).arg(arg(0), arg(1), arg(2));
    if (nom == QLatin1String("EXTRACT") && a.size() == 2 && !strftimePart(arg(0)).isEmpty())
        return QStringLiteral("EXTRACT(%1 FROM %2)").arg(arg(0).trimmed().toUpper(), arg(1));
    return QString();
}

// ---- Scripts

QString firstWord(const QString& parStatement)
{
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)"));
    return word.match(parStatement).captured(1).toUpper();
}

bool isDrop(const QString& parStatement)
{
    static const QRegularExpression alterDrop(QStringLiteral("^\\s*ALTER\\s+TABLE\\s+\\S+\\s+DROP\\s"),
                                              QRegularExpression::CaseInsensitiveOption);
    return firstWord(parStatement) == QLatin1String("DROP") || alterDrop.match(parStatement).hasMatch();
}

// The engine said the object to drop is not there.
bool isMissingObject(const DbEngineError& parError)
{
    if (parError.Kind() == ekObjNotExists)
        return true;
    const QString text = parError.Missatge().toLower();
    return text.contains(QLatin1String("does not exist")) || text.contains(QLatin1String("not found"))
           || text.contains(QLatin1String("unknown table")) || text.contains(QLatin1String("check that"));
}

void runStatement(DbConnection& parConnexio, const QString& parStatement, const tM72Opcions& parOpcions)
{
    const QString word = firstWord(parStatement);
    if (word == QLatin1String("SELECT") || word == QLatin1String("WITH")) {
        auto query = parConnexio.Open(parStatement, parOpcions);
        while (query->Next()) {
        }
        return;
    }
    parConnexio.ExecSQL(parStatement, parOpcions);
}

// The statements as the script "root": the first as written, every further one on a line
// of its own preceded by the separator.
QStringList scriptStatements(const QStringList& parSQL, bool parMySqlSyntax)
{
    QString script;
    for (int i = 0; i < parSQL.size(); ++i) {
        if (i > 0)
            script += QStringLiteral("\n;");
        script += parSQL.at(i);
    }
    return SplitSqlScript(script, parMySqlSyntax);
}

// The worker of runScript: raises the first refused statement's error (its own transaction
// rolled back); false only without a connection.
bool runScriptOrRaise(DbConnection* parConnexio, const QStringList& parSQL, const tM72Opcions& parOpcions,
                      bool parDropsEstrictes)
{
    DbConnection* connexio = connexioOPrincipal(parConnexio);
    if (!connexio)
        return false;
    const SqlDialect dialecte = SqlDialectOf(*connexio);
    const QStringList statements = scriptStatements(parSQL, dialecte == SqlDialect::MySql);
    if (statements.isEmpty())
        return true;
    // A transaction already open on the connection (the caller's) is joined and left to
    // its owner; otherwise the script runs in one of its own.
    DbTransactionScope transaccio(*connexio);
    for (const QString& statement : statements) {
        const QString sql = ExpandeixEscapesSQL(statement, dialecte);
        try {
            runStatement(*connexio, sql, parOpcions);
        } catch (const DbEngineError& error) {
            if (parDropsEstrictes || !isDrop(sql) || !isMissingObject(error))
                throw;
        }
    }
    transaccio.Commit();
    return true;
}

bool runScript(DbConnection* parConnexio, const QStringList& parSQL, const tM72Opcions& parOpcions,
               bool parDropsEstrictes)
{
    try {
        return runScriptOrRaise(parConnexio, parSQL, parOpcions, parDropsEstrictes);
    } catch (const DbEngineError&) {
        return false;
    }
}

QVariant rawBlobAsText(const QVariant& parValor)
{
    if (parValor.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(parValor.toByteArray());
    return parValor;
}

std::unique_ptr<DbQuery> openFirstRow(const QString& parSQL, const tM72Opcions& parOpcions,
                                      DbConnection& parConnexio)
{
    // A statement that limits its rows itself keeps its own limit: a second one is not SQL.
    static const QRegularExpression limitPropi(QStringLiteral("\\{\\s*LIMIT\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString limitat = parSQL.contains(limitPropi) ? parSQL : parSQL + QStringLiteral(" {LIMIT(1)}");
    const QString sql = ExpandeixEscapesSQL(limitat, SqlDialectOf(parConnexio));
    if (parOpcions.Count() > 0) {
        QStringList names;
        ToPositionalParameters(sql, names);
        for (const tM72Opcio& opcio : parOpcions.fOpcions) {
            if (!names.contains(opcio.Clau, Qt::CaseInsensitive))
                throw DbEngineError(ekOther, 0,
                                    QStringLiteral("No existe el parámetro %1 en la sentencia").arg(opcio.Clau));
        }
    }
    return parConnexio.Open(sql, parOpcions);
}

// The statement's query standing on its first row; nothing without a connection or a row.
std::unique_ptr<DbQuery> firstRow(const QString& parSQL, const tM72Opcions& parOpcions, DbConnection* parConnexio)
{
    DbConnection* connexio = connexioOPrincipal(parConnexio);
    if (!connexio || !connexio->Connected())
        return nullptr;
    auto query = openFirstRow(parSQL, parOpcions, *connexio);
    if (!query->Next())
        return nullptr;
    return query;
}

QString coalesceNeutral(const tM72DefinicioCamp& parCamp)
{
    if (!EsTipusDadaNumeric(parCamp.Tipus))
        return QStringLiteral("''");
    if (parCamp.Decimals == 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(parCamp.Decimals, u'0');
}

}  // namespace

tM72Engine EngineDeConnexio(const DbConnection& parConnexio)
{
    switch (SqlDialectOf(parConnexio)) {
    case SqlDialect::Firebird:
        return te_FireBird;
    case SqlDialect::MySql:
        return te_MySql;
    case SqlDialect::Sqlite:
        break;
    }
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}

SqlDialect SqlDialectOf(const DbConnection& parConnexio)
{
    const QString driverId = parConnexio.Param(QStringLiteral("DriverID")).trimmed();
    if (driverId.compare(QLatin1String(cFirebirdDriverId), Qt::CaseInsensitive) == 0)
        return SqlDialect::Firebird;
    if (driverId.compare(QLatin1String(cMySqlDriverId), Qt::CaseInsensitive) == 0)
        return SqlDialect::MySql;
    if (driverId.compare(QLatin1String(cSqliteDriverId), Qt::CaseInsensitive) == 0)
        return SqlDialect::Sqlite;
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}

SqlDialect SqlDialectOf(tM72Engine parEngine)
{
    return parEngine == te_MySql ? SqlDialect::MySql : SqlDialect::Firebird;
}

QString ExpandeixEscapesSQL(const QString& parSQL, tM72Engine parEngine)
{
    return ExpandeixEscapesSQL(parSQL, SqlDialectOf(parEngine));
}

QString ExpandeixEscapesSQL(const QString& parSQL, SqlDialect parDialecte)
{
    if (!parSQL.contains(u'{'))
        return parSQL;
    QString result;
    result.reserve(parSQL.size());
    int i = 0;
    while (i < parSQL.size()) {
        if (copyQuoted(parSQL, i, result))
            continue;
        Escape escape;
        if (parSQL.at(i) == u'{' && readEscape(parSQL, i, escape)) {
            for (QString& argument : escape.arguments)
                argument = ExpandeixEscapesSQL(argument, parDialecte);
            const QString expanded = expandEscape(escape, parDialecte);
            if (!expanded.isEmpty()) {
                result += expanded;
                i = escape.fi;
                continue;
            }
        }
        result += parSQL.at(i);
        ++i;
    }
    return result;
}

bool ExecutaScriptSQL(const QStringList& parSQL, DbConnection* parConnexio, bool parDropsEstrictes)
{
    QStringList statements;
    for (const QString& statement : parSQL)
        if (!statement.trimmed().isEmpty())
            statements.append(statement);
    return runScript(parConnexio, statements, tM72Opcions(), parDropsEstrictes);
}

bool ExecutaSQLAmbOpcions(const QStringList& parSQL, const tM72Opcions& parOpcions, DbConnection* parConnexio)
{
    return ExecutaSQLAmbOpcionsTransaccio(false, parSQL, parConnexio, parOpcions);
}

bool ExecutaSQLAmbOpcionsTransaccio(bool parTransaccioOberta, const QStringList& parSQL,
                                    DbConnection* parConnexio, const tM72Opcions& parOpcions)
{
    // A connection holds one transaction at a time: an open one is the caller's either way.
    Q_UNUSED(parTransaccioOberta);
    return runScript(parConnexio, parSQL, parOpcions, false);
}

QString CometesSQL(const QString& parText)
{
    QString text = parText;
    text.replace(QStringLiteral("'"), QStringLiteral("''"));
    return QStringLiteral("'") + text + QStringLiteral("'");
}

QString CometesSQL(const QString& parText, tM72Engine parEngine)
{
    if (parEngine != te_MySql)
        return CometesSQL(parText);
    QString text = parText;
    text.replace(u'\\', QStringLiteral("\\\\"));
    return CometesSQL(text);
}

void DonaValorsSQL(const QString& parSQL, const tM72Opcions& parOpcions, DbConnection* parConnexio,
                   tM72ArrayOfVariant& parValors)
{
    parValors.clear();
    const auto query = firstRow(parSQL, parOpcions, parConnexio);
    if (!query)
        return;
    for (int i = 0; i < query->FieldCount(); ++i)
        parValors.append(rawBlobAsText(query->Value(i)));
}

void DonaValorsSQLSimple(const QString& parSQL, DbConnection* parConnexio, tM72ArrayOfVariant& parValors)
{
    DonaValorsSQL(parSQL, tM72Opcions(), parConnexio, parValors);
}

void DonaValorsSQLAOpcions(const QString& parSQL, const tM72Opcions& parOpcions, DbConnection* parConnexio,
                           tM72Opcions& parValors, bool parAmbBlobs)
{
    parValors.Clear();
    const auto query = firstRow(parSQL, parOpcions, parConnexio);
    if (!query)
        return;
    for (int i = 0; i < query->FieldCount(); ++i) {
        const QString nom = query->FieldName(i);
        const QVariant valor = query->Value(i);
        if (valor.typeId() == QMetaType::QByteArray) {
            if (parAmbBlobs)
                parValors.fPosaValorOpcio(nom, rawBlobAsText(valor));
        } else if (nom.compare(QLatin1String("OBSERVACIO"), Qt::CaseInsensitive) == 0) {
            parValors.fPosaValorOpcio(nom, valor.toString());
        } else {
            parValors.fPosaValorOpcio(nom, valor);
        }
    }
}

QStringList ColumnesTaula(DbConnection& parConnexio, const QString& parTaula)
{
    QStringList columnes;
    try {
        auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + parTaula + QStringLiteral(" WHERE 1=0"));
        for (int i = 0; i < query->FieldCount(); ++i)
            columnes << query->FieldName(i).toUpper();
    } catch (const DbEngineError&) {
        columnes.clear();
    }
    return columnes;
}

bool TeColumna(DbConnection& parConnexio, const QString& parTaula, const QString& parColumna)
{
    return ColumnesTaula(parConnexio, parTaula).contains(parColumna.toUpper());
}

void DataATexteSQL(bool parAmbCometes, QString& parText, const QDate& parData)
{
    parText = QStringLiteral("%1-%2-%3")
                  .arg(parData.year(), 4, 10, QChar(u'0'))
                  .arg(parData.month(), 2, 10, QChar(u'0'))
                  .arg(parData.day(), 2, 10, QChar(u'0'));
    if (parAmbCometes)
        parText = QStringLiteral("'") + parText + QStringLiteral("'");
}

QString ConverteixDatesSQL(const QString& parSQL)
{
    auto digits = [&](int i) {
        return parSQL.at(i) >= u'0' && parSQL.at(i) <= u'9' && parSQL.at(i + 1) >= u'0' && parSQL.at(i + 1) <= u'9';
    };
    QString result;
    result.reserve(parSQL.size() + 8);
    int i = 0;
    while (i < parSQL.size()) {
        const QChar c = parSQL.at(i);
        if (c != u'\'') {
            result += c;
            ++i;
            continue;
        }
        if (i + 9 < parSQL.size() && digits(i + 1) && parSQL.at(i + 3) == u'/' && digits(i + 4)
            && parSQL.at(i + 6) == u'/' && digits(i + 7) && parSQL.at(i + 9) == u'\'') {
            const int yy = parSQL.mid(i + 7, 2).toInt();
            const QString century = yy > ConfiguracioPivotSegle() ? QStringLiteral("19") : QStringLiteral("20");
            result += QStringLiteral("'") + century + parSQL.mid(i + 7, 2) + u'-' + parSQL.mid(i + 4, 2) + u'-'
                      + parSQL.mid(i + 1, 2) + QStringLiteral("'");
            i += 10;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

QString AfegeixCoalesceSQL(const QString& parSQL, int parNumTaula)
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal || parNumTaula < 0 || parNumTaula >= principal->Taules.size())
        return parSQL;
    // The neutral value of every nullable field, by its name in capitals.
    const tM72DefinicioCamps& camps = *principal->Taules.at(parNumTaula).DefCamps;
    QHash<QString, QString> neutres;
    for (int c = 0; c < camps.Count(); ++c) {
        const tM72DefinicioCamp& camp = *camps[c];
        if (camp.Constraints == tcAdmetNull && camp.Tipus != tData && camp.Tipus != tDataHora)
            neutres.insert(camp.NomCamp.toUpper(), coalesceNeutral(camp));
    }
    if (neutres.isEmpty())
        return parSQL;

    QString result;
    result.reserve(parSQL.size());
    int i = 0;
    while (i < parSQL.size()) {
        if (copyQuoted(parSQL, i, result))
            continue;
        if (!isIdentifierChar(parSQL.at(i))) {
            result += parSQL.at(i);
            ++i;
            continue;
        }
        // One whole identifier, with its qualifier when it has one ("T.FIELD").
        int end = i;
        while (end < parSQL.size() && (isIdentifierChar(parSQL.at(end)) || parSQL.at(end) == u'.'))
            ++end;
        const QString identifier = parSQL.mid(i, end - i);
        const auto neutre = neutres.constFind(identifier.section(u'.', -1).toUpper());
        if (neutre != neutres.cend())
            result += QStringLiteral("COALESCE(") + identifier + u',' + *neutre + u')';
        else
            result += identifier;
        i = end;
    }
    return result;
}

namespace {

// Extra columns are named by users in the designer and the names go into ALTER TABLE:
// only plain identifiers may pass.
void comprovaNomColumnaExtra(const QString& parNom)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}\\z"));
    if (!parNom.isEmpty() && !identificador.match(parNom).hasMatch())
        throw EM72DefinicioBD(QStringLiteral("Nombre de campo extra incorrecto: ") + parNom);
}

}  // namespace

void tM72CanviEstructuraCampsExtraTaula::AplicaCanvi() const
{
    for (const auto& camp : Camps) {
        comprovaNomColumnaExtra(camp.NomCamp);
        comprovaNomColumnaExtra(camp.Antic_NomCamp);
    }
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return;
    const int numTaula = principal->QuinaTaulaEs(NomTaula);
    DbConnection* connexio = principal->QuinaConnexioEs(numTaula);
    if (!connexio)
        return;
    tM72BD_Driver& driver = principal->DonaDriver();
    const bool mysql = principal->Engine == te_MySql;
    const QString alter = QStringLiteral("ALTER TABLE ") + NomTaula + u' ';
    // The first statement the engine refuses stops the change: the caller hears of it.
    auto run = [&](const QString& parSQL) {
        try {
            runScriptOrRaise(connexio, {parSQL}, tM72Opcions(), false);
        } catch (const DbEngineError& error) {
            throw DbEngineError(error.Kind(), error.EngineCode(),
                                QStringLiteral("No se ha podido modificar la tabla %1 (%2): %3")
                                    .arg(NomTaula, parSQL, error.Missatge()),
                                error.SqlCode());
        }
    };
    // A change of type the engine refuses is made another way.
    auto prova = [&](const QString& parSQL) { return ExecutaScriptSQL({parSQL}, connexio, true); };
    auto definicio = [&](const tM72BDEstructuraTaulaCampExtraCanvi& camp, tM72Constraints parConstraints,
                         tM72DriverTipusDefCamp parParts) {
        return driver.Driver_DonaCadenaDefincioCamp(camp.NomCamp, camp.Tipus, parConstraints, camp.Longitud,
                                                    camp.Decimals, camp.ValorPerDefecte, parParts);
    };
    const tM72DriverTipusDefCamp totes{te_tdc_TipusExcepteDefault, te_tdc_Default, te_tdc_Collate};

    for (const auto& camp : Camps)
        if (camp.NomCamp.isEmpty() && !camp.Antic_NomCamp.isEmpty())
            run(alter + QStringLiteral("DROP ") + camp.Antic_NomCamp);

    for (const auto& camp : Camps) {
        if (camp.NomCamp.isEmpty() || camp.Antic_NomCamp.isEmpty())
            continue;
        const bool nomCanviat = camp.NomCamp != camp.Antic_NomCamp;
        const bool tipusCanviat = camp.Tipus != camp.Antic_Tipus || camp.Longitud != camp.Antic_Longitud
                                  || camp.Decimals != camp.Antic_Decimals
                                  || camp.Constraints != camp.Antic_Constraints;
        const bool defecteCanviat = camp.ValorPerDefecte != camp.Antic_ValorPerDefecte;
        if (mysql) {
            if (nomCanviat || tipusCanviat || defecteCanviat)
                run(alter + QStringLiteral("CHANGE ") + camp.Antic_NomCamp + u' ' + camp.NomCamp + u' '
                    + definicio(camp, camp.Constraints, totes));
            continue;
        }
        // After a drop and add the column already carries its new name.
        QString nomActual = camp.Antic_NomCamp;
        if (tipusCanviat) {
            // A column without a default has none to drop.
            prova(alter + QStringLiteral("ALTER COLUMN ") + nomActual + QStringLiteral(" DROP DEFAULT"));
            const QString tipus = definicio(camp, tcAdmetNull, te_tdc_TipusExcepteDefault);
            if (!prova(alter + QStringLiteral("ALTER COLUMN ") + nomActual + QStringLiteral(" TYPE ") + tipus)) {
                run(alter + QStringLiteral("DROP ") + nomActual);
                run(alter + QStringLiteral("ADD ") + camp.NomCamp + u' ' + tipus);
                nomActual = camp.NomCamp;
            }
        }
        if ((!camp.ValorPerDefecte.isNull() && tipusCanviat) || defecteCanviat)
            run(alter + QStringLiteral("ALTER COLUMN ") + nomActual + QStringLiteral(" SET ")
                + definicio(camp, camp.Constraints, te_tdc_Default));
        if (nomActual != camp.NomCamp)
            run(alter + QStringLiteral("ALTER COLUMN ") + nomActual + QStringLiteral(" TO ") + camp.NomCamp);
    }

    for (const auto& camp : Camps)
        if (camp.Antic_NomCamp.isEmpty() && !camp.NomCamp.isEmpty())
            run(alter + QStringLiteral("ADD ") + camp.NomCamp + u' ' + definicio(camp, camp.Constraints, totes));

    // The extra columns follow the last declared one: a column of the definition that is no
    // extra field, else (no definition) one whose name has "_" second.
    QStringList declarades;
    if (numTaula >= 0 && principal->Taules.at(numTaula).DefCamps) {
        const tM72DefinicioCamps& camps = *principal->Taules.at(numTaula).DefCamps;
        for (int i = 0; i < camps.NumCampsNoExtra && i < camps.Count(); ++i)
            declarades.append(camps[i]->NomCamp.toUpper());
    }
    QStringList columnes;
    try {
        auto query = connexio->Open(QStringLiteral("SELECT * FROM ") + NomTaula);
        for (int i = 0; i < query->FieldCount(); ++i)
            columnes.append(query->FieldName(i));
    } catch (const DbEngineError&) {
    }
    int ancora = -1;
    for (int i = 0; i < columnes.size(); ++i) {
        const QString& columna = columnes.at(i);
        if (declarades.isEmpty() ? columna.size() > 1 && columna.at(1) == u'_' : declarades.contains(columna.toUpper()))
            ancora = i;
    }
    if (ancora < 0)
        return;
    {
        QString anterior = columnes.at(ancora);
        int posicio = ancora + 2;
        for (const auto& camp : Camps) {
            if (camp.NomCamp.isEmpty())
                continue;
            if (mysql) {
                run(alter + QStringLiteral("CHANGE ") + camp.NomCamp + u' ' + camp.NomCamp + u' '
                    + definicio(camp, camp.Constraints, totes) + QStringLiteral(" AFTER ") + anterior);
                anterior = camp.NomCamp;
            } else {
                run(alter + QStringLiteral("ALTER ") + camp.NomCamp + QStringLiteral(" POSITION ")
                    + QString::number(posicio++));
            }
        }
    }

}

void tM72CanviEstructuraCampsExtraTaula::ExecutaCanvi() const
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    const int numTaula = principal ? principal->QuinaTaulaEs(NomTaula) : -1;
    // The definition follows the table as it is, whatever part of the change was made.
    const auto refresca = [&] {
        if (numTaula < 0)
            return;
        tM72DefTaula& defTaula = principal->Taules[numTaula];
        defTaula.DefCamps->SetCount(defTaula.DefCamps->NumCampsNoExtra);
        principal->AfegeixDefinicioCampsExtra(principal->Engine, defTaula);
        defTaula.DefCamps->VerificadaEstructuraCampsExtra = false;
    };
    try {
        AplicaCanvi();
    } catch (const DbEngineError&) {
        refresca();
        throw;
    }
    refresca();
}
