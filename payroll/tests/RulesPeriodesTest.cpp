/*
 * Checks the rules that decide which pay periods exist, which are already accumulated, and which a
 * worker has accrued, together with a few readings taken from payslip rows. Periods map to
 * positions in the E_MESACUM flags; those flags and the extra pays' payment dates give the last
 * accumulated month, which in turn decides whether a period can still be computed. Accrual works
 * on a worker row plus the list of variations, since a later variation can change the answer for
 * an earlier one. The remaining cases cover withholding, criteria sums and the choice of
 * contribution lines to delete.
 */
#include "PY.Periodes.h"

#include "M72.Defs.Regional.h"
#include "RulesRows.h"

namespace {

TEST(PeriodNumbers, MonthOfPayPeriod)
{
    // Only the monthly periods have a month; the year, the extra pays, the arrears and no
    // selection give 0 instead of an error.
    const std::pair<tPeriode, int> casos[] = {{tpMes1, 1},    {tpMes12, 12}, {tpAny, 0},        {tpExtra1, 0},
                                              {tpExtra6, 0},  {tpAtrassos, 0}, {tpAtrassosAnt, 0}, {tpNoSeleccionat, 0}};
    for (const auto& [periode, mes] : casos)
        EXPECT_EQ(MesDePeriodeSou(periode), mes) << int(periode);
}

TEST(PeriodNumbers, ExtraPayNumberOrTheIncorrectParameterError)
{
    EXPECT_EQ(NumeroPagaExtra(tpExtra1), 1);
    EXPECT_EQ(NumeroPagaExtra(tpExtra6), 6);
    // The number is padded to two characters, so 1 is written as " 1" and 12 fills the width. For
    // tpAny it is 0, the same value MesDePeriodeSou gives, and not the enum's own number.
    EXPECT_EQ(MissatgeError([] { NumeroPagaExtra(tpMes1); }), QStringLiteral("Parámetro incorrecto : 1"));
    EXPECT_EQ(MissatgeError([] { NumeroPagaExtra(tpMes12); }), QStringLiteral("Parámetro incorrecto :12"));
    EXPECT_EQ(MissatgeError([] { NumeroPagaExtra(tpAny); }), QStringLiteral("Parámetro incorrecto : 0"));
}

TEST(AccumulatedPeriods, PositionOfEveryPeriodInTheFlags)
{
    // Positions count from 1: the twelve months, then arrears at 13, six extra pays from 14 to 19,
    // the year at 20 and the previous year's arrears at 21. Changing one would misread flags
    // already stored in this order.
    const std::pair<tPeriode, int> casos[] = {{tpMes1, 1},    {tpMes12, 12},  {tpAtrassos, 13}, {tpExtra1, 14},
                                              {tpExtra6, 19}, {tpAny, 20},    {tpAtrassosAnt, 21}};
    for (const auto& [periode, posicio] : casos)
        EXPECT_EQ(PosicioPeriodeMesAcum(periode), posicio) << int(periode);
    // Unlike the extra-pay error, this message doesn't pad the number. The flag check passes the
    // same error on even when the text is short.
    EXPECT_EQ(MissatgeError([] { PosicioPeriodeMesAcum(tPeriode(0)); }), QStringLiteral("Parámetro incorrecto:0"));
    EXPECT_EQ(MissatgeError([] { EsPeriodeAcumulat(QStringLiteral("XXXX"), tPeriode(0)); }),
              QStringLiteral("Parámetro incorrecto:0"));
}

TEST(AccumulatedPeriods, FlagsAreNonBlankCharactersOfAShortText)
{
    EXPECT_TRUE(EsPeriodeAcumulat(QStringLiteral("X"), tpMes1));
    // A position past the end of the text reads as not accumulated, so the flags needn't be filled
    // up to 21 characters.
    EXPECT_FALSE(EsPeriodeAcumulat(QStringLiteral("X"), tpMes2));
    EXPECT_FALSE(EsPeriodeAcumulat(QStringLiteral("X X"), tpMes2));
    // Nineteen blanks put the S at position 20, the year's. Any character other than a blank sets
    // a flag, not just X.
    EXPECT_TRUE(EsPeriodeAcumulat(QString(19, QLatin1Char(' ')) + QLatin1Char('S'), tpAny));
}

TEST(AccumulatedPeriods, JanuaryToAprilClosedLeavesAprilOpenAndMarchClosed)
{
    const tFilaPYMemoria sensePagues = Fila({});
    const tFilaPYMemoria empresa = Fila({{"E_MESACUM", QStringLiteral("XXXX")}});
    EXPECT_EQ(DarrerMesAcumulat(empresa, sensePagues), 4);
    EXPECT_FALSE(EsPeriodeComputable(empresa, sensePagues, tpMes3));
    // April carries a flag but is the last accumulated month, so it can still be computed; the
    // months before it can't. The year and the arrears stay open because closed months don't close
    // them.
    EXPECT_TRUE(EsPeriodeComputable(empresa, sensePagues, tpMes4));
    EXPECT_TRUE(EsPeriodeComputable(empresa, sensePagues, tpMes5));
    EXPECT_TRUE(EsPeriodeComputable(empresa, sensePagues, tpAny));
    EXPECT_TRUE(EsPeriodeComputable(empresa, sensePagues, tpAtrassos));

    const tFilaPYMemoria senseFlags = Fila({{"E_MESACUM", QString()}});
    for (int mes = tpMes1; mes <= tpMes12; ++mes)
        EXPECT_TRUE(EsPeriodeComputable(senseFlags, sensePagues, tPeriode(mes))) << mes;
}

TEST(AccumulatedPeriods, AccumulatedExtraPaysRaiseTheLastMonthToTheirPayment)
{
    // Months to April and the first two extra pays (March and June) accumulated.
    const tFilaPYMemoria empresa = Fila({{"E_MESACUM", QStringLiteral("XXXX         XX")}});
    const tFilaPYMemoria pagues = Fila({{"C_PEFPA1", D(31, 3, 2018)}, {"C_PEFPA2", D(30, 6, 2018)},
                                        {"C_PEFPA3", D(20, 12, 2018)}});
    // The months alone give 4, the first pay's date gives 3 and the second's 6; the highest wins.
    // May is therefore closed although its own flag is blank.
    EXPECT_EQ(DarrerMesAcumulat(empresa, pagues), 6);
    EXPECT_FALSE(EsPeriodeComputable(empresa, pagues, tpMes5));
    EXPECT_TRUE(EsPeriodeComputable(empresa, pagues, tpMes6));
    EXPECT_FALSE(EsPeriodeComputable(empresa, pagues, tpExtra1));
    EXPECT_TRUE(EsPeriodeComputable(empresa, pagues, tpExtra2));  // paid in June, June's flag blank
    EXPECT_TRUE(EsPeriodeComputable(empresa, pagues, tpExtra3));

    // Without the first extra pay's flag the others do not count.
    const tFilaPYMemoria nomesSegona = Fila({{"E_MESACUM", QStringLiteral("XXXX          X")}});
    EXPECT_EQ(DarrerMesAcumulat(nomesSegona, pagues), 4);
}

TEST(ExtraPayAccrual, AccrualStartFollowsTheSettingsAndTheWorkersStart)
{
    // Values 6 and 12 go back that many months from the accrual date: 30 June 2018 gives 1 January
    // 2018, and 30 November 2018 gives 1 December 2017. The value 1 is a case of its own and
    // starts on 1 January of the year before.
    const tFilaPYMemoria pagues = Fila({{"C_PEPCOMP1", 6}, {"C_PEFDEV1", D(30, 6, 2018)},
                                        {"C_PEPCOMP2", 12}, {"C_PEFDEV2", D(30, 11, 2018)},
                                        {"C_PEPCOMP3", 1}, {"C_PEFDEV3", D(31, 12, 2018)}});
    // This worker started before all three accrual periods, so the settings alone decide. In the
    // next row the start of 15 March 2018 is later than 1 January and replaces it.
    const tFilaPYMemoria desDeGener = Fila({{"T_F_ALTA", D(1, 3, 2010)}});
    EXPECT_EQ(DataIniciMeritacioPaga(desDeGener, pagues, 1, 2018), D(1, 1, 2018));
    EXPECT_EQ(DataIniciMeritacioPaga(Fila({{"T_F_ALTA", D(15, 3, 2018)}}), pagues, 1, 2018), D(15, 3, 2018));
    EXPECT_EQ(DataIniciMeritacioPaga(desDeGener, pagues, 2, 2018), D(1, 12, 2017));
    EXPECT_EQ(DataIniciMeritacioPaga(desDeGener, pagues, 3, 2018), D(1, 1, 2017));
}

// Keeps a worker's variations and builds the matching row from the same data, so that the two
// arguments of an accrual check can't disagree.
struct Variacions {
    tVariacionsTreballadorPY files;
    tFilaPYMemoria Fila(int parIndex) const
    {
        const tVariacioTreballadorPY& v = files.at(parIndex);
        // The :: is needed because the member of the same name hides the free function. An invalid
        // leave date becomes an empty value, which is how an open registration is written in these
        // rows.
        return ::Fila({{"T_NUMERO", v.Numero}, {"T_NUMVAR", v.NumVar}, {"T_F_ALTA", v.FAlta},
                       {"T_F_BAJA", v.FBaixa.isValid() ? QVariant(v.FBaixa) : QVariant()},
                       {"T_CAUSABAJ", v.CausaBaixa}});
    }
};

TEST(ExtraPayAccrual, AChangeOfConditionsFollowedByADismissalBeforePaymentDoesNotAccrue)
{
    const tFilaPYMemoria pagues = Fila({{"C_PEFPA1", D(30, 6, 2018)}, {"C_PEFDEV1", D(30, 6, 2018)},
                                        {"C_PEPCOMP1", 6}});
    // Variation 1 ends on 31 May and variation 2 runs from 1 to 10 June, before the payment on 30
    // June. A continuation is found, yet the first variation doesn't accrue the pay: finding one
    // isn't enough if it ends too early.
    const Variacions acomiadat{{{7, 1, D(1, 1, 2018), D(31, 5, 2018), 1}, {7, 2, D(1, 6, 2018), D(10, 6, 2018), 54}}};
    EXPECT_FALSE(EsPeriodeMeritat(acomiadat.Fila(0), pagues, tpExtra1, 2018, acomiadat.files));
    EXPECT_TRUE(HiHaContinuacioPosterior(acomiadat.Fila(0), pagues, tpExtra1, acomiadat.files));

    // Here the second variation is still open on 30 June, so the change on 31 May doesn't cost the
    // first one its pay.
    const Variacions continua{{{7, 1, D(1, 1, 2018), D(31, 5, 2018), 1}, {7, 999, D(1, 6, 2018), QDate(), 0}}};
    EXPECT_TRUE(EsPeriodeMeritat(continua.Fila(0), pagues, tpExtra1, 2018, continua.files));

    // A real leave before the payment date: no pay, unless the cause keeps every extra pay.
    const Variacions baixa{{{7, 999, D(1, 1, 2018), D(10, 6, 2018), 54}}};
    EXPECT_FALSE(EsPeriodeMeritat(baixa.Fila(0), pagues, tpExtra1, 2018, baixa.files));
    // Same dates as the case before; only the leave cause differs, 61 in place of 54, and it alone
    // turns the result.
    const Variacions conserva{{{7, 999, D(1, 1, 2018), D(10, 6, 2018), 61}}};
    EXPECT_TRUE(EsPeriodeMeritat(conserva.Fila(0), pagues, tpExtra1, 2018, conserva.files));
    // A pay without an accrual date is never accrued.
    EXPECT_FALSE(EsPeriodeMeritat(continua.Fila(1), Fila({{"C_PEFPA1", D(30, 6, 2018)}}), tpExtra1, 2018,
                                  continua.files));
}

TEST(ExtraPayAccrual, MonthsAndTheYearFollowTheRegistration)
{
    const Variacions marc{{{3, 999, D(10, 2, 2018), D(15, 3, 2018), 54}}};
    const tFilaPYMemoria fila = marc.Fila(0);
    const tFilaPYMemoria pagues = Fila({});
    // Registered from 10 February to 15 March: a month accrues when any part of it is covered, so
    // February and March do, January and April don't.
    EXPECT_FALSE(EsPeriodeMeritat(fila, pagues, tpMes1, 2018, marc.files));
    EXPECT_TRUE(EsPeriodeMeritat(fila, pagues, tpMes2, 2018, marc.files));
    EXPECT_TRUE(EsPeriodeMeritat(fila, pagues, tpMes3, 2018, marc.files));
    EXPECT_FALSE(EsPeriodeMeritat(fila, pagues, tpMes4, 2018, marc.files));
    EXPECT_TRUE(EsPeriodeMeritat(fila, pagues, tpAtrassos, 2018, marc.files));
    EXPECT_FALSE(EsPeriodeMeritat(fila, pagues, tpAtrassos, 2019, marc.files));
    EXPECT_FALSE(EsPeriodeMeritat(fila, pagues, tpAny, 2019, marc.files));
    // The year takes every variation that leaves in or after it.
    EXPECT_TRUE(EsPeriodeMeritat(fila, pagues, tpAny, 2017, marc.files));
    // With no leave date the start decides: a registration from February 2019 isn't accrued for
    // 2018.
    const Variacions oberta{{{3, 999, D(10, 2, 2019), QDate(), 0}}};
    EXPECT_FALSE(EsPeriodeMeritat(oberta.Fila(0), pagues, tpAny, 2018, oberta.files));
    EXPECT_TRUE(EsPeriodeMeritat(oberta.Fila(0), pagues, tpAny, 2019, oberta.files));
}

TEST(WorkerVariations, VariationInForceAtADate)
{
    // The index only says whose variations to search. Workers 4 and 9 also have rows covering some
    // of these dates, and they must not be picked for worker 7.
    const tVariacionsTreballadorPY files{{4, 999, D(1, 1, 2015), QDate(), 0},
                                         {7, 1, D(1, 1, 2018), D(31, 3, 2018), 1},
                                         {7, 2, D(1, 4, 2018), D(31, 8, 2018), 1},
                                         {7, 999, D(1, 9, 2018), QDate(), 0},
                                         {9, 999, D(1, 2, 2018), QDate(), 0}};
    EXPECT_EQ(DonaVariacioEnData(files, 1, D(15, 5, 2018)), 2);
    EXPECT_EQ(DonaVariacioEnData(files, 3, D(15, 2, 2018)), 1);
    EXPECT_EQ(DonaVariacioEnData(files, 1, D(2, 10, 2018)), 999);
    EXPECT_EQ(DonaVariacioEnData(files, 2, D(31, 12, 2017)), 999);  // before every variation
    // An empty list gives 999 as well, although index 0 points to no row.
    EXPECT_EQ(DonaVariacioEnData({}, 0, D(1, 1, 2018)), 999);
    EXPECT_EQ(NumeroVariacioEfectiu(999), 100);
    EXPECT_EQ(NumeroVariacioEfectiu(3), 3);
}

TEST(WorkerVariations, VariationContinuedFromThePreviousExercise)
{
    const tVariacionsTreballadorPY anteriors{{7, 1, D(1, 3, 2016), D(30, 6, 2016), 1},
                                             {7, 999, D(1, 7, 2016), QDate(), 0}};
    // This variation was closed in 2018, so the previous exercise still holds it open as 999. The
    // shared start date of 1 July 2016 links the two despite the different leave dates.
    const tVariacioTreballadorPY tancada{7, 3, D(1, 7, 2016), D(31, 3, 2018), 54};
    EXPECT_EQ(DonaVariacioAnyAnterior(tancada, 2018, &anteriors, true), 999);
    // With the last argument false the variation keeps its own number, and without a list of the
    // previous exercise the result is -1.
    EXPECT_EQ(DonaVariacioAnyAnterior(tancada, 2018, &anteriors, false), 3);
    EXPECT_EQ(DonaVariacioAnyAnterior(tancada, 2018, nullptr, true), -1);
    // Registered within 2018, so there is nothing to continue: -1.
    const tVariacioTreballadorPY novaAlta{7, 999, D(1, 2, 2018), QDate(), 0};
    EXPECT_EQ(DonaVariacioAnyAnterior(novaAlta, 2018, &anteriors, true), -1);
    // Equal dates find variation 1 even though the number is now 2. The next case matches no
    // earlier row and keeps its own number, 5.
    const tVariacioTreballadorPY igual{7, 2, D(1, 3, 2016), D(30, 6, 2016), 1};
    EXPECT_EQ(DonaVariacioAnyAnterior(igual, 2018, &anteriors, true), 1);
    const tVariacioTreballadorPY sensePar{7, 5, D(1, 5, 2015), D(30, 5, 2015), 1};
    EXPECT_EQ(DonaVariacioAnyAnterior(sensePar, 2018, &anteriors, true), 5);
}

// Sets the Spanish regional format for each test, because the comments are read with a decimal
// comma, and puts the previous one back afterwards so that other tests don't inherit it.
class PayslipReadings : public ::testing::Test {
protected:
    void SetUp() override
    {
        fFormat = FormatRegionalActual();
        PosaFormatRegionalActual(FormatRegionalEspanyol());
    }
    void TearDown() override { PosaFormatRegionalActual(fFormat); }

private:
    tM72FormatRegional fFormat;
};

TEST_F(PayslipReadings, WithholdingFromTheWorkersCommentOnlyWhenItIsAPercentage)
{
    const tFilaPYMemoria nomina = Fila({{"S_RET_IRPF", V("15.25")}});
    // The mark must open the comment, in either case, and reading stops at the text after the
    // number, as in "8,5 a". Values outside 0 to 100, a decimal point and text that is no number
    // fall back to the payslip's 15.25.
    const std::pair<const char*, const char*> casos[] = {
        {"v=12,50", "12.5"}, {"V=7", "7"}, {"V=100", "100"}, {"V= 8,5 a", "8.5"}, {"", "15.25"},
        {"V=abc", "15.25"}, {"V=150", "15.25"}, {"V=-2", "15.25"}, {"V=12.50", "15.25"},
        {"Comentari V=10", "15.25"}};
    for (const auto& [comentari, esperat] : casos)
        EXPECT_EQ(DonaPercentatgeIRPFNomina(Fila({{"T_COMENTAR", QString::fromLatin1(comentari)}}), nomina),
                  M(esperat))
            << comentari;
}

TEST(PayslipReadingsOfCriteria, SumOfPCriteriaInCentsAndQuantityOfTheFirstRCCriterion)
{
    // P counts anywhere in the key, so "XP" joins the sum and "R" leaves out the 1000.
    const tFilaPYMemoria conveni = Fila({{"C_CLARE1", QStringLiteral("P")}, {"C_CLARE2", QStringLiteral("XP")},
                                         {"C_CLARE3", QStringLiteral("R")}, {"C_STACR2", QStringLiteral("R")},
                                         {"C_CLACO2", QStringLiteral("A")}, {"C_STACR4", QStringLiteral("R")},
                                         {"C_CLACO4", QStringLiteral("C")}, {"C_STACR5", QStringLiteral("R")},
                                         {"C_CLACO5", QStringLiteral("C")}});
    const tFilaPYMemoria nomina = Fila({{"S_VUNIT1", V("33.345")}, {"S_CANT1", V("1")},
                                        {"S_VUNIT2", V("10.125")}, {"S_CANT2", V("3")},
                                        {"S_VUNIT3", V("1000")},   {"S_CANT3", V("1")},
                                        {"S_CANT4", V("6")},       {"S_CANT5", 9}});
    // 33.345 goes up to 33.35, 30.375 to 30.38: cents half away from zero.
    EXPECT_EQ(SumaImportCriterisP(conveni, nomina), M("63.73"));
    // Criterion 2 has R with A and is skipped; 4 is the first with R and C, so its 6 is returned
    // and the 9 of criterion 5 ignored.
    EXPECT_EQ(DonaQuantitatCriteriC(conveni, nomina), 6);
    EXPECT_EQ(DonaQuantitatCriteriC(Fila({}), nomina), 0);
}

TEST(ContributionBaseCache, LinesDeletedForARecalculatedPeriod)
{
    // Month codes are two characters wide and right-aligned, so March is " 3".
    const auto linia = [](int parTreballador, int parVariacio, const char* parPeriode, const char* parLiquidacio,
                          int parAny) {
        return Fila({{"C_NUMTRA", parTreballador}, {"C_NUMVAR", parVariacio},
                     {"C_PERIODO", QString::fromLatin1(parPeriode)}, {"C_TIP_LIQ", QString::fromLatin1(parLiquidacio)},
                     {"C_ANO_COT", parAny}});
    };
    struct Cas {
        tFilaPYMemoria linia;
        tPeriode periode;
        bool esborra;
    };
    // Each line is tested against exercise 2018, worker 7 and variation 999. An L13 line goes from
    // that exercise onwards, an L00 month only shows its own year deleted. Arrears go with L03 or
    // V03 but not L00, with or without a trailing blank in the code, and the extra pay goes even
    // with the year 2010.
    const Cas casos[] = {
        {linia(7, 999, " 3", "L13", 2017), tpMes3, false}, {linia(7, 999, " 3", "L13", 2018), tpMes3, true},
        {linia(7, 999, " 3", "L13", 2019), tpMes3, true},  {linia(7, 999, " 3", "L00", 2018), tpMes3, true},
        {linia(7, 999, " 3", "L00", 2017), tpMes3, false}, {linia(7, 999, " 4", "L00", 2018), tpMes3, false},
        {linia(8, 999, " 3", "L00", 2018), tpMes3, false}, {linia(7, 1, " 3", "L00", 2018), tpMes3, false},
        {linia(7, 999, "A ", "L03", 2018), tpAtrassos, true}, {linia(7, 999, "A", "V03", 2018), tpAtrassos, true},
        {linia(7, 999, "A", "L00", 2018), tpAtrassos, false}, {linia(7, 999, "AA", "L03", 2017), tpAtrassosAnt, true},
        {linia(7, 999, "E2", "L00", 2010), tpExtra2, true},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(EsBasePeriodeAEsborrar(cas.linia, cas.periode, 2018, 7, 999), cas.esborra)
            << cas.linia.Valors.value("C_PERIODO").toString().toStdString() << " "
            << cas.linia.Valors.value("C_TIP_LIQ").toString().toStdString() << " "
            << cas.linia.Valors.value("C_ANO_COT").toInt();
}

}  // namespace
