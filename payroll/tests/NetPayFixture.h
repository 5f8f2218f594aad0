#pragma once

// The cases of unit values, quantities, the salary of registration, settlement figures, net pay
// and seizure: company 7 on agreement 1 with its extra-pay parameters and level "A" (1,200.00
// for criterion 1), the workers each case writes, prepared by the engine as a calculation
// prepares them, and the fields a case sets on the prepared rows.

#include "DaysFixture.h"
#include "PayrollRowValues.h"

class tNetPayTest : public tDaysTest {
protected:
    void SetUp() override
    {
        tDaysTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Empresa().ParametresEmpresa(7, 1);
        Empresa().Nivell(1, QStringLiteral("A"), QStringLiteral("1200.00"));
    }

    static Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }
    static QVariant V(const char* parText) { return M(parText).toVariant(); }

    // Fields of a prepared row changed in memory, as the calculation's earlier steps leave them.
    static void CanviaFila(tPYDataSet* parDataSet, const tValorsFilaPY& parValors)
    {
        parDataSet->Edit();
        for (const auto& [nom, valor] : parValors)
            parDataSet->FieldByName(nom).SetValue(valor);
        parDataSet->Post();
    }

    // A worker with a blank calendar and the period's payslip, prepared; the payslip's and the
    // worker row's fields then set in memory.
    void PreparaNomina(int parNumero, tPeriode parPeriode, const tValorsFilaPY& parNomina,
                       const tValorsFilaPY& parTreballador = {}, const QDate& parAlta = QDate(2017, 3, 1),
                       tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul)
    {
        Treballador(parNumero, 999, parAlta);
        Calendari(parNumero, 999, QDate(2018, 1, 1), QString());
        Nomina(parNumero, 999, TexteCodiPeriodeSou(parPeriode).toLatin1().constData());
        Prepara(parNumero, 999, parPeriode, parOperacio);
        CanviaFila(motor->dPYTRAx, parTreballador);
        CanviaFila(motor->dPYSAL, parNomina);
    }
};
