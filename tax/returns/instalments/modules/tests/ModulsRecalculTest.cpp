// The recalculation of every stored activity without the modules window, on each engine: what
// it saves, lists and skips, and the previous year's carry-over into the forecast.

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "ModulsTestAmounts.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls_B.Recalcul.h"
#include "TX.Processos.Moduls_B.h"

#include <gtest/gtest.h>

namespace {

// Checks on each engine that the recalculation updates stale activities, reports them, and leaves
// alone those it cannot load. RecalculaModuls takes no company range and may meet rows of other
// tests, so its lists are filtered here to the half-open range from parDe up to but excluding parA
// before they are counted. The fixture clears its own companies and writes the test definitions;
// the test then inserts rows, runs the recalculation three times and reads the table again after
// the first and third. A separate test without a database covers the carry-over from one year to
// the next.
std::vector<tActivitatRecalculada> DeLesEmpreses(const std::vector<tActivitatRecalculada>& parFiles, int parDe, int parA)
{
    std::vector<tActivitatRecalculada> files;
    for (const tActivitatRecalculada& f : parFiles)
        if (f.Empresa >= parDe && f.Empresa < parA)
            files.push_back(f);
    return files;
}

}  // namespace

class ModulsRecalculTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The blocks 8400 to 8499 and 8500 to 8599 do not overlap those of the storage tests, so
        // the two suites do not delete each other's rows.
        empresa = MySql() ? 8400 : 8500;
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA>=:a AND M_EMPRESA<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO>=:a AND E_NUMERO<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        // Must come before any recalculation, because the expected amounts below are derived from
        // these definitions.
        EscriuDefinicionsDeProva();
    }

    // Reads the whole row directly from the table, so the checks see what was really saved and not
    // a copy held in memory.
    tTXActivitatDades Llegeix(int parEmpresa, int parOrdre)
    {
        auto q = Connexio().Open(QStringLiteral("SELECT * FROM TXMOD WHERE M_EMPRESA=:e AND M_ORDEN=:o"),
                                 DbParams({{"e", parEmpresa}, {"o", parOrdre}}));
        tTXActivitatDades a;
        EXPECT_TRUE(q->Next());
        ActivitatDeTaula(*q, a);
        return a;
    }

    int empresa = 0;
};

TEST_P(ModulsRecalculTest, SavesAndListsOnlyStaleActivitiesAndSkipsWhatCannotBeLoaded)
{
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", QStringLiteral("Modulista")}, {"E_131", QStringLiteral("S")},
                                   {"E_NIF", QStringLiteral("B12345678")}}));
    CreaEmpresa(empresa + 1, DbParams({{"E_NOMBRE", QStringLiteral("Sin modelos")}}));
    tTXActivitatDades a;
    // Also leaves the order at 1, which the later reads of order 1 rely on.
    InicialitzaActivitatDades(a);
    a.M_EMPRESA = empresa;
    a.M_EPI = QStringLiteral("T1");
    a.M_M_UPn[0] = Money(2);
    a.M_M_UPn[1] = Money(1);
    a.M_I_UPn[0] = Money(3);
    a.M_I_COM1T = Money(100);
    a.M_A_PERS = 2;
    AfegeixActivitatATaula(a, *context, Connexio());
    // Copies the valid activity, so the unknown epigraph is the only cause for skipping it. The
    // amount 123 is a marker that a recalculation would overwrite.
    tTXActivitatDades senseEpigraf = a;
    senseEpigraf.M_ORDEN = 2;
    senseEpigraf.M_EPI = QStringLiteral("ZZ9");
    senseEpigraf.M_M_RN = Money(123);
    AfegeixActivitatATaula(senseEpigraf, *context, Connexio());
    // Here the epigraph is valid and the company is the obstacle, as it has no model set. The
    // amount and the note serve as markers.
    tTXActivitatDades senseModels = a;
    senseModels.M_EMPRESA = empresa + 1;
    senseModels.M_M_RN = Money(456);
    senseModels.OBSERVACIO = QStringLiteral("nota");
    AfegeixActivitatATaula(senseModels, *context, Connexio());

    const auto primer = RecalculaModuls(*context);
    const auto canviades = DeLesEmpreses(primer.Canviades, empresa, empresa + 100);
    ASSERT_EQ(canviades.size(), 1u);
    EXPECT_EQ(canviades[0].Empresa, empresa);
    EXPECT_EQ(canviades[0].NomEmpresa, "Modulista");
    EXPECT_EQ(canviades[0].Epigraf, "T1");
    EXPECT_TRUE(DeLesEmpreses(primer.NoGravades, empresa, empresa + 100).empty());
    const auto omeses = DeLesEmpreses(primer.Omeses, empresa, empresa + 100);
    // The order matters for the two checks below: first the unknown epigraph of the first company,
    // then the activity of the second.
    ASSERT_EQ(omeses.size(), 2u);
    EXPECT_TRUE(omeses[0].Motiu.contains("ZZ9")) << omeses[0].Motiu.toStdString();
    EXPECT_TRUE(omeses[1].Motiu.contains(QString::number(empresa + 1))) << omeses[1].Motiu.toStdString();
    EXPECT_EQ(Llegeix(empresa, 2).M_M_RN, Money(123)) << "skipped, not saved with blank lines";
    const tTXActivitatDades noDesada = Llegeix(empresa + 1, 1);
    EXPECT_EQ(noDesada.M_M_RN, Money(456));
    EXPECT_EQ(noDesada.OBSERVACIO, "nota");

    const tTXActivitatDades r = Llegeix(empresa, 1);
    // Two units at 1,000.00 give 2,000.00, and one unit of the second module at 2,000.00 gives the
    // same, hence 4,000.00 before reductions.
    EXPECT_EQ(r.M_M_RNn[0], Money(2000));
    EXPECT_EQ(r.M_M_RNn[1], Money(2000));
    EXPECT_EQ(r.M_M_RNPREV, Money(4000));
    EXPECT_EQ(r.M_M_INEMPL, Money(250)) << "0.10 + 0.15 of 1,000.00 a salaried unit";
    // 4,000.00 less the 250.00 employment incentive.
    EXPECT_EQ(r.M_M_RN, Money(3750));
    EXPECT_EQ(r.M_M_PORPF, Money(4));
    // Each of the four payments is 4 % of 3,750.00, which is 150.00.
    EXPECT_EQ(r.M_M_PFnT, (std::array<Money, 4>{Money(150), Money(150), Money(150), Money(150)}));
    // Three units at 100.00 each.
    EXPECT_EQ(r.M_I_CUn[0], Money(300));
    EXPECT_EQ(r.M_I_CUOTAD, Money(300));
    EXPECT_EQ(r.M_I_POR, Money(4));
    EXPECT_EQ(r.M_I_INGPRE, Money(12));
    // 4 % of 300.00 is 12.00 a quarter. The first quarter adds half of its 100.00 commissions, so
    // 12 + 50 = 62.
    EXPECT_EQ(r.M_I_INGnT, (std::array<Money, 3>{Money(62), Money(12), Money(12)})) << "commissions at 0.50";

    // Nothing changed since the first run, so the results must equal the stored ones and no
    // activity is listed.
    const auto segon = RecalculaModuls(*context);
    EXPECT_TRUE(DeLesEmpreses(segon.Canviades, empresa, empresa + 100).empty()) << "already current";

    // Spoils one result and no input. The update reaches both rows of the company, but the one
    // with the unknown epigraph is still skipped, so only one is listed.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXMOD SET M_M_PF1T=1 WHERE M_EMPRESA=:e"), DbParams({{"e", empresa}}));
    const auto tercer = RecalculaModuls(*context);
    EXPECT_EQ(DeLesEmpreses(tercer.Canviades, empresa, empresa + 100).size(), 1u);
    EXPECT_EQ(Llegeix(empresa, 1).M_M_PFnT[0], Money(150));
}

INSTANTIATE_TEST_SUITE_P(Motors, ModulsRecalculTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

// Needs no engine: both records live in memory, and what is not set here keeps its default value.
TEST(ModulsTraspas, ForecastTakesLastYearsRealFiguresWhenItHasAny)
{
    tTXActivitatDades anterior;
    anterior.M_M_UPn[0] = Money(5);
    // One real figure is enough to make the whole transfer use real figures, including those that
    // are zero. That is why the forecast of 5 units and the 90 days are not carried over.
    anterior.M_M_URn[1] = Money(2);
    anterior.M_A_DIAnTP[0] = 90;
    anterior.M_P_HPT = 1800;
    anterior.M_P_HRTE = 900;
    anterior.M_A_PERS = 3;
    tTXActivitatDades actual;
    actual.M_EMPRESA = 7;
    actual.M_M_URn[0] = Money(1);
    actual.M_A_PERS = 1;
    TXImportaModulsExerciciAnterior(actual, anterior);
    EXPECT_EQ(actual.M_M_UPn[0], Money()) << "real 0 last year becomes forecast 0";
    EXPECT_EQ(actual.M_M_UPn[1], Money(2));
    EXPECT_EQ(actual.M_A_DIAnTP[0], 0);
    // The real hours, 900, land in the forecast field of the current year.
    EXPECT_EQ(actual.M_P_HPTE, 900);
    EXPECT_EQ(actual.M_M_URn[0], Money(1)) << "real figures stay";
    EXPECT_EQ(actual.M_A_PERS, 1) << "activity data stay";

    // Clears the remaining real figures, units and hours, so that the indicator turns false and
    // the transfer falls back on last year's forecast.
    anterior.M_M_URn = {};
    anterior.M_P_HRTE = 0;
    ASSERT_FALSE(TXIndicadorCalcularSobreRealAnyAnterior(anterior));
    TXImportaModulsExerciciAnterior(actual, anterior);
    // The first call had set this to zero, so the 5 also shows that a later transfer replaces the
    // earlier one.
    EXPECT_EQ(actual.M_M_UPn[0], Money(5));
    EXPECT_EQ(actual.M_A_DIAnTP[0], 90);
    EXPECT_EQ(actual.M_P_HPT, 1800);
}
