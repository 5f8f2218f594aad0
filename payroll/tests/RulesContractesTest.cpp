/*
 * Checks the rules that classify a contract by its key, dates, special conditions and bonus
 * fields, and those that work out the bonus amount for a given day. Rows are built in memory with
 * only the fields under test, often through a small lambda so that each case shows just what
 * varies. Several rules read the worker's special conditions, held as numbered pairs of a type
 * field and a value field, and look for a type in whichever slot it stands. The cases sit on the
 * limits: the day before and the day of a change, or six days against seven.
 */
#include "PY.Contractes.h"

#include "RulesRows.h"

namespace {

TEST(SpecialConditions, ValueOfTheFirstPairOfAType)
{
    // Type O stands in slots 2 and 4, and the lower slot wins, which gives "12345". Slot 3 is
    // missing altogether and must not stop the search.
    const tFilaPYMemoria treballador = Fila({{"T_CD_1_T", QStringLiteral("L")}, {"T_CD_1_V", QStringLiteral("")},
                                             {"T_CD_2_T", QStringLiteral("O")}, {"T_CD_2_V", QStringLiteral("12345")},
                                             {"T_CD_4_T", QStringLiteral("O")}, {"T_CD_4_V", QStringLiteral("999")},
                                             {"T_CD_5_T", QStringLiteral("W")}, {"T_CD_5_V", QStringLiteral("S")}});
    EXPECT_EQ(DonaValorCDTreballador(treballador, QStringLiteral("O")), QStringLiteral("12345"));
    EXPECT_EQ(DonaCodiTreballador(treballador, QStringLiteral("W")), QStringLiteral("S"));
    // Types are matched by exact case, so "w" does not find the W in slot 5. A type that is not
    // there gives an empty string.
    EXPECT_EQ(DonaCodiTreballador(treballador, QStringLiteral("w")), QString());
    EXPECT_EQ(DonaCodiTreballador(treballador, QStringLiteral("X")), QString());
    EXPECT_TRUE(TeCDTipusO(treballador));
    EXPECT_TRUE(TeCodiO(treballador));
    // A type without a value does not count as having the condition.
    EXPECT_FALSE(TeCDTipusO(Fila({{"T_CD_1_T", QStringLiteral("O")}})));
    tM72Opcions llista;
    // The same search works on an option list. Only slot 3 is filled, so the empty slots before it
    // have to be passed over.
    llista.fPosaValorOpcio(QStringLiteral("T_CD_3_T"), QStringLiteral("Q"));
    llista.fPosaValorOpcio(QStringLiteral("T_CD_3_V"), QStringLiteral("7"));
    EXPECT_EQ(DonaValorCDDeLlista(llista, QStringLiteral("Q")), QStringLiteral("7"));
}

TEST(ContractKeys, TrainingContractsAfterTheNineteenNinetySevenReform)
{
    const auto treballador = [](const char* parClau, const char* parCodi, const QDate& parAlta) {
        return Fila({{"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_CO_COTIZ", QString::fromLatin1(parCodi)},
                     {"T_F_ALTA", parAlta}});
    };
    // The limit falls between 16 and 17 May 1997, and the first day that counts is the 17th. Key
    // 421 also needs contribution code F.
    EXPECT_FALSE(EsContracteFormacioTreballador(treballador("421", "F", D(16, 5, 1997))));
    EXPECT_TRUE(EsContracteFormacioTreballador(treballador("421", "F", D(17, 5, 1997))));
    EXPECT_FALSE(EsContracteFormacioTreballador(treballador("421", "G", D(17, 5, 1997))));
    const auto nomina = [](const char* parClau) { return Fila({{"S_CLV_CONT", QString::fromLatin1(parClau)}}); };
    // The worker's key is empty, so the payslip's key decides. A trailing blank is ignored, but a
    // trailing A lifts the date condition: a start in 1990 is then accepted. Code F is still
    // required.
    EXPECT_FALSE(EsContracteFormacio(treballador("", "F", D(16, 5, 1997)), nomina("421")));
    EXPECT_TRUE(EsContracteFormacio(treballador("", "F", D(17, 5, 1997)), nomina("421 ")));
    EXPECT_TRUE(EsContracteFormacio(treballador("", "F", D(1, 1, 1990)), nomina("421A")));
    EXPECT_FALSE(EsContracteFormacio(treballador("", "G", D(1, 1, 1990)), nomina("421A")));
}

TEST(ContractKeys, TemporaryAndGeneralTemporaryKeys)
{
    struct Cas {
        const char* clau;
        bool temporal;
        bool general;
    };
    // Neither set contains the other: 520 and 540 are only temporary, 460 and 901 only general
    // temporary, and 401, 452 and 559 are both. An empty key belongs to neither.
    const Cas casos[] = {{"452", true, true},  {"559", true, true},  {"460", false, true}, {"520", true, false},
                         {"540", true, false}, {"901", false, true}, {"421", false, false}, {"401", true, true},
                         {"100", false, false}, {"", false, false},   {"300", false, false}};
    for (const Cas& cas : casos) {
        EXPECT_EQ(EsClauContracteTemporal(QString::fromLatin1(cas.clau)), cas.temporal) << cas.clau;
        EXPECT_EQ(EsClauTemporalGeneral(QString::fromLatin1(cas.clau)), cas.general) << cas.clau;
    }
    const tFilaPYMemoria senseL = Fila({});
    const tFilaPYMemoria ambL = Fila({{"T_CD_3_T", QStringLiteral("L")}, {"T_CD_3_V", QStringLiteral("1")}});
    EXPECT_TRUE(EsJornadaCompletaOCodiL(QStringLiteral("100"), senseL));
    // An empty key counts as full time. A leading blank does not hide the first digit, as " 502"
    // is still refused. A condition of type L makes up for a part-time key such as 200.
    EXPECT_TRUE(EsJornadaCompletaOCodiL(QString(), senseL));
    EXPECT_FALSE(EsJornadaCompletaOCodiL(QStringLiteral("300"), senseL));
    EXPECT_FALSE(EsJornadaCompletaOCodiL(QStringLiteral(" 502"), senseL));
    EXPECT_TRUE(EsJornadaCompletaOCodiL(QStringLiteral("200"), ambL));
    EXPECT_TRUE(EsCodiRegimEspecial(QStringLiteral("C"), 737));
    EXPECT_TRUE(EsCodiRegimEspecial(QStringLiteral("H"), 4));
    // The numbers accepted depend on the letter, so the pair has to be tested together: H accepts
    // 4 but not 563.
    EXPECT_FALSE(EsCodiRegimEspecial(QStringLiteral("H"), 563));
    EXPECT_TRUE(EsCodiC300(QStringLiteral("C"), 300));
    EXPECT_FALSE(EsCodiC300(QStringLiteral("H"), 300));
}

TEST(ShortContracts, EarlierVariationsWithoutGapCountTowardsTheSevenDays)
{
    const auto fila = [](const tVariacioTreballadorPY& parVariacio) {
        // The row repeats the data of the variation it is built from, so the row and the list
        // entry at the given index describe the same contract.
        return Fila({{"T_NUMERO", parVariacio.Numero}, {"T_NUMVAR", parVariacio.NumVar},
                     {"T_F_ALTA", parVariacio.FAlta}, {"T_F_BAJA", parVariacio.FBaixa},
                     {"T_CAUSABAJ", parVariacio.CausaBaixa}, {"T_CLV_CONT", QStringLiteral("502")},
                     {"T_CO_COTIZ", QStringLiteral("G")}});
    };
    // 4 to 7 June is four days, counting both ends. With 1 to 3 June directly before it the total
    // is 3 + 4 = 7, no longer short. With 2 and 3 June it is 2 + 4 = 6, still short.
    const tVariacioTreballadorPY quatreDies{5, 2, D(4, 6, 2018), D(7, 6, 2018), 54};
    const tVariacionsTreballadorPY desprèsDeTres{{5, 1, D(1, 6, 2018), D(3, 6, 2018), 1}, quatreDies};
    EXPECT_FALSE(EsContracteCurtaDurada(fila(quatreDies), desprèsDeTres, 1));
    const tVariacionsTreballadorPY desprèsDeDos{{5, 1, D(2, 6, 2018), D(3, 6, 2018), 1}, quatreDies};
    EXPECT_TRUE(EsContracteCurtaDurada(fila(quatreDies), desprèsDeDos, 1));
    // The 3rd is missing between the two periods, so the earlier days are not added and only four
    // count.
    const tVariacionsTreballadorPY ambBuit{{5, 1, D(1, 6, 2018), D(2, 6, 2018), 1}, quatreDies};
    EXPECT_TRUE(EsContracteCurtaDurada(fila(quatreDies), ambBuit, 1));
    // The dates join up, but the earlier entry belongs to worker 4, so its three days are left
    // out.
    const tVariacionsTreballadorPY altreTreballador{{4, 1, D(1, 6, 2018), D(3, 6, 2018), 1}, quatreDies};
    EXPECT_TRUE(EsContracteCurtaDurada(fila(quatreDies), altreTreballador, 1));
    const tVariacioTreballadorPY set{5, 2, D(1, 6, 2018), D(7, 6, 2018), 54};
    EXPECT_FALSE(EsContracteCurtaDurada(fila(set), {set}, 0));
    // Four days would be short enough, but leaving cause 1 rules the contract out where 54 did
    // not.
    const tVariacioTreballadorPY continua{5, 2, D(4, 6, 2018), D(7, 6, 2018), 1};
    EXPECT_FALSE(EsContracteCurtaDurada(fila(continua), {continua}, 0));
}

TEST(Bonuses, CollectivesAndEntrepreneurs)
{
    const auto treballador = [](const char* parClau, int parColectiu, const char* parNom) {
        return Fila({{"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_BRD_COLE", parColectiu},
                     {"T_NOM_CONT", QString::fromLatin1(parNom)}});
    };
    EXPECT_TRUE(EsColectiu4204o4208(treballador("100", 4208, "")));
    EXPECT_FALSE(EsColectiu4204o4208(treballador("100", 4205, "")));
    EXPECT_TRUE(EsContracte150Majors45(treballador("150", 2063, "")));
    // Collective 2063 is enough with key 150, while 2069 also needs the contract name. The name is
    // compared in exact case, with its trailing blank ignored.
    EXPECT_TRUE(EsContracte150Majors45(treballador("150", 2069, "INDF.TC.EMP.>45 ")));
    EXPECT_FALSE(EsContracte150Majors45(treballador("150", 2069, "indf.tc.emp.>45")));
    EXPECT_FALSE(EsContracte150Majors45(treballador("100", 2063, "")));
    // Each collective goes with its own keys: 2070 is accepted with 189 but not with 150. The name
    // alone works for key 200 and not for 189.
    EXPECT_TRUE(EsBonificacioEmprenedors(treballador("100", 2066, "")));
    EXPECT_TRUE(EsBonificacioEmprenedors(treballador("189", 2070, "")));
    EXPECT_FALSE(EsBonificacioEmprenedors(treballador("150", 2070, "")));
    EXPECT_TRUE(EsBonificacioEmprenedors(treballador("200", 0, "APOYO EMPRENDEDORES")));
    EXPECT_FALSE(EsBonificacioEmprenedors(treballador("189", 0, "APOYO EMPRENDEDORES")));
}

TEST(Bonuses, FixedDiscontinuousBonusOutsideTheExcludedDivisions)
{
    const auto treballador = [](const char* parClau, const char* parCodi1) {
        // The "1" stored in T_CD_1_T is the type of the condition, not the number of its slot. Its
        // value is accepted as "s" or "S".
        return Fila({{"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_CD_1_T", QStringLiteral("1")},
                     {"T_CD_1_V", QString::fromLatin1(parCodi1)}});
    };
    const tFilaPYMemoria hostaleria = Fila({{"E_E_CNAE", QStringLiteral("56")}});
    // Divisions are given here as numbers while the company row holds text, so "02" has to be read
    // as 2 to match.
    const QList<int> exclosos{1, 2};
    EXPECT_TRUE(EsFixDiscontinuBonificable(treballador("300", "s"), hostaleria, exclosos));
    EXPECT_FALSE(EsFixDiscontinuBonificable(treballador("300", "N"), hostaleria, exclosos));
    EXPECT_FALSE(EsFixDiscontinuBonificable(treballador("301", "S"), hostaleria, exclosos));
    EXPECT_FALSE(EsFixDiscontinuBonificable(treballador("389", "S"), Fila({{"E_E_CNAE", QStringLiteral("02")}}),
                                            exclosos));
}

TEST(Bonuses, FixedAndYearlyAmountsByAnniversary)
{
    const tFilaPYMemoria fixa = Fila({{"T_BRD_IMP", V("100")}, {"T_BRD_FECH", D(10, 3, 2016)}, {"T_BRD_ANYS", 2}});
    // Two years from 10 March 2016 end on 10 March 2018, and that day is already outside: the 9th
    // still pays 100 and the 10th pays zero. A length of 0 years means no end, and a missing start
    // date means no bonus.
    EXPECT_EQ(DonaBonificacioImport(fixa, D(9, 3, 2018)), M("100"));
    EXPECT_EQ(DonaBonificacioImport(fixa, D(10, 3, 2018)), Money());
    const tFilaPYMemoria senseFi = Fila({{"T_BRD_IMP", V("100")}, {"T_BRD_FECH", D(10, 3, 2016)}, {"T_BRD_ANYS", 0}});
    EXPECT_EQ(DonaBonificacioImport(senseFi, D(1, 1, 2040)), M("100"));
    EXPECT_EQ(DonaBonificacioImport(Fila({{"T_BRD_IMP", V("100")}}), D(1, 1, 2018)), Money());

    const tFilaPYMemoria anual = Fila({{"T_F_BONIF", D(29, 2, 2016)}, {"T_BONIF_1", V("1")}, {"T_BONIF_2", V("2")},
                                       {"T_BONIF_3", V("3")}, {"T_BONIF_4", V("4")}});
    // The start on 29 February has its anniversary on the 28th in common years, so the second
    // amount begins on 28 February 2017. Each anniversary is counted from the original date: in
    // 2020 it is again the 29th, so 28 February 2020 still belongs to the fourth year.
    EXPECT_EQ(DonaBonificacioTram(anual, D(27, 2, 2017)), M("1"));
    EXPECT_EQ(DonaBonificacioTram(anual, D(28, 2, 2017)), M("2"));
    EXPECT_EQ(DonaBonificacioTram(anual, D(28, 2, 2019)), M("4"));
    EXPECT_EQ(DonaBonificacioTram(anual, D(28, 2, 2020)), M("4"));
    EXPECT_EQ(DonaBonificacioTram(anual, D(27, 2, 2019)), M("3"));
}

}  // namespace
