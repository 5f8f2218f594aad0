#include "SettlementSumsFixture.h"

namespace {

Money MSplit(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

// The shares of each ask, as "employer/worker".
QStringList ReparteixSplit(tPYSumatorisProporcionals& parSumes, const std::vector<std::pair<int, int>>& parPeticions,
                           const char* parEmpresa, const char* parTreballador)
{
    QStringList parts;
    for (const auto& [codi, dies] : parPeticions) {
        Money empresa, treballador;
        parSumes.RepartProporcional(codi, dies, MSplit(parEmpresa), MSplit(parTreballador), empresa, treballador);
        parts << empresa.toString() + u'/' + treballador.toString();
    }
    return parts;
}

// The period's counts set by hand: the shares of the brackets and what is left to the last.
TEST(SettlementSumsSplitShares, BracketsByDays)
{
    const struct {
        const char* Cas;
        int Trams, Dies;
        std::vector<std::pair<int, int>> Peticions;
        QStringList Parts;
    } casos[] = {
        {"10, 10 and 11 days", 3, 31, {{500, 10}, {500, 10}, {500, 11}}, {"32.26/3.23", "32.26/3.23", "35.48/3.54"}},
        {"asked more often than there are brackets", 2, 20, {{500, 10}, {500, 10}, {500, 10}}, {"50/5", "50/5", "0/0"}},
        // A period whose brackets have no days: nothing is divided, the last takes all.
        {"no days in the period", 3, 0, {{500, 0}, {500, 0}, {500, 0}}, {"0/0", "0/0", "100/10"}},
        {"one bracket", 1, 28, {{500, 28}}, {"100/10"}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        tPYSumatorisProporcionals sumes;
        sumes.NumTramsPeriode = cas.Trams;
        sumes.TotalDiesPeriode = cas.Dies;
        EXPECT_EQ(ReparteixSplit(sumes, cas.Peticions, "100", "10"), cas.Parts);
    }
    // Each code keeps its own count and shares.
    tPYSumatorisProporcionals sumes;
    sumes.NumTramsPeriode = 3;
    sumes.TotalDiesPeriode = 31;
    EXPECT_EQ(ReparteixSplit(sumes, {{500, 10}, {701, 10}, {500, 10}}, "100", "0"),
              (QStringList{"32.26/0", "32.26/0", "32.26/0"}));
    ASSERT_EQ(sumes.SumesProporcionalsPeriode.size(), 2);
    EXPECT_EQ(sumes.SumesProporcionalsPeriode[0].NumTramEnProces, 2);
    EXPECT_EQ(sumes.SumesProporcionalsPeriode[0].QuotaAcumuladaEmpresa, MSplit("64.52"));
    EXPECT_EQ(sumes.PosicioSumaProporcional(701), 1);
    EXPECT_EQ(sumes.PosicioSumaProporcional(703), -1);
    sumes.BuidaSumatorisProporcionals();
    EXPECT_TRUE(sumes.SumesProporcionalsPeriode.isEmpty());
    EXPECT_EQ(sumes.NumTramsPeriode, 0);
}

class SettlementSumsSplit : public tSettlementSumsTest {
protected:
    // Worker 10's March in three brackets (1-10, 11-20, 21-31), each with a common and a
    // professional line, and a line of the worker's other period that does not count.
    void TresTrams()
    {
        PreparaMes(tpMes3);
        for (const auto& [ini, fi] : {std::pair(1, 10), std::pair(11, 20), std::pair(21, 31)}) {
            Base(3, ini, fi, 500, "1000");
            Base(3, ini, fi, 601, "1000");
        }
        // An hours line of the last bracket's first day counts as the same bracket.
        Base(3, 21, 31, 3, "40", "H");
    }
};

// The brackets are counted from the period's lines, lines of one first day once, and the
// cache is left where it stood.
TEST_P(SettlementSumsSplit, CountsTheBracketsOfThePeriod)
{
    TresTrams();
    VesALinia(601, 11);
    tPYSumatorisProporcionals sumes;
    sumes.IdPeriodeTreballador = QStringLiteral("vell");
    sumes.InicialitzaSumatorisProporcionals(motor->dPYLBC_V);
    EXPECT_EQ(sumes.NumTramsPeriode, 3);
    EXPECT_EQ(sumes.TotalDiesPeriode, 31);
    // The key is the caller's to store.
    EXPECT_TRUE(sumes.IdPeriodeTreballador.isEmpty());
    EXPECT_EQ(Enter(motor->dPYLBC_V, "C_CODIGO"), 601);
    EXPECT_EQ(Enter(motor->dPYLBC_V, "C_DIA_INI"), 11);
    const QString clau = ClauPeriodeTreballadorPY(motor->dPYLBC_V);
    EXPECT_EQ(clau.size(), 50);
    EXPECT_EQ(clau.left(6), QStringLiteral("C 3  7"));
}

// Asked on the base lines themselves: the last bracket takes what is left, also for a code the
// earlier brackets never asked for.
TEST_P(SettlementSumsSplit, TheLastBracketTakesWhatIsLeft)
{
    TresTrams();
    VesALinia(500, 1);
    tPYSumatorisProporcionals sumes;
    sumes.InicialitzaSumatorisProporcionals(motor->dPYLBC_V);
    QStringList parts;
    for (const auto& [codi, ini] : {std::pair(500, 1), std::pair(500, 11), std::pair(500, 21), std::pair(703, 21)}) {
        VesALinia(codi == 703 ? 601 : codi, ini);
        Money empresa, treballador;
        sumes.RepartProporcional(codi, ini == 21 ? 11 : 10, MSplit("100"), MSplit("20"), empresa, treballador);
        parts << empresa.toString() + u'/' + treballador.toString();
    }
    EXPECT_EQ(parts, (QStringList{"32.26/6.45", "32.26/6.45", "35.48/7.1", "100/20"}));
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementSumsSplit, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
