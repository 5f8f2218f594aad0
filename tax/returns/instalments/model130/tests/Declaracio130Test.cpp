// Model 130 on each engine: the box computation of a return row (Ceuta and Melilla too), the
// boxes an import from accounting writes, with a co-owner's share and the deduction asked in
// the first quarter, the validations of boxes 13 and 15 and the copy from an earlier period.

#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "FilingKinds.h"
#include "InstalmentWriters.h"
#include "TX.Declaracio130.h"
#include "TX.ProcessosImportacioLEDGA.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

Money M(const char16_t* parText)
{
    return Money::fromString(parText);
}

// The first quarter of the accounting example: 30,000.00 income, 10,000.00 expenses plus the
// simplified allowance, last year's yield 9,500.00.
tFiguresPagamentFraccionat130 Figures()
{
    // The figures agree with one another: 30000 - 11000 = 19000, 20 % of that is 3800, and 3800 -
    // 75 = 3725. Pagament is the amount before the deduction and Resultat the one after it.
    // Earlier payments, withholdings and applied negative results are not set here; the test of a
    // shared import sets them itself.
    tFiguresPagamentFraccionat130 f;
    f.Ingressos = Money(30000);
    f.Despeses = Money(11000);
    f.RendimentNet = Money(19000);
    f.Vint = Money(3800);
    f.Pagament = Money(3800);
    f.Deduccio = Money(75);
    f.Resultat = Money(3725);
    return f;
}

}  // namespace

TEST(Caselles130, ComputedBoxes)
{
    // The index is the box number, and the braces start the boxes that are not set below at zero.
    tCaselles130 c{};
    c[1] = Money(30000);
    c[2] = Money(11000);
    c[5] = Money(500);
    c[6] = Money(300);
    c[8] = Money(1000);
    c[10] = Money(5);
    c[13] = Money(75);
    c[15] = Money(100);
    c[16] = Money(20);
    c[18] = Money(1000);
    // The copy is taken before the computation, which writes its results into the same array; the
    // Ceuta case thus starts from the typed boxes alone.
    tCaselles130 ceuta = c;
    CalculaCaselles130(c, false);
    EXPECT_EQ(c[3], Money(19000));
    EXPECT_EQ(c[4], Money(3800));
    // 3800 - 500 - 300 = 3000, the 20 % less the earlier payments and the withholdings.
    EXPECT_EQ(c[7], Money(3000));
    // 2 % of the 1000 in box 8 is 20; less the 5 withheld it leaves 15 in box 11, and the two
    // sections add up to 3000 + 15 = 3015.
    EXPECT_EQ(c[9], Money(20));
    EXPECT_EQ(c[11], Money(15));
    EXPECT_EQ(c[12], Money(3015));
    // The settlement goes down box by box: 3015 - 75 = 2940, then 2940 - 100 - 20 = 2820, then
    // 2820 - 1000 = 1820.
    EXPECT_EQ(c[14], Money(2940));
    EXPECT_EQ(c[17], Money(2820));
    EXPECT_EQ(c[19], Money(1820));
    CalculaCaselles130(ceuta, true);
    // Both rates are halved with the second argument true: 10 % of 19000 is 1900 and 1 % of 1000
    // is 10.
    EXPECT_EQ(ceuta[4], Money(1900));
    EXPECT_EQ(ceuta[9], Money(10));

    // Expenses of 500 without income give a net yield of -500; box 4 must then be 0 and not -100.
    tCaselles130 negatiu{};
    negatiu[2] = Money(500);
    CalculaCaselles130(negatiu, false);
    EXPECT_EQ(negatiu[4], Money());
    EXPECT_EQ(negatiu[12], Money()) << "never below 0";
}

TEST(Caselles130, ImportedBoxesAndACoOwnersShare)
{
    // With a share of 100 the figures pass unchanged, and the deduction, given as an argument of
    // its own, lowers the result from 3800 to 3725.
    const tCaselles130 c = CasellesImportacio130(Figures(), Money(100), Money(75));
    EXPECT_EQ(c[1], Money(30000));
    EXPECT_EQ(c[2], Money(11000));
    EXPECT_EQ(c[3], Money(19000));
    EXPECT_EQ(c[4], Money(3800));
    EXPECT_EQ(c[7], Money(3800));
    EXPECT_EQ(c[12], Money(3800));
    EXPECT_EQ(c[13], Money(75));
    EXPECT_EQ(c[14], Money(3725));
    EXPECT_EQ(c[17], Money(3725));
    EXPECT_EQ(c[19], Money(3725));

    tFiguresPagamentFraccionat130 f = Figures();
    f.PagamentsAnteriors = Money(1000);
    f.Retencions = Money(400);
    f.NegatiusAplicats = Money(50);
    // 3800 - 1000 - 400 = 2400, so the payment still agrees with the other figures before the
    // share is applied.
    f.Pagament = Money(2400);
    const tCaselles130 meitat = CasellesImportacio130(f, Money(50), Money(75));
    EXPECT_EQ(meitat[1], Money(15000));
    EXPECT_EQ(meitat[2], Money(5500));
    EXPECT_EQ(meitat[3], Money(9500));
    EXPECT_EQ(meitat[4], Money(1900));
    EXPECT_EQ(meitat[5], Money(500));
    EXPECT_EQ(meitat[6], Money(200));
    // Half of 2400 is 1200, and the halved boxes lead to the same amount: 1900 - 500 - 200 = 1200.
    EXPECT_EQ(meitat[7], Money(1200));
    EXPECT_EQ(meitat[13], Money(75)) << "the deduction is not shared";
    EXPECT_EQ(meitat[15], Money(50)) << "nor the negative results";
}

TEST(Caselles130, ValidationsOfBoxes13And15)
{
    // Box 15 may not take more than box 14 holds: 50 is refused over 0 and over 40 but accepted
    // over 60, and an empty text passes even when box 14 is zero.
    EXPECT_FALSE(ValidaNegatius130(Money(), QStringLiteral("50")));
    EXPECT_TRUE(ValidaNegatius130(Money(), QString()));
    EXPECT_TRUE(ValidaNegatius130(Money(60), QStringLiteral("50")));
    EXPECT_FALSE(ValidaNegatius130(Money(40), QStringLiteral("50")));
}

class Declaracio130Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each engine has its own block of a hundred company numbers, 7600 to 7699 or 7700 to
        // 7799. The tests use the first three of a block, so new ones have to stay within it for
        // the deletion below to reach their rows.
        empresa = MySql() ? 7600 : 7700;
        for (const char* taula : {"TX130", "TXEMP"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2>=:a AND %2<:b")
                                   .arg(QLatin1String(taula), QLatin1String(taula == QLatin1String("TX130") ? "D_EMPRESA" : "E_NUMERO")),
                               DbParams({{"a", empresa}, {"b", empresa + 100}}));
        OnPreguntaSiNo130 = nullptr;
    }
    void TearDown() override
    {
        // A test may have installed a lambda that refers to its own local variables, which no
        // longer exist at this point.
        OnPreguntaSiNo130 = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Inserts a return with its key and the given boxes. Each option's key serves as column and as
    // parameter name, so "D_001" adds ",D_001" to the columns and ",:D_001" to the values.
    void Declaracio(int parEmpresa, const char* parPeriode, int parNumDec = 0, const tM72Opcions& parCamps = {})
    {
        QString camps = QStringLiteral("D_EMPRESA,D_PERIODO,D_NUM_DEC"), valors = QStringLiteral(":e,:p,:n");
        tM72Opcions params = parCamps;
        for (const tM72Opcio& c : parCamps.fOpcions) {
            camps += u',' + c.Clau;
            valors += QStringLiteral(",:") + c.Clau;
        }
        // The key values are added to the copy after the loop over parCamps; they already stand in
        // the initial texts and must not be listed a second time.
        params.fPosaValorOpcio("e", parEmpresa);
        params.fPosaValorOpcio("p", QLatin1String(parPeriode));
        params.fPosaValorOpcio("n", parNumDec);
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX130 (") + camps + QStringLiteral(") VALUES (") + valors + u')',
                           params);
    }
    Money Casella(int parEmpresa, const char* parPeriode, int parCasella, int parNumDec = 0)
    {
        // The number is padded to three digits to form the column, so box 4 reads D_004.
        return Money::fromVariant(Valor(QStringLiteral("SELECT D_%1 FROM TX130 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND "
                                                       "D_NUM_DEC=:n")
                                            .arg(parCasella, 3, 10, QLatin1Char('0')),
                                        DbParams({{"e", parEmpresa}, {"p", QLatin1String(parPeriode)}, {"n", parNumDec}})));
    }
    int empresa = 0;
};

TEST_P(Declaracio130Test, ImportWritesTheBoxesAndAsksForTheFirstQuartersDeduction)
{
    CreaEmpresa(empresa, DbParams({{"E_LOC_FIS", QStringLiteral("08001 BARCELONA")},
                                   {"E_NIF", QStringLiteral("12345678Z")},
                                   {"E_NOMBRE", QStringLiteral("GARCIA LOPEZ, ANA")},
                                   {"E_130", QStringLiteral("S")}}));
    // The rows must exist before the import, and the second quarter's one is there beside the
    // first to take part in the later steps.
    Declaracio(empresa, "1T");
    Declaracio(empresa, "2T");
    QList<int> preguntes;
    // Answers yes and notes the text number, so the length of the list tells whether a question
    // was asked at all.
    OnPreguntaSiNo130 = [&](int parText) {
        preguntes << parText;
        return true;
    };
    // In the first quarter a proposed deduction is put to the user, and yes keeps the 75.
    EXPECT_EQ(DeduccioImportacio130(Connexio(), empresa, 1, Money(75)), Money(75));
    EXPECT_EQ(preguntes, QList<int>{cTextPreguntaDeduccio130});
    // A proposal of zero returns zero without a question, so the list still has one entry.
    EXPECT_EQ(DeduccioImportacio130(Connexio(), empresa, 1, Money()), Money());
    EXPECT_EQ(preguntes.size(), 1) << "nothing to ask for";

    // Asserted, because the reads, the filing and the second quarter's deduction below all depend
    // on the row written here.
    ASSERT_TRUE(EscriuCaselles130(Connexio(), empresa, peTrimestre1, 0,
                                  CasellesImportacio130(Figures(), Money(100), Money(75)), QStringLiteral("PROVES")));
    const std::pair<int, const char16_t*> esperades[] = {{1, u"30000"}, {2, u"11000"}, {3, u"19000"}, {4, u"3800"},
                                                         {7, u"3800"},  {12, u"3800"}, {13, u"75"},   {14, u"3725"},
                                                         {17, u"3725"}, {19, u"3725"}};
    for (const auto& [casella, import] : esperades)
        EXPECT_EQ(Casella(empresa, "1T", casella), M(import)) << casella;
    // Trimmed because a fixed-width column can come back padded with spaces.
    EXPECT_EQ(Valor("SELECT D_USUARIO FROM TX130 WHERE D_EMPRESA=:e AND D_PERIODO='1T'", DbParams({{"e", empresa}}))
                  .toString()
                  .trimmed(),
              "PROVES");
    // The filing writer carries the imported boxes.
    QBuffer fitxer;
    fitxer.open(QIODevice::WriteOnly);
    QString motiu;
    // The writer is looked up by its registered name; a null would mean that it was not
    // registered, and the next step could not run.
    const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT130"));
    ASSERT_NE(escriptor, nullptr);
    ASSERT_TRUE(escriptor->GravaTelematic(QStringLiteral("1T"), false, 0, false, empresa, fitxer, &motiu))
        << motiu.toStdString();
    const QByteArray linia = fitxer.data();
    EXPECT_TRUE(linia.contains("<T13001000>"));
    // Amounts are written as 17 digits in cents: 30000.00 is 3000000 with zeros in front. The
    // adjacent literals join into one, so the check also requires the four boxes to follow one
    // another in this order.
    EXPECT_TRUE(linia.contains("00000000003000000" "00000000001100000" "00000000001900000" "00000000000380000"))
        << "[01] to [04]";
    // 7500 is 75.00 and 372500 is 3725.00, again side by side.
    EXPECT_TRUE(linia.contains("00000000000007500" "00000000000372500")) << "[13] and [14]";
    // Later quarters take the first quarter's deduction.
    EXPECT_EQ(DeduccioImportacio130(Connexio(), empresa, 2, Money(100)), Money(75));
    EXPECT_EQ(preguntes.size(), 1);
}

TEST_P(Declaracio130Test, RecalculaInCeutaAndOnlyWhenSomethingChanged)
{
    // E_LOC_FIS is blank, so the company can only be placed in Ceuta through E_LOCALID.
    CreaEmpresa(empresa + 1, DbParams({{"E_LOC_FIS", QStringLiteral(" ")}, {"E_LOCALID", QStringLiteral("51001 CEUTA")}}));
    Declaracio(empresa + 1, "2T", 0, DbParams({{"D_001", Money(1000).toVariant()}}));
    tM72Taula taula(context);
    taula.Connection = &Connexio();
    taula.TableName = "TX130";
    // The filter leaves the one return inserted above, so the row current after Open is the one to
    // recompute.
    taula.SetFilter("D_EMPRESA=:e", DbParams({{"e", empresa + 1}}));
    taula.SetFiltered(true);
    taula.Open();
    ASSERT_FALSE(taula.IsEmpty());
    EXPECT_TRUE(Recalcula130(taula));
    // 10 % of 1000 is 100, and with the other typed boxes empty it goes through to box 19. Casella
    // reads by its own query, so the amounts must have been stored and not only set in the open
    // table.
    EXPECT_EQ(Casella(empresa + 1, "2T", 4), Money(100)) << "10 % in Ceuta";
    EXPECT_EQ(Casella(empresa + 1, "2T", 19), Money(100));
    // The boxes now hold what the computation gives, so a second run finds no change and returns
    // false.
    EXPECT_FALSE(Recalcula130(taula));
}

TEST_P(Declaracio130Test, DeductionValidatedAndProposedFromTheReferenceMagnitude)
{
    // The expectations below hold only without a connection to the previous year's company, so
    // that is asserted first.
    ASSERT_FALSE(context->ConnexioEmpresaAnterior().Connected());
    // A yield that cannot be obtained is reported with a constant of its own, which keeps it apart
    // from a real yield of zero.
    EXPECT_EQ(MagnitutReferencia130(*context, empresa), cRendimentNoDisponible130);
    // The accepted range runs from 0 to 100 with the upper end included: 120 and -1 are refused,
    // 100 passes.
    QString text = QStringLiteral("120");
    EXPECT_FALSE(ValidaDeduccio130(*context, empresa, text));
    text = QStringLiteral("-1");
    EXPECT_FALSE(ValidaDeduccio130(*context, empresa, text));
    text = QStringLiteral("100");
    EXPECT_TRUE(ValidaDeduccio130(*context, empresa, text));
    // An empty text is accepted too. The value is read from text after the call because the check
    // can put a proposal there.
    text.clear();
    EXPECT_TRUE(ValidaDeduccio130(*context, empresa, text));
    EXPECT_EQ(TexteAMoneda(text), Money()) << "no previous year: no deduction";
}

TEST_P(Declaracio130Test, CopyFromAnEarlierPeriodCountsOnlyEachPeriodsLatestReturn)
{
    CreaEmpresa(empresa + 2);
    // 1T: a return and its complementary one; only the latter counts.
    Declaracio(empresa + 2, "1T", 0, DbParams({{"D_007", Money(500).toVariant()}, {"D_019", Money(500).toVariant()}}));
    // This row has the higher D_NUM_DEC of the quarter, so its 800 replaces the 500 of the first
    // return and is not added to it.
    Declaracio(empresa + 2, "1T", 1, DbParams({{"D_007", Money(800).toVariant()}, {"D_016", Money(100).toVariant()},
                                               {"D_019", Money(300).toVariant()}}));
    Declaracio(empresa + 2, "2T", 0, DbParams({{"D_007", Money(-200).toVariant()}, {"D_015", Money(30).toVariant()},
                                               {"D_019", Money(-250).toVariant()}}));
    tTX72ProcessosImportacio130 importador;
    tTXRegistre origen, desti;
    // The source record carries nothing but its period, so the amounts expected below have to come
    // from the stored rows.
    origen.Posa("D_PERIODO", "2T");
    desti.Posa("D_EMPRESA", empresa + 2);
    desti.Posa("D_PERIODO", "3T");
    desti.Posa("D_NUM_DEC", 0);
    desti.Posa("D_001", Money(10000).toVariant());
    importador.CopiaCampsDeclaracio(*context, "TX130", origen, desti);
    // 800 - 100 = 700. The 500 of the replaced return is left out, and so is the -200 of the
    // second quarter, which would have lowered it to 500.
    EXPECT_EQ(Money::fromVariant(desti.Valor("D_005")), Money(700)) << "800 of 1T's latest less its loan payments";
    // The second quarter closed at -250 in box 19 and had already used 30 in box 15: 250 - 30 =
    // 220 are left to apply.
    EXPECT_EQ(Money::fromVariant(desti.Valor("D_015")), Money(220)) << "250 negative less 30 applied";
    EXPECT_EQ(Money::fromVariant(desti.Valor("D_013")), Money()) << "no previous year";
    EXPECT_EQ(Money::fromVariant(desti.Valor("D_003")), Money(10000)) << "recomputed";

    // A complementary return of the same period: [18] the presented results.
    Connexio().ExecSQL("UPDATE TX130 SET D_FECHA=:f WHERE D_EMPRESA=:e AND D_PERIODO='1T'",
                       DbParams({{"f", QDate(2018, 4, 20)}, {"e", empresa + 2}}));
    tTXRegistre origen1T, complementaria;
    origen1T.Posa("D_PERIODO", "1T");
    complementaria.Posa("D_EMPRESA", empresa + 2);
    complementaria.Posa("D_PERIODO", "1T");
    complementaria.Posa("D_NUM_DEC", 2);
    importador.CopiaCampsDeclaracio(*context, "TX130", origen1T, complementaria);
    // Both presented results are added, 500 + 300 = 800, whereas box 5 above counted only the
    // latest return of the quarter.
    EXPECT_EQ(Money::fromVariant(complementaria.Valor("D_018")), Money(800));
    // The new return has no other amounts, so the result is 0 - 800.
    EXPECT_EQ(Money::fromVariant(complementaria.Valor("D_019")), Money(-800));
}

// The co-owner dialog: proposed from the company (a co-owner without accounting books of the
// year is not proposed), blank or unknown answers refused in order, the answers stored on the
// company, and the importer returning what was stored.
TEST_P(Declaracio130Test, CoOwnerDataProposedRefusedAndStored)
{
    // The company starts with a co-owner number that has no books, a valid modality and the type
    // "X", which is not in the list; the percentage is not given.
    CreaEmpresa(empresa, DbParams({{"E_130_NCON", QStringLiteral("%1").arg(empresa + 1)},
                                   {"E_130_MOD", QStringLiteral("S")}, {"E_130_TIP", QStringLiteral("X")}}));
    const tM72Opcions proposta = PropostaComunera130(Connexio(), empresa);
    EXPECT_EQ(proposta.fBuscaValorOpcio("Empresa_Comunera").toInt(), empresa + 1);
    EXPECT_EQ(Money::fromVariant(proposta.fBuscaValorOpcio("Porcentaje_Comunera")), Money(100)) << "0 stands for 100";
    // Radio positions count from 0 in the order N, S, so "S" is 1. The unknown type "X" gives -1,
    // which selects nothing.
    EXPECT_EQ(proposta.fBuscaValorOpcio("Modalidad_Comunera").toInt(), 1);
    EXPECT_EQ(proposta.fBuscaValorOpcio("Tipo_Comunera").toInt(), -1);

    tTXProcessosImportacioLEDGA dialeg;
    const auto objectes = dialeg.DefineixPreguntes(context, proposta);
    // Asserted because the lines below index the questions by position.
    ASSERT_EQ(objectes.size(), 5);
    EXPECT_TRUE(objectes[0].TexteLabelSenseTag.contains(QString::number(empresa))) << "41150 with the company";
    EXPECT_EQ(objectes[1].Name, "Porcentaje_Com");
    EXPECT_EQ(objectes[2].TipusPreg, tM72PregEmpresaLEDGA7AnyActiu);
    // The proposal still carries the company's co-owner number; it is the dialog's definition that
    // leaves it out.
    EXPECT_TRUE(objectes[2].ValorPredefinit.toString().isEmpty()) << "no accounting books for the co-owner";
    EXPECT_EQ(objectes[3].ItemIndexPredefinitRadiooCombo, 1);
    // The stored values stand in the order of the radio positions, separated by "$": position 1,
    // proposed above, gives "S".
    EXPECT_EQ(objectes[3].ValorsResultatRadiooCombo, "N$S");
    EXPECT_EQ(objectes[4].ItemIndexPredefinitRadiooCombo, -1);
    EXPECT_EQ(objectes[4].ValorsResultatRadiooCombo, "E$P");

    struct tCas {
        const char* Comunera;
        const char* Modalitat;
        const char* Tipus;
        int Missatge;
        const char* Focus;
    };
    // The answers tested before the wrong one are valid in each row, so the message shows which
    // check refused it: first the co-owner, then the modality, then the type.
    const tCas casos[] = {{" ", "N", "E", 41155, "Empresa_Com"},
                          {"12", "", "E", 41156, "Modalidad_Com"},
                          {"12", "S", "Z", 41157, "Tipo_Com"}};
    for (const tCas& c : casos) {
        tM72ParemetresProces p;
        p.Thread = context;
        p.Opcions.fPosaValorOpcio("Empresa_Com", QLatin1String(c.Comunera));
        p.Opcions.fPosaValorOpcio("Modalidad_Com", QLatin1String(c.Modalitat));
        p.Opcions.fPosaValorOpcio("Tipo_Com", QLatin1String(c.Tipus));
        dialeg.ExecutaProces(p);
        // A refusal keeps the dialog open, passes the message as a text number and names the
        // control that has to get the focus.
        EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes) << c.Missatge;
        EXPECT_EQ(p.DialegDescripcio.toInt(), c.Missatge);
        EXPECT_EQ(p.ControlAEnfocar, QLatin1String(c.Focus));
    }
    tM72ParemetresProces p;
    p.Thread = context;
    // The company itself is not among these options; the dialog knows it from the proposal given
    // to DefineixPreguntes, so both calls must go to the same object. The co-owner differs from
    // that company, as an equal one would be stored empty.
    p.Opcions.fPosaValorOpcio("Empresa_Com", QString::number(empresa + 2));
    p.Opcions.fPosaValorOpcio("Porcentaje_Com", Money(50).toVariant());
    p.Opcions.fPosaValorOpcio("Modalidad_Com", QStringLiteral("N"));
    p.Opcions.fPosaValorOpcio("Tipo_Com", QStringLiteral("P"));
    dialeg.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);

    int preguntes = 0;
    // Counts the call and accepts in one expression. It stores nothing, so the values the importer
    // returns must come from what ExecutaProces saved.
    OnDemanaDadesComunera130 = [&preguntes](const tM72Opcions&) { return ++preguntes > 0; };
    tTX72ProcessosImportacio130 importador;
    int comunera = 0;
    Money percentatge;
    QString modalitat, tipus;
    EXPECT_TRUE(importador.DemanaDadesComunera(empresa, comunera, percentatge, modalitat, tipus));
    // A false answer makes the importer return false as well. This callback does not count, so
    // preguntes stays at 1.
    OnDemanaDadesComunera130 = [](const tM72Opcions&) { return false; };
    EXPECT_FALSE(importador.DemanaDadesComunera(empresa, comunera, percentatge, modalitat, tipus)) << "cancelled";
    // The callback is global and this fixture's TearDown does not clear it, so the test has to do
    // it itself.
    OnDemanaDadesComunera130 = nullptr;
    EXPECT_EQ(preguntes, 1);
    // These are read after the cancelled call, so they also show that cancelling does not blank
    // the values obtained before.
    EXPECT_EQ(comunera, empresa + 2);
    EXPECT_EQ(percentatge, Money(50));
    EXPECT_EQ(modalitat, "N");
    EXPECT_EQ(tipus, "P");
}

// Runs the Declaracio130Test cases once per engine; the Caselles130 tests use no database and run
// a single time.
INSTANTIATE_TEST_SUITE_P(Motors, Declaracio130Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
