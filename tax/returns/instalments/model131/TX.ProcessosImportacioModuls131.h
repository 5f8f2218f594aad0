#pragma once

// tTXProcessosImportacioModuls131: the partnership data asked before a model 131 import from
// the modules activities of one company: the company whose modules activities are taken (the
// company itself when none) and the participation percentage in it. Accepting stores them on
// the company (TXEMP), where the import reads them.

#include "M72.TrarDef.h"

#include <functional>

class DbConnection;

class tTXProcessosImportacioModuls131 : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    // Refuses a blank company (28403).
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

private:
    int fEmpresa = 0;
};

// The proposal from the company row: "Empresa", "Empresa_Sociedad" (the company itself when
// none) and "Porcentaje_Sociedad" (100 when 0). Empty when the company does not exist.
tM72Opcions PropostaSocietat131(DbConnection& parConnexio, int parEmpresa);
// Stores the answers; the partnership equal to the company itself is stored empty.
bool GravaDadesSocietat131(DbConnection& parConnexio, int parEmpresa, const QString& parSocietat,
                           const QVariant& parPercentatge);

// Opens the dialog on the proposal (caption 10122); true when accepted. The program's
// start-up installs it; unset, the import goes on with the stored data.
extern std::function<bool(const tM72Opcions& parProposta)> OnDemanaDadesSocietat131;

// The company row refused the answers: the dialog stays open.
constexpr int cTextSocietatNoGravada131 = 48801;
