// The correspondence window's documents page ("Archivos").

#include "M61DOCS.h"

#include "DocumentLocks.h"
#include "M61MAILBF.h"
#include "M61MAILEF1.h"
#include "M61MAILT.h"
#include "M61MERGE.h"
#include "M61MERGE.Regles.h"
#include "M61RTFED.Regles.h"
#include "M61RTFED.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "M61BotonsImprimir.h"

#include "AliasDef.h"
#include "DataServer.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61PRNDL.Regles.h"
#include "M61TAULA.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationInProgress.h"
#include "WindowRoutines.h"

#include "M72.Defs.Impressores.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kColumnaNomDOCS = 0;
constexpr int kColumnaDataDOCS = 1;
// The prefix kept in this column is what FitxerFila puts back in front of the shown name to get
// the real file name, so every refill must write it beside the name.
constexpr int kColumnaPrefixDOCS = 2;
constexpr int kAmpladaDataDOCS = 70;
const QColor kColorMarcDOCS(0x00, 0x75, 0xEA);   // $EA7500
const QColor kColorFonsDOCS(0xD5, 0xEA, 0xFF);   // $FFEAD5

QChar LletraUsuariDOCS()
{
    // Without the program globals the letter is a blank.
    return M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' ');
}

QString DataTreballDOCS()
{
    // The program's working date wins over the computer's clock; today's date serves when the
    // globals are missing or their date is not valid. 5 March 2024 is given as "05/03/24".
    const QDate data = M61GLOB && M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate();
    return data.toString(QStringLiteral("dd/MM/yy"));
}

void BuidaRespostesFusio()
{
    // Both lists outlive a single run, so each merge, print, export or send clears them first;
    // otherwise the answers given for one document would still be there for the next.
    PreguntesFusio.clear();
    RespostesFusio.clear();
}

// The run's printer configuration is the mail window's.
void PrenConfiguracioCorreuDOCS(TM61MAILEF& parFinestra)
{
    // With no mail window the run keeps whatever configuration was set before.
    if (parFinestra.FinestraCorreu)
        ConfiguracioImpressoraM61() = parFinestra.FinestraCorreu->ConfiguracioImpressora;
}

QLabel* EtiquetaDOCS(QWidget* parPare, const char* parNom, const QString& parText, bool parNegreta)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, kColorMarcDOCS);
    etiqueta->setPalette(paleta);
    if (parNegreta) {
        QFont font = etiqueta->font();
        font.setBold(true);
        etiqueta->setFont(font);
    }
    return etiqueta;
}

}  // namespace

// The page belongs to parPagina, which destroys it as its Qt parent. The page keeps a reference to
// parFinestra, so the window must outlive it.
TPaginaArchivosCorreu* CreaPaginaDocuments(TM61MAILEF& parFinestra, QWidget* parPagina)
{
    auto* pagina = new TM61PaginaDocuments(parFinestra, parPagina);
    auto* disposicio = new QVBoxLayout(parPagina);
    disposicio->setContentsMargins(4, 4, 4, 4);
    disposicio->addWidget(pagina);
    return pagina;
}

TM61PaginaDocuments::TM61PaginaDocuments(TM61MAILEF& parFinestra, QWidget* parPagina)
    : TPaginaArchivosCorreu(parPagina), fFinestra(parFinestra)
{
    setObjectName(QStringLiteral("PaginaDocuments"));
    CreaControls();
}

TM61PaginaDocuments::~TM61PaginaDocuments() = default;

void TM61PaginaDocuments::CreaControls()
{
    // The order of creation matters: a splitter places its children as they are created, so the
    // tree comes first and stands on the left, and the list stands above the preview. The menu
    // needs the list, and the signals and event filters come last because their handlers use all
    // of these controls.
    SplitterArbre = new QSplitter(Qt::Horizontal, this);
    SplitterArbre->setObjectName(QStringLiteral("SplitterArbre"));
    SplitterArbre->setChildrenCollapsible(false);
    CreaArbreCarpetes();
    SplitterPreview = new QSplitter(Qt::Vertical, SplitterArbre);
    SplitterPreview->setObjectName(QStringLiteral("SplitterPreview"));
    SplitterPreview->setChildrenCollapsible(false);
    CreaLlistaArxius();
    CreaPreviewRTF();
    // The sizes act as weights, not pixels: about 24% for the tree and 76% for the list and
    // preview, so a splitter 1500 wide gives some 360 and 1140.
    SplitterArbre->setSizes({240, 760});

    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(SplitterArbre);

    CreaMenuDocuments();
    connect(TreeCarpetes, &tM72TreeCarpetes::OnCanviSeleccio, this, [this] { CanviCarpeta(); });
    // Keys and focus changes reach the grid itself, but mouse events go to its viewport, so both
    // are filtered. The preview needs just its viewport, for the click that merges.
    for (QObject* control : {static_cast<QObject*>(TreeCarpetes), static_cast<QObject*>(LListaArxius),
                             static_cast<QObject*>(LListaArxius->viewport()), static_cast<QObject*>(PreviewRTF->viewport())})
        control->installEventFilter(this);
}

// The folder tree on the left, under its caption.
void TM61PaginaDocuments::CreaArbreCarpetes()
{
    auto* esquerra = new QWidget(SplitterArbre);
    esquerra->setObjectName(QStringLiteral("PanellArbre"));
    auto* disposicioArbre = new QVBoxLayout(esquerra);
    disposicioArbre->setContentsMargins(0, 0, 0, 0);
    LCarpeta = EtiquetaDOCS(esquerra, "LCarpeta", QStringLiteral("&Carpeta"), true);
    TreeCarpetes = new TM61TreeView(esquerra);
    TreeCarpetes->setObjectName(QStringLiteral("TreeCarpetes"));
    TreeCarpetes->SetColorMarc(kColorMarcDOCS);
    TreeCarpetes->SetColorFons(kColorFonsDOCS);
    // With the buddy set, Alt+C on the caption moves the focus to the tree, which eventFilter
    // answers by changing the buttons to the tree's mode.
    LCarpeta->setBuddy(TreeCarpetes);
    disposicioArbre->addWidget(LCarpeta);
    disposicioArbre->addWidget(TreeCarpetes);
    esquerra->setMinimumWidth(200);
}

// The document list with its caption and the search's sign above it.
void TM61PaginaDocuments::CreaLlistaArxius()
{
    PanellLlista = new QWidget(SplitterPreview);
    PanellLlista->setObjectName(QStringLiteral("PanellLlista"));
    auto* disposicioLlista = new QVBoxLayout(PanellLlista);
    disposicioLlista->setContentsMargins(0, 0, 0, 0);
    auto* capcalera = new QHBoxLayout;
    ImatgeCerca = new QLabel(PanellLlista);
    ImatgeCerca->setObjectName(QStringLiteral("ImatgeCerca"));
    ImatgeCerca->setText(QStringLiteral("🔍"));
    // Shown by IniciaCercaDocuments and hidden again by AcabaCerca.
    ImatgeCerca->hide();
    LArchivos = EtiquetaDOCS(PanellLlista, "LArchivos", QStringLiteral("Archivos de Texto"), false);
    LArchivos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    capcalera->addWidget(ImatgeCerca);
    capcalera->addStretch();
    capcalera->addWidget(LArchivos);
    disposicioLlista->addLayout(capcalera);

    LListaArxius = new TM61SGrid(PanellLlista);
    LListaArxius->setObjectName(QStringLiteral("LListaArxius"));
    LListaArxius->PosaColumnes(2, 1);
    // Row 0 holds the titles and row 1 stays empty: it is where the selection rests when no
    // document is chosen. Documents are written from kPrimeraFilaDocument on.
    LListaArxius->PosaRowCount(2);
    LListaArxius->Escritura = false;
    // A list to choose from: its empty row 1 stays, and it never grows a row.
    LListaArxius->PermetEnBlanc = true;
    LListaArxius->PermetUltimaEnBlanc = true;
    LListaArxius->PermetInserir = false;
    LListaArxius->PermetCreixer = false;
    LListaArxius->FixarRowSelect = true;
    LListaArxius->MantenirAlcadaFila = true;
    LListaArxius->PermetSeleccioRang = false;
    LListaArxius->verticalHeader()->setDefaultSectionSize(19);
    LListaArxius->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LListaArxius->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The same two colours as kColorMarcDOCS and kColorFonsDOCS, written here in blue-green-red
    // order: 0xEA7500 is blue EA, green 75, red 00.
    LListaArxius->PosaColorVora(0xEA7500);
    LListaArxius->PosaColorVoraInterior(0xFFEAD5);
    LListaArxius->PosaCells(kColumnaNomDOCS, 0, QStringLiteral("Nombre"));
    LListaArxius->PosaCells(kColumnaDataDOCS, 0, QStringLiteral("Fecha"));
    LListaArxius->setColumnWidth(kColumnaDataDOCS, kAmpladaDataDOCS);
    LListaArxius->setMouseTracking(true);
    LListaArxius->viewport()->setMouseTracking(true);
    LListaArxius->OnTitolClick = [this](int parColumna) {
        if (parColumna != kColumnaNomDOCS && parColumna != kColumnaDataDOCS)
            return;
        // This must be worked out before ColumnaOrdre changes, as it compares the clicked column
        // with the old one. From name ascending, a click on "Fecha" gives date ascending and a
        // second click there gives date descending.
        OrdreDescendent = parColumna == ColumnaOrdre ? !OrdreDescendent : false;
        ColumnaOrdre = parColumna;
        // The file is noted before the refill because sorting moves the documents to other rows;
        // it is then looked up again by its name without prefix, so the same document stays
        // current. With no document chosen the selection goes to row 1.
        const QString fitxer = FitxerFila(LListaArxius->Row());
        OmpleLlista(fDocuments);
        VesAFila(fitxer.isEmpty() ? 1 : BuscaFilaDocument(TreuPrefixDocument(fitxer)));
        LListaArxius->horizontalHeader()->viewport()->update();
    };
    LListaArxius->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdre)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return OrdreDescendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    // Connected after the grid is set up, so the changes made above do not reach
    // LListaArxiusSelectCell, which reads PanellPreview, a panel that CreaPreviewRTF has yet to
    // create.
    connect(LListaArxius, &QTableWidget::currentCellChanged, this, [this] { LListaArxiusSelectCell(); });
    disposicioLlista->addWidget(LListaArxius);
}

// The read-only preview under the list, hidden until Detalle.
void TM61PaginaDocuments::CreaPreviewRTF()
{
    PanellPreview = new QWidget(SplitterPreview);
    PanellPreview->setObjectName(QStringLiteral("PanellPreviewRTF"));
    auto* disposicioPreview = new QVBoxLayout(PanellPreview);
    disposicioPreview->setContentsMargins(0, 0, 0, 0);
    PreviewRTF = new TM61WPRichText(PanellPreview);
    PreviewRTF->setObjectName(QStringLiteral("PreviewRTF"));
    PreviewRTF->setReadOnly(true);
    PreviewRTF->setTextInteractionFlags(Qt::NoTextInteraction);
    // The preview takes no focus, so the list keeps the keyboard; TractaTecla scrolls the preview
    // with Shift+Up and Shift+Down.
    PreviewRTF->setFocusPolicy(Qt::NoFocus);
    PreviewRTF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    disposicioPreview->addWidget(PreviewRTF);
    PanellPreview->hide();
}

// The list's pop-up menu: rename and delete, enabled for a document the user may modify.
void TM61PaginaDocuments::CreaMenuDocuments()
{
    MenuDocuments = new QMenu(this);
    ItemRenombrar = MenuDocuments->addAction(QStringLiteral("Renombrar"));
    ItemRenombrar->setProperty("Tag", 3061);
    ItemRenombrar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ItemSuprimir = MenuDocuments->addAction(QStringLiteral("Suprimir"));
    ItemSuprimir->setProperty("Tag", 3063);
    ItemSuprimir->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(ItemRenombrar, &QAction::triggered, this, [this] { RenombraDocument(); });
    connect(ItemSuprimir, &QAction::triggered, this, [this] { EsborraDocument(); });
    LListaArxius->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LListaArxius, &QWidget::customContextMenuRequested, this, [this](const QPoint& parLloc) {
        // The state is refreshed just before the menu opens, since the current row may have
        // changed since the last time. RenombraDocument and EsborraDocument test the same flag
        // again themselves.
        ItemRenombrar->setEnabled(FilaEsModificable);
        ItemSuprimir->setEnabled(FilaEsModificable);
        MenuDocuments->popup(LListaArxius->viewport()->mapToGlobal(parLloc));
    });
}

// ---- The window's calls

void TM61PaginaDocuments::PrimeraVisita()
{
    // Lets the window paint itself before the folder tree is placed and the folder is read.
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString arrel = M61GLOB ? M61GLOB->CarpetaArrel : QString();
    const QString carpeta = LlegeixCarpetaDocuments(FitxerCarpetaDocuments(arrel, LletraUsuariDOCS()), arrel);
    fFinestra.CarpetaDocuments = CarpetaDocumentsAmbBarra(carpeta);
    TreeCarpetes->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + carpeta);
    QApplication::restoreOverrideCursor();
    // Set after the tree is placed: if placing it raises CanviCarpeta, that call finds the flag
    // still down and does not read the folder, which is then read once, below.
    fFinestra.DocumentsCarregats = true;
    LlegeixDocuments(fFinestra.CarpetaDocuments);
}

void TM61PaginaDocuments::TancaFinestra()
{
    // Saves the folder under the same file name that PrimeraVisita reads, made from the root
    // folder and the user's letter, so the page opens there next time.
    if (M61GLOB)
        GravaCarpetaDocuments(FitxerCarpetaDocuments(M61GLOB->CarpetaArrel, LletraUsuariDOCS()), fFinestra.CarpetaDocuments);
}

void TM61PaginaDocuments::OmpleDadesBotons(TDadesBotonsCorreu& parDades) const
{
    parDades.LlistaCarregada = fFinestra.DocumentsCarregats;
    parDades.TeDocument = FilaAmbDocument;
    parDades.Modificable = FilaEsModificable;
    // A colon in the path, as in "C:\Docs\", tells a folder on a drive from a tree node without a
    // drive letter.
    parDades.NodeAmbUnitat = TreeCarpetes->SelectedSubdir().contains(QLatin1Char(':'));
    parDades.CercaDocuments = Cerca.Activa();
}

void TM61PaginaDocuments::ActivaBotons(quint8 parMode)
{
    // Callers that pass fFinestra.ModeBotons do not change the mode: they ask for the buttons to
    // be worked out again after the row, the folder or the search has changed.
    fFinestra.ActivaBotonsPagina(parMode);
}

void TM61PaginaDocuments::Enfoca()
{
    LListaArxius->setFocus();
    update();
}

QWidget* TM61PaginaDocuments::LlistaDocuments() const
{
    return LListaArxius;
}

void TM61PaginaDocuments::Accio(TAccio parAccio)
{
    switch (parAccio) {
    case kAccioOK:
        if (FilaAmbDocument)
            FusionaDocument(CamiFilaActual());
        break;
    case kAccioFIN:
        ImprimeixDocument();
        break;
    case kAccioF2:
        EnviaDocument();
        break;
    case kAccioF3:
        BotoF3Click();
        break;
    case kAccioF4:
        ExportaDocument();
        break;
    case kAccioINS:
        NouDocument();
        break;
    case kAccioINI:
        RenombraDocument();
        break;
    case kAccioDEL:
        EsborraDocument();
        break;
    case kAccioPRG:
        // A document the user may not modify still opens; FilaModificable then makes EditaDocument
        // disable the editor's accept button.
        if (FilaAmbDocument)
            EditaDocument(fFinestra.CarpetaDocuments, FitxerFila(LListaArxius->Row()), QStringLiteral(".RTF"),
                          FilaModificable(LListaArxius->Row()));
        break;
    case kAccioDetalle:
        DetalleClick();
        break;
    }
}

// True means that the key is used up, even when its button was disabled and nothing happened;
// false leaves it to the caller. The combinations with modifiers are tested first, because any
// other modified key is turned away before the plain keys are looked at.
bool TM61PaginaDocuments::TractaTecla(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const Qt::KeyboardModifiers mods = parTecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget* focus = QApplication::focusWidget();
    if (mods == Qt::ShiftModifier && (tecla == Qt::Key_Up || tecla == Qt::Key_Down) && PanellPreview->isVisible()) {
        QScrollBar* barra = PreviewRTF->verticalScrollBar();
        // Moves 18 units for each key press, so a bar at 100 goes to 118 with Down. The scroll bar
        // itself holds the value within its range at both ends.
        barra->setValue(barra->value() + (tecla == Qt::Key_Up ? -18 : 18));
        return true;
    }
    if (mods == Qt::ControlModifier && tecla == Qt::Key_R) {
        if (FilaEsModificable)
            RenombraDocument();
        return true;
    }
    // This handles F3 just while the tree has the focus; elsewhere the key falls through and the
    // method returns false.
    if (tecla == Qt::Key_F3 && focus == TreeCarpetes) {
        if (fFinestra.BotoF3->isEnabled())
            fFinestra.BotoF3->click();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    const auto prem = [](QAbstractButton* parBoto) {
        if (!parBoto->isHidden() && parBoto->isEnabled())
            parBoto->click();
        return true;
    };
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter accepts unless the buttons are in the tree's mode or Aceptar is disabled; in those
        // cases, Enter on the tree goes over to the list.
        if (fFinestra.ModeBotons != kModeBotonsArbre && fFinestra.Aceptar->isEnabled())
            fFinestra.Aceptar->click();
        else if (focus == TreeCarpetes)
            LListaArxius->setFocus();
        return true;
    case Qt::Key_D:
        return prem(fFinestra.Detalle);
    case Qt::Key_Delete:
        return prem(fFinestra.BotoDEL);
    case Qt::Key_Insert:
        return prem(fFinestra.BotoINS);
    default:
        return false;
    }
}

// ---- The list

void TM61PaginaDocuments::CanviCarpeta()
{
    fFinestra.CarpetaDocuments = CarpetaDocumentsAmbBarra(TreeCarpetes->SelectedSubdir());
    // Row 1 is chosen before anything else because CarpetaDocuments already names the new folder
    // while the rows still show the old one. A document row would make CamiFilaActual join the new
    // folder to an old file.
    VesAFila(1);
    if (fFinestra.DocumentsCarregats)
        LlegeixDocuments(fFinestra.CarpetaDocuments);
    ActivaBotons(fFinestra.ModeBotons);
}

void TM61PaginaDocuments::LlegeixDocuments(const QString& parCarpeta)
{
    // The documents are kept in fDocuments as they were read, so a change of order refills the
    // list without going back to the disk.
    fDocuments = LlegeixDocumentsCarpeta(parCarpeta, LletraUsuariDOCS(), EsUsuariSupervisor());
    OmpleLlista(fDocuments);
    ActivaBotons(fFinestra.ModeBotons);
}

void TM61PaginaDocuments::OmpleLlista(const QList<TDocumentLlistat>& parDocuments)
{
    QList<TDocumentLlistat> documents = parDocuments;
    // The comparison is negative when a goes before b. Descending order tests for above zero
    // instead of negating the ascending result, so equal items give false both ways, as the sort
    // requires. The sort is stable: documents with the same date keep the order they were read in.
    std::stable_sort(documents.begin(), documents.end(), [this](const TDocumentLlistat& a, const TDocumentLlistat& b) {
        const int comparacio = ColumnaOrdre == kColumnaDataDOCS ? (a.Data < b.Data ? -1 : a.Data > b.Data ? 1 : 0)
                                                                : a.Nom.compare(b.Nom, Qt::CaseInsensitive);
        return OrdreDescendent ? comparacio > 0 : comparacio < 0;
    });
    LListaArxius->BloquejaRepintat(false);
    LListaArxius->PosaRowCount(kPrimeraFilaDocument + int(documents.size()));
    for (int columna = 0; columna < 3; ++columna)
        LListaArxius->PosaCells(columna, 1, QString());
    int fila = kPrimeraFilaDocument;
    for (const TDocumentLlistat& document : documents) {
        LListaArxius->PosaCells(kColumnaNomDOCS, fila, document.Nom);
        LListaArxius->PosaCells(kColumnaDataDOCS, fila, document.Data.date().toString(QStringLiteral("dd/MM/yy")));
        LListaArxius->PosaCells(kColumnaPrefixDOCS, fila, document.Prefix);
        ++fila;
    }
    LListaArxius->BloquejaRepintat(true);
    // DarreraFila bounds every later search through the rows. In an empty folder it is one less
    // than kPrimeraFilaDocument, so those loops do not run and FitxerFila gives an empty name for
    // any row.
    DarreraFila = fila - 1;
    // The name takes the width the date leaves, with a minimum of 60: a viewport of 400 gives 400
    // - 70 - 1 = 329, and one of 100 gives 60 instead of 29.
    LListaArxius->setColumnWidth(kColumnaNomDOCS, std::max(60, LListaArxius->viewport()->width() - kAmpladaDataDOCS - 1));
    // Called directly because the current cell may keep its row number while another document now
    // stands there, and then currentCellChanged is not raised.
    LListaArxiusSelectCell();
}

void TM61PaginaDocuments::ReiniciaOrdreDocuments()
{
    // Both search steps come through here first, so that matches are walked with the list in
    // ascending name order; a list already in that order is not filled again.
    if (ColumnaOrdre == kColumnaNomDOCS && !OrdreDescendent)
        return;
    ColumnaOrdre = kColumnaNomDOCS;
    OrdreDescendent = false;
    OmpleLlista(fDocuments);
}

// Gives the file name without folder or extension, or an empty text for the titles, the empty row
// and anything past the last document. Callers use the empty result as the test for "no document
// here".
QString TM61PaginaDocuments::FitxerFila(int parFila) const
{
    if (parFila < kPrimeraFilaDocument || parFila > DarreraFila)
        return QString();
    const QString nom = LListaArxius->Cells(kColumnaNomDOCS, parFila);
    if (nom.isEmpty())
        return QString();
    // The prefix is trimmed, so a blank one adds nothing: " " and "Carta" give "Carta".
    return LListaArxius->Cells(kColumnaPrefixDOCS, parFila).trimmed() + nom;
}

QString TM61PaginaDocuments::CamiFilaActual() const
{
    const QString fitxer = FitxerFila(LListaArxius->Row());
    // The folder already ends in a backslash, so the parts are simply joined: "C:\Docs\" and
    // "Carta" give "C:\Docs\Carta.RTF".
    return fitxer.isEmpty() ? QString() : fFinestra.CarpetaDocuments + fitxer + QStringLiteral(".RTF");
}

int TM61PaginaDocuments::BuscaFilaDocument(const QString& parNom) const
{
    // Compares the name as shown, without prefix and with its exact case, and gives the first row
    // that has it. When none does, the result is the empty row 1, which VesAFila accepts.
    for (int fila = kPrimeraFilaDocument; fila <= DarreraFila; ++fila)
        if (LListaArxius->Cells(kColumnaNomDOCS, fila) == parNom)
            return fila;
    return 1;
}

void TM61PaginaDocuments::VesAFila(int parFila)
{
    // A row out of range goes to the nearest valid one: with DarreraFila at 5, row 9 becomes 5.
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp
    // requires. The explicit call after it covers a move to the cell already current.
    LListaArxius->VesACella(kColumnaNomDOCS, std::clamp(parFila, 1, std::max(1, DarreraFila)));
    LListaArxiusSelectCell();
}

bool TM61PaginaDocuments::FilaModificable(int parFila) const
{
    // True here does not mean that there is a document: a row past the last one also gives true.
    // LListaArxiusSelectCell therefore joins the answer with FilaAmbDocument.
    if (parFila > DarreraFila || EsUsuariSupervisor())
        return true;
    return DocumentModificable(FitxerFila(parFila), LletraUsuariDOCS(), false);
}

void TM61PaginaDocuments::LListaArxiusSelectCell()
{
    const int fila = LListaArxius->Row();
    // These two flags describe the current row for the buttons, the menu and the actions. They are
    // set before ActivaBotons because OmpleDadesBotons passes them on to the window.
    FilaAmbDocument = !FitxerFila(fila).isEmpty();
    FilaEsModificable = FilaAmbDocument && FilaModificable(fila);
    ActivaBotons(fFinestra.ModeBotons);
    if (PanellPreview->isVisible())
        MostraPreviewDocument(CamiFilaActual());
}

bool TM61PaginaDocuments::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // While a search is on, Up and Down (or the wheel) in the list go from match to match.
    if (parObjecte == LListaArxius && Cerca.Activa() && parEvent->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if ((tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier
            && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            if (tecla->key() == Qt::Key_Down)
                CercaSeguent();
            else
                CercaAnterior();
            // Using up the key keeps the grid from also moving the current row by one.
            return true;
        }
    }
    if ((parObjecte == LListaArxius || parObjecte == LListaArxius->viewport()) && Cerca.Activa()
        && parEvent->type() == QEvent::Wheel) {
        auto* roda = static_cast<QWheelEvent*>(parEvent);
        // Wheel moves with Alt held or without vertical travel are left to the grid. A negative
        // angle, the wheel turned towards the user, goes to the next match.
        if (!(roda->modifiers() & Qt::AltModifier) && roda->angleDelta().y() != 0) {
            if (roda->angleDelta().y() < 0)
                CercaSeguent();
            else
                CercaAnterior();
            return true;
        }
    }
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == TreeCarpetes) {
            // Going back to the tree ends the search; this is why starting one moves the focus to
            // the list.
            AcabaCerca();
            ActivaBotons(kModeBotonsArbre);
        } else if (parObjecte == LListaArxius) {
            ActivaBotons(kModeBotonsDocuments);
        }
    } else if (parObjecte == LListaArxius->viewport()) {
        auto* ratoli = static_cast<QMouseEvent*>(parEvent);
        if (parEvent->type() == QEvent::MouseMove) {
            // rowAt counts from 0 without the title row, while the grid's own numbers have the
            // titles as row 0, hence the 1 added. Below the last row rowAt gives -1, which becomes
            // 0 and fails the test for a row above 1.
            const int fila = LListaArxius->rowAt(int(ratoli->position().y())) + 1;
            LListaArxius->viewport()->setCursor(fila > 1 && fila == LListaArxius->Row() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (parEvent->type() == QEvent::MouseButtonPress) {
            // A click on the row already current sends it, as F2 does.
            const int fila = LListaArxius->rowAt(int(ratoli->position().y())) + 1;
            // Decided on the press, while Row() is still the row that was current before the
            // click, so a first click just selects. The list must already have the focus, so a
            // click that merely brings the user back to it sends nothing.
            fEnviaPerClic = ratoli->button() == Qt::LeftButton && LListaArxius->hasFocus() && fila > 1
                            && fila == LListaArxius->Row() && fFinestra.BotoF2->isEnabled();
        } else if (parEvent->type() == QEvent::MouseButtonRelease && fEnviaPerClic) {
            // Lowered before sending, so that a later release without its own valid press does not
            // send the document again.
            fEnviaPerClic = false;
            EnviaDocument();
            return true;
        }
    } else if (parObjecte == PreviewRTF->viewport() && parEvent->type() == QEvent::MouseButtonPress) {
        // A click on the preview merges and shows, as OK does.
        if (FilaAmbDocument)
            FusionaDocument(CamiFilaActual());
        LListaArxius->setFocus();
        return true;
    }
    return TPaginaArchivosCorreu::eventFilter(parObjecte, parEvent);
}

// ---- The preview

void TM61PaginaDocuments::DetalleClick()
{
    if (PanellPreview->isVisible()) {
        PanellPreview->hide();
    } else {
        PanellPreview->show();
        // The height is shared in halves and the odd pixel goes to the preview: 301 gives 150 and
        // 151.
        const int alcada = SplitterPreview->height();
        SplitterPreview->setSizes({alcada / 2, alcada - alcada / 2});
    }
    QCoreApplication::processEvents();
    // Forgetting the last path makes MostraPreviewDocument load the file again, even if the same
    // document was shown before the panel was hidden.
    CamiPreview.clear();
    if (PanellPreview->isVisible())
        MostraPreviewDocument(CamiFilaActual());
}

void TM61PaginaDocuments::MostraPreviewDocument(const QString& parCami)
{
    // Each refresh of the row comes through here, so a path already shown is not loaded again.
    // Code that needs a fresh reading of the same file clears CamiPreview first.
    if (parCami == CamiPreview)
        return;
    // Noted before loading, so a file that cannot be read gives its warning once and not at every
    // refresh of the same row.
    CamiPreview = parCami;
    if (parCami.trimmed().isEmpty() || !ExisteixFitxer(parCami, true)) {
        PreviewRTF->clear();
        return;
    }
    if (!PreviewRTF->CarregaFitxer(CamiLocalExistent(parCami))) {
        PreviewRTF->clear();
        MostraMissatgeIdiomaM61(1440, m61Avis, m61b::Ok, 0, 170);
        return;
    }
    // The letterheads are put in just when the loaded text has a mark for them.
    if (TeMembreteRTF(PreviewRTF->TextRic()))
        PosaMembretes(*PreviewRTF);
}

// ---- Merge, print, export, send

void TM61PaginaDocuments::FusionaDocument(const QString& parCami)
{
    if (fFinestra.ModeBotonsAnterior != kModeBotonsPagina)
        ActivaBotons(kModeBotonsPagina);
    BuidaRespostesFusio();
    PrenConfiguracioCorreuDOCS(fFinestra);
    tRTFMerge fusio;
    fusio.Plantilla = parCami;
    // A merge given to the runner keeps its own output kind: the screen.
    fusio.ModeFusio = kDestiRTFPantalla;
    // Each fixed value is the field's name, the character with code 2 and the value, here FECHPROG
    // with the working date.
    fusio.ValorsFixos = {QStringLiteral("FECHPROG") + QChar(2) + DataTreballDOCS()};
    ImprimeixFusioRTF(kDestiRTFPantalla, parCami, 1, 0, &fusio, nullptr, nullptr);
    // The preview's "define" asks for the document to be edited.
    if (fusio.ModeFusio == kDestiRTFDefinir) {
        // The run works on fusio through a pointer, so its ModeFusio is read again afterwards: it
        // went in as kDestiRTFPantalla. The edit takes the current row rather than parCami, which
        // is the same document for both callers in this page.
        Accio(kAccioPRG);
        return;
    }
    LListaArxius->setFocus();
    LListaArxius->viewport()->update();
}

void TM61PaginaDocuments::ImprimeixDocument()
{
    if (!FilaAmbDocument)
        return;
    // CreaImpressoraLlistat gives a function that makes the printer, and that function may be
    // empty. Without a printer, or when it has no device settings, the print ends here without a
    // message.
    const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat() ? CreaImpressoraLlistat()() : nullptr;
    if (!impressora || !TeDevModeImpressora(*impressora))
        return;
    BuidaRespostesFusio();
    // The keys are read at this moment and kept in a global for the run; it is lowered after the
    // run so that the next print does not inherit it.
    ModificadorImprimir = QApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    PrenConfiguracioCorreuDOCS(fFinestra);
    ImprimeixFusioRTF(kDestiRTFImprimir, CamiFilaActual(), 1, 0, nullptr, nullptr, nullptr);
    ModificadorImprimir = false;
}

void TM61PaginaDocuments::ExportaDocument()
{
    if (!FilaAmbDocument)
        return;
    BuidaRespostesFusio();
    PrenConfiguracioCorreuDOCS(fFinestra);
    ModificadorExportacio = QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    ImprimeixFusioRTF(kDestiRTFExportar, CamiFilaActual(), 1, 0, nullptr, nullptr, nullptr);
    ModificadorExportacio = false;
}

void TM61PaginaDocuments::EnviaDocument()
{
    BuidaRespostesFusio();
    if (!FilaAmbDocument || !fFinestra.FinestraCorreu)
        return;
    // The document is loaded into the mail window as its template; if that fails, the user stays
    // on this page and the sending page is not shown.
    if (!fFinestra.FinestraCorreu->CarregaPlantilla(&fFinestra, nullptr, CamiLocalExistent(CamiFilaActual())))
        return;
    fFinestra.MostraPagina(TM61MAILEF::kPaginaEnvio);
    fFinestra.FinestraCorreu->ActivaControls(21);
    if (fFinestra.Aceptar->isEnabled())
        fFinestra.Aceptar->setFocus();
}

// ---- New, rename, delete, edit

void TM61PaginaDocuments::NouDocument()
{
    const int fila = LListaArxius->Row();
    const bool buit = fila <= 1 || FitxerFila(fila).isEmpty();
    // The source path is taken now, because refilling the list further down changes the current
    // row.
    const QString origen = buit ? QString() : CamiFilaActual();
    const QString carpeta = fFinestra.CarpetaDocuments;
    const QString nou = DemanaNomDocumentNou(carpeta, this);
    if (nou.isEmpty())
        return;
    const QString fitxerNou = carpeta + nou + QStringLiteral(".RTF");
    // A copy of the current document, with the date the dialog gave the new one. The copy takes
    // the blank document's place in one step: when it fails, the blank one stays and is not
    // edited as if it were the copy.
    bool copiat = true;
    if (!buit) {
        // The date is read before copying, since the copy replaces the file that carries it.
        const QDateTime data = QFileInfo(CamiLocalExistent(fitxerNou)).lastModified();
        copiat = CopiaFitxer(origen, true, fitxerNou, true);
        if (copiat && data.isValid())
            PosaDataFitxer(fitxerNou, 0, true, data);
    }
    LlegeixDocuments(carpeta);
    // The dialog's name may carry the prefix, which the name column does not show, so it is
    // removed before the row is looked up.
    VesAFila(BuscaFilaDocument(TreuPrefixDocument(nou)));
    LListaArxius->setFocus();
    if (!copiat) {
        MostraMissatgeIdiomaM61(1444, m61Avis, m61b::Ok, 0, 1300);
        return;
    }
    // A blank one was written by the naming dialog on the A4 page the editor reads back.
    EditaDocument(carpeta, nou, QStringLiteral(".RTF"), true);
}

void TM61PaginaDocuments::RenombraDocument()
{
    if (!FilaEsModificable)
        return;
    const QString nom = DemanaNomDocumentRenomenat(fFinestra.CarpetaDocuments, FitxerFila(LListaArxius->Row()), this);
    if (nom.isEmpty())
        return;
    LlegeixDocuments(fFinestra.CarpetaDocuments);
    // The list is read again before the search, as the new name may sort to a different row.
    VesAFila(BuscaFilaDocument(nom));
}

void TM61PaginaDocuments::EsborraDocument()
{
    if (!FilaEsModificable)
        return;
    const int fila = LListaArxius->Row();
    const QString nom = LListaArxius->Cells(kColumnaNomDOCS, fila);
    const QString text = TexteSenseHintM61(1380).replace(QStringLiteral("%s"), nom);
    if (MostraMissatgeM61(text, m61Confirmacio, m61b::Si | m61b::No, 0, TexteSenseHintM61(170)) != m61r::Si)
        return;
    // The lock is looked at after the question, right before deleting, so a document opened while
    // the question was on the screen is noticed.
    const QString fitxer = FitxerFila(fila);
    if (DocumentBloquejat(fitxer, fFinestra.CarpetaDocuments)) {
        MostraMissatgeM61(TexteSenseHintM61(1441), m61Avis, m61b::Ok, 0, TexteSenseHintM61(1300));
        return;
    }
    if (!EsborraFitxer(fFinestra.CarpetaDocuments + fitxer + QStringLiteral(".RTF"), true)) {
        MostraMissatgeIdiomaM61(1441, m61Avis, m61b::Ok, 0, 170);
        return;
    }
    LlegeixDocuments(fFinestra.CarpetaDocuments);
    // The row number now belongs to the next document, so the selection stays in place; after
    // deleting the last one it steps back: row 5 with DarreraFila now 4 gives 4.
    VesAFila(std::min(fila, DarreraFila));
}

void TM61PaginaDocuments::EditaDocument(const QString& parCarpeta, const QString& parFitxer, const QString& parExtensio,
                                        bool parPermetGravar)
{
    // The lock lives for the editing; a document another user or instance edits is not opened.
    TBloqueigDocument bloqueig;
    if (!bloqueig.Crea(parFitxer, parCarpeta)) {
        MostraMissatgeIdiomaM61(1440, m61Avis, m61b::Ok, 0, 170);
        return;
    }
    // The editor keeps a pointer to this list. It is declared before the editor so that it is
    // destroyed after it.
    QStringList variables = {QStringLiteral("FECHPROG") + QChar(2) + DataTreballDOCS()};
    TM61RTFEDF editor(this);
    editor.NomFitxer = CamiLocalExistent(parCarpeta + parFitxer + parExtensio);
    // An empty result means that no existing file was found, so the path is formed without that
    // condition and CarregaDocument decides whether it can be opened.
    if (editor.NomFitxer.isEmpty())
        editor.NomFitxer = CamiLocal(parCarpeta + parFitxer + parExtensio);
    editor.Variables = &variables;
    editor.MantenirDataFitxer = false;
    // The field list offers the mail window's recipients and the company's settings.
    if (fFinestra.FinestraCorreu)
        if (TM61Taula* destinataris = fFinestra.FinestraCorreu->TaulaFontActual(); destinataris && destinataris->Active())
            editor.AfegeixAlias(destinataris->TableName().left(5).toUpper(), destinataris);
    // A table is offered while it is open, under the first five letters of its name in capitals:
    // "Empresa" would become "EMPRE".
    if (M61GLOB && M61GLOB->TaulaEmpresa().Active())
        editor.AfegeixAlias(M61GLOB->TaulaEmpresa().TableName().left(5).toUpper(), &M61GLOB->TaulaEmpresa());
    if (EstatFinestraEditor == 1)
        editor.setWindowState(Qt::WindowMaximized);
    if (!editor.CarregaDocument()) {
        MostraMissatgeIdiomaM61(1440, m61Avis, m61b::Ok, 0, 170);
        return;
    }
    editor.setWindowTitle(TexteSenseHintM61(337) + QLatin1Char(' ') + parFitxer + parExtensio);
    editor.BotoACEPTAR->setEnabled(parPermetGravar);
    if (editor.Executa() == 4 && M61MAILEF) {
        // The path is the same but the contents may have changed, so the remembered path is
        // dropped to make a visible preview load the file again.
        CamiPreview.clear();
        if (PanellPreview->isVisible())
            MostraPreviewDocument(CamiFilaActual());
    }
}

// ---- The search

void TM61PaginaDocuments::BotoF3Click()
{
    if (Cerca.Activa()) {
        AcabaCerca();
        return;
    }
    // Noted before the dialog opens and takes the focus away.
    const bool arbreEnfocat = TreeCarpetes->hasFocus();
    TM61MAILBF dialeg(this);
    dialeg.Carpeta = TreeCarpetes->SelectedSubdir();
    bool iniciada = false;
    // The dialog calls this while exec is still running, so the local flag captured by reference
    // is still alive. The flag tells a started search from a dialog that was just closed.
    dialeg.OnIniciaCerca = [this, &iniciada](const QString& parCarpeta, const QString& parText, bool parContingut,
                                             bool parSubcarpetes) {
        iniciada = true;
        IniciaCercaDocuments(parCarpeta, parText, parContingut, parSubcarpetes);
    };
    dialeg.exec();
    if (!iniciada)
        return;
    if (arbreEnfocat)
        LListaArxius->setFocus();
}

void TM61PaginaDocuments::IniciaCercaDocuments(const QString& parCarpeta, const QString& parText, bool parContingut,
                                               bool parSubcarpetes)
{
    ImatgeCerca->show();
    // The search must be active before the buttons are refreshed, because OmpleDadesBotons reports
    // Cerca.Activa() to the window. F3 then ends the search instead of opening the dialog.
    Cerca.Inicia(CarpetaDocumentsAmbBarra(parCarpeta), parText, parContingut, parSubcarpetes, LletraUsuariDOCS(), EsUsuariSupervisor());
    fFinestra.BotoF3->PosaTipusImatge(tBoto_F3);
    PosaHintIdioma(fFinestra.BotoF3, 167);
    ActivaBotons(fFinestra.ModeBotons);
    LListaArxius->setFocus();
    CercaSeguent();
}

void TM61PaginaDocuments::CercaSeguent()
{
    TResultatCercaDocuments resultat;
    ExecutaAmbFinestraProces(0, 183, true, [this, &resultat](TM61OENPRF& parFinestra) {
        ReiniciaOrdreDocuments();
        // The second function is the search's way to ask whether to stop: it handles waiting
        // events first, so that a click on the cancel button can arrive, and then gives its state.
        resultat = Cerca.Seguent(&TM61PaginaDocuments::DocumentConteText, [&parFinestra] {
            QCoreApplication::processEvents();
            return parFinestra.PolsatCancelar;
        });
        // The progress window is put away before MostraResultatCerca shows the message.
        if (resultat.Missatge)
            AmagaFinestraProces();
    });
    MostraResultatCerca(resultat);
}

void TM61PaginaDocuments::CercaAnterior()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReiniciaOrdreDocuments();
    const TResultatCercaDocuments resultat = Cerca.Anterior();
    QApplication::restoreOverrideCursor();
    MostraResultatCerca(resultat);
}

void TM61PaginaDocuments::MostraResultatCerca(const TResultatCercaDocuments& parResultat)
{
    if (parResultat.Missatge)
        MostraMissatgeIdiomaM61(parResultat.Missatge, m61Informacio, m61b::Ok, 0, 170);
    // A result without a path ends the search, with or without a message; one with a path keeps it
    // active and moves to that document.
    if (parResultat.Cami.isEmpty()) {
        AcabaCerca();
        return;
    }
    VesADocument(parResultat.Cami);
}

void TM61PaginaDocuments::VesADocument(const QString& parCami)
{
    const int barra = int(parCami.lastIndexOf(QLatin1Char('\\')));
    const QString carpeta = parCami.left(barra + 1);
    // Just the last extension is cut, so "C:\Docs\Carta.v2.RTF" gives the folder "C:\Docs\" and
    // the file "Carta.v2", in the form FitxerFila returns.
    const QString fitxer = QFileInfo(parCami.mid(barra + 1)).completeBaseName();
    if (carpeta.toUpper() != CarpetaDocumentsAmbBarra(TreeCarpetes->SelectedSubdir()).toUpper()) {
        TreeCarpetes->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + carpeta);
        // The folder is set and read here directly, so the rows are the right ones whether or not
        // placing the tree raises CanviCarpeta.
        fFinestra.CarpetaDocuments = carpeta;
        LlegeixDocuments(carpeta);
    }
    // The whole file name is compared, prefix included, which tells apart two documents that show
    // the same name. If no row has it, the selection stays where it is.
    for (int fila = kPrimeraFilaDocument; fila <= DarreraFila; ++fila)
        if (FitxerFila(fila) == fitxer) {
            VesAFila(fila);
            return;
        }
}

void TM61PaginaDocuments::AcabaCerca()
{
    // The tree asks for this each time it gets the focus, so without a search in progress nothing
    // is touched.
    if (!Cerca.Activa())
        return;
    Cerca.Acaba();
    ImatgeCerca->hide();
    fFinestra.BotoF3->PosaTipusImatge(tBoto_F3);
    PosaHintIdioma(fFinestra.BotoF3, 1349);
    ActivaBotons(fFinestra.ModeBotons);
}

bool TM61PaginaDocuments::DocumentConteText(const QString& parCami, const QString& parText)
{
    TM61WPRichText document;
    // A document that cannot be loaded counts as not containing the text, so it gives no match and
    // no message.
    if (!document.CarregaFitxer(CamiLocalExistent(parCami)))
        return false;
    // The search looks at the plain text, so the RTF codes of the file cannot match.
    const QString text = document.toPlainText();
    if (!parText.contains(QLatin1Char('*')))
        return text.contains(parText, Qt::CaseInsensitive);
    // "*" stands for any run of characters.
    QStringList trossos = parText.split(QLatin1Char('*'));
    // Each piece is escaped so that its signs stand for themselves: "1.5*kg" becomes "1\.5.*kg",
    // which finds "1.5 kg" but not "125 kg". The dot also matches line ends, so the pieces may lie
    // in different paragraphs.
    for (QString& tros : trossos)
        tros = QRegularExpression::escape(tros);
    return QRegularExpression(trossos.join(QStringLiteral(".*")), QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}
