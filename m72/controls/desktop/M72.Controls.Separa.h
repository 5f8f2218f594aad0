#pragma once

// tM72Separa: a flat panel in a window's colour with vertical separator lines at given x
// positions, so that totals and captions under a grid line up with its columns. A negative
// position counts back from the right edge (width + position).

#include <QColor>
#include <QStringList>
#include <QWidget>

class tM72Separa : public QWidget {
    Q_OBJECT
public:
    explicit tM72Separa(QWidget* parent = nullptr);

    // Plain one-pixel separators.
    const QStringList& Separadors() const { return fSeparadors; }
    void PosaSeparadors(const QStringList& parSeparadors);
    // Raised grooves.
    const QStringList& Separadors3D() const { return fSeparadors3D; }
    void PosaSeparadors3D(const QStringList& parSeparadors);
    QColor Color() const { return fColor; }
    void PosaColor(const QColor& parColor);

    // The x of a list entry on a panel of width parAmplada.
    static int PosicioSeparador(const QString& parEntrada, int parAmplada);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DibuixaMarc(QPainter& parCanvas, const QColor& parClar);

    QStringList fSeparadors;
    QStringList fSeparadors3D;
    QColor fColor;
};
