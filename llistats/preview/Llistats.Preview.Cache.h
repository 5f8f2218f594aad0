#pragma once

// TCacheStream: the preview's keeper of rendered pages. Pages are appended in page order; an
// in-memory index holds each page's start offset. The first pages stay in memory, up to a small
// bound; a page that would pass it moves everything to an owner-only temporary file ("Q9T"
// prefix in the user's temporary folder, "Q9TMP" for the old reports' preview), made only then
// and removed with the object, and the later pages go there too. A preview keeps three that
// advance together: page records, ruled-paper records and field-hint blocks. The cache switches
// itself off (and empties) when the temporary folder's disk falls below 100,000,000 free bytes.
//
// The thread that appends and the main thread that reads share the store under one lock per
// cache; a read copies its page's bytes under the lock and never moves the write position.

#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"

#include <QMutex>
#include <QTemporaryFile>

#include <functional>
#include <memory>

// Free bytes on the disk of a folder; tests set their own.
using tLLEspaiLliure = std::function<double(const QString& parCarpeta)>;
void PosaEspaiLliureTemporal(tLLEspaiLliure parFuncio);  // empty: the real disk
constexpr double cLLEspaiMinimCache = 100000000.0;
// Free bytes on the disk that holds the system's temporary folder (the real disk, or the
// tests' own); -1 when it cannot be told.
double EspaiLliureCarpetaTemporal();

// Bytes a cache keeps in memory before it moves to its file: a few pages of text, so that the
// first pages a preview shows never touch the disk while a long report holds no more than this.
constexpr qsizetype cLLBytesCacheEnMemoria = 32 * 1024;

// The hinted fields of the page on show (what the hint lookup reads).
using tLLCampsHint = QList<tLLCampHint>;

class TCacheStream {
public:
    TCacheStream();
    // The file name starts with parPrefix; parBytesEnMemoria 0 keeps every page in the file.
    explicit TCacheStream(const QString& parPrefix, qsizetype parBytesEnMemoria = cLLBytesCacheEnMemoria);
    ~TCacheStream();
    TCacheStream(const TCacheStream&) = delete;
    TCacheStream& operator=(const TCacheStream&) = delete;

    // Empty while the pages are in memory.
    QString NomFitxer() const;
    int UltimaPagina() const { return fUltimaPagina.load(); }
    bool Activada() const { return fActivada.load(); }

    // Appends one page; false when the cache is off or has just switched off.
    bool EscriuNovaPagina(const tLLPaginaGravada& parMeta, double parDpi);
    // Positions the reading on page parNumPag (1 ... UltimaPagina) of a cache that is on.
    bool PosicionaLecturaEnPagina(int parNumPag);
    // After PosicionaLecturaEnPagina: the page record (the reading moves on to the next page).
    bool LlegeixPagina(tLLPaginaGravada& parMeta, double& parDpi);

    // The hint block of the page just rendered (the document's render list).
    void EscriuDadesHintInfoPagina(const QList<tLLCampHint>& parCamps);
    // After PosicionaLecturaEnPagina: one hint block into parCamps (replaced).
    bool LlegeixDadesHintInfoPagina(tLLCampsHint& parCamps);

    // Empties store and index and switches the cache on again (a cache whose file could not be
    // made stays off).
    void EsborraTot();
    // Switches off and empties (the renderer does it to all three together).
    void Desactiva();
    double DonaEspaiLliureTemporal() const;

    // Bytes stored so far.
    qint64 MidaFitxer() const;

private:
    void apagaSenseBloqueig();
    bool afegeixRegistre(const QByteArray& parRegistre);
    bool passaAlFitxer();
    bool llegeixRegistre(QByteArray& parRegistre);

    QString fPrefix;
    qsizetype fBytesEnMemoria;
    QByteArray fMemoria;  // the pages while they fit in memory
    std::unique_ptr<QTemporaryFile> fFitxer;  // made when they no longer do
    QString fCarpetaFitxer;
    bool fEnFitxer = false;  // the pages are in fFitxer
    bool fFitxerImpossible = false;
    qint64 fMida = 0;  // bytes stored
    QByteArray fPtrStream;  // the index: one little-endian 64-bit offset per page
    int fPaginaLectura = 1;
    std::atomic<int> fUltimaPagina{0};
    std::atomic<bool> fActivada{true};
    mutable QMutex fBloqueig;
};
