#include "PainterCanvas.h"
#include "ReportRender.h"
#include "ReportTestSupport.h"
#include "TempInstallRoot.h"

#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <freexl.h>
#include <zip.h>

namespace {

class ReportRenderTest : public ReportFixture {
protected:
    static void SetUpTestSuite() { RegistraExportacionsRender(); }

    // A list of every client with a title label in the page header.
    tLLInforme* Llistat(tLLDocument& parDocument, const QString& parSQL = QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM"))
    {
        tLLInforme* informe = Informe(parDocument, parSQL);
        informe->Papel.MargenSuperiorCm = 1;
        informe->Papel.MargenIzquierdoCm = 1;
        tLLBanda* header = informe->AfegeixBanda(tLLTB_CabeceraPagina);
        header->HeightCm = 1;
        Etiqueta(header, QStringLiteral("Nombre"), 0.9)->WidthCm = 4;
        Etiqueta(header, QStringLiteral("Importe"), 5)->WidthCm = 3;
        Etiqueta(header, QStringLiteral("Fecha"), 9)->WidthCm = 3;
        tLLBanda* detail = informe->Bandas()->fGetBanda(1);
        Formula(detail, QStringLiteral("C_NOMBRE"), 1)->WidthCm = 4;
        tLLFormula* amount = Formula(detail, QStringLiteral("C_IMPORTE"), 5, 0, tLLtcpMonedaPrograma);
        amount->WidthCm = 3;
        amount->Alineacion = tLLaDerecha;
        Formula(detail, QStringLiteral("C_FECHA"), 9, 0, tLLtcpFecha)->WidthCm = 3;
        return informe;
    }

    QTemporaryDir folder;
};

TEST_F(ReportRenderTest, APdfExportReadsBackWithItsPagesPaperAndTexts)
{
    tLLDocument document;
    tLLInforme* informe = Llistat(document);
    informe->Bandas()->fGetBanda(1)->HeightCm = 12;  // two clients a page
    const QByteArray pdf = Export(document, tLLTDIExportPDF);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString name = folder.filePath("listado.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();

    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 3);
    // The text of a page as one line (extraction breaks lines where glyphs are spaced).
    auto text = [&](int page) { return reader.getAllText(page).text().remove(u'\n').remove(u'\r'); };
    // A4 in points.
    EXPECT_NEAR(reader.pagePointSize(0).width(), 595.3, 0.5);
    EXPECT_NEAR(reader.pagePointSize(0).height(), 841.9, 0.5);
    const QString first = text(0);
    EXPECT_TRUE(first.contains("Nombre")) << first.toStdString();
    EXPECT_TRUE(first.contains("Ana"));
    EXPECT_TRUE(first.contains("10,50"));
    EXPECT_TRUE(first.contains("05/03/18"));
    EXPECT_TRUE(text(1).contains("1.234,50"));
    EXPECT_TRUE(text(1).contains("Pep \"el\" Gran"));
    EXPECT_FALSE(text(1).contains("Ana"));
    EXPECT_TRUE(text(2).contains("Zoe")) << text(2).toStdString();
}

TEST_F(ReportRenderTest, AnUnchangeablePdfIsEncryptedOnlyWhereTheMarkerFileExists)
{
    TempInstallRoot root;
    tM72Opcions options;
    options.fPosaValorOpcio("{PDFNoRectificable}", "S");
    tLLDocument document;
    Llistat(document);
    EXPECT_FALSE(Export(document, tLLTDIExportPDF, options).contains("/Encrypt"));

    QFile marker(root.file("M72_NO_RECTIFICAR_PDF.TXT"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const QByteArray locked = Export(document, tLLTDIExportPDF, options);
    EXPECT_TRUE(locked.contains("/Encrypt"));
    const QString name = folder.filePath("protegido.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(locked);
    file.close();
    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);  // opens without a password
    EXPECT_EQ(reader.pageCount(), 1);
    const QString text = reader.getAllText(0).text().remove(u'\n').remove(u'\r');
    EXPECT_TRUE(text.contains("Nombre")) << text.toStdString();
}

TEST_F(ReportRenderTest, PdfLandscapeOptionTurnsThePage)
{
    tLLDocument document;
    Llistat(document);
    tM72Opcions options;
    options.fPosaValorOpcio("{PDF_Apaisado}", "S");
    const QString name = folder.filePath("apaisado.pdf");
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportPDF));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 1);
    EXPECT_NEAR(reader.pagePointSize(0).width(), 841.9, 0.5);
    EXPECT_NEAR(reader.pagePointSize(0).height(), 595.3, 0.5);
}

TEST_F(ReportRenderTest, RecordedPagesReplayOntoAnImage)
{
    tLLDocument document;
    Llistat(document);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
    tLLCanvasGravador canvas(96, MesuraTexteReal);
    document.ImprimirPlana(1, &canvas);
    document.FinalitzaImprimir();
    QImage page(794, 1123, QImage::Format_RGB32);  // A4 at 96 dpi
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        ReprodueixPagina(canvas.Registres(), 96, painter);
    }
    if (qEnvironmentVariableIsSet("TAXORA_TEST_PICTURES"))
        page.save(QDir(qEnvironmentVariable("TAXORA_TEST_PICTURES")).filePath("report-preview.png"));
    // Some ink inside the first detail line's name frame, none left of the margin.
    const QRect name = canvas.Registres()[3].Rect;
    int ink = 0;
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x)
            ink += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
    for (int y = 0; y < page.height(); ++y)
        EXPECT_EQ(page.pixel(10, y), qRgb(255, 255, 255));
}

// --- Spreadsheets ---------------------------------------------------------------------------

struct XlsReader {
    explicit XlsReader(const QString& parPath)
    {
        result = freexl_open(parPath.toLocal8Bit().constData(), &handle);
        ok = result == FREEXL_OK;
    }
    ~XlsReader()
    {
        if (handle)
            freexl_close(handle);
    }
    unsigned Sheets()
    {
        unsigned count = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
        return count;
    }
    QString SheetName(unsigned parIndex)
    {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, parIndex, &name);
        return QString::fromUtf8(name);
    }
    void Select(unsigned parIndex, unsigned& parRows, unsigned short& parColumns)
    {
        freexl_select_active_worksheet(handle, parIndex);
        freexl_worksheet_dimensions(handle, &parRows, &parColumns);
    }
    QVariant Cell(unsigned parRow, unsigned short parColumn)
    {
        FreeXL_CellValue cell;
        if (freexl_get_cell_value(handle, parRow, parColumn, &cell) != FREEXL_OK)
            return QStringLiteral("<error>");
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return double(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(cell.value.text_value);
        case FREEXL_CELL_DATE:
            return QDate::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
        default:
            return {};
        }
    }
    const void* handle = nullptr;
    bool ok = false;
    int result = 0;
};

TEST_F(ReportRenderTest, Xls97WithTitlesReadsBackWithFreexl)
{
    tLLDocument document;
    tLLInforme* informe = Llistat(document);
    for (tLLFormula* formula : informe->FormulesBandes())
        formula->AnchuraAlExportar = 10;
    const QString name = folder.filePath("listado.xls");
    tM72Opcions options;
    options.fPosaValorOpcio("DescripcionDocumento", QStringLiteral("Clientes: año [2018]"));
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportXLS97Titols));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();

    XlsReader xls(name);
    ASSERT_TRUE(xls.ok);
    ASSERT_EQ(xls.Sheets(), 1u);
    EXPECT_EQ(xls.SheetName(0), "Clientes  año  2018");
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    EXPECT_EQ(rows, 6u);
    EXPECT_EQ(columns, 3);
    // Titles: the label nearest to each formula (0.9 cm for the name at 1 cm).
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Nombre"));
    EXPECT_EQ(xls.Cell(0, 1), QVariant("Importe"));
    EXPECT_EQ(xls.Cell(0, 2), QVariant("Fecha"));
    EXPECT_EQ(xls.Cell(1, 0), QVariant("Ana"));
    EXPECT_EQ(xls.Cell(3, 0), QVariant("O'Neil"));
    EXPECT_DOUBLE_EQ(xls.Cell(3, 1).toDouble(), 1234.5);
    EXPECT_EQ(xls.Cell(1, 2), QVariant(QDate(2018, 3, 5)));
    EXPECT_FALSE(xls.Cell(4, 2).isValid());  // no date: an empty cell, the column still advances
    EXPECT_DOUBLE_EQ(xls.Cell(5, 1).toDouble(), 0.0);
}

TEST_F(ReportRenderTest, Xls97RollsOverToANewSheetWhenTheRowsRunOut)
{
    tLLDocument document;
    db.ExecuteScript(QStringLiteral("CREATE TABLE N (X INTEGER);\n"
                                    "INSERT INTO N WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S "
                                    "WHERE X < 65540) SELECT X FROM S;\n"));
    tLLInforme* informe = Informe(document, "SELECT X FROM N ORDER BY X");
    tLLBanda* header = informe->AfegeixBanda(tLLTB_CabeceraPagina);
    Etiqueta(header, QStringLiteral("Número"), 0);
    informe->Bandas()->fGetBanda(1)->HeightCm = 0.01;  // many lines a page
    Formula(informe->Bandas()->fGetBanda(1), "X", 0, 0, tLLtcpNumerico);
    const QString name = folder.filePath("largo.xls");
    tM72Opcions options;
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportXLS97Titols));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();

    XlsReader xls(name);
    ASSERT_TRUE(xls.ok) << xls.result;
    ASSERT_EQ(xls.Sheets(), 2u);
    EXPECT_EQ(xls.SheetName(1), "2");
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    // The title row and 65535 data rows fill the first sheet (row + 1 reaches 65535).
    EXPECT_EQ(rows, 65536u);
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Número"));
    EXPECT_DOUBLE_EQ(xls.Cell(65535, 0).toDouble(), 65535);
    xls.Select(1, rows, columns);
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Número"));
    EXPECT_DOUBLE_EQ(xls.Cell(1, 0).toDouble(), 65536);
    EXPECT_EQ(rows, 6u);
}

QByteArray zipEntry(const QString& parPath, const char* parEntry)
{
    int error = 0;
    zip_t* archive = zip_open(parPath.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray data;
    if (zip_file_t* file = zip_fopen(archive, parEntry, 0)) {
        char buffer[4096];
        zip_int64_t n;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            data.append(buffer, int(n));
        zip_fclose(file);
    }
    zip_close(archive);
    return data;
}

TEST_F(ReportRenderTest, XlsxWithTitlesHoldsTitlesValuesAndDates)
{
    tLLDocument document;
    tLLInforme* informe = Llistat(document);
    for (tLLFormula* formula : informe->FormulesBandes())
        formula->AnchuraAlExportar = 10;
    const QString name = folder.filePath("listado.xlsx");
    tM72Opcions options;
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    options.fPosaValorOpcio("DescripcionDocumento", QStringLiteral("Clientes"));
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportXLSTitols));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();

    const QByteArray workbook = zipEntry(name, "xl/workbook.xml");
    EXPECT_TRUE(workbook.contains("name=\"Clientes\"")) << workbook.toStdString();
    const QByteArray strings = zipEntry(name, "xl/sharedStrings.xml");
    for (const char* text : {"Nombre", "Importe", "Fecha", "Ana", "O&apos;Neil"})
        EXPECT_TRUE(strings.contains(text) || strings.contains(QByteArray(text).replace("&apos;", "'"))) << text;
    const QByteArray sheet = zipEntry(name, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<c r=\"B4\" t=\"n\"><v>1234.5</v></c>") || sheet.contains("<c r=\"B4\"><v>1234.5</v></c>"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<v>43164</v>"));  // 5 March 2018
    EXPECT_TRUE(sheet.contains("<col "));
}

}  // namespace
