#include "TXVAR.Camps.Generals.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

const tTRCampLlista kCampsM61IA[] = {
    {"I_EPIGRAFE", 5, 0, tCaracter, d_Lectura},
    {"I_DESCRIP", 40, 0, tCaracter, d_Total},
    {"I_CLAVE", 1, 0, tNumericPositiu, d_Lectura},
};

const tTRCampLlista kCampsTXINI[] = {
    {"I_EMPRESA", 20, 0, tCaracter, d_Total},
    {"I_EJERCIC", 4, 0, tNumeric, d_Total},
    {"I_NOM_PRES", 40, 0, tCaracter, d_Total},
    {"I_CONTACTO", 40, 0, tCaracter, d_Total},
    {"I_DOM_PRES", 40, 0, tCaracter, d_Total},
    {"I_LOC_PRES", 40, 0, tCaracter, d_Total},
    {"I_TELEFONO", 18, 0, tCaracter, d_Total},
    {"I_FAX", 14, 0, tCaracter, d_Total},
    {"I_E_MAIL", 60, 0, tCaracter, d_Total},
    {"I_NIF_PRES", 9, 0, tCaracter, d_Total},
    {"I_CCC_BCO", 34, 0, tCaracter, d_Total},
    {"I_NUM_ANT", 3, 0, tNumeric, d_Total},
    {"I_RUTA_ANT", 99, 0, tCaracter, d_Total},
    {"I_EMP_SIG", 3, 0, tNumeric, d_Total},
    {"I_RUTA_SIG", 99, 0, tCaracter, d_Total},
    {"I_FECHA", 8, 0, tData, d_Total},
    {"I_AGENDA", 10, 0, ttMemo, d_Total},
    {"I_CLAVE", 10, 0, tCaracter, d_Total},
    {"I_CONKORVA", 1, 0, tCaracter, d_Total},
    {"I_IMAGENES", 1, 0, tCaracter, d_Total},
    {"I_IDIOMAS", 1, 0, tCaracter, d_Total},
    {"I_DEC_MON", 1, 0, tNumeric, d_No},
    {"I_CAM_EURO", 7, 3, tNumeric, d_No},
    {"I_NUM", 18, 0, tCaracter, d_No},
    {"I_VERDAT", 5, 0, tCaracter, d_No},
};

const tTRCampLlista kCampsTXACU[] = {
    {"A_CODIGO", 1, 0, tCaracter, d_Total},
    {"A_GRUPO", 30, 0, tCaracter, d_Total},
    {"A_PERIODO", 2, 0, tCaracter, d_Total},
};

const tTRCampLlista kCampsTXCNF[] = {
    {"C_IDENT", 20, 0, tCaracter, d_Lectura},
    {"C_DATOS", 10, 0, ttMemo, d_Total},
};

const tTRCampLlista kCampsTXFOR[] = {
    {"F_CODIGO", 3, 0, tCaracter, d_Lectura},
    {"F_NOMBRE_1", 55, 0, tCaracter, d_Total},
    {"F_NOMBRE_2", 55, 0, tCaracter, d_Total},
    {"F_PER_A", 1, 0, tCaracter, d_Total},
    {"F_PER_T", 1, 0, tCaracter, d_Total},
    {"F_PER_M", 1, 0, tCaracter, d_Total},
    {"F_PRE_P", 1, 0, tCaracter, d_Total},
    {"F_PRE_D", 1, 0, tCaracter, d_Total},
    {"F_PRE_T", 1, 0, tCaracter, d_Total},
    {"F_PAG_E", 1, 0, tCaracter, d_Total},
    {"F_PAG_C", 1, 0, tCaracter, d_Total},
    {"F_PAG_N", 1, 0, tCaracter, d_Total},
};

const tTRCampLlista kCampsTXEMP[] = {
    {"E_NUMERO", 3, 0, tNumericPositiu, d_Lectura},
    {"E_NOMBRE", 30, 0, tCaracter, d_Total},
    {"E_PERSONA", 40, 0, tCaracter, d_Total},
    {"E_IDIOMA", 1, 0, tNumeric, d_Total},
    {"E_DOMICIL", 40, 0, tCaracter, d_Total},
    {"E_LOCALID", 40, 0, tCaracter, d_Total},
    {"E_COD_PAIS", 3, 0, tNumericPositiu, d_Total},
    {"E_NOM_PAIS", 30, 0, tCaracter, d_Total},
    {"E_TELEFONO", 22, 0, tCaracter, d_Total},
    {"E_TELEFAX", 14, 0, tCaracter, d_Total},
    {"E_E_MAIL", 60, 0, tCaracter, d_Total},
    {"E_NOM_FIS", 40, 0, tCaracter, d_Total},
    {"E_NIF", 9, 0, tCaracter, d_Total},
    {"E_LETRAS", 4, 0, tCaracter, d_Total},
    {"E_SUBCTA", 8, 0, tSubcompte, d_Total},
    {"E_CCC_BCO", 34, 0, tCaracter, d_Total},
    {"E_DOM_FIS", 40, 0, tCaracter, d_Total},
    {"E_LOC_FIS", 40, 0, tCaracter, d_Total},
    {"E_ADM_FIS", 5, 0, tCaracter, d_Total},
    {"E_REPNOMBR", 30, 0, tCaracter, d_Total},
    {"E_CAR_REP", 15, 0, tCaracter, d_Total},
    {"E_NIF_REP", 9, 0, tCaracter, d_Total},
    {"E_NOTARIA", 12, 0, tCaracter, d_Total},
    {"E_FPODERES", 8, 0, tData, d_Total},
    {"E_110", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel110"},
    {"E_110_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel110"},
    {"E_110_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel110"},
    {"E_110_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel110"},
    {"E_115", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel115"},
    {"E_115_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel115"},
    {"E_115_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel115"},
    {"E_115_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel115"},
    {"E_123", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel123"},
    {"E_123_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel123"},
    {"E_123_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel123"},
    {"E_123_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel123"},
    {"E_130", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel130"},
    {"E_130_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel130"},
    {"E_130_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel130"},
    {"E_130_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel130"},
    {"E_130_POR", 6, 2, tNumeric, d_No},
    {"E_130_NCON", 3, 0, tCaracter, d_No},
    {"E_130_MOD", 1, 0, tCaracter, d_No},
    {"E_130_TIP", 1, 0, tCaracter, d_No},
    {"E_131", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel131"},
    {"E_131_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel131"},
    {"E_131_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel131"},
    {"E_131_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel131"},
    {"E_131_NMOD", 3, 0, tCaracter, d_No},
    {"E_131_POR", 6, 2, tNumeric, d_No},
    {"E_202", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel202"},
    {"E_202_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel202"},
    {"E_202_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel202"},
    {"E_202_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel202"},
    {"E_303", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel303"},
    {"E_303_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel303"},
    {"E_303_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel303"},
    {"E_303_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel303"},
    {"E_180", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel180"},
    {"E_180_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel180"},
    {"E_180_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel180"},
    {"E_180_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_184", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel184"},
    {"E_184_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel184"},
    {"E_184_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel184"},
    {"E_184_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_190", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel190"},
    {"E_190_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel190"},
    {"E_190_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel190"},
    {"E_190_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_193", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel193"},
    {"E_193_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel193"},
    {"E_193_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel193"},
    {"E_193_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_200", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel200"},
    {"E_200_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel200"},
    {"E_200_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel200"},
    {"E_200_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel200"},
    {"E_340", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel340"},
    {"E_340_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel340"},
    {"E_340_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel340"},
    {"E_340_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_347", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel347"},
    {"E_347_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel347"},
    {"E_347_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel347"},
    {"E_347_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_349", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel349"},
    {"E_349_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel349"},
    {"E_349_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel349"},
    {"E_349_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_390", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel390"},
    {"E_390_PER", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel390"},
    {"E_390_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel390"},
    {"E_390_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_IMAGEN", 3, 0, tCaracter, d_No},
    {"E_COMENTAR", 35, 0, tCaracter, d_Total},
    {"E_CLAVE", 3, 0, tNumeric, d_Total},
};

const tTRCampLlista kCampsTXMOD[] = {
    {"M_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"M_ORDEN", 1, 0, tNumeric, d_Lectura},
    {"M_EPI", 6, 0, tCaracter, d_Lectura},
    {"M_M_UP1", 9, 2, tNumeric, d_Total},
    {"M_M_UR1", 9, 2, tNumeric, d_Total},
    {"M_M_RN1", 11, 2, tMoneda, d_Total},
    {"M_M_UP2", 9, 2, tNumeric, d_Total},
    {"M_M_UR2", 9, 2, tNumeric, d_Total},
    {"M_M_RN2", 11, 2, tMoneda, d_Total},
    {"M_M_UP3", 9, 2, tNumeric, d_Total},
    {"M_M_UR3", 9, 2, tNumeric, d_Total},
    {"M_M_RN3", 11, 2, tMoneda, d_Total},
    {"M_M_UP4", 9, 2, tNumeric, d_Total},
    {"M_M_UR4", 9, 2, tNumeric, d_Total},
    {"M_M_RN4", 11, 2, tMoneda, d_Total},
    {"M_M_UP5", 9, 2, tNumeric, d_Total},
    {"M_M_UR5", 9, 2, tNumeric, d_Total},
    {"M_M_RN5", 11, 2, tMoneda, d_Total},
    {"M_M_UP6", 9, 2, tNumeric, d_Total},
    {"M_M_UR6", 9, 2, tNumeric, d_Total},
    {"M_M_RN6", 11, 2, tMoneda, d_Total},
    {"M_M_UP7", 9, 2, tNumeric, d_Total},
    {"M_M_UR7", 9, 2, tNumeric, d_Total},
    {"M_M_RN7", 11, 2, tMoneda, d_Total},
    {"M_M_RNPREV", 11, 2, tMoneda, d_Total},
    {"M_M_INEMPL", 11, 2, tMoneda, d_Total},
    {"M_M_RNMINO", 11, 2, tMoneda, d_Total},
    {"M_M_RN", 11, 2, tMoneda, d_Total},
    {"M_M_ICESP", 5, 2, tNumeric, d_Total},
    {"M_M_ICEMPD", 5, 2, tNumeric, d_Total},
    {"M_M_ICTEMP", 5, 2, tNumeric, d_Total},
    {"M_M_ICEXC", 5, 2, tNumeric, d_Total},
    {"M_M_ICINIA", 5, 2, tNumeric, d_Total},
    {"M_M_PORPF", 5, 2, tNumeric, d_Total},
    {"M_M_PF1T", 11, 2, tMoneda, d_Total},
    {"M_M_PF2T", 11, 2, tMoneda, d_Total},
    {"M_M_PF3T", 11, 2, tMoneda, d_Total},
    {"M_M_PF4T", 11, 2, tMoneda, d_Total},
    {"M_M_RA", 11, 2, tMoneda, d_Total},
    {"M_I_UP1", 9, 2, tNumeric, d_Total},
    {"M_I_UR1", 9, 2, tNumeric, d_Total},
    {"M_I_CU1", 11, 2, tMoneda, d_Total},
    {"M_I_UP2", 9, 2, tNumeric, d_Total},
    {"M_I_UR2", 9, 2, tNumeric, d_Total},
    {"M_I_CU2", 11, 2, tMoneda, d_Total},
    {"M_I_UP3", 9, 2, tNumeric, d_Total},
    {"M_I_UR3", 9, 2, tNumeric, d_Total},
    {"M_I_CU3", 11, 2, tMoneda, d_Total},
    {"M_I_UP4", 9, 2, tNumeric, d_Total},
    {"M_I_UR4", 9, 2, tNumeric, d_Total},
    {"M_I_CU4", 11, 2, tMoneda, d_Total},
    {"M_I_UP5", 9, 2, tNumeric, d_Total},
    {"M_I_UR5", 9, 2, tNumeric, d_Total},
    {"M_I_CU5", 11, 2, tMoneda, d_Total},
    {"M_I_UP6", 9, 2, tNumeric, d_Total},
    {"M_I_UR6", 9, 2, tNumeric, d_Total},
    {"M_I_CU6", 11, 2, tMoneda, d_Total},
    {"M_I_ICTEMP", 5, 2, tNumeric, d_Total},
    {"M_I_CUOTAD", 11, 2, tMoneda, d_Total},
    {"M_I_POR", 5, 2, tNumeric, d_Total},
    {"M_I_INGPRE", 11, 2, tMoneda, d_Total},
    {"M_I_COM1T", 11, 2, tMoneda, d_Total},
    {"M_I_COM2T", 11, 2, tMoneda, d_Total},
    {"M_I_COM3T", 11, 2, tMoneda, d_Total},
    {"M_I_COM3TB", 11, 2, tMoneda, d_Total},
    {"M_I_COM4T", 11, 2, tMoneda, d_Total},
    {"M_I_ING1T", 11, 2, tMoneda, d_Total},
    {"M_I_ING2T", 11, 2, tMoneda, d_Total},
    {"M_I_ING3T", 11, 2, tMoneda, d_Total},
    {"M_I_CSO", 11, 2, tMoneda, d_Total},
    {"M_I_DCSOP", 11, 2, tMoneda, d_Total},
    {"M_I_ANUAL", 11, 2, tMoneda, d_Total},
    {"M_A_PROPAR", 5, 2, tNumeric, d_Total},
    {"M_A_HABIT", 1, 0, tNumeric, d_Total},
    {"M_A_DEDCM", 1, 0, tCaracter, d_Total},
    {"M_A_RED5", 1, 0, tCaracter, d_Total},
    {"M_A_ANOINI", 4, 0, tNumeric, d_Total},
    {"M_A_DISC33", 1, 0, tCaracter, d_Total},
    {"M_A_PERS", 2, 0, tNumeric, d_Total},
    {"M_A_UPASAN", 5, 2, tNumeric, d_Total},
    {"M_A_DIASAN", 3, 0, tNumeric, d_Total},
    {"M_A_DIA1TP", 2, 0, tNumeric, d_Total},
    {"M_A_DIA1TR", 2, 0, tNumeric, d_Total},
    {"M_A_DIA2TP", 2, 0, tNumeric, d_Total},
    {"M_A_DIA2TR", 2, 0, tNumeric, d_Total},
    {"M_A_DIA3TP", 2, 0, tNumeric, d_Total},
    {"M_A_DIA3TR", 2, 0, tNumeric, d_Total},
    {"M_A_DIA4TP", 2, 0, tNumeric, d_Total},
    {"M_A_DIA4TR", 2, 0, tNumeric, d_Total},
    {"M_A_UNLOCP", 1, 0, tCaracter, d_Total},
    {"M_A_UNLOCR", 1, 0, tCaracter, d_Total},
    {"M_A_NVEHIP", 1, 0, tNumeric, d_Total},
    {"M_A_NVEHIR", 1, 0, tNumeric, d_Total},
    {"M_A_CARGAP", 1, 0, tCaracter, d_Total},
    {"M_A_CARGAR", 1, 0, tCaracter, d_Total},
    {"M_A_TRACTP", 1, 0, tNumeric, d_Total},
    {"M_A_TRACTR", 1, 0, tNumeric, d_Total},
    {"M_A_ININVP", 11, 2, tMoneda, d_Total},
    {"M_A_ININVR", 11, 2, tMoneda, d_Total},
    {"M_P_HORAS", 4, 0, tNumeric, d_Total},
    {"M_P_AHP", 4, 0, tNumeric, d_Total},
    {"M_P_AHR", 4, 0, tNumeric, d_Total},
    {"M_P_AHP19", 4, 0, tNumeric, d_Total},
    {"M_P_AHR19", 4, 0, tNumeric, d_Total},
    {"M_P_AHPD", 4, 0, tNumeric, d_Total},
    {"M_P_AHRD", 4, 0, tNumeric, d_Total},
    {"M_P_HPT", 4, 0, tNumeric, d_Total},
    {"M_P_HRT", 4, 0, tNumeric, d_Total},
    {"M_P_HPC", 4, 0, tNumeric, d_Total},
    {"M_P_HRC", 4, 0, tNumeric, d_Total},
    {"M_P_HP18", 4, 0, tNumeric, d_Total},
    {"M_P_HR18", 4, 0, tNumeric, d_Total},
    {"M_P_AHPE", 4, 0, tNumeric, d_Total},
    {"M_P_AHRE", 4, 0, tNumeric, d_Total},
    {"M_P_AHP19E", 4, 0, tNumeric, d_Total},
    {"M_P_AHR19E", 4, 0, tNumeric, d_Total},
    {"M_P_AHPDE", 4, 0, tNumeric, d_Total},
    {"M_P_AHRDE", 4, 0, tNumeric, d_Total},
    {"M_P_HPTE", 4, 0, tNumeric, d_Total},
    {"M_P_HRTE", 4, 0, tNumeric, d_Total},
    {"M_P_HPCE", 4, 0, tNumeric, d_Total},
    {"M_P_HRCE", 4, 0, tNumeric, d_Total},
    {"M_P_HP18E", 4, 0, tNumeric, d_Total},
    {"M_P_HR18E", 4, 0, tNumeric, d_Total},
    {"M_USUARIO", 1, 0, tCaracter, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTXPER[] = {
    {"P_MODELO", 3, 0, tNumericPositiu, d_Lectura},
    {"P_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"P_NIF_PER", 9, 0, tCaracter, d_Lectura},
    {"P_FECHA", 8, 0, tData, d_Total},
    {"P_CLAVE", 1, 0, tCaracter, d_Total},
    {"P_SUBCLAVE", 2, 0, tNumericPositiu, d_Total},
    {"P_REF_CAT", 25, 0, tCaracter, d_Total},
    {"P_MODALID", 1, 0, tNumericPositiu, d_Total},
    {"P_IMP_PER", 10, 2, tMoneda, d_Total},
    {"P_POR_MULT", 3, 0, tNumeric, d_Total},
    {"P_BASE_RET", 10, 2, tMoneda, d_Total},
    {"P_POR_RET", 5, 2, tNumeric, d_Total},
    {"P_IMP_RET", 10, 2, tMoneda, d_Total},
    {"P_EJER_DEV", 4, 0, tNumeric, d_Total},
};

const tTRCampLlista kCampsTXADH[] = {
    {"A_CL_ADM", 5, 0, tCaracter, d_Total},
    {"A_ADM_HAC", 25, 0, tCaracter, d_Total},
};

const tTRCampLlista kCampsTXBAN[] = {
    {"B_CL_BANCO", 4, 0, tCaracter, d_Total},
    {"B_BANCO", 20, 0, tCaracter, d_Total},
};

const tTRCampLlista kCampsTXAAE[] = {
    {"A_CL_ACT", 4, 0, tCaracter, d_Total},
    {"A_ACTIVID", 120, 0, tCaracter, d_Total},
};

const tTRCampLlista kCampsTXEPI[] = {
    {"E_EPI", 6, 0, tCaracter, d_Lectura},
    {"E_NOMBRE", 85, 0, tCaracter, d_Total},
    {"E_NOMBREC", 85, 0, tCaracter, d_Total},
    {"E_MAX_IMP", 8, 2, tMoneda, d_Total},
    {"E_MAX_PER", 2, 0, tNumericPositiu, d_Total},
    {"E_TPC_CTA", 4, 1, tNumeric, d_Total},
    {"E_TPC_CMIN", 4, 1, tNumeric, d_Total},
};

const tTRCampLlista kCampsTXIRP[] = {
    {"R_EPI", 6, 0, tCaracter, d_Lectura},
    {"R_ORDEN", 1, 0, tNumericPositiu, d_Total},
    {"R_MODULO", 2, 0, tNumericPositiu, d_Total},
    {"R_NOMBRE", 15, 0, tCaracter, d_Total},
    {"R_NOMBREC", 15, 0, tCaracter, d_Total},
    {"R_UNIDAD", 7, 0, tCaracter, d_Total},
    {"R_UNIDADC", 7, 0, tCaracter, d_Total},
    {"R_REND_ANU", 8, 2, tMoneda, d_Total},
};

const tTRCampLlista kCampsTXIVA[] = {
    {"V_EPI", 6, 0, tCaracter, d_Lectura},
    {"V_ORDEN", 1, 0, tNumericPositiu, d_Total},
    {"V_MODULO", 2, 0, tNumericPositiu, d_Total},
    {"V_NOMBRE", 15, 0, tCaracter, d_Total},
    {"V_NOMBREC", 15, 0, tCaracter, d_Total},
    {"V_UNIDAD", 7, 0, tCaracter, d_Total},
    {"V_UNIDADC", 7, 0, tCaracter, d_Total},
    {"V_CUOTA", 8, 2, tMoneda, d_Total},
};

}  // namespace

void DefineixCampsM61IA(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsM61IA);
}

void DefineixCampsTXINI(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXINI);
}

void DefineixCampsTXACU(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXACU);
}

void DefineixCampsTXCNF(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXCNF);
}

void DefineixCampsTXFOR(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXFOR);
}

void DefineixCampsTXEMP(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXEMP);
}

void DefineixCampsTXMOD(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXMOD);
}

void DefineixCampsTXPER(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXPER);
}

void DefineixCampsTXADH(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXADH);
}

void DefineixCampsTXBAN(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXBAN);
}

void DefineixCampsTXAAE(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXAAE);
}

void DefineixCampsTXEPI(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXEPI);
}

void DefineixCampsTXIRP(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXIRP);
}

void DefineixCampsTXIVA(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXIVA);
}
