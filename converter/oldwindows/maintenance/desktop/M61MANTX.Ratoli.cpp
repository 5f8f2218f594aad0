// The mouse work of the old extra-field layout designer on its sheets (a split of M61MANTX):
// selecting by click, Shift+click and band, moving the whole selection, sizing one control by
// its handles. Every finished move or resize goes into the definition at once.

#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX.h"

#include "ExtraFieldDesignRules.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MANTX.Regles.h"
#include "W22CExtra.Controls.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A field control (edit, value-list box or memo) whose label goes into the selection with it.
bool EsCampRatoli(const QWidget* parControl)
{
    return qobject_cast<const TM61Edit*>(parControl) || qobject_cast<const TM61Memo*>(parControl);
}

// Looks among the direct children of the same parent for the label whose buddy is this control;
// null when there is none.
QLabel* EtiquetaDeCampRatoli(const QWidget* parControl)
{
    if (!parControl || !parControl->parentWidget())
        return nullptr;
    for (QLabel* etiqueta : parControl->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (etiqueta->buddy() == parControl)
            return etiqueta;
    return nullptr;
}

}  // namespace

// Decides the selection first and then, for the left button only, starts a move. A plain press on
// one item of a multiple selection leaves the selection whole, so that the drag can take it all;
// ControlMouseUp narrows it if no drag followed.
void TM61MANTXF::ControlMouseDown(QWidget* parControl, QMouseEvent* event)
{
    if (!parControl)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!shift && NombreItemsAmbMarcs() > 1 && !EsSeleccionat(parControl))
        TreuSeleccio();
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Posted, so this mouse handler has finished before the request is dealt with.
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgePropietatsCExtra, 0));
        return;
    }
    if (!shift) {
        if (NombreItemsAmbMarcs() > 1) {
            fControlPremut = parControl;
        } else {
            TreuSeleccio();
            fControlPremut = parControl;
        }
    }
    // Shift adds to what is selected. Without it the list is empty here only if it was cleared
    // above, and then the pressed control becomes the selection, with its label if it is a field.
    if (shift || ControlsSeleccionats().isEmpty()) {
        AfegeixSeleccio(parControl);
        if (EsCampRatoli(parControl))
            AfegeixSeleccio(EtiquetaDeCampRatoli(parControl));
        MostraNodes(true);
        ActualitzaBotons(true);
    }
    if (event->button() != Qt::LeftButton)
        return;
    QScrollArea* caixa = ScrollBoxDeControl(parControl);
    fMovent = true;
    fControlPremut = parControl;
    // Two points are kept: the pressed one stays fixed to recognise a click on release, while the
    // last one follows every move. The scroll position is kept twice for the same reason.
    fPuntPremut = event->globalPosition().toPoint();
    fDarrerPunt = fPuntPremut;
    fScrollPremut = ScrollVertical(caixa);
    fDarrerScroll = fScrollPremut;
    // Pushes a cursor that ControlMouseUp must restore, once for each press that sets fMovent.
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
}

void TM61MANTXF::ControlMouseMove(QWidget* parControl, QMouseEvent* event)
{
    if (!fMovent || !EsSeleccionat(parControl))
        return;
    QScrollArea* caixa = ScrollBoxDeControl(parControl);
    const QPoint punter = event->globalPosition().toPoint();
    const int scroll = ScrollVertical(caixa);
    // The scroll counts as movement, so controls stay under the pointer when the sheet scrolls:
    // from y 200 with scroll 10 to y 205 with scroll 30 the shift is 235 - 210 = 25.
    const QPoint desplacament(punter.x() - fDarrerPunt.x(), (punter.y() + scroll) - (fDarrerPunt.y() + fDarrerScroll));
    if (desplacament.isNull())
        return;
    MostraNodes(false);
    const QList<QWidget*> controls = ControlsSeleccionats();
    QList<QRect> rects;
    QList<int> amplades;
    for (QWidget* control : controls) {
        rects.append(control->geometry());
        QScrollArea* propia = ScrollBoxDeControl(control);
        amplades.append(propia ? propia->viewport()->width() : 0);
    }
    // The selection moves as a whole or not at all. The rule sees every rectangle with its sheet's
    // width, so one control that may not move holds back the others.
    if (MouSeleccioPermes(rects, amplades, desplacament)) {
        for (QWidget* control : controls) {
            control->move(control->pos() + desplacament);
            if (qobject_cast<tCExtraMarc*>(control)) {
                fSuperposicioMarc = true;
                control->parentWidget()->update(control->geometry().adjusted(-desplacament.x(), -desplacament.y(), 0, 0));
            }
            ColocaNodes(control);
        }
    }
    // Updated even after a refused move, so the next shift is measured from here and refused
    // distance does not add up.
    fDarrerPunt = punter;
    fDarrerScroll = scroll;
}

void TM61MANTXF::ControlMouseUp(QWidget* parControl, QMouseEvent* event)
{
    if (!fMovent)
        return;
    QScrollArea* caixa = ScrollBoxDeControl(parControl);
    // True for Shift alone; Shift together with Ctrl or Alt counts as a plain click.
    const bool nomesShift = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier;
    if (!nomesShift && NombreItemsAmbMarcs() > 1 && event->globalPosition().toPoint() == fPuntPremut
        && ScrollVertical(caixa) == fScrollPremut) {
        // A click inside a multiple selection picks that item alone.
        TreuSeleccio();
        AfegeixSeleccio(parControl);
        if (EsCampRatoli(parControl))
            AfegeixSeleccio(EtiquetaDeCampRatoli(parControl));
        ActualitzaBotons(true);
    }
    // Runs after the selection has been narrowed, so only controls still selected have their
    // position stored.
    for (QWidget* control : ControlsSeleccionats())
        GravaPosicioControl(control);
    if (caixa)
        caixa->viewport()->update();
    MostraNodes(true);
    QGuiApplication::restoreOverrideCursor();
    fMovent = false;
    if (fSuperposicioMarc && parControl)
        parControl->update();
    fSuperposicioMarc = false;
}

// Records where sizing starts; NodeMouseMove measures each step from the point and scroll kept
// here.
void TM61MANTXF::NodeMouseDown(tNode* parNode, QMouseEvent* event)
{
    if (!parNode || !parNode->Control())
        return;
    fRedimensionant = true;
    fDarrerPunt = event->globalPosition().toPoint();
    fDarrerScroll = ScrollVertical(ScrollBoxDeControl(parNode->Control()));
}

void TM61MANTXF::NodeMouseMove(tNode* parNode, QMouseEvent* event)
{
    if (!fRedimensionant || !parNode || !parNode->Control())
        return;
    QWidget* control = parNode->Control();
    QScrollArea* caixa = ScrollBoxDeControl(control);
    const QPoint punter = event->globalPosition().toPoint();
    const int scroll = ScrollVertical(caixa);
    const int dx = punter.x() - fDarrerPunt.x();
    const int dy = (punter.y() + scroll) - (fDarrerPunt.y() + fDarrerScroll);
    // A plain field edit keeps the size its length gives.
    if (qobject_cast<TM61Edit*>(control) && !qobject_cast<tcExtraComboBox*>(control))
        return;
    // No rectangle means the step is not allowed, and the control keeps its size. FNumero tells
    // the rule which handle is being pulled.
    if (const std::optional<QRect> nou =
            RedimensionaAmbNode(control->geometry(), parNode->FNumero, dx, dy, caixa ? caixa->viewport()->width() : 0)) {
        control->setGeometry(*nou);
        ColocaNodes(control);
    }
    fDarrerPunt = punter;
    fDarrerScroll = scroll;
}

void TM61MANTXF::NodeMouseUp(tNode* parNode, QMouseEvent*)
{
    if (!fRedimensionant)
        return;
    // Cleared before the handle is checked, so sizing ends even when the control is gone.
    fRedimensionant = false;
    if (!parNode || !parNode->Control())
        return;
    QWidget* control = parNode->Control();
    // The memo's height is fitted before storing, so the definition gets the final size.
    if (qobject_cast<TM61Memo*>(control))
        AjustaAlcadaMemo(control);
    GravaPosicioControl(control);
}

// Fits the height to the line spacing of the memo's own font, keeps the width, and moves the
// handles along. DeixaFila uses it too, for memos dropped with hardly any height.
void TM61MANTXF::AjustaAlcadaMemo(QWidget* parMemo)
{
    const int linia = QFontMetrics(parMemo->font()).lineSpacing();
    parMemo->resize(parMemo->width(), AjustaAlcadaMemoLinies(parMemo->height(), linia));
    ColocaNodes(parMemo);
}

// ---- The band on a sheet's free area

void TM61MANTXF::FullaMouseDown(QScrollArea* parFulla, QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgePropietatsCExtra, 0));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The click on the sheet clears the selection before the band starts.
    TreuSeleccio();
    QWidget* contingut = static_cast<TM61CaixaCampsExtra*>(parFulla)->Contingut();
    fBandant = true;
    // The origin is held in coordinates of the sheet's content, not of the viewport, so it stays
    // on the same spot if the sheet scrolls while the band is drawn.
    fOrigenBanda = contingut->mapFromGlobal(event->globalPosition().toPoint());
    delete fBanda;
    fBanda = new QRubberBand(QRubberBand::Rectangle, contingut);
    fBanda->setGeometry(QRect(fOrigenBanda, QSize()));
    fBanda->show();
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
}

void TM61MANTXF::FullaMouseMove(QScrollArea* parFulla, QMouseEvent* event)
{
    if (!fBandant || !fBanda)
        return;
    QWidget* contingut = static_cast<TM61CaixaCampsExtra*>(parFulla)->Contingut();
    const QPoint punt = contingut->mapFromGlobal(event->globalPosition().toPoint());
    // Normalized so that the band can be drawn in any direction: from (100, 80) to (40, 30) it
    // still covers the area between them.
    fBanda->setGeometry(QRect(fOrigenBanda, punt).normalized());
}

// Only the left button's release ends the band; it restores the cursor set in FullaMouseDown and
// selects from the release point, not from the last rectangle shown.
void TM61MANTXF::FullaMouseUp(QScrollArea* parFulla, QMouseEvent* event)
{
    if (!fBandant || event->button() != Qt::LeftButton)
        return;
    fBandant = false;
    QGuiApplication::restoreOverrideCursor();
    auto* caixa = static_cast<TM61CaixaCampsExtra*>(parFulla);
    const QPoint punt = caixa->Contingut()->mapFromGlobal(event->globalPosition().toPoint());
    const QRect banda(fOrigenBanda, punt);
    delete fBanda;
    fBanda = nullptr;
    const QList<QWidget*> controls = caixa->Controls();
    QList<tM61ControlBanda> entrada;
    for (QWidget* control : controls) {
        tM61ControlBanda element{control->geometry(), -1};
        // Links a label to its field by the field's place in the same list: with controls edit,
        // label the label gets 0. A label without a buddy gets -1, like every other control.
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            element.Focus = int(controls.indexOf(etiqueta->buddy()));
        entrada.append(element);
    }
    // The rule answers with indexes into controls, so entrada must have one entry per control in
    // the same order. The selection is then filled in the order returned.
    const QList<int> ordre = SeleccioBandaDisseny(entrada, banda.normalized());
    for (int i : ordre)
        AfegeixSeleccio(controls[i]);
    if (!ordre.isEmpty()) {
        MostraNodes(true);
        ActualitzaBotons(true);
    }
}
