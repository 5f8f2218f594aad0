#include "AccountingSchema.h"

#include "AccountingFieldRoutines.h"
#include "FieldDeclarations.h"
#include "SII.Defs.Varini.h"

#include <span>

namespace {

const tM72DefTaules* gTaulesEnConstruccio = nullptr;

constexpr unsigned int cColorMaster = 16512;
constexpr unsigned int cColorAssentaments = 8388736;
constexpr unsigned int cColorVenciments = 234;
constexpr unsigned int cColorVerd = 358917;

using tFila = tM72DeclaracioSerie;

constexpr tFila F(const char* parNom, tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals,
                  tM72Constraints parClau, tM72AccesCampEdGlo parAcces, tM72DefecteCamp parDefecte = {},
                  tM72ActivaEvent parActiva = nullptr, tM72ValidaEvent parValida = nullptr)
{
    return {{parNom, parTipus, parLongitud, parDecimals, parClau, parAcces, parDefecte, parActiva, parValida}};
}

// A plain text.
constexpr tFila T(const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total)
{
    return F(parNom, tCaracter, parLongitud, 0, tcNormal, parAcces);
}

// A run of fields named by a pattern with %1 from parDesDe to parFins in parDigits digits.
constexpr tFila Serie(tFila parFila, int parDesDe, int parFins, int parDigits)
{
    parFila.Des = quint8(parDesDe);
    parFila.Fins = quint8(parFins);
    parFila.Digits = quint8(parDigits);
    return parFila;
}

constexpr tM72DefecteCamp cZero = DefecteEnter(0);
constexpr tM72DefecteCamp cDocE = DefecteText("0");
constexpr tM72DefecteCamp cDocS = DefecteText("A");

constexpr tFila cCampsLGINI[] = {
    F("I_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    T("I_EMPRESA", 40),
    T("I_TITULAR", 40),
    T("I_DOMICIL", 40),
    T("I_LOCALID", 40),
    T("I_TELEFONO", 18),
    T("I_TELEFAX", 14),
    T("I_E_MAIL", 60),
    T("I_NIF", 12),
    T("I_LETRAS", 4),
    T("I_NIF_REP", 12),
    F("I_FECH_POD", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte),
    T("I_NOTARIA", 12),
    F("I_INI_EJER", tData, 8, 0, tcAdmetNull, d_Total),
    F("I_FIN_EJER", tData, 8, 0, tcAdmetNull, d_Total),
    F("I_NUM_DEP", tNumeric, 3, 0, tcNormal, d_Total),
    T("I_SALDO_A", 1),
    T("I_CB_AUT", 1),
    T("I_PA_AUT", 1),
    T("I_AMOR_AUT", 1),
    Serie(F("I_EMP_CON%1", tNumeric, 4, 0, tcAdmetNull, d_Total, cSenseDefecte), 1, 4, 1),
    T("I_OBSERVAC", 35),
    F("I_CLAVE_SE", tNumeric, 3, 0, tcNormal, d_No),
    T("I_DEL_HAC", 25),
    T("I_ADM_HAC", 15),
    T("I_COD_ADM", 5),
    T("I_ACTIV", 25),
    T("I_CLA_ACT", 6),
    T("I_EPIGRAFE", 7),
    T("I_IBAN", 34),
    T("I_BIC", 11),
    F("I_R_PEN_A", tMoneda, 14, 2, tcNormal, d_No),
    T("I_MAYORIS", 1),
    T("I_PAP_CHH", 1, d_No),
    T("I_IDIOMAS", 1),
    F("I_MAX_SER", tNumeric, 1, 0, tcNormal, d_Total),
    T("I_SERIE_R", 1),
    F("I_VER_EASI", tNumeric, 1, 0, tcNormal, d_No),
    T("I_TP_EMP", 1, d_No),
    T("I_ASS_INT", 1),
    T("I_ASS_EXA", 1),
    T("I_ASS_EXBI", 1),
    T("I_IVACAJA", 1),
    T("I_RM_TIPO", 1, d_No),
    F("I_PROR_ANT", tNumeric, 2, 0, tcNormal, d_No),
    F("I_PROR_SIG", tNumeric, 2, 0, tcNormal, d_No),
    F("I_PROR_SGF", tNumeric, 2, 0, tcNormal, d_No),
    T("I_BLOQ_S", 1),
    Serie(T("I_BLOQ_M%1", 1), 1, 12, 1),
    T("I_VERDAT", 7, d_No),
    T("I_VERPAS2", 1, d_No),
    F("I_FECHA", tData, 8, 0, tcAdmetNull, d_No),
    F("I_AGENDA", tMemorandum, 10, 0, tcNormal, d_No),
    T("I_CLAVE", 10, d_No),
    T("I_NUM", 18, d_No),
    F("I_MEMBRETE", tMemorandum, 10, 0, tcNormal, d_No),
    F("I_MEMBRTXT", tMemorandum, 10, 0, tcNormal, d_No),
    F("I_MEMBRCAR", tMemorandum, 10, 0, tcNormal, d_No),
    F("I_PIEEMAIL", tMemorandum, 10, 0, tcNormal, d_No),
    F("I_MEMBRFAX", tMemorandum, 10, 0, tcNormal, d_No),
};

constexpr tFila cCampsLGACU[] = {
    F("A_CODIGO", tCaracter, 10, 0, tcPrimarykey, d_Total),
    F("A_GRUPO", tCaracter, 30, 0, tcNormal, d_Total),
};

constexpr tFila cCampsLGCNF[] = {
    F("C_IDENT", tCaracter, 20, 0, tcPrimarykey, d_Lectura),
    F("C_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Lectura),
    F("C_DATOS", tMemorandum, 10, 0, tcNormal, d_Total),
};

constexpr tFila cCampsLGGSC[] = {
    F("G_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura),
    F("G_NOMBRE_1", tCaracter, 30, 0, tcNormal, d_Total),
    F("G_NOMBRE_2", tCaracter, 30, 0, tcNormal, d_No),
};

// The third party's data of a subaccount.
constexpr tFila Tercer(const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total)
{
    return F(parNom, tCaracter, parLongitud, 0, tcNormal, parAcces, {}, &ActivaDadesTercerLG);
}

constexpr tFila Saldo(const char* parNom, tM72ActivaEvent parActiva, tM72AccesCampEdGlo parAcces = d_Total)
{
    return F(parNom, tMoneda, 14, 2, tcNormal, parAcces, cZero, parActiva);
}

constexpr tFila cCampsLGSBC[] = {
    F("S_NUMERO", tSubcompte, 8, 0, tcPrimarykey, d_Lectura),
    F("S_CONCEPTO", tCaracter, 30, 0, tcNormal, d_Total),
    Tercer("S_PERSONA", 40),
    Tercer("S_DOMICIL", 40),
    Tercer("S_LOCALID", 40),
    Tercer("S_CODPAIS", 3, d_Lectura),
    F("S_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura),
    Tercer("S_TELEFONO", 22),
    Tercer("S_TELEFAX", 14),
    Tercer("S_E_MAIL", 60),
    Tercer("S_NOM_FIS", 40),
    F("S_NIF", tCaracter, 14, 0, tcNormal, d_Total, {}, &ActivaNIFTercerLG),
    F("S_SBC_CNTP", tSubcompte, 8, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSubcompteContrapartidaLG,
      &ValidaSubcompteContrapartidaLG),
    F("S_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaDadesTercerLG),
    F("S_PROIVACJ", tCaracter, 1, 0, tcNormal, d_Total, {}, &ActivaSubcompteIVACaixaLG, &ValidaSiNoLG),
    Saldo("S_PRESUP_D", nullptr),
    Saldo("S_PRESUP_H", nullptr),
    Saldo("S_SALANT_D", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SALANT_H", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SUMA00_D", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SUMA00_H", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_PRESUI_D", &ActivaSegonsTipusEmpresaLG),
    Saldo("S_PRESUI_H", &ActivaSegonsTipusEmpresaLG),
    Saldo("S_SALANI_D", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SALANI_H", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SUMA0I_D", &ActivaSaldosSiNoBloquejatLG),
    Saldo("S_SUMA0I_H", &ActivaSaldosSiNoBloquejatLG),
    F("S_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total),
    F("S_CLAVE", tNumeric, 3, 0, tcNormal, d_Total),
    Serie(Saldo("S_SUMA%1_D", nullptr, d_Lectura), 1, 12, 2),
    Serie(Saldo("S_SUMI%1_D", nullptr, d_Lectura), 1, 12, 2),
    Serie(Saldo("S_SUMA%1_H", nullptr, d_Lectura), 1, 12, 2),
    Serie(Saldo("S_SUMI%1_H", nullptr, d_Lectura), 1, 12, 2),
    Saldo("S_SAL_BANC", nullptr, d_Lectura),
    Saldo("S_SAL_N43", nullptr, d_Lectura),
    F("OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No),
};

constexpr tM72ActivaEvent cBloqueig = &ActivaSegonsBloqueigMesLG;

constexpr tFila cCampsLGASS[] = {
    F("A_CODIGO", tCaracter, 1, 0, tcNormal, d_Lectura, {}, cBloqueig),
    F("A_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No),
    F("A_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocE),
    F("A_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocS),
    F("A_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura),
    F("A_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura),
    F("A_LINEA", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura),
    F("A_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total, {}, cBloqueig),
    F("A_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total, {}, cBloqueig),
    F("A_TC_IVA", tNumeric, 5, 2, tcNormal, d_Total, {}, cBloqueig),
    F("A_IMPORTE", tMoneda, 13, 2, tcNormal, d_Lectura),
    F("A_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Total, {}, cBloqueig),
    F("A_DEB_HAB", tCaracter, 1, 0, tcNormal, d_Lectura),
    F("A_BANCO", tCaracter, 1, 0, tcNormal, d_No),
    F("A_FECHA_M", tData, 8, 0, tcAdmetNull, d_Lectura),
    F("A_NUM_FCO", tCaracter, 25, 0, tcAdmetNull, d_Lectura),
    F("A_FECH_FCO", tData, 8, 0, tcAdmetNull, d_Lectura),
    F("A_USUARIO", tCaracter, 10, 0, tcNormal, d_Lectura),
};

constexpr tFila cCampsLGASC[] = {
    F("E_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No),
    F("E_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocE),
    F("E_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocS),
    F("E_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura),
    F("E_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura),
    F("E_ICCP_ID", tCaracter, 34, 0, tcNormal, d_Lectura),
};

constexpr tFila cCampsLGASA[] = {
    F("J_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No),
    F("J_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocE),
    F("J_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, cDocS),
    F("J_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura),
    F("J_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura),
    F("J_NOMBRE", tCaracter, 60, 0, tcPrimarykey, d_Lectura),
    F("J_EXTENSION", tCaracter, 7, 0, tcNormal, d_Lectura),
    F("J_ADJUNTO", tMemorandum, 10, 0, tcNormal, d_No),
};

// LGVEC and LGVEV share their fields.
constexpr tFila cCampsVenciments[] = {
    F("V_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Lectura),
    F("V_FECHA_VN", tData, 8, 0, tcAdmetNull, d_Total),
    F("V_ID", tNumericPositiu, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("V_FECHA_AS", tData, 8, 0, tcAdmetNull, d_Total),
    F("V_NUM_DOCE", tCaracter, 1, 0, tcNormal, d_Lectura, cDocE),
    F("V_NUM_DOCS", tCaracter, 1, 0, tcNormal, d_Lectura, cDocS),
    F("V_NUM_DOCN", tNumericPositiu, 6, 0, tcNormal, d_Lectura),
    F("V_SCTA_BCO", tSubcompte, 8, 0, tcNormal, d_Total, {}, nullptr, &ValidaSubcompteBancLG),
    F("V_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total),
    F("V_IMPORTE", tMoneda, 13, 2, tcNormal, d_Total),
    F("V_USUARIO", tCaracter, 10, 0, tcNormal, d_No),
};

constexpr const char* cClausVenciments = "V_SUBCNTA|LGSBC(S_NUMERO),V_SCTA_BCO|LGSBC(S_NUMERO)";

constexpr tFila cCampsLGAMR[] = {
    F("M_SCTA_INV", tSubcompte, 8, 0, tcNormal, d_Lectura),
    F("M_FECHA_AM", tData, 8, 0, tcAdmetNull, d_Total),
    F("M_ID", tNumericPositiu, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("M_FECHA_AS", tData, 8, 0, tcAdmetNull, d_Total),
    F("M_NUM_DOCE", tCaracter, 1, 0, tcNormal, d_Lectura, cDocE),
    F("M_NUM_DOCS", tCaracter, 1, 0, tcNormal, d_Lectura, cDocS),
    F("M_NUM_DOCN", tNumericPositiu, 6, 0, tcNormal, d_Lectura),
    F("M_SCTA_PRV", tSubcompte, 8, 0, tcNormal, d_Total, {}, nullptr, &ValidaSubcompteProveidorLG),
    F("M_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total),
    F("M_IMPORTE", tNumeric, 13, 2, tcNormal, d_Total),
    F("M_MARCA", tCaracter, 1, 0, tcNormal, d_Lectura),
    F("M_USUARIO", tCaracter, 10, 0, tcNormal, d_Lectura),
};

constexpr tFila cCampsLGDEP[] = {
    F("D_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura),
    F("D_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total),
};

constexpr tFila cCampsLGBAL[] = {
    F("B_OPERA", tNumeric, 1, 0, tcPrimarykey, d_No),
    F("B_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No),
    T("B_TITULO_1", 35),
    T("B_TITULO_2", 35),
    T("B_CUENTAS", 68),
};

constexpr tFila cCampsLGASP[] = {
    F("P_CODIGO", tCaracter, 7, 0, tcPrimarykey, d_Lectura),
    F("P_CONCEP", tCaracter, 30, 0, tcNormal, d_Total),
    F("P_LINEA", tNumeric, 6, 0, tcPrimarykey, d_No),
    T("P_DESCRIP", 25),
    T("P_CL_IVA", 1),
    F("P_TC_IVA", tNumericPositiu, 5, 2, tcNormal, d_Total),
    T("P_IMPORTE", 20),
    T("P_SCTA_D", 8),
    T("P_SCTA_H", 8),
};

constexpr tFila cCampsLGN43[] = {
    F("N_FECHA_O", tData, 8, 0, tcNormal, d_Total),
    F("N_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("N_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Lectura),
    F("N_MARCA", tCaracter, 1, 0, tcNormal, d_No),
    F("N_IMPORTE", tMoneda, 13, 2, tcNormal, d_Total),
    F("N_SALDO", tMoneda, 14, 2, tcNormal, d_Total),
    F("N_DATOS", tMemorandum, 10, 0, tcNormal, d_No),
};

constexpr tFila SiNo(const char* parNom)
{
    return T(parNom, 1);
}

// Six digits, two decimals: staff averages and percentages.
constexpr tFila NumeroCurt(const char* parNom)
{
    return F(parNom, tNumeric, 6, 2, tcNormal, d_Total);
}

constexpr tFila DataRegistre(const char* parNom)
{
    return F(parNom, tData, 8, 0, tcNormal, d_Total);
}

constexpr tFila Memo(const char* parNom)
{
    return F(parNom, tMemorandum, 10, 0, tcNormal, d_Total);
}

constexpr tFila cCampsLGRMI[] = {
    F("F_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    T("F_PR_NRM", 5),
    T("F_PR_LUGAR", 40),
    T("F_PR_EMPRE", 40),
    T("F_PR_NIF", 14),
    T("F_PR_TOMO", 10),
    T("F_PR_FOLIO", 10),
    T("F_PR_HOJA", 10),
    DataRegistre("F_PR_FECHA"),
    SiNo("F_PR_BALAN"),
    SiNo("F_PR_PGAN"),
    SiNo("F_PR_MEMOR"),
    SiNo("F_PR_PATRI"),
    SiNo("F_PR_EFECT"),
    SiNo("F_PR_HIDS"),
    SiNo("F_PR_MEDIO"),
    SiNo("F_PR_GESTI"),
    SiNo("F_PR_AUDIT"),
    SiNo("F_PR_INFNF"),
    SiNo("F_PR_AUTOC"),
    SiNo("F_PR_ANUNC"),
    SiNo("F_PR_SICAV"),
    SiNo("F_PR_ACUER"),
    SiNo("F_PR_TITR"),
    SiNo("F_PR_OTROS"),
    F("F_PR_NOTRO", tNumeric, 2, 0, tcNormal, d_Total),
    T("F_PR_ROAC", 5),
    T("F_PR_PRNOM", 40),
    T("F_PR_PRNIF", 14),
    T("F_PR_PRDOM", 40),
    T("F_PR_PRCP", 5),
    T("F_PR_PRLOC", 40),
    T("F_PR_PRPRV", 20),
    T("F_PR_PRTEL", 18),
    T("F_PR_PRFAX", 18),
    T("F_PR_PRMAI", 60),
    T("F_NIF", 14),
    T("F_LEI", 20),
    T("F_FJ_SA", 1),
    T("F_FJ_SL", 1),
    T("F_FJ_OTRAS", 20),
    T("F_EMPRESA", 40),
    T("F_DOMICIL", 40),
    T("F_LOCALID", 40),
    T("F_PROVIN", 2),
    T("F_CP", 5),
    T("F_TELEFONO", 18),
    T("F_E_MAIL", 60),
    T("F_SOC_DOD", 40),
    T("F_SOC_NIFD", 14),
    T("F_SOC_DOU", 40),
    T("F_SOC_NIFU", 14),
    T("F_ACTIVIDA", 40),
    T("F_CNAE", 6),
    NumeroCurt("F_PER_F"),
    NumeroCurt("F_PER_F_AN"),
    NumeroCurt("F_PER_NF"),
    NumeroCurt("F_PER_NFAN"),
    NumeroCurt("F_PER_D"),
    NumeroCurt("F_PER_D_AN"),
    NumeroCurt("F_PERF_H"),
    NumeroCurt("F_PERF_M"),
    NumeroCurt("F_PERFHAN"),
    NumeroCurt("F_PERFMAN"),
    NumeroCurt("F_PERNF_H"),
    NumeroCurt("F_PERNF_M"),
    NumeroCurt("F_PERNFHAN"),
    NumeroCurt("F_PERNFMAN"),
    DataRegistre("F_FECH_I"),
    DataRegistre("F_FECH_I_A"),
    DataRegistre("F_FECH_F"),
    DataRegistre("F_FECH_F_A"),
    F("F_NUM_PAGS", tNumeric, 3, 0, tcNormal, d_Total),
    T("F_CAUSA", 30),
    T("F_MICROEMP", 1),
    Serie(F("F_ID_%1", tMoneda, 14, 2, tcNormal, d_Total), 1, 14, 2),
    Serie(F("F_ID_%1_ANT", tMoneda, 14, 2, tcNormal, d_Total), 1, 14, 2),
    T("F_MEDIOAMB", 1),
    Serie(T("F_ADMIN%1", 40), 1, 10, 2),
    Memo("F_MEMORIA"),
    Memo("F_INF_GEST"),
    Memo("F_ACCIONES"),
    Memo("F_C_A_CA"),
    Memo("F_INF_AUD"),
};

// LGRMB, LGRMG and LGRMF: a line with the current and the previous amount.
constexpr tFila cCampsLiniesRegistre[] = {
    F("B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("B_CODIGO", tNumeric, 5, 0, tcNormal, d_Total),
    F("B_NOTA", tCaracter, 10, 0, tcNormal, d_Total),
    F("B_IMP", tMoneda, 14, 2, tcNormal, d_Total),
    F("B_IMP_ANT", tMoneda, 14, 2, tcNormal, d_Total),
};

constexpr tFila cCampsLGRMP[] = {
    F("B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("B_TIPO", tCaracter, 1, 0, tcNormal, d_Total),
    F("B_CODIGO", tNumeric, 5, 0, tcNormal, d_Total),
    F("B_NOTA", tCaracter, 10, 0, tcNormal, d_Total),
    Serie(F("B_IMP_%1", tMoneda, 14, 2, tcNormal, d_Total), 1, 13, 2),
};

constexpr tFila Import(const char* parNom)
{
    return F(parNom, tMoneda, 14, 2, tcNormal, d_Total);
}

constexpr tFila cCampsLGRMA[] = {
    F("A_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No),
    F("A_PAGINA", tNumeric, 1, 0, tcNormal, d_Total),
    DataRegistre("A_FECHA"),
    F("A_CONCEPTO", tCaracter, 2, 0, tcNormal, d_Total),
    DataRegistre("A_FECHA_2"),
    F("A_ACCIONES", tNumeric, 6, 0, tcNormal, d_Total),
    Import("A_NOMINAL"),
    NumeroCurt("A_PORCENT"),
    NumeroCurt("A_PORCENT2"),
    Import("A_PRECIO"),
    Import("A_SALDO_A"),
    Import("A_SALDO"),
    T("A_TEXTO", 80),
    T("A_RELACION", 30),
};

constexpr tFila cCampsLGRMT[] = {
    F("T_TIPO", tCaracter, 1, 0, tcPrimarykey, d_Total),
    F("T_LINEA", tNumericPositiu, 6, 0, tcPrimarykey, d_Total),
    T("T_NOMBRE", 40),
    T("T_DNI", 14),
    DataRegistre("T_FECHA"),
    T("T_PAIS", 2),
    T("T_PAIS_R", 2),
    NumeroCurt("T_POR_D"),
    NumeroCurt("T_POR_I"),
    F("T_CCONT", tNumericPositiu, 2, 0, tcNormal, d_Total),
    T("T_NIF_EXT", 14),
    T("T_DOMICIL", 40),
    T("T_LEI", 20),
};

constexpr tM72DeclaracioTaula cTaulesLG[] = {
    {.Nom = "LGINI", .Titol = 2800, .Camps = cCampsLGINI},
    {.Nom = "LGACU", .Titol = 2700, .Camps = cCampsLGACU, .NoVisibleAConstructorExpressions = true},
    {.Nom = "LGCNF", .Titol = 2720, .Camps = cCampsLGCNF, .NoVisibleAConstructorExpressions = true},
    {.Nom = "LGGSC", .Titol = 2000, .Camps = cCampsLGGSC, .TagManteniment = 21029, .Color = cColorMaster,
     .BusquedaNumColumnesFixes = 3, .BusquedaNoConfigurable = true},
    {.Nom = "LGSBC", .Titol = 2400, .Camps = cCampsLGSBC, .TagManteniment = 21001, .Color = cColorMaster,
     .ForeignKeys = "S_SBC_CNTP|LGSBC(S_NUMERO)", .OnCalculaCampsPerDefecte = &ExclouValorsPredefinitsSubcompteLG,
     .Propis = cpAmbExtres, .PrimerNoPropi = "OBSERVACIO", .UltimACopiarDePredefinits = "S_CLAVE"},
    {.Nom = "LGASS", .Titol = 2060, .Camps = cCampsLGASS, .TagManteniment = 21002, .Color = cColorAssentaments,
     .ForeignKeys = "A_SUBCNTA|LGSBC(S_NUMERO)", .Propis = cpAmbExtres},
    {.Nom = "LGASC", .Titol = 2350, .Camps = cCampsLGASC, .Color = cColorAssentaments, .Propis = cpAmbExtres},
    {.Nom = "LGASA", .Titol = 2250, .Camps = cCampsLGASA, .Color = cColorAssentaments},
    {.Nom = "LGVEC", .Titol = 2200, .Camps = cCampsVenciments, .TagManteniment = 21006, .Color = cColorVenciments,
     .ForeignKeys = cClausVenciments},
    {.Nom = "LGAMR", .Titol = 2110, .Camps = cCampsLGAMR, .TagManteniment = 21007, .Color = cColorVenciments,
     .ForeignKeys = "M_SCTA_INV|LGSBC(S_NUMERO),M_SCTA_PRV|LGSBC(S_NUMERO)"},
    {.Nom = "LGDEP", .Titol = 2130, .Camps = cCampsLGDEP, .TagManteniment = 21000, .Color = cColorMaster},
    {.Nom = "LGBAL", .Titol = 2140, .Camps = cCampsLGBAL},
    {.Nom = "LGASP", .Titol = 2160, .Camps = cCampsLGASP, .TagManteniment = 21030, .Color = cColorAssentaments,
     .BusquedaNumColumnesFixes = 3, .BusquedaNoConfigurable = true},
    {.Nom = "LGN43", .Titol = 2180, .Camps = cCampsLGN43, .ForeignKeys = "N_SUBCNTA|LGSBC(S_NUMERO)"},
    {.Nom = "LGRMI", .Titol = 7000, .Camps = cCampsLGRMI},
    {.Nom = "LGRMB", .Titol = 7150, .Camps = cCampsLiniesRegistre},
    {.Nom = "LGRMG", .Titol = 7200, .Camps = cCampsLiniesRegistre},
    {.Nom = "LGRMP", .Titol = 7300, .Camps = cCampsLGRMP},
    {.Nom = "LGRMF", .Titol = 7400, .Camps = cCampsLiniesRegistre},
    {.Nom = "LGRMA", .Titol = 7500, .Camps = cCampsLGRMA},
    {.Nom = "LGVEV", .Titol = 2090, .Camps = cCampsVenciments, .TagManteniment = 21005, .Color = cColorVerd,
     .ForeignKeys = cClausVenciments},
    {.Nom = "LGRMT", .Titol = 7550, .Camps = cCampsLGRMT, .Color = cColorVerd},
};

}  // namespace

void DefineixTaulesEmpresaLG(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    parTaules.clear();
    gTaulesEnConstruccio = &parTaules;
    for (const tM72DeclaracioTaula& taula : cTaulesLG)
        AfegeixTaula(parTaules, taula);
    // Builds of a list never move the tax program's SII positions (those are fixed at start-up).
    DefineixTaulesSII(parTaules, parThread, parPrograma);
    gTaulesEnConstruccio = nullptr;
}

int DonaIndexTaulaLG(const QString& parNomTaula)
{
    if (!gTaulesEnConstruccio)
        return -1;
    for (int i = 0; i < gTaulesEnConstruccio->size(); ++i)
        if (gTaulesEnConstruccio->at(i).Nom.compare(parNomTaula, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
