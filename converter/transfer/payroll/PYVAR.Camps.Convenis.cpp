/*
 * Fills the field dictionaries of the agreements and of their levels from two constant lists. The
 * tables are tied by numbering: an agreement describes 18 numbered concepts (C_DESCR1 to
 * C_DESCR18) and 6 numbered extra periods (C_PENOM1 to C_PENOM6), and a level row holds C_IMCR and
 * C_IMPPAG amounts in runs of the same lengths. Extending a run in one list therefore calls for
 * the same step in the other.
 */
#include "PYVAR.Camps.Convenis.h"

#include "FieldLists.h"

namespace {

using enum TM61TipusEdit;

// Agreements and companies' own working conditions; the sick-pay tranche fields repeat per tranche.
constexpr tTRCampLlista kCampsPYCON[] = {
    {"C_CLAVE", 1, 0, tCaracter, 2},
    {"C_NUMERO", 3, 0, tNumeric, 2},
    {"C_SECTOR", 20, 0, tCaracter, 2},
    {"C_CODIGO", 14, 0, tCaracter, 2},
    {"C_ULT_ACT", 8, 0, tData, 2},
    {"C_COMENTAR", 40, 0, tCaracter, 2},
    {"C_CLAVE_SE", 3, 0, tNumericPositiu, 2},
    {"C_PENOM1-C_PENOM6", 20, 0, tCaracter, 2},
    {"C_PEFDEV1-C_PEFDEV6 C_PEFPA1-C_PEFPA6", 8, 0, tData, 2},
    {"C_PEPCOMP1-C_PEPCOMP6 C_PEG1DI1-C_PEG1DI6", 2, 0, tNumeric, 2},
    {"C_PEG1CO1-C_PEG1CO6", 9, 0, tCaracter, 2},
    {"C_PEG8DI1-C_PEG8DI6", 2, 0, tNumeric, 2},
    {"C_PEG8CO1-C_PEG8CO6", 9, 0, tCaracter, 2},
    {"C_VACFEDEV", 8, 0, tData, 2},
    {"C_VACG1DI", 2, 0, tNumeric, 2},
    {"C_VACG1CO", 9, 0, tCaracter, 2},
    {"C_VACG8DI", 2, 0, tNumeric, 2},
    {"C_VACG8CO", 9, 0, tCaracter, 2},
    {"C_DESCR1-C_DESCR18", 20, 0, tCaracter, 2},
    {"C_UBICR1-C_UBICR18", 2, 0, tNumeric, 2},
    {"C_STACR1-C_STACR18 C_STATPE1-C_STATPE18 C_STAATR1-C_STAATR18", 1, 0, tCaracter, 2},
    {"C_CLACO1-C_CLACO18 C_CLARE1-C_CLARE18", 5, 0, tCaracter, 2},
    {"C_CRA_1-C_CRA_18", 4, 0, tNumeric, 2},
    {"C_PENFDI_1 C_PENFSS_1 C_PENFG1_1 C_PENHG1_1 C_PENFG8_1 C_PENHG8_1", 3, 0, tNumeric, 2},
    Serie({"C_PENFDI_%1", 3, 0, tNumeric, 2}, 2, 6, 1, 6),
    {"C_PENFSS_%1", 3, 0, tNumeric, 2},
    {"C_PENFG1_%1", 3, 0, tNumeric, 2},
    {"C_PENHG1_%1", 3, 0, tNumeric, 2},
    {"C_PENFG8_%1", 3, 0, tNumeric, 2},
    {"C_PENHG8_%1", 3, 0, tNumeric, 2},
    {"C_PACCDI_1 C_PACCSS_1 C_PACCG1_1 C_PACHG1_1 C_PACCG8_1 C_PACHG8_1 C_PACCDI_2 C_PACCSS_2 C_PACCG1_2 "
     "C_PACHG1_2 C_PACCG8_2 C_PACHG8_2",
     3, 0, tNumeric, 2},
    {"COMENTARIO", 10, 0, ttMemo, 0},
};

// Levels of an agreement with their amounts.
constexpr tTRCampLlista kCampsPYNIV[] = {
    {"C_NUMCON", 3, 0, tNumeric, 2},
    {"C_NUMNIV", 3, 0, tCaracter, 2},
    {"C_NOMNIV", 11, 0, tCaracter, 2},
    {"C_IMCR1-C_IMCR18 C_IMPPAG1-C_IMPPAG6 C_IMPVACAN", 12, 4, tNumeric, 2},
};

}  // namespace

// The first tranche's six C_PEN fields are listed by name and the series covers 2 to 6, so
// starting it at 1 would add those names twice. Its last argument, 6, equals the number of
// consecutive rows that carry %1.
void DefineixCampsPYCON(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYCON);
}

// There are 18 + 6 + 1 = 25 amounts, each with room for seven integer digits and four decimals.
void DefineixCampsPYNIV(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsPYNIV);
}
