#pragma once

// tTX72ProcessosImportacio303: the model 303 importer. It offers the accounting origin unless the
// return is a simplified-regime-only quarterly return outside the SII, fills a return from the
// VAT totals of the accounting product's entries (the annual pages for the year's last period
// of a company without model 390), corrects the amounts to compensate ([67]) and to deduct
// ([70]) of a return copied from another, and recomputes every return it writes.

#include "TX.ProcessosImportacio.h"

class tTX72ProcessosImportacio303 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio303() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio303")) {}

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    // A copy from the previous exercise copies nothing (the carry-forward is set afterwards);
    // any other copies every field and takes [70] from the presented returns of the period.
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    // False, nothing written, for a period outside the exercise or an annual return.
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    // The company's modules activities into the simplified regime's activities B1 to B4 and, in
    // the fourth quarter, [49]; then the return's computation.
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;
    // [67] (from the exercise before) or [70] of a return the copy wrote, and its computation,
    // in the copy's transaction.
    void AcabaDeclaracioCopiada(tM72DadesDeThread& parThread, DbConnection& parConnexio,
                                const tTXRegistre& parDesti) const override;
    // The base copy, each return written completed by AcabaDeclaracioCopiada.
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;

protected:
    // Whether the accounting import marks the return as outside the voluntary SII (D_SII_VOL
    // "N"); an edition whose return has no such field writes nothing there.
    virtual bool EscriuSIIVoluntari() const { return true; }

    // The base copy with parActual pointing at the copy's own state, parEstat, while it runs; the
    // state before is back afterwards, also when the copy raises.
    template <class tEstat>
    bool ImportaDePeriodeAmbEstat(tEstat*& parActual, tEstat& parEstat, tM72DadesDeThread& parThread, int parEmpresa,
                                  tPeriode parPeriodeOrigen, tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                  DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                  tTXTipusDeclaracioaImportar parEsComplementariaDesti, int parNumeroDecOrigen,
                                  int parNumeroDecDesti) const
    {
        tEstat* anterior = parActual;
        parActual = &parEstat;
        try {
            const bool resposta = tTXProcessosImportacio::ImportaDePeriode(
                parThread, parEmpresa, parPeriodeOrigen, parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
                parEsComplementariaDesti, parNumeroDecOrigen, parNumeroDecDesti);
            parActual = anterior;
            return resposta;
        } catch (...) {
            parActual = anterior;
            throw;
        }
    }
};

// The sum of the presented results of a company's period; 0 when none or negative.
Money ADeduirComplementaria303(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode);

// Reads an imported return back and runs the model's box computation on it.
void RecalculaDeclaracioImportada303(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec);

// Registers the model 303 importer for the return windows and imports; the start-up calls it.
void InstallaImportador303();
