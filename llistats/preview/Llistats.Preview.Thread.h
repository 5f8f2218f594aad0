#pragma once

// The page renderer that feeds the three caches, and tM72PreviewThread, which renders the
// rest of the document while the thumbnail strip is shown. Whatever the thread does to the
// window runs on the main thread through a blocking call; the main thread keeps servicing
// those calls whenever it waits for the thread (EsperaMentre). An exception inside the thread
// ends the thread (its message kept in UltimError), never the program.

#include "Llistats.Preview.Cache.h"
#include "Llistats.Preview.FontPlanes.h"
#include "Llistats.Preview.Metafile.h"

#include <QThread>

#include <atomic>
#include <functional>

// The preview's three caches, which always advance together.
struct tLLCachesPreview {
    TCacheStream* Cache = nullptr;
    TCacheStream* CachePautat = nullptr;
    TCacheStream* CacheHintInfo = nullptr;
    bool TotesActivades() const;
    void DesactivaTotes();
};

// Resolution pages are recorded at (the screen's logical pixels per inch).
double DpiPreview();
void PosaDpiPreview(double parDpi);

// Renders the source's page parNumPlana into Meta and MetaPautat and, when it is the newest
// page, stores it in the caches (all three switched off together when one refuses it). A page
// whose rendering raised is not cached and the error passes on.
bool RenderitzaPlanaACache(int NumPlana, tLLFontPlanesPreview& parFont, tM72Metafile& Meta, tLLCachesPreview& parCaches,
                           tM72Metafile& MetaPautat);
bool RenderitzaPlanaACache(int NumPlana, tLLDocument* parDocument, tM72Metafile& Meta, tLLCachesPreview& parCaches,
                           tM72Metafile& MetaPautat);

// What the thread asks of its window, always on the main thread.
class tLLFinestraThreadPreview {
public:
    virtual ~tLLFinestraThreadPreview() = default;
    virtual bool ThreadCalParar() const = 0;
    // A page more is cached: redraw the strip (title: parNumPlana pages so far).
    virtual void ThumbsActualitzats(int parNumPlana) = 0;
    // The cache went off: thumbnails button off, strip hidden.
    virtual void CacheDesactivada() = 0;
    virtual void MostraHintThread() = 0;
    virtual bool HintActiu() const = 0;
    virtual QSize MidaPlana() const = 0;
};

class tM72PreviewThread : public QThread {
public:
    tM72PreviewThread(tLLFinestraThreadPreview* parFinestra, tLLDocument* parDocument, tLLCachesPreview parCaches);
    // Over any page source (the caller's; it outlives the thread).
    tM72PreviewThread(tLLFinestraThreadPreview* parFinestra, tLLFontPlanesPreview* parFont, tLLCachesPreview parCaches);

    std::atomic<int> NumPlana{1};
    tLLFinestraThreadPreview* Finestra;
    tLLDocument* FDocument = nullptr;
    tLLFontPlanesPreview* Font;
    tLLCachesPreview Caches;
    bool AvisCalParar = false;
    // Starts the thread with the document living in it (its objects are created there while
    // it renders); the thread hands it back to the main thread when it ends.
    void Arrenca();
    // The message of the error that ended the thread; empty when none.
    QString UltimError() const;

    void SyncActualitzarThumbs();
    void SyncMostraHint();

protected:
    void run() override;

private:
    void sincronitza(const std::function<void()>& parCrida);

    std::unique_ptr<tLLFontPlanesDocument> fFontDocument;
    mutable QMutex fMutexError;
    QString fUltimError;
};

// Waits on the main thread until parFet says so or the thread ends, letting events and the
// thread's blocking calls run on every pass.
void EsperaMentre(QThread* parThread, const std::function<bool()>& parFet);
