// TM61SGrid, third file: row marks, selection marks and sorting by a column.

#include "M61SGRID.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString kMarcat = QStringLiteral("1");
const QString kNoMarcat = QStringLiteral("0");

}  // namespace

// The mark is stored as text in the cell of ColumnaMarca; a negative column means the grid has no
// marks and the call does nothing.
void TM61SGrid::MarcaFila(int parFila, bool parMarca, bool parRepinta)
{
    if (ColumnaMarca < 0)
        return;
    PosaCells(ColumnaMarca, parFila, parMarca ? kMarcat : kNoMarcat);
    if (parRepinta)
        viewport()->update();
}

bool TM61SGrid::FilaMarcada(int parFila) const
{
    return ColumnaMarca >= 0 && Cells(ColumnaMarca, parFila) == kMarcat;
}

void TM61SGrid::MarcaSeleccio(int parFila, bool parMarca, bool parRepinta)
{
    if (ColumnaSeleccio < 0)
        return;
    PosaCells(ColumnaSeleccio, parFila, parMarca ? kMarcat : kNoMarcat);
    // HiHaMarques only says that marks may exist: unmarking one row leaves it set, and
    // EsborraSeleccio resets it after a full pass.
    if (parMarca)
        HiHaMarques = true;
    if (parRepinta)
        viewport()->update();
}

// With a selection column the "1" in the cell decides. Without one, Qt's selection or the current
// row does, with parFila - 1 because Qt counts rows from 0.
bool TM61SGrid::FilaSeleccionada(int parFila) const
{
    if (ColumnaSeleccio >= 0)
        return Cells(ColumnaSeleccio, parFila) == kMarcat;
    const QItemSelectionModel* seleccio = selectionModel();
    return seleccio && seleccio->isRowSelected(parFila - 1, QModelIndex())
        ? true
        : seleccio && parFila - 1 == currentRow();
}

// The flag spares a walk through all the rows on each key or click when nothing has been marked
// since the last clearing.
void TM61SGrid::EsborraSeleccio()
{
    if (!HiHaMarques || ColumnaSeleccio < 0)
        return;
    bool canviat = false;
    for (int fila = 1; fila < RowCount(); ++fila)
        if (FilaSeleccionada(fila)) {
            MarcaSeleccio(fila, false, false);
            canviat = true;
        }
    if (canviat)
        viewport()->update();
    HiHaMarques = false;
}

bool TM61SGrid::HiHaSeleccio() const
{
    if (ColumnaSeleccio < 0)
        return false;
    for (int fila = 1; fila < RowCount(); ++fila)
        if (FilaSeleccionada(fila))
            return true;
    return false;
}

// Falls back to the current row when no row is selected, so callers that need a real selection ask
// HiHaSeleccio first.
int TM61SGrid::PrimeraSeleccionada() const
{
    for (int fila = 1; fila < RowCount(); ++fila)
        if (FilaSeleccionada(fila))
            return fila;
    return Row();
}

// The nearest selected row above parFila wins; after that the search goes down from the current
// row, and parFila itself comes back if none is found.
int TM61SGrid::FilaSeleccionadaVeina(int parFila) const
{
    for (int fila = parFila - 1; fila >= 1; --fila)
        if (FilaSeleccionada(fila))
            return fila;
    for (int fila = Row() + 1; fila < RowCount(); ++fila)
        if (FilaSeleccionada(fila))
            return fila;
    return parFila;
}

// Shift with a movement key or a click: from the anchor (the first selected row) to the row.
void TM61SGrid::SeleccionaRangFins(int parFila)
{
    // The anchor has to be read before the marks are erased. With rows 4 to 6 marked and parFila
    // 9, the range becomes 4 to 9; with parFila 2 it becomes 2 to 4.
    const int primera = HiHaSeleccio() ? PrimeraSeleccionada() : parFila;
    // Forces EsborraSeleccio to make its pass, which it skips while the flag is false.
    HiHaMarques = true;
    EsborraSeleccio();
    const int de = std::min(primera, parFila);
    const int fins = std::max(primera, parFila);
    for (int fila = de; fila <= fins; ++fila)
        MarcaSeleccio(fila, true, false);
    viewport()->update();
}

// A read-only list with a selection column: Space and the movement keys, nothing else.
bool TM61SGrid::TeclaSeleccioLectura(QKeyEvent* parEvent)
{
    const int tecla = parEvent->key();
    const bool ctrl = parEvent->modifiers() & Qt::ControlModifier;
    const bool shift = parEvent->modifiers() & Qt::ShiftModifier;
    if (tecla == Qt::Key_Space) {
        if (!ctrl) {
            EsborraSeleccio();
            MarcaSeleccio(Row(), true, true);
        } else if (FilaSeleccionada(Row())) {
            MarcaSeleccio(Row(), false, true);
            // Unmarking with Ctrl never leaves the list without a marked row: the current cell
            // moves to a marked neighbour, or the row is marked again if it was the last one.
            if (HiHaSeleccio())
                setCurrentCell(FilaSeleccionadaVeina(Row()) - 1, Col());
            else
                MarcaSeleccio(Row(), true, true);
        } else {
            MarcaSeleccio(Row(), true, true);
        }
        return true;
    }
    switch (tecla) {
    case Qt::Key_Home: case Qt::Key_PageUp: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageDown: case Qt::Key_End:
        break;
    default:
        return true;
    }
    if ((parEvent->modifiers() & Qt::AltModifier) && (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
        return true;
    // Shift keeps the marks, since the range is drawn from them in keyReleaseEvent once the base
    // class has moved the current row. A plain key clears them here and the new row is marked on
    // release.
    if (!shift || ctrl) {
        if (ctrl)
            return true;
        EsborraSeleccio();
    }
    QTableWidget::keyPressEvent(parEvent);
    return true;
}

// --- sorting ---------------------------------------------------------------------------------

void TM61SGrid::BloquejaRepintat(bool parAllibera)
{
    // No cell is written: the impossible column -123456 carries the request to PosaCells, with row
    // -1 to lock and -2 to release. OrdenaPerColumna has to send both.
    PosaCells(-123456, parAllibera ? -2 : -1, QString());
}

void TM61SGrid::OrdenaPerColumna(int parCol, bool parDescendent)
{
    if (!OnGetEditType)
        return;
    TSTipusCella tipus = TipusDeCella(parCol, Row());
    // Keeps only the last three digits, so 2010 becomes 10 before the sort key is built.
    tipus.Longitud %= 1000;
    tipus.Decimals %= 1000;
    const int filaASituar = Row();
    const int distancia = Row() - TopRow();
    BloquejaRepintat(false);
    QStringList linies;
    linies.reserve(RowCount());
    QList<QStringList> files;
    files.reserve(RowCount());
    for (int fila = 1; fila < RowCount(); ++fila) {
        QStringList celles;
        celles.reserve(columnCount());
        for (int columna = 0; columna < columnCount(); ++columna)
            celles << Cells(columna, fila);
        // Each line joins the sort key and the cells of its row, and linies and files share their
        // indexes, so the order found for one applies to the other.
        linies << m61sgrid::LiniaOrdenacio(m61sgrid::ClauOrdenacio(tipus, Cells(parCol, fila)), celles);
        files << std::move(celles);
    }
    QList<qsizetype> ordre = m61sgrid::OrdreLinies(linies);
    // Reversing the whole order also reverses rows with equal keys.
    if (parDescendent)
        std::reverse(ordre.begin(), ordre.end());
    const QString liniaASituar = filaASituar >= 1 && filaASituar <= linies.size() ? linies.at(filaASituar - 1) : QString();
    int novaFila = filaASituar;
    bool trobada = false;
    {
        // The rows go back as one change of the whole grid, told once below, not once a cell.
        const QSignalBlocker silenci(model());
        for (int i = 0; i < ordre.size(); ++i) {
            const QStringList& celles = files.at(ordre.at(i));
            for (int columna = 0; columna < celles.size() && columna < columnCount(); ++columna)
                PosaCells(columna, i + 1, celles.at(columna));
            // The current row is found again by its content; among identical rows the first one in
            // the new order is taken.
            if (!trobada && linies.at(ordre.at(i)) == liniaASituar) {
                novaFila = i + 1;
                trobada = true;
            }
        }
    }
    // Sent after the blocker's scope has ended, because inside it the signal would be swallowed
    // and the view would keep the old cells.
    if (rowCount() > 0 && columnCount() > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
    // Counts 20 pixels a row, less one: a height of 400 gives 19. With RowCount() 25 and primera
    // 10 only 15 rows would follow, so primera drops to 6 and the view stays full.
    const int capaces = height() / 20 - 1;
    int primera = std::max(1, novaFila - distancia);
    if (RowCount() - primera < capaces)
        primera = std::max(1, RowCount() - capaces);
    setCurrentCell(novaFila - 1, std::max(0, Col()));
    PosaTopRow(primera);
    BloquejaRepintat(true);
    viewport()->update();
}
