/*
 * Checks the VAT totals row that DonaDadesIVAComptabilitat computes from ledger entries against
 * amounts worked out by hand, and checks that the other ways to the same figures agree with it. A
 * case posts documents through the fixture's helpers, asks for a month span in period or annual
 * mode, and reads the single row of LGTEM back by column name. Later cases read the lines once
 * into a tLiniesComptabilitatLG, built after the postings, and compare its rows column by column
 * with those of separate queries. The TotalsIVA cases run on both database engines, and the check
 * of the table's definition needs none.
 */
#include "ComptabilitatFixture.h"
#include "LG.Calculs.IVA.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <QFile>
#include <QHash>

#include "WinPaths.h"

namespace {

using Fila = QHash<QString, QVariant>;

// Each case starts from the books the base fixture opens. A case that needs another year or a
// fresh start calls Obre first, and only then writes settings with Ini and posts entries.
class TotalsIVA : public ComptabilitatTest {
protected:
    // The defaults ask for the first quarter in period mode (Mode 0), so a case sets only what
    // differs. Mode 1 asks for the year, and the month bounds have to be widened along with it.
    struct Peticio {
        QString Periode = QStringLiteral("1");
        int Primer = 1;
        int Ultim = 3;
        QString Tipus = QStringLiteral("T");
        int Mode = 0;
        bool Liquidacions = false;
        bool GravaProrrata = false;
    };

    // The row of LGTEM by column name; empty when the table has none.
    Fila Calcula(const Peticio& p, const tLiniesComptabilitatLG* parLinies = nullptr)
    {
        // The values are copied into fila before this local ends, so callers never hold a
        // reference to taula or depend on the temporary connection.
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        // caixa is filled by this call. It is a member, so a case can look at it after Calcula
        // returns, but the next call uses the same variable.
        tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(*context, connexio, p.Periode, p.Primer, p.Ultim, p.Tipus,
                                                            false, p.Mode, 1, caixa, p.Liquidacions, p.GravaProrrata,
                                                            parLinies);
        EXPECT_EQ(taula.Nom(), "LGTEM");
        EXPECT_EQ(taula.FieldCount(), 316);
        Fila fila;
        // A table without a row is a valid outcome, which callers see as an empty hash. For this
        // reason the check for exactly one row comes after this return, while the name and column
        // count are checked in both cases.
        if (taula.RecordCount() == 0)
            return fila;
        EXPECT_EQ(taula.RecordCount(), 1);
        taula.First();
        // Values stay as QVariant so that a NULL column can still be told apart from a zero one,
        // which Buida relies on.
        for (int i = 0; i < taula.FieldCount(); ++i)
            fila.insert(taula.Field(i).Nom, taula.FieldValue(i));
        return fila;
    }
    // Quarter n covers months 3n-2 to 3n: quarter 2 gives 4 to 6, and quarter 4 gives 10 to 12.
    Fila Trimestre(int parTrimestre)
    {
        Peticio p;
        p.Periode = QString::number(parTrimestre);
        p.Primer = 3 * parTrimestre - 2;
        p.Ultim = 3 * parTrimestre;
        return Calcula(p);
    }
    // Periode and Tipus keep their defaults of "1" and "T"; the year is asked for by Mode 1
    // together with months 1 to 12.
    Fila Anual(bool parLiquidacions = false, bool parGravaProrrata = false)
    {
        Peticio p;
        p.Primer = 1;
        p.Ultim = 12;
        p.Mode = 1;
        p.Liquidacions = parLiquidacions;
        p.GravaProrrata = parGravaProrrata;
        return Calcula(p);
    }

    // A sale: customer 43000001, income 70000001, output VAT on 47700001.
    void Venda(int parNumero, const QDate& parData, const char* parBase, const char* parQuota, const char* parTipus,
               const char* parSerie = "A", const char* parTotal = nullptr)
    {
        // Without an explicit total the customer is charged base plus quota, so "1000" and "210"
        // post 1210 and the entry balances.
        const QString total = parTotal ? QLatin1String(parTotal) : (Diners(parBase) + Diners(parQuota)).toString();
        // The line list takes a plain char pointer, so this array has to live until Document
        // returns.
        const QByteArray t = total.toLatin1();
        Document("V", parNumero, parData,
                 {{43000001, "D", t.constData()}, {70000001, "H", parBase}, {47700001, "H", parQuota, "O", parTipus}},
                 parSerie);
    }
    // A purchase: purchases 60000001, input VAT on 47200001, supplier 40000001.
    void Compra(int parNumero, const QDate& parData, const char* parBase, const char* parQuota, const char* parTipus)
    {
        // The supplier's credit is derived from the two debits, so the entry balances whatever the
        // sign: -100 and -21 give -121.
        const QByteArray total = (Diners(parBase) + Diners(parQuota)).toString().toLatin1();
        Document("C", parNumero, parData,
                 {{60000001, "D", parBase}, {47200001, "D", parQuota, "O", parTipus}, {40000001, "H", total.constData()}});
    }

    // QHash::value returns an empty value for an unknown key, which would read as zero and let a
    // misspelt column satisfy an expected Money(). The explicit contains check turns that into a
    // failure, and the case goes on.
    static Money D(const Fila& f, const char* c)
    {
        if (!f.contains(QLatin1String(c)))
            ADD_FAILURE() << "no column " << c;
        return Money::fromVariant(f.value(QLatin1String(c)));
    }
    // True for a NULL column and equally for a name the row does not hold, since the lookup then
    // gives an invalid QVariant. Use it with column names known to be in the table.
    static bool Buida(const Fila& f, const char* c) { return f.value(QLatin1String(c)).isNull(); }
    // "column: value/other" of every column where the rows differ.
    static std::string Diferencies(const Fila& a, const Fila& b)
    {
        // Compares the stored values themselves, without turning them into Money first. Two empty
        // rows give an empty text, so a case that relies on this also needs an expectation on
        // actual figures.
        QStringList d;
        for (const QString& c : ColumnesTaulaIVA())
            if (a.value(c) != b.value(c))
                d << c + QStringLiteral(": ") + a.value(c).toString() + u'/' + b.value(c).toString();
        return d.join(QStringLiteral(", ")).toStdString();
    }

    // "column: row/table" of every column where the row kept without a table differs from the
    // table's (NULL there reads 0), and every column the row has that the table lacks.
    static std::string Diferencies(const QHash<QString, Money>& parFila, const Fila& parTaula)
    {
        QStringList d;
        // The second loop walks the table's own columns and would never meet a stray key of
        // parFila, so those are looked for first.
        for (auto it = parFila.cbegin(); it != parFila.cend(); ++it)
            if (!ColumnesTaulaIVA().contains(it.key()))
                d << it.key() + QStringLiteral(": not in the table");
        for (const QString& c : ColumnesTaulaIVA()) {
            // This column holds the text "S" or "N" or is NULL, so it cannot be compared as an
            // amount.
            if (c == QLatin1String("FALTA_IBAN"))
                continue;
            const Money taula = Money::fromVariant(parTaula.value(c));
            // A column missing from parFila reads as a default Money, that is zero, and so matches
            // both NULL and 0 in the table.
            if (parFila.value(c) != taula)
                d << c + QStringLiteral(": ") + parFila.value(c).toString() + u'/' + taula.toString();
        }
        return d.join(QStringLiteral(", ")).toStdString();
    }

    // Holds what the latest Calcula left in it. A case comparing two computations has to copy it
    // between them.
    bool caixa = false;
};

// One sale and one purchase within the quarter, with two entries that must leave no trace: a sale
// dated on the first day of the next quarter and an entry in the general book, although that one
// also posts to the output VAT subaccount.
TEST_P(TotalsIVA, SalesAtOneRateAndOrdinaryPurchases)
{
    Venda(1, QDate(2018, 2, 10), "1000", "210", "21");
    Compra(1, QDate(2018, 3, 5), "500", "105", "21");
    Venda(2, QDate(2018, 4, 1), "777", "163.17", "21");              // next quarter
    Document(" ", 3, QDate(2018, 2, 11), {{43000001, "D", "50"}, {47700001, "H", "50", "O", "21"}});  // book Z
    const Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_21"), Money(1000));
    EXPECT_EQ(D(f, "IVA_21"), Money(21));
    EXPECT_EQ(D(f, "IVA_DEV_21"), Money(210));
    // The same sale shows twice: under its rate (suffix 21) and under its group (suffix 3). A
    // suffix of 1, 2 or 3 is a group's number, not a percentage.
    EXPECT_EQ(D(f, "BI_3"), Money(1000));
    EXPECT_EQ(D(f, "IVA_3"), Money(21));
    EXPECT_EQ(D(f, "IVA_DEV_3"), Money(210));
    EXPECT_EQ(D(f, "BI_2"), Money());
    // A group without sales has a zero base but a NULL rate, whereas IVIN_2 below still gives the
    // period's default of 10.
    EXPECT_TRUE(Buida(f, "IVA_2"));
    EXPECT_TRUE(Buida(f, "IVA_10"));
    EXPECT_EQ(D(f, "IVIN_2"), Money(10));
    EXPECT_EQ(D(f, "IVIN_3"), Money(21));
    EXPECT_EQ(D(f, "IVSIN2"), Money(10));
    EXPECT_EQ(D(f, "IVSIN3"), Money(21));
    EXPECT_EQ(D(f, "BI_DED_1"), Money(500));
    EXPECT_EQ(D(f, "IVA_DED_1"), Money(105));
    EXPECT_EQ(D(f, "INTERCOB21"), Money(500));
    EXPECT_EQ(D(f, "INTERCOQ21"), Money(105));
    EXPECT_EQ(D(f, "INTERCORRB"), Money(500));
    EXPECT_EQ(D(f, "IVA_DEVT"), Money(210));
    EXPECT_EQ(D(f, "IVA_DEDT"), Money(105));
    // Output 210 less input 105 leaves 105.
    EXPECT_EQ(D(f, "RESULTADO"), Money(105));
    EXPECT_EQ(D(f, "SUMA_BI"), Money(1000));
    // These two columns are filled by the annual computation with settlements, so a quarter leaves
    // them NULL.
    EXPECT_TRUE(Buida(f, "FALTA_IBAN"));
    EXPECT_TRUE(Buida(f, "RELI_ACOM"));
    EXPECT_FALSE(caixa);
}

// Twenty rates that have no columns of their own are posted first, and 21 and 10 come last. If the
// extra rates used up or spilled into the places of the known ones, the 300 and 200 would come out
// wrong.
TEST_P(TotalsIVA, ManyDistinctRatesNeverOverwriteOtherBuckets)
{
    int numero = 0;
    for (const char* tipus : {"1", "2", "3", "5", "6", "9", "11", "12", "13", "14", "15", "17", "19", "20", "22", "23",
                              "24", "25", "26", "27"})
        Venda(++numero, QDate(2018, 1, 15), "100", "1", tipus);
    Venda(++numero, QDate(2018, 1, 20), "300", "63", "21");
    Venda(++numero, QDate(2018, 1, 21), "200", "20", "10");
    const Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_21"), Money(300));
    EXPECT_EQ(D(f, "IVA_DEV_21"), Money(63));
    EXPECT_EQ(D(f, "BI_10"), Money(200));
    EXPECT_EQ(D(f, "IVA_DEV_10"), Money(20));
    // The sale at 1 percent has a quota of 1, yet this stays zero: the suffix names the first
    // group, not that rate.
    EXPECT_EQ(D(f, "IVA_DEV_1"), Money());
}

// The general rate in Spain went from 18 to 21 percent in September 2012, so months 6 to 9 hold
// sales at both rates.
TEST_P(TotalsIVA, ASpanAcrossARateChangeTakesEachPeriodsRates)
{
    Obre(2012);
    Venda(1, QDate(2012, 6, 20), "1000", "180", "18");
    Venda(2, QDate(2012, 9, 20), "500", "105", "21");
    Peticio p;
    p.Periode = QStringLiteral("2");
    p.Primer = 6;
    p.Ultim = 9;
    Fila f = Calcula(p);
    EXPECT_EQ(D(f, "IVA_18"), Money(18));
    EXPECT_EQ(D(f, "IVA_21"), Money(21));
    EXPECT_EQ(D(f, "BI_3"), Money(1500));
    EXPECT_EQ(D(f, "IVA_DEV_3"), Money(285));
    // The group mixes both rates, so its rate is worked out from its totals: 285 / 1500 = 19
    // percent, which neither sale was posted at.
    EXPECT_EQ(D(f, "IVA_3"), Diners("19")) << "effective rate of the group";
    EXPECT_EQ(D(f, "IVIN_3"), Money(18)) << "defaults from a span starting in June";
    EXPECT_EQ(D(f, "IVIN_2"), Money(8));
    // The defaults follow the month the span starts in: June gives 18 and 8, July gives 21 and 10.
    // Neither sale falls in July or August, so the group's own rate is NULL while the defaults are
    // still there.
    p.Primer = 7;
    p.Ultim = 8;
    f = Calcula(p);
    EXPECT_EQ(D(f, "IVIN_3"), Money(21));
    EXPECT_EQ(D(f, "IVIN_2"), Money(10));
    EXPECT_TRUE(Buida(f, "IVA_3"));
}

TEST_P(TotalsIVA, RectifyingInvoicesOnlyFrom2014)
{
    // Sales in this series count as rectifying. The negative sale then leaves BI_21 for the RC
    // boxes, but it still lowers the total output VAT.
    Ini({{"I_SERIE_R", QStringLiteral("R")}});
    Venda(1, QDate(2018, 2, 1), "-100", "-21", "21", "R");
    Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_DEV_RC"), Money(-100));
    EXPECT_EQ(D(f, "IVA_DEV_RC"), Money(-21));
    EXPECT_EQ(D(f, "BI_21"), Money());
    EXPECT_EQ(D(f, "IVA_DEVT"), Money(-21));

    // The same sale and the same setting in 2013: the amount stays in its rate's box as a negative
    // base, and the RC box remains zero.
    Obre(2013);
    Ini({{"I_SERIE_R", QStringLiteral("R")}});
    Venda(1, QDate(2013, 2, 1), "-100", "-21", "21", "R");
    f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_DEV_RC"), Money());
    EXPECT_EQ(D(f, "BI_21"), Money(-100));
}

// Domestic purchases of current goods and of investment goods, ordinary and rectifying: each
// family's deductible boxes take its own purchases less its own rectifying ones, in the quarter
// as in the year.
TEST_P(TotalsIVA, RectifyingDomesticPurchasesComeOffTheirOwnFamilysBoxes)
{
    Ini({{"I_SERIE_R", QStringLiteral("R")}});
    // Like Compra, but with the purchase subaccount and the series open. The number doubles as the
    // day of February, so it has to be a valid one.
    const auto compra = [&](int parNumero, qint64 parSubcompte, const char* parBase, const char* parQuota,
                            const char* parSerie) {
        const QByteArray total = (Diners(parBase) + Diners(parQuota)).toString().toLatin1();
        Document("C", parNumero, QDate(2018, 2, parNumero),
                 {{parSubcompte, "D", parBase},
                  {47200001, "D", parQuota, "O", "21"},
                  {40000001, "H", total.constData()}},
                 parSerie);
    };
    compra(1, 60000001, "500", "105", "A");
    compra(2, 21300001, "1000", "210", "A");
    compra(3, 60000001, "-100", "-21", "R");
    compra(4, 21300001, "-200", "-42", "R");
    // The ordinary boxes keep the whole 500 and 1000. The rectifying purchases of both families
    // add up apart: -100 and -200 give -300, and -21 and -42 give -63. The quarter and the year
    // must agree because all the purchases are in February.
    for (const Fila& f : {Trimestre(1), Anual()}) {
        EXPECT_EQ(D(f, "INTERCORRB"), Money(500));
        EXPECT_EQ(D(f, "INTERCORRQ"), Money(105));
        EXPECT_EQ(D(f, "INTERINVEB"), Money(1000));
        EXPECT_EQ(D(f, "INTERINVEQ"), Money(210));
        EXPECT_EQ(D(f, "BI_DED_RC"), Money(-300));
        EXPECT_EQ(D(f, "IVA_DED_RC"), Money(-63));
    }
}

TEST_P(TotalsIVA, CompensationCarriedFromEarlierPeriodsPerQuarter)
{
    Subcompte(47000001);
    // The subaccount must exist for the update to reach it. The first quarter takes only the
    // opening 300. The second takes 300 + 50 - 20 = 330, so the credit of May counts and the 1000
    // of June does not.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA00_D=300, S_SUMA02_D=50, S_SUMA05_H=20, S_SUMA06_D=1000 "
                                      "WHERE S_NUMERO=47000001"));
    Venda(1, QDate(2018, 2, 10), "1000", "210", "21");
    Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "COMP_ANTER"), Money(300)) << "first quarter: the opening balance";
    // Output 210 less the 300 carried over gives -90.
    EXPECT_EQ(D(f, "RESULTADO"), Money(-90));
    f = Trimestre(2);
    EXPECT_EQ(D(f, "COMP_ANTER"), Money(330)) << "second quarter: January to May";
    EXPECT_EQ(Diferencies(DonaFilaIVAPeriode(*context, QStringLiteral("2"), 4, 6, 1), f), "")
        << "the row without a table carries the same compensation";
}

// The balances read once answer every question as its own query does, to the cent: groups of
// three digits, the opening entry, spans that go round the year, kind 3, subaccounts outside the
// account asked.
TEST_P(TotalsIVA, TheBalancesReadOnceAnswerAsTheirOwnQuery)
{
    // The numbers sit on the edges of the accounts asked for. 47000999 is the last one under
    // 47000, 47001000 belongs to 4700 but not to 47000, and 47700001 lies above the range that is
    // read.
    for (const qint64 numero : {47000001, 47000002, 47000999, 47001000, 47090001, 47200001, 47500000, 47700001})
        Subcompte(numero);
    // No WHERE here: every subaccount gets these figures, and the three updates that follow change
    // single ones. Their order matters, since running this one later would wipe them out.
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA00_D=300.25, S_SUMA00_H=12.5, S_SALANT_D=7, S_SALANT_H=2.01, "
                                      "S_SUMA01_D=10, S_SUMA02_D=50, S_SUMA03_H=4.44, S_SUMA05_H=20, S_SUMA06_D=1000, "
                                      "S_SUMA10_D=1.01, S_SUMA11_H=3, S_SUMA12_D=99.99, S_SUMA12_H=0.01"));
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA02_D=7.77, S_SUMA00_H=0 WHERE S_NUMERO=47000002"));
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA11_D=5.55, S_SALANT_H=40 WHERE S_NUMERO=47090001"));
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA00_D=0.03 WHERE S_NUMERO=47500000"));
    struct Pregunta {
        qint64 Compte;
        int Primer, Ultim, Tipus;
    };
    // The account may be a prefix of any length or a full subaccount. A span such as 11 to 2 goes
    // round the end of the year, and 4712 matches none of the subaccounts created above.
    const Pregunta preguntes[] = {{47000, 0, 0, 3},    {47000, 1, 5, 0},  {47000, 1, 0, 0},   {47000, 1, 12, 0},
                                  {4700, 10, 12, 0},   {4709, 10, 12, 0}, {4709, 1, 12, 0},   {47500000, 1, 12, 0},
                                  {470, 11, 2, 0},     {470, 4, 6, 0},    {47000002, 1, 3, 0}, {47000, 0, 0, 0},
                                  {47500000, 0, 0, 3}, {4712, 1, 12, 0}};
    // Built after the updates, because its answers come from the balances as they are read here.
    tSaldosComptesLG saldos(*context, 47000000, 47599999);
    for (const Pregunta& p : preguntes) {
        SCOPED_TRACE(std::to_string(p.Compte) + " months " + std::to_string(p.Primer) + " to " + std::to_string(p.Ultim)
                     + " kind " + std::to_string(p.Tipus));
        // Fresh results for each question, so that figures left from an earlier one cannot hide a
        // difference.
        tResultatCalculaSubcomptes propi, llegit;
        CalculaSubcomptes(*context, {p.Compte}, p.Primer, p.Ultim, 0, QString(), p.Tipus, false, 1, propi);
        saldos.Calcula(p.Compte, p.Primer, p.Ultim, 0, p.Tipus, 1, llegit);
        EXPECT_EQ(llegit.SaldoDMes, propi.SaldoDMes);
        EXPECT_EQ(llegit.SaldoHMes, propi.SaldoHMes);
        EXPECT_EQ(llegit.SaldoDAcu, propi.SaldoDAcu);
        EXPECT_EQ(llegit.SaldoHAcu, propi.SaldoHAcu);
        EXPECT_EQ(llegit.SaldoAnt, propi.SaldoAnt);
        EXPECT_EQ(llegit.SaldoIni, propi.SaldoIni);
        EXPECT_EQ(llegit.SaldoPre, propi.SaldoPre);
    }
    tResultatCalculaSubcomptes r;
    saldos.Calcula(47000, 1, 12, 0, 0, 1, r);
    // Three subaccounts fall under 47000. Two have debits of 10 + 50 + 1000 + 1.01 + 99.99 = 1161,
    // and 47000002 has 7.77 in place of the 50, so 1118.77. Together that is 3440.77, which leaves
    // out the opening entry and 47001000.
    EXPECT_EQ(r.SaldoDMes, Money::fromString(QStringLiteral("3440.77"))) << "the case has figures";
}

// Modes 0 and 1 are the ones the other cases use. With another mode the table is still created
// with its name and 316 columns, which Calcula checks before it returns the empty row.
TEST_P(TotalsIVA, AnUnknownModeGivesATableWithoutARow)
{
    Peticio p;
    p.Mode = 2;
    EXPECT_TRUE(Calcula(p).isEmpty());
}

TEST_P(TotalsIVA, DefinitiveProRataIsRoundedUpAndStoredOnlyWhenAsked)
{
    struct Cas {
        const char* Gravades;
        const char* Exemptes;
        int Esperat;
    };
    // Taxed sales over all sales: 862 of 1000 is 86.2 percent and goes up to 87, while 860 of 1000
    // is exactly 86 and has to stay there.
    for (const Cas& c : {Cas{"862", "138", 87}, Cas{"860", "140", 86}}) {
        Obre(2018);
        // The provisional percentage carried from the year before. It applies to January to
        // September, and the last quarter takes the definitive one.
        Ini({{"I_PROR_ANT", 80}});
        Venda(1, QDate(2018, 5, 1), c.Gravades, "0", "21");
        // The exempt sale has no VAT line; its income line is marked "X". It enters the pro rata
        // only as part of the total sales.
        Document("V", 2, QDate(2018, 6, 1), {{43000001, "D", c.Exemptes}, {70000002, "H", c.Exemptes, "X"}});
        Compra(1, QDate(2018, 2, 1), "500", "100", "21");
        Compra(2, QDate(2018, 11, 1), "500", "100", "21");
        Subcompte(63400000);
        Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA03_D=5 WHERE S_NUMERO=63400000"));
        Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA03_H=10 WHERE S_NUMERO=47200001"));

        Fila f = Anual(false, false);
        const Money esperat(c.Esperat);
        SCOPED_TRACE(c.Esperat);
        // Each purchase has a quota of 100. February's gives 80 and November's gives 87, so 167 in
        // the first case and 166 in the second.
        EXPECT_EQ(D(f, "INTERCOQ21"), Money(80) + esperat) << "months 1-9 at 80, the last quarter at the definitive";
        // The 5 posted to 63400000, less the part of the 10 credited to 47200001 that is not
        // deductible. At 87 percent that is 5 - 13 / 10 = 3.7, and at 86 percent 3.6.
        EXPECT_EQ(D(f, "REG_PRORR"), Money(5) - (Money(100) - esperat) / Money(10));
        EXPECT_EQ(D(f, "IVA_21"), Money(21));
        // The percentage reduces the quotas only; the bases of both purchases count whole.
        EXPECT_EQ(D(f, "INTERCORRB"), Money(1000));
        auto query = Connexio().Open(QStringLiteral("SELECT I_PROR_SIG FROM LGINI"));
        ASSERT_TRUE(query->Next());
        EXPECT_EQ(query->Value(0).toInt(), 0) << "not stored outside an import";
        // Lets go of the open query on LGINI before the next call, which writes to that table.
        query.reset();

        // Only the stored percentage matters here, so the row is ignored.
        Anual(false, true);
        query = Connexio().Open(QStringLiteral("SELECT I_PROR_SIG FROM LGINI"));
        ASSERT_TRUE(query->Next());
        EXPECT_EQ(query->Value(0).toInt(), c.Esperat);
    }
}

// The year has a deductible quota of 300 and no sales. The 100 posted to 47090001 is not added to
// it: the expected amount is 300 in both halves, and the IBAN only decides whether it goes to
// RELI_ACOM or RELI_ADEV.
TEST_P(TotalsIVA, NegativeLastResultWithRefundsPendingAndNoIBAN)
{
    Compra(1, QDate(2018, 11, 5), "1000", "300", "21");
    Subcompte(47090001);
    Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA05_D=100 WHERE S_NUMERO=47090001"));
    Fila f = Anual(true);
    EXPECT_EQ(f.value(QStringLiteral("FALTA_IBAN")).toString(), "S");
    EXPECT_EQ(D(f, "RELI_ACOM"), Money(300));
    EXPECT_EQ(D(f, "RELI_ADEV"), Money());
    EXPECT_EQ(D(f, "RESLIQ_95"), Money());

    Ini({{"I_IBAN", QStringLiteral("ES9121000418450200051332")}});
    f = Anual(true);
    EXPECT_EQ(f.value(QStringLiteral("FALTA_IBAN")).toString(), "N");
    EXPECT_EQ(D(f, "RELI_ADEV"), Money(300));
    EXPECT_EQ(D(f, "RELI_ACOM"), Money());
}

// The invoice of 1210 reaches the rate's boxes only as it is collected, while the IVCJ columns
// show the whole invoice from the start.
TEST_P(TotalsIVA, CashBasisSaleAccruesThroughItsCollections)
{
    Ini({{"I_IVACAJA", QStringLiteral("S")}});
    Venda(1, QDate(2018, 2, 10), "1000", "210", "21");
    Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_21"), Money()) << "not collected yet";
    EXPECT_EQ(D(f, "IVCJ_V_BI"), Money(1000));
    EXPECT_EQ(D(f, "IVCJ_V_QU"), Money(210));
    EXPECT_FALSE(caixa);

    // 605 is half of 1210, so half the base and half the quota accrue: 500 and 105. caixa turns
    // true now, since it was still false with the sale alone.
    Document("B", 1, QDate(2018, 3, 1), {{43000001, "H", "605"}, {57200001, "D", "605"}});
    f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_21"), Money(500));
    EXPECT_EQ(D(f, "IVA_DEV_21"), Money(105));
    EXPECT_EQ(D(f, "IVCJ_V_BI"), Money(1000));
    EXPECT_TRUE(caixa);

    // Same book and number as the first collection but another date. Both halves must add up to
    // the full 1000 and 210 without counting the invoice twice in the IVCJ columns.
    Document("B", 1, QDate(2018, 3, 20), {{43000001, "H", "605"}, {57200001, "D", "605"}});
    f = Trimestre(1);
    EXPECT_EQ(D(f, "BI_21"), Money(1000));
    EXPECT_EQ(D(f, "IVA_DEV_21"), Money(210));
    EXPECT_EQ(D(f, "IVCJ_V_BI"), Money(1000)) << "the invoice is counted once";
    EXPECT_EQ(D(f, "IVCJ_V_QU"), Money(210));
}

// Of the 1210 invoiced in 2017, 605 was collected that year. No collection is posted in 2018, yet
// the remaining 605 accrues in the last quarter as 500 of base and 105 of quota.
TEST_P(TotalsIVA, PreviousYearsUnpaidCashBasisInvoiceAccruesInDecember)
{
    Ini({{"I_IVACAJA", QStringLiteral("S")}});
    // The whole case rests on movements of 2017, so without the previous year's connection there
    // is no point in going on.
    ASSERT_TRUE(Anterior().Connected());
    Document("V", 9, QDate(2017, 6, 1),
             {{43000001, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}}, "A", "0", true);
    Document("B", 9, QDate(2017, 7, 1), {{43000001, "H", "605"}, {57200001, "D", "605"}}, "A", "0", true);
    Peticio p;
    p.Periode = QStringLiteral("4");
    p.Primer = 10;
    p.Ultim = 12;
    const Fila f = Calcula(p);
    EXPECT_EQ(D(f, "BI_21"), Money(500));
    EXPECT_EQ(D(f, "IVA_DEV_21"), Money(105));
}

TEST_P(TotalsIVA, ReverseChargeServiceFromAnEUSupplier)
{
    Subcompte(40000002, QStringLiteral("FR12345678901"), QStringLiteral("F"));
    // The document has no VAT line; the expense line carries class "V" and the rate. The quota is
    // worked out as 1000 at 21 percent = 210 and counts both as output and as input, which leaves
    // a result of zero.
    Document("C", 1, QDate(2018, 2, 1), {{40000002, "H", "1000"}, {62300001, "D", "1000", "V", "21"}});
    Fila f = Trimestre(1);
    EXPECT_EQ(D(f, "BISINTRA21"), Money(1000));
    EXPECT_EQ(D(f, "IVASINTR21"), Money(210));
    EXPECT_EQ(D(f, "IVASINTV21"), Money(210));
    EXPECT_EQ(D(f, "BI_ISP"), Money(1000));
    EXPECT_EQ(D(f, "IVA_ISP_CM"), Money(210));
    EXPECT_EQ(D(f, "SERV_ISP"), Money(1000));
    EXPECT_EQ(D(f, "INTERBZB21"), Money(1000));
    EXPECT_EQ(D(f, "BI_DED_1"), Money()) << "a 303 period from 2014";
    EXPECT_EQ(D(f, "IVA_INTRAT"), Money(210));
    EXPECT_EQ(D(f, "IVA_DEVT"), Money(210));
    EXPECT_EQ(D(f, "IVA_DEDT"), Money(210));
    EXPECT_EQ(D(f, "RESULTADO"), Money());
    // The same purchase changes boxes in the annual mode: it leaves BI_ISP and enters BI_DED_1,
    // the reverse of the quarter.
    f = Anual();
    EXPECT_EQ(D(f, "BISINTRA21"), Money(1000));
    EXPECT_EQ(D(f, "BI_ISP"), Money()) << "the annual summary keeps it out of the reverse-charge purchases";
    EXPECT_EQ(D(f, "BI_DED_1"), Money(1000));
}

TEST_P(TotalsIVA, SupplierSubaccountsOf4009AreBasesOnlyWithoutTheDigitsMarker)
{
    Document("C", 1, QDate(2018, 2, 1),
             {{40090001, "D", "100"}, {47200001, "D", "21", "O", "21"}, {40000001, "H", "121"}});
    EXPECT_EQ(D(Trimestre(1), "BI_DED_1"), Money(100));
    // The file stays empty: its presence alone changes the outcome. It is created between two
    // computations in one case, so the check for it has to be made again on each computation.
    QFile marca(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72_DIG.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    const Fila f = Trimestre(1);
    // Removed right after the computation, so that the later cases do not run with the marker in
    // place.
    marca.remove();
    EXPECT_EQ(D(f, "BI_DED_1"), Money());
    // Only the base is lost with the marker; the quota on 47200001 is still deducted.
    EXPECT_EQ(D(f, "IVA_DED_1"), Money(21));
}

// A plain TEST: the definition is built without a connection, so once is enough and no engine is
// needed.
TEST(TaulaIVA, DefinitionOf316ColumnsWithItsRateColumns)
{
    const tM72DefTaula def = DefinicioTaulaIVA();
    // An assertion that stops the case, because Items(315) below needs all the columns to be
    // there.
    ASSERT_EQ(def.DefCamps->Count(), 316);
    EXPECT_EQ(def.DefCamps->Items(0)->NomCamp, "BI_1");
    EXPECT_EQ(def.DefCamps->Items(315)->NomCamp, "INTERBZQ21");
    // Rate columns are 5 long and amount columns 17. IVA_21 holds a percentage and IVA_DEV_21 a
    // quota, so the two kinds are easily confused by name.
    EXPECT_EQ(def.DefCamps->Find(QStringLiteral("IVA_21"))->Longitud, 5);
    EXPECT_EQ(def.DefCamps->Find(QStringLiteral("IVSIN10"))->Longitud, 5);
    EXPECT_EQ(def.DefCamps->Find(QStringLiteral("IVA_DEV_21"))->Longitud, 17);
    EXPECT_EQ(def.DefCamps->Find(QStringLiteral("FALTA_IBAN"))->Tipus, tCaracter);
    // These names are all ten characters long, and a rate of two digits drops a letter of the
    // stem: INTERCORB4 but INTERCOB10, IMPORINVB7 but IMPORINB16. Building a name by simply adding
    // the rate would miss the column.
    for (const char* nom : {"INTERCORB4", "INTERCOB10", "IMPORINVB7", "IMPORINB16", "INTRABZB10", "IVASINTV10"})
        EXPECT_GE(def.DefCamps->IndexOf(QLatin1String(nom)), 0) << nom;
}

// The lines read once for an import give each span the row of its own query: general entries
// (book "Z") and lines outside the span stay out, opening entries (series "_") count.
TEST_P(TotalsIVA, TheLinesReadOnceGiveEachSpanTheRowOfItsOwnQuery)
{
    struct Cas {
        const char* Nom;
        std::function<void()> Moviments;
        const char* BasesAny21;  // BI_21 of the year, when the case fixes it
    };
    // In the year, BI_21 comes to 2000: 1000 from the opening entry and 1000 from sale 2. Sale 3
    // is at 10 percent, document 4 is in the general book, and sale 5 and payment 6 are dated in
    // other years although they are posted in the same books.
    const auto any = [&] {
        Document("V", 1, QDate(2018, 1, 1),
                 {{43000001, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}}, "_");
        Venda(2, QDate(2018, 2, 10), "1000", "210", "21");
        Compra(1, QDate(2018, 5, 5), "500", "105", "21");
        Venda(3, QDate(2018, 8, 1), "300", "30", "10");
        Document(" ", 4, QDate(2018, 11, 2), {{43000001, "D", "50"}, {47700001, "H", "50", "O", "21"}});
        Compra(2, QDate(2018, 12, 31), "200", "42", "21");
        Venda(5, QDate(2017, 12, 31), "70", "14.70", "21");
        Document("P", 6, QDate(2019, 1, 2), {{40000001, "D", "242"}, {57200001, "H", "242"}});
    };
    const Cas casos[] = {
        {"a year of sales and purchases", any, "2000"},
        {"the year in two parts for a previous-year pro-rata",
         [&] {
             Ini({{"I_PROR_ANT", 80}});
             any();
         },
         "2000"},
        {"cash basis with a collection",
         [&] {
             Ini({{"I_IVACAJA", QStringLiteral("S")}});
             any();
             Document("B", 2, QDate(2018, 3, 1), {{43000001, "H", "605"}, {57200001, "D", "605"}});
         },
         nullptr},
        // The first period belongs to the working date's year once a sale is dated after the end.
        {"a sale after the year's end, the working date in 2019",
         [&] {
             any();
             Venda(7, QDate(2019, 1, 15), "100", "21", "21");
             context->PosaDataUsuari(QDateTime(QDate(2019, 6, 1), QTime(9, 0)));
         },
         nullptr},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        // Opened anew for each case, because the cases post the same document numbers again.
        Obre(2018);
        cas.Moviments();
        // Reads the lines at this point, so it has to come after the movements; anything posted
        // later would be seen by the separate queries but not here.
        const tLiniesComptabilitatLG linies(*context);
        QList<Peticio> peticions;
        for (int t = 1; t <= 4; ++t) {
            Peticio p;
            p.Periode = QString::number(t);
            p.Primer = 3 * t - 2;
            p.Ultim = 3 * t;
            peticions << p;
        }
        Peticio anual;
        anual.Ultim = 12;
        anual.Mode = 1;
        // With the two requests added below this makes seven: four quarters, the plain year, and
        // the year with settlements by "T" and by "M".
        peticions << anual;
        // The year with its settlements' figures, whose periods take the same lines.
        for (const char* tipus : {"T", "M"}) {
            Peticio liquidacions = anual;
            liquidacions.Liquidacions = true;
            liquidacions.Tipus = QLatin1String(tipus);
            peticions << liquidacions;
        }
        for (const Peticio& p : peticions) {
            SCOPED_TRACE(p.Mode == 1 ? "the year " + p.Tipus.toStdString() + (p.Liquidacions ? " with settlements" : "")
                                     : "quarter " + p.Periode.toStdString());
            const Fila propia = Calcula(p);
            // Copied now, because the next Calcula writes to the same member.
            const bool caixaPropia = caixa;
            EXPECT_EQ(Diferencies(Calcula(p, &linies), propia), "");
            EXPECT_EQ(caixa, caixaPropia);
        }
        // The settlements' periods keep their rows without a table: each the table's figures.
        for (const bool mensual : {false, true})
            for (int periode = 1; periode <= (mensual ? 12 : 4); ++periode) {
                // Sixteen spans in all: four quarters, then twelve months. For a month both bounds
                // are equal; quarter 3 gives 7 to 9.
                Peticio p;
                p.Periode = QString::number(periode);
                p.Primer = mensual ? periode : 3 * periode - 2;
                p.Ultim = mensual ? periode : 3 * periode;
                SCOPED_TRACE((mensual ? "the row of month " : "the row of quarter ") + p.Periode.toStdString());
                const Fila taula = Calcula(p);
                // This picks the overload that takes a Money hash, where NULL in the table equals
                // zero. The row is checked both when it makes its own query and when it takes the
                // lines read once.
                EXPECT_EQ(Diferencies(DonaFilaIVAPeriode(*context, p.Periode, p.Primer, p.Ultim, 1), taula), "");
                EXPECT_EQ(Diferencies(DonaFilaIVAPeriode(*context, p.Periode, p.Primer, p.Ultim, 1, &linies), taula), "");
            }
        // Agreement alone would also hold if both ways left out the same entry, so the cases with
        // a known figure are checked against it too.
        if (cas.BasesAny21)
            EXPECT_EQ(D(Calcula(anual, &linies), "BI_21"), Diners(cas.BasesAny21))
                << "the opening entry counts, the general one and those of other years not";
    }
}

// Documents' headers with a rectifying mark (a column some companies' headers have): two
// documents one after the other whose lines' codes differ only in that mark, the last of them,
// each count as their own mark says, read by their own query as from the lines read once.
TEST_P(TotalsIVA, NeighbourDocumentsDifferingOnlyInTheRectifyingMarkCountApart)
{
    // A change of a table's columns ends the engine's transaction: made outside the case's.
    Connexio().Rollback();
    // A negative index means the column is not there yet. Adding a column that already exists is
    // an error in SQL, hence the check.
    if (Connexio().Open(QStringLiteral("SELECT * FROM LGASC"))->FieldIndex(QStringLiteral("RECTIFICA")) < 0)
        Connexio().ExecSQL(QStringLiteral("ALTER TABLE LGASC ADD RECTIFICA CHAR(1)"));
    Obre(2018);
    // The last line of each document has the codes of the next one's first line but the mark
    // (the first ends on an income line of nothing).
    Document("V", 1, QDate(2018, 2, 10),
             {{43000001, "D", "1210"},
              {70000001, "H", "1000"},
              {47700001, "H", "210", "O", "21"},
              {70000001, "H", "0"}});
    // The lines run backwards, with the income first and the customer last. Document 1 ends and
    // this one begins on 70000001 with "H"; this one ends and document 3 begins on 43000001 with
    // "D". A reader that reuses the previous line's result when the codes match must also compare
    // the mark.
    Document("V", 2, QDate(2018, 2, 11),
             {{70000001, "H", "-100"}, {47700001, "H", "-21", "O", "21"}, {43000001, "D", "-121"}});
    Document("V", 3, QDate(2018, 2, 12),
             {{43000001, "D", "363"}, {70000001, "H", "300"}, {47700001, "H", "63", "O", "21"}});
    // One header for each document, with the book, series, number and date of its lines. Only the
    // second is marked as rectifying, and no rectifying series is set, so the mark alone has to
    // make the difference.
    for (const auto& [numero, data, marca] : {std::tuple{1, QDate(2018, 2, 10), "N"},
                                              std::tuple{2, QDate(2018, 2, 11), "S"},
                                              std::tuple{3, QDate(2018, 2, 12), "N"}})
        Connexio().ExecSQL(QStringLiteral("INSERT INTO LGASC (E_CODIGOBD, E_NUM_DOCE, E_NUM_DOCS, E_NUM_DOCN, "
                                          "E_FECHA, RECTIFICA) VALUES ('A', '0', 'A', :NUM, :DATA, :MARCA)"),
                           DbParams({{"NUM", numero}, {"DATA", data}, {"MARCA", QLatin1String(marca)}}));
    // Built once the column and the headers exist, since the marks are read with the lines.
    const tLiniesComptabilitatLG linies(*context);
    ASSERT_TRUE(linies.AmbRectifica());
    Peticio p;
    const Fila propia = Calcula(p);
    EXPECT_EQ(D(propia, "BI_DEV_RC"), Money(-100));
    EXPECT_EQ(D(propia, "IVA_DEV_RC"), Money(-21));
    // Documents 1 and 3 give 1000 + 300 = 1300. The total quota takes the rectifying one as well:
    // 210 - 21 + 63 = 252.
    EXPECT_EQ(D(propia, "BI_21"), Money(1300));
    EXPECT_EQ(D(propia, "IVA_DEVT"), Money(252));
    EXPECT_EQ(Diferencies(Calcula(p, &linies), propia), "");
}

// Spans computed on one walk of the lines read once each give the row of their own walk and of
// their own query, to the cent: the months and the quarters together (spans that overlap), a
// document whose lines fall in two quarters, general entries between, cash-basis collections
// and a payment whose cash-basis supplier is on its second line.
TEST_P(TotalsIVA, SpansWalkedTogetherGiveEachTheRowOfItsOwnWalk)
{
    struct Cas {
        const char* Nom;
        std::function<void()> Moviments;
    };
    const auto any = [&] {
        Venda(1, QDate(2018, 1, 15), "1000", "210", "21");
        Document("V", 2, QDate(2018, 3, 31), {{43000001, "D", "121"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"}});
        // The same sale number as the line above, one day later and in the next quarter. The walk
        // has to share out the lines by date and not give a whole document to the span it starts
        // in.
        Document("V", 2, QDate(2018, 4, 1), {{43000001, "D", "110"}, {70000001, "H", "100"}, {47700001, "H", "10", "O", "10"}});
        Document(" ", 3, QDate(2018, 3, 31), {{43000001, "D", "50"}, {47700001, "H", "50", "O", "21"}});
        Compra(1, QDate(2018, 5, 5), "500", "105", "21");
        Compra(2, QDate(2018, 6, 30), "200", "42", "21");
        // The same again for a purchase: number 2 has lines on June 30 and on July 1, at different
        // rates.
        Document("C", 2, QDate(2018, 7, 1), {{60000001, "D", "300"}, {47200001, "D", "12", "O", "4"}, {40000001, "H", "312"}});
        Venda(4, QDate(2018, 8, 1), "300", "30", "10", "R");
        Venda(5, QDate(2018, 12, 31), "70", "14.70", "21");
        Venda(6, QDate(2017, 12, 31), "70", "14.70", "21");
    };
    const Cas casos[] = {
        {"sales and purchases", any},
        {"cash basis with collections",
         [&] {
             Ini({{"I_IVACAJA", QStringLiteral("S")}});
             any();
             // The 1210 of sale 1 is collected in two halves that fall in different quarters, so
             // each span must accrue only its own half.
             Document("B", 1, QDate(2018, 3, 1), {{43000001, "H", "605"}, {57200001, "D", "605"}});
             Document("B", 1, QDate(2018, 5, 20), {{43000001, "H", "605"}, {57200001, "D", "605"}});
             Document("B", 2, QDate(2018, 4, 2), {{43000001, "H", "110"}, {57200001, "D", "110"}});
         }},
        {"a cash-basis supplier paid on a payment's second line",
         [&] {
             Subcompte(40000003, QStringLiteral("B12345674"), QStringLiteral("ES"), QStringLiteral("S"));
             any();
             Document("C", 7, QDate(2018, 2, 1),
                      {{60000001, "D", "1000"}, {47200001, "D", "210", "O", "21"}, {40000003, "H", "1210"}});
             // The bank line of 10 comes first and the supplier second: 10 + 595 = 605, half of
             // the 1210 owed. Looking at a payment's first line only would miss that it concerns a
             // cash-basis supplier.
             Document("P", 7, QDate(2018, 5, 1),
                      {{57200001, "H", "10"}, {40000003, "D", "605"}, {57200001, "H", "595"}});
         }},
        {"a previous-year pro-rata", [&] {
             Ini({{"I_PROR_ANT", 80}});
             any();
         }},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        Obre(2018);
        cas.Moviments();
        const tLiniesComptabilitatLG linies(*context);
        std::vector<tPeriodeIVAJunt> junts;
        std::vector<QString> noms;
        // Every month, every quarter and the whole year as one period.
        for (const int llargada : {1, 3, 12})
            for (int periode = 1; periode <= 12 / llargada; ++periode) {
                tPeriodeIVAJunt p;
                p.PrimerMes = llargada * (periode - 1) + 1;
                p.UltimMes = llargada * periode;
                const QString nom = QString::number(periode);
                // The joint computation is given no period name, so the year and the compensation
                // that depend on it have to be settled before the walk.
                p.Any = DonaAnyPeriode(*context, nom, p.PrimerMes, p.UltimMes, &linies);
                p.Compensacio = DonaFilaIVAPeriode(*context, nom, p.PrimerMes, p.UltimMes, 1).value(QStringLiteral("COMP_ANTER"));
                junts.push_back(p);
                noms.push_back(nom);
            }
        // Fills Fila and Caixa of each element in place; Any, the months and Compensacio are its
        // input.
        CalculaIVAPeriodesJunts(*context, junts, 1, linies);
        for (std::size_t k = 0; k < junts.size(); ++k) {
            const tPeriodeIVAJunt& p = junts[k];
            SCOPED_TRACE("months " + std::to_string(p.PrimerMes) + " to " + std::to_string(p.UltimMes));
            const QString& nom = noms[k];
            bool caixaPropia = false;
            const QHash<QString, Money> sola =
                CalculaFilaIVAPeriode(*context, p.Any, p.PrimerMes, p.UltimMes, p.Compensacio, 1, &linies);
            // The hashes are compared whole, so the set of columns present has to match as well as
            // the amounts.
            EXPECT_EQ(p.Fila, sola);
            EXPECT_EQ(p.Fila, DonaFilaIVAPeriode(*context, nom, p.PrimerMes, p.UltimMes, 1));
            Peticio propia;
            propia.Periode = nom;
            propia.Primer = p.PrimerMes;
            propia.Ultim = p.UltimMes;
            const Fila taula = Calcula(propia);
            // Taken right after Calcula, which has just set the member for this same span.
            caixaPropia = caixa;
            EXPECT_EQ(Diferencies(p.Fila, taula), "");
            EXPECT_EQ(p.Caixa, caixaPropia);
        }
        // Index 12 is the first quarter, as the twelve months take 0 to 11. Without a figure that
        // is not zero, rows that were all empty would pass every comparison above.
        EXPECT_FALSE(junts[12].Fila.value(QStringLiteral("RESULTADO")).isZero()) << "the case has figures";
    }
}

// Each reader takes the lines of its own query: the period computation neither the general
// book nor other dates; the 347 question every book but no opening entry nor a later date.
TEST_P(TotalsIVA, TheLinesReadOnceHandEachReaderItsOwnLines)
{
    Document("V", 1, QDate(2018, 1, 1),
             {{43000001, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}}, "_");
    Venda(2, QDate(2018, 2, 10), "1000", "210", "21");
    Document(" ", 3, QDate(2018, 11, 2), {{43000001, "D", "50"}, {47700001, "H", "50", "O", "21"}});
    Venda(4, QDate(2017, 12, 31), "70", "14.70", "21");
    Document("P", 5, QDate(2019, 1, 2), {{40000001, "D", "242"}, {57200001, "H", "242"}});
    const tLiniesComptabilitatLG linies(*context);
    // Book, series, number and line of each, sorted.
    const auto quines = [](tFontLiniesLG parLinies) {
        QStringList d;
        tLiniaAssentamentLG l;
        // The source hands out one line per call and returns false at the end. It is used up by
        // this, so each expectation asks linies for a new one.
        while (parLinies(l))
            d << l.CodiBD + l.NumDocS + QString::number(l.NumDocN) + u'.' + QString::number(l.Linia);
        // Sorted because only which lines are given matters here; their order is checked in the
        // next case.
        d.sort();
        return d.join(u' ').toStdString();
    };
    // The opening entry (series "_") is in, while the general book and the sale of 2017 are out.
    EXPECT_EQ(quines(linies.DelPeriode(QDate(2018, 1, 1), QDate(2018, 12, 31))), "AA2.1 AA2.2 AA2.3 A_1.1 A_1.2 A_1.3");
    // Starting one day after sale 2 leaves nothing: the general entry of November is inside the
    // dates but still not handed over.
    EXPECT_EQ(quines(linies.DelPeriode(QDate(2018, 2, 11), QDate(2018, 12, 31))), "");
    // The opposite choice: no lower date and every book, so the sale of 2017 and the general entry
    // come in, but the opening entry does not.
    EXPECT_EQ(quines(linies.FinsA(QDate(2018, 12, 31))), "AA2.1 AA2.2 AA2.3 AA4.1 AA4.2 AA4.3 ZA3.1 ZA3.2");
    // The end date is included, as the payment dated on that very day appears.
    EXPECT_EQ(quines(linies.FinsA(QDate(2019, 1, 2))),
              "AA2.1 AA2.2 AA2.3 AA4.1 AA4.2 AA4.3 PA5.1 PA5.2 ZA3.1 ZA3.2");
}

// The lines kept for the readers come back as their query reads them, every column, in its order.
TEST_P(TotalsIVA, TheLinesReadOnceComeBackAsTheQueryReadsThem)
{
    Subcompte(43000009, QStringLiteral("B12345674"), QStringLiteral("ES"), QStringLiteral("S"));
    Subcompte(40000009, QStringLiteral("FR12345678901"), QStringLiteral("FR"));
    Document("V", 7, QDate(2018, 5, 3),
             {{43000009, "D", "121.37", "", "0", "FRA 7 CLIENTE"}, {70000001, "H", "100.31", "", "0", "VENTA"},
              {47700001, "H", "21.06", "O", "21", "IVA"}});
    // Negative amounts, another series, a foreign supplier and a description that is not plain
    // text check that each column keeps its exact value and sign.
    Document("C", 8, QDate(2018, 6, 30),
             {{60000001, "D", "-50.5"}, {47200001, "D", "-5.05", "O", "10", "E:2017"}, {40000009, "H", "-55.55"}}, "B");
    Venda(9, QDate(2018, 12, 31), "0", "0", "4");
    const tLiniesComptabilitatLG linies(*context);
    // Every field goes into one text, so a single comparison covers them all and a failure shows
    // the whole line.
    const auto text = [](const tLiniaAssentamentLG& l) {
        return QStringList{l.Codi, l.CodiBD, l.NumDocE, l.NumDocS, QString::number(l.NumDocN), l.Data.toString(Qt::ISODate),
                           QString::number(l.Linia), l.Descripcio, l.ClasseIVA, l.TipusIVA.toString(),
                           l.Import.toString(), l.Subcompte, l.DebitHaver, l.NIF, l.CodiPais, l.ProIVACaixa,
                           l.Concepte, l.NomFiscal, l.Domicili, l.Localitat, l.Comentari, l.Observacions}
            .join(u'|');
    };
    QStringList guardades;
    tFontLiniesLG font = linies.FinsA(QDate(2018, 12, 31));
    tLiniaAssentamentLG l;
    while (font(l))
        guardades << text(l);
    tLiniesAssentamentLG llegides;
    // Has the same limits as FinsA: no opening entries, and dates up to and including the end. The
    // left join keeps a line even when its subaccount has no record, and the ORDER BY sets the
    // order that the kept lines have to reproduce.
    auto query = Connexio().Open(
        QStringLiteral("SELECT LGASS.*,LGSBC.S_NUMERO,LGSBC.S_NIF,LGSBC.S_CODPAIS,LGSBC.S_PROIVACJ FROM LGASS LEFT JOIN "
                       "LGSBC ON (LGASS.A_SUBCNTA=LGSBC.S_NUMERO) WHERE (A_NUM_DOCS<>'_') AND (A_FECHA<=:FI) ORDER BY "
                       "A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{"FI", QDate(2018, 12, 31)}}));
    LlegeixLiniesAssentamentLG(*query, llegides);
    QStringList esperades;
    for (const tLiniaAssentamentLG& e : llegides)
        esperades << text(e);
    // Three documents of three lines each. The fixed count keeps two empty lists from passing as
    // equal.
    EXPECT_EQ(guardades.size(), 9);
    EXPECT_EQ(guardades.join(u'\n').toStdString(), esperades.join(u'\n').toStdString());
}

// Each TEST_P case runs once for Firebird and once for MySQL, with the same expected figures.
INSTANTIATE_TEST_SUITE_P(Motors, TotalsIVA, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
