#include "PY.CalculIRPF.h"
#include "ParametresIRPF2018.h"
#include "PayrollFieldRoutines.h"
#include "PayrollTestAmounts.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// The withholding parameters of 2018 as the payroll product installs them.
tFilaPYMemoria PYIRP2018()
{
    tFilaPYMemoria r;
    const auto posa = [&](const char* parCamp, const char* parValor) {
        r.Valors.insert(QString::fromLatin1(parCamp), D(parValor).toVariant());
    };
    for (const auto& [camp, valor] : ParametresPYIRP2018)
        posa(camp, valor);
    return r;
}

struct Fill {
    int Any;
    int Divisor;
    int Grau;
};

struct Cas {
    const char* Nom;
    int Any;             // tax year
    const char* Brut;    // T_REF_DEVN (the whole of G)
    const char* SS;      // T_RSS_DEVN
    int Naixement;       // year of T_F_NACI
    int Situacio;
    std::vector<Fill> Fills;
    std::vector<std::pair<const char*, QVariant>> Altres;
    // Expected.
    const char* Percentatge;
    const char* Quota;
    const char* Base;
    const char* Reduccions;
    const char* MinimFamiliar;
};

tFilaPYMemoria Treballador(const Cas& c)
{
    tFilaPYMemoria t;
    t.Valors = {{"T_REF_DEVN", D(c.Brut).toVariant()}, {"T_RSS_DEVN", D(c.SS).toVariant()},
                {"T_F_NACI", QDate(c.Naixement, 6, 1)},  {"T_SITU_PER", c.Situacio},
                {"T_RET_IRPF", D("7.5").toVariant()},    {"T_LOCALIDA", QStringLiteral("08001 BARCELONA")}};
    for (std::size_t i = 0; i < c.Fills.size(); ++i) {
        const QString n = QStringLiteral("%1").arg(int(i) + 1, 2, 10, QLatin1Char('0'));
        t.Valors.insert(QStringLiteral("T_ANYHIJ") + n, QString::number(c.Fills[i].Any));
        t.Valors.insert(QStringLiteral("T_DIVHIJ") + n, c.Fills[i].Divisor);
        t.Valors.insert(QStringLiteral("T_MINHIJ") + n, c.Fills[i].Grau);
    }
    for (const auto& [camp, valor] : c.Altres)
        t.Valors.insert(QString::fromLatin1(camp), valor);
    return t;
}

// Worked by hand from the year's scale (2018 unless said), in the order of the computation:
// G, SS, other expenses O, net N, reduction WR, base, minimum M, scale quotas, cap, Q3, P.
const std::vector<Cas>& Casos()
{
    static const std::vector<Cas> casos = {
        // G 24,000, SS 1,524, O 2,000, N 22,476 above every band: WR 0, base 20,476.
        // S(20,476) = 4,225.50 + 276 x 30 % = 4,308.30; S(5,550) = 1,054.50; Q3 3,253.80;
        // 3,253.80 / 24,000 = 13.5575 % cut to 13.55 (a rounded ratio would give 13.56).
        {"Single", 2018, "24000", "1524", 1980, 3, {}, {}, "13.55", "3252.00", "20476", "2000", "0"},
        // N 28,095, base 26,095; children of 2 and 8 shared: 0.5 x 2,400 + 0.5 x 2,700 + 0.5 x 2,800.
        // M 9,500: S(26,095) 5,994.00 - S(9,500) 1,805.00 = 4,189.00; 13.9633 -> 13.96.
        {"Situation2TwoSharedChildrenOneUnder3", 2018, "30000", "1905", 1985, 2, {{2016, 2, 0}, {2010, 2, 0}}, {},
         "13.96", "4188.00", "26095", "2000", "3950"},
        // G 11,000 within the 12,000 of situation 3: exempt; the short contract takes 2 %.
        // N 11,000 in the first band: WR (3,700 + 5,565) / 2 = 4,632.50; base 4,367.50.
        {"ExemptShortContract", 2018, "11000", "0", 1988, 3, {}, {{"T_CT_INF_1", QStringLiteral("S")}}, "2.00",
         "220.00", "4367.50", "6632.50", "0"},
        // The single worker in Ceuta: 3,253.80 / 2 = 1,626.90; 6.77875 -> 6.77.
        {"CeutaMelillaHalf", 2018, "24000", "1524", 1980, 3, {}, {{"T_LOCALIDA", QStringLiteral("51001 CEUTA")}},
         "6.77", "1624.80", "20476", "2000", "0"},
        {"CeutaMelillaShortContract", 2018, "11000", "0", 1988, 3, {},
         {{"T_LOCALIDA", QStringLiteral("52001 MELILLA")}, {"T_CT_INF_1", QStringLiteral("S")}}, "1.00", "110.00",
         "4367.50", "6632.50", "0"},
        // The 2018 reduction in each band (O 2,000 always): 12,000: old 3,700 - 750 x 1.1562 =
        // 2,832.85, (2,832.85 + 5,565) / 2 = 4,198.925 -> 4,198.93; G within 12,000: exempt.
        {"Reduction2018Band2", 2018, "12000", "0", 1980, 3, {}, {}, "0.00", "0.00", "5801.07", "6198.93", "0"},
        // 14,000: old 520.45, new 5,565 - 885 x 1.5 = 4,237.50; half the sum 2,378.975 -> 2,378.98.
        // Base 9,621.02 x 19 % = 1,827.9938 - 1,054.50 = 773.4938 (cap 860); 5.52495 -> 5.52.
        {"Reduction2018Band3", 2018, "14000", "0", 1980, 3, {}, {}, "5.52", "772.80", "9621.02", "4378.98", "0"},
        // 16,000: new 1,237.50, half 618.75. Base 13,381.25: S = 2,365.50 + 931.25 x 24 % =
        // 2,589.00; - 1,054.50 = 1,534.50; cap (16,000 - 12,000) x 43 % = 1,720; 9.5906 -> 9.59.
        {"Reduction2018Band4", 2018, "16000", "0", 1980, 3, {}, {}, "9.59", "1534.40", "13381.25", "2618.75", "0"},
        // 17,000: WR 0, base 15,000: 2,365.50 + 2,550 x 24 % = 2,977.50 - 1,054.50 = 1,923 (cap
        // 2,150); 11.3117 -> 11.31.
        {"Reduction2018AboveBands", 2018, "17000", "0", 1980, 3, {}, {}, "11.31", "1922.70", "15000", "2000", "0"},
        // 12,200: WR 4,083.305 -> 4,083.31, base 6,116.69; 1,162.1711 - 1,054.50 = 107.6711 is
        // capped at (12,200 - 12,000) x 43 % = 86; 0.7049 -> 0.70.
        {"CapUnder22000", 2018, "12200", "0", 1980, 3, {}, {}, "0.70", "85.40", "6116.69", "6083.31", "0"},
        // Annuity 3,000: S(17,476) 3,571.74 + S(3,000) 570 - S(5,550 + 1,980) 1,430.70 = 2,711.04.
        {"ChildAnnuity", 2018, "24000", "1524", 1980, 3, {}, {{"T_ANU_HIJO", D("3000").toVariant()}}, "11.29",
         "2709.60", "20476", "2000", "0"},
        // Ascendants: 64 disabled (1,150 + 3,000), 74 shared (575), 75 shared (575 + 700): 6,000.
        // S(11,550) = 2,194.50; 4,308.30 - 2,194.50 = 2,113.80; 8.8075 -> 8.80.
        {"Ascendants", 2018, "24000", "1524", 1970, 3, {{1954, 1, 1}, {1944, 2, 0}, {1943, 2, 0}}, {}, "8.80",
         "2112.00", "20476", "2000", "6000"},
        // A divisor of 0 counts as 1: 1,150 + 1,400; S(8,100) = 1,539; 2,769.30 -> 11.53875 -> 11.53.
        {"AscendantDivisorZero", 2018, "24000", "1524", 1970, 3, {{1943, 0, 0}}, {}, "11.53", "2767.20", "20476",
         "2000", "2550"},
        // A slot of the worker's own age counts nowhere, disabled or not.
        {"OwnAgeSlot", 2018, "24000", "1524", 1980, 3, {{1980, 1, 3}}, {}, "13.55", "3252.00", "20476", "2000", "0"},
        // Situation 1 needs descendants: with none there is no exemption limit and, at
        // 20,000, the cap is 0.
        {"Situation1WithoutDescendants", 2018, "20000", "0", 1980, 1, {}, {}, "0.00", "0.00", "18000", "2000", "0"},
        // 2014: no other expenses, WR is R_RT_R3 above the second threshold; quota 3,253.80,
        // P0 13.55 rounded to 14, C0 3,360; no deduction above a base of 12,000.
        {"Before2015", 2014, "24000", "1524", 1980, 3, {}, {}, "14.00", "3360.00", "20476", "2000", "0"},
    };
    return casos;
}

class TractaIRPFCasos : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TractaIRPFCasos, MatchesTheHandWorkedFigures)
{
    const Cas& c = Casos()[GetParam()];
    const tFilaPYMemoria irp = PYIRP2018();
    const tFilaPYMemoria t = Treballador(c);
    Money ra18, minFam, minPer, rpdfn, quota, base;
    const Money p = tPYCalculIRPF::TractaIRPF(c.Any, t, ra18, minFam, minPer, rpdfn, quota, false, base, irp);
    EXPECT_EQ(p, D(c.Percentatge)) << p.toString().toStdString();
    EXPECT_EQ(quota, D(c.Quota)) << quota.toString().toStdString();
    EXPECT_EQ(base, D(c.Base)) << base.toString().toStdString();
    EXPECT_EQ(ra18, D(c.Reduccions)) << ra18.toString().toStdString();
    EXPECT_EQ(minFam, D(c.MinimFamiliar)) << minFam.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TractaIRPFCasos, ::testing::Range<std::size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& parInfo) {
                             return std::string(Casos()[parInfo.param].Nom);
                         });

TEST(TractaIRPF, WithoutPayTheStoredPercentageStandsAndNothingIsWritten)
{
    const tFilaPYMemoria irp = PYIRP2018();
    tFilaPYMemoria t;
    t.Valors = {{"T_RET_IRPF", D("7.5").toVariant()}, {"T_F_NACI", QDate(1980, 1, 1)}};
    const Money marca = D("123.45");
    Money ra18 = marca, minFam = marca, minPer = marca, rpdfn = marca, quota = marca, base = marca;
    QList<int> missatges;
    OnMostraMissatgePY = [&](tTipusMissatgePY, int parTexte, int) {
        missatges << parTexte;
        return false;
    };
    EXPECT_EQ(tPYCalculIRPF::TractaIRPF(2018, t, ra18, minFam, minPer, rpdfn, quota, true, base, irp), D("7.50"));
    OnMostraMissatgePY = nullptr;
    for (const Money* sortida : {&ra18, &minFam, &minPer, &rpdfn, &quota, &base})
        EXPECT_EQ(*sortida, marca);
    EXPECT_EQ(missatges, QList<int>{cTexteSenseRetribucionsPY});
}

TEST(TractaIRPF, PercentageIsCutFromTheExactQuotient)
{
    EXPECT_EQ(PercentatgeTruncatPY(D("3253.80"), D("24000")), D("13.55"));
    EXPECT_EQ(PercentatgeTruncatPY(D("2962.944"), D("24000")), D("12.34"));
    EXPECT_EQ(PercentatgeTruncatPY(D("1"), D("0")), Money());
}

}  // namespace
