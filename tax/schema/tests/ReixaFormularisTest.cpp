// The models grid: its rules on a company's marks, and its loading from a real tax company
// database (embedded Firebird and MariaDB).

#include "EmpresaTXFixture.h"
#include "TX.Defs.VarTX.ReixaFormularis.h"

namespace {

// One model row of a company grid: "N" where TXFOR offers nothing, empty where it offers.
std::unique_ptr<tM72StringGridModel> filaEmpresa(const QStringList& parCelles)
{
    // The grid lives on the heap because the handler set below keeps a reference to it; returning
    // the pointer moves ownership but not the grid, so that reference stays good.
    auto model = std::make_unique<tM72StringGridModel>();
    tM72StringGridModel& reixa = *model;
    // With no fixed rows, row 0 is the model row itself and can be made the active one.
    reixa.PosaFixedRows(0);
    reixa.PosaColCount(cColumnesReixaFormularis);
    reixa.PosaRowCount(1);
    for (int c = 0; c < parCelles.size(); ++c)
        reixa.PosaCells(c, 0, parCelles[c]);
    // Connects the grid to the real cell rules in company mode, so marking and verification meet
    // the same cell properties as with a company's grid.
    reixa.OnObtePropietatsCelda = [&reixa](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        p.Inicialitza();
        tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(reixa, parCol, parRow, tmEMP, false, p);
    };
    return model;
}

QStringList marques(const tM72StringGridModel& parReixa)
{
    // Columns 0 and 1 hold the code and the name, so index i of the result is column i + 2: three
    // periodicities, two presentations and three payments.
    QStringList m;
    for (int c = 2; c < cColumnesReixaFormularis; ++c)
        m << parReixa.Cells(c, 0);
    return m;
}

void marca(tM72StringGridModel& parReixa, int parCol, const QString& parIBAN = QString())
{
    // Marking acts on the active cell, which must be set first. An ASSERT in this helper leaves
    // only the helper, not the test that called it.
    ASSERT_TRUE(parReixa.Posiciona(parCol, 0)) << parCol;
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(parReixa, tmEMP, nullptr, parIBAN);
}

TEST(ReixaFormularisTest, MarkingAPeriodicityChoosesAPaymentAndTheRightmostPresentation)
{
    // With an account typed in full (24 characters) the payment by account is chosen.
    auto reixaModel = filaEmpresa({"303", "IVA", "", "", "", "", "", "", "", ""});
    tM72StringGridModel& reixa = *reixaModel;
    marca(reixa, 3, QStringLiteral("ES9121000418450200051332"));
    // Column 3 was marked. The presentation goes to column 6, the rightmost offered, and the
    // account of 24 characters sends the payment to column 8.
    EXPECT_EQ(marques(reixa), (QStringList{"", "S", "", "", "S", "", "S", ""}));
    // Without one, the first payment offered.
    auto senseCompteModel = filaEmpresa({"303", "IVA", "", "", "", "", "N", "N", "", ""});
    tM72StringGridModel& senseCompte = *senseCompteModel;
    marca(senseCompte, 2);
    // Columns 6 and 7 are "N" here, so the presentation falls back to column 5 and the first
    // payment on offer is column 8.
    EXPECT_EQ(marques(senseCompte), (QStringList{"S", "", "", "S", "N", "N", "S", ""}));
    // Unmarking the periodicity empties the presentation and payment, but not the "N" cells.
    marca(senseCompte, 2);
    EXPECT_EQ(marques(senseCompte), (QStringList{"", "", "", "", "N", "N", "", ""}));
    // Another periodicity replaces the first.
    marca(reixa, 4, QStringLiteral("ES9121000418450200051332"));
    EXPECT_EQ(marques(reixa).mid(0, 3), (QStringList{"", "", "S"}));
}

TEST(ReixaFormularisTest, PresentationsAreExclusiveOnlyWithoutPaymentOptions)
{
    // Column 7 is still open, so this row has a payment option and both presentations can stand
    // together. The 190 row below has "N" in all three payment columns, and there the second
    // presentation takes the place of the first.
    auto ambPagamentModel = filaEmpresa({"111", "Ret.", "", "", "", "", "", "", "N", "N"});
    tM72StringGridModel& ambPagament = *ambPagamentModel;
    marca(ambPagament, 5);
    marca(ambPagament, 6);
    EXPECT_EQ(marques(ambPagament).mid(3, 2), (QStringList{"S", "S"}));
    auto senseElModel = filaEmpresa({"190", "Resumen", "", "N", "N", "", "", "N", "N", "N"});
    tM72StringGridModel& senseEl = *senseElModel;
    marca(senseEl, 5);
    marca(senseEl, 6);
    EXPECT_EQ(marques(senseEl).mid(3, 2), (QStringList{"", "S"}));
    // A payment replaces another.
    marca(ambPagament, 7);
    EXPECT_EQ(marques(ambPagament).mid(5, 3), (QStringList{"S", "N", "N"}));
}

TEST(ReixaFormularisTest, TheUnmarkCallbackCanKeepAMark)
{
    auto reixaModel = filaEmpresa({"303", "IVA", "S", "", "", "S", "", "S", "", ""});
    tM72StringGridModel& reixa = *reixaModel;
    ASSERT_TRUE(reixa.Posiciona(2, 0));
    int preguntes = 0;
    // The callback counts the question and answers false through the comma operator, which refuses
    // the unmarking.
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(reixa, tmEMP, [&preguntes](QObject*) { return ++preguntes, false; }, {});
    EXPECT_EQ(reixa.Cells(2, 0), QStringLiteral("S"));
    EXPECT_EQ(preguntes, 1);
    // Marking never asks.
    ASSERT_TRUE(reixa.Posiciona(3, 0));
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(reixa, tmEMP, [&preguntes](QObject*) { return ++preguntes, false; }, {});
    EXPECT_EQ(preguntes, 1);
    EXPECT_EQ(reixa.Cells(3, 0), QStringLiteral("S"));
}

TEST(ReixaFormularisTest, TheGridIsVerifiedGroupByGroup)
{
    // Text is the message number handed to the callback, 0 when nothing is reported; Col is the
    // column given back for the faulty group.
    struct Cas {
        QStringList Fila;
        bool Correcta;
        int Text;
        int Col;
    };
    // The groups are checked in the order periodicity, presentation, payment, and the column given
    // back is the first one on offer in the group that lacks a mark. In the last row column 7 is
    // "N", so the missing payment points to column 8. A row with no marks at all is correct.
    const QList<Cas> casos = {
        {{"303", "IVA", "", "", "", "", "", "", "", ""}, true, 0, -1},
        {{"303", "IVA", "", "S", "", "", "S", "", "S", ""}, true, 0, -1},
        // A periodicity where TXFOR offers no presentation and no payment.
        {{"349", "Intracom.", "", "S", "", "N", "N", "N", "N", "N"}, true, 0, -1},
        {{"303", "IVA", "", "", "", "S", "", "", "", ""}, false, 25150, 2},
        {{"303", "IVA", "N", "S", "", "", "", "", "S", ""}, false, 25151, 5},
        {{"303", "IVA", "", "S", "", "", "S", "N", "", ""}, false, 25152, 8},
    };
    for (const Cas& c : casos) {
        auto reixaModel = filaEmpresa(c.Fila);
        tM72StringGridModel& reixa = *reixaModel;
        int col = -1;
        int row = -1;
        int text = 0;
        EXPECT_EQ(tTXReixaFormularis::VerificaReixa(reixa, tmEMP, false, col, row, [&text](int n) { text = n; }), c.Correcta)
            << c.Fila.join(u'|').toStdString();
        EXPECT_EQ(text, c.Text) << c.Fila.join(u'|').toStdString();
        // Column and row are compared only for a faulty grid; the test sets no rule for them when
        // the grid is correct.
        if (!c.Correcta) {
            EXPECT_EQ(col, c.Col);
            EXPECT_EQ(row, 0);
        }
    }
    // The SII row needs only its period: it has no presentation or payment cells and still passes
    // with the SII argument set. No message callback is needed, as nothing is reported.
    auto siiModel = filaEmpresa({"SII", "SII", "S"});
    tM72StringGridModel& sii = *siiModel;
    int col = 0;
    int row = 0;
    EXPECT_TRUE(tTXReixaFormularis::VerificaReixa(sii, tmEMP, true, col, row, nullptr));
}

using ReixaFormularisBDTest = EmpresaTXTest;

TEST_P(ReixaFormularisBDTest, TheFirstInitialisationAddsTheSiiRowAndShapesTheGrids)
{
    // Takes the row away first, so that its presence afterwards can come only from Inicialitza.
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXFOR WHERE F_CODIGO='SII'"));
    tM72StringGridModel reixa;
    tM72StringGridModel sii;
    tTXReixaFormularis::Inicialitza(&reixa, &sii, &Connexio());
    EXPECT_EQ(Valor(QStringLiteral("SELECT F_PER_A FROM TXFOR WHERE F_CODIGO='SII'")).toString(), QStringLiteral("S"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXFOR WHERE F_CODIGO='SII'")), 1);
    // A second start must find the SII row and not add another.
    tTXReixaFormularis::Inicialitza(&reixa, &sii, &Connexio());
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXFOR WHERE F_CODIGO='SII'")), 1);
    EXPECT_EQ(reixa.ColCount(), 10);
    EXPECT_EQ(reixa.RowCount(), 16);
    EXPECT_EQ(sii.ColCount(), 3);
    EXPECT_EQ(sii.RowCount(), 1);
}

TEST_P(ReixaFormularisBDTest, ACompanysMarksComeFromItsRowForTheModelsItsTableDefines)
{
    tM72StringGridModel reixa;
    tM72StringGridModel sii;
    tTXReixaFormularis::Inicialitza(&reixa, &sii, &Connexio());
    // Blanks one presentation flag of model 193 for the load; the check further down wants that
    // cell not to become "N", so a blank flag does not close the option.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PRE_P='' WHERE F_CODIGO='193'"));
    EXPECT_TRUE(EmpresaTeCampsModel(QStringLiteral("303")));
    EXPECT_FALSE(EmpresaTeCampsModel(QStringLiteral("999")));
    // One letter stands for a choice of columns: period "T" marks column 3, presentation "X" marks
    // both 5 and 6, and payment "C" marks column 8.
    const QVariantMap empresa{{"E_303", "S"}, {"E_303_PER", "T"}, {"E_303_PRE", "X"}, {"E_303_PAG", "C"},
                              {"E_SII", "S"}};
    auto txfor = Connexio().Open(QStringLiteral("SELECT * FROM TXFOR ORDER BY F_CODIGO"));
    tTXReixaFormularis::CarregaDades(&reixa, &sii, *txfor, tmEMP, &empresa);
    // Releases the query before the same table is updated.
    txfor.reset();
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PRE_P='S' WHERE F_CODIGO='193'"));
    int fila303 = -1;
    int fila193 = -1;
    // Rows are found by their code, since their place depends on the order of the query.
    for (int r = 0; r < reixa.RowCount(); ++r) {
        if (reixa.Cells(0, r) == QLatin1String("303"))
            fila303 = r;
        if (reixa.Cells(0, r) == QLatin1String("193"))
            fila193 = r;
    }
    // Stops here if the model is not in the grid, as -1 is no row to read from.
    ASSERT_GE(fila303, 0);
    EXPECT_EQ(reixa.Cells(3, fila303), QStringLiteral("S"));
    EXPECT_EQ(reixa.Cells(5, fila303) + reixa.Cells(6, fila303), QStringLiteral("SS"));
    EXPECT_EQ(reixa.Cells(8, fila303), QStringLiteral("S"));
    ASSERT_GE(fila193, 0);
    EXPECT_NE(reixa.Cells(5, fila193), QStringLiteral("N"));
    EXPECT_EQ(sii.Cells(0, 0), QStringLiteral("SII"));
    EXPECT_EQ(sii.Cells(2, 0), QStringLiteral("S"));
    // The forms window shows TXFOR's flags as stored.
    tM72StringGridModel formularis;
    // The forms window has neither an SII grid nor a connection to pass, and null must do for
    // both.
    tTXReixaFormularis::Inicialitza(&formularis, nullptr, nullptr);
    auto txfor2 = Connexio().Open(QStringLiteral("SELECT * FROM TXFOR ORDER BY F_CODIGO"));
    tTXReixaFormularis::CarregaDades(&formularis, nullptr, *txfor2, tmFOR, nullptr);
    // Entry c - 2 is the TXFOR field behind column c. F_PRE_D is a field of the table too but has
    // no column here.
    const QStringList campsTXFOR = {"F_PER_A", "F_PER_T", "F_PER_M", "F_PRE_P", "F_PRE_T", "F_PAG_E", "F_PAG_C", "F_PAG_N"};
    // fila303 comes from the first grid and serves for this one because both were filled from the
    // same query order.
    for (int c = 2; c < 10; ++c)
        EXPECT_EQ(formularis.Cells(c, fila303),
                  Valor(QStringLiteral("SELECT ") + campsTXFOR[c - 2] + QStringLiteral(" FROM TXFOR WHERE F_CODIGO='303'"))
                      .toString()
                      .trimmed())
            << c;
}

// Only the tests on a database are repeated per engine; the rules above need none.
INSTANTIATE_TEST_SUITE_P(Engines, ReixaFormularisBDTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
