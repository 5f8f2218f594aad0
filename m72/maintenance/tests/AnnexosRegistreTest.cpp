/*
 * Moves and copies the attachments of a record on real Firebird and MariaDB databases and checks
 * which names end up under each code. The fixture builds two tables of the same layout, one on the
 * company connection and one on the shared connection, and gives them different rows so that a
 * result read from the wrong one shows up. Each test calls the functions with the fixture's
 * context and reads both tables back through the same query helper. The program identity is set
 * through static functions, so it is saved before the tables are made and put back at the end.
 */
#include "M72.AnnexosRegistre.h"

#include "FirebirdFixture.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Starts at the column list, so the caller puts CREATE TABLE and a name in front and both tables
// get the same layout. The three-column primary key is what makes a second copy to the same code
// fail.
const QString cTaulaAnnexos = QStringLiteral(
    " (X_TABLA CHAR(5) NOT NULL, X_CODIGO CHAR(13) NOT NULL, X_NOMBRE VARCHAR(70) NOT NULL, X_EXTENSION VARCHAR(7),"
    " X_AFICHA CHAR(1), X_FECHA TIMESTAMP, X_ANEXO BLOB, PRIMARY KEY (X_TABLA, X_CODIGO, X_NOMBRE));\r\n");

// The company's and the shared attachments tables on an embedded Firebird file and on the private MariaDB server.
class AnnexosRegistreDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            TAXORA_REQUIRE_MARIADB();
        // Saved before the change; without it the identity set here would stay in force for later
        // tests in the same process.
        fIdentitat = tM72Idioma::IdentitatPrograma();
        tM72IdentitatPrograma identitat = fIdentitat;
        identitat.Programa2 = QStringLiteral("TX");
        tM72Idioma::PosaIdentitatPrograma(identitat);
        Crea(context.GetConnexioEmpresa(), QStringLiteral("E"), QStringLiteral("CREATE TABLE TXANX") + cTaulaAnnexos);
        Crea(context.ConnexioTextesiAnnexes(), QStringLiteral("T"), QStringLiteral("CREATE TABLE ANEXOS") + cTaulaAnnexos);
        // Every %1 becomes the table name. The TXPRO row has the same code 100 as the TXCLI rows,
        // so a change that ignored X_TABLA would be noticed.
        const QString files = QStringLiteral(
            "INSERT INTO %1 (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA) VALUES ('TXCLI', '100', 'CONTRATO', 'PDF', 'S');\r\n"
            "INSERT INTO %1 (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA) VALUES ('TXCLI', '100', 'DNI', 'JPG', 'N');\r\n"
            "INSERT INTO %1 (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA) VALUES ('TXPRO', '100', 'OTRO', 'PDF', 'N');\r\n");
        context.GetConnexioEmpresa().ExecuteScript(files.arg(QStringLiteral("TXANX")));
        // The replacements work on the temporary string that arg() returns. ANEXOS ends up with
        // CONTRATO under TXCLI 7, LOGO under TXCLI 100 and OTRO under TXPRO 100, while TXANX has
        // CONTRATO and DNI under TXCLI 100.
        context.ConnexioTextesiAnnexes().ExecuteScript(files.arg(QStringLiteral("ANEXOS")).replace("'DNI'", "'LOGO'")
                                                           .replace("('TXCLI', '100', 'CONTRATO'", "('TXCLI', '7', 'CONTRATO'"));
    }
    void TearDown() override
    {
        context.GetConnexioEmpresa().Disconnect();
        context.ConnexioTextesiAnnexes().Disconnect();
        tM72Idioma::PosaIdentitatPrograma(fIdentitat);
    }

    // One script creates the database and then the table inside it. Params() is filled in first,
    // with the same database name or file that the script creates, and parNom keeps the company
    // and shared databases apart.
    void Crea(DbConnection& parConnexio, const QString& parNom, const QString& parTaula)
    {
        if (GetParam()) {
            parConnexio.Params() = mysql.Params(mysql.Prefix() + parNom);
            // On MariaDB the BLOB column becomes LONGTEXT. The replacement needs its own copy
            // because replace() changes the string in place and parTaula is const.
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() + parNom
                                      + QStringLiteral("` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n")
                                      + QString(parTaula).replace(QLatin1String("BLOB"), QLatin1String("LONGTEXT")));
        } else {
            const QString fitxer = root.file(parNom + QStringLiteral(".GDB"));
            parConnexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                                    QStringLiteral("User_Name=SYSDBA")};
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                                      + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + parTaula);
        }
    }

    // The names under a code, sorted.
    QStringList Noms(DbConnection& parConnexio, const QString& parTaula, const QString& parCodi)
    {
        // The order is fixed by the query, so the lists can be compared directly with literal
        // ones. Only TXCLI rows are read; the TXPRO row needs its own query.
        auto q = parConnexio.Open(QStringLiteral("SELECT X_NOMBRE FROM ") + parTaula
                                      + QStringLiteral(" WHERE X_TABLA='TXCLI' AND X_CODIGO=:C ORDER BY X_NOMBRE"),
                                  DbParams({{QStringLiteral("C"), parCodi}}));
        QStringList noms;
        while (q->Next())
            noms << q->Value(0).toString().trimmed();
        return noms;
    }
    QStringList Propis(const QString& parCodi) { return Noms(context.GetConnexioEmpresa(), QStringLiteral("TXANX"), parCodi); }
    QStringList Compartits(const QString& parCodi)
    {
        return Noms(context.ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS"), parCodi);
    }

    MariaDbCaseDatabases mysql;
    tM72DadesDeThread context;
    tM72IdentitatPrograma fIdentitat;
};

// The second lambda result becomes the suffix of the test name, so a failure tells which engine it
// happened on.
INSTANTIATE_TEST_SUITE_P(Engines, AnnexosRegistreDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

TEST_P(AnnexosRegistreDb, MovingLeavesNoOwnRowUnderTheOldCodeAndSharedRowsUnderBoth)
{
    // The own rows go from 100 to 200, but the shared LOGO must be found under both codes: shared
    // rows are copied even when the record moves.
    MouAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("100"), QStringLiteral("200"), &context);
    EXPECT_EQ(Propis("100"), QStringList());
    EXPECT_EQ(Propis("200"), (QStringList{"CONTRATO", "DNI"}));
    EXPECT_EQ(Compartits("100"), QStringList{"LOGO"});
    EXPECT_EQ(Compartits("200"), QStringList{"LOGO"});
    // Another table's attachments under the same code stay.
    auto q = context.GetConnexioEmpresa().Open(QStringLiteral("SELECT X_CODIGO FROM TXANX WHERE X_TABLA='TXPRO'"));
    ASSERT_TRUE(q->Next());
    // X_CODIGO is CHAR(13), so the value may come back padded with blanks.
    EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("100"));
}

TEST_P(AnnexosRegistreDb, CopyingDoublesThemAndTheSameOrABlankCodeTouchesNothing)
{
    // CONTRATO in the shared table belongs to code 7, so only LOGO may appear under 300.
    CopiaAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("100"), QStringLiteral("300"), &context);
    EXPECT_EQ(Propis("100"), (QStringList{"CONTRATO", "DNI"}));
    EXPECT_EQ(Propis("300"), (QStringList{"CONTRATO", "DNI"}));
    EXPECT_EQ(Compartits("300"), QStringList{"LOGO"});
    EXPECT_EQ(Compartits("7"), QStringList{"CONTRATO"});

    // Three calls that must change nothing: "100 " is the same code as "100" once the trailing
    // blank is ignored, a blank old code names no record, and 555 has no attachments to copy.
    MouAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("100"), QStringLiteral("100 "), &context);
    MouAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral(" "), QStringLiteral("400"), &context);
    CopiaAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("555"), QStringLiteral("556"), &context);
    EXPECT_EQ(Propis("100"), (QStringList{"CONTRATO", "DNI"}));
    EXPECT_EQ(Propis("400"), QStringList());
    EXPECT_EQ(Propis("556"), QStringList());
}

TEST_P(AnnexosRegistreDb, AFailureRaisesAndTheSharedTableIsLeftAlone)
{
    // Copying twice to the same code repeats the keys of the company table.
    CopiaAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("100"), QStringLiteral("300"), &context);
    // The first copy already stored TXCLI, 300, CONTRATO, so the second one breaks the primary key
    // of TXANX.
    EXPECT_THROW(CopiaAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("100"), QStringLiteral("300"), &context),
                 DbEngineError);
    // The single LOGO comes from the first, successful copy. The company connection must also be
    // out of its transaction after the exception, or later work on it would join the failed one.
    EXPECT_EQ(Compartits("300"), QStringList{"LOGO"});
    EXPECT_FALSE(context.GetConnexioEmpresa().InTransaction());
}

}  // namespace
