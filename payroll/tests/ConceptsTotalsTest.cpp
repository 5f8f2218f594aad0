#include "ConceptsFixture.h"

#include "PY.Calcul.Conceptes.h"

namespace {

class ConceptsTotals : public tConceptsTest {
protected:
    Money Camp(const char* parCamp) { return Moneda(motor->dPYSAL, parCamp); }

    // March of a monthly worker with prorated pays fixed at 150.00: concept 1 contributes and
    // is money (30 × 40.00), concept 2 is in kind (100.00), concept 3 overtime (2 × 15.00);
    // holidays settled 250.00 with one day still owed; a sickness episode of 2 days, 60.00 of
    // benefit, daily bases 50.00, and 20.00 of company complement.
    void PreparaNominaCompleta()
    {
        PreparaNomina(tpMes3, {{QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}},
                      {{QStringLiteral("S_FINVA_IM"), Import("250")},
                       {QStringLiteral("S_P_ENF_DI"), 2},
                       {QStringLiteral("S_P_ENF_IM"), Import("60")},
                       {QStringLiteral("S_P_ENF_CC"), Import("50")},
                       {QStringLiteral("S_P_ENF_AT"), Import("50")},
                       {QStringLiteral("S_P_ENFEIM"), Import("20")},
                       {QStringLiteral("S_RET_IRPF"), Import("15.25")},
                       {QStringLiteral("S_PORCESP"), Import("2")}});
        Canvia(motor->dPYSAL, "S_PRORPEFI", Import("150"));
        Canvia(motor->dPYSAL, "S_DIASVAFI", Import("1"));
        Concepte(1, "C", "D", "30", "40.00");
        Concepte(2, "", "T", "1", "100.00");
        Concepte(3, "F", "D", "2", "15.00");
    }
};

// Every total is its list of boxes: accrued pay with the proration, money and in-kind income,
// the common and professional bases, overtime and the leave's base; IRPF to cents.
TEST_P(ConceptsTotals, PayslipTotalsAreSumsOfTheirBoxes)
{
    PreparaNominaCompleta();
    EXPECT_TRUE(motor->SumaMeritacions(tPYctc_Calcul, false, tpMes3));
    EXPECT_EQ(Camp("S_PROR_PEX"), M("150"));
    EXPECT_EQ(Camp("S_S_DEVENG"), M("1810"));  // 1,200 + 100 + 30 + 250 + 60 + 20 + 150
    motor->SumaIRPFDinerari();
    EXPECT_EQ(Camp("S_BREN_PDI"), M("1710"));  // no in-kind concept
    motor->SumaIRPFEspecie();
    EXPECT_EQ(Camp("S_BREN_PES"), M("100"));
    // Holidays settled with a day still owed stay out of the common base unless the company
    // counts them ("M"); sickness 2 × 50.00; the proration in.
    motor->SumaConceptesCC();
    EXPECT_EQ(Camp("S_SUMCC"), M("1450"));
    EXPECT_EQ(motor->SumaConceptesAT(), M("250"));
    Canvia(motor->cPYEMP, "E_CALC_FIN", QStringLiteral("M"));
    motor->SumaConceptesCC();
    EXPECT_EQ(Camp("S_SUMCC"), M("1700"));
    motor->SumaBaseHoresExtraF();
    motor->SumaBaseHoresExtraN();
    EXPECT_EQ(Camp("S_BASEHE"), M("30"));
    EXPECT_EQ(Camp("S_BASEHN"), Money());
    motor->SumaBaseIT();
    EXPECT_EQ(Camp("S_BASE_IT"), M("100"));
    motor->CalculaBaseExempta();
    EXPECT_EQ(Camp("S_BEXENTA"), Money());  // 1,810 − 1,710 − 100 in kind
    motor->CalculaRetencionsIRPF();
    EXPECT_EQ(Camp("S_RREN_PDI"), M("260.78"));  // 1,710.00 × 15.25 % = 260.775
    EXPECT_EQ(Camp("S_RREN_PES"), M("2"));
    // A contract that does not contribute has no overtime bases; a training one no proration
    // in its bases.
    Canvia(motor->dPYSAL, "S_CLV_CONT", QStringLiteral("999"));
    motor->SumaBaseHoresExtraF();
    EXPECT_EQ(Camp("S_BASEHE"), Money());
}

// The payslip's period from its code as stored: a month's number with or without its blank or
// zero, the extra pays, arrears and the year; what is no month's number is read as the lookup does.
TEST(ConceptsPeriod, PayslipPeriodFromItsCode)
{
    tPYDataSet nomina;
    nomina.CopiaEstructura({{QStringLiteral("S_PERIODO"), tPYTipusCamp::String, 2, false}});
    nomina.Append();
    const struct {
        const char* Codi;
        tPeriode Periode;
    } casos[] = {{" 3", tpMes3}, {"12", tpMes12}, {"03", tpMes3}, {" 1", tpMes1},  {"10", tpMes10},
                 {"13", tpAny},  {" 0", tpAny},   {"E1", tpExtra1}, {"A", tpAtrassos}, {"+3", tpMes3}};
    for (const auto& cas : casos) {
        nomina.FieldByName("S_PERIODO").SetAsString(QString::fromLatin1(cas.Codi));
        EXPECT_EQ(conceptespy::PeriodeNomina(&nomina), cas.Periode) << cas.Codi;
    }
}

// A column sums the concepts whose keys name its letter, as the worker's keys stand at each
// sum: the last concept too, a key of two letters in both columns, a lower-case letter in none.
TEST_P(ConceptsTotals, ColumnSumsFollowTheConceptsKeys)
{
    PreparaNomina(tpMes3);
    Concepte(1, "C", "D", "30", "40.00");
    Concepte(5, "", "t", "1", "1000.00");
    Concepte(9, "F", "E", "1", "10.00");
    Concepte(18, "", "T", "1", "7.00");
    motor->SumaIRPFEspecie();
    EXPECT_EQ(Camp("S_BREN_PES"), M("17"));
    motor->SumaBaseHoresExtraF();
    EXPECT_EQ(Camp("S_BASEHE"), M("10"));
    Concepte(18, "F", "ET", "1", "7.00");
    motor->SumaIRPFEspecie();
    EXPECT_EQ(Camp("S_BREN_PES"), M("24"));
    motor->SumaBaseHoresExtraF();
    EXPECT_EQ(Camp("S_BASEHE"), M("17"));
    Concepte(9, "", "", "1", "10.00");
    motor->SumaBaseHoresExtraF();
    EXPECT_EQ(Camp("S_BASEHE"), M("7"));
}

// With the holidays settled and less than a day owed, the settlement is in the common base.
TEST_P(ConceptsTotals, HolidaySettlementWithLessThanADayOwed)
{
    PreparaNominaCompleta();
    EXPECT_FALSE(motor->HiHaLiquidacioVacances());
    Canvia(motor->dPYSAL, "S_DIASVAFI", Import("0.5"));
    EXPECT_TRUE(motor->HiHaLiquidacioVacances());
    motor->CalculaProrrataPaguesExtra();
    motor->SumaConceptesCC();
    EXPECT_EQ(Camp("S_SUMCC"), M("1700"));
    Canvia(motor->dPYSAL, "S_FINVA_IM", Import("0"));
    EXPECT_FALSE(motor->HiHaLiquidacioVacances());
}

// Without a "D" key, settlements, leave or prorated pays, the money income is the arrears
// adjustment alone; accrued pay takes it once.
TEST_P(ConceptsTotals, ArrearsAdjustmentAlone)
{
    PreparaNomina(tpMes3);
    Concepte(1, "C", "", "30", "40.00");
    Motor().fImportAjustEndarreriments = M("12.34");
    motor->SumaIRPFDinerari();
    EXPECT_EQ(Camp("S_BREN_PDI"), M("12.34"));
    motor->SumaMeritacions(tPYctc_Calcul, false, tpMes3);
    EXPECT_EQ(Camp("S_S_DEVENG"), M("1212.34"));
}

// A fixed gross total: concept 4's price absorbs the difference; equal to the total, no
// further summation runs (the stored proration stays); with no quantity of concept 4 it is
// ignored; with an arrears adjustment the payslip still ends at the fixed gross.
TEST_P(ConceptsTotals, FixedGrossThroughConceptFour)
{
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_PROR_PEX"), Import("99")}});
    Concepte(1, "C", "D", "30", "40.00");
    Concepte(4, "C", "D", "2", "10.00");
    const struct {
        const char* Nom;
        const char* CalcPex;
        const char* Quantitat4;
        const char* Ajust;
        const char* Fix;
        const char* Meritat;
        const char* Preu4;
        const char* Prorrata;
    } casos[] = {
        {"equal: 1,200 + 20 + 99", "P", "2", "0", "1319", "1319", "10", "99"},
        // The inner summations compute the proration: 0 without extra pays.
        {"absorbed", "", "2", "0", "1400", "1400", "100", "0"},
        {"absorbed with arrears", "", "2", "5", "1400", "1400", "97.5", "0"},
        {"no quantity", "", "0", "0", "1400", "1200", "10", "99"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        Canvia(motor->dPYTRAx, "T_CALC_PEX", QString::fromLatin1(cas.CalcPex));
        Canvia(motor->dPYSAL, "S_CANT4", Import(cas.Quantitat4));
        Canvia(motor->dPYSAL, "S_VUNIT4", Import("10"));
        Canvia(motor->dPYSAL, "S_PROR_PEX", Import("99"));
        Canvia(motor->dPYSAL, "S_DEVENGFI", Import(cas.Fix));
        Motor().fImportAjustEndarreriments = M(cas.Ajust);
        EXPECT_TRUE(motor->SumaMeritacions(tPYctc_Calcul, true, tpMes3));
        EXPECT_EQ(Camp("S_S_DEVENG"), M(cas.Meritat));
        EXPECT_EQ(Camp("S_VUNIT4"), M(cas.Preu4));
        EXPECT_EQ(Camp("S_PROR_PEX"), M(cas.Prorrata));
    }
}

// A fixed gross that cannot be reached: concept 4 is also in both prorated pays, so every
// price moves the proration five times as much. Pass 1 prices 100.00 (1,800.00, 500.00 off);
// pass 2 prices −400.00 (−1,200.00, further off): the price before it comes back.
TEST_P(ConceptsTotals, FixedGrossNeverReachedKeepsThePriceBeforeTheLastPass)
{
    tValorsFilaPY pagues;
    for (const char* camp : {"C_PEG1CO1", "C_PEG1CO2"})
        pagues.emplace_back(QString::fromLatin1(camp), QStringLiteral("4"));
    for (const char* camp : {"C_PEG1DI1", "C_PEG1DI2"})
        pagues.emplace_back(QString::fromLatin1(camp), 30);
    Empresa().ParametresEmpresa(7, 1, pagues);
    PreparaNomina(tpMes3, {{QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}});
    Concepte(1, "C", "D", "30", "40.00");
    Concepte(4, "C", "D", "1", "10.00");
    Canvia(motor->dPYSAL, "S_DEVENGFI", Import("1300"));
    EXPECT_TRUE(motor->SumaMeritacions(tPYctc_Calcul, true, tpMes3));
    EXPECT_EQ(Camp("S_VUNIT4"), M("100"));
    EXPECT_EQ(Camp("S_PROR_PEX"), M("500"));
    EXPECT_EQ(Camp("S_S_DEVENG"), M("1800"));
}

// A fixed gross approached ever more slowly: concept 4 passes its withholding on at 90 %, so
// its box is 1.9 × its price and each pass leaves −0.9 times the difference before it:
// 1,390.00 − 1,219.00 = 171.00, then 171.00 × (−0.9)^k. After pass 52 (counter 51) the price
// of pass 51 comes back: 171.00 × 0.9^51 ≈ 0.79 over the fixed gross (pass 50 would leave the
// total 0.88 under it, pass 52 0.71 under).
TEST_P(ConceptsTotals, FixedGrossStopsAfterFiftyTwoPasses)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_COMENTAR"), QStringLiteral("V=90")}});
    Concepte(1, "C", "D", "30", "40.00");
    Concepte(4, "C", "E", "1", "10.00");
    Canvia(motor->dPYSAL, "S_DEVENGFI", Import("1390"));
    EXPECT_TRUE(motor->SumaMeritacions(tPYctc_Calcul, true, tpMes3));
    const Money meritat = Camp("S_S_DEVENG");
    EXPECT_GT(meritat, M("1390.70"));
    EXPECT_LT(meritat, M("1390.90"));
    // The total is the one of the price left.
    const Money preu = Camp("S_VUNIT4");
    EXPECT_EQ(meritat, M("1200") + ArrodoneixCentims(ArrodoneixCentims(preu) * M("1.9")));
}

// Exempt income: accrued pay less money income less what is in kind (raised by the special
// percentage when its withholding is passed on); out of range it is stored as 0.
TEST_P(ConceptsTotals, ExemptIncome)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_COMENTAR"), QStringLiteral("V=15")}});
    const struct {
        const char* Meritat;
        const char* Dinerari;
        const char* Especie;
        const char* Exempta;
    } casos[] = {{"2000", "1500", "100", "285"},  // 115.00 + 100.00 of concept 5 keyed "ET"
                 {"2000", "1500", "0", "500"},
                 {"0", "1000000", "0", "0"},
                 {"0", "999999", "0", "-999999"},
                 {"10000000", "0", "0", "0"}};
    Concepte(5, "", "ET", "1", "100.00");
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Meritat) + " - " + cas.Dinerari);
        Canvia(motor->dPYSAL, "S_S_DEVENG", Import(cas.Meritat));
        Canvia(motor->dPYSAL, "S_BREN_PDI", Import(cas.Dinerari));
        Canvia(motor->dPYSAL, "S_BREN_PES", Import(cas.Especie));
        motor->CalculaBaseExempta();
        EXPECT_EQ(Camp("S_BEXENTA"), M(cas.Exempta));
    }
}

// The accrued column of an arrears payslip: of the current exercise its boxes plus the
// proration, of the previous one the stored total.
TEST_P(ConceptsTotals, AccruedColumnOfArrears)
{
    PreparaNomina(tpAtrassos, {},
                  {{QStringLiteral("S_S_DEVENG"), Import("777")}, {QStringLiteral("S_PROR_PEX"), Import("20")}});
    Concepte(3, "C", "D", "2", "50.00");
    Canvia(motor->dPYSAL, "S_EJER_ATR", 2017);
    EXPECT_EQ(motor->SumaColumnaMeritacions(), M("777"));
    Canvia(motor->dPYSAL, "S_EJER_ATR", 2018);
    EXPECT_EQ(motor->SumaColumnaMeritacions(), M("120"));
}

// The company complement closes the gap between accrued pay and the salary of registration
// (30 × 40.00): lowered by an excess, never below 0, and for a monthly-paid worker raised by
// a shortfall; a daily-paid worker (31 × 40.00) keeps it when short.
TEST_P(ConceptsTotals, ComplementAdjustedToTheSalaryOfRegistration)
{
    const struct {
        const char* Nom;
        bool Diari;
        bool Accident;
        const char* Meritat;
        const char* Complement;
        const char* ComplementFinal;
        const char* MeritatFinal;
    } casos[] = {
        {"monthly, 50.00 over", false, false, "1250", "80", "30", "1200"},
        {"monthly, over the whole complement", false, false, "1300", "80", "0", "1220"},
        {"monthly, 50.00 short", false, false, "1150", "80", "130", "1200"},
        {"accident, 50.00 over", false, true, "1250", "80", "30", "1200"},
        {"daily, short", true, false, "1200", "80", "80", "1200"},
        {"daily, 60.00 over", true, false, "1300", "80", "20", "1240"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        tValorsFilaPY treballador{{QStringLiteral("T_GRUPO"), cas.Diari ? 8 : 1}};
        tValorsFilaPY nomina{{QStringLiteral("S_GRUPO"), cas.Diari ? 8 : 1},
                             {QStringLiteral("S_DIASALTA"), cas.Diari ? 31 : 30},
                             {QStringLiteral("S_VUNIT1"), Import("40")}};
        PreparaNomina(tpMes3, treballador, nomina);
        Canvia(motor->dPYTRAx, "C_STACR1", QString::fromLatin1(cas.Diari ? "D" : "M"));
        Canvia(motor->dPYTRAx, "C_STACR2", QStringLiteral("C"));
        const char* camp = cas.Accident ? "S_P_ACCEIM" : "S_P_ENFEIM";
        Canvia(motor->dPYSAL, camp, Import(cas.Complement));
        Canvia(motor->dPYSAL, "S_S_DEVENG", Import(cas.Meritat));
        motor->AjustaComplementIT(!cas.Accident, cas.Accident);
        EXPECT_EQ(Camp(camp), M(cas.ComplementFinal));
        EXPECT_EQ(Camp("S_S_DEVENG"), M(cas.MeritatFinal));
    }
}

INSTANTIATE_TEST_SUITE_P(Motors, ConceptsTotals, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
