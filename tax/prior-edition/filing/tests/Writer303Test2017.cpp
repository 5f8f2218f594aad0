/*
 * Checks the 2017 filing file of model 303 and the edition's form classes against a real database,
 * on both engines. The fixture installs the edition and moves the program's year to 2017, and puts
 * the year back to 2018 afterwards. The tests insert a company and its returns, write the file
 * through the registered class name and compare it with a stored file or with slices at fixed
 * offsets. The page lengths below are the base of those offsets, so a change in one page's length
 * moves the checks of the pages after it.
 */
#include "FilingBase2017.h"
#include "FilingFixture.h"
#include "TX.Informes.Declaracio303.Telematic2017.h"
#include "TX.Informes.Declaracions.h"
#include "TX.Informes.Formularis2017.h"
#include "WinPaths.h"

#include <QFile>

namespace {

// Page 1 starts after the 328-byte opening block.
constexpr int cPagina1 = 328;
// The lengths include each page's opening and closing tags; page 3 therefore starts at 328 + 1442
// = 1770.
constexpr int cLongPagina1 = 1442;
constexpr int cLongPagina3 = 1139;
constexpr int cLongPagina4 = 1523;

// The 2017 edition's writers on a company of the 2017 tax year.
class Writer303Test2017 : public FilingBDTest {
protected:
    void SetUp() override
    {
        FilingBDTest::SetUp();
        // After a failed or skipped base set-up there may be no connection, so nothing below may
        // run.
        if (HasFatalFailure() || IsSkipped())
            return;
        ed2017::InstallaFormularis2017();
        ed2017::InstallaTelematic2017();
        Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2017");
        // The year was changed by SQL behind the program's back; without this reload it would go
        // on using the values it had read before.
        context->RefrescaValorsTaulaINI();
    }
    void TearDown() override
    {
        // A skipped case has no database to put back.
        if (context) {
            // The tests share the database, so the year goes back to 2018 before the base class
            // tears down the connection used here.
            Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2018");
            context->RefrescaValorsTaulaINI();
        }
        FilingBDTest::TearDown();
    }
    void EmpresaVins(int parNumero, const char* parE390)
    {
        Empresa(parNumero, {{"E_NIF", "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", parE390}});
    }
};

TEST_P(Writer303Test2017, TheFirstQuarterEndsPage1AtItsIndicatorAndStillCarriesPage4)
{
    EmpresaVins(3001, "N");
    Declaracio("303", 3001, "1T", 0, Declaracio303Completa());
    const QByteArray fitxer = Escriu("tTXT303", "1T", 3001);
    IgualQueGolden(fitxer, "303_1T_2017_primera.txt");
    // The volume of operations and voluntary SII answers of the current design are not written.
    EXPECT_EQ(fitxer.mid(cPagina1 + 835, 595), "0" + QByteArray(594, ' '));
    const qsizetype pagina3 = fitxer.indexOf("<T30303000>");
    // The blank after the tag is part of the search, so page 4 must open with a blank first
    // character.
    const qsizetype pagina4 = fitxer.indexOf("<T30304000> ");
    EXPECT_EQ(fitxer.indexOf("</T30301000>") + 12 - cPagina1, cLongPagina1);
    EXPECT_EQ(pagina4 - pagina3, cLongPagina3);
    EXPECT_EQ(fitxer.mid(pagina3 + 659, 5), "     ");
    // The file's own closing tag must follow page 4 directly, which fixes that page's length as
    // well.
    EXPECT_EQ(fitxer.indexOf("</T303020171T0000>"), pagina4 + cLongPagina4);
}

TEST_P(Writer303Test2017, TheLastPeriodIndicatorFollowsTheExemptionFlagAndModel390)
{
    // The two companies differ in E_390 alone, so a different indicator for the same period comes
    // from that flag.
    EmpresaVins(3002, "N");
    EmpresaVins(3003, "S");
    Declaracio("303", 3002, "4T", 0, Declaracio303Completa());
    IgualQueGolden(Escriu("tTXT303", "4T", 3002), "303_4T_2017_exonerada.txt");

    // The lower-case "s" in "12" must still give "1"; "11" and "3T" are not last periods, and
    // company 3003 gets "0" even in "12" with "S".
    const struct {
        int empresa;
        const char* periode;
        QVariant exo390;
        const char* indicador;
    } casos[] = {{3002, "12", "s", "1"},  {3002, "11", "S", "0"}, {3002, "3T", "S", "0"},
                 {3003, "12", "S", "0"},  {3003, "4T", "N", "0"}};
    for (const auto& c : casos) {
        // No case repeats a company and period already inserted, so each one adds a new return
        // instead of meeting an existing row.
        Declaracio("303", c.empresa, c.periode, 0, {{"D_EXO_390", c.exo390}, {"D_071", Imp("10")}});
        const QByteArray fitxer = Escriu("tTXT303", c.periode, c.empresa);
        EXPECT_EQ(fitxer.mid(cPagina1 + 835, 4), QByteArray(c.indicador) + "   ") << c.empresa << " " << c.periode;
    }
    // "N" and an empty flag are both "2" in the last period of a company exempt from 390.
    for (const auto& [periode, exo390] : {std::pair{"2T", QVariant("N")}, std::pair{"1T", QVariant()}}) {
        // The first member of the pair does no more than pick the company, 3004 for "2T" and 3005
        // for "1T"; both returns are filed under "4T".
        const int empresa = QByteArray(periode) == "2T" ? 3004 : 3005;
        EmpresaVins(empresa, "N");
        Declaracio("303", empresa, "4T", 0, {{"D_EXO_390", exo390}, {"D_071", Imp("10")}});
        EXPECT_EQ(Escriu("tTXT303", "4T", empresa).mid(cPagina1 + 835, 1), "2") << empresa;
    }
}

TEST_P(Writer303Test2017, OnlyDeclaration1IsMarkedAsALaterReturn)
{
    EmpresaVins(3006, "N");
    Declaracio("303", 3006, "2T", 0, {{"D_071", Imp("10")}});
    Declaracio("303", 3006, "2T", 1, {{"D_071", Imp("15")}, {"D_REF_COMP", "3030000000001"}});
    const qsizetype pagina3 = cPagina1 + cLongPagina1;
    const QByteArray primera = Escriu("tTXT303", "2T", 3006);
    // 328 + 1442 + 1139 + 1523 + 18 = 4450, where 18 is the length of the closing tag.
    ASSERT_EQ(primera.size(), 328 + cLongPagina1 + cLongPagina3 + cLongPagina4 + 18);
    EXPECT_EQ(primera.mid(pagina3 + 292, 14), " " + QByteArray(13, ' '));
    const QByteArray complementaria = Escriu("tTXT303", "2T", 3006, true, 1);
    ASSERT_EQ(complementaria.size(), primera.size());
    // The mark takes one character and the earlier return's identifier the next thirteen, hence
    // the slice of 14.
    EXPECT_EQ(complementaria.mid(pagina3 + 292, 14), "X3030000000001");

    // A period without declaration 1 writes nothing for the later return.
    Declaracio("303", 3006, "3T", 0, {{"D_071", Imp("10")}});
    // It starts as true so that the false expected below can come from nowhere but the call.
    bool ok = true;
    EXPECT_TRUE(Escriu("tTXT303", "3T", 3006, true, 1, false, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_P(Writer303Test2017, TheEditionAnswersItsFormsIdentifiersAndAsksNoPresentationDate)
{
    EXPECT_EQ(DonaClasseTelematic("tTXTE303")->DonaIdentificadorFormulari(QString()), "d303_2017");
    EXPECT_EQ(DonaClasseTelematic("tTXTE349")->DonaIdentificadorFormulari(QString()), "d349_2016");
    EXPECT_EQ(DonaClasseTelematic("tTXTE111")->DonaIdentificadorFormulari(QString()), "d111_2017");
    EXPECT_EQ(IdentificadorImpressioModel("303"), "i303_2017");
    EXPECT_EQ(IdentificadorImpressioModel("390"), "i390_2017");
    EXPECT_EQ(IdentificadorImpressioModel("123"), "");

    // Gives each question as name=default/tag, for example "NombreArchivoDestino=303.TXT/0", so
    // that the checks can be made on plain text.
    auto noms = [&](const QString& parClasse) {
        const tM72ClasseLlista classe = ClasseInforme(parClasse);
        // An ASSERT would need a function returning void, so a missing class is reported here and
        // the lambda then leaves with an empty list.
        EXPECT_TRUE(classe) << parClasse.toStdString();
        QStringList resultat;
        if (!classe)
            return resultat;
        for (const tM72DialegDefObjecteFormulari& o : classe()->DefineixPreguntes(context, tM72Opcions()))
            resultat << o.Name + u'=' + o.ValorPredefinit.toString() + u'/' + QString::number(o.Tag);
        return resultat;
    };
    const QStringList directe = noms("tTXTE303");
    ASSERT_EQ(directe.size(), 5) << directe.join(u' ').toStdString();
    EXPECT_TRUE(directe[1].startsWith("Declaraciones=")) << directe[1].toStdString();
    EXPECT_TRUE(directe[1].endsWith("/40051"));
    EXPECT_TRUE(directe[3].startsWith("NumeroEmpresa="));
    EXPECT_TRUE(directe[4].endsWith("/0"));
    EXPECT_TRUE(noms("tTXTE190")[1].endsWith("/40063"));

    const QStringList formulari = noms("tTXI303");
    ASSERT_EQ(formulari.size(), 5) << formulari.join(u' ').toStdString();
    EXPECT_FALSE(formulari.join(u' ').contains("Fecha="));
    // Model 390 takes the informative models' caption on the printed form, unlike 303, which keeps
    // 40001.
    EXPECT_TRUE(noms("tTXI390")[1].endsWith("/40008"));

    const QStringList lots = noms("tTXL303");
    EXPECT_TRUE(lots.contains("NombreArchivoDestino=303.TXT/0")) << lots.join(u' ').toStdString();
    EXPECT_TRUE(lots.join(u' ').contains("Fecha="));  // a batch still asks the presentation date
}

// The printed form asks no date and runs without one, whatever date its options carry: the
// presented return is printed although its date is another.
TEST_P(Writer303Test2017, ThePrintedFormRunsWithoutThePresentationDateItIsGiven)
{
    Empresa(3010, {{"E_NIF", "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", "N"}, {"E_303_PRE", "P"}});
    // The return is dated 20 July and the options below ask for 21 July, so a form that respects
    // the date finds nothing to print.
    Declaracio("303", 3010, "2T", 0, {{"D_071", Imp("10")}, {"D_FECHA", QDate(2017, 7, 20)}});
    // Downloads are answered with no data, so the run does not depend on the network and is judged
    // by the text file it leaves.
    EntornTelematic().DescarregaAdreca = [](const QString&) { return std::optional<QByteArray>(); };
    const QString fitxer = winpaths::toLocal(DonaCarpetaAEAT() + QStringLiteral("3033010.TXT"));
    const auto imprimeix = [&](tM72LISRDef& parFormulari) {
        // A file left by an earlier run would make the existence check below pass by itself.
        QFile::remove(fitxer);
        tM72Opcions opcions = DbParams({{"Declaraciones", "N"}, {"Periodo", "2T"}, {"NumeroEmpresa", "3010"},
                                        {"Fecha", QDate(2017, 7, 21)}});
        tM72DestiLlista desti = tM72DestiLlistaImpressora;
        parFormulari.ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, nullptr, nullptr, nullptr);
        return QFile::exists(fitxer);
    };
    ::TTXABSIF actual(QStringLiteral("303"));
    // The current form goes first to show that the mismatched date really excludes this return;
    // otherwise the next check would prove nothing.
    EXPECT_FALSE(imprimeix(actual));  // the current edition's form keeps the date it is given
    ed2017::TTXABSIF formulari(QStringLiteral("303"));
    ASSERT_TRUE(imprimeix(formulari));
    QFile escrit(fitxer);
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly));
    // The opening tag carries the model, the year 2017 and the period 2T, which shows that the
    // file belongs to this return.
    EXPECT_TRUE(escrit.readAll().startsWith("<T303020172T0000>"));
}

// Each test above runs once per engine, so it must hold on Firebird and on MySQL alike.
INSTANTIATE_TEST_SUITE_P(Engines, Writer303Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
