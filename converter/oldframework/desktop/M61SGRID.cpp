/*
 * Runs an editable text grid on top of QTableWidget whose callers count the title as row 0, so
 * data row n is Qt row n - 1 and RowCount() is rowCount() + 1. ObreEditor takes a key, may first
 * step to a cell that OnPreValida accepts, asks for the cell's type and shows one reused editor
 * over it. A move to another row through VesACella passes SeleccionaCella, which can drop the
 * blank row being left or refuse the move when OnValidaLinea rejects that row. Direct
 * setCurrentCell calls skip those checks and take Qt's row numbers. Flags such as seleccionant_
 * and PermetUltimaEnBlanc are changed during an operation to hold off nested checks.
 */
#include "M61SGRID.h"

#include "GridPatches.h"
#include "HelpHintWindow.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>

namespace {

// PosaCells tests for this column before it grows the table, so the repaint commands never create
// cells.
constexpr int kColumnaReservada = -123456;

// Backspace, kObreEditor and space pass although they are not part of a number: they open the
// editor on the text already in the cell instead of typing into it.
bool EsTeclaNumerica(QChar parTecla)
{
    return parTecla.isDigit() || parTecla == u'-' || parTecla == u'.' || parTecla == u',' || parTecla == QChar(8)
        || parTecla == kObreEditor || parTecla == u' ';
}

}  // namespace

TM61SGrid::TM61SGrid(QWidget* parParent)
    : QTableWidget(parParent)
    , DataReferencia(QDateTime::currentDateTime())
{
    setRowCount(1);
    setColumnCount(1);
    verticalHeader()->hide();
    // Qt's own item editors stay off; ObreEditor places editor_ over the cell itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    // PosaTopRow relies on this mode: the scroll bar's value is then a row index, not a pixel
    // offset.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Moves without a button show the hints of the cells' pictures.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #C0C0C0; }"));
    AplicaTipusLletra();
    InstallaDibuixGrid(this);
    verticalHeader()->setMinimumSectionSize(1);
    if (!MantenirAlcadaFila) {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        // ObreEditor measures in the same 19 pixel line: it treats a row of 38 as two of them.
        verticalHeader()->setDefaultSectionSize(pantalla && pantalla->geometry().width() < 1024 ? 17 : 19);
    }
    verticalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int parColumna) {
        if (OnTitolClick)
            OnTitolClick(parColumna);
    });
}

void TM61SGrid::AplicaTipusLletra()
{
    setFont(FontDeTipusLletra(TipusLletra));
}

QFont FontDeTipusLletra(int parTipus)
{
    QFont font;
    switch (parTipus) {
    case 0: font = QFont(QStringLiteral("VeltronaTW6"), 6); break;
    case 1: font = QFont(QStringLiteral("VeltronaFX7"), 7); break;
    case 3: font = QFont(QStringLiteral("VeltronaFX9"), 9); break;
    case 4: font = QFont(QStringLiteral("VeltronaFX9"), 9, QFont::Bold); break;
    case 5: font = QFont(QStringLiteral("Tahoma"), 8); break;
    // Kind 2, the default of TipusLletra, lands here with any unknown kind: the configured editing
    // font if there is one, else a fixed font.
    default:
        if (M61GLOB && !M61GLOB->FontEdicio.isEmpty())
            font = QFont(M61GLOB->FontEdicio, M61GLOB->MidaFontEdicio);
        else
            font = QFont(QStringLiteral("VeltronaFX8"), 9);
    }
    return font;
}

// --- cells -----------------------------------------------------------------------------------

QString TM61SGrid::Cells(int parCol, int parRow) const
{
    if (parRow == 0) {
        const QTableWidgetItem* titol = horizontalHeaderItem(parCol);
        return titol ? titol->text() : QString();
    }
    // A cell that was never written has no item and reads as an empty string, just like one
    // holding empty text.
    const QTableWidgetItem* cella = item(parRow - 1, parCol);
    return cella ? cella->text() : QString();
}

// Writing outside the table grows it instead of failing. With 4 data rows RowCount() is 5, and a
// write to row 7 makes 7 data rows.
void TM61SGrid::PosaCells(int parCol, int parRow, const QString& parText)
{
    if (parCol == kColumnaReservada && (parRow == -1 || parRow == -2)) {
        repintatBloquejat_ = parRow == -1;
        // While updates are off the writes still reach the cells; only the painting waits until
        // row -2 is written.
        viewport()->setUpdatesEnabled(!repintatBloquejat_);
        return;
    }
    if (parCol >= columnCount())
        setColumnCount(parCol + 1);
    if (parRow == 0) {
        setHorizontalHeaderItem(parCol, new QTableWidgetItem(parText));
        return;
    }
    if (parRow >= RowCount())
        setRowCount(parRow);
    if (QTableWidgetItem* cella = item(parRow - 1, parCol))
        cella->setText(parText);
    else
        setItem(parRow - 1, parCol, new QTableWidgetItem(parText));
}

void TM61SGrid::PosaRowCount(int parFiles)
{
    // parFiles includes the title row, and at least one data row always stays: 0, 1 and 2 all
    // leave exactly one.
    setRowCount(std::max(1, parFiles - 1));
}

void TM61SGrid::PosaColumnes(int parVisibles, int parNoVisibles)
{
    // Hidden columns must come last, because ColCount() just subtracts their number. With 5
    // visible and 2 hidden, columnCount() is 7, ColCount() is 5 and columns 5 and 6 are hidden.
    ColumnesNoVisibles_ = parNoVisibles;
    setColumnCount(parVisibles + parNoVisibles);
    for (int columna = 0; columna < columnCount(); ++columna)
        setColumnHidden(columna, columna >= parVisibles);
}

// Targets outside the data rows or the table's columns are ignored, and the cursor stays put when
// SeleccionaCella refuses the move.
void TM61SGrid::VesACella(int parCol, int parRow)
{
    if (parRow < 1 || parRow >= RowCount() || parCol < 0 || parCol >= columnCount())
        return;
    if (SeleccionaCella(parCol, parRow))
        setCurrentCell(parRow - 1, parCol, QItemSelectionModel::ClearAndSelect);
}

int TM61SGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top of the viewport; the result is then row 1.
    return std::max(0, rowAt(0)) + 1;
}

void TM61SGrid::PosaTopRow(int parFila)
{
    verticalScrollBar()->setValue(std::max(0, parFila - 1));
}

void TM61SGrid::PosaEnabled(bool parEnabled)
{
    // The widget itself stays enabled in Qt's sense: blocking sets the flag and takes away the
    // focus policy.
    bloquejat_ = !parEnabled;
    setFocusPolicy(bloquejat_ ? Qt::NoFocus : Qt::StrongFocus);
}

void TM61SGrid::InvalidaCella(int parCol, int parRow)
{
    if (parRow >= 1)
        viewport()->update(visualRect(model()->index(parRow - 1, parCol)));
}

TSTipusCella TM61SGrid::TipusDeCella(int parCol, int parRow, quint16 parLongitud) const
{
    // parLongitud is only a preset that the OnGetEditType handler may overwrite. Without M61GLOB,
    // money counts as euros with 2 decimals.
    TSTipusCella tipus;
    tipus.Longitud = parLongitud;
    if (OnGetEditType)
        OnGetEditType(const_cast<TM61SGrid*>(this), parCol, parRow, tipus);
    const bool euros = !M61GLOB || M61GLOB->Euros;
    tipus.Decimals = m61sgrid::AjustaDecimalsMoneda(tipus.Tipus, tipus.Decimals, euros, M61GLOB ? M61GLOB->DecimalsMoneda : 2);
    return tipus;
}

bool TM61SGrid::EditorVisible() const
{
    return editor_ && editor_->isVisible();
}

// Rows outside the data range, the title included, count as blank. Only the visible columns are
// read, so a "0" mark kept in a hidden column does not make a row filled. The call also has a side
// effect: it clears DataBuidaAcceptada when the cursor's column is not a date in that row.
bool TM61SGrid::FilaEnBlanc(int parFila)
{
    if (parFila < 1 || parFila >= RowCount())
        return true;
    const bool data = TipusDeCella(Col(), parFila).Tipus == TM61TipusEdit::tData;
    if (!data)
        DataBuidaAcceptada = false;
    for (int columna = 0; columna < ColCount(); ++columna) {
        // The cell under the open editor may hold an outdated text, so it is skipped here and the
        // editor's own text decides below. An accepted empty date is skipped too.
        if (columna == Col() && parFila == Row() && (EditorVisible() || (data && DataBuidaAcceptada)))
            continue;
        if (!Cells(columna, parFila).trimmed().isEmpty())
            return false;
    }
    if (EditorVisible() && parFila == Row())
        return editor_->text().trimmed().isEmpty() || (DataBuidaAcceptada && data);
    return true;
}

// --- rows ------------------------------------------------------------------------------------

void TM61SGrid::BuidaFila(int parFila)
{
    // Runs over columnCount(), not ColCount(), so hidden columns are reset as well; the mark and
    // selection columns get "0" instead of an empty text.
    for (int columna = 0; columna < columnCount(); ++columna)
        PosaCells(columna, parFila, (columna == ColumnaMarca || columna == ColumnaSeleccio) ? QStringLiteral("0") : QString());
}

void TM61SGrid::MouFilesAmunt(int parDe, int parFins)
{
    // Copies texts without removing rows, so the caller must clear or cut the tail. Deleting rows
    // 2 to 3 with RowCount() 6 copies 4 to 2 and 5 to 3, and leaves the old texts in 4 and 5.
    const int quantes = parFins - parDe + 1;
    for (int fila = parDe; fila + quantes < RowCount(); ++fila)
        for (int columna = 0; columna < columnCount(); ++columna)
            PosaCells(columna, fila, Cells(columna, fila + quantes));
}

void TM61SGrid::InsereixFilaA(int parFila)
{
    setRowCount(rowCount() + 1);
    // Goes from the bottom up so that each row is copied before it is overwritten.
    for (int fila = RowCount() - 1; fila > parFila; --fila)
        for (int columna = 0; columna < columnCount(); ++columna)
            PosaCells(columna, fila, Cells(columna, fila - 1));
    BuidaFila(parFila);
    AjustaUltimaColumna();
    if (OnInserta)
        OnInserta(this);
}

// Returns false as soon as OnEsborra refuses a row, before any text has moved, with the cursor
// left on the refused row.
bool TM61SGrid::EsborraFiles(int parDe, int parFins)
{
    const bool ultimaEnBlanc = PermetUltimaEnBlanc;
    // Keeps SeleccionaCella from trimming blank last rows if a handler moves the cursor meanwhile;
    // Restaura puts the old value back on every way out.
    PermetUltimaEnBlanc = true;
    struct Restaura {
        bool& valor;
        bool antic;
        ~Restaura() { valor = antic; }
    } restaura{PermetUltimaEnBlanc, ultimaEnBlanc};
    if (PermetCreixer && OnEsborra) {
        const int columna = std::max(0, Col());
        for (int fila = parDe; fila <= parFins; ++fila) {
            // OnEsborra gets no row number, so the cursor is placed on each row for the handler to
            // read it from there.
            setCurrentCell(fila - 1, columna);
            if (!OnEsborra(this))
                return false;
        }
    }
    const int files = RowCount();
    MouFilesAmunt(parDe, parFins);
    // Clearing comes before cutting because the grid keeps one data row: deleting the only one
    // must leave it blank, not with its old texts.
    for (int fila = files - (parFins - parDe + 1); fila < files; ++fila)
        if (fila >= 1)
            BuidaFila(fila);
    PosaRowCount(std::max(2, files - (parFins - parDe + 1)));
    setCurrentCell(std::min(parDe, RowCount() - 1) - 1, std::max(0, Col()));
    AjustaUltimaColumna();
    return true;
}

void TM61SGrid::AfegeixFilaAlFinal()
{
    setRowCount(rowCount() + 1);
    BuidaFila(RowCount() - 1);
    AjustaUltimaColumna();
    // The cursor is on the new row before OnInserta runs, so the handler finds it through Row();
    // column 0 is taken afterwards.
    setCurrentCell(rowCount() - 1, std::max(0, Col()));
    if (OnInserta)
        OnInserta(this);
    setCurrentCell(rowCount() - 1, 0);
}

// Gives the last column that has a width what the others leave free, counting one extra pixel per
// column. Widths 100, 0 and 80 in a viewport of 300 give the third column 300 - 101 = 199.
void TM61SGrid::AjustaUltimaColumna()
{
    if (verticalScrollBar()->isVisible() && horizontalScrollBar()->isVisible())
        return;
    int ultima = -1;
    int altres = 0;
    for (int columna = 0; columna < ColCount(); ++columna) {
        if (columnWidth(columna) == 0)
            continue;
        // A column's width is added only once a later one turns up, so the last one is never
        // counted in altres.
        if (ultima >= 0)
            altres += columnWidth(ultima) + 1;
        ultima = columna;
    }
    if (ultima >= 0)
        setColumnWidth(ultima, std::max(1, viewport()->width() - altres));
}

void TM61SGrid::VesAInici()
{
    AjustaUltimaColumna();
    setCurrentCell(0, 0);
    if (!FilaEnBlanc(1) && AutoPos == TSAutoPos::apSgGuio)
        Avanca();
    setFocus();
}

void TM61SGrid::PremEnter()
{
    // kObreEditor and not character 13: with OnPreValida set, ObreEditor takes 13 as a step
    // forward and returns without opening.
    ObreEditor(kObreEditor);
}

bool TM61SGrid::ValidaEditor()
{
    // A closed editor counts as valid. An open one stores its value only after validation passes.
    if (!EditorVisible())
        return true;
    if (!editor_->Valida(false))
        return false;
    editor_->GuardaValor();
    return true;
}

// --- movement --------------------------------------------------------------------------------

bool TM61SGrid::ValidaLinia()
{
    // The handler writes the column to return to into columna, and a rejected row puts the cursor
    // there.
    if (reposicionantClic_ || !OnValidaLinea)
        return true;
    int columna = 0;
    if (OnValidaLinea(this, columna, AutoPos == TSAutoPos::apSgGuio))
        return true;
    setCurrentCell(currentRow(), columna);
    return false;
}

bool TM61SGrid::Avanca()
{
    // A handler that returns true has done the whole step. Otherwise the result is false only when
    // AutoPos is apNo.
    if (OnAutoIncrementa && OnAutoIncrementa(this))
        return true;
    switch (AutoPos) {
    case TSAutoPos::apNo:
        return false;
    case TSAutoPos::apEsParaAlFinal:
        if (Col() + 1 < ColCount())
            setCurrentCell(currentRow(), Col() + 1);
        return true;
    case TSAutoPos::apContinuaAlFinal:
    case TSAutoPos::apSgGuio:
        if (Col() + 1 < ColCount()) {
            setCurrentCell(currentRow(), Col() + 1);
            return true;
        }
        // The cursor goes to column 0 before validation, so that a rejection can still move it to
        // the column at fault.
        setCurrentCell(currentRow(), 0);
        if (!ValidaLinia())
            return true;
        if (Row() < RowCount() - 1) {
            // VesACella goes through SeleccionaCella, which asks OnValidaLinea again for the same
            // row, so that handler can run twice for one step.
            if (PermetEnBlanc || !FilaEnBlanc(Row()))
                VesACella(0, Row() + 1);
        } else if (Escritura && PermetCreixer && (PermetEnBlanc || !FilaEnBlanc(Row()))) {
            // Growth needs a writable grid, PermetCreixer and, unless blanks are allowed, a filled
            // last row; otherwise the cursor stays in column 0.
            AfegeixFilaAlFinal();
            ObreEditor(kObreEditor);
        }
        return true;
    }
    return false;
}

void TM61SGrid::Retrocedeix()
{
    if (OnAutoDecrementa && OnAutoDecrementa(this))
        return;
    // apNo and apSgGuio have no branch here, so with them only OnAutoDecrementa can move the
    // cursor back.
    if (AutoRetro == TSAutoPos::apEsParaAlFinal) {
        if (Col() > 0)
            setCurrentCell(currentRow(), Col() - 1);
    } else if (AutoRetro == TSAutoPos::apContinuaAlFinal) {
        if (Col() > 0)
            setCurrentCell(currentRow(), Col() - 1);
        else if (Row() > 1)
            VesACella(ColCount() - 1, Row() - 1);
        else if (OnPolsatRetroCol1Fila1)
            OnPolsatRetroCol1Fila1(this);
    }
}

void TM61SGrid::RefrescaColumna()
{
    const int columna = Col();
    // Leaves the column and comes back so that Qt signals the change of cell. In a grid with one
    // visible column altra is the same column and nothing changes.
    const int altra = columna + 1 < ColCount() ? columna + 1 : std::max(0, columna - 1);
    setCurrentCell(currentRow(), altra);
    setCurrentCell(currentRow(), columna);
}

int TM61SGrid::UltimaColumnaEditable()
{
    if (!OnPreValida)
        return ColCount() - 1;
    const int columna = Col();
    int trobada = columna;
    // OnPreValida judges the current cell, so the cursor really moves to each candidate from the
    // right and is put back at the end. If none is accepted, the current column is returned
    // untested.
    for (int c = ColCount() - 1; c > columna; --c) {
        setCurrentCell(currentRow(), c);
        if (OnPreValida(this)) {
            trobada = c;
            break;
        }
    }
    setCurrentCell(currentRow(), columna);
    return trobada;
}

void TM61SGrid::ActualitzaBotoINS(bool parActiva)
{
    // OnPreValida is asked only when the button could become active; switching it off never calls
    // the handler.
    const bool actiu = parActiva && Escritura && (!OnPreValida || OnPreValida(this));
    if (QWidget* pare = parentWidget())
        if (auto* boto = pare->findChild<TM61BotoINS*>())
            boto->setEnabled(actiu);
}

// Cell selection: blank rows go, rows are validated before the cursor leaves them.
bool TM61SGrid::SeleccionaCella(int parCol, int parRow)
{
    QToolTip::hideText();  // the open hints go at every cell selection
    AlliberaHint();
    // Runs before the same-row test, so the handler also hears of moves within a row and of moves
    // refused further down.
    if (OnEntraLinea)
        OnEntraLinea(this, parCol, parRow);
    if (parRow == Row() || seleccionant_)
        return true;
    // Stops a nested selection, for instance from a handler, from validating or deleting rows
    // again.
    seleccionant_ = true;
    bool permes = true;
    const int fila = Row();
    if (!PermetEnBlanc && fila >= 1 && FilaEnBlanc(fila)) {
        // A blank last row is not removed here; the trimming below deals with it.
        if (!(EditorVisible() && fila == RowCount() - 1) && fila != RowCount() - 1) {
            MouFilesAmunt(fila, fila);
            PosaRowCount(RowCount() - 1);
            if (parRow > fila)
                --parRow;
        }
    } else {
        permes = ValidaLinia();
    }
    // Trailing blank rows go from the bottom while the target lies above them, and RowCount() > 2
    // spares the last remaining data row.
    if (permes && !PermetUltimaEnBlanc && !reposicionantClic_ && fila == RowCount() - 1 && FilaEnBlanc(fila)) {
        while (parRow < RowCount() - 1 && FilaEnBlanc(RowCount() - 1) && RowCount() > 2)
            EsborraFiles(RowCount() - 1, RowCount() - 1);
    }
    seleccionant_ = false;
    // Queued so that it runs after the caller has moved the cursor; OnPreValida then judges the
    // new cell, not the one being left.
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus() && !EditorVisible())
            ActualitzaBotoINS(true);
    }, Qt::QueuedConnection);
    return permes;
}

// --- the editor ------------------------------------------------------------------------------

void TM61SGrid::ObreEditor(QChar parTecla)
{
    // The key decides how the cell opens: codes up to 32 show the stored text, while a printable
    // character starts a new value. Escape and Tab never open the editor.
    if (parTecla == QChar(27))
        return;
    if (ColumnaSeleccio >= 0 && parTecla == u' ' && (QApplication::keyboardModifiers() & Qt::ControlModifier))
        return;
    if (parTecla == QChar(9) || !Escritura || Row() < 1)
        return;
    const bool retro = parTecla == QChar(8);
    // With OnPreValida set, Backspace and Enter always move the cursor, while other keys move it
    // only off a cell the handler refuses.
    if ((OnPreValida && (retro || parTecla == QChar(13))) || (OnPreValida && !OnPreValida(this))) {
        if (AutoPos != TSAutoPos::apNo) {
            if (retro) {
                do {
                    // Column and row are packed into one number, column 3 of row 2 giving 2003.
                    // The same number after the step means there is nowhere further to go, which
                    // ends the search.
                    const int abans = Col() + Row() * 1000;
                    Retrocedeix();
                    if (Col() + Row() * 1000 == abans)
                        return;
                } while (!OnPreValida(this));
            } else {
                do {
                    const int abans = Col() + Row() * 1000;
                    Avanca();
                    if (Col() + Row() * 1000 == abans)
                        return;
                } while (!OnPreValida(this));
            }
            // Backspace and Enter were only navigation; any other key goes on to open the cell
            // just found.
            if (retro || parTecla == QChar(13))
                return;
        } else {
            RefrescaColumna();
        }
    }
    TSTipusCella tipus = TipusDeCella(Col(), Row(), 10);
    const int longitud = m61sgrid::LongitudSenseCodis(tipus.Longitud);
    if (EsTipusNumeric(tipus.Tipus)) {
        // A numeric cell with neither length nor decimals cannot be edited. A letter, or a minus
        // sign for a positive type, leaves the editor closed.
        if ((longitud == 0 && tipus.Decimals == 0) || !EsTeclaNumerica(parTecla)
            || (parTecla == u'-' && m61sgrid::EsTipusPositiu(tipus.Tipus)))
            return;
    }
    // Created at the first use and kept for later cells, so everything specific to a cell must be
    // set again below.
    if (!editor_)
        editor_ = new TM61SInplaceEdit(this);
    editor_->setEnabled(true);
    editor_->Fila = Row();
    editor_->Columna = Col();
    setSelectionBehavior(FixarRowSelect ? SelectRows : SelectItems);
    QRect rect = visualRect(model()->index(currentRow(), currentColumn()));
    // A double-height row (38) edits one line of 19; the cell's rectangle leaves out the grid line.
    if (rowHeight(currentRow()) == 38)
        rect.setHeight(rect.height() - 19);
    if (SegonaLinia(Col()) > 1)
        rect.translate(0, rowHeight(currentRow()) / 2);
    // One pixel more on each side covers the cell's borders. In a row of 38 with a grid line the
    // rectangle is 37 high, then 18, and 20 here.
    editor_->setGeometry(rect.adjusted(-1, -1, 1, 1));
    editor_->LiniaActual = 1;
    editor_->PosaEditTipus(tipus.Tipus);
    // A length of 0 means no limit of its own; 32767 is QLineEdit's default.
    editor_->setMaxLength(longitud > 0 ? longitud : 32767);
    editor_->PosaDecimals(quint8(tipus.Decimals));
    editor_->DataDefecte = m61::DataADies(DataReferencia.date());
    editor_->AutoSelect = false;
    // Read after type, length and decimals are set, since PosaValorEdit uses it to prepare the
    // stored text.
    const TM61ConfigEdit config = editor_->Config();
    // Both flags are cleared, or EditorRefusat would answer with the result of the previous cell.
    editor_->Validat = false;
    editor_->ValidacioOK = false;
    editor_->setFont(TipusLletra == 5 ? FontDeTipusLletra(2) : font());
    editor_->raise();
    if (parTecla.unicode() <= 32) {
        QString text = Cells(Col(), Row());
        if (OnMostrarEditor)
            OnMostrarEditor(this, text);
        const m61sgrid::TObertura obertura = m61sgrid::TextEnObrirEditor(PosaValorEdit(config, text), NoTreuElsGuions);
        // Only the text before the first carriage return is loaded, in step with LiniaActual = 1.
        editor_->setText(obertura.Text.section(QChar(13), 0, 0));
        editor_->show();
        editor_->setFocus();
        // ModeSobreescriure is a static of TM61Edit, so this changes the overwrite mode for every
        // such edit, not just this one.
        if (obertura.HiHaviaGuio)
            TM61Edit::ModeSobreescriure = obertura.Sobreescriure;
        editor_->setCursorPosition(obertura.Cursor);
        editor_->deselect();
        return;
    }
    QString text(parTecla);
    const int ordinal = int(tipus.Tipus);
    // Kinds 1 to 13 accept only digits, minus and separators as a first character; with any other
    // the editor opens empty.
    if (ordinal >= 1 && ordinal <= 13 && !(parTecla.isDigit() || parTecla == u'-' || parTecla == u'.' || parTecla == u','))
        text.clear();
    if (tipus.Tipus == TM61TipusEdit::tData && !parTecla.isDigit())
        text = QStringLiteral(" ");
    if (OnMostrarEditor)
        OnMostrarEditor(this, text);
    // The old value is dropped and the typed character is sent as a key press, so it passes
    // through the editor's own key handling as later keys do.
    editor_->setText(QString());
    editor_->show();
    editor_->setFocus();
    if (!text.isEmpty()) {
        const QChar inicial = text.at(0);
        // Qt's key codes for letters are those of the capitals, so "a" is sent as 65 with the text
        // "a"; other symbols go with code 0.
        QKeyEvent tecla(QEvent::KeyPress, inicial.isLetterOrNumber() ? int(inicial.toUpper().unicode()) : 0, Qt::NoModifier, text);
        QApplication::sendEvent(editor_, &tecla);
    }
    ActualitzaBotoINS(false);
}

bool TM61SGrid::EditorRefusat()
{
    if (!EditorVisible())
        return false;
    // Validation runs only if it has not run since the editor opened, so a known result is not
    // asked for twice.
    if (!editor_->Validat)
        editor_->Valida(false);
    return !editor_->ValidacioOK;
}
