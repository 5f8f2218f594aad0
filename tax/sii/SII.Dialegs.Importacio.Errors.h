#pragma once

// The error list of an SII import: the report "SIIERROR" over the table
// "ERRORES" that a fresh local connection holds, filled from the import's
// reports.

#include "M72.FinestresDef.Llista.h"
#include "SII.Processos.Importacio.h"

#include <functional>
#include <memory>

class tM72ConnexioTemporal;
class tM72TaulaMemoria;

class TSIIImportacioError : public tM72LISRDef {
public:
  using tM72LISRDef::tM72LISRDef;
  std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
  QString NomClasse() const override {
    return QStringLiteral("TSIIImportacioError");
  }
  // A banded part reads the connection given in "ConnexionErrores"; without it
  // the part is not printed.
  bool Previ(QObject *parPart) const override;

  // A new local connection holding "ERRORES" with one row per report, in order.
  static tM72TaulaMemoria &
  CreaTaulaErrors(std::unique_ptr<tM72ConnexioTemporal> &parConnexio,
                  const tSIIErrorsImportacio &parErrors);
  // The list of the reports to the destination (the preview); parOpcions add to
  // the run's. Nothing when there are none.
  static void
  MostraLlistatErrors(const tSIIErrorsImportacio &parErrors,
                      tM72DestiLlista parDesti = tM72DestiLlistaPantalla,
                      const tM72Opcions &parOpcions = tM72Opcions());
};

// How the import dialog shows its reports; empty: the list in the preview.
// Tests read the rows.
std::function<void(const tSIIErrorsImportacio &parErrors)> &
MostraErrorsImportacioSII();
