#include "M72.Controls.TreeCarpetes.h"

#include "M72.Controls.ComboDiscs.h"
#include "PassiveControls.h"

#include "M72.GLOB.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

Q_DECLARE_METATYPE(tM72NodeCarpeta*)

namespace {

constexpr int cTextNovaCarpeta = 1220;

}  // namespace

tM72TreeCarpetes::tM72TreeCarpetes(QWidget* AOwner) : QTreeWidget(AOwner), USBNotify(new tM72fComponentUSB(this))
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* parItem) {
        if (fRefrescant)
            return;
        tM72NodeCarpeta* node = Node(parItem);
        if (!node)
            return;
        const size_t abans = node->Fills.size();
        const bool partial = node->Parcial();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = B.LlegeixCarpetes(node);
        if (partial)
            node->Nom = node->NomSenseMarca();
        QApplication::restoreOverrideCursor();
        if (!ok) {
            parItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
            collapseItem(parItem);
            return;
        }
        if (node->Fills.size() != abans || partial) {
            fRefrescant = true;
            qDeleteAll(parItem->takeChildren());
            for (const auto& fill : node->Fills)
                AfegeixItems(fill.get(), parItem);
            fRefrescant = false;
        }
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* parItem) {
        if (fRefrescant)
            return;
        B.Seleccionat = Node(parItem);
        emit OnCanviSeleccio();
    });
    auto refa = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        B.CanviUnitats();
        Refresca();
        QApplication::restoreOverrideCursor();
    };
    connect(USBNotify, &tM72fComponentUSB::OnUSBArrival, this, refa);
    connect(USBNotify, &tM72fComponentUSB::OnUSBRemove, this, refa);

    tM72GLOB* glob = GLOB();
    FMostrarPopUpMenuCarpeta = glob && glob->EsSupervisor();
    FPopUpMenuCarpeta = new QMenu(this);
    FMenuItemNuevaCarpeta = FPopUpMenuCarpeta->addAction(
        glob && glob->Idioma ? glob->Idioma->LlegeixText(cTextNovaCarpeta) : QString());
    FMenuItemNuevaCarpeta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    FMenuItemNuevaCarpeta->setShortcutContext(Qt::WidgetShortcut);
    FMenuItemNuevaCarpeta->setVisible(false);
    addAction(FMenuItemNuevaCarpeta);
    connect(FMenuItemNuevaCarpeta, &QAction::triggered, this, [this] {
        if (FMostrarPopUpMenuCarpeta)
            NuevaCarpeta();
    });
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint parHint) {
                if (fItemNou)
                    FiEdicioCarpeta(fItemNou, parHint == QAbstractItemDelegate::RevertModelCache);
            });
}

void tM72TreeCarpetes::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FMostrarPopUpMenuCarpeta) {
        QTreeWidget::contextMenuEvent(event);
        return;
    }
    FMenuItemNuevaCarpeta->setVisible(B.PotCrearCarpeta());
    FPopUpMenuCarpeta->popup(event->globalPos());
    FMenuItemNuevaCarpeta->setVisible(false);
    event->accept();
}

void tM72TreeCarpetes::NuevaCarpeta()
{
    QTreeWidgetItem* pare = currentItem();
    tM72NodeCarpeta* node = Node(pare);
    if (!pare || !node || node != B.Seleccionat || !B.PotCrearCarpeta() || fItemNou)
        return;
    // A drive with folders lends the folder picture to the new node.
    const bool unitat = node->NomSenseMarca().size() == 3 && node->NomSenseMarca().at(1) == u':';
    const QIcon icona = unitat && pare->childCount() > 0 ? pare->child(0)->icon(0) : pare->icon(0);
    fRefrescant = true;
    pare->setExpanded(true);
    fItemNou = new QTreeWidgetItem;
    pare->insertChild(0, fItemNou);
    fItemNou->setText(0, FMenuItemNuevaCarpeta->text());
    fItemNou->setIcon(0, icona);
    fItemNou->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    fItemNou->setFlags(fItemNou->flags() | Qt::ItemIsEditable);
    setCurrentItem(fItemNou);
    fRefrescant = false;
    editItem(fItemNou, 0);
}

void tM72TreeCarpetes::FiEdicioCarpeta(QTreeWidgetItem* parItem, bool parCancelat)
{
    fItemNou = nullptr;
    QTreeWidgetItem* pare = parItem->parent();
    tM72NodeCarpeta* node = Node(pare);
    const QString nom = parItem->text(0);
    // The node only stood for the edit: the logic half rebuilds the tree with the real folder.
    fRefrescant = true;
    delete parItem;
    if (pare)
        setCurrentItem(pare);
    fRefrescant = false;
    if (!parCancelat && node && B.CreaCarpeta(node, nom)) {
        Refresca();
        emit OnCanviSeleccio();
    }
}

tM72NodeCarpeta* tM72TreeCarpetes::Node(QTreeWidgetItem* parItem) const
{
    return parItem ? parItem->data(0, Qt::UserRole).value<tM72NodeCarpeta*>() : nullptr;
}

QTreeWidgetItem* tM72TreeCarpetes::AfegeixItems(tM72NodeCarpeta* parNode, QTreeWidgetItem* parPare)
{
    auto* item = parPare ? new QTreeWidgetItem(parPare) : new QTreeWidgetItem(this);
    item->setText(0, parNode->Text);
    item->setData(0, Qt::UserRole, QVariant::fromValue(parNode));
    item->setChildIndicatorPolicy(parNode->TeFills || !parNode->Fills.empty() ? QTreeWidgetItem::ShowIndicator
                                                                              : QTreeWidgetItem::DontShowIndicator);
    QTreeWidgetItem* seleccionat = parNode == B.Seleccionat ? item : nullptr;
    for (const auto& fill : parNode->Fills)
        if (QTreeWidgetItem* s = AfegeixItems(fill.get(), item))
            seleccionat = s;
    if (!parNode->Fills.empty())
        item->setExpanded(true);
    return seleccionat;
}

void tM72TreeCarpetes::Refresca()
{
    fRefrescant = true;
    clear();
    QTreeWidgetItem* seleccionat = B.Arrel() ? AfegeixItems(B.Arrel(), nullptr) : nullptr;
    if (seleccionat) {
        setCurrentItem(seleccionat);
        scrollToItem(seleccionat);
    }
    fRefrescant = false;
}

void tM72TreeCarpetes::FixaSubdirInicial(const QString& parWinPath)
{
    B.FixaSubdirInicial(parWinPath);
    Refresca();
}

void tM72TreeCarpetes::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    QPainter canvas(viewport());
    canvas.setPen(ColorMarc);
    canvas.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void tM72TreeCarpetes::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Backspace) {
        const bool endavant = event->key() != Qt::Key_Backspace;
        if (QWidget* seguent = DonaSeguentControl(parentWidget(), this, endavant))
            seguent->setFocus(endavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
