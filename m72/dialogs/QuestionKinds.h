#pragma once

// The kinds of the question control (tM72Preg) and what each kind sets on its inner typed
// edit: data type, length, accepted characters, case, formatting and the question's own
// width and description. The settings are plain values, mapped onto the edit by the widget;
// a setting a kind leaves unset keeps what the question had before.

#include "M72.Defs.Tipus.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One byte; the values are stored by dialog definitions and designed forms: never renumber.
enum tM72PregTipus : quint8 {
    tM72PregAny = 0,
    tM72PregMes = 1,
    tM72PregMesAmb0 = 2,
    tM72PregEmpresa = 3,
    tM72PregEmpresaDiferentaOberta = 4,
    tM72PregEmpresaDiferentaObertaMateixExercici = 5,
    tM72PregEmpresaSenseMostrarDescripcio = 6,
    tM72PregEmpresaAmbNNNN = 7,
    tM72PregEmpresaAmbNNNNiDiferentaOberta = 8,
    tM72PregEmpresaLEDGA7 = 9,
    tM72PregEmpresaLEDGA7AnyActiu = 10,
    tM72PregEmpresaLEDGA7AnyActiuSenseMostrarDescripcio = 11,
    tM72PregEmpresaKORVA7 = 12,
    tM72PregEmpresaKORVA7AnyActiu = 13,
    tM72PregEmpresaKORVA7AnyActiuSenseMostrarDescripcio = 14,
    tM72PregEmpresaTAXORA7 = 15,
    tM72PregEmpresaTAXORA7AnyActiu = 16,
    tM72PregEmpresaTAXORA7AnyActiuSenseMostrarDescripcio = 17,
    tM72PregEmpresaLUMIA7 = 18,
    tM72PregEmpresaLUMIA7AnyActiu = 19,
    tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio = 20,
    tM72PregBIC = 21,
    tM72PregCPLocalitat = 22,
    tM72PregCPLocalitatMida30 = 23,
    tM72PregSeries = 24,
    tM72PregSeriesAmbN = 25,
    tM72PregSeriesAmbNSenseTOTES = 26,
    tM72PregSeriesAmbV = 27,
    tM72PregSeriesAmbVN = 28,
    tM72PregPrefijoFacturas = 29,
    tM72PregFormaCobrament = 30,
    tM72PregFormaPagament = 31,
    tM72PregUSU = 32,
    tM72PregLGNumeroDocASS = 33,
    tM72PregLGGSC3 = 34,
    tM72PregLGGSCS = 35,
    tM72PregLGDEP = 36,
    tM72PregLGDEPAmbAsteric = 37,
    tM72PregLGSBC = 38,
    tM72PregLGSBC_347 = 39,
    tM72PregLGSBCBancs = 40,
    tM72PregLGSBCProveidorsAMR = 41,
    tM72PregLGSBCambInexistents = 42,
    tM72PregKVPRO = 43,
    tM72PregKVPROSense0 = 44,
    tM72PregKVPROAmbMissatgeF2 = 45,
    tM72PregKVVEN = 46,
    tM72PregKVVENAmbMissatgeF2 = 47,
    tM72PregKVPCL = 48,
    tM72PregKVCLI = 49,
    tM72PregKVCLIambOrdresFabricacio = 50,
    tM72PregKVSEC = 51,
    tM72PregKVSECAmbMissatgeF2 = 52,
    tM72PregKVART = 53,
    tM72PregKVARTdeSeccio = 54,
    tM72PregKVARTdeDepartament = 55,
    tM72PregKVPartidesArticle = 56,
    tM72PregKVNumFabArticle = 57,
    tM72PregKVMCB = 58,
    tM72PregKVARTDesc = 59,
    tM72PregKVPRODesc = 60,
    tM72PregKVVENDesc = 61,
    tM72PregKVPCLDesc = 62,
    tM72PregKVCLIDesc = 63,
    tM72PregKVSECDesc = 64,
    tM72PregKVDepartament = 65,
    tM72PregKVPromocio = 66,
    tM72PregKVIdioma = 67,
    tM72PregKVRutaEnvio = 68,
    tM72PregKVGrupoClientes = 69,
    tM72PregKVFase = 70,
    tM72PregKVMagatzem = 71,
    tM72PregKVRemesesCobraments = 72,
    tM72PregKVRemesesPagaments = 73,
    tM72PregKVTerminalsKestro7 = 74,
    tM72PregKVNifClient = 75,
    tM72PregTXPeriode = 76,
    tM72PregTXPeriodeAuto = 77,
    tM72PregTXPeriodeTrimestralMensual = 78,
    tM72PregTXPeriodeTrimestralAnual = 79,
    tM72PregTXPeriodeMensualAnual = 80,
    tM72PregTXPeriodeTrimestral = 81,
    tM72PregTXPeriodeMensual = 82,
    tM72PregTXPeriodeAnual = 83,
    tM72PregTXPeriode1P2P3P = 84,
    tM72PregTXEmpresa = 85,
    tM72PregTXEmpresa111 = 86,
    tM72PregTXEmpresa115 = 87,
    tM72PregTXEmpresa123 = 88,
    tM72PregTXEmpresa130 = 89,
    tM72PregTXEmpresa131 = 90,
    tM72PregTXEmpresa202 = 91,
    tM72PregTXEmpresa303 = 92,
    tM72PregTXEmpresa180 = 93,
    tM72PregTXEmpresa184 = 94,
    tM72PregTXEmpresa190 = 95,
    tM72PregTXEmpresa193 = 96,
    tM72PregTXEmpresa200 = 97,
    tM72PregTXEmpresa340 = 98,
    tM72PregTXEmpresa347 = 99,
    tM72PregTXEmpresa349 = 100,
    tM72PregTXEmpresa390 = 101,
    tM72PregTXEmpresa111P = 102,
    tM72PregTXEmpresa115P = 103,
    tM72PregTXEmpresa123P = 104,
    tM72PregTXEmpresa130P = 105,
    tM72PregTXEmpresa131P = 106,
    tM72PregTXEmpresa202P = 107,
    tM72PregTXEmpresa303P = 108,
    tM72PregTXEmpresa180P = 109,
    tM72PregTXEmpresa184P = 110,
    tM72PregTXEmpresa190P = 111,
    tM72PregTXEmpresa193P = 112,
    tM72PregTXEmpresa200P = 113,
    tM72PregTXEmpresa340P = 114,
    tM72PregTXEmpresa347P = 115,
    tM72PregTXEmpresa349P = 116,
    tM72PregTXEmpresa390P = 117,
    tM72PregTXEmpresa111T = 118,
    tM72PregTXEmpresa115T = 119,
    tM72PregTXEmpresa123T = 120,
    tM72PregTXEmpresa130T = 121,
    tM72PregTXEmpresa131T = 122,
    tM72PregTXEmpresa202T = 123,
    tM72PregTXEmpresa303T = 124,
    tM72PregTXEmpresa180T = 125,
    tM72PregTXEmpresa184T = 126,
    tM72PregTXEmpresa190T = 127,
    tM72PregTXEmpresa193T = 128,
    tM72PregTXEmpresa200T = 129,
    tM72PregTXEmpresa340T = 130,
    tM72PregTXEmpresa347T = 131,
    tM72PregTXEmpresa349T = 132,
    tM72PregTXEmpresa390T = 133,
    tM72PregTXEmpresaDesc = 134,
    tM72PregTXDeclaracio180Modalitat = 135,
    tM72PregTXDeclaracio184RendesClauSubclau = 136,
    tM72PregTXDeclaracio184MembresClauSubclau = 137,
    tM72PregTXDeclaracio184ClauSituacioImmoble = 138,
    tM72PregTXDeclaracio184MembresTipusParticipacio = 139,
    tM72PregTXDeclaracio190Modalitat_A_B01 = 140,
    tM72PregTXDeclaracio190Modalitat_B02 = 141,
    tM72PregTXDeclaracio193TipusPercepcio = 142,
    tM72PregTXDeclaracio180Situacio = 143,
    tM72PregTXDeclaracio180NifPerceptors = 144,
    tM72PregTXDeclaracio184NifPerceptors = 145,
    tM72PregTXDeclaracio190NifPerceptors = 146,
    tM72PregTXDeclaracio190NifPerceptorsPerceptors = 147,
    tM72PregTXDeclaracio190NifPerceptorsTreballadors = 148,
    tM72PregTXDeclaracio193NifPerceptors = 149,
    tM72PregTXDeclaracio340IdentificacioNIF = 150,
    tM72PregTXDeclaracio340ClauOperacioFE = 151,
    tM72PregTXDeclaracio340ClauOperacioFR = 152,
    tM72PregTXDeclaracio340ClauOperacioBI = 153,
    tM72PregTXDeclaracio340ClauOperacioOI = 154,
    tM72PregTXDeclaracio340ClauSituacioImmobleFE = 155,
    tM72PregTXDeclaracio340ClauDeclarantOI = 156,
    tM72PregTXDeclaracio347Clau = 157,
    tM72PregTXDeclaracio347Situacio = 158,
    tM72PregTXDeclaracio349Clau = 159,
    tM72PregTXDeclaracio349Periodes = 160,
    tM72PregPaisUE = 161,
    tM72PregTXPaisISO = 162,
    tM72PregTXPaisISO_o_Blanc = 163,
    tM72PregTXModelAmbPercepcions = 164,
    tM72PregTXEmpresaAmbPercepcions = 165,
    tM72PregTXEmpresaAmbModuls = 166,
    tM72PregProvincies = 167,
    tM72PregProvinciesAmbNoResident = 168,
    tM72PregAdmHisenda = 169,
    tM72PregBancs = 170,
    tM72PregMunicipis = 171,
    tM72PregNXProgramadors = 172,
    tM72PregNXOperadors = 173,
    tM72PregNXProgrames = 174,
    tM72PregNXProgramesTemps = 175,
    tM72PregNXServeis = 176,
    tM72PregNXOperacions = 177,
    tM72PregNXTasques = 178,
    tM72PregNXTasquesProgramadors = 179,
    tM72PregNXTipusSeguiment = 180,
    tM72PregNXIncidencies = 181,
    tM72PregNXMillores = 182,
    tM72PregNXClientsQueSonDistribuidors = 183,
    tM72PregNXVenedorsQueSonDistribuidors = 184,
    tM72PregLMIdioma = 185,
    tM72PregLMStatus = 186,
    tM72PregLMDepartaments = 187,
    tM72PregLMPais_o_Blanc = 188,
    tM72PregLMTarifes = 189,
    tM72PregLMTARAmbMissatgeF2 = 190,
    tM72PregLMComissionistes = 191,
    tM72PregLMCOMAmbMissatgeF2 = 192,
    tM72PregLMComissionistesDesc = 193,
    tM72PregLMNacionalitat = 194,
    tM72PregLMResidencies = 195,
    tM72PregLMCLI = 196,
    tM72PregLMCLIDesc = 197,
    tM72PregLMAGE = 198,
    tM72PregLMAGEAmbMissatgeF2 = 199,
    tM72PregLMAGEDesc = 200,
    tM72PregLMAGEAmb0 = 201,
    tM72PregLMAGECLI = 202,
    tM72PregLMCategories = 203,
    tM72PregLMTipusHabitacions = 204,
    tM72PregLMDepartamentPaquet = 205,
    tM72PregLMServeisAlimentaris = 206,
    tM72PregLMServeisExtraordinaris = 207,
    tM72PregLMCalendaris = 208,
    tM72PregLMPaquetsEstada = 209,
    tM72PregLMHabitacionsOcupades = 210,
    tM72PregLMRES = 211,
    tM72PregLMMCB = 212,
    tM72PregLMRemesesCobraments = 213,
    tm72PregPYMutua = 214,
    tm72PregPYActivitatEconomica = 215,
    tM72PregPYConveni = 216,
    tM72PregPYEmpresa = 217,
    tM72PregPYEmpresaDesc = 218,
    tM72PregPYEmpresaSeleccioLlista = 219,
    tM72PregPYEmpresaSeleccioGravacio = 220,
    tM72PregPYEmpresaEnAlta = 221,
    tM72PregPYEmpresaEnAltaSistemaRED = 222,
    tM72PregPYEmpresaEnAltaSistemaREDAgraria = 223,
    tM72PregPYEmpresaEnAltaSistemaREDNOAgraria = 224,
    tM72PregPYEmpresaEnAltaSistREDSelGravacio = 225,
    tM72PregPYEmpresaDunRegim = 226,
    tM72PregPYEmpresaSiltraEstatBases = 227,
    tM72PregPYEmpresaSiltraEstatEsborrany = 228,
    tM72PregPYEmpresaSiltraEstatLiquidacio = 229,
    tM72PregPYEmpresaSiltraPerCalculs = 230,
    tM72PregPYEmpresaSiltraAmbCCCBanc = 231,
    tM72PregPYEmpresaAgraria = 232,
    tM72PregPYEmpresaNOAgraria = 233,
    tM72PregPYEmpresaConstruccio = 234,
    tM72PregPYTreballador = 235,
    tM72PregPYTreballadorDesc = 236,
    tM72PregPYTreballadordEmpresa = 237,
    tM72PregPYTreballadordEmpresaDesc = 238,
    tM72PregPYTreballadorAgrari = 239,
    tM72PregPYTreballadorNOAgrari = 240,
    tM72PregPYTreballadorEspecialIT = 241,
    tM72PregPYTreballadorEspecialJubilacio = 242,
    tM72PregPYTreballadorSiltraNoConsolidat = 243,
    tM72PregPYPerceptor = 244,
    tM72PregPYNIFTreballadorPerceptor = 245,
    tM72PregPYNivellRetributiuDeConveni = 246,
    tM72PregPYNPeriode = 247,
    tM72PregPYNPeriode_Mesos = 248,
    tM72PregPYNPeriode_1_12_A_AA = 249,
    tM72PregPYNPeriode_1_12_E1_E6 = 250,
    tM72PregPYContractesTreball = 251,
};
constexpr int cNumPregTipus = 252;

// How a question gets its initial value.
enum tM72TipusInicialitzacio : quint8 {
    tM72iCap = 0,                  // empty value and description
    tM72iTodos = 1,                // blank means "all"
    tM72iPrimer = 2,               // the first value of the kind's list
    tM72iUltim = 3,                // the last value of the kind's list
    tM72iValorActual = 4,          // the owner's value; only its description is looked up
    tM72iValorActualNoEnabled = 5  // as 4, and the owner disables the question
};

// The kind's identifier as written above; empty outside 0..251.
QString NomPregTipus(int parTipus);
// The kind of an identifier (as NomPregTipus gives it); nothing when none.
std::optional<tM72PregTipus> PregTipusDeNom(const QString& parNom);

// What a kind does with the description panel.
enum class tM72PregDescripcio { Igual, Amagada, Activada };

struct tM72PregConfiguracioEdit {
    tM72TipusDada Tipus = tCaracter;
    int MaxLength = 0;
    std::optional<int> Longitud;
    std::optional<int> LongitudDecimals;
    std::optional<bool> Majuscules;
    // Replaces the edit's set of accepted characters (each character of the text).
    std::optional<QString> CaractersValids;
    std::optional<bool> Formatat;
    // Only ever switched on by a kind.
    bool ObligaAlineacioDreta = false;
    tM72PregDescripcio Descripcio = tM72PregDescripcio::Igual;
    // Replaces the question's requested width.
    std::optional<int> Amplada;
};

// The settings of a kind (any value 0..251).
tM72PregConfiguracioEdit ConfiguracioEditPreg(tM72PregTipus parTipus);

// Range tests used across the kinds' rules.
bool EsPregEmpresa(tM72PregTipus parTipus);          // 3..20, qualified by a year
bool EsPregDescripcioCerca(tM72PregTipus parTipus);  // the searches by name ("...Desc")
bool EsPregSenseMostrarDescripcio(tM72PregTipus parTipus);
bool EsPregTXEmpresaModel(tM72PregTipus parTipus);   // 86..133
// The model of a tax-company kind 86..133 ("111" ... "390"); empty for others.
QString DonaModelSegonsTipus(tM72PregTipus parTipus);
