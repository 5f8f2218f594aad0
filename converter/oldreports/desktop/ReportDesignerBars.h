#pragma once

// The report control of the old designer and its page title bars: TVistaInforme shows a
// TInforme (the window of each page, the title bars of the classic layout, the dashed line
// of a report with several records across) at the bounds the report's layout gives;
// TTitolF shows one title bar (its caption, or a dashed line in the user-level designer) and
// lets the user drag it to change the height of the page it sizes. The item context menu
// (delete, bring to front, send to back, properties) is built here too.

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;
class TCambiaTamany;
class TCuadre;
class TInforme;
class TItemInforme;
class TPlanaDisseny;
class TTitol;
class TVistaPlanaDisseny;

class TTitolF : public QWidget {
public:
    TTitolF(TTitol& parTitol, QWidget* parPare);
    ~TTitolF() override;
    TTitol* Titol() const { return fTitol; }
    // The bar's window, none when it has none.
    static TTitolF* De(const TTitol* parTitol);
    void Sincronitza();

    // The drag, by global points (also handed over by a page pressed at its top edge).
    void Prem(const QPoint& parGlobal);
    void Mou(const QPoint& parGlobal);
    void Amolla(const QPoint& parGlobal);
    bool Arrossegant() const { return fArrossegant; }
    // The outline shown while dragging (none otherwise).
    TCuadre* Cuadre() const { return fCuadre.get(); }
    // The sizing frame the bar sets on its page's window (none for the closing bar).
    TCambiaTamany* MarcMida() const;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;

private:
    qint32 TopDesitjat(const QPoint& parGlobal) const;
    QPointer<TTitol> fTitol;
    bool fArrossegant = false;
    qint32 fTopOutline = 0;
    int fDesplacamentPrem = 0;
    std::unique_ptr<TCuadre> fCuadre;
    QPointer<TCambiaTamany> fMarcMida;
};

class TVistaInforme : public QWidget {
public:
    // parPareTitols: the vertical ruler strip that takes the bars in the user-level designer.
    TVistaInforme(TInforme& parInforme, QWidget* parPare, QWidget* parPareTitols);
    ~TVistaInforme() override;
    TInforme& Informe() const { return *fInforme; }
    // Bounds of the report, windows for its pages and bars (made for new ones, dropped for
    // those gone), each at its bounds; then the items of every page.
    void Sincronitza();
    TVistaPlanaDisseny* VistaPlana(const TPlanaDisseny* parPlana) const;
    QList<TTitolF*> Titols() const;
    QWidget* PareTitols() const { return fPareTitols; }
    // The marks of the user-level ruler, drawn over it.
    QList<QWidget*> MarquesRegla() const;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    // A right click on an item's window opens the item's menu.
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    QPointer<TInforme> fInforme;
    QPointer<QWidget> fPareTitols;
    QList<QPointer<TVistaPlanaDisseny>> fPlanes;
    QList<QPointer<TTitolF>> fTitols;
    QList<QPointer<QWidget>> fMarques;
};

// The context menu of an item (not of a report): delete (asked first), bring to front, send to
// back, a separator, properties. Its texts from the language file when one is set.
QMenu* CreaMenuContextualItem(TItemInforme& parItem, QWidget* parPare);
// The item's delete entry: title 40002, question 42003, OK and Cancel; OK frees it.
bool EsborraItemAmbConfirmacio(TItemInforme& parItem);
