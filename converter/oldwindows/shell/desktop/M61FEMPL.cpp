// TM61FEMPL: its creation, the list and its idle loader, the recent folders, the folder tree and
// the choice of a company (keys and layout in M61FEMPL.Teclat.cpp, the company switch in
// M61FEMPL.Empresa.cpp).

#include "M61FEMPL.h"

#include "CompanyListReader.h"
#include "DataServer.h"
#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61EMPL2.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TableList.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

// Lists the companies of one folder and gives back the number chosen. PosaCarpeta sets Carpeta and
// calls CarregaLLista, which fills the rows from one quick reading and starts a timer; at each
// turn CarregaFilesEnRepos completes one row, so the list can be used while it fills. AceptarClick
// and GridEmpDblClick leave the number in Label2 and end the dialog with Ok, and the caller then
// reads it with DonaResultat. Carpeta is shared by the combo, the tree and the list, and
// ZonaActiva with ZonaAnterior decides what Aceptar does.
int TM61FEMPL::AlcadaFinestraEmpreses = 587;

namespace {

constexpr int kTextFinestraEmpresesFEMPL = 419;
constexpr int kTextEnUsExclusiuFEMPL = 410;
constexpr int kTextEmpresaInexistentFEMPL = 413;
constexpr int kOperacioObrirEmpresaFEMPL = 9609;
// Width of the outer window while the tree is hidden; the frame is taken off wherever it is used
// for a resize.
constexpr int kAmpladaArbreOcult = 557;
constexpr int kAmpladaColNumero = 70;
constexpr int kAmpladaColNom = 344;

// The bytes run blue, green, red: 0xEA7500 is red 0, green 117, blue 234.
const QColor kBlauFEMPL = ColorDeBGR(0xEA7500);
const QColor kFonsFEMPL = ColorDeBGR(0xFFEAD5);

// A parTag of 0 sets no Tag property, as for Label2, whose text is data.
QLabel* EtiquetaFEMPL(QWidget* parPare, const char* parNom, const QString& parText, int parTag)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    if (parTag)
        etiqueta->setProperty("Tag", parTag);
    return etiqueta;
}

template <class T>
T* BotoFEMPL(QWidget* parPare, const char* parNom, int parTag)
{
    auto* boto = new T(parPare);
    boto->setObjectName(QLatin1String(parNom));
    if (parTag)
        boto->setProperty("Tag", parTag);
    return boto;
}

// Empty without M61GLOB, so the window can be built before the globals exist; callers have to cope
// with an empty text, as the column titles do with their own words.
QString TexteFEMPL(int parNumero)
{
    return M61GLOB ? TexteSenseHintM61(parNumero) : QString();
}

bool PotRebreFocusFEMPL(const QWidget* parControl)
{
    return parControl && parControl->isVisible() && parControl->isEnabled();
}

}  // namespace

// Creates the controls, then connects them, then calls FormCreate, which uses them all. The event
// filter goes in last because it reads GridEmp and the other pointers at the first event.
TM61FEMPL::TM61FEMPL(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61FEMPL"));
    setProperty("Tag", kTextFinestraEmpresesFEMPL);
    setWindowTitle(QStringLiteral(" Mantenimiento de Empresas"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(kAmpladaArbreOcult - kMarcAmplada, 551);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Titol = EtiquetaFEMPL(this, "Titol", QStringLiteral("Abrir Empresa"), 400);
    Titol->setGeometry(25, 12, width() - 50, 28);
    Titol->setAlignment(Qt::AlignCenter);
    Titol2 = EtiquetaFEMPL(this, "Titol2", QStringLiteral("Selección de la carpeta de datos"), 441);
    Titol2->setGeometry(25, 12, width() - 50, 28);
    Titol2->setAlignment(Qt::AlignCenter);
    for (QLabel* titol : {Titol, Titol2}) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(19);
        titol->setFont(font);
    }
    LSubtitol = EtiquetaFEMPL(this, "LSubtitol", QStringLiteral("Lista de empresas en la carpeta"), 421);
    LCarpeta = EtiquetaFEMPL(this, "LCarpeta", QStringLiteral("&Carpeta"), 424);
    ComboCarpeta = new TM61ComboBox(this);
    ComboCarpeta->setObjectName(QStringLiteral("ComboCarpeta"));
    ComboCarpeta->setMaxVisibleItems(10);
    LCarpeta->setBuddy(ComboCarpeta);
    TreeDir = new TM61TreeView(this);
    TreeDir->setObjectName(QStringLiteral("TreeDir"));
    TreeDir->hide();

    GridEmp = new TM61SGrid(this);
    GridEmp->setObjectName(QStringLiteral("GridEmp"));
    GridEmp->PosaColumnes(3, 1);
    GridEmp->PosaRowCount(2);
    GridEmp->Escritura = false;
    GridEmp->FixarRowSelect = true;
    GridEmp->MantenirAlcadaFila = true;
    GridEmp->PermetSeleccioRang = false;
    GridEmp->verticalHeader()->setDefaultSectionSize(19);
    GridEmp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridEmp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEmp->setSelectionBehavior(QAbstractItemView::SelectRows);

    Marc = new TM61Marc(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    TexteNumeroEmpresa = EtiquetaFEMPL(this, "TexteNumeroEmpresa", QStringLiteral("Número de la empresa"), 412);
    NumeroEmpresa = new TM61Edit(this);
    NumeroEmpresa->setObjectName(QStringLiteral("NumeroEmpresa"));
    NumeroEmpresa->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    NumeroEmpresa->setMaxLength(3);
    NumeroEmpresa->resize(40, 21);
    TexteNumeroEmpresa->setBuddy(NumeroEmpresa);
    // Holds the number of the chosen company: it is the result of the dialog, not just a label.
    Label2 = EtiquetaFEMPL(this, "Label2", QString(), 0);
    Label2->resize(8, 13);

    Ajuda = BotoFEMPL<TM61BotoF1>(this, "Ajuda", 157);
    Buscar = BotoFEMPL<TM61BotoF3>(this, "Buscar", 429);
    M61BotoF4 = BotoFEMPL<TM61BotoF4>(this, "M61BotoF4", 418);
    M61BotoF2 = BotoFEMPL<TM61BotoF2>(this, "M61BotoF2", 159);
    M61BotoF2->setEnabled(false);
    M61BotoINS = BotoFEMPL<TM61BotoINS>(this, "M61BotoINS", 164);
    M61BotoINS->setEnabled(false);
    M61BotoINS->SegueixGrid = false;
    Borrar = BotoFEMPL<TM61BotoDEL>(this, "Borrar", 428);
    Borrar->setEnabled(false);
    CarpetaAnt = BotoFEMPL<TM61Boto2Lin>(this, "CarpetaAnt", 427);
    CarpetaAnt->PosaCaption2Lin(QStringLiteral("Carpeta#Anterior"));
    CarpetaAnt->PosaCaptionLlGran(QStringLiteral("C"));
    Aceptar = BotoFEMPL<TM61BotoAceptar>(this, "Aceptar", 100);
    Cancelar = BotoFEMPL<TM61BotoSalir>(this, "Cancelar", 166);
    Cancelar->ModalResult = m61r::Cancel;

    // The two tables have no parent, so the destructor deletes them. INI is exclusive except while
    // the loader works.
    INI = new TM61Taula;
    INI->Exclusive = true;
    CLI = new TM61Taula;
    fCarregador = new QTimer(this);
    fCarregador->setInterval(0);
    // With a row read, the next turn comes at once; a turn that read nothing but left the loader
    // running waits 1 ms, so that rows that cannot be completed do not take all the processor.
    // When the loader has stopped itself the interval goes back to 0 for the next start.
    connect(fCarregador, &QTimer::timeout, this, [this] {
        if (!CarregaFilesEnRepos() && CarregadorInstallat)
            fCarregador->setInterval(1);
        else
            fCarregador->setInterval(0);
    });

    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    connect(Buscar, &QAbstractButton::clicked, this, [this] { BuscarClick(); });
    connect(M61BotoF4, &QAbstractButton::clicked, this, [this] { M61BotoF4Click(); });
    connect(Borrar, &QAbstractButton::clicked, this, [this] { BorrarClick(); });
    connect(CarpetaAnt, &QAbstractButton::clicked, this, [this] { CarpetaAntClick(); });
    // The activated signal comes only from a choice of the user, so filling the combo from code
    // does not reload the list.
    connect(ComboCarpeta, &QComboBox::activated, this, [this] { ComboCarpetaChange(); });
    connect(TreeDir, &tM72TreeCarpetes::OnCanviSeleccio, this, [this] { TreeDirChange(); });
    connect(NumeroEmpresa, &QLineEdit::textChanged, this, [this] { NumeroEmpresaChange(); });
    connect(GridEmp, &QAbstractItemView::doubleClicked, this, [this] { GridEmpDblClick(); });

    FormCreate();
    // The window sees every key before its controls.
    qApp->installEventFilter(this);
}

TM61FEMPL::~TM61FEMPL()
{
    // Taken out first: an event that arrived during the destruction would otherwise reach members
    // already gone.
    qApp->removeEventFilter(this);
    TreuCarregador();
    // Kept as an outer height for the next window of this run; FormCreate takes the frame off
    // again.
    AlcadaFinestraEmpreses = height() + kMarcAlcada;
    delete INI;
    delete CLI;
}

// Sets the starting state, colours, texts and the grid's callbacks. The column numbers and
// ArbreVisible come first, because the size limits and all the later steps read them.
void TM61FEMPL::FormCreate()
{
    ColNumero = 0;
    ColNom = 1;
    ColAny = 2;
    // The mark's column comes after the three with titles; it holds N for a company that may not
    // be opened and is blank otherwise.
    ColMarca = 3;
    ZonaActiva = 0;
    ZonaAnterior = 0;
    ArbreVisible = false;
    CarregadorInstallat = false;
    PermetCanviCarpeta = true;
    // The limits go before the resize, so that width() is already the permitted one.
    PosaLimitsMida();
    resize(width(), AlcadaFinestraEmpreses - kMarcAlcada);
    ColumnaOrdre = qint16(ColNumero);

    if (objectName() != QLatin1String("M61FEMPC"))
        PosaIconaFinestraMenu(this, kOperacioObrirEmpresaFEMPL);

    for (QLabel* titol : {Titol, Titol2}) {
        QPalette paleta = titol->palette();
        paleta.setColor(QPalette::WindowText, kBlauFEMPL);
        titol->setPalette(paleta);
    }
    TreeDir->SetColorMarc(kBlauFEMPL);
    TreeDir->SetColorFons(kFonsFEMPL);
    GridEmp->PosaColorVora(0xEA7500);
    GridEmp->PosaColorVoraInterior(0xFFEAD5);
    QPalette paletaTitols = GridEmp->horizontalHeader()->palette();
    paletaTitols.setColor(QPalette::Button, kFonsFEMPL);
    paletaTitols.setColor(QPalette::Window, kFonsFEMPL);
    GridEmp->horizontalHeader()->setPalette(paletaTitols);
    Marc->PosaColorMarc(kBlauFEMPL);
    Marc->PosaColorRelleu(kFonsFEMPL);

    PermetAcceptarSenseEmpreses = false;
    ClicTitol = false;
    // The saved folders are read before the current one is added, since reading them empties the
    // combo. While Carpeta is blank, the second call only leaves the combo without a choice.
    LlegeixCarpetesRecents();
    AfegeixCarpeta(Carpeta);
    // A prefix that is already set is kept. Folder, prefix, number and .DBF together make the file
    // name that accepting and deleting look for.
    if (PrefixFitxerEmpresa.isEmpty() && M61GLOB)
        PrefixFitxerEmpresa = M61GLOB->Fitxers[17].Nom;
    TeclaEsborrarBloquejada = false;

    Titol->show();
    ComboCarpeta->show();
    GridEmp->show();
    Titol2->hide();
    TreeDir->hide();
    Label2->clear();

    // Translated before the caption's %s is filled in, because the translation can bring a caption
    // with the mark in it.
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // The converter's library gives the caption with a place for the program.
    setWindowTitle(windowTitle().replace(QStringLiteral("%s"), M61GLOB ? M61GLOB->NomPrograma : QString()));
    GridEmp->setColumnWidth(ColNumero, kAmpladaColNumero);
    GridEmp->setColumnWidth(ColNom, kAmpladaColNom);
    // A title with no text in the language falls back to the Spanish word at the same position.
    const QStringList titols = {TexteFEMPL(403), TexteFEMPL(404), TexteFEMPL(405)};
    const QStringList titolsPropis = {QStringLiteral("Número"), QStringLiteral("Nombre"), QStringLiteral("Año")};
    for (int columna = 0; columna < 3; ++columna)
        GridEmp->PosaCells(columna, 0, titols.at(columna).isEmpty() ? titolsPropis.at(columna) : titols.at(columna));
    GridEmp->OnGetEditType = [this](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Tipus = parCol == ColNumero ? TM61TipusEdit::tNumeric : TM61TipusEdit::tCaracter;
        parTipus.Longitud = parCol == ColNumero ? 3 : parCol == ColNom ? 30 : 4;
        parTipus.Decimals = 0;
        parTipus.Formatat = false;
    };
    // A second click on the same title turns the order round, and another title starts ascending:
    // number, name, name gives name descending. Titles of other columns do nothing.
    GridEmp->OnTitolClick = [this](int parColumna) {
        if (parColumna != ColNumero && parColumna != ColNom && parColumna != ColAny)
            return;
        OrdreDescendent = parColumna == ColumnaOrdre ? !OrdreDescendent : false;
        ColumnaOrdre = qint16(parColumna);
        GridEmp->OrdenaPerColumna(parColumna, OrdreDescendent);
        GridEmp->horizontalHeader()->viewport()->update();
    };
    GridEmp->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdre)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return OrdreDescendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    // Rows marked N are grey, or white on the current row, where grey would be hard to read
    // against the selection.
    GridEmp->OnObteColorFont = [this](int, int parFila) -> QColor {
        if (GridEmp->Cells(ColMarca, parFila) != QLatin1String("N"))
            return GridEmp->palette().color(QPalette::Text);
        return parFila == GridEmp->Row() ? QColor(Qt::white) : ColorDeBGR(0xC0C0C0);
    };
    GridEmp->AjustaUltimaColumna();

    Aceptar->AcceptaFletxes = true;
    Cancelar->AcceptaFletxes = true;
    PosicionaFinestra(this);
    if (M61GLOB && !M61GLOB->CodiComplement.trimmed().isEmpty())
        Ajuda->setEnabled(false);
    // A first layout with the final texts and sizes, without waiting for a resize event.
    FormResize();
}

// --- the list ---------------------------------------------------------------------------------

void TM61FEMPL::PosaCarpeta(const QString& parCarpeta)
{
    // The folder always ends in a separator, because file names are simply joined to it and
    // folders are compared as text.
    Carpeta = CarpetaAmbBarra(parCarpeta);
    AfegeixCarpeta(Carpeta);
    CarregaLLista();
}

// Fills the list again from the folder's files. The rows get what the quick reading knows, and the
// loader adds the rest, so a large folder does not hold the window up. The cursor ends on row 1; a
// caller that wants another row moves it afterwards.
void TM61FEMPL::CarregaLLista()
{
    ColumnaOrdre = qint16(ColNumero);
    OrdreDescendent = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Down to the titles and one row before clearing, so no text of the former folder stays in
    // rows that are used again.
    GridEmp->PosaRowCount(2);
    GridEmp->clearContents();
    const QStringList linies = LlegeixLlistaEmpreses(Carpeta, PrefixFitxerEmpresa, true);
    // Started before the rows exist, which does no harm: its timer fires only when control is back
    // in the event loop, with the grid already filled.
    InstallaCarregador();
    // In NORDIX7 each row starts marked N and stays closed to the user until the loader has looked
    // at its customer table.
    const bool nordix = M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7");
    GridEmp->PosaRowCount(int(linies.size()) + 1);
    // Line i goes to row i + 1, below the titles. Columns beyond the known four are blanked, which
    // is how FilaCarregada sees that they are still to be filled.
    for (int i = 0; i < linies.size(); ++i) {
        const int fila = i + 1;
        for (int columna = 0; columna < GridEmp->columnCount(); ++columna)
            if (columna != ColNumero && columna != ColNom && columna != ColAny && columna != ColMarca)
                GridEmp->PosaCells(columna, fila, QString());
        const TM61FilaEmpresa dades = FilaDeLiniaEmpresa(linies.at(i));
        GridEmp->PosaCells(ColNumero, fila, dades.Numero);
        GridEmp->PosaCells(ColNom, fila, dades.Nom);
        GridEmp->PosaCells(ColAny, fila, dades.Any);
        GridEmp->PosaCells(ColMarca, fila, nordix ? QStringLiteral("N") : QString());
    }
    // An empty list keeps row 1 blank. Other methods look at the number in row 1 to know whether
    // there are companies.
    if (linies.isEmpty()) {
        GridEmp->PosaRowCount(2);
        for (int columna = 0; columna < GridEmp->columnCount(); ++columna)
            GridEmp->PosaCells(columna, 1, QString());
        Borrar->setEnabled(false);
    } else if (objectName() == QLatin1String("M61FEMPC")) {
        Borrar->setEnabled(true);
    }
    GridEmp->VesACella(ColNumero, 1);
    GridEmp->AjustaUltimaColumna();
    GridEmp->viewport()->update();
}

// Does nothing when the loader is already running, so each reload can call it.
void TM61FEMPL::InstallaCarregador()
{
    if (CarregadorInstallat)
        return;
    CarregadorInstallat = true;
    fCarregador->setInterval(0);
    fCarregador->start();
}

// Can be called at any time and more than once: the end of the list, done, closeEvent and the
// destructor all do.
void TM61FEMPL::TreuCarregador()
{
    if (fCarregador)
        fCarregador->stop();
    CarregadorInstallat = false;
}

// A row is complete when it has a year and no visible extra column is blank. Hidden or zero-width
// columns do not count, because nobody would see them filled.
bool TM61FEMPL::FilaCarregada(int parFila) const
{
    if (GridEmp->Cells(ColAny, parFila).trimmed().isEmpty())
        return false;
    if (GridEmp->columnCount() <= 3)
        return true;
    for (int columna = 0; columna < GridEmp->columnCount(); ++columna) {
        if (columna == ColNumero || columna == ColNom || columna == ColAny || columna == ColMarca)
            continue;
        if (!GridEmp->isColumnHidden(columna) && GridEmp->columnWidth(columna) > 0
            && GridEmp->Cells(columna, parFila).trimmed().isEmpty())
            return false;
    }
    return true;
}

// One turn of the loader, for one row. True means that a file was read and the next turn should
// come at once; false means there was nothing to read, or that the whole list is complete and the
// loader has been stopped.
bool TM61FEMPL::CarregaFilesEnRepos()
{
    INI->Exclusive = false;
    // The guard makes INI exclusive again on every way out, also after an exception.
    const auto exclusiva = qScopeGuard([this] { INI->Exclusive = true; });
    // Gives the first incomplete row from parDe on, or 0 for none, which is free because row 0
    // holds the titles. Rows without a number are passed over, such as the blank one of an empty
    // list.
    const auto filaPendent = [this](int parDe) {
        for (int fila = parDe; fila < GridEmp->RowCount(); ++fila)
            if (!GridEmp->Cells(ColNumero, fila).trimmed().isEmpty() && !FilaCarregada(fila))
                return fila;
        return 0;
    };
    // The rows in view go first. With row 40 at the top the search runs from 40 to the end, and
    // only then from row 1.
    int fila = filaPendent(GridEmp->TopRow());
    if (fila == 0)
        fila = filaPendent(1);
    if (fila == 0) {
        TreuCarregador();
        return false;
    }
    bool unaAltra = false;
    try {
        if (GridEmp->Cells(ColAny, fila).trimmed().isEmpty()) {
            unaAltra = true;
            const QString numero = GridEmp->Cells(ColNumero, fila).trimmed();
            INI->SetSubdir(Carpeta);
            INI->SetTableName(PrefixFitxerEmpresa + numero);
            // Written before the file is read: if the reading fails the year is no longer blank,
            // so the loader does not try the same row again and again.
            GridEmp->PosaCells(ColAny, fila, QStringLiteral("-"));
            const TM61DadesEmpresaFitxer dades = LlegeixDadesEmpresaFitxer(Carpeta, PrefixFitxerEmpresa + numero);
            GridEmp->PosaCells(ColNom, fila, dades.Nom);
            GridEmp->PosaCells(ColAny, fila, dades.Any);
        }
        // Also runs for a row whose year is known but which still has a blank extra column.
        DespresCarregarEmpreses(fila);
        if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7")) {
            unaAltra = true;
            CLI->SetSubdir(Carpeta);
            CLI->SetTableName(QStringLiteral("KVCLI") + GridEmp->Cells(ColNumero, fila).trimmed());
            // Replaces the N that CarregaLLista put there, so the row opens or stays closed
            // according to the company's customer table.
            GridEmp->PosaCells(ColMarca, fila, MarcaClientsNordix(Carpeta, CLI->TableName()));
        }
    } catch (const EM72Error&) {
        // The row stays as far as it got; the loader moves on at its next turn.
    }
    return unaAltra;
}

// The step for columns beyond this window's own. Empty here, because number, name and year are
// complete by then.
void TM61FEMPL::DespresCarregarEmpreses(int) {}

// --- recent folders ---------------------------------------------------------------------------

void TM61FEMPL::AfegeixCarpeta(const QString& parCarpeta)
{
    if (parCarpeta.trimmed().isEmpty()) {
        ComboCarpeta->setCurrentIndex(-1);
        return;
    }
    QStringList items;
    for (int i = 0; i < ComboCarpeta->count(); ++i)
        items << ComboCarpeta->itemText(i);
    // Signals are held back while the combo is emptied and filled, so nobody acts on a half-built
    // list.
    const QSignalBlocker bloqueig(ComboCarpeta);
    ComboCarpeta->clear();
    ComboCarpeta->addItems(AfegeixCarpetaRecent(items, parCarpeta));
    // Counts on AfegeixCarpetaRecent putting the folder first; AceptarClick later takes the folder
    // from the combo's current text.
    ComboCarpeta->setCurrentIndex(0);
}

void TM61FEMPL::LlegeixCarpetesRecents()
{
    // CarpetesDesades keeps the list as it was saved, apart from the folders the combo gains while
    // the user looks around.
    CarpetesDesades = M61GLOB ? LlegeixFitxerCarpetesRecents(M61GLOB->LletraUsuari) : QStringList();
    const QSignalBlocker bloqueig(ComboCarpeta);
    ComboCarpeta->clear();
    ComboCarpeta->addItems(CarpetesDesades);
}

void TM61FEMPL::GravaCarpetesRecents()
{
    // An empty combo is not written, so it cannot wipe the saved list.
    if (!M61GLOB || ComboCarpeta->count() == 0)
        return;
    QStringList items;
    for (int i = 0; i < ComboCarpeta->count(); ++i)
        items << ComboCarpeta->itemText(i);
    // A folder that cannot be remembered does not keep the company from opening.
    GravaFitxerCarpetesRecents(M61GLOB->LletraUsuari, items);
}

void TM61FEMPL::ComboCarpetaChange()
{
    Carpeta = CarpetaAmbBarra(ComboCarpeta->currentText());
    // Lets the combo close its popup and repaint before the reading, which may take a while.
    QApplication::processEvents();
    CarregaLLista();
    // The tree follows the combo. Its selection change comes back to TreeDirChange, which finds
    // the folder already listed and stops, so the two do not call each other for ever.
    if (ArbreVisible && CarpetaAmbBarra(TreeDir->SelectedSubdir()).toUpper() != Carpeta.toUpper())
        TreeDir->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + Carpeta);
}

void TM61FEMPL::TreeDirChange()
{
    if (!ArbreVisible || TreeDir->EsSeleccioVirtual())
        return;
    // The tree moved to the listed folder itself (when it is shown): nothing to reload.
    if (CarpetaAmbBarra(TreeDir->SelectedSubdir()).toUpper() == Carpeta.toUpper())
        return;
    Carpeta = CarpetaAmbBarra(TreeDir->SelectedSubdir());
    LCarpeta->show();
    QApplication::processEvents();
    {
        // Back to the saved folders; PosaCarpeta then adds just the current one. Without this,
        // each folder passed on the way through the tree would stay in the combo.
        const QSignalBlocker bloqueig(ComboCarpeta);
        ComboCarpeta->clear();
        ComboCarpeta->addItems(CarpetesDesades);
    }
    // A number typed or chosen belonged to the former folder and could name another company in
    // this one.
    Label2->clear();
    NumeroEmpresa->clear();
    PosaCarpeta(Carpeta);
}

void TM61FEMPL::CarpetaAntClick()
{
    ComboCarpeta->setFocus(Qt::OtherFocusReason);
    ComboCarpeta->showPopup();
}

// --- options ----------------------------------------------------------------------------------

QString TM61FEMPL::DonaResultat() const
{
    // Meaningful after the dialog has ended with Ok; at the start and after a change of folder in
    // the tree it is empty.
    return Label2->text();
}

void TM61FEMPL::PosaTeclaEsborrarBloquejada(bool parValor)
{
    TeclaEsborrarBloquejada = parValor;
}

// Disabling the buttons also closes the way by keyboard, because F3 and C look at isEnabled before
// they click.
void TM61FEMPL::PosaCanviCarpeta(bool parPermes)
{
    PermetCanviCarpeta = parPermes;
    ComboCarpeta->setEnabled(parPermes);
    Buscar->setEnabled(parPermes);
    CarpetaAnt->setEnabled(parPermes);
}

void TM61FEMPL::PosaNomesLlista(bool parValor)
{
    // Remembered as well as applied, because PosaZonaActiva sets Aceptar again at each change of
    // focus and would otherwise enable it.
    NomesLlista = parValor;
    Titol->setText(TexteFEMPL(parValor ? 411 : 401));
    Aceptar->setEnabled(!parValor);
}

// Looks only at the number, so the caller first makes sure that the listed folder is the current
// company's. If the number is not listed the cursor stays where it is.
void TM61FEMPL::PosicionaEmpresaActual()
{
    if (!M61GLOB || M61GLOB->CodiEmpresa.trimmed().isEmpty())
        return;
    for (int fila = 1; fila < GridEmp->RowCount(); ++fila)
        if (GridEmp->Cells(ColNumero, fila).trimmed() == M61GLOB->CodiEmpresa.trimmed()) {
            GridEmp->VesACella(GridEmp->Col() < 0 ? 0 : GridEmp->Col(), fila);
            return;
        }
}

void TM61FEMPL::PosaZonaActiva(quint8 parZona)
{
    // The former zone is kept because a click on Aceptar moves the focus to it first: coming from
    // the combo, the zones are then 1 and, before it, 3.
    ZonaAnterior = ZonaActiva;
    ZonaActiva = parZona;
    // Zones 0 to 2 choose a company: whole rows are selected and Aceptar needs a first row with a
    // number, unless an empty list is allowed. In the folder zones Aceptar only leads back to the
    // number field, so it needs no company.
    if (parZona <= 2) {
        GridEmp->FixarRowSelect = true;
        GridEmp->setSelectionBehavior(QAbstractItemView::SelectRows);
        Aceptar->setEnabled(!NomesLlista
                            && (!GridEmp->Cells(ColNumero, 1).trimmed().isEmpty() || PermetAcceptarSenseEmpreses));
    } else {
        GridEmp->FixarRowSelect = false;
        GridEmp->setSelectionBehavior(QAbstractItemView::SelectItems);
        Aceptar->setEnabled(!NomesLlista);
    }
}

// --- the folder tree --------------------------------------------------------------------------

void TM61FEMPL::BuscarClick()
{
    MostraArbreCarpetes(!ArbreVisible);
}

void TM61FEMPL::MostraArbreCarpetes(bool parMostra)
{
    if (parMostra == ArbreVisible)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on every way out, so an exception while the tree opens cannot leave the window disabled
    // or the wait cursor on.
    const auto cursor = qScopeGuard([this] {
        setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    // Set before the limits and the layout, which both read it. With the old value the width would
    // still be fixed and the resize below would have no effect.
    ArbreVisible = parMostra;
    PosaLimitsMida();
    if (parMostra) {
        // The window takes no input while the tree looks for the folder, which can be slow.
        setEnabled(false);
        TreeDir->show();
        TreeDir->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + Carpeta);
        setEnabled(true);
        TreeDir->move(22, 106);
        GridEmp->move(GridEmp->x(), 80);
        LCarpeta->move(LCarpeta->x(), 64);
        ComboCarpeta->move(ComboCarpeta->x(), 80);
        resize(kAmpladaGrid + 355 - kMarcAmplada, height());
    } else {
        TreeDir->hide();
        GridEmp->move(GridEmp->x(), 120);
        LCarpeta->move(LCarpeta->x(), 60);
        ComboCarpeta->move(ComboCarpeta->x(), 76);
        resize(kAmpladaArbreOcult - kMarcAmplada, height());
    }
    LSubtitol->move(LSubtitol->x(), GridEmp->y() - 17);
    FormResize();
    // Placed again because the width has just changed, and part of the window could be off the
    // screen.
    PosicionaFinestra(this);
    if (parMostra)
        TreeDir->setFocus(Qt::OtherFocusReason);
    else
        FocusNumero();
}

// --- choosing ---------------------------------------------------------------------------------

bool TM61FEMPL::EsFilaEnUsExclusiu(int parFila) const
{
    // A company in exclusive use is known by this text in its name column. An empty text gives
    // false; otherwise every row with a blank name would count as in use.
    const QString enUs = TexteFEMPL(kTextEnUsExclusiuFEMPL).trimmed();
    return !enUs.isEmpty() && GridEmp->Cells(ColNom, parFila).trimmed() == enUs;
}

// Falls back to Aceptar when the number field is hidden or disabled, and leaves the focus alone if
// neither can take it.
void TM61FEMPL::FocusNumero()
{
    if (PotRebreFocusFEMPL(NumeroEmpresa))
        NumeroEmpresa->setFocus(Qt::OtherFocusReason);
    else if (PotRebreFocusFEMPL(Aceptar))
        Aceptar->setFocus(Qt::OtherFocusReason);
}

void TM61FEMPL::AceptarClick()
{
    // Messages run an event loop of their own, so a second click could come in during the first;
    // it is dropped.
    if (AcceptantEnCurs)
        return;
    AcceptantEnCurs = true;
    const auto fi = qScopeGuard([this] { AcceptantEnCurs = false; });
    // Coming from the combo or the tree, Aceptar confirms the folder and not a company. From the
    // combo the zones are 1 and 3: the focus goes to the number field, which leaves 0 and 0, and
    // the next press goes on to accept.
    if (ZonaActiva >= 3 || ZonaAnterior >= 3) {
        PosaZonaActiva(0);
        FocusNumero();
        return;
    }
    if (!GridEmp->isVisible())
        return;
    TancaTaulesFitxers();
    const QString numero = DonaEmpresaCorrecta(NumeroEmpresa->text());
    const bool nordix = M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7");
    if (!numero.isEmpty()) {
        // The number has to be in the list with its N removed. A company that the loader has not
        // reached yet still has it, so it is refused too, without a message.
        if (nordix) {
            bool permesa = false;
            for (int fila = 1; fila < GridEmp->RowCount() && !permesa; ++fila)
                permesa = GridEmp->Cells(ColNumero, fila).trimmed() == numero && GridEmp->Cells(ColMarca, fila) != QLatin1String("N");
            if (!permesa)
                return;
        }
        // A company hidden from this user is as missing as one that is not there.
        if (!ExisteixFitxer(Carpeta + PrefixFitxerEmpresa + numero + QStringLiteral(".DBF"), true)
            || !EmpresaVisibleUsuari(Carpeta, numero)) {
            SoAvis(48);
            MostraMissatgeIdiomaM61(kTextEmpresaInexistentFEMPL, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
            FocusNumero();
            return;
        }
        Label2->setText(numero);
    } else {
        // With no number typed, the current row is the choice.
        Label2->setText(GridEmp->Cells(ColNumero, GridEmp->Row()).trimmed());
    }
    // Typing moves the cursor to the matching row, so the row's state is looked at for a typed
    // number as well.
    if (EsFilaEnUsExclusiu(GridEmp->Row()))
        return;
    // Puts the folder among the recent ones before they are saved, so it is offered the next time.
    AfegeixCarpeta(ComboCarpeta->currentText());
    GravaCarpetesRecents();
    done(m61r::Ok);
}

void TM61FEMPL::GridEmpDblClick()
{
    const int fila = GridEmp->Row();
    // Does nothing where Aceptar would be disabled, on the titles, or on a company in exclusive
    // use.
    if (!Aceptar->isEnabled() || fila < 1 || ClicTitol || EsFilaEnUsExclusiu(fila))
        return;
    if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7") && GridEmp->Cells(ColMarca, fila) == QLatin1String("N")) {
        FocusNumero();
        return;
    }
    Label2->setText(GridEmp->Cells(ColNumero, fila).trimmed());
    AfegeixCarpeta(ComboCarpeta->currentText());
    GravaCarpetesRecents();
    done(m61r::Ok);
}

// Compares as whole numbers, so leading zeros do not matter: 7 finds 007. Blank rows are skipped,
// and without a match the cursor stays.
void TM61FEMPL::TriaFila(const QString& parNumero)
{
    const int numero = m61::TexteAEnter(parNumero);
    for (int fila = 1; fila < GridEmp->RowCount(); ++fila)
        if (!GridEmp->Cells(ColNumero, fila).trimmed().isEmpty() && m61::TexteAEnter(GridEmp->Cells(ColNumero, fila)) == numero) {
            GridEmp->VesACella(GridEmp->Col() < 0 ? 0 : GridEmp->Col(), fila);
            return;
        }
}

void TM61FEMPL::NumeroEmpresaChange()
{
    // Clearing the field also comes here; a blank text must not move the cursor.
    if (!NumeroEmpresa->text().trimmed().isEmpty())
        TriaFila(NumeroEmpresa->text());
}

// True keeps the key from the field. With a number typed, Enter goes to Aceptar and a second Enter
// presses it; with the field blank, Enter accepts the current row straight away.
bool TM61FEMPL::NumeroEmpresaKeyPress(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (!NumeroEmpresa->text().trimmed().isEmpty()) {
            Aceptar->setFocus(Qt::OtherFocusReason);
            PosaZonaActiva(1);
        } else if (PotRebreFocusFEMPL(Aceptar)) {
            Aceptar->click();
        }
        return true;
    }
    const QString text = parTecla->text();
    // Backspace and keys without text, such as the arrows, go on to the field so that it can be
    // edited.
    if (tecla == Qt::Key_Backspace || text.isEmpty())
        return false;
    // Of the keys that give text, only digits reach the field.
    return !text.at(0).isDigit();
}

void TM61FEMPL::M61BotoF4Click()
{
    // The list opens with the order and folder now on screen, and afterwards typing goes on in the
    // number field.
    ObreLlistaEmpreses(this, ColumnaOrdre, Carpeta);
    FocusNumero();
}

