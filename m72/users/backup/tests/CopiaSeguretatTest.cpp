// Archives written from one database and read back into another, on embedded Firebird and
// on MariaDB: the format's bytes, the rows restored, and archives that must be refused.

#include "CopiaSeguretatArxiu.h"
#include "CopiaSeguretatRecuperacio.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "DbValues.h"
#include "M72.BD.Driver.h"
#include "FirebirdFixture.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "PasswordHash.h"
#include "Printers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Fixed so that names and summaries can be compared to the letter: it gives 20181015_093012 in the
// file name, and FechaCopia=20181015 and HoraCopia=093012 in the summary.
const QDateTime cMoment(QDate(2018, 10, 15), QTime(9, 30, 12));

// Each test runs once per engine on two fresh databases. SetUp creates TXPRU in origen only,
// Insereix fills it, EscriuCopia archives origen, Recupera restores the archive into desti, and
// Files turns the rows of either one into text that can be compared. What turns up in desti
// therefore comes from the archive, unless the test put it there itself.
class CopiaSeguretatTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        // Set before a test writes an archive with a password, so that the hashing in these tests
        // runs with 1000 iterations.
        PosaIteracionsHashClau(1000);
        // CreaBD takes the MariaDB parameters and the name prefix from mysql, so this object has
        // to exist before the two databases are made. On Firebird it stays null.
        if (MySql()) {
            TAXORA_REQUIRE_MARIADB();
            mysql = std::make_unique<MariaDbCaseDatabases>();
        }
        CreaBD(origen, QStringLiteral("S"));
        CreaBD(desti, QStringLiteral("D"));
        // The same eight columns in each engine's own types, DATETIME and LONGBLOB against
        // TIMESTAMP and BLOB SUB_TYPE BINARY. The table is not made in desti, since creating it
        // there is the restore's work.
        origen.ExecuteScript(MySql()
            ? QStringLiteral("CREATE TABLE TXPRU (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40),"
                             " D_IMPORTE DECIMAL(15,2) NOT NULL DEFAULT 0, BIG BIGINT, D DATE, TS DATETIME,"
                             " H TIME, MEMO LONGBLOB) ENGINE=INNODB;\r\n")
            : QStringLiteral("CREATE TABLE TXPRU (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40),"
                             " D_IMPORTE NUMERIC(15,2) DEFAULT 0 NOT NULL, BIG BIGINT, D DATE, TS TIMESTAMP,"
                             " H TIME, MEMO BLOB SUB_TYPE BINARY);\r\n"));
        // A folder of its own, apart from the Firebird database files in root, so that a listing
        // of it shows just what the archive writer leaves.
        carpeta = root.file(QStringLiteral("copias"));
        QDir().mkpath(carpeta);
    }

    bool MySql() const { return GetParam() == te_MySql; }

    // Points the connection at a database that does not exist yet and then runs the script that
    // creates it. Both branches build the parameters and the statement from the same name, which
    // must stay equal for the connection to reach what was created.
    void CreaBD(DbConnection& parConnexio, const QString& parNom)
    {
        if (MySql()) {
            parConnexio.Params() = mysql->Params(mysql->Prefix() + parNom);
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql->Prefix() + parNom
                                      + QStringLiteral("` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n"));
            return;
        }
        const QString fitxer = root.file(parNom + QStringLiteral(".GDB"));
        parConnexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                                QStringLiteral("User_Name=SYSDBA")};
        // Texts here take one byte a character, ñ being 0xF1, while the MariaDB database is utf8.
        // The tests expect the same archive bytes from both, so the writer has to even out the
        // difference.
        parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                                  + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"));
    }

    // Adds one row whose date, moment and time are the same for all callers, so each data line
    // carries 20180102,20180304050607,235958 in those places. The amount left out of the defaults
    // must be given; BIG and MEMO become NULL when they are not passed.
    void Insereix(int parNumero, const QVariant& parNom, const QVariant& parImport, const QVariant& parBig = QVariant(),
                  const QVariant& parMemo = QVariant())
    {
        origen.ExecSQL(QStringLiteral("INSERT INTO TXPRU (E_NUMERO, E_NOMBRE, D_IMPORTE, BIG, D, TS, H, MEMO)"
                                      " VALUES (:N, :NOM, :I, :B, :D, :TS, :H, :M)"),
                       DbParams({{"N", parNumero}, {"NOM", parNom}, {"I", parImport}, {"B", parBig},
                                 {"D", QDate(2018, 1, 2)}, {"TS", QDateTime(QDate(2018, 3, 4), QTime(5, 6, 7))},
                                 {"H", QTime(23, 59, 58)}, {"M", parMemo}}));
    }

    // The rows of the archive kept from before the restore and the writer were made faster
    // (tests/data/TXPRU_ANTIC.ZIP): every kind of value, the texts the format quotes, amounts at
    // the column's ends, and more rows than one lot of the restore's inserts.
    void InsereixFilesArxiuAntic()
    {
        const QString insert = QStringLiteral("INSERT INTO TXPRU (E_NUMERO, E_NOMBRE, D_IMPORTE, BIG, D, TS, H, MEMO)"
                                              " VALUES (:N, :NOM, :I, :B, :D, :TS, :H, :M)");
        // Two quotes in a row, a line end and a comma are the bytes the data format gives a
        // meaning to, so this memo comes back whole only if it is quoted and its quotes are
        // doubled.
        QByteArray memo(300, 'm');
        memo[5] = '"';
        memo[6] = '"';
        memo[50] = '\r';
        memo[51] = '\n';
        memo[52] = ',';
        const auto import = [](const char* parText) { return Money::fromString(QString::fromLatin1(parText)).toVariant(); };
        // The six rows pair up look-alikes: an empty text against NULL, the text "NUL" against the
        // unquoted mark for NULL, an empty memo against none. 9999999999999.99 is the largest
        // amount that fits 15 digits with 2 decimals, and the last memo is a single zero byte.
        const struct {
            QVariant Nom, Import, Big, Data, Moment, Hora, Memo;
        } files[] = {
            {QStringLiteral("Peña \"Mayor\", 2º"), import("1234.5"), qint64(5000000000LL), QDate(2018, 1, 2),
             QDateTime(QDate(2018, 3, 4), QTime(5, 6, 7)), QTime(23, 59, 58), memo},
            {QString(), import("0"), qint64(-5), QVariant(), QVariant(), QVariant(), QByteArray()},
            {QStringLiteral("NUL"), import("-0.25"), QVariant(), QDate(1999, 12, 31), QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
             QTime(0, 0), QVariant()},
            {QVariant(), import("9999999999999.99"), qint64(0), QDate(2024, 2, 29),
             QDateTime(QDate(2018, 12, 31), QTime(23, 59, 59)), QTime(12, 0, 1), QVariant()},
            {QStringLiteral("  blancos"), import("-7"), qint64(1), QDate(1900, 1, 1),
             QDateTime(QDate(1900, 1, 1), QTime(0, 0, 1)), QTime(9, 5, 0), QByteArray("NUL")},
            {QStringLiteral("Ñandú ü ª º ¡¿ ß ÿ"), import("0.01"), qint64(-900000000000000000LL), QDate(2018, 10, 15),
             QDateTime(QDate(2018, 10, 15), QTime(9, 30, 12)), QTime(9, 30, 12), QByteArray(1, '\0')},
        };
        // Raised before use, so the rows above take the keys 1 to 6 and the loop below goes on
        // with 7.
        int numero = 0;
        for (const auto& fila : files)
            origen.ExecSQL(insert, DbParams({{"N", ++numero}, {"NOM", fila.Nom}, {"I", fila.Import}, {"B", fila.Big},
                                             {"D", fila.Data}, {"TS", fila.Moment}, {"H", fila.Hora}, {"M", fila.Memo}}));
        // Rows 7 to 1206 go in under one transaction that is committed before the rows are read or
        // archived. Their values follow from the key: row 7 gets BIG 7000021, the date 2018-01-08,
        // the moment 07:07:07 of that day and the time 07:30:00. The values must not change, since
        // the kept archive is compared with them byte for byte.
        DbTransactionScope transaccio(origen);
        while (++numero <= 1206)
            origen.ExecSQL(insert, DbParams({{"N", numero}, {"NOM", QStringLiteral("Fila %1 ñ, \"%1\"").arg(numero)},
                                             {"I", Money::fromUnits(numero * 1234567LL).toVariant()},
                                             {"B", qint64(numero) * 1000003}, {"D", QDate(2018, 1, 1).addDays(numero % 365)},
                                             {"TS", QDateTime(QDate(2018, 1, 1).addDays(numero % 365), QTime(numero % 24, numero % 60, numero % 60))},
                                             {"H", QTime(numero % 24, 30, 0)}, {"M", QVariant()}}));
        transaccio.Commit();
    }

    // The table's rows in key order, every value as text.
    static QStringList Files(DbConnection& parConnexio, const QString& parTaula = QStringLiteral("TXPRU"))
    {
        QStringList files;
        // The first column is the order, which settles it for tables whose key is that column
        // alone. TXSIIAA repeats R_ID, so its test sorts the result once more.
        auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + parTaula + QStringLiteral(" ORDER BY 1"));
        while (query->Next()) {
            QStringList valors;
            for (const QVariant& valor : query->Values()) {
                // NULL gets a mark of its own, because as plain text it would look like an empty
                // string. Binary values are shortened to their first 64 hexadecimal digits, that
                // is 32 bytes, followed by the full size; a test that needs the whole content
                // compares the bytes itself.
                if (!valor.isValid())
                    valors << QStringLiteral("<null>");
                else if (IsMoney(valor))
                    valors << valor.value<Money>().toString();
                else if (valor.typeId() == QMetaType::QByteArray)
                    valors << QString::fromLatin1(valor.toByteArray().toHex().left(64))
                                  + QString::number(valor.toByteArray().size());
                else
                    valors << valor.toString();
            }
            files << valors.join(u'|');
        }
        return files;
    }

    // Archives all user tables of origen under one fixed name and returns its path. The name
    // carries the digits of cMoment, and a second call in the same test writes to the same path.
    QString EscriuCopia(const QString& parClau = QString())
    {
        const QString fitxer = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(EscriuCopiaTaules(origen, DbUserTables(origen), QString(), fitxer, parClau,
                                      {{QStringLiteral("Ejercicio"), QStringLiteral("2018")}}, cMoment));
        return fitxer;
    }

    // Checks the archive and then restores its tables into desti one by one. An exception raised
    // by the reader or the check goes through to the caller, which is what the refusal tests
    // catch.
    void Recupera(const QString& parFitxer)
    {
        tM72ArxiuCopiaLectura arxiu(parFitxer, ClauArxiuCopia());
        // One map for all the tables of the archive: the new numbers given to header rows have to
        // be known when their detail rows are restored.
        QHash<qint64, qint64> mapa;
        // The check is evaluated once, before the first turn of the loop, so an archive it refuses
        // is left before a table of desti is touched.
        for (const auto& [taula, camps] : ComprovaArxiuCopia(arxiu, parFitxer))
            ASSERT_TRUE(RecuperaTaulaCopia(arxiu, desti, taula, camps, mapa));
    }

    // Declared before the connections because members are destroyed in reverse order: both
    // connections go first, and the object that stands for their databases after them.
    std::unique_ptr<MariaDbCaseDatabases> mysql;
    DbConnection origen;
    DbConnection desti;
    QString carpeta;
};

TEST_P(CopiaSeguretatTest, ArchiveReadBackGivesTheSameRows)
{
    // 40000 bytes with a quote, a lone carriage return and a comma inside, so the value is long as
    // well as full of characters that need quoting.
    QByteArray memo(40000, 'x');
    memo[10] = '"';
    memo[20] = '\r';
    memo[21] = ',';
    Insereix(1, QStringLiteral("a\"b"), Money::fromString(QStringLiteral("1234.5")).toVariant(),
             QVariant(qint64(5000000000LL)), memo);
    // Empty text, zero amount and no memo: each has its own form in the data line checked below.
    Insereix(2, QString(), Money().toVariant(), QVariant(qint64(-5)));
    Insereix(3, QStringLiteral("NUL"), Money::fromString(QStringLiteral("-0.25")).toVariant());
    // The opposite of row 2: a NULL name and an empty memo, together with a zero in BIG.
    Insereix(4, QVariant(), Money::fromString(QStringLiteral("7")).toVariant(), QVariant(qint64(0)), QByteArray());
    // 397 more rows make 401 in all, each with a letter outside ASCII.
    for (int i = 5; i <= 401; ++i)
        Insereix(i, QStringLiteral("Fila %1 ñ").arg(i), Money(i).toVariant());
    const QStringList antes = Files(origen);

    const QString fitxer = EscriuCopia();
    tM72ArxiuCopiaLectura arxiu(fitxer, ClauArxiuCopia());
    // The order counts: each table gives its structure and then its data, and the summary closes
    // the archive.
    EXPECT_EQ(arxiu.Membres(), (QStringList{"TXPRU.DEF", "TXPRU.DAT", "Resumen.Txt"}));
    const QByteArray def = arxiu.Llegeix(QStringLiteral("TXPRU.DEF"));
    // A structure line has name, type, length, decimals, NOT NULL, KEY and default, with empty
    // places kept, as in "E_NOMBRE,char,40,0,,,". The comparison stops at "TS," and goes on from
    // H, because the engines declare that column with different types.
    EXPECT_TRUE(def.startsWith("E_NUMERO,int,0,0,NOT NULL,KEY,\r\nE_NOMBRE,char,40,0,,,\r\n"
                               "D_IMPORTE,numeric,15,2,NOT NULL,,DEFAULT 0\r\nBIG,bigint,0,0,,,\r\n"
                               "D,date,0,0,,,\r\nTS,"))
        << def.toStdString();
    EXPECT_TRUE(def.endsWith("H,time,0,0,,,\r\nMEMO,memo,0,0,,,\r\n")) << def.toStdString();
    const QByteArray dat = arxiu.Llegeix(QStringLiteral("TXPRU.DAT"));
    // The first row as the format writes it: a"b becomes "a""b", 1234.5 carries no filling zero,
    // and dates and times are bare digits. The last character is the quote that opens the memo.
    QByteArray esperada = "1,\"a\"\"b\",1234.5,5000000000,20180102,20180304050607,235958,\"";
    EXPECT_TRUE(dat.startsWith(esperada)) << dat.left(80).toStdString();
    // Empty text and zero amount both become an empty place, hence the three commas after the 2,
    // while the missing memo is written NUL without quotes.
    EXPECT_TRUE(dat.contains("\r\n2,,,-5,20180102,20180304050607,235958,NUL\r\n"));
    // Here NUL appears both ways: in quotes it is the text of E_NOMBRE, without them it is the
    // NULL of BIG.
    EXPECT_TRUE(dat.contains("\r\n3,\"NUL\",-0.25,NUL,"));
    // An empty memo is written as two quotes, unlike an empty text, which leaves its place bare.
    // The zero in BIG is an empty place too.
    EXPECT_TRUE(dat.contains("\r\n4,NUL,7,,20180102,20180304050607,235958,\"\"\r\n"));
    EXPECT_TRUE(dat.contains("\"Fila 5 \xF1\""));
    const QByteArray resum = arxiu.Llegeix(QStringLiteral("Resumen.Txt"));
    // The version comes first, then the pairs the caller gave, then date and time taken from
    // cMoment.
    EXPECT_EQ(resum, QByteArray("VerCpy=1.0\r\nEjercicio=2018\r\nFechaCopia=20181015\r\nHoraCopia=093012\r\n"));

    Recupera(fitxer);
    EXPECT_EQ(Files(desti), antes);
    // The equality above would also hold between two empty lists; the count shows that the rows
    // were really there.
    EXPECT_EQ(Files(desti).size(), 401);
}

TEST_P(CopiaSeguretatTest, SiiDetailsFollowTheirRenumberedHeadersAndOrphansAreDropped)
{
    // TXSIIA holds the headers, and TXSIIAA the details that point to them through R_ID.
    origen.ExecuteScript(QStringLiteral("CREATE TABLE TXSIIA (R_ID INTEGER NOT NULL PRIMARY KEY, A_TXT VARCHAR(10));\r\n"
                                        "CREATE TABLE TXSIIAA (R_ID INTEGER NOT NULL, L_NUM INTEGER NOT NULL,"
                                        " PRIMARY KEY (R_ID, L_NUM));\r\n"));
    for (const auto& [id, text] : {std::pair{10, "diez"}, std::pair{20, "veinte"}})
        origen.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_ID, A_TXT) VALUES (:I, :T)"),
                       DbParams({{"I", id}, {"T", QString::fromLatin1(text)}}));
    // Header 10 has one detail and header 20 has two. 99 matches no header, so that row is the
    // orphan.
    for (const auto& [id, linia] : {std::pair{10, 1}, std::pair{20, 1}, std::pair{20, 2}, std::pair{99, 1}})
        origen.ExecSQL(QStringLiteral("INSERT INTO TXSIIAA (R_ID, L_NUM) VALUES (:I, :L)"),
                       DbParams({{"I", id}, {"L", linia}}));
    // The headers are renumbered from 1, 10 becoming 1 and 20 becoming 2. The details must follow:
    // (10,1) to (1,1), (20,1) to (2,1), (20,2) to (2,2), and (99,1) is left out.
    Recupera(EscriuCopia());
    EXPECT_EQ(Files(desti, QStringLiteral("TXSIIA")), (QStringList{"1|diez", "2|veinte"}));
    QStringList detalls = Files(desti, QStringLiteral("TXSIIAA"));
    // Files orders by R_ID alone, so the two details of header 2 could come in either order.
    detalls.sort();
    EXPECT_EQ(detalls, (QStringList{"1|1", "2|1", "2|2"}));
    // The restored table numbers its next row after the restored ones.
    desti.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (A_TXT) VALUES ('nuevo')"));
    // The insert gives no R_ID and the source table declares no numbering, so the 3 has to come
    // from the way the restore made the table.
    EXPECT_EQ(Files(desti, QStringLiteral("TXSIIA")), (QStringList{"1|diez", "2|veinte", "3|nuevo"}));
}

TEST_P(CopiaSeguretatTest, PasswordIsHashedAndCheckedAndArchiveOpensWithStandardTools)
{
    Insereix(1, QStringLiteral("uno"), Money(1).toVariant());
    // The blanks around the password are there on purpose: the check below has to accept it
    // without them.
    const QString fitxer = EscriuCopia(QStringLiteral(" secreta "));
    const auto resum = DonaInfoResumDeZIP(fitxer);
    ASSERT_TRUE(CopiaTeClau(resum));
    // The summary keeps a hash under CLAVEHASH, and the password must not be readable in it.
    EXPECT_FALSE(resum.value(QStringLiteral("CLAVEHASH")).contains(QLatin1String("secreta")));
    EXPECT_TRUE(ClauCopiaCorrecta(resum, QStringLiteral("secreta")));
    // Capitals count, both here and for the password kept as it is below.
    EXPECT_FALSE(ClauCopiaCorrecta(resum, QStringLiteral("Secreta")));
    // An archive written earlier keeps the password itself.
    EXPECT_TRUE(ClauCopiaCorrecta({{QStringLiteral("CLAVE"), QStringLiteral("abc")}}, QStringLiteral("abc")));
    EXPECT_FALSE(ClauCopiaCorrecta({{QStringLiteral("CLAVE"), QStringLiteral("abc")}}, QStringLiteral("ABC")));

    // Python's zipfile reads it with the archive password's bytes and checks every CRC.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Only the part that needs Python is skipped; the checks on the summary have run by now.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Prints the member names, then what testzip returns, which is None when the contents match
    // their CRCs, and then whether bit 0 of the flags, the one for encryption, is set in all the
    // members.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "z.setpassword(bytes.fromhex(sys.argv[2]))\n"
        "print(','.join(z.namelist()))\n"
        "print(z.testzip())\n"
        "print(all(i.flag_bits & 1 for i in z.infolist()))\n");
    QProcess proces;
    // The archive password is made of bytes and need not be printable, so it travels as
    // hexadecimal and the script turns it back.
    proces.start(python, {QStringLiteral("-c"), script, fitxer, QString::fromLatin1(ClauArxiuCopia().toHex())});
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    EXPECT_EQ(proces.readAllStandardOutput(), QByteArray("TXPRU.DEF,TXPRU.DAT,Resumen.Txt\nNone\nTrue\n"));
    // With another password Python must fail, which shows that the first run passed because of the
    // key and not in spite of it.
    proces.start(python, {QStringLiteral("-c"), script, fitxer, QByteArray("otra").toHex()});
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_NE(proces.exitCode(), 0);
}

TEST_P(CopiaSeguretatTest, DamagedOrForeignArchiveIsRefusedAndNothingIsWritten)
{
    Insereix(1, QStringLiteral("uno"), Money(1).toVariant());
    // A good archive is the raw material: its bytes are cut or altered below to make the bad ones.
    const QString bona = EscriuCopia();
    QFile fitxer(bona);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    fitxer.close();

    // The destination already holds a table of that name: it must stay as it is.
    desti.ExecuteScript(QStringLiteral("CREATE TABLE TXPRU (E_NUMERO INTEGER NOT NULL PRIMARY KEY);\r\n"));
    // A restored TXPRU would have eight columns, so a row that still reads just "77" shows that
    // neither the table nor its content was replaced.
    desti.ExecSQL(QStringLiteral("INSERT INTO TXPRU (E_NUMERO) VALUES (77)"));

    struct Cas {
        const char* nom;
        QByteArray contingut;
    };
    QByteArray danyat = bytes;
    // XOR with 0x5A changes each byte it touches. The first 60 bytes stay as they were, so the
    // file still begins like an archive, and the second bound keeps the loop inside a short one.
    for (qsizetype i = 60; i < 200 && i < danyat.size(); ++i)
        danyat[i] = char(danyat[i] ^ 0x5A);
    const Cas casos[] = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"damaged", danyat},
        {"not a zip", QByteArray("esto no es un zip")},
        {"empty", QByteArray()},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.nom);
        // The name keeps the pattern of a proper archive, so the content is the one thing that
        // varies between the cases.
        const QString ruta = QDir(carpeta).filePath(QStringLiteral("TX_2018_0002_20181015_093012.ZIP"));
        QFile::remove(ruta);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cas.contingut);
        // Closed before the restore so that the bytes have left the buffer when the file is opened
        // again.
        f.close();
        try {
            // The next line is reached only if no exception came, so a restore that goes through
            // counts as a failure.
            Recupera(ruta);
            ADD_FAILURE() << "refused no archive";
        } catch (const EM72CopiaSeguretat& error) {
            EXPECT_TRUE(error.Missatge().contains(QLatin1String("no es una copia de seguridad"))) << error.Missatge().toStdString();
        }
        // Checked after each case and not once at the end, so that the trace names the content
        // that did the harm.
        EXPECT_EQ(Files(desti), QStringList{QStringLiteral("77")});
    }

    // A ZIP of another program, without the archive password and summary.
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    // Without the zip program this part is passed over and the cases above still count.
    if (!zip.isEmpty()) {
        const QString ajena = QDir(carpeta).filePath(QStringLiteral("ajena.zip"));
        // The member has a proper structure line and the expected name, so the refusal has to come
        // from the absent password and summary and not from a malformed table.
        QFile t(QDir(carpeta).filePath(QStringLiteral("TXPRU.DEF")));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("E_NUMERO,int,0,0,NOT NULL,KEY,\r\n");
        t.close();
        QProcess proces;
        // Run inside the folder with a bare file name, so that the member is stored as TXPRU.DEF
        // with no path before it.
        proces.setWorkingDirectory(carpeta);
        proces.start(zip, {ajena, QStringLiteral("TXPRU.DEF")});
        ASSERT_TRUE(proces.waitForFinished(60000));
        EXPECT_THROW(Recupera(ajena), EM72CopiaSeguretat);
        EXPECT_EQ(Files(desti), QStringList{QStringLiteral("77")});
    }
}

// The archive holds a company's year: it and the file it is written under are its owner's
// only, whatever the umask; a cancelled one leaves nothing in the folder.
TEST_P(CopiaSeguretatTest, ArchiveAndItsFileAsideAreReadableByTheOwnerOnly)
{
    Insereix(1, QStringLiteral("uno"), Money(1).toVariant());
    // Under 022 a file created the usual way would end as 644, so the 600 expected below has to be
    // set by the writer. The mask belongs to the whole process, and for that reason the old one is
    // put back at the end.
    const mode_t mascara = ::umask(022);
    // Lists the folder as the first four characters of each name with its permissions in octal.
    // Hidden files are included because the file aside begins with a dot: ".TX_" is the unfinished
    // archive and "TX_2" the finished one.
    const auto modes = [&] {
        QStringList vistos;
        for (const QFileInfo& fitxer : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            struct stat estat {};
            EXPECT_EQ(::stat(QFile::encodeName(fitxer.filePath()).constData(), &estat), 0);
            vistos << fitxer.fileName().left(4) + QStringLiteral(":%1").arg(estat.st_mode & 0777, 0, 8);
        }
        return vistos;
    };
    QStringList mentre;
    tM72ProgresCopia progres;
    // Looks at the folder from inside the writing, when the table is announced; with one table
    // there is one look.
    progres.Taula = [&](const QString&) { mentre << modes(); };
    const QString fitxer = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
    EXPECT_TRUE(EscriuCopiaTaules(origen, DbUserTables(origen), QString(), fitxer, QString(),
                                  {{QStringLiteral("Ejercicio"), QStringLiteral("2018")}}, cMoment, &progres));
    // While the writing goes on there is only the file aside, already 600, and no file under the
    // final name. Afterwards it is the other way round.
    EXPECT_EQ(mentre, QStringList{QStringLiteral(".TX_:600")});
    EXPECT_EQ(modes(), QStringList{QStringLiteral("TX_2:600")});
    Recupera(fitxer);
    EXPECT_EQ(Files(desti).size(), 1);

    // The finished archive goes first, or the empty listing expected after the cancelled run could
    // not hold.
    QFile::remove(fitxer);
    progres.Cancelat = [] { return true; };
    // Cancelling is reported by returning false and not by an exception.
    EXPECT_FALSE(EscriuCopiaTaules(origen, DbUserTables(origen), QString(), fitxer, QString(),
                                   {{QStringLiteral("Ejercicio"), QStringLiteral("2018")}}, cMoment, &progres));
    EXPECT_EQ(modes(), QStringList());
    ::umask(mascara);
}

// Members named before they are made are compressed as they are given, in any order, and
// come back under their names in the named order; an archive left before its members are all
// given (a backup stopped or failed) leaves nothing in the folder, whatever it had written.
TEST(ArxiuCopiaTest, AnnouncedMembersComeBackWholeAndAnUnfinishedArchiveLeavesNothing)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QByteArray gran;
    // At least 6 MiB of lines that vary, as i * 7919 % 100003 jumps about. Some 253 000 lines are
    // needed, so the product reaches about 2 000 million and stays under the int limit of
    // 2147483647; a much larger size would need a wider type.
    for (int i = 0; gran.size() < 6 * 1024 * 1024; ++i)
        gran += "Fila " + QByteArray::number(i * 7919 % 100003) + ",\"Peña\",12.5\r\n";
    // The pointer hands the file over to the archive. A QTemporaryFile removes its file when it is
    // destroyed, and as these lie in the same folder, the checks for an empty folder cover them
    // too.
    const auto fitxer = [&](const QByteArray& parDades) {
        auto temporal = std::make_unique<QTemporaryFile>(carpeta.filePath(QStringLiteral("dades_XXXXXX")));
        EXPECT_TRUE(temporal->open());
        temporal->write(parDades);
        return temporal;
    };
    // This is the order the finished archive must show, whatever the order in which the members
    // are given below.
    const QStringList noms{QStringLiteral("A.DEF"), QStringLiteral("A.DAT"), QStringLiteral("B.DAT"),
                           QStringLiteral("Resumen.Txt")};
    const QString cami = carpeta.filePath(QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
    {
        tM72ArxiuCopiaEscriptura arxiu(cami, ClauArxiuCopia());
        arxiu.AnunciaMembres(noms);
        // The third name is given first, so it has to wait until the two before it are in.
        arxiu.AfegeixFitxer(QStringLiteral("B.DAT"), fitxer(QByteArray("b\r\n")));
        arxiu.AfegeixMembre(QStringLiteral("A.DEF"), QByteArray("E_NUMERO,int,0,0,NOT NULL,KEY,\r\n"));
        arxiu.AfegeixFitxer(QStringLiteral("A.DAT"), fitxer(gran));
        // A name already given and a name not announced are both refused, and neither refusal
        // spoils the archive, which is finished as usual below.
        EXPECT_THROW(arxiu.AfegeixMembre(QStringLiteral("A.DEF"), QByteArray("again")), EM72CopiaSeguretat);
        EXPECT_THROW(arxiu.AfegeixMembre(QStringLiteral("C.DEF"), QByteArray()), EM72CopiaSeguretat);
        // An empty member is valid and has to come back empty.
        arxiu.AfegeixMembre(QStringLiteral("Resumen.Txt"), QByteArray());
        arxiu.Tanca();
    }
    tM72ArxiuCopiaLectura llegit(cami, ClauArxiuCopia());
    EXPECT_EQ(llegit.Membres(), noms);
    // Compared inside EXPECT_TRUE so that a difference does not print 6 MiB.
    EXPECT_TRUE(llegit.Llegeix(QStringLiteral("A.DAT")) == gran);
    EXPECT_EQ(llegit.Llegeix(QStringLiteral("B.DAT")), QByteArray("b\r\n"));
    EXPECT_EQ(llegit.Llegeix(QStringLiteral("A.DEF")), QByteArray("E_NUMERO,int,0,0,NOT NULL,KEY,\r\n"));
    EXPECT_TRUE(llegit.Llegeix(QStringLiteral("Resumen.Txt")).isEmpty());
    // Removed so that what the listings below find can only be a leftover.
    ASSERT_TRUE(QFile::remove(cami));

    const auto restants = [&] {
        return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    {
        // Closed with a member never given: refused.
        tM72ArxiuCopiaEscriptura arxiu(cami, ClauArxiuCopia());
        arxiu.AnunciaMembres(noms);
        arxiu.AfegeixMembre(QStringLiteral("A.DEF"), QByteArray("x"));
        // B.DAT and Resumen.Txt are still owed when the archive is closed, and that is why Tanca
        // must throw.
        arxiu.AfegeixFitxer(QStringLiteral("A.DAT"), fitxer(gran));
        EXPECT_THROW(arxiu.Tanca(), EM72CopiaSeguretat);
        // Listed while the writer still exists: the failed closing itself has to clear the folder,
        // without waiting for the destructor.
        EXPECT_EQ(restants(), QStringList());
    }
    {
        // Left while the thread writes the first members and waits for the next.
        tM72ArxiuCopiaEscriptura arxiu(cami, ClauArxiuCopia());
        arxiu.AnunciaMembres(noms);
        // A.DAT is given before A.DEF, which precedes it in the announced order, and the block
        // then ends without Tanca, so the destructor has to stop the work and clear up.
        arxiu.AfegeixFitxer(QStringLiteral("A.DAT"), fitxer(gran));
        arxiu.AfegeixMembre(QStringLiteral("A.DEF"), QByteArray("x"));
    }
    // Outside the block on purpose, since here the clearing up happens when the writer is
    // destroyed.
    EXPECT_EQ(restants(), QStringList());
}

// A member read ahead by its own thread gives the same bytes, whatever the pieces asked; a
// damaged one raises the archive's error to the reader; one left unread ends at once.
TEST(ArxiuCopiaTest, AMemberReadAheadGivesItsBytesAndItsError)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QByteArray gran;
    // Over 3 MiB, more than the largest piece asked for below, with the line number in each line
    // so that a lost or repeated stretch would show.
    for (int i = 0; gran.size() < 3 * 1024 * 1024; ++i)
        gran += "Fila " + QByteArray::number(i * 7919 % 100003) + ",\"Peña\"," + QByteArray::number(i) + "\r\n";
    const QString cami = carpeta.filePath(QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
    {
        tM72ArxiuCopiaEscriptura arxiu(cami, ClauArxiuCopia());
        arxiu.AnunciaMembres({QStringLiteral("A.DAT"), QStringLiteral("Resumen.Txt")});
        arxiu.AfegeixMembre(QStringLiteral("A.DAT"), gran);
        arxiu.AfegeixMembre(QStringLiteral("Resumen.Txt"), QByteArray());
        arxiu.Tanca();
    }
    // Reads a source to its end, which it tells by returning 0. A call may give fewer bytes than
    // were asked, so only the n received are appended.
    const auto llegeix = [](const tM72LectorDadesCopia::Font& parFont, qint64 parTros) {
        QByteArray dades;
        QByteArray tros(parTros, Qt::Uninitialized);
        while (const qint64 n = parFont(tros.data(), parTros))
            dades.append(tros.constData(), qsizetype(n));
        return dades;
    };
    {
        tM72ArxiuCopiaLectura arxiu(cami, ClauArxiuCopia());
        // Each size opens a new source on the same archive. The pieces of 1000 bytes, 64 KiB and 1
        // MiB ask for the content in different cuts.
        for (const qint64 tros : {qint64(1000), qint64(1) << 16, qint64(1) << 20})
            EXPECT_TRUE(llegeix(arxiu.FontMembreAnticipada(QStringLiteral("A.DAT")), tros) == gran) << tros;
        // Declared after arxiu and so destroyed before it: the source abandoned after 10 bytes
        // ends while the archive it reads from still exists.
        const tM72LectorDadesCopia::Font deixada = arxiu.FontMembreAnticipada(QStringLiteral("A.DAT"));
        char primer[10];
        EXPECT_EQ(deixada(primer, sizeof primer), 10);
    }

    QFile fitxer(cami);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    QByteArray bytes = fitxer.readAll();
    // A.DAT makes up nearly the whole file, so 64 bytes altered in the middle fall within its data
    // and leave the directory at the end intact.
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
        bytes[i] = char(bytes[i] ^ 0x5A);
    // Reading left the position at the end; without going back, the altered bytes would be added
    // after the good ones.
    fitxer.seek(0);
    fitxer.write(bytes);
    fitxer.close();
    // Opening stands outside the try, so the damage is expected to show when the member is read
    // and not before.
    tM72ArxiuCopiaLectura danyat(cami, ClauArxiuCopia());
    QString esperat;
    try {
        danyat.Llegeix(QStringLiteral("A.DAT"));
        ADD_FAILURE() << "the damaged member was read";
    } catch (const EM72CopiaSeguretat& error) {
        // The message of the plain read becomes the measure for the one read ahead.
        esperat = error.Missatge();
    }
    try {
        // The damage is met by the thread that reads ahead, yet the exception must come out here,
        // in the caller, with the same text.
        llegeix(danyat.FontMembreAnticipada(QStringLiteral("A.DAT")), 1 << 16);
        ADD_FAILURE() << "the damaged member was read ahead";
    } catch (const EM72CopiaSeguretat& error) {
        EXPECT_EQ(error.Missatge(), esperat);
    }
}

// A member whose header claims 3 GiB in an archive of a few hundred bytes is refused before
// anything is allocated for it, quickly and with a message that names it.
TEST_P(CopiaSeguretatTest, MemberClaimingMoreThanTheArchiveHoldsIsRefusedAtOnce)
{
    Insereix(1, QStringLiteral("uno"), Money(1).toVariant());
    const QString bona = EscriuCopia();
    QFile fitxer(bona);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    QByteArray bytes = fitxer.readAll();
    fitxer.close();
    // Makes sure the archive is tiny, so that the size claimed below is far beyond what it could
    // hold.
    ASSERT_LT(bytes.size(), 4096);

    // The uncompressed size of TXPRU.DAT in its local header and in the central directory.
    const auto posa32 = [&](qsizetype parPosicio, quint32 parValor) {
        // Lowest byte first, as ZIP keeps its numbers: 0xC0000000 is stored as 00 00 00 C0.
        for (int i = 0; i < 4; ++i)
            bytes[parPosicio + i] = char((parValor >> (8 * i)) & 0xFF);
    };
    const auto llegeix16 = [&](qsizetype parPosicio) {
        // Taken as unsigned before they are joined; a char of 0x80 or more could otherwise turn
        // negative and spoil the sum.
        return int(quint8(bytes[parPosicio])) | (int(quint8(bytes[parPosicio + 1])) << 8);
    };
    int canviats = 0;
    // The fixed part of a directory entry takes 46 bytes, and the bound keeps the offsets used
    // below within the buffer.
    for (qsizetype i = 0; i + 46 < bytes.size(); ++i) {
        // In a local header the name starts at 30, its length is at 26 and the uncompressed size
        // at 22. In a directory entry the same three are at 46, 28 and 24.
        if (bytes.mid(i, 4) == QByteArray("PK\x03\x04", 4) && bytes.mid(i + 30, llegeix16(i + 26)) == "TXPRU.DAT") {
            posa32(i + 22, 0xC0000000u);
            ++canviats;
        } else if (bytes.mid(i, 4) == QByteArray("PK\x01\x02", 4)
                   && bytes.mid(i + 46, llegeix16(i + 28)) == "TXPRU.DAT") {
            posa32(i + 24, 0xC0000000u);
            ++canviats;
        }
    }
    // One local header and one directory entry. Another count would mean that the change missed
    // its place and the rest would prove nothing.
    ASSERT_EQ(canviats, 2);
    const QString inflat = QDir(carpeta).filePath(QStringLiteral("TX_2018_0003_20181015_093012.ZIP"));
    QFile f(inflat);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // ru_maxrss is the highest memory use of the process so far, so the difference between the two
    // readings shows only a new peak.
    struct rusage abans {};
    ::getrusage(RUSAGE_SELF, &abans);
    QElapsedTimer rellotge;
    rellotge.start();
    try {
        tM72ArxiuCopiaLectura arxiu(inflat, ClauArxiuCopia());
        arxiu.Llegeix(QStringLiteral("TXPRU.DAT"));
        ADD_FAILURE() << "a member of 3 GiB was read";
    } catch (const EM72CopiaSeguretat& error) {
        // 3221225472 is 0xC0000000 in decimal, the size put in the headers, and the file name is
        // the one given to the altered copy.
        EXPECT_EQ(error.Missatge(), QStringLiteral("La copia de seguridad TX_2018_0003_20181015_093012.ZIP está dañada: "
                                                   "su parte TXPRU.DAT dice ocupar 3221225472 bytes, más de lo que "
                                                   "puede contener el archivo."));
    }
    // The whole restore refuses it too, and the destination gets nothing.
    EXPECT_THROW(Recupera(inflat), EM72CopiaSeguretat);
    // Holds if the table is absent and also if it is there without rows. The name is looked up
    // first, so Files does not query a table that does not exist.
    EXPECT_FALSE(DbUserTables(desti).contains(QStringLiteral("TXPRU")) && !Files(desti).isEmpty());
    struct rusage despres {};
    ::getrusage(RUSAGE_SELF, &despres);
    // Time and memory are measured over both attempts, the direct read and the restore: under 5
    // seconds and under 64 MiB of growth, where reserving and filling the claimed size would take
    // 3 GiB.
    EXPECT_LT(rellotge.elapsed(), 5000);
    EXPECT_LT(despres.ru_maxrss - abans.ru_maxrss, 64L * 1024);  // KiB
}

// Binary memos come back byte for byte (every byte value, among them the Windows-1252 letters
// and the format's quote, comma and line ends), and the blanks a VARCHAR keeps at the end of a
// value stay; a fixed CHAR column reads without its filling blanks as before.
TEST_P(CopiaSeguretatTest, BinaryMemosAndVarcharBlanksComeBackExactly)
{
    // One column for each rule: V keeps its closing blanks, C is filled up to 12 and read without
    // them, and B is raw bytes.
    origen.ExecuteScript(MySql()
        ? QStringLiteral("CREATE TABLE TXBIN (E_NUMERO INTEGER NOT NULL PRIMARY KEY, V VARCHAR(20), C CHAR(12),"
                         " B LONGBLOB) ENGINE=INNODB;\r\n")
        : QStringLiteral("CREATE TABLE TXBIN (E_NUMERO INTEGER NOT NULL PRIMARY KEY, V VARCHAR(20), C CHAR(12),"
                         " B BLOB SUB_TYPE BINARY);\r\n"));
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(char(i));
    // The memos are chosen against a text conversion: 0xF1 alone is not valid UTF-8, 0xC3 0xB1 is
    // the UTF-8 form of ñ and must not shrink to one byte, and 70000 bytes go past 64 KiB.
    const struct {
        QVariant Varchar, Char, Binari;
    } casos[] = {
        {QStringLiteral("  blancos  "), QStringLiteral("fijo"), todos},
        {QStringLiteral(" "), QStringLiteral(" x"), QByteArray("\xF1")},
        {QStringLiteral("Peña \"2º\"   "), QString(), QByteArray("\xC3\xB1\r\n,\"\"")},
        {QStringLiteral("sin"), QStringLiteral("a"), QByteArray(70000, '\xE9')},
    };
    int numero = 0;
    for (const auto& cas : casos)
        origen.ExecSQL(QStringLiteral("INSERT INTO TXBIN (E_NUMERO, V, C, B) VALUES (:N, :V, :C, :B)"),
                       DbParams({{"N", ++numero}, {"V", cas.Varchar}, {"C", cas.Char}, {"B", cas.Binari}}));
    const QString fitxer = EscriuCopia();
    {
        tM72ArxiuCopiaLectura arxiu(fitxer, ClauArxiuCopia());
        const QByteArray dat = arxiu.Llegeix(QStringLiteral("TXBIN.DAT"));
        // The binary value is written as its raw bytes, the quote doubled.
        EXPECT_TRUE(dat.contains(",\"\xF1\"\r\n")) << dat.left(400).toStdString();
        // The value ends in two quotes, each doubled, and then comes the closing one, so five
        // stand in a row.
        EXPECT_TRUE(dat.contains("\"\xC3\xB1\r\n,\"\"\"\"\""));
        EXPECT_TRUE(dat.contains("\"  blancos  \""));
    }
    Recupera(fitxer);

    auto query = desti.Open(QStringLiteral("SELECT E_NUMERO, V, C, B FROM TXBIN ORDER BY 1"));
    // Started again so that it counts the restored rows in the same order.
    numero = 0;
    for (const auto& cas : casos) {
        // The trace shows the number before it is raised, so a failure under 0 concerns row 1.
        SCOPED_TRACE(numero);
        ASSERT_TRUE(query->Next());
        EXPECT_EQ(query->Value(0).toInt(), ++numero);
        EXPECT_EQ(query->Value(1).toString(), cas.Varchar.toString());
        // Both sides are trimmed, because a fixed column gives no sure account of the blanks
        // around its text.
        EXPECT_EQ(query->Value(2).toString().trimmed(), cas.Char.toString().trimmed());
        const QByteArray binari = query->Value(3).toByteArray();
        EXPECT_EQ(binari.size(), cas.Binari.toByteArray().size());
        // The size is compared on its own and only 20 bytes are printed, which keeps a failure on
        // the 70000-byte memo readable.
        EXPECT_TRUE(binari == cas.Binari.toByteArray()) << binari.left(20).toHex().toStdString();
    }
    EXPECT_FALSE(query->Next());
    // The restored table is the program's schema: a VARCHAR column stays VARCHAR of its length.
    for (const DbColumnInfo& columna : DbTableColumns(desti, QStringLiteral("TXBIN")))
        if (columna.Name.toUpper() == QLatin1String("V")) {
            EXPECT_EQ(columna.TypeName, QStringLiteral("varchar"));
            EXPECT_EQ(columna.Length, 20);
        }

}

// Texts the database keeps in ISO 8859-1 are read for the archive as their bytes: the data
// member has the bytes the values read one by one give (blanks ending a CHAR dropped, those of
// a VARCHAR kept, quotes doubled, the characters Windows-1252 lacks converted as before).
TEST_P(CopiaSeguretatTest, TextsReadAsTheirBytesWriteTheSameDataAsTheirValues)
{
    origen.ExecuteScript(MySql() ? QStringLiteral("CREATE TABLE TXTXT (N INTEGER NOT NULL PRIMARY KEY, C CHAR(12),"
                                                  " V VARCHAR(12)) ENGINE=INNODB;\r\n")
                                 : QStringLiteral("CREATE TABLE TXTXT (N INTEGER NOT NULL PRIMARY KEY,"
                                                  " C CHAR(12) COLLATE ES_ES_CI_AI, V VARCHAR(12));\r\n"));
    // U+0085 and U+009F are control characters in ISO 8859-1, but Windows-1252 has printed
    // characters at those bytes, so a plain copy of bytes and a conversion can part ways there.
    // Each text goes into both columns, to show the CHAR and VARCHAR rules side by side.
    const QString textos[] = {QStringLiteral("Peña \"Mayor\""), QStringLiteral("  dos  "), QString(),
                              QStringLiteral("\"\""), QStringLiteral("C1 \u0085\u009F ÿ"), QStringLiteral("x,\r\ny")};
    int numero = 0;
    for (const QString& text : textos)
        origen.ExecSQL(QStringLiteral("INSERT INTO TXTXT (N, C, V) VALUES (:N, :T, :T)"),
                       DbParams({{"N", ++numero}, {"T", text}}));
    // A row with both texts NULL, with a key far from the others so that its line is easy to find.
    origen.ExecSQL(QStringLiteral("INSERT INTO TXTXT (N) VALUES (99)"));

    const QString fitxer = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
    // The table is named here because SetUp has also made TXPRU, which plays no part in this test.
    ASSERT_TRUE(EscriuCopiaTaules(origen, {QStringLiteral("TXTXT")}, QString(), fitxer, QString(), {}, cMoment));
    QList<tM72CampCopia> camps;
    // Called for the column list it fills in camps, which the export below needs; the structure
    // text itself is not used.
    CreaStreamEstructuraTaula(origen, QStringLiteral("TXTXT"), camps);
    // The same table is exported a second time straight into memory, and the result must equal the
    // archive's member byte for byte.
    QBuffer perValors;
    ASSERT_TRUE(perValors.open(QIODevice::WriteOnly));
    qint64 registres = 0;
    ASSERT_TRUE(ExportaDadesTaula(origen, QStringLiteral("TXTXT"), camps, QString(), perValors, nullptr, registres));
    // The six texts and the row of NULLs.
    EXPECT_EQ(registres, 7);
    const QByteArray dades = tM72ArxiuCopiaLectura(fitxer, ClauArxiuCopia()).Llegeix(QStringLiteral("TXTXT.DAT"));
    EXPECT_EQ(dades.toStdString(), perValors.data().toStdString());
    // The literal is split after \xF1 because the letter a is a hexadecimal digit and would be
    // taken as part of the escape.
    EXPECT_TRUE(dades.contains("1,\"Pe\xF1" "a \"\"Mayor\"\"\",\"Pe\xF1" "a \"\"Mayor\"\"\"\r\n"));
    // The leading blanks stay in both columns; only the CHAR loses the ones at the end.
    EXPECT_TRUE(dades.contains("2,\"  dos\",\"  dos  \"\r\n"));
    EXPECT_TRUE(dades.contains("3,,\r\n"));
    EXPECT_TRUE(dades.contains("99,NUL,NUL\r\n"));
}

TEST_P(CopiaSeguretatTest, ArchiveWithInvalidTableNameIsRefused)
{
    // A structure line naming a column that is no identifier never reaches a statement.
    EXPECT_THROW(LlegeixLiniaEstructura(QStringLiteral("A B;DROP,char,10,0,,,")), EM72CopiaSeguretat);
    // A type outside the format is refused both when a structure line is read and, in the next
    // check, when a value is written.
    EXPECT_THROW(LlegeixLiniaEstructura(QStringLiteral("NOMBRE,float,0,0,,,")), EM72CopiaSeguretat);
    EXPECT_THROW(CodificaCampCopia(QVariant(1.5), QStringLiteral("float")), EM72CopiaSeguretat);
}

// An archive the writer made before its rows were written and restored by lots restores to the
// same rows on either engine, and the writer still writes the same data bytes for those rows.
TEST_P(CopiaSeguretatTest, ArchiveWrittenBeforeRestoresAndIsWrittenAgainByteForByte)
{
    // Puts in origen the same rows that the kept archive holds, so the two can be compared both as
    // rows and as bytes.
    InsereixFilesArxiuAntic();
    const QString antic = QStringLiteral(TAXORA_BACKUP_TEST_DATA) + QStringLiteral("/TXPRU_ANTIC.ZIP");
    // The kept archive goes into desti, so from here on desti shows what was restored and origen
    // what was inserted.
    Recupera(antic);
    const QStringList recuperades = Files(desti);
    const QStringList originals = Files(origen);
    ASSERT_EQ(recuperades.size(), 1206);
    ASSERT_EQ(originals.size(), 1206);
    // Row by row, so that a failure shows the row at fault and not two lists of 1206. The sizes
    // asserted above keep the index in range.
    for (int i = 0; i < originals.size(); ++i)
        EXPECT_EQ(recuperades.at(i).toStdString(), originals.at(i).toStdString());

    tM72ArxiuCopiaLectura vell(antic, ClauArxiuCopia());
    tM72ArxiuCopiaLectura nou(EscriuCopia(), ClauArxiuCopia());
    const QByteArray dades = nou.Llegeix(QStringLiteral("TXPRU.DAT"));
    // Byte equality is asked of both engines, although the kept archive is a single file.
    EXPECT_TRUE(dades == vell.Llegeix(QStringLiteral("TXPRU.DAT")));
    // Midnight is written in full, as 20000101000000 and 000000, so it cannot be mistaken for a
    // missing value.
    EXPECT_TRUE(dades.contains("\r\n3,\"NUL\",-0.25,NUL,19991231,20000101000000,000000,NUL\r\n"));
    // The largest amount keeps all its digits, and the zero in BIG is an empty place as before.
    EXPECT_TRUE(dades.contains("\r\n4,NUL,9999999999999.99,,20240229,20181231235959,120001,NUL\r\n"));
    // The structure is compared on Firebird alone; the data above had to match on both.
    if (!MySql())
        EXPECT_EQ(nou.Llegeix(QStringLiteral("TXPRU.DEF")), vell.Llegeix(QStringLiteral("TXPRU.DEF")));
}

// Runs each TEST_P once per engine and gives the runs readable names ending in Firebird or
// MariaDB.
INSTANTIATE_TEST_SUITE_P(Engines, CopiaSeguretatTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

// The reader of data lines, apart from any database.
TEST(CopiaSeguretatFormatTest, DataLinesSplitAsTheFormatSays)
{
    // A blank line before the first row is skipped, and so is the empty one in the middle. The
    // byte 0x1A ends a row as a line end does, so "6" is a row by itself; the literal is split
    // there so that the 6 is not read as part of the escape.
    tM72LectorDadesCopia lector(QByteArray(" \r\n\"a\"\"b\",1 234,NUL,\"NUL\",\"x,\r\ny\"\r\n\r\n5,,\x1A" "6"));
    QList<QVariant> fila;
    ASSERT_TRUE(lector.SeguentFila(fila));
    ASSERT_EQ(fila.size(), 5);
    EXPECT_EQ(fila.at(0).toByteArray(), QByteArray("a\"b"));
    // Blanks inside an unquoted value are dropped: "1 234" reads as 1234.
    EXPECT_EQ(fila.at(1).toByteArray(), QByteArray("1234"));
    // Without quotes NUL is no value at all; the next field, in quotes, is the text.
    EXPECT_FALSE(fila.at(2).isValid());
    EXPECT_EQ(fila.at(3).toByteArray(), QByteArray("NUL"));
    // Comma and line end inside quotes belong to the value and do not end the field or the row.
    EXPECT_EQ(fila.at(4).toByteArray(), QByteArray("x,\r\ny"));
    ASSERT_TRUE(lector.SeguentFila(fila));
    EXPECT_EQ(fila.size(), 3);  // "5", and the two empty values around the last comma
    ASSERT_TRUE(lector.SeguentFila(fila));
    EXPECT_EQ(fila.at(0).toByteArray(), QByteArray("6"));
    EXPECT_FALSE(lector.SeguentFila(fila));

    // Pulled from a source a few bytes at a time, the rows split at every boundary are the same.
    const QByteArray dades(" \r\n\"a\"\"b\",1 234,NUL,\"NUL\",\"x,\r\ny\"\r\n\r\n5,,\r\n" + QByteArray(70000, 'm')
                           + ",\"" + QByteArray(3000, 'q') + "\"\"\"\r\n\x1A" "6");
    // Reads all the rows that are left, so that both readers are used in the same way.
    const auto files = [](tM72LectorDadesCopia& parLector) {
        QList<QList<QVariant>> totes;
        QList<QVariant> una;
        while (parLector.SeguentFila(una))
            totes << una;
        return totes;
    };
    tM72LectorDadesCopia enMemoria(dades);
    const QList<QList<QVariant>> esperades = files(enMemoria);
    // The row of five, "5" with its two empty values, the long row and the "6" after the 0x1A.
    ASSERT_EQ(esperades.size(), 4);
    // 3000 letters and the doubled quote, which counts as one; the last quote only closes the
    // value.
    EXPECT_EQ(esperades.at(2).at(1).toByteArray().size(), 3001);
    // The small pieces part doubled quotes and line ends between two reads, and the field of 70000
    // bytes spans several pieces even at 4096.
    for (const qint64 mida : {1, 2, 3, 7, 4096}) {
        SCOPED_TRACE(mida);
        // Counts what has been handed over and starts again for each size, since each reader has
        // to go through the data from the beginning.
        qsizetype donats = 0;
        tM72LectorDadesCopia perTrossos([&](char* parDesti, qint64 parMax) -> qint64 {
            // Gives the least of what is asked, the piece size and what remains. At the end that
            // is 0, which tells the reader there is no more.
            const qsizetype n = qMin<qsizetype>(qMin<qint64>(parMax, mida), dades.size() - donats);
            memcpy(parDesti, dades.constData() + donats, size_t(n));
            donats += n;
            return n;
        });
        EXPECT_EQ(files(perTrossos), esperades);
        // The position must not depend on the pieces either: both readers are at the end and must
        // say the same.
        EXPECT_EQ(perTrossos.Posicio(), enMemoria.Posicio());
    }

    tM72CampCopia numeric{QStringLiteral("D"), QStringLiteral("numeric"), 15, 2};
    EXPECT_EQ(DescodificaCampCopia(QVariant(QByteArray("1 234.5")), numeric).value<Money>().toString(),
              QStringLiteral("1234.5"));
    // 5000000000 does not fit in 32 bits, so the value must not pass through an int.
    tM72CampCopia gran{QStringLiteral("B"), QStringLiteral("bigint")};
    EXPECT_EQ(DescodificaCampCopia(QVariant(QByteArray("5000000000")), gran).toLongLong(), 5000000000LL);
    EXPECT_EQ(DonaMarcaTipusCopia(1), QStringLiteral("@I@40@"));
    EXPECT_EQ(DonaMarcaTipusCopia(0), QStringLiteral("@@@40@"));
    // 9 is expected to fall back to the mark of 0.
    EXPECT_EQ(DonaMarcaTipusCopia(9), QStringLiteral("@@@40@"));
    // The company given as "1" is filled with zeros to "0001" in the name.
    EXPECT_EQ(NomFitxerCopia(BaseNomCopia(tcsCopiaSeguretat, QStringLiteral("TX"), QStringLiteral("2018"),
                                          QStringLiteral("1")), cMoment),
              QStringLiteral("TX_2018_0001_20181015_093012.ZIP"));
}

// The classes told once per column give the bytes and the values of the conversions by the
// type's name, refusals included, for every byte and for the edges of numbers, amounts, dates
// and times.
TEST(CopiaSeguretatFormatTest, ColumnClassesConvertAsTheTypeNames)
{
    // The type name goes before the value, so two results with the same text but different types
    // do not pass as equal. Moments are written with their milliseconds, so a difference there
    // shows as well.
    const auto text = [](const QVariant& parValor) {
        if (!parValor.isValid())
            return QStringLiteral("<null>");
        const QString valor = IsMoney(parValor) ? parValor.value<Money>().toString()
                              : parValor.typeId() == QMetaType::QDateTime
                                  ? parValor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                  : parValor.toString();
        return QString::fromLatin1(parValor.typeName()) + u':' + valor;
    };
    // Encodes one value in both ways, by the type's name and by the class of the column, and
    // returns the two results. A refusal is turned into text with its message, so the two ways
    // must also refuse the same values with the same words.
    const auto escriu = [](const QVariant& parValor, const QString& parTipus, int parDecimals) {
        QByteArray esperat, escrit;
        try {
            esperat = CodificaCampCopia(parValor, parTipus);
        } catch (const EM72CopiaSeguretat& error) {
            esperat = "refused: " + error.Missatge().toUtf8();
        }
        try {
            // Built with 4 while the prefix alone is 7 bytes, so the buffer has to take in more
            // than it was made for. The prefix also shows that the field is added after what was
            // there; mid(7) then takes it off.
            tM72BufferDadesCopia buffer(4);
            buffer.Afegeix("prefix,", 7);
            AfegeixCampCopia(buffer, parValor, ClasseCampCopia(parTipus, parDecimals), parTipus);
            escrit = buffer.Bytes().mid(7);
        } catch (const EM72CopiaSeguretat& error) {
            escrit = "refused: " + error.Missatge().toUtf8();
        }
        return std::pair{esperat, escrit};
    };
    // € and Ÿ exist in Windows-1252 but not in ISO 8859-1, ĳ in neither, and the bytes 0x81 and
    // 0x8D have no character in Windows-1252. Raw bytes, a NULL and a number show what a text
    // column does with other kinds of value.
    QList<QVariant> textos{QString(), QStringLiteral("a\"b\"\""), QStringLiteral("€ y Ÿ"), QStringLiteral("ĳ"),
                           QStringLiteral("\u0081\u008D"), QByteArray("crudo\"\xF1"), QVariant(), 42};
    // The first 384 code points, which take in ASCII, Latin-1 and Latin Extended-A. The x after
    // each keeps the tested character from being the last one.
    for (char16_t c = 0; c < 0x180; ++c)
        textos << QString(QChar(c)) + QStringLiteral("x");
    for (const QString tipus : {"char", "memo"})
        for (const QVariant& valor : textos) {
            const auto [esperat, escrit] = escriu(valor, tipus, 0);
            EXPECT_EQ(escrit, esperat) << tipus.toStdString() << " " << text(valor).toStdString();
        }
    const auto import = [](const char* parText) { return Money::fromString(QString::fromLatin1(parText)).toVariant(); };
    // The edges of each type: a number past 32 bits in an int column, an amount of 12.75 there,
    // the most negative amounts, years 1 and 9999, invalid dates and times, and values of another
    // type than the column's. The expected bytes are not listed, as the conversion by type name
    // supplies them.
    const struct {
        const char* Tipus;
        int Decimals;
        QList<QVariant> Valors;
    } valors[] = {
        {"int", 0, {0, 7, -7, qint64(5000000000LL), import("12.75"), QStringLiteral("15"), QVariant()}},
        {"bigint", 0, {qint64(-9223372036854775807LL), qint64(0)}},
        {"numeric", 2, {import("0"), import("-0.0001"), import("1234.5"), import("-922337203685477.5807"),
                        import("100"), qint64(3), QVariant()}},
        {"numeric", 0, {import("15"), qint64(-15), 0}},
        {"date", 0, {QDate(2018, 2, 28), QDate(1, 1, 1), QDate(9999, 12, 31), QDate(-5, 3, 1), QDate(),
                     QDateTime(QDate(2018, 5, 6), QTime(7, 8, 9)), QStringLiteral("2018-01-02"), QVariant()}},
        {"time", 0, {QTime(0, 0), QTime(23, 59, 59, 999), QTime(), QVariant()}},
        {"timestamp", 0, {QDateTime(QDate(2018, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(12, 1, 2), QTime(3, 4)),
                          QDateTime(), QDate(2018, 1, 1), QVariant()}},
        {"datetime", 0, {QDateTime(QDate(2018, 1, 1), QTime(0, 0))}},
        {"float", 0, {1.5, QVariant()}},
    };
    for (const auto& cas : valors)
        for (const QVariant& valor : cas.Valors) {
            const auto [esperat, escrit] = escriu(valor, QLatin1String(cas.Tipus), cas.Decimals);
            EXPECT_EQ(escrit, esperat) << cas.Tipus << " " << text(valor).toStdString();
        }
    // Days across the whole range of four-digit years, and every day of the years whose leap
    // day the centuries decide, as dates and as moments.
    QList<QDate> dies;
    // From 400 days before year 1 to 400 after year 9999, so years outside four digits are tried
    // as well. The step of 97 days keeps it to some 37 700 dates.
    for (qint64 dia = QDate(1, 1, 1).toJulianDay() - 400; dia <= QDate(9999, 12, 31).toJulianDay() + 400; dia += 97)
        dies << QDate::fromJulianDay(dia);
    // Of the century years, 100, 1900 and 2100 have no 29 February, while 400, 1600 and 2000 do.
    // The inner loop ends when the next day falls in another year.
    for (const int any : {1, 4, 100, 400, 1600, 1900, 2000, 2024, 2100, 9999})
        for (QDate dia(any, 1, 1); dia.year() == any; dia = dia.addDays(1))
            dies << dia;
    for (const QDate& dia : std::as_const(dies)) {
        const auto [esperat, escrit] = escriu(dia, QStringLiteral("date"), 0);
        // ASSERT here, because a mistake in the calendar would repeat over thousands of days and
        // the first one is enough.
        ASSERT_EQ(escrit, esperat) << dia.toString(Qt::ISODate).toStdString();
        // The time has no zero part, so digits lost after the date would show.
        const QDateTime moment(dia, QTime(23, 59, 58));
        const auto [momentEsperat, momentEscrit] = escriu(moment, QStringLiteral("timestamp"), 0);
        ASSERT_EQ(momentEscrit, momentEsperat) << dia.toString(Qt::ISODate).toStdString();
    }

    // The reading side of the same comparison: a QVariant and the type's name against a pointer, a
    // length and the column's class, refusals again turned into text.
    const auto llegeix = [&](const QByteArray& parBrut, const tM72CampCopia& parCamp) {
        QString esperat, llegit;
        try {
            esperat = text(DescodificaCampCopia(QVariant(parBrut), parCamp));
        } catch (const EM72CopiaSeguretat& error) {
            esperat = QStringLiteral("refused: ") + error.Missatge();
        }
        try {
            llegit = text(DescodificaCampCopia(parBrut.constData(), parBrut.size(), parCamp, ClasseCampCopia(parCamp)));
        } catch (const EM72CopiaSeguretat& error) {
            llegit = QStringLiteral("refused: ") + error.Missatge();
        }
        return std::pair{esperat, llegit};
    };
    // Bytes from 0x80 to 0x9F are where Windows-1252 and ISO 8859-1 differ, with 0xA0 and 0xFF
    // beyond them. The last entry has blanks before, between and after the letters.
    QList<QByteArray> bytes{QByteArray(), QByteArray("\x80\x81\x9F\xA0\xFF"), QByteArray(" a b ")};
    for (int b = 0; b < 256; ++b)
        bytes << QByteArray(1, char(b)) + "y";
    for (const QString tipus : {"char", "memo"})
        for (const QByteArray& brut : bytes) {
            const auto [esperat, llegit] = llegeix(brut, tM72CampCopia{QStringLiteral("C"), tipus});
            EXPECT_EQ(llegit, esperat) << tipus.toStdString() << " " << brut.toHex().toStdString();
        }
    // Texts on both sides of what each type can take: numbers of 18 and 19 digits, signs without
    // digits, a bare decimal point, 29 February in 2018 and in 2020, month 13, hour 24, and
    // moments with 8, 12, 14 and 17 digits or some count in between. Neither result is written
    // here; the two ways only have to agree.
    const struct {
        const char* Tipus;
        int Decimals;
        QList<QByteArray> Textos;
    } textosLlegits[] = {
        {"int", 0, {"", "0", "+5", "-0", "007", "12 3", "1e3", "123456789012345678", "1234567890123456789",
                    "-", "+", "5.", "x1", "-922337203685477580"}},
        {"numeric", 0, {"", "15", "-15", "1.5"}},
        {"numeric", 2, {"", "0", "-0.25", "1234.5", "99999999999999.9999", "999999999999999.99", "1.23456", "5.",
                        ".5", "-", "+3", "1 234.5", "1e2", "-0", "12345678901234"}},
        {"date", 0, {"20180228", "20180229", "20200229", "2018022", "201802281", "2018-02-2", "abcdefgh", "00000101",
                     "20181301", "00010101", "", "2018 0228"}},
        {"time", 0, {"235959", "240000", "2359", "23595x", "000000", "1234567", ""}},
        {"timestamp", 0, {"20181231", "201812312359", "20181231235959", "2018123124000", "20181231240000",
                          "20181231235959999", "20181232000000", "2018123", "2018123123595x", ""}},
    };
    for (const auto& cas : textosLlegits)
        for (const QByteArray& brut : cas.Textos) {
            // The length of 15 is given to all the types, so only type and decimals vary from case
            // to case.
            const tM72CampCopia camp{QStringLiteral("C"), QLatin1String(cas.Tipus), 15, cas.Decimals};
            const auto [esperat, llegit] = llegeix(brut, camp);
            EXPECT_EQ(llegit, esperat) << cas.Tipus << " " << brut.toStdString();
        }
}

}  // namespace
