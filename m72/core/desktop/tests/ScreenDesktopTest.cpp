#include "M72.Defs.Constants.Escriptori.h"

#include "CapturaFinestres.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// A process window, as the layout recognises it by its class.
class TM72TRARF : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// A maximised main window with an MDI area on the screen of the test's configuration (the
// last monitor of the two-monitor one).
class ScreenDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fMonitor = QGuiApplication::screens().last();
        fPrincipal.setObjectName(QStringLiteral("Principal"));
        fPrincipal.setCentralWidget(fMdi = new QMdiArea);
        fPrincipal.setScreen(fMonitor);
        fPrincipal.move(fMonitor->geometry().topLeft());
        PosaFinestraPrincipalPantalla(&fPrincipal);
    }
    void TearDown() override { PosaFinestraPrincipalPantalla(nullptr); }

    void mostraMaximitzada()
    {
        fPrincipal.showMaximized();
        fPrincipal.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fPrincipal));
    }

    QScreen* fMonitor = nullptr;
    QMainWindow fPrincipal;
    QMdiArea* fMdi = nullptr;
};

// The test command's screen configurations reach the offscreen platform.
TEST(ScreenConfigurations, MonitorsOfTheConfiguration)
{
    const QString configuracio = qEnvironmentVariable("TAXORA_SCREENS");
    const QList<QScreen*> monitors = QGuiApplication::screens();
    if (configuracio == u"dual") {
        ASSERT_EQ(monitors.size(), 2);
        EXPECT_EQ(monitors[0]->geometry(), QRect(0, 0, 1024, 768));
        EXPECT_EQ(monitors[1]->geometry(), QRect(1024, 0, 1920, 1080));
    } else if (configuracio == u"1280x1024") {
        ASSERT_EQ(monitors.size(), 1);
        EXPECT_EQ(monitors[0]->geometry(), QRect(0, 0, 1280, 1024));
    } else if (configuracio == u"1024x768") {
        ASSERT_EQ(monitors.size(), 1);
        EXPECT_EQ(monitors[0]->geometry(), QRect(0, 0, 1024, 768));
    } else {
        GTEST_SKIP() << "run outside the test command";
    }
}

TEST_F(ScreenDesktopTest, TheLayoutReadsTheMonitorOfTheMainWindow)
{
    mostraMaximitzada();
    const tM72MetriquesPantalla m = DonaMetriquesPantalla();
    EXPECT_EQ(m.Monitor, fMonitor->geometry());
    EXPECT_TRUE(m.PrincipalMaximitzada);
    EXPECT_EQ(DonaMonitorFinestraActiva(), fMonitor);
    const int amplada = fMonitor->geometry().width();
    EXPECT_EQ(EsPantallaEstreta(), amplada < 1251);
    EXPECT_EQ(DonaAlcadaCapcalera(), amplada < 1251 ? 39 : 48);
    EXPECT_EQ(DonaAmpladaPanellLateral(), amplada < 1251 ? 0 : 191);
}

TEST_F(ScreenDesktopTest, ChildrenArePlacedAgainAfterTheScreenChanged)
{
    mostraMaximitzada();
    auto* filla = fMdi->addSubWindow(new QWidget);
    filla->setGeometry(300, 200, 600, 100);
    filla->show();
    RecolocaFinestres();
    EXPECT_EQ(filla->x(), DonaLeftMDI(600));
    EXPECT_EQ(filla->y(), DonaMargeSuperiorMDI());
    EXPECT_EQ(filla->height(), DonaAlcadaClientMDI());
    if (fMonitor->geometry().width() == 1024)
        EXPECT_EQ(filla->x(), 0);
    else
        EXPECT_GT(filla->x(), 0);
    CapturaFinestra(&fPrincipal, QStringLiteral("PrincipalAmbFilla"));
}

TEST_F(ScreenDesktopTest, ProcessWindowsGoToTheBottomRightOfTheWorkingArea)
{
    mostraMaximitzada();
    TM72TRARF proces;
    proces.setProperty("TipusVora", tvRedimensionable);
    proces.resize(420, 250);
    QWidget altra;
    altra.setGeometry(5, 5, 420, 250);
    RecolocaFinestres();
    EXPECT_EQ(proces.pos(), QPoint(DonaLeftFinestra(420, tvRedimensionable), DonaTopFinestra(250, tvRedimensionable)));
    EXPECT_EQ(altra.pos(), QPoint(5, 5));
}

TEST_F(ScreenDesktopTest, HelpDockedInTheSidePanel)
{
    auto* panell = new QWidget(&fPrincipal);
    panell->setObjectName(QStringLiteral("PanelV1024Separador"));
    panell->setGeometry(0, 0, 250, 100);
    mostraMaximitzada();
    PosaAjudaAcoblada(true);
    EXPECT_EQ(DonaAmpladaPanellLateral(), 250);
    panell->hide();
    EXPECT_EQ(DonaAmpladaPanellLateral(), 0);
    PosaAjudaAcoblada(false);
}

}  // namespace

#include "ScreenDesktopTest.moc"
