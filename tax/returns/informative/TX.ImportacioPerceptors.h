#pragma once

// tTXProcessosImportacioPerceptors: the importer of an annual informative return with payees,
// declared by its model. The perceptions ledger's sums per payee refresh the amounts of the payee
// rows with the same key (one company or all, one payee key or all), each written return's header
// stamped and recalculated, all in one transaction; a copy of last year's return keeps its payees
// with the ledger's amounts emptied. A model adds its other origins.

#include "TX.ProcessosImportacio.h"

#include <span>

class tTXLotsSentencia;

class tTXProcessosImportacioPerceptors : public tTXProcessosImportacio {
public:
    // How a column of the ledger's query reaches the payee row's field of the same name.
    enum tTipusColumna { tcImport, tcEnter, tcText };
    struct tColumna {
        const char* Camp;
        tTipusColumna Tipus;
    };
    // A field of the payee key: the ledger's field, the row's, its place in the key string.
    struct tCampClau {
        const char* Percepcio;
        const char* Fila;
        int DesDe;
        int FinsA;
        bool Enter;
    };
    struct tDeclaracio {
        const char* Model;
        bool (*Recalcula)(tM72Taula&);
        // The row's amounts the ledger fills; a copy from last year empties them.
        std::span<const char* const> Imports;
        // What else a copy from last year empties ("" nothing).
        const char* AltresBuidats;
        // In the order the key string holds them.
        std::span<const tCampClau> Clau;
        // The ledger's query up to its conditions, and its grouping and order.
        const char* Seleccio;
        const char* Agrupacio;
        // The query's columns, one payee row each (R_EMPRESA among them).
        std::span<const tColumna> Columnes;
        // The sibling products the summary page imports from; with some, the payees' pages offer
        // only the ledger, without, every page offers the model's origins and the ledger.
        std::span<const tTXTipusImportacionsDisponibles> OrigensResum;
    };

    tTXProcessosImportacioPerceptors(const QString& parNom, const tDeclaracio& parDeclaracio);

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;

protected:
    // Reads the ledger's query and hands each payee row's amounts and key to parFila.
    virtual void LlegeixPercepcions(DbQuery& parConsulta, const std::function<void(tM72Opcions)>& parFila) const;

private:
    const tDeclaracio& fDeclaracio;
};
