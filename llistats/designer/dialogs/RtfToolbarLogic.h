#pragma once

// What the RTF toolbar works out without a window: the merge field a builder answer makes, the
// options it exchanges with the page set-up, cell and hyperlink dialogs (both ways), the page
// number footer, the tables offered to the builder, line spacing steps, the links it opens and
// the extension of an exported file. The three dialogs are opened by name through the openers
// registered here; the toolbar's buttons for them are off while none is registered.

#include "M72.Defs.Tipus.h"
#include "Rtf.h"

#include <QColor>
#include <QString>
#include <QTextFormat>
#include <QUrl>
#include <QVariant>

#include <functional>

// --- Dialog openers by name
inline const QString cDialegPaginaRTF = QStringLiteral("TM72EditorRTFDefinirPagina");
inline const QString cDialegCeldesRTF = QStringLiteral("TM72EditorRTFCeldas");
inline const QString cDialegEnllacRTF = QStringLiteral("TM72EditorRTFHyperLinks");
// Opens a dialog on the options and copies them back when it returns 1 (accepted).
using tObreDialegRTF = std::function<int(tM72Opcions& parOpcions)>;
// Registered once at start-up; an empty opener takes the name out.
void RegistraDialegRTF(const QString& parNom, tObreDialegRTF parObre);
// The opener of that name; empty when none is registered.
tObreDialegRTF DialegRTF(const QString& parNom);

// --- Fields from the expression builder
struct tRTFCampBuilder {
    QString Nom;     // the field's name: the length in 4 digits, the expression, its "?"
    QString Text;    // what the field shows
    bool Pregunta = false;  // an edit field, answered at print time
};
// The field of a builder answer (4 characters of length, then the expression with up to two
// leading "?"); none (empty name) when it would show nothing.
tRTFCampBuilder CampDesDeExpressio(const QString& parExpressio);

// What decides the tables the builder offers for a field.
struct tRTFEntradaCamps {
    tM72Opcions OpcionsPropietari;  // the owner's options for the builder
    bool EditantMembreteGenerador = false;  // the report designer edits a letterhead
    bool EditantMembreteCartes = false;     // ... and it is the letterhead of letters
    // The merge part whose text is edited, when it has a query: its options and the query.
    bool FusioAmbQuery = false;
    tM72Opcions OpcionsFusio;
    QVariant QueryFusio;
    QString MostrarTaula;
    bool MostrarNomesTaulaINI = false;
    bool MostrarNomesTaulaINIiUSU = false;
    QString CodiPrograma;  // the module code ("TX")
};
// The builder's options for a field: "#estextoRTF#", the tables, an empty "#expresion#".
tM72Opcions OpcionsConstructorCampsRTF(const tRTFEntradaCamps& parEntrada);

// --- Page set-up
// The page dialog's options from the text's page: sizes and margins in whole millimetres.
tM72Opcions OpcionsPaginaRTF(const rtf::PageSetup& parPagina, bool parTeNumeroPagina);
// The page the dialog's answer gives (its lengths in twips).
rtf::PageSetup PaginaDesDeOpcions(const tM72Opcions& parOpcions, const rtf::PageSetup& parPagina);
// The text has a footer that is not empty.
bool TeNumeroPaginaRTF(const rtf::RichText& parText);
// Page number on: the footer "- PAGE -" on all pages (after four blank lines, centred, above the
// text's bottom margin), header and footer distances 0. Off: no footer. Nothing when the text
// already is so.
void PosaNumeroPaginaRTF(rtf::RichText& parText, bool parMostrar);

// --- Cell borders and shading
// The 16 colours of the editor's palette; index 0 black.
QColor ColorPaletaRTF(int parIndex);
// The palette index of a colour (the nearest one); -1 for an invalid colour.
int IndexPaletaRTF(const QColor& parColor);
// The cell dialog's options from a cell's format; -1 colours where none is set.
tM72Opcions OpcionsCeldaRTF(const QTextFormat& parCella);
// The cell format with the dialog's answer applied (borders, their kind, width, space, colours,
// shading), its look updated for the editor.
void AplicaOpcionsCeldaRTF(const tM72Opcions& parOpcions, QTextFormat& parCella);

// --- Line spacing: the items "1", "1,25", "1,5", "1,75", "2"
// The spacing of an item in twentieths of a point per line (0 single, 300, 360, 420, 480).
int InterlineatDeItem(int parItem);
// The item that shows a spacing (any other value "1").
int ItemDeInterlineat(int parInterlineat);
// A paragraph's spacing in those units (0 single, 240 lines' multiple).
int InterlineatDeBloc(const QTextFormat& parBloc);
void PosaInterlineatABloc(QTextFormat& parBloc, int parInterlineat);

// --- Links and files
// The address parsed as a web link (http or https with a host); invalid for anything else.
QUrl EnllacWebRTF(const QString& parAdreca);
// The import and export file filter.
QString FiltreFitxersRTF();
// The file name to write for the chosen filter (0 RTF, 1 HTML, 2 text): a name without
// extension gets ".RTF", ".htm" or ".txt".
QString NomFitxerExportRTF(const QString& parNom, int parFiltre);
enum class tRTFFormatFitxer { Rtf, Html, Text };
tRTFFormatFitxer FormatFitxerRTF(const QString& parNom);
