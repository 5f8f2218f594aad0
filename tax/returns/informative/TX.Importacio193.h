#pragma once

// The importer of model 193: the payees ledger summed per payee into the payee rows, and last
// year's payees copied without their amounts or pending mark.

#include "TX.ProcessosImportacio.h"

class tTX72ProcessosImportacio193 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio193() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio193")) {}

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;
};

void ObreDeclaracio193(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec);

void InstallaImportador193();
