#pragma once

// TM61BarraScrollV: the narrow record bar that stands for the vertical scroll bar at the right of
// the old data grid. Six small buttons (first, page back and record back at the top; record
// forward, page forward and last at the bottom) and a track between them that pages back or
// forward; held buttons repeat (at once, 500 ms later, then every 100 ms). The bar only raises
// its six operations; the data grid's bar overrides them to move its records.

#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QTimer;
class TM61BarraScrollV;

class TM61BotoBarraScroll : public QToolButton {
    Q_OBJECT
public:
    explicit TM61BotoBarraScroll(TM61BarraScrollV* parBarra);
    ~TM61BotoBarraScroll() override;

    // The bar operation this button runs.
    std::function<void(TM61BarraScrollV* Sender)> Accio;
    // The repeat timer while the button is held; null otherwise.
    QTimer* TemporitzadorRepeticio() const { return fTemporitzador.get(); }
    // One tick of the repeat timer (tests drive it).
    void Repeteix();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ExecutaAccio();
    TM61BarraScrollV* fBarra;
    std::unique_ptr<QTimer> fTemporitzador;
};

class TM61BarraScrollV : public QWidget {
    Q_OBJECT
public:
    explicit TM61BarraScrollV(QWidget* parPare = nullptr);

    TM61BotoBarraScroll* bs_PagAnt;
    TM61BotoBarraScroll* bs_RegAnt;
    TM61BotoBarraScroll* bs_PagSeg;
    TM61BotoBarraScroll* bs_RegSeg;
    TM61BotoBarraScroll* bs_Ult;
    TM61BotoBarraScroll* bs_Pri;

    // Nothing here: the data grid's bar moves its records.
    virtual void PagAntExec() {}
    virtual void RegAntExec() {}
    virtual void RegSegExec() {}
    virtual void PagSegExec() {}
    virtual void UltExec() {}
    virtual void PriExec() {}

    // The height of one button (the platform's scroll-bar arrow) and the bar's width.
    static int AlcadaBoto();
    static int AmpladaBoto();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The arrow a button shows, drawn as the old bitmaps were (enabled or disabled, 11 pixels wide;
// the themed arrows 9 x 10): by the button's name.
QPixmap GlifBarraScroll(const QString& parNomBoto, bool parActiu, bool parTemes);
