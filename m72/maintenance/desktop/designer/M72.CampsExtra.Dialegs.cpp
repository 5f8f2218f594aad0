/*
 * Provides the tool window that accompanies the extra-fields designer: a tree of tabs, a tree of
 * labels, frames and fields, and the properties dialog, over buttons for import, export, accept
 * and cancel. The dialogs reach the design through the frame that owns the window, so the model
 * must be set before the window is built. Selection travels both ways between the structure tree
 * and the frame's sizing handles, with a flag that stops one direction from setting off the other.
 * Fields placed on no tab are represented by objects that the structure dialog owns itself. Import
 * replaces the model's contents, after which both trees are rebuilt.
 */
#include "M72.CampsExtra.Dialegs.h"

#include "DesignerText.h"
#include "ExtraFieldDesignRules.h"
#include "ExtraFieldTabs.h"
#include "M72.CampsExtra.Frame.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Errors.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString cFiltreConfiguracio = QStringLiteral("Configuración Campos Extra(*.xml)");

// The caller owns the dialog; both callers hold it in a unique_ptr, so it goes when they return
// instead of staying with its parent widget.
QFileDialog* dialegConfiguracio(QWidget* parPare, QFileDialog::AcceptMode parMode)
{
    auto* dialeg = new QFileDialog(parPare);
    dialeg->setOption(QFileDialog::DontUseNativeDialog);
    dialeg->setAcceptMode(parMode);
    dialeg->setFileMode(parMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialeg->setNameFilter(cFiltreConfiguracio);
    // An existing file is replaced without a question.
    dialeg->setOption(QFileDialog::DontConfirmOverwrite);
    return dialeg;
}

// Gives an empty name for a null object and for labels and frames, which are linked to no field.
QString campNode(const tM72cExtraControl* parObjecte)
{
    auto* enllacat = dynamic_cast<const tM72cExtraControlEnllacataCamp*>(parObjecte);
    return enllacat ? enllacat->Camp : QString();
}

void treuCampEstructura(tM72cExtraEstructura& parEstructura, const QString& parNom)
{
    // Stops at the first match: removing an entry shifts the ones after it, so the loop must not
    // go on with the old index.
    for (qsizetype i = 0; i < parEstructura.size(); ++i)
        if (parEstructura.at(i).NomCamp.compare(parNom, Qt::CaseInsensitive) == 0) {
            parEstructura.removeAt(i);
            return;
        }
}

}  // namespace

// ---- Container

TM72CampsExtraFinestraDlgContenidora::TM72CampsExtraFinestraDlgContenidora(QWidget* aOwner)
    : QWidget(aOwner, Qt::Window | Qt::Tool), Frame(qobject_cast<TM72cExtraFrameDisseny*>(aOwner))
{
    // The owner has to be the designer frame itself: the model, the handles and the button actions
    // are all reached through it.
    if (!Frame)
        throw EM72Error(QStringLiteral("tM72CampsExtraFinestraDlgContenidora: Owner incorrecto"));
    setObjectName(QStringLiteral("TM72CampsExtraFinestraDlgContenidora"));
    setWindowTitle(TextDissenyCampsExtra(3750));
    PanelPerDockDialegs = new QWidget(this);
    PanelPerDockDialegs->setObjectName(QStringLiteral("PanelPerDockDialegs"));
    Splitter = new QSplitter(Qt::Vertical, PanelPerDockDialegs);
    auto* disposicio = new QVBoxLayout(PanelPerDockDialegs);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(Splitter);
    DlgPestanyes = new TM72CampsExtraFinestraDlgPestanyes(this);
    DlgEstructura = new TM72CampsExtraFinestraDlgEstructura(this);
    DlgPropietats = new TM72CampsExtraFinestraDlgPropietats(this);
    Splitter->addWidget(DlgPestanyes);
    Splitter->addWidget(DlgEstructura);
    Splitter->addWidget(DlgPropietats);
    // These factors share out later changes of height; the proportions at opening are set in
    // showEvent.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 3);
    Splitter->setStretchFactor(2, 4);
    auto boto = [this](const char* parNom, int parText) {
        auto* b = new QPushButton(TextDissenyCampsExtra(parText), this);
        b->setObjectName(QLatin1String(parNom));
        return b;
    };
    BotoINT = boto("BotoINT", 3741);
    BotoESC = boto("BotoESC", 3742);
    BotoImportar = boto("BotoImportar", 3739);
    BotoExportar = boto("BotoExportar", 3740);
    connect(BotoINT, &QPushButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoESC, &QPushButton::clicked, this, [this] { BotoESCClick(); });
    connect(BotoImportar, &QPushButton::clicked, this, [this] { BotoImportarClick(); });
    connect(BotoExportar, &QPushButton::clicked, this, [this] { BotoExportarClick(); });
    // The trees are filled after all three dialogs exist, and they read the frame's model here, so
    // the frame must have its model before this window is created.
    DlgPestanyes->ConstrueixArbre();
    DlgEstructura->ConstrueixArbre();
    resize(330, 600);
}

// Asks the frame each time instead of keeping a copy of the pointer, so the dialogs follow the
// frame's current model.
tM72cExtraControls* TM72CampsExtraFinestraDlgContenidora::cExtraControls() const
{
    return Frame->cExtraControls;
}

void TM72CampsExtraFinestraDlgContenidora::resizeEvent(QResizeEvent*)
{
    const int alt = BotoINT->sizeHint().height();
    // The buttons are placed by hand under the panel. With a window height of 600 and buttons 24
    // high, the panel covers 4 to 564 and the buttons start at 570.
    PanelPerDockDialegs->setGeometry(4, 4, width() - 8, height() - alt - 16);
    // Takes off two 4-pixel margins and three 4-pixel gaps: a width of 330 gives buttons of 77 at
    // x = 4, 85, 166 and 247.
    const int ample = (width() - 8 - 12) / 4;
    int x = 4;
    for (QPushButton* b : {BotoImportar, BotoExportar, BotoINT, BotoESC}) {
        b->setGeometry(x, height() - alt - 6, ample, alt);
        x += ample + 4;
    }
}

void TM72CampsExtraFinestraDlgContenidora::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Repeats the height given to the panel in resizeEvent; the two must change together. The
    // shares are 15, 35 and 50 percent, so 560 pixels become 84, 196 and 280. They are set again
    // at each show, which also returns the tabs tree to its first node.
    const int util = height() - BotoINT->sizeHint().height() - 16;
    Splitter->setSizes({util * 15 / 100, util * 35 / 100, util * 50 / 100});
    DlgPestanyes->MarcaTreeNodePestanyaDelFrame(0);
}

// Gathers the screen measures, lets LlocFinestraDialegsCampsExtra choose the rectangle, then shows
// the window and trims it. Without a host it opens at the top-left of the work area, 330 x 600.
void TM72CampsExtraFinestraDlgContenidora::Colloca()
{
    QWidget* host = Frame->fFormContenidora;
    QWidget* principal = FinestraPrincipalPantalla();
    QScreen* pantalla = host && host->screen() ? host->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->availableGeometry();
    // The main window's client area: the header, the side panel and the windows inside it.
    auto* mainWindow = qobject_cast<QMainWindow*>(principal);
    QWidget* client = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : principal;
    tM72MesuresFinestraDialegs mesures;
    // This is the x of the work area's right edge, not a width: on a second screen starting at
    // 1920 and 1920 wide it is 3840, which matches the global coordinates used for the host.
    mesures.AmpladaPantalla = area.x() + area.width();
    mesures.MargeSuperiorMDI = DonaAlcadaCapcalera();
    mesures.DesplacamentSuperiorMDI = DonaMargeSuperiorMDI();
    // Without a main window (a window designed on its own) the screen's work area stands for it.
    mesures.AlcadaUtilMDI = client ? DonaAlcadaClientMDI() : area.height();
    mesures.AmpladaPanellLateral = DonaAmpladaPanellLateral();
    mesures.TopClientPrincipal = client ? client->mapToGlobal(QPoint(0, 0)).y() : area.y();
    QRect lloc(area.topLeft(), QSize(330, 600));
    if (host) {
        QWidget* marc = host->isWindow() ? host : host->window();
        auto* subfinestra = qobject_cast<QMdiSubWindow*>(host->parentWidget());
        // The modal rule also serves a host that sits in no MDI subwindow and the case without a
        // main window, as the other rule needs both. It measures the frame of the top-level
        // window, which may not be the host itself.
        if (host->isModal() || !subfinestra || !client) {
            lloc = LlocFinestraDialegsCampsExtra(true, marc->frameGeometry(), 330, mesures);
        } else {
            // Its place in the windows' area as if in the main window's client area.
            const QRect enArea = subfinestra->geometry();
            const QPoint origen = client->mapToGlobal(enArea.topLeft());
            lloc = LlocFinestraDialegsCampsExtra(false, QRect(origen, enArea.size()), 330, mesures);
        }
    }
    resize(lloc.size());
    move(lloc.topLeft());

    show();
    // Its buttons stay on the screen: the window is no taller than the work area below its top.
    const int sobra = frameGeometry().bottom() - area.bottom();
    if (sobra > 0)
        resize(width(), qMax(minimumHeight(), height() - sobra));
    raise();
}

void TM72CampsExtraFinestraDlgContenidora::BotoINTClick()
{
    Frame->BotoINTClick();
}

void TM72CampsExtraFinestraDlgContenidora::BotoESCClick()
{
    Frame->BotoESCClick();
}

void TM72CampsExtraFinestraDlgContenidora::BotoExportarClick()
{
    // Handles waiting events, such as repaints, before the modal dialog opens.
    QCoreApplication::processEvents();
    std::unique_ptr<QFileDialog> dialeg(dialegConfiguracio(this, QFileDialog::AcceptSave));
    // Asks until a file is written or the user cancels. The same dialog object is shown again
    // after a failure, so the user can correct the name.
    for (;;) {
        if (dialeg->exec() != QDialog::Accepted || dialeg->selectedFiles().isEmpty())
            return;
        if (ExportaFitxer(dialeg->selectedFiles().first()))
            return;
    }
}

bool TM72CampsExtraFinestraDlgContenidora::ExportaFitxer(const QString& parFitxer)
{
    QString cami = parFitxer;
    // A name without an extension gets one: "disseny" becomes "disseny.XML", while "disseny.bak"
    // stays as typed. The file dialog has not seen the completed name, and an existing file of
    // that name is replaced as well.
    if (QFileInfo(cami).suffix().isEmpty())
        cami += QStringLiteral(".XML");
    QString error;
    if (ExportaConfiguracioCampsExtra(*cExtraControls(), cami, error))
        return true;
    // A file that cannot be created is told; the caller asks for another name.
    MissatgeDlgText(TextDissenyCampsExtra(3762).arg(QDir::toNativeSeparators(cami), error), mtWarning, mbOK, 0, 3750,
                    mbdOK);
    return false;
}

void TM72CampsExtraFinestraDlgContenidora::BotoImportarClick()
{
    QCoreApplication::processEvents();
    std::unique_ptr<QFileDialog> dialeg(dialegConfiguracio(this, QFileDialog::AcceptOpen));
    if (dialeg->exec() != QDialog::Accepted || dialeg->selectedFiles().isEmpty())
        return;
    ImportaFitxer(dialeg->selectedFiles().first());
}

bool TM72CampsExtraFinestraDlgContenidora::ImportaFitxer(const QString& parFitxer)
{
    // The handles belong to the objects of the present design, so they go before the import
    // replaces those objects. A refused file therefore leaves the model as it was but nothing
    // marked on the surface.
    Frame->AlliveraNodesMarcatge();
    if (!ImportaConfiguracioCampsExtra(*cExtraControls(), parFitxer)) {
        MissatgeDlgNum(3763, mtWarning, mbOK, 0, 3750, mbdOK);
        return false;
    }
    // The properties shown are those of an object from the replaced design.
    DlgPropietats->hide();
    // The tabs first: an object whose field the file's structure lacks goes there, before the
    // trees list the objects.
    Frame->OmpleContingutScrollboxes();
    DlgPestanyes->ConstrueixArbre();
    DlgEstructura->ConstrueixArbre();
    return true;
}

// ---- Tabs dialog

TM72CampsExtraFinestraDlgPestanyes::TM72CampsExtraFinestraDlgPestanyes(TM72CampsExtraFinestraDlgContenidora* aOwner)
    : QWidget(aOwner), FinestraDlgs(aOwner)
{
    if (!aOwner)
        throw EM72Error(QStringLiteral("TM72CampsExtraFinestraDlgPestanyes : Owner incorrecto"));
    setObjectName(QStringLiteral("TM72CampsExtraFinestraDlgPestanyes"));
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(TreeView);
    // itemClicked comes from the mouse alone, so selecting a node from code, as
    // MarcaTreeNodePestanyaDelFrame does, does not run TreeViewClick and does not change the
    // frame's page.
    connect(TreeView, &QTreeWidget::itemClicked, this, [this] { TreeViewClick(); });
}

void TM72CampsExtraFinestraDlgPestanyes::ConstrueixArbre()
{
    TreeView->clear();
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    const int n = model->PestanyaCount();
    for (int i = 0; i < n; ++i) {
        const QString texte = model->Pestanya(i).Texte;
        // A single tab is captioned without a number; with several, the number counts from 1 while
        // the index kept in the node counts from 0.
        const QString caption = n == 1 ? TextDissenyCampsExtra(3802) + QStringLiteral(" \"") + texte + u'"'
                                       : TextDissenyCampsExtra(3800) + u' ' + QString::number(i + 1)
                                             + QStringLiteral(" \"") + texte + u'"';
        auto* node = new QTreeWidgetItem(TreeView, {caption});
        node->setData(0, Qt::UserRole, i);
    }
}

tM72cExtraControlScrollbox* TM72CampsExtraFinestraDlgPestanyes::PestanyaDeNode(QTreeWidgetItem* parNode) const
{
    if (!parNode)
        return nullptr;
    // The node holds an index, not a pointer, so it is resolved against the model as it is now. An
    // index past the last tab gives null, and the tree has to be rebuilt when the tabs change.
    const int i = parNode->data(0, Qt::UserRole).toInt();
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    return i >= 0 && i < model->PestanyaCount() ? &model->Pestanya(i) : nullptr;
}

QTreeWidgetItem* TM72CampsExtraFinestraDlgPestanyes::NodeDePestanya(const tM72cExtraControlScrollbox* parPestanya) const
{
    for (int i = 0; i < TreeView->topLevelItemCount(); ++i)
        if (PestanyaDeNode(TreeView->topLevelItem(i)) == parPestanya)
            return TreeView->topLevelItem(i);
    return nullptr;
}

void TM72CampsExtraFinestraDlgPestanyes::TreeViewClick()
{
    QTreeWidgetItem* node = TreeView->currentItem();
    if (!node)
        return;
    // The page changes before the properties load, so they are read with the clicked tab in front.
    // The focus then goes to the structure tree, whose event filter handles the Delete key.
    FinestraDlgs->Frame->CanviaPaginaSiEsPot(TreeView->indexOfTopLevelItem(node), true);
    FinestraDlgs->DlgPropietats->CarregaPropietats(this);
    FinestraDlgs->DlgEstructura->TreeView->setFocus();
}

// Marks the tab in this tree without asking the frame to change page. An index outside the tree,
// as with no tabs, is ignored.
void TM72CampsExtraFinestraDlgPestanyes::MarcaTreeNodePestanyaDelFrame(int pIndex)
{
    if (pIndex < 0 || pIndex >= TreeView->topLevelItemCount())
        return;
    TreeView->clearSelection();
    TreeView->setCurrentItem(TreeView->topLevelItem(pIndex));
    TreeView->topLevelItem(pIndex)->setSelected(true);
    FinestraDlgs->DlgPropietats->CarregaPropietats(this);
    FinestraDlgs->DlgEstructura->TreeView->setFocus();
}

// ---- Structure dialog

TM72CampsExtraFinestraDlgEstructura::TM72CampsExtraFinestraDlgEstructura(TM72CampsExtraFinestraDlgContenidora* aOwner)
    : QWidget(aOwner), FinestraDlgs(aOwner), Frame(aOwner ? aOwner->Frame : nullptr)
{
    if (!aOwner)
        throw EM72Error(QStringLiteral("TM72MXDlgEstructuraF: Owner incorrecto"));
    setObjectName(QStringLiteral("TM72CampsExtraFinestraDlgEstructura"));
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Both need the filter: mouse events arrive at the viewport, key events at the tree itself.
    TreeView->viewport()->installEventFilter(this);
    TreeView->installEventFilter(this);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(TreeView);
    Eliminar1 = new QAction(TextDissenyCampsExtra(3758), this);
    // From the menu a field is removed from the structure too, not just taken off the surface.
    connect(Eliminar1, &QAction::triggered, this, [this] { EliminarObjecte(true); });
}

TM72CampsExtraFinestraDlgEstructura::~TM72CampsExtraFinestraDlgEstructura() = default;

// Compares addresses, so it answers for this very object and not for another one linked to the
// same field.
bool TM72CampsExtraFinestraDlgEstructura::EsIndependent(const tM72cExtraControl* parObjecte) const
{
    for (const auto& objecte : fIndependents)
        if (objecte.get() == parObjecte)
            return true;
    return false;
}

// Makes a stand-alone object for a field that is on no tab, so that its node has something to
// select and edit. fIndependents owns it; the returned pointer is valid until TreuIndependent
// removes it or ConstrueixArbre clears the list.
tM72cExtraControl* TM72CampsExtraFinestraDlgEstructura::CreaIndependent(const QString& parCamp, bool parMemo)
{
    std::unique_ptr<tM72cExtraControl> objecte;
    if (parMemo) {
        auto memo = std::make_unique<tM72cExtraControlMemo>();
        memo->Camp = parCamp;
        objecte = std::move(memo);
    } else {
        auto edit = std::make_unique<tM72cExtraControlEdit>();
        edit->Camp = parCamp;
        objecte = std::move(edit);
    }
    fIndependents.push_back(std::move(objecte));
    return fIndependents.back().get();
}

// Destroys the object, so nodes and dialogs must no longer use it. An object that is not in the
// list is left alone.
void TM72CampsExtraFinestraDlgEstructura::TreuIndependent(const tM72cExtraControl* parObjecte)
{
    for (auto it = fIndependents.begin(); it != fIndependents.end(); ++it)
        if (it->get() == parObjecte) {
            fIndependents.erase(it);
            return;
        }
}

// Group headings are not in the map and give null; the rest of the class uses that to tell them
// from real objects.
tM72cExtraControl* TM72CampsExtraFinestraDlgEstructura::ObjecteDeNode(QTreeWidgetItem* parNode) const
{
    return fObjectes.value(parNode, nullptr);
}

QTreeWidgetItem* TM72CampsExtraFinestraDlgEstructura::NodeDeObjecte(const tM72cExtraControl* parObjecte) const
{
    for (auto it = fObjectes.cbegin(); it != fObjectes.cend(); ++it)
        if (it.value() == parObjecte)
            return it.key();
    return nullptr;
}

// Inserting under a key already present replaces its value, so the node keeps its place in the
// tree while its object changes.
void TM72CampsExtraFinestraDlgEstructura::CanviaObjecteNode(QTreeWidgetItem* parNode, tM72cExtraControl* parObjecte)
{
    fObjectes.insert(parNode, parObjecte);
}

void TM72CampsExtraFinestraDlgEstructura::ConstrueixArbre()
{
    // Signals stay blocked during the rebuild, because the nodes, the map and the stand-alone
    // objects do not match until it ends.
    const QSignalBlocker bloqueig(TreeView);
    TreeView->clear();
    // The map is keyed by node and the nodes have just been deleted, so it is emptied with the
    // tree; the stand-alone objects it pointed to go next and are made afresh below.
    fObjectes.clear();
    fIndependents.clear();
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    GrupEtiquetes = new QTreeWidgetItem(TreeView, {TextDissenyCampsExtra(3751)});
    GrupMarcs = new QTreeWidgetItem(TreeView, {TextDissenyCampsExtra(3752)});
    GrupCamps = new QTreeWidgetItem(TreeView, {TextDissenyCampsExtra(3753)});
    for (int i = 0; i < model->PestanyaCount(); ++i) {
        tM72cExtraControlScrollbox& pestanya = model->Pestanya(i);
        for (int j = 0; j < pestanya.ControlCount(); ++j) {
            tM72cExtraControl* objecte = &pestanya.Control(j);
            if (auto* etiqueta = dynamic_cast<tM72cExtraControlStaticText*>(objecte)) {
                fObjectes.insert(new QTreeWidgetItem(GrupEtiquetes, {etiqueta->Texte}), objecte);
            } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(objecte)) {
                // A frame without text is numbered by its place in the group: as third node it
                // shows 3. The caption exists in the tree alone; the model's text stays empty.
                const QString texte = marc->Texte.isEmpty() ? TextDissenyCampsExtra(3755) + u' '
                                                                  + QString::number(GrupMarcs->childCount() + 1)
                                                            : marc->Texte;
                fObjectes.insert(new QTreeWidgetItem(GrupMarcs, {texte}), objecte);
            }
        }
    }
    // Fields are listed in the order of the structure, not of the tabs, so the tree can be dragged
    // into a new structure order. Each definition gets one node, tied to the first linked object
    // found on the tabs.
    for (const tM72cExtraEstructuraCamp& camp : model->EstructuraBD) {
        tM72cExtraControl* objecte = nullptr;
        for (int i = 0; i < model->PestanyaCount() && !objecte; ++i) {
            tM72cExtraControlScrollbox& pestanya = model->Pestanya(i);
            for (int j = 0; j < pestanya.ControlCount() && !objecte; ++j)
                if (auto* enllacat = dynamic_cast<tM72cExtraControlEnllacataCamp*>(&pestanya.Control(j));
                    enllacat && enllacat->Camp == camp.NomCamp)
                    objecte = enllacat;
        }
        // A field that no tab shows still needs an object: a memo for type M, an edit for the
        // rest.
        if (!objecte)
            objecte = CreaIndependent(camp.NomCamp, camp.Tipus == u'M');
        fObjectes.insert(new QTreeWidgetItem(GrupCamps, {camp.NomCamp}), objecte);
    }
    TreeView->expandAll();
}

// Registers an object the caller has already created: gives it a default text or field name, adds
// its node and makes it the sole selection. An object of a kind not tested here gets no node and
// the result is null.
QTreeWidgetItem* TM72CampsExtraFinestraDlgEstructura::NouNode(tM72cExtraControl* parcExtraControl)
{
    QTreeWidgetItem* grup = nullptr;
    QString texte;
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    if (auto* etiqueta = dynamic_cast<tM72cExtraControlStaticText*>(parcExtraControl)) {
        grup = GrupEtiquetes;
        // The number comes from the count of nodes, so with two labels present the new one gets 3.
        // Unlike a frame's substitute caption in ConstrueixArbre, this text is stored in the
        // model.
        etiqueta->Texte = TextDissenyCampsExtra(3754) + u' ' + QString::number(grup->childCount() + 1);
        texte = etiqueta->Texte;
    } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(parcExtraControl)) {
        grup = GrupMarcs;
        marc->Texte = TextDissenyCampsExtra(3755) + u' ' + QString::number(grup->childCount() + 1);
        texte = marc->Texte;
    } else if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(parcExtraControl)) {
        grup = GrupCamps;
        // A field name must be unique, so it is searched in the structure instead of being
        // counted. The definition starts as type A, length 10, no decimals, and goes last,
        // matching the place of its node in the tree.
        const QString nom = NomNouCampExtra(model->EstructuraBD, TextDissenyCampsExtra(3757));
        model->EstructuraBD.append({nom, u'A', 10, 0, QString()});
        edit->Camp = nom;
        texte = nom;
    }
    if (!grup)
        return nullptr;
    auto* node = new QTreeWidgetItem(grup, {texte});
    // The map entry comes before the selection, because CanviatTreeNodeActiu looks up the node's
    // object there.
    fObjectes.insert(node, parcExtraControl);
    SeleccionaNomesNode(node);
    CanviatTreeNodeActiu();
    return node;
}

// Leaves one node selected, or none for null, and drops the handles on the surface. It does not
// build new handles or load properties: callers follow it with CanviatTreeNodeActiu for that.
void TM72CampsExtraFinestraDlgEstructura::SeleccionaNomesNode(QTreeWidgetItem* parNode)
{
    const QSignalBlocker bloqueig(TreeView);
    TreeView->clearSelection();
    if (parNode) {
        TreeView->setCurrentItem(parNode);
        parNode->setSelected(true);
    }
    Frame->AlliveraNodesMarcatge();
}

void TM72CampsExtraFinestraDlgEstructura::DesmarcaArbreEstructura()
{
    const QSignalBlocker bloqueig(TreeView);
    TreeView->clearSelection();
}

int TM72CampsExtraFinestraDlgEstructura::ComptaControlsSeleccionats() const
{
    int n = 0;
    for (QTreeWidgetItem* node : TreeView->selectedItems())
        if (ObjecteDeNode(node))
            ++n;
    return n;
}

// Carries the tree's selection to the frame: first it trims the selection to what can be edited
// together, then it brings the right tab forward, matches the handles to it and loads the
// properties.
void TM72CampsExtraFinestraDlgEstructura::CanviatTreeNodeActiu()
{
    // Calls made below can lead back here or to MarcaTreeNodesDelFrame; both return at once while
    // the flag is set.
    if (fSincronitzant)
        return;
    fSincronitzant = true;
    // Clears the flag on every way out, including the early return for a group heading and an
    // exception.
    struct Allibera {
        bool& b;
        ~Allibera() { b = false; }
    } allibera{fSincronitzant};
    QTreeWidgetItem* focus = TreeView->currentItem();
    const QList<QTreeWidgetItem*> seleccionats = TreeView->selectedItems();
    // Several objects may stay selected if all are placed on the current node's tab. One group
    // heading or unplaced field among them reduces the selection to the current node.
    bool algunNoPosat = false;
    for (QTreeWidgetItem* node : seleccionats) {
        tM72cExtraControl* objecte = ObjecteDeNode(node);
        algunNoPosat = algunNoPosat || !objecte || EsIndependent(objecte) || !Frame->PestanyaDeObjecte(objecte);
    }
    {
        const QSignalBlocker bloqueig(TreeView);
        tM72cExtraControlScrollbox* pestanyaFocus = Frame->PestanyaDeObjecte(ObjecteDeNode(focus));
        for (QTreeWidgetItem* node : seleccionats) {
            if (node == focus)
                continue;
            // Example: A and B are on the first tab and C, the current node, on the second: A and
            // B are deselected and C remains.
            if (algunNoPosat || Frame->PestanyaDeObjecte(ObjecteDeNode(node)) != pestanyaFocus)
                node->setSelected(false);
        }
        if (focus)
            focus->setSelected(true);
    }
    tM72cExtraControl* objecteFocus = ObjecteDeNode(focus);
    // No current node, or a group heading: nothing to mark on the surface. A heading also hides
    // the properties, as it has none.
    if (!objecteFocus) {
        Frame->AlliveraNodesMarcatge();
        if (focus && !focus->parent())
            FinestraDlgs->DlgPropietats->hide();
        return;
    }
    QList<tM72cExtraControl*> objectes;
    // Walks the tree from top to bottom, so the list has a fixed order: labels, frames, then
    // fields. The tab brought forward below depends on which object comes first.
    for (int g = 0; g < TreeView->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = TreeView->topLevelItem(g);
        for (int c = 0; c < grup->childCount(); ++c)
            if (grup->child(c)->isSelected())
                if (tM72cExtraControl* objecte = ObjecteDeNode(grup->child(c)))
                    objectes << objecte;
    }
    // The tab of the first selected object that is on the surface comes to the front.
    for (tM72cExtraControl* objecte : objectes) {
        if (!objecte->fPtrControl)
            continue;
        tM72cExtraControlScrollbox* pestanya = Frame->PestanyaDeObjecte(objecte);
        for (int i = 0; pestanya && i < FinestraDlgs->cExtraControls()->PestanyaCount(); ++i)
            if (&FinestraDlgs->cExtraControls()->Pestanya(i) == pestanya)
                Frame->CanviaPaginaSiEsPot(i, true);
        break;
    }
    // Handles of objects that left the selection go first; those still selected keep theirs, and
    // the loop after this one adds what is missing and places them all.
    for (QWidget* control : Frame->ControlsSeleccionats()) {
        tM72cExtraControl* objecte = Frame->ObjecteDeControl(control);
        if (!objectes.contains(objecte))
            Frame->AlliveraNodesMarcatgeDeObjecte(control);
    }
    for (tM72cExtraControl* objecte : objectes)
        if (auto* control = qobject_cast<QWidget*>(objecte->fPtrControl.data())) {
            Frame->CreaNodesMarcatgeSiCal(control);
            Frame->PosicionaNodesMarcatge(control);
        }
    Frame->AmagaNodesMarcatge(false);
    FinestraDlgs->DlgPropietats->CarregaPropietats(this);
}

// The opposite direction of CanviatTreeNodeActiu: the selection made on the surface is copied to
// the tree. The shared flag and the blocked signals keep the tree from sending it back.
void TM72CampsExtraFinestraDlgEstructura::MarcaTreeNodesDelFrame()
{
    if (fSincronitzant)
        return;
    fSincronitzant = true;
    {
        const QSignalBlocker bloqueig(TreeView);
        TreeView->clearSelection();
        QTreeWidgetItem* primer = nullptr;
        for (QWidget* control : Frame->ControlsSeleccionats())
            if (QTreeWidgetItem* node = NodeDeObjecte(Frame->ObjecteDeControl(control))) {
                node->setSelected(true);
                if (!primer)
                    primer = node;
            }
        // NoUpdate moves the current node without touching the selection; a plain setCurrentItem
        // would reduce it to this single node.
        if (primer)
            TreeView->setCurrentItem(primer, 0, QItemSelectionModel::NoUpdate);
    }
    fSincronitzant = false;
    // With nothing selected on the surface the properties dialog is left as it is.
    if (!Frame->ControlsSeleccionats().isEmpty())
        FinestraDlgs->DlgPropietats->CarregaPropietats(this);
}

// Deletes the selected objects. With parDesdeEstructura true a field also leaves the structure;
// with false it just leaves the surface and keeps its node. Labels and frames are removed from the
// model in both cases.
void TM72CampsExtraFinestraDlgEstructura::EliminarObjecte(bool parDesdeEstructura)
{
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    // The nodes are collected first because the steps below change the tree and its selection.
    QList<QTreeWidgetItem*> nodes;
    for (int g = 0; g < TreeView->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = TreeView->topLevelItem(g);
        for (int c = 0; c < grup->childCount(); ++c)
            if (grup->child(c)->isSelected() && ObjecteDeNode(grup->child(c)))
                nodes << grup->child(c);
    }
    const int n = int(nodes.size());
    if (n == 0)
        return;
    // Two or more objects are covered by one question here. A single field removed from the tree
    // has its own question in the loop, and a single label or frame goes without one. No is the
    // default button.
    if (n >= 2 && MissatgeDlgNum(parDesdeEstructura ? 3761 : 3760, mtWarning, mbYes | mbNo, 0, 3750, mbdNo) != mr::Yes)
        return;
    // The properties dialog forgets its objects before they are deleted, so it is not left
    // pointing at them.
    FinestraDlgs->DlgPropietats->hide();
    FinestraDlgs->DlgPropietats->ObjectesReferenciats.clear();
    FinestraDlgs->DlgPropietats->fObj = nullptr;
    QList<QTreeWidgetItem*> treure;
    for (QTreeWidgetItem* node : nodes) {
        tM72cExtraControl* objecte = ObjecteDeNode(node);
        auto* enllacat = dynamic_cast<tM72cExtraControlEnllacataCamp*>(objecte);
        if (enllacat && parDesdeEstructura && n == 1
            && MissatgeDlgNum(3759, mtWarning, mbYes | mbNo, 0, 3750, mbdNo) != mr::Yes)
            continue;
        if (auto* control = qobject_cast<QWidget*>(objecte->fPtrControl.data())) {
            // The handles are looked up by the widget, so they are released while it still exists.
            Frame->AlliveraNodesMarcatgeDeObjecte(control);
            delete control;
            objecte->x = 0;
            objecte->y = 0;
        }
        tM72cExtraControlScrollbox* pestanya = Frame->PestanyaDeObjecte(objecte);
        if (enllacat && !parDesdeEstructura) {
            // Off the surface only: the field stays in the structure, now on no tab.
            if (pestanya) {
                // The name and kind are read before TreuControl takes the object from its tab;
                // afterwards the node is given a stand-alone object for the same field. A field
                // already on no tab needs no change.
                const QString camp = enllacat->Camp;
                const bool memo = dynamic_cast<tM72cExtraControlMemo*>(objecte) != nullptr;
                pestanya->TreuControl(objecte);
                CanviaObjecteNode(node, CreaIndependent(camp, memo));
            }
            continue;
        }
        if (enllacat)
            treuCampEstructura(model->EstructuraBD, enllacat->Camp);
        // The object is removed from whichever holds it, the tab or fIndependents.
        if (pestanya)
            pestanya->TreuControl(objecte);
        else
            TreuIndependent(objecte);
        // The map entry goes now and the node after the loop, so nothing looks up a removed object
        // while the nodes are being deleted.
        fObjectes.remove(node);
        treure << node;
    }
    for (qsizetype i = treure.size() - 1; i >= 0; --i)
        delete treure.at(i);
    // What is still selected was kept, for instance a field whose question was answered No. The
    // last of these becomes the sole selection; with none left the tree is just cleared.
    QList<QTreeWidgetItem*> queden = TreeView->selectedItems();
    QTreeWidgetItem* darrer = queden.isEmpty() ? nullptr : queden.last();
    SeleccionaNomesNode(darrer);
    if (darrer)
        CanviatTreeNodeActiu();
    TreeView->setFocus();
}

// The drag is done by grabbing the mouse, not with Qt's drag and drop: moves and the release reach
// this tree's event filter even when the pointer is over the design surface.
void TM72CampsExtraFinestraDlgEstructura::IniciaArrossegament(QTreeWidgetItem* parNode)
{
    fArrossegat = parNode;
    TreeView->viewport()->grabMouse(Qt::DragMoveCursor);
}

void TM72CampsExtraFinestraDlgEstructura::ArrossegamentA(QPoint parGlobal)
{
    Frame->ArrossegamentSobre(parGlobal);
}

void TM72CampsExtraFinestraDlgEstructura::AcabaArrossegament(QPoint parGlobal)
{
    // The drag is closed before the drop is handled, so events that arrive meanwhile are not taken
    // as part of it. A plain click also passes through here, since the press already starts a
    // drag.
    QTreeWidgetItem* node = fArrossegat;
    fArrossegat = nullptr;
    TreeView->viewport()->releaseMouse();
    tM72cExtraControl* objecte = ObjecteDeNode(node);
    bool deixat = false;
    // A field dropped on another field of the tree goes in front of it: the structure follows.
    if (node && node->parent() == GrupCamps) {
        QTreeWidgetItem* diana = TreeView->itemAt(TreeView->viewport()->mapFromGlobal(parGlobal));
        if (diana && diana != node && diana->parent() == GrupCamps) {
            // The target's index is read after the node is taken out, as removal shifts it. With
            // A, B, C, D, dropping A on C gives B, A, C, D; dropping A on B leaves the order as it
            // was and the structure is not rewritten.
            const int abans = GrupCamps->indexOfChild(node);
            GrupCamps->removeChild(node);
            GrupCamps->insertChild(GrupCamps->indexOfChild(diana), node);
            if (GrupCamps->indexOfChild(node) != abans)
                ReordenaEstructuraSegonsArbre();
            // Taking the node out of the tree loses its selection, so it is selected again.
            SeleccionaNomesNode(node);
            CanviatTreeNodeActiu();
            return;
        }
    }
    if (objecte)
        if (QScrollArea* scroll = Frame->ScrollBoxSota(parGlobal)) {
            // Global coordinates are mapped to the scroll area's container, so the position is
            // relative to the widget that holds the objects.
            const QPoint posicio = ContenidorScrollBox(scroll)->mapFromGlobal(parGlobal);
            deixat = Frame->DeixaNodeAlScrollBox(objecte, scroll, posicio) != nullptr;
        }
    if (!deixat)
        TreeViewEndDrag(false);
}

// Rebuilds the field definitions in the order of the tree's nodes. It works on a second list and
// assigns it at the end, because both loops still read the old one.
void TM72CampsExtraFinestraDlgEstructura::ReordenaEstructuraSegonsArbre()
{
    tM72cExtraEstructura& estructura = FinestraDlgs->cExtraControls()->EstructuraBD;
    tM72cExtraEstructura ordenada;
    for (int i = 0; i < GrupCamps->childCount(); ++i) {
        const QString camp = campNode(ObjecteDeNode(GrupCamps->child(i)));
        for (const tM72cExtraEstructuraCamp& definicio : estructura)
            if (definicio.NomCamp == camp) {
                ordenada.append(definicio);
                break;
            }
    }
    // Definitions the tree does not show keep their place at the end.
    for (const tM72cExtraEstructuraCamp& definicio : estructura)
        if (!ordenada.contains(definicio))
            ordenada.append(definicio);
    estructura = ordenada;
}

void TM72CampsExtraFinestraDlgEstructura::TreeViewEndDrag(bool parDeixat)
{
    QTreeWidgetItem* node = TreeView->currentItem();
    tM72cExtraControl* objecte = ObjecteDeNode(node);
    // Undoes just an addition still in progress: the current object must be the frame's new one,
    // have no widget yet, and the frame must be in opAlta. Clicks and failed drags of existing
    // objects return here.
    if (parDeixat || !objecte || objecte != Frame->NouControl || objecte->fPtrControl
        || Frame->OperacioFrame != opAlta)
        return;
    // An addition that was dropped nowhere is undone.
    if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(objecte))
        treuCampEstructura(FinestraDlgs->cExtraControls()->EstructuraBD, edit->Camp);
    if (tM72cExtraControlScrollbox* pestanya = Frame->PestanyaDeObjecte(objecte))
        pestanya->TreuControl(objecte);
    fObjectes.remove(node);
    delete node;
    Frame->NouControl = nullptr;
    // The frame returns to selection mode, with the arrow button showing it, before the remaining
    // current node is selected.
    if (Frame->BotoFletxa)
        Frame->BotoFletxa->setChecked(true);
    Frame->OperacioFrame = opSeleccio;
    SeleccionaNomesNode(TreeView->currentItem());
    CanviatTreeNodeActiu();
}

// Replaces the tree's own mouse selection and limits its keys, so that selection changes pass
// through CanviatTreeNodeActiu. Returning true keeps the event from the tree.
bool TM72CampsExtraFinestraDlgEstructura::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == TreeView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (fArrossegat) {
                ArrossegamentA(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (fArrossegat) {
                AcabaArrossegament(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::MouseButtonPress: {
            auto* ratoli = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* node = TreeView->itemAt(ratoli->position().toPoint());
            if (ratoli->button() == Qt::RightButton) {
                // A right click on an unselected node selects it alone; on a selected one it keeps
                // the whole selection, so the menu can delete several objects.
                if (node && !node->isSelected()) {
                    SeleccionaNomesNode(node);
                    CanviatTreeNodeActiu();
                }
                Eliminar1->setEnabled(ComptaControlsSeleccionats() > 0);
                QMenu menu;
                menu.addAction(Eliminar1);
                menu.exec(ratoli->globalPosition().toPoint());
                return true;
            }
            if (!node)
                break;
            // Without Ctrl the node becomes the sole selection, also with Shift, so there is no
            // range selection by mouse. With Ctrl the node is toggled and made current, and
            // CanviatTreeNodeActiu then settles what may stay selected.
            if (!ratoli->modifiers().testFlag(Qt::ControlModifier)) {
                SeleccionaNomesNode(node);
            } else {
                TreeView->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
                node->setSelected(!node->isSelected());
            }
            CanviatTreeNodeActiu();
            // A drag starts for one object alone, with the left button and without Shift; group
            // headings are not dragged.
            if (ratoli->button() == Qt::LeftButton && !ratoli->modifiers().testFlag(Qt::ShiftModifier)
                && ComptaControlsSeleccionats() == 1 && node->parent() && ObjecteDeNode(node))
                IniciaArrossegament(node);
            return true;
        }
        default:
            break;
        }
    } else if (parObjecte == TreeView && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Keys with a modifier are swallowed, so Ctrl+A or Shift with an arrow cannot select
        // behind the frame's back. The keypad flag is let through because it just tells where the
        // key is.
        if (tecla->modifiers() != Qt::NoModifier && tecla->modifiers() != Qt::KeypadModifier)
            return true;
        if (tecla->key() == Qt::Key_Delete) {
            if (ComptaControlsSeleccionats() > 0)
                EliminarObjecte(true);
            return true;
        }
    } else if (parObjecte == TreeView && event->type() == QEvent::KeyRelease) {
        // By the release the tree has already moved its current node, for example with an arrow
        // key, so the frame is brought up to date now. Releasing Ctrl is left out: the Ctrl click
        // has done this already.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Control)
            CanviatTreeNodeActiu();
    }
    return QWidget::eventFilter(parObjecte, event);
}
