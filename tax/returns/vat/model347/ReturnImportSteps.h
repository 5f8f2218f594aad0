#pragma once

// The steps the imports of the grid returns (347, 349) share: a company imported in one
// transaction with its failure listed, the detail rows deleted, the header's boxes written and
// recounted, the progress line, and a copied return's amounts set to zero.

#include "TX.ProcessosImportacio.h"

#include <functional>

class tM72Taula;

// The model's recount of a header row (Recalcula of its window).
using tRecompteDeclaracio = std::function<bool(tM72Taula&)>;

// An importer of a model filled from accounting only: it offers the accounting product besides the
// base's origins and imports one company at a time, listing the company whose import failed. A
// copy whose origin keeps its rows for the period to fill has the model's amounts set to zero.
class tTXImportadorComptabilitat : public tTXProcessosImportacio {
public:
    // The model's import of one company into declaration parNumDec (0 unless complementary).
    using tImportaEmpresa = bool (*)(tM72DadesDeThread& parComptabilitat, int parEmpresa, tPeriode parPeriode,
                                     int parNumDec);
    // The header table, the "UPDATE <table> SET <amounts>=0" of its tables and the header's recount.
    struct tImportsAZero {
        QString Taula;
        QStringList Assignacions;
        tRecompteDeclaracio Recompte;
    };

    tTXImportadorComptabilitat(const QString& parNom, tImportaEmpresa parImportaEmpresa, tImportsAZero parImportsAZero)
        : tTXProcessosImportacio(parNom), fImportaEmpresa(parImportaEmpresa), fImportsAZero(std::move(parImportsAZero))
    {
    }

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    // The base's copy; then the amounts to zero when the copy keeps its rows (CopiaGuardaFiles).
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;

protected:
    // Whether a copy from that period of that connection keeps its rows for the period to fill.
    virtual bool CopiaGuardaFiles(tM72DadesDeThread& parThread, DbConnection& parConnexioOrigen,
                                  tPeriode parPeriodeOrigen, tPeriode parPeriodeDesti) const = 0;

private:
    tImportaEmpresa fImportaEmpresa;
    tImportsAZero fImportsAZero;
};

// parImporta's answer; an error of the database layer (its transaction already rolled back) is
// listed for the company in parErrors and answers false.
bool ImportaEmpresaLlistantErrors(int parEmpresa, tTXErrorsImportacio& parErrors, const std::function<bool()>& parImporta);

// The progress window's line shows the text and pending window messages run.
void MostraProgresImportacio(int parTexte);

// Deletes the rows of a return (company, period code, number) from each detail table.
void EsborraDetallDeclaracio(DbConnection& parConnexio, const QStringList& parTaules, int parEmpresa, tPeriode parPeriode,
                             int parNumDec);

// "UPDATE <table> SET <each key>=:<key>,... WHERE" the return's key; the rows it changed.
qint64 ActualitzaCapcaleraDeclaracio(DbConnection& parConnexio, const QString& parTaula, tM72Opcions parValors,
                                     int parEmpresa, tPeriode parPeriode, int parNumDec);

// The header row of a return opened on the company connection and recounted; nothing without it.
void RecomptaDeclaracio(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa, tPeriode parPeriode,
                        int parNumDec, const tRecompteDeclaracio& parRecompte);
// The same on a given connection and period code: the return re-read just after an import wrote
// it, and recomputed.
void RecomptaDeclaracioImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio, const QString& parTaula,
                                 int parEmpresa, const QString& parPeriode, int parNumDec,
                                 const tRecompteDeclaracio& parRecompte);

// A copy that keeps its rows for this period to fill: each "UPDATE <table> SET <amounts>=0" of
// parAssignacions runs on declaration 0 of the period (of the company, or of every company for
// -1), and those headers are recounted, in one transaction.
void PosaImportsAZero(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa, tPeriode parPeriode,
                      const QStringList& parAssignacions, const tRecompteDeclaracio& parRecompte);
