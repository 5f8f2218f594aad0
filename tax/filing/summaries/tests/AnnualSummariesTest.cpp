// The annual summaries by company and by model through their shipped documents, on both engines.

#include "AnnualSummaries.h"
#include "DialogControlState.h"
#include "SummaryFixture.h"

namespace {

// Extends the summary fixture with three companies and five declarations. The companies are made
// once per database, while each declaration is deleted and inserted again before every case, so a
// case may rely on the declarations below but not on the database holding no other companies.
class ResumsAnualsTest : public ResumTest {
protected:
    void SetUp() override
    {
        ResumTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the lines below would run with no working database behind them.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two companies of the same name, numbers 9202 and 9207; 9201 sorts last by name.
        EmpresaAmbModels(9201, "Zeta Gestion SL", {{"111", "T", "C", "T"}});
        // The two companies of the same name file different models, 303 and 347, so a declaration
        // printed under the wrong one shows up in the order of the texts.
        EmpresaAmbModels(9202, "Mismo Nombre SL", {{"303", "T"}});
        EmpresaAmbModels(9207, "Mismo Nombre SL", {{"347", "A"}});
        // Declaration number 0 is the first return of the period; numbers 1 and 2 below are its
        // complementary ones, printed as 111C1 and 111C2. Amounts are given with a point and
        // appear on the page with a comma: 150.25 as "150,25".
        DeclaracioResum("111", 9201, "1T", 0, QDate(2018, 4, 15), {{"D_030", Imp("150.25")}, {"D_IND_PRE", "S"}});
        DeclaracioResum("111", 9201, "1T", 1, QDate(2018, 4, 18), {{"D_030", Imp("11.11")}, {"D_PAG", "E"}});
        // The invalid QVariant is stored as a null date, which makes this a return not presented.
        // It also has no payment of its own.
        DeclaracioResum("111", 9201, "1T", 2, QVariant(), {{"D_030", Imp("22.22")}});
        DeclaracioResum("303", 9202, "1T", 0, QDate(2018, 4, 16));
        DeclaracioResum("347", 9207, "AN", 0, QDate(2019, 2, 20), {{"D_IND_PRE", "S"}});
    }
    // Runs the summary by company for a range. Order "1" reads the bounds as names, any other
    // order as numbers, and the pair not in use is passed empty. Separation changes the document
    // as well as the option: TXRAEM02 instead of TXRAEM01.
    QStringList PerEmpresa(const char* parOrdre, const char* parPrimer, const char* parDarrer, bool parSeparat = false)
    {
        const bool perNom = QLatin1String(parOrdre) == QLatin1String("1");
        tM72Opcions o = DbParams({{"Orden", parOrdre}, {"Separacion", parSeparat ? "1" : "0"},
                                  {"Primer_Numero_Empresa", perNom ? "" : parPrimer},
                                  {"Ultimo_Numero_Empresa", perNom ? "" : parDarrer},
                                  {"Primer_Nombre_Empresa", perNom ? parPrimer : ""},
                                  {"Ultimo_Nombre_Empresa", perNom ? parDarrer : ""}});
        return Certificats(TTXRAEMF(), parSeparat ? "TXRAEM02" : "TXRAEM01", o);
    }
    // The positions of the texts in the pages, in the order asked; -1 for one missing or out of order.
    static bool EnOrdre(const QString& parText, const QStringList& parTrossos)
    {
        // Each search starts where the last match ended, so a text that appears only before its
        // predecessor counts as missing. In "111 " the trailing space matters: it keeps the first
        // return's label from matching "111C1".
        qsizetype des = 0;
        for (const QString& tros : parTrossos) {
            des = parText.indexOf(tros, des);
            if (des < 0)
                return false;
            // Stepping over the match means that a text listed twice in a row needs two
            // occurrences in the page.
            des += tros.size();
        }
        return true;
    }
};

TEST_P(ResumsAnualsTest, ByCompanyNumberEveryDeclarationWithItsMarker)
{
    // The bounds are inclusive: 9201 and 9207 are themselves companies of the fixture and both
    // must appear.
    const QStringList planes = PerEmpresa("0", "9201", "9207");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    const QString& p = planes[0];
    // The first return, then its complementary ones numbered; the presented one marked.
    EXPECT_TRUE(EnOrdre(p, {"9201", "Zeta Gestion SL", "111 ", "1T", "* ", "150,25", "111C1", "11,11", "111C2", "22,22",
                            "9202", "303", "9207", "347", "AN"}))
        << p.toStdString();
    // "Alfa Asesores SL" is company 9101 of the letters' tests and may be in the same database;
    // 9101 lies below the first number asked.
    EXPECT_FALSE(p.contains("Alfa")) << "companies outside the range";

    // Separated: a page per company.
    const QStringList separades = PerEmpresa("0", "9201", "9207", true);
    // Three companies in the range give three pages in number order: 9201, 9202, 9207. The checks
    // on each page also look for the next company's number, to catch a page break that comes too
    // late.
    ASSERT_EQ(separades.size(), 3) << separades.join("\n---\n").toStdString();
    EXPECT_TRUE(separades[0].contains("111C2") && !separades[0].contains("9202"));
    EXPECT_TRUE(separades[1].contains("303") && !separades[1].contains("9207"));
    EXPECT_TRUE(separades[2].contains("347"));
}

TEST_P(ResumsAnualsTest, ByNameTwoCompaniesOfTheSameNameKeepTheirOwnDeclarations)
{
    // "Mismo" is a prefix of "Mismo Nombre SL" and sorts before it, so both companies of that name
    // fall inside the range. The expected order 9202, 303, 9207, 347 holds only if the
    // declarations are grouped by company number within the name.
    const QStringList planes = PerEmpresa("1", "Mismo", "Zeta Gestion SL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(EnOrdre(planes[0], {"9202", "303", "9207", "347", "9201", "111 ", "111C1", "111C2"}))
        << planes[0].toStdString();
    // An empty last name does not limit the range.
    const QStringList finsAlFinal = PerEmpresa("1", "Mismo", "");
    // The size is asserted before the page is read, since indexing an empty list would end the
    // whole run.
    ASSERT_EQ(finsAlFinal.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(EnOrdre(finsAlFinal[0], {"9202", "303", "9207", "347", "9201", "111C2"})) << finsAlFinal[0].toStdString();
}

TEST_P(ResumsAnualsTest, OneModelAndPeriodShowsPresentationAndPaymentInWords)
{
    // "periodo_visible" names the period question in use, and the period itself travels under that
    // question's own option, here "1T" in "Periodo_Trimestral".
    tM72Opcions o = DbParams({{"Orden", "0"}, {"Declaracion", "111"}, {"periodo_visible", "periodo_trimestral"},
                              {"Periodo_Trimestral", "1T"}});
    // For company 9201 the stored payment "C" reads "Domiciliación" and the "E" of declaration 1
    // reads "Ingreso". Declaration 2 has no payment stored, so it falls back to the company's "C".
    QStringList planes = Certificats(TTXRAPEF(), "TXRAPE02", o);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    // A first return presented keeps the company's payment (direct debit); the complementary
    // one its own (payment slip); the one not presented the company's.
    EXPECT_TRUE(EnOrdre(planes[0], {"111 ", QString::fromUtf8("Telemática"), QString::fromUtf8("Domiciliación"), "111C1",
                                    "Ingreso", "111C2", QString::fromUtf8("Domiciliación")}))
        << planes[0].toStdString();
    // Company 9202 has a 303 in the same quarter, so its absence shows that the model limits the
    // list and not just the period.
    EXPECT_FALSE(planes[0].contains("303"));

    // Every model of the second quarter: none here.
    o = DbParams({{"Orden", "0"}, {"Declaracion", " "}, {"periodo_visible", "periodo_trimestral_mensual_anual"},
                  {"Periodo_Trimestral_Mensual_Anual", "AN"}});
    // The blank model " " stands for every model. With the period "AN" the 347 of company 9207 is
    // listed and the quarterly 111 is not.
    planes = Certificats(TTXRAPEF(), "TXRAPE01", o);
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(planes[0].contains("347") && !planes[0].contains("111")) << planes[0].toStdString();
}

TEST_P(ResumsAnualsTest, AModelOrPeriodThatIsNotKnownReachesNoQuery)
{
    // One value carries query text in the model, the other in the period; each runs alone so that
    // its refusal can be told apart.
    for (const auto& [camp, valor] : {std::pair{"Declaracion", "111 UNION SELECT"}, std::pair{"Periodo_Anual", "AN' OR '1'='1"}}) {
        // Cleared for each value, so that the message of the first cannot satisfy the check of the
        // second.
        errors.clear();
        QString missatge;
        // A refusal may arrive as a collected error with no pages or as a thrown EM72Error. Both
        // paths leave their text in missatge, which is checked once below.
        try {
            tM72Opcions o = DbParams({{"Orden", "0"}, {"periodo_visible", "periodo_anual"}});
            o.fPosaValorOpcio(camp, valor);
            EXPECT_TRUE(Certificats(TTXRAPEF(), "TXRAPE01", o).isEmpty());
            missatge = errors.join(u'\n');
        } catch (const EM72Error& error) {
            missatge = error.Missatge();
        }
        EXPECT_TRUE(missatge.contains(QString::fromUtf8("no es válido")) || missatge.contains("no tiene resumen"))
            << missatge.toStdString();
    }
}

TEST_P(ResumsAnualsTest, ChoosingAModelShowsItsPeriodQuestion)
{
    // Plays the user's change of the "Declaracion" control and returns the options that the
    // definition answers with. It uses EXPECT because a fatal assertion cannot be used in a lambda
    // that returns a value.
    const auto escull = [&](const char* parModel, const char* parPeriode) {
        tM72EstatControl control;
        control.Nom = "Declaracion";
        tM72Opcions resposta;
        QString missatge;
        TTXRAPEF def;
        EXPECT_TRUE(def.ValidaCanviControl(control, context, DbParams({{"Declaracion", parModel}, {"Periodo", parPeriode},
                                                                       {"Periodo_1P2P3P", ""}}),
                                           resposta, missatge));
        return resposta;
    };
    DataTreball(QDate(2018, 5, 10));
    // "2T" is not a period of model 202, whose valid ones are instalments, so the definition has
    // to replace it.
    tM72Opcions r = escull("202", "2T");
    EXPECT_EQ(r.fBuscaValorOpcio("periodo_visible").toString(), "periodo_1p2p3p");
    EXPECT_EQ(r.fBuscaValorOpcio("Periodos_Validos").toString(), "P");
    // Whatever is proposed is an instalment, put into the instalment question.
    const QString plaç = r.fBuscaValorOpcio("Periodo").toString();
    // The proposal may be empty, so the check accepts any instalment or none; the next one
    // requires the visible question to receive the same value.
    EXPECT_TRUE(QStringList({"", "1P", "2P", "3P"}).contains(plaç)) << plaç.toStdString();
    EXPECT_EQ(r.fBuscaValorOpcio("Periodo_1P2P3P").toString(), plaç);
    // The 347 has only the annual period, so "1T" is replaced by "AN" both in the general option
    // and in the annual question.
    r = escull("347", "1T");
    EXPECT_EQ(r.fBuscaValorOpcio("periodo_visible").toString(), "periodo_anual");
    EXPECT_EQ(r.fBuscaValorOpcio("Periodo").toString(), "AN");
    EXPECT_EQ(r.fBuscaValorOpcio("Periodo_Anual").toString(), "AN");
    // A valid period stays.
    r = escull("347", "AN");
    // The option must be absent, not merely empty: an empty "Periodo" in the answer would be a
    // change to the period already chosen.
    EXPECT_FALSE(r.ExisteixOpcio("Periodo"));

    // The sets of periods and the question each shows.
    EXPECT_EQ(PeriodesModelResum("111", true, true, true).QuestioVisible, "periodo_trimestral_mensual_anual");
    // The three flags are, in order, annual, quarterly and monthly, as the cases show: dropping
    // the first drops "anual" from the name, and the third alone leaves "periodo_mensual".
    EXPECT_EQ(PeriodesModelResum("111", false, true, true).QuestioVisible, "periodo_trimestral_mensual");
    EXPECT_EQ(PeriodesModelResum("303", false, false, true).QuestioVisible, "periodo_mensual");
    EXPECT_EQ(PeriodesModelResum("390", true, true, false).QuestioVisible, "periodo_trimestral_anual");
    EXPECT_EQ(PeriodesModelResum("390", true, false, true).QuestioVisible, "periodo_mensual_anual");
    // With no periodicity there is no question to show, and the name is empty.
    EXPECT_EQ(PeriodesModelResum("390", false, false, false).QuestioVisible, "");
}

// Runs every case once per engine, with the engine's name in the case name. A new TEST_P of this
// suite is included without further changes.
INSTANTIATE_TEST_SUITE_P(Motors, ResumsAnualsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
