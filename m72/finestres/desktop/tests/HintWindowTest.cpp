/*
 * Tests of the hint window: a tooltip event is sent to a control, then the current TM72Hint is
 * read back for its HTML, position and size. The fixture fills the available screen with one
 * window, holding a label near the top and two buttons near the bottom, because the hint's place
 * depends on where its control stands. Delivery is synchronous, so a test can check the hint as
 * soon as the request returns. The marker file that turns plain hints off is forgotten before and
 * after a test, so one case cannot affect the next.
 */
#include "M72.Controls.Hint.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "HintHtml.h"
#include "TempInstallRoot.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class HintWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        OblidaMarcaHintsPlans();
        TM72Hint::Instal_la();
        finestra.setObjectName(QStringLiteral("Finestra"));
        finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        etiqueta = new QLabel(QStringLiteral("Código"), &finestra);
        etiqueta->setGeometry(20, 20, 100, 20);
        // The first \r ends the title, which comes out as the h1; the text after it starts the
        // page's paragraph.
        etiqueta->setToolTip(QStringLiteral("<b>Código</b>\rCódigo del cliente, de 1 a 6 cifras.\rSe busca con F3."));
        for (const char* nom : {"PanelBotons", "BarraBotons"}) {
            auto* panell = new QWidget(&finestra);
            panell->setObjectName(QString::fromLatin1(nom));
            // The first letter picks the column: 'P' goes to x 200, the other to 600. The button
            // sits 8 down in a panel 60 above the window's bottom, so 52 pixels are left from its
            // top edge.
            panell->setGeometry(nom[0] == 'P' ? 200 : 600, finestra.height() - 60, 300, 50);
            auto* boto = new tM72SpeedButton(panell);
            boto->setObjectName(QStringLiteral("Boto") + QString::fromLatin1(nom));
            boto->setGeometry(100, 8, 34, 34);
            boto->setToolTip(QStringLiteral("Grabar la ficha"));
        }
        finestra.show();
        // A failure here skips the test body, whose expected positions need a window already on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }

    void TearDown() override
    {
        // Actual() can be null, for instance when a test failed before asking for a hint.
        if (TM72Hint::Actual())
            TM72Hint::Actual()->hide();
        OblidaMarcaHintsPlans();
    }

    // The platform's tooltip request over a control, with the mouse there.
    void DemanaHint(QWidget* parControl, QPoint parLocal = {5, 5})
    {
        const QPoint global = parControl->mapToGlobal(parLocal);
        // Cursor and event carry the same global point, so the expected positions do not depend on
        // which of the two is read.
        QCursor::setPos(global);
        QHelpEvent event(QEvent::ToolTip, parLocal, global);
        QApplication::sendEvent(parControl, &event);
    }

    bool Visible() { return TM72Hint::Actual() && TM72Hint::Actual()->isVisible(); }

    QWidget finestra;
    QLabel* etiqueta = nullptr;
};

TEST_F(HintWindow, APlainHintIsShownAsHtmlBelowTheCursor)
{
    DemanaHint(etiqueta);
    ASSERT_TRUE(Visible());
    TM72Hint* hint = TM72Hint::Actual();
    CapturaFinestra(hint, QStringLiteral("HintPla"));
    EXPECT_TRUE(hint->HtmlActual().contains(QStringLiteral("<h1><b>Código</b></h1><p>Código del cliente")));
    EXPECT_EQ(hint->pos(), etiqueta->mapToGlobal(QPoint(5, 5)) + QPoint(0, 20));
    // As wide as the widest line and its margin; as high as the page.
    QFont font(QStringLiteral("Tahoma"), 9);
    // The font must be the one the hint measures with; the 10 is the margin added to the widest
    // line.
    EXPECT_EQ(hint->width(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Código del cliente, de 1 a 6 cifras.")) + 10);
    EXPECT_GT(hint->height(), QFontMetrics(font).height() * 2);
    // The page the window shows is the one it was measured on: same width, same height.
    const QTextDocument* pagina = hint->HtmlViewer->document();
    EXPECT_EQ(int(pagina->textWidth()), hint->width());
    EXPECT_EQ(hint->height(), int(std::ceil(pagina->size().height())));
    // A key hides it.
    QTest::keyClick(&finestra, Qt::Key_A);
    EXPECT_FALSE(Visible());
}

TEST_F(HintWindow, TheMarkerFileSwitchesOffOnlyPlainHints)
{
    TempInstallRoot root;
    // An empty file is enough: it is closed unwritten, and its presence alone switches plain hints
    // off.
    QFile marca(root.file(QStringLiteral("M72_NO_HINT.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    DemanaHint(etiqueta);
    EXPECT_FALSE(Visible());
    // The "+*" prefix marks a page that is ready: it is cut off and the rest is shown unchanged.
    etiqueta->setToolTip(QStringLiteral("+*<p><b>Importe</b> del campo</p>"));
    DemanaHint(etiqueta);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(TM72Hint::Actual()->HtmlActual(), QStringLiteral("<p><b>Importe</b> del campo</p>"));
    EXPECT_GE(TM72Hint::Actual()->height(), 20);
    CapturaFinestra(TM72Hint::Actual(), QStringLiteral("HintPreparat"));
}

TEST_F(HintWindow, AButtonLowOnTheScreenHasItsHintAboveIt)
{
    auto* boto = finestra.findChild<tM72SpeedButton*>(QStringLiteral("BotoPanelBotons"));
    DemanaHint(boto);
    ASSERT_TRUE(Visible());
    const QRect hint = TM72Hint::Actual()->geometry();
    const QPoint botoGlobal = boto->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(hint.left(), botoGlobal.x() + 1);
    // The sum is used because QRect::bottom() is one pixel less; the hint ends exactly where the
    // button begins.
    EXPECT_EQ(hint.top() + hint.height(), botoGlobal.y());

    // On a button bar it keeps the cursor's left (moved up only to stay on the monitor).
    auto* barra = finestra.findChild<tM72SpeedButton*>(QStringLiteral("BotoBarraBotons"));
    DemanaHint(barra);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(TM72Hint::Actual()->geometry().left(), barra->mapToGlobal(QPoint(5, 5)).x());
}

}  // namespace

TEST_F(HintWindow, AReadyHintShowsPicturesOfTheMenuImageList)
{
    etiqueta->setToolTip(QStringLiteral("+*<html><body><p><IMG src=\"IMGLST:1.BMP\">&nbsp;Empresas</p></body></html>"));
    DemanaHint(etiqueta);
    ASSERT_TRUE(Visible());
    QTextDocument* document = TM72Hint::Actual()->HtmlViewer->document();
    const QVariant imatge = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("IMGLST:1.BMP")));
    EXPECT_EQ(imatge.value<QImage>().size(), QSize(16, 16));
    // An index the list has no picture for gives an invalid resource, not an empty image.
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("IMGLST:120.BMP"))).isValid());
}
