/*
 * Checks what OnConfiguraBuscar sets up for a numeric lookup code: either an existing table with
 * filters, or a temporary list filled from texts or from a query. The Lookup helper hands it a
 * minimal window and an empty connection slot, then reads the rows of the list back through that
 * connection. The services are callbacks and pointers that the fixtures fill in, so each test
 * decides the texts, the active window and the company connection. Files has rows to give only
 * after Configura has run and left a table. The last fixture repeats the payee lookups on Firebird
 * and on MariaDB.
 */
#include "LookupLists.h"

#include "FirebirdFixture.h"
#include "MariaDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Only what the lookups set on a window.
class FinestraMinima : public tM72FinestraBuscarB {
public:
    bool MostrarF2() const override { return f2; }
    void PosaMostrarF2(bool p) override { f2 = p; }
    bool MostrarEsborrarRegistre() const override { return false; }
    void PosaMostrarEsborrarRegistre(bool) override {}
    // Nothing is shown and the answer is a constant, so the effect of a lookup is seen only in
    // what it sets on the window.
    int MostraFinestra(const QString&, const QString&, const QString&) override { return 2; }
    QString ValorResultat() const override { return {}; }
    QString ValorResultatColumna2() const override { return {}; }
    QString ValorResultatColumnaPYCTR_C_LINEA() const override { return {}; }
    QString ValorResultatTaula() const override { return {}; }
    void TancaFinestra() override {}
    // Starts as true, so finding it false later proves that the lookup switched it off.
    bool f2 = true;
};

// One lookup of the tax program's hook: the window it set and the rows of its list.
struct Lookup {
    explicit Lookup(tM72ServeisBusca& parServeis) : serveis(parServeis)
    {
        // The list starts with one empty table name. The company lookups must replace it and not
        // add to it, since the test expects exactly one name, TXEMP.
        finestra.Taules = QStringList{QString()};
    }
    bool Configura(int parCodi)
    {
        // The context takes the connection slot by reference, because a unique_ptr cannot be
        // copied. What the hook opens therefore stays in this object after the context is gone.
        tM72ContextBusca c{serveis, finestra, nullptr, true, connexio};
        const bool fet = OnConfiguraBuscar(parCodi, c);
        // The table pointer is copied out before the context ends, and Files reads that table
        // later through the connection kept here.
        taula = c.Taula;
        return fet;
    }
    QList<QStringList> Files() const
    {
        QList<QStringList> files;
        // A lookup that built no table gives the same empty list as a table without rows.
        if (!taula)
            return files;
        // Only the first two columns are kept, the key and its text. The query has no ORDER BY, so
        // the tests compare the rows in the order the table returns them.
        auto q = connexio->Open(QStringLiteral("SELECT * FROM ") + taula->Nom());
        while (q->Next())
            files << QStringList{q->Value(0).toString(), q->Value(1).toString()};
        return files;
    }
    tM72ServeisBusca& serveis;
    FinestraMinima finestra;
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    tM72TaulaMemoria* taula = nullptr;
};

// Stands in for the program's texts. Some carry their key before "#" ("1#Operaciones"), some as a
// first letter ("A Primera"), and some have no key at all. A number that is not in the table gives
// an empty string, just like the entries that are blank on purpose.
QString textProva(int n)
{
    static const QHash<int, QString> t{
        {35830, "Entregas intracomunitarias"}, {35836, "Adquisiciones de servicios"},
        {10549, "1#Operaciones"}, {10550, "2#Otra"},
        {10584, "A#" + QString(150, u'x')}, {10585, "#sin clave"}, {10586, ""},
        {36331, "A Primera"}, {36332, "F Excluida en FE"}, {36333, ""}};
    return t.value(n);
}

class LookupListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        serveis.Text = textProva;
        // The lookups that build a list add its definition here, which lets the tests read the
        // name and the column widths from the last entry.
        serveis.DefTaules = &defs;
        // The lambda reads the member on every call, so a test can change the window class between
        // two lookups without setting the service again.
        serveis.ControlActiu = [this] { return control; };
    }
    tM72DefTaules defs;
    tM72ServeisBusca serveis;
    tM72ControlBusca control;
};

TEST_F(LookupListsTest, CompaniesFilingAModel)
{
    // Each expected string joins field, condition number and value, as in "E_180 2 S". Code 10076
    // appears three times because its filter depends on the window class that asks: E_390 for
    // TTX390MF, E_SII for TSIIFACTURESF and no filter without a class.
    const struct {
        int codi;
        QString classe;
        QStringList condicions;  // field, condition, value
    } casos[] = {
        {10178, "", {"E_340 2 S"}},
        {10173, "", {"E_180 2 S", "E_180_PRE 3 T"}},
        {10189, "", {"E_180 2 S", "E_180_PRE 3 P"}},
        {10077, "", {"E_111 2 S"}},
        {10092, "", {"E_390 2 S"}},
        {10076, "TTX390MF", {"E_390 2 S"}},
        {10076, "TSIIFACTURESF", {"E_SII 2 S"}},
        {10076, "", {}},
        {10100, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codi);
        control.ClasseFormulari = c.classe;
        // A new Lookup for each case keeps the filters of one case from being counted in the next.
        Lookup l(serveis);
        ASSERT_TRUE(l.Configura(c.codi));
        EXPECT_EQ(l.finestra.Taules, QStringList{"TXEMP"});
        QStringList vistes;
        for (const auto& f : l.finestra.FiltresExterns)
            vistes << f.Camp + u' ' + QString::number(f.Condicio) + u' ' + f.Valor.toString();
        EXPECT_EQ(vistes, c.condicions);
    }
    Lookup l(serveis);
    ASSERT_TRUE(l.Configura(10129));
    ASSERT_EQ(l.finestra.FiltresExterns.size(), 3);
    // The second filter is joined with "or", so the order of the three filters matters and not
    // just their number.
    EXPECT_EQ(l.finestra.FiltresExterns[1].OperadorBoolea, tobcf_or);
    // A code that the hook does not handle returns false.
    EXPECT_FALSE(Lookup(serveis).Configura(10500));
    // Company lookups read the existing TXEMP table, so they add no table definition.
    EXPECT_TRUE(defs.isEmpty());
}

TEST_F(LookupListsTest, CodeListsFromTexts)
{
    Lookup k3(serveis);
    ASSERT_TRUE(k3.Configura(10151));
    const auto files = k3.Files();
    ASSERT_EQ(files.size(), 7);
    QStringList claus;
    for (const auto& f : files)
        claus << f[0];
    // The keys come in the lookup's own order, which is not alphabetical. The first row pairs "E"
    // with the whole text, so here the key is not cut out of the text as it is in the "#" lists
    // below.
    EXPECT_EQ(claus, (QStringList{"E", "M", "H", "A", "T", "S", "I"}));
    EXPECT_EQ(files[0][1], QStringLiteral("Entregas intracomunitarias"));
    EXPECT_EQ(defs.last().Nom, QStringLiteral("TXCL349"));
    EXPECT_EQ(defs.last().TitolFitxeriCamps, 35827);

    Lookup k1(serveis);
    ASSERT_TRUE(k1.Configura(10120));
    // The text is split at "#": "1#Operaciones" gives key "1" and text "Operaciones". Texts that
    // are blank give no row.
    EXPECT_EQ(k1.Files(), (QList<QStringList>{{"1", "Operaciones"}, {"2", "Otra"}}));
    EXPECT_EQ(defs.last().DefCamps->Items(1)->Longitud, 20);  // fitted, at least 20

    Lookup ajustada(serveis);
    ASSERT_TRUE(ajustada.Configura(10121));  // a 150-character text, one without key, one blank
    // The text after "A#" has 150 characters, so the column stops at its upper limit of 100 and
    // the stored text is cut to the same length.
    EXPECT_EQ(defs.last().DefCamps->Items(1)->Longitud, 100);
    ASSERT_EQ(ajustada.Files().size(), 1);
    EXPECT_EQ(ajustada.Files()[0][1].size(), 100);

    Lookup k2(serveis);
    ASSERT_TRUE(k2.Configura(10154));  // "F" is not a key of the issued invoices; blanks give rows
    const auto ops = k2.Files();
    ASSERT_GE(ops.size(), 2);
    // In this list the key is the first letter and the text starts after the blank, so "A Primera"
    // gives "A" and "Primera".
    EXPECT_EQ(ops[0], (QStringList{"A", "Primera"}));
    for (const auto& f : ops)
        EXPECT_NE(f[0], QStringLiteral("F"));
}

TEST_F(LookupListsTest, PiecesAndTheActivitySheet)
{
    // The model is found inside the window class name without regard to case: "tsiiEnvioF" still
    // gives "SII". A name with no model in it gives an empty string.
    EXPECT_EQ(ModelDeClasseFinestra(QStringLiteral("TTX111MF")), QStringLiteral("111"));
    EXPECT_EQ(ModelDeClasseFinestra(QStringLiteral("tsiiEnvioF")), QStringLiteral("SII"));
    EXPECT_EQ(ModelDeClasseFinestra(QStringLiteral("F")), QString());
    // The width counts the text after "#", not the key: "corta" has 5 characters and is raised to
    // 20, while 45 characters give 45 and not 47.
    EXPECT_EQ(AmpladaAjustada({QStringLiteral("A#corta")}), 20);
    EXPECT_EQ(AmpladaAjustada({QStringLiteral("A#") + QString(45, u'x')}), 45);
    EXPECT_EQ(DonaSubcarpetaExercici(2018), QStringLiteral("NN2018/"));
    // A sheet that does not exist gives an empty list, not an error.
    EXPECT_TRUE(CarregaActivitatsXLS(QStringLiteral("/nonexistent/TXAAE.xls")).isEmpty());

    Lookup epigrafs(serveis);
    // The activity lookup still succeeds when it has no rows to offer, and it turns F2 off on the
    // window.
    ASSERT_TRUE(epigrafs.Configura(10131));
    EXPECT_FALSE(epigrafs.finestra.f2);
    EXPECT_TRUE(epigrafs.Files().isEmpty());
}

// The payees of a withholding return on an embedded Firebird file and on MariaDB.
class LookupListsDb : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        // The table definitions are shared by both engines; only the CREATE DATABASE statement
        // placed before them differs.
        const QString taules = QStringLiteral(
            "CREATE TABLE TX190 (D_EMPRESA INTEGER NOT NULL, D_PERIODO CHAR(2) NOT NULL, D_NUM_DEC INTEGER NOT NULL,"
            " D_FECHA DATE);\r\n"
            "CREATE TABLE TX190A (R_EMPRESA INTEGER NOT NULL, R_PERIODO CHAR(2) NOT NULL, R_NUM_DEC INTEGER NOT NULL,"
            " R_NIF_DEC CHAR(9), R_NOMBRE VARCHAR(40), R_CLAVE CHAR(1));\r\n");
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("L"));
            // The name is the test's prefix plus "L", and it must match the one given to Params
            // just above, since the same connection then works on that database.
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                   + QStringLiteral("L` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n") + taules);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("L.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("L.GDB")
                                   + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taules);
        }
        // Company 1: first return presented, second not. Company 2: both presented. Company 3: none.
        connexio.ExecuteScript(QStringLiteral(
            "INSERT INTO TX190 VALUES (1, 'AN', 1, '2019-01-20');\r\n"
            "INSERT INTO TX190 VALUES (1, 'AN', 2, NULL);\r\n"
            "INSERT INTO TX190 VALUES (2, 'AN', 1, '2019-01-20');\r\n"
            "INSERT INTO TX190 VALUES (2, 'AN', 2, '2019-01-25');\r\n"
            "INSERT INTO TX190A VALUES (1, 'AN', 1, '11111111H', 'PRIMERA DE UNO', 'A');\r\n"
            "INSERT INTO TX190A VALUES (1, 'AN', 2, '22222222J', 'SEGUNDA DE UNO', 'G');\r\n"
            "INSERT INTO TX190A VALUES (2, 'AN', 1, '33333333P', 'PRIMERA DE DOS', 'A');\r\n"
            "INSERT INTO TX190A VALUES (2, 'AN', 2, '44444444A', 'SEGUNDA DE DOS', 'A');\r\n"
            "INSERT INTO TX190A VALUES (2, 'AN', 2, '44444444A', 'REPETIDO', 'L');\r\n"));
        serveis.DefTaules = &defs;
        // Hands out the address of the fixture's own connection, which the fixture keeps.
        serveis.ConnexioEmpresa = [this] { return &connexio; };
        // The control is built again on each call and its answer reads empresa at that moment, so
        // a test only has to set empresa before it calls Nifs.
        serveis.ControlActiu = [this] {
            tM72ControlBusca c;
            c.ClasseFormulariActiu = QStringLiteral("TTXPercF");
            // The company is given only to the question class expected here; a lookup that asked
            // for another one would get an empty answer and fail the comparison.
            c.TextPreguntaFormulariActiu = [this](const QString& parClasse) {
                return parClasse == QLatin1String("tM72PregTXEmpresa190") ? empresa : QString();
            };
            return c;
        };
    }

    QStringList Nifs(int parCodi)
    {
        Lookup l(serveis);
        // EXPECT is used because ASSERT returns without a value and cannot be used in a function
        // that returns a list.
        EXPECT_TRUE(l.Configura(parCodi));
        EXPECT_FALSE(l.finestra.f2);
        QStringList nifs;
        // The values are copied out as strings because the Lookup, and the connection it holds,
        // end with this function.
        for (const auto& f : l.Files())
            nifs << f[0].trimmed();
        return nifs;
    }

    MariaDbCaseDatabases mysql;
    DbConnection connexio;
    tM72DefTaules defs;
    tM72ServeisBusca serveis;
    QString empresa;
};

INSTANTIATE_TEST_SUITE_P(Engines, LookupListsDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

TEST_P(LookupListsDb, PayeesOfTheReturnToRead)
{
    // Return 1 of this company has a date and return 2 has none, so return 2 is chosen and its
    // payee is the one listed.
    empresa = QStringLiteral("1");
    EXPECT_EQ(Nifs(10104), QStringList{"22222222J"});  // the first return not yet presented
    // Both returns have a date, so the one with the highest number, 2, is read. Its two lines
    // share a NIF under keys A and L and give a single row.
    empresa = QStringLiteral("2");
    EXPECT_EQ(Nifs(10104), QStringList{"44444444A"});  // all presented: the last, its NIF once
    // Company 3 has no returns: the lookup still succeeds, with an empty list.
    empresa = QStringLiteral("3");
    EXPECT_TRUE(Nifs(10104).isEmpty());
    // Every company: payees keys F to K, and the workers' keys.
    EXPECT_EQ(Nifs(10127), QStringList{"22222222J"});
    // The company is still "3" here, so these two codes do not filter by it. Of the sample lines,
    // only the one with key G falls between F and K; the lines with A and L make up this list,
    // where 44444444A appears once although it has both keys.
    EXPECT_EQ(Nifs(10128), (QStringList{"11111111H", "33333333P", "44444444A"}));
}

}  // namespace
