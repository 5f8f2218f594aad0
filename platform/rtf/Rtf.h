#pragma once

// RTF read and write over QTextDocument, for the rich-text editor and the documents the
// installation ships ("TXREV.RTF"): character formats (font, size, bold, italic, underline,
// strike-out, colours, super- and subscript), paragraph formats (alignment, indents, spacing), the
// page size and margins in twips, hyperlinks and merge fields as RTF fields. Text outside ASCII
// travels as Windows-1252 bytes (\'xx) or, where that page lacks it, as \uN. Groups of destinations
// this layer does not know (pictures, style sheets, document information, any "\*" group) are
// skipped with their contents.

#include <QByteArray>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace rtf {

// Twips (1/1440 inch); RTF's own defaults: US Letter with 1.25" and 1" margins.
struct PageSetup {
    int PaperWidth = 12240;
    int PaperHeight = 15840;
    int MarginLeft = 1800;
    int MarginRight = 1800;
    int MarginTop = 1440;
    int MarginBottom = 1440;
    bool operator==(const PageSetup&) const = default;
};

// The character-format property that marks the text of a merge field; its value is the field's
// name.
constexpr int MergeFieldProperty = QTextFormat::UserProperty + 72;

// Reads parRtf into parDocument (cleared first) and answers the page it names. False, with a
// Spanish message in parError, when the bytes are not an RTF document (no "{\rtf" start or
// unbalanced groups); what was read up to the fault stays in the document.
bool Read(const QByteArray& parRtf, QTextDocument& parDocument, PageSetup* parPage = nullptr,
          QString* parError = nullptr);
// The RTF of the document on that page.
QByteArray Write(const QTextDocument& parDocument, const PageSetup& parPage);

// Twips and the document's layout units (pixels at 96 per inch, 15 twips each).
inline qreal TwipsToUnits(int parTwips)
{
    return parTwips / 15.0;
}
int UnitsToTwips(qreal parUnits);
// Centimetres to twips, rounded to the nearest twip (566.929 twips per centimetre).
int CmToTwips(double parCm);

}  // namespace rtf
