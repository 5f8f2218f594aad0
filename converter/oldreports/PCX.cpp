/*
 * Turns the run-length coded rows of a PCX image into the bytes of an uncompressed BMP file.
 * CreaDecoder picks a decoder from the header, or none; TDecoder::Converteix then checks the
 * sizes, allocates the whole file and lets the subclass fill in header, palette and rows, in that
 * order. Both decoders pull their rows through one TLectorRLE per image, since the compressed data
 * has no row index and is read forwards. Decoders and reader hold references to the caller's
 * bytes, which must outlive them. TPCXBitmap replaces its contents once the conversion has
 * succeeded.
 */
#include "PCX.h"

#include <QtEndian>

#include <memory>

namespace m61 {
namespace {

constexpr int kMidaCapcaleraPCX = 128;
// Enough for every header field read here, the last being the bytes-per-line word at offsets 66
// and 67.
constexpr int kMidaCapcaleraDesada = 70;
constexpr int kMidaCapcaleraFitxerBmp = 14;
constexpr int kMidaCapcaleraInfoBmp = 40;
constexpr int kMidaBufferEntrada = 1024;

// No bounds test: the 70-byte minimum in CreaDecoder is what makes the header offsets readable.
quint16 LlegeixU16(const QByteArray& parBytes, int parPosicio)
{
    return qFromLittleEndian<quint16>(parBytes.constData() + parPosicio);
}

void EscriuU16(QByteArray& parBytes, int parPosicio, quint16 parValor)
{
    qToLittleEndian<quint16>(parValor, parBytes.data() + parPosicio);
}

void EscriuU32(QByteArray& parBytes, int parPosicio, quint32 parValor)
{
    qToLittleEndian<quint32>(parValor, parBytes.data() + parPosicio);
}

// Run-length decoding of the pixel data from byte 128 on, through a 1024-byte buffer.
class TLectorRLE {
public:
    explicit TLectorRLE(const QByteArray& parPCX) : fPCX(parPCX), fPosicio(kMidaCapcaleraPCX) {}

    // One row of parMida bytes; the surplus of a run that crosses its end is dropped.
    void DescodificaFila(char* parDesti, qsizetype parMida)
    {
        // Counts the bytes written to this row; the position in the file lives in the reader and
        // carries over to the next row.
        qsizetype fets = 0;
        while (fets < parMida) {
            const quint8 byte = LlegeixByte();
            qsizetype copies = 1;
            quint8 dada = byte;
            // The two top bits mark a run and the low six give its length: 197 followed by 7
            // writes five sevens. 192 is a run of zero, which uses up its data byte and writes
            // nothing.
            if (byte >= 192) {
                copies = byte - 192;
                dada = LlegeixByte();
            }
            for (; copies > 0 && fets < parMida; --copies)
                parDesti[fets++] = char(dada);
        }
    }

private:
    quint8 LlegeixByte()
    {
        if (fBuffer.isEmpty() || fPosicioBuffer >= fBuffer.size()) {
            // Running out of data in the middle of a row ends here, so a row is either filled
            // whole or the conversion fails.
            if (fPosicio >= fPCX.size())
                throw EPictureReadError();
            fBuffer = fPCX.mid(fPosicio, kMidaBufferEntrada);
            fPosicio += fBuffer.size();
            fPosicioBuffer = 0;
        }
        return quint8(fBuffer.at(fPosicioBuffer++));
    }

    const QByteArray& fPCX;
    // Where the next buffer load starts, not the byte being decoded: it is already past everything
    // in fBuffer.
    qsizetype fPosicio;
    QByteArray fBuffer;
    qsizetype fPosicioBuffer = 0;
};

class TDecoder {
public:
    // The window corners are inclusive, hence the + 1: columns 0 to 639 give a width of 640. BMP
    // rows are padded to a multiple of four bytes, so 81 bytes become 84.
    TDecoder(const QByteArray& parPCX, int parMidaFila)
        : fPCX(parPCX),
          fAmple(LlegeixU16(parPCX, 8) - LlegeixU16(parPCX, 4) + 1),
          fAlt(LlegeixU16(parPCX, 10) - LlegeixU16(parPCX, 6) + 1),
          fBytesPerLinia(LlegeixU16(parPCX, 66)),
          fMidaFila((parMidaFila + 3) / 4 * 4)
    {
    }
    virtual ~TDecoder() = default;

    QByteArray Converteix()
    {
        // Corners in reverse order give zero or a negative size, which must not reach the
        // allocation below.
        if (fAmple <= 0 || fAlt <= 0)
            throw EPictureReadError();
        // A row takes at least two bytes of data per 63 output bytes (a run), and a run never
        // serves two rows: a file too short for its rows is refused before the bitmap is
        // allocated.
        const qint64 minimDades = qint64(fAlt) * ((2 * qint64(MidaFilaDescodificada()) + 62) / 63);
        // With rows of 64 bytes the minimum is (128 + 62) / 63 = 3 bytes each: a full run of 63
        // and one literal byte. A file shorter than the 128-byte header fails here too, as the
        // right side is negative.
        if (minimDades > fPCX.size() - kMidaCapcaleraPCX)
            throw EPictureReadError();
        // Computed here and not in the constructor, where the subclass's MidaPaleta cannot be
        // called yet. The pixels start at 14 + 40 + 1024 = 1078 with 256 colours and at 14 + 40 +
        // 64 = 118 with 16.
        fMidaInfo = kMidaCapcaleraInfoBmp + MidaPaleta();
        fOffsetPixels = kMidaCapcaleraFitxerBmp + fMidaInfo;
        // The zero fill matters: fields not written later (compression, reserved words,
        // resolution), the fourth byte of each palette entry and the row padding rely on it.
        QByteArray bmp(fOffsetPixels + qsizetype(fMidaFila) * fAlt, '\0');
        ConstrueixInfo(bmp);
        DescodificaImatge(bmp);
        return bmp;
    }

protected:
    virtual void OmpleCapcaleraInfo(QByteArray& parBmp) = 0;
    virtual void OmplePaleta(QByteArray& parBmp) = 0;
    virtual int MidaPaleta() const = 0;
    // Bytes the reader must unpack for one row, the basis of the minimum-size check; it leaves out
    // padding that exists in the BMP alone.
    virtual int MidaFilaDescodificada() const = 0;
    virtual void DescodificaImatge(QByteArray& parBmp) = 0;

    void ConstrueixInfo(QByteArray& parBmp)
    {
        parBmp[0] = 'B';
        parBmp[1] = 'M';
        EscriuU32(parBmp, 2, quint32(parBmp.size()));
        EscriuU32(parBmp, 10, quint32(fOffsetPixels));
        OmpleCapcaleraInfo(parBmp);
        OmplePaleta(parBmp);
    }

    // parColorsUsats 0 means, in a BMP, the full palette of that bit depth: 16 entries for 4 bits.
    void OmpleCapcaleraComuna(QByteArray& parBmp, quint16 parBits, quint32 parColorsUsats)
    {
        const int i = kMidaCapcaleraFitxerBmp;
        EscriuU32(parBmp, i, kMidaCapcaleraInfoBmp);
        EscriuU32(parBmp, i + 4, quint32(fAmple));
        EscriuU32(parBmp, i + 8, quint32(fAlt));  // positive: rows run bottom-up
        EscriuU16(parBmp, i + 12, 1);
        EscriuU16(parBmp, i + 14, parBits);
        EscriuU32(parBmp, i + 20, quint32(fMidaFila) * quint32(fAlt));
        EscriuU32(parBmp, i + 32, parColorsUsats);
    }

    // The byte where BMP row parFila (0 the top of the picture) starts.
    char* FilaBmp(QByteArray& parBmp, int parFila) const
    {
        // Rows are stored from the bottom up: in a picture 200 high, row 0 lands at 199 *
        // fMidaFila and row 199 at the start of the pixels.
        return parBmp.data() + fOffsetPixels + qsizetype(fAlt - 1 - parFila) * fMidaFila;
    }

    const QByteArray& fPCX;
    int fAmple;
    int fAlt;
    int fBytesPerLinia;
    int fMidaFila;
    int fMidaInfo = 0;
    int fOffsetPixels = 0;
};

class TDecoder256 : public TDecoder {
public:
    explicit TDecoder256(const QByteArray& parPCX) : TDecoder(parPCX, LlegeixU16(parPCX, 66)) {}

protected:
    void OmpleCapcaleraInfo(QByteArray& parBmp) override { OmpleCapcaleraComuna(parBmp, 8, 256); }

    void OmplePaleta(QByteArray& parBmp) override
    {
        char* paleta = parBmp.data() + kMidaCapcaleraFitxerBmp + kMidaCapcaleraInfoBmp;
        // The palette closes the file: a marker byte 12 and 256 triples, 1 + 768 = 769 bytes. The
        // marker must also lie beyond the header to count. PCX stores red, green, blue and BMP the
        // reverse, so the bytes are swapped.
        const qsizetype marca = fPCX.size() - 769;
        if (marca >= kMidaCapcaleraPCX && quint8(fPCX.at(marca)) == 12) {
            for (int c = 0; c < 256; ++c) {
                const char* rgb = fPCX.constData() + marca + 1 + 3 * c;
                paleta[4 * c] = rgb[2];
                paleta[4 * c + 1] = rgb[1];
                paleta[4 * c + 2] = rgb[0];
            }
            return;
        }
        // Without its palette the picture is shown in greys.
        for (int c = 0; c < 256; ++c)
            paleta[4 * c] = paleta[4 * c + 1] = paleta[4 * c + 2] = char(c);
    }

    int MidaPaleta() const override { return 1024; }
    int MidaFilaDescodificada() const override { return fBytesPerLinia; }

    void DescodificaImatge(QByteArray& parBmp) override
    {
        TLectorRLE lector(fPCX);
        for (int fila = 0; fila < fAlt; ++fila)
            lector.DescodificaFila(FilaBmp(parBmp, fila), fBytesPerLinia);
    }
};

class TDecoder16 : public TDecoder {
public:
    // Four planes of n bytes hold 8n pixels, which at 4 bits each take 4n bytes again: 80 bytes
    // per line give 640 pixels and 320 bytes. Packed and planar rows thus have the same length,
    // already a multiple of four.
    explicit TDecoder16(const QByteArray& parPCX) : TDecoder(parPCX, LlegeixU16(parPCX, 66) * 4) {}

    QList<quint32> PaletaLogica() const
    {
        QList<quint32> paleta;
        for (int c = 0; c < 16; ++c) {
            const auto* rgb = reinterpret_cast<const quint8*>(fPCX.constData() + 16 + 3 * c);
            // Red goes in the low byte, unlike the BMP palette: 255, 128, 0 becomes 0x0080FF.
            paleta.append(quint32(rgb[0]) | quint32(rgb[1]) << 8 | quint32(rgb[2]) << 16);
        }
        return paleta;
    }

protected:
    void OmpleCapcaleraInfo(QByteArray& parBmp) override { OmpleCapcaleraComuna(parBmp, 4, 0); }

    void OmplePaleta(QByteArray& parBmp) override
    {
        char* paleta = parBmp.data() + kMidaCapcaleraFitxerBmp + kMidaCapcaleraInfoBmp;
        for (int c = 0; c < 16; ++c) {
            const char* rgb = fPCX.constData() + 16 + 3 * c;
            paleta[4 * c] = rgb[2];
            paleta[4 * c + 1] = rgb[1];
            paleta[4 * c + 2] = rgb[0];
        }
    }

    int MidaPaleta() const override { return 64; }
    int MidaFilaDescodificada() const override { return fMidaFila; }

    void DescodificaImatge(QByteArray& parBmp) override
    {
        TLectorRLE lector(fPCX);
        QByteArray plans(fMidaFila, '\0');
        for (int fila = 0; fila < fAlt; ++fila) {
            // The four planes are unpacked in one call, so a run may cross from one plane into the
            // next.
            lector.DescodificaFila(plans.data(), fMidaFila);
            FusionaPlans(plans, FilaBmp(parBmp, fila));
        }
    }

private:
    // The four planes of a row, each bytes-per-line long, become 4-bit pixels: plane 0 the
    // lowest bit; two pixels a byte, the first in the high nibble.
    void FusionaPlans(const QByteArray& parPlans, char* parDesti) const
    {
        const auto* plans = reinterpret_cast<const quint8*>(parPlans.constData());
        qsizetype sortida = 0;
        for (int k = 0; k < fBytesPerLinia; ++k) {
            // Each step takes two neighbouring pixels, bits 7 and 6 first. If planes 0 and 2 are
            // set for the first pixel (5) and plane 3 for the second (8), the byte is 0x58.
            for (int bit = 7; bit >= 1; bit -= 2) {
                quint8 parell = 0;
                for (int meitat = 0; meitat < 2; ++meitat) {
                    const int b = bit - meitat;
                    quint8 pixel = 0;
                    for (int pla = 0; pla < 4; ++pla)
                        pixel |= quint8(((plans[pla * fBytesPerLinia + k] >> b) & 1) << pla);
                    parell = quint8(parell << 4 | pixel);
                }
                parDesti[sortida++] = char(parell);
            }
        }
    }
};

bool EsBitmap(const QByteArray& parBytes)
{
    return parBytes.size() >= kMidaCapcaleraFitxerBmp + kMidaCapcaleraInfoBmp && parBytes.startsWith("BM");
}

std::unique_ptr<TDecoder> CreaDecoder(const QByteArray& parPCX, bool& parEs256)
{
    // The size test comes first because the offsets read below depend on it. On null, parEs256 is
    // left as it was.
    if (parPCX.size() < kMidaCapcaleraDesada || quint8(parPCX.at(0)) != 10)
        return nullptr;
    const quint8 bits = quint8(parPCX.at(3));
    const quint8 plans = quint8(parPCX.at(65));
    if (bits == 8 && plans == 1) {
        parEs256 = true;
        return std::make_unique<TDecoder256>(parPCX);
    }
    if (bits == 1 && plans == 4) {
        parEs256 = false;
        return std::make_unique<TDecoder16>(parPCX);
    }
    return nullptr;
}

}  // namespace

QByteArray ConvertPCX(const QByteArray& parPCX)
{
    bool es256 = false;
    const std::unique_ptr<TDecoder> decoder = CreaDecoder(parPCX, es256);
    return decoder ? decoder->Converteix() : QByteArray();
}

void TPCXBitmap::LoadFromStream(QIODevice& parStream)
{
    // A sequential device cannot seek, so it is read from where it stands.
    if (!parStream.isSequential())
        parStream.seek(0);
    LoadFromBytes(parStream.readAll());
}

void TPCXBitmap::LoadFromBytes(const QByteArray& parBytes)
{
    bool es256 = false;
    const std::unique_ptr<TDecoder> decoder = CreaDecoder(parBytes, es256);
    if (!decoder) {
        if (!EsBitmap(parBytes))
            throw EInvalidGraphic();
        fBitmap = parBytes;
        fCapcalera.clear();
        fEs256Colors = false;
        fPaletaLogica.clear();
        return;
    }
    // Converted before any member changes: if it throws, the earlier picture, header and palette
    // stay together.
    QByteArray bitmap = decoder->Converteix();
    fBitmap = std::move(bitmap);
    fCapcalera = parBytes.left(kMidaCapcaleraDesada);
    fEs256Colors = es256;
    // The cast holds because CreaDecoder sets the flag to false just where it creates a
    // TDecoder16.
    fPaletaLogica = es256 ? QList<quint32>() : static_cast<TDecoder16&>(*decoder).PaletaLogica();
}

}  // namespace m61
