#include "M72.VisorHTML.h"

#include "HelpArchive.h"
#include "HelpPages.h"

#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TM72VisorHTML::TM72VisorHTML(QWidget* AOwner)
    : QTextBrowser(AOwner)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    setPalette(paleta);
    PosaMidaFont(8);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& parUrl) {
        if (EnllacClicat)
            EnllacClicat(parUrl.toString());
    });
}

void TM72VisorHTML::PosaMidaFont(int parMida)
{
    fMidaFont = parMida;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(parMida);
    document()->setDefaultFont(font);
}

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
    fRemarques.clear();
    setExtraSelections({});
    fFont = parHtml;
    // Qt's HTML reader drops the blank that follows a comment ("Empresas <!--link--> del"
    // would read "Empresasdel"), so the comments go before the page is shown.
    static const QRegularExpression comentaris(QStringLiteral("<!--.*?-->"),
                                               QRegularExpression::DotMatchesEverythingOption);
    setHtml(QString(parHtml).remove(comentaris));
    if (!parAncoratge.isEmpty())
        scrollToAnchor(parAncoratge);
}

void TM72VisorHTML::RemarcaText(const QString& parText)
{
    fRemarques.clear();
    if (!parText.trimmed().isEmpty()) {
        QTextCursor cursor(document());
        for (;;) {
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
        s.cursor.setPosition(fi, QTextCursor::KeepAnchor);
        s.format.setBackground(palette().color(QPalette::Highlight));
        s.format.setForeground(palette().color(QPalette::HighlightedText));
        seleccions.append(s);
    }
    setExtraSelections(seleccions);
    viewport()->update();
}

QVariant TM72VisorHTML::loadResource(int type, const QUrl& name)
{
    QByteArray dades;
    if (LlegeixFitxerArxiuAjuda(name.path(), dades))
        return dades;
    // A name the archive lacks gives nothing, so the page is not broken by a stale answer.
    return type == QTextDocument::ImageResource ? QVariant() : QVariant(QByteArray());
}
