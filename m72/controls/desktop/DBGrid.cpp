/*
 * One model of database rows is shown through two table views side by side, a fixed band and a
 * scrolling one, with a single selection model between them. The grid, not the views, keeps the
 * columns' order, band, width and visibility, and ColocaBandes pushes that state to both views
 * after a change. Keys and clicks reach a view first, which asks the grid whether to move, sort or
 * open the one in-place editor. Leaving the editor validates its text and writes it to the model's
 * pending row, and moving to another row posts that row. Code that changes the source, the filter
 * or the order must therefore post before it goes on.
 */
#include "DBGrid.h"

#include "ButtonKinds.h"
#include "DBGridRules.h"
#include "DbValues.h"
#include "EditRules.h"
#include "GlobalColours.h"
#include "GridLook.h"
#include "GridViewParts.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "StringGridModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Captions are measured in AplicaColWidthsiTitols and painted in PintaCapcalera with this font.
// Both pass the same option for the bold, so a caption takes the width that was reserved for it.
QFont FontReixa(bool parNegreta = false)
{
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    font.setBold(parNegreta);
    return font;
}

// Empty while the globals or the language are not loaded yet.
QString TextIdioma(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
}

// The hint part of a text, or the whole text without one (column captions).
QString TextTitol(int parNumero)
{
    if (!GLOB() || !GLOB()->Idioma)
        return QString();
    const QString hint = GLOB()->Idioma->LlegeixHint(parNumero);
    return hint.isEmpty() ? GLOB()->Idioma->LlegeixText(parNumero) : hint;
}

// Null when there is no main thread context or the table is unknown to it. The pointer leads into
// the context's own list, so the caller doesn't own it.
const tM72DefTaula* DefinicioTaula(const QString& parNomTaula)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    const int num = context ? context->QuinaTaulaEs(parNomTaula) : -1;
    return num >= 0 ? &context->DefTaules().at(num) : nullptr;
}

// Null at the first step that fails: unknown table, table without fields, empty name or unknown
// field. Callers test the result once instead of each step.
const tM72DefinicioCamp* DefinicioCamp(const QString& parNomTaula, const QString& parCamp)
{
    const tM72DefTaula* taula = DefinicioTaula(parNomTaula);
    if (!taula || !taula->DefCamps || parCamp.isEmpty())
        return nullptr;
    const int i = taula->DefCamps->IndexOf(parCamp);
    return i >= 0 ? (*taula->DefCamps)[i] : nullptr;
}

// The types PintaCelda treats as amounts, where a zero may be hidden and a negative painted red.
bool EsImport(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

// The text a value shows in the editor and in a cell (decimals with the user's separator).
QString TextEditor(const QVariant& parValor, bool parAny4)
{
    // Null and invalid values both give an empty text, so a cell without a value shows blank
    // instead of a default.
    if (parValor.isNull() || !parValor.isValid())
        return QString();
    if (IsMoney(parValor))
        return MonedaATexte(parValor.value<Money>());
    // A date with a time keeps just its date here. With four digits 5 March 2024 reads 05/03/2024;
    // otherwise the short form is used.
    if (parValor.typeId() == QMetaType::QDate || parValor.typeId() == QMetaType::QDateTime) {
        const QDate data = parValor.toDate();
        return parAny4 ? data.toString(QStringLiteral("dd/MM/yyyy")) : DataATexteDDMMAA(data);
    }
    return parValor.toString();
}

}  // namespace

// One handler shared by every grid, which a program can replace. This default opens a modal box,
// so the code that reported the error waits until the user closes it.
std::function<void(QWidget*, const QString&, int)> tM72DBGrid::OnMostraErrorBD =
    [](QWidget* parPare, const QString& parText, int parNumCaption) {
        QMessageBox::warning(parPare, TextIdioma(parNumCaption), parText);
    };

// ---------------------------------------------------------------- in-place editor

tM72InplaceDBEdit::tM72InplaceDBEdit(tM72DBGrid* parGrid) : tM72Edit(parGrid), DBGrid(parGrid)
{
    // Hidden until MostraEditor has placed and filled it, as a child widget would otherwise appear
    // together with the grid.
    hide();
}

void tM72InplaceDBEdit::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    // Up, Down and the page keys leave the cell. With Alt or Ctrl held they stay with the typed
    // edit.
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown)
        && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        // The grid takes the focus back (writing the value), then moves as the key says.
        DBGrid->Site()->setFocus();
        // Giving the focus away has already run focusOutEvent and, through it, SortidaEditor. An
        // editor still visible means the value was refused, so the key is dropped and the row
        // stays under the text to correct.
        if (!isVisible()) {
            QKeyEvent copia(event->type(), tecla, event->modifiers());
            QApplication::sendEvent(DBGrid->Site(), &copia);
        }
        return;
    }
    tM72Edit::keyPressEvent(event);
}

void tM72InplaceDBEdit::focusOutEvent(QFocusEvent* event)
{
    // The grid writes the value back when the editor is left, not the typed edit's leaving.
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a popup such as the context menu is no leaving: the
    // editor stays open with its text unwritten.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (isVisible())
        DBGrid->SortidaEditor();
}

// ---------------------------------------------------------------- views

tQ9DBGridSite::tQ9DBGridSite(tM72DBGrid* parGrid, QWidget* parent, bool parBanda0)
    : QTableView(parent), fGrid(parGrid), fBanda0(parBanda0)
{
    setFrameShape(QFrame::NoFrame);
    // Qt's own delegate editors stay off; MostraEditor opens the grid's editor from a typed
    // character or from a click on the current cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalHeader(new CapcaleraPintadaPerReixa<tM72DBGrid>(parGrid, QHeaderView::Interactive));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The cells keep the pixel of their grid lines, which paintEvent draws itself.
    setShowGrid(true);
    setGridStyle(Qt::NoPen);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // One step of the bar is one row. TopRow reads the bar's value as a row number and CentraView
    // adds rows to it, so scrolling by pixel would break both.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new DelegatPintatPerReixa<tM72DBGrid>(parGrid));
    setFocusPolicy(Qt::StrongFocus);
    // The fixed band has no bars of its own: it follows the scrolling view's bar, which the grid's
    // constructor connects to it.
    if (parBanda0) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        // A bar that came and went would change the room for the columns; the width calculation
        // counts its extent in any case.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void tQ9DBGridSite::paintEvent(QPaintEvent* event)
{
    // The row cache exists just while the view paints its cells. PintaCelda fills it at each
    // change of row, so the columns of a row share one reading of its values and key. The
    // destructor empties it also when painting ends by an exception, so stale values can't reach
    // the next paint.
    struct Pintat {
        explicit Pintat(tM72DBGrid* parGrid) : Grid(parGrid) { Grid->fFilaPintada.emplace(tM72DBGrid::FilaPintada{}); }
        ~Pintat() { Grid->fFilaPintada.reset(); }
        tM72DBGrid* Grid;
    };
    {
        const Pintat pintat(fGrid);
        QTableView::paintEvent(event);
    }
    // The grid lines where the view draws them (the last pixel row and column of each cell,
    // through the rows and columns under each dirty rectangle), as one-pixel fills: the
    // view's pen walks a long line pixel by pixel, which cost more than all the cells' fills.
    const QHeaderView* horitzontal = horizontalHeader();
    const QHeaderView* vertical = verticalHeader();
    if (!model() || horitzontal->count() == 0 || vertical->count() == 0)
        return;
    QStyleOptionViewItem opcio;
    initViewItemOption(&opcio);
    const QColor color = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcio, this)));
    const bool dretaAEsquerra = isRightToLeft();
    // Last pixel column the sections reach, in viewport coordinates: sections 500 wide scrolled by
    // 120 end at 379. Right to left it is the distance from the right edge, 380, which the left
    // limit below is taken from.
    const int x = horitzontal->length() - horitzontal->offset() - (dretaAEsquerra ? 0 : 1);
    const int y = vertical->length() - vertical->offset() - 1;
    QPainter pintor(viewport());
    for (QRect area : event->region()) {
        area.setBottom(std::min(area.bottom(), y));
        if (dretaAEsquerra)
            area.setLeft(std::max(area.left(), viewport()->width() - x));
        else
            area.setRight(std::min(area.right(), x));
        // A dirty rectangle wholly beyond the last row or column turns invalid once cut to the
        // sections, and has no lines.
        if (!area.isValid())
            continue;
        int esquerra = horitzontal->visualIndexAt(area.left());
        int dreta = horitzontal->visualIndexAt(area.right());
        if (dretaAEsquerra)
            std::swap(esquerra, dreta);
        // An index of -1 means that the edge lies outside the sections, so the walk starts at the
        // first one or ends at the last one.
        if (esquerra == -1)
            esquerra = 0;
        if (dreta == -1)
            dreta = horitzontal->count() - 1;
        int baix = vertical->visualIndexAt(area.bottom());
        if (baix == -1)
            baix = vertical->count() - 1;
        const int dalt = vertical->visualIndexAt(area.top());
        if (dalt == -1 || dalt > baix)
            continue;
        while (baix > dalt && vertical->isSectionHidden(vertical->logicalIndex(baix)))
            --baix;
        for (int v = dalt; v <= baix; ++v) {
            const int fila = vertical->logicalIndex(v);
            if (vertical->isSectionHidden(fila))
                continue;
            // The line takes the cell's own last pixel row: a row at 40 with height 20 gets it at
            // 59.
            const int liniaY = rowViewportPosition(fila) + rowHeight(fila) - 1;
            pintor.fillRect(QRect(area.left(), liniaY, area.width(), 1), color);
        }
        for (int h = esquerra; h <= dreta; ++h) {
            const int col = horitzontal->logicalIndex(h);
            if (horitzontal->isSectionHidden(col))
                continue;
            // Right to left the line belongs to the cell's left edge, so the width isn't added.
            const int liniaX = columnViewportPosition(col) + (dretaAEsquerra ? 0 : columnWidth(col) - 1);
            pintor.fillRect(QRect(liniaX, area.top(), 1, area.height()), color);
        }
        // Styles that draw the top and left lines of a table without headers.
        if (!style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &opcio, this))
            continue;
        if (horitzontal->isHidden()) {
            const int fila = vertical->logicalIndex(dalt);
            if (!vertical->isSectionHidden(fila) && rowViewportPosition(fila) == area.top())
                pintor.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
        }
        if (vertical->isHidden()) {
            const int col = horitzontal->logicalIndex(esquerra);
            if (!horitzontal->isSectionHidden(col)) {
                const int colX = columnViewportPosition(col) + (dretaAEsquerra ? columnWidth(esquerra) - 1 : 0);
                if (colX == (dretaAEsquerra ? area.right() : area.left()))
                    pintor.fillRect(QRect(colX, area.top(), 1, area.height()), color);
            }
        }
    }
}

void tQ9DBGridSite::keyPressEvent(QKeyEvent* event)
{
    // A key that moves goes as far as the rows there are, not the first page's.
    fGrid->Model().CompletaCompte();
    // False leaves the key to the table view, which does the plain moving about.
    if (!fGrid->VistaKeyDown(event))
        QTableView::keyPressEvent(event);
}

void tQ9DBGridSite::mousePressEvent(QMouseEvent* event)
{
    // The grid decides when the base press runs, because it compares the current cell before and
    // after it.
    fGrid->VistaMouseDown(this, event);
}

void tQ9DBGridSite::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view handles the event first, so an owner's handler finds the view's own work done.
    QTableView::mouseDoubleClickEvent(event);
    if (fGrid->OnDblClick)
        fGrid->OnDblClick(fGrid);
}

void tQ9DBGridSite::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Both views share the selection model and both hear each change while the band is shown.
    // Reporting from the scrolling view alone keeps OnCellSelect from firing twice.
    if (!fBanda0)
        fGrid->CanviFocus(current, previous);
}

// ---------------------------------------------------------------- grid

tM72DBGrid::tM72DBGrid(QWidget* parent) : tM72GridAbstracte(parent), fModel(std::make_unique<tM72DBGridModel>())
{
    RebreKeyDownsDeBotonera = true;
    setFont(FontReixa());
    setFrameShape(QFrame::NoFrame);
    fColor = palette().color(QPalette::Button);
    resize(400, 200);
    // The event is looked up at each call, so the owner may set or change its handler after the
    // grid is built.
    fModel->OnCalculaCamps = [this](int parCol, const QVariantList& parValors, QString& parText) {
        if (OnCalculaCamps)
            OnCalculaCamps(this, parCol, parValors, parText);
    };

    fControl = new QWidget(this);
    fControl->setObjectName(QStringLiteral("cxGrid"));
    fControl->setAutoFillBackground(true);
    QPalette paleta = fControl->palette();
    paleta.setColor(QPalette::Window, QColor(192, 192, 192));  // the fixed band's separator
    fControl->setPalette(paleta);
    auto* disposicio = new QHBoxLayout(fControl);
    disposicio->setContentsMargins(0, 0, 0, 0);
    // These two pixels are the line seen between the bands. AplicaColWidthsiTitols subtracts the
    // same 2 from the free width; change both together.
    disposicio->setSpacing(2);
    fBanda0 = new tQ9DBGridSite(this, fControl, true);
    fBanda0->setObjectName(QStringLiteral("Banda0"));
    fSite = new tQ9DBGridSite(this, fControl, false);
    disposicio->addWidget(fBanda0);
    disposicio->addWidget(fSite, 1);
    // The fixed band's view gets the model only while it shows columns (ColocaBandes).
    fSite->setModel(fModel.get());
    QFont contingut(QStringLiteral("VeltronaFX8"));
    contingut.setPointSize(8);
    fSite->setFont(contingut);
    fBanda0->setFont(contingut);
    setFocusProxy(fSite);

    QScrollBar* barra = fSite->verticalScrollBar();
    // The order matters. The band follows first; then the focus leaves an open editor, which
    // writes its value to the current cell; only afterwards may the current row move into view.
    // Moved earlier, the value would land in another row.
    connect(barra, &QScrollBar::valueChanged, this, [this](int parValor) {
        fBanda0->verticalScrollBar()->setValue(parValor);
        if (EditorInPlaceVisible())
            fSite->setFocus();
        MantéFocusEnPantalla();
    });
    // A bar that all rows fit under is shown disabled: the columns never jump.
    connect(barra, &QScrollBar::rangeChanged, barra, [barra](int parMin, int parMax) { barra->setEnabled(parMax > parMin); });
    for (tQ9DBGridSite* vista : {fBanda0, fSite}) {
        connect(vista->horizontalHeader(), &QHeaderView::sectionClicked, this, &tM72DBGrid::ClicCapcalera);
        connect(vista->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int parCol, int, int parMida) {
            // ColocaBandes sets the flag while it arranges sections. Qt reports a section being
            // hidden as a resize to 0, which would otherwise overwrite the width kept for that
            // column.
            if (fAjustantColumnes || parCol < 0 || parCol >= fAmplades.size())
                return;
            fAmplades[parCol] = parMida;
            // The fixed band is exactly as wide as its columns, so a drag there must resize the
            // band too.
            ColocaBandes();
        });
        connect(vista->horizontalHeader(), &QHeaderView::sectionMoved, this,
                [this, vista] { SeccioMogudaPerUsuari(vista); });
    }
    // A reset drops the views' section state, so it is laid out again. The bar is set by hand
    // because rangeChanged isn't emitted when the new range equals the old one.
    connect(fModel.get(), &QAbstractItemModel::modelReset, this, [this] {
        ColocaBandes();
        fSite->verticalScrollBar()->setEnabled(fSite->verticalScrollBar()->maximum() > 0);
    });
    // Text height plus six pixels: a font 13 high gives rows of 19. PintaCelda takes two at the
    // top and two at the bottom as margin.
    SetDefaultRowHeight(fSite->fontMetrics().height() + 6);
    PosaOpcions({});
    ColocaBandes();
}

tM72DBGrid::~tM72DBGrid()
{
    // A pending row is posted, never dropped, when the grid goes.
    if (fEdit)
        fEdit->blockSignals(true);
    // PostSegur shows a database error instead of letting it out, which a destructor could not do
    // without ending the program.
    PostSegur();
    fSortintEditor = true;
}

// ---- Source

void tM72DBGrid::PosaConnection(DbConnection* parConnexio)
{
    // The pending row belongs to the connection it was read from, so it is posted before the model
    // gets another.
    PostSegur();
    fModel->PosaConnexio(parConnexio);
}

void tM72DBGrid::PosaNomTaula(const QString& parNomTaula)
{
    // Closing first posts the pending row while the model still has the old table. Nothing here
    // opens the grid again; that takes a new PosaActive(true).
    PosaActive(false);
    fModel->PosaNomTaula(parNomTaula);
}

void tM72DBGrid::PosaSQL(const QString& parSQL)
{
    PosaActive(false);
    fModel->PosaSQL(parSQL);
}

void tM72DBGrid::PosaActive(bool parActiu)
{
    // Hiding the editor drops the text still being typed. What was already written to the pending
    // row is posted, and must be while the model is open.
    if (!parActiu) {
        AmagaEditor();
        PostSegur();
    }
    fModel->PosaActive(parActiu);
    // The rows the view has (the first page's until the count comes).
    if (parActiu && fModel->rowCount() > 0 && Row() < 0)
        fSite->setCurrentIndex(fModel->index(0, std::max(0, ColIndex(0))));
}

// ---- Columns and layout

void tM72DBGrid::PosaColCount(int parCols)
{
    // Keeps fOrdre holding each column from 0 to the count less one exactly once. Order 2,0,1
    // grown to four columns becomes 2,0,1,3; cut to two it becomes 0,1. New columns start in the
    // scrolling band, 100 pixels wide and at the end. A negative count becomes 0.
    parCols = std::max(0, parCols);
    fModel->PosaColCount(parCols);
    fBandes.resize(parCols, 1);
    fTitols.resize(parCols);
    fAmplades.resize(parCols, 100);
    fOrdre.removeIf([parCols](int c) { return c >= parCols; });
    for (int c = 0; c < parCols; ++c)
        if (!fOrdre.contains(c))
            fOrdre << c;
    fOcultes.removeIf([parCols](int c) { return c >= parCols; });
    ColocaBandes();
}

bool tM72DBGrid::ColumnaVisible(int parCol) const
{
    return parCol >= 0 && parCol < ColCount() && !fOcultes.contains(parCol);
}

// Hidden columns are included, so positions in a band count them too.
QList<int> tM72DBGrid::OrdreBanda(int parBanda) const
{
    QList<int> columnes;
    for (const int c : fOrdre)
        if (fBandes.value(c) == parBanda)
            columnes << c;
    return columnes;
}

// Fixed band first, then the scrolling one: the order seen on the screen. Places in this list are
// the visible indexes that ColIndex, VisibleColIndex and ColumnaActiva work with.
QList<int> tM72DBGrid::ColumnesVisibles() const
{
    QList<int> columnes;
    for (const int c : OrdreBanda(0) + OrdreBanda(1))
        if (ColumnaVisible(c))
            columnes << c;
    return columnes;
}

// Counting can stop at the first scrolling column, because ColumnesVisibles puts the fixed ones
// before it.
int tM72DBGrid::FixedCols() const
{
    int n = 0;
    for (const int c : ColumnesVisibles()) {
        if (!ABanda0(c))
            break;
        ++n;
    }
    return n;
}

// With columns 3,0,2 visible, a count of 1 freezes column 3 and frees 0 and 2. A count above the
// visible ones freezes them all, and 0 or less none. Hidden columns keep their band but go to the
// end of the order.
void tM72DBGrid::PosaFixedCols(int parFixedCols)
{
    // The visible order stays; the first parFixedCols visible columns freeze.
    const QList<int> visibles = ColumnesVisibles();
    QList<int> ordre = visibles;
    for (int i = 0; i < visibles.size(); ++i)
        fBandes[visibles.at(i)] = i < parFixedCols ? 0 : 1;
    for (const int c : fOrdre)
        if (!visibles.contains(c))
            ordre << c;
    fOrdre = ordre;
    ColocaBandes();
}

void tM72DBGrid::MouColumna(int parCol, int parBanda, int parPosicio)
{
    if (parCol < 0 || parCol >= ColCount())
        return;
    // Taken out before the position is looked up, so parPosicio counts the band without the moved
    // column. In a band 4,1,2, moving 2 to position 0 gives 2,4,1. A position outside the band
    // means its end.
    fOrdre.removeOne(parCol);
    fBandes[parCol] = parBanda == 0 ? 0 : 1;
    const QList<int> banda = OrdreBanda(fBandes[parCol]);
    const int abans = parPosicio >= 0 && parPosicio < banda.size() ? banda.at(parPosicio) : -1;
    if (abans >= 0)
        fOrdre.insert(fOrdre.indexOf(abans), parCol);
    else
        fOrdre << parCol;
    ColocaBandes();
    QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_RecalculaColumnesFixes));
}

// Called from the header's signal after a drag. Each header holds the columns of both bands, the
// other band's hidden, so the visual order is read whole and filtered by band.
void tM72DBGrid::SeccioMogudaPerUsuari(tQ9DBGridSite* parVista)
{
    // Moves made by ColocaBandes itself come from fOrdre already and must not be read back
    // halfway.
    if (fAjustantColumnes)
        return;
    const int banda = parVista == fBanda0 ? 0 : 1;
    QList<int> nova;
    for (int v = 0; v < ColCount(); ++v) {
        const int c = parVista->horizontalHeader()->logicalIndex(v);
        if (fBandes.value(c) == banda)
            nova << c;
    }
    fOrdre = banda == 0 ? nova + OrdreBanda(1) : OrdreBanda(0) + nova;
    // Posted, not called: the number of fixed columns is worked out again once the header has
    // finished its own move, since that lays out its sections anew.
    QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_RecalculaColumnesFixes));
}

bool tM72DBGrid::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_RecalculaColumnesFixes) {
        // One flag per column, by column number and not by place on the screen. The resulting
        // count goes through PosaFixedCols, which also lays out both views.
        QList<bool> aBanda0;
        for (int c = 0; c < ColCount(); ++c)
            aBanda0 << ABanda0(c);
        PosaFixedCols(ColumnesFixesDespresDeMoure(aBanda0));
        return true;
    }
    return tM72GridAbstracte::event(event);
}

void tM72DBGrid::MostraBanda0(bool parMostrada)
{
    // A view keeps an entry for every row in its vertical header: a hidden band would keep a
    // second copy of them for a million-row table.
    if ((fBanda0->model() == fModel.get()) == parMostrada)
        return;
    fBanda0->setModel(parMostrada ? fModel.get() : nullptr);
    if (!parMostrada)
        return;
    // setModel gives a view a new selection model, so the shared one must be set after it each
    // time the band appears. The scroll position is copied because the band missed the moves made
    // while it had no model.
    fBanda0->setSelectionModel(fSite->selectionModel());
    fBanda0->verticalScrollBar()->setValue(fSite->verticalScrollBar()->value());
}

// Pushes the grid's column state to both views. Call it after any change to fOrdre, fBandes,
// fAmplades or fOcultes; until then the screen shows the old layout.
void tM72DBGrid::ColocaBandes()
{
    // The views forget sizes, order and hidden columns when the model is reset: the grid keeps them.
    bool banda0AmbColumnes = FixedCols() > 0;
    for (int c = 0; c < ColCount() && !banda0AmbColumnes; ++c)
        banda0AmbColumnes = fBandes.value(c) == 0 && ColumnaVisible(c);
    MostraBanda0(banda0AmbColumnes);
    fAjustantColumnes = true;
    int amplada0 = 0;
    for (const int banda : {0, 1}) {
        tQ9DBGridSite* vista = banda == 0 ? fBanda0 : fSite;
        QHeaderView* capcalera = vista->horizontalHeader();
        // Each view holds all the columns: its own first, then the other band's, which are hidden.
        // With order 2,0,1 and column 0 fixed, the band's view gets 0,2,1 and the scrolling one
        // 2,1,0.
        const QList<int> ordre = OrdreBanda(banda) + OrdreBanda(1 - banda);
        // Places are filled from the left, and each move takes a section from further right, so
        // the places already set stay put. A view without a model has no sections and is skipped
        // by the count.
        for (int k = 0; k < ordre.size() && k < capcalera->count(); ++k)
            if (capcalera->visualIndex(ordre.at(k)) != k)
                capcalera->moveSection(capcalera->visualIndex(ordre.at(k)), k);
        for (int c = 0; c < ColCount() && c < capcalera->count(); ++c) {
            const bool mostrada = fBandes.value(c) == banda && ColumnaVisible(c);
            vista->setColumnHidden(c, !mostrada);
            if (capcalera->sectionSize(c) != fAmplades.value(c) && mostrada)
                vista->setColumnWidth(c, fAmplades.value(c));
            if (mostrada && banda == 0)
                amplada0 += fAmplades.value(c);
        }
    }
    fAjustantColumnes = false;
    fBanda0->setVisible(amplada0 > 0 || FixedCols() > 0);
    // Columns of 80 and 120 make the band 201 wide; the scrolling view takes the rest through its
    // stretch factor.
    fBanda0->setFixedWidth(amplada0 + 1);
    // Leaves free the two-pixel frame that paintEvent draws around the views.
    fControl->setGeometry(rect().adjusted(2, 2, -2, -2));
}

int tM72DBGrid::ColWidths(int parCol) const
{
    return parCol >= 0 && parCol < ColCount() ? fAmplades.value(parCol) : 0;
}

int tM72DBGrid::VisibleColCount() const
{
    return int(ColumnesVisibles().size());
}

// An index outside the visible columns gives column 0. DonaIndexDeIndexVisible gives -1 instead,
// for callers that must tell the two apart.
int tM72DBGrid::ColIndex(int parVisibleIndex) const
{
    return ColumnesVisibles().value(parVisibleIndex, 0);
}

// A hidden or unknown column also gives 0, the same answer as the first visible one.
int tM72DBGrid::VisibleColIndex(int parColIndex) const
{
    return std::max(0, int(ColumnesVisibles().indexOf(parColIndex)));
}

int tM72DBGrid::DonaIndexDeIndexVisible(int parVisibleIndex) const
{
    return ColumnesVisibles().value(parVisibleIndex, -1);
}

// Exchanges the room the columns have now for the sum of their widths, and adds a scroll bar's
// extent. A grid 400 wide with a viewport of 379, no fixed band, columns of 350 and a bar of 17
// gives 388.
int tM72DBGrid::CalculaGridWidth() const
{
    int suma = 0;
    for (const int c : ColumnesVisibles())
        suma += ColWidths(c);
    return width() + suma + style()->pixelMetric(QStyle::PM_ScrollBarExtent) - fSite->viewport()->width()
           - (fBanda0->isVisible() ? fBanda0->width() : 0);
}

// Every column in column number order, hidden ones included, whatever order the user sees.
QString tM72DBGrid::DonaLlistaColumnes(const QString& parSeparador) const
{
    QStringList camps;
    for (int c = 0; c < ColCount(); ++c)
        camps << fModel->CampColumna(c);
    return camps.join(parSeparador);
}

QString tM72DBGrid::DonaLlistaColumnesVisiblesPantalla(const QString& parSeparador) const
{
    QStringList camps;
    for (const int c : ColumnesVisibles()) {
        const tQ9DBGridSite* vista = ABanda0(c) ? fBanda0 : fSite;
        // Mapped to the common parent, so both bands are measured on one scale. The left edge
        // decides: a column cut off at the right is listed, one scrolled partly out at the left is
        // not.
        const int x = vista->columnViewportPosition(c) + vista->mapTo(fControl, QPoint(0, 0)).x();
        if (x >= 0 && x < fControl->width())
            camps << fModel->CampColumna(c);
    }
    return camps.join(parSeparador);
}

// A negative column means all of them; one past the last leaves the loops empty. The owner's event
// is asked with empty key and values, so the answers describe the column and not a row.
void tM72DBGrid::AplicaColWidthsiTitols(int parColumna)
{
    const bool totes = parColumna < 0;
    const int primera = totes ? 0 : parColumna;
    const int ultima = totes ? ColCount() - 1 : std::min(parColumna, ColCount() - 1);
    const tM72DefTaula* taula = DefinicioTaula(NomTaulaSegonsNomTaulaoSQL());
    QFontMetrics metrica(FontReixa(fOpcions.Te(todbGrid_PermetMoureColumnes)));
    // Filled for all columns even when one is asked for, as the sharing of width below takes the
    // whole list.
    QList<tM72AmpladaColumnaDBGrid> columnes;
    for (int c = 0; c < ColCount(); ++c)
        columnes.append({ColumnaVisible(c), false, ColWidths(c)});
    for (int c = primera; c <= ultima; ++c) {
        const tM72GridPropietatsCelda p = ObtePropietatsDBCelda(c, {}, {});
        columnes[c].AmpladaAutomatica = p.AmpladaAutomatica;
        if (!p.Visible) {
            fOcultes.insert(c);
            columnes[c].Visible = false;
        }
        // A star in the field name, or no name at all, makes the column a calculated one. The
        // model gets the name without the star: TOTAL* becomes the calculated field TOTAL.
        fModel->ColumnesCalculades[c] = p.CampTaula.isEmpty() || p.CampTaula.contains(u'*');
        fModel->PosaCampColumna(c, QString(p.CampTaula).remove(u'*'));
        fTitols[c] = TitolColumnaDBGrid(p, taula, TextTitol);
        int amplada = p.CalculaWidth();
        // A forced width wins, and -1000 forces zero. Otherwise the larger of content and caption
        // counts, with 26 pixels added to the caption: content 70 and caption 60 give 86.
        if (p.AmpladaPixelsForcada != 0)
            amplada = p.AmpladaPixelsForcada == -1000 ? 0 : p.AmpladaPixelsForcada;
        else
            amplada = std::max(amplada, metrica.horizontalAdvance(fTitols[c]) + 26);
        columnes[c].Amplada = amplada;
    }
    // Only a pass over every column shares out the free width.
    const QList<int> amplades =
        AplicaAmpladesDBGrid(columnes, fControl->width() - (fBanda0->isVisible() ? fBanda0->width() + 2 : 0),
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent), totes);
    // Only the columns asked for take their new width, and never a negative one.
    for (int c = primera; c <= ultima; ++c)
        fAmplades[c] = std::max(0, amplades.at(c));
    ColocaBandes();
}

// With the whole-line cursor the user can select several rows and MostraEditor refuses to open;
// without it a single cell is selected at a time. Both views must get the same settings, as they
// share one selection.
void tM72DBGrid::PosaOpcions(tM72DBGridOpcions parOpcions)
{
    fOpcions = parOpcions;
    const bool liniaEntera = parOpcions.Te(todbGrid_CursorLineaEntera);
    for (tQ9DBGridSite* vista : {fBanda0, fSite}) {
        vista->setSelectionBehavior(liniaEntera ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        vista->setSelectionMode(liniaEntera ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        vista->horizontalHeader()->setSectionResizeMode(parOpcions.Te(todbGrid_PermetCanviarTamanyColumnes)
                                                            ? QHeaderView::Interactive
                                                            : QHeaderView::Fixed);
        vista->horizontalHeader()->setSectionsMovable(parOpcions.Te(todbGrid_PermetMoureColumnes));
    }
    fModel->PostRetardat = parOpcions.Te(todbGrid_PostRetardat);
}

void tM72DBGrid::PosaColor(const QColor& parColor)
{
    fColor = parColor;
    QPalette paleta = fControl->palette();
    paleta.setColor(QPalette::Window, DonaColorClar(parColor));
    fControl->setPalette(paleta);
    update();
}

void tM72DBGrid::PosaMostraScrollBarHoritzontal(bool parMostra)
{
    fSite->setHorizontalScrollBarPolicy(parMostra ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Both bands need the same height or their rows would no longer be level. The minimum is lowered
// first so that rows may be lower than the style's own limit.
void tM72DBGrid::SetDefaultRowHeight(int parAlcada)
{
    for (tQ9DBGridSite* vista : {fBanda0, fSite}) {
        vista->verticalHeader()->setMinimumSectionSize(1);
        vista->verticalHeader()->setDefaultSectionSize(parAlcada);
    }
}

int tM72DBGrid::DefaultRowHeight() const
{
    return fSite->verticalHeader()->defaultSectionSize();
}

// ---- Cell properties

tM72GridPropietatsCelda tM72DBGrid::ObtePropietatsDBCelda(int parCol, const QVariantList& parValorsClaus,
                                                           const QVariantList& parValorsColumnes)
{
    tM72GridPropietatsCelda p;
    p.Inicialitza(false);
    p.Ordenable = tM72Co_Si;
    if (OnObtePropietatsDBCelda)
        OnObtePropietatsDBCelda(this, p, parCol, parValorsClaus, parValorsColumnes);
    p.CalculaValors(GLOB() ? GLOB()->DecimalsMoneda : 2);
    return p;
}

tM72GridPropietatsCelda tM72DBGrid::ObtePropietatsDBCelda(int parCol)
{
    const int fila = Row();
    if (fila < 0)
        return ObtePropietatsDBCelda(parCol, {}, {});
    return ObtePropietatsDBCelda(parCol, fModel->Clau(fila), fModel->ValorsColumnes(fila));
}

QString tM72DBGrid::ObteValorCamp(int parCol, int parRecordIndex)
{
    return fModel->Text(parRecordIndex, parCol);
}

// ---- Rows and focus

int tM72DBGrid::Row() const
{
    const QModelIndex actual = fSite->currentIndex();
    return actual.isValid() ? actual.row() : -1;
}

int tM72DBGrid::Col() const
{
    const QModelIndex actual = fSite->currentIndex();
    return actual.isValid() ? actual.column() : -1;
}

// A row out of range is ignored, which lets callers pass 0 on an empty grid. The column stays, or
// becomes the first visible one when there was none.
void tM72DBGrid::PosaRow(int parRow)
{
    if (parRow < 0 || parRow >= fModel->RowCount())
        return;
    fSite->setCurrentIndex(fModel->index(parRow, Col() >= 0 ? Col() : ColIndex(0)));
    fSite->scrollTo(fSite->currentIndex());
}

// A place among the visible columns, not a column number; -1 also when the current column is
// hidden.
int tM72DBGrid::ColumnaActiva() const
{
    return Col() < 0 ? -1 : int(ColumnesVisibles().indexOf(Col()));
}

QVariant tM72DBGrid::ObteValorDBFilaActiva(int parCol, int parRow)
{
    return fModel->Valor(parRow >= 0 ? parRow : Row(), parCol);
}

// A negative row means the active one. An error from the model goes on to the caller, unlike in
// SortidaEditor, which shows it.
void tM72DBGrid::GravaValorDBFilaActiva(int parCol, const QVariant& parValor, int parRow)
{
    if (parCol < 0 || parCol >= ColCount())
        return;
    fModel->GravaValor(parRow >= 0 ? parRow : Row(), parCol, parValor);
}

tM72ArrayOfVariant tM72DBGrid::ObteClauRegistreActual()
{
    if (Row() < 0)
        return {};
    return fModel->Clau(Row());
}

// A key of one field comes back as the plain value, a longer one as a list, and no key as an
// invalid value.
QVariant tM72DBGrid::q9GetRowKey(int parRow)
{
    const QVariantList clau = fModel->Clau(parRow);
    if (clau.size() == 1)
        return clau.first();
    return clau.isEmpty() ? QVariant() : QVariant(clau);
}

int tM72DBGrid::TopRow() const
{
    return fSite->verticalScrollBar()->value();
}

// Whole rows only: a viewport of 210 with rows of 19 gives 11, and the row cut off at the bottom
// isn't counted.
int tM72DBGrid::VisibleRowCount() const
{
    return DefaultRowHeight() > 0 ? fSite->viewport()->height() / DefaultRowHeight() : 0;
}

void tM72DBGrid::CentraView()
{
    const int desplacament = DesplacamentCentraView(Row(), VisibleRowCount());
    if (desplacament > 0)
        fSite->verticalScrollBar()->setValue(TopRow() + desplacament);
}

// Brings the current row to the nearest edge of the page on screen. With top row 40 and ten rows,
// current row 5 becomes 40 and row 80 becomes 49, or the last row if the table ends sooner.
void tM72DBGrid::MantéFocusEnPantalla()
{
    const int fila = Row();
    const int dalt = TopRow();
    const int files = VisibleRowCount();
    if (fila < 0 || files <= 0)
        return;
    int nova = fila;
    if (fila < dalt)
        nova = dalt;
    else if (fila >= dalt + files)
        nova = std::min(dalt + files - 1, fModel->RowCount() - 1);
    if (nova == fila)
        return;
    const int columna = Col();
    fSite->selectionModel()->setCurrentIndex(fModel->index(nova, std::max(0, columna)),
                                            QItemSelectionModel::ClearAndSelect
                                                | (fOpcions.Te(todbGrid_CursorLineaEntera) ? QItemSelectionModel::Rows
                                                                                                 : QItemSelectionModel::NoUpdate));
}

// Moving along the pending row doesn't post it. PostSegur shows a failure, but by then the focus
// has already moved.
void tM72DBGrid::CanviFocus(const QModelIndex& parActual, const QModelIndex& parAnterior)
{
    const int filaAnterior = parAnterior.isValid() ? parAnterior.row() : -1;
    const int colAnterior = parAnterior.isValid() ? parAnterior.column() : -1;
    // The pending row is posted when the focus leaves it.
    if (fModel->TeCanvisPendents() && parActual.isValid() && parActual.row() != fModel->FilaPendent())
        PostSegur();
    if (!OnCellSelect || !parActual.isValid())
        return;
    // Each call mixes an old and a new coordinate. Going from column 1, row 3 to column 2, row 4
    // calls with (1, 4) for the column and then (2, 3) for the row. Without a previous cell the
    // old column is given as 0 and the old row as -1.
    if (parActual.column() != colAnterior)
        OnCellSelect(this, std::max(0, colAnterior), parActual.row());
    if (parActual.row() != filaAnterior)
        OnCellSelect(this, parActual.column(), filaAnterior);
}

// ---- Data operations

void tM72DBGrid::MostraErrorBD(const EM72Error& parError)
{
    if (OnMostraErrorBD)
        OnMostraErrorBD(this, parError.Missatge(), 100);
}

// For the places where no caller could handle the error, such as a change of focus or the
// destructor. It is shown and goes no further, so callers carry on without knowing that the post
// failed. Post() lets the error through instead.
void tM72DBGrid::PostSegur()
{
    if (!fModel->TeCanvisPendents())
        return;
    try {
        fModel->Post();
    } catch (const EM72Error& error) {
        MostraErrorBD(error);
    }
}

void tM72DBGrid::Post()
{
    fModel->Post();
}

// The editor closes without writing, so its text can't start a new pending row after the cancel.
void tM72DBGrid::Cancel()
{
    AmagaEditor();
    fModel->Cancel();
}

// Returns to the same record by its key, as the row number may differ after reading again. If the
// record is gone the first row becomes current.
void tM72DBGrid::Refresh()
{
    const QVariantList clau = ObteClauRegistreActual();
    const int columna = Col();
    fModel->Refresh();
    int fila = clau.isEmpty() ? -1 : fModel->FilaDeClau(clau);
    if (fila < 0 && fModel->RowCount() > 0)
        fila = 0;
    // A row now past the rows the view has (others came before it) waits for the count.
    if (fila >= fModel->rowCount())
        fModel->CompletaCompte();
    if (fila >= 0)
        fSite->setCurrentIndex(fModel->index(fila, std::max(0, columna)));
}

bool tM72DBGrid::Localitza(int parCol, const QVariant& parValor, tM72CondicioFiltre parCondicio)
{
    const int fila = fModel->Localitza(parCol, parCondicio, parValor);
    if (fila < 0)
        return false;
    PosaRow(fila);
    return true;
}

void tM72DBGrid::Insereix(const QStringList& parCamps, const QVariantList& parValors)
{
    AmagaEditor();
    const int fila = fModel->Insereix(parCamps, parValors);
    if (fila >= 0)
        PosaRow(fila);
}

QList<int> tM72DBGrid::FilesSeleccionades() const
{
    QList<int> files;
    // Ranges can name the same row more than once, so each is added a single time. Without a
    // selection the current row stands for it, and the result is in ascending order.
    for (const QItemSelectionRange& rang : fSite->selectionModel()->selection())
        for (int r = rang.top(); r <= rang.bottom(); ++r)
            if (!files.contains(r))
                files << r;
    if (files.isEmpty() && Row() >= 0)
        files << Row();
    std::sort(files.begin(), files.end());
    return files;
}

void tM72DBGrid::SeleccionaTot()
{
    if (fOpcions.Te(todbGrid_CursorLineaEntera))
        fSite->selectAll();
}

void tM72DBGrid::EsborraFilesSeleccionades()
{
    AmagaEditor();
    const QList<int> files = FilesSeleccionades();
    const int primera = files.isEmpty() ? 0 : files.first();
    // Done after the list is taken, since clear() empties the selection and drops the current cell
    // as well. Without a current cell CanviFocus does nothing while rows disappear.
    fSite->selectionModel()->clear();
    fModel->EsborraFiles(files);
    if (fModel->RowCount() > 0)
        PosaRow(std::min(primera, fModel->RowCount() - 1));
}

// ---- Filters, sort and search

void tM72DBGrid::AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres)
{
    AplicaFiltre(parFiltres, tobcf_and, {});
}

void tM72DBGrid::AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1,
                              tM72OperadorBooleaCondicioFiltre parOperador,
                              const QList<tM72ConficioFiltreBusca>& parFiltres2)
{
    // Posted first, because the pending row may not be among the rows the new filter lets through.
    PostSegur();
    fModel->AplicaFiltre(parFiltres1, parOperador, parFiltres2);
    if (fModel->RowCount() > 0)
        PosaRow(0);
}

void tM72DBGrid::PosaColumnesOrdenades(const QString& parText)
{
    PostSegur();
    // Key and value are read before the order changes; afterwards the row number points to another
    // record.
    const QVariantList clau = ObteClauRegistreActual();
    const QVariant valor0 = Row() >= 0 ? fModel->Valor(Row(), 0) : QVariant();
    fModel->PosaColumnesOrdenades(parText);
    int fila = -1;
    if (EstaDinsFinestraBuscar) {
        // Back on the record it was on: column 0's value as a key, then the whole key.
        if (valor0.isValid() && fModel->Consulta().CampsClau.size() == 1)
            fila = fModel->FilaDeClau({valor0});
        if (fila < 0 && !clau.isEmpty())
            fila = fModel->FilaDeClau(clau);
    }
    // Outside the search window, or when the record isn't found, the grid goes to the first row.
    // The headers are repainted for their sort arrows.
    PosaRow(std::max(0, fila));
    fSite->horizontalHeader()->viewport()->update();
    fBanda0->horizontalHeader()->viewport()->update();
}

void tM72DBGrid::ClicCapcalera(int parCol)
{
    if (!fOpcions.Te(todbGrid_PermetOrdenarColumnes))
        return;
    const tM72GridPropietatsCelda p = ObtePropietatsDBCelda(parCol, {}, {});
    if (p.Ordenable == tM72Co_No)
        return;
    // Clicking column 3 again and again sends 3, -3, 3: the minus asks for descending order. If
    // the grid is ordered by several columns, the first click gives this one alone, ascending.
    const bool nomesAquesta = fModel->Consulta().Ordre.size() == 1 && fModel->OrdreColumna(parCol) != 0;
    const bool descendent = nomesAquesta && fModel->OrdreColumna(parCol) > 0;
    PosaColumnesOrdenades((descendent ? QStringLiteral("-") : QString()) + QString::number(parCol));
}

// The search itself lives in handlers set from outside. Without them the questions answer false
// and cancelling does nothing.
bool tM72DBGrid::IniciaBusqueda(const tM72Opcions& parOpcions)
{
    return OnDBGRIDBuscaEdGlo_IniciaBusqueda && OnDBGRIDBuscaEdGlo_IniciaBusqueda(this, parOpcions);
}

bool tM72DBGrid::ContinuaBusqueda(bool parCapEndavant)
{
    return OnDBGRIDBuscaEdGlo_ContinuaBusqueda && OnDBGRIDBuscaEdGlo_ContinuaBusqueda(this, parCapEndavant);
}

bool tM72DBGrid::EstaBuscant()
{
    return OnDBGRIDBuscaEdGlo_EstaBuscant && OnDBGRIDBuscaEdGlo_EstaBuscant(this);
}

void tM72DBGrid::CancelaBusqueda()
{
    if (OnDBGRIDBuscaEdGlo_CancelaBusqueda)
        OnDBGRIDBuscaEdGlo_CancelaBusqueda(this);
}

// ---- Editing

QRect tM72DBGrid::RectangleCelda(int parCol, int parRow) const
{
    const tQ9DBGridSite* vista = ABanda0(parCol) ? fBanda0 : fSite;
    const QRect rect = vista->visualRect(fModel->index(parRow, parCol));
    return rect.translated(vista->viewport()->mapTo(this, QPoint(0, 0)));
}

// Opens the editor on the current cell, or does nothing when there is none, when the cursor takes
// whole lines, when the cell is scrolled out of view or when its properties make it not editable.
// Callers check EditorInPlaceVisible afterwards.
void tM72DBGrid::MostraEditor()
{
    const int col = Col();
    const int fila = Row();
    if (col < 0 || fila < 0 || fOpcions.Te(todbGrid_CursorLineaEntera))
        return;
    // Made at the first use and then reused for every cell, so each setting of the previous cell
    // must be set again or cleared below.
    if (!fEdit) {
        fEdit = new tM72InplaceDBEdit(this);
        fEdit->hide();
    }
    const tQ9DBGridSite* vista = ABanda0(col) ? fBanda0 : fSite;
    if (!vista->viewport()->rect().intersects(vista->visualRect(fModel->index(fila, col))))
        return;
    const QVariantList valors = fModel->ValorsColumnes(fila);
    const tM72GridPropietatsCelda p = ObtePropietatsDBCelda(col, fModel->Clau(fila), valors);
    if (!p.Editable)
        return;
    fSortintEditor = true;  // reconfiguring is no leaving
    fEdit->PosaTipus(p.Tipus);
    fEdit->PosaDataAmbAny4Digits(p.DataAmbAny4Digits);
    // Two pixels larger on each side, to cover the cell's edges: a cell of 100 by 19 gets an
    // editor of 104 by 23.
    fEdit->setGeometry(RectangleCelda(col, fila).adjusted(-2, -2, 2, 2));
    fEdit->Longitud = p.Longitud.toInt();
    // A length of 0 means no limit of its own, and 32767 is the line edit's default.
    fEdit->setMaxLength(fEdit->Longitud > 0 ? fEdit->Longitud : 32767);
    fEdit->PosaLongitudDecimals(p.Decimals.toInt());
    // Cleared before the lookup: a field without a definition would otherwise be checked by the
    // previous cell's rule.
    fEdit->ValidacioReferenciadaPerCamp = nullptr;
    fEdit->CampReferenciat.clear();
    if (const tM72DefinicioCamp* camp = DefinicioCamp(NomTaulaSegonsNomTaulaoSQL(), p.CampTaula)) {
        fEdit->ValidacioReferenciadaPerCamp = camp->FnValida;
        fEdit->CampReferenciat = p.CampTaula;
    }
    // An editor already open keeps what the user has typed; the cell's value is loaded only when
    // it is about to appear.
    if (!fEdit->isVisible()) {
        QString text = TextEditor(fModel->Valor(fila, col), p.DataAmbAny4Digits);
        if (p.Tipus == tData && text.startsWith(QLatin1String("0:00:")))
            text.clear();
        fEdit->PosaTextSenseFormat(text);
    }
    fSortintEditor = false;
    fEdit->show();
    fEdit->raise();
    if (OnShowEditor)
        OnShowEditor(this, fEdit);
    fEdit->setFocus();
    // Taken last, so that changes made by the owner's event or on getting the focus count as part
    // of the starting text.
    fEdit->TexteInicial = fEdit->text();
}

void tM72DBGrid::AmagaEditor()
{
    if (!fEdit || !fEdit->isVisible())
        return;
    // Hiding can take the focus away and so call SortidaEditor. The flag makes that call return at
    // once instead of writing the value.
    fSortintEditor = true;
    fEdit->hide();
    fSortintEditor = false;
}

// Runs when the focus leaves the editor and writes to the current cell, so the current cell must
// not change before it. True means the editor is done with, false that it stays open. The field's
// own check comes first, then the conversion by type, then the write.
bool tM72DBGrid::SortidaEditor()
{
    if (fSortintEditor || !fEdit)
        return true;
    const int col = Col();
    const int fila = Row();
    if (col < 0 || fila < 0) {
        AmagaEditor();
        return true;
    }
    auto quedaObert = [this] {
        // The editor keeps the focus once the leaving is over.
        QTimer::singleShot(0, fEdit, [edit = fEdit] {
            if (edit->isVisible())
                edit->setFocus();
        });
        return false;
    };
    QString text = fEdit->TextSenseFormat();
    if (fEdit->ValidacioReferenciadaPerCamp) {
        QString expressio;
        if (!fEdit->ValidacioReferenciadaPerCamp(fEdit->CampReferenciat, false, expressio, text, true))
            return quedaObert();
    }
    const QVariant valor = fModel->Valor(fila, col);
    const tM72DefinicioCamp* camp = DefinicioCamp(NomTaulaSegonsNomTaulaoSQL(), fEdit->CampReferenciat);
    const QDate dataUsuari = ThreadPrincipal() ? ThreadPrincipal()->DataUsuari().date() : QDate();
    // Three outcomes: an error keeps the editor open, a value to write goes to the model, and
    // otherwise the editor just closes and the row isn't touched.
    const tM72EscripturaDBCelda escriptura = ValorEscritDBCelda(fEdit->Tipus(), text, valor,
                                                                camp && camp->Constraints == tcAdmetNull, dataUsuari,
                                                                fEdit->DataAmbAny4Digits());
    if (escriptura.Que == tM72EscripturaDBCelda::Error)
        return quedaObert();
    if (escriptura.Que == tM72EscripturaDBCelda::Escriu) {
        try {
            fModel->GravaValor(fila, col, escriptura.Valor);
        } catch (const EM72Error& error) {
            // The cell keeps its value; the user reads why and stays in the editor.
            fModel->Cancel();
            MostraErrorBD(error);
            return quedaObert();
        }
    }
    AmagaEditor();
    return true;
}

// Walks by column number to the next editable cell, going on to the neighbouring row at either
// end. With five columns, forward from column 4 of row 2 goes to column 0 of row 3. Each change of
// row goes through PosaRow, which posts the pending one.
void tM72DBGrid::AutoIncrementa(bool parEndavant)
{
    int fila = Row();
    int col = Col();
    if (fila < 0 || col < 0)
        return;
    const QVariantList valors = fModel->ValorsColumnes(fila);
    while (true) {
        col += parEndavant ? 1 : -1;
        if (col >= ColCount()) {
            // At the end of the last row the walk stops. If no cell was editable on the way, the
            // current row is by then the last one.
            if (fila + 1 >= fModel->RowCount())
                return;
            ++fila;
            col = 0;
            PosaRow(fila);
        } else if (col < 0) {
            if (fila == 0)
                return;
            --fila;
            col = ColCount() - 1;
            PosaRow(fila);
        }
        if (ObtePropietatsDBCelda(col, fModel->Clau(fila), valors).Editable) {
            fSite->setCurrentIndex(fModel->index(fila, col));
            return;
        }
    }
}

// ---- Keys

bool tM72DBGrid::VistaKeyDown(QKeyEvent* parEvent)
{
    const int tecla = parEvent->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        AutoIncrementa(true);
        return true;
    }
    if (tecla == Qt::Key_Backspace) {
        AutoIncrementa(false);
        return true;
    }
    static const QList<int> deLaVista = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,     Qt::Key_End,
                                         Qt::Key_Up,   Qt::Key_Down,  Qt::Key_Tab,      Qt::Key_Backtab,
                                         Qt::Key_Insert, Qt::Key_Delete, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Control, Qt::Key_Shift};
    // Moving keys, keys without text such as F5, and combinations with Ctrl or Alt go back to the
    // view.
    if (deLaVista.contains(tecla) || parEvent->text().isEmpty()
        || (parEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    MostraEditor();
    // The character that opened the editor is passed on to it, or the first letter typed would be
    // lost. Space just opens it. MostraEditor may have refused, hence the check; the key counts as
    // used even then.
    if (tecla != Qt::Key_Space && EditorInPlaceVisible())
        QCoreApplication::postEvent(fEdit, new QKeyEvent(QEvent::KeyPress, tecla, parEvent->modifiers(), parEvent->text()));
    return true;
}

void tM72DBGrid::VistaMouseDown(tQ9DBGridSite* parVista, QMouseEvent* parEvent)
{
    if (fOpcions.Te(todbGrid_CursorLineaEntera)) {
        // Told before the press changes the selection, so the handler still sees the old one.
        if (fOnMouseDownPreviCanvi)
            fOnMouseDownPreviCanvi(parVista);
        parVista->PremsaBase(parEvent);
        return;
    }
    const QModelIndex abans = fSite->currentIndex();
    parVista->PremsaBase(parEvent);
    const QModelIndex despres = fSite->currentIndex();
    const QModelIndex sota = parVista->indexAt(parEvent->position().toPoint());
    // A first click moves to a cell; only a click on the cell that was already current opens the
    // editor. Any other press asks an editor still open to leave, which writes its value.
    if (parEvent->button() == Qt::LeftButton && sota.isValid() && abans.isValid() && abans == despres && sota == despres)
        MostraEditor();
    else if (EditorInPlaceVisible())
        parVista->setFocus();
}

// Takes a virtual key code and runs the view's key handling before it returns. The event carries
// no text, so it can move the cursor but can't open the editor.
void tM72DBGrid::DoKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    QKeyEvent event(QEvent::KeyPress, TeclaQtDeVK(parTecla), parModificadors);
    QApplication::sendEvent(fSite, &event);
}

void tM72DBGrid::SimulaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // While a search is on, Up and Down go to the previous and next match instead of moving the
    // row.
    if ((parTecla == VK::Amunt || parTecla == VK::Avall) && EstaBuscant()) {
        ContinuaBusqueda(parTecla == VK::Avall);
        return;
    }
    DoKeyDown(parTecla, parModificadors);
}

void tM72DBGrid::DesplacaUnaLinia(bool parAvall)
{
    const int fila = Row();
    if (fila < 0)
        return;
    if (parAvall && fila + 1 < fModel->RowCount())
        PosaRow(fila + 1);
    else if (!parAvall && fila > 0)
        PosaRow(fila - 1);
}

void tM72DBGrid::setFocus()
{
    fSite->setFocus();
}

// ---- Drawing

void tM72DBGrid::PintaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow)
{
    if (fFilaPintada && fFilaPintada->Fila != parRow)
        *fFilaPintada = {parRow, fModel->ValorsColumnes(parRow), fModel->Clau(parRow)};
    // Copies (sharing the data): nothing an owner's event does while it paints pulls them away.
    const QVariantList valors = fFilaPintada ? fFilaPintada->Valors : fModel->ValorsColumnes(parRow);
    const QVariantList claus = fFilaPintada ? fFilaPintada->Claus : fModel->Clau(parRow);
    if (OnDrawCelda) {
        // An owner that sets this to true has painted the whole cell, and nothing below runs for
        // it.
        bool fet = false;
        OnDrawCelda(parCanvas, parRect, parCol, parRow, claus, valors, fet);
        if (fet)
            return;
    }
    const tM72GridPropietatsCelda p = ObtePropietatsDBCelda(parCol, claus, valors);
    const bool liniaEntera = fOpcions.Te(todbGrid_CursorLineaEntera);
    // With the whole-line cursor the current row looks selected even when it isn't in the
    // selection; otherwise just the current cell does.
    const bool seleccionada = liniaEntera ? fSite->selectionModel()->isRowSelected(parRow, {}) || parRow == Row()
                                          : (parRow == Row() && parCol == Col());
    QColor fons = p.ColorFons.isValid() ? p.ColorFons : EdicioFonsColor();
    QColor colorText = EdicioFontColor();
    // The selection's colours replace the owner's background, so a coloured row still shows where
    // the cursor is.
    if (seleccionada) {
        fons = palette().color(QPalette::Highlight);
        colorText = palette().color(QPalette::HighlightedText);
    }
    if (!p.FontName.isEmpty() && p.FontName != parCanvas.font().family()) {
        QFont font = parCanvas.font();
        font.setFamily(p.FontName);
        parCanvas.setFont(font);
    }
    // The model's text of the cell: a calculated or mark column's is asked here; a plain
    // column's only where it decides the colour, as its text is the value's.
    const bool calculada = fModel->ColumnesCalculades.value(parCol);
    // A semicolon in the mark values makes this a mark column: it shows an image chosen by the
    // text, and just the background if no mark matches.
    const bool marca = p.ValorsColumnaMarca.contains(u';');
    const QString textValor = calculada || marca ? fModel->Text(parRow, parCol) : QString();
    if (marca) {
        parCanvas.fillRect(parRect, fons);
        const int glyph = tM72StringGridModel::GlyphMarca(p.ValorsColumnaMarca, textValor);
        if (glyph >= 0) {
            const QPixmap imatge = DonaImatgeReixa(glyph);
            // The left half of the image is drawn, centred. An image 32 wide in a cell of 40 puts
            // 16 pixels at an offset of 12.
            const int meitat = imatge.width() / 2;
            parCanvas.drawPixmap(parRect.left() + (parRect.width() - meitat) / 2, parRect.top(), imatge, 0, 0, meitat,
                                 imatge.height());
        }
        return;
    }
    const QVariant valor = fModel->Valor(parRow, parCol);
    if (EsImport(p.Tipus)) {
        // A null amount is no zero. A hidden zero is still drawn, in the background's colour, so
        // this must come after the selection has set that colour.
        const bool zero = valor.isValid() && !valor.isNull() && Money::fromVariant(valor) == Money();
        if (!p.PintarZero && zero)
            colorText = fons;
        else if (p.NumericsNegatiusEnVermell
                 && (calculada ? textValor : tM72DBGridModel::TextDeValor(valor)).startsWith(u'-'))
            colorText = QColor(255, 0, 0);
    }
    parCanvas.fillRect(parRect, fons);
    const QRect rect = parRect.adjusted(2, 2, -2, -2);
    QString text = p.Tipus == tData && p.DataAmbAny4Digits ? TextEditor(valor, true) : TextEditor(valor, false);
    if (calculada)
        text = textValor;
    // Padded with zeros on the left to four characters: 12 shows as 0012. Longer texts stay whole
    // and empty ones stay empty.
    if (p.CampTaula.compare(QLatin1String("U_U_EMPRESA"), Qt::CaseInsensitive) == 0 && !text.isEmpty())
        text = text.rightJustified(4, u'0');
    if (p.Formatat || p.Tipus == tData || p.Tipus == tDataHora)
        text = FormataTextSegonsTipus(p.Tipus, text, p.Longitud.toInt(), p.Decimals.toInt(), true, true);
    if (p.Tipus == tData && text.startsWith(QLatin1String("0:00:")))
        text.clear();
    parCanvas.setPen(colorText);
    parCanvas.drawText(rect, (p.Alineacio == tM72alcDreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

void tM72DBGrid::PintaCapcalera(QPainter& parCanvas, const QRect& parRect, int parCol)
{
    PintaFonsCeldaFixa(parCanvas, parRect, fColor);
    QRect area = parRect.adjusted(4, 3, -4, -3);
    const int ordre = fModel->OrdreColumna(parCol);
    // Image 1 stands for ascending and 2 for descending. The caption starts after the arrow, which
    // is part of the room kept beside it by the 26 pixels in AplicaColWidthsiTitols.
    if (ordre != 0 && fOpcions.Te(todbGrid_PermetOrdenarColumnes)) {
        const QPixmap fletxa = DonaImatgeReixa(ordre > 0 ? 1 : 2);
        parCanvas.drawPixmap(area.left(), area.top() + (area.height() - fletxa.height()) / 2 + 1, fletxa);
        area.setLeft(area.left() + fletxa.width());
    }
    parCanvas.setFont(FontReixa(fOpcions.Te(todbGrid_PermetMoureColumnes)));
    parCanvas.setPen(EdicioFontColor());
    parCanvas.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fTitols.value(parCol));
}

void tM72DBGrid::paintEvent(QPaintEvent*)
{
    // The grid panels' two-pixel frame with rounded corners.
    QPainter painter(this);
    PintaMarcReixa(painter, rect(), fColor);
}

void tM72DBGrid::resizeEvent(QResizeEvent* event)
{
    // Must come before the widths, which are shared out from this control's width. All columns are
    // worked out again at each resize, which also replaces widths the user had dragged and asks
    // the owner's event once per column.
    fControl->setGeometry(rect().adjusted(2, 2, -2, -2));
    AplicaColWidthsiTitols(-1);
    tM72GridAbstracte::resizeEvent(event);
}
