#include "DaysFixture.h"

#include "M72.Defs.Errors.h"

namespace {

class DaysCounters : public tDaysTest {};

// Registered on Friday 15 June 2018, Monday to Friday: the working days from the 15th on,
// less the company's holidays that fall on one of them.
TEST_P(DaysCounters, WorkingDaysBetweenDatesAndTheCompanysHolidays)
{
    Treballador(10, 999, QDate(2018, 6, 15), {{QStringLiteral("T_DTP_DIAS"), QStringLiteral("LMXJV")}});
    Nomina(10, 999, " 6");
    const QDate dilluns(2018, 6, 25);
    const struct {
        const char* Festiu;
        bool TambeConfiguracio;
        bool Dissabtes;
        int Dies;
    } casos[] = {
        {"", false, false, 11},       // 15, 18-22, 25-29
        {"23/06", false, false, 11},  // a Saturday, Saturdays not counted
        {"23/06", false, true, 13},   // with Saturdays 16, 23 and 30: 14, less the 23rd
        {"25/06", false, false, 10},
        {"25/06", true, false, 10},   // also a settings holiday: once
        {"14/06", false, false, 11},  // before the registration
        {"01/05", false, false, 11},  // another month
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Festiu) + (cas.TambeConfiguracio ? " settings" : "")
                     + (cas.Dissabtes ? " sat" : ""));
        FestiusConfiguracio(cas.TambeConfiguracio ? std::vector<QDate>{dilluns} : std::vector<QDate>{});
        Prepara(10, 999, tpMes6);
        Canvia(motor->cPYEMP, "E_FIESTA1", QString::fromLatin1(cas.Festiu));
        EXPECT_EQ(motor->DiesLaborablesEntreDates(false, cas.Dissabtes, true, QDate(), QDate(2018, 6, 15)), cas.Dies);
    }
    // Incidence days of the calendar left out when asked; vacation only when it is not paid.
    Calendari(10, 999, QDate(2018, 6, 18), QStringLiteral("EEVJ"));
    FestiusConfiguracio({});
    Prepara(10, 999, tpMes6);
    EXPECT_EQ(motor->DiesLaborablesEntreDates(true, false, true, QDate(), QDate(2018, 6, 15)), 9);
    EXPECT_EQ(motor->DiesLaborablesEntreDates(true, false, false, QDate(), QDate(2018, 6, 15)), 8);
    EXPECT_EQ(motor->DiesLaborablesEntreDates(false, false, true, QDate(2018, 6, 22), QDate(2018, 6, 15)), 6);
    EXPECT_THROW(
        {
            motor->fPeriodeACalcular = tpExtra1;
            motor->DiesLaborablesEntreDates(false, false, true, QDate(), QDate());
        },
        EM72Error);
}

// A company holiday that does not read as a day is no holiday, whatever day it is today.
TEST_P(DaysCounters, AnUnreadableCompanyHolidayTakesNoDayOff)
{
    const int avui = QDate::currentDate().year();
    context->PosaExercici(QString::number(avui));
    Treballador(10, 999, QDate(2017, 3, 1));
    Prepara(10, 999, tpAny);
    motor->fPeriodeACalcular = tpAny;
    const int senseFestius = motor->DiesLaborablesEntreDates(false, false, true, QDate(), QDate(2017, 3, 1));
    EXPECT_GE(senseFestius, 260);
    for (const char* text : {"xx/yy", "31/02", "  /  "}) {
        SCOPED_TRACE(text);
        Canvia(motor->cPYEMP, "E_FIESTA2", QString::fromLatin1(text));
        EXPECT_EQ(motor->DiesLaborablesEntreDates(false, false, true, QDate(), QDate(2017, 3, 1)), senseFestius);
    }
}

TEST_P(DaysCounters, WorkingDaysOfThePeriodAndAtLeastOne)
{
    // No pattern, full time: the month's counter finds no day; the year counts Monday to Friday.
    Treballador(10, 999, QDate(2018, 3, 1));
    Nomina(10, 999, " 6");
    Prepara(10, 999, tpMes6);
    EXPECT_EQ(motor->DiesLaborablesPeriode(false, true), 0);
    EXPECT_EQ(motor->DiesLaborablesPeriode(true, true), 1);
    Prepara(10, 999, tpAny);
    EXPECT_EQ(motor->DiesLaborablesPeriode(false, true), 218);  // 1 March to 31 December 2018
    // Part-time on Mondays and Wednesdays: the days of June that are such weekdays.
    Treballador(11, 999, QDate(2017, 1, 1),
                {{QStringLiteral("T_DTP_DIAS"), QStringLiteral("LX")},
                 {QStringLiteral("T_PORCJORN"), Money(50).toVariant()},
                 {QStringLiteral("T_CLV_CONT"), QStringLiteral("200")}});
    Nomina(11, 999, " 6");
    Prepara(11, 999, tpMes6);
    EXPECT_EQ(motor->DiesLaborablesPeriode(false, true), 8);
}

TEST_P(DaysCounters, DaysWithCodesOfAMonth)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    Nomina(10, 999, " 6");
    // 4-5 June "E", 6-8 "V", 11 "e" (marked, not worked).
    QString junio = QStringLiteral("   EEVVV  e");
    Calendari(10, 999, QDate(2018, 6, 1), junio);
    Prepara(10, 999, tpMes6);
    EXPECT_EQ(motor->DiesLaborablesAmbCodis(motor->cPYINT_V, false, true, tpMes6, QStringLiteral("E"), motor->dPYTRAx,
                                            motor->cPYEMP),
              2);
    EXPECT_EQ(motor->DiesLaborablesAmbCodis(motor->cPYINT_V, false, false, tpMes6, QStringLiteral("E"),
                                            motor->dPYTRAx, motor->cPYEMP),
              5);
    EXPECT_EQ(motor->DiesLaborablesAmbCodis(motor->cPYINT_V, false, true, tpMes6, QStringLiteral("EV"), motor->dPYTRAx,
                                            motor->cPYEMP),
              5);
    try {
        motor->DiesLaborablesAmbCodis(motor->cPYINT_V, false, true, tpExtra1, QStringLiteral("E"), motor->dPYTRAx,
                                      motor->cPYEMP);
        ADD_FAILURE() << "an extra pay was accepted";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Parámetro incorrecto :E1"));
    }
    // A worker without a calendar row has no coded day.
    Treballador(11, 999, QDate(2017, 3, 1));
    Prepara(11, 999, tpMes6);
    EXPECT_EQ(motor->DiesLaborablesAmbCodis(motor->cPYINT_V, false, false, tpMes6, QStringLiteral("E"),
                                            motor->dPYTRAx, motor->cPYEMP),
              0);
}

// Days registered in the exercise: 30-day months for a monthly payslip, calendar days for a
// daily one; the months registered.
TEST_P(DaysCounters, RegistrationDaysOfTheYear)
{
    const tValorsFilaPY diari{{QStringLiteral("T_GRUPO"), 8}, {QStringLiteral("T_CALC_RBO"), QStringLiteral("D")}};
    Treballador(10, 999, QDate(2017, 3, 1));
    Treballador(11, 999, QDate(2017, 3, 1), diari);
    Treballador(12, 999, QDate(2018, 6, 15), {{QStringLiteral("T_F_BAJA"), QDate(2018, 10, 10)}});
    const auto diesAltaAny = [&](int parTreballador, bool parSempreMensual) {
        Prepara(parTreballador, 999, tpAny);
        return tPYCalcul::DiesAltaAny(parSempreMensual, context, motor->dPYTRAx, motor->cPYTRAx_V, motor->dPYSAL,
                                      motor->dPYTRAx);
    };
    EXPECT_EQ(diesAltaAny(10, false), 360);
    EXPECT_EQ(diesAltaAny(11, false), 365);
    EXPECT_EQ(diesAltaAny(11, true), 360);
    // Paid by the day and leaving on 28 February: 31 + 28.
    tValorsFilaPY diariFinsAFebrer = diari;
    diariFinsAFebrer.emplace_back(QStringLiteral("T_F_BAJA"), QDate(2018, 2, 28));
    Treballador(13, 999, QDate(2017, 3, 1), diariFinsAFebrer);
    EXPECT_EQ(diesAltaAny(13, false), 59);
    // June from the 15th (16), July to September, October to the 10th.
    EXPECT_EQ(diesAltaAny(12, false), 16 + 90 + 10);
    EXPECT_EQ(tPYCalcul::MesosAlta(context, motor->dPYTRAx), 5);
    EXPECT_EQ(motor->Dies_Any(), 360);

    context->PosaExercici(QStringLiteral("2020"));
    EXPECT_EQ(diesAltaAny(11, false), 366);
    EXPECT_EQ(motor->Dies_Any(), 366);
    EXPECT_EQ(tPYCalcul::MesosAlta(context, motor->dPYTRAx), 12);
}

// A daily group is paid by the month only when its agreement's first criterion says "M"; an
// agreement the caller holds no row of is read from the company's database.
TEST_P(DaysCounters, HowADailyGroupIsPaidByAnAgreementReadFromTheDatabase)
{
    Empresa().Conveni(2, {{QStringLiteral("C_STACR1"), QStringLiteral("M")}});
    const tValorsFilaPY diari{{QStringLiteral("T_GRUPO"), 8}, {QStringLiteral("T_CALC_RBO"), QStringLiteral("D")}};
    for (const auto& [conveni, esperat] : {std::pair{1, "D"}, std::pair{2, "M"}}) {
        SCOPED_TRACE(conveni);
        Empresa().Treballador(20 + conveni, 999, 7, conveni, QDate(2017, 3, 1), diari);
        Prepara(20 + conveni, 999, tpAny);
        EXPECT_EQ(tPYCalcul::ComCobraTreballador(context, motor->dPYTRAx, nullptr), QString::fromLatin1(esperat));
    }
}

// The registration days of the payslip's month, adapted to 30 with the variations it continues.
TEST_P(DaysCounters, RegistrationDaysOfAMonth)
{
    const tValorsFilaPY canvi{{QStringLiteral("T_CAUSABAJ"), 1}};
    const auto finsA = [&](const QDate& parBaixa) {
        tValorsFilaPY valors = canvi;
        valors.emplace_back(QStringLiteral("T_F_BAJA"), parBaixa);
        return valors;
    };
    // 10: all year; 11: 1-10 and 11-31 March; 12: only from 11 March; 13 the same paid by the day.
    Treballador(10, 999, QDate(2017, 3, 1));
    Treballador(11, 1, QDate(2018, 3, 1), finsA(QDate(2018, 3, 10)));
    Treballador(11, 999, QDate(2018, 3, 11));
    Treballador(12, 999, QDate(2018, 3, 11));
    const tValorsFilaPY diari{{QStringLiteral("T_GRUPO"), 8}, {QStringLiteral("T_CALC_RBO"), QStringLiteral("D")}};
    Treballador(13, 999, QDate(2018, 3, 11), diari);
    for (int treballador : {10, 11, 12, 13}) {
        Nomina(treballador, 999, " 2");
        Nomina(treballador, 999, " 3");
    }
    const auto diesAltaMes = [&](int parTreballador, tPeriode parPeriode) {
        Prepara(parTreballador, 999, parPeriode);
        return tPYCalcul::DiesAltaMes(context, motor->dPYTRAx, motor->cPYTRAx_V, motor->dPYSAL, motor->dPYTRAx,
                                      motor->cPYINT_V, motor->cPYINTAnt_V);
    };
    EXPECT_EQ(diesAltaMes(10, tpMes3), 30);
    EXPECT_EQ(diesAltaMes(10, tpMes2), 30);
    EXPECT_EQ(diesAltaMes(11, tpMes3), 20);
    EXPECT_EQ(diesAltaMes(12, tpMes3), 21);
    EXPECT_EQ(diesAltaMes(13, tpMes3), 21);
    // Paid by the day, the calendar's days as they are.
    Treballador(15, 999, QDate(2017, 3, 1), diari);
    Nomina(15, 999, " 3");
    Nomina(15, 999, " 2");
    EXPECT_EQ(diesAltaMes(15, tpMes3), 31);
    EXPECT_EQ(diesAltaMes(15, tpMes2), 28);

    // A leap February split 1-14 / 15-29: 16 for the second variation; not with an incidence.
    context->PosaExercici(QStringLiteral("2020"));
    Treballador(14, 1, QDate(2020, 2, 1), finsA(QDate(2020, 2, 14)));
    Treballador(14, 999, QDate(2020, 2, 15));
    Nomina(14, 999, " 2");
    EXPECT_EQ(diesAltaMes(14, tpMes2), 16);
    Calendari(14, 999, QDate(2020, 2, 20), QStringLiteral("E"));
    EXPECT_EQ(diesAltaMes(14, tpMes2), 15);
}

// Extra pay 1 of six months to 30 June, 30 days of pay.
TEST_P(DaysCounters, DaysOfAnExtraPay)
{
    Empresa().ParametresEmpresa(7, 1,
                                {{QStringLiteral("C_PEPCOMP1"), 6},
                                 {QStringLiteral("C_PEFDEV1"), QDate(2018, 6, 30)},
                                 {QStringLiteral("C_PEG1DI1"), 30},
                                 {QStringLiteral("C_PEPCOMP2"), 3},
                                 {QStringLiteral("C_PEFDEV2"), QDate(2018, 5, 29)},
                                 {QStringLiteral("C_PEG1DI2"), 30}});
    Treballador(10, 999, QDate(2018, 4, 1));
    Treballador(11, 999, QDate(2018, 4, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 5, 31)}, {QStringLiteral("T_CAUSABAJ"), 61}});
    Treballador(12, 999, QDate(2018, 4, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 5, 31)}, {QStringLiteral("T_CAUSABAJ"), 2}});
    Treballador(13, 999, QDate(2017, 1, 1));
    const auto dies = [&](int parTreballador, int parPaga) {
        Nomina(parTreballador, 999, parPaga == 1 ? "E1" : "E2");
        Prepara(parTreballador, 999, parPaga == 1 ? tpExtra1 : tpExtra2);
        return motor->DiesAltaPaga(parPaga);
    };
    EXPECT_EQ(dies(10, 1), Money::fromString(u"15.08"));  // 91 x 30 / 181
    EXPECT_EQ(dies(11, 1), Money::fromString(u"15.08"));  // leave cause 61 keeps the whole period
    EXPECT_EQ(dies(12, 1), Money::fromString(u"10.11"));  // 61 x 30 / 181
    // 29 May less three months is the last day of February: accrual from 1 March, 90 days.
    EXPECT_EQ(dies(13, 2), Money(30));
}

// Contribution days of the month from the payslip's registration days less its "H" and "R"
// days; for contribution code "B" less its incidence days as well.
TEST_P(DaysCounters, ContributionDaysOfAMonth)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    Treballador(11, 999, QDate(2017, 3, 1));
    Treballador(12, 999, QDate(2017, 3, 1), {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}});
    Treballador(13, 999, QDate(2017, 3, 1));
    Calendari(10, 999, QDate(2018, 3, 5), QStringLiteral("HH"));
    Calendari(11, 999, QDate(2018, 3, 5), QStringLiteral("  "));
    Calendari(12, 999, QDate(2018, 3, 5), QStringLiteral("EE"));
    Calendari(13, 999, QDate(2018, 3, 5), QStringLiteral("  "));
    const struct {
        int Treballador;
        int DiesAlta;
        int Cotitzats;
    } casos[] = {{10, 30, 29}, {11, 30, 30}, {12, 30, 29}, {13, 15, 15}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Treballador);
        Nomina(cas.Treballador, 999, " 3", {{QStringLiteral("S_DIASALTA"), cas.DiesAlta}});
        Prepara(cas.Treballador, 999, tpMes3);
        EXPECT_EQ(motor->DiesAltaNets(true, tpMes3, -9999), cas.Treballador == 10 ? 29 : cas.DiesAlta);
        EXPECT_EQ(motor->DiesCotitzatsMes(), cas.Cotitzats);
    }
}

TEST_P(DaysCounters, BaseSalaryDaysWithTheMonthsVacation)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    Calendari(10, 999, QDate(2018, 3, 5), QStringLiteral("VV v"));
    Nomina(10, 999, " 3", {{QStringLiteral("S_CANT1"), Money(25).toVariant()}});
    Prepara(10, 999, tpMes3);
    EXPECT_EQ(motor->DiesSalariBase(), 27);
    Canvia(motor->dPYTRAx, "C_VACG1CO", QStringLiteral("1"));
    EXPECT_EQ(motor->DiesSalariBase(), 25);
}

// Days with codes: the days between two dates, those an extra pay does not accrue, and the
// start of a chain of variations.
TEST_P(DaysCounters, CodedDaysAndTheContinuedRegistration)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYEMP SET E_CALC_EXT = 'M'"));
    Empresa().ParametresEmpresa(7, 1,
                                {{QStringLiteral("C_PEPCOMP1"), 6},
                                 {QStringLiteral("C_PEFDEV1"), QDate(2018, 6, 30)},
                                 {QStringLiteral("C_PEG1DI1"), 30}});
    const tValorsFilaPY canvi{{QStringLiteral("T_CAUSABAJ"), 1}, {QStringLiteral("T_F_BAJA"), QDate(2018, 3, 31)}};
    Treballador(10, 1, QDate(2018, 1, 1), canvi);
    Treballador(10, 999, QDate(2018, 4, 1));
    Calendari(10, 999, QDate(2018, 4, 2), QStringLiteral("MmMb VVv"));
    Nomina(10, 999, "E1");
    Prepara(10, 999, tpExtra1);
    EXPECT_EQ(motor->DiesMenysPaga(QDate(2018, 4, 1), QDate(2018, 4, 30)), 4);
    EXPECT_EQ(motor->DiesMenysPaga(QDate(2018, 4, 3), QDate(2018, 4, 30)), 3);
    EXPECT_EQ(motor->DiesAltaPaga(1), Money::fromString(u"14.42"));  // (91 - 4) x 30 / 181
    EXPECT_EQ(motor->AbsenTotal(QStringLiteral("V"), QDate(2018, 4, 1), QDate(2018, 4, 30)), 2);
    EXPECT_EQ(motor->DataAltaContinuada(motor->dPYTRAx), QDate(2018, 1, 1));
    EXPECT_EQ(motor->DonaVariacioAnteriorData(false, QDate(2018, 2, 15)), 1);
    EXPECT_FALSE(motor->TeSetmanaCompleta());
    Canvia(motor->dPYTRAx, "T_DTP_DIAS", QStringLiteral("lmxjvsd"));
    EXPECT_TRUE(motor->TeSetmanaCompleta());
    // Another contract key breaks the chain.
    Canvia(motor->dPYTRAx, "T_CLV_CONT", QStringLiteral("401"));
    EXPECT_EQ(motor->DataAltaContinuada(motor->dPYTRAx), QDate(2018, 4, 1));
}

INSTANTIATE_TEST_SUITE_P(Motors, DaysCounters, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
