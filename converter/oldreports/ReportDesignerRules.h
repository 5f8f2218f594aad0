#pragma once

// The widget-free rules of the old report designer's window: where its tool bar buttons go,
// the sheet of paper of the user-level designer (its size from the report's paper, orientation
// and margins), where the window stands over the main window, which library tables offer no
// default report, the pages that receive new columns, and the default seek key builder.

#include "TwipsMeasures.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class TInforme;
class TItemInforme;
class TM61Taula;

// The tool bar buttons of the designer, in the order of their table of lefts.
enum class TBotoDissenyador {
    BDefinirPagina, BActivacionBandas, BOrden, BGrupos, BAyuda, BCuadricula, BotoWizardColumna, BAlineaciones,
    BCortar, BCopiar, BPegar, BDefectoIFR, BImportar, BExportar, BPantalla, BGuardar, BCancelar
};
constexpr int kMidaBotoDissenyador = 34;
// Left of a tool bar button for the frame size parF (DonaAlcadaMarcDialeg) and client width parW.
int EsquerraBotoDissenyador(TBotoDissenyador parBoto, int parF, int parW);
// The palette's place on the tool bar.
constexpr int kEsquerraPaletaDissenyador = 157;

// The user-level designer's sheet: the paper panel (at the scroll area's origin) and the
// printable area inside it, in pixels; the page width all pages take with one record across
// (-1 otherwise).
struct TFullaDisseny {
    QRect PareFulla;
    QRect Fulla;
    qint32 AmpladaPlanesTwips = -1;
    qint32 PaperTwips = 0;  // w0: the sheet's width in twips before the ruler shift
    bool operator==(const TFullaDisseny&) const = default;
};
// parOrigen: ParePlana's left and top (pixels), taken off when the rulers stand inside the
// margins (parEnPlanaDisseny).
TFullaDisseny CalculaFullaDisseny(const TInforme& parInforme, bool parEnPlanaDisseny, const QPoint& parOrigen);
// The paper code the sheet shows: the report's, A4 (9) when it does not force one.
int PaperFullaDisseny(const TInforme& parInforme);

// True in the user-level designer when both the left margin and the top margin (sign reversed)
// of the report exceed 396 twips.
bool EsEnPlanaDisseny(const TInforme* parInforme);
// The item's top lies above the bottom of its page.
bool EsControlDinsPlana(const TItemInforme& parItem);
// The page new columns go to: the detail when it has a height or there are no groups, else the
// innermost group footer or header with a height, else the detail.
int DonaPlanaColumnes(const TInforme& parInforme);
// The page header's page when the report has page headers and footers, else -1.
int DonaPlanaCapPlana(const TInforme& parInforme);

// Library tables whose name carries "LFD" or "LRU" in characters 3 to 5 have no default report.
bool LlibreriaSenseDefecte(const QString& parNomTaula);

// Where the designer stands in the normal state over the main window's frame (parPrincipal,
// its client size parClient): its left, its top (10000 pixels lower when the main window is
// parked above the screen), its client width, and its client height plus the menu height
// parMenu when there is no module code.
QRect LlocDissenyador(const QRect& parPrincipal, const QSize& parClient, bool parComplement, bool parSenseModul,
                      int parMenu);
// The vertical offset V of the placement rules: 0 without a module file prefix; else -10000,
// raised by the frame height when the window is maximised on a monitor whose work area is as
// high as the monitor.
int DesplacamentVerticalDissenyador(bool parComplement, bool parMaximitzada, bool parAreaIgualMonitor, int parFrame);

// The name of a field that offers a record's picture for a table whose first field is
// parPrimerCamp: its first letter followed by "_IMAGEN".
QString NomCampImatgeDissenyador(const QString& parPrimerCamp);

// The default builder of seek keys: the first value, blanks trimmed.
QString ConstrueixClauPerDefecte(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors);
