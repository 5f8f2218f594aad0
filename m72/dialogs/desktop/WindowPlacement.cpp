#include "WindowPlacement.h"

#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Constants.Pantalla.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

QWidget* marcDe(QWidget* parFinestra)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget()))
        return sub;
    return parFinestra;
}

}  // namespace

void PosaPosicioEstandard(QWidget* parFinestra, int parAmplada)
{
    if (!parFinestra)
        return;
    const tM72MetriquesPantalla m = DonaMetriquesPantalla();
    marcDe(parFinestra)->setGeometry(DonaLeftMDI(m, parAmplada), DonaMargeSuperiorMDI(m), parAmplada,
                                     DonaAlcadaClientMDI(m));
}

void PosaMidaFinestraEstandard(QWidget* parFinestra)
{
    PosaPosicioEstandard(parFinestra, AmpladaPantallaReferencia);
}

void CentraFinestra(QWidget* parFinestra)
{
    if (!parFinestra)
        return;
    const tM72MetriquesPantalla m = DonaMetriquesPantalla();
    const int vora = TipusVoraFinestra(parFinestra);
    marcDe(parFinestra)->move(DonaLeftFinestra(m, parFinestra->width(), vora),
                              DonaTopFinestra(m, parFinestra->height(), vora));
}

void CentraSobre(QWidget* parFinestra, const QRect& parArea)
{
    if (!parFinestra || !parArea.isValid())
        return;
    QWidget* marc = marcDe(parFinestra);
    // Before its first show a window has no frame yet: its size stands for it.
    const QSize mida = marc->isVisible() ? marc->frameGeometry().size() : marc->size();
    const QPoint lloc = parArea.center() - QPoint(mida.width() / 2, mida.height() / 2);
    marc->move(qMax(lloc.x(), parArea.left()), qMax(lloc.y(), parArea.top()));
}

void CentraSobreFinestraPrincipal(QWidget* parFinestra)
{
    const QWidget* principal = FinestraPrincipalPantalla();
    if (principal && principal->isVisible() && principal != parFinestra)
        CentraSobre(parFinestra, principal->frameGeometry());
    else
        CentraSobrePantalla(parFinestra);
}

void CentraSobrePantalla(QWidget* parFinestra)
{
    if (const QScreen* monitor = DonaMonitorFinestraActiva())
        CentraSobre(parFinestra, monitor->geometry());
}

void CapDinsAreaMDI(QWidget* parFinestra)
{
    auto* sub = parFinestra ? qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    const QRect lliure = area->viewport()->rect();
    QRect marc = sub->geometry();
    marc.moveTop(qMax(marc.top(), lliure.top()));
    if (marc.bottom() > lliure.bottom())
        marc.setBottom(qMax(lliure.bottom(), marc.top() + sub->minimumSizeHint().height() - 1));
    sub->setGeometry(marc);
}
