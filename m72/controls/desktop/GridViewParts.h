#pragma once

// The parts that a grid puts into its table views: a delegate and a header that hand every
// cell and header section to the grid's own painting (PintaCelda, PintaCapcalera).

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

template <typename tReixa>
class DelegatPintatPerReixa : public QStyledItemDelegate {
public:
    explicit DelegatPintatPerReixa(tReixa* parReixa) : QStyledItemDelegate(parReixa), fReixa(parReixa) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        fReixa->PintaCelda(*painter, option.rect, index.column(), index.row());
        painter->restore();
    }

private:
    tReixa* fReixa;
};

template <typename tReixa>
class CapcaleraPintadaPerReixa : public QHeaderView {
public:
    CapcaleraPintadaPerReixa(tReixa* parReixa, QHeaderView::ResizeMode parMida)
        : QHeaderView(Qt::Horizontal), fReixa(parReixa)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
        setSectionResizeMode(parMida);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        fReixa->PintaCapcalera(*painter, rect, logicalIndex);
        painter->restore();
    }

private:
    tReixa* fReixa;
};
