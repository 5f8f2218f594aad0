#pragma once

// The social-security liquidation lines of a worker variation and period (PYLCS), and the
// contribution amounts taken from them.

#include "Money.h"
#include "PayrollLookups.h"

#include <QList>
#include <QString>

#include <vector>

class DbConnection;

struct tLiniaCotitzacioPY {
    QString Origen;    // L_ORIGEN
    QString Periode;   // L_PERIODO
    QString TipusLiq;  // L_TIP_LIQ
    int Codi = 0;      // L_CODIGO
    Money QuotaTreballador;  // L_CUOTATRA
    Money QuotaEmpresa;      // L_CUOTAEMP
};
using tLiniesCotitzacioPY = std::vector<tLiniaCotitzacioPY>;

// The period's lines of the worker variation, those of the origin of the first line in the
// order "I" before "C". Raises the database error of the query.
tLiniesCotitzacioPY ObreLiquidacionsCotitzacio(DbConnection& parConnexio, int parTreballador, int parVariacio,
                                               tPeriode parPeriode);

// The worker share (kind 0), the company share (1) or both (other) of the lines whose code is
// in the list and whose liquidation kind is accepted; with the family rule (kind 0, list
// [998], T_VINC_FAM 3) code 760 counts too. An empty kind on arrears lines means "L03".
Money CalculaImportPeriodesNomina(const tLiniesCotitzacioPY& parLinies, int parVincleFamiliar, int parTipusImport,
                                  const QList<int>& parCodis, QString parTipusLiquidacio);
