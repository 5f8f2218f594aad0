/*
 * Prints small reports from the fixture's database to PDF, Excel 97, xlsx, CSV and a recorded
 * canvas, then checks what comes out, mostly through readers independent of the exporters. A test
 * builds a document, starts the run with InicialitzaImprimir, asks for pages and prints them until
 * none is left, and closes the run with FinalitzaImprimir; the output is read only after that. The
 * date tests change the regional format and century pivot of the whole process and put them back.
 * The last tests break a run off and check that its destination receives nothing more.
 */
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "PainterCanvas.h"
#include "ReportRender.h"
#include "ReportTestSupport.h"
#include "TempInstallRoot.h"

#include <QImage>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <freexl.h>
#include <zip.h>

#include <functional>

namespace {

class ReportRenderTest : public ReportFixture {
protected:
    // Runs once for each suite whose fixture derives from this one, so the registration is
    // repeated within one process and has to stand that.
    static void SetUpTestSuite() { RegistraExportacionsRender(); }

    // A list of every client with a title label in the page header.
    tLLInforme* Llistat(tLLDocument& parDocument, const QString& parSQL = QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM"))
    {
        tLLInforme* informe = Informe(parDocument, parSQL);
        // The 1 cm margins matter to the tests: the top one counts in the lines that fit a page,
        // and the left one must stay white in the replayed picture.
        informe->Papel.MargenSuperiorCm = 1;
        informe->Papel.MargenIzquierdoCm = 1;
        tLLBanda* header = informe->AfegeixBanda(tLLTB_CabeceraPagina);
        header->HeightCm = 1;
        // At 0.9 cm against the 1 cm of its formula, this label makes the titled exports pair
        // titles and columns by nearness, as equal positions would not show.
        Etiqueta(header, QStringLiteral("Nombre"), 0.9)->WidthCm = 4;
        Etiqueta(header, QStringLiteral("Importe"), 5)->WidthCm = 3;
        Etiqueta(header, QStringLiteral("Fecha"), 9)->WidthCm = 3;
        // The new header goes before the detail band: index 0 is now the header, and the detail
        // that Informe had created moves to 1.
        tLLBanda* detail = informe->Bandas()->fGetBanda(1);
        Formula(detail, QStringLiteral("C_NOMBRE"), 1)->WidthCm = 4;
        // Amount and date are exported as typed values to spreadsheets but as formatted text to
        // PDF, so the same list serves both kinds of check: 1234.5 in a cell, "1.234,50" on paper.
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
    // A4 leaves 29.7 - 1 of margin - 1 of header = 27.7 cm: two bands of 12 fit and a third does
    // not. Five clients therefore take 2 + 2 + 1, three pages.
    informe->Bandas()->fGetBanda(1)->HeightCm = 12;  // two clients a page
    const QByteArray pdf = Export(document, tLLTDIExportPDF);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString name = folder.filePath("listado.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // The reader opens the path by itself, so the bytes must be on disk by now.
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
    // The second page holds clients 3 and 4, and Ana's absence shows that the first page's lines
    // are not printed again.
    EXPECT_TRUE(text(1).contains("1.234,50"));
    EXPECT_TRUE(text(1).contains("Pep \"el\" Gran"));
    EXPECT_FALSE(text(1).contains("Ana"));
    EXPECT_TRUE(text(2).contains("Zoe")) << text(2).toStdString();
}

// A document whose first part finds no rows: the PDF holds the second part's page only.
TEST_F(ReportRenderTest, APartWithNoRowsLeavesNoBlankPageInThePdf)
{
    tLLDocument document;
    // Each call of Llistat adds one more part to the same document, and the parts are printed in
    // that order.
    Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 99"));
    Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 3"));
    const QString name = folder.filePath("partes.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Export(document, tLLTDIExportPDF));
    file.close();
    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);
    // One page in all means that the page header of the empty part is not printed either.
    ASSERT_EQ(reader.pageCount(), 1);
    const QString text = reader.getAllText(0).text().remove(u'\n').remove(u'\r');
    EXPECT_TRUE(text.contains("O'Neil")) << text.toStdString();
}

TEST_F(ReportRenderTest, AnUnchangeablePdfIsEncryptedOnlyWhereTheMarkerFileExists)
{
    // Gives the test an installation folder of its own, so that whether the marker exists depends
    // on the test alone. It must stand for both exports.
    TempInstallRoot root;
    tM72Opcions options;
    options.fPosaValorOpcio("{PDFNoRectificable}", "S");
    tLLDocument document;
    Llistat(document);
    // The option is set but there is no marker yet: the option alone does not encrypt.
    EXPECT_FALSE(Export(document, tLLTDIExportPDF, options).contains("/Encrypt"));

    QFile marker(root.file("M72_NO_RECTIFICAR_PDF.TXT"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    // The file is left empty; its existence is what counts. The same document and options are then
    // exported again, so the marker is the only difference.
    marker.close();
    const QByteArray locked = Export(document, tLLTDIExportPDF, options);
    // The Encrypt entry sits in the PDF trailer, which is never encrypted itself, so a plain
    // search of the bytes finds it.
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
    // The run opens this file by itself, since no device is passed to it.
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    // The cast chooses the overload: InicialitzaImprimir takes either a device or a printer
    // pointer, and a bare nullptr would fit both.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportPDF));
    // The end is tested after asking for the next page and before printing it, so a number
    // obtained once everything is printed is never used; -1 ends the loop too.
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    // The file can be read only after this call, which completes it.
    document.FinalitzaImprimir();
    QPdfDocument reader;
    ASSERT_EQ(reader.load(name), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 1);
    // The sides of A4 in points, swapped: 841.9 wide and 595.3 high.
    EXPECT_NEAR(reader.pagePointSize(0).width(), 841.9, 0.5);
    EXPECT_NEAR(reader.pagePointSize(0).height(), 595.3, 0.5);
}

TEST_F(ReportRenderTest, RecordedPagesReplayOntoAnImage)
{
    tLLDocument document;
    Llistat(document);
    // Here the null pointer is cast to the printer overload: the preview has no printer and draws
    // on the canvas given to ImprimirPlana.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
    // Recorded at 96 dpi, the resolution of the page below, so that a record's rectangle can be
    // used directly as image pixels.
    tLLCanvasGravador canvas(96, MesuraTexteReal);
    document.ImprimirPlana(1, &canvas);
    document.FinalitzaImprimir();
    QImage page(794, 1123, QImage::Format_RGB32);  // A4 at 96 dpi
    page.fill(Qt::white);
    {
        // The painter has to finish before the pixels are read, hence the block.
        QPainter painter(&page);
        ReprodueixPagina(canvas.Registres(), 96, painter);
    }
    if (qEnvironmentVariableIsSet("TAXORA_TEST_PICTURES"))
        page.save(QDir(qEnvironmentVariable("TAXORA_TEST_PICTURES")).filePath("report-preview.png"));
    // Some ink inside the first detail line's name frame, none left of the margin.
    const QRect name = canvas.Registres()[3].Rect;
    // The three header labels are records 0 to 2, so record 3 is the first client's name. Each
    // pixel that is not white adds one; asking for more than 20 leaves room for different fonts.
    int ink = 0;
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x)
            ink += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
    // Column 10 lies 0.26 cm from the edge, well inside the left margin of 1 cm, which is 38
    // pixels.
    for (int y = 0; y < page.height(); ++y)
        EXPECT_EQ(page.pixel(10, y), qRgb(255, 255, 255));
}

// --- Spreadsheets ---------------------------------------------------------------------------

struct XlsReader {
    // Opens the book and keeps freexl's code. Check ok before calling anything else, as the other
    // methods use the handle without looking at it.
    explicit XlsReader(const QString& parPath)
    {
        result = freexl_open(parPath.toLocal8Bit().constData(), &handle);
        ok = result == FREEXL_OK;
    }
    // The handle starts as null, so nothing is closed when the open gave none.
    ~XlsReader()
    {
        if (handle)
            freexl_close(handle);
    }
    // Returns 0 when freexl cannot answer, because the status is not looked at.
    unsigned Sheets()
    {
        unsigned count = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
        return count;
    }
    // The name belongs to freexl; the QString is a copy that outlives the reader.
    QString SheetName(unsigned parIndex)
    {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, parIndex, &name);
        return QString::fromUtf8(name);
    }
    // Makes a sheet the active one, which is the sheet Cell reads, so call it first and again for
    // each sheet. It gives back counts and not last indexes: 6 rows are rows 0 to 5.
    void Select(unsigned parIndex, unsigned& parRows, unsigned short& parColumns)
    {
        freexl_select_active_worksheet(handle, parIndex);
        freexl_worksheet_dimensions(handle, &parRows, &parColumns);
    }
    // Reads a cell of the active sheet, counting from 0, as a double, a text or a date. An empty
    // cell is an invalid QVariant.
    QVariant Cell(unsigned parRow, unsigned short parColumn)
    {
        FreeXL_CellValue cell;
        // A failed read gives a text, so it cannot pass for an empty cell in the checks that
        // expect an invalid value.
        if (freexl_get_cell_value(handle, parRow, parColumn, &cell) != FREEXL_OK)
            return QStringLiteral("<error>");
        switch (cell.type) {
        case FREEXL_CELL_INT:
            // Whole numbers become doubles too, so that a check need not know in which form the
            // book stored the number.
            return double(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(cell.value.text_value);
        case FREEXL_CELL_DATE:
            // freexl hands dates over as ISO text; turned into a QDate they differ from a cell
            // that merely holds a text.
            return QDate::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
        default:
            return {};
        }
    }
    const void* handle = nullptr;
    bool ok = false;
    // Kept so that a failed open can print its code in the test's message.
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
    // A sheet name cannot contain a colon or square brackets. Each becomes a space and the one
    // left at the end is dropped, which explains the double spaces expected below; the ñ checks
    // the encoding.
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
    // One title row and five clients.
    EXPECT_EQ(rows, 6u);
    EXPECT_EQ(columns, 3);
    // Titles: the label nearest to each formula (0.9 cm for the name at 1 cm).
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Nombre"));
    EXPECT_EQ(xls.Cell(0, 1), QVariant("Importe"));
    EXPECT_EQ(xls.Cell(0, 2), QVariant("Fecha"));
    EXPECT_EQ(xls.Cell(1, 0), QVariant("Ana"));
    EXPECT_EQ(xls.Cell(3, 0), QVariant("O'Neil"));
    EXPECT_DOUBLE_EQ(xls.Cell(3, 1).toDouble(), 1234.5);
    // Comparing with a QDate also proves the type: a cell holding "05/03/18" as text would not be
    // equal.
    EXPECT_EQ(xls.Cell(1, 2), QVariant(QDate(2018, 3, 5)));
    EXPECT_FALSE(xls.Cell(4, 2).isValid());  // no date: an empty cell, the column still advances
    EXPECT_DOUBLE_EQ(xls.Cell(5, 1).toDouble(), 0.0);
}

TEST_F(ReportRenderTest, Xls97RollsOverToANewSheetWhenTheRowsRunOut)
{
    tLLDocument document;
    // A recursive query inserts the numbers 1 to 65540, just over what one sheet of 65536 rows can
    // hold.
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
    // No description is given in the options; the sheet added by the run is named after its
    // number.
    EXPECT_EQ(xls.SheetName(1), "2");
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    // The title row and 65535 data rows fill the first sheet (row + 1 reaches 65535).
    EXPECT_EQ(rows, 65536u);
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Número"));
    EXPECT_DOUBLE_EQ(xls.Cell(65535, 0).toDouble(), 65535);
    // The second sheet starts again with the title and takes what is left, 65536 to 65540: 1 + 5 =
    // 6 rows.
    xls.Select(1, rows, columns);
    EXPECT_EQ(xls.Cell(0, 0), QVariant("Número"));
    EXPECT_DOUBLE_EQ(xls.Cell(1, 0).toDouble(), 65536);
    EXPECT_EQ(rows, 6u);
}

// --- Dates in CSV beside Excel 97 ------------------------------------------------------------

// The Spanish settings and a century pivot for one test; the process's own are put back.
class DatesExportadesTest : public ReportRenderTest {
protected:
    // The current settings are saved in the initialiser list, before the body replaces the format.
    // The pivot is only saved here; each test sets the one it needs.
    DatesExportadesTest() : fFormatDesat(FormatRegionalActual()), fPivotDesat(ConfiguracioPivotSegle())
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        db.ExecuteScript(QStringLiteral("CREATE TABLE FECHAS (N INTEGER, CASO VARCHAR(30), F DATE);\n"));
    }
    // Googletest destroys the fixture even when an assertion has ended the test early, so the
    // settings are put back for the tests that follow in the process.
    ~DatesExportadesTest() override
    {
        PosaFormatRegionalActual(fFormatDesat);
        PosaConfiguracioPivotSegle(fPivotDesat);
    }

    // A list of FECHAS by N: the case's name and its date, a field each.
    tLLFormula* LlistatDeDates(tLLDocument& parDocument)
    {
        tLLInforme* informe = Informe(parDocument, QStringLiteral("SELECT CASO, F FROM FECHAS ORDER BY N"));
        tLLBanda* detail = informe->Bandas()->fGetBanda(0);
        Formula(detail, QStringLiteral("CASO"), 0, 0, tLLtcpCaracter, 30);
        // Returns the date field, so that a test can turn it into a question; the name field, at 0
        // cm, stays the first column.
        return Formula(detail, QStringLiteral("F"), 6, 0, tLLtcpFecha, 10);
    }

    // The CSV lines split into fields.
    static QList<QStringList> CampsCsv(const QByteArray& parCsv)
    {
        // A plain split that knows nothing of quoting: it serves because no case name contains a
        // comma, and the quotes stay in the field. A line such as "null", still gives two fields,
        // the second one empty, while the end of the last line adds none.
        QList<QStringList> lines;
        for (const QString& line : QString::fromLatin1(parCsv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lines << line.split(u',');
        return lines;
    }

    // The first page run in the preview and its questions answered as parRespon changes them:
    // parRespostes gets the answers the preview gives back, and the document reads them.
    void RespostesDelPreview(tLLDocument& parDocument, tM72Opcions& parRespostes,
                             const std::function<void(tLLRespostesPreguntes&)>& parRespon)
    {
        // Printing the page in the preview comes first because that is what collects the
        // questions, one for each printed field marked with PreguntarAlImprimir.
        ASSERT_TRUE(parDocument.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
        tLLCanvasGravador canvas;
        parDocument.ImprimirPlana(1, &canvas);
        parDocument.FinalitzaImprimir();
        {
            tM72Opcions options;
            tLLRespostesPreguntes individual, global;
            parDocument.AfegeixPreguntes_a_Opcions(options, individual, global);
            // The answers already hold the printed texts, and the callback changes only those it
            // wants to. The options are copied after it, so that they carry the changes.
            parRespon(individual);
            // An ASSERT inside the callback leaves only the callback. Without this check the
            // helper would go on with answers that are not the expected ones.
            if (::testing::Test::HasFatalFailure())
                return;
            parRespostes = options;
        }
        // The document takes the answers in here, and the tests also pass the same options to the
        // exports that follow.
        parDocument.ObtePreguntes_de_Opcions(parRespostes);
    }

    // The list exported to an Excel 97 book, written to a file for the reader.
    QString ExportaXls97(tLLDocument& parDocument, const QString& parNom, const tM72Opcions& parOpcions = {})
    {
        const QString name = folder.filePath(parNom);
        QFile file(name);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Export(parDocument, tLLTDIExportXLS97, parOpcions));
        // The file is closed when it goes out of scope here, before the caller opens the path.
        return name;
    }

    tM72FormatRegional fFormatDesat;
    int fPivotDesat;
};

// A date field gives the same date in CSV ("yyyymmdd") as in Excel 97 (a date cell), whatever
// century the pivot gives its printed two-digit year; no date is an empty field and no cell.
TEST_F(DatesExportadesTest, CsvDatesAreTheDatesOfTheExcel97Cells)
{
    // The dates lie at the edges: leap days, both centuries of the same two digits, and 1900.
    // Excel counts a 29 February 1900 that never existed, so 15 February (46) and 1 March (61)
    // fall on either side of the extra day. NULL and an empty text both mean no date.
    const struct {
        const char* name;
        const char* value;  // nullptr: NULL
        const char* csv;
    } dates[] = {
        {"1975", "1975-06-15", "19750615"},        {"2075", "2075-06-15", "20750615"},
        {"29 Feb 1976", "1976-02-29", "19760229"}, {"29 Feb 2000", "2000-02-29", "20000229"},
        {"29 Feb 2096", "2096-02-29", "20960229"}, {"year 1", "0001-01-01", "00010101"},
        {"15 Feb 1900", "1900-02-15", "19000215"}, {"1 Mar 1900", "1900-03-01", "19000301"},
        {"31 Dec 1899", "1899-12-31", "18991231"}, {"null", nullptr, ""},
        {"empty", "", ""},
    };
    // Numbers the rows from 1 for ORDER BY N and ends as their count, which is then the number of
    // lines expected.
    int n = 0;
    for (const auto& d : dates)
        db.ExecuteScript(QStringLiteral("INSERT INTO FECHAS VALUES (%1, '%2', %3);\n")
                             .arg(++n)
                             .arg(QLatin1String(d.name))
                             .arg(d.value ? QStringLiteral("'%1'").arg(QLatin1String(d.value)) : QStringLiteral("NULL")));
    tLLDocument document;
    LlistatDeDates(document);
    // Under pivot 80 the text "15/06/75" reads as 2075, so an export that went through the printed
    // text would turn the 1975 row into 2075. The expected values are the same for both pivots.
    for (int pivot : {80, 10}) {
        PosaConfiguracioPivotSegle(pivot);
        const QList<QStringList> csv = CampsCsv(Export(document, tLLTDIExportCSV));
        ASSERT_EQ(csv.size(), n) << "pivot " << pivot;
        XlsReader xls(ExportaXls97(document, QStringLiteral("fechas%1.xls").arg(pivot)));
        ASSERT_TRUE(xls.ok) << xls.result;
        unsigned rows = 0;
        unsigned short columns = 0;
        xls.Select(0, rows, columns);
        for (int row = 0; row < n; ++row) {
            const auto& d = dates[row];
            const QString where = QStringLiteral("pivot %1, %2").arg(pivot).arg(QLatin1String(d.name));
            // Fatal, because the next lines index both fields.
            ASSERT_EQ(csv[row].size(), 2) << where.toStdString();
            EXPECT_EQ(csv[row][0].toStdString(), '"' + std::string(d.name) + '"');
            EXPECT_EQ(csv[row][1].toStdString(), d.csv) << where.toStdString();
            EXPECT_EQ(xls.Cell(row, 0), QVariant(QString::fromLatin1(d.name))) << where.toStdString();
            const QVariant cell = xls.Cell(row, 1);
            // An empty expected text marks the two cases without a date, where the cell must be
            // missing and not zero or an empty string.
            if (*d.csv == 0) {
                EXPECT_FALSE(cell.isValid()) << where.toStdString();
            } else {
                const QDate date = QDate::fromString(QString::fromLatin1(d.csv), QStringLiteral("yyyyMMdd"));
                // Of these dates, year 1 and 1899 take this way: 31 December 1899 is expected as
                // the text "31/12/1899".
                if (date.year() < 1900) {
                    // Excel 97 has no date before 1900: the cell holds the date's text.
                    EXPECT_EQ(cell, QVariant(date.toString(QStringLiteral("dd/MM/yyyy")))) << where.toStdString();
                } else {
                    // The type is checked first, since a QVariant holding a text can also convert
                    // to a date.
                    ASSERT_EQ(cell.typeId(), QMetaType::QDate) << where.toStdString() << " " << cell.toString().toStdString();
                    EXPECT_EQ(cell.toDate().toString(QStringLiteral("yyyyMMdd")).toStdString(), csv[row][1].toStdString())
                        << where.toStdString();
                }
            }
        }
    }
}

// A date answered in the preview: an answer left as it was printed is still the field's
// date; an answer typed over it is read as a text under the pivot, as ever, and one that is
// no date is today.
TEST_F(DatesExportadesTest, AnAnsweredDateIsReadAsTextOnlyWhereTheAnswerChangedIt)
{
    db.ExecuteScript(QStringLiteral("INSERT INTO FECHAS VALUES (1, 'kept', '1975-06-15');\n"
                                    "INSERT INTO FECHAS VALUES (2, 'typed', '2018-03-05');\n"
                                    "INSERT INTO FECHAS VALUES (3, 'no date', '2018-03-05');\n"));
    // With this pivot the two-digit year 75 means 2075, which is what tells an answer that is read
    // from a field that is kept.
    PosaConfiguracioPivotSegle(80);
    tLLDocument document;
    // Each of the three printed dates becomes a question, in the order of N.
    LlistatDeDates(document)->PreguntarAlImprimir = true;
    tM72Opcions answered;
    ASSERT_NO_FATAL_FAILURE(RespostesDelPreview(document, answered, [](tLLRespostesPreguntes& individual) {
        ASSERT_EQ(individual.Llista().size(), 3);
        // The first answer is only looked at. The second row, printed as 05/03/18, then gets the
        // very same text: kept, it stays 1975; typed, it is read as 2075.
        EXPECT_EQ(individual.Llista()[0].Valor, "15/06/75");
        individual.Llista()[1].Valor = QStringLiteral("15/06/75");
        individual.Llista()[2].Valor = QStringLiteral("pendiente");
    }));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QByteArray csv = Export(document, tLLTDIExportCSV, answered);
    // The date is taken before and after the export, and the CSV may match either, so a run that
    // crosses midnight still passes.
    const QString tomorrow = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString expected = QStringLiteral("\"kept\",19750615\r\n\"typed\",20750615\r\n\"no date\",%1\r\n");
    EXPECT_TRUE(csv == expected.arg(today).toLatin1() || csv == expected.arg(tomorrow).toLatin1()) << csv.toStdString();
    // The Excel 97 cells hold the same dates.
    XlsReader xls(ExportaXls97(document, QStringLiteral("respuestas.xls"), answered));
    ASSERT_TRUE(xls.ok) << xls.result;
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    EXPECT_EQ(xls.Cell(0, 1), QVariant(QDate(1975, 6, 15)));
    EXPECT_EQ(xls.Cell(1, 1), QVariant(QDate(2075, 6, 15)));
    // This export runs later than the CSV one and may fall on the next day, so its date only has
    // to be today or after.
    EXPECT_TRUE(xls.Cell(2, 1).toDate() >= QDate::fromString(today, QStringLiteral("yyyyMMdd"))) << xls.Cell(2, 1).toString().toStdString();
}

// An amount answered in the preview: the Excel 97 cell holds the answer typed over it, as a
// number when it reads as one and as its text otherwise; an answer left as printed keeps the
// field's amount.
TEST_F(DatesExportadesTest, AnAnsweredAmountGoesToTheExcel97CellAsTyped)
{
    db.ExecuteScript(QStringLiteral("CREATE TABLE IMPORTES (N INTEGER, CASO VARCHAR(30), I NUMERIC(15,2));\n"
                                    "INSERT INTO IMPORTES VALUES (1, 'kept', 100.25);\n"
                                    "INSERT INTO IMPORTES VALUES (2, 'typed', 100.25);\n"
                                    "INSERT INTO IMPORTES VALUES (3, 'text', 100.25);\n"));
    tLLDocument document;
    tLLInforme* informe = Informe(document, QStringLiteral("SELECT CASO, I FROM IMPORTES ORDER BY N"));
    tLLBanda* detail = informe->Bandas()->fGetBanda(0);
    Formula(detail, QStringLiteral("CASO"), 0, 0, tLLtcpCaracter, 30);
    // Only the amount is asked, so the three answers are the amounts of the three rows.
    Formula(detail, QStringLiteral("I"), 6, 0, tLLtcpNumerico, 12)->PreguntarAlImprimir = true;
    tM72Opcions answered;
    ASSERT_NO_FATAL_FAILURE(RespostesDelPreview(document, answered, [](tLLRespostesPreguntes& individual) {
        ASSERT_EQ(individual.Llista().size(), 3);
        // Written the Spanish way, with a point for thousands and a decimal comma, so it has to
        // reach the cell as the number 1234.56. The other answer is no number and stays a text.
        individual.Llista()[1].Valor = QStringLiteral("1.234,56");
        individual.Llista()[2].Valor = QStringLiteral("pendiente");
    }));
    XlsReader xls(ExportaXls97(document, QStringLiteral("importes.xls"), answered));
    ASSERT_TRUE(xls.ok) << xls.result;
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    EXPECT_DOUBLE_EQ(xls.Cell(0, 1).toDouble(), 100.25);
    EXPECT_DOUBLE_EQ(xls.Cell(1, 1).toDouble(), 1234.56);
    EXPECT_EQ(xls.Cell(2, 1), QVariant(QStringLiteral("pendiente")));
}

// Reads one entry of a zip archive whole. A file that cannot be opened and an entry that does not
// exist both give an empty array, so the checks on its contents fail in either case.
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
        // Reads blocks of up to 4096 bytes until 0, the end, or a negative number, an error; after
        // an error the bytes read so far are returned.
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
    // An apostrophe may stand in XML either as an entity or as itself, so both spellings are
    // accepted.
    for (const char* text : {"Nombre", "Importe", "Fecha", "Ana", "O&apos;Neil"})
        EXPECT_TRUE(strings.contains(text) || strings.contains(QByteArray(text).replace("&apos;", "'"))) << text;
    const QByteArray sheet = zipEntry(name, "xl/worksheets/sheet1.xml");
    // "n" is the default cell type and may be left out. B4 is the amount of the third client: one
    // title row and then three clients.
    EXPECT_TRUE(sheet.contains("<c r=\"B4\" t=\"n\"><v>1234.5</v></c>") || sheet.contains("<c r=\"B4\"><v>1234.5</v></c>"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<v>43164</v>"));  // 5 March 2018
    // The col elements carry the column widths of a sheet.
    EXPECT_TRUE(sheet.contains("<col "));
}

// --- Exports that go wrong -----------------------------------------------------------------

class ReportWideTest : public ReportRenderTest {
protected:
    // A copy for checking by hand with other readers, where TAXORA_TEST_EXPORTS names a folder.
    static void Guarda(const QString& parFitxer)
    {
        // QFile::copy does not replace an existing file, so a copy kept from an earlier run stays
        // as it was.
        if (qEnvironmentVariableIsSet("TAXORA_TEST_EXPORTS"))
            QFile::copy(parFitxer, QDir(qEnvironmentVariable("TAXORA_TEST_EXPORTS")).filePath(QFileInfo(parFitxer).fileName()));
    }

    tLLInforme* Ample(tLLDocument& parDocument, int parColumnes)
    {
        tLLInforme* informe = Informe(parDocument);
        tLLBanda* detail = informe->Bandas()->fGetBanda(0);
        // The value tells its place: client 2 in column 3 gives 2003, and with fewer than 1000
        // columns no two cells are equal. Fields 0.05 cm wide every 0.06 do not overlap, and 300
        // of them end at 18.05 cm, within the 21 of the paper.
        for (int i = 1; i <= parColumnes; ++i)
            Formula(detail, QStringLiteral("C_NUM * 1000 + %1").arg(i), i * 0.06, 0, tLLtcpNumerico)->WidthCm = 0.05;
        return informe;
    }
};

// The cell reference "KN1" as (row 0, column 299).
QPair<int, int> celdaXlsx(const QString& parRef)
{
    // The letters are a base 26 number whose digits go from A = 1 to Z = 26. KN is 11 x 26 + 14 =
    // 300, column 299 counting from 0.
    int column = 0;
    qsizetype i = 0;
    for (; i < parRef.size() && parRef[i].isLetter(); ++i)
        column = column * 26 + (parRef[i].unicode() - 'A' + 1);
    return {parRef.mid(i).toInt() - 1, column - 1};
}

// The cells of the first sheet of an xlsx read with the archive and XML readers alone:
// shared strings resolved, numbers as doubles.
std::map<QPair<int, int>, QVariant> CellesXlsx(const QString& parPath)
{
    // Cells refer to shared strings by their position in the table, so the whole table is read
    // first and in order.
    QStringList strings;
    QXmlStreamReader shared(zipEntry(parPath, "xl/sharedStrings.xml"));
    while (!shared.atEnd())
        if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == QLatin1String("t"))
            strings << shared.readElementText();
    std::map<QPair<int, int>, QVariant> cells;
    QXmlStreamReader sheet(zipEntry(parPath, "xl/worksheets/sheet1.xml"));
    // The reference and the type are attributes of the c element while the value comes in the v
    // inside it, so both are remembered from one to the other. A cell without a value does not
    // enter the map.
    QPair<int, int> at;
    QString type;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            at = celdaXlsx(sheet.attributes().value("r").toString());
            type = sheet.attributes().value("t").toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            // For type "s" the value is an index into the shared strings; other values are read as
            // numbers.
            cells[at] = type == QLatin1String("s") ? QVariant(strings.value(value.toInt())) : QVariant(value.toDouble());
        }
    }
    // A malformed sheet also ends the loop, so without this check it would look like a shorter
    // one.
    EXPECT_FALSE(sheet.hasError()) << sheet.errorString().toStdString();
    return cells;
}

TEST_F(ReportWideTest, AnXlsxBookTakesThreeHundredColumns)
{
    tLLDocument document;
    Ample(document, 300);
    const QString name = folder.filePath("ancho.xlsx");
    tM72Opcions options;
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportXLS));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    EXPECT_TRUE(document.UltimError.isEmpty()) << document.UltimError.toStdString();
    Guarda(name);

    // A spreadsheet library of its own (openpyxl) checks every cell.
    QProcess openpyxl;
    // The script counts rows and columns from 1 and expects row x 1000 + column, the value Ample
    // gives when the clients are numbered 1 to 5. It prints the sheet's size and how many cells
    // differ.
    openpyxl.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import sys, openpyxl\n"
                                   "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                   "bad = [(r, c) for r in range(1, 6) for c in range(1, 301)"
                                   " if ws.cell(r, c).value != r * 1000 + c]\n"
                                   "print(ws.max_row, ws.max_column, len(bad))\n"),
                    name});
    // Also fails when the interpreter cannot be started; when only the library is missing, the
    // error text shown by the next check says so.
    ASSERT_TRUE(openpyxl.waitForFinished(60000));
    EXPECT_EQ(openpyxl.readAllStandardOutput().trimmed(), "5 300 0") << openpyxl.readAllStandardError().toStdString();

    const auto cells = CellesXlsx(name);
    EXPECT_EQ(cells.size(), 5u * 300u);
    // 255 and 256 are the two sides of the 256-column limit of an Excel 97 sheet, which an xlsx
    // sheet does not have; 0 and 299 are the ends.
    for (int row = 0; row < 5; ++row)
        for (int column : {0, 255, 256, 299}) {
            const auto cell = cells.find({row, column});
            ASSERT_NE(cell, cells.end()) << row << "," << column;
            EXPECT_DOUBLE_EQ(cell->second.toDouble(), (row + 1) * 1000 + column + 1) << row << "," << column;
        }
}

// The caller's stream is declared after the document, so it is gone before the document
// when the block is left: the run must be over by then and must not write to it again.
TEST_F(ReportWideTest, AnOverWideXls97ExportKeepsItsSheetAndTellsTheCaller)
{
    tLLDocument document;
    Ample(document, 300);
    const QString name = folder.filePath("ancho.xls");
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, &buffer, tLLTDIExportXLS97));
        // The columns that do not fit raise nothing here: the loop runs to its end and the error
        // is left in UltimError.
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir())
            document.ImprimirPlana(n);
        document.FinalitzaImprimir();
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
    }
    // Counted from 1, column 257 is the first one beyond the sheet's 256, and the message names
    // the first row.
    EXPECT_TRUE(document.UltimError.contains(QStringLiteral("Celda fuera de la hoja de cálculo: fila 1, columna 257")))
        << document.UltimError.toStdString();
    Guarda(name);

    XlsReader xls(name);
    ASSERT_TRUE(xls.ok) << xls.result;
    unsigned rows = 0;
    unsigned short columns = 0;
    xls.Select(0, rows, columns);
    EXPECT_EQ(rows, 5u);
    EXPECT_EQ(columns, 256);
    EXPECT_DOUBLE_EQ(xls.Cell(0, 0).toDouble(), 1001);
    // Last client, last column that fits: 5 x 1000 + 256. The rows after the first error are
    // therefore written as well.
    EXPECT_DOUBLE_EQ(xls.Cell(4, 255).toDouble(), 5256);
}

// An item whose printing raises: the error leaves the page loop.
class ItemQueFalla : public tLLfItem {
public:
    using tLLfItem::tLLfItem;
    QString NomClasse() const override { return QStringLiteral("ItemQueFalla"); }
    void Imprimir(tLLInforme*, tLLCanvas*, const tLLTamanyPlana&, int, bool) override
    {
        // Thrown from inside ImprimirPlana, with the page half printed.
        throw ELLError(QStringLiteral("Fallo de prueba"));
    }
};

TEST_F(ReportWideTest, AnErrorLeavingThePageLoopReachesTheCallerOnceAndWritesNothingMore)
{
    // The same failure for each kind of export, with a new document and stream every time.
    for (tLLTipusDestiImpressio desti : {tLLTDIExportXLS, tLLTDIExportXLS97, tLLTDIExportPDF, tLLTDIExportCSV}) {
        tLLDocument document;
        tLLInforme* informe = Ample(document, 3);
        (new ItemQueFalla(informe->Bandas()->fGetBanda(0)))->LeftCm = 1;  // after the fields
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, &buffer, desti));
        int errors = 0;
        try {
            for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
                 n = document.DonaSeguentPlanaaImprimir())
                document.ImprimirPlana(n);
        } catch (const ELLError& error) {
            ++errors;
            EXPECT_EQ(error.Missatge(), QStringLiteral("Fallo de prueba"));
        }
        // The loop is left with the exception, so the caller hears of the error exactly once.
        EXPECT_EQ(errors, 1) << desti;
        // Taken between the error and the closing of the run, so that anything FinalitzaImprimir
        // wrote would show as a difference.
        const qint64 written = buffer.size();
        EXPECT_NO_THROW(document.FinalitzaImprimir());
        // No workbook or PDF is written into a destination given up.
        EXPECT_EQ(buffer.size(), written) << desti;
        // CSV is left out because the fields printed before the failing item may already be in the
        // stream. For the other three nothing at all may have been written.
        if (desti != tLLTDIExportCSV) {
            EXPECT_EQ(written, 0) << desti;
        }
    }

    // The same through a file the run named: nothing is left behind.
    const QString name = folder.filePath("fallido.xlsx");
    tM72Opcions options;
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    tLLDocument document;
    new ItemQueFalla(Ample(document, 3)->Bandas()->fGetBanda(0));
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportXLS));
    EXPECT_THROW(document.ImprimirPlana(document.DonaSeguentPlanaaImprimir()), ELLError);
    // Checked without calling FinalitzaImprimir and with the document still alive, so the failed
    // page alone must leave no file.
    EXPECT_FALSE(QFileInfo::exists(name));
}

// The document goes with the exception, after the caller's stream: finishing the run must
// not write into the stream that is gone.
TEST_F(ReportWideTest, ADocumentDestroyedByAnExceptionGivesItsRunUp)
{
    // Declared outside the try block, so the bytes can be looked at once both the stream and the
    // document are gone.
    QByteArray survivor;
    try {
        tLLDocument document;
        Ample(document, 3);
        // Declared after the document and so destroyed before it: when the document's destructor
        // gives the run up, this stream no longer exists.
        QBuffer buffer(&survivor);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, &buffer, tLLTDIExportXLS));
        // One page is printed and the run never closed, so the document is destroyed with an
        // export still under way.
        document.ImprimirPlana(document.DonaSeguentPlanaaImprimir());
        throw std::runtime_error("el llamador se va");
    } catch (const std::runtime_error&) {
    }
    // Neither the printed page nor the destructor may have put a part of the workbook into the
    // stream.
    EXPECT_TRUE(survivor.isEmpty());
}

}  // namespace
