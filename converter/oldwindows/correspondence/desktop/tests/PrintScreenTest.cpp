// The old print-screen panel as a user reaches it: the old program started and logged in, Print
// Screen pressed on its main window (the framework's keyboard hook): the panel shows its line,
// a second Print Screen while it is open opens nothing more, Aceptar prints the captured monitor
// on the printer (a PDF here) across the printable width at 4 by 3 whatever the monitor's
// proportion, Cancelar prints nothing.

#include "OldProgramSteps.h"

#include "M61BOTO.h"
#include "M61IMPAN.h"
#include "M61MACRO.Tecles.h"

#include <QApplication>
#include <algorithm>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

class PrintScreen : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        principal_ = EntraUsuariA();
        ASSERT_NE(principal_, nullptr);
        ASSERT_TRUE(GanxoTeclesInstallat());
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }
    QString Pdf() const { return dir_.filePath(QStringLiteral("pantalla.pdf")); }

    // Print Screen pressed and released on the main window, as the keyboard gives it.
    void PremImprimirPantalla()
    {
        // The keys reach the hook while the program's window is the active one (a closed panel
        // gives the activation back to it).
        if (!QApplication::activeModalWidget()) {
            QApplication::setActiveWindow(principal_);
            QCoreApplication::processEvents();
        }
        // A panel closed before is gone first (it may still hold the focus until then).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* desti = QApplication::focusWidget() && QApplication::focusWidget()->isVisible() ? QApplication::focusWidget()
                                                                                                : principal_;
        // Each key of its own moment, as the keyboard stamps them.
        QKeyEvent premuda(QEvent::KeyPress, Qt::Key_Print, Qt::NoModifier);
        premuda.setTimestamp(++moment_);
        QApplication::sendEvent(desti, &premuda);
        QKeyEvent deixada(QEvent::KeyRelease, Qt::Key_Print, Qt::NoModifier);
        deixada.setTimestamp(++moment_);
        QApplication::sendEvent(desti, &deixada);
    }

    // The bounding box of what is not white on the PDF's first page, drawn at parAmplada pixels.
    static QRect AreaDibuixada(const QString& parPdf, int parAmplada)
    {
        QPdfDocument pdf;
        if (pdf.load(parPdf) != QPdfDocument::Error::None || pdf.pageCount() < 1)
            return {};
        const QSizeF punts = pdf.pagePointSize(0);
        const QImage pagina = pdf.render(0, QSize(parAmplada, int(parAmplada * punts.height() / punts.width())));
        QRect area;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qAlpha(pagina.pixel(x, y)) > 128 && qGray(pagina.pixel(x, y)) < 200)
                    area = area.united(QRect(x, y, 1, 1));
        return area;
    }

    TM61MainF* principal_ = nullptr;
    ulong moment_ = 1000;
    QTemporaryDir dir_;
};

TEST_F(PrintScreen, AcceptPrintsTheCapturedMonitorAcrossThePageAtFourByThree)
{
    bool segonObert = false;
    QString linia;
    ResponModal("TM61ImpPanF", [&](QWidget* parModal) {
        auto* panell = static_cast<TM61ImpPanF*>(parModal);
        CapturaFinestra(panell, QStringLiteral("ImprimirPantalla"));
        linia = panell->Texto->toPlainText();
        EXPECT_FALSE(panell->CapturaPantalla.isNull());
        // Print Screen again while the panel is open: the same panel, no other.
        PremImprimirPantalla();
        const QWidgetList finestres = QApplication::topLevelWidgets();
        segonObert = std::count_if(finestres.begin(), finestres.end(),
                                   [](QWidget* w) { return w->inherits("TM61ImpPanF") && w->isVisible(); })
            > 1;
        EXPECT_EQ(FinestraImpressioPantalla, panell);
        // A 1920 by 1080 monitor, black, as the capture.
        QImage monitor(1920, 1080, QImage::Format_RGB32);
        monitor.fill(Qt::black);
        panell->CapturaPantalla = monitor;
        // The panel's printer prints to a PDF here.
        panell->Impressora().setOutputFormat(QPrinter::PdfFormat);
        panell->Impressora().setOutputFileName(Pdf());
        panell->Ok->click();
    });
    PremImprimirPantalla();
    QCoreApplication::processEvents();
    EXPECT_FALSE(segonObert);
    EXPECT_EQ(FinestraImpressioPantalla, nullptr);
    EXPECT_TRUE(linia.contains(QStringLiteral("Impr Pant"))) << linia.toStdString();
    const QRect area = AreaDibuixada(Pdf(), 1200);
    ASSERT_FALSE(area.isEmpty());
    EXPECT_NEAR(double(area.width()) / area.height(), 4.0 / 3.0, 0.02);
    // Across the printable width: most of the page's width.
    EXPECT_GT(area.width(), 1200 * 8 / 10);
}

TEST_F(PrintScreen, CancelPrintsNothingAndTheKeyOpensThePanelAgain)
{
    ResponModal("TM61ImpPanF", [](QWidget* parModal) { static_cast<TM61ImpPanF*>(parModal)->Cancel->click(); });
    PremImprimirPantalla();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(Pdf()));
    bool obert = false;
    ResponModal("TM61ImpPanF", [&](QWidget* parModal) {
        obert = true;
        static_cast<TM61ImpPanF*>(parModal)->Cancel->click();
    });
    PremImprimirPantalla();
    QCoreApplication::processEvents();
    EXPECT_TRUE(obert);
}

}  // namespace
