/*
 * Edits and searches the HTML of help pages as plain text, without an HTML parser, and keeps the
 * list of pages visited. The text functions hold no state: each takes its strings and returns a
 * new one, or an empty string or 0 when a marker it needs is absent. They depend on the exact
 * spelling of the markup in the pages, so a change of spacing or attribute order there stops a
 * match without any error. The history is a list with a current index that Anterior and Seguent
 * move.
 */
#include "HelpPages.h"

#include "M72.Defs.Funcions.h"

namespace {

const QString cEnllacOperacio = QStringLiteral("<a href=\"javascript:hhctrl_");

// The tolerant number at the start of parText (leading digits; 0 when none).
int numeroInicial(const QString& parText)
{
    // At most 100 digits are taken, which bounds the text handed to the conversion.
    qsizetype n = 0;
    while (n < parText.size() && n < 100 && parText.at(n).isDigit())
        ++n;
    return n == 0 ? 0 : TexteAEnter(parText.left(n));
}

}  // namespace

bool TeEnllacosOperacio(const QString& parHtml)
{
    return !parHtml.trimmed().isEmpty() && parHtml.contains(cEnllacOperacio);
}

QString AmagaEnllacosOperacio(const QString& parHtml)
{
    QString html = parHtml;
    // The opening "<!--" is written here and in the next replacement, the closing "-->" with the
    // image that ends the link. This longer pattern goes first, and its "hrefq9" and lost space
    // keep the second from matching the same link again.
    html.replace(QStringLiteral(" </span><a href=\"javascript:hhctrl_"),
                 QStringLiteral("</span><!--<a hrefq9=\"javascript:hhctrl_"));
    html.replace(QStringLiteral(" <a href=\"javascript:hhctrl_"), QStringLiteral("<!--<a href=\"javascript:hhctrl_"));
    html.replace(QStringLiteral("<img src=\"linkchmq9.png\" width=\"9\" height=\"10\" border=\"0\" alt=\"\"></a>"),
                 QStringLiteral("</a>-->"));
    html.replace(QStringLiteral("</a>-->  "), QStringLiteral("</a>--> "));
    return html;
}

QString ConcatenaPagina(const QString& parDocument, const QString& parPagina)
{
    if (parDocument.trimmed().isEmpty())
        return parPagina;
    QString document = parDocument;
    // The document may already hold several joined pages, each with its own body end. Breaks from
    // earlier calls are taken out first, so that each body end carries them exactly once.
    document.replace(QStringLiteral("<br/><br/><br/></body>"), QStringLiteral("</body>"));
    document.replace(QStringLiteral("</body>"), QStringLiteral("<br/><br/><br/></body>"));
    return document + parPagina;
}

QString EnllacObjecteDrecera(const QString& parPagina, const QString& parReferencia)
{
    const qsizetype inici = parReferencia.indexOf(QStringLiteral("javascript:"), 0, Qt::CaseInsensitive);
    const qsizetype fi = parReferencia.indexOf(QStringLiteral(".hhclick()"), 0, Qt::CaseInsensitive);
    // A missing ".hhclick()" gives -1, which is below any valid start, so this test covers it too.
    if (inici < 0 || fi < inici)
        return QString();
    // 11 is the length of "javascript:": in "javascript:abc.hhclick()" the end is at 14, so 3
    // characters, "abc", are taken.
    const QString id = parReferencia.mid(inici + 11, fi - inici - 11);
    const qsizetype posId = parPagina.indexOf(QStringLiteral("id=") + id);
    if (posId < 0)
        return QString();
    const qsizetype obertura = parPagina.lastIndexOf(QStringLiteral("<object "), posId);
    const qsizetype tancament = parPagina.indexOf(QStringLiteral("</object>"), posId);
    if (obertura < 0 || tancament < 0)
        return QString();
    const QString objecte = parPagina.mid(obertura, tancament - obertura);
    const qsizetype final = objecte.indexOf(QStringLiteral("#,\">"));
    if (final < 0)
        return QString();
    const qsizetype valor = objecte.lastIndexOf(QStringLiteral("value=\",#"), final);
    if (valor < 0)
        return QString();
    // The offset 8 lands on the "#" itself and the +1 keeps the closing one: value=",#x#," yields
    // "#x#".
    return objecte.mid(valor + 8, final - valor - 8 + 1);
}

int ContextEnllac(const QString& parEnllac)
{
    const QString enllac = parEnllac.toUpper();
    // The anchor wins over the page name: "idh_00003.htm#idh_00012" gives 12, not 3.
    const qsizetype ambCoixinet = enllac.indexOf(QStringLiteral("#IDH_"));
    if (ambCoixinet >= 0)
        return numeroInicial(enllac.mid(ambCoixinet + 5));
    const qsizetype idh = enllac.indexOf(QStringLiteral("IDH_"));
    if (idh < 0)
        return 0;
    return numeroInicial(enllac.mid(idh + 4));
}

QString TexteHintAjudaDePagina(const QString& parPagina, int parContext)
{
    const QString ancoratge = QStringLiteral("IDH_%1").arg(parContext, 5, 10, QLatin1Char('0'));
    const QString majuscules = parPagina.toUpper();
    qsizetype a = majuscules.indexOf(QStringLiteral("<A NAME=\"") + ancoratge);
    if (a < 0)
        return QString();
    QString obertura;
    const qsizetype paragraf = majuscules.lastIndexOf(QStringLiteral("<P"), a);
    // The paragraph's tag stands before the anchor, so it is saved here and put back once the
    // anchor element has been cut.
    if (paragraf >= 0) {
        obertura = parPagina.mid(paragraf, a - paragraf);
        a = paragraf;
    }
    // The anchor element goes: the hint is the paragraph's opening and what follows the anchor,
    // up to the next anchor of the page.
    QString resta = parPagina.mid(a);
    const qsizetype fiAncoratge = resta.indexOf(QStringLiteral("/a>"));
    if (fiAncoratge >= 0)
        resta = resta.mid(fiAncoratge + 3);
    QString hint = QStringLiteral("<html>") + obertura + resta;
    const qsizetype seguent = hint.indexOf(QStringLiteral("<a name"));
    if (seguent >= 0)
        hint = hint.left(seguent);
    // Blanks before the last closing tag are dropped, as is whatever follows that tag.
    const qsizetype tancament = hint.lastIndexOf(QStringLiteral("</"));
    if (tancament >= 0) {
        const qsizetype fi = hint.indexOf(u'>', tancament);
        QString abans = hint.left(tancament);
        while (abans.endsWith(u' ') || abans.endsWith(u'\n') || abans.endsWith(u'\r') || abans.endsWith(u'\t'))
            abans.chop(1);
        hint = abans + (fi >= 0 ? hint.mid(tancament, fi - tancament + 1) : hint.mid(tancament));
    }
    const qsizetype html = hint.indexOf(QStringLiteral("</html>"));
    if (html >= 0)
        hint = hint.left(html + 7);
    // tHintAjuda::Mostra strips this "++" before it loads the HTML.
    return QStringLiteral("++") + hint;
}

int SeguentMidaFont(int parMida)
{
    switch (parMida) {
    case 8:
        return 10;
    case 10:
        return 12;
    default:
        return 8;
    }
}

void tM72HistoriaAjuda::Afegeix(int parContext)
{
    if (!fEntrades.isEmpty() && fEntrades.last() == parContext)
        return;
    if (fEntrades.size() >= cMaximEntrades) {
        fEntrades.removeFirst();
        if (fIndex > 0)
            --fIndex;
    }
    fEntrades.append(parContext);
    // The new page becomes current at the end of the list, and entries ahead of the old position
    // stay: with 3, 5, 7 and 5 current, adding 9 gives 3, 5, 7, 9, and Anterior then returns 7.
    fIndex = int(fEntrades.size()) - 1;
}

int tM72HistoriaAjuda::Anterior()
{
    if (!PotAnterior())
        return 0;
    return fEntrades.at(--fIndex);
}

int tM72HistoriaAjuda::Seguent()
{
    if (!PotSeguent())
        return 0;
    return fEntrades.at(++fIndex);
}
