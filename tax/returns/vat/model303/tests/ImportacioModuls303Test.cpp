// The 303 import of a company's modules activities on each engine: the simplified regime's
// activities from the modules table, the quota lines by quarter, the commission module and box
// [49] of the fourth quarter, over the definition sheets of a made-up epigraph "T1".

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "TX.Processos.Declaracio303.Importacio.h"
#include "TX.Processos.Moduls.Comu.h"

#include <gtest/gtest.h>

namespace {

// Works on the activities table instead of the accounting: a test stores activities of the
// company, runs the modules import and reads the fields it wrote in TX303.
class ImportacioModuls303Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each engine has its own block of ten company numbers, 4760 to 4769 or 4770 to 4779, and
        // the deletes below cover just that block.
        empresa = MySql() ? 4760 : 4770;
        for (const char* taula : {"TXMOD", "TX303", "TXEMP"}) {
            const QString camp = QLatin1String(taula) == QLatin1String("TXMOD")   ? QStringLiteral("M_EMPRESA")
                                 : QLatin1String(taula) == QLatin1String("TXEMP") ? QStringLiteral("E_NUMERO")
                                                                                  : QStringLiteral("D_EMPRESA");
            // The table and column names are put into the text because they cannot be bound; the
            // limits of the range are bound.
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2>=:a AND %2<:b").arg(QLatin1String(taula), camp),
                               DbParams({{"a", empresa}, {"b", empresa + 10}}));
        }
        // The definition sheets that give the epigraph T1 its modules must exist before an import
        // looks them up.
        EscriuDefinicionsDeProva();
        CreaEmpresa(empresa, DbParams({{"E_303", QStringLiteral("S")}}));
    }
    void Declaracio(const char* parPeriode)
    {
        Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,:p,0)",
                           DbParams({{"e", empresa}, {"p", QLatin1String(parPeriode)}}));
    }
    // Fills only the forecast side: 3 units, module amounts of 300 and 50, and the payments 10, 20
    // and 30. The real units in M_I_URn keep their default, and the fourth quarter passes over
    // such an activity.
    tTXActivitatDades Activitat(int parOrdre, const char* parEpigraf)
    {
        tTXActivitatDades a;
        a.M_EMPRESA = empresa;
        a.M_ORDEN = parOrdre;
        a.M_EPI = QLatin1String(parEpigraf);
        a.M_I_UPn[0] = Money(3);
        a.M_I_CUn[0] = Money(300);
        a.M_I_CUn[1] = Money(50);
        a.M_I_POR = Money(4);
        a.M_I_ICTEMP = Money(1);
        a.M_I_INGnT = {Money(10), Money(20), Money(30)};
        return a;
    }
    Money Import(const char* parCamp, const char* parPeriode)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                            + QStringLiteral(" FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=0"),
                                        DbParams({{"e", empresa}, {"p", QLatin1String(parPeriode)}})));
    }
    QString Text(const char* parCamp, const char* parPeriode)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=0"),
                     DbParams({{"e", empresa}, {"p", QLatin1String(parPeriode)}}))
            .toString()
            .trimmed();
    }
    int empresa = 0;
};

// Second quarter: an epigraph without VAT modules takes no place; the forecast activity fills B1
// with C from its module amounts, E, F and Z; [49] stays unwritten.
TEST_P(ImportacioModuls303Test, AQuarterTakesTheForecastUnitsAndTheQuotaLines)
{
    Declaracio("2T");
    // Stored first on purpose: T1 still has to land in the first place, which shows that places
    // are counted over the activities kept and not by M_ORDEN.
    AfegeixActivitatATaula(Activitat(1, "659.4A"), *context, Connexio());
    AfegeixActivitatATaula(Activitat(2, "T1"), *context, Connexio());
    tTX72ProcessosImportacio303 importador;
    EXPECT_TRUE(importador.DonaTipusImportacionsDisponibles(*context, empresa, peTrimestre2, false, {})
                    .count(tTXImportacio_Moduls));
    EXPECT_FALSE(importador.DonaTipusImportacionsDisponibles(*context, empresa, peMes05, false, {})
                     .count(tTXImportacio_Moduls))
        << "monthly returns are not filled from the modules";
    // An ASSERT, since the fields read below mean nothing if the import did not run.
    ASSERT_TRUE(importador.ImportaDeModuls(*context, empresa, peTrimestre2, false, 0));
    EXPECT_EQ(Text("D_E1IAE", "2T"), "T1");
    EXPECT_EQ(Import("D_M1U01", "2T"), Money(3));
    EXPECT_EQ(Import("D_M1I01", "2T"), Money(300));
    EXPECT_EQ(Import("D_M1I02", "2T"), Money()) << "the commission module takes the second place of T1";
    // 300 + 50. The second amount counts in the sum even though the line D_M1I02 shows nothing for
    // it.
    EXPECT_EQ(Import("D_1C", "2T"), Money(350));
    EXPECT_EQ(Import("D_1E", "2T"), Money(4));
    // The second of the three payments 10, 20 and 30, as this is the second quarter.
    EXPECT_EQ(Import("D_1F", "2T"), Money(20));
    EXPECT_EQ(Import("D_1Z", "2T"), Money(1));
    EXPECT_EQ(Text("D_E2IAE", "2T"), "") << "659.4A has no VAT modules";
    EXPECT_EQ(Import("D_049", "2T"), Money());
}

// Fourth quarter: only activities with real data count; the commissions become the epigraph's
// commission module; [49] sums the payments on account when the last activity read is real.
TEST_P(ImportacioModuls303Test, TheFourthQuarterTakesRealActivitiesCommissionsAndBox49)
{
    Declaracio("4T");
    AfegeixActivitatATaula(Activitat(1, "T1"), *context, Connexio());
    // Has the same epigraph as the forecast activity, so D_E1IAE alone cannot tell which was
    // taken. The units can: 4 here against 3 there.
    tTXActivitatDades real = Activitat(2, "T1");
    real.M_I_URn[0] = Money(4);
    real.M_I_COM1T = Money(100);
    real.M_I_COM4T = Money(100);
    real.M_I_INGnT = {Money(5), Money(6), Money(7)};
    AfegeixActivitatATaula(real, *context, Connexio());
    tTX72ProcessosImportacio303 importador;
    ASSERT_TRUE(importador.ImportaDeModuls(*context, empresa, peTrimestre4, false, 0));
    EXPECT_EQ(Text("D_E1IAE", "4T"), "T1");
    EXPECT_EQ(Import("D_M1U01", "4T"), Money(4)) << "real units";
    // The commissions of the first and fourth quarters, 100 each; the other two are not set.
    EXPECT_EQ(Import("D_M1U02", "4T"), Money(200)) << "the year's commissions";
    // 200 x 0.50 = 100, which joins the 300 and 50 of the modules to make the 450 of D_1C.
    EXPECT_EQ(Import("D_M1I02", "4T"), Money(100)) << "at 0.50";
    EXPECT_EQ(Import("D_1C", "4T"), Money(450)) << "350 of modules and 100 of commissions";
    // 1 % of the 450 in D_1C.
    EXPECT_EQ(Import("D_1G", "4T"), Money::fromString(u"4.5"));
    EXPECT_EQ(Import("D_1J", "4T"), Money(20));
    EXPECT_FALSE(Import("D_1M", "4T").isZero());
    EXPECT_EQ(Text("D_E2IAE", "4T"), "") << "the forecast activity takes no place";
    // 5 + 6 + 7 from the real activity. The 60 of the forecast one is left out.
    EXPECT_EQ(Import("D_049", "4T"), Money(18));
}

INSTANTIATE_TEST_SUITE_P(Motors, ImportacioModuls303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
