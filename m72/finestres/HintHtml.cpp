#include "HintHtml.h"

#include "WinPaths.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

const QString cFiLinia = QStringLiteral("\r\n");

const char* const cMarques[] = {"<B>", "</B>", "<U>", "</U>", "<S>", "</S>", "<I>", "</I>",
                                "<BR>", "<BR/>", "<BR />", "<b>", "</b>", "<u>", "</u>", "<s>",
                                "</s>", "<i>", "</i>", "<br>", "<br/>", "<br />"};

const QString cCapcaleraPla = QStringLiteral(
    "<html><head><style type=\"text/css\">"
    "h1 {margin-left: 5px; margin-top: 5px; font-family: Arial, Tahoma; font-size: 8pt; font-weight: bold;}"
    "h3 {margin-left: 5px; margin-right: 3px; margin-top: 3px; margin-bottom: 6px; font-family: Arial, Tahoma; "
    "font-size: 8pt; line-height: 10px; font-weight: normal;}"
    "p {margin-left: 15px; margin-right: 5px; margin-top: -15px; font-family: Arial, Tahoma; font-size: 8pt; "
    "font-weight: normal;}"
    "h2 {margin-left: 5px; margin-top: -10px; margin-bottom: 7px; font-family: Arial, Tahoma; font-size: 8pt; "
    "font-weight: bold}"
    "</style></head><body>");

const QString cPeuPla = QStringLiteral(
    "</p><HR style=\"border-top: 1px solid #A0A0A0; color: #FFFFFF;\">"
    "<h2><IMG align=\"MIDDLE\" src=\"ICONOAYUDA.BMP\"> %s</h2></html>");

QString PaginaAjuda(QString parText)
{
    parText.replace(QStringLiteral("++<html><p class=\"p_SUB-TEMA\">"),
                    QStringLiteral("++<html><p class=\"p_SUB-TEMA\" style=\"margin-top: 2px;\">"));
    const bool ambSagnia = parText.contains(QStringLiteral("++<html><p class=\"p_NORMAL-SANGRIA\""));
    const QString body =
        ambSagnia ? QStringLiteral("<body style=\"margin-left: -10px; margin-right: 10px; margin-top: 3px; "
                                   "margin-bottom: -3px;\">")
                  : QStringLiteral("<body style=\"margin-top: 3px; margin-bottom: -3px;\">");
    const QString estilTitol =
        ambSagnia ? QStringLiteral("h2 {margin-left:15px; margin-top:-10px; margin-bottom:0px; font-family: "
                                   "Arial, Tahoma; font-size: 8pt; font-weight: bold;}")
                  : QStringLiteral("h2 {margin-left: 5px; margin-top: -10px; margin-bottom: 0px; font-family: "
                                   "Arial, Tahoma; font-size: 8pt; font-weight: bold;}");
    return QStringLiteral("<html><head>") + cFiLinia
           + QStringLiteral("<link type=\"text/css\" href=\"styles.css\" rel=\"stylesheet\">") + cFiLinia
           + QStringLiteral("<style type=\"text/css\">hr {border-top: 1px solid #A0A0A0; color: #FFFFFF;}")
           + estilTitol + QStringLiteral("</style></head>") + cFiLinia + body
           + QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" style=\"padding-left: 5px; "
                            "padding-right: 0px; padding-bottom: 0px;\"><tr><td>")
           + parText.mid(8) + QStringLiteral("</td></tr></table><HR>")
           // The same Spanish footer in every language.
           + QStringLiteral("<h2><IMG align=\"MIDDLE\" src=\"ICONOAYUDA.BMP\"> Pulse [F1] para obtener más "
                            "ayuda</h2></body></html>");
}

QString HintPla(QString parText, int& parAmplada, const tM72MesuraText& parMesura, const QString& parTextAjuda)
{
    // Line ends as the texts carry them: CR, CR LF or LF.
    parText.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList linies = parText.mid(1).split(u'\r');
    if (!linies.isEmpty() && linies.constLast().isEmpty())
        linies.removeLast();
    QString html;
    for (int i = 0; i < linies.size(); ++i) {
        const QString& linia = linies.at(i);
        const bool negreta = linia.contains(QLatin1String("<B>")) || linia.contains(QLatin1String("<b>"));
        parAmplada = qMax(parAmplada, parMesura(TreuMarquesFormat(linia), negreta));
        const bool darrera = i == linies.size() - 1;
        if (i == 0) {
            html = cCapcaleraPla;
            html += linies.size() == 1 ? QStringLiteral("<h3>") + linia + QStringLiteral("</h3>")
                                       : QStringLiteral("<h1>") + linia + QStringLiteral("</h1><p>");
        } else if (darrera && linia.contains(QLatin1String("+h="))) {
            parAmplada = qMax(parAmplada, parMesura(parTextAjuda, true) + 20);
            html += QString(cPeuPla).replace(QLatin1String("%s"), parTextAjuda);
        } else {
            html += linia + QStringLiteral("<BR>");
            if (darrera)
                html += QStringLiteral("</FONT>");
        }
    }
    return html;
}

// The marker last looked for and whether it was there.
struct tMarcaHintsPlans {
    QString Fitxer;
    std::optional<bool> Existeix;
};

tMarcaHintsPlans& MarcaHintsPlans()
{
    static tMarcaHintsPlans marca;
    return marca;
}

}  // namespace

tM72TipusHint TipusHint(const QString& parHint)
{
    if (parHint.startsWith(QLatin1String("++")))
        return tM72TipusHint::PaginaAjuda;
    if (parHint.startsWith(QLatin1String("+*")))
        return tM72TipusHint::HtmlPreparat;
    return tM72TipusHint::Pla;
}

QString TreuMarquesFormat(const QString& parText)
{
    QString text = parText;
    for (const char* marca : cMarques)
        text.remove(QLatin1String(marca));
    return text;
}

QString ConverteixHintAHTML(const QString& parHint, int& parAmplada, const tM72MesuraText& parMesura,
                            const QString& parTextAjuda)
{
    const QString text = parHint.startsWith(u'+') ? parHint : u'+' + parHint;
    switch (TipusHint(text)) {
    case tM72TipusHint::HtmlPreparat: return text.mid(2);
    case tM72TipusHint::PaginaAjuda: return PaginaAjuda(text);
    case tM72TipusHint::Pla: break;
    }
    return HintPla(text, parAmplada, parMesura, parTextAjuda);
}

bool HintsPlansDesactivats(const QString& parMarca)
{
    tMarcaHintsPlans& marca = MarcaHintsPlans();
    if (!marca.Existeix || marca.Fitxer != parMarca) {
        marca.Fitxer = parMarca;
        marca.Existeix = QFileInfo::exists(winpaths::toLocal(parMarca));
    }
    return *marca.Existeix;
}

void OblidaMarcaHintsPlans()
{
    MarcaHintsPlans().Existeix.reset();
}

QPoint PosicioHint(const tM72EntradaPosicioHint& parEntrada)
{
    const QSize mida = parEntrada.Mida;
    const tM72ReferenciaHint& referencia = parEntrada.Referencia;
    const QRect& treball = parEntrada.AreaTreball;
    int left = parEntrada.Proposat.x();
    int top = parEntrada.Proposat.y();

    if (parEntrada.Monitor.height() < mida.height() + top + 20) {
        const bool sobreControl = referencia.Existeix
                                  && (parEntrada.Tipus != tM72TipusHint::HtmlPreparat || referencia.TopAlPare > 0);
        const QPoint punt = sobreControl ? referencia.RectPantalla.topLeft() : parEntrada.Cursor;
        top = punt.y() - mida.height();
    }
    const int dretaTreball = treball.x() + treball.width();
    if (dretaTreball < left + mida.width()) {
        left = dretaTreball - mida.width();
        if (left < treball.x())
            left = treball.x();
    }
    if (referencia.Existeix && referencia.EsBotoAmbPare) {
        const QString pare = referencia.NomPare.toUpper();
        const int topBoto = referencia.RectPantalla.y();
        if (topBoto > parEntrada.AlcadaPantalla / 3 * 2 && pare != QLatin1String("BARRABOTONS")
            && pare.left(10) != QLatin1String("PANELV1024")) {
            left = referencia.RectPantalla.x() + 1;
            if (left + mida.width() > dretaTreball)
                left -= mida.width() - referencia.RectPantalla.width() + 2;
            top = topBoto - mida.height();
        }
    }
    return {left, top};
}

tM72AnimacioHint AnimacioHint(qint64 parMsDesDeUltim, int parLongitud, bool parAnimacioDisponible,
                              bool parAnimacioTooltips, bool parFosaTooltips, bool parCursorSotaTop)
{
    if (parMsDesDeUltim <= 250 || parLongitud >= 100 || !parAnimacioDisponible || !parAnimacioTooltips)
        return tM72AnimacioHint::Cap;
    if (parFosaTooltips)
        return tM72AnimacioHint::Fosa;
    return parCursorSotaTop ? tM72AnimacioHint::PujaLliscant : tM72AnimacioHint::BaixaLliscant;
}
