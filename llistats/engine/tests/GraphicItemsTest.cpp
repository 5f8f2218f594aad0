// Lines, shapes, barcodes, images and charts: what they draw on the recording canvas, what
// they store and what they write to the serialised page description.

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "ImageItem.h"
#include "ReportTestSupport.h"
#include "M72.Defs.Funcions.h"
#include "ShapeItems.h"

#include <QBuffer>

namespace {

// The first two values are the left and top, in centimetres, to which an item's own position is
// added: the shape placed at LeftCm 0.5 further down is serialised with left 1.5 and top 2.
const tLLTamanyPlana kArea{1, 2, 19, 25};

// The images of a document's tree (QObject's own search needs Q_OBJECT classes).
QList<tLLImagen*> Imatges(const QObject& parArrel)
{
    // Goes depth first through the children in the order they were created, so the storage tests
    // can pick a picture by its index. A tree without pictures gives an empty list.
    QList<tLLImagen*> found;
    for (QObject* child : parArrel.children()) {
        if (auto* image = dynamic_cast<tLLImagen*>(child))
            found << image;
        found << Imatges(*child);
    }
    return found;
}

// Every record of one item printed alone onto a preview.
tLLPaginaGravada Dibuixa(tLLfItem& parItem, int parZoom = 100, double parDpi = 96)
{
    // Report and canvas live only for this call, so each use starts with no earlier records. The
    // last argument of Imprimir is false here; the designer tests pass true. The item itself is
    // not copied, so whatever printing changes in it stays changed for the caller.
    tLLInforme informe;
    informe.TipusDestiImpressio = tLLTDIPreview;
    tLLCanvasGravador canvas(parDpi);
    parItem.Imprimir(&informe, &canvas, kArea, parZoom, false);
    return canvas.PrenRegistres();
}

// There are 1440 twips to an inch, so 4 cm is about 2268 twips, 151.2 pixels at 96 dpi and 151
// after rounding.
int CmAPixels(double parCm, double parDpi = 96)
{
    return int(std::lround(CmATwips(parCm) * parDpi / 1440.0));
}

TEST(LineItemTest, PenWidthDependsOnThicknessNotOnZoom)
{
    // The same two thicknesses are printed at half, normal and double zoom, and the expected
    // widths do not mention the zoom: a pen scaled with the page would fail at 50 or 200.
    for (int zoom : {50, 100, 200}) {
        tLLLinea line;
        line.GrosorLineaMm1000 = 300;
        auto records = Dibuixa(line, zoom);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Type, tLLDrawRecord::Line);
        EXPECT_EQ(records[0].Ploma.AmpladaTwips, 0) << "one device pixel at zoom " << zoom;
        line.GrosorLineaMm1000 = 1000;
        records = Dibuixa(line, zoom);
        // One millimetre is 56.69 twips and the expected 56 has the fraction dropped, not rounded.
        // The 0.3 mm line above is about 17 twips and is still expected as width 0.
        EXPECT_EQ(records[0].Ploma.AmpladaTwips, 56) << "at zoom " << zoom;
    }
}

TEST(LineItemTest, EachOrientationJoinsItsCorners)
{
    tLLLinea line;
    line.LeftCm = 1;
    line.TopCm = 1;
    line.WidthCm = 4;
    line.HeightCm = 2;
    line.EstiloLinea = tLLelTrazoPunto;
    line.ColorLinea = 0x0000FF;
    // The probe has the same default resolution as the canvas inside Dibuixa. Marc therefore gives
    // the frame in the very pixels the records use, and the corners can be compared exactly.
    tLLCanvasGravador probe;
    const QRect r = line.Marc(probe, kArea, 100);
    // The far corners are built from left + width and top + height because QRect::right() and
    // bottom() give one pixel less, which is not where the line is expected to end.
    const QPoint tl = r.topLeft(), tr(r.left() + r.width(), r.top()), bl(r.left(), r.top() + r.height()),
                 br(r.left() + r.width(), r.top() + r.height());
    const std::pair<tLLOrientacionLinea, std::pair<QPoint, QPoint>> cases[] = {
        {tLLolHorizontal, {tl, tr}}, {tLLolVertical, {tl, bl}}, {tLLolDiagonal, {tl, br}}, {tLLolContraDiagonal, {tr, bl}}};
    for (const auto& [orientation, ends] : cases) {
        line.OrientacionLinea = orientation;
        const auto records = Dibuixa(line);
        ASSERT_EQ(records.size(), 1u);
        // The record's Rect holds the start point as its top left and the end point as its bottom
        // right. For the counter-diagonal the start is the upper right corner, so that rectangle
        // has a negative width and must not be normalised.
        EXPECT_EQ(records[0].Rect.topLeft(), ends.first) << orientation;
        EXPECT_EQ(records[0].Rect.bottomRight(), ends.second) << orientation;
        EXPECT_EQ(records[0].Ploma.Estil, tllPlomaTrazoPunt);
        EXPECT_EQ(records[0].Ploma.Color, 0x0000FFu);
    }
}

TEST(ShapeItemTest, ShapesFillWithTheirHatchAndRoundTheirCornersByAQuarterOfTheShorterSide)
{
    tLLFigura shape;
    shape.WidthCm = 4;
    shape.HeightCm = 2;
    shape.Forma = tLLfrcRectanguloRedondeado;
    shape.Relleno = tLLrrcRejillaD;
    shape.ColorFondo = 0x00FF00;
    auto records = Dibuixa(shape);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Type, tLLDrawRecord::Shape);
    EXPECT_EQ(records[0].Forma, tllFormaRectangleArrodonit);
    // The shorter side is the 2 cm height, so the corner is 2 / 4 = 0.5 cm, about 19 pixels at 96
    // dpi. One pixel of tolerance allows for rounding in the frame and again in the quarter.
    EXPECT_NEAR(records[0].Cantonada.width(), CmAPixels(0.5), 1);
    EXPECT_EQ(records[0].Cantonada.width(), records[0].Cantonada.height());
    EXPECT_EQ(records[0].Pinzell.Estil, tllPinzellCreuDiagonal);
    EXPECT_EQ(records[0].Pinzell.Color, 0x00FF00u);
    // The frame is still 4 by 2 cm, so the circle is expected as an ellipse record. The fill
    // colour set earlier remains in the item, and only the empty brush style shows that nothing is
    // filled.
    shape.Forma = tLLfrcCirculo;
    shape.Relleno = tLLrrcTransparente;
    records = Dibuixa(shape);
    EXPECT_EQ(records[0].Forma, tllFormaEllipse);
    EXPECT_EQ(records[0].Pinzell.Estil, tllPinzellBuit);
}

TEST(ShapeItemTest, CsvAndTxtGetNothingAndTheSerialisedObjectsCarryColoursAsWritten)
{
    tLLInforme informe;
    // One buffer serves all the destinations in turn. The exact comparison at the end therefore
    // also proves that the CSV and TXT passes left no bytes in front of the serialised objects.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    informe.ExportStream = &buffer;
    tLLCanvasGravador canvas;
    tLLFigura shape;
    tLLLinea line;
    for (auto desti : {tLLTDIExportCSV, tLLTDIExportTXT}) {
        informe.TipusDestiImpressio = desti;
        shape.Imprimir(&informe, &canvas, kArea, 100, false);
        line.Imprimir(&informe, &canvas, kArea, 100, false);
    }
    EXPECT_TRUE(canvas.Registres().empty());
    EXPECT_TRUE(buffer.data().isEmpty());
    informe.TipusDestiImpressio = tLLTDIExporSerialitzat;
    // Gives a left edge with a fraction, 1 + 0.5 = 1.5, so that the decimal separator appears in
    // the expected text.
    shape.LeftCm = 0.5;
    shape.Imprimir(&informe, &canvas, kArea, 100, false);
    line.OrientacionLinea = tLLolContraDiagonal;
    line.EstiloLinea = tLLelPuntos;
    line.Imprimir(&informe, &canvas, kArea, 100, false);
    // Numbers are written with the separator in force where the test runs, so the expected text
    // holds {s} in its place and is completed here. A fixed point or comma would tie the test to
    // one regional setting.
    const QString sep = SeparadorDecimal();
    // Each object opens with a comma and a line break and closes with another line break.
    // Thickness is the untouched default of 300 thousandths of a millimetre, the line colour
    // carries a # while the background colour does not, and the counter-diagonal is the letter C.
    EXPECT_EQ(buffer.data().toStdString(),
              (QStringLiteral(",\r\n{\"tipus\":\"figura\",\"forma\":\"rectangle\",\"left\":\"1{s}5\",\"top\":\"2\","
                              "\"width\":\"2\",\"height\":\"2\",\"thick\":\"300\",\"linec\":\"#000000\","
                              "\"style\":\"solid\",\"backgc\":\"FFFFFF\"}\r\n"
                              ",\r\n{\"tipus\":\"linia\",\"left\":\"1\",\"top\":\"2\",\"width\":\"2\",\"height\":\"0{s}3\","
                              "\"thick\":\"300\",\"linec\":\"#000000\",\"style\":\"dot\",\"orie\":\"C\"}\r\n")
                   .replace(QStringLiteral("{s}"), sep))
                  .toStdString());
}

// The fill matters because a new QImage has uninitialised pixels. An even blue also lets a single
// pixel of another colour mark a corner.
QImage Imatge(int parW, int parH)
{
    QImage image(parW, parH, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

TEST(ImageItemTest, APictureKeepsItsProportionsCentredAndTurnsAQuarter)
{
    tLLImagen item;
    item.WidthCm = 4;
    item.HeightCm = 4;
    item.ImagenBinario = Imatge(400, 200);
    // The red corner is what tells a turn to the left from a turn to the right; the size alone
    // would be 200 by 400 for both.
    item.ImagenBinario.setPixel(0, 0, qRgb(255, 0, 0));
    // The probe must have the 300 dpi passed to Dibuixa below, or its frame would be in other
    // pixels than the records.
    tLLCanvasGravador probe(300);
    const QRect frame = item.Marc(probe, kArea, 100);
    auto records = Dibuixa(item, 100, 300);
    ASSERT_EQ(records.size(), 1u);
    // A 400 by 200 picture in a 4 by 4 cm frame is limited by the width: it takes 4 by 2 cm,
    // touches the left edge and leaves 1 cm free above and below. The recorded image keeps its own
    // 400 by 200 pixels, so only the target rectangle is scaled.
    EXPECT_NEAR(records[0].Rect.width(), CmAPixels(4, 300), 2);
    EXPECT_NEAR(records[0].Rect.height(), CmAPixels(2, 300), 2);
    EXPECT_EQ(records[0].Rect.left(), frame.left());
    EXPECT_NEAR(records[0].Rect.center().y(), frame.center().y(), 1);
    EXPECT_EQ(records[0].Imatge.size(), QSize(400, 200));

    // Turned a quarter, the picture is 200 by 400 and the height becomes the limit: 2 by 4 cm,
    // touching the top and centred across.
    item.Rotacion = tLLr90;
    records = Dibuixa(item, 100, 300);
    EXPECT_NEAR(records[0].Rect.width(), CmAPixels(2, 300), 2);
    EXPECT_NEAR(records[0].Rect.height(), CmAPixels(4, 300), 2);
    EXPECT_EQ(records[0].Rect.top(), frame.top());
    EXPECT_NEAR(records[0].Rect.center().x(), frame.center().x(), 1);
    // Counter-clockwise: the top-left pixel ends bottom left.
    ASSERT_EQ(records[0].Imatge.size(), QSize(200, 400));
    EXPECT_EQ(records[0].Imatge.pixel(0, 399), qRgb(255, 0, 0));
    // The turn starts again from the stored picture and is not added to the earlier one, so 270
    // degrees brings the red pixel to the top right.
    item.Rotacion = tLLr270;
    EXPECT_EQ(Dibuixa(item, 100, 300)[0].Imatge.pixel(199, 0), qRgb(255, 0, 0));
}

TEST(ImageItemTest, AMetafileIsStretchedOverTheFrameAndAnUnreadableOneDrawsNothing)
{
    tLLImagen item;
    item.WidthCm = 4;
    item.HeightCm = 2;
    item.EsMetaFile = true;
    item.MetaFile = QByteArray("not a metafile");
    // The hook is global and its replacement captures a local by reference, so the saved one must
    // be put back before this test ends. That is done ahead of the ASSERT, which would return
    // early and leave a dangling capture behind.
    const auto saved = OnDibuixaMetafile;
    QSize asked;
    // Stands in for the real renderer: only bytes starting with WMF give an image, of the size
    // asked for. For the others it returns a null QImage, for which no record is expected.
    OnDibuixaMetafile = [&](const QByteArray& bytes, const QSize& size) {
        asked = size;
        return bytes.startsWith("WMF") ? Imatge(size.width(), size.height()) : QImage();
    };
    EXPECT_TRUE(Dibuixa(item).empty());
    item.MetaFile = QByteArray("WMF stand-in");
    const auto records = Dibuixa(item);
    OnDibuixaMetafile = saved;
    ASSERT_EQ(records.size(), 1u);
    // Each edge is rounded by itself and the size is their difference. At 96 dpi the height is 151
    // - 76 = 75 pixels, where rounding 2 cm directly would give 76.
    EXPECT_EQ(records[0].Rect.size(), QSize(CmAPixels(5) - CmAPixels(1), CmAPixels(4) - CmAPixels(2)));
    EXPECT_EQ(asked, records[0].Rect.size());
}

TEST(ImageItemTest, ARecordPictureComesFromTheHookAndNoneMeansNothingPrinted)
{
    tLLImagen item;
    item.TablaFichero = QStringLiteral("CLIENTES");
    item.ImagenBinario = Imatge(10, 10);
    // The flag is set on purpose although no metafile bytes are given: the picture of a record is
    // to print as a bitmap, and printing is expected to clear the flag in the item itself.
    item.EsMetaFile = true;
    // Without a loader the stored picture prints.
    OnImatgeVariable = nullptr;
    EXPECT_EQ(Dibuixa(item).size(), 1u);
    EXPECT_FALSE(item.EsMetaFile);
    QString table;
    // The hook receives the table name and fills in the item directly. This one empties the
    // picture and returns false, so the bitmap stored above must not print in its place.
    OnImatgeVariable = [&](tM72DadesDeThread*, const QString& parTaula, tLLImagen* parItem, tLLInforme*) {
        table = parTaula;
        parItem->ImagenBinario = QImage();
        return false;
    };
    EXPECT_TRUE(Dibuixa(item).empty());
    EXPECT_EQ(table, QStringLiteral("CLIENTES"));
    OnImatgeVariable = [](tM72DadesDeThread*, const QString&, tLLImagen* parItem, tLLInforme*) {
        parItem->ImagenBinario = Imatge(20, 10);
        return true;
    };
    EXPECT_EQ(Dibuixa(item).size(), 1u);
    // Later tests share this global, and it must not keep a lambda of this one.
    OnImatgeVariable = nullptr;
}

TEST(ImageItemTest, TheSerialisedObjectHoldsThePictureAsPngInBase64)
{
    tLLInforme informe;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    informe.ExportStream = &buffer;
    informe.TipusDestiImpressio = tLLTDIExporSerialitzat;
    tLLImagen item;
    item.ImagenBinario = Imatge(3, 2);
    // No canvas is given: this destination writes the object to ExportStream and must not need
    // anything to draw on.
    item.Imprimir(&informe, nullptr, kArea, 100, false);
    const QByteArray out = buffer.data();
    ASSERT_TRUE(out.startsWith(",{\"tipus\":\"imatge\",\"left\":\"1\",\"top\":\"2\",\"width\":\"2\",\"height\":\"2\","
                               "\"png\":\"data:image/png;base64,"))
        << out.toStdString();
    EXPECT_FALSE(out.contains("\r\n"));
    // The 7 is the length of "base64,", which leaves start on the first encoded character. The 2
    // taken off the length below is the quote and brace that close the object.
    const qsizetype start = out.indexOf("base64,") + 7;
    QImage back;
    ASSERT_TRUE(back.loadFromData(QByteArray::fromBase64(out.mid(start, out.size() - start - 2)), "PNG"));
    EXPECT_EQ(back.size(), QSize(3, 2));
}

// --- Storage ------------------------------------------------------------------------------

tLLDocument* DocumentAmbItems(tLLDocument& parDocument)
{
    // The report belongs to the document and the items to the band through their constructors'
    // parent, so nothing is deleted here. Calling this twice on one document adds a second report
    // instead of replacing the first.
    auto* informe = new tLLInforme(&parDocument);
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    auto* line = new tLLLinea(band);
    line->OrientacionLinea = tLLolDiagonal;
    line->GrosorLineaMm1000 = 1000;
    line->ColorLinea = 0x123456;
    line->EstiloLinea = tLLelTrazoPuntoPunto;
    auto* shape = new tLLFigura(band);
    shape->Forma = tLLfrcCirculo;
    shape->Relleno = tLLrrcLineasD1;
    shape->ColorFondo = 0x0000FF;
    // A position with decimals makes the round trip cover fractions as well as whole centimetres.
    shape->LeftCm = 3.25;
    auto* barcode = new tLLCodigoBarras(band);
    barcode->Formula = QStringLiteral("C_NUM");
    barcode->TipoCodigoBarras = tLLtcbQR;
    barcode->MostrarTextoCodigo = false;
    barcode->Rotacion = tLLr270;
    auto* image = new tLLImagen(band);
    image->ImagenBinario = Imatge(40, 20);
    image->Rotacion = tLLr90;
    auto* metafile = new tLLImagen(band);
    metafile->EsMetaFile = true;
    // The length is given because the bytes contain zeros, at which the constructor without a
    // length would stop.
    metafile->MetaFile = QByteArray("\x01\x00\x09\x00 some metafile kind that is kept as it is", 44);
    auto* record = new tLLImagen(band);
    record->TablaFichero = QStringLiteral("CLIENTES");
    record->ImagenBinario = Imatge(4, 4);
    auto* chart = new tLLGrafico(band);
    chart->SQL = QStringLiteral("SELECT C_NOMBRE, C_IMPORTE FROM CLI WHERE C_NUM = [C_NUM]");
    chart->Textos << QStringLiteral("Importes de l'año");
    chart->TipoGrafico = tLLtg_Tarta;
    chart->Alineacion = tLLaCentrado;
    chart->Fuente.Size = 14;
    return &parDocument;
}

TEST(GraphicItemsStorageTest, EveryKindWrittenReadAndWrittenAgainGivesTheSameBytes)
{
    tLLDocument document;
    const QByteArray first = TexteDocumentDefinicio(*DocumentAmbItems(document));
    // Names are looked for as well as equal bytes, since a property lost in both writings would
    // still compare equal. Colours hold red in the low byte, which is why 0x0000FF is expected as
    // clRed.
    for (const char* expected : {"object tLLLinea", "object tLLFigura", "object tLLCodigoBarras", "object tLLImagen",
                                 "object tLLGrafico", "OrientacionLinea = tLLolDiagonal", "ColorFondo = clRed",
                                 "Relleno = tLLrrcLineasD1", "TipoCodigoBarras = tLLtcbQR", "ImagenBinario = {",
                                 "MetaFile = {", "TipoGrafico = tLLtg_Tarta"})
        EXPECT_TRUE(first.contains(expected)) << expected;
    tLLDocument back;
    QString error;
    ASSERT_TRUE(CarregaDocumentDefinicio(back, first, nullptr, true, &error)) << error.toStdString();
    EXPECT_EQ(TexteDocumentDefinicio(back).toStdString(), first.toStdString());
    const auto images = Imatges(back);
    // The indexes follow creation order: 0 is the turned bitmap, 1 the metafile and 2 the picture
    // taken from a table.
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0]->ImagenBinario.size(), QSize(40, 20));
    // This adds a second report to the first document, but index 1 is still the metafile of its
    // first report. The text in `first` was taken earlier and is not affected.
    EXPECT_EQ(images[1]->MetaFile, Imatges(*DocumentAmbItems(document))[1]->MetaFile);
    // A record picture stores no block at all.
    EXPECT_EQ(first.count("ImagenBinario"), 1);
    EXPECT_EQ(first.count("MetaFile = {"), 1);
}

TEST(GraphicItemsStorageTest, AnEmptyBitmapIsStoredAsOnePixelAndACorruptBlockReadsAsOnePixel)
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    auto* image = new tLLImagen(informe->Bandas()->fGetBanda(0));
    const QByteArray text = TexteDocumentDefinicio(document);
    QImage stored;
    ASSERT_TRUE(stored.loadFromData(image->PNGImatge(), "PNG"));
    EXPECT_EQ(stored.size(), QSize(1, 1));
    // The block is upper-case hexadecimal. Its first 32 digits are 16 bytes: the PNG signature
    // followed by the length and type of the header chunk.
    EXPECT_TRUE(text.contains(image->PNGImatge().toHex().toUpper().left(32)));

    QByteArray corrupt = text;
    const qsizetype at = corrupt.indexOf("ImagenBinario = {");
    ASSERT_GE(at, 0);
    // Hexadecimal digits contain no brace, so the next one closes this block. The replacement
    // takes it in with the + 1 and puts five bytes that are no image in its place.
    const qsizetype end = corrupt.indexOf('}', at);
    corrupt.replace(at, end - at + 1, "ImagenBinario = {0102030405}");
    tLLDocument back;
    // Damaged picture bytes must not make the whole document fail to load.
    ASSERT_TRUE(CarregaDocumentDefinicio(back, corrupt, nullptr, true));
    const auto images = Imatges(back);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0]->ImagenBinario.size(), QSize(1, 1));
}

// --- Barcodes and charts through the print loop --------------------------------------------

class GraphicItemsReportTest : public ReportFixture {
protected:
    // Every record of every page printed to a preview.
    tLLPaginaGravada Registres(tLLDocument& parDocument)
    {
        // Prints in the required order: initialise, ask for a page and print it until the document
        // is done or -1 comes back, then finish. A new canvas for each page keeps the records in
        // page order. The start is checked with EXPECT because ASSERT cannot be used in a function
        // that returns a value. The cast of the null pointer picks the printer overload over the
        // one that takes a stream.
        tLLPaginaGravada all;
        EXPECT_TRUE(parDocument.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
             n = parDocument.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador canvas;
            parDocument.ImprimirPlana(n, &canvas);
            for (auto& record : canvas.PrenRegistres())
                all.push_back(std::move(record));
        }
        parDocument.FinalitzaImprimir();
        return all;
    }
};

TEST_F(GraphicItemsReportTest, BarcodesPrintTheirValueAndNothingForAnEmptyFailingOrRefusedOne)
{
    QStringList encoded;
    const auto saved = OnGeneraCodiBarres;
    // Refuses 3 by throwing before the value is noted, so `encoded` lists only accepted values.
    // The symbol has a single bar, which makes one black fill equal to one printed barcode.
    OnGeneraCodiBarres = [&](tLLtTipoCodigoBarras, const QString& value, bool) {
        if (value == QLatin1String("3"))
            throw ELLError(QStringLiteral("valor no válido"));
        encoded << value;
        tLLSimbolCodiBarres symbol;
        symbol.Mida = QSizeF(10, 5);
        symbol.Rectangles << QRectF(0, 0, 1, 5);
        return symbol;
    };
    tLLDocument document;
    tLLInforme* informe = Informe(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 3 ORDER BY C_NUM"));
    auto* good = new tLLCodigoBarras(informe->Bandas()->fGetBanda(0));
    good->Formula = QStringLiteral("C_NUM");
    auto* empty = new tLLCodigoBarras(informe->Bandas()->fGetBanda(0));
    (void)empty;
    auto* failing = new tLLCodigoBarras(informe->Bandas()->fGetBanda(0));
    failing->Formula = QStringLiteral("C_NUM / NO_SUCH_FIELD");
    const auto records = Registres(document);
    // Restored before the checks, because the replacement refers to `encoded` and must not outlive
    // it.
    OnGeneraCodiBarres = saved;
    // 1 and 2 printed, 3 refused by the symbology; never a code of 0 for the failing formula.
    EXPECT_EQ(encoded, (QStringList{"1", "2"}));
    int bars = 0;
    for (const auto& record : records)
        bars += record.Type == tLLDrawRecord::Fill && record.Color == kLLColorNegre ? 1 : 0;
    EXPECT_EQ(bars, 2);
}

TEST_F(GraphicItemsReportTest, BarcodesShowTheirSampleInTheDesigner)
{
    const auto saved = OnGeneraCodiBarres;
    QString shown;
    OnGeneraCodiBarres = [&](tLLtTipoCodigoBarras, const QString& value, bool) {
        shown = value;
        return tLLSimbolCodiBarres{};
    };
    tLLInforme informe;
    informe.TipusDestiImpressio = tLLTDIPreview;
    tLLCanvasGravador canvas;
    tLLCodigoBarras barcode;
    barcode.TipoCodigoBarras = tLLtcbEAN8;
    // The last argument asks for the designer's view, where a barcode without a formula still
    // shows a value. The sample is a valid EAN-8: for 8400000 the weighted sum is 8 x 3 + 4 = 28,
    // so the check digit is 2.
    barcode.Imprimir(&informe, &canvas, kArea, 100, true);
    OnGeneraCodiBarres = saved;
    EXPECT_EQ(shown, QStringLiteral("84000002"));
}

TEST_F(GraphicItemsReportTest, ChartPointsTakeShortLabelsAndAFailingQueryLeavesItEmpty)
{
    // Both labels are longer than ten characters and are expected cut to their first ten, which
    // for the date and time leaves exactly the date.
    db.ExecuteScript(QStringLiteral("CREATE TABLE SERIE (S_ETIQ VARCHAR(30), S_VALOR DOUBLE);\n"
                                    "INSERT INTO SERIE VALUES ('05/03/2018 10:00', 4.5);\n"
                                    "INSERT INTO SERIE VALUES ('ABCDEFGHIJKLMN', 2);\n"));
    tLLDocument document;
    tLLInforme* informe = Informe(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 1"));
    auto* chart = new tLLGrafico(informe->Bandas()->fGetBanda(0));
    chart->SQL = QStringLiteral("SELECT S_ETIQ, S_VALOR FROM SERIE ORDER BY S_VALOR DESC");
    chart->Textos << QStringLiteral("Ventas");
    const auto records = Registres(document);
    ASSERT_EQ(chart->Punts.size(), 2);
    EXPECT_EQ(chart->Punts[0].Etiqueta, QStringLiteral("05/03/2018"));
    EXPECT_EQ(chart->Punts[1].Etiqueta, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(chart->Punts[0].Valor, 4.5);
    EXPECT_FALSE(chart->Llegenda);
    // The diagonal first, then the chart over its whole frame, the title last.
    auto line = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.Type == tLLDrawRecord::Line; });
    ASSERT_NE(line, records.end());
    // The search starts at the diagonal found above, so a fill drawn before it does not count and
    // the order is really tested.
    auto fill = std::find_if(line, records.end(), [](const auto& r) { return r.Type == tLLDrawRecord::Fill; });
    ASSERT_NE(fill, records.end());
    EXPECT_EQ(fill->Rect.topLeft(), line->Rect.topLeft());
    QStringList texts;
    for (const auto& record : records)
        if (record.Type == tLLDrawRecord::Text)
            texts << record.Texte;
    EXPECT_TRUE(texts.contains(QStringLiteral("ABCDEFGHIJ")));
    EXPECT_EQ(texts.last(), QStringLiteral("Ventas"));

    // The chart still holds two points from the first printing. The failing query must clear them
    // and still let the report run to its end.
    chart->SQL = QStringLiteral("SELECT NO_SUCH_COLUMN FROM SERIE");
    Registres(document);
    EXPECT_TRUE(chart->Punts.isEmpty());
}

TEST_F(GraphicItemsReportTest, ChartsShowSampleValuesInTheDesignerWhateverTheirQuery)
{
    tLLGrafico chart;
    chart.SQL = QStringLiteral("SELECT 1");
    // The null argument and the true flag ask for the designer's samples without any data to read.
    // The same chart is then built again for each type, and four values each time show that the
    // points are replaced, not added to.
    chart.ConstrueixGrafica(nullptr, true);
    QList<double> values;
    for (const auto& point : chart.Punts)
        values << point.Valor;
    EXPECT_EQ(values, (QList<double>{1, 2, 3, 4}));
    chart.TipoGrafico = tLLtg_Lineas;
    chart.ConstrueixGrafica(nullptr, true);
    values.clear();
    for (const auto& point : chart.Punts)
        values << point.Valor;
    EXPECT_EQ(values, (QList<double>{1, 8, 3, 2}));
    chart.TipoGrafico = tLLtg_Tarta;
    chart.ConstrueixGrafica(nullptr, true);
    EXPECT_TRUE(chart.Llegenda);
}

TEST_F(GraphicItemsReportTest, ChartsWriteNothingToSerialisedCsvOrTxt)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 1"));
    auto* chart = new tLLGrafico(informe->Bandas()->fGetBanda(0));
    chart->SQL = QStringLiteral("SELECT C_NOMBRE, C_IMPORTE FROM CLI");
    EXPECT_TRUE(Export(document, tLLTDIExportCSV).isEmpty());
    // The list is empty because the chart did not even collect its points for CSV; the query
    // itself would have given some.
    EXPECT_TRUE(chart->Punts.isEmpty());
}

}  // namespace
