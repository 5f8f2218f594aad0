// Printing an old report after the converter's start-up, as the preview drives it: the range and
// copies settled with the print dialog, then the pages printed under the printing dialog to a
// PDF printer, read back with pdftotext; Esc and an empty report.

#include "CapturaFinestres.h"
#include "DiaPrinting.h"
#include "FakePrinterService.h"
#include "M61PRNDL.Regles.h"
#include "PdfPages.h"
#include "ReportRunStandIn.h"
#include "StartedFramework.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

class PrintingDialogTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        impressora_.PosaFitxerPDF(pdf_);
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    }

    // The job holds only addresses, so parExecucio must outlive it. MostraDialegImpressio keeps
    // its default here; tests that want no print dialog turn it off themselves.
    TImpressioDInforme Impressio(ReportRunStandIn& parExecucio)
    {
        parExecucio.Texts = &textos_;
        TImpressioDInforme impressio;
        impressio.Execucio = &parExecucio;
        impressio.Informe = &parExecucio.Informe();
        impressio.Impressora = &impressora_;
        return impressio;
    }

    // The leading :: is needed: without it the name would find this member, which takes no
    // argument.
    QStringList PlanesPDF() const { return ::PlanesPDF(pdf_); }

    // Declared before pdf_, whose initializer calls it. Each test has its own fixture and so a new
    // directory, with no PDF left by another test.
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath(QStringLiteral("impres.pdf"));
    tM72Printer impressora_{std::make_shared<ServeiFals>()};
    TFitxerDLL textos_;
};

TEST_F(PrintingDialogTest, TwoCollatedCopiesOnAPdfPrinterComeOutOneTwoThreeOneTwoThree)
{
    ReportRunStandIn execucio(3);
    execucio.Informe().NumCopias = 2;
    QString textDialeg;
    execucio.AbansDePlana = [&](int parPagina) {
        // Page 2 comes round once per copy; the text already stored keeps the second pass out.
        if (parPagina != 2 || !textDialeg.isEmpty())
            return;
        auto* dialeg = qobject_cast<TDiaPrinting*>(QApplication::activeModalWidget());
        // Leaves only the lambda on failure; printing continues, and textDialeg, still empty,
        // fails its own check below.
        ASSERT_NE(dialeg, nullptr);
        textDialeg = dialeg->Label1->text();
        CapturaFinestra(dialeg, QStringLiteral("TDiaPrinting"));
    };
    TImpressioDInforme impressio = Impressio(execucio);
    impressio.MostraDialegImpressio = false;
    ConfiguracioImpressoraM61().Intercalat = 1;
    ASSERT_TRUE(PreparaImpressio(impressio, -1));
    EXPECT_EQ(execucio.Estat().NumCopiesImpressio, 2);
    // Values that printing must leave as they are.
    execucio.Estat().PrimeraEtiquetaColumna = 2;
    execucio.Estat().PrimeraEtiquetaFila = 1;
    ImprimeixTot(impressio, true);
    // Kept for a later printing of the same job.
    EXPECT_EQ(execucio.Estat().PrimeraEtiquetaColumna, 2);
    EXPECT_EQ(execucio.Estat().PrimeraEtiquetaFila, 1);
    EXPECT_EQ(PlanesPDF(), (QStringList{"Pagina 1 copia 1", "Pagina 2 copia 1", "Pagina 3 copia 1", "Pagina 1 copia 2",
                                        "Pagina 2 copia 2", "Pagina 3 copia 2"}));
    EXPECT_EQ(textDialeg, QStringLiteral("Imprimiendo página 2"));
    // One entry per page and copy: 3 x 2 = 6.
    EXPECT_EQ(execucio.Canvas.size(), 6);
    EXPECT_EQ(execucio.Canvas.first(), TTipusCanvasInforme::tciImpressora);
    EXPECT_FALSE(execucio.Obert());  // the run ended afterwards
}

TEST_F(PrintingDialogTest, ThePrintDialogSettlesTheCopiesFromOneEachTime)
{
    ReportRunStandIn execucio(1);
    execucio.Informe().NumCopias = 3;
    TImpressioDInforme impressio = Impressio(execucio);
    // The same job goes through twice, so a count carried over from the first round would show in
    // the second.
    for (int vegada = 0; vegada < 2; ++vegada) {
        int copiesVistes = 0;
        // Set before PreparaImpressio, which does not return until the modal dialog is answered.
        ResponModal("QPrintDialog", [&](QWidget* parModal) {
            copiesVistes = static_cast<QPrintDialog*>(parModal)->printer()->copyCount();
            if (vegada == 0)
                CapturaFinestra(parModal, QStringLiteral("DialegImpressio"));
            static_cast<QDialog*>(parModal)->accept();
        });
        ASSERT_TRUE(PreparaImpressio(impressio, 1));
        EXPECT_EQ(copiesVistes, 3) << vegada;
        EXPECT_EQ(execucio.Estat().NumCopiesImpressio, 3) << vegada;
        ImprimeixTot(impressio, true);
    }
    // Three pages, not six: the second printing replaces the first one's file.
    EXPECT_EQ(PlanesPDF(), (QStringList{"Pagina 1 copia 1", "Pagina 1 copia 2", "Pagina 1 copia 3"}));
}

TEST_F(PrintingDialogTest, CancellingThePrintDialogPrintsNothing)
{
    ReportRunStandIn execucio(1);
    TImpressioDInforme impressio = Impressio(execucio);
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->reject(); });
    EXPECT_FALSE(PreparaImpressio(impressio, -1));
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintingDialogTest, EscOnThePrintingDialogStopsWithText42004)
{
    ReportRunStandIn execucio(3);
    execucio.AbansDePlana = [](int parPagina) {
        // Sent before page 2 is printed, yet that page still counts: two canvases below, and no
        // page 3.
        if (parPagina == 2)
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    };
    TImpressioDInforme impressio = Impressio(execucio);
    impressio.MostraDialegImpressio = false;
    ASSERT_TRUE(PreparaImpressio(impressio, -1));
    try {
        ImprimeixTot(impressio, true);
        // FAIL returns from the test, so the checks after the catch run only once the error has
        // been caught.
        FAIL() << "a cancelled report printed";
    } catch (const EM72Error& error) {
        // Were the text not found, both sides of the next comparison could be empty and still
        // match.
        EXPECT_FALSE(error.Missatge().isEmpty());
        EXPECT_EQ(error.Missatge(), TextInforme(&textos_, 42004));
    }
    // The dialog must be gone even when printing is left by an exception.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Nothing after the page being printed when Esc came.
    EXPECT_FALSE(PlanesPDF().contains(QStringLiteral("Pagina 3 copia 1")));
    EXPECT_EQ(execucio.Canvas.size(), 2);
    EXPECT_FALSE(execucio.Obert());
}

TEST_F(PrintingDialogTest, AReportWithoutRecordsFailsWithText45019)
{
    ReportRunStandIn execucio(0);
    TImpressioDInforme impressio = Impressio(execucio);
    impressio.MostraDialegImpressio = false;
    // An empty report passes this step; the lack of records only comes out in ImprimeixTot.
    ASSERT_TRUE(PreparaImpressio(impressio, -1));
    try {
        ImprimeixTot(impressio, false);
        FAIL() << "an empty report printed";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("\nNo hay ningún registro que imprimir"));
    }
    // Looks at text alone, so a blank page would be accepted.
    EXPECT_TRUE(PlanesPDF().join(QString()).trimmed().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
