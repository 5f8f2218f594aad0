#include "TXVAR.Camps.Retencions.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

const tTRCampLlista kCampsTX110[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 6, 0, tNumeric, d_Total},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 6, 0, tNumeric, d_Total},
    {"D_008", 14, 2, tMoneda, d_Total},
    {"D_009", 14, 2, tMoneda, d_Total},
    {"D_010", 6, 0, tNumeric, d_Total},
    {"D_011", 14, 2, tMoneda, d_Total},
    {"D_012", 14, 2, tMoneda, d_Total},
    {"D_013", 6, 0, tNumeric, d_Total},
    {"D_014", 14, 2, tMoneda, d_Total},
    {"D_015", 14, 2, tMoneda, d_Total},
    {"D_016", 6, 0, tNumeric, d_Total},
    {"D_017", 14, 2, tMoneda, d_Total},
    {"D_018", 14, 2, tMoneda, d_Total},
    {"D_025", 6, 0, tNumeric, d_Total},
    {"D_026", 14, 2, tMoneda, d_Total},
    {"D_027", 14, 2, tMoneda, d_Total},
    {"D_028", 14, 2, tMoneda, d_Total},
    {"D_029", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_030", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX115[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX123[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_008", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX130[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 14, 2, tMoneda, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 14, 2, tMoneda, d_Total},
    {"D_008", 14, 2, tMoneda, d_Total},
    {"D_009", 14, 2, tMoneda, d_Total},
    {"D_010", 14, 2, tMoneda, d_Total},
    {"D_011", 14, 2, tMoneda, d_Total},
    {"D_012", 14, 2, tMoneda, d_Total},
    {"D_013", 14, 2, tMoneda, d_Total},
    {"D_014", 14, 2, tMoneda, d_Total},
    {"D_015", 14, 2, tMoneda, d_Total},
    {"D_016", 14, 2, tMoneda, d_Total},
    {"D_017", 14, 2, tMoneda, d_Total},
    {"D_018", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_019", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX131[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_A01", 5, 0, tCaracter, d_Total},
    {"D_R01", 14, 2, tMoneda, d_Total},
    {"D_P01", 6, 2, tNumeric, d_Total},
    {"D_I01", 14, 2, tMoneda, d_Total},
    {"D_A02", 5, 0, tCaracter, d_Total},
    {"D_R02", 14, 2, tMoneda, d_Total},
    {"D_P02", 6, 2, tNumeric, d_Total},
    {"D_I02", 14, 2, tMoneda, d_Total},
    {"D_A03", 5, 0, tCaracter, d_Total},
    {"D_R03", 14, 2, tMoneda, d_Total},
    {"D_P03", 6, 2, tNumeric, d_Total},
    {"D_I03", 14, 2, tMoneda, d_Total},
    {"D_A04", 5, 0, tCaracter, d_Total},
    {"D_R04", 14, 2, tMoneda, d_Total},
    {"D_P04", 6, 2, tNumeric, d_Total},
    {"D_I04", 14, 2, tMoneda, d_Total},
    {"D_A05", 5, 0, tCaracter, d_Total},
    {"D_R05", 14, 2, tMoneda, d_Total},
    {"D_P05", 6, 2, tNumeric, d_Total},
    {"D_I05", 14, 2, tMoneda, d_Total},
    {"D_001", 14, 2, tMoneda, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 14, 2, tMoneda, d_Total},
    {"D_008", 14, 2, tMoneda, d_Total},
    {"D_009", 14, 2, tMoneda, d_Total},
    {"D_010", 14, 2, tMoneda, d_Total},
    {"D_011", 14, 2, tMoneda, d_Total},
    {"D_012", 14, 2, tMoneda, d_Total},
    {"D_013", 14, 2, tMoneda, d_Total},
    {"D_014", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_015", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX202[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 34, 0, tNumeric, d_Total},
    {"D_PAG", 1, 0, tCaracter, d_Total},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_FINI_PIM", 8, 0, tData, d_Total},
    {"D_IND_GEM", 1, 0, tCaracter, d_Total},
    {"D_CNAE", 4, 0, tCaracter, d_Total},
    {"D_ENT_L02", 1, 0, tCaracter, d_Total},
    {"D_ENT_L09", 1, 0, tCaracter, d_Total},
    {"D_VOP_6MI", 1, 0, tCaracter, d_Total},
    {"D_ENT_NAV", 1, 0, tCaracter, d_Total},
    {"D_REDD", 1, 0, tCaracter, d_Total},
    {"D_OP12M", 1, 0, tCaracter, d_Total},
    {"D_FPRO", 1, 0, tNumericPositiu, d_Total},
    {"D_TIPGRA", 5, 0, tCaracter, d_Total},
    {"D_CIFRAN", 1, 0, tNumericPositiu, d_Total},
    {"D_APL_C33", 1, 0, tCaracter, d_Total},
    {"D_001", 14, 2, tMoneda, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"D_006", 14, 2, tMoneda, d_Total},
    {"D_036", 14, 2, tMoneda, d_Total},
    {"D_037", 14, 2, tMoneda, d_Total},
    {"D_007", 14, 2, tMoneda, d_Total},
    {"D_008", 16, 2, tNumeric, d_Total},
    {"D_038", 14, 2, tMoneda, d_Total},
    {"D_039", 14, 2, tMoneda, d_Total},
    {"D_009", 14, 2, tMoneda, d_Total},
    {"D_043", 14, 2, tMoneda, d_Total},
    {"D_013", 14, 2, tMoneda, d_Total},
    {"D_044", 14, 2, tMoneda, d_Total},
    {"D_014", 14, 2, tMoneda, d_Total},
    {"D_045", 14, 2, tMoneda, d_Total},
    {"D_046", 14, 2, tMoneda, d_Total},
    {"D_016", 14, 2, tNumeric, d_Total},
    {"D_017", 14, 2, tMoneda, d_Total},
    {"D_047", 14, 2, tMoneda, d_Total},
    {"D_040", 14, 2, tMoneda, d_Total},
    {"D_048", 14, 2, tMoneda, d_Total},
    {"D_049", 14, 2, tMoneda, d_Total},
    {"D_018", 14, 2, tMoneda, d_Total},
    {"D_019", 14, 2, tMoneda, d_Total},
    {"D_020", 14, 2, tMoneda, d_Total},
    {"D_021", 6, 2, tNumeric, d_Total},
    {"D_022", 14, 2, tMoneda, d_Total},
    {"D_023", 14, 2, tMoneda, d_Total},
    {"D_024", 6, 2, tNumeric, d_Total},
    {"D_025", 14, 2, tMoneda, d_Total},
    {"D_050", 14, 2, tMoneda, d_Total},
    {"D_042", 14, 2, tMoneda, d_Total},
    {"D_051", 14, 2, tMoneda, d_Total},
    {"D_052", 14, 2, tMoneda, d_Total},
    {"D_026", 14, 2, tMoneda, d_Total},
    {"D_027", 14, 2, tMoneda, d_Total},
    {"D_028", 14, 2, tMoneda, d_Total},
    {"D_029", 6, 2, tNumeric, d_Total},
    {"D_030", 14, 2, tMoneda, d_Total},
    {"D_031", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_032", 14, 2, tMoneda, d_Total},
    {"D_033", 14, 2, tMoneda, d_Total},
    {"D_034", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTX180[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2014A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTXA80[] = {
    {"R_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"R_PERIODO", 2, 0, tCaracter, d_Total},
    {"R_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"R_NIF_DEC", 9, 0, tCaracter, d_Total},
    {"R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
    {"R_MODALID", 1, 0, tNumeric, d_Total},
    {"R_IMP_BASE", 14, 2, tMoneda, d_Total},
    {"R_TPC_RET", 5, 2, tNumeric, d_Total},
    {"R_IMP_RET", 14, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
    {"R_SITUACIO", 1, 0, tNumeric, d_Total},
    {"R_REF_CAT", 25, 0, tCaracter, d_Total},
    {"R_V_TIPO", 5, 0, tCaracter, d_Total},
    {"R_V_NOM", 30, 0, tCaracter, d_Total},
    {"R_V_TNUM", 3, 0, tCaracter, d_Total},
    {"R_V_NUMERO", 5, 0, tNumeric, d_Total},
    {"R_V_CNUM", 3, 0, tCaracter, d_Total},
    {"R_V_BLOQUE", 3, 0, tCaracter, d_Total},
    {"R_V_PORTAL", 3, 0, tCaracter, d_Total},
    {"R_V_ESCAL", 3, 0, tCaracter, d_Total},
    {"R_V_PISO", 3, 0, tCaracter, d_Total},
    {"R_V_PUERTA", 3, 0, tCaracter, d_Total},
    {"R_V_COMPL", 20, 0, tCaracter, d_Total},
    {"R_LOCALID", 24, 0, tCaracter, d_Total},
    {"R_MUNICIP", 24, 0, tCaracter, d_Total},
    {"R_COD_MU", 5, 0, tCaracter, d_Total},
    {"R_PROV_ALQ", 2, 0, tNumeric, d_Total},
    {"R_CP", 5, 0, tNumeric, d_Total},
};

const tTRCampLlista kCampsTX190[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTXA90[] = {
    {"R_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"R_PERIODO", 2, 0, tCaracter, d_Total},
    {"R_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"R_NIF_DEC", 9, 0, tCaracter, d_Total},
    {"R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_SUBCLAVE", 2, 0, tNumericPositiu, d_Total},
    {"R_PER_DIN", 14, 2, tMoneda, d_Total},
    {"R_RET_PRAC", 14, 2, tMoneda, d_Total},
    {"R_PER_ESP", 14, 2, tMoneda, d_Total},
    {"R_ING_CTA1", 14, 2, tMoneda, d_Total},
    {"R_ING_CTA2", 14, 2, tMoneda, d_Total},
    {"R_PREST_IL", 14, 2, tMoneda, d_Total},
    {"R_RPICE_IL", 14, 2, tMoneda, d_Total},
    {"R_I_CTR_IL", 14, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
    {"R_CEU_MEL", 1, 0, tCaracter, d_Total},
    {"R_ANO_NAC", 4, 0, tNumeric, d_Total},
    {"R_SIT_FAM", 1, 0, tNumeric, d_Total},
    {"R_NIF_CONY", 9, 0, tCaracter, d_Total},
    {"R_MINUSV", 1, 0, tNumeric, d_Total},
    {"R_REL_LAB", 1, 0, tNumeric, d_Total},
    {"R_MOVILI", 1, 0, tCaracter, d_Total},
    {"R_PRESVIV", 1, 0, tCaracter, d_Total},
    {"R_REDUCC", 14, 2, tMoneda, d_Total},
    {"R_GAS_DED", 14, 2, tMoneda, d_Total},
    {"R_PEN_COM", 14, 2, tMoneda, d_Total},
    {"R_ANU_ALI", 14, 2, tMoneda, d_Total},
    {"R_HM3A", 1, 0, tNumeric, d_Total},
    {"R_HM3AENT", 1, 0, tNumeric, d_Total},
    {"R_HRES", 2, 0, tNumeric, d_Total},
    {"R_HRESENT", 2, 0, tNumeric, d_Total},
    {"R_COMPHIJ1", 1, 0, tNumeric, d_Total},
    {"R_COMPHIJ2", 1, 0, tNumeric, d_Total},
    {"R_COMPHIJ3", 1, 0, tNumeric, d_Total},
    {"R_H3365", 2, 0, tNumeric, d_Total},
    {"R_H3365ENT", 2, 0, tNumeric, d_Total},
    {"R_HMOVR", 2, 0, tNumeric, d_Total},
    {"R_HMOVRENT", 2, 0, tNumeric, d_Total},
    {"R_H65M", 2, 0, tNumeric, d_Total},
    {"R_H65MENT", 2, 0, tNumeric, d_Total},
    {"R_AM75A", 1, 0, tNumeric, d_Total},
    {"R_AM75AENT", 1, 0, tNumeric, d_Total},
    {"R_A75MA", 1, 0, tNumeric, d_Total},
    {"R_A75MAENT", 1, 0, tNumeric, d_Total},
    {"R_A3365", 1, 0, tNumeric, d_Total},
    {"R_A3365ENT", 1, 0, tNumeric, d_Total},
    {"R_AMOVR", 2, 0, tNumeric, d_Total},
    {"R_AMOVRENT", 2, 0, tNumeric, d_Total},
    {"R_A65M", 2, 0, tNumeric, d_Total},
    {"R_A65MENT", 2, 0, tNumeric, d_Total},
};

const tTRCampLlista kCampsTX193[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTXA93[] = {
    {"R_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"R_PERIODO", 2, 0, tCaracter, d_Total},
    {"R_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"R_NIF_DEC", 9, 0, tCaracter, d_Total},
    {"R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_SUBCLAVE", 2, 0, tNumericPositiu, d_Total},
    {"R_MODALID", 1, 0, tNumeric, d_Total},
    {"R_IMP_PER", 14, 2, tMoneda, d_Total},
    {"R_PENDIENT", 1, 0, tCaracter, d_Total},
    {"R_IMP_RED", 14, 2, tMoneda, d_Total},
    {"R_IMP_BASE", 14, 2, tMoneda, d_Total},
    {"R_TPC_RET", 5, 2, tNumeric, d_Total},
    {"R_IMP_RET", 14, 2, tMoneda, d_Total},
    {"R_IMP_PNL", 12, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
};

const tTRCampLlista kCampsTX184[] = {
    {"D_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_TIPO", 1, 0, tNumeric, d_Total},
    {"D_ACTIV", 1, 0, tCaracter, d_Total},
    {"D_TIPO_EX", 1, 0, tNumeric, d_Total},
    {"D_OBJETO", 1, 0, tCaracter, d_Total},
    {"D_PAIS", 2, 0, tCaracter, d_Total},
    {"D_POR_REN", 6, 2, tNumeric, d_Total},
    {"D_TRIIS", 1, 0, tCaracter, d_Total},
    {"D_IMPONET", 13, 2, tMoneda, d_Total},
    {"D_VER2016E", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

const tTRCampLlista kCampsTXA84[] = {
    {"S_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"S_PERIODO", 2, 0, tCaracter, d_Total},
    {"S_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"S_CLVSCA", 3, 0, tCaracter, d_Total},
    {"S_ORDEN", 3, 0, tNumeric, d_Total},
    {"S_PAIS", 2, 0, tCaracter, d_Total},
    {"S_REGRTOS", 1, 0, tNumeric, d_Total},
    {"S_TIPO_ACT", 1, 0, tNumeric, d_Total},
    {"S_EPIGRAFE", 4, 0, tNumeric, d_Total},
    {"S_NIF", 9, 0, tCaracter, d_Total},
    {"S_DENOMINA", 20, 0, tCaracter, d_Total},
    {"S_ICR_CBPG", 1, 0, tCaracter, d_No},
    {"S_FECHA", 8, 0, tData, d_Total},
    {"S_VALORL", 13, 2, tNumeric, d_Total},
    {"S_VALORA", 13, 2, tNumeric, d_Total},
    {"S_09", 13, 2, tNumeric, d_Total},
    {"S_10", 13, 2, tNumeric, d_Total},
    {"S_11", 13, 2, tNumeric, d_Total},
    {"S_12", 13, 2, tNumeric, d_Total},
    {"S_13", 13, 2, tNumeric, d_Total},
    {"S_14", 13, 2, tNumeric, d_Total},
    {"S_15", 13, 2, tNumeric, d_Total},
    {"S_16", 13, 2, tNumeric, d_Total},
    {"S_SITUACIO", 1, 0, tNumeric, d_Total},
    {"S_REF_CAT", 20, 0, tCaracter, d_Total},
    {"S_G_PERS", 13, 2, tNumeric, d_Total},
    {"S_G_AT_BYS", 13, 2, tNumeric, d_Total},
    {"S_G_TRFDED", 13, 2, tNumeric, d_Total},
    {"S_G_OTROS", 13, 2, tNumeric, d_Total},
};

const tTRCampLlista kCampsTXB84[] = {
    {"M_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"M_PERIODO", 2, 0, tCaracter, d_Total},
    {"M_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"M_NIF", 9, 0, tCaracter, d_Total},
    {"M_CLVSCA", 3, 0, tCaracter, d_Total},
    {"M_ORDEN", 3, 0, tNumeric, d_Total},
    {"M_NOMBRE", 30, 0, tCaracter, d_Total},
    {"M_IMPORTE", 13, 2, tNumeric, d_Total},
    {"M_REDUCCIO", 13, 2, tNumeric, d_Total},
    {"M_PROV_DED", 13, 2, tNumeric, d_Total},
    {"M_NIFREP", 9, 0, tCaracter, d_Total},
    {"M_CODPROV", 2, 0, tNumeric, d_Total},
    {"M_PAIS", 2, 0, tCaracter, d_Total},
    {"M_TIPOPART", 1, 0, tNumeric, d_Total},
    {"M_DOMIFIS", 40, 0, tCaracter, d_Total},
    {"M_MIEM3112", 1, 0, tCaracter, d_Total},
    {"M_MIEMDIAS", 3, 0, tNumeric, d_Total},
    {"M_PORPART", 8, 4, tNumeric, d_Total},
    {"M_NATURAL", 1, 0, tNumeric, d_Total},
    {"M_SITUACIO", 1, 0, tNumeric, d_Total},
    {"M_REF_CAT", 20, 0, tCaracter, d_Total},
    {"M_CLV_DEC", 1, 0, tCaracter, d_Total},
    {"M_TPC_TIT", 6, 2, tNumeric, d_Total},
};

}  // namespace

void DefineixCampsTX110(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX110);
}

void DefineixCampsTX115(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX115);
}

void DefineixCampsTX123(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX123);
}

void DefineixCampsTX130(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX130);
}

void DefineixCampsTX131(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX131);
}

void DefineixCampsTX202(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX202);
}

void DefineixCampsTX180(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX180);
}

void DefineixCampsTXA80(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXA80);
}

void DefineixCampsTX190(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX190);
}

void DefineixCampsTXA90(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXA90);
}

void DefineixCampsTX193(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX193);
}

void DefineixCampsTXA93(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXA93);
}

void DefineixCampsTX184(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTX184);
}

void DefineixCampsTXA84(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXA84);
}

void DefineixCampsTXB84(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, kCampsTXB84);
}
