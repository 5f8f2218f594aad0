#include "ConceptsFixture.h"

namespace {

class ConceptsLimits : public tConceptsTest {};

// The artists' daily brackets: years before 2008 read 2008's column, after 2017 2017's.
TEST(ConceptsArtistBrackets, TableByYear)
{
    const struct {
        int Any;
        int Tram;
        const char* Import;
    } casos[] = {{2007, 0, "348"},     {2008, 2, "1047"}, {2013, 1, "698"}, {2016, 0, "413"}, {2017, 2, "1277.10"},
                 {2018, 2, "1277.10"}, {2018, 1, "764"},  {2099, 0, "425"}, {2018, 3, "0"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::to_string(cas.Any) + " bracket " + std::to_string(cas.Tram));
        EXPECT_EQ(tPYCalcul::DonaTramBaseArtista(cas.Any, cas.Tram),
                  Money::fromString(QString::fromLatin1(cas.Import)));
    }
    EXPECT_EQ(tPYCalcul::AplicaPercentatge(Money::fromString(u"15.25"), Money::fromString(u"1000.33")),
              Money::fromString(u"152.5503"));
}

// An artist's base: the daily average of the contributable concepts over the "R" days picks
// the bracket (2018 on 2017's table); bracket 1 takes the average when below its daily base.
TEST_P(ConceptsLimits, ArtistsBase)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("R")}});
    // No "R" days: average 0, bracket 1, base 0.
    EXPECT_EQ(motor->CalculaBaseArtista(false), Money());
    EXPECT_EQ(motor->CalculaBaseArtista(true), Money());
    // 10 days, 2,000.00: 200.00 a day, not above 425.00: bracket group 1.
    Concepte(2, "C", "D", "10", "200.00", "R");
    ASSERT_TRUE(motor->PosicionaPYBAS(1));
    Canvia(motor->cPYBAS, "B_ARTDIA", Import("150"));
    EXPECT_EQ(motor->CalculaBaseArtista(false), M("1500"));  // 10 × 150.00
    EXPECT_EQ(Casella("C2", "C"), M("1500"));
    EXPECT_EQ(Casella("C2", "DEV"), M("2000"));
    motor->PosicionaPYBAS(1);
    Canvia(motor->cPYBAS, "B_ARTDIA", Import("250"));
    EXPECT_EQ(motor->CalculaBaseArtista(false), M("2000"));  // the average itself
    Canvia(motor->dPYSAL, "S_VUNIT2", Import("400.00"));     // 400.00 a day: still bracket 1
    EXPECT_EQ(motor->CalculaBaseArtista(false), M("2500"));
    // Above the group's maximum (3,803.70) the maximum.
    motor->PosicionaPYBAS(1);
    Canvia(motor->cPYBAS, "B_ARTDIA", Import("420"));
    EXPECT_EQ(motor->CalculaBaseArtista(false), M("3803.70"));
    // Below the minimum over the "R" days (1,199.10 × 1 / 30): the minimum; group 12's for
    // professional contingencies (858.60 × 1 / 30 = 28.62).
    Canvia(motor->dPYSAL, "S_CANT2", Import("1"));
    Canvia(motor->dPYSAL, "S_VUNIT2", Import("30.00"));
    EXPECT_EQ(motor->CalculaBaseArtista(false), M("39.97"));
    EXPECT_EQ(motor->CalculaBaseArtista(true), M("30"));
    // The bases' sums take it too, though the concept's keys name no "A".
    Concepte(2, "C", "", "1", "30.00", "R");
    motor->SumaConceptesCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_SUMCC"), M("39.97"));
    EXPECT_EQ(motor->SumaConceptesAT(), M("30"));
}

// The daily clamp: monthly groups divide the monthly limits by 30, daily groups take them as
// they stand (2018's corrected maximum of group 8: 125.04), professional contingencies take
// group 12's; fixed bases, part time and arrears are left alone.
TEST_P(ConceptsLimits, DailyClampOfALeavesBase)
{
    const tValorsFilaPY treballadorDiari{{QStringLiteral("T_GRUPO"), 8}};
    const tValorsFilaPY nominaDiaria{{QStringLiteral("S_GRUPO"), 8}};
    const tValorsFilaPY mitjaJornada{{QStringLiteral("S_PORCJORN"), Import("50")}};
    const tValorsFilaPY formacio{{QStringLiteral("T_CO_COTIZ"), QStringLiteral("F")}};
    const tValorsFilaPY clauFormacio{{QStringLiteral("S_CLV_CONT"), QStringLiteral("421")}};
    const tValorsFilaPY agrariJR{{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")}};
    const tValorsFilaPY agrariB{{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}};
    const struct {
        const char* Nom;
        tValorsFilaPY Treballador;
        tValorsFilaPY Nomina;
        tPeriode Periode;
        const char* Tipus;
        bool Fixada;
        const char* Base;
        const char* Resultat;
    } casos[] = {
        {"monthly min", {}, {}, tpMes3, "CC", false, "30", "39.97"},
        {"monthly max", {}, {}, tpMes3, "CC", false, "200", "126.79"},
        {"monthly inside", {}, {}, tpMes3, "CC", false, "50", "50"},
        {"fixed below min", {}, {}, tpMes3, "CC", true, "30", "30"},
        {"AT min", {}, {}, tpMes3, "AT", false, "20", "28.62"},
        {"AT max", {}, {}, tpMes3, "AT", false, "200", "126.79"},
        {"daily min", treballadorDiari, nominaDiaria, tpMes3, "CC", false, "30", "39.97"},
        {"daily max", treballadorDiari, nominaDiaria, tpMes3, "CC", false, "130", "125.04"},
        {"daily AT", treballadorDiari, nominaDiaria, tpMes3, "AT", false, "20", "28.62"},
        {"part time", {}, mitjaJornada, tpMes3, "CC", false, "30", "30"},
        {"arrears", {}, {}, tpAtrassos, "CC", false, "30", "30"},
        {"training", formacio, clauFormacio, tpMes3, "CC", false, "30", "30"},
        // Agrarian of real days: group 12's minimum over 23 days, the group's real-days maximum.
        {"agrarian JR min", agrariJR, {}, tpMes3, "CC", false, "10", "37.33"},
        {"agrarian JR max", agrariJR, {}, tpMes3, "CC", false, "150", "100"},
        {"agrarian B max", agrariB, {}, tpMes3, "CC", false, "90", "80"},
        {"agrarian B min", agrariB, {}, tpMes3, "CC", false, "10", "39.97"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        PreparaNomina(cas.Periode, cas.Treballador, cas.Nomina);
        ASSERT_TRUE(motor->PosicionaPYBAS(1));
        Canvia(motor->cPYBAS, "B_MAXAGRJR", Import("100"));
        Canvia(motor->cPYBAS, "B_MAXAGR", Import("2400"));
        EXPECT_EQ(motor->LimitaBaseDiaria(QString::fromLatin1(cas.Tipus), cas.Fixada, M(cas.Base)), M(cas.Resultat));
    }
}

// Unpaid leave in March (31 days) of a monthly worker paid 30 days, 27 of them salary: the
// 3 days "S" count 4; the bases are the minimum a day of the group (39.97) and of group 12
// (28.62), halved for a half-time payslip; taken off the bases as 3 days.
TEST_P(ConceptsLimits, UnpaidLeaveBases)
{
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("27")}},
                  QDate(2018, 3, 28), QStringLiteral("SSS"));
    Money cc;
    Money at;
    motor->CalculaBasesSenseRetribucio(cc, at);
    EXPECT_EQ(cc, M("159.88"));
    EXPECT_EQ(at, M("114.48"));
    EXPECT_EQ(Casella("SINRET", "C"), M("159.88"));
    EXPECT_EQ(Casella("SINRET", "A"), M("114.48"));
    EXPECT_EQ(Casella("SINRET", "DEV"), Money());

    Money baseCC = M("1500");
    Money baseAT = M("1500");
    Money importAT;
    Money importCC;
    int dies = -1;
    motor->DescomptaBasesSenseRetribucio(baseCC, baseAT, importAT, importCC, dies);
    EXPECT_EQ(dies, 3);
    EXPECT_EQ(importCC, M("159.88"));
    EXPECT_EQ(importAT, M("114.48"));
    EXPECT_EQ(baseCC, M("1340.12"));
    EXPECT_EQ(baseAT, M("1385.52"));

    // A 540 contract with special data "X" and "H" keeps its bases whole.
    Canvia(motor->dPYSAL, "S_CLV_CONT", QStringLiteral("540"));
    Canvia(motor->dPYTRAx, "T_CD_1_T", QStringLiteral("X"));
    Canvia(motor->dPYTRAx, "T_CD_1_V", QStringLiteral("1"));
    EXPECT_FALSE(motor->EsContracte540AmbXH());
    Canvia(motor->dPYTRAx, "T_CD_2_T", QStringLiteral("H"));
    Canvia(motor->dPYTRAx, "T_CD_2_V", QStringLiteral("2"));
    EXPECT_TRUE(motor->EsContracte540AmbXH());
    baseCC = M("1500");
    baseAT = M("1500");
    motor->DescomptaBasesSenseRetribucio(baseCC, baseAT, importAT, importCC, dies);
    EXPECT_EQ(importCC, M("159.88"));
    EXPECT_EQ(baseCC, M("1500"));
    EXPECT_EQ(baseAT, M("1500"));
    EXPECT_FALSE(motor->TeBaseEspecial7());
    Canvia(motor->dPYSAL, "S_CLV_CONT", QStringLiteral("441"));
    Canvia(motor->dPYTRAx, "T_CD_2_T", QStringLiteral("7"));
    EXPECT_TRUE(motor->TeBaseEspecial7());
    Canvia(motor->dPYSAL, "S_CLV_CONT", QStringLiteral("100"));
    EXPECT_FALSE(motor->TeBaseEspecial7());

    Canvia(motor->dPYSAL, "S_PORCJORN", Import("50"));
    motor->CalculaBasesSenseRetribucio(cc, at);
    EXPECT_EQ(cc, M("79.94"));
    EXPECT_EQ(at, M("57.24"));

    // A contract that does not contribute has no unpaid-leave base.
    Canvia(motor->dPYSAL, "S_CLV_CONT", QStringLiteral("999"));
    motor->CalculaBasesSenseRetribucio(cc, at);
    EXPECT_EQ(cc, Money());
    EXPECT_EQ(at, Money());
    baseCC = M("1500");
    motor->DescomptaBasesSenseRetribucio(baseCC, baseAT, importAT, importCC, dies);
    EXPECT_EQ(dies, 0);
    EXPECT_EQ(baseCC, M("1500"));
}

// A monthly base reduced to the registered days; a month fully registered, an extra pay and
// the year's 360 days keep it.
TEST_P(ConceptsLimits, BaseOfTheRegisteredDays)
{
    const struct {
        tPeriode Periode;
        int DiesAlta;
        const char* Base;
        const char* Resultat;
    } casos[] = {{tpMes3, 15, "1200", "600"},   {tpMes3, 31, "1200.005", "1200.01"},
                 {tpMes2, 28, "1200", "1200"},  {tpExtra1, 0, "1200.005", "1200.01"},
                 {tpAny, 360, "1200", "14400"}, {tpMes3, 30, "1000", "1000"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(TexteCodiPeriodeSou(cas.Periode).toStdString() + " " + std::to_string(cas.DiesAlta));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        PreparaNomina(cas.Periode, {}, {{QStringLiteral("S_DIASALTA"), cas.DiesAlta}});
        EXPECT_EQ(motor->ProrrateigaBasePerDiesAlta(M(cas.Base)), M(cas.Resultat));
    }
}

// The concepts counted in hours are those whose state key holds "C" as the worker's row stands
// at each sum: the last concept too, a lower-case letter not.
TEST_P(ConceptsLimits, ConceptsInHoursFollowTheStateKeys)
{
    PreparaNomina(tpMes3);
    Concepte(2, "C", "D", "8", "10.50", "C");
    Money quantitat;
    Money import;
    motor->SumaConceptesEstatC(quantitat, import);
    EXPECT_EQ(quantitat, M("8"));
    EXPECT_EQ(import, M("84"));
    Concepte(18, "", "", "1", "4", "C");
    Concepte(2, "C", "D", "8", "10.50", "c");
    motor->SumaConceptesEstatC(quantitat, import);
    EXPECT_EQ(quantitat, M("1"));
    EXPECT_EQ(import, M("4"));
}

// Hours: the period's working days (at least one) times the contract's daily hours, rounded
// to whole hours, plus the quantities counted in hours; priced at the hourly minimum.
TEST_P(ConceptsLimits, HourlyMinimumAndConceptsInHours)
{
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_HOR_CONT"), Import("4.5")}});
    Concepte(2, "C", "D", "8", "10.50", "C");
    Concepte(3, "C", "D", "2", "3.3333", "CM");
    Concepte(4, "C", "D", "5", "1", "M");
    Money quantitat;
    Money import;
    motor->SumaConceptesEstatC(quantitat, import);
    EXPECT_EQ(quantitat, M("10"));
    EXPECT_EQ(import, M("90.6666"));
    ASSERT_TRUE(motor->PosicionaPYBAS(1));
    Canvia(motor->cPYBAS, "B_MINHOR", Import("7.5"));
    ASSERT_TRUE(motor->PosicionaPYBAS(12));
    Canvia(motor->cPYBAS, "B_MINHOR", Import("5"));
    // No working pattern: one day of 4.5 hours is 5, and 10 hours of concepts.
    EXPECT_EQ(motor->BaseMinimaPerHores(1, true), M("112.5"));
    EXPECT_EQ(motor->BaseMinimaPerHores(3, true), M("75"));
    EXPECT_EQ(motor->BaseMinimaFormacio(), M("858.60"));
    EXPECT_EQ(tPYCalcul::DonaCoeficientFormacio(), Money(1));
}

INSTANTIATE_TEST_SUITE_P(Motors, ConceptsLimits, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
