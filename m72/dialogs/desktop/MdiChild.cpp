#include "MdiChild.h"

#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "WindowOpeningRules.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>

namespace {

QObject* principal()
{
    return GLOB() ? GLOB()->FormulariPrincipal() : nullptr;
}

void postaAPrincipal(int parMissatge)
{
    if (QObject* finestra = principal())
        QCoreApplication::postEvent(finestra, new tM72Missatge(parMissatge));
}

QWidget* controlAmbTag(QWidget* parFinestra, int parTag)
{
    if (parTag == 0)
        return nullptr;
    for (QWidget* control : parFinestra->findChildren<QWidget*>())
        if (control->property(tM72Idioma::PropietatTag).toInt() == parTag)
            return control;
    return nullptr;
}

Qt::Key teclaQt(int parVK)
{
    return Qt::Key(Qt::Key_F1 + (parVK - VK::F1));
}

}  // namespace

tM72FillaMDIF::tM72FillaMDIF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parNumFinestra, parOpcions)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(1000, 400);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    connect(BotoESC, &QAbstractButton::clicked, this, &QWidget::close);
    if (GLOB())
        GLOB()->RegistraFillaMDI(this);
}

tM72FillaMDIF::~tM72FillaMDIF()
{
    if (GLOB()) {
        GLOB()->TreuFillaMDI(this);
        postaAPrincipal(M72MSG_RefaMenuFinestres);
    }
}

void tM72FillaMDIF::PosaBackEnd(tM72FillaMDIF_B* parBackEnd)
{
    fBackEnd = parBackEnd;
    if (fBackEnd)
        fBackEnd->setParent(this);
}

void tM72FillaMDIF::FormCreate()
{
    TM72FinestraAmbBotonsF::FormCreate();
    fPosicio = poMRBotons;
    fPosicioAnterior = poMRBotons;
    PosaEstat(etBuit);
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    AlturaTitolNonClient = 0;
    PosaMidaFinestraEstandard(this);
    QScreen* monitor = DonaMonitorFinestraActiva();
    if (monitor && monitor->geometry().width() == 1024)
        AlturaTitolNonClient = 10;
}

void tM72FillaMDIF::PosaPosicio(tM72Posicio parPosicio)
{
    fPosicioAnterior = fPosicio;
    fPosicio = parPosicio;
    RefrescaBotonsSegonsPosicio();
}

void tM72FillaMDIF::PosaEstat(tEstat parEstat)
{
    fEstat = parEstat;
}

void tM72FillaMDIF::PosaTotEnBlanc()
{
    PosaEstat(etBuit);
}

void tM72FillaMDIF::ObreTaulesAmbDret()
{
    if (DonaAccesFinestra() == AcNingun) {
        QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_TancaFinestra));
        return;
    }
    ObraTaules();
}

void tM72FillaMDIF::ObertaDesDe(QObject*, const QString&) {}

void tM72FillaMDIF::ObraTaules()
{
    if (fBackEnd)
        fBackEnd->ObraTaules();
}

bool tM72FillaMDIF::PotTancarTaules()
{
    return FormCloseQuery();
}

void tM72FillaMDIF::TancaTaules()
{
    if (fBackEnd)
        fBackEnd->TancaTaules();
}

bool tM72FillaMDIF::FormCloseQuery()
{
    tM72GLOB* glob = GLOB();
    return !glob || (!glob->SemaforImpedirDestruccioFillaMDI && !glob->SemaforObrintFinestra);
}

void tM72FillaMDIF::CarregaIdioma()
{
    TM72FinestraAmbBotonsF::CarregaIdioma();
    postaAPrincipal(M72MSG_RefaMenuFinestres);
}

bool tM72FillaMDIF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla >= VK::F1 + 4 && parTecla <= VK::F12) {
        if (QObject* finestra = principal())
            QCoreApplication::postEvent(finestra, new QKeyEvent(QEvent::KeyPress, teclaQt(parTecla), parModificadors));
        return true;
    }
    return TM72FinestraAmbBotonsF::FormKeyDown(parTecla, parModificadors);
}

bool tM72FillaMDIF::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()) {
        auto* missatge = static_cast<tM72Missatge*>(event);
        switch (missatge->Numero()) {
        case WM_ObraTaules: ObreTaulesAmbDret(); return true;
        case WM_TancaTaules: TancaTaules(); return true;
        case WM_PotTancarTaules: {
            const bool pot = PotTancarTaules();
            missatge->PosaResultat(pot ? -1 : 0);
            missatge->setAccepted(pot);
            return true;
        }
        case M72MSG_TancaFinestra: close(); return true;
        case M72MSG_MostraControlEnllac:
            if (missatge->LParam())
                MostraControlEnllac(*reinterpret_cast<const QString*>(missatge->LParam()));
            return true;
        default: break;
        }
    }
    // Its MDI sub-window is watched while dragged (kept off the main window's left panel).
    if (event->type() == QEvent::ParentChange) {
        if (fMarcVigilat)
            fMarcVigilat->removeEventFilter(this);
        fMarcVigilat = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (fMarcVigilat)
            fMarcVigilat->installEventFilter(this);
    }
    if (event->type() == QEvent::Show)
        AplicaTitolNonClient();
    if (event->type() == QEvent::WindowDeactivate && principal()) {
        tM72Missatge marca(M72MSG_MarcaFinestraActiva);
        QCoreApplication::sendEvent(principal(), &marca);
    }
    return TM72FinestraAmbBotonsF::event(event);
}

void tM72FillaMDIF::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The sub-window goes with its form; left alone it would stay behind, empty.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->hide();
        sub->deleteLater();
    }
}

// On a 1024-pixel monitor with a visual style the sub-window has neither caption nor sizing
// border: a strip of button face AlturaTitolNonClient high stands for the title bar.
void tM72FillaMDIF::AplicaTitolNonClient()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || AlturaTitolNonClient <= 0 || !EstilVisualActiu() || sub->property("TitolNonClient").toBool())
        return;
    sub->setProperty("TitolNonClient", true);
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    QPalette paleta = sub->palette();
    paleta.setColor(QPalette::Window, palette().color(QPalette::Button));
    sub->setPalette(paleta);
    sub->setAutoFillBackground(true);
    if (sub->layout())
        sub->layout()->setContentsMargins(0, AlturaTitolNonClient, 0, 0);
    sub->show();
}

bool tM72FillaMDIF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == fMarcVigilat && event->type() == QEvent::Move)
        ApartaDelPanell(fMarcVigilat);
    return TM72FinestraAmbBotonsF::eventFilter(parObjecte, event);
}

void tM72FillaMDIF::ApartaDelPanell(QWidget* parMarc)
{
    QWidget* finestraPrincipal = FinestraPrincipalPantalla();
    QScreen* monitor = DonaMonitorFinestraActiva();
    auto* panell = finestraPrincipal ? finestraPrincipal->findChild<QWidget*>(QStringLiteral("PanelV1024")) : nullptr;
    if (!monitor || !panell)
        return;
    const int dreta = panell->mapToGlobal(QPoint(panell->width(), 0)).x();
    const int left = parMarc->mapToGlobal(QPoint(0, 0)).x();
    const int permes = LeftFillaMDIForaPanell(monitor->geometry().width(), panell->isVisible(), dreta, left);
    if (permes != left)
        parMarc->move(parMarc->x() + permes - left, parMarc->y());
}

// The sheet, focus and click tags of a help link name controls by their text number.
void tM72FillaMDIF::MostraControlEnllac(const QString& parEnllac)
{
    if (QWidget* fulla = controlAmbTag(this, DonaTagEnllac(parEnllac, 2)))
        for (QWidget* pare = fulla->parentWidget(); pare; pare = pare->parentWidget())
            if (auto* pagines = qobject_cast<QTabWidget*>(pare)) {
                pagines->setCurrentWidget(fulla);
                break;
            }
    if (QWidget* focus = controlAmbTag(this, DonaTagEnllac(parEnllac, 3)))
        focus->setFocus();
    if (auto* boto = qobject_cast<QAbstractButton*>(controlAmbTag(this, DonaTagEnllac(parEnllac, 4))))
        boto->click();
}
