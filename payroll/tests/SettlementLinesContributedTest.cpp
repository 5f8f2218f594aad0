#include "SettlementLinesFixture.h"

#include "DbConnection.h"

namespace {

class SettlementLinesContributed : public tSettlementLinesTest {
protected:
    void Buida()
    {
        for (const char* taula : {"PYLBC", "PYINT", "PYSAL", "PYTRA", "PYCOT"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
    }

    int DiesCotitzacio(int parMes = 3)
    {
        EXPECT_TRUE(tPYCalcul::PosicionaPYTRA_T(motor->cPYTRAx_V, 999));
        return tPYCalcul::DiesCotitzacioMes(Connexio(), motor->cPYTRAx_V, motor->dPYTRAx, true, 2018, parMes,
                                            motor->dPYSAL, motor->cPYINT);
    }

    // Both bases of the month added to the amounts given.
    std::pair<Money, Money> Bases(int parAny, int parMes, const Money& parCC = Money(), const Money& parAT = Money())
    {
        Money cc = parCC;
        Money at = parAT;
        EXPECT_TRUE(tPYCalcul::PosicionaPYTRA_T(motor->cPYTRAx_V, 999));
        tPYCalcul::SumaBasesCotitzacio(context, 10, 999, at, cc, parMes, parAny, motor->dPYLBC_V, motor->dPYSAL,
                                       motor->dPYTRAx, motor->cPYTRAx_V);
        return {cc, at};
    }
};

// A 31-day month under the monthly rule counts 30, its first unpaid day forgiven; a worker who
// came back on the 5th after a row ended by a change of conditions on the 4th counts 26.
TEST_P(SettlementLinesContributed, DaysOfTheMonth)
{
    const struct {
        const char* Cas;
        bool Continua;
        int Mes;
        const char* Marques;
        int Dies;
    } casos[] = {
        {"March", false, 3, "", 30},
        {"March, one unpaid day", false, 3, "H", 30},
        {"March, two unpaid days", false, 3, "HR", 29},
        {"April", false, 4, "", 30},
        {"from the 5th, continued", true, 3, "", 26},
        {"from the 5th, continued, one unpaid day", true, 3, "H", 26},
        {"from the 5th, continued, two unpaid days", true, 3, "HH", 25},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        Buida();
        tValorsFilaPY actual;
        if (cas.Continua)
            actual.emplace_back(QStringLiteral("T_F_ALTA"), QDate(2018, 3, 5));
        const QString marques = QString::fromLatin1(cas.Marques);
        Empresa().Cotitzacions();
        PreparaLinies(cas.Mes == 3 ? tpMes3 : tpMes4, actual, {}, QDate(2018, cas.Mes, 10), marques, [&] {
            if (cas.Continua)
                tLinesTest::Treballador(10, 1, QDate(2017, 3, 1),
                                        {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 4)},
                                         {QStringLiteral("T_CAUSABAJ"), 1}});
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(DiesCotitzacio(cas.Mes), cas.Dies);
    }

    // Contribution kind "R": the quantity of the agreement's criterion counted in days.
    Treballador("T_CO_COTIZ", QStringLiteral("R"));
    Concepte(2, "C", "", "12", "1", "R");
    EXPECT_EQ(DiesCotitzacio(4), 12);
}

// The variation's bases of the month from the base lines; with overtime, the professional base
// is the payslip's own less the overtime when the common base exceeds the rest; a month of
// another year adds the stored lines.
TEST_P(SettlementLinesContributed, BasesOfTheMonth)
{
    PreparaMes(tpMes3);
    Base(3, 1, 31, 500, "1500");
    Base(3, 1, 31, 601, "1550");
    Base(3, 1, 31, 501, "100");
    Base(3, 1, 31, 601, "999", "H");
    Concepte(1, "A", "", "30", "60");
    EXPECT_EQ(Bases(2018, 3), std::pair(M("1500"), M("1700")));
    // A concept keyed "X" counts what it exceeds of its allowance: 100.00 against 20 % of group
    // 13's minimum base of 300.00.
    Concepte(2, "AX", "", "1", "100");
    EXPECT_EQ(Bases(2018, 3), std::pair(M("1500"), M("1740")));
    // A common base below the professional one less the overtime leaves that difference.
    EXPECT_EQ(Bases(2018, 3, M("-100")), std::pair(M("1400"), M("1450")));

    int linia = 100;
    for (const auto& [codi, valor, tipus, dada] :
         {std::tuple(500, "1000.50", "L00", "C"), std::tuple(601, "1100", "L00", "C"),
          std::tuple(501, "50", "L00", "C"), std::tuple(500, "300", "L13", "C"), std::tuple(601, "77", "L00", "H")})
        Empresa().LiniaBase(10, 999, QStringLiteral("12"), 7, ++linia, QString::fromLatin1(tipus), 2017, 12,
                            {{QStringLiteral("C_CODIGO"), codi},
                             {QStringLiteral("C_VALOR"), QString::fromLatin1(valor)},
                             {QStringLiteral("C_TIP_DATO"), QString::fromLatin1(dada)}});
    EXPECT_EQ(Bases(2017, 12), std::pair(M("1000.5"), M("1050")));
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementLinesContributed, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
