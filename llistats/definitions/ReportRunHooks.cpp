#include "ReportRunHooks.h"

#include "M72.GLOB.h"

#include <QIODevice>
#include <QPointer>

namespace {

tM72HooksLlista gHooks;
// Where the kept preview lives when the program has no global object (tests, tools).
QPointer<QObject> gPreviewSenseGlob;

}  // namespace

tM72HooksLlista& HooksLlista()
{
    return gHooks;
}

void PosaHooksLlista(const tM72HooksLlista& parHooks)
{
    gHooks = parHooks;
}

tM72PreviewLlista* PreviewGuardada()
{
    QObject* finestra = GLOB() ? GLOB()->FinestraPreview() : gPreviewSenseGlob.data();
    return dynamic_cast<tM72PreviewLlista*>(finestra);
}

std::unique_ptr<tM72PreviewLlista> TreuPreviewGuardada()
{
    std::unique_ptr<tM72PreviewLlista> preview(PreviewGuardada());
    if (GLOB())
        GLOB()->PosaFinestraPreview(nullptr);
    else
        gPreviewSenseGlob = nullptr;
    return preview;
}

void PosaPreviewGuardada(tM72PreviewLlista* parPreview)
{
    QObject* anterior = GLOB() ? GLOB()->FinestraPreview() : gPreviewSenseGlob.data();
    if (GLOB())
        GLOB()->PosaFinestraPreview(parPreview);
    else
        gPreviewSenseGlob = parPreview;
    if (anterior && anterior != parPreview)
        delete anterior;
}

QByteArray DonaLlistatMaster(const QString& parNom)
{
    if (gHooks.DonaLlistatMaster)
        return gHooks.DonaLlistatMaster(parNom);
    if (!GLOB())
        return {};
    return GLOB()->DonaStreamLlistatMaster(parNom)->readAll();
}
