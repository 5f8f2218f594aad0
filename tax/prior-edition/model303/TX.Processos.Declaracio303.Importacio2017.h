#pragma once

// The 2017 model 303 importer: the current importer, with a period's one later return always
// numbered 1, no voluntary-SII mark (the 2017 return has no such field), a copied return
// deducting exactly the result of the return it was copied from, and a company counted as a
// monthly filer when it files a monthly model 340 (E_340 "S", E_340_PER "M").

#include "TX.Processos.Declaracio303.Importacio.h"

namespace ed2017 {

class tTX72ProcessosImportacio303 : public ::tTX72ProcessosImportacio303 {
public:
    // The accounting origin unless the row (1 for a later return, else 0) is simplified-only
    // (D_REG_SIM "S") on a quarter of a company that is not a monthly filer; the modules origin
    // on a quarter of a company that is not a monthly filer.
    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    // Every field but the ten that are never copied; then [70] = the source's [71] when the
    // destination is declaration 1 and that result is not negative, else 0; the return is
    // recomputed when [70] changed. A return of the previous exercise is copied the same way.
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;
    // Declaration 1 when the later-return flag is set, else 0.
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;

protected:
    bool EscriuSIIVoluntari() const override { return false; }
};

// Whether a company's model 340 makes it a monthly filer of model 303 (E_340 "S" in any case,
// E_340_PER "M").
bool EsPresentadorMensual340(const QString& parE340, const QString& parE340Per);
// The same read from the company's row of TXEMP; false for a company that is not there.
bool PresentadorMensual303(DbConnection& parConnexio, int parEmpresa);

// [70] of a return copied from another: the source's [71] into declaration 1 when not negative; 0.
Money ADeduirCopia303(const QVariant& parResultatOrigen, int parNumDecDesti);

// Registers the 2017 model 303 importer in place of the current one.
void InstallaImportador303();

}  // namespace ed2017
