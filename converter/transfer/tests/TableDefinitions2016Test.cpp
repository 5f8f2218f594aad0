// The 2016 company tables the converter creates: the 39 tables in their order with their keys
// and field counts, the 2016 form fields, null dates, the new company's subaccount.
#include "ConverterHooks.h"
#include "TX.Defs.VarIni2016.h"

#include <gtest/gtest.h>

namespace {

struct TaulaEsperada {
    const char* Nom;
    quint16 Titol;
    int Camps;
    const char* Clau;  // primary-key fields joined by ",", "*" a generator key
};

// The 2016 layout, in list order.
const TaulaEsperada cTaules2016[] = {
    {"TXINI", 2000, 32, "*I_ID"},
    {"TXACU", 0, 3, "A_CODIGO"},
    {"TXCNF", 0, 3, "C_IDENT,C_USUARIO"},
    {"TXFOR", 2250, 12, "F_CODIGO"},
    {"TXEMP", 2300, 99, "E_NUMERO"},
    {"TXMOD", 7300, 126, "M_EMPRESA,M_ORDEN,M_EPI"},
    {"TX111", 14100, 36, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX115", 13100, 17, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX123", 13200, 20, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX130", 2600, 31, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX131", 2800, 47, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX202", 6200, 72, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX303", 12000, 353, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX180", 6850, 12, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX180A", 7200, 30, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_MODALID,R_EJER_DEV,R_REF_CAT"},
    {"TX190", 13300, 12, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX190A", 9240, 53, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"},
    {"TX193", 13500, 12, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX193A", 13400, 18, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_MODALID,R_EJER_DEV"},
    {"TX340", 7500, 32, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX340A", 7600, 35, "*R_ID"},
    {"TX340B", 7700, 28, "*R_ID"},
    {"TX340C", 7800, 23, "*R_ID"},
    {"TX340D", 7900, 26, "*R_ID"},
    {"TX347", 8400, 13, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX347A", 9400, 28, "*R_ID"},
    {"TX347B", 9300, 26, "*R_ID"},
    {"TX349", 13700, 12, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX349A", 13800, 9, "*R_ID"},
    {"TX349B", 13900, 12, "*R_ID"},
    {"TX390", 14200, 562, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX184", 9050, 17, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX184A", 5900, 29, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CLVSCA,R_ORDEN"},
    {"TX184B", 9500, 23, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF,R_CLVSCA,R_ORDEN"},
    {"TX200", 8000, 397, "D_EMPRESA,D_PERIODO,D_NUM_DEC"},
    {"TX200A", 8100, 40, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CONTENT"},
    {"TX200B", 8200, 5, "R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CASILLA"},
    {"TXPER", 14000, 15, "P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA"},
    {"TXANX", 14900, 7, "X_TABLA,X_CODIGO,X_NOMBRE"},
};

QString ClauDe(const tM72DefinicioCamps& parCamps)
{
    QStringList clau;
    for (int i = 0; i < parCamps.Count(); ++i) {
        if (parCamps[i]->Constraints == tcPrimaryKeyGenerator)
            clau.append(QStringLiteral("*") + parCamps[i]->NomCamp);
        else if (parCamps[i]->Constraints == tcPrimarykey)
            clau.append(parCamps[i]->NomCamp);
    }
    return clau.join(QLatin1Char(','));
}

const tM72DefTaula& Taula(const tM72DefTaules& parTaules, const char* parNom)
{
    for (const tM72DefTaula& taula : parTaules)
        if (taula.Nom == QLatin1String(parNom))
            return taula;
    throw std::runtime_error(parNom);
}

QString CampSeguent(const tM72DefTaula& parTaula, const char* parCamp)
{
    const int i = parTaula.DefCamps->IndexOf(QString::fromLatin1(parCamp));
    return i >= 0 && i + 1 < parTaula.DefCamps->Count() ? parTaula.DefCamps->Items(i + 1)->NomCamp : QString();
}

}  // namespace

TEST(TableDefinitions2016, TheThirtyNineTablesInOrderWithTitlesKeysAndFieldCounts)
{
    tM72DefTaules taules;
    AfegeixDefTaula(taules, QStringLiteral("TXSII"), tM72BD_Empresa, 1);
    DefineixTaulesEmpresaTX2016(taules, QString());
    ASSERT_EQ(taules.size(), int(std::size(cTaules2016)));
    for (int i = 0; i < taules.size(); ++i) {
        const TaulaEsperada& esperada = cTaules2016[i];
        const tM72DefTaula& taula = taules[i];
        EXPECT_EQ(taula.Nom, QLatin1String(esperada.Nom)) << i;
        EXPECT_EQ(taula.TitolFitxeriCamps, esperada.Titol) << esperada.Nom;
        EXPECT_EQ(taula.DefCamps->Count(), esperada.Camps) << esperada.Nom;
        EXPECT_EQ(ClauDe(*taula.DefCamps), QLatin1String(esperada.Clau)) << esperada.Nom;
        EXPECT_EQ(taula.TipusBaseDades, tM72BD_Empresa) << esperada.Nom;
        EXPECT_EQ(taula.NoVisibleAConstructorExpressions, taula.Nom == QLatin1String("TXANX")) << esperada.Nom;
        EXPECT_FALSE(taula.Nom.startsWith(QLatin1String("TXSII")));
        // Only the tables from TXMOD to TXPER hang from the company.
        const bool depenEmpresa = i >= 5 && i <= 37;
        EXPECT_EQ(taula.ForeignKeys.endsWith(QLatin1String("|TXEMP(E_NUMERO)")), depenEmpresa) << esperada.Nom;
    }
    // A second call gives the same list.
    tM72DefTaules segona;
    DefineixTaulesEmpresaTX2016(segona, QString());
    ASSERT_EQ(segona.size(), taules.size());
    for (int i = 0; i < taules.size(); ++i)
        for (int j = 0; j < taules[i].DefCamps->Count(); ++j)
            EXPECT_EQ(segona[i].DefCamps->Items(j)->NomCamp, taules[i].DefCamps->Items(j)->NomCamp);
}

TEST(TableDefinitions2016, TheFormFieldsOfTwoThousandSixteenInTheirPlaces)
{
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX2016(taules, QString());
    const tM72DefTaula& tx202 = Taula(taules, "TX202");
    EXPECT_EQ(CampSeguent(tx202, "D_ENT_L09"), "D_VOP_6MI");
    EXPECT_EQ(CampSeguent(tx202, "D_ENT_NAV"), "D_REDD");
    EXPECT_EQ(CampSeguent(tx202, "D_006"), "D_036");
    EXPECT_EQ(CampSeguent(tx202, "D_039"), "D_009");
    EXPECT_EQ(CampSeguent(tx202, "D_009"), "D_043");
    EXPECT_EQ(CampSeguent(tx202, "D_034"), "D_VER2016A");
    EXPECT_EQ(tx202.DefCamps->IndexOf(QStringLiteral("D_ENT_L101")), -1);
    EXPECT_EQ(tx202.DefCamps->Find(QStringLiteral("D_VER2016A"))->Acces, d_No);

    const tM72DefTaula& tx303 = Taula(taules, "TX303");
    EXPECT_EQ(CampSeguent(tx303, "D_081"), "D_082");
    EXPECT_EQ(CampSeguent(tx303, "D_086"), "D_087");
    EXPECT_EQ(CampSeguent(tx303, "D_073"), "D_VER2015B");
    for (const char* nom : {"D_EXO_390", "D_093", "D_500", "D_524", "D_700", "D_735", "D_VER2017A"})
        EXPECT_EQ(tx303.DefCamps->IndexOf(QString::fromLatin1(nom)), -1) << nom;
    EXPECT_EQ(tx303.DefCamps->Find(QStringLiteral("D_FECHA"))->Constraints, tcAdmetNull);
    EXPECT_EQ(tx303.DefCamps->Find(QStringLiteral("D_FECCACR"))->Constraints, tcAdmetNull);

    EXPECT_EQ(CampSeguent(Taula(taules, "TX190"), "D_003"), "D_VER2016A");
    EXPECT_EQ(Taula(taules, "TX190A").DefCamps->IndexOf(QStringLiteral("R_PESP_IL")), -1);
    const tM72DefTaula& tx200 = Taula(taules, "TX200");
    EXPECT_EQ(CampSeguent(tx200, "D_559"), "D_1035");
    EXPECT_EQ(CampSeguent(tx200, "D_592"), "D_595");
    EXPECT_EQ(CampSeguent(tx200, "D_595"), "D_596");
    EXPECT_EQ(CampSeguent(tx200, "D_1044"), "D_VER2016A");
    EXPECT_EQ(tx200.DefCamps->IndexOf(QStringLiteral("D_1797")), -1);

    // The IBAN is a text of 34: an empty text by default where 2017 has one (not the number 0
    // of the old layout), none in 303 and 200.
    for (const char* nom : {"TX111", "TX115", "TX123", "TX130", "TX131", "TX202", "TX303", "TX200"}) {
        const tM72DefinicioCamp* iban = Taula(taules, nom).DefCamps->Find(QStringLiteral("D_IBAN"));
        EXPECT_EQ(iban->Tipus, tCaracter) << nom;
        EXPECT_EQ(iban->Longitud, 34) << nom;
        const bool senseDefecte = QLatin1String(nom) == QLatin1String("TX303") || QLatin1String(nom) == QLatin1String("TX200");
        EXPECT_EQ(iban->ValorPerDefecte.isNull(), senseDefecte) << nom;
        if (!senseDefecte) {
            EXPECT_EQ(iban->ValorPerDefecte, QVariant(QString())) << nom;
        }
    }
    for (const char* nom : {"TX180A", "TX347B"}) {
        const tM72DefinicioCamp* cp = Taula(taules, nom).DefCamps->Find(QStringLiteral("R_CP"));
        EXPECT_EQ(cp->Tipus, tCaracter) << nom;
        EXPECT_NE(cp->ValorPerDefecte, QVariant(0)) << nom;
    }
    EXPECT_EQ(Taula(taules, "TXINI").DefCamps->Find(QStringLiteral("I_VERDAT"))->Longitud, 7);
}

TEST(TableDefinitions2016, DatesAdmitNullBut16AndDeclarationNumbersHaveOneDigit)
{
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX2016(taules, QString());
    int dates = 0;
    int nul = 0;
    int numerosDeclaracio = 0;
    for (const tM72DefTaula& taula : taules)
        for (int i = 0; i < taula.DefCamps->Count(); ++i) {
            const tM72DefinicioCamp& camp = *taula.DefCamps->Items(i);
            if (camp.Tipus == tData) {
                ++dates;
                nul += camp.Constraints == tcAdmetNull;
            }
            if (camp.NomCamp == QLatin1String("D_NUM_DEC") || camp.NomCamp == QLatin1String("R_NUM_DEC")) {
                ++numerosDeclaracio;
                EXPECT_EQ(camp.Tipus, tNumeric) << taula.Nom.toStdString();
                EXPECT_EQ(camp.Longitud, 1) << taula.Nom.toStdString();
            }
            if (camp.Tipus == tDataHora) {
                EXPECT_EQ(camp.Constraints, tcNormal) << taula.Nom.toStdString() << camp.NomCamp.toStdString();
            }
        }
    EXPECT_EQ(dates, 47);
    EXPECT_EQ(nul, 31);
    EXPECT_EQ(numerosDeclaracio, 31);
    EXPECT_EQ(Taula(taules, "TX340D").DefCamps->Find(QStringLiteral("R_FECH_OP"))->Constraints, tcNormal);
    EXPECT_EQ(Taula(taules, "TX200").DefCamps->Find(QStringLiteral("D_OFU_FCH5"))->Constraints, tcNormal);
}

TEST(TableDefinitions2016, TheCompaniesTableAndANewCompanysSubaccount)
{
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX2016(taules, QString());
    const tM72DefTaula& txemp = Taula(taules, "TXEMP");
    EXPECT_EQ(txemp.TagManteniment, 10102);
    EXPECT_EQ(txemp.Color, 358917u);
    EXPECT_TRUE(txemp.DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(txemp.DefCamps->NumCampsNoExtra, 98);
    EXPECT_EQ(txemp.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari, 97);
    EXPECT_EQ(txemp.DefCamps->Items(98)->NomCamp, "OBSERVACIO");
    EXPECT_TRUE(Taula(taules, "TXINI").DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(Taula(taules, "TXINI").DefCamps->NumCampsNoExtra, 32);
    ASSERT_EQ(txemp.OnCalculaCampsPerDefecte, &CalculaCampsPerDefecteEmpresa2016);

    const std::pair<const char*, const char*> casos[] = {
        {"7", "43000007"}, {" 12 ", "43000012"}, {"\t12\x01", "43000012"}, {"", "43000000"},
        {"1234567", "43123456"}, {"123456", "43123456"},
    };
    for (const auto& [codi, subcompte] : casos) {
        const tM72Opcions opcions = txemp.OnCalculaCampsPerDefecte(QString::fromLatin1(codi));
        ASSERT_EQ(opcions.Count(), 2) << codi;
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("E_SUBCTA")).toString(), QLatin1String(subcompte)) << codi;
        EXPECT_TRUE(opcions.ExisteixOpcio(QStringLiteral("-E_SUBCTA")));
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("-E_SUBCTA")).toString(), QString());
    }
}

TEST(TableDefinitions2016, TheConverterBuildsATwoThousandSixteenCompanyWithThem)
{
    OmpleHooksConvertidorTX();
    ASSERT_TRUE(ProcedureDefinicioTaules2016);
    tM72DefTaules taules;
    ProcedureDefinicioTaules2016(taules, QString());
    ASSERT_EQ(taules.size(), 39);
    EXPECT_EQ(taules.back().Nom, "TXANX");
}
