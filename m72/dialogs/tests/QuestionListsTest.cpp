#include "QuestionFakeContext.h"
#include "QuestionKinds.h"
#include "QuestionLookups.h"
#include "QuestionRules.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Missatges.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class QuestionLists : public ::testing::Test {
protected:
    QuestionLists()
    {
        entorn.Textos = {{108, "TODOS"}, {109, "TODAS"}, {4802, "Alemania"}, {4813, "Grecia"}, {9195, "99   NO RESIDENTE"},
                         {cTextFaltaLlistaProvincies, "Falta la lista de provincias (M72PROV.xls)"},
                         {cTextFaltaLlistaMunicipis, "Falta la lista de municipios (M72MUN.XLSX)"},
                         {cTextFaltaLlistaADH, "Falta la lista de Administraciones de Hacienda (M72ADH.xls)"},
                         {cTextConsultaAltrePrograma, "La consulta corresponde a otro programa"}};
        winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
    }
    ~QuestionLists() override { winpaths::resetInstallRoot(); }

    tM72PregDescripcioResultat Busca(const QString& parCodi, tM72PregTipus parTipus, bool parTots = false)
    {
        return DonaDescripcioSegonsTipus(parCodi, parTipus, parTots, QString());
    }

    EntornProva entorn;
};

TEST_F(QuestionLists, CountriesByIsoCodeAndEuPrefix)
{
    const auto espanya = Busca("ES", tM72PregTXPaisISO);
    EXPECT_TRUE(espanya.Valid);
    EXPECT_EQ(espanya.Descripcio, QStringLiteral("ESPAÑA"));
    EXPECT_EQ(Busca(" gr ", tM72PregTXPaisISO_o_Blanc).Descripcio, QStringLiteral("GRECIA"));
    for (const tM72PregTipus tipus : {tM72PregTXPaisISO, tM72PregTXPaisISO_o_Blanc}) {
        const auto xx = Busca("XX", tipus);
        EXPECT_FALSE(xx.Valid);
        EXPECT_TRUE(xx.Descripcio.isEmpty());
        EXPECT_EQ(xx.TextMotiu, 0);
        // "EL" is Greece's VAT prefix, not its ISO code.
        EXPECT_FALSE(Busca("EL", tipus).Valid);
    }
    // Rows without an ISO code hold blanks in its place: a blank code never finds them.
    EXPECT_FALSE(Busca("", tM72PregTXPaisISO).Valid);
    EXPECT_FALSE(Busca("  ", tM72PregTXPaisISO).Valid);
    EXPECT_TRUE(Busca("", tM72PregTXPaisISO_o_Blanc).Valid);
    EXPECT_TRUE(Busca("  ", tM72PregTXPaisISO_o_Blanc).Descripcio.isEmpty());

    EXPECT_EQ(Busca("EL", tM72PregPaisUE).Descripcio, QStringLiteral("Grecia"));
    EXPECT_FALSE(Busca("GR", tM72PregPaisUE).Valid);
    EXPECT_FALSE(Busca("ES", tM72PregPaisUE).Valid);
}

TEST_F(QuestionLists, ProvincesMunicipalitiesAndTaxOffices)
{
    const auto barcelona = Busca(" 8", tM72PregProvincies);
    EXPECT_TRUE(barcelona.Valid);
    EXPECT_EQ(barcelona.Descripcio, QStringLiteral("BARCELONA"));
    EXPECT_EQ(Busca("52", tM72PregProvinciesAmbNoResident).Descripcio, QStringLiteral("MELILLA"));
    for (const char* zero : {"0", "00", ""}) {
        const auto r = Busca(zero, tM72PregProvincies);
        EXPECT_TRUE(r.Valid) << zero;
        EXPECT_TRUE(r.Descripcio.isEmpty()) << zero;
    }
    // A longer code is no province: it is never cut to its first two digits.
    for (const char* codi : {"53", "0801", "99", "8A"})
        EXPECT_FALSE(Busca(codi, tM72PregProvincies).Valid) << codi;
    EXPECT_EQ(Busca("99", tM72PregProvinciesAmbNoResident).Descripcio, QStringLiteral("NO RESIDENTE"));

    EXPECT_EQ(Busca("08019", tM72PregMunicipis).Descripcio, QStringLiteral("Barcelona"));
    EXPECT_EQ(Busca("46250", tM72PregMunicipis).Descripcio, QStringLiteral("València"));
    const auto desconegut = Busca("08999", tM72PregMunicipis);
    EXPECT_FALSE(desconegut.Valid);
    EXPECT_EQ(desconegut.TextMotiu, 0);
    EXPECT_FALSE(Busca("CODAUTO", tM72PregMunicipis).Valid);
    EXPECT_TRUE(Busca("", tM72PregMunicipis).Valid);

    // The tax offices ship empty: a code of an office's form is taken unchecked, the hint naming
    // the missing list.
    const auto oficina = Busca("08600", tM72PregAdmHisenda);
    EXPECT_TRUE(oficina.Valid);
    EXPECT_EQ(oficina.TextLlistaQueFalta, cTextFaltaLlistaADH);
    EXPECT_EQ(oficina.TextMotiu, 0);
    EXPECT_TRUE(oficina.Descripcio.isEmpty());
    EXPECT_TRUE(Busca(" ", tM72PregAdmHisenda).Valid);
    EXPECT_EQ(Busca(" ", tM72PregAdmHisenda).TextLlistaQueFalta, cTextFaltaLlistaADH);
    // The shipped lists check as they always did, and name nothing missing.
    EXPECT_EQ(Busca("08019", tM72PregMunicipis).TextLlistaQueFalta, 0);
    EXPECT_EQ(TextLlistaQueFaltaSegonsTipus(tM72PregMunicipis), 0);
    EXPECT_EQ(TextLlistaQueFaltaSegonsTipus(tM72PregProvincies), 0);
    EXPECT_EQ(TextLlistaQueFaltaSegonsTipus(tM72PregAdmHisenda), cTextFaltaLlistaADH);
}

TEST_F(QuestionLists, MissingListsTakeCodesOfTheirFormUncheckedSayingWhichIsMissing)
{
    TempInstallRoot buida;
    const struct {
        const char* Codi;
        tM72PregTipus Tipus;
        bool Valid;
        int Falta;
    } casos[] = {
        {"8", tM72PregProvincies, true, cTextFaltaLlistaProvincies},
        {"52", tM72PregProvincies, true, cTextFaltaLlistaProvincies},
        {"53", tM72PregProvincies, false, cTextFaltaLlistaProvincies},
        {"0801", tM72PregProvincies, false, cTextFaltaLlistaProvincies},
        {"8", tM72PregProvinciesAmbNoResident, true, cTextFaltaLlistaProvincies},
        {"08019", tM72PregMunicipis, true, cTextFaltaLlistaMunicipis},
        {"97979", tM72PregMunicipis, false, cTextFaltaLlistaMunicipis},
        {"0801", tM72PregMunicipis, false, cTextFaltaLlistaMunicipis},
        {"28600", tM72PregAdmHisenda, true, cTextFaltaLlistaADH},
        {"2860A", tM72PregAdmHisenda, false, cTextFaltaLlistaADH},
        {"286000", tM72PregAdmHisenda, false, cTextFaltaLlistaADH},
    };
    for (const auto& c : casos) {
        const auto r = Busca(QLatin1String(c.Codi), c.Tipus);
        EXPECT_EQ(r.Valid, c.Valid) << c.Codi << " " << NomPregTipus(c.Tipus).toStdString();
        EXPECT_EQ(r.TextLlistaQueFalta, c.Falta) << c.Codi;
        EXPECT_EQ(r.TextMotiu, 0) << c.Codi;
        EXPECT_TRUE(r.Descripcio.isEmpty()) << c.Codi;
    }
    EXPECT_TRUE(Busca("0", tM72PregProvincies).Valid);
    EXPECT_EQ(Busca("99", tM72PregProvinciesAmbNoResident).Descripcio, QStringLiteral("NO RESIDENTE"));
    // The countries are built in: nothing to miss.
    EXPECT_TRUE(Busca("ES", tM72PregTXPaisISO).Valid);
    EXPECT_EQ(Busca("ES", tM72PregTXPaisISO).TextLlistaQueFalta, 0);

    // Leaving the question takes the code with no message and no description; its hint names the list.
    tM72PregB preg;
    preg.PosaTipus(tM72PregMunicipis);
    EXPECT_EQ(preg.AvisLlistaQueFalta(), entorn.Textos.value(cTextFaltaLlistaMunicipis)) << "before any code";
    QString codi = QStringLiteral("08019");
    EXPECT_TRUE(preg.ValidaSegonsTipus(codi, true));
    EXPECT_TRUE(entorn.Missatges.isEmpty());
    EXPECT_TRUE(preg.TexteDescripcio().isEmpty());
    EXPECT_EQ(preg.AvisLlistaQueFalta(), entorn.Textos.value(cTextFaltaLlistaMunicipis));

    // A list dropped into the installation checks at once, and the hint goes.
    winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
    codi = QStringLiteral("08019");
    EXPECT_TRUE(preg.ValidaSegonsTipus(codi, true));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("Barcelona"));
    EXPECT_TRUE(preg.AvisLlistaQueFalta().isEmpty());
    codi = QStringLiteral("08999");
    EXPECT_FALSE(preg.ValidaSegonsTipus(codi, true));
}

TEST_F(QuestionLists, AnUnknownCodeOfAPresentListIsRefusedWithoutAMessage)
{
    tM72PregB preg;
    preg.PosaTipus(tM72PregMunicipis);
    QString codi = QStringLiteral("08999");
    EXPECT_FALSE(preg.ValidaSegonsTipus(codi, true));
    EXPECT_TRUE(entorn.Missatges.isEmpty());
    codi = QStringLiteral("28079");
    EXPECT_TRUE(preg.ValidaSegonsTipus(codi, true));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("Madrid"));
}

// Kinds whose rule accepts any code: there is nothing to look up.
bool AcceptaQualsevolCodi(tM72PregTipus parTipus)
{
    static const std::set<int> kinds = {
        tM72PregAny, tM72PregBIC, tM72PregCPLocalitat, tM72PregCPLocalitatMida30, tM72PregSeries, tM72PregSeriesAmbN,
        tM72PregSeriesAmbNSenseTOTES, tM72PregSeriesAmbV, tM72PregSeriesAmbVN, tM72PregPrefijoFacturas,
        tM72PregLGNumeroDocASS, tM72PregKVPartidesArticle, tM72PregKVNumFabArticle, tM72PregKVRutaEnvio,
        tM72PregKVGrupoClientes, tM72PregKVFase, tM72PregKVMagatzem, tM72PregKVRemesesCobraments,
        tM72PregKVRemesesPagaments, tM72PregLMRemesesCobraments, tM72PregPYContractesTreball,
        tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio};
    return kinds.count(parTipus) || EsPregSenseMostrarDescripcio(parTipus) || EsPregDescripcioCerca(parTipus);
}

// The kinds of the other products, whose lookups come with their programs.
bool DAltrePrograma(tM72PregTipus parTipus)
{
    const bool comercial = (parTipus >= tM72PregKVPRO && parTipus <= tM72PregKVNifClient);
    const bool altres = parTipus >= tM72PregNXProgramadors && parTipus <= tM72PregPYNPeriode_1_12_E1_E6;
    return (comercial || altres) && !AcceptaQualsevolCodi(parTipus);
}

TEST_F(QuestionLists, EveryKindWithALookupRefusesANonsenseCode)
{
    // No database is open: a query kind has nothing to find the code in.
    for (const bool ambLlistes : {true, false}) {
        TempInstallRoot buida;
        if (ambLlistes)
            winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
        for (int i = 0; i < cNumPregTipus; ++i) {
            const auto tipus = tM72PregTipus(i);
            const std::string nom = NomPregTipus(i).toStdString() + (ambLlistes ? "" : " (no lists)");
            const auto r = Busca(QStringLiteral("97979"), tipus);
            if (AcceptaQualsevolCodi(tipus)) {
                EXPECT_TRUE(r.Valid) << nom;
                continue;
            }
            // With no lists, a kind over a missing list takes a code of the list's form.
            if (r.TextLlistaQueFalta && !ambLlistes && r.Valid) {
                EXPECT_TRUE(r.Descripcio.isEmpty()) << nom;
                continue;
            }
            EXPECT_FALSE(r.Valid) << nom;
            if (DAltrePrograma(tipus))
                EXPECT_EQ(r.TextMotiu, cTextConsultaAltrePrograma) << nom;
            else
                EXPECT_NE(r.TextMotiu, cTextConsultaAltrePrograma) << nom;
            // A code refused unchecked says why; one looked up and not found says nothing.
            if (r.TextMotiu)
                EXPECT_EQ(r.Descripcio, entorn.Textos.value(r.TextMotiu)) << nom;
            else
                EXPECT_TRUE(r.Descripcio.isEmpty()) << nom;
        }
    }
}

// The code lists of the returns hold code "#" description in their texts: a question shows the
// part after "#" of the text whose code it holds.
TEST_F(QuestionLists, ReturnKeyTextsHoldCodeHashDescription)
{
    entorn.Textos.insert(10403, QStringLiteral("180#Modelo 180"));
    entorn.Textos.insert(10405, QStringLiteral("193#Modelo 193"));
    entorn.Textos.insert(10546, QStringLiteral("Modalidades del modelo 180"));
    entorn.Textos.insert(10549, QStringLiteral("1#Percepciones dinerarias"));
    entorn.Textos.insert(10550, QStringLiteral("2#Percepciones en especie"));
    entorn.Textos.insert(10558, QStringLiteral("2#En especie"));
    entorn.Textos.insert(10564, QStringLiteral("3#Inmueble sin referencia catastral"));
    const struct {
        const char* codi;
        tM72PregTipus tipus;
        const char* descripcio;
    } casos[] = {
        {"193", tM72PregTXModelAmbPercepcions, "Modelo 193"},
        {"180", tM72PregTXModelAmbPercepcions, "Modelo 180"},
        {"2", tM72PregTXDeclaracio180Modalitat, "Percepciones en especie"},
        {"2", tM72PregTXDeclaracio193TipusPercepcio, "En especie"},
        {"3", tM72PregTXDeclaracio180Situacio, "Inmueble sin referencia catastral"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Busca(QLatin1String(c.codi), c.tipus).Descripcio, QString::fromUtf8(c.descripcio)) << c.codi;
}

TEST_F(QuestionLists, BlankCodesOfOtherProgramsKindsStillMeanAll)
{
    EXPECT_EQ(Busca("", tM72PregKVCLI, true).Descripcio, QStringLiteral("TODOS"));
    EXPECT_TRUE(Busca("", tM72PregKVCLI, true).Valid);
    EXPECT_EQ(Busca("12", tM72PregKVCLI).TextMotiu, cTextConsultaAltrePrograma);
    EXPECT_TRUE(Busca("Garcia", tM72PregKVCLIDesc).Valid);
}

TEST(ContextLists, AContextWithoutCompanyDataReadsLanguageOneAndTheDefaultThreshold)
{
    tM72DadesDeThread context;
    EXPECT_EQ(DonaNumIdiomaInforme(2, context), QStringLiteral("1"));
    EXPECT_EQ(DonaNumClientInicial(context), 1000);
    EXPECT_FALSE(EsNumeroClient(1000, context));
    EXPECT_TRUE(EsNumeroClient(1001, context));
}

}  // namespace
