// Maternity and pregnancy-risk leave of the payslip, the older form after a bonified
// variation, and the substitutes of a worker on such a leave.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

void tPYCalcul::CalculMaternitatORisc(tPYCalcul_TipusCalcul, const QString&) {}

int tPYCalcul::DonaDiesMaternitatORisc(const QString&, int& parAltresDies, int& parDiesLaborables)
{
    parAltresDies = 0;
    parDiesLaborables = 0;
    return 0;
}

void tPYCalcul::CalculMaternitat(tPYCalcul_TipusCalcul) {}

void tPYCalcul::BuscaVariacioBonificadaAnterior(Money&, Money&) {}

bool tPYCalcul::MiraBonificacioSubstitucio(const QString&, bool& parHaMirat, bool& parEsBonificat)
{
    parHaMirat = true;
    return parEsBonificat;
}

bool tPYCalcul::HiHaVariacioAnteriorBonificada() { return false; }

bool tPYCalcul::EsDiaSubstituit(const QString&, const QDate&) const { return false; }
