#pragma once

// The old backup and duplicate archives and the streams that write them. An archive N is a
// description file N.DIR (company lines, date, time, mode, flags, "Serie      2011", "Ficheros"
// and one "%-20s%12d" line per file) and its data: one zlib stream of every file of the entry
// concatenated, in N.001 and, for a backup that did not fit its disk, in N.002, N.003 ... (three
// upper-case hexadecimal digits), with the end marker N.FIN on the disk of the last volume.
//
// A protected archive starts with five random key bytes in the clear, then the password's
// length and characters and all the zlib data, each byte combined by exclusive or with the key
// byte (offset - 5) mod 5. That scrambling is no encryption: it keeps the archives readable by
// the old programs, and anybody holding the archive can undo it.
//
// All of it works on the copy state DUPDades (BackupState.h).

#include "BackupState.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>

// Combines parLongitud bytes with the state's key from PosicioClau on, leaving PosicioClau after
// the last byte (0 follows 4); nothing unless AmbClau. The same call undoes it.
void AplicaClauArxiu(char* parBuffer, qint64 parLongitud);

// What a compressor writes into.
class tM61DestiDades {
public:
    virtual ~tM61DestiDades() = default;
    // Always answers parNombre (a failure sets the state's Avortat).
    virtual qint64 Write(const char* parBuffer, qint64 parNombre) = 0;
    virtual qint64 Size() const = 0;
};

// The work file of an archive: a file that can scramble what is written (Xifra) and, in a
// backup, spills to the numbered volumes of the destination whenever the destination has less
// room than it holds, asking for the next disk; it holds only what is not yet on a disk.
class TM61Stream : public tM61DestiDades {
public:
    // Opens (parMode QIODevice::ReadWrite etc.) or creates the local file; Xifra cleared.
    // Raises EM72Error when it cannot be opened.
    TM61Stream(const QString& parCamiLocal, QIODevice::OpenMode parMode);
    ~TM61Stream() override;

    bool Xifra = false;

    // Scrambles when Xifra, writes unless Avortat (a short write: text 556, Avortat), then in a
    // backup spills to volumes when the destination's free space is less than the size. A read of
    // the work file that fails while it is spilled or shifted aborts too (text 554).
    qint64 Write(const char* parBuffer, qint64 parNombre) override;
    qint64 Size() const override;
    // Writes the stream's content to the next volume (CarpetaDesti + NomArxiu + "." + NumeroVolum)
    // and, with parFinal, the ".FIN" marker beside it; true when it ended and nothing aborted. A
    // destination that takes no other disk and has no free byte left aborts (text 556).
    bool BolcaAVolums(bool parFinal);
    QFile& Fitxer() { return fFitxer; }
    void Tanca() { fFitxer.close(); }

private:
    bool EscriuVolum(bool parFinal);
    void DesplacaRestant(qint64 parDes);
    QFile fFitxer;
};

// The memory stream on which the size of a backup is estimated: it keeps the bytes and always
// reports them written.
class TM61StreamNul : public tM61DestiDades {
public:
    qint64 Write(const char* parBuffer, qint64 parNombre) override;
    qint64 Size() const override { return fDades.size(); }
    const QByteArray& Dades() const { return fDades; }

private:
    QByteArray fDades;
};

// A zlib compression stream in front of a destination, at the state's level (0 none, 1 fastest,
// 2 the library's default, 3 best).
class tM61CompressorArxiu {
public:
    tM61CompressorArxiu(tM61DestiDades& parDesti, int parNivell);
    ~tM61CompressorArxiu();
    tM61CompressorArxiu(const tM61CompressorArxiu&) = delete;
    tM61CompressorArxiu& operator=(const tM61CompressorArxiu&) = delete;
    // Raises EM72Error when zlib refuses.
    void Write(const char* parBuffer, qint64 parNombre);
    // Writes the rest of the compressed data and the checksum; once.
    void Tanca();

private:
    struct Estat;
    std::unique_ptr<Estat> fEstat;
    tM61DestiDades& fDesti;
    bool fTancat = false;
    void Buida(int parFlush);
};

// When AmbClau: five random bytes into Clau, PosicioClau 0, and the key, the length byte and the
// characters of the window's password (scrambled) written to parStream: length + 6 bytes.
void GravaCapcaleraClau(tM61DestiDades& parStream);

// Makes sure the right disk is in the destination drive (backup) or the origin drive (restore):
// false for duplicates and their restores and when the user cancels (Avortat). A fixed drive and
// the CD burner's folder are taken as they are.
bool DemanaDisc(int parDisc, const QString& parNom);

// The name of volume parVolum of archive parBase: base + "." + three upper-case hex digits.
QString NomVolum(const QString& parBase, int parVolum);

// The description text of the state's current entry (NomArxiu, Fitxers in CarpetaOrigen) for a
// copy made at parMoment, as single-byte text with CR LF lines. Each file found adds its size to
// TotalBytes and one to NumeroFitxers; a file not found gets no line.
QByteArray ConstrueixDescripcio(const QDateTime& parMoment);
// One file line: the name in upper case padded to 20 (longer names kept), the size in 12 columns.
QByteArray LiniaFitxerDescripcio(const QString& parNom, qint64 parMida);
void AfegeixTexteStream(QByteArray& parStream, const QString& parText);
// Writes a description file (parCami an old Windows path); parCreat tells whether it was made.
// True when every byte was written.
bool GravaDescripcio(const QString& parCami, const QByteArray& parText, bool& parCreat);

// One line of a description text from the 1-based parPosicio: the key up to a blank or CR
// (trimmed, upper case), after one blank the value up to a CR or a colon (trimmed); then every
// character below code 32 is skipped. The text's last character is never read.
void LlegeixLiniaDescripcio(const QString& parText, int& parPosicio, QString& parClau, QString& parValor);
