// Printing a report on a machine without a printer, from the program's own start-up: the job
// that cannot start stays in the print queue's window as failed, with its description and the
// reason, the user is told why, and removes it from the window; Ctrl+FIN opens the print
// dialog on the job's printer before the job is queued, and that dialog keeps the printer's
// tray and colour and takes the copies typed. A report whose layout the installation does not
// ship names the layout instead of saying there is no data.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DeclarationWindow.h"
#include "MessageBox.h"
#include "TX.Finestres.Empreses.h"
#include "Llistats.Preview.h"
#include "TypedEdit.h"

#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Impressores.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Finestres.Llistats.h"
#include "ReportPrinting.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QScreen>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <zip.h>

using namespace programtest;

namespace {

// An office colour printer with two paper trays, as a printer service offers it.
class ServeiOficina : public tM72ServeiImpressores {
public:
    QStringList Impressores() const override { return {QStringLiteral("Color planta 2")}; }
    QString ImpressoraPerDefecte() const override { return QStringLiteral("Color planta 2"); }
    QList<tM72SafataImpressora> Safates(const QString&) const override
    {
        return {{QStringLiteral("Bandeja 1"), 15}, {QStringLiteral("Bandeja manual"), 4}};
    }
    QList<tM72PaperImpressora> Papers(const QString&) const override
    {
        return {{QStringLiteral("A4"), 9, QSize(2100, 2970)}};
    }
    bool EsColor(const QString&) const override { return true; }
    bool AfegeixFormulari(const QString&, const QString&, const QSize&) override { return false; }
};

class PrintingTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this machine has a printer: the job would print";
        tM72FinestraCuaImpressio::HiHaSafata = [] { return false; };
    }

    // "Listados" > "Empresas" with its general list's row chosen.
    TM72LLISTF* LlistatEmpreses()
    {
        QAction* accio = principal->AccioMenu(10106);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        return TriaFilaLlistats(QStringLiteral("TTXEMLGF"));
    }

    // The queue window once it lists a failed job.
    static tM72FinestraCuaImpressio* CuaAmbFallada()
    {
        // The caller checks the window that is there when the wait ends.
        static_cast<void>(QTest::qWaitFor(
            [] {
                tM72FinestraCuaImpressio* cua = tM72FinestraCuaImpressio::Actual();
                return cua && !cua->Files().isEmpty()
                       && cua->Files().first().Estat.startsWith(QStringLiteral("Error: "));
            },
            30000));
        return tM72FinestraCuaImpressio::Actual();
    }

    // The failed job removed with the window's delete button: the window goes with it.
    static void TreuFallada(tM72FinestraCuaImpressio* parCua)
    {
        QPointer<tM72FinestraCuaImpressio> cua(parCua);
        parCua->Reixa->selectRow(0);
        parCua->BotoSUP->click();
        EXPECT_TRUE(QTest::qWaitFor([&cua] { return cua.isNull(); }, 10000) && cua.isNull()) << "the failed job is still listed";
    }
};

TEST_F(PrintingTest, AReportThatCannotStartItsPrinterStaysQueuedAsFailedAndTheUserIsToldWhy)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    Caixes caixes;
    caixes.Captura = QStringLiteral("Taxora7_ImpresionFallida_Aviso");
    TM72LLISTF* llistats = LlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    ASSERT_NO_FATAL_FAILURE(GravaLlistat(llistats));
    tM72FinestraCuaImpressio* cua = CuaAmbFallada();
    ASSERT_NE(cua, nullptr) << "the job vanished from the queue";
    ASSERT_TRUE(QTest::qWaitFor([&caixes] { return !caixes.Textos.isEmpty(); }, 10000)) << "no message was shown";
    ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
    const QString descripcio = cua->Files().first().Descripcio;
    EXPECT_FALSE(descripcio.isEmpty());
    EXPECT_TRUE(caixes.Textos[0].contains(descripcio)) << caixes.Textos[0].toStdString();
    EXPECT_TRUE(caixes.Textos[0].contains(QStringLiteral("no hay ninguna impresora instalada en este equipo")))
        << caixes.Textos[0].toStdString();
    ASSERT_EQ(cua->Reixa->rowCount(), 1);
    EXPECT_EQ(cua->Reixa->item(0, 0)->text(), descripcio);
    EXPECT_EQ(cua->Reixa->item(0, 1)->text(),
              QStringLiteral("Error: No se ha podido empezar a imprimir: no hay ninguna impresora "
                             "instalada en este equipo."));
    CapturaFinestra(cua, QStringLiteral("Taxora7_ColaImpresion_Fallida"));
    ASSERT_NO_FATAL_FAILURE(TreuFallada(cua));
}

// A 303 typed and saved, printed with its window's print button and sent from its draft to the
// printer: the return's job fails the same way and stays listed.
TEST_F(PrintingTest, AReturnPrintedFromItsWindowWithNoPrinterStaysQueuedAsFailed)
{
    constexpr int cEmpresa = 8401;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre1);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72Edit* base = EditDeCamp(finestra, QStringLiteral("D_007"));
    ASSERT_NE(base, nullptr);
    EscriuA(base, QStringLiteral("1000"));
    Prem(Qt::Key_Return);
    if (finestra->Estat() != etMostra)
        Clica(finestra->BotoFIN);
    ASSERT_EQ(finestra->Estat(), etMostra);
    Caixes caixes;
    // The return's print shows its draft; the preview's print button takes it to the printer
    // through the print dialog.
    bool preview = false;
    ResponModal("TLLPreviewF", [&preview](QWidget* parModal) {
        preview = true;
        auto* finestraPreview = static_cast<TLLPreviewF*>(parModal);
        CapturaFinestra(finestraPreview, QStringLiteral("Taxora7_303_Preview"));
        finestraPreview->Imprimir->click();
        finestraPreview->Cancelar->click();
    });
    RespostaModal<QPrintDialog> dialeg([](QPrintDialog* parDialeg) { parDialeg->accept(); });
    ASSERT_TRUE(finestra->BotoFIN->isEnabled());
    Clica(finestra->BotoFIN);
    ASSERT_TRUE(preview) << "the return showed no draft";
    ASSERT_TRUE(dialeg.Respost()) << "the draft went to the printer without the print dialog";
    tM72FinestraCuaImpressio* cua = CuaAmbFallada();
    ASSERT_NE(cua, nullptr) << "the return's job vanished from the queue";
    ASSERT_TRUE(QTest::qWaitFor([&caixes] { return !caixes.Textos.isEmpty(); }, 10000)) << "no message was shown";
    EXPECT_TRUE(caixes.Textos.last().contains(QStringLiteral("no hay ninguna impresora instalada en este equipo")))
        << caixes.Textos.join(u'\n').toStdString();
    EXPECT_TRUE(caixes.Textos.last().contains(cua->Files().first().Descripcio)) << caixes.Textos.last().toStdString();
    CapturaFinestra(cua, QStringLiteral("Taxora7_ColaImpresion_303"));
    ASSERT_NO_FATAL_FAILURE(TreuFallada(cua));
}

// The failure box and the queue together: while the box is open the queue steps down from
// always-on-top so that the box stays above it, and is on top again once the box is answered;
// Escape closes the queue window as it closes the others.
TEST_F(PrintingTest, TheFailureBoxStaysAboveTheQueueAndEscapeClosesTheQueue)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    TM72LLISTF* llistats = LlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    bool caixaVista = false;
    bool cuaDavantAmbCaixa = true;
    RespostaModal<TM72DLGF> caixa([&](TM72DLGF* parCaixa) {
        caixaVista = parCaixa->Texto->toPlainText().contains(QStringLiteral("no hay ninguna impresora"));
        tM72FinestraCuaImpressio* cua = CuaAmbFallada();
        if (cua) {
            cuaDavantAmbCaixa = cua->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // The screen as the user sees it: the queue, and the box above it.
            if (!DirectoriCaptures().isEmpty()) {
                QImage pantalla(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
                pantalla.fill(Qt::darkGray);
                QPainter pintor(&pantalla);
                pintor.drawPixmap(cua->frameGeometry().topLeft(), cua->grab());
                pintor.drawPixmap(parCaixa->frameGeometry().topLeft(), parCaixa->grab());
                pintor.end();
                pantalla.save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Taxora7_ColaImpresion_ConAviso.png")));
            }
        }
        parCaixa->Aceptar->click();
    });
    ASSERT_NO_FATAL_FAILURE(GravaLlistat(llistats));
    tM72FinestraCuaImpressio* cua = CuaAmbFallada();
    ASSERT_NE(cua, nullptr) << "the job vanished from the queue";
    ASSERT_TRUE(QTest::qWaitFor([&caixa] { return caixa.Respost(); }, 10000)) << "no message was shown";
    EXPECT_TRUE(caixaVista);
    EXPECT_FALSE(cuaDavantAmbCaixa) << "the queue stayed on top of the open box";
    EXPECT_TRUE(QTest::qWaitFor([cua] { return cua->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }, 5000))
        << "the queue is not on top again after the box";
    cua->show();
    cua->activateWindow();
    cua->Reixa->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(cua->isVisible());
    QTest::keyClick(cua->Reixa, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cua->isVisible()) << "Escape left the queue window open";
    ASSERT_NO_FATAL_FAILURE(TreuFallada(cua));
}

TEST_F(PrintingTest, CtrlFinOpensThePrintDialogOnTheJobBeforeItIsQueued)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    Caixes caixes;
    TM72LLISTF* llistats = LlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    int copies = 0;
    RespostaModal<QPrintDialog> dialeg([&copies](QPrintDialog* parDialeg) {
        CapturaFinestra(parDialeg, QStringLiteral("Taxora7_DialogoImpresion"));
        if (auto* spin = parDialeg->findChild<QSpinBox*>(QStringLiteral("copies"))) {
            spin->setValue(2);
            copies = spin->value();
        }
        parDialeg->accept();
    });
    llistats->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The user holds Ctrl while pressing the print button's key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialeg.Respost()) << "Ctrl+FIN printed without the print dialog";
    EXPECT_EQ(copies, 2);
    tM72FinestraCuaImpressio* cua = CuaAmbFallada();
    ASSERT_NE(cua, nullptr) << "the accepted job never reached the queue";
    ASSERT_NO_FATAL_FAILURE(TreuFallada(cua));
}

// The installation this binary runs on lacks one layout of the companies' reports and ships
// another one empty.
constexpr const char* cDissenyTret = "txemff01.docifr";
constexpr const char* cDissenyBuit = "txemft01.docifr";

void TreuDissenys(const QString& parArrel)
{
    QDirIterator arxius(parArrel, {QStringLiteral("TXlrm.zip")}, QDir::Files, QDirIterator::Subdirectories);
    while (arxius.hasNext()) {
        const QByteArray nom = QFile::encodeName(arxius.next());
        int error = 0;
        zip_t* arxiu = zip_open(nom.constData(), 0, &error);
        if (!arxiu)
            continue;
        const zip_int64_t tret = zip_name_locate(arxiu, cDissenyTret, ZIP_FL_NOCASE);
        if (tret >= 0)
            zip_delete(arxiu, zip_uint64_t(tret));
        const zip_int64_t buit = zip_name_locate(arxiu, cDissenyBuit, ZIP_FL_NOCASE);
        if (buit >= 0)
            if (zip_source_t* res = zip_source_buffer(arxiu, nullptr, 0, 0))
                if (zip_file_replace(arxiu, zip_uint64_t(buit), res, 0) < 0)
                    zip_source_free(res);
        zip_close(arxiu);
    }
}

class DissenysTest : public PassesAssessor {};

// "Listados" > "Empresas": a report whose layout is missing, and one whose layout is empty, run
// to the preview: the user is told which layout the installation lacks, never "no data".
TEST_F(DissenysTest, AReportWhoseLayoutIsNotShippedNamesTheLayoutInsteadOfSayingThereIsNoData)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const QString senseDades = TextDe(QStringLiteral("TXLANG01"), 123);
    ASSERT_FALSE(senseDades.isEmpty());
    for (const auto& [classe, disseny] : {std::pair{QStringLiteral("TTXEMFFF"), QStringLiteral("TXEMFF01")},
                                          std::pair{QStringLiteral("TTXEMFTF"), QStringLiteral("TXEMFT01")}}) {
        SCOPED_TRACE(classe.toStdString());
        QAction* accio = principal->AccioMenu(10106);
        ASSERT_TRUE(accio && accio->isEnabled());
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = TriaFilaLlistats(classe);
        ASSERT_NE(llistats, nullptr);
        bool preview = false;
        ResponModal("TLLPreviewF", [&preview](QWidget* parPreview) {
            preview = true;
            parPreview->close();
        });
        Caixes caixes;
        caixes.Captura = QStringLiteral("Taxora7_DisenoNoInstalado_") + disseny;
        llistats->BotoINT->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        Clica(llistats->BotoINT);
        EXPECT_FALSE(preview) << "the report ran without its layout";
        ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
        EXPECT_TRUE(caixes.Textos[0].contains(disseny, Qt::CaseInsensitive)) << caixes.Textos[0].toStdString();
        EXPECT_TRUE(caixes.Textos[0].contains(QStringLiteral("no está en la instalación")))
            << caixes.Textos[0].toStdString();
        EXPECT_FALSE(caixes.Textos[0].contains(senseDades));
    }
}

TEST_F(PrintingTest, TheQueuedJobsPrintDialogKeepsThePrintersTrayAndColourAndTakesTheCopies)
{
    tM72CuaImpressio* cua = CuaImpressio();
    ASSERT_NE(cua, nullptr);
    ASSERT_TRUE(bool(cua->Hooks.DialegImpressio)) << "the program installed no print dialog for its queue";
    tM72Printer impressora(std::make_shared<ServeiOficina>());
    impressora.SelectPaperBin(2);
    impressora.ActivaColor(false);
    RespostaModal<QPrintDialog> dialeg([](QPrintDialog* parDialeg) {
        if (auto* spin = parDialeg->findChild<QSpinBox*>(QStringLiteral("copies")))
            spin->setValue(3);
        parDialeg->accept();
    });
    int de = 3, a = 5;
    bool rang = true;
    ASSERT_TRUE(cua->Hooks.DialegImpressio(&impressora, de, a, rang));
    ASSERT_TRUE(dialeg.Respost());
    EXPECT_FALSE(rang);  // all pages
    EXPECT_EQ(impressora.Copies(), 3);
    EXPECT_EQ(impressora.NomImpressora(), QStringLiteral("Color planta 2"));
    EXPECT_EQ(impressora.GetPaperBinNumeroPosicio(), 2) << "the tray went back to the printer's default";
    EXPECT_FALSE(impressora.EstaColorActivat()) << "colour went back to the printer's default";
}

// Run only by the case below, in a process of its own: a job queued and the program ended at
// once, while the job's worker is still at it.
TEST_F(PrintingTest, DISABLED_EndsWhileAJobIsQueued)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    TM72LLISTF* llistats = LlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    ASSERT_NO_FATAL_FAILURE(GravaLlistat(llistats));
    ASSERT_EQ(CuaImpressio()->Count(), 1);
}

// The program ends with a job in its print queue: the queue lets its worker finish and the
// process exits instead of waiting for ever.
TEST_F(PrintingTest, TheProgramEndsWithAJobStillInThePrintQueue)
{
    QProcess programa;
    programa.setProcessChannelMode(QProcess::MergedChannels);
    programa.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=PrintingTest.DISABLED_EndsWhileAJobIsQueued")});
    ASSERT_TRUE(programa.waitForStarted(30000));
    const bool acabat = programa.waitForFinished(90000);
    const QByteArray sortida = programa.readAll();
    if (!acabat) {
        programa.kill();
        programa.waitForFinished(10000);
    }
    ASSERT_TRUE(acabat) << "the program did not end with a queued job";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << sortida.toStdString();
    EXPECT_EQ(programa.exitCode(), 0) << sortida.toStdString();
    EXPECT_TRUE(sortida.contains("[  PASSED  ] 1 test")) << sortida.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = TreuDissenys;
    return programtest::ExecutaProves(argc, argv, arrencada);
}
