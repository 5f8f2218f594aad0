#pragma once

// The designer's rulers: a centimetre scale with millimetre marks, above the page (horizontal) or
// beside it (vertical), at the designer's zoom. The scale takes 96 pixels per inch at zoom 100
// whatever the screen; the designer moves the rulers with the page when it scrolls.

#include <QColor>
#include <QWidget>

enum tLLReglaTipus { rHoritzontal, rVertical };

class tLLRegla : public QWidget {
    Q_OBJECT
public:
    // Vertical, white, 20 x 2000 pixels, zoom 100.
    explicit tLLRegla(QWidget* AOwner = nullptr);

    tLLReglaTipus Tipus() const { return FTipus; }
    // A horizontal ruler becomes 4000 pixels wide (its height stays); a vertical one keeps its size.
    void PosaTipus(tLLReglaTipus parTipus);
    double Zoom() const { return FZoom; }
    // Repaints only when the zoom changes.
    void PosaZoom(double parZoom);
    QColor Color() const { return fColor; }
    void PosaColor(const QColor& parColor);

    // Moves and sizes the ruler; refused entirely (position included) when the height exceeds
    // LimitAlcada(). False when refused.
    bool SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // The pixels that 32,500 twips make at the screen's horizontal resolution.
    int LimitAlcada() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tLLReglaTipus FTipus = rVertical;
    double FZoom = 100;
    QColor fColor = Qt::white;
};
