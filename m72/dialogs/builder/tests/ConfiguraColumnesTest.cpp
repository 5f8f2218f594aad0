/*
 * Checks how a table's columns are chosen, ordered and frozen: options go in, methods change the
 * visible list, and the names, the count of fixed columns and the XML document are compared. The
 * first fixture works on table definitions held in memory and opens no connection itself. The
 * second creates a small real table on Firebird or MariaDB, because there a condition is judged by
 * the engine. Both pass the tested object a pointer to their thread data, which must therefore
 * outlive it.
 */
#include "M72.ConfiguraColumnes.h"

#include "FirebirdFixture.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "MariaDbFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

tM72Opcions Opcions(std::initializer_list<std::pair<QString, QVariant>> parOpcions)
{
    tM72Opcions o;
    for (const auto& [clau, valor] : parOpcions)
        o.fPosaValorOpcio(clau, valor);
    return o;
}

// The trailing empty row is kept as an empty name, so an expected list ends in "" and also proves
// that the row is still last.
QStringList Noms(const tM72FinestraCFGCol_B& parB)
{
    QStringList noms;
    for (const tM72CampConfiguracio& c : parB.Visibles)
        noms << c.Nom;
    return noms;
}

// A document without a root element gives an empty string. The indent of -1 makes Qt write no line
// breaks, so the expected XML can be one continuous literal.
QString Xml(const QDomDocument& parDocument)
{
    QString text;
    QTextStream sortida(&text);
    if (!parDocument.documentElement().isNull())
        parDocument.documentElement().save(sortida, -1);
    return text;
}

class ConfiguraColumnes : public ::testing::Test {
protected:
    void SetUp() override
    {
        tM72DefTaula& t = AfegeixDefTaula(context.Taules, QStringLiteral("TXCLI"), tM72BD_Empresa, 350);
        t.DefCamps->Add(QStringLiteral("C_CODIGO"), tNumeric, tcPrimarykey, 6, 0, d_Total, QVariant());
        for (const char* nom : {"C_NOMBRE", "C_NIF", "C_CALLE", "C_POBLA", "C_ALTA"})
            t.DefCamps->Add(QString::fromLatin1(nom), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
        // The d_No field is the one that must not be offered: seven fields are defined here and
        // the tests expect six available ones.
        t.DefCamps->Add(QStringLiteral("C_INTERNO"), tCaracter, tcNormal, 3, 0, d_No, QVariant());
        // Taken after the last Add, so that it covers all seven fields; a field added below this
        // line would be left out of the count.
        t.DefCamps->NumCampsNoExtra = t.DefCamps->Count();
        // Tables K0 to K3 have four fields each and differ only in how many leading ones are keys:
        // K2 has F0 and F1 as keys, F2 and F3 as normal fields.
        for (int claus = 0; claus <= 3; ++claus) {
            tM72DefTaula& k = AfegeixDefTaula(context.Taules, QStringLiteral("K%1").arg(claus), tM72BD_Empresa, 0);
            for (int i = 0; i < 4; ++i)
                k.DefCamps->Add(QStringLiteral("F%1").arg(i), tCaracter, i < claus ? tcPrimarykey : tcNormal, 3, 0, d_Total,
                                QVariant());
        }
    }

    tM72DadesDeThread context;
};

TEST_F(ConfiguraColumnes, MissingOrUnknownTablesAreRefused)
{
    // FAIL() returns from the test, so when the constructor does not throw here the unknown-table
    // case below is not reached.
    try {
        tM72FinestraCFGCol_B b(tM72Opcions(), &context);
        FAIL();
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("No se ha indicado la tabla"));
    }
    try {
        tM72FinestraCFGCol_B b(Opcions({{"taula", "X"}}), &context);
        FAIL();
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Tabla no reconocida : X"));
    }
}

TEST_F(ConfiguraColumnes, DefaultFixedColumnsByKeys)
{
    // Indexed by the number of keys. One key still gives two fixed columns, and a table without
    // keys gives none.
    const int esperat[] = {0, 2, 2, 3};
    for (int claus = 0; claus <= 3; ++claus)
        EXPECT_EQ(DonaNumColumnesFixesPerDefecte(context.QuinaTaulaEs(QStringLiteral("K%1").arg(claus)), &context),
                  esperat[claus]);
    // A number that belongs to no table falls back to 2, unlike a known table without keys, which
    // gives 0.
    EXPECT_EQ(DonaNumColumnesFixesPerDefecte(-1, &context), 2);
    EXPECT_EQ(DonaNumColumnesFixesPerDefecte(99, &context), 2);
}

TEST_F(ConfiguraColumnes, SearchDocumentsKeepOnlyTheConfiguredColumns)
{
    // Three fixed columns are announced, but *IMAGEN* is a mark and not a field: it sets
    // ImatgesMarcades and takes one off the count, which leaves 2.
    tM72FinestraCFGCol_B b(Opcions({{"taula", "TXCLI"}, {"campsfixes", 3}, {"camp1", "*IMAGEN*"}, {"camp2", "C_CODIGO"},
                                    {"camp3", "C_NOMBRE"}}),
                           &context);
    EXPECT_TRUE(b.ImatgesMarcades);
    EXPECT_EQ(b.fNumCampsFixes, 2);
    EXPECT_EQ(Noms(b), (QStringList{"C_CODIGO", "C_NOMBRE", ""}));
    EXPECT_EQ(b.Visibles.last().Descripcio, TextConstructor(1857));
    EXPECT_EQ(b.Disponibles.size(), 6) << "a field nobody may see is not offered";
    EXPECT_EQ(b.IdentificadorDocument(), QStringLiteral("BUSCA_COLS:TXCLI"));
    EXPECT_EQ(Xml(b.Document()), QString()) << "only the fixed columns: a document without elements";

    // Fixed rows can be neither removed nor dropped on nor dragged.
    b.TreuCampsVisibles({0, 1, 2});
    EXPECT_EQ(Noms(b), (QStringList{"C_CODIGO", "C_NOMBRE", ""}));
    EXPECT_FALSE(b.AcceptaDrop(1));
    EXPECT_FALSE(b.MouFilaVisible(0, 2));
    // The numbers are rows of the available list, where fields already shown keep their place: 2
    // is C_NIF and 5 is C_ALTA. The target -1 puts them at the end, before the empty row.
    b.MouCampsSeleccionats({2, 5}, -1);
    EXPECT_EQ(Noms(b), (QStringList{"C_CODIGO", "C_NOMBRE", "C_NIF", "C_ALTA", ""}));
    // The fixed columns are left out of the saved document, so only the two added ones appear.
    EXPECT_EQ(Xml(b.Document()), QStringLiteral("<cfg_busca><version>40.A</version><columnas><columna><campo>C_NIF</campo>"
                                                 "</columna><columna><campo>C_ALTA</campo></columna></columnas></cfg_busca>"));
    b.CampsInicials();
    EXPECT_EQ(Noms(b), (QStringList{"C_CODIGO", "C_NOMBRE", ""}));
}

TEST_F(ConfiguraColumnes, GlobalEditBoundaryInsertionAndDocument)
{
    tM72FinestraCFGCol_B b(Opcions({{"tipusconfig", "edglo"}, {"taula", "TXCLI"}, {"campsfixes", 2}}), &context);
    // All six permitted fields become visible, plus the empty row, which makes the seven rows
    // counted further down.
    b.CampsInicials();
    EXPECT_EQ(b.fNumCampsFixes, 2);
    // Untouched initial columns are not written out; the list appears in the document only once it
    // differs, as at the end of this test.
    EXPECT_EQ(Xml(b.Document()), QStringLiteral("<cfg_edglo><version>40.A</version></cfg_edglo>"));
    // A row beyond the boundary becomes the last fixed one, so row 4 gives 5. A row already inside
    // moves the boundary in front of it: with 2 fixed, row 1 leaves 1.
    b.CampFix(4);
    EXPECT_EQ(b.fNumCampsFixes, 5);
    b.fNumCampsFixes = 2;
    b.CampFix(1);
    EXPECT_EQ(b.fNumCampsFixes, 1);
    b.CampFix(int(b.Visibles.size()) - 1);
    EXPECT_EQ(b.fNumCampsFixes, 1) << "the empty row moves nothing";

    // A place inserted and left empty goes away with the count it changed.
    b.InsereixLloc(1);
    EXPECT_EQ(b.fNumCampsFixes, 2);
    EXPECT_EQ(b.Visibles.size(), 8);
    b.CancelaInsercio();
    EXPECT_EQ(b.fNumCampsFixes, 1);
    EXPECT_EQ(b.Visibles.size(), 7);
    b.InsereixLloc(2);
    // C_CODIGO is already visible in row 0 and is now shown a second time. Removing row 2
    // afterwards brings back the initial order, so row 3 is C_CALLE.
    b.MouCampsSeleccionats({0}, 2);
    EXPECT_EQ(b.Visibles.at(2).Nom, QStringLiteral("C_CODIGO"));
    EXPECT_FALSE(b.fEstaEnInsercio);

    // Dragging a row into the frozen zone grows it.
    b.TreuCampsVisibles({2});
    EXPECT_TRUE(b.MouFilaVisible(3, 0));
    EXPECT_EQ(Noms(b).mid(0, 2), (QStringList{"C_CALLE", "C_CODIGO"}));
    EXPECT_EQ(b.fNumCampsFixes, 2);

    // The condition is typed with a day/month/year date, and the document must carry it as
    // '2017-12-31'.
    b.Condicio = QStringLiteral("C_ALTA = '31/12/17'");
    EXPECT_EQ(Xml(b.Document()),
              QStringLiteral("<cfg_edglo><version>40.A</version><columnas><columna><campo>C_CALLE</campo></columna>"
                             "<columna><campo>C_CODIGO</campo></columna><columna><campo>C_NOMBRE</campo></columna>"
                             "<columna><campo>C_NIF</campo></columna><columna><campo>C_POBLA</campo></columna>"
                             "<columna><campo>C_ALTA</campo></columna></columnas>"
                             "<condicion>C_ALTA = '2017-12-31'</condicion></cfg_edglo>"));
}

// The condition check on an embedded Firebird file and on the private MariaDB server.
class CondicioDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        tM72DefTaula& t = AfegeixDefTaula(context.Taules, QStringLiteral("TXCLI"), tM72BD_Empresa, 350);
        t.DefCamps->Add(QStringLiteral("C_CODIGO"), tNumeric, tcPrimarykey, 6, 0, d_Total, QVariant());
        t.DefCamps->Add(QStringLiteral("C_ALTA"), tData, tcNormal, 8, 0, d_Total, QVariant());
        DbConnection& c = context.GetConnexioEmpresa();
        // Shared by both engines and appended to their CREATE DATABASE statement, so database and
        // table are made by one script.
        const QString taula = QStringLiteral("CREATE TABLE TXCLI (C_CODIGO INTEGER NOT NULL PRIMARY KEY, C_ALTA DATE);\r\n");
        if (GetParam()) {
            TAXORA_REQUIRE_MARIADB();
            c.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("C"));
            c.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() + QStringLiteral("C`;\r\n") + taula);
        } else {
            c.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("C.GDB"),
                          QStringLiteral("User_Name=SYSDBA")};
            c.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("C.GDB")
                            + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taula);
        }
        c.ExecSQL(QStringLiteral("INSERT INTO TXCLI VALUES (1, '2017-12-31')"));
    }
    // Runs before the members are destroyed, so the connection is closed while the test databases'
    // owner still exists.
    void TearDown() override { context.GetConnexioEmpresa().Disconnect(); }

    MariaDbCaseDatabases mysql;
    tM72DadesDeThread context;
};

INSTANTIATE_TEST_SUITE_P(Engines, CondicioDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

TEST_P(CondicioDb, TheEngineChecksTheConditionWithoutWriting)
{
    tM72FinestraCFGCol_B b(Opcions({{"tipusconfig", "edglo"}, {"taula", "TXCLI"}}), &context);
    // An empty condition counts as valid. The refused ones cover an unknown column and an
    // unfinished expression; one object checks all five in turn.
    const struct {
        const char* condicio;
        bool valida;
    } casos[] = {{"", true}, {"C_ALTA = '31/12/17'", true}, {"C_CODIGO > 0", true}, {"NOEXISTE = 1", false},
                 {"C_CODIGO = 1 OR", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicio);
        b.Condicio = QString::fromLatin1(c.condicio);
        EXPECT_EQ(b.ValidaCondicio(), c.valida);
    }
}

}  // namespace
