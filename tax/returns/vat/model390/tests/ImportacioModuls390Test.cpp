// The 390 import of the companies' modules activities on each engine, over the definition sheets
// of a made-up epigraph "T1" (minimum quota 20 %, the commission module second).

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "TX.Processos.Moduls.Comu.h"

#include <gtest/gtest.h>

namespace {

// The fixture of a test that runs once for each engine. The companies, their declarations and the
// collected warnings belong to one run: SetUp makes them anew and TearDown takes the warning
// handler away.
class ImportacioModuls390Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // The return inside the base SetUp leaves just that function, so a failed or skipped base
        // must stop here too; the statements below need its connection.
        if (HasFatalFailure() || IsSkipped())
            return;
        context->PosaExercici(QStringLiteral("2018"));
        // The two engines use separate blocks of ten companies, 3960 to 3969 and 3970 to 3979, so
        // the deletion below cannot touch the other engine's companies.
        empresa = MySql() ? 3960 : 3970;
        for (const auto& [taula, camp] : {std::pair{"TXMOD", "M_EMPRESA"}, std::pair{"TX390", "D_EMPRESA"},
                                          std::pair{"TXEMP", "E_NUMERO"}})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2>=:a AND %2<:b").arg(QLatin1String(taula), QLatin1String(camp)),
                               DbParams({{"a", empresa}, {"b", empresa + 10}}));
        EscriuDefinicionsDeProva();
        Avisos.clear();
        // The import's environment outlives the test, so it starts from its defaults before it
        // gets this run's warning handler.
        EntornImportacio() = tTXEntornImportacio();
        EntornImportacio().Avis = [this](const QString& parText) { Avisos << parText; };
        // The 5 in D_095 is a marker: the import sets it to zero in a declaration it writes, and a
        // company it leaves alone still shows 5.
        for (int e : {empresa, empresa + 1, empresa + 2}) {
            CreaEmpresa(e, DbParams({{"E_390", QStringLiteral("S")}}));
            Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_095) VALUES (:e,'AN',0,5)",
                               DbParams({{"e", e}}));
        }
    }
    // The handler holds a pointer to this fixture and must go before the fixture is destroyed.
    void TearDown() override { EntornImportacio() = tTXEntornImportacio(); }
    // Real units equal the activity's order, so the tests can tell which activity took a slot: a 4
    // in D_MO3U01 means that order 4 went to the third one. Without parReal the activity has
    // quotas but no real units.
    tTXActivitatDades Activitat(int parEmpresa, int parOrdre, const char* parEpigraf, bool parReal = true)
    {
        tTXActivitatDades a;
        a.M_EMPRESA = parEmpresa;
        a.M_ORDEN = parOrdre;
        a.M_EPI = QLatin1String(parEpigraf);
        a.M_I_CUn[0] = Money(300);
        a.M_I_CUn[1] = Money(50);
        if (parReal)
            a.M_I_URn[0] = Money(parOrdre);
        return a;
    }
    Money Import(int parEmpresa, const QString& parCamp)
    {
        return Money::fromVariant(
            Valor("SELECT " + parCamp + " FROM TX390 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0",
                  DbParams({{"e", parEmpresa}})));
    }
    // Trimmed so that blanks filling up a fixed-width column do not spoil the comparison.
    QString Text(int parEmpresa, const QString& parCamp)
    {
        return Valor("SELECT " + parCamp + " FROM TX390 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0",
                     DbParams({{"e", parEmpresa}}))
            .toString()
            .trimmed();
    }
    int empresa = 0;
    QStringList Avisos;
};

// Orders 1, 2, 4 and 5 should fill slots 1 to 4. Order 3 has no real data and order 6 is the fifth
// real one, for which no slot is left.
TEST_P(ImportacioModuls390Test, ActivitiesWithRealDataTakeTheFourSlotsOfEachCompany)
{
    // Five real activities of the first company (one without epigraph in the sheets, its "A"
    // removed), one of the second, none real in the third.
    tTXActivitatDades comissions = Activitat(empresa, 1, "T1");
    // Two commissions of 100 are expected together, as 200 units of the second module.
    comissions.M_I_COM1T = Money(100);
    comissions.M_I_COM4T = Money(100);
    AfegeixActivitatATaula(comissions, *context, Connexio());
    AfegeixActivitatATaula(Activitat(empresa, 2, "TA9"), *context, Connexio());
    AfegeixActivitatATaula(Activitat(empresa, 3, "T1", false), *context, Connexio());
    for (int ordre : {4, 5, 6})
        AfegeixActivitatATaula(Activitat(empresa, ordre, "T1"), *context, Connexio());
    AfegeixActivitatATaula(Activitat(empresa + 1, 1, "T1"), *context, Connexio());
    AfegeixActivitatATaula(Activitat(empresa + 2, 1, "T1", false), *context, Connexio());

    tTX72ProcessosImportacio390 importador;
    EXPECT_TRUE(importador.DonaTipusImportacionsDisponibles(*context, empresa, peAnual, false, {}).count(tTXImportacio_Moduls));
    // One call with -1 serves the three companies, as the checks on each of them show.
    importador.ImportaDeModuls(*context, -1, peAnual, false, 0);

    EXPECT_EQ(Text(empresa, "D_E1_66"), "T1");
    EXPECT_EQ(Import(empresa, "D_MO1U01"), Money(1)) << "real units";
    EXPECT_EQ(Import(empresa, "D_MO1U02"), Money(200)) << "the commissions in the module's place";
    EXPECT_EQ(Import(empresa, "D_MO1I02"), Money(100));
    EXPECT_EQ(Import(empresa, "D_1C_00"), Money(450)) << "accrued: modules and commissions";
    EXPECT_EQ(Import(empresa, "D_1D_00"), Money(450));
    EXPECT_EQ(Import(empresa, "D_1G_00"), Money(20));
    EXPECT_FALSE(Import(empresa, "D_1J_00").isZero());
    EXPECT_EQ(Text(empresa, "D_E2_66"), "T9") << "every A removed; not in the sheets, yet it takes a slot";
    // The minimum quota is 20 for T1, as its sheet says, and zero for T9, which has no sheet.
    EXPECT_EQ(Import(empresa, "D_2G_00"), Money());
    EXPECT_EQ(Import(empresa, "D_MO2U01"), Money(2));
    EXPECT_EQ(Import(empresa, "D_MO3U01"), Money(4)) << "the activity without real data takes no slot";
    EXPECT_EQ(Import(empresa, "D_MO4U01"), Money(5));
    EXPECT_EQ(Import(empresa, "D_095"), Money()) << "cleared";
    EXPECT_EQ(Import(empresa, "D_074"), Import(empresa, "D_1J_00") + Import(empresa, "D_2J_00")
                                            + Import(empresa, "D_3J_00") + Import(empresa, "D_4J_00"))
        << "computed";

    EXPECT_EQ(Text(empresa + 1, "D_E1_66"), "T1") << "the next company's first row is not passed over";
    EXPECT_EQ(Import(empresa + 1, "D_MO1U01"), Money(1));
    EXPECT_EQ(Import(empresa + 2, "D_095"), Money(5)) << "no real data: nothing written";
    EXPECT_EQ(Avisos.size(), 1) << Avisos.join(u'\n').toStdString();
    // EXPECT lets the test go on after a failure, so the list is checked again before its first
    // element is read.
    EXPECT_TRUE(!Avisos.isEmpty() && Avisos.at(0).contains(QString::number(empresa + 2)));
}

INSTANTIATE_TEST_SUITE_P(Motors, ImportacioModuls390Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
