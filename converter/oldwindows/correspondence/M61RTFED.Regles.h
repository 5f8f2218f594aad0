#pragma once

// The widget-free rules of the old RTF editor window (desktop/M61RTFED.h): what the field list's
// answer inserts, the letterhead marker a stored document keeps instead of the letterhead, the
// table attributes of "#name#" tables, the zoom buttons, the line-spacing items, who may import a
// file, the letter flag of the merge preview, the file filters and the temporary file of the
// preview. Qt Core and the RTF layer's documents.

#include "Rtf.h"

#include <QChar>
#include <QString>
#include <QTextFormat>

class QTextDocument;

// --- The field list's answer
enum class TM61TipusInsercioRTF {
    Res,        // nothing to insert (an empty answer)
    Camp,       // a merge field of declared width (a question when the name ends in "?")
    TaulaCamp,  // "#name#": a one-cell table named so, holding the field
};
struct TM61InsercioCampRTF {
    TM61TipusInsercioRTF Tipus = TM61TipusInsercioRTF::Res;
    // The merge field's name ("0012NOMBRE?", "0012#IMPORTE#") and the text it shows.
    QString NomCamp;
    QString Text;
    // A question field: typed in by the user before the merge.
    bool Pregunta = false;
    // The table's name for TaulaCamp ("#DETALLE#").
    QString NomTaula;
};
// What the field list's answer inserts: "#name,width#" a field of that width showing the first
// width characters of "#name#"; "#name#" a one-cell table; otherwise four digits of width, "?" or
// "??" and the name, shown as the placeholder of the stored documents' rule. parPlexora: in the
// program PLEXORA7 the field shows blanks, 2.5 times the placeholder's length.
TM61InsercioCampRTF InterpretaRespostaLlistaCampsRTF(const QString& parResposta, bool parPlexora = false);

// --- Letterhead marker
// The single word a stored document's headers hold in place of its letterhead.
inline const QString kMarcaMembreteRTF = QStringLiteral("MEMBRETE");
// The text's letterhead (its first header block not empty).
bool TeMembreteRTF(const rtf::RichText& parText);
// Its first footer block not empty.
bool TePeuPaginaRTF(const rtf::RichText& parText);
// The headers of the first page and of all pages become the marker alone.
void PosaMarcaMembreteRTF(rtf::RichText& parText);
// A header (any page) holding only the marker: the letterheads must be drawn on loading.
bool TeMarcaMembreteRTF(const rtf::RichText& parText);

// --- Table and cell attributes of the word-processor pack that the editor and the merge keep
// in the text's formats (24-27 inner spacing by side, 29 the merge's mark of a detail cell, 50-52
// shading, 60-63 and 66-69 line types and widths by side, 72-75 colours by side, 87 border type,
// 88 width, 89 colour, 90 border flags, 91 inner spacing of all sides). A cell's attributes are
// properties of its cell format; a table's name a property of its table format.
int PropietatAtributWP(int parAtribut);
bool TeAtributWP(const QTextFormat& parFormat, int parAtribut);
// The value, or parDefecte when it is not set.
int AtributWP(const QTextFormat& parFormat, int parAtribut, int parDefecte = 0);
void PosaAtributWP(QTextFormat& parFormat, int parAtribut, int parValor);
void TreuAtributWP(QTextFormat& parFormat, int parAtribut);
inline constexpr int kAtributMarcaCampTaulaWP = 29;
// The name of a table ("#DETALLE#"), kept in its table format; empty for none.
QString NomTaulaWP(const QTextFormat& parFormatTaula);
void PosaNomTaulaWP(QTextFormat& parFormatTaula, const QString& parNom);

// --- Zoom buttons
// Automatic zoom of the editor: off (a fixed percentage), page width or full page.
enum class TM61ZoomAutoRTF { Cap, AmpladaPagina, PaginaSencera, Altre };
struct TM61EstatZoomRTF {
    bool Reduir = true;
    bool Ampliar = true;
};
// Zoom out is on unless the automatic zoom is off and the zoom is 66 % or less, or the automatic
// zoom is another mode than page width or full page; zoom in likewise at 400 % or more.
TM61EstatZoomRTF EstatBotonsZoomRTF(TM61ZoomAutoRTF parAuto, int parPercentatge);

// --- Line spacing ("1", "1,25", "1,5", "1,75", "2")
// The paragraph's line spacing of an item (0 single, 300, 360, 420, 480).
int InterlineatItemRTF(int parItem);
// The item of a line spacing (0 for any other value).
int ItemInterlineatRTF(int parInterlineat);
// The text an item draws: the part after its first ";" when it has one.
QString TextItemInterlineatRTF(const QString& parItem);

// --- Import
// A file whose name has "_" or "!" as its second character is refused unless its first letter
// (in upper case) is the user's and the user is not a supervisor.
bool ImportacioRTFRefusada(const QString& parNomFitxer, QChar parLletraUsuari, bool parSupervisor);
// The import filter's index for the editor's last load format: 2 "HTML", 3 "ANSI", else 1.
int IndexFiltreImportacioRTF(const QString& parFormat);
// The open and save dialogs' filters: Spanish, or Catalan when the system's language is.
QString FiltresFitxersRTF(bool parCatala);

// --- Merge preview
// The letter flag: a table whose name has "LRU" at positions 3 to 5 and whose "NOMBRE" starts
// with "T".
bool EsCartaFusioRTF(const QString& parNomTaula, const QString& parNomRegistre);
// The preview's temporary file in parCarpeta: the document's name (blanks and characters a file
// name cannot hold become "_"; empty: "DOCUMENTO") with ".RTF"; a file already there gets a
// number, so that a file another run uses is never taken.
QString NomFitxerPreviewRTF(const QString& parCarpeta, const QString& parNomDocument);

// --- Saving files
// The message of a failed file save: 1445 when the document's folder cannot hold a temporary
// file, else 1444.
int TextErrorGravacioRTF(const QString& parFitxer);
