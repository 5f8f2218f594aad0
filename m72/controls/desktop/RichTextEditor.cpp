/*
 * Edits rich text in a QTextEdit while keeping the page and the headers and footers beside the
 * document. TextRic joins the three for writing, and loading or PosaTextRic splits them again, so
 * they must be replaced together. Spell checking is left to the main window, which is told of the
 * editor and of the shortcut keys through messages. Key presses pass first through the shortcuts
 * and then through the field check before QTextEdit inserts them.
 */
#include "RichTextEditor.h"

#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

namespace {

constexpr int cAlternaCorrector = -1, cCorregeixAra = -3;

// Null when there is no global object or main window; the callers then send nothing.
QObject* formulariPrincipal()
{
    return GLOB() ? GLOB()->FormulariPrincipal() : nullptr;
}

}  // namespace

tM72EditorRTF::tM72EditorRTF(QWidget* parent)
    : QTextEdit(parent)
    , Pagina(PaginaPerDefecte())
{
    setAcceptRichText(true);
    // The flag starts as true, so this call is what registers a new editor.
    PosaIgnorarSpellCheck(false);
}

rtf::PageSetup tM72EditorRTF::PaginaPerDefecte()
{
    rtf::PageSetup a4;
    a4.PaperWidth = rtf::CmToTwips(21);
    a4.PaperHeight = rtf::CmToTwips(29.7);
    a4.MarginLeft = rtf::CmToTwips(0.7);
    a4.MarginRight = rtf::CmToTwips(0.7);
    a4.MarginTop = rtf::CmToTwips(1);
    a4.MarginBottom = rtf::CmToTwips(1.5);
    return a4;
}

void tM72EditorRTF::PosaIgnorarSpellCheck(bool parIgnorar)
{
    fIgnorarSpellCheck = parIgnorar;
    if (QObject* principal = formulariPrincipal()) {
        tM72Missatge missatge(parIgnorar ? M72MSG_CorrectorTreuControl : M72MSG_CorrectorAfegeixControl, qintptr(this));
        // sendEvent returns once the message has been handled, so it can live on the stack.
        QCoreApplication::sendEvent(principal, &missatge);
    }
}

// The RTF is read straight into the editor's own document, which TextRic shares. The document
// margin is put back afterwards, and the page, headers and footers are taken over even when the
// reading reports failure.
bool tM72EditorRTF::CarregaRTF(const QByteArray& parRTF, QString* parError)
{
    rtf::RichText text = TextRic();
    const qreal marge = document()->documentMargin();
    const bool llegit = rtf::ReadRich(parRTF, text, parError);
    document()->setDocumentMargin(marge);
    Pagina = text.Page;
    CapcaleresPeus = text.HeadersFooters;
    return llegit;
}

rtf::RichText tM72EditorRTF::TextRic() const
{
    rtf::RichText text;
    // The empty deleter leaves the document with the editor, so the result is valid only while
    // that document exists.
    text.Body = std::shared_ptr<QTextDocument>(document(), [](QTextDocument*) {});
    text.Page = Pagina;
    text.HeadersFooters = CapcaleresPeus;
    return text;
}

void tM72EditorRTF::PosaTextRic(const rtf::RichText& parText)
{
    const rtf::RichText copia = parText.Clone();
    QTextDocument* document = copia.Body->clone(this);
    for (QTextBlock b = copia.Body->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat()) {
                const QUrl url(f.toImageFormat().name());
                // Registers each picture under the same URL in the new document, so that the image
                // names in the text find their data there.
                document->addResource(QTextDocument::ImageResource, url,
                                      copia.Body->resource(QTextDocument::ImageResource, url));
            }
    // Must come before setDocument, while this->document() is still the old one whose margin is
    // kept.
    document->setDocumentMargin(this->document()->documentMargin());
    setDocument(document);
    Pagina = copia.Page;
    CapcaleresPeus = copia.HeadersFooters;
}

bool tM72EditorRTF::CarregaFitxer(const QString& parFitxer, QString* parError)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly)) {
        if (parError)
            *parError = QStringLiteral("No se puede leer el fichero %1.").arg(parFitxer);
        return false;
    }
    return CarregaRTF(fitxer.readAll(), parError);
}

QByteArray tM72EditorRTF::RTF() const
{
    return rtf::WriteRich(TextRic());
}

bool tM72EditorRTF::GravaFitxer(const QString& parFitxer) const
{
    QSaveFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile writes to a temporary file and commit puts it in place; after a failed write
    // commit returns false and the earlier file stays.
    fitxer.write(RTF());
    return fitxer.commit();
}

void tM72EditorRTF::Imprimeix(QPagedPaintDevice& parDispositiu) const
{
    // A twip is a twentieth of a point, so 1440 twips give 72 points. ExactMatch keeps the size
    // from being replaced by a similar standard one.
    const QPageSize paper(QSizeF(Pagina.PaperWidth / 20.0, Pagina.PaperHeight / 20.0), QPageSize::Point, QString(),
                          QPageSize::ExactMatch);
    const QMarginsF marges(Pagina.MarginLeft / 20.0, Pagina.MarginTop / 20.0, Pagina.MarginRight / 20.0,
                           Pagina.MarginBottom / 20.0);
    const QPageLayout pagina(paper, QPageLayout::Portrait, marges, QPageLayout::Point, QMarginsF());
    parDispositiu.setPageLayout(pagina);
    // A paged copy: the printout's pages are the page's printable area, with no margins of the text
    // engine's own.
    std::unique_ptr<QTextDocument> copia(document()->clone());
    QTextFrameFormat marc = copia->rootFrame()->frameFormat();
    marc.setMargin(0);
    copia->rootFrame()->setFrameFormat(marc);
    const qreal dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96.0;
    // Converts points to the screen units the text is laid out in: at 96 dpi, 540 points become
    // 720. With a page size set, print keeps these page breaks and scales them to the device.
    copia->setPageSize(pagina.paintRect(QPageLayout::Point).size() * dpi / 72.0);
    copia->print(&parDispositiu);
}

void tM72EditorRTF::keyPressEvent(QKeyEvent* event)
{
    // Ctrl together with Alt is excluded because AltGr can arrive as that pair and must go on
    // typing characters.
    const bool control = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_P || event->key() == Qt::Key_O)) {
        if (QObject* principal = formulariPrincipal())
            QCoreApplication::postEvent(principal,
                                        new tM72Missatge(M72MSG_CorrectorActiu,
                                                         event->key() == Qt::Key_P ? cAlternaCorrector
                                                                                   : cCorregeixAra));
        event->accept();
        return;
    }
    // Has to run before the base class, which inserts the character with the format set here.
    SurtDeCampAlFinal(event);
    QTextEdit::keyPressEvent(event);
}

// What is typed at the end of a merge or page field follows the field instead of joining it:
// the caret takes the field's look without its mark. Inside a field, typing edits its text.
void tM72EditorRTF::SurtDeCampAlFinal(QKeyEvent* event)
{
    const bool escriu = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                        || (!event->text().isEmpty() && event->text().at(0).isPrint());
    QTextCursor cursor = textCursor();
    if (!escriu || cursor.hasSelection() || isReadOnly())
        return;
    // Inside a block this is the format of the character before the caret, so a caret just in
    // front of a field is not in it.
    const QTextCharFormat abans = cursor.charFormat();
    const bool enCamp = abans.hasProperty(rtf::MergeFieldProperty) || abans.hasProperty(rtf::PageFieldProperty);
    if (!enCamp)
        return;
    // Moving a copy one character on shows the format of the character after the caret. A
    // different field value there also counts as the end, so typing between two adjacent fields
    // joins neither.
    QTextCursor seguent(cursor);
    const bool alFinal = cursor.atBlockEnd() || !seguent.movePosition(QTextCursor::NextCharacter)
                         || seguent.charFormat().property(rtf::MergeFieldProperty) != abans.property(rtf::MergeFieldProperty)
                         || seguent.charFormat().property(rtf::PageFieldProperty) != abans.property(rtf::PageFieldProperty);
    if (!alFinal)
        return;
    QTextCharFormat fora = abans;
    // Only the field marks and the link go; font, size and colour carry on.
    fora.clearProperty(rtf::MergeFieldProperty);
    fora.clearProperty(rtf::PageFieldProperty);
    fora.clearProperty(QTextFormat::AnchorHref);
    fora.setAnchor(false);
    cursor.setCharFormat(fora);
    // textCursor() returned a copy, so the new format takes effect only when it is handed back.
    setTextCursor(cursor);
}
