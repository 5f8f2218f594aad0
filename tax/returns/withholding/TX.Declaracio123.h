#pragma once

// Model 123 (withholdings on capital income): its logic half and the computation of [06] and
// [08]; [04] is stored but takes part in no computation.

#include "DeclarationLogic.h"
#include "TX.CasellesDerivades.h"

class tM72Taula;

class tTXMantenimentDeclaracio123_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio123_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("123"), parContext)
    {
    }
};

// [06] = [03] + [05]; [08] = [06] - [07]. False, writing nothing, when both already hold them.
bool Recalcula123(tM72Taula& parTaulaDeclaracio);
tCasellesDerivades CasellesDerivades123(const tCasellaDeclaracio& parCasella);
constexpr int cOperacioFinestra123 = 10132;
constexpr int cTagLlistats123 = 10162;
constexpr int cTagLlistaFitxa123 = 10192;
