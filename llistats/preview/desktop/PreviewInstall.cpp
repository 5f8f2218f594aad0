/*
 * Keeps the preview's services and the 1131 handler in program-wide variables, builds preview
 * windows, and opens the record a kept window remembers. InstallaFinestraPreview has to run before
 * the handler variable is called; a second call replaces the services.
 */
#include "PreviewInstall.h"

#include "M72.Controls.InfoImpre.h"
#include "MainWindowMessages.h"

namespace {

bool gInstallada = false;

}  // namespace

void InstallaFinestraPreview(const tLLServeisPreview& parServeis)
{
    ServeisPreview() = parServeis;
    OnObreLlistaCongeladaPreview = ObreRegistreLlistaCongelada;
    gInstallada = true;
}

bool FinestraPreviewInstallada()
{
    return gInstallada;
}

TLLPreviewF* CreaFinestraPreview(QWidget* parPare, tLLDocument* parDocument, const tM72Printer* parImpressora,
                                 tLMostrarPautat parPautat)
{
    auto* finestra = new TLLPreviewF(parPare);
    if (parImpressora)
        finestra->Impressora().CopiaCaracteristiques(*parImpressora);
    finestra->PosaDocument(parDocument);
    finestra->MostrarPautat = parPautat;
    return finestra;
}

void ObreRegistreLlistaCongelada(QObject* parFinestraPreview)
{
    // A null pointer or an object of another class gives null here, so the call ends without doing
    // anything.
    auto* finestra = qobject_cast<TLLPreviewF*>(parFinestraPreview);
    if (!finestra || !OnHintAPreviewObreRegistre || finestra->LlistaCongeladaClau.isEmpty())
        return;
    OnHintAPreviewObreRegistre(finestra->LlistaCongeladaTaula, finestra->LlistaCongeladaClau);
}
