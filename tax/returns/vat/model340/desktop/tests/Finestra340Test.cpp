// The model 340 window offscreen on both engines: a company's return of March loaded with its
// books, the summary (zero amounts blank), the issued book's tab, a book record refused without
// its number, and the editors that exclude or open each other. Grabs of the summary and of the
// issued book when TAXORA_CAPTURE_DIR names a folder.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "GridCellProperties.h"
#include "QuestionControl.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "RespostesModals.h"
#include "TX.Processos.Declaracio340.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

namespace {

// Drives one model 340 window from load to record check, against rows that the test itself writes.
// SetUp installs the control translations and answers the main window's period with March, so
// typing the company number and Return is enough to load the return. The single test then works
// through that same window in order: recalculation, summary, book A's tab, its detail editors and
// the record rules. Later steps need the book and record opened by the earlier ones. The
// environment is registered before main runs, and GoogleTest takes ownership of it.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class Finestra340Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // This hook is global and outlives the fixture, which is why TearDown resets it.
        OnDonaPeriodeFinestraPrincipal = [] { return peMes03; };
    }
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Types as a user would. Focus is set and its events handled before the text is selected, so
    // whatever the focus change does cannot undo the selection; the keys then replace the old
    // content.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
};

TEST_P(Finestra340Test, SummaryIssuedBookAndRecordRules)
{
    // A company number and a capture suffix per engine keep the two runs apart, so the second one
    // does not overwrite the first one's grabs.
    const int empresa = MySql() ? 3412 : 3411;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "LIBROS IVA SL"}, {"E_340", "S"}}));
    // The header starts without counts or totals, which gives the first recalculation something to
    // change.
    Connexio().ExecSQL("INSERT INTO TX340 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'03',0)", DbParams({{"e", empresa}}));
    // Row n has base 100n, VAT 21n and total 121n, so the totals are 121, 242 and 363, and add up
    // to 726. The record number is right-aligned in seven characters.
    for (int n = 1; n <= 3; ++n)
        Connexio().ExecSQL("INSERT INTO TX340A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NUM_IVA,R_TIP_NIF,R_NIF_DEC,R_NOMBRE,"
                           "R_PAIS,R_FECH_EXP,R_POR_IVA,R_B_IMPO,R_IMP_IVA,R_TOTAL,R_NUM_DOC,R_NFAC_ACU,R_NRFAC) VALUES "
                           "(:e,'03',0,:n,1,'B12345674','CLIENTE SA','ES',:f,:p,:b,:i,:t,:d,1,1)",
                           DbParams({{"e", empresa}, {"n", QStringLiteral("      %1").arg(n)}, {"f", QDate(2018, 3, n)},
                                     {"p", Money(21).toVariant()}, {"b", Money(100 * n).toVariant()},
                                     {"i", Money(21 * n).toVariant()}, {"t", Money(121 * n).toVariant()},
                                     {"d", QStringLiteral("A     %1").arg(n)}}));
    RespostesModals modals;
    std::unique_ptr<TTXMantenimentDeclaracio340MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio340MF>(cOperacioFinestra340, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    QApplication::processEvents();
    // Fatal on purpose: what follows reads the loaded return.
    ASSERT_EQ(finestra->Estat(), etMostra);

    // The header's totals come from its books.
    EXPECT_TRUE(finestra->Recalcula(finestra->Logica()->Taula));
    // The result tells whether the header changed: the first call fills it and returns true, the
    // second finds the same sums and returns false.
    EXPECT_FALSE(finestra->Recalcula(finestra->Logica()->Taula));
    // Read from the table and not from the window, so the count must already be stored.
    EXPECT_EQ(Valor("SELECT D_FE_NUM FROM TX340 WHERE D_EMPRESA=:e", DbParams({{"e", empresa}})).toInt(), 3);
    finestra->MostraResultat();
    EXPECT_EQ(finestra->Resum["D_NUM_REG"]->Caption(), QStringLiteral("3"));
    EXPECT_EQ(finestra->Resum["D_TOTAL"]->Caption(), FormataImportMoneda(true, Money(726)));
    EXPECT_EQ(finestra->Resum["D_FR_NUM"]->Caption(), QString()) << "a zero shows blank";
    EXPECT_EQ(finestra->Resum["D_OI_NUM"]->Caption(), QString());
    CapturaFinestra(finestra.get(), "model340_resum" + sufix);

    // Page 0 is the summary, so page 1 is book A, which LletraActiva reports as 0.
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(finestra->LletraActiva(), 0);
    EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 3);
    CapturaFinestra(finestra.get(), "model340_llibre_a" + sufix);
    // The detail panel shows the first of the three records, dated 1 March 2018.
    EXPECT_EQ(finestra->Editors["DataExp_FE"]->text(), DataATexteDDMMAA(QDate(2018, 3, 1)));

    // The columns are titled from the record number on: the key is the seventh of book A.
    for (const auto& [columna, texte] : {std::pair{0, 36034}, std::pair{6, 36040}}) {
        // Titles run on from 36034 for column 0, so column 6 gives 36034 + 6 = 36040.
        tM72GridPropietatsCelda p;
        finestra->Reixa[0]->OnObtePropietatsDBCelda(finestra->Reixa[0], p, columna, {}, {});
        EXPECT_EQ(p.TitolNumIdioma, texte);
        EXPECT_FALSE(TextPrograma(texte).isEmpty());
    }
    // Every caption of the detail shows whole and every editor stays inside the panel.
    QWidget* panell = finestra->PanellDetall[0];
    for (auto* l : panell->findChildren<tM72Label*>()) {
        // heightForWidth is the height the wrapped text needs at the label's width; a larger value
        // than the label's height means a cut caption.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        EXPECT_LE(l->mapTo(panell, QPoint(l->width(), 0)).x(), panell->width()) << l->text().toStdString();
    }
    for (auto* w : panell->findChildren<tM72Edit*>())
        EXPECT_LE(w->mapTo(panell, QPoint(w->width(), 0)).x(), panell->width() - 2) << w->objectName().toStdString();

    // The party's number and the representative's exclude each other; the key opens its fields.
    auto& e = finestra->Editors;
    // With the representative's number filled, the party's editor is refused; once that is
    // cleared, the same call accepts it.
    e["NifDecl_FE"]->setText(QString());
    e["NifRepres_FE"]->setText(QStringLiteral("12345678Z"));
    EXPECT_FALSE(finestra->ValidaEditorDetall(e["NifDecl_FE"]));
    e["NifRepres_FE"]->setText(QString());
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["NifDecl_FE"]));
    // The answer follows the text now in the key's editor, with no save in between. "R" opens the
    // cadastral reference and closes the cash amount, a blank key opens the cash amount, and "Z"
    // opens the collection date.
    e["Clau_FE"]->setText(QStringLiteral("R"));
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["RefCadastral_FE"]));
    EXPECT_FALSE(finestra->ValidaEditorDetall(e["ImportMetalic_FE"]));
    e["Clau_FE"]->setText(QString());
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["ImportMetalic_FE"]));
    e["Clau_FE"]->setText(QStringLiteral("Z"));
    EXPECT_TRUE(finestra->ValidaEditorDetall(e["DataCob_FE"]));

    // A record without its number is refused with the focus on the number.
    e["NoIVA_FE"]->setText(QString());
    // The answer is queued first because the validation opens a modal message and would not return
    // until it is answered.
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    ASSERT_EQ(modals.Textos.size(), 1);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(36111));
    // With a number present the check gets as far as the next rule, the blank identification kind,
    // which has its own message.
    e["NoIVA_FE"]->setText(QStringLiteral("4"));
    finestra->Preguntes["IdNIF_FE"]->PosaText(QString());
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(36206));
    EXPECT_EQ(finestra->DonaTexteConfirmacioReixa(0), 36205);
    // Catches a dialog that was opened without an answer queued for it.
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

INSTANTIATE_TEST_SUITE_P(Engines, Finestra340Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
