// Model 303's computation, checks and carry-forward on rows of TX303 of each engine, as the
// window and the importers run them without a window.

#include "EmpresaTXFixture.h"
#include "M72.Defs.Taula.h"
#include "TX.Processos.Declaracio303.Calcul.h"

#include <gtest/gtest.h>

namespace {

// Amounts are given as decimal text, so a figure like 333.33 reaches Money without passing through
// a binary floating-point number.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

}  // namespace

TEST(Calcul303, QuotasAndTheStatesShareOfTheResultRoundOnceToCents)
{
    // The quota is base × rate / 100, rounded once to cents with halves going away from zero.
    // 333.33 at 10 % is 33.333 and gives 33.33; 0.05 at 10 % is 0.005 and gives 0.01, and its
    // negative gives -0.01, so the sign does not change the size of the result.
    struct Cas {
        const char* Base;
        const char* Tipus;
        const char* Quota;
    };
    for (const Cas& c : {Cas{"1000", "21", "210"}, Cas{"333.33", "10", "33.33"}, Cas{"0.05", "10", "0.01"},
                         Cas{"-0.05", "10", "-0.01"}, Cas{"1000", "5.2", "52"}, Cas{"0", "21", "0"},
                         Cas{"1000", "0", "0"}})
        EXPECT_EQ(CalculaQuotaDevengada(M(c.Base), M(c.Tipus)), M(c.Quota)) << c.Base << " at " << c.Tipus;
    // Half of 100.01 is 50.005, again an exact half cent, and it must move away from zero on both
    // sides: 50.01 and -50.01. At 100 % the amount comes back unchanged.
    EXPECT_EQ(PartAtribuible303(M("100.01"), M("50")), M("50.01"));
    EXPECT_EQ(PartAtribuible303(M("-100.01"), M("50")), M("-50.01"));
    EXPECT_EQ(PartAtribuible303(M("1234.5"), M("100")), M("1234.5"));
    // The simplified regime's result enters the imported [64] only when it is not negative.
    EXPECT_EQ(SumaResultatsImportats303(M("100"), M("-10"), Money()), M("100"));
    // With a simplified result of zero or more all three amounts add up: 100 + 10 + 1 = 111.
    EXPECT_EQ(SumaResultatsImportats303(M("100"), M("10"), M("1")), M("111"));
}

TEST(Calcul303, ProRataChecksOfThePage)
{
    // An activity code passes when it is empty, blank or exactly three digits. " 12" has three
    // characters but only two digits, so it is refused.
    for (const char* bo : {"", "   ", "123", "000"})
        EXPECT_TRUE(ValidaCNAE303(QLatin1String(bo))) << bo;
    for (const char* dolent : {"12", "1A2", "1234", " 12"})
        EXPECT_FALSE(ValidaCNAE303(QLatin1String(dolent))) << dolent;
    // The check takes the letter by reference and puts it in upper case when it accepts it, so the
    // caller's own string changes from "e" to "E".
    QString tipus = "e";
    EXPECT_TRUE(ValidaTipusProrrata303(tipus));
    EXPECT_EQ(tipus, "E");
    tipus = "g";
    EXPECT_TRUE(ValidaTipusProrrata303(tipus));
    tipus = "x";
    EXPECT_FALSE(ValidaTipusProrrata303(tipus));
    // Both ends of the range 0 to 100 are allowed. The texts use the decimal comma, as typed in
    // the window, and "100,01" is the first cent beyond the limit.
    EXPECT_TRUE(ValidaPercentatge303("100"));
    EXPECT_TRUE(ValidaPercentatge303("0"));
    EXPECT_FALSE(ValidaPercentatge303("100,01"));
    EXPECT_FALSE(ValidaPercentatge303("-1"));
    // An empty amount is accepted, while one cent below zero is already refused.
    EXPECT_TRUE(ValidaImportPositiu303(""));
    EXPECT_FALSE(ValidaImportPositiu303("-0,01"));
    // A monthly period is enough to make the return monthly, and so is the flag, even with a
    // quarter as the period. Only a quarter without the flag is not monthly.
    EXPECT_TRUE(EsDeclaracioMensual(false, peMes05));
    EXPECT_TRUE(EsDeclaracioMensual(true, peTrimestre2));
    EXPECT_FALSE(EsDeclaracioMensual(false, peTrimestre2));
}

// Inputs go into TX303 by plain SQL, the functions under test work on an open tM72Taula, and
// results are read back with a separate SELECT. A case can therefore tell what is stored from what
// is still pending in the table object. The engine is the test parameter.
class Calcul303Test : public EmpresaTXTest {
protected:
    static constexpr int cEmpresa = 4730;

    // A fatal failure or a skip in the base SetUp only returns from that function, so it is
    // checked here before the connection is used. The rows of TX303 are deleted for every case,
    // but the company is kept and created only when it is not there yet.
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}})) == 0)
            CreaEmpresa(cEmpresa);
    }

    // Builds the column list and the placeholder list side by side, using each column's name as
    // its parameter name: D_009 adds ",D_009" and ",:D_009". The names become part of the SQL
    // text, so they must be real columns, given once each and none of the three key columns. Only
    // the values are bound.
    void Declaracio(const QString& parPeriode, int parNumDec, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        QString camps = "D_EMPRESA,D_PERIODO,D_NUM_DEC";
        QString valors = ":E,:P,:N";
        tM72Opcions params = DbParams({{"E", cEmpresa}, {"P", parPeriode}, {"N", parNumDec}});
        for (const auto& [camp, valor] : parCamps) {
            camps += u',' + camp;
            valors += QStringLiteral(",:") + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO TX303 (" + camps + ") VALUES (" + valors + ")", params);
    }
    // The filter on the full key is set before Open, so the table holds just the one return. The
    // table keeps a pointer to the fixture's connection and must be released before it; the cases
    // hold it in a local variable. A missing row is reported but does not stop the case.
    std::unique_ptr<tM72Taula> Obre(const QString& parPeriode, int parNumDec = 0)
    {
        auto taula = std::make_unique<tM72Taula>(context);
        taula->Connection = &Connexio();
        taula->TableName = "TX303";
        taula->SetFilter("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)",
                         DbParams({{"E", cEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
        taula->SetFiltered(true);
        taula->Open();
        EXPECT_FALSE(taula->IsEmpty());
        return taula;
    }
    // Reads with its own SELECT rather than from the open table, so an edit that has not been
    // posted does not show here.
    QVariant Camp(const QString& parPeriode, const QString& parCamp, int parNumDec = 0)
    {
        return Valor("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N",
                     DbParams({{"E", cEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
    }
    // A box number is turned into its column by CampCasella303. A box that was never filled in
    // compares equal to Money().
    Money Import(const QString& parPeriode, int parCasella, int parNumDec = 0)
    {
        return Money::fromVariant(Camp(parPeriode, CampCasella303(parCasella), parNumDec));
    }
    // Trimming makes a value padded with blanks equal to the bare one, and an all-blank column
    // equal to "".
    QString Text(const QString& parPeriode, const QString& parCamp, int parNumDec = 0)
    {
        return Camp(parPeriode, parCamp, parNumDec).toString().trimmed();
    }
    static QVariant V(const char* parImport) { return M(parImport).toVariant(); }
};

TEST_P(Calcul303Test, ResultsAndPaymentChoiceTable)
{
    struct Cas {
        const char* Nom;
        QString Periode;
        int NumDec;
        QList<std::pair<QString, QVariant>> Camps;
        const char* Resultat71;
        const char* Casella72;
        const char* Casella73;
        const char* Cobro;
    };
    // [71] is the output quotas less the deductible ones, [67] and [70]: 210 - 105 = 105 in the
    // first case and 500 - 120 - 300 = 80 in the last. A negative result goes to [72] or [73] with
    // its sign removed. [73] needs a first return (number 0), the choice "D" and an account; an
    // IBAN of "0" counts as none. When the refund is not possible the amount goes to [72], yet
    // D_COBRO keeps its "D".
    const QList<Cas> casos = {
        {"to pay", "1T", 0, {{"D_009", V("210")}, {"D_029", V("105")}}, "105", "0", "0", ""},
        {"negative, no choice: compensate", "1T", 0, {{"D_029", V("100")}}, "-100", "100", "0", "C"},
        {"first return asking a refund to an account", "1T", 0,
         {{"D_029", V("100")}, {"D_COBRO", "D"}, {"D_IBAN", "ES7620770024003102575766"}}, "-100", "0", "100", "D"},
        {"first return asking a refund without account", "1T", 0,
         {{"D_029", V("100")}, {"D_COBRO", "D"}, {"D_IBAN", "0"}}, "-100", "100", "0", "D"},
        {"complementary asking a refund compensates", "1T", 1,
         {{"D_029", V("100")}, {"D_COBRO", "D"}, {"D_IBAN", "ES7620770024003102575766"}}, "-100", "100", "0", "D"},
        {"back to positive empties the choice", "2T", 0,
         {{"D_009", V("50")}, {"D_COBRO", "C"}, {"D_071", V("-20")}, {"D_072", V("20")}}, "50", "0", "0", ""},
        {"to compensate from before and to deduct", "3T", 1,
         {{"D_009", V("500")}, {"D_067", V("120")}, {"D_070", V("300")}}, "80", "0", "0", ""},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.Nom);
        // Several cases share the key 1T with number 0, so the previous case's row has to go
        // before the next one is inserted.
        Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
        Declaracio(c.Periode, c.NumDec, c.Camps);
        auto taula = Obre(c.Periode, c.NumDec);
        EXPECT_TRUE(Recalcula303(*taula));
        EXPECT_EQ(taula->State(), dsBrowse) << "posted for a caller that was not editing";
        EXPECT_EQ(Import(c.Periode, 71, c.NumDec), M(c.Resultat71));
        EXPECT_EQ(Import(c.Periode, 72, c.NumDec), M(c.Casella72));
        EXPECT_EQ(Import(c.Periode, 73, c.NumDec), M(c.Casella73));
        EXPECT_EQ(Text(c.Periode, "D_COBRO", c.NumDec), QLatin1String(c.Cobro));
        EXPECT_EQ(Import(c.Periode, 65, c.NumDec), Money(100)) << "[65] and [66] both zero: 100 %";
        // A second call writes nothing for a result of zero or more, stores [72]/[73] again otherwise.
        EXPECT_EQ(Recalcula303(*taula), M(c.Resultat71) < Money());
    }
}

TEST_P(Calcul303Test, BoxesOfPeriodsBreakdownAndRounding)
{
    // How the result comes about: [3] 100.01 less [45] 210 is -109.99. [48] 90 less [49] 30 gives
    // [50] 60, and [51] adds 1 for 61 in [54] and [58]. -109.99 + 61 = -48.99 is [64], and 50 % of
    // it is [66]. The 40 in D_1F must have no effect in this quarter.
    Declaracio("4T", 0,
               {{"D_003", V("100.01")}, {"D_065", V("50")}, {"D_028", V("5")}, {"D_028_21", V("1000")},
                {"D_029_21", V("210")}, {"D_030", V("7")}, {"D_1F", V("40")}, {"D_1M", V("90")}, {"D_049", V("30")},
                {"D_051", V("1")}, {"D_080", V("1000")}, {"D_079", V("100")}, {"D_701", V("3")}, {"D_734", V("4")}});
    auto taula = Obre("4T");
    EXPECT_TRUE(Recalcula303(*taula));
    EXPECT_EQ(Import("4T", 28), Money(1000)) << "a box with a breakdown is its sum";
    EXPECT_EQ(Import("4T", 29), Money(210));
    EXPECT_EQ(Import("4T", 30), Money(7)) << "no breakdown: the typed value stays";
    EXPECT_EQ(Import("4T", 45), Money(210));
    EXPECT_EQ(Import("4T", 47), Money()) << "payments on account count in quarters 1 to 3 only";
    EXPECT_EQ(Import("4T", 48), Money(90));
    EXPECT_EQ(Import("4T", 50), Money(60));
    EXPECT_EQ(Import("4T", 54), Money(61));
    EXPECT_EQ(Import("4T", 58), Money(61));
    EXPECT_EQ(Import("4T", 64), M("-48.99"));
    EXPECT_EQ(Import("4T", 66), M("-24.50")) << "-24.495 half away from zero";
    // The yearly volume is [80] less [79]: 1000 - 100 = 900.
    EXPECT_EQ(Import("4T", 88), Money(900));
    EXPECT_EQ(Import("4T", 717), Money(3));
    EXPECT_EQ(Import("4T", 735), Money(4));

    // Two rules that depend on the period. [88] is filled only in the last period of the year, so
    // 12 has it and 11 and 3T do not. [54] counts the simplified regime only in quarters: 3T gives
    // 40 + 1 = 41, while the monthly returns give 0 from the same inputs.
    for (const char* periode : {"3T", "12", "11"}) {
        Declaracio(periode, 0, {{"D_080", V("1000")}, {"D_1F", V("40")}, {"D_051", V("1")}});
        auto altra = Obre(periode);
        Recalcula303(*altra);
        const bool darrer = QLatin1String(periode) == QLatin1String("12");
        EXPECT_EQ(Import(periode, 88), darrer ? Money(1000) : Money()) << periode;
        EXPECT_EQ(Import(periode, 54), QLatin1String(periode) == QLatin1String("3T") ? Money(41) : Money()) << periode;
    }

    // [65] zero with an earlier [66]: [66] becomes 0, and the next call finds both zero.
    Declaracio("1T", 0, {{"D_009", V("100")}, {"D_065", V("0")}, {"D_066", V("100")}});
    auto primer = Obre("1T");
    Recalcula303(*primer);
    EXPECT_EQ(Import("1T", 66), Money());
    Recalcula303(*primer);
    EXPECT_EQ(Import("1T", 65), Money(100));
    EXPECT_EQ(Import("1T", 66), Money(100));
}

// A caller's edit and the boxes computed from it wait together for the caller's post: nothing
// of the edit is stored before the computed boxes are.
TEST_P(Calcul303Test, ACallersEditAndTheResultAreLeftTogetherForTheCallersPost)
{
    // The posted inputs give 10 - 21 = -11, and the edit below raises the first figure to 15, so
    // the expected result is -6.
    Declaracio("2T", 0, {{"D_009", V("10")}, {"D_028_21", V("100")}, {"D_029_21", V("21")}});
    auto taula = Obre("2T");
    taula->Edit();
    taula->SetFieldByName("D_006", V("5"));
    EXPECT_TRUE(Recalcula303(*taula));
    EXPECT_EQ(taula->State(), dsEdit);
    // This reads the table's own buffer, where the new result is already present, while the Import
    // calls after it read the database, which must not have it yet.
    EXPECT_EQ(Money::fromVariant(taula->FieldByName("D_071")), Money(15) - Money(21));
    EXPECT_EQ(Import("2T", 6), Money()) << "the pending edit is the caller's to post";
    EXPECT_EQ(Import("2T", 29), Money()) << "the breakdown total waits with it";
    EXPECT_NE(Import("2T", 71), Money(15) - Money(21));
    // One Post stores the typed box, the breakdown total and the result together.
    taula->Post();
    EXPECT_EQ(Import("2T", 6), Money(5));
    EXPECT_EQ(Import("2T", 29), Money(21));
    EXPECT_EQ(Import("2T", 71), Money(15) - Money(21));
}

TEST_P(Calcul303Test, TheBreakdownChecksAndTheDialogsExchange)
{
    Declaracio("1T", 0, {{"D_028_21", V("100")}, {"D_029_21", V("21")}, {"D_028", V("100")}, {"D_029", V("21")}});
    Declaracio("2T", 0, {{"D_028", V("5")}});
    auto taula = Obre("1T");
    // Index 0 is the pair [28]/[29]. Its breakdown adds up to 100 and 21, so a base of 101 no
    // longer matches. A pair without a breakdown accepts whatever was typed.
    EXPECT_TRUE(DesglosQuadra303(*taula, 0, Money(100), Money(21)));
    EXPECT_FALSE(DesglosQuadra303(*taula, 0, Money(101), Money(21)));
    EXPECT_TRUE(DesglosQuadra303(*taula, 1, Money(7), Money(1))) << "no breakdown: anything";

    tM72Opcions opcions = OpcionsDesglosIVA(*taula, 0);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Titulo").toString(),
              QString::fromUtf8("IVA deducible en operaciones interiores/Bienes y servicios corrientes"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("CasillaCuota").toString(), "[29]");
    // The dialog gets one BASE and one QUOTA value per rate, and a rate with nothing stored
    // arrives as zero.
    EXPECT_EQ(Money::fromVariant(opcions.fBuscaValorOpcio("BASE21")), Money(100));
    EXPECT_EQ(Money::fromVariant(opcions.fBuscaValorOpcio("QUOTA4")), Money());
    // These play the part of the dialog's answer: 1000 + 50 = 1050 and 210 + 2 = 212. The totals
    // are passed beside the rates and must agree with them.
    opcions.fPosaValorOpcio("BASE21", V("1000"));
    opcions.fPosaValorOpcio("QUOTA21", V("210"));
    opcions.fPosaValorOpcio("BASE4", V("50"));
    opcions.fPosaValorOpcio("QUOTA4", V("2"));
    opcions.fPosaValorOpcio("SumaBase", V("1050"));
    opcions.fPosaValorOpcio("SumaCuota", V("212"));
    // Stores each rate in its own column and the sums in [28] and [29]. The checks read the
    // database, so the call has to post the row itself.
    GravaDesglosIVA(*taula, opcions);
    EXPECT_EQ(Import("1T", 28), Money(1050));
    EXPECT_EQ(Money::fromVariant(Camp("1T", "D_028_4")), Money(50));
    EXPECT_EQ(Money::fromVariant(Camp("1T", "D_029_21")), Money(210));
    EXPECT_EQ(Import("1T", 29), Money(212));
    EXPECT_FALSE(taula->FindField("D_028_SUMABASE")) << "SumaBase is no rate";
}

TEST_P(Calcul303Test, PresentingCarriesWhatIsLeftToCompensateIntoTheNextPeriod)
{
    struct Cas {
        const char* Nom;
        QList<std::pair<QString, QVariant>> Camps;
        const char* ACompensar;
    };
    // Only what remains in [72] is carried, so a refund granted or a return to pay leaves 0 for
    // the next period.
    const QList<Cas> casos = {
        {"compensate", {{"D_029", V("500")}, {"D_COBRO", "C"}}, "500"},
        {"refund granted", {{"D_029", V("500")}, {"D_COBRO", "D"}, {"D_IBAN", "ES7620770024003102575766"}}, "0"},
        // A refund asked without an account was turned into compensation: it is carried.
        {"refund without account", {{"D_029", V("500")}, {"D_COBRO", "D"}, {"D_IBAN", "0"}}, "500"},
        {"to pay", {{"D_009", V("500")}}, "0"},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.Nom);
        Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
        Declaracio("2T", 0, c.Camps);
        // The next return exists beforehand with 100 of its own, which makes the carried amount
        // visible in its [71]: 100 - 500 = -400 when 500 is carried and 100 when nothing is.
        Declaracio("3T", 0, {{"D_009", V("100")}});
        auto taula = Obre("2T");
        // The row holds only inputs at this point. [72] and [73] are filled by Recalcula303, so it
        // must run before the transfer.
        Recalcula303(*taula);
        EXPECT_TRUE(TraspassaPeriodeSeguent303(*context, *taula, false));
        EXPECT_EQ(Import("3T", 67), M(c.ACompensar));
        EXPECT_EQ(Text("3T", "D_REG_DEV"), "N");
        EXPECT_EQ(Import("3T", 71), Money(100) - M(c.ACompensar)) << "the next return was recomputed";
    }

    // A presented next return keeps its figures; a 4T writes nothing anywhere.
    Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
    Declaracio("05", 0, {{"D_029", V("40")}});
    Declaracio("06", 0, {{"D_009", V("100")}, {"D_FECHA", QDate(2018, 7, 20)}, {"D_REG_DEV", "N"}});
    auto maig = Obre("05");
    Recalcula303(*maig);
    EXPECT_TRUE(TraspassaPeriodeSeguent303(*context, *maig, true));
    EXPECT_EQ(Text("06", "D_REG_DEV"), "N");
    // May leaves 40 to compensate. Had it been carried into the presented June return, the result
    // would be 60 instead of 100.
    EXPECT_EQ(Import("06", 71), Money(100)) << "recomputed from its own boxes only";
    Declaracio("4T", 0, {{"D_029", V("40")}});
    auto quart = Obre("4T");
    Recalcula303(*quart);
    // The call reports success even though the fourth quarter carries nothing forward.
    EXPECT_TRUE(TraspassaPeriodeSeguent303(*context, *quart, false));
    // The count covers all the company's rows, so it also confirms that none of May's 40 reached
    // June's [67].
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX303 WHERE D_EMPRESA=:e AND D_067<>0", DbParams({{"e", cEmpresa}})), 0);
}

// Each TEST_P above runs once per engine, with NomEngine supplying the suffix of its name. The two
// plain tests at the top need no database and run once.
INSTANTIATE_TEST_SUITE_P(Motors, Calcul303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
