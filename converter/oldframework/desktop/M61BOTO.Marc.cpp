#include "M61BOTO.Marc.h"

#include "TransparentBitmap.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "WindowRoutines.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyleOptionTab>

// ---- Frame

TM61Marc::TM61Marc(QWidget* parPare) : QWidget(parPare)
{
    resize(65, 65);
    setFocusPolicy(Qt::NoFocus);
}

void TM61Marc::PosaCaption(const QString& parCaption)
{
    fCaption = parCaption;
    RegistraAccelerador();
    update();
}

void TM61Marc::RegistraAccelerador()
{
    if (fAccelerador)
        releaseShortcut(fAccelerador);
    fAccelerador = 0;
    const QKeySequence tecla = QKeySequence::mnemonic(fCaption);
    if (!tecla.isEmpty())
        fAccelerador = grabShortcut(tecla);
}

void TM61Marc::PosaFocusControl(QWidget* parControl)
{
    fFocusControl = parControl;
}

void TM61Marc::PosaShowAccelChar(bool parValor)
{
    if (parValor == fShowAccelChar)
        return;
    fShowAccelChar = parValor;
    update();
}

void TM61Marc::PosaColorMarc(const QColor& parValor)
{
    fColorLinia = parValor;
    update();
}

void TM61Marc::PosaColorRelleu(const QColor& parValor)
{
    fColorRelleu = parValor;
    update();
}

bool TM61Marc::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->shortcutId() == fAccelerador) {
        QWidget* control = fFocusControl;
        if (control && isEnabled() && fShowAccelChar && control->isEnabled() && control->isVisible()
            && control->focusPolicy() != Qt::NoFocus)
            control->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::event(event);
}

void TM61Marc::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        emit OnClik();
}

void TM61Marc::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    QFont negreta = font();
    negreta.setBold(true);
    canvas.setFont(negreta);
    const int h = QFontMetrics(negreta).height();
    const int a = h / 2;
    const bool arrodonit = TemesActius();
    auto contorn = [&](const QRect& parRectangle, const QColor& parColor) {
        canvas.setPen(QPen(parColor, 1));
        canvas.setBrush(Qt::NoBrush);
        if (arrodonit)
            canvas.drawRoundedRect(parRectangle, 3, 3);
        else
            canvas.drawRect(parRectangle);
    };
    // Rectangles as (left, top, right, bottom) exclusive of the right and bottom edges.
    contorn(RectangleExclusiu(0, a, width(), height()), fColorRelleu);
    contorn(RectangleExclusiu(1, a + 1, width() - 1, height() - 1), fColorRelleu);
    contorn(RectangleExclusiu(0, a, width() - 1, height() - 1), fColorLinia);
    if (fCaption.isEmpty())
        return;
    const QString text = u' ' + fCaption + u' ';
    const int banderes = Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QRect caixa = canvas.boundingRect(QRect(12, 0, width() - 12, h), banderes, text);
    canvas.fillRect(caixa, palette().color(backgroundRole()));
    canvas.setPen(fColorLinia);
    canvas.drawText(caixa, banderes, text);
}

// ---- Bevel

TM61Bevel::TM61Bevel(QWidget* parPare) : QWidget(parPare)
{
    resize(65, 65);
    setFocusPolicy(Qt::NoFocus);
}

void TM61Bevel::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const int w = width(), h = height();
    if (TemesActius()) {
        QStyleOptionTabWidgetFrame opcio;
        opcio.initFrom(this);
        opcio.rect = rect();
        const QRegion vores = QRegion(QRect(w - 5, 0, 5, h)) + QRect(0, 0, 3, h) + QRect(0, 0, w, 3) + QRect(0, h - 5, w, 5);
        canvas.setClipRegion(vores);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opcio, &canvas, this);
        return;
    }
    auto contorn = [&](int x1, int y1, int x2, int y2, const QColor& parColor) {
        canvas.setPen(parColor);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(RectangleExclusiu(x1, y1, x2, y2));
    };
    contorn(0, 0, w, h, Qt::black);
    contorn(0, 0, w - 1, h - 1, Qt::white);
    contorn(1, 1, w - 1, h - 1, QColor(0x80, 0x80, 0x80));
    contorn(1, 1, 2, h - 2, QColor(0xDD, 0xDD, 0xDD));
    contorn(1, 1, w - 2, 2, QColor(0xDD, 0xDD, 0xDD));
    const QColor cara = palette().color(QPalette::Button);
    canvas.fillRect(QRect(0, 0, 2, 2), cara);
    canvas.setPen(Qt::white);
    canvas.drawPoint(1, 1);
    canvas.fillRect(QRect(w - 2, 0, 2, 2), cara);
    canvas.setPen(Qt::black);
    canvas.drawPoint(w - 2, 1);
}

// ---- Point-of-sale button

int AmpladaCantonadaTPV(int parAmplada, int parAmpladaPell)
{
    if (parAmplada < 40)
        return 7;
    return std::min(parAmplada / 2, parAmpladaPell / 2);
}

QImage EstiraPellTPV(const QImage& parPell, int parAmplada, int parAlcada)
{
    const int e = parAmplada, d = parAlcada;
    const int sw = parPell.width(), sh = parPell.height();
    const int cw = AmpladaCantonadaTPV(e, sw);
    const int ch = std::min(d / 2, sh / 2);
    QImage resultat(e, d, QImage::Format_ARGB32);
    resultat.fill(Qt::transparent);
    const QImage pell = parPell.convertToFormat(QImage::Format_ARGB32);
    auto copia = [&](int sx, int sy, int dx, int dy) {
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                if (sx + x >= 0 && sx + x < sw && sy + y >= 0 && sy + y < sh && dx + x >= 0 && dx + x < e && dy + y >= 0 && dy + y < d)
                    resultat.setPixel(dx + x, dy + y, pell.pixel(sx + x, sy + y));
    };
    copia(0, 0, 0, 0);
    copia(sw - cw, 0, e - cw, 0);
    copia(0, sh - ch, 0, d - ch);
    copia(sw - cw, sh - ch, e - cw, d - ch);
    if (d - 2 * ch >= 1 && ch >= 1)
        for (int y = ch; y <= d - ch - 1; ++y)
            for (int x = 0; x < e; ++x)
                resultat.setPixel(x, y, resultat.pixel(x, ch - 1));
    if (e - 2 * cw >= 1 && cw >= 1)
        for (int x = cw; x <= e - cw - 1; ++x)
            for (int y = 0; y < d; ++y)
                resultat.setPixel(x, y, resultat.pixel(cw - 1, y));
    return resultat;
}

tW20BotoTPV::tW20BotoTPV(QWidget* parPare) : QToolButton(parPare)
{
    setFont(QFont(QStringLiteral("Tahoma"), 22));
    if (ImatgeTPVM61(0).isNull()) {
        ImatgeTPVM61(0) = QPixmap(QStringLiteral(":/botons/TPTTEC1.png"));
        ImatgeTPVM61(1) = QPixmap(QStringLiteral(":/botons/TPTTEC1DWN.png"));
    }
}

void tW20BotoTPV::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const bool premut = isDown();
    const QPixmap& pell = ImatgeTPVM61(premut ? 1 : 0);
    if (!pell.isNull())
        canvas.drawImage(0, 0, EstiraPellTPV(pell.toImage(), width(), height()));
    canvas.setFont(font());
    canvas.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Text));
    const QFontMetrics metriques(font());
    const int x = (width() - metriques.horizontalAdvance(text())) / 2;
    const int y = (height() - metriques.height()) / 2 - (premut ? 0 : 2);
    canvas.drawText(QRect(x, y, metriques.horizontalAdvance(text()) + 1, metriques.height()), Qt::AlignLeft | Qt::AlignTop, text());
    const QPixmap glif = icon().pixmap(iconSize() * 2);
    if (glif.width() > 0) {
        const int meitat = glif.width() / 2;
        const int esquerra = (width() - meitat) / 2 + 1;
        const int dalt = (height() - glif.height()) / 2 - (premut ? 0 : 2);
        canvas.setClipRect(QRect(esquerra, dalt, meitat, glif.height()));
        // The glyph's top-left pixel gives its transparent colour.
        DibuixaBitmapTransparent(canvas, glif, QRect(isEnabled() ? esquerra : esquerra - meitat, dalt, glif.width(), glif.height()),
                                 false, glif.toImage().pixelColor(0, 0));
    }
}
