/*
 * Checks a worker's income-tax percentage in two layers. The first calls the separate rules with
 * hand-worked figures: the limit on a rise of the quota, the caps, the rounding and the
 * recalculated withholdings. The second stores worker 4 with payslips, calendar and company
 * settings in a database, prepares the engine's caches and runs tPYCalculIRPFMotor on them. It
 * then reads either the returned percentage and the figures left in the worker row, or the annual
 * summary on its own. Cases in a loop delete worker 4 and take a new engine, so that no cached row
 * passes from one case to the next.
 */
#include "EngineFixture.h"

#include "M72.BD.h"
#include "ParametresIRPF2018.h"
#include "PY.Calcul.IRPF.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

// Amounts are written as decimal text, so the expected figures do not pass through a
// floating-point literal.
Money D(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// ---- The rules of the percentage, worked by hand

struct CasRegularitzacio {
    // Q1 - Q0 is weighed against T1 - T0, and what remains after taking W1 off the resulting quota
    // is spread over P1. In the first case a rise of 500 is weighed against one of 300.
    const char* Nom;
    const char* Q0;
    const char* Q1;
    const char* T0;
    const char* T1;
    const char* W1;
    const char* P1;
    bool Limitada;
    const char* Quota;
    const char* Percentatge;  // limited percentage, or the ordinary (Q1 - W1) x 100 / P1
};

// googletest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const CasRegularitzacio& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

class IrpfRegularitzacio : public ::testing::TestWithParam<CasRegularitzacio> {};

TEST_P(IrpfRegularitzacio, QuotaRiseLimitedToTheRiseOfEarnings)
{
    const CasRegularitzacio& c = GetParam();
    const tQuotaRegularitzadaIRPF r =
        LimitaQuotaRegularitzacioIRPF(D(c.Q0), D(c.Q1), D(c.T0), D(c.T1), D(c.W1), D(c.P1));
    EXPECT_EQ(r.Limitada, c.Limitada);
    EXPECT_EQ(r.Quota, D(c.Quota)) << r.Quota.toString().toStdString();
    // The function gives a percentage of its own when the limit applies. Otherwise the test works
    // out the ordinary one from the quota returned, for example (1,200 - 600) x 100 / 10,000 = 6.
    const Money p = r.Limitada ? r.Percentatge : PercentatgeArrodonitIRPF(r.Quota - D(c.W1), D(c.P1));
    EXPECT_EQ(p, D(c.Percentatge)) << p.toString().toStdString();
}

// The limit needs a rise of both: with falling earnings the quota of 1,500 stands and gives 9, and
// a falling quota is taken as it is. With P1 at 0 the quota is still limited to 1,300, but the
// percentage is 0 because there is nothing to divide by.
INSTANTIATE_TEST_SUITE_P(
    Casos, IrpfRegularitzacio,
    ::testing::Values(
        // The quota rises 500 while the year's earnings rise 300: 1,000 + 300 = 1,300, (1,300 - 600) / 10,000.
        CasRegularitzacio{"RiseAboveEarnings", "1000", "1500", "20000", "20300", "600", "10000", true, "1300", "7"},
        CasRegularitzacio{"RiseBelowEarnings", "1000", "1200", "20000", "20300", "600", "10000", false, "1200", "6"},
        CasRegularitzacio{"QuotaFalls", "1500", "1000", "20000", "20300", "600", "10000", false, "1000", "4"},
        CasRegularitzacio{"EarningsFall", "1000", "1500", "20300", "20000", "600", "10000", false, "1500", "9"},
        CasRegularitzacio{"NothingStillToEarn", "1000", "1500", "20000", "20300", "600", "0", true, "1300", "0"}),
    [](const ::testing::TestParamInfo<CasRegularitzacio>& parInfo) { return std::string(parInfo.param.Nom); });

TEST(IrpfPercentatge, CappedAt51NeverNegativeAndTheShortContractMinimum)
{
    // The short-contract minimum raises low results and leaves 12.34 alone. It is 2 in general and
    // 1 in Ceuta and Melilla, and without a short contract 0.5 stays as it is. The cap of 51 holds
    // for short contracts too.
    struct Cas {
        const char* Calculat;
        bool ContracteCurt;
        bool CeutaMelilla;
        const char* Esperat;
    };
    for (const Cas& c : {Cas{"60", false, false, "51"}, Cas{"-3.25", false, false, "0"}, Cas{"0.5", true, false, "2"},
                         Cas{"0.5", true, true, "1"}, Cas{"0.5", false, false, "0.5"},
                         Cas{"12.34", true, false, "12.34"},
                         Cas{"60", true, true, "51"}}) {
        SCOPED_TRACE(std::string(c.Calculat) + (c.ContracteCurt ? " short" : "") + (c.CeutaMelilla ? " CM" : ""));
        EXPECT_EQ(LimitaPercentatgeIRPF(D(c.Calculat), c.ContracteCurt, c.CeutaMelilla), D(c.Esperat));
    }
    EXPECT_TRUE(EsCeutaMelillaIRPF(QStringLiteral("51001 CEUTA")));
    EXPECT_TRUE(EsCeutaMelillaIRPF(QStringLiteral("52001 MELILLA")));
    EXPECT_FALSE(EsCeutaMelillaIRPF(QStringLiteral("08001 BARCELONA")));
}

TEST(IrpfPercentatge, RoundedToTwoDecimalsHalvesAwayFromZero)
{
    // (3,252.00 - 1,000.00) x 100 / 14,000.00 = 16.0857...
    EXPECT_EQ(PercentatgeArrodonitIRPF(D("2252"), D("14000")), D("16.09"));
    // 1 / 8 = 12.5 %: exact, then kept; 1 / 800 = 0.125 % goes to 0.13.
    EXPECT_EQ(PercentatgeArrodonitIRPF(D("1"), D("800")), D("0.13"));
    EXPECT_EQ(PercentatgeArrodonitIRPF(D("-1"), D("800")), D("-0.13"));
    // A zero divisor yields zero instead of a division, the situation when no pay is left in the
    // year.
    EXPECT_EQ(PercentatgeArrodonitIRPF(D("5"), D("0")), Money());
}

// Each payslip is charged at what is left of the quota over what is left of the earnings, with the
// percentage rounded to two decimals before it is applied. That is why the second case gives
// 666.70 and not the 666.67 of a direct proportion. In the third, 50 % of 1,000 is taken twice,
// which uses up both amounts.
TEST(IrpfRetencionsRecalculades, AtTheRunningRateAndNothingOnceNothingIsLeftToEarn)
{
    // 1,200 over 12,000 = 10 % on 3,000 (300.00); then 900 over 9,000 = 10 % again.
    EXPECT_EQ(RetencionsRecalculadesIRPF(D("1200"), D("12000"), {D("3000"), D("3000")}), D("600"));
    // 1,000 over 3,000 = 33.33 % of 1,000 = 333.30; 666.70 over 2,000 = 33.34 % of 1,000 = 333.40.
    EXPECT_EQ(RetencionsRecalculadesIRPF(D("1000"), D("3000"), {D("1000"), D("1000")}), D("666.70"));
    // The earlier payslips use up the earnings: the third finds none left and adds nothing.
    EXPECT_EQ(RetencionsRecalculadesIRPF(D("1000"), D("2000"), {D("1000"), D("1000"), D("500")}), D("1000"));
    EXPECT_EQ(RetencionsRecalculadesIRPF(D("1000"), Money(), {D("1000")}), Money());
}

// ---- The engine's worker on both engines

// The withholding parameters of 2018 as the payroll product installs them.
tValorsFilaPY PYIRP2018()
{
    tValorsFilaPY valors;
    for (const auto& [camp, valor] : ParametresPYIRP2018)
        valors.emplace_back(QString::fromLatin1(camp), D(valor).toVariant());
    return valors;
}

// A scale of one 10 % bracket with no reduction, minimum or exemption: the quota is a tenth of
// the pay, less the home-loan deduction (2 % of a pay below 33,007.20) when the worker has one.
tValorsFilaPY PYIRPDeu()
{
    // Brackets 2 to 5 are moved up to 9,999,999, far above the pay used in these tests, so the
    // first one takes the whole base.
    tValorsFilaPY valors{{QStringLiteral("R_CR_TPC1"), D("10").toVariant()}};
    for (int i = 2; i <= 5; ++i)
        valors.emplace_back(QStringLiteral("R_CR_BH%1").arg(i), D("9999999").toVariant());
    return valors;
}

// The SQL deletes in the fixture and in the contributions test carry this number as a literal 4,
// so they have to change together with it.
constexpr int cTreballador = 4;

// Parameters, worker, company settings and payslips have to be stored first; Prepara then loads
// them into the engine's caches, and CalcIRPF or Resum works on those caches.
class Irpf : public tEngineTest {
protected:
    // Worker 4 of company 7 (current row only, from 1 March 2017): born in 1980, single
    // (situation 3), in Barcelona.
    void Treballador4(const tValorsFilaPY& parExtra = {})
    {
        // The extra columns go after the defaults. The Ceuta case passes T_LOCALIDA a second time,
        // so it counts on the later value of a repeated column winning.
        tValorsFilaPY valors{{QStringLiteral("T_F_NACI"), QDate(1980, 6, 1)},
                             {QStringLiteral("T_SITU_PER"), 3},
                             {QStringLiteral("T_LOCALIDA"), QStringLiteral("08001 BARCELONA")},
                             {QStringLiteral("T_RET_IRPF"), D("7.5").toVariant()}};
        valors.insert(valors.end(), parExtra.begin(), parExtra.end());
        Empresa().Treballador(cTreballador, 999, 7, 1, QDate(2017, 3, 1), valors);
        // The calendar text has one letter for each of the 365 days of the year.
        Empresa().Calendari(cTreballador, 999, QString(365, u'E'));
    }

    // Worker 4's rows, payslips and calendar gone before the next case of a table.
    void BorraTreballador4()
    {
        // The worker row goes last, after the rows that carry its number. Quota lines in PYLCS are
        // not touched here: a test that repeats its cases with such lines deletes them itself.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL WHERE S_NUMTRA=4"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT WHERE I_NUMTRA=4"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA WHERE T_NUMERO=4"));
    }

    // E_MESACUM: the first parMesos months accumulated.
    void Empresa7(int parMesos, const QString& parCalcAtrassos = QString())
    {
        // A count of 5 becomes 'XXXXX', one X a month from January. The text overload serves for
        // patterns with a gap, such as January missing.
        Empresa7(QString(parMesos, u'X'), parCalcAtrassos);
    }

    void Empresa7(const QString& parMesAcum, const QString& parCalcAtrassos)
    {
        // Both columns are set on each call, so an option left by one case of a loop does not last
        // into the next.
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("ACUM"), parMesAcum);
        params.fPosaValorOpcio(QStringLiteral("ATR"), parCalcAtrassos);
        Connexio().ExecSQL(QStringLiteral("UPDATE PYEMP SET E_MESACUM=:ACUM, E_CALC_AT=:ATR WHERE E_NUMERO=7"), params);
    }

    void Nomina4(const char* parPeriode, const tValorsFilaPY& parValors)
    {
        Empresa().Nomina(cTreballador, 999, QString::fromLatin1(parPeriode), 7, parValors);
    }

    // The annual payslip forecasting 1/12 of parAnual a month (quantity 360 days).
    void NominaAnual(const char* parAnual)
    {
        Nomina4(" 0", {{QStringLiteral("S_BREN_PDI"), D(parAnual).toVariant()},
                      {QStringLiteral("S_CANT1"), D("360").toVariant()}});
    }

    void NominesMesos(int parDe, int parFins, const char* parMeritat, const char* parRetingut)
    {
        // With parFins below parDe no payslip is stored, which the case of zero months relies on.
        // Months are consecutive values of tPeriode, so mes - 1 is the offset from tpMes1.
        for (int mes = parDe; mes <= parFins; ++mes)
            Nomina4(TexteCodiPeriodeSou(tpMes1 + mes - 1).toLatin1().constData(),
                    {{QStringLiteral("S_BREN_PDI"), D(parMeritat).toVariant()},
                     {QStringLiteral("S_RREN_PDI"), D(parRetingut).toVariant()}});
    }

    void Prepara(tPeriode parPeriode, tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul)
    {
        // Period and operation are kept because CalcIRPF and Resum must work with the ones the
        // caches were filled for.
        fPeriode = parPeriode;
        fOperacio = parOperacio;
        motor->CreaQuerysPerPrepararCaches(context, parPeriode, 7, cTreballador, 0);
        motor->PreparaCaches(context, parPeriode, parOperacio, cTreballador, 999);
    }

    Money CalcIRPF()
    {
        // The percentage comes back as the result, while the figures behind it are left in the row
        // of dPYTRAx, where Fila reads them.
        return tPYCalculIRPFMotor::CalcIRPF(context, fPeriode, motor->dPYTRAx, motor->cPYSAL_PV, motor->cPYTRAx_V,
                                            motor->cPYEMP, motor->cPYTRAx999, motor->cPYLCS_PV, motor->cPYLCSI_PV,
                                            motor->cPYINT_V, motor->cPYINTAnt_V, motor->cPYIRP, motor->cPYCOT,
                                            fOperacio, false);
    }

    tResumIRPF Resum(tPeriode parReferencia)
    {
        // Builds the calculation object directly and runs just the summing step, so a test can
        // look at earned and expected amounts without the percentage rules on top.
        tPYCalculIRPFMotor calcul(context, fPeriode, motor->dPYTRAx, motor->cPYTRAx_V, motor->cPYTRAx999,
                                  motor->cPYSAL_PV, motor->cPYEMP, motor->cPYLCS_PV, motor->cPYLCSI_PV);
        return calcul.SumaRendimentsIRPF(parReferencia, motor->cPYCOT, motor->cPYINTAnt_V, motor->cPYINT_V);
    }

    Money Fila(const char* parCamp) const
    {
        // Reads the engine's row in memory; the PYTRA table is not queried.
        return motor->dPYTRAx->FieldByName(QLatin1String(parCamp)).AsCurrency();
    }

    tPeriode fPeriode = tpAny;
    tPYCalcul_TipusCalcul fOperacio = tPYctc_Calcul;
};

// The second use of parReal belongs to the failure message and is evaluated just when the
// comparison fails, so an argument that calculates, such as CalcIRPF(), runs once in a passing
// test.
#define EXPECT_MONEY(parReal, parText) EXPECT_EQ((parReal), D(parText)) << (parReal).toString().toStdString()

// The tax program's own case (24,000.00 of pay, 1,524.00 of contributions: 13.55 %, quota
// 3,252.00) on the annual payslip: nothing earned yet, then 10,000.00 earned in five months.
TEST_P(Irpf, AgreesWithTheTaxProgramOnTheAnnualPayslip)
{
    // In the second case 5 x 271 = 1,355 is withheld and 3,252 - 1,355 = 1,897 is left; 1,897 x
    // 100 / 14,000 is 13.55 again, so withholding at the right rate does not move the percentage.
    struct Cas {
        int Mesos;
        const char* RetingutMes;
        const char* Percentatge;
        const char* Pendent;
    };
    for (const Cas& c : {Cas{0, "0", "13.55", "3252"}, Cas{5, "271", "13.55", "1897"},
                         // (3,252.00 - 1,000.00) x 100 / 14,000.00 = 16.0857: what is left of the
                         // year's quota over the pay still to come.
                         Cas{5, "200", "16.09", "2252"}}) {
        SCOPED_TRACE(c.RetingutMes);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYIRP"));
        BorraTreballador4();
        Empresa().Insereix(QStringLiteral("PYIRP"), PYIRP2018());
        Treballador4({{QStringLiteral("T_REV_DEVN"), D("1524").toVariant()}});
        Empresa7(12);
        NominaAnual("24000");
        NominesMesos(1, c.Mesos, "2000", c.RetingutMes);
        // The caches of a new engine start null, so nothing read for the previous case can be used
        // in this one.
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);

        EXPECT_MONEY(CalcIRPF(), c.Percentatge);
        EXPECT_MONEY(Fila("T_RET_IRPF"), c.Percentatge);
        EXPECT_MONEY(Fila("T_CRE_PREV"), c.Pendent);
        // Earned and forecast add up to the 24,000 of the annual payslip in each case: 0 + 24,000
        // or 10,000 + 14,000.
        EXPECT_MONEY(Fila("T_REF_DEVN"), c.Mesos ? "10000" : "0");
        EXPECT_MONEY(Fila("T_REF_PREV"), c.Mesos ? "14000" : "24000");
        EXPECT_MONEY(Fila("T_RSS_PREV"), "1524");
        // Base 20,476 (24,000 less contributions and 2,000 of other expenses), minimum 5,550.
        EXPECT_MONEY(Fila("T_RED_RA18"), "2000");
        EXPECT_MONEY(Fila("T_RED_MPF"), "5550");
    }
}

// June of a worker whose pay crosses the home-loan limit: the quota before the month is
// 8 % of 33,000 (10 % less the 2 % deduction), the current one 10 % of 33,100.
TEST_P(Irpf, JuneRegularisationLimitsTheRiseOfTheQuota)
{
    struct Cas {
        const char* Prestec;
        const char* Percentatge;
        const char* Pendent;
    };
    // Limited: 2,640 + 100 = 2,740; (2,740 - 1,000) x 100 / 19,350 = 8.992. Without the loan,
    // 3,300 to 3,310 is no limit: (3,310 - 1,000) x 100 / 19,350 = 11.938.
    for (const Cas& c : {Cas{"S", "8.99", "1740"}, Cas{"N", "11.94", "2310"}}) {
        SCOPED_TRACE(c.Prestec);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYIRP"));
        BorraTreballador4();
        Empresa().Insereix(QStringLiteral("PYIRP"), PYIRPDeu());
        // Group 0 without annual contributions: none expected, none earned.
        Treballador4({{QStringLiteral("T_PRESVIV"), QString::fromLatin1(c.Prestec)}, {QStringLiteral("T_GRUPO"), 0}});
        Empresa7(5);
        NominaAnual("33000");
        NominesMesos(1, 5, "2750", "200");
        // June accrues 2,850 instead of the 2,750 forecast, so the year goes from 33,000 to
        // 33,100. That passes 33,007.20, where the home-loan deduction ends, and lifts the quota
        // from 2,640 to 3,310 for an extra 100 of pay.
        Nomina4(" 6", {{QStringLiteral("S_S_DEVENG"), D("2850").toVariant()}});
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpMes6);

        EXPECT_MONEY(CalcIRPF(), c.Percentatge);
        EXPECT_MONEY(Fila("T_RET_IRPF"), c.Percentatge);
        EXPECT_MONEY(Fila("T_CRE_PREV"), c.Pendent);
        // The row keeps the current summary: five months earned, six forecast and June's accrual.
        EXPECT_MONEY(Fila("T_REF_DEVN"), "13750");
        // Five payslips with 200 withheld on each. The forecast below is 6 x 2,750 + 2,850 =
        // 19,350.
        EXPECT_MONEY(Fila("T_CRE_DEVN"), "1000");
        EXPECT_MONEY(Fila("T_REF_PREV"), "19350");
        EXPECT_MONEY(Fila("T_RSS_PREV"), "0");
    }
}

// On the 10 % scale, 24,000 of pay (five months of 2,000 paid): quota 2,400, or half of it in
// Ceuta and Melilla.
TEST_P(Irpf, PercentageLimitsShortContractAndCeutaMelilla)
{
    struct Cas {
        const char* Nom;
        const char* Localitat;
        const char* ContracteCurt;
        int Mesos;
        const char* RetingutMes;
        const char* Percentatge;
        const char* Pendent;
    };
    for (const Cas& c : {// 2,400 x 100 / 4,000 = 60, capped at 51.
                         Cas{"Cap", "08001 BARCELONA", "N", 10, "0", "51", "2400"},
                         // More withheld than the year's quota: -600 / 14,000, never below 0.
                         Cas{"Negative", "08001 BARCELONA", "N", 5, "600", "0", "-600"},
                         // (2,400 - 2,330) x 100 / 14,000 = 0.50, raised to 2 for a contract of "s".
                         Cas{"Short", "08001 BARCELONA", "s", 5, "466", "2", "70"},
                         // The earlier months at the running 5 % (500.00): (1,200 - 500) / 14,000 =
                         // 5.00; what is left is 24,000 x 5 % less the 250.00 really withheld.
                         Cas{"Ceuta", "51001 CEUTA", "s", 5, "50", "5", "950"}}) {
        SCOPED_TRACE(c.Nom);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYIRP"));
        BorraTreballador4();
        Empresa().Insereix(QStringLiteral("PYIRP"), PYIRPDeu());
        Treballador4({{QStringLiteral("T_CT_INF_1"), QString::fromLatin1(c.ContracteCurt)},
                      {QStringLiteral("T_GRUPO"), 0},
                      {QStringLiteral("T_LOCALIDA"), QString::fromLatin1(c.Localitat)}});
        Empresa7(12);
        NominaAnual("24000");
        NominesMesos(1, c.Mesos, "2000", c.RetingutMes);
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);
        EXPECT_MONEY(CalcIRPF(), c.Percentatge);
        EXPECT_MONEY(Fila("T_RET_IRPF"), c.Percentatge);
        // The limits act on the percentage and not on this figure, which stays at what is really
        // left of the quota. The capped case keeps 2,400 although 51 % of 4,000 is 2,040, the
        // negative one keeps -600, and the short contract keeps 70 although 2 % of 14,000 is 280.
        EXPECT_MONEY(Fila("T_CRE_PREV"), c.Pendent);
    }
}

TEST_P(Irpf, AWorkerGoneInAnEarlierExerciseIsLeftAlone)
{
    Empresa().Insereix(QStringLiteral("PYIRP"), PYIRP2018());
    Treballador4({{QStringLiteral("T_F_BAJA"), QDate(2017, 6, 30)}, {QStringLiteral("T_CAUSABAJ"), 2}});
    Empresa7(12);
    NominaAnual("24000");
    Prepara(tpAny);
    EXPECT_MONEY(CalcIRPF(), "0");
    // The 0 returned above is not written: the row keeps the 7.5 it was stored with and gets no
    // forecast. The browse state checked at the end shows that no edit was left open on it.
    EXPECT_MONEY(Fila("T_RET_IRPF"), "7.5");
    EXPECT_MONEY(Fila("T_REF_PREV"), "0");
    EXPECT_EQ(motor->dPYTRAx->State(), dsBrowse);
}

TEST_P(Irpf, AFixedPercentageIsKeptButTheFiguresAreWritten)
{
    Empresa().Insereix(QStringLiteral("PYIRP"), PYIRP2018());
    Treballador4({{QStringLiteral("T_REV_DEVN"), D("1524").toVariant()},
                  {QStringLiteral("T_POR_REFI"), D("20").toVariant()}});
    Empresa7(12);
    NominaAnual("24000");
    Prepara(tpAny);
    EXPECT_MONEY(CalcIRPF(), "13.55");
    // With T_POR_REFI filled, the calculated 13.55 is returned but T_RET_IRPF is not replaced,
    // neither by it nor by the 20. The quota still pending is written all the same.
    EXPECT_MONEY(Fila("T_RET_IRPF"), "7.5");
    EXPECT_MONEY(Fila("T_CRE_PREV"), "3252");
}

// Removing June's payslip: the summary as of May, May to December hidden.
TEST_P(Irpf, ARemovalInJuneSumsAsOfMay)
{
    Empresa().Insereix(QStringLiteral("PYIRP"), PYIRP2018());
    Treballador4({{QStringLiteral("T_REV_DEVN"), D("1524").toVariant()}});
    // Four months are accumulated and six payslips stored. May and June must not count, so 4 x
    // 2,000 is earned and 4 x 250 withheld, and the other eight months are forecast at 2,000 each,
    // 16,000.
    Empresa7(4);
    NominaAnual("24000");
    NominesMesos(1, 6, "2000", "250");
    Prepara(tpMes6, tPYctc_Esborrar);
    CalcIRPF();
    EXPECT_MONEY(Fila("T_REF_DEVN"), "8000");
    EXPECT_MONEY(Fila("T_CRE_DEVN"), "1000");
    EXPECT_MONEY(Fila("T_REF_PREV"), "16000");
    // The payslip cache belongs to the engine and is used again after the calculation. A filter
    // left on it would hide the later months from the next reader, so both its text and its switch
    // must be back as before.
    EXPECT_TRUE(motor->cPYSAL_PV->Filter().isEmpty());
    EXPECT_FALSE(motor->cPYSAL_PV->Filtered());
}

// ---- The annual summary

TEST_P(Irpf, AFixedAnnualPayIsExpectedLessWhatWasEarned)
{
    // The fixed 30,000 takes the place of the annual payslip's 24,000 as the pay expected for the
    // year.
    Treballador4({{QStringLiteral("T_RET_FIJA"), D("30000").toVariant()},
                  {QStringLiteral("T_REV_DEVN"), D("1000").toVariant()}});
    Empresa7(5);
    NominaAnual("24000");
    NominesMesos(1, 5, "2400", "0");
    Nomina4(" 6", {{QStringLiteral("S_S_DEVENG"), D("2000").toVariant()}});
    Prepara(tpMes6);
    const tResumIRPF r = Resum(tpMes6);
    EXPECT_MONEY(r.Meritat, "12000");
    // 30,000 - 12,000 - 2,000, plus June's own 2,000.
    EXPECT_MONEY(r.Previst, "18000");
    // The 1,000 entered for the year is expected whole, because no quota line has been stored as
    // earned.
    EXPECT_MONEY(r.QuotesPrevistes, "1000");
}

TEST_P(Irpf, ACompleteYearExpectsOnlyTheMonthsAccrual)
{
    Treballador4();
    // February to November accumulated, January not: a year still open would forecast it.
    Empresa7(QStringLiteral(" XXXXXXXXXX"), QString());
    NominaAnual("24000");
    NominesMesos(1, 11, "2000", "0");
    // The second criterion is worth 10.5 x 10 = 105, which comes off December's 2,600 and gives
    // the 2,495 expected below.
    Nomina4("12", {{QStringLiteral("S_S_DEVENG"), D("2600").toVariant()},
                   {QStringLiteral("S_VUNIT2"), D("10.5").toVariant()},
                   {QStringLiteral("S_CANT2"), D("10").toVariant()}});
    Prepara(tpMes12);
    const tResumIRPF r = Resum(tpMes12);
    // Ten accumulated months at 2,000. January has a payslip but is not accumulated, and its 2,000
    // appears neither here nor in the forecast.
    EXPECT_MONEY(r.Meritat, "20000");
    // Criteria without a withholding key ("D", "E", "T") come off the accrual.
    EXPECT_MONEY(r.Previst, "2495");
}

TEST_P(Irpf, JanuaryIsEarnedOnlyOnceAccumulated)
{
    // With no month accumulated one of the two payslips of 2,000 counts as earned; with two
    // accumulated both do. Earned and expected add up to 24,000 either way.
    for (const auto& [mesos, meritat, previst] :
         {std::tuple{0, "2000", "22000"}, std::tuple{2, "4000", "20000"}}) {
        SCOPED_TRACE(mesos);
        BorraTreballador4();
        Treballador4();
        Empresa7(mesos);
        NominaAnual("24000");
        NominesMesos(1, 2, "2000", "0");
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);
        const tResumIRPF r = Resum(tpAny);
        EXPECT_MONEY(r.Meritat, meritat);
        EXPECT_MONEY(r.Previst, previst);
    }
}

// Two extra pays of 30 days, accrued over six months each, prorated into the annual payslip
// (4,000.00): each 30 / 60 of 4,000 is expected until its own payslip exists.
TEST_P(Irpf, TheForecastOfTheExtraPays)
{
    // Stored once, before the loop, because BorraTreballador4 does not remove company parameters.
    Empresa().ParametresEmpresa(7, 1,
                                {{QStringLiteral("C_PEFPA1"), QDate(2018, 6, 30)},
                                 {QStringLiteral("C_PEFDEV1"), QDate(2018, 6, 30)},
                                 {QStringLiteral("C_PEPCOMP1"), 6},
                                 {QStringLiteral("C_PEG1DI1"), 30},
                                 {QStringLiteral("C_PEG1CO1"), QStringLiteral("PAGA1")},
                                 {QStringLiteral("C_PEFPA2"), QDate(2018, 12, 31)},
                                 {QStringLiteral("C_PEFDEV2"), QDate(2018, 12, 31)},
                                 {QStringLiteral("C_PEPCOMP2"), 6},
                                 {QStringLiteral("C_PEG1DI2"), 30},
                                 {QStringLiteral("C_PEG1CO2"), QStringLiteral("PAGA2")}});
    for (const auto& [ambPaga1, previst] : {std::pair{false, "28000"}, std::pair{true, "26000"}}) {
        SCOPED_TRACE(ambPaga1);
        BorraTreballador4();
        Treballador4();
        Empresa7(12);
        Nomina4(" 0", {{QStringLiteral("S_BREN_PDI"), D("28000").toVariant()},
                       {QStringLiteral("S_PROR_PEX"), D("4000").toVariant()},
                       {QStringLiteral("S_CANT1"), D("360").toVariant()}});
        // An empty payslip is enough: its existence alone ends the forecast of that extra pay. The
        // expected total is 28,000 - 4,000 + 2 x 2,000 = 28,000 without it and 26,000 with it.
        if (ambPaga1)
            Nomina4("E1", {});
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);
        EXPECT_MONEY(Resum(tpAny).Previst, previst);
    }
}

TEST_P(Irpf, EarlierYearArrearsEarnedUnlessTheCompanySaysD)
{
    // The arrears payslip is paid now but belongs to 2017. Its 500 counts as earned this year,
    // except with option D, which leaves the total at 0.
    for (const auto& [opcio, meritat] : {std::pair{"", "500"}, std::pair{"D", "0"}}) {
        SCOPED_TRACE(opcio);
        BorraTreballador4();
        Treballador4();
        Empresa7(12, QString::fromLatin1(opcio));
        Nomina4("AA", {{QStringLiteral("S_BREN_PDI"), D("500").toVariant()}, {QStringLiteral("S_EJER_ATR"), 2017}});
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);
        EXPECT_MONEY(Resum(tpAny).Meritat, meritat);
    }
}

TEST_P(Irpf, WorkerContributionsAndTheTrainingContract)
{
    struct Cas {
        const char* Clau;
        const char* Codi;
        int Grup;
        const char* Meritades;
        const char* Previstes;
    };
    // Lines of February: 500 (100.00), 760 (10.00), 571 (5.00); 1,524 entered for the year.
    for (const Cas& c : {Cas{"100", "A", 1, "100", "1424"}, Cas{"421", "F", 1, "85", "1439"},
                         Cas{"100", "A", 0, "100", "0"}}) {
        SCOPED_TRACE(std::string(c.Clau) + " group " + std::to_string(c.Grup));
        // BorraTreballador4 leaves quota lines alone, so without this the lines of one case would
        // be added to those of the next.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYLCS WHERE L_NUMTRA=4"));
        BorraTreballador4();
        // Group 0 enters zero for the year. The 100 of the stored line is still earned, and the
        // expected amount stops at 0 instead of going to -100.
        const QVariant anuals = c.Grup == 0 ? D("0").toVariant() : D("1524").toVariant();
        Treballador4({{QStringLiteral("T_CLV_CONT"), QString::fromLatin1(c.Clau)},
                      {QStringLiteral("T_CO_COTIZ"), QString::fromLatin1(c.Codi)},
                      {QStringLiteral("T_GRUPO"), c.Grup},
                      {QStringLiteral("T_REV_DEVN"), anuals}});
        Empresa7(12);
        NominesMesos(2, 2, "2000", "0");
        for (const auto& [codi, quota] : {std::pair{500, "100"}, std::pair{760, "10"}, std::pair{571, "5"}})
            Empresa().LiniaCotitzacio(QStringLiteral("C"), cTreballador, 999, QStringLiteral(" 2"), 7, codi,
                                      QString::fromLatin1(quota), QStringLiteral("0"), 2018, 2,
                                      {{QStringLiteral("L_TIP_LIQ"), QStringLiteral("L00")}});
        motor = std::make_unique<tPYCalculProva>();
        Prepara(tpAny);
        const tResumIRPF r = Resum(tpAny);
        EXPECT_MONEY(r.QuotesMeritades, c.Meritades);
        EXPECT_MONEY(r.QuotesPrevistes, c.Previstes);
        // The quota lines must be left unfiltered after the sum, since the same cache serves later
        // readers.
        EXPECT_TRUE(motor->cPYLCS_PV->Filter().isEmpty());
    }
}

// Without annual contributions entered, the annual payslip's (1,200.00) for the days of the
// year no monthly payslip has paid yet: 1,200 / 360 = 3.3333 a day (kept to four decimals),
// times the 180 days of July to December.
TEST_P(Irpf, ContributionsExpectedForTheDaysStillUnpaid)
{
    Treballador4();
    Empresa7(12);
    NominaAnual("24000");
    NominesMesos(1, 6, "2000", "0");
    const auto linia = [&](const char* parPeriode, const char* parQuota, int parMes) {
        Empresa().LiniaCotitzacio(QStringLiteral("C"), cTreballador, 999, QString::fromLatin1(parPeriode), 7, 500,
                                  QString::fromLatin1(parQuota), QStringLiteral("0"), 2018, parMes,
                                  {{QStringLiteral("L_TIP_LIQ"), QStringLiteral("L00")}});
    };
    // The annual payslip's line is the base of the forecast and is not earned itself: the earned
    // total below is just the six monthly lines of 100.
    linia(" 0", "1200", 1);
    for (int mes = 1; mes <= 6; ++mes)
        linia(TexteCodiPeriodeSou(tpMes1 + mes - 1).toLatin1().constData(), "100", mes);
    Prepara(tpAny);
    const tResumIRPF r = Resum(tpAny);
    EXPECT_MONEY(r.QuotesMeritades, "600");
    // 3.3333 x 180 = 599.994, which gives 599.99. Cutting the daily amount to four decimals before
    // multiplying costs a cent against an even 600, so the order of these steps shows in the
    // result.
    EXPECT_MONEY(r.QuotesPrevistes, "599.99");
}

INSTANTIATE_TEST_SUITE_P(Motors, Irpf, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
