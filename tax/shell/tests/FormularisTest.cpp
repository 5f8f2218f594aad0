// The forms window's logic on a real tax company database: the grids loaded from TXFOR and
// written back, and an option a company uses that cannot be unmarked; Firebird and MariaDB.

#include "EmpresaTXFixture.h"
#include "TX.Finestres.Formularis_B.h"

namespace {

// Each test starts with both grids loaded and TXEMP empty, so whether a mark can be removed
// depends only on the companies that the test itself inserts.
class FormularisTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be checked here before the connection is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each grid gets its own callback with its SII flag fixed. The init captures copy the grid
        // pointer and the flag, so the callback does not depend on the loop variables after the
        // loop ends.
        for (auto [reixa, sii] : {std::pair{&formularis, false}, std::pair{&formularisSII, true}})
            reixa->OnObtePropietatsCelda = [reixa = reixa, sii = sii](int parCol, int parRow, tM72GridPropietatsCelda& p) {
                tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(*reixa, parCol, parRow, tmFOR, sii, p);
            };
        tTXReixaFormularis::Inicialitza(&formularis, &formularisSII, &Connexio());
        logica.Formularis = &formularis;
        logica.FormularisSII = &formularisSII;
        logica.ObraTaules();
        // Moure is what fills the grids from TXFOR, so it comes after the logic has both grids and
        // its tables are open.
        ASSERT_TRUE(logica.Moure(t40MRM_Primer, {}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP"));
    }

    // Returns the first row whose code matches exactly, or -1. The tests assert that it is not
    // negative before they use it as a row index.
    int Fila(const QString& parCodi) const
    {
        for (int r = 0; r < formularis.RowCount(); ++r)
            if (formularis.Cells(cColCodiFormulari, r) == parCodi)
                return r;
        return -1;
    }

    tM72StringGridModel formularis;
    tM72StringGridModel formularisSII;
    // Declared after the grids, so it is destroyed before them and the raw pointers it holds stay
    // valid for its whole life.
    TTXFORMF_B logica;
};

TEST_P(FormularisTest, TheGridsShowTxforAndSavingWritesTheMarksBack)
{
    const int fila = Fila(QStringLiteral("303"));
    ASSERT_GE(fila, 0);
    EXPECT_EQ(formularis.Cells(3, fila), Valor(QStringLiteral("SELECT F_PER_T FROM TXFOR WHERE F_CODIGO='303'")).toString().trimmed());
    EXPECT_EQ(formularisSII.Cells(0, 0), QStringLiteral("SII"));
    // The new mark is the opposite of the one found ("S" gives "N", anything else gives "S"), so
    // the check after saving cannot pass on an unchanged row.
    const QString abans = formularis.Cells(4, fila);
    const QString canviat = abans == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    formularis.PosaCells(4, fila, canviat);
    formularisSII.PosaCells(2, 0, QStringLiteral("N"));
    tM72BDError error{};
    QString camp;
    // One call saves both grids: column 4 of the 303 row goes to F_PER_M, and column 2 of the SII
    // row goes to F_PER_A.
    EXPECT_TRUE(logica.Grava({}, error, camp));
    EXPECT_EQ(Valor(QStringLiteral("SELECT F_PER_M FROM TXFOR WHERE F_CODIGO='303'")).toString().trimmed(), canviat);
    EXPECT_EQ(Valor(QStringLiteral("SELECT F_PER_A FROM TXFOR WHERE F_CODIGO='SII'")).toString().trimmed(), QStringLiteral("N"));
    // Reloading shows what was written.
    formularis.PosaCells(4, fila, QString());
    // The cell was blanked just before, so only a real read from TXFOR can bring the saved mark
    // back.
    ASSERT_TRUE(logica.Moure(t40MRM_Primer, {}));
    EXPECT_EQ(formularis.Cells(4, fila), canviat);
    // Puts the marks back in TXFOR: 303 gets the value read at the start, SII gets "S".
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_M='%1' WHERE F_CODIGO='303'").arg(abans));
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_A='S' WHERE F_CODIGO='SII'"));
}

TEST_P(FormularisTest, AnOptionACompanyUsesCannotBeUnmarked)
{
    const int fila = Fila(QStringLiteral("303"));
    ASSERT_GE(fila, 0);
    // The check receives the grid but no coordinates and works on the selected cell, so the cell
    // must be selected first.
    ASSERT_TRUE(formularis.Posiciona(3, fila));
    formularis.PosaCells(3, fila, QStringLiteral("N"));
    int avisos = 0;
    const auto avisa = [&avisos] { ++avisos; };
    // No company files 303 quarterly: the unmark stands.
    EXPECT_TRUE(ComprovaDesmarcatgeFormulari(Connexio(), formularis, false, avisa));
    EXPECT_EQ(formularis.Cells(3, fila), QStringLiteral("N"));
    // One row serves both checks below: E_303 "S" with period "T" uses the quarterly mark of 303,
    // and E_SII "D" uses the SII mark.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_303, E_303_PER, E_SII) "
                                      "VALUES (1, 'UNO', 'S', 'T', 'D')"));
    // The query now counts one company, so the check returns false, turns the "N" back into "S"
    // and calls the warning once.
    EXPECT_FALSE(ComprovaDesmarcatgeFormulari(Connexio(), formularis, false, avisa));
    EXPECT_EQ(formularis.Cells(3, fila), QStringLiteral("S"));
    EXPECT_EQ(avisos, 1);
    // Monthly is not that company's choice.
    ASSERT_TRUE(formularis.Posiciona(4, fila));
    EXPECT_TRUE(ComprovaDesmarcatgeFormulari(Connexio(), formularis, false, avisa));
    // SII: a company with "D" keeps the mark.
    ASSERT_TRUE(formularisSII.Posiciona(2, 0));
    EXPECT_FALSE(ComprovaDesmarcatgeFormulari(Connexio(), formularisSII, true, avisa));
    EXPECT_EQ(formularisSII.Cells(2, 0), QStringLiteral("S"));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP"));
}

TEST_P(FormularisTest, TheUnmarkQueryOnlyNamesFieldsTheSchemaDefines)
{
    // This grid is filled by hand and needs no rows from TXFOR: the query is built from the code
    // in column 0 and the selected column.
    tM72StringGridModel reixa;
    reixa.PosaColCount(10);
    reixa.PosaRowCount(1);
    reixa.OnObtePropietatsCelda = [&reixa](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(reixa, parCol, parRow, tmFOR, false, p);
    };
    reixa.PosaCells(0, 0, QStringLiteral("303"));
    reixa.PosaCells(3, 0, QStringLiteral("S"));
    ASSERT_TRUE(reixa.Posiciona(3, 0));
    // Code 303 gives the field names E_303 and E_303_PER, and column 3 gives the period "T". A
    // company with "D" in E_303 counts whatever its period.
    EXPECT_EQ(ConsultaDesmarcatgeFormulari(reixa, false),
              QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE ((E_303 = 'S' AND E_303_PER = 'T') OR (E_303 = 'D'))"));
    // The code becomes part of a field name, so a code with no matching field must give an empty
    // query instead of SQL text.
    for (const char* codi : {"999", "303' OR 1=1 --", ""}) {
        reixa.PosaCells(0, 0, QString::fromLatin1(codi));
        EXPECT_TRUE(ConsultaDesmarcatgeFormulari(reixa, false).isEmpty()) << codi;
    }
    // Column 0 still holds the empty code from the loop, which shows that the SII query does not
    // depend on it.
    EXPECT_TRUE(ConsultaDesmarcatgeFormulari(reixa, true).startsWith(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE (E_")));
}

TEST(FormularisRules, WhoMayModify)
{
    // The first argument grants the change even with read access. Without it, AcTotal is enough in
    // any state tried here, while AcNomesAlta works in etAlta but not in etModificant.
    EXPECT_TRUE(PotModificarFormularis(true, AcLectura, etMostra));
    EXPECT_TRUE(PotModificarFormularis(false, AcTotal, etMostra));
    EXPECT_TRUE(PotModificarFormularis(false, AcNomesAlta, etAlta));
    EXPECT_FALSE(PotModificarFormularis(false, AcNomesAlta, etModificant));
    EXPECT_FALSE(PotModificarFormularis(false, AcLectura, etModificant));
}

INSTANTIATE_TEST_SUITE_P(Engines, FormularisTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
