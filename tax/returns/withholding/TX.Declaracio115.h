#pragma once

// Model 115 (withholdings on rents of urban property): its logic half, its box computation
// [05] = [03] - [04], which the importers run on a row without a window, and the withholding
// proposed on the rent base (19 %).

#include "DeclarationLogic.h"
#include "Money.h"
#include "TX.CasellesDerivades.h"

class tM72Taula;

class tTXMantenimentDeclaracio115_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio115_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("115"), parContext)
    {
    }
};

// Recomputes [05] of the current row; false, writing nothing, when it already holds its value.
// A row in browse is edited and posted; one the caller holds in edit or insert is left unposted.
bool Recalcula115(tM72Taula& parTaulaDeclaracio);
tCasellesDerivades CasellesDerivades115(const tCasellaDeclaracio& parCasella);
// The withholding on a base typed as text: 19 % rounded to cents; 0 for empty or invalid text.
Money RetencioBase115(const QString& parTextBase);
// Operation numbers of the model's window, report group and draft sheet.
constexpr int cOperacioFinestra115 = 10120;
constexpr int cTagLlistats115 = 10150;
constexpr int cTagLlistaFitxa115 = 10040;
