/*
 * Shows one design page and its items as nested Qt windows and turns their paint and mouse events
 * into calls on the page. Sincronitza is the meeting point: it reads bounds and visibility from
 * the page, adds or drops item windows and puts the selection handles back in place, and both the
 * page's repaint hook and the handlers that may change the page's contents run it. Item windows
 * pass the mouse to the page's rules, or to the page window while a rubber band is being drawn.
 * Pages and items can be destroyed before their windows, so both are held by QPointer and tested
 * before use.
 */
#include "VistaPlanaDisseny.h"

#include "Cuadre.h"
#include "Informe.h"
#include "ModiTot.h"
#include "NouImage.h"
#include "PinturaItemsDisseny.h"
#include "StdDialog.h"

#include "WinPaths.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The page windows by page address, shared by the constructor, the destructor and De. The keys are
// plain addresses and can outlive their pages, so look a window up through De, which checks that
// the entry still belongs to the page.
QHash<const TPlanaDisseny*, TVistaPlanaDisseny*>& VistesPlanes()
{
    static QHash<const TPlanaDisseny*, TVistaPlanaDisseny*> vistes;
    return vistes;
}

TBotoRatoli BotoRatoliDisseny(Qt::MouseButton parBoto)
{
    // Whatever is neither right nor middle counts as the left button, the extra side buttons
    // included.
    switch (parBoto) {
    case Qt::RightButton: return TBotoRatoli::Dret;
    case Qt::MiddleButton: return TBotoRatoli::Mig;
    default: return TBotoRatoli::Esquerre;
    }
}

bool AmbShiftDisseny(const QMouseEvent* parEvent) { return parEvent->modifiers() & Qt::ShiftModifier; }

// A warning of the designer's surface in the report engine's message box.
void AvisaDisseny(const TFitxerDLL* parFitxer, const QString& parMissatge)
{
    MostraMissatgeStd(TextInforme(parFitxer, 40002), parMissatge, parFitxer);
}

// The report folder the background pictures are read from: the report's file, else ".".
QString CarpetaInformeDisseny(const TPlanaDisseny& parPlana)
{
    TInforme* informe = parPlana.Informe();
    // Backslashes become slashes first, so one search finds the last separator:
    // "C:\inf\vendes.inf" gives "C:/inf". A name without a folder, or a page without a report,
    // gives ".".
    const QString nom = informe ? QString(informe->NomFitxerInforme).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
    const qsizetype barra = nom.lastIndexOf(QLatin1Char('/'));
    return barra > 0 ? nom.left(barra) : QStringLiteral(".");
}

// The picture-file chooser of a fixed picture drawn on a page: the picture is embedded.
void TriaImatgeDisseny(TNouImage& parImatge)
{
    QFileDialog dialeg(QApplication::activeWindow());
    dialeg.setObjectName(QStringLiteral("TriaImatgeDisseny"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setDefaultSuffix(QStringLiteral("bmp"));
    dialeg.setNameFilters({QStringLiteral("Formato JPEG (*.jpg)"), QStringLiteral("Mapa de Bits (*.bmp)"),
                           QStringLiteral("Metafiles (*.emf *.wmf)")});
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    const QString fitxer = dialeg.selectedFiles().constFirst();
    QFile f(fitxer);
    const QString extensio = QFileInfo(fitxer).suffix().toUpper();
    parImatge.EsMetaFile = extensio == QLatin1String("EMF") || extensio == QLatin1String("WMF");
    TImatgeInforme imatge;
    if (f.open(QIODevice::ReadOnly)) {
        imatge.Dades = f.readAll();
        // The format follows the file's suffix alone, compared in capitals; a suffix that is
        // neither a metafile's nor a JPEG's is taken as a bitmap.
        imatge.Format = parImatge.EsMetaFile                                                        ? TImatgeInforme::Metafile
                        : (extensio == QLatin1String("JPG") || extensio == QLatin1String("JPEG")) ? TImatgeInforme::Jpeg
                                                                                                    : TImatgeInforme::Bmp;
    }
    // Covers both a file that could not be opened and an empty one: the warning is shown and
    // AssignaImatge is not called.
    if (imatge.EsBuida())
        AvisaDisseny(parImatge.FitxerIdioma(), TextInforme(parImatge.FitxerIdioma(), 45009));
    else
        parImatge.AssignaImatge(&imatge);
    parImatge.SetCamp(QString());
}

}  // namespace

// Registers the window and points the page's two repaint hooks at it. Both hooks capture this, so
// the destructor has to clear them while the page still lives.
TVistaPlanaDisseny::TVistaPlanaDisseny(TPlanaDisseny& parPlana, QWidget* parPare) : QWidget(parPare), fPlana(&parPlana)
{
    VistesPlanes().insert(&parPlana, this);
    // Moves must arrive with no button down too, because the cursor depends on the point under the
    // mouse.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Qt no longer erases the window before a paint, so PintaFons has to fill the whole clip
    // rectangle or old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    parPlana.OnRepinta = [this] {
        Sincronitza();
        update();
    };
    parPlana.OnRepintaItem = [this](TItemInforme& parItem) {
        if (TVistaItemDisseny* vista = VistaItem(&parItem)) {
            vista->Sincronitza();
            vista->update();
        }
    };
    // Installed only when nothing is set yet, so a chooser put there earlier is kept.
    if (!OnTriaImatgePlana)
        OnTriaImatgePlana = TriaImatgeDisseny;
    Sincronitza();
}

TVistaPlanaDisseny::~TVistaPlanaDisseny()
{
    // The band's frame was built on this window, so it goes first, while the window is still
    // whole.
    fBanda.reset();
    if (fPlana) {
        VistesPlanes().remove(fPlana.data());
        fPlana->OnRepinta = nullptr;
        fPlana->OnRepintaItem = nullptr;
    } else {
        // With the page gone its address is no longer known here, so the entry is found by its
        // window. Searching by value also leaves alone an entry that a newer page at the same
        // address has made for another window.
        for (auto it = VistesPlanes().begin(); it != VistesPlanes().end();)
            it = it.value() == this ? VistesPlanes().erase(it) : std::next(it);
    }
}

TVistaPlanaDisseny* TVistaPlanaDisseny::De(const TPlanaDisseny* parPlana)
{
    if (!parPlana)
        return nullptr;
    // A page made where a freed one lay takes its address: the view must still show that page.
    TVistaPlanaDisseny* vista = VistesPlanes().value(parPlana);
    // The window's QPointer turns null when its page is destroyed, so an entry left from a freed
    // page compares unequal and answers null.
    return vista && vista->fPlana == parPlana ? vista : nullptr;
}

TVistaItemDisseny* TVistaPlanaDisseny::VistaItem(const TItemInforme* parItem) const
{
    // An item without an entry, or whose window has been destroyed, answers null.
    return fItems.value(parItem).data();
}

// Can be run again at any time: existing item windows are kept and only brought up to date. It
// goes in order through the page's bounds, a window for each present item, the windows of departed
// items, and last the selection frames, which need the items in place. A frame being dragged is
// left alone, as its handles are following the mouse.
void TVistaPlanaDisseny::Sincronitza()
{
    if (!fPlana)
        return;
    TPlanaDisseny& plana = *fPlana;
    // The selection list makes its frames through this factory, so it must be set before frames
    // are wanted; one already set is kept.
    if (TLlistaSeleccio* llista = plana.LlistaSeleccio(); llista && !llista->CreaMarc)
        llista->CreaMarc = &TModiTot::Crea;
    setGeometry(plana.Left(), plana.Top(), plana.Width(), plana.Height());
    setVisible(plana.Visible);
    QSet<const TItemInforme*> presents;
    for (TComponentInforme* c : plana.Controls()) {
        // Controls of the page that are not items get no window.
        auto* item = dynamic_cast<TItemInforme*>(c);
        if (!item)
            continue;
        presents.insert(item);
        TVistaItemDisseny* vista = fItems.value(item).data();
        // Also true when the entry exists but its window was destroyed; the insert then replaces
        // that entry.
        if (!vista) {
            vista = new TVistaItemDisseny(*item, *this);
            fItems.insert(item, vista);
        }
        vista->Sincronitza();
        // Windows stack in the page's control order (the last on top).
        vista->raise();
    }
    for (auto it = fItems.begin(); it != fItems.end();) {
        if (!presents.contains(it.key()) || it.value().isNull()) {
            // Later: the item's window may be the one whose event moved the item away.
            if (it.value()) {
                // Hidden at once, because deleteLater waits for the event loop and the item would
                // stay on screen until then.
                it.value()->hide();
                it.value()->deleteLater();
            }
            // erase already answers the next entry, so the iterator advances by itself only in the
            // other branch.
            it = fItems.erase(it);
        } else {
            ++it;
        }
    }
    // Frames follow their items' places; handles stay above the items.
    if (TLlistaSeleccio* llista = plana.LlistaSeleccio())
        for (TMarcSeleccio* marc : llista->Marcs())
            if (auto* modi = dynamic_cast<TModiTot*>(marc); modi && modi->VistaItem() == this && !modi->Arrossegant())
                modi->ColocaNanses();
}

TVistaPlanaDisseny* TVistaPlanaDisseny::PlanaSotaPunt(const TPlanaDisseny& parQualsevol, const QPoint& parGlobal)
{
    // A page outside a report has no sisters to search, so its own window is the answer and the
    // point is not tested.
    TInforme* informe = parQualsevol.Informe();
    if (!informe)
        return De(&parQualsevol);
    for (int i = 0; i < informe->count(); ++i) {
        // De accepts a null page and answers null for a page without a window; both are passed
        // over. The first match in page order wins.
        TVistaPlanaDisseny* vista = De(informe->Plana(i));
        if (vista && vista->isVisible() && vista->rect().contains(vista->mapFromGlobal(parGlobal)))
            return vista;
    }
    return nullptr;
}

void TVistaPlanaDisseny::PintaFons(QPainter& parPintor, const QRect& parClip)
{
    const TPlanaDisseny& plana = *fPlana;
    const QColor color = ColorPantallaDisseny(plana.Color);
    // A value of zero or more splits the page: rows up to and including FilaGrisDesDe take the
    // page's colour, those below are grey. With 59 and a clip of rows 0 to 99, the first fill is
    // 60 rows high and the second starts at row 60 and is 40 high. The max calls give height 0
    // when the clip lies wholly on one side.
    if (plana.FilaGrisDesDe >= 0) {
        parPintor.fillRect(QRect(parClip.left(), parClip.top(), parClip.width(),
                                 std::max(0, plana.FilaGrisDesDe - parClip.top() + 1)),
                           color);
        parPintor.fillRect(QRect(parClip.left(), plana.FilaGrisDesDe + 1, parClip.width(),
                                 std::max(0, parClip.bottom() - plana.FilaGrisDesDe)),
                           QColor(239, 239, 239));
    } else {
        parPintor.fillRect(parClip, color);
    }
    if (plana.Fondo.isEmpty())
        return;
    // The file is read only when the page says its picture is pending; later paints reuse fFons. A
    // file QImage cannot read leaves fFons null and just the colour shows.
    if (fPlana->FondoPerCarregar()) {
        fPlana->MarcaFondoCarregat();
        const QString fitxer = winpaths::toLocal(CarpetaInformeDisseny(plana) + QLatin1Char('/') + plana.Fondo);
        fFons = QImage(fitxer);
    }
    // The picture is taken at 96 dots per inch.
    if (!fFons.isNull())
        parPintor.drawImage(QPoint(0, 0), fFons);
}

// Draws dots every 8 pixels down and every 2 millimetres across, counted from the ruler's origin
// rather than from the window's edge, so the columns agree between pages.
void TVistaPlanaDisseny::PintaReixa(QPainter& parPintor, const QRect& parClip)
{
    const TPlanaDisseny& plana = *fPlana;
    if (!plana.GVisible)
        return;
    parPintor.setPen(ColorPantallaDisseny(plana.GColor));
    // Keeps the rows of a page that starts half a step off in line with the others: at Top 12 the
    // rows fall at 4, 12, 20, which is 16, 24, 32 in the parent.
    const int s = plana.Top() % 8 == 4 ? 4 : 0;
    const int origen = OnOrigenReglaPlana && plana.Pare() ? OnOrigenReglaPlana(plana) : 0;
    // The loop runs in ruler coordinates, and x0 is taken off again when the dot is drawn.
    const int x0 = plana.Left() + origen;
    const int xFi = plana.Left() + plana.Width() + 3 + origen;
    for (int y = ((parClip.top() + 7) / 8) * 8 - s; y < parClip.bottom(); y += 8)
        for (int x = x0; x <= xFi; x += 3) {
            // Pixels at 96 per inch to whole millimetres, rounded through tenths: x 38 gives 100
            // tenths, so 10 mm. Being even, it is turned back to pixels, (9600 + 127) / 254 = 38,
            // which puts the dot on the exact mark. A step of 3 pixels is under a millimetre, so
            // no mark is missed; one hit twice draws the same dot again.
            const int mm = ((x * 254 / 96) + 5) / 10;
            if (mm % 2 == 0)
                parPintor.drawPoint(((mm * 960 + 127) / 254) - x0, y);
        }
}

void TVistaPlanaDisseny::PintaVoresUsuari(QPainter& parPintor)
{
    // The user-level designer's section edges: a dashed top (4 on, 4 off) and a dotted left.
    for (int x = 0; x <= width() - 3; ++x) {
        // Pixels 0 to 3 of each group of eight are black and 4 to 7 white.
        parPintor.setPen(x & 4 ? Qt::white : Qt::black);
        parPintor.drawPoint(x, 0);
    }
    parPintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
    parPintor.drawLine(0, height() - 1, 0, 0);
}

void TVistaPlanaDisseny::paintEvent(QPaintEvent* parEvent)
{
    if (!fPlana)
        return;
    QPainter pintor(this);
    // The order matters: the background covers the whole clip, then come the grid dots, then the
    // borders over both.
    PintaFons(pintor, parEvent->rect());
    PintaReixa(pintor, parEvent->rect());
    if (EsDissenyUsuari())
        PintaVoresUsuari(pintor);
}

// Makes the frame on screen match the page's band. The frame is created when a band first needs it
// and moved from then on; it goes away when the band ends or has passed to the title.
void TVistaPlanaDisseny::ActualitzaBanda()
{
    const TPlanaDisseny::TBanda& banda = fPlana->Banda();
    if (!banda.Activa || banda.PassadaAlTitol) {
        fBanda.reset();
        return;
    }
    if (!fBanda)
        fBanda = std::make_unique<TCuadre>(this);
    // The band holds edges while PosaRectangle takes a size: Left 10 and Right 50 give a width of
    // 40.
    fBanda->PosaRectangle(banda.Rect.Left, banda.Rect.Top, banda.Rect.Right - banda.Rect.Left,
                          banda.Rect.Bottom - banda.Rect.Top);
}

void TVistaPlanaDisseny::PosaCursor(const QPoint& parPunt)
{
    switch (fPlana->CursorPlana(parPunt)) {
    // Unsetting lets the window show its parent's cursor again.
    case TCursorPlana::Defecte: unsetCursor(); break;
    case TCursorPlana::DivisioVertical: setCursor(Qt::SplitVCursor); break;
    case TCursorPlana::Fletxa: setCursor(Qt::ArrowCursor); break;
    case TCursorPlana::Creu: setCursor(Qt::CrossCursor); break;
    }
}

void TVistaPlanaDisseny::mousePressEvent(QMouseEvent* parEvent)
{
    if (!fPlana)
        return;
    fPlana->PlanaMouseDown(BotoRatoliDisseny(parEvent->button()), AmbShiftDisseny(parEvent), parEvent->position().toPoint());
    // PosaCursor runs only on moves, so a band begun by this press gets its cross here, before the
    // mouse has moved.
    if (fPlana->Banda().Activa && !fPlana->Banda().PassadaAlTitol)
        setCursor(Qt::CrossCursor);
}

void TVistaPlanaDisseny::mouseMoveEvent(QMouseEvent* parEvent)
{
    if (!fPlana)
        return;
    const QPoint punt = parEvent->position().toPoint();
    PosaCursor(punt);
    fPlana->PlanaMouseMove(AmbShiftDisseny(parEvent), punt);
    // Read after PlanaMouseMove, which may have changed, started or passed on the band.
    ActualitzaBanda();
}

void TVistaPlanaDisseny::mouseReleaseEvent(QMouseEvent* parEvent)
{
    if (!fPlana)
        return;
    // Ending the action can run code that destroys this window; the pointer is then null and no
    // member may be touched.
    const QPointer<TVistaPlanaDisseny> viu(this);
    try {
        fPlana->PlanaMouseUp(BotoRatoliDisseny(parEvent->button()), AmbShiftDisseny(parEvent),
                             parEvent->position().toPoint());
    } catch (const EM72Error& e) {
        fBanda.reset();
        // The page refuses an action by throwing. The error is shown here because an exception
        // must not travel through Qt's event delivery.
        AvisaDisseny(fPlana ? fPlana->FitxerIdioma() : nullptr, e.Missatge());
        return;
    }
    if (!viu)
        return;
    fBanda.reset();
    Sincronitza();
    update();
}

// The page must exist on entry, as the caller has checked. The actions hold it by QPointer and
// test it again, since it may go while the menu is open. The caller deletes the menu.
QMenu* TVistaPlanaDisseny::CreaMenuContextual()
{
    auto* menu = new QMenu(this);
    TFitxerDLL* fitxer = fPlana->FitxerIdioma();
    QPointer<TPlanaDisseny> plana = fPlana;
    QAction* recarrega = menu->addAction(TextInforme(fitxer, 40530), this, [this, plana] {
        if (!plana)
            return;
        // The answer is a message to show, empty when there is nothing to say. The windows are
        // brought up to date first, so the box appears over the reloaded page.
        const QString missatge = plana->RecarregaExterna();
        Sincronitza();
        if (!missatge.isEmpty())
            AvisaDisseny(plana->FitxerIdioma(), missatge);
    });
    QAction* guarda = menu->addAction(TextInforme(fitxer, 40531), this, [plana] {
        if (!plana)
            return;
        try {
            // Unlike the reload, saving reports its failure by throwing, so it is caught inside
            // the action.
            plana->GuardaExterna();
        } catch (const EM72Error& e) {
            AvisaDisseny(plana->FitxerIdioma(), e.Missatge());
        }
    });
    // Only an external page can be reloaded from or saved to its source.
    recarrega->setVisible(fPlana->Externa());
    guarda->setVisible(fPlana->Externa());
    menu->addAction(TextInforme(fitxer, 40532), this, [plana] {
        if (plana)
            plana->EditaPropietats(plana);
    });
    menu->addAction(TextInforme(fitxer, 40536), this, [plana] {
        if (plana)
            plana->EsborraCoordenadesExport();
    });
    return menu;
}

void TVistaPlanaDisseny::contextMenuEvent(QContextMenuEvent* parEvent)
{
    if (!fPlana)
        return;
    // exec returns after the chosen action has run, so the menu can be deleted on leaving.
    std::unique_ptr<QMenu> menu(CreaMenuContextual());
    menu->setObjectName(QStringLiteral("MenuPlanaDisseny"));
    menu->exec(parEvent->globalPos());
}

void TVistaPlanaDisseny::dragEnterEvent(QDragEnterEvent* parEvent)
{
    // Without this acceptance Qt sends no drop, so drags of other kinds end here.
    if (parEvent->mimeData()->hasFormat(QString::fromLatin1(kMimeCampDisseny)))
        parEvent->acceptProposedAction();
}

void TVistaPlanaDisseny::dropEvent(QDropEvent* parEvent)
{
    const QByteArray camp = parEvent->mimeData()->data(QString::fromLatin1(kMimeCampDisseny));
    if (camp.isEmpty() || !fPlana)
        return;
    // The data is the field's text in UTF-8, placed at the drop point in page coordinates. The
    // Sincronitza below gives an item added by the drop its window.
    fPlana->DeixaCamp(QString::fromUtf8(camp), parEvent->position().toPoint());
    parEvent->acceptProposedAction();
    Sincronitza();
}

// ---- Items.

TVistaItemDisseny::TVistaItemDisseny(TItemInforme& parItem, TVistaPlanaDisseny& parPlana)
    : QWidget(&parPlana), fItem(&parItem), fPlana(parPlana)
{
    // Bands and handle drags are followed by moves, which must arrive whether or not a button is
    // held.
    setMouseTracking(true);
    // Nothing is erased behind the item, so the page shows through wherever the item does not
    // paint.
    setAttribute(Qt::WA_NoSystemBackground);
    // A child added to a window already on screen stays hidden until it is shown.
    show();
}

void TVistaItemDisseny::Sincronitza()
{
    if (!fItem)
        return;
    setGeometry(fItem->Left(), fItem->Top(), fItem->Width(), fItem->Height());
    setVisible(fItem->Visible);
    setToolTip(fItem->Hint);
    setCursor(fItem->Cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVistaItemDisseny::paintEvent(QPaintEvent*)
{
    if (!fItem)
        return;
    QPainter pintor(this);
    PintaItemDisseny(pintor, *fItem);
    // Read again at each paint, so a hint changed without a Sincronitza still reaches the tooltip.
    setToolTip(fItem->Hint);
}

namespace {

// The frame of the item while its move handle drives a drag.
TModiTot* MarcMovent(const TItemInforme& parItem)
{
    // Null when the page has no selection list, the item has no TModiTot frame or its move handle
    // is idle; callers then use the ordinary item handling.
    if (TLlistaSeleccio* llista = parItem.LlistaSeleccio())
        if (auto* marc = dynamic_cast<TModiTot*>(llista->MarcDe(&parItem)); marc && marc->MouNansa())
            return marc;
    return nullptr;
}

}  // namespace

void TVistaItemDisseny::mousePressEvent(QMouseEvent* parEvent)
{
    if (!fItem)
        return;
    TPlanaDisseny& plana = fPlana.Plana();
    plana.SeleccionaControl(*fItem, BotoRatoliDisseny(parEvent->button()), AmbShiftDisseny(parEvent),
                            parEvent->position().toPoint());
    // The whole page is repainted, since a selection can change how other items look.
    fPlana.update();
}

void TVistaItemDisseny::mouseMoveEvent(QMouseEvent* parEvent)
{
    if (!fItem)
        return;
    TPlanaDisseny& plana = fPlana.Plana();
    const QPoint punt = parEvent->position().toPoint();
    // Qt keeps sending the mouse to the window that took the press, so the page window would not
    // see these moves itself. The band is tested first, as it takes precedence over dragging the
    // item.
    if (plana.Banda().Activa) {
        // A band started over this item by a creation tool is drawn on the page.
        QMouseEvent mou(QEvent::MouseMove, mapTo(&fPlana, punt), parEvent->globalPosition(), Qt::NoButton,
                        parEvent->buttons(), parEvent->modifiers());
        QCoreApplication::sendEvent(&fPlana, &mou);
        return;
    }
    if (TModiTot* marc = MarcMovent(*fItem)) {
        // The frame does the whole move here, so ItemMouseMove must not handle it a second time.
        marc->NansaMouseMove(this, TNansa::Moure, parEvent->modifiers(), punt);
        return;
    }
    if (parEvent->buttons() & Qt::LeftButton)
        plana.ItemMouseMove(*fItem, AmbShiftDisseny(parEvent), punt);
}

void TVistaItemDisseny::mouseReleaseEvent(QMouseEvent* parEvent)
{
    if (!fItem)
        return;
    TPlanaDisseny& plana = fPlana.Plana();
    const QPoint punt = parEvent->position().toPoint();
    if (plana.Banda().Activa) {
        // The point is translated to the page window: (5, 6) in an item placed at (40, 20) becomes
        // (45, 26).
        QMouseEvent allibera(QEvent::MouseButtonRelease, mapTo(&fPlana, punt), parEvent->globalPosition(),
                             parEvent->button(), parEvent->buttons(), parEvent->modifiers());
        QCoreApplication::sendEvent(&fPlana, &allibera);
        return;
    }
    const QPointer<TItemInforme> item(fItem);
    // Unlike a move, a release handled by the frame still goes on to ItemMouseUp. The item is
    // tested in between because the frame's release may have destroyed it.
    if (TModiTot* marc = MarcMovent(*fItem))
        marc->NansaMouseUp(this, TNansa::Moure, parEvent->button(), parEvent->modifiers(), punt);
    if (item)
        plana.ItemMouseUp(*item, BotoRatoliDisseny(parEvent->button()), AmbShiftDisseny(parEvent), punt);
}

void TVistaItemDisseny::mouseDoubleClickEvent(QMouseEvent* parEvent)
{
    if (!fItem || parEvent->button() != Qt::LeftButton)
        return;
    // The property dialog can end with the item, the page window or this very window destroyed.
    // After it, only these two local pointers are used, never the members.
    const QPointer<TItemInforme> item(fItem);
    const QPointer<TVistaPlanaDisseny> plana(&fPlana);
    item->EditaPropietats(item.data());
    if (!item || !plana)
        return;
    plana->Plana().SeleccionaItem(item.data(), false);
    plana->Sincronitza();
    plana->update();
}

void TVistaPlanaDisseny::mouseDoubleClickEvent(QMouseEvent* parEvent)
{
    if (!fPlana || parEvent->button() != Qt::LeftButton)
        return;
    // The dialog may close the designer, so the window is tested before it is synchronised.
    const QPointer<TVistaPlanaDisseny> vista(this);
    fPlana->EditaPropietats(fPlana.data());
    if (vista)
        Sincronitza();
}

namespace {

// The picture as the clipboard takes it; null when there is none.
QImage ImatgePortapapers(const TNouImage& parImatge)
{
    const TImatgeInforme& imatge = parImatge.Imatge();
    if (imatge.EsBuida())
        return {};
    // A metafile holds drawing orders rather than pixels, so it is rendered at the item's present
    // size. Other formats are decoded at their own size, and bytes that cannot be decoded give a
    // null image.
    if (imatge.Format == TImatgeInforme::Metafile)
        return parImatge.ImatgePantalla(QSize(parImatge.Width(), parImatge.Height()));
    return QImage::fromData(imatge.Dades);
}

void RepintaImatgeMenu(TNouImage& parImatge)
{
    // Does nothing for a picture whose parent is not a design page.
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(parImatge.Pare()))
        plana->RepintaItemsPlana();
}

}  // namespace

void AfegeixOrdresImatgeMenu(QMenu& parMenu, TNouImage& parImatge)
{
    if (parImatge.EsImatgeVariable)
        return;
    const TFitxerDLL* fitxer = parImatge.FitxerIdioma();
    // The actions can fire after the picture has been destroyed, so each tests this pointer first.
    // The menu is their context object, which ends the connections with it.
    const QPointer<TNouImage> imatge(&parImatge);
    parMenu.addSeparator();
    parMenu.addAction(TextInforme(fitxer, 40236), &parMenu, [imatge] {
        if (!imatge)
            return;
        if (const QImage copia = ImatgePortapapers(*imatge); !copia.isNull())
            QGuiApplication::clipboard()->setImage(copia);
        imatge->AssignaImatge(nullptr);
        RepintaImatgeMenu(*imatge);
    });
    parMenu.addAction(TextInforme(fitxer, 40235), &parMenu, [imatge] {
        if (!imatge)
            return;
        // With nothing to copy, the clipboard keeps what it held.
        if (const QImage copia = ImatgePortapapers(*imatge); !copia.isNull())
            QGuiApplication::clipboard()->setImage(copia);
    });
    QAction* enganxa = parMenu.addAction(TextInforme(fitxer, 40234), &parMenu, [imatge] {
        // Read when the command is chosen, as the clipboard may have changed since the menu was
        // built.
        const QImage enganxada = QGuiApplication::clipboard()->image();
        if (!imatge || enganxada.isNull())
            return;
        TImatgeInforme nova;
        QBuffer bytes(&nova.Dades);
        bytes.open(QIODevice::WriteOnly);
        // A picture that cannot be encoded leaves the item's own as it was.
        if (!enganxada.save(&bytes, "BMP"))
            return;
        nova.Format = TImatgeInforme::Bmp;
        // The pasted picture is stored as a bitmap whatever the item held before, so the metafile
        // mark has to go with the old picture.
        imatge->EsMetaFile = false;
        imatge->AssignaImatge(&nova);
        RepintaImatgeMenu(*imatge);
    });
    enganxa->setEnabled(!QGuiApplication::clipboard()->image().isNull());
    parMenu.addAction(TextInforme(fitxer, 40237), &parMenu, [imatge] {
        if (!imatge)
            return;
        TriaImatgeDisseny(*imatge);
        RepintaImatgeMenu(*imatge);
    });
}
