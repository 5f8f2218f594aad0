// tLLGeneradorF, split: the dock panel at the right of the designer and its two dialogs. Each
// dialog lives in a dock window of the panel, from which it is dragged out to float above the
// designer and into which it is dropped back. The panel a dialog leaves is narrowed to a strip
// that still takes a drop; a dialog dropped back widens it again.

#include "Llistats.Generador.Principal.h"

#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.DlgPropietats.h"

#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The caption strip a dialog is dragged by, docked or floating (a floating dialog has no frame
// of the window system's: the strip is where it is taken again to be dropped back). The mouse
// goes through the caption to the dock window, which does the dragging; a double click floats
// or docks it.
class tLLBarraTitolDock : public QLabel {
public:
    explicit tLLBarraTitolDock(QDockWidget* parDock) : QLabel(parDock->windowTitle(), parDock)
    {
        setObjectName(QStringLiteral("BarraTitolDock"));
        setAutoFillBackground(true);
        QPalette colors = palette();
        colors.setColor(QPalette::Window, QColor(0x4A, 0x6E, 0x9C));
        colors.setColor(QPalette::WindowText, Qt::white);
        setPalette(colors);
        QFont lletra = font();
        lletra.setBold(true);
        setFont(lletra);
        setContentsMargins(6, 2, 6, 2);
        setCursor(Qt::SizeAllCursor);
        connect(parDock, &QDockWidget::windowTitleChanged, this, &QLabel::setText);
    }
};

QDockWidget* creaDock(QMainWindow* parLloc, const char* parNom, const QString& parTitol, QWidget*& parPanel,
                      const char* parNomPanel)
{
    auto* dock = new QDockWidget(parTitol, parLloc);
    dock->setObjectName(QString::fromLatin1(parNom));
    // Moved and floated, never closed: the designer needs both dialogs.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::RightDockWidgetArea);
    dock->setTitleBarWidget(new tLLBarraTitolDock(dock));
    auto* panel = new QFrame(dock);
    panel->setObjectName(QString::fromLatin1(parNomPanel));
    (new QVBoxLayout(panel))->setContentsMargins(0, 0, 0, 0);
    dock->setWidget(panel);
    parPanel = panel;
    parLloc->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
    return dock;
}

}  // namespace

void tLLGeneradorF::creaPanelDock()
{
    PanelPerDockDialegs = new QMainWindow(SplitterV);
    PanelPerDockDialegs->setObjectName(QStringLiteral("PanelPerDockDialegs"));
    PanelPerDockDialegs->setWindowFlags(Qt::Widget);
    // No animation: a dropped dialog is in place when the drop ends.
    PanelPerDockDialegs->setDockOptions(QMainWindow::AllowNestedDocks);
    // The strip left when the dialogs float still shows, and takes them back.
    PanelPerDockDialegs->setMinimumWidth(cAmpladaPanelDockBuit);
    DockEstructura = creaDock(PanelPerDockDialegs, "DockEstructura", QStringLiteral("Estructura"), PanelEstructura,
                              "PanelEstructura");
    DockPropietats = creaDock(PanelPerDockDialegs, "DockPropietats", QStringLiteral("Propiedades"), PanelPropietats,
                              "PanelPropietats");
    PanelPerDockDialegs->resizeDocks({DockEstructura, DockPropietats}, {287, 400}, Qt::Vertical);
    for (QDockWidget* dock : {DockEstructura, DockPropietats})
        connect(dock, &QDockWidget::topLevelChanged, this,
                [this, dock](bool parFlotant) { DockCanviatFlotant(dock, parFlotant); });
}

void tLLGeneradorF::creaDialegs()
{
    fDialegEstructura = CreaDialegEstructura(*this, PanelEstructura);
    DialegEstructura = fDialegEstructura.get();
    PanelEstructura->layout()->addWidget(DialegEstructura->Widget());
    // Docked in the panel from the start.
    DialegEstructura->FormEndDock(PanelPerDockDialegs);
    fDialegPropietats = CreaDialegPropietats(*this, PanelPropietats);
    DialegPropietats = fDialegPropietats.get();
    if (DialegPropietats)
        PanelPropietats->layout()->addWidget(DialegPropietats->Widget());
    PanelPerDockDialegs->show();
}

void tLLGeneradorF::posaTitolsDock()
{
    DockEstructura->setWindowTitle(LlegeixText(4656));
    DockPropietats->setWindowTitle(LlegeixText(4657));
}

void tLLGeneradorF::PosaAmpladaContenidorDock(QWidget* parContenidor, int parAmplada)
{
    if (!parContenidor)
        return;
    if (parContenidor != PanelPerDockDialegs) {
        parContenidor->resize(parAmplada, parContenidor->height());
        return;
    }
    // The splitter gives the rest to the paper.
    const QList<int> mides = SplitterV->sizes();
    const int total = mides.value(0) + mides.value(1);
    SplitterV->setSizes({std::max(0, total - parAmplada), parAmplada});
}

void tLLGeneradorF::PanelPerDockDialegsDockDrop()
{
    PosaAmpladaContenidorDock(PanelPerDockDialegs, cAmpladaPanelDockAcoblat);
}

// The end of a drag (or of a float or dock by the title's double click) of one of the dialogs.
void tLLGeneradorF::DockCanviatFlotant(QDockWidget* parDock, bool parFlotant)
{
    if (!parFlotant)
        PanelPerDockDialegsDockDrop();
    if (parDock == DockEstructura) {
        if (DialegEstructura)
            DialegEstructura->FormEndDock(parFlotant ? nullptr : PanelPerDockDialegs);
    } else if (parFlotant) {
        // The property dialog leaves the panel it was docked in.
        PosaAmpladaContenidorDock(PanelPerDockDialegs, cAmpladaPanelDockBuit);
    }
    // Floating, the dialog is framed: the window system draws no frame around it.
    if (auto* panel = qobject_cast<QFrame*>(parDock->widget()))
        panel->setFrameStyle(parFlotant ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    if (parFlotant)
        parDock->raise();
}
