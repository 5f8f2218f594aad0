/*
 * Draws the selection handles round an item of a design page and turns mouse drags on them into
 * moves and resizes. Handles are small child widgets of the page view that pass their mouse events
 * to the frame owning them. A drag runs through NansaMouseDown, NansaMouseMove and NansaMouseUp:
 * the first records the starting point and corner, the second moves only a preview rectangle
 * (fCuadre), and the last changes the items. PremItem, IniciaMovimentItem and AlliberaItem feed
 * the same path from the item's own view. Points are compared in page view coordinates throughout.
 */
#include "ModiTot.h"

#include "Cuadre.h"
#include "Informe.h"
#include "NouImage.h"
#include "VistaPlanaDisseny.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Null when there is no item or when its parent isn't a design page; callers test for this before
// they use the page.
TPlanaDisseny* PlanaDeItemModi(const TItemInforme* parItem)
{
    return parItem ? dynamic_cast<TPlanaDisseny*>(parItem->Pare()) : nullptr;
}

// Line rules and handle choices apply to shapes of exactly that class.
const TNouShape* ShapeExacteModi(const TItemInforme* parItem)
{
    // The class name must match exactly, so a derived shape gives null, where a dynamic_cast would
    // accept it.
    return parItem && parItem->Classe().Nom == "TNouShape" ? static_cast<const TNouShape*>(parItem) : nullptr;
}

Qt::CursorShape CursorQtNansa(TCursorNansa parCursor)
{
    switch (parCursor) {
    case TCursorNansa::NESO: return Qt::SizeBDiagCursor;
    case TCursorNansa::NOSE: return Qt::SizeFDiagCursor;
    case TCursorNansa::NS: return Qt::SizeVerCursor;
    case TCursorNansa::OE: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

// Goes through global coordinates because the sender can be a handle or an item's view, each with
// its own origin. Point (2, 3) in a handle placed at (100, 40) of the view becomes (102, 43).
QPoint PuntAVistaModi(QWidget* parSender, const QPoint& parPunt, QWidget* parVista)
{
    return parVista->mapFromGlobal(parSender->mapToGlobal(parPunt));
}

}  // namespace

// ---- Handles.

TNegre2::TNegre2(TModiTot& parMarc, TNansa parNansa, QWidget* parPare) : QWidget(parPare), fMarc(parMarc), fNansa(parNansa)
{
    resize(parNansa == TNansa::Moure ? QSize(7, 7) : QSize(5, 5));
    show();
}

void TNegre2::SetHabilitat(bool parValor)
{
    if (fHabilitat == parValor)
        return;
    fHabilitat = parValor;
    update();
}

// Red wins over the enabled state, so a handle marked red stays red even when disabled.
QColor TNegre2::ColorPintat() const
{
    if (MarcaVermella())
        return Qt::red;
    return fHabilitat ? Qt::black : Qt::gray;
}

void TNegre2::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), ColorPintat()); }

void TNegre2::mousePressEvent(QMouseEvent* parEvent)
{
    fMarc.NansaMouseDown(this, fNansa, parEvent->button(), parEvent->modifiers(), parEvent->position().toPoint());
}

void TNegre2::mouseMoveEvent(QMouseEvent* parEvent)
{
    fMarc.NansaMouseMove(this, fNansa, parEvent->modifiers(), parEvent->position().toPoint());
}

void TNegre2::mouseReleaseEvent(QMouseEvent* parEvent)
{
    fMarc.NansaMouseUp(this, fNansa, parEvent->button(), parEvent->modifiers(), parEvent->position().toPoint());
}

// The forwarded event carries the item's top left corner, not the pointer position. It can live on
// the stack because sendEvent returns only after delivery.
void TNegre2::contextMenuEvent(QContextMenuEvent* parEvent)
{
    // A right click on a handle is the item's own right click.
    if (TVistaPlanaDisseny* vista = fMarc.VistaItem())
        if (TVistaItemDisseny* item = vista->VistaItem(fMarc.Pare())) {
            QContextMenuEvent event(parEvent->reason(), QPoint(0, 0), item->mapToGlobal(QPoint(0, 0)));
            QCoreApplication::sendEvent(item, &event);
        }
}

// Red marks the first frame of a selection of two or more on a design page. Marc(0) is compared by
// address, so when the selection's order changes, another frame's handles turn red at their next
// paint.
bool TNegre::MarcaVermella() const
{
    const TItemInforme* item = Marc().Pare();
    const TLlistaSeleccio* llista = item ? item->LlistaSeleccio() : nullptr;
    return PlanaDeItemModi(item) && llista && llista->count() > 1 && llista->Marc(0) == &Marc();
}

// ---- The frame.

TModiTot::TModiTot(TItemInforme& parItem, bool parHabilitat) : TMarcSeleccio(parItem, parHabilitat)
{
    // Without a page view no handles are created, and the slots in fNanses stay empty. A frame
    // built disabled has only the Moure handle, so code that walks fNanses checks each slot for
    // null.
    QWidget* vista = VistaItem();
    if (vista) {
        fNanses[int(TNansa::Moure)] = new TNegre(*this, TNansa::Moure, vista);
        fNanses[int(TNansa::Moure)]->SetHabilitat(parHabilitat);
        if (parHabilitat)
            for (TNansa n : NansesMida())
                fNanses[int(n)] = EsNansaCantonada(n) ? new TNegre(*this, n, vista) : new TNegre2(*this, n, vista);
    }
    SetPare(&parItem);
}

// Deleting the frame in the middle of a drag must also give back the application's override
// cursor, or it would stay on for every window. Empty handle slots are harmless here, since
// deleting null does nothing.
TModiTot::~TModiTot()
{
    RestauraCursor();
    fCuadre.reset();
    for (auto& nansa : fNanses)
        delete nansa.data();
    if (TPlanaDisseny* plana = PlanaDeItemModi(Pare()))
        plana->RepintaItemsPlana();
}

// The frame is allocated with new and returned as a bare pointer, so its lifetime is up to the
// caller.
TMarcSeleccio* TModiTot::Crea(TItemInforme& parItem, bool parHabilitat) { return new TModiTot(parItem, parHabilitat); }

// Looked up from the item's current parent at each call and not stored, so it follows the item
// when a drag takes it to another page.
TVistaPlanaDisseny* TModiTot::VistaItem() const { return TVistaPlanaDisseny::De(PlanaDeItemModi(Pare())); }

QWidget* TModiTot::VistaDelItem() const
{
    TVistaPlanaDisseny* vista = VistaItem();
    return vista ? vista->VistaItem(Pare()) : nullptr;
}

TNegre2* TModiTot::Nansa(TNansa parNansa) const { return fNanses[int(parNansa)]; }

// Also called with the same item after it has moved or changed page, to bring the handles along. A
// null item is ignored and the frame keeps the one it had.
void TModiTot::SetPare(TItemInforme* parItem)
{
    if (!parItem)
        return;
    TMarcSeleccio::SetPare(parItem);
    if (TVistaPlanaDisseny* vista = VistaItem())
        for (auto& nansa : fNanses)
            if (nansa && nansa->parentWidget() != vista) {
                // Qt hides a widget when its parent changes, hence the show; ColocaNanses then
                // applies the visibility rules for lines.
                nansa->setParent(vista);
                nansa->show();
            }
    ColocaNanses();
}

void TModiTot::SetHabilitat(bool parValor)
{
    if (parValor == Habilitat())
        return;
    TMarcSeleccio::SetHabilitat(parValor);
    if (TNegre2* moure = Nansa(TNansa::Moure)) {
        // The Moure handle may have been hidden by the line rule while enabled; a disabled frame
        // has to show it, as it is the only handle left.
        if (!parValor)
            moure->show();
        moure->SetHabilitat(parValor);
    }
    for (TNansa n : NansesMida())
        if (TNegre2* nansa = Nansa(n))
            nansa->setVisible(parValor);
    // Must follow the loop above, which shows all the size handles on enabling; a line then loses
    // those it doesn't use.
    if (Pare())
        MostraNansesLinia(*Pare());
}

// An empty list means "no restriction", so an item that isn't exactly a TNouShape shows all its
// handles. The index in fNanses is the numeric value of TNansa, which makes the cast in the loop
// valid.
void TModiTot::MostraNansesLinia(TItemInforme& parItem)
{
    if (!Habilitat()) {
        if (TNegre2* moure = Nansa(TNansa::Moure))
            moure->show();
        return;
    }
    const TNouShape* shape = ShapeExacteModi(&parItem);
    const QList<TNansa> linia = shape ? NansesLinia(shape->Shape()) : QList<TNansa>();
    for (int i = 0; i < int(fNanses.size()); ++i)
        if (fNanses[i])
            fNanses[i]->setVisible(linia.isEmpty() || linia.contains(TNansa(i)));
}

// ColocaNanses calls this at the end of a drag, which also replaces the special line cursors that
// NansaMouseDown sets.
void TModiTot::PosaCursors()
{
    const auto* imatge = dynamic_cast<const TNouImage*>(Pare());
    const bool autoSize = imatge && imatge->AutoSize();
    for (int i = 0; i < int(fNanses.size()); ++i)
        if (fNanses[i])
            fNanses[i]->setCursor(CursorQtNansa(CursorNansa(TNansa(i), autoSize)));
}

// Reads the item's bounds afresh, so it has to run after the item has moved. It also resets fLT,
// the corner from which the next drag is measured.
void TModiTot::ColocaNanses()
{
    const TItemInforme* item = Pare();
    if (!item)
        return;
    fLT = QPoint(item->Left(), item->Top());
    const QRect rect(fLT, QSize(item->Width(), item->Height()));
    for (int i = 0; i < int(fNanses.size()); ++i)
        if (fNanses[i]) {
            fNanses[i]->setGeometry(PosicioNansa(TNansa(i), rect));
            // Handles and item views share the page view, so raising keeps the handles on top of
            // the item they surround.
            fNanses[i]->raise();
            fNanses[i]->update();
        }
    PosaCursors();
    MostraNansesLinia(*Pare());
}

// The rectangle starts at fLT, not at the item's present corner, because MouASobreAltraPlana
// replaces fLT when the drag enters another page. The page size is filled in only while there is a
// preview view. Callers must have checked that Pare() isn't null.
TInicisArrossegament TModiTot::Inicis() const
{
    TInicisArrossegament i;
    const TItemInforme* item = Pare();
    i.Item = QRect(fLT, QSize(item->Width(), item->Height()));
    if (fVistaCuadre)
        i.Plana = QSize(fVistaCuadre->Plana().Width(), fVistaCuadre->Plana().Height());
    i.Desplacament = fDesplacament;
    i.ModeNormal = NivellDisseny == 0;
    if (const TNouShape* shape = ShapeExacteModi(item)) {
        i.LiniaHoritzontal = shape->Shape() == TMyShapeType::mstHorzLine;
        i.LiniaVertical = shape->Shape() == TMyShapeType::mstVertLine;
    }
    return i;
}

void TModiTot::CreaCuadre(TVistaPlanaDisseny* parVista)
{
    // Read before the old rectangle is replaced, so a line that shows only its Dalt side on one
    // page still shows only that side after crossing to another.
    const int costats = fCuadre ? fCuadre->Costats() : 15;
    const TNouShape* shape = ShapeExacteModi(Pare());
    const TLlistaSeleccio* llista = Pare()->LlistaSeleccio();
    const bool sol = !llista || llista->count() <= 1;
    // The bottom ruler marker means nothing for a lone horizontal line.
    const bool marcaBaix = !(sol && shape && shape->Shape() == TMyShapeType::mstHorzLine);
    fCuadre = std::make_unique<TCuadre>(parVista, marcaBaix);
    fCuadre->PosaCostats(costats, !sol);
    fVistaCuadre = parVista;
}

// Qt keeps override cursors on a stack. The flag pairs one restore with one set, so extra calls,
// such as the one in the destructor, don't remove a cursor set elsewhere.
void TModiTot::RestauraCursor()
{
    if (fCursorArrossegar) {
        QApplication::restoreOverrideCursor();
        fCursorArrossegar = false;
    }
}

void TModiTot::NansaMouseDown(QWidget* parSender, TNansa parNansa, Qt::MouseButton parBoto, Qt::KeyboardModifiers,
                              const QPoint& parPunt)
{
    TVistaPlanaDisseny* vista = VistaItem();
    if (parBoto != Qt::LeftButton || !vista || !Pare())
        return;
    // The flag test matters when a second press arrives without a release, as with PremItem
    // followed by IniciaMovimentItem: a second override would leave one on the stack.
    if (parNansa == TNansa::Moure && !fCursorArrossegar) {
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        fCursorArrossegar = true;
    }
    fMouNansa = dynamic_cast<TNegre2*>(parSender) != nullptr;
    fInici = PuntAVistaModi(parSender, parPunt, vista);
    fArrossegant = true;
    fLT = QPoint(Pare()->Left(), Pare()->Top());
    fDesplacament = QPoint();
    // A rectangle that survives from an earlier press is reused, together with its sides and the
    // line cursors set below.
    if (!fCuadre) {
        CreaCuadre(vista);
        if (const TNouShape* shape = ShapeExacteModi(Pare())) {
            if (shape->Shape() == TMyShapeType::mstHorzLine) {
                fCuadre->PosaCostats(TCuadre::Dalt);
                // A line shows few handles, so this one gets a cursor along the line's direction
                // in place of its diagonal one.
                if (Nansa(TNansa::DaltDreta))
                    Nansa(TNansa::DaltDreta)->setCursor(Qt::SizeHorCursor);
            } else if (shape->Shape() == TMyShapeType::mstVertLine) {
                fCuadre->PosaCostats(TCuadre::Esquerra);
                if (Nansa(TNansa::BaixEsquerra))
                    Nansa(TNansa::BaixEsquerra)->setCursor(Qt::SizeVerCursor);
            }
        }
    }
    const TLlistaSeleccio* llista = Pare()->LlistaSeleccio();
    if (!llista || llista->count() < 2) {
        fCuadre->PosaRectangle(fLT.x(), fLT.y(), Pare()->Width(), Pare()->Height());
    } else {
        const m61::TRect r = RectangleSeleccio(*llista);
        fIniciSeleccio = QPoint(r.Left, r.Top);
        // Keeps where the selection's corner lies relative to the grabbed item. With the item at
        // (50, 40) and the selection starting at (20, 30), the offset is (-30, -10). If the item
        // is dragged to (60, 45), the preview goes to (30, 35).
        fOffsetSeleccio = fIniciSeleccio - fLT;
        fCuadre->PosaRectangle(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    fNou = QRect(fLT, QSize(Pare()->Width(), Pare()->Height()));
    fAltraPlana = false;
}

// On entering another page, the preview rectangle is rebuilt there and both fInici and fLT become
// the pointer's position. From then on the displacement counts from the entry point, in the new
// page's coordinates. Over no page, or over the current one, nothing changes.
void TModiTot::MouASobreAltraPlana(const QPoint& parGlobal)
{
    TVistaPlanaDisseny* origen = fVistaCuadre ? fVistaCuadre.data() : VistaItem();
    if (!origen)
        return;
    TVistaPlanaDisseny* desti = TVistaPlanaDisseny::PlanaSotaPunt(origen->Plana(), parGlobal);
    if (!desti || desti == origen)
        return;
    fAltraPlana = true;
    CreaCuadre(desti);
    fInici = desti->mapFromGlobal(parGlobal);
    fLT = fInici;
}

void TModiTot::NansaMouseMove(QWidget* parSender, TNansa parNansa, Qt::KeyboardModifiers parShift, const QPoint& parPunt)
{
    if (!fArrossegant || !Pare() || !fVistaCuadre || !fCuadre)
        return;
    const QPoint global = parSender->mapToGlobal(parPunt);
    // Has to come before the point is mapped, since it can replace both fVistaCuadre and fInici.
    // Only the Moure handle can change page; resizing stays on the item's own page.
    if (parNansa == TNansa::Moure)
        MouASobreAltraPlana(global);
    const QPoint punt = fVistaCuadre->mapFromGlobal(global);
    fDesplacament = punt - fInici;
    fNou = AjustaRectangle(parNansa, CalculaRectangle(parNansa, Inicis()), &fVistaCuadre->Plana());
    const TLlistaSeleccio* llista = Pare()->LlistaSeleccio();
    // The rectangle drawn for several items keeps the size of the whole selection, and only its
    // corner follows the grabbed item.
    if (parNansa == TNansa::Moure && llista && llista->count() > 1) {
        const m61::TRect r = RectangleSeleccio(*llista);
        fCuadre->PosaRectangle(fNou.left() + fOffsetSeleccio.x(), fNou.top() + fOffsetSeleccio.y(), r.Right - r.Left,
                               r.Bottom - r.Top);
        return;
    }
    const auto* imatge = dynamic_cast<const TNouImage*>(Pare());
    if ((parShift & Qt::ShiftModifier) && EsNansaCantonada(parNansa) && parNansa != TNansa::Moure && imatge &&
        !imatge->EsImatgeVariable && !imatge->AutoSize() && fNou.size() != QSize(imatge->Width(), imatge->Height())) {
        const QImage picture = imatge->ImatgePantalla(fNou.size());
        if (!picture.isNull())
            fNou.setSize(MidaProporcional(picture.size(), fNou.size()));
    }
    fCuadre->PosaRectangle(fNou.left(), fNou.top(), fNou.width(), fNou.height());
}

void TModiTot::NansaMouseUp(QWidget* parSender, TNansa parNansa, Qt::MouseButton parBoto, Qt::KeyboardModifiers,
                            const QPoint& parPunt)
{
    if (parBoto != Qt::LeftButton || !fArrossegant || !Pare())
        return;
    // Done before the early returns below, so the cursor is restored even when the drop is
    // abandoned.
    RestauraCursor();
    fArrossegant = false;
    fMouNansa = false;
    TItemInforme* item = Pare();
    TPlanaDisseny* origen = PlanaDeItemModi(item);
    TVistaPlanaDisseny* vistaDesti = fVistaCuadre ? fVistaCuadre.data() : VistaItem();
    if (!vistaDesti || !origen) {
        fCuadre.reset();
        return;
    }
    TPlanaDisseny& desti = vistaDesti->Plana();
    const QPoint punt = PuntAVistaModi(parSender, parPunt, vistaDesti);
    TLlistaSeleccio* llista = item->LlistaSeleccio();
    const bool multiple = llista && llista->count() > 1;
    // The list is held by value, so the loops that reparent and move the items don't depend on the
    // selection list staying unchanged meanwhile.
    const QList<TItemInforme*> items = multiple ? llista->Items() : QList<TItemInforme*>{item};
    if (&desti != origen) {
        // An external page takes no items: the preview is dropped and the items keep their page
        // and bounds.
        if (desti.Externa()) {
            fCuadre.reset();
            return;
        }
        PassaAPlana(items, desti, llista);
    }
    // A press and release at the same point is just a click, and the item's bounds are left
    // untouched.
    if (punt != fInici) {
        fDesplacament = punt - fInici;
        fNou = AjustaRectangle(parNansa, CalculaRectangle(parNansa, Inicis()), &desti);
        if (!multiple)
            item->SetBoundsPantalla(fNou.left(), fNou.top(), fNou.width(), AlcadaMmSencers(fNou.height()));
        else
            MouSeleccio(items, desti, *llista);
    }
    // The preview goes first, then the handles are placed on the final bounds. When the items
    // changed page, both pages are repainted, since the old one has lost them.
    fCuadre.reset();
    fVistaCuadre = nullptr;
    ColocaNanses();
    if (origen != &desti)
        origen->RepintaItemsPlana();
    desti.RepintaItemsPlana();
}

// Runs in two passes: all items get their new owner and parent first, and only then are the frames
// refreshed, because a frame finds its page view through its item's parent. Without a selection
// list the second pass does nothing.
void TModiTot::PassaAPlana(const QList<TItemInforme*>& parItems, TPlanaDisseny& parDesti, TLlistaSeleccio* parLlista)
{
    for (TItemInforme* it : parItems) {
        TComponentInforme* owner = parDesti.Owner();
        if (owner && it->Owner() != owner)
            it->CanviaOwner(owner);
        it->SetPare(&parDesti);
    }
    parDesti.RepintaItemsPlana();
    for (TItemInforme* it : parItems)
        if (TMarcSeleccio* marc = parLlista ? parLlista->MarcDe(it) : nullptr)
            marc->SetPare(it);
}

void TModiTot::MouSeleccio(const QList<TItemInforme*>& parItems, const TPlanaDisseny& parDesti, TLlistaSeleccio& parLlista)
{
    // Computed once before the loop, since SetPare on this frame reaches ColocaNanses and resets
    // fLT. All items then move from the same starting corner to the same final one.
    const QPoint final(fNou.left() + fOffsetSeleccio.x(), fNou.top() + fOffsetSeleccio.y());
    const QSize mida(parDesti.Width(), parDesti.Height());
    for (TItemInforme* it : parItems) {
        const QPoint p = PosicioMultiple(QRect(it->Left(), it->Top(), it->Width(), it->Height()), fIniciSeleccio, final, mida);
        it->SetBoundsPantalla(p.x(), p.y(), it->Width(), it->Height());
        if (TMarcSeleccio* marc = parLlista.MarcDe(it))
            marc->SetPare(it);
    }
}

void TModiTot::PremItem(const QPoint& parPunt)
{
    if (QWidget* vista = VistaDelItem())
        NansaMouseDown(vista, TNansa::Moure, Qt::LeftButton, {}, parPunt);
    // Set after the call because NansaMouseDown derives the flag from the sender. This line also
    // clears it when the item has no view and no drag began.
    fMouNansa = false;
}

// Ends the drag begun by PremItem or IniciaMovimentItem. If none is under way, NansaMouseUp
// returns at once because fArrossegant is false.
void TModiTot::AlliberaItem(const QPoint& parPunt)
{
    if (QWidget* vista = VistaDelItem())
        NansaMouseUp(vista, TNansa::Moure, Qt::LeftButton, {}, parPunt);
}

void TModiTot::IniciaMovimentItem(const QPoint& parPunt)
{
    if (QWidget* vista = VistaDelItem())
        NansaMouseDown(vista, TNansa::Moure, Qt::LeftButton, {}, parPunt);
    // The only difference from PremItem: the flag is forced on, although the sender is the item's
    // view and not a handle.
    fMouNansa = true;
}

