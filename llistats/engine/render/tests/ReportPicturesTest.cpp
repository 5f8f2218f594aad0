// Barcodes drawn from libzint's vector output and read back by zbar, metafiles through
// libwmf, and every graphic item in a PDF read back with QtPdf.

#include "ChartItem.h"
#include "ImageItem.h"
#include "PainterCanvas.h"
#include "ReportPictures.h"
#include "ReportRender.h"
#include "ReportTestSupport.h"
#include "ShapeItems.h"

#include <QDir>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <zbar.h>

using namespace zbar;

namespace {

// The page drawn at 300 dpi onto a white picture, as a printer would get it.
QImage Pagina300(const tLLPaginaGravada& parPagina, const QSize& parMida)
{
    QImage page(parMida, QImage::Format_RGB32);
    // 300 / 0.0254 rounds to 11811 dots per metre, which Qt takes back to 300 dpi. The replay
    // scales the records to the painter's resolution, so this keeps recorded and painted pixels
    // one to one.
    const int dotsPerMeter = int(std::lround(300 / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    QPainter painter(&page);
    ReprodueixPagina(parPagina, 300, painter);
    return page;
}

// The symbols zbar finds in the picture, as "type:data".
QStringList LlegeixZbar(const QImage& parImatge)
{
    const QImage gray = parImatge.convertToFormat(QImage::Format_Grayscale8);
    QByteArray raw;
    // Rows are copied one by one because QImage pads each scan line to a multiple of 4 bytes,
    // while zbar's Y800 wants width x height bytes with no gaps: a 1301-pixel row takes 1304 bytes
    // in the image.
    for (int y = 0; y < gray.height(); ++y)
        raw.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // zbar reports a UPC-A symbol as an EAN-13 with a leading zero unless this type is enabled.
    zbar_image_scanner_set_config(scanner, ZBAR_UPCA, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(gray.width()), unsigned(gray.height()));
    // With no cleanup handler zbar only borrows the bytes, so raw has to live until the image is
    // destroyed below.
    zbar_image_set_data(image, raw.constData(), unsigned(raw.size()), nullptr);
    QStringList found;
    // Nothing found (0) and a failed scan (negative) both end as an empty list.
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            found << QString::fromLatin1(zbar_get_symbol_name(zbar_symbol_get_type(s))) + u':'
                         + QString::fromUtf8(zbar_symbol_get_data(s));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// Keeps a picture for looking at by hand, and does nothing unless TAXORA_CAPTURE_DIR is set.
void Captura(const QImage& parImatge, const QString& parNom)
{
    if (qEnvironmentVariableIsSet("TAXORA_CAPTURE_DIR"))
        parImatge.save(QDir(qEnvironmentVariable("TAXORA_CAPTURE_DIR")).filePath(parNom + QStringLiteral(".png")));
}

// One symbology, the value to print and the "type:data" text that LlegeixZbar must give back for
// it.
struct CasCodi {
    tLLtTipoCodigoBarras Tipus;
    const char* Valor;
    const char* Llegit;
};

TEST(BarcodeZintTest, PrintedSymbolsDecodeToTheirValues)
{
    InstallaDibuixosInforme();
    // The EAN and UPC values already carry their check digit, so what is read equals what was
    // given. For 8400000000000: 8 x 1 + 4 x 3 = 20, so the last digit is 0.
    const CasCodi cases[] = {
        {tLLtcbEAN13, "8400000000000", "EAN-13:8400000000000"},
        {tLLtcbEAN8, "84000002", "EAN-8:84000002"},
        {tLLtcbUPCA, "123456789012", "UPC-A:123456789012"},
        {tLLtcbCode39Std, "8400000000000", "CODE-39:8400000000000"},
        {tLLtcbCode128, "8400000000000", "CODE-128:8400000000000"},
        {tLLtcbInterleaved25Industrial, "1234567890", "I2/5:1234567890"},
        {tLLtcbQR, "https://www.example.com/", "QR-Code:https://www.example.com/"},
    };
    for (const CasCodi& c : cases) {
        tLLInforme informe;
        informe.TipusDestiImpressio = tLLTDIImpressora;
        tLLCodigoBarras barcode;
        barcode.TipoCodigoBarras = c.Tipus;
        barcode.LeftCm = 1;
        barcode.TopCm = 1;
        barcode.WidthCm = c.Tipus == tLLtcbQR ? 4 : 8;
        barcode.HeightCm = c.Tipus == tLLtcbQR ? 4 : 2.5;
        // The inner quotes make the formula a text literal; bare digits would be a number.
        barcode.Formula = QStringLiteral("'") + QString::fromLatin1(c.Valor) + u'\'';
        tLLCanvasGravador canvas(300);
        // The sample is the value printed in the designer; outside it the formula would be.
        ASSERT_EQ(MostraCodiBarres(c.Tipus) == QLatin1String(c.Valor) || c.Tipus == tLLtcbQR, true);
        // The QR type is let through the check above whatever its sample is, so only the read-back
        // ties that sample to the expected text.
        barcode.Imprimir(&informe, &canvas, tLLTamanyPlana{0, 0, 21, 29.7}, 100, true);
        ASSERT_FALSE(canvas.Registres().empty()) << c.Valor;
        // 1300 x 700 dots hold the largest frames: 1 + 8 cm across is 1063 dots, and 1 + 4 cm down
        // is 591.
        const QImage page = Pagina300(canvas.Registres(), QSize(1300, 700));
        Captura(page, QStringLiteral("barcode-") + NomsTipoCodigoBarras().at(c.Tipus));
        EXPECT_EQ(LlegeixZbar(page), QStringList{QString::fromLatin1(c.Llegit)}) << c.Valor;
    }
}

TEST(BarcodeZintTest, AValueTheSymbologyRefusesRaisesTheEncodersMessage)
{
    try {
        GeneraCodiBarresZint(tLLtcbEAN13, QStringLiteral("ABC"), true);
        // FAIL returns from the test, so the turned symbol below is tried only when the value was
        // refused.
        FAIL() << "accepted";
    } catch (const ELLError& error) {
        EXPECT_FALSE(error.Missatge().isEmpty());
    }
    // A turned symbol keeps decoding.
    InstallaDibuixosInforme();
    tLLInforme informe;
    informe.TipusDestiImpressio = tLLTDIImpressora;
    tLLCodigoBarras barcode;
    barcode.TipoCodigoBarras = tLLtcbCode128;
    barcode.LeftCm = 1;
    barcode.TopCm = 1;
    // The upright frame of 8 x 2.5 cm with its sides swapped, to go with the quarter turn. It ends
    // 9 cm down, at dot 1063 of the 1200 in the picture.
    barcode.WidthCm = 2.5;
    barcode.HeightCm = 8;
    barcode.Rotacion = tLLr90;
    tLLCanvasGravador canvas(300);
    barcode.Imprimir(&informe, &canvas, tLLTamanyPlana{0, 0, 21, 29.7}, 100, true);
    EXPECT_EQ(LlegeixZbar(Pagina300(canvas.Registres(), QSize(600, 1200))),
              QStringList{QStringLiteral("CODE-128:8400000000000")});
}

// A Windows metafile: a red filled rectangle over its whole 200 x 100 window.
QByteArray MetafileVermell()
{
    // The records are built first because the header, written after them, states the total length.
    QByteArray records;
    auto w16 = [](QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto w32 = [&](QByteArray& b, quint32 v) { w16(b, int(v & 0xFFFF)); w16(b, int(v >> 16)); };
    auto record = [&](int function, std::initializer_list<int> params) {
        // A record's length counts 16-bit words and includes itself: two for the length, one for
        // the function, then the parameters. Two parameters give 5.
        w32(records, quint32(3 + params.size()));
        w16(records, function);
        for (int p : params)
            w16(records, p);
    };
    record(0x020B, {0, 0});        // window origin
    // Metafile parameters go last to first, so the height comes before the width, and the
    // rectangle below reads bottom, right, top, left.
    record(0x020C, {100, 200});    // window extent
    // Written by hand because the colour is 32 bits wide and record() takes 16-bit parameters
    // only. The 7 words are 3 of prefix, 1 of style, 2 of colour and 1 of hatch.
    w32(records, 7);               // solid red brush
    w16(records, 0x02FC);
    w16(records, 0);
    w32(records, 0x0000FF);
    w16(records, 0);
    record(0x012D, {0});           // select it
    record(0x041B, {100, 200, 0, 0});
    record(0x0000, {});            // end
    QByteArray header;
    w16(header, 1);
    w16(header, 9);
    w16(header, 0x300);
    // In words again: the 18 header bytes plus 62 bytes of records make 40.
    w32(header, quint32((18 + records.size()) / 2));
    w16(header, 1);
    w32(header, 7);
    w16(header, 0);
    QByteArray placeable;
    w32(placeable, 0x9AC6CDD7);
    for (int v : {0, 0, 0, 200, 100, 1440})
        w16(placeable, v);
    w32(placeable, 0);
    // The checksum is the exclusive or of the ten words before it, so it must come after every
    // other field of this block.
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= uchar(placeable[i]) | (uchar(placeable[i + 1]) << 8);
    w16(placeable, checksum);
    return placeable + header + records;
}

TEST(MetafileWmfTest, AWmfIsRenderedAtTheSizeAskedAndOtherBytesGiveNothing)
{
    // The size asked is 4:1 and the metafile 2:1, so a picture of 80 x 20 shows that the argument
    // decides the size and not the file.
    const QImage picture = DibuixaMetafileWMF(MetafileVermell(), QSize(80, 20));
    ASSERT_EQ(picture.size(), QSize(80, 20));
    EXPECT_EQ(picture.pixel(40, 10), qRgb(255, 0, 0));
    EXPECT_TRUE(DibuixaMetafileWMF(QByteArray(64, 'x'), QSize(80, 20)).isNull());
}

class ReportPicturesPdfTest : public ReportFixture {
protected:
    // Runs once before the tests of the suite: the PDF export and the drawing of pictures are both
    // registered before a document is printed.
    static void SetUpTestSuite()
    {
        RegistraExportacionsRender();
        InstallaDibuixosInforme();
    }
    QTemporaryDir folder;
};

TEST_F(ReportPicturesPdfTest, EveryGraphicItemReachesThePdf)
{
    tLLDocument document;
    // One client gives one detail band, hence the single page expected below.
    tLLInforme* informe = Informe(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 1"));
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 12;
    auto* shape = new tLLFigura(band);
    shape->LeftCm = 1;
    shape->TopCm = 1;
    shape->WidthCm = 4;
    shape->HeightCm = 2;
    shape->Relleno = tLLrrcRelleno;
    // Report colours hold red in the low byte, so this is red, whereas the QColor(0, 0, 255) of
    // the picture below is blue.
    shape->ColorFondo = 0x0000FF;
    auto* line = new tLLLinea(band);
    line->LeftCm = 1;
    line->TopCm = 4;
    line->WidthCm = 6;
    line->GrosorLineaMm1000 = 1000;
    auto* image = new tLLImagen(band);
    image->LeftCm = 8;
    image->TopCm = 1;
    image->WidthCm = 4;
    image->HeightCm = 4;
    // A 2:1 picture in a square frame of 4 cm: with its proportions kept it is 2 cm high, which
    // leaves 1 cm of paper above and below.
    image->ImagenBinario = QImage(400, 200, QImage::Format_RGB32);
    image->ImagenBinario.fill(QColor(0, 0, 255));
    auto* metafile = new tLLImagen(band);
    metafile->LeftCm = 13;
    metafile->TopCm = 1;
    metafile->WidthCm = 4;
    metafile->HeightCm = 2;
    metafile->EsMetaFile = true;
    metafile->MetaFile = MetafileVermell();
    // Neither type nor size is set, so the EAN-13 read at the end also depends on the item's
    // default values.
    auto* barcode = new tLLCodigoBarras(band);
    barcode->Formula = QStringLiteral("'8400000000000'");
    barcode->LeftCm = 1;
    barcode->TopCm = 5;
    auto* chart = new tLLGrafico(band);
    // The chart runs its own query over all the clients. The band prints only client 1 and has no
    // name field, so "Luis" in the PDF text can come only from here.
    chart->SQL = QStringLiteral("SELECT C_NOMBRE, C_IMPORTE FROM CLI ORDER BY C_NUM");
    chart->Textos << QStringLiteral("Importes");
    chart->LeftCm = 8;
    chart->TopCm = 6;
    chart->WidthCm = 8;
    chart->HeightCm = 5;
    const QByteArray pdf = Export(document, tLLTDIExportPDF);
    const QString name = folder.filePath("items.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing flushes the bytes before the reader opens the same path.
    file.close();
    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 1);
    const QString text = reader.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Importes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Luis"))) << text.toStdString();
    // At 288 dpi a centimetre is 113.4 pixels.
    // PDF pages render on a transparent ground: lay them on paper.
    QImage page(595 * 4, 842 * 4, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the page is saved and its pixels are read.
        QPainter painter(&page);
        painter.drawImage(0, 0, reader.render(0, page.size()));
    }
    Captura(page, QStringLiteral("graphic-items-pdf"));
    // Centimetres to the pixel that holds them: 288 / 2.54 = 113.4, so (3, 2) reads pixel (340,
    // 226).
    auto at = [&](double xCm, double yCm) { return QColor(page.pixel(int(xCm * 113.4), int(yCm * 113.4))); };
    EXPECT_EQ(at(3, 2), QColor(Qt::red));       // the shape
    EXPECT_GE(at(10, 3).blue(), 250);           // the picture, centred in its frame:
    EXPECT_EQ(at(10, 1.5), QColor(Qt::white));  // 2 cm high, from 2 to 4
    EXPECT_GE(at(15, 2).red(), 250);            // the metafile
    // black() is the key component of CMYK: 255 for pure black and 0 for white paper.
    EXPECT_EQ(at(4, 4).black(), 255);           // the line
    // value(0) gives an empty string when no symbol is found, so the test fails there instead of
    // indexing an empty list.
    EXPECT_EQ(LlegeixZbar(page).value(0), QStringLiteral("EAN-13:8400000000000"));
}

}  // namespace
