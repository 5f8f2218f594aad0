#pragma once

// The 2017 annual VAT summary's box computation: nine groups of deductible VAT with seven rate
// lines each (4, 7, 8, 10, 16, 18 and 21 %), a base and a quota total per group, and the result
// without the deductions by administrative resolution of later forms (the 2017 table has no
// D_661). The window and every import of the 2017 edition run it on a row of TX390.

#include "TX.Processos.Declaracio390.Calcul.h"

#include <array>

namespace ed2017 {

// One group of deductible VAT: its totals and its boxes in rate order 4, 7, 8, 10, 16, 18, 21.
struct tGrup390 {
    int TotalBase, TotalQuota;
    std::array<int, 7> Bases, Quotes;
};
const std::array<tGrup390, 9>& Grups390();
// The two bits of group parGrup (1 to 9): the lower one rebuilds its base total, the higher its
// quota total.
constexpr quint32 BitsGrup390(int parGrup)
{
    return quint32(3) << (2 * (parGrup - 1));
}
// The bits of the group whose fourteen rate boxes hold parCasella; 0 for any other box.
quint32 BitsDeCasella390(int parCasella);

// Derives the totals and results of the row; a group total whose bit is set is rebuilt as the
// sum of its seven rate boxes, a clear bit keeps the stored total. Nothing is written when every
// computed box equals the stored one (false); otherwise all are written and the row is posted
// unless the caller had it in edit or insert.
bool CalculaCaselles390(tTXFila390& parFila, quint32 parGrups);
bool CalculaCaselles390(tM72Taula& parTaula, quint32 parGrups);
// The computation of an import or of the base window: no group total rebuilt.
bool Recalcula390(tM72Taula& parTaulaDeclaracio);
// Reads a written 390 back and runs Recalcula390 on it.
void RecalculaDeclaracioImportada390(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec);

// The base/quota lines whose quota is proposed from the base: the 23 accrued lines, then the 63
// lines of the nine groups in group and rate order.
const QList<tParellaQuota390>& ParellesQuota390();
// The line of base box parCasella; nullptr when it is no such base.
const tParellaQuota390* ParellaDeBase390(int parCasella);

}  // namespace ed2017
