/*
 * Declares the columns of the tax tables as constant blocks and turns them into the table list of
 * a company. Blocks that several tables share are written once, and each row of cTaulesTX strings
 * its blocks together, so column order is block order. DefineixTaulesEmpresaTX builds the list:
 * tax tables, then the SII tables, then the lock table. Building it once under a
 * RegistraPosicionsTaules object is a separate job, which ComencaPosicionsTaulesEmpresaTX may
 * start on another thread and FixaPosicionsTaulesEmpresaTX completes or does itself. The two meet
 * through gComencades, which also remembers the SII prefix the work started under.
 */
#include "TX.Defs.VarIni.h"

#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.Camps.h"

#include <future>
#include <optional>

using namespace txcamps;

namespace {

// Own column, a bar, then the target table with its column in parentheses. The 16 return tables
// share this link; it works for them because each starts with cClauDeclaracio, which supplies
// D_EMPRESA.
constexpr const char* cFKDeclaracio = "D_EMPRESA|TXEMP(E_NUMERO)";
// The 15 detail tables link to the company, not to the return they belong to. The match with a
// return through period and number is therefore not declared here, and code that deletes or
// renumbers a return can't count on this key to carry its details along.
constexpr const char* cFKDetall = "R_EMPRESA|TXEMP(E_NUMERO)";

// Green title of the companies table (blue-green-red order).
constexpr unsigned int cColorTXEMP = 358917;
// Used in the TXEMP row of cTaulesTX, the one row there that sets a maintenance tag.
constexpr quint16 cTagMantenimentTXEMP = 10102;

// --- Shared shapes -------------------------------------------------------------------

constexpr tFilaTX cClauDeclaracio[] = {
    Num("D_EMPRESA", 4, 0, d_Lectura, tcPrimarykey),
    Car("D_PERIODO", 2, d_Total, tcPrimarykey),
    Num("D_NUM_DEC", 2, 0, d_Total, tcPrimarykey),
};

// Monthly and quarterly returns: presentation block after the key.
constexpr tFilaTX cBlocH[] = {
    Car("D_REF_COMP", 16),
    Dat("D_FECHA"),
    Car("D_IND_PRE", 1, d_No),
    Car("D_SOL_NRC", 1, d_No),
    Car("D_NRC", 22),
    Car("D_IBAN", 34),
    Car("D_PAG", 1),
    Car("D_USUARIO", 10),
};

// Annual summaries (and models 347, 349): no payment fields.
constexpr tFilaTX cBlocS[] = {
    Car("D_COM_SUS", 1),
    Car("D_REF_COMP", 16),
    Dat("D_FECHA"),
    Car("D_IND_PRE", 1, d_No),
    Car("D_USUARIO", 10),
};

// Models 303 and 200: presentation with the collection flag, up to the NRC.
constexpr tFilaTX cCobrament[] = {
    Car("D_REF_COMP", 16),
    Dat("D_FECHA"),
    Car("D_COBRO", 1),
    Car("D_IND_PRE", 1, d_No),
    Car("D_SOL_NRC", 1, d_No),
    Car("D_NRC", 22),
};

// Notes closing a return; the form version marker (renamed by the upgrade chain when the form
// changes) stands before them where the return has one.
constexpr tFilaTX cNotes[] = {
    Memo("D_OBSERVAC", d_No),
};

// Replaces cNotes in tables whose marker is D_VER2018A. Models 340 and 200 have markers of other
// names, D_VER2012A and D_VER2017A, as the last field of their own blocks, and close with cNotes;
// in both arrangements the marker stands directly before D_OBSERVAC.
constexpr tFilaTX cTanca2018[] = {
    Car("D_VER2018A", 1, d_No),
    Memo("D_OBSERVAC", d_No),
};

// Detail rows keyed by their declaration.
constexpr tFilaTX cClauDetall[] = {
    Num("R_EMPRESA", 4, 0, d_Lectura, tcPrimarykey),
    Car("R_PERIODO", 2, d_Total, tcPrimarykey),
    Num("R_NUM_DEC", 2, 0, d_Total, tcPrimarykey),
};

// Detail rows with an identity of their own that carry their declaration as plain fields
// (R_NUM_DEC follows, of the table's own width).
constexpr tFilaTX cIdDetall[] = {
    Num("R_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    Num("R_EMPRESA", 4, 0, d_Lectura),
    Car("R_PERIODO", 2),
};

// The payee of models 180, 190 and 193.
constexpr tFilaTX cPerceptor[] = {
    Car("R_NIF_DEC", 9, d_Total, tcPrimarykey),
    Car("R_NIF_REP", 9),
    Car("R_NOMBRE", 40),
    Num("R_PROVIN", 2),
};

// Address of a rented property (models 180 and 347).
constexpr tFilaTX cAdrecaImmoble[] = {
    Car("R_V_TIPO", 5),
    Car("R_V_NOM", 30),
    Car("R_V_TNUM", 3),
    Num("R_V_NUMERO", 5),
    Llista(Car("R_V_CNUM R_V_BLOQUE R_V_PORTAL R_V_ESCAL R_V_PISO R_V_PUERTA", 3)),
    Car("R_V_COMPL", 20),
    Llista(Car("R_LOCALID R_MUNICIP", 24)),
    Car("R_COD_MU", 5),
};

// Activities of models 303 and 390: rows 00 to 05.
constexpr tFilaTX cActivitatsDeclarades[] = {
    Serie(Car("D_AC%1", 40), 0, 5, 2, 3),
    Num("D_CL%1", 1),
    Car("D_EP%1", 6),
    Car("D_DA00", 1),
};

// Representatives 01 to 03 (models 390 and 200).
constexpr tFilaTX cRepresentants[] = {
    Serie(Car("D_NOMR%1", 18), 1, 3, 2, 5),
    Car("D_APER%1", 18),
    Car("D_NIFR%1", 9),
    Dat("D_FEPR%1"),
    Car("D_NOTR%1", 12),
};

// Simplified-regime activities 1 to 4 of models 303 and 390.
constexpr quint16 cActivitatsSimplificat[] = {1, 2, 3, 4};

// --- Core tables ---------------------------------------------------------------------

constexpr tFilaTX cTXACU[] = {
    Car("A_CODIGO", 10, d_Total, tcPrimarykey),
    Car("A_GRUPO", 30),
    Car("A_PERIODO", 2),
};

// The key is the pair C_IDENT and C_USUARIO, so the same identifier can have one row for each
// user, and a lookup by C_IDENT alone may find several.
constexpr tFilaTX cTXCNF[] = {
    Car("C_IDENT", 20, d_Lectura, tcPrimarykey),
    Car("C_USUARIO", 10, d_Lectura, tcPrimarykey),
    Memo("C_DATOS", d_Total),
};

// The key is the generated I_ID. I_EMPRESA and I_EJERCIC are plain fields, so this definition
// doesn't stop two rows from carrying the same pair. A Llista adds one column for each name in its
// text, all of the same type and width: the first one here adds four columns of 40 characters.
constexpr tFilaTX cTXINI[] = {
    Num("I_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    Car("I_EMPRESA", 20),
    Num("I_EJERCIC", 4),
    Llista(Car("I_NOM_PRES I_CONTACTO I_DOMICIL I_LOCALID", 40)),
    Car("I_TELEFONO", 18),
    Car("I_FAX", 14),
    Car("I_E_MAIL", 60),
    Car("I_NIF_PRES", 9),
    Car("I_IBAN_BCO", 34),
    Num("I_NUM_ANT", 3),
    Car("I_RUTA_ANT", 99),
    Num("I_EMP_SIG", 3),
    Car("I_RUTA_SIG", 99),
    Dat("I_FECHA"),
    Memo("I_AGENDA", d_Total),
    Car("I_CLAVE", 10),
    Llista(Car("I_CONKORVA I_IMAGENES I_IDIOMAS", 1)),
    Num("I_DEC_MON", 1, 0, d_No),
    Num("I_CAM_EURO", 7, 3, d_No),
    Car("I_NUM", 18, d_No),
    Car("I_VERDAT", 7, d_No),
    Car("I_VERPAS2", 1, d_No),
    Llista(Memo("I_MEMBRETE I_MEMBRTXT I_MEMBRCAR I_PIEEMAIL I_MEMBRFAX", d_No)),
};

// Twelve columns: the code, two names of 55 characters, and nine one-character fields from a
// single Llista. The code is text of 3 characters, whereas TXPER keeps its model as a number, so
// comparing the two needs a conversion.
constexpr tFilaTX cTXFOR[] = {
    Car("F_CODIGO", 3, d_Lectura, tcPrimarykey),
    Llista(Car("F_NOMBRE_1 F_NOMBRE_2", 55)),
    Llista(Car("F_PER_A F_PER_T F_PER_M F_PRE_P F_PRE_D F_PRE_T F_PAG_E F_PAG_C F_PAG_N", 1)),
};

// First 24 columns of the companies table; the per-model columns start at the 25th, E_111.
// E_NUMERO is the target of each foreign key declared in this list, and its 4 digits are the width
// the referring columns repeat, except in TX200A. E_SUBCTA holds 8 characters, exactly what
// CalculaCampsPerDefecteTXEMP produces. E_FPODERES is the one field here that admits NULL, so a
// missing date can be told from a real one.
constexpr tFilaTX cTXEMP[] = {
    Num("E_NUMERO", 4, 0, d_Lectura, tcPrimarykey),
    Car("E_NOMBRE", 30),
    Car("E_PERSONA", 40),
    Num("E_IDIOMA", 1),
    Llista(Car("E_DOMICIL E_LOCALID", 40)),
    Num("E_COD_PAIS", 3),
    Car("E_NOM_PAIS", 30),
    Car("E_TELEFONO", 22),
    Car("E_TELEFAX", 14),
    Car("E_E_MAIL", 60),
    Car("E_NOM_FIS", 40),
    Car("E_NIF", 14),
    Car("E_LETRAS", 4),
    Camp("E_SUBCTA", tSubcompte, 8),
    Car("E_IBAN_BCO", 34),
    Llista(Car("E_DOM_FIS E_LOC_FIS", 40)),
    Car("E_ADM_FIS", 5),
    Car("E_REPNOMBR", 30),
    Car("E_CAR_REP", 15),
    Car("E_NIF_REP", 9),
    Car("E_NOTARIA", 12),
    Dat("E_FPODERES", d_Total, tcAdmetNull),
};

// Per model: whether the company files it, and its periodicity, presentation and payment.
constexpr tFilaTX cModelTXEMP[] = {
    Llista(Car("E_%1 E_%1_PER E_%1_PRE E_%1_PAG", 1, d_No)),
};
// Each number replaces %1 in cModelTXEMP and gives four columns: 111 gives E_111, E_111_PER,
// E_111_PRE and E_111_PAG. Four models make 16 columns. The list stops at 130 because the columns
// of cTXEMP130 have to come right after E_130_PAG.
constexpr quint16 cModelsFins130[] = {111, 115, 123, 130};
// A list of one, so that model 131 goes through the same template and still leaves room for
// cTXEMP131 straight after E_131_PAG.
constexpr quint16 cModel131[] = {131};
// The order here is the column order in TXEMP, and it isn't numeric: 202 and 303 come before 180.
// Sorting the list would move the columns. Eleven models give 44 columns, from E_202 to E_390_PAG.
constexpr quint16 cModelsDes202[] = {202, 303, 180, 184, 190, 193, 200, 340, 347, 349, 390};

// Columns that model 130 has beyond the four of the template. With the 24 company columns and the
// 16 of the first models before them, they are the 41st to 44th of TXEMP.
constexpr tFilaTX cTXEMP130[] = {
    Num("E_130_POR", 6, 2, d_No),
    Car("E_130_NCON", 4, d_No),
    Llista(Car("E_130_MOD E_130_TIP", 1, d_No)),
};

// Extra columns of model 131, the 49th and 50th of TXEMP. The models from 202 on follow them.
constexpr tFilaTX cTXEMP131[] = {
    Car("E_131_NMOD", 4, d_No),
    Num("E_131_POR", 6, 2, d_No),
};

// OBSERVACIO stands after the own fields: the extra-fields window shows it on its first tab.
constexpr tFilaTX cTXEMPFinal[] = {
    Car("E_SII", 1, d_No),
    Car("E_IMAGEN", 3, d_No),
    Car("E_COMENTAR", 35),
    Num("E_CLAVE", 3),
    Memo("OBSERVACIO", d_No),
};

// --- Objective-estimation activities -------------------------------------------------

// Amounts of this table are 11.2.
constexpr tFilaTX cTXMOD[] = {
    Num("M_EMPRESA", 4, 0, d_Lectura, tcPrimarykey),
    Num("M_ORDEN", 1, 0, d_Lectura, tcPrimarykey),
    Car("M_EPI", 6, d_Lectura, tcPrimarykey),
    Serie(Num("M_M_UP%1", 9, 2), 1, 7, 1, 3),
    Num("M_M_UR%1", 9, 2),
    Mon("M_M_RN%1", 11),
    Llista(Mon("M_M_RNPREV M_M_INEMPL M_M_RNMINO M_M_RN", 11)),
    Llista(Num("M_M_ICESP M_M_ICEMPD M_M_ICTEMP M_M_ICEXC M_M_ICINIA M_M_PORPF", 5, 2)),
    Llista(Mon("M_M_PF1T M_M_PF2T M_M_PF3T M_M_PF4T M_M_RA", 11)),
    Serie(Num("M_I_UP%1", 9, 2), 1, 6, 1, 3),
    Num("M_I_UR%1", 9, 2),
    Mon("M_I_CU%1", 11),
    Num("M_I_ICTEMP", 5, 2),
    Mon("M_I_CUOTAD", 11),
    Num("M_I_POR", 5, 2),
    Llista(Mon("M_I_INGPRE M_I_COM1T M_I_COM2T M_I_COM3T M_I_COM3TB M_I_COM4T M_I_ING1T M_I_ING2T M_I_ING3T "
               "M_I_CSO M_I_DCSOP M_I_ANUAL",
               11)),
    Num("M_A_PROPAR", 5, 2),
    Num("M_A_HABIT", 1),
    Llista(Car("M_A_DEDCM M_A_RED5", 1)),
    Num("M_A_ANOINI", 4),
    Car("M_A_DISC33", 1),
    Num("M_A_PERS", 2),
    Num("M_A_UPASAN", 5, 2),
    Num("M_A_DIASAN", 3),
    Serie(Num("M_A_DIA%1TP", 2), 1, 4, 1, 2),
    Num("M_A_DIA%1TR", 2),
    Llista(Car("M_A_UNLOCP M_A_UNLOCR", 1)),
    Llista(Num("M_A_NVEHIP M_A_NVEHIR", 1)),
    Llista(Car("M_A_CARGAP M_A_CARGAR", 1)),
    Llista(Num("M_A_TRACTP M_A_TRACTR", 1)),
    Llista(Mon("M_A_ININVP M_A_ININVR", 11)),
    Num("M_P_HORAS", 4),
    Llista(Num("M_P_AHP M_P_AHR M_P_AHP19 M_P_AHR19 M_P_AHPD M_P_AHRD M_P_HPT M_P_HRT M_P_HPC M_P_HRC M_P_HP18 "
               "M_P_HR18",
               4)),
    Llista(Num("M_P_AHPE M_P_AHRE M_P_AHP19E M_P_AHR19E M_P_AHPDE M_P_AHRDE M_P_HPTE M_P_HRTE M_P_HPCE M_P_HRCE "
               "M_P_HP18E M_P_HR18E",
               4)),
    Car("M_USUARIO", 10),
    Memo("OBSERVACIO", d_No),
};

// --- Withholding and instalment returns ------------------------------------------------

// Every third box is a count of payees.
constexpr tFilaTX cTX111[] = {
    Tira(Num("D_%1", 6), 1, 18, 3, 3),
    Mon("D_%1"),
    Mon("D_%1"),
    Num("D_025", 6),
    Caselles("D_026-D_030"),
};

// One count and four amounts. A range in Caselles includes both ends, so D_002-D_005 adds four
// columns; with the 3 key fields, the 8 of cBlocH and the notes, TX115 has 17 columns.
constexpr tFilaTX cTX115[] = {
    Num("D_001", 6),
    Caselles("D_002-D_005"),
};

// The same shape as model 115 with three more amounts, up to D_008. The count is written apart
// because Caselles would make D_001 an amount.
constexpr tFilaTX cTX123[] = {
    Num("D_001", 6),
    Caselles("D_002-D_008"),
};

// Nineteen amounts and no count, so a single range covers the whole form.
constexpr tFilaTX cTX130[] = {
    Caselles("D_001-D_019"),
};

// The last argument of Serie says how many fields, its own included, repeat together. For rows 1
// to 5 with two-digit numbers the order is D_A01, D_R01, D_P01, D_I01, D_A02 and so on: 20
// columns, followed by 15 boxes. Adding a field to the row means raising the 4 as well, or the new
// field would fall outside the repetition.
constexpr tFilaTX cTX131[] = {
    Serie(Car("D_A%1", 5), 1, 5, 2, 4),
    Mon("D_R%1"),
    Num("D_P%1", 6, 2),
    Mon("D_I%1"),
    Caselles("D_001-D_015"),
};

// Boxes in the order of the form, not of their numbers.
constexpr tFilaTX cTX202[] = {
    Dat("D_FINI_PIM"),
    Car("D_IND_GEM", 1),
    Car("D_CNAE", 4),
    Llista(Car("D_ENT_L02 D_ENT_L09 D_ENT_NAV D_ENT_L101 D_OP12M", 1)),
    Num("D_FPRO", 1),
    Car("D_TIPGRA", 5),
    Num("D_CIFRAN", 1),
    Llista(Car("D_APL_C33 D_ENT_CR", 1)),
    Caselles("D_001-D_006 D_037 D_007"),
    Num("D_008", 16, 2),
    Caselles("D_038 D_039 D_013 D_044 D_014 D_045 D_046"),
    Num("D_016", 14, 2),
    Caselles("D_017 D_047 D_040 D_048 D_049 D_018 D_019 D_020"),
    Num("D_021", 6, 2),
    Caselles("D_022 D_023"),
    Num("D_024", 6, 2),
    Caselles("D_025 D_050 D_042 D_051 D_052 D_026 D_027 D_028"),
    Num("D_029", 6, 2),
    Caselles("D_030-D_034"),
};

// Models 180, 190 and 193: count of payees and two totals.
constexpr tFilaTX cCaixesResum[] = {
    Num("D_001", 6),
    Caselles("D_002 D_003"),
};

// Key fields are spread among plain ones. The full key has seven parts: the three of cClauDetall,
// R_NIF_DEC from cPerceptor, and here R_MODALID, R_EJER_DEV and R_REF_CAT. Two rows of the same
// payee and year may thus differ only in R_REF_CAT, which is how one payee can have several
// properties in one return.
constexpr tFilaTX cTX180A[] = {
    Num("R_MODALID", 1, 0, d_Total, tcPrimarykey),
    Mon("R_IMP_BASE"),
    Num("R_TPC_RET", 5, 2),
    Mon("R_IMP_RET"),
    Num("R_EJER_DEV", 4, 0, d_Total, tcPrimarykey),
    Num("R_SITUACIO", 1),
    Car("R_REF_CAT", 25, d_Total, tcPrimarykey),
};

// Follows the shared address block. The province is called R_PROV_ALQ because cPerceptor has
// already put an R_PROVIN, the payee's, in this table; cTX347BFinal, in a table without
// cPerceptor, can use the plain name.
constexpr tFilaTX cTX180AFinal[] = {
    Num("R_PROV_ALQ", 2),
    Car("R_CP", 5),
};

// Eight fields of the return itself. Its detail is split between TX184A and TX184B, which both
// start with cClauDetall and so match a return on company, period and number.
constexpr tFilaTX cTX184[] = {
    Num("D_TIPO", 1),
    Car("D_ACTIV", 1),
    Num("D_TIPO_EX", 1),
    Car("D_OBJETO", 1),
    Car("D_PAIS", 2),
    Num("D_POR_REN", 6, 2),
    Car("D_TRIIS", 1),
    Mon("D_IMPONET", 13),
};

// The key is the declaration plus R_CLVSCA and R_ORDEN, so rows of one R_CLVSCA are told apart by
// an order of up to 999. Ranges also work inside a Llista: R_09-R_16 adds eight columns and keeps
// the leading zero, which makes ten 13.2 fields in that line.
constexpr tFilaTX cTX184A[] = {
    Car("R_CLVSCA", 3, d_Total, tcPrimarykey),
    Num("R_ORDEN", 3, 0, d_Total, tcPrimarykey),
    Car("R_PAIS", 2),
    Llista(Num("R_REGRTOS R_TIPO_ACT", 1)),
    Num("R_EPIGRAFE", 4),
    Car("R_NIF", 9),
    Car("R_DENOMINA", 20),
    Car("R_ICR_CBPG", 1, d_No),
    Dat("R_FECHA"),
    Llista(Num("R_VALORL R_VALORA R_09-R_16", 13, 2)),
    Num("R_SITUACIO", 1),
    Car("R_REF_CAT", 20),
    Llista(Num("R_G_PERS R_G_AT_BYS R_G_TRFDED R_G_OTROS", 13, 2)),
};

// The key adds R_NIF to the R_CLVSCA and R_ORDEN that also identify a row of TX184A, with the same
// widths, so several people can stand under one such pair and one person under several pairs.
// Changing the width of either field in one table calls for the same change in the other.
constexpr tFilaTX cTX184B[] = {
    Car("R_NIF", 9, d_Total, tcPrimarykey),
    Car("R_CLVSCA", 3, d_Total, tcPrimarykey),
    Num("R_ORDEN", 3, 0, d_Total, tcPrimarykey),
    Car("R_NOMBRE", 30),
    Llista(Num("R_IMPORTE R_REDUCCIO R_PROV_DED", 13, 2)),
    Car("R_NIFREP", 9),
    Num("R_CODPROV", 2),
    Car("R_PAIS", 2),
    Num("R_TIPOPART", 1),
    Car("R_DOMIFIS", 40),
    Car("R_MIEM3112", 1),
    Num("R_MIEMDIAS", 3),
    Num("R_PORPART", 8, 4),
    Llista(Num("R_NATURAL R_SITUACIO", 1)),
    Car("R_REF_CAT", 20),
    Car("R_CLV_DEC", 1),
    Num("R_TPC_TIT", 6, 2),
};

// With cClauDetall and R_NIF_DEC the key has seven parts, the last being R_EJER_DEV far down the
// block: amounts of the same payee, R_CLAVE and R_SUBCLAVE that belong to different years need
// separate rows. Many of the closing counters come in pairs, the second with the suffix ENT, and
// the two of a pair share their width.
constexpr tFilaTX cTX190A[] = {
    Car("R_CLAVE", 1, d_Total, tcPrimarykey),
    Num("R_SUBCLAVE", 2, 0, d_Total, tcPrimarykey),
    Llista(Mon("R_PER_DIN R_RET_PRAC R_PER_ESP R_ING_CTA1 R_ING_CTA2 R_PREST_IL R_RPICE_IL R_PESP_IL R_I_CTE_IL "
               "R_I_CTR_IL")),
    Num("R_EJER_DEV", 4, 0, d_Total, tcPrimarykey),
    Car("R_CEU_MEL", 1),
    Num("R_ANO_NAC", 4),
    Num("R_SIT_FAM", 1),
    Car("R_NIF_CONY", 9),
    Llista(Num("R_MINUSV R_REL_LAB", 1)),
    Llista(Car("R_MOVILI R_PRESVIV", 1)),
    Llista(Mon("R_REDUCC R_GAS_DED R_PEN_COM R_ANU_ALI")),
    Llista(Num("R_HM3A R_HM3AENT", 1)),
    Llista(Num("R_HRES R_HRESENT", 2)),
    Llista(Num("R_COMPHIJ1 R_COMPHIJ2 R_COMPHIJ3", 1)),
    Llista(Num("R_H3365 R_H3365ENT R_HMOVR R_HMOVRENT R_H65M R_H65MENT", 2)),
    Llista(Num("R_AM75A R_AM75AENT R_A75MA R_A75MAENT R_A3365 R_A3365ENT", 1)),
    Llista(Num("R_AMOVR R_AMOVRENT R_A65M R_A65MENT", 2)),
};

// The longest key of the withholding details, eight parts: the declaration, the payee, R_CLAVE,
// R_SUBCLAVE, R_MODALID and R_EJER_DEV. A search that leaves one out can return more than one row.
constexpr tFilaTX cTX193A[] = {
    Car("R_CLAVE", 1, d_Total, tcPrimarykey),
    Num("R_SUBCLAVE", 2, 0, d_Total, tcPrimarykey),
    Num("R_MODALID", 1, 0, d_Total, tcPrimarykey),
    Mon("R_IMP_PER"),
    Car("R_PENDIENT", 1),
    Llista(Mon("R_IMP_RED R_IMP_BASE")),
    Num("R_TPC_RET", 5, 2),
    Mon("R_IMP_RET"),
    Mon("R_IMP_PNL", 12),
    Num("R_EJER_DEV", 4, 0, d_Total, tcPrimarykey),
};

// The key holds model, company, payee and line, but no period or year. P_LINEA must therefore be
// unique across all the periods of a payee within a model; restarting it at 1 for a new quarter
// would collide with the rows of the previous one. P_FECHA and P_EJER_DEV are plain fields.
constexpr tFilaTX cTXPER[] = {
    Num("P_MODELO", 3, 0, d_Lectura, tcPrimarykey),
    Num("P_EMPRESA", 4, 0, d_Lectura, tcPrimarykey),
    Car("P_NIF_PER", 9, d_Lectura, tcPrimarykey),
    Num("P_LINEA", 5, 0, d_Lectura, tcPrimarykey),
    Dat("P_FECHA"),
    Car("P_CLAVE", 1),
    Num("P_SUBCLAVE", 2),
    Car("P_REF_CAT", 25),
    Num("P_MODALID", 1),
    Mon("P_IMP_PER", 10),
    Num("P_POR_MULT", 3),
    Mon("P_BASE_RET", 10),
    Num("P_POR_RET", 5, 2),
    Mon("P_IMP_RET", 10),
    Num("P_EJER_DEV", 4),
};

// --- VAT self-assessment returns -------------------------------------------------------

// Simplified-regime activity "%1" of model 303 (35 fields).
constexpr tFilaTX cActivitat303[] = {
    Num("D_%1COD", 2),
    Mon("D_%1VI"),
    Num("D_%1IC", 7, 5),
    Mon("D_%1CD"),
    Num("D_%1PIC", 6, 2),
    Llista(Mon("D_%1IC_A D_%1CSOC D_%1CARS_B")),
    Car("D_E%1IAE", 6),
    Serie(Num("D_M%1U%2", 11, 2), 1, 7, 2, 2),
    Mon("D_M%1I%2"),
    Llista(Mon("D_%1C D_%1D")),
    Num("D_%1Z", 4, 2),
    Num("D_%1E", 6, 2),
    Llista(Mon("D_%1F D_%1G")),
    Num("D_%1H", 4, 2),
    Mon("D_%1I"),
    Num("D_%1J", 6, 2),
    Llista(Mon("D_%1K D_%1L D_%1M")),
};

// Boxes 002, 005, 008, 017, 020 and 023 are rates; 028 to 039 are broken down by VAT rate.
constexpr tFilaTX cTX303[] = {
    Defecte(Car("D_IBAN", 34), DefecteText("")),
    Car("D_PAG", 1),
    Car("D_REG_DEV", 1),
    Car("D_USUARIO", 10),
    Llista(Car("D_REG_SIM D_AUT_CON D_CACR_SN D_IVA_CAJ D_DIVA_CAJ D_PRO_ESP D_RPROESP", 1)),
    Dat("D_FECCACR"),
    Llista(Car("D_CACR_AU D_SII_VOL D_EX_VO D_EXO_390", 1)),
    Mon("D_001"),
    Tira(Num("D_%1", 5, 2), 2, 10, 3, 3),
    Mon("D_%1"),
    Mon("D_%1"),
    Caselles("D_011-D_016"),
    Tira(Num("D_%1", 5, 2), 17, 22, 3, 3),
    Mon("D_%1"),
    Mon("D_%1"),
    Num("D_023", 5, 2),
    Caselles("D_024-D_027"),
    Serie(Mon("D_%1"), 28, 39, 3, 8),
    Mon("D_%1_4"),
    Mon("D_%1_7"),
    Mon("D_%1_8"),
    Mon("D_%1_10"),
    Mon("D_%1_16"),
    Mon("D_%1_18"),
    Mon("D_%1_21"),
    Caselles("D_040-D_046"),
};

// Nineteen boxes that come after the four simplified-regime activities, which are 4 times 35 or
// 140 columns, and before the declared activities. They are a block of their own because both
// neighbours are shared or repeated blocks.
constexpr tFilaTX cTX303Mig[] = {
    Caselles("D_047-D_063 D_074 D_075"),
};

// D_065 is a percentage, so it's cut out of the run of amounts; folding it into a range such as
// D_064-D_073 would change its type. The Tira numbers consecutive boxes with a pattern of five
// types: 500 is a 3-character code, 501 and 502 amounts, 503 one character, 504 a rate, and 505
// starts over, up to 524. That makes five groups and 25 columns.
constexpr tFilaTX cTX303Final[] = {
    Caselles("D_080 D_081 D_093 D_094 D_083 D_084 D_085 D_086 D_095 D_096 D_097 D_098 D_079 D_099 D_088 D_076 "
             "D_064"),
    Num("D_065", 6, 2),
    Caselles("D_066 D_077 D_067-D_073"),
    Tira(Car("D_%1", 3), 500, 524, 5),
    Mon("D_%1"),
    Mon("D_%1"),
    Car("D_%1", 1),
    Num("D_%1", 6, 2),
    Caselles("D_700-D_735"),
};

// Simplified-regime activity "%1" of model 390 (24 fields).
constexpr tFilaTX cActivitat390[] = {
    Car("D_E%1_66", 6),
    Serie(Num("D_MO%1U%2", 11, 2), 1, 7, 2, 2),
    Mon("D_MO%1I%2"),
    Llista(Mon("D_%1C_00 D_%1LORC D_%1D_00")),
    Num("D_%1E_00", 4, 2),
    Mon("D_%1F_00"),
    Num("D_%1G_00", 2),
    Llista(Mon("D_%1H_00 D_%1I_00 D_%1J_00")),
};

// The first four fields are those of cBlocS without D_COM_SUS, which is why that shared block
// isn't used. A change to the presentation fields of the annual returns has to be repeated here by
// hand.
constexpr tFilaTX cTX390[] = {
    Car("D_REF_COMP", 16),
    Dat("D_FECHA"),
    Car("D_IND_PRE", 1, d_No),
    Car("D_USUARIO", 10),
    Car("D_REG_DEV", 1),
    Car("D_RG_GENT", 1),
    Car("D_N_GRUPO", 7),
    Llista(Car("D_GR_DOMI D_GR_DEPE D_TRE_163", 1)),
    Car("D_NIF_EDOM", 9),
    Llista(Car("D_AL_UPER D_CACR_SN D_ALUP_DC D_IVA_CAJ D_DIVA_CAJ", 1)),
};

// Stands between the declared activities and the representatives in TX390, so it can't be merged
// into cTX390 without moving columns.
constexpr tFilaTX cTX390Contacte[] = {
    Car("D_NIFC00", 9),
    Car("D_RZSC00", 37),
};

// Boxes in the order of the form, not of their numbers.
constexpr tFilaTX cTX390Caselles[] = {
    Caselles("D_001-D_006 D_500-D_505 D_643-D_648 D_007-D_014 D_021-D_026 D_545-D_548 D_551 D_552 "
             "D_027-D_030 D_649 D_650 D_031-D_036 D_599-D_602 D_041-D_047 D_190 D_191 D_603-D_606 "
             "D_048 D_049 D_506 D_507 D_607-D_610 D_512 D_513 D_196 D_197 D_611-D_614 "
             "D_050 D_051 D_514 D_515 D_615-D_618 D_520 D_521 D_202 D_203 D_619-D_622 "
             "D_052 D_053 D_208 D_209 D_623-D_626 D_054 D_055 D_214 D_215 D_627-D_630 "
             "D_056 D_057 D_220 D_221 D_631-D_634 D_058 D_059 D_587 D_588 D_635-D_638 "
             "D_597 D_598 D_060 D_061 D_660 D_661 D_639 D_062 D_651 D_652 D_063 D_522 D_064 D_065"),
};

// Two repeated groups among the boxes. The first has five rows of six fields with two-digit
// numbers, D_AAC_01 to D_AAK_05. The second has nine rows of six with one digit, where the number
// sits inside the name: row 1 is D_AD1_00, D_1_114, D_1_115, D_1_116, D_1_117 and D_1_118. D_087
// to D_091 are rates of 5.2 and for that reason leave the surrounding runs of amounts.
constexpr tFilaTX cTX390Final[] = {
    Serie(Num("D_AAC_%1", 2), 1, 5, 2, 6),
    Mon("D_AAV_%1"),
    Num("D_AAI_%1", 5, 3),
    Mon("D_AAD_%1"),
    Mon("D_AAS_%1"),
    Mon("D_AAK_%1"),
    Caselles("D_074-D_083 D_658 D_084 D_659 D_085 D_086"),
    Llista(Num("D_087-D_091", 5, 2)),
    Caselles("D_092-D_096 D_524 D_097 D_098 D_662 D_525 D_526 D_099 D_653 D_103-D_105 D_110 D_112 "
             "D_100-D_102 D_227 D_228 D_106-D_108 D_230 D_109 D_231 D_232 D_111 D_113 D_523 "
             "D_654-D_657"),
    Serie(Car("D_AD%1_00", 40), 1, 9, 1, 6),
    Car("D_%1_114", 3),
    Mon("D_%1_115"),
    Mon("D_%1_116"),
    Car("D_%1_117", 1),
    Num("D_%1_118", 6, 2),
    Caselles("D_139-D_152 D_640 D_153-D_169 D_641 D_170-D_186 D_642 D_187-D_189"),
};

// --- VAT books and informative returns ------------------------------------------------

// A count and three totals per book: A, B, C and D.
constexpr tFilaTX cTX340[] = {
    Car("D_REF_COMP", 16),
    Dat("D_FECHA"),
    Car("D_IND_PRE", 1, d_No),
    Car("D_USUARIO", 10),
    Car("D_CE_IVA", 16),
    Num("D_LRBI_P", 3),
    Mon("D_LRBI_R", 13),
    Num("D_NUM_REG", 8),
    Llista(Mon("D_B_IMPO D_IMP_IVA D_TOTAL", 15)),
    Num("D_FE_NUM", 8),
    Llista(Mon("D_FE_BIMP D_FE_IVA D_FE_TOTAL", 15)),
    Num("D_FR_NUM", 8),
    Llista(Mon("D_FR_BIMP D_FR_IVA D_FR_TOTAL", 15)),
    Num("D_BV_NUM", 6),
    Llista(Mon("D_BV_BIMP D_BV_IVA D_BV_TOTAL", 15)),
    Num("D_OI_NUM", 6),
    Llista(Mon("D_OI_BIMP D_OI_IVA D_OI_TOTAL", 15)),
    Car("D_VER2012A", 1, d_No),
};

// Fields 4 to 10 of the four books of model 340; the kind of operation follows.
constexpr tFilaTX cCapLlibre340[] = {
    Num("R_NUM_DEC", 2),
    Car("R_NUM_IVA", 7),
    Num("R_TIP_NIF", 1),
    Car("R_NIF_DEC", 14),
    Car("R_NIF_REP", 9),
    Car("R_NOMBRE", 40),
    Car("R_PAIS", 2),
};

// Fields 11 to 18 of books A, B and C.
constexpr tFilaTX cOperacio340[] = {
    Car("R_CLV_OP", 1),
    Llista(Dat("R_FECH_EXP R_FECH_OP")),
    Num("R_POR_IVA", 6, 2),
    Llista(Mon("R_B_IMPO R_IMP_IVA R_TOTAL R_B_IMPOCO", 13)),
};

// Starts at field 19 of the book, after 3 identity fields, 7 of cCapLlibre340 and 8 of
// cOperacio340. R_NUM_DOC has 8 characters here and in books C and D, against 25 in book B, so
// code that handles the books alike can't assume one length.
constexpr tFilaTX cTX340A[] = {
    Car("R_NUM_DOC", 8),
    Num("R_NFAC_ACU", 4),
    Num("R_NRFAC", 1),
    Llista(Num("R_PTIK R_UTIK", 6)),
    Car("R_NUM_DOCR", 8),
    Num("R_POR_REQ", 5, 2),
    Mon("R_IMP_REQ", 13),
    Num("R_SIT_INM", 1),
    Car("R_REF_CAT", 25),
    Mon("R_IMP_MET", 13),
    Num("R_EJERC", 4),
    Mon("R_IMP_TR_I", 13),
    Dat("R_FEC_COB"),
    Mon("R_IMP_COB", 13),
    Car("R_MED_COB", 1),
    Car("R_IBAN_CHE", 34),
};

// Fields 19 onwards of book B. R_NUM_DOC takes 25 characters. The payment fields end in PAG where
// those of book A end in COB, with the same types and widths, but R_IBAN_CHE has the same name in
// both.
constexpr tFilaTX cTX340B[] = {
    Car("R_NUM_DOC", 25),
    Num("R_NFAC_ACU", 4),
    Num("R_NRFAC", 1),
    Llista(Num("R_PTIK R_UTIK", 6)),
    Mon("R_IMP_DED", 13),
    Dat("R_FEC_PAG"),
    Mon("R_IMP_PAG", 13),
    Car("R_MED_PAG", 1),
    Car("R_IBAN_CHE", 34),
};

// The shortest of the four tails. R_NUM_DOC is again field 19, as in books A and B.
constexpr tFilaTX cTX340C[] = {
    Llista(Car("R_NUM_DOC R_NUM_ENT", 8)),
    Mon("R_REG_DED", 13),
    Dat("R_FECH_UT"),
    Car("R_DESC_BI", 17),
};

// Doesn't take cOperacio340: it opens with R_TIP_OPIC instead of R_CLV_OP and has no R_B_IMPOCO.
// The dates, rate and three amounts keep their positions from 12 to 17, but with one amount fewer
// R_NUM_DOC is field 18 here, not 19. Code that reads fields by position across the books has to
// treat this one apart.
constexpr tFilaTX cTX340D[] = {
    Car("R_TIP_OPIC", 1),
    Llista(Dat("R_FECH_EXP R_FECH_OP")),
    Num("R_POR_IVA", 6, 2),
    Llista(Mon("R_B_IMPO R_IMP_IVA R_TOTAL", 13)),
    Car("R_NUM_DOC", 8),
    Car("R_CLV_DCL", 1),
    Car("R_PAIS_MI", 2),
    Num("R_PLAZO", 3),
    Car("R_DESCRIP", 30),
    Car("R_DOMICIL", 40),
    Car("R_POBLACIO", 20),
    Car("R_CP", 10),
    Car("R_OTRA_DOC", 40),
};

// Models 347 and 349: two counts (001, 003) with their totals.
constexpr tFilaTX cTX347[] = {
    Tira(Num("D_%1", 6), 1, 4, 2, 3),
    Mon("D_%1"),
};

// Same four boxes as model 347, but the counts hold nine digits instead of six. Tira alternates
// the two types over consecutive numbers: D_001 count, D_002 amount, D_003 count, D_004 amount.
constexpr tFilaTX cTX349[] = {
    Tira(Num("D_%1", 9), 1, 4, 2, 3),
    Mon("D_%1"),
};

// Year total and one amount per quarter.
constexpr tFilaTX cTX347A[] = {
    Num("R_NUM_DEC", 4),
    Car("R_NIF_DEC", 15),
    Car("R_NIF_REP", 9),
    Car("R_NOMBRE", 40),
    Num("R_PROVIN", 2),
    Car("R_PAIS", 3),
    Car("R_CLAVE", 1),
    Llista(Mon("R_IMPORTE R_IMP1T R_IMP2T R_IMP3T R_IMP4T")),
    Llista(Car("R_OPE_SEG R_ARR_LOC R_IVA_CAJ R_OPE_ISP R_REG_ADU", 1)),
    Mon("R_IMP_MET"),
    Num("R_EJERC", 4),
    Llista(Mon("R_IMP_TRI R_IMPTI1T R_IMPTI2T R_IMPTI3T R_IMPTI4T R_IMP_CAJ")),
};

// R_NUM_DEC has 2 digits here and 4 in TX347A, which is why cIdDetall leaves that field to each
// table. The key is the generated R_ID, so nothing in it prevents two rows for the same R_NIF_DEC
// and R_REF_CAT.
constexpr tFilaTX cTX347B[] = {
    Num("R_NUM_DEC", 2),
    Llista(Car("R_NIF_DEC R_NIF_REP", 9)),
    Car("R_NOMBRE", 40),
    Mon("R_IMPORTE"),
    Num("R_SITUACIO", 1),
    Car("R_REF_CAT", 25),
};

// Closes the table after the 14 columns of cAdrecaImmoble, as cTX180AFinal does in TX180A.
constexpr tFilaTX cTX347BFinal[] = {
    Num("R_PROVIN", 2),
    Car("R_CP", 5),
};

// Fields 4 to 8 of the two detail tables of model 349.
constexpr tFilaTX cOperador349[] = {
    Num("R_NUM_DEC", 2),
    Car("R_PAIS", 2),
    Car("R_NIF_COM", 15),
    Car("R_NOMBRE", 40),
    Car("R_CLAVE", 1),
};

// One column, field 9 of TX349A. It's kept apart because cOperador349 also serves TX349B, where
// the ninth field is R_EJERC.
constexpr tFilaTX cTX349A[] = {
    Mon("R_IMPORTE"),
};

// R_EJERC and R_PERIOD are fields 9 and 10, which puts R_IMPORTE at 11 here against 9 in TX349A.
// R_PERIOD is a different column from R_PERIODO, the period of the declaration that comes with
// cIdDetall; the names differ by one letter, so take care when writing queries.
constexpr tFilaTX cTX349B[] = {
    Num("R_EJERC", 4),
    Car("R_PERIOD", 2),
    Llista(Mon("R_IMPORTE R_IMP_ANT")),
};

// --- Corporate tax ----------------------------------------------------------------------

constexpr tFilaTX cTX200[] = {
    Car("D_IBAN", 34),
    Car("D_PAG", 1),
    Car("D_USUARIO", 10),
    Num("D_TIPO", 1),
    Llista(Dat("D_FCH_INI D_FCH_FIN")),
    Car("D_CNAE", 4),
    Llista(Car("D_CL_MAR01-D_CL_MAR09 D_EC_BAL D_EC_PYG", 5)),
    Car("D_040", 7),
    Car("D_NIF_SOD", 9),
    Car("D_NIF_SODE", 15),
    Llista(Num("D_041 D_042", 7, 2)),
    Car("D_NOM_SEC", 20),
    Car("D_NIF_SEC", 9),
    Dat("D_FCH_IRNR"),
};

// Boxes in the order of the form, not of their numbers; operations 1 to 5, nine fields each.
constexpr tFilaTX cTX200Caselles[] = {
    Llista(Num("D_P02_INF D_P02_ESP", 6, 2)),
    Caselles("D_301 D_302 D_501 D_1230 D_1231 D_417 D_418 D_578 D_1029-D_1031 D_550 D_1032 D_547 "
             "D_552 D_1033 D_1034 D_1330 D_555 D_556 D_559 D_520 D_521 D_545 D_593 D_1509 D_1510"),
    Num("D_558", 5, 2),
    Caselles("D_560 D_210 D_480 D_408 D_1037 D_561 D_1285 D_1286 D_1331 D_562 D_1038 D_567 D_568 "
             "D_563 D_566 D_576 D_569 D_570 D_1344 D_1280 D_572 D_571 D_573 D_575 D_577 "
             "D_581-D_583 D_585 D_584 D_588 D_1039 D_565 D_590 D_399 D_082 D_1040 D_1041 D_592 "
             "D_1785-D_1796 D_597 D_1797-D_1799 D_599 D_601 D_603 D_605 D_611 D_615 D_633 D_617 "
             "D_619 D_1234 D_083 D_1200 D_1042 D_621 D_1020 D_1021"),
    Llista(Num("D_103B D_103E D_103C D_103D", 8, 4)),
    Caselles("D_974 D_650-D_654 D_1270 D_1271 D_1522 D_655 D_656 D_658-D_660 D_662 D_664-D_666"),
    Llista(Car("D_NRS_1-D_NRS_3 D_NJIDEC D_NJICOA", 22)),
    Caselles("D_1240-D_1260 D_1140 D_393 D_150 D_506 D_987"),
    Llista(Car("D_NIF_GS1-D_NIF_GS9", 9)),
    Mon("D_988"),
    Num("D_NUM_PER", 3),
    Llista(Car("D_NIF_EP1-D_NIF_EP5", 9)),
    Mon("D_989"),
    Num("D_N_BUQUES", 4),
    Caselles("D_630-D_632 D_579 D_089 D_094 D_095 D_097 D_098 D_047 D_048 D_524-D_527 D_922-D_925 "
             "D_927 D_928 D_938 D_996 D_020 D_021 D_COO_C1-D_COO_C11 D_COO_E1-D_COO_E9 D_COO_E11 "
             "D_553 D_554"),
    Serie(Car("D_OFU_OPE%1", 1), 1, 5, 1, 9),
    Car("D_OFUNIFT%1", 9),
    Car("D_OFUNOMT%1", 35),
    Car("D_OFUNIFA%1", 9),
    Car("D_OFUNOMA%1", 35),
    Dat("D_OFU_FCH%1"),
    Mon("D_OFU_VAE%1"),
    Mon("D_OFU_VAR%1"),
    Mon("D_OFU_RNI%1"),
    Num("D_060", 8, 4),
    Llista(Num("D_1227 D_1228", 14, 4)),
    Caselles("D_UTE_BB D_UTE_BDT D_UTE_BDI D_062 D_UTE_NO_T D_UTE_SI_T D_387 D_050-D_056"),
    Llista(Num("D_626-D_629 D_625", 6, 2)),
    Caselles("D_420 D_421 D_426 D_427 D_600 D_402 D_442-D_444 D_602 D_445-D_448 D_604 D_449-D_451 "
             "D_465 D_606 D_474-D_477 D_612 D_482-D_485 D_616 D_913-D_916 D_642 D_486-D_489 D_618 "
             "D_490-D_493 D_620 D_1334-D_1337 D_1332 D_1338-D_1341 D_1333 D_494-D_497 D_622 "
             "D_1300-D_1303 D_1043 D_1305-D_1308 D_1044"),
    Car("D_VER2017A", 1, d_No),
};

// Three digits for the company here, four everywhere else. The amounts may stay NULL: no
// amount, as opposed to zero.
constexpr tFilaTX cTX200A[] = {
    Num("R_EMPRESA", 3, 0, d_Lectura, tcPrimarykey),
    Car("R_PERIODO", 2, d_Total, tcPrimarykey),
    Num("R_NUM_DEC", 2, 0, d_Total, tcPrimarykey),
    Car("R_CONTENT", 12, d_Lectura, tcPrimarykey),
    Car("R_NIF", 20),
    Llista(Car("R_FJ R_RPTE R_TIP_RX", 1)),
    Llista(Car("R_NOMBRE R_DOMPAI", 40)),
    Car("R_PROVIN", 2),
    Car("R_OPERAC", 20),
    Car("R_ENTIDAD", 50),
    Car("R_CLAVE", 5),
    Car("R_EJERC", 4),
    Serie(Car("R_CLAVE%1", 5), 1, 3, 1, 2),
    Digits(Mon("R_IMPORT%1", 14, 2, d_Total, tcAdmetNull), 2),
    Num("R_POR_PRT", 8, 4, d_Total, tcAdmetNull),
    Serie(Car("R_CLAVE%1", 5), 4, 10, 1, 2),
    Digits(Mon("R_IMPORT%1", 14, 2, d_Total, tcAdmetNull), 2),
    Llista(Mon("R_IMPORT11 R_IMP_11P R_IMPORT12 R_IMPORT13", 14, 2, d_Total, tcAdmetNull)),
};

// R_CASILLA completes the key, so a declaration has at most one amount for each box. Unlike
// TX200A, this table takes the common cClauDetall with its 4-digit company.
constexpr tFilaTX cTX200B[] = {
    Car("R_CASILLA", 5, d_Total, tcPrimarykey),
    Mon("R_IMPORTE"),
};

// --- Attachments and locks --------------------------------------------------------------

constexpr tFilaTX cTXANX[] = {
    Car("X_TABLA", 5, d_Total, tcPrimarykey),
    Car("X_CODIGO", 13, d_Total, tcPrimarykey),
    Car("X_NOMBRE", 70, d_Total, tcPrimarykey),
    Car("X_EXTENSION", 7),
    Car("X_AFICHA", 1),
    Camp("X_FECHA", tDataHora, 8),
    Memo("X_ANEXO", d_Total),
};

// Rows held locked by the workstations' company locks; the key takes the common lock table's
// width and captions.
constexpr tFilaTX cTXBLQ[] = {
    Car("B_ID", 16, d_Lectura, tcPrimarykey),
    Car("B_DATOS", 100, d_No),
};

// The tax tables at positions 0 to 38, in order.
constexpr tTaulaTX cTaulesTX[] = {
    {&IndexTaulaTXACU, &NomTaulaTXACU, {.Nom = "TXACU", .Titol = 2050}, {{{cTXACU}}}},
    {&IndexTaulaTXCNF, &NomTaulaTXCNF, {.Nom = "TXCNF", .Titol = 2070}, {{{cTXCNF}}}},
    {&IndexTaulaTXINI, &NomTaulaTXINI, {.Nom = "TXINI", .Titol = 2000, .Propis = cpAmbExtres}, {{{cTXINI}}}},
    {&IndexTaulaTXFOR, &NomTaulaTXFOR, {.Nom = "TXFOR", .Titol = 2250}, {{{cTXFOR}}}},
    {&IndexTaulaTXEMP,
     &NomTaulaTXEMP,
     {.Nom = "TXEMP",
      .Titol = 2300,
      .TagManteniment = cTagMantenimentTXEMP,
      .Color = cColorTXEMP,
      .OnCalculaCampsPerDefecte = CalculaCampsPerDefecteTXEMP,
      .Propis = cpAmbExtres,
      .PrimerNoPropi = "OBSERVACIO",
      .UltimACopiarDePredefinits = "E_CLAVE"},
     {{{cTXEMP},
       {cModelTXEMP, cModelsFins130},
       {cTXEMP130},
       {cModelTXEMP, cModel131},
       {cTXEMP131},
       {cModelTXEMP, cModelsDes202},
       {cTXEMPFinal}}}},
    {&IndexTaulaTXMOD, &NomTaulaTXMOD, {.Nom = "TXMOD", .Titol = 7300, .ForeignKeys = "M_EMPRESA|TXEMP(E_NUMERO)"},
     {{{cTXMOD}}}},
    {&IndexTaulaTX111, &NomTaulaTX111, {.Nom = "TX111", .Titol = 14100, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX111}, {cNotes}}}},
    {&IndexTaulaTX115, &NomTaulaTX115, {.Nom = "TX115", .Titol = 13100, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX115}, {cNotes}}}},
    {&IndexTaulaTX123, &NomTaulaTX123, {.Nom = "TX123", .Titol = 13200, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX123}, {cNotes}}}},
    {&IndexTaulaTX130, &NomTaulaTX130, {.Nom = "TX130", .Titol = 2600, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX130}, {cNotes}}}},
    {&IndexTaulaTX131, &NomTaulaTX131, {.Nom = "TX131", .Titol = 2800, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX131}, {cNotes}}}},
    {&IndexTaulaTX202, &NomTaulaTX202, {.Nom = "TX202", .Titol = 6200, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocH}, {cTX202}, {cTanca2018}}}},
    {&IndexTaulaTX303, &NomTaulaTX303, {.Nom = "TX303", .Titol = 12000, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio},
       {cCobrament},
       {cTX303},
       {cActivitat303, cActivitatsSimplificat},
       {cTX303Mig},
       {cActivitatsDeclarades},
       {cTX303Final},
       {cTanca2018}}}},
    {&IndexTaulaTX180, &NomTaulaTX180, {.Nom = "TX180", .Titol = 6850, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cCaixesResum}, {cTanca2018}}}},
    {&IndexTaulaTX180A, &NomTaulaTX180A, {.Nom = "TX180A", .Titol = 7200, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cPerceptor}, {cTX180A}, {cAdrecaImmoble}, {cTX180AFinal}}}},
    {&IndexTaulaTX184, &NomTaulaTX184, {.Nom = "TX184", .Titol = 9050, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cTX184}, {cTanca2018}}}},
    {&IndexTaulaTX184A, &NomTaulaTX184A, {.Nom = "TX184A", .Titol = 5900, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cTX184A}}}},
    {&IndexTaulaTX184B, &NomTaulaTX184B, {.Nom = "TX184B", .Titol = 9500, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cTX184B}}}},
    {&IndexTaulaTX190, &NomTaulaTX190, {.Nom = "TX190", .Titol = 13300, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cCaixesResum}, {cTanca2018}}}},
    {&IndexTaulaTX190A, &NomTaulaTX190A, {.Nom = "TX190A", .Titol = 9240, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cPerceptor}, {cTX190A}}}},
    {&IndexTaulaTX193, &NomTaulaTX193, {.Nom = "TX193", .Titol = 13500, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cCaixesResum}, {cTanca2018}}}},
    {&IndexTaulaTX193A, &NomTaulaTX193A, {.Nom = "TX193A", .Titol = 13400, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cPerceptor}, {cTX193A}}}},
    {&IndexTaulaTX200, &NomTaulaTX200, {.Nom = "TX200", .Titol = 8000, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cCobrament}, {cTX200}, {cRepresentants}, {cTX200Caselles}, {cNotes}}}},
    {&IndexTaulaTX200A, &NomTaulaTX200A, {.Nom = "TX200A", .Titol = 8100, .ForeignKeys = cFKDetall},
     {{{cTX200A}}}},
    {&IndexTaulaTX200B, &NomTaulaTX200B, {.Nom = "TX200B", .Titol = 8200, .ForeignKeys = cFKDetall},
     {{{cClauDetall}, {cTX200B}}}},
    {&IndexTaulaTX340, &NomTaulaTX340, {.Nom = "TX340", .Titol = 7500, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cTX340}, {cNotes}}}},
    {&IndexTaulaTX340A, &NomTaulaTX340A, {.Nom = "TX340A", .Titol = 7600, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cCapLlibre340}, {cOperacio340}, {cTX340A}}}},
    {&IndexTaulaTX340B, &NomTaulaTX340B, {.Nom = "TX340B", .Titol = 7700, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cCapLlibre340}, {cOperacio340}, {cTX340B}}}},
    {&IndexTaulaTX340C, &NomTaulaTX340C, {.Nom = "TX340C", .Titol = 7800, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cCapLlibre340}, {cOperacio340}, {cTX340C}}}},
    {&IndexTaulaTX340D, &NomTaulaTX340D, {.Nom = "TX340D", .Titol = 7900, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cCapLlibre340}, {cTX340D}}}},
    {&IndexTaulaTX347, &NomTaulaTX347, {.Nom = "TX347", .Titol = 8400, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cTX347}, {cTanca2018}}}},
    {&IndexTaulaTX347A, &NomTaulaTX347A, {.Nom = "TX347A", .Titol = 9400, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cTX347A}}}},
    {&IndexTaulaTX347B, &NomTaulaTX347B, {.Nom = "TX347B", .Titol = 9300, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cTX347B}, {cAdrecaImmoble}, {cTX347BFinal}}}},
    {&IndexTaulaTX349, &NomTaulaTX349, {.Nom = "TX349", .Titol = 13700, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio}, {cBlocS}, {cTX349}, {cTanca2018}}}},
    {&IndexTaulaTX349A, &NomTaulaTX349A, {.Nom = "TX349A", .Titol = 13800, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cOperador349}, {cTX349A}}}},
    {&IndexTaulaTX349B, &NomTaulaTX349B, {.Nom = "TX349B", .Titol = 13900, .ForeignKeys = cFKDetall},
     {{{cIdDetall}, {cOperador349}, {cTX349B}}}},
    {&IndexTaulaTX390, &NomTaulaTX390, {.Nom = "TX390", .Titol = 14200, .ForeignKeys = cFKDeclaracio},
     {{{cClauDeclaracio},
       {cTX390},
       {cActivitatsDeclarades},
       {cTX390Contacte},
       {cRepresentants},
       {cTX390Caselles},
       {cActivitat390, cActivitatsSimplificat},
       {cTX390Final},
       {cTanca2018}}}},
    {&IndexTaulaTXPER, &NomTaulaTXPER, {.Nom = "TXPER", .Titol = 14000, .ForeignKeys = "P_EMPRESA|TXEMP(E_NUMERO)"},
     {{{cTXPER}}}},
    {&IndexTaulaTXANX, &NomTaulaTXANX, {.Nom = "TXANX", .Titol = 14900, .NoVisibleAConstructorExpressions = true},
     {{{cTXANX}}}},
};

// Kept out of cTaulesTX because it has to come after the SII tables, which are added between the
// two. It has no foreign key: its only link to anything else is the text in B_ID.
constexpr tTaulaTX cTaulaTXBLQ = {&IndexTaulaTXBLQ,
                                  &NomTaulaTXBLQ,
                                  {.Nom = "TXBLQ",
                                   .Titol = 8935,
                                   .BusquedaNoConfigurable = true,
                                   .NoVisibleAConstructorExpressions = true},
                                  {{{cTXBLQ}}}};

}  // namespace

// Fills parTaules from scratch, so whatever the caller had in it is lost. The position of a table
// is the order in which it's added. The thread data and program name only matter to the SII part,
// which receives them unchanged; the tax tables come from constants and are the same for any
// caller.
void DefineixTaulesEmpresaTX(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                             const QString& parPrograma)
{
    // Without this a list that already had tables would push TXACU away from position 0, and each
    // later table with it.
    parTaules.clear();
    // Array order decides the position, so a row inserted in the middle shifts the tax tables
    // after it, the SII tables and TXBLQ. The array has 39 rows, from TXACU at 0 to TXANX at 38.
    for (const tTaulaTX& taula : cTaulesTX)
        AfegeixTaulaTX(parTaules, taula);
    // The SII tables start at position 39.
    DefineixTaulesSII(parTaules, parThread, parPrograma);
    // Last of all, so its position is 39 plus however many tables the SII call has added. It isn't
    // a fixed number and shouldn't be written as one elsewhere.
    AfegeixTaulaTX(parTaules, cTaulaTXBLQ);
}

namespace {

// Builds the complete list once and throws it away: what matters is that the building happens
// while the registering object exists. Both FixaPosicionsTaulesEmpresaTX and the background task
// go through here, so the two routes add the same tables in the same order.
void RegistraPosicionsTaulesEmpresaTX()
{
    // Has to be a named variable. It then lives until the function ends and covers the building of
    // the list; an unnamed temporary would be destroyed at the end of this statement, before any
    // table is defined. Being declared first, it's also destroyed after the list.
    const RegistraPosicionsTaules registra;
    tM72DefTaules taules;
    // No thread data and an empty program name, since this may run on a background thread that has
    // neither at hand. DefineixTaulesSII must accept both.
    DefineixTaulesEmpresaTX(taules, nullptr, QString());
}

// The list begun by ComencaPosicionsTaulesEmpresaTX, with the SII prefix it was begun under.
struct PosicionsComencades {
    // Read when the task is launched, to be compared with the prefix in force when the result is
    // wanted.
    QString prefixSII;
    // Carries no value, only completion or an exception. As it comes from std::async, destroying
    // it while the task runs waits for the task to end.
    std::future<void> fetes;
};
// Has a value from the launch until FixaPosicionsTaulesEmpresaTX collects it. No lock protects it
// and the background task doesn't touch it, so the two functions that do must be called from the
// same thread or otherwise kept from overlapping.
std::optional<PosicionsComencades> gComencades;

}  // namespace

// Optional head start: returns at once while the list is built on another thread.
// FixaPosicionsTaulesEmpresaTX has to be called before the positions are relied on, and between
// the two calls nothing should change what the task reads.
void ComencaPosicionsTaulesEmpresaTX()
{
    // A second call while one task is pending does nothing, so two tasks never run at once. Braced
    // initialisers are evaluated from left to right, so the prefix is read before the thread
    // starts. If the thread can't be created, std::async throws, gComencades stays empty and a
    // later FixaPosicionsTaulesEmpresaTX does the work itself.
    if (!gComencades)
        gComencades = PosicionsComencades{DonaPrefixTaulesSII(),
                                          std::async(std::launch::async, RegistraPosicionsTaulesEmpresaTX)};
}

// When this returns normally, the list has been built under the SII prefix now in force, either by
// the task begun earlier or here on the calling thread. It may be called without
// ComencaPosicionsTaulesEmpresaTX before it; a further call simply builds the list again.
void FixaPosicionsTaulesEmpresaTX()
{
    if (gComencades) {
        // Taken out into a local first, so the global state is already clean if waiting for the
        // task throws.
        PosicionsComencades comencades = std::move(*gComencades);
        // Moving the contents out leaves the optional still holding a value, with a future that is
        // no longer valid. Without the reset, a later start would be skipped and the next call
        // here would wait on that empty future.
        gComencades.reset();
        // Waits for the task and rethrows here any exception it ended with. It must come before
        // both ways out: the early return promises finished work, and the second building below
        // must not overlap the first.
        comencades.fetes.get();
        // The result counts only if the prefix is still the same. Begun under one prefix and
        // collected under another, the list would describe the SII tables of the earlier one, so
        // control falls through and builds it again.
        if (comencades.prefixSII == DonaPrefixTaulesSII())
            return;
    }
    // Reached in two cases: nothing was begun, or the prefix changed in the meantime.
    RegistraPosicionsTaulesEmpresaTX();
}

// Called through OnCalculaCampsPerDefecte of the TXEMP row to propose values for a company code.
// The subaccount is "43" plus six characters made from the code, 8 in all, which fills E_SUBCTA
// exactly: code "12" gives 43000012, and an empty code gives 43000000.
tM72Opcions CalculaCampsPerDefecteTXEMP(const QString& parCodi)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("-E_SUBCTA"), QStringLiteral(""));
    // Trimmed first so that blanks don't count towards the six characters: " 7 " has to become
    // 000007.
    const QString codi = parCodi.trimmed();
    // Shorter codes get zeros on the left; longer ones keep their first six characters, so 1234567
    // and 1234568 both give 123456 and the same subaccount. Company numbers have at most 4 digits,
    // so they are padded, not cut. Nothing checks for digits: "A1" would give 0000A1.
    const QString sisXifres = codi.size() >= 6 ? codi.left(6) : codi.rightJustified(6, QLatin1Char('0'));
    opcions.fPosaValorOpcio(QStringLiteral("E_SUBCTA"), QStringLiteral("43") + sisXifres);
    return opcions;
}
