// TM61DBGrid: creation, columns, the link to the table and the rows shown, keys, mouse, paging,
// the record bar, frozen columns, filters, the pop-up menu and the column search's entry points.

#include "M61DBGrid.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldUtilities.h"
#include "OrderCursors.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

// These two are shared by all the grids in the program. They may be empty, and both are tested
// before each call.
std::function<void(TM61DBGrid*, int, bool)> TM61DBGrid::OnObreCercaColumna;
std::function<void(TM61DBGrid&, int, TM61Taula*, int)> TM61DBGrid::OnAplicaTitolsColumnes;

// --- model -----------------------------------------------------------------------------------

// The rows the grid shows, as Qt's view reads them.
class TM61DBGridModel : public QAbstractTableModel {
public:
    // The model keeps no data of its own and reads the grid's fFiles and fColumnes. After either
    // changes, Reinicia must run, or the view goes on with the old counts; ActualitzaColumnes does
    // that.
    explicit TM61DBGridModel(TM61DBGrid* parGrid) : QAbstractTableModel(parGrid), fGrid(parGrid) {}
    int rowCount(const QModelIndex& parPare = {}) const override
    {
        // A valid parent asks for the children of a cell. A table has none, so the answer must be
        // 0.
        return parPare.isValid() ? 0 : int(fGrid->fFiles.size());
    }
    int columnCount(const QModelIndex& parPare = {}) const override
    {
        return parPare.isValid() ? 0 : fGrid->fColumnes.Count();
    }
    QVariant data(const QModelIndex& parIndex, int parRol) const override
    {
        // Only the text is served here. Colours, fonts and alignment are the delegate's work.
        if (parRol == Qt::DisplayRole)
            return fGrid->TextCella(parIndex.row(), parIndex.column());
        return {};
    }
    QVariant headerData(int parSeccio, Qt::Orientation parOrientacio, int parRol) const override
    {
        if (parOrientacio == Qt::Horizontal && parRol == Qt::DisplayRole && parSeccio < fGrid->fColumnes.Count())
            return fGrid->fColumnes[parSeccio].Title.Caption;
        return {};
    }
    void Reinicia()
    {
        // A reset makes the view drop its selection and current cell, which is why
        // ActualitzaColumnes sets the current index again afterwards.
        beginResetModel();
        endResetModel();
    }

private:
    TM61DBGrid* fGrid;
};

// --- columns ---------------------------------------------------------------------------------

TM61Column& TM61Columns::Add(const QString& parCamp, const QString& parTitol, int parAmplada)
{
    // Each column has its own allocation, so the reference returned stays good while others are
    // added or moved, until Clear or Delete removes it. A Width or Visible changed through it
    // later needs another Actualitza to reach the screen.
    auto columna = std::make_unique<TM61Column>();
    columna->FieldName = parCamp;
    // Without a title the column shows its field name. The two fonts are copies taken now, and
    // later changes to the grid's font do not reach them.
    columna->Title.Caption = parTitol.isEmpty() ? parCamp : parTitol;
    columna->Width = parAmplada;
    columna->Font = fGrid->font();
    columna->Title.Font = fGrid->TitleFont;
    fColumnes.push_back(std::move(columna));
    Actualitza();
    return *fColumnes.back();
}

void TM61Columns::Clear()
{
    fColumnes.clear();
    Actualitza();
}

void TM61Columns::Delete(int parIndex)
{
    if (parIndex < 0 || parIndex >= Count())
        return;
    fColumnes.erase(fColumnes.begin() + parIndex);
    Actualitza();
}

void TM61Columns::Move(int parDe, int parA)
{
    if (parDe < 0 || parDe >= Count() || parA < 0 || parA >= Count() || parDe == parA)
        return;
    // parA is the final place, counted after the column has been taken out. From A B C D, Move(0,
    // 2) leaves B C D and then puts A at 2: B C A D.
    auto columna = std::move(fColumnes[size_t(parDe)]);
    fColumnes.erase(fColumnes.begin() + parDe);
    fColumnes.insert(fColumnes.begin() + parA, std::move(columna));
    Actualitza();
}

int TM61Columns::IndexDe(const QString& parCamp) const
{
    // An empty name finds nothing, so columns without a field are not taken for one another. When
    // a field is shown twice the first column is returned. Case does not matter.
    for (int i = 0; i < Count(); ++i)
        if (!parCamp.isEmpty() && fColumnes[size_t(i)]->FieldName.compare(parCamp, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TM61Columns::Actualitza()
{
    fGrid->ActualitzaColumnes();
}

// --- record bar ------------------------------------------------------------------------------

TM61DBBarraScrollV::TM61DBBarraScrollV(TM61DBGrid* parGrid) : TM61BarraScrollV(nullptr), fGrid(parGrid)
{
    setObjectName(QStringLiteral("BarraRegistres"));
}

bool TM61DBBarraScrollV::PotMoure() const
{
    // The four buttons that step or page ask this first. The grid must have an open table and the
    // bar must be enabled.
    return fGrid->Taula() && fGrid->Taula()->Active() && isEnabled();
}

void TM61DBBarraScrollV::PagAntExec()
{
    if (PotMoure())
        fGrid->PaginaAnterior();
}

void TM61DBBarraScrollV::PagSegExec()
{
    if (PotMoure())
        fGrid->PaginaSeguent();
}

void TM61DBBarraScrollV::RegAntExec()
{
    if (!PotMoure())
        return;
    // An editor open over a cell counts as the grid having the focus, since the user is then
    // working on that row.
    const bool focus = fGrid->hasFocus() || (fGrid->EditorCellaActual && fGrid->EditorCellaActual->hasFocus());
    // When the current row is not shown as selected, the button scrolls the view instead of moving
    // an unseen cursor. With the current record on row 3, counted from 0, it goes back 4 records,
    // to the one just above the first row shown.
    if (focus || (fGrid->Options() & dgAlwaysShowSelection))
        fGrid->MouRegistres(-1);
    else
        fGrid->MouRegistres(-(fGrid->FilaActiva() + 1));
}

void TM61DBBarraScrollV::RegSegExec()
{
    if (!PotMoure())
        return;
    const bool focus = fGrid->hasFocus() || (fGrid->EditorCellaActual && fGrid->EditorCellaActual->hasFocus());
    // The same idea downwards: with 10 rows visible and the current one on row 3, it goes 7
    // records forward, to the one just below the last row shown.
    if (focus || (fGrid->Options() & dgAlwaysShowSelection))
        fGrid->MouRegistres(1);
    else
        fGrid->MouRegistres(fGrid->FilesVisibles() - fGrid->FilaActiva());
}

void TM61DBBarraScrollV::PriExec()
{
    if (fGrid->Taula() && fGrid->Taula()->Active())
        fGrid->Taula()->First();
}

void TM61DBBarraScrollV::UltExec()
{
    if (fGrid->Taula() && fGrid->Taula()->Active())
        fGrid->Taula()->Last();
}

// --- the grid --------------------------------------------------------------------------------

namespace {

// These four are positions in MenuCerca->actions() and follow the order of kItemsMenuGrid.
// PreparaMenu and AccioMenu use them, so the table and the numbers must change together.
constexpr int kAccioOrdena = 0;
constexpr int kAccioCerca = 1;
constexpr int kAccioFiCerca = 2;
constexpr int kAccioSubstitueix = 3;
// The Tag by which PremBotoPropietari finds the window's button for Ctrl+F3.
constexpr int kTagCanviGlobal = 226;

// Tag is also the number under which PreparaMenu reads the item's text in the current language.
struct TItemMenuGrid {
    int Tag;
    int Ajuda;
    const char* Drecera;
};
// The second and third items share F3: one opens the search and the other ends it. PreparaMenu
// shows just one of them at a time.
constexpr TItemMenuGrid kItemsMenuGrid[] = {
    {213, 23300, "F2"}, {214, 23310, "F3"}, {216, 23310, "F3"}, {215, 23320, "Ctrl+F3"}};

QString ClasseM61(const QObject* parObjecte)
{
    // For a class without Q_OBJECT Qt gives the name of its nearest base that has it. Comparisons
    // with this name count on the macro being there.
    return QString::fromLatin1(parObjecte->metaObject()->className());
}

}  // namespace

TM61DBGrid::TM61DBGrid(QWidget* parPare) : QTableView(parPare), fColumnes(this)
{
    // The model must be in place before the rest, as the header and the column updates work
    // through it.
    fModel = new TM61DBGridModel(this);
    setModel(fModel);
    setObjectName(QStringLiteral("TM61DBGrid"));
    // Both of the view's own scroll bars stay off. BarraRegistres stands for the vertical one and
    // moves records, and fBarraHoritzontal moves by whole columns.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Qt's cell editing is off because ObreEditor lays the grid's own editor over the cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // Leaves the two-pixel edge on which PintaVora draws the border.
    setLineWidth(2);
    // Puts in the header that paints the titles, so it has to run before any line below that sets
    // or connects horizontalHeader().
    InstallaDibuixGrid();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fAlcadaFila);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    // New columns start with this font and PosaTitolsNegres goes back to it.
    TitleFont = font();
    FixedColor = palette().color(QPalette::Button);

    MenuCerca = new QMenu(this);
    MenuCerca->setObjectName(QStringLiteral("MenuCerca"));
    for (int i = 0; i < 4; ++i) {
        auto* accio = MenuCerca->addAction(QString());
        accio->setProperty("Tag", kItemsMenuGrid[i].Tag);
        accio->setProperty("HelpContext", kItemsMenuGrid[i].Ajuda);
        accio->setShortcut(QKeySequence(QString::fromLatin1(kItemsMenuGrid[i].Drecera)));
        // Limits the shortcuts to the menu itself. They show beside the items, while F2 and F3
        // pressed in the grid still reach keyPressEvent.
        accio->setShortcutContext(Qt::WidgetShortcut);
        connect(accio, &QAction::triggered, this, [this, i] { AccioMenu(i); });
    }

    // The bar starts without a parent. ColocaBarra gives it the grid's own parent later, so it
    // lives beside the grid and not inside it.
    BarraRegistres = new TM61DBBarraScrollV(this);
    BarraRegistres->hide();
    fBarraHoritzontal = new QScrollBar(Qt::Horizontal, this);
    fBarraHoritzontal->setObjectName(QStringLiteral("BarraHoritzontal"));
    connect(fBarraHoritzontal, &QScrollBar::valueChanged, this, [this](int parValor) {
        // A refused value stops the scroll. The bar's handle goes back with its signals blocked,
        // or setting it would call this same handler again.
        if (EditorCellaActual && EditorCellaActual->isVisible() && !AcabaEdicio()) {
            const QSignalBlocker bloqueig(fBarraHoritzontal);
            fBarraHoritzontal->setValue(fLeftCol - fFixedCols);
            return;
        }
        // The bar counts from the first column that is not frozen: with 2 frozen and value 3,
        // column 5 is the first one after them.
        fLeftCol = ColumnesFixesActuals + parValor;
        // A cursor left on a frozen column goes to the first one past them, as far as there are
        // columns.
        if (fColumnaActual < fFixedCols)
            fColumnaActual = std::min(fFixedCols, fColumnes.Count() - 1);
        ActualitzaColumnes();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int parSeccio, int, int parNova) {
        // Only widths dragged by the user are kept. ActualitzaColumnes sets fLlegint while it sets
        // widths itself, and a hidden section is passed over so that its stored Width survives.
        if (fLlegint || parSeccio >= fColumnes.Count() || horizontalHeader()->isSectionHidden(parSeccio))
            return;
        fColumnes[parSeccio].Width = parNova;
        if (fDataSource)
            ColumnesCanviades = true;
    });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int parDe, int parA) {
        if (fLlegint)
            return;
        {
            // The header's own move is undone and the column list is moved instead, so a section's
            // number stays equal to its column's index. The painting and the clicks count on that.
            // Signals are blocked because the move back would come here again.
            const QSignalBlocker bloqueig(horizontalHeader());
            horizontalHeader()->moveSection(parA, parDe);
        }
        fColumnes.Move(parDe, parA);
        if (fDataSource)
            ColumnesCanviades = true;
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int parSeccio) { TitolClicat(parSeccio); });
    // A right click on a title opens the same menu as on its cells.
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        // The title's menu is prepared just as the cells' is, so the column under the mouse
        // becomes ColumnaCerca.
        const int columna = horizontalHeader()->logicalIndexAt(parPunt);
        if (columna < 0 || !(fOpcions & dgTitles))
            return;
        PreparaMenu(columna);
        if (MostraMenu)
            MenuCerca->popup(horizontalHeader()->mapToGlobal(parPunt));
    });
    horizontalHeader()->setMouseTracking(true);
    setMouseTracking(true);
    CarregaCursorsOrdre();
    // Told when the window is translated: the column titles follow the language.
    auto* idioma = new TM61CTId(this);
    idioma->setObjectName(QStringLiteral("IdiomaColumnes"));
    // Titles follow the language only where TradueixColumnes asks for it; a grid with titles of
    // its own keeps them.
    idioma->OnCambiaIdioma = [this](QObject*) {
        if (TradueixColumnes)
            AplicaIdiomaColumnes();
    };
}

TM61DBGrid::~TM61DBGrid()
{
    // Cut first, so that a table still in use cannot call a grid that is being taken down.
    if (fDataSource)
        disconnect(fConnexioDades);
    // The bar is not the grid's child, so Qt does not delete it along with the grid.
    delete BarraRegistres;
}

TM61Taula* TM61DBGrid::Taula() const
{
    return fDataSource ? fDataSource->DataSet() : nullptr;
}

void TM61DBGrid::PosaDataSource(TM61DataSource* parDataSource)
{
    if (parDataSource == fDataSource)
        return;
    // Letting go of the source also undoes the order the grid gave the table: ascending again, the
    // temporary index erased and TAG1 selected. It runs before fDataSource changes, because
    // Taula() reads it. Errors are swallowed so that the unlinking goes on.
    if (!parDataSource && Taula()) {
        TM61Taula& taula = *Taula();
        try {
            taula.PosaDescendent(false);
            if (!taula.IndexTemporal.isEmpty()) {
                EsborraIndexTemporal(taula);
                if (taula.Active())
                    taula.SetIndexName(QStringLiteral("TAG1"));
            }
        } catch (const EM72Error&) {
        }
    }
    // Only this grid's connection to the old source is cut. Left in place, the old table's changes
    // would go on refreshing the grid.
    if (fDataSource)
        disconnect(fConnexioDades);
    fDataSource = parDataSource;
    if (fDataSource)
        fConnexioDades = connect(fDataSource, &TM61DataSource::DadesCanviades, this,
                                 [this](bool parMoviment) { DadesCanviades(parMoviment); });
    fFilaActiva = 0;
    Refresca();
}

void TM61DBGrid::setVisible(bool parVisible)
{
    QTableView::setVisible(parVisible);
    // The bar stands beside the grid and does not follow its visibility by itself. Without a
    // parent it is left alone, or it would appear as a window of its own.
    if (BarraRegistres && BarraRegistres->parentWidget())
        BarraRegistres->setVisible(parVisible);
}

void TM61DBGrid::PosaOptions(TM61OpcionsGrid parOpcions)
{
    fOpcions = parOpcions;
    horizontalHeader()->setVisible(fOpcions & dgTitles);
    // Qt has a single switch for both kinds of line, so either option shows them all.
    setShowGrid(fOpcions & (dgColLines | dgRowLines));
    setSelectionBehavior((fOpcions & dgRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    horizontalHeader()->setSectionResizeMode((fOpcions & dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    Refresca();
}

void TM61DBGrid::PosaAlcadaFila(int parAlcada)
{
    // A height of zero or less becomes 1, since FilesVisibles divides by it.
    fAlcadaFila = std::max(1, parAlcada);
    verticalHeader()->setDefaultSectionSize(fAlcadaFila);
    verticalHeader()->setMinimumSectionSize(1);
    Refresca();
}

int TM61DBGrid::FilesVisibles() const
{
    // Counts whole rows only: 205 pixels with rows of 17 give 12. It is at least 1, so
    // LlegeixFiles has a row for the current record even in a grid with no height.
    const int alt = viewport()->height();
    return std::max(1, alt / std::max(1, fAlcadaFila));
}

long TM61DBGrid::RegistreFila(int parFila) const
{
    // 0 stands for a row that is not shown. A record being inserted has -1, so callers that need a
    // stored record test for more than 0.
    return parFila >= 0 && parFila < int(fFiles.size()) ? fFiles[size_t(parFila)].Registre : 0;
}

QString TM61DBGrid::TextCella(int parFila, int parColumna) const
{
    if (parFila < 0 || parFila >= int(fFiles.size()))
        return QString();
    const TFila& fila = fFiles[size_t(parFila)];
    // Texts are those read with the row. A column added since then gives an empty text until the
    // next Refresca.
    return parColumna >= 0 && parColumna < fila.Textos.size() ? fila.Textos.at(parColumna) : QString();
}

int TM61DBGrid::SelectedIndex() const
{
    return fColumnaActual;
}

void TM61DBGrid::PosaSelectedIndex(int parColumna)
{
    MouCursor(parColumna);
}

bool TM61DBGrid::EsTaulaBuida() const
{
    TM61Taula* taula = Taula();
    // No table or a closed one counts as empty, so callers need not test for those first.
    return !taula || !taula->Active() || taula->IsEmpty();
}

int TM61DBGrid::IndexTaulaLlista() const
{
    TM61Taula* taula = Taula();
    if (!taula)
        return -1;
    // The component's name is tried first and the table's own name when the first is not in the
    // list. -1 means that neither is known.
    try {
        return DonaIndexFitxer(taula->Name.isEmpty() ? taula->TableName() : taula->Name);
    } catch (const EM72Error&) {
        try {
            return DonaIndexFitxer(taula->TableName());
        } catch (const EM72Error&) {
            return -1;
        }
    }
}

void TM61DBGrid::SoAvisGrid() const
{
    SoAvis(48);
}

void TM61DBGrid::Refresca()
{
    LlegeixFiles();
}

void TM61DBGrid::DadesCanviades(bool parMoviment)
{
    // Changes told while ActualitzaColumnes is at work are left out, or the rows would be read
    // again in the middle of it.
    if (fLlegint)
        return;
    // Frozen columns asked for while the table was closed take effect once it is open.
    if (!parMoviment && CanviFixes && Taula() && Taula()->Active() && ColumnesFixesActuals != fFixedCols
        && fColumnaActual >= fFixedCols) {
        // The step down to the lowest count makes sure that the next call sees a change, because
        // AplicaColumnesFixes does nothing when the count is the same.
        AplicaColumnesFixes((fOpcions & dgIndicator) ? 1 : 0);
        AplicaColumnesFixes(fFixedCols);
    }
    LlegeixFiles();
    ActualitzaBotonsBarra();
    // A bar shown only while filtered comes and goes with the filter.
    if (BarraNomesFiltrat) {
        // The horizontal bar goes first: it makes or gives back the room at the right that the
        // record bar stands in.
        ColocaBarraHoritzontal();
        ColocaBarra();
    }
}

// The bar's buttons as the platform grid's scroll-bar update sets them (the bar lives on the
// grid's parent, so it is reached directly rather than among the grid's children).
void TM61DBGrid::ActualitzaBotonsBarra()
{
    TM61Taula* taula = Taula();
    // Without a table all six buttons stay enabled; the bar's operations test for the table
    // themselves.
    const bool enrere = !taula || !taula->Bof();
    const bool endavant = !taula || !taula->Eof();
    for (TM61BotoBarraScroll* boto : {BarraRegistres->bs_Pri, BarraRegistres->bs_PagAnt, BarraRegistres->bs_RegAnt})
        boto->setEnabled(enrere);
    for (TM61BotoBarraScroll* boto : {BarraRegistres->bs_RegSeg, BarraRegistres->bs_PagSeg, BarraRegistres->bs_Ult})
        boto->setEnabled(endavant);
}

// --- frozen columns ----------------------------------------------------------------------------

void TM61DBGrid::SetFixedCols(int parValor)
{
    // With a closed table the count is only noted, together with CanviFixes, and DadesCanviades
    // applies it once the table is open.
    if (parValor == fFixedCols)
        return;
    fFixedCols = parValor;
    CanviFixes = true;
    if (Taula() && Taula()->Active()) {
        const int indicador = (fOpcions & dgIndicator) ? 1 : 0;
        AplicaColumnesFixes(indicador);
        AplicaColumnesFixes(fFixedCols);
    }
    ActualitzaColumnes();
}

void TM61DBGrid::AplicaColumnesFixes(int parValor)
{
    const int indicador = (fOpcions & dgIndicator) ? 1 : 0;
    // With dgIndicator the count does not go below 1, whatever is asked for.
    const int valor = std::max(parValor, indicador);
    if (valor == ColumnesFixesActuals)
        return;
    // An open table has its columns, so the count is worked out against how many there are. A
    // closed one may not have them yet and the number is taken as it is.
    if (Taula() && Taula()->Active())
        ColumnesFixesActuals = ColumnesFixesEfectives(valor, indicador, fColumnes.Count());
    else
        ColumnesFixesActuals = valor;
    // The first scrolled column cannot lie among the frozen ones.
    fLeftCol = std::max(fLeftCol, ColumnesFixesActuals);
    ActualitzaColumnes();
}

// --- columns on screen -------------------------------------------------------------------------

void TM61DBGrid::ActualitzaColumnes()
{
    // While this is set, the resizes caused below are not taken for the user's, and DadesCanviades
    // and resizeEvent do not read the rows again.
    fLlegint = true;
    fModel->Reinicia();
    const int n = fColumnes.Count();
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires, also when there are no columns.
    fLeftCol = std::clamp(fLeftCol, ColumnesFixesActuals, std::max(ColumnesFixesActuals, n - 1));
    for (int c = 0; c < n; ++c) {
        const TM61Column& columna = fColumnes[c];
        // Scrolling sideways is done by hiding columns: with 2 frozen and fLeftCol at 5, columns
        // 2, 3 and 4 are hidden and 5 follows the frozen ones.
        const bool amagada = !columna.Visible || (c >= ColumnesFixesActuals && c < fLeftCol);
        setColumnHidden(c, amagada);
        if (!amagada)
            setColumnWidth(c, columna.Width);
    }
    {
        // Setting the range or the value would raise valueChanged, whose handler calls this method
        // again.
        const QSignalBlocker bloqueig(fBarraHoritzontal);
        // With 10 columns and 2 frozen the bar runs from 0 to 7. Its last value puts column 9, the
        // last one, right after the frozen ones.
        fBarraHoritzontal->setRange(0, std::max(0, n - 1 - ColumnesFixesActuals));
        fBarraHoritzontal->setValue(fLeftCol - ColumnesFixesActuals);
    }
    fLlegint = false;
    // Columns may have been removed, so the cursor is brought back among those left, or to 0 when
    // there are none.
    fColumnaActual = std::clamp(fColumnaActual, 0, std::max(0, n - 1));
    // The reset above cleared Qt's current cell. It is set again from fFilaActiva and
    // fColumnaActual, which are the grid's own record of the cursor.
    if (!fFiles.empty() && n > 0)
        setCurrentIndex(fModel->index(std::clamp(fFilaActiva, 0, int(fFiles.size()) - 1), fColumnaActual));
    // A model reset on a shown grid leaves the title row's place to be worked out again.
    updateGeometries();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// The rows around the current record: the current one stays on the row it had when it moves
// off the rows shown, as far as the records before and after allow.
void TM61DBGrid::LlegeixFiles()
{
    TM61Taula* taula = Taula();
    std::vector<TFila> files;
    const int v = FilesVisibles();
    // Reads the record on which the table stands at that moment; parRegistre is only noted with
    // the row and moves nothing.
    auto llegeixFila = [&](long parRegistre) {
        TFila fila;
        fila.Registre = parRegistre;
        for (int c = 0; c < fColumnes.Count(); ++c) {
            const TM61Column& columna = fColumnes[c];
            QString text;
            // A column without a field, or whose field is not in the table, stays as empty with no
            // text. The lists still get an entry for it, so they keep the same order as the
            // columns.
            bool buit = true;
            if (FIELD4* motor = columna.FieldName.isEmpty() ? nullptr : taula->DonaCampMotor(columna.FieldName)) {
                const TM61Camp camp(taula, motor);
                buit = camp.IsEmpty();
                text = TextVisualitzatCamp(camp, columna.DisplayFormat);
            }
            fila.Textos.append(text);
            fila.Buits.append(buit);
        }
        return fila;
    };
    // There are three cases: a record being written, browsing, and nothing to show. The last
    // leaves no rows and the cursor on row 0.
    if (taula && taula->Active() && fDataSource && fDataSource->Enabled() && !taula->IsEmpty()) {
        const TDataSetState estat = taula->State();
        if (estat == TDataSetState::dsInsert || estat == TDataSetState::dsEdit) {
            // The record being written is not moved from: only its row is read again.
            files = fFiles;
            TFila actual = llegeixFila(estat == TDataSetState::dsInsert ? -1 : DonaRecNo(*taula));
            // The first reading after Insert adds the new row at the bottom, dropping the top one
            // when the grid is full. Later readings find -1 already on the current row and only
            // replace its texts.
            if (estat == TDataSetState::dsInsert && (files.empty() || files[size_t(std::clamp(fFilaActiva, 0, int(files.size()) - 1))].Registre != -1)) {
                if (int(files.size()) >= v && !files.empty())
                    files.erase(files.begin());
                files.push_back(actual);
                fFilaActiva = int(files.size()) - 1;
            } else if (!files.empty()) {
                files[size_t(std::clamp(fFilaActiva, 0, int(files.size()) - 1))] = actual;
            } else {
                files.push_back(actual);
                fFilaActiva = 0;
            }
        } else {
            // The moves below are only for reading. Silenced, they do not reach the owner's
            // handlers or come back to the grid as changes.
            const TM61Taula::TSilenci silenci(*taula);
            const TPosicioTaula posicio = taula->DonaPosicio();
            // If the current record is still among the rows shown, it keeps that row and only the
            // cursor moves. Otherwise the row the cursor had is asked for.
            int desitjada = fFilaActiva;
            for (size_t i = 0; i < fFiles.size(); ++i)
                if (fFiles[i].Registre == posicio.Registre)
                    desitjada = int(i);
            // Returns how many steps were really made. One that leaves the record number as it
            // was, or that reaches the end of the file, is not counted.
            auto passos = [&](bool parEndavant, int parMaxim) {
                int fets = 0;
                for (; fets < parMaxim; ++fets) {
                    const long abans = DonaRecNo(*taula);
                    parEndavant ? taula->Next() : taula->Prior();
                    if (DonaRecNo(*taula) == abans || taula->MotorAlFinal())
                        break;
                }
                return fets;
            };
            // Looks up to v - 1 records each way to learn how many there are near the ends of the
            // table, going back to the current record after each look.
            const int disponiblesAbans = passos(false, v - 1);
            taula->RestauraPosicio(posicio);
            const int disponiblesDespres = passos(true, v - 1);
            taula->RestauraPosicio(posicio);
            const int abans = FilesAbansRegistreActual(desitjada, disponiblesAbans, disponiblesDespres, v);
            // From the current record back to the one for the first row; the loop then reads
            // downwards from there.
            passos(false, abans);
            for (int i = 0; i < v; ++i) {
                files.push_back(llegeixFila(DonaRecNo(*taula)));
                // Steps only between rows and not after the last one. A step that cannot be made
                // means the table ends before the grid is full.
                if (i + 1 < v && passos(true, 1) == 0)
                    break;
            }
            // The table must end on the record it had, as the rest of the program shares its
            // position.
            taula->RestauraPosicio(posicio);
            fFilaActiva = abans;
        }
    } else {
        fFilaActiva = 0;
    }
    // The rows have to be in place before ActualitzaColumnes resets the model, which takes its
    // counts from them.
    fFiles = std::move(files);
    ActualitzaColumnes();
}

void TM61DBGrid::MouCursor(int parColumna)
{
    if (fColumnes.Count() == 0)
        return;
    int columna = std::clamp(parColumna, 0, fColumnes.Count() - 1);
    // Under row selection the cursor does not enter the frozen columns; it stops at the first one
    // past them.
    if ((fOpcions & dgRowSelect) && columna < fFixedCols)
        columna = fFixedCols;
    const int anterior = fColumnaActual;
    fColumnaActual = columna;
    // A column at or left of the frozen ones unfreezes from there; past them they freeze again.
    if (fFixedCols > 0) {
        // With 3 columns frozen, going to column 1 asks for only 1 frozen, so the cursor's column
        // is no longer among them. Going on to column 4 asks for 3 again.
        if (columna <= fFixedCols - 1 || (columna < fFixedCols && columna < ColumnesFixesActuals))
            AplicaColumnesFixes(columna);
        else if (ColumnesFixesActuals != fFixedCols)
            AplicaColumnesFixes(fFixedCols);
    }
    // A column left of the scrolled ones brings them back; one past the right edge scrolls.
    if (columna >= ColumnesFixesActuals && columna < fLeftCol)
        fLeftCol = columna;
    ActualitzaColumnes();
    // Scrolls one column at a time until the right edge of the cursor's column fits, or until that
    // column is the first after the frozen ones. Each step lays the columns out again, because the
    // position measured depends on which are hidden.
    while (columna >= fLeftCol && fLeftCol < columna && columnViewportPosition(columna) + columnWidth(columna) > viewport()->width()) {
        ++fLeftCol;
        ActualitzaColumnes();
    }
    // Tells the owner only when the column has really changed, so going to the same one is silent.
    if (anterior != columna && OnColEnter)
        OnColEnter(this);
}

void TM61DBGrid::MouRegistres(int parDelta)
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active() || parDelta == 0)
        return;
    // A refused value keeps the record, and all the grid's steps and pages that come through here
    // stop with it.
    if (!AcabaEdicio())
        return;
    // One record at a time, and it ends early when the record number stops changing: -3 on the
    // second record makes one step. The steps raise the table's events, so fFilaActiva may differ
    // afterwards.
    for (int i = 0; i < std::abs(parDelta); ++i) {
        const long abans = DonaRecNo(*taula);
        parDelta > 0 ? taula->Next() : taula->Prior();
        if (DonaRecNo(*taula) == abans)
            break;
    }
}

void TM61DBGrid::PaginaAnterior()
{
    const int v = FilesVisibles();
    // The adjustment is for a grid that shows no selection, when the current record stands on the
    // last row.
    const bool ajust = !(fOpcions & dgAlwaysShowSelection) && !hasFocus() && fFilaActiva == v - 1
                       && !(EditorCellaActual && EditorCellaActual->hasFocus());
    // The paging functions count rows from 1, hence the + 1.
    MouRegistres(DesplacamentPaginaAnterior(v, fFilaActiva + 1, ajust));
}

void TM61DBGrid::PaginaSeguent()
{
    const int v = FilesVisibles();
    // The mirror of PaginaAnterior: here the adjustment applies with the current record on the
    // first row.
    const bool ajust = !(fOpcions & dgAlwaysShowSelection) && !hasFocus() && fFilaActiva == 0
                       && !(EditorCellaActual && EditorCellaActual->hasFocus());
    MouRegistres(DesplacamentPaginaSeguent(v, fFilaActiva + 1, ajust));
}

void TM61DBGrid::RegistreSeguent()
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active())
        return;
    const long abans = DonaRecNo(*taula);
    MouRegistres(1);
    // At the end of the table a grid that may add records opens a new one; any other gives the
    // warning sound.
    if (DonaRecNo(*taula) == abans || taula->Eof()) {
        if (Rectificacio == TRectificacio::reAlta)
            InsereixFila(true);
        else
            SoAvisGrid();
    }
}

void TM61DBGrid::RegistreAnterior()
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active())
        return;
    const long abans = DonaRecNo(*taula);
    MouRegistres(-1);
    if (DonaRecNo(*taula) == abans)
        SoAvisGrid();
}

void TM61DBGrid::InsereixFila(bool)
{
    TM61Taula* taula = Taula();
    // Only a grid in reAlta adds records, whichever key or step asked for it.
    if (!taula || !taula->Active() || Rectificacio != TRectificacio::reAlta)
        return;
    try {
        taula->Insert();
    } catch (const EM72Error& error) {
        MostraMissatge(error.Missatge(), m61Error, 4, 0, QString());
        return;
    }
    // The cursor goes to the first column only when the owner's OnInserta is set and accepts the
    // new record.
    if (OnInserta && OnInserta(this))
        MouCursor(0);
}

bool TM61DBGrid::Avanca()
{
    // PasPosicio says which column comes next and whether the record changes too. The false
    // returned below ends the repetition in Posiciona.
    const TPasPosicio pas = PasPosicio(AutoPos, fColumnaActual, fColumnes.Count(), true);
    if (pas.Registres > 0) {
        TM61Taula* taula = Taula();
        const long abans = taula ? DonaRecNo(*taula) : 0;
        MouRegistres(1);
        // Past the last record the step goes on only by adding one. Where that is not allowed the
        // cursor keeps its column.
        if (taula && (DonaRecNo(*taula) == abans || taula->Eof())) {
            if (Rectificacio != TRectificacio::reAlta)
                return false;
            InsereixFila(true);
        }
    }
    if (pas.Columna == fColumnaActual && pas.Registres == 0)
        return false;
    MouCursor(pas.Columna);
    return true;
}

bool TM61DBGrid::Retrocedeix()
{
    // Stepping back follows AutoRetro, not AutoPos. At the first record it simply fails; no record
    // is added at that end.
    const TPasPosicio pas = PasPosicio(AutoRetro, fColumnaActual, fColumnes.Count(), false);
    if (pas.Registres < 0) {
        TM61Taula* taula = Taula();
        const long abans = taula ? DonaRecNo(*taula) : 0;
        MouRegistres(-1);
        if (taula && DonaRecNo(*taula) == abans)
            return false;
    }
    if (pas.Columna == fColumnaActual && pas.Registres == 0)
        return false;
    MouCursor(pas.Columna);
    return true;
}

void TM61DBGrid::Posiciona(bool parEndavant)
{
    if (AutoPos == TAutoPos::apNo)
        return;
    // The step repeats while the column refuses editing (at most once round the row).
    for (int i = 0; i <= fColumnes.Count(); ++i) {
        if (!(parEndavant ? Avanca() : Retrocedeix()))
            break;
        if (PreValidaColumna(fColumnaActual))
            break;
    }
    // The owner is told here even when the cursor could not move, a case in which MouCursor says
    // nothing.
    if (OnColEnter)
        OnColEnter(this);
}

// --- editing checks ------------------------------------------------------------------------------

bool TM61DBGrid::PreValidaColumna(int parColumna)
{
    TM61Taula* taula = Taula();
    // With no table or no such column there is nothing to refuse, so the answer is true; callers
    // that need a table test for it themselves.
    if (!taula || parColumna < 0 || parColumna >= fColumnes.Count())
        return true;
    const QString camp = fColumnes[parColumna].FieldName;
    // The owner's refusal is final. Its consent is not enough in global editing, where the field
    // must also be open to change.
    if (OnPreValida && !OnPreValida(camp))
        return false;
    if (!EsEdiGlo)
        return true;
    return CampEditableGlobalment(IndexTaulaLlista(), camp, objectName(), taula);
}

// --- keys ----------------------------------------------------------------------------------------

void TM61DBGrid::PremBotoPropietari(bool parCanviGlobal)
{
    // Clicks the window's own button, so the key does just what the mouse would. Ctrl+F3 looks for
    // the two-line button with the global change Tag and F3 for the search button. The first one
    // visible and enabled is clicked and the search ends.
    QWidget* propietari = window();
    for (QAbstractButton* boto : propietari->findChildren<QAbstractButton*>()) {
        const QString classe = ClasseM61(boto).toUpper();
        const bool correcte = parCanviGlobal ? classe == QLatin1String("TM61BOTO2LIN") && boto->property("Tag").toInt() == kTagCanviGlobal
                                             : classe == QLatin1String("TM61BOTOF3");
        if (correcte && boto->isVisible() && boto->isEnabled()) {
            boto->click();
            return;
        }
    }
}

void TM61DBGrid::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int tecla = event->key();
    // Once marking is allowed, any key arms the flag that makes the next plain click clear the
    // marks.
    if (DeixaMarcar && !fMultiSeleccio)
        fMultiSeleccio = true;
    switch (tecla) {
    case Qt::Key_Left:
        if (fColumnaActual == 0) {
            SoAvisGrid();
            return;
        }
        MouCursor(fColumnaActual - 1);
        return;
    case Qt::Key_Right:
        if (fColumnaActual >= fColumnes.Count() - 1) {
            SoAvisGrid();
            return;
        }
        MouCursor(fColumnaActual + 1);
        return;
    // Qt reports Shift+Tab as a key of its own, so it needs this case as well as the test for
    // Shift below.
    case Qt::Key_Backtab:
        Posiciona(false);
        return;
    case Qt::Key_Tab:
        Posiciona(!(mods & Qt::ShiftModifier));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and Backspace go on as characters 13 and 8, so that CaracterTeclejat can either
        // move the cursor or open the editor.
        CaracterTeclejat(QChar(13));
        return;
    case Qt::Key_Backspace:
        CaracterTeclejat(QChar(8));
        return;
    case Qt::Key_F3:
        PremBotoPropietari(mods & Qt::ControlModifier);
        return;
    case Qt::Key_F2:
        if (mods == Qt::NoModifier) {
            // Orders by ColumnaCerca, the column last taken by the menu, a title or the search,
            // which need not be the cursor's.
            AccioMenu(kAccioOrdena);
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        TeclaAmuntAvall(tecla == Qt::Key_Down, mods);
        return;
    case Qt::Key_Delete:
        TeclaSuprimir();
        return;
    case Qt::Key_Insert:
        TeclaInserir(mods);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (mods == Qt::NoModifier) {
            tecla == Qt::Key_PageDown ? PaginaSeguent() : PaginaAnterior();
            return;
        }
        break;
    case Qt::Key_End:
    case Qt::Key_Home:
        TeclaIniciFinal(tecla == Qt::Key_End, mods);
        return;
    case Qt::Key_Escape:
        // Escape closes the window that holds the grid, but not a grid that is a window itself.
        if (QWidget* finestra = window(); finestra != this)
            finestra->close();
        return;
    default:
        break;
    }
    // Dialog keys: a two-line button of the owner whose big letter is the key.
    if (!event->text().isEmpty() && event->text().at(0).isLetter()) {
        for (TM61Boto2Lin* boto : window()->findChildren<TM61Boto2Lin*>())
            if (boto->isEnabled() && boto->isVisible()
                && boto->CaptionLlGran().compare(event->text(), Qt::CaseInsensitive) == 0 && (mods & Qt::AltModifier)) {
                boto->click();
                return;
            }
    }
    // Characters from the space up begin an edit; the rest are left to the table view.
    if (!event->text().isEmpty() && event->text().at(0).unicode() >= 32) {
        CaracterTeclejat(event->text().at(0));
        return;
    }
    QTableView::keyPressEvent(event);
}

// Up and Down: the next match while a column search is open, the ends of the table with Ctrl,
// nothing with Alt, the next or previous record otherwise.
void TM61DBGrid::TeclaAmuntAvall(bool parAvall, Qt::KeyboardModifiers parMods)
{
    if (parMods & Qt::AltModifier)
        return;
    if (parMods == Qt::NoModifier && FinestraCerca && FinestraCerca->ColumnaActiva() >= 0) {
        // While a search is still running the key is dropped, so a held arrow does not start
        // another inside it.
        if (!FinestraCerca->Ocupat()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FinestraCerca->ContinuaCerca(parAvall);
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    TM61Taula* taula = Taula();
    if (parMods & Qt::ControlModifier) {
        if (taula && taula->Active())
            parAvall ? taula->Last() : taula->First();
        return;
    }
    parAvall ? RegistreSeguent() : RegistreAnterior();
}

// Home and End: the first or last column, and with Ctrl also the first or last record.
void TM61DBGrid::TeclaIniciFinal(bool parFinal, Qt::KeyboardModifiers parMods)
{
    MouCursor(parFinal ? fColumnes.Count() - 1 : 0);
    TM61Taula* taula = Taula();
    if ((parMods & Qt::ControlModifier) && taula && taula->Active())
        parFinal ? taula->Last() : taula->First();
}

// Delete: the marked records away under row selection, otherwise the cell emptied in an editor.
void TM61DBGrid::TeclaSuprimir()
{
    TM61Taula* taula = Taula();
    if (fOpcions & dgRowSelect) {
        if (taula && taula->Active() && !taula->IsEmpty() && AcabaEdicio())
            EsborraFilesMarcades();
        return;
    }
    // The editor opens as for Insert and is then emptied. Nothing is written until it is left, so
    // Escape can still bring the value back.
    if (Rectificacio == TRectificacio::reModif && PreValidaColumna(fColumnaActual)) {
        ObreEditor(QChar(22));
        if (EditorCellaActual && EditorCellaActual->isVisible())
            EditorCellaActual->clear();
    }
}

// Insert: Ctrl+Insert adds a record where appending is allowed, Insert opens the cell's editor.
void TM61DBGrid::TeclaInserir(Qt::KeyboardModifiers parMods)
{
    if ((parMods & Qt::ControlModifier) && Rectificacio == TRectificacio::reAlta) {
        InsereixFila(false);
        return;
    }
    if (Rectificacio != TRectificacio::reCap && PreValidaColumna(fColumnaActual))
        ObreEditor(QChar(22));
}

void TM61DBGrid::TreuMarques()
{
    fMarcats.clear();
    viewport()->update();
}

// Delete with row selection: the marked records (the current one when none is marked).
void TM61DBGrid::EsborraFilesMarcades()
{
    TM61Taula* taula = Taula();
    // TeclaSuprimir has already made sure that the table is open and not empty, which DonaRecNo
    // needs here. The loop works on a copy, apart from fMarcats.
    QList<long> registres = fMarcats;
    if (registres.isEmpty())
        registres.append(DonaRecNo(*taula));
    try {
        for (long registre : registres) {
            VesARegistre(*taula, registre);
            // Deletes only if the table really stands on the record asked for and it is not
            // deleted yet. Otherwise a record that could not be reached would cost another one its
            // place.
            if (DonaRecNo(*taula) == registre && !RegistreEsborrat(*taula))
                taula->Delete();
        }
    } catch (const EM72Error& error) {
        // An error ends the loop: records deleted before it stay deleted and the rest are kept.
        // The marks are cleared in either case.
        MostraMissatge(error.Missatge(), m61Error, 4, 0, QString());
    }
    TreuMarques();
    Refresca();
}

void TM61DBGrid::CaracterTeclejat(QChar parTecla)
{
    // With AutoPos set these two keys walk through the cells. Without it they go on and open the
    // editor over the stored value.
    if ((parTecla == QChar(13) || parTecla == QChar(8)) && AutoPos != TAutoPos::apNo) {
        Posiciona(parTecla == QChar(13));
        return;
    }
    if (EsTaulaBuida() || Rectificacio == TRectificacio::reCap)
        return;
    // In global editing a typed character is refused early in a column that may not be changed.
    if (EsEdiGlo && parTecla.unicode() >= 32 && !PreValidaColumna(fColumnaActual))
        return;
    ObreEditor(parTecla);
}

// --- mouse -----------------------------------------------------------------------------------------

void TM61DBGrid::mousePressEvent(QMouseEvent* event)
{
    TM61Taula* taula = Taula();
    const bool delBuscar = window() && ClasseM61(window()) == QLatin1String("TBuscar");
    // A grid over a table without a component name, or the record search window's list: the
    // owner's handler and the platform's selection, nothing of the grid's own.
    if ((taula && taula->Name.isEmpty()) || delBuscar) {
        if (OnMouseDown)
            OnMouseDown(this, event);
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && event->button() == Qt::LeftButton) {
            // A row's distance from the current one is also the number of records to move: from
            // row 2 to row 5, three forward.
            MouRegistres(index.row() - fFilaActiva);
            fColumnaActual = index.column();
            ActualitzaColumnes();
        }
        setFocus();
        return;
    }
    if (OnMouseDown)
        OnMouseDown(this, event);
    // The cell is looked up after the owner's handler, which may have changed the rows or columns.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A refused value ends the click here: the cursor stays on the cell being edited.
    if (!AcabaEdicio())
        return;
    if ((event->modifiers() & Qt::ShiftModifier) && DeixaMarcar) {
        // Shift+click marks the rows from the current one to the clicked one.
        fMultiSeleccio = true;
        // The rows are marked before the move, because MouRegistres changes fFilaActiva and may
        // bring other records into the rows.
        const int desde = std::min(fFilaActiva, index.row());
        const int fins = std::max(fFilaActiva, index.row());
        // Each record is marked once. Numbers of 0 or less, such as the -1 of a record being
        // inserted, are left out.
        for (int fila = desde; fila <= fins; ++fila)
            if (const long registre = RegistreFila(fila); registre > 0 && !fMarcats.contains(registre))
                fMarcats.append(registre);
        MouRegistres(index.row() - fFilaActiva);
        MouCursor(index.column());
        viewport()->update();
        setFocus();
        return;
    }
    // A click without Shift clears the marks left by an earlier selection.
    if (fMultiSeleccio)
        TreuMarques();
    fMultiSeleccio = false;
    // Worked out before the cursor moves; afterwards the clicked cell would seem to be the current
    // one each time.
    const bool celaActual = index.row() == fFilaActiva && index.column() == fColumnaActual;
    MouRegistres(index.row() - fFilaActiva);
    MouCursor(index.column());
    // The first click only selects a cell and a second one on it opens the editor. With
    // dgAlwaysShowEditor the first click is enough.
    if (event->button() == Qt::LeftButton && ((celaActual && hasFocus()) || (fOpcions & dgAlwaysShowEditor))) {
        viewport()->update();
        ObreEditor(QChar(10));
    }
    setFocus();
}

void TM61DBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TM61DBGrid::mouseMoveEvent(QMouseEvent* event)
{
    unsetCursor();
    if (OnMouseMove)
        OnMouseMove(this, event);
    QTableView::mouseMoveEvent(event);
}

void TM61DBGrid::wheelEvent(QWheelEvent* event)
{
    // Accepted in each case, so that a scrolling window around the grid does not move as well.
    event->accept();
    if ((event->modifiers() & Qt::AltModifier) || !Taula())
        return;
    MouRegistres(event->angleDelta().y() < 0 ? 1 : -1);
}

void TM61DBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (OnEnter)
        OnEnter(this);
}

void TM61DBGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // The font goes first because it may change the measures. The bar shows only when the grid is
    // visible, and the number of rows depends on the height the grid has by now.
    AplicaTipusFont();
    ColocaBarra();
    Refresca();
}

void TM61DBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ColocaBarraHoritzontal();
    ColocaBarra();
    // A new height changes how many rows fit. While the columns are being laid out the reading is
    // left out, as it would start the same work again.
    if (!fLlegint)
        Refresca();
}

void TM61DBGrid::updateGeometries()
{
    // The table view sets the margins for its own headers and leaves none at the right and bottom,
    // so the room for the two bars is made again after it.
    QTableView::updateGeometries();
    // The table view asks for it already while the grid is being made.
    if (fBarraHoritzontal)
        ColocaBarraHoritzontal();
}

void TM61DBGrid::moveEvent(QMoveEvent* event)
{
    QTableView::moveEvent(event);
    // The bar is the grid's neighbour and not its child, so it has to be moved along with it.
    ColocaBarra();
}

// The horizontal bar at the bottom, and room at the right for the record bar that stands where
// the vertical scroll bar would.
void TM61DBGrid::ColocaBarraHoritzontal()
{
    const int alcada = fBarraHoritzontal->sizeHint().height();
    const bool mostra = fColumnes.Count() > 1;
    // Room at the right is kept only while the record bar is shown: at all times, or just with a
    // filter when BarraNomesFiltrat is set.
    const bool barra = BarraRegistres && (!BarraNomesFiltrat || (Taula() && Taula()->Filtered()));
    const int dreta = barra ? TM61BarraScrollV::AmpladaBoto() : 0;
    // The left and top margins are the table view's own (the title row's height).
    const QMargins marges = viewportMargins();
    setViewportMargins(marges.left(), marges.top(), dreta, mostra ? alcada : 0);
    fBarraHoritzontal->setVisible(mostra);
    const QRect interior = contentsRect();
    // QRect::bottom() is the last row inside, hence the + 1: with a bottom of 199 and a bar 16
    // high, it starts at 184.
    fBarraHoritzontal->setGeometry(interior.left(), interior.bottom() - alcada + 1, interior.width() - dreta, alcada);
}

void TM61DBGrid::ColocaBarra()
{
    if (!BarraRegistres || !parentWidget())
        return;
    const bool filtrat = Taula() && Taula()->Filtered();
    if (BarraNomesFiltrat && !filtrat) {
        // Without a parent the bar is recognised as put away: setVisible leaves it alone and
        // paintEvent puts it back when the filter returns.
        BarraRegistres->setParent(nullptr);
        BarraRegistres->hide();
        return;
    }
    // Changing the parent hides a widget, so it is done only when it differs.
    if (BarraRegistres->parentWidget() != parentWidget())
        BarraRegistres->setParent(parentWidget());
    const int amplada = TM61BarraScrollV::AmpladaBoto();
    // Keeps the bar inside the two-pixel border: a grid at 10, 300 wide, with a bar of 17, gives
    // 291, and the bar ends 2 pixels short of the grid's edge.
    int esquerra = x() + width() - amplada - 2;
    if (x() < 0)
        esquerra += x();
    BarraRegistres->setGeometry(esquerra, y() + 2, amplada, height() - 4);
    BarraRegistres->setVisible(isVisible());
    // Neighbours overlap in the order they are stacked; without this the grid could cover its bar.
    BarraRegistres->raise();
}

void TM61DBGrid::AplicaTipusFont()
{
    // All the kinds wait for the program's edit font to be known, although only kind 2 uses it.
    // Other numbers than those listed keep the font the grid has.
    if (!M61GLOB || M61GLOB->FontEdicio.isEmpty())
        return;
    QFont lletra = font();
    switch (TipusFont) {
    case 0: lletra = QFont(QStringLiteral("VeltronaTW6"), 6); break;
    case 1: lletra = QFont(QStringLiteral("VeltronaFX7"), 7); break;
    case 2: lletra = QFont(M61GLOB->FontEdicio, M61GLOB->MidaFontEdicio); break;
    case 3: lletra = QFont(QStringLiteral("VeltronaFX9"), 9); break;
    case 4: lletra = QFont(QStringLiteral("VeltronaFX9"), 9, QFont::Bold); break;
    case 5: lletra = QFont(QStringLiteral("Tahoma"), 8); break;
    default: break;
    }
    setFont(lletra);
}

bool TM61DBGrid::event(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The frame is the grid's own: drawn over the scroll area's.
        const bool resultat = QTableView::event(event);
        PintaVora();
        return resultat;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Accepting the override keeps these keys from the window's shortcuts, so they arrive at
        // keyPressEvent as ordinary keys.
        if (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_F3 || tecla->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const int columna = columnAt(menu->pos().x());
        // The menu's actions concern columns, so it opens only over one, and only in a grid that
        // shows titles. The request ends here in any case.
        if (columna >= 0 && (fOpcions & dgTitles)) {
            PreparaMenu(columna);
            if (MostraMenu)
                MenuCerca->popup(menu->globalPos());
        }
        return true;
    }
    return QTableView::event(event);
}

// --- pop-up menu -------------------------------------------------------------------------------

void TM61DBGrid::PreparaMenu(int parColumna)
{
    // AccioMenu works on this column, so it has to be set before the menu opens.
    ColumnaCerca = parColumna;
    const QList<QAction*> items = MenuCerca->actions();
    TM61Taula* taula = Taula();
    const QString camp = parColumna >= 0 && parColumna < fColumnes.Count() ? fColumnes[parColumna].FieldName : QString();
    // In global editing any column may be ordered. Replacing also needs the right to modify and a
    // field that is open to change.
    if (EsEdiGlo) {
        items[kAccioOrdena]->setEnabled(true);
        items[kAccioSubstitueix]->setEnabled(Rectificacio == TRectificacio::reModif && taula
                                              && CampEditableGlobalment(IndexTaulaLlista(), camp, QString(), taula));
    } else {
        const bool calculat = false;
        items[kAccioOrdena]->setEnabled((PermetOrdenar && !calculat)
                                        || (calculat && OnOrdreCanvia && OnOrdreCanvia(true, this, parColumna)));
        items[kAccioSubstitueix]->setEnabled(false);
    }
    // Search and end of search take turns: with a column active in the search window the menu
    // offers to end it, otherwise to begin one.
    const bool cercaActiva = FinestraCerca && FinestraCerca->ColumnaActiva() >= 0;
    items[kAccioFiCerca]->setVisible(cercaActiva);
    items[kAccioCerca]->setEnabled(!camp.isEmpty());
    items[kAccioCerca]->setVisible(!cercaActiva);
    // The texts are read each time the menu opens, so a change of language needs nothing more
    // here.
    if (M61GLOB && M61GLOB->Idioma)
        for (QAction* item : items)
            item->setText(M61GLOB->Idioma->LlegeixSenseHint(item->property("Tag").toInt()));
}

void TM61DBGrid::AccioMenu(int parAccio)
{
    switch (parAccio) {
    case kAccioOrdena:
        // An open search is ended before the order changes, so its match and its picture do not
        // stay on a table in another order.
        RestauraCercaGrid(this);
        OrdenaPerColumna(this, false, ColumnaCerca);
        break;
    case kAccioCerca:
        ObreCercaColumna(this, ColumnaCerca, false);
        break;
    case kAccioFiCerca:
        RestauraCercaGrid(this);
        break;
    case kAccioSubstitueix:
        ObreCercaColumna(this, ColumnaCerca, true);
        break;
    default:
        break;
    }
}

void TM61DBGrid::TitolClicat(int parColumna)
{
    // Where the grid does not order by its titles, the click belongs to the owner.
    if (!EsEdiGlo && !PermetOrdenar) {
        if (OnTitleClick)
            OnTitleClick(this, parColumna);
        return;
    }
    if (!AcabaEdicio())
        return;
    // When the same field is shown in several columns the first one is taken. A column without a
    // field name gives -1 and the clicked one is used.
    const int columna = parColumna >= 0 && parColumna < fColumnes.Count() ? fColumnes.IndexDe(fColumnes[parColumna].FieldName) : -1;
    ColumnaCerca = columna >= 0 ? columna : parColumna;
    MouCursor(ColumnaCerca);
    AccioMenu(kAccioOrdena);
}

// --- borders, filters, language, search -----------------------------------------------------------

void TM61DBGrid::PosaColorVora(const QColor& parColor)
{
    ColorVora = parColor;
    update();
}

void TM61DBGrid::PosaColorVoraInterior(const QColor& parColor)
{
    ColorVoraInterior = parColor;
    update();
}

void TM61DBGrid::AjustaUltimaColumna()
{
    const int n = fColumnes.Count();
    if (n == 0)
        return;
    int suma = 0;
    // Each column counts its width and one pixel of line. With widths 100 and 80 before the last
    // and a viewport of 300, the sum is 182 and the last column gets 118.
    for (int c = 0; c < n - 1; ++c)
        suma += fColumnes[c].Width + 1;
    const int ample = viewport()->width();
    // When the other columns already fill the grid, the last one keeps its width.
    if (ample - suma - 1 > 0) {
        fColumnes[n - 1].Width = ample - suma;
        ActualitzaColumnes();
    }
}

void TM61DBGrid::AplicaFiltre(TM61Taula& parTaula, const QString& parFiltre)
{
    if (!parFiltre.isEmpty()) {
        // The table may hold the same filter in parentheses. Neither form is set again, which
        // spares filtering the table for nothing.
        if (parFiltre != parTaula.Filter() && QStringLiteral("(") + parFiltre + u')' != parTaula.Filter()) {
            parTaula.SetFilter(parFiltre);
            parTaula.SetFiltered(true);
        }
    } else if (parTaula.Filtered()) {
        parTaula.SetFiltered(false);
        parTaula.SetFilter(QString());
    }
    parTaula.NumeracioSequencial = false;
    if (QWidget* filtrat = window()->findChild<QWidget*>(QStringLiteral("DBGRIDFILTRADO"))) {
        filtrat->hide();
        if (QWidget* imatge = filtrat->findChild<QWidget*>(QStringLiteral("ImatgeFiltratEdGlo")))
            imatge->hide();
        if (QWidget* gris = filtrat->findChild<QWidget*>(QStringLiteral("ImatgeFiltratEdGloGRIS")))
            gris->show();
    }
    // The first record is chosen under the new filter, as the one that was current may not pass
    // it; then the rows are read.
    parTaula.First();
    Refresca();
}

void TM61DBGrid::Tanca()
{
    // The search is ended in the window first, and only then is the copy of the table it worked on
    // closed.
    RestauraCercaGrid(this);
    if (FinestraCerca)
        FinestraCerca->TancaTaulaCopia();
}

void TM61DBGrid::AplicaIdiomaColumnes()
{
    TM61Taula* taula = Taula();
    // Left out with a closed table; showing the new titles needs only the columns laid out again,
    // not the rows read.
    if (!taula || !taula->Active())
        return;
    if (OnAplicaTitolsColumnes)
        OnAplicaTitolsColumnes(*this, IndexTaulaLlista(), taula, 0);
    fColumnes.Actualitza();
}

void TM61DBGrid::PosaTitolsNegres()
{
    // Gives each title the grid's font back, so a font set on one title alone is lost.
    for (int c = 0; c < fColumnes.Count(); ++c)
        fColumnes[c].Title.Font = TitleFont;
    horizontalHeader()->viewport()->update();
}

QRect TM61DBGrid::RectCella(int parColumna, int parFila) const
{
    // Row 0 is the title and data rows count from 1, so row 3 is the model's row 2. A title's rect
    // counts from the header and a cell's from the viewport.
    if (parFila == 0) {
        const int x = horizontalHeader()->sectionViewportPosition(parColumna);
        return QRect(x, 0, columnWidth(parColumna), horizontalHeader()->height());
    }
    return visualRect(fModel->index(parFila - 1, parColumna));
}

void PosaFiltreGrid(TM61DBGrid* parGrid, TM61Taula& parTaula, const QString& parFiltreCerca, const QString& parFiltreUsuari)
{
    const QString filtre = ComposaFiltreGrid(parFiltreCerca, parFiltreUsuari);
    // When the filter goes, filtering is switched off before the text is cleared; when one comes,
    // the text is set before filtering is switched on. In this way the table does not filter by a
    // text that is no longer wanted.
    if (filtre.isEmpty()) {
        parTaula.SetFiltered(false);
        parTaula.SetFilter(QString());
    } else {
        parTaula.SetFilter(filtre);
        parTaula.SetFiltered(true);
    }
    // Sequential numbering is used only while the table shows all its records.
    parTaula.NumeracioSequencial = !parTaula.Filtered();
    if (parGrid) {
        if (QWidget* filtrat = parGrid->window()->findChild<QWidget*>(QStringLiteral("DBGRIDFILTRADO"))) {
            // The sign in the window stands for the user's filter alone; a filter that comes only
            // from the search leaves it hidden.
            filtrat->setVisible(!parFiltreUsuari.isEmpty());
            if (QWidget* imatge = filtrat->findChild<QWidget*>(QStringLiteral("ImatgeFiltratEdGlo")))
                imatge->show();
            if (QWidget* gris = filtrat->findChild<QWidget*>(QStringLiteral("ImatgeFiltratEdGloGRIS")))
                gris->hide();
        }
    }
    parTaula.First();
    if (parGrid)
        parGrid->Refresca();
}


void ObreCercaColumna(TM61DBGrid* parGrid, int parColumna, bool parSubstituir)
{
    if (!parGrid || parColumna < 0 || parColumna >= parGrid->Columns().Count())
        return;
    // Goes on only for a table in the program's list or one whose name starts with PSSPOOL2.
    if (parGrid->IndexTaulaLlista() < 0 && !(parGrid->Taula() && parGrid->Taula()->TableName().startsWith(QLatin1String("PSSPOOL2"), Qt::CaseInsensitive)))
        return;
    // As with a title click, a field shown twice is searched in its first column.
    const int columna = parGrid->Columns().IndexDe(parGrid->Columns()[parColumna].FieldName);
    parGrid->ColumnaCerca = columna >= 0 ? columna : parColumna;
    // ColumnaCerca is already set at this point, so the menu's other actions have their column
    // even when no search opens.
    if (ClasseM61(parGrid->window()) == QLatin1String("TBuscar") || parGrid->Columns()[parColumna].FieldName.isEmpty())
        return;
    if (TM61DBGrid::OnObreCercaColumna)
        TM61DBGrid::OnObreCercaColumna(parGrid, parGrid->ColumnaCerca, parSubstituir);
}

void RestauraCercaGrid(TM61DBGrid* parGrid)
{
    if (!parGrid)
        return;
    // Gives the window's search buttons their usual picture and hint back; only their class name
    // tells them apart.
    for (QAbstractButton* boto : parGrid->window()->findChildren<QAbstractButton*>())
        if (ClasseM61(boto).toUpper() == QLatin1String("TM61BOTOF3")) {
            boto->setIcon(QIcon(ImatgeM61(tBoto_F3)));
            if (M61GLOB && M61GLOB->Idioma)
                boto->setToolTip(M61GLOB->Idioma->LlegeixHint(144));
        }
    // -1 means that no column is being searched. Together with the empty text and column below, it
    // stops the title picture, the coloured matches and the arrow keys that go from match to
    // match.
    if (parGrid->FinestraCerca)
        parGrid->FinestraCerca->PosaColumnaActiva(-1);
    parGrid->TexteCerca.clear();
    parGrid->ColumnaTexteCerca = -1;
    parGrid->PosaTitolsNegres();
    parGrid->viewport()->update();
}

void DonaRectCella(TM61DBGrid* parGrid, int parCol, int parFila, QRect& parRect)
{
    // The same rect as RectCella, handed back through the parameter: row 0 is the title here too,
    // and the grid must not be null.
    parRect = parGrid->RectCella(parCol, parFila);
}
