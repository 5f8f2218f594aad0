/*
 * Describes the columns of the old tax program's VAT and third-party declarations, models 303,
 * 340, 347, 349 and 390, and of their detail tables. The rows have the same form as in the general
 * tables, with ranges such as "D_009-D_016" added for consecutive numbers. Large tables are cut
 * into several arrays wherever a shared block or a repeated activity block has to come in between.
 * The Defineix routines then put the pieces together, starting with the key block of a declaration
 * or of a detail table. The order of the pieces and of the rows is the order of the file, so
 * neither can be sorted by box number.
 */
#include "TXVAR.Camps.IVA.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

// Activities 00 to 05 of models 303 and 390.
constexpr tTRCampLlista kActivitatsDeclarades[] = {
    Serie({"D_AC%1", 40, 0, tCaracter, d_Total}, 0, 5, 2, 3),
    {"D_CL%1", 1, 0, tNumeric, d_Total},
    {"D_EP%1", 6, 0, tCaracter, d_Total},
    {"D_DA00", 1, 0, tCaracter, d_Total},
};

// Fields 4 to 10 of the four books of model 340.
constexpr tTRCampLlista kCapLlibre340[] = {
    {"R_NUM_IVA", 7, 0, tCaracter, d_Total},
    {"R_TIP_NIF", 1, 0, tNumeric, d_Total},
    {"R_NIF_DEC", 14, 0, tCaracter, d_Total},
    {"R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PAIS", 2, 0, tCaracter, d_Total},
    {"R_CLV_OP", 1, 0, tCaracter, d_Total},
};

// Numbers that replace "%1" in both activity blocks, for models 303 and 390 alike. "D_%1COD"
// becomes D_1COD to D_4COD, so the 35 fields of kActivitat303 give 140 and the 24 of kActivitat390
// give 96. Inside those blocks "%1" is taken by the activity, and a series uses "%2" with two
// digits: activity 3 and number 5 give D_MO3U05 and D_MO3I05. Another number here would add fields
// to both models.
constexpr quint16 kActivitatsSimplificat[] = {1, 2, 3, 4};

// Simplified-regime activity "%1" of model 390.
constexpr tTRCampLlista kActivitat390[] = {
    {"D_E%1_66", 6, 0, tCaracter, d_Total},
    Serie({"D_MO%1U%2", 11, 2, tNumeric, d_Total}, 1, 7, 2, 2),
    {"D_MO%1I%2", 14, 2, tMoneda, d_Total},
    {"D_%1C_00 D_%1LORC D_%1D_00", 14, 2, tMoneda, d_Total},
    {"D_%1E_00", 4, 2, tNumeric, d_Total},
    {"D_%1F_00", 14, 2, tMoneda, d_Total},
    {"D_%1G_00", 2, 0, tNumeric, d_Total},
    {"D_%1H_00 D_%1I_00 D_%1J_00", 14, 2, tMoneda, d_Total},
};

// Simplified-regime activity "%1" of model 303.
constexpr tTRCampLlista kActivitat303[] = {
    {"D_%1COD", 2, 0, tNumeric, d_Total},
    {"D_%1VI", 14, 2, tMoneda, d_Total},
    {"D_%1IC", 7, 5, tNumeric, d_Total},
    {"D_%1CD", 14, 2, tMoneda, d_Total},
    {"D_%1PIC", 6, 2, tNumeric, d_Total},
    {"D_%1IC_A D_%1CSOC D_%1CARS_B", 14, 2, tMoneda, d_Total},
    {"D_E%1IAE", 6, 0, tCaracter, d_Total},
    Serie({"D_M%1U%2", 11, 2, tNumeric, d_Total}, 1, 7, 2, 2),
    {"D_M%1I%2", 14, 2, tMoneda, d_Total},
    {"D_%1C D_%1D", 14, 2, tMoneda, d_Total},
    {"D_%1Z", 4, 2, tNumeric, d_Total},
    {"D_%1E", 6, 2, tNumeric, d_Total},
    {"D_%1F D_%1G", 14, 2, tMoneda, d_Total},
    {"D_%1H", 4, 2, tNumeric, d_Total},
    {"D_%1I", 14, 2, tMoneda, d_Total},
    {"D_%1J", 6, 2, tNumeric, d_Total},
    {"D_%1K D_%1L D_%1M", 14, 2, tMoneda, d_Total},
};

// First part of model 303, up to box 46. A range includes both ends: D_009-D_016 is eight amounts
// between the rates D_008 and D_017, which have rows of their own. The series 28 to 39 is written
// with three digits and covers eight rows, from D_028 and D_028_4 to D_039_21, 96 fields in all.
// D_044 has the format of its neighbours but stands alone because it names an activation routine.
constexpr tTRCampLlista kCampsTX303[] = {
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_COBRO", 1, 0, tCaracter, d_Total},
    {"D_IND_PRE D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 34, 0, tCaracter, d_Total},
    {"D_PAG D_REG_DEV D_USUARIO D_REG_SIM D_AUT_CON D_CACR_SN D_IVA_CAJ D_DIVA_CAJ D_PRO_ESP D_RPROESP",
     1, 0, tCaracter, d_Total},
    {"D_FECCACR", 8, 0, tData, d_Total},
    {"D_CACR_AU", 1, 0, tCaracter, d_Total},
    {"D_001", 14, 2, tMoneda, d_Total},
    {"D_002", 5, 2, tNumeric, d_Total},
    {"D_003 D_004", 14, 2, tMoneda, d_Total},
    {"D_005", 5, 2, tNumeric, d_Total},
    {"D_006 D_007", 14, 2, tMoneda, d_Total},
    {"D_008", 5, 2, tNumeric, d_Total},
    {"D_009-D_016", 14, 2, tMoneda, d_Total},
    {"D_017", 5, 2, tNumeric, d_Total},
    {"D_018 D_019", 14, 2, tMoneda, d_Total},
    {"D_020", 5, 2, tNumeric, d_Total},
    {"D_021 D_022", 14, 2, tMoneda, d_Total},
    {"D_023", 5, 2, tNumeric, d_Total},
    {"D_024-D_027", 14, 2, tMoneda, d_Total},
    Serie({"D_%1", 14, 2, tMoneda, d_Total}, 28, 39, 3, 8),
    {"D_%1_4", 14, 2, tMoneda, d_Total},
    {"D_%1_7", 14, 2, tMoneda, d_Total},
    {"D_%1_8", 14, 2, tMoneda, d_Total},
    {"D_%1_10", 14, 2, tMoneda, d_Total},
    {"D_%1_16", 14, 2, tMoneda, d_Total},
    {"D_%1_18", 14, 2, tMoneda, d_Total},
    {"D_%1_21", 14, 2, tMoneda, d_Total},
    {"D_040-D_043", 14, 2, tMoneda, d_Total},
    {"D_044", 14, 2, tMoneda, d_Total, nullptr, "ActivaDarrerPeriode"},
    {"D_045 D_046", 14, 2, tMoneda, d_Total},
};

// These 19 amounts form an array of their own because they lie between the simplified-regime
// activities and the declared activities. Box 63 is followed by 74 and 75, not by 64, which comes
// in kCampsTX303C.
constexpr tTRCampLlista kCampsTX303B[] = {
    {"D_047-D_063 D_074 D_075", 14, 2, tMoneda, d_Total},
};

// Boxes follow the file and not their numbers: D_077 lies between D_066 and D_067, so
// "D_066-D_069" would lose its place. D_065 is a percentage, and D_070 has a row of its own for
// its activation routine.
constexpr tTRCampLlista kCampsTX303C[] = {
    {"D_080-D_088 D_076 D_064", 14, 2, tMoneda, d_Total},
    {"D_065", 6, 2, tNumeric, d_Total},
    {"D_066 D_077 D_067-D_069", 14, 2, tMoneda, d_Total},
    {"D_070", 14, 2, tMoneda, d_Total, nullptr, "ActivaNomesComplementaria"},
    {"D_071-D_073", 14, 2, tMoneda, d_Total},
    {"D_VER2015B", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// After the overall totals, four groups repeat a count, a base, a tax amount and a total under the
// prefixes D_FE_, D_FR_, D_BV_ and D_OI_. The counts have eight digits in the first two groups and
// six in the last two. Amounts are one position wider than the 14 of the other declarations.
constexpr tTRCampLlista kCampsTX340[] = {
    {"D_CE_IVA", 16, 0, tCaracter, d_Total},
    {"D_LRBI_P", 3, 0, tNumeric, d_Total},
    {"D_LRBI_R", 13, 2, tMoneda, d_Total},
    {"D_NUM_REG", 8, 0, tNumeric, d_Total},
    {"D_B_IMPO D_IMP_IVA D_TOTAL", 15, 2, tMoneda, d_Total},
    {"D_FE_NUM", 8, 0, tNumeric, d_Total},
    {"D_FE_BIMP D_FE_IVA D_FE_TOTAL", 15, 2, tMoneda, d_Total},
    {"D_FR_NUM", 8, 0, tNumeric, d_Total},
    {"D_FR_BIMP D_FR_IVA D_FR_TOTAL", 15, 2, tMoneda, d_Total},
    {"D_BV_NUM", 6, 0, tNumeric, d_Total},
    {"D_BV_BIMP D_BV_IVA D_BV_TOTAL", 15, 2, tMoneda, d_Total},
    {"D_OI_NUM", 6, 0, tNumeric, d_Total},
    {"D_OI_BIMP D_OI_IVA D_OI_TOTAL", 15, 2, tMoneda, d_Total},
    {"D_VER2012A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// Follows kCapLlibre340, so R_FECH_EXP is field 11. The first three rows, with dates, rate and
// amounts, are the same in the four book tables, and a change of format there has to be repeated
// in each. The last four fields describe a collection, as those of kCampsTXB40 describe a payment.
constexpr tTRCampLlista kCampsTXA40[] = {
    {"R_FECH_EXP R_FECH_OP", 8, 0, tData, d_Total},
    {"R_POR_IVA", 6, 2, tNumeric, d_Total},
    {"R_B_IMPO R_IMP_IVA R_TOTAL R_B_IMPOCO", 13, 2, tMoneda, d_Total},
    {"R_NUM_DOC", 8, 0, tCaracter, d_Total},
    {"R_NFAC_ACU", 4, 0, tNumeric, d_Total},
    {"R_NRFAC", 1, 0, tNumeric, d_Total},
    {"R_PTIK R_UTIK", 6, 0, tNumeric, d_Total},
    {"R_NUM_DOCR", 8, 0, tCaracter, d_Total},
    {"R_POR_REQ", 5, 2, tNumeric, d_Total},
    {"R_IMP_REQ", 13, 2, tMoneda, d_Total},
    {"R_SIT_INM", 1, 0, tNumeric, d_Total},
    {"R_REF_CAT", 25, 0, tCaracter, d_Total},
    {"R_IMP_MET", 13, 2, tMoneda, d_Total},
    {"R_EJERC", 4, 0, tNumeric, d_Total},
    {"R_IMP_TR_I", 13, 2, tMoneda, d_Total},
    {"R_FEC_COB", 8, 0, tData, d_Total},
    {"R_IMP_COB", 13, 2, tMoneda, d_Total},
    {"R_MED_COB", 1, 0, tCaracter, d_Total},
    {"R_IBAN_CHE", 34, 0, tCaracter, d_Total},
};

// R_NUM_DOC has 25 characters in this book and 8 in the other three, so a document number taken
// from here may not fit a column sized for the others.
constexpr tTRCampLlista kCampsTXB40[] = {
    {"R_FECH_EXP R_FECH_OP", 8, 0, tData, d_Total},
    {"R_POR_IVA", 6, 2, tNumeric, d_Total},
    {"R_B_IMPO R_IMP_IVA R_TOTAL R_B_IMPOCO", 13, 2, tMoneda, d_Total},
    {"R_NUM_DOC", 25, 0, tCaracter, d_Total},
    {"R_NFAC_ACU", 4, 0, tNumeric, d_Total},
    {"R_NRFAC", 1, 0, tNumeric, d_Total},
    {"R_PTIK R_UTIK", 6, 0, tNumeric, d_Total},
    {"R_IMP_DED", 13, 2, tMoneda, d_Total},
    {"R_FEC_PAG", 8, 0, tData, d_Total},
    {"R_IMP_PAG", 13, 2, tMoneda, d_Total},
    {"R_MED_PAG", 1, 0, tCaracter, d_Total},
    {"R_IBAN_CHE", 34, 0, tCaracter, d_Total},
};

// R_NUM_DOC and R_NUM_ENT share a row because they are neighbours with one format. R_REG_DED is an
// amount in spite of standing among descriptive fields.
constexpr tTRCampLlista kCampsTXC40[] = {
    {"R_FECH_EXP R_FECH_OP", 8, 0, tData, d_Total},
    {"R_POR_IVA", 6, 2, tNumeric, d_Total},
    {"R_B_IMPO R_IMP_IVA R_TOTAL R_B_IMPOCO", 13, 2, tMoneda, d_Total},
    {"R_NUM_DOC R_NUM_ENT", 8, 0, tCaracter, d_Total},
    {"R_REG_DED", 13, 2, tMoneda, d_Total},
    {"R_FECH_UT", 8, 0, tData, d_Total},
    {"R_DESC_BI", 17, 0, tCaracter, d_Total},
};

// The postal code R_CP is text of ten characters, whereas kCampsTXB47B has it as a five-digit
// number.
constexpr tTRCampLlista kCampsTXD40[] = {
    {"R_FECH_EXP R_FECH_OP", 8, 0, tData, d_Total},
    {"R_POR_IVA", 6, 2, tNumeric, d_Total},
    {"R_B_IMPO R_IMP_IVA R_TOTAL R_B_IMPOCO", 13, 2, tMoneda, d_Total},
    {"R_NUM_DOC", 8, 0, tCaracter, d_Total},
    {"R_TIP_OPIC R_CLV_DCL", 1, 0, tCaracter, d_Total},
    {"R_PAIS_MI", 2, 0, tCaracter, d_Total},
    {"R_PLAZO", 3, 0, tNumeric, d_Total},
    {"R_DESCRIP", 30, 0, tCaracter, d_Total},
    {"R_DOMICIL", 40, 0, tCaracter, d_Total},
    {"R_POBLACIO", 20, 0, tCaracter, d_Total},
    {"R_CP", 10, 0, tCaracter, d_Total},
    {"R_OTRA_DOC", 40, 0, tCaracter, d_Total},
};

// Counts and amounts alternate, so each box needs its own row. Names and order are those of
// kCampsTX349, but the counts have six digits here and nine there, and the version mark exists
// only here.
constexpr tTRCampLlista kCampsTX347[] = {
    {"D_001", 6, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 6, 0, tNumeric, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"D_VER2014A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// A series without further arguments covers only its own row: R_IMP%1T gives R_IMP1T to R_IMP4T.
// The second series, R_IMPTI%1T, follows R_IMP_TRI just as the first follows R_IMPORTE, a yearly
// amount and then its four parts. R_NIF_DEC has 15 characters against the 9 of kCampsTXB47.
constexpr tTRCampLlista kCampsTXA47[] = {
    {"R_NIF_DEC", 15, 0, tCaracter, d_Total},
    {"R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
    {"R_PAIS", 3, 0, tCaracter, d_Total},
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_IMPORTE", 14, 2, tMoneda, d_Total},
    Serie({"R_IMP%1T", 14, 2, tMoneda, d_Total}, 1, 4),
    {"R_OPE_SEG R_ARR_LOC R_IVA_CAJ R_OPE_ISP R_REG_ADU", 1, 0, tCaracter, d_Total},
    {"R_IMP_MET", 14, 2, tMoneda, d_Total},
    {"R_EJERC", 4, 0, tNumeric, d_Total},
    {"R_IMP_TRI", 14, 2, tMoneda, d_Total},
    Serie({"R_IMPTI%1T", 14, 2, tMoneda, d_Total}, 1, 4),
    {"R_IMP_CAJ", 14, 2, tMoneda, d_Total},
};

// First half of the table; kImmoble comes between R_IMPORTE and the province of kCampsTXB47B, so
// the two arrays cannot be joined.
constexpr tTRCampLlista kCampsTXB47[] = {
    {"R_NIF_DEC R_NIF_REP", 9, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_IMPORTE", 14, 2, tMoneda, d_Total},
};

constexpr tTRCampLlista kCampsTXB47B[] = {
    {"R_PROVIN", 2, 0, tNumeric, d_Total},
    {"R_CP", 5, 0, tNumeric, d_Total},
};

// Has no version mark before the memo, unlike models 303, 340, 347 and 390.
constexpr tTRCampLlista kCampsTX349[] = {
    {"D_001", 9, 0, tNumeric, d_Total},
    {"D_002", 14, 2, tMoneda, d_Total},
    {"D_003", 9, 0, tNumeric, d_Total},
    {"D_004", 14, 2, tMoneda, d_Total},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

constexpr tTRCampLlista kCampsTXA49[] = {
    {"R_PAIS", 2, 0, tCaracter, d_Total},
    {"R_NIF_COM", 15, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_IMPORTE", 14, 2, tMoneda, d_Total},
};

// Begins with the same four rows as kCampsTXA49. The year and period come before the amount, and
// R_IMP_ANT is added after it, so fields match by name between the two tables but not by position.
constexpr tTRCampLlista kCampsTXB49[] = {
    {"R_PAIS", 2, 0, tCaracter, d_Total},
    {"R_NIF_COM", 15, 0, tCaracter, d_Total},
    {"R_NOMBRE", 40, 0, tCaracter, d_Total},
    {"R_CLAVE", 1, 0, tCaracter, d_Total},
    {"R_EJERC", 4, 0, tNumeric, d_Total},
    {"R_PERIOD", 2, 0, tCaracter, d_Total},
    {"R_IMPORTE R_IMP_ANT", 14, 2, tMoneda, d_Total},
};

// Ends where the declared activities begin; in model 303 the same shared block comes much later,
// after box 75.
constexpr tTRCampLlista kCampsTX390[] = {
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_IND_PRE", 1, 0, tCaracter, d_No},
    {"D_USUARIO D_REG_DEV D_RG_GENT", 1, 0, tCaracter, d_Total},
    {"D_N_GRUPO", 7, 0, tCaracter, d_Total},
    {"D_GR_DOMI D_GR_DEPE D_TRE_163", 1, 0, tCaracter, d_Total},
    {"D_NIF_EDOM", 9, 0, tCaracter, d_Total},
    {"D_AL_UPER D_CACR_SN D_ALUP_DC D_IVA_CAJ D_DIVA_CAJ", 1, 0, tCaracter, d_Total},
};

constexpr tTRCampLlista kCampsTX390B[] = {
    {"D_NIFC00", 9, 0, tCaracter, d_Total},
    {"D_RZSC00", 37, 0, tCaracter, d_Total},
};

// One row for a long run of amounts with the same format. The numbers jump, as with D_643-D_648
// between D_505 and D_007, so a box is found by its name and never by counting. The string is made
// of joined literals, and the blank that ends each piece keeps the last name of one from merging
// with the first of the next.
constexpr tTRCampLlista kCampsTX390C[] = {
    {"D_001-D_006 D_500-D_505 D_643-D_648 D_007-D_014 D_021-D_026 D_545-D_548 D_551 D_552 D_027-D_030 D_649 "
     "D_650 D_031-D_036 D_599-D_602 D_041-D_047 D_190-D_193 D_555 D_556 D_603 D_604 D_194 D_195 D_557 D_558 "
     "D_605 D_606 D_048 D_049 D_506-D_509 D_559 D_560 D_607 D_608 D_510 D_511 D_561 D_562 D_609 D_610 D_512 "
     "D_513 D_196-D_199 D_563 D_564 D_611 D_612 D_200 D_201 D_565 D_566 D_613 D_614 D_050 D_051 D_514-D_517 "
     "D_567 D_568 D_615 D_616 D_518 D_519 D_569 D_570 D_617 D_618 D_520 D_521 D_202-D_205 D_571 D_572 D_619 "
     "D_620 D_206 D_207 D_573 D_574 D_621 D_622 D_052 D_053 D_208-D_211 D_575 D_576 D_623 D_624 D_212 D_213 "
     "D_577 D_578 D_625 D_626 D_054 D_055 D_214-D_217 D_579 D_580 D_627 D_628 D_218 D_219 D_581 D_582 D_629 "
     "D_630 D_056 D_057 D_220-D_223 D_583 D_584 D_631 D_632 D_224 D_225 D_585 D_586 D_633 D_634 D_058 D_059 "
     "D_587-D_592 D_635 D_636 D_593-D_596 D_637 D_638 D_597 D_598 D_060 D_061 D_639 D_062 D_651 D_652 D_063 "
     "D_522 D_064 D_065",
     14, 2, tMoneda, d_Total},
};

// This array is not an activity block, so "%1" is the number of the series. The first runs from 1
// to 5 with two digits over six rows, D_AAC_01 to D_AAK_05, 30 fields; the second from 1 to 9 with
// one digit over six rows, D_AD1_00 to D_9_118, 54 fields. A row added to either group needs the
// count in its Serie raised. D_087-D_091 are percentages between amounts.
constexpr tTRCampLlista kCampsTX390D[] = {
    Serie({"D_AAC_%1", 2, 0, tNumeric, d_Total}, 1, 5, 2, 6),
    {"D_AAV_%1", 14, 2, tMoneda, d_Total},
    {"D_AAI_%1", 5, 3, tNumeric, d_Total},
    {"D_AAD_%1", 14, 2, tMoneda, d_Total},
    {"D_AAS_%1", 14, 2, tMoneda, d_Total},
    {"D_AAK_%1", 14, 2, tMoneda, d_Total},
    {"D_074-D_083 D_658 D_084 D_659 D_085 D_086", 14, 2, tMoneda, d_Total},
    {"D_087-D_091", 5, 2, tNumeric, d_Total},
    {"D_092-D_096 D_524 D_097 D_098 D_525 D_526 D_099 D_653 D_103-D_105 D_110 D_112 D_100-D_102 D_227 D_228 "
     "D_106-D_108 D_230 D_109 D_231 D_232 D_111 D_113 D_523 D_654-D_657",
     14, 2, tMoneda, d_Total},
    Serie({"D_AD%1_00", 40, 0, tCaracter, d_Total}, 1, 9, 1, 6),
    {"D_%1_114", 3, 0, tCaracter, d_Total},
    {"D_%1_115", 14, 2, tMoneda, d_Total},
    {"D_%1_116", 14, 2, tMoneda, d_Total},
    {"D_%1_117", 1, 0, tCaracter, d_Total},
    {"D_%1_118", 6, 2, tNumeric, d_Total},
    {"D_139-D_152 D_640 D_153-D_169 D_641 D_170-D_186 D_642 D_187-D_189", 14, 2, tMoneda, d_Total},
    {"D_VER2015A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

}  // namespace

void DefineixCampsTX303(TCampoDefs& parCamps)
{
    // Only the activity block is built with tTRBloc and its numbers; as a plain array its "%1"
    // would have no activity number to take. The three own arrays must stay in this order around
    // the two activity blocks.
    OmpleCampsTX(parCamps,
                 {kClauDeclaracio, kCampsTX303, tTRBloc(kActivitat303, kActivitatsSimplificat), kCampsTX303B,
                  kActivitatsDeclarades, kCampsTX303C});
}

void DefineixCampsTX340(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX340});
}

void DefineixCampsTXA40(TCampoDefs& parCamps)
{
    // The four book routines differ only in the last block, so a change to kCapLlibre340 reaches
    // all of them.
    OmpleCampsTX(parCamps, {kClauDetall, kCapLlibre340, kCampsTXA40});
}

void DefineixCampsTXB40(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCapLlibre340, kCampsTXB40});
}

void DefineixCampsTXC40(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCapLlibre340, kCampsTXC40});
}

void DefineixCampsTXD40(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCapLlibre340, kCampsTXD40});
}

void DefineixCampsTX347(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX347});
}

void DefineixCampsTXA47(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXA47});
}

void DefineixCampsTXB47(TCampoDefs& parCamps)
{
    // The real-estate table is the only one here that places kImmoble, between its two own halves.
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXB47, kImmoble, kCampsTXB47B});
}

void DefineixCampsTX349(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDeclaracio, kResum, kCampsTX349});
}

void DefineixCampsTXA49(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXA49});
}

void DefineixCampsTXB49(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXB49});
}

void DefineixCampsTX390(TCampoDefs& parCamps)
{
    // The declared activities come before kCampsTX390B and the simplified-regime ones only after
    // the long run of amounts. Moving a block shifts every later field of the definition.
    OmpleCampsTX(parCamps,
                 {kClauDeclaracio, kCampsTX390, kActivitatsDeclarades, kCampsTX390B, kRepresentants, kCampsTX390C,
                  tTRBloc(kActivitat390, kActivitatsSimplificat), kCampsTX390D});
}
