/*
 * Asks the engine's own catalogue about its tables and turns the answers into plain lists and
 * hashes. Each public question first picks its SQL through DbIsMySql: information_schema for MySQL
 * / MariaDB, the RDB$ system tables for Firebird. Column rows then pass through one reader per
 * engine, which addresses values by position, so a select list and its reader must change
 * together. The questions for a single table validate and bind the name, while the ones for the
 * whole database sort by table and group the rows under upper-case names. Nothing is cached: each
 * call queries the connection again.
 */
#include "DbMetadata.h"

#include "M72.BD.SQL.h"

#include <QRegularExpression>

namespace {

QString Trimmed(const QVariant& parValor)
{
    return parValor.toString().trimmed();
}

// Stops with EM72Error before any SQL is built or run for a name that DbIsIdentifier refuses;
// column names pass through here too.
void ExigeixIdentificador(const QString& parTaula)
{
    if (!DbIsIdentifier(parTaula))
        throw EM72Error(QStringLiteral("Nombre de tabla no válido: ") + parTaula);
}

// A default as the definition holds it, without its DEFAULT word and its quotes.
QString NetejaDefault(QString parText)
{
    // DEFAULT 'a''b' loses its first word, then its outer quotes, and its doubled quote becomes
    // one: a'b. An unquoted default such as 0 or CURRENT_DATE comes out as it is.
    parText = parText.trimmed();
    if (parText.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
        parText = parText.mid(7).trimmed();
    // The size test matters for a lone quote, which both starts and ends with one and is left
    // alone.
    if (parText.size() >= 2 && parText.startsWith(u'\'') && parText.endsWith(u'\''))
        parText = parText.mid(1, parText.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return parText;
}

QString NomTipusFirebird(int parTipus, int parSubtipus, int parEscala)
{
    // Firebird stores NUMERIC and DECIMAL as scaled integers, so the storage type alone does not
    // tell them apart from plain ones. Type 8 with subtype 0 and scale 0 is "integer", but with
    // scale -2 it is "numeric". Both declared kinds come out as "numeric".
    const bool numeric = parSubtipus == 1 || parSubtipus == 2 || parEscala < 0;
    switch (parTipus) {
    case 7: return numeric ? QStringLiteral("numeric") : QStringLiteral("smallint");
    case 8: return numeric ? QStringLiteral("numeric") : QStringLiteral("integer");
    case 16: return numeric ? QStringLiteral("numeric") : QStringLiteral("bigint");
    case 10: return QStringLiteral("float");
    case 27: return QStringLiteral("double precision");
    case 12: return QStringLiteral("date");
    case 13: return QStringLiteral("time");
    case 35: return QStringLiteral("timestamp");
    case 14: return QStringLiteral("char");
    case 37: return QStringLiteral("varchar");
    case 261: return QStringLiteral("blob");
    case 23: return QStringLiteral("boolean");
    // An unlisted type keeps its number in the name, so 999 gives "tipo999" instead of an error.
    default: return QStringLiteral("tipo%1").arg(parTipus);
    }
}

constexpr int cFirebirdIso8859_1 = 21;  // RDB$CHARACTER_SETS

// The select list and joins of the column questions; the table's name is the last column. The
// default's source is read as its bytes (its UTF-8 text): read as text, the engine would make a
// converted copy of it to the connection's character set, column after column.
const char* const cColumnesFirebird =
    "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_PRECISION,"
    " F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0),"
    " RF.RDB$IDENTITY_TYPE, CAST(COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) AS BLOB SUB_TYPE BINARY),"
    " F.RDB$CHARACTER_SET_ID,"
    " RF.RDB$RELATION_NAME"
    " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE";

// Reads the current row of a cColumnesFirebird query; the indexes 0 to 9 follow its select list,
// and the caller must already have moved to the row.
DbColumnInfo ColumnaFirebird(const DbQuery& parQuery)
{
    DbColumnInfo columna;
    columna.Name = Trimmed(parQuery.Value(0));
    const int escala = parQuery.Value(4).toInt();
    const int tipus = parQuery.Value(1).toInt();
    columna.TypeName = NomTipusFirebird(tipus, parQuery.Value(2).toInt(), escala);
    // The character set is compared just for CHAR (14) and VARCHAR (37), so a text blob in the
    // same set does not count as Latin1.
    columna.Latin1 = (tipus == 14 || tipus == 37) && parQuery.Value(9).toInt() == cFirebirdIso8859_1;
    columna.Precision = parQuery.Value(3).toInt();
    // Firebird keeps the scale as zero or a negative power of ten: NUMERIC(10,2) has -2 there and
    // 2 here.
    columna.Scale = -escala;
    columna.Length = parQuery.Value(5).toInt();
    columna.Nullable = parQuery.Value(6).toInt() == 0;
    // The presence of an identity type decides, not its number, because 0 is itself a valid
    // identity kind. Ordinary columns have NULL here.
    columna.AutoIncrement = parQuery.Value(7).isValid() && !parQuery.Value(7).isNull();
    if (parQuery.Value(8).isValid() && !parQuery.Value(8).isNull())
        columna.Default = NetejaDefault(QString::fromUtf8(parQuery.Value(8).toByteArray()));
    return columna;
}

// An unknown table gives an empty list, not an error. The name is bound in upper case, as Firebird
// stores unquoted names.
QList<DbColumnInfo> ColumnesFirebird(DbConnection& parConnexio, const QString& parTaula)
{
    auto query = parConnexio.Open(QLatin1String(cColumnesFirebird)
                                      + QStringLiteral(" WHERE RF.RDB$RELATION_NAME = :TABLA AND COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"
                                                       " ORDER BY RF.RDB$FIELD_POSITION"),
                                  DbParams({{"TABLA", parTaula.toUpper()}}));
    QList<DbColumnInfo> columnes;
    while (query->Next())
        columnes << ColumnaFirebird(*query);
    return columnes;
}

// Ends inside its WHERE clause, so callers append either an AND or the ORDER BY, whereas the
// Firebird text stops before WHERE. TABLE_NAME is at index 8, after the values that the reader
// takes.
const char* const cColumnesMySql =
    "SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE,"
    " IS_NULLABLE, EXTRA, COLUMN_DEFAULT, TABLE_NAME FROM information_schema.COLUMNS"
    " WHERE TABLE_SCHEMA = DATABASE()";

// Reads the current row of a cColumnesMySql query by position. Sizes that do not apply to a type
// arrive as NULL and become 0.
DbColumnInfo ColumnaMySql(const DbQuery& parQuery)
{
    DbColumnInfo columna;
    columna.Name = Trimmed(parQuery.Value(0));
    columna.TypeName = Trimmed(parQuery.Value(1)).toLower();
    columna.Length = parQuery.Value(2).toInt();
    columna.Precision = parQuery.Value(3).toInt();
    columna.Scale = parQuery.Value(4).toInt();
    columna.Nullable = Trimmed(parQuery.Value(5)).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
    // EXTRA can hold several words, hence the search inside it and not a comparison of the whole.
    columna.AutoIncrement = Trimmed(parQuery.Value(6)).contains(QLatin1String("auto_increment"), Qt::CaseInsensitive);
    const QVariant valor = parQuery.Value(7);
    // MariaDB lists a column without default as NULL or as the text NULL.
    if (valor.isValid() && !valor.isNull() && valor.toString() != QLatin1String("NULL"))
        columna.Default = NetejaDefault(valor.toString());
    return columna;
}

QList<DbColumnInfo> ColumnesMySql(DbConnection& parConnexio, const QString& parTaula)
{
    // Both sides are upper-cased, so the table is found however the server keeps the case of its
    // name.
    auto query = parConnexio.Open(QLatin1String(cColumnesMySql)
                                      + QStringLiteral(" AND UPPER(TABLE_NAME) = :TABLA ORDER BY ORDINAL_POSITION"),
                                  DbParams({{"TABLA", parTaula.toUpper()}}));
    QList<DbColumnInfo> columnes;
    while (query->Next())
        columnes << ColumnaMySql(*query);
    return columnes;
}

}  // namespace

bool DbIsMySql(const DbConnection& parConnexio)
{
    return SqlDialectOf(parConnexio) == SqlDialect::MySql;
}

bool DbIsIdentifier(const QString& parNom)
{
    // Besides letters, digits and "_", a "$" is accepted after the first letter, up to 63
    // characters in total: "A$1" passes, while "1A" and the empty text do not. The \z refuses a
    // final line break, which a plain $ anchor would let through.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}\\z"));
    return identificador.match(parNom).hasMatch();
}

QStringList DbUserTables(DbConnection& parConnexio)
{
    // Both statements leave out views: MySQL by table type, Firebird by the absence of a view
    // definition.
    const QString sql = DbIsMySql(parConnexio)
        ? QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES"
                         " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'")
        : QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS"
                         " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
    auto query = parConnexio.Open(sql);
    QStringList taules;
    while (query->Next())
        taules << Trimmed(query->Value(0)).toUpper();
    // Sorted here, after upper-casing, so the order does not depend on the engine's collation.
    taules.sort();
    return taules;
}

QList<DbColumnInfo> DbTableColumns(DbConnection& parConnexio, const QString& parTaula)
{
    ExigeixIdentificador(parTaula);
    return DbIsMySql(parConnexio) ? ColumnesMySql(parConnexio, parTaula) : ColumnesFirebird(parConnexio, parTaula);
}

QHash<QString, QList<DbColumnInfo>> DbColumnsOfTables(DbConnection& parConnexio)
{
    const bool mySql = DbIsMySql(parConnexio);
    auto query = parConnexio.Open(
        mySql ? QLatin1String(cColumnesMySql) + QStringLiteral(" ORDER BY TABLE_NAME, ORDINAL_POSITION")
              : QLatin1String(cColumnesFirebird)
                    + QStringLiteral(" WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"
                                     " ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
    QHash<QString, QList<DbColumnInfo>> columnes;
    // Index of the table's name, the last column of each select list: 8 for MySQL, 10 for
    // Firebird. It moves when a column is added to either list.
    const int taula = mySql ? 8 : 10;
    // The first row of a table creates its list and later ones append to it, so the ORDER BY on
    // the position is what keeps the columns in order.
    while (query->Next())
        columnes[Trimmed(query->Value(taula)).toUpper()] << (mySql ? ColumnaMySql(*query) : ColumnaFirebird(*query));
    return columnes;
}

// A table without a primary key has no entry at all. The columns of a compound key follow their
// position in the key, which may differ from their order in the table.
QHash<QString, QStringList> DbPrimaryKeysOfTables(DbConnection& parConnexio)
{
    const QString sql = DbIsMySql(parConnexio)
        ? QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE"
                         " WHERE TABLE_SCHEMA = DATABASE() AND CONSTRAINT_NAME = 'PRIMARY'"
                         " ORDER BY TABLE_NAME, ORDINAL_POSITION")
        : QStringLiteral("SELECT RC.RDB$RELATION_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC"
                         " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME"
                         " WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                         " ORDER BY RC.RDB$RELATION_NAME, S.RDB$FIELD_POSITION");
    auto query = parConnexio.Open(sql);
    QHash<QString, QStringList> claus;
    while (query->Next())
        claus[Trimmed(query->Value(0)).toUpper()] << Trimmed(query->Value(1)).toUpper();
    return claus;
}

QString DbRawTextSelect(const DbColumnInfo& parColumna)
{
    // The name goes into the statement as text, so it is checked first. The check also rules out
    // "%", which keeps the second arg() from replacing anything inside the name.
    ExigeixIdentificador(parColumna.Name);
    // MySQL columns leave here too, since their reader does not set Latin1. For a Latin1 column
    // NOM of length 40 the result is CAST(NOM AS VARCHAR(40) CHARACTER SET OCTETS).
    if (!parColumna.Latin1 || parColumna.Length <= 0)
        return parColumna.Name;
    // OCTETS takes the bytes as they are: the engine converts nothing, one byte a character. A
    // CHAR is read as a VARCHAR of its length too, which keeps its filling blanks and costs the
    // engine less.
    return QStringLiteral("CAST(%1 AS VARCHAR(%2) CHARACTER SET OCTETS)").arg(parColumna.Name).arg(parColumna.Length);
}

// Gives an empty list both for a table without a primary key and for one that does not exist.
QStringList DbPrimaryKey(DbConnection& parConnexio, const QString& parTaula)
{
    ExigeixIdentificador(parTaula);
    const QString sql = DbIsMySql(parConnexio)
        ? QStringLiteral("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE"
                         " WHERE TABLE_SCHEMA = DATABASE() AND UPPER(TABLE_NAME) = :TABLA"
                         " AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY ORDINAL_POSITION")
        : QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC"
                         " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME"
                         " WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = :TABLA"
                         " ORDER BY S.RDB$FIELD_POSITION");
    auto query = parConnexio.Open(sql, DbParams({{"TABLA", parTaula.toUpper()}}));
    QStringList clau;
    while (query->Next())
        clau << Trimmed(query->Value(0)).toUpper();
    return clau;
}
