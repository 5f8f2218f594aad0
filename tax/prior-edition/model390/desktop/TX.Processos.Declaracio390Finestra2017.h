#pragma once

// The 2017 window of model 390: the current window's pages on the 2017 return window behaviour,
// its deductible-VAT pages with the seven rate lines of each kind of purchase (4, 7, 8, 10, 16,
// 18 and 21 %), without the boxes of later forms (D_660, D_661, D_662), computed by the 2017
// computation and checked against the 303 returns by the 2017 walk.

#include "DeclarationWindow2017.h"
#include "TX.Processos.Declaracio390.h"

#include <QPointer>

namespace ed2017 {

class tTXMantenimentDeclaracio390MF : public TTXMantenimentDeclaracioAbs<::tTXMantenimentDeclaracio390MF> {
    Q_OBJECT
public:
    tTXMantenimentDeclaracio390MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    // A base left with its quota at 0 proposes the quota; a box of a group rebuilds that group's
    // totals; then the base window's handling.
    void ExitComuEditors(QWidget* parSender) override;
    // The check of this 390 (number 1 when it is the later return) against the year's 303 returns.
    void Verifica303Click();
    // The box editor of a field ("D_192"), the current window's or one of the 2017 lines.
    tM72Edit* Casella2017(const QString& parCamp) const;

private:
    void TreuCasellesPosteriors();
    void ConstrueixDeduibles();
    QWidget* BuidaPagina(const QString& parTitol);
    void Grup(QWidget* parPagina, int parGrup, const QString& parTitol, int& parY);
    QWidget* CasellaDeGrup(QWidget* parPagina, int parCasella, int parX, int parY);
    void QuotaProposada(int parCasella);
};

// The open 2017 window of model 390, if any.
extern QPointer<tTXMantenimentDeclaracio390MF> TXMantenimentDeclaracio390MF2017;

}  // namespace ed2017
