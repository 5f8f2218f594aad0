#pragma once

// The windows of the old report designer's surface: TVistaPlanaDisseny shows one design page
// (TPlanaDisseny) at its pixel bounds, with its grid, background picture and the user-level
// designer's dashed borders, and forwards the mouse to the page's rules (rubber band, creation,
// selection); TVistaItemDisseny shows one item of the page as the designer draws it (a
// formula's format sample, a label's text, a shape, a picture, a barcode's sample) and forwards
// its mouse to the page. The designer window places the page windows under its title bars.

#include "PlanaDisseny.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;
class TCuadre;
class TVistaItemDisseny;

class TVistaPlanaDisseny : public QWidget {
public:
    // Shows the page inside parPare; the page's repaint hooks now reach this window.
    TVistaPlanaDisseny(TPlanaDisseny& parPlana, QWidget* parPare);
    ~TVistaPlanaDisseny() override;

    TPlanaDisseny& Plana() const { return *fPlana; }
    // The window of a page, none when it has none.
    static TVistaPlanaDisseny* De(const TPlanaDisseny* parPlana);
    // Bounds from the page; an item window for each item of the page (and none for items
    // that left it), each at its item's bounds.
    void Sincronitza();
    TVistaItemDisseny* VistaItem(const TItemInforme* parItem) const;
    // The page's context menu: reload and save an external page (shown only on one),
    // properties, clear the export columns.
    QMenu* CreaMenuContextual();
    // The page of the report under a global point (visible pages only).
    static TVistaPlanaDisseny* PlanaSotaPunt(const TPlanaDisseny& parQualsevol, const QPoint& parGlobal);

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    // The page's properties.
    void mouseDoubleClickEvent(QMouseEvent* parEvent) override;
    void contextMenuEvent(QContextMenuEvent* parEvent) override;
    void dragEnterEvent(QDragEnterEvent* parEvent) override;
    void dropEvent(QDropEvent* parEvent) override;

private:
    void PintaFons(QPainter& parPintor, const QRect& parClip);
    void PintaReixa(QPainter& parPintor, const QRect& parClip);
    void PintaVoresUsuari(QPainter& parPintor);
    void ActualitzaBanda();
    void PosaCursor(const QPoint& parPunt);

    QPointer<TPlanaDisseny> fPlana;
    QHash<const TItemInforme*, QPointer<TVistaItemDisseny>> fItems;
    QImage fFons;
    std::unique_ptr<TCuadre> fBanda;
};

class TVistaItemDisseny : public QWidget {
public:
    TVistaItemDisseny(TItemInforme& parItem, TVistaPlanaDisseny& parPlana);
    TItemInforme* Item() const { return fItem; }
    TVistaPlanaDisseny& VistaPlana() const { return fPlana; }
    // Bounds from the item.
    void Sincronitza();

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    // The item's property dialog, then the item selected again as a click selects it.
    void mouseDoubleClickEvent(QMouseEvent* parEvent) override;

private:
    QPointer<TItemInforme> fItem;
    TVistaPlanaDisseny& fPlana;
};

class QMenu;
class TNouImage;
// The picture commands of a picture's item menu (cut, copy, paste, load: texts 40236, 40235,
// 40234, 40237), shown for a fixed picture only, paste only with a picture on the clipboard.
void AfegeixOrdresImatgeMenu(QMenu& parMenu, TNouImage& parImatge);

// The designer's MIME type of a field list entry dragged onto a page.
inline constexpr const char* kMimeCampDisseny = "application/x-taxora-camp-informe";
