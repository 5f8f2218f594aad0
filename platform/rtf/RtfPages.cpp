// Texts with headers and footers laid out in pages of their paper, and drawn line by line as
// text runs and pictures, so that every device keeps them as text.

#include "Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

namespace rtf {

namespace {

std::shared_ptr<QTextDocument> CloneDocument(const QTextDocument* parDocument)
{
    if (!parDocument)
        return nullptr;
    std::shared_ptr<QTextDocument> copy(parDocument->clone());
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

qreal LaidOutHeight(QTextDocument& parDocument, qreal parWidth)
{
    // Unhinted advances: the page is drawn on printers and PDF at other resolutions than the
    // screen's, and each run starts where the layout put it.
    parDocument.setUseDesignMetrics(true);
    parDocument.setDocumentMargin(0);
    parDocument.setTextWidth(parWidth);
    return parDocument.documentLayout()->documentSize().height();
}

QString FieldText(const QTextCharFormat& parFormat, const QString& parText, int parPage, int parCount)
{
    const QString page = parFormat.property(PageFieldProperty).toString();
    if (page == QLatin1String("PAGE"))
        return QString::number(parPage + 1);
    if (page == QLatin1String("NUMPAGES"))
        return QString::number(parCount);
    return parText;
}

// One line of a laid-out block drawn with its top at parTop.
void PaintLine(const QTextDocument& parDocument, const QTextBlock& parBlock, const QTextLine& parLine,
               const QPointF& parOrigin, int parPage, int parCount, PageSink& parSink)
{
    const QPointF blockPos = parBlock.layout()->position() + parOrigin;
    const int lineStart = parLine.textStart();
    const int lineEnd = lineStart + parLine.textLength();
    const qreal top = blockPos.y() + parLine.y();
    const bool justified = (parBlock.blockFormat().alignment() & Qt::AlignJustify) != 0;
    const QString blockText = parBlock.text();
    for (auto it = parBlock.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const int fs = std::max(fragment.position() - parBlock.position(), lineStart);
        const int fe = std::min(fragment.position() - parBlock.position() + fragment.length(), lineEnd);
        if (fs >= fe)
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                parDocument.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            const qreal x = blockPos.x() + parLine.cursorToX(fs);
            const qreal h = image.height();
            parSink.Picture(QRectF(x, top + parLine.ascent() - h, image.width(), h), picture);
            continue;
        }
        QFont font = format.font().resolve(parDocument.defaultFont());
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                               : QColor(Qt::black);
        const bool field = format.hasProperty(PageFieldProperty);
        // Runs split at tabs (and, in a justified paragraph, at blanks) so that each starts
        // where the layout put it.
        int runStart = fs;
        for (int i = fs; i <= fe; ++i) {
            const bool cut = i == fe || blockText.at(i) == u'\t' || blockText.at(i) == QChar::LineSeparator
                             || (justified && blockText.at(i) == u' ');
            if (!cut)
                continue;
            if (i > runStart) {
                QString text = blockText.mid(runStart, i - runStart);
                if (field)
                    text = FieldText(format, text, parPage, parCount);
                const qreal x1 = parLine.cursorToX(runStart);
                const qreal x2 = parLine.cursorToX(i);
                if (!text.trimmed().isEmpty())
                    parSink.Text(QRectF(blockPos.x() + x1, top, std::max<qreal>(x2 - x1, 1), parLine.height()), text,
                                 font, colour);
            }
            runStart = i + 1;
        }
    }
}

}  // namespace

bool HeaderFooter::Empty() const
{
    if (!Text)
        return true;
    for (QTextBlock b = Text->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() || !it.fragment().text().trimmed().isEmpty())
                return false;
    return true;
}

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
    for (const HeaderFooter& block : HeadersFooters)
        if (block.Kind == parKind)
            return &block;
    return nullptr;
}

void RichText::SetHeaderFooter(HeaderFooterKind parKind, PageRange parRange, std::shared_ptr<QTextDocument> parText)
{
    for (HeaderFooter& block : HeadersFooters)
        if (block.Kind == parKind && block.Range == parRange) {
            block.Text = std::move(parText);
            return;
        }
    HeadersFooters.append({parKind, parRange, std::move(parText)});
}

PageLayout::PageLayout(const RichText& parText) : fText(parText)
{
    const PageSetup& p = fText.Page;
    fBodyWidth = std::max<qreal>(TwipsToUnits(p.PaperWidth - p.MarginLeft - p.MarginRight), 10);
    LaidOutHeight(*fText.Body, fBodyWidth);
    for (const HeaderFooter& block : fText.HeadersFooters)
        if (block.Text)
            LaidOutHeight(*block.Text, fBodyWidth);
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

void PageLayout::paginate(int parCountGuess)
{
    fPages.clear();
    const PageSetup& p = fText.Page;
    auto bodyTop = [&](int parPage) {
        qreal top = TwipsToUnits(p.MarginTop);
        if (const HeaderFooter* header = blockFor(HeaderFooterKind::Header, parPage, parCountGuess))
            top = std::max(top, TwipsToUnits(p.MarginHeader) + header->Text->documentLayout()->documentSize().height());
        return top;
    };
    auto bodyBottom = [&](int parPage) {
        qreal bottom = TwipsToUnits(p.PaperHeight - p.MarginBottom);
        if (const HeaderFooter* footer = blockFor(HeaderFooterKind::Footer, parPage, parCountGuess))
            bottom = std::min(bottom, TwipsToUnits(p.PaperHeight - p.MarginFooter)
                                          - footer->Text->documentLayout()->documentSize().height());
        return bottom;
    };
    Page page;
    qreal pageStart = 0;
    qreal top = bodyTop(0);
    qreal room = bodyBottom(0) - top;
    bool empty = true;
    for (QTextBlock block = fText.Body->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        const bool breakBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal y = layout->position().y() + line.y();
            const bool forced = i == 0 && breakBefore && block != fText.Body->begin();
            if (!empty && (forced || y + line.height() - pageStart > room)) {
                fPages.append(page);
                page = Page();
                empty = true;
            }
            if (empty) {
                const int n = int(fPages.size());
                top = bodyTop(n);
                room = bodyBottom(n) - top;
                pageStart = y;
                page.Offset = top - y;
                empty = false;
            }
            page.Lines.append({block.blockNumber(), i});
        }
    }
    fPages.append(page);
}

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
    for (const LineRef& ref : page.Lines) {
        const QTextBlock block = fText.Body->findBlockByNumber(ref.Block);
        PaintLine(*fText.Body, block, block.layout()->lineAt(ref.Line), QPointF(left, page.Offset), parIndex, count,
                  parSink);
    }
    if (const HeaderFooter* footer = blockFor(HeaderFooterKind::Footer, parIndex, count)) {
        const qreal height = footer->Text->documentLayout()->documentSize().height();
        PaintDocument(*footer->Text, QPointF(left, TwipsToUnits(p.PaperHeight - p.MarginFooter) - height), parIndex,
                      count, parSink);
    }
}

void PaintDocument(const QTextDocument& parDocument, const QPointF& parOrigin, int parPage, int parCount,
                   PageSink& parSink)
{
    for (QTextBlock block = parDocument.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            PaintLine(parDocument, block, layout->lineAt(i), parOrigin, parPage, parCount, parSink);
    }
}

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
        QTextCursor cursor(&parDocument);
        cursor.setPosition(field.Position);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(field.Position);
        cursor.setPosition(field.Position + field.Length, QTextCursor::KeepAnchor);
        format.setProperty(MergeFieldProperty, field.Name);
        QString text = values.at(i);
        // A field never vanishes: an empty one would lose its place and name.
        if (text.isEmpty())
            text = QStringLiteral(" ");
        cursor.insertText(text, format);
    }
}

}  // namespace rtf
