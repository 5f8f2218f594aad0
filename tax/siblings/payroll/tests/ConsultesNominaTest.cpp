/*
 * Checks two payroll queries on a real database, once per engine: the sum of a worker's
 * contribution lines, and the right to a sick pay complement. The fixture adds one company and one
 * worker, and each test inserts the rows it needs. Contribution amounts are chosen so that a total
 * tells which lines were counted. The sick pay test rewrites the stored day calendar before every
 * call and reads back the days per band.
 */
#include "Money.h"
#include "NominaFixture.h"
#include "PY.CalculIRPF.h"
#include "PayrollContributions.h"
#include "PayrollSickPay.h"

#include <gtest/gtest.h>

namespace {

class ConsultesNominaBD : public NominaTest {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in the base SetUp merely returns from it, so it has to be
        // tested here before using the connection.
        NominaTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE) VALUES (7, 'TALLERES')"));
        Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP) VALUES (1, 999, 'ANA', 7)"));
    }

    // parQuota goes to the worker's share; the company's share is fixed at 1, so a total that took
    // the wrong column would show.
    void Liquidacio(const char* parOrigen, const char* parPeriode, const char* parTipus, int parCodi, int parQuota)
    {
        Executa(QStringLiteral("INSERT INTO PYLCS (L_ORIGEN, L_PERIODO, L_NUMEMP, L_TIP_LIQ, L_NUMTRA, L_NUMVAR, "
                               "L_CODIGO, L_CUOTATRA, L_CUOTAEMP) VALUES (:O, :P, 7, :T, 1, 999, :C, :Q, 1)"),
                {{"O", QString::fromLatin1(parOrigen)},
                 {"P", QString::fromLatin1(parPeriode)},
                 {"T", QString::fromLatin1(parTipus)},
                 {"C", parCodi},
                 {"Q", parQuota}});
    }

    Money Quota(tPeriode parPeriode, int parVincle = 0)
    {
        return CalculaImportPeriodesNomina(ObreLiquidacionsCotitzacio(Connexio(), 1, 999, parPeriode), parVincle, 0,
                                           {998}, QString());
    }
};

TEST_P(ConsultesNominaBD, ContributionLinesByOriginAndLiquidationKind)
{
    Liquidacio("C", " 3", "L00", 998, 10);
    Liquidacio("I", " 3", "L00", 998, 20);
    Liquidacio("I", " 3", "L03", 998, 40);
    Liquidacio("I", " 3", "L13", 760, 80);
    EXPECT_EQ(Quota(tpMes3), Money(20));        // only the "I" lines, and no L03 in a month
    // 20 of code 998 plus 80 of code 760; the "C" line of 10 and the L03 line of 40 stay out.
    EXPECT_EQ(Quota(tpMes3, 3), Money(100));    // the family rule adds code 760
    Liquidacio("C", "A", "L00", 998, 1);
    Liquidacio("C", "A", "L03", 998, 2);
    Liquidacio("C", "A", "V03", 998, 4);
    EXPECT_EQ(Quota(tpAtrassos), Money(6));     // arrears count L03 and V03 only
    EXPECT_EQ(Quota(tpMes4), Money());
}

TEST_P(ConsultesNominaBD, SickPayBandsAcrossMonthsAndTheComplementRight)
{
    // I on 28 January, then E up to 2 February; in February the two days are coded by parCodi.
    const auto calendari = [](const char* parFebrer) {
        // Index 0 is 1 January, so 27 is 28 January and 31 is 1 February.
        QString dies(365, u' ');
        dies.replace(27, 4, QStringLiteral("IEEE"));
        dies.replace(31, 2, QLatin1String(parFebrer));
        return dies;
    };
    const auto fila = [&](int parMes, const QString& parDies, int parPercentatge2, int parSegon2) {
        // Bands start on days 1, 4 and 21 of the episode, so band 2 covers days 4 to 20.
        tFilaPYMemoria f;
        f.Valors = {{"T_NUMERO", 1},        {"T_NUMVAR", 999},           {"S_PERIODO", QStringLiteral("%1").arg(parMes, 2)},
                    {"I_DIAS", parDies},    {"C_PENFDI_1", 1},           {"C_PENFDI_2", 4},
                    {"C_PENFDI_3", 21},     {"C_PENFG1_2", parPercentatge2}, {"C_PENHG1_2", parSegon2},
                    {"S_GRUPO", 3}};
        return f;
    };
    const auto dret = [&](const tFilaPYMemoria& parFila, tDiesTramsPY& parDies, tDiesTramsPY& parExclosos) {
        // The stored calendar must match the one in the row passed in, so the previous case's row
        // is removed first.
        Executa(QStringLiteral("DELETE FROM PYINT"));
        Executa(QStringLiteral("INSERT INTO PYINT (I_NUMTRA, I_NUMVAR, I_DIAS) VALUES (1, 999, :DIES)"),
                {{"DIES", parFila.Valor(QStringLiteral("I_DIAS"))}});
        return DonaDretComplementIT(2018, Connexio(), nullptr, parFila, parDies, parExclosos);
    };
    tDiesTramsPY dies{}, exclosos{};
    EXPECT_TRUE(dret(fila(1, calendari("EE"), 75, 0), dies, exclosos));
    // 28, 29 and 30 January are days 1 to 3; the 31st is day 4 and opens band 2.
    EXPECT_EQ(dies[1], 3);
    EXPECT_EQ(dies[2], 1);
    // February goes on with the episode's numbering: both days in band 2.
    EXPECT_TRUE(dret(fila(2, calendari("EE"), 75, 0), dies, exclosos));
    // The 3 left by the January call is gone: the counts are set anew on each call, not added up.
    EXPECT_EQ(dies[1], 0);
    EXPECT_EQ(dies[2], 2);
    EXPECT_FALSE(dret(fila(2, calendari("EE"), 60, 0), dies, exclosos));
    // Only excluded days in band 2: no right through the percentage, right through the second setting.
    EXPECT_FALSE(dret(fila(2, calendari("OO"), 75, 0), dies, exclosos));
    EXPECT_EQ(exclosos[2], 2);
    EXPECT_TRUE(dret(fila(2, calendari("OO"), 75, 1), dies, exclosos));
    EXPECT_FALSE(dret(fila(13, calendari("EE"), 75, 0), dies, exclosos));
}

INSTANTIATE_TEST_SUITE_P(Motors, ConsultesNominaBD, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
