/*
 * Checks how a worker's row, alone or combined with payslip, agreement and company rows, is turned
 * into a contribution group, a payslip kind, a regime code, an account number, corrected bases and
 * an exemption date. Rows are built in memory with just the fields a case needs. Where a rule may
 * need the agreement's first criterion from elsewhere, the case passes a reader function in place
 * of a database. Most rules are tables of precedence, so the cases pair inputs that disagree and
 * show which one wins.
 */
#include "PY.Classificacio.h"

#include "RulesRows.h"

namespace {

tFilaPYMemoria Treballador(int parGrup, const char* parCalcul, const char* parClau = "100")
{
    // Agreement number 12 is the one that the payslip kind cases match against C_NUMERO and for
    // which their reader answers "M".
    return Fila({{"T_GRUPO", parGrup}, {"T_CALC_RBO", QString::fromLatin1(parCalcul)},
                 {"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_NUMCON", 12}});
}

TEST(ContributionGroups, DailyGroupsOfMonthlyWorkersAndKey999)
{
    struct Cas {
        int grup;
        const char* calcul;
        const char* clau;
        int esperat;
    };
    // Monthly calculation brings groups above 7 down to 7, so 9 and 8 both give 7 while 7 stays.
    // Key 999 gives 0 whatever the calculation, and key 995 has no such effect.
    const Cas casos[] = {{9, "M", "100", 7}, {9, "D", "100", 9}, {5, "D", "999", 0}, {10, "M", "999", 0},
                         {7, "M", "100", 7}, {3, "D", "401", 3}, {8, "M", "995", 7}};
    for (const Cas& cas : casos)
        EXPECT_EQ(DonaGrupCotitzacio(Treballador(cas.grup, cas.calcul, cas.clau)), cas.esperat)
            << cas.grup << cas.calcul << cas.clau;
    // The payslip's own group and key count for the payslip.
    const tFilaPYMemoria nomina = Fila({{"S_GRUPO", 11}, {"S_CLV_CONT", QStringLiteral("100")}});
    // The worker's own key 999 would give 0, but the payslip's key 100 replaces it. Only the
    // calculation type still comes from the worker: group 11 becomes 7 with "M" and stays 11 with
    // "D".
    EXPECT_EQ(DonaGrupCotitzacioRebut(Treballador(1, "M", "999"), nomina), 7);
    EXPECT_EQ(DonaGrupCotitzacioRebut(Treballador(1, "D", "999"), nomina), 11);
    // Either side is enough: a payslip group of 7 makes a daily worker monthly, and a worker on
    // monthly calculation stays monthly even with payslip group 8.
    EXPECT_TRUE(EsCotitzacioMensual(Treballador(9, "D"), Fila({{"S_GRUPO", 7}})));
    EXPECT_FALSE(EsCotitzacioMensual(Treballador(9, "D"), Fila({{"S_GRUPO", 8}})));
    EXPECT_TRUE(EsCotitzacioMensual(Treballador(9, "M"), Fila({{"S_GRUPO", 8}})));
}

TEST(PayslipKind, DailyGroupIsMonthlyWhenTheAgreementsFirstCriterionIsMonthly)
{
    // Counts the calls to the reader, so the cases can prove when the agreement row already at
    // hand is used instead. The count adds up over the calls below, which makes their order
    // matter.
    int lectures = 0;
    const tLlegeixEstatCriteri1PY deBaseDades = [&lectures](int parConveni) {
        ++lectures;
        return parConveni == 12 ? QStringLiteral("M") : QString();
    };
    const tFilaPYMemoria conveniMensual = Fila({{"C_NUMERO", 12}, {"C_STACR1", QStringLiteral("M")}});
    const tFilaPYMemoria altreConveni = Fila({{"C_NUMERO", 4}, {"C_STACR1", QStringLiteral("D")}});
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(10, "D"), &conveniMensual, deBaseDades), QStringLiteral("M"));
    EXPECT_EQ(lectures, 0);
    // Agreement 4 is not the worker's agreement 12, so its "D" is ignored and the reader is asked.
    // A null agreement leads to a second reading.
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(10, "D"), &altreConveni, deBaseDades), QStringLiteral("M"));
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(10, "D"), nullptr, deBaseDades), QStringLiteral("M"));
    EXPECT_EQ(lectures, 2);
    const tFilaPYMemoria senseConveni = Fila({{"T_GRUPO", 10}, {"T_CALC_RBO", QStringLiteral("D")}, {"T_NUMCON", 3}});
    EXPECT_EQ(DonaTipusCalculRebut(senseConveni, nullptr, deBaseDades), QStringLiteral("D"));
    // Group 3 gives "M" although the worker's calculation is "D" and no agreement is passed. Group
    // 0 and key 995 are the exceptions that keep the worker's "D".
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(3, "D"), nullptr, deBaseDades), QStringLiteral("M"));
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(0, "D"), nullptr, deBaseDades), QStringLiteral("D"));
    EXPECT_EQ(DonaTipusCalculRebut(Treballador(3, "D", "995"), nullptr, deBaseDades), QStringLiteral("D"));
}

TEST(ContributionCodes, PredicatesOnTheWorkersCode)
{
    const auto treballador = [](const char* parCodi, int parExclos, int parVincle) {
        return Fila({{"T_CO_COTIZ", QString::fromLatin1(parCodi)}, {"T_EXC_DSMP", parExclos},
                     {"T_VINC_FAM", parVincle}});
    };
    EXPECT_TRUE(EsCotitzacioTipusAoB(treballador("B", 0, 0)));
    EXPECT_FALSE(EsCotitzacioTipusAoB(treballador("a", 0, 0)));
    EXPECT_TRUE(EsExclosDesocupacio(treballador("A", 1, 0)));
    // A non-zero family link excludes just as the explicit flag does. Code R is not excluded even
    // when both are set.
    EXPECT_TRUE(EsExclosDesocupacio(treballador("B", 0, 3)));
    EXPECT_FALSE(EsExclosDesocupacio(treballador("A", 0, 0)));
    EXPECT_FALSE(EsExclosDesocupacio(treballador("R", 1, 1)));
}

TEST(ContributionRegime, CodeFromTheWorkerTheAccountsOrTheCompanyMemo)
{
    const tFilaPYMemoria empresaRN = Fila({{"E_CO_NISS1", QStringLiteral("R")}, {"E_CO_NISS2", QStringLiteral("N")}});
    // Without a worker the company's account letters decide: R together with N gives 0163, while R
    // alone gives 0112.
    EXPECT_EQ(DonaCodiRegim(nullptr, empresaRN), QStringLiteral("0163"));
    EXPECT_EQ(DonaCodiRegim(nullptr, Fila({{"E_CO_NISS3", QStringLiteral("R")}})), QStringLiteral("0112"));
    const tFilaPYMemoria ambMemo =
        Fila({{"E_CO_NISS1", QStringLiteral("G")}, {"COMENTARIO", QStringLiteral("Notes\nREGIMEN=\"0521\" fi")}});
    EXPECT_EQ(DonaRegimComentari(ambMemo), QStringLiteral("0521"));
    EXPECT_EQ(DonaCodiRegim(nullptr, ambMemo), QStringLiteral("0521"));
    // The memo's keyword must be in upper case. In lower case it is not recognised and the result
    // falls back to 0111.
    EXPECT_EQ(DonaCodiRegim(nullptr, Fila({{"COMENTARIO", QStringLiteral("regimen=\"0521\"")}})), QStringLiteral("0111"));

    const tFilaPYMemoria agrari = Fila({{"T_CO_COTIZ", QStringLiteral("B")}});
    const tFilaPYMemoria mar = Fila({{"T_CO_COTIZ", QStringLiteral("R")}});
    const tFilaPYMemoria general = Fila({{"T_CO_COTIZ", QStringLiteral("G")}});
    // Worker codes B and R settle the regime before the memo is looked at. Code G lets the memo
    // decide and, without one, gives 0111 even if the company's accounts carry R and N.
    EXPECT_EQ(DonaCodiRegim(&agrari, ambMemo), QStringLiteral("0163"));
    EXPECT_EQ(DonaCodiRegim(&mar, ambMemo), QStringLiteral("0112"));
    EXPECT_EQ(DonaCodiRegim(&general, ambMemo), QStringLiteral("0521"));
    EXPECT_EQ(DonaCodiRegim(&general, empresaRN), QStringLiteral("0111"));
}

TEST(ContributionAccounts, AccountOfAContributionLetter)
{
    const tFilaPYMemoria empresa = Fila({{"E_CO_NISS1", QStringLiteral("A")}, {"E_NISS1", QStringLiteral("08111111111")},
                                         {"E_CO_NISS2", QStringLiteral("B")}, {"E_NISS2", QStringLiteral("08222222222")},
                                         {"E_CO_NISS3", QStringLiteral("G")}, {"E_NISS3", QStringLiteral("08333333333")},
                                         {"E_CO_NISS4", QStringLiteral("R")}, {"E_NISS4", QStringLiteral("08444444444")}});
    // A and B share their accounts, so asking for B returns slot 1, the first of the two, and not
    // slot 2. X is served from the R account. A letter with no account gives eleven blanks, the
    // width of an account number, not an empty string.
    EXPECT_EQ(DonaCCCEmpresa(empresa, QStringLiteral("B")), QStringLiteral("08111111111"));
    EXPECT_EQ(DonaCCCEmpresa(empresa, QStringLiteral("G")), QStringLiteral("08333333333"));
    EXPECT_EQ(DonaCCCEmpresa(empresa, QStringLiteral("X")), QStringLiteral("08444444444"));
    EXPECT_EQ(DonaCCCEmpresa(empresa, QStringLiteral("T")), QString(11, QLatin1Char(' ')));
}

TEST(YearCorrections, The2018BasesOfGroupsTwoToEight)
{
    struct Cas {
        const char* exercici;
        int grup;
        const char* import;
        const char* esperat;
    };
    // Only exact amounts are replaced: 3803.70 becomes 3751.20 but 3803.71 passes through
    // unchanged. 126.79 and 125.04 are those two amounts divided by 30. Years 2017 and 2019 and
    // groups 1 and 9 mark the limits on both sides.
    const Cas casos[] = {{"2018", 2, "3803.70", "3751.20"}, {"2018", 8, "3803.70", "3751.20"},
                         {"2018", 5, "126.79", "125.04"},   {"2018", 3, "165.38", "163.10"},
                         {"2018", 4, "31.09", "30.66"},     {"2019", 2, "3803.70", "3803.70"},
                         {"2017", 2, "3803.70", "3803.70"}, {"2018", 1, "3803.70", "3803.70"},
                         {"2018", 9, "3803.70", "3803.70"}, {"2018", 2, "3803.71", "3803.71"}};
    for (const Cas& cas : casos)
        EXPECT_EQ(AjustaBasesExercici(QString::fromLatin1(cas.exercici), cas.grup, M(cas.import)), M(cas.esperat))
            << cas.exercici << " " << cas.grup << " " << cas.import;
}

TEST(ThirtyFiveYearsContributed, DateOfTheExemption)
{
    const auto treballador = [](const QVariant& parData, const char* parClau, const char* parCodiW = "") {
        return Fila({{"T_F_COT35A", parData}, {"T_GRUPO", 1}, {"T_CALC_RBO", QStringLiteral("M")},
                     {"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_CO_COTIZ", QStringLiteral("G")},
                     {"T_VINC_FAM", 0}, {"T_CD_2_T", QStringLiteral("W")},
                     {"T_CD_2_V", QString::fromLatin1(parCodiW)}});
    };
    // The reader is left empty and no agreement is passed, so these cases must reach their answer
    // without a reading.
    const tLlegeixEstatCriteri1PY capLectura;
    const tFilaPYMemoria fix = treballador(D(31, 3, 2018), "100");
    // A date on the 31st takes effect the next day, 1 April. The last argument limits the answer
    // to one month, so April finds it and March gives an invalid date, while 0 sets no limit.
    EXPECT_EQ(DonaDataCotitzacio35Anys(fix, nullptr, capLectura, 2018, 4), D(1, 4, 2018));
    EXPECT_EQ(DonaDataCotitzacio35Anys(fix, nullptr, capLectura, 2018, 3), QDate());
    EXPECT_EQ(DonaDataCotitzacio35Anys(fix, nullptr, capLectura, 2018, 0), D(1, 4, 2018));
    EXPECT_EQ(DonaDataCotitzacio35Anys(treballador(D(15, 3, 2018), "100"), nullptr, capLectura, 2018, 3),
              D(15, 3, 2018));
    // Key 401 gives no exemption by itself. Condition W with the value S, in either case, grants
    // it.
    EXPECT_EQ(DonaDataCotitzacio35Anys(treballador(D(15, 3, 2018), "401"), nullptr, capLectura, 2018, 3), QDate());
    EXPECT_EQ(DonaDataCotitzacio35Anys(treballador(D(15, 3, 2018), "401", "s"), nullptr, capLectura, 2018, 3),
              D(15, 3, 2018));
    EXPECT_EQ(DonaDataCotitzacio35Anys(treballador(QVariant(), "100"), nullptr, capLectura, 2018, 3), QDate());
}

}  // namespace
