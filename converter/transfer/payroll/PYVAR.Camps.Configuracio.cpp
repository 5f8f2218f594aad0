/*
 * Fills the field dictionaries of sixteen payroll tables from constant lists, one list and one
 * routine per table. A row gives one or more field names, a width, a number of decimals, an edit
 * type and a further number; a name such as I_BLOQ_E1-I_BLOQ_E6 stands for the whole run between
 * its ends. The routines share no state and can be called in any order, each handing its list to
 * OmpleDiccionari with the caller's dictionary. Rows stand in file order, so moving one moves its
 * fields in the record. Many widths recur in the key layouts of PYVAR.Claus.cpp and have to change
 * with them.
 */
#include "PYVAR.Camps.Configuracio.h"

#include "FieldLists.h"

namespace {

using enum TM61TipusEdit;

// Settings record of a payroll company file.
constexpr tTRCampLlista kCampsPYINI[] = {
    {"I_EMPRESA", 15, 0, tCaracter, 2},
    {"I_EJERCIC", 4, 0, tNumeric, 2},
    {"I_NUM_ANT", 3, 0, tNumeric, 2},
    {"I_NOM_PRES", 40, 0, tCaracter, 2},
    {"I_NIF_PRES", 9, 0, tCaracter, 2},
    {"I_DOM_PRES I_LOC_PRES I_CONTACTO", 40, 0, tCaracter, 2},
    {"I_TELEFONO", 18, 0, tCaracter, 2},
    {"I_FAX", 14, 0, tCaracter, 2},
    {"I_E_MAIL", 60, 0, tCaracter, 2},
    {"I_NUMAUT", 8, 0, tNumeric, 2},
    {"I_F_AUT", 8, 0, tData, 2},
    {"I_RUTA_ANT", 99, 0, tCaracter, 2},
    {"I_EMP_SIG", 3, 0, tNumeric, 2},
    {"I_RUTA_SIG", 99, 0, tCaracter, 2},
    {"I_FECHA", 8, 0, tData, 2},
    {"I_AGENDA", 10, 0, ttMemo, 2},
    {"I_CLAVE", 10, 0, tCaracter, 2},
    {"I_IMAGENES I_IDIOMAS", 1, 0, tCaracter, 2},
    {"I_DEC_MON", 1, 0, tNumeric, 0},
    {"I_CAM_EURO", 7, 3, tNumeric, 0},
    {"I_BLOQ_0-I_BLOQ_12 I_BLOQ_E1-I_BLOQ_E6 I_BLOQ_A0-I_BLOQ_A9", 1, 0, tCaracter, 2},
    {"I_NUM", 18, 0, tCaracter, 0},
    {"I_VERDAT", 5, 0, tCaracter, 0},
};

// Accumulation period per user letter.
constexpr tTRCampLlista kCampsPYACU[] = {
    {"A_CODIGO", 1, 0, tCaracter, 2},
    {"A_GRUPO", 30, 0, tCaracter, 2},
    {"A_PERIODO", 2, 0, tCaracter, 2},
};

// Configuration documents, one memo per identifier.
constexpr tTRCampLlista kCampsPYCNF[] = {
    {"C_IDENT", 20, 0, tCaracter, 1},
    {"C_DATOS", 10, 0, ttMemo, 2},
};

// Contribution types with their company and worker rates.
constexpr tTRCampLlista kCampsPYCOT[] = {
    {"C_TIPCOT", 10, 0, tCaracter, 2},
    {"C_EMPR C_TRAB", 9, 4, tNumeric, 2},
};

// Bases of each contribution group.
constexpr tTRCampLlista kCampsPYBAS[] = {
    {"B_GRUPCOT", 2, 0, tNumeric, 2},
    {"B_MAXIMA B_MINIMA", 9, 2, tNumeric, 2},
    {"B_MINHOR", 6, 2, tNumeric, 2},
    {"B_AGRDIA", 7, 2, tNumeric, 2},
    {"B_AGRMES B_MAXAGR", 9, 2, tNumeric, 2},
    {"B_MAXAGRJR B_ARTDIA", 7, 2, tNumeric, 2},
};

// Risk epigraphs.
constexpr tTRCampLlista kCampsPYEPI[] = {
    {"E_NUMERO", 3, 0, tNumeric, 2},
    {"E_ILT E_IMS", 5, 2, tNumeric, 2},
};

// Contract codes.
constexpr tTRCampLlista kCampsPYCTR[] = {
    {"C_CODCONT", 3, 0, tNumeric, 2},
    {"C_DESCONT", 30, 0, tCaracter, 2},
    {"C_IMPCONT", 4, 0, tCaracter, 2},
    {"C_TIP_DSMP", 1, 0, tCaracter, 2},
    {"C_BRD_IMP C_BRD_TPC", 6, 2, tNumericPositiu, 2},
    {"C_BRD_ANYS", 1, 0, tNumericPositiu, 2},
    {"C_BRD_COLE", 4, 0, tNumericPositiu, 2},
};

// Activity codes (CNAE) with their two rates.
constexpr tTRCampLlista kCampsPYTCO[] = {
    {"T_CL_CNAE", 6, 0, tCaracter, 2},
    {"T_DES_CNAE", 100, 0, tCaracter, 2},
    {"T_TPC_IT T_TPC_IMS", 5, 2, tNumericPositiu, 2},
};

// Mutual insurers.
constexpr tTRCampLlista kCampsPYMUT[] = {
    {"M_CL_MUTUA", 3, 0, tNumeric, 2},
    {"M_MUTUA", 20, 0, tCaracter, 2},
};

// Municipalities.
constexpr tTRCampLlista kCampsPYMUN[] = {
    {"M_CODIGO", 5, 0, tCaracter, 2},
    {"M_POBLACIO", 24, 0, tCaracter, 2},
};

// Banks.
constexpr tTRCampLlista kCampsPYBAN[] = {
    {"B_CL_BANCO", 4, 0, tCaracter, 2},
    {"B_BANCO", 20, 0, tCaracter, 2},
};

// Activities.
constexpr tTRCampLlista kCampsPYAAE[] = {
    {"A_CL_ACT", 2, 0, tCaracter, 2},
    {"A_ACTIVID", 15, 0, tCaracter, 2},
};

// Occupations.
constexpr tTRCampLlista kCampsPYOCU[] = {
    {"O_CODIGO", 4, 0, tNumeric, 2},
    {"O_DESCRIP", 130, 0, tCaracter, 2},
};

// Code list with numeric codes.
constexpr tTRCampLlista kCampsPYTIA[] = {
    {"T_CODIGO", 12, 0, tNumeric, 2},
    {"T_DESCRIP", 120, 0, tCaracter, 2},
};

// Code list.
constexpr tTRCampLlista kCampsPYECT[] = {
    {"T_CODIGO", 7, 0, tCaracter, 2},
    {"T_DESCRIP", 200, 0, tCaracter, 2},
};

// Code list laid out as PYECT.
constexpr tTRCampLlista kCampsPYEC2[] = {
    {"T_CODIGO", 7, 0, tCaracter, 2},
    {"T_DESCRIP", 200, 0, tCaracter, 2},
};

}  // namespace

// The I_BLOQ row packs three runs into one line, 0 to 12, E1 to E6 and A0 to A9, which makes 13 +
// 6 + 10 = 29 one-character fields.
void DefineixCampsPYINI(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYINI);
}

void DefineixCampsPYACU(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYACU);
}

void DefineixCampsPYCNF(TCampoDefs& parCamps)
{
    // Width 10 does not limit the text of C_DATOS: a DBF record holds just a ten-character block
    // reference for a memo, and the text lies in the memo file.
    OmpleDiccionari(parCamps, kCampsPYCNF);
}

void DefineixCampsPYCOT(TCampoDefs& parCamps)
{
    // DBF widths count the decimal point, so 9 with 4 decimals leaves four integer digits and a
    // rate can reach 9999.9999.
    OmpleDiccionari(parCamps, kCampsPYCOT);
}

void DefineixCampsPYBAS(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYBAS);
}

void DefineixCampsPYEPI(TCampoDefs& parCamps)
{
    // Width 5 with 2 decimals ends at 99.99, so 100.00 does not fit E_ILT or E_IMS.
    OmpleDiccionari(parCamps, kCampsPYEPI);
}

// The seek keys use width 3 for the code under TAG1 and width 30 for the description under the
// other tags, equal to C_CODCONT and C_DESCONT here. Widening a field without its key layout would
// make seeks miss.
void DefineixCampsPYCTR(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYCTR);
}

void DefineixCampsPYTCO(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYTCO);
}

void DefineixCampsPYMUT(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYMUT);
}

void DefineixCampsPYMUN(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYMUN);
}

void DefineixCampsPYBAN(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYBAN);
}

void DefineixCampsPYAAE(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYAAE);
}

void DefineixCampsPYOCU(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYOCU);
}

// The description keys of this table have width 40, although T_DESCRIP holds 120 characters; the
// TAG1 width of 12 equals T_CODIGO.
void DefineixCampsPYTIA(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYTIA);
}

void DefineixCampsPYECT(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYECT);
}

// PYEC2 and PYECT share one key layout of seven characters for every tag, so T_CODIGO must keep
// the same width in both lists.
void DefineixCampsPYEC2(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYEC2);
}
