#include "QuestionFakeContext.h"
#include "QuestionKinds.h"
#include "QuestionLookups.h"
#include "QuestionRules.h"

#include "M72.Defs.Missatges.h"
#include "WinPaths.h"

#include <gtest/gtest.h>

namespace {

class QuestionRules : public ::testing::Test {
protected:
    QuestionRules()
    {
        entorn.Textos = {{108, "TODOS"}, {109, "TODAS"}, {110, "Rectificativas"}, {149, "Sin mes"},
                         {150, "Enero$Febrero$Marzo$Abril$Mayo$Junio$Julio$Agosto$Septiembre$Octubre$Noviembre$Diciembre"},
                         {151, "Nueva empresa"}, {155, "Primer trimestre"}, {156, "Segundo trimestre"},
                         {159, "Anual"}, {160, "Primer pago fraccionado"}, {325, "Contado"}, {330, " días"},
                         {328, " vencimientos desde el día "}, {31941, "A - Adquisiciones"}, {35830, "E - Entregas"},
                         {4802, "Alemania"}};
        // The provinces come from the reference sheets the build writes.
        winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
    }
    ~QuestionRules() override { winpaths::resetInstallRoot(); }

    tM72PregDescripcioResultat Busca(const QString& parCodi, tM72PregTipus parTipus, bool parTots = false)
    {
        return DonaDescripcioSegonsTipus(parCodi, parTipus, parTots, QString());
    }

    EntornProva entorn;
};

TEST(QuestionKinds, EveryKindHasItsNameAndSettings)
{
    EXPECT_EQ(NomPregTipus(0), QStringLiteral("tM72PregAny"));
    EXPECT_EQ(NomPregTipus(251), QStringLiteral("tM72PregPYContractesTreball"));
    EXPECT_TRUE(NomPregTipus(252).isEmpty());
    for (int i = 0; i < cNumPregTipus; ++i) {
        ASSERT_EQ(PregTipusDeNom(NomPregTipus(i)), std::optional<tM72PregTipus>(tM72PregTipus(i))) << i;
        EXPECT_GT(ConfiguracioEditPreg(tM72PregTipus(i)).MaxLength, 0) << NomPregTipus(i).toStdString();
    }

    const auto any = ConfiguracioEditPreg(tM72PregAny);
    EXPECT_EQ(any.Tipus, tNumericPositiu);
    EXPECT_EQ(any.MaxLength, 4);
    EXPECT_EQ(any.Amplada, std::optional<int>(140));

    const auto empresa = ConfiguracioEditPreg(tM72PregEmpresaAmbNNNN);
    EXPECT_EQ(empresa.MaxLength, 4);
    EXPECT_EQ(empresa.CaractersValids, std::optional<QString>("0123456789N"));
    EXPECT_EQ(ConfiguracioEditPreg(tM72PregEmpresaTAXORA7).CaractersValids, std::optional<QString>("0123456789"));

    // A blank is a typed character of the series kinds but not of the one without "all".
    EXPECT_TRUE(ConfiguracioEditPreg(tM72PregSeries).CaractersValids->contains(' '));
    EXPECT_FALSE(ConfiguracioEditPreg(tM72PregSeriesAmbNSenseTOTES).CaractersValids->contains(' '));
    // The accounts set no characters: the previous kind's stay.
    EXPECT_FALSE(ConfiguracioEditPreg(tM72PregLGSBC).CaractersValids.has_value());
    EXPECT_EQ(ConfiguracioEditPreg(tM72PregLGSBC).Tipus, tSubcompte);
    EXPECT_EQ(ConfiguracioEditPreg(tM72PregKVARTDesc).Descripcio, tM72PregDescripcio::Amagada);
    EXPECT_EQ(ConfiguracioEditPreg(tM72PregKVRemesesCobraments).Descripcio, tM72PregDescripcio::Activada);
    EXPECT_TRUE(ConfiguracioEditPreg(tM72PregLGDEPAmbAsteric).ObligaAlineacioDreta);
    EXPECT_EQ(DonaModelSegonsTipus(tM72PregTXEmpresa303T), QStringLiteral("303"));
}

TEST_F(QuestionRules, KindChangesKeepWhatTheNewKindLeavesUnset)
{
    tM72PregB preg;
    EXPECT_EQ(preg.Tipus, tM72PregLGSBC);
    EXPECT_EQ(preg.TipusInicialitzacio, tM72iCap);
    preg.PosaTipus(tM72PregKVARTDesc);
    preg.PosaTipus(tM72PregKVART);
    EXPECT_FALSE(preg.MostrarDescripcio);
    preg.PosaTipus(tM72PregKVRemesesCobraments);
    EXPECT_TRUE(preg.MostrarDescripcio);
}

TEST_F(QuestionRules, YearsMonthsAndSeries)
{
    tM72PregB preg;
    preg.PosaTipus(tM72PregAny);
    const std::pair<const char*, bool> anys[] = {{"1900", false}, {"1901", true}, {"2499", true}, {"2500", false}, {"", true}};
    for (const auto& [valor, esperat] : anys) {
        QString v = QString::fromLatin1(valor);
        EXPECT_EQ(preg.ValidaSegonsTipus(v, false), esperat) << valor;
    }

    EXPECT_FALSE(Busca("0", tM72PregMes).Valid);
    EXPECT_EQ(Busca("0", tM72PregMesAmb0).Descripcio, QStringLiteral("Sin mes"));
    EXPECT_FALSE(Busca("13", tM72PregMesAmb0).Valid);
    EXPECT_EQ(Busca("3", tM72PregMes).Descripcio, QStringLiteral("Marzo"));
    EXPECT_EQ(Busca("", tM72PregMes, true).Descripcio, QStringLiteral("TODOS"));

    // Month 0 of a question for all months is emptied and accepted.
    preg.PosaTipus(tM72PregMes);
    preg.TipusInicialitzacio = tM72iTodos;
    QString mes = QStringLiteral("0");
    EXPECT_TRUE(preg.ValidaSegonsTipus(mes, false));
    EXPECT_TRUE(mes.isEmpty());

    const struct {
        tM72PregTipus tipus;
        const char* valor;
        bool valid;
    } series[] = {{tM72PregSeries, "v", false}, {tM72PregSeriesAmbV, "v", true}, {tM72PregSeriesAmbVN, "v", true},
                  {tM72PregSeries, "b", true},  {tM72PregSeries, "", true},     {tM72PregSeriesAmbNSenseTOTES, " ", true},
                  {tM72PregSeries, "z", false}};
    for (const auto& c : series) {
        preg.PosaTipus(c.tipus);
        QString v = QString::fromLatin1(c.valor);
        EXPECT_EQ(preg.ValidaSegonsTipus(v, false), c.valid) << c.valor;
        EXPECT_EQ(v, QString::fromLatin1(c.valor).left(1).toUpper());
    }
    EXPECT_EQ(Busca("v", tM72PregSeriesAmbV).Descripcio, QStringLiteral("Rectificativas"));
}

TEST_F(QuestionRules, TaxPeriodsAndReturnKeys)
{
    EXPECT_FALSE(Busca("1T", tM72PregTXPeriodeMensual).Valid);
    const auto segon = Busca(" 2T ", tM72PregTXPeriode);
    EXPECT_TRUE(segon.Valid);
    EXPECT_EQ(segon.Descripcio, QStringLiteral("Segundo trimestre"));
    EXPECT_EQ(Busca("", tM72PregTXPeriodeAuto).Descripcio, QStringLiteral("AUTO"));
    EXPECT_TRUE(Busca("", tM72PregTXPeriodeAuto).Valid);
    EXPECT_FALSE(Busca("", tM72PregTXPeriode).Valid);
    EXPECT_EQ(Busca("AN", tM72PregTXPeriodeAnual).Descripcio, QStringLiteral("Anual"));
    EXPECT_FALSE(Busca("AN", tM72PregTXPeriodeTrimestral).Valid);
    EXPECT_EQ(Busca("1P", tM72PregTXPeriode1P2P3P).Descripcio, QStringLiteral("Primer pago fraccionado"));
    EXPECT_EQ(Busca("12", tM72PregTXPeriodeMensual).Descripcio, QStringLiteral("Diciembre"));

    // A month question pads what it validates: 1 becomes 01.
    tM72PregB preg;
    preg.PosaTipus(tM72PregTXPeriodeMensual);
    QString mes = QStringLiteral("1");
    EXPECT_TRUE(preg.ValidaSegonsTipus(mes, false));
    EXPECT_EQ(mes, QStringLiteral("01"));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("Enero"));

    EXPECT_EQ(Busca("a", tM72PregTXDeclaracio347Clau).Descripcio, QStringLiteral("A - Adquisiciones"));
    EXPECT_FALSE(Busca("H", tM72PregTXDeclaracio347Clau).Valid);
    EXPECT_EQ(Busca("E", tM72PregTXDeclaracio349Clau).Descripcio, QStringLiteral("E - Entregas"));
    EXPECT_EQ(Busca("de", tM72PregPaisUE).Descripcio, QStringLiteral("Alemania"));
    EXPECT_FALSE(Busca("ES", tM72PregPaisUE).Valid);

    EXPECT_EQ(Busca("8", tM72PregProvincies).Descripcio, QStringLiteral("BARCELONA"));
    EXPECT_TRUE(Busca("0", tM72PregProvincies).Valid);
    EXPECT_FALSE(Busca("60", tM72PregProvincies).Valid);
    EXPECT_EQ(Busca(" 0049 ", tM72PregBancs).Valid, true);
    EXPECT_FALSE(Busca("9999", tM72PregBancs).Valid);
}

TEST_F(QuestionRules, DocumentNumbersAreCompleted)
{
    tM72PregB preg;
    preg.PosaTipus(tM72PregLGNumeroDocASS);
    const std::pair<const char*, const char*> casos[] = {{"B 1-2", "B12"}, {"123", "A123"}, {"-", "-A1"}, {"", ""}, {"C", "C1"}};
    for (const auto& [valor, esperat] : casos) {
        QString v = QString::fromLatin1(valor);
        EXPECT_TRUE(preg.ValidaSegonsTipus(v, false));
        EXPECT_EQ(v, QString::fromLatin1(esperat)) << valor;
    }
    preg.TipusInicialitzacio = tM72iUltim;
    QString menys = QStringLiteral("-");
    preg.ValidaSegonsTipus(menys, false);
    EXPECT_EQ(menys, QStringLiteral("-A999999"));
}

TEST_F(QuestionRules, PaymentTerms)
{
    EXPECT_EQ(TextFormaPago("0301530", false, true, 0), QStringLiteral("15/45/75 días"));
    EXPECT_EQ(TextFormaPago("0301502", false, true, 0), QStringLiteral("15/75/135 días"));
    EXPECT_EQ(TextFormaPago("0000000", false, true, 0), QStringLiteral("Contado días"));
    EXPECT_EQ(TextFormaPago("0603030", false, true, 0), QStringLiteral("06 vencimientos desde el día 30 días"));
    EXPECT_TRUE(TextFormaPago("0301530", false, false, 4).isEmpty());

    // Intervals of 1 to 12 are months: "02" puts the payments 60 days apart.
    const std::pair<const char*, bool> codis[] = {{"", true},         {"0000000", true}, {"0000005", false},
                                                  {"0030030", false}, {"12345", false},  {"0301530", true},
                                                  {"0103001", true},  {"0301010", true}, {"0301012", true},
                                                  {"0301013", true},  {"03015a2", false}};
    for (const auto& [codi, esperat] : codis)
        EXPECT_EQ(VerificaFormaPago(codi), esperat) << codi;

    tM72PregB preg;
    preg.PosaTipus(tM72PregFormaCobrament);
    QString codi = QStringLiteral("0301502");
    EXPECT_TRUE(preg.ValidaSegonsTipus(codi, true));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("15/75/135 días"));
    EXPECT_TRUE(entorn.Missatges.isEmpty());
    const auto pagament = Busca("0301530", tM72PregFormaPagament);
    EXPECT_TRUE(pagament.Valid);
    EXPECT_EQ(pagament.Descripcio, QStringLiteral("15/45/75 días"));
    EXPECT_FALSE(Busca("0000005", tM72PregFormaPagament).Valid);
}

TEST_F(QuestionRules, CompaniesOfOtherYearsAndTheOpenOne)
{
    const QString sep(QChar(1));
    entorn.Empreses = {{"2023" + sep + "0007", "ACME, S.L."}, {"2024" + sep + "0007", "ACME, S.L."},
                       {"2024" + sep + "0001", "OBERTA, S.A."}};
    entorn.EmpresaOberta = QStringLiteral("0001");
    entorn.Exercici = QStringLiteral("2024");

    EXPECT_EQ(Busca(ClauEmpresa(2023, "7"), tM72PregEmpresaTAXORA7).Descripcio, QStringLiteral("(2023) ACME, S.L."));
    EXPECT_EQ(Busca(ClauEmpresa(2024, "7"), tM72PregEmpresaTAXORA7).Descripcio, QStringLiteral("ACME, S.L."));
    EXPECT_FALSE(Busca(ClauEmpresa(2024, "8"), tM72PregEmpresa).Valid);
    EXPECT_TRUE(Busca(ClauEmpresa(2024, ""), tM72PregEmpresa).Valid);

    EXPECT_FALSE(Busca(ClauEmpresa(2024, "1"), tM72PregEmpresaDiferentaOberta).Valid);
    EXPECT_FALSE(Busca(ClauEmpresa(2024, "1"), tM72PregEmpresaDiferentaObertaMateixExercici).Valid);
    entorn.Empreses.insert("2023" + sep + "0001", "OBERTA, S.A.");
    EXPECT_FALSE(Busca(ClauEmpresa(2023, "1"), tM72PregEmpresaDiferentaOberta).Valid);
    EXPECT_TRUE(Busca(ClauEmpresa(2023, "1"), tM72PregEmpresaDiferentaObertaMateixExercici).Valid);

    tM72PregB preg;
    preg.PosaTipus(tM72PregEmpresaAmbNNNN);
    preg.Any = 2024;
    QString nova = QStringLiteral("N");
    EXPECT_TRUE(preg.ValidaSegonsTipus(nova, false));
    EXPECT_EQ(nova, QStringLiteral("NNNN"));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("Nueva empresa"));
}

TEST_F(QuestionRules, SearchCodes)
{
    entorn.Taules = {{"USUARIOS", 7}, {"LGSBC", 12}};
    tM72PregB preg;
    const std::pair<tM72PregTipus, int> codis[] = {
        {tM72PregEmpresaTAXORA7, 10198}, {tM72PregEmpresa, 10002},          {tM72PregEmpresaAmbNNNNiDiferentaOberta, 10035},
        {tM72PregUSU, 7},                {tM72PregLGSBC, 10008},            {tM72PregLGSBC_347, 10143},
        {tM72PregTXPeriodeTrimestralMensual, 10093}, {tM72PregTXEmpresa, 10100}, {tM72PregTXEmpresa111, 10077},
        {tM72PregTXEmpresa390, 10092},   {tM72PregTXEmpresa111P, 10166},    {tM72PregTXEmpresa390T, 10197},
        {tM72PregTXDeclaracio340ClauDeclarantOI, 10159}, {tM72PregAny, 0}, {tM72PregCPLocalitat, 0},
        {tM72PregProvinciesAmbNoResident, 10215}};
    for (const auto& [tipus, codi] : codis) {
        preg.PosaTipus(tipus);
        EXPECT_EQ(preg.RetornaMSG_BUSCAAssociat(), codi) << NomPregTipus(tipus).toStdString();
    }
    entorn.Programa = QStringLiteral("LG");
    preg.PosaTipus(tM72PregLGSBC);
    EXPECT_EQ(preg.RetornaMSG_BUSCAAssociat(), 12);
}

TEST_F(QuestionRules, ValidationChain)
{
    tM72PregB preg;
    preg.PosaTipus(tM72PregTXPeriode);
    preg.TipusInicialitzacio = tM72iUltim;
    preg.ValorInicialPerPrimeriUltim = QStringLiteral("4T");
    entorn.Textos.insert(158, QStringLiteral("Cuarto trimestre"));
    QString buit;
    EXPECT_TRUE(preg.ValidaValorPregunta(buit, false, {}).Valid);
    EXPECT_EQ(buit, QStringLiteral("4T"));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("Cuarto trimestre"));

    // A failed value is erased and the search is asked for; the owner is not asked.
    bool ownerCridat = false;
    QString dolent = QStringLiteral("9X");
    const auto r = preg.ValidaValorPregunta(dolent, false, [&](QString&, bool) { return ownerCridat = true; });
    EXPECT_FALSE(r.Valid);
    EXPECT_TRUE(r.PostaF3);
    EXPECT_TRUE(dolent.isEmpty());
    EXPECT_FALSE(ownerCridat);

    // The owner's rule decides after the kind's.
    QString bo = QStringLiteral("1T");
    EXPECT_FALSE(preg.ValidaValorPregunta(bo, false, [](QString&, bool) { return false; }).Valid);

    // Kinds with a message keep the value and tell the main window.
    preg.PosaTipus(tM72PregKVPROAmbMissatgeF2);
    preg.TipusInicialitzacio = tM72iCap;
    QString proveidor = QStringLiteral("12");
    entorn.Missatges.clear();
    const auto m = preg.ValidaValorPregunta(proveidor, true, [](QString&, bool) { return false; });
    EXPECT_EQ(m.MissatgeEnviat, 1138);
    EXPECT_EQ(proveidor, QStringLiteral("12"));
    // The commercial product's lookup is not in this program: first the reason, then the kind's message.
    ASSERT_EQ(entorn.Missatges.size(), 2);
    EXPECT_EQ(entorn.Missatges[0].Numero, M72MSG_MissatgeNum);
    EXPECT_EQ(entorn.Missatges[0].WParam, cTextConsultaAltrePrograma);
    EXPECT_EQ(entorn.Missatges[1].Numero, 1138);

    // A signed number that is only a minus sign is cleared before the rules.
    preg.PosaTipus(tM72PregLGGSCS);
    QString menys = QStringLiteral("-");
    preg.ValidaValorPregunta(menys, false, {});
    EXPECT_TRUE(preg.Text.isEmpty());

    // Initial values without a database: all, nothing, first month.
    QString codi, descripcio;
    bool visible = false;
    tM72PregB::InicialitzaSegonsTipusInicialitzacio(tM72PregLGSBC, tM72iTodos, nullptr, {}, {}, {}, codi, descripcio, visible);
    EXPECT_EQ(descripcio, QStringLiteral("TODAS"));
    tM72PregB::InicialitzaSegonsTipusInicialitzacio(tM72PregMes, tM72iUltim, nullptr, {}, {}, {}, codi, descripcio, visible);
    EXPECT_EQ(codi, QStringLiteral("12"));
    EXPECT_EQ(descripcio, QStringLiteral("Diciembre"));
    tM72PregB::InicialitzaSegonsTipusInicialitzacio(tM72PregLGDEP, tM72iPrimer, nullptr, {}, {}, {}, codi, descripcio, visible);
    EXPECT_TRUE(codi.isEmpty());
    EXPECT_EQ(tM72PregB::OrdenaDescendent("SELECT A,B FROM T ORDER BY A, B"),
              QStringLiteral("SELECT A,B FROM T ORDER BY A DESC, B DESC"));
}

}  // namespace
