/*
 * Shows the report document as a tree and keeps three things in step: the node model fArbre, the
 * rows of TreeView and the frames marked on the page. User input flows from the view into the
 * model through llegeixSeleccio, and the model is written back to the view by mostraSeleccio;
 * fSemafor stops the second from triggering the first. CanviatTreeNodeActiu then loads the panel
 * that suits the focused node and marks its frames. The menu handlers change the document first,
 * then rebuild the whole tree and select the new object. Node pointers are stored in the rows and
 * in fItems, so the rows, fItems and the model have to be renewed together, as ConstrueixArbre
 * does.
 */
#include "Llistats.Generador.DlgEstructura.h"

#include "DesignerFiles.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "MessageBox.h"
#include "StructureEdits.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role under which each row keeps the address of its model node.
constexpr int kRolNode = Qt::UserRole + 1;

// Turns a row back into its node; null for a null row, so currentItem() can be passed without a
// check.
tLLNodeEstructura* nodeDe(const QTreeWidgetItem* parItem)
{
    return parItem ? reinterpret_cast<tLLNodeEstructura*>(parItem->data(0, kRolNode).value<quintptr>()) : nullptr;
}

// Nodes whose expressions did not compile are drawn red.
class tLLDelegatEstructura : public QStyledItemDelegate {
public:
    // Keeps a reference to the tree model, not a copy, so colours follow its current state at each
    // paint.
    tLLDelegatEstructura(const tLLArbreEstructura& parArbre, QObject* parPare)
        : QStyledItemDelegate(parPare), fArbre(parArbre)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* parOpcio, const QModelIndex& parIndex) const override
    {
        // The base class fills the palette first; colours set before this call could be
        // overwritten.
        QStyledItemDelegate::initStyleOption(parOpcio, parIndex);
        auto* node = reinterpret_cast<tLLNodeEstructura*>(parIndex.data(kRolNode).value<quintptr>());
        if (node && fArbre.TeExpressioErronia(*node)) {
            parOpcio->palette.setColor(QPalette::Text, QColor(0xFF, 0, 0));
            // The highlighted colour is set as well, otherwise a faulty node would lose its red
            // while its row is selected.
            parOpcio->palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0, 0));
        }
    }

private:
    const tLLArbreEstructura& fArbre;
};

// Accepts null, so callers can test the focus or a lookup result directly.
bool esItem(const tLLNodeEstructura* parNode)
{
    return parNode && parNode->Tipus() == tLLTipusNodeEstructura::Item;
}

}  // namespace

// Gives the caller ownership through the tLLDialegEstructura interface, so the caller needs no
// knowledge of the concrete widget.
std::unique_ptr<tLLDialegEstructura> CreaDialegEstructura(tLLGeneradorF& parGenerador, QWidget* parPare)
{
    return std::make_unique<TLLDlgEstructuraF>(parGenerador, parPare);
}

TLLDlgEstructuraF::TLLDlgEstructuraF(tLLGeneradorF& parGenerador, QWidget* parPare)
    : QWidget(parPare), fGenerador(parGenerador),
      fArbre([&parGenerador](int parNumero) { return parGenerador.LlegeixText(parNumero); })
{
    setObjectName(QStringLiteral("TLLDlgEstructuraF"));
    resize(256, 409);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setFrameShape(QFrame::NoFrame);
    TreeView->setHeaderHidden(true);
    TreeView->setIndentation(19);
    TreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setContextMenuPolicy(Qt::DefaultContextMenu);
    TreeView->setItemDelegate(new tLLDelegatEstructura(fArbre, TreeView));
    // Both objects need the filter: a scroll area's viewport receives the mouse and context menu
    // events, while the view itself receives the keys.
    TreeView->installEventFilter(this);
    TreeView->viewport()->installEventFilter(this);
    layout->addWidget(TreeView);
    // Copies each selection change made by the user into the model. Changes made by this class run
    // with fSemafor set and are skipped here, because a half-updated view would overwrite the
    // flags still being shown.
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!fSemafor)
            llegeixSeleccio();
    });
    creaMenu();
    // With the generator still hidden the tree stays empty until someone calls ConstrueixArbre.
    if (fGenerador.isVisible())
        ConstrueixArbre();
}

// Clears the generator's pointer just when it refers to this dialog, so destroying an old instance
// does not detach a newer one.
TLLDlgEstructuraF::~TLLDlgEstructuraF()
{
    if (fGenerador.DialegEstructura == this)
        fGenerador.DialegEstructura = nullptr;
}

// Records the container the dialog is docked in. A null target means it now floats: the container
// it left is shrunk to the empty width first, while its pointer is still known.
void TLLDlgEstructuraF::FormEndDock(QWidget* parDesti)
{
    if (!parDesti && ObjecteContenidorDock)
        fGenerador.PosaAmpladaContenidorDock(ObjecteContenidorDock, tLLGeneradorF::cAmpladaPanelDockBuit);
    ObjecteContenidorDock = parDesti;
}

// Creates the actions once, with default captions. PopupMenuPopup later replaces the captions and
// decides which actions are visible and enabled for the focused node.
void TLLDlgEstructuraF::creaMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Takes the action by reference to the pointer, because it fills in the member that the
    // connections below use.
    auto item = [this](QAction*& parAccio, const char* parNom, const QString& parText) {
        parAccio = PopupMenu->addAction(parText);
        parAccio->setObjectName(QString::fromLatin1(parNom));
    };
    item(AfegirInforme, "AfegirInforme", QStringLiteral("Añadir Informe"));
    item(AfegirFusioTextes, "AfegirFusioTextes", QStringLiteral("Añadir Fusión Textos"));
    item(AfegirPDF, "AfegirPDF", QStringLiteral("Añadir PDF"));
    PopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    item(AfegirBandaMembretes, "AfegirBandaMembretes", QStringLiteral("Añadir Membretes"));
    item(AfegirBandaInicioInforme, "AfegirBandaInicioInforme", QStringLiteral("Añadir Banda Inicio Informe"));
    item(AfegirBandaCabeceraPagina, "AfegirBandaCabeceraPagina", QStringLiteral("Añadir Banda Cabecera Página"));
    item(AfegirBandaCabeceraGrupo, "AfegirBandaCabeceraGrupo", QStringLiteral("Añadir Banda Cabecera Grupo"));
    item(AfegirBandaDetall, "AfegirBandaDetall", QStringLiteral("Añadir Banda Detalle"));
    item(AfegirBandaPeuGrup, "AfegirBandaPeuGrup", QStringLiteral("Añadir Banda Pié Grupo"));
    item(AfegirBandaPeuInforme, "AfegirBandaPeuInforme", QStringLiteral("Añadir Banda Final Informe"));
    item(AfegirBandaPeuPagina, "AfegirBandaPeuPagina", QStringLiteral("Añadir Banda Pié Página"));
    PopupMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    item(AfegirGrupMenuItem, "AfegirGrupMenuItem", QStringLiteral("Añadir Grupo"));
    item(AfegirMembreteMenuItem, "AfegirMembreteMenuItem", QStringLiteral("Añadir Membrete"));
    item(AfegirText, "AfegirText", QStringLiteral("Añadir Texto"));

    connect(AfegirInforme, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirInformeClick);
    connect(AfegirFusioTextes, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirFusioTextesClick);
    connect(AfegirPDF, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirPDFClick);
    connect(AfegirText, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirTextClick);
    connect(AfegirGrupMenuItem, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirGrupClick);
    connect(AfegirBandaMembretes, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirBandaMembretesClick);
    connect(AfegirMembreteMenuItem, &QAction::triggered, this, &TLLDlgEstructuraF::AfegirMembreteClick);
    // Band kinds that share one handler. AfegirBandaMembretes is connected separately above, as it
    // follows its own path.
    const std::pair<QAction*, tLLTipoBanda> bandes[] = {
        {AfegirBandaInicioInforme, tLLTB_InicioInforme}, {AfegirBandaCabeceraPagina, tLLTB_CabeceraPagina},
        {AfegirBandaCabeceraGrupo, tLLTB_CabeceraGrupo}, {AfegirBandaDetall, tLLTB_Detalle},
        {AfegirBandaPeuGrup, tLLTB_PieGrupo},           {AfegirBandaPeuInforme, tLLTB_FinalInforme},
        {AfegirBandaPeuPagina, tLLTB_PiePagina},
    };
    // The init-capture copies the kind into each lambda; the loop's binding is gone by the time
    // the action is triggered.
    for (const auto& [accio, tipus] : bandes)
        connect(accio, &QAction::triggered, this, [this, tipus = tipus] { AfegirBandaClick(tipus); });
}

// ---- Building

void TLLDlgEstructuraF::ConstrueixArbre()
{
    // Held during the whole rebuild: clearing and filling the view can change its selection, and
    // reading that back would spoil the model's flags.
    fSemafor = true;
    // Rows and map go before the model is rebuilt, so that neither is left pointing at nodes of
    // the previous tree.
    TreeView->clear();
    fItems.clear();
    fArbre.Construeix(fGenerador.Document(), fGenerador.EditantMembrete());
    if (tLLNodeEstructura* arrel = fArbre.Arrel()) {
        QTreeWidgetItem* item = creaItem(arrel, nullptr);
        afegeixItems(arrel, item);
        // Expansion is applied in a second pass, once every row has its children. Nodes without a
        // row are passed over.
        for (tLLNodeEstructura* node : fArbre.Nodes())
            if (QTreeWidgetItem* fila = fItems.value(node))
                fila->setExpanded(node->Expandit);
    }
    // The item nodes whose frames are marked on the page are the selection.
    for (tLLNodeEstructura* node : fArbre.Nodes())
        if (esItem(node))
            if (tLLSprite* sprite = BuscaSprite(node); sprite && sprite->EstaSpriteMarcat() != tLLSpriteSPRM_No)
                node->Seleccionat = true;
    // Shows the flags while the semaphore is still set; mostraSeleccio restores the value it
    // found, so the guard holds until the next line.
    mostraSeleccio();
    fSemafor = false;
}

// Constructing the item with a parent also inserts it, after its existing siblings, and the tree
// then owns it. A null parent makes a top-level row.
QTreeWidgetItem* TLLDlgEstructuraF::creaItem(tLLNodeEstructura* parNode, QTreeWidgetItem* parPare)
{
    auto* item = parPare ? new QTreeWidgetItem(parPare) : new QTreeWidgetItem(TreeView);
    item->setText(0, parNode->Titol);
    item->setData(0, kRolNode, QVariant::fromValue(reinterpret_cast<quintptr>(parNode)));
    // The opposite direction to kRolNode: from a node to its row. A row missing here would not
    // take part in selection or title updates.
    fItems.insert(parNode, item);
    return item;
}

// Walks depth first: the row of a child is created before the call goes down into it, so a parent
// row is there for each child, and siblings keep the order of Fills().
void TLLDlgEstructuraF::afegeixItems(tLLNodeEstructura* parNode, QTreeWidgetItem* parItem)
{
    for (const auto& fill : parNode->Fills())
        afegeixItems(fill.get(), creaItem(fill.get(), parItem));
}

void TLLDlgEstructuraF::refrescaTitols()
{
    for (auto it = fItems.cbegin(); it != fItems.cend(); ++it)
        it.value()->setText(0, it.key()->Titol);
    // The red of a faulty expression is decided while painting and is not part of the text, so
    // rows whose title stays the same need this repaint too.
    TreeView->viewport()->update();
}

// Null when the object has no node or the node has no row.
QTreeWidgetItem* TLLDlgEstructuraF::ItemDe(const QObject* parObjecte) const
{
    return fItems.value(fArbre.NodeDe(parObjecte));
}

// Refreshes as much as the node calls for. Null recomputes all titles; a group recomputes the
// titles tied to its object, which can touch several nodes, so all rows are rewritten; other nodes
// update just their own row.
void TLLDlgEstructuraF::PosaTitolaEstructura(tLLNodeEstructura* parNode)
{
    if (!parNode) {
        fArbre.PosaTitols();
        refrescaTitols();
        return;
    }
    if (parNode->Tipus() == tLLTipusNodeEstructura::Grup) {
        fArbre.PosaTitols(parNode->Objecte());
        refrescaTitols();
        return;
    }
    fArbre.PosaTitol(*parNode);
    if (QTreeWidgetItem* item = fItems.value(parNode))
        item->setText(0, parNode->Titol);
}

// Several nodes may depend on one object, so the rows are all rewritten instead of looking for the
// affected ones.
void TLLDlgEstructuraF::PosaTitolsObjecte(QObject* parObjecte)
{
    fArbre.PosaTitols(parObjecte);
    refrescaTitols();
}

// Adds one component under its band without rebuilding the tree, which keeps the existing rows and
// node pointers. Returns null, with nothing added, when the band has no node or no row.
tLLNodeEstructura* TLLDlgEstructuraF::AfegeixUnItem(tLLBanda* parBanda, tLLComponent* parItem)
{
    tLLNodeEstructura* nodeBanda = fArbre.NodeDe(parBanda);
    QTreeWidgetItem* fila = fItems.value(nodeBanda);
    if (!nodeBanda || !fila)
        return nullptr;
    tLLNodeEstructura* node = fArbre.AfegeixUnItem(parItem, nodeBanda);
    // Keeps a selection signal caused by the insertion from being read as a user's choice.
    fSemafor = true;
    creaItem(node, fila);
    fSemafor = false;
    return node;
}

// ---- Selection

void TLLDlgEstructuraF::llegeixSeleccio()
{
    // The map is keyed by the node's address, so writing a flag inside the node through the cast
    // leaves the map's order and lookup intact.
    for (auto it = fItems.cbegin(); it != fItems.cend(); ++it)
        const_cast<tLLNodeEstructura*>(it.key())->Seleccionat = it.value()->isSelected();
    // No current row gives a null focus, which the callers have to expect.
    fArbre.PosaFocus(nodeDe(TreeView->currentItem()));
}

// Writes the model's focus and selection flags to the view, the reverse of llegeixSeleccio.
void TLLDlgEstructuraF::mostraSeleccio()
{
    // Saved and restored rather than cleared at the end, because this also runs inside
    // ConstrueixArbre, where the guard has to stay set.
    const bool semafor = fSemafor;
    fSemafor = true;
    QTreeWidgetItem* actual = fItems.value(fArbre.Focus());
    // NoUpdate moves the current row without touching the selection. The default behaviour would
    // select that row and drop the others; the flags are applied one by one below.
    if (actual && TreeView->currentItem() != actual)
        TreeView->setCurrentItem(actual, 0, QItemSelectionModel::NoUpdate);
    for (auto it = fItems.cbegin(); it != fItems.cend(); ++it)
        if (it.value()->isSelected() != it.key()->Seleccionat)
            it.value()->setSelected(it.key()->Seleccionat);
    if (actual)
        TreeView->scrollToItem(actual);
    fSemafor = semafor;
}

// Reads the view first, so the answer matches what is on screen even if a change has not yet
// reached the model. Null without a focus.
QObject* TLLDlgEstructuraF::ComponentNodeSeleccionat()
{
    llegeixSeleccio();
    return fArbre.Focus() ? fArbre.Focus()->Objecte() : nullptr;
}

// Answers from the model's flags as they stand, without reading the view again.
QList<QObject*> TLLDlgEstructuraF::ComponentsSeleccionats()
{
    return fArbre.ObjectesSeleccionats();
}

void TLLDlgEstructuraF::SeleccionaComponents(const QList<QObject*>& parComponents)
{
    fArbre.SeleccionaObjectes(parComponents);
    mostraSeleccio();
}

// Takes a position in the list of Nodes(). With three nodes, 0 to 2 are accepted; -1 and 3 leave
// everything as it was.
void TLLDlgEstructuraF::SeleccionaNode(int parIndex)
{
    const QList<tLLNodeEstructura*> nodes = fArbre.Nodes();
    if (parIndex < 0 || parIndex >= nodes.size())
        return;
    fArbre.PosaFocus(nodes[parIndex]);
    fArbre.SeleccionaNomesFocus();
    mostraSeleccio();
}

// Drops reports, bands and backgrounds from the selection, so that items and the remaining kinds
// keep theirs.
void TLLDlgEstructuraF::DesseleccionaInformesiBandes()
{
    for (tLLNodeEstructura* node : fArbre.Nodes())
        if (node->Tipus() == tLLTipusNodeEstructura::Informe || node->Tipus() == tLLTipusNodeEstructura::Banda
            || node->Tipus() == tLLTipusNodeEstructura::Fons)
            node->Seleccionat = false;
    // If the focus lost its own selection, it moves to the first node still selected. With none
    // left the focus stays where it was.
    if (fArbre.Focus() && !fArbre.Focus()->Seleccionat)
        for (tLLNodeEstructura* node : fArbre.Seleccionats()) {
            fArbre.PosaFocus(node);
            break;
        }
    mostraSeleccio();
}

// Brings the tree into line after a frame or zone was marked on the page. For an item the frame's
// mark is read as it is now, so the mark has to be changed before this call.
void TLLDlgEstructuraF::MarcaTreeNode(QObject* parComponent)
{
    if (!parComponent)
        return;
    tLLNodeEstructura* node = fArbre.NodeDe(parComponent);
    if (!node)
        return;
    if (esItem(node)) {
        tLLSprite* sprite = fGenerador.BuscaSprite(parComponent);
        if (fGenerador.RectangleMarcatge && fGenerador.RectangleMarcatge->isVisible()) {
            // The rubber band: as a Ctrl-click on the node.
            fArbre.PosaFocus(node);
            node->Seleccionat = !node->Seleccionat;
            mostraSeleccio();
            return;
        }
        // Asks for the keyboard's present state, as no event reaches this method to take the
        // modifiers from.
        const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
        // The new selection is gathered before DesseleccionaTot clears the flags it is taken from.
        // With A and B selected and Ctrl held, marking C gives A, B, C with the focus on C;
        // unmarking C gives A, B with the focus on A. Without Ctrl, marking C leaves C alone.
        QList<tLLNodeEstructura*> nous;
        if (ctrl)
            for (tLLNodeEstructura* seleccionat : fArbre.Seleccionats())
                if (seleccionat != node && esItem(seleccionat))
                    nous << seleccionat;
        const bool marcat = sprite && sprite->EstaSpriteMarcat() != tLLSpriteSPRM_No;
        if (marcat)
            nous << node;
        fArbre.DesseleccionaTot();
        for (tLLNodeEstructura* n : nous)
            n->Seleccionat = true;
        if (marcat)
            fArbre.PosaFocus(node);
        else if (!nous.isEmpty())
            fArbre.PosaFocus(nous.first());
        mostraSeleccio();
        return;
    }
    if (node->Tipus() == tLLTipusNodeEstructura::Banda || node->Tipus() == tLLTipusNodeEstructura::Fons
        || node->Tipus() == tLLTipusNodeEstructura::Informe) {
        // Reports, bands and backgrounds are selected alone, whatever the keyboard state.
        fArbre.PosaFocus(node);
        fArbre.SeleccionaNomesFocus();
        mostraSeleccio();
    }
}

// ---- Activating the focused node

QList<tLLSpriteZonaAmbSprites*> TLLDlgEstructuraF::zonesPagina() const
{
    QList<tLLSpriteZonaAmbSprites*> zones;
    if (fGenerador.PanelInforme)
        zones << fGenerador.PanelInforme;
    zones << fGenerador.Zones();
    return zones;
}

// Finds the frame whose DadesPtr is the node's object. The zone's SpriteCursor is passed over, so
// a match is a frame other than that one. Null for nodes that are not items and for items with no
// frame on the page.
tLLSprite* TLLDlgEstructuraF::BuscaSprite(const tLLNodeEstructura* parNode) const
{
    if (!esItem(parNode))
        return nullptr;
    for (tLLSpriteZonaAmbSprites* zona : zonesPagina())
        for (tLLSprite* sprite : zona->LlistaSprites)
            if (sprite->DadesPtr == parNode->Objecte() && sprite != zona->SpriteCursor)
                return sprite;
    return nullptr;
}

// Removes the marks directly from the frames and repaints just the zones where something changed.
void TLLDlgEstructuraF::desmarcaFrames()
{
    for (tLLSpriteZonaAmbSprites* zona : zonesPagina()) {
        bool canvi = false;
        for (tLLSprite* sprite : zona->LlistaSprites)
            if (sprite->EdicioMarquesSeleccio) {
                sprite->EdicioMarquesSeleccio.reset();
                canvi = true;
            }
        if (canvi)
            zona->update();
    }
}

// Carries the tree's selection over to the frames on the page. Frames already in the wanted state
// are left alone.
void TLLDlgEstructuraF::marcaFramesSeleccio()
{
    // Counting stops at two, as only none, one or several matters. Items without a frame are not
    // counted: with three items selected and one frame on the page, that frame gets the single
    // mark Si.
    int marcats = 0;
    for (tLLNodeEstructura* node : fArbre.Seleccionats())
        if (esItem(node) && BuscaSprite(node) && ++marcats >= 2)
            break;
    for (tLLSpriteZonaAmbSprites* zona : zonesPagina())
        for (tLLSprite* sprite : zona->LlistaSprites) {
            if (sprite == zona->SpriteCursor || !sprite->DadesPtr)
                continue;
            tLLNodeEstructura* node = fArbre.NodeDe(sprite->DadesPtr);
            if (!node)
                continue;
            // With two or more, each selected frame is asked for PrimerGrup; the rule that leaves
            // one first member in a group is the one NormalitzaMarquesGrup describes.
            const tLLSpriteTipusMarcatge marca = !node->Seleccionat ? tLLSpriteSPRM_No
                                                 : marcats < 2        ? tLLSpriteSPRM_Si
                                                                      : tLLSpriteSPRM_PrimerGrup;
            if (sprite->EstaSpriteMarcat() != marca)
                sprite->EdicioMostraMarquesSeleccio(marca);
        }
}

void TLLDlgEstructuraF::carregaPropietats()
{
    if (fGenerador.DialegPropietats)
        fGenerador.DialegPropietats->CarregaPropietats();
}

// The step that follows each change of focus: it settles the selection, loads the panel that
// matches the focused node if another one is showing, then updates frame marks and properties.
// Without a focus it does nothing.
void TLLDlgEstructuraF::CanviatTreeNodeActiu()
{
    llegeixSeleccio();
    tLLNodeEstructura* focus = fArbre.Focus();
    if (!focus)
        return;
    // The rule may change the flags just read, so they have to be shown again before going on.
    fArbre.AplicaReglaSeleccio();
    mostraSeleccio();

    if (tLLInforme* informe = fArbre.InformeDelNode(focus)) {
        // The background counts as being edited on its own node and on its direct children. Going
        // from a band to the background of the same report therefore reloads the page, although
        // the report is the same.
        bool fons = focus->Tipus() == tLLTipusNodeEstructura::Fons;
        if (focus->Pare() && focus->Pare()->Tipus() == tLLTipusNodeEstructura::Fons)
            fons = true;
        if (informe != fGenerador.InformeMostrat || fons != fGenerador.EditantFondo) {
            // Set before the load, so that the page is loaded with the new mode already in force.
            fGenerador.EditantFondo = fons;
            fGenerador.CarregaInformeAPanelInforme(informe);
        }
    }
    tLLNodeEstructura* n = focus;
    // A focused document stands for its first part when choosing the text or PDF to show; the
    // focus itself does not move.
    if (focus->Tipus() == tLLTipusNodeEstructura::Document && !focus->Fills().empty())
        n = focus->Fills().front().get();
    if (n->Tipus() == tLLTipusNodeEstructura::FusioRTF || n->Tipus() == tLLTipusNodeEstructura::Text) {
        tLLRTF* texte = dynamic_cast<tLLRTF*>(n->Objecte());
        if (!texte)
            if (auto* fusio = dynamic_cast<tLLFusionRTF*>(n->Objecte())) {
                // A fusion shows its first child that is a tLLComponent. The search ends there: if
                // that component is not a tLLRTF, the text is null and later children are not
                // tried.
                const QObjectList fills = fusio->children();
                for (QObject* fill : fills)
                    if (dynamic_cast<tLLComponent*>(fill)) {
                        texte = dynamic_cast<tLLRTF*>(fill);
                        break;
                    }
            }
        if (fGenerador.RTFMostrat != texte)
            fGenerador.CarregaRTFAPanelRTF(texte);
    } else if (auto* pdf = dynamic_cast<tLLPDF*>(n->Objecte())) {
        if (fGenerador.PDFMostrat != pdf)
            fGenerador.CarregaPDFAPanelPDF(pdf);
    }

    // Marking comes before the properties are loaded, and the return keeps the code below from
    // removing those marks again.
    if (esItem(focus)) {
        marcaFramesSeleccio();
        carregaPropietats();
        return;
    }
    // Nodes of kind Altre leave both the marks and the properties as they are.
    if (focus->Tipus() != tLLTipusNodeEstructura::Altre) {
        desmarcaFrames();
        carregaPropietats();
    }
}

// ---- Mouse and keys

bool TLLDlgEstructuraF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == TreeView->viewport()) {
        if (parEvent->type() == QEvent::MouseButtonRelease) {
            auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            if (ratoli->button() == Qt::LeftButton) {
                // Taken now and copied into the lambda, since the event no longer exists when the
                // queued call runs.
                const bool ctrl = ratoli->modifiers() & Qt::ControlModifier;
                // The view updates its own selection first.
                QMetaObject::invokeMethod(
                    this,
                    [this, ctrl] {
                        llegeixSeleccio();
                        if (!ctrl)
                            fArbre.SeleccionaNomesFocus();
                        mostraSeleccio();
                        CanviatTreeNodeActiu();
                    },
                    Qt::QueuedConnection);
                // The release still has to reach the view, which would otherwise not finish its
                // own handling of the click.
                return false;
            }
        }
        if (parEvent->type() == QEvent::ContextMenu) {
            auto* menu = static_cast<QContextMenuEvent*>(parEvent);
            // A right click selects the node under it first.
            if (QTreeWidgetItem* item = TreeView->itemAt(menu->pos())) {
                // Guarded so that the selection signal is ignored; the view is read once, after
                // the current row has settled.
                fSemafor = true;
                TreeView->setCurrentItem(item);
                fSemafor = false;
                llegeixSeleccio();
            }
            // A click on empty space selects nothing new, and the menu opens for the node that
            // already has the focus.
            PopupMenuPopup(menu->globalPos());
            return true;
        }
    }
    if (parObjecte == TreeView) {
        if (parEvent->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(parEvent);
            // The keypad flag is masked out so that its arrow keys count as plain keys. Down
            // passes, whereas Shift+Down or Ctrl+Down is swallowed, and so is a key pressed while
            // a mouse button is held.
            const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
            if (mods != Qt::NoModifier || QGuiApplication::mouseButtons() != Qt::NoButton)
                return true;
        } else if (parEvent->type() == QEvent::KeyRelease) {
            auto* tecla = static_cast<QKeyEvent*>(parEvent);
            // Acts on the real release, not on auto-repeat. Holding Down runs through the rows and
            // loads the panel once, for the row where it stops. Releasing Ctrl alone is ignored,
            // as it moves no row.
            if (tecla->key() != Qt::Key_Control && !tecla->isAutoRepeat())
                CanviatTreeNodeActiu();
        }
    }
    return QWidget::eventFilter(parObjecte, parEvent);
}

// Whether the tree has the keyboard focus, which is unrelated to the focused node of fArbre.
bool TLLDlgEstructuraF::TeFocus()
{
    return TreeView->hasFocus();
}

// Like the three queries after it, this looks at the model's focus alone, not at the rest of the
// selection, and is false without a focus.
bool TLLDlgEstructuraF::NodeSeleccionatEsRTF()
{
    tLLNodeEstructura* focus = fArbre.Focus();
    return focus && (focus->Tipus() == tLLTipusNodeEstructura::Text || focus->Tipus() == tLLTipusNodeEstructura::FusioRTF);
}

bool TLLDlgEstructuraF::NodeSeleccionatEsPDF()
{
    return fArbre.Focus() && fArbre.Focus()->Tipus() == tLLTipusNodeEstructura::PDF;
}

bool TLLDlgEstructuraF::NodeSeleccionatEsIFR()
{
    return fArbre.Focus() && fArbre.Focus()->Tipus() == tLLTipusNodeEstructura::Informe;
}

bool TLLDlgEstructuraF::NodeSeleccionatEsDOC()
{
    return fArbre.Focus() && fArbre.Focus()->Tipus() == tLLTipusNodeEstructura::Document;
}

// ---- The pop-up menu

void TLLDlgEstructuraF::PopupMenuPopup(const QPoint& parPosicio)
{
    if (!fArbre.Focus())
        return;
    // The actions work on one node, so a multiple selection is reduced to the focus and activated
    // before the menu's state is worked out from the tree.
    fArbre.SeleccionaNomesFocus();
    mostraSeleccio();
    CanviatTreeNodeActiu();
    const tLLEstatMenuEstructura estat = EstatMenuEstructura(fArbre);
    const std::pair<QAction*, int> textos[] = {
        {AfegirInforme, 4200},           {AfegirFusioTextes, 4211},        {AfegirPDF, 4214},
        {AfegirBandaMembretes, 4201},    {AfegirBandaInicioInforme, 4202}, {AfegirBandaCabeceraPagina, 4203},
        {AfegirBandaCabeceraGrupo, 4204}, {AfegirBandaDetall, 4205},       {AfegirBandaPeuGrup, 4206},
        {AfegirBandaPeuInforme, 4207},   {AfegirBandaPeuPagina, 4208},     {AfegirGrupMenuItem, 4209},
        {AfegirMembreteMenuItem, 4210},  {AfegirText, 4212},
    };
    for (const auto& [accio, numero] : textos) {
        const QString text = fGenerador.LlegeixText(numero);
        // An empty text keeps the caption the action already has.
        if (!text.isEmpty())
            accio->setText(text);
    }
    for (QAction* accio : {AfegirInforme, AfegirFusioTextes, AfegirPDF})
        accio->setVisible(estat.AfegirParts);
    AfegirGrupMenuItem->setVisible(estat.AfegirGrup);
    for (QAction* accio : {AfegirBandaMembretes, AfegirBandaInicioInforme, AfegirBandaCabeceraPagina,
                           AfegirBandaCabeceraGrupo, AfegirBandaDetall, AfegirBandaPeuGrup, AfegirBandaPeuInforme,
                           AfegirBandaPeuPagina})
        accio->setVisible(estat.AfegirBandes);
    AfegirMembreteMenuItem->setVisible(estat.AfegirMembrete);
    AfegirText->setVisible(estat.AfegirText);
    // These two can be shown yet greyed out: visibility depends on the kind of node, and this flag
    // on whether the band can be added now.
    AfegirBandaPeuPagina->setEnabled(estat.PeuPaginaActiu);
    AfegirBandaMembretes->setEnabled(estat.MembretesActiu);
    // popup() returns at once; the chosen action arrives later through its triggered signal.
    PopupMenu->popup(parPosicio);
}

// Common ending of the add commands. A null object, or one without a node, still gets the tree
// rebuilt, but no selection is imposed.
void TLLDlgEstructuraF::reconstrueixISelecciona(QObject* parObjecte)
{
    ConstrueixArbre();
    tLLNodeEstructura* node = fArbre.NodeDe(parObjecte);
    if (!node)
        return;
    fArbre.PosaFocus(node);
    // The rebuild may have selected the node already, together with others whose frames are
    // marked; that group is then kept.
    if (!node->Seleccionat)
        fArbre.SeleccionaNomesFocus();
    mostraSeleccio();
    CanviatTreeNodeActiu();
}

void TLLDlgEstructuraF::AfegirInformeClick()
{
    tLLDocument* document = fGenerador.Document();
    if (!document || !fArbre.Focus())
        return;
    tLLInforme* informe =
        AfegeixInformeADocument(*document, fGenerador.StreamMembretesLlistes, fGenerador.StreamMembretesTextes);
    fGenerador.EditantFondo = false;
    // The page is loaded before the tree is rebuilt, because ConstrueixArbre takes the item
    // selection from the frames on the page.
    fGenerador.CarregaInformeAPanelInforme(informe);
    reconstrueixISelecciona(informe);
}

void TLLDlgEstructuraF::AfegirFusioTextesClick()
{
    tLLDocument* document = fGenerador.Document();
    if (!document || !fArbre.Focus())
        return;
    tLLRTF* texte = nullptr;
    // Returns the fusion and, through the second argument, its text: the text goes to the editing
    // panel and the fusion is selected in the tree.
    tLLFusionRTF* fusio = AfegeixFusioADocument(*document, texte);
    fGenerador.CarregaRTFAPanelRTF(texte);
    reconstrueixISelecciona(fusio);
}

void TLLDlgEstructuraF::AfegirPDFClick()
{
    tLLDocument* document = fGenerador.Document();
    if (!document || !fArbre.Focus())
        return;
    QFileDialog dialeg(&fGenerador, QStringLiteral("Importar PDF"));
    dialeg.setObjectName(QStringLiteral("OpenDialog"));
    dialeg.setNameFilter(QStringLiteral("Documento PDF (*.pdf)"));
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setSizeGripEnabled(true);
    // Cancelling, or accepting without a file, leaves the document and the tree untouched.
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    tLLPDF* pdf = AfegeixPDFADocument(*document, dialeg.selectedFiles().first());
    // A null result means there is no PDF to load or select; the tree is still rebuilt.
    if (pdf)
        fGenerador.CarregaPDFAPanelPDF(pdf);
    ConstrueixArbre();
    if (pdf)
        reconstrueixISelecciona(pdf);
}

void TLLDlgEstructuraF::AfegirTextClick()
{
    tLLNodeEstructura* focus = fArbre.Focus();
    if (!focus)
        return;
    const tLLEditantMembrete mode = fGenerador.EditantMembrete();
    // The fusion that receives the text depends on the focused object and on the letterhead mode;
    // with none suitable the command does nothing.
    tLLFusionRTF* fusio = FusioPerTexteNou(focus->Objecte(), mode);
    if (!fusio)
        return;
    tLLRTF* texte = AfegeixTexteAFusio(*fusio, mode);
    fGenerador.CarregaRTFAPanelRTF(texte);
    if (mode == tLLem_No) {
        reconstrueixISelecciona(fusio);
    } else {
        ConstrueixArbre();
        // In letterhead mode the tree ends with nothing selected, and CanviatTreeNodeActiu is not
        // run, so the text just loaded stays in its panel.
        fArbre.DesseleccionaTot();
        mostraSeleccio();
    }
}

void TLLDlgEstructuraF::AfegirGrupClick()
{
    tLLInforme* informe = fArbre.InformeDelNode(fArbre.Focus());
    if (!informe)
        return;
    tLLGrupo* grup = fGenerador.GAfegeixGrup(informe);
    reconstrueixISelecciona(grup);
}

void TLLDlgEstructuraF::AfegirBandaClick(int parTipus)
{
    tLLInforme* informe = fArbre.InformeDelNode(fArbre.Focus());
    if (!informe)
        return;
    // The callback lets the shared function create bands through the generator while it decides
    // itself what to add. It returns the object to select, which is then looked up in the rebuilt
    // tree.
    QObject* seleccio = AfegeixBandaAInforme(*informe, tLLTipoBanda(parTipus),
                                             [this](tLLInforme& parInforme, tLLTipoBanda parTipusBanda) {
                                                 return fGenerador.GAfegeixBanda(&parInforme, parTipusBanda);
                                             });
    fGenerador.CarregaInformeAPanelInforme(informe);
    reconstrueixISelecciona(seleccio);
}

void TLLDlgEstructuraF::AfegirBandaMembretesClick()
{
    tLLInforme* informe = fArbre.InformeDelNode(fArbre.Focus());
    // A report that already prints letterheads is left alone, so repeating the command adds
    // nothing.
    if (!informe || informe->ImprimirMembretes)
        return;
    QObject* seleccio = AfegeixMembretesAInforme(*informe);
    fGenerador.CarregaInformeAPanelInforme(informe);
    // Without an object to select, the report itself takes the selection.
    reconstrueixISelecciona(seleccio ? seleccio : informe);
}

void TLLDlgEstructuraF::AfegirMembreteClick()
{
    tLLDocument* document = fGenerador.Document();
    if (!document || !fArbre.Focus())
        return;
    tLLBanda* banda = AfegeixMembreteLlistes(*document);
    // The report is the band's grandparent. Without a band it is null, the page is loaded with no
    // report, and the tree is merely rebuilt.
    auto* informe = banda ? dynamic_cast<tLLInforme*>(banda->parent()->parent()) : nullptr;
    fGenerador.CarregaInformeAPanelInforme(informe);
    reconstrueixISelecciona(banda);
}

// ---- Deleting

void TLLDlgEstructuraF::EsborraObjectesMarcats()
{
    llegeixSeleccio();
    tLLAccionsEsborrat accions;
    accions.Missatge = [this](int parText) {
        MissatgeDlg(fGenerador.LlegeixText(parText), mtInformation, mbOK, 0, QString(), mbdOK);
    };
    accions.EsborraFrames = [this](const QList<QObject*>& parObjectes) {
        for (tLLSpriteZonaAmbSprites* zona : zonesPagina()) {
            // Frames are collected first and deleted afterwards, because deleting while walking
            // LlistaSprites would alter the list under the loop.
            QList<tLLSprite*> esborrar;
            for (tLLSprite* sprite : zona->LlistaSprites)
                if (sprite->DadesPtr && parObjectes.contains(sprite->DadesPtr))
                    esborrar << sprite;
            for (tLLSprite* sprite : esborrar)
                zona->DeleteSprite(sprite);
            zona->update();
        }
    };
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    const tLLResultatEsborrat resultat = ::EsborraObjectesMarcats(fArbre, accions);
    if (!resultat.Esborrat && !resultat.BandaTractada) {
        mostraSeleccio();
        return;
    }
    // Reloading the page and rebuilding the tree come before the neighbour is used. A QPointer
    // turns null should the object be destroyed meanwhile, where a plain pointer would dangle.
    QPointer<QObject> vei = resultat.Vei;
    tLLInforme* informe = resultat.Informe;
    if (resultat.BandaTractada && informe)
        fGenerador.CarregaInformeAPanelInforme(informe);
    else if (resultat.BandaTractada && !informe && fGenerador.InformeMostrat
             && !fGenerador.Document()->Parts().contains(fGenerador.InformeMostrat))
        fGenerador.CarregaInformeAPanelInforme(nullptr);
    ConstrueixArbre();
    // Removing items can affect expressions elsewhere in the report, so they are checked again,
    // which matters for the nodes drawn in red.
    if (resultat.ItemsEsborrats && informe)
        VerificaExpressionsCorrectes(*informe);
    // Looked up after the rebuild, since it needs nodes of the new tree. When none is suitable,
    // the selection is left empty.
    tLLNodeEstructura* node = NodeDespresDEsborrar(fArbre, vei.data());
    if (!node) {
        fArbre.DesseleccionaTot();
        mostraSeleccio();
        return;
    }
    fArbre.PosaFocus(node);
    if (!node->Seleccionat)
        fArbre.SeleccionaNomesFocus();
    mostraSeleccio();
    CanviatTreeNodeActiu();
}
