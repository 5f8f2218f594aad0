#include "LeaveFixture.h"

namespace {

class LeaveSickness : public tLeaveTest {
protected:
    // The agreement's usual table: days 1-3 paid by the company at 50 %, 4-20 at 60 % benefit and
    // 40 % complement, from the 21st 75 % benefit.
    static tValorsFilaPY TaulaHabitual()
    {
        return Taula({Tram("ENF", 1, 1, 0, 50), Tram("ENF", 2, 4, 60, 40), Tram("ENF", 3, 21, 75, 0)});
    }

    // Writing: the month's calculation with the stored daily bases given (null when empty).
    bool Calcula(const char* parBaseCC = "50", const char* parBaseAT = "50")
    {
        if (parBaseCC)
            Canvia(motor->dPYSAL, "S_BR_ENFCC", Import(parBaseCC));
        if (parBaseAT)
            Canvia(motor->dPYSAL, "S_BR_ENFAT", Import(parBaseAT));
        dies.fill(-1);
        return motor->CalculMalaltia(tPYctc_Calcul, true, QString(), dies);
    }

    static QString Lletres(const char* parLletres) { return QString::fromLatin1(parLletres); }

    tPYCalcul::tDiesTramsMalaltia dies{};
};

// A monthly-paid group-5 worker with "I" on 5 March and "E" to the 24th: days 5-7 in the first
// tranche, 8-24 in the second; the benefit 60 % × 17 × 50.00, the complement 50 % × 3 × 50.00
// plus 40 % × 17 × 50.00; the 30-day month leaves 19 leave days (11 salary days of 30) and the
// leave's common base 19 × 50.00, split over the company part and the benefit part.
TEST_P(LeaveSickness, AMonthByHand)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 5), Lletres("I") + QString(19, u'E'), TaulaHabitual(), {},
                 {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("11")}});
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{3, 17, 0, 0, 0, 0}));
    EXPECT_EQ(ImportNomina("S_P_ENF_IM"), M("510"));
    EXPECT_EQ(ImportNomina("S_P_ENFEIM"), M("415"));
    EXPECT_EQ(DiesNomina("S_P_ENF_DI"), 19);
    EXPECT_EQ(ImportNomina("S_P_ENF_CC"), M("50"));
    EXPECT_EQ(DiesNomina("S_P_ENFADI"), 0);
    EXPECT_EQ(Trams(), (QStringList{"5-7", "8-24"}));
    EXPECT_EQ(LiniesCodi(563), QStringList{"8-24 510"});
    EXPECT_EQ(LiniesCodi(500), (QStringList{"5-7 150", "8-24 800"}));
    EXPECT_EQ(LiniesCodi(613), (QStringList{"5-7 150", "8-24 800"}));
}

// The days of each tranche as the calendar's letters from 1 March give them.
TEST_P(LeaveSickness, DaysPerTranche)
{
    const struct {
        const char* Cas;
        QString Lletres;
        tValorsFilaPY Conveni;
        QDate Alta;
        tPYCalcul::tDiesTramsMalaltia Esperats;
    } casos[] = {
        {"from day 4: days 1-3 counted nowhere", QString(4, u' ') + Lletres("I") + QString(19, u'E'),
         Tram("ENF", 1, 4, 60, 0), QDate(2017, 3, 1), {17, 0, 0, 0, 0, 0}},
        // Days 1-5 and, after five working days, 11-15 as "F": the F days are days 6-10 of the
        // episode (by dates they would be 11-15).
        {"F days one by one", Lletres("IEEEE     FFFFF"), TaulaHabitual(), QDate(2017, 3, 1), {3, 7, 0, 0, 0, 0}},
        {"registered on the 10th", QString(4, u' ') + Lletres("I") + QString(19, u'E'), TaulaHabitual(),
         QDate(2018, 3, 10), {0, 15, 0, 0, 0, 0}},
        {"two episodes add up", Lletres("IEE") + QString(10, u' ') + Lletres("IEEEE"), TaulaHabitual(),
         QDate(2017, 3, 1), {6, 2, 0, 0, 0, 0}},
        {"lower case counts as sickness", Lletres("Ieeee"), TaulaHabitual(), QDate(2017, 3, 1), {3, 2, 0, 0, 0, 0}},
        {"no sickness", Lletres("VVVAA"), TaulaHabitual(), QDate(2017, 3, 1), {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        PreparaBaixa(tpMes3, QDate(2018, 3, 1), cas.Lletres, cas.Conveni, {{QStringLiteral("T_F_ALTA"), cas.Alta}},
                     {{QStringLiteral("S_DIASALTA"), 30}});
        Calcula();
        EXPECT_EQ(dies, cas.Esperats);
    }
}

// An episode of five days and, after five working days, five "F" days: the company's three days,
// then the benefit's days in two ranges, each with its share of the 210.00 benefit (2 and 5 of 7
// days).
TEST_P(LeaveSickness, AnEpisodeWithFDaysSharesItsBenefitOverItsRanges)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 1), Lletres("IEEEE     FFFFF"), TaulaHabitual(), {},
                 {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("20")}});
    Calcula();
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{3, 7, 0, 0, 0, 0}));
    EXPECT_EQ(ImportNomina("S_P_ENF_IM"), M("210"));
    EXPECT_EQ(Trams(), (QStringList{"1-3", "4-5", "11-15"}));
    EXPECT_EQ(LiniesCodi(563), (QStringList{"4-5 60", "11-15 150"}));
}

// An episode that began on 20 December 2017 goes on to 10 January: January's days are days
// 13-22 of the episode on the previous exercise's calendar, continued from an earlier month.
TEST_P(LeaveSickness, AnEpisodeFromDecemberOnThePreviousCalendar)
{
    ASSERT_NE(UsaEmpresaAmbAnterior(), nullptr);
    Empresa().Conveni(1);
    Empresa().Empresa(7, 1);
    Bases(5, "900", "3600");
    Bases(12, "858.60", "3803.70");
    const tEmpresaNominaProva anterior = EmpresaAnterior();
    anterior.Conveni(1);
    anterior.Empresa(7, 1);
    anterior.Treballador(10, 999, 7, 1, QDate(2017, 3, 1), {{QStringLiteral("T_GRUPO"), 5}});
    QString desembre(365, u' ');
    desembre.replace(QDate(2017, 12, 20).dayOfYear() - 1, 12, Lletres("I") + QString(11, u'E'));
    anterior.Calendari(10, 999, desembre);

    PreparaBaixa(tpMes1, QDate(2018, 1, 1), QString(10, u'E'), TaulaHabitual(), {}, {{QStringLiteral("S_DIASALTA"), 30}});
    Calcula();
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{0, 8, 2, 0, 0, 0}));
    EXPECT_EQ(DiesNomina("S_P_ENF_DI"), 0);
    EXPECT_GT(DiesNomina("S_P_ENFADI"), 0);
    EXPECT_EQ(ImportNomina("S_P_ENFAIM"), M("315"));  // 60 % × 8 × 50 + 75 % × 2 × 50
    EXPECT_TRUE(ImportNomina("S_P_ENF_IM").isZero());
}

// The leave days of the month: the run of the episode brought to the 30-day month for a
// full-time worker; a part-time worker's first episode takes the month's tranche days.
TEST_P(LeaveSickness, LeaveDaysOfFullAndPartTime)
{
    const struct {
        const char* Cas;
        tValorsFilaPY Nomina;
        int Dies;
    } casos[] = {{"full time", {}, 19}, {"part time", {{QStringLiteral("S_PORCJORN"), Import("50")}}, 17}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        tValorsFilaPY nomina{{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("11")}};
        nomina.insert(nomina.end(), cas.Nomina.begin(), cas.Nomina.end());
        PreparaBaixa(tpMes3, QDate(2018, 3, 5), Lletres("I") + QString(19, u'E'), Tram("ENF", 1, 4, 60, 0), {}, nomina);
        Calcula();
        EXPECT_EQ(dies[0], 17);
        EXPECT_EQ(DiesNomina("S_P_ENF_DI"), cas.Dies);
    }
}

// Nothing is counted in an arrears payslip, nor without the variation's calendar row; the
// payslip's leave fields are cleared all the same.
TEST_P(LeaveSickness, ArrearsAndAMissingCalendar)
{
    const struct {
        const char* Cas;
        tPeriode Periode;
        QString Lletres;
    } casos[] = {{"arrears", tpAtrassos, QString(20, u'E')}, {"no calendar row", tpMes3, QString()}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        PreparaBaixa(cas.Periode, QDate(2018, 3, 5), cas.Lletres, TaulaHabitual(), {},
                     {{QStringLiteral("S_P_ENF_DI"), 9}, {QStringLiteral("S_P_ENFEIM"), Import("12")}});
        Canvia(motor->dPYTRAx, "C_PENFG1_1", 999);
        EXPECT_FALSE(Calcula());
        EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{}));
        EXPECT_EQ(DiesNomina("S_P_ENF_DI"), 0);
        EXPECT_TRUE(ImportNomina("S_P_ENFEIM").isZero());
        EXPECT_TRUE(Trams().isEmpty());
        EXPECT_EQ(LiniesMes(), 0);
    }
}

// Counting only: the payslip keeps its figures, no line is written, the answer is false; with
// "ANT" the count stops at the first episode.
TEST_P(LeaveSickness, CountingOnlyWritesNothing)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 1), Lletres("IEE") + QString(10, u' ') + Lletres("IEEEE"), TaulaHabitual(), {},
                 {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_P_ENF_DI"), 7}});
    Canvia(motor->dPYTRAx, "C_PENFG1_1", 999);
    const int linies = LiniesMes();
    EXPECT_FALSE(motor->CalculMalaltia(tPYctc_Calcul, false, QString(), dies));
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{6, 2, 0, 0, 0, 0}));
    EXPECT_EQ(DiesNomina("S_P_ENF_DI"), 7);
    EXPECT_TRUE(ImportNomina("S_P_ENFEIM").isZero());
    EXPECT_EQ(LiniesMes(), linies);
    EXPECT_FALSE(Trams().isEmpty());

    EXPECT_FALSE(motor->CalculMalaltia(tPYctc_Calcul, false, QStringLiteral("ANT"), dies));
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{3, 0, 0, 0, 0, 0}));
}

// The money of one episode from 5 March (benefit and company complement) under the agreement's
// settings, with a daily salary of 60.00 (concept 1 paid by the month, 1,800.00); the salary's
// days are the month's 30 less the leave's.
TEST_P(LeaveSickness, BenefitAndComplement)
{
    const struct {
        const char* Cas;
        QString Lletres;
        tValorsFilaPY Conveni;
        tValorsFilaPY Treballador;
        Money Prestacio, Complement;
        bool Complet;
        int DiesTram1;
    } casos[] = {
        {"999 with 60 %: benefit and complement are the salary of the days", QString(10, u'E'),
         Tram("ENF", 1, 1, 60, 999), {}, M("300"), M("300"), true, 10},
        {"25 % with 3 hospital days of 10 at 50 %", Lletres("IEOOOEEEEE"), Tram("ENF", 1, 1, 0, 25, 50), {}, M("0"),
         M("162.5"), false, 10},
        {"all hospital days at 999", Lletres("QOOOOOOOOO"), Tram("ENF", 1, 1, 60, 25, 999), {}, M("300"),
         M("300"), true, 10},
        {"a group above 7 takes the '8' percentages", QString(10, u'E'),
         Amb(Tram("ENF", 1, 1, 0, 80), {{QStringLiteral("C_PENFG8_1"), 30}}), {}, M("0"), M("150"), false, 10},
        // The agrarian scheme pays the first 15 days' complement only, and no benefit.
        {"an agrarian tranche from day 16 pays nothing", QString(20, u'E'),
         Taula({Tram("ENF", 1, 1, 60, 50), Tram("ENF", 2, 16, 75, 50)}), {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}},
         M("0"), M("375"), false, 15},
        {"an artist: the complement and no benefit", QString(10, u'E'), Tram("ENF", 1, 1, 60, 50),
         {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("R")}}, M("0"), M("250"), false, 10},
        {"contribution period not covered", QString(10, u'E'), Tram("ENF", 1, 1, 60, 50),
         {{QStringLiteral("T_F_COT180"), QDate(2018, 6, 1)}}, M("0"), M("0"), false, 10},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        const bool grup9 = QLatin1String(cas.Cas).contains(QLatin1String("above 7"));
        // 30 days at 60.00 a day, of which the leave's not worked.
        const int diesSou = 30 - int(cas.Lletres.size());
        tValorsFilaPY nomina{{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("30")},
                             {QStringLiteral("S_VUNIT1"), Import("60")}};
        if (grup9)
            nomina.emplace_back(QStringLiteral("S_GRUPO"), 9);
        PreparaBaixa(tpMes3, QDate(2018, 3, 5), cas.Lletres, cas.Conveni, cas.Treballador, nomina);
        Canvia(motor->dPYTRAx, "C_STACR1", QStringLiteral("M"));
        Canvia(motor->dPYTRAx, "C_STACR2", QString());
        ASSERT_EQ(motor->CalculSouDAlta(true, false, true, false), M("60"));
        Canvia(motor->dPYSAL, "S_CANT1", Money(diesSou).toVariant());
        EXPECT_EQ(Calcula(), cas.Complet);
        EXPECT_EQ(ImportNomina("S_P_ENF_IM"), cas.Prestacio);
        EXPECT_EQ(ImportNomina("S_P_ENFEIM"), cas.Complement);
        EXPECT_EQ(dies[0], cas.DiesTram1);
    }
}

// All of March on leave with a daily base of 150.00: the leave's common base of 31 days is capped
// at the group's monthly maximum, 3,600.00, shared over the company and benefit ranges.
TEST_P(LeaveSickness, AWholeMonthIsCappedAtTheMonthsMaximum)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 1), QString(31, u'E'), TaulaHabitual(), {},
                 {{QStringLiteral("S_DIASALTA"), 31}});
    Calcula("150", "150");
    EXPECT_EQ(dies, (tPYCalcul::tDiesTramsMalaltia{3, 17, 11, 0, 0, 0}));
    EXPECT_EQ(DiesNomina("S_P_ENF_DI"), 31);
    EXPECT_EQ(LiniesCodi(500), (QStringList{"1-3 348.39", "4-31 3251.61"}));
}

// A contribution bonus that ends on 10 March cuts the leave's day range there, and the benefit
// is shared over both ranges by their days.
TEST_P(LeaveSickness, ABonusEndingOnTheTenthCutsTheRanges)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 5), QString(20, u'E'), Tram("ENF", 1, 1, 60, 0),
                 {{QStringLiteral("T_BRD_FECH"), QDate(2017, 3, 11)}, {QStringLiteral("T_BRD_ANYS"), 1},
                  {QStringLiteral("T_BRD_IMP"), Import("100")}},
                 {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("10")}});
    ASSERT_TRUE(motor->EsDiaBonificat(QDate(2018, 3, 10)));
    Calcula();
    EXPECT_EQ(Trams(), (QStringList{"5-10", "11-24"}));
    EXPECT_EQ(LiniesCodi(563), (QStringList{"5-10 180", "11-24 420"}));
}

// An agrarian day-wage worker's episode with "F" days: its upper-case days count as the
// tranche's days beside its hospital day, so the complement is 50 % of 5 days and the full
// base of the hospital day, not negative.
TEST_P(LeaveSickness, AgrarianRealDaysWithFDaysCountTheirUpperCaseDays)
{
    PreparaBaixa(tpMes3, QDate(2018, 3, 5), Lletres("IEOE    FF"), Tram("ENF", 1, 1, 0, 50, 100),
                 {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")}}, {{QStringLiteral("S_DIASALTA"), 30}});
    ASSERT_TRUE(motor->EsAgrarioJR());
    Calcula();
    EXPECT_EQ(dies[0], 6);
    EXPECT_EQ(ImportNomina("S_P_ENFEIM"), M("175"));
}

INSTANTIATE_TEST_SUITE_P(Motors, LeaveSickness, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
