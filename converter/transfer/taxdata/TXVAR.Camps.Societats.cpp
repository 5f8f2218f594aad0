/*
 * Gives the three tables of this return their field lists, built from constant blocks that
 * OmpleCampsTX appends in the order given. The main table is one long record with a field for each
 * box, while the two detail tables hold rows that start with the shared kClauDetall key. As rows
 * follow the order of the table, box numbers jump back and forth and must not be sorted.
 */
#include "TXVAR.Camps.Societats.h"

#include "TXVAR.Camps.h"

namespace {

using enum TM61TipusEdit;

// The part of the record that comes before the representatives. It spells out its presentation
// fields because D_COBRO stands between D_FECHA and D_IND_PRE, which no shared block allows for.
// D_CCC is text of 34 positions here.
constexpr tTRCampLlista kCampsTX200[] = {
    {"D_REF_COMP", 16, 0, tCaracter, d_Total},
    {"D_FECHA", 8, 0, tData, d_Total},
    {"D_COBRO", 1, 0, tCaracter, d_Total},
    {"D_IND_PRE D_SOL_NRC", 1, 0, tCaracter, d_No},
    {"D_NRC", 22, 0, tCaracter, d_Total},
    {"D_CCC", 34, 0, tCaracter, d_Total},
    {"D_PAG D_USUARIO", 1, 0, tCaracter, d_Total},
    {"D_TIPO", 1, 0, tNumericPositiu, d_Total},
    {"D_FCH_INI D_FCH_FIN", 8, 0, tData, d_Total},
    {"D_CNAE", 4, 0, tCaracter, d_Total},
    {"D_CL_MAR01-D_CL_MAR09 D_EC_BAL D_EC_PYG", 5, 0, tCaracter, d_Total},
    {"D_040", 7, 0, tCaracter, d_Total},
    {"D_NIF_SOD", 9, 0, tCaracter, d_Total},
    {"D_NIF_SODE", 15, 0, tCaracter, d_Total},
    {"D_041 D_042", 7, 2, tNumeric, d_Total},
    {"D_NOM_SEC", 20, 0, tCaracter, d_Total},
    {"D_NIF_SEC", 9, 0, tCaracter, d_Total},
    {"D_FCH_IRNR", 8, 0, tData, d_Total},
};

// Long name lists are split into adjacent literals that the compiler joins, so the blank before
// each closing quote is needed: without it "D_1034 " and "D_1330" would become the single name
// D_1034D_1330. Boxes such as D_558 or D_060 break up the amount rows because their width or
// decimals differ. The Serie arguments 1, 5, 1, 9 run %1 from 1 to 5 in one digit over nine rows,
// D_OFU_OPE to D_OFU_RNI, which makes 45 fields; the 9 must follow any change in the number of
// those rows.
constexpr tTRCampLlista kCampsTX200B[] = {
    {"D_P02_INF D_P02_ESP", 6, 2, tNumeric, d_Total},
    {"D_301 D_302 D_501 D_1230 D_1231 D_417 D_418 D_578 D_1029-D_1031 D_550 D_1032 D_547 D_552 D_1033 D_1034 "
     "D_1330 D_555 D_556 D_559 D_1035 D_520 D_521 D_545 D_593 D_1509 D_1510",
     14, 2, tMoneda, d_Total},
    {"D_558", 5, 2, tNumeric, d_Total},
    {"D_560 D_210 D_480 D_408 D_1037 D_561 D_1285 D_1286 D_1331 D_562 D_1038 D_567 D_568 D_563 D_566 D_576 "
     "D_569 D_570 D_1344 D_1280 D_572 D_571 D_573 D_575 D_577 D_581-D_583 D_585 D_584 D_588 D_1039 D_565 D_590 "
     "D_399 D_082 D_1040 D_1041 D_592 D_595-D_597 D_599 D_601 D_603 D_605 D_611 D_615 D_633 D_617 D_619 D_1234 "
     "D_083 D_1200 D_1042 D_621 D_1020 D_1021",
     14, 2, tMoneda, d_Total},
    {"D_103B D_103E D_103C D_103D", 8, 4, tNumeric, d_Total},
    {"D_974 D_650-D_654 D_1270 D_1271 D_1522 D_655 D_656 D_658-D_660 D_662 D_664-D_666", 14, 2, tMoneda, d_Total},
    {"D_NRS_1-D_NRS_3 D_NJIDEC D_NJICOA", 22, 0, tCaracter, d_Total},
    {"D_1240-D_1260 D_1140 D_393 D_150 D_506 D_987", 14, 2, tMoneda, d_Total},
    {"D_NIF_GS1-D_NIF_GS9", 9, 0, tCaracter, d_Total},
    {"D_988", 14, 2, tMoneda, d_Total},
    {"D_NUM_PER", 3, 0, tNumericPositiu, d_Total},
    {"D_NIF_EP1-D_NIF_EP5", 9, 0, tCaracter, d_Total},
    {"D_989", 14, 2, tMoneda, d_Total},
    {"D_N_BUQUES", 4, 0, tNumeric, d_Total},
    {"D_630-D_632 D_579 D_089 D_094 D_095 D_097 D_098 D_047 D_048 D_524-D_527 D_922-D_925 D_927 D_928 D_938 "
     "D_996 D_020 D_021 D_COO_C1-D_COO_C11 D_COO_E1-D_COO_E9 D_COO_E11 D_553 D_554",
     14, 2, tMoneda, d_Total},
    Serie({"D_OFU_OPE%1", 1, 0, tCaracter, d_Total}, 1, 5, 1, 9),
    {"D_OFUNIFT%1", 9, 0, tCaracter, d_Total},
    {"D_OFUNOMT%1", 35, 0, tCaracter, d_Total},
    {"D_OFUNIFA%1", 9, 0, tCaracter, d_Total},
    {"D_OFUNOMA%1", 35, 0, tCaracter, d_Total},
    {"D_OFU_FCH%1", 8, 0, tData, d_Total},
    {"D_OFU_VAE%1", 14, 2, tMoneda, d_Total},
    {"D_OFU_VAR%1", 14, 2, tMoneda, d_Total},
    {"D_OFU_RNI%1", 14, 2, tMoneda, d_Total},
    {"D_060", 8, 4, tNumeric, d_Total},
    {"D_1227 D_1228", 14, 4, tNumeric, d_Total},
    {"D_UTE_BB D_UTE_BDT D_UTE_BDI D_062 D_UTE_NO_T D_UTE_SI_T D_387 D_050-D_056", 14, 2, tMoneda, d_Total},
    {"D_626-D_629 D_625", 6, 2, tNumeric, d_Total},
    {"D_420 D_421 D_426 D_427 D_600 D_402 D_442-D_444 D_602 D_445-D_448 D_604 D_449-D_451 D_465 D_606 "
     "D_474-D_477 D_612 D_482-D_485 D_616 D_913-D_916 D_642 D_486-D_489 D_618 D_490-D_493 D_620 D_1334-D_1337 "
     "D_1332 D_1338-D_1341 D_1333 D_494-D_497 D_622 D_1300-D_1303 D_1043 D_1305-D_1308 D_1044",
     14, 2, tMoneda, d_Total},
    {"D_VER2016A", 1, 0, tCaracter, d_No},
    {"OBSERVAC", 10, 0, ttMemo, d_No},
};

// Keys and amounts alternate, but their numbers are written differently: R_CLAVE1 goes with
// R_IMPORT01, and only at R_CLAVE10 and R_IMPORT10 do both have two digits. One numbered series
// could not produce both spellings, and R_POR_PRT also separates the third pair from the fourth.
// R_IMPORT11, R_IMP_11P, R_IMPORT12 and R_IMPORT13 have no key field of their own.
constexpr tTRCampLlista kCampsTXA00[] = {
    {"R_CONTENT", 12, 0, tCaracter, d_Lectura},
    {"R_NIF", 20, 0, tCaracter, d_Total},
    {"R_FJ R_RPTE R_TIP_RX", 1, 0, tCaracter, d_Total},
    {"R_NOMBRE R_DOMPAI", 40, 0, tCaracter, d_Total},
    {"R_PROVIN", 2, 0, tCaracter, d_Total},
    {"R_OPERAC", 20, 0, tCaracter, d_Total},
    {"R_ENTIDAD", 50, 0, tCaracter, d_Total},
    {"R_CLAVE", 5, 0, tCaracter, d_Total},
    {"R_EJERC", 4, 0, tCaracter, d_Total},
    {"R_CLAVE1", 5, 0, tCaracter, d_Total},
    {"R_IMPORT01", 14, 2, tMoneda, d_Total},
    {"R_CLAVE2", 5, 0, tCaracter, d_Total},
    {"R_IMPORT02", 14, 2, tMoneda, d_Total},
    {"R_CLAVE3", 5, 0, tCaracter, d_Total},
    {"R_IMPORT03", 14, 2, tMoneda, d_Total},
    {"R_POR_PRT", 8, 4, tNumeric, d_Total},
    {"R_CLAVE4", 5, 0, tCaracter, d_Total},
    {"R_IMPORT04", 14, 2, tMoneda, d_Total},
    {"R_CLAVE5", 5, 0, tCaracter, d_Total},
    {"R_IMPORT05", 14, 2, tMoneda, d_Total},
    {"R_CLAVE6", 5, 0, tCaracter, d_Total},
    {"R_IMPORT06", 14, 2, tMoneda, d_Total},
    {"R_CLAVE7", 5, 0, tCaracter, d_Total},
    {"R_IMPORT07", 14, 2, tMoneda, d_Total},
    {"R_CLAVE8", 5, 0, tCaracter, d_Total},
    {"R_IMPORT08", 14, 2, tMoneda, d_Total},
    {"R_CLAVE9", 5, 0, tCaracter, d_Total},
    {"R_IMPORT09", 14, 2, tMoneda, d_Total},
    {"R_CLAVE10", 5, 0, tCaracter, d_Total},
    {"R_IMPORT10 R_IMPORT11 R_IMP_11P R_IMPORT12 R_IMPORT13", 14, 2, tMoneda, d_Total},
};

// One box to a row, as a code and its amount, so another box needs another row and not another
// field.
constexpr tTRCampLlista kCampsTXB00[] = {
    {"R_CASILLA", 5, 0, tCaracter, d_Total},
    {"R_IMPORTE", 14, 2, tMoneda, d_Total},
};

}  // namespace

void DefineixCampsTX200(TCampoDefs& parCamps)
{
    // The boxes are cut into two blocks so that the fifteen representative fields fall between
    // D_FCH_IRNR and D_P02_INF.
    OmpleCampsTX(parCamps, {kClauDeclaracio, kCampsTX200, kRepresentants, kCampsTX200B});
}

void DefineixCampsTXA00(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXA00});
}

void DefineixCampsTXB00(TCampoDefs& parCamps)
{
    OmpleCampsTX(parCamps, {kClauDetall, kCampsTXB00});
}
