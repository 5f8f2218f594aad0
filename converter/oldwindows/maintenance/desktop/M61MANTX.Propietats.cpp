// The Properties command of the old extra-field layout designer (a split of M61MANTX): the
// current item, its element, the dialog that edits it, and bringing the design controls in line
// with the element afterwards (a field's label made, re-captioned or removed, its edit turned into
// a value-list box or back).

#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX.h"

#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MANTX.Regles.h"
#include "M61MANTX2.h"
#include "M61MANTX4.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>

namespace {

// Edits the properties of whatever is current: the sheet, a lone label, a frame or a field.
// DonaControlActual picks the widget from the selection, DonaElementControl finds the element
// behind it, and MostraPropietats opens the dialog that fits. Sheets, labels and frames are simply
// refreshed from their element after an accepted dialog. A field goes through EditaPropietatsCamp
// to CanviaEditorCamp, which destroys its controls and builds them again, so widget pointers taken
// before that must not be used afterwards.
int AmpladaFletxaPropietats(const QWidget* parWidget)
{
    return parWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

// Takes the first selected control, or the active sheet when nothing is selected. A field's label
// is exchanged for the field itself through its buddy; a lone label has none and is returned as it
// is.
QWidget* TM61MANTXF::DonaControlActual() const
{
    const QList<QWidget*> controls = ControlsSeleccionats();
    if (controls.isEmpty())
        return DonaScrollBoxActiu();
    QWidget* primer = controls.first();
    if (auto* etiqueta = qobject_cast<QLabel*>(primer); etiqueta && etiqueta->buddy())
        return etiqueta->buddy();
    return primer;
}

// Searches only the active sheet, comparing each element's stored control with the widget. A
// field's own label finds nothing, since only lone labels are matched against a QLabel;
// DonaControlActual has already replaced such a label by its field.
QObject* TM61MANTXF::DonaElementControl(QWidget* parControl) const
{
    QScrollArea* caixa = DonaScrollBoxActiu();
    tCExtra_ScrollBox* fulla = FullaDeScrollBox(caixa);
    if (!fulla || !parControl)
        return nullptr;
    // The sheet is no element of its own child list, so it is answered with its definition
    // directly.
    if (parControl == caixa)
        return fulla;
    for (QObject* fill : fulla->children()) {
        if (auto* sola = dynamic_cast<tCExtra_EtiquetaSola*>(fill); sola && qobject_cast<QLabel*>(parControl)) {
            if (sola->FPtrWinControl == parControl)
                return sola;
            continue;
        }
        if (auto* marc = dynamic_cast<tCExtra_Marc*>(fill); marc && qobject_cast<tCExtraMarc*>(parControl)) {
            if (marc->FPtrWinControl == parControl)
                return marc;
            continue;
        }
        if (auto* editor = dynamic_cast<tCExtra_Editor*>(fill); editor && qobject_cast<TM61Edit*>(parControl)) {
            if (editor->FPtrWinControl == parControl)
                return editor;
            continue;
        }
        if (auto* memo = dynamic_cast<tCExtra_Memo*>(fill); memo && qobject_cast<TM61Memo*>(parControl))
            if (memo->FPtrWinControl == parControl)
                return memo;
    }
    return nullptr;
}

int TM61MANTXF::DonaMaxDescripcio(QWidget* parControl) const
{
    QScrollArea* caixa = ScrollBoxDeControl(parControl);
    if (!caixa || !parControl)
        return 0;
    return DonaMaxDescripcioDisseny(caixa->viewport()->width(), parControl->x(), AmpladaFletxaPropietats(this));
}

// Changes reach the design only after an accepted dialog; a cancelled one returns before
// fModificat is set.
void TM61MANTXF::MostraPropietats()
{
    if (fTancant)
        return;
    QScrollArea* caixa = DonaScrollBoxActiu();
    QWidget* actual = DonaControlActual();
    if (!caixa || !actual)
        return;
    QColor linia;
    QColor fons;
    DonaColorsMarc(linia, fons);
    QObject* element = DonaElementControl(actual);
    if (actual == caixa) {
        TM61MANTXF2 dialeg(this, linia);
        dialeg.Element = element;
        dialeg.Texto->setText(PageControlMantX->tabText(PageControlMantX->currentIndex()));
        if (dialeg.exec() != QDialog::Accepted)
            return;
        fModificat = true;
        // The new name is read from the element, not from the dialog's text box, so the tab shows
        // what the definition holds.
        const QString nom = static_cast<tCExtra_ScrollBox*>(element)->FNombre;
        PageControlMantX->setTabText(PageControlMantX->currentIndex(), nom);
        if (fTipusHost == tTipusHost::Auxiliar && fEtiquetaTitol) {
            fEtiquetaTitol->setText(nom);
            fEtiquetaTitol->setProperty("Tag", 0);
        }
        return;
    }
    // Only a lone label arrives here with an element, which is what makes the cast to
    // tCExtra_EtiquetaSola below hold.
    if (auto* etiqueta = qobject_cast<QLabel*>(actual); etiqueta && element) {
        TM61MANTXF3 dialeg(this, linia);
        dialeg.Element = element;
        dialeg.Texto->setText(etiqueta->text());
        if (dialeg.exec() != QDialog::Accepted)
            return;
        etiqueta->setText(static_cast<tCExtra_EtiquetaSola*>(element)->FTexto);
        // The label does not resize itself to a new caption, so its size is fitted again.
        etiqueta->adjustSize();
        fModificat = true;
        return;
    }
    if (qobject_cast<TM61Edit*>(actual) || qobject_cast<TM61Memo*>(actual)) {
        EditaPropietatsCamp();
        return;
    }
    if (auto* marc = qobject_cast<tCExtraMarc*>(actual); marc && element) {
        TM61MANTXF5 dialeg(this, linia);
        dialeg.Element = element;
        dialeg.Texto->setText(marc->Caption());
        if (dialeg.exec() != QDialog::Accepted)
            return;
        marc->PosaCaption(static_cast<tCExtra_Marc*>(element)->FTexto);
        fModificat = true;
    }
}

void TM61MANTXF::EditaPropietatsCamp()
{
    QWidget* control = DonaControlActual();
    auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(DonaElementControl(control));
    // The cast gives null both for no element and for one that is not a field, so either case ends
    // here.
    if (!camp)
        return;
    int tipus = 0;
    int decimals = 0;
    int longitud = 0;
    const bool afegit = DonaTipusCampAfegit(fFitxer, camp->FCampo, tipus, decimals, longitud);
    const tM61TipusCampDisseny descripcio = DescripcioTipusCampDisseny(afegit, tipus, longitud, decimals);
    QColor linia;
    QColor fons;
    DonaColorsMarc(linia, fons);
    TM61MANTXF4 dialeg(this, linia);
    // The limit is raised to 0 before it becomes unsigned: -5 turned straight into a quint16 would
    // be 65531.
    dialeg.Prepara(camp, descripcio.Tipus, descripcio.Longitud, quint16(std::max(DonaMaxDescripcio(control), 0)));
    if (dialeg.exec() != QDialog::Accepted)
        return;
    fModificat = true;
    // The selection is dropped while the old controls still exist, because the next step deletes
    // them.
    TreuSeleccio();
    // The second argument is worked out before the call, so it tells whether the field had a label
    // before the rebuild.
    CanviaEditorCamp(camp, !camp->FPtrWinControlLabel);
}

// The field's controls rebuilt from its element: its label (a new one placed by the label rule
// when it had none) and its edit or value-list box as its list now asks.
void TM61MANTXF::CanviaEditorCamp(tCExtra_AmbEtiqueta* parElement, bool parEtiquetaNova)
{
    // The sheet has to be found through the old control now, since that control is deleted further
    // down.
    auto* caixa = static_cast<TM61CaixaCampsExtra*>(ScrollBoxDeControl(qobject_cast<QWidget*>(parElement->FPtrWinControl)));
    if (!caixa)
        return;
    // A caption of spaces only counts as none and is stored empty. A place for the label is looked
    // for only if the field had no label and its element holds no usable position; otherwise the
    // stored position stays.
    if (parElement->FEtiTexto.trimmed().isEmpty()) {
        parElement->FEtiTexto.clear();
    } else if (parEtiquetaNova && EtiquetaSensePosicioCampExtra(parElement->FEtiX, parElement->FEtiY)) {
        const QPoint lloc = PosicioEtiquetaNovaCampExtra(parElement->FX, parElement->FY);
        parElement->FEtiX = lloc.x();
        parElement->FEtiY = lloc.y();
    }
    delete parElement->FPtrWinControlLabel;
    // Cleared so that the element holds no freed widget if the building below gives no control.
    parElement->FPtrWinControlLabel = nullptr;
    delete parElement->FPtrWinControl;
    parElement->FPtrWinControl = nullptr;
    QWidget* control = ConstrueixControlElementCampsExtra(caixa, parElement, TM61ModeCampsExtra::Disseny);
    if (!control)
        return;
    PreparaControlDisseny(control);
    auto* etiqueta = qobject_cast<QLabel*>(parElement->FPtrWinControlLabel);
    if (etiqueta)
        PreparaEtiquetaDisseny(etiqueta);
    control->raise();
    // A control that takes no focus is left alone, so the focus stays where it was.
    if (control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
    // Label first and field last, the same order as after a palette drop.
    if (etiqueta)
        AfegeixSeleccio(etiqueta);
    AfegeixSeleccio(control);
    MostraNodes(true);
    ActualitzaBotons(true);
}
