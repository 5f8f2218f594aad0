// Dropping rows of the field palette on the sheets of the old extra-field layout designer (a
// split of M61MANTX): where a drag is taken, and the element and design control each row makes.

#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX.h"

#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MANTX.Regles.h"
#include "M61MANTX1.h"
#include "M61VGLOB.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

namespace {

// Turns a drag from the palette into new elements on a sheet, in three stages. DestiSota finds the
// widget under the pointer that can take the drop, ArrossegamentSobre accepts or refuses it and
// changes page over a tab, and DeixaFilesPaleta makes the elements row by row through DeixaFila.
// Elements are children of their sheet in fDefinicio and controls are built from them, so an
// element must be filled in before its control is made. The selection ends on the last control
// made.
int AmpladaBarraDeixa(const QWidget* parWidget)
{
    return parWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

// Climbs from the innermost widget under the point through its parents until one of the tests
// settles the answer. Frames are tested before design controls in general, so a frame on a sheet
// is still returned as a target of its own.
QWidget* TM61MANTXF::DestiSota(QPoint parGlobal) const
{
    for (QWidget* widget = QApplication::widgetAt(parGlobal); widget; widget = widget->parentWidget()) {
        if (widget == PageControlMantX->tabBar())
            return PageControlMantX;
        if (qobject_cast<tCExtraMarc*>(widget) && ScrollBoxDeControl(widget))
            return widget;
        for (QScrollArea* caixa : ScrollBoxes())
            if (widget == caixa->viewport() || widget == caixa->widget())
                return caixa;
        // Any other design control takes no drop.
        if (ControlDeWidget(widget) || widget == this)
            return nullptr;
    }
    return nullptr;
}

bool TM61MANTXF::ArrossegamentSobre(QWidget* parDesti, TW22CextraGridDragObject* parObjecte, QPoint parGlobal)
{
    if (!parDesti || !parObjecte)
        return false;
    if (parDesti == PageControlMantX) {
        const int pestanya = PageControlMantX->tabBar()->tabAt(PageControlMantX->tabBar()->mapFromGlobal(parGlobal));
        // tabAt gives -1 when the point is beside the tabs, and no page is looked up then.
        QWidget* pagina = pestanya >= 0 ? PageControlMantX->widget(pestanya) : nullptr;
        if (pagina && PageControlMantX->isTabEnabled(pestanya)
            && (pagina == HojaCamposAnadidos1 || pagina == HojaCamposAnadidos2 || pagina == HojaCamposAnadidos3)) {
            // The page has to change before the active sheet is asked for, so that the drag object
            // receives the sheet now in front.
            PageControlMantX->setCurrentIndex(pestanya);
            parObjecte->FDesti = DonaScrollBoxActiu();
        }
        return true;
    }
    return qobject_cast<tCExtraMarc*>(parDesti) || ScrollBoxes().contains(static_cast<TM61CaixaCampsExtra*>(parDesti));
}

// Returns true only when at least one row became a control. The tab bar is accepted while hovering
// but refused here, since it is no sheet to put a row on.
bool TM61MANTXF::DeixaFilesPaleta(QWidget* parDesti, QPoint parGlobal, int parFilaDalt, int parFilaBaix)
{
    if (!fPaleta || !parDesti || parDesti == PageControlMantX)
        return false;
    auto* marc = qobject_cast<tCExtraMarc*>(parDesti);
    // A frame stands for the sheet it lies on: the rows become elements of that sheet, not of the
    // frame.
    QScrollArea* caixa = marc ? ScrollBoxDeControl(marc) : qobject_cast<QScrollArea*>(parDesti);
    tCExtra_ScrollBox* fulla = FullaDeScrollBox(caixa);
    if (!fulla)
        return false;
    TreuSeleccio();
    const QPoint punt = caixa->viewport()->mapFromGlobal(parGlobal);
    QWidget* darrer = nullptr;
    // The last row is included, and the range is cut at the palette's end: rows 2 to 5 of a
    // palette with 4 rows drop rows 2 and 3. Every row is given the same drop point.
    for (int fila = parFilaDalt; fila <= parFilaBaix && fila < fPaleta->NombreFiles(); ++fila)
        DeixaFila(caixa, fulla, fila, punt, darrer);
    // Lowered after the loop, the frame that took the drop ends beneath all the new controls, even
    // a new frame that DeixaFila has just lowered itself.
    if (marc)
        marc->lower();
    static_cast<TM61CaixaCampsExtra*>(caixa)->AjustaContingut();
    if (!darrer)
        return false;
    fModificat = true;
    if (qobject_cast<TM61Edit*>(darrer) || qobject_cast<TM61Memo*>(darrer)) {
        darrer->raise();
        // The label is tied to its field only as a buddy among the same parent's direct children.
        // It is selected before the field, and DonaControlActual still gets from it to the field.
        for (QLabel* etiqueta : darrer->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (etiqueta->buddy() == darrer)
                AfegeixSeleccio(etiqueta);
    }
    AfegeixSeleccio(darrer);
    MostraNodes(true);
    ActualitzaBotons(true);
    if (fPaleta->isVisible())
        fPaleta->RepintaReixeta();
    return true;
}

// Any element already standing for the field goes first: the first sheet holding it loses it.
void TM61MANTXF::TreuCampDeFulles(const QString& parCamp)
{
    for (QObject* fill : fDefinicio->children()) {
        auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill);
        if (!fulla)
            continue;
        bool trobat = false;
        const QObjectList elements = fulla->children();
        // Walks a copy of the child list, because deleting an element takes it out of the sheet's
        // own list. All matches on this sheet go before the search stops.
        for (qsizetype e = elements.size() - 1; e >= 0; --e)
            if (auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(elements[e]); camp && camp->FCampo == parCamp) {
                EliminaControlsElement(camp);
                trobat = true;
            }
        if (trobat)
            return;
    }
}

// Row 0 makes a lone label, row 1 a frame, and any later row the field whose name is its text.
// parDarrer is written only at the end, so a row that fails leaves the previous control there.
void TM61MANTXF::DeixaFila(QScrollArea* parFulla, tCExtra_ScrollBox* parDefinicioFulla, int parFila, QPoint parPunt,
                           QWidget*& parDarrer)
{
    auto* caixa = static_cast<TM61CaixaCampsExtra*>(parFulla);
    // Elements keep sheet coordinates, so the scroll is added to the viewport's y: a drop at y 40
    // with the sheet scrolled by 100 gives FY 140.
    const int p = ScrollVertical(parFulla);
    const QString text = fPaleta->TextFila(parFila);
    tCExtra_Element* element = nullptr;
    if (parFila == 0) {
        auto* sola = new tCExtra_EtiquetaSola(parDefinicioFulla);
        sola->FX = parPunt.x();
        sola->FY = parPunt.y() + p;
        sola->FTexto = text;
        element = sola;
    } else if (parFila == 1) {
        auto* marc = new tCExtra_Marc(parDefinicioFulla);
        marc->FX = parPunt.x();
        marc->FY = parPunt.y() + p;
        marc->FTexto = text;
        marc->FAncho = 65;
        marc->FAlto = 65;
        element = marc;
    } else {
        int tipus = 0;
        int decimals = 0;
        int longitud = 0;
        // A field whose type is not found leaves before anything is removed, so an element it
        // already has stays.
        if (!DonaTipusCampAfegit(fFitxer, text, tipus, decimals, longitud))
            return;
        // Must come before the new element gets its FCampo, or the search could find and delete
        // the new one.
        TreuCampDeFulles(text);
        const QString etiqueta = EsCampObservacionsCExtra(text) ? TexteSenseHintM61(442) : EtiquetaCampDeixat(text);
        if (tipus == 16) {
            const tM61CampDeixat lloc = ColocaMemoDeixat(parPunt, p, parFulla->width(), parFulla->height(), AmpladaBarraDeixa(this));
            auto* memo = new tCExtra_Memo(parDefinicioFulla);
            memo->FCampo = text;
            memo->FX = lloc.FX;
            memo->FY = lloc.FY;
            memo->FEtiX = lloc.FEtiX;
            memo->FEtiY = lloc.FEtiY;
            memo->FEtiTexto = etiqueta;
            memo->FAncho = lloc.Amplada;
            // A computed height of zero or less becomes 1, which the FAlto <= 8 test below then
            // catches to give the memo a usable height.
            memo->FAlto = std::max(lloc.Alcada, 1);
            element = memo;
        } else {
            const tM61CampDeixat lloc = ColocaEditorDeixat(parPunt, p, longitud, parFulla->viewport()->width());
            auto* editor = new tCExtra_Editor(parDefinicioFulla);
            editor->FCampo = text;
            editor->FX = lloc.FX;
            editor->FY = lloc.FY;
            editor->FEtiX = lloc.FEtiX;
            editor->FEtiY = lloc.FEtiY;
            editor->FEtiTexto = etiqueta;
            element = editor;
        }
    }
    QWidget* control = ConstrueixControlElementCampsExtra(caixa, element, TM61ModeCampsExtra::Disseny);
    if (!control) {
        // The element is already a child of the sheet definition, so it would stay in the layout
        // without a control if it were not deleted.
        delete element;
        return;
    }
    QColor linia;
    QColor fons;
    DonaColorsMarc(linia, fons);
    if (auto* marc = qobject_cast<tCExtraMarc*>(control)) {
        marc->ColorLinia = linia;
        marc->ColorRelleu = fons;
        marc->update();
    }
    // A memo dropped below the sheet's height has no room left: it keeps one line.
    if (auto* memo = dynamic_cast<tCExtra_Memo*>(element); memo && memo->FAlto <= 8) {
        // The widget is adjusted first and its height is read back, so element and control agree.
        AjustaAlcadaMemo(control);
        memo->FAlto = control->height();
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        PreparaEtiquetaDisseny(label);
    else
        PreparaControlDisseny(control);
    if (auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(element))
        if (auto* label = qobject_cast<QLabel*>(camp->FPtrWinControlLabel))
            PreparaEtiquetaDisseny(label);
    if (qobject_cast<tCExtraMarc*>(control))
        control->lower();
    parDarrer = control;
}
