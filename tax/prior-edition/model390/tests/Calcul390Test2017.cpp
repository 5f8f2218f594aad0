// The 2017 computation of model 390: seven rate lines per group, group bits, the stored totals a
// computation without bits keeps, and a pass that changes nothing writing nothing.

#include "TX.Processos.Declaracio390.Calcul2017.h"

#include "Empresa2017Fixture.h"

#include <gtest/gtest.h>

namespace {

Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// A row in memory that counts its edits and posts.
class tFilaMemoria : public tTXFila390 {
public:
    // A field never set reads as 0, so each test fills in only the boxes it cares about.
    QVariant Valor(const QString& parCamp) const override { return fValors.value(parCamp, QVariant(0)); }
    void Posa(const QString& parCamp, const QVariant& parValor) override { fValors.insert(parCamp, parValor); }
    bool Editant() const override { return fEditant; }
    void Edita() override
    {
        // Each call counts, even on a row already in edit, so a needless Edita would show in the
        // counter.
        fEditant = true;
        ++Edicions;
    }
    void Grava() override
    {
        fEditant = false;
        ++Gravacions;
    }
    void Posa(int parCasella, const char* parImport) { Posa(CampCasella390(parCasella), M(parImport).toVariant()); }
    Money operator[](int parCasella) const { return Money::fromVariant(Valor(CampCasella390(parCasella))); }

    int Edicions = 0;
    int Gravacions = 0;

private:
    QHash<QString, QVariant> fValors;
    bool fEditant = false;
};

// Runs over the nine groups with a fresh row each time, so no total can come from another group's
// amounts.
TEST(Calcul390Test2017, EachGroupsBitsRebuildItsTotalsFromTheSevenRateLines)
{
    for (int g = 1; g <= 9; ++g) {
        const ed2017::tGrup390& grup = ed2017::Grups390()[size_t(g - 1)];
        tFilaMemoria fila;
        Money bases, quotes;
        for (int k = 0; k < 7; ++k) {
            // Bases of 100 to 700 and quotas of 1 to 7 differ in every line, so a line left out
            // changes the sums, 2800 and 28.
            fila.Posa(grup.Bases[size_t(k)], QByteArray::number(100 * (k + 1)).constData());
            fila.Posa(grup.Quotes[size_t(k)], QByteArray::number(k + 1).constData());
            bases += Money(100 * (k + 1));
            quotes += Money(k + 1);
        }
        // Deliberately wrong totals: they show whether a pass kept them or rebuilt them.
        fila.Posa(grup.TotalBase, "1");
        fila.Posa(grup.TotalQuota, "2");
        // Bits of another group keep this one's stored totals.
        ed2017::CalculaCaselles390(fila, ed2017::BitsGrup390(g == 1 ? 2 : 1));
        EXPECT_EQ(fila[grup.TotalBase], Money(1)) << "group " << g;
        EXPECT_EQ(fila[grup.TotalQuota], Money(2)) << "group " << g;
        EXPECT_TRUE(ed2017::CalculaCaselles390(fila, ed2017::BitsGrup390(g)));
        EXPECT_EQ(fila[grup.TotalBase], bases) << "group " << g;
        EXPECT_EQ(fila[grup.TotalQuota], quotes) << "group " << g;
        EXPECT_EQ(ed2017::BitsDeCasella390(grup.Bases[1]), ed2017::BitsGrup390(g));
        EXPECT_EQ(ed2017::BitsDeCasella390(grup.Quotes[6]), ed2017::BitsGrup390(g));
    }
    // Each group has two adjacent bits: group 1 has bits 0 and 1, which is 3, and group 9 has bits
    // 16 and 17, 65536 + 131072 = 196608.
    EXPECT_EQ(ed2017::BitsGrup390(1), 3u);
    EXPECT_EQ(ed2017::BitsGrup390(9), 196608u);
    // 48 is a group's total and 1 lies outside the groups, so neither asks for a rebuild.
    EXPECT_EQ(ed2017::BitsDeCasella390(48), 0u);
    EXPECT_EQ(ed2017::BitsDeCasella390(1), 0u);
}

// The lines hold quotas of 4 and 7 while total 49 says 50. Without bits the deductions must start
// from that 50, not from the lines.
TEST(Calcul390Test2017, WithoutBitsTheStoredTotalsStandAndTheDeductionsComeFromThem)
{
    tFilaMemoria fila;
    fila.Posa(190, "100");
    fila.Posa(191, "4");
    fila.Posa(193, "7");
    fila.Posa(49, "50");   // disagrees with its lines
    fila.Posa(598, "5.5");
    fila.Posa(61, "1");
    fila.Posa(652, "2");
    fila.Posa(62, "3");
    fila.Posa(63, "4");
    fila.Posa(522, "5");
    fila.Posa(1, "1000");
    fila.Posa(2, "210");
    EXPECT_TRUE(ed2017::CalculaCaselles390(fila, 0));
    EXPECT_EQ(fila[49], Money(50));
    EXPECT_EQ(fila[64], M("70.5"));  // 50 + 5.5 + 1 + 2 + 3 + 4 + 5, nothing more
    EXPECT_EQ(fila[47], Money(210));
    // 210 in box 47 less the 70.5 deducted is 139.5, which passes unchanged to 84 and 86 because
    // no share or other amount is set.
    EXPECT_EQ(fila[65], M("139.5"));
    EXPECT_EQ(fila[84], M("139.5"));
    EXPECT_EQ(fila[86], M("139.5"));
}

TEST(Calcul390Test2017, TheCommonTerritoryShareAndItsAbsence)
{
    tFilaMemoria cap;
    // Box 87, the share, is left unset; the amounts that depend on it are filled so that their
    // clearing can be seen.
    for (int c = 88; c <= 94; ++c)
        cap.Posa(c, "9");
    cap.Posa(85, "10");
    cap.Posa(1, "100");
    cap.Posa(2, "30");
    ed2017::CalculaCaselles390(cap, 0);
    for (int c = 87; c <= 94; ++c)
        EXPECT_EQ(cap[c], Money()) << c;
    EXPECT_EQ(cap[85], Money(10));
    // Without a share the result is 30 - 10 = 20, and box 85 is kept.
    EXPECT_EQ(cap[86], Money(20));

    tFilaMemoria comu;
    // With a share of 60 %, the 1000 of box 658 gives 600 in 92 and 94. Boxes 85 and 86, used when
    // there is no share, go back to 0.
    comu.Posa(87, "60");
    comu.Posa(658, "1000");
    comu.Posa(85, "10");
    comu.Posa(86, "10");
    ed2017::CalculaCaselles390(comu, 0);
    EXPECT_EQ(comu[84], Money(1000));
    EXPECT_EQ(comu[92], Money(600));
    EXPECT_EQ(comu[94], Money(600));
    EXPECT_EQ(comu[85], Money());
    EXPECT_EQ(comu[86], Money());
}

TEST(Calcul390Test2017, ACashBasisBoxClearedByThePassLeavesItsTotalAtOnce)
{
    tFilaMemoria fila;
    fila.Posa(QStringLiteral("D_IVA_CAJ"), QStringLiteral("N"));
    fila.Posa(643, "500");
    fila.Posa(1, "100");
    EXPECT_TRUE(ed2017::CalculaCaselles390(fila, 0));
    EXPECT_EQ(fila[643], Money());
    // 100 and not 600: the total must be added up after box 643 is cleared, within the same pass.
    EXPECT_EQ(fila[33], Money(100));

    tFilaMemoria caixa;
    // A lower-case "s" also counts as yes, so the box and its total keep the 500.
    caixa.Posa(QStringLiteral("D_IVA_CAJ"), QStringLiteral("s"));
    caixa.Posa(643, "500");
    ed2017::CalculaCaselles390(caixa, 0);
    EXPECT_EQ(caixa[643], Money(500));
    EXPECT_EQ(caixa[33], Money(500));
}

TEST(Calcul390Test2017, APassThatChangesNothingNeitherEditsNorPosts)
{
    tFilaMemoria fila;
    fila.Posa(192, "1000");
    fila.Posa(193, "70");
    // The first pass brings the totals up to date in one edit and one post, however many boxes
    // change.
    EXPECT_TRUE(ed2017::CalculaCaselles390(fila, ed2017::BitsGrup390(1)));
    EXPECT_EQ(fila.Edicions, 1);
    EXPECT_EQ(fila.Gravacions, 1);
    // The totals already agree, so the pass returns false and both counters stay at 1.
    EXPECT_FALSE(ed2017::CalculaCaselles390(fila, ed2017::BitsGrup390(1)));
    EXPECT_EQ(fila.Edicions, 1);
    EXPECT_EQ(fila.Gravacions, 1);
    // A row the caller edits stays in edit.
    fila.Edita();
    fila.Posa(555, "10");
    EXPECT_TRUE(ed2017::CalculaCaselles390(fila, ed2017::BitsGrup390(1)));
    // The pass didn't open this edit, so it leaves the posting to the caller. The new line is
    // counted all the same: 1000 + 10 = 1010.
    EXPECT_TRUE(fila.Editant());
    EXPECT_EQ(fila[48], Money(1010));
}

TEST(Calcul390Test2017, TheProposedQuotaOfEachRateLine)
{
    // Pairs from inside and outside the groups, among them a rate with decimals, 1.75.
    const struct {
        int base;
        int quota;
        const char* tipus;
    } casos[] = {{192, 193, "7"},   {555, 556, "8"},   {194, 195, "16"}, {557, 558, "18"}, {591, 592, "8"},
                 {585, 586, "18"},  {508, 509, "7"},   {605, 606, "21"}, {1, 2, "4"},     {41, 42, "1.75"}};
    for (const auto& c : casos) {
        const tParellaQuota390* parella = ed2017::ParellaDeBase390(c.base);
        ASSERT_NE(parella, nullptr) << c.base;
        EXPECT_EQ(parella->Quota, c.quota);
        EXPECT_EQ(parella->Tipus, M(c.tipus)) << c.base;
    }
    // The 63 are the nine groups with seven rate lines each; the other 23 pairs lie outside them.
    EXPECT_EQ(ed2017::ParellesQuota390().size(), 23 + 63);
    // The lookup goes by base only: 193 is a quota, so it has no pair.
    EXPECT_EQ(ed2017::ParellaDeBase390(193), nullptr);
    EXPECT_EQ(QuotaAutomatica390(M("12.35"), M("8")), M("0.99"));
    EXPECT_EQ(QuotaAutomatica390(M("1000"), M("7")), M("70"));
}

// The table's own row on both engines: the boxes of the 2017 lines are read and written.
class Calcul390BdTest2017 : public Empresa2017Test {};

TEST_P(Calcul390BdTest2017, RecalculaOnAStoredRowOfThe2017Table)
{
    // The returns go before their company, so the inserts below start with no rows of this number.
    Connexio().ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA=5391");
    Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=5391");
    Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE) VALUES (5391,'CALCULO 2017')");
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_193,D_596,D_049,D_598) VALUES "
                       "(5391,'AN',0,7,3,7,3)");
    tM72Taula taula(context);
    taula.Connection = &Connexio();
    taula.TableName = QStringLiteral("TX390");
    // Narrows the table to the single row under test, because the computation works on the current
    // row.
    taula.SetFilter(QStringLiteral("(D_EMPRESA=5391) AND (D_PERIODO='AN') AND (D_NUM_DEC=0)"));
    taula.SetFiltered(true);
    taula.Open();
    ASSERT_FALSE(taula.IsEmpty());
    EXPECT_TRUE(ed2017::Recalcula390(taula));
    EXPECT_EQ(Money::fromVariant(Valor("SELECT D_064 FROM TX390 WHERE D_EMPRESA=5391 AND D_NUM_DEC=0")), Money(10));
    // The first pass left the stored row up to date, so a second one finds nothing to change.
    EXPECT_FALSE(ed2017::Recalcula390(taula));
}

INSTANTIATE_TEST_SUITE_P(Motors, Calcul390BdTest2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
