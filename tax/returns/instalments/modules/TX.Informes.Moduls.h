#pragma once

// The modules reports: the list of the activities of a range of companies
// (TTXMOAEF), the activity sheet (TTXMOFTF, also the modules window's print of
// its activity), the list of the activities a global recalculation changed
// (TTXMODRF, over its memory table "TEMPORAL") and their group in the reports
// window. The definitions turn the answers into the filter and order of the
// documents' queries over TXMOD and TXEMP and register the report functions
// that compute, row by row, what the query cannot give. The functions' values
// are plain routines here so that they can be had without a report.

#include "M72.Defs.TaulaTemporal.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.FinestresDef.Llistats.h"
#include "TX.Processos.Moduls.EstructuraDades.h"

#include <functional>
#include <memory>

class tLLInforme;
class tTXEpigrafesIAEModuls;
class tTXModulsIRPF;
struct tResultatRecalculModuls;

// ---- The report functions' values

// A column of the report's current row by name; null for a column the row
// lacks.
using tTXLectorFilaModuls = std::function<QVariant(const QString& parCamp)>;
tTXActivitatDades ActivitatDeFila(const tTXLectorFilaModuls& parFila);

// U_PREV and U_REAL: "X" when a forecast (real) unit of the IRPF or VAT modules
// is not 0, else " ".
QString MarcaUnitatsModuls(const tTXLectorFilaModuls& parFila, bool parReal);
// UNI_PERSONAL: salaried units for kind "A", else non-salaried ones with the
// activity's persons at the start as its salaried persons; column "P" forecast,
// "R" real; cut to two decimals.
Money UnitatsPersonalInformeModuls(const tTXLectorFilaModuls& parFila, const QString& parTipus,
                                   const QString& parColumna);
// ACTIVIDAD: the order when the company has more than one activity, else 0.
int ActivitatInformeModuls(int parActivitatsEmpresa, int parOrdre);
// CUOTAMINIMA: the minimum VAT quota of an activity holding real data (0
// otherwise), from the definition sheets read afresh in that language.
Money QuotaMinimaInformeModuls(const tTXActivitatDades& parActivitat, int parIdioma);
// Whether the VAT modules of the epigraph mirror its IRPF ones, or the VAT
// sheet carries a note for it, and its commission factor (module 54), as the
// minimum quota decides them.
struct tTXComissionsQuotaMinima {
    bool Aplica = false;
    Money Factor;
};
tTXComissionsQuotaMinima ComissionsQuotaMinima(const QString& parEpigraf, tTXModulsIRPF& parIRPF,
                                               tTXModulsIRPF& parIVA);
// DESC_EPIGRAFE, E_TPC_CMIN: the first row of the epigraph; empty or 0 when
// none.
QString DescripcioEpigrafModuls(tTXEpigrafesIAEModuls& parEpigrafs, const QString& parEpigraf);
Money TpcQuotaMinimaEpigrafModuls(tTXEpigrafesIAEModuls& parEpigrafs, const QString& parEpigraf);
// DESC_MOD_IRPF, DESC_MOD_IVA: the first module row of the epigraph and order.
QString DescripcioModulInforme(tTXModulsIRPF& parModuls, const QString& parEpigraf, int parOrdre);

// Registers the named functions (of U_PREV, U_REAL, DESC_EPIGRAFE, E_TPC_CMIN,
// DESC_MOD_IRPF, DESC_MOD_IVA, DESC_HABIT, UNI_PERSONAL, ACTIVIDAD,
// CUOTAMINIMA) with the part's evaluator.
void AfegeixFuncionsInformeModuls(tLLInforme& parInforme, const QStringList& parNoms);

// ---- Filters of the documents' queries

// Sets "Expresion_Where_Modulos" and "Expresion_Orden_Modulos" from the range
// answers: by name the two name answers as the engine quotes options, by number
// the two numbers (and the order parOrdreActivitat when not negative).
void PosaFiltreModuls(tM72Opcions& parOpcions, bool parPerNom, int parOrdreActivitat = -1);

// ---- Definitions

class TTXMOAEF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// From the modules window (constant "CridatDesdeManteniment" "S") it asks
// nothing and prints the window's activity.
class TTXMOFTF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    bool Previ(QObject* parPart) const override;
};

// Reads the memory table handed in "TaulaTmp" on the connection
// "ConnexioLOCAL".
class TTXMODRF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

class TTXInformesModulsDEFF : public tM72LlistDEFF {
public:
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override;
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override;
};
std::unique_ptr<tM72LlistDEFF> CreaInformesModuls();

// ---- The recalculated activities

// The changed activities of a recalculation (saved or not) in the memory table
// "TEMPORAL" of a new local connection: company number, name and trimmed
// epigraph.
std::unique_ptr<tM72ConnexioTemporal> CreaTaulaModulsRecalculats(const tResultatRecalculModuls& parResultat,
                                                                 tM72TaulaMemoria*& parTaula);
// The options that print that table with TTXMODRF straight to the preview.
tM72Opcions OpcionsLlistaModulsRecalculats(tM72ConnexioTemporal& parConnexio, tM72TaulaMemoria& parTaula);

constexpr int cColorInformesModuls = 16512;  // red 128, green 64, blue 0
constexpr int cTextLlistaModulsRecalculats = 28208;
// Texts of the population brackets: this one plus the bracket.
constexpr int cTextTramsHabitants = 28500;
