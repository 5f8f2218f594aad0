/*
 * Docks a thin bar to an edge of its parent and turns a left-button drag into a new size for that
 * parent. The press stores the starting size and works out the minimums, moves change only a
 * pending size and the guide line, and the release resizes the parent. SetTipus works out the
 * bar's place from the parent's size, so it is called again after a change of thickness and after
 * each drag.
 */
#include "CambiaTamany.h"

#include "Informe.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

TCambiaTamany::TCambiaTamany(QWidget* parPare) : QWidget(parPare) { SetTipus(TTipusCambiaTamany::TCambiaVertical); }

// Also serves to dock the bar again with the type unchanged. In a 300 by 200 parent a vertical bar
// of height 2 lies at y 198, 300 wide. fAmplada starts at 0, so a horizontal bar has a width only
// after SetAmplada.
void TCambiaTamany::SetTipus(TTipusCambiaTamany parTipus)
{
    fTipus = parTipus;
    QWidget* pare = parentWidget();
    if (fTipus == TTipusCambiaTamany::TCambiaVertical) {
        if (pare)
            setGeometry(0, pare->height() - fAltura, pare->width(), fAltura);
        setCursor(Qt::SizeVerCursor);
    } else {
        if (pare)
            setGeometry(pare->width() - fAmplada, 0, fAmplada, pare->height());
        setCursor(Qt::SizeHorCursor);
    }
}

void TCambiaTamany::SetAmplada(int parValor)
{
    if (parValor < 1)
        throw EM72Error(TextInforme(nullptr, 45002));
    fAmplada = parValor;
    SetTipus(fTipus);
}

void TCambiaTamany::SetAltura(int parValor)
{
    if (parValor < 1)
        throw EM72Error(TextInforme(nullptr, 45003));
    fAltura = parValor;
    SetTipus(fTipus);
}

void TCambiaTamany::SetminWidth(int parValor)
{
    if (parValor < 3)
        throw EM72Error(TextInforme(nullptr, 45001));
    // The value is kept twice because an automatic press recalculates fMinWidth from the contents.
    // The second copy preserves the minimum that was asked for.
    fMinWidth = fMinWidthPropietat = parValor;
    if (QWidget* pare = parentWidget(); pare && pare->width() < parValor)
        pare->resize(parValor, pare->height());
}

void TCambiaTamany::SetminHeight(int parValor)
{
    if (parValor < 3)
        throw EM72Error(TextInforme(nullptr, 45000));
    fMinHeight = fMinHeightPropietat = parValor;
    if (QWidget* pare = parentWidget(); pare && pare->height() < parValor)
        pare->resize(pare->width(), parValor);
}

QPoint TCambiaTamany::ExtensioContingut(const QWidget* parControl) const
{
    QPoint r(0, 0);
    if (!parControl)
        return r;
    for (const QObject* o : parControl->children()) {
        const auto* fill = qobject_cast<const QWidget*>(o);
        // Other bars are left out because they lie on the control's edge: counting them would make
        // the present size the minimum and prevent shrinking.
        if (!fill || fill == this || fill->isHidden() || dynamic_cast<const TCambiaTamany*>(fill))
            continue;
        // QRect::right() is the last pixel inside, hence the + 1: a child at x 10 with width 50
        // gives 60.
        r.setX(std::max(r.x(), fill->geometry().right() + 1));
        r.setY(std::max(r.y(), fill->geometry().bottom() + 1));
    }
    return r;
}

void TCambiaTamany::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Color); }

void TCambiaTamany::mousePressEvent(QMouseEvent* parEvent)
{
    QWidget* pare = parentWidget();
    if (parEvent->button() != Qt::LeftButton || !pare)
        return;
    // The pending size starts as the present one, so a direction that is not dragged keeps its
    // measure.
    fMidaInicial = fMidaNova = pare->size();
    if (Automatic) {
        const QPoint contingut = ExtensioContingut(pare);
        // The larger of the set minimum and the contents wins: 10 set and contents to 60 give 60.
        // With neither, the floor of 3 below applies.
        fMinWidth = std::max(fMinWidthPropietat, contingut.x());
        fMinHeight = std::max(fMinHeightPropietat, contingut.y());
        fMinWidth = std::max(fMinWidth, 3);
        fMinHeight = std::max(fMinHeight, 3);
    }
    fPremutGlobal = parEvent->globalPosition().toPoint();
    fArrossegant = true;
    // The black guide shows the new edge inside the scrolling area while the bar is dragged.
    for (QWidget* w = pare->parentWidget(); w; w = w->parentWidget())
        if (auto* caixa = qobject_cast<QScrollArea*>(w); caixa && caixa->widget()) {
            // The guide belongs to the nearest scroll area's contents, so it can be drawn beyond
            // the parent's edge. Without a scroll area there is no guide, but the drag still
            // works.
            auto* guia = new QWidget(caixa->widget());
            guia->setAutoFillBackground(true);
            QPalette paleta = guia->palette();
            paleta.setColor(QPalette::Window, Qt::black);
            guia->setPalette(paleta);
            const QPoint origen = pare->mapTo(caixa->widget(), QPoint(0, 0));
            if (fTipus == TTipusCambiaTamany::TCambiaVertical)
                guia->setGeometry(origen.x(), origen.y() + pare->height(), pare->width(), 2);
            else
                guia->setGeometry(origen.x() + pare->width(), 0, 2, caixa->widget()->height());
            guia->show();
            fGuia = guia;
            break;
        }
}

void TCambiaTamany::mouseMoveEvent(QMouseEvent* parEvent)
{
    QWidget* pare = parentWidget();
    if (!fArrossegant || !pare)
        return;
    const QPoint moviment = parEvent->globalPosition().toPoint() - fPremutGlobal;
    if (fTipus == TTipusCambiaTamany::TCambiaVertical) {
        const int h = fMidaInicial.height() + moviment.y();
        // A height under the minimum is ignored, not raised to it: with a minimum of 60, a jump
        // from 70 to 40 leaves 70 pending.
        if (h >= fMinHeight)
            fMidaNova.setHeight(h);
    } else {
        const int w = fMidaInicial.width() + moviment.x();
        if (w >= fMinWidth)
            fMidaNova.setWidth(w);
    }
    // The guide follows the pending size and not the mouse, so it stops where the size stops.
    if (fGuia) {
        const QPoint origen = pare->mapTo(fGuia->parentWidget(), QPoint(0, 0));
        if (fTipus == TTipusCambiaTamany::TCambiaVertical)
            fGuia->move(origen.x(), origen.y() + fMidaNova.height());
        else
            fGuia->move(origen.x() + fMidaNova.width(), fGuia->y());
    }
}

void TCambiaTamany::mouseReleaseEvent(QMouseEvent* parEvent)
{
    QWidget* pare = parentWidget();
    if (parEvent->button() != Qt::LeftButton || !fArrossegant || !pare)
        return;
    fArrossegant = false;
    // The parent is resized before SetTipus, which reads the new size to put the bar back on the
    // edge.
    pare->resize(std::max(fMidaNova.width(), 5), fMidaNova.height());
    delete fGuia.data();
    SetTipus(fTipus);
}
