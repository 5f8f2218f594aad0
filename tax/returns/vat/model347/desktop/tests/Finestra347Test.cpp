// The model 347 window offscreen on both engines: a company's annual return loaded with its
// declared parties and properties, the four boxes, the cash and exercise refusals, a legal
// person's number emptying the representative, quarters summed into the total and a total that
// differs warned of and saved, and an "H" company editing its annual amounts only. Grabs of the
// summary and of both grids when TAXORA_CAPTURE_DIR names a folder.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "DeclarationGrid.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "RespostesModals.h"
#include "TX.Processos.Declaracio347.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

namespace {

// Drives the window by typed keys and direct calls, then checks what it shows, what it refuses and
// what reaches the database. Obre rebuilds a company's return by SQL, opens the window and types
// the company's number, so both tests start from the same three detail rows. Fields are then
// tested in two ways: Valida checks a value put into an editor, while ValidaEditorDetall answers
// whether a field may be edited at all. Dialogs are answered through RespostesModals, queued
// before the action that raises them. The environment registered here is owned by googletest and
// is added during static initialisation, before any test runs.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// Runs once per engine and adds to the company fixture the state the window needs: translated
// controls, an annual period and a freshly written return. Companies stay in TXEMP between runs;
// only the return's own rows are rewritten.
class Finestra347Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip inside the base SetUp only returns from that function, so it
        // has to be tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // The period must be the annual one, because the rows written by Obre carry the period
        // 'AN'.
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    void TearDown() override
    {
        // The callback outlives the fixture, so it is cleared to keep the annual period from
        // reaching later tests. googletest calls TearDown even when SetUp stopped early, and
        // clearing it is then harmless.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Types as a user would: the events are processed so that the focus change has taken effect
    // before the old text is selected, and the first key then replaces it.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // A company with its annual return and two declared parties and one property.
    std::unique_ptr<TTXMantenimentDeclaracio347MF> Obre(int parEmpresa, const char* parNIF)
    {
        // Rows left by an earlier run are removed first, details before the header, so that the
        // counts and sums asserted later depend only on the inserts below.
        Connexio().ExecSQL("DELETE FROM TX347A WHERE R_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TX347B WHERE R_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TX347 WHERE D_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
        // An existing company is kept as it is, so parNIF counts only when the company is first
        // created. A test that needs another number must therefore use another company.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parEmpresa}})) == 0)
            CreaEmpresa(parEmpresa, DbParams({{"E_NOMBRE", "TERCEROS SL"}, {"E_NIF", QLatin1String(parNIF)}, {"E_347", "S"}}));
        Connexio().ExecSQL("INSERT INTO TX347 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)", DbParams({{"e", parEmpresa}}));
        // The parties get 4,000.00 and 8,000.00, with the whole amount in the first quarter too,
        // so total and quarters agree until a test changes one of them. The first has a legal
        // person's number, the second an individual's.
        for (int n = 1; n <= 2; ++n)
            Connexio().ExecSQL(
                "INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_PROVIN,R_CLAVE,R_IMPORTE,R_IMP1T,"
                "R_ARR_LOC,R_IMP_MET,R_EJERC) VALUES (:e,'AN',0,:nif,:nom,8,'B',:i,:i,' ',0,0)",
                DbParams({{"e", parEmpresa}, {"nif", n == 1 ? QStringLiteral("B12345674") : QStringLiteral("12345678Z")},
                          {"nom", QStringLiteral("CLIENTE %1").arg(n)}, {"i", Money(4000 * n).toVariant()}}));
        Connexio().ExecSQL("INSERT INTO TX347B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_IMPORTE,R_SITUACIO,"
                           "R_REF_CAT,R_COD_MU,R_PROVIN) VALUES (:e,'AN',0,'12345678Z','ARRENDATARIO',:i,1,"
                           "'9872023VH5797S0001WX','08019',8)",
                           DbParams({{"e", parEmpresa}, {"i", Money(12000).toVariant()}}));
        std::unique_ptr<TTXMantenimentDeclaracio347MF> finestra(
            CreaFinestra<TTXMantenimentDeclaracio347MF>(cOperacioFinestra347, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        // The return is loaded by entering the company and pressing Return, the path a user takes;
        // the caller then asserts the state etMostra to know that it worked.
        Escriu(finestra->EditEmpresa, QString::number(parEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        QApplication::processEvents();
        return finestra;
    }
    // Replaces the text without key events and runs the editor's own check; false means the value
    // was refused. A refusal may open a dialog, so its answer must be queued beforehand.
    static bool Valida(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setText(parText);
        return parEdit->Valida(true);
    }
};

TEST_P(Finestra347Test, SummaryDeclaredPartiesAndTheirRules)
{
    // The company number differs by engine and by test (3471 to 3474), so no test meets a company
    // created with another test's identification number.
    const int empresa = MySql() ? 3472 : 3471;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    RespostesModals modals;
    auto finestra = Obre(empresa, "B99999999");
    ASSERT_EQ(finestra->Estat(), etMostra);
    // The header was inserted without totals, so the first call returns true; repeating it on the
    // same table must return false.
    EXPECT_TRUE(finestra->Recalcula(finestra->Logica()->Taula));
    EXPECT_FALSE(finestra->Recalcula(finestra->Logica()->Taula));
    finestra->MostraResultat();
    // Two parties of 4,000.00 and 8,000.00 give 2 and 12,000.00; the single property gives 1 and
    // 12,000.00.
    EXPECT_EQ(finestra->Resum["D_001"]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(finestra->Resum["D_002"]->Caption(), FormataImportMoneda(true, Money(12000)));
    EXPECT_EQ(finestra->Resum["D_003"]->Caption(), QStringLiteral("1"));
    EXPECT_EQ(finestra->Resum["D_004"]->Caption(), FormataImportMoneda(true, Money(12000)));
    CapturaFinestra(finestra.get(), "model347_resum" + sufix);

    // Page 0 is the summary, so the active letter is the page index less one: page 2 gives letter
    // 1, page 1 gives letter 0.
    finestra->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_EQ(finestra->LletraActiva(), 1);
    EXPECT_EQ(finestra->Reixa[1]->Model().RowCount(), 1);
    EXPECT_EQ(finestra->Editors["RefCadastral"]->text().trimmed(), QStringLiteral("9872023VH5797S0001WX"));
    CapturaFinestra(finestra.get(), "model347_inmuebles" + sufix);
    // The tenant's name takes the width the other columns leave.
    {
        tM72DBGrid* reixa = finestra->Reixa[1];
        QHeaderView* titols = reixa->Site()->horizontalHeader();
        // Equal lengths mean that the columns fill the viewport exactly, with neither a gap nor a
        // horizontal scroll.
        EXPECT_EQ(titols->length(), reixa->Site()->viewport()->width());
        for (int c = 0; c < 8; ++c)
            if (c != 2)
                EXPECT_GT(reixa->ColWidths(2), reixa->ColWidths(c)) << c;
    }

    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(finestra->LletraActiva(), 0);
    EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    CapturaFinestra(finestra.get(), "model347_declarados" + sufix);
    // The company's panel over the declared parties: its own frame and background.
    {
        const QImage empresa = finestra->NumeroNom[0]->grab().toImage();
        // The pixel at the left edge belongs to the frame; the one three pixels in from the right
        // lies past the border, on the background.
        EXPECT_EQ(empresa.pixelColor(0, empresa.height() / 2), QColor(128, 64, 0));
        EXPECT_EQ(empresa.pixelColor(empresa.width() - 3, empresa.height() / 2), QColor(255, 228, 202));
    }
    // The grid is titled from its own texts; the province column is forced narrow.
    tM72GridPropietatsCelda p;
    // The handler is called directly for column 3, so the properties are checked without depending
    // on what is painted.
    finestra->Reixa[0]->OnObtePropietatsDBCelda(finestra->Reixa[0], p, 3, {}, {});
    EXPECT_EQ(p.CampTaula, QStringLiteral("R_PROVIN"));
    EXPECT_EQ(p.TitolNumIdioma, 31820);
    EXPECT_EQ(p.AmpladaPixelsForcada, 29);
    EXPECT_FALSE(TextPrograma(31820).isEmpty());
    // Every caption of the detail shows whole and every editor stays inside the panel.
    QWidget* panell = finestra->PanellDetall[0];
    // The size hint is the width the whole caption needs, so a label that cuts its text fails even
    // if the label itself fits. One pixel of tolerance is allowed.
    for (auto* l : panell->findChildren<tM72Label*>())
        EXPECT_LE(l->mapTo(panell, QPoint(l->sizeHint().width(), 0)).x(), panell->width() + 1) << l->text().toStdString();
    for (auto* w : panell->findChildren<tM72Edit*>())
        if (w->isVisibleTo(panell))
            EXPECT_LE(w->mapTo(panell, QPoint(w->width(), 0)).x(), panell->width()) << w->objectName().toStdString();

    auto& e = finestra->Editors;
    // Cash: 6,000.00 refused, 6,000.01 accepted; an exercise before 2008 refused.
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(Valida(e["Metalic"], FormataImportMoneda(true, Money(6000))));
    ASSERT_EQ(modals.Textos.size(), 1);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(31846));
    EXPECT_TRUE(Valida(e["Metalic"], FormataImportMoneda(true, Money::fromString(QStringLiteral("6000.01")))));
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(Valida(e["Exercici"], QStringLiteral("2007")));
    EXPECT_EQ(modals.Textos.last(), TextPrograma(31848));
    EXPECT_TRUE(Valida(e["Exercici"], QStringLiteral("2018")));

    // A legal person's number empties the representative, who can then not be typed.
    e["NifRepresDec"]->setText(QStringLiteral("12345678Z"));
    EXPECT_TRUE(Valida(e["NifDeclarat"], QStringLiteral("B12345674")));
    EXPECT_EQ(e["NifRepresDec"]->text(), QString());
    EXPECT_FALSE(finestra->ValidaEditorDetall(e["NifRepresDec"]));
    // Setting the text is enough to reopen the representative: the answer follows the number now
    // in the editor, with no validation in between.
    e["NifDeclarat"]->setText(QStringLiteral("12345678Z"));
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["NifRepresDec"]));

    // The quarters sum into the total; a total changed by hand is warned of and saved.
    finestra->Reixa[0]->PosaRow(0);
    finestra->ReixaActiva()->PosaFila(0);
    finestra->CarregaDetallRegistreReixa();
    e["Exercici"]->setText(QString());
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["Operacions2T"]));
    EXPECT_TRUE(Valida(e["Operacions2T"], FormataImportMoneda(true, Money(1000))));
    // The expected total is built from the first quarter shown, whichever party is in row 0: for
    // the one of 4,000.00 it is 4,000.00 + 1,000.00 = 5,000.00.
    EXPECT_EQ(TexteAMoneda(e["Operacions"]->text()), TexteAMoneda(e["Operacions1T"]->text()) + Money(1000));
    const Money suma = TexteAMoneda(e["Operacions"]->text());
    // The total is set without validating, so it stays 5.00 above the quarters, for example
    // 5,005.00 against 5,000.00.
    e["Operacions"]->setText(FormataImportMoneda(true, suma + Money(5)));
    finestra->ReixaActiva()->ComencaModificacio();
    modals.Espera(&TM72DLGF::Aceptar);
    finestra->BotoFINClick();
    EXPECT_EQ(modals.Textos.last(), TextPrograma(31953));
    // The warning doesn't block the save: exactly one stored row must hold the changed total, not
    // the sum of the quarters.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX347A WHERE R_EMPRESA=:e AND R_IMPORTE=:i",
                     DbParams({{"e", empresa}, {"i", (suma + Money(5)).toVariant()}})),
              1);
    // Dialogs that no queued answer was waiting for are collected here, so an extra message fails
    // the test and its text is printed.
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

TEST_P(Finestra347Test, ACompanyWhoseNumberStartsWithHEditsItsAnnualAmountsOnly)
{
    const int empresa = MySql() ? 3474 : 3473;
    RespostesModals modals;
    auto finestra = Obre(empresa, "H12345678");
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    auto& e = finestra->Editors;
    // A sample of quarters from both groups, operations and transmissions, must be closed while
    // the two annual amounts stay open.
    for (const char* trimestre : {"Operacions1T", "Operacions4T", "Transmissions2T"})
        EXPECT_FALSE(finestra->ValidaEditorDetall(e[trimestre])) << trimestre;
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["Operacions"]));
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["Transmissions"]));
    // Province 99 opens the country; the key "A" takes no cash.
    finestra->Preguntes["ProvinDec"]->PosaText(QStringLiteral("99"));
    EXPECT_TRUE(finestra->ValidaEditorDetall(finestra->Preguntes["PaisDec"]));
    finestra->Preguntes["Clau"]->PosaText(QStringLiteral("A"));
    EXPECT_FALSE(finestra->ValidaEditorDetall(e["Metalic"]));
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

// The parameter is the engine, which MySql() tells apart in the tests; NomEngine makes the test
// names readable.
INSTANTIATE_TEST_SUITE_P(Engines, Finestra347Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
