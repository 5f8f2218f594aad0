/*
 * Edits one access level per user in a grid, with the matrix MatriuDades as the last loaded or
 * saved state behind it. Opening the tables fills the matrix and the grid; choices then change
 * only the cells, until GravaNivells reads them back into the matrix and writes that out. Estat
 * decides which buttons work and what INI, FIN and cancel do: 2 is the grid, 3 the open level
 * list, 4 the accept button after FIN. Clicks set it, and so do the focus changes seen by
 * eventFilter. Levels are shown in the program's language but kept in the matrix under an internal
 * name.
 */
#include "M61ACCUS.h"

#include "AliasDef.h"
#include "INFORME3.h"
#include "InformeImpressio.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Edit.h"
#include "M61IMTH.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "TM61ACCESF.Regles.h"
#include "TM61FDLG.h"
#include "TemporaryTables.h"
#include "WindowOpening.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace {

constexpr int kTextFinestraAccus = 11820;
constexpr int kTextTitolAccus = 11821;
constexpr int kTextEmpresaAccus = 11822;
constexpr int kTextGraellaAccus = 11823;
constexpr int kTextLlistatAccus = 11826;
constexpr int kTextDescartaAccus = 36031;
// Besides the size of an item, this is the divisor that turns a mouse position into an item index
// in eventFilter, so both uses must keep the same value.
constexpr int kAlcadaItemAccus = 16;
constexpr int kAlcadaFilaAccus = 19;
const QColor kBlauAccus(0x00, 0x75, 0xEA);
const QColor kFonsAccus(0xD5, 0xE9, 0xFF);

// The level cells of every row but the supervisor's are drawn as a drop-down box.
class TDelegatNivellAccus : public QStyledItemDelegate {
public:
    TDelegatNivellAccus(TM61ACCUSF* parFinestra) : QStyledItemDelegate(parFinestra), fFinestra(parFinestra) {}

    void paint(QPainter* parPintor, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        // Model rows count from 0 and the grid's Cells from 1, so model row 0 is user 1 of the
        // matrix.
        const int fila = parIndex.row() + 1;
        const bool ambCodi = !fFinestra->Grid->Cells(0, fila).trimmed().isEmpty();
        if (parIndex.column() != 2 || !ambCodi || fila == fFinestra->FilaSupervisor) {
            QStyledItemDelegate::paint(parPintor, parOpcio, parIndex);
            return;
        }
        const QRect cella = parOpcio.rect;
        // The highlight needs the grid's focus too: while the level list has it, the cell is drawn
        // white with black text.
        const bool seleccionada = (parOpcio.state & QStyle::State_Selected) && fFinestra->Grid->hasFocus();
        parPintor->fillRect(cella, seleccionada ? parOpcio.palette.color(QPalette::Highlight) : QColor(Qt::white));
        QStyleOptionComboBox combo;
        // A square at the right end of the cell. QRect::right() is the last pixel inside, hence
        // the + 1: a cell from x 0 to 263 and 19 high gets its arrow box from 245 to 263.
        combo.rect = QRect(cella.right() - cella.height() + 1, cella.top(), cella.height(), cella.height());
        combo.state = QStyle::State_Enabled;
        combo.subControls = QStyle::SC_ComboBoxArrow;
        QApplication::style()->drawComplexControl(QStyle::CC_ComboBox, &combo, parPintor);
        parPintor->setPen(seleccionada ? QColor(Qt::white) : QColor(Qt::black));
        parPintor->drawText(cella.adjusted(2, 2, -18, 0), Qt::AlignLeft | Qt::AlignTop, parIndex.data().toString());
    }

private:
    TM61ACCUSF* fFinestra;
};

}  // namespace

// CreaComponents comes before the table controller because the controller's open hook fills Grid
// and LlistaNivells, which must exist by then.
TM61ACCUSF::TM61ACCUSF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TM61ACCUSF"));
    setWindowTitle(QStringLiteral(" Configurar Empresa"));
    setProperty("Tag", kTextFinestraAccus);
    setProperty("HelpContext", 290);
    CreaComponents();
    FormCreate();
    auto* controlador = new M61CtrlTaules(this);
    controlador->OnObraTaules = [this](QObject*) { M61CtrlTaulesObraTaules(); };
    controlador->OnTancaTaules = [this](QObject*) { M61CtrlTaulesTancaTaules(); };
    PosaEstat(2);
}

TM61ACCUSF::~TM61ACCUSF() = default;

void TM61ACCUSF::CreaComponents()
{
    const bool temes = TemesActiusPrograma();
    setMinimumSize(568, temes ? 490 : 488);
    setMaximumWidth(568);
    // The window is still hidden, so Qt holds the resize event back until it is shown. resizeEvent
    // uses nearly all the widgets made below and could not run at this point.
    resize(568, temes ? 490 : 488);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Titol = new QLabel(M61GLOB->Texte(kTextTitolAccus), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont lletraTitol(QStringLiteral("Arial"));
    lletraTitol.setPointSize(14);
    Titol->setFont(lletraTitol);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kBlauAccus);
    Titol->setPalette(paleta);

    Titol2 = new QLabel(this);
    Titol2->setObjectName(QStringLiteral("Titol2"));
    QFont lletraTitol2(QStringLiteral("VeltronaFX8B"));
    lletraTitol2.setPointSize(10);
    Titol2->setFont(lletraTitol2);
    Titol2->setAutoFillBackground(true);
    Titol2->setStyleSheet(QStringLiteral("QLabel { background: #FFE9D5; border: 1px solid #EA7500; padding-left: 4px; }"));
    QString empresa;
    TM61Taula& ini = M61GLOB->TaulaEmpresa();
    // Without an active company table, or without this field in it, the name stays empty and the
    // label shows just the company code.
    if (ini.Active() && ini.DonaCampMotor(QStringLiteral("I_EMPRESA")))
        empresa = ini.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed();
    Titol2->setText(M61GLOB->Texte(kTextEmpresaAccus) + QStringLiteral("   ") + M61GLOB->CodiEmpresa + QStringLiteral("     ") + empresa);

    Grid = new TM61SGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setProperty("Tag", kTextGraellaAccus);
    Grid->PosaColumnes(3, 0);
    Grid->PosaRowCount(2);
    Grid->verticalHeader()->setDefaultSectionSize(kAlcadaFilaAccus);
    Grid->setColumnWidth(0, 18);
    Grid->setColumnWidth(1, 204);
    Grid->setColumnWidth(2, 264);
    Grid->horizontalHeader()->hide();
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid->PermetInserir = false;
    Grid->PermetCreixer = false;
    Grid->Escritura = false;
    Grid->PosaColorVora(0xEA7500);
    Grid->PosaColorVoraInterior(0xFFE9D5);
    Grid->setItemDelegateForColumn(2, new TDelegatNivellAccus(this));
    // The test for an editable cell (level column, not the supervisor, code not blank) is also
    // made in the delegate and in MostraLlistaNivells; a change to it has to reach all three.
    Grid->OnObteColor = [this](int parCol, int parFila) -> QColor {
        const bool editable = parCol == 2 && parFila != FilaSupervisor && !Grid->Cells(0, parFila).trimmed().isEmpty();
        return editable ? ColorFonsEdicioM61() : ColorFonsDesactivatM61();
    };
    Grid->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Formatat = true;
        parTipus.Decimals = 0;
        parTipus.Longitud = parCol == 0 ? 1 : parCol == 1 ? 25 : 30;
    };
    Grid->OnPreValida = [](TM61SGrid*) { return true; };
    Grid->installEventFilter(this);
    // Keys and focus changes arrive at the grid itself but mouse events at its viewport, so the
    // filter is needed on both. The level list below is watched the same way.
    Grid->viewport()->installEventFilter(this);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int, int parColumna, int, int) {
        if (parColumna == 2 || !Grid->hasFocus())
            return;
        // Only the level column can be selected.
        if (LlistaNivells->isVisible())
            TancaLlista();
        PosaEstat(parColumna);
        // Queued, so that the current cell moves back to column 2 after the view has finished the
        // change it is reporting, not in the middle of it. Until then Estat holds the other
        // column's number.
        QMetaObject::invokeMethod(this, [this] { Grid->VesACella(2, Grid->Row()); PosaEstat(2); }, Qt::QueuedConnection);
    });

    LlistaNivells = new QListWidget(this);
    LlistaNivells->setObjectName(QStringLiteral("LlistaNivells"));
    LlistaNivells->setFont(Grid->font());
    LlistaNivells->setMouseTracking(true);
    LlistaNivells->setUniformItemSizes(true);
    LlistaNivells->hide();
    LlistaNivells->installEventFilter(this);
    LlistaNivells->viewport()->installEventFilter(this);
    // A click only writes the level; the list is closed by the mouse release handled in
    // eventFilter.
    connect(LlistaNivells, &QListWidget::itemClicked, this, [this] { EscriuNivellLlista(); });

    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setEnabled(false);
    BotoINI = new TM61BotoINI(this);
    BotoINI->setObjectName(QStringLiteral("BotoINI"));
    BotoFIN = new TM61BotoFIN(this);
    BotoFIN->setObjectName(QStringLiteral("BotoFIN"));
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Aceptar->installEventFilter(this);
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { accept(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { CancelarClick(); });

    // Column 0 + grid line + column 2 + grid line + scroll bar + 3.
    fAmpladaFixa = 18 + 1 + 264 + 1 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 3;
    fGlif = QPixmap(QStringLiteral(":/botons/EDBOTODOWN.png"));
}

void TM61ACCUSF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    const int w = width();
    const int h = height();
    Requadre->setGeometry(5, 5, w - 10, h - 56);
    Titol->setGeometry(17, 12, w - 34, 28);
    Grid->setGeometry(17, 76, w - 34, std::max(2 * kAlcadaFilaAccus, h - 76 - 66));
    Titol2->setGeometry(Grid->x() + 1, 46, Grid->width() - 1, 24);
    // The name column takes the width the others leave. With a window 568 wide the grid has 534;
    // with a 17-pixel scroll bar fAmpladaFixa is 304, so the column gets 534 - 304 - 1 = 229.
    Grid->setColumnWidth(1, std::max(40, Grid->width() - fAmpladaFixa - 1));
    ColocaBotons({Cancelar, Aceptar, nullptr, BotoFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1});
    ColocaLlista();
}

// Sets only the x and the width, from the grid's columns. The y comes from MostraLlistaNivells and
// the height from M61CtrlTaulesObraTaules, so both are passed back unchanged.
void TM61ACCUSF::ColocaLlista()
{
    const int x = Grid->x() + Grid->columnWidth(0) + Grid->columnWidth(1) + 4;
    LlistaNivells->setGeometry(x, LlistaNivells->y(), Grid->columnWidth(2), LlistaNivells->height());
}

// Fills the level list first, since its internal names are needed to load the matrix, and then the
// matrix and the grid. The level names' table is closed as soon as it is read; the other two stay
// open for saving until M61CtrlTaulesTancaTaules.
void TM61ACCUSF::M61CtrlTaulesObraTaules()
{
    const int idioma = M61GLOB->CodiIdioma;
    ObreTaulaNivells(NomsNivells);
    const QStringList nivells = NivellsLlistaAccus(NomsNivells, idioma);
    NomsNivells.Close();
    LlistaNivells->clear();
    fNivellsIntern.clear();
    int alcada = 4;
    // fNivellsIntern gets the names in the order of the list. The height starts at 4 pixels and
    // grows by 16 an item: three levels give 52, eight or more give 132.
    for (const QString& nivell : nivells) {
        auto* item = new QListWidgetItem(nivell, LlistaNivells);
        item->setSizeHint(QSize(0, kAlcadaItemAccus));
        fNivellsIntern << DonaNomNivellIntern(nivell, idioma);
        // The list grows up to eight items, then scrolls.
        if (LlistaNivells->count() <= 8)
            alcada += kAlcadaItemAccus;
    }
    LlistaNivells->resize(LlistaNivells->width(), alcada);
    ObreTaula(NivellsUsuaris, 19);
    ObreTaula(Usuaris, 0);
    FilaSupervisor = CarregaMatriuAccus(MatriuDades, Usuaris, NivellsUsuaris, fNivellsIntern);
    CarregaGraella();
    Grid->VesACella(2, 1);
}

void TM61ACCUSF::M61CtrlTaulesTancaTaules()
{
    NomsNivells.Close();
    NivellsUsuaris.Close();
    Usuaris.Close();
}

// QDialog's accept and reject both end in done, so the tables are closed whatever the outcome. The
// controller's close hook calls the same method, which therefore may run more than once.
void TM61ACCUSF::done(int parResultat)
{
    M61CtrlTaulesTancaTaules();
    TM61MantGF::done(parResultat);
}

// Rewrites the cells from the matrix, so choices not yet saved are lost. BotoINIClick relies on
// this to undo them.
void TM61ACCUSF::CarregaGraella()
{
    int files = 0;
    // Users sit in the matrix from index 1 without gaps: the first blank code ends them, and the
    // maximum is tested first so that the index stays in range.
    while (files < kMaximUsuarisAccus && !MatriuDades[size_t(files + 1)].Codi.trimmed().isEmpty())
        ++files;
    // The count includes row 0, which holds no user: five users need 6 rows. The minimum of 2
    // leaves one blank row when there are none.
    Grid->PosaRowCount(std::max(2, files + 1));
    for (int fila = 1; fila <= files; ++fila) {
        const TTipusDades& dades = MatriuDades[size_t(fila)];
        Grid->PosaCells(0, fila, dades.Codi);
        Grid->PosaCells(1, fila, dades.Nom);
        Grid->PosaCells(2, fila, DonaNomNivellIdioma(dades.Nivell, M61GLOB->CodiIdioma));
    }
    Grid->setEnabled(true);
    Grid->Escritura = false;
}

// Expects the internal name, not the translated one shown in the cells, and compares it exactly,
// case included. Before the tables are opened the answer is false.
bool TM61ACCUSF::ExisteixNivell(const QString& parNivell) const
{
    return fNivellsIntern.contains(parNivell);
}

// Turns the shown names back into internal ones before storing them. The supervisor's row is read
// like the others, and the loop stops at the first empty code.
void TM61ACCUSF::GravaNivells()
{
    const int idioma = M61GLOB->CodiIdioma;
    for (int fila = 1; fila < Grid->RowCount() && fila <= kMaximUsuarisAccus && !Grid->Cells(0, fila).isEmpty(); ++fila)
        MatriuDades[size_t(fila)].Nivell = DonaNomNivellIntern(Grid->Cells(2, fila), idioma);
    GravaMatriuAccus(MatriuDades, NivellsUsuaris);
}

// Accept is enabled in state 4 alone, so it can't be reached before FIN. States 0 and 1 are the
// columns the cursor passes through; they leave INI's hint as it was.
void TM61ACCUSF::PosaEstat(int parEstat)
{
    Estat = parEstat;
    auto posa = [](QWidget* parBoto, int parText) {
        if (parBoto->property("Tag").toInt() != parText)
            PosaHintIdioma(parBoto, parText);
    };
    M61BotoF1->setEnabled(true);
    M61BotoF3->setEnabled(false);
    Cancelar->setEnabled(true);
    BotoINI->setEnabled(parEstat != 3);
    BotoFIN->setEnabled(true);
    Aceptar->setEnabled(parEstat == 4);
    if (parEstat >= 2)
        posa(BotoINI, parEstat == 4 ? 169 : 101);
    // The hint changes at state 3, the same limit at which BotoFINClick prints instead of saving.
    posa(BotoFIN, parEstat >= 3 ? 104 : 132);
}

// Works as a switch: called with the list already open, it closes it. Rows without a user and the
// supervisor's row never open it.
void TM61ACCUSF::MostraLlistaNivells()
{
    const int fila = Grid->Row();
    if (fila == FilaSupervisor || Grid->Cells(0, fila).trimmed().isEmpty())
        return;
    if (LlistaNivells->isVisible()) {
        TancaLlista();
        return;
    }
    const int linia = Grid->showGrid() ? 1 : 0;
    const int alcadaFila = Grid->rowHeight(0);
    // The list opens under the row. With the grid at y 76, 19-pixel rows, a 1-pixel line and
    // TopRow 1, row 3 gives 3 * 20 + 77 = 137.
    int top = (fila - Grid->TopRow() + 1) * (alcadaFila + linia) + Grid->y() + 1;
    // Without room below, the list goes above the row. In a grid ending at 422, row 16 gives 397;
    // a list 132 high would pass the end, so it moves to 397 - 20 - 132 = 245 and ends at 377,
    // where the row begins.
    if (Grid->y() + Grid->height() < top + LlistaNivells->height())
        top = top - alcadaFila - linia - LlistaNivells->height();
    LlistaNivells->move(LlistaNivells->x(), top);
    ColocaLlista();
    const QList<QListWidgetItem*> trobats = LlistaNivells->findItems(Grid->Cells(2, fila), Qt::MatchExactly);
    // When the cell's text matches no item exactly, nothing is current, and EscriuNivellLlista
    // leaves the cell alone until an item is chosen.
    LlistaNivells->setCurrentItem(trobats.isEmpty() ? nullptr : trobats.first());
    LlistaNivells->show();
    LlistaNivells->raise();
    LlistaNivells->setFocus(Qt::OtherFocusReason);
    PosaEstat(3);
}

// The list is hidden before the grid takes the focus, because eventFilter ignores the grid's
// FocusIn while the list is visible. The cell keeps its text; undoing a choice is left to the
// caller.
void TM61ACCUSF::TancaLlista()
{
    LlistaNivells->hide();
    Grid->VesACella(2, Grid->Row());
    Grid->setFocus(Qt::OtherFocusReason);
    PosaEstat(2);
}

void TM61ACCUSF::EscriuNivellLlista()
{
    if (QListWidgetItem* item = LlistaNivells->currentItem())
        Grid->PosaCells(2, Grid->Row(), item->text());
}

void TM61ACCUSF::BotoINIClick()
{
    // After FIN this only returns to the grid, with no question and no reload.
    if (Estat == 4) {
        Grid->VesACella(2, 1);
        Grid->setFocus(Qt::OtherFocusReason);
        PosaEstat(2);
        return;
    }
    if (MostraMissatgeIdioma(kTextDescartaAccus, m61Confirmacio, m61b::Si | m61b::No, 0, kTextFinestraAccus) == m61r::No)
        return;
    // Goes back to the matrix, that is, to the levels as loaded or last saved, without reading the
    // tables again.
    CarregaGraella();
}

void TM61ACCUSF::BotoFINClick()
{
    if (Estat == 3 || Estat == 4)
        ImprimeixNivells();
    else
        GravaNivells();
    // The state comes before the focus: accept is disabled until PosaEstat(4), and a disabled
    // button can't take the focus.
    PosaEstat(4);
    Aceptar->setFocus(Qt::OtherFocusReason);
}

void TM61ACCUSF::ImprimeixNivells()
{
    // Ctrl held on the button asks for the print dialog first.
    const bool dialeg = QApplication::keyboardModifiers() & Qt::ControlModifier;
    const bool anterior = DemanaDialegImpressio;
    if (dialeg)
        DemanaDialegImpressio = true;
    // The preparation captures nothing from the window and opens its own tables, so the report
    // shows what is stored and not what the grid holds.
    ExecutaLlistat(!(M61GLOB->Indicadors & kIndSenseFils), kLlistatImprimir, QStringLiteral("M61ACCUS"), kTextLlistatAccus, {},
                   {}, {QString()}, [](DadesTreball& parTreball) { return PreparaLlistatNivellsUsuaris(parTreball); });
    // Put back to its earlier value, not simply to false, because the flag is shared with other
    // printing code.
    if (dialeg)
        DemanaDialegImpressio = anterior;
}

void TM61ACCUSF::CancelarClick()
{
    // Moving the mouse over the list already writes into the cell, so cancelling must restore it.
    // The level comes from the matrix: if A was saved, then B chosen but not saved, cancelling a
    // second opening shows A.
    if (Estat == 3) {
        Grid->PosaCells(2, Grid->Row(), DonaNomNivellIdioma(MatriuDades[size_t(std::clamp(Grid->Row(), 1, kMaximUsuarisAccus))].Nivell,
                                                            M61GLOB->CodiIdioma));
        TancaLlista();
        return;
    }
    // The base class is named explicitly, since this class's reject calls CancelarClick and would
    // recurse without end.
    TM61MantGF::reject();
}

// Escape and the closing of the window reach QDialog as reject, so they follow the cancel button's
// path: with the list open they close just the list.
void TM61ACCUSF::reject()
{
    CancelarClick();
}

void TM61ACCUSF::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        MostraLlistaNivells();
        return;
    }
    TM61MantGF::keyPressEvent(event);
}

bool TM61ACCUSF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // With no current cell Col() is negative, and this counts as the level column. The test on the
    // list keeps state 3 while it is open.
    if (parObjecte == Grid && event->type() == QEvent::FocusIn && !LlistaNivells->isVisible())
        PosaEstat(Grid->Col() == 2 || Grid->Col() < 0 ? 2 : Grid->Col());
    if (parObjecte == Grid && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Shift alone held: the key is swallowed.
        if (tecla->modifiers() == Qt::ShiftModifier)
            return true;
        // Taken here and stopped with true. Were the key to go on to the window's keyPressEvent,
        // MostraLlistaNivells would run twice and close the list it had just opened.
        if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier) {
            MostraLlistaNivells();
            return true;
        }
    }
    if (parObjecte == Grid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* ratoli = static_cast<QMouseEvent*>(event);
        const QModelIndex index = Grid->indexAt(ratoli->position().toPoint());
        // The list opens only for a release on the current row. Queued, it appears and takes the
        // focus after the grid has finished with the mouse.
        if (ratoli->modifiers() == Qt::NoModifier && index.isValid() && index.column() == 2 && index.row() + 1 == Grid->Row()
            && !Grid->Cells(0, Grid->Row()).trimmed().isEmpty())
            QMetaObject::invokeMethod(this, [this] { MostraLlistaNivells(); }, Qt::QueuedConnection);
    }
    if (parObjecte == LlistaNivells->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto* ratoli = static_cast<QMouseEvent*>(event);
            // The scroll bar counts items, so its value is the first visible one: y 40 with the
            // bar at 3 gives 40 / 16 + 3 = item 5.
            const int index = int(ratoli->position().y()) / kAlcadaItemAccus + LlistaNivells->verticalScrollBar()->value();
            if (index >= 0 && index < LlistaNivells->count()) {
                LlistaNivells->setCurrentRow(index);
                EscriuNivellLlista();
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            EscriuNivellLlista();
            // Closing is queued so that the list can finish handling this release, its itemClicked
            // included, before it is hidden.
            QMetaObject::invokeMethod(this, [this] { TancaLlista(); }, Qt::QueuedConnection);
        }
    }
    if (parObjecte == LlistaNivells) {
        if (event->type() == QEvent::FocusIn)
            PosaEstat(3);
        if (event->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(event);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                EscriuNivellLlista();
                TancaLlista();
                return true;
            }
            if (tecla->key() == Qt::Key_Escape) {
                CancelarClick();
                return true;
            }
        }
    }
    if (parObjecte == Aceptar) {
        if (event->type() == QEvent::FocusIn)
            PosaEstat(4);
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
            // Backspace goes back to the grid, whose FocusIn then sets the state that disables
            // accept again.
            Grid->VesACella(2, Grid->Row());
            Grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return TM61MantGF::eventFilter(parObjecte, event);
}

// Exceptions derived from std::exception stop here and become the result true; none of them
// reaches the report's caller.
bool PreparaLlistatNivellsUsuaris(DadesTreball& parTreball)
{
    try {
        TLlistaAliases* aliases = parTreball.Informe->LListaAliases();
        TM61TaulaAmbTemporal* taula = nullptr;
        if (CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("ACCUSTEM"), aliases, EstructuraLlistatAccus())) {
            TM61Taula usuaris, nivells;
            ObreTaula(usuaris, 0);
            ObreTaula(nivells, 19);
            CarregaLlistatNivellsUsuaris(*taula, usuaris, nivells);
            usuaris.Close();
            nivells.Close();
            // The table is filled while held exclusively and only then reopened as shared. The
            // last alias of the list is taken as the one of the table just made.
            ObreCompartidaTemporal(taula);
            if (aliases && !aliases->Lista.isEmpty())
                aliases->Lista.last().Visible = true;
        }
        if (taula)
            taula->First();
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

// The pointer is static, so it keeps its value from one opening to the next.
int MostraAccesUsuaris()
{
    static TM61ACCUSF* finestra = nullptr;
    return ExecutaFinestraModal(finestra, 9701);
}
