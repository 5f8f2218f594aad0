#include "MariaDbFixture.h"

#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"
#include "MariaDbSession.h"

#include <QCoreApplication>

#include <atomic>

std::optional<MariaDbServer> TestMariaDbServer()
{
    if (!qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST") || !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_PORT"))
        return std::nullopt;
    return MariaDbServer{qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST"), qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT"),
                         qEnvironmentVariable("TAXORA_TEST_MYSQL_USER"),
                         qEnvironmentVariable("TAXORA_TEST_MYSQL_PASSWORD")};
}

QString MariaDbMissingReason()
{
    if (TestMariaDbServer())
        return QString();
    return QStringLiteral("No MariaDB server for the tests: run them with the README's test command, or "
                          "'source scripts/mariadb-private.sh start' first (TAXORA_TEST_MYSQL_HOST and _PORT "
                          "are not set)");
}

MariaDbCaseDatabases::MariaDbCaseDatabases()
{
    static std::atomic<int> counter{0};
    fPrefix = QStringLiteral("t%1c%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

MariaDbCaseDatabases::~MariaDbCaseDatabases()
{
    if (!TestMariaDbServer())
        return;
    try {
        DbConnection server;
        server.Params() = Params();
        server.Connect();
        for (const QString& name : Databases())
            server.ExecSQL(QStringLiteral("DROP DATABASE ") + QuoteMySqlIdentifier(name));
    } catch (const std::exception&) {
        // A server that went away takes the case's databases with it.
    }
}

QString MariaDbCaseDatabases::ServerField() const
{
    const std::optional<MariaDbServer> server = TestMariaDbServer();
    if (!server)
        return QString();
    return fPrefix + u'#' + server->host + u':' + server->port;
}

QString MariaDbCaseDatabases::ServerString() const
{
    const std::optional<MariaDbServer> server = TestMariaDbServer();
    if (!server)
        return QString();
    const QChar code1(1);
    return ServerField() + code1 + server->user + code1 + DesxifraClau(server->password);
}

QStringList MariaDbCaseDatabases::Params(const QString& parDatabase) const
{
    const std::optional<MariaDbServer> server = TestMariaDbServer();
    if (!server)
        return {};
    QStringList params{QStringLiteral("DriverID=") + QLatin1String(cMySqlDriverId),
                       QStringLiteral("Server=") + server->host, QStringLiteral("Port=") + server->port,
                       QStringLiteral("Protocol=TCPIP"), QStringLiteral("User_Name=") + server->user,
                       QStringLiteral("Password=") + server->password};
    if (!parDatabase.isEmpty())
        params.append(QStringLiteral("Database=") + parDatabase);
    return params;
}

QStringList MariaDbCaseDatabases::Databases() const
{
    DbConnection server;
    server.Params() = Params();
    server.Connect();
    auto query = server.Open(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                                            "WHERE SCHEMA_NAME LIKE :PREFIX ORDER BY SCHEMA_NAME"),
                             DbParams({{QStringLiteral("PREFIX"), fPrefix + u'%'}}));
    QStringList names;
    while (query->Next())
        names.append(query->Value(0).toString());
    return names;
}

bool EsperaLockMariaDbLliure(DbConnection& parConnexio, const QString& parNom, int parSegons)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT GET_LOCK(:NOM, :ESPERA)"),
                                  DbParams({{QStringLiteral("NOM"), parNom}, {QStringLiteral("ESPERA"), parSegons}}));
    const bool lliure = query->Next() && query->Value(0).toInt() == 1;
    query.reset();
    if (lliure)
        parConnexio.Open(QStringLiteral("SELECT RELEASE_LOCK(:NOM)"), DbParams({{QStringLiteral("NOM"), parNom}}))->Next();
    return lliure;
}
