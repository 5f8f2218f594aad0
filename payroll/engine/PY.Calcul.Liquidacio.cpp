// Single figures of the calculation: holidays owed on leaving, the multiple-employment share,
// a contribution-base value of the month and the prorated extra pays of registration.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

Money tPYCalcul::CalculaVacancesFiniquit(std::vector<Money>& parDiesVariacio, int parIndexMaxim,
                                         std::vector<Money>& parPercentatgesJornada)
{
    parDiesVariacio.assign(std::size_t(std::max(parIndexMaxim + 1, 0)), Money());
    parPercentatgesJornada.assign(std::size_t(std::max(parIndexMaxim + 1, 0)), Money());
    return Money();
}
Money tPYCalcul::AplicaPercentatgePluriocupacio(const Money& parImport) { return parImport; }
Money tPYCalcul::DonaValorLiniaCotitzacio(int) { return Money(); }
Money tPYCalcul::DonaImportPaguesExtraAltaMes(int, int, int, bool, bool) { return Money(); }
int tPYCalcul::ComptaDiesCodiMes(const QString&, QChar) { return 0; }
