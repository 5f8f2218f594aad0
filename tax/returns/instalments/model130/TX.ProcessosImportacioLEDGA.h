#pragma once

// tTXProcessosImportacioLEDGA: the co-owner data asked before a model 130 import from the
// accounting books of one company: the community of property whose books are read (the
// company itself when it declares its own accounts), the participation percentage, the
// modality ("N" normal, "S" simplified) and the activity ("E" business, "P" professional).
// Accepting stores them on the company (TXEMP), where the import reads them.

#include "M72.TrarDef.h"

#include <functional>

class DbConnection;

class tTXProcessosImportacioLEDGA : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    // Refuses a blank co-owner (41155), a modality (41156) or a type (41157) outside the lists.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

private:
    int fEmpresa = 0;
};

// The proposal of the dialog from the company row: "Empresa", "Empresa_Comunera" (the company
// itself when none), "Porcentaje_Comunera" (100 when 0), "Modalidad_Comunera" and
// "Tipo_Comunera" as radio positions (0, 1; -1 none). Empty when the company does not exist.
tM72Opcions PropostaComunera130(DbConnection& parConnexio, int parEmpresa);

// Stores the answers on the company; the co-owner equal to the company itself is stored empty.
bool GravaDadesComunera130(DbConnection& parConnexio, int parEmpresa, const QString& parComunera,
                           const QVariant& parPercentatge, const QString& parModalitat, const QString& parTipus);

// Opens the dialog on the proposal (caption 10121); true when accepted. The program's
// start-up installs it; unset, the import goes on with the stored data.
extern std::function<bool(const tM72Opcions& parProposta)> OnDemanaDadesComunera130;

constexpr int cTextTitolComunera130 = 41150;
// The company row refused the answers: the dialog stays open.
constexpr int cTextComuneraNoGravada130 = 48800;
