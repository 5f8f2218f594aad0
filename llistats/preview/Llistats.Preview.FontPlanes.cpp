/*
 * Gets one page of a report ready for a preview, either out of the page caches that a render
 * thread fills or by rendering it on the spot. The document adapter answers the loader's questions
 * about page counts, completion and hints by asking the report document directly. The loader first
 * waits on a running thread, then tries the cache, and renders itself as the last resort. Caches
 * are read in two steps, position then read, and the ruled-paper and hint entries are read under
 * the same page number as the page itself.
 */
#include "Llistats.Preview.FontPlanes.h"

#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.Metafile.h"
#include "Llistats.Preview.Thread.h"
#include "M72.Defs.Errors.h"

#include <QCoreApplication>
#include <QThread>

bool tLLFontPlanesDocument::ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas& parCanvasPautat)
{
    // False also for the last page, which was produced: the count tells.
    return fDocument->ImprimirPlana(parNumPlana, &parCanvas, &parCanvasPautat) ||
           fDocument->NumPlanaDocument() >= parNumPlana;
}

int tLLFontPlanesDocument::PlanesProduides() const
{
    return fDocument->NumPlanaDocument();
}

bool tLLFontPlanesDocument::EsComplet() const
{
    return fDocument->EstaTotImpres();
}

bool tLLFontPlanesDocument::EsPlanaMesNova(int parNumPlana) const
{
    // With 5 pages produced, page 5 counts as the newest and page 4 does not, so rendering an
    // earlier page again adds no second entry to the caches.
    return parNumPlana >= fDocument->NumPlanaDocument();
}

QList<tLLCampHint> tLLFontPlanesDocument::CampsHintPlana() const
{
    return fDocument->cLlistaCamps;
}

QObject* tLLFontPlanesDocument::ObjecteDelFil()
{
    return fDocument;
}

bool tLLFontPlanesDocument::TePreguntes() const
{
    return DocumentTePreguntes(fDocument);
}

bool tLLFontPlanesDocument::LlegeixMarcaPregunta(const QString& parTexte, tLLMarcaPregunta& parMarca) const
{
    return ::LlegeixMarcaPregunta(parTexte, fDocument, parMarca);
}

QString tLLFontPlanesDocument::RespostaPregunta(const tLLMarcaPregunta& parMarca) const
{
    // The marker's parser does not check the question number against the list, so it is bounded
    // here: a list of 3 answers takes 0 to 2, and anything else gives an empty text.
    if (!parMarca.Llista || parMarca.NumPregunta < 0 || parMarca.NumPregunta >= parMarca.Llista->size())
        return {};
    return parMarca.Llista->at(parMarca.NumPregunta).Valor;
}

bool ThreadEnMarxa(const QThread* parThread)
{
    return parThread && parThread->isRunning() && !parThread->isFinished();
}

namespace {

bool carregaDeLaCache(TCacheStream* parCache, int parNumPlana, tM72Metafile& parMeta)
{
    // Positioning refuses a cache that is off and a page not yet stored, so the read runs only on
    // a page that is there.
    return parCache && parCache->PosicionaLecturaEnPagina(parNumPlana) &&
           parCache->LlegeixPagina(parMeta.Registres, parMeta.Dpi);
}

// Waits (events and the thread's calls served) until the cache holds the page: false when the
// window closed meanwhile.
bool esperaEntrada(tLLCarregaPlana& c, TCacheStream* parCache, int parNumPlana)
{
    bool tancada = false;
    EsperaMentre(c.Thread, [&] {
        if (c.TeResultatModal && c.TeResultatModal()) {
            tancada = true;
            return true;
        }
        // A cache that is off also ends the wait, since it will never reach the page.
        return !parCache->Activada() || parCache->UltimaPagina() >= parNumPlana;
    });
    return !tancada;
}

void carregaExtres(tLLCarregaPlana& c, int parNumPlana)
{
    if (c.MetaPautat)
        carregaDeLaCache(c.Caches->CachePautat, parNumPlana, *c.MetaPautat);
    if (c.CampsPlanaMostrada && c.Caches->CacheHintInfo &&
        c.Caches->CacheHintInfo->PosicionaLecturaEnPagina(parNumPlana))
        c.Caches->CacheHintInfo->LlegeixDadesHintInfoPagina(*c.CampsPlanaMostrada);
}

}  // namespace

bool CarregaPlana(tLLCarregaPlana& c, int parNumPlana, bool parExtres)
{
    TCacheStream* cache = c.Caches ? c.Caches->Cache : nullptr;
    auto threadViu = [&] { return ThreadEnMarxa(c.Thread); };
    if (threadViu() && cache) {
        bool tancada = false;
        EsperaMentre(c.Thread, [&] {
            if (c.TeResultatModal && c.TeResultatModal()) {
                tancada = true;
                return true;
            }
            // Each condition is a way the page can arrive or stop being expected. For page 5 of a
            // report that completes with 3, the last one ends the wait.
            return cache->UltimaPagina() >= parNumPlana || !cache->Activada() || !c.ThreadActivat ||
                   c.Font->Avortat() || (c.Font->EsComplet() && c.Font->PlanesProduides() < parNumPlana);
        });
        if (tancada)
            return false;
        // A report given up midway still shows the pages that reached the cache before it stopped.
        if (c.Font->Avortat() && cache->UltimaPagina() < parNumPlana)
            return false;
        if (c.Font->EsComplet() && c.Font->PlanesProduides() < parNumPlana)
            return false;
        if (cache->UltimaPagina() >= parNumPlana && carregaDeLaCache(cache, parNumPlana, *c.Meta)) {
            if (!parExtres)
                return true;
            // The page itself is already in Meta, so a window closed during these waits still
            // returns true, just without the extras.
            if (!esperaEntrada(c, c.Caches->CachePautat, parNumPlana) ||
                !esperaEntrada(c, c.Caches->CacheHintInfo, parNumPlana))
                return true;
            carregaExtres(c, parNumPlana);
            return true;
        }
    }
    // The thread is still working on the page source, so no second render is started beside it.
    if (cache && cache->Activada() && c.ThreadActivat && threadViu())
        return true;
    if (cache && cache->UltimaPagina() >= parNumPlana && carregaDeLaCache(cache, parNumPlana, *c.Meta)) {
        if (parExtres)
            carregaExtres(c, parNumPlana);
        return true;
    }
    // Rendered here.
    tM72Metafile pautat;
    tM72Metafile& metaPautat = c.MetaPautat ? *c.MetaPautat : pautat;
    // An empty set of caches stands in when the preview has none, as the renderer takes a
    // reference.
    tLLCachesPreview senseCaches;
    try {
        RenderitzaPlanaACache(parNumPlana, *c.Font, *c.Meta, c.Caches ? *c.Caches : senseCaches, metaPautat);
    } catch (const EM72Error& e) {
        // Without a hook the error goes on to the caller; with one, the message is handed over and
        // the steps below still run.
        if (!c.ErrorPlana)
            throw;
        c.ErrorPlana(e.Missatge());
    } catch (const std::exception& e) {
        if (!c.ErrorPlana)
            throw;
        c.ErrorPlana(QString::fromLocal8Bit(e.what()));
    }
    if (cache && !cache->Activada() && c.CacheApagada)
        c.CacheApagada();
    if (c.OblidaHint)
        c.OblidaHint();
    if (c.CampsPlanaMostrada)
        *c.CampsPlanaMostrada = c.Font->CampsHintPlana();
    // The count is known to be final only once the report is complete: with 3 pages in all, page 3
    // gives true and page 4 false.
    return !c.Font->EsComplet() || c.Font->PlanesProduides() >= parNumPlana;
}
