// Model 131 on each engine: the box computation, a line's result when its percentage or net
// yield is typed, and the import of the modules activities of a partnership with a
// participation, one of them with real figures whose yield comes from its forecast units.

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio131.h"
#include "TX.ProcessosImportacioModuls131.h"
#include "TX.Processos.Moduls.Comu.h"

#include <gtest/gtest.h>

// Works on a plain structure without a database, so a failure here points to the arithmetic and
// not to storage.
TEST(Caselles131, LinesAndBoxes)
{
    tCaselles131 d;
    d.Linies[0] = {"T1", Money(10000), Money(4), Money(400)};
    d.Linies[1] = {"T2", Money(5000), Money(4), Money(200)};
    // Caselles is indexed by the printed box number, so index 3 is box 03. The boxes left unset
    // count as zero.
    d.Caselles[3] = Money(1000);
    d.Caselles[9] = Money(20);
    d.Caselles[14] = Money(100);
    CalculaCaselles131(d);
    EXPECT_EQ(d.Caselles[1], Money(15000));
    // Adds the results given in the lines, 400 + 200; box 01 does the same with the yields, 10,000
    // + 5,000.
    EXPECT_EQ(d.Caselles[2], Money(600));
    EXPECT_EQ(d.Caselles[4], Money(20));
    EXPECT_EQ(d.Caselles[6], Money());
    // 600 from the lines plus 20, which is 2 % of the 1,000 in box 03; box 05 is empty and adds
    // nothing.
    EXPECT_EQ(d.Caselles[7], Money(620));
    // 620 less the deduction of 20. Box 15 then takes off the 100 of box 14, leaving 500.
    EXPECT_EQ(d.Caselles[10], Money(600));
    EXPECT_EQ(d.Caselles[15], Money(500));

    // The arguments are the old percentage, old yield and stored result, then the new percentage
    // and new yield. The stored 400 equals 10,000 at 4 %, so it counts as automatic and is
    // replaced by 10,000 at 3 %.
    EXPECT_EQ(ResultatLinia131(Money(4), Money(10000), Money(400), Money(3), Money(10000)), Money(300));
    // 350 is not the 400 that the old values give, so the result is taken as the user's own and
    // zero comes back instead of a new result.
    EXPECT_EQ(ResultatLinia131(Money(4), Money(10000), Money(350), Money(3), Money(10000)), Money()) << "typed by hand";
    // The yield is what changes this time: 12,000 at 4 % is 480.
    EXPECT_EQ(ResultatLinia131(Money(4), Money(10000), Money(400), Money(4), Money(12000)), Money(480));

    EXPECT_FALSE(ValidaNegatius131(Money(), QStringLiteral("1")));
    EXPECT_TRUE(ValidaNegatius131(Money(10), QStringLiteral("10")));
}

class Declaracio131Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each engine works in its own block of a hundred companies, 7800 to 7899 or 7900 to 7999.
        // The deletes below cover exactly that block, so a test must keep its offsets from this
        // number below 100.
        empresa = MySql() ? 7800 : 7900;
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA>=:a AND M_EMPRESA<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX131 WHERE D_EMPRESA>=:a AND D_EMPRESA<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO>=:a AND E_NUMERO<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        EscriuDefinicionsDeProva();
    }
    // Returns the raw value so that a test can tell NULL from zero; Import converts it when only
    // the amount matters.
    QVariant Camp(const char* parCamp, int parEmpresa)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX131 WHERE D_EMPRESA=:e AND D_PERIODO='1T' AND D_NUM_DEC=0"),
                     DbParams({{"e", parEmpresa}}));
    }
    Money Import(const char* parCamp, int parEmpresa) { return Money::fromVariant(Camp(parCamp, parEmpresa)); }
    int empresa = 0;
};

TEST_P(Declaracio131Test, TypedPercentageRecomputesTheLinesAutomaticResult)
{
    CreaEmpresa(empresa + 5);
    // The stored 400 is exactly 10,000 at 4 %, so the line starts with an automatic result that is
    // free to follow the percentage.
    Connexio().ExecSQL("INSERT INTO TX131 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_R01,D_P01,D_I01) VALUES (:e,'1T',0,:r,:p,:i)",
                       DbParams({{"e", empresa + 5}, {"r", Money(10000).toVariant()}, {"p", Money(4).toVariant()},
                                 {"i", Money(400).toVariant()}}));
    tM72Taula taula(context);
    taula.Connection = &Connexio();
    taula.TableName = "TX131";
    // The filter leaves a single row, so the table stands on this return as soon as it is opened.
    taula.SetFilter("D_EMPRESA=:e", DbParams({{"e", empresa + 5}}));
    taula.SetFiltered(true);
    taula.Open();
    ASSERT_FALSE(taula.IsEmpty());
    EXPECT_FALSE(RecalculaLinia131(taula, 1, true, QStringLiteral("4"))) << "the same percentage";
    EXPECT_TRUE(RecalculaLinia131(taula, 1, true, QStringLiteral("3")));
    // Read back through a separate query, which shows that the recalculation has already stored
    // the result.
    EXPECT_EQ(Import("D_I01", empresa + 5), Money(300));
    EXPECT_TRUE(Recalcula131(taula));
    EXPECT_EQ(Import("D_002", empresa + 5), Money(300));
    // The first call changed the boxes and returned true; with nothing left to change the second
    // returns false.
    EXPECT_FALSE(Recalcula131(taula));
}

TEST_P(Declaracio131Test, ImportFromAPartnershipsActivities)
{
    const int societat = empresa + 1;
    CreaEmpresa(societat, DbParams({{"E_NIF", QStringLiteral("E12345678")}, {"E_131", QStringLiteral("S")}}));
    // The company points to the partnership and holds 50 % of it. It gets no activities of its
    // own, so whatever is imported below must come from the partnership.
    CreaEmpresa(empresa, DbParams({{"E_131", QStringLiteral("S")}, {"E_131_NMOD", QString::number(societat)},
                                   {"E_131_POR", Money(50).toVariant()}}));
    Connexio().ExecSQL("INSERT INTO TX131 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'1T',0)", DbParams({{"e", empresa}}));
    tTXActivitatDades a;
    a.M_EMPRESA = societat;
    a.M_EPI = QStringLiteral("659.4A");
    a.M_M_RN = Money(10000);
    a.M_M_PORPF = Money(4);
    // Index 0 is the first quarter's result, the one this import reads.
    a.M_M_PFnT[0] = Money(400);
    AfegeixActivitatATaula(a, *context, Connexio());
    // Real figures: the yield comes from the forecast units (2 salaried, 1 non-salaried).
    tTXActivitatDades real;
    real.M_EMPRESA = societat;
    real.M_ORDEN = 2;
    real.M_EPI = QStringLiteral("T1");
    real.M_M_UPn[0] = Money(2);
    real.M_M_UPn[1] = Money(1);
    real.M_M_URn[0] = Money(5);
    // A figure that must not be used: half of 999 would be 499.50, far from the 1,875 expected
    // below.
    real.M_M_RN = Money(999);
    real.M_M_PORPF = Money(3);
    real.M_M_PFnT[0] = Money(200);
    AfegeixActivitatATaula(real, *context, Connexio());

    tTX72ProcessosImportacio131 importador;
    // The import from modules must be offered although the activities belong to another company.
    EXPECT_TRUE(importador.DonaTipusImportacionsDisponibles(*context, empresa, peTrimestre1, false, {})
                    .count(tTXImportacio_Moduls));
    ASSERT_TRUE(importador.ImportaDeModuls(*context, empresa, peTrimestre1, false, 0));
    // The epigraph arrives without its final letter. The trim removes any padding the column adds.
    EXPECT_EQ(Camp("D_A01", empresa).toString().trimmed(), "659.4");
    // Amounts are halved by the participation, 10,000 to 5,000 and the quarter's 400 to 200, while
    // the percentage stays at 4.
    EXPECT_EQ(Import("D_R01", empresa), Money(5000));
    EXPECT_EQ(Import("D_P01", empresa), Money(4)) << "the percentage is not shared";
    EXPECT_EQ(Import("D_I01", empresa), Money(200));
    // 4,000 - 250 = 3,750, and half of that is 1,875.
    EXPECT_EQ(Import("D_R02", empresa), Money::fromString(u"1875")) << "half of 4,000.00 less 250.00 incentive";
    EXPECT_EQ(Import("D_I02", empresa), Money(100));
    // The import also fills the boxes: 5,000 + 1,875 = 6,875 in box 01 and 200 + 100 = 300 in box
    // 02.
    EXPECT_EQ(Import("D_001", empresa), Money::fromString(u"6875"));
    EXPECT_EQ(Import("D_002", empresa), Money(300));
    EXPECT_EQ(Import("D_009", empresa), Money()) << "no previous year: no deduction";
}

// The partnership dialog: proposed from the company, a blank company refused, the answers
// stored (the company itself stored empty), and the import asking first and stopping on cancel.
TEST_P(Declaracio131Test, PartnershipDataAskedProposedAndStored)
{
    const int societat = empresa + 1;
    CreaEmpresa(societat, DbParams({{"E_131", QStringLiteral("S")}}));
    CreaEmpresa(empresa, DbParams({{"E_131", QStringLiteral("S")}}));
    const tM72Opcions proposta = PropostaSocietat131(Connexio(), empresa);
    EXPECT_EQ(proposta.fBuscaValorOpcio("Empresa_Sociedad").toInt(), empresa) << "none: the company itself";
    EXPECT_EQ(Money::fromVariant(proposta.fBuscaValorOpcio("Porcentaje_Sociedad")), Money(100));
    // This number is inside the block emptied by SetUp and is never created, so there is no
    // company row to propose from.
    EXPECT_TRUE(PropostaSocietat131(Connexio(), empresa + 99).fOpcions.isEmpty());

    // One object has to serve both calls: the parameters passed to ExecutaProces below carry only
    // the answers and not the company they belong to.
    tTXProcessosImportacioModuls131 dialeg;
    const auto objectes = dialeg.DefineixPreguntes(context, proposta);
    ASSERT_EQ(objectes.size(), 3);
    EXPECT_EQ(objectes[0].Tag, 28400);
    // The questions use shorter names than the proposal, Empresa_Soc against Empresa_Sociedad, so
    // the answers must be set under these names.
    EXPECT_EQ(objectes[1].Name, "Empresa_Soc");
    EXPECT_EQ(objectes[1].TipusPreg, tM72PregTXEmpresaAmbModuls);
    EXPECT_EQ(objectes[1].ValorPredefinit.toInt(), empresa);
    EXPECT_EQ(objectes[2].Maxim.toInt(), 100);

    tM72ParemetresProces p;
    p.Thread = context;
    // Spaces count as blank. The refusal keeps the dialog asking and names the control that should
    // receive the focus.
    p.Opcions.fPosaValorOpcio("Empresa_Soc", QStringLiteral("  "));
    dialeg.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
    EXPECT_EQ(p.DialegDescripcio.toInt(), 28403);
    EXPECT_EQ(p.ControlAEnfocar, "Empresa_Soc");

    p.Opcions.fPosaValorOpcio("Empresa_Soc", QString::number(societat));
    p.Opcions.fPosaValorOpcio("Porcentaje_Soc", Money(50).toVariant());
    // The same parameters are used again, so accepting must also replace the result left by the
    // refusal.
    dialeg.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    const tM72Opcions desada = PropostaSocietat131(Connexio(), empresa);
    EXPECT_EQ(desada.fBuscaValorOpcio("Empresa_Sociedad").toInt(), societat);
    EXPECT_EQ(Money::fromVariant(desada.fBuscaValorOpcio("Porcentaje_Sociedad")), Money(50));

    // Storing the company's own number leaves the column empty, which the proposal reads as the
    // company itself, so both forms mean the same.
    ASSERT_TRUE(GravaDadesSocietat131(Connexio(), empresa, QString::number(empresa), Money(100).toVariant()));
    EXPECT_EQ(Valor("SELECT E_131_NMOD FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}})).toString().trimmed(),
              QString());

    // The import asks for one company and stops when the dialog is cancelled.
    Connexio().ExecSQL("INSERT INTO TX131 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'1T',0)", DbParams({{"e", empresa}}));
    tTXActivitatDades a;
    a.M_EMPRESA = empresa;
    a.M_EPI = QStringLiteral("659.4A");
    a.M_M_RN = Money(10000);
    AfegeixActivitatATaula(a, *context, Connexio());
    int preguntes = 0;
    // The counter is captured by reference, so the hook must be cleared before this test ends;
    // left in place it would also answer for later tests.
    OnDemanaDadesSocietat131 = [&preguntes](const tM72Opcions&) {
        ++preguntes;
        return false;
    };
    tTX72ProcessosImportacio131 importador;
    importador.ImportaDeModuls(*context, empresa, peTrimestre1, false, 0);
    OnDemanaDadesSocietat131 = nullptr;
    EXPECT_EQ(preguntes, 1);
    // The row was inserted without amounts, so either NULL or zero shows that the yield of 10,000
    // did not arrive.
    EXPECT_TRUE(Camp("D_R01", empresa).isNull() || Import("D_R01", empresa).isZero()) << "cancelled: nothing imported";
}

INSTANTIATE_TEST_SUITE_P(Motors, Declaracio131Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
