// Texts with headers and footers laid out in pages of their paper, and drawn line by line as
// text runs and pictures, so that every device keeps them as text.

#include "Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rtf {

namespace {

// A deep copy that can be edited or laid out without touching the source; null gives null, so a
// RichText whose body or header text is missing can still be cloned.
std::shared_ptr<QTextDocument> CloneDocument(const QTextDocument* parDocument)
{
    if (!parDocument)
        return nullptr;
    std::shared_ptr<QTextDocument> copy(parDocument->clone());
    // The margin is carried over by hand: with another margin the copy would lay out at other
    // positions than its source.
    copy->setDocumentMargin(parDocument->documentMargin());
    // Pictures are resources of their document: the copy gets each one it names.
    for (QTextBlock b = parDocument->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QUrl url(f.toImageFormat().name());
                copy->addResource(QTextDocument::ImageResource, url,
                                  parDocument->resource(QTextDocument::ImageResource, url));
            }
        }
    return copy;
}

// Texts are laid out on a device of 144 per inch, where every size of half a point is a whole
// number of pixels: at the screen's 96 a font of 10 points is taken at 13 pixels instead of
// 13.33, and its runs, drawn at their full size on a printer or a PDF, would run into the
// blanks between them. Positions read from the layout are divided back into layout units.
constexpr qreal cEscalaDisposicio = 1.5;

// The device whose resolution the layouts measure fonts with; nothing is painted on it. It is
// static because each document layout keeps the bare pointer, so it has to outlive the documents.
QPaintDevice* DispositiuDisposicio()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // QImage takes its resolution in dots per metre: 96 * 1.5 = 144 per inch, and 144 / 0.0254
        // rounds to 5669.
        const int dotsPerMetre = int(std::lround(96 * cEscalaDisposicio / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return const_cast<QImage*>(&device);
}

// From layout pixels to layout units: 864 pixels are 576 units. A value read from the text engine
// goes through here once, before it is added to margins or paddings, which are in units already.
qreal Unitats(qreal parDispositiu)
{
    return parDispositiu / cEscalaDisposicio;
}

QRectF Unitats(const QRectF& parDispositiu)
{
    return {parDispositiu.topLeft() / cEscalaDisposicio, parDispositiu.size() / cEscalaDisposicio};
}

// Height in layout units; it means something only after LaidOutHeight has set the width and the
// device.
qreal AlcadaDocument(const QTextDocument& parDocument)
{
    return Unitats(parDocument.documentLayout()->documentSize().height());
}

// Lays the document out at parWidth units and answers its height in units. The margin, width,
// paint device and design metrics stay set on the document afterwards, and the painting functions
// rely on them when they read positions back.
qreal LaidOutHeight(QTextDocument& parDocument, qreal parWidth)
{
    // Unhinted advances: the page is drawn on printers and PDF at other resolutions than the
    // screen's, and each run starts where the layout put it. The settings are made with the
    // layout held (a document laid out before would be laid out again by each of them) and the
    // text is laid out once when it is let go.
    parDocument.setLayoutEnabled(false);
    parDocument.setUseDesignMetrics(true);
    parDocument.setDocumentMargin(0);
    parDocument.documentLayout()->setPaintDevice(DispositiuDisposicio());
    // The width goes in as device pixels: the 576 units between the default margins become 864.
    parDocument.setTextWidth(parWidth * cEscalaDisposicio);
    // Each block keeps its shaped glyphs after its lines are laid out: drawing a line asks where
    // its runs start, which would shape the whole line again.
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
    parDocument.setLayoutEnabled(true);
    return AlcadaDocument(parDocument);
}

// What a run shows on a given page: parPage counts from 0, so page 0 prints "1", while parCount is
// printed as it is. Text without a page field comes back unchanged.
QString FieldText(const QTextCharFormat& parFormat, const QString& parText, int parPage, int parCount)
{
    const QString page = parFormat.property(PageFieldProperty).toString();
    if (page == QLatin1String("PAGE"))
        return QString::number(parPage + 1);
    if (page == QLatin1String("NUMPAGES"))
        return QString::number(parCount);
    return parText;
}

// Where a block lies in its document: inside a table cell a block's layout is placed within
// the cell, which the document layout adds.
QPointF BlockOrigin(const QTextDocument& parDocument, const QTextBlock& parBlock)
{
    return Unitats(parDocument.documentLayout()->blockBoundingRect(parBlock)).topLeft();
}

// The outermost table a block lies in; none outside tables.
QTextTable* OuterTable(const QTextBlock& parBlock)
{
    // currentTable gives the innermost table, so the loop climbs while the parent frame is itself
    // a table. Pagination and row painting work on outer rows, and a nested table moves with the
    // outer row that holds it.
    QTextTable* table = QTextCursor(parBlock).currentTable();
    while (table)
        if (QTextTable* outer = qobject_cast<QTextTable*>(table->parentFrame()))
            table = outer;
        else
            break;
    return table;
}

// Padding as the cell format states it, in layout units and not scaled, so it can be added
// directly to the results of CellContent.
qreal CellPadding(const QTextTableCell& parCell, int parSide)
{
    const QTextTableCellFormat f = parCell.format().toTableCellFormat();
    switch (parSide) {
    case CellLeft: return f.leftPadding();
    case CellTop: return f.topPadding();
    case CellRight: return f.rightPadding();
    default: return f.bottomPadding();
    }
}

// The rectangle of a cell's blocks, in document units.
QRectF CellContent(const QTextDocument& parDocument, const QTextTableCell& parCell)
{
    // Unites the rectangles of the blocks from the cell's first to its last position. The first is
    // taken alone, since the null rectangle is only the mark that nothing has been gathered yet.
    QRectF rect;
    for (QTextBlock b = parDocument.findBlock(parCell.firstPosition()); b.isValid() && b.position() <= parCell.lastPosition();
         b = b.next())
        rect = rect.isNull() ? Unitats(parDocument.documentLayout()->blockBoundingRect(b))
                             : rect.united(Unitats(parDocument.documentLayout()->blockBoundingRect(b)));
    return rect;
}

// The top and bottom of a table row: its cells' contents with their padding.
std::pair<qreal, qreal> RowExtent(const QTextDocument& parDocument, const QTextTable& parTable, int parRow)
{
    qreal top = 0, bottom = 0;
    bool first = true;
    for (int c = 0; c < parTable.columns(); ++c) {
        const QTextTableCell cell = parTable.cellAt(parRow, c);
        // cellAt answers the same merged cell for each grid place it covers; only the place where
        // the cell begins counts. A cell that spans rows therefore adds its whole height to its
        // first row, and a row holding no cell start gives {0, 0}.
        if (cell.row() != parRow || cell.column() != c)
            continue;
        const QRectF content = CellContent(parDocument, cell);
        const qreal t = content.top() - CellPadding(cell, CellTop);
        const qreal b = content.bottom() + CellPadding(cell, CellBottom);
        top = first ? t : std::min(top, t);
        bottom = first ? b : std::max(bottom, b);
        first = false;
    }
    return {top, bottom};
}

// Draws one side of a cell as one line, two parallel lines (double) or dashes (dotted). parInwards
// is the unit vector towards the cell's inside, used to place the second line of a double border.
void PaintBorder(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, int parType, const QColor& parColour,
                 const QPointF& parInwards, PageSink& parSink)
{
    auto line = [&](const QPointF& a, const QPointF& b) {
        if (parType != CellBorderDotted) {
            parSink.Line(a, b, parWidth, parColour);
            return;
        }
        const QPointF d = b - a;
        const qreal length = std::hypot(d.x(), d.y());
        // Dash and gap are each twice the width, with the width taken as at least 1. A side 10
        // long with width 1 gives dashes at 0-2, 4-6 and 8-10; the last one is clipped to the
        // side's end. A side of length 0 never enters the loop, so t / length does not divide by
        // zero.
        const qreal step = std::max<qreal>(parWidth, 1) * 2;
        for (qreal t = 0; t < length; t += 2 * step)
            parSink.Line(a + d * (t / length), a + d * (std::min(t + step, length) / length), parWidth, parColour);
    };
    line(parFrom, parTo);
    if (parType == CellBorderDouble) {
        // With width 1 the second line lies 3 units further in, which leaves a gap of 2 between
        // the two strokes.
        const QPointF shift = parInwards * (parWidth + 2);
        line(parFrom + shift, parTo + shift);
    }
}

// A table row's shading (parShading) or borders, moved by parOffset.
void PaintRow(const QTextDocument& parDocument, const QTextTable& parTable, int parRow, const QPointF& parOffset,
              bool parShading, PageSink& parSink)
{
    const auto [top, rowBottom] = RowExtent(parDocument, parTable, parRow);
    qreal bottom = rowBottom;
    // The row reaches down to the top of the next one, so that shading and side borders meet with
    // no strip between the rows. The max keeps the row's own content covered when the next row
    // starts higher.
    if (parRow + 1 < parTable.rows())
        bottom = std::max(bottom, RowExtent(parDocument, parTable, parRow + 1).first);
    const QList<QTextLength> widths = parTable.format().columnWidthConstraints();
    for (int c = 0; c < parTable.columns(); ++c) {
        const QTextTableCell cell = parTable.cellAt(parRow, c);
        // A merged cell is painted once, from the row and column where it begins.
        if (cell.row() != parRow || cell.column() != c)
            continue;
        // Columns of fixed widths (the RTF's \cellx) stand where their widths put them, from the
        // table's left edge; others where the layout put their text.
        qreal left = CellContent(parDocument, cell).left() - CellPadding(cell, CellLeft);
        qreal right = CellContent(parDocument, cell).right() + CellPadding(cell, CellRight);
        // Fixed columns need a width constraint for each column of the table; with a shorter list
        // the loop below does not run and the layout's positions are used.
        bool fixed = widths.size() >= parTable.columns();
        qreal x = parDocument.documentMargin() + parTable.format().leftMargin();
        // Adds up the columns as far as the cell's end. With widths 100, 150 and 200 and no
        // margins, the cell in column 1 gets left = 100 and x ends at 250, its right edge;
        // spanning two columns it would end at 450.
        for (int k = 0; fixed && k < c + cell.columnSpan(); ++k) {
            fixed = widths.at(k).type() == QTextLength::FixedLength;
            if (k == c)
                left = x;
            x += widths.at(k).rawValue();
        }
        // Without fixed widths the cell ends where its right-hand neighbour begins, padding
        // included, so that adjacent borders coincide. A cell in the last column keeps the edge of
        // its own content.
        if (fixed)
            right = x;
        else if (c + cell.columnSpan() < parTable.columns())
            right = CellContent(parDocument, parTable.cellAt(parRow, c + cell.columnSpan())).left()
                    - CellPadding(parTable.cellAt(parRow, c + cell.columnSpan()), CellLeft);
        const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)).translated(parOffset);
        const QTextFormat format = cell.format();
        if (parShading) {
            const QColor shading = CellShading(format);
            if (shading.isValid())
                parSink.Fill(rect, shading);
            // Shading and borders are separate passes: the callers paint the shading of their
            // rows, then the text, then the borders, so that no fill covers a letter or a
            // neighbour's border.
            continue;
        }
        const int sides = format.intProperty(CellBordersProperty);
        const int type = format.intProperty(CellBorderTypeProperty);
        const int twips = format.intProperty(CellBorderWidthProperty);
        // A border with no stated width is drawn 1 unit wide; 30 twips give 2 units.
        const qreal width = twips > 0 ? TwipsToUnits(twips) : 1.0;
        auto colour = [&](CellSide parSide) {
            const QColor c = format.colorProperty(CellBorderColourProperty(parSide));
            return format.hasProperty(CellBorderColourProperty(parSide)) && c.isValid() ? c : QColor(Qt::black);
        };
        // The inward vectors follow a y axis that grows downwards: {0, 1} leads from the top side
        // into the cell, {0, -1} from the bottom side.
        if (sides & CellTop)
            PaintBorder(rect.topLeft(), rect.topRight(), width, type, colour(CellTop), {0, 1}, parSink);
        if (sides & CellBottom)
            PaintBorder(rect.bottomLeft(), rect.bottomRight(), width, type, colour(CellBottom), {0, -1}, parSink);
        if (sides & CellLeft)
            PaintBorder(rect.topLeft(), rect.bottomLeft(), width, type, colour(CellLeft), {1, 0}, parSink);
        if (sides & CellRight)
            PaintBorder(rect.topRight(), rect.bottomRight(), width, type, colour(CellRight), {-1, 0}, parSink);
    }
}

// One line of a laid-out block drawn with its top at parTop.
void PaintLine(const QTextDocument& parDocument, const QTextBlock& parBlock, const QTextLine& parLine,
               const QPointF& parOrigin, int parPage, int parCount, PageSink& parSink)
{
    // parOrigin is added to the block's place in its document. For body text its y is the page's
    // Offset, which carries document positions to paper positions.
    const QPointF blockPos = BlockOrigin(parDocument, parBlock) + parOrigin;
    const int lineStart = parLine.textStart();
    const int lineEnd = lineStart + parLine.textLength();
    const qreal top = blockPos.y() + Unitats(parLine.y());
    const bool justified = (parBlock.blockFormat().alignment() & Qt::AlignJustify) != 0;
    const QString blockText = parBlock.text();
    for (auto it = parBlock.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        // The part of the fragment that lies on this line, counted from the block's start. A
        // fragment over characters 5 to 20 on a line over 12 to 30 gives fs = 12 and fe = 20; fs
        // >= fe means that it lies on other lines.
        const int fs = std::max(fragment.position() - parBlock.position(), lineStart);
        const int fe = std::min(fragment.position() - parBlock.position() + fragment.length(), lineEnd);
        if (fs >= fe)
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                parDocument.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            const qreal x = blockPos.x() + Unitats(parLine.cursorToX(fs));
            const qreal h = image.height();
            // The picture stands on the baseline: its top is the line's top plus the ascent, less
            // the picture's height. Width and height come from the format, so the image is
            // stretched to them whatever its own pixel size.
            parSink.Picture(QRectF(x, top + Unitats(parLine.ascent()) - h, image.width(), h), picture);
            continue;
        }
        // Attributes the fragment leaves unset come from the document's default font, which the
        // layout measured with too.
        QFont font = format.font().resolve(parDocument.defaultFont());
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                               : QColor(Qt::black);
        const bool field = format.hasProperty(PageFieldProperty);
        // Runs split at tabs (and, in a justified paragraph, at blanks) so that each starts
        // where the layout put it.
        int runStart = fs;
        for (int i = fs; i <= fe; ++i) {
            // The test for the end comes first, so that blockText is not read at fe, which can be
            // one past its last character.
            const bool cut = i == fe || blockText.at(i) == u'\t' || blockText.at(i) == QChar::LineSeparator
                             || (justified && blockText.at(i) == u' ');
            if (!cut)
                continue;
            if (i > runStart) {
                // The split uses the text stored in the document; the page number replaces it only
                // now. The rectangle below is therefore as wide as the stored text, even where the
                // number shown is longer.
                QString text = blockText.mid(runStart, i - runStart);
                if (field)
                    text = FieldText(format, text, parPage, parCount);
                const qreal x1 = Unitats(parLine.cursorToX(runStart));
                const qreal x2 = Unitats(parLine.cursorToX(i));
                if (!text.trimmed().isEmpty())
                    parSink.Text(QRectF(blockPos.x() + x1, top, std::max<qreal>(x2 - x1, 1), Unitats(parLine.height())), text,
                                 font, colour);
            }
            // The character cut at is skipped, since the next run's own x already accounts for its
            // width. "ab", a tab and "cd" from 0 to 5 give the runs 0-2 and 3-5.
            runStart = i + 1;
        }
    }
}

}  // namespace

bool HeaderFooter::Empty() const
{
    // A block without a document counts as empty, like one with blanks only.
    if (!Text)
        return true;
    for (QTextBlock b = Text->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() || !it.fragment().text().trimmed().isEmpty())
                return false;
    return true;
}

// Body is never null in a new RichText, so it can be filled at once; its margin is 0, as in the
// layout.
RichText::RichText() : Body(std::make_shared<QTextDocument>())
{
    Body->setDocumentMargin(0);
}

RichText RichText::Clone() const
{
    RichText copy;
    copy.Body = CloneDocument(Body.get());
    copy.Page = Page;
    for (const HeaderFooter& block : HeadersFooters)
        copy.HeadersFooters.append({block.Kind, block.Range, CloneDocument(block.Text.get())});
    return copy;
}

const HeaderFooter* RichText::First(HeaderFooterKind parKind) const
{
    // The pointer leads into HeadersFooters: it holds only until that list is changed.
    for (const HeaderFooter& block : HeadersFooters)
        if (block.Kind == parKind)
            return &block;
    return nullptr;
}

void RichText::SetHeaderFooter(HeaderFooterKind parKind, PageRange parRange, std::shared_ptr<QTextDocument> parText)
{
    for (HeaderFooter& block : HeadersFooters)
        if (block.Kind == parKind && block.Range == parRange) {
            // Replacing in place keeps one block for each kind and range. A null text may be
            // stored too; blockFor then passes over the entry.
            block.Text = std::move(parText);
            return;
        }
    HeadersFooters.append({parKind, parRange, std::move(parText)});
}

// The copy in fText shares its documents with parText, so the layout made here is also the layout
// of the caller's documents. The pages refer to blocks and lines by number and to tables by
// pointer: editing a document or laying it out at another width afterwards leaves them out of
// step. RichText::Clone gives documents of their own.
PageLayout::PageLayout(const RichText& parText) : fText(parText)
{
    const PageSetup& p = fText.Page;
    // Letter paper with the default margins gives 12240 - 1800 - 1800 = 8640 twips, 576 units. The
    // floor of 10 keeps a positive width when the margins take up the whole paper.
    fBodyWidth = std::max<qreal>(TwipsToUnits(p.PaperWidth - p.MarginLeft - p.MarginRight), 10);
    LaidOutHeight(*fText.Body, fBodyWidth);
    for (const HeaderFooter& block : fText.HeadersFooters)
        if (block.Text)
            LaidOutHeight(*block.Text, fBodyWidth);
    // With -1 the page count is unknown, so blockFor chooses no last-page block in this pass.
    paginate(-1);
    const bool hasLast = std::any_of(fText.HeadersFooters.begin(), fText.HeadersFooters.end(),
                                     [](const HeaderFooter& b) { return b.Range == PageRange::LastPage; });
    // A last-page block changes the room of the last page: laid out again knowing the count.
    if (hasLast)
        paginate(PageCount());
}

QSizeF PageLayout::PaperSize() const
{
    return {TwipsToUnits(fText.Page.PaperWidth), TwipsToUnits(fText.Page.PaperHeight)};
}

// Chooses the one block for a page: the last page's block first, then the first page's or the one
// for the other pages, then the one for all. On a text of one page the last-page block thus wins
// over the first-page one. Null means that the page has none; with two blocks of the same range,
// the later one in the list counts.
const HeaderFooter* PageLayout::blockFor(HeaderFooterKind parKind, int parPage, int parCount) const
{
    const HeaderFooter* all = nullptr;
    const HeaderFooter* first = nullptr;
    const HeaderFooter* notFirst = nullptr;
    const HeaderFooter* last = nullptr;
    for (const HeaderFooter& block : fText.HeadersFooters) {
        if (block.Kind != parKind || !block.Text)
            continue;
        switch (block.Range) {
        case PageRange::AllPages: all = &block; break;
        case PageRange::FirstPage: first = &block; break;
        case PageRange::NotFirstPage: notFirst = &block; break;
        case PageRange::LastPage: last = &block; break;
        }
    }
    if (last && parCount > 0 && parPage == parCount - 1)
        return last;
    if (parPage == 0)
        return first ? first : all;
    return notFirst ? notFirst : all;
}

// Fills fPages by walking the body's lines in document order. Positions stay in document units:
// pageStart is the y where the current page begins, and Offset moves that y to the body's top on
// paper.
void PageLayout::paginate(int parCountGuess)
{
    fPages.clear();
    const PageSetup& p = fText.Page;
    auto bodyTop = [&](int parPage) {
        qreal top = TwipsToUnits(p.MarginTop);
        // The default margin puts the body at 96 units. A header 60 high that starts at 48 ends at
        // 108, so the body starts there; a header 30 high ends at 78 and changes nothing.
        if (const HeaderFooter* header = blockFor(HeaderFooterKind::Header, parPage, parCountGuess))
            top = std::max(top, TwipsToUnits(p.MarginHeader) + AlcadaDocument(*header->Text));
        return top;
    };
    auto bodyBottom = [&](int parPage) {
        qreal bottom = TwipsToUnits(p.PaperHeight - p.MarginBottom);
        // The same from below: the body ends at 960 on default Letter paper, or higher where the
        // footer begins, which leaves 864 units of room under a plain top margin.
        if (const HeaderFooter* footer = blockFor(HeaderFooterKind::Footer, parPage, parCountGuess))
            bottom = std::min(bottom, TwipsToUnits(p.PaperHeight - p.MarginFooter) - AlcadaDocument(*footer->Text));
        return bottom;
    };
    Page page;
    qreal pageStart = 0;
    qreal top = bodyTop(0);
    qreal room = bodyBottom(0) - top;
    bool empty = true;
    // The page so far is closed; the next one starts with whatever comes.
    auto closePage = [&] {
        fPages.append(page);
        page = Page();
        empty = true;
    };
    // An empty page starts where the text at parStart (document units) goes to its body's top.
    auto openPageAt = [&](qreal parStart) {
        if (!empty)
            return;
        // Closed pages are already in the list, so its size is the index of the page being opened.
        // Top and room are worked out for each page because its header and footer can differ from
        // those of the page before.
        const int n = int(fPages.size());
        top = bodyTop(n);
        room = bodyBottom(n) - top;
        pageStart = parStart;
        // A page that starts at document y 900 with its body top at 96 gets -804, so its first
        // line is drawn at 96.
        page.Offset = top - parStart;
        empty = false;
    };
    const QTextTable* rowTable = nullptr;
    int rowNumber = -1;
    for (QTextBlock block = fText.Body->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        const qreal blockTop = BlockOrigin(*fText.Body, block).y();
        if (const QTextTable* table = OuterTable(block)) {
            // A row goes whole onto one page.
            const int row = table->cellAt(block.position()).row();
            // The blocks of a row come cell by cell, and only the first one opens the row; the
            // others find the same table and row and just add their lines.
            if (table != rowTable || row != rowNumber) {
                rowTable = table;
                rowNumber = row;
                const auto [rowTop, rowBottom] = RowExtent(*fText.Body, *table, row);
                // A row that does not fit moves whole to a new page. One taller than a page gets
                // no further split: it starts at the top and runs past the room.
                if (!empty && rowBottom - pageStart > room)
                    closePage();
                openPageAt(rowTop);
                page.Rows.append({table, row});
            }
            // Lines in cells go to their row's page without a check of their own: the row's height
            // was measured already, and y jumps back up at each new cell.
            for (int i = 0; i < layout->lineCount(); ++i)
                page.Lines.append({block.blockNumber(), i});
            continue;
        }
        rowTable = nullptr;
        const bool breakBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal y = blockTop + Unitats(line.y());
            // Only a block's first line can carry its break, and a break on the body's first block
            // does not leave a blank page ahead of it.
            const bool forced = i == 0 && breakBefore && block != fText.Body->begin();
            // A line that ends exactly at the room's limit still fits. On an empty page nothing is
            // closed, so a line taller than the room is placed there all the same.
            if (!empty && (forced || y + Unitats(line.height()) - pageStart > room))
                closePage();
            openPageAt(y);
            page.Lines.append({block.blockNumber(), i});
        }
    }
    // The last page is added even when it holds nothing, so there is at least one page.
    fPages.append(page);
}

// An index out of range draws nothing. The header and footer are chosen with the final page count,
// so the last-page block appears here on the page that is really last.
void PageLayout::PaintPage(int parIndex, PageSink& parSink) const
{
    if (parIndex < 0 || parIndex >= fPages.size())
        return;
    const PageSetup& p = fText.Page;
    const int count = PageCount();
    const qreal left = TwipsToUnits(p.MarginLeft);
    if (const HeaderFooter* header = blockFor(HeaderFooterKind::Header, parIndex, count))
        PaintDocument(*header->Text, QPointF(left, TwipsToUnits(p.MarginHeader)), parIndex, count, parSink);
    const Page& page = fPages.at(parIndex);
    // Shading first, then the text, then the borders over both.
    for (const RowRef& row : page.Rows)
        PaintRow(*fText.Body, *row.Table, row.Row, QPointF(left, page.Offset), true, parSink);
    for (const LineRef& ref : page.Lines) {
        const QTextBlock block = fText.Body->findBlockByNumber(ref.Block);
        PaintLine(*fText.Body, block, block.layout()->lineAt(ref.Line), QPointF(left, page.Offset), parIndex, count,
                  parSink);
    }
    for (const RowRef& row : page.Rows)
        PaintRow(*fText.Body, *row.Table, row.Row, QPointF(left, page.Offset), false, parSink);
    if (const HeaderFooter* footer = blockFor(HeaderFooterKind::Footer, parIndex, count)) {
        // The footer is placed by its bottom edge, so a taller one grows upwards from
        // MarginFooter.
        const qreal height = AlcadaDocument(*footer->Text);
        PaintDocument(*footer->Text, QPointF(left, TwipsToUnits(p.PaperHeight - p.MarginFooter) - height), parIndex,
                      count, parSink);
    }
}

// parDocument has to be laid out by LayOutDocument before: the positions read here are divided by
// the layout scale, and an ordinary layout at screen resolution would come out too small.
void PaintDocument(const QTextDocument& parDocument, const QPointF& parOrigin, int parPage, int parCount,
                   PageSink& parSink)
{
    QList<std::pair<const QTextTable*, int>> rows;
    for (QTextBlock block = parDocument.begin(); block.isValid(); block = block.next())
        if (const QTextTable* table = OuterTable(block)) {
            const int row = table->cellAt(block.position()).row();
            // Several blocks share a row; it is listed once, so that its shading and borders are
            // not drawn again for each of them.
            if (!rows.contains(std::pair(table, row)))
                rows.append({table, row});
        }
    for (const auto& [table, row] : std::as_const(rows))
        PaintRow(parDocument, *table, row, parOrigin, true, parSink);
    for (QTextBlock block = parDocument.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            PaintLine(parDocument, block, layout->lineAt(i), parOrigin, parPage, parCount, parSink);
    }
    for (const auto& [table, row] : std::as_const(rows))
        PaintRow(parDocument, *table, row, parOrigin, false, parSink);
}

qreal LayOutDocument(QTextDocument& parDocument, qreal parWidth)
{
    return LaidOutHeight(parDocument, parWidth);
}

qreal LayoutScale()
{
    return cEscalaDisposicio;
}

// Lets a sink that knows only pictures show shading: a single pixel of the colour is stretched
// over the rectangle. A sink with a real fill can override it.
void PageSink::Fill(const QRectF& parRect, const QColor& parColour)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(parColour);
    Picture(parRect, pixel);
}

void PainterSink::Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour)
{
    fPainter.setFont(parFont);
    fPainter.setPen(parColour);
    // The rectangle gives only the starting point: the text is not wrapped, and without clipping a
    // run wider than its measured place is still drawn whole.
    fPainter.drawText(parRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, parText);
}

void PainterSink::Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour)
{
    fPainter.setPen(QPen(parColour, parWidth));
    fPainter.drawLine(parFrom, parTo);
}

void PainterSink::Picture(const QRectF& parRect, const QImage& parImage)
{
    fPainter.drawImage(parRect, parImage);
}

// Maps one side to its property; a value that combines several sides falls to the bottom's, so
// callers pass one side at a time.
int CellBorderColourProperty(CellSide parSide)
{
    switch (parSide) {
    case CellLeft: return CellBorderColourLeftProperty;
    case CellTop: return CellBorderColourTopProperty;
    case CellRight: return CellBorderColourRightProperty;
    default: return CellBorderColourBottomProperty;
    }
}

QColor CellShading(const QTextFormat& parCellFormat)
{
    const QColor colour = parCellFormat.colorProperty(CellShadingColourProperty);
    // A cell without the colour property, or with an invalid colour, has no shading; callers test
    // isValid before they paint.
    if (!parCellFormat.hasProperty(CellShadingColourProperty) || !colour.isValid())
        return QColor();
    const int percent = parCellFormat.intProperty(CellShadingPercentProperty);
    if (percent <= 0 || percent >= 100)
        return colour;
    // Moves each channel towards white in whole numbers: at 20 percent, black gives 255 - 255 * 20
    // / 100 = 204. Percentages outside 1 to 99 have already returned the plain colour.
    auto mix = [&](int parChannel) { return 255 - (255 - parChannel) * percent / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Works on a copy of the format and assigns it back at the end. The cell properties are only read,
// so the call can be repeated after each change of them.
void UpdateCellLook(QTextFormat& parCellFormat)
{
    QTextTableCellFormat f = parCellFormat.toTableCellFormat();
    const int sides = f.intProperty(CellBordersProperty);
    const int type = f.intProperty(CellBorderTypeProperty);
    const int twips = f.intProperty(CellBorderWidthProperty);
    // At least 1 unit: 10 twips would be 0.67.
    const qreal width = twips > 0 ? std::max<qreal>(TwipsToUnits(twips), 1) : 1.0;
    const QTextFrameFormat::BorderStyle style = type == CellBorderDouble    ? QTextFrameFormat::BorderStyle_Double
                                                : type == CellBorderDotted ? QTextFrameFormat::BorderStyle_Dotted
                                                                           : QTextFrameFormat::BorderStyle_Solid;
    // Sides without a border are written too, with width 0 and no style, so that a border set by
    // an earlier call goes away.
    for (const CellSide side : {CellLeft, CellTop, CellRight, CellBottom}) {
        const bool on = sides & side;
        const QColor c = f.colorProperty(CellBorderColourProperty(side));
        const QBrush brush(f.hasProperty(CellBorderColourProperty(side)) && c.isValid() ? c : QColor(Qt::black));
        // A double border gets at least 3 units, enough for two strokes and the gap between them.
        const qreal w = on ? (style == QTextFrameFormat::BorderStyle_Double ? std::max<qreal>(width, 3) : width) : 0;
        const QTextFrameFormat::BorderStyle st = on ? style : QTextFrameFormat::BorderStyle_None;
        switch (side) {
        case CellLeft:
            f.setLeftBorder(w), f.setLeftBorderStyle(st), f.setLeftBorderBrush(brush);
            break;
        case CellTop:
            f.setTopBorder(w), f.setTopBorderStyle(st), f.setTopBorderBrush(brush);
            break;
        case CellRight:
            f.setRightBorder(w), f.setRightBorderStyle(st), f.setRightBorderBrush(brush);
            break;
        case CellBottom:
            f.setBottomBorder(w), f.setBottomBorderStyle(st), f.setBottomBorderBrush(brush);
            break;
        }
    }
    // Without the property the format keeps the padding it has; a stated 0 does set it to 0.
    if (f.hasProperty(CellBorderSpaceProperty)) {
        f.setTopPadding(TwipsToUnits(f.intProperty(CellBorderSpaceProperty)));
        f.setBottomPadding(TwipsToUnits(f.intProperty(CellBorderSpaceProperty)));
    }
    const QColor shading = CellShading(f);
    if (shading.isValid())
        f.setBackground(shading);
    else
        f.clearBackground();
    parCellFormat = f;
}

// Fields come in document order, which ReplaceMergeFields relies on. A paragraph end takes up a
// position of its own, so a field that crosses one gives an entry for each paragraph.
QList<MergeFieldRef> MergeFields(const QTextDocument& parDocument)
{
    QList<MergeFieldRef> fields;
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString name = f.charFormat().property(MergeFieldProperty).toString();
            if (name.isEmpty())
                continue;
            // Fragments of one field side by side (a format change inside it) are one field.
            if (!fields.isEmpty() && fields.last().Name == name
                && fields.last().Position + fields.last().Length == f.position()) {
                // A fragment at 5 of length 3 followed by one at 8 of length 2 becomes one field
                // at 5 of length 5. Two fields of the same name that touch are joined in the same
                // way.
                fields.last().Length += f.length();
                continue;
            }
            fields.append({name, f.position(), f.length()});
        }
    return fields;
}

void ReplaceMergeFields(QTextDocument& parDocument,
                        const std::function<QString(int, const QString&, const QString&)>& parValue)
{
    // The positions are taken once, up front, so parValue must leave the document as it is while
    // it is being asked.
    const QList<MergeFieldRef> fields = MergeFields(parDocument);
    // Values asked in field order, then written from the last field so that the positions of
    // the earlier ones hold.
    QStringList values;
    for (int i = 0; i < fields.size(); ++i) {
        QTextCursor cursor(&parDocument);
        cursor.setPosition(fields[i].Position);
        cursor.setPosition(fields[i].Position + fields[i].Length, QTextCursor::KeepAnchor);
        values << parValue(i, fields[i].Name, cursor.selectedText());
    }
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        const MergeFieldRef& field = fields.at(i);
        // The field's own format is that of its first character, the one before the cursor
        // placed after it (the field is a fragment of its own, so no character boundary is
        // looked up in its block's layout).
        QTextCursor cursor(&parDocument);
        // A cursor reports the format of the character before it, so Position + 1 gives that of
        // the field's first character; at Position itself it could be that of the text before the
        // field.
        cursor.setPosition(field.Position + 1);
        QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(field.Position);
        cursor.setPosition(field.Position + field.Length, QTextCursor::KeepAnchor);
        format.setProperty(MergeFieldProperty, field.Name);
        QString text = values.at(i);
        // A field never vanishes: an empty one would lose its place and name.
        if (text.isEmpty())
            text = QStringLiteral(" ");
        // insertText replaces the selected text, and the whole replacement takes the first
        // character's format: a change of format inside the field is not kept.
        cursor.insertText(text, format);
    }
}

}  // namespace rtf
