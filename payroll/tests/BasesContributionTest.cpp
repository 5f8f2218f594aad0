#include "BasesFixture.h"

namespace {

class BasesContribution : public tBasesTest {};

// The common base over 30 days of group 5 (monthly: 30.00 and 120.00 a day) and a whole
// 31-day month of group 9 (daily): the daily base within the limits times the days, to cents
// at the end; a daily group's 31 days contribute as 30.
TEST_P(BasesContribution, CommonBaseWithinTheGroupsLimits)
{
    const struct {
        const char* Nom;
        int Grup;
        tPeriode Periode;
        int Dies;
        const char* Suma;
        const char* Base;
    } casos[] = {
        {"below the minimum", 5, tpMes4, 30, "800", "900"},
        {"within: 30 x 66.6667", 5, tpMes4, 30, "2000", "2000"},
        {"above the maximum", 5, tpMes4, 30, "4000", "3600"},
        {"daily group, 31 days", 9, tpMes3, 31, "4000", "3600"},
        {"daily group, within", 9, tpMes3, 31, "2480", "2480"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        PreparaNomina(cas.Periode, cas.Grup, cas.Dies, {}, {{QStringLiteral("S_SUMCC"), Import(cas.Suma)}});
        motor->CalculaBaseCC();
        EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), M(cas.Base));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT"));
    }
}

// A fixed base stands even for group 0; no contributed day gives no base.
TEST_P(BasesContribution, CommonBaseFixedOrWithoutDays)
{
    PreparaNomina(tpMes4, 0, 30, {}, {{QStringLiteral("S_SUMCC"), Import("2000")}});
    Canvia(motor->dPYSAL, "S_BASECCFI", Import("1234.56"));
    motor->CalculaBaseCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), M("1234.56"));
    Canvia(motor->dPYSAL, "S_BASECCFI", QVariant());
    motor->CalculaBaseCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), Money());

    Canvia(motor->dPYSAL, "S_GRUPO", 5);
    Canvia(motor->dPYSAL, "S_DIASALTA", 0);
    motor->CalculaBaseCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), Money());
}

// The professional base on group 12's limits: a box sum of 800.00 over 30 days is raised to
// 30 × 30.00; the multiple-employment bases stay 0 without another employer whatever the
// special data, and take a fixed base as it stands.
TEST_P(BasesContribution, ProfessionalBaseAndMultipleEmployment)
{
    PreparaNomina(tpMes4, 5, 30);
    Concepte(1, "A", "30", "26.6667");
    DadaEspecial(1, "2", "50");
    DadaEspecial(2, "3", "60");
    DadaEspecial(3, "4", "70");
    motor->CalculaBaseAT();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASEAT"), M("900"));
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FOGASA, Money());
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_ATUR, Money());
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FP, Money());

    // Another employer at 50 %: the limits halved (15.00 to 60.00 a day) for the main base,
    // each derived base on its own percentage of the limits.
    Canvia(motor->dPYTRAx, "T_PLURIEMP", QStringLiteral("OTRA EMPRESA"));
    Canvia(motor->dPYTRAx, "T_PLURITPC", Import("50"));
    motor->CalculaBaseAT();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASEAT"), M("800"));  // 26.6667 a day within 15.00..60.00
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FOGASA, M("800.001"));  // 30 × 26.6667
    Canvia(motor->dPYSAL, "S_CANT1", Import("1"));                   // 0.8889 a day: the minimums
    motor->CalculaBaseAT();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASEAT"), M("450"));          // 30 × 15.00
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FOGASA, M("450"));       // 30 × 50 % of 30.00
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_ATUR, M("540"));         // 30 × 60 %
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FP, M("630"));           // 30 × 70 %

    Canvia(motor->dPYSAL, "S_BASEATFI", Import("1500"));
    motor->CalculaBaseAT();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASEAT"), M("1500"));
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FOGASA, M("1500"));
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_ATUR, M("1500"));
    EXPECT_EQ(Motor().fPluriocupacio_BaseAT_FP, M("1500"));
}

// A settlement without salary days: the first 500 line takes what the lines fall short of
// S_BASECC, the 601 line stays when S_BASEAT matches its lines.
TEST_P(BasesContribution, BaseLinesMadeToAgreeOnASettlement)
{
    PreparaNomina(tpMes4, 5, 0);
    Concepte(1, "CA", "0", "0");
    Canvia(motor->dPYSAL, "S_CANT" "5", Import("1"));
    Canvia(motor->dPYTRAx, "C_CLACO5", QStringLiteral("CA"));
    Canvia(motor->dPYSAL, "S_VUNIT5", Import("300"));
    Canvia(motor->dPYSAL, "S_BASECC", Import("1000"));
    Canvia(motor->dPYSAL, "S_BASEAT", Import("900"));
    const auto linia = [&](int parCodi, int parDiaIni, const char* parValor, const char* parTipLiq = "L00") {
        motor->dPYLBC_V->Append();
        const auto posa = [&](const char* parCamp, const QVariant& parV) {
            motor->dPYLBC_V->FieldByName(QLatin1String(parCamp)).SetValue(parV);
        };
        posa("C_NUMTRA", 10);
        posa("C_NUMVAR", 999);
        posa("C_PERIODO", TexteCodiPeriodeSou(tpMes4));
        posa("C_TIP_DATO", QStringLiteral("C"));
        posa("C_TIP_LIQ", QString::fromLatin1(parTipLiq));
        posa("C_CODIGO", parCodi);
        posa("C_DIA_INI", parDiaIni);
        posa("C_DIA_FIN", parDiaIni + 4);
        posa("C_VALOR", QString::fromLatin1(parValor));
        motor->dPYLBC_V->Post();
    };
    linia(500, 1, "400.00");
    linia(500, 6, "500.00");
    linia(500, 11, "77.00", "L13");  // another settlement: not counted
    linia(601, 1, "900.00");
    ASSERT_EQ(motor->DiesSalariBase(), 0);
    motor->AjustaBasesLiniesPYLBC();
    std::vector<Money> valors;
    for (motor->dPYLBC_V->First(); !motor->dPYLBC_V->Eof(); motor->dPYLBC_V->Next())
        valors.push_back(TexteAMonedaPunt(Text(motor->dPYLBC_V, "C_VALOR")));
    EXPECT_EQ(valors, (std::vector<Money>{M("500"), M("500"), M("77"), M("900")}));
}

// An agrarian worker of real days: 10 days coded "R" contribute at least 10 × 900.00 / 23
// (group 12's minimum), and the day-wage maximum caps them.
TEST_P(BasesContribution, AgrarianWorkerOfRealDays)
{
    PreparaNomina(tpMes4, 5, 30, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")}},
                  {{QStringLiteral("S_SUMCC"), Import("100")}});
    Concepte(1, "C", "10", "10.00", "R");
    ASSERT_EQ(motor->DiesStatusR(), 10);
    motor->CalculaBaseCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), M("391.30"));  // 10 × 39.13
    Canvia(motor->dPYSAL, "S_SUMCC", Import("1500"));
    motor->CalculaBaseCC();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_BASECC"), M("1200"));  // 10 × 120.00
}

INSTANTIATE_TEST_SUITE_P(Motors, BasesContribution, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
