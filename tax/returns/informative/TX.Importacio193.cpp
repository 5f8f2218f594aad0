/*
 * Describes model 193 to the shared payee importer through constant tables: the amount fields, the
 * key that identifies a payee row, and the ledger query with the type of each result column. The
 * class only passes this description to its base, which does the work. A separate function
 * refreshes the header with the model's own recalculation.
 */
#include "TX.Importacio193.h"

#include "M72.BD.h"
#include "TX.Declaracio193.h"
#include "TX.DeclaracionsInformatives.h"

namespace {

constexpr const char* cImports193[] = {"R_IMP_PER", "R_IMP_RED", "R_IMP_BASE", "R_TPC_RET", "R_IMP_RET"};
// Unlike the 190, modality is part of the key here, so a payee with two modalities gets two rows.
// The final flag is true for the fields that cPercepcions193 types as integers.
constexpr tTXProcessosImportacioPerceptors::tCampClau cClau193[] = {{"P_NIF_PER", "R_NIF_DEC", 9, 17, false},
                                                                     {"P_CLAVE", "R_CLAVE", 18, 18, false},
                                                                     {"P_SUBCLAVE", "R_SUBCLAVE", 19, 20, true},
                                                                     {"P_MODALID", "R_MODALID", 21, 21, true},
                                                                     {"P_EJER_DEV", "R_EJER_DEV", 22, 25, true}};
// Listed in the column order of the SELECT below, which differs from that of cImports193. The
// query derives R_IMP_RED as paid minus base, so 1000 paid on a base of 800 gives 200. The rate is
// a maximum, not a sum: entries at 15 and 19 under one key give 19.
constexpr tTXProcessosImportacioPerceptors::tColumna cPercepcions193[] = {
    {"R_IMP_PER", tTXProcessosImportacioPerceptors::tcImport},  {"R_IMP_RED", tTXProcessosImportacioPerceptors::tcImport},
    {"R_IMP_BASE", tTXProcessosImportacioPerceptors::tcImport}, {"R_IMP_RET", tTXProcessosImportacioPerceptors::tcImport},
    {"R_TPC_RET", tTXProcessosImportacioPerceptors::tcImport},  {"R_EMPRESA", tTXProcessosImportacioPerceptors::tcEnter},
    {"R_NIF_DEC", tTXProcessosImportacioPerceptors::tcText},    {"R_CLAVE", tTXProcessosImportacioPerceptors::tcText},
    {"R_SUBCLAVE", tTXProcessosImportacioPerceptors::tcEnter},  {"R_MODALID", tTXProcessosImportacioPerceptors::tcEnter},
    {"R_EJER_DEV", tTXProcessosImportacioPerceptors::tcEnter}};
// A copy from last year drops the pending mark and the penalties too.
constexpr tTXProcessosImportacioPerceptors::tDeclaracio cImportacio193{
    "193", &Recalcula193, cImports193, ",R_PENDIENT='',R_IMP_PNL=0", cClau193,
    "SELECT SUM(COALESCE(P_IMP_PER,0.00)) AS R_IMP_PER,"
    "SUM(COALESCE(P_IMP_PER,0.00))-SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_RED,"
    "SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_BASE,SUM(COALESCE(P_IMP_RET,0.00)) AS R_IMP_RET,"
    "MAX(COALESCE(P_POR_RET,0.00)) AS R_TPC_RET,P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV "
    "FROM TXPER WHERE (P_MODELO=193) ",
    "GROUP BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV "
    "ORDER BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV",
    cPercepcions193, {}};

}  // namespace

tTX72ProcessosImportacio193::tTX72ProcessosImportacio193()
    : tTXProcessosImportacioPerceptors(QStringLiteral("tTX72ProcessosImportacio193"), cImportacio193)
{
}

void ObreDeclaracio193(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    // Passes Recalcula193, the same function that cImportacio193 holds, so both routes work out
    // the totals alike.
    ObreDeclaracioInformativa(parThread, QStringLiteral("193"), parEmpresa, parPeriode, parNumDec, &Recalcula193);
}

void InstallaImportador193()
{
    RegistraImportadorModel(QStringLiteral("193"), [] { return std::make_unique<tTX72ProcessosImportacio193>(); });
}
