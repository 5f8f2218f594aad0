// TM61SGrid, second file: the in-place editor's keys and validation, and the grid's keys, mouse,
// wheel, scrolling and focus.

#include "M61SGRID.h"

#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {


bool TeclaMoviment(int parTecla)
{
    switch (parTecla) {
    case Qt::Key_Home: case Qt::Key_PageUp: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageDown: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

}  // namespace

// --- the in-place editor ---------------------------------------------------------------------

TM61SInplaceEdit::TM61SInplaceEdit(TM61SGrid* parGrid)
    : TM61Edit(parGrid->viewport())
    , grid_(parGrid)
{
    hide();
    setFrame(false);
}

// Completes the typed date from the default one, shows it and checks it. Empty text passes unless
// Enter was pressed, in which case CompletaData receives it together with the default date.
bool TM61SInplaceEdit::ValidaData(bool parPerEnter)
{
    const QString text = this->text();
    if (text.trimmed().isEmpty() && !parPerEnter)
        return true;
    const QString dataDefecte = TextDataDefecte(Config().DataDefecte);
    QString completa = CompletaData(text, dataDefecte);
    if (Config().MaxLength == 5)
        completa = completa.left(5);
    setText(completa);
    QString copia = m61sgrid::AmbSegle(completa);
    // A five-character date is checked with the tail of the default date: "12/03" with a default
    // of "01/01/24" is checked as "12/03/24", while the editor goes on showing "12/03".
    if (Config().MaxLength == 5)
        copia = completa + dataDefecte.mid(5);
    // The grid's own handler replaces the conversion check below and its answer is final.
    if (grid_->OnValidaEspecialData)
        return grid_->OnValidaEspecialData(grid_, grid_->Col(), grid_->Row(), copia);
    // A date that cannot be converted is reported by an exception, which here only means a refused
    // value.
    try {
        m61::TexteAData(copia);
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

// Returns the outcome and also leaves it in ValidacioOK, which focusOutEvent reads to avoid
// checking the same text twice. Validat only tells that the check has run, even when it refused
// the value.
bool TM61SInplaceEdit::Valida(bool parPerEnter)
{
    ValidacioOK = true;
    const bool filaEnBlanc = grid_->FilaEnBlanc(Fila);
    // A row still blank may be left without any check; only Enter forces one.
    if (filaEnBlanc && !parPerEnter) {
        Validat = true;
        return true;
    }
    if (!filaEnBlanc && Config().Tipus == TM61TipusEdit::tData && (!text().isEmpty() || parPerEnter))
        ValidacioOK = ValidaData(parPerEnter);
    const bool refusatAbans = !ValidacioOK;
    if (ValidacioOK) {
        QString valor = DonaValorEdit(Config(), text());
        if (grid_->OnValida) {
            // A grid with OnValida decides alone; the numeric check is for the listed types when
            // no handler is set, and it lets empty values through.
            ValidacioOK = grid_->OnValida(grid_, valor);
        } else if (const int tipus = int(Config().Tipus); ((tipus >= 1 && tipus <= 8) || tipus == 13) && !valor.isEmpty()) {
            QString punt = valor;
            punt.replace(m61::SeparadorDecimal(), QStringLiteral("."));
            bool correcte = false;
            punt.toDouble(&correcte);
            ValidacioOK = correcte;
        }
        // The text is written back from valor even after a refusal, so the editor shows the value
        // in its display form.
        setText(PosaValorEdit(Config(), valor));
        if (!ValidacioOK)
            setCursorPosition(int(text().size()));
    }
    Validat = true;
    if (refusatAbans || !ValidacioOK) {
        QApplication::beep();
        setCursorPosition(int(text().size()));
    }
    return ValidacioOK;
}

// The value goes into the cell it was opened on.
void TM61SInplaceEdit::GuardaLinia()
{
    const QString valor = DonaValorEdit(Config(), text());
    const QString cella = grid_->Cells(Columna, Fila);
    if (LiniaActual == 1)
        grid_->PosaCells(Columna, Fila, valor + QChar(13) + m61sgrid::DonaLiniaCel(cella, 2));
    else
        grid_->PosaCells(Columna, Fila, m61sgrid::DonaLiniaCel(cella, 1) + QChar(13) + valor);
}

// Loads the other line from the cell without storing the current one, so GuardaLinia has to come
// first when the text must be kept.
void TM61SInplaceEdit::PassaALinia(int parLinia)
{
    const QString cella = grid_->Cells(Columna, Fila);
    const int mitjaFila = grid_->rowHeight(Fila - 1) / 2;
    LiniaActual = parLinia;
    if (parLinia == 2) {
        setText(m61sgrid::DonaLiniaCel(cella, 2));
        move(x(), y() + mitjaFila);
    } else {
        setText(m61sgrid::DonaLiniaCel(cella, 1) + QLatin1Char(' '));
        move(x(), grid_->visualRect(grid_->model()->index(Fila - 1, Columna)).top() - 1);
    }
    selectAll();
}

// Writes the text into the cell and closes the editor through Repinta. It does no checking, so
// callers run Valida first.
void TM61SInplaceEdit::GuardaValor()
{
    if (grid_->LiniesCella(Columna) > 1) {
        GuardaLinia();
        Repinta();
        grid_->RefrescaColumna();
        return;
    }
    const QString valor = DonaValorEdit(Config(), text());
    // A short date is stored with the two-digit year of DataReferencia: "12/03" in 2007 becomes
    // "12/03/07". An empty one leaves the cell as it was.
    if (Config().Tipus == TM61TipusEdit::tData && Config().MaxLength == 5) {
        if (!valor.trimmed().isEmpty())
            grid_->PosaCells(Columna, Fila, valor.left(5) + QStringLiteral("/") + QString::number(grid_->DataReferencia.date().year() % 100).rightJustified(2, u'0'));
    } else {
        grid_->PosaCells(Columna, Fila, valor);
    }
    Repinta();
    grid_->RefrescaColumna();
}

void TM61SInplaceEdit::Repinta()
{
    // Read before hide(), because hiding a focused widget takes the focus from it. The grid gets
    // the focus back only if its editor had it, so a click on another control is respected.
    const bool teniaFocus = hasFocus();
    hide();
    grid_->viewport()->update(geometry().adjusted(-1, -1, 0, 1));
    if (teniaFocus)
        grid_->setFocus();
}

void TM61SInplaceEdit::focusOutEvent(QFocusEvent* parEvent)
{
    TM61Edit::focusOutEvent(parEvent);
    // Repinta hides the editor before the focus moves, so a value already stored is not stored
    // again here.
    if (!isVisible())
        return;
    // When the grid itself has gone from the screen the text is dropped without a check.
    if (!grid_->isVisible()) {
        hide();
        return;
    }
    // A refused value takes the focus back, but only through the event queue, once the present
    // focus change has finished. By then the editor may have been closed, hence the second
    // isVisible().
    if (ValidacioOK || Valida(false))
        GuardaValor();
    else
        QMetaObject::invokeMethod(this, [this] { if (isVisible()) setFocus(); }, Qt::QueuedConnection);
}

bool TM61SInplaceEdit::event(QEvent* parEvent)
{
    // Tab and Escape never leave the grid from its editor.
    if (parEvent->type() == QEvent::KeyPress) {
        // QWidget::event() turns Tab into a focus change before keyPressEvent is called, so it has
        // to be caught here. Escape is not stopped at this point: keyPressEvent stores the value
        // and sends the key on to the grid.
        const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
            parEvent->accept();
            return true;
        }
    }
    return TM61Edit::event(parEvent);
}

void TM61SInplaceEdit::keyPressEvent(QKeyEvent* parEvent)
{
    const int tecla = parEvent->key();
    const Qt::KeyboardModifiers mods = parEvent->modifiers();
    const bool alt = mods & Qt::AltModifier;
    // Any key that carries text makes the earlier check stale. Return and Enter carry text too but
    // change nothing, so they are left out.
    if (!parEvent->text().isEmpty() && tecla != Qt::Key_Return && tecla != Qt::Key_Enter) {
        Validat = false;
        ValidacioOK = false;
    }
    // Ctrl+Delete acts on the row and not on the text, so the editor closes without storing and
    // the grid's keyPressEvent receives the same event.
    if (tecla == Qt::Key_Delete && (mods & Qt::ControlModifier) && grid_->Escritura) {
        setText(QString());
        Repinta();
        QApplication::sendEvent(grid_, parEvent);
        return;
    }
    if (tecla == Qt::Key_Backspace && cursorPosition() == 0 && (selectedText().size() <= 1 || selectedText() == text())) {
        if (LiniaActual == 2 && grid_->LiniesCella(Columna) > 1) {
            GuardaLinia();
            PassaALinia(1);
            return;
        }
        if (!Valida(false))
            return;
        GuardaValor();
        if (grid_->AutoPos != TSAutoPos::apNo)
            grid_->Retrocedeix();
        return;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Set before Valida(true), so that the validation already runs with the new state.
        if (Config().Tipus == TM61TipusEdit::tData)
            grid_->DataBuidaAcceptada = text().trimmed().isEmpty();
        if (!Valida(true))
            return;
        TM61SGrid* grid = grid_;
        // RowCount() includes the header, so the last row is RowCount() - 1. In a grid that cannot
        // grow, Enter on the last editable column of that row stores the value and leaves for the
        // next control.
        if (!grid->PermetCreixer && grid->Row() == grid->RowCount() - 1) {
            const int ultima = grid->UltimaColumnaEditable();
            if (grid->Col() == ultima) {
                GuardaValor();
                grid->PassaAlControlSeguent();
                // If the next control is another grid, entry starts at its first cell, or moves on
                // from there when its OnPreValida refuses that cell.
                if (auto* seguent = qobject_cast<TM61SGrid*>(QApplication::focusWidget())) {
                    seguent->setCurrentCell(0, 0);
                    if (seguent->OnPreValida && !seguent->OnPreValida(seguent))
                        seguent->Avanca();
                }
                return;
            }
        }
        // Enter on the first line of a two-line cell only goes down to the second; the grid
        // advances after that one.
        if (LiniaActual == 1 && grid->LiniesCella(Columna) > 1) {
            GuardaLinia();
            PassaALinia(2);
            return;
        }
        GuardaValor();
        if (grid->AutoPos != TSAutoPos::apNo) {
            grid->Avanca();
            // Opens the editor on the last row if Avanca left the focus on the grid with none
            // open.
            if (grid->hasFocus() && grid->Row() == grid->RowCount() - 1 && !grid->EditorVisible())
                grid->ObreEditor(kObreEditor);
        }
        return;
    }
    // These keys belong to the grid, but the value has to be accepted and stored first. A refusal
    // keeps the editor open and the key is lost.
    if ((tecla == Qt::Key_Escape || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown || tecla == Qt::Key_Up
         || tecla == Qt::Key_Down)) {
        if (alt && (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
            return;
        if (!Valida(false))
            return;
        GuardaValor();
        setEnabled(false);
        // The grid gets a fresh event with the same key and modifiers, and its keyPressEvent
        // decides what the key does.
        QKeyEvent copia(QEvent::KeyPress, tecla, mods);
        QApplication::sendEvent(grid_, &copia);
        return;
    }
    TM61Edit::keyPressEvent(parEvent);
}

// --- the grid's keys -------------------------------------------------------------------------

bool TM61SGrid::focusNextPrevChild(bool)
{
    // Tab never takes the focus out of the grid.
    return true;
}

void TM61SGrid::PassaAlControlSeguent()
{
    // Sets the focus directly, since focusNextPrevChild reports success without moving it.
    if (QWidget* seguent = DonaControlSeguent(window(), this, true); seguent && seguent != this)
        seguent->setFocus(Qt::TabFocusReason);
}

// The order of the tests matters: Tab and Escape come before the read-only list, which consumes
// every other key, and the editing keys come before the plain text that opens the editor.
void TM61SGrid::keyPressEvent(QKeyEvent* parEvent)
{
    if (bloquejat_)
        return;
    const int tecla = parEvent->key();
    const Qt::KeyboardModifiers mods = parEvent->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
        setSelectionBehavior(FixarRowSelect ? SelectRows : SelectItems);
        return;
    }
    if (tecla == Qt::Key_Escape) {
        if (QWidget* finestra = window(); finestra && finestra != this)
            finestra->close();
        return;
    }
    // Comes after Escape, so that a read-only list can still close its window.
    if (ColumnaSeleccio >= 0 && !Escritura) {
        TeclaSeleccioLectura(parEvent);
        return;
    }
    // Any key without Ctrl drops the marks. Ctrl itself is tested as a key as well, since its own
    // press may arrive without the modifier and must not clear what a following Ctrl+Space is to
    // change.
    if (ColumnaSeleccio >= 0 && Escritura && !ctrl && tecla != Qt::Key_Control)
        EsborraSeleccio();
    entrada_ = false;
    if (tecla == Qt::Key_Delete) {
        // With a whole row selected, or with Ctrl, Delete removes rows; otherwise it opens the
        // current cell with an empty editor, and the cell changes only when that editor stores its
        // value.
        if (Escritura && (selectionBehavior() == SelectRows || ctrl)) {
            if (PermetCreixer || PermetInserir) {
                const int files = RowCount();
                const QModelIndexList seleccio = selectionModel()->selectedRows();
                int de = Row(), fins = Row();
                if (!ctrl && !seleccio.isEmpty()) {
                    de = seleccio.first().row() + 1;
                    fins = de;
                    // selectedRows() promises no order, so both ends are searched for: model rows
                    // 4 and 2 give grid rows 3 to 5.
                    for (const QModelIndex& index : seleccio) {
                        de = std::min(de, index.row() + 1);
                        fins = std::max(fins, index.row() + 1);
                    }
                }
                if (EsborraFiles(de, fins) && PermetInserir && !PermetCreixer && RowCount() < files)
                    AfegeixFilaAlFinal();
            }
            setSelectionBehavior(FixarRowSelect ? SelectRows : SelectItems);
            setCurrentCell(currentRow(), 0);
            if (OnDEspresEsborra)
                OnDEspresEsborra(this);
        } else if (Escritura && (!OnPreValida || OnPreValida(this))) {
            ObreEditor(kObreEditor);
            if (editor_)
                editor_->setText(QString());
        }
        return;
    }
    // Shift switches to selecting whole rows. A blank current row is removed first, but only with
    // RowCount() above 2, so that one row remains under the header. Ctrl+Shift is left to the
    // marks when there is a selection column.
    if (shift && !(ColumnaSeleccio >= 0 && ctrl)) {
        if (PermetSeleccioFila)
            setSelectionBehavior(SelectRows);
        if (!PermetEnBlanc && FilaEnBlanc(Row()) && RowCount() > 2)
            EsborraFiles(Row(), Row());
    } else if (ctrl && tecla == Qt::Key_Space && ColumnaSeleccio >= 0) {
        MarcaSeleccio(Row(), !FilaSeleccionada(Row()), true);
        return;
    } else {
        setSelectionBehavior(FixarRowSelect ? SelectRows : SelectItems);
    }
    // Read only now, because removing a blank row above may change both Row() and RowCount().
    const bool ultimaFila = Row() == RowCount() - 1;
    if (ctrl && tecla == Qt::Key_Insert) {
        // ValidaLinia comes last, so the row is checked only when an insertion is otherwise
        // allowed.
        if (Escritura && PermetInserir && (PermetEnBlanc || !FilaEnBlanc(Row())) && ValidaLinia()) {
            const int fila = Row();
            InsereixFilaA(fila);
            // A grid that cannot grow gives up its last row to make room for the new one.
            if (!PermetCreixer)
                PosaRowCount(RowCount() - 1);
            setCurrentCell(fila - 1, 0);
            ObreEditor(kObreEditor);
        }
        return;
    }
    // Opens the editor on the existing value with the cursor at the start and nothing selected, so
    // typing adds to the text and does not replace it.
    if (tecla == Qt::Key_Insert && !ctrl) {
        if (Escritura && (!OnPreValida || OnPreValida(this))) {
            ObreEditor(kObreEditor);
            if (editor_) {
                editor_->setCursorPosition(0);
                editor_->deselect();
            }
            ActualitzaBotoINS(false);
        }
        return;
    }
    if (tecla == Qt::Key_Down && !alt) {
        // Down on the last row adds a row only in a writable grid that may grow, and only after
        // the current row is accepted; otherwise the key does nothing.
        if (ultimaFila) {
            if (Escritura && PermetCreixer && (PermetEnBlanc || !FilaEnBlanc(Row())) && selectionBehavior() != SelectRows
                && ValidaLinia()) {
                AfegeixFilaAlFinal();
                ObreEditor(kObreEditor);
            }
            return;
        }
        if (!PermetEnBlanc && FilaEnBlanc(Row())) {
            // Leaving a blank row downwards removes it. The same index then holds the row that was
            // below: with row 3 blank, old row 4 becomes row 3, so the move is already done and
            // the base class must not add another.
            const int fila = currentRow();
            const int columna = Col();
            MouFilesAmunt(Row(), Row());
            BuidaFila(RowCount() - 1);
            PosaRowCount(RowCount() - 1);
            setCurrentCell(std::min(fila, rowCount() - 1), columna);
            return;
        }
    }
    if (alt && (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
        return;
    // A typed character opens the editor and is handed to it, with both Enter keys reduced to
    // character 13. Combinations with Ctrl or Alt are left for the base class.
    if (!parEvent->text().isEmpty() && !ctrl && !alt && !TeclaMoviment(tecla)) {
        const QChar caracter = (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) ? QChar(13) : parEvent->text().at(0);
        ObreEditor(caracter);
        return;
    }
    if (TeclaMoviment(tecla)) {
        int destinacio = Row();
        if (tecla == Qt::Key_Up) destinacio = Row() - 1;
        else if (tecla == Qt::Key_Down) destinacio = Row() + 1;
        // SeleccionaCella can veto the move before the base class makes it. A target outside the
        // rows is not asked about, and keys other than Up and Down ask about the current cell.
        if (destinacio >= 1 && destinacio < RowCount() && !SeleccionaCella(Col(), destinacio))
            return;
    }
    QTableWidget::keyPressEvent(parEvent);
}

void TM61SGrid::keyReleaseEvent(QKeyEvent* parEvent)
{
    // The marks are set on release because only then has the press moved the current row. Ctrl
    // leaves them untouched.
    if (ColumnaSeleccio >= 0 && !Escritura && TeclaMoviment(parEvent->key())) {
        if (parEvent->modifiers() & Qt::ShiftModifier)
            SeleccionaRangFins(Row());
        else if (!(parEvent->modifiers() & Qt::ControlModifier))
            MarcaSeleccio(Row(), true, true);
        return;
    }
    QTableWidget::keyReleaseEvent(parEvent);
}

// --- mouse, wheel, scrolling, focus ----------------------------------------------------------

void TM61SGrid::mousePressEvent(QMouseEvent* parEvent)
{
    const QPoint punt = parEvent->position().toPoint();
    // Pictures come first, even while the grid is locked, and a click taken by one neither moves
    // the current cell nor opens the editor.
    if (const QModelIndex premuda = indexAt(punt); premuda.isValid() && ClicAImatge(punt, premuda.column(), premuda.row() + 1))
        return;
    if (bloquejat_)
        return;
    // While the open editor holds a refused value, the click must not move to another cell.
    if (EditorRefusat())
        return;
    potArrossegar_ = DragMode == TDragMode::dmAutomatic && parEvent->button() == Qt::LeftButton;
    puntPremut_ = parEvent->position().toPoint();
    // Kept before the base class moves the current cell; comparing them later tells a second click
    // on the same cell from a first one.
    const int filaAbans = Row();
    const int columnaAbans = Col();
    const bool entrada = entrada_;
    entrada_ = false;
    filaAbansClic_ = filaAbans;
    // True only during the base class call, so code reached from it can tell a move made by a
    // click.
    reposicionantClic_ = true;
    QTableWidget::mousePressEvent(parEvent);
    reposicionantClic_ = false;
    const QModelIndex index = indexAt(parEvent->position().toPoint());
    if (!index.isValid())
        return;
    const int fila = index.row() + 1;
    const bool ctrl = parEvent->modifiers() & Qt::ControlModifier;
    const bool shift = parEvent->modifiers() & Qt::ShiftModifier;
    if (ColumnaSeleccio >= 0 && !Escritura) {
        if (shift) {
            SeleccionaRangFins(fila);
        } else if (ctrl) {
            MarcaSeleccio(fila, !FilaSeleccionada(fila), true);
        } else {
            EsborraSeleccio();
            MarcaSeleccio(fila, true, true);
        }
        return;
    }
    if (ColumnaSeleccio >= 0) {
        if (ctrl)
            MarcaSeleccio(fila, !FilaSeleccionada(fila), true);
        else
            EsborraSeleccio();
    }
    // Editing starts on a click in the cell that was already current. The click that brought the
    // focus in does not count, as entrada_ was still true, and Ctrl is kept for the marks.
    if (parEvent->button() == Qt::LeftButton && fila == filaAbans && index.column() == columnaAbans && !entrada
        && !(ctrl && ColumnaSeleccio >= 0) && !EditorVisible()) {
        ObreEditor(kObreEditor);
        // In the lower half of a two-line cell the second line is edited at once.
        const QRect cella = visualRect(index);
        if (EditorVisible() && LiniesCella(index.column()) > 1
            && parEvent->position().toPoint().y() >= cella.top() + cella.height() / 2)
            editor_->PassaALinia(2);
    }
}

void TM61SGrid::mouseReleaseEvent(QMouseEvent* parEvent)
{
    QTableWidget::mouseReleaseEvent(parEvent);
    potArrossegar_ = false;
    if (arrossegament_) {
        AcabaArrossegament(parEvent->globalPosition().toPoint());
        return;
    }
    // Completes a Ctrl click that has just removed a mark: the last marked row is marked again, or
    // the current cell moves to a marked neighbour, so the current row is always a marked one.
    if (ColumnaSeleccio >= 0 && !Escritura && (parEvent->modifiers() & Qt::ControlModifier)) {
        if (!HiHaSeleccio())
            MarcaSeleccio(Row(), true, true);
        else if (!FilaSeleccionada(Row()))
            setCurrentCell(FilaSeleccionadaVeina(Row()) - 1, Col());
    }
}

void TM61SGrid::wheelEvent(QWheelEvent* parEvent)
{
    // The wheel is swallowed while the editor is open, so the cell being edited stays in place.
    if ((parEvent->modifiers() & Qt::AltModifier) || EditorVisible()) {
        parEvent->accept();
        return;
    }
    const bool amunt = parEvent->angleDelta().y() > 0;
    QTableWidget::wheelEvent(parEvent);
    // At either end the wheel acts as an arrow key, and on the last row of a grid that can grow it
    // may thus add a row. The event is created with new because postEvent takes ownership of it.
    if (amunt && Row() == 1)
        QApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    else if (!amunt && Row() == RowCount() - 1)
        QApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
}

void TM61SGrid::scrollContentsBy(int parDx, int parDy)
{
    if (editor_ && editor_->isVisible() && EditorRefusat()) {
        // A refused value holds the view where it is.
        const QSignalBlocker blocH(horizontalScrollBar());
        const QSignalBlocker blocV(verticalScrollBar());
        // The bars have already moved when this runs, and the deltas are old value minus new: from
        // 10 to 13 parDy is -3, and 13 - 3 restores 10. The blocked signals keep this from calling
        // the method again.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + parDx);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + parDy);
        return;
    }
    QTableWidget::scrollContentsBy(parDx, parDy);
    if (EditorVisible())
        editor_->move(editor_->pos() + QPoint(parDx, parDy));
}

void TM61SGrid::focusInEvent(QFocusEvent* parEvent)
{
    if (bloquejat_)
        return;
    QTableWidget::focusInEvent(parEvent);
    // Marks that the focus has just arrived; mousePressEvent reads it and the next key or click
    // clears it.
    entrada_ = true;
    if (AnarAlFinal) {
        // A request for one use, cleared before the editor opens and moves the focus again.
        AnarAlFinal = false;
        if (Escritura) {
            AfegeixFilaAlFinal();
            ObreEditor(kObreEditor);
        } else {
            setCurrentCell(rowCount() - 1, std::max(0, Col()));
        }
    }
    // RowCount() of 2 means a single row under the header. If it is blank, entry starts at once;
    // hasFocus() is asked again because the steps above may have passed the focus to the editor.
    if (hasFocus() && RowCount() == 2 && !EditorVisible() && FilaEnBlanc(1) && !FixarRowSelect) {
        setCurrentCell(0, 0);
        ObreEditor(kObreEditor);
        if (editor_)
            editor_->deselect();
    }
    ActualitzaBotoINS(true);
}

void TM61SGrid::focusOutEvent(QFocusEvent* parEvent)
{
    QTableWidget::focusOutEvent(parEvent);
    // Focus going to the grid's own editor does not count as leaving, or the blank row about to be
    // filled would be removed.
    if (editor_ && QApplication::focusWidget() == editor_)
        return;
    if (!EditorVisible() && !PermetEnBlanc && FilaEnBlanc(Row()) && RowCount() > 2)
        EsborraFiles(Row(), Row());
    ActualitzaBotoINS(false);
}
