#pragma once

// The typed boxes that the kill test's child (Calcul303KillChild.cpp) writes at each step, and
// what the computation makes of them: the test reads the step back from [09] and tells a
// return of step k-1 computed from one of step k computed.

#include "Money.h"

#include <QString>

#include <utility>
#include <vector>

constexpr int cKillChildSteps303 = 100000;

struct tTecleig303 {
    Money Quota009;      // accrued quota of the third row
    Money Quota029Al21;  // [29]'s breakdown at 21 % and at 10 %
    Money Quota029Al10;
};

// Step 0 is the return as the test stores it before the child starts.
inline tTecleig303 Tecleig303(int parPas)
{
    return {Money(1000) + Money::fromUnits(parPas * 100), Money(100) + Money::fromUnits(parPas * 300), Money(10)};
}

// The step whose [09] this is; -1 when none.
inline int PasDeQuota303(const Money& parQuota009)
{
    const qint64 centims = (parQuota009 - Money(1000)).units();
    return centims < 0 || centims % 100 != 0 ? -1 : int(centims / 100);
}

// The computed boxes of the return of that step, by field: [29] is its breakdown's sum, [27]
// the accrued quota, [45] the deductible one, the result [71] their difference (nothing else
// typed: [65] is 100 %).
inline std::vector<std::pair<QString, Money>> Calculades303(int parPas)
{
    const tTecleig303 t = Tecleig303(parPas);
    const Money c29 = t.Quota029Al21 + t.Quota029Al10;
    const Money c46 = t.Quota009 - c29;
    return {{QStringLiteral("D_029"), c29}, {QStringLiteral("D_027"), t.Quota009}, {QStringLiteral("D_045"), c29},
            {QStringLiteral("D_046"), c46}, {QStringLiteral("D_064"), c46},        {QStringLiteral("D_066"), c46},
            {QStringLiteral("D_069"), c46}, {QStringLiteral("D_071"), c46}};
}
