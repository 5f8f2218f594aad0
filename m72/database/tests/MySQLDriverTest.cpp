/*
 * Checks the MySQL driver on two levels. The first tests need no server: they hand server fields,
 * program codes, years and numbers to the functions that build database names, connection
 * parameters and SQL constants, and compare the resulting text. The later ones derive from a
 * fixture on a real MariaDB server, call the driver, and then look at the outcome from outside it,
 * by listing the databases or querying information_schema. Ip() carries the case's prefix into the
 * driver and Name() puts the same prefix into the expected names, so the two have to agree.
 */
#include "M72.Defs.Entorn.h"
#include "DbConnection.h"
#include "DriverTestComu.h"
#include "M72.BD.Driver.MySQL.h"
#include "M72.BD.TaulesComunes.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "WinPaths.h"

#include <QElapsedTimer>

#include <functional>

namespace {

// Character code 1 separates the parts of a packed text: server, user and password in a server
// string, and year, number, company name and state in the entries of the company lists.
const QString c1(QChar(1));

// ---- Names and parameters

TEST(MySQLNames, ServerFieldGivesPrefixesHostAndPort)
{
    struct Case {
        QString server;
        QString first, second, host, port;
    };
    // The mark behind a prefix gives its role, not its position: "#" closes the first prefix and
    // "%" the second. So "abc#xy%srv:3307" and "xy%abc#srv:3307" both give "abc" and "xy". A colon
    // with nothing behind it gives an empty port.
    const Case cases[] = {
        {"srv", "", "", "srv", ""},
        {"abc#xy%srv:3307", "abc", "xy", "srv", "3307"},
        {"xy%abc#srv:3307", "abc", "xy", "srv", "3307"},
        {"abc#srv", "abc", "", "srv", ""},
        {"srv:", "", "", "srv", ""},
    };
    for (const Case& c : cases) {
        // User and password are packed in as well, so host and port must come out without them:
        // "srv" has to come back as "srv".
        const QString ip = ServerString(c.server, "u", "p");
        EXPECT_EQ(DonaPrefixNomBD(ip), c.first) << c.server.toStdString();
        EXPECT_EQ(DonaSegonPrefixNomBD(ip), c.second) << c.server.toStdString();
        EXPECT_EQ(DonaHostMySQL(ip), c.host) << c.server.toStdString();
        EXPECT_EQ(DonaPortMySQL(ip), c.port) << c.server.toStdString();
    }
}

TEST(MySQLNames, EveryDatabaseOfTheSystem)
{
    struct Case {
        QString server;
        QStringList names;  // common, installer 2018, texts, correspondence, company TX 2018 1
    };
    // The first prefix goes before "M72" and the second right behind it: "abc" + "M72" + "xy" +
    // "_TX". A company name takes the first prefix alone, "abcM72_TX_2018_0001", and pads number
    // "1" to four digits.
    const Case cases[] = {
        {"srv", {"M72_TX", "M72TXINSTAL2018", "M72_M72", "M72_M72CORRESPONDENCIA", "M72_TX_2018_0001"}},
        {"abc#xy%srv:3307",
         {"abcM72xy_TX", "abcM72xyTXINSTAL2018", "abcM72xy_M72", "abcM72xy_M72CORRESPONDENCIA", "abcM72_TX_2018_0001"}},
        {"xy%abc#srv:3307",
         {"abcM72xy_TX", "abcM72xyTXINSTAL2018", "abcM72xy_M72", "abcM72xy_M72CORRESPONDENCIA", "abcM72_TX_2018_0001"}},
    };
    for (const Case& c : cases) {
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_EQ((QStringList{DonaNomBDComuMySQL(c.server, "TX"), DonaNomBDInstaladorMySQL(c.server, "TX", "2018"),
                               DonaNomBDTextesMySQL(c.server), DonaNomBDCorrespondenciaMySQL(c.server),
                               DonaNomBDEmpresaMySQL(c.server, "TX", "2018", "1")}),
                  c.names)
            << c.server.toStdString();
    }
    // With "TX1" a "C" stands where the "1" and the underscore would be, so these companies do not
    // share the "M72_TX_" beginning of program "TX".
    EXPECT_EQ(DonaNomBDEmpresaMySQL("srv", "TX1", "2018", "1"), QStringLiteral("M72_TXC2018_0001"));
    // The installer database may go without a year, and the name then ends at INSTAL. For a
    // company the empty year is refused, as the last entry below shows.
    EXPECT_EQ(DonaNomBDInstaladorMySQL("srv", "TX", ""), QStringLiteral("M72TXINSTAL"));

    // Nothing from outside reaches a statement unchecked.
    const std::function<QString()> refused[] = {
        [] { return DonaNomBDComuMySQL("a`b#srv", "TX"); },
        [] { return DonaNomBDComuMySQL("x%y;DROP DATABASE z#srv", "TX"); },
        [] { return DonaNomBDComuMySQL("srv", "T'"); },
        [] { return DonaNomBDInstaladorMySQL("srv", "TX", "18"); },
        [] { return DonaNomBDEmpresaMySQL("srv", "TX", "20x8", "1"); },
        [] { return DonaNomBDEmpresaMySQL("srv", "TX", "2018", "12345"); },
        [] { return DonaNomBDEmpresaMySQL("srv", "TX", "", "1"); },
    };
    // The calls are wrapped in functions so that they run inside the assertion; made directly in
    // the array, the first exception would leave the test. The entries cover a backtick, a quote,
    // a semicolon, a two-digit year, a letter in the year, a five-digit number and an empty year.
    for (const auto& name : refused)
        EXPECT_THROW(name(), DbEngineError);
}

TEST(MySQLConnectionParams, ServerFieldUserAndPassword)
{
    // List equality goes position by position, so this fixes the order of the parameters as well
    // as their values. Without a port in the server field there is no Port entry.
    const QStringList plain = DonaConnectionParamsMySQL(ServerString("srv", "juan", "secreto"), "M72_TX", {"prog"});
    EXPECT_EQ(plain, (QStringList{"Server=srv", "Protocol=TCPIP", "DriverID=MySQL", "Database=M72_TX",
                                  "User_Name=juan", "Password=secreto", "LoginTimeOut=5", "Compress=True",
                                  "AutoReconnect=True"}));
    const QStringList withPort = DonaConnectionParamsMySQL("abc#srv:3307", "", {});
    // With a port, its entry comes first, and the "abc#" prefix is gone from the Server value.
    EXPECT_EQ(withPort.mid(0, 3), (QStringList{"Port=3307", "Server=srv", "Protocol=TCPIP"}));
    // An empty database name drops the whole entry, which gives a connection to the server itself.
    // A missing user or password keeps its entry, with an empty value.
    EXPECT_FALSE(withPort.contains("Database=") || withPort.join(' ').contains("Database"));
    EXPECT_TRUE(withPort.contains("User_Name=") && withPort.contains("Password="));
    EXPECT_FALSE(DonaConnectionParamsMySQL("srv:", "", {}).join(' ').contains("Port"));
}

TEST(MySQLConnectionParams, SslVerifiesTheServerAgainstTheSystemOrTheNamedAuthority)
{
    // Another switch on the command line does not turn SSL on.
    const QStringList plain = DonaConnectionParamsMySQL("srv", "", {"prog", "/OTRO"});
    EXPECT_FALSE(plain.join(' ').contains("SSL"));
    EXPECT_FALSE(plain.join(' ').contains("secure_auth", Qt::CaseInsensitive));

    // Cleared first, so that a value from the environment of the test run cannot fill the SSL_ca
    // expected empty below, and cleared again at the end so that later tests do not inherit the
    // path.
    TreuVariableEntorn("TAXORA_MYSQL_SSL_CA");
    const QStringList ssl = DonaConnectionParamsMySQL("srv", "", {"prog", "/ssl"});
    EXPECT_TRUE(ssl.contains("UseSSL=true"));
    // The expected paths go through the same conversion as the driver's, so the comparison does
    // not depend on the platform's path form.
    EXPECT_TRUE(ssl.contains("SSL_key=" + winpaths::toLocal("c:\\mline72\\M72client-key.pem")));
    EXPECT_TRUE(ssl.contains("SSL_cert=" + winpaths::toLocal("c:\\mline72\\M72client-cert.pem")));
    // With no authority named the entry is present but empty; it is not left out.
    EXPECT_TRUE(ssl.contains("SSL_ca="));
    PosaVariableEntorn("TAXORA_MYSQL_SSL_CA", "/etc/taxora/ca.pem");
    // The switch counts with "/" or "-" in front and in either case: "/ssl" above, "-SSL" here.
    EXPECT_TRUE(DonaConnectionParamsMySQL("srv", "", {"-SSL"}).contains("SSL_ca=/etc/taxora/ca.pem"));
    TreuVariableEntorn("TAXORA_MYSQL_SSL_CA");
}

TEST(MySQLDriverFactory, EngineOfTheDriver)
{
    const auto driver = CreaDriverEngine(te_MySql);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Engine, te_MySql);
    // A value with no driver behind it throws; the caller does not get an empty pointer to check.
    EXPECT_THROW(CreaDriverEngine(tM72Engine(7)), DbEngineError);
}

TEST(MySQLDriverFactory, ConstantsAndColumnsInMySqlSyntax)
{
    tM72BD_DriverMySQL driver;
    // Quote and backslash each get a backslash in front. Without the C++ escaping, O'Brien\x
    // becomes 'O\'Brien\\x', outer quotes included.
    EXPECT_EQ(driver.Driver_DonaValorConstantCamp(QStringLiteral("O'Brien\\x")), QStringLiteral("'O\\'Brien\\\\x'"));
    EXPECT_EQ(driver.Driver_DonaValorConstantCamp(QDate(2018, 3, 5)), QStringLiteral("'2018-03-05'"));
    // This kind of definition leaves out the name "X" and the default, and the length 10 does not
    // show in a generated key. The blank at the end belongs to the expected text.
    EXPECT_EQ(driver.Driver_DonaCadenaDefincioCamp("X", tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(),
                                                    te_tdc_TipusExcepteDefault),
              QStringLiteral("BIGINT NOT NULL AUTO_INCREMENT "));
}

TEST(MySQLDriverFactory, NoFilesOnAServer)
{
    tM72BD_DriverMySQL driver;
    // Not opened anywhere in this test: the driver has to answer without a working connection,
    // with false or an empty list.
    DbConnection none;
    EXPECT_FALSE(driver.Driver_EsborraDUP(none, "C:\\ZLINE72\\DATOS\\DUP\\TX_2018_0001#41#2018.dup"));
    EXPECT_FALSE(driver.Driver_CreaCarpeta(none, "C:\\ZLINE72\\DATOS\\"));
    EXPECT_TRUE(driver.Driver_DonaLlistaDuplicats("srv", "TX", "C", none).isEmpty());
    // An empty tax year or number creates nothing and leaves the connection as it was.
    none.Params() = {"DriverID=MySQL", "Database=x"};
    EXPECT_FALSE(driver.Driver_CreaBDEmpresa("srv", "TX", "", "1", "C", none));
    EXPECT_FALSE(driver.Driver_CreaBDEmpresa("srv", "TX", "2018", "", "C", none));
    EXPECT_EQ(none.Params(), (QStringList{"DriverID=MySQL", "Database=x"}));
}

// ---- A real server

class MySQLDriverTest : public DriverOnEngineTest<MariaDbTest, tM72BD_DriverMySQL> {
protected:
    // Holds the case's prefix before the "#", so the databases that the driver creates through it
    // are the ones Name() spells.
    QString Ip() const override { return databases.ServerString(); }
    // I_EMPRESA is the column from which the company name is read back, by the list of companies
    // and by the rename tests.
    QString IniColumns() const override { return "I_ID INT, I_EMPRESA VARCHAR(40)"; }
    // The case's own name of a database (the prefix in front).
    QString Name(const QString& parName) const { return databases.Prefix() + parName; }

    // Collects the first column of the result as text, so numbers are compared as strings ("1",
    // "2") and a null reads as an empty string.
    static QStringList Column(DbConnection& parConnection, const QString& parSQL)
    {
        auto query = parConnection.Open(parSQL);
        QStringList values;
        while (query->Next())
            values.append(query->Value(0).toString());
        return values;
    }

    // DATABASE() is the connection's current database, so the connection must be open on the one
    // to be listed. The order makes the result comparable with a sorted list.
    static QStringList Tables(DbConnection& parConnection)
    {
        return Column(parConnection, "SELECT TABLE_NAME FROM information_schema.TABLES "
                                     "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME");
    }

    // A database named by the test itself, beside the driver's.
    void CreateRawDatabase(const QString& parName)
    {
        // Connects with the fixture's own parameters, since the driver's naming functions cannot
        // produce the malformed names wanted here.
        DbConnection server;
        server.Params() = databases.Params();
        server.Connect();
        // A database name cannot be bound as a parameter, so it goes into the statement as a
        // quoted identifier.
        server.ExecSQL("CREATE DATABASE " + QuoteMySqlIdentifier(parName));
    }
};

class MySQLCommonDatabaseTest : public MySQLDriverTest, public ::testing::WithParamInterface<CommonDatabaseCase> {};

TEST_P(MySQLCommonDatabaseTest, IsCreatedWithItsTablesAndTheSupervisor)
{
    const QString program = QString::fromLatin1(GetParam().program);
    DbConnection common;
    OpenCommon(common, program);
    // The whole list is compared, so opening the common database must not leave a second one
    // behind.
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_") + program});
    EXPECT_EQ(Tables(common), GetParam().tables);

    auto query = common.Open("SELECT U_CODIGO, U_NOMBRE, U_SUPER, U_IDIOMA, U_DISCEMP, U_I_MEMBR, U_CLAVE FROM USUARIOS");
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Values(), (tM72ArrayOfVariant{QString("X"), QString("Supervisor"), QString("S"), qint64(1),
                                                   QString("C"), QString("S"), QString("")}));
    // One user and no more: a new common database starts with the supervisor alone.
    EXPECT_FALSE(query->Next());
    // The recipient groups hang on their user.
    EXPECT_EQ(FirstValue(common, "SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                                 "CONSTRAINT_SCHEMA = DATABASE() AND TABLE_NAME = 'CORRESPGES' AND "
                                 "REFERENCED_TABLE_NAME = 'USUARIOS' AND DELETE_RULE = 'CASCADE'"),
              QVariant(qint64(1)));
}

INSTANTIATE_TEST_SUITE_P(Programs, MySQLCommonDatabaseTest, ::testing::ValuesIn(CommonDatabaseCases()),
                         CommonDatabaseCaseName);

// Every table of the common databases, as the context lists them, from the driver's DDL.
TEST_F(MySQLDriverTest, EveryCommonTableIsCreated)
{
    for (const QString product : {"TAXORA7", "DURMA7"}) {
        tM72DefTaules tables;
        AfegeixTaulesComunes(tables, product);
        DbConnection db;
        // A company database serves as an empty place for the tables. The second product takes
        // number 2 because creating number 1 again would return false.
        ASSERT_TRUE(driver.Driver_CreaBDEmpresa(Ip(), "TX", "2018", product == "TAXORA7" ? "1" : "2", "C", db));
        QStringList names;
        for (const tM72DefTaula& table : tables) {
            // As the context does: every structure first, then the processes.
            db.ExecuteScript(driver.Driver_DonaDDLCrearTaula(table, te_edEstructura));
            names.append(table.Nom);
        }
        // By now the structures of the whole list exist, so a statement here can refer to another
        // table wherever that one stands in the list.
        for (const tM72DefTaula& table : tables)
            db.ExecuteScript(driver.Driver_DonaDDLCrearTaula(table, te_edProcessos));
        // Tables() answers in name order while the definitions come in their own order, so the
        // expected names are sorted too.
        names.sort();
        EXPECT_EQ(Tables(db), names) << product.toStdString();
        EXPECT_EQ(FirstValue(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_COLLATION <> 'utf8mb3_spanish_ci'"),
                  QVariant(qint64(0)));
    }
}

TEST_F(MySQLDriverTest, FamilyDatabasesAreCreatedOnFirstOpen)
{
    DbConnection texts;
    // The call returns no result; success is read from the connection. Nothing created this
    // database beforehand, so opening it has to.
    driver.Driver_ObraBDTextesiAnnexes(Ip(), texts);
    ASSERT_TRUE(texts.Connected());
    EXPECT_EQ(Tables(texts), (QStringList{"ANEXOS", "CODPOST", "TEXTOS"}));

    DbConnection mail;
    driver.Driver_ObraBDCorrespondencia(Ip(), mail);
    ASSERT_TRUE(mail.Connected());
    EXPECT_EQ(Tables(mail), (QStringList{"PSCFG", "SPOOLER"}));
    mail.ExecSQL("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')");
    mail.ExecSQL("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')");
    // The inserts give no S_ID: the table numbers its rows itself, from 1.
    EXPECT_EQ(Column(mail, "SELECT S_ID FROM SPOOLER ORDER BY S_ID"), (QStringList{"1", "2"}));

    // The empty year stands for a database of its own, M72TXINSTAL, with the same two tables and
    // the same single CONFIG row as the one for 2018.
    for (const QString year : {"2018", ""}) {
        DbConnection installer;
        driver.Driver_ObraBDInstalador(Ip(), "TX", year, installer);
        ASSERT_TRUE(installer.Connected());
        EXPECT_EQ(Tables(installer), (QStringList{"CONFIG", "INSTAL"}));
        auto row = installer.Open("SELECT C_ID, C_ACTIVO, C_INTER, C_ULT_C, C_ULT_TXT FROM CONFIG");
        ASSERT_TRUE(row->Next());
        EXPECT_EQ(row->Values(), (tM72ArrayOfVariant{qint64(1), QString("S"), QVariant(), QVariant(), QVariant()}));
    }
    // The names compare by character code, where "T" comes before "_", so the M72TXINSTAL names
    // precede the M72_ ones.
    EXPECT_EQ(databases.Databases(), (QStringList{Name("M72TXINSTAL"), Name("M72TXINSTAL2018"), Name("M72_M72"),
                                                  Name("M72_M72CORRESPONDENCIA")}));

    // Opening again connects to what is there.
    DbConnection again;
    driver.Driver_ObraBDInstalador(Ip(), "TX", "2018", again);
    ASSERT_TRUE(again.Connected());
    // A count of 1 shows that the second opening did not insert the CONFIG row again.
    EXPECT_EQ(FirstValue(again, "SELECT COUNT(*) FROM CONFIG"), QVariant(qint64(1)));
}

TEST_F(MySQLDriverTest, CommonDatabaseIsCreatedOnlyWhenAllowed)
{
    DbConnection common;
    bool ok = false;
    driver.Driver_ObraBDComu(Ip(), "TX", common, ok, false);
    // A missing database that may not be created is not a failure: ok is true with the connection
    // closed. Callers have to look at Connected() as well.
    EXPECT_TRUE(ok);
    EXPECT_FALSE(common.Connected());
    EXPECT_TRUE(databases.Databases().isEmpty());

    driver.Driver_ObraBDComu(Ip(), "ZP", common, ok, true);
    EXPECT_TRUE(common.Connected());
    // Program "ZP" is led to the common database with code "LG", not to one named after itself.
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_LG")});
    EXPECT_EQ(FirstValue(common, "SELECT U_ICONOS_M FROM USUARIOS"), QVariant(QString("")));

    // A malformed program code throws; it is not reported through ok.
    EXPECT_THROW(driver.Driver_ObraBDComu(Ip(), "..", common, ok, true), DbEngineError);
}

TEST_F(MySQLDriverTest, SpoolerGetsTheReasonColumnOnce)
{
    // The steps of the check belong to the shared fixture; the function passed in supplies this
    // driver's way of opening the database.
    ExpectSpoolerGetsTheReasonColumnOnce([this](DbConnection& parMail) { driver.Driver_ObraBDCorrespondencia(Ip(), parMail); });
}

TEST_F(MySQLDriverTest, UsersTableGetsTheLaterColumnOnce)
{
    ExpectUsersTableGetsTheLaterColumnOnce([this](DbConnection& parCommon) { OpenCommon(parCommon); },
                                           "SELECT * FROM USUARIOS LIMIT 1");
}

TEST_F(MySQLDriverTest, ServerTestAnswersByWhatTheServerSaid)
{
    EXPECT_EQ(driver.Driver_TestConnexioServidor(Ip(), "TX"), te_rtc_Si);
    // The server test opens the common database for its answer, and so creates it when it is
    // missing.
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_TX")});

    // Put together by hand, because Ip() already carries the right password. The parts follow the
    // usual order of server, user and password, with c1 between them.
    const QString wrongPassword = databases.ServerField() + c1 + TestMariaDbServer()->user + c1 + DesxifraClau("bad");
    EXPECT_EQ(driver.Driver_TestConnexioServidor(wrongPassword, "TX"), te_rtc_UsuariPswIncorrecte);

    QElapsedTimer timer;
    timer.start();
    // Nothing is expected to listen on port 1, so here no server answers, while above one answered
    // and refused the user. The results differ.
    EXPECT_EQ(driver.Driver_TestConnexioServidor("127.0.0.1:1", "TX"), te_rtc_No);
    DbConnection common;
    // Marker values: after a failed opening the connection must hold the parameters it had before,
    // not those of the attempt.
    common.Params() = {"DriverID=MySQL", "Database=untouched"};
    bool ok = false;
    driver.Driver_ObraBDComu("127.0.0.1:1", "TX", common, ok, true);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(common.Connected());
    EXPECT_EQ(common.Params(), (QStringList{"DriverID=MySQL", "Database=untouched"}));
    // The log-in window says why.
    EXPECT_EQ(common.LastError().Kind, ekServerGone);
    EXPECT_FALSE(common.LastError().Message.isEmpty());
    // The limit of ten seconds covers both attempts on the dead port, the server test and the
    // opening.
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(MySQLDriverTest, CompanyDatabaseIsCreatedOnce)
{
    DbConnection company;
    ASSERT_TRUE(driver.Driver_CreaBDEmpresa(Ip(), "TX", "2018", "1", "C", company));
    EXPECT_TRUE(company.Connected());
    EXPECT_EQ(FirstValue(company, "SELECT DATABASE()"), QVariant(Name("M72_TX_2018_0001")));
    EXPECT_EQ(FirstValue(company, "SELECT DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                                  "WHERE SCHEMA_NAME = DATABASE()"),
              QVariant(QString("utf8mb3_spanish_ci")));

    DbConnection again;
    // "0001" and "1" lead to the same name, M72_TX_2018_0001, so this is a repeated creation and
    // returns false.
    EXPECT_FALSE(driver.Driver_CreaBDEmpresa(Ip(), "TX", "2018", "0001", "C", again));
    // A letter in the year, a backtick that would end a quoted identifier, and a fifth digit.
    // Creation answers these with false, where the naming function alone throws.
    const std::pair<QString, QString> refused[] = {{"20x8", "1"}, {"2018", "1`; DROP DATABASE x; --"}, {"2018", "12345"}};
    for (const auto& [year, number] : refused) {
        DbConnection other;
        EXPECT_FALSE(driver.Driver_CreaBDEmpresa(Ip(), "TX", year, number, "C", other));
        EXPECT_FALSE(other.Connected());
    }
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_TX_2018_0001")});

    DbConnection opened;
    // Created with "C" and opened with "X": this argument has no part in finding the database.
    driver.Driver_ObraBDEmpresa(Ip(), "TX", "2018", "1", "X", opened);
    EXPECT_TRUE(opened.Connected());
    DbConnection missing;
    // Opening a company that does not exist leaves the connection closed and creates nothing,
    // unlike the family databases, which come into being on first opening.
    driver.Driver_ObraBDEmpresa(Ip(), "TX", "2017", "0001", "C", missing);
    EXPECT_FALSE(missing.Connected());
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_TX_2018_0001")});
}

TEST_F(MySQLDriverTest, ListsOfTaxYearsAndCompaniesFollowTheDatabaseNames)
{
    CreateCompany("TX", "2018", "1", QStringLiteral("ACME, S.L. Ñ"));
    // Created without a company name, as are the next two of the program: the information below
    // reports 2018/0003 and 2019/0001 as unfinished ("IN").
    CreateCompany("TX", "2018", "3");
    CreateCompany("TX", "2019", "1");
    CreateCompany("KV", "2017", "2");
    CreateCompany("TX1", "2016", "4");
    // Names that only look like a company's.
    for (const char* name : {"M72_TX_2018_01", "M72_TX_2018_00012", "M72_TX_20X8_0005", "M72_TX_2018_0007X"})
        CreateRawDatabase(Name(name));

    DbConnection common;
    OpenCommon(common);
    const QString ip = Ip();
    // The separator at the end is part of an entry; name and state are later added right behind
    // it.
    auto entry = [](const char* year, const char* number) { return year + c1 + number + c1; };
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, ""),
              (QStringList{entry("2018", "0001"), entry("2018", "0003"), entry("2019", "0001")}));
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, "2019"), QStringList{entry("2019", "0001")});
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "KV", "C", common, ""), QStringList{entry("2017", "0002")});
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "TX1", "C", common, ""), QStringList{entry("2016", "0004")});
    // The year 2018 has two companies but is listed once.
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "C", common, ""), (QStringList{"2018", "2019"}));
    // The number filter is padded like the names: "3" finds 0003, which exists in 2018 alone.
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "C", common, "3"), QStringList{"2018"});
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "C", common, "0009"), QStringList{});
    // "%" is a wildcard in LIKE, so a year containing it is refused, not used as a filter.
    EXPECT_THROW(driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, "2018%"), DbEngineError);

    // Another server prefix sees none of them.
    const QString other = "zz" + databases.Prefix() + "#" + ip.section('#', 1);
    // The other prefix ends in this case's own, so a search matching the name anywhere, not from
    // its start, would find the companies here.
    EXPECT_TRUE(driver.Driver_DonaLlistaEmpreses(other, "TX", "C", common, "").isEmpty());

    // A company without its initial-data table is a creation that did not finish, and marks
    // only itself; one whose table cannot be read is an error.
    {
        DbConnection damaged;
        ASSERT_TRUE(driver.Driver_CreaBDEmpresa(ip, "TX", "2019", "2", "C", damaged));
        // The table exists but lacks I_EMPRESA, so reading the company name fails and the state
        // becomes "ER", not "IN".
        damaged.ExecuteScript("CREATE TABLE TXINI (X_OTRO INTEGER)");
        damaged.ExecSQL("INSERT INTO TXINI VALUES (1)");
    }
    QStringList info = driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, "");
    // Works on the list in place: the entries go in as year and number and come out with company
    // name and state added, the name empty unless the state is "OK".
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, info);
    EXPECT_EQ(info, (QStringList{entry("2018", "0001") + QStringLiteral("ACME, S.L. Ñ") + c1 + "OK",
                                 entry("2018", "0003") + c1 + "IN", entry("2019", "0001") + c1 + "IN",
                                 entry("2019", "0002") + c1 + "ER"}));
    QStringList none;
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, none);
    EXPECT_TRUE(none.isEmpty());

    // Twelve entries: the first ten are answered.
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append(entry("2018", "0001"));
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, twelve);
    // The caller's own list is cut to ten, so entries eleven and twelve are gone unless the caller
    // kept a copy.
    EXPECT_EQ(twelve.size(), 10);
}

TEST_F(MySQLDriverTest, CompanyDatabaseIsDeletedUnlessInUse)
{
    CreateCompany("TX", "2018", "3");
    {
        // The block ends the life of both connections. The deletion after it succeeds only because
        // nobody has the company open any more.
        DbConnection user;
        driver.Driver_ObraBDEmpresa(Ip(), "TX", "2018", "3", "C", user);
        ASSERT_TRUE(user.Connected());
        // The asking connection counts itself, so 1 means that nobody else is connected.
        EXPECT_EQ(driver.Driver_DonaConnexionsActives(user, "TX", Ip(), "2018", "3", "C"), 1);
        DbConnection second;
        driver.Driver_ObraBDEmpresa(Ip(), "TX", "2018", "3", "C", second);
        EXPECT_EQ(driver.Driver_DonaConnexionsActives(user, "TX", Ip(), "2018", "3", "C"), 2);
        EXPECT_FALSE(driver.Driver_EsborraBDEmpresa(Ip(), "TX", "2018", "3", "C"));
        EXPECT_EQ(databases.Databases(), QStringList{Name("M72_TX_2018_0003")});
    }
    EXPECT_TRUE(driver.Driver_EsborraBDEmpresa(Ip(), "TX", "2018", "3", "C"));
    EXPECT_TRUE(databases.Databases().isEmpty());
    EXPECT_FALSE(driver.Driver_EsborraBDEmpresa(Ip(), "TX", "2018", "3", "C"));
    DbConnection closed;
    // A closed connection gives 0 because it cannot ask, which is not the same as a company
    // without users.
    EXPECT_EQ(driver.Driver_DonaConnexionsActives(closed, "TX", Ip(), "2018", "3", "C"), 0);
}

TEST_F(MySQLDriverTest, RenamingMovesTheTablesOrTouchesNothing)
{
    CreateCompany("TX", "2018", "1", "UNO");
    CreateCompany("TX", "2018", "2", "DOS");
    const QString ip = Ip();
    // The results seen here: 0 moved, 1 the target already exists, 2 a name is refused ("T."), 3
    // the source does not exist, 4 the company cannot be moved or is in use.
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "TX", "0002", "C"), 1);
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "T.", "0005", "C"), 2);
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0009", "TX", "0005", "C"), 3);
    EXPECT_EQ(databases.Databases(), (QStringList{Name("M72_TX_2018_0001"), Name("M72_TX_2018_0002")}));

    // Program code and number change together; the year stays, as the function takes a single one.
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "KV", "0005", "C"), 0);
    EXPECT_EQ(databases.Databases(), (QStringList{Name("M72_KV_2018_0005"), Name("M72_TX_2018_0002")}));
    DbConnection moved;
    driver.Driver_ObraBDEmpresa(ip, "KV", "2018", "5", "C", moved);
    ASSERT_TRUE(moved.Connected());
    EXPECT_EQ(FirstValue(moved, "SELECT I_EMPRESA FROM TXINI"), QVariant(QString("UNO")));

    // A table with triggers cannot move to another database: nothing changes.
    moved.ExecuteScript("CREATE TABLE T (X INT);\r\nCREATE TRIGGER TT BEFORE INSERT ON T FOR EACH ROW SET NEW.X = 1;");
    // Closed before renaming, because an open connection is itself a reason for result 4 and would
    // hide whether the trigger was noticed. The same holds for the view below.
    moved.Disconnect();
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "KV", "2018", "5", "KV", "6", "C"), 4);
    EXPECT_EQ(databases.Databases(), (QStringList{Name("M72_KV_2018_0005"), Name("M72_TX_2018_0002")}));

    // Views and procedures would be lost with the source: refused before anything moves.
    DbConnection two;
    driver.Driver_ObraBDEmpresa(ip, "TX", "2018", "2", "C", two);
    two.ExecuteScript("CREATE VIEW V AS SELECT I_EMPRESA FROM TXINI");
    two.Disconnect();
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "2", "TX", "7", "C"), 4);
    EXPECT_EQ(databases.Databases(), (QStringList{Name("M72_KV_2018_0005"), Name("M72_TX_2018_0002")}));
}

// Another workstation has the company open: refused before any table moves, as on Firebird.
TEST_F(MySQLDriverTest, RenamingACompanyInUseIsRefusedBeforeAnythingMoves)
{
    CreateCompany("TX", "2018", "1", "UNO");
    DbConnection user;
    driver.Driver_ObraBDEmpresa(Ip(), "TX", "2018", "1", "C", user);
    ASSERT_TRUE(user.Connected());
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(Ip(), "TX", "2018", "1", "TX", "2", "C"), 4);
    EXPECT_EQ(databases.Databases(), QStringList{Name("M72_TX_2018_0001")});
    // The connection that was open all along still reads its table, so no table was moved away
    // under it.
    EXPECT_EQ(FirstValue(user, "SELECT I_EMPRESA FROM TXINI"), QVariant(QString("UNO")));
}

}  // namespace
