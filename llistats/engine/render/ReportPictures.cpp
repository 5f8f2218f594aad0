/*
 * Turns a barcode value or the bytes of a Windows metafile into something the report engine can
 * draw. For a barcode, a libzint symbology is chosen from the engine's type and refined by the
 * length of the value; libzint encodes it and lays it out as vectors, whose shapes are copied into
 * the engine's own structure. A metafile goes to a separate module once its size has been checked.
 * The engine reaches both through two global hooks, which the install function sets.
 */
#include "ReportPictures.h"

#include "ImageItem.h"
#include "ModulMetarchivos.h"

#include <zint.h>

#include <memory>

namespace {

int simbologia(tLLtTipoCodigoBarras parTipus)
{
    // libzint tells EAN-8 from EAN-13 by the number of digits, so both types share one symbology.
    // A type with no case here ends up with it too.
    switch (parTipus) {
    case tLLtcbEAN8:
    case tLLtcbEAN13:
        return BARCODE_EANX;
    case tLLtcbEAN128:
        return BARCODE_GS1_128;
    case tLLtcbCode39Std:
        return BARCODE_CODE39;
    case tLLtcbCode39Ext:
        return BARCODE_EXCODE39;
    case tLLtcbCode93Std:
    case tLLtcbCode93Ext:
        // Code 93 encodes full ASCII in libzint's own.
        return BARCODE_CODE93;
    case tLLtcbCode128:
        return BARCODE_CODE128;
    case tLLtcbInterleaved25:
        return BARCODE_C25LOGIC;
    case tLLtcbInterleaved25Industrial:
        return BARCODE_C25INTER;
    case tLLtcbInterleaved25Matriz:
        return BARCODE_C25STANDARD;
    case tLLtcbCodabarr:
        return BARCODE_CODABAR;
    case tLLtcbUPCA:
        return BARCODE_UPCA;
    case tLLtcbUPCE0:
    case tLLtcbUPCE1:
        return BARCODE_UPCE;
    case tLLtcbCodePostNet:
        return BARCODE_POSTNET;
    case tLLtcbPDF417:
        return BARCODE_PDF417;
    case tLLtcbQR:
        return BARCODE_QRCODE;
    }
    return BARCODE_EANX;
}

// ZBarcode_Delete frees the vector lists along with the symbol, so the shapes and error texts have
// to be copied out before the unique_ptr goes.
struct ZintDeleter {
    void operator()(zint_symbol* parSymbol) const { ZBarcode_Delete(parSymbol); }
};

}  // namespace

tLLSimbolCodiBarres GeneraCodiBarresZint(tLLtTipoCodigoBarras parTipus, const QString& parValor, bool parText)
{
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw ELLError(QStringLiteral("No se puede crear el código de barras"));
    symbol->symbology = simbologia(parTipus);
    // A value with its check digit is checked, not given another one.
    const qsizetype length = parValor.size();
    // An EAN-13 of 12 digits keeps BARCODE_EANX and gets its thirteenth from libzint; one of 13
    // digits goes to the checking symbology, which refuses a wrong last digit.
    if ((parTipus == tLLtcbEAN8 && length == 8) || (parTipus == tLLtcbEAN13 && length == 13))
        symbol->symbology = BARCODE_EANX_CHK;
    else if (parTipus == tLLtcbUPCA && length == 12)
        symbol->symbology = BARCODE_UPCA_CHK;
    else if ((parTipus == tLLtcbUPCE0 || parTipus == tLLtcbUPCE1) && length == 8)
        symbol->symbology = BARCODE_UPCE_CHK;
    symbol->show_hrt = parText ? 1 : 0;
    if (parTipus == tLLtcbPDF417) {
        symbol->option_1 = 0;   // error-correction level
        symbol->option_2 = 14;  // data columns
    }
    if (parTipus == tLLtcbEAN128)
        symbol->input_mode = GS1_MODE;
    QByteArray data = parValor.toLatin1();
    // "12345678901231" becomes "[01]12345678901231"; a value that already starts with a bracket
    // keeps its own identifiers.
    if (parTipus == tLLtcbEAN128 && !data.startsWith('['))
        data.prepend("[01]");  // GS1-128 needs an application identifier; the value is an item number
    const int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                       int(data.size()));
    // Codes below ZINT_ERROR are warnings: the symbol exists and is still drawn.
    if (result >= ZINT_ERROR)
        throw ELLError(QString::fromLatin1(symbol->errtxt));
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        throw ELLError(QString::fromLatin1(symbol->errtxt));
    tLLSimbolCodiBarres out;
    const zint_vector* vector = symbol->vector;
    out.Mida = QSizeF(vector->width, vector->height);
    for (const zint_vector_rect* r = vector->rectangles; r; r = r->next)
        out.Rectangles << QRectF(r->x, r->y, r->width, r->height);
    for (const zint_vector_hexagon* h = vector->hexagons; h; h = h->next)
        out.Hexagons << tLLSimbolCodiBarres::Hexagon{QPointF(h->x, h->y), h->diameter};
    for (const zint_vector_circle* c = vector->circles; c; c = c->next)
        out.Cercles << tLLSimbolCodiBarres::Cercle{QPointF(c->x, c->y), c->diameter, c->colour != 0};
    for (const zint_vector_string* s = vector->strings; s; s = s->next)
        out.Textos << tLLSimbolCodiBarres::Texte{QPointF(s->x, s->y), s->fsize,
                                                 QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)};
    return out;
}

// Drawn by the program's module of metafiles, loaded at the first picture.
QImage DibuixaMetafileWMF(const QByteArray& parMetafile, const QSize& parMida)
{
    // The header of a WMF alone takes 18 bytes, so anything shorter cannot be one.
    if (parMetafile.size() < 18 || parMida.isEmpty())
        return {};
    return ModulMetarchivos().DibuixaWmf(parMetafile, parMida);
}

void InstallaDibuixosInforme()
{
    OnGeneraCodiBarres = GeneraCodiBarresZint;
    OnDibuixaMetafile = DibuixaMetafileWMF;
}
