/*
 * Connects the old maintenance windows to the framework through three global hooks: window shown,
 * company reindexing and record of the focused control. InstallaMantenimentAntic sets them and
 * TreuMantenimentAntic clears the same three, so a hook added to one belongs in the other.
 */
#include "OldMaintenanceInstall.h"

#include "CompanyOpening.h"
#include "FocusedRecord.h"
#include "M61DBGrid.h"
#include "M61FIDX.h"
#include "M61MANTB.h"
#include "M61TAULA.h"
#include "WindowOpening.h"

#include <QApplication>

namespace {

// The grid itself or its cell editor (a child of the grid or of its viewport).
TM61DBGrid* GraellaDelControl(QWidget* parControl)
{
    // Climbs from a cell editor through the viewport to the grid and stops before the window
    // itself.
    for (QWidget* control = parControl; control && control != parControl->window(); control = control->parentWidget())
        if (auto* graella = qobject_cast<TM61DBGrid*>(control))
            return graella;
    return nullptr;
}

std::optional<long> RegistreDeLaTaula(TM61Taula* parTaula)
{
    if (!parTaula || !parTaula->Active())
        return std::nullopt;
    return DonaRecNo(*parTaula);
}

std::optional<long> RegistreControlActiu()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return std::nullopt;
    // A focused grid decides alone: if its table is closed the result is empty, without trying the
    // window's bar.
    if (TM61DBGrid* graella = GraellaDelControl(focus))
        return RegistreDeLaTaula(graella->Taula());
    TM61MantBotons* barra = TM61MantBotons::BuscaMantBotons(focus->window());
    return barra ? RegistreDeLaTaula(barra->DataSet()) : std::nullopt;
}

// A window's maintenance bar enables nothing until the window is shown and ready.
void AlliberaBarraManteniment(QWidget* parFinestra)
{
    const QList<TM61MantBotons*> barres = parFinestra->findChildren<TM61MantBotons*>();
    if (barres.isEmpty())
        return;
    // Ocupat is cleared before the buttons are refreshed, and only on the first bar found.
    barres.first()->Ocupat = false;
    barres.first()->ActualitzaBotons();
}

}  // namespace

void InstallaMantenimentAntic()
{
    OnFinestraMostrada = AlliberaBarraManteniment;
    M61FinestresEmpresa.ReindexaEmpresa = ObreReindexacioEmpresa;
    OnDonaRegistreControlActiu = RegistreControlActiu;
}

void TreuMantenimentAntic()
{
    OnFinestraMostrada = nullptr;
    M61FinestresEmpresa.ReindexaEmpresa = nullptr;
    OnDonaRegistreControlActiu = nullptr;
}
