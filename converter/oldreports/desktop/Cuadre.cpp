/*
 * Draws a rectangle's outline with four one-pixel child widgets of the page, so moving it means
 * moving widgets. PosaRectangle does the placing and remembers the rectangle, PosaTop goes through
 * it, and PosaCostats changes only which sides are seen. In the user-level designer the
 * constructor, each new placing and the destructor also report to OnSeguidorsCuadre.
 */
#include "Cuadre.h"

#include "Informe.h"

#include <QPainter>
#include <QScrollArea>

std::function<void(const TCuadre&, int)> OnSeguidorsCuadre;

TControlColor::TControlColor(QWidget* parPare) : QWidget(parPare)
{
    // Mouse events pass through to the page beneath, so a side under the pointer does not
    // interrupt a drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TControlColor::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Color);
}

TCuadre::TCuadre(QWidget* parPlana, bool parVolMarcaBaix) : fPlana(parPlana), fVolMarcaBaix(parVolMarcaBaix)
{
    for (auto& costat : fCostatsW) {
        costat = new TControlColor(parPlana);
        costat->setGeometry(0, 0, 0, 0);
        costat->show();
    }
    if (EsDissenyUsuari() && OnSeguidorsCuadre)
        OnSeguidorsCuadre(*this, 0);
}

TCuadre::~TCuadre()
{
    // Reported before the sides are deleted, so the callback still gets a complete outline.
    if (EsDissenyUsuari() && OnSeguidorsCuadre)
        OnSeguidorsCuadre(*this, 2);
    // The page is the sides' parent and may have destroyed them already; the pointers are then
    // null and the delete does nothing.
    for (auto& costat : fCostatsW)
        delete costat.data();
}

// The array runs top, right, bottom, left, which is not the order of the flags' values.
TControlColor* TCuadre::Costat(TCostat parCostat) const
{
    switch (parCostat) {
    case Dalt: return fCostatsW[0];
    case Baix: return fCostatsW[2];
    case Esquerra: return fCostatsW[3];
    case Dreta: return fCostatsW[1];
    }
    return nullptr;
}

void TCuadre::PosaRectangle(int parLeft, int parTop, int parWidth, int parHeight, int, int)
{
    const QRect nou(parLeft, parTop, parWidth, parHeight);
    // fColocat is needed because an empty first rectangle at 0, 0 would equal the initial fRect
    // and be taken as unchanged.
    if (fColocat && nou == fRect)
        return;
    if (fCostatsW[0])
        fCostatsW[0]->setGeometry(parLeft, parTop, parWidth, 1);
    // The sides lie inside the rectangle: left 10 and width 50 put the right side at x 59.
    if (fCostatsW[1])
        fCostatsW[1]->setGeometry(parLeft + parWidth - 1, parTop, 1, parHeight);
    if (fCostatsW[2])
        fCostatsW[2]->setGeometry(parLeft, parTop + parHeight - 1, parWidth, 1);
    if (fCostatsW[3])
        fCostatsW[3]->setGeometry(parLeft, parTop, 1, parHeight);
    for (auto& costat : fCostatsW)
        if (costat)
            costat->raise();
    // Read before fColocat is set, so the first placing never scrolls the page.
    const bool primera = !fColocat;
    fRect = nou;
    fColocat = true;
    ++fRepintades;
    if (fPlana)
        fPlana->update();
    // The scroll box keeps the outline's left side, then its bottom, in view.
    if (!primera && fPlana)
        for (QWidget* w = fPlana->parentWidget(); w; w = w->parentWidget())
            if (auto* caixa = qobject_cast<QScrollArea*>(w)) {
                // Scrolls only if the view is over 100 pixels taller than the outline: one of 200
                // needs more than 300. The bottom is asked for last, after the top left corner.
                if (caixa->viewport()->height() > parHeight + 100 && caixa->widget()) {
                    const QPoint esquerra = fPlana->mapTo(caixa->widget(), QPoint(parLeft, parTop));
                    caixa->ensureVisible(esquerra.x(), esquerra.y(), 0, 0);
                    const QPoint baix = fPlana->mapTo(caixa->widget(), QPoint(parLeft, parTop + parHeight - 1));
                    caixa->ensureVisible(baix.x(), baix.y(), 0, 0);
                }
                break;
            }
    if (EsDissenyUsuari() && OnSeguidorsCuadre)
        OnSeguidorsCuadre(*this, 1);
}

void TCuadre::PosaTop(int parTop) { PosaRectangle(fRect.left(), parTop, fRect.width(), fRect.height()); }

void TCuadre::PosaCostats(int parFlags, bool parSeleccioMultiple)
{
    // In the order of fCostatsW, so that i serves both arrays. Flags 5 (1 + 4) show the top and
    // left sides.
    const int flags[4] = {Dalt, Dreta, Baix, Esquerra};
    for (int i = 0; i < 4; ++i)
        if (fCostatsW[i])
            fCostatsW[i]->setVisible((parFlags & flags[i]) != 0 || parSeleccioMultiple);
    // Keeps the flags as given, even when a multiple selection shows all four sides.
    fCostats = parFlags;
}
