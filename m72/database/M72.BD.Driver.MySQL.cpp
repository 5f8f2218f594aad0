/*
 * Implements the MySQL side of the engine driver: it turns a server string into connection
 * parameters and database names, and creates, lists, moves and drops the databases behind them.
 * The server field is split once per request into prefixes, host and port; the prefixes go into
 * the database names, the rest into the parameters. Names are checked before they reach SQL,
 * because identifiers cannot be bound as query parameters. Since a database cannot simply be
 * renamed here, renaming a company and putting a new common database in its place share one
 * routine, which creates the target, moves the tables and leaves the emptied source to its caller
 * to drop. Work on whole databases runs on short-lived connections opened without a database.
 */
#include "M72.BD.Driver.MySQL.h"

#include "CommonDatabaseTables.h"
#include "DbConnection.h"
#include "M72.BD.MySQL.DDL.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "MariaDbSession.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

// Ends the year and number fields of a list entry, as in "2023" + #1 + "0001" + #1, and separates
// the fields of the company information.
const QString cCodi1(QChar(1));
// Driver_DonaInfoEmpreses answers for this many entries at most per call, as it queries every
// company separately.
constexpr int cMaxEmpresesInfo = 10;
constexpr int cMaxLongitudPort = 100;
// With the pause below, a database that stays in use is waited for during about half a second: 10
// pauses of 50 ms, after a first count made at once.
constexpr int cIntentsConnexionsTancades = 10;
constexpr std::chrono::milliseconds cEsperaConnexionsTancades{50};

// ---- Server field: "[first#][second%]host[:port]"

struct ServerFieldParts {
    // Goes before "M72" in the names of common and company databases alike.
    QString firstPrefix;
    // Goes after "M72" in the common databases' names; company names leave it out.
    QString secondPrefix;
    QString host;
    QString port;
};

// Accepts the two prefixes in either order, both being optional. "A#B%host:3306" and
// "B%A#host:3306" both give first prefix "A", second prefix "B", host "host" and port "3306".
// Nothing is validated here: whoever builds a database name must check the prefixes.
ServerFieldParts SplitServerField(const QString& parIPServidor)
{
    const QString field = ReadServerString(parIPServidor).server.trimmed();
    ServerFieldParts parts;
    if (field.contains(u'#')) {
        parts.firstPrefix = field.left(field.indexOf(u'#'));
        // With "B%A#host" the text before '#' is "B%A", so what belongs to the other prefix is cut
        // off. The second prefix gets the mirrored treatment.
        if (parts.firstPrefix.contains(u'%'))
            parts.firstPrefix = parts.firstPrefix.mid(parts.firstPrefix.indexOf(u'%') + 1);
    }
    if (field.contains(u'%')) {
        parts.secondPrefix = field.left(field.indexOf(u'%'));
        if (parts.secondPrefix.contains(u'#'))
            parts.secondPrefix = parts.secondPrefix.mid(parts.secondPrefix.indexOf(u'#') + 1);
    }
    parts.host = field;
    // Both separators are cut one after the other, so whichever comes last is where the host
    // begins.
    if (parts.host.contains(u'#'))
        parts.host = parts.host.mid(parts.host.indexOf(u'#') + 1);
    if (parts.host.contains(u'%'))
        parts.host = parts.host.mid(parts.host.indexOf(u'%') + 1);
    // The port is split off last, once the prefixes are gone. Without a colon it stays empty, and
    // no port parameter is written.
    const int colon = parts.host.indexOf(u':');
    if (colon >= 0) {
        parts.port = parts.host.mid(colon + 1, cMaxLongitudPort);
        parts.host = parts.host.left(colon);
    }
    return parts;
}

// ---- Checked parts of database names

bool IsValidPrefix(const QString& parPrefix)
{
    // An empty prefix is valid, since both are optional. The pattern ends in \z because $ would
    // also accept a line break at the end of the text.
    static const QRegularExpression prefix(QStringLiteral("^[A-Za-z0-9_]{0,20}\\z"));
    return prefix.match(parPrefix).hasMatch();
}

// Returns the prefix unchanged so that it can be used inside an expression; an invalid one raises
// instead of giving a name.
QString CheckedPrefix(const QString& parPrefix)
{
    if (!IsValidPrefix(parPrefix))
        RaiseInvalidDatabaseName(parPrefix);
    return parPrefix;
}

// Takes two or three upper-case characters, the first a letter and the others letters or digits,
// and then an optional suffix: "TX", "TXB" and "TXTMP" pass, while "tx" and "T" do not.
bool IsMySqlProgramCode(const QString& parCode)
{
    // "TMP" or "ANT" after the code: the databases a restore fills and sets aside while
    // the restored data take the company's place.
    static const QRegularExpression code(QStringLiteral("^[A-Z][A-Z0-9]{1,2}(TMP|ANT)?\\z"));
    return code.match(parCode).hasMatch();
}

QString CheckedProgram(const QString& parPrograma)
{
    if (!IsMySqlProgramCode(parPrograma))
        RaiseInvalidDatabaseName(parPrograma);
    return parPrograma;
}

// What precedes the tax year in a company database's name.
QString CompanyStem(const QString& parPrograma)
{
    // A restore's temporary and set-aside databases keep their whole code, so that neither
    // takes the other's name.
    if (parPrograma.size() == 5)
        return QStringLiteral("M72_") + parPrograma + u'_';
    // "TX" gives "M72_TX_" and "TXB" gives "M72_TXC". In the second form the year follows the C
    // directly, as in "M72_TXC2023_0001".
    return QStringLiteral("M72_")
           + (parPrograma.size() == 2 ? parPrograma + u'_' : parPrograma.left(2) + u'C');
}

// Builds first prefix + "M72" + second prefix + suffix. With the server field "A#B%host" and the
// suffix "_TX" the result is "AM72B_TX". The suffix is not checked here, so callers must pass one
// made of constants and checked parts.
QString CommonName(const QString& parIPServidor, const QString& parSuffix)
{
    const ServerFieldParts parts = SplitServerField(parIPServidor);
    return CheckedPrefix(parts.firstPrefix) + QStringLiteral("M72") + CheckedPrefix(parts.secondPrefix) + parSuffix;
}

// The company database's name; none for a prefix, program code, tax year or number that
// cannot name one.
std::optional<QString> CompanyDatabase(const QString& parIPServidor, const QString& parPrograma,
                                       const CompanyYearAndNumber& parCompany)
{
    // Only the first prefix is used: for "A#B%host", program "TX", year 2023 and number 0001 the
    // name is "AM72_TX_2023_0001".
    const QString prefix = SplitServerField(parIPServidor).firstPrefix;
    // Everything that enters the name is tested here, so a returned name can be used without
    // further checks. The caller chooses whether the lack of a name is an error.
    if (!IsMySqlProgramCode(parPrograma) || !parCompany.IsValid() || !IsValidPrefix(prefix))
        return std::nullopt;
    return prefix + CompanyStem(parPrograma) + parCompany.year + u'_' + parCompany.number;
}

// A LIKE pattern that matches the text itself.
QString LikeLiteral(QString parText)
{
    // The backslash must be doubled first; done later, it would double the ones added for '_' and
    // '%'. "M72_TX_" becomes "M72\_TX\_"; unescaped, its last '_' would stand for any character
    // and also let "M72_TXTMP_2023_0001" through.
    parText.replace(u'\\', QStringLiteral("\\\\"));
    parText.replace(u'_', QStringLiteral("\\_"));
    parText.replace(u'%', QStringLiteral("\\%"));
    return parText;
}

QString Quoted(const QString& parName)
{
    return QuoteMySqlIdentifier(parName);
}

// ---- Connections

QStringList Params(const QString& parIPServidor, const QString& parDatabase)
{
    // The program's own command line is passed along because it decides whether the connection
    // uses SSL.
    return DonaConnectionParamsMySQL(parIPServidor, parDatabase, QCoreApplication::arguments());
}

void SetParams(DbConnection& parConnexio, const QString& parIPServidor, const QString& parDatabase)
{
    PosaParamsConnexio(parConnexio, Params(parIPServidor, parDatabase));
}

bool IsOtherErrorSaying(const DbEngineError& parError, const char* parText)
{
    // The message is upper-cased before the search, so the text looked for must be given in
    // capitals. Errors of a more specific kind never match here.
    return parError.Kind() == ekOther && parError.Missatge().toUpper().contains(QLatin1String(parText));
}

// Creates a database on a private connection without one; false when it could not.
bool CreaBDServidor(const QString& parIPServidor, const QString& parNom)
{
    // A connection without a database is needed because the new one does not exist yet. A server
    // that cannot be reached and a refused CREATE, for instance because the name is taken, both
    // end in false.
    DbConnection server;
    server.Params() = Params(parIPServidor, QString());
    try {
        server.Connect();
        // The common databases take the server's character set; their tables set their own.
        server.ExecSQL(QStringLiteral("CREATE DATABASE ") + Quoted(parNom) + u' ');
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

// Counts the server's listed connections whose current database is this one, ignoring case. The
// asking connection counts too if it was opened on that database.
int ActiveConnections(DbConnection& parConnexio, const QString& parNom)
{
    auto query = parConnexio.Open(
        QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE UPPER(DB) = UPPER(:NOM)"),
        DbParams({{QStringLiteral("NOM"), parNom}}));
    return query->Next() ? query->Value(0).toInt() : 0;
}

// The connections using the database, counted again while more than parEsperades are
// listed: a connection closed a moment ago stays listed until the server has let it go.
int SettledConnections(DbConnection& parConnexio, const QString& parNom, int parEsperades)
{
    // parEsperades is the number of connections the caller accepts as normal. With 1 expected and
    // counts of 2 and then 1, it pauses once and returns 1; if the count never drops, the last one
    // is returned after ten pauses.
    int connexions = ActiveConnections(parConnexio, parNom);
    for (int attempt = 0; connexions > parEsperades && attempt < cIntentsConnexionsTancades; ++attempt) {
        std::this_thread::sleep_for(cEsperaConnexionsTancades);
        connexions = ActiveConnections(parConnexio, parNom);
    }
    return connexions;
}

bool UsedByOthers(DbConnection& parConnexio, const QString& parNom)
{
    // Expects no connection at all, so the asking connection must have been opened without a
    // database; otherwise it would count itself as another user.
    return SettledConnections(parConnexio, parNom, 0) > 0;
}

bool DatabaseExists(DbConnection& parConnexio, const QString& parNom)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = :NOM"),
                                  DbParams({{QStringLiteral("NOM"), parNom}}));
    return query->Next() && query->Value(0).toInt() > 0;
}

// Reads the first column of every row as text; a query without rows gives an empty list.
QStringList Column(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams = tM72Opcions())
{
    auto query = parConnexio.Open(parSQL, parParams);
    QStringList values;
    while (query->Next())
        values.append(query->Value(0).toString());
    return values;
}

// Names of the server's databases that match a LIKE pattern, upper-cased and sorted.
QStringList DatabasesLike(DbConnection& parConnexio, const QString& parPattern)
{
    // The pattern goes in as a parameter, but LIKE still interprets its wildcards, so callers
    // escape the literal part with LikeLiteral. Names are upper-cased because servers may store
    // them in lower case; the callers compare them with upper-cased expressions.
    QStringList names = Column(parConnexio,
                               QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE :PATRO"),
                               DbParams({{QStringLiteral("PATRO"), parPattern}}));
    for (QString& name : names)
        name = name.toUpper();
    names.sort();
    return names;
}

// ---- Common databases

QStringList ColumnesUSUARIOS(DbConnection& parConnexio)
{
    return DonaColumnesConsulta(parConnexio, QStringLiteral("SELECT * FROM USUARIOS LIMIT 1"));
}

// Passwords are stored hashed, longer than the first databases' column.
void AmpliaClauUSUARIOSMySQL(DbConnection& parConnexio)
{
    // The condition 1=0 returns no rows: only the column's description is wanted. The column is
    // altered just when it is narrower than needed, so a later run finds nothing to do.
    if (DonaAmpladaColumnaConsulta(parConnexio, QStringLiteral("SELECT U_CLAVE FROM USUARIOS WHERE 1=0"))
        < cLongitudClauUsuari)
        ExecutaPerSeparat(parConnexio,
                          {QStringLiteral("ALTER TABLE USUARIOS MODIFY U_CLAVE ")
                           + tM72MySQLDDL::DonaCadenaDefincioCamp(QStringLiteral("U_CLAVE"), tCaracter, tcNormal,
                                                                  cLongitudClauUsuari, 0, QVariant(), {})});
}

void ActualitzaUSUARIOSMySQL(DbConnection& parConnexio, const QString& parModul)
{
    // Each change is preceded by a look at the present columns, so the routine can run again on a
    // table that is already up to date.
    AmpliaClauUSUARIOSMySQL(parConnexio);
    try {
        // An engine error here is ignored, and the module's own columns below are still attended
        // to.
        if (!ColumnesUSUARIOS(parConnexio).contains(QStringLiteral("U_A_ACTIVO")))
            ExecutaPerSeparat(parConnexio, {"ALTER TABLE USUARIOS ADD U_A_ACTIVO VARCHAR(20) AFTER U_IMAGEN"});
    } catch (const DbEngineError&) {
    }
    if (EsAlgunModul(parModul, {"DU", "SV"})) {
        const QStringList columnes = ColumnesUSUARIOS(parConnexio);
        // The order of the statements matters: U_LTF_CFG is placed after U_LTF_COD, which must
        // exist by then.
        if (!columnes.contains(QStringLiteral("U_LTF_COD")))
            ExecutaPerSeparat(parConnexio, {"ALTER TABLE USUARIOS ADD U_LTF_COD VARCHAR(41) AFTER U_LTC_CFG",
                                            "ALTER TABLE USUARIOS ADD U_LTF_CFG VARCHAR(100) AFTER U_LTF_COD",
                                            "ALTER TABLE USUARIOS MODIFY U_LTC_CFG VARCHAR(60)"});
        // Both columns are added directly after U_TPTTAC, so the one added last ends up first:
        // U_TPTTAC, U_TPTDMH, U_TPTDMV.
        if (parModul == QLatin1String("DU") && !columnes.contains(QStringLiteral("U_TPTDMH")))
            ExecutaPerSeparat(parConnexio, {"ALTER TABLE USUARIOS ADD U_TPTDMV LONGBLOB AFTER U_TPTTAC",
                                            "ALTER TABLE USUARIOS ADD U_TPTDMH LONGBLOB AFTER U_TPTTAC"});
    } else if (parModul == QLatin1String("LG")) {
        if (!ColumnesUSUARIOS(parConnexio).contains(QStringLiteral("U_ICONOS_M")))
            ExecutaPerSeparat(parConnexio, {"ALTER TABLE USUARIOS ADD U_ICONOS_M VARCHAR(18) AFTER U_ICONOS"});
    }
    parConnexio.Connect();
}

}  // namespace

// ---- Unit-level routines

QString DonaPrefixNomBD(const QString& parIPServidor)
{
    // Returned as written in the server field, without a check; the listing methods pass it
    // through CheckedPrefix before using it.
    return SplitServerField(parIPServidor).firstPrefix;
}

QString DonaSegonPrefixNomBD(const QString& parIPServidor)
{
    return SplitServerField(parIPServidor).secondPrefix;
}

QString DonaHostMySQL(const QString& parIPServidor)
{
    return SplitServerField(parIPServidor).host;
}

QString DonaPortMySQL(const QString& parIPServidor)
{
    return SplitServerField(parIPServidor).port;
}

QString DonaNomBDComuMySQL(const QString& parIPServidor, const QString& parPrograma)
{
    return CommonName(parIPServidor, u'_' + CheckedProgram(parPrograma));
}

QString DonaNomBDInstaladorMySQL(const QString& parIPServidor, const QString& parPrograma, const QString& parAny)
{
    // The year is checked before the name is built, so a bad year raises ahead of a bad program
    // code. The program follows "M72" and the second prefix without an underscore: "M72TXINSTAL"
    // and then the year.
    const QString any = CheckedInstallerYear(parAny);
    return CommonName(parIPServidor, CheckedProgram(parPrograma) + QStringLiteral("INSTAL") + any);
}

QString DonaNomBDTextesMySQL(const QString& parIPServidor)
{
    return CommonName(parIPServidor, QStringLiteral("_M72"));
}

QString DonaNomBDCorrespondenciaMySQL(const QString& parIPServidor)
{
    return CommonName(parIPServidor, QStringLiteral("_M72CORRESPONDENCIA"));
}

QString DonaNomBDEmpresaMySQL(const QString& parIPServidor, const QString& parPrograma, const QString& parExercici,
                              const QString& parNumEmpresa)
{
    // Same name as NomBDEmpresa gives, but raises when there is none, with program, year and
    // number in the message.
    const std::optional<QString> name =
        CompanyDatabase(parIPServidor, parPrograma, ReadCompanyYearAndNumber(parExercici, parNumEmpresa));
    if (!name)
        RaiseInvalidDatabaseName(parPrograma + u' ' + parExercici + u' ' + parNumEmpresa);
    return *name;
}

// Gives the parameters as "name=value" lines. The port and the database are left out when empty;
// an empty database name is how the other routines ask for a connection to the server alone.
QStringList DonaConnectionParamsMySQL(const QString& parIPServidor, const QString& parDataBaseName,
                                      const QStringList& parArguments)
{
    const ServerFieldParts parts = SplitServerField(parIPServidor);
    const ServerStringFields fields = ReadServerString(parIPServidor);
    QStringList params;
    if (!parts.port.isEmpty())
        params << QStringLiteral("Port=") + parts.port;
    params << QStringLiteral("Server=") + parts.host << QStringLiteral("Protocol=TCPIP")
           << QStringLiteral("DriverID=") + QLatin1String(cMySqlDriverId);
    if (!parDataBaseName.isEmpty())
        params << QStringLiteral("Database=") + parDataBaseName;
    params << QStringLiteral("User_Name=") + fields.user << QStringLiteral("Password=") + DesxifraClau(fields.storedPassword)
           << QStringLiteral("LoginTimeOut=5") << QStringLiteral("Compress=True");
    // The switch is accepted as /SSL or -SSL in upper or lower case, anywhere among the arguments.
    const bool ssl = std::any_of(parArguments.begin(), parArguments.end(), [](const QString& argument) {
        const QString upper = argument.toUpper();
        return upper == QLatin1String("/SSL") || upper == QLatin1String("-SSL");
    });
    // The client's key and certificate come from fixed paths of the installation, converted for
    // this machine, while the authority's file comes from an environment variable.
    if (ssl)
        params << QStringLiteral("UseSSL=true")
               << QStringLiteral("SSL_key=") + winpaths::toLocal(QStringLiteral("c:\\mline72\\M72client-key.pem"))
               << QStringLiteral("SSL_cert=") + winpaths::toLocal(QStringLiteral("c:\\mline72\\M72client-cert.pem"))
               << QStringLiteral("SSL_ca=") + qEnvironmentVariable("TAXORA_MYSQL_SSL_CA");
    params << QStringLiteral("AutoReconnect=True");
    return params;
}

// ---- The driver

void tM72BD_DriverMySQL::Driver_PosaConnectionParams(DbConnection& parConnection, const QString& parIP,
                                                     const QString& parDataBaseName)
{
    SetParams(parConnection, parIP, parDataBaseName);
}

void tM72BD_DriverMySQL::PosaParamsBD(DbConnection& parConnexio, const QString& parIPServidor,
                                      const QString& parNomBD)
{
    SetParams(parConnexio, parIPServidor, parNomBD);
}

bool tM72BD_DriverMySQL::CreaBDBuida(DbConnection& parConnexio, const QString& parIPServidor,
                                     const QString& parNomBD)
{
    // The creation runs on a private connection and parConnexio keeps the parameters it came with,
    // so these must already name parNomBD. Only a failed creation returns false; an error in the
    // Connect below reaches the caller.
    if (!CreaBDServidor(parIPServidor, parNomBD))
        return false;
    parConnexio.Connect();
    return true;
}

bool tM72BD_DriverMySQL::EsCredencialsRebutjades(const DbEngineError& parError) const
{
    // Some refusals arrive without a specific kind, so the message text is looked at as well.
    return parError.Kind() == ekUserPwdInvalid || IsOtherErrorSaying(parError, "ACCESS DENIED FOR USER");
}

bool tM72BD_DriverMySQL::EsServidorInabastable(const DbEngineError& parError) const
{
    return parError.Kind() == ekServerGone || IsOtherErrorSaying(parError, "UNKNOWN MYSQL SERVER HOST");
}

void tM72BD_DriverMySQL::ActualitzaUSUARIOS(DbConnection& parConnexio, const QString& parModul)
{
    ActualitzaUSUARIOSMySQL(parConnexio, parModul);
}

QString tM72BD_DriverMySQL::NomBDComu(const QString& parIPServidor, const QString& parModul)
{
    return DonaNomBDComuMySQL(parIPServidor, parModul);
}

QString tM72BD_DriverMySQL::NomBDInstalador(const QString& parIPServidor, const QString& parPrograma2B,
                                            const QString& parAny)
{
    return DonaNomBDInstaladorMySQL(parIPServidor, parPrograma2B, parAny);
}

QString tM72BD_DriverMySQL::NomBDTextesiAnnexes(const QString& parIPServidor)
{
    return DonaNomBDTextesMySQL(parIPServidor);
}

QString tM72BD_DriverMySQL::NomBDCorrespondencia(const QString& parIPServidor)
{
    return DonaNomBDCorrespondenciaMySQL(parIPServidor);
}

std::optional<QString> tM72BD_DriverMySQL::NomBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                                        const QString& parExercici, const QString& parNumEmpresa,
                                                        const QString& /*parDiscEmpresesFireBird*/)
{
    // Returns no value for data that cannot name a company, where DonaNomBDEmpresaMySQL raises.
    // The drive plays no part, as MySQL databases are not addressed by path.
    return CompanyDatabase(parIPServidor, parPrograma2, ReadCompanyYearAndNumber(parExercici, parNumEmpresa));
}

bool tM72BD_DriverMySQL::CreaBDEmpresaBuida(DbConnection& parConnexio, const QString& parIPServidor,
                                            const QString& parNomBD)
{
    // The connection is first pointed at the server alone, because the database to be created
    // cannot be opened yet. This first Connect stands outside the try: its errors reach the
    // caller, while a refused CREATE gives false and a closed connection.
    SetParams(parConnexio, parIPServidor, QString());
    parConnexio.Connect();
    try {
        parConnexio.ExecSQL(QStringLiteral("CREATE DATABASE ") + Quoted(parNomBD)
                            + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
    } catch (const DbEngineError&) {
        parConnexio.Disconnect();
        return false;
    }
    // Only now does the database exist, so the parameters can name it; on success the caller
    // receives a connection working inside it.
    SetParams(parConnexio, parIPServidor, parNomBD);
    parConnexio.Connect();
    return true;
}

bool tM72BD_DriverMySQL::EsborraBDEmpresa(const QString& parIPServidor, const QString& /*parPrograma2*/,
                                          const QString& parNomBD)
{
    // Opened without a database, so that it does not count itself among the users. False covers a
    // database in use, a refused DROP and an unreachable server alike.
    DbConnection server;
    server.Params() = Params(parIPServidor, QString());
    try {
        server.Connect();
        // Another workstation's open company is never dropped under it.
        if (UsedByOthers(server, parNomBD))
            return false;
        server.ExecSQL(QStringLiteral("DROP DATABASE ") + Quoted(parNomBD));
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

int tM72BD_DriverMySQL::ConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parNomBD)
{
    // The result normally includes the asking connection, so 1 means nobody else is there, and
    // only higher counts are waited for. A query that fails gives 0.
    try {
        // The asking connection is usually one of them.
        return SettledConnections(parConnexioEmpresa, parNomBD, 1);
    } catch (const DbEngineError&) {
        return 0;
    }
}

int tM72BD_DriverMySQL::RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                          const QString& parNomActual, const QString& parNomNou)
{
    // Results: 0 done, 1 the new name is taken or could not be created, 3 the current database
    // does not exist, 4 the move was not completed.
    const int resultat = MouTaulesBD(parIPServidor, parNomActual, parNomNou, [&](DbConnection& parDesti) {
        return CreaBDEmpresaBuida(parDesti, parIPServidor, parNomNou);
    });
    if (resultat != 0)
        return resultat;
    // The old database is dropped only after its tables have left it. A 4 from this step differs
    // from the others: the tables are already under the new name and the old database remains.
    return EsborraBDEmpresa(parIPServidor, parPrograma2, parNomActual) ? 0 : 4;
}

int tM72BD_DriverMySQL::MouTaulesBD(const QString& parIPServidor, const QString& parNomActual,
                                    const QString& parNomNou, const std::function<bool(DbConnection&)>& parCreaDesti)
{
    // The tests come before anything is created, so a refusal at this stage leaves the server as
    // it was. parCreaDesti must create the target and leave the connection it receives open on it.
    QStringList taules;
    try {
        DbConnection server;
        server.Params() = Params(parIPServidor, QString());
        server.Connect();
        // The source is tested before the target: if the source is missing and the new name is
        // taken, the answer is 3, not 1.
        if (!DatabaseExists(server, parNomActual))
            return 3;
        const tM72Opcions nom = DbParams({{QStringLiteral("NOM"), parNomActual}});
        // Only tables move: views and procedures would be lost with the source.
        const QStringList altres = Column(
            server, QStringLiteral("SELECT TABLE_NAME FROM information_schema.VIEWS WHERE TABLE_SCHEMA = :NOM "
                                   "UNION ALL SELECT ROUTINE_NAME FROM information_schema.ROUTINES "
                                   "WHERE ROUTINE_SCHEMA = :NOM"),
            nom);
        // A single view or routine stops the whole move.
        if (!altres.isEmpty())
            return 4;
        taules = Column(server, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                               ":NOM AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"),
                        nom);
        // An existing target is never filled or replaced.
        if (DatabaseExists(server, parNomNou))
            return 1;
        // Tables moved from under another workstation would leave it working on nothing.
        if (UsedByOthers(server, parNomActual))
            return 4;
    } catch (const DbEngineError&) {
        return 4;
    }

    DbConnection desti;
    try {
        // The creators passed in use a plain CREATE DATABASE, which fails on an existing name. A
        // database that appeared since the test above therefore also gives 1 and is not touched.
        if (!parCreaDesti(desti))
            return 1;
    } catch (const DbEngineError&) {
        return 1;
    }
    // A source without tables needs no RENAME, which would be invalid with an empty list; the new
    // empty database is then the whole result.
    if (!taules.isEmpty()) {
        QStringList moviments;
        // The target table carries no database name, so it falls in the current database of desti.
        // That is why parCreaDesti has to leave the connection inside parNomNou. Each item reads:
        // old database, dot, table, TO, table.
        for (const QString& taula : taules)
            moviments.append(Quoted(parNomActual) + u'.' + Quoted(taula) + QStringLiteral(" TO ") + Quoted(taula));
        try {
            // All the tables move, or none does.
            desti.ExecSQL(QStringLiteral("RENAME TABLE ") + moviments.join(u','));
        } catch (const DbEngineError&) {
            // The new database is empty: dropped, so a later attempt finds no target.
            try {
                // This drops only the database created by this call. If the DROP fails too, the
                // error is swallowed and the result is still 4.
                desti.ExecSQL(QStringLiteral("DROP DATABASE ") + Quoted(parNomNou));
            } catch (const DbEngineError&) {
            }
            return 4;
        }
    }
    desti.Disconnect();
    return 0;
}

std::optional<QString> tM72BD_DriverMySQL::NomBDComunaProvisional(const QString& /*parIPServidor*/,
                                                                  const QString& parNomBD)
{
    // Its own name for each start: two first starts at once, on two workstations, never share one.
    return parNomBD + QStringLiteral("_NUEVA_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')).toUpper();
}

tM72BD_Driver::ResultatLloc tM72BD_DriverMySQL::PosaBDComunaAlSeuLloc(const QString& parIPServidor,
                                                                     const QString& parProvisional,
                                                                     const QString& parNomBD)
{
    // The common database as the program creates it, with the server's own character set.
    const int resultat = MouTaulesBD(parIPServidor, parProvisional, parNomBD, [&](DbConnection& parDesti) {
        // CreaBDServidor works on its own connection, so parDesti still has to be pointed at the
        // new database and opened, as MouTaulesBD requires.
        if (!CreaBDServidor(parIPServidor, parNomBD))
            return false;
        SetParams(parDesti, parIPServidor, parNomBD);
        parDesti.Connect();
        return true;
    });
    // The codes of MouTaulesBD are reduced to three outcomes: 1 becomes LlocOcupat, and both 3 and
    // 4 become NoEsPot. In the cases other than 0 the provisional database is not dropped here.
    switch (resultat) {
    case 0:
        // Left empty by the move.
        EsborraBDProvisional(parIPServidor, parProvisional);
        return ResultatLloc::Posada;
    case 1: return ResultatLloc::LlocOcupat;
    default: return ResultatLloc::NoEsPot;
    }
}

void tM72BD_DriverMySQL::EsborraBDProvisional(const QString& parIPServidor, const QString& parProvisional)
{
    // EsborraBDEmpresa ignores the program, so an empty one will do. Its result is ignored: a
    // database that is in use or cannot be dropped simply stays.
    EsborraBDEmpresa(parIPServidor, QString(), parProvisional);
}

QStringList tM72BD_DriverMySQL::Driver_DonaLlistaExercicis(const QString& parIPServidor, const QString& parPrograma2,
                                                           const QString& parDiscEmpresesFireBird,
                                                           DbConnection& parConnexio, const QString& parFiltreEmpresa)
{
    QStringList exercicis;
    // Without a company the years come from the full list of companies, whose entries begin with
    // the four-digit year; each year is kept once.
    if (parFiltreEmpresa.isEmpty()) {
        for (const QString& entrada :
             Driver_DonaLlistaEmpreses(parIPServidor, parPrograma2, parDiscEmpresesFireBird, parConnexio, QString()))
            if (!exercicis.contains(entrada.left(4)))
                exercicis.append(entrada.left(4));
    } else {
        const QString empresa = CheckedFourDigits(parFiltreEmpresa, FormataNumEmpresa);
        const QString inici = CheckedPrefix(DonaPrefixNomBD(parIPServidor)) + CompanyStem(CheckedProgram(parPrograma2));
        // For program "TX" and company 0001 the expression is ^M72_TX_(\d{4})_0001$, and the year
        // is what it captures.
        const QRegularExpression nom(u'^' + QRegularExpression::escape(inici.toUpper()) + QStringLiteral("(\\d{4})_")
                                     + empresa + u'$');
        // LIKE only narrows the search: its '%' accepts any text between the stem and the number,
        // so the expression below must confirm that exactly four digits stand there.
        for (const QString& base : DatabasesLike(parConnexio, LikeLiteral(inici) + QStringLiteral("%\\_") + empresa)) {
            const QRegularExpressionMatch match = nom.match(base);
            if (match.hasMatch())
                exercicis.append(match.captured(1));
        }
    }
    exercicis.sort();
    return exercicis;
}

QStringList tM72BD_DriverMySQL::Driver_DonaLlistaEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                                          const QString& /*parDiscEmpresesFireBird*/,
                                                          DbConnection& parConnexio, const QString& parFiltreExercici)
{
    // An empty filter means every year; anything else must be convertible to four digits.
    const QString exercici =
        parFiltreExercici.isEmpty() ? QString() : CheckedFourDigits(parFiltreExercici, FormataExercici);
    const QString inici = CheckedPrefix(DonaPrefixNomBD(parIPServidor)) + CompanyStem(CheckedProgram(parPrograma2));
    // The whole name must fit: a longer number or year is another database's.
    static const QString digits = QStringLiteral("(\\d{4})_(\\d{4})$");
    const QRegularExpression nom(u'^' + QRegularExpression::escape(inici.toUpper()) + digits);
    QStringList empreses;
    // With the year 2023 and program "TX" the pattern is "M72\_TX\_2023%". As the names arrive
    // sorted and share the same stem, the entries come out by year and then by number.
    for (const QString& base : DatabasesLike(parConnexio, LikeLiteral(inici) + exercici + u'%')) {
        const QRegularExpressionMatch match = nom.match(base);
        if (match.hasMatch())
            empreses.append(match.captured(1) + cCodi1 + match.captured(2) + cCodi1);
    }
    return empreses;
}

void tM72BD_DriverMySQL::Driver_DonaInfoEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                                 const QString& /*parDiscEmpresesFireBird*/, DbConnection& parConnexio,
                                                 QStringList& parLlistaEmpreses)
{
    // An empty list returns before the program code is checked, so it raises nothing.
    if (parLlistaEmpreses.isEmpty())
        return;
    const QString taulaIni = Quoted(CheckedProgram(parPrograma2) + QStringLiteral("INI"));
    QStringList respostes;
    // Entries beyond the tenth get no answer and disappear from the list, so a caller with more
    // companies must ask in groups of ten.
    for (const QString& entrada : parLlistaEmpreses.mid(0, cMaxEmpresesInfo)) {
        const CompanyYearAndNumber empresa =
            ReadCompanyYearAndNumber(DonaCampSeparat(entrada, 1, cCodi1), DonaCampSeparat(entrada, 2, cCodi1));
        const std::optional<QString> base = CompanyDatabase(parIPServidor, parPrograma2, empresa);
        // An entry that cannot name a company raises and ends the whole call, unlike a database
        // that cannot be read, which is marked in its own answer.
        if (!base)
            RaiseInvalidDatabaseName(entrada);
        // Each database on its own: one that cannot be read marks only itself; a lost
        // connection rises and marks none.
        QString nom;
        const QString estat = EstatEmpresa(parConnexio, Quoted(*base) + u'.' + taulaIni, &nom, empresa.number.toInt());
        // The answer holds year, number, name and state, separated by #1 and without one at the
        // end.
        respostes.append(empresa.year + cCodi1 + empresa.number + cCodi1 + TreuEspais(nom) + cCodi1 + estat);
    }
    // The caller's list is replaced only when all the answers are ready; if anything raises on the
    // way, it keeps its entries.
    parLlistaEmpreses = respostes;
}
