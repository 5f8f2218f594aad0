#pragma once

// The list of the users' levels in the open company: report document "M72ACCUS01" over the
// scratch table "TEMPORAL" (USUARIO, NOMBRE, NIVEL) that the run fills from its options, the
// built-in levels named in the report's language whatever the screen's.

#include "M72.FinestresDef.Llista.h"

#include <QStringList>

class tM72LlistaDretsAcces_UsuariF : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tM72LlistaDretsAcces_UsuariF"); }
    // Title, frame and the order of the lines ("Expresion_Orden": code, name or level).
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // A banded part reads "TEMPORAL" of its own scratch connection.
    bool Previ(QObject* parPart) const override;
};

// The run's options for the window's rows (code, name and level in the screen's language joined
// by the character of code 1): the document, NUMERO_USUARIOS and "USUARIO n" with the level in
// its Spanish form.
tM72Opcions OpcionsLlistaDretsAcces(const QStringList& parFiles);
