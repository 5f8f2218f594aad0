// The RTF writer: a font and a colour table gathered from the document, then one group per text
// fragment inside its paragraph; consecutive fragments of one link or merge field share one field.

#include "Rtf.h"

#include "CodePages.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

// One instance is passed through the body and the header and footer blocks, and entries are added
// while their text is being generated. The \f and \cf numbers already written are positions in
// these lists, so entries are appended and must not be moved or dropped afterwards.
struct Tables {
    QStringList Fonts;
    QList<QColor> Colours;  // written from index 1; 0 is "auto"

    // Returns the family's index, adding it at first sight, so numbers follow the order in which
    // families are met. An empty family counts as Arial and shares its entry. The lookup is
    // case-sensitive: "Arial" and "arial" would get two entries.
    int Font(const QString& parFamily)
    {
        const QString family = parFamily.isEmpty() ? QStringLiteral("Arial") : parFamily;
        qsizetype i = Fonts.indexOf(family);
        if (i < 0) {
            Fonts.append(family);
            i = Fonts.size() - 1;
        }
        return int(i);
    }
    // Works like Font(), but returns the list position plus one: the first colour stored gives 1,
    // the second 2. Comparing rgb() after toRgb() lets the same colour given as HSV and as RGB
    // share one entry; transparency plays no part.
    int Colour(const QColor& parColour)
    {
        const QColor c = parColour.toRgb();
        for (qsizetype i = 0; i < Colours.size(); ++i)
            if (Colours.at(i).rgb() == c.rgb())
                return int(i) + 1;
        Colours.append(c);
        return int(Colours.size());
    }
};

// Takes the first family of the fallback list, since a run names a single font. An empty result is
// turned into a usable family by Tables::Font().
QString FamilyOf(const QTextCharFormat& parFormat)
{
    const QStringList families = parFormat.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// ASCII as it stands but the three symbols; Windows-1252 bytes as \'xx; anything else as \uN with
// "?" for readers that cannot show it.
void Escape(const QString& parText, QByteArray& parOut)
{
    // The loop sees UTF-16 units, so a character beyond U+FFFF passes through it as two
    // surrogates.
    for (const QChar c : parText) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            parOut += '\\';
            parOut += char(u);
        } else if (u == '\t') {
            // The blank ends the control word and is swallowed by the reader. Without it, a tab
            // followed by "la" would be read as the word \tabla.
            parOut += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n') {
            parOut += "\\line ";
        } else if (u == 0xA0) {
            // Tested ahead of the code page branch, because Windows-1252 also has this character
            // and would turn it into a plain byte escape.
            parOut += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            parOut += char(u);
        } else if (u < 0x20) {
            // Tab and line feed were taken by the branches above, so what arrives here is the
            // other control characters, which are dropped.
            continue;
        } else if (CapEnCodePage(QString(c), CodePage::Windows1252)) {
            // For example "é" becomes \'e9: toHex() gives the two digits that \' expects.
            const QByteArray byte = CodificaCodePage(QString(c), CodePage::Windows1252);
            parOut += "\\'" + byte.toHex();
        } else {
            parOut += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

// Runs() puts the result at the start of a group, so \b, \i and the rest end with that group and
// need no word to switch them off. The call may add entries to the font and colour tables.
QByteArray CharacterWords(const QTextCharFormat& f, Tables& parTables)
{
    QByteArray w = "\\f" + QByteArray::number(parTables.Font(FamilyOf(f)));
    // A format without a point size reports 0 and is written as 10 points.
    const qreal size = f.fontPointSize() > 0 ? f.fontPointSize() : 10.0;
    // \fs counts half points: 10.5 points gives \fs21.
    w += "\\fs" + QByteArray::number(int(std::lround(size * 2)));
    if (f.fontWeight() >= QFont::Bold)
        w += "\\b";
    if (f.fontItalic())
        w += "\\i";
    if (f.fontUnderline())
        w += "\\ul";
    if (f.fontStrikeOut())
        w += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        w += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        w += "\\sub";
    // Without a brush of its own the run gets no \cf, so it keeps the reader's automatic colour
    // and takes no table entry.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        w += "\\cf" + QByteArray::number(parTables.Colour(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        w += "\\highlight" + QByteArray::number(parTables.Colour(f.background().color()));
    // The closing blank delimits the last word: without it, a run starting with "7" after \fs20
    // would be read as \fs207.
    return w + ' ';
}

// \pard clears what the previous paragraph set, which is why values equal to the default can be
// left out below. Table() relies on the result starting with exactly these five characters.
QByteArray ParagraphWords(const QTextBlockFormat& f)
{
    QByteArray w = "\\pard";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        w += "\\qc";
    else if (a & Qt::AlignRight)
        w += "\\qr";
    else if (a & Qt::AlignJustify)
        w += "\\qj";
    else
        w += "\\ql";
    // Zero is tested after the conversion to twips. Negative values keep their sign, so a hanging
    // first line comes out as a negative \fi.
    auto twips = [&](const char* parWord, qreal parUnits) {
        const int t = UnitsToTwips(parUnits);
        if (t != 0)
            w += '\\' + QByteArray(parWord) + QByteArray::number(t);
    };
    twips("li", f.leftMargin());
    twips("ri", f.rightMargin());
    twips("fi", f.textIndent());
    twips("sb", f.topMargin());
    twips("sa", f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value counts in 240ths of a single line: 150 percent gives 150 * 240 /
        // 100 = 360. Single spacing is the default and is left out.
        if (std::lround(f.lineHeight()) != 100)
            w += "\\sl" + QByteArray::number(int(std::lround(f.lineHeight() * 240 / 100))) + "\\slmult1";
        break;
    // The sign of \sl tells the next two cases apart: positive means at least this height,
    // negative means exactly this height.
    case QTextBlockFormat::MinimumHeight: w += "\\sl" + QByteArray::number(UnitsToTwips(f.lineHeight())); break;
    case QTextBlockFormat::FixedHeight: w += "\\sl-" + QByteArray::number(UnitsToTwips(f.lineHeight())); break;
    default: break;
    }
    return w + ' ';
}

// The field a fragment belongs to: its instruction, empty for plain text.
QString FieldInstruction(const QTextCharFormat& f)
{
    // The link is tested first, so a fragment that is both a link and a merge field is written as
    // a link.
    if (f.isAnchor() && !f.anchorHref().isEmpty())
        return QStringLiteral("HYPERLINK \"%1\"").arg(f.anchorHref());
    const QString merge = f.property(MergeFieldProperty).toString();
    // An unquoted argument ends at its first blank, so a name such as "Client name" has to be
    // quoted.
    if (!merge.isEmpty())
        return merge.contains(u' ') ? QStringLiteral("MERGEFIELD \"%1\"").arg(merge)
                                    : QStringLiteral("MERGEFIELD %1").arg(merge);
    const QString page = f.property(PageFieldProperty).toString();
    // The stored text is itself the instruction and is returned unchanged.
    if (!page.isEmpty())
        return page;
    return QString();
}

// The runs of one paragraph, its fields grouped.
void Runs(const QTextBlock& parBlock, Tables& parTables, QByteArray& out)
{
    // Holds the instruction of the field whose groups are still open, or is empty when none is.
    // Since fields are compared by instruction, a merge field half bold and half plain stays one
    // field with two runs in its result.
    QString openField;
    for (auto it = parBlock.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat f = fragment.charFormat();
        const QString field = FieldInstruction(f);
        if (field != openField) {
            // Closes \fldrslt and \field. This must come before the next field is opened, or that
            // one would end up nested in this one's result.
            if (!openField.isEmpty())
                out += "}}";
            if (!field.isEmpty()) {
                QByteArray instruction;
                // Escaped like ordinary text, because a backslash or brace in a link would
                // otherwise be read as RTF and upset the group nesting.
                Escape(field, instruction);
                out += "{\\field{\\*\\fldinst{" + instruction + "}}{\\fldrslt";
            }
            openField = field;
        }
        out += '{' + CharacterWords(f, parTables);
        // An image format without bytes matches neither branch: its group holds just the character
        // words, and the placeholder character in the fragment's text is not written.
        if (f.isImageFormat() && !f.property(PictureBytesProperty).toByteArray().isEmpty()) {
            const QTextImageFormat image = f.toImageFormat();
            const QByteArray bytes = image.property(PictureBytesProperty).toByteArray();
            const QByteArray kind = image.property(PictureKindProperty).toString() == QLatin1String("jpeg")
                                        ? "\\jpegblip"
                                        : "\\pngblip";
            // The goal size is in twips: a picture 96 units wide gets \picwgoal1440.
            out += "{\\pict" + kind + "\\picwgoal" + QByteArray::number(UnitsToTwips(image.width())) + "\\pichgoal"
                + QByteArray::number(UnitsToTwips(image.height())) + "\r\n";
            const QByteArray hex = bytes.toHex();
            // 128 digits are 64 bytes a line. The even count keeps the two digits of a byte
            // together, and readers skip the line breaks.
            for (qsizetype i = 0; i < hex.size(); i += 128)
                out += hex.mid(i, 128) + "\r\n";
            out += '}';
        } else if (!f.isImageFormat()) {
            Escape(fragment.text(), out);
        }
        out += '}';
    }
    // The loop closes a field when the next fragment differs, so one that reaches the end of the
    // paragraph is closed here, before the caller writes \par or \cell.
    if (!openField.isEmpty())
        out += "}}";
}

// The words of a cell's definition before its \cellx: each side's border, the shading.
QByteArray CellWords(const QTextTableCellFormat& f, Tables& parTables)
{
    // The sides are a set of bits. Line type, width and spacing are shared by the four sides,
    // while the colour is looked up per side.
    QByteArray w;
    const int sides = f.intProperty(CellBordersProperty);
    const int type = f.intProperty(CellBorderTypeProperty);
    // Word's order: top, left, bottom, right.
    for (const CellSide side : {CellTop, CellLeft, CellBottom, CellRight}) {
        if (!(sides & side))
            continue;
        w += side == CellTop ? "\\clbrdrt" : side == CellLeft ? "\\clbrdrl" : side == CellBottom ? "\\clbrdrb" : "\\clbrdrr";
        w += type == CellBorderDouble ? "\\brdrdb" : type == CellBorderDotted ? "\\brdrdot" : "\\brdrs";
        // Width and spacing go out as stored, without UnitsToTwips(), so these properties must
        // already hold the units RTF expects.
        if (f.hasProperty(CellBorderWidthProperty))
            w += "\\brdrw" + QByteArray::number(f.intProperty(CellBorderWidthProperty));
        if (f.hasProperty(CellBorderSpaceProperty))
            w += "\\brsp" + QByteArray::number(f.intProperty(CellBorderSpaceProperty));
        const QColor colour = f.colorProperty(CellBorderColourProperty(side));
        if (f.hasProperty(CellBorderColourProperty(side)) && colour.isValid())
            w += "\\brdrcf" + QByteArray::number(parTables.Colour(colour));
        w += ' ';
    }
    if (f.hasProperty(CellShadingColourProperty) && f.colorProperty(CellShadingColourProperty).isValid()) {
        w += "\\clcbpat" + QByteArray::number(parTables.Colour(f.colorProperty(CellShadingColourProperty)));
        // \clshdng counts hundredths of a percent: 25 is written as 2500.
        if (f.intProperty(CellShadingPercentProperty) > 0)
            w += "\\clshdng" + QByteArray::number(f.intProperty(CellShadingPercentProperty) * 100);
    }
    return w;
}

// A row is written as its definition, with one \cellx per cell, followed by its contents, with one
// \cell per cell. Both column loops must skip the same cells, or contents would land under another
// cell's definition.
void Table(const QTextTable& parTable, qreal parBodyWidth, Tables& parTables, QByteArray& out)
{
    const QTextTableFormat format = parTable.format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    const int columns = parTable.columns();
    const int left = UnitsToTwips(format.leftMargin());
    for (int r = 0; r < parTable.rows(); ++r) {
        const QTextTableCellFormat first = parTable.cellAt(r, 0).format().toTableCellFormat();
        out += "\\trowd\\trgaph" + QByteArray::number(UnitsToTwips(first.leftPadding()));
        if (left != 0)
            out += "\\trleft" + QByteArray::number(left);
        out += "\r\n";
        // \cellx gives a cell's right edge, not its width, so the widths are summed from the
        // table's left margin.
        qreal right = format.leftMargin();
        for (int c = 0; c < columns; ++c) {
            // A column without a constraint gets a default QTextLength, which is variable, and so
            // takes an equal share of the body width.
            const QTextLength length = c < widths.size() ? widths.at(c) : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                right += length.rawValue();
            else if (length.type() == QTextLength::PercentageLength)
                right += parBodyWidth * length.rawValue() / 100;
            else
                right += parBodyWidth / columns;
            // The edge has already been advanced at this point, so columns skipped below because a
            // span covers them still count for the cells to their right.
            const QTextTableCell cell = parTable.cellAt(r, c);
            // A cell spanning columns is written once, at its first column.
            if (cell.column() != c || cell.row() != r)
                continue;
            out += CellWords(cell.format().toTableCellFormat(), parTables);
            // With a body of 600 units and three variable columns, a cell spanning the first two
            // ends at 200 + 200 = 400 and the next one at 600.
            qreal cellRight = right;
            for (int s = 1; s < cell.columnSpan() && c + s < columns; ++s) {
                const QTextLength more = c + s < widths.size() ? widths.at(c + s) : QTextLength();
                cellRight += more.type() == QTextLength::FixedLength ? more.rawValue() : parBodyWidth / columns;
            }
            out += "\\cellx" + QByteArray::number(UnitsToTwips(cellRight)) + "\r\n";
        }
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = parTable.cellAt(r, c);
            if (cell.column() != c || cell.row() != r)
                continue;
            const QTextDocument* document = parTable.document();
            bool firstBlock = true;
            for (QTextBlock b = document->findBlock(cell.firstPosition());
                 b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
                // \par goes between the paragraphs of a cell; the last one is ended by \cell.
                if (!firstBlock)
                    out += "\\par\r\n";
                firstBlock = false;
                QByteArray words = ParagraphWords(b.blockFormat());
                // Position 5 is just after \pard, which would clear an \intbl placed before it.
                words.insert(5, "\\intbl");
                out += words;
                Runs(b, parTables, out);
            }
            out += "\\cell\r\n";
        }
        out += "\\row\r\n";
    }
}

// Serves the main document as well as header and footer texts. The paragraph break is written
// ahead of a paragraph, not behind it, so the last one has none and the reader gets no extra empty
// paragraph.
QByteArray Body(const QTextDocument& parDocument, qreal parBodyWidth, Tables& parTables)
{
    QByteArray out;
    bool separator = false;
    for (QTextBlock block = parDocument.begin(); block.isValid();) {
        QTextCursor at(block);
        if (QTextTable* table = at.currentTable()) {
            // The outermost table the block lies in.
            while (QTextTable* outer = qobject_cast<QTextTable*>(table->parentFrame()))
                table = outer;
            if (separator)
                out += "\\par\r\n";
            Table(*table, parBodyWidth, parTables, out);
            // Table() has written all the blocks of the table, so the walk jumps to the first
            // block after it.
            QTextCursor after = table->lastCursorPosition();
            after.movePosition(QTextCursor::NextBlock);
            // If the cursor could not move beyond the table, going on would write the same table
            // again without end.
            if (after.block() == block || after.position() <= table->lastPosition())
                break;
            block = after.block();
            // \row has already ended the table, so the next paragraph needs no \par before it.
            separator = false;
            continue;
        }
        if (separator)
            out += block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? "\\page\r\n"
                                                                                              : "\\par\r\n";
        out += ParagraphWords(block.blockFormat());
        Runs(block, parTables, out);
        separator = true;
        block = block.next();
    }
    return out;
}

}  // namespace

namespace {

QByteArray WriteWith(const QTextDocument& parDocument, const PageSetup& parPage, const QList<HeaderFooter>* parBlocks)
{
    Tables tables;
    // Registered before anything else so that it gets index 0, the font \deff0 names.
    tables.Font(parDocument.defaultFont().family());
    // The floor of 1440 twips, one inch, keeps column widths positive even when the margins take
    // up the whole paper.
    const qreal bodyWidth = TwipsToUnits(std::max(parPage.PaperWidth - parPage.MarginLeft - parPage.MarginRight, 1440));
    // Body and blocks are generated before the output is put together, because the font and colour
    // tables stand at the front of the file and are complete only afterwards.
    const QByteArray body = Body(parDocument, bodyWidth, tables);
    QByteArray blocks;
    if (parBlocks) {
        bool titlePage = false;
        for (const HeaderFooter& b : *parBlocks)
            titlePage = titlePage || b.Range == PageRange::FirstPage || b.Range == PageRange::NotFirstPage;
        if (titlePage)
            blocks += "\\titlepg\r\n";
        for (const HeaderFooter& b : *parBlocks) {
            // A block for all pages and one for all but the first would both become \header (or
            // \footer). When both exist for the same kind, the more specific one is kept. Blocks
            // without text are skipped.
            if (!b.Text || (titlePage && b.Range == PageRange::AllPages
                            && std::any_of(parBlocks->begin(), parBlocks->end(), [&](const HeaderFooter& o) {
                                   return o.Kind == b.Kind && o.Range == PageRange::NotFirstPage;
                               })))
                continue;
            const bool header = b.Kind == HeaderFooterKind::Header;
            QByteArray word;
            switch (b.Range) {
            case PageRange::AllPages:
            case PageRange::NotFirstPage: word = header ? "\\header" : "\\footer"; break;
            case PageRange::FirstPage: word = header ? "\\headerf" : "\\footerf"; break;
            // \* marks a destination that readers may skip when they do not know it, so its text
            // does not spill into their body.
            case PageRange::LastPage: word = header ? "\\*\\headerlast" : "\\*\\footerlast"; break;
            }
            blocks += '{' + word + ' ' + Body(*b.Text, bodyWidth, tables) + "}\r\n";
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (qsizetype i = 0; i < tables.Fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        Escape(tables.Fonts.at(i), out);
        out += ";}";
    }
    // The lone semicolon is the empty entry 0, the automatic colour. It is what makes the numbers
    // returned by Tables::Colour() start at 1.
    out += "}\r\n{\\colortbl;";
    for (const QColor& c : std::as_const(tables.Colours))
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ';';
    out += "}\r\n";
    out += "\\paperw" + QByteArray::number(parPage.PaperWidth) + "\\paperh" + QByteArray::number(parPage.PaperHeight)
        + "\\margl" + QByteArray::number(parPage.MarginLeft) + "\\margr" + QByteArray::number(parPage.MarginRight)
        + "\\margt" + QByteArray::number(parPage.MarginTop) + "\\margb" + QByteArray::number(parPage.MarginBottom);
    // 720 twips is RTF's default for both distances, so the pair is written when at least one
    // differs.
    if (parPage.MarginHeader != 720 || parPage.MarginFooter != 720)
        out += "\\headery" + QByteArray::number(parPage.MarginHeader) + "\\footery"
               + QByteArray::number(parPage.MarginFooter);
    out += "\r\n";
    out += blocks;
    out += body;
    out += "\r\n}\r\n";
    return out;
}

}  // namespace

QByteArray Write(const QTextDocument& parDocument, const PageSetup& parPage)
{
    return WriteWith(parDocument, parPage, nullptr);
}

// The body document must be set, as it is dereferenced here; a header or footer may lack its text.
QByteArray WriteRich(const RichText& parText)
{
    return WriteWith(*parText.Body, parText.Page, &parText.HeadersFooters);
}

}  // namespace rtf
