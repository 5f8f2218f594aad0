#include "OldFrameworkFieldLists.h"

#include "FieldLists.h"

namespace {

// Postal codes and their towns.
constexpr tTRCampLlista kCampsM61CP[] = {
    {"C_CODPOSTA", 5, 0, TM61TipusEdit::tCaracter, 2},
    {"C_POBLACIO", 34, 0, TM61TipusEdit::tCaracter, 2},
};

// Countries: code, name, ISO code and the payroll's numeric code.
constexpr tTRCampLlista kCampsM61PA[] = {
    {"P_CODPAIS", 3, 0, TM61TipusEdit::tCaracter, 1},
    {"P_NOMPAIS", 20, 0, TM61TipusEdit::tCaracter, 2},
    {"P_CODISO", 2, 0, TM61TipusEdit::tCaracter, 1},
    {"P_CODNOMI", 3, 0, TM61TipusEdit::tNumeric, 1},
};

}  // namespace

void DefineixCampsM61CP(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsM61CP);
}

void DefineixCampsM61PA(TCampoDefs& parCamps)
{
    OmpleDiccionari(parCamps, kCampsM61PA);
}
