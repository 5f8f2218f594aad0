#include "BlobStreams.h"

#include <cstring>

namespace {
constexpr unsigned char kEscapada = 236;
constexpr unsigned char kFinalFitxer = 26;
}  // namespace

TW14BlobStream::TW14BlobStream(TM61Camp parCamp, int parModus) : fCamp(parCamp), fModus(parModus)
{
    if (fModus == 0)
        fDades = fCamp.AsBytes();
    else
        fCamp.SetAsBytes(QByteArray());
}

qint64 TW14BlobStream::LlegeixBase(char* parBuffer, qint64 parCount)
{
    const qint64 n = std::min<qint64>(parCount, fDades.size() - fPosicio);
    if (n <= 0)
        return 0;
    std::memcpy(parBuffer, fDades.constData() + fPosicio, size_t(n));
    fPosicio += n;
    return n;
}

qint64 TW14BlobStream::EscriuBase(const char* parBuffer, qint64 parCount)
{
    fDades.append(parBuffer, int(parCount));
    fCamp.SetAsBytes(fDades);
    return parCount;
}

qint64 TW14BlobStream::Read(char* parBuffer, qint64 parCount)
{
    return LlegeixBase(parBuffer, parCount);
}

qint64 TW14BlobStream::Write(const char* parBuffer, qint64 parCount)
{
    return EscriuBase(parBuffer, parCount);
}

void TW14BlobStream::CopiaDe(TW14BlobStream& parOrigen)
{
    char bloc[8192];
    for (qint64 n = parOrigen.Read(bloc, sizeof bloc); n > 0; n = parOrigen.Read(bloc, sizeof bloc))
        Write(bloc, n);
}

qint64 TQ9Stream::Write(const char* parBuffer, qint64 parCount)
{
    QByteArray treball;
    treball.reserve(60000);
    for (qint64 i = 0; i < parCount; ++i) {
        const auto byte = static_cast<unsigned char>(parBuffer[i]);
        if (byte == kFinalFitxer) {
            treball.append(char(kEscapada));
            treball.append('\x01');
        } else if (byte == kEscapada) {
            treball.append(char(kEscapada));
            treball.append('\x02');
        } else {
            treball.append(char(byte));
        }
        if (treball.size() >= 59999) {
            EscriuBase(treball.constData(), treball.size());
            treball.clear();
        }
    }
    if (!treball.isEmpty())
        EscriuBase(treball.constData(), treball.size());
    return parCount;
}

qint64 TQ9Stream::Read(char* parBuffer, qint64 parCount)
{
    qint64 lliurats = 0;
    while (lliurats < parCount) {
        const qint64 llegits = LlegeixBase(parBuffer + lliurats, parCount - lliurats);
        if (llegits == 0)
            break;  // a 236 left at the very end of the contents is dropped
        // Decoded in place from the start of the block.
        qint64 sortida = lliurats;
        for (qint64 i = lliurats; i < lliurats + llegits; ++i) {
            const auto byte = static_cast<unsigned char>(parBuffer[i]);
            if (fEscapPendent) {
                parBuffer[sortida++] = char(byte == 1 ? kFinalFitxer : kEscapada);
                fEscapPendent = false;
            } else if (byte == kEscapada) {
                fEscapPendent = true;
            } else {
                parBuffer[sortida++] = char(byte);
            }
        }
        lliurats = sortida;
    }
    return lliurats;
}

void CopiaCampBlob(TM61Camp parOrigen, TM61Camp parDesti)
{
    TW14BlobStream origen(parOrigen, 0);
    TW14BlobStream desti(parDesti, 1);
    desti.CopiaDe(origen);
}
