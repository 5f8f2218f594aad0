#include "ConceptsFixture.h"

#include <functional>

namespace {

class ConceptsBoxes : public tConceptsTest {};

struct tCasCasella {
    const char* Fila;
    const char* Columna;
    const char* Import;
};

Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

void ComprovaCaselles(tConceptsTest&, std::initializer_list<tCasCasella> parCasos,
                      const std::function<Money(const char*, const char*)>& parCasella)
{
    for (const tCasCasella& cas : parCasos) {
        SCOPED_TRACE(std::string(cas.Fila) + " / " + cas.Columna);
        EXPECT_EQ(parCasella(cas.Fila, cas.Columna), M(cas.Import));
    }
}

// Concepts are quantity × price to cents; the contribution and withholding keys say which
// columns take them; a withholding passed on ("E") raises accrued pay and the bases by the
// special percentage, never the in-kind column.
TEST_P(ConceptsBoxes, ConceptRowsByTheirKeys)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_COMENTAR"), QStringLiteral("V=15")}});
    Concepte(5, "C", "D", "2", "12.345");   // 24.69
    Concepte(6, "CA", "E", "1", "100.00");  // 100.00, 115.00 with 15 %
    Concepte(7, "F", "D", "3", "20.00");    // 60.00 of overtime
    Concepte(8, "", "T", "1", "40.00");     // in kind, no withholding passed on
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this,
                     {{"C5", "D", "24.69"},
                      {"C5", "C", "24.69"},
                      {"C5", "DEV", "24.69"},
                      {"C5", "A", "0"},
                      {"C5", "E", "0"},
                      {"C6", "DEV", "115"},
                      {"C6", "C", "115"},
                      {"C6", "A", "115"},
                      {"C6", "E", "100"},
                      {"C6", "D", "0"},
                      {"C6", "CA", "0"},
                      {"C7", "F", "60"},
                      {"C7", "N", "0"},
                      {"C7", "DEV", "60"},
                      {"C8", "T", "40"},
                      {"C8", "DEV", "40"},
                      {"C8", "C", "0"},
                      {"C19", "DEV", "0"},
                      {"XX", "DEV", "0"}},
                     casella);
}

// The boxes read a concept's keys once while the worker's row is unchanged: a key changed
// between two boxes counts in the next one, whichever columns it adds or takes away.
TEST_P(ConceptsBoxes, AKeyChangedBetweenBoxesCountsInTheNext)
{
    PreparaNomina(tpMes3);
    Concepte(5, "C", "D", "2", "12.345");
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this, {{"C5", "C", "24.69"}, {"C5", "A", "0"}, {"C5", "D", "24.69"}, {"C5", "E", "0"}}, casella);
    Canvia(motor->dPYTRAx, "C_CLACO5", QStringLiteral("A"));
    Canvia(motor->dPYTRAx, "C_CLARE5", QStringLiteral("E"));
    ComprovaCaselles(*this, {{"C5", "C", "0"}, {"C5", "A", "24.69"}, {"C5", "D", "0"}, {"C5", "E", "24.69"}}, casella);
}

// A training contract (and contribution code "E") contributes nothing for its concepts, while
// its pay and its leave's benefit still accrue.
TEST_P(ConceptsBoxes, TrainingContractsContributeNothingForConcepts)
{
    for (const char* codi : {"F", "E"}) {
        SCOPED_TRACE(codi);
        PreparaNomina(tpMes3, {{QStringLiteral("T_CO_COTIZ"), QString::fromLatin1(codi)}},
                      {{QStringLiteral("S_CLV_CONT"), QStringLiteral("421")}});
        Concepte(5, "CA", "D", "2", "12.345");
        Canvia(motor->dPYSAL, "S_P_ENF_DI", 10);
        Canvia(motor->dPYSAL, "S_P_ENF_IM", Import("300"));
        Canvia(motor->dPYSAL, "S_P_ENF_CC", Import("30"));
        ComprovaCaselles(*this,
                         {{"C5", "C", "0"},
                          {"C5", "A", "0"},
                          {"C5", "DEV", "24.69"},
                          {"C5", "D", "24.69"},
                          {"ENFSS", "D", "300"},
                          {"ENFSS", "DEV", "300"},
                          {"ENFSS", "C", "0"}},
                         [&](const char* f, const char* c) { return Casella(f, c); });
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Empresa().Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
    }
}

// Settlements: holidays reach the bases unless the company says "N"; never an artist's.
TEST_P(ConceptsBoxes, SettlementsAndTheArtistsBases)
{
    PreparaNomina(tpMes3, {},
                  {{QStringLiteral("S_FINVA_IM"), Import("250")}, {QStringLiteral("S_FINPE_IM"), Import("80")}});
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this,
                     {{"FINVAC", "D", "250"},
                      {"FINVAC", "DEV", "250"},
                      {"FINVAC", "C", "250"},
                      {"FINVAC", "A", "250"},
                      {"FINVAC", "E", "0"},
                      {"FINPAG", "DEV", "80"},
                      {"FINPAG", "D", "80"},
                      {"FINPAG", "C", "0"}},
                     casella);
    Canvia(motor->cPYEMP, "E_CALC_FIN", QStringLiteral("N"));
    ComprovaCaselles(*this, {{"FINVAC", "C", "0"}, {"FINVAC", "DEV", "250"}}, casella);
    Canvia(motor->cPYEMP, "E_CALC_FIN", QString());
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("R"));
    ComprovaCaselles(*this, {{"FINVAC", "C", "0"}, {"FINVAC", "A", "0"}, {"FINVAC", "DEV", "250"}}, casella);
}

// A sickness episode: benefit in accrued pay; daily bases clamped to the group's daily
// minimum and maximum unless a regulatory base fixed them; professional contingencies on
// group 12's minimum.
TEST_P(ConceptsBoxes, SicknessDailyBasesClampedUnlessFixed)
{
    PreparaNomina(tpMes3);
    Canvia(motor->dPYSAL, "S_P_ENF_DI", 10);
    Canvia(motor->dPYSAL, "S_P_ENF_IM", Import("300"));
    Canvia(motor->dPYSAL, "S_P_ENF_CC", Import("30"));   // below 1199.10 / 30 = 39.97
    Canvia(motor->dPYSAL, "S_P_ENF_AT", Import("200"));  // above 3803.70 / 30 = 126.79
    Canvia(motor->dPYSAL, "S_P_ENFEIM", Import("45"));
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this,
                     {{"ENFSS", "DEV", "300"},
                      {"ENFSS", "D", "300"},
                      {"ENFSS", "C", "399.70"},
                      {"ENFSS", "A", "1267.90"},
                      {"ENFSS", "E", "0"},
                      {"ENFEMP", "DEV", "45"},
                      {"ENFEMP", "C", "0"},
                      {"ENFASS", "C", "0"}},
                     casella);
    Canvia(motor->dPYSAL, "S_BR_ENFCC", Import("900"));
    ComprovaCaselles(*this, {{"ENFSS", "C", "300"}, {"ENFSS", "A", "1267.90"}}, casella);
    // An agrarian worker's episodes add nothing to the bases.
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("B"));
    ComprovaCaselles(*this, {{"ENFSS", "C", "0"}, {"ENFSS", "A", "0"}, {"ENFSS", "DEV", "300"}}, casella);
}

// A contract that does not contribute (key "999": group 0) has no leave boxes at all.
TEST_P(ConceptsBoxes, GroupZeroHasNothingInLeaveRows)
{
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_CLV_CONT"), QStringLiteral("999")}});
    for (const char* camp : {"S_P_ENFAIM", "S_P_ENF_IM", "S_P_ENFEIM", "S_P_ACCAIM", "S_P_ACC_IM", "S_P_ACCEIM",
                             "S_P_ENFACC", "S_P_ENF_CC", "S_P_ACCACC", "S_P_ACC_CC"})
        Canvia(motor->dPYSAL, camp, Import("100"));
    for (const char* camp : {"S_P_ENFADI", "S_P_ENF_DI", "S_P_ACCADI", "S_P_ACC_DI"})
        Canvia(motor->dPYSAL, camp, 5);
    for (const char* fila : {"ENFASS", "ENFSS", "ENFEMP", "ACCASS", "ACCSS", "ACCEMP"})
        for (const char* columna : {"DEV", "D", "C", "A"}) {
            SCOPED_TRACE(std::string(fila) + " / " + columna);
            EXPECT_EQ(Casella(fila, columna), Money());
        }
}

// An artist's contribution comes from the concept marked "R" alone; in a sickness episode
// continued from an earlier month without days of the month's own episode, the professional
// base counts the month's leave days of the calendar.
TEST_P(ConceptsBoxes, ArtistsSicknessEpisodes)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("R")}}, {}, QDate(2018, 3, 1),
                  QStringLiteral("      IIIIii"));
    Concepte(5, "C", "D", "2", "12.345");
    Canvia(motor->dPYSAL, "S_P_ENFADI", 4);
    Canvia(motor->dPYSAL, "S_P_ENFACC", Import("20"));
    Canvia(motor->dPYSAL, "S_P_ENFAAT", Import("50"));
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    // "C": days × daily base as it stands; "A": 6 "I"/"i" days × 50.00.
    ComprovaCaselles(*this, {{"ENFASS", "C", "80"}, {"ENFASS", "A", "300"}, {"C5", "C", "0"}, {"C5", "DEV", "24.69"}},
                     casella);
    Canvia(motor->dPYSAL, "S_P_ENF_DI", 2);
    ComprovaCaselles(*this, {{"ENFASS", "A", "200"}}, casella);
}

// Maternity: daily base × benefit days; with reduced hours the base is not clamped and counts
// every registered day but the paid holidays.
TEST_P(ConceptsBoxes, MaternityDays)
{
    PreparaNomina(tpMes3, {}, {{QStringLiteral("S_DIASALTA"), 30}}, QDate(2018, 3, 1), QStringLiteral("HH"));
    Canvia(motor->dPYSAL, "S_P_MAT_DI", 5);
    Canvia(motor->dPYSAL, "S_P_MAT_CC", Import("30"));
    Canvia(motor->dPYSAL, "S_P_MAT_AT", Import("45"));
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this,
                     {{"MATER", "C", "199.85"}, {"MATER", "A", "225"}, {"MATER", "DEV", "0"}, {"MATER", "D", "0"}},
                     casella);
    Canvia(motor->dPYTRAx, "T_PORCJMAT", Import("50"));
    ComprovaCaselles(*this, {{"MATER", "C", "840"}, {"MATER", "A", "1260"}}, casella);
}

// Extra-salary concepts ("X" beside their contribution keys) contribute what passes a fifth of group 13's minimum a
// day: 300.00 / 30 × 30 days × 20 % = 60.00, used up by the concepts in their order.
TEST_P(ConceptsBoxes, ExemptExtraSalaryConceptsAgainstTheirAllowance)
{
    PreparaNomina(tpMes3);
    Concepte(3, "CAX", "D", "1", "30.00");
    Concepte(4, "CAX", "D", "1", "50.00");
    const auto casella = [&](const char* f, const char* c) { return Casella(f, c); };
    ComprovaCaselles(*this,
                     {{"C3", "C", "0"}, {"C4", "C", "20"}, {"C4", "A", "20"}, {"C4", "DEV", "50"}, {"C3", "D", "30"}},
                     casella);
    EXPECT_EQ(motor->CalculaExcesConceptesX(4), M("20"));
    // Below the allowance as a whole nothing contributes.
    Canvia(motor->dPYTRAx, "C_CLACO4", QStringLiteral("CA"));
    ComprovaCaselles(*this, {{"C3", "C", "0"}, {"C4", "C", "50"}}, casella);
}

// Registered from 16 March: 16 days give an allowance of 10.00 × 16 × 20 % = 32.00.
TEST_P(ConceptsBoxes, ExemptAllowanceOfAMonthPartlyRegistered)
{
    PreparaNomina(tpMes3, {{QStringLiteral("T_F_ALTA"), QDate(2018, 3, 16)}});
    Concepte(3, "CAX", "D", "1", "30.00");
    Concepte(4, "CAX", "D", "1", "50.00");
    EXPECT_EQ(Casella("C3", "C"), Money());
    EXPECT_EQ(Casella("C4", "C"), M("48"));
}

INSTANTIATE_TEST_SUITE_P(Motors, ConceptsBoxes, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
