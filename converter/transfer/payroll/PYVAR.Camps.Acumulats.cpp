/*
 * Describes the fields of six payroll tables as constant lists and copies each list into a field
 * dictionary on request. An entry gives names, length, decimals and type; it can cover several
 * names separated by blanks, or a numbered range such as A_VUNIT1-A_VUNIT18, when they share one
 * format. The worker number and variation have the same widths, 5 and 3, in the five tables that
 * hold them, so a key from one fits the others. The names are also used as plain text by the code
 * that reads the tables, so a renamed field must be changed there too.
 */
#include "PYVAR.Camps.Acumulats.h"

#include "FieldLists.h"

namespace {

using enum TM61TipusEdit;

// Monthly accumulations (data years before 2018).
constexpr tTRCampLlista kCampsPYTRX[] = {
    {"A_NUMERO", 5, 0, tNumeric, 2},
    {"A_NUMVAR", 3, 0, tNumeric, 2},
    {"A_MESNORM", 2, 0, tCaracter, 2},
    {"A_NUMEMP", 3, 0, tNumeric, 2},
    {"A_VUNIT1-A_VUNIT18", 12, 4, tNumeric, 2},
    {"A_CANT1-A_CANT18", 7, 2, tNumeric, 2},
    {"A_FINVA_VU", 13, 4, tNumeric, 2},
    {"A_FINVA_IM", 11, 2, tNumeric, 2},
    {"A_FINPE_VU", 13, 4, tNumeric, 2},
    {"A_FINPE_IM", 11, 2, tNumeric, 2},
    {"A_P_ENF_DI", 6, 2, tNumeric, 2},
    {"A_P_ENF_IM A_P_ENF_CC A_P_ENF_AT", 11, 2, tNumeric, 2},
    {"A_P_ENFADI", 6, 2, tNumeric, 2},
    {"A_P_ENFAIM A_P_ENFACC A_P_ENFAAT A_P_ENFEIM", 11, 2, tNumeric, 2},
    {"A_P_ACC_DI", 6, 2, tNumeric, 2},
    {"A_P_ACC_IM A_P_ACC_CC A_P_ACC_AT", 11, 2, tNumeric, 2},
    {"A_P_ACCADI", 6, 2, tNumeric, 2},
    {"A_P_ACCAIM A_P_ACCACC A_P_ACCAAT A_P_ACCEIM A_S_DEVENG", 11, 2, tNumeric, 2},
    {"A_P_MAT_DI", 6, 2, tNumeric, 2},
    {"A_P_MAT_CC A_P_MAT_AT A_BR_ENFCC A_BR_ENFAT A_BR_ACCCC A_BR_ACCAT A_BR_MATCC A_BR_MATAT A_LIQUIDO",
     11, 2, tNumeric, 2},
    {"A_BCCFIJA A_BATFIJA A_BASECC A_BASEAT A_BASEHE A_BASEHN A_BASERAE A_PROR_PEX A_PRPE_FIX", 10, 2, tNumeric, 2},
    {"A_DIASALTA", 3, 0, tNumeric, 2},
    {"A_DIAS_VND", 6, 2, tNumeric, 2},
    {"A_DEVFIJO A_LIQFIJO A_BREN_PDI A_BREN_PES", 11, 2, tNumeric, 2},
    {"A_RREN_PDI A_RREN_PES A_BEXENTA", 10, 2, tNumeric, 2},
    {"A_MES_IRPF A_GRUPO", 2, 0, tNumeric, 2},
    {"A_EPIGRAFE", 3, 0, tNumeric, 2},
    {"A_CLV_CONT", 4, 0, tCaracter, 2},
    {"A_HOR_CONT", 6, 2, tNumeric, 2},
    {"A_PORCJORN A_RET_IRPF", 5, 2, tNumeric, 2},
    {"A_PORCESP", 2, 0, tNumeric, 2},
    {"A_IRPF0608", 6, 2, tNumeric, 2},
    {"A_RETCC A_RETDES A_RETFP A_RETHE A_RETHN A_RETRAE", 9, 2, tNumeric, 2},
    {"A_RETSSEMP", 10, 2, tNumeric, 2},
    {"A_SUMCC", 11, 2, tNumeric, 2},
    {"A_TIPO_CC A_TIPO_DES A_TIPO_FP A_TIPO_HE A_TIPO_HN A_TIPO_RAE A_TIE_CC A_TIE_AT A_TIE_DES A_TIE_FP "
     "A_TIE_FGS A_TIE_HE A_TIE_HN",
     5, 2, tNumeric, 2},
    {"A_APE_CC A_APE_AT A_APE_DES A_APE_FP A_APE_FGS A_APE_HE A_APE_HN", 9, 2, tNumeric, 2},
    {"A_BASE_IT", 11, 2, tNumeric, 2},
    {"A_MANUAL", 1, 0, tCaracter, 2},
    {"A_INI_FIN", 4, 0, tCaracter, 2},
    {"A_ACT_IRPF", 1, 0, tCaracter, 2},
    {"A_COMENTA", 25, 0, tCaracter, 2},
    {"A_IMP_ANTI A_IMP_CSRJ A_IMP_EMB", 10, 2, tNumeric, 2},
    {"A_USUARIO", 1, 0, tCaracter, 2},
};

// Salaries (data years from 2018).
constexpr tTRCampLlista kCampsPYSAL[] = {
    {"S_NUMERO", 5, 0, tNumeric, 2},
    {"S_NUMVAR", 3, 0, tNumeric, 2},
    {"S_PERIODO", 2, 0, tCaracter, 2},
    {"S_NUMEMP", 3, 0, tNumeric, 2},
    {"S_VUNIT1-S_VUNIT18", 12, 4, tNumeric, 2},
    {"S_CANT1-S_CANT18", 7, 2, tNumeric, 2},
    {"S_FINVA_IM S_FINVACFI S_FINPE_IM S_FINPEXFI", 11, 2, tNumeric, 2},
    {"S_P_ENF_DI", 3, 0, tNumeric, 2},
    {"S_P_ENF_IM S_P_ENF_CC S_P_ENF_AT", 11, 2, tNumeric, 2},
    {"S_P_ENFADI", 3, 0, tNumeric, 2},
    {"S_P_ENFAIM S_P_ENFACC S_P_ENFAAT S_BR_ENFCC S_BR_ENFAT S_P_ENFEIM", 11, 2, tNumeric, 2},
    {"S_P_ACC_DI", 3, 0, tNumeric, 2},
    {"S_P_ACC_IM S_P_ACC_CC S_P_ACC_AT", 11, 2, tNumeric, 2},
    {"S_P_ACCADI", 3, 0, tNumeric, 2},
    {"S_P_ACCAIM S_P_ACCACC S_P_ACCAAT S_BR_ACCCC S_BR_ACCAT S_P_ACCEIM", 11, 2, tNumeric, 2},
    {"S_P_MAT_DI", 3, 0, tNumeric, 2},
    {"S_P_MAT_CC S_P_MAT_AT S_BR_MATCC S_BR_MATAT S_S_DEVENG S_DEVENGFI S_LIQUIDO S_LIQUIDFI", 11, 2, tNumeric, 2},
    {"S_BASECC S_BASECCFI S_BASEAT S_BASEATFI S_BASEHE S_BASEHN S_PROR_PEX S_PRORPEFI", 10, 2, tNumeric, 2},
    {"S_BASE_IT S_SUMCC", 11, 2, tNumeric, 2},
    {"S_DIASALTA", 3, 0, tNumeric, 2},
    {"S_DIASVAFI", 6, 2, tNumeric, 2},
    {"S_BREN_PDI", 11, 2, tNumeric, 2},
    {"S_RET_IRPF", 5, 2, tNumeric, 2},
    {"S_RREN_PDI", 10, 2, tNumeric, 2},
    {"S_BREN_PES", 11, 2, tNumeric, 2},
    {"S_PORCESP", 5, 2, tNumeric, 2},
    {"S_RREN_PES S_BEXENTA", 10, 2, tNumeric, 2},
    {"S_MES_IRPF", 2, 0, tNumeric, 2},
    {"S_ACT_IRPF", 1, 0, tCaracter, 2},
    {"S_RETCC_M", 9, 2, tNumeric, 2},
    {"S_IMP_ANTI S_IMP_EMB S_IMP_ODED", 10, 2, tNumeric, 2},
    {"S_GRUPO", 2, 0, tNumeric, 2},
    {"S_OCUPACIO", 2, 0, tCaracter, 2},
    {"S_CLV_CONT", 3, 0, tCaracter, 2},
    {"S_HOR_CONT", 6, 2, tNumeric, 2},
    {"S_PORCJORN", 5, 2, tNumeric, 2},
    {"S_EJER_ATR", 4, 0, tNumeric, 2},
    {"S_MES_ATR", 4, 0, tCaracter, 2},
    {"S_COMENTA", 25, 0, tCaracter, 2},
    {"S_MANUAL S_USUARIO", 1, 0, tCaracter, 2},
};

// Contribution bases by day range.
constexpr tTRCampLlista kCampsPYSBR[] = {
    {"B_NUMERO", 5, 0, tNumeric, 2},
    {"B_NUMVAR", 3, 0, tNumeric, 2},
    {"B_PERIODO", 2, 0, tCaracter, 2},
    {"B_DIA_INI B_DIA_FIN", 2, 0, tNumeric, 2},
    {"B_CODIGO", 1, 0, tCaracter, 2},
    {"B_BAS_CC B_BAS_AT", 9, 2, tNumeric, 2},
    {"B_DIAS_ANT", 4, 0, tNumeric, 2},
    {"B_BAS_CCFI B_BAS_ATFI", 9, 2, tNumeric, 2},
};

// Hours by day.
constexpr tTRCampLlista kCampsPYSHD[] = {
    {"H_NUMERO", 5, 0, tNumeric, 2},
    {"H_NUMVAR", 3, 0, tNumeric, 2},
    {"H_PERIODO", 2, 0, tCaracter, 2},
    {"H_DIA", 2, 0, tNumeric, 2},
    {"H_HORAS", 5, 2, tNumeric, 2},
};

// Incidence day strings, one character per day.
constexpr tTRCampLlista kCampsPYINT[] = {
    {"I_NUMTRAB", 5, 0, tNumeric, 2},
    {"I_NUMVAR", 3, 0, tNumeric, 0},
    {"I_DIAS", 367, 0, tCaracter, 0},
};

// Calendar.
constexpr tTRCampLlista kCampsPYCAL[] = {
    {"C_FECHA", 8, 0, tData, 2},
};

}  // namespace

// The sick-leave computation recognises this layout by A_NUMERO and then reads A_NUMVAR,
// A_MESNORM, A_GRUPO and A_P_ENFADI from it. Without A_NUMERO the row would be taken for a salary
// row and read through S_ names that are not in this list.
void DefineixCampsPYTRX(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYTRX);
}

// Holds the S_ counterparts of the fields the sick-leave computation needs, with S_PERIODO in the
// place of A_MESNORM. The formats are not the same throughout: S_P_ENFADI is a whole number of
// length 3, while A_P_ENFADI has length 6 with two decimals. S_PERIODO is text, so it can also
// hold periods that are no month.
void DefineixCampsPYSAL(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYSAL);
}

// A row covers a range of days within one period, from B_DIA_INI to B_DIA_FIN, so a worker can
// have several rows in the same period. Number, variation and period have the formats of the
// salary list, which lets the rows be matched with it.
void DefineixCampsPYSBR(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYSBR);
}

// The day is a field of its own here, so each day with hours takes a row, unlike the incidence
// calendar, which keeps a whole year in one string. Two decimals allow parts of an hour such as
// 7.25.
void DefineixCampsPYSHD(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYSHD);
}

// I_DIAS has room for the 366 days of a leap year plus one character, the longest string
// DonaIncidenciesAny returns. A length under 366 would lose the last days of a leap year, and
// their leave codes with them.
void DefineixCampsPYINT(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYINT);
}

// The table has a single date field, so a row says no more than that its date is listed. The C_
// prefix does not identify this table, since the agreement's fields, such as C_PENFDI_1, begin
// with it too.
void DefineixCampsPYCAL(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYCAL);
}
