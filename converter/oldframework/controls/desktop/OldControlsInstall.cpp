/*
 * Points the company opening's InicialitzaTaulaModul hook at the function of that name, and sets
 * it back to null on removal.
 */
#include "OldControlsInstall.h"

#include "CompanyOpening.h"
#include "M61EGC.Regles.h"

void InstallaControlsAntics()
{
    M61FinestresEmpresa.InicialitzaTaulaModul = InicialitzaTaulaModul;
}

void TreuControlsAntics()
{
    M61FinestresEmpresa.InicialitzaTaulaModul = nullptr;
}
