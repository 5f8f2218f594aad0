/*
 * Records report pages as drawing records and, when they extend the run already cached, appends
 * them to three parallel caches. The work is done by RenderitzaPlanaACache, which run() calls in a
 * loop on the preview thread until the source is complete, a cache goes off or the window asks to
 * stop. Arrenca must be used instead of start(), because it first hands the source's object to the
 * thread; run() gives it back on every exit. Strip updates go through sincronitza, which blocks
 * the thread until the main thread has served the call, so the main thread must wait with
 * EsperaMentre.
 */
#include "Llistats.Preview.Thread.h"

#include "M72.Defs.Errors.h"
#include "PainterCanvas.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// Atomic because the preview thread reads it through RenderitzaPlanaACache while another thread
// may set it.
std::atomic<double> gDpiPreview{96.0};

}  // namespace

double DpiPreview()
{
    return gDpiPreview.load();
}

void PosaDpiPreview(double parDpi)
{
    if (parDpi > 0)
        gDpiPreview = parDpi;
}

bool tLLCachesPreview::TotesActivades() const
{
    // The pointers are tested first, so a missing cache counts as not active.
    return Cache && CachePautat && CacheHintInfo && Cache->Activada() && CachePautat->Activada() &&
           CacheHintInfo->Activada();
}

void tLLCachesPreview::DesactivaTotes()
{
    for (TCacheStream* c : {Cache, CachePautat, CacheHintInfo})
        if (c)
            c->Desactiva();
}

bool RenderitzaPlanaACache(int NumPlana, tLLFontPlanesPreview& parFont, tM72Metafile& Meta, tLLCachesPreview& parCaches,
                           tM72Metafile& MetaPautat)
{
    // Read once, so both canvases, both metafiles and the cache entries agree even if the
    // resolution changes during the rendering.
    const double dpi = DpiPreview();
    tLLCanvasGravador canvas(dpi, MesuraTexteReal);
    tLLCanvasGravador canvasPautat(dpi, MesuraTexteReal);
    bool produida = false;
    std::exception_ptr error;
    try {
        produida = parFont.ImprimeixPlana(NumPlana, canvas, canvasPautat);
    } catch (...) {
        // The error is held back so that the records drawn so far can still be moved into Meta and
        // MetaPautat; it is rethrown at the end.
        error = std::current_exception();
    }
    Meta.Registres = canvas.PrenRegistres();
    Meta.Dpi = dpi;
    MetaPautat.Registres = canvasPautat.PrenRegistres();
    MetaPautat.Dpi = dpi;
    // A page whose rendering failed is shown as far as it got but never cached: a later showing
    // renders it again. Entry n of the caches is page n.
    if (!error && produida && parFont.EsPlanaMesNova(NumPlana) && parCaches.Cache &&
        parCaches.Cache->UltimaPagina() == NumPlana - 1) {
        bool ok = parCaches.Cache->EscriuNovaPagina(Meta.Registres, dpi);
        // The write stands before "&& ok" so that it runs even when the first one failed;
        // otherwise the caches would differ in length.
        ok = parCaches.CachePautat->EscriuNovaPagina(MetaPautat.Registres, dpi) && ok;
        parCaches.CacheHintInfo->EscriuDadesHintInfoPagina(parFont.CampsHintPlana());
        if (!ok || !parCaches.TotesActivades())
            parCaches.DesactivaTotes();
    }
    if (error)
        std::rethrow_exception(error);
    return produida;
}

bool RenderitzaPlanaACache(int NumPlana, tLLDocument* parDocument, tM72Metafile& Meta, tLLCachesPreview& parCaches,
                           tM72Metafile& MetaPautat)
{
    tLLFontPlanesDocument font(parDocument);
    return RenderitzaPlanaACache(NumPlana, font, Meta, parCaches, MetaPautat);
}

tM72PreviewThread::tM72PreviewThread(tLLFinestraThreadPreview* parFinestra, tLLDocument* parDocument,
                                     tLLCachesPreview parCaches)
    : Finestra(parFinestra),
      FDocument(parDocument),
      Font(nullptr),
      Caches(parCaches),
      fFontDocument(std::make_unique<tLLFontPlanesDocument>(parDocument))
{
    // Set in the body because Font is declared before fFontDocument and so is initialised while
    // that pointer is still empty.
    Font = fFontDocument.get();
}

tM72PreviewThread::tM72PreviewThread(tLLFinestraThreadPreview* parFinestra, tLLFontPlanesPreview* parFont,
                                     tLLCachesPreview parCaches)
    : Finestra(parFinestra), Font(parFont), Caches(parCaches)
{
}

QString tM72PreviewThread::UltimError() const
{
    QMutexLocker lock(&fMutexError);
    return fUltimError;
}

void tM72PreviewThread::sincronitza(const std::function<void()>& parCrida)
{
    QObject* principal = QCoreApplication::instance();
    if (!principal)
        return;
    // Blocking is what lets callers pass lambdas that capture locals by reference. Calling this
    // from the main thread itself would deadlock.
    QMetaObject::invokeMethod(principal, parCrida, Qt::BlockingQueuedConnection);
}

// Runs on the main thread. AvisCalParar can be a plain bool because run() reads it only after the
// blocking call has returned.
void tM72PreviewThread::SyncActualitzarThumbs()
{
    if (Caches.Cache && Caches.Cache->Activada()) {
        if (Finestra->ThreadCalParar())
            AvisCalParar = true;
        else
            Finestra->ThumbsActualitzats(NumPlana.load());
    } else {
        Finestra->CacheDesactivada();
        AvisCalParar = true;
    }
}

void tM72PreviewThread::SyncMostraHint()
{
    Finestra->MostraHintThread();
}

void tM72PreviewThread::Arrenca()
{
    QObject* objecte = Font->ObjecteDelFil();
    // Qt refuses to move an object that has a parent, and an object can only be pushed away by the
    // thread it lives in, so this has to happen here, before start().
    if (objecte && !objecte->parent() && objecte->thread() == QThread::currentThread())
        objecte->moveToThread(this);
    Font->PosaEnFilPreview(true);
    start();
}

void tM72PreviewThread::run()
{
    // Hands the object back from a destructor, so early returns and caught exceptions are covered
    // too. It is built before the cache check and outside the try, hence it runs after a handler
    // has stored its message.
    struct TornaDocument {
        tLLFontPlanesPreview* Font;
        QThread* Principal;
        ~TornaDocument()
        {
            QObject* objecte = Font->ObjecteDelFil();
            if (objecte && objecte->thread() == QThread::currentThread())
                objecte->moveToThread(Principal);
            Font->PosaEnFilPreview(false);
        }
    } torna{Font, QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr};
    if (!Caches.Cache || !Caches.Cache->Activada())
        return;
    try {
        tM72Metafile meta;
        tM72Metafile metaPautat;
        const QSize mida = Finestra->MidaPlana();
        meta.Mida = metaPautat.Mida = QSize(mida.width() - 1, mida.height() - 1);
        while (!Font->EsComplet()) {
            RenderitzaPlanaACache(NumPlana.load(), *Font, meta, Caches, metaPautat);
            // Tested before Avortat, so the window learns that the cache went off before the
            // thread ends.
            if (!Caches.Cache->Activada()) {
                sincronitza([this] { SyncActualitzarThumbs(); });
                return;
            }
            if (Font->Avortat())
                return;
            sincronitza([this] { SyncActualitzarThumbs(); });
            bool hint = false;
            sincronitza([this, &hint] { hint = Finestra->HintActiu(); });
            if (hint)
                sincronitza([this] { SyncMostraHint(); });
            // Advanced only after the strip update, which therefore receives the number of the
            // page just rendered.
            NumPlana.fetch_add(1);
            if (AvisCalParar || Font->PlanesProduides() < 1)
                return;
        }
    } catch (const EM72Error& e) {
        QMutexLocker lock(&fMutexError);
        fUltimError = e.Missatge();
    } catch (const std::exception& e) {
        QMutexLocker lock(&fMutexError);
        fUltimError = QString::fromLocal8Bit(e.what());
    } catch (...) {
        QMutexLocker lock(&fMutexError);
        fUltimError = QStringLiteral("Error desconocido al preparar la página");
    }
}

void EsperaMentre(QThread* parThread, const std::function<bool()>& parFet)
{
    // The condition is tested before any event is processed. Each pass then serves events for up
    // to 20 ms and waits 2 ms for the thread; one long wait() would leave its blocking calls
    // unanswered.
    while (!parFet()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!parThread || parThread->isFinished() || !parThread->isRunning()) {
            // One more pass: calls it posted before ending.
            QCoreApplication::processEvents();
            // Reached with parFet possibly still false, also when parThread is null, so the caller
            // can't take the return as proof that the condition holds.
            return;
        }
        parThread->wait(QDeadlineTimer(2));
    }
}
