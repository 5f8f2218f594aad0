// The model 303 importer on both engines: the accounting product's company database of 2018 of
// company 701 (made once per engine) read through the framework's accounting driver, the copies
// between periods and exercises, and the origins offered.

#include "Comptabilitat303Fixture.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.Importacio.h"

#include <gtest/gtest.h>

// The accounting entries and the tax rows must belong to the same company, so the number comes
// from the accounting fixture.
constexpr int cEmpresa = cEmpresa303;

// Each test writes the company and an empty or partly filled return, adds accounting documents,
// imports, and reads the boxes back from TX303. The return row is inserted before the import that
// fills it.
class Importacio303Test : public ImportacioTest {
protected:
    void SetUp() override
    {
        ImportacioTest::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be
        // checked here before the context is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        context->PosaNumEmpresa(QStringLiteral("1"));
        context->ObraBDComu();
        // If this fails the test body is not run, but TearDown still is, so Tanca is also reached
        // after a failed Obre.
        ASSERT_TRUE(fComptabilitat.Obre(*context)) << "the accounting database could not be made";
        // Clears this company's rows from earlier runs. TXEMP names its company column E_NUMERO
        // and TX303 names it D_EMPRESA, hence the two conditions.
        for (const char* taula : {"TX303", "TXEMP"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula)
                                   + (QLatin1String(taula) == QLatin1String("TXEMP") ? QStringLiteral(" WHERE E_NUMERO=:e")
                                                                                     : QStringLiteral(" WHERE D_EMPRESA=:e")),
                               DbParams({{"e", cEmpresa}}));
    }
    void TearDown() override
    {
        // The accounting database is closed before the base class takes its own part down.
        fComptabilitat.Tanca();
        ImportacioTest::TearDown();
    }
    void Venda(int parNumero, const QDate& parData, const char* parBase, const char* parQuota)
    {
        fComptabilitat.Venda(parNumero, parData, parBase, parQuota);
    }
    void Compra(int parNumero, const QDate& parData, const char* parBase, const char* parQuota)
    {
        fComptabilitat.Compra(parNumero, parData, parBase, parQuota);
    }

    // E_303 is set to "S" first and the test's own fields are appended after it.
    void Empresa303(const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        Empresa(Connexio(), cEmpresa, QList<std::pair<QString, QVariant>>{{"E_303", "S"}} + parCamps);
    }
    void Declaracio303(const QString& parPeriode, int parNumDec, const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        Declaracio(Connexio(), QStringLiteral("303"), cEmpresa, parPeriode, parNumDec, parCamps);
    }
    // The period, the complementary flag and the number go both to the import and to its options,
    // so the two agree.
    bool ImportaLG(tPeriode parPeriode, bool parComplementaria = false, int parNumero = 0)
    {
        return ImportaDeLEDGA7oKORVA7(fImportador, *context, QStringLiteral("LEDGA7"), cEmpresa, parPeriode,
                                      parComplementaria, parNumero,
                                      Opcions(cEmpresa, parPeriode, parComplementaria, parNumero));
    }
    // The column name is joined into the SQL because a name cannot be a bound parameter. A return
    // that does not exist gives an invalid QVariant, which Text turns into an empty string: an
    // empty text does not prove that the row is there.
    QVariant Camp(const QString& parPeriode, const QString& parCamp, int parNumDec = 0,
                  DbConnection* parConnexio = nullptr)
    {
        auto query = (parConnexio ? *parConnexio : Connexio())
                         .Open("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N",
                               DbParams({{"E", cEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
        return query->Next() ? query->Value(0) : QVariant();
    }
    // Reads a box by its number, for example 71 from D_071.
    Money Import(const QString& parPeriode, int parCasella, int parNumDec = 0)
    {
        return Money::fromVariant(Camp(parPeriode, CampCasella303(parCasella), parNumDec));
    }
    QString Text(const QString& parPeriode, const QString& parCamp, int parNumDec = 0)
    {
        return Camp(parPeriode, parCamp, parNumDec).toString().trimmed();
    }

    tTX72ProcessosImportacio303 fImportador;
    Comptabilitat303 fComptabilitat;
};

TEST_P(Importacio303Test, TheQuarterOfAccountingBecomesTheReturnToCompensate)
{
    Empresa303({{"E_303_PAG", "C"}, {"E_SII", "N"}, {"E_390", "N"}});
    Declaracio303("2T", 0);
    Venda(1, QDate(2018, 5, 10), "1000", "210");
    Compra(1, QDate(2018, 5, 12), "3000", "630");
    // This sale and the next fall on the days just outside the quarter. Letting one in would raise
    // [7] from 1,000 to 1,500 or 1,700.
    Venda(2, QDate(2018, 3, 31), "500", "105");  // 1T
    Venda(3, QDate(2018, 7, 1), "700", "147");   // 3T
    EXPECT_TRUE(ImportaLG(peTrimestre2));
    EXPECT_TRUE(Avisos.isEmpty()) << Avisos.join(u'\n').toStdString();
    // Output VAT of 210 less 630 deductible gives -420 in [46]. It passes unchanged through [64],
    // [66] and [69] to [71], and [72] holds it as a positive 420.
    const QList<std::pair<int, const char*>> esperades = {
        {7, "1000"}, {8, "21"},  {9, "210"},  {27, "210"}, {28, "3000"}, {29, "630"},  {45, "630"},  {46, "-420"},
        {64, "-420"}, {65, "100"}, {66, "-420"}, {69, "-420"}, {71, "-420"}, {72, "420"}, {73, "0"}, {88, "0"}};
    for (const auto& [casella, valor] : esperades)
        EXPECT_EQ(Import("2T", casella), M(valor)) << "[" << casella << "]";
    // The only purchase is at 21 %, so the breakdown fields repeat the totals of [28] and [29].
    EXPECT_EQ(Money::fromVariant(Camp("2T", "D_028_21")), Money(3000));
    EXPECT_EQ(Money::fromVariant(Camp("2T", "D_029_21")), Money(630));
    // The company's E_303_PAG "C" and E_SII "N" show up in the return as D_COBRO and D_SII_VOL.
    EXPECT_EQ(Text("2T", "D_COBRO"), "C");
    EXPECT_EQ(Text("2T", "D_SII_VOL"), "N");
    EXPECT_EQ(Text("2T", "D_USUARIO"), "PROVES");
    EXPECT_EQ(Text("2T", "D_IVA_CAJ"), "");
    // The tests of periods 12 and 4T find D_DA00 filled; a second quarter leaves it empty.
    EXPECT_EQ(Text("2T", "D_DA00"), "");
}

TEST_P(Importacio303Test, AMonthAndTheSimplifiedResultAlreadyInTheReturn)
{
    Empresa303({{"E_303_PAG", "C"}, {"E_SII", "S"}, {"E_390", "S"}});
    // The -10 is in the return before the import. Added to the 21 of November it would leave 11 in
    // [64].
    Declaracio303("11", 0, {{"D_058", M("-10").toVariant()}});
    Venda(1, QDate(2018, 11, 3), "100", "21");
    Venda(2, QDate(2018, 10, 31), "900", "189");
    Venda(3, QDate(2018, 12, 1), "900", "189");
    EXPECT_TRUE(ImportaLG(peMes11));
    EXPECT_EQ(Import("11", 7), Money(100)) << "only November";
    EXPECT_EQ(Import("11", 64), Money(21)) << "a negative [58] stays out of [64]";

    // A quarter whose simplified pages give [58] 10.00: it enters [64].
    Connexio().ExecSQL("UPDATE TXEMP SET E_SII='N' WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
    Declaracio303("4T", 0, {{"D_1M", M("10").toVariant()}, {"D_058", M("10").toVariant()}});
    EXPECT_TRUE(ImportaLG(peTrimestre4));
    EXPECT_EQ(Import("4T", 58), Money(10));
    // October 189, November 21 and December 189, plus the 10 of [58], make 409. The two sales kept
    // out of November count here.
    EXPECT_EQ(Import("4T", 64), Money(189 + 21 + 189 + 10));
}

TEST_P(Importacio303Test, TheYearsLastPeriodFillsTheAnnualPagesUnlessThe390DoesIt)
{
    Empresa303({{"E_303_PAG", "C"}, {"E_SII", "N"}, {"E_390", "N"}});
    Declaracio303("12", 0, {{"D_086", M("5").toVariant()}});
    // February lies outside December but inside the year, which tells [7], with 500, from [80],
    // with 1,000 + 500.
    Venda(1, QDate(2018, 2, 3), "1000", "210");
    Venda(2, QDate(2018, 12, 3), "500", "105");
    EXPECT_TRUE(ImportaLG(peMes12));
    EXPECT_EQ(Import("12", 7), Money(500));
    EXPECT_EQ(Import("12", 80), Money(1500)) << "the year's bases";
    EXPECT_EQ(Import("12", 88), Money(1500));
    EXPECT_EQ(Import("12", 86), Money()) << "written as 0 with the annual pages";
    EXPECT_EQ(Text("12", "D_DA00"), "N") << "December is a month";
    EXPECT_EQ(Text("12", "D_AC00"), "COMERCIO AL POR MENOR");
    EXPECT_EQ(Text("12", "D_EP00"), "659.9");
    EXPECT_EQ(Camp("12", "D_CL00").toInt(), 1);

    Connexio().ExecSQL("UPDATE TXEMP SET E_390='S' WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
    // These values are there before the import, to show which ones it clears: [80] and D_AC00 are
    // emptied because the company now files the 390, while [86] keeps its 5.
    Declaracio303("4T", 0, {{"D_086", M("5").toVariant()}, {"D_080", M("77").toVariant()}, {"D_AC00", "X"}});
    EXPECT_TRUE(ImportaLG(peTrimestre4));
    EXPECT_EQ(Import("4T", 80), Money());
    EXPECT_EQ(Import("4T", 86), Money(5)) << "[86] is kept";
    EXPECT_EQ(Text("4T", "D_AC00"), "");
    EXPECT_EQ(Text("4T", "D_DA00"), "");
}

// The fourth quarter reads the year's lines once for the quarter, the 347 question and the
// year: each still takes its own lines (no general entries in the VAT totals, no opening
// entries in the 347 question).
TEST_P(Importacio303Test, TheFourthQuarterAsksTheQuarterThe347QuestionAndTheYear)
{
    Empresa303({{"E_303_PAG", "C"}, {"E_SII", "N"}, {"E_390", "N"}});
    Declaracio303("4T", 0);
    // The opening entry: dated on the first day of the year, with "_" as its last argument. The
    // debit of 1,210 balances the 1,000 of sales and 210 of VAT.
    fComptabilitat.Document("V", 1, QDate(2018, 1, 1),
                            {{43000001, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}}, "_");
    Venda(2, QDate(2018, 2, 3), "2000", "420");
    Venda(3, QDate(2018, 11, 3), "100", "21");
    // The general entry has the same accounts and amounts as a sale and falls inside the quarter,
    // so only its kind " " can keep it out of [7].
    fComptabilitat.Document(" ", 4, QDate(2018, 12, 5),
                            {{43000001, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}});
    EXPECT_TRUE(ImportaLG(peTrimestre4));
    EXPECT_EQ(Import("4T", 7), Money(100)) << "the general entry is no sale";
    // 1,000 from the opening entry, 2,000 from February and 100 from November.
    EXPECT_EQ(Import("4T", 80), Money(3100)) << "the year's bases, the opening entry's too";
    EXPECT_EQ(Import("4T", 88), Money(3100));
    // The sales of February and November with VAT are 2,420 + 121. Adding one more document of
    // 1,210 would give 3,751, above the 3,025 that is answered with "S" below.
    EXPECT_EQ(Text("4T", "D_DA00"), "N") << "2,541.00 without the opening entry";

    // Adds 484 with VAT, which takes 2,541 to 3,025 and changes the answer.
    Venda(5, QDate(2018, 12, 10), "400", "84");
    // Imports again over the same return. The boxes are replaced, not added to: [7] is 100 + 400
    // and not 600.
    EXPECT_TRUE(ImportaLG(peTrimestre4));
    EXPECT_EQ(Import("4T", 7), Money(500));
    EXPECT_EQ(Import("4T", 80), Money(3500));
    EXPECT_EQ(Text("4T", "D_DA00"), "S") << "3,025.00";
}

TEST_P(Importacio303Test, AComplementaryDeductsWhatThePresentedReturnsPaid)
{
    Empresa303({{"E_303_PAG", "C"}});
    // The two returns with a D_FECHA are the presented ones; number 2, the one being filled, has
    // none.
    Declaracio303("1T", 0, {{"D_071", M("120").toVariant()}, {"D_FECHA", QDate(2018, 4, 20)}});
    Declaracio303("1T", 1, {{"D_071", M("30").toVariant()}, {"D_FECHA", QDate(2018, 5, 20)}});
    Declaracio303("1T", 2);
    Venda(1, QDate(2018, 2, 3), "1000", "210");
    EXPECT_TRUE(ImportaLG(peTrimestre1, true, 2));
    // 120 + 30 already paid. The quarter's 210 less that 150 leaves the 60 of [71].
    EXPECT_EQ(Import("1T", 70, 2), Money(150));
    EXPECT_EQ(Import("1T", 71, 2), Money(60));
    EXPECT_EQ(Import("1T", 71, 0), Money(120)) << "the presented return is left alone";
}

TEST_P(Importacio303Test, PeriodsWithoutMonthsOfTheirOwnAreNotImported)
{
    Empresa303();
    Declaracio303("AN", 0);
    EXPECT_FALSE(ImportaLG(peAnual));
    // D_SII_VOL is one of the fields a completed import fills, as the 2T test shows, so it serves
    // as the trace of a write.
    EXPECT_EQ(Text("AN", "D_SII_VOL"), "") << "nothing written";
}

TEST_P(Importacio303Test, OriginsOffered)
{
    Empresa303({{"E_SII", "N"}});
    Declaracio303("2T", 0, {{"D_REG_SIM", "S"}});
    Declaracio303("05", 0, {{"D_REG_SIM", "S"}});
    // Counts the accounting origin among those offered: 1 when it is there and 0 when it is not.
    const auto ofereix = [&](int parEmpresa, tPeriode parPeriode) {
        return fImportador.DonaTipusImportacionsDisponibles(*context, parEmpresa, parPeriode, false, "pestanya1")
            .count(tTXImportacio_LEDGA7);
    };
    // All three conditions have to hold for the origin to be withheld. The monthly return below
    // breaks one of them, and the change of E_SII to "S" another.
    EXPECT_EQ(ofereix(cEmpresa, peTrimestre2), 0u) << "simplified only, quarterly, outside the SII";
    EXPECT_EQ(ofereix(cEmpresa, peMes05), 1u);
    // With -1 as the company the origin is still offered, although with 0 nothing at all is.
    EXPECT_EQ(ofereix(-1, peTrimestre2), 1u);
    EXPECT_TRUE(fImportador.DonaTipusImportacionsDisponibles(*context, 0, peTrimestre2, false, "pestanya1").empty());
    Connexio().ExecSQL("UPDATE TXEMP SET E_SII='S' WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
    EXPECT_EQ(ofereix(cEmpresa, peTrimestre2), 1u);
    EXPECT_EQ(fImportador.DonaTipusImportacionsDisponibles(*context, cEmpresa, peTrimestre2, false, "pestanya1")
                  .count(tTXImportacio_Moduls),
              0u);
}

TEST_P(Importacio303Test, CopiesCarryOnlyWhatIsLeftAndDeductWhatWasPaid)
{
    // Into 1T from the exercise before: only [67].
    DbConnection& anterior = ObreAnyAnterior();
    // SetUp clears only the current exercise, so the rows in the previous one have to be deleted
    // here.
    anterior.ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
    anterior.ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
    Empresa(anterior, cEmpresa, {{"E_303", "S"}});
    // The 300 to compensate in D_072 is what must arrive. The 11 in D_009 is there to be noticed
    // if the copy took more than that.
    Declaracio(anterior, "303", cEmpresa, "4T", 0,
               {{"D_071", M("-300").toVariant()}, {"D_072", M("300").toVariant()}, {"D_COBRO", "C"},
                {"D_009", M("11").toVariant()}});
    Empresa303();
    Declaracio303("1T", 0, {{"D_009", M("500").toVariant()}});
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peTrimestre4, tdi_Normal, anterior, peTrimestre1,
                                             tdi_Normal, 0, 0));
    EXPECT_EQ(Import("1T", 67), Money(300));
    EXPECT_EQ(Import("1T", 9), Money(500)) << "nothing else copied";
    // The 500 already in [9] less the 300 brought into [67].
    EXPECT_EQ(Import("1T", 71), Money(200)) << "recomputed";

    // Into complementary returns: every box, and [70] the sum of the presented returns.
    Connexio().ExecSQL("UPDATE TX303 SET D_FECHA=:f, D_071=:r WHERE D_EMPRESA=:e",
                       DbParams({{"f", QDate(2018, 4, 20)}, {"r", M("300").toVariant()}, {"e", cEmpresa}}));
    // Has to come after the update above, which names no D_NUM_DEC: this way only return 0 carries
    // a date and counts as presented.
    Declaracio303("1T", 1);
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_Normal, Connexio(), peTrimestre1,
                                             tdi_ComplementariaoSustitutiva, 0, 1));
    EXPECT_EQ(Import("1T", 9, 1), Money(500));
    EXPECT_EQ(Import("1T", 70, 1), Money(300));
    // Gives return 1 a date and a result of 50, so that it counts as presented too.
    Connexio().ExecSQL("UPDATE TX303 SET D_FECHA=:f, D_071=:r WHERE D_EMPRESA=:e AND D_NUM_DEC=1",
                       DbParams({{"f", QDate(2018, 5, 20)}, {"r", M("50").toVariant()}, {"e", cEmpresa}}));
    Declaracio303("1T", 2);
    // The last two arguments are the numbers of the source return and of the target: 1 is copied
    // into 2.
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_ComplementariaoSustitutiva,
                                             Connexio(), peTrimestre1, tdi_ComplementariaoSustitutiva, 1, 2));
    // 300 + 50: every presented return of the period counts, not just the one copied from.
    EXPECT_EQ(Import("1T", 70, 2), Money(350));

    // Into the next period's first return: [70] is 0 whatever was presented.
    Declaracio303("2T", 0);
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_Ultima, Connexio(), peTrimestre2,
                                             tdi_Normal, 0, 0));
    // The 350 presented in 1T belongs to another period and must not be deducted here, although
    // the boxes are copied.
    EXPECT_EQ(Import("2T", 70), Money());
    EXPECT_EQ(Import("2T", 9), Money(500));
}

INSTANTIATE_TEST_SUITE_P(Motors, Importacio303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
