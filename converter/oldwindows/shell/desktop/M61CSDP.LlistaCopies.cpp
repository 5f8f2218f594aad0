// TM61CSDPF (a split of unit M61CSDP): the controls of the restore panels, the source unit of a
// backup restore, the list of the copies found there (marks, colours, sorting, keys, deletion)
// and the target-company step.

#include "M61CSDP.h"

#include "BackupDestinations.h"
#include "BackupLists.Regles.h"
#include "BackupRestore.Regles.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61ACTF.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61FEMPL.h"
#include "M61MAILR.Regles.h"
#include "M61MAILR.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OldUtilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>

namespace {

// Numbers of texts; TexteSenseHintM61 and HintM61 look up the words.
constexpr int kTextCapCopiaLlista = 537;
constexpr int kTextTotesEmpresesLlista = 615;
constexpr int kTextDesmarcaEmpresesLlista = 616;
constexpr int kTextEsborraMarcadesLlista = 715;
constexpr int kTextEsborraCopiaLlista = 716;
// Titles and widths go together by column, one pair for each visible column.
// ConfiguraColumnesCopies reads both up to kColFitxer, so a new visible column needs a value in
// each list, and in the lengths of OnGetEditType.
constexpr int kTextsTitolsCopies[] = {581, 582, 583, 584, 593, 585};
constexpr int kAmpladesCopies[] = {76, 356, 49, 68, 50, 68};
constexpr int kCodiCorreuLlista = 9999;
// Must be the same name that the backup run gives to its cloud subfolder, or the copies made there
// would not be found.
const QString kCarpetaNuvolLlista = QStringLiteral("Copia Seguridad Datos VELTR");

QLabel* EtiquetaLlistaCopies(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

// A panel's title: large, centred on the frame, in the window's blue.
QLabel* TitolLlistaCopies(QWidget* parPare, const char* parNom, const QString& parText)
{
    QLabel* titol = EtiquetaLlistaCopies(parPare, parNom, parText, QRect(15, 10, 480, 28));
    titol->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    titol->setFont(font);
    QPalette paleta = titol->palette();
    // The number is in blue, green, red order: EA is blue, 75 green and 00 red, which makes RGB 0,
    // 117, 234.
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    titol->setPalette(paleta);
    return titol;
}

// The parent given here owns the button and deletes it. Positions are not set here; the few
// buttons with a fixed size or place get it after this call.
template <class T>
T* BotoLlistaCopies(QWidget* parPare, const char* parNom)
{
    auto* boto = new T(parPare);
    boto->setObjectName(QLatin1String(parNom));
    return boto;
}

// The string grid of a restore list: read only, whole rows, 19-pixel rows.
void PreparaGraellaLlista(TM61SGrid* parGraella, int parVisibles, int parOcultes)
{
    // Row 0 of this grid is the title row, so two rows are the title and one line of data, the
    // smallest list it shows.
    parGraella->PosaColumnes(parVisibles, parOcultes);
    parGraella->PosaRowCount(2);
    parGraella->Escritura = false;
    parGraella->FixarRowSelect = true;
    parGraella->MantenirAlcadaFila = true;
    parGraella->PermetSeleccioRang = false;
    parGraella->PermetInserir = false;
    parGraella->PermetCreixer = false;
    parGraella->verticalHeader()->setDefaultSectionSize(19);
    parGraella->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    parGraella->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parGraella->setSelectionBehavior(QAbstractItemView::SelectRows);
    parGraella->PosaColorVora(0xEA7500);
    parGraella->PosaColorVoraInterior(0xFFEAD5);
}

// A colour of the old framework's grids ($00BBGGRR; a negative value is the platform's).
QColor ColorGraellaLlista(qint32 parColor, const QColor& parSistema)
{
    return parColor < 0 ? parSistema : ColorDeBGR(quint32(parColor));
}

// Other flags, such as the keypad flag that arrow keys can carry, are left out of the comparison,
// so Ctrl with an arrow is recognised with or without them.
bool NomesCtrlLlista(Qt::KeyboardModifiers parModificadors)
{
    return (parModificadors & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

}  // namespace

// Routes the events of the restore panels' controls to the window's handlers.
class TFiltreRecuperacioCSDP : public QObject {
public:
    // The window is the parent, so the filter is deleted with it and its function cannot outlive
    // the window it refers to.
    TFiltreRecuperacioCSDP(TM61CSDPF* parFinestra, std::function<bool(QObject*, QEvent*)> parFiltre)
        : QObject(parFinestra), fFiltre(std::move(parFiltre))
    {
    }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override { return fFiltre(parObjecte, parEvent); }

private:
    std::function<bool(QObject*, QEvent*)> fFiltre;
};

// Creates the controls of panels 2 to 4 and of the duplicates, and connects them last. The order
// matters: InstallaEventsRecuperacio uses the pointers of all these controls, so each must have
// been created by then.
void TM61CSDPF::CreaControlsRecuperacio()
{
    // --- Panel 2: the source unit.
    TitolRecCopia = TitolLlistaCopies(PanellRecuperaCopia, "TitolRecCopia", QStringLiteral("Recuperación Copia de Seguridad"));
    MarcRecCopia = new TM61Marc(PanellRecuperaCopia);
    MarcRecCopia->setObjectName(QStringLiteral("MarcRecCopia"));
    MarcRecCopia->PosaCaption(QStringLiteral("Unidad Origen"));
    MarcRecCopia->setGeometry(40, 52, 436, 70);
    DiscOrg = new TRmvDskComboDlg(MarcRecCopia);
    DiscOrg->setObjectName(QStringLiteral("DiscOrg"));
    DiscOrg->MostraNomesRemovibles = false;
    DiscOrg->MostraCorreuElectronic = true;
    DiscOrg->setGeometry(20, 28, 396, 24);
    DiscOrg->OmpleUnitats();
    MarcRecCopia->PosaFocusControl(DiscOrg);
    BtInicRecCop = BotoLlistaCopies<TM61BotoAceptar>(PanellRecuperaCopia, "BtInicRecCop");
    M61BotoSalir1 = BotoLlistaCopies<TM61BotoSalir>(PanellRecuperaCopia, "M61BotoSalir1");

    // --- Panel 3: the copies found.
    Label1 = TitolLlistaCopies(PanellRecuperaCopia1, "Label1", QStringLiteral("Copia de Seguridad"));
    GridRecCopLis = new TM61SGrid(PanellRecuperaCopia1);
    GridRecCopLis->setObjectName(QStringLiteral("GridRecCopLis"));
    // The columns before kColFitxer are shown; those from it onwards are hidden and carry the data
    // that the handlers need for a row, such as its file name.
    PreparaGraellaLlista(GridRecCopLis, kColFitxer, kColumnesCopies - kColFitxer);
    GridRecCopLis->move(16, 46);
    BotoRecCop1 = BotoLlistaCopies<TM61BotoAceptar>(PanellRecuperaCopia1, "BotoRecCop1");
    BotoAtras1 = BotoLlistaCopies<TM61BotoAnterior>(PanellRecuperaCopia1, "BotoAtras1");
    BotoDELRC = BotoLlistaCopies<TM61BotoDEL>(PanellRecuperaCopia1, "BotoDELRC");
    Boto2LinRecTotesEmpreses1 = BotoLlistaCopies<TM61Boto2Lin>(PanellRecuperaCopia1, "Boto2LinRecTotesEmpreses1");
    Boto2LinRecTotesEmpreses1->resize(96, 34);
    BotoMarcar = BotoLlistaCopies<TM61Boto2Lin>(PanellRecuperaCopia1, "BotoMarcar");
    BotoMarcar->PosaCaption2Lin(QStringLiteral("Marcar#Datos"));
    BotoMarcar->resize(96, 34);
    BotoMarcar->hide();
    PosaBotoTotesEmpreses(true);

    // --- Panel 4: the target company.
    TitolInfCopiaSeguridad = TitolLlistaCopies(PanellRecuperaCopia2, "TitolInfCopiaSeguridad", QStringLiteral("Copia de Seguridad"));
    LEDest = EtiquetaLlistaCopies(PanellRecuperaCopia2, "LEDest", QStringLiteral("Empresa Destino"), QRect(60, 64, 130, 21));
    NumeroEmpresa = new TM61Edit(PanellRecuperaCopia2);
    NumeroEmpresa->setObjectName(QStringLiteral("NumeroEmpresa"));
    NumeroEmpresa->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    NumeroEmpresa->CaractersPermesos = QStringLiteral("0123456789");
    NumeroEmpresa->setMaxLength(3);
    NumeroEmpresa->setGeometry(196, 62, 44, 22);
    LEDest->setBuddy(NumeroEmpresa);
    BotoF3InfCopiaSeguridad = BotoLlistaCopies<TM61BotoF3>(PanellRecuperaCopia2, "BotoF3InfCopiaSeguridad");
    BotoF3InfCopiaSeguridad->move(246, 60);
    // Stays off until the cursor first enters the company number; FiltraEventsRecuperacio switches
    // it on.
    BotoF3InfCopiaSeguridad->setEnabled(false);
    LCarp = EtiquetaLlistaCopies(PanellRecuperaCopia2, "LCarp", QStringLiteral("Carpeta"), QRect(60, 104, 130, 21));
    CarpDesc = EtiquetaLlistaCopies(PanellRecuperaCopia2, "CarpDesc", QString(), QRect(196, 104, 300, 21));
    CarpDesc->setFrameShape(QFrame::StyledPanel);
    CarpDesc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BtnRestauCp = BotoLlistaCopies<TM61BotoAceptar>(PanellRecuperaCopia2, "BtnRestauCp");
    BtnAtras = BotoLlistaCopies<TM61BotoAnterior>(PanellRecuperaCopia2, "BtnAtras");

    CreaControlsDuplicats();
    InstallaEventsRecuperacio();
}

// Buttons, grid and filter are joined to their handlers here. The grid counts its rows from 1
// below the title, while Qt's signals count from 0, so rows are converted wherever the two meet.
void TM61CSDPF::InstallaEventsRecuperacio()
{
    connect(BtInicRecCop, &QAbstractButton::clicked, this, [this] { BtInicRecCopClick(); });
    connect(M61BotoSalir1, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    connect(BotoRecCop1, &QAbstractButton::clicked, this, [this] { BotoRecCop1Click(); });
    connect(BotoAtras1, &QAbstractButton::clicked, this, [this] { MostraPanell(2); });
    connect(BotoDELRC, &QAbstractButton::clicked, this, [this] { BotoDELRCClick(); });
    connect(Boto2LinRecTotesEmpreses1, &QAbstractButton::clicked, this, [this] { Boto2LinRecTotesEmpreses1Click(); });
    connect(BotoMarcar, &QAbstractButton::clicked, this, [this] { BotoMarcarClick(); });
    connect(BtnRestauCp, &QAbstractButton::clicked, this, [this] { Recupera(); });
    connect(BtnAtras, &QAbstractButton::clicked, this, [this] { MostraPanell(3); });
    connect(BotoF3InfCopiaSeguridad, &QAbstractButton::clicked, this, [this] { BotoF3InfCopiaSeguridadClick(); });
    // The search key in the number acts through the button, so nothing happens while the button is
    // disabled.
    NumeroEmpresa->OnPulsaBusca = [this](TM61Edit*) { BotoF3InfCopiaSeguridad->click(); };
    // A copy received by e-mail and not restored goes when the window closes.
    connect(this, &QDialog::finished, this, [this] { AlliberaCopiaCorreu(); });

    // The lengths follow the visible columns; the range check keeps hidden columns out of the list
    // and gives them length 10.
    GridRecCopLis->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        static constexpr int longituds[] = {8, 44, 4, 8, 5, 7};
        parTipus.Tipus = parCol == kColData ? TM61TipusEdit::tData : TM61TipusEdit::tCaracter;
        parTipus.Longitud = quint16(parCol >= 0 && parCol < kColFitxer ? longituds[parCol] : 10);
        parTipus.Decimals = 0;
        parTipus.Formatat = false;
    };
    GridRecCopLis->OnTitolClick = [this](int parColumna) {
        if (parColumna < 0 || parColumna >= kColFitxer || GridRecCopLis->RowCount() < 2)
            return;
        // A click on the column already in use turns the order round; another column starts
        // ascending. Clicking column 1 twice and then column 3 gives ascending, descending,
        // ascending.
        OrdreCopiesDescendent = parColumna == ColumnaOrdreCopies ? !OrdreCopiesDescendent : false;
        ColumnaOrdreCopies = parColumna;
        // Sorting moves the rows, so the current copy is remembered by its file name and looked
        // for again after the list has been refilled.
        const QString actual = GridRecCopLis->Cells(kColFitxer, GridRecCopLis->Row());
        QList<QStringList> files = FilesLlistaCopies();
        OrdenaFiles(files, parColumna, OrdreCopiesDescendent, false);
        OmpleLlistaCopies(files);
        for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila)
            if (GridRecCopLis->Cells(kColFitxer, fila) == actual)
                GridRecCopLis->VesACella(0, fila);
        // The header is painted again because its order mark comes from
        // OnInformaSiColumnaOrdenada, whose answer has just changed.
        GridRecCopLis->horizontalHeader()->viewport()->update();
    };
    // A ColumnaOrdreCopies of -1 means that no title has been clicked yet, and no column shows a
    // mark.
    GridRecCopLis->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdreCopies || ColumnaOrdreCopies < 0)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return OrdreCopiesDescendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    // Marks are drawn as colour and not as a selection: the mark is a cell holding "1". Row 0 is
    // the title and is left out of the test.
    GridRecCopLis->OnObteColor = [this](int, int parFila) -> QColor {
        if (parFila > 0 && GridRecCopLis->Cells(kColMarca, parFila) == QLatin1String("1"))
            return GridRecCopLis->palette().color(QPalette::Highlight);
        return ColorGraellaLlista(M61GLOB->ColorFonsCamp, GridRecCopLis->palette().color(QPalette::Base));
    };
    GridRecCopLis->OnObteColorFont = [this](int, int parFila) -> QColor {
        const bool marcada = parFila > 0 && GridRecCopLis->Cells(kColMarca, parFila) == QLatin1String("1");
        // The focused list's current row is the grid's own highlight, white on its colour.
        if (marcada)
            return QColor(Qt::white);
        return ColorGraellaLlista(M61GLOB->ColorTextCamp, GridRecCopLis->palette().color(QPalette::Text));
    };
    // Qt reports -1 when there was no current row before; with the 1 added it becomes 0, which
    // GridRecCopLisSelectCell does not take as a row to go back to.
    connect(GridRecCopLis, &QTableWidget::currentCellChanged, this,
            [this](int parFila, int, int parAnterior, int) { GridRecCopLisSelectCell(parFila + 1, parAnterior + 1); });
    // A double click opens the current copy only when no rows are marked, so it cannot start a
    // restore of several companies by accident.
    connect(GridRecCopLis, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& parIndex) {
        if (parIndex.row() >= 0 && BotoRecCop1->isEnabled() && !HiHaFilesMarcades())
            BotoRecCop1->click();
    });

    auto* filtre = new TFiltreRecuperacioCSDP(this, [this](QObject* parObjecte, QEvent* parEvent) {
        return FiltraEventsRecuperacio(parObjecte, parEvent);
    });
    // The grid and its viewport are both watched because keys arrive at the grid, while mouse and
    // wheel events arrive at the viewport.
    for (QObject* objecte : std::initializer_list<QObject*> {GridRecCopLis, GridRecCopLis->viewport(), BotoRecCop1,
                                                             NumeroEmpresa, LListaEmpreses, LListaEmpreses->viewport()})
        objecte->installEventFilter(filtre);
    InstallaEventsDuplicats();
}

// True stops the event and false lets the control handle it as usual. Focus changes of the company
// number are let through, since the field itself needs them.
bool TM61CSDPF::FiltraEventsRecuperacio(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == NumeroEmpresa) {
        if (parEvent->type() == QEvent::FocusIn)
            BotoF3InfCopiaSeguridad->setEnabled(true);
        else if (parEvent->type() == QEvent::FocusOut)
            NumeroEmpresaExit();
        return false;
    }
    if (parObjecte == LListaEmpreses || parObjecte == LListaEmpreses->viewport())
        return FiltraEventsDuplicats(parObjecte, parEvent);
    // The OK button shares the list's keys because marking rows moves the focus to that button;
    // without this the arrows and the Delete key would stop working on the list.
    const bool llista = parObjecte == GridRecCopLis || parObjecte == BotoRecCop1;
    if (parEvent->type() == QEvent::KeyPress && llista)
        return GridRecCopLisKeyDown(static_cast<QKeyEvent*>(parEvent));
    if (parObjecte == GridRecCopLis->viewport() && parEvent->type() == QEvent::MouseButtonPress) {
        auto* ratoli = static_cast<QMouseEvent*>(parEvent);
        const int fila = GridRecCopLis->rowAt(ratoli->position().toPoint().y());
        // While rows are marked, a left click on any row takes the marks off instead of moving the
        // cursor. It goes through the button, so the caption, the focus and the other buttons
        // change with it.
        if (ratoli->button() == Qt::LeftButton && fila >= 0 && HiHaFilesMarcades()) {
            Boto2LinRecTotesEmpreses1->click();
            return true;
        }
    }
    if (parObjecte == GridRecCopLis->viewport() && parEvent->type() == QEvent::Wheel) {
        auto* roda = static_cast<QWheelEvent*>(parEvent);
        // One wheel event moves the scroll bar by one step whatever its angle, and only while the
        // list or its OK button has the focus. With Alt held the grid keeps its own behaviour.
        if ((GridRecCopLis->hasFocus() || BotoRecCop1->hasFocus()) && !(roda->modifiers() & Qt::AltModifier)) {
            QScrollBar* barra = GridRecCopLis->verticalScrollBar();
            barra->setValue(barra->value() + (roda->angleDelta().y() > 0 ? -1 : 1));
            return true;
        }
    }
    return false;
}

// Enter, Delete and the big letter work with or without marks; the movement keys are taken over
// only while there are marks. A key that belongs to a disabled button is still consumed, so it
// does not reach the grid.
bool TM61CSDPF::GridRecCopLisKeyDown(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const QString text = parTecla->text();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && parTecla->modifiers() == Qt::NoModifier) {
        if (BotoRecCop1->isEnabled())
            BotoRecCop1->click();
        return true;
    }
    if (tecla == Qt::Key_Delete || text == QLatin1String(".")) {
        if (BotoDELRC->isEnabled())
            BotoDELRC->click();
        return true;
    }
    // The letter is read from the button itself, so it follows the caption: T while the button
    // marks and D while it unmarks. Case and Shift make no difference.
    const QString lletraGran = Boto2LinRecTotesEmpreses1->CaptionLlGran().left(1);
    if (!lletraGran.isEmpty() && text.compare(lletraGran, Qt::CaseInsensitive) == 0
        && (parTecla->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        if (Boto2LinRecTotesEmpreses1->isVisible() && Boto2LinRecTotesEmpreses1->isEnabled())
            Boto2LinRecTotesEmpreses1->click();
        return true;
    }
    // Without marks the cursor moves freely, and the remaining keys are the grid's own.
    if (!HiHaFilesMarcades())
        return false;
    QScrollBar* barra = GridRecCopLis->verticalScrollBar();
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
        // With Ctrl the list scrolls one step and the marks stay.
        if (NomesCtrlLlista(parTecla->modifiers())) {
            barra->setValue(barra->value() + (tecla == Qt::Key_Up ? -1 : 1));
            return true;
        }
        // A plain arrow takes the marks off and then moves one row. The target is worked out
        // before the click, from the row where the cursor stood: from row 3, Down goes to row 4. A
        // target outside the list is ignored, but the marks go all the same.
        const int desti = GridRecCopLis->Row() + (tecla == Qt::Key_Up ? -1 : 1);
        Boto2LinRecTotesEmpreses1->click();
        if (desti >= 1 && desti < GridRecCopLis->RowCount())
            GridRecCopLis->VesACella(0, desti);
        return true;
    }
    // Paging moves the view by a page and leaves both the marks and the current row as they are.
    if (tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
        barra->setValue(barra->value() + (tecla == Qt::Key_PageUp ? -barra->pageStep() : barra->pageStep()));
        return true;
    }
    return false;
}

void TM61CSDPF::ConfiguraColumnesCopies()
{
    // Adds each column's width and one pixel of grid line to a base of 4: the six widths make 667,
    // so the sum is 667 + 6 + 4 = 677. The vertical bar, which stays visible, is added below.
    int amplada = 4;
    for (int columna = 0; columna < kColFitxer; ++columna) {
        GridRecCopLis->setColumnWidth(columna, kAmpladesCopies[columna]);
        GridRecCopLis->PosaCells(columna, 0, TexteSenseHintM61(kTextsTitolsCopies[columna]));
        amplada += kAmpladesCopies[columna] + 1;
    }
    GridRecCopLis->resize(amplada + GridRecCopLis->verticalScrollBar()->sizeHint().width() - 1, GridRecCopLis->height());
    // The order starts again with no sorted column.
    ColumnaOrdreCopies = -1;
    OrdreCopiesDescendent = false;
}

// Takes the rows with all their columns, hidden ones too, so a list that was sorted or shortened
// can be written back without loss. Item 0 is grid row 1.
QList<QStringList> TM61CSDPF::FilesLlistaCopies() const
{
    QList<QStringList> files;
    for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila) {
        QStringList celles;
        for (int columna = 0; columna < kColumnesCopies; ++columna)
            celles << GridRecCopLis->Cells(columna, fila);
        // The blank row that stands for an empty list has no file name and is left out, so an
        // empty list gives no items.
        if (!celles.at(kColFitxer).isEmpty())
            files << celles;
    }
    return files;
}

// Replaces the contents of the list. The flag keeps GridRecCopLisSelectCell from judging
// half-filled rows when the current cell changes meanwhile; a caller that needs the buttons
// brought up to date calls that method itself afterwards.
void TM61CSDPF::OmpleLlistaCopies(const QList<QStringList>& parFiles)
{
    fOmplintLlista = true;
    // Five copies need six rows with the title. No copies still need two, and the cells of row 1
    // are blanked so that the last copy does not stay in view.
    GridRecCopLis->PosaRowCount(std::max<int>(2, int(parFiles.size()) + 1));
    for (int columna = 0; columna < kColumnesCopies; ++columna)
        GridRecCopLis->PosaCells(columna, 1, QString());
    for (int i = 0; i < parFiles.size(); ++i)
        for (int columna = 0; columna < kColumnesCopies; ++columna)
            GridRecCopLis->PosaCells(columna, i + 1, parFiles.at(i).value(columna));
    fOmplintLlista = false;
    GridRecCopLis->viewport()->update();
}

bool TM61CSDPF::HiHaFilesMarcades() const
{
    for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila)
        if (GridRecCopLis->Cells(kColMarca, fila) == QLatin1String("1"))
            return true;
    return false;
}

bool TM61CSDPF::EsCopiaMesRecent(int parFila) const
{
    // The method has the same name as the function with the rule, so the leading colons are needed
    // to reach the function. Grid row 1 is item 0 of the list.
    return ::EsCopiaMesRecent(FilesLlistaCopies(), parFila - 1);
}

bool TM61CSDPF::EsFitxerUsuariActual(const QString& parPrefix) const
{
    return EsFitxerUsuari(parPrefix, M61GLOB->NomPrograma, EsUsuariSupervisor(), M61GLOB->LletraUsuari);
}

// Runs after a change of row and sets the OK and Delete buttons for it. Callers also use it
// directly when the contents change but the row may not, as Qt then sends no signal.
void TM61CSDPF::GridRecCopLisSelectCell(int parFila, int parAnterior)
{
    if (fOmplintLlista || parFila < 1)
        return;
    if (HiHaFilesMarcades()) {
        // While rows are marked the cursor stays where the marks put it.
        if (parAnterior >= 1 && parAnterior != parFila && !fMovimentMarques) {
            // Going back to the former row would send the same signal and enter this method again,
            // so signals are blocked for the move. With marks set and the cursor on row 2, a move
            // to row 5 ends on row 2.
            const QSignalBlocker bloqueig(GridRecCopLis);
            GridRecCopLis->VesACella(0, parAnterior);
        }
        BotoRecCop1->setEnabled(true);
    } else {
        // A row outside the list gives an empty item. The test for empty below comes first, so the
        // prefix is not read from a row that has none.
        const QStringList fila = FilesLlistaCopies().value(parFila - 1);
        const TM61GLOB& glob = *M61GLOB;
        BotoRecCop1->setEnabled(!fila.isEmpty()
                                && PotRecuperarCopia(fila, glob.CodiModul, glob.CodiModulFitxers, glob.NomPrograma,
                                                     EsFitxerUsuariActual(fila.at(kColPrefix))));
    }
    // Deleting is allowed just when restoring is, marked rows included.
    BotoDELRC->setEnabled(BotoRecCop1->isEnabled());
}

// Changes the button between its two states. The number of the text is kept in Tag, the fixed
// Spanish captions stand in when the text is empty, and the big letter set here is the one that
// GridRecCopLisKeyDown compares with the typed key.
void TM61CSDPF::PosaBotoTotesEmpreses(bool parMarcar)
{
    const int text = parMarcar ? kTextTotesEmpresesLlista : kTextDesmarcaEmpresesLlista;
    Boto2LinRecTotesEmpreses1->setProperty("Tag", text);
    const QString caption = TexteSenseHintM61(text);
    Boto2LinRecTotesEmpreses1->PosaCaption2Lin(caption.isEmpty() ? (parMarcar ? QStringLiteral("Todas las#Empresas")
                                                                              : QStringLiteral("Desmarcar#Empresas"))
                                                                 : caption);
    Boto2LinRecTotesEmpreses1->PosaCaptionLlGran(parMarcar ? QStringLiteral("T") : QStringLiteral("D"));
    Boto2LinRecTotesEmpreses1->setToolTip(HintM61(text));
}

// Turns the marks of all markable rows round: from none marked to all, and back. A row that may
// not be marked is set to "0" in either direction.
void TM61CSDPF::Boto2LinRecTotesEmpreses1Click()
{
    const TM61GLOB& glob = *M61GLOB;
    // While this is set the cursor may move among marked rows. Without it, GridRecCopLisSelectCell
    // would send the cursor back at the first row visited after a mark was set.
    fMovimentMarques = true;
    for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila) {
        QStringList celles;
        for (int columna = 0; columna < kColumnesCopies; ++columna)
            celles << GridRecCopLis->Cells(columna, fila);
        if (celles.at(kColFitxer).isEmpty())
            continue;
        const bool marcada = celles.at(kColMarca) == QLatin1String("1");
        if (CopiaMarcable(celles, glob.CodiModul, EsFitxerUsuariActual(celles.at(kColPrefix)))) {
            if (!marcada)
                GridRecCopLis->VesACella(0, fila);
            GridRecCopLis->PosaCells(kColMarca, fila, marcada ? QStringLiteral("0") : QStringLiteral("1"));
        } else {
            GridRecCopLis->PosaCells(kColMarca, fila, QStringLiteral("0"));
        }
    }
    fMovimentMarques = false;
    GridRecCopLis->clearSelection();
    GridRecCopLis->viewport()->update();
    // No marks here means either that they were taken off or that no row could be marked; both
    // cases leave the button ready to mark.
    if (HiHaFilesMarcades()) {
        PosaBotoTotesEmpreses(false);
        for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila)
            if (GridRecCopLis->Cells(kColMarca, fila) == QLatin1String("1")) {
                // Rows are marked by now, so the flag is needed again for the move to the first of
                // them.
                fMovimentMarques = true;
                GridRecCopLis->VesACella(0, fila);
                fMovimentMarques = false;
                break;
            }
        BotoRecCop1->setEnabled(true);
        BotoDELRC->setEnabled(true);
        // With the focus here Enter starts the restore, and the event filter keeps the list's keys
        // working from this button.
        BotoRecCop1->setFocus(Qt::OtherFocusReason);
    } else {
        PosaBotoTotesEmpreses(true);
        GridRecCopLis->setFocus(Qt::OtherFocusReason);
        // The buttons are worked out again by hand, because taking the marks off need not change
        // the current row.
        GridRecCopLisSelectCell(GridRecCopLis->Row(), GridRecCopLis->Row());
    }
}

void TM61CSDPF::BtInicRecCopClick()
{
    TM61DUPDades& dades = Dades();
    const QString item = DiscOrg->TextItem(DiscOrg->currentIndex());
    // The first four characters are the code of the unit. Text that is not a number gives 0 and is
    // treated as a drive, whose root is at places 7 to 9.
    const int codi = item.left(4).toInt();
    // Cleared first, as an earlier attempt may have left it set; RebCopiaPerCorreu sets it again
    // once a copy has arrived.
    dades.PerCorreu = 0;
    if (codi == kCodiCorreuLlista) {
        RebCopiaPerCorreu();
        return;
    }
    if (codi == 9994 || codi == 9995 || codi == 9996) {
        const QString nuvol = codi == 9994 ? CarpetaDropBox : codi == 9995 ? CarpetaGoogleDrive : CarpetaSkyDrive;
        dades.CarpetaOrigen = nuvol + u'\\' + kCarpetaNuvolLlista + u'\\';
    } else {
        dades.CarpetaOrigen = item.mid(7, 3);
    }
    QList<QStringList> files;
    for (const QString& fitxer : CapcaleresDeCarpeta(dades.CarpetaOrigen))
        files << FilaCopia(LlegeixCapcaleraCopia(dades.CarpetaOrigen, fitxer), fitxer);
    // Runs on the complete list, after all headers have been read, since the newest copy can be
    // told only by comparing them.
    MarcaCopiesMesRecents(files);
    PosaBotoTotesEmpreses(true);
    // With no copies the user gets a message and stays on the panel of the source unit, free to
    // choose another.
    if (files.isEmpty()) {
        MostraMissatgeM61(TexteSenseHintM61(kTextCapCopiaLlista), m61Error, m61b::Ok, 0, windowTitle());
        return;
    }
    OmpleLlistaCopies(files);
    MostraPanell(3);
    FormResizeRecuperacio();
    // The direct call is needed: changes during the filling were ignored, and Qt sends no signal
    // if row 1 was already the current one.
    GridRecCopLis->VesACella(0, 1);
    GridRecCopLisSelectCell(1, 1);
}

// Opens the mail reader and takes the first attached file as the header of the copy. Leaving the
// reader or choosing no file ends the step without changing the data of the restore.
void TM61CSDPF::RebCopiaPerCorreu()
{
    // A mailbox named with its port is read over SSL, which needs its add-on module.
    std::unique_ptr<TM61LectorCorreu> compte;
    try {
        compte = M61GLOB ? TM61LectorCorreu::DelUsuari(M61GLOB->LletraUsuari) : nullptr;
    } catch (const EM72Error&) {
        // The mail reader says why the users file cannot be read.
    }
    // A users file that could not be read leaves no account, and the test is then passed over.
    if (compte && compte->Servidor.contains(u':') && !ComprovaModulsNecessaris(BitModul(0)))
        return;
    TM61DUPDades& dades = Dades();
    QString capcalera;
    {
        TM61MAILRF correu(this);
        correu.Mode = mlcOrdinaris;
        if (correu.exec() != QDialog::Accepted)
            return;
        // The names must be taken before the block ends, since the reader window is destroyed
        // there. The list of attachments is kept in the window's own field, beyond this method.
        capcalera = correu.PrimerFitxerAdjunt();
        fAdjuntsCorreu = correu.FitxersAdjunts();
    }
    if (capcalera.isEmpty())
        return;
    const QFileInfo info(capcalera);
    dades.CarpetaOrigen = info.absolutePath() + u'/';
    // Takes off the dot and a three-letter extension: a header "ABCDE012.XYZ" gives "ABCDE012".
    dades.NomArxiu = info.fileName().left(info.fileName().size() - 4);
    // A name of seven characters has a company number of two digits, other names one of three:
    // "ABCDE12" gives "12", while "ABCDE012" and "ABCDEIE012" give "012".
    NumeroEmpresa->setText(dades.NomArxiu.size() == 7 ? dades.NomArxiu.right(2) : dades.NomArxiu.right(3));
    TipusRecuperacio = LlegeixCapcaleraCopia(dades.CarpetaOrigen, info.fileName()).Tipus;
    dades.PerCorreu = 1;
    fNomCopiaTriada = dades.NomArxiu;
    fEmpresaCopiaTriada = NumeroEmpresa->text();
    fFitxerCapcaleraTriada = info.fileName();
    // Company data and company images can go to another company, so panel 4 asks for it. The other
    // kinds have no target to choose and are restored at once.
    if (TipusRecuperacio == kCopiaDades || TipusRecuperacio == kCopiaImatgesEmpresa) {
        NumeroEmpresa->setProperty("Tag", NumeroEmpresa->text());
        CarpDesc->setText(M61GLOB->CarpetaEmpresa);
        MostraPanell(4);
        return;
    }
    BtnRestauCp->click();
}

// Deletes the marked copies or, when there are none, the copy of the current row. Any answer other
// than yes leaves everything as it was.
void TM61CSDPF::BotoDELRCClick()
{
    TM61DUPDades& dades = Dades();
    const bool marcades = HiHaFilesMarcades();
    const QString pregunta = marcades ? TexteSenseHintM61(kTextEsborraMarcadesLlista).arg(M61GLOB->NomPrograma)
                                      : TexteSenseHintM61(kTextEsborraCopiaLlista);
    if (MostraMissatgeM61(pregunta, m61Avis, m61b::Si | m61b::No, 0, windowTitle()) != m61r::Si)
        return;
    LabelEmpresa->clear();
    LabelEmpresa->show();
    QList<QStringList> files = FilesLlistaCopies();
    const int actual = GridRecCopLis->Row() - 1;
    dades.Avortat = 0;
    // Goes from the last row to the first, so taking one out does not shift the rows still to be
    // visited, nor the index of the current one.
    for (int i = int(files.size()) - 1; i >= 0 && !dades.Avortat; --i) {
        const bool esborra = marcades ? files.at(i).at(kColMarca) == QLatin1String("1") : i == actual;
        if (!esborra)
            continue;
        const QString fitxer = files.at(i).at(kColFitxer);
        // The extension is taken off because a copy is several files under one name, and all of
        // them have to go.
        EsborraFitxersCopia(dades.CarpetaOrigen, fitxer.left(fitxer.size() - 4));
        files.removeAt(i);
        // Lets waiting events run between copies, so the window stays alive and Avortat can be set
        // from outside to stop the loop.
        QCoreApplication::processEvents();
    }
    // Also done after a stop: the list then shows the copies that are left.
    OmpleLlistaCopies(files);
    if (files.isEmpty()) {
        BotoAtras1->click();
        return;
    }
    PosaBotoTotesEmpreses(true);
    // The copy after the deleted one moves up into the same row, so the cursor stays there; after
    // deleting the last of five copies, row 5 is brought down to row 4.
    GridRecCopLis->VesACella(0, std::clamp(actual + 1, 1, int(files.size())));
    GridRecCopLisSelectCell(GridRecCopLis->Row(), GridRecCopLis->Row());
}

// Lets the user pick the target company from the list of companies, starting in the folder shown.
// The list is opened for choosing only, with its delete key blocked.
void TM61CSDPF::BotoF3InfCopiaSeguridadClick()
{
    TM61FEMPL llista(this);
    llista.PosaTeclaEsborrarBloquejada(true);
    llista.PosaNomesLlista(true);
    llista.PosaCarpeta(CarpDesc->text());
    // Read back from the list after the folder has been set, so the comparison below sees only a
    // change made while the window was open.
    const QString abans = llista.Carpeta;
    if (llista.exec() == m61r::Ok) {
        CarpDesc->setText(llista.Carpeta);
        NumeroEmpresa->setText(m61::NormalitzaCodiEmpresa(llista.DonaResultat()));
    } else if (llista.Carpeta != abans) {
        // A folder changed in the list is kept even if no company was chosen; the number then
        // stays as it was.
        CarpDesc->setText(llista.Carpeta);
    }
    NumeroEmpresa->setFocus(Qt::OtherFocusReason);
}
