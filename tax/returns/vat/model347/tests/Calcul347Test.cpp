/*
 * Posts small accounting documents to a test ledger and compares the yearly amounts per third
 * party with figures worked out by hand. Tercer, Venda and Compra prepare the ledger, Calcula runs
 * a new computation over it, and the results are read from lists that share one index. A result
 * reflects the ledger when it was computed, so a test that posts more must compute again. The
 * quick question HiHaDeclarats347 is held to the same answers as the full computation, both from
 * the ledger and from lines read beforehand. The last tests cover the result table and the account
 * groups.
 */
#include "ComptabilitatFixture.h"
#include "LG.Calculs.IVA.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Adds third parties, balanced sales and purchases, and readers of the results to the accounting
// fixture. Subaccounts are told apart by their leading digits: 43 for customers, 40 and 41 for
// suppliers.
class Calcul347 : public ComptabilitatTest {
protected:
    // The subaccount has to exist before the UPDATE, which adds the fiscal name and an address
    // that the computation is expected to split into its parts.
    void Tercer(qint64 parSubcompte, const char* parNIF, const char* parNom = "TERCERO SL")
    {
        Subcompte(parSubcompte, QLatin1String(parNIF));
        Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_NOM_FIS=:NOM, S_DOMICIL='CALLE MAYOR 12 2B', "
                                          "S_LOCALID='08001 BARCELONA' WHERE S_NUMERO=:NUM"),
                           DbParams({{"NOM", QLatin1String(parNom)}, {"NUM", parSubcompte}}));
    }
    // Debits the customer with the total and credits sales and VAT. The caller must pass a total
    // equal to base plus quota, such as 4,840 = 4,000 + 840, for the entry to balance.
    void Venda(qint64 parClient, int parNumero, const QDate& parData, const char* parTotal, const char* parBase,
               const char* parQuota)
    {
        Document("V", parNumero, parData,
                 {{parClient, "D", parTotal}, {70000001, "H", parBase}, {47700001, "H", parQuota, "O", "21"}});
    }
    // The mirror of a sale: the supplier is credited with the total, while purchases and VAT are
    // debited.
    void Compra(qint64 parProveidor, int parNumero, const QDate& parData, const char* parTotal, const char* parBase,
                const char* parQuota)
    {
        Document("C", parNumero, parData,
                 {{parProveidor, "H", parTotal}, {60000001, "D", parBase}, {47200001, "D", parQuota, "O", "21"}});
    }

    // Builds a new object for every call, so no result carries over from an earlier computation.
    // The check is an EXPECT because googletest's ASSERT can't be used in a function that returns
    // a value. By default both kinds, sales and purchases, are computed.
    std::unique_ptr<tLGCalcul347> Calcula(tLG347TipusCalcul parMode = tCalcul347_CompresiVendes)
    {
        auto calcul = std::make_unique<tLGCalcul347>(*context);
        EXPECT_EQ(calcul->Calcula(parMode), trc347Ok);
        return calcul;
    }
    // Every result list, in order.
    static QList<QStringList> Llistes(const tLGCalcul347& c)
    {
        return {c.LlistaSBC, c.LlistaVarisSBCperNIF, c.Llista3000, c.Llista3000_1T, c.Llista3000_2T, c.Llista3000_3T,
                c.Llista3000_4T, c.LlistaIvaDeCaixa, c.LlistaMeritatIvaDeCaixa, c.LlistaMeritatIvaDeCaixaAnt,
                c.LlistaMetalic, c.LlistaExerciciMetalic, c.LlistaSBCiImportLloguers, c.LlistaSBCiImportLloguers1T,
                c.LlistaSBCiImportLloguers2T, c.LlistaSBCiImportLloguers3T, c.LlistaSBCiImportLloguers4T,
                c.LlistaSBCiMeritatLloguersIvaDeCaixa, c.LlistaSBCiMeritatLloguersIvaDeCaixaAnt, c.LlistaLlogats,
                c.LlistaLlogats1T, c.LlistaLlogats2T, c.LlistaLlogats3T, c.LlistaLlogats4T, c.LlistaLLogatsIvaDeCaixa,
                c.LlistaLlogatsMeritatsIvaDeCaixa, c.LlistaLlogatsMeritatsIvaDeCaixaAnt, c.LlistaOpISP, c.LlistaOpISP_1T,
                c.LlistaOpISP_2T, c.LlistaOpISP_3T, c.LlistaOpISP_4T, c.LlistaDadesSbcte,
                c.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt};
    }
    // "subaccount=amount" of every entry.
    static std::string Entrades(const tLGCalcul347& c)
    {
        QStringList e;
        for (int i = 0; i < c.LlistaSBC.size(); ++i)
            e << c.LlistaSBC[i] + u'=' + TexteAMoneda(c.Llista3000[i]).toString() + c.LlistaVarisSBCperNIF[i];
        return e.join(u' ').toStdString();
    }
};

TEST_P(Calcul347, SalesAndPurchasesAboveTheThresholdPerThirdParty)
{
    Tercer(43000001, "B11111111");
    // Two subaccounts share one number, so their sales count together: 2,000.00 + 1,005.06 =
    // 3,005.06, exactly the threshold and therefore not declared yet.
    Tercer(43000002, "B22222222");
    Tercer(43000003, "B22222222");
    Tercer(40000001, "B33333333");
    Venda(43000001, 1, QDate(2018, 2, 10), "4840", "4000", "840");
    Venda(43000002, 2, QDate(2018, 5, 10), "2000", "2000", "0");
    Venda(43000003, 3, QDate(2018, 11, 10), "1005.06", "1005.06", "0");
    Compra(40000001, 1, QDate(2018, 8, 1), "6050", "5000", "1050");
    Document("V", 4, QDate(2018, 12, 1), {{43000001, "H", "500"}, {70000001, "D", "500"}});  // credit note
    auto c = Calcula();
    // The credit note lowers the first customer to 4,840 - 500 = 4,340. The supplier comes first,
    // which fixes the indexes used below: 0 for 40000001 and 1 for 43000001.
    EXPECT_EQ(Entrades(*c), "40000001=6050 43000001=4340");
    ASSERT_EQ(c->LlistaSBC.size(), 2);
    // Amounts fall in the quarter of their document: August in the third, February in the first,
    // and December's credit note as a negative fourth quarter. Together the customer's quarters
    // give the annual 4,340.
    EXPECT_EQ(c->Llista3000_3T[0], "6050");
    EXPECT_EQ(c->Llista3000_1T[1], "4840");
    EXPECT_EQ(c->Llista3000_4T[1], "-500");
    // The fields are separated by the character 2. The street keeps its trailing blank, the number
    // 12 stands alone, and the postcode and town are split; "2B" doesn't appear between the number
    // and the postcode.
    EXPECT_TRUE(c->LlistaDadesSbcte[1].startsWith(QStringLiteral("B11111111") + QChar(2) + "TERCERO SL"));
    EXPECT_TRUE(c->LlistaDadesSbcte[1].contains(QStringLiteral("CALLE MAYOR ") + QChar(2) + "12" + QChar(2) + "08001"
                                                + QChar(2) + "BARCELONA"));
    EXPECT_TRUE(c->ResultatTestHiHaDeclaratsCompresiVendes);

    // One more cent takes the shared number to 3,005.07, above the threshold. The entry appears
    // under the lower of the two subaccounts, with the mark for several.
    Venda(43000003, 5, QDate(2018, 11, 11), "0.01", "0.01", "0");
    c = Calcula();
    EXPECT_EQ(Entrades(*c), "40000001=6050 43000001=4340 43000002=3005.07*");

    // With sales only, the supplier disappears and the customers keep their amounts.
    c = Calcula(tCalcul347_NomesVendes);
    EXPECT_EQ(Entrades(*c), "43000001=4340 43000002=3005.07*");
}

TEST_P(Calcul347, TestModeAndTheQuestionWhetherAnyoneIsDeclared)
{
    // An empty ledger must answer false rather than fail.
    EXPECT_FALSE(HiHaDeclarats347(*context));
    Tercer(43000001, "B11111111");
    Venda(43000001, 1, QDate(2018, 2, 10), "3005.06", "3005.06", "0");
    EXPECT_FALSE(HiHaDeclarats347(*context));
    // Neither sale is above the threshold alone; only their sum, 3,006.06, is.
    Venda(43000001, 2, QDate(2018, 2, 11), "1", "1", "0");
    EXPECT_TRUE(HiHaDeclarats347(*context)) << "declared through the grouping";
    // A single sale above the threshold now exists as well, so the test mode can answer without
    // depending on the grouping.
    Venda(43000001, 3, QDate(2018, 3, 11), "4000", "4000", "0");
    auto c = Calcula(tCalcul347_TestHiHaDeclaratsCompresiVendes);
    // The test mode delivers its answer in the flag alone; the lists stay empty and mustn't be
    // read after it.
    EXPECT_TRUE(c->ResultatTestHiHaDeclaratsCompresiVendes);
    EXPECT_TRUE(c->LlistaSBC.isEmpty());
}

// The quick question answers what the whole computation of both kinds declares: the same
// threshold (above 3,005.06, per third party once grouped), the same exclusions, and the same
// when it takes the lines that an import read once for the VAT totals too.
TEST_P(Calcul347, TheQuestionAnswersWhatTheWholeComputationDeclares)
{
    // A case holds its postings as a function, so they are written when the loop runs it, after
    // the ledger has been opened again, and not while the table is being built.
    struct Cas {
        const char* Nom;
        std::function<void()> Moviments;
        bool Declarats;
    };
    const Cas casos[] = {
        {"no movement", [] {}, false},
        {"one sale of exactly the threshold",
         [&] {
             Tercer(43000001, "B11111111");
             // The comparison is strict: an amount equal to 3,005.06 isn't declared.
             Venda(43000001, 1, QDate(2018, 2, 10), "3005.06", "3005.06", "0");
         },
         false},
        {"two sales a cent above it together",
         [&] {
             Tercer(43000001, "B11111111");
             Venda(43000001, 1, QDate(2018, 2, 10), "3005.06", "3005.06", "0");
             // The sales lie in different quarters, so the 3,005.07 is reached only by adding over
             // the whole year.
             Venda(43000001, 2, QDate(2018, 12, 10), "0.01", "0.01", "0");
         },
         true},
        {"a sale above it less a credit note",
         [&] {
             Tercer(43000001, "B11111111");
             Venda(43000001, 1, QDate(2018, 2, 10), "4000", "4000", "0");
             // 4,000 - 1,500 leaves 2,500, so an answer given as soon as one sale passes the
             // threshold would be wrong.
             Document("V", 2, QDate(2018, 6, 1), {{43000001, "H", "1500"}, {70000001, "D", "1500"}});
         },
         false},
        {"a sale above it on the generic customers' subaccount",
         [&] {
             // The subaccount with only zeros after the 43 stands for customers in general, so its
             // 5,000 is excluded although it has an identification number.
             Tercer(43000000, "B11111111");
             Venda(43000000, 1, QDate(2018, 2, 10), "5000", "5000", "0");
         },
         false},
        {"a sale above it to an identification number beginning with a dash",
         [&] {
             Tercer(43000005, "-");
             Venda(43000005, 1, QDate(2018, 2, 10), "5000", "5000", "0");
         },
         false},
        {"a purchase a cent above it",
         [&] {
             Tercer(40000001, "B33333333");
             // Purchases follow the same limit: 3,005.07 is the first amount above it.
             Compra(40000001, 1, QDate(2018, 8, 1), "3005.07", "3005.07", "0");
         },
         true},
        {"two subaccounts of one third party",
         [&] {
             Tercer(43000001, "B22222222");
             Tercer(43000002, "B22222222");
             Venda(43000001, 1, QDate(2018, 2, 10), "2000", "2000", "0");
             // 2,000 on each subaccount is below the threshold, but the shared number brings them
             // to 4,000.
             Venda(43000002, 2, QDate(2018, 5, 10), "2000", "2000", "0");
         },
         true},
        {"two third parties' sales one after another, each below it",
         [&] {
             Tercer(43000001, "B11111111");
             Tercer(43000002, "B22222222");
             // The sales alternate between customers on purpose for the sum: kept apart they give
             // 3,005.06 and 2,000, neither above the threshold, whereas a running total not kept
             // per third party would reach 5,005.06.
             Venda(43000001, 1, QDate(2018, 2, 10), "2000", "2000", "0");
             Venda(43000002, 2, QDate(2018, 3, 10), "2000", "2000", "0");
             Venda(43000001, 3, QDate(2018, 4, 10), "1005.06", "1005.06", "0");
         },
         false},
        {"a purchase above it with a withholding",
         [&] {
             Tercer(41000001, "B44444444");
             // 5,000 + 1,050 - 1,900 = 4,150 is above the threshold, yet the line on 47510001
             // keeps the purchase out.
             Document("C", 1, QDate(2018, 3, 1),
                      {{41000001, "H", "4150"}, {62300001, "D", "5000"}, {47200001, "D", "1050", "O", "21"},
                       {47510001, "H", "1900"}});
         },
         false},
        {"a supplier's row at the threshold less another subaccount's",
         [&] {
             Tercer(40000001, "B55555555");
             Tercer(40000002, "B55555555");
             Compra(40000001, 1, QDate(2018, 3, 1), "3005.06", "3005.06", "0");
             // The shared number nets 3,005.06 - 5.06 = 3,000, below the threshold, and is still
             // declared. This differs from the supplier's credit note further down, which is
             // posted on the same subaccount and leaves nothing to declare.
             Document("C", 2, QDate(2018, 4, 1), {{40000002, "D", "5.06"}, {60000001, "H", "5.06"}});
         },
         true},
        {"a rent of premises above it",
         [&] {
             Tercer(43000009, "B66666666");
             // The rent is 4,000 + 840 = 4,840. It is recognised with an income line on 75200001
             // and a line on 47330001 that is present with a zero amount.
             Document("V", 1, QDate(2018, 5, 1),
                      {{43000009, "D", "4840"}, {75200001, "H", "4000"}, {47700001, "H", "840", "O", "21"},
                       {47330001, "D", "0"}});
         },
         true},
        {"a cash-basis sale below it, collected in part",
         [&] {
             // The cash-basis setting has to be in place before the computation. Neither the sale
             // of 2,420 nor the 300 collected passes the threshold.
             Ini({{"I_IVACAJA", QStringLiteral("S")}});
             Tercer(43000001, "B11111111");
             Venda(43000001, 1, QDate(2018, 2, 10), "2420", "2000", "420");
             Document("B", 1, QDate(2018, 3, 1), {{43000001, "H", "300"}, {57200001, "D", "300"}});
         },
         false},
        {"an outstanding cash-basis invoice of the year before",
         [&] {
             Ini({{"I_IVACAJA", QStringLiteral("S")}});
             // The setting is switched on in the previous exercise as well, where the invoice of
             // 4,840 belongs. There is no movement in 2018 at all, yet the third party is
             // declared.
             Anterior().ExecSQL(QStringLiteral("UPDATE LGINI SET I_IVACAJA='S'"));
             Tercer(43000001, "B11111111");
             Subcompte(43000001, QStringLiteral("B11111111"), QString(), QString(), true);
             Document("V", 1, QDate(2017, 6, 10),
                      {{43000001, "D", "4840"}, {70000001, "H", "4000"}, {47700001, "H", "840", "O", "21"}}, "A", "0",
                      true);
         },
         true},
        {"cash above 6,000 collected for an earlier exercise",
         [&] {
             Tercer(43000001, "B11111111");
             // No sale is posted: the 6,500 in cash is enough by itself. The exercise it refers to
             // is read from "E:2017" in the text of the cash line.
             Document("B", 1, QDate(2018, 4, 1),
                      {{43000001, "H", "6500"}, {57000001, "D", "6500", "", "0", "COBRO E:2017"}}, "A", "-");
         },
         true},
        {"a purchase above it less a supplier's credit note",
         [&] {
             Tercer(40000001, "B33333333");
             Compra(40000001, 1, QDate(2018, 8, 1), "4000", "4000", "0");
             // 4,000 - 1,500 = 2,500 on one subaccount, the supplier's counterpart of the sale
             // with a credit note.
             Document("C", 2, QDate(2018, 9, 1), {{40000001, "D", "1500"}, {60000001, "H", "1500"}});
         },
         false},
        {"cash above 6,000 in a general entry",
         [&] {
             Tercer(43000001, "B11111111");
             // The document has a blank type instead of "V", "C" or "B", and the cash collected in
             // it still counts.
             Document(" ", 1, QDate(2018, 4, 1), {{43000001, "H", "6500"}, {57000001, "D", "6500"}});
         },
         true},
        {"a sale above it in an opening entry",
         [&] {
             Tercer(43000001, "B11111111");
             // The entry is the same as an ordinary sale of 5,000 except for the "_", which takes
             // it out of the computation.
             Document("V", 1, QDate(2018, 1, 1), {{43000001, "D", "5000"}, {70000001, "H", "5000"}}, "_");
         },
         false},
        {"a sale above it dated after the exercise",
         [&] {
             Tercer(43000001, "B11111111");
             // Only the date excludes this sale: 2 January 2019 is past the exercise that was
             // opened.
             Venda(43000001, 1, QDate(2019, 1, 2), "5000", "5000", "0");
         },
         false},
        {"a sale above it dated before the exercise",
         [&] {
             Tercer(43000001, "B11111111");
             // The limits aren't symmetrical: a line dated before the exercise but posted in it
             // does count, unlike the one dated after it.
             Venda(43000001, 1, QDate(2017, 12, 30), "5000", "5000", "0");
         },
         true},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        // Opening the exercise again gives the case its own ledger; without it the postings of
        // earlier cases would add to this one.
        Obre(2018);
        cas.Moviments();
        tLGCalcul347 complet(*context);
        ASSERT_EQ(complet.Calcula(tCalcul347_CompresiVendes), trc347Ok);
        // The full computation is checked first against the expected answer, so a failure shows
        // whether the case itself or only the quick question disagrees.
        EXPECT_EQ(!complet.LlistaSBC.isEmpty(), cas.Declarats) << "the whole computation";
        EXPECT_EQ(HiHaDeclarats347(*context), cas.Declarats) << "the question";
        // The lines are read after the postings, since they are a reading made once. They are
        // declared before the computation that keeps a pointer to them, and so outlive it.
        const tLiniesComptabilitatLG linies(*context);
        EXPECT_EQ(HiHaDeclarats347(*context, &linies), cas.Declarats) << "the question on the lines an import read";
        tLGCalcul347 llegides(*context);
        llegides.LiniesLlegides = &linies;
        ASSERT_EQ(llegides.Calcula(tCalcul347_CompresiVendes), trc347Ok);
        // Comparing all the lists, not just whether there are any entries, shows that the lines
        // read beforehand change neither amounts, order nor quarters.
        EXPECT_EQ(Llistes(llegides), Llistes(complet)) << "the whole computation on the lines an import read";
    }
}

TEST_P(Calcul347, WithholdingsAndIntraCommunityEntriesWriteNoThirdPartyRow)
{
    Tercer(41000001, "B44444444");
    // The supplier's 4,150 = 5,000 + 1,050 - 1,900 would pass the threshold, so the empty result
    // comes from the withholding and not from the amount.
    Document("C", 1, QDate(2018, 3, 1),
             {{41000001, "H", "4150"}, {62300001, "D", "5000"}, {47200001, "D", "1050", "O", "21"}, {47510001, "H", "1900"}});
    auto c = Calcula();
    EXPECT_EQ(Entrades(*c), "");
}

TEST_P(Calcul347, SupplierThresholdIsTestedPerGroupedRow)
{
    Tercer(40000001, "B55555555");
    Tercer(40000002, "B55555555");
    Compra(40000001, 1, QDate(2018, 3, 1), "3005.06", "3005.06", "0");
    Document("C", 2, QDate(2018, 4, 1), {{40000002, "D", "5.06"}, {60000001, "H", "5.06"}});
    auto c = Calcula();
    // What is declared is the net amount, 3,005.06 - 5.06 = 3,000, although that is below the
    // threshold. The asterisk tells that two subaccounts were joined.
    EXPECT_EQ(Entrades(*c), "40000001=3000*");
}

TEST_P(Calcul347, CashReceivedPerExercise)
{
    Tercer(43000001, "B11111111");
    // A cash sale of the year and a collection in cash of an invoice of the year before.
    Document("V", 1, QDate(2018, 3, 1),
             {{43000001, "D", "7000"}, {70000001, "H", "7000"}, {57000001, "D", "7000"}, {43000001, "H", "7000"}});
    Document("B", 2, QDate(2018, 4, 1), {{43000001, "H", "6500"}, {57000001, "D", "6500", "", "0", "COBRO E:2017"}},
             "A", "-");
    auto c = Calcula();
    // One subaccount gives two entries, one per exercise of the cash. The sale and its cash share
    // the first; the second has no operations, only the 6,500 collected for 2017.
    ASSERT_EQ(c->LlistaSBC.size(), 2);
    EXPECT_EQ(c->Llista3000[0], "7000");
    EXPECT_EQ(c->LlistaMetalic[0], "7000");
    EXPECT_EQ(c->LlistaExerciciMetalic[0], "2018");
    EXPECT_EQ(c->Llista3000[1], "0");
    EXPECT_EQ(c->LlistaMetalic[1], "6500");
    EXPECT_EQ(c->LlistaExerciciMetalic[1], "2017");
}

TEST_P(Calcul347, RentOfPremisesWithItsMunicipalityAndCadastralReference)
{
    Tercer(43000009, "B66666666");
    // The municipality and the cadastral reference are read from the subaccount's remarks, one
    // "KEY:value" per line, so the line break between them is needed.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET OBSERVACIO=:OBS WHERE S_NUMERO=43000009"),
                       DbParams({{"OBS", QStringLiteral("COD_MUN:08019\r\nREF_CAT:9872023VH5797S0001WX")}}));
    Document("V", 1, QDate(2018, 5, 1),
             {{43000009, "D", "4840"}, {75200001, "H", "4000"}, {47700001, "H", "840", "O", "21"}, {47330001, "D", "0"}});
    auto c = Calcula();
    ASSERT_EQ(c->LlistaSBC.size(), 1);
    // Rent has its own lists: the ordinary amount is zero and the 4,840 is found only in the rent
    // sums.
    EXPECT_EQ(c->Llista3000[0], "0");
    EXPECT_EQ(c->SumaImportLloguers(0), Money(4840));
    // The first argument is the quarter and the second the entry, so May's rent is in quarter 2
    // and quarter 1 is empty.
    EXPECT_EQ(c->SumaImportLloguersT(2, 0), Money(4840));
    EXPECT_EQ(c->SumaImportLloguersT(1, 0), Money());
    // The reference comes before the municipality in the result, the reverse of the order in the
    // remarks.
    EXPECT_TRUE(c->LlistaDadesSbcte[0].contains(QStringLiteral("9872023VH5797S0001WX") + QChar(2) + "08019"))
        << c->LlistaDadesSbcte[0].replace(QChar(2), u'|').toStdString();
    // An index past the last entry yields zero instead of reading outside the list.
    EXPECT_EQ(c->SumaImportLloguers(5), Money()) << "no such entry";
}

TEST_P(Calcul347, CashBasisCollectionsAccrueInTheirExercise)
{
    Ini({{"I_IVACAJA", QStringLiteral("S")}});
    Tercer(43000001, "B11111111");
    Venda(43000001, 1, QDate(2018, 2, 10), "4840", "4000", "840");
    // Only 300 of the 4,840 is collected in the year, which separates the amount invoiced from the
    // amount accrued in the checks below.
    Document("B", 1, QDate(2018, 3, 1), {{43000001, "H", "300"}, {57200001, "D", "300"}});
    auto c = Calcula();
    ASSERT_EQ(c->LlistaSBC.size(), 1);
    EXPECT_EQ(c->Llista3000[0], "4840");
    EXPECT_EQ(c->LlistaIvaDeCaixa[0], "4840");
    EXPECT_EQ(c->LlistaMeritatIvaDeCaixa[0], "300");
    EXPECT_EQ(c->Llista3000_1T[0], "0") << "cash-basis operations count only in the annual amount";
}

TEST_P(Calcul347, ResultTableOfTheDeclaredSubaccounts)
{
    {
        tLGCalcul347 c(*context);
        tM72TaulaMemoria* taula = nullptr;
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        // The mode that only creates the structure gives a table with its fields and no rows, even
        // with an empty ledger, and needs no movements beforehand.
        ASSERT_EQ(c.CalculaiCreaTaulaTemporalAmbResultats(tCalcul347_NomesCreaEstructuraTaulaResultat, 0, taula, connexio),
                  trc347Ok);
        ASSERT_NE(taula, nullptr);
        EXPECT_EQ(taula->RecordCount(), 0);
        EXPECT_EQ(taula->Nom(), "OPERA347");
        EXPECT_GE(taula->FieldIndex(QStringLiteral("EU_MET_5")), 0);
        EXPECT_GE(taula->FieldIndex(QStringLiteral("S_PROIVACJ")), 0);
    }
    Ini({{"I_EMPRESA", QStringLiteral("GESTORIA PROVES SL")}});
    Tercer(43000001, "B11111111");
    Tercer(43000002, "B22222222");
    Tercer(40000001, "B33333333");
    Venda(43000001, 1, QDate(2018, 2, 10), "4000", "4000", "0");
    Compra(40000001, 1, QDate(2018, 8, 1), "5000", "5000", "0");
    // Only cash: 7,000.00 this year, 6,500.00 of 2017 and 6,200.00 of 2016.
    Document("V", 2, QDate(2018, 3, 1),
             {{43000002, "D", "7000"}, {70000001, "H", "7000"}, {57000001, "D", "7000"}, {43000002, "H", "7000"}});
    Document("B", 3, QDate(2018, 4, 1), {{43000002, "H", "6500"}, {57000001, "D", "6500", "", "0", "COBRO E:2017"}},
             "A", "-");
    Document("B", 4, QDate(2018, 4, 2), {{43000002, "H", "6200"}, {57000001, "D", "6200", "", "0", "COBRO E:2016"}},
             "A", "-");
    tLGCalcul347 c(*context);
    tM72TaulaMemoria* taula = nullptr;
    // The call fills both the table pointer and this connection; the test keeps the connection in
    // scope for as long as it reads the table.
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    ASSERT_EQ(c.CalculaiCreaTaulaTemporalAmbResultats(tCalcul347_NomesVendes, 0, taula, connexio), trc347Ok);
    // The purchase of 5,000 is above the threshold but is left out by the mode. The second
    // customer has cash of three exercises and still takes a single row.
    ASSERT_EQ(taula->RecordCount(), 2) << "customers only";
    taula->First();
    EXPECT_EQ(taula->FieldValue(QStringLiteral("NUMERO")).toLongLong(), 43000001);
    EXPECT_EQ(taula->FieldValue(QStringLiteral("IMPORTE347")).toString(), FormataImportMoneda(true, Money(4000)));
    EXPECT_EQ(taula->FieldValue(QStringLiteral("IMP1T")).toString(), FormataImportMoneda(true, Money(4000)));
    // A quarter without operations shows a formatted zero, whereas a cash column without an
    // exercise, checked below, is empty.
    EXPECT_EQ(taula->FieldValue(QStringLiteral("IMP2T")).toString(), FormataImportMoneda(true, Money()));
    EXPECT_EQ(taula->FieldValue(QStringLiteral("EMPRESA")).toString(), "GESTORIA PROVES SL");
    EXPECT_EQ(taula->FieldValue(QStringLiteral("S_NIF")).toString(), "B11111111");
    EXPECT_TRUE(taula->FieldValue(QStringLiteral("EJER_MET_1")).toString().isEmpty());
    taula->Next();
    EXPECT_EQ(taula->FieldValue(QStringLiteral("NUMERO")).toLongLong(), 43000002);
    EXPECT_EQ(taula->FieldValue(QStringLiteral("IMPORTE347")).toString(), FormataImportMoneda(true, Money(7000)));
    // The three exercises are spread over numbered columns of the same row, the most recent first,
    // and the column after the last one used stays empty.
    const std::pair<const char*, int> metalic[] = {{"2018", 7000}, {"2017", 6500}, {"2016", 6200}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(taula->FieldValue(QStringLiteral("EJER_MET_%1").arg(j + 1)).toString(), metalic[j].first);
        EXPECT_EQ(taula->FieldValue(QStringLiteral("I_MET_%1").arg(j + 1)).toString(),
                  FormataImportMoneda(true, Money(metalic[j].second)));
    }
    EXPECT_TRUE(taula->FieldValue(QStringLiteral("I_MET_4")).toString().isEmpty());
}

// These functions need neither a ledger nor an engine, so this is a plain TEST that runs once.
TEST(Grups347, AccountGroupsAndQuarters)
{
    // Group 44 counts both as customer and as sale, while 41 is a supplier and not a sale.
    EXPECT_TRUE(EsSubcompteClient347(QStringLiteral("44000001")));
    EXPECT_TRUE(EsSubcompteVenda347(QStringLiteral("44000001")));
    EXPECT_TRUE(EsSubcompteProveidor347(QStringLiteral("41000001")));
    EXPECT_FALSE(EsSubcompteVenda347(QStringLiteral("41000001")));
    EXPECT_TRUE(EsSubcompteProveidor347(QStringLiteral("52300001")));
    EXPECT_TRUE(EsSubcompteProveidor347(QStringLiteral("17300001")));
    // Group 436 belongs to sales without being a customer or a supplier, so the sale test can't be
    // replaced by the customer test.
    EXPECT_FALSE(EsSubcompteClient347(QStringLiteral("43600001")));
    EXPECT_FALSE(EsSubcompteProveidor347(QStringLiteral("43600001")));
    EXPECT_TRUE(EsSubcompteVenda347(QStringLiteral("43600001")));
    // The months lie on both sides of a change of quarter: 3 and 4, then 9 and 10.
    EXPECT_EQ(DonaTrimestre(3), 1);
    EXPECT_EQ(DonaTrimestre(4), 2);
    EXPECT_EQ(DonaTrimestre(9), 3);
    EXPECT_EQ(DonaTrimestre(10), 4);
}

// Every TEST_P above runs on both engines, so the expected amounts and the order of the entries
// must be the same on each.
INSTANTIATE_TEST_SUITE_P(Motors, Calcul347, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
