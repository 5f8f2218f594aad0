/*
 * Tests the Firebird driver in two stages: plain functions for folders, credentials and connection
 * parameters first, then the driver's operations on real embedded databases below a temporary
 * root. Paths are passed in Windows form, and the tests look for the resulting files under that
 * root. Company tests call CreateDataFolder before they create databases, and listing tests also
 * open the common database. Since many operations answer with a flag, a code or nothing, the tests
 * also check Connected(), the files on disk and rows read back.
 */
#include "M72.Defs.Entorn.h"
#include "DbConnection.h"
#include "DriverTestComu.h"
#include "FirebirdFixture.h"
#include "FirebirdIsql.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.FireBird.DDL.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.Errors.h"
#include "WinPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Parts the fields of one entry in the driver's lists, for example year, company number and name.
const QString c1(QChar(1));
// Stands before the file size in the list of duplicates, where c1 already parts the other fields.
const QString c2(QChar(2));

// ---- Names, folders and parameters

TEST(FirebirdFolders, DriveLetterGivesTheFolders)
{
    // The letter is taken in either case and with or without its colon. An empty string or
    // something that is not a letter, such as 1, falls back to drive C.
    const std::pair<QString, QString> dades[] = {
        {"d:", "D:\\ZLINE72\\DATOS\\"}, {"", "C:\\ZLINE72\\DATOS\\"}, {"1", "C:\\ZLINE72\\DATOS\\"},
        {"e", "E:\\ZLINE72\\DATOS\\"}};
    for (const auto& [disc, ruta] : dades)
        EXPECT_EQ(DonaRutaDades(disc), ruta) << disc.toStdString();
    EXPECT_EQ(DonaRutaDuplicats("e"), QStringLiteral("E:\\ZLINE72\\DATOS\\DUP\\"));
    // The three places take program, year and company number, in that order, as in
    // TX_2018_0001.GDB.
    EXPECT_EQ(DonaPlantillaFitxerEmpresa("C"), QStringLiteral("C:\\ZLINE72\\DATOS\\%s_%s_%s.GDB"));
}

TEST(FirebirdFolders, DuplicateDescriptionIsDecoded)
{
    // Two hexadecimal digits make one character, so 414243 reads ABC and D1 reads Ñ. The line feed
    // in 0A41 comes out as a blank, which keeps a description on one line, and an odd last digit
    // is dropped: 4142F gives AB.
    const std::pair<QString, QString> cases[] = {
        {"414243", "ABC"}, {"D1", QStringLiteral("Ñ")}, {"0A41", " A"}, {"4142F", "AB"}, {"", ""}};
    for (const auto& [hexa, text] : cases)
        EXPECT_EQ(DescodificaHexa(hexa), text) << hexa.toStdString();
    // G is no hexadecimal digit, and a complete pair that cannot be read raises an error instead
    // of being skipped.
    EXPECT_THROW(DescodificaHexa("4G"), EConvertError);
}

TEST(FirebirdCredentials, ServerStringGivesUserAndPassword)
{
    struct Case {
        QString ipServidor;
        QString user;
        QString password;
    };
    // Defaults apply only when the string names neither user nor password. As soon as one of them
    // is given, the other stays empty and is not filled from the defaults.
    const Case cases[] = {
        {"fbserver", "SYSDBA", "pondvilex"},
        {ServerString("fbserver", "JUAN", ""), "JUAN", ""},
        {ServerString("fbserver", "", "secreto"), "", "secreto"},
        {ServerString("fbserver", "JUAN", "secreto"), "JUAN", "secreto"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a value left by an earlier row cannot make a later one
        // pass.
        QString user;
        QString password;
        DonaUsuariPswFireBird(c.ipServidor, user, password);
        EXPECT_EQ(user, c.user) << c.ipServidor.toStdString();
        EXPECT_EQ(password, c.password) << c.ipServidor.toStdString();
    }
    // Parsing a bare server name leaves user and password empty. The defaults are therefore added
    // by DonaUsuariPswFireBird and not by the parser.
    const ServerStringFields onlyServer = ReadServerString("fbserver");
    EXPECT_EQ(onlyServer.server, QStringLiteral("fbserver"));
    EXPECT_TRUE(onlyServer.user.isEmpty() && onlyServer.storedPassword.isEmpty());
}

TEST(FirebirdCredentials, DefaultPasswordIsASetting)
{
    PosaVariableEntorn("TAXORA_FB_PASSWORD_DEFECTO", "otra");
    QString user;
    QString password;
    DonaUsuariPswFireBird("fbserver", user, password);
    // Removed before the check, because the environment belongs to the whole process and the test
    // above counts on the setting being absent.
    TreuVariableEntorn("TAXORA_FB_PASSWORD_DEFECTO");
    EXPECT_EQ(password, QStringLiteral("otra"));
}

TEST(FirebirdConnectionParams, EmbeddedFileOrServerPath)
{
    TempInstallRoot root;
    struct Case {
        QString server;
        QString serverLine;
        QString databaseLine;
    };
    // An empty server or localhost means that the file is on this machine, so the path is
    // translated to the temporary root. For another server the Windows path stays as it is, since
    // that server resolves it. A port is added when the string names none, and a port that is
    // given is kept.
    const Case cases[] = {
        {"", "Server=", "Database=" + root.file("TX.GDB")},
        {"fbserver", "Server=fbserver/24165", "Database=C:\\ZLINE72\\TX.GDB"},
        {"fbserver/3050", "Server=fbserver/3050", "Database=C:\\ZLINE72\\TX.GDB"},
        {"localhost", "Server=localhost/24165", "Database=" + root.file("TX.GDB")},
    };
    for (const Case& c : cases) {
        DbConnection connection;
        PosaConnectionParamsFireBird(connection, c.server, "C:\\ZLINE72\\TX.GDB");
        EXPECT_TRUE(connection.Params().contains(c.serverLine)) << c.server.toStdString();
        EXPECT_TRUE(connection.Params().contains(c.databaseLine)) << c.server.toStdString();
        EXPECT_TRUE(connection.Params().contains("CharacterSet=UTF8"));
        EXPECT_TRUE(connection.Params().contains("User_Name=SYSDBA"));
    }
}

TEST(FirebirdDriverFactory, EngineOfTheDriver)
{
    // Asserted before use, because the next line dereferences the pointer.
    const auto driver = CreaDriverEngine(te_FireBird);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Engine, te_FireBird);
}

// ---- Real embedded databases

class FirebirdDriverTest : public DriverOnEngineTest<FirebirdTest, tM72BD_DriverFireBird> {
protected:
    QString Ip() const override { return EmbeddedServer(); }
    QString IniColumns() const override { return "I_ID INTEGER, I_EMPRESA CHAR(40)"; }

    // Lists the tables created by the program in name order, so a result can be compared with a
    // fixed list. The system flag may be NULL as well as 0 for such tables, hence COALESCE, and
    // the catalogue pads its names with blanks, hence TRIM.
    static QStringList Tables(DbConnection& parConnection)
    {
        auto query = parConnection.Open(
            "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
            "ORDER BY 1");
        QStringList tables;
        while (query->Next())
            tables.append(query->Value(0).toString());
        return tables;
    }

    // Company databases and duplicates need these folders to exist. A failed ASSERT in here ends
    // this helper but not the calling test, which would go on and report further failures.
    void CreateDataFolder()
    {
        DbConnection common;
        OpenCommon(common);
        ASSERT_TRUE(driver.Driver_CreaCarpeta(common, "C:\\ZLINE72\\"));
        ASSERT_TRUE(driver.Driver_CreaCarpeta(common, "C:\\ZLINE72\\DATOS\\"));
        ASSERT_TRUE(driver.Driver_CreaCarpeta(common, "C:\\ZLINE72\\DATOS\\DUP\\"));
    }
};

// Repeats the check of a new common database for the programs listed by CommonDatabaseCases.
class FirebirdCommonDatabaseTest : public FirebirdDriverTest,
                                   public ::testing::WithParamInterface<CommonDatabaseCase> {};

TEST_P(FirebirdCommonDatabaseTest, IsCreatedWithItsTablesAndTheSupervisor)
{
    const QString program = QString::fromLatin1(GetParam().program);
    DbConnection common;
    OpenCommon(common, program);
    EXPECT_TRUE(QFileInfo(root.file(program + ".GDB")).isFile());
    EXPECT_EQ(Tables(common), GetParam().tables);

    // Text columns of fixed length come back padded, so the longer ones are trimmed. The
    // comparison is by typed value: whole numbers arrive as 64-bit integers, which is why the
    // expected 1 is written as qint64.
    auto query = common.Open("SELECT TRIM(U_CODIGO), TRIM(U_NOMBRE), U_SUPER, U_IDIOMA, U_DISCEMP, U_I_MEMBR, "
                             "TRIM(U_CLAVE) FROM USUARIOS");
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Values(), (tM72ArrayOfVariant{QString("X"), QString("Supervisor"), QString("S"), qint64(1),
                                                   QString("C"), QString("S"), QString("")}));
    // A second row would mean that the supervisor had been inserted twice.
    EXPECT_FALSE(query->Next());
    query.reset();

    // The server-side functions are declared for a server that has them; of the two
    // procedures only the one that needs no such library compiles here.
    EXPECT_EQ(FirstValue(common, "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'M72UDF'").toInt(), 11);
    EXPECT_EQ(FirstValue(common, "SELECT LIST(TRIM(RDB$PROCEDURE_NAME)) FROM RDB$PROCEDURES"),
              QVariant("M72LISTANOMBREEMPRESAS"));
}

INSTANTIATE_TEST_SUITE_P(Programs, FirebirdCommonDatabaseTest, ::testing::ValuesIn(CommonDatabaseCases()),
                         CommonDatabaseCaseName);

// These databases have no separate creation step: opening one that is missing creates the file,
// its tables and its first rows.
TEST_F(FirebirdDriverTest, FamilyDatabasesAreCreatedOnFirstOpen)
{
    DbConnection texts;
    driver.Driver_ObraBDTextesiAnnexes(EmbeddedServer(), texts);
    ASSERT_TRUE(texts.Connected());
    EXPECT_TRUE(QFileInfo(root.file("M72.GDB")).isFile());
    EXPECT_EQ(Tables(texts), (QStringList{"ANEXOS", "CODPOST", "TEXTOS"}));
    // The context adds INI to it later; its DDL must run there as well.
    tM72DefTaules family;
    // The call fills the list, and its first table is the INI table looked for below. Structure
    // and processes are asked for together, as one script.
    AfegeixTaulesBDTextesiAnnexes(family);
    texts.ExecuteScript(driver.Driver_DonaDDLCrearTaula(family.first(), {te_edEstructura, te_edProcessos}));
    EXPECT_TRUE(Tables(texts).contains("INI"));

    DbConnection mail;
    driver.Driver_ObraBDCorrespondencia(EmbeddedServer(), mail);
    ASSERT_TRUE(mail.Connected());
    EXPECT_TRUE(QFileInfo(root.file("M72CORRESPONDENCIA.GDB")).isFile());
    EXPECT_EQ(Tables(mail), (QStringList{"PSCFG", "SPOOLER"}));

    // The year is part of the file name and may be empty, which gives TXINSTAL2018.GDB and
    // TXINSTAL.GDB. The connection lives inside the loop, so it is closed before the file is
    // opened again further down.
    for (const QString year : {"2018", ""}) {
        DbConnection installer;
        driver.Driver_ObraBDInstalador(EmbeddedServer(), "TX", year, installer);
        ASSERT_TRUE(installer.Connected());
        EXPECT_TRUE(QFileInfo(root.file("TXINSTAL" + year + ".GDB")).isFile());
        EXPECT_EQ(Tables(installer), (QStringList{"CONFIG", "INSTAL"}));
        auto row = installer.Open("SELECT C_ID, C_ACTIVO, C_INTER, C_ULT_C, C_ULT_TXT FROM CONFIG");
        ASSERT_TRUE(row->Next());
        // Empty QVariants stand for NULL columns. The first row sets just the identifier and the
        // active mark.
        EXPECT_EQ(row->Values(), (tM72ArrayOfVariant{qint64(1), QString("S"), QVariant(), QVariant(), QVariant()}));
    }

    // Opening again connects to what is there.
    DbConnection again;
    driver.Driver_ObraBDInstalador(EmbeddedServer(), "TX", "2018", again);
    ASSERT_TRUE(again.Connected());
    // Still one row: the initial data is written when the database is created, not at each
    // opening.
    EXPECT_EQ(FirstValue(again, "SELECT COUNT(*) FROM CONFIG").toInt(), 1);
}

TEST_F(FirebirdDriverTest, CommonDatabaseIsCreatedOnlyWhenAllowed)
{
    DbConnection common;
    bool ok = false;
    // With creation refused, ok is still true although nothing was opened. A caller has to ask
    // Connected() to know whether there is a database.
    driver.Driver_ObraBDComu(EmbeddedServer(), "TX", common, ok, false);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(common.Connected());
    EXPECT_FALSE(QFileInfo::exists(root.file("TX.GDB")));

    // The program asked for and the file created differ here: ZP works on the common database
    // LG.GDB, and no ZP.GDB may appear.
    driver.Driver_ObraBDComu(EmbeddedServer(), "ZP", common, ok, true);
    EXPECT_TRUE(common.Connected());
    EXPECT_TRUE(QFileInfo(root.file("LG.GDB")).isFile());
    EXPECT_FALSE(QFileInfo::exists(root.file("ZP.GDB")));

    // The program name becomes part of a file name, so a value that is a path step is rejected
    // with an exception and not just with a flag.
    EXPECT_THROW(driver.Driver_ObraBDComu(EmbeddedServer(), "..", common, ok, true), DbEngineError);
}

TEST_F(FirebirdDriverTest, SpoolerGetsTheReasonColumnOnce)
{
    // The shared check receives the opening as a function, so it can open the database again
    // whenever it needs to and confirm that the column is not added twice.
    ExpectSpoolerGetsTheReasonColumnOnce([this](DbConnection& parMail) { driver.Driver_ObraBDCorrespondencia(EmbeddedServer(), parMail); });
}

TEST_F(FirebirdDriverTest, UsersTableGetsTheLaterColumnOnce)
{
    // The query is passed in because limiting the rows is written differently from engine to
    // engine; FIRST 1 is Firebird's form.
    ExpectUsersTableGetsTheLaterColumnOnce([this](DbConnection& parCommon) { OpenCommon(parCommon); },
                                           "SELECT FIRST 1 * FROM USUARIOS");
}

// The connection test is not a mere question: on a server that answers, it leaves the common
// database created.
TEST_F(FirebirdDriverTest, ServerTestCreatesTheCommonDatabase)
{
    EXPECT_EQ(driver.Driver_TestConnexioServidor(EmbeddedServer(), "TX"), te_rtc_Si);
    EXPECT_TRUE(QFileInfo(root.file("TX.GDB")).isFile());
}

TEST_F(FirebirdDriverTest, UnreachableServerAnswersNoAndLeavesTheConnectionAlone)
{
    // The time covers both attempts below, which together must give up within ten seconds, so that
    // a log-in window does not hang on a dead server.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(driver.Driver_TestConnexioServidor("127.0.0.1/1", "TX"), te_rtc_No);

    DbConnection common;
    // Filled with recognisable values beforehand. After the failed attempt they must be unchanged,
    // which shows that the driver did not write its own parameters into the caller's connection.
    common.Params() = {"DriverID=FB", "Database=untouched"};
    bool ok = false;
    driver.Driver_ObraBDComu("127.0.0.1/1", "TX", common, ok, true);
    // As with a refused creation, ok stays true here. The failure shows in Connected() and in
    // LastError().
    EXPECT_TRUE(ok);
    EXPECT_FALSE(common.Connected());
    EXPECT_EQ(common.Params(), (QStringList{"DriverID=FB", "Database=untouched"}));
    // The log-in window says why.
    EXPECT_EQ(common.LastError().Kind, ekServerGone);
    EXPECT_FALSE(common.LastError().Message.isEmpty());
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(FirebirdDriverTest, CompanyDatabaseIsCreatedInTheDataFolder)
{
    CreateDataFolder();
    DbConnection company;
    // The number is given as 1 and the file is named with 0001: short numbers are filled with
    // zeros to four digits.
    ASSERT_TRUE(driver.Driver_CreaBDEmpresa(EmbeddedServer(), "TX", "2018", "1", "C", company));
    EXPECT_TRUE(company.Connected());
    EXPECT_TRUE(QFileInfo(root.file("DATOS/TX_2018_0001.GDB")).isFile());
    EXPECT_EQ(FirstValue(company, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), QVariant("ISO8859_1"));

    // An existing database is never created over.
    DbConnection again;
    // The same company written as 0001 leads to the same file, so the call answers false and the
    // database keeps its contents.
    EXPECT_FALSE(driver.Driver_CreaBDEmpresa(EmbeddedServer(), "TX", "2018", "0001", "C", again));

    // Refused are an empty year, an empty number, a year with a letter in it, a number holding a
    // path step and a number of five digits. Such values would give file names that the listings
    // could not read back, or files in another folder.
    const std::pair<QString, QString> refused[] = {{"", "1"}, {"2018", ""}, {"20x8", "1"}, {"2018", "../1"},
                                                   {"2018", "12345"}};
    for (const auto& [year, number] : refused) {
        DbConnection other;
        EXPECT_FALSE(driver.Driver_CreaBDEmpresa(EmbeddedServer(), "TX", year, number, "C", other));
        EXPECT_FALSE(other.Connected());
    }
    // Lists plain files only, so the DUP folder does not count. A file left behind by one of the
    // refused calls would show up here.
    EXPECT_EQ(QDir(root.file("DATOS")).entryList(QDir::Files), QStringList{"TX_2018_0001.GDB"});

    DbConnection opened;
    driver.Driver_ObraBDEmpresa(EmbeddedServer(), "TX", "2018", "0001", "c", opened);
    EXPECT_TRUE(opened.Connected());
    DbConnection missing;
    // Unlike the family databases, a missing company database is not created on opening. The
    // connection stays closed and no file appears.
    driver.Driver_ObraBDEmpresa(EmbeddedServer(), "TX", "2017", "0001", "C", missing);
    EXPECT_FALSE(missing.Connected());
    EXPECT_FALSE(QFileInfo::exists(root.file("DATOS/TX_2017_0001.GDB")));
}

TEST_F(FirebirdDriverTest, ListsOfTaxYearsAndCompaniesFollowTheFiles)
{
    CreateDataFolder();
    CreateCompany("TX", "2018", "1", QStringLiteral("ACME, S.L. Ñ"));
    CreateCompany("TX", "2018", "3");
    CreateCompany("TX", "2019", "1");
    CreateCompany("KV", "2017", "2");

    DbConnection common;
    OpenCommon(common);
    const QString ip = EmbeddedServer();
    // The year 2018 has two companies but is listed once. A company number narrows the list to the
    // years in which that company exists, and a drive without data gives an empty list.
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "C", common, ""), (QStringList{"2018", "2019"}));
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "C", common, "0003"), QStringList{"2018"});
    EXPECT_EQ(driver.Driver_DonaLlistaExercicis(ip, "TX", "D", common, ""), QStringList{});
    // Entries end in a separator after the company number, so DonaInfoEmpreses can append the name
    // and the state directly.
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, ""),
              (QStringList{"2018" + c1 + "0001" + c1, "2018" + c1 + "0003" + c1, "2019" + c1 + "0001" + c1}));
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, "2019"), QStringList{"2019" + c1 + "0001" + c1});
    EXPECT_EQ(driver.Driver_DonaLlistaEmpreses(ip, "KV", "C", common, ""), QStringList{"2017" + c1 + "0002" + c1});

    QStringList info = driver.Driver_DonaLlistaEmpreses(ip, "TX", "C", common, "");
    // The list is both input and output. Three entries go in and one comes back, the first of
    // them, completed with the name stored in its database and the state OK.
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, info);
    EXPECT_EQ(info, QStringList{"2018" + c1 + "0001" + c1 + QStringLiteral("ACME, S.L. Ñ") + c1 + "OK"});
    // A database without its initial-data table is a creation that did not finish; a file
    // that is no database cannot be read.
    QStringList withoutName{"2018" + c1 + "0003" + c1};
    // The name is empty for this company, so two separators stand side by side before the state
    // IN.
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, withoutName);
    EXPECT_EQ(withoutName, QStringList{"2018" + c1 + "0003" + c1 + c1 + "IN"});
    {
        // The block closes the file before the driver reads it, so its contents are on disk by
        // then. It is large enough to hold a database page but has no valid header, which gives
        // the state ER.
        QFile damaged(root.file("DATOS/TX_2018_0007.GDB"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
    }
    QStringList notADatabase{"2018" + c1 + "0007" + c1};
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, notADatabase);
    EXPECT_EQ(notADatabase, QStringList{"2018" + c1 + "0007" + c1 + c1 + "ER"});
    QStringList none;
    driver.Driver_DonaInfoEmpreses(ip, "TX", "C", common, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FirebirdDriverTest, CompanyDatabaseIsDeletedUnlessInUse)
{
    CreateDataFolder();
    CreateCompany("TX", "2018", "3");
    const QString file = root.file("DATOS/TX_2018_0003.GDB");
    {
        // The open connection is what makes the deletion fail. It closes at the end of the block,
        // and the same call then succeeds.
        DbConnection user;
        driver.Driver_ObraBDEmpresa(EmbeddedServer(), "TX", "2018", "3", "C", user);
        ASSERT_TRUE(user.Connected());
        EXPECT_FALSE(driver.Driver_EsborraBDEmpresa(EmbeddedServer(), "TX", "2018", "3", "C"));
        EXPECT_TRUE(QFileInfo::exists(file));
    }
    EXPECT_TRUE(driver.Driver_EsborraBDEmpresa(EmbeddedServer(), "TX", "2018", "3", "C"));
    EXPECT_FALSE(QFileInfo::exists(file));
    // Deleting what is no longer there answers false, so true means that a file was really
    // removed.
    EXPECT_FALSE(driver.Driver_EsborraBDEmpresa(EmbeddedServer(), "TX", "2018", "3", "C"));
}

TEST_F(FirebirdDriverTest, RenamingAnswersItsCodes)
{
    CreateDataFolder();
    CreateCompany("TX", "2018", "1");
    CreateCompany("TX", "2018", "2");
    const QString ip = EmbeddedServer();

    // The codes seen here are 1 when the target name is taken, 2 for a program name that is not
    // accepted, 3 when the source is missing, 4 when the source is in use and 0 when the file was
    // renamed.
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "TX", "0002", "C"), 1);
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "T1", "0005", "C"), 2);
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0009", "TX", "0005", "C"), 3);
    {
        DbConnection user;
        driver.Driver_ObraBDEmpresa(ip, "TX", "2018", "1", "C", user);
        ASSERT_TRUE(user.Connected());
        EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "TX", "0005", "C"), 4);
    }
    // After four refusals the source must still be under its old name, ready for the call that
    // succeeds.
    EXPECT_TRUE(QFileInfo::exists(root.file("DATOS/TX_2018_0001.GDB")));

    // Program and number may both change, while the year is given once and stays the same.
    // TX_2018_0001 becomes KV_2018_0005.
    EXPECT_EQ(driver.Driver_RenombraBDEmpresa(ip, "TX", "2018", "0001", "KV", "0005", "C"), 0);
    EXPECT_FALSE(QFileInfo::exists(root.file("DATOS/TX_2018_0001.GDB")));
    DbConnection moved;
    driver.Driver_ObraBDEmpresa(ip, "KV", "2018", "5", "C", moved);
    EXPECT_TRUE(moved.Connected());
}

TEST_F(FirebirdDriverTest, DuplicatesAreListedAndDeletedInTheirFolderOnly)
{
    CreateDataFolder();
    // File names are made of company database, description in hexadecimal and time stamp, parted
    // by #. The content matters only for its length, which the list reports.
    auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(root.file("DATOS/DUP/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("TX_2018_0001#414243#20180305101112.dup", "0123456789");
    write("TX_2019_0002#D1#20190101000000.dup", "");
    write("KV_2018_0001#41#20180101000000.dup", "x");
    write("notas.txt", "x");

    DbConnection common;
    OpenCommon(common);
    // The first file holds ten bytes and its entry ends in 10; the empty one ends in 0. The file
    // of another program and the one whose name has a different form are left out.
    EXPECT_EQ(driver.Driver_DonaLlistaDuplicats(EmbeddedServer(), "TX", "C", common),
              (QStringList{"TX_2018_0001" + c1 + "ABC" + c1 + "20180305101112" + c2 + "10",
                           "TX_2019_0002" + c1 + QStringLiteral("Ñ") + c1 + "20190101000000" + c2 + "0"}));
    EXPECT_TRUE(driver.Driver_DonaLlistaDuplicats(EmbeddedServer(), "TX", "D", common).isEmpty());

    const QString dup = "C:\\ZLINE72\\DATOS\\DUP\\TX_2018_0001#414243#20180305101112.dup";
    EXPECT_TRUE(driver.Driver_EsborraDUP(common, dup));
    EXPECT_FALSE(QFileInfo::exists(root.file("DATOS/DUP/TX_2018_0001#414243#20180305101112.dup")));
    // Three ways to name something other than a duplicate: a file outside the folder, a file in it
    // with another kind of name, and a path that starts in the folder but climbs out of it. The
    // checks after the loop confirm that the files are still there.
    for (const QString other : {"C:\\ZLINE72\\TX.GDB", "C:\\ZLINE72\\DATOS\\DUP\\notas.txt",
                                "C:\\ZLINE72\\DATOS\\DUP\\..\\..\\TX.GDB"})
        EXPECT_FALSE(driver.Driver_EsborraDUP(common, other)) << other.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.file("TX.GDB")));
    EXPECT_TRUE(QFileInfo::exists(root.file("DATOS/DUP/notas.txt")));
}

TEST_F(FirebirdDriverTest, FoldersAreCreatedOnlyWhereTheProgramKeepsData)
{
    DbConnection common;
    OpenCommon(common);
    EXPECT_TRUE(driver.Driver_CreaCarpeta(common, "D:\\ZLINE72\\DATOS\\"));
    EXPECT_TRUE(QFileInfo(winpaths::toLocal("D:\\ZLINE72\\DATOS")).isDir());
    // The tests elsewhere create the program folder, DATOS and DUP. A sibling of DATOS, a foreign
    // folder and a path that leaves through parent steps are refused.
    for (const QString refused : {"C:\\WINDOWS\\", "C:\\ZLINE72\\DATOS\\..\\..\\X\\", "C:\\ZLINE72\\OTRA\\"})
        EXPECT_FALSE(driver.Driver_CreaCarpeta(common, refused)) << refused.toStdString();
}

// Two processes on one embedded file: the second one is the engine's own command-line tool.
TEST_F(FirebirdDriverTest, AnotherProcessSharesTheDatabaseAndIsCounted)
{
    TAXORA_REQUIRE_ISQL(isql);
    CreateDataFolder();
    DbConnection company;
    ASSERT_TRUE(driver.Driver_CreaBDEmpresa(EmbeddedServer(), "TX", "2018", "1", "C", company));
    // Asks the driver anew at each call, so the three checks below see the count before, during
    // and after the second process. The test's own connection counts as one.
    auto active = [&] { return driver.Driver_DonaConnexionsActives(company, "TX", "", "2018", "1", "C"); };
    EXPECT_EQ(active(), 1);

    IsqlProcess other;
    ASSERT_TRUE(other.Start(isql, EngineRoot()));
    // RDB$DATABASE has exactly one row, so the word comes back once when the connection has really
    // been made. Without this check, a tool that failed to connect would look like a wrong count.
    const QByteArray output = other.Run("CONNECT '" + root.file("DATOS/TX_2018_0001.GDB").toUtf8()
                                        + "' USER 'SYSDBA';\nSELECT 'ATTACHED' FROM RDB$DATABASE;");
    ASSERT_TRUE(output.contains("ATTACHED")) << output.toStdString();

    EXPECT_EQ(active(), 2);
    // The tool must have ended before the next count, or its connection could still be included.
    ASSERT_TRUE(other.Quit());
    EXPECT_EQ(active(), 1);
}

}  // namespace
