// The records a serial mailing reaches, run on embedded Firebird, MariaDB and SQLite; the
// recipient query, which no condition can make change data; the send time; the subjects and
// operations-log entries of backups sent by e-mail.

#include "MailingSelection.h"

#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "M72.BD.Driver.h"
#include "M72.GLOB.h"
#include "M72.Defs.Zevu.h"
#include "MariaDbFixture.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QFile>

#include <optional>

namespace {

// Runs the recipient selection on real engines and checks the texts it is built from. The fixture
// makes the same eight-row table on the engine given as test parameter; a parameterised case then
// goes from a medium and a letter choice to a condition, from the condition to a SELECT, and
// through the recipient query object to a list of identifiers. SetUp must fill in the connection's
// parameters before a condition is built, because they decide the SQL dialect. The unparameterised
// cases need no server: they compare generated strings, and the last one also reads back a log
// file.
enum class MotorSeleccio { FireBird, MySql, Sqlite };

// GoogleTest appends this text to the test's name, so each engine needs a different one made of
// letters, digits or underscores. Sqlite is the default branch: an engine added to the enum
// without its own case would repeat that name.
std::string NomMotorSeleccio(const ::testing::TestParamInfo<MotorSeleccio>& parInfo)
{
    switch (parInfo.param) {
    case MotorSeleccio::FireBird: return "FireBird";
    case MotorSeleccio::MySql: return "MySql";
    default: return "Sqlite";
    }
}

// Records whose e-mail or address an adviser marked with "-", left empty or null.
const char* const cFilesDestinataris[] = {
    "1,'ana@x.es','Calle Mayor 1'",
    "2,'-ana@x.es','Calle Mayor 2'",
    "3,NULL,'Calle Mayor 3'",
    "4,'','Calle Mayor 4'",
    "5,'bea@x.es','-Calle Mayor 5'",
    "6,NULL,NULL",
    "7,'',''",
    "8,'carlos@x.es',NULL",
};

// The Firebird base serves the three engines alike, as it also supplies the temporary root. The
// engine is asked for with GetParam(), so the cases themselves stay free of connection details.
class SeleccioEnviamentTest : public FirebirdTest, public ::testing::WithParamInterface<MotorSeleccio> {
protected:
    // Each branch leaves an open connection with an empty DESTI; the rows are then put in by the
    // common code at the end, so the expected identifiers are the same on each engine. The two
    // servers also get ESCRITS and a routine ESCRIU that adds a row to it, the means to see
    // whether a query wrote something.
    void SetUp() override
    {
        switch (GetParam()) {
        case MotorSeleccio::MySql:
            TAXORA_REQUIRE_MARIADB();
            // The database named here does not exist yet: the script's first statement creates it
            // under the same name, prefix plus "E", and the two must stay equal.
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("E"));
            // The delimiter is changed around the function because its body holds semicolons,
            // which would otherwise cut the CREATE FUNCTION short. ESCRIU returns 1 so that it can
            // stand in a comparison.
            connexio.ExecuteScript(
                QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                + QStringLiteral("E` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n"
                                 "CREATE TABLE DESTI (ID INTEGER NOT NULL PRIMARY KEY, EMAIL VARCHAR(60),"
                                 " DOMICIL CHAR(40), F DATE) ENGINE = INNODB;\r\n"
                                 "CREATE TABLE ESCRITS (X INTEGER) ENGINE = INNODB;\r\n"
                                 "DELIMITER //\r\n"
                                 "CREATE FUNCTION ESCRIU() RETURNS INTEGER MODIFIES SQL DATA\r\n"
                                 "BEGIN INSERT INTO ESCRITS VALUES (1); RETURN 1; END//\r\n"
                                 "DELIMITER ;\r\n"));
            break;
        case MotorSeleccio::FireBird:
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("E.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            // SUSPEND makes the procedure return a row, which lets it be read with SELECT X FROM
            // ESCRIU and so be placed inside a condition. SET TERM plays the part that DELIMITER
            // plays for MariaDB. DOMICIL is a CHAR, so an empty address is stored as blanks; its
            // first character is then a blank, which still differs from "-".
            connexio.ExecuteScript(
                QStringLiteral("CREATE DATABASE '") + root.file("E.GDB")
                + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                 "CREATE TABLE DESTI (ID INTEGER NOT NULL PRIMARY KEY,"
                                 " EMAIL VARCHAR(60) COLLATE ES_ES_CI_AI, DOMICIL CHAR(40) COLLATE ES_ES_CI_AI,"
                                 " F DATE);\r\n"
                                 "CREATE TABLE ESCRITS (X INTEGER);\r\n"
                                 "SET TERM ^ ;\r\n"
                                 "CREATE PROCEDURE ESCRIU RETURNS (X INTEGER) AS\r\n"
                                 "BEGIN INSERT INTO ESCRITS VALUES (1); X = 1; SUSPEND; END^\r\n"
                                 "SET TERM ; ^\r\n"));
            break;
        case MotorSeleccio::Sqlite:
            // There is no script that creates a database here, so the connection is opened
            // explicitly before the table is made. ESCRITS and ESCRIU are not created on this
            // engine, and the case about writing conditions skips it.
            connexio.Params() = {QStringLiteral("DriverID=SQLite")};
            connexio.Connect();
            connexio.ExecSQL(QStringLiteral("CREATE TABLE DESTI (ID INTEGER NOT NULL PRIMARY KEY, EMAIL VARCHAR(60),"
                                            " DOMICIL CHAR(40), F DATE)"));
            break;
        }
        // The rows are pasted in as SQL literals, which keeps NULL and '' distinct. F is not among
        // the columns, so it starts as null in all eight.
        for (const char* fila : cFilesDestinataris)
            connexio.ExecSQL(QStringLiteral("INSERT INTO DESTI (ID,EMAIL,DOMICIL) VALUES (%1)").arg(QLatin1String(fila)));
        // The date is bound as a parameter, so no engine's literal format comes into it. Records 1
        // to 3 get 14 March 2018 and 4 to 8 keep a null date, which no comparison with a date can
        // match.
        connexio.ExecSQL(QStringLiteral("UPDATE DESTI SET F=:F WHERE ID<=3"), DbParams({{"F", QDate(2018, 3, 14)}}));
    }

    bool Sqlite() const { return GetParam() == MotorSeleccio::Sqlite; }

    // The identifiers the query gives, in order.
    QList<int> Identificadors(const QString& parSQL, const tM72Opcions& parParametres = tM72Opcions())
    {
        // The result is used through a reference obtained from this object, so the object has to
        // stay alive until the last row is read.
        tM72ConsultaDestinataris consulta(connexio, parSQL, parParametres);
        DbQuery& resultat = consulta.Obre();
        QList<int> ids;
        while (resultat.Next())
            ids << resultat.Value(QStringLiteral("ID")).toInt();
        return ids;
    }

    // Fixes the fixture's column names and takes the dialect from the connection, so a case names
    // just the medium and the letter choice.
    QString Seleccio(tM72CorrespondenciaTipusEnviament parMedi, tM72SeleccioCartes parCartes)
    {
        return SeleccioDestinatarisPerMedi(parMedi, parCartes, QStringLiteral("EMAIL"), QStringLiteral("DOMICIL"),
                                           EsConnexioSqlite(connexio));
    }

    // Declared before the connection and therefore destroyed after it: the connection is gone by
    // the time this object's destructor runs.
    MariaDbCaseDatabases mysql;
    DbConnection connexio;
};

// Instantiates each TEST_P of the fixture once per engine, with names ending in /FireBird, /MySql
// or /Sqlite.
INSTANTIATE_TEST_SUITE_P(Motors, SeleccioEnviamentTest,
                         ::testing::Values(MotorSeleccio::FireBird, MotorSeleccio::MySql, MotorSeleccio::Sqlite), NomMotorSeleccio);

// The expected lists follow from the rows. For letters without e-mail, 1, 5 and 8 drop out because
// they have a usable e-mail, and 6 because its address is null; 2 stays because its e-mail is
// marked, 3 because it is null, and 4 and 7 because it is empty. Taking every letter brings back
// 1, but not 5, whose address is marked, nor 8, whose address is null.
TEST_P(SeleccioEnviamentTest, CadaMediPrenElsRegistresQueLiToquen)
{
    struct Cas {
        const char* Nom;
        tM72CorrespondenciaTipusEnviament Medi;
        tM72SeleccioCartes Cartes;
        QList<int> Ids;
    };
    const Cas casos[] = {
        // A "-" before the address counts as none; so does an empty or a null one.
        {"e-mail", teEMail, tM72SeleccioCartes::Todos, {1, 5, 8}},
        {"e-mail (the letter choice plays no part)", teEMail, tM72SeleccioCartes::SinEMail, {1, 5, 8}},
        // Without e-mail and with an address that is not marked: an empty address qualifies.
        {"letters without e-mail", teCarta, tM72SeleccioCartes::SinEMail, {2, 3, 4, 7}},
        {"every letter", teCarta, tM72SeleccioCartes::Todos, {1, 2, 3, 4, 7}},
    };
    for (const Cas& cas : casos) {
        // The lists are compared element by element and SQL promises no order of its own, hence
        // the ORDER BY added to the generated query.
        const QString consulta =
            ConsultaEnviamentSerie(QStringLiteral("DESTI"), Seleccio(cas.Medi, cas.Cartes)) + QStringLiteral(" ORDER BY ID");
        EXPECT_EQ(Identificadors(consulta), cas.Ids) << cas.Nom << ": " << consulta.toStdString();
    }
}

TEST_P(SeleccioEnviamentTest, LesCondicionsDeLUsuariRestringeixenAmbLesDatesReescrites)
{
    // Letters to everyone give 1, 2, 3, 4 and 7. The condition, its date read as day, month, year,
    // holds for 1, 2 and 3 by date and for 7 by number, so 4 is the one that falls out.
    const QString seleccio =
        AfegeixCondicionsEnviament(Seleccio(teCarta, tM72SeleccioCartes::Todos), QStringLiteral("F='14/03/18' OR ID=7"));
    // The OR of the conditions stays inside their brackets: it cannot widen the selection.
    EXPECT_EQ(Identificadors(ConsultaEnviamentSerie(QStringLiteral("DESTI"), seleccio) + QStringLiteral(" ORDER BY ID")),
              (QList<int>{1, 2, 3, 7}));
    // A SELECT of the program's own takes the selection where it says.
    const QString propia = QStringLiteral("SELECT ID FROM DESTI WHERE [condicionswhere] AND ID>1 ORDER BY ID");
    // The program's own SELECT already carries its ORDER BY, so nothing is appended. Its ID>1
    // applies on top of the selection and removes record 1 from the previous result.
    EXPECT_EQ(Identificadors(ConsultaEnviamentSerie(propia, seleccio)), (QList<int>{2, 3, 7}));
}

TEST_P(SeleccioEnviamentTest, UnDestinatariPerNumeroICompteEnLaMateixaLectura)
{
    // The generated text compares the key with :P1, so the value has to be bound under exactly
    // that name.
    tM72ConsultaDestinataris consulta(connexio, ConsultaDestinatariUnic(QStringLiteral("DESTI"), QStringLiteral("ID")),
                                      DbParams({{"P1", 5}}));
    // The count runs before the query itself is opened, through the same object and with the same
    // parameters, which is why its text uses :P1 too.
    const tM72ArrayOfVariant compte =
        consulta.PrimeraFila(QStringLiteral("SELECT COUNT(*) FROM DESTI WHERE ID=:P1"), consulta.Parametres());
    ASSERT_EQ(compte.size(), 1);
    EXPECT_EQ(compte.at(0).toInt(), 1);
    DbQuery& fila = consulta.Obre();
    ASSERT_TRUE(fila.Next());
    EXPECT_EQ(fila.Value(QStringLiteral("EMAIL")).toString(), QStringLiteral("bea@x.es"));
    // ID is the primary key, so a second row would mean that the key condition had been lost.
    EXPECT_FALSE(fila.Next());
    EXPECT_EQ(&consulta.Connexio(), &connexio);
    // The connection it was made for is left without a transaction of the query's (SQLite reads
    // there, in one that is rolled back when the query goes).
    EXPECT_EQ(connexio.InTransaction(), Sqlite());
}

TEST_P(SeleccioEnviamentTest, UnaCondicioQueEscriuEsRebutjadaINoCanviaRes)
{
    if (Sqlite())
        GTEST_SKIP() << "SQLite's scratch databases have no routines that write";
    // Each engine gets the form its routine allows: a MariaDB function can be called in an
    // expression, while a Firebird procedure has to be read as a table.
    const QString condicio = GetParam() == MotorSeleccio::MySql ? QStringLiteral("ESCRIU()=1")
                                                        : QStringLiteral("ID IN (SELECT X FROM ESCRIU)");
    // The e-mail selection holds records 1, 5 and 8, so there are rows on which the condition has
    // to be evaluated.
    const QString consulta =
        ConsultaEnviamentSerie(QStringLiteral("DESTI"), AfegeixCondicionsEnviament(Seleccio(teEMail, tM72SeleccioCartes::Todos), condicio));
    {
        // Each query object has its own block, so the first is destroyed before the second is made
        // and both are gone before ESCRITS is counted.
        tM72ConsultaDestinataris destinataris(connexio, consulta);
        // Turns the query into a count by keeping its text from the first " FROM " on. The first
        // is the right one: on Firebird and MariaDB the condition holds another, inside
        // SUBSTRING(EMAIL FROM 1 FOR 1), but that comes later.
        EXPECT_THROW(destinataris.PrimeraFila(QStringLiteral("SELECT COUNT(*) ") + consulta.mid(consulta.indexOf(QStringLiteral(" FROM "))),
                                              {}),
                     DbEngineError);
    }
    {
        tM72ConsultaDestinataris destinataris(connexio, consulta);
        // Opening and reading both stand inside the check, because an engine may evaluate the
        // condition at either moment. The rows are read to the end for the same reason.
        EXPECT_THROW(
            {
                DbQuery& resultat = destinataris.Obre();
                while (resultat.Next()) {
                }
            },
            DbEngineError);
    }
    auto escrits = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM ESCRITS"));
    ASSERT_TRUE(escrits->Next());
    EXPECT_EQ(escrits->Value(0).toInt(), 0);
    // The same routine called outside the recipient query does write: the refusal was the query's.
    connexio.Open(GetParam() == MotorSeleccio::MySql ? QStringLiteral("SELECT ESCRIU()") : QStringLiteral("SELECT X FROM ESCRIU"))
        ->Next();
    auto despres = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM ESCRITS"));
    ASSERT_TRUE(despres->Next());
    EXPECT_EQ(despres->Value(0).toInt(), 1);
}

TEST(SeleccioEnviament, ElPrimerCaracterIElTextDeLaSeleccio)
{
    EXPECT_EQ(PrimerCaracterSQL(QStringLiteral("E_E_MAIL"), false), QStringLiteral("SUBSTRING(E_E_MAIL FROM 1 FOR 1)"));
    EXPECT_EQ(PrimerCaracterSQL(QStringLiteral("E_E_MAIL"), true), QStringLiteral("SUBSTR(E_E_MAIL,1,1)"));
    // No null test is needed here: comparing a null e-mail with '' does not yield true, so the
    // record is left out.
    EXPECT_EQ(SeleccioDestinatarisPerMedi(teEMail, tM72SeleccioCartes::Todos, QStringLiteral("E_E_MAIL"),
                                          QStringLiteral("E_DOMICIL"), false),
              QStringLiteral("((E_E_MAIL<>'') AND (SUBSTRING(E_E_MAIL FROM 1 FOR 1)<>'-'))"));
    // Here null has to be named, since a null e-mail would not satisfy ='' and the record would be
    // missed. The outer brackets around the three ORs keep the AND with the address from binding
    // to the last of them alone.
    EXPECT_EQ(SeleccioDestinatarisPerMedi(teCarta, tM72SeleccioCartes::SinEMail, QStringLiteral("E_E_MAIL"),
                                          QStringLiteral("E_DOMICIL"), true),
              QStringLiteral("(((E_E_MAIL IS NULL) OR (E_E_MAIL='') OR (SUBSTR(E_E_MAIL,1,1)='-')) AND "
                             "((E_DOMICIL IS NOT NULL) AND (SUBSTR(E_DOMICIL,1,1)<>'-')))"));
    // Conditions made of blanks count as none; the selection comes back untouched, without an
    // empty pair of brackets after an AND.
    EXPECT_EQ(AfegeixCondicionsEnviament(QStringLiteral("(A)"), QStringLiteral("  ")), QStringLiteral("(A)"));
    EXPECT_EQ(AfegeixCondicionsEnviament(QStringLiteral("(A)"), QStringLiteral("E_ALTA>'01/02/18'")),
              QStringLiteral("((A)) AND (E_ALTA>'2018-02-01')"));
    EXPECT_EQ(ConsultaEnviamentSerie(QStringLiteral("TXEMP"), QStringLiteral("(A)")),
              QStringLiteral("SELECT * FROM TXEMP WHERE (A)"));
    // Only a SELECT in capitals is the program's own query; a table's name is used as a table.
    EXPECT_EQ(ConsultaEnviamentSerie(QStringLiteral("select_x"), QStringLiteral("(A)")),
              QStringLiteral("SELECT * FROM select_x WHERE (A)"));
    // Each occurrence of the marker is replaced, not just the first.
    EXPECT_EQ(ConsultaEnviamentSerie(QStringLiteral("SELECT * FROM T WHERE [condicionswhere] OR [condicionswhere]"),
                                     QStringLiteral("(A)")),
              QStringLiteral("SELECT * FROM T WHERE (A) OR (A)"));
    EXPECT_EQ(ConsultaDestinatariUnic(QStringLiteral("TXEMP"), QStringLiteral("E_NUMERO")),
              QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO=:P1"));
    // This connection is not opened: the dialect is read from DriverID alone. The lower-case
    // spelling counts the same as the fixture's "SQLite".
    DbConnection sqlite;
    sqlite.Params() = {QStringLiteral("DriverID=sqlite")};
    EXPECT_TRUE(EsConnexioSqlite(sqlite));
    sqlite.Params() = {QStringLiteral("DriverID=FB")};
    EXPECT_FALSE(EsConnexioSqlite(sqlite));
}

TEST(SeleccioEnviament, LHoraDEnviamentNomesAmbRetardEnSerie)
{
    const QDateTime ara(QDate(2018, 3, 14), QTime(9, 58, 30));
    struct Cas {
        bool EnSerie;
        const char* Minuts;
        const char* DiaHora;
    };
    // From 09:58:30, two minutes give 10:00:30 and ninety give 11:28:30, seconds kept and a
    // leading blank tolerated. Zero, an empty text and a text that is not a number give an empty
    // result, as does any sending that is not serial, even with a valid delay.
    for (const Cas& cas : {Cas{true, "2", "20180314100030"}, Cas{true, " 90", "20180314112830"}, Cas{true, "0", ""},
                           Cas{true, "", ""}, Cas{true, "x", ""}, Cas{false, "2", ""}}) {
        EXPECT_EQ(DiaHoraEnviament(cas.EnSerie, QString::fromLatin1(cas.Minuts), ara), QString::fromLatin1(cas.DiaHora))
            << cas.EnSerie << " '" << cas.Minuts << "'";
    }
}

TEST(CopiesPerCorreu, AssumptesPerTipus)
{
    // The untidy values are deliberate input: "0001" must appear as 1 and the name must lose its
    // trailing blank.
    const tM72EmpresaEnviament empresa{QStringLiteral("0001"), QStringLiteral("ACME "), QStringLiteral("2018")};
    const QString prefix = QStringLiteral("Comunicaciones:");
    struct Cas {
        tM72TipusEnviamentAdjunts Tipus;
        const char* Escrit;
        const char* Assumpte;
    };
    // Where a type uses the written text, the prefix is removed and the rest trimmed, so
    // "Comunicaciones:  banco 2 " adds "banco 2" before the year, and a prefix followed by blanks
    // adds nothing, not even a double space. An ordinary sending keeps its text as written.
    const Cas casos[] = {
        {teaNormal, "Carta de marzo", "Carta de marzo"},
        {teaCopiaSeguretat, "", "@@@40@TAXORA7 1 ACME (2018)"},
        {teaCopiaSeguretat_Imatges, "x", "@I@40@TAXORA7"},
        // The texts archive is shared by the whole family: its marker alone.
        {teaCopiaSeguretat_Textos, "x", "@T@40@"},
        {teaCopiaSeguretat_Informes, "", "@D@40@TAXORA7"},
        {teaCopiaSeguretat_Terminals, "", "@U@40@TAXORA7"},
        {teaComunicacions, "Comunicaciones:  banco 2 ", "@C@40@TAXORA7 1 ACME banco 2 (2018)"},
        {teaComunicacions, "Comunicaciones:   ", "@C@40@TAXORA7 1 ACME (2018)"},
        {teaComptabilitzacio, "", "@O@40@TAXORA7 1 ACME (2018)"},
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(AssumpteEnviamentAdjunts(cas.Tipus, QStringLiteral("TAXORA7"), empresa,
                                           QString::fromUtf8(cas.Escrit), prefix),
                  QString::fromUtf8(cas.Assumpte))
            << int(cas.Tipus);
    }
}

TEST(CopiesPerCorreu, EntradesDelRegistreDOperacions)
{
    TempInstallRoot root;
    // It is not passed to the functions under test, yet the log's file name begins with its "TX"
    // and the entry shows its user, so it has to exist before an entry is written.
    tM72GLOB glob{QStringList()};
    glob.PosaPrograma2B(QStringLiteral("TX"));
    glob.PosaLUsuari(QStringLiteral("ANA"));
    glob.PosaNomUsuari(QStringLiteral("Ana Puig"));
    // Number and year are padded with zeros to four places, "1" to 0001 and "18" to 0018, and the
    // name is trimmed.
    const tM72EmpresaEnviament empresa{QStringLiteral("1"), QStringLiteral(" ACME "), QStringLiteral("18")};
    struct Cas {
        tM72TipusEnviamentAdjunts Tipus;
        int Zevu;
        QStringList Linies;
    };
    const QStringList correu{QStringLiteral("Ruta Destino: E-MAIL"), QStringLiteral("E-mail Destino: ana@x.es")};
    const QStringList ambEmpresa = QStringList{QStringLiteral("Empresa: 0001 ACME"), QStringLiteral("Ejercicio: 0018")}
                                   + correu;
    // Kind 0 stands for a sending that leaves no log entry. The company and year lines go before
    // the e-mail lines, and just for the three types whose list is ambEmpresa.
    const Cas casos[] = {
        {teaNormal, 0, correu},
        {teaCopiaSeguretat, 4, ambEmpresa},
        {teaCopiaSeguretat_Imatges, 5, correu},
        {teaCopiaSeguretat_Textos, 6, correu},
        {teaCopiaSeguretat_Informes, 7, correu},
        {teaCopiaSeguretat_Terminals, 8, correu},
        {teaComunicacions, 9, ambEmpresa},
        {teaComptabilitzacio, 10, ambEmpresa},
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(TipusZevuEnviamentAdjunts(cas.Tipus), cas.Zevu) << int(cas.Tipus);
        EXPECT_EQ(LiniesZevuEnviamentAdjunts(cas.Tipus, empresa, QStringLiteral(" ana@x.es ")), cas.Linies)
            << int(cas.Tipus);
    }
    // A number longer than four keeps its first four.
    EXPECT_EQ(LiniesZevuEnviamentAdjunts(teaCopiaSeguretat, {QStringLiteral("123456"), QStringLiteral("A"),
                                                             QStringLiteral("2018")},
                                         QString())
                  .first(),
              QStringLiteral("Empresa: 1234 A"));

    // Has to run before the backup entry below: the check is that the file does not exist, and
    // that entry creates it.
    EscriuZevuEnviamentAdjunts(teaNormal, empresa, QStringLiteral("ana@x.es"));
    EXPECT_FALSE(QFile::exists(root.file(QStringLiteral("TXZEVU.TXT"))));
    EscriuZevuEnviamentAdjunts(teaCopiaSeguretat, empresa, QStringLiteral("ana@x.es"));
    QFile log(root.file(QStringLiteral("TXZEVU.TXT")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("###COPIA SEGURIDAD DATOS: "))) << text.toStdString();
    // The text between the heading and the user line is left uncompared; from "Usuario:" on, the
    // entry must match to the last line end. The file is opened without text mode, so the \r\n
    // pairs arrive as they were written.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Usuario: ANA - Ana Puig\r\nEmpresa: 0001 ACME\r\nEjercicio: 0018\r\n"
                                             "Ruta Destino: E-MAIL\r\nE-mail Destino: ana@x.es\r\n")))
        << text.toStdString();
}

}  // namespace
