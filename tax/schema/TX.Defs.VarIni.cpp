#include "TX.Defs.VarIni.h"

#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.Camps.h"

#include <future>
#include <optional>

using namespace txcamps;

namespace {

const QString cFKDeclaracio = QStringLiteral("D_EMPRESA|TXEMP(E_NUMERO)");
const QString cFKDetall = QStringLiteral("R_EMPRESA|TXEMP(E_NUMERO)");

// Green title of the companies table (blue-green-red order).
constexpr unsigned int cColorTXEMP = 358917;
constexpr quint16 cTagMantenimentTXEMP = 10102;

QString N(const QString& parPatro, int parNumero, int parAmplada = 0)
{
    return parPatro.arg(parNumero, parAmplada, 10, QLatin1Char('0'));
}

// --- Shared shapes -------------------------------------------------------------------

void ClauDeclaracio(tM72DefinicioCamps& c)
{
    Num(c, "D_EMPRESA", 4, 0, d_Lectura, tcPrimarykey);
    Car(c, "D_PERIODO", 2, d_Total, tcPrimarykey);
    Num(c, "D_NUM_DEC", 2, 0, d_Total, tcPrimarykey);
}

// Monthly and quarterly returns: key and presentation block.
void BlocH(tM72DefinicioCamps& c)
{
    ClauDeclaracio(c);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_SOL_NRC", 1, d_No);
    Car(c, "D_NRC", 22);
    Car(c, "D_IBAN", 34);
    Car(c, "D_PAG", 1);
    Car(c, "D_USUARIO", 10);
}

// Annual summaries (and models 347, 349): no payment fields.
void BlocS(tM72DefinicioCamps& c)
{
    ClauDeclaracio(c);
    Car(c, "D_COM_SUS", 1);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_USUARIO", 10);
}

// Form version marker (renamed by the upgrade chain when the form changes) and notes.
void TancaCapcalera(tM72DefinicioCamps& c, const char* parMarcaVersio)
{
    if (parMarcaVersio)
        Car(c, QString::fromLatin1(parMarcaVersio), 1, d_No);
    Memo(c, "D_OBSERVAC", d_No);
}

// Detail rows keyed by their declaration.
void ClauDetall(tM72DefinicioCamps& c)
{
    Num(c, "R_EMPRESA", 4, 0, d_Lectura, tcPrimarykey);
    Car(c, "R_PERIODO", 2, d_Total, tcPrimarykey);
    Num(c, "R_NUM_DEC", 2, 0, d_Total, tcPrimarykey);
}

// Detail rows with an identity of their own that carry their declaration as plain fields.
void CapDetallAmbId(tM72DefinicioCamps& c, quint16 parLongitudNumDec)
{
    Num(c, "R_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
    Num(c, "R_EMPRESA", 4, 0, d_Lectura);
    Car(c, "R_PERIODO", 2);
    Num(c, "R_NUM_DEC", parLongitudNumDec);
}

// Address of a rented property (models 180 and 347).
void AdrecaImmoble(tM72DefinicioCamps& c)
{
    Car(c, "R_V_TIPO", 5);
    Car(c, "R_V_NOM", 30);
    Car(c, "R_V_TNUM", 3);
    Num(c, "R_V_NUMERO", 5);
    Cars(c, {"R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA"}, 3);
    Car(c, "R_V_COMPL", 20);
    Cars(c, {"R_LOCALID", "R_MUNICIP"}, 24);
    Car(c, "R_COD_MU", 5);
}

// Activities of models 303 and 390: rows 00 to 05.
void ActivitatsDeclarades(tM72DefinicioCamps& c)
{
    for (int j = 0; j <= 5; ++j) {
        Car(c, N("D_AC%1", j, 2), 40);
        Num(c, N("D_CL%1", j, 2), 1);
        Car(c, N("D_EP%1", j, 2), 6);
    }
}

// Representatives r = 01 to 03 (models 390 and 200).
void Representants(tM72DefinicioCamps& c)
{
    for (int r = 1; r <= 3; ++r) {
        Car(c, N("D_NOMR%1", r, 2), 18);
        Car(c, N("D_APER%1", r, 2), 18);
        Car(c, N("D_NIFR%1", r, 2), 9);
        Dat(c, N("D_FEPR%1", r, 2));
        Car(c, N("D_NOTR%1", r, 2), 12);
    }
}

// --- Core tables ---------------------------------------------------------------------

void DefineixTXACU(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXACU, NomTaulaTXACU, "TXACU", 2050);
    Car(c, "A_CODIGO", 10, d_Total, tcPrimarykey);
    Car(c, "A_GRUPO", 30);
    Car(c, "A_PERIODO", 2);
}

void DefineixTXCNF(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXCNF, NomTaulaTXCNF, "TXCNF", 2070);
    Car(c, "C_IDENT", 20, d_Lectura, tcPrimarykey);
    Car(c, "C_USUARIO", 10, d_Lectura, tcPrimarykey);
    Memo(c, "C_DATOS", d_Total);
}

void DefineixTXINI(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXINI, NomTaulaTXINI, "TXINI", 2000);
    Num(c, "I_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
    Car(c, "I_EMPRESA", 20);
    Num(c, "I_EJERCIC", 4);
    Cars(c, {"I_NOM_PRES", "I_CONTACTO", "I_DOMICIL", "I_LOCALID"}, 40);
    Car(c, "I_TELEFONO", 18);
    Car(c, "I_FAX", 14);
    Car(c, "I_E_MAIL", 60);
    Car(c, "I_NIF_PRES", 9);
    Car(c, "I_IBAN_BCO", 34);
    Num(c, "I_NUM_ANT", 3);
    Car(c, "I_RUTA_ANT", 99);
    Num(c, "I_EMP_SIG", 3);
    Car(c, "I_RUTA_SIG", 99);
    Dat(c, "I_FECHA");
    Memo(c, "I_AGENDA", d_Total);
    Car(c, "I_CLAVE", 10);
    Cars(c, {"I_CONKORVA", "I_IMAGENES", "I_IDIOMAS"}, 1);
    Num(c, "I_DEC_MON", 1, 0, d_No);
    Num(c, "I_CAM_EURO", 7, 3, d_No);
    Car(c, "I_NUM", 18, d_No);
    Car(c, "I_VERDAT", 7, d_No);
    Car(c, "I_VERPAS2", 1, d_No);
    for (const char* nom : {"I_MEMBRETE", "I_MEMBRTXT", "I_MEMBRCAR", "I_PIEEMAIL", "I_MEMBRFAX"})
        Memo(c, QString::fromLatin1(nom), d_No);

    c.PotTenirCampsExtra = true;
    c.NumCampsNoExtra = c.Count();
}

void DefineixTXFOR(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXFOR, NomTaulaTXFOR, "TXFOR", 2250);
    Car(c, "F_CODIGO", 3, d_Lectura, tcPrimarykey);
    Cars(c, {"F_NOMBRE_1", "F_NOMBRE_2"}, 55);
    Cars(c, {"F_PER_A", "F_PER_T", "F_PER_M", "F_PRE_P", "F_PRE_D", "F_PRE_T", "F_PAG_E", "F_PAG_C",
             "F_PAG_N"},
         1);
}

// Per model: whether the company files it, and its periodicity, presentation and payment.
void BlocModelsTXEMP(tM72DefinicioCamps& c)
{
    for (const char* model : {"111", "115", "123", "130", "131", "202", "303", "180", "184", "190",
                              "193", "200", "340", "347", "349", "390"}) {
        const QString e = QStringLiteral("E_") + QString::fromLatin1(model);
        for (const char* sufix : {"", "_PER", "_PRE", "_PAG"})
            Car(c, e + QString::fromLatin1(sufix), 1, d_No);
        if (e == QLatin1String("E_130")) {
            Num(c, "E_130_POR", 6, 2, d_No);
            Car(c, "E_130_NCON", 4, d_No);
            Car(c, "E_130_MOD", 1, d_No);
            Car(c, "E_130_TIP", 1, d_No);
        } else if (e == QLatin1String("E_131")) {
            Car(c, "E_131_NMOD", 4, d_No);
            Num(c, "E_131_POR", 6, 2, d_No);
        }
    }
    Car(c, "E_SII", 1, d_No);
}

void DefineixTXEMP(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXEMP, NomTaulaTXEMP, "TXEMP", 2300);
    Num(c, "E_NUMERO", 4, 0, d_Lectura, tcPrimarykey);
    Car(c, "E_NOMBRE", 30);
    Car(c, "E_PERSONA", 40);
    Num(c, "E_IDIOMA", 1);
    Cars(c, {"E_DOMICIL", "E_LOCALID"}, 40);
    Num(c, "E_COD_PAIS", 3);
    Car(c, "E_NOM_PAIS", 30);
    Car(c, "E_TELEFONO", 22);
    Car(c, "E_TELEFAX", 14);
    Car(c, "E_E_MAIL", 60);
    Car(c, "E_NOM_FIS", 40);
    Car(c, "E_NIF", 14);
    Car(c, "E_LETRAS", 4);
    c.Add("E_SUBCTA", tSubcompte, tcNormal, 8, 0, d_Total);
    Car(c, "E_IBAN_BCO", 34);
    Cars(c, {"E_DOM_FIS", "E_LOC_FIS"}, 40);
    Car(c, "E_ADM_FIS", 5);
    Car(c, "E_REPNOMBR", 30);
    Car(c, "E_CAR_REP", 15);
    Car(c, "E_NIF_REP", 9);
    Car(c, "E_NOTARIA", 12);
    Dat(c, "E_FPODERES", d_Total, tcAdmetNull);
    BlocModelsTXEMP(c);
    Car(c, "E_IMAGEN", 3, d_No);
    Car(c, "E_COMENTAR", 35);
    Num(c, "E_CLAVE", 3);
    Memo(c, "OBSERVACIO", d_No);

    tM72DefTaula& t = parTaules[DarreraPosicio(parTaules)];
    t.Color = cColorTXEMP;
    t.TagManteniment = cTagMantenimentTXEMP;
    t.OnCalculaCampsPerDefecte = CalculaCampsPerDefecteTXEMP;
    // OBSERVACIO stands after the own fields: the extra-fields window shows it on its first tab.
    c.PotTenirCampsExtra = true;
    const int posicioClave = c.IndexOf(QStringLiteral("E_CLAVE"));
    c.NumCampsNoExtra = posicioClave + 1;
    c.UltimNumCampNoExtraACopiarDePredefinitsUsuari = posicioClave;
}

// --- Objective-estimation activities -------------------------------------------------

void DefineixTXMOD(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXMOD, NomTaulaTXMOD, "TXMOD", 7300,
                        QStringLiteral("M_EMPRESA|TXEMP(E_NUMERO)"));
    Num(c, "M_EMPRESA", 4, 0, d_Lectura, tcPrimarykey);
    Num(c, "M_ORDEN", 1, 0, d_Lectura, tcPrimarykey);
    Car(c, "M_EPI", 6, d_Lectura, tcPrimarykey);
    // Amounts of this table are 11.2.
    for (int i = 1; i <= 7; ++i) {
        Num(c, N("M_M_UP%1", i), 9, 2);
        Num(c, N("M_M_UR%1", i), 9, 2);
        Mon(c, N("M_M_RN%1", i), 11);
    }
    Mons(c, {"M_M_RNPREV", "M_M_INEMPL", "M_M_RNMINO", "M_M_RN"}, 11);
    Nums(c, {"M_M_ICESP", "M_M_ICEMPD", "M_M_ICTEMP", "M_M_ICEXC", "M_M_ICINIA", "M_M_PORPF"}, 5, 2);
    Mons(c, {"M_M_PF1T", "M_M_PF2T", "M_M_PF3T", "M_M_PF4T", "M_M_RA"}, 11);
    for (int i = 1; i <= 6; ++i) {
        Num(c, N("M_I_UP%1", i), 9, 2);
        Num(c, N("M_I_UR%1", i), 9, 2);
        Mon(c, N("M_I_CU%1", i), 11);
    }
    Num(c, "M_I_ICTEMP", 5, 2);
    Mon(c, "M_I_CUOTAD", 11);
    Num(c, "M_I_POR", 5, 2);
    Mons(c, {"M_I_INGPRE", "M_I_COM1T", "M_I_COM2T", "M_I_COM3T", "M_I_COM3TB", "M_I_COM4T",
             "M_I_ING1T", "M_I_ING2T", "M_I_ING3T", "M_I_CSO", "M_I_DCSOP", "M_I_ANUAL"},
         11);
    Num(c, "M_A_PROPAR", 5, 2);
    Num(c, "M_A_HABIT", 1);
    Cars(c, {"M_A_DEDCM", "M_A_RED5"}, 1);
    Num(c, "M_A_ANOINI", 4);
    Car(c, "M_A_DISC33", 1);
    Num(c, "M_A_PERS", 2);
    Num(c, "M_A_UPASAN", 5, 2);
    Num(c, "M_A_DIASAN", 3);
    for (int q = 1; q <= 4; ++q) {
        Num(c, N("M_A_DIA%1TP", q), 2);
        Num(c, N("M_A_DIA%1TR", q), 2);
    }
    Cars(c, {"M_A_UNLOCP", "M_A_UNLOCR"}, 1);
    Nums(c, {"M_A_NVEHIP", "M_A_NVEHIR"}, 1);
    Cars(c, {"M_A_CARGAP", "M_A_CARGAR"}, 1);
    Nums(c, {"M_A_TRACTP", "M_A_TRACTR"}, 1);
    Mons(c, {"M_A_ININVP", "M_A_ININVR"}, 11);
    Num(c, "M_P_HORAS", 4);
    Nums(c, {"M_P_AHP", "M_P_AHR", "M_P_AHP19", "M_P_AHR19", "M_P_AHPD", "M_P_AHRD", "M_P_HPT",
             "M_P_HRT", "M_P_HPC", "M_P_HRC", "M_P_HP18", "M_P_HR18"},
         4);
    Nums(c, {"M_P_AHPE", "M_P_AHRE", "M_P_AHP19E", "M_P_AHR19E", "M_P_AHPDE", "M_P_AHRDE", "M_P_HPTE",
             "M_P_HRTE", "M_P_HPCE", "M_P_HRCE", "M_P_HP18E", "M_P_HR18E"},
         4);
    Car(c, "M_USUARIO", 10);
    Memo(c, "OBSERVACIO", d_No);
}

// --- Withholding and instalment returns ------------------------------------------------

void DefineixTX111(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX111, NomTaulaTX111, "TX111", 14100, cFKDeclaracio);
    BlocH(c);
    // Every third box is a count of payees.
    Num(c, "D_001", 6);
    Caselles(c, "D_002 D_003");
    Num(c, "D_004", 6);
    Caselles(c, "D_005 D_006");
    Num(c, "D_007", 6);
    Caselles(c, "D_008 D_009");
    Num(c, "D_010", 6);
    Caselles(c, "D_011 D_012");
    Num(c, "D_013", 6);
    Caselles(c, "D_014 D_015");
    Num(c, "D_016", 6);
    Caselles(c, "D_017 D_018");
    Num(c, "D_025", 6);
    Caselles(c, "D_026-D_030");
    TancaCapcalera(c, nullptr);
}

void DefineixTX115(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX115, NomTaulaTX115, "TX115", 13100, cFKDeclaracio);
    BlocH(c);
    Num(c, "D_001", 6);
    Caselles(c, "D_002-D_005");
    TancaCapcalera(c, nullptr);
}

void DefineixTX123(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX123, NomTaulaTX123, "TX123", 13200, cFKDeclaracio);
    BlocH(c);
    Num(c, "D_001", 6);
    Caselles(c, "D_002-D_008");
    TancaCapcalera(c, nullptr);
}

void DefineixTX130(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX130, NomTaulaTX130, "TX130", 2600, cFKDeclaracio);
    BlocH(c);
    Caselles(c, "D_001-D_019");
    TancaCapcalera(c, nullptr);
}

void DefineixTX131(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX131, NomTaulaTX131, "TX131", 2800, cFKDeclaracio);
    BlocH(c);
    for (int r = 1; r <= 5; ++r) {
        Car(c, N("D_A%1", r, 2), 5);
        Mon(c, N("D_R%1", r, 2));
        Num(c, N("D_P%1", r, 2), 6, 2);
        Mon(c, N("D_I%1", r, 2));
    }
    Caselles(c, "D_001-D_015");
    TancaCapcalera(c, nullptr);
}

void DefineixTX202(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX202, NomTaulaTX202, "TX202", 6200, cFKDeclaracio);
    BlocH(c);
    Dat(c, "D_FINI_PIM");
    Car(c, "D_IND_GEM", 1);
    Car(c, "D_CNAE", 4);
    Cars(c, {"D_ENT_L02", "D_ENT_L09", "D_ENT_NAV", "D_ENT_L101", "D_OP12M"}, 1);
    Num(c, "D_FPRO", 1);
    Car(c, "D_TIPGRA", 5);
    Num(c, "D_CIFRAN", 1);
    Cars(c, {"D_APL_C33", "D_ENT_CR"}, 1);
    // Boxes in the order of the form, not of their numbers.
    Caselles(c, "D_001-D_006 D_037 D_007");
    Num(c, "D_008", 16, 2);
    Caselles(c, "D_038 D_039 D_013 D_044 D_014 D_045 D_046");
    Num(c, "D_016", 14, 2);
    Caselles(c, "D_017 D_047 D_040 D_048 D_049 D_018 D_019 D_020");
    Num(c, "D_021", 6, 2);
    Caselles(c, "D_022 D_023");
    Num(c, "D_024", 6, 2);
    Caselles(c, "D_025 D_050 D_042 D_051 D_052 D_026 D_027 D_028");
    Num(c, "D_029", 6, 2);
    Caselles(c, "D_030-D_034");
    TancaCapcalera(c, "D_VER2018A");
}

// Models 180, 190 and 193: count of payees and two totals.
void CaixesResum(tM72DefinicioCamps& c)
{
    Num(c, "D_001", 6);
    Caselles(c, "D_002 D_003");
    TancaCapcalera(c, "D_VER2018A");
}

void DefineixTX180(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX180, NomTaulaTX180, "TX180", 6850, cFKDeclaracio);
    BlocS(c);
    CaixesResum(c);
}

void DefineixTX180A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX180A, NomTaulaTX180A, "TX180A", 7200, cFKDetall);
    ClauDetall(c);
    Car(c, "R_NIF_DEC", 9, d_Total, tcPrimarykey);
    Car(c, "R_NIF_REP", 9);
    Car(c, "R_NOMBRE", 40);
    Num(c, "R_PROVIN", 2);
    Num(c, "R_MODALID", 1, 0, d_Total, tcPrimarykey);
    Mon(c, "R_IMP_BASE");
    Num(c, "R_TPC_RET", 5, 2);
    Mon(c, "R_IMP_RET");
    Num(c, "R_EJER_DEV", 4, 0, d_Total, tcPrimarykey);
    Num(c, "R_SITUACIO", 1);
    Car(c, "R_REF_CAT", 25, d_Total, tcPrimarykey);
    AdrecaImmoble(c);
    Num(c, "R_PROV_ALQ", 2);
    Car(c, "R_CP", 5);
}

void DefineixTX184(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX184, NomTaulaTX184, "TX184", 9050, cFKDeclaracio);
    BlocS(c);
    Num(c, "D_TIPO", 1);
    Car(c, "D_ACTIV", 1);
    Num(c, "D_TIPO_EX", 1);
    Car(c, "D_OBJETO", 1);
    Car(c, "D_PAIS", 2);
    Num(c, "D_POR_REN", 6, 2);
    Car(c, "D_TRIIS", 1);
    Mon(c, "D_IMPONET", 13);
    TancaCapcalera(c, "D_VER2018A");
}

void DefineixTX184A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX184A, NomTaulaTX184A, "TX184A", 5900, cFKDetall);
    ClauDetall(c);
    Car(c, "R_CLVSCA", 3, d_Total, tcPrimarykey);
    Num(c, "R_ORDEN", 3, 0, d_Total, tcPrimarykey);
    Car(c, "R_PAIS", 2);
    Nums(c, {"R_REGRTOS", "R_TIPO_ACT"}, 1);
    Num(c, "R_EPIGRAFE", 4);
    Car(c, "R_NIF", 9);
    Car(c, "R_DENOMINA", 20);
    Car(c, "R_ICR_CBPG", 1, d_No);
    Dat(c, "R_FECHA");
    Caselles(c, "R_VALORL R_VALORA R_09-R_16", tNumeric, 13, 2);
    Num(c, "R_SITUACIO", 1);
    Car(c, "R_REF_CAT", 20);
    Nums(c, {"R_G_PERS", "R_G_AT_BYS", "R_G_TRFDED", "R_G_OTROS"}, 13, 2);
}

void DefineixTX184B(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX184B, NomTaulaTX184B, "TX184B", 9500, cFKDetall);
    ClauDetall(c);
    Car(c, "R_NIF", 9, d_Total, tcPrimarykey);
    Car(c, "R_CLVSCA", 3, d_Total, tcPrimarykey);
    Num(c, "R_ORDEN", 3, 0, d_Total, tcPrimarykey);
    Car(c, "R_NOMBRE", 30);
    Nums(c, {"R_IMPORTE", "R_REDUCCIO", "R_PROV_DED"}, 13, 2);
    Car(c, "R_NIFREP", 9);
    Num(c, "R_CODPROV", 2);
    Car(c, "R_PAIS", 2);
    Num(c, "R_TIPOPART", 1);
    Car(c, "R_DOMIFIS", 40);
    Car(c, "R_MIEM3112", 1);
    Num(c, "R_MIEMDIAS", 3);
    Num(c, "R_PORPART", 8, 4);
    Nums(c, {"R_NATURAL", "R_SITUACIO"}, 1);
    Car(c, "R_REF_CAT", 20);
    Car(c, "R_CLV_DEC", 1);
    Num(c, "R_TPC_TIT", 6, 2);
}

void DefineixTX190(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX190, NomTaulaTX190, "TX190", 13300, cFKDeclaracio);
    BlocS(c);
    CaixesResum(c);
}

void DefineixTX190A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX190A, NomTaulaTX190A, "TX190A", 9240, cFKDetall);
    ClauDetall(c);
    Car(c, "R_NIF_DEC", 9, d_Total, tcPrimarykey);
    Car(c, "R_NIF_REP", 9);
    Car(c, "R_NOMBRE", 40);
    Num(c, "R_PROVIN", 2);
    Car(c, "R_CLAVE", 1, d_Total, tcPrimarykey);
    Num(c, "R_SUBCLAVE", 2, 0, d_Total, tcPrimarykey);
    Mons(c, {"R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2", "R_PREST_IL",
             "R_RPICE_IL", "R_PESP_IL", "R_I_CTE_IL", "R_I_CTR_IL"});
    Num(c, "R_EJER_DEV", 4, 0, d_Total, tcPrimarykey);
    Car(c, "R_CEU_MEL", 1);
    Num(c, "R_ANO_NAC", 4);
    Num(c, "R_SIT_FAM", 1);
    Car(c, "R_NIF_CONY", 9);
    Nums(c, {"R_MINUSV", "R_REL_LAB"}, 1);
    Cars(c, {"R_MOVILI", "R_PRESVIV"}, 1);
    Mons(c, {"R_REDUCC", "R_GAS_DED", "R_PEN_COM", "R_ANU_ALI"});
    Nums(c, {"R_HM3A", "R_HM3AENT"}, 1);
    Nums(c, {"R_HRES", "R_HRESENT"}, 2);
    Nums(c, {"R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3"}, 1);
    Nums(c, {"R_H3365", "R_H3365ENT", "R_HMOVR", "R_HMOVRENT", "R_H65M", "R_H65MENT"}, 2);
    Nums(c, {"R_AM75A", "R_AM75AENT", "R_A75MA", "R_A75MAENT", "R_A3365", "R_A3365ENT"}, 1);
    Nums(c, {"R_AMOVR", "R_AMOVRENT", "R_A65M", "R_A65MENT"}, 2);
}

void DefineixTX193(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX193, NomTaulaTX193, "TX193", 13500, cFKDeclaracio);
    BlocS(c);
    CaixesResum(c);
}

void DefineixTX193A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX193A, NomTaulaTX193A, "TX193A", 13400, cFKDetall);
    ClauDetall(c);
    Car(c, "R_NIF_DEC", 9, d_Total, tcPrimarykey);
    Car(c, "R_NIF_REP", 9);
    Car(c, "R_NOMBRE", 40);
    Num(c, "R_PROVIN", 2);
    Car(c, "R_CLAVE", 1, d_Total, tcPrimarykey);
    Num(c, "R_SUBCLAVE", 2, 0, d_Total, tcPrimarykey);
    Num(c, "R_MODALID", 1, 0, d_Total, tcPrimarykey);
    Mon(c, "R_IMP_PER");
    Car(c, "R_PENDIENT", 1);
    Mons(c, {"R_IMP_RED", "R_IMP_BASE"});
    Num(c, "R_TPC_RET", 5, 2);
    Mon(c, "R_IMP_RET");
    Mon(c, "R_IMP_PNL", 12);
    Num(c, "R_EJER_DEV", 4, 0, d_Total, tcPrimarykey);
}

void DefineixTXPER(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXPER, NomTaulaTXPER, "TXPER", 14000,
                        QStringLiteral("P_EMPRESA|TXEMP(E_NUMERO)"));
    Num(c, "P_MODELO", 3, 0, d_Lectura, tcPrimarykey);
    Num(c, "P_EMPRESA", 4, 0, d_Lectura, tcPrimarykey);
    Car(c, "P_NIF_PER", 9, d_Lectura, tcPrimarykey);
    Num(c, "P_LINEA", 5, 0, d_Lectura, tcPrimarykey);
    Dat(c, "P_FECHA");
    Car(c, "P_CLAVE", 1);
    Num(c, "P_SUBCLAVE", 2);
    Car(c, "P_REF_CAT", 25);
    Num(c, "P_MODALID", 1);
    Mon(c, "P_IMP_PER", 10);
    Num(c, "P_POR_MULT", 3);
    Mon(c, "P_BASE_RET", 10);
    Num(c, "P_POR_RET", 5, 2);
    Mon(c, "P_IMP_RET", 10);
    Num(c, "P_EJER_DEV", 4);
}

// --- VAT self-assessment returns -------------------------------------------------------

// Simplified-regime activity k of model 303 (35 fields).
void ActivitatSimplificat303(tM72DefinicioCamps& c, int k)
{
    auto nom = [k](const char* patro) { return QString::fromLatin1(patro).arg(k); };
    Num(c, nom("D_%1COD"), 2);
    Mon(c, nom("D_%1VI"));
    Num(c, nom("D_%1IC"), 7, 5);
    Mon(c, nom("D_%1CD"));
    Num(c, nom("D_%1PIC"), 6, 2);
    Mon(c, nom("D_%1IC_A"));
    Mon(c, nom("D_%1CSOC"));
    Mon(c, nom("D_%1CARS_B"));
    Car(c, nom("D_E%1IAE"), 6);
    for (int i = 1; i <= 7; ++i) {
        Num(c, QStringLiteral("D_M%1U%2").arg(k).arg(i, 2, 10, QLatin1Char('0')), 11, 2);
        Mon(c, QStringLiteral("D_M%1I%2").arg(k).arg(i, 2, 10, QLatin1Char('0')));
    }
    Mon(c, nom("D_%1C"));
    Mon(c, nom("D_%1D"));
    Num(c, nom("D_%1Z"), 4, 2);
    Num(c, nom("D_%1E"), 6, 2);
    Mon(c, nom("D_%1F"));
    Mon(c, nom("D_%1G"));
    Num(c, nom("D_%1H"), 4, 2);
    Mon(c, nom("D_%1I"));
    Num(c, nom("D_%1J"), 6, 2);
    Mon(c, nom("D_%1K"));
    Mon(c, nom("D_%1L"));
    Mon(c, nom("D_%1M"));
}

void DefineixTX303(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX303, NomTaulaTX303, "TX303", 12000, cFKDeclaracio);
    ClauDeclaracio(c);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_COBRO", 1);
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_SOL_NRC", 1, d_No);
    Car(c, "D_NRC", 22);
    c.Add("D_IBAN", tCaracter, tcNormal, 34, 0, d_Total, QVariant(QStringLiteral("")));
    Car(c, "D_PAG", 1);
    Car(c, "D_REG_DEV", 1);
    Car(c, "D_USUARIO", 10);
    Cars(c, {"D_REG_SIM", "D_AUT_CON", "D_CACR_SN", "D_IVA_CAJ", "D_DIVA_CAJ", "D_PRO_ESP", "D_RPROESP"},
         1);
    Dat(c, "D_FECCACR");
    Cars(c, {"D_CACR_AU", "D_SII_VOL", "D_EX_VO", "D_EXO_390"}, 1);
    for (int n = 1; n <= 23; ++n) {
        const QString nom = N("D_%1", n, 3);
        const bool esTipus = n == 2 || n == 5 || n == 8 || n == 17 || n == 20 || n == 23;
        if (esTipus)
            Num(c, nom, 5, 2);
        else
            Mon(c, nom);
    }
    Caselles(c, "D_024-D_027");
    // Boxes 028 to 039 broken down by VAT rate.
    for (int n = 28; n <= 39; ++n) {
        const QString nom = N("D_%1", n, 3);
        Mon(c, nom);
        for (const char* tipus : {"_4", "_7", "_8", "_10", "_16", "_18", "_21"})
            Mon(c, nom + QString::fromLatin1(tipus));
    }
    Caselles(c, "D_040-D_046");
    for (int k = 1; k <= 4; ++k)
        ActivitatSimplificat303(c, k);
    Caselles(c, "D_047-D_063 D_074 D_075");
    ActivitatsDeclarades(c);
    Car(c, "D_DA00", 1);
    Caselles(c, "D_080 D_081 D_093 D_094 D_083 D_084 D_085 D_086 D_095 D_096 D_097 D_098 D_079 D_099 "
                "D_088 D_076 D_064");
    Num(c, "D_065", 6, 2);
    Caselles(c, "D_066 D_077 D_067-D_073");
    for (int g = 0; g <= 4; ++g) {
        const int b = 500 + 5 * g;
        Car(c, N("D_%1", b), 3);
        Mon(c, N("D_%1", b + 1));
        Mon(c, N("D_%1", b + 2));
        Car(c, N("D_%1", b + 3), 1);
        Num(c, N("D_%1", b + 4), 6, 2);
    }
    Caselles(c, "D_700-D_735");
    TancaCapcalera(c, "D_VER2018A");
}

// Simplified-regime activity k of model 390 (24 fields).
void ActivitatSimplificat390(tM72DefinicioCamps& c, int k)
{
    auto nom = [k](const char* patro) { return QString::fromLatin1(patro).arg(k); };
    Car(c, nom("D_E%1_66"), 6);
    for (int i = 1; i <= 7; ++i) {
        Num(c, QStringLiteral("D_MO%1U%2").arg(k).arg(i, 2, 10, QLatin1Char('0')), 11, 2);
        Mon(c, QStringLiteral("D_MO%1I%2").arg(k).arg(i, 2, 10, QLatin1Char('0')));
    }
    Mon(c, nom("D_%1C_00"));
    Mon(c, nom("D_%1LORC"));
    Mon(c, nom("D_%1D_00"));
    Num(c, nom("D_%1E_00"), 4, 2);
    Mon(c, nom("D_%1F_00"));
    Num(c, nom("D_%1G_00"), 2);
    Mon(c, nom("D_%1H_00"));
    Mon(c, nom("D_%1I_00"));
    Mon(c, nom("D_%1J_00"));
}

void DefineixTX390(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX390, NomTaulaTX390, "TX390", 14200, cFKDeclaracio);
    ClauDeclaracio(c);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_USUARIO", 10);
    Car(c, "D_REG_DEV", 1);
    Car(c, "D_RG_GENT", 1);
    Car(c, "D_N_GRUPO", 7);
    Cars(c, {"D_GR_DOMI", "D_GR_DEPE", "D_TRE_163"}, 1);
    Car(c, "D_NIF_EDOM", 9);
    Cars(c, {"D_AL_UPER", "D_CACR_SN", "D_ALUP_DC", "D_IVA_CAJ", "D_DIVA_CAJ"}, 1);
    ActivitatsDeclarades(c);
    Car(c, "D_DA00", 1);
    Car(c, "D_NIFC00", 9);
    Car(c, "D_RZSC00", 37);
    Representants(c);
    // Boxes in the order of the form, not of their numbers.
    Caselles(c, "D_001-D_006 D_500-D_505 D_643-D_648 D_007-D_014 D_021-D_026 D_545-D_548 D_551 D_552 "
                "D_027-D_030 D_649 D_650 D_031-D_036 D_599-D_602 D_041-D_047 D_190 D_191 D_603-D_606 "
                "D_048 D_049 D_506 D_507 D_607-D_610 D_512 D_513 D_196 D_197 D_611-D_614 "
                "D_050 D_051 D_514 D_515 D_615-D_618 D_520 D_521 D_202 D_203 D_619-D_622 "
                "D_052 D_053 D_208 D_209 D_623-D_626 D_054 D_055 D_214 D_215 D_627-D_630 "
                "D_056 D_057 D_220 D_221 D_631-D_634 D_058 D_059 D_587 D_588 D_635-D_638 "
                "D_597 D_598 D_060 D_061 D_660 D_661 D_639 D_062 D_651 D_652 D_063 D_522 D_064 D_065");
    for (int k = 1; k <= 4; ++k)
        ActivitatSimplificat390(c, k);
    for (int i = 1; i <= 5; ++i) {
        Num(c, N("D_AAC_%1", i, 2), 2);
        Mon(c, N("D_AAV_%1", i, 2));
        Num(c, N("D_AAI_%1", i, 2), 5, 3);
        Mon(c, N("D_AAD_%1", i, 2));
        Mon(c, N("D_AAS_%1", i, 2));
        Mon(c, N("D_AAK_%1", i, 2));
    }
    Caselles(c, "D_074-D_083 D_658 D_084 D_659 D_085 D_086");
    Caselles(c, "D_087-D_091", tNumeric, 5, 2);
    Caselles(c, "D_092-D_096 D_524 D_097 D_098 D_662 D_525 D_526 D_099 D_653 D_103-D_105 D_110 D_112 "
                "D_100-D_102 D_227 D_228 D_106-D_108 D_230 D_109 D_231 D_232 D_111 D_113 D_523 "
                "D_654-D_657");
    for (int r = 1; r <= 9; ++r) {
        Car(c, N("D_AD%1_00", r), 40);
        Car(c, N("D_%1_114", r), 3);
        Mon(c, N("D_%1_115", r));
        Mon(c, N("D_%1_116", r));
        Car(c, N("D_%1_117", r), 1);
        Num(c, N("D_%1_118", r), 6, 2);
    }
    Caselles(c, "D_139-D_152 D_640 D_153-D_169 D_641 D_170-D_186 D_642 D_187-D_189");
    TancaCapcalera(c, "D_VER2018A");
}

// --- VAT books and informative returns ------------------------------------------------

void DefineixTX340(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX340, NomTaulaTX340, "TX340", 7500, cFKDeclaracio);
    ClauDeclaracio(c);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_USUARIO", 10);
    Car(c, "D_CE_IVA", 16);
    Num(c, "D_LRBI_P", 3);
    Mon(c, "D_LRBI_R", 13);
    Num(c, "D_NUM_REG", 8);
    Mons(c, {"D_B_IMPO", "D_IMP_IVA", "D_TOTAL"}, 15);
    // A count and three totals per book: A, B, C and D.
    Num(c, "D_FE_NUM", 8);
    Mons(c, {"D_FE_BIMP", "D_FE_IVA", "D_FE_TOTAL"}, 15);
    Num(c, "D_FR_NUM", 8);
    Mons(c, {"D_FR_BIMP", "D_FR_IVA", "D_FR_TOTAL"}, 15);
    Num(c, "D_BV_NUM", 6);
    Mons(c, {"D_BV_BIMP", "D_BV_IVA", "D_BV_TOTAL"}, 15);
    Num(c, "D_OI_NUM", 6);
    Mons(c, {"D_OI_BIMP", "D_OI_IVA", "D_OI_TOTAL"}, 15);
    TancaCapcalera(c, "D_VER2012A");
}

// Fields 1 to 14 of the four books of model 340.
void CapLlibre340(tM72DefinicioCamps& c, const char* parCampOperacio)
{
    CapDetallAmbId(c, 2);
    Car(c, "R_NUM_IVA", 7);
    Num(c, "R_TIP_NIF", 1);
    Car(c, "R_NIF_DEC", 14);
    Car(c, "R_NIF_REP", 9);
    Car(c, "R_NOMBRE", 40);
    Car(c, "R_PAIS", 2);
    Car(c, QString::fromLatin1(parCampOperacio), 1);
    Dats(c, {"R_FECH_EXP", "R_FECH_OP"});
    Num(c, "R_POR_IVA", 6, 2);
}

void DefineixTX340A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX340A, NomTaulaTX340A, "TX340A", 7600, cFKDetall);
    CapLlibre340(c, "R_CLV_OP");
    Mons(c, {"R_B_IMPO", "R_IMP_IVA", "R_TOTAL", "R_B_IMPOCO"}, 13);
    Car(c, "R_NUM_DOC", 8);
    Num(c, "R_NFAC_ACU", 4);
    Num(c, "R_NRFAC", 1);
    Nums(c, {"R_PTIK", "R_UTIK"}, 6);
    Car(c, "R_NUM_DOCR", 8);
    Num(c, "R_POR_REQ", 5, 2);
    Mon(c, "R_IMP_REQ", 13);
    Num(c, "R_SIT_INM", 1);
    Car(c, "R_REF_CAT", 25);
    Mon(c, "R_IMP_MET", 13);
    Num(c, "R_EJERC", 4);
    Mon(c, "R_IMP_TR_I", 13);
    Dat(c, "R_FEC_COB");
    Mon(c, "R_IMP_COB", 13);
    Car(c, "R_MED_COB", 1);
    Car(c, "R_IBAN_CHE", 34);
}

void DefineixTX340B(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX340B, NomTaulaTX340B, "TX340B", 7700, cFKDetall);
    CapLlibre340(c, "R_CLV_OP");
    Mons(c, {"R_B_IMPO", "R_IMP_IVA", "R_TOTAL", "R_B_IMPOCO"}, 13);
    Car(c, "R_NUM_DOC", 25);
    Num(c, "R_NFAC_ACU", 4);
    Num(c, "R_NRFAC", 1);
    Nums(c, {"R_PTIK", "R_UTIK"}, 6);
    Mon(c, "R_IMP_DED", 13);
    Dat(c, "R_FEC_PAG");
    Mon(c, "R_IMP_PAG", 13);
    Car(c, "R_MED_PAG", 1);
    Car(c, "R_IBAN_CHE", 34);
}

void DefineixTX340C(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX340C, NomTaulaTX340C, "TX340C", 7800, cFKDetall);
    CapLlibre340(c, "R_CLV_OP");
    Mons(c, {"R_B_IMPO", "R_IMP_IVA", "R_TOTAL", "R_B_IMPOCO"}, 13);
    Cars(c, {"R_NUM_DOC", "R_NUM_ENT"}, 8);
    Mon(c, "R_REG_DED", 13);
    Dat(c, "R_FECH_UT");
    Car(c, "R_DESC_BI", 17);
}

void DefineixTX340D(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX340D, NomTaulaTX340D, "TX340D", 7900, cFKDetall);
    CapLlibre340(c, "R_TIP_OPIC");
    Mons(c, {"R_B_IMPO", "R_IMP_IVA", "R_TOTAL"}, 13);
    Car(c, "R_NUM_DOC", 8);
    Car(c, "R_CLV_DCL", 1);
    Car(c, "R_PAIS_MI", 2);
    Num(c, "R_PLAZO", 3);
    Car(c, "R_DESCRIP", 30);
    Car(c, "R_DOMICIL", 40);
    Car(c, "R_POBLACIO", 20);
    Car(c, "R_CP", 10);
    Car(c, "R_OTRA_DOC", 40);
}

// Models 347 and 349: two counts with their totals.
void CapcaleraInformativa(tM72DefinicioCamps& c, quint16 parLongitudComptes)
{
    BlocS(c);
    Num(c, "D_001", parLongitudComptes);
    Mon(c, "D_002");
    Num(c, "D_003", parLongitudComptes);
    Mon(c, "D_004");
    TancaCapcalera(c, "D_VER2018A");
}

void DefineixTX347(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX347, NomTaulaTX347, "TX347", 8400, cFKDeclaracio);
    CapcaleraInformativa(c, 6);
}

void DefineixTX347A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX347A, NomTaulaTX347A, "TX347A", 9400, cFKDetall);
    CapDetallAmbId(c, 4);
    Car(c, "R_NIF_DEC", 15);
    Car(c, "R_NIF_REP", 9);
    Car(c, "R_NOMBRE", 40);
    Num(c, "R_PROVIN", 2);
    Car(c, "R_PAIS", 3);
    Car(c, "R_CLAVE", 1);
    // Year total and one amount per quarter.
    Mons(c, {"R_IMPORTE", "R_IMP1T", "R_IMP2T", "R_IMP3T", "R_IMP4T"});
    Cars(c, {"R_OPE_SEG", "R_ARR_LOC", "R_IVA_CAJ", "R_OPE_ISP", "R_REG_ADU"}, 1);
    Mon(c, "R_IMP_MET");
    Num(c, "R_EJERC", 4);
    Mons(c, {"R_IMP_TRI", "R_IMPTI1T", "R_IMPTI2T", "R_IMPTI3T", "R_IMPTI4T", "R_IMP_CAJ"});
}

void DefineixTX347B(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX347B, NomTaulaTX347B, "TX347B", 9300, cFKDetall);
    CapDetallAmbId(c, 2);
    Cars(c, {"R_NIF_DEC", "R_NIF_REP"}, 9);
    Car(c, "R_NOMBRE", 40);
    Mon(c, "R_IMPORTE");
    Num(c, "R_SITUACIO", 1);
    Car(c, "R_REF_CAT", 25);
    AdrecaImmoble(c);
    Num(c, "R_PROVIN", 2);
    Car(c, "R_CP", 5);
}

void DefineixTX349(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX349, NomTaulaTX349, "TX349", 13700, cFKDeclaracio);
    CapcaleraInformativa(c, 9);
}

// Fields 1 to 8 of the two detail tables of model 349.
void CapOperador349(tM72DefinicioCamps& c)
{
    CapDetallAmbId(c, 2);
    Car(c, "R_PAIS", 2);
    Car(c, "R_NIF_COM", 15);
    Car(c, "R_NOMBRE", 40);
    Car(c, "R_CLAVE", 1);
}

void DefineixTX349A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX349A, NomTaulaTX349A, "TX349A", 13800, cFKDetall);
    CapOperador349(c);
    Mon(c, "R_IMPORTE");
}

void DefineixTX349B(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX349B, NomTaulaTX349B, "TX349B", 13900, cFKDetall);
    CapOperador349(c);
    Num(c, "R_EJERC", 4);
    Car(c, "R_PERIOD", 2);
    Mons(c, {"R_IMPORTE", "R_IMP_ANT"});
}

// --- Corporate tax ----------------------------------------------------------------------

void DefineixTX200(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX200, NomTaulaTX200, "TX200", 8000, cFKDeclaracio);
    ClauDeclaracio(c);
    Car(c, "D_REF_COMP", 16);
    Dat(c, "D_FECHA");
    Car(c, "D_COBRO", 1);
    Car(c, "D_IND_PRE", 1, d_No);
    Car(c, "D_SOL_NRC", 1, d_No);
    Car(c, "D_NRC", 22);
    Car(c, "D_IBAN", 34);
    Car(c, "D_PAG", 1);
    Car(c, "D_USUARIO", 10);
    Num(c, "D_TIPO", 1);
    Dats(c, {"D_FCH_INI", "D_FCH_FIN"});
    Car(c, "D_CNAE", 4);
    Caselles(c, "D_CL_MAR01-D_CL_MAR09 D_EC_BAL D_EC_PYG", tCaracter, 5, 0);
    Car(c, "D_040", 7);
    Car(c, "D_NIF_SOD", 9);
    Car(c, "D_NIF_SODE", 15);
    Nums(c, {"D_041", "D_042"}, 7, 2);
    Car(c, "D_NOM_SEC", 20);
    Car(c, "D_NIF_SEC", 9);
    Dat(c, "D_FCH_IRNR");
    Representants(c);
    Nums(c, {"D_P02_INF", "D_P02_ESP"}, 6, 2);
    // Boxes in the order of the form, not of their numbers.
    Caselles(c, "D_301 D_302 D_501 D_1230 D_1231 D_417 D_418 D_578 D_1029-D_1031 D_550 D_1032 D_547 "
                "D_552 D_1033 D_1034 D_1330 D_555 D_556 D_559 D_520 D_521 D_545 D_593 D_1509 D_1510");
    Num(c, "D_558", 5, 2);
    Caselles(c, "D_560 D_210 D_480 D_408 D_1037 D_561 D_1285 D_1286 D_1331 D_562 D_1038 D_567 D_568 "
                "D_563 D_566 D_576 D_569 D_570 D_1344 D_1280 D_572 D_571 D_573 D_575 D_577 "
                "D_581-D_583 D_585 D_584 D_588 D_1039 D_565 D_590 D_399 D_082 D_1040 D_1041 D_592 "
                "D_1785-D_1796 D_597 D_1797-D_1799 D_599 D_601 D_603 D_605 D_611 D_615 D_633 D_617 "
                "D_619 D_1234 D_083 D_1200 D_1042 D_621 D_1020 D_1021");
    Nums(c, {"D_103B", "D_103E", "D_103C", "D_103D"}, 8, 4);
    Caselles(c, "D_974 D_650-D_654 D_1270 D_1271 D_1522 D_655 D_656 D_658-D_660 D_662 D_664-D_666");
    Caselles(c, "D_NRS_1-D_NRS_3 D_NJIDEC D_NJICOA", tCaracter, 22, 0);
    Caselles(c, "D_1240-D_1260 D_1140 D_393 D_150 D_506 D_987");
    Caselles(c, "D_NIF_GS1-D_NIF_GS9", tCaracter, 9, 0);
    Mon(c, "D_988");
    Num(c, "D_NUM_PER", 3);
    Caselles(c, "D_NIF_EP1-D_NIF_EP5", tCaracter, 9, 0);
    Mon(c, "D_989");
    Num(c, "D_N_BUQUES", 4);
    Caselles(c, "D_630-D_632 D_579 D_089 D_094 D_095 D_097 D_098 D_047 D_048 D_524-D_527 D_922-D_925 "
                "D_927 D_928 D_938 D_996 D_020 D_021 D_COO_C1-D_COO_C11 D_COO_E1-D_COO_E9 D_COO_E11 "
                "D_553 D_554");
    // Operations i = 1 to 5, nine fields each.
    for (int i = 1; i <= 5; ++i) {
        Car(c, N("D_OFU_OPE%1", i), 1);
        Car(c, N("D_OFUNIFT%1", i), 9);
        Car(c, N("D_OFUNOMT%1", i), 35);
        Car(c, N("D_OFUNIFA%1", i), 9);
        Car(c, N("D_OFUNOMA%1", i), 35);
        Dat(c, N("D_OFU_FCH%1", i));
        Mon(c, N("D_OFU_VAE%1", i));
        Mon(c, N("D_OFU_VAR%1", i));
        Mon(c, N("D_OFU_RNI%1", i));
    }
    Num(c, "D_060", 8, 4);
    Nums(c, {"D_1227", "D_1228"}, 14, 4);
    Caselles(c, "D_UTE_BB D_UTE_BDT D_UTE_BDI D_062 D_UTE_NO_T D_UTE_SI_T D_387 D_050-D_056");
    Caselles(c, "D_626-D_629 D_625", tNumeric, 6, 2);
    Caselles(c, "D_420 D_421 D_426 D_427 D_600 D_402 D_442-D_444 D_602 D_445-D_448 D_604 D_449-D_451 "
                "D_465 D_606 D_474-D_477 D_612 D_482-D_485 D_616 D_913-D_916 D_642 D_486-D_489 D_618 "
                "D_490-D_493 D_620 D_1334-D_1337 D_1332 D_1338-D_1341 D_1333 D_494-D_497 D_622 "
                "D_1300-D_1303 D_1043 D_1305-D_1308 D_1044");
    TancaCapcalera(c, "D_VER2017A");
}

void DefineixTX200A(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX200A, NomTaulaTX200A, "TX200A", 8100, cFKDetall);
    // Three digits for the company here, four everywhere else.
    Num(c, "R_EMPRESA", 3, 0, d_Lectura, tcPrimarykey);
    Car(c, "R_PERIODO", 2, d_Total, tcPrimarykey);
    Num(c, "R_NUM_DEC", 2, 0, d_Total, tcPrimarykey);
    Car(c, "R_CONTENT", 12, d_Lectura, tcPrimarykey);
    Car(c, "R_NIF", 20);
    Cars(c, {"R_FJ", "R_RPTE", "R_TIP_RX"}, 1);
    Cars(c, {"R_NOMBRE", "R_DOMPAI"}, 40);
    Car(c, "R_PROVIN", 2);
    Car(c, "R_OPERAC", 20);
    Car(c, "R_ENTIDAD", 50);
    Car(c, "R_CLAVE", 5);
    Car(c, "R_EJERC", 4);
    // The amounts may stay NULL: no amount, as opposed to zero.
    auto parellClauImport = [&c](int i) {
        Car(c, N("R_CLAVE%1", i), 5);
        Mon(c, N("R_IMPORT%1", i, 2), 14, 2, d_Total, tcAdmetNull);
    };
    for (int i = 1; i <= 3; ++i)
        parellClauImport(i);
    Num(c, "R_POR_PRT", 8, 4, d_Total, tcAdmetNull);
    for (int i = 4; i <= 10; ++i)
        parellClauImport(i);
    Mons(c, {"R_IMPORT11", "R_IMP_11P", "R_IMPORT12", "R_IMPORT13"}, 14, 2, d_Total, tcAdmetNull);
}

void DefineixTX200B(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTX200B, NomTaulaTX200B, "TX200B", 8200, cFKDetall);
    ClauDetall(c);
    Car(c, "R_CASILLA", 5, d_Total, tcPrimarykey);
    Mon(c, "R_IMPORTE");
}

// --- Attachments ------------------------------------------------------------------------

void DefineixTXANX(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXANX, NomTaulaTXANX, "TXANX", 14900);
    Car(c, "X_TABLA", 5, d_Total, tcPrimarykey);
    Car(c, "X_CODIGO", 13, d_Total, tcPrimarykey);
    Car(c, "X_NOMBRE", 70, d_Total, tcPrimarykey);
    Car(c, "X_EXTENSION", 7);
    Car(c, "X_AFICHA", 1);
    c.Add("X_FECHA", tDataHora, tcNormal, 8, 0, d_Total);
    Memo(c, "X_ANEXO", d_Total);
    parTaules[DarreraPosicio(parTaules)].NoVisibleAConstructorExpressions = true;
}

// --- Locks ------------------------------------------------------------------------------

// Rows held locked by the workstations' company locks; the key takes the common lock
// table's width and captions.
void DefineixTXBLQ(tM72DefTaules& parTaules)
{
    auto& c = NovaTaula(parTaules, IndexTaulaTXBLQ, NomTaulaTXBLQ, "TXBLQ", 8935);
    Car(c, "B_ID", 16, d_Lectura, tcPrimarykey);
    Car(c, "B_DATOS", 100, d_No);
    parTaules[DarreraPosicio(parTaules)].BusquedaNoConfigurable = true;
    parTaules[DarreraPosicio(parTaules)].NoVisibleAConstructorExpressions = true;
}

}  // namespace

void DefineixTaulesEmpresaTX(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                             const QString& parPrograma)
{
    parTaules.clear();
    DefineixTXACU(parTaules);
    DefineixTXCNF(parTaules);
    DefineixTXINI(parTaules);
    DefineixTXFOR(parTaules);
    DefineixTXEMP(parTaules);
    DefineixTXMOD(parTaules);
    DefineixTX111(parTaules);
    DefineixTX115(parTaules);
    DefineixTX123(parTaules);
    DefineixTX130(parTaules);
    DefineixTX131(parTaules);
    DefineixTX202(parTaules);
    DefineixTX303(parTaules);
    DefineixTX180(parTaules);
    DefineixTX180A(parTaules);
    DefineixTX184(parTaules);
    DefineixTX184A(parTaules);
    DefineixTX184B(parTaules);
    DefineixTX190(parTaules);
    DefineixTX190A(parTaules);
    DefineixTX193(parTaules);
    DefineixTX193A(parTaules);
    DefineixTX200(parTaules);
    DefineixTX200A(parTaules);
    DefineixTX200B(parTaules);
    DefineixTX340(parTaules);
    DefineixTX340A(parTaules);
    DefineixTX340B(parTaules);
    DefineixTX340C(parTaules);
    DefineixTX340D(parTaules);
    DefineixTX347(parTaules);
    DefineixTX347A(parTaules);
    DefineixTX347B(parTaules);
    DefineixTX349(parTaules);
    DefineixTX349A(parTaules);
    DefineixTX349B(parTaules);
    DefineixTX390(parTaules);
    DefineixTXPER(parTaules);
    DefineixTXANX(parTaules);
    DefineixTaulesSII(parTaules, parThread, parPrograma);
    DefineixTXBLQ(parTaules);
}

namespace {

void RegistraPosicionsTaulesEmpresaTX()
{
    const RegistraPosicionsTaules registra;
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX(taules, nullptr, QString());
}

// The list begun by ComencaPosicionsTaulesEmpresaTX, with the SII prefix it was begun under.
struct PosicionsComencades {
    QString prefixSII;
    std::future<void> fetes;
};
std::optional<PosicionsComencades> gComencades;

}  // namespace

void ComencaPosicionsTaulesEmpresaTX()
{
    if (!gComencades)
        gComencades = PosicionsComencades{DonaPrefixTaulesSII(),
                                          std::async(std::launch::async, RegistraPosicionsTaulesEmpresaTX)};
}

void FixaPosicionsTaulesEmpresaTX()
{
    if (gComencades) {
        PosicionsComencades comencades = std::move(*gComencades);
        gComencades.reset();
        comencades.fetes.get();
        if (comencades.prefixSII == DonaPrefixTaulesSII())
            return;
    }
    RegistraPosicionsTaulesEmpresaTX();
}

tM72Opcions CalculaCampsPerDefecteTXEMP(const QString& parCodi)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("-E_SUBCTA"), QStringLiteral(""));
    const QString codi = parCodi.trimmed();
    const QString sisXifres = codi.size() >= 6 ? codi.left(6) : codi.rightJustified(6, QLatin1Char('0'));
    opcions.fPosaValorOpcio(QStringLiteral("E_SUBCTA"), QStringLiteral("43") + sisXifres);
    return opcions;
}
