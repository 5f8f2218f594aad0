#pragma once

// TCacheStream: the preview's keeper of rendered pages. Pages are appended in page order to
// an owner-only temporary file ("Q9T" prefix in the user's temporary folder, "Q9TMP" for the
// old reports' preview); an in-memory
// index holds each page's start offset. A preview keeps three that advance together: page
// records, ruled-paper records and field-hint blocks. The cache switches itself off (and
// empties) when the temporary folder's disk falls below 100,000,000 free bytes.
//
// The thread that appends and the main thread that reads share the index under one lock per
// cache; reads use the object's own read handle and never move the write position.

#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"

#include <QFile>
#include <QMutex>

#include <functional>
#include <memory>

// Free bytes on the disk of a folder; tests set their own.
using tLLEspaiLliure = std::function<double(const QString& parCarpeta)>;
void PosaEspaiLliureTemporal(tLLEspaiLliure parFuncio);  // empty: the real disk
constexpr double cLLEspaiMinimCache = 100000000.0;
// Free bytes on the disk that holds the system's temporary folder (the real disk, or the
// tests' own); -1 when it cannot be told.
double EspaiLliureCarpetaTemporal();

// The hinted fields of the page on show (what the hint lookup reads).
using tLLCampsHint = QList<tLLCampHint>;

class TCacheStream {
public:
    TCacheStream();
    // The file name starts with parPrefix.
    explicit TCacheStream(const QString& parPrefix);
    ~TCacheStream();
    TCacheStream(const TCacheStream&) = delete;
    TCacheStream& operator=(const TCacheStream&) = delete;

    const QString& NomFitxer() const { return fNomFitxer; }
    int UltimaPagina() const { return fUltimaPagina.load(); }
    bool Activada() const { return fActivada.load(); }

    // Appends one page; false when the cache is off or has just switched off.
    bool EscriuNovaPagina(const tLLPaginaGravada& parMeta, double parDpi);
    // Positions the read handle on page parNumPag (1 ... UltimaPagina) of a cache that is on.
    bool PosicionaLecturaEnPagina(int parNumPag);
    // After PosicionaLecturaEnPagina: the page record.
    bool LlegeixPagina(tLLPaginaGravada& parMeta, double& parDpi);

    // The hint block of the page just rendered (the document's render list).
    void EscriuDadesHintInfoPagina(const QList<tLLCampHint>& parCamps);
    // After PosicionaLecturaEnPagina: one hint block into parCamps (replaced).
    bool LlegeixDadesHintInfoPagina(tLLCampsHint& parCamps);

    // Empties file and index and switches the cache on again (a cache without file stays off).
    void EsborraTot();
    // Switches off and empties (the renderer does it to all three together).
    void Desactiva();
    double DonaEspaiLliureTemporal() const;

    // Bytes stored so far.
    qint64 MidaFitxer() const;

private:
    void apagaSenseBloqueig();
    void afegeixIndex(qint64 parOffset);

    QString fNomFitxer;
    QByteArray fPtrStream;  // the index: one little-endian 64-bit offset per page
    std::unique_ptr<QFile> fStreamEscritura;
    std::unique_ptr<QFile> fLectura;
    std::atomic<int> fUltimaPagina{0};
    std::atomic<bool> fActivada{false};
    mutable QMutex fBloqueig;
};
