// TM61SGrid, fifth file: dragging rows between grids with the drag object that scrolls the
// target while the pointer rests above or below its rows.

#include "M61SGRID.Arrossega.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

// The pointer usually rests on a grid's viewport or header, so the search climbs the parents until
// it meets the grid itself; null when there is none.
TM61SGrid* GridSotaPunter(const QPoint& parGlobal)
{
    for (QWidget* widget = QApplication::widgetAt(parGlobal); widget; widget = widget->parentWidget())
        if (auto* grid = qobject_cast<TM61SGrid*>(widget))
            return grid;
    return nullptr;
}

}  // namespace

TM61SGridDragObject::TM61SGridDragObject(TM61SGrid* parOrigen, TM61SGrid* parDesti)
    : Origen(parOrigen)
    , Desti(parDesti)
{
    if (parOrigen) {
        const QList<QTableWidgetSelectionRange> rangs = parOrigen->selectedRanges();
        // With nothing selected the current cell stands in; Row() is stored as it comes, while the
        // Qt ranges below count rows from 0 and need + 1.
        if (rangs.isEmpty()) {
            SeleccioEsquerra = SeleccioDreta = std::max(0, parOrigen->Col());
            SeleccioDalt = SeleccioBaix = parOrigen->Row();
        } else {
            SeleccioEsquerra = rangs.first().leftColumn();
            SeleccioDreta = rangs.first().rightColumn();
            SeleccioDalt = rangs.first().topRow() + 1;
            SeleccioBaix = rangs.first().bottomRow() + 1;
            // Several ranges merge into their bounding rectangle: Qt rows 1 to 2 and row 5 give
            // SeleccioDalt 2 and SeleccioBaix 6, with the rows between included.
            for (const QTableWidgetSelectionRange& rang : rangs) {
                SeleccioEsquerra = std::min(SeleccioEsquerra, rang.leftColumn());
                SeleccioDreta = std::max(SeleccioDreta, rang.rightColumn());
                SeleccioDalt = std::min(SeleccioDalt, rang.topRow() + 1);
                SeleccioBaix = std::max(SeleccioBaix, rang.bottomRow() + 1);
            }
        }
    }
    temporitzador_.setInterval(100);
    connect(&temporitzador_, &QTimer::timeout, this, &TM61SGridDragObject::PasAutoDesplacament);
    temporitzador_.start();
}

TM61SGridDragObject::~TM61SGridDragObject()
{
    // Desti is a QPointer, so it reads null if the target was destroyed during the drag.
    if (Desti)
        Desti->viewport()->update();
}

void TM61SGridDragObject::PasAutoDesplacament()
{
    // DonaCursorArrossega stops the timer over the rows and calls this step directly outside them,
    // which sets the ticks going again.
    if (!temporitzador_.isActive())
        temporitzador_.start();
    if (!Desti || !Desti->OnDragOver)
        return;
    const QPoint punt = Desti->viewport()->mapFromGlobal(darreraPosicio_);
    // The answer is dropped: a tick changes neither the cursor nor arrossegamentAcceptat_, which
    // wait for the next mouse move.
    bool accepta = false;
    Desti->OnDragOver(Desti, this, punt.x(), punt.y(), TDragState::dsDragMove, accepta);
}

QCursor TM61SGridDragObject::DonaCursorArrossega(bool parAccepta, const QPoint& parGlobal)
{
    // Kept for the ticks, which arrive without a mouse event while the pointer is still.
    darreraPosicio_ = parGlobal;
    const QCursor cursor(parAccepta ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    if (!Desti)
        return cursor;
    const QPoint origen = Desti->mapToGlobal(QPoint(0, 0));
    // The band is one default row high: with the grid's top at 200, rows of 20 and a height of
    // 300, scrolling runs for y below 220 or above 500.
    const int bandaTitols = origen.y() + Desti->verticalHeader()->defaultSectionSize();
    const bool dinsAmplada = parGlobal.x() > origen.x() && parGlobal.x() < origen.x() + Desti->width();
    if (dinsAmplada && (parGlobal.y() < bandaTitols || parGlobal.y() > origen.y() + Desti->height()))
        PasAutoDesplacament();
    else
        temporitzador_.stop();
    return cursor;
}

// --- the grid's side -----------------------------------------------------------------------

TM61SGrid::~TM61SGrid()
{
    if (!arrossegament_)
        return;
    // A grid destroyed in mid-drag still owns the object and the override cursor set by BeginDrag;
    // without the restore the application would keep that cursor.
    delete arrossegament_;
    QGuiApplication::restoreOverrideCursor();
}

void TM61SGrid::BeginDrag()
{
    if (arrossegament_)
        return;
    TM61SGridDragObject* objecte = nullptr;
    if (OnStartDrag)
        OnStartDrag(this, objecte);
    // Without an object from OnStartDrag the drag goes on with a default one, which has no target
    // and so never scrolls by itself.
    arrossegament_ = objecte ? objecte : new TM61SGridDragObject(this, nullptr);
    destiArrossegament_ = nullptr;
    arrossegamentAcceptat_ = false;
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

// Gives old numbering from viewport coordinates: a negative y is the title row 0, Qt row 0 becomes
// 1, and a point below the last row gives -1.
void TM61SGrid::MouseToCell(int parX, int parY, int& parCol, int& parRow) const
{
    parCol = columnAt(parX);
    if (parY < 0) {
        parRow = 0;
        return;
    }
    const int fila = rowAt(parY);
    parRow = fila < 0 ? -1 : fila + 1;
}

void TM61SGrid::AvisaDesti(TM61SGrid* parDesti, const QPoint& parGlobal, TDragState parEstat, bool& parAccepta)
{
    // Cleared first, so a grid without OnDragOver refuses and an earlier acceptance does not
    // linger.
    parAccepta = false;
    if (!parDesti || !parDesti->OnDragOver)
        return;
    const QPoint punt = parDesti->viewport()->mapFromGlobal(parGlobal);
    parDesti->OnDragOver(parDesti, arrossegament_, punt.x(), punt.y(), parEstat, parAccepta);
}

void TM61SGrid::MouArrossegament(const QPoint& parGlobal)
{
    TM61SGrid* desti = GridSotaPunter(parGlobal);
    // On a change of grid the old one hears dsDragLeave before the new one hears dsDragEnter;
    // dsDragMove starts with the next move. Either may be null.
    if (desti != destiArrossegament_) {
        bool ignorat = false;
        AvisaDesti(destiArrossegament_, parGlobal, TDragState::dsDragLeave, ignorat);
        destiArrossegament_ = desti;
        AvisaDesti(desti, parGlobal, TDragState::dsDragEnter, arrossegamentAcceptat_);
    } else {
        AvisaDesti(desti, parGlobal, TDragState::dsDragMove, arrossegamentAcceptat_);
    }
    QGuiApplication::changeOverrideCursor(arrossegament_->DonaCursorArrossega(arrossegamentAcceptat_, parGlobal));
}

void TM61SGrid::AcabaArrossegament(const QPoint& parGlobal)
{
    // One last move brings the target and its acceptance up to date at the release point.
    MouArrossegament(parGlobal);
    TM61SGridDragObject* objecte = arrossegament_;
    TM61SGrid* desti = destiArrossegament_;
    const bool acceptat = arrossegamentAcceptat_;
    // Cleared before OnDragDrop runs, so the destructor would not free the object a second time;
    // from here on only the local copies are used.
    arrossegament_ = nullptr;
    destiArrossegament_ = nullptr;
    QGuiApplication::restoreOverrideCursor();
    if (acceptat && desti && desti->OnDragDrop) {
        const QPoint punt = desti->viewport()->mapFromGlobal(parGlobal);
        desti->OnDragDrop(desti, objecte, punt.x(), punt.y());
    }
    // Freed after a refused drop too, so handlers must not keep the pointer.
    delete objecte;
}

void TM61SGrid::mouseMoveEvent(QMouseEvent* parEvent)
{
    const QPoint global = parEvent->globalPosition().toPoint();
    if (arrossegament_) {
        MouArrossegament(global);
        return;
    }
    // The drag waits for the platform's distance, counted as across plus down: with a distance of
    // 10, a move of 6 and 4 starts it.
    if (potArrossegar_ && (parEvent->buttons() & Qt::LeftButton)
        && (parEvent->position().toPoint() - puntPremut_).manhattanLength() >= QApplication::startDragDistance()) {
        potArrossegar_ = false;
        BeginDrag();
        // Run at once so that the object has a position before its first tick; the base class is
        // skipped, which keeps Qt from extending the selection during the drag.
        MouArrossegament(global);
        return;
    }
    const QPoint punt = parEvent->position().toPoint();
    const QModelIndex index = indexAt(punt);
    // Off the cells the invalid index has row -1, so the hint is asked for column -1 and row 0.
    MostraHintImatge(viewport(), punt, index.isValid() ? index.column() : -1, index.row() + 1);
    QTableWidget::mouseMoveEvent(parEvent);
}
