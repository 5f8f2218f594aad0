#pragma once

// The old help viewer's rules without its widgets: where the floating window goes and the place
// it stores back (PosicioAjuda, its first set of five values), the button bar's layout, the help
// number a link between pages asks for, and what a clicked link of a help page does.

#include <QList>
#include <QRect>
#include <QString>

#include <array>

// ---- Place of the floating window

struct tM61MonitorAjuda {
    QRect Geometria;
    QRect AreaTreball;
};

// The bounds of the floating window from the first set of PosicioAjuda (monitor, left, top,
// width, height; the last four in ten-thousandths of the monitor): stored monitor - 1, the main
// window's monitor when that is negative, the last one beyond the count; the monitor's top is not
// added. Without a stored width and height: the left half of the active monitor's work area.
QRect DonaLlocAjudaFlotant(const std::array<qint32, 10>& parPosicio, const QList<tM61MonitorAjuda>& parMonitors,
                           int parMonitorPrincipal, int parMonitorActiu);
// Stores the window's place into the first set: monitor 0 on the main window's monitor, else its
// number + 1; the monitor's top left out, as DonaLlocAjudaFlotant reads it.
void GuardaLlocAjudaFlotant(std::array<qint32, 10>& parPosicio, const QRect& parFinestra,
                            const QList<tM61MonitorAjuda>& parMonitors, int parMonitor, int parMonitorPrincipal);

// ---- Button bar

struct tM61BarraAjuda {
    int LeftDock = 0;
    int LeftImpre = 0;
    int LeftFont = 0;
    bool FontVisible = true;
};
// BtnDock at the right edge, BtnImpre after BtnBuscar (14 pixels apart when the bar has room),
// BtnTamanyFont after it while it stays left of BtnDock.
tM61BarraAjuda DisposaBarraAjuda(int parAmpladaPanell, int parRightBuscar, int parAmpladaBoto, int parAmpladaDock);

// ---- Links of the pages

// The help number a link to another page asks for: the number after "#IDH_", else the one
// read from the name's fifth character, else the one after "IDH_". parContingut is false for
// a name that names none (0 is asked for only by "IDH_00000.HTM", the contents).
int NumeroAjudaEnllac(const QString& parNom, bool* parEsContingut = nullptr);

enum class tM61AccioEnllac {
    CapAccio,        // handled, nothing to do
    NoTractat,       // the viewer follows it (a page of the help)
    Navegador,       // open Adreca in the browser
    Programa,        // run Programa with Arguments (a program of the other platform)
    PanellControl,   // the system's installed-programs panel
    LlistaUsuaris,   // the main window's "LlUsu" label is clicked
    VesA,            // go-there navigation with Ordre
};

struct tM61EnllacAjuda {
    tM61AccioEnllac Accio = tM61AccioEnllac::NoTractat;
    QString Adreca;
    QString Programa;
    QString Arguments;
    QString Ordre;
};

// What the viewer's hot-spot handler does with a click: parAdreca as written in the page,
// parExpandida the platform's full address, parDocument the page's source. parWeb is the maker's
// web-site address; parIdioma 2 for Catalan; parClient the installation's customer number.
tM61EnllacAjuda InterpretaEnllacAjuda(const QString& parAdreca, const QString& parExpandida, const QString& parDocument,
                                      const QString& parWeb, int parIdioma, const QString& parNomPrograma,
                                      const QString& parClient);

// The element a "javascript:NAME.hhclick()" reference points at in the page, ".exe" made ".EXE".
QString ElementEnllacPrograma(const QString& parDocument, const QString& parNom);

// The results page of a search that found nothing: language text 17004 alone.
QString PaginaSenseResultatsAjuda(const QString& parText17004);
