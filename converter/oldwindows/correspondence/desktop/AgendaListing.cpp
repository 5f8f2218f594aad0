#include "AgendaListing.h"

#include "M61IMTH.h"
#include "M61TAULA.h"
#include "TemporaryTables.h"

#include <memory>

void ExecutaLlistatAgenda(TM61Taula& parTaula, int parTitol)
{
    // Printed at once: the agenda removes its table as soon as this returns.
    // The listing reads the agenda's print table as the shared temporary table "*KVTEM": one
    // object of ours on its files, which the job shares; the agenda removes the files afterwards.
    TM61TaulaAmbTemporal temporal;
    temporal.SetSubdir(parTaula.Subdir());
    temporal.SetTableName(parTaula.TableName());
    parTaula.Close();
    temporal.Obre();
    temporal.ExistenciaTaula = std::make_shared<TM61ExistenciaFitxerTemporal>();
    temporal.ExistenciaTaula->Usuaris = 1;
    ExecutaLlistat(false, kLlistatImprimir, QStringLiteral("M61AGE"), quint16(parTitol), {TFitxerLlistat(temporal)},
                   {QStringLiteral("*KVTEM")}, {QString()});
    temporal.Close();
}
