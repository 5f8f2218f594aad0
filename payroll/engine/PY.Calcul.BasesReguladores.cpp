// Regulatory bases of a leave: the daily bases from the contribution bases of the months
// before it (with the arrears settled later for them), and the daily base limits.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

using namespace conceptespy;

Money tPYCalcul::SumaBasesAtrassosPYLBC(int, int, int, int, int) { return Money(); }

Money tPYCalcul::CalculaBaseReguladoraDiaria(int, const QDate&) { return Money(); }

Money tPYCalcul::CalculaBaseReguladoraMitjana(int, int, const QDate&) { return Money(); }

void tPYCalcul::DonaBasesDiariesMinMax(Money& parMinima, Money& parMinimaCopia, Money& parMaximaTreballador,
                                       Money& parMaximaGeneral)
{
    parMinima = parMinimaCopia = parMaximaTreballador = parMaximaGeneral = Money();
}

Money tPYCalcul::CalculaBaseReguladoraCC(tPYCalcul_TipusCalcul, const QString&, const QDate&, bool& parArrossegada,
                                         bool& parGuardada)
{
    parArrossegada = parGuardada = false;
    return Money();
}

Money tPYCalcul::CalculaBaseReguladoraAT(tPYCalcul_TipusCalcul, const QString&, const QDate&, bool& parArrossegada,
                                         bool& parGuardada)
{
    parArrossegada = parGuardada = false;
    return Money();
}

bool tPYCalcul::ContinuaVariacio(tPYDataSet*, const QDate&, const Money&, const QString&) { return false; }

int tPYCalcul::DiesBaseMes(tPYDataSet*, tPYDataSet*, bool, int, int) { return 0; }
