// The perceptions window's logic half and line rules without a window: moving through payees
// and saving their lines, the derived withholding, the rate checks and the
// lookup of the payee's entry, on both engines where the database is involved.

#include "BoundControls.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "StringGridModel.h"
#include "TX.Percepcions.Linies.h"
#include "TX.Percepcions_B.h"

#include <gtest/gtest.h>

namespace {

// A grid of the twelve columns bound to the ledger's fields, column 5 to none.
void PreparaReixa(tM72StringGridModel& parGrid)
{
    // Static because the handler below is stored in the grid and runs after this function has
    // returned. The lambda reads the array without capturing it, which only static storage allows.
    static const char* camps[cPerNumColumnes] = {"P_FECHA",   "P_CLAVE",    "P_SUBCLAVE", "P_REF_CAT",
                                                 "P_MODALID", "",           "P_IMP_PER",  "P_POR_MULT",
                                                 "P_BASE_RET", "P_POR_RET", "P_IMP_RET",  "P_EJER_DEV"};
    parGrid.OnObtePropietatsCelda = [](int parCol, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.Visible = true;
        parPropietats.Enabled = true;
        parPropietats.CampTaula = QLatin1String(camps[parCol]);
        // Column 0 is a date and columns 6 to 11 are amounts, except for the multiplier in column
        // 7, which stays text. The accrual year in column 11 therefore counts as an amount here.
        parPropietats.Tipus = parCol == 0 ? tData : (parCol >= 6 && parCol != 7 ? tMoneda : tCaracter);
    };
    parGrid.PosaColCount(cPerNumColumnes);
}

// Rows of date, modality, accrual year and percentage.
void Files(tM72StringGridModel& parGrid, const QList<QStringList>& parFiles)
{
    // Each row may also bring a fifth value, the base. QList::value returns an empty string for a
    // position that does not exist, so shorter rows leave those cells blank.
    parGrid.PosaRowCount(int(parFiles.size()));
    for (int r = 0; r < parFiles.size(); ++r) {
        parGrid.PosaCells(cPerFecha, r, parFiles[r].value(0));
        parGrid.PosaCells(cPerModalidad, r, parFiles[r].value(1));
        parGrid.PosaCells(cPerEjercicio, r, parFiles[r].value(2));
        parGrid.PosaCells(cPerPorcenRetencion, r, parFiles[r].value(3));
        parGrid.PosaCells(cPerBase, r, parFiles[r].value(4));
    }
}

TEST(PercepcionsLinies, ModelCodesModalitiesAndEditableColumns)
{
    // Return codes map to the ledger's model, 111 to 190 and 115 to 180. Blanks around the code
    // are ignored, and a code without a ledger gives an empty string.
    const std::pair<const char*, const char*> models[] = {{"111", "190"}, {"115", "180"}, {" 193", "193"},
                                                          {"190", "190"}, {"303", ""},    {"", ""}};
    for (const auto& [codi, model] : models)
        EXPECT_EQ(ModelDePercepcions(QLatin1String(codi)), QLatin1String(model)) << codi;

    struct Cas {
        const char* Model;
        const char* Clau;
        const char* Subclau;
        int Valor;
        bool Admesa;
    };
    // Subkeys compare as numbers, so 1 and 01 are the same. Modality 4 is accepted for B/1 but not
    // for B/2 or G/1. The function expects the ledger's model: 111 matches no rule, and even a 9
    // passes.
    const Cas casos[] = {{"180", "", "", 2, true},   {"180", "", "", 3, false}, {"193", "A", "1", 0, false},
                         {"190", "A", "", 6, true},  {"190", "A", "", 7, false}, {"190", "B", "1", 4, true},
                         {"190", "B", "01", 4, true}, {"190", "B", "2", 4, false}, {"190", "G", "1", 3, true},
                         {"190", "G", "1", 4, false}, {"111", "", "", 9, true}};
    for (const Cas& c : casos)
        EXPECT_EQ(ModalitatPercepcioAdmesa(c.Model, c.Clau, c.Subclau, c.Valor), c.Admesa)
            << c.Model << " " << c.Clau << c.Subclau << " " << c.Valor;
    // Key A with modality 6 passes the cell, not the detail button.
    EXPECT_FALSE(PotMostrarDetallPercepcio("190", "A", "", "6"));
    // Key A needs no subkey for the detail, unlike key B below, and model 180 needs neither key
    // nor subkey.
    EXPECT_TRUE(PotMostrarDetallPercepcio("190", "A", "", "5"));
    EXPECT_FALSE(PotMostrarDetallPercepcio("190", "B", "", "1")) << "key B needs its subkey";
    EXPECT_TRUE(PotMostrarDetallPercepcio("180", "", "", "2"));
    EXPECT_FALSE(PotMostrarDetallPercepcio("193", "E", "1", "1"));

    // Which columns accept typing depends on the model and then on the key: 180 works with the
    // cadastral reference in place of a key, and an unknown model closes even the date.
    EXPECT_FALSE(ColumnaPercepcioEditable("180", cPerClave, ""));
    EXPECT_TRUE(ColumnaPercepcioEditable("180", cPerRefCat, ""));
    EXPECT_FALSE(ColumnaPercepcioEditable("190", cPerPorcenRetencion, "A"));
    EXPECT_FALSE(ColumnaPercepcioEditable("190", cPerSubclave, "A")) << "key A takes no subkey";
    EXPECT_TRUE(ColumnaPercepcioEditable("190", cPerSubclave, "B"));
    EXPECT_FALSE(ColumnaPercepcioEditable("193", cPerEjercicio, "C")) << "key C has no accrual year";
    EXPECT_TRUE(ColumnaPercepcioEditable("193", cPerEjercicio, "A"));
    EXPECT_FALSE(ColumnaPercepcioEditable("303", cPerFecha, ""));
}

TEST(PercepcionsLinies, WithholdingDerivedFromBaseAndRate)
{
    const QChar coma = u',';
    // 1000.55 x 15 / 100 = 150.0825, kept to four decimals and not to cents. A decimal comma and a
    // decimal point must give the same cell text.
    EXPECT_EQ(RetencioDerivada(QStringLiteral("1000") + coma + "55", "15"), MonedaATexte(Money::fromString(u"150.0825")));
    EXPECT_EQ(RetencioDerivada("1000.55", "15"), MonedaATexte(Money::fromString(u"150.0825")));
    EXPECT_EQ(RetencioDerivada("0", "19"), QString()) << "base 0 leaves the cell blank";
    EXPECT_EQ(RetencioDerivada("", "19"), QString());
    // The exact product is 99989999.990001, so the result has to drop the sixth decimal without
    // losing precision on a large base.
    EXPECT_EQ(RetencioDerivada("99999999.99", "99.99"), MonedaATexte(Money::fromString(u"99989999.99")));
    EXPECT_EQ(RetencioDerivada("0.01", "0.005"), QString()) << "below a ten-thousandth rounds to nothing";
    // 0.01 x 0.5 / 100 = 0.00005, exactly half a ten-thousandth, which goes up to 0.0001. The case
    // before it gives 0.0000005 and leaves the cell blank.
    EXPECT_EQ(RetencioDerivada("0.01", "0.5"), MonedaATexte(Money::fromString(u"0.0001"))) << "half rounds up";
}

TEST(PercepcionsLinies, KeyG4AndRatesAroundTwelfthOfJuly2015)
{
    // G/4 is accepted up to 11 July 2015 and refused from the 12th. The subkey is compared as a
    // number, so 04 is refused like 4.
    EXPECT_FALSE(ClauG4Refusada("G", "4", QDate(2015, 7, 11)));
    EXPECT_TRUE(ClauG4Refusada("G", "04", QDate(2015, 7, 12)));
    EXPECT_FALSE(ClauG4Refusada("G", "3", QDate(2016, 1, 1)));
    // Class 1 ends on 11 July 2015 and class 2 begins the next day. Class 0, used further down,
    // compares rows of any date.
    EXPECT_EQ(ClasseDataPercepcio(DataDeCellaPercepcio("11/07/15")), 1);
    EXPECT_EQ(ClasseDataPercepcio(DataDeCellaPercepcio("12/07/15")), 2);
    EXPECT_EQ(ClasseDataPercepcio(DataDeCellaPercepcio("")), 2) << "a blank date counts as today";

    tM72StringGridModel grid;
    PreparaReixa(grid);
    // Model 180: 19 before, 20 after agree within their date classes; any class mixes them.
    Files(grid, {{"01/03/15", "1", "", "19", "100"}, {"01/09/15", "1", "", "20", "100"}});
    // The last argument limits the comparison to rows of that date class: row 0, from March, is
    // ignored when checking September's 20. With 0 both rows are compared, and 19 against 20
    // fails.
    EXPECT_TRUE(PercentatgeCoherent(grid, 1, "20", 2));
    EXPECT_TRUE(PercentatgeCoherent(grid, 0, "19", 1));
    EXPECT_FALSE(PercentatgeCoherent(grid, 1, "20", 0));
    // Another modality or accrual year is another rate.
    Files(grid, {{"01/09/15", "2", "", "19", "100"}, {"01/09/15", "1", "2014", "21", "100"}, {"02/09/15", "1", "", "20", "100"}});
    // All three rows are in date class 2, so only the modality of row 0 and the accrual year of
    // row 1 keep their rates from clashing with the 20.
    EXPECT_TRUE(PercentatgeCoherent(grid, 2, "20", 2));
    // Copying the rate recomputes the other rows' withholding.
    Files(grid, {{"01/09/15", "1", "", "19", "100"}, {"02/09/15", "1", "", "20", "200"}});
    // Row 1 is the source: its 20 replaces the 19 of row 0, whose withholding becomes 100 x 20 /
    // 100 = 20.
    AplicaPercentatge(grid, 1, 2, false, true);
    EXPECT_EQ(grid.Cells(cPerPorcenRetencion, 0), "20");
    EXPECT_EQ(grid.Cells(cPerRetencion, 0), MonedaATexte(Money(20)));
}

TEST(PercepcionsLinies, MultiplierComparedOnKeySubkeyModalityAndYear)
{
    tM72StringGridModel grid;
    PreparaReixa(grid);
    grid.PosaRowCount(3);
    const char* files[3][4] = {{"A", "1", "1", "100"}, {"A", "1", "1", "50"}, {"B", "1", "1", "70"}};
    for (int r = 0; r < 3; ++r) {
        grid.PosaCells(cPerClave, r, files[r][0]);
        grid.PosaCells(cPerSubclave, r, files[r][1]);
        grid.PosaCells(cPerModalidad, r, files[r][2]);
        grid.PosaCells(cPerMultiplicador, r, files[r][3]);
    }
    // Rows 0 and 1 agree in everything but the multiplier, 100 against 50, so row 1 is not
    // coherent. Row 2 has another key and no row to disagree with.
    EXPECT_FALSE(MultiplicadorCoherent(grid, 1, "50"));
    EXPECT_TRUE(MultiplicadorCoherent(grid, 2, "70"));
    // Row 1's 50 is copied to row 0, its only match; the 70 under key B must stay.
    AplicaMultiplicador(grid, 1);
    EXPECT_EQ(grid.Cells(cPerMultiplicador, 0), "50");
    EXPECT_EQ(grid.Cells(cPerMultiplicador, 2), "70");
}

// Holds the header controls that the logic half reads the payee from and writes the payee found
// into. The unique_ptr members own the controls, and llista only points at them.
class PercepcionsLiniesDb : public ImportacioTest {
protected:
    // The line number is also the day of May 2018, so it must lie between 1 and 31, and a payee's
    // lines run in date order.
    void Linia(int parModel, int parEmpresa, const QString& parNif, int parLinia, int parModalitat)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", parModel}, {"P_EMPRESA", parEmpresa}, {"P_NIF_PER", parNif}, {"P_LINEA", parLinia},
              {"P_FECHA", QDate(2018, 5, parLinia)}, {"P_MODALID", parModalitat}});
    }
    // The header list as the window hands it over: model, company question, NIF.
    void Capcalera(const QString& parModel, int parEmpresa, const QString& parNif)
    {
        // Every call replaces the three controls, which destroys the previous ones. The list must
        // therefore be refilled in the same call, and no pointer taken from it may be kept across
        // calls.
        model = std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, "Codi", "P_MODELO", tNumeric);
        empresa = std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Preg, "Empresa190", "P_EMPRESA", tNumeric);
        nif = std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, "NIF", "P_NIF_PER");
        model->Text = parModel;
        empresa->Text = QString::number(parEmpresa);
        nif->Text = parNif;
        llista = {model.get(), empresa.get(), nif.get()};
    }
    std::unique_ptr<tM72ControlEnllacat> model, empresa, nif;
    tM72LlistaObj llista;
};

TEST_P(PercepcionsLiniesDb, TheLogicHalfMovesThroughOnePayeeAtATime)
{
    Empresa(Connexio(), 5901);
    Empresa(Connexio(), 5902);
    // Model 190 of company 5901 has two payees, B2 and A'1. The A0 rows belong to another company
    // and to another model, and would turn up if a move ignored either condition.
    Linia(190, 5901, "B2", 1, 2);
    Linia(190, 5901, "B2", 2, 0);
    Linia(190, 5901, "A'1", 1, 1);
    Linia(190, 5902, "A0", 1, 1);
    Linia(180, 5901, "A0", 1, 1);
    tTXPERC_B logica(nullptr, context);
    logica.ObraTaules();
    tM72StringGridModel grid;
    PreparaReixa(grid);
    const QString clau = QLatin1String(cTXCampCodiPercepcions);

    Capcalera("190", 5901, "");
    ASSERT_TRUE(logica.Moure(t40MRM_IniciaBuscar, llista, grid, clau, true)) << "a blank NIF: the first payee";
    EXPECT_EQ(nif->Text.trimmed(), "A'1");
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(cPerModalidad, 0), "1");

    ASSERT_TRUE(logica.Moure(t40MRM_Seguent, llista, grid, clau, true));
    EXPECT_EQ(nif->Text.trimmed(), "B2");
    ASSERT_EQ(grid.RowCount(), 2);
    // After B2 the next payee in company order is A0 of 5902. The move must stop at the company's
    // end and report false.
    EXPECT_FALSE(logica.Moure(t40MRM_Seguent, llista, grid, clau, true)) << "next from the last: another company's";
    EXPECT_EQ(grid.RowCount(), 2) << "the lines shown stay";

    Capcalera("190", 5901, "A'1");
    ASSERT_TRUE(logica.Moure(t40MRM_IniciaBuscar, llista, grid, clau, true)) << "a quote is a value";
    EXPECT_EQ(grid.RowCount(), 1);
    // Taken as one value this text is nobody's NIF and the search fails. Pasted into the
    // statement, its condition would have matched rows.
    Capcalera("190", 5901, "X' OR '1'='1");
    EXPECT_FALSE(logica.Moure(t40MRM_IniciaBuscar, llista, grid, clau, true));
    Capcalera("180", 5901, "");
    ASSERT_TRUE(logica.Moure(t40MRM_Ultim, llista, grid, clau, true));
    EXPECT_EQ(nif->Text.trimmed(), "A0");

    // Saving the grid renumbers the payee's lines in grid order.
    Capcalera("190", 5901, "B2");
    ASSERT_TRUE(logica.Moure(t40MRM_IniciaBuscar, llista, grid, clau, true));
    // Row 0 is changed, row 1 is left as loaded and row 2 is new, so saving has to cover an
    // edited, an unchanged and an added line together.
    grid.PosaCells(cPerModalidad, 0, "3");
    grid.PosaRowCount(3);
    grid.PosaCells(cPerFecha, 2, "09/05/18");
    grid.PosaCells(cPerModalidad, 2, "1");
    tM72BDError error = bdErr_No;
    QString camp;
    ASSERT_TRUE(logica.GravaReixa(llista, grid, clau, true, error, camp)) << logica.MissatgeError.toStdString();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXPER WHERE P_MODELO=190 AND P_EMPRESA=5901 AND P_NIF_PER='B2'"), 3);
    EXPECT_EQ(Compta("SELECT P_MODALID FROM TXPER WHERE P_MODELO=190 AND P_EMPRESA=5901 AND P_NIF_PER='B2' AND P_LINEA=1"), 3);
    EXPECT_EQ(Compta("SELECT P_MODALID FROM TXPER WHERE P_MODELO=190 AND P_EMPRESA=5901 AND P_NIF_PER='B2' AND P_LINEA=3"), 1);
}

TEST_P(PercepcionsLiniesDb, ALineFindsItsPayeesEntryInTheReturn)
{
    Empresa(Connexio(), 5903);
    Declaracio(Connexio(), "190", 5903, "AN", 0);
    Declaracio(Connexio(), "180", 5903, "AN", 0);
    // A blank year in the grid stands for 0, so this entry is found without filling in that
    // column. Model 190 is matched on key and subkey.
    Fila(Connexio(), "TX190A", {{"R_EMPRESA", 5903}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", "12345678Z"},
                               {"R_CLAVE", "B"}, {"R_SUBCLAVE", 3}, {"R_EJER_DEV", 0}});
    Fila(Connexio(), "TX180A", {{"R_EMPRESA", 5903}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", "12345678Z"},
                               {"R_REF_CAT", "REF1"}, {"R_MODALID", 1}, {"R_EJER_DEV", 2016}});
    tM72StringGridModel grid;
    PreparaReixa(grid);
    grid.PosaRowCount(1);
    grid.PosaCells(cPerClave, 0, "B");
    grid.PosaCells(cPerSubclave, 0, "3");
    EXPECT_EQ(CompteEntradesPercepcio("190", 5903, "12345678Z", grid, 0, context), 1);
    grid.PosaCells(cPerSubclave, 0, "4");
    EXPECT_EQ(CompteEntradesPercepcio("190", 5903, "12345678Z", grid, 0, context), 0);
    // The key cells still hold B and 4 from the checks on 190. Model 180 ignores them and looks at
    // reference, modality and accrual year, as the match found with 2016 shows.
    grid.PosaCells(cPerRefCat, 0, "REF1");
    grid.PosaCells(cPerModalidad, 0, "1");
    EXPECT_EQ(CompteEntradesPercepcio("180", 5903, "12345678Z", grid, 0, context), 0) << "another accrual year";
    grid.PosaCells(cPerEjercicio, 0, "2016");
    EXPECT_EQ(CompteEntradesPercepcio("180", 5903, "12345678Z", grid, 0, context), 1);
    // The whole text is compared as a NIF, so the count is 0 even though the grid row matches the
    // entry in everything else.
    EXPECT_EQ(CompteEntradesPercepcio("180", 5903, "1234' OR 1=1 --", grid, 0, context), 0);
}

}  // namespace

// Only the tests that use the database run per engine. The PercepcionsLinies tests are plain ones
// and run once, without a connection.
INSTANTIATE_TEST_SUITE_P(Motors, PercepcionsLiniesDb, ::testing::Values(te_FireBird, te_MySql), NomEngine);
