/*
 * Fills eight field dictionaries: perceptors, contribution and settlement lines, affiliation and
 * leaving operations, variable pay and withholding figures. Each routine passes its own constant
 * list to OmpleDiccionari, so the calls are independent of each other. Two lists use Serie, where
 * one numbered group of rows is repeated instead of being written out. List order is the order of
 * the fields in the file, while the seek keys in PYVAR.Claus.cpp put their parts in an order of
 * their own.
 */
#include "PYVAR.Camps.Perceptors.h"

#include "FieldLists.h"

namespace {

using enum TM61TipusEdit;

// Perceptors who are not employees; the monthly figures repeat per month.
constexpr tTRCampLlista kCampsPYPER[] = {
    {"P_NUMERO", 5, 0, tNumeric, 2},
    {"P_NOMBRE", 30, 0, tCaracter, 2},
    {"P_IDIOMA", 1, 0, tNumeric, 2},
    {"P_DOMICIL P_LOCALIDA", 30, 0, tCaracter, 2},
    {"P_TELEFONO", 22, 0, tCaracter, 2},
    {"P_TELEFAX", 14, 0, tCaracter, 2},
    {"P_E_MAIL", 40, 0, tCaracter, 2},
    {"P_NIF", 9, 0, tCaracter, 2},
    {"P_NUMEMP", 3, 0, tNumeric, 2},
    {"P_CLV_IRPF", 1, 0, tCaracter, 2},
    {"P_SUBCLAVE", 2, 0, tNumeric, 2},
    {"P_REPERCUT", 1, 0, tCaracter, 2},
    {"P_RET_IRPF P_PORCESP", 5, 2, tNumeric, 2},
    {"P_COMENTAR", 25, 0, tCaracter, 2},
    {"P_CLVSEL", 3, 0, tNumeric, 2},
    Serie({"P_BR_PDI%1", 11, 2, tNumeric, 2}, 1, 12, 1, 4),
    {"P_BR_PES%1", 11, 2, tNumeric, 2},
    {"P_RR_PDI%1", 10, 2, tNumeric, 2},
    {"P_RR_PES%1", 10, 2, tNumeric, 2},
};

// Contribution document lines.
constexpr tTRCampLlista kCampsPYLTC[] = {
    {"L_TIPO", 1, 0, tCaracter, 2},
    {"L_PETC1", 2, 0, tCaracter, 2},
    {"L_ORDEN", 1, 0, tCaracter, 2},
    {"L_ORDENTC2", 4, 0, tNumeric, 0},
    {"L_EMP", 3, 0, tNumeric, 2},
    {"L_TIPLIQ", 2, 0, tNumeric, 2},
    {"L_CCC_SS", 11, 0, tCaracter, 2},
    {"L_NUMCONV", 7, 0, tCaracter, 2},
    {"L_PETC2", 6, 0, tCaracter, 2},
    {"L_EXPEDIEN", 13, 0, tCaracter, 2},
    {"L_TRAB", 5, 0, tNumeric, 2},
    {"L_NUMVAR", 3, 0, tNumeric, 2},
    {"L_NASS", 12, 0, tNumeric, 2},
    {"L_EPIGRAFE L_DIA_HORA", 3, 0, tNumeric, 2},
    {"L_CLAV_BAS", 2, 0, tNumeric, 2},
    {"L_IMP_BAS", 11, 2, tNumeric, 2},
    {"L_SIT_ESP", 3, 0, tNumeric, 2},
    {"L_CLV_CONT", 3, 0, tCaracter, 2},
    {"L_DIA_DED L_CLV_DED", 2, 0, tNumeric, 2},
    {"L_IMP_DED", 11, 2, tNumeric, 2},
    {"L_FEC_DED", 8, 0, tData, 2},
    {"L_DED_ESP", 2, 0, tNumeric, 2},
    {"L_RECMORA", 3, 0, tNumeric, 2},
    {"L_FEC_CTL", 8, 0, tData, 2},
    {"L_MARCA", 1, 0, tCaracter, 1},
};

// Settlement bases.
constexpr tTRCampLlista kCampsPYLBC[] = {
    {"C_PER_LIQ", 2, 0, tCaracter, 2},
    {"C_EMP", 3, 0, tNumeric, 2},
    {"C_CCC_SS", 11, 0, tCaracter, 2},
    {"C_TIP_LIQ", 3, 0, tCaracter, 2},
    {"C_ANO_COT", 4, 0, tNumeric, 2},
    {"C_MES_COT", 2, 0, tNumeric, 2},
    {"C_REGIMEN", 4, 0, tCaracter, 2},
    {"C_FEC_CTL", 8, 0, tData, 2},
    {"C_NASS", 12, 0, tNumeric, 2},
    {"C_TRAB", 5, 0, tNumeric, 2},
    {"C_NUMVAR", 3, 0, tNumeric, 2},
    {"C_DIA_INI C_DIA_FIN", 2, 0, tNumeric, 2},
    {"C_TIP_DATO", 1, 0, tCaracter, 2},
    {"C_CODIGO", 3, 0, tNumeric, 2},
    {"C_VALOR", 11, 0, tCaracter, 2},
    {"C_IND_CONS C_ESTADO", 1, 0, tCaracter, 2},
    {"C_MARCA", 1, 0, tCaracter, 1},
};

// Settlement lines.
constexpr tTRCampLlista kCampsPYLCS[] = {
    {"L_ORIGEN", 1, 0, tCaracter, 2},
    {"L_PER_LIQ", 2, 0, tCaracter, 2},
    {"L_EMP", 3, 0, tNumeric, 2},
    {"L_CCC_SS", 11, 0, tCaracter, 2},
    {"L_TIP_LIQ", 3, 0, tCaracter, 2},
    {"L_ANO_COT", 4, 0, tNumeric, 2},
    {"L_MES_COT", 2, 0, tNumeric, 2},
    {"L_REGIMEN", 4, 0, tCaracter, 2},
    {"L_NASS", 12, 0, tNumeric, 2},
    {"L_TRAB", 5, 0, tNumeric, 2},
    {"L_NUMVAR", 3, 0, tNumeric, 2},
    {"L_DIA_INI L_DIA_FIN", 2, 0, tNumeric, 2},
    {"L_CODIGO", 3, 0, tNumeric, 2},
    {"L_BASE", 11, 2, tNumeric, 2},
    {"L_TPC_TRA", 5, 2, tNumeric, 2},
    {"L_CUOTATRA", 11, 2, tNumeric, 2},
    {"L_TPC_EMP", 5, 2, tNumeric, 2},
    {"L_CUOTAEMP", 11, 2, tNumeric, 2},
    {"L_ESTADO", 1, 0, tCaracter, 2},
};

// Affiliation operations.
constexpr tTRCampLlista kCampsPYABV[] = {
    {"A_NUMEMP", 3, 0, tNumeric, 2},
    {"A_NUMTRA", 5, 0, tNumeric, 2},
    {"A_NUMVAR", 3, 0, tNumeric, 2},
    {"A_OPERACIO", 1, 0, tCaracter, 2},
    {"A_FECHA_B A_FECHA", 8, 0, tData, 2},
    {"A_CONTING", 1, 0, tCaracter, 2},
    {"A_CAU_ALTA A_NUM_PART", 2, 0, tNumeric, 2},
    {"A_CIAS", 11, 0, tCaracter, 2},
};

// Variable pay lines of a month.
constexpr tTRCampLlista kCampsPYVSL[] = {
    {"V_NUMTRA", 5, 0, tNumeric, 1},
    {"V_NUMEMP", 3, 0, tNumeric, 1},
    {"V_CONCEPTO", 2, 0, tNumeric, 2, "ValidaConcepteVariable"},
    {"V_VUNIT", 12, 4, tNumeric_o_Null, 2, "ValidaPreuQuantitatVariable", "ActivaPreuUnitari"},
    {"V_CANT", 7, 2, tNumeric_o_Null, 2, "ValidaPreuQuantitatVariable", "ActivaQuantitat"},
    {"V_IMPORTE", 11, 2, tNumeric_o_Null, 2, nullptr, "ActivaImport"},
    {"V_TIP_PER", 2, 0, tCaracter, 2, "ValidaTipusPeriodeVariable"},
    {"V_FECH_INI", 8, 0, tData, 2, "PosaPrimerDiaMes"},
    {"V_FECH_FIN", 8, 0, tData, 2, "PosaUltimDiaMes", "ActivaDataFi"},
    {"V_COMENTAR", 40, 0, tCaracter, 2},
    {"V_USUARIO", 1, 0, tCaracter, 0},
};

// Withholding rate figures; the bracket fields repeat per bracket.
constexpr tTRCampLlista kCampsPYIRP[] = {
    Serie({"R_RT_RH%1", 11, 2, tNumeric, 2}, 1, 3, 1, 2),
    {"R_RT_R%1", 11, 2, tNumeric, 2},
    {"R_RMP_R1-R_RMP_R6 R_RMF_R1-R_RMF_R11 R_ER_SH1 R_ER_1H1 R_ER_2H1 R_ER_SH2 R_ER_1H2 R_ER_2H2 R_ER_SH3 "
     "R_ER_1H3 R_ER_2H3",
     11, 2, tNumeric, 2},
    Serie({"R_CR_BH%1", 11, 2, tNumeric, 2}, 1, 7, 1, 4),
    {"R_CR_C%1", 11, 2, tNumeric, 2},
    {"R_CR_RB%1", 11, 2, tNumeric, 2},
    {"R_CR_TPC%1", 5, 2, tNumeric, 2},
};

// Leaving operations.
constexpr tTRCampLlista kCampsPYAFI[] = {
    {"F_NUMEMP", 3, 0, tNumeric, 2},
    {"F_NUMTRA", 5, 0, tNumeric, 2},
    {"F_NUMVAR", 3, 0, tNumeric, 2},
    {"F_OPERACIO", 1, 0, tCaracter, 2},
    {"F_FECHA", 8, 0, tData, 2},
    {"F_CAUSABAJ", 2, 0, tNumeric, 2},
    {"F_CAUS_VAR", 2, 0, tCaracter, 2},
};

}  // namespace

// Seventeen single fields come first, then the series of 12 months by 4 figures, 48 more. The
// series' last argument must equal the number of rows that carry %1, here P_BR_PDI, P_BR_PES,
// P_RR_PDI and P_RR_PES; a fifth monthly figure means changing it to 5.
void DefineixCampsPYPER(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYPER);
}

// L_ORDENTC2 stands fourth in the record, yet the TAG1 key takes its four characters as the
// eleventh part, so a key cannot be built by walking this list.
void DefineixCampsPYLTC(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYLTC);
}

// The TAG1 key follows these fields from C_PER_LIQ to C_MES_COT, leaves out C_REGIMEN and
// C_FEC_CTL, and goes on with C_NASS. C_VALOR is a character field, unlike the numeric L_BASE of
// the settlement lines.
void DefineixCampsPYLBC(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYLBC);
}

// Company and worker shares are kept apart, each as a percentage of width 5 (up to 99.99) followed
// by its amount.
void DefineixCampsPYLCS(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYLCS);
}

// The first four fields match the TAG1 key parts in order: company 3, worker 5, variation 3, then
// the operation as given.
void DefineixCampsPYABV(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYABV);
}

// The last two columns name handlers as text, so the compiler does not notice a misspelt or
// renamed one. V_IMPORTE passes nullptr in the first of them to keep ActivaImport in the second.
// The record begins with the worker and then the company, while the key widths run 3, 5, 10, which
// puts the company first.
void DefineixCampsPYVSL(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYVSL);
}

// Two series frame the plain runs: 3 x 2 = 6 fields, then 6 + 11 + 9 = 26, then 7 x 4 = 28, in all
// 60. R_CR_TPC is the one group narrower than the rest, a percentage of 5 with 2 decimals.
void DefineixCampsPYIRP(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYIRP);
}

// Unlike PYABV, where TAG1 has its own layout, a single key layout serves every tag of this table:
// company, worker, variation and operation.
void DefineixCampsPYAFI(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYAFI);
}
