#include "QuestionKinds.h"

#include "M72.Defs.Funcions.h"
#include "QuestionContext.h"

#include <array>

using namespace preg;

namespace {

const char* const cNomsTipus[cNumPregTipus] = {
    "tM72PregAny", "tM72PregMes", "tM72PregMesAmb0", "tM72PregEmpresa", 
    "tM72PregEmpresaDiferentaOberta", "tM72PregEmpresaDiferentaObertaMateixExercici", 
    "tM72PregEmpresaSenseMostrarDescripcio", "tM72PregEmpresaAmbNNNN", 
    "tM72PregEmpresaAmbNNNNiDiferentaOberta", "tM72PregEmpresaLEDGA7", "tM72PregEmpresaLEDGA7AnyActiu", 
    "tM72PregEmpresaLEDGA7AnyActiuSenseMostrarDescripcio", "tM72PregEmpresaKORVA7", 
    "tM72PregEmpresaKORVA7AnyActiu", "tM72PregEmpresaKORVA7AnyActiuSenseMostrarDescripcio", 
    "tM72PregEmpresaTAXORA7", "tM72PregEmpresaTAXORA7AnyActiu", 
    "tM72PregEmpresaTAXORA7AnyActiuSenseMostrarDescripcio", "tM72PregEmpresaLUMIA7", 
    "tM72PregEmpresaLUMIA7AnyActiu", "tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio", 
    "tM72PregBIC", "tM72PregCPLocalitat", "tM72PregCPLocalitatMida30", "tM72PregSeries", 
    "tM72PregSeriesAmbN", "tM72PregSeriesAmbNSenseTOTES", "tM72PregSeriesAmbV", "tM72PregSeriesAmbVN", 
    "tM72PregPrefijoFacturas", "tM72PregFormaCobrament", "tM72PregFormaPagament", "tM72PregUSU", 
    "tM72PregLGNumeroDocASS", "tM72PregLGGSC3", "tM72PregLGGSCS", "tM72PregLGDEP", 
    "tM72PregLGDEPAmbAsteric", "tM72PregLGSBC", "tM72PregLGSBC_347", "tM72PregLGSBCBancs", 
    "tM72PregLGSBCProveidorsAMR", "tM72PregLGSBCambInexistents", "tM72PregKVPRO", 
    "tM72PregKVPROSense0", "tM72PregKVPROAmbMissatgeF2", "tM72PregKVVEN", "tM72PregKVVENAmbMissatgeF2", 
    "tM72PregKVPCL", "tM72PregKVCLI", "tM72PregKVCLIambOrdresFabricacio", "tM72PregKVSEC", 
    "tM72PregKVSECAmbMissatgeF2", "tM72PregKVART", "tM72PregKVARTdeSeccio", 
    "tM72PregKVARTdeDepartament", "tM72PregKVPartidesArticle", "tM72PregKVNumFabArticle", 
    "tM72PregKVMCB", "tM72PregKVARTDesc", "tM72PregKVPRODesc", "tM72PregKVVENDesc", 
    "tM72PregKVPCLDesc", "tM72PregKVCLIDesc", "tM72PregKVSECDesc", "tM72PregKVDepartament", 
    "tM72PregKVPromocio", "tM72PregKVIdioma", "tM72PregKVRutaEnvio", "tM72PregKVGrupoClientes", 
    "tM72PregKVFase", "tM72PregKVMagatzem", "tM72PregKVRemesesCobraments", 
    "tM72PregKVRemesesPagaments", "tM72PregKVTerminalsKestro7", "tM72PregKVNifClient", 
    "tM72PregTXPeriode", "tM72PregTXPeriodeAuto", "tM72PregTXPeriodeTrimestralMensual", 
    "tM72PregTXPeriodeTrimestralAnual", "tM72PregTXPeriodeMensualAnual", "tM72PregTXPeriodeTrimestral", 
    "tM72PregTXPeriodeMensual", "tM72PregTXPeriodeAnual", "tM72PregTXPeriode1P2P3P", 
    "tM72PregTXEmpresa", "tM72PregTXEmpresa111", "tM72PregTXEmpresa115", "tM72PregTXEmpresa123", 
    "tM72PregTXEmpresa130", "tM72PregTXEmpresa131", "tM72PregTXEmpresa202", "tM72PregTXEmpresa303", 
    "tM72PregTXEmpresa180", "tM72PregTXEmpresa184", "tM72PregTXEmpresa190", "tM72PregTXEmpresa193", 
    "tM72PregTXEmpresa200", "tM72PregTXEmpresa340", "tM72PregTXEmpresa347", "tM72PregTXEmpresa349", 
    "tM72PregTXEmpresa390", "tM72PregTXEmpresa111P", "tM72PregTXEmpresa115P", "tM72PregTXEmpresa123P", 
    "tM72PregTXEmpresa130P", "tM72PregTXEmpresa131P", "tM72PregTXEmpresa202P", "tM72PregTXEmpresa303P", 
    "tM72PregTXEmpresa180P", "tM72PregTXEmpresa184P", "tM72PregTXEmpresa190P", "tM72PregTXEmpresa193P", 
    "tM72PregTXEmpresa200P", "tM72PregTXEmpresa340P", "tM72PregTXEmpresa347P", "tM72PregTXEmpresa349P", 
    "tM72PregTXEmpresa390P", "tM72PregTXEmpresa111T", "tM72PregTXEmpresa115T", "tM72PregTXEmpresa123T", 
    "tM72PregTXEmpresa130T", "tM72PregTXEmpresa131T", "tM72PregTXEmpresa202T", "tM72PregTXEmpresa303T", 
    "tM72PregTXEmpresa180T", "tM72PregTXEmpresa184T", "tM72PregTXEmpresa190T", "tM72PregTXEmpresa193T", 
    "tM72PregTXEmpresa200T", "tM72PregTXEmpresa340T", "tM72PregTXEmpresa347T", "tM72PregTXEmpresa349T", 
    "tM72PregTXEmpresa390T", "tM72PregTXEmpresaDesc", "tM72PregTXDeclaracio180Modalitat", 
    "tM72PregTXDeclaracio184RendesClauSubclau", "tM72PregTXDeclaracio184MembresClauSubclau", 
    "tM72PregTXDeclaracio184ClauSituacioImmoble", "tM72PregTXDeclaracio184MembresTipusParticipacio", 
    "tM72PregTXDeclaracio190Modalitat_A_B01", "tM72PregTXDeclaracio190Modalitat_B02", 
    "tM72PregTXDeclaracio193TipusPercepcio", "tM72PregTXDeclaracio180Situacio", 
    "tM72PregTXDeclaracio180NifPerceptors", "tM72PregTXDeclaracio184NifPerceptors", 
    "tM72PregTXDeclaracio190NifPerceptors", "tM72PregTXDeclaracio190NifPerceptorsPerceptors", 
    "tM72PregTXDeclaracio190NifPerceptorsTreballadors", "tM72PregTXDeclaracio193NifPerceptors", 
    "tM72PregTXDeclaracio340IdentificacioNIF", "tM72PregTXDeclaracio340ClauOperacioFE", 
    "tM72PregTXDeclaracio340ClauOperacioFR", "tM72PregTXDeclaracio340ClauOperacioBI", 
    "tM72PregTXDeclaracio340ClauOperacioOI", "tM72PregTXDeclaracio340ClauSituacioImmobleFE", 
    "tM72PregTXDeclaracio340ClauDeclarantOI", "tM72PregTXDeclaracio347Clau", 
    "tM72PregTXDeclaracio347Situacio", "tM72PregTXDeclaracio349Clau", 
    "tM72PregTXDeclaracio349Periodes", "tM72PregPaisUE", "tM72PregTXPaisISO", 
    "tM72PregTXPaisISO_o_Blanc", "tM72PregTXModelAmbPercepcions", "tM72PregTXEmpresaAmbPercepcions", 
    "tM72PregTXEmpresaAmbModuls", "tM72PregProvincies", "tM72PregProvinciesAmbNoResident", 
    "tM72PregAdmHisenda", "tM72PregBancs", "tM72PregMunicipis", "tM72PregNXProgramadors", 
    "tM72PregNXOperadors", "tM72PregNXProgrames", "tM72PregNXProgramesTemps", "tM72PregNXServeis", 
    "tM72PregNXOperacions", "tM72PregNXTasques", "tM72PregNXTasquesProgramadors", 
    "tM72PregNXTipusSeguiment", "tM72PregNXIncidencies", "tM72PregNXMillores", 
    "tM72PregNXClientsQueSonDistribuidors", "tM72PregNXVenedorsQueSonDistribuidors", 
    "tM72PregLMIdioma", "tM72PregLMStatus", "tM72PregLMDepartaments", "tM72PregLMPais_o_Blanc", 
    "tM72PregLMTarifes", "tM72PregLMTARAmbMissatgeF2", "tM72PregLMComissionistes", 
    "tM72PregLMCOMAmbMissatgeF2", "tM72PregLMComissionistesDesc", "tM72PregLMNacionalitat", 
    "tM72PregLMResidencies", "tM72PregLMCLI", "tM72PregLMCLIDesc", "tM72PregLMAGE", 
    "tM72PregLMAGEAmbMissatgeF2", "tM72PregLMAGEDesc", "tM72PregLMAGEAmb0", "tM72PregLMAGECLI", 
    "tM72PregLMCategories", "tM72PregLMTipusHabitacions", "tM72PregLMDepartamentPaquet", 
    "tM72PregLMServeisAlimentaris", "tM72PregLMServeisExtraordinaris", "tM72PregLMCalendaris", 
    "tM72PregLMPaquetsEstada", "tM72PregLMHabitacionsOcupades", "tM72PregLMRES", "tM72PregLMMCB", 
    "tM72PregLMRemesesCobraments", "tm72PregPYMutua", "tm72PregPYActivitatEconomica", 
    "tM72PregPYConveni", "tM72PregPYEmpresa", "tM72PregPYEmpresaDesc", 
    "tM72PregPYEmpresaSeleccioLlista", "tM72PregPYEmpresaSeleccioGravacio", "tM72PregPYEmpresaEnAlta", 
    "tM72PregPYEmpresaEnAltaSistemaRED", "tM72PregPYEmpresaEnAltaSistemaREDAgraria", 
    "tM72PregPYEmpresaEnAltaSistemaREDNOAgraria", "tM72PregPYEmpresaEnAltaSistREDSelGravacio", 
    "tM72PregPYEmpresaDunRegim", "tM72PregPYEmpresaSiltraEstatBases", 
    "tM72PregPYEmpresaSiltraEstatEsborrany", "tM72PregPYEmpresaSiltraEstatLiquidacio", 
    "tM72PregPYEmpresaSiltraPerCalculs", "tM72PregPYEmpresaSiltraAmbCCCBanc", 
    "tM72PregPYEmpresaAgraria", "tM72PregPYEmpresaNOAgraria", "tM72PregPYEmpresaConstruccio", 
    "tM72PregPYTreballador", "tM72PregPYTreballadorDesc", "tM72PregPYTreballadordEmpresa", 
    "tM72PregPYTreballadordEmpresaDesc", "tM72PregPYTreballadorAgrari", 
    "tM72PregPYTreballadorNOAgrari", "tM72PregPYTreballadorEspecialIT", 
    "tM72PregPYTreballadorEspecialJubilacio", "tM72PregPYTreballadorSiltraNoConsolidat", 
    "tM72PregPYPerceptor", "tM72PregPYNIFTreballadorPerceptor", "tM72PregPYNivellRetributiuDeConveni", 
    "tM72PregPYNPeriode", "tM72PregPYNPeriode_Mesos", "tM72PregPYNPeriode_1_12_A_AA", 
    "tM72PregPYNPeriode_1_12_E1_E6", "tM72PregPYContractesTreball",
};

const QString cDigits = QStringLiteral("0123456789");
const QString cLletresSerie = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");

using C = tM72PregConfiguracioEdit;
using D = tM72PregDescripcio;

C Numeric(tM72TipusDada parTipus, int parMax)
{
    C c;
    c.Tipus = parTipus;
    c.MaxLength = parMax;
    return c;
}

C Caracter(int parMax, std::optional<bool> parMajuscules = std::nullopt)
{
    C c;
    c.Tipus = tCaracter;
    c.MaxLength = parMax;
    c.Majuscules = parMajuscules;
    return c;
}

// A numeric kind with its length and no decimals.
C NumericLlarg(tM72TipusDada parTipus, int parMax)
{
    C c = Numeric(parTipus, parMax);
    c.Longitud = parMax;
    c.LongitudDecimals = 0;
    return c;
}

C SenseFormat(C c)
{
    c.Formatat = false;
    return c;
}

C AmbLongitud(C c)
{
    c.Longitud = c.MaxLength;
    return c;
}

C AmbCaracters(C c, const QString& parCaracters)
{
    c.CaractersValids = parCaracters;
    return c;
}

C AmbAmplada(C c, int parAmplada)
{
    c.Amplada = parAmplada;
    return c;
}

C AmbDescripcio(C c, D parDescripcio)
{
    c.Descripcio = parDescripcio;
    return c;
}

// The searches by name: thirty free characters, no description.
C CercaPerNom()
{
    return AmbDescripcio(AmbLongitud(Caracter(30, false)), D::Amagada);
}

C Serie(const QString& parCaracters)
{
    return AmbAmplada(AmbCaracters(AmbLongitud(Caracter(1, true)), parCaracters), 88);
}

bool EnLlista(int parValor, std::initializer_list<int> parLlista)
{
    for (int v : parLlista)
        if (v == parValor)
            return true;
    return false;
}

}  // namespace

QString NomPregTipus(int parTipus)
{
    if (parTipus < 0 || parTipus >= cNumPregTipus)
        return QString();
    return QString::fromLatin1(cNomsTipus[parTipus]);
}

std::optional<tM72PregTipus> PregTipusDeNom(const QString& parNom)
{
    for (int i = 0; i < cNumPregTipus; ++i)
        if (parNom == QLatin1String(cNomsTipus[i]))
            return tM72PregTipus(i);
    return std::nullopt;
}

bool EsPregEmpresa(tM72PregTipus parTipus)
{
    return Entre(parTipus, tM72PregEmpresa, tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio);
}

bool EsPregDescripcioCerca(tM72PregTipus parTipus)
{
    return Entre(parTipus, tM72PregKVARTDesc, tM72PregKVSECDesc)
           || EnLlista(parTipus, {tM72PregTXEmpresaDesc, tM72PregLMComissionistesDesc, tM72PregLMCLIDesc,
                                  tM72PregLMAGEDesc, tM72PregPYEmpresaDesc, tM72PregPYTreballadorDesc,
                                  tM72PregPYTreballadordEmpresaDesc});
}

bool EsPregSenseMostrarDescripcio(tM72PregTipus parTipus)
{
    return EnLlista(parTipus, {tM72PregEmpresaSenseMostrarDescripcio, tM72PregEmpresaLEDGA7AnyActiuSenseMostrarDescripcio,
                               tM72PregEmpresaKORVA7AnyActiuSenseMostrarDescripcio,
                               tM72PregEmpresaTAXORA7AnyActiuSenseMostrarDescripcio});
}

bool EsPregTXEmpresaModel(tM72PregTipus parTipus)
{
    return Entre(parTipus, tM72PregTXEmpresa111, tM72PregTXEmpresa390T);
}

QString DonaModelSegonsTipus(tM72PregTipus parTipus)
{
    static const char* const models[] = {"111", "115", "123", "130", "131", "202", "303", "180",
                                         "184", "190", "193", "200", "340", "347", "349", "390"};
    if (!EsPregTXEmpresaModel(parTipus))
        return QString();
    return QString::fromLatin1(models[(parTipus - tM72PregTXEmpresa111) % 16]);
}

tM72PregConfiguracioEdit ConfiguracioEditPreg(tM72PregTipus parTipus)
{
    const int t = parTipus;
    // A company number is as long as a formatted one.
    const int llargEmpresa = FormataNumEmpresa(QStringLiteral("0")).size();

    if (t == 0)
        return AmbAmplada(NumericLlarg(tNumericPositiu, 4), 140);
    if (Entre(t, 1, 2))
        return AmbAmplada(NumericLlarg(tNumericPositiu, 2), 120);
    if (Entre(t, 3, 20)) {
        C c = NumericLlarg(tCaracter, llargEmpresa);
        c.Majuscules = true;
        c.CaractersValids = (t == 7 || t == 8) ? cDigits + QStringLiteral("N") : cDigits;
        return c;
    }
    switch (t) {
    case 21: return AmbLongitud(Caracter(11, true));
    case 22: return AmbDescripcio(AmbLongitud(Caracter(40)), D::Amagada);
    case 23: return AmbDescripcio(AmbLongitud(Caracter(30)), D::Amagada);
    case 24: return Serie(QStringLiteral(" ") + cLletresSerie);
    case 25: return Serie(QStringLiteral(" ") + cLletresSerie + QStringLiteral("N"));
    case 26: return Serie(cLletresSerie);
    case 27: return Serie(QStringLiteral(" ") + cLletresSerie + QStringLiteral("V"));
    case 28: return Serie(QStringLiteral(" ") + cLletresSerie + QStringLiteral("NV"));
    case 29: return AmbAmplada(NumericLlarg(tNumericPositiu, 2), 88);
    case 30:
    case 31: return AmbCaracters(AmbLongitud(Caracter(7, true)), cDigits);
    case 32: return Caracter(10, true);
    case 33: return AmbAmplada(AmbLongitud(Caracter(8, true)), 73);
    case 34:
    case 36: return NumericLlarg(tNumericPositiu, 3);
    case 35: return SenseFormat(Numeric(tNumeric, 8));
    case 37: {
        C c = AmbCaracters(NumericLlarg(tCaracter, 3), QStringLiteral("*") + cDigits);
        c.ObligaAlineacioDreta = true;
        return c;
    }
    default: break;
    }
    if (Entre(t, 38, 42))
        return Numeric(tSubcompte, 8);
    if (Entre(t, 43, 44) || Entre(t, 48, 50))
        return SenseFormat(Numeric(tNumeric, 5));
    if (t == 45)
        return SenseFormat(Numeric(tNumericPositiu, 5));
    if (Entre(t, 46, 47))
        return Numeric(tNumericPositiu, 2);
    if (Entre(t, 51, 52))
        return Numeric(tNumericPositiu, 3);
    if (Entre(t, 53, 56))
        return Caracter(13, true);
    if (t == 57)
        return Caracter(16, true);
    if (t == 58)
        return Caracter(2, true);
    if (Entre(t, 59, 64) || t == 134 || EnLlista(t, {193, 197, 200, 218, 236, 238}))
        return CercaPerNom();
    switch (t) {
    case 65:
    case 67: return Numeric(tNumericPositiu, 1);
    case 66: return AmbDescripcio(Caracter(30, true), D::Amagada);
    case 68: return Numeric(tNumeric, 2);
    case 69:
    case 71: return Numeric(tNumericPositiu, 2);
    case 70: return AmbCaracters(AmbLongitud(Caracter(1, true)), QStringLiteral(" ") + cDigits);
    case 72:
    case 73:
    case 213: return AmbDescripcio(AmbCaracters(Caracter(4), QStringLiteral(" ") + cDigits), D::Activada);
    case 74: return SenseFormat(Caracter(12, true));
    case 75: return AmbLongitud(Caracter(9, true));
    default: break;
    }
    if (Entre(t, 76, 84))
        return Caracter(2, true);
    if (Entre(t, 85, 133) || Entre(t, 165, 166))
        return Numeric(tNumericPositiu, 4);
    if (t == 135 || Entre(t, 140, 143))
        return NumericLlarg(tNumericPositiu, 1);
    if (Entre(t, 136, 137))
        return Caracter(3, true);
    if (Entre(t, 138, 139) || Entre(t, 151, 154) || Entre(t, 156, 159))
        return Caracter(1, true);
    if (Entre(t, 144, 149))
        return AmbLongitud(Caracter(9, true));
    if (t == 150 || t == 155)
        return Numeric(tNumericPositiu, 1);
    if (Entre(t, 160, 163))
        return Caracter(2, true);
    if (t == 164)
        return NumericLlarg(tNumericPositiu, 3);
    if (Entre(t, 167, 168))
        return NumericLlarg(tNumericPositiu, 2);
    if (t == 169 || t == 171 || t == 170) {
        C c = NumericLlarg(tCaracter, t == 170 ? 4 : 5);
        c.Majuscules = true;
        return c;
    }
    if (Entre(t, 172, 173))
        return Caracter(8, true);
    if (Entre(t, 174, 175) || t == 210)
        return Caracter(4, true);
    if (t == 176)
        return Caracter(3, true);
    if (EnLlista(t, {177, 181, 182, 195, 203}))
        return Caracter(5, true);
    if (Entre(t, 178, 179))
        return Caracter(6, true);
    if (t == 180 || t == 186)
        return Caracter(1, true);
    if (EnLlista(t, {183, 196, 202}))
        return SenseFormat(Numeric(tNumeric, 5));
    if (EnLlista(t, {184, 191, 192}))
        return Numeric(tNumericPositiu, 2);
    if (t == 185 || t == 187)
        return Numeric(tNumericPositiu, 1);
    if (t == 188)
        return Caracter(30, true);
    if (EnLlista(t, {189, 190, 204, 206, 207, 208, 209, 212}))
        return Caracter(2, true);
    if (t == 194)
        return Caracter(20, true);
    if (EnLlista(t, {198, 199, 201}))
        return SenseFormat(Numeric(tNumeric, 3));
    if (t == 205)
        return SenseFormat(Numeric(tNumeric, 1));
    if (t == 211) {
        C c = SenseFormat(Numeric(tNumeric, 6));
        c.Majuscules = true;
        return c;
    }
    if (t == 214 || Entre(t, 216, 217) || Entre(t, 219, 234))
        return AmbLongitud(Numeric(tNumericPositiu, 3));
    if (t == 215)
        return AmbLongitud(Caracter(2));
    if (t == 235 || t == 237 || Entre(t, 239, 243))
        return SenseFormat(AmbLongitud(Numeric(tNumericPositiu, 5)));
    if (t == 244)
        return AmbLongitud(Numeric(tNumericPositiu, 5));
    switch (t) {
    case 245: return AmbLongitud(Caracter(9, false));
    case 246: return AmbLongitud(Caracter(3, true));
    case 247: return AmbCaracters(AmbLongitud(Caracter(2, true)), cDigits + QStringLiteral("AE"));
    case 248: return AmbCaracters(AmbLongitud(Caracter(2, true)), cDigits);
    case 249: return AmbCaracters(AmbLongitud(Caracter(2, true)), cDigits + QStringLiteral("A"));
    case 250: return AmbCaracters(AmbLongitud(Caracter(2, true)), cDigits + QStringLiteral("E"));
    case 251: return AmbCaracters(AmbLongitud(Caracter(4, true)), cDigits + QStringLiteral("FIPT"));
    default: break;
    }
    return C();
}
