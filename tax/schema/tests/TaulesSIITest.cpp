#include "SII.Defs.Varini.h"
#include "TX.Defs.VarIni.h"
#include "TaulesEsperades.h"

#include <gtest/gtest.h>

namespace {

const tM72DefinicioCamp& Camp(const tM72DefTaula& parTaula, const char* parNom)
{
    return *parTaula.DefCamps->Find(parNom);
}

// Restores the tax program's module code whatever a test set.
class TaulesSIITest : public ::testing::Test {
protected:
    void TearDown() override { PosaPrefixTaulesSII("TX"); }
};

TEST_F(TaulesSIITest, TablesFollowTheTaxTablesInOrder)
{
    FixaPosicionsTaulesEmpresaTX();
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX(taules, nullptr, QString());
    const char* r = "R_EMPRESA|TXEMP(E_NUMERO)";
    const TaulaEsperada esperades[] = {
        {&IndexTaulaTXSII, &NomTaulaTXSII, "TXSII", 0, 20, "D_EMPRESA|TXEMP(E_NUMERO)"},
        {&IndexTaulaTXSIIA, &NomTaulaTXSIIA, "TXSIIA", 20100, 40, r},
        {&IndexTaulaTXSIIAA, &NomTaulaTXSIIAA, "TXSIIAA", 0, 10, "*R_ID|TXSIIA(R_ID)"},
        {&IndexTaulaTXSIIAB, &NomTaulaTXSIIAB, "TXSIIAB", 0, 4, "*R_ID|TXSIIA(R_ID)"},
        {&IndexTaulaTXSIIAC, &NomTaulaTXSIIAC, "TXSIIAC", 0, 3, "*R_ID|TXSIIA(R_ID)"},
        {&IndexTaulaTXSIIB, &NomTaulaTXSIIB, "TXSIIB", 0, 39, r},
        {&IndexTaulaTXSIIBA, &NomTaulaTXSIIBA, "TXSIIBA", 0, 10, "*R_ID|TXSIIB(R_ID)"},
        {&IndexTaulaTXSIIBB, &NomTaulaTXSIIBB, "TXSIIBB", 0, 4, "*R_ID|TXSIIB(R_ID)"},
        {&IndexTaulaTXSIIC, &NomTaulaTXSIIC, "TXSIIC", 20200, 12, r},
        {&IndexTaulaTXSIID, &NomTaulaTXSIID, "TXSIID", 0, 12, r},
        {&IndexTaulaTXSIIE, &NomTaulaTXSIIE, "TXSIIE", 0, 16, r},
        {&IndexTaulaTXSIIF, &NomTaulaTXSIIF, "TXSIIF", 20000, 20, r},
        {&IndexTaulaTXSIIG, &NomTaulaTXSIIG, "TXSIIG", 0, 28, r},
        {&IndexTaulaTXSIIH, &NomTaulaTXSIIH, "TXSIIH", 0, 13, r},
        {&IndexTaulaTXSIII, &NomTaulaTXSIII, "TXSIII", 0, 12, r},
    };
    ASSERT_EQ(taules.size(), 55);
    for (int i = 0; i < 15; ++i) {
        const TaulaEsperada& e = esperades[i];
        const tM72DefTaula& t = taules[39 + i];
        SCOPED_TRACE(e.Taula);
        ComprovaTaula(t, 39 + i, e);
        EXPECT_TRUE(t.NoVisibleAConstructorExpressions);
        EXPECT_EQ(t.Color, 0u);
        EXPECT_EQ(t.TagManteniment, 0);
        EXPECT_EQ(t.OnCalculaCampsPerDefecte, nullptr);
        EXPECT_FALSE(t.DefCamps->PotTenirCampsExtra);
    }
}

TEST_F(TaulesSIITest, FieldListsOfTheBooks)
{
    tM72DefTaules taules;
    DefineixTaulesSII(taules, nullptr, QString());
    const QStringList cap = {"R_ID", "R_EMPRESA", "R_ESTADO", "R_ERROR", "R_MODIF"};
    const QStringList contrapart = {"R_CON_NOM", "R_CON_NIFR", "R_CON_NIF", "R_CON_PA", "R_CON_PA_T", "R_CON_PA_ID"};
    const QStringList esperades[] = {
        {"D_EMPRESA", "D_USUARIO", "D_FECHT_A", "D_FECHT_B", "D_FECHT_C", "D_FECHT_D", "D_FECHT_E", "D_FECHT_F",
         "D_FECHT_G", "D_FECHT_H", "D_FECHP_A", "D_FECHP_B", "D_FECHP_C", "D_FECHP_D", "D_FECHP_E", "D_FECHP_F",
         "D_FECHP_G", "D_FECHP_H", "D_CERTIF", "D_OBSERVAC"},
        cap + QStringList{"R_CONTRASTE", "R_EF_NIF", "R_NUM_FAC", "R_NUM_FACF", "R_FECH_FAC", "R_TIP_FAC",
                          "R_TIP_REC", "R_REC_BASE", "R_REC_CUOTA", "R_REC_RECR", "R_FECH_OPE", "R_CLV_REG",
                          "R_CLV_REG1", "R_CLV_REG2", "R_NUM_ACU", "R_TOTAL", "R_BI_COSTE", "R_DESCRIP",
                          "R_REF_EXT", "R_FS_72_73", "R_D_PLAZO", "R_IMP_SIVA", "R_EMIT_TER", "R_MER_GAS",
                          "R_VAR_DEST", "R_CUPON", "R_CON", "R_CON_NOM", "R_CON_NIFR", "R_CON_NIF", "R_CON_PA",
                          "R_CON_PA_T", "R_CON_PA_ID", "R_MES_IVA", "R_PER_IVA"},
        {"R_ID", "R_TIPO", "R_LINEA", "R_TIPO_IVA", "R_BI", "R_CUOTA_IVA", "R_TIPO_REQ", "R_CUOTA_REQ",
         "R_CAUSA_EX", "R_TIPO_NOEX"},
        {"R_ID", "R_TIPO", "R_NUM_FACAR", "R_FECH_FAC"},
        {"R_ID", "R_SIT_IM", "R_REF_CAT"},
        cap + QStringList{"R_CONTRASTE", "R_EF_NIF", "R_EF_PA", "R_EF_PA_T", "R_EF_PA_ID", "R_NUM_FAC",
                          "R_NUM_FACF", "R_FECH_FAC", "R_TIP_FAC", "R_TIP_REC", "R_REC_BASE", "R_REC_CUOTA",
                          "R_REC_RECR", "R_FECH_OPE", "R_CLV_REG", "R_CLV_REG1", "R_CLV_REG2", "R_NUM_ACU",
                          "R_TOTAL", "R_BI_COSTE", "R_DESCRIP", "R_REF_EXT", "R_FS_72_73", "R_D_PLAZO",
                          "R_CON_NOM", "R_CON_NIFR", "R_CON_NIF", "R_CON_PA", "R_CON_PA_T", "R_CON_PA_ID",
                          "R_MES_IVA", "R_PER_IVA", "R_FECH_CON", "R_CUOTA_DED"},
        {"R_ID", "R_TIPO", "R_LINEA", "R_TIPO_IVA", "R_BI", "R_CUOTA_IVA", "R_TIPO_REQ", "R_CUOTA_REQ",
         "R_POR_AGP", "R_IMP_AGP"},
        {"R_ID", "R_TIPO", "R_NUM_FACAR", "R_FECH_FAC"},
        cap + QStringList{"R_EF_NIF", "R_NUM_FAC", "R_FECH_FAC", "R_COB_FECH", "R_COB_IMP", "R_COB_MED", "R_COB_CM"},
        cap + contrapart + QStringList{"R_IMP_MET"},
        cap + QStringList{"R_EF_NOM", "R_EF_NIF", "R_EF_PA", "R_EF_PA_T", "R_EF_PA_ID", "R_NUM_FAC", "R_FECH_FAC",
                          "R_PAG_FECH", "R_PAG_IMP", "R_PAG_MED", "R_PAG_CM"},
        cap + QStringList{"R_EF_NOM", "R_EF_NIF", "R_EF_PA", "R_EF_PA_T", "R_EF_PA_ID", "R_NUM_FAC", "R_FECH_FAC",
                          "R_BIEN", "R_FECH_UT", "R_PRO", "R_REG", "R_ID_ENT", "R_REG_DEF", "R_REF_EXT",
                          "R_REG_ACU"},
        cap + QStringList{"R_EF_NOM", "R_EF_NIF", "R_EF_PA", "R_EF_PA_T", "R_EF_PA_ID", "R_NUM_FAC", "R_FECH_FAC"}
            + contrapart
            + QStringList{"R_TIP_OPE", "R_CLV_DEC", "R_ESTADO_MI", "R_PLAZO", "R_DESCRIP", "R_DIR_OPE",
                          "R_FAC_DOC", "R_REF_EXT", "R_REG_ACU", "R_D_PLAZO"},
        cap + contrapart + QStringList{"R_CLV_OPE", "R_IMPORTE"},
        cap + contrapart + QStringList{"R_IMPORTE"},
    };
    ASSERT_EQ(taules.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(NomsCamps(taules[i]), esperades[i]) << taules[i].Nom.toStdString();
}

TEST_F(TaulesSIITest, NewRecordsWaitToBeSent)
{
    tM72DefTaules taules;
    DefineixTaulesSII(taules, nullptr, QString());
    for (const tM72DefTaula& t : taules) {
        if (t.DefCamps->IndexOf("R_ESTADO") < 0)
            continue;
        EXPECT_EQ(Camp(t, "R_ESTADO").ValorPerDefecte, QVariant(QStringLiteral("P"))) << t.Nom.toStdString();
        EXPECT_EQ(Camp(t, "R_ESTADO").Acces, d_Lectura) << t.Nom.toStdString();
        EXPECT_FALSE(Camp(t, "R_ERROR").ValorPerDefecte.isValid()) << t.Nom.toStdString();
    }
    EXPECT_EQ(Camp(taules[1], "R_CONTRASTE").ValorPerDefecte, QVariant(QStringLiteral("P")));
    EXPECT_EQ(Camp(taules[5], "R_CONTRASTE").ValorPerDefecte, QVariant(QStringLiteral("P")));
    EXPECT_EQ(Camp(taules[1], "R_CON").ValorPerDefecte, QVariant(QStringLiteral("S")));
}

TEST_F(TaulesSIITest, FieldShapes)
{
    tM72DefTaules taules;
    DefineixTaulesSII(taules, nullptr, QString());
    const struct {
        int Taula;
        const char* Camp;
        FormaCamp Forma;
    } casos[] = {
        {0, "D_EMPRESA", {tNumeric, 4, 0, tcPrimarykey, d_Lectura}},
        {0, "D_FECHP_H", {tData, 8, 0, tcAdmetNull, d_No}},
        {0, "D_CERTIF", {tMemorandum, 10, 0, tcNormal, d_No}},
        {1, "R_ID", {tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No}},
        {1, "R_ERROR", {tCaracter, 12, 0, tcNormal, d_Lectura}},
        {1, "R_NUM_FACF", {tCaracter, 60, 0, tcNormal, d_Total}},
        {1, "R_REC_RECR", {tMoneda, 14, 2, tcNormal, d_Total}},
        {1, "R_DESCRIP", {tCaracter, 106, 0, tcNormal, d_Total}},
        {1, "R_IMP_SIVA", {tMoneda, 12, 2, tcNormal, d_Total}},
        {1, "R_MES_IVA", {tNumericPositiu, 2, 0, tcNormal, d_Total}},
        {1, "R_CON_PA_ID", {tCaracter, 20, 0, tcNormal, d_Total}},
        {2, "R_TIPO", {tCaracter, 1, 0, tcPrimarykey, d_No}},
        {2, "R_LINEA", {tNumeric, 2, 0, tcPrimarykey, d_No}},
        {2, "R_TIPO_IVA", {tNumeric, 5, 2, tcAdmetNull, d_Lectura}},
        {2, "R_CUOTA_IVA", {tMoneda, 14, 2, tcAdmetNull, d_Lectura}},
        {2, "R_CUOTA_REQ", {tMoneda, 14, 2, tcNormal, d_Lectura}},
        {2, "R_TIPO_NOEX", {tCaracter, 2, 0, tcNormal, d_Lectura}},
        {3, "R_NUM_FACAR", {tCaracter, 60, 0, tcPrimarykey, d_Total}},
        {3, "R_FECH_FAC", {tData, 8, 0, tcPrimarykey, d_Total}},
        {4, "R_REF_CAT", {tCaracter, 25, 0, tcPrimarykey, d_Total}},
        {5, "R_DESCRIP", {tCaracter, 500, 0, tcNormal, d_Total}},
        {5, "R_CUOTA_DED", {tMoneda, 14, 2, tcNormal, d_Total}},
        {6, "R_POR_AGP", {tNumeric, 5, 2, tcNormal, d_Lectura}},
        {8, "R_COB_CM", {tCaracter, 34, 0, tcNormal, d_Total}},
        {11, "R_PRO", {tNumericPositiu, 4, 2, tcNormal, d_Total}},
        {11, "R_REG_ACU", {tCaracter, 15, 0, tcNormal, d_Total}},
        {12, "R_PLAZO", {tNumeric, 3, 0, tcNormal, d_Total}},
        {12, "R_DESCRIP", {tCaracter, 20, 0, tcNormal, d_Total}},
        {12, "R_FAC_DOC", {tCaracter, 106, 0, tcNormal, d_Total}},
        {14, "R_IMPORTE", {tMoneda, 14, 2, tcNormal, d_Total}},
    };
    for (const auto& cas : casos) {
        const tM72DefTaula& t = taules[cas.Taula];
        SCOPED_TRACE(t.Nom.toStdString() + "." + cas.Camp);
        const tM72DefinicioCamp& camp = Camp(t, cas.Camp);
        ComprovaForma(camp, cas.Forma);
    }
}

TEST_F(TaulesSIITest, SiblingProductNamesTheTablesWithItsCodeAndHasNoCompanyLink)
{
    tM72DefTaules taules;
    taules.append(tM72DefTaula{});
    PosaPrefixTaulesSII("CO");
    DefineixTaulesSII(taules, nullptr, QStringLiteral("LEDGA7"));
    ASSERT_EQ(taules.size(), 16);
    EXPECT_EQ(taules[1].Nom, "COSII");
    EXPECT_EQ(taules[15].Nom, "COSIII");
    // The tax program's positions stay where the start-up put them.
    EXPECT_NE(IndexTaulaTXSII, 1);
    for (int i = 1; i < taules.size(); ++i) {
        const tM72DefTaula& t = taules[i];
        EXPECT_TRUE(t.Nom.startsWith("COSII")) << t.Nom.toStdString();
        EXPECT_FALSE(t.ForeignKeys.contains("TXEMP")) << t.Nom.toStdString();
    }
    EXPECT_EQ(taules[1 + 2].ForeignKeys, "*R_ID|COSIIA(R_ID)");
    EXPECT_EQ(taules[1 + 7].ForeignKeys, "*R_ID|COSIIB(R_ID)");
    EXPECT_TRUE(taules[1 + 1].ForeignKeys.isEmpty());
}

}  // namespace
