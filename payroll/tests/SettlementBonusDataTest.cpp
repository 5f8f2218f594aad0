#include "SettlementSumsFixture.h"

namespace {

class SettlementBonusData : public tSettlementSumsTest {
protected:
    static Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

    // The bonus data of the prepared worker's group for the month (0: the year).
    void Omple(int parAny, int parMes)
    {
        dades.InicialitzaDadesPerBonificacions(context, motor->dPYTRAx, motor->cPYTRAx_V, motor->dPYLBC_V,
                                               motor->cPYEMP, motor->dPYTRAx, motor->cPYINT, motor->cPYCOT, parAny,
                                               parMes);
    }

    // A flat-rate worker of collective 3266, registered since 2017.
    void PreparaTarifaReduida(tPeriode parPeriode)
    {
        PreparaMes(parPeriode, {{QStringLiteral("T_BRD_COLE"), 3266}, {QStringLiteral("T_BRD_ANYS"), 2}});
    }

    tPYDadesPerBonificacions dades;
};

// Half the working time at least, or none given, keeps the flat rate: 500.00 a month (half of it
// at 50 %), capped by the month's common bases of 1,000.00, at the employer's 23.60 %.
TEST_P(SettlementBonusData, FlatRateNeedsHalfTheWorkingTime)
{
    PreparaTarifaReduida(tpMes3);
    Base(3, 1, 31, 500, "1000");
    const struct {
        const char* Jornada;
        const char* Import;
    } casos[] = {{"0", "118"}, {"50.00", "59"}, {"49.99", "0"}, {"80", "94.4"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Jornada);
        Canvia(motor->dPYTRAx, "T_PORCJORN", Import(cas.Jornada));
        Omple(2018, 3);
        EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M(cas.Import));
        EXPECT_TRUE(dades.ImportBonificacioTarifaReduidaJaAplicat.isZero());
    }
    // Collectives 3268 and 3269 have half the monthly amount; others none.
    Canvia(motor->dPYTRAx, "T_PORCJORN", Import("0"));
    Canvia(motor->dPYTRAx, "T_BRD_COLE", 3269);
    Omple(2018, 3);
    EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M("59"));
    Canvia(motor->dPYTRAx, "T_BRD_COLE", 3270);
    Omple(2018, 3);
    EXPECT_TRUE(dades.ImportBonificacioTarifaReduida.isZero());
    // Nor before March 2015, nor after the bonus's years from the registration.
    Canvia(motor->dPYTRAx, "T_BRD_COLE", 3266);
    Canvia(motor->dPYTRAx, "T_BRD_ANYS", 1);
    Omple(2018, 4);
    EXPECT_TRUE(dades.ImportBonificacioTarifaReduida.isZero());
}

// 15 registered days of a 30-day month: 500.00 / 30 x 15 = 250.00 at 23.60 %; bases below that
// cap it.
TEST_P(SettlementBonusData, FlatRateOfPartOfTheMonth)
{
    PreparaTarifaReduida(tpMes4);
    Canvia(motor->dPYTRAx, "T_F_ALTA", QDate(2018, 4, 16));
    Base(4, 16, 30, 500, "1000");
    Omple(2018, 4);
    EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M("59"));
    VesALinia(500, 16);
    Canvia(motor->dPYLBC_V, "C_VALOR", QStringLiteral("120"));
    Omple(2018, 4);
    EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M("28.32"));
    // A 509 line adds to the bases; a line of another kind of datum does not, wherever the cache
    // stands.
    Base(4, 16, 30, 509, "80");
    Base(4, 16, 30, 500, "500", "H");
    Omple(2018, 4);
    EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M("47.2"));
    // The yearly settlement caps it with the year's own bases: none here.
    Omple(2018, 0);
    EXPECT_EQ(dades.ImportBonificacioTarifaReduida, M("0"));
}

// Ceuta and Melilla: an account of 51 or 52, the activity class up to 2008 and the activity
// division from 2009; never before March 2004 nor for agrarian workers.
TEST_P(SettlementBonusData, CeutaAndMelilla)
{
    PreparaMes(tpMes3);
    Canvia(motor->cPYEMP, "E_NISS1", QStringLiteral("51123456789"));
    Canvia(motor->cPYEMP, "E_CL_ACTIV", QStringLiteral("15"));
    Canvia(motor->cPYEMP, "E_E_CNAE", QStringLiteral("56"));
    const struct {
        int Any, Mes;
        bool Bonificat;
    } casos[] = {{2003, 12, false}, {2004, 2, false}, {2004, 3, true}, {2008, 6, true}, {2009, 6, true}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Any * 100 + cas.Mes);
        Omple(cas.Any, cas.Mes);
        EXPECT_EQ(dades.EstaBonificatCeutaMelilla, cas.Bonificat);
    }
    Canvia(motor->cPYEMP, "E_E_CNAE", QStringLiteral("54"));
    Omple(2009, 6);
    EXPECT_FALSE(dades.EstaBonificatCeutaMelilla);
    Canvia(motor->cPYEMP, "E_CL_ACTIV", QStringLiteral("40"));
    Omple(2008, 6);
    EXPECT_FALSE(dades.EstaBonificatCeutaMelilla);
    Canvia(motor->cPYEMP, "E_CL_ACTIV", QStringLiteral("63"));
    Canvia(motor->cPYEMP, "E_NISS1", QStringLiteral("08123456789"));
    Omple(2008, 6);
    EXPECT_FALSE(dades.EstaBonificatCeutaMelilla);
}

// A yearly settlement sets no agrarian flag and no training days; its training bonus is the
// monthly amount for every month registered. A month sets both and counts the days without
// incidences.
TEST_P(SettlementBonusData, TrainingAndAgrarianFlagsByMonthOrYear)
{
    PreparaMes(tpMes3,
               {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")},
                {QStringLiteral("T_FO_PRES"), Import("100")},
                {QStringLiteral("T_FO_DIST"), Import("40")},
                {QStringLiteral("T_HORAS_C"), 10}},
               {}, QDate(2018, 3, 10), QStringLiteral("EEESvv"));
    Omple(2018, 0);
    EXPECT_FALSE(dades.PotAplicarReduccioAturAgrariSEA);
    EXPECT_FALSE(dades.PotAplicarReduccioCCAgrariSEA);
    EXPECT_EQ(dades.DiesTotalsPerBonificacions, 0);
    EXPECT_EQ(dades.ImportBonificacioFormacioPresencial, M("1200"));
    EXPECT_EQ(dades.ImportBonificacioFormacioDistancia, M("480"));

    Omple(2018, 3);
    EXPECT_TRUE(dades.PotAplicarReduccioAturAgrariSEA);
    EXPECT_TRUE(dades.PotAplicarReduccioCCAgrariSEA);
    EXPECT_EQ(dades.ImportBonificacioFormacioPresencial, M("100"));
    // 31 days less three of sickness and one unpaid; lower-case marks do not count.
    EXPECT_EQ(dades.DiesTotalsPerBonificacions, 27);
    // Registered from the 5th: the days before do not count either.
    Canvia(motor->dPYTRAx, "T_F_ALTA", QDate(2018, 3, 5));
    Omple(2018, 3);
    EXPECT_EQ(dades.DiesTotalsPerBonificacions, 23);
    // Without the contract's hours there is no training bonus, and no days are counted.
    Canvia(motor->dPYTRAx, "T_HORAS_C", 0);
    Omple(2018, 3);
    EXPECT_TRUE(dades.ImportBonificacioFormacioPresencial.isZero());
    EXPECT_EQ(dades.DiesTotalsPerBonificacions, 0);
    // An agrarian worker excluded from unemployment keeps only the common-contingency reduction.
    Canvia(motor->dPYTRAx, "T_EXC_DSMP", 1);
    Omple(2018, 3);
    EXPECT_FALSE(dades.PotAplicarReduccioAturAgrariSEA);
    EXPECT_TRUE(dades.PotAplicarReduccioCCAgrariSEA);
}

// The family member's deduction, the workforce-adjustment bonus, and a company-level line that
// leaves everything unset.
TEST_P(SettlementBonusData, FamilyAndWorkforceAdjustmentFlags)
{
    PreparaMes(tpMes3, {{QStringLiteral("T_VINC_FAM"), 3},
                        {QStringLiteral("T_CD_1_T"), QStringLiteral("O")},
                        {QStringLiteral("T_CD_1_V"), QStringLiteral("S")},
                        {QStringLiteral("T_CD_2_T"), QStringLiteral("Q")},
                        {QStringLiteral("T_CD_2_V"), QStringLiteral("12.50")}});
    Base(3, 1, 31, 500, "1000");
    Omple(2018, 3);
    EXPECT_TRUE(dades.TeDretDeduccioFillTitular);
    EXPECT_TRUE(dades.EstaBonificatERO);
    EXPECT_EQ(dades.DatesInicialsMatREmb, QVector<QDate>{QDate()});
    Canvia(motor->dPYTRAx, "T_CLV_CONT", QStringLiteral("421"));
    Canvia(motor->dPYTRAx, "T_CD_2_V", QStringLiteral(" "));
    Omple(2018, 3);
    EXPECT_FALSE(dades.TeDretDeduccioFillTitular);
    EXPECT_FALSE(dades.EstaBonificatERO);

    Canvia(motor->dPYTRAx, "T_CLV_CONT", QStringLiteral("100"));
    VesALinia(500, 1);
    Canvia(motor->dPYLBC_V, "C_NUMTRA", 0);
    Omple(2018, 3);
    EXPECT_FALSE(dades.TeDretDeduccioFillTitular);
}

// The seasonal bonus of fixed-discontinuous workers of tourism, commerce and hospitality: March
// and November, and February from 2016.
TEST_P(SettlementBonusData, SeasonalTourismMonths)
{
    // Nothing is decided before a worker is given.
    EXPECT_EQ(dades.TipusBonificacioContracte, tbcCap);
    EXPECT_EQ(dades.DatesFinalsMatRemb, QVector<QDate>{QDate()});
    EXPECT_FALSE(dades.EstaBonificatTurismeComercHostaleria);

    PreparaMes(tpMes3, {{QStringLiteral("T_CLV_CONT"), QStringLiteral("300")},
                        {QStringLiteral("T_CD_1_T"), QStringLiteral("1")},
                        {QStringLiteral("T_CD_1_V"), QStringLiteral("S")}});
    Canvia(motor->cPYEMP, "E_E_CNAE", QStringLiteral("56"));
    const struct {
        int Any, Mes;
        bool Bonificat;
    } casos[] = {{2015, 2, false}, {2015, 3, true}, {2015, 11, true}, {2016, 2, true}, {2016, 6, false}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Any * 100 + cas.Mes);
        Omple(cas.Any, cas.Mes);
        EXPECT_EQ(dades.EstaBonificatTurismeComercHostaleria, cas.Bonificat);
    }
    Canvia(motor->dPYTRAx, "T_CLV_CONT", QStringLiteral("100"));
    Omple(2016, 3);
    EXPECT_FALSE(dades.EstaBonificatTurismeComercHostaleria);
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementBonusData, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
