/*
 * Shows help pages as HTML, taking both their text and their pictures from the help archive. The
 * loading methods all end in CarregaFont, which keeps the source as received, drops the old
 * highlights, gives Qt a copy without comments and then fits the pictures. Fitting does nothing
 * while the view is hidden, so it runs again on every show and resize. Highlights are kept as
 * position ranges and painted over the document without changing it.
 */
#include "M72.VisorHTML.h"

#include "HelpArchive.h"
#include "HelpPages.h"

#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// A picture's own size, kept on its format the first time it is fitted.
constexpr int cAmpladaPropia = QTextFormat::UserProperty + 1;
constexpr int cAlcadaPropia = QTextFormat::UserProperty + 2;

}  // namespace

TM72VisorHTML::TM72VisorHTML(QWidget* AOwner)
    : QTextBrowser(AOwner)
{
    // With both settings off a click only emits anchorClicked and the page stays in place; the
    // lambda below hands the address on as text, if the owner has set a receiver.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page background takes the tooltip colour of the current palette.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    setPalette(paleta);
    PosaMidaFont(8);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& parUrl) {
        if (EnllacClicat)
            EnllacClicat(parUrl.toString());
    });
}

// Changes the default font only and reloads nothing; BtnTamanyFontClick loads its pages again
// after calling it.
void TM72VisorHTML::PosaMidaFont(int parMida)
{
    fMidaFont = parMida;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(parMida);
    document()->setDefaultFont(font);
}

// The name of a context's page may carry an anchor: from "a.htm#b" the '#' is at 5 and the anchor
// is "b". Without a '#' the index is -1 and the anchor comes back empty.
QString TM72VisorHTML::LlegeixPaginaIDH(int parNumIDH, bool parCalMostrarLinksaOperacio, QString* parAncoratge)
{
    const QString fitxer = DonaPaginaIDH(parNumIDH);
    const qsizetype coixinet = fitxer.indexOf(u'#');
    QByteArray pagina;
    LlegeixFitxerArxiuAjuda(fitxer, pagina);
    QString html = QString::fromLatin1(pagina);
    if (!parCalMostrarLinksaOperacio && TeEnllacosOperacio(html))
        html = AmagaEnllacosOperacio(html);
    if (parAncoratge)
        *parAncoratge = coixinet < 0 ? QString() : fitxer.mid(coixinet + 1);
    return html;
}

void TM72VisorHTML::CarregaIDH(int parNumIDH, bool parCalMostrarLinksaOperacio)
{
    QString ancoratge;
    const QString html = LlegeixPaginaIDH(parNumIDH, parCalMostrarLinksaOperacio, &ancoratge);
    CarregaFont(html, ancoratge);
}

void TM72VisorHTML::ConcatenaIDHs(const QList<int>& parNumsIDH)
{
    // The pages joined first and the document laid out once, not once per page.
    QString document = fFont;
    // Starts from the source already shown, so repeated calls keep adding; on a new view that
    // source is empty. Operation links are hidden in the added pages only.
    for (int numIDH : parNumsIDH)
        document = ConcatenaPagina(document, LlegeixPaginaIDH(numIDH, false, nullptr));
    CarregaFont(document, QString());
}

void TM72VisorHTML::CarregaHtml(const QString& parHtml)
{
    CarregaFont(parHtml, QString());
}

void TM72VisorHTML::CarregaFont(const QString& parHtml, const QString& parAncoratge)
{
    // The ranges are positions in the old document and mean nothing in the next one, so they go
    // first. Whoever wants highlights must ask for them again after loading.
    fRemarques.clear();
    setExtraSelections({});
    fFont = parHtml;
    // Qt's HTML reader drops the blank that follows a comment ("Empresas <!--link--> del"
    // would read "Empresasdel"), so the comments go before the page is shown.
    static const QRegularExpression comentaris(QStringLiteral("<!--.*?-->"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // The match is lazy and crosses line ends, so each comment stops at its own "-->" and the text
    // between two comments stays. It works on a copy: fFont keeps the comments for FontDocument
    // and for later appending.
    setHtml(QString(parHtml).remove(comentaris));
    // Pictures are fitted before the scroll, since a change in their height would move the anchor.
    AjustaImatgesAAmplada();
    if (!parAncoratge.isEmpty())
        scrollToAnchor(parAncoratge);
}

void TM72VisorHTML::RemarcaText(const QString& parText)
{
    fRemarques.clear();
    if (!parText.trimmed().isEmpty()) {
        QTextCursor cursor(document());
        for (;;) {
            // A search from a cursor with a selection goes on after that selection, so the loop
            // advances and matches do not overlap: "aa" in "aaaa" gives 0-2 and 2-4.
            cursor = document()->find(parText, cursor);
            if (cursor.isNull())
                break;
            fRemarques.append({cursor.selectionStart(), cursor.selectionEnd()});
        }
    }
    PintaRemarques();
}

void TM72VisorHTML::TreuRemarques()
{
    fRemarques.clear();
    PintaRemarques();
}

void TM72VisorHTML::PintaRemarques()
{
    QList<QTextEdit::ExtraSelection> seleccions;
    for (const auto& [inici, fi] : fRemarques) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(document());
        s.cursor.setPosition(inici);
        // Moving with KeepAnchor turns the stored pair into a selection from inici to fi.
        s.cursor.setPosition(fi, QTextCursor::KeepAnchor);
        s.format.setBackground(palette().color(QPalette::Highlight));
        s.format.setForeground(palette().color(QPalette::HighlightedText));
        seleccions.append(s);
    }
    setExtraSelections(seleccions);
    viewport()->update();
}

void TM72VisorHTML::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    AjustaImatgesAAmplada();
}

void TM72VisorHTML::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    AjustaImatgesAAmplada();
}

void TM72VisorHTML::AjustaImatgesAAmplada()
{
    // A view never laid out (a chapter put together to be printed) keeps the pictures' sizes.
    const int disponible = viewport()->width() - 2 * int(document()->documentMargin()) - 2;
    if (!isVisible() || disponible <= 0)
        return;
    QTextCursor cursor(document());
    // One edit block groups the format changes, so the layout is not redone for each picture.
    cursor.beginEditBlock();
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.hasProperty(cAmpladaPropia)) {
                QSizeF propia(format.width(), format.height());
                // A page may give no size for a picture; then it is read from the image itself.
                // One that cannot be read stays untouched and is tried again at the next fit.
                if (propia.width() <= 0 || propia.height() <= 0) {
                    const QImage imatge = QImage::fromData(loadResource(QTextDocument::ImageResource, QUrl(format.name())).toByteArray());
                    if (imatge.isNull())
                        continue;
                    propia = imatge.size();
                }
                format.setProperty(cAmpladaPropia, propia.width());
                format.setProperty(cAlcadaPropia, propia.height());
            }
            const qreal ample = format.doubleProperty(cAmpladaPropia);
            const qreal alt = format.doubleProperty(cAlcadaPropia);
            // The scale starts from the picture's own size, not the current one, so nothing is
            // lost on narrowing. With 400 available an 800x400 picture becomes 400x200; with 1000
            // available it returns to 800x400.
            const qreal escala = ample > disponible ? disponible / ample : 1.0;
            // Pictures already at the right width are skipped, unless their format has no height
            // yet.
            if (qFuzzyCompare(format.width(), ample * escala) && format.hasProperty(QTextFormat::ImageHeight))
                continue;
            format.setWidth(ample * escala);
            format.setHeight(alt * escala);
            cursor.setPosition(fragment.position());
            // Equal pictures in a row can share one fragment, so its whole length is selected.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

// The name must match the page's own spelling exactly, and the first picture with it decides; the
// width is cut to a whole number.
int TM72VisorHTML::AmpladaImatge(const QString& parNom) const
{
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == parNom)
                return int(format.toImageFormat().width());
        }
    return -1;
}

QVariant TM72VisorHTML::loadResource(int type, const QUrl& name)
{
    QByteArray dades;
    // Only the path of the address is looked up; a query or an anchor after it is ignored.
    if (LlegeixFitxerArxiuAjuda(name.path(), dades))
        return dades;
    // A name the archive lacks gives nothing, so the page is not broken by a stale answer.
    return type == QTextDocument::ImageResource ? QVariant() : QVariant(QByteArray());
}
