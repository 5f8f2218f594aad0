// The reports window's grids of a group on the tax company of each engine, and the tables a
// report's query reads.

#include "EmpresaTXFixture.h"
#include "ReportsWindowRules.h"

namespace {

// The expected text joins the table names with "$" in the order the query names them; aliases,
// join conditions and line breaks leave no trace in it.
TEST(ReportsWindowRulesTest, TheTablesOfAQueryAreFoundAfterItsFromAndJoins)
{
    // In the third case the FROM inside SUBSTRING is followed by a 1 and yields no table, so only
    // TXEMP comes out. The fourth and fifth differ by the [expresion_preguntas] mark: a subquery
    // that carries it gives its table, one without it gives an empty text.
    const struct {
        const char* Sql;
        const char* Taules;
    } casos[] = {
        {"SELECT * FROM TXEMP , TXMOD WHERE 1=1", "TXEMP$TXMOD"},
        {"SELECT *\r\nFROM  TXEMP E JOIN TXMOD M ON M.M_EMPRESA=E.E_NUMERO LEFT JOIN TXDEC D ON 1=1", "TXEMP$TXMOD$TXDEC"},
        {"SELECT SUBSTRING(E_NOMBRE FROM 1 FOR 3) FROM TXEMP", "TXEMP"},
        {"SELECT * FROM (SELECT * FROM TXEMP WHERE [expresion_preguntas]) X", "TXEMP"},
        {"SELECT * FROM (SELECT * FROM TXEMP) X", ""},
        {"SELECT 1", ""},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaTaulesConsulta(QString::fromLatin1(cas.Sql)), QString::fromLatin1(cas.Taules)) << cas.Sql;
    // Row indexes count from 0 and keys from 1: index 8 is the last digit, "9", and index 9 goes
    // on with the letter "A".
    EXPECT_EQ(TeclaLlistaFixa(0), "1");
    EXPECT_EQ(TeclaLlistaFixa(8), "9");
    EXPECT_EQ(TeclaLlistaFixa(9), "A");
    // The code is the class name without its first and last characters, so "tTXI111" gives
    // "TXI11".
    EXPECT_EQ(CodiGrupLlistaFixa(QStringLiteral("tTXI111")), "TXI11");
}

// A group declares its reports and its user lists under its menu node, the default report first.
TEST(ReportsWindowRulesTest, AGroupDeclaresItsAccessNodes)
{
    struct Grup : tM72LlistDEFF {
        tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override
        {
            // Menu node 10106, user list node 47153 and default report 10033. The zeros add no
            // node: the menu ends up with three children.
            return {10106, 0, 47153, 0, 10033, 0};
        }
        tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override
        {
            return {tM72DefLlistaFixa{{}, QStringLiteral("tTXA1F"), 10032, 0, ""},
                    tM72DefLlistaFixa{{}, QStringLiteral("tTXA2F"), 10033, 0, ""}};
        }
    };
    tM72DretsAcces drets;
    CarregaEstructuraDretsAccesLlistatsGrup(drets, [] { return std::make_unique<Grup>(); });
    // The default report keeps its place among the children, second here, and is told apart only
    // by the separate query for the default.
    EXPECT_EQ(drets.DonaFills(10106), (QList<int>{10032, 10033, 47153}));
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(10106), 10033);
    // The menu node itself must offer the same three accesses as the reports and lists below it.
    for (int tag : {10032, 10033, 10106, 47153}) {
        EXPECT_EQ(drets.BuscaAccessosPossibles(tag).Bits(), tM72ConjuntAccessos({AcNingun, AcLectura, AcTotal}).Bits()) << tag;
    }
    // A factory that returns no group must leave the rights without a single definition.
    tM72DretsAcces buit;
    CarregaEstructuraDretsAccesLlistatsGrup(buit, [] { return std::unique_ptr<tM72LlistDEFF>(); });
    EXPECT_TRUE(buit.DefinicionsAcces().isEmpty());
}

// The mark swaps only "*" and "N"; redesign and delete follow the row, its owner and the rights.
TEST(ReportsWindowRulesTest, MarkAndRightsOfTheSelectedRow)
{
    // Swapping twice gives the first mark back: "*" to "N" to "*".
    EXPECT_EQ(MarcaCommutada(MarcaCommutada(QStringLiteral("*"))), "*");
    EXPECT_EQ(MarcaCommutada(QStringLiteral("*")), "N");
    EXPECT_EQ(MarcaCommutada(QStringLiteral("U")), "U");
    // In grid 1 the mark decides only the deletion: "*" allows it, while "U" and a blank leave
    // just the redesign. In grids 2 and 3 the access letter counts: "r" refuses both unless the
    // last flag is set, "U" allows both. Grid 0 refuses both even with every flag set.
    const struct {
        tM72SeleccioLlistats Seleccio;
        bool Rectificable;
        bool Esborrable;
    } casos[] = {
        {{1, true, true, "*", false, "", false}, true, true},
        {{1, true, true, "U", false, "", false}, true, false},
        {{1, true, true, " ", false, "", false}, true, false},
        {{1, false, true, "*", false, "", false}, false, false},
        {{2, true, true, "", true, "r", false}, false, false},
        {{2, true, true, "", true, "r", true}, true, true},
        {{3, true, true, "", true, "U", false}, true, true},
        {{2, true, true, "", false, "", true}, false, false},
        {{0, true, true, "*", true, "", true}, false, false},
    };
    for (const auto& cas : casos) {
        EXPECT_EQ(LlistatRectificable(cas.Seleccio), cas.Rectificable) << cas.Seleccio.Reixa << cas.Seleccio.Acces.toStdString();
        EXPECT_EQ(PotEsborrarLlistat(cas.Seleccio), cas.Esborrable) << cas.Seleccio.Reixa << cas.Seleccio.Marca.toStdString();
    }
}

// Group shared by the grid tests. Its codes match the D_GRUPO values that the fixture stores, so a
// change of a name here needs the same change in those rows.
class GrupProva : public tM72LlistDEFF {
public:
    // Number of fixed reports to declare; a test raises it to 10 to get past the digit keys.
    int Fixes = 2;
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override
    {
        tM72PropietatsGrupLlistes p;
        p.NumTagMenu = 10106;
        p.NumTagProgramables = 47153;
        return p;
    }
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override
    {
        tM72ArrayDefLlistesFixes fixes;
        // Builds tTXLEMP0F with tag 10032, tTXLEMP1F with 10033 and so on. Without its first and
        // last characters the name is the group of the stored formats, TXLEMP0. Only the second
        // report brings a mark of its own, "U".
        for (int i = 0; i < Fixes; ++i)
            fixes << tM72DefLlistaFixa{{}, QStringLiteral("tTXLEMP%1F").arg(i), 10032 + i, 0, i == 1 ? "U" : ""};
        return fixes;
    }
    tM72ArrayDefLlistesUsuari DefineixArrayLlistesUsuari() const override
    {
        // Both lists share the code "EMP", and the last flag separates their documents: those of
        // TX_PROG_LEMP come under 47151 and those of TX_PROG_TEMP under 47152.
        return {tM72DefLlistaUsuari{{}, QStringLiteral("EMP"), 47151, false},
                tM72DefLlistaUsuari{{}, QStringLiteral("EMP"), 47152, true}};
    }
    tM72ArrayDefGraficsUsuari DefineixArrayGraficsUsuari() const override { return {{QStringLiteral("EMP"), 47154}}; }
};

// Only the payroll program's "PYTRCR" deletes one named form, and without a name nothing.
TEST(ReportsWindowRulesTest, TheFormsDeletedByTheirReport)
{
    // For "PYTRCR" the form name is trimmed, and a blank one returns false. Other reports ignore
    // the name given: "Modelo" for TXLEMP0 returns true with an empty name.
    const struct {
        const char* Programa;
        const char* Codi;
        const char* NouImpres;
        bool Actua;
        const char* Nom;
    } casos[] = {
        {"TX", "TXLEMP0", "Modelo", true, ""},
        {"PY", "PYTRCR", "  Modelo A ", true, "Modelo A"},
        {"PY", "PYTRCR", "  ", false, ""},
        {"PY", "PYTRC", "", true, ""},
    };
    for (const auto& cas : casos) {
        // Starts with a text no case expects, so that an empty result proves the function cleared
        // it, also when it returns false.
        QString nom = QStringLiteral("x");
        EXPECT_EQ(NomFormatsAEsborrar(cas.Programa, cas.Codi, cas.NouImpres, nom), cas.Actua) << cas.Codi;
        EXPECT_EQ(nom, QString::fromLatin1(cas.Nom)) << cas.Codi;
    }
    // Program "SV" adds the codes of both DU and SV to the report's own, while "TX" adds none.
    EXPECT_EQ(GrupsFormatsLlistaFixa(QStringLiteral("TXB111"), QStringLiteral("SV")),
              (QStringList{"TXB111", "DUB111", "SVB111"}));
    EXPECT_EQ(GrupsFormatsLlistaFixa(QStringLiteral("TXB111"), QStringLiteral("TX")), QStringList{"TXB111"});
}

// The next and previous group skip hidden, disabled items and separators and stop at the ends.
TEST(ReportsWindowRulesTest, TheNeighbouringGroupIsTheNearestUsableItem)
{
    // Indexes passed and returned are positions in this list, not the first number of an item.
    // From position 0 the next usable one is 4, since 1 to 3 are skipped, and back from 4 it is 0,
    // whose item carries the number 1. With no usable neighbour, or from -1, the result is -1.
    const QList<tM72ItemMenuGrup> items{{1}, {0, true, true, true}, {2, false}, {3, true, false}, {4}, {5}};
    const struct {
        int Index;
        bool Seguent;
        int Resultat;
    } casos[] = {{0, true, 4}, {4, false, 0}, {5, true, -1}, {0, false, -1}, {4, true, 5}, {-1, true, -1}};
    for (const auto& cas : casos)
        EXPECT_EQ(IndexItemGrupVei(items, cas.Index, cas.Seguent), cas.Resultat) << cas.Index << cas.Seguent;
}

class ReportsWindowGridsTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        // The base prepares the context used below. A skip or fatal failure inside it only ends
        // that call, so it has to be tested here before going on.
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!context->ConnexioComuLlistats())
            context->ObraBDComu();
        DbConnection& comu = *context->ConnexioComuLlistats();
        // Rows left by an interrupted run would add to the exact lists and counts the tests
        // compare.
        comu.ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO LIKE 'TX_PROG_%' OR D_GRUPO LIKE 'TXLEMP%'"));
        // Group, name, access and owner. "Privada" belongs to another user than PROVES, "Huerfana"
        // lies in a group that GrupProva does not declare and so shows in no grid, and the last
        // two are formats of one report under two module codes.
        const char* files[][4] = {
            {"TX_PROG_LEMP", "Altas", "U", "ANA"},     {"TX_PROG_LEMP", "Privada", "V", "ANA"},
            {"TX_PROG_LEMP", "Lectura", "R", "ANA"},   {"TX_PROG_LEMP", "Mia", "R", "PROVES"},
            {"TX_PROG_TEMP", "Carta", "U", "ANA"},     {"TX_PROG_GEMP", "Barras", "U", "ANA"},
            {"TX_PROG_LOTR", "Huerfana", "U", "ANA"},  {"TXLEMP0", "Mi formato", "", "ANA"},
            {"DULEMP0", "Otro formato", "", "ANA"},
        };
        for (const auto& fila : files)
            comu.ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO,D_NOMBRE,D_ACCESO,D_USUARIO) VALUES (:G,:N,:A,:U)"),
                         DbParams({{"G", fila[0]}, {"N", fila[1]}, {"A", fila[2]}, {"U", fila[3]}}));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when the context or the connection
        // may not exist.
        if (context && context->ConnexioComuLlistats())
            context->ConnexioComuLlistats()->ExecSQL(
                QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO LIKE 'TX_PROG_%' OR D_GRUPO LIKE 'TXLEMP%' OR D_GRUPO LIKE 'DULEMP%'"));
    }

    // Flattens each row to "icon|title|access" so that a whole grid compares as one list; the
    // heading rows have an empty access, as in "0|T47151|".
    static QStringList Llistes(const QList<tM72FilaLlistaUsuari>& parFiles)
    {
        QStringList text;
        for (const auto& f : parFiles)
            text << f.Icona + u'|' + f.Titol + u'|' + f.Acces;
        return text;
    }
};

TEST_P(ReportsWindowGridsTest, DocumentsFollowTheirGroupRowsAndPrivateOnesShowOnlyToTheirOwnerOrASupervisor)
{
    GrupProva grup;
    tM72EntornLlistats entorn;
    entorn.Usuari = QStringLiteral("PROVES");
    entorn.Programa2B = QStringLiteral("DU");
    // Replaces the texts by their numbers, so the titles expected below do not depend on a
    // language.
    entorn.Text = [](int parNum) { return QStringLiteral("T%1").arg(parNum); };
    entorn.FillPredefinit = 10033;
    const tM72ReixesLlistats reixes = CarregaReixesLlistats(grup, entorn, context->ConnexioComuLlistats());
    ASSERT_EQ(reixes.Fixes.size(), 2);
    EXPECT_EQ(reixes.Fixes[0].Text, "1 T10032");
    // Two stored formats in sibling module codes mark the report once.
    EXPECT_EQ(reixes.Fixes[0].Marca, "*");
    // The second report has no stored format and keeps the mark of its definition.
    EXPECT_EQ(reixes.Fixes[1].Marca, "U");
    EXPECT_EQ(reixes.FilaPredefinida, 1);
    // For PROVES the read-only list of ANA shows a lower case "r" and the user's own "Mia" an
    // upper case "R"; "Privada" is missing.
    EXPECT_EQ(Llistes(reixes.Llistes),
              (QStringList{"0|T47151|", "0|Altas|U", "0|Lectura|r", "0|Mia|R", "1|T47152|", "1|Carta|U"}));
    EXPECT_EQ(Llistes(reixes.Grafics), (QStringList{"2|T47154|", "2|Barras|U"}));
    EXPECT_TRUE(reixes.FixesActiva && reixes.LlistesActiva && reixes.GrafiquesActiva);

    entorn.Supervisor = true;
    EXPECT_TRUE(Llistes(CarregaReixesLlistats(grup, entorn, context->ConnexioComuLlistats()).Llistes)
                    .contains(QStringLiteral("0|Privada|V")));

    // Without access to any fixed report the grid is disabled; the user grids keep theirs.
    entorn.Acces = [](int parTag) { return parTag >= 10032 && parTag < 10040 ? AcNingun : AcTotal; };
    // The denied tags run from 10032 to 10039, which covers both fixed reports but neither the
    // user lists nor the chart.
    const tM72ReixesLlistats senseAcces = CarregaReixesLlistats(grup, entorn, context->ConnexioComuLlistats());
    EXPECT_FALSE(senseAcces.FixesActiva);
    EXPECT_TRUE(senseAcces.LlistesActiva);
    // Tag 10041 of the tenth report lies outside the denied range, and its key is the letter after
    // "9". The fixed grid must also come out without a connection.
    grup.Fixes = 10;
    EXPECT_EQ(CarregaReixesLlistats(grup, entorn, nullptr).Fixes[9].Text, "A T10041");
}

// Deleting a fixed report's formats takes its sibling modules' too and clears its mark; a user
// list goes by group and name, however its name is quoted.
TEST_P(ReportsWindowGridsTest, DeletingFormatsClearsTheMarkAndAUserListGoesAloneByItsName)
{
    DbConnection& comu = *context->ConnexioComuLlistats();
    // The stored name is Cita\' OR 'x'='x, with a backslash and quotes that must count as plain
    // characters of the name.
    comu.ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO,D_NOMBRE,D_ACCESO,D_USUARIO) VALUES (:G,:N,'U','ANA')"),
                 DbParams({{"G", "TX_PROG_LEMP"}, {"N", "Cita\\' OR 'x'='x"}}));
    GrupProva grup;
    tM72EntornLlistats entorn;
    entorn.Usuari = QStringLiteral("ANA");
    entorn.Programa2B = QStringLiteral("DU");
    const QStringList grups = GrupsFormatsLlistaFixa(CodiGrupLlistaFixa(QStringLiteral("tTXLEMP0F")), entorn.Programa2B);
    EXPECT_EQ(grups, (QStringList{"TXLEMP0", "DULEMP0"}));
    // An empty name deletes every format of the groups given.
    ASSERT_TRUE(EsborraFormatsLlistaFixa(comu, grups, QString()));
    EXPECT_EQ(CarregaReixesLlistats(grup, entorn, &comu).Fixes[0].Marca, "");
    // Returns -1 when no row is read, so that a failed count is not taken for an empty group.
    auto compta = [&](const char* parGrup) {
        auto q = comu.Open(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE D_GRUPO=:G"), DbParams({{"G", parGrup}}));
        return q->Next() ? q->Value(0).toInt() : -1;
    };
    EXPECT_EQ(compta("DULEMP0"), 0);

    const QString grupLlistes = GrupDocumentUsuari(QStringLiteral("TX"), u'L', QStringLiteral("EMP"));
    EXPECT_EQ(grupLlistes, "TX_PROG_LEMP");
    ASSERT_TRUE(EsborraDocumentUsuari(comu, grupLlistes, QStringLiteral("Cita\\' OR 'x'='x")));
    // Four lists from SetUp and the one added above make five; exactly one may have gone.
    EXPECT_EQ(compta("TX_PROG_LEMP"), 4);
    ASSERT_TRUE(EsborraDocumentUsuari(comu, grupLlistes, QStringLiteral("Altas")));
    EXPECT_FALSE(Llistes(CarregaReixesLlistats(grup, entorn, &comu).Llistes).contains(QStringLiteral("0|Altas|U")));
    EXPECT_EQ(compta("TX_PROG_GEMP"), 1);
}

// Runs each TEST_P of this fixture once per engine; the plain TESTs above need no database and run
// once.
INSTANTIATE_TEST_SUITE_P(Engines, ReportsWindowGridsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
