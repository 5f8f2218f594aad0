#pragma once

// The error list of an import: the report "M72HACER01" over the error table "TEMPORAL" of the
// import's own local connection, rendered on the calling thread (the table lives there).

#include "M72.FinestresDef.Llista.h"
#include "TX.ProcessosImportacio.h"

class tLLCanvas;

class tTXLlistatErrorImportacioDeclaracio : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tTXLlistatErrorImportacioDeclaracio"); }
    // A banded part reads the connection given in "ConexionTablaTemporal".
    bool Previ(QObject* parPart) const override;

    // The list of the model's errors to the destination (the preview; a canvas for its first page).
    static void MostraLlistaErrors(const QString& parDeclaracio, tTXErrorsImportacio& parErrors,
                                   tM72DestiLlista parDesti = tM72DestiLlistaPantalla, tLLCanvas* parCanvas = nullptr);
};
