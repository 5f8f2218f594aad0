#include "MdiChild.h"

#include "CapturaFinestres.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int cOperacioSenseDret = 4100;

// A main window with an MDI area that records the framework messages and keys it receives.
class Principal : public QMainWindow {
public:
    QMdiArea* Area = new QMdiArea(this);
    QList<int> Missatges;
    QList<int> Tecles;
    Principal() { setCentralWidget(Area); resize(1100, 740); }
    bool event(QEvent* event) override
    {
        if (event->type() == tM72Missatge::Tipus()) {
            Missatges.append(static_cast<tM72Missatge*>(event)->Numero());
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            Tecles.append(static_cast<QKeyEvent*>(event)->key());
        return QMainWindow::event(event);
    }
};

struct Entorn {
    tM72GLOB Glob{QStringList{}};
    Principal Finestra;
    Entorn()
    {
        Glob.PosaFormulariPrincipal(&Finestra);
        PosaFinestraPrincipalPantalla(&Finestra);
        Glob.DretsAcces = std::make_unique<tM72DretsAcces>();
        Glob.DretsAcces->DefineixAcces(cOperacioSenseDret, {}, AcNingun, {});
        Glob.DretsAcces->ModificaAcces(cOperacioSenseDret, AcNingun);
        Finestra.show();
    }
    ~Entorn()
    {
        PosaFinestraPrincipalPantalla(nullptr);
        Glob.PosaFormulariPrincipal(nullptr);
    }
};

class MitjaProva : public tM72FillaMDIF_B {
public:
    int Obertures = 0;
    int Tancaments = 0;
    void ObraTaules() override { ++Obertures; }
    void TancaTaules() override { ++Tancaments; }
};

class FillaProva : public tM72FillaMDIF {
public:
    MitjaProva* Mitja = new MitjaProva;
    int Preparacions = 0;
    int ClicsF4 = 0;
    explicit FillaProva(int parOperacio = 0) : tM72FillaMDIF(nullptr, parOperacio, tM72Opcions{})
    {
        PosaBackEnd(Mitja);
        connect(BotoF4, &QAbstractButton::clicked, this, [this] { ++ClicsF4; });
        ObreTaulesAmbDret();
    }

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& m) override
    {
        ++Preparacions;
        tM72FillaMDIF::fPreparaSetPosicio(m);
    }
};

QMdiSubWindow* afegeix(Entorn& parEntorn, QWidget* parFilla)
{
    QMdiSubWindow* sub = parEntorn.Finestra.Area->addSubWindow(
        parFilla, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    return sub;
}

qintptr envia(QObject* parDesti, int parMissatge, bool* parAcceptat = nullptr)
{
    tM72Missatge missatge(parMissatge);
    missatge.setAccepted(true);
    QCoreApplication::sendEvent(parDesti, &missatge);
    if (parAcceptat)
        *parAcceptat = missatge.isAccepted();
    return missatge.Resultat();
}

TEST(MdiChild, AWindowWithoutRightsClosesWithoutOpeningItsTables)
{
    Entorn entorn;
    auto* filla = new FillaProva(cOperacioSenseDret);
    QPointer<FillaProva> viva(filla);
    QPointer<MitjaProva> mitja(filla->Mitja);
    afegeix(entorn, filla);
    EXPECT_EQ(filla->Mitja->Obertures, 0);
    envia(filla, WM_ObraTaules);
    EXPECT_EQ(filla->Mitja->Obertures, 0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viva.isNull());
    EXPECT_TRUE(mitja.isNull());
    EXPECT_TRUE(entorn.Finestra.Area->subWindowList().isEmpty());
}

TEST(MdiChild, CompanyMessagesAndTheCloseQuery)
{
    Entorn entorn;
    auto* filla = new FillaProva;
    afegeix(entorn, filla);
    EXPECT_EQ(filla->Mitja->Obertures, 1);
    envia(filla, WM_ObraTaules);
    envia(filla, WM_TancaTaules);
    EXPECT_EQ(filla->Mitja->Obertures, 2);
    EXPECT_EQ(filla->Mitja->Tancaments, 1);

    bool acceptat = false;
    EXPECT_EQ(envia(filla, WM_PotTancarTaules, &acceptat), -1);
    EXPECT_TRUE(acceptat);
    entorn.Glob.SemaforObrintFinestra = true;
    EXPECT_EQ(envia(filla, WM_PotTancarTaules, &acceptat), 0);
    EXPECT_FALSE(acceptat);
    EXPECT_FALSE(entorn.Glob.PotTancarEmpresa());
    EXPECT_FALSE(filla->close());
    entorn.Glob.SemaforObrintFinestra = false;
    entorn.Glob.SemaforImpedirDestruccioFillaMDI = true;
    EXPECT_EQ(envia(filla, WM_PotTancarTaules), 0);
    entorn.Glob.SemaforImpedirDestruccioFillaMDI = false;
    EXPECT_TRUE(entorn.Glob.PotTancarEmpresa());
    EXPECT_EQ(entorn.Glob.FillesMDI(), QList<QObject*>{filla});
}

TEST(MdiChild, ClosingTheFormClosesItsSubWindow)
{
    Entorn entorn;
    auto* filla = new FillaProva;
    filla->setWindowTitle(QStringLiteral("Clientes"));
    QPointer<QMdiSubWindow> sub(afegeix(entorn, filla));
    CapturaFinestra(&entorn.Finestra, QStringLiteral("FillaMDI"));
    entorn.Finestra.Missatges.clear();
    // Through the ESC button, as the user does.
    filla->BotoESC->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(entorn.Finestra.Area->subWindowList().isEmpty());
    EXPECT_TRUE(entorn.Glob.FillesMDI().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(entorn.Finestra.Missatges.contains(M72MSG_RefaMenuFinestres));
}

TEST(MdiChild, FunctionKeysF5ToF12GoToTheMainWindow)
{
    Entorn entorn;
    auto* filla = new FillaProva;
    afegeix(entorn, filla);
    filla->BotoINT->setFocus();
    EXPECT_TRUE(filla->FormKeyDown(VK::F1 + 4, Qt::NoModifier));
    EXPECT_TRUE(filla->FormKeyDown(VK::F12, Qt::NoModifier));
    EXPECT_TRUE(filla->FormKeyDown(VK::F1 + 3, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(entorn.Finestra.Tecles, (QList<int>{Qt::Key_F5, Qt::Key_F12}));
    EXPECT_EQ(filla->ClicsF4, 1);
}

TEST(MdiChild, PositionRefreshesTheBarStateDoesNot)
{
    Entorn entorn;
    auto* filla = new FillaProva;
    afegeix(entorn, filla);
    EXPECT_EQ(filla->Posicio(), poMRBotons);
    EXPECT_EQ(filla->Estat(), etBuit);
    const int abans = filla->Preparacions;
    filla->PosaEstat(etMostra);
    EXPECT_EQ(filla->Preparacions, abans);
    filla->PosaPosicio(poMRCodi);
    filla->PosaPosicio(poMRCodi);
    EXPECT_EQ(filla->Preparacions, abans + 2);
    EXPECT_EQ(filla->PosicioAnterior(), poMRCodi);
    filla->PosaTotEnBlanc();
    EXPECT_EQ(filla->Estat(), etBuit);
}

TEST(MdiChild, ADraggedWindowStaysOffTheLeftPanelOnWideMonitors)
{
    Entorn entorn;
    // On two monitors, the main window goes to the wide one.
    if (QGuiApplication::screens().size() > 1) {
        entorn.Finestra.move(QGuiApplication::screens().at(1)->geometry().topLeft() + QPoint(20, 20));
        entorn.Finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&entorn.Finestra));
    }
    auto* panell = new QWidget(&entorn.Finestra);
    panell->setObjectName(QStringLiteral("PanelV1024"));
    panell->setGeometry(0, 0, 120, 700);
    panell->show();
    auto* filla = new FillaProva;
    QMdiSubWindow* sub = afegeix(entorn, filla);
    const int dretaPanell = panell->mapToGlobal(QPoint(120, 0)).x();
    sub->move(0, 0);
    const int left = sub->mapToGlobal(QPoint(0, 0)).x();
    const int ampladaMonitor = DonaMonitorFinestraActiva()->geometry().width();
    if (QGuiApplication::screens().size() > 1)
        EXPECT_GT(ampladaMonitor, 1024);
    if (ampladaMonitor > 1024)
        EXPECT_EQ(left, dretaPanell + 2);
    else
        EXPECT_EQ(left, entorn.Finestra.Area->viewport()->mapToGlobal(QPoint(0, 0)).x());
    panell->hide();
    sub->move(0, 0);
    EXPECT_EQ(sub->mapToGlobal(QPoint(0, 0)).x(), entorn.Finestra.Area->viewport()->mapToGlobal(QPoint(0, 0)).x());
}

TEST(MdiChild, TitleStripOnA1024MonitorWithAVisualStyle)
{
    Entorn entorn;
    PosaEstilVisualActiu(true);
    auto* filla = new FillaProva;
    filla->setWindowTitle(QStringLiteral("Clientes"));
    QMdiSubWindow* sub = afegeix(entorn, filla);
    QCoreApplication::processEvents();
    const bool monitor1024 = DonaMonitorFinestraActiva()->geometry().width() == 1024;
    EXPECT_EQ(filla->AlturaTitolNonClient, monitor1024 ? 10 : 0);
    EXPECT_EQ(bool(sub->windowFlags() & Qt::FramelessWindowHint), monitor1024);
    if (monitor1024) {
        EXPECT_EQ(filla->y(), 10);
        CapturaFinestra(&entorn.Finestra, QStringLiteral("FillaMDITitolNonClient"));
    }
    PosaEstilVisualActiu(false);
}

TEST(MdiChild, HelpLinkShowsAndClicksItsControls)
{
    Entorn entorn;
    auto* filla = new FillaProva;
    afegeix(entorn, filla);
    filla->BotoF4->setProperty("Tag", 777);
    const QString enllac = QStringLiteral("#?tagmenu=1&tagfinestra=2&tagclick=777\"");
    tM72Missatge missatge(M72MSG_MostraControlEnllac, 0, reinterpret_cast<qintptr>(&enllac));
    QCoreApplication::sendEvent(filla, &missatge);
    EXPECT_EQ(filla->ClicsF4, 1);
}

}  // namespace
