/*
 * Puts together the field lists of these tables from constant blocks, some shared through
 * TXVAR.Camps.h and some private to this unit. A block row gives one definition (width, decimals,
 * edit type and access level) to a single name, to several names parted by spaces, or to a range
 * such as D_026-D_028. Where a row ends in a further text, that text names the event handler of
 * the field. The routines hand their blocks to OmpleCampsTX in the order of the table, so the
 * order of blocks and rows is itself part of the data.
 */
#include "TXVAR.Camps.Retencions.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

// The account charged and the payment of a withholding return.
constexpr tTRCampLlista kPagament[] = {
    {"D_CCC", 20, 0, tNumeric, d_Total},
    {"D_PAG D_USUARIO", 1, 0, tCaracter, d_Total},
};

// The payee of a withholding summary.
constexpr tTRCampLlista kPerceptor[] = {
    {"R_NIF_DEC R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
};

// Monthly and quarterly returns: presentation up to the NRC.
constexpr tTRCampLlista kPresentacio[] = {
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
};

// Up to D_028 a six-digit whole number is followed by its amounts: D_001, then D_002 and D_003,
// then D_004 opens the next group. The numbering jumps from D_018 to D_025, so a range across the
// gap would bring in names this list does not have. D_029 has the width and type of its neighbours
// and stands alone because it carries ActivaNomesComplementaria; folded into D_026-D_030 it would
// lose the handler.
constexpr tTRCampLlista kCampsTX110[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002 D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 6, 0, tNumeric, d_Total},
    {"D_005 D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 6, 0, tNumeric, d_Total},
    {"D_008 D_009", 14, 2, tMoneda, d_Total},
    {"D_010", 6, 0, tNumeric, d_Total},
    {"D_011 D_012", 14, 2, tMoneda, d_Total},
    {"D_013", 6, 0, tNumeric, d_Total},
    {"D_014 D_015", 14, 2, tMoneda, d_Total},
    {"D_016", 6, 0, tNumeric, d_Total},
    {"D_017 D_018", 14, 2, tMoneda, d_Total},
    {"D_025", 6, 0, tNumeric, d_Total},
    {"D_026-D_028", 14, 2, tMoneda, d_Total},
    {"D_029", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_030", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// D_004 and D_005 have the same width, decimals and type, yet need two rows since only D_004 has
// the handler. As in 110, 123, 130 and 131, the box with the handler is the last but one: D_004 of
// five here, D_007 of eight in 123.
constexpr tTRCampLlista kCampsTX115[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002 D_003", 14, 2, tMoneda, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_005", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// D_002-D_006 stands for five amounts and must stop there: stretched to D_008 it would take in
// D_007 and drop its handler.
constexpr tTRCampLlista kCampsTX123[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002-D_006", 14, 2, tMoneda, d_Total},
    {"D_007", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_008", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// All nineteen boxes are amounts, without the leading six-digit field of 110, 115 and 123.
// Seventeen come from the first row; the other two are split so that D_018 alone has the handler.
constexpr tTRCampLlista kCampsTX130[] = {
    {"D_001-D_017", 14, 2, tMoneda, d_Total},
    {"D_018", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_019", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// The first four rows form a numbered series: the arguments 1, 5, 2, 4 run %1 from 01 to 05, in
// two digits, over four rows, which makes twenty fields. The 4 counts the Serie row itself with
// the three %1 rows after it, so adding a row to the series or taking one out must change it too.
constexpr tTRCampLlista kCampsTX131[] = {
    Serie({"D_A%1", 5, 0, tCaracter, d_Total}, 1, 5, 2, 4),
    {"D_R%1", 14, 2, tMoneda, d_Total},
    {"D_P%1", 6, 2, tNumeric, d_Total},
    {"D_I%1", 14, 2, tMoneda, d_Total},
    {"D_001-D_013", 14, 2, tMoneda, d_Total},
    {"D_014", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_015", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// The account and payment fields are written out here because D_CCC is 34 wide, not the 20 of
// kPagament. Two boxes carry the handler, D_002 and D_031, and each needs its own row. The box
// numbers do not ascend (D_006, D_036, D_037, D_007) since the rows follow the table; sorting them
// would reorder the list. D_008 and D_016 have two decimals like the amounts but are tNumeric, so
// they cannot join the tMoneda rows around them.
constexpr tTRCampLlista kCampsTX202[] = {
    {"D_CCC", 34, 0, tNumeric, d_Total},
    {"D_PAG D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_FINI_PIM", 8, 0, tData, d_Total},
    {"D_IND_GEM", 1, 0, tCaracter, d_Total},
    {"D_CNAE", 4, 0, tCaracter, d_Total},
    {"D_ENT_L02 D_ENT_L09 D_VOP_6MI D_ENT_NAV D_REDD D_OP12M", 1, 0, tCaracter, d_Total},
    {"D_FPRO", 1, 0, tNumericPositiu, d_Total},
    {"D_TIPGRA", 5, 0, tCaracter, d_Total},
    {"D_CIFRAN", 1, 0, tNumericPositiu, d_Total},
    {"D_APL_C33", 1, 0, tCaracter, d_Total},
    {"D_001", 14, 2, tMoneda, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_003-D_006 D_036 D_037 D_007", 14, 2, tMoneda, d_Total},
    {"D_008", 16, 2, tNumeric, d_Total},
    {"D_038 D_039 D_009 D_043 D_013 D_044 D_014 D_045 D_046", 14, 2, tMoneda, d_Total},
    {"D_016", 14, 2, tNumeric, d_Total},
    {"D_017 D_047 D_040 D_048 D_049 D_018-D_020", 14, 2, tMoneda, d_Total},
    {"D_021", 6, 2, tNumeric, d_Total},
    {"D_022 D_023", 14, 2, tMoneda, d_Total},
    {"D_024", 6, 2, tNumeric, d_Total},
    {"D_025 D_050 D_042 D_051 D_052 D_026-D_028", 14, 2, tMoneda, d_Total},
    {"D_029", 6, 2, tNumeric, d_Total},
    {"D_030", 14, 2, tMoneda, d_Total},
    {"D_031", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_032-D_034", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// Same three boxes as 190 and 193, but the first d_No field is D_VER2014A here and D_VER2016A
// there, so the blocks are not interchangeable.
constexpr tTRCampLlista kCampsTX180[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002 D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2014A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// First part of the detail fields. The list is cut in two because kImmoble goes between R_EJER_DEV
// and R_PROV_ALQ.
constexpr tTRCampLlista kCampsTXA80[] = {
    {"R_MODALID", 1, 0, tNumeric, d_Total},
    {"R_IMP_BASE", 14, 2, tMoneda, d_Total},
    {"R_TPC_RET", 5, 2, tNumeric, d_Total},
    {"R_IMP_RET", 14, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
};

// Merged into kCampsTXA80, these two fields would move ahead of R_SITUACIO and the list would no
// longer follow the table.
constexpr tTRCampLlista kCampsTXA80B[] = {
    {"R_PROV_ALQ", 2, 0, tNumeric, d_Total},
    {"R_CP", 5, 0, tNumeric, d_Total},
};

// Equal row by row to kCampsTX193, but each return has its own block, so a change to one does not
// reach the other.
constexpr tTRCampLlista kCampsTX190[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002 D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// Names that look alike differ in width: R_H3365 has two digits, R_A3365 one and R_AMOVR two
// again. The rows are therefore cut wherever the width changes, and a new field has to go into a
// row of its own width at its place in the table.
constexpr tTRCampLlista kCampsTXA90[] = {
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_SUBCLAVE", 2, 0, tNumericPositiu, d_Total},
    {"R_PER_DIN R_RET_PRAC R_PER_ESP R_ING_CTA1 R_ING_CTA2 R_PREST_IL R_RPICE_IL R_I_CTR_IL", 14, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
    {"R_CEU_MEL", 1, 0, tCaracter, d_Total},
    {"R_ANO_NAC", 4, 0, tNumeric, d_Total},
    {"R_SIT_FAM", 1, 0, tNumeric, d_Total},
    {"R_NIF_CONY", 9, 0, tCaracter, d_Total},
    {"R_MINUSV R_REL_LAB", 1, 0, tNumeric, d_Total},
    {"R_MOVILI R_PRESVIV", 1, 0, tCaracter, d_Total},
    {"R_REDUCC R_GAS_DED R_PEN_COM R_ANU_ALI", 14, 2, tMoneda, d_Total},
    {"R_HM3A R_HM3AENT", 1, 0, tNumeric, d_Total},
    {"R_HRES R_HRESENT", 2, 0, tNumeric, d_Total},
    {"R_COMPHIJ1-R_COMPHIJ3", 1, 0, tNumeric, d_Total},
    {"R_H3365 R_H3365ENT R_HMOVR R_HMOVRENT R_H65M R_H65MENT", 2, 0, tNumeric, d_Total},
    {"R_AM75A R_AM75AENT R_A75MA R_A75MAENT R_A3365 R_A3365ENT", 1, 0, tNumeric, d_Total},
    {"R_AMOVR R_AMOVRENT R_A65M R_A65MENT", 2, 0, tNumeric, d_Total},
};

constexpr tTRCampLlista kCampsTX193[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002 D_003", 14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// R_IMP_PNL is 12 wide while the other amounts here have 14, so it cannot share the R_IMP_RET row.
// R_IMP_RED and R_IMP_BASE stand apart from R_IMP_PER because R_PENDIENT lies between them in the
// table.
constexpr tTRCampLlista kCampsTXA93[] = {
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_SUBCLAVE", 2, 0, tNumericPositiu, d_Total},
    {"R_MODALID", 1, 0, tNumeric, d_Total},
    {"R_IMP_PER", 14, 2, tMoneda, d_Total},
    {"R_PENDIENT", 1, 0, tCaracter, d_Total},
    {"R_IMP_RED R_IMP_BASE", 14, 2, tMoneda, d_Total},
    {"R_TPC_RET", 5, 2, tNumeric, d_Total},
    {"R_IMP_RET", 14, 2, tMoneda, d_Total},
    {"R_IMP_PNL", 12, 2, tMoneda, d_Total},
    {"R_EJER_DEV", 4, 0, tNumeric, d_Total},
};

// D_IMPONET is 13 wide, where the tMoneda boxes of the other returns in this unit have 14.
constexpr tTRCampLlista kCampsTX184[] = {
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

// The company, period and number fields open the block itself, since their S_ prefix rules out
// kClauDetall, whose names start with R_. The amounts are tNumeric with 13 positions, not tMoneda
// with 14.
constexpr tTRCampLlista kCampsTXA84[] = {
    {"S_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"S_PERIODO", 2, 0, tCaracter, d_Total},
    {"S_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"S_CLVSCA", 3, 0, tCaracter, d_Total},
    {"S_ORDEN", 3, 0, tNumeric, d_Total},
    {"S_PAIS", 2, 0, tCaracter, d_Total},
    {"S_REGRTOS S_TIPO_ACT", 1, 0, tNumeric, d_Total},
    {"S_EPIGRAFE", 4, 0, tNumeric, d_Total},
    {"S_NIF", 9, 0, tCaracter, d_Total},
    {"S_DENOMINA", 20, 0, tCaracter, d_Total},
    {"S_ICR_CBPG", 1, 0, tCaracter, d_No},
    {"S_FECHA", 8, 0, tData, d_Total},
    {"S_VALORL S_VALORA S_09-S_16", 13, 2, tNumeric, d_Total},
    {"S_SITUACIO", 1, 0, tNumeric, d_Total},
    {"S_REF_CAT", 20, 0, tCaracter, d_Total},
    {"S_G_PERS S_G_AT_BYS S_G_TRFDED S_G_OTROS", 13, 2, tNumeric, d_Total},
};

// Like kCampsTXA84 it brings its own key, here with the M_ prefix, but M_NIF comes before M_CLVSCA
// and M_ORDEN, while S_NIF comes after their S_ counterparts. M_PORPART keeps four decimals and
// M_TPC_TIT two.
constexpr tTRCampLlista kCampsTXB84[] = {
    {"M_EMPRESA", 3, 0, tNumericPositiu, d_Lectura},
    {"M_PERIODO", 2, 0, tCaracter, d_Total},
    {"M_NUM_DEC", 1, 0, tNumeric, d_Total},
    {"M_NIF", 9, 0, tCaracter, d_Total},
    {"M_CLVSCA", 3, 0, tCaracter, d_Total},
    {"M_ORDEN", 3, 0, tNumeric, d_Total},
    {"M_NOMBRE", 30, 0, tCaracter, d_Total},
    {"M_IMPORTE M_REDUCCIO M_PROV_DED", 13, 2, tNumeric, d_Total},
    {"M_NIFREP", 9, 0, tCaracter, d_Total},
    {"M_CODPROV", 2, 0, tNumeric, d_Total},
    {"M_PAIS", 2, 0, tCaracter, d_Total},
    {"M_TIPOPART", 1, 0, tNumeric, d_Total},
    {"M_DOMIFIS", 40, 0, tCaracter, d_Total},
    {"M_MIEM3112", 1, 0, tCaracter, d_Total},
    {"M_MIEMDIAS", 3, 0, tNumeric, d_Total},
    {"M_PORPART", 8, 4, tNumeric, d_Total},
    {"M_NATURAL M_SITUACIO", 1, 0, tNumeric, d_Total},
    {"M_REF_CAT", 20, 0, tCaracter, d_Total},
    {"M_CLV_DEC", 1, 0, tCaracter, d_Total},
    {"M_TPC_TIT", 6, 2, tNumeric, d_Total},
};

}  // namespace

void DefineixCampsTX110(TCampoDefs& parCamps)
{
    // Key, presentation, payment, then the return's own boxes; 115, 123, 130 and 131 use the same
    // order. Moving a block moves its fields in the resulting list.
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kPagament, kCampsTX110});
}

void DefineixCampsTX115(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kPagament, kCampsTX115});
}

void DefineixCampsTX123(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kPagament, kCampsTX123});
}

void DefineixCampsTX130(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kPagament, kCampsTX130});
}

void DefineixCampsTX131(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kPagament, kCampsTX131});
}

void DefineixCampsTX202(TCampoDefs& parCamps)
{
    // kPagament stays out because kCampsTX202 already defines D_CCC, D_PAG and D_USUARIO; adding
    // it would list those names twice.
    OmpleCampsTX(parCamps, {kClauDeclaracio, kPresentacio, kCampsTX202});
}

void DefineixCampsTX180(TCampoDefs& parCamps)
{
    // kResum replaces both kPresentacio and kPagament. It shares D_REF_COMP, D_FECHA and D_IND_PRE
    // with the first and D_USUARIO with the second, so using them together would repeat names.
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX180});
}

void DefineixCampsTXA80(TCampoDefs& parCamps)
{
    // No name occurs in two of these five blocks; a field added to one has to be checked against
    // the other four.
    OmpleCampsTX(parCamps, {kClauDetall, kPerceptor, kCampsTXA80, kImmoble, kCampsTXA80B});
}

void DefineixCampsTX190(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX190});
}

void DefineixCampsTXA90(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kPerceptor, kCampsTXA90});
}

void DefineixCampsTX193(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX193});
}

void DefineixCampsTXA93(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kPerceptor, kCampsTXA93});
}

void DefineixCampsTX184(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX184});
}

void DefineixCampsTXA84(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXA84});
}

void DefineixCampsTXB84(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kCampsTXB84});
}
