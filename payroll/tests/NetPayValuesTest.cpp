// The unit values of the payslip's concepts (level prices, extra pays, seniority, part time,
// carried values) and the quantities of the agreement's criteria.

#include "NetPayFixture.h"

namespace {

class NetPayValues : public tNetPayTest {
protected:
    // Concept 3's name: character 19 the "+" rule, character 20 the years of a step.
    static QString NomAntiguitat(bool parMes, int parAnys)
    {
        return QStringLiteral("ANTIGUEDAD        ") + (parMes ? u'+' : u' ') + QString::number(parAnys);
    }

    Money Valor(int parN) { return Moneda(motor->dPYSAL, CampNumeratPY("S_VUNIT", parN).toLatin1().constData()); }
};

TEST_P(NetPayValues, TheLevelsPricesPartTimeAndManualPayslips)
{
    PreparaNomina(20, tpMes3, {{"S_VUNIT1", V("55")}, {"S_VUNIT2", V("7")}});
    motor->CalculaValorsUnitaris(tPYctc_Manual);
    EXPECT_EQ(Valor(1), M("55"));
    motor->CalculaValorsUnitaris(tPYctc_ReCalcul);
    EXPECT_EQ(Valor(1), M("1200"));
    // The level has nothing for concept 2: the payslip's own value stays.
    EXPECT_EQ(Valor(2), M("7"));

    // Half time, and a reduction for maternity of a worker with code "O" on top.
    PreparaNomina(21, tpMes3, {{"S_PORCJORN", V("50")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("600"));
    PreparaNomina(22, tpMes3, {{"S_PORCJORN", V("50")}},
                  {{"T_PORCJMAT", V("12.5")}, {"T_CD_1_T", QStringLiteral("O")}, {"T_CD_1_V", QStringLiteral("S")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("525"));
    // The pair's type changed on the same row: no code "O", no reduction in the next calculation.
    CanviaFila(motor->dPYTRAx, {{"T_CD_1_T", QStringLiteral("L")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("600"));
    CanviaFila(motor->dPYTRAx, {{"T_CD_1_T", QStringLiteral("O")}});
    // An extra-pay concept ("S" letters) is not reduced.
    CanviaFila(motor->dPYTRAx, {{"C_STATPE1", QStringLiteral("S")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("1200"));
}

TEST_P(NetPayValues, SeniorityStepsAndTheirMonth)
{
    const struct {
        const char* Nom;
        QDate Antiguitat;
        bool Mes;
        tPeriode Periode;
        const char* Valor;
    } casos[] = {
        // From June 2012, steps of three years: one step until the anniversary, two after.
        {"+, the anniversary month", QDate(2012, 6, 15), true, tpMes6, "30"},
        {"+, the month after", QDate(2012, 6, 15), true, tpMes7, "60"},
        {"+, an anniversary on day 1", QDate(2012, 6, 1), true, tpMes6, "60"},
        {"no +, the anniversary month", QDate(2012, 6, 15), false, tpMes6, "60"},
        {"no +, the month before", QDate(2012, 6, 15), false, tpMes5, "30"},
        // Begun this exercise: no seniority, written as 0 over the payslip's value.
        {"begun this exercise", QDate(2018, 2, 1), false, tpMes6, "0"},
    };
    int numero = 20;
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        PreparaNomina(++numero, cas.Periode, {{"S_VUNIT3", V("99")}},
                      {{"T_F_ANTIG", cas.Antiguitat}, {"C_DESCR3", NomAntiguitat(cas.Mes, 3)}, {"N_IMCR3", V("30")}});
        motor->CalculaValorsUnitaris(tPYctc_Calcul);
        EXPECT_EQ(Valor(3), M(cas.Valor));
    }
}

// The year's value: steps weighted by the registered days of each month, 30 a month.
TEST_P(NetPayValues, TheYearsAverageSeniority)
{
    PreparaNomina(20, tpAny, {}, {{"T_F_ANTIG", QDate(2012, 6, 15)}, {"C_DESCR3", NomAntiguitat(false, 3)},
                                  {"N_IMCR3", V("30")}});
    // Five months of one step and seven of two: (5 × 30 + 7 × 60) / 12.
    EXPECT_EQ(motor->DonaImportMitjaAntiguitat(), M("47.5"));
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(3), M("47.5"));
}

TEST_P(NetPayValues, AnExtraPaysConcepts)
{
    // Concepts 1 and 3 of the pay's list; concept 2 and those above 9 keep their values.
    PreparaNomina(20, tpExtra1, {{"S_VUNIT2", V("7")}, {"S_VUNIT12", V("8")}},
                  {{"C_PEG1CO1", QStringLiteral("13")}, {"N_IMCR2", V("100")}, {"N_IMCR3", V("25")},
                   {"N_IMCR12", V("45")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("1200"));
    EXPECT_EQ(Valor(2), M("7"));
    EXPECT_EQ(Valor(3), M("25"));
    EXPECT_EQ(Valor(12), M("8"));
    // An empty list with an amount of the level for the pay: concept 1 takes it.
    PreparaNomina(21, tpExtra1, {}, {{"C_PEG1CO1", QStringLiteral(" ")}, {"N_IMPPAG1", V("1500")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("1500"));
}

// A concept the level does not price takes the value of the payslip before; a run of salary
// values that ended in that month gives back the price before the run.
TEST_P(NetPayValues, CarriedValuesAndSalaryValueRuns)
{
    const auto carrega = [&](int parNumero, bool parTram) {
        Treballador(parNumero, 999, QDate(2017, 3, 1));
        Nomina(parNumero, 999, " 1", {{QStringLiteral("S_VUNIT5"), V("70")}});
        Nomina(parNumero, 999, " 2", {{QStringLiteral("S_VUNIT5"), V("80")}});
        Nomina(parNumero, 999, " 3");
        // A company-wide value first in the cache's order does not hide the worker's own.
        Empresa().ValorSalarial(QVariant(), 7, 20, QStringLiteral(" 0"), QDate(2018, 1, 1), QStringLiteral("10"));
        if (parTram)
            Empresa().ValorSalarial(parNumero, 7, 5, QStringLiteral(" 0"), QDate(2018, 2, 1), QStringLiteral("80"),
                                    {{QStringLiteral("V_FECH_FIN"), QDate(2018, 2, 28)}});
        Prepara(parNumero, 999, tpMes3);
        motor->CalculaValorsUnitaris(tPYctc_Calcul);
        return Valor(5);
    };
    EXPECT_EQ(carrega(20, false), M("80"));
    EXPECT_EQ(carrega(21, true), M("70"));
    // A recalculation carries nothing.
    Prepara(20, 999, tpMes3);
    CanviaFila(motor->dPYSAL, {{"S_VUNIT5", V("0")}});
    motor->CalculaValorsUnitaris(tPYctc_ReCalcul);
    EXPECT_EQ(Valor(5), Money());
}

// January carries the values of the current row's December payslip of the previous exercise,
// and a run of salary values there ending in December gives back the price before it.
TEST_P(NetPayValues, JanuaryCarriesTheDecemberOfThePreviousExercise)
{
    ASSERT_NE(UsaEmpresaAmbAnterior(), nullptr);
    for (const tEmpresaNominaProva& empresa : {Empresa(), EmpresaAnterior()}) {
        empresa.Conveni(1);
        empresa.Empresa(7, 1);
        empresa.ParametresEmpresa(7, 1);
        empresa.Nivell(1, QStringLiteral("A"), QStringLiteral("1200.00"));
        for (int numero : {20, 21})
            empresa.Treballador(numero, 999, 7, 1, QDate(2017, 3, 1));
    }
    for (int numero : {20, 21}) {
        EmpresaAnterior().Nomina(numero, 999, QStringLiteral("11"), 7, {{QStringLiteral("S_VUNIT5"), V("60")}});
        EmpresaAnterior().Nomina(numero, 999, QStringLiteral("12"), 7, {{QStringLiteral("S_VUNIT5"), V("65")}});
        Empresa().Nomina(numero, 999, QStringLiteral(" 1"), 7);
    }
    Empresa().ValorSalarial(21, 7, 5, QStringLiteral(" 0"), QDate(2017, 12, 1), QStringLiteral("65"),
                            {{QStringLiteral("V_FECH_FIN"), QDate(2017, 12, 31)}});
    Prepara(20, 999, tpMes1);
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(5), M("65"));
    Prepara(21, 999, tpMes1);
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(5), M("60"));
}

TEST_P(NetPayValues, AValueTooLargeIsTheLimit)
{
    PreparaNomina(20, tpMes3, {}, {{"N_IMCR1", V("1234567890123.5")}});
    motor->CalculaValorsUnitaris(tPYctc_Calcul);
    EXPECT_EQ(Valor(1), M("999999999999.9999"));
}

class NetPayQuantities : public tNetPayTest {
protected:
    Money Quantitat(int parN) { return Moneda(motor->dPYSAL, CampNumeratPY("S_CANT", parN).toLatin1().constData()); }

    // A monthly worker's January with the calendar's letters from a day on.
    Money Gener(int parNumero, const QString& parLletres, const tValorsFilaPY& parTreballador = {},
                const char* parEstat = "M")
    {
        Treballador(parNumero, 999, QDate(2017, 3, 1));
        Calendari(parNumero, 999, QDate(2018, 1, 10), parLletres);
        Nomina(parNumero, 999, " 1", {{QStringLiteral("S_DIASALTA"), 30}});
        Prepara(parNumero, 999, tpMes1);
        CanviaFila(motor->dPYTRAx, parTreballador);
        CanviaFila(motor->dPYTRAx, {{"C_STACR1", QString::fromLatin1(parEstat)}});
        motor->OmpleQuantitatsConceptes(tPYctc_Calcul, {});
        return Quantitat(1);
    }
};

TEST_P(NetPayQuantities, DaysOfAMonthlyCriterion)
{
    EXPECT_EQ(Gener(20, QString()), Money(30));
    // Five days of sickness in a whole 31-day month; leaving on the 30th.
    EXPECT_EQ(Gener(21, QStringLiteral("EEEEE")), Money(26));
    EXPECT_EQ(Gener(22, QStringLiteral("EEEEE"), {{"T_F_BAJA", QDate(2018, 1, 30)}}), Money(25));
    // Vacation days are not paid as days of salary, unless the criterion is paid in vacation.
    EXPECT_EQ(Gener(23, QStringLiteral("VVV")), Money(27));
    EXPECT_EQ(Gener(24, QStringLiteral("VVV"), {{"C_VACG1CO", QStringLiteral("1")}}), Money(30));
}

// January 2018 has 23 working days Monday to Friday and 27 with the Saturdays; sickness from
// Wednesday 10 to Sunday 14 takes 3 of them, or 4.
TEST_P(NetPayQuantities, WorkingDaysOfTheMonth)
{
    EXPECT_EQ(Gener(20, QString(), {}, "L"), Money(23));
    EXPECT_EQ(Gener(21, QStringLiteral("EEEEE"), {}, "L"), Money(20));
    EXPECT_EQ(Gener(22, QStringLiteral("EEEEE"), {}, "S"), Money(23));
    // Leaving on Friday 19.
    EXPECT_EQ(Gener(23, QString(), {{"T_F_BAJA", QDate(2018, 1, 19)}}, "L"), Money(15));
    // Hours only for a part-time worker: 8 hours a day of his days.
    EXPECT_EQ(Gener(24, QString(), {}, "H"), Money());
    FestiusConfiguracio({QDate(2018, 1, 1)});
    Treballador(25, 999, QDate(2017, 3, 1),
                {{QStringLiteral("T_PORCJORN"), V("50")}, {QStringLiteral("T_DTP_DIAS"), QStringLiteral("lmx")}});
    Calendari(25, 999, QDate(2018, 1, 10), QStringLiteral("EE"));
    Nomina(25, 999, " 1", {{QStringLiteral("S_HOR_CONT"), V("4")}});
    Prepara(25, 999, tpMes1);
    CanviaFila(motor->dPYTRAx, {{"C_STACR1", QStringLiteral("H")}});
    motor->OmpleQuantitatsConceptes(tPYctc_Calcul, {});
    // 15 Mondays, Tuesdays and Wednesdays less 1 January and the sick Wednesday 10.
    EXPECT_EQ(Quantitat(1), Money(4 * 13));
}

// A recalculation redoes the other day criteria only when criterion 1's days changed.
TEST_P(NetPayQuantities, ARecalculationRedoesDayCriteriaWhenTheBaseDaysChange)
{
    const auto recalcula = [&](int parNumero, const char* parQuantitat1) {
        Treballador(parNumero, 999, QDate(2017, 3, 1));
        Calendari(parNumero, 999, QDate(2018, 1, 1), QString());
        Nomina(parNumero, 999, " 1", {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), V(parQuantitat1)},
                                      {QStringLiteral("S_CANT2"), V("12")}});
        Prepara(parNumero, 999, tpMes1, tPYctc_ReCalcul);
        CanviaFila(motor->dPYTRAx, {{"C_STACR1", QStringLiteral("M")}, {"C_STACR2", QStringLiteral("M")}});
        motor->OmpleQuantitatsConceptes(tPYctc_ReCalcul, {});
        return std::make_pair(Quantitat(1), Quantitat(2));
    };
    EXPECT_EQ(recalcula(20, "30"), std::make_pair(Money(30), Money(12)));
    EXPECT_EQ(recalcula(21, "25"), std::make_pair(Money(30), Money(30)));
}

TEST_P(NetPayQuantities, AMonthAllSick)
{
    Treballador(20, 999, QDate(2017, 3, 1));
    Calendari(20, 999, QDate(2018, 1, 1), QString(31, u'E'));
    Nomina(20, 999, " 1", {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), V("30")}});
    Prepara(20, 999, tpMes1);
    CanviaFila(motor->dPYTRAx, {{"C_STACR1", QStringLiteral("M")}, {"C_STACR2", QStringLiteral("D")}});
    motor->OmpleQuantitatsConceptes(tPYctc_Calcul, {});
    EXPECT_EQ(Quantitat(1), Money());
    EXPECT_EQ(Quantitat(2), Money());
}

TEST_P(NetPayQuantities, OtherStatuses)
{
    Treballador(20, 999, QDate(2018, 4, 1));
    Nomina(20, 999, " 0", {{QStringLiteral("S_CANT3"), V("3")}, {QStringLiteral("S_CANT4"), V("3")},
                           {QStringLiteral("S_CANT5"), V("3")}});
    Prepara(20, 999, tpAny);
    CanviaFila(motor->dPYTRAx, {{"C_STACR1", QStringLiteral("C")}, {"C_STACR2", QStringLiteral("1")},
                                {"C_STACR3", QStringLiteral("5")}, {"C_STACR4", QStringLiteral("6")},
                                {"C_STACR5", QStringLiteral("0")}});
    const tPYCalc_ArrayDiesStatus diesStatus{{1, 4, QStringLiteral("6"), M("4.5"), M("6")},
                                            {2, 3, QStringLiteral("5"), M("9"), M("9")}};
    motor->OmpleQuantitatsConceptes(tPYctc_Calcul, diesStatus);
    // The months of registration on the annual payslip; a digit without its entry gives 0.
    EXPECT_EQ(Quantitat(1), Money());
    EXPECT_EQ(Quantitat(2), Money(9));
    EXPECT_EQ(Quantitat(3), Money());
    EXPECT_EQ(Quantitat(4), M("4.5"));
    EXPECT_EQ(Quantitat(5), Money());
    // A daily group takes the entry's daily quantity.
    CanviaFila(motor->dPYSAL, {{"S_GRUPO", 9}});
    motor->OmpleQuantitatsConceptes(tPYctc_Calcul, diesStatus);
    EXPECT_EQ(Quantitat(4), M("6"));
    EXPECT_FALSE(motor->TeConceptesDiarisIMensuals());
    CanviaFila(motor->dPYTRAx, {{"C_STACR7", QStringLiteral("D")}, {"C_STACR9", QStringLiteral("M")}});
    EXPECT_TRUE(motor->TeConceptesDiarisIMensuals());
}

TEST_P(NetPayQuantities, AnExtraPaysCriteria)
{
    Treballador(20, 999, QDate(2017, 3, 1));
    Nomina(20, 999, "E1", {{QStringLiteral("S_CANT2"), V("4")}, {QStringLiteral("S_CANT10"), V("7")},
                           {QStringLiteral("S_IMP_ANTI"), V("5")}});
    Prepara(20, 999, tpExtra1);
    // Criterion 1 is not in the pay's list: untouched, and the carried deductions cleared.
    CanviaFila(motor->dPYTRAx, {{"C_PEG1CO1", QStringLiteral("3")}, {"C_STACR3", QStringLiteral("D")},
                                {"C_STACR10", QStringLiteral("D")}});
    motor->OmpleQuantitatsConceptes(tPYctc_Calcul, {});
    EXPECT_EQ(Quantitat(2), M("4"));
    EXPECT_EQ(Quantitat(10), M("7"));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_IMP_ANTI"), Money());
    EXPECT_EQ(Quantitat(3), motor->DiesAltaPaga(1));
}

INSTANTIATE_TEST_SUITE_P(Motors, NetPayValues, ::testing::Values(te_FireBird, te_MySql), NomMotor);
INSTANTIATE_TEST_SUITE_P(Motors, NetPayQuantities, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
