/*
 * Keeps the designer's windows in step with a report and turns mouse drags into new page
 * boundaries. TVistaInforme::Sincronitza matches windows to the report's pages and titles,
 * reusing, making or deleting them, so it can be run again after a change. A bar is found from its
 * title through one table that all bars share. A drag goes through Prem, Mou and Amolla: only an
 * outline moves until Amolla hands the last limited position to TInforme and synchronises the
 * report's window. The item menu's commands change the item first and refresh the designer
 * afterwards.
 */
#include "ReportDesignerBars.h"

#include "CambiaTamany.h"
#include "Cuadre.h"
#include "Informe.h"
#include "NouImage.h"
#include "PinturaItemsDisseny.h"
#include "ReportDesigner.h"
#include "StdDialog.h"
#include "VistaPlanaDisseny.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Table from a title's address to its bar, created on first use. The key is only compared, not
// followed, so an entry may outlast its title; De sorts out such entries.
QHash<const TTitol*, TTitolF*>& TitolsAmbFinestraDissenyador()
{
    static QHash<const TTitol*, TTitolF*> titols;
    return titols;
}

// A colour of the old platform as the designer's bars show it: the bars' own system colours,
// the rest as the designer's items show theirs.
QColor ColorBarresDissenyador(qint32 parColor)
{
    if (parColor == clActiveBorder)
        return QColor(0xB4, 0xB4, 0xB4);
    if (parColor == clBtnShadow)
        return QColor(0xA0, 0xA0, 0xA0);
    return ColorPantallaDisseny(parColor);
}

// Where the boundary a bar drags stands, in the pixels of the bar's parent.
qint32 VoraTitolDissenyador(const TTitol& parTitol)
{
    // The user-level bar paints its line at half its height, so its boundary is taken 2 pixels
    // below its top: Top 100 gives 102 there and 100 in the classic layout.
    return EsDissenyUsuari() ? parTitol.Top() + 2 : parTitol.Top();
}

// Null for a title without a page; Prem then starts no drag and paintEvent draws the bar as not
// current.
TInforme* InformeDeTitolDissenyador(const TTitol& parTitol)
{
    return parTitol.Plana ? parTitol.Plana->Informe() : nullptr;
}

int IndexTitolDissenyador(const TInforme& parInforme, const TTitol& parTitol)
{
    // The bound is inclusive because there can be one title more than pages, the closing bar: with
    // 3 pages the indexes 0 to 3 are tried, cut off at MaxPlanes.
    for (int i = 0; i <= parInforme.count() && i <= TInforme::MaxPlanes; ++i)
        if (parInforme.Titol(i) == &parTitol)
            return i;
    return -1;
}

}  // namespace

// ---- TTitolF

TTitolF::TTitolF(TTitol& parTitol, QWidget* parPare) : QWidget(parPare), fTitol(&parTitol)
{
    // Inserting replaces an entry left under the same address by an earlier title, so the newest
    // bar is the one found.
    TitolsAmbFinestraDissenyador().insert(&parTitol, this);
    setObjectName(QStringLiteral("TTitol"));
    Sincronitza();
}

TTitolF::~TTitolF()
{
    // The sizing frame stands on the page's window, which outlives the bar.
    delete fMarcMida.data();
    // Searched by bar and not by title: fTitol is already null when the title died first, and the
    // address may by now belong to another bar's entry, which has to stay.
    for (auto it = TitolsAmbFinestraDissenyador().begin(); it != TitolsAmbFinestraDissenyador().end();)
        it = it.value() == this ? TitolsAmbFinestraDissenyador().erase(it) : std::next(it);
}

TTitolF* TTitolF::De(const TTitol* parTitol)
{
    // A bar whose title is gone may still be listed under the address a new title took.
    TTitolF* barra = TitolsAmbFinestraDissenyador().value(parTitol);
    // fTitol turns null when its title is destroyed, so a leftover entry fails this comparison and
    // the caller makes a new bar.
    return barra && barra->fTitol == parTitol ? barra : nullptr;
}

TCambiaTamany* TTitolF::MarcMida() const { return fMarcMida.data(); }

void TTitolF::Sincronitza()
{
    if (!fTitol)
        return;
    setGeometry(fTitol->Left(), fTitol->Top(), fTitol->Width(), fTitol->Height());
    // A title of height 0 hides its bar even when its Visible is set.
    setVisible(fTitol->Visible && fTitol->Height() > 0);
    setCursor(fTitol->Cursor == crVSplit ? Qt::SplitVCursor : Qt::ArrowCursor);
    // Made once, and only when the page already has a window; otherwise the next call tries again.
    // That is why TVistaInforme::Sincronitza handles the pages before the bars. If the frame is
    // destroyed along with the page's window, the pointer turns null and a new one can be made.
    if (!fMarcMida && fTitol->Plana)
        if (TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(fTitol->Plana)) {
            // Along the page's right edge, with no width to grab.
            fMarcMida = new TCambiaTamany(vista);
            fMarcMida->SetTipus(TTipusCambiaTamany::TCambiaHoritzontal);
        }
    update();
}

void TTitolF::paintEvent(QPaintEvent*)
{
    if (!fTitol)
        return;
    QPainter pintor(this);
    if (EsDissenyUsuari()) {
        // A dashed line across the ruler strip at the boundary.
        pintor.fillRect(rect(), Qt::white);
        QPen ploma(Qt::black);
        ploma.setStyle(Qt::DashLine);
        pintor.setPen(ploma);
        pintor.drawLine(0, height() / 2, width(), height() / 2);
        return;
    }
    const TInforme* informe = InformeDeTitolDissenyador(*fTitol);
    // The current page is recognised by its Tag, which is compared with the report's PlanaActual;
    // its bar takes the highlight colours.
    const bool actual = informe && fTitol->Plana && informe->PlanaActual() == fTitol->Plana->Tag;
    pintor.fillRect(rect(), actual ? palette().color(QPalette::Highlight) : ColorBarresDissenyador(clActiveBorder));
    pintor.setPen(QColor(0x80, 0x80, 0x80));
    // One pixel less each way, since drawRect's outline would otherwise fall just outside the
    // right and bottom edges.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    pintor.setPen(actual ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
    // The point gives the text's baseline, so adding the ascent puts the top of the letters 1
    // pixel below the bar's top.
    pintor.drawText(QPoint(10, 1 + fontMetrics().ascent()), fTitol->Caption);
}

// Boundary wanted for a pointer position, in the bar parent's pixels, keeping the distance at
// which the bar was grabbed. With the boundary at 102 and a press at y 105 the offset is 3, so a
// pointer at 125 asks for 122.
qint32 TTitolF::TopDesitjat(const QPoint& parGlobal) const
{
    return parentWidget()->mapFromGlobal(parGlobal).y() - fDesplacamentPrem;
}

// Starts a drag if the report lets this title move; otherwise no state changes, and the later Mou
// and Amolla calls do nothing.
void TTitolF::Prem(const QPoint& parGlobal)
{
    TInforme* informe = fTitol ? InformeDeTitolDissenyador(*fTitol) : nullptr;
    if (!informe)
        return;
    const int index = IndexTitolDissenyador(*informe, *fTitol);
    if (!informe->TitolArrossegable(index))
        return;
    fArrossegant = true;
    fDesplacamentPrem = parentWidget()->mapFromGlobal(parGlobal).y() - VoraTitolDissenyador(*fTitol);
    fTopOutline = VoraTitolDissenyador(*fTitol);
    TFInforme* finestra = DonaDissenyadorInforme(informe);
    // The outline is drawn across the report's window when the designer has one, and otherwise in
    // the bar's own parent, which may be just the narrow ruler strip.
    QWidget* zona = finestra && finestra->VistaInforme ? static_cast<QWidget*>(finestra->VistaInforme) : parentWidget();
    fCuadre = std::make_unique<TCuadre>(zona, false);
    fCuadre->PosaCostats(TCuadre::Dalt);
    // Places the outline at once, so it shows before the pointer has moved.
    Mou(parGlobal);
}

void TTitolF::Mou(const QPoint& parGlobal)
{
    if (!fArrossegant || !fTitol || !fCuadre)
        return;
    TInforme* informe = InformeDeTitolDissenyador(*fTitol);
    if (!informe)
        return;
    // The report limits the wanted position; the limited value is kept because it is what Amolla
    // will apply.
    fTopOutline = informe->LimitaArrossegamentTitol(IndexTitolDissenyador(*informe, *fTitol), TopDesitjat(parGlobal));
    QWidget* zona = fCuadre->Plana();
    // fTopOutline is in the bar parent's pixels while the outline may stand in another widget, so
    // the point passes through global coordinates.
    const int y = zona->mapFromGlobal(parentWidget()->mapToGlobal(QPoint(0, fTopOutline))).y();
    fCuadre->PosaRectangle(0, y, zona->width(), 1);
}

void TTitolF::Amolla(const QPoint& parGlobal)
{
    if (!fArrossegant || !fTitol)
        return;
    // One last move, so that the drop uses the release point even if no move event came for it.
    Mou(parGlobal);
    // The drag state is cleared before the report changes, as the bar may not exist afterwards.
    fArrossegant = false;
    fCuadre.reset();
    TInforme* informe = InformeDeTitolDissenyador(*fTitol);
    if (!informe)
        return;
    // Looked up before AmollaTitol, for the same reason: no member may be read after that call.
    TFInforme* finestra = DonaDissenyadorInforme(informe);
    informe->AmollaTitol(IndexTitolDissenyador(*informe, *fTitol), fTopOutline);
    // The bar may be gone (its section removed): only the window is touched from here.
    if (finestra && finestra->VistaInforme)
        finestra->VistaInforme->Sincronitza();
}

void TTitolF::mousePressEvent(QMouseEvent* parEvent)
{
    if (parEvent->button() == Qt::LeftButton)
        Prem(parEvent->globalPosition().toPoint());
}

void TTitolF::mouseMoveEvent(QMouseEvent* parEvent) { Mou(parEvent->globalPosition().toPoint()); }

void TTitolF::mouseReleaseEvent(QMouseEvent* parEvent)
{
    if (parEvent->button() == Qt::LeftButton)
        Amolla(parEvent->globalPosition().toPoint());
}

// ---- TVistaInforme

TVistaInforme::TVistaInforme(TInforme& parInforme, QWidget* parPare, QWidget* parPareTitols)
    : QWidget(parPare), fInforme(&parInforme), fPareTitols(parPareTitols)
{
    setObjectName(QStringLiteral("TInforme"));
    Sincronitza();
    show();
}

TVistaInforme::~TVistaInforme()
{
    // Bars and marks may be children of the ruler strip, which Qt does not free with this window,
    // so they are deleted by hand. Those already destroyed read as null, and deleting null does
    // nothing.
    for (const QPointer<TTitolF>& t : std::as_const(fTitols))
        delete t.data();
    for (const QPointer<QWidget>& m : std::as_const(fMarques))
        delete m.data();
}

// Safe to repeat: windows that still match are kept. The order matters: pages first, because the
// bars put their sizing frames on them, then bars, then marks, and the bars raised last.
void TVistaInforme::Sincronitza()
{
    if (!fInforme)
        return;
    TInforme& informe = *fInforme;
    if (EsDissenyUsuari() && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    else
        setGeometry(informe.Left(), informe.Top(), informe.Width(), informe.Height());

    // Pages: a window for each page of the table, none for pages gone.
    QList<QPointer<TVistaPlanaDisseny>> planes;
    for (int i = 0; i < informe.count(); ++i) {
        TPlanaDisseny* plana = informe.Plana(i);
        if (!plana)
            continue;
        TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(plana);
        if (!vista)
            vista = new TVistaPlanaDisseny(*plana, this);
        vista->Sincronitza();
        vista->setVisible(plana->Visible);
        // The item windows have no meta-object of their own: the children are told apart here.
        for (QWidget* fill : vista->findChildren<QWidget*>())
            if (dynamic_cast<TVistaItemDisseny*>(fill))
                fill->installEventFilter(this);
        planes.append(vista);
    }
    // Windows from the previous call whose page has left the table; one destroyed meanwhile reads
    // as null and is skipped.
    for (const QPointer<TVistaPlanaDisseny>& v : std::as_const(fPlanes))
        if (v && !planes.contains(v))
            delete v.data();
    fPlanes = planes;

    // Title bars: in the ruler strip in the user-level designer, over the report otherwise.
    QWidget* pareTitols = informe.TitolsAlsRegles && fPareTitols ? fPareTitols.data() : this;
    QList<QPointer<TTitolF>> titols;
    for (int i = 0; i <= informe.count() && i <= TInforme::MaxPlanes; ++i) {
        TTitol* titol = informe.Titol(i);
        if (!titol)
            continue;
        TTitolF* barra = TTitolF::De(titol);
        // setParent hides a widget, so the Sincronitza call below is also what makes a moved bar
        // visible again.
        if (!barra)
            barra = new TTitolF(*titol, pareTitols);
        else if (barra->parentWidget() != pareTitols)
            barra->setParent(pareTitols);
        barra->Sincronitza();
        barra->raise();
        titols.append(barra);
    }
    for (const QPointer<TTitolF>& t : std::as_const(fTitols))
        if (t && !titols.contains(t))
            delete t.data();
    fTitols = titols;

    // The user-level ruler's marks, one a page, at the strip's right edge.
    for (const QPointer<QWidget>& m : std::as_const(fMarques))
        delete m.data();
    fMarques.clear();
    if (informe.TitolsAlsRegles && fPareTitols)
        for (const TMarcaPlanaRegla& marca : std::as_const(informe.MarquesReglaVertical)) {
            auto* w = new QWidget(fPareTitols);
            w->setObjectName(QStringLiteral("MarcaPlana%1").arg(marca.Plana));
            w->setAutoFillBackground(true);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, ColorBarresDissenyador(marca.Color));
            w->setPalette(p);
            // A strip 20 pixels wide puts the mark at x 16. A mark of height 0 still gets 1 pixel.
            w->setGeometry(fPareTitols->width() - 4, marca.Top, 4, qMax(1, marca.Alcada));
            // Clicks pass through the mark to whatever lies beneath it, so it does not get in the
            // way of a drag.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            w->show();
            fMarques.append(w);
        }
    // The marks were created after the bars and would cover them.
    for (const QPointer<TTitolF>& t : std::as_const(fTitols))
        if (t)
            t->raise();
    update();
}

TVistaPlanaDisseny* TVistaInforme::VistaPlana(const TPlanaDisseny* parPlana) const
{
    return TVistaPlanaDisseny::De(parPlana);
}

QList<TTitolF*> TVistaInforme::Titols() const
{
    QList<TTitolF*> r;
    for (const QPointer<TTitolF>& t : fTitols)
        if (t)
            r.append(t);
    return r;
}

QList<QWidget*> TVistaInforme::MarquesRegla() const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& m : fMarques)
        if (m)
            r.append(m);
    return r;
}

bool TVistaInforme::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::ContextMenu)
        if (auto* vista = dynamic_cast<TVistaItemDisseny*>(parObjecte); vista && vista->Item()) {
            // popup returns at once, so nobody here can free the menu; it deletes itself on
            // closing. Returning true keeps the event from the item's window.
            QMenu* menu = CreaMenuContextualItem(*vista->Item(), vista);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(parEvent)->globalPos());
            return true;
        }
    return QWidget::eventFilter(parObjecte, parEvent);
}

void TVistaInforme::paintEvent(QPaintEvent*)
{
    if (!fInforme)
        return;
    QPainter pintor(this);
    pintor.fillRect(rect(), EsDissenyUsuari() ? QColor(Qt::white) : ColorBarresDissenyador(fInforme->Color));
    // Several records across: a dashed line along the top.
    if (fInforme->RegHoritzontals >= 2) {
        QPen ploma(Qt::black);
        ploma.setStyle(Qt::DashLine);
        pintor.setPen(ploma);
        pintor.drawLine(0, 0, width(), 0);
    }
}

// ---- Item context menu and deletion

bool EsborraItemAmbConfirmacio(TItemInforme& parItem)
{
    const TFitxerDLL* fitxer = parItem.FitxerIdioma();
    const int resposta = MostraPreguntaStd(TextInforme(fitxer, 40002), TextInforme(fitxer, 42003),
                                           bsAceptar | bsCancelar, fitxer);
    if (resposta != 1)
        return false;
    // The report has to be found through the item's page before the delete. When this function
    // returns true, the caller's reference is no longer valid.
    TInforme* informe = nullptr;
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare()))
        informe = plana->Informe();
    delete &parItem;
    if (TFInforme* finestra = DonaDissenyadorInforme(informe))
        finestra->Refresca();
    return true;
}

QMenu* CreaMenuContextualItem(TItemInforme& parItem, QWidget* parPare)
{
    auto* menu = new QMenu(parPare);
    const TFitxerDLL* fitxer = parItem.FitxerIdioma();
    // The menu outlives this call and the item may be deleted while it is open, so each command
    // holds a guarded pointer and checks it first.
    QPointer<TItemInforme> item(&parItem);
    const auto refresca = [item] {
        if (!item)
            return;
        if (auto* plana = dynamic_cast<TPlanaDisseny*>(item->Pare()))
            if (TFInforme* finestra = DonaDissenyadorInforme(plana->Informe()))
                finestra->Refresca();
    };
    // No refresh here, unlike the other commands: the deletion refreshes the designer itself, and
    // the item is then gone.
    menu->addAction(TextInforme(fitxer, 42000), menu, [item] {
        if (item)
            EsborraItemAmbConfirmacio(*item);
    });
    menu->addAction(TextInforme(fitxer, 42001), menu, [item, refresca] {
        if (item && item->Pare())
            item->Pare()->PortaAlDavant(item.data());
        refresca();
    });
    menu->addAction(TextInforme(fitxer, 42002), menu, [item, refresca] {
        if (item && item->Pare())
            item->Pare()->EnviaAlFons(item.data());
        refresca();
    });
    menu->addSeparator();
    menu->addAction(TextInforme(fitxer, 40532), menu, [item, refresca] {
        if (item)
            item->EditaPropietats(nullptr);
        refresca();
    });
    // A picture's own commands: cut, copy, paste and load its picture.
    if (auto* imatge = dynamic_cast<TNouImage*>(&parItem))
        AfegeixOrdresImatgeMenu(*menu, *imatge);
    // Opening the menu selects the item first, as a click on it does.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [item] {
        if (auto* plana = item ? dynamic_cast<TPlanaDisseny*>(item->Pare()) : nullptr)
            plana->SeleccionaItem(item, false);
    });
    return menu;
}
