#include "M72.Controls.TreeCarpetes.h"

#include "M72.Controls.ComboDiscs.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

Q_DECLARE_METATYPE(tM72NodeCarpeta*)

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
