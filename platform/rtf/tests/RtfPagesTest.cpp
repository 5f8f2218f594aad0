/*
 * Checks the path from RTF source to painted pages: a document is read, in some tests written and
 * read again, cloned or merged, then laid out and painted into a sink that records what was drawn.
 * Assertions compare the recorded rectangles and texts, in units of 96 per inch, with the twips of
 * the source, at 15 twips to the unit. Several tests share one sample letter whose margins, line
 * count and fields are chosen to fill three pages, so changing it shifts their expected values.
 */
#include "Rtf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// One recorded drawing call. For a line, the rectangle runs from its first point to its second,
// and text and font stay empty.
struct Drawn {
    enum Kind { Text, Line, Picture } Type;
    QRectF Rect;
    QString Texte;
    QFont Font;
};

// Keeps the calls in the order they were painted. Colours, line widths and the image itself are
// not kept, so tests built on it cannot notice a change in those.
class Recorder : public rtf::PageSink {
public:
    void Text(const QRectF& r, const QString& t, const QFont& f, const QColor&) override
    {
        Items.push_back({Drawn::Text, r, t, f});
    }
    void Line(const QPointF& a, const QPointF& b, qreal, const QColor&) override
    {
        Items.push_back({Drawn::Line, QRectF(a, b), {}, {}});
    }
    void Picture(const QRectF& r, const QImage&) override { Items.push_back({Drawn::Picture, r, {}, {}}); }
    // Joins the texts in painting order and collapses white space, so a phrase drawn as several
    // runs can be searched for as one string.
    QString Joined() const
    {
        QStringList texts;
        for (const Drawn& d : Items)
            if (d.Type == Drawn::Text)
                texts << d.Texte;
        return texts.join(u' ').simplified();
    }
    // Returns the first text item that contains the string, or null. The string must lie within a
    // single drawn item, and the pointer refers into Items, so it is valid until another item is
    // recorded.
    const Drawn* Find(const QString& parText) const
    {
        for (const Drawn& d : Items)
            if (d.Type == Drawn::Text && d.Texte.contains(parText))
                return &d;
        return nullptr;
    }
    std::vector<Drawn> Items;
};

// Encodes a plain red image in memory as PNG and returns it as the hex digits a \pngblip group
// holds.
QByteArray PngHex(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toHex();
}

// A letter on A4 with 2 cm margins: a first-page header, another for the rest, a last-page footer
// with the page number, a picture, and a body long enough for three pages with a forced break.
QByteArray Letter()
{
    // 1134 twips are 2 cm. The header distance equals the top margin, so the ten lines of the
    // first-page header reach into the body's area and must push the body down, while the one-line
    // header of the other pages needs far less room.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
                     "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\headery1134\\titlepg\r\n"
                     "{\\headerf \\pard\\f0\\fs20 Membrete primera\\par Calle Mayor 1\\par Madrid\\par Tel\\'e9fono\\par "
                     "Cuatro\\par Cinco\\par Seis\\par Siete\\par Ocho\\par Nueve\\par}"
                     "{\\header \\pard\\f0\\fs20 Membrete siguientes}"
                     "{\\*\\footerlast \\pard\\f0\\fs20 P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} de "
                     "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}}\r\n"
                     "\\pard\\f0\\fs20 Estimado cliente {\\field{\\*\\fldinst MERGEFIELD 0030E_NOMBRE}{\\fldrslt "
                     "\\'abE_NOMBRE\\'bb}}:\\par "
                     "{\\pict\\pngblip\\picwgoal1440\\pichgoal720 "
                     + PngHex(8, 4) + "}\\par ";
    // The numbers let the paging test check that no line is lost, repeated or out of order.
    for (int i = 1; i <= 70; ++i)
        rtf += "L\\'ednea " + QByteArray::number(i) + " del cuerpo\\par ";
    rtf += "\\page Anexo final\\par}";
    return rtf;
}

TEST(RtfPages, HeadersByRangeFooterOnTheLastPageFieldsPicturesAndPaging)
{
    rtf::RichText text;
    QString error;
    ASSERT_TRUE(rtf::ReadRich(Letter(), text, &error)) << error.toStdString();
    // The first-page header, the header for the other pages and the last-page footer.
    ASSERT_EQ(text.HeadersFooters.size(), 3);
    EXPECT_EQ(text.Page.MarginHeader, 1134);
    EXPECT_FALSE(text.First(rtf::HeaderFooterKind::Header)->Empty());
    ASSERT_EQ(rtf::MergeFields(*text.Body).size(), 1);
    EXPECT_EQ(rtf::MergeFields(*text.Body).first().Name, QStringLiteral("0030E_NOMBRE"));

    // Written and read again: the same blocks, picture and text.
    rtf::RichText again;
    ASSERT_TRUE(rtf::ReadRich(rtf::WriteRich(text), again, &error)) << error.toStdString();
    EXPECT_EQ(again.Body->toPlainText(), text.Body->toPlainText());
    ASSERT_EQ(again.HeadersFooters.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again.HeadersFooters[i].Range, text.HeadersFooters[i].Range) << i;
        EXPECT_EQ(again.HeadersFooters[i].Text->toPlainText(), text.HeadersFooters[i].Text->toPlainText()) << i;
    }
    // Comparing the bytes catches losses that plain text does not show, such as formats, sizes or
    // pictures dropped on the way through writer and reader.
    EXPECT_EQ(rtf::WriteRich(again), rtf::WriteRich(text));

    // The same checks run on the letter as first read and on its written and reread copy, so both
    // must page alike.
    for (const rtf::RichText* t : {&text, &again}) {
        const rtf::PageLayout layout(*t);
        ASSERT_EQ(layout.PageCount(), 3) << "70 lines over two pages and the annex after its break";
        std::vector<Recorder> pages(3);
        for (int p = 0; p < 3; ++p)
            layout.PaintPage(p, pages[p]);
        EXPECT_TRUE(pages[0].Joined().contains(QStringLiteral("Membrete primera")));
        EXPECT_FALSE(pages[0].Joined().contains(QStringLiteral("siguientes")));
        for (int p = 1; p < 3; ++p) {
            EXPECT_TRUE(pages[p].Joined().contains(QStringLiteral("Membrete siguientes"))) << p;
            EXPECT_FALSE(pages[p].Joined().contains(QStringLiteral("primera"))) << p;
        }
        // The footer belongs to the last page, so its "Página" must not show on the first.
        EXPECT_FALSE(pages[0].Joined().contains(QStringLiteral("gina")));
        // The stored field results are both 1, so finding 3 twice proves that page number and page
        // count are computed while painting.
        EXPECT_TRUE(pages[2].Joined().contains(QString::fromUtf8("Página 3 de 3"))) << pages[2].Joined().toStdString();
        EXPECT_TRUE(pages[2].Joined().contains(QStringLiteral("Anexo final")));
        EXPECT_FALSE(pages[1].Joined().contains(QStringLiteral("Anexo")));
        // The header starts at its margin (2 cm = 75.6 units); the body below the tall first
        // header, and at the top margin under the short one.
        const Drawn* header = pages[0].Find(QStringLiteral("Membrete primera"));
        // The last line of the first-page header; the body has to start below it.
        const Drawn* nine = pages[0].Find(QStringLiteral("Nueve"));
        const Drawn* body = pages[0].Find(QStringLiteral("Estimado"));
        ASSERT_TRUE(header && nine && body);
        EXPECT_NEAR(header->Rect.top(), 75.6, 0.5);
        EXPECT_NEAR(header->Rect.left(), 75.6, 0.5);
        EXPECT_GE(body->Rect.top(), nine->Rect.bottom() - 0.5);
        const Drawn* second = pages[1].Find(QStringLiteral("siguientes"));
        ASSERT_TRUE(second);
        // Starts above any real position, so the minimum is the top of the highest body line on
        // the second page, whatever the painting order. If no line were found, the check below
        // would pass on this start value.
        double firstBody = 1e9;
        for (const Drawn& d : pages[1].Items)
            if (d.Type == Drawn::Text && d.Texte.startsWith(QString::fromUtf8("Línea")))
                firstBody = std::min(firstBody, d.Rect.top());
        EXPECT_GE(firstBody, second->Rect.bottom() - 0.5);
        // No line is cut at the bottom margin (2 cm from the paper's 1122.5 units).
        for (const Recorder& r : pages)
            for (const Drawn& d : r.Items)
                if (d.Texte.startsWith(QString::fromUtf8("Línea")))
                    EXPECT_LE(d.Rect.bottom(), 1122.5 - 75.6 + 0.5) << d.Texte.toStdString();
        // The picture keeps its goal size: 1 x 0.5 inch.
        const auto picture = std::find_if(pages[0].Items.begin(), pages[0].Items.end(),
                                          [](const Drawn& d) { return d.Type == Drawn::Picture; });
        // Must hold before the iterator is dereferenced below.
        ASSERT_NE(picture, pages[0].Items.end());
        // 1440 by 720 twips, divided by 15, are 96 by 48 units. The image itself is 8 by 4 pixels,
        // so its own size cannot produce this result.
        EXPECT_NEAR(picture->Rect.width(), 96, 0.5);
        EXPECT_NEAR(picture->Rect.height(), 48, 0.5);
        // Every body line printed once, in order over the pages.
        QStringList lines;
        // Takes the second word of each body line: "Línea 12 del cuerpo" gives "12". Pages and
        // items are walked in order, so the list must read 1 to 70.
        for (const Recorder& r : pages)
            for (const Drawn& d : r.Items)
                if (d.Texte.startsWith(QString::fromUtf8("Línea")))
                    lines << d.Texte.section(u' ', 1, 1);
        ASSERT_EQ(lines.size(), 70);
        for (int i = 0; i < 70; ++i)
            EXPECT_EQ(lines[i], QString::number(i + 1));
    }
}

TEST(RtfPages, MergeFieldsAreReplacedInPlaceKeepingTheirNames)
{
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(Letter(), text));
    // The replacements are made on a clone, and the source is checked afterwards to still hold its
    // placeholder.
    rtf::RichText copy = text.Clone();
    rtf::ReplaceMergeFields(*copy.Body, [](int i, const QString& name, const QString& current) {
        // The letter has one merge field, so the callback sees index 0, the field's name and the
        // text it shows at that moment.
        EXPECT_EQ(i, 0);
        EXPECT_EQ(name, QStringLiteral("0030E_NOMBRE"));
        EXPECT_EQ(current, QString::fromUtf8("«E_NOMBRE»"));
        return QStringLiteral("ASESORES DEL NORTE SL");
    });
    EXPECT_TRUE(copy.Body->toPlainText().startsWith(QStringLiteral("Estimado cliente ASESORES DEL NORTE SL:")));
    EXPECT_TRUE(text.Body->toPlainText().contains(QString::fromUtf8("«E_NOMBRE»"))) << "the design text stays";
    ASSERT_EQ(rtf::MergeFields(*copy.Body).size(), 1);
    // A second replacement works because the first one kept the field's name. The value here is
    // empty, yet the expected text has two blanks before the colon: one from the sentence and one
    // standing in for the field, since a character format needs a character to hold on to.
    rtf::ReplaceMergeFields(*copy.Body, [](int, const QString&, const QString&) { return QString(); });
    EXPECT_TRUE(copy.Body->toPlainText().startsWith(QStringLiteral("Estimado cliente  :")));
    EXPECT_EQ(rtf::MergeFields(*copy.Body).size(), 1) << "a blank field keeps its place";
    // The clone keeps the pictures.
    const rtf::PageLayout layout(copy);
    // Painting the first page is enough, as the picture follows the opening line.
    Recorder page;
    layout.PaintPage(0, page);
    EXPECT_TRUE(std::any_of(page.Items.begin(), page.Items.end(), [](const Drawn& d) { return d.Type == Drawn::Picture; }));
}

// What a recorder drew, as text: each item's kind, place and text.
QStringList Dibuix(const rtf::PageLayout& parPages)
{
    // Flattens the painted pages into strings so that two layouts can be compared with a single
    // equality. Positions and sizes are rounded to a thousandth of a unit; fonts are not part of
    // the comparison.
    QStringList items;
    for (int page = 0; page < parPages.PageCount(); ++page) {
        Recorder recorder;
        parPages.PaintPage(page, recorder);
        for (const Drawn& d : recorder.Items)
            items << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(page)
                         .arg(int(d.Type))
                         .arg(d.Rect.left(), 0, 'f', 3)
                         .arg(d.Rect.top(), 0, 'f', 3)
                         .arg(d.Rect.width(), 0, 'f', 3)
                         .arg(d.Rect.height(), 0, 'f', 3)
                         .arg(d.Texte);
    }
    return items;
}

// A copy laid out before, its fields then replaced with its layout held (as a merge does on
// the copy it keeps from one record to the next), or laid out again at another width, pages
// as a fresh copy laid out once.
TEST(RtfPages, ACopyLaidOutBeforeIsLaidOutAgainAsAFreshOne)
{
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(Letter(), text));
    const QString longValue = QStringLiteral("ASESORES FISCALES Y CONTABLES DEL NORTE DE LA PENINSULA Y DE LAS ISLAS "
                                             "SOCIEDAD LIMITADA PROFESIONAL");
    // Gives the same value to each merge field of the body, changing the copy in place.
    auto merge = [](rtf::RichText& parCopy, const QString& parValue) {
        rtf::ReplaceMergeFields(*parCopy.Body, [&](int, const QString&, const QString&) { return parValue; });
    };
    // The reference: a clone merged before it is laid out for the first time.
    rtf::RichText fresh = text.Clone();
    merge(fresh, longValue);
    const QStringList expected = Dibuix(rtf::PageLayout(fresh));
    // The letter has 70 body lines, so a nearly empty drawing cannot pass as the reference.
    ASSERT_GT(expected.size(), 70);

    rtf::RichText kept = text.Clone();
    merge(kept, QStringLiteral("UNO"));
    const QStringList first = Dibuix(rtf::PageLayout(kept));
    // Shows that the short value really draws differently. Otherwise the comparison after the
    // second merge could succeed on a layout left over from the first.
    ASSERT_NE(first, expected);
    // The document stops updating its layout while the fields change, so the paging that follows
    // has to lay it out anew by itself.
    kept.Body->setLayoutEnabled(false);
    merge(kept, longValue);
    EXPECT_EQ(Dibuix(rtf::PageLayout(kept)), expected) << "the fields replaced with the layout held";

    // Already holds the long value; what differs from the reference is the layout made at a width
    // of 200 before paging.
    rtf::RichText narrow = fresh.Clone();
    rtf::LayOutDocument(*narrow.Body, 200);
    EXPECT_EQ(Dibuix(rtf::PageLayout(narrow)), expected) << "laid out at another width before";
}

// A replaced field keeps its own character format, wherever it stands in its paragraph, and
// the text around it keeps its own.
TEST(RtfPages, MergeFieldsKeepTheirOwnFormatWhenReplaced)
{
    // Before is the plain text that precedes the field, so its length is also the position where
    // the field must start.
    struct Case {
        const char* Name;
        QByteArray Body;
        QString Before;
        bool Bold;
        bool Italic;
    };
    const Case cases[] = {
        {"bold between plain words", "Hola {\\b{\\field{\\*\\fldinst MERGEFIELD 0030NOMBRE}{\\fldrslt x}}} adios\\par ",
         QStringLiteral("Hola "), true, false},
        {"italic at a paragraph's start", "Primera\\par {\\i{\\field{\\*\\fldinst MERGEFIELD 0030NOMBRE}{\\fldrslt x}}} fin\\par ",
         QStringLiteral("Primera\n"), false, true},
        {"plain after a bold word", "{\\b Negrita}{\\field{\\*\\fldinst MERGEFIELD 0030NOMBRE}{\\fldrslt x}} fin\\par ",
         QStringLiteral("Negrita"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        rtf::RichText text;
        ASSERT_TRUE(rtf::ReadRich("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs22 " + c.Body + "}", text));
        rtf::ReplaceMergeFields(*text.Body, [](int, const QString&, const QString&) { return QStringLiteral("VALOR"); });
        // The blank after VALOR comes from the text that follows the field, so this also shows
        // that the old result "x" is gone and the neighbouring blank is kept.
        ASSERT_TRUE(text.Body->toPlainText().startsWith(c.Before + QStringLiteral("VALOR ")));
        const QList<rtf::MergeFieldRef> fields = rtf::MergeFields(*text.Body);
        ASSERT_EQ(fields.size(), 1);
        // "Hola " puts the field at 5, and "Primera\n" at 8, since the paragraph end counts as one
        // position. The length below is that of VALOR.
        EXPECT_EQ(fields[0].Position, c.Before.size());
        EXPECT_EQ(fields[0].Length, 5);
        const QTextBlock block = text.Body->findBlock(fields[0].Position);
        // Text is split into fragments wherever the format changes, so the field must appear as a
        // fragment of exactly VALOR, apart from its neighbours.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const bool field = f.charFormat().hasProperty(rtf::MergeFieldProperty);
            if (f.text() == QStringLiteral("VALOR")) {
                EXPECT_TRUE(field);
                EXPECT_EQ(f.charFormat().font().bold(), c.Bold);
                EXPECT_EQ(f.charFormat().font().italic(), c.Italic);
            } else {
                EXPECT_FALSE(field) << f.text().toStdString();
                // The text after the field is plain in all the cases, so bold or italic found here
                // would have leaked out of the field or of the word before it.
                if (f.text().contains(QStringLiteral("fin")) || f.text().contains(QStringLiteral("adios")))
                    EXPECT_FALSE(f.charFormat().font().bold() || f.charFormat().font().italic());
            }
        }
    }
}

}  // namespace

namespace {

// Runs are placed where the font's true advances put them, whatever the size: drawn on a PDF or
// a printer at full size, each one then ends before the next starts, the blank between them
// kept (at the screen's 96 per inch a size is rounded to whole pixels, 10 points to 13.33).
TEST(RtfPages, RunsStandWhereTheFontsTrueAdvancesPutThem)
{
    // At 1440 dots per inch one dot is a twip, so metrics taken on this image are almost free of
    // pixel rounding.
    QImage fine(1, 1, QImage::Format_RGB32);
    fine.setDotsPerMeterX(56693);  // 1440 per inch
    fine.setDotsPerMeterY(56693);
    // 19 and 21 are 9.5 and 10.5 points, sizes that do not fall on whole points.
    for (int halfPoints : {16, 19, 20, 21, 24, 28}) {
        rtf::RichText text;
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                               "\\margt1134\\margb1134 \\pard\\f0\\fs"
                               + QByteArray::number(halfPoints) + " Empresa de servicios {\\b ASESORIA}\\par}";
        ASSERT_TRUE(rtf::ReadRich(rtf, text));
        const rtf::PageLayout pages(text);
        Recorder recorder;
        pages.PaintPage(0, recorder);
        const Drawn* first = recorder.Find(QStringLiteral("Empresa"));
        const Drawn* second = recorder.Find(QStringLiteral("ASESORIA"));
        ASSERT_TRUE(first && second) << recorder.Joined().toStdString();
        // Keeps the family and style that were drawn, but sets the size from the source, so the
        // expected value does not depend on the size handed to the sink.
        QFont font = first->Font;
        font.setPointSizeF(halfPoints / 2.0);
        // Measured with the trailing blank, since the bold run starts after it. Dividing by 15
        // turns twips into the units of the recorded rectangles.
        const qreal advance = QFontMetricsF(font, &fine).horizontalAdvance(QStringLiteral("Empresa de servicios ")) / 15;
        // Allows 0.4 percent. Rounding 13.33 pixels to 13 would shorten the run by 2.5 percent and
        // fail.
        EXPECT_NEAR(second->Rect.left() - first->Rect.left(), advance, advance * 0.004) << halfPoints;
    }
}

// A picture inside a line takes its room there: the text after it starts at its right, and the
// next line below its bottom.
TEST(RtfPages, APictureInALineTakesItsRoom)
{
    // The picture stands between two words of one line, with a second paragraph below, so there is
    // a neighbour to measure against on its left, on its right and underneath.
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Antes "
                              "{\\pict\\pngblip\\picwgoal1440\\pichgoal720 "
                                  + PngHex(8, 4) + "} despues\\par Siguiente\\par}",
                              text));
    const rtf::PageLayout pages(text);
    Recorder recorder;
    pages.PaintPage(0, recorder);
    const auto picture = std::find_if(recorder.Items.begin(), recorder.Items.end(),
                                      [](const Drawn& d) { return d.Type == Drawn::Picture; });
    ASSERT_NE(picture, recorder.Items.end());
    const Drawn* before = recorder.Find(QStringLiteral("Antes"));
    const Drawn* after = recorder.Find(QStringLiteral("despues"));
    const Drawn* next = recorder.Find(QStringLiteral("Siguiente"));
    ASSERT_TRUE(before && after && next) << recorder.Joined().toStdString();
    EXPECT_NEAR(picture->Rect.width(), 96, 0.5);
    // The next three checks allow half a unit for rounding. The last one needs the line to have
    // grown to the picture's 48 units, far more than its 10-point text takes.
    EXPECT_GE(picture->Rect.left(), before->Rect.right() - 0.5);
    EXPECT_GE(after->Rect.left(), picture->Rect.right() - 0.5);
    EXPECT_GE(next->Rect.top(), picture->Rect.bottom() - 0.5);
}

}  // namespace
