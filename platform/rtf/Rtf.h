#pragma once

// RTF read and write over QTextDocument, for the rich-text editor and the documents the
// installation ships ("TXREV.RTF"): character formats (font, size, bold, italic, underline,
// strike-out, colours, super- and subscript), paragraph formats (alignment, indents, spacing), the
// page size and margins in twips, hyperlinks and merge fields as RTF fields. Text outside ASCII
// travels as Windows-1252 bytes (\'xx) or, where that page lacks it, as \uN. Groups of destinations
// this layer does not know (pictures, style sheets, document information, any "\*" group) are
// skipped with their contents.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextFormat>

#include <functional>
#include <memory>

class QPainter;
class QTextDocument;
class QTextTable;

namespace rtf {

// Twips (1/1440 inch); RTF's own defaults: US Letter with 1.25" and 1" margins.
struct PageSetup {
    int PaperWidth = 12240;
    int PaperHeight = 15840;
    int MarginLeft = 1800;
    int MarginRight = 1800;
    int MarginTop = 1440;
    int MarginBottom = 1440;
    // Distance of a header's top from the paper's top, of a footer's bottom from its bottom.
    int MarginHeader = 720;
    int MarginFooter = 720;
    bool operator==(const PageSetup&) const = default;
};

// The character-format property that marks the text of a merge field; its value is the field's
// name.
constexpr int MergeFieldProperty = QTextFormat::UserProperty + 72;
// The character-format property of a page-number field: "PAGE" or "NUMPAGES".
constexpr int PageFieldProperty = QTextFormat::UserProperty + 73;
// The image-format properties of a picture read from RTF: its bytes and their kind ("png",
// "jpeg"), written back as they came.
constexpr int PictureBytesProperty = QTextFormat::UserProperty + 74;
constexpr int PictureKindProperty = QTextFormat::UserProperty + 75;

// A table cell's borders and shading, as its cell format (QTextTableCellFormat) keeps them for
// the RTF: the sides that have a border (1 left, 2 top, 4 right, 8 bottom), the border kind (0
// single, 4 double, 5 dotted), its width and its distance from the text in twips, each side's
// colour (none: automatic, black), the shading colour and its percentage (0: the plain colour).
constexpr int CellBordersProperty = QTextFormat::UserProperty + 76;
constexpr int CellBorderTypeProperty = QTextFormat::UserProperty + 77;
constexpr int CellBorderWidthProperty = QTextFormat::UserProperty + 78;
constexpr int CellBorderSpaceProperty = QTextFormat::UserProperty + 79;
constexpr int CellBorderColourLeftProperty = QTextFormat::UserProperty + 80;
constexpr int CellBorderColourTopProperty = QTextFormat::UserProperty + 81;
constexpr int CellBorderColourRightProperty = QTextFormat::UserProperty + 82;
constexpr int CellBorderColourBottomProperty = QTextFormat::UserProperty + 83;
constexpr int CellShadingColourProperty = QTextFormat::UserProperty + 84;
constexpr int CellShadingPercentProperty = QTextFormat::UserProperty + 85;
enum CellSide { CellLeft = 1, CellTop = 2, CellRight = 4, CellBottom = 8 };
constexpr int CellBorderDouble = 4;
constexpr int CellBorderDotted = 5;
// The colour property of one side (CellLeft ... CellBottom).
int CellBorderColourProperty(CellSide parSide);
// Sets the text engine's own borders, padding and background of a cell from the properties
// above, so that an editor shows what the RTF says.
void UpdateCellLook(QTextFormat& parCellFormat);
// The shading of a cell as it is painted: the colour lightened by its percentage; invalid when
// the cell has none.
QColor CellShading(const QTextFormat& parCellFormat);

// Reads parRtf into parDocument (cleared first) and answers the page it names. False, with a
// Spanish message in parError, when the bytes are not an RTF document (no "{\rtf" start or
// unbalanced groups); what was read up to the fault stays in the document.
bool Read(const QByteArray& parRtf, QTextDocument& parDocument, PageSetup* parPage = nullptr,
          QString* parError = nullptr);
// The RTF of the document on that page.
QByteArray Write(const QTextDocument& parDocument, const PageSetup& parPage);

// A text with its page, headers and footers. Header and footer texts are documents of their
// own; each covers a range of the pages.
enum class HeaderFooterKind { Header, Footer };
enum class PageRange { AllPages, FirstPage, NotFirstPage, LastPage };
struct HeaderFooter {
    HeaderFooterKind Kind = HeaderFooterKind::Header;
    PageRange Range = PageRange::AllPages;
    std::shared_ptr<QTextDocument> Text;
    // No visible character (blanks and paragraph ends only, no picture).
    bool Empty() const;
};

struct RichText {
    RichText();
    std::shared_ptr<QTextDocument> Body;
    PageSetup Page;
    QList<HeaderFooter> HeadersFooters;

    // A copy that shares no document with this one.
    RichText Clone() const;
    // The first block of that kind, or null.
    const HeaderFooter* First(HeaderFooterKind parKind) const;
    // Sets (or replaces) the text of that kind and range.
    void SetHeaderFooter(HeaderFooterKind parKind, PageRange parRange, std::shared_ptr<QTextDocument> parText);
};

// Tables are rows of cells (\trowd ... \cellx, \intbl ... \cell, \row) with per-side cell
// borders and shading; line spacing (\sl, \slmult) is the block's line height.
//
// Reads the whole text: body, page, headers and footers ("\header" all pages, or every page but
// the first under "\titlepg"; "\headerf" the first page; our "\*\headerlast" the last), PNG and
// JPEG pictures, page breaks, PAGE fields and tables. False with a Spanish message as Read.
bool ReadRich(const QByteArray& parRtf, RichText& parText, QString* parError = nullptr);
QByteArray WriteRich(const RichText& parText);

// What a laid-out page is drawn as, in layout units from the paper's top left corner.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) = 0;
    virtual void Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour) = 0;
    virtual void Picture(const QRectF& parRect, const QImage& parImage) = 0;
    // A filled rectangle (a cell's shading); by default a one-pixel picture stretched over it.
    virtual void Fill(const QRectF& parRect, const QColor& parColour);
};

// A sink that draws straight on a painter, in the painter's own units (a page of the layout at
// the painter's scale): the plain drawing a mailing's page or a bare run needs.
class PainterSink final : public PageSink {
public:
    explicit PainterSink(QPainter& parPainter) : fPainter(parPainter) {}
    void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) override;
    void Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour) override;
    void Picture(const QRectF& parRect, const QImage& parImage) override;

private:
    QPainter& fPainter;
};

// The text laid out in pages of its paper: the body between the margins, pushed below a taller
// header and kept above a taller footer; page breaks start a page; a line (or a table row) never
// splits.
class PageLayout {
public:
    explicit PageLayout(const RichText& parText);
    int PageCount() const { return int(fPages.size()); }
    // Draws page parIndex (from 0): header, body lines, footer, PAGE fields as the page's number.
    void PaintPage(int parIndex, PageSink& parSink) const;
    // The paper in layout units.
    QSizeF PaperSize() const;

private:
    struct LineRef {
        int Block = 0;
        int Line = 0;
    };
    struct RowRef {
        const QTextTable* Table = nullptr;
        int Row = 0;
    };
    struct Page {
        QList<LineRef> Lines;
        QList<RowRef> Rows;  // table rows whose shading and borders the page draws
        qreal Offset = 0;    // added to a body line's document y
    };
    const HeaderFooter* blockFor(HeaderFooterKind parKind, int parPage, int parCount) const;
    void paginate(int parCountGuess);

    RichText fText;
    qreal fBodyWidth = 0;
    QList<Page> fPages;
};

// Draws the lines of a laid-out document at parOrigin, with its tables' shading and borders;
// parPage and parCount fill PAGE fields.
void PaintDocument(const QTextDocument& parDocument, const QPointF& parOrigin, int parPage, int parCount,
                   PageSink& parSink);

// Lays a document out as PaintDocument draws it, at a width in layout units; answers its height
// in layout units. The text engine's own positions (block rectangles, line tops) are then
// LayoutScale() times layout units.
qreal LayOutDocument(QTextDocument& parDocument, qreal parWidth);
qreal LayoutScale();

// Merge fields of a text in order: each field's name and its text's position.
struct MergeFieldRef {
    QString Name;
    int Position = 0;
    int Length = 0;
};
QList<MergeFieldRef> MergeFields(const QTextDocument& parDocument);
// Replaces the text of every merge field by what parValue answers for it (name, current text);
// the replacement keeps the field's format and name.
void ReplaceMergeFields(QTextDocument& parDocument,
                        const std::function<QString(int parIndex, const QString& parName, const QString& parText)>& parValue);

// Twips and the document's layout units (pixels at 96 per inch, 15 twips each).
inline qreal TwipsToUnits(int parTwips)
{
    return parTwips / 15.0;
}
int UnitsToTwips(qreal parUnits);
// Centimetres to twips, rounded to the nearest twip (566.929 twips per centimetre).
int CmToTwips(double parCm);

}  // namespace rtf
