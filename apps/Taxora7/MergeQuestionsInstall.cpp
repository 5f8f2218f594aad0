/*
 * Fills the two hooks through which merged texts get their questions asked; calling it again just
 * assigns equivalent handlers.
 */
#include "MergeQuestionsInstall.h"

#include "Llistats.Motor.Rtf.h"
#include "M72.Correspondencia.Preguntes.h"
#include "MergeQuestions.h"

void InstallaPreguntesFusio()
{
    OnObraPreguntesRTF = [](QByteArray& parRtf, bool parGlobalsEditables) {
        return tM72FinestraEditorRTFPreguntes::ObraPreguntesRTF(parRtf, QString(), parGlobalsEditables);
    };
    OnDemanaPreguntesRTF = [](tLLRTF* parRTF) { DemanaPreguntesFusioInforme(parRTF); };
}
