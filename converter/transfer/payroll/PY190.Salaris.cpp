#include "PY190.Salaris.h"

namespace {

using enum TM61TipusEdit;

// The salary records of the NIF's workers, with the marks that group them and the number of the
// salary record each row was copied from. The concepts' unit values and quantities are left in
// the salary record: only the exempt income reads them, and the rare row that has it.
constexpr tTRCampLlista kCampsSANIF[] = {
    {"S_NIFEMP", 9, 0, tCaracter, 0},
    {"S_NIFTRA", 9, 0, tCaracter, 0},
    {"S_CT_INF_1", 1, 0, tCaracter, 0},
    {"S_ADMINIST", 1, 0, tCaracter, 0},
    {"S_NUMERO", 5, 0, tNumeric, 0},
    {"S_NUMVAR", 3, 0, tNumeric, 0},
    {"S_PERIODO", 2, 0, tCaracter, 0},
    {"S_NUMEMP", 3, 0, tNumeric, 0},
    {"S_BREN_PDI", 11, 2, tNumeric, 0},
    {"S_BREN_PES", 11, 2, tNumeric, 0},
    {"S_RREN_PDI", 10, 2, tNumeric, 0},
    {"S_RREN_PES", 10, 2, tNumeric, 0},
    {"S_RETCC_M", 9, 2, tNumeric, 0},
    {"S_BEXENTA", 10, 2, tNumeric, 0},
    {"S_P_ENF_DI", 6, 2, tNumeric, 0},
    {"S_P_ENFADI", 6, 2, tNumeric, 0},
    {"S_P_ENF_CC", 11, 2, tNumeric, 0},
    {"S_P_ENFACC", 11, 2, tNumeric, 0},
    {"S_P_ENF_IM", 11, 2, tNumeric, 0},
    {"S_P_ENFAIM", 11, 2, tNumeric, 0},
    {"S_P_ENFEIM", 11, 2, tNumeric, 0},
    {"S_P_ACC_IM", 11, 2, tNumeric, 0},
    {"S_P_ACCAIM", 11, 2, tNumeric, 0},
    {"S_P_ACCEIM", 11, 2, tNumeric, 0},
    {"S_GRUPO", 2, 0, tNumeric, 0},
    {"S_RET_IRPF", 5, 2, tNumeric, 0},
    {"S_MES_IRPF", 2, 0, tNumeric, 0},
    {"S_MANUAL", 1, 0, tCaracter, 0},
    {"S_REGSAL", 10, 0, tNumeric, 0},
};

// The form the concepts of a salary are read in, as when the work table held them: VUNIT1 to
// VUNIT18, then CANT1 to CANT18.
constexpr tTRCampLlista kConceptesSANIF[] = {
    {"S_VUNIT1", 12, 4, tNumeric, 0},
    {"S_VUNIT2", 12, 4, tNumeric, 0},
    {"S_VUNIT3", 12, 4, tNumeric, 0},
    {"S_VUNIT4", 12, 4, tNumeric, 0},
    {"S_VUNIT5", 12, 4, tNumeric, 0},
    {"S_VUNIT6", 12, 4, tNumeric, 0},
    {"S_VUNIT7", 12, 4, tNumeric, 0},
    {"S_VUNIT8", 12, 4, tNumeric, 0},
    {"S_VUNIT9", 12, 4, tNumeric, 0},
    {"S_VUNIT10", 12, 4, tNumeric, 0},
    {"S_VUNIT11", 12, 4, tNumeric, 0},
    {"S_VUNIT12", 12, 4, tNumeric, 0},
    {"S_VUNIT13", 12, 4, tNumeric, 0},
    {"S_VUNIT14", 12, 4, tNumeric, 0},
    {"S_VUNIT15", 12, 4, tNumeric, 0},
    {"S_VUNIT16", 12, 4, tNumeric, 0},
    {"S_VUNIT17", 12, 4, tNumeric, 0},
    {"S_VUNIT18", 12, 4, tNumeric, 0},
    {"S_CANT1", 7, 2, tNumeric, 0},
    {"S_CANT2", 7, 2, tNumeric, 0},
    {"S_CANT3", 7, 2, tNumeric, 0},
    {"S_CANT4", 7, 2, tNumeric, 0},
    {"S_CANT5", 7, 2, tNumeric, 0},
    {"S_CANT6", 7, 2, tNumeric, 0},
    {"S_CANT7", 7, 2, tNumeric, 0},
    {"S_CANT8", 7, 2, tNumeric, 0},
    {"S_CANT9", 7, 2, tNumeric, 0},
    {"S_CANT10", 7, 2, tNumeric, 0},
    {"S_CANT11", 7, 2, tNumeric, 0},
    {"S_CANT12", 7, 2, tNumeric, 0},
    {"S_CANT13", 7, 2, tNumeric, 0},
    {"S_CANT14", 7, 2, tNumeric, 0},
    {"S_CANT15", 7, 2, tNumeric, 0},
    {"S_CANT16", 7, 2, tNumeric, 0},
    {"S_CANT17", 7, 2, tNumeric, 0},
    {"S_CANT18", 7, 2, tNumeric, 0},
};

}  // namespace

std::span<const tTRCampLlista> ConceptesSANIF()
{
    return kConceptesSANIF;
}

std::span<const tTRCampLlista> CampsSANIF()
{
    return kCampsSANIF;
}

void CopiaSalarisNIF(const QString& parNIF, TM61Taula& parPYSAL, TM61Taula& parPYINI, TM61Taula& parSANIF,
                     TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres, TM61Taula& parPYEMP)
{
    CopiaRegistresNIF190(FontSalaris190(), parNIF, parPYSAL, parPYINI, parPYEMP, parPYTRA, parRegistres, parSANIF);
}

void CalculaFiguresSalaris(const QString& parNIF, const tTaules190& parTaules)
{
    ImportaLinies190(FontSalaris190(), parNIF, parTaules);
}
