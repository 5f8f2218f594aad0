/*
 * Lets the user pick and order the fields shown in a table's preview hint, and supplies the lines
 * of one such field through AfegeixCampHint. Both grids keep the caption in column 0 and the field
 * name in hidden column 1, below a title row 0; the chosen grid also ends in a marker row that is
 * no field. Prepara reads Taula, ColorFons, CampsInicials and FitxerHint, so they have to be set
 * by then. Focus changes drive ModeBotons, and Inserint marks an open blank row waiting for a
 * field. The file changes only on OK, through GravaCampsHint.
 */
#include "M61PRWHC.h"

#include "FieldDictionary.h"
#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61SGRID.Arrossega.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>

namespace {

TM61SGrid* CreaLlistaHint(QWidget* parPare, const char* parNom)
{
    auto* llista = new TM61SGrid(parPare);
    llista->setObjectName(QLatin1String(parNom));
    llista->PosaColumnes(1, 1);
    llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    llista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is permanently there keeps the viewport width the same however many rows there
    // are, and the caption column is sized from that width.
    llista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    llista->Escritura = false;
    llista->PermetCreixer = false;
    llista->PermetEnBlanc = true;
    llista->FixarRowSelect = true;
    llista->verticalHeader()->setDefaultSectionSize(19);
    llista->resize(305, 263);
    return llista;
}

QString TextFinalLlista()
{
    // The fixed text stands in when the language has no text 304, so the end row is never blank.
    const QString text = TexteSenseHintM61(304);
    return text.isEmpty() ? QStringLiteral("<Fin de la lista>") : text;
}

const M61DefFitx* DefinicioTaula(int parTaula)
{
    // Null without the globals or for a table number out of range; the callers test for it.
    return M61GLOB && parTaula >= 0 && parTaula < kNombreFitxers ? &M61GLOB->Fitxers[size_t(parTaula)] : nullptr;
}

}  // namespace

// Creates the controls and wires them before FormCreate and PosaIdioma run, since both work on the
// window as it stands then. The table's own data is not touched here; that is left to Prepara.
TM61PRWHCF::TM61PRWHCF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61PRWHCF"));
    setProperty("Tag", 369);
    setProperty("HelpContext", 24270);
    setWindowTitle(QStringLiteral(" Fichero de"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(680, 441);
    Requadre = new TM61Bevel(this);
    Titol = new QLabel(QStringLiteral("Configuración Información"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setProperty("Tag", 368);
    Titol->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    Titol->setFont(titol);
    LDisponibles = new QLabel(QStringLiteral("Campos &Disponibles"), this);
    LDisponibles->setObjectName(QStringLiteral("LDisponibles"));
    LDisponibles->setProperty("Tag", 302);
    Disponibles = CreaLlistaHint(this, "Disponibles");
    Disponibles->move(23, 88);
    LPresentados = new QLabel(QStringLiteral("Campos Visibl&es"), this);
    LPresentados->setObjectName(QStringLiteral("LPresentados"));
    LPresentados->setProperty("Tag", 303);
    Presentados = CreaLlistaHint(this, "Presentados");
    Presentados->move(350, 88);
    for (QLabel* label : {LDisponibles, LPresentados}) {
        QFont font(QStringLiteral("VeltronaPR10"));
        font.setPointSize(10);
        label->setFont(font);
    }
    // The buddies make the letters marked with & in the two captions move the focus to the grids.
    LDisponibles->setBuddy(Disponibles);
    LPresentados->setBuddy(Presentados);

    BotoCampsIni = new TM61Boto2Lin(this);
    BotoCampsIni->setObjectName(QStringLiteral("BotoCampsIni"));
    BotoCampsIni->setProperty("Tag", 331);
    BotoCampsIni->PosaCaption2Lin(QStringLiteral("Campos#Iniciales"));
    BotoCampsIni->PosaCaptionLlGran(QStringLiteral("I"));
    BotoCampsIni->resize(102, 34);
    BotoINS = new TM61BotoINS(this);
    BotoINS->setObjectName(QStringLiteral("BotoINS"));
    BotoINS->setProperty("Tag", 164);
    BotoDEL = new TM61BotoDEL(this);
    BotoDEL->setObjectName(QStringLiteral("BotoDEL"));
    BotoDEL->setProperty("Tag", 163);
    BotoINI = new TM61BotoINI(this);
    BotoINI->setObjectName(QStringLiteral("BotoINI"));
    BotoINI->setProperty("Tag", 101);
    BotoFIN = new TM61BotoFIN(this);
    BotoFIN->setObjectName(QStringLiteral("BotoFIN"));
    BotoFIN->setProperty("Tag", 104);
    BotoF1 = new TM61BotoF1(this);
    BotoF1->setObjectName(QStringLiteral("BotoF1"));
    BotoF1->setProperty("Tag", 157);
    BotoF3 = new TM61BotoF3(this);
    BotoF3->setObjectName(QStringLiteral("BotoF3"));
    BotoF3->setProperty("Tag", 162);
    BotoOK = new TM61BotoAceptar(this);
    BotoOK->setObjectName(QStringLiteral("BotoOK"));
    BotoOK->setProperty("Tag", 100);
    BotoESC = new TM61BotoSalir(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->setProperty("Tag", 166);

    connect(BotoOK, &QAbstractButton::clicked, this, [this] { BotoOKClick(); });
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { BotoESCClick(); });
    connect(BotoCampsIni, &QAbstractButton::clicked, this, [this] { BotoCampsIniClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoDEL, &QAbstractButton::clicked, this, [this] { BotoDELClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    // A double click counts only while a row is being inserted: AfegeixCampsSeleccionats writes
    // its first field over the current chosen row, which would otherwise replace a field already
    // there.
    connect(Disponibles, &QTableWidget::cellDoubleClicked, this, [this] {
        if (Inserint)
            AfegeixCampsSeleccionats();
    });
    // The end row cannot go.
    Presentados->OnEsborra = [](TM61SGrid* parGrid) {
        if (parGrid->Row() >= parGrid->RowCount() - 1) {
            SoAvis(48);
            return false;
        }
        return true;
    };
    // A row without a caption, such as the one BotoINSClick opens, is given white in place of the
    // grid's base colour.
    Presentados->OnObteColor = [this](int, int parFila) {
        return parFila >= 1 && Presentados->Cells(0, parFila).trimmed().isEmpty() ? QColor(Qt::white)
                                                                                  : Presentados->palette().color(QPalette::Base);
    };
    connect(Presentados, &QTableWidget::currentCellChanged, this, [this] { EstatBotonsFila(); });
    // Rows dragged from the fields to the chosen ones go in where they are dropped; chosen rows
    // dragged back to the fields leave the list.
    Disponibles->DragMode = TDragMode::dmAutomatic;
    Presentados->DragMode = TDragMode::dmAutomatic;
    // Each grid's drag object names the other grid as its target, and the handlers below check
    // Origen so that a grid does not take its own rows.
    Disponibles->OnStartDrag = [this](TM61SGrid* parOrigen, TM61SGridDragObject*& parObjecte) {
        parObjecte = new TM61SGridDragObject(parOrigen, Presentados);
    };
    Presentados->OnStartDrag = [this](TM61SGrid* parOrigen, TM61SGridDragObject*& parObjecte) {
        parObjecte = new TM61SGridDragObject(parOrigen, Disponibles);
    };
    Presentados->OnDragOver = [this](TM61SGrid* parDesti, QObject* parOrigen, int parX, int parY, TDragState,
                                     bool& parAccepta) {
        auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
        int columna = 0, fila = 0;
        parDesti->MouseToCell(parX, parY, columna, fila);
        // Below the last row there is no cell; the end row is taken instead, so the fields go in
        // just before it.
        if (fila < 0)
            fila = parDesti->RowCount() - 1;
        parAccepta = objecte && objecte->Origen == Disponibles && fila >= 1;
        // Dragging above the grid scrolls it up by one row each time, no further than row 1.
        if (parY < 0)
            parDesti->PosaTopRow(std::max(1, parDesti->TopRow() - 1));
    };
    Presentados->OnDragDrop = [this](TM61SGrid* parDesti, QObject* parOrigen, int parX, int parY) {
        auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
        int columna = 0, fila = 0;
        parDesti->MouseToCell(parX, parY, columna, fila);
        // With three chosen fields the grid has 5 rows and the end row is 4; inserting at 4 pushes
        // the marker down to 5 and keeps it last.
        if (fila < 1)
            fila = parDesti->RowCount() - 1;
        if (objecte)
            InsereixCampsA(fila, objecte->SeleccioDalt, objecte->SeleccioBaix);
    };
    Disponibles->OnDragOver = [this](TM61SGrid*, QObject* parOrigen, int, int, TDragState, bool& parAccepta) {
        auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
        // The dragged block may hold neither the title row nor the end row: with 5 rows only rows
        // 1 to 3 can leave.
        parAccepta = objecte && objecte->Origen == Presentados && objecte->SeleccioDalt >= 1 &&
                     objecte->SeleccioBaix < Presentados->RowCount() - 1;
    };
    Disponibles->OnDragDrop = [this](TM61SGrid*, QObject* parOrigen, int, int) {
        auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
        // The same limits are tested again at the drop, since this is where rows are really
        // deleted.
        if (objecte && objecte->SeleccioDalt >= 1 && objecte->SeleccioBaix < Presentados->RowCount() - 1)
            Presentados->EsborraFiles(objecte->SeleccioDalt, objecte->SeleccioBaix);
    };
    // These three controls are watched because gaining the focus selects the button mode and
    // because their keys move between them.
    for (QWidget* control : {static_cast<QWidget*>(Disponibles), static_cast<QWidget*>(Presentados),
                             static_cast<QWidget*>(BotoOK)})
        control->installEventFilter(this);

    FormCreate();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Both stay off until the chosen grid has the focus, when EstatBotonsFila decides.
    BotoINS->setEnabled(false);
    BotoDEL->setEnabled(false);
    BotoINS->PosaTipusImatge(tBoto_INS_Referencia);
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(BotoINS, 155);
    BotoOK->AcceptaFletxes = true;
    BotoESC->AcceptaFletxes = true;
}

TM61PRWHCF::~TM61PRWHCF() = default;

// Fills the window for its table: first the colours, then the title and icon, the two lists, the
// layout and the button mode. Without a table definition the constructor's title stays and the
// list of available fields is empty.
void TM61PRWHCF::Prepara()
{
    const M61DefFitx* definicio = DefinicioTaula(Taula);
    // Packs the colour with red in the lowest byte, as the table definitions hold it: red 255,
    // green 128, blue 0 gives 0x0080FF.
    const quint32 fons = (quint32(ColorFons.blue()) << 16) | (quint32(ColorFons.green()) << 8) | quint32(ColorFons.red());
    // The title colour of the table whose background is the hint's, else of the first such
    // table, else black.
    quint32 titol = 0;
    bool trobat = false;
    if (definicio && definicio->ColorVoraInterior == fons) {
        titol = definicio->ColorVora;
        trobat = true;
    }
    // Runs only when the table's own background did not match; entries without a name are passed
    // over.
    for (int i = 0; !trobat && M61GLOB && i < kNombreFitxers; ++i)
        if (M61GLOB->Fitxers[size_t(i)].ColorVoraInterior == fons && !M61GLOB->Fitxers[size_t(i)].Nom.isEmpty()) {
            titol = M61GLOB->Fitxers[size_t(i)].ColorVora;
            trobat = true;
        }
    // The reverse of the packing above: the low byte is red again.
    fColorTitol = QColor(int(titol & 0xFF), int((titol >> 8) & 0xFF), int((titol >> 16) & 0xFF));
    AlcadaReserva = 17;
    if (definicio) {
        // Falls back to the fixed words when the language has no text 308.
        const QString prefix = TexteSenseHintM61(308).isEmpty() ? QStringLiteral("Fichero de") : TexteSenseHintM61(308);
        setWindowTitle(m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, prefix + u' ',
                                             TexteSenseHintM61(definicio->TextTaula).trimmed()));
        PosaIconaFinestraMenu(this, definicio->Operacio);
    }
    for (QLabel* label : {Titol, LDisponibles, LPresentados}) {
        QPalette paleta = label->palette();
        paleta.setColor(QPalette::WindowText, fColorTitol);
        label->setPalette(paleta);
    }
    for (TM61SGrid* llista : {Disponibles, Presentados}) {
        llista->PosaColorVora(titol);
        llista->PosaColorVoraInterior(fons);
    }
    // The order matters: MostraCamps, which CarregaCamps calls, looks up captions in Disponibles,
    // so with that grid still empty no chosen field would be shown.
    omplDisponibles();
    CarregaCamps();
    distribueix();
    PosicionaFinestra(this);
    PosaModeBotons(2);
}

void TM61PRWHCF::omplDisponibles()
{
    const M61DefFitx* definicio = DefinicioTaula(Taula);
    // Starts with the title row and one more. If no field qualifies that blank row stays, so the
    // move to row 1 at the end still has a row to go to.
    Disponibles->PosaRowCount(2);
    Disponibles->PosaCells(0, 0, TexteSenseHintM61(307));
    int fila = 1;
    if (definicio && definicio->Camps) {
        for (int i = 0; i < definicio->Camps->Nombre(); ++i) {
            const TCampoDef& camp = definicio->Camps->DonaCampIndex(i);
            // Fields of other classes are not offered, and MostraCamps therefore drops them from a
            // stored list too.
            if (camp.Classe != 1 && camp.Classe != 2)
                continue;
            // The first CampsTitolats fields have captions in the language texts, and one whose
            // caption is empty is left out. Later fields show their own name.
            const bool descrit = i < definicio->CampsTitolats;
            const QString titol = descrit ? DonaTitolCamp(Taula, i).trimmed() : camp.Nom;
            if (descrit && titol.isEmpty())
                continue;
            Disponibles->PosaRowCount(fila + 1);
            Disponibles->PosaCells(0, fila, titol);
            Disponibles->PosaCells(1, fila, camp.Nom);
            ++fila;
        }
    }
    // No empty row after the last.
    Disponibles->PosaRowCount(std::max(2, fila));
    Disponibles->setColumnWidth(0, std::max(260, Disponibles->viewport()->width()));
    Disponibles->VesACella(0, 1);
}

void TM61PRWHCF::posaFilaFinal()
{
    // The old row count is the index of the new row. Its name is empty, and CampsPresentats leaves
    // the last row out.
    const int fila = Presentados->RowCount();
    Presentados->PosaRowCount(fila + 1);
    Presentados->PosaCells(0, fila, TextFinalLlista());
    Presentados->PosaCells(1, fila, QString());
}

// Rebuilds the chosen grid in the order of the list. A name that Disponibles does not hold,
// compared with letter case, is dropped: "A;X;B" without a field X gives the title, A, B and the
// end row.
void TM61PRWHCF::MostraCamps(const QString& parCamps)
{
    // Cutting down to the title row also removes the old end row, so the one added after the loop
    // is the only one.
    Presentados->PosaRowCount(1);
    Presentados->PosaCells(0, 0, TexteSenseHintM61(307));
    int fila = 1;
    for (const QString& nom : NomsLlistaCamps(parCamps)) {
        for (int i = 1; i < Disponibles->RowCount(); ++i) {
            if (Disponibles->Cells(1, i) != nom)
                continue;
            Presentados->PosaRowCount(fila + 1);
            Presentados->PosaCells(0, fila, Disponibles->Cells(0, i));
            Presentados->PosaCells(1, fila, nom);
            ++fila;
            break;
        }
    }
    posaFilaFinal();
    Presentados->setColumnWidth(0, std::max(260, Presentados->viewport()->width()));
    Presentados->VesACella(0, 1);
}

// A readable hint file wins over the default list, even when it holds no names. CampsLlegits
// changes only when a file was read; with neither source the grid shows just the end row.
void TM61PRWHCF::CarregaCamps()
{
    QString llegits;
    if (LlegeixCampsHint(FitxerHint, llegits)) {
        CampsLlegits = llegits;
        MostraCamps(llegits);
    } else if (!CampsInicials.isEmpty()) {
        MostraCamps(CampsInicials);
    } else {
        MostraCamps(QString());
    }
}

QStringList TM61PRWHCF::CampsPresentats() const
{
    QStringList noms;
    // Skips the title and the end row: 5 rows give the names of rows 1, 2 and 3. A blank row still
    // open gives an empty name, which is why BotoOKClick clears those first.
    for (int fila = 1; fila < Presentados->RowCount() - 1; ++fila)
        noms << Presentados->Cells(1, fila);
    return noms;
}

// Lays the window out for its present height; the width is fixed and only the height can change.
// Prepara calls it once and resizeEvent after every change of size.
void TM61PRWHCF::distribueix()
{
    const int ample = TemesActiusPrograma() ? 688 : 680;
    setMinimumWidth(ample);
    setMaximumWidth(ample);
    setMinimumHeight(AlcadaReserva + 424);
    AjustaMidesManteniment(ample, 180, AlcadaReserva, nullptr, nullptr,
                           {BotoESC, BotoOK, BotoFIN, BotoINI, BotoDEL, BotoINS, nullptr, BotoF3, BotoF1, nullptr, BotoCampsIni},
                           nullptr, Requadre, this);
    Titol->setGeometry(Requadre->x() + 2, Requadre->y() + 12, Requadre->width() - 4, 26);
    LDisponibles->setGeometry(Disponibles->x(), 66, 300, 18);
    LPresentados->setGeometry(Presentados->x(), 66, 300, 18);
    const int r = Presentados->verticalHeader()->defaultSectionSize();
    const int disponible = Requadre->height() + Requadre->y() - 6 + (TemesActius() ? 2 : 0);
    // Rounds the height down to whole rows, so that no row is cut at the bottom. With rows of 19
    // pixels and a line of 1, 275 free pixels hold 13 rows: 13 * 20 + 3 = 263.
    const int alcada = (r + 1) * ((disponible - Disponibles->y() - AlcadaReserva) / (r + 1)) + 3;
    // Never less than four row heights, even if the window leaves less room.
    Disponibles->resize(305, std::max(alcada, r * 4));
    Presentados->resize(305, Disponibles->height());
    // The caption column takes the grid's whole width (the name column stays hidden).
    for (TM61SGrid* llista : {Disponibles, Presentados}) {
        llista->setColumnWidth(0, std::max(260, llista->viewport()->width()));
        // Tested first because a layout may come before the grid has its second column.
        if (llista->columnCount() > 1)
            llista->setColumnHidden(1, true);
    }
}

void TM61PRWHCF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    distribueix();
}

// ---- Modes and buttons

void TM61PRWHCF::PosaModeBotons(int parMode)
{
    // Mode 0 belongs to the available fields, 1 to the chosen ones and 2 to the OK button;
    // eventFilter picks it from the focus. BotoINIClick reads the stored mode to decide what its
    // button does.
    ModeBotons = parMode;
    BotoCampsIni->setEnabled(true);
    BotoF1->setEnabled(true);
    BotoOK->setEnabled(true);
    BotoESC->setEnabled(true);
    BotoF3->setEnabled(false);
    BotoINI->setEnabled(parMode == 1 || parMode == 2);
    // The picture and the hint change with the action: in mode 2 the button goes back to the
    // chosen list, in mode 1 it reloads that list.
    BotoINI->PosaTipusImatge(parMode == 2 ? tBoto_INI_Rectificar : tBoto_INI_Cancelar);
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(BotoINI, parMode == 2 ? 169 : 101);
    // In mode 2 there is nothing left to finish, and during an insertion the blank row should get
    // its field first.
    BotoFIN->setEnabled(parMode != 2 && !Inserint);
    EstatBotonsFila();
}

void TM61PRWHCF::EstatBotonsFila()
{
    const bool focus = Presentados->hasFocus();
    const int fila = Presentados->Row();
    const int final = Presentados->RowCount() - 1;
    // The end row cannot be deleted but a row can be inserted before it. With only the end row,
    // fila and final are both 1, so DEL is off and INS on.
    BotoDEL->setEnabled(focus && fila >= 1 && fila < final);
    BotoINS->setEnabled(focus && fila >= 1 && (fila <= final || Presentados->RowCount() == 2));
}

// Opens a blank row at the current one and sends the user to the available fields to fill it. If
// no field is chosen the row stays blank until BotoOKClick removes it.
void TM61PRWHCF::BotoINSClick()
{
    Presentados->InsereixFilaA(std::max(1, Presentados->Row()));
    Disponibles->VesACella(0, 1);
    // Set before the focus moves, because the focus event calls PosaModeBotons, which reads it.
    Inserint = true;
    Disponibles->setFocus();
    PosaModeBotons(0);
}

// Ends an insertion by copying the selected available fields, in grid order, into the chosen list
// from its current row on. It relies on BotoINSClick having left that row blank.
void TM61PRWHCF::AfegeixCampsSeleccionats()
{
    Inserint = false;
    QList<int> files;
    // Grid rows count the title as row 0 and the selection model does not, hence the row less one.
    for (int fila = 1; fila < Disponibles->RowCount(); ++fila)
        if (Disponibles->selectionModel()->isRowSelected(fila - 1, QModelIndex()))
            files << fila;
    if (files.isEmpty())
        files << Disponibles->Row();
    int desti = std::max(1, Presentados->Row());
    bool primer = true;
    for (int fila : files) {
        // The first field fills the blank row and the others get rows of their own: with the blank
        // row at 2, A goes into 2 and B into a new row 3.
        if (!primer)
            Presentados->InsereixFilaA(desti);
        primer = false;
        Presentados->PosaCells(0, desti, Disponibles->Cells(0, fila));
        Presentados->PosaCells(1, desti, Disponibles->Cells(1, fila));
        ++desti;
    }
    // Moves on to the row after the last field added, which is at most the end row.
    Presentados->VesACella(0, std::min(desti, Presentados->RowCount() - 1));
    PosaModeBotons(2);
    BotoOK->setFocus();
}

// Unlike AfegeixCampsSeleccionats it inserts a row for every field, as a drop has no blank row
// waiting. The target advances with the source, so rows 3 to 5 dropped at 2 land in 2, 3 and 4 in
// the same order.
void TM61PRWHCF::InsereixCampsA(int parFila, int parDe, int parFins)
{
    for (int origen = parDe; origen <= parFins; ++origen, ++parFila) {
        if (origen < 1 || origen >= Disponibles->RowCount())
            continue;
        Presentados->InsereixFilaA(parFila);
        Presentados->PosaCells(0, parFila, Disponibles->Cells(0, origen));
        Presentados->PosaCells(1, parFila, Disponibles->Cells(1, origen));
    }
    // The rows have shifted even if the current cell did not, so the buttons are worked out again.
    EstatBotonsFila();
}

void TM61PRWHCF::BotoDELClick()
{
    QList<int> files;
    for (int fila = 1; fila < Presentados->RowCount(); ++fila)
        if (Presentados->selectionModel()->isRowSelected(fila - 1, QModelIndex()))
            files << fila;
    // Deletes one block, from the first selected row to the last, or the current row when none is
    // selected. The lower limit of 1 protects the title row.
    const int primera = files.isEmpty() ? std::max(1, Presentados->Row()) : std::max(1, files.first());
    const int darrera = files.isEmpty() ? primera : files.last();
    Presentados->EsborraFiles(primera, darrera);
    EstatBotonsFila();
}

void TM61PRWHCF::BotoCampsIniClick()
{
    // Only the grid changes here. If the list is accepted as it is, GravaCampsHint finds it equal
    // to the default and leaves no file.
    MostraCamps(CampsInicials);
    PosaModeBotons(2);
    BotoOK->setFocus();
}

// Steps back one stage: from OK to the chosen list, and from that list to its stored content,
// which discards the changes made since. In mode 0 it does nothing.
void TM61PRWHCF::BotoINIClick()
{
    if (ModeBotons == 2) {
        Presentados->VesACella(0, 1);
        Presentados->setFocus();
        PosaModeBotons(1);
    } else if (ModeBotons == 1) {
        CarregaCamps();
        PosaModeBotons(2);
        BotoOK->setFocus();
    }
}

void TM61PRWHCF::BotoFINClick()
{
    PosaModeBotons(2);
    BotoOK->setFocus();
}

// Goes upwards through the rows because each deletion shifts those below it, and starts above the
// end row. The remaining names are joined with semicolons, the form NomsLlistaCamps splits again.
void TM61PRWHCF::BotoOKClick()
{
    // Rows without a caption or a name before the end row go.
    for (int fila = Presentados->RowCount() - 2; fila >= 1; --fila)
        if (Presentados->Cells(0, fila).trimmed().isEmpty() || Presentados->Cells(1, fila).trimmed().isEmpty())
            Presentados->EsborraFiles(fila, fila);
    const QString llista = CampsPresentats().join(u';');
    GravaCampsHint(FitxerHint, llista, CampsInicials);
    done(QDialog::Accepted);
}

void TM61PRWHCF::BotoESCClick()
{
    // The edits exist only in the grid, so leaving without saving keeps the hint file as it was.
    done(QDialog::Rejected);
}

// ---- Keys

void TM61PRWHCF::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        BotoESCClick();
        return;
    }
    // The letter shown on BotoCampsIni works as its key in either case, except while a line edit
    // has the focus, where it is ordinary text.
    if (event->text().compare(QLatin1String("I"), Qt::CaseInsensitive) == 0 && BotoCampsIni->isEnabled() &&
        !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        BotoCampsIniClick();
        return;
    }
    TM61MantGF::keyPressEvent(event);
}

bool TM61PRWHCF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Sets the mode however the focus arrived, by mouse, key or code. The event is not consumed
    // and still goes on to the base filter.
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == Disponibles)
            PosaModeBotons(0);
        else if (parObjecte == Presentados)
            PosaModeBotons(1);
        else if (parObjecte == BotoOK)
            PosaModeBotons(2);
    }
    // INS and DEL depend on the focus of this grid, so they have to be worked out again when it
    // leaves.
    if (parEvent->type() == QEvent::FocusOut && parObjecte == Presentados)
        EstatBotonsFila();
    if (parEvent->type() != QEvent::KeyPress)
        return TM61MantGF::eventFilter(parObjecte, parEvent);
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    const int k = tecla->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (parObjecte == Disponibles) {
        // During an insertion Tab, Enter and Right all take the selected fields. Returning true
        // keeps the grid from also moving its own cell.
        if (Inserint && (k == Qt::Key_Tab || enter || k == Qt::Key_Right)) {
            AfegeixCampsSeleccionats();
            return true;
        }
        // Without an insertion the same keys only navigate: Right and Tab go to the chosen list,
        // Enter straight to OK.
        if (!Inserint && (k == Qt::Key_Right || k == Qt::Key_Tab)) {
            Presentados->setFocus();
            return true;
        }
        if (!Inserint && enter) {
            PosaModeBotons(2);
            BotoOK->setFocus();
            return true;
        }
    } else if (parObjecte == Presentados) {
        if (k == Qt::Key_Left) {
            Disponibles->setFocus();
            return true;
        }
        if (k == Qt::Key_Tab || enter) {
            PosaModeBotons(2);
            BotoOK->setFocus();
            return true;
        }
        // The keys follow the state of the buttons, so the limits in EstatBotonsFila hold here
        // too; when the button is off the key goes to the base filter.
        if (k == Qt::Key_Insert && BotoINS->isEnabled()) {
            BotoINSClick();
            return true;
        }
        if (k == Qt::Key_Delete && BotoDEL->isEnabled()) {
            BotoDELClick();
            return true;
        }
    } else if (parObjecte == BotoOK && k == Qt::Key_Backspace) {
        // The focus on OK has set mode 2, so this goes back to the chosen list without reloading
        // it.
        BotoINIClick();
        return true;
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

// ---- A field of a hint

bool AfegeixCampHint(const QString& parNomCamp, int parTaula, QStringList& parTitols, QStringList* parValors)
{
    // Every test that can fail comes before the lists are touched, so false means nothing was
    // added: no such table or field, the table not open, or the field missing from the open table.
    const M61DefFitx* definicio = DefinicioTaula(parTaula);
    if (!definicio || !definicio->Camps)
        return false;
    const int i = definicio->Camps->IndexDe(parNomCamp);
    if (i < 0)
        return false;
    TM61Taula& taula = DonaTaulaFitxer(parTaula);
    if (!taula.Active() || !taula.DonaCampMotor(parNomCamp))
        return false;
    const TCampoDef& camp = definicio->Camps->DonaCampIndex(i);
    QString titol;
    bool memo = false;
    if (i < definicio->CampsTitolats) {
        // The table's own name is text TextTaula and its field captions follow it: with TextTaula
        // 200, field 0 has text 201 and field 4 has 205.
        titol = TexteSenseHintM61(definicio->TextTaula + i + 1);
        memo = camp.EditTipus == 16;
    } else {
        titol = camp.Nom;
        // A field beyond the titled ones has its memo type taken from the open table instead of
        // its edit type.
        memo = DonaTipusCamp(taula, parNomCamp) == u'M';
    }
    // The first field of the definition keeps just the first word of its caption.
    if (i == 0)
        titol = TitolPrimerCamp(titol);
    // The value is read only when the caller wants values; with a null list the captions alone are
    // gathered.
    const QString valor = parValors ? taula.FieldByName(parNomCamp).AsString() : QString();
    AfegeixLiniesHint(parNomCamp, titol, valor, memo, parTitols, parValors);
    return true;
}
