#pragma once

// The 2017 edition's filing base: a period keeps the first return (number 0) and one later
// return (number 1), so "C" files number 1; the dialogs of the filing kinds differ in their
// declaration captions, the batch proposes "<model>.TXT" and the direct submission asks no
// presentation date.

#include "FilingReports.h"
#include "M72.DialegDef.h"

namespace ed2017 {

// Takes the question of that name out of a dialog's objects; nothing when there is none.
void TreuPregunta(tM72LisrDefArrayObjecteFormulari& parPreguntes, const QString& parNom);
// Gives the question of that name another language text.
void PosaTagPregunta(tM72LisrDefArrayObjecteFormulari& parPreguntes, const QString& parNom, int parTag);

// The caption of the "Declaraciones" choice of the filing kinds: 40063 for the informative
// models 180, 184, 190, 193, 347, 349, for 390 and for 200; 40051 for the others.
int CaptionDeclaracionsTelematic(const QString& parModel);

// The questions of the filing kind of a writer class name, 2017 edition.
tM72LisrDefArrayObjecteFormulari PreguntesTelematic(const QString& parNomClasse, tM72DadesDeThread* parThread,
                                                    const tM72Opcions& parOpcionsConstants);

// A filing kind as the reports window runs it, with the 2017 questions.
class tTXLlistatTelematic : public ::tTXLlistatTelematic {
public:
    explicit tTXLlistatTelematic(const QString& parNomClasse, QObject* AOwner = nullptr);

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
};

// Makes the reports window run every model's four filing kinds with the 2017 questions.
void InstallaTelematic2017();

}  // namespace ed2017
