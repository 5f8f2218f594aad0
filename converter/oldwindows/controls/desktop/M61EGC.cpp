/*
 * Lets the user choose which fields of a table a grid shows, in what order and how many of them
 * are fixed, with an optional condition. Configura fills the left list from the table's definition
 * and the right one from the grid's columns; buttons, keys and drags then edit the right list, and
 * BotoOKClick turns it into a column layout for GravaColumnesGrid. The right list ends in a mark
 * row that is not a field, and ColumnesFixes counts its fixed rows from the top. The mode follows
 * the focus through eventFilter and decides which buttons are enabled. Configura must run before
 * the window is executed.
 */
#include "M61EGC.h"

#include "ColumnLayoutsGrid.h"
#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61EGC.Regles.h"
#include "M61Edit.h"
#include "M61LSCF.h"
#include "M61SGRID.Arrossega.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

// Both lists keep their headings in row 0 and their data from row 1. Disponibles holds the field
// name in column 0 and the title in column 1; Presentados holds them the other way round, so each
// copy between the lists swaps the two columns.
TM61SGrid* CreaLlistaEGC(QWidget* parPare, const char* parNom, int parVisibles)
{
    auto* llista = new TM61SGrid(parPare);
    llista->setObjectName(QLatin1String(parNom));
    llista->PosaColumnes(parVisibles, 1);
    llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    llista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    llista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    llista->Escritura = false;
    llista->PermetCreixer = false;
    llista->PermetEnBlanc = true;
    llista->FixarRowSelect = true;
    llista->verticalHeader()->setDefaultSectionSize(19);
    return llista;
}

}  // namespace

// Builds the widgets with default texts and wires them; the lists stay unfilled until Configura.
// Some Tag numbers, such as 301, 308 and 344, are also the text numbers looked up later by
// Configura and ActualitzaBotonsFila, so both places must change together.
TM61EGCF::TM61EGCF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61EGCF"));
    setProperty("Tag", 308);
    setWindowTitle(QStringLiteral(" Fichero de"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(748, 485);
    Requadre = new TM61Bevel(this);
    Titol = new QLabel(QStringLiteral("Configuración de la Edición Global"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setProperty("Tag", 301);
    Titol->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    Titol->setFont(titol);
    LDisponibles = new QLabel(QStringLiteral("Campos &Disponibles"), this);
    LDisponibles->setObjectName(QStringLiteral("LDisponibles"));
    LDisponibles->setProperty("Tag", 302);
    Disponibles = CreaLlistaEGC(this, "Disponibles", 2);
    Disponibles->setGeometry(23, 88, 380, 263);
    LPresentados = new QLabel(QStringLiteral("Campos Visibl&es"), this);
    LPresentados->setObjectName(QStringLiteral("LPresentados"));
    LPresentados->setProperty("Tag", 303);
    Presentados = CreaLlistaEGC(this, "Presentados", 1);
    Presentados->setGeometry(420, 88, 305, 263);
    for (QLabel* label : {LDisponibles, LPresentados}) {
        QFont font(QStringLiteral("VeltronaPR10"));
        font.setPointSize(10);
        label->setFont(font);
    }
    LDisponibles->setBuddy(Disponibles);
    LPresentados->setBuddy(Presentados);
    MarcCondicions = new TM61Marc(this);
    MarcCondicions->setObjectName(QStringLiteral("MarcCondicions"));
    MarcCondicions->setProperty("Tag", 348);
    MarcCondicions->PosaCaption(QStringLiteral("Registros Visibles"));
    LCondicions = new QLabel(QStringLiteral("Condición"), MarcCondicions);
    LCondicions->setObjectName(QStringLiteral("LCondicions"));
    LCondicions->setProperty("Tag", 349);
    EditCondiciones = new TM61Edit(MarcCondicions);
    EditCondiciones->setObjectName(QStringLiteral("EditCondiciones"));
    EditCondiciones->resize(602, 22);

    BotoCampsIni = new TM61Boto2Lin(this);
    BotoCampsIni->setObjectName(QStringLiteral("BotoCampsIni"));
    BotoCampsIni->setProperty("Tag", 331);
    BotoCampsIni->PosaCaption2Lin(QStringLiteral("Campos#Iniciales"));
    BotoCampsIni->PosaCaptionLlGran(QStringLiteral("I"));
    BotoCampoFijo = new TM61Boto2Lin(this);
    BotoCampoFijo->setObjectName(QStringLiteral("BotoCampoFijo"));
    BotoCampoFijo->setProperty("Tag", 344);
    BotoCampoFijo->PosaCaption2Lin(QStringLiteral("Campo#Fijo"));
    BotoCampoFijo->PosaCaptionLlGran(QStringLiteral("F"));
    BotoCampoFijo->setEnabled(false);
    for (TM61Boto2Lin* boto : {BotoCampsIni, BotoCampoFijo})
        boto->resize(102, 34);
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
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { done(2); });
    connect(BotoCampsIni, &QAbstractButton::clicked, this, [this] { BotoCampsIniClick(); });
    connect(BotoCampoFijo, &QAbstractButton::clicked, this, [this] { BotoCampoFijoClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoDEL, &QAbstractButton::clicked, this, [this] { BotoDELClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    // Deletions started by the list itself pass the same test as those of BotoDELClick, which
    // keeps the end mark in place.
    Presentados->OnEsborra = [this](TM61SGrid* parGrid) { return PresentadosEsborra(parGrid); };
    // Rows with a title in the lists' background, blank rows (an insertion's place) white.
    Presentados->OnObteColor = [this](int, int parFila) {
        return parFila >= 1 && Presentados->Cells(0, parFila).isEmpty() ? QColor(Qt::white)
                                                                         : Presentados->palette().color(QPalette::Base);
    };
    Disponibles->DragMode = TDragMode::dmAutomatic;
    // The drag object remembers the list it started from; DragOverPresentados and
    // DragDropPresentados check or read it to know what is being dropped.
    Disponibles->OnStartDrag = [this](TM61SGrid* parOrigen, TM61SGridDragObject*& parObjecte) {
        parObjecte = new TM61SGridDragObject(parOrigen, Presentados);
    };
    Presentados->OnDragOver = [this](TM61SGrid* parDesti, QObject* parOrigen, int parX, int parY, TDragState,
                                     bool& parAccepta) { DragOverPresentados(parDesti, parOrigen, parX, parY, parAccepta); };
    Presentados->OnDragDrop = [this](TM61SGrid* parDesti, QObject* parOrigen, int parX, int parY) {
        DragDropPresentados(parDesti, parOrigen, parX, parY);
    };
    // The delete, insert and fixed-field buttons depend on the current row, so they are worked out
    // again on each move.
    connect(Presentados, &QTableWidget::currentCellChanged, this, [this] { ActualitzaBotonsFila(); });
    // Qt delivers the mouse and resize events of a scrolling widget to its viewport, but key and
    // focus events to the widget itself, so the filter is needed on both.
    Presentados->viewport()->installEventFilter(this);
    Disponibles->viewport()->installEventFilter(this);
    for (QWidget* control : {static_cast<QWidget*>(Disponibles), static_cast<QWidget*>(Presentados),
                             static_cast<QWidget*>(EditCondiciones), static_cast<QWidget*>(BotoOK)})
        control->installEventFilter(this);
    installEventFilter(this);

    FormCreate();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    BotoINS->setEnabled(false);
    BotoINS->PosaTipusImatge(tBoto_INS_Rectificar);
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(BotoINS, 155);
    BotoDEL->setEnabled(false);
}

TM61EGCF::~TM61EGCF() = default;

// Row of the end mark. With three chosen fields the rows are the heading 0, the fields 1 to 3 and
// the mark 4, so RowCount() is 5 and this gives 4; the fields are the rows from 1 up to, but not
// including, this one.
int TM61EGCF::UltimaFila() const
{
    return Presentados->RowCount() - 1;
}

// Loads the window for one grid and can be called again to start over, as BotoINIClick does. The
// columns before parPrimeraColumna belong to the caller: they are not listed here, and BotoOKClick
// puts them back in front of the chosen ones.
void TM61EGCF::Configura(TM61DBGrid* parGrid, int parSlot, int parColumnesFixes, bool parMostraCondicio,
                         const QString& parCondicio, int parPrimeraColumna)
{
    Grid = parGrid;
    fSlot = parSlot;
    fPrimeraColumna = parPrimeraColumna;
    fMostraCondicio = parMostraCondicio;
    MarcCondicions->setVisible(parMostraCondicio);
    EditCondiciones->setText(parCondicio);
    setProperty("HelpContext", parMostraCondicio ? 23330 : 23040);
    // Height kept free below the lists. The 70 is the height resizeEvent gives to the condition's
    // frame, so the two numbers must change together.
    AlcadaReservada = parMostraCondicio ? 70 + 33 : 17;
    ColumnesFixes = parColumnesFixes;
    // Kept apart from ColumnesFixes, which the user changes, so that BotoINIClick can return to
    // the starting count.
    ColumnesFixesInicials = parColumnesFixes;
    if (!TexteSenseHintM61(301).isEmpty())
        Titol->setText(TexteSenseHintM61(301));
    // Stays null for a slot outside the table list; the window then opens with its default title
    // and no available fields.
    const M61DefFitx* definicio = M61GLOB && parSlot >= 0 && parSlot < kNombreFitxers ? &M61GLOB->Fitxers[size_t(parSlot)] : nullptr;
    if (definicio) {
        const QString prefix = TexteSenseHintM61(308).isEmpty() ? QStringLiteral("Fichero de") : TexteSenseHintM61(308);
        setWindowTitle(u' ' + m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, prefix + u' ',
                                                     TexteSenseHintM61(definicio->TextTaula).trimmed()));
        PosaIconaFinestraMenu(this, definicio->Operacio);
    }
    const QColor vora = parGrid ? parGrid->ColorVora : QColor(0, 117, 234);
    const QColor interior = parGrid ? parGrid->ColorVoraInterior : QColor(213, 234, 255);
    for (QLabel* label : {Titol, LDisponibles, LPresentados}) {
        QPalette paleta = label->palette();
        paleta.setColor(QPalette::WindowText, vora);
        label->setPalette(paleta);
    }
    MarcCondicions->PosaColorMarc(vora);
    MarcCondicions->PosaColorRelleu(interior);
    for (TM61SGrid* llista : {Disponibles, Presentados}) {
        llista->PosaColorVora(definicio ? definicio->ColorVora : 0);
        llista->PosaColorVoraInterior(definicio ? definicio->ColorVoraInterior : 0);
    }

    // The fields the table offers.
    InfoCamps.clear();
    Disponibles->PosaRowCount(2);
    Disponibles->PosaCells(0, 0, TexteSenseHintM61(306));
    Disponibles->PosaCells(1, 0, TexteSenseHintM61(307));
    int fila = 1;
    if (definicio && definicio->Camps) {
        InfoCamps << QString::number(definicio->TextTaula);
        for (int i = 0; i < definicio->Camps->Nombre(); ++i) {
            const TCampoDef& camp = definicio->Camps->DonaCampIndex(i);
            if (camp.Classe != 1 && camp.Classe != 2)
                continue;
            // The first CampsTitolats fields are offered when OnDonaTitolCamp gives them a title,
            // and the later ones appear under their own name. With CampsTitolats at 10, field 3
            // without a title is left out while field 12 is listed as its name. Without the
            // handler, none of the first ten is offered.
            const bool estandard = i < definicio->CampsTitolats;
            const QString titol = OnDonaTitolCamp ? OnDonaTitolCamp(parSlot, i).trimmed() : QString();
            if (estandard && titol.isEmpty())
                continue;
            // Character 2 separates the name from the description; BotoF3Click cuts the entry
            // there.
            InfoCamps << camp.Nom + QChar(2) + TexteSenseHintM61(definicio->TextTaula + i + 1);
            Disponibles->PosaRowCount(fila + 1);
            Disponibles->PosaCells(0, fila, camp.Nom);
            Disponibles->PosaCells(1, fila, estandard ? titol : camp.Nom);
            ++fila;
        }
    }
    Disponibles->setColumnWidth(0, 84);
    Disponibles->AjustaUltimaColumna();
    Disponibles->VesACella(0, 1);

    // The grid's visible columns, then the end mark.
    Presentados->PosaRowCount(2);
    Presentados->PosaCells(0, 0, TexteSenseHintM61(307));
    fila = 1;
    if (parGrid) {
        // Hidden columns are skipped, so a layout saved from this window no longer contains them
        // unless the user adds them again.
        for (int c = std::max(parPrimeraColumna, 0); c < parGrid->Columns().Count(); ++c) {
            const TM61Column& columna = parGrid->Columns()[c];
            if (!columna.Visible)
                continue;
            Presentados->PosaRowCount(fila + 2);
            Presentados->PosaCells(0, fila, columna.Title.Caption.isEmpty() ? columna.FieldName : columna.Title.Caption);
            Presentados->PosaCells(1, fila, columna.FieldName);
            ++fila;
        }
    }
    // Sets the exact count, which also drops rows left by an earlier call. Three visible columns
    // leave fila at 4, giving 5 rows with the mark in row 4; with no columns the mark is in row 1.
    Presentados->PosaRowCount(fila + 1);
    Presentados->PosaCells(0, fila, TexteSenseHintM61(304).isEmpty() ? QStringLiteral("<Fin>") : TexteSenseHintM61(304));
    Presentados->PosaCells(1, fila, QString());
    Presentados->setColumnWidth(0, 260);
    Presentados->AjustaUltimaColumna();
    Presentados->VesACella(0, 1);
    PintaFixes();
    // Called by hand because AlcadaReservada may have changed without any change of size. It comes
    // before PosicionaFinestra so that the window is placed with its new minimum height.
    resizeEvent(nullptr);
    PosicionaFinestra(this);
    PosaMode(3);
}

// Also called with a null event by Configura, to lay out again without a real resize; the base
// class is then left out. The width is held to one value, so the user can change just the height.
void TM61EGCF::resizeEvent(QResizeEvent* parEvent)
{
    if (parEvent)
        TM61MantGF::resizeEvent(parEvent);
    const int minima = TemesActiusPrograma() ? 763 : 755;
    setMinimumWidth(minima);
    setMaximumWidth(minima);
    setMinimumHeight(AlcadaReservada + 424);
    // The positions below are measured from Requadre, which this call receives, so it has to come
    // first.
    AjustaMidesManteniment(minima, 180, AlcadaReservada, nullptr, nullptr,
                           {BotoESC, BotoOK, BotoFIN, BotoINI, BotoDEL, BotoINS, nullptr, BotoF3, BotoF1, nullptr,
                            BotoCampoFijo, BotoCampsIni},
                           nullptr, Requadre, this);
    Titol->setGeometry(Requadre->x() + 2, Requadre->y() + 12, Requadre->width() - 4, 26);
    LDisponibles->setGeometry(Disponibles->x(), 66, 300, 18);
    LPresentados->setGeometry(Presentados->x(), 66, 300, 18);
    // Integer division rounds the free height down to whole rows, so that no row is cut at the
    // bottom, and 3 pixels are added. With rows of 19 and 270 pixels free, 270 / 19 is 14 and the
    // list gets 14 * 19 + 3 = 269. It never goes below four rows.
    const int r = Presentados->verticalHeader()->defaultSectionSize();
    const int alcada = r * ((Requadre->height() + Requadre->y() - 6 + (TemesActius() ? 2 : 0) - Disponibles->y()
                             - AlcadaReservada)
                            / r)
                       + 3;
    Disponibles->resize(380, std::max(alcada, r * 4));
    Presentados->resize(305, Disponibles->height());
    if (fMostraCondicio) {
        const int baix = Requadre->y() + Requadre->height() - 20;
        MarcCondicions->setGeometry(Disponibles->x(), baix - 70, Presentados->x() + Presentados->width() - Disponibles->x(), 70);
        LCondicions->setGeometry(12, 29, 80, 18);
        EditCondiciones->move(LCondicions->x() + 80, LCondicions->y() - 2);
        EditCondiciones->resize(std::min(602, MarcCondicions->width() - EditCondiciones->x() - 12), 22);
    }
    Disponibles->AjustaUltimaColumna();
    Presentados->AjustaUltimaColumna();
}

// Giving the focus to the OK button also brings the window to mode 3 through eventFilter.
void TM61EGCF::showEvent(QShowEvent* parEvent)
{
    TM61MantGF::showEvent(parEvent);
    BotoOK->setFocus();
}

// ---- Modes and buttons

void TM61EGCF::PosaMode(int parMode)
{
    Mode = parMode;
    const TBotonsModeEGC botons = BotonsModeEGC(Mode, ModeInsercio);
    BotoF1->setEnabled(true);
    BotoOK->setEnabled(true);
    BotoESC->setEnabled(true);
    BotoCampsIni->setEnabled(botons.CampsInicials);
    BotoF3->setEnabled(botons.F3);
    BotoINI->setEnabled(botons.Inici);
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(BotoINI, botons.IniciPrimeraFila ? 169 : 101);
    BotoINI->PosaTipusImatge(botons.IniciPrimeraFila ? tBoto_INI_Primer : tBoto_INI_Cancelar);
    BotoFIN->setEnabled(botons.Final);
    ActualitzaBotonsFila();
}

// Updates the buttons that depend on the current row of the chosen fields and on that list having
// the focus. The fixed-field button changes its caption and hint between text 344 and text 345,
// according to what pressing it would do.
void TM61EGCF::ActualitzaBotonsFila()
{
    const TBotonsFilaEGC botons = BotonsFilaEGC(Presentados->hasFocus(), Presentados->Row(), ColumnesFixes, UltimaFila());
    BotoDEL->setEnabled(botons.Esborrar);
    BotoINS->setEnabled(botons.Inserir);
    BotoCampoFijo->setEnabled(botons.CampFix);
    const int text = botons.TreuFix ? 345 : 344;
    if (!TexteSenseHintM61(text).isEmpty())
        BotoCampoFijo->PosaCaption2Lin(TexteSenseHintM61(text));
    if (M61GLOB && M61GLOB->Idioma)
        BotoCampoFijo->setToolTip(M61GLOB->Idioma->LlegeixHint(text));
}

// Shows the fixed fields in bold and gives the others back the list's font, so it must run after
// any change that moves a row across the limit or alters ColumnesFixes. BotoDELClick does not need
// it, as it deletes below the fixed rows.
void TM61EGCF::PintaFixes()
{
    QFont fixa(QStringLiteral("Arial"));
    fixa.setBold(true);
    for (int fila = 1; fila < Presentados->RowCount(); ++fila) {
        // QTableWidget does not count the heading row, so its indexes are one less than those of
        // Cells.
        QTableWidgetItem* element = Presentados->item(fila - 1, 0);
        if (!element)
            continue;
        element->setFont(fila <= ColumnesFixes ? fixa : Presentados->font());
    }
    Presentados->viewport()->update();
}

void TM61EGCF::BotoCampsIniClick()
{
    Presentados->PosaRowCount(2);
    int fila = 1;
    for (int i = 1; i < Disponibles->RowCount(); ++i) {
        // Without a table definition, row 1 of Disponibles exists but is blank, and must not
        // become a field.
        if (Disponibles->Cells(0, i).isEmpty())
            continue;
        Presentados->PosaRowCount(fila + 2);
        Presentados->PosaCells(0, fila, Disponibles->Cells(1, i));
        Presentados->PosaCells(1, fila, Disponibles->Cells(0, i));
        ++fila;
    }
    Presentados->PosaCells(0, fila, TexteSenseHintM61(304).isEmpty() ? QStringLiteral("<Fin>") : TexteSenseHintM61(304));
    Presentados->PosaCells(1, fila, QString());
    ColumnesFixes = 2;
    PintaFixes();
    PosaMode(3);
    BotoOK->setFocus();
}

// The end mark cannot be fixed, and the key F also arrives here, so the row is tested again.
void TM61EGCF::BotoCampoFijoClick()
{
    const int fila = Presentados->Row();
    if (fila < 1 || fila == UltimaFila())
        return;
    ColumnesFixes = ColumnesFixesCampFix(fila, ColumnesFixes);
    PintaFixes();
    ActualitzaBotonsFila();
}

// Starts a two-step insertion: a blank row opens at the current position and the focus goes to the
// available fields, where AfegeixCampsSeleccionats fills it. If the user never fills it,
// BotoOKClick removes it.
void TM61EGCF::BotoINSClick()
{
    Presentados->InsereixFilaA(Presentados->Row());
    ModeInsercio = true;
    Disponibles->VesACella(0, 1);
    Disponibles->setFocus();
    PosaMode(0);
}

// Second step of an insertion. The first field fills the blank row left by BotoINSClick and each
// further one gets a new row below, so the fields keep their order. With the blank in row 3 and
// available rows 2 and 5 selected, row 2 goes to row 3 and row 5 to a new row 4. The current row
// of Presentados must still be the blank one.
void TM61EGCF::AfegeixCampsSeleccionats()
{
    ModeInsercio = false;
    QList<int> files;
    for (int fila = 1; fila < Disponibles->RowCount(); ++fila)
        if (Disponibles->FilaSeleccionada(fila) || Disponibles->selectionModel()->isRowSelected(fila - 1, QModelIndex()))
            files << fila;
    // With nothing selected, the current row is taken, so the blank row is still filled.
    if (files.isEmpty())
        files << Disponibles->Row();
    int desti = Presentados->Row();
    bool primer = true;
    for (int fila : files) {
        if (!primer)
            Presentados->InsereixFilaA(desti);
        primer = false;
        Presentados->PosaCells(0, desti, Disponibles->Cells(1, fila));
        Presentados->PosaCells(1, desti, Disponibles->Cells(0, fila));
        ++desti;
        Presentados->VesACella(0, std::min(desti, UltimaFila()));
    }
    PintaFixes();
    PosaMode(3);
    BotoOK->setFocus();
}

bool TM61EGCF::PresentadosEsborra(TM61SGrid* parGrid)
{
    if (parGrid->Row() >= UltimaFila()) {
        SoAvis(48);
        return false;
    }
    return true;
}

// Deletes from the current row to the last selected row below it, leaving out the fixed ones. With
// two fixed rows, the current row 1 and a selection down to 4, rows 3 and 4 go. The Delete key
// comes here without looking at the button, so these limits have to be kept here.
void TM61EGCF::BotoDELClick()
{
    const int fila = Presentados->Row();
    int darrera = fila;
    for (int f = fila; f < Presentados->RowCount(); ++f)
        if (Presentados->selectionModel()->isRowSelected(f - 1, QModelIndex()))
            darrera = f;
    const int primera = std::max(fila, ColumnesFixes + 1);
    if (primera > darrera)
        return;
    // PresentadosEsborra looks at the current row, so each row is made current before asking.
    // Nothing is deleted until all have passed: a range that reaches the end mark gives the
    // warning and leaves the list whole.
    for (int f = primera; f <= darrera; ++f) {
        Presentados->VesACella(0, f);
        if (!PresentadosEsborra(Presentados))
            return;
    }
    Presentados->EsborraFiles(primera, darrera);
    ActualitzaBotonsFila();
}

// From the OK button it goes to the first chosen field. From the chosen fields it discards the
// changes by loading the grid's columns and the starting fixed count again, while the condition
// typed so far is kept.
void TM61EGCF::BotoINIClick()
{
    if (Mode == 3) {
        Presentados->VesACella(0, 1);
        Presentados->setFocus();
        return;
    }
    if (Mode == 1)
        Configura(Grid, fSlot, ColumnesFixesInicials, fMostraCondicio, EditCondiciones->text(), fPrimeraColumna);
    PosaMode(3);
}

void TM61EGCF::BotoFINClick()
{
    PosaMode(3);
    BotoOK->setFocus();
}

void TM61EGCF::BotoF3Click()
{
    const int fila = MostraLlistaCampsGrid(InfoCamps, Disponibles->palette().color(QPalette::Highlight),
                                           Disponibles->palette().color(QPalette::Base));
    // Inserts just the field's name at the cursor: the part of the entry before character 2. Index
    // 0 is the table's own entry and is not a field.
    if (fila > 0 && fila < InfoCamps.size())
        EditCondiciones->insert(InfoCamps.at(fila).section(QChar(2), 0, 0));
    EditCondiciones->setFocus();
}

// An empty condition is accepted. Any other needs a table to test it against, so without a grid or
// its table it is refused; the focus then returns to the condition for correction.
bool TM61EGCF::CondicioValida()
{
    TM61Taula* taula = Grid ? Grid->Taula() : nullptr;
    if (EditCondiciones->text().trimmed().isEmpty() || (taula && CondicioAcceptadaEGC(*taula, EditCondiciones->text())))
        return true;
    MostraMissatgeIdioma(346, m61Error, m61b::Ok, 0, 170);
    EditCondiciones->setFocus();
    return false;
}

void TM61EGCF::BotoOKClick()
{
    if (fMostraCondicio && !CondicioValida())
        return;
    // Removes rows without a title or a field, such as an insertion never completed. Going upwards
    // keeps the numbers of the rows still to be seen, and a removed fixed row lowers the count:
    // with two fixed, losing row 2 leaves one.
    for (int fila = UltimaFila() - 1; fila >= 1; --fila)
        if (Presentados->Cells(0, fila).trimmed().isEmpty() || Presentados->Cells(1, fila).trimmed().isEmpty()) {
            Presentados->PosaRowCount(Presentados->RowCount());
            Presentados->removeRow(fila - 1);
            if (ColumnesFixes >= fila)
                --ColumnesFixes;
        }
    if (Grid) {
        // The layout is built in a hidden grid, so the columns of the caller's grid are not
        // touched here.
        TM61DBGrid temporal(this);
        temporal.hide();
        temporal.PosaDataSource(Grid->DataSource());
        for (int c = 0; c < fPrimeraColumna && c < Grid->Columns().Count(); ++c)
            temporal.Columns().Add(Grid->Columns()[c].FieldName, Grid->Columns()[c].Title.Caption, Grid->Columns()[c].Width);
        for (int fila = 1; fila < UltimaFila(); ++fila) {
            // A field already in the grid keeps its width; a newly added one starts at 64.
            const QString camp = Presentados->Cells(1, fila);
            const int existent = Grid->Columns().IndexDe(camp);
            temporal.Columns().Add(camp, Presentados->Cells(0, fila),
                                   existent >= 0 ? Grid->Columns()[existent].Width : 64);
        }
        // The caller's leading columns count as fixed too: with 2 of them and 1 fixed field, the
        // layout gets 3.
        temporal.SetFixedCols(fPrimeraColumna + ColumnesFixes);
        GravaColumnesGrid(temporal, fSlot, M61GLOB->LletraUsuari, fDestiCerca && fImatgesCerca,
                          fMostraCondicio ? EditCondiciones->text().trimmed() : QString(), fPrimeraColumna, fDestiCerca);
        temporal.PosaDataSource(nullptr);
    }
    done(1);
}

// ---- Keys and dragging

bool TM61EGCF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The last column takes what the others leave of each list's width.
    if (parEvent->type() == QEvent::Resize && (parObjecte == Disponibles->viewport() || parObjecte == Presentados->viewport())) {
        Disponibles->AjustaUltimaColumna();
        Presentados->AjustaUltimaColumna();
    }
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == Disponibles)
            PosaMode(0);
        else if (parObjecte == Presentados)
            PosaMode(1);
        else if (parObjecte == EditCondiciones)
            PosaMode(2);
        else if (parObjecte == BotoOK)
            PosaMode(3);
    }
    if (parEvent->type() == QEvent::FocusOut && (parObjecte == Presentados))
        ActualitzaBotonsFila();
    if (parEvent->type() == QEvent::MouseButtonDblClick && parObjecte == Disponibles->viewport() && ModeInsercio) {
        AfegeixCampsSeleccionats();
        return true;
    }
    if (parEvent->type() != QEvent::KeyPress && parEvent->type() != QEvent::KeyRelease)
        return TM61MantGF::eventFilter(parObjecte, parEvent);
    // On release the list has already handled the key, so its current row is the new one; on the
    // press it would still be the old one.
    if (parEvent->type() == QEvent::KeyRelease) {
        if (parObjecte == Presentados)
            ActualitzaBotonsFila();
        return TM61MantGF::eventFilter(parObjecte, parEvent);
    }
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    const int codi = tecla->key();
    if (codi == Qt::Key_Escape) {
        BotoESC->click();
        return true;
    }
    if (parObjecte == EditCondiciones && codi == Qt::Key_F3) {
        BotoF3Click();
        return true;
    }
    // In the condition these letters are text, so the shortcuts are left out there. With a
    // modifier pressed they are not shortcuts either.
    if (parObjecte != EditCondiciones && tecla->modifiers() == Qt::NoModifier) {
        if (codi == Qt::Key_F && BotoCampoFijo->isEnabled()) {
            BotoCampoFijoClick();
            return true;
        }
        if (codi == Qt::Key_I && BotoCampsIni->isEnabled()) {
            BotoCampsIniClick();
            return true;
        }
    }
    if (parObjecte == Presentados) {
        switch (codi) {
        case Qt::Key_Left: Disponibles->setFocus(); return true;
        case Qt::Key_Insert:
            if (BotoINS->isEnabled())
                BotoINSClick();
            return true;
        case Qt::Key_Delete: BotoDELClick(); return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PosaMode(3);
            BotoOK->setFocus();
            return true;
        default: break;
        }
    }
    if (parObjecte == Disponibles) {
        // This test comes first because, during an insertion, Right and Tab must add the selected
        // fields, not just move to the other list, and Enter must not jump to the OK button.
        if (ModeInsercio && (codi == Qt::Key_Return || codi == Qt::Key_Enter || codi == Qt::Key_Tab || codi == Qt::Key_Right)) {
            AfegeixCampsSeleccionats();
            return true;
        }
        if (!ModeInsercio && (codi == Qt::Key_Right || codi == Qt::Key_Tab)) {
            Presentados->setFocus();
            return true;
        }
        if (codi == Qt::Key_Return || codi == Qt::Key_Enter) {
            BotoOK->setFocus();
            return true;
        }
    }
    // Goes back one step: to the condition when it is shown, otherwise through BotoINI, which in
    // mode 3 leads to the first chosen field.
    if (parObjecte == BotoOK && codi == Qt::Key_Backspace) {
        if (fMostraCondicio)
            EditCondiciones->setFocus();
        else
            BotoINI->click();
        return true;
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

// Accepts what comes from the available fields, and only below the fixed rows: with two fixed,
// from row 3 on. A point past the rows counts as the end mark, so the fields would go in just
// before it. A pointer above or below the list scrolls it by one row.
void TM61EGCF::DragOverPresentados(TM61SGrid* parGrid, QObject* parOrigen, int parX, int parY, bool& parAccepta)
{
    auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
    int columna = 0;
    int fila = 0;
    parGrid->MouseToCell(parX, parY, columna, fila);
    if (fila < 0)
        fila = UltimaFila();
    parAccepta = objecte && objecte->Origen == Disponibles && fila > ColumnesFixes;
    fFilaDesti = parAccepta ? fila : -1;
    if (parY < 0)
        parGrid->PosaTopRow(std::max(1, parGrid->TopRow() - 1));
    else if (parY > parGrid->viewport()->height())
        parGrid->verticalScrollBar()->setValue(parGrid->verticalScrollBar()->value() + 1);
}

void TM61EGCF::DragDropPresentados(TM61SGrid* parGrid, QObject* parOrigen, int parX, int parY)
{
    auto* objecte = qobject_cast<TM61SGridDragObject*>(parOrigen);
    int columna = 0;
    int fila = 0;
    parGrid->MouseToCell(parX, parY, columna, fila);
    if (fila < 1)
        fila = UltimaFila();
    if (!objecte || fila <= ColumnesFixes)
        return;
    // Both counters advance together, so the dragged block keeps its order: available rows 4 to 6
    // dropped on row 3 become rows 3 to 5, and the old row 3 moves to 6.
    for (int origen = objecte->SeleccioDalt; origen <= objecte->SeleccioBaix; ++origen, ++fila) {
        parGrid->InsereixFilaA(fila);
        parGrid->PosaCells(0, fila, Disponibles->Cells(1, origen));
        parGrid->PosaCells(1, fila, Disponibles->Cells(0, origen));
    }
    fFilaDesti = -1;
    PintaFixes();
}

// Runs the window for a search grid, without a condition and with no fixed fields at the start.
// The first parCampsTreball columns stay out of the lists but remain in the saved layout. The
// answer is true when the window was accepted, since BotoOKClick ends it with 1 and the exit
// button with 2.
bool ConfiguraColumnesCerca(TM61DBGrid& parGrid, int parSlot, bool& parMostrarImatges, bool parImatgesDisponibles,
                            int parCampsCridador, int parCampsTreball)
{
    Q_UNUSED(parImatgesDisponibles);
    Q_UNUSED(parCampsCridador);
    TM61EGCF finestra(FinestraPrincipalM61());
    finestra.PosaDestiCerca(parMostrarImatges);
    finestra.Configura(&parGrid, parSlot, 0, false, QString(), parCampsTreball);
    return finestra.exec() == 1;
}
