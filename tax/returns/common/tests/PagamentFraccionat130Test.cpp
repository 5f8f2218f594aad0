// The figures of model 130 from the accounting books of each engine: income, expenses with the
// simplified modality's allowance, withholdings, the deduction for low yields from the previous
// year's yield and the negative results carried between quarters.

#include "ComptabilitatFixture.h"
#include "LG.Calculs.PagamentFraccionat.Model130.h"

#include <gtest/gtest.h>

namespace {

class PagamentFraccionat130 : public ComptabilitatTest {
protected:
    // A balance on a subaccount: debit ("D") or credit ("H") of a month.
    void Saldo(qint64 parSubcompte, int parMes, const char* parCostat, const char* parImport, bool parAnterior = false)
    {
        Subcompte(parSubcompte, QString(), QString(), QString(), parAnterior);
        (parAnterior ? Anterior() : Connexio())
            .ExecSQL(QStringLiteral("UPDATE LGSBC SET S_SUMA%1_%2=:IMPORT WHERE S_NUMERO=:NUM")
                         .arg(parMes, 2, 10, QLatin1Char('0'))
                         .arg(QLatin1String(parCostat)),
                     DbParams({{"IMPORT", Diners(parImport).toVariant()}, {"NUM", parSubcompte}}));
    }

    tFiguresPagamentFraccionat130 Calcula(const char* parModalitat, const char* parTipus, int parTrimestre)
    {
        tFiguresPagamentFraccionat130 f;
        CalculaPagamentFraccionat130(*context, QLatin1String(parModalitat), QLatin1String(parTipus), parTrimestre, 1, f);
        return f;
    }
};

TEST_P(PagamentFraccionat130, FirstQuarterWithLastYearsYield)
{
    ASSERT_TRUE(Anterior().Connected());
    Saldo(70000000, 6, "H", "20000", true);
    Saldo(60000000, 6, "D", "10000", true);
    Saldo(70000000, 2, "H", "30000");
    Saldo(60000000, 3, "D", "10000");
    Saldo(70000000, 4, "H", "99999");  // after the quarter
    const tFiguresPagamentFraccionat130 f = Calcula("S", "E", 1);
    EXPECT_EQ(f.Ingressos, Money(30000));
    EXPECT_EQ(f.Despeses, Money(11000)) << "5 % allowance of the simplified modality";
    EXPECT_EQ(f.RendimentNet, Money(19000));
    EXPECT_EQ(f.Vint, Money(3800));
    EXPECT_EQ(f.Pagament, Money(3800));
    EXPECT_EQ(f.Deduccio, Money(75)) << "last year's yield 9,500.00";
    EXPECT_EQ(f.NegatiusAplicats, Money());

    // Normal modality: no allowance; last year's yield 10,000.00 is not above 10,000.
    EXPECT_EQ(Calcula("N", "E", 1).Despeses, Money(10000));
    EXPECT_EQ(Calcula("N", "E", 1).Deduccio, Money(75));
}

TEST_P(PagamentFraccionat130, ProvisionsWithholdingsAndTheAllowanceCap)
{
    Saldo(70000000, 1, "H", "100000");
    Saldo(60000000, 1, "D", "20000");
    Saldo(69400000, 1, "D", "1000");
    Saldo(47310000, 2, "D", "300");
    Saldo(47300001, 2, "D", "50");
    EXPECT_EQ(Calcula("S", "E", 1).Despeses, Money(22000)) << "provisions left out, allowance capped at 2,000.00";
    EXPECT_EQ(Calcula("N", "E", 1).Despeses, Money(21000));
    EXPECT_EQ(Calcula("S", "E", 1).Retencions, Money(300));
    EXPECT_EQ(Calcula("N", "P", 1).Retencions, Money(350));
    EXPECT_EQ(Calcula("N", "X", 1).Retencions, Money());
}

TEST_P(PagamentFraccionat130, QuartersCarryInstalmentsAndNegativeResults)
{
    // No yield last year: the deduction is 100.00 each quarter.
    Saldo(60000000, 1, "D", "500");
    Saldo(70000000, 4, "H", "1500");
    Saldo(70000000, 7, "H", "1000");
    const tFiguresPagamentFraccionat130 q1 = Calcula("N", "E", 1);
    EXPECT_EQ(q1.Vint, Money());
    EXPECT_EQ(q1.Deduccio, Money(100));
    EXPECT_EQ(q1.Resultat, Money(-100));
    const tFiguresPagamentFraccionat130 q2 = Calcula("N", "E", 2);
    EXPECT_EQ(q2.Pagament, Money(200));
    EXPECT_EQ(q2.NegatiusAplicats, Money(100)) << "the first quarter's negative result";
    EXPECT_EQ(q2.Resultat, Money());
    const tFiguresPagamentFraccionat130 q3 = Calcula("N", "E", 3);
    EXPECT_EQ(q3.PagamentsAnteriors, Money(200));
    EXPECT_EQ(q3.Pagament, Money(200));
}

TEST(Deduccio130, ByYearAndReferenceYield)
{
    EXPECT_EQ(DeduccioTrimestre130(2018, 1, Money(9500)), Money(75));
    EXPECT_EQ(DeduccioTrimestre130(2018, 1, Money::fromString(u"12000.01")), Money());
    EXPECT_EQ(DeduccioTrimestre130(2018, 1, cRendimentNoDisponible130), Money());
    EXPECT_EQ(DeduccioTrimestre130(2012, 3, Money(10000)), Money(50));
    EXPECT_EQ(DeduccioTrimestre130(2008, 2, Money()), Money(200));
    EXPECT_EQ(DeduccioTrimestre130(2007, 2, Money()), Money());
    EXPECT_EQ(TexteTrimestreDelMes(4), "2");
    EXPECT_EQ(TexteTrimestreDelMes(12), "4");
}

INSTANTIATE_TEST_SUITE_P(Motors, PagamentFraccionat130, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
