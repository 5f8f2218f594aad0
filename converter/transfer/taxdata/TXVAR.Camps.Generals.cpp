/*
 * Describes, as constant tables, the columns of fourteen general tables of the old tax program and
 * hands them over as field definitions. Each row gives one or more blank-separated names that
 * share a width, a number of decimals, an edit type and a mode, and optionally the names of a
 * validation and an activation routine. Serie stands for numbered names, its "%1" being the
 * number. The Defineix routines at the end each pass one table to OmpleCampsTX, which fills the
 * caller's list. Rows follow the order of the fields in the file, so two fields of the same format
 * share a row only where they are neighbours.
 */
#include "TXVAR.Camps.Generals.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

// I_CLAVE is a single digit here but ten characters in kCampsTXINI: a field name has a meaning and
// a format only within its own table.
constexpr tTRCampLlista kCampsM61IA[] = {
    {"I_EPIGRAFE", 5, 0, tCaracter, d_Lectura},
    {"I_DESCRIP", 40, 0, tCaracter, d_Total},
    {"I_CLAVE", 1, 0, tNumericPositiu, d_Lectura},
};

// The previous and next company numbers, I_NUM_ANT and I_EMP_SIG, have three digits like E_NUMERO
// in kCampsTXEMP, and each is followed by its own 99-character path. The date takes width 8 and
// the memo width 10, as the other tData and ttMemo rows do.
constexpr tTRCampLlista kCampsTXINI[] = {
    {"I_EMPRESA", 20, 0, tCaracter, d_Total},
    {"I_EJERCIC", 4, 0, tNumeric, d_Total},
    {"I_NOM_PRES I_CONTACTO I_DOM_PRES I_LOC_PRES", 40, 0, tCaracter, d_Total},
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
    {"I_CONKORVA I_IMAGENES I_IDIOMAS", 1, 0, tCaracter, d_Total},
    {"I_DEC_MON", 1, 0, tNumeric, d_No},
    {"I_CAM_EURO", 7, 3, tNumeric, d_No},
    {"I_NUM", 18, 0, tCaracter, d_No},
    {"I_VERDAT", 5, 0, tCaracter, d_No},
};

// All three fields are characters, so a code or period keeps a leading zero.
constexpr tTRCampLlista kCampsTXACU[] = {
    {"A_CODIGO", 1, 0, tCaracter, d_Total},
    {"A_GRUPO", 30, 0, tCaracter, d_Total},
    {"A_PERIODO", 2, 0, tCaracter, d_Total},
};

// The identifier finds the entry and the memo holds its data, so the content has no columns of its
// own to describe here.
constexpr tTRCampLlista kCampsTXCNF[] = {
    {"C_IDENT", 20, 0, tCaracter, d_Lectura},
    {"C_DATOS", 10, 0, ttMemo, d_Total},
};

// The last row defines nine one-character fields at once. They are separate columns, not one field
// of nine characters, and their order in the string is their order in the table.
constexpr tTRCampLlista kCampsTXFOR[] = {
    {"F_CODIGO", 3, 0, tCaracter, d_Lectura},
    {"F_NOMBRE_1 F_NOMBRE_2", 55, 0, tCaracter, d_Total},
    {"F_PER_A F_PER_T F_PER_M F_PRE_P F_PRE_D F_PRE_T F_PAG_E F_PAG_C F_PAG_N", 1, 0, tCaracter, d_Total},
};

// Three digits allow company numbers up to 999. Each tax model then has a main field, such as
// E_110, checked by "ValidaSiNoModel" and tied to its own "ActivaModel110", followed by its _PER,
// _PRE and _PAG fields, which have no validation. Where _PAG has a row of its own, as in 180 or
// 347, it names "NoActivaPagament" instead of the model's options routine. The routine names are
// plain strings, so the compiler does not notice a misspelt one. Models 130 and 131 carry extra
// fields after these.
constexpr tTRCampLlista kCampsTXEMP[] = {
    {"E_NUMERO", 3, 0, tNumericPositiu, d_Lectura},
    {"E_NOMBRE", 30, 0, tCaracter, d_Total},
    {"E_PERSONA", 40, 0, tCaracter, d_Total},
    {"E_IDIOMA", 1, 0, tNumeric, d_Total},
    {"E_DOMICIL E_LOCALID", 40, 0, tCaracter, d_Total},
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
    {"E_DOM_FIS E_LOC_FIS", 40, 0, tCaracter, d_Total},
    {"E_ADM_FIS", 5, 0, tCaracter, d_Total},
    {"E_REPNOMBR", 30, 0, tCaracter, d_Total},
    {"E_CAR_REP", 15, 0, tCaracter, d_Total},
    {"E_NIF_REP", 9, 0, tCaracter, d_Total},
    {"E_NOTARIA", 12, 0, tCaracter, d_Total},
    {"E_FPODERES", 8, 0, tData, d_Total},
    {"E_110", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel110"},
    {"E_110_PER E_110_PRE E_110_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel110"},
    {"E_115", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel115"},
    {"E_115_PER E_115_PRE E_115_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel115"},
    {"E_123", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel123"},
    {"E_123_PER E_123_PRE E_123_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel123"},
    {"E_130", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel130"},
    {"E_130_PER E_130_PRE E_130_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel130"},
    {"E_130_POR", 6, 2, tNumeric, d_No},
    {"E_130_NCON", 3, 0, tCaracter, d_No},
    {"E_130_MOD E_130_TIP", 1, 0, tCaracter, d_No},
    {"E_131", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel131"},
    {"E_131_PER E_131_PRE E_131_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel131"},
    {"E_131_NMOD", 3, 0, tCaracter, d_No},
    {"E_131_POR", 6, 2, tNumeric, d_No},
    {"E_202", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel202"},
    {"E_202_PER E_202_PRE E_202_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel202"},
    {"E_303", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel303"},
    {"E_303_PER E_303_PRE E_303_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel303"},
    {"E_180", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel180"},
    {"E_180_PER E_180_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel180"},
    {"E_180_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_184", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel184"},
    {"E_184_PER E_184_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel184"},
    {"E_184_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_190", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel190"},
    {"E_190_PER E_190_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel190"},
    {"E_190_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_193", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel193"},
    {"E_193_PER E_193_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel193"},
    {"E_193_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_200", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel200"},
    {"E_200_PER E_200_PRE E_200_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel200"},
    {"E_340", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel340"},
    {"E_340_PER E_340_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel340"},
    {"E_340_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_347", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel347"},
    {"E_347_PER E_347_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel347"},
    {"E_347_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_349", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel349"},
    {"E_349_PER E_349_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel349"},
    {"E_349_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_390", 1, 0, tCaracter, d_Lectura, "ValidaSiNoModel", "ActivaModel390"},
    {"E_390_PER E_390_PRE", 1, 0, tCaracter, d_Lectura, nullptr, "ActivaOpcionsModel390"},
    {"E_390_PAG", 1, 0, tCaracter, d_Lectura, nullptr, "NoActivaPagament"},
    {"E_IMAGEN", 3, 0, tCaracter, d_No},
    {"E_COMENTAR", 35, 0, tCaracter, d_Total},
    {"E_CLAVE", 3, 0, tNumeric, d_Total},
};

// A Serie row whose last argument is 3 also covers the two rows below it, which use the same "%1":
// numbers 1 to 7 give M_M_UP1, M_M_UR1, M_M_RN1 and so on, 21 fields. Inserting or removing a row
// there means changing that count. M_I_COM%1T stops at 3 because M_I_COM3TB lies between M_I_COM3T
// and M_I_COM4T. The long M_P_ row joins several string literals, so each piece but the last ends
// in a blank; without it two names would merge into one.
constexpr tTRCampLlista kCampsTXMOD[] = {
    {"M_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"M_ORDEN", 1, 0, tNumeric, d_Lectura},
    {"M_EPI", 6, 0, tCaracter, d_Lectura},
    Serie({"M_M_UP%1", 9, 2, tNumeric, d_Total}, 1, 7, 1, 3),
    {"M_M_UR%1", 9, 2, tNumeric, d_Total},
    {"M_M_RN%1", 11, 2, tMoneda, d_Total},
    {"M_M_RNPREV M_M_INEMPL M_M_RNMINO M_M_RN", 11, 2, tMoneda, d_Total},
    {"M_M_ICESP M_M_ICEMPD M_M_ICTEMP M_M_ICEXC M_M_ICINIA M_M_PORPF", 5, 2, tNumeric, d_Total},
    Serie({"M_M_PF%1T", 11, 2, tMoneda, d_Total}, 1, 4),
    {"M_M_RA", 11, 2, tMoneda, d_Total},
    Serie({"M_I_UP%1", 9, 2, tNumeric, d_Total}, 1, 6, 1, 3),
    {"M_I_UR%1", 9, 2, tNumeric, d_Total},
    {"M_I_CU%1", 11, 2, tMoneda, d_Total},
    {"M_I_ICTEMP", 5, 2, tNumeric, d_Total},
    {"M_I_CUOTAD", 11, 2, tMoneda, d_Total},
    {"M_I_POR", 5, 2, tNumeric, d_Total},
    {"M_I_INGPRE", 11, 2, tMoneda, d_Total},
    Serie({"M_I_COM%1T", 11, 2, tMoneda, d_Total}, 1, 3),
    {"M_I_COM3TB M_I_COM4T", 11, 2, tMoneda, d_Total},
    Serie({"M_I_ING%1T", 11, 2, tMoneda, d_Total}, 1, 3),
    {"M_I_CSO M_I_DCSOP M_I_ANUAL", 11, 2, tMoneda, d_Total},
    {"M_A_PROPAR", 5, 2, tNumeric, d_Total},
    {"M_A_HABIT", 1, 0, tNumeric, d_Total},
    {"M_A_DEDCM M_A_RED5", 1, 0, tCaracter, d_Total},
    {"M_A_ANOINI", 4, 0, tNumeric, d_Total},
    {"M_A_DISC33", 1, 0, tCaracter, d_Total},
    {"M_A_PERS", 2, 0, tNumeric, d_Total},
    {"M_A_UPASAN", 5, 2, tNumeric, d_Total},
    {"M_A_DIASAN", 3, 0, tNumeric, d_Total},
    Serie({"M_A_DIA%1TP", 2, 0, tNumeric, d_Total}, 1, 4, 1, 2),
    {"M_A_DIA%1TR", 2, 0, tNumeric, d_Total},
    {"M_A_UNLOCP M_A_UNLOCR", 1, 0, tCaracter, d_Total},
    {"M_A_NVEHIP M_A_NVEHIR", 1, 0, tNumeric, d_Total},
    {"M_A_CARGAP M_A_CARGAR", 1, 0, tCaracter, d_Total},
    {"M_A_TRACTP M_A_TRACTR", 1, 0, tNumeric, d_Total},
    {"M_A_ININVP M_A_ININVR", 11, 2, tMoneda, d_Total},
    {"M_P_HORAS M_P_AHP M_P_AHR M_P_AHP19 M_P_AHR19 M_P_AHPD M_P_AHRD M_P_HPT M_P_HRT M_P_HPC M_P_HRC M_P_HP18 "
     "M_P_HR18 M_P_AHPE M_P_AHRE M_P_AHP19E M_P_AHR19E M_P_AHPDE M_P_AHRDE M_P_HPTE M_P_HRTE M_P_HPCE M_P_HRCE "
     "M_P_HP18E M_P_HR18E",
     4, 0, tNumeric, d_Total},
    {"M_USUARIO", 1, 0, tCaracter, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// P_BASE_RET and P_IMP_RET have the same format but not a common row, because the rate P_POR_RET
// lies between them in the file. The rate has two decimals, while P_POR_MULT is a whole number.
constexpr tTRCampLlista kCampsTXPER[] = {
    {"P_MODELO P_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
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

// The code is text of five characters, the same width as E_ADM_FIS in kCampsTXEMP.
constexpr tTRCampLlista kCampsTXADH[] = {
    {"A_CL_ADM", 5, 0, tCaracter, d_Total},
    {"A_ADM_HAC", 25, 0, tCaracter, d_Total},
};

// Bank codes are characters and not numbers, so a code such as "0049" keeps its zeros.
constexpr tTRCampLlista kCampsTXBAN[] = {
    {"B_CL_BANCO", 4, 0, tCaracter, d_Total},
    {"B_BANCO", 20, 0, tCaracter, d_Total},
};

// The description is 120 characters long, the widest text field of these tables, so a shorter
// target column would cut it.
constexpr tTRCampLlista kCampsTXAAE[] = {
    {"A_CL_ACT", 4, 0, tCaracter, d_Total},
    {"A_ACTIVID", 120, 0, tCaracter, d_Total},
};

// The six-character epigraph has the same width as M_EPI in kCampsTXMOD, R_EPI in kCampsTXIRP and
// V_EPI in kCampsTXIVA; a change of format concerns all four. E_NOMBRE has 85 characters here and
// 30 in kCampsTXEMP. The two percentages have one decimal, unlike the two decimals usual
// elsewhere.
constexpr tTRCampLlista kCampsTXEPI[] = {
    {"E_EPI", 6, 0, tCaracter, d_Lectura},
    {"E_NOMBRE E_NOMBREC", 85, 0, tCaracter, d_Total},
    {"E_MAX_IMP", 8, 2, tMoneda, d_Total},
    {"E_MAX_PER", 2, 0, tNumericPositiu, d_Total},
    {"E_TPC_CTA E_TPC_CMIN", 4, 1, tNumeric, d_Total},
};

// An epigraph can have several rows, told apart by R_ORDEN and R_MODULO. The names and units come
// in pairs, the second with a final C, and both halves of a pair have the same width.
constexpr tTRCampLlista kCampsTXIRP[] = {
    {"R_EPI", 6, 0, tCaracter, d_Lectura},
    {"R_ORDEN", 1, 0, tNumericPositiu, d_Total},
    {"R_MODULO", 2, 0, tNumericPositiu, d_Total},
    {"R_NOMBRE R_NOMBREC", 15, 0, tCaracter, d_Total},
    {"R_UNIDAD R_UNIDADC", 7, 0, tCaracter, d_Total},
    {"R_REND_ANU", 8, 2, tMoneda, d_Total},
};

// Same layout as kCampsTXIRP with the prefix V_, except that the last field is the amount V_CUOTA
// in place of R_REND_ANU. The two stay separate because the field names differ.
constexpr tTRCampLlista kCampsTXIVA[] = {
    {"V_EPI", 6, 0, tCaracter, d_Lectura},
    {"V_ORDEN", 1, 0, tNumericPositiu, d_Total},
    {"V_MODULO", 2, 0, tNumericPositiu, d_Total},
    {"V_NOMBRE V_NOMBREC", 15, 0, tCaracter, d_Total},
    {"V_UNIDAD V_UNIDADC", 7, 0, tCaracter, d_Total},
    {"V_CUOTA", 8, 2, tMoneda, d_Total},
};

}  // namespace

void DefineixCampsM61IA(TCampoDefs& parCamps)
{
    // The braces make a list of blocks, here with a single one; tables composed of several parts
    // list them in file order.
    OmpleCampsTX(parCamps, {kCampsM61IA});
}

void DefineixCampsTXINI(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXINI});
}

void DefineixCampsTXACU(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXACU});
}

void DefineixCampsTXCNF(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXCNF});
}

void DefineixCampsTXFOR(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXFOR});
}

void DefineixCampsTXEMP(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXEMP});
}

void DefineixCampsTXMOD(TCampoDefs& parCamps)
{
    // The series in this table are expanded while the list is filled, so it receives many more
    // definitions than the array has rows.
    OmpleCampsTX(parCamps, {kCampsTXMOD});
}

void DefineixCampsTXPER(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXPER});
}

void DefineixCampsTXADH(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXADH});
}

void DefineixCampsTXBAN(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXBAN});
}

void DefineixCampsTXAAE(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXAAE});
}

void DefineixCampsTXEPI(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXEPI});
}

void DefineixCampsTXIRP(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXIRP});
}

void DefineixCampsTXIVA(TCampoDefs& parCamps)
{
    // The arrays all have the same element type, so passing another table's array, such as
    // kCampsTXIRP, would compile and give the wrong names.
    OmpleCampsTX(parCamps, {kCampsTXIVA});
}
