#pragma once

// tLLFontPlanesPreview: the document whose pages a preview shows, as the preview's page cache,
// renderer, render-ahead thread, page drawing and search see it. Two kinds implement it: the
// current report document (tLLFontPlanesDocument, below) and the old report engine's report
// (the converter's runner). Pages are recorded on the engine's recording canvas, so both kinds
// are cached, replayed, searched and printed alike.
//
// CarregaPlana is the page loader of a preview that renders ahead on the thread: wait for the
// thread when it runs, else read the caches, else render in the foreground.

#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QThread;
class TCacheStream;
class tM72Metafile;
struct tLLCachesPreview;
struct tLLMarcaPregunta;

class tLLFontPlanesPreview {
public:
    virtual ~tLLFontPlanesPreview() = default;

    // Page parNumPlana (1-based) onto the page canvas, the ruled-paper layer onto
    // parCanvasPautat: true when the page exists. May raise; the renderer then caches nothing.
    virtual bool ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas& parCanvasPautat) = 0;
    // Pages (sheets) produced so far.
    virtual int PlanesProduides() const = 0;
    // Every page has been produced.
    virtual bool EsComplet() const = 0;
    // The run was given up (a failure or a cancellation): no further page comes.
    virtual bool Avortat() const { return false; }
    // Page parNumPlana, just rendered, is the newest one: the caches take it as their next entry.
    virtual bool EsPlanaMesNova(int parNumPlana) const = 0;
    // The hinted fields of the page rendered last (device pixels of the recording).
    virtual QList<tLLCampHint> CampsHintPlana() const = 0;
    // The object that must live in the render thread while it renders (none: nothing moves).
    virtual QObject* ObjecteDelFil() { return nullptr; }
    // Told when the render thread starts and ends its work on the document.
    virtual void PosaEnFilPreview(bool) {}

    // Print-time questions: whether the document has any, what a marker text names, and the
    // answer a thumbnail draws in its place.
    virtual bool TePreguntes() const { return false; }
    virtual bool LlegeixMarcaPregunta(const QString&, tLLMarcaPregunta&) const { return false; }
    virtual QString RespostaPregunta(const tLLMarcaPregunta&) const { return {}; }

    // Attachment links of a mail listing: whether the source tells them itself (else the
    // current engine's "(Fichero adjunto : name)" pieces are joined), and whether a printed
    // text is one (drawn as a link, its whole text the link's).
    virtual bool TeLinksPropis() const { return false; }
    virtual bool EsReferenciaAdjunt(const QString&) const { return false; }
};

// The current report document as a page source.
class tLLFontPlanesDocument : public tLLFontPlanesPreview {
public:
    explicit tLLFontPlanesDocument(tLLDocument* parDocument) : fDocument(parDocument) {}
    tLLDocument* Document() const { return fDocument; }

    bool ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas& parCanvasPautat) override;
    int PlanesProduides() const override;
    bool EsComplet() const override;
    bool EsPlanaMesNova(int parNumPlana) const override;
    QList<tLLCampHint> CampsHintPlana() const override;
    QObject* ObjecteDelFil() override;
    bool TePreguntes() const override;
    bool LlegeixMarcaPregunta(const QString& parTexte, tLLMarcaPregunta& parMarca) const override;
    QString RespostaPregunta(const tLLMarcaPregunta& parMarca) const override;

private:
    tLLDocument* fDocument;
};

// What the page loader works with: the preview's page source, caches, thread and the page
// objects it fills. The hooks are the window's.
struct tLLCarregaPlana {
    tLLFontPlanesPreview* Font = nullptr;
    tLLCachesPreview* Caches = nullptr;
    QThread* Thread = nullptr;   // the render-ahead thread, none when there is none
    bool ThreadActivat = false;  // render-ahead wanted (the thumbnails are shown)
    tM72Metafile* Meta = nullptr;
    tM72Metafile* MetaPautat = nullptr;
    // The hinted fields of the page on show.
    QList<tLLCampHint>* CampsPlanaMostrada = nullptr;
    // The window was closed (it has a modal result): stop waiting.
    std::function<bool()> TeResultatModal;
    // The foreground render switched the caches off: thumbnails button off, strip hidden.
    std::function<void()> CacheApagada;
    // The foreground render forgot the last field hint shown.
    std::function<void()> OblidaHint;
    // The message of a page whose rendering failed (not cached); none: the error passes on.
    std::function<void(const QString& parMissatge)> ErrorPlana;
};

// Makes page parNumPlana the content of Meta and, with parExtres, of MetaPautat and of the
// page's hint list: from the thread (waiting for it), the caches, or rendered here. False when
// the page does not exist, the report was given up or the window closed during the wait.
bool CarregaPlana(tLLCarregaPlana& parCarrega, int parNumPlana, bool parExtres);

// The thread is running (started and not finished).
bool ThreadEnMarxa(const QThread* parThread);
