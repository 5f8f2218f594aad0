#include "TreeView2Fonts.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

class DelegatDuesFonts : public QStyledItemDelegate {
public:
    explicit DelegatDuesFonts(tM72TreeView2Fonts* parArbre) : QStyledItemDelegate(parArbre), fArbre(parArbre) {}
    void initStyleOption(QStyleOptionViewItem* parOpcio, const QModelIndex& parIndex) const override
    {
        QStyledItemDelegate::initStyleOption(parOpcio, parIndex);
        if (parIndex.data(tM72TreeView2Fonts::RolData).toInt() == 1)
            parOpcio->font = fArbre->Font1();
    }

private:
    tM72TreeView2Fonts* fArbre;
};

}  // namespace

tM72TreeView2Fonts::tM72TreeView2Fonts(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new DelegatDuesFonts(this));
    fFont1 = font();
}

void tM72TreeView2Fonts::PosaFont1(const QFont& parFont)
{
    fFont1 = parFont;
    viewport()->update();
    doItemsLayout();
}

void tM72TreeView2Fonts::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::AltModifier) && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
        return;
    QTreeWidget::keyPressEvent(event);
}
