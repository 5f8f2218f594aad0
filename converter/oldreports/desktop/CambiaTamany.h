#pragma once

// TCambiaTamany: a bar along the bottom (vertical) or right (horizontal) edge of a control that
// resizes the control by dragging, never below its minimum nor, when automatic, below its
// contents.

#include <QPointer>
#include <QWidget>

enum class TTipusCambiaTamany { TCambiaHoritzontal, TCambiaVertical };

class TCambiaTamany : public QWidget {
public:
    explicit TCambiaTamany(QWidget* parPare);

    TTipusCambiaTamany Tipus() const { return fTipus; }
    void SetTipus(TTipusCambiaTamany parTipus);
    int Amplada() const { return fAmplada; }
    int Altura() const { return fAltura; }
    // Values below 1 raise 45002 / 45003 and keep the old one.
    void SetAmplada(int parValor);
    void SetAltura(int parValor);
    int minWidth() const { return fMinWidth; }
    int minHeight() const { return fMinHeight; }
    // Values below 3 raise 45001 / 45000; the parent grows to an accepted minimum.
    void SetminWidth(int parValor);
    void SetminHeight(int parValor);
    QColor Color = Qt::black;
    bool Automatic = true;
    // The greatest right and bottom edges of the control's visible children other than bars.
    QPoint ExtensioContingut(const QWidget* parControl) const;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;

private:
    TTipusCambiaTamany fTipus = TTipusCambiaTamany::TCambiaVertical;
    int fAmplada = 0, fAltura = 2;
    int fMinWidth = 10, fMinHeight = 10;
    int fMinWidthPropietat = 0, fMinHeightPropietat = 0;
    bool fArrossegant = false;
    QPoint fPremutGlobal;
    QSize fMidaInicial, fMidaNova;
    QPointer<QWidget> fGuia;
};
