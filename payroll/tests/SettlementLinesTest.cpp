/*
 * Checks the quotas computed from a worker's base lines, first line by line and then through the
 * whole settlement of March 2018. The line tests run a table of cases: each empties the tables,
 * prepares the worker again, fills the base line cache and compares the quota cache and the sums.
 * The settlement tests put base lines and older quota lines side by side in the caches, run the
 * calculation once and read the quota cache back. The caches belong to the shared engine object
 * and have a current row, so a helper that copies "the current line" depends on the cursor having
 * been placed first.
 */
#include "SettlementLinesFixture.h"

#include "DbConnection.h"

#include <functional>

namespace {

class SettlementLines : public tSettlementLinesTest {};

// One row of the table. An empty Prepara means the worker stays as prepared. Quotes is the full
// expected cache in order, while Sumes lists only some entries, and an empty Sumes checks nothing
// unless Quotes is empty too.
struct tCasLiniaBase {
    const char* Cas;
    std::function<void()> Prepara;
    std::function<void()> Linies;
    QStringList Quotes;
    QStringList Sumes;  // entries the sums must hold
    // For fields that must be in the row before the month is prepared; Prepara edits the caches
    // afterwards. The 531 case uses it: 36 % of the 354.00 quota is 127.44, so 598 holds 481.44.
    tValorsFilaPY Fila = {};  // the worker's row as stored
};

// Each base line's quotas by hand: the regime's 23.60 / 4.70 unless a case sets other rates.
TEST_P(SettlementLines, QuotasOfABaseLine)
{
    // Covers the whole month unless days are given, and fixes the kind of datum to "C"; the hours
    // case needs "H" and so calls the engine directly.
    const auto linia = [this](int parCodi, const char* parBase, int parIni = 1, int parFi = 31) {
        motor->AfegeixLiniaPYLBC(3, parIni, parFi, QStringLiteral("C"), parCodi, QString::fromLatin1(parBase), false);
    };
    // Contributes for unemployment at 5.50 % employer and 1.55 % worker. It edits cached rows, so
    // it can only run once the month is prepared.
    const auto atur = [this] {
        Treballador("T_COT_DSMP", QStringLiteral("C"));
        Tipus("C_E_COT_DEC", "5.50");
        Tipus("C_T_COT_DEC", "1.55");
    };
    // Adds the two other joint rates to unemployment. The employer's three add up to 5.50 + 0.20 +
    // 0.60 = 6.30 %, which is the 63.00 under 798 for a base of 1,000.00.
    const auto conjuntes = [this, atur] {
        atur();
        Tipus("C_E_COT_FO", "0.20");
        Tipus("C_E_COT_FP", "0.60");
        Tipus("C_T_COT_FP", "0.10");
    };
    // Building the table runs none of the lambdas. They hold copies of the helpers above and are
    // called in the loop, after the caches they change have been filled.
    const std::vector<tCasLiniaBase> casos{
        {"500: both quotas under 598 and 998, one line", {}, [linia] { linia(500, "1500"); },
         {"500 1-31 1500 23.6 354 4.7 70.5"},
         {"598 0 0 354 0 70.5", "998 0 0 354 0 70.5"}},
        {"509: employer only, the sums carry the base", {}, [linia] { linia(509, "1500"); },
         {"509 1-31 1500 23.6 354 0 0"},
         {"509 1500 23.6 354 0 0", "598 0 0 354 0 0"}},
        {"training 509: written as 500, quotas from the split",
         [this] {
             // The 40.00 and 8.00 come out as amounts and not as percentages of the 1,500.00, and
             // the line written carries neither base nor rate.
             Treballador("T_CLV_CONT", QStringLiteral("421"));
             Treballador("T_CO_COTIZ", QStringLiteral("F"));
             Tipus("C_E_FOR_CC", "40.00");
             Tipus("C_T_FOR_CC", "8.00");
         },
         [linia] { linia(509, "1500"); }, {"500 1-31 0 0 40 0 8"}, {"598 0 0 40 0 8"}},
        {"exempt: interruption rate and reduction 571",
         [this] {
             // The employer still owes 5 % of 1,500.00 = 75.00, so the reduction is 354.00 - 75.00
             // = 279.00; the worker pays 1 % = 15.00 in place of 70.50.
             Treballador("T_F_COT35A", QDate(2017, 1, 1));
             Tipus("C_T_INT_FUN", "1.00");
             Tipus("C_E_INT_FUN", "5.00");
         },
         [linia] { linia(500, "1500"); }, {"500 1-31 1500 23.6 354 1 15"},
         {"571 0 0 279 0 0", "598 0 0 75 0 15"}},
        {"800: into the grand total only", {}, [linia] { linia(800, "12.34"); },
         {"800 1-31 12.34 0 12.34 0 0"}, {"998 0 0 12.34 0 0"}},
        {"601: IT and IMS, the IMS quota its own line",
         [this] {
             // Both rates are set to 0 before each case, so only this one gets quotas on the 601
             // itself: 22.50 + 16.50 = 39.00 in the totals.
             Treballador("ILT", Import("1.50"));
             Treballador("IMS", Import("1.10"));
         },
         [linia] { linia(601, "1500"); },
         {"601 1-31 1500 1.5 22.5 0 0", "611 1-31 1500 1.1 16.5 0 0"},
         {"601 1500 1.5 22.5 0 0", "611 1500 1.1 16.5 0 0", "698 0 0 39 0 0", "998 0 0 39 0 0"}},
        {"unemployment: the employer quota keeps the joint rate's total", atur,
         [linia] { linia(601, "1001"); },
         {"601 1-31 1001 0 0 0 0", "701 1-31 1001 5.5 55.05 1.55 15.52"}, {"798 0 0 55.05 0 15.52"}},
        {"an explicit 702 after the 601: no joint quotas on the 601", conjuntes,
         [linia] {
             // 0.20 % of 1,001.00 is 2.002, rounded to 2.00. The 601 stays in the cache with zero
             // quotas, and no 701 or 703 is derived from it.
             linia(601, "1001");
             linia(702, "1001");
         },
         {"601 1-31 1001 0 0 0 0", "702 1-31 1001 0.2 2 0 0"}, {"798 0 0 2 0 0"}},
        {"603 after a 509: 705-707, employer only", conjuntes,
         [linia] {
             // The worker's 1.55 % and 0.10 % are set here as well but give no quota. The next
             // case has the same 603 without the 509, and there they do.
             linia(509, "1000");
             linia(603, "1000");
         },
         {"509 1-31 1000 23.6 236 0 0", "603 1-31 1000 0 0 0 0", "705 1-31 1000 5.5 55 0 0",
          "706 1-31 1000 0.2 2 0 0", "707 1-31 1000 0.6 6 0 0"},
         {"798 0 0 63 0 0"}},
        {"603 alone: 701-703 with both quotas", conjuntes, [linia] { linia(603, "1000"); },
         {"603 1-31 1000 0 0 0 0", "701 1-31 1000 5.5 55 1.55 15.5", "702 1-31 1000 0.2 2 0 0",
          "703 1-31 1000 0.6 6 0.1 1"},
         {"798 0 0 63 0 16.5"}},
        {"family member: no worker unemployment",
         [this, atur] {
             // With no worker's part to subtract, 5.50 % of 1,001.00 = 55.055 rounds up to 55.06.
             // In the plain unemployment case the joint 7.05 % gives 70.57, less the worker's
             // 15.52, hence 55.05: one cent less.
             atur();
             Treballador("T_VINC_FAM", 3);
         },
         [linia] { linia(601, "1001"); }, {"601 1-31 1001 0 0 0 0", "701 1-31 1001 5.5 55.06 0 0"},
         {}},
        {"multiple employment with code 3: 701, 708 and 711 skipped, 702 and 703 kept",
         [this, conjuntes] {
             // The joint rates are set first, so the missing 701, 708 and 711 come from the
             // multiple employment fields and not from a zero rate.
             conjuntes();
             Treballador("T_PLURIEMP", QStringLiteral("S"));
             Treballador("T_PLURITPC", Import("50"));
             Treballador("T_CD_1_T", QStringLiteral("3"));
             Treballador("T_CD_1_V", QStringLiteral("1.5"));
         },
         [linia] {
             // Each code derives its own trio: 601 gives 701-703, 635 gives 708-710 and 636 gives
             // 711-713. Separate day ranges keep the three brackets apart.
             linia(601, "1000", 1, 10);
             linia(635, "1000", 11, 20);
             linia(636, "1000", 21, 31);
         },
         {"601 1-10 1000 0 0 0 0", "702 1-10 1000 0.2 2 0 0", "703 1-10 1000 0.6 6 0.1 1", "635 11-20 1000 0 0 0 0",
          "709 11-20 1000 0.2 2 0 0", "710 11-20 1000 0.6 6 0 0", "636 21-31 1000 0 0 0 0",
          "712 21-31 1000 0.2 2 0 0", "713 21-31 1000 0.6 6 0 0"},
         {}},
        {"a temporary contract of under seven days: the additional 36 % quota 531", {},
         [linia] { linia(500, "1500"); },
         {"531 1-31 354 36 127.44 0 0", "500 1-31 1500 23.6 354 4.7 70.5"},
         {"598 0 0 481.44 0 70.5"},
         {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("G")},
          {QStringLiteral("T_CLV_CONT"), QStringLiteral("401")},
          {QStringLiteral("T_F_ALTA"), QDate(2018, 3, 1)},
          {QStringLiteral("T_F_BAJA"), QDate(2018, 3, 5)},
          {QStringLiteral("T_CAUSABAJ"), 2}}},
        {"on-site training bonus: its own line 735 and the bonus",
         [this] {
             // The line covers all 31 counted days and so takes the whole 30.00; the grand total
             // falls to 354.00 - 30.00 = 324.00.
             dades.ImportBonificacioFormacioPresencial = M("30");
             dades.DiesTotalsPerBonificacions = 31;
         },
         [linia] { linia(500, "1500"); }, {"735 1-31 0 0 30 0 0", "500 1-31 1500 23.6 354 4.7 70.5"},
         {"760 0 0 30 0 0", "798 0 0 -30 0 0", "998 0 0 324 0 70.5"}},
        {"a substitute's bracket: the whole 509 quota as bonus",
         [this] {
             // The two lists are paired by index, and a null end date leaves the range open, so
             // the bracket 1-31 lies inside it.
             dades.DatesInicialsMatREmb = {QDate(2018, 3, 1)};
             dades.DatesFinalsMatRemb = {QDate()};
         },
         [linia] { linia(509, "1000"); }, {"509 1-31 1000 23.6 236 0 0"},
         {"760 0 0 236 0 0", "598 0 0 236 0 0", "998 0 0 0 0 0"}},
        {"hours: nothing", {}, [this] {
             // No quota is expected, which also triggers the check below that the sums stayed
             // empty.
             motor->AfegeixLiniaPYLBC(3, 1, 31, QStringLiteral("H"), 500, QStringLiteral("160"), false);
         },
         {}, {}},
    };
    for (const tCasLiniaBase& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        // Every case stores the same worker and month again, so rows left by the previous case
        // would mix with the new ones.
        for (const char* taula : {"PYLBC", "PYLCS", "PYSAL", "PYTRA", "PYCOT"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // The sums, the split and the bonus data are members that live through the whole loop.
        // Without these resets the 30.00 of the training bonus, for one, would reach the
        // substitute's case after it.
        sumes.Clear();
        proporcionals.BuidaSumatorisProporcionals();
        dades.InicialitzaDadesPerBonificacions(context, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               2018, 3);
        PreparaMes(tpMes3, cas.Fila);
        // A fatal assertion inside a helper ends only that helper, so the test itself has to stop
        // here before using caches that were not filled.
        if (HasFatalFailure())
            return;
        // Set after the preparation, which refills the worker's cache, and before Prepara, so that
        // a case can still give its own rates.
        Treballador("ILT", Import("0"));
        Treballador("IMS", Import("0"));
        if (cas.Prepara)
            cas.Prepara();
        cas.Linies();
        // Lines are computed in cache order on the same sums, so the Sumes of a case with several
        // lines are totals over all of them.
        CalculaLinies();
        EXPECT_EQ(QuotesCache(), cas.Quotes);
        for (const QString& suma : cas.Sumes)
            EXPECT_TRUE(Sumes().contains(suma)) << suma.toStdString() << " not in " << Sumes().join(u'|').toStdString();
        // An empty Sumes gives the loop above nothing to compare, so a case expecting no quotas
        // needs its own check.
        if (cas.Quotes.isEmpty()) {
            EXPECT_TRUE(sumes.SumesCostos.isEmpty());
        }
    }
}

// ---- The worker's settlement

class SettlementLinesWorker : public tSettlementLinesTest {
protected:
    // The cache's quota lines as "origin variation code first-last quotaE quotaT".
    QStringList QuotesAmbOrigen()
    {
        // Walks the cache to its end and leaves the cursor there; a caller that needs a given line
        // must go to it again.
        QStringList quotes;
        tPYDataSet* c = motor->dPYLCS_V;
        for (c->First(); !c->Eof(); c->Next())
            quotes << QStringLiteral("%1 %2 %3 %4-%5 %6 %7")
                          .arg(Text(c, "L_ORIGEN"))
                          .arg(Enter(c, "L_NUMVAR"))
                          .arg(Enter(c, "L_CODIGO"))
                          .arg(Enter(c, "L_DIA_INI"))
                          .arg(Enter(c, "L_DIA_FIN"))
                          .arg(Moneda(c, "L_CUOTAEMP").toString(), Moneda(c, "L_CUOTATRA").toString());
        return quotes;
    }

    // A line of the quota cache like the current base line's, for another origin, variation,
    // days or amounts.
    void LiniaQuota(const char* parOrigen, int parVariacio, int parCodi, int parIni, int parFi, const char* parBase,
                    const char* parEmpresa, const char* parTreballador)
    {
        // The worker's amount is passed before the employer's, the reverse of this helper's own
        // parameters. Everything not passed comes from the current base line, so one must be
        // current.
        AfegeixLiniaPYLCS(motor->dPYLBC_V, motor->dPYLCS_V, parCodi, M(parBase), Money(), M(parTreballador), Money(),
                          M(parEmpresa));
        tPYDataSet* c = motor->dPYLCS_V;
        // Relies on the line just added being the last one in the cache; the fields below are then
        // changed in a single edit.
        c->Last();
        c->Edit();
        c->FieldByName(QStringLiteral("L_ORIGEN")).SetAsString(QString::fromLatin1(parOrigen));
        c->FieldByName(QStringLiteral("L_NUMVAR")).SetAsInteger(parVariacio);
        c->FieldByName(QStringLiteral("L_DIA_INI")).SetAsInteger(parIni);
        c->FieldByName(QStringLiteral("L_DIA_FIN")).SetAsInteger(parFi);
        c->Post();
    }

    // A base line of another variation.
    void BaseVariacio(int parVariacio, int parIni, int parFi, int parCodi, const char* parValor)
    {
        // Base adds the line under variation 999, and the loop finds it by code, first day and 999
        // to move it. The current variation must not already have a line with that code and first
        // day, or that one could be moved instead.
        Base(3, parIni, parFi, parCodi, parValor);
        tPYDataSet* c = motor->dPYLBC_V;
        for (c->First(); !c->Eof(); c->Next())
            if (Enter(c, "C_CODIGO") == parCodi && Enter(c, "C_DIA_INI") == parIni && Enter(c, "C_NUMVAR") == 999) {
                Canvia(c, "C_NUMVAR", parVariacio);
                return;
            }
    }

    // Worker 10's variation 1 of 2018 up to the 10th, then the current one from the 11th.
    void PreparaDuesVariacions(const tValorsFilaPY& parActual = {})
    {
        // The current variation starts the day after the earlier one ends, so no day of March is
        // registered twice or left out. A test's own fields are appended to the start date.
        tValorsFilaPY actual{{QStringLiteral("T_F_ALTA"), QDate(2018, 3, 11)}};
        actual.insert(actual.end(), parActual.begin(), parActual.end());
        Empresa().Cotitzacions();
        PreparaLinies(tpMes3, actual, {}, QDate(), QString(), [&] {
            tLinesTest::Treballador(10, 1, QDate(2018, 1, 1),
                                    {{QStringLiteral("T_NASS"), cNass},
                                     {QStringLiteral("T_CO_COTIZ"), QStringLiteral("P")},
                                     {QStringLiteral("T_F_BAJA"), QDate(2018, 3, 10)},
                                     {QStringLiteral("T_CAUSABAJ"), 1}});
        });
    }
};

// The variation's computed lines of the period are dropped and rebuilt from its base lines;
// an entered line stays; the lines written reach PYLCS.
TEST_P(SettlementLinesWorker, RebuildsTheComputedLinesAndWritesThem)
{
    PreparaMes(tpMes3);
    Base(3, 1, 31, 500, "1500");
    // LiniaQuota copies the current base line, so the cursor must be on it first.
    VesALinia(500, 1);
    // A stale computed line with amounts of 9.00 that no calculation here gives: if it survived,
    // the comparison would show it.
    LiniaQuota("C", 999, 500, 1, 31, "9", "9", "9");
    LiniaQuota("I", 999, 998, 1, 31, "0", "1", "2");
    CalculaSettlement(tpMes3);
    // The entered 998 keeps its 1.00 and 2.00, and the computed 998 beside it does not include
    // them.
    EXPECT_EQ(QuotesAmbOrigen(), (QStringList{"I 999 998 1-31 1 2", "C 999 500 1-31 354 70.5", "C 999 598 1-31 354 70.5",
                                              "C 999 998 1-31 354 70.5"}));

    tPYCalcul::EscriuaBD(context, motor->dPYLCS_V, NumTaulaPYLCS);
    // Origin is the second sort key because two lines share code 998; it fixes "C" before "I" on
    // both engines.
    const std::unique_ptr<DbQuery> q = Connexio().Open(
        QStringLiteral("SELECT L_ORIGEN, L_CODIGO, L_CUOTAEMP, L_CUOTATRA, L_NASS FROM PYLCS WHERE L_NUMTRA = 10 "
                       "ORDER BY L_CODIGO, L_ORIGEN"));
    QStringList escrites;
    while (q->Next())
        escrites << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q->Value(0).toString().trimmed())
                        .arg(q->Value(1).toInt())
                        .arg(Money::fromVariant(q->Value(2)).toString(), Money::fromVariant(q->Value(3)).toString(),
                             q->Value(4).toString().trimmed());
    EXPECT_EQ(escrites, (QStringList{"C 500 354 70.5 028123456789", "C 598 354 70.5 028123456789",
                                     "C 998 354 70.5 028123456789", "I 998 1 2 028123456789"}));
}

// The current variation first, then the earlier one with base lines of its own: each gets its
// lines; the earlier variation's old lines are rebuilt too.
TEST_P(SettlementLinesWorker, EachVariationWithBaseLinesIsComputed)
{
    PreparaDuesVariacions();
    Base(3, 11, 31, 500, "1500");
    BaseVariacio(1, 1, 10, 500, "800");
    VesALinia(500, 11);
    LiniaQuota("C", 1, 500, 1, 10, "1", "1", "1");
    ASSERT_TRUE(tPYCalcul::PosicionaPYTRA_T(motor->cPYTRAx_V, 999));
    CalculaSettlement(tpMes3);
    // The variations and base lines stand where they stood.
    EXPECT_EQ(Enter(motor->cPYTRAx_V, "T_NUMVAR"), 999);
    // The base line cursor was on day 11 before the call, and the run over the other variation's
    // lines must not leave it elsewhere.
    EXPECT_EQ(Enter(motor->dPYLBC_V, "C_DIA_INI"), 11);
    QStringList quotes = QuotesAmbOrigen();
    // Sorted so that the test checks what each variation gets and not the order in which they are
    // computed. For variation 1, 800.00 gives 188.80 and 37.60 in place of the old 1.00.
    quotes.sort();
    EXPECT_EQ(quotes, (QStringList{"C 1 500 1-10 188.8 37.6", "C 1 598 1-10 188.8 37.6", "C 1 998 1-10 188.8 37.6",
                                   "C 999 500 11-31 354 70.5", "C 999 598 11-31 354 70.5",
                                   "C 999 998 11-31 354 70.5"}));
}

// An earlier variation without base lines in the period keeps its old lines, and what they
// hold of days 1-10 comes off the later variation's line of days 1-31.
TEST_P(SettlementLinesWorker, EarlierVariationWithoutBaseLinesIsTakenOff)
{
    PreparaDuesVariacions();
    Base(3, 1, 31, 500, "1500");
    VesALinia(500, 1);
    // These are the quotas of 400.00 at the usual rates: 23.60 % = 94.40 and 4.70 % = 18.80.
    LiniaQuota("C", 1, 500, 1, 10, "400", "94.40", "18.80");
    CalculaSettlement(tpMes3);
    // For the 500, 354.00 - 94.40 = 259.60 and 70.50 - 18.80 = 51.70. The 598 and 998 keep the
    // full amounts; the earlier variation has no line of either code.
    EXPECT_EQ(QuotesAmbOrigen(), (QStringList{"C 1 500 1-10 94.4 18.8", "C 999 500 1-31 259.6 51.7",
                                              "C 999 598 1-31 354 70.5", "C 999 998 1-31 354 70.5"}));
    tPYDataSet* c = motor->dPYLCS_V;
    for (c->First(); !c->Eof(); c->Next())
        if (Enter(c, "L_NUMVAR") == 999 && Enter(c, "L_CODIGO") == 500) {
            // The base is reduced like the quotas, 1,500.00 - 400.00. The list compared above
            // already proves that such a line exists, so this check cannot be skipped unnoticed.
            EXPECT_EQ(Moneda(c, "L_BASE"), M("1100"));
        }
}

// A contract bonus that stops on its anniversary (the 15th) is rewritten once for its group,
// over the days its variation is registered (21, from the 11th): the next variation's first
// group does not rewrite it again with that variation's days (10).
TEST_P(SettlementLinesWorker, GroupCorrectionsRunOncePerGroup)
{
    PreparaDuesVariacions({{QStringLiteral("T_F_BONIF"), QDate(2017, 3, 15)},
                           {QStringLiteral("T_BONIF_1"), Import("50")},
                           {QStringLiteral("T_BONIF_2"), Import("0")},
                           {QStringLiteral("T_BONI_RED"), QStringLiteral("B")}});
    // The brackets break on the 15th, where the percentage falls from 50 to 0, so only the first
    // one may hold a bonus.
    Base(3, 11, 14, 500, "400");
    Base(3, 15, 31, 500, "1700");
    BaseVariacio(1, 1, 10, 500, "800");
    VesALinia(500, 11);
    CalculaSettlement(tpMes3);
    QStringList bonificacions;
    for (const QString& quota : QuotesAmbOrigen())
        if (quota.startsWith(QLatin1String("C 999 760")) || quota.startsWith(QLatin1String("C 999 798")))
            bonificacions << quota;
    // 4 days x (94.40 + 401.20) / 21 at 50 %.
    EXPECT_EQ(bonificacions, (QStringList{"C 999 760 11-14 47.2 0", "C 999 798 11-14 -47.2 0"}));
}

// Each fixture class needs its own instantiation to run, here once per database engine.
INSTANTIATE_TEST_SUITE_P(Motors, SettlementLines, ::testing::Values(te_FireBird, te_MySql), NomMotor);
INSTANTIATE_TEST_SUITE_P(Motors, SettlementLinesWorker, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
