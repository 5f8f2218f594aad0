/*
 * Shows a folder tree of stored RTF texts, a grid with the texts of the current folder and a
 * preview, and creates, renames, deletes, designs, prints, exports, searches or reuses them.
 * Selecting a tree node makes carregaReixa fill the grid; moving the grid's cursor makes
 * refrescaDetall load the preview and the window rate its buttons again, a step fOmplintReixa
 * mutes while rows are written. fArbreEnfocat decides whether insert and delete act on folders or
 * on texts. The tree stays empty until the first Activada, so the commands return early without a
 * current node or a named row. Folder and text commands share one dialog class, and the tree and
 * grid are updated after it has accepted the change.
 */
#include "M72.Operacions.Correspondencia.Textos.h"

#include "AttachmentList.h"
#include "Buttons.h"
#include "ButtonKinds.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.Idioma.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Defs.FitxerTemporal.h"
#include "M72.GLOB.h"
#include "CorrespondenceWindowRules.h"
#include "M72.Correspondencia.Enviaments.h"
#include "M72.Operacions.Correspondencia.Botons.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.PreviewRTF.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.EditorRTF.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "StringGrid.h"
#include "TextLibraryProcesses.h"
#include "TextPage.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

// Named: the library builds its units together.
namespace paginaTextos {

constexpr int cOperacioPag = 1044, cHelpPag = 16400;
constexpr int cTextArrel = 921, cTextTitolReixa = 904, cTextEditaTexte = 905, cTextColNom = 906, cTextColData = 907;
constexpr int cTextEsborraTexte = 918, cTextEsborraCarpeta = 919, cTextEsborraCarpeta2 = 920;
constexpr int cTextUsaComMissatge = 978, cTextProcessant = 111, cTextNoTrobat = 119, cTextNoMesCoincidencies = 120;
constexpr int cTextCancellat = 933, cTextBuscantA = 5434;
constexpr int cTextNoDesat = 983, cTextTexteDesaparegut = 984, cTextReobreDisseny = 985;
// Column indexes of the grid. The access letter and the owner are kept as cells because the
// permission checks in PreparaBotons and the properties dialog read them back from the row;
// omplePropietatsCelda hides the owner column.
constexpr int cColNom = 0, cColAcces = 1, cColData = 2, cColUsuari = 3;
// What a folder node carries: its access letter and its owner.
constexpr int cRolAcces = Qt::UserRole, cRolUsuari = Qt::UserRole + 1;
// A folder beside the root whose parent has no row: the levels above it.
constexpr int cRolNivellsPare = Qt::UserRole + 2;
const QColor cColorFilaSenseFocus(192, 192, 192);
const QColor cColorTitols(0, 117, 234);

// The default is decoded as UTF-8 because the Spanish texts in this file hold characters such as ¿
// and ñ.
QString textPag(int parNumero, const char* parDefecte)
{
    return TextProgramaODefecte(parNumero, QString::fromUtf8(parDefecte));
}

// Puts a name where the text has %s. The replacement is one pass over the text, so a name that
// itself contains %s is not expanded again, and a text without the mark comes back unchanged.
QString ambNom(const QString& parText, const QString& parNom)
{
    QString resultat = parText;
    return resultat.replace(QLatin1String("%s"), parNom);
}

// The grid keeps dates as text: 5 March 2024 becomes 05/03/24, and a value that gives no valid
// date becomes an empty cell. propietatsTexte and esborraTexte turn the cell back into a date with
// DataLimitEsborrar, so a new format here must be one that function can read.
QString dataCella(const QVariant& parData)
{
    const QDate data = DataLimitEsborrar(parData);
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString opcio(const tM72Opcions& parOpcions, const char* parClau)
{
    return parOpcions.fBuscaValorOpcio(QString::fromLatin1(parClau)).toString();
}

// The preview shows merge fields on the framework's inactive background.
void marcaCampsFusio(tM72EditorRTF& parEditor)
{
    // Just the background is set in this format, and mergeCharFormat leaves the font, size and
    // colour of the field as they were. Changing formats does not move characters, so the
    // positions collected before the loop stay valid through it.
    QTextCharFormat format;
    format.setBackground(GLOB() ? QColor::fromRgba(GLOB()->InactiuFonsColor) : QColor(Qt::lightGray));
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*parEditor.document())) {
        QTextCursor cursor(parEditor.document());
        cursor.setPosition(camp.Position);
        cursor.setPosition(camp.Position + camp.Length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

// The company letterhead merged into a text that has a letterhead block.
void aplicaMembreteSiEnTe(tM72EditorRTF& parEditor)
{
    // A text without the block is left untouched. Both callers run this after loading the RTF, on
    // the copy in the editor and not on the stored text.
    if (!tLLRTF::TeMembrete(parEditor.TextRic()))
        return;
    AplicaMembreteTextes(parEditor);
}

}  // namespace paginaTextos
using namespace paginaTextos;

// Builds the widgets and connects them but loads no folder or text; that waits for Activada. The
// layout is one splitter inside another: the tree on the left, and on the right the grid above the
// preview.
TM72CorrespondenciaTextos::TM72CorrespondenciaTextos(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare), fCerca(std::make_unique<tM72CercaTXT>(
                                                          std::make_unique<tM72FontCercaTextosBD>()))
{
    setObjectName(QStringLiteral("TabTextos"));
    SplitterCarpetes = new QSplitter(Qt::Horizontal, this);
    SplitterCarpetes->setObjectName(QStringLiteral("SplitterCarpetes"));
    SplitterCarpetes->setChildrenCollapsible(false);
    TreeCarpetes = new QTreeWidget(SplitterCarpetes);
    TreeCarpetes->setObjectName(QStringLiteral("TreeCarpetes"));
    TreeCarpetes->setHeaderHidden(true);
    TreeCarpetes->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeCarpetes->setMinimumWidth(200);

    SplitterDetall = new QSplitter(Qt::Vertical, SplitterCarpetes);
    SplitterDetall->setObjectName(QStringLiteral("SplitterDetall"));
    SplitterDetall->setChildrenCollapsible(false);
    PanellReixa = new QWidget(SplitterDetall);
    PanellReixa->setObjectName(QStringLiteral("PanellReixa"));
    auto* disposicio = new QVBoxLayout(PanellReixa);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->setSpacing(0);
    TitolReixa = new QLabel(PanellReixa);
    TitolReixa->setObjectName(QStringLiteral("TitolReixa"));
    TitolReixa->setProperty(tM72Idioma::PropietatTag, cTextTitolReixa);
    TitolReixa->setText(textPag(cTextTitolReixa, "Archivos de Texto"));
    TitolReixa->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; font-weight: bold; padding: 2px 6px; }")
                                  .arg(cColorTitols.name()));
    ReixaTextos = new tM72StringGrid(PanellReixa);
    ReixaTextos->setObjectName(QStringLiteral("ReixaTextos"));
    disposicio->addWidget(TitolReixa);
    disposicio->addWidget(ReixaTextos, 1);
    PanellReixa->setMinimumHeight(150);
    TextosDetallText = new tM72EditorRTF(SplitterDetall);
    TextosDetallText->setObjectName(QStringLiteral("TextosDetallText"));
    TextosDetallText->setReadOnly(true);
    TextosDetallText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextosDetallText->setMinimumHeight(60);
    // Hidden until mostraDetall turns it on, in step with fDetallMostrat, which refrescaDetall
    // checks before it reads a text.
    TextosDetallText->hide();
    // The tree keeps at least 200 points and leaves the grid 500.
    SplitterDetall->setMinimumWidth(500);
    // When the window grows the right side takes the extra width and the tree keeps its own; two
    // lines below, the grid does the same with the extra height against the preview.
    SplitterCarpetes->setStretchFactor(1, 1);
    SplitterCarpetes->setSizes({240, 700});
    SplitterDetall->setStretchFactor(0, 1);

    auto* pagina = new QVBoxLayout(this);
    pagina->setContentsMargins(4, 4, 4, 4);
    pagina->addWidget(SplitterCarpetes);

    tM72StringGridModel& dades = ReixaTextos->Dades();
    // One column for each cCol constant; a new constant needs this count raised and a case in
    // omplePropietatsCelda.
    dades.PosaColCount(4);
    ReixaTextos->PosaOpcions({toGrid_CursorLineaEntera, toGrid_MostrarCursorQuanNoEnfocat, toGrid_MostraLiniesV,
                              toGrid_MostraLiniesH});
    ReixaTextos->PosaColor(cColorTitols);
    // The name column takes the width left: nothing to scroll sideways.
    ReixaTextos->Site()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dades.TextIdioma = [](int parNumero) { return TextPrograma(parNumero); };
    dades.OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) {
        omplePropietatsCelda(parCol, parRow, parPropietats);
    };
    dades.PosaColumnesOrdenades(QStringLiteral("0"));
    // Filling the grid moves the cursor while rows are half written. The flag skips those moves,
    // and carregaReixa refreshes the preview and the buttons once when it has finished.
    connect(&dades, &tM72StringGridModel::CursorCanviat, this, [this] {
        if (fOmplintReixa)
            return;
        refrescaDetall();
        // The button bar is shared by the window's pages, so a change in this grid asks for a new
        // evaluation just while this page is the active one.
        if (Finestra().PaginaActiva() == TM72Correspondencia::pgTextos)
            Finestra().ReavaluaBotons();
    });
    // Resize events of the grid reach eventFilter, which fits the columns again.
    ReixaTextos->installEventFilter(this);
    // A left double click on a row does the same as F2. A negative row number is not a text and is
    // ignored.
    ReixaTextos->OnCellDblClick = [this](int, int parRow, Qt::MouseButton parBoto, Qt::KeyboardModifiers) {
        if (parBoto == Qt::LeftButton && parRow >= 0 && HiHaTexteSeleccionat())
            usaTexteAlMissatge();
    };

    // Runs whenever the current node changes, also from code, which is why novaCarpeta and
    // seleccionaCoincidencia do not load the grid themselves. construeixArbre blocks the signal
    // and makes the call by hand.
    connect(TreeCarpetes, &QTreeWidget::currentItemChanged, this, [this] {
        carregaReixa();
    });
    // The root is opened again as soon as it is collapsed, so its folders stay in view; other
    // nodes collapse normally.
    connect(TreeCarpetes, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* parNode) {
        if (parNode == NodeCarpetaArrel)
            TreeCarpetes->expandItem(parNode);
    });
    // The tree or the grid, whichever had the focus last, decides what INS and DEL do: a button
    // pressed or a box shown in between does not change it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        // A null widget means the application lost the focus, and other widgets such as the
        // preview or a button do not count either: in these cases the last answer stands.
        // isAncestorOf is used for the grid because the focus lands on its inner Site, not on the
        // grid itself.
        if (!parAra || (parAra != TreeCarpetes && !ReixaTextos->isAncestorOf(parAra)))
            return;
        const bool arbre = parAra == TreeCarpetes;
        if (arbre == fArbreEnfocat)
            return;
        fArbreEnfocat = arbre;
        canviFocus();
    });
    // The splitters refuse a grid squeezed below 150, a preview below 60 and a tree below 200 or
    // leaving the texts less than 500.
    connect(SplitterDetall, &QSplitter::splitterMoved, this, [this] {
        // fMidesDetall holds the last accepted sizes. A drag that breaks the limits is undone by
        // putting them back; setSizes does not emit splitterMoved, so this does not call itself
        // again.
        const QList<int> mides = SplitterDetall->sizes();
        if (!fDetallMostrat || mides.size() < 2)
            return;
        if (AcceptaMidaSplitterDetall(mides[1], SplitterDetall->height()))
            fMidesDetall = mides;
        else if (!fMidesDetall.isEmpty())
            SplitterDetall->setSizes(fMidesDetall);
    });
    connect(SplitterCarpetes, &QSplitter::splitterMoved, this, [this] {
        const QList<int> mides = SplitterCarpetes->sizes();
        if (mides.isEmpty())
            return;
        // The limit is measured against the width of the whole window, not of the splitter. The
        // last accepted sizes are kept and put back as for the other splitter.
        if (AcceptaMidaSplitterArbre(mides[0], Finestra().width()))
            fMidesArbre = mides;
        else if (!fMidesArbre.isEmpty())
            SplitterCarpetes->setSizes(fMidesArbre);
    });
    // Comes last because the menus attach themselves to the tree and to the grid's Site, which
    // must exist by now.
    creaMenus();
}

TM72CorrespondenciaTextos::~TM72CorrespondenciaTextos()
{
    // The grid is a child widget, deleted by the QWidget base after this class's own members, such
    // as fCerca, are gone. Its callbacks capture this page, so they are dropped while the page is
    // still whole.
    ReixaTextos->DropWindowHandlers(this);
}

// Neither menu has rules of its own. On opening, each fills a fresh button table through
// PreparaBotons and copies the enabled states from it, so a menu entry and the matching bar button
// follow the same permission.
void TM72CorrespondenciaTextos::creaMenus()
{
    MenuCarpetes = new QMenu(this);
    AccioNovaCarpeta = MenuCarpetes->addAction(QStringLiteral("Nueva Carpeta"));
    AccioPropietatsCarpeta = MenuCarpetes->addAction(QStringLiteral("Propiedades"));
    AccioEsborraCarpeta = MenuCarpetes->addAction(QStringLiteral("Borrar Carpeta"));
    connect(AccioNovaCarpeta, &QAction::triggered, this, &TM72CorrespondenciaTextos::novaCarpeta);
    connect(AccioPropietatsCarpeta, &QAction::triggered, this, &TM72CorrespondenciaTextos::propietatsCarpeta);
    connect(AccioEsborraCarpeta, &QAction::triggered, this, &TM72CorrespondenciaTextos::esborraCarpeta);
    TreeCarpetes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeCarpetes, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        // The node under the mouse becomes the only selected one first.
        if (QTreeWidgetItem* node = TreeCarpetes->itemAt(parPunt))
            TreeCarpetes->setCurrentItem(node);
        // Must come before PreparaBotons: the insert and delete records depend on which side has
        // the focus, and without it the folder menu could get the states meant for texts. A click
        // on an empty part of the tree keeps the current node, and the menu then applies to that
        // one.
        enfoca(true);
        tModificacionsAFerAControls botons;
        PosaModificacionsPerDefecte(botons);
        PreparaBotons(botons);
        AccioNovaCarpeta->setEnabled(botons[tBotoINS].pEnabled);
        // Changing a folder's properties needs the same right as deleting it, so both entries take
        // the delete button's state.
        AccioPropietatsCarpeta->setEnabled(botons[tBotoSUP].pEnabled);
        AccioEsborraCarpeta->setEnabled(botons[tBotoSUP].pEnabled);
        // For a scroll area Qt reports the point in viewport coordinates, so it is the viewport
        // that maps it to the screen; mapping from the tree itself would shift the menu by its
        // frame.
        MenuCarpetes->popup(TreeCarpetes->viewport()->mapToGlobal(parPunt));
    });

    MenuTextos = new QMenu(this);
    AccioEditaTexte = MenuTextos->addAction(textPag(cTextEditaTexte, "Editar Texto"));
    AccioPropietatsTexte = MenuTextos->addAction(QStringLiteral("Propiedades"));
    AccioEsborraTexte = MenuTextos->addAction(QStringLiteral("Borrar Texto"));
    AccioNouTexte = MenuTextos->addAction(QStringLiteral("Nuevo Texto"));
    connect(AccioEditaTexte, &QAction::triggered, this, &TM72CorrespondenciaTextos::dissenyaTexte);
    connect(AccioPropietatsTexte, &QAction::triggered, this, &TM72CorrespondenciaTextos::propietatsTexte);
    connect(AccioEsborraTexte, &QAction::triggered, this, &TM72CorrespondenciaTextos::esborraTexte);
    connect(AccioNouTexte, &QAction::triggered, this, &TM72CorrespondenciaTextos::nouTexte);
    ReixaTextos->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ReixaTextos->Site(), &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        // Puts the insert and delete records on the text side before they are read. The handler
        // itself does not move the cursor, so the entries act on the grid's current row.
        enfoca(false);
        tModificacionsAFerAControls botons;
        PosaModificacionsPerDefecte(botons);
        PreparaBotons(botons);
        AccioEditaTexte->setEnabled(botons[tBotoConfig].pEnabled);
        AccioPropietatsTexte->setEnabled(botons[tBotoSUP].pEnabled);
        AccioEsborraTexte->setEnabled(botons[tBotoSUP].pEnabled);
        // A new text needs no right over the selected one, just as PreparaBotons leaves insert
        // enabled while the grid has the focus.
        AccioNouTexte->setEnabled(true);
        MenuTextos->popup(ReixaTextos->Site()->viewport()->mapToGlobal(parPunt));
    });
}

// ---- State

bool TM72CorrespondenciaTextos::arbreEnfocat() const
{
    return fArbreEnfocat;
}

bool TM72CorrespondenciaTextos::esSupervisor() const
{
    // Without the global object nobody is taken for a supervisor, the more restrictive answer.
    return GLOB() && GLOB()->EsSupervisor();
}

QString TM72CorrespondenciaTextos::usuari() const
{
    return GLOB() ? GLOB()->LUsuari() : QString();
}

tM72CarpetaTextos TM72CorrespondenciaTextos::CarpetaSeleccionada() const
{
    // Both the root and the absence of a current node give a path with its levels empty; callers
    // that must tell them apart look at the node itself.
    return camiNode(TreeCarpetes->currentItem());
}

bool TM72CorrespondenciaTextos::HiHaTexteSeleccionat() const
{
    // The guard shared by the text commands: it needs a current folder and a grid row whose name
    // is not blank.
    return TreeCarpetes->currentItem() && !NomTexteSeleccionat().isEmpty();
}

QString TM72CorrespondenciaTextos::NomTexteSeleccionat() const
{
    // The row may lie outside the grid when the folder has no texts, so it is checked at both
    // ends. The name is trimmed here, and this trimmed form is what is used to read and store the
    // content.
    const int fila = ReixaTextos->Row();
    if (fila < 0 || fila >= ReixaTextos->RowCount())
        return QString();
    return ReixaTextos->Cells(cColNom, fila).trimmed();
}

bool TM72CorrespondenciaTextos::DetallMostrat() const
{
    return fDetallMostrat;
}

int TM72CorrespondenciaTextos::AlcadaPanellReixa() const
{
    return PanellReixa->height();
}

// Answers the grid for one cell at a time: title, width and sorting depend on the column, the
// background on the row. The answers depend on the focus flag and the current row, so a change of
// either needs a repaint.
void TM72CorrespondenciaTextos::omplePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) const
{
    parPropietats.Enabled = true;
    parPropietats.Editable = false;
    parPropietats.Visible = true;
    switch (parCol) {
    case cColNom:
        parPropietats.TitolNumIdioma = cTextColNom;
        parPropietats.TitolText = textPag(cTextColNom, "Nombre");
        parPropietats.AmpladaAutomatica = true;
        parPropietats.Ordenable = tM72Co_Si;
        parPropietats.Longitud = 80;
        break;
    case cColAcces:
        parPropietats.TitolText = QStringLiteral(" ");
        parPropietats.Longitud = 1;
        parPropietats.Alineacio = tM72alcCentrat;
        break;
    case cColData:
        parPropietats.TitolNumIdioma = cTextColData;
        parPropietats.TitolText = textPag(cTextColData, "Fecha");
        parPropietats.Tipus = tData;
        parPropietats.Longitud = 8;
        parPropietats.Ordenable = tM72Co_Si;
        break;
    // The owner column: its cells hold data for the permission checks but are not shown.
    default:
        parPropietats.Longitud = 10;
        parPropietats.Visible = false;
        break;
    }
    // While the tree has the focus the grid shows its current row in silver.
    if (parRow == ReixaTextos->Row() && arbreEnfocat())
        parPropietats.ColorFons = cColorFilaSenseFocus;
}

void TM72CorrespondenciaTextos::enfoca(bool parArbre)
{
    // Moves the keyboard focus and makes fArbreEnfocat agree with it. The focus goes to the grid's
    // Site because that is the widget that takes the keys.
    if (parArbre)
        TreeCarpetes->setFocus();
    else
        ReixaTextos->Site()->setFocus();
    // If setFocus took effect, the focusChanged handler has already changed the flag and there is
    // nothing left to do. If it did not, for example because the page is not visible yet, the flag
    // is changed here, so canviFocus runs once either way.
    if (fArbreEnfocat != parArbre) {
        fArbreEnfocat = parArbre;
        canviFocus();
    }
}

void TM72CorrespondenciaTextos::canviFocus()
{
    const bool arbre = fArbreEnfocat;
    tM72StringGridOpcions opcions = ReixaTextos->Dades().Opcions();
    // While the tree rules, the grid stops drawing its own unfocused cursor, and
    // omplePropietatsCelda paints that row silver instead. The repaint that follows is needed
    // because cell colours depend on the flag.
    opcions.Posa(toGrid_MostrarCursorQuanNoEnfocat, !arbre);
    ReixaTextos->PosaOpcions(opcions);
    ReixaTextos->Site()->viewport()->update();
    if (Finestra().PaginaActiva() == TM72Correspondencia::pgTextos)
        Finestra().ReavaluaBotons();
}

bool TM72CorrespondenciaTextos::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The grid's columns follow its width.
    if (parObjecte == ReixaTextos && parEvent->type() == QEvent::Resize)
        ReixaTextos->AplicaColWidthsiTitols();
    // The event is observed, not consumed: the grid still handles its own resize.
    return tM72PaginaCorrespondencia::eventFilter(parObjecte, parEvent);
}

// ---- Page protocol

void TM72CorrespondenciaTextos::Activada()
{
    // Done on the first visit alone; later visits find the tree filled and keep the folder and the
    // row the user left. The order matters: restauraDarreraCarpeta looks for the saved folder
    // among nodes that construeixArbre has just made.
    if (TreeCarpetes->topLevelItemCount() == 0) {
        construeixArbre();
        restauraDarreraCarpeta();
    }
    enfoca(false);
}

void TM72CorrespondenciaTextos::CarregaIdioma()
{
    TitolReixa->setText(textPag(cTextTitolReixa, "Archivos de Texto"));
    AccioEditaTexte->setText(textPag(cTextEditaTexte, "Editar Texto"));
    // The root does not exist before the first activation. Its title can change freely because
    // camiNode and nodeDeCarpeta recognise it by pointer, not by its text.
    if (NodeCarpetaArrel)
        NodeCarpetaArrel->setText(0, textPag(cTextArrel, "Textos"));
}

void TM72CorrespondenciaTextos::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    const bool texte = HiHaTexteSeleccionat();
    const int fila = ReixaTextos->Row();
    // Access letter and owner come from the selected row, and stay empty without one; the rules
    // below ask for a selected text before they look at them.
    const QString acces = texte ? ReixaTextos->Cells(cColAcces, fila) : QString();
    const QString propietari = texte ? ReixaTextos->Cells(cColUsuari, fila) : QString();
    const bool supervisor = esSupervisor();
    const QString jo = usuari();

    tModificacions& config = parModificacions[tBotoConfig];
    config.pTag = 5039;
    config.pTipusImatge = tM72TipusImatge(77);
    config.pEnabled = texte && PotDissenyarTexte(acces, propietari, jo, supervisor);
    for (tControlsAModificar boto : {tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD})
        parModificacions[boto].pVisible = false;

    tModificacions& f2 = parModificacions[tBotoF2];
    f2.pTag = 5004;
    f2.pTipusImatge = tBoto_F2_EMailFax;
    f2.pEnabled = texte;
    // F3 starts a search or ends the one in progress, so its image follows CercaTXT_Activa.
    parModificacions[tBotoF3].pTipusImatge = CercaTXT_Activa ? tBoto_F3_Desactivat : tBoto_F3;
    parModificacions[tBotoF3].pEnabled = true;
    parModificacions[tBotoF4].pTipusImatge = tBoto_F4_Exportar;
    parModificacions[tBotoF4].pEnabled = texte;
    parModificacions[tModBotoDetall].pEnabled = texte;

    QTreeWidgetItem* node = TreeCarpetes->currentItem();
    // Insert and delete change meaning with the focus: folders when the tree had it last, texts
    // otherwise. BotoPremut makes the same choice with the same test, and the two must stay in
    // step or a button would be enabled by one rule and act on the other side.
    if (arbreEnfocat()) {
        parModificacions[tBotoINS].pEnabled = node && PotCrearSubcarpeta(CarpetaSeleccionada());
        // The root is passed as a flag, since it is told from the other folders by pointer and has
        // no access rules to look up in the grid.
        parModificacions[tBotoSUP].pEnabled =
            node && PotCanviarCarpetaTextos(node == NodeCarpetaArrel, node->data(0, cRolAcces).toString(),
                                            node->data(0, cRolUsuari).toString(), jo, supervisor);
    } else {
        parModificacions[tBotoINS].pEnabled = true;
        parModificacions[tBotoSUP].pEnabled = texte && PotCanviarFilaTextos(acces, propietari, jo, supervisor);
    }
    tModificacions& ini = parModificacions[tBotoINI];
    ini.pTag = 5014;
    ini.pTipusImatge = tBoto_INI_Rectificar;
    ini.pEnabled = false;
    tModificacions& fin = parModificacions[tBotoFIN];
    fin.pTag = 5020;
    fin.pTipusImatge = tBoto_FIN_Impres;
    fin.pEnabled = texte;
    parModificacions[tBotoINT].pEnabled = texte;
}

// True means the button belongs to this page, even when the command found nothing selected and did
// nothing. False is for buttons this page does not know.
bool TM72CorrespondenciaTextos::BotoPremut(tControlsAModificar parBoto)
{
    switch (parBoto) {
    case tBotoConfig:
        dissenyaTexte();
        return true;
    case tBotoF2:
        usaTexteAlMissatge();
        return true;
    case tBotoF3:
        cercaTextos();
        return true;
    case tBotoF4:
        exportaTexte();
        return true;
    case tBotoINS:
        if (arbreEnfocat())
            novaCarpeta();
        else
            nouTexte();
        return true;
    case tBotoSUP:
        if (arbreEnfocat())
            esborraCarpeta();
        else
            esborraTexte();
        return true;
    case tBotoFIN:
        // FIN sends the text to the printer and INT, below, shows it on screen; the argument is
        // true for the screen.
        imprimeixTexte(false);
        return true;
    case tBotoINT:
        imprimeixTexte(true);
        return true;
    case tModBotoDetall:
        mostraDetall();
        return true;
    default:
        return false;
    }
}

bool TM72CorrespondenciaTextos::TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods)
{
    // Combinations with Control, Alt or Shift are not handled here and are reported as not
    // consumed.
    if (parMods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return false;
    QWidget* acceptar = Finestra().BotoINT;
    switch (parTecla) {
    // Enter works in two steps from the tree, where it just moves the focus to BotoINT. From the
    // grid it shows the text on screen at once, unless the button is disabled or has the focus
    // itself. The key is consumed in all these cases.
    case VK::Retorn:
        if (arbreEnfocat()) {
            if (acceptar->isEnabled())
                acceptar->setFocus();
        } else if (acceptar->isEnabled() && !acceptar->hasFocus()) {
            imprimeixTexte(true);
        }
        return true;
    // From the grid, Left goes to the tree. Inside the tree it is not consumed, so the tree can
    // use it to collapse a node or go up to its parent.
    case VK::Esquerra:
        if (arbreEnfocat())
            return false;
        enfoca(true);
        return true;
    // A folder with children leaves the key to the tree, which expands it. On one without children
    // there is nothing to expand, and the focus goes on to BotoINT.
    case VK::Dreta:
        if (arbreEnfocat() && TreeCarpetes->currentItem() && TreeCarpetes->currentItem()->childCount() == 0
            && acceptar->isEnabled()) {
            acceptar->setFocus();
            return true;
        }
        return false;
    // During a search the vertical arrows jump between matches instead of rows: Down to the next,
    // Up to the previous. Without a search they are left to the tree or the grid.
    case VK::Avall:
    case VK::Amunt:
        if (!CercaTXT_Activa)
            return false;
        seguentCoincidencia(parTecla == VK::Avall);
        return true;
    default:
        return false;
    }
}

void TM72CorrespondenciaTextos::Tanca()
{
    DesaDarreraCarpeta();
}

// ---- Tree and grid

QTreeWidgetItem* TM72CorrespondenciaTextos::afegeixNode(QTreeWidgetItem* parPare, const QString& parTitol,
                                                        const QString& parAcces, const QString& parUsuari)
{
    // Either constructor appends the new item to its parent or to the top level, so nodes appear
    // in the order they are added. Without a parent the node stands beside the root.
    auto* node = parPare ? new QTreeWidgetItem(parPare) : new QTreeWidgetItem(TreeCarpetes);
    node->setText(0, parTitol);
    node->setData(0, cRolAcces, parAcces);
    node->setData(0, cRolUsuari, parUsuari);
    return node;
}

void TM72CorrespondenciaTextos::construeixArbre()
{
    // Pare is an index into this same list, so a parent must come before its children: a node with
    // Pare 0 hangs from the first one, and a negative value puts it at the top level. The first
    // entry is the root.
    const QList<tM72NodeArbreTextos> nodes =
        ArbreCarpetesTextos(Finestra().Logica().DonaCarpetes(QString()), textPag(cTextArrel, "Textos"));
    // Clearing the tree and setting the current node would otherwise load the grid while the tree
    // is half built and NodeCarpetaArrel may still point to a deleted item. The blocked signal is
    // the reason for the explicit carregaReixa at the end.
    const QSignalBlocker bloqueig(TreeCarpetes);
    TreeCarpetes->clear();
    QList<QTreeWidgetItem*> items;
    for (const tM72NodeArbreTextos& node : nodes) {
        items << afegeixNode(node.Pare < 0 ? nullptr : items[node.Pare], node.Titol, node.Acces, node.Usuari);
        if (!node.NivellsPare.isEmpty())
            items.last()->setData(0, cRolNivellsPare, node.NivellsPare);
    }
    NodeCarpetaArrel = items.first();
    TreeCarpetes->expandItem(NodeCarpetaArrel);
    TreeCarpetes->setCurrentItem(NodeCarpetaArrel);
    carregaReixa();
}

// Climbs from the node to the root, putting each title in front of the ones found so far. Under
// the root, Ventas with a child Cartas gives Ventas, Cartas and three empty levels; the root's own
// title is not part of the path.
tM72CarpetaTextos TM72CorrespondenciaTextos::camiNode(const QTreeWidgetItem* parNode) const
{
    QStringList nivells;
    for (const QTreeWidgetItem* node = parNode; node && node != NodeCarpetaArrel; node = node->parent()) {
        nivells.prepend(node->text(0));
        // Reached by a node beside the root. Its stored upper levels go in front: with A and B
        // stored, a node titled C gives the path A, B, C, as if the folders above it were in the
        // tree.
        if (!node->parent())
            nivells = node->data(0, cRolNivellsPare).toStringList() + nivells;
    }
    tM72CarpetaTextos carpeta;
    // The path has room for five levels; shorter ones leave the rest empty, and nodeDeCarpeta
    // stops at the first empty level.
    for (int i = 0; i < std::min<int>(5, int(nivells.size())); ++i)
        carpeta[size_t(i)] = nivells[i];
    return carpeta;
}

// The reverse of camiNode for folders under the root: goes down one level at a time by exact
// title. If a level is not found, parFinsOnArribi decides the result: for Ventas and 2023 with
// 2023 gone, true gives Ventas and false gives the root. An empty path gives the root.
QTreeWidgetItem* TM72CorrespondenciaTextos::nodeDeCarpeta(const tM72CarpetaTextos& parCarpeta,
                                                          bool parFinsOnArribi) const
{
    QTreeWidgetItem* node = NodeCarpetaArrel;
    for (const QString& nivell : parCarpeta) {
        if (nivell.isEmpty())
            break;
        QTreeWidgetItem* fill = nullptr;
        for (int i = 0; node && i < node->childCount() && !fill; ++i)
            if (node->child(i)->text(0) == nivell)
                fill = node->child(i);
        if (!fill)
            return parFinsOnArribi ? node : NodeCarpetaArrel;
        node = fill;
    }
    return node;
}

void TM72CorrespondenciaTextos::restauraDarreraCarpeta()
{
    tM72CarpetaTextos carpeta;
    // With nothing saved for this user, the root chosen by construeixArbre stays selected.
    if (!CarregaDarreraCarpeta(usuari(), carpeta))
        return;
    // A level that is gone selects the root, not the levels above it.
    TreeCarpetes->setCurrentItem(nodeDeCarpeta(carpeta, false));
}

void TM72CorrespondenciaTextos::DesaDarreraCarpeta()
{
    // Without a tree the page has not been visited in this window, and saving would replace the
    // remembered folder with an empty path. A blank user has nothing to save under.
    if (!NodeCarpetaArrel || usuari().trimmed().isEmpty())
        return;
    GravaDarreraCarpeta(usuari(), CarpetaSeleccionada());
}

// The row must exist already, so callers raise the row count first. For texts these cells are
// where the page keeps the access letter and the owner, so all four are written together.
void TM72CorrespondenciaTextos::posaFilaTexte(int parFila, const QString& parNom, const QString& parAcces,
                                              const QVariant& parData, const QString& parUsuari)
{
    ReixaTextos->PosaCells(cColNom, parFila, parNom);
    ReixaTextos->PosaCells(cColAcces, parFila, parAcces);
    ReixaTextos->PosaCells(cColData, parFila, dataCella(parData));
    ReixaTextos->PosaCells(cColUsuari, parFila, parUsuari);
}

void TM72CorrespondenciaTextos::carregaReixa()
{
    tM72Correspondencia_RelacioTextes textos;
    if (TreeCarpetes->currentItem()) {
        tM72DadesDeThread* context = ThreadPrincipal();
        // A real supervisor, as the thread's context tells it, asks for the list with an empty
        // user name; others pass their own. This is a different test from esSupervisor, which asks
        // the global object and serves the button rules.
        const QString usuariLlista = context && context->EsSupervisorReal() ? QString() : usuari();
        textos = Finestra().Logica().DonaTextosDeCarpeta(usuariLlista, CarpetaSeleccionada());
    }
    // From here to the reset below, the cursor handler does nothing: rows are added empty, then
    // written, sorted and positioned, and a preview loaded halfway would read the wrong text.
    fOmplintReixa = true;
    ReixaTextos->PosaRowCount(int(textos.size()));
    for (int i = 0; i < textos.size(); ++i)
        posaFilaTexte(i, textos[i].X_NOMBRE, textos[i].X_ACCESO, textos[i].X_FECHA, textos[i].X_USUARIO);
    tM72StringGridModel& dades = ReixaTextos->Dades();
    // Sets the sort columns to the ones already in use, so that the new rows take that order. It
    // comes before Posiciona so that the cursor goes to the first row as sorted.
    dades.PosaColumnesOrdenades(dades.ColumnesOrdenades());
    if (ReixaTextos->RowCount() > 0)
        dades.Posiciona(cColNom, 0);
    fOmplintReixa = false;
    ReixaTextos->AplicaColWidthsiTitols();
    ReixaTextos->Site()->viewport()->update();
    // Called by hand because the cursor moves above were muted, and also needed when the folder is
    // empty, to clear the preview of the previous folder's text.
    refrescaDetall();
    if (Finestra().PaginaActiva() == TM72Correspondencia::pgTextos)
        Finestra().ReavaluaBotons();
}

// Reads the stored content again at each call, so it shows the last saved design. Without a
// selected text it gives an empty array, which nouTexte takes as a blank start.
QByteArray TM72CorrespondenciaTextos::contingutSeleccionat() const
{
    if (!HiHaTexteSeleccionat())
        return QByteArray();
    return tM72Correspondencia_B::DonaContingutTexte(NomTexteSeleccionat(), CarpetaSeleccionada());
}

void TM72CorrespondenciaTextos::refrescaDetall()
{
    // With the pane hidden nothing is read from storage, so moving through the grid stays cheap;
    // mostraDetall calls this again when the pane appears.
    if (!fDetallMostrat)
        return;
    // Cleared before loading, so an empty or unreadable text leaves an empty pane and not the
    // previous text.
    TextosDetallText->clear();
    const QByteArray contingut = contingutSeleccionat();
    if (contingut.trimmed().isEmpty() || !TextosDetallText->CarregaRTF(contingut))
        return;
    // The letterhead goes in first because it can change the document, and the merge fields are
    // marked by position afterwards.
    aplicaMembreteSiEnTe(*TextosDetallText);
    marcaCampsFusio(*TextosDetallText);
}

void TM72CorrespondenciaTextos::mostraDetall()
{
    fDetallMostrat = !fDetallMostrat;
    TextosDetallText->setVisible(fDetallMostrat);
    if (fDetallMostrat) {
        const int total = SplitterDetall->height();
        // Each opening splits the height in halves, an odd point going to the preview: 501 gives
        // 250 and 251. Storing them gives the splitter handler accepted sizes to return to.
        fMidesDetall = {total / 2, total - total / 2};
        SplitterDetall->setSizes(fMidesDetall);
    }
    refrescaDetall();
    // The pane adds its own minimum height to the page, so the window works out its limit again
    // after showing or hiding it.
    Finestra().AplicaAlcadaMinima();
}

// ---- Folder commands

void TM72CorrespondenciaTextos::novaCarpeta()
{
    QTreeWidgetItem* node = TreeCarpetes->currentItem();
    // The same condition as the button's, checked again because the command can also arrive from
    // the menu action.
    if (!node || !PotCrearSubcarpeta(CarpetaSeleccionada()))
        return;
    tM72Opcions respostes;
    const tM72Opcions constants =
        OpcionsNomDocumentTextos(true, QStringLiteral("alta"), CarpetaSeleccionada(), QString(), QStringLiteral("U"), usuari());
    if (ObreDialegTractament<tM72CorrespondenciaPreguntesNomDocument>(cOperacioPag, cHelpPag, respostes, constants) != mr::Ok)
        return;
    // The tree follows the accepted dialog: a node is added under the current one with the
    // answers, and the current user becomes its owner.
    QTreeWidgetItem* nou = afegeixNode(node, opcio(respostes, "nombre").trimmed(), opcio(respostes, "acceso"), usuari());
    node->sortChildren(0, Qt::AscendingOrder);
    TreeCarpetes->expandItem(node);
    // Selecting the new node fires the tree's signal, which loads its grid and rates the buttons
    // again.
    TreeCarpetes->setCurrentItem(nou);
}

void TM72CorrespondenciaTextos::propietatsCarpeta()
{
    QTreeWidgetItem* node = TreeCarpetes->currentItem();
    if (!node || node == NodeCarpetaArrel)
        return;
    const QString acces = node->data(0, cRolAcces).toString();
    tM72Opcions respostes;
    const tM72Opcions constants = OpcionsNomDocumentTextos(true, QStringLiteral("edicion"), CarpetaSeleccionada(),
                                                           node->text(0), acces, node->data(0, cRolUsuari).toString());
    if (ObreDialegTractament<tM72CorrespondenciaPreguntesNomDocument>(cOperacioPag, cHelpPag, respostes, constants) != mr::Ok)
        return;
    node->setText(0, opcio(respostes, "nombre").trimmed());
    const QString nouAcces = opcio(respostes, "acceso");
    // Whoever changes the access letter becomes the owner; a plain change of name keeps the owner
    // there was. propietatsTexte applies the same rule to texts.
    if (nouAcces != acces) {
        node->setData(0, cRolAcces, nouAcces);
        node->setData(0, cRolUsuari, usuari());
    }
    // Changing a node's title does not change the current node, so the tree's signal does not fire
    // and the list for the renamed path has to be loaded here.
    carregaReixa();
}

void TM72CorrespondenciaTextos::esborraCarpeta()
{
    QTreeWidgetItem* node = TreeCarpetes->currentItem();
    if (!node || node == NodeCarpetaArrel)
        return;
    const QString nom = node->text(0);
    // Two questions, because the folder goes with its whole content. In both the default button is
    // the one that refuses, so pressing Enter twice deletes nothing.
    if (MissatgeDlg(ambNom(textPag(cTextEsborraCarpeta, "¿Desea borrar la carpeta %s?"), nom), mtConfirmation,
                    mbYes | mbNo, 0, Finestra().windowTitle(), mbdNo)
        != mr::Yes)
        return;
    if (MissatgeDlg(ambNom(textPag(cTextEsborraCarpeta2, "Se borrarán la carpeta %s y todo su contenido."), nom),
                    mtWarning, mbOK | mbCancel, 0, Finestra().windowTitle(), mbdCancel)
        != mr::Ok)
        return;
    // Deleting shows no dialog: the process of the dialog class used for new folders and
    // properties is run directly, with the operation baja and the folder's data as its options.
    tM72ParemetresProces proces;
    proces.Thread = ThreadPrincipal();
    proces.Opcions = OpcionsNomDocumentTextos(true, QStringLiteral("baja"), CarpetaSeleccionada(), nom,
                                              node->data(0, cRolAcces).toString(), node->data(0, cRolUsuari).toString());
    tM72CorrespondenciaPreguntesNomDocument().ExecutaProces(proces);
    // On a cancelled process the node stays in the tree. The reason is shown when the process left
    // it as a string.
    if (proces.Resultat == rp_Cancelat) {
        if (proces.DialegDescripcio.typeId() == QMetaType::QString)
            MissatgeDlg(proces.DialegDescripcio.toString(), mtWarning, mbOK, 0, Finestra().windowTitle(), mbdOK);
        return;
    }
    // The parent must be read before the node is deleted. A folder beside the root has none, and
    // the selection then goes to the root. Deleting the item removes its subfolders from the tree
    // as well.
    QTreeWidgetItem* pare = node->parent();
    delete node;
    TreeCarpetes->setCurrentItem(pare ? pare : NodeCarpetaArrel);
    refrescaDetall();
}

// ---- Text commands

void TM72CorrespondenciaTextos::nouTexte()
{
    if (!TreeCarpetes->currentItem())
        return;
    const tM72CarpetaTextos carpeta = CarpetaSeleccionada();
    // The date offered comes from the global object, with the system clock as the fallback when
    // there is none.
    const QDateTime data = GLOB() ? GLOB()->DonaDataUsuari() : QDateTime::currentDateTime();
    tM72Opcions respostes;
    const tM72Opcions constants = OpcionsNomDocumentTextos(false, QStringLiteral("alta"), carpeta, QString(),
                                                           QStringLiteral("U"), usuari(), data.date());
    if (ObreDialegTractament<tM72CorrespondenciaPreguntesNomDocument>(cOperacioPag, cHelpPag, respostes, constants) != mr::Ok)
        return;
    // The new text starts as a copy of the one that was selected.
    const QByteArray copia = contingutSeleccionat();
    const QString nom = opcio(respostes, "nombre").trimmed();
    // The copy has been read above, before the new row takes the cursor: contingutSeleccionat
    // works on the current row, and later it would read the new text instead. The flag keeps the
    // cursor handler from loading a preview for a text whose content is not stored yet.
    fOmplintReixa = true;
    const int fila = ReixaTextos->RowCount();
    ReixaTextos->PosaRowCount(fila + 1);
    // The row goes at the end of the grid and is not sorted in; the next carregaReixa puts it in
    // its place.
    posaFilaTexte(fila, nom, opcio(respostes, "acceso"), respostes.fBuscaValorOpcio(QStringLiteral("fecha")), usuari());
    ReixaTextos->Dades().Posiciona(cColNom, fila);
    fOmplintReixa = false;
    // Must come before dissenyaTexte, which reads the content back from storage by name and
    // folder; otherwise the designer would not open on the copy.
    tM72Correspondencia_B::GravaContingutTexte(nom, carpeta, copia);
    enfoca(false);
    Finestra().ReavaluaBotons();
    dissenyaTexte();
}

void TM72CorrespondenciaTextos::propietatsTexte()
{
    if (!HiHaTexteSeleccionat())
        return;
    const int fila = ReixaTextos->Row();
    tM72Opcions respostes;
    const tM72Opcions constants = OpcionsNomDocumentTextos(
        false, QStringLiteral("edicion"), CarpetaSeleccionada(), NomTexteSeleccionat(), ReixaTextos->Cells(cColAcces, fila),
        ReixaTextos->Cells(cColUsuari, fila), DataLimitEsborrar(ReixaTextos->Cells(cColData, fila)));
    if (ObreDialegTractament<tM72CorrespondenciaPreguntesNomDocument>(cOperacioPag, cHelpPag, respostes, constants) != mr::Ok)
        return;
    // A change of access letter passes the text to the current user; otherwise the owner in the
    // row stays. It is worked out before posaFilaTexte overwrites the cells it compares.
    const QString propietari = opcio(respostes, "acceso") != ReixaTextos->Cells(cColAcces, fila)
                                   ? usuari()
                                   : ReixaTextos->Cells(cColUsuari, fila);
    // The row is rewritten in place, without loading the folder again, so the cursor stays on the
    // text just edited.
    posaFilaTexte(fila, opcio(respostes, "nombre").trimmed(), opcio(respostes, "acceso"),
                  respostes.fBuscaValorOpcio(QStringLiteral("fecha")), propietari);
    ReixaTextos->Site()->viewport()->update();
    Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaTextos::esborraTexte()
{
    if (!HiHaTexteSeleccionat())
        return;
    // Row and name are taken before the question is asked, and the same values serve for the
    // message, the process and the removal of the row.
    const int fila = ReixaTextos->Row();
    const QString nom = NomTexteSeleccionat();
    if (MissatgeDlg(ambNom(textPag(cTextEsborraTexte, "¿Desea borrar el texto %s?"), nom), mtConfirmation, mbYes | mbNo,
                    0, Finestra().windowTitle(), mbdNo)
        != mr::Yes)
        return;
    tM72ParemetresProces proces;
    proces.Thread = ThreadPrincipal();
    proces.Opcions = OpcionsNomDocumentTextos(false, QStringLiteral("baja"), CarpetaSeleccionada(), nom,
                                              ReixaTextos->Cells(cColAcces, fila), ReixaTextos->Cells(cColUsuari, fila),
                                              DataLimitEsborrar(ReixaTextos->Cells(cColData, fila)));
    tM72CorrespondenciaPreguntesNomDocument().ExecutaProces(proces);
    // The row leaves the grid when the process was not cancelled; otherwise the list stays as it
    // was.
    if (proces.Resultat != rp_Cancelat)
        ReixaTextos->Dades().EsborraFiles(fila);
    ReixaTextos->Site()->viewport()->update();
    // Called explicitly because the cursor index may not change: with row 3 deleted, the next text
    // moves up into row 3 and the preview must still be replaced.
    refrescaDetall();
    Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaTextos::dissenyaTexte()
{
    if (!HiHaTexteSeleccionat())
        return;
    // Name and folder are fixed before the loop, so each new attempt stores under the same text
    // whatever happens to the selection meanwhile. The content is read once; later rounds start
    // from what the designer left in it.
    const QString nom = NomTexteSeleccionat();
    const tM72CarpetaTextos carpeta = CarpetaSeleccionada();
    QByteArray contingut = tM72Correspondencia_B::DonaContingutTexte(nom, carpeta);
    // A design that could not be stored is not lost: the designer opens again on it until it is
    // stored or the user cancels it, told that cancelling discards it.
    while (ObraDissenyTextesRTF(contingut, nom)) {
        QString motiu;
        try {
            // Storing can fail in two ways: false means the text is no longer there under that
            // name and folder, and an exception carries its own message. Both end in motiu and go
            // round the loop again; success refreshes the preview and leaves.
            if (tM72Correspondencia_B::GravaContingutTexte(nom, carpeta, contingut)) {
                refrescaDetall();
                return;
            }
            motiu = textPag(cTextTexteDesaparegut, "El texto ya no existe con ese nombre en esta carpeta: se ha renombrado o borrado.");
        } catch (const EM72Error& error) {
            motiu = error.Missatge();
        }
        // The name is put into the first sentence alone and the reason is joined afterwards, so a
        // %s inside the reason stays as it is.
        MissatgeDlg(ambNom(textPag(cTextNoDesat, "No se ha podido guardar el texto %s."), nom) + u'\n' + motiu + u'\n'
                        + textPag(cTextReobreDisseny, "El diseñador se abre de nuevo con sus cambios: acéptelo para "
                                                      "volver a guardarlos o cancélelo para descartarlos."),
                    mtError, mbOK, 0, Finestra().windowTitle(), mbdOK);
    }
}

void TM72CorrespondenciaTextos::imprimeixTexte(bool parPantalla)
{
    if (!HiHaTexteSeleccionat())
        return;
    // The letterhead setting is the window's, so the printout follows what is chosen there rather
    // than something stored with the text.
    tM72Opcions opcions = OpcionsPreviewTexte(NomTexteSeleccionat(), CarpetaSeleccionada(), Finestra().MembreteActivat);
    tM72DestiLlista desti = parPantalla ? tM72DestiLlistaPantalla : tM72DestiLlistaImpressora;
    tM72ConnexioLlistat connexio;
    tM72DadesDeThread* context = ThreadPrincipal();
    // The list connection borrows the thread's common one. Without a thread context no connection
    // is passed at all, instead of an empty one.
    if (context)
        connexio.Connexio = &context->ConnexioComu();
    const tM72PreviewRTF definicio;
    definicio.ExecutaDocument(desti, opcions, &Finestra().Impressora().Impressora(), nullptr,
                              context ? &connexio : nullptr);
}

void TM72CorrespondenciaTextos::exportaTexte()
{
    if (!HiHaTexteSeleccionat())
        return;
    const QString nom = NomTexteSeleccionat();
    // Read once, before the loop, so the attempts write the same content even if the dialog is
    // opened several times.
    const QByteArray contingut = tM72Correspondencia_B::DonaContingutTexte(nom, CarpetaSeleccionada());
    QString fitxer = nom;
    // A file that cannot be written opens the dialog again, until one is or the user gives up.
    for (;;) {
        QFileDialog dialeg(this);
        dialeg.setOption(QFileDialog::DontUseNativeDialog);
        dialeg.setAcceptMode(QFileDialog::AcceptSave);
        dialeg.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets this one: Carta is saved as Carta.RTF.
        dialeg.setDefaultSuffix(QStringLiteral("RTF"));
        dialeg.setNameFilter(QStringLiteral("Formato RTF (*.RTF *.rtf)"));
        // Leaves the overwrite question on. It matters because the file is truncated as soon as it
        // is opened.
        dialeg.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialeg.selectFile(fitxer);
        if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
            return;
        // Kept for the next round: after a failed write the dialog opens on the path just tried
        // and not on the text's name.
        fitxer = dialeg.selectedFiles().first();
        QFile desti(fitxer);
        // write may just fill a buffer, so a full disk can show up first in flush; all three steps
        // must succeed before the export counts as done. An empty text is valid too: it writes 0
        // bytes, equal to its size.
        if (desti.open(QIODevice::WriteOnly | QIODevice::Truncate) && desti.write(contingut) == contingut.size()
            && desti.flush())
            return;
    }
}

// The text becomes either the body of the message or an attachment. The question is asked while
// the body is blank; once something is written there, the text is attached without asking, so the
// body is not overwritten.
void TM72CorrespondenciaTextos::usaTexteAlMissatge()
{
    if (!HiHaTexteSeleccionat())
        return;
    TM72CorrespondenciaEnvios* envios = Finestra().PaginaEnvios();
    tM72EditorRTF& editor = envios->EditorMissatge();
    bool comMissatge = false;
    if (editor.toPlainText().trimmed().isEmpty()) {
        const int resposta = MissatgeDlg(textPag(cTextUsaComMissatge, "¿Desea que el texto sea el mensaje?"),
                                         mtConfirmation, mbYes | mbNo, 0, Finestra().windowTitle(), mbdYes);
        // Closing the box without an answer abandons the command before the subject, the body or
        // the attachments have changed.
        if (resposta != mr::Yes && resposta != mr::No)
            return;
        comMissatge = resposta == mr::Yes;
    }
    const QString nom = NomTexteSeleccionat();
    const QByteArray contingut = contingutSeleccionat();
    // The text's name serves as subject when there is none; a subject already typed is kept.
    if (tM72Edit* assumpte = envios->EAsunto(); assumpte && assumpte->text().trimmed().isEmpty())
        assumpte->setText(nom);
    if (comMissatge) {
        editor.clear();
        editor.CarregaRTF(contingut);
        // Set after loading, because the RTF can bring page margins of its own, and before
        // PosaPaginaMissatge, which puts the page in use. The letterhead is merged last, into the
        // loaded body; the attachment below keeps the stored content unmerged.
        editor.Pagina.MarginLeft = editor.Pagina.MarginRight = editor.Pagina.MarginTop = editor.Pagina.MarginBottom = 0;
        envios->PosaPaginaMissatge();
        aplicaMembreteSiEnTe(editor);
    } else {
        const QString temporal = tM72FitxerTemporal::CreaFitxerTemporalManual();
        QFile f(temporal);
        // A short write counts as a failure, so a truncated text is not attached. The exception
        // leaves before the attachment is added and before the page changes.
        if (temporal.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contingut) != contingut.size())
            throw EM72Error(QStringLiteral("No se ha podido crear el archivo temporal del texto %1.").arg(nom));
        // Closed before it is attached, so the buffered content is on disk when the file is next
        // read. The attachment shows the text's name, Oferta.RTF for Oferta, in place of the
        // temporary one.
        f.close();
        envios->Adjunts().Add(nom, {tM72FitxerAdjunt{temporal, true, nom + QStringLiteral(".RTF")}});
    }
    Finestra().ActivaPagina(TM72Correspondencia::pgEnvios);
}

// ---- Text search

void TM72CorrespondenciaTextos::CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor,
                                                bool parIncloureSubdirs, bool parBuscaDinsRTF)
{
    // User and supervisor are set at each start and before it, so the search works with the
    // current user's rights and not with those of an earlier one.
    fCerca->Usuari = usuari();
    fCerca->Supervisor = esSupervisor();
    fCerca->CercaTXT_Inicia(parCarpetaInicial, parValor, parIncloureSubdirs, parBuscaDinsRTF);
    CercaTXT_Activa = true;
}

// Ends both halves of the search: the state in fCerca and the flag the buttons and arrow keys look
// at. The bar is rated again so that F3 gets its normal image back.
void TM72CorrespondenciaTextos::acabaCerca()
{
    fCerca->Acaba();
    CercaTXT_Activa = false;
    Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaTextos::cercaTextos()
{
    // A second F3 ends the search and asks for nothing new.
    if (CercaTXT_Activa) {
        acabaCerca();
        return;
    }
    tM72Opcions respostes;
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("{ControlAEnfocar}"), QStringLiteral("Valor"));
    if (ObreDialegTractament<TM72CorrespondenciaCercaTextos>(cOperacioPag, cHelpPag, respostes, constants) != mr::Ok)
        return;
    // The search starts at the current folder. The two answers are compared as text: true includes
    // subfolders, and 1 in BuscarEn looks inside the RTF as well.
    CercaTXT_Inicia(CamiCercaCarpeta(CarpetaSeleccionada()), opcio(respostes, "Valor").trimmed(),
                    opcio(respostes, "Subcarpetas") == QLatin1String("true"), opcio(respostes, "BuscarEn") == QLatin1String("1"));
    // Matches are shown as grid rows, so the focus leaves the tree before the first one is looked
    // for.
    if (arbreEnfocat())
        enfoca(false);
    seguentCoincidencia(true);
}

void TM72CorrespondenciaTextos::seguentCoincidencia(bool parEndavant)
{
    // A search the window ended (a change of page) leaves nothing behind.
    if (!CercaTXT_Activa) {
        fCerca->Acaba();
        return;
    }
    tM72ResultatCercaTXT resultat = tM72ResultatCercaTXT::Final;
    if (parEndavant) {
        // Going forward may read many texts, so it runs under a progress window with a cancel
        // button. Going back calls Anterior directly, with no progress and no way to cancel.
        ExecutaAmbOperacioEnProces(Finestra().windowTitle(), cTextProcessant, true, [&](TM72OENPRF* parProgres) {
            int comptador = 0;
            resultat = fCerca->Seguent(
                [&](const QString& parCami) {
                    parProgres->Texto->setText(textPag(cTextBuscantA, "Buscando en") + u' ' + parCami);
                },
                [&] {
                    // Lets the window handle pending events; without it a click on the cancel
                    // button would not be noticed while the search runs.
                    TM72OENPRF::ProcessaMissatges(comptador, 0);
                    return parProgres->PolsatCancelar;
                });
        });
    } else {
        resultat = fCerca->Anterior();
    }
    const QString titol = Finestra().windowTitle();
    switch (resultat) {
    case tM72ResultatCercaTXT::Cancellat:
        MissatgeDlg(textPag(cTextCancellat, "Cancelado"), mtInformation, mbOK, 0, titol, mbdOK);
        break;
    case tM72ResultatCercaTXT::CapCoincidencia:
        MissatgeDlg(textPag(cTextNoTrobat, "No se ha encontrado el texto."), mtInformation, mbOK, 0, titol, mbdOK);
        break;
    // Having no more matches in this direction does not end the search by itself. If a result is
    // still held, it is selected again below and the arrows keep working the other way.
    case tM72ResultatCercaTXT::Final:
        MissatgeDlg(textPag(cTextNoMesCoincidencies, "No hay más coincidencias en esta dirección."), mtInformation, mbOK, 0,
                    titol, mbdOK);
        break;
    case tM72ResultatCercaTXT::Trobat:
        break;
    }
    // No result to stand on, as when nothing matched or the user cancelled before a first match:
    // the search ends here and the arrow keys move through rows again.
    if (fCerca->CercaTXT_Resultat.isEmpty()) {
        acabaCerca();
        return;
    }
    seleccionaCoincidencia(fCerca->CercaTXT_Resultat);
    Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaTextos::seleccionaCoincidencia(const QString& parCami)
{
    tM72CarpetaTextos carpeta;
    QString nom;
    PartirCamiCoincident(parCami, carpeta, nom);
    // If part of the folder path is not in the tree, the deepest level found is selected, the
    // closest place to the match.
    QTreeWidgetItem* node = nodeDeCarpeta(carpeta, true);
    // The tree's signal loads the grid before this call returns, so the loop below already sees
    // the rows of the match's folder. In the same folder nothing is reloaded.
    if (TreeCarpetes->currentItem() != node)
        TreeCarpetes->setCurrentItem(node);
    for (int fila = 0; fila < ReixaTextos->RowCount(); ++fila)
        if (ReixaTextos->Cells(cColNom, fila).trimmed() == nom) {
            ReixaTextos->Dades().Posiciona(cColNom, fila);
            break;
        }
}
