#include "M72.Controls.Separa.h"

#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"

#include <QMouseEvent>
#include <QPainter>

tM72Separa::tM72Separa(QWidget* parent) : QWidget(parent), fColor(palette().color(QPalette::Window))
{
    resize(629, 25);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty()) {
        QFont lletra(GLOB()->EdicioFontName);
        lletra.setPointSize(GLOB()->EdicioFontSize);
        setFont(lletra);
    }
}

void tM72Separa::PosaSeparadors(const QStringList& parSeparadors)
{
    fSeparadors = parSeparadors;
    update();
}

void tM72Separa::PosaSeparadors3D(const QStringList& parSeparadors)
{
    fSeparadors3D = parSeparadors;
    update();
}

void tM72Separa::PosaColor(const QColor& parColor)
{
    fColor = parColor;
    update();
}

int tM72Separa::PosicioSeparador(const QString& parEntrada, int parAmplada)
{
    const int x = parEntrada.trimmed().toInt();
    return x < 0 ? parAmplada + x : x;
}

void tM72Separa::DibuixaMarc(QPainter& parCanvas, const QColor& parClar)
{
    const QRect client = rect();
    if (EstilVisualActiu())
        DibuixaOmbraInferior(parCanvas, client.adjusted(1, 0, -2, -1), parClar);
    // Inclusive corners, as the frame is drawn pixel by pixel.
    const int l = client.left();
    const int t = client.top();
    const int r = client.right() - 1;
    const int b = client.bottom() - 1;
    parCanvas.setBrush(Qt::NoBrush);
    parCanvas.setPen(fColor);
    parCanvas.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    parCanvas.setPen(parClar);
    parCanvas.drawLine(r, t + 2, r, b - 1);
    parCanvas.drawLine(l + 1, b, r - 1, b);
    ArrodoneixCantonsRectangle(parCanvas, QRect(QPoint(l, t), QPoint(r, b)), fColor);
}

void tM72Separa::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor clar = DonaColorClar(fColor);
    p.fillRect(rect().adjusted(1, 1, -2, -2), clar);
    DibuixaMarc(p, clar);
    const int alcada = height();
    const QColor cara = palette().color(QPalette::Button);
    for (const QString& entrada : fSeparadors) {
        const int x = PosicioSeparador(entrada, width());
        p.fillRect(QRect(x, 0, 1, alcada - 3), cara);
    }
    for (const QString& entrada : fSeparadors3D) {
        const int x = PosicioSeparador(entrada, width());
        p.fillRect(QRect(QPoint(x, 2), QPoint(x, alcada - 3)), fColor);
        p.fillRect(QRect(QPoint(x - 1, 3), QPoint(x - 1, alcada - 4)), Qt::gray);
        p.fillRect(QRect(QPoint(x + 1, 2), QPoint(x + 1, alcada - 4)), Qt::white);
    }
}

void tM72Separa::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
    QWidget::mouseReleaseEvent(event);
}
