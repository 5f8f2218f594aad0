#include "LeaveFixture.h"

#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Periodes.h"

namespace {

// The engine's maternity steps and the substitution state they read.
class tPYCalculMaternitatProva : public tPYCalculLiniesProva {
public:
    using tPYCalcul::fDataFinalRiscPerEmbaras;
    using tPYCalcul::fDataIniciRiscPerEmbaras;
    using tPYCalcul::fDataIniSubstRiscEmbaras;
    using tPYCalcul::fEsRiscPerEmbarasBonificat;
};

class LeaveMaternity : public tLeaveTest {
protected:
    LeaveMaternity() { motor = std::make_unique<tPYCalculMaternitatProva>(); }
    tPYCalculMaternitatProva& Maternitat() { return static_cast<tPYCalculMaternitatProva&>(*motor); }

    // The payslip of the month with the calendar's letters from its first day; the daily
    // regulatory bases stored on it (null: computed).
    void PreparaMaternitat(tPeriode parPeriode, const QString& parLletres, tValorsFilaPY parTreballador = {},
                           const char* parBase = "40")
    {
        const int mes = MesDePeriodeSou(parPeriode);
        PreparaBaixa(parPeriode, QDate(2018, mes, 1), parLletres, {}, parTreballador,
                     {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("0")}});
        if (parBase) {
            Canvia(motor->dPYSAL, "S_BR_MATCC", Import(parBase));
            Canvia(motor->dPYSAL, "S_BR_MATAT", Import(parBase));
        }
    }

    static QString Lletres(int parN, char parLletra) { return QString(parN, QLatin1Char(parLletra)); }
};

// Pregnancy risk first (it clears the days), maternity after it (it adds): 10 + 20 days, each
// leave with its own tranche and base lines at the stored 40.00 a day.
TEST_P(LeaveMaternity, RiskThenMaternityInOneMonth)
{
    PreparaMaternitat(tpMes4, Lletres(10, 'B') + Lletres(20, 'M'));
    motor->CalculMaternitatORisc(tPYctc_Calcul, QStringLiteral("B"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 10);
    EXPECT_EQ(Trams(), QStringList{"1-10"});
    motor->CalculMaternitatORisc(tPYctc_Calcul, QStringLiteral("M"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 30);
    EXPECT_EQ(ImportNomina("S_P_MAT_CC"), M("40"));
    EXPECT_EQ(LiniesCodi(509), (QStringList{"1-10 400", "11-30 800"}));
    EXPECT_EQ(LiniesCodi(613), (QStringList{"1-10 400", "11-30 800"}));
}

// Reduced hours for child care: no days on the payslip, kind 5's codes, and the regulatory
// bases from March (1,800.00 over 30 days) at the reduction's share.
TEST_P(LeaveMaternity, ReducedHoursMaternity)
{
    PreparaMaternitat(tpMes4, Lletres(30, 'M'), {{QStringLiteral("T_PORCJMAT"), Import("50")}}, nullptr);
    Empresa().Nomina(10, 999, QStringLiteral(" 3"), 7,
                     {{QStringLiteral("S_GRUPO"), 5}, {QStringLiteral("S_BASECC"), Import("1800")},
                      {QStringLiteral("S_BASEAT"), Import("1800")}, {QStringLiteral("S_DIASALTA"), 30}});
    Prepara(10, 999, tpMes4);
    for (const char* camp : {"S_BR_MATCC", "S_BR_MATAT"})
        Canvia(motor->dPYSAL, camp, QVariant());
    motor->CalculMaternitatORisc(tPYctc_ReCalcul, QStringLiteral("M"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 0);
    EXPECT_EQ(ImportNomina("S_P_MAT_CC"), M("30"));
    EXPECT_EQ(ImportNomina("S_P_MAT_AT"), M("30"));
    EXPECT_TRUE(LiniesCodi(509).isEmpty());
    EXPECT_EQ(LiniesCodi(535).size(), 1);
    EXPECT_EQ(LiniesCodi(634).size() + LiniesCodi(635).size(), 1);
}

// A whole 31-day March of maternity paid as 30 days: one extra day. A substitute from the
// 15th closes a tranche there; the last tranche carries the extra day.
TEST_P(LeaveMaternity, ASubstitutionFromMidLeaveWithAnExtraDay)
{
    PreparaMaternitat(tpMes3, Lletres(31, 'M'));
    tPYCalculMaternitatProva& m = Maternitat();
    m.fEsMaternitatBonificada = true;
    m.fDataIniciMaternitat = QDateTime(QDate(2018, 3, 1), QTime(0, 0));
    m.fDataFinalMaternitat = QDateTime(QDate(2018, 3, 31), QTime(0, 0));
    m.fDataIniSubstMaternitat = {QDateTime(QDate(2018, 3, 15), QTime(0, 0))};
    m.fDataFiSubstMaternitat = {QDateTime(QDate(2018, 6, 30), QTime(0, 0))};
    motor->CalculMaternitatORisc(tPYctc_Calcul, QStringLiteral("M"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 30);
    const QStringList trams = Trams();
    ASSERT_EQ(trams.size(), 2) << trams.join(u' ').toStdString();
    EXPECT_FALSE(trams.first().endsWith(u'S'));
    EXPECT_TRUE(trams.last().endsWith(QStringLiteral("-31S")));
    EXPECT_EQ(m.fTramsCreta[1][kCretaValorEspecial], 1);
}

TEST_P(LeaveMaternity, NoLeaveDaysOnlyClear)
{
    PreparaMaternitat(tpMes4, QString());
    Canvia(motor->dPYSAL, "S_P_MAT_DI", 7);
    motor->CalculMaternitatORisc(tPYctc_Calcul, QStringLiteral("M"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 7);
    motor->CalculMaternitatORisc(tPYctc_Calcul, QStringLiteral("B"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 0);
    EXPECT_EQ(LiniesMes(), 0);
}

// The substitutes of worker 10 by the cause of their contract: "F" counts for maternity only,
// "I" for pregnancy risk only, "G", "H", "N" and "O" for both.
TEST_P(LeaveMaternity, SubstitutesByCause)
{
    const struct {
        const char* Causa;
        bool Maternitat;
        bool Risc;
    } casos[] = {{"F", true, false}, {"G", true, true}, {"H", true, true}, {"N", true, true},
                 {"O", true, true},  {"I", false, true}, {"X", false, false}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Causa);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA WHERE T_NUMERO = 20"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA WHERE T_NUMERO = 10"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT WHERE I_NUMTRA = 10"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL WHERE S_NUMTRA = 10"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYPEI"));
        Empresa().Treballador(20, 999, 7, 1, QDate(2018, 3, 10),
                              {{QStringLiteral("T_NTRA_SUB"), 10}, {QStringLiteral("T_CAUS_SUB"), QString::fromLatin1(cas.Causa)}});
        PreparaMaternitat(tpMes3, Lletres(5, 'B') + Lletres(26, 'M'));
        bool mirat = false;
        bool bonificat = false;
        EXPECT_EQ(motor->MiraBonificacioSubstitucio(QStringLiteral("M"), mirat, bonificat), cas.Maternitat);
        EXPECT_TRUE(mirat);
        if (cas.Maternitat) {
            EXPECT_EQ(Maternitat().fDataIniSubstMaternitat.size(), 1);
            EXPECT_EQ(Maternitat().fDataIniSubstMaternitat.first().date(), QDate(2018, 3, 10));
            EXPECT_EQ(Maternitat().fDataIniciMaternitat.date(), QDate(2018, 3, 6));
            EXPECT_EQ(Maternitat().fDataFinalMaternitat.date(), QDate(2018, 3, 31));
        }
        bool miratRisc = false;
        bool bonificatRisc = false;
        EXPECT_EQ(motor->MiraBonificacioSubstitucio(QStringLiteral("B"), miratRisc, bonificatRisc), cas.Risc);
        if (cas.Risc) {
            EXPECT_EQ(Maternitat().fDataIniciRiscPerEmbaras.date(), QDate(2018, 3, 1));
            EXPECT_EQ(Maternitat().fDataFinalRiscPerEmbaras.date(), QDate(2018, 3, 5));
        }
        motor->ReiniciaEstatTreballador();
    }
}

// Looked once: a second call answers without reading; a substitute whose period does not
// count (registered after the month) is no substitute.
TEST_P(LeaveMaternity, SubstitutesAreLookedUpOnce)
{
    Empresa().Treballador(20, 999, 7, 1, QDate(2018, 3, 10),
                          {{QStringLiteral("T_NTRA_SUB"), 10}, {QStringLiteral("T_CAUS_SUB"), QStringLiteral("G")}});
    Empresa().Treballador(21, 999, 7, 1, QDate(2018, 5, 1),
                          {{QStringLiteral("T_NTRA_SUB"), 10}, {QStringLiteral("T_CAUS_SUB"), QStringLiteral("G")}});
    PreparaMaternitat(tpMes3, Lletres(31, 'M'));
    bool mirat = false;
    bool bonificat = false;
    EXPECT_TRUE(motor->MiraBonificacioSubstitucio(QStringLiteral("M"), mirat, bonificat));
    EXPECT_EQ(Maternitat().fDataIniSubstMaternitat.size(), 1);
    Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA WHERE T_NUMERO IN (20, 21)"));
    EXPECT_TRUE(motor->MiraBonificacioSubstitucio(QStringLiteral("M"), mirat, bonificat));
    EXPECT_EQ(Maternitat().fDataIniSubstMaternitat.size(), 1);
}

// Reduced hours are looked up without maternity days in the month, over the whole
// registration of the worker.
TEST_P(LeaveMaternity, ReducedHoursAreLookedUpWithoutMaternityDays)
{
    Empresa().Treballador(20, 999, 7, 1, QDate(2018, 3, 10),
                          {{QStringLiteral("T_NTRA_SUB"), 10}, {QStringLiteral("T_CAUS_SUB"), QStringLiteral("F")}});
    PreparaMaternitat(tpMes3, QString(), {{QStringLiteral("T_PORCJMAT"), Import("50")}});
    bool mirat = false;
    bool bonificat = false;
    EXPECT_TRUE(motor->MiraBonificacioSubstitucio(QStringLiteral("M"), mirat, bonificat));
    EXPECT_EQ(Maternitat().fDataIniciMaternitat.date(), QDate(2017, 3, 1));
    EXPECT_EQ(Maternitat().fDataFinalMaternitat.date(), QDate(2018, 3, 31));
    bool miratRisc = false;
    bool bonificatRisc = false;
    EXPECT_FALSE(motor->MiraBonificacioSubstitucio(QStringLiteral("B"), miratRisc, bonificatRisc));
}

INSTANTIATE_TEST_SUITE_P(Motors, LeaveMaternity, ::testing::Values(te_FireBird, te_MySql), NomMotorNomina);

// ---- Maternity after a bonified variation

class LeaveMaternityBonified : public LeaveMaternity {
protected:
    // Worker 10 from 1 September on contract "O", after his variation 1 with hiring bonus
    // key parClau from parAlta to 31 August, whose base lines give each month parBase (common and
    // professional); parDiesH days marked "H" at the start of each month of variation 1.
    void PreparaVariacioBonificada(int parGrup, int parClau, const QDate& parAlta, const std::vector<const char*>& parBases,
                                   int parDiesH = 0, const QString& parLletresSetembre = QString())
    {
        PreparaLinies(
            tpMes9,
            {{QStringLiteral("T_GRUPO"), parGrup}, {QStringLiteral("T_F_ALTA"), QDate(2018, 9, 1)},
             {QStringLiteral("T_CD_1_T"), QStringLiteral("O")}, {QStringLiteral("T_CD_1_V"), QStringLiteral("1")}},
            {{QStringLiteral("S_GRUPO"), parGrup}, {QStringLiteral("S_DIASALTA"), 30}}, QDate(2018, 9, 1),
            parLletresSetembre.isEmpty() ? QStringLiteral(" ") : parLletresSetembre, [&] {
                Empresa().Treballador(10, 1, 7, 1, parAlta,
                                      {{QStringLiteral("T_GRUPO"), parGrup}, {QStringLiteral("T_CB_INEM"), parClau},
                                       {QStringLiteral("T_F_BAJA"), QDate(2018, 8, 31)},
                                       {QStringLiteral("T_CAUSABAJ"), 2}, {QStringLiteral("T_NASS"), cNass}});
                QString dies(366, u' ');
                for (int mes = 1; mes <= 12; ++mes)
                    dies.replace(QDate(2018, mes, 1).dayOfYear() - 1, parDiesH, QString(parDiesH, u'H'));
                Empresa().Calendari(10, 1, dies);
                int linia = 0;
                for (int mes = 1; mes <= int(parBases.size()); ++mes)
                    for (int codi : {500, 613})
                        LiniaGuardada(1, TexteCodiPeriodeSou(tPeriode(tpMes1 + mes - 1)).toLatin1().constData(), ++linia,
                                      "L00", mes, 1, QDate(2018, mes, 1).daysInMonth(), codi, parBases[size_t(mes - 1)]);
            });
    }

    std::pair<Money, Money> Bases()
    {
        Money cc;
        Money at;
        motor->BuscaVariacioBonificadaAnterior(cc, at);
        return {cc, at};
    }
};

// Monthly pay: August back to March gives 180 days (March's 31 complete them), the six
// months' bases over 6 × 30 days; February and January unread.
TEST_P(LeaveMaternityBonified, TheLast180DaysOfMonthlyPay)
{
    PreparaVariacioBonificada(5, 16, QDate(2017, 3, 1), {"9999", "9999", "1200", "1200", "1200", "1200", "1200", "1200"});
    EXPECT_TRUE(motor->HiHaVariacioAnteriorBonificada());
    EXPECT_EQ(Bases(), std::make_pair(M("40"), M("40")));
}

// Daily pay over 243 days: March, the month that passes 180, counts 27 of its 31 days' base.
TEST_P(LeaveMaternityBonified, DailyPayProratesTheLastMonth)
{
    PreparaVariacioBonificada(9, 17, QDate(2018, 1, 1), {"9999", "9999", "1400", "1400", "1400", "1400", "1400", "1400"});
    // 5 × 1,400.00 + 1,400.00 × 27 / 31 (1,219.35) over 180 days.
    EXPECT_EQ(Bases(), std::make_pair(M("45.66"), M("45.66")));
}

// Seven months of 18 to 21 contributed days: the walk stops after them, January unread.
TEST_P(LeaveMaternityBonified, SevenMonthsAtMost)
{
    PreparaVariacioBonificada(9, 18, QDate(2018, 1, 1),
                              {"99999", "1000", "1000", "1000", "1000", "1000", "1000", "1000"}, 10);
    // 7 × 1,000.00 over 18 + 21 + 20 + 21 + 20 + 21 + 21 days.
    EXPECT_EQ(Bases(), std::make_pair(M("49.30"), M("49.30")));
}

TEST_P(LeaveMaternityBonified, WithoutABonifiedVariationNothingIsFound)
{
    PreparaVariacioBonificada(5, 15, QDate(2017, 3, 1), {"1200", "1200", "1200", "1200", "1200", "1200", "1200", "1200"});
    EXPECT_FALSE(motor->HiHaVariacioAnteriorBonificada());
    EXPECT_EQ(Bases(), std::make_pair(Money(), Money()));
}

// The agrarian scheme reads no bases: both 0, whatever the lines hold.
TEST_P(LeaveMaternityBonified, AgrarianReadsNoBases)
{
    PreparaVariacioBonificada(5, 16, QDate(2017, 3, 1), {"1200", "1200", "1200", "1200", "1200", "1200", "1200", "1200"});
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("B"));
    Money cc = M("7");
    Money at = M("7");
    motor->BuscaVariacioBonificadaAnterior(cc, at);
    EXPECT_EQ(std::make_pair(cc, at), std::make_pair(Money(), Money()));
}

// The month of maternity after it: kind 4 (509 and 613), its days, the bases found.
TEST_P(LeaveMaternityBonified, MaternityOnTheBasesFound)
{
    PreparaVariacioBonificada(5, 16, QDate(2017, 3, 1), {"9999", "9999", "1200", "1200", "1200", "1200", "1200", "1200"},
                              0, Lletres(30, 'M'));
    for (const char* camp : {"S_BR_MATCC", "S_BR_MATAT"})
        Canvia(motor->dPYSAL, camp, QVariant());
    motor->CalculMaternitat(tPYctc_Calcul);
    EXPECT_EQ(ImportNomina("S_P_MAT_CC"), M("40"));
    EXPECT_EQ(ImportNomina("S_P_MAT_AT"), M("40"));
    EXPECT_EQ(DiesNomina("S_P_MAT_DI"), 30);
    EXPECT_EQ(LiniesCodi(509), QStringList{"1-30 1200"});
    EXPECT_EQ(LiniesCodi(613), QStringList{"1-30 1200"});
}

INSTANTIATE_TEST_SUITE_P(Motors, LeaveMaternityBonified, ::testing::Values(te_FireBird, te_MySql), NomMotorNomina);

}  // namespace
