// The returns' report groups and the perceptions list's filters.

#include "TX.Informes.Declaracions.h"
#include "TX.Informes.PercepcionsIRPF.Llista.h"

#include <gtest/gtest.h>

namespace {

// Gives each fixed list as class:tag in the order of the array, so comparing the text also checks
// the order.
QStringList Classes(const tM72LlistDEFF& parGrup)
{
    QStringList classes;
    for (const tM72DefLlistaFixa& fila : parGrup.DefineixArrayLlistesFixes())
        classes << fila.NomClasse + u':' + QString::number(fila.NumTag);
    return classes;
}

}  // namespace

TEST(InformesDeclaracions, GroupsByModelAndMenuTag)
{
    // The factory gives null for a model without a group, as the 999 check shows, so the pointer
    // is tested before it is used.
    const auto g111 = CreaGrupInformsDeclaracio("111");
    ASSERT_TRUE(g111);
    const tM72PropietatsGrupLlistes p = g111->DefineixPropietatsGrupLlistes();
    EXPECT_EQ(p.NumTagMenu, 10161);
    EXPECT_EQ(p.NumTagCaption, 10350);
    EXPECT_EQ(p.Color, 15365376u);
    EXPECT_EQ(p.TagLlistaPredefinida, 10186) << "111 starts at its draft";
    EXPECT_EQ(p.TagMantenimentAssociat, 10131);
    EXPECT_EQ(Classes(*g111).join(u' ').toStdString(),
              "tTXB111F:10186 tTXI111:10188 tTXT111:10190 tTXTE111:10187 tTXL111:10191 tTXLE111:10070");
    const auto filaDraft = g111->DefineixArrayLlistesFixes().first();
    // Classe is a function that creates the report and may be empty. It has to be tested before
    // the call, because calling an empty one throws.
    ASSERT_TRUE(filaDraft.Classe) << "the draft is built";
    EXPECT_EQ(filaDraft.Classe()->NomClasse(), QStringLiteral("tTXB111F"));
    EXPECT_EQ(filaDraft.HelpContext, 5006);

    EXPECT_EQ(Classes(*CreaGrupInformsDeclaracio("180")).last().toStdString(), "tTXCR180F:10094")
        << "the certificate after the four filing kinds";
    EXPECT_EQ(Classes(*CreaGrupInformsDeclaracio("340")).join(u' ').toStdString(),
              "tTXB340F:10145 tTXI340:10149 tTXT340:10146 tTXTE340:10059")
        << "340 has no batches";
    EXPECT_EQ(CreaGrupInformsDeclaracio("390")->DefineixPropietatsGrupLlistes().Color, 358917u);
    EXPECT_EQ(CreaGrupInformsDeclaracio("202")->DefineixPropietatsGrupLlistes().Color, 16512u);
    EXPECT_FALSE(CreaGrupInformsDeclaracio("999"));
    EXPECT_EQ(ModelsAmbGrupInforms().size(), 16);
    // The same menu tags work in both directions: the tag is found from a model here, and a group
    // is created from its tag below. That second way also reaches groups that belong to no single
    // model.
    EXPECT_EQ(TagMenuGrupInforms("303"), 10167);

    const auto percepcions = CreaGrupInformsPerTag(10166);
    ASSERT_TRUE(percepcions);
    EXPECT_EQ(percepcions->NomClasse(), QStringLiteral("TTXInformesPercepcionsIRPFDEFF"));
    EXPECT_EQ(percepcions->DefineixPropietatsGrupLlistes().TagMantenimentAssociat, 10136);
    const auto fila = percepcions->DefineixArrayLlistesFixes().first();
    EXPECT_EQ(fila.HelpContext, 5310);
    ASSERT_TRUE(fila.Classe);
    EXPECT_EQ(fila.Classe()->NomClasse(), QStringLiteral("tTXPERIF"));
    const auto resums = CreaGrupInformsPerTag(10176);
    ASSERT_TRUE(resums);
    EXPECT_EQ(Classes(*resums).join(u' ').toStdString(), "TTXRAEMF:10177 TTXRAPEF:10178 tTXRSNEF:10183 tTXRSIPF:10227");
    EXPECT_FALSE(resums->DefineixArrayLlistesFixes().first().Classe) << "not built here: no class";
}

TEST(InformesDeclaracions, PerceptionsListFilters)
{
    // With nothing asked, each filter becomes (1=1), a condition that is always true, so the query
    // stays valid without a special case. The order always gets a value.
    tM72Opcions opcions;
    PreparaFiltresPercepcions(opcions);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Modelo").toString(), QStringLiteral("(1=1)"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Empresa").toString(), QStringLiteral("(1=1)"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Orden").toString(),
              QStringLiteral("P_MODELO,P_EMPRESA,P_NIF_PER,P_FECHA,P_EJER_DEV"));

    // For model 190 the answer NumeroEmpresa190 is the one used: with 7 in the general question
    // and 12 in its own, the filter takes 12.
    opcions = DbParams({{"Modelo", "190"}, {"NumeroEmpresa", "7"}, {"NumeroEmpresa190", "12"}});
    PreparaFiltresPercepcions(opcions);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Modelo").toString(), QStringLiteral("(P_MODELO=190)"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Empresa").toString(), QStringLiteral("(P_EMPRESA=12)"))
        << "the model's company question replaces the general one";

    // Text that is not a number is handled differently from the drafts: nothing is thrown, the
    // filter goes back to (1=1), and none of the text enters the expression.
    opcions = DbParams({{"Modelo", "1) OR (1=1"}, {"NumeroEmpresa", "3 OR 1=1"}});
    PreparaFiltresPercepcions(opcions);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Modelo").toString(), QStringLiteral("(1=1)"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Filtro_Empresa").toString(), QStringLiteral("(1=1)"));

    tTXPERIF informe;
    const auto preguntes = informe.DefineixPreguntes(nullptr);
    ASSERT_EQ(preguntes.size(), 6);
    EXPECT_EQ(preguntes[0].Tag, 40500);
    // The third question is visible just while no model is chosen. The formula refers to the model
    // question by its name, so the two must change together.
    EXPECT_EQ(preguntes[2].FormulaVisible, QStringLiteral("Modelo.Text=''"));
    EXPECT_EQ(preguntes[5].Name, QStringLiteral("NumeroEmpresa193"));
    EXPECT_EQ(preguntes[5].TipusPreg, tM72PregTXEmpresa193);
}
