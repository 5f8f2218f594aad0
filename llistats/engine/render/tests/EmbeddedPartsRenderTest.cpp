// Embedded PDF and mail-merge parts among banded ones, exported to PDF and read back with
// QtPdf: page order, the embedded pages' own text and sizes, ranges on a printer, spreadsheet
// exports, conditions, and the bound on what a part may carry.

#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Funcions.h"
#include "ReportRender.h"
#include "ReportTestSupport.h"
#include "TempInstallRoot.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <deque>

namespace {

// A PDF of three pages of the agency's: A4 upright, A4 landscape, Letter upright.
QByteArray PdfAgencia()
{
    // The writer fills this array through the buffer, so it holds a whole PDF only after
    // painter.end().
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 per inch a unit of the painter is one point, so the texts start one inch from the left
    // with their baseline 100 points down. The ink search in the range test counts on that place.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 14));
    painter.drawText(QPointF(72, 100), QStringLiteral("Agencia hoja uno"));
    // A new layout takes effect on the next page, so it is set before newPage(); after it, the
    // second sheet would still be upright.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    writer.newPage();
    painter.drawText(QPointF(72, 100), QStringLiteral("Agencia hoja dos"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    writer.newPage();
    painter.drawText(QPointF(72, 100), QStringLiteral("Agencia hoja tres"));
    // Ending the painter writes the closing part of the PDF; without it the bytes returned would
    // not be a readable document.
    painter.end();
    return bytes;
}

// A printer without a device: every sheet is a recording canvas, so a test can count the sheets
// started and look at what was drawn on each. Its paper is A4 in twips (11906 x 16838) with the
// whole sheet printable, so no margin shifts the drawing.
class ImpressoraFulls : public tLLImpressora {
public:
    bool Apaisada() const override { return false; }
    void PosaApaisada(bool) override {}
    bool SeleccionaPaper(int, bool, int, int) override { return true; }
    QSize MidaFisicaTwips() const override { return QSize(11906, 16838); }
    QSize MidaImprimibleTwips() const override { return QSize(11906, 16838); }
    QPoint OrigenImprimibleTwips() const override { return {}; }
    int Copies() const override { return 1; }
    void PosaCopies(int) override {}
    bool Imprimint() const override { return fImprimint; }
    void ComencaDocument(const QString&) override
    {
        // The document's first sheet is added here and the later ones by NovaPlana, so the size of
        // Fulls is the number of sheets started.
        fImprimint = true;
        Fulls.emplace_back(72);
    }
    void NovaPlana() override { Fulls.emplace_back(72); }
    void AcabaDocument() override { fImprimint = false; }
    void AbandonaDocument() override { fImprimint = false; }
    // Valid only once ComencaDocument has added a sheet, as back() of an empty deque is undefined.
    tLLCanvas* Canvas() override { return &Fulls.back(); }
    bool Color() const override { return false; }
    // A deque, because adding at its end leaves the existing elements in place: a canvas pointer
    // already handed out stays good when the next sheet starts.
    std::deque<tLLCanvasGravador> Fulls;

private:
    bool fImprimint = false;
};

// Shared ground for the tests: each builds a document by adding parts in the order in which their
// pages must come out, exports or prints it, and reads the result back. The banded list of four
// clients gives two pages and the embedded PDF three, and the page numbers expected below rest on
// those sums.
class EmbeddedPartsRenderTest : public ReportFixture {
protected:
    // Done once, before the first test of the suite, since the exports need the render side
    // registered.
    static void SetUpTestSuite() { RegistraExportacionsRender(); }

    // Two clients a page.
    tLLInforme* Llistat(tLLDocument& parDocument, const QString& parSQL)
    {
        tLLInforme* informe = Informe(parDocument, parSQL);
        tLLBanda* detail = informe->Bandas()->fGetBanda(0);
        // An A4 sheet is 29.7 cm high: two bands of 12 cm take 24, and a third would need 36, so
        // four clients fill exactly two pages.
        detail->HeightCm = 12;
        Formula(detail, QStringLiteral("C_NOMBRE"), 1)->WidthCm = 6;
        return informe;
    }
    tLLPDF* Pdf(tLLDocument& parDocument, const QString& parCondicio = {})
    {
        // The part joins the document as it is constructed, so where a test calls this decides
        // where the three pages fall. An empty condition leaves the part unconditional.
        auto* part = new tLLPDF(&parDocument);
        part->PosaContingut(PdfAgencia());
        part->FormulaCondicionImpresion = parCondicio;
        return part;
    }
    // Opens a PDF for reading and keeps it open until the test ends. QPdfDocument reads from the
    // device it was given and does not own it, so the buffer is stored beside the reader, and the
    // reference returned stays valid when more PDFs are read because the vectors hold pointers.
    QPdfDocument& Llegeix(const QByteArray& parPdf)
    {
        fBuffers.push_back(std::make_unique<QBuffer>());
        fBuffers.back()->setData(parPdf);
        fBuffers.back()->open(QIODevice::ReadOnly);
        fReaders.push_back(std::make_unique<QPdfDocument>());
        fReaders.back()->load(fBuffers.back().get());
        return *fReaders.back();
    }
    static QString Text(QPdfDocument& parPdf, int parPage)
    {
        // QtPdf may put line ends in the text it extracts; they are dropped so that a page can be
        // compared with a whole phrase.
        return parPdf.getAllText(parPage).text().remove(u'\n').remove(u'\r');
    }

    // Declared before the readers so that it is destroyed after them: a reader never outlives its
    // device.
    std::vector<std::unique_ptr<QBuffer>> fBuffers;
    std::vector<std::unique_ptr<QPdfDocument>> fReaders;
    QTemporaryDir folder;
};

TEST_F(EmbeddedPartsRenderTest, EmbeddedPagesGoIntoThePdfUnchangedAndMergedPagesKeepTheirPaper)
{
    tLLDocument document;
    // Pages expected: two of the list, three of the PDF and one letter, six in all, at indexes
    // 0-1, 2-4 and 5.
    Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 4 ORDER BY C_NUM"));
    Pdf(document);
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 1");
    auto* letter = new tLLRTF(merge);
    // The letter's paper is given in twips, 20 to the point: 12240 x 15840 is 612 x 792 points,
    // the Letter size checked at the end.
    ASSERT_TRUE(letter->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw12240\\paperh15840 "
                                     "\\pard\\f0\\fs24 Carta a {\\field{\\*\\fldinst MERGEFIELD 0030C_NOMBRE}"
                                     "{\\fldrslt x}}\\par}"));
    TempInstallRoot root;
    // The unprotected round has to go first: the marker file made in the second one stays in the
    // install root.
    for (bool locked : {false, true}) {
        tM72Opcions options;
        if (locked) {
            // Joined first, then protected.
            QFile marker(root.file("M72_NO_RECTIFICAR_PDF.TXT"));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            options.fPosaValorOpcio("{PDFNoRectificable}", "S");
        }
        const QByteArray bytes = Export(document, tLLTDIExportPDF, options);
        // A protected PDF names its encryption dictionary under /Encrypt. The checks after this
        // are the same for both rounds, so protecting the file must neither stop it from opening
        // nor lose or reorder pages.
        EXPECT_EQ(bytes.contains("/Encrypt"), locked);
        QPdfDocument& pdf = Llegeix(bytes);
        ASSERT_EQ(pdf.status(), QPdfDocument::Status::Ready);
        ASSERT_EQ(pdf.pageCount(), 6);
        EXPECT_TRUE(Text(pdf, 0).contains(QStringLiteral("Ana"))) << Text(pdf, 0).toStdString();
        EXPECT_TRUE(Text(pdf, 1).contains(QStringLiteral("Pep"))) << Text(pdf, 1).toStdString();
        const char* words[] = {"uno", "dos", "tres"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Text(pdf, 2 + i), QStringLiteral("Agencia hoja ") + words[i]) << i;
        // A4 is 595.3 x 841.9 points; the half point of tolerance absorbs rounding of the page
        // size.
        EXPECT_NEAR(pdf.pagePointSize(2).width(), 595.3, 0.5);
        EXPECT_NEAR(pdf.pagePointSize(3).width(), 841.9, 0.5) << "the landscape page stays landscape";
        EXPECT_NEAR(pdf.pagePointSize(3).height(), 595.3, 0.5);
        EXPECT_NEAR(pdf.pagePointSize(4).width(), 612, 0.5) << "the Letter page stays Letter";
        EXPECT_NEAR(pdf.pagePointSize(5).width(), 612, 0.5) << "a Letter text is exported on Letter";
        EXPECT_NEAR(pdf.pagePointSize(5).height(), 792, 0.5);
        EXPECT_TRUE(Text(pdf, 5).contains(QStringLiteral("Carta a Ana"))) << Text(pdf, 5).toStdString();
    }
}

// A long label before a merged value, exported to PDF at several sizes: the PDF takes each font
// at whole pixels of its own resolution, a little larger than the text was laid out, yet the
// blank between the label and the value stays (QtPdf's boxes of the two characters).
TEST_F(EmbeddedPartsRenderTest, TheBlankBeforeAMergedValueStaysOnThePdf)
{
    // RTF gives font sizes in half points, so these are 8, 9, 10 and 12 points.
    for (int halfPoints : {16, 18, 20, 24}) {
        tLLDocument document;
        auto* merge = new tLLFusionRTF(&document);
        merge->SQL = QStringLiteral("SELECT * FROM CLI WHERE C_NUM = 3");
        auto* letter = new tLLRTF(merge);
        ASSERT_TRUE(letter->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838"
                                         "\\margl1134\\margr1134\\margt1134\\margb1134 \\pard\\f0\\fs"
                                         + QByteArray::number(halfPoints)
                                         + " Apellidos y nombre o raz\\'f3n social del declarante: {\\field{\\*\\fldinst "
                                           "MERGEFIELD 0030C_NOMBRE}{\\fldrslt x}}\\par}"));
        QPdfDocument& pdf = Llegeix(Export(document, tLLTDIExportPDF, {}));
        ASSERT_EQ(pdf.pageCount(), 1);
        // Taken raw and not through Text(): the positions found here are used as character indexes
        // in the page, and removing line ends would shift them.
        const QString text = pdf.getAllText(0).text();
        const qsizetype colon = text.indexOf(u':');
        const qsizetype value = text.indexOf(QStringLiteral("O'Neil"));
        // indexOf gives -1 for a text that is missing, so this also proves that both were found
        // before their boxes are asked for.
        ASSERT_TRUE(colon > 0 && value > colon) << text.toStdString();
        const QRectF before = pdf.getSelectionAtIndex(0, int(colon), 1).boundingRectangle();
        // The gap runs from the colon's right edge to the value's left edge. For 24 half points
        // the size is 12, a full blank is about 3.34 points and the gap must exceed 1.67.
        const QRectF after = pdf.getSelectionAtIndex(0, int(value), 1).boundingRectangle();
        // A blank of Arial is 0.278 of the size; at least half of it is left.
        EXPECT_GT(after.left() - before.right(), halfPoints / 2.0 * 0.278 / 2) << halfPoints;
    }
}

TEST_F(EmbeddedPartsRenderTest, ARangeStartsASheetBeforeTheSecondPageOnlyAndPreviewsDrawThePages)
{
    tLLDocument document;
    Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 4 ORDER BY C_NUM"));
    Pdf(document);
    tM72Opcions options;
    // The list has pages 1 and 2 and the PDF 3 to 5, so this range asks for the PDF's landscape
    // and Letter pages and skips its first one.
    options.fPosaValorOpcio("{ImprimirRangoPaginas}", "4-5");
    ImpressoraFulls printer;
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, &printer, tLLTDIImpressora));
    QList<int> asked;
    // The next page is asked for before the end is tested, because that call is what may find the
    // document finished; -1 also stops the loop.
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir()) {
        asked << n;
        document.ImprimirPlana(n);
    }
    document.FinalitzaImprimir();
    EXPECT_EQ(asked, (QList<int>{4, 5}));
    // One sheet for each page in the range: a sheet started for a skipped page, or one too many
    // before the first, would show here.
    ASSERT_EQ(printer.Fulls.size(), 2u);
    for (const tLLCanvasGravador& sheet : printer.Fulls) {
        // An embedded page reaches the printer as a single picture, not as separate texts.
        ASSERT_EQ(sheet.Registres().size(), 1u);
        EXPECT_EQ(sheet.Registres()[0].Type, tLLDrawRecord::Image);
    }
    // The landscape page at 72 per inch, then the Letter one.
    EXPECT_EQ(printer.Fulls[0].Registres()[0].Rect.size(), QSize(842, 595));
    EXPECT_EQ(printer.Fulls[1].Registres()[0].Rect.size(), QSize(612, 792));
    const QImage page = printer.Fulls[0].Registres()[0].Imatge;
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
    // The text's baseline is at (72, 100) and a pixel is a point here, so a dark pixel is looked
    // for between rows 80 and 109 and columns 72 and 199. A page drawn blank would pass the size
    // checks but fail this one.
    bool ink = false;
    for (int y = 80; y < 110 && !ink; ++y)
        for (int x = 72; x < 200 && !ink; ++x)
            ink = page.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(ink) << "the page's text is drawn";

    const std::map<int, QStringList> preview = Preview(document);
    EXPECT_EQ(preview.size(), 2u) << "the banded pages; the PDF pages are pictures";
}

// A preview moving back and forth over a banded list, a PDF and a merge text: every page asked
// again, earlier or later, is the page it was the first time (a part started over starts the
// parts after it over too).
TEST_F(EmbeddedPartsRenderTest, PagesAskedAgainInAnyOrderComeBackTheSame)
{
    tLLDocument document;
    Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 4 ORDER BY C_NUM"));
    Pdf(document);
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    auto* letter = new tLLRTF(merge);
    ASSERT_TRUE(letter->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 Carta a "
                                     "{\\field{\\*\\fldinst MERGEFIELD 0030C_NOMBRE}{\\fldrslt x}}\\par}"));
    // Reduces a page to a string that can be compared: a picture becomes its size and a text its
    // words, with runs of blanks collapsed. Positions are left out, so a text that only moved
    // would not be noticed.
    const auto signatura = [](const tLLCanvasGravador& parCanvas) {
        QStringList parts;
        for (const tLLDrawRecord& record : parCanvas.Registres())
            parts << (record.Type == tLLDrawRecord::Image ? QStringLiteral("pdf %1x%2").arg(record.Rect.width()).arg(record.Rect.height())
                                                           : record.Texte);
        return parts.join(u' ').simplified();
    };
    // The cast picks the printer overload, which a bare nullptr could leave ambiguous. A preview
    // has no printer; each page is drawn on the canvas passed to ImprimirPlana.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
    std::map<int, QString> first;
    // Seven pages: two of the list, three of the PDF and a letter for each of two clients. The
    // first pass goes forwards and sets the reference for the jumps.
    for (int n = 1; n <= 7; ++n) {
        tLLCanvasGravador canvas;
        document.ImprimirPlana(n, &canvas);
        first[n] = signatura(canvas);
    }
    EXPECT_TRUE(first[1].contains(QStringLiteral("Ana")) && first[2].contains(QStringLiteral("Pep"))) << first[1].toStdString();
    // At 96 per inch 841.9 points are 1122.5 pixels, rounded to 1123, and 595.3 points are 793.7;
    // stopping at "79" accepts 793 as well as 794.
    EXPECT_TRUE(first[4].startsWith(QStringLiteral("pdf 1123x79"))) << "the landscape page: " << first[4].toStdString();
    EXPECT_EQ(first[6], QStringLiteral("Carta a Ana"));
    EXPECT_EQ(first[7], QStringLiteral("Carta a Luis"));
    // The jumps start from page 7 and cross the parts both ways: 7 to 4 and 7 to 3 go back into
    // the PDF, 6 to 1 back to the list, 2 to 7 over the whole PDF, and the last, 7 to 6, back
    // within the letters.
    for (int n : {4, 7, 3, 6, 1, 5, 2, 7, 6}) {
        tLLCanvasGravador canvas;
        document.ImprimirPlana(n, &canvas);
        EXPECT_EQ(signatura(canvas), first[n]) << "page " << n;
    }
    document.FinalitzaImprimir();
}

TEST_F(EmbeddedPartsRenderTest, SpreadsheetsEndThePartAndConditionsDecideIt)
{
    // Exports without pages: the PDF part ends at once, electronic invoices as spreadsheets.
    for (tLLTipusDestiImpressio desti : {tLLTDIExportXLS, tLLTDIExportCSV, tLLTDIExportTXT, tLLTDIExportFacturae32,
                                         tLLTDIExportFacturae32sig}) {
        tLLDocument document;
        Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 4 ORDER BY C_NUM"));
        tLLPDF* part = Pdf(document);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, &buffer, desti)) << desti;
        int calls = 0;
        // The limit of 50 calls keeps a part that never ends from hanging the test; the check
        // below then asks for fewer than 10.
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1 && calls < 50;
             n = document.DonaSeguentPlanaaImprimir(), ++calls)
            document.ImprimirPlana(n);
        EXPECT_TRUE(document.EstaTotImpres()) << desti;
        // The document being done is not enough: the PDF part itself must have reached its
        // finished state, though it has nothing to give to these formats.
        EXPECT_EQ(part->EstatProcesImpressio, tLLepi_Finalitzat) << desti;
        document.FinalitzaImprimir();
        EXPECT_LT(calls, 10) << "the PDF part ends at once: " << desti;
        if (desti == tLLTDIExportXLS) {
            // An xlsx workbook is a ZIP archive, and those begin with "PK".
            EXPECT_TRUE(buffer.data().startsWith("PK")) << "the workbook of the banded part";
        }
    }
    struct Case {
        const char* condition;
        int pages;
    };
    // Five pages mean that the PDF was printed after the list's two, and two that it was left out.
    // An option that was never set and a query without rows leave it out; an empty condition, a
    // true one, a query with a row (in lower case too) and a formula that can't be evaluated, "1
    // +", print it.
    const Case cases[] = {
        {"", 5},
        {"[Falta]", 2},
        {"[Incluir] = 1", 5},
        {"SELECT C_NUM FROM CLI WHERE C_NUM = 99", 2},
        {"select C_NUM FROM CLI WHERE C_NUM = 1", 5},
        {"1 +", 5},
    };
    for (const Case& c : cases) {
        // A new document for each case, so that no state of one condition's run reaches the next.
        tLLDocument document;
        Llistat(document, QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 4 ORDER BY C_NUM"));
        Pdf(document, QString::fromLatin1(c.condition));
        tM72Opcions options;
        options.fPosaValorOpcio("Incluir", 1);
        QPdfDocument& pdf = Llegeix(Export(document, tLLTDIExportPDF, options));
        EXPECT_EQ(pdf.pageCount(), c.pages) << c.condition;
    }
}

TEST_F(EmbeddedPartsRenderTest, APdfOverTheBoundOrNoPdfIsRefusedAtImportWithItsReason)
{
    tLLPDF part;
    const QString big = folder.filePath("grande.pdf");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PdfAgencia());
    // Stretches a real PDF to one byte over the bound, so that the size and not a wrong beginning
    // is the reason for the refusal.
    file.resize(cLLMidaMaximaPDF + 1);
    file.close();
    QString error;
    EXPECT_FALSE(part.ImportarPDF(big, &error));
    // Both figures read 12,0 because a single byte of excess is lost when rounding to a tenth of a
    // megabyte.
    EXPECT_TRUE(error.contains(QString::fromUtf8("grande.pdf ocupa 12,0 MB y un informe admite documentos PDF de "
                                                 "12,0 MB como máximo")))
        << error.toStdString();
    // A refused file must leave nothing in the part.
    EXPECT_TRUE(part.Contingut().isEmpty());

    const QString text = folder.filePath("nota.pdf");
    QFile notPdf(text);
    ASSERT_TRUE(notPdf.open(QIODevice::WriteOnly));
    // Far below the bound, so this file gets past the size and is refused for its content.
    notPdf.write("no soy un PDF");
    notPdf.close();
    EXPECT_FALSE(part.ImportarPDF(text, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("no es un documento PDF válido"))) << error.toStdString();

    const QString good = folder.filePath("bueno.pdf");
    // Made once and kept: a PDF carries its creation time, so a second call could give other bytes
    // and spoil the comparison at the end.
    const QByteArray agency = PdfAgencia();
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(agency);
    goodFile.close();
    ASSERT_TRUE(part.ImportarPDF(good, &error)) << error.toStdString();
    EXPECT_EQ(part.NombrePlanes(), 3);
    const QString back = folder.filePath("copia.pdf");
    ASSERT_TRUE(part.ExportarPDF(back));
    QFile backFile(back);
    ASSERT_TRUE(backFile.open(QIODevice::ReadOnly));
    // The copy must match byte for byte: the part keeps the document as it was imported and does
    // not write it anew.
    EXPECT_EQ(backFile.readAll(), agency);
}

}  // namespace
