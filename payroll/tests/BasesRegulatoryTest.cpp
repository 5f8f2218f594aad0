#include "BasesFixture.h"

namespace {

class BasesRegulatory : public tBasesTest {
protected:
    Money BaseCC(const QDate& parData, bool* parArrossegada = nullptr, bool* parGuardada = nullptr,
                 tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul)
    {
        bool arrossegada = false;
        bool guardada = false;
        const Money base = motor->CalculaBaseReguladoraCC(parOperacio, QStringLiteral("ENF"), parData, arrossegada, guardada);
        if (parArrossegada)
            *parArrossegada = arrossegada;
        if (parGuardada)
            *parGuardada = guardada;
        return base;
    }
};

// A day sum is capped at 365 days; no days give no base.
TEST(BasesRegulatoryDays, SumOverDaysCappedAtAYear)
{
    const struct {
        const char* Suma;
        int Dies;
        const char* Base;
    } casos[] = {{"36500", 400, "100"}, {"36500", 365, "100"}, {"1000", 30, "33.33"}, {"1000", 0, "0"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Dies);
        EXPECT_EQ(tPYCalculBasesProva::BaseDiariaDeSuma(Money::fromString(QString::fromLatin1(cas.Suma)), cas.Dies),
                  Money::fromString(QString::fromLatin1(cas.Base)));
    }
}

// A leave on 10 March of a worker registered since last year: February's base over its days,
// its arrears lines added.
TEST_P(BasesRegulatory, MonthBeforeTheLeaveWithItsArrears)
{
    AltraNomina(tpMes2, 5, {{QStringLiteral("S_BASECC"), Import("1800")}, {QStringLiteral("S_DIASALTA"), 30}});
    PreparaNomina(tpMes3, 5, 31);
    bool arrossegada = true;
    EXPECT_EQ(BaseCC(QDate(2018, 3, 10), &arrossegada), M("60"));
    EXPECT_FALSE(arrossegada);
    LiniaAtrassos(1, 2, 500, "100.00");
    LiniaAtrassos(2, 2, 509, "20.00");
    LiniaAtrassos(3, 2, 601, "500.00");  // professional: not for the common base
    LiniaAtrassos(4, 1, 500, "900.00");  // January's
    EXPECT_EQ(motor->SumaBasesAtrassosPYLBC(0, 10, 2018, 2, 999), M("120"));
    EXPECT_EQ(motor->SumaBasesAtrassosPYLBC(1, 10, 2018, 2, 999), M("500"));
    EXPECT_EQ(BaseCC(QDate(2018, 3, 10)), M("64"));
}

// Registered on 5 May, leave on 20 May: the month's "C" criteria per unit of S_CANT1 (20.00),
// raised to the group's daily minimum (900.00 / 30).
TEST_P(BasesRegulatory, RegisteredInTheLeavesMonthRaisedToTheMinimum)
{
    PreparaNomina(tpMes5, 5, 27, {}, {}, QDate(2018, 5, 5));
    Concepte(1, "C", "27", "20.00");
    Canvia(motor->dPYSAL, "S_PRORPEFI", Import("0"));
    EXPECT_EQ(BaseCC(QDate(2018, 5, 20)), M("30"));
    Canvia(motor->dPYSAL, "S_VUNIT1", Import("45.50"));
    EXPECT_EQ(BaseCC(QDate(2018, 5, 20)), M("45.50"));
    Canvia(motor->dPYSAL, "S_VUNIT1", Import("200"));
    EXPECT_EQ(BaseCC(QDate(2018, 5, 20)), M("120"));  // the daily maximum
}

// The previous month's stored base is carried as it stands (no bounds, though the worker
// registered in the leave's month); a normal calculation marks it stored.
TEST_P(BasesRegulatory, CarriedStoredBaseUnbounded)
{
    AltraNomina(tpMes3, 5, {{QStringLiteral("S_BR_ENFCC"), Import("25")}});
    PreparaNomina(tpMes4, 5, 30, {}, {}, QDate(2018, 3, 15));
    bool arrossegada = false;
    bool guardada = false;
    EXPECT_EQ(BaseCC(QDate(2018, 3, 20), &arrossegada, &guardada), M("25"));
    EXPECT_TRUE(arrossegada);
    EXPECT_TRUE(guardada);
    EXPECT_EQ(BaseCC(QDate(2018, 3, 20), &arrossegada, &guardada, tPYctc_ReCalcul), M("25"));
    EXPECT_TRUE(arrossegada);
    EXPECT_FALSE(guardada);
}

// A leave in January with 2017 not connected: no month before, no base, unless stored on
// January's payslip or raised to the minimum of a worker registered that month.
TEST_P(BasesRegulatory, JanuaryWithoutThePreviousExercise)
{
    PreparaNomina(tpMes1, 5, 31);
    EXPECT_EQ(BaseCC(QDate(2018, 1, 10)), Money());
    Canvia(motor->dPYSAL, "S_BR_ENFCC", Import("45"));
    EXPECT_EQ(BaseCC(QDate(2018, 1, 10)), M("45"));

    Canvia(motor->dPYSAL, "S_BR_ENFCC", QVariant());
    Canvia(motor->dPYTRAx, "T_F_ALTA", QDate(2018, 1, 2));
    EXPECT_EQ(BaseCC(QDate(2018, 1, 10)), M("30"));
}

// A part-time worker: the three months before the leave, bases over their registered days.
TEST_P(BasesRegulatory, PartTimeDailyBaseOfThreeMonths)
{
    for (tPeriode periode : {tpMes1, tpMes2, tpMes3})
        AltraNomina(periode, 5,
                    {{QStringLiteral("S_BASECC"), Import("500")},
                     {QStringLiteral("S_PORCJORN"), Import("50")},
                     {QStringLiteral("S_CLV_CONT"), QStringLiteral("200")}});
    PreparaNomina(tpMes4, 5, 30,
                  {{QStringLiteral("T_PORCJORN"), Import("50")}, {QStringLiteral("T_CLV_CONT"), QStringLiteral("200")}},
                  {{QStringLiteral("S_PORCJORN"), Import("50")}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("200")}});
    EXPECT_EQ(motor->CalculaBaseReguladoraDiaria(2, QDate(2018, 4, 10)), M("16.67"));  // 1,500.00 / 90
    EXPECT_EQ(BaseCC(QDate(2018, 4, 10)), M("16.67"));
}

// The daily limits: a monthly group's divided by 30, a daily group's as they stand, the
// general maximum group 12's.
TEST_P(BasesRegulatory, DailyMinimumAndMaximum)
{
    const struct {
        int Grup;
        const char* Minima;
        const char* Maxima;
    } casos[] = {{5, "30", "120"}, {9, "30", "120"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Grup);
        PreparaNomina(tpMes4, cas.Grup, 30);
        Money minima, copia, maxima, general;
        motor->DonaBasesDiariesMinMax(minima, copia, maxima, general);
        EXPECT_EQ(minima, M(cas.Minima));
        EXPECT_EQ(copia, M(cas.Minima));
        EXPECT_EQ(maxima, M(cas.Maxima));
        EXPECT_EQ(general, M("120"));
        EXPECT_EQ(tPYCalcul::LlegeixEnter(motor->cPYBAS, "B_GRUPCOT"), 12);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT"));
    }
}

// The professional base takes February's S_BASEAT less its overtime over its days, and adds
// the overtime of the months before per day of registration (payslips of January and
// February: 600.00 over 59 days).
TEST_P(BasesRegulatory, ProfessionalBaseWithEarlierOvertime)
{
    AltraNomina(tpMes1, 5, {{QStringLiteral("S_BASEAT"), Import("1800")}, {QStringLiteral("S_BASEHE"), Import("300")}});
    AltraNomina(tpMes2, 5,
                {{QStringLiteral("S_BASEAT"), Import("1800")},
                 {QStringLiteral("S_BASEHE"), Import("200")},
                 {QStringLiteral("S_BASEHN"), Import("100")},
                 {QStringLiteral("S_DIASALTA"), 30}});
    PreparaNomina(tpMes3, 5, 31);
    bool arrossegada = true;
    bool guardada = true;
    EXPECT_EQ(motor->CalculaBaseReguladoraAT(tPYctc_Calcul, QStringLiteral("ACC"), QDate(2018, 3, 10), arrossegada,
                                             guardada),
              M("60.17"));  // 1,500.00 / 30 + 600.00 / 59
    EXPECT_FALSE(arrossegada);
    EXPECT_FALSE(guardada);
}

// The month before walks back over the earlier variations continued into the payslip's one:
// one that left the day before the later one's registration adds its February; a gap stops
// the walk.
TEST_P(BasesRegulatory, EarlierVariationContinuedIntoTheMonthBefore)
{
    for (const auto& [baixa, base] : {std::pair{QDate(2018, 2, 14), "56.67"}, std::pair{QDate(2018, 2, 13), "62.50"}}) {
        SCOPED_TRACE(baixa.toString(Qt::ISODate).toStdString());
        Treballador(10, 1, QDate(2017, 3, 1),
                    {{QStringLiteral("T_GRUPO"), 5}, {QStringLiteral("T_F_BAJA"), baixa}, {QStringLiteral("T_CAUSABAJ"), 1}});
        Empresa().Nomina(10, 1, TexteCodiPeriodeSou(tpMes2), 7,
                         {{QStringLiteral("S_GRUPO"), 5}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("100")},
                          {QStringLiteral("S_BASECC"), Import("700")}, {QStringLiteral("S_DIASALTA"), 14}});
        AltraNomina(tpMes2, 5, {{QStringLiteral("S_BASECC"), Import("1000")}, {QStringLiteral("S_DIASALTA"), 16}});
        PreparaNomina(tpMes3, 5, 31, {}, {}, QDate(2018, 2, 15));
        EXPECT_EQ(BaseCC(QDate(2018, 3, 10)), M(base));  // 1,700.00 / 30, or 1,000.00 / 16
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
    }
}

// The agrarian scheme's averaged daily base: with no earlier month, the leave month's "C"
// criteria per unit of S_CANT1, at most B_MAXAGR / 30 (120.00).
TEST_P(BasesRegulatory, AgrarianAverageAtMostTheMaximum)
{
    PreparaNomina(tpMes3, 5, 31, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}});
    Concepte(1, "C", "30", "100.00");
    Canvia(motor->dPYSAL, "S_PRORPEFI", Import("0"));
    EXPECT_EQ(motor->CalculaBaseReguladoraMitjana(0, 1, QDate(2018, 3, 10)), M("100"));
    Canvia(motor->dPYSAL, "S_VUNIT1", Import("200.00"));
    EXPECT_EQ(motor->CalculaBaseReguladoraMitjana(0, 1, QDate(2018, 3, 10)), M("120"));
    EXPECT_EQ(BaseCC(QDate(2018, 3, 10)), M("120"));
}

// A maximum that is not a whole number of cents a day (3,601.00 / 30 = 120.0333) bounds the
// averaged daily base at its cents.
TEST_P(BasesRegulatory, AgrarianAverageAtTheMaximumToCents)
{
    Bases(7, "900", "3601");
    PreparaNomina(tpMes3, 7, 31, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}});
    Concepte(1, "C", "30", "200.00");
    Canvia(motor->dPYSAL, "S_PRORPEFI", Import("0"));
    EXPECT_EQ(motor->CalculaBaseReguladoraMitjana(0, 1, QDate(2018, 3, 10)), M("120.03"));
}

INSTANTIATE_TEST_SUITE_P(Motors, BasesRegulatory, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
