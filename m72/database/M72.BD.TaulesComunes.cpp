/*
 * Declares the tables shared by the programs and appends their definitions to a tM72DefTaules
 * list. AfegeixTaulesComunes runs the three groups in order: the tM72BD_ComuM72 tables, the
 * tM72BD_ComuPrograma ones and the tM72BD_Correspondencia ones. Except for USUARIOS, a table is
 * constant data, a field array and a record naming it, handed to AfegeixTaula. USUARIOS is built
 * in code because its fields depend on the module. Program names such as "DURMA7" choose tables
 * and titles, while two-letter module codes choose the USUARIOS fields. The one piece of mutable
 * state is the OnValorUsuariPrincipal hook, read when default values for a user are calculated.
 */
#include "M72.BD.TaulesComunes.h"

#include "FieldDeclarations.h"
#include "M72.BD.Modul.h"

#include <initializer_list>

// Null until it is assigned. CalculaValorsPerDefecteUSUARIOS tests it before each call, so leaving
// it unset is a valid state.
tM72ValorUsuariPrincipal OnValorUsuariPrincipal = nullptr;

namespace {

using Noms = std::initializer_list<const char*>;

// Takes program names, not module codes. Both go through EsAlgunModul, so the compiler cannot tell
// when the wrong kind of text is passed.
bool EsProducte(const QString& parPrograma, Noms parProductes)
{
    return EsAlgunModul(parPrograma, parProductes);
}

// One printer set-up of the user: printer, tray, language, letterhead, ruled paper, colour.
void AfegeixImpressora(tM72DefinicioCamps& c, const QString& parSufix)
{
    // The suffix keeps the set-ups of one user apart: an empty one gives U_I_NOMBRE, "_2" gives
    // U_I_NOMBRE_2. Each call for the same table needs a different suffix, or the six names
    // repeat.
    c.Add("U_I_NOMBRE" + parSufix, tCaracter, tcNormal, 132, 0, d_No);
    c.Add("U_I_BANDEJA" + parSufix, tNumeric, tcNormal, 3, 0, d_No);
    c.Add("U_I_IDIOMA" + parSufix, tNumeric, tcNormal, 2, 0, d_No);
    c.Add("U_I_MEMBR" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_I_PAUTA" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_I_COLOR" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
}

// Per document kind: its print format, and two numbers of its printer choice.
void AfegeixFormatsImpressio(tM72DefinicioCamps& c, Noms parCodis)
{
    // Each code yields three fields: "OTFX" gives U_FMTOTFX, U_FOTFX_I and U_FOTFX_B. A code
    // repeated for one module would add the same three names twice.
    for (const char* codi : parCodis) {
        const QString k = QString::fromLatin1(codi);
        c.Add("U_FMT" + k, tCaracter, tcNormal, 26, 0, d_No);
        c.Add("U_F" + k + "_I", tNumeric, tcNormal, 1, 0, d_No);
        c.Add("U_F" + k + "_B", tNumeric, tcNormal, 3, 0, d_No);
    }
}

// A field in the order of tM72DefinicioCamps::Add.
constexpr tM72DeclaracioSerie CampComu(const char* parNom, tM72TipusDada parTipus, tM72Constraints parClau,
                                       quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
                                       tM72DefecteCamp parDefecte = {})
{
    // The record wants length and decimals before the key, the reverse of the parameter order, so
    // they are swapped here. A field that passes no parDefecte gets an empty-initialised
    // tM72DefecteCamp.
    return {{parNom, parTipus, parLongitud, parDecimals, parClau, parAcces, parDefecte}};
}

constexpr tM72DeclaracioSerie cCampsINI[] = {
    CampComu("S_ID", tNumeric, tcPrimarykey, 4, 0, d_No, DefecteText("")),
    CampComu("S_VERDAT", tCaracter, tcNormal, 7, 0, d_No, DefecteText("")),
};

// The key has three parts, so one pair of X_TABLA and X_CODIGO can hold several rows as long as
// X_NOMBRE differs.
constexpr tM72DeclaracioSerie cCampsANEXOS[] = {
    CampComu("X_TABLA", tCaracter, tcPrimarykey, 5, 0, d_Total),
    CampComu("X_CODIGO", tCaracter, tcPrimarykey, 13, 0, d_Total),
    CampComu("X_NOMBRE", tCaracter, tcPrimarykey, 70, 0, d_Total),
    CampComu("X_EXTENSION", tCaracter, tcNormal, 7, 0, d_Total),
    CampComu("X_AFICHA", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("X_FECHA", tDataHora, tcNormal, 8, 0, d_Total),
    CampComu("X_ANEXO", tMemorandum, tcNormal, 10, 0, d_Total),
};

// Both columns form the key: a code may appear with several C_POBLACIO values and the reverse, but
// each pair only once.
constexpr tM72DeclaracioSerie cCampsCODPOST[] = {
    CampComu("C_CODPOSTA", tCaracter, tcPrimarykey, 5, 0, d_Total),
    CampComu("C_POBLACIO", tCaracter, tcPrimarykey, 34, 0, d_Total),
};

// The five X_CARPETA levels belong to the key together with X_NOMBRE, so the same name can be used
// again under another path. The key adds up to 155 characters (5 x 15 + 80), which counts when a
// level is widened.
constexpr tM72DeclaracioSerie cCampsTEXTOS[] = {
    CampComu("X_CARPETA1", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("X_CARPETA2", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("X_CARPETA3", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("X_CARPETA4", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("X_CARPETA5", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("X_NOMBRE", tCaracter, tcPrimarykey, 80, 0, d_Total),
    CampComu("X_ACCESO", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("X_USUARIO", tCaracter, tcNormal, 10, 0, d_Total),
    CampComu("X_FECHA", tData, tcNormal, 8, 0, d_Total),
    CampComu("X_TEXTO", tMemorandum, tcNormal, 10, 0, d_Total),
};

// Appended in this order for every program. Designated initialisers must follow the member order
// of tM72DeclaracioTaula, and members left out keep their defaults, as Color does for INI.
constexpr tM72DeclaracioTaula cTaulesTextosiAnnexes[] = {
    {.Nom = "INI", .Titol = 0, .Camps = cCampsINI, .TipusBaseDades = tM72BD_ComuM72, .BusquedaNoConfigurable = true,
     .NoVisibleAConstructorExpressions = true},
    {.Nom = "ANEXOS", .Titol = 8900, .Camps = cCampsANEXOS, .TipusBaseDades = tM72BD_ComuM72,
     .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true},
    {.Nom = "CODPOST", .Titol = 9475, .Camps = cCampsCODPOST, .TipusBaseDades = tM72BD_ComuM72,
     .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true},
    {.Nom = "TEXTOS", .Titol = 8920, .Camps = cCampsTEXTOS, .TipusBaseDades = tM72BD_ComuM72,
     .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true},
};

// A row holds nothing but its key, so all it can tell is whether that value is present.
constexpr tM72DeclaracioSerie cCampsBLQ[] = {
    CampComu("B_ID", tCaracter, tcPrimarykey, 16, 0, d_Lectura),
};

// The key starts with the user, so group numbers are separate for each user. G_USUARIO has to keep
// the type and length of U_CODIGO (tCaracter, 10), which the table's foreign key refers to.
constexpr tM72DeclaracioSerie cCampsCORRESPGES[] = {
    CampComu("G_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_No),
    CampComu("G_GRUPO", tNumericPositiu, tcPrimarykey, 2, 0, d_Total),
    CampComu("G_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total),
    CampComu("G_DESTINO", tCaracter, tcNormal, 30, 0, d_No),
    CampComu("G_CONDIC", tCaracter, tcNormal, 100, 0, d_No),
    CampComu("G_ASUNTO", tCaracter, tcNormal, 100, 0, d_Total),
    CampComu("G_CAMPO", tCaracter, tcNormal, 30, 0, d_No),
};

// D_NOMBRE is unique only within its D_GRUPO. Field names are not unique across tables either:
// D_ACCESO has 1 character here and 40 in CFGDSP, so look a field up through its table.
constexpr tM72DeclaracioSerie cCampsDOCUMENTOS[] = {
    CampComu("D_GRUPO", tCaracter, tcPrimarykey, 15, 0, d_Total),
    CampComu("D_NOMBRE", tCaracter, tcPrimarykey, 50, 0, d_Total),
    CampComu("D_ACCESO", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("D_USUARIO", tCaracter, tcNormal, 10, 0, d_Total),
    CampComu("D_DOCUMENTO", tMemorandum, tcNormal, 10, 0, d_Total),
};

// With M_USUARIO in the key, the same M_IDENT can have one row per user. No foreign key is
// declared, so the table definition does not tie M_USUARIO to an existing row of USUARIOS.
constexpr tM72DeclaracioSerie cCampsMACROS[] = {
    CampComu("M_IDENT", tCaracter, tcPrimarykey, 31, 0, d_Total),
    CampComu("M_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_Total),
    CampComu("M_DATOS", tMemorandum, tcNormal, 20, 0, d_Total),
};

// Keyed like MACROS, by identifier and user, but the identifier takes 20 characters here against
// 31 there.
constexpr tM72DeclaracioSerie cCampsCONFIG[] = {
    CampComu("C_IDENT", tCaracter, tcPrimarykey, 20, 0, d_Total),
    CampComu("C_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_Total),
    CampComu("C_DATOS", tMemorandum, tcNormal, 10, 0, d_Total),
};

// D_NOMBRE alone is the key, so a name exists once for all users; there is no user or group column
// to tell two apart.
constexpr tM72DeclaracioSerie cCampsCONFIGIMPORT[] = {
    CampComu("D_NOMBRE", tCaracter, tcPrimarykey, 50, 0, d_Total),
    CampComu("D_ARCHIVO", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_RUTA", tCaracter, tcNormal, 100, 0, d_Total),
    CampComu("D_DOCUMENTO", tMemorandum, tcNormal, 10, 0, d_Total),
};

// Control codes of the customer displays of the point of sale.
constexpr tM72DeclaracioSerie cCampsCFGDSP[] = {
    CampComu("D_CODIGO", tCaracter, tcPrimarykey, 1, 0, d_Total),
    CampComu("D_DESCRIP", tCaracter, tcPrimarykey, 41, 0, d_Total),
    CampComu("D_ACCESO", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_INICIO", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_FINAL", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_EXPA_ON", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_EXPA_OFF", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_SUBR_ON", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_SUBR_OFF", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_COLR_ON", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_COLR_OFF", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_CORTE", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_ZUMBADOR", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_ADIC_1", tCaracter, tcNormal, 200, 0, d_Total),
    CampComu("D_ADIC_2", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("D_ADIC_3", tCaracter, tcNormal, 40, 0, d_Total),
};

constexpr tM72DeclaracioSerie cCampsACCESOS[] = {
    CampComu("A_NOMBRE", tCaracter, tcPrimarykey, 30, 0, d_Total),
    CampComu("A_ACCESO", tMemorandum, tcNormal, 20, 0, d_Total),
};

// These fields open the table for every module. The 10 characters of U_CODIGO are repeated in the
// user columns of the other tables (X_USUARIO, G_USUARIO, D_USUARIO, M_USUARIO, C_USUARIO,
// S_CODUSU), so a change of width has to reach them all.
constexpr tM72DeclaracioSerie cCampsUSUARIOSInici[] = {
    CampComu("U_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Lectura),
    CampComu("U_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total),
    CampComu("U_CLAVE", tCaracter, tcNormal, cLongitudClauUsuari, 0, d_No),
    CampComu("U_SUPER", tCaracter, tcNormal, 1, 0, d_No),
    CampComu("U_IDIOMA", tNumeric, tcNormal, 2, 0, d_No),
    CampComu("U_DISCEMP", tCaracter, tcNormal, 1, 0, d_No),
    CampComu("U_DISCDUP", tCaracter, tcNormal, 1, 0, d_No),
    CampComu("U_U_EMPRESA", tNumeric, tcNormal, 6, 0, d_Lectura),
    CampComu("U_U_EJERCICIO", tNumeric, tcNormal, 4, 0, d_No),
    CampComu("U_U_FECHA", tData, tcNormal, 16, 0, d_No),
    CampComu("U_CAM_FECHA", tCaracter, tcNormal, 1, 0, d_No),
    CampComu("U_ICONOS", tCaracter, tcNormal, 18, 0, d_No),
};

// Kept apart from the first block because only the LG and ZP modules have it; it is added straight
// after U_ICONOS.
constexpr tM72DeclaracioSerie cCampsUSUARIOSIconesMenu[] = {
    CampComu("U_ICONOS_M", tCaracter, tcNormal, 18, 0, d_No),
};

// Programmable keys, list colours and mail accounts.
constexpr tM72DeclaracioSerie cCampsUSUARIOSPreferencies[] = {
    CampComu("U_TECPRO2", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO3", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO4", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO5", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO6", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO7", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_TECPRO8", tCaracter, tcNormal, 40, 0, d_No),
    CampComu("U_CACOL_TX", tCaracter, tcNormal, 8, 0, d_No),
    CampComu("U_CACOL_FO", tCaracter, tcNormal, 8, 0, d_No),
    CampComu("U_CICOL_TX", tCaracter, tcNormal, 8, 0, d_No),
    CampComu("U_CICOL_FO", tCaracter, tcNormal, 8, 0, d_No),
    CampComu("U_E_MAIL", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("U_SMTP_S", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("U_SMTP_U", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("U_SMTP_C", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("U_POP3_S", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("U_POP3_U", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("U_POP3_C", tCaracter, tcNormal, 60, 0, d_No),
};

// Not part of the device loop in DefineixCampsUSUARIOS because that loop also adds a _POR field,
// which this reader lacks, and its settings take 100 characters.
constexpr tM72DeclaracioSerie cCampsUSUARIOSLectorFidelitat[] = {
    CampComu("U_LTF_COD", tCaracter, tcNormal, 41, 0, d_No),
    CampComu("U_LTF_CFG", tCaracter, tcNormal, 100, 0, d_No),
};

// Has no _POR field either, and is added for LM only, where the fidelity reader goes to DU and SV.
constexpr tM72DeclaracioSerie cCampsUSUARIOSLectorDNI[] = {
    CampComu("U_DNI_COD", tCaracter, tcNormal, 41, 0, d_No),
    CampComu("U_DNI_CFG", tCaracter, tcNormal, 60, 0, d_No),
};

constexpr tM72DeclaracioSerie cCampsUSUARIOSTPV[] = {
    CampComu("U_TIPTPV", tCaracter, tcNormal, 1, 0, d_No),
    CampComu("U_TPTTAC", tMemorandum, tcNormal, 10, 0, d_No),
};

constexpr tM72DeclaracioSerie cCampsUSUARIOSDissenysTPV[] = {
    CampComu("U_TPTDMH", tMemorandum, tcNormal, 10, 0, d_No),
    CampComu("U_TPTDMV", tMemorandum, tcNormal, 10, 0, d_No),
};

// Added last for every module, just before the fields are counted.
constexpr tM72DeclaracioSerie cCampsUSUARIOSFinal[] = {
    CampComu("U_IMAGEN", tMemorandum, tcNormal, 10, 0, d_No),
    CampComu("U_A_ACTIVO", tCaracter, tcNormal, 20, 0, d_No),
};

// The tables of this group are separate constants, not one array, because USUARIOS and the
// product-dependent tables are appended between them.
constexpr tM72DeclaracioTaula cTaulaBLQ = {.Nom = "BLQ", .Titol = 8935, .Camps = cCampsBLQ,
                                           .TipusBaseDades = tM72BD_ComuPrograma, .BusquedaNoConfigurable = true,
                                           .NoVisibleAConstructorExpressions = true};
// ForeignKeys ties G_USUARIO to U_CODIGO of USUARIOS. Renaming either column means changing this
// text too, since the compiler does not check it.
constexpr tM72DeclaracioTaula cTaulaCORRESPGES = {
    .Nom = "CORRESPGES", .Titol = 9140, .Camps = cCampsCORRESPGES, .TipusBaseDades = tM72BD_ComuPrograma,
    .TagManteniment = 1044, .Color = cM72ColorTaulesFramework, .BusquedaNumColumnesFixes = 3,
    .BusquedaNoConfigurable = true, .ForeignKeys = "*G_USUARIO|USUARIOS(U_CODIGO)"};
constexpr tM72DeclaracioTaula cTaulaDOCUMENTOS = {.Nom = "DOCUMENTOS", .Titol = 8950, .Camps = cCampsDOCUMENTOS,
                                                  .TipusBaseDades = tM72BD_ComuPrograma,
                                                  .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true};
constexpr tM72DeclaracioTaula cTaulaMACROS = {.Nom = "MACROS", .Titol = 8960, .Camps = cCampsMACROS,
                                              .TipusBaseDades = tM72BD_ComuPrograma,
                                              .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true};
constexpr tM72DeclaracioTaula cTaulaCONFIG = {.Nom = "CONFIG", .Titol = 8970, .Camps = cCampsCONFIG,
                                              .TipusBaseDades = tM72BD_ComuPrograma,
                                              .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true};
// Appended only for the four products listed in InicialitzaTaulesBDComuPrograma; code that looks
// for it must cope with its absence in the others.
constexpr tM72DeclaracioTaula cTaulaCONFIGIMPORT = {
    .Nom = "CONFIGIMPORT", .Titol = 8990, .Camps = cCampsCONFIGIMPORT, .TipusBaseDades = tM72BD_ComuPrograma,
    .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true};
constexpr tM72DeclaracioTaula cTaulaCFGDSP = {.Nom = "CFGDSP", .Titol = 8850, .Camps = cCampsCFGDSP,
                                              .TipusBaseDades = tM72BD_ComuPrograma, .BusquedaNoConfigurable = true};
constexpr tM72DeclaracioTaula cTaulaACCESOS = {.Nom = "ACCESOS", .Titol = 8980, .Camps = cCampsACCESOS,
                                               .TipusBaseDades = tM72BD_ComuPrograma,
                                               .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true};

void AfegeixTaulaUSUARIOS(tM72DefTaules& parTaules, const QString& parPrograma)
{
    // The title number depends on the program name: "LEDGA7" gets 8700, "KORVA7" gets 9000.
    const quint16 titol = EsProducte(parPrograma, {"LEDGA7", "PLEXORA7", "TAXORA7"}) ? 8700 : 9000;
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "USUARIOS", tM72BD_ComuPrograma, titol);
    t.Color = cM72ColorTaulesFramework;
    // The function is stored here, not called, so OnValorUsuariPrincipal may be assigned after the
    // tables have been declared.
    t.OnCalculaCampsPerDefecte = CalculaValorsPerDefecteUSUARIOS;
    // The field definition tests module codes such as "DU", so the program name is translated
    // first.
    DefineixCampsUSUARIOS(DonaModulPrograma(parPrograma), *t.DefCamps);
}

// I_ID is marked tcPrimaryKeyGenerator, as is S_ID of SPOOLER; the other tables declared here use
// plain tcPrimarykey fields.
constexpr tM72DeclaracioSerie cCampsPSCFG[] = {
    CampComu("I_ID", tNumeric, tcPrimaryKeyGenerator, 6, 0, d_No),
    CampComu("I_NOME", tCaracter, tcNormal, 20, 0, d_Total),
    CampComu("I_NUMF", tCaracter, tcNormal, 15, 0, d_Total),
    CampComu("I_DCON", tNumeric, tcNormal, 3, 0, d_Total),
    CampComu("I_ULTR", tData, tcNormal, 8, 0, d_Total),
    CampComu("I_PMOD", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("I_CMOD", tCaracter, tcNormal, 3, 0, d_Total),
    CampComu("I_OCPREF", tCaracter, tcNormal, 4, 0, d_Total),
    CampComu("I_OCEXCE", tCaracter, tcNormal, 6, 0, d_Total),
    CampComu("I_SMTP_S", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_SMTP_U", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_SMTP_C", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_CONFLECT", tNumeric, tcNormal, 3, 0, d_Total),
    CampComu("I_E_MAIL", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_POP3_S", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_POP3_U", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("I_POP3_C", tCaracter, tcNormal, 60, 0, d_Total),
};

// S_EMPRESA and S_EJERCICIO are text here but their counterparts in USUARIOS, U_U_EMPRESA and
// U_U_EJERCICIO, are numeric, so comparing them needs a conversion. The last field takes its name
// and length from shared constants, which keeps this declaration in step with other users of them.
constexpr tM72DeclaracioSerie cCampsSPOOLER[] = {
    CampComu("S_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, d_No),
    CampComu("S_ESTADO", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("S_DIAHORA", tCaracter, tcNormal, 14, 0, d_Total),
    CampComu("S_DIAHORAO", tCaracter, tcNormal, 14, 0, d_Total),
    CampComu("S_SERIE", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("S_REINT", tNumeric, tcNormal, 1, 0, d_Total),
    CampComu("S_EMPRESA", tCaracter, tcNormal, 6, 0, d_Total),
    CampComu("S_EJERCICIO", tCaracter, tcNormal, 4, 0, d_Total),
    CampComu("S_REMPRESA", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("S_RPERSONA", tCaracter, tcNormal, 30, 0, d_Total),
    CampComu("S_CODUSU", tCaracter, tcNormal, 10, 0, d_Total),
    CampComu("S_E_MAIL", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("S_SMTP_S", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("S_SMTP_U", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("S_SMTP_C", tCaracter, tcNormal, 60, 0, d_No),
    CampComu("S_DEMPRESA", tCaracter, tcNormal, 30, 0, d_Total),
    CampComu("S_DPERSONA", tCaracter, tcNormal, 40, 0, d_Total),
    CampComu("S_DTIPO", tCaracter, tcNormal, 1, 0, d_Total),
    CampComu("S_DADDR", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("S_ASUNTO", tCaracter, tcNormal, 60, 0, d_Total),
    CampComu("S_MENSAJE", tMemorandum, tcNormal, 10, 0, d_Total),
    CampComu("S_ID_PS7", tNumeric, tcNormal, 6, 0, d_No, DefecteEnter(0)),
    CampComu(cCampMotiuSpooler, tCaracter, tcNormal, cLongitudMotiuSpooler, 0, d_No),
};

constexpr tM72DeclaracioTaula cTaulesCorrespondencia[] = {
    {.Nom = "PSCFG", .Titol = 5580, .Camps = cCampsPSCFG, .TipusBaseDades = tM72BD_Correspondencia,
     .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true, .NoVisibleAConstructorExpressions = true},
    {.Nom = "SPOOLER", .Titol = 5639, .Camps = cCampsSPOOLER, .TipusBaseDades = tM72BD_Correspondencia,
     .Color = cM72ColorTaulesFramework, .BusquedaNoConfigurable = true},
};

}  // namespace

void AfegeixTaulesBDTextesiAnnexes(tM72DefTaules& parTaules)
{
    for (const tM72DeclaracioTaula& taula : cTaulesTextosiAnnexes)
        AfegeixTaula(parTaules, taula);
}

// Seven tables are added for every program. "KORVA7" gets eight, with CONFIGIMPORT, and "DURMA7"
// nine, with CFGDSP as well. USUARIOS goes in before CORRESPGES, whose foreign key refers to it.
void InicialitzaTaulesBDComuPrograma(tM72DefTaules& parTaules, const QString& parPrograma)
{
    AfegeixTaula(parTaules, cTaulaBLQ);
    AfegeixTaulaUSUARIOS(parTaules, parPrograma);
    // The list holds pointers, so the constant records are not copied into it.
    for (const tM72DeclaracioTaula* taula : {&cTaulaCORRESPGES, &cTaulaDOCUMENTOS, &cTaulaMACROS, &cTaulaCONFIG})
        AfegeixTaula(parTaules, *taula);
    if (EsProducte(parPrograma, {"KORVA7", "NORDIX7", "DURMA7", "SILVEX7"}))
        AfegeixTaula(parTaules, cTaulaCONFIGIMPORT);
    if (EsProducte(parPrograma, {"DURMA7", "SILVEX7"}))
        AfegeixTaula(parTaules, cTaulaCFGDSP);
    // Comes after the optional tables, so its position varies with the product. The same holds for
    // the correspondence tables that follow; a fixed index does not identify them.
    AfegeixTaula(parTaules, cTaulaACCESOS);
}

void AfegeixTaulesBDCorrespondencia(tM72DefTaules& parTaules)
{
    for (const tM72DeclaracioTaula& taula : cTaulesCorrespondencia)
        AfegeixTaula(parTaules, taula);
}

// The program name affects only the middle group; the other two are the same for all programs.
void AfegeixTaulesComunes(tM72DefTaules& parTaules, const QString& parPrograma)
{
    AfegeixTaulesBDTextesiAnnexes(parTaules);
    InicialitzaTaulesBDComuPrograma(parTaules, parPrograma);
    AfegeixTaulesBDCorrespondencia(parTaules);
}

// Appends blocks of fields in a fixed order, each test adding to what is already there. On an
// empty definition, a module matching no test gets 38 fields (12 + 18 + 6 + 2), while "DU" reaches
// 128. parModul is a module code, not a program name.
void DefineixCampsUSUARIOS(const QString& parModul, tM72DefinicioCamps& parDefCamps)
{
    tM72DefinicioCamps& c = parDefCamps;
    c.PotTenirCampsExtra = true;

    AfegeixCamps(c, cCampsUSUARIOSInici);
    if (EsAlgunModul(parModul, {"LG", "ZP"}))
        AfegeixCamps(c, cCampsUSUARIOSIconesMenu);
    AfegeixCamps(c, cCampsUSUARIOSPreferencies);
    AfegeixImpressora(c, QString());

    // The printer set-ups build up: every module has the first, these five a second, and DU, SV
    // and LM a third further down.
    if (EsAlgunModul(parModul, {"KV", "SV", "DU", "PY", "LM"}))
        AfegeixImpressora(c, QStringLiteral("_2"));
    if (EsAlgunModul(parModul, {"KV", "SV", "DU"}))
        AfegeixFormatsImpressio(c, {"OTFX", "VECP", "VECC", "VECA", "VECF", "CBRR", "COCP", "CORP",
                                    "COEF", "PARX", "PARP"});
    if (EsAlgunModul(parModul, {"PY"}))
        AfegeixFormatsImpressio(c, {"RECR", "RECC", "CFLC"});
    // RECR is also in the PY list. The two lists serve different modules, so the names do not meet
    // in one table as long as a module matches just one of them.
    if (EsAlgunModul(parModul, {"LM"}))
        AfegeixFormatsImpressio(c, {"FIEN", "PAEN", "TICK", "CARG", "DEPO", "MOVC", "FAAG", "FACL",
                                    "RECR"});
    // Adds to the eleven kinds DU and SV already have, giving 17 kinds and 51 fields; none of the
    // codes may repeat one from the earlier list.
    if (EsAlgunModul(parModul, {"DU", "SV"}))
        AfegeixFormatsImpressio(c, {"VETK", "VTCA", "VTCF", "TPMC", "TPVX", "TPVZ"});
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"}))
        AfegeixImpressora(c, QStringLiteral("_3"));

    if (EsAlgunModul(parModul, {"DU"})) {
        // Gives U_I_ELA1 with U_FMTELA1, and likewise for 2 and 3: six fields in all.
        for (const char* n : {"1", "2", "3"}) {
            c.Add(QStringLiteral("U_I_ELA") + n, tCaracter, tcNormal, 50, 0, d_No);
            c.Add(QStringLiteral("U_FMTELA") + n, tCaracter, tcNormal, 26, 0, d_No);
        }
    }
    // Point-of-sale devices: code, port and settings of each.
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"})) {
        for (const char* dispositiu : {"CAJ", "VIS", "LCB", "BAS", "LTC"}) {
            // The conversion to QString is needed twice: to join the pieces of the name, and so
            // that the test against "LTC" below compares text and not the addresses of two char
            // pointers.
            const QString d = QString::fromLatin1(dispositiu);
            c.Add("U_" + d + "_COD", tCaracter, tcNormal, 41, 0, d_No);
            c.Add("U_" + d + "_POR", tCaracter, tcNormal, 50, 0, d_No);
            // The settings take 60 characters for LTC and 20 for the other four: U_LTC_CFG is 60
            // wide, U_CAJ_CFG 20.
            c.Add("U_" + d + "_CFG", tCaracter, tcNormal, d == "LTC" ? 60 : 20, 0, d_No);
        }
    }
    if (EsAlgunModul(parModul, {"DU", "SV"}))
        AfegeixCamps(c, cCampsUSUARIOSLectorFidelitat);
    if (EsAlgunModul(parModul, {"LM"}))
        AfegeixCamps(c, cCampsUSUARIOSLectorDNI);
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"}))
        AfegeixCamps(c, cCampsUSUARIOSTPV);
    if (EsAlgunModul(parModul, {"DU"}))
        AfegeixCamps(c, cCampsUSUARIOSDissenysTPV);
    AfegeixCamps(c, cCampsUSUARIOSFinal);
    // Must stay the last step. It records how many fields the program itself defines, and a block
    // added after it would be left out of that number, as if its fields were user-defined extras.
    c.NumCampsNoExtra = c.Count();
}

// The result does not depend on the user code; the parameter is there for the signature
// OnCalculaCampsPerDefecte expects.
tM72Opcions CalculaValorsPerDefecteUSUARIOS(const QString& parCodi)
{
    Q_UNUSED(parCodi);
    tM72Opcions valors;
    for (const char* camp : {"U_DISCEMP", "U_DISCDUP"}) {
        const QString nom = QString::fromLatin1(camp);
        // The hook is asked for each field by name. Without a hook the field is still set, with an
        // invalid QVariant, so both names are passed on in either case.
        valors.fPosaValorOpcio(nom, OnValorUsuariPrincipal ? OnValorUsuariPrincipal(nom) : QVariant());
    }
    return valors;
}
