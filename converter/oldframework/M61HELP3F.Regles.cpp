/*
 * Works out where the floating help window goes, how its button bar is laid out and what a clicked
 * link means, using only values passed in. The window's place is stored as proportions of a
 * monitor, so the reading and storing routines must keep the same scale and monitor numbering. A
 * link is sorted by its expanded address: web pages go to the browser, while a script reference is
 * traced to its object element in the page, whose text gives a program or a command. Links that
 * fit neither are left to the viewer.
 */
#include "M61HELP3F.Regles.h"

#include "M72.Defs.Funcions.h"

#include <algorithm>

namespace {

int ultimMonitorAjudaM61(const QList<tM61MonitorAjuda>& parMonitors)
{
    return int(parMonitors.size()) - 1;
}

// The command of a program link: from the last ",#" value opening before the closing "#,\">"
// up to the "#" before that closing.
QString ordreElementAjudaM61(const QString& parElement)
{
    // The first closing is found first, and the opening is then searched backwards from it, so
    // both belong to the same value. In value=",#M61USLIS#,"> the opening is at 0 and the closing
    // at 17; 10 characters from position 8 give "#M61USLIS#", both signs included.
    const qsizetype tancament = parElement.indexOf(QStringLiteral("#,\">"));
    const qsizetype obertura = parElement.lastIndexOf(QStringLiteral("value=\",#"), tancament);
    if (tancament < 0 || obertura < 0)
        return QString();
    const qsizetype inici = obertura + 8;
    return parElement.mid(inici, tancament - inici + 1).trimmed();
}

tM61EnllacAjuda enllacDeElementAjudaM61(const QString& parElement)
{
    tM61EnllacAjuda enllac;
    enllac.Accio = tM61AccioEnllac::CapAccio;
    // Programs are tested before commands. With value=",CALC.EXE,/a"> the program is "CALC.EXE"
    // and the arguments, which run up to the next quote, are "/a". The test is case-sensitive and
    // relies on ElementEnllacPrograma having raised ".exe" to capitals.
    if (parElement.contains(QStringLiteral(".EXE,"))) {
        const QString valor = QStringLiteral("value=\",");
        const qsizetype inici = parElement.lastIndexOf(valor) + valor.size();
        const qsizetype exe = parElement.indexOf(QStringLiteral(".EXE"), inici);
        enllac.Accio = tM61AccioEnllac::Programa;
        enllac.Programa = exe < 0 ? QString() : parElement.mid(inici, exe + 4 - inici).trimmed();
        const qsizetype arguments = parElement.indexOf(QStringLiteral(".EXE,")) + 5;
        const qsizetype cometa = parElement.indexOf(u'"', arguments);
        enllac.Arguments = parElement.mid(arguments, cometa < 0 ? -1 : cometa - arguments).trimmed();
        return enllac;
    }
    if (!parElement.contains(QStringLiteral("#,\">")))
        return enllac;
    enllac.Ordre = ordreElementAjudaM61(parElement);
    // A command that matches none of these keeps its text in Ordre but stays CapAccio, so the
    // click counts as handled.
    if (enllac.Ordre == u"#PANELCONTROL_AGREGARQUITARPROGRAMAS#")
        enllac.Accio = tM61AccioEnllac::PanellControl;
    else if (enllac.Ordre == u"#M61USLIS#")
        enllac.Accio = tM61AccioEnllac::LlistaUsuaris;
    else if (enllac.Ordre.contains(QStringLiteral("#?tagmenu=")))
        enllac.Accio = tM61AccioEnllac::VesA;
    return enllac;
}

}  // namespace

QRect DonaLlocAjudaFlotant(const std::array<qint32, 10>& parPosicio, const QList<tM61MonitorAjuda>& parMonitors,
                           int parMonitorPrincipal, int parMonitorActiu)
{
    if (parMonitors.isEmpty())
        return QRect();
    const int ultim = ultimMonitorAjudaM61(parMonitors);
    if (parPosicio[3] > 0 && parPosicio[4] > 0) {
        // Stored 0 becomes -1 and so means the main window's monitor, whichever that is now. With
        // two monitors, a stored 3 becomes 2 and is cut to 1, the last; the clamp below also
        // covers a negative main monitor.
        int numero = parPosicio[0] - 1;
        if (numero < 0)
            numero = parMonitorPrincipal;
        if (numero > ultim)
            numero = ultim;
        const QRect monitor = parMonitors.at(std::clamp(numero, 0, ultim)).Geometria;
        // The full side of the monitor counts as 9999 units and the division truncates: 5000 on a
        // monitor 1920 wide gives 960.
        return QRect(monitor.left() + parPosicio[1] * monitor.width() / 9999, parPosicio[2] * monitor.height() / 9999,
                     parPosicio[3] * monitor.width() / 9999, parPosicio[4] * monitor.height() / 9999);
    }
    const QRect area = parMonitors.at(std::clamp(parMonitorActiu, 0, ultim)).AreaTreball;
    // The work area's right and bottom edges are inclusive, as the platform gives them.
    return QRect(area.left(), area.top(), (area.right() - area.left() + 1) / 2, area.bottom() - area.top() + 1);
}

void GuardaLlocAjudaFlotant(std::array<qint32, 10>& parPosicio, const QRect& parFinestra,
                            const QList<tM61MonitorAjuda>& parMonitors, int parMonitor, int parMonitorPrincipal)
{
    // An unknown monitor, or one with no size to divide by, leaves the stored place as it was.
    // Otherwise just the first five values change.
    if (parMonitor < 0 || parMonitor >= parMonitors.size())
        return;
    const QRect monitor = parMonitors.at(parMonitor).Geometria;
    if (monitor.width() <= 0 || monitor.height() <= 0)
        return;
    parPosicio[0] = parMonitor == parMonitorPrincipal ? 0 : parMonitor + 1;
    parPosicio[1] = (parFinestra.left() - monitor.left()) * 9999 / monitor.width();
    parPosicio[2] = parFinestra.top() * 9999 / monitor.height();
    parPosicio[3] = parFinestra.width() * 9999 / monitor.width();
    parPosicio[4] = parFinestra.height() * 9999 / monitor.height();
}

tM61BarraAjuda DisposaBarraAjuda(int parAmpladaPanell, int parRightBuscar, int parAmpladaBoto, int parAmpladaDock)
{
    tM61BarraAjuda barra;
    // The dock button is placed from the right edge and the others from the search button, so the
    // two groups can meet in a narrow bar. With buttons 25 wide and a dock button of 20, the 14
    // pixel gap needs a panel wider than 186.
    barra.LeftDock = parAmpladaPanell - parAmpladaDock - 2;
    const bool ambEspai = 6 * parAmpladaBoto + parAmpladaDock + 16 < parAmpladaPanell;
    barra.LeftImpre = parRightBuscar + (ambEspai ? 14 : 0);
    barra.LeftFont = barra.LeftImpre + parAmpladaBoto;
    barra.FontVisible = barra.LeftFont + parAmpladaBoto + 2 < barra.LeftDock;
    return barra;
}

int NumeroAjudaEnllac(const QString& parNom, bool* parEsContingut)
{
    if (parEsContingut)
        *parEsContingut = false;
    const QString nom = parNom.toUpper();
    const qsizetype ancora = nom.indexOf(QStringLiteral("#IDH_"));
    // The name is in capitals by now, so links match in either case. A 0 counts as no number found
    // and lets the search go on to "IDH_" anywhere in the name.
    int numero = ancora >= 0 ? TexteAEnter(nom.mid(ancora + 5)) : TexteAEnter(nom.mid(4));
    if (numero != 0)
        return numero;
    const qsizetype idh = nom.indexOf(QStringLiteral("IDH_"));
    if (idh < 0)
        return 0;
    numero = TexteAEnter(nom.mid(idh + 4));
    // Number 0 alone can't tell the contents page from a name without a number; this flag does,
    // and needs the name to end exactly in "IDH_00000.HTM".
    if (numero == 0 && parEsContingut)
        *parEsContingut = nom.mid(idh) == u"IDH_00000.HTM";
    return numero;
}

QString ElementEnllacPrograma(const QString& parDocument, const QString& parNom)
{
    const QString id = QStringLiteral("id=") + parNom;
    const qsizetype posId = parDocument.indexOf(id);
    if (posId < 0)
        return QString();
    // The element runs from the nearest "<object " before the identifier to the end of "</object>"
    // (9 characters), or to the end of the page when that tag is missing. Both halves are trimmed
    // before joining, so the space before "id=" is lost; the readers look at the value texts and
    // don't depend on it.
    const qsizetype obertura = parDocument.lastIndexOf(QStringLiteral("<object "), posId);
    const QString abans = obertura < 0 ? QString() : parDocument.mid(obertura, posId - obertura).trimmed();
    const qsizetype tancament = parDocument.indexOf(QStringLiteral("</object>"), posId);
    const QString despres = parDocument.mid(posId, tancament < 0 ? -1 : tancament + 9 - posId).trimmed();
    QString element = abans + despres;
    element.replace(QStringLiteral(".exe"), QStringLiteral(".EXE"));
    return element;
}

tM61EnllacAjuda InterpretaEnllacAjuda(const QString& parAdreca, const QString& parExpandida, const QString& parDocument,
                                      const QString& parWeb, int parIdioma, const QString& parNomPrograma,
                                      const QString& parClient)
{
    tM61EnllacAjuda enllac;
    const QString& a = parExpandida;
    // The empty check matters: every address starts with an empty text, so without it each link
    // would pass as a web one.
    const bool delWeb = !parWeb.isEmpty() && a.startsWith(parWeb);
    if (delWeb && (a.right(4) == u".htm" || a.right(5) == u".html")) {
        enllac.Accio = tM61AccioEnllac::Navegador;
        enllac.Adreca = parAdreca;
        return enllac;
    }
    if (delWeb && a.contains(QStringLiteral(".php"))) {
        enllac.Accio = tM61AccioEnllac::Navegador;
        enllac.Adreca = a;
        if (a.contains(QStringLiteral("formacion.php")))
            enllac.Adreca += QStringLiteral("&nreg=") + parClient;
        if (a.contains(QStringLiteral("q9complementos.php")))
            enllac.Adreca += (parIdioma == 2 ? QStringLiteral("?idi=cat&prg=") : QStringLiteral("?idi=esp&prg="))
                             + parNomPrograma + QStringLiteral("&nreg=") + parClient;
        return enllac;
    }
    const qsizetype punt = a.lastIndexOf(u'.');
    // The address must end in ".hhclick()". "javascript:Prog1.hhclick()" gives "Prog1", 11 being
    // the length of the prefix. A name the page doesn't hold yields an empty element and so
    // CapAccio, not NoTractat.
    if (punt >= 0 && a.mid(punt) == u".hhclick()") {
        const qsizetype javascript = a.indexOf(QStringLiteral("javascript:"));
        const qsizetype inici = javascript < 0 ? 0 : javascript + 11;
        const QString nom = a.mid(inici, a.indexOf(QStringLiteral(".hhclick()"), inici) - inici).trimmed();
        return enllacDeElementAjudaM61(ElementEnllacPrograma(parDocument, nom));
    }
    return enllac;
}

QString PaginaSenseResultatsAjuda(const QString& parText17004)
{
    return QStringLiteral("<html><head></head><body>") + parText17004 + QStringLiteral("</body></html>");
}
