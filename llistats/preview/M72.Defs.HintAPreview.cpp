/*
 * Decides which printed expressions may have a hint, finds the field under the mouse and builds
 * the hint's HTML. A mouse point is first brought to 100 % page pixels by PuntHintPagina, then
 * BuscaCampHint tests it against the page's fields and has the installed hook read the record. The
 * data filled in by the hook goes to HtmlHintAPreview, and SeparaIconaTitol can take an icon
 * number out of a title. The two hooks are the only shared state, and without the reading hook no
 * field is ever found.
 */
#include "M72.Defs.HintAPreview.h"

#include <cmath>

tLLHookBuscaDades OnHintAPreviewBuscaDades;
tLLHookObreRegistre OnHintAPreviewObreRegistre;

namespace {

// Expects upper-case text. It matches only at the start or right after a comma, so a longer name
// ending in IIF is not taken for one.
bool teIif(const QString& e)
{
    return e.startsWith(QLatin1String("IIF(")) || e.contains(QLatin1String(",IIF("));
}

}  // namespace

bool tM72HintAPreview::EsExpressioHintAPreview(const QStringList& IIfsIgnorables, QString& parExpressio)
{
    // The caller's string is changed even when the answer is false.
    parExpressio = parExpressio.toUpper();
    // One of these characters anywhere is enough to reject, even inside a name or a literal.
    for (QChar c : {u'+', u'-', u'/', u'*'})
        if (parExpressio.contains(c))
            return false;
    if (teIif(parExpressio)) {
        for (const QString& embolcall : IIfsIgnorables) {
            parExpressio.remove(u' ');
            const QString e = embolcall.toUpper();
            // With the wrapper "IIF(X=1," the expression "IIF(X=1,IMPORTE)" loses the prefix and
            // then its closing parenthesis, leaving "IMPORTE". Spaces are removed from the
            // expression but not from the wrapper, so wrappers must be listed without them. An
            // empty wrapper would match everything and cost the last character, hence the test.
            if (!e.isEmpty() && parExpressio.startsWith(e)) {
                parExpressio = parExpressio.mid(e.size());
                parExpressio.chop(1);
            }
        }
        if (teIif(parExpressio))
            return false;
    }
    static const QStringList rebutjades{QStringLiteral("PAGINA"), QStringLiteral("CONDICIONES"),
                                        QStringLiteral("FECHA"), QStringLiteral("NIL")};
    // Compares the whole expression: "PAGINA" is rejected, "PAGINA2" is not.
    return !rebutjades.contains(parExpressio);
}

QPoint PuntHintPagina(const QPoint& parRelatiu, double parZoom)
{
    // At zoom 200 the point (300, 400) becomes (150, 204): the 4 is added after scaling, so it
    // doesn't depend on the zoom. parZoom must not be zero.
    return QPoint(int(std::lround(parRelatiu.x() * 100 / parZoom)), int(std::lround(parRelatiu.y() * 100 / parZoom)) + 4);
}

int BuscaCampHint(const tLLCampsHint& parCamps, const QPoint& parPunt, tLLDadesHintAPreview& parDades)
{
    if (!OnHintAPreviewBuscaDades)
        return -1;
    for (int i = 0; i < parCamps.size(); ++i) {
        const tLLCampHint& camp = parCamps.at(i);
        if (!camp.Marc.contains(parPunt))
            continue;
        // Cleared before each attempt, so what the hook left for a refused field can't mix with
        // the next one's data.
        parDades = {};
        try {
            // A refusal moves on to the next field under the point, whereas an exception ends the
            // whole search.
            if (OnHintAPreviewBuscaDades(camp.Taula, camp.Clau, parDades))
                return i;
        } catch (...) {
            return -1;
        }
    }
    return -1;
}

void SeparaIconaTitol(QString& parTitol, int& parIcona)
{
    const qsizetype pos = parTitol.indexOf(QChar(2));
    if (pos < 0)
        return;
    bool ok = false;
    const int icona = parTitol.mid(pos + 1, 100).trimmed().toInt(&ok);
    // A separator followed by something that isn't a number gives icon 0. Without a separator,
    // both arguments stay as they were.
    parIcona = ok ? icona : 0;
    parTitol.truncate(pos);
}

QString EscapaTextHint(const QString& parText)
{
    QString t = parText;
    // Must come before the next replacement, or it would destroy the ampersand of the entity that
    // one inserts.
    t.replace(u'&', u' ');
    t.replace(QLatin1String("<"), QLatin1String("&lt;"));
    return t;
}

QString HtmlHintAPreview(const tLLDadesHintAPreview& parDades, int parIcona, const tLLMesuraHint& parMesura)
{
    int w1 = 0, w2 = 0;
    for (const QString& c : parDades.Captions)
        w1 = std::max(w1, parMesura ? parMesura(EscapaTextHint(c), true) : 0);
    for (const QString& v : parDades.Valors)
        w2 = std::max(w2, parMesura ? parMesura(EscapaTextHint(v), false) : 0);
    // Widest caption 60 and widest value 100 give a left margin of 75 and a table width of 195.
    // Without a measuring function both widths are 0, giving 15 and 35.
    const int m = w1 + 15;
    const int t = m + (w2 + 10) + 10;
    QString h;
    h += QStringLiteral(
        "<html><head><style type=\"text/css\">p.titulo {margin-top:0px;margin-bottom:0px;margin-left:6px;"
        "font-family: Tahoma,Arial;font-size: 8pt;font-weight: bold;line-height: 0px;}p.descripcion "
        "{margin-top:0px;margin-bottom:0px;margin-left:");
    h += QString::number(m) + QStringLiteral("px;") + QStringLiteral("font-family: Tahoma,Arial;") +
         QStringLiteral("font-size: 8pt;") + QStringLiteral("font-weight: normal;") +
         QStringLiteral("line-height: 0px;") + QStringLiteral("}") + QStringLiteral("</style>") +
         QStringLiteral("</head>") + QStringLiteral("\r\n");
    h += QStringLiteral("<body><table border=\"0\" cellpadding=\"8\" cellspacing=\"0\"  width=\"") +
         QString::number(t) + QStringLiteral("\"><td>");
    for (int i = 0; i < parDades.Captions.size(); ++i) {
        h += QStringLiteral("<p class=\"titulo\" >") + EscapaTextHint(parDades.Captions.at(i)) + QStringLiteral("</p>");
        // Captions decide the rows: a missing or empty value becomes a non-breaking space, and a
        // value beyond the last caption gets no row.
        const QString valor = i < parDades.Valors.size() ? EscapaTextHint(parDades.Valors.at(i)) : QString();
        if (!valor.isEmpty())
            h += QStringLiteral("<p class=\"descripcion\">") + valor + QStringLiteral("</p>");
        else
            h += QStringLiteral("<p class=\"descripcion\">&nbsp;</p>");
        h += QStringLiteral("<br>");
    }
    // Drops the break after the last row. Escaped captions and values can't contain a literal
    // break tag, so the last one found is that row's own.
    const qsizetype ultimBr = h.lastIndexOf(QLatin1String("<br>"));
    if (ultimBr >= 0)
        h.remove(ultimBr, 4);
    h += QStringLiteral("</td></table>");
    if (!parDades.Titol.isEmpty())
        h += QStringLiteral("<HR>");
    if (parIcona < 1) {
        h += QStringLiteral("<p class=\"titulo\" style=\"margin-top:-3px;margin-left:8px\">") + parDades.Titol +
             QStringLiteral("<br></p>");
    } else {
        h += QStringLiteral("<p class=\"titulo\"") + QStringLiteral("style=\"margin-top:-2px;") +
             QStringLiteral("margin-left:22px;") + QStringLiteral("margin-bottom:-4px\">") +
             QStringLiteral("<IMG align=\"TOP\"") + QStringLiteral("style=\"margin-top:-1px;") +
             QStringLiteral("margin-left:-18px;") + QStringLiteral("margin-bottom:-4px\" src=\"IMGLST:") +
             QString::number(parIcona) + QStringLiteral(".BMP\">") + QStringLiteral("&nbsp;&nbsp;") +
             parDades.Titol + QStringLiteral("</p>");
    }
    h += QStringLiteral("<br></body></html>");
    return h;
}

bool CalReMostrarHint(int parCamp, int parX, int parCampAnterior, int parXAnterior)
{
    // For the same field, moving from x 100 to 132 keeps the hint as it is, and 133 shows it
    // again.
    return parCamp != parCampAnterior || std::abs(parX - parXAnterior) > 32;
}
