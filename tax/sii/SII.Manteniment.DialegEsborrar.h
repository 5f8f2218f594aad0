#pragma once

// tSIIMantenimentDialegEsborrar: the delete dialog of an SII book. Its questions are a range of
// invoice dates (none for the books without an invoice date, D and H); its run removes the
// company's records of the book in the range that the agency does not hold, or every record of
// the range while Ctrl is held down. Opened with the constant options "NomTaula" (the book's
// table), "TagPestanya" (the text number of the book's page title) and "Empresa".

#include "M72.TrarDef.h"

#include <functional>

class tSIIMantenimentDialegEsborrar : public tM72TrarDef
{
    Q_OBJECT
public:
    explicit tSIIMantenimentDialegEsborrar(QObject* AOwner = nullptr) : tM72TrarDef(AOwner) {}

    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    // Deletes; a failed statement deletes nothing, shows the engine's message and keeps the
    // questions open.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

    // Whether Ctrl is held down now (the desktop sets it at start-up); none: never.
    static std::function<bool()>& CtrlPremut();
    // The records the last run removed.
    qint64 Esborrats = 0;
};
