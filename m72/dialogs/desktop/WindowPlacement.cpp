#include "WindowPlacement.h"

#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Constants.Pantalla.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
