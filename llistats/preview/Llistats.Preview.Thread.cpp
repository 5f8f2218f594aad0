#include "Llistats.Preview.Thread.h"

#include "M72.Defs.Errors.h"
#include "PainterCanvas.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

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
    return Cache && CachePautat && CacheHintInfo && Cache->Activada() && CachePautat->Activada() &&
           CacheHintInfo->Activada();
}

void tLLCachesPreview::DesactivaTotes()
{
    for (TCacheStream* c : {Cache, CachePautat, CacheHintInfo})
        if (c)
            c->Desactiva();
}

bool RenderitzaPlanaACache(int NumPlana, tLLDocument* parDocument, tM72Metafile& Meta, tLLCachesPreview& parCaches,
                           tM72Metafile& MetaPautat)
{
    const double dpi = DpiPreview();
    tLLCanvasGravador canvas(dpi, MesuraTexteReal);
    tLLCanvasGravador canvasPautat(dpi, MesuraTexteReal);
    bool produida = false;
    std::exception_ptr error;
    try {
        // False also for the last page, which was produced: the count tells.
        produida = parDocument->ImprimirPlana(NumPlana, &canvas, &canvasPautat) ||
                   parDocument->NumPlanaDocument() >= NumPlana;
    } catch (...) {
        error = std::current_exception();
    }
    Meta.Registres = canvas.PrenRegistres();
    Meta.Dpi = dpi;
    MetaPautat.Registres = canvasPautat.PrenRegistres();
    MetaPautat.Dpi = dpi;
    if (NumPlana >= parDocument->NumPlanaDocument() && (produida || error) && parCaches.Cache) {
        bool ok = parCaches.Cache->EscriuNovaPagina(Meta.Registres, dpi);
        ok = parCaches.CachePautat->EscriuNovaPagina(MetaPautat.Registres, dpi) && ok;
        parCaches.CacheHintInfo->EscriuDadesHintInfoPagina(parDocument->cLlistaCamps);
        if (!ok || !parCaches.TotesActivades())
            parCaches.DesactivaTotes();
    }
    if (error)
        std::rethrow_exception(error);
    return produida;
}

tM72PreviewThread::tM72PreviewThread(tLLFinestraThreadPreview* parFinestra, tLLDocument* parDocument,
                                     tLLCachesPreview parCaches)
    : Finestra(parFinestra), FDocument(parDocument), Caches(parCaches)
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
    QMetaObject::invokeMethod(principal, parCrida, Qt::BlockingQueuedConnection);
}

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
    if (FDocument && !FDocument->parent() && FDocument->thread() == QThread::currentThread())
        FDocument->moveToThread(this);
    start();
}

void tM72PreviewThread::run()
{
    struct TornaDocument {
        tLLDocument* Document;
        QThread* Principal;
        ~TornaDocument()
        {
            if (Document && Document->thread() == QThread::currentThread())
                Document->moveToThread(Principal);
        }
    } torna{FDocument, QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr};
    if (!Caches.Cache || !Caches.Cache->Activada())
        return;
    try {
        tM72Metafile meta;
        tM72Metafile metaPautat;
        const QSize mida = Finestra->MidaPlana();
        meta.Mida = metaPautat.Mida = QSize(mida.width() - 1, mida.height() - 1);
        while (!FDocument->EstaTotImpres()) {
            RenderitzaPlanaACache(NumPlana.load(), FDocument, meta, Caches, metaPautat);
            if (!Caches.Cache->Activada()) {
                sincronitza([this] { SyncActualitzarThumbs(); });
                return;
            }
            sincronitza([this] { SyncActualitzarThumbs(); });
            bool hint = false;
            sincronitza([this, &hint] { hint = Finestra->HintActiu(); });
            if (hint)
                sincronitza([this] { SyncMostraHint(); });
            NumPlana.fetch_add(1);
            if (AvisCalParar)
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
    while (!parFet()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!parThread || parThread->isFinished() || !parThread->isRunning()) {
            // One more pass: calls it posted before ending.
            QCoreApplication::processEvents();
            return;
        }
        parThread->wait(QDeadlineTimer(2));
    }
}
