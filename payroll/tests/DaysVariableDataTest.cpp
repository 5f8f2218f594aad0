#include "DaysFixture.h"

namespace {

// Worker 10 on the company's agreement, criteria 2 to 5 described, criterion 5 with a level
// amount; extra pay 1 paid on 15 July with criteria 1 and 3.
class DaysVariableData : public tDaysTest {
protected:
    void SetUp() override
    {
        tDaysTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Connexio().ExecSQL(QStringLiteral("UPDATE PYCON SET C_DESCR3 = 'PLUS', C_STACR3 = 'S', C_DESCR4 = 'HORAS', "
                                          "C_STACR4 = 'S', C_DESCR5 = 'TRANSPORTE', C_STACR5 = 'S'"));
        Empresa().Nivell(1, QStringLiteral("A"), QStringLiteral("1200.00"),
                         {{QStringLiteral("N_IMCR5"), Money(10).toVariant()}});
        Empresa().ParametresEmpresa(7, 1,
                                    {{QStringLiteral("C_PEFPA1"), QDate(2018, 7, 15)},
                                     {QStringLiteral("C_PEG1CO1"), QStringLiteral("13")}});
        Treballador(10, 999, QDate(2017, 3, 1));
        for (const char* periode : {" 6", "E1"})
            Nomina(10, 999, periode, {{QStringLiteral("S_VUNIT2"), Money(1).toVariant()},
                                      {QStringLiteral("S_VUNIT3"), Money(1).toVariant()},
                                      {QStringLiteral("S_VUNIT4"), Money(1).toVariant()},
                                      {QStringLiteral("S_VUNIT5"), Money(1).toVariant()},
                                      {QStringLiteral("S_CANT5"), Money(1).toVariant()},
                                      {QStringLiteral("S_IMP_ANTI"), Money(1).toVariant()}});
    }

    // A variable row of concept parConcepte for the period code from the day given.
    void Variable(const QVariant& parTreballador, int parConcepte, const char* parPeriode, const QDate& parInici,
                  const tValorsFilaPY& parValors)
    {
        Empresa().ValorSalarial(parTreballador, 7, parConcepte, QString::fromLatin1(parPeriode), parInici,
                                QStringLiteral("0"), parValors);
    }

    static tValorsFilaPY Preu(int parPreu, std::optional<int> parQuantitat = std::nullopt)
    {
        tValorsFilaPY valors{{QStringLiteral("V_VUNIT"), Money(parPreu).toVariant()},
                             {QStringLiteral("V_IMPORTE"), QVariant()}};
        valors.emplace_back(QStringLiteral("V_CANT"), parQuantitat ? Money(*parQuantitat).toVariant() : QVariant());
        return valors;
    }

    Money Aplica(tPeriode parPeriode, tPYCalcul_TipusCalcul parOperacio, const char* parCamp)
    {
        Prepara(10, 999, parPeriode, parOperacio);
        motor->AplicaVariablesSou(parOperacio);
        return Moneda(motor->dPYSAL, parCamp);
    }
};

TEST_P(DaysVariableData, TheMonthlyPayslip)
{
    const QDate juny(2018, 6, 1);
    Variable(QVariant(), 3, " 0", QDate(2018, 6, 10), Preu(5, 2));  // from the 10th: applies
    Variable(10, 3, " 0", juny, Preu(7));                             // the worker's own wins
    Variable(QVariant(), 4, "E1", juny, Preu(9));                     // an extra pay's
    Variable(QVariant(), 5, " 0", juny, Preu(11, 3));                 // a level amount: quantity only
    Variable(QVariant(), 2, " 0", QDate(2018, 7, 1), Preu(12));       // a later month's
    Variable(QVariant(), 20, " 0", juny, {{QStringLiteral("V_IMPORTE"), Money(40).toVariant()}});

    EXPECT_EQ(Aplica(tpMes6, tPYctc_Calcul, "S_VUNIT3"), Money(7));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_CANT3"), Money(2));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), Money(1));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT5"), Money(1));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_CANT5"), Money(3));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT2"), Money(1));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_IMP_ANTI"), Money(40));
    EXPECT_EQ(motor->dPYSAL->State(), dsBrowse);

    // A recalculation takes the criteria again and leaves the payslip's amounts alone.
    EXPECT_EQ(Aplica(tpMes6, tPYctc_ReCalcul, "S_IMP_ANTI"), Money(1));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT3"), Money(7));
    // A manual calculation takes nothing.
    EXPECT_EQ(Aplica(tpMes6, tPYctc_Manual, "S_VUNIT3"), Money(1));
}

// The extra pay's rows, of the month of its payment, for the criteria of its list.
TEST_P(DaysVariableData, TheExtraPay)
{
    Variable(QVariant(), 2, "E1", QDate(2018, 7, 1), Preu(6));
    Variable(QVariant(), 3, "E1", QDate(2018, 7, 1), Preu(8));
    Variable(QVariant(), 4, " 0", QDate(2018, 7, 1), Preu(9));
    EXPECT_EQ(Aplica(tpExtra1, tPYctc_Calcul, "S_VUNIT3"), Money(8));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT2"), Money(1));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), Money(1));
    // Without a criteria list every criterion takes its value.
    Prepara(10, 999, tpExtra1);
    Canvia(motor->dPYTRAx, "C_PEG1CO1", QString());
    motor->AplicaVariablesSou(tPYctc_Calcul);
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT2"), Money(6));
}

INSTANTIATE_TEST_SUITE_P(Motors, DaysVariableData, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
