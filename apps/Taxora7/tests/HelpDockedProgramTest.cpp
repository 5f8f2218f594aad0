// The help window docked on a wide screen (1920 x 1080), from the program's own start-up: F1 on
// the companies window opens the floating help, its dock button docks it over the strip left of
// the documents, which keep 1,024 pixels and their margin; closing it gives the strip back.
// Grabs of the floating and the docked help over the main window.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Finestres.Main.h"
#include "M72.HTMLQ9HelpViewer.h"
#include "M72.VisorHTML.h"
#include "M72HELP3F.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class HelpDockedProgramTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        if (TM72HELP3F* finestra = FinestraAjuda())
            finestra->Cerrar1Click();
        QCoreApplication::processEvents();
        PassesAssessor::TearDown();
    }
    // The main window with the help window painted where it stands on the screen.
    void CapturaAmbAjuda(const QString& parNom)
    {
        QImage imatge(principal->frameGeometry().size(), QImage::Format_RGB32);
        imatge.fill(Qt::white);
        QPainter pintor(&imatge);
        pintor.drawPixmap(principal->geometry().topLeft() - principal->frameGeometry().topLeft(), principal->grab());
        if (TM72HELP3F* ajuda = FinestraAjuda())
            pintor.drawPixmap(ajuda->geometry().topLeft() - principal->frameGeometry().topLeft(), ajuda->grab());
        pintor.end();
        if (!DirectoriCaptures().isEmpty())
            imatge.save(DirectoriCaptures() + u'/' + parNom + QStringLiteral(".png"));
    }
};

TEST_F(HelpDockedProgramTest, DocksBesideTheDocumentsAndGivesTheStripBack)
{
    ASSERT_GE(principal->width(), 1251);
    ASSERT_NE(ObreEmpreses(), nullptr);
    Prem(Qt::Key_F1);
    QCoreApplication::processEvents();
    TM72HELP3F* ajuda = FinestraAjuda();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->UltimHelpContext, 1200);
    EXPECT_EQ(ModeHelp(), tM72ModeHelp::tM72ModeHelp_Normal);
    // Floating: half the work area, on the left.
    const QRect area = principal->screen()->availableGeometry();
    EXPECT_EQ(ajuda->frameGeometry(), QRect(area.left(), area.top(), (area.width() + 1) / 2, area.height()));
    ASSERT_TRUE(ajuda->BtnDock->isVisible());
    CapturaAmbAjuda(QStringLiteral("ayuda_flotante_1920"));

    ajuda->BtnDock->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ModeHelp(), tM72ModeHelp::tM72ModeHelp_Docked);
    EXPECT_TRUE(AjudaAcoblada());
    QWidget* franja = principal->findChild<QWidget*>(QStringLiteral("PanelV1024Separador"));
    ASSERT_NE(franja, nullptr);
    ASSERT_TRUE(franja->isVisible());
    EXPECT_EQ(franja->width(), principal->centralWidget()->width() - 1024 - 30);
    // The help covers the strip; the documents start where it ends.
    EXPECT_EQ(ajuda->geometry(), QRect(franja->mapToGlobal(QPoint(0, 0)), franja->size()));
    EXPECT_EQ(principal->AreaMDI()->x(), franja->width());
    EXPECT_TRUE(ajuda->windowFlags() & Qt::FramelessWindowHint);
    // Esc leaves the docked help open.
    QTest::keyClick(ajuda, Qt::Key_Escape);
    EXPECT_NE(FinestraAjuda(), nullptr);
    CapturaAmbAjuda(QStringLiteral("ayuda_acoplada_1920"));

    // Closing it docked: floating again and the strip back to the documents.
    ajuda->Cerrar1Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraAjuda(), nullptr);
    EXPECT_EQ(ModeHelp(), tM72ModeHelp::tM72ModeHelp_Normal);
    EXPECT_FALSE(franja->isVisible());
    EXPECT_NE(principal->AreaMDI()->x(), franja->width());
}

// "Salir del Programa" with the help docked: the help goes with the program, leaving no window
// that would keep it running.
TEST_F(HelpDockedProgramTest, LeavingTheProgramClosesTheDockedHelp)
{
    ASSERT_NE(ObreEmpreses(), nullptr);
    Prem(Qt::Key_F1);
    QCoreApplication::processEvents();
    TM72HELP3F* ajuda = FinestraAjuda();
    ASSERT_NE(ajuda, nullptr);
    ajuda->BtnDock->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(AjudaAcoblada());
    QPointer<TM72HELP3F> vigilada(ajuda);
    Caixes caixes({mr::No});
    principal->AccioMenu(1018)->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(principal->isVisible()) << "the program did not close";
    EXPECT_TRUE(vigilada.isNull() || !vigilada->isVisible()) << "the docked help outlived the program";
    QStringList visibles;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible())
            visibles << finestra->metaObject()->className();
    EXPECT_TRUE(visibles.isEmpty()) << visibles.join(u',').toStdString();
    // Back as the start leaves it, for the fixture's own closing.
    TancantPrograma = false;
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
}

}  // namespace

int main(int argc, char** argv)
{
    return programtest::ExecutaProves(argc, argv);
}
