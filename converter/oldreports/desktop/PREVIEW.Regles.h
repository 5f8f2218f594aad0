#pragma once

// The old report preview's rules that need no window: zoom and the first view mode, the last
// page of a sheet, the page box, the window's pinned offset, the formula questions (marker,
// edit type by format, scaling), the redefine button's availability and the mail listing's
// identity. The grid of thumbnails, the search and the hint HTML are the current preview's
// (PreviewRules.h, PreviewSearch.h, M72.Defs.HintAPreview.h).

#include "M61Edit.Regles.h"
#include "PreviewRules.h"

#include <QSize>
#include <QString>

#include <functional>

// ---- Zoom

// Zoom in by 10 up to 200; when either side of the image would reach 5001 pixels the zoom
// goes back to 100.
double ZoomFerGranAntic(double parZoom, QSize parPlana);
// The image side at a zoom: trunc(side x zoom / 100).
QSize MidaImatgeZoom(QSize parPlana, double parZoom);
// The first view mode of a run: free zoom on screens up to 640 pixels wide; else fit the width
// for a landscape page, free zoom for a portrait one.
tAlgorismeZoom ModeZoomInicialAntic(QSize parPlana, int parAmplePantalla);
// Free zoom on a small (640 pixels) or dense (over 96 pixels per inch and at least 800 wide)
// screen: 81 for a landscape page, else 81 when the report's preview mode is 0 or the screen is
// dense, else 100. Other screens keep the image as it is: -1.
double ZoomLliureAntic(QSize parImatge, int parAmpleOComoMostrar, int parAmplePantalla, int parDpiPantalla);

// ---- Pages

// The last page of the report so far with P logical pages a sheet (0 counts as 1).
int UltimaPlanaAntiga(int parPlanesPerFull, int parPlanesProduides);
// The number typed in the page box: invalid or negative text counts as 0.
int NumeroCaixaPlana(const QString& parText);
// Whether a character typed in the page box gets through (digits and Backspace).
bool CaracterCaixaPlana(QChar parCaracter);
// The window's caption: the caption text, and the report title trimmed (only what follows its
// first "-" when it holds one).
QString CaptionPreviewAntic(const QString& parText, const QString& parTitol);

// ---- Placement

// The top offset the window is pinned at: 0 without a module file prefix, 10000 with one,
// less the frame height when the main window counts as maximised and its work area is as high
// as the monitor.
int OffsetSuperiorPreview(bool parPrefixModul, bool parPrincipalMaximitzada, bool parAreaComMonitor,
                          int parAlcadaMarc);

// ---- Formula questions

// The marker a formula question prints as, followed by its number.
inline constexpr char16_t cMarcaPreguntaAntiga[] = u"XIDENTIFXQUENTAROXPREGX";
// The question number of a text that is a marker (the marker, then digits); -1 otherwise.
int NumeroMarcaPregunta(const QString& parText);
// The edit type of a question by the last letter of its field's format: "M"/"m" currency with
// 0 decimals, "d" "e" "f" "n" numeric (default decimals), "h" time, "x" date, else text.
struct tTipusPregunta {
    TM61TipusEdit Tipus = TM61TipusEdit::tCaracter;
    int Decimals = -1;  // -1: the edit's default
};
tTipusPregunta TipusPreguntaPerFormato(const QString& parFormato);
// The font size at a zoom: trunc(size x zoom / 100), at least 1.
int MidaFontPreguntaZoom(int parMidaReal, double parZoom);
// A place or size at a zoom, to the nearest integer.
int EscalaPreguntaZoom(int parReal, double parZoom);
// The height of a multi-line question: the field's height x the edit's width div the field's
// width (the field's height when its width is 0).
int AlcadaPreguntaMemo(int parAlcadaCamp, int parAmpleEdit, int parAmpleCamp);

// ---- Redefine and the mail listing

// The prefix of the identities the redefine rules look at: the library code for ZENTA7 and
// NORDIX7, the module code for any other program.
QString PrefixRedefinir(const QString& parPrograma, const QString& parCodiLlibreria, const QString& parCodiModul);
// Whether the redefine button stays enabled: a button the caller enabled stays so for the
// library's own user reports ("LRU", except a "MASTER" one, characters 19 on) and the module's
// "LFD" reports; any other only for a supervisor and a redefinable report.
bool DefinirLlistatPermes(bool parActivat, const QString& parIdentitat, const QString& parPrefix,
                          const QString& parCodiModul, bool parSupervisor, bool parRedefinible);
// EsInformeRedefinible: true unless the identity begins with the library code + "LRM" and the
// report library is open; then characters 15 to 18 are searched (the name the approximate
// search stops at, empty when none) and a record whose NOMBRE begins with them makes it false.
bool EsIdentitatRedefinible(const QString& parIdentitat, const QString& parCodiLlibreria, bool parLlibreriaOberta,
                            const std::function<QString(const QString& parClau)>& parBuscaAproximat);
// The mail spool's listing: library code, "LRM", ".DBF - " and "M61MAILI".
bool EsIdentitatInformeCorreu(const QString& parIdentitat, const QString& parCodiLlibreria);
