/*
 * Builds a vertical bar of six buttons, three at the top and three at the bottom, with a track
 * between them that pages when clicked. Each button holds a function that calls one of the bar's
 * Exec methods; it runs on the press and repeats by timer until the button is released or
 * disabled. The button's object name selects its arrow, which is drawn in code, and TemesActius()
 * chooses between two ways of painting.
 */
#include "M61BarraScrollV.h"

#include "WindowRoutines.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

namespace {

constexpr int kPrimeraRepeticioBarraMs = 500;
constexpr int kRepeticioBarraMs = 100;

// The arrow's shape: triangles pointing up or down, with a bar at the end for first and last.
struct tFormaGlifBarra {
    bool Amunt;
    int Triangles;
    bool Barra;
};

// A name not listed gets the bs_Ult shape, so renaming a button object also changes its arrow.
tFormaGlifBarra FormaGlifBarra(const QString& parNom)
{
    if (parNom == u"bs_Pri") return {true, 1, true};
    if (parNom == u"bs_PagAnt") return {true, 2, false};
    if (parNom == u"bs_RegAnt") return {true, 1, false};
    if (parNom == u"bs_RegSeg") return {false, 1, false};
    if (parNom == u"bs_PagSeg") return {false, 2, false};
    return {false, 1, true};
}

}  // namespace

QPixmap GlifBarraScroll(const QString& parNomBoto, bool parActiu, bool parTemes)
{
    const QSize mida = parTemes ? QSize(9, 10) : QSize(11, 10);
    QPixmap glif(mida);
    glif.fill(Qt::transparent);
    QPainter p(&glif);
    const tFormaGlifBarra forma = FormaGlifBarra(parNomBoto);
    const QColor color = parActiu ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const int centre = mida.width() / 2;
    // The start row fits the shape into 10 pixels. Two triangles start at y 1 and cover rows 2 to
    // 5 and 6 to 9; a single one with a bar covers rows 3 to 6, with the bar at row 1 or row 8.
    int y = forma.Barra ? 2 : (forma.Triangles == 2 ? 1 : 3);
    if (forma.Barra && forma.Amunt)
        p.drawRect(centre - 3, 1, 7, 1);
    for (int t = 0; t < forma.Triangles; ++t) {
        QPolygon triangle;
        if (forma.Amunt)
            triangle << QPoint(centre, y + 1) << QPoint(centre - 3, y + 4) << QPoint(centre + 4, y + 4) << QPoint(centre + 1, y + 1);
        else
            triangle << QPoint(centre - 3, y + 1) << QPoint(centre + 4, y + 1) << QPoint(centre + 1, y + 4) << QPoint(centre, y + 4);
        p.drawPolygon(triangle);
        y += 4;
    }
    if (forma.Barra && !forma.Amunt)
        p.drawRect(centre - 3, y + 2, 7, 1);
    return glif;
}

TM61BotoBarraScroll::TM61BotoBarraScroll(TM61BarraScrollV* parBarra) : QToolButton(parBarra), fBarra(parBarra)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
}

TM61BotoBarraScroll::~TM61BotoBarraScroll() = default;

void TM61BotoBarraScroll::ExecutaAccio()
{
    if (fBarra && Accio)
        Accio(fBarra);
}

void TM61BotoBarraScroll::Repeteix()
{
    if (!fTemporitzador)
        return;
    // The interval changes before the action runs, because an action that disables this button
    // makes changeEvent destroy the timer. A button held down acts at 0, 500, 600 and 700 ms, and
    // so on.
    fTemporitzador->setInterval(kRepeticioBarraMs);
    ExecutaAccio();
}

void TM61BotoBarraScroll::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    fTemporitzador = std::make_unique<QTimer>();
    fTemporitzador->setInterval(kPrimeraRepeticioBarraMs);
    connect(fTemporitzador.get(), &QTimer::timeout, this, &TM61BotoBarraScroll::Repeteix);
    fTemporitzador->start();
    // The first action runs at once, after the timer has started, so that an action which disables
    // the button also ends the repetition.
    ExecutaAccio();
}

void TM61BotoBarraScroll::mouseReleaseEvent(QMouseEvent* event)
{
    fTemporitzador.reset();
    QToolButton::mouseReleaseEvent(event);
}

void TM61BotoBarraScroll::changeEvent(QEvent* event)
{
    // A disabled widget gets no mouse release from Qt, so without this the timer would go on
    // repeating the action.
    if (event->type() == QEvent::EnabledChange)
        fTemporitzador.reset();
    QToolButton::changeEvent(event);
}

void TM61BotoBarraScroll::paintEvent(QPaintEvent* event)
{
    const bool temes = TemesActius();
    if (!temes) {
        // The speed button's face, then its bitmap glyph (the disabled one when disabled).
        QToolButton::paintEvent(event);
        QPainter p(this);
        const QPixmap glif = GlifBarraScroll(objectName(), isEnabled(), false);
        p.drawPixmap((width() - glif.width()) / 2, (height() - glif.height()) / 2, glif);
        return;
    }
    // The themed thumb button in its state, and the arrow over it.
    QPainter p(this);
    QStyleOptionButton opcio;
    opcio.initFrom(this);
    opcio.rect = rect();
    if (isDown())
        opcio.state |= QStyle::State_Sunken;
    else
        opcio.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &opcio, &p, this);
    const QPixmap glif = GlifBarraScroll(objectName(), isEnabled(), true);
    // The 9 and 10 are the themed size that GlifBarraScroll uses and must change together with it.
    p.drawPixmap((width() - 9) / 2, (height() - 10) / 2, glif);
}

TM61BarraScrollV::TM61BarraScrollV(QWidget* parPare) : QWidget(parPare)
{
    auto crea = [this](const char* parNom, void (TM61BarraScrollV::*parAccio)()) {
        auto* boto = new TM61BotoBarraScroll(this);
        boto->setObjectName(QString::fromLatin1(parNom));
        boto->Accio = [parAccio](TM61BarraScrollV* parBarra) { (parBarra->*parAccio)(); };
        return boto;
    };
    bs_PagAnt = crea("bs_PagAnt", &TM61BarraScrollV::PagAntExec);
    bs_RegAnt = crea("bs_RegAnt", &TM61BarraScrollV::RegAntExec);
    bs_RegSeg = crea("bs_RegSeg", &TM61BarraScrollV::RegSegExec);
    bs_PagSeg = crea("bs_PagSeg", &TM61BarraScrollV::PagSegExec);
    bs_Ult = crea("bs_Ult", &TM61BarraScrollV::UltExec);
    bs_Pri = crea("bs_Pri", &TM61BarraScrollV::PriExec);
    // Comes after the buttons are made, because resizeEvent places all six.
    resize(AmpladaBoto(), 200);
}

int TM61BarraScrollV::AlcadaBoto()
{
    // The vertical scroll bar's arrow is as high as the bar is wide.
    return AmpladaBoto();
}

int TM61BarraScrollV::AmpladaBoto()
{
    QStyleOptionSlider opcio;
    opcio.orientation = Qt::Vertical;
    return qApp ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent, &opcio) : 16;
}

void TM61BarraScrollV::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = AlcadaBoto();
    const int w = AmpladaBoto();
    // The groups are placed from opposite ends. With a height of 200 and buttons of 16, the upper
    // ones start at 0, 16 and 32 and the lower ones at 184, 168 and 152.
    bs_Pri->setGeometry(0, 0, w, h);
    bs_PagAnt->setGeometry(0, h, w, h);
    bs_RegAnt->setGeometry(0, 2 * h, w, h);
    bs_Ult->setGeometry(0, height() - h, w, h);
    bs_PagSeg->setGeometry(0, height() - 2 * h, w, h);
    bs_RegSeg->setGeometry(0, height() - 3 * h, w, h);
}

void TM61BarraScrollV::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int h = AlcadaBoto();
    const int y = event->position().toPoint().y();
    // With the same sizes, a press at y 49 to 99 pages back and one at 100 to 151 pages forward.
    // It acts once per press, without repeating.
    if (y > 3 * h && y < height() - 3 * h) {
        if (y < height() / 2)
            PagAntExec();
        else
            PagSegExec();
    }
}

void TM61BarraScrollV::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!TemesActius())
        return;
    // The themed lower track between the two groups of buttons.
    const int h = AlcadaBoto();
    QPainter p(this);
    // One pixel stays unpainted next to each group: at 200 high with buttons of 16, rows 49 to 150
    // are filled.
    p.fillRect(rect().adjusted(0, 3 * h + 1, 0, -(3 * h + 1)), palette().color(QPalette::Mid).lighter(130));
}
