#include "ConceptsFixture.h"

namespace {

// Two extra pays of 30 days on the agreement's parameters of company 7 (monthly group "1"
// and daily group "8" alike), each listing the concepts given.
class ConceptsExtraPays : public tConceptsTest {
protected:
    void Pagues(const char* parConceptes1, const char* parConceptes2, const tValorsFilaPY& parExtra = {})
    {
        tValorsFilaPY valors;
        for (const char* grup : {"1", "8"}) {
            const QString g = QString::fromLatin1(grup);
            valors.emplace_back(QStringLiteral("C_PEG%1CO1").arg(g), QString::fromLatin1(parConceptes1));
            valors.emplace_back(QStringLiteral("C_PEG%1DI1").arg(g), 30);
            valors.emplace_back(QStringLiteral("C_PEG%1CO2").arg(g), QString::fromLatin1(parConceptes2));
            valors.emplace_back(QStringLiteral("C_PEG%1DI2").arg(g), 30);
        }
        valors.insert(valors.end(), parExtra.begin(), parExtra.end());
        Empresa().ParametresEmpresa(7, 1, valors);
    }

    static tMatriuPagues PreusDeNomina()
    {
        tMatriuPagues preus;
        preus.fill(Money::fromString(u"0.01"));
        return preus;
    }

    Money Prorrata() { return Moneda(motor->dPYSAL, "S_PROR_PEX"); }
};

// Two pays of 30 days of concept 1 at 40.00: 2,400.00 a year, prorated over 360 days for a
// monthly-paid worker and over the year's days for a daily-paid one.
TEST_P(ConceptsExtraPays, ProratedPaysOfAMonth)
{
    Pagues("1", "1");
    const struct {
        const char* Nom;
        tValorsFilaPY Treballador;
        tValorsFilaPY Nomina;
        const char* Prorrata;
    } casos[] = {
        {"monthly, 30 days: 2,400.00 x 30 / 360", {}, {{QStringLiteral("S_CANT1"), Import("30")}}, "200"},
        {"daily, 31 days: 2,400.00 x 31 / 365",
         {{QStringLiteral("T_GRUPO"), 8}},
         {{QStringLiteral("S_GRUPO"), 8}, {QStringLiteral("S_CANT1"), Import("31")}},
         "203.84"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        tValorsFilaPY treballador = cas.Treballador;
        treballador.emplace_back(QStringLiteral("T_CALC_PEX"), QStringLiteral("P"));
        tValorsFilaPY nomina = cas.Nomina;
        nomina.emplace_back(QStringLiteral("S_VUNIT1"), Import("40"));
        PreparaNomina(tpMes3, treballador, nomina);
        EXPECT_EQ(motor->SumaPaguesExtra(PreusDeNomina()), M("2400"));
        motor->CalculaProrrataPaguesExtra();
        EXPECT_EQ(Prorrata(), M(cas.Prorrata));
    }
}

// A fixed proration is written as it stands, 0 too, and the year's pays are not computed.
TEST_P(ConceptsExtraPays, FixedProration)
{
    Pagues("1", "1");
    PreparaNomina(tpMes3, {{QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}},
                  {{QStringLiteral("S_CANT1"), Import("30")},
                   {QStringLiteral("S_VUNIT1"), Import("40")},
                   {QStringLiteral("S_PROR_PEX"), Import("99")}});
    Canvia(motor->dPYSAL, "S_PRORPEFI", Import("0"));
    motor->CalculaProrrataPaguesExtra();
    EXPECT_EQ(Prorrata(), Money());
    Canvia(motor->dPYSAL, "S_PRORPEFI", Import("123.45"));
    motor->CalculaProrrataPaguesExtra();
    EXPECT_EQ(Prorrata(), M("123.45"));
}

// The price entries: 0.0100 takes the payslip's unit price (nothing when it is 0), any other
// value is the price; a pay's list is searched as text ("10" lists concept 1).
TEST_P(ConceptsExtraPays, PriceEntriesAndConceptLists)
{
    Pagues("12", "10");
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_VUNIT1"), Import("40")}});
    tMatriuPagues preus = PreusDeNomina();
    EXPECT_EQ(motor->CalculaConceptePagaExtra(1, preus), M("2400"));
    EXPECT_EQ(motor->CalculaConceptePagaExtra(2, preus), Money());
    preus[1] = M("25");
    EXPECT_EQ(motor->CalculaConceptePagaExtra(2, preus), M("750"));  // pay 1 only
    EXPECT_EQ(motor->CalculaConceptePagaExtra(3, preus), Money());
    EXPECT_EQ(motor->SumaPaguesExtra(preus), M("3150"));
}

// Concept 1 of pays that list nothing: the level's amount per day, to the payslip's working
// percentage, less a reduced-hours maternity.
TEST_P(ConceptsExtraPays, LevelAmountOfConceptOne)
{
    Pagues("", "");
    Empresa().Nivell(1, QStringLiteral("A"), QStringLiteral("35.00"));
    PreparaNomina(tpMes3);
    tMatriuPagues preus = PreusDeNomina();
    EXPECT_EQ(motor->CalculaConceptePagaExtra(1, preus), M("2100"));  // 35.00 x 30 x 2
    EXPECT_EQ(motor->CalculaConceptePagaExtra(2, preus), Money());
    Canvia(motor->dPYSAL, "S_PORCJORN", Import("50"));
    EXPECT_EQ(motor->CalculaConceptePagaExtra(1, preus), M("1050"));
    Canvia(motor->dPYSAL, "S_PORCJORN", Import("0"));
    Canvia(motor->dPYTRAx, "T_PORCJMAT", Import("20"));
    EXPECT_EQ(motor->CalculaConceptePagaExtra(1, preus), M("1680"));  // 2,100.00 x 80 %
}

// The annual payslip of a worker who joined in an earlier year and works half time since
// 1 July 2017, after a full-time variation ended by a change of conditions: pay 1 accrues over
// 2017, 184 days earned now (15.12 of 30) at 20.00 and 181 before (14.88) at the full-time
// price 40.00: 302.40 + 595.20.
TEST_P(ConceptsExtraPays, AnnualPayslipOfAPartTimerAfterAChainedFullTimeVariation)
{
    Pagues("1", "", {{QStringLiteral("C_PEPCOMP1"), 1}});
    Treballador(10, 1, QDate(2016, 1, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2017, 6, 30)}, {QStringLiteral("T_CAUSABAJ"), 1}});
    PreparaNomina(tpAny,
                  {{QStringLiteral("T_F_ALTA"), QDate(2017, 7, 1)}, {QStringLiteral("T_PORCJORN"), Import("50")}},
                  {{QStringLiteral("S_VUNIT1"), Import("20")}});
    EXPECT_FALSE(motor->EsVariacio999Continuada());
    tPYCalcul::tDadesPerVariacio dies{};
    tPYCalcul::tDadesPerVariacio percentatges{};
    EXPECT_EQ(motor->DonaDiesPagaPerVariacio(1, dies, percentatges), M("30"));
    EXPECT_EQ(dies[0], M("15.12"));
    EXPECT_EQ(dies[1], M("14.88"));
    EXPECT_EQ(percentatges[0], M("50"));
    EXPECT_EQ(percentatges[1], Money());
    EXPECT_EQ(tPYCalcul::LlegeixEnter(motor->cPYTRAx_V, "T_NUMVAR"), 1) << "the cursor is put back";
    tMatriuPagues preus = PreusDeNomina();
    EXPECT_EQ(motor->CalculaConceptePagaExtra(1, preus), M("897.60"));
    // The annual payslip of pays not prorated keeps the whole of them for a chained variation.
    motor->CalculaProrrataPaguesExtra();
    EXPECT_EQ(Prorrata(), M("897.60"));
}

// Prorated pays on the annual payslip of two variations of the year: the current one's 245
// days over the 365 from 1 January: 2,400.00 x 245 / 365.
TEST_P(ConceptsExtraPays, AnnualProrationSharedByTheYearsVariations)
{
    Pagues("1", "1");
    Treballador(10, 1, QDate(2018, 1, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 4, 30)},
                 {QStringLiteral("T_CAUSABAJ"), 1},
                 {QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}});
    PreparaNomina(
        tpAny, {{QStringLiteral("T_F_ALTA"), QDate(2018, 5, 1)}, {QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}},
        {{QStringLiteral("S_VUNIT1"), Import("40")}, {QStringLiteral("S_CANT1"), Import("360")}});
    EXPECT_EQ(motor->DiesVariacioDinsAny(motor->dPYTRAx), 245);
    motor->CalculaProrrataPaguesExtra();
    EXPECT_EQ(Prorrata(), M("1610.96"));
}

// A variation's days inside the exercise 2018: an open registration runs to 31 December, one
// without a start date from 1 January; a registration wholly outside the year has none.
TEST_P(ConceptsExtraPays, DaysOfAVariationInsideTheYear)
{
    PreparaNomina(tpAny);
    const struct {
        QDate Alta;
        QDate Baixa;
        int Dies;
    } casos[] = {
        {QDate(2017, 3, 1), QDate(), 365},
        {QDate(2017, 3, 1), QDate(2019, 2, 1), 365},
        {QDate(2018, 3, 1), QDate(2018, 3, 31), 31},
        {QDate(), QDate(2018, 1, 31), 31},
        {QDate(2018, 5, 1), QDate(2018, 4, 30), 0},
        {QDate(2019, 1, 1), QDate(), 0},
        {QDate(2016, 1, 1), QDate(2017, 12, 31), 0},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(
            (cas.Alta.toString(Qt::ISODate) + QLatin1Char(' ') + cas.Baixa.toString(Qt::ISODate)).toStdString());
        Canvia(motor->dPYTRAx, "T_F_ALTA", cas.Alta.isValid() ? QVariant(cas.Alta) : QVariant());
        Canvia(motor->dPYTRAx, "T_F_BAJA", cas.Baixa.isValid() ? QVariant(cas.Baixa) : QVariant());
        EXPECT_EQ(motor->DiesVariacioDinsAny(motor->dPYTRAx), cas.Dies);
    }
}

// One variation all year: the prorated pays over the year's 360 days of salary; pays not
// prorated of a variation whose rows give no day of the year prorate to 0.
TEST_P(ConceptsExtraPays, ProrationOverTheYearsDays)
{
    Pagues("1", "1");
    PreparaNomina(tpAny, {{QStringLiteral("T_CALC_PEX"), QStringLiteral("P")}},
                  {{QStringLiteral("S_VUNIT1"), Import("40")}, {QStringLiteral("S_CANT1"), Import("360")}});
    EXPECT_TRUE(motor->EsVariacio999Continuada());
    motor->CalculaProrrataPaguesExtra();
    EXPECT_EQ(Prorrata(), M("2400"));
    Canvia(motor->dPYTRAx, "T_CALC_PEX", QString());
    Canvia(motor->dPYSAL, "S_CANT1", Import("30"));
    EXPECT_EQ(motor->ProrrateigaPerDiesAny(M("2400")), M("200"));  // 30 of 360 days
    Canvia(motor->dPYTRAx, "T_F_ALTA", QDate(2018, 7, 1));
    Canvia(motor->dPYTRAx, "T_F_BAJA", QDate(2018, 6, 30));
    EXPECT_EQ(motor->ProrrateigaPerDiesAny(M("2400")), Money());
}

INSTANTIATE_TEST_SUITE_P(Motors, ConceptsExtraPays, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
