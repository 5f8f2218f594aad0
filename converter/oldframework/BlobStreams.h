#pragma once

// Streams over one memo field of an open old table, byte for byte, and TQ9Stream, which keeps
// binary contents in a memo under an escaping of the bytes 26 and 236 (26 is stored as 236 1,
// 236 as 236 2).

#include "M61TAULA.h"

#include <QByteArray>

class TW14BlobStream {
public:
    // Mode 0 reads the field, mode 1 writes it (from empty).
    TW14BlobStream(TM61Camp parCamp, int parModus);
    virtual ~TW14BlobStream() = default;
    // Up to parCount bytes; 0 at the end.
    virtual qint64 Read(char* parBuffer, qint64 parCount);
    // Appends to the field; answers the bytes taken.
    virtual qint64 Write(const char* parBuffer, qint64 parCount);
    // Copies the rest of parOrigen in blocks of 8,192 bytes.
    void CopiaDe(TW14BlobStream& parOrigen);

protected:
    qint64 LlegeixBase(char* parBuffer, qint64 parCount);
    qint64 EscriuBase(const char* parBuffer, qint64 parCount);

private:
    TM61Camp fCamp;
    int fModus;
    QByteArray fDades;
    qint64 fPosicio = 0;
};

class TQ9Stream : public TW14BlobStream {
public:
    using TW14BlobStream::TW14BlobStream;
    qint64 Read(char* parBuffer, qint64 parCount) override;
    qint64 Write(const char* parBuffer, qint64 parCount) override;

private:
    bool fEscapPendent = false;  // a 236 read as the last byte of a block waits for its partner
};

// Copies one memo field into another, byte for byte.
void CopiaCampBlob(TM61Camp parOrigen, TM61Camp parDesti);
