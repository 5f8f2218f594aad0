#pragma once

// Model 111 (withholdings on work income, activities, prizes and image rights): its logic half
// and the computation of [28] and [30], which the importers run on a row without a window.

#include "DeclarationLogic.h"
#include "TX.CasellesDerivades.h"

class tM72Taula;

class tTXMantenimentDeclaracio111_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio111_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("111"), parContext)
    {
    }
};

// [28] = [03] + [06] + [09] + [12] + [15] + [18] + [27]; [30] = [28] - [29]. False, writing
// nothing, when both already hold their values; a caller's edit is left unposted.
bool Recalcula111(tM72Taula& parTaulaDeclaracio);
tCasellesDerivades CasellesDerivades111(const tCasellaDeclaracio& parCasella);
constexpr int cOperacioFinestra111 = 10131;
constexpr int cTagLlistats111 = 10161;
constexpr int cTagLlistaFitxa111 = 10186;
