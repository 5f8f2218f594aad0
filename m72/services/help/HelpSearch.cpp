/*
 * Searches the index files of the help archive and rebuilds the outline of its contents page,
 * reading them line by line as text rather than as script or HTML. A search runs in two steps:
 * BuscaParaulaIndex turns a word into page numbers, and MostraResultatsCerca turns those numbers
 * into a results page. LiniesIndex feeds both, as well as PaginesCapitol, which numbers the
 * entries of the outline by their margins and picks those that share a root. No state is kept
 * between calls.
 */
#include "HelpSearch.h"

#include "M72.Defs.Funcions.h"

#include <QRegularExpression>

#include <array>

QStringList LiniesIndex(const QByteArray& parFitxer)
{
    QStringList linies;
    QString linia;
    for (char byte : parFitxer) {
        // Empty lines are kept as well, because MostraResultatsCerca uses line positions as page
        // numbers.
        if (byte == '\r') {
            linies.append(linia);
            linia.clear();
        } else if (byte != 7 && byte != 10) {
            // The cast to uchar keeps bytes above 127 in the range 128 to 255; a signed char would
            // turn them negative.
            linia.append(QChar(uchar(byte)));
        }
    }
    // Text after the last carriage return still counts as a line.
    if (!linia.isEmpty())
        linies.append(linia);
    return linies;
}

QList<int> BuscaParaulaIndex(const QByteArray& parIndex, const QString& parParaula)
{
    QList<int> pagines;
    const QStringList linies = LiniesIndex(parIndex);
    qsizetype i = 0;
    // Blanks are removed for the comparison, so "dictwords = [" is found too.
    while (i < linies.size() && !QString(linies.at(i)).remove(u' ').contains(QStringLiteral("dictwords=[")))
        ++i;
    if (i == linies.size())
        return pagines;
    const QString paraula = parParaula.toUpper();
    // The first entry shares its line with the bracket, so the scan starts on the rest of that
    // line. A line left empty ends the scan.
    QString linia = linies.at(i).mid(linies.at(i).indexOf(u'[') + 1);
    for (;;) {
        const bool darrera = linia.contains(u']');
        if (darrera)
            linia = linia.left(linia.indexOf(u']'));
        linia.remove(u'"');
        linia.remove(u',');
        const QStringList paraules = linia.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (paraules.isEmpty())
            break;
        if (paraules.first().toUpper() == paraula) {
            // The word is followed by pairs of numbers, of which the first is the page: "word 3 10
            // 5 20" gives 3 and 5.
            for (qsizetype p = 1; p < paraules.size(); p += 2)
                pagines.append(TexteAEnter(paraules.at(p)));
        }
        if (darrera || ++i >= linies.size())
            break;
        linia = linies.at(i);
    }
    return pagines;
}

QString MostraResultatsCerca(const QByteArray& parPagines, const QString& parParaula, const QList<int>& parLlista)
{
    if (parLlista.isEmpty())
        return QStringLiteral("<html><head></head><body></body></html>");
    const QStringList linies = LiniesIndex(parPagines);
    qsizetype primera = 0;
    while (primera < linies.size() && !linies.at(primera).contains(QStringLiteral("pagedata")))
        ++primera;
    QString entrades;
    if (primera < linies.size()) {
        const QString& inici = linies.at(primera);
        const qsizetype claudator = inici.indexOf(u'[', inici.indexOf(QStringLiteral("pagedata")));
        const QString paraula = parParaula.toUpper();
        for (int numero : parLlista) {
            // Page 0 is on the "pagedata" line itself, after its bracket, and page n is n lines
            // below it. A number outside the file ends the list instead of being skipped.
            const qsizetype index = primera + numero;
            if (numero < 0 || index >= linies.size())
                break;
            QString linia = (numero == 0 ? inici.mid(claudator + 1) : linies.at(index)).trimmed();
            if (linia.startsWith(QStringLiteral("[\"./")))
                linia = linia.mid(4);
            const QString url = linia.left(linia.indexOf(u'"'));
            // The step of 3 passes the closing quote, the comma and the next opening quote. From
            // idh_00012.htm","Title","Text" the address is the first 13 characters, and the title
            // starts at 16.
            const qsizetype t = linia.indexOf(QStringLiteral("\","));
            const QString despresUrl = t >= 0 ? linia.mid(t + 3) : QString();
            const QString titol = despresUrl.left(despresUrl.indexOf(u'"'));
            const qsizetype d = despresUrl.indexOf(QStringLiteral("\","));
            const QString despresTitol = d >= 0 ? despresUrl.mid(d + 3) : QString();
            const QString descripcio = despresTitol.left(despresTitol.indexOf(u'"'));
            const QString entrada = QStringLiteral("<B><a href=\"") + url + QStringLiteral("\">") + titol
                                    + QStringLiteral("</a></B><BR></BR>") + descripcio
                                    + QStringLiteral("<BR></BR><BR></BR>");
            if (titol.toUpper().contains(paraula))
                entrades.prepend(entrada);
            else
                entrades.append(entrada);
        }
    }
    return QStringLiteral("<html><head></head><body><br></br>") + entrades + QStringLiteral("</body></html>");
}

QString PaginaCercaSenseResultats(const QString& parMissatge)
{
    // The message is escaped, so a "<" or "&" in it shows as text.
    return QStringLiteral("<html><head></head><body><br></br>") + parMissatge.toHtmlEscaped() + QStringLiteral("</body></html>");
}

namespace {

bool esCapcaleraPart(const QString& parLinia)
{
    // The ">" and the dot enclose the numeral, so ">VI." is not taken for ">I." and a numeral
    // within running text does not count.
    static const std::array<const char*, 10> numerals = {">I.", ">II.", ">III.", ">IV.", ">V.",
                                                         ">VI.", ">VII.", ">VIII.", ">IX.", ">X."};
    for (const char* numeral : numerals)
        if (parLinia.contains(QLatin1String(numeral)))
            return true;
    return false;
}

int margeEntrada(const QString& parLinia, qsizetype parFi)
{
    // Finds the last value of a margin list by the "px " before it: in "0px 0px 0px 24px;" the
    // digits read are 24.
    const qsizetype px = parLinia.lastIndexOf(QStringLiteral("px "), parFi);
    if (px < 0)
        return 0;
    qsizetype i = px + 3;
    QString digits;
    while (i < parLinia.size() && parLinia.at(i).isDigit())
        digits.append(parLinia.at(i++));
    return TexteAEnter(digits);
}

}  // namespace

QList<int> PaginesCapitol(const QByteArray& parContingut, int parPagina)
{
    const QString pagina = QStringLiteral("%1").arg(parPagina, 5, 10, QLatin1Char('0'));
    const QString cEntrada = QStringLiteral("px;\"><span style=\"");
    const QString cEnllac = QStringLiteral("<a href=\"idh_");
    QStringList esquema;
    QString clauActual;
    int part = 1;
    // One counter per outline level. Raising a level clears the deeper ones, which makes the
    // counters a section number.
    std::array<int, 5> l{};
    bool dins = false;
    for (const QString& linia : LiniesIndex(parContingut)) {
        // Only the lines between the two ZOOM markers belong to the outline; the rest of the page
        // is ignored.
        if (!dins) {
            dins = linia.trimmed() == u"<!--ZOOMRESTART-->";
            continue;
        }
        if (linia.trimmed() == u"<!--ZOOMSTOP-->")
            break;
        if (esCapcaleraPart(linia)) {
            ++part;
            l.fill(0);
            continue;
        }
        const qsizetype entrada = linia.indexOf(cEntrada);
        const qsizetype enllac = linia.indexOf(cEnllac);
        if (entrada < 0 || enllac < 0) {
            // A line without a linked entry is counted as a heading, so the entries that follow
            // get a new first number. These numbers only need to differ, not to be consecutive.
            l[0] = (l[0] != 0 ? l[0] : l[1]) + 1;
            l[1] = l[2] = l[3] = l[4] = 0;
            continue;
        }
        const int m = margeEntrada(linia, entrada);
        const QString e = linia.mid(enllac + cEnllac.size(), 5);
        auto puja = [&l](int parNivell) {
            ++l[parNivell];
            for (int n = parNivell + 1; n < 5; ++n)
                l[n] = 0;
        };
        // The bands of margins give the level. The test of l[1] comes before the deeper bands, so
        // the first entry below a heading is level 1 whatever its indent. A margin outside the
        // bands leaves the counters as they were.
        if (m >= 10 && m <= 16)
            puja(0);
        else if (l[1] == 0) {
            l[1] = 1;
            l[2] = l[3] = l[4] = 0;
        } else if (m >= 23 && m <= 29)
            puja(1);
        else if (m >= 35 && m <= 41)
            puja(2);
        else if (m >= 48 && m <= 54)
            puja(3);
        else if (m >= 61 && m <= 67)
            ++l[4];
        QString clau = QStringLiteral("s%1").arg(part);
        for (int nivell : l)
            if (nivell != 0)
                clau += QStringLiteral(".%1").arg(nivell);
        if (e == pagina)
            clauActual = clau;
        esquema.append(clau + u'-' + e);
    }
    QList<int> pagines;
    if (clauActual.isEmpty())
        return pagines;
    QString arrel = clauActual;
    const qsizetype punt = clauActual.lastIndexOf(u'.');
    if (punt >= 0) {
        const QString pare = clauActual.left(punt);
        for (const QString& entrada : esquema)
            if (entrada.contains(pare + u'-')) {
                arrel = pare;
                break;
            }
    }
    for (const QString& entrada : esquema)
        if (entrada.startsWith(arrel + u'.') || entrada.startsWith(arrel + u'-'))
            pagines.append(TexteAEnter(entrada.mid(entrada.indexOf(u'-') + 1)));
    return pagines;
}
