#pragma once

// PCX pictures of old reports (pictures and page backgrounds): a PCX image of 256 colours
// (8 bits, one plane) or of 16 colours (1 bit, four planes) becomes a Windows bitmap (BMP)
// file in memory, which is what the report keeps and draws.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>

namespace m61 {

// A picture that is not a bitmap the program can load.
class EInvalidGraphic : public EM72Error {
public:
    EInvalidGraphic() : EM72Error(QStringLiteral("La imagen de mapa de bits no es válida")) {}
};

// A picture stream that ends before its data do.
class EPictureReadError : public EM72Error {
public:
    EPictureReadError() : EM72Error(QStringLiteral("Error de lectura del flujo de la imagen")) {}
};

// The BMP file of a PCX image; empty when the bytes are not a supported PCX (manufacturer
// not 10, or neither 8 bits on one plane nor 1 bit on four). Raises EPictureReadError when
// the image's rows end early.
QByteArray ConvertPCX(const QByteArray& parPCX);

// The platform's bitmap with PCX reading added: it holds a Windows bitmap file.
class TPCXBitmap {
public:
    // Converts a PCX stream (read from its start) and holds the result; a stream that is no
    // supported PCX is taken as a bitmap itself, which raises EInvalidGraphic unless it is a
    // BMP file. Raises EPictureReadError for a PCX that ends early.
    void LoadFromStream(QIODevice& parStream);
    void LoadFromBytes(const QByteArray& parBytes);

    // The bitmap as a BMP file.
    const QByteArray& Bitmap() const { return fBitmap; }
    // The first 70 bytes of the PCX header (empty after loading a bitmap).
    const QByteArray& Capcalera() const { return fCapcalera; }
    bool Es256Colors() const { return fEs256Colors; }
    // A 16-colour image's logical palette (red in the low byte), empty otherwise.
    const QList<quint32>& PaletaLogica() const { return fPaletaLogica; }

private:
    QByteArray fBitmap;
    QByteArray fCapcalera;
    bool fEs256Colors = false;
    QList<quint32> fPaletaLogica;
};

}  // namespace m61
