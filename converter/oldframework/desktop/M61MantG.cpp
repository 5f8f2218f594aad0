/*
 * Base dialog that works either as a free window or inside an MDI frame, with fMarc telling the
 * two apart. A change of parent takes up the new frame, watches its moves and applies its look; a
 * free window gets the same treatment from its own events. In both cases the window is pushed
 * clear of the main window's side panel, and the main window is told when it stops being active.
 */
#include "M61MantG.h"

#include "M61AjudaEnllacos.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMdiSubWindow>

namespace {

int AmpladaMonitorMantG()
{
    return DonaPantallaM61().M.Monitor.width();
}

// The indicator forces the 1024-pixel layout on a monitor of any width.
bool Pantalla1024MantG()
{
    return AmpladaMonitorMantG() == 1024 || (M61GLOB && (M61GLOB->Indicadors & kInd1024));
}

void EnviaMissatgePrincipalMantG(int parMissatge)
{
    if (QWidget* principal = FinestraPrincipalM61()) {
        TM61MissatgeEvent missatge(parMissatge, 0);
        QCoreApplication::sendEvent(principal, &missatge);
    }
}

}  // namespace

// With a monitor of 1280 and a visible panel of 200, a left of 50 becomes 200 and a left of 300
// stays. At 1024 or less nothing moves.
int LeftFinestraForaPanellM61(int parAmpladaMonitor, bool parPanellVisible, int parAmpladaPanell, int parLeft)
{
    if (parAmpladaMonitor <= 1024 || !parPanellVisible || parLeft >= parAmpladaPanell)
        return parLeft;
    return parAmpladaPanell;
}

TM61MantGF::TM61MantGF(QWidget* parPare) : QDialog(parPare)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(138, 104);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
}

TM61MantGF::~TM61MantGF()
{
    // Every window of the class tells the main window's list that it goes.
    PostaMissatgePrincipalM61(2147, 0);
}

// FillaMDI must be set before this runs, and this before AplicaMarcMDI, which reads the margin.
// The point size replaces the pixel size set by the constructor.
void TM61MantGF::FormCreate()
{
    QFont font = this->font();
    font.setFamily(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    setFont(font);
    NumOperacio = M61GLOB ? M61GLOB->OperacioActual : 0;
    MargeSuperior = 0;
    if (FillaMDI) {
        if (Pantalla1024MantG())
            MargeSuperior = 10;
        PostaMissatgePrincipalM61(2147, 0);
    }
}

// In its MDI frame: no caption or sizing frame on a 1024-pixel monitor with themes, and the
// band of button face standing for the caption.
void TM61MantGF::AplicaMarcMDI()
{
    AjustaEstilFinestraMDI(this);
    if (MargeSuperior <= 0 || !TemesActius())
        return;
    // From here fMarc must not be null; event() calls this only once the frame is set.
    QPalette paleta = fMarc->palette();
    paleta.setColor(QPalette::Window, palette().color(QPalette::Button));
    fMarc->setPalette(paleta);
    fMarc->setAutoFillBackground(true);
    if (fMarc->layout())
        fMarc->layout()->setContentsMargins(0, MargeSuperior, 0, 0);
}

void TM61MantGF::ApartaDelPanell()
{
    QWidget* principal = FinestraPrincipalM61();
    auto* panell = principal ? principal->findChild<QWidget*>(QStringLiteral("PanelV1024")) : nullptr;
    if (!panell)
        return;
    QWidget* marc = fMarc ? static_cast<QWidget*>(fMarc) : this;
    // The left edge in the main window's coordinates. For a free window the border is taken off: a
    // client area at 108 with a border of 8 gives 100.
    const int left = principal->mapFromGlobal(marc->mapToGlobal(QPoint(0, 0))).x() - (fMarc ? 0 : (geometry().x() - frameGeometry().x()));
    const int permes = LeftFinestraForaPanellM61(AmpladaMonitorMantG(), panell->isVisible(), panell->width(), left);
    // Moving by the difference suits both the frame's and the screen's coordinates. The move
    // raises another Move event, which finds the left already allowed and stops there.
    if (permes != left)
        marc->move(marc->x() + permes - left, marc->y());
}

bool TM61MantGF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == fMarc && event->type() == QEvent::Move)
        ApartaDelPanell();
    return QDialog::eventFilter(parObjecte, event);
}

bool TM61MantGF::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange: {
        // The old frame is let go first, or its moves would keep reaching this window.
        if (fMarc)
            fMarc->removeEventFilter(this);
        fMarc = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (fMarc) {
            fMarc->installEventFilter(this);
            // Only the step from active to inactive is reported; other state changes send nothing.
            connect(fMarc, &QMdiSubWindow::windowStateChanged, this, [](Qt::WindowStates parAbans, Qt::WindowStates parAra) {
                if ((parAbans & Qt::WindowActive) && !(parAra & Qt::WindowActive))
                    EnviaMissatgePrincipalMantG(2148);
            });
            AplicaMarcMDI();
        }
        break;
    }
    case QEvent::WindowDeactivate:
        if (!fMarc) {
            // The base class handles the event before the main window hears of it; returning here
            // keeps it from being handled twice.
            const bool resultat = QDialog::event(event);
            EnviaMissatgePrincipalMantG(2148);
            return resultat;
        }
        break;
    case QEvent::Move:
        if (!fMarc && isWindow())
            ApartaDelPanell();
        break;
    default:
        if (TractaMissatgeEnllacAjuda(this, event, true))
            return true;
        break;
    }
    return QDialog::event(event);
}
