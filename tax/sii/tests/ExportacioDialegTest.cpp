// The export's dialog definition: its questions in order with their defaults, the file name that
// follows the period, and the run that writes the file from the answers or says there is nothing.

#include "DialogControlState.h"
#include "SII.Tractaments.Manteniment.ExportacioDialeg.h"
#include "SiiTestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Mimics the options the dialog is opened with. The book is chosen by text, "S" for issued and "N"
// for received, the same form the run below gets among its answers.
tM72Opcions Constants(int parEmpresa, bool parEmeses)
{
    return DbParams({{"NumeroEmpresa", parEmpresa}, {"FacturesEmeses", parEmeses ? "S" : "N"}});
}

TEST(ExportacioDialegSII, QuestionsAndTheFileNameThatFollowsThePeriod)
{
    TSIIExportacioDialeg dialeg;
    const auto objectes = dialeg.DefineixPreguntes(nullptr, Constants(7, false));
    QStringList noms;
    for (const auto& o : objectes)
        noms << o.Name;
    // The checks below index this list by position, so a question added or moved shifts them:
    // entry 0 has no name and is checked by its label, 2 is the file name, 5 the company.
    EXPECT_EQ(noms, QStringList({"", "Periode", "Nom_ArxiuDesti", "LExtensio", "Carpeta_Desti", "NumeroEmpresa"}));
    EXPECT_EQ(objectes[0].TexteLabelSenseTag, TexteSII(62500) + u' ' + TexteSII(62502));
    // The constants hold no period, so the default is the bare book name; "N" selects FRECIBIDAS.
    EXPECT_EQ(objectes[2].ValorPredefinit.toString(), QStringLiteral("FRECIBIDAS"));
    EXPECT_EQ(objectes[2].LongitudMaxima, 20);
    EXPECT_EQ(objectes[5].ValorPredefinit.toInt(), 7);

    tM72EstatControl periode;
    periode.Nom = QStringLiteral("Periode");
    tM72Opcions resposta;
    QString missatge;
    // The name comes from the answers passed here, not from the "N" the questions were defined
    // with: "S" gives FEMITIDAS and "04 " loses its trailing space, hence FEMITIDAS04.
    EXPECT_TRUE(dialeg.ValidaCanviControl(periode, nullptr, DbParams({{"FacturesEmeses", "S"}, {"Periode", "04 "}}),
                                          resposta, missatge));
    EXPECT_EQ(resposta.fBuscaValorOpcio(QStringLiteral("Nom_ArxiuDesti")).toString(), QStringLiteral("FEMITIDAS04"));
}

class ExportacioDialegTest : public SiiBDTest
{
};

TEST_P(ExportacioDialegTest, TheRunWritesTheFileOfTheAnswersOrSaysThereIsNothing)
{
    // A company of its own for each engine; the record key further down is shifted by one in the
    // same way, 563101 or 563102.
    const int empresa = MySql() ? 5632 : 5631;
    if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}})) == 0)
        CreaEmpresaSII(empresa);
    // Lines go before their headers, because the subselect finds them through TXSIIA. Clearing
    // both makes the first run meet an empty book even when the company was left by an earlier
    // run.
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXSIIAA WHERE R_ID IN (SELECT R_ID FROM TXSIIA WHERE R_EMPRESA=:e)"),
                       DbParams({{"e", empresa}}));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXSIIA WHERE R_EMPRESA=:e"), DbParams({{"e", empresa}}));
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Interaccio() hands out a static pointer by reference, so it outlives this dialog. The checks
    // after it are EXPECT, which carry on after a failure and still reach the reset to null.
    TSIIExportacioDialeg::Interaccio() = &interaccio;
    TSIIExportacioDialeg dialeg;
    tM72ParemetresProces p;
    p.Thread = context;
    p.Opcions = DbParams({{"NumeroEmpresa", empresa},
                          {"FacturesEmeses", "S"},
                          {"Periode", "03"},
                          {"Carpeta_Desti", carpeta.path() + u'/'},
                          {"Nom_ArxiuDesti", "FEMITIDAS03"}});
    dialeg.ExecutaProces(p);
    EXPECT_TRUE(dialeg.FitxerEscrit.isEmpty());
    EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
    // Both lists are joined so that one message, and no second one of either kind, is accepted.
    EXPECT_EQ(interaccio.Informacions + interaccio.Errors, QStringList({TexteSII(62510)}));

    Insereix("TXSIIA", DbParams({{"R_ID", 563101 + (MySql() ? 1 : 0)},
                                 {"R_EMPRESA", empresa},
                                 {"R_EF_NIF", "B12345674"},
                                 {"R_NUM_FAC", "F-1"},
                                 {"R_FECH_FAC", QDate(2018, 3, 5)},
                                 {"R_PER_IVA", "03"}}));
    Insereix("TXSIIAA", DbParams({{"R_ID", 563101 + (MySql() ? 1 : 0)},
                                  {"R_TIPO", "F"},
                                  {"R_LINEA", 1},
                                  {"R_TIPO_IVA", Imp("21")},
                                  {"R_BI", Imp("100")},
                                  {"R_CUOTA_IVA", Imp("21")},
                                  {"R_TIPO_NOEX", "S1"}}));
    // The same parameters are used again, so Resultat must change from rp_ContinuaPreguntes to
    // rp_Ok.
    dialeg.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(QFileInfo(dialeg.FitxerEscrit).fileName(), QStringLiteral("FEMITIDAS03.csv"));
    EXPECT_TRUE(QFileInfo::exists(dialeg.FitxerEscrit));
    TSIIExportacioDialeg::Interaccio() = nullptr;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ExportacioDialegTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
