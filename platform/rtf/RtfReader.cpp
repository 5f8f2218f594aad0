// The RTF reader: a small tokenizer and a stack of group states that insert text runs into the
// document through one cursor.

#include "Rtf.h"

#include "CodePages.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace rtf {

// One unit is 15 twips, the size of a pixel at 96 to the inch (1440 / 96). The result is rounded,
// not cut: 10.5 units give 157.5 and so 158, and lround takes halves away from zero for negative
// values too.
int UnitsToTwips(qreal parUnits)
{
    return int(std::lround(parUnits * 15.0));
}

// The factor is 1440 twips to the inch over 2.54 cm, so 2.5 cm give 1417.3 and are returned as
// 1417.
int CmToTwips(double parCm)
{
    return int(std::lround(parCm * 566.929));
}

namespace {

// What becomes of the bytes and words of a group. A new group starts with its parent's
// destination, and a word inside the group may change it until the closing brace.
enum class Destination { Text, Skip, FontTable, ColourTable, FieldInstruction, FieldResult };

struct Field {
    QString Instruction;
    bool ResultSeen = false;
};

// The formatting and destination in force for one brace group. An opening brace copies the state
// and a closing one drops the copy, which is how a change such as \b ends with its group without
// being undone by hand.
struct GroupState {
    Destination Dest = Destination::Text;
    QTextCharFormat Char;
    QTextBlockFormat Block;
    int UnicodeSkip = 1;
    // An index and not a pointer, because the list of fields may move in memory as it grows. The
    // instruction and result groups get it by copying the state of the field's group.
    int FieldIndex = -1;  // the field this group belongs to
    // Cleared in each child copy, so that the closing of an instruction or result group isn't
    // taken for the end of the field itself.
    bool OpensField = false;
    bool InTable = false;  // \intbl: the paragraph is a table cell's
    int LineSpacing = 0;   // the last \sl, for a \slmult after it
};

// One cell of a row definition: its format and its right edge (twips from the margin).
struct CellDef {
    QTextTableCellFormat Format;
    int Right = 0;
};

// The hyperlink address of a field instruction, empty for another kind of field.
QString HyperlinkOf(const QString& parInstruction)
{
    // The address is either in quotes, where it may hold spaces, or runs to the next blank:
    // HYPERLINK "a b" gives a b, while HYPERLINK a b gives a. The static expression is built once.
    static const QRegularExpression link(QStringLiteral("^\\s*HYPERLINK\\s+(?:\"([^\"]*)\"|(\\S+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = link.match(parInstruction);
    if (!m.hasMatch())
        return QString();
    // With a quoted empty address both captures are empty, so the caller sees no hyperlink and
    // inserts the result as plain text.
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

// The name of a merge field's instruction, empty for another kind of field.
QString MergeFieldOf(const QString& parInstruction)
{
    // Switches after the name are left out: MERGEFIELD City \* MERGEFORMAT gives City.
    static const QRegularExpression merge(QStringLiteral("^\\s*MERGEFIELD\\s+(?:\"([^\"]*)\"|(\\S+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = merge.match(parInstruction);
    if (!m.hasMatch())
        return QString();
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

// The match is exact and minds the case. Some words here, such as header and pict, are tried first
// by Word() and reach this list just where that handling doesn't apply, for example a \pict inside
// a font table.
bool IsSkippedDestination(const QByteArray& parWord)
{
    static const QList<QByteArray> skipped = {
        "stylesheet",   "info",      "pict",      "header",    "headerl",
        "headerr",      "headerf",   "footer",    "footerl",   "footerr",
        "footerf",      "footnote",  "object",    "listtable", "listoverridetable",
        "rsidtbl",      "generator", "xmlnstbl",  "themedata", "colorschememapping",
        "latentstyles", "datastore", "mmathPr",   "pgdsctbl",  "filetbl",
        "revtbl",       "bkmkstart", "bkmkend",   "shp",       "nonshppict",
        "annotation",   "atnid",     "atnauthor", "comment",   "title",
        "subject",      "author",    "operator",  "keywords",  "doccomm",
        "company",      "userprops", "template",  "fldtype",   "objdata",
        "result",       "xe",        "tc",        "txe",       "pn",
        "pntext",       "listtext",  "formfield", "datafield", "blipuid",
    };
    return skipped.contains(parWord);
}

// The page-number kind of a field instruction, empty for another kind of field.
QString PageFieldOf(const QString& parInstruction)
{
    // The first word alone decides, so " page \* MERGEFORMAT " gives PAGE. Upper case makes the
    // comparison, and the value stored with the text, independent of how the field was typed.
    const QString word = parInstruction.trimmed().section(u' ', 0, 0).toUpper();
    return word == QLatin1String("PAGE") || word == QLatin1String("NUMPAGES") ? word : QString();
}

// The sides are bit flags that TableWord() combines with | and removes with & ~; 0 means that the
// word names no cell side, and the caller goes on to its next test.
int CellBorderSide(const QByteArray& parWord)
{
    if (parWord == "clbrdrl")
        return CellLeft;
    if (parWord == "clbrdrt")
        return CellTop;
    if (parWord == "clbrdrr")
        return CellRight;
    if (parWord == "clbrdrb")
        return CellBottom;
    return 0;
}

// A header or footer group read apart: its kind, the range its word names, its RTF.
struct RawHeaderFooter {
    HeaderFooterKind Kind;
    PageRange Range;
    QByteArray Rtf;
};

// Reads one RTF text into one document. Run() doesn't empty the group stack, the fonts, the
// colours or the fields, so a Reader serves for a single run. It keeps references to the bytes and
// the document, which must both outlive it.
class Reader {
public:
    Reader(const QByteArray& parRtf, QTextDocument& parDocument)
        : fIn(parRtf)
        , fDocument(parDocument)
        , fCursor(&parDocument)
    {
    }
    // A header's text: the fonts and colours of its document.
    Reader(const QByteArray& parRtf, QTextDocument& parDocument, const Reader& parParent)
        : Reader(parRtf, parDocument)
    {
        // A header's bytes are cut out of the main text and carry no tables of their own, so its
        // \f and \cf numbers can be resolved only with these copies.
        fFonts = parParent.fFonts;
        fColours = parParent.fColours;
        fInherited = true;
    }

    // Filled by Run() in the order in which the groups stand in the text, and turned into
    // documents by ReadHeadersFooters().
    QList<RawHeaderFooter> HeadersFooters;
    bool TitlePage = false;

    // The headers and footers read as documents of their own.
    void ReadHeadersFooters(RichText& parText)
    {
        // This must come after Run(): by then the font and colour tables are read and a \titlepg
        // is known even if it stands behind the header group.
        for (const RawHeaderFooter& raw : std::as_const(HeadersFooters)) {
            auto doc = std::make_shared<QTextDocument>();
            doc->setDocumentMargin(0);
            doc->setDefaultFont(fDocument.defaultFont());
            Reader sub(raw.Rtf, *doc, *this);
            // The page words and the error of a header have no effect outside it. What could be
            // read of a header is set even if its own run fails.
            PageSetup ignored;
            QString error;
            sub.Run(ignored, error);
            PageRange range = raw.Range;
            // With a title page the plain header leaves out page one: \header with \titlepg
            // becomes NotFirstPage, while \headerf stays FirstPage.
            if (range == PageRange::AllPages && TitlePage)
                range = PageRange::NotFirstPage;
            parText.SetHeaderFooter(raw.Kind, range, doc);
        }
    }

    // Returns false with a message when the text doesn't start as RTF or its groups don't balance.
    // In the second case the document keeps what was inserted up to there.
    bool Run(PageSetup& parPage, QString& parError)
    {
        fPage = &parPage;
        fDocument.clear();
        fPictures = 0;
        fTable = nullptr;
        fRowOpen = false;
        // Clearing the document removes the content the old cursor stood in, so a new one is made
        // at its start.
        fCursor = QTextCursor(&fDocument);
        int i = 0;
        while (i < fIn.size() && (fIn.at(i) == ' ' || fIn.at(i) == '\r' || fIn.at(i) == '\n' || fIn.at(i) == '\t'))
            ++i;
        // Whatever follows "{\rtf" is accepted, with or without a version number. Blanks and line
        // ends before it were passed over above.
        if (!fIn.mid(i).startsWith("{\\rtf")) {
            parError = QStringLiteral("El documento no está en formato RTF.");
            return false;
        }
        fPos = i;
        // A base state below the document's own group, so State() has an element to return from
        // the first byte on. While the document's group is open and no other, the stack has two
        // entries.
        fStack.append(GroupState());
        bool started = false;
        while (fPos < fIn.size()) {
            const char c = fIn.at(fPos);
            if (c == '{') {
                // Waiting bytes belong to the group that is current now, so they are inserted
                // before the stack changes; the same holds for the closing brace below.
                Flush();
                ++fPos;
                GroupState child = fStack.last();
                child.OpensField = false;
                fStack.append(child);
                started = true;
            } else if (c == '}') {
                Flush();
                ++fPos;
                // Two entries mean that this brace closes the document's group. EndDocument() runs
                // before the state is removed because it still needs that group's paragraph
                // format.
                if (fStack.size() == 2) {
                    EndDocument();
                    fStack.removeLast();
                    break;  // the document's own group closed: what follows is not RTF
                }
                CloseGroup();
            } else if (c == '\\') {
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                // Bare line ends in the source are no text; a paragraph ends with \par or with a
                // backslash before the line end.
                ++fPos;
            } else {
                Character(c);
                ++fPos;
            }
        }
        // Only the closing of the outermost group brings the stack back to one entry: "{\rtf1 a"
        // runs out of bytes with two and is refused.
        if (!started || fStack.size() != 1) {
            parError = QStringLiteral("El documento RTF está incompleto: sus grupos no se cierran.");
            return false;
        }
        return true;
    }

private:
    // The reference holds until a group is opened or closed.
    GroupState& State() { return fStack.last(); }

    // The last paragraph takes the format in force; a final \par ends it and opens none.
    void EndDocument()
    {
        // A \par opens the next block at once, so "{\rtf1 a\par}" stands at two blocks here and
        // the empty second one is joined to the first. Without a trailing \par the last block
        // still has to get its format.
        if (fTrailingParagraph && fDocument.blockCount() > 1)
            fCursor.deletePreviousChar();
        else
            fCursor.setBlockFormat(BlockFormat());
    }

    // The format of the paragraph that ends: the one in force, and a page break before it when
    // a \page opened it.
    QTextBlockFormat BlockFormat()
    {
        QTextBlockFormat format = State().Block;
        if (fBreakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Reading the format uses up the page break, so call this once for each paragraph that
        // ends; a second call would give the format without the break.
        fBreakBefore = false;
        return format;
    }

    void CloseGroup()
    {
        if (fStack.size() <= 1) {
            return;
        }
        const GroupState closed = fStack.takeLast();
        // A font whose name isn't ended by a semicolon is stored when its group closes. After a
        // semicolon the name is empty and nothing is stored twice.
        if (closed.Dest == Destination::FontTable && !fFontName.isEmpty())
            StoreFont();
        if (closed.OpensField && closed.FieldIndex >= 0) {
            // A merge field written without its result shows its name.
            Field& field = fFields[closed.FieldIndex];
            const QString merge = MergeFieldOf(field.Instruction);
            if (!field.ResultSeen && !merge.isEmpty()) {
                QTextCharFormat format = State().Char;
                format.setProperty(MergeFieldProperty, merge);
                fCursor.insertText(QStringLiteral("«%1»").arg(merge), format);
            } else if (const QString page = PageFieldOf(field.Instruction); !field.ResultSeen && !page.isEmpty()) {
                QTextCharFormat format = State().Char;
                format.setProperty(PageFieldProperty, page);
                fCursor.insertText(QStringLiteral("1"), format);
            }
        }
    }

    // Text bytes wait here until a control word or group ends the run: \'xx bytes of one run decode
    // together.
    void Character(char parByte)
    {
        // Sorts one byte by the destination of its group. It serves plain bytes, \'xx bytes and
        // escaped braces alike.
        switch (State().Dest) {
        case Destination::Skip:
        case Destination::ColourTable:
            // The semicolon ends a colour, and an entry without components becomes an invalid
            // colour that keeps its place: ";\red255;" gives an invalid entry 0 and red as entry
            // 1, so \cf1 is red.
            if (parByte == ';' && State().Dest == Destination::ColourTable) {
                fColours.append(fColourSet ? QColor(fRed, fGreen, fBlue) : QColor());
                fRed = fGreen = fBlue = 0;
                fColourSet = false;
            }
            return;
        case Destination::FontTable:
            if (parByte == ';')
                StoreFont();
            else
                fFontName += QChar::fromLatin1(parByte);
            return;
        default: fBytes.append(parByte);
        }
    }

    // The name goes under the last \f number read in the table, and a number that comes again
    // replaces its earlier name.
    void StoreFont()
    {
        fFonts[fFontNumber] = fFontName.trimmed();
        fFontName.clear();
    }

    void AppendText(const QString& parText)
    {
        if (parText.isEmpty())
            return;
        // The pieces are joined in the order read and are not shown. Text is recognised as a link,
        // merge field or page number later, from the joined string.
        if (State().Dest == Destination::FieldInstruction) {
            if (State().FieldIndex >= 0)
                fFields[State().FieldIndex].Instruction += parText;
            return;
        }
        // Some symbols, such as \~, get here from any destination; in a table or a skipped group
        // their text is dropped.
        if (State().Dest != Destination::Text && State().Dest != Destination::FieldResult)
            return;
        // This comes before the insertion because it may create the table or a row and move the
        // cursor into the cell.
        EnsureCell();
        QTextCharFormat format = State().Char;
        // The instruction is looked up again for each run, so a result split by formatting carries
        // the same link or property on every piece. It works because the instruction group stands
        // before the result group.
        if (State().Dest == Destination::FieldResult && State().FieldIndex >= 0) {
            const QString instruction = fFields.at(State().FieldIndex).Instruction;
            const QString link = HyperlinkOf(instruction);
            const QString merge = MergeFieldOf(instruction);
            if (!link.isEmpty()) {
                format.setAnchor(true);
                format.setAnchorHref(link);
            } else if (!merge.isEmpty()) {
                format.setProperty(MergeFieldProperty, merge);
            } else if (const QString page = PageFieldOf(instruction); !page.isEmpty()) {
                format.setProperty(PageFieldProperty, page);
            }
        }
        fCursor.insertText(parText, format);
        // Something now stands in the current paragraph, so EndDocument() must not remove it.
        fTrailingParagraph = false;
    }

    // Turns the waiting bytes into text with the state in force, and so must run before a word or
    // brace changes that state. The bytes are decoded as Windows-1252 whatever font or character
    // set the text names.
    void Flush()
    {
        if (fBytes.isEmpty())
            return;
        const QString text = DescodificaCodePage(fBytes, CodePage::Windows1252);
        fBytes.clear();
        AppendText(text);
    }

    void EndParagraph()
    {
        Flush();
        if (State().Dest != Destination::Text && State().Dest != Destination::FieldResult)
            return;
        // An empty table paragraph also needs its cell, or its block format would land before the
        // table.
        EnsureCell();
        // A paragraph takes the format in force when it ends.
        fCursor.setBlockFormat(BlockFormat());
        // The new block gets the plain state format and not BlockFormat(), so a page break stays
        // with the paragraph that ended and isn't carried to the next.
        fCursor.insertBlock(State().Block, State().Char);
        fTrailingParagraph = true;
    }

    // Enters with fPos on the backslash and leaves it behind the word, its number and one blank:
    // from "\fi-360 x" it takes fi and -360 and stops at x.
    void ControlWord()
    {
        ++fPos;  // the backslash
        if (fPos >= fIn.size())
            return;
        const char c = fIn.at(fPos);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++fPos;
            // No Flush() on this path, so that the bytes around a \'xx stay in one run; the
            // symbols that insert text themselves flush first.
            ControlSymbol(c);
            return;
        }
        const int start = fPos;
        while (fPos < fIn.size() && std::isalpha(static_cast<unsigned char>(fIn.at(fPos))))
            ++fPos;
        const QByteArray word = fIn.mid(start, fPos - start);
        bool hasValue = false;
        int value = 0;
        const int valueStart = fPos;
        // A minus without digits or a number too large for int fails to convert and leaves
        // hasValue false and value 0, although its characters are consumed.
        if (fPos < fIn.size() && (fIn.at(fPos) == '-' || std::isdigit(static_cast<unsigned char>(fIn.at(fPos))))) {
            ++fPos;
            while (fPos < fIn.size() && std::isdigit(static_cast<unsigned char>(fIn.at(fPos))))
                ++fPos;
            bool ok = false;
            value = fIn.mid(valueStart, fPos - valueStart).toInt(&ok);
            hasValue = ok;
        }
        // One blank belongs to the word as its end; a second one is text.
        if (fPos < fIn.size() && fIn.at(fPos) == ' ')
            ++fPos;
        // In "a\b c" the a must be inserted before \b changes the format, or it would turn bold as
        // well.
        Flush();
        Word(word, hasValue, value);
    }

    void ControlSymbol(char parSymbol)
    {
        switch (parSymbol) {
        case '\'': {
            // With fewer than two bytes left there is no whole code; the rest goes back to the
            // main loop.
            if (fPos + 2 > fIn.size())
                return;
            bool ok = false;
            const int byte = fIn.mid(fPos, 2).toInt(&ok, 16);
            fPos += 2;
            // Both characters are consumed even if they are not hexadecimal, and then nothing is
            // added.
            if (ok)
                Character(char(byte));
            return;
        }
        // Remembered until the next word, which it marks as one that may be skipped with its whole
        // group if it isn't known.
        case '*': fIgnorable = true; return;
        case '\\':
        case '{':
        case '}': Character(parSymbol); return;
        case '~':
            // The bytes before the symbol go in first; otherwise the no-break space would stand
            // ahead of them.
            Flush();
            AppendText(QString(QChar(0xA0)));
            return;
        case '_':
            Flush();
            AppendText(QString(QChar(0x2011)));
            return;
        case '\r':
        case '\n': EndParagraph(); return;
        default: return;  // \- optional hyphen and symbols of no meaning here
        }
    }

    // Changes the destination of the group that is open; its closing brace brings back the former
    // one.
    void EnterDestination(const QByteArray& parWord)
    {
        GroupState& s = State();
        const bool ignorable = fIgnorable;
        // Cleared before the first return, so that a \* inside a skipped group doesn't mark a word
        // further on.
        fIgnorable = false;
        // A skipped group stays skipped to its end: a font table or field inside it is not read.
        if (s.Dest == Destination::Skip)
            return;
        // The known destinations are tested before the \* mark, so a {\*\fldinst ...} is read
        // although it is marked as one that may be skipped.
        if (parWord == "fonttbl") {
            s.Dest = Destination::FontTable;
        } else if (parWord == "colortbl") {
            s.Dest = Destination::ColourTable;
        } else if (parWord == "field") {
            fFields.append(Field());
            // A field inside another's result gets its own index here; when its group closes, the
            // outer index is current again.
            s.FieldIndex = int(fFields.size()) - 1;
            s.OpensField = true;
        } else if (parWord == "fldinst") {
            s.Dest = Destination::FieldInstruction;
        } else if (parWord == "fldrslt") {
            s.Dest = Destination::FieldResult;
            if (s.FieldIndex >= 0)
                fFields[s.FieldIndex].ResultSeen = true;
        } else if (ignorable || IsSkippedDestination(parWord)) {
            // Either the word is on the list or it came after \* and isn't known here.
            s.Dest = Destination::Skip;
        }
    }

    // The bytes up to the end of the group that is open (its closing brace not taken).
    QByteArray RestOfGroup()
    {
        // From "a{b}c}d" it returns "a{b}c" and stops on the last brace, which is left for Run()
        // so that the group's state is taken off the stack in the usual way.
        const int start = fPos;
        int depth = 0;
        while (fPos < fIn.size()) {
            const char c = fIn.at(fPos);
            if (c == '\\') {
                // The byte after a backslash is passed unseen, so \{ and \} don't count as groups.
                // At the end of the input this steps one past it, which the std::min below takes
                // back.
                fPos += 2;
                continue;
            }
            // The closing test compares before it subtracts: at depth 1 the brace returns to depth
            // 0, and at depth 0 it is the end of the group sought.
            if (c == '{')
                ++depth;
            else if (c == '}' && depth-- == 0)
                break;
            ++fPos;
        }
        fPos = std::min(fPos, int(fIn.size()));
        return fIn.mid(start, fPos - start);
    }

    // Expects fPos just behind the word. Returns false with nothing consumed for other words;
    // otherwise the rest of the group is taken in one piece.
    bool HeaderFooterWord(const QByteArray& w, bool parIgnorable)
    {
        HeaderFooterKind kind;
        PageRange range;
        if (w == "header" || w == "footer") {
            range = PageRange::AllPages;
        } else if (w == "headerf" || w == "footerf") {
            range = PageRange::FirstPage;
        } else if (parIgnorable && (w == "headerlast" || w == "footerlast")) {
            // The last-page words count only with a \* before them; bare ones fall through and are
            // ignored as unknown words.
            range = PageRange::LastPage;
        } else {
            return false;
        }
        kind = w.startsWith("header") ? HeaderFooterKind::Header : HeaderFooterKind::Footer;
        const QByteArray body = RestOfGroup();
        // The wrapping makes the body a complete text that Run() accepts: {\header Hi} is kept as
        // {\rtf1 Hi}. A Reader for a header collects none, which ends the nesting at one level.
        if (State().Dest == Destination::Text && !fInherited)
            HeadersFooters.append({kind, range, "{\\rtf1 " + body + "}"});
        State().Dest = Destination::Skip;
        return true;
    }

    // A PNG or JPEG picture at the cursor, its size in twips from its goal and scale; other
    // kinds (metafiles) are passed over.
    void Picture()
    {
        const QByteArray body = RestOfGroup();
        // The content is already taken, so nothing but the closing brace should follow in this
        // group.
        State().Dest = Destination::Skip;
        QByteArray kind;
        QByteArray hex;
        // Depth counts the groups inside the picture. Their digits are not image data: hexadecimal
        // text in a nested group, added to the rest, would spoil the file.
        int goalW = 0, goalH = 0, scaleX = 100, scaleY = 100, depth = 0;
        for (int i = 0; i < body.size();) {
            const char c = body.at(i);
            if (c == '{') {
                ++depth;
                ++i;
            } else if (c == '}') {
                --depth;
                ++i;
            } else if (c == '\\') {
                int j = i + 1;
                while (j < body.size() && std::isalpha(uchar(body.at(j))))
                    ++j;
                const QByteArray word = body.mid(i + 1, j - i - 1);
                int k = j;
                if (k < body.size() && (body.at(k) == '-' || std::isdigit(uchar(body.at(k)))))
                    ++k;
                while (k < body.size() && std::isdigit(uchar(body.at(k))))
                    ++k;
                // A word without a number gives 0, which for a goal size means that none is set.
                const int number = body.mid(j, k - j).toInt();
                if (depth == 0) {
                    if (word == "pngblip")
                        kind = "png";
                    else if (word == "jpegblip")
                        kind = "jpeg";
                    else if (word == "picwgoal")
                        goalW = number;
                    else if (word == "pichgoal")
                        goalH = number;
                    else if (word == "picscalex" && number > 0)
                        scaleX = number;
                    else if (word == "picscaley" && number > 0)
                        scaleY = number;
                }
                // Moves on by at least two bytes, so a symbol such as \* without letters is passed
                // whole.
                i = std::max(k, i + 2);
                if (i < body.size() && body.at(i) == ' ')
                    ++i;
            } else {
                // Line ends and blanks between the digits fall out here.
                if (depth == 0 && std::isxdigit(uchar(c)))
                    hex += c;
                ++i;
            }
        }
        if (kind.isEmpty())
            return;
        const QByteArray bytes = QByteArray::fromHex(hex);
        QImage image;
        // Bytes that don't decode as the named kind add nothing to the document.
        if (!image.loadFromData(bytes, kind.constData()))
            return;
        // The counter makes the name unique within this document, so that one picture's resource
        // doesn't replace another's.
        const QString name = QStringLiteral("rtfpict://%1").arg(++fPictures);
        fDocument.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        // A goal of 1440 twips at a scale of 50 gives 720 twips. Without a goal a pixel counts as
        // one unit and the scale is not applied.
        format.setWidth(TwipsToUnits(goalW > 0 ? goalW * scaleX / 100 : UnitsToTwips(image.width())));
        format.setHeight(TwipsToUnits(goalH > 0 ? goalH * scaleY / 100 : UnitsToTwips(image.height())));
        // The undecoded image file travels with the format beside the decoded image in the
        // resource, together with its kind.
        format.setProperty(PictureBytesProperty, bytes);
        format.setProperty(PictureKindProperty, QString::fromLatin1(kind));
        EnsureCell();
        fCursor.insertImage(format);
        fTrailingParagraph = false;
    }

    // Carries out one control word. The order of the tests matters: headers and pictures come
    // first, because their words are also on the skip list, then destinations, then the two
    // tables, and formatting last.
    void Word(const QByteArray& w, bool hasValue, int value)
    {
        if (State().Dest != Destination::Skip) {
            const bool ignorable = fIgnorable;
            // On true the rest of the group is already consumed, and the \* mark with it.
            if (HeaderFooterWord(w, ignorable)) {
                fIgnorable = false;
                return;
            }
            // A word processor's picture group: its \pict is read, its metafile copy (nonshppict) not.
            if (w == "shppict" && ignorable) {
                // The group keeps its present destination, so the \pict group inside it is handled
                // like one that stands alone.
                fIgnorable = false;
                return;
            }
            if (w == "pict" && (State().Dest == Destination::Text || State().Dest == Destination::FieldResult)) {
                fIgnorable = false;
                Picture();
                return;
            }
        }
        static const QList<QByteArray> destinations = {"fonttbl", "colortbl", "field", "fldinst", "fldrslt"};
        // A pending \* sends any other word to EnterDestination(), which settles the mark; no
        // formatting word is carried out with it set.
        if (destinations.contains(w) || IsSkippedDestination(w) || fIgnorable) {
            EnterDestination(w);
            return;
        }
        GroupState& s = State();
        if (s.Dest == Destination::Skip)
            return;
        if (s.Dest == Destination::FontTable) {
            // The other words of a font entry, such as its family, are passed over, but they don't
            // break the name being gathered.
            if (w == "f")
                fFontNumber = value;
            return;
        }
        if (s.Dest == Destination::ColourTable) {
            // Components that aren't given stay 0: "\red255;" alone is pure red. The flag tells
            // black from an entry left empty.
            fColourSet = true;
            if (w == "red")
                fRed = value;
            else if (w == "green")
                fGreen = value;
            else if (w == "blue")
                fBlue = value;
            return;
        }
        // A switch word is on without a number: \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasValue || value != 0;
        // References into the top of the stack; they stay good because no word handled below opens
        // or closes a group.
        QTextCharFormat& ch = s.Char;
        QTextBlockFormat& bl = s.Block;
        if (TableWord(w, hasValue, value))
            return;
        if (w == "par") {
            EndParagraph();
        } else if (w == "page") {
            if (s.Dest == Destination::Text) {
                EndParagraph();
                // Set after EndParagraph(), which clears the flag through BlockFormat(); the other
                // way round the break would come before the paragraph that just ended.
                fBreakBefore = true;
            }
        } else if (w == "titlepg") {
            TitlePage = true;
        } else if (w == "headery") {
            fPage->MarginHeader = value;
        } else if (w == "footery") {
            fPage->MarginFooter = value;
        } else if (w == "line") {
            // A line break within the paragraph: the block and its format go on.
            AppendText(QString(QChar::LineSeparator));
        } else if (w == "tab") {
            AppendText(QStringLiteral("\t"));
        } else if (w == "u" && hasValue) {
            Flush();
            // The number is a signed 16-bit value, so codes above 32767 are written negative:
            // -3913 + 65536 = 61623, which is U+F0B7.
            AppendText(QString(QChar(char16_t(value < 0 ? value + 65536 : value))));
            SkipFallback(s.UnicodeSkip);
        } else if (w == "uc") {
            s.UnicodeSkip = std::max(0, value);
        } else if (w == "emdash") {
            AppendText(QString(QChar(0x2014)));
        } else if (w == "endash") {
            AppendText(QString(QChar(0x2013)));
        } else if (w == "lquote") {
            AppendText(QString(QChar(0x2018)));
        } else if (w == "rquote") {
            AppendText(QString(QChar(0x2019)));
        } else if (w == "ldblquote") {
            AppendText(QString(QChar(0x201C)));
        } else if (w == "rdblquote") {
            AppendText(QString(QChar(0x201D)));
        } else if (w == "bullet") {
            AppendText(QString(QChar(0x2022)));
        } else if (w == "plain") {
            ch = QTextCharFormat();
        } else if (w == "pard") {
            // Resets the paragraph but not a pending page break, so a \pard right after \page
            // doesn't lose it.
            bl = QTextBlockFormat();
            s.InTable = false;
            s.LineSpacing = 0;
        } else if (w == "sl") {
            // Twips: at least that much, or exactly when negative; 0 single spacing.
            s.LineSpacing = value;
            // \sl360 alone asks for at least 360 twips. A \slmult1 after it replaces that with 360
            // * 100 / 240 = 150 percent; the words must come in this order, since \slmult uses the
            // stored value.
            if (value == 0) {
                bl.clearProperty(QTextFormat::LineHeight);
                bl.clearProperty(QTextFormat::LineHeightType);
            } else
                bl.setLineHeight(TwipsToUnits(std::abs(value)),
                                 value > 0 ? QTextBlockFormat::MinimumHeight : QTextBlockFormat::FixedHeight);
        } else if (w == "slmult") {
            // A multiple of single spacing, 240 for one line.
            if (value == 1 && s.LineSpacing > 0)
                bl.setLineHeight(s.LineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        } else if (w == "b") {
            ch.setFontWeight(on ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            ch.setFontItalic(on);
        } else if (w == "ul") {
            ch.setFontUnderline(on);
        } else if (w == "ulnone") {
            ch.setFontUnderline(false);
        } else if (w == "strike") {
            ch.setFontStrikeOut(on);
        } else if (w == "super") {
            ch.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        } else if (w == "sub") {
            ch.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        } else if (w == "nosupersub") {
            ch.setVerticalAlignment(QTextCharFormat::AlignNormal);
        } else if (w == "fs" && hasValue && value > 0) {
            // The size comes in half points: \fs23 is 11.5 pt.
            ch.setFontPointSize(value / 2.0);
        } else if (w == "f" && hasValue) {
            // A number missing from the font table leaves the present font as it is.
            if (fFonts.contains(value))
                ch.setFontFamilies({fFonts.value(value)});
        } else if (w == "cf" && hasValue) {
            // Entry 0, a number outside the table and an invalid entry go back to the default text
            // colour.
            if (value > 0 && value < fColours.size() && fColours.at(value).isValid())
                ch.setForeground(fColours.at(value));
            else
                ch.clearForeground();
        } else if ((w == "highlight" || w == "cb" || w == "chcbpat") && hasValue) {
            // The three words share one background, so the last of them wins.
            if (value > 0 && value < fColours.size() && fColours.at(value).isValid())
                ch.setBackground(fColours.at(value));
            else
                ch.clearBackground();
        } else if (w == "ql") {
            bl.setAlignment(Qt::AlignLeft);
        } else if (w == "qr") {
            bl.setAlignment(Qt::AlignRight);
        } else if (w == "qc") {
            bl.setAlignment(Qt::AlignHCenter);
        } else if (w == "qj") {
            bl.setAlignment(Qt::AlignJustify);
        } else if (w == "li") {
            bl.setLeftMargin(TwipsToUnits(value));
        } else if (w == "ri") {
            bl.setRightMargin(TwipsToUnits(value));
        } else if (w == "fi") {
            // Counted from the left margin and often negative: \li720\fi-360 starts the first line
            // at 360 twips and the others at 720.
            bl.setTextIndent(TwipsToUnits(value));
        } else if (w == "sb") {
            bl.setTopMargin(TwipsToUnits(value));
        } else if (w == "sa") {
            bl.setBottomMargin(TwipsToUnits(value));
        } else if (w == "paperw" && value > 0) {
            // A size of zero or less is ignored, and a page word that doesn't occur leaves the
            // value in PageSetup as it was.
            fPage->PaperWidth = value;
        } else if (w == "paperh" && value > 0) {
            fPage->PaperHeight = value;
        } else if (w == "margl") {
            fPage->MarginLeft = value;
        } else if (w == "margr") {
            fPage->MarginRight = value;
        } else if (w == "margt") {
            fPage->MarginTop = value;
        } else if (w == "margb") {
            fPage->MarginBottom = value;
        }
        // Other words (character sets, document settings, revision marks) change nothing here.
    }

    // Text of a table paragraph goes to the cell in turn: the table is made at its first cell, a
    // row is added at the first cell after a \row; other text after a table ends it.
    void EnsureCell()
    {
        if (!State().InTable) {
            // Between rows the table is still remembered so that another row can join it; text
            // outside a table shows that none will. While a row is open the table is kept, and the
            // text stays in its cell.
            if (fTable && !fRowOpen)
                fTable = nullptr;
            return;
        }
        // The test below takes a block of length 1 as empty, holding just its end mark, and leaves
        // a document's only block alone.
        if (!fTable) {
            // The paragraph a \par opened before the table is the table's place, not a paragraph.
            if (fTrailingParagraph && fCursor.block().length() == 1 && fDocument.blockCount() > 1
                && !fCursor.currentTable())
                fCursor.deletePreviousChar();
            QTextTableFormat format;
            format.setBorder(0);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(0);
            format.setAlignment(Qt::AlignLeft);
            format.setLeftMargin(TwipsToUnits(fRowLeft));
            // The columns come from the \cellx words read so far, with at least one, so text
            // marked \intbl without a row definition still gets a table.
            fTable = fCursor.insertTable(1, std::max<int>(1, int(fRowDef.size())), format);
            fRow = 0;
            fCol = 0;
            fRowOpen = true;
            fCursor = fTable->cellAt(0, 0).firstCursorPosition();
        } else if (!fRowOpen) {
            fTable->appendRows(1);
            ++fRow;
            fCol = 0;
            fRowOpen = true;
            // A wider row widens the whole table; in a narrower one the last cells stay empty.
            if (fRowDef.size() > fTable->columns())
                fTable->appendColumns(int(fRowDef.size()) - fTable->columns());
            fCursor = fTable->cellAt(fRow, 0).firstCursorPosition();
        }
        // More \cell words than defined cells: with two columns and fCol at 2, one column is added
        // and the cursor moves into it.
        if (fCol >= fTable->columns()) {
            fTable->appendColumns(fCol - fTable->columns() + 1);
            fCursor = fTable->cellAt(fRow, fCol).firstCursorPosition();
        }
        fTrailingParagraph = false;
    }

    void EndCell()
    {
        if (State().Dest != Destination::Text)
            return;
        // The flag is put back so that text after a lone \cell isn't taken for table text.
        const bool inTable = State().InTable;
        State().InTable = true;  // a \cell is a table's even without \intbl
        EnsureCell();
        State().InTable = inTable;
        // The last paragraph of a cell ends with \cell and not with \par, so it gets its format
        // here.
        fCursor.setBlockFormat(BlockFormat());
        ++fCol;
        // After the last column the cursor stays where it is; a column is added by EnsureCell()
        // only if more content comes.
        if (fCol < fTable->columns())
            fCursor = fTable->cellAt(fRow, fCol).firstCursorPosition();
        fTrailingParagraph = false;
    }

    // The row takes the cell formats and, the first, the column widths of its definition; what
    // follows goes after the table.
    void EndRow()
    {
        // A \row with no cell begun, or a second one in a row, has no effect.
        if (State().Dest != Destination::Text || !fTable || !fRowOpen)
            return;
        // Widths are differences of right edges: with \trleft0, \cellx2000 and \cellx5000 they are
        // 2000 and 3000 twips. Edges that are equal or run backwards give 15 twips. The definition
        // used is the one in force at \row.
        int left = fRowLeft;
        QList<QTextLength> widths;
        for (int c = 0; c < fRowDef.size() && c < fTable->columns(); ++c) {
            QTextTableCellFormat format = fRowDef.at(c).Format;
            const qreal padding = TwipsToUnits(fRowGap);
            format.setLeftPadding(padding);
            format.setRightPadding(padding);
            UpdateCellLook(format);
            fTable->cellAt(fRow, c).setFormat(format);
            widths << QTextLength(QTextLength::FixedLength, TwipsToUnits(std::max(fRowDef.at(c).Right - left, 15)));
            left = fRowDef.at(c).Right;
        }
        // The table has one set of column widths, and its first row fixes it. Columns without a
        // definition share the room that is left.
        if (fRow == 0 && !widths.isEmpty()) {
            QTextTableFormat format = fTable->format();
            while (widths.size() < fTable->columns())
                widths << QTextLength(QTextLength::VariableLength, 0);
            format.setColumnWidthConstraints(widths);
            fTable->setFormat(format);
        }
        // fTable is kept, so the next table paragraph appends a row instead of starting another
        // table.
        fRowOpen = false;
        // The last position is still inside the last cell; the next block is the paragraph behind
        // the table.
        fCursor = fTable->lastCursorPosition();
        fCursor.movePosition(QTextCursor::NextBlock);
    }

    // Words of the row definition; false for any other word.
    bool TableWord(const QByteArray& w, bool hasValue, int value)
    {
        // Starts a new definition and leaves the table alone. Without another \trowd, later rows
        // use the old one again.
        if (w == "trowd") {
            fRowDef.clear();
            fCellDef = CellDef();
            fBorderSide = 0;
            fRowLeft = 0;
            fRowGap = 0;
        } else if (w == "trgaph") {
            fRowGap = std::max(0, value);
        } else if (w == "trleft") {
            fRowLeft = value;
        } else if (const int side = CellBorderSide(w)) {
            // The border words that follow describe this side until another side, a paragraph
            // border or the end of the cell definition.
            fBorderSide = side;
            QTextTableCellFormat& f = fCellDef.Format;
            f.setProperty(CellBordersProperty, f.intProperty(CellBordersProperty) | side);
        } else if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "box") {
            fBorderSide = -1;  // a paragraph's border: not kept
        } else if (w == "brdrs" || w == "brdrth" || w == "brdrsh" || w == "brdrdash" || w == "brdrdb"
                   || w == "brdrdot") {
            // The type, width and spacing are held once for the cell, so the last side to give
            // them decides; only the colour is stored side by side. Kinds other than double and
            // dotted are stored as 0.
            if (fBorderSide > 0)
                fCellDef.Format.setProperty(CellBorderTypeProperty, w == "brdrdb"    ? CellBorderDouble
                                                                    : w == "brdrdot" ? CellBorderDotted
                                                                                     : 0);
        } else if (w == "brdrnone") {
            if (fBorderSide > 0) {
                // Takes back the bit that the side's own word has just set.
                QTextTableCellFormat& f = fCellDef.Format;
                f.setProperty(CellBordersProperty, f.intProperty(CellBordersProperty) & ~fBorderSide);
            }
        } else if (w == "brdrw") {
            if (fBorderSide > 0 && hasValue)
                fCellDef.Format.setProperty(CellBorderWidthProperty, value);
        } else if (w == "brsp") {
            if (fBorderSide > 0 && hasValue)
                fCellDef.Format.setProperty(CellBorderSpaceProperty, value);
        } else if (w == "brdrcf") {
            if (fBorderSide > 0 && value > 0 && value < fColours.size() && fColours.at(value).isValid())
                fCellDef.Format.setProperty(CellBorderColourProperty(CellSide(fBorderSide)), fColours.at(value));
        } else if (w == "clcbpat") {
            if (value > 0 && value < fColours.size() && fColours.at(value).isValid())
                fCellDef.Format.setProperty(CellShadingColourProperty, fColours.at(value));
        } else if (w == "clshdng") {
            // The value is in hundredths of a percent: 2500 gives 25, and anything above 10000 is
            // held at 100.
            if (value > 0)
                fCellDef.Format.setProperty(CellShadingPercentProperty, std::min(100, value / 100));
        } else if (w == "cellx") {
            // \cellx closes a cell's definition, so the words for its borders and shading must
            // stand before it. The next cell starts empty.
            fCellDef.Right = value;
            fRowDef.append(fCellDef);
            fCellDef = CellDef();
            fBorderSide = 0;
        } else if (w == "intbl") {
            State().InTable = true;
        } else if (w == "cell") {
            EndCell();
        } else if (w == "row") {
            EndRow();
        } else {
            return false;
        }
        return true;
    }

    // The characters that stand for a \uN where the reader cannot show it: skipped.
    void SkipFallback(int parCount)
    {
        for (int n = 0; n < parCount && fPos < fIn.size();) {
            const char c = fIn.at(fPos);
            // A brace ends the skipping early, because Run() has to see it to keep the stack in
            // step.
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                // A \'xx is four bytes long but counts as one character.
                if (fPos + 1 < fIn.size() && fIn.at(fPos + 1) == '\'')
                    fPos += 4;
                else {
                    // A whole control word with its number and closing blank also counts as one.
                    ++fPos;
                    while (fPos < fIn.size() && std::isalpha(static_cast<unsigned char>(fIn.at(fPos))))
                        ++fPos;
                    while (fPos < fIn.size()
                           && (fIn.at(fPos) == '-' || std::isdigit(static_cast<unsigned char>(fIn.at(fPos)))))
                        ++fPos;
                    if (fPos < fIn.size() && fIn.at(fPos) == ' ')
                        ++fPos;
                }
            } else {
                ++fPos;
            }
            ++n;
        }
    }

    const QByteArray& fIn;
    QTextDocument& fDocument;
    QTextCursor fCursor;
    // The caller's page setup, set by Run() before the first word is read.
    PageSetup* fPage = nullptr;
    int fPos = 0;
    QList<GroupState> fStack;
    // Text not yet decoded; it must be emptied through Flush() before the state it belongs to
    // changes.
    QByteArray fBytes;
    bool fIgnorable = false;
    // True while the cursor stands in a paragraph that a \par opened and nothing has filled.
    bool fTrailingParagraph = false;
    QHash<int, QString> fFonts;
    int fFontNumber = 0;
    QString fFontName;
    // The position in the list is the colour's number, so entries without a value must be kept.
    QList<QColor> fColours;
    int fRed = 0, fGreen = 0, fBlue = 0;
    bool fColourSet = false;
    // Entries are added and not removed, so the indexes held in the group states stay valid.
    QList<Field> fFields;
    bool fBreakBefore = false;
    bool fInherited = false;
    int fPictures = 0;
    // The row definition in force and the table being read.
    QList<CellDef> fRowDef;
    CellDef fCellDef;
    int fBorderSide = 0;  // the cell side that border words describe; -1 a paragraph's
    int fRowLeft = 0;
    int fRowGap = 0;
    // Owned by the document. Null when no table is open to further rows.
    QTextTable* fTable = nullptr;
    int fRow = -1;
    int fCol = 0;
    // True from the first content of a row up to its \row.
    bool fRowOpen = false;
};

}  // namespace

// Needs a Body document in parText and replaces its content, page setup and headers. The result
// and the error speak of the main text alone.
bool ReadRich(const QByteArray& parRtf, RichText& parText, QString* parError)
{
    parText.HeadersFooters.clear();
    parText.Page = PageSetup();
    parText.Body->setDocumentMargin(0);
    QString error;
    Reader reader(parRtf, *parText.Body);
    const bool ok = reader.Run(parText.Page, error);
    // Also done after a failed run, so headers collected before the failure are kept with the text
    // read so far.
    reader.ReadHeadersFooters(parText);
    if (parError)
        *parError = error;
    return ok;
}

// The plain form: headers and footers are cut out of the text but not handed on. The page setup
// and the error are optional, and both are filled on failure as well, the error being empty on
// success.
bool Read(const QByteArray& parRtf, QTextDocument& parDocument, PageSetup* parPage, QString* parError)
{
    PageSetup page;
    QString error;
    Reader reader(parRtf, parDocument);
    const bool ok = reader.Run(page, error);
    if (parPage)
        *parPage = page;
    if (parError)
        *parError = error;
    return ok;
}

}  // namespace rtf
