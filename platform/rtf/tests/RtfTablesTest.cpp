/*
 * Checks tables in the rtf layer from both ends: from RTF bytes to a QTextDocument, back to bytes,
 * and on to drawn pages. Four of the tests parse one sample letter with ReadRich and then inspect
 * the QTextTable, write it again with WriteRich or lay it out with PageLayout; another builds its
 * table with Qt's own cursor and compares what Write gives. Pages are observed through PageSink
 * classes that record what PaintPage hands them, and one of these also paints it into a PDF. RTF
 * measures are twips and document measures are units of 15 twips, so 1134 twips are 75.6 units.
 */
#include "Rtf.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// A letter with a two-row table after its first paragraph: per-side borders (double, dotted,
// single), widths, spacing, side colours, a shaded cell, two paragraphs in one cell, one and a
// half line spacing in the paragraph after it.
const QByteArray cTaula =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red192\\green192\\blue192;}"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
    "\\pard\\f0\\fs20 Relaci\\'f3n de facturas\\par\r\n"
    "\\trowd\\trgaph108\r\n"
    "\\clbrdrt\\brdrdb\\brdrw30\\brsp40 \\clbrdrl\\brdrdb\\brdrw30\\brsp40 \\clbrdrb\\brdrdb\\brdrw30\\brsp40 "
    "\\clbrdrr\\brdrdb\\brdrw30\\brsp40 \\cellx2835\r\n"
    "\\clbrdrb\\brdrdot\\brdrw15\\brdrcf1 \\clcbpat2\\clshdng5000\\cellx5670\r\n"
    "\\clbrdrt\\brdrs\\brdrw15 \\clbrdrb\\brdrs\\brdrw15 \\cellx9638\r\n"
    "\\pard\\intbl\\f0\\fs20 Factura\\cell \\pard\\intbl\\qr Importe\\cell \\pard\\intbl Cliente\\par "
    "\\pard\\intbl Segunda l\\'ednea\\cell\\row\r\n"
    "\\trowd\\trgaph108\\clbrdrt\\brdrs\\brdrw15 \\cellx2835\\cellx5670\\cellx9638\r\n"
    "\\pard\\intbl F-001\\cell \\pard\\intbl\\qr 1.234,56\\cell \\pard\\intbl Comercial Norte\\cell\\row\r\n"
    "\\pard\\sl360\\slmult1 Total de la relaci\\'f3n\\par}";

// Walks the blocks in document order and asks a cursor at each one for the table around it, so
// paragraphs ahead of the table are passed over. The table belongs to the document. The result is
// null when no block lies in a table, and callers assert on that before they use it.
QTextTable* PrimeraTaula(const QTextDocument& parDocument)
{
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        if (QTextTable* taula = QTextCursor(b).currentTable())
            return taula;
    return nullptr;
}

// Selects from the first to the last position of the cell and takes the plain text. Several
// paragraphs in a cell come out joined by a newline, as in the third cell of the sample. The row
// and column must exist in the table.
QString TextCella(const QTextTable& parTaula, int parFila, int parColumna)
{
    const QTextTableCell cella = parTaula.cellAt(parFila, parColumna);
    QTextCursor cursor = cella.firstCursorPosition();
    cursor.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

TEST(RtfTables, RowsCellsBordersShadingAndLineSpacingAreRead)
{
    rtf::RichText text;
    QString error;
    ASSERT_TRUE(rtf::ReadRich(cTaula, text, &error)) << error.toStdString();
    const QTextDocument& d = *text.Body;
    EXPECT_EQ(d.begin().text(), QString::fromUtf8("Relación de facturas"));
    EXPECT_EQ(d.lastBlock().text(), QString::fromUtf8("Total de la relación"));
    const QTextTable* taula = PrimeraTaula(d);
    ASSERT_NE(taula, nullptr);
    ASSERT_EQ(taula->rows(), 2);
    ASSERT_EQ(taula->columns(), 3);
    // The table follows the first paragraph: no empty paragraph between them.
    EXPECT_EQ(d.findBlock(taula->firstPosition() - 1).text(), QString::fromUtf8("Relación de facturas"));
    EXPECT_EQ(TextCella(*taula, 0, 0), QStringLiteral("Factura"));
    EXPECT_EQ(TextCella(*taula, 0, 2), QString::fromUtf8("Cliente\nSegunda línea"));
    EXPECT_EQ(TextCella(*taula, 1, 1), QStringLiteral("1.234,56"));
    EXPECT_EQ(TextCella(*taula, 1, 2), QStringLiteral("Comercial Norte"));
    EXPECT_EQ(taula->cellAt(1, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // The \cellx values are right edges counted from the table's left, so the widths are
    // differences: 5670 - 2835 = 2835 and 9638 - 5670 = 3968. Converting back has to give the
    // exact twips, or columns could drift each time a letter is read and written.
    const QList<QTextLength> amples = taula->format().columnWidthConstraints();
    ASSERT_EQ(amples.size(), 3);
    EXPECT_EQ(rtf::UnitsToTwips(amples.at(0).rawValue()), 2835);
    EXPECT_EQ(rtf::UnitsToTwips(amples.at(1).rawValue()), 2835);
    EXPECT_EQ(rtf::UnitsToTwips(amples.at(2).rawValue()), 3968);

    // Costats is a bit mask of the sides that have a border. Ample and Espai are twips, as in
    // \brdrw and \brsp, and an invalid QColor means that no colour is expected.
    struct Cas {
        int Fila, Columna, Costats, Tipus, Ample, Espai;
        QColor ColorInferior, Ombra;
    };
    // Type 0 covers both a single line and no border, so the side mask is what tells them apart.
    // The shade is 50 % (\clshdng5000) of grey 192 over white: (192 + 255) / 2 = 223.5, which
    // becomes 224. In the second row only the first cell has a top border, because border words
    // apply to the next \cellx alone.
    const Cas casos[] = {
        {0, 0, 15, rtf::CellBorderDouble, 30, 40, QColor(), QColor()},
        {0, 1, rtf::CellBottom, rtf::CellBorderDotted, 15, 0, QColor(255, 0, 0), QColor(224, 224, 224)},
        {0, 2, rtf::CellTop | rtf::CellBottom, 0, 15, 0, QColor(), QColor()},
        {1, 0, rtf::CellTop, 0, 15, 0, QColor(), QColor()},
        {1, 1, 0, 0, 0, 0, QColor(), QColor()},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(testing::Message() << "cell " << c.Fila << "," << c.Columna);
        const QTextTableCellFormat f = taula->cellAt(c.Fila, c.Columna).format().toTableCellFormat();
        EXPECT_EQ(f.intProperty(rtf::CellBordersProperty), c.Costats);
        EXPECT_EQ(f.intProperty(rtf::CellBorderTypeProperty), c.Tipus);
        EXPECT_EQ(f.intProperty(rtf::CellBorderWidthProperty), c.Ample);
        EXPECT_EQ(f.intProperty(rtf::CellBorderSpaceProperty), c.Espai);
        EXPECT_EQ(f.colorProperty(rtf::CellBorderColourBottomProperty), c.ColorInferior);
        EXPECT_EQ(rtf::CellShading(f), c.Ombra);
        // What the editor shows follows the same borders.
        EXPECT_EQ(f.bottomBorderStyle() != QTextFrameFormat::BorderStyle_None, bool(c.Costats & rtf::CellBottom));
        EXPECT_EQ(f.leftBorderStyle() != QTextFrameFormat::BorderStyle_None, bool(c.Costats & rtf::CellLeft));
    }
    // \sl360 with \slmult1 counts in 240ths of a line, so 360 / 240 = 1.5 lines, which Qt holds as
    // a proportional height of 150 per cent.
    const QTextBlockFormat total = d.lastBlock().blockFormat();
    EXPECT_EQ(total.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(total.lineHeight(), 150.0);
}

TEST(RtfTables, WhatIsWrittenReadsBackToTheSameBytes)
{
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(cTaula, text));
    const QByteArray escrit = rtf::WriteRich(text);
    // The output need not repeat the sample byte for byte, so only its key words are looked for.
    // \clcbpat stands without its number, which depends on the order of the colour table.
    for (const char* paraula : {"\\trowd\\trgaph108", "\\clbrdrt\\brdrdb\\brdrw30\\brsp40 ", "\\clbrdrb\\brdrdot\\brdrw15",
                                "\\clcbpat", "\\clshdng5000", "\\cellx2835", "\\cellx5670", "\\cellx9638",
                                "\\pard\\intbl\\qr", "\\cell", "\\row", "\\sl360\\slmult1"})
        EXPECT_TRUE(escrit.contains(paraula)) << paraula << "\n" << escrit.toStdString();
    // A paragraph between the first text and the table would be a "\par" more.
    EXPECT_EQ(escrit.count("\\par\r\n"), 2) << escrit.toStdString();

    // The second pass starts from the layer's own output, so here the bytes must match exactly. A
    // property lost in reading, or written differently the second time, shows up as a difference.
    rtf::RichText llegit;
    ASSERT_TRUE(rtf::ReadRich(escrit, llegit));
    EXPECT_EQ(rtf::WriteRich(llegit), escrit);
    const QTextTable* taula = PrimeraTaula(*llegit.Body);
    ASSERT_NE(taula, nullptr);
    EXPECT_EQ(taula->rows(), 2);
    EXPECT_EQ(TextCella(*taula, 0, 2), QString::fromUtf8("Cliente\nSegunda línea"));
    EXPECT_EQ(taula->cellAt(0, 1).format().colorProperty(rtf::CellBorderColourBottomProperty), QColor(255, 0, 0));
}

TEST(RtfTables, ATableMadeInTheEditorIsWrittenAsRowsOfCells)
{
    QTextDocument d;
    QTextCursor cursor(&d);
    cursor.insertText(QStringLiteral("Antes"));
    QTextTableFormat format;
    // These lengths are units, while \cellx holds running edges in twips: 100 units give 1500, and
    // 100 + 200 = 300 units give 4500.
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* taula = cursor.insertTable(1, 2, format);
    // No border type is set, so it reads as 0 and is expected to come out as the single line
    // \brdrs. The second cell keeps its default format and gets a bare \cellx with no border
    // words.
    QTextTableCellFormat cella;
    cella.setProperty(rtf::CellBordersProperty, rtf::CellLeft | rtf::CellRight);
    cella.setProperty(rtf::CellBorderWidthProperty, 15);
    cella.setLeftPadding(rtf::TwipsToUnits(108));
    taula->cellAt(0, 0).setFormat(cella);
    taula->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A"));
    taula->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("B"));
    // The table's last position is inside its last cell, so the cursor moves one block on to the
    // paragraph that Qt keeps after a table. Without that step the text would land in the second
    // cell.
    QTextCursor despres = taula->lastCursorPosition();
    despres.movePosition(QTextCursor::NextBlock);
    despres.insertText(QStringLiteral("Despues"));
    const QByteArray escrit = rtf::Write(d, rtf::PageSetup());
    // Only the end of the output is compared, which leaves the header free to change. The last
    // paragraph has no \par after it, just the brace that closes the document. \fs20 is in half
    // points, so it means 10 points.
    const QByteArray esperat = "\\pard\\ql {\\f1\\fs20 Antes}\\par\r\n"
                               "\\trowd\\trgaph108\r\n"
                               "\\clbrdrl\\brdrs\\brdrw15 \\clbrdrr\\brdrs\\brdrw15 \\cellx1500\r\n"
                               "\\cellx4500\r\n"
                               "\\pard\\intbl\\ql {\\f1\\fs20 A}\\cell\r\n"
                               "\\pard\\intbl\\ql {\\f1\\fs20 B}\\cell\r\n"
                               "\\row\r\n"
                               "\\pard\\ql {\\f1\\fs20 Despues}\r\n}\r\n";
    EXPECT_TRUE(escrit.endsWith(esperat)) << escrit.toStdString();
}

TEST(RtfTables, AnotherReaderSeesTheTable)
{
    // A missing unrtf fails the test instead of skipping it, so the program must be on the path
    // wherever the tests run.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    ASSERT_FALSE(unrtf.isEmpty());
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(cTaula, text));
    QTemporaryDir carpeta;
    QFile f(carpeta.filePath(QStringLiteral("taula.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf::WriteRich(text));
    // Closing flushes the buffered bytes to disk before the other process opens the file.
    f.close();
    QProcess proces;
    proces.start(unrtf, {QStringLiteral("--html"), f.fileName()});
    ASSERT_TRUE(proces.waitForFinished(30000));
    // Lower case makes the checks independent of how the tags are spelled, which is why the cell
    // text below is searched for in lower case too.
    const QString html = QString::fromUtf8(proces.readAllStandardOutput()).toLower();
    EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << html.toStdString();
    EXPECT_GE(html.count(QStringLiteral("<td")), 6) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("comercial norte")));
}

// Draws pages on a painter at the device's resolution.
class PintaPagina : public rtf::PageSink {
public:
    // The painter is held by reference, so it must outlive the sink. Text, Line and Picture each
    // draw and also record their geometry, which lets a test compare the layout's figures with
    // what ends up on the page.
    explicit PintaPagina(QPainter& parPainter) : fPainter(parPainter) {}
    void Text(const QRectF& r, const QString& t, const QFont& f, const QColor& c) override
    {
        Textos.append({t, r});
        fPainter.setFont(f);
        fPainter.setPen(c);
        // TextDontClip keeps glyphs that reach past the rectangle, as can happen when the device's
        // font metrics differ a little from those of the layout.
        fPainter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, t);
    }
    void Line(const QPointF& a, const QPointF& b, qreal w, const QColor& c) override
    {
        fPainter.setPen(QPen(c, w));
        fPainter.drawLine(a, b);
        Linies.append(QLineF(a, b));
    }
    void Picture(const QRectF& r, const QImage& i) override
    {
        fPainter.drawImage(r, i);
        Pictures.append(r);
    }
    QList<QLineF> Linies;
    QList<QRectF> Pictures;
    QList<std::pair<QString, QRectF>> Textos;

private:
    QPainter& fPainter;
};

TEST(RtfTables, ATableIsDrawnOnAPdfPageWithItsCellsBordersAndShading)
{
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(cTaula, text));
    rtf::PageLayout pagines(text);
    ASSERT_EQ(pagines.PageCount(), 1);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QList<QLineF> linies;
    QList<QRectF> ombres;
    QList<std::pair<QString, QRectF>> textos;
    {
        // The inner scope fixes the order of the ending: the sink goes first, then the painter
        // ends, then the writer completes the PDF in the buffer, which is still open. The sink's
        // lists are therefore copied out before the closing brace. At 96 dots per inch and without
        // margins, one device pixel is one unit counted from the paper's corner.
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        PintaPagina sink(painter);
        pagines.PaintPage(0, sink);
        linies = sink.Linies;
        ombres = sink.Pictures;
        textos = sink.Textos;
    }
    buffer.close();
    // Margin 1134 twips: the table starts 75.6 units from the paper's left edge; the first column
    // is 2835 twips (189 units) wide.
    const qreal esquerra = rtf::TwipsToUnits(1134);
    // The double border of the first cell: two left lines, the second 4 units (2 + 2) inside.
    int esquerres = 0;
    // The window from 2 units left of the table's edge to 8 units right of it takes in both
    // strokes and leaves out the cell's right border, some 189 units away.
    for (const QLineF& l : linies)
        if (std::abs(l.x1() - l.x2()) < 0.01 && l.x1() < esquerra + 8 && l.x1() > esquerra - 2)
            ++esquerres;
    EXPECT_EQ(esquerres, 2);
    // The dotted bottom border of the second cell: many short pieces along one line.
    int punts = 0;
    // The second column runs from 189 to 378 units. The length limit of 5 keeps out solid borders,
    // which run the width of a column.
    for (const QLineF& l : linies)
        if (std::abs(l.y1() - l.y2()) < 0.01 && l.x1() >= esquerra + 185 && l.x2() <= esquerra + 379 && l.length() < 5)
            ++punts;
    EXPECT_GT(punts, 20);
    // The shading of the second cell covers its column.
    ASSERT_EQ(ombres.size(), 1);
    // Shading reaches the sink as a picture, and the sample has no other picture, hence the single
    // entry. Left edge and width are both 2835 / 15 = 189 units.
    EXPECT_NEAR(ombres.first().left(), esquerra + 189, 1.5);
    EXPECT_NEAR(ombres.first().width(), 189, 1.5);

    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("taula.pdf"));
    QFile sortida(fitxer);
    ASSERT_TRUE(sortida.open(QIODevice::WriteOnly));
    sortida.write(pdf);
    sortida.close();
    QPdfDocument document;
    ASSERT_EQ(document.load(fitxer), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    // Line breaks are dropped because text extraction may put them among the pieces of text.
    const QString tot = document.getAllText(0).text().remove(u'\n').remove(u'\r');
    for (const char* t : {"Factura", "Importe", "Cliente", "F-001", "1.234,56", "Comercial Norte"})
        EXPECT_TRUE(tot.contains(QString::fromUtf8(t))) << t << "\n" << tot.toStdString();
    // Cell texts stand in their columns, and the PDF has each one where it was drawn (points,
    // 1/72 inch, are units * 0.75).
    auto rect = [&](const QString& parText) {
        // A text is found only if a single Text call carried exactly this string. Otherwise a null
        // rectangle comes back, which the loop below rules out before it selects anything.
        for (const auto& [t, r] : textos)
            if (t == parText)
                return r;
        return QRectF();
    };
    const QRectF factura = rect(QStringLiteral("F-001"));
    const QRectF client = rect(QStringLiteral("Comercial Norte"));
    const QRectF import = rect(QStringLiteral("1.234,56"));
    const QRectF titol = rect(QString::fromUtf8("Relación"));
    // The cell padding is 108 twips, or 7.2 units. The third column's text therefore starts (5670
    // + 108) / 15 = 385.2 units from the table's edge, and the right-aligned amount ends at (5670
    // - 108) / 15 = 370.8.
    EXPECT_NEAR(factura.left(), esquerra + rtf::TwipsToUnits(108), 2.5);
    EXPECT_NEAR(client.left(), esquerra + rtf::TwipsToUnits(5670 + 108), 2.5);
    // Right-aligned in its cell: it ends before the cell's right edge less its padding.
    EXPECT_NEAR(import.right(), esquerra + rtf::TwipsToUnits(5670 - 108), 3);
    EXPECT_NEAR(factura.top(), client.top(), 1.5);
    EXPECT_GT(factura.top(), titol.bottom());
    for (const char* t : {"F-001", "Comercial Norte", "1.234,56", "Importe"}) {
        const QRectF r = rect(QString::fromUtf8(t));
        ASSERT_FALSE(r.isNull()) << t;
        // Both corners are drawn in by half a point, so that the selection stays within the text's
        // own rectangle and does not touch its neighbours.
        QString aqui = document.getSelection(0, r.topLeft() * 0.75 + QPointF(0.5, 0.5),
                                                   r.bottomRight() * 0.75 - QPointF(0.5, 0.5)).text();
        EXPECT_TRUE(aqui.remove(u'\n').remove(u'\r').contains(QString::fromUtf8(t))) << t << ": " << aqui.toStdString();
    }

    // The border lines are on the page: the top border of the last cell, dark pixels along it.
    const QImage imatge = document.render(0, QSize(794, 1123));
    const QTextTable* taula = PrimeraTaula(*text.Body);
    ASSERT_NE(taula, nullptr);
    int foscos = 0;
    // Only the third column, 3968 / 15 = 264.5 units wide, exceeds 200, so the length picks out a
    // border of that column. The break after the first match keeps other long lines out of the
    // count.
    for (const QLineF& l : linies)
        if (std::abs(l.y1() - l.y2()) < 0.01 && l.length() > 200) {
            // Steps of 10 pixels, with 5 left out at each end, give about 25 samples on this line,
            // of which more than 15 must be dark. A line one unit thick can fall on either of two
            // pixel rows, so both are looked at.
            for (int x = int(l.x1()) + 5; x < int(l.x2()) - 5; x += 10) {
                const QColor c = imatge.pixelColor(x, int(std::lround(l.y1())));
                const QColor c2 = imatge.pixelColor(x, int(std::lround(l.y1())) - 1);
                if (qGray(c.rgb()) < 128 || qGray(c2.rgb()) < 128)
                    ++foscos;
            }
            break;
        }
    EXPECT_GT(foscos, 15);
}

TEST(RtfTables, ARowIsNeverSplitBetweenPages)
{
    QByteArray font = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                     "\\margt1134\\margb1134\r\n";
    // Each row has two lines of 10 point text in its first cell, so 80 rows need at least 1600
    // points. The page offers (16838 - 2 * 1134) / 20 = 728.5, which forces several page breaks.
    for (int i = 1; i <= 80; ++i)
        font += "\\trowd\\clbrdrb\\brdrs\\cellx3000\\cellx6000\\pard\\intbl\\f0\\fs20 Fila " + QByteArray::number(i)
               + "\\par segunda\\cell\\pard\\intbl B\\cell\\row\r\n";
    font += "\\pard Fin\\par}";
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(font, text));
    const QTextTable* taula = PrimeraTaula(*text.Body);
    ASSERT_NE(taula, nullptr);
    // Each row brings its own \trowd, yet adjoining rows must end up in one table.
    EXPECT_EQ(taula->rows(), 80);
    rtf::PageLayout pagines(text);
    ASSERT_GE(pagines.PageCount(), 2);
    struct Registre : rtf::PageSink {
        QStringList Textos;
        void Text(const QRectF&, const QString& t, const QFont&, const QColor&) override { Textos << t; }
        void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
        void Picture(const QRectF&, const QImage&) override {}
    };
    int files = 0;
    for (int p = 0; p < pagines.PageCount(); ++p) {
        // A fresh recorder for each page keeps the counts separate; a shared one would hide a row
        // whose second line slipped to the next page.
        Registre r;
        pagines.PaintPage(p, r);
        // Every "Fila n" has its "segunda" and its "B" on the same page.
        EXPECT_EQ(r.Textos.count(QStringLiteral("segunda")), r.Textos.filter(QStringLiteral("Fila")).size());
        EXPECT_EQ(r.Textos.count(QStringLiteral("B")), r.Textos.filter(QStringLiteral("Fila")).size());
        files += int(r.Textos.filter(QStringLiteral("Fila")).size());
    }
    // The sum over the pages shows a row that was dropped at a break or drawn again after it.
    EXPECT_EQ(files, 80);
}

}  // namespace
