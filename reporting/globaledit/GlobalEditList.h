#pragma once

// tM72EGPF: the list of a maintenance window's global-edit grid (its F4). The report's columns
// are built when it starts from the grid's columns: the visible ones that fit the paper when
// printed, every column when exported. Its options come from DonaOpcionsLlistaEdGlo.

#include "M72.FinestresDef.Llista.h"

class tLLInforme;
struct tM72DefTaula;

class tM72EGPF : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    // A table of the common program database is read on the common connection; a table without
    // a definition runs nothing.
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio,
                                     tLLCanvas* parCanvas) const override;
    bool Previ(QObject* parPart) const override;
};

// The columns of the grid added to the report's page-header and detail bands, for the
// definition of the table and a title text reader (a field's title is text title + index + 1).
// Printed columns stop at the first that would pass the right margin; exported ones do not.
void AfegeixColumnesEdGlo(tLLInforme& parInforme, const tM72DefTaula& parDefTaula, const QStringList& parCamps,
                          bool parExportacio, const std::function<QString(int parText)>& parText);
