#pragma once

// tM72LlistaEmpresesF: the printed list of the program's companies (number, name, exercise) of one
// exercise or of all, report document "M72EMPL01" over the scratch table "TEMPORAL" (NUMERO,
// NOMBRE, EJERCICIO) that the run fills from the server's company list.

#include "M72.FinestresDef.Llista.h"

#include <functional>

class tM72LlistaEmpresesF : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tM72LlistaEmpresesF"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // The exercise question starts at the constant "EJERCICIO_SELECCIONADO" when there is one.
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    bool Previ(QObject* parPart) const override;
};

// The rows of the list for an exercise (0: every exercise): "exercise<1>number<1>name" in the
// order the server answers, from the context's company list and the names it gives.
QStringList FilesLlistaEmpreses(tM72DadesDeThread& parContext, int parExercici);
// The same over a company list ("exercise<1>number<1>...") and the server's answer for the
// entries still unnamed ("exercise<1>number<1>name<1>state" for some of them). The list ends
// when an answer names none of them: what was named so far is listed. A database whose creation
// did not finish (state "IN") is left out.
using tM72InfoEmpreses = std::function<QStringList(const QStringList& parPendents)>;
QStringList FilesLlistaEmpreses(QStringList parLlista, int parExercici, const tM72InfoEmpreses& parInfo);
