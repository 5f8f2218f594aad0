#pragma once

// The boxes that the kill test's child (Calcul303KillChild.cpp) writes at each step, along each
// way of changing a return, and what the computation makes of them: the test reads the step
// back from the typed boxes and tells a return whose computed boxes follow from them from one
// whose computed boxes are of another step.

#include "Money.h"

#include <QString>

#include <utility>
#include <vector>

constexpr int cKillChildSteps303 = 100000;

// The ways a return is changed, each named as the child's argument.
enum class tCami303 {
    Casella,   // a typed box stored, then the return computed (the table in browse)
    Edicio,    // the row in edit: boxes typed, the return computed, then the caller's post
    Desglos,   // the breakdown dialog's answer stored
    Importacio,// an import's boxes written, then the return computed
    Copia,     // the return copied from the period before
    Comptabilitat  // the return imported from the accounting product's entries
};

inline const char* NomCami303(tCami303 parCami)
{
    switch (parCami) {
    case tCami303::Casella: return "casilla";
    case tCami303::Edicio: return "edicion";
    case tCami303::Desglos: return "desglose";
    case tCami303::Importacio: return "importacion";
    case tCami303::Copia: return "copia";
    case tCami303::Comptabilitat: return "contabilidad";
    }
    return "";
}

struct tTecleig303 {
    Money Quota009;      // accrued quota of the third row
    Money Quota029Al21;  // [29]'s breakdown at 21 % and at 10 %
    Money Quota029Al10;
};

// Step 0 is the return as the test stores it before the child starts. The breakdown dialog
// changes only [29]'s breakdown: [09] stays that of step 0.
inline tTecleig303 Tecleig303(int parPas, tCami303 parCami = tCami303::Casella)
{
    const Money quota009 = Money(1000) + Money::fromUnits((parCami == tCami303::Desglos ? 0 : parPas) * 100);
    return {quota009, Money(100) + Money::fromUnits(parPas * 300), Money(10)};
}

// The step whose typed boxes these are; -1 when none, or when [09] and [29]'s breakdown are not
// of one step.
inline int PasDeTecleig303(const Money& parQuota009, const Money& parQuota029Al21, tCami303 parCami)
{
    const qint64 centims = (parQuota029Al21 - Money(100)).units();
    if (centims < 0 || centims % 300 != 0)
        return -1;
    const int pas = int(centims / 300);
    return Tecleig303(pas, parCami).Quota009 == parQuota009 ? pas : -1;
}

// An import's step is the first activity's line F of the quarter (its modules' VAT paid on
// account for the second quarter), which the import takes from the modules table.
inline Money LiniaFImportada303(int parPas)
{
    return Money(20) + Money::fromUnits(parPas * 100);
}

inline int PasDeLiniaF303(const Money& parLiniaF)
{
    const qint64 unitats = (parLiniaF - Money(20)).units();
    return unitats < 0 || unitats % 100 != 0 ? -1 : int(unitats / 100);
}

// An accounting import's step is the quarter's one sale at 21 %, base and quota ([07], [09]).
inline std::pair<Money, Money> VendaComptabilitzada303(int parPas)
{
    return {Money(1000) + Money(100) * qint64(parPas), Money(210) + Money(21) * qint64(parPas)};
}

// The step of that base and quota; -1 when none, or when they are not of one step.
inline int PasDeVenda303(const Money& parBase, const Money& parQuota)
{
    const qint64 unitats = (parQuota - Money(210)).units();
    const qint64 unitatsPas = Money(21).units();
    if (unitats < 0 || unitats % unitatsPas != 0)
        return -1;
    const int pas = int(unitats / unitatsPas);
    return VendaComptabilitzada303(pas).first == parBase ? pas : -1;
}

// The computed boxes of the return of those typed boxes, by field: [29] is its breakdown's sum,
// [27] the accrued quota, [45] the deductible one, the result [71] their difference (nothing else
// typed: [65] is 100 %).
inline std::vector<std::pair<QString, Money>> Calculades303(const tTecleig303& t)
{
    const Money c29 = t.Quota029Al21 + t.Quota029Al10;
    const Money c46 = t.Quota009 - c29;
    return {{QStringLiteral("D_029"), c29}, {QStringLiteral("D_027"), t.Quota009}, {QStringLiteral("D_045"), c29},
            {QStringLiteral("D_046"), c46}, {QStringLiteral("D_064"), c46},        {QStringLiteral("D_066"), c46},
            {QStringLiteral("D_069"), c46}, {QStringLiteral("D_071"), c46}};
}
