#pragma once

// What a user's log-in brings besides his identity: his field colours and, at the first log-in
// of a run, the placement of the main window and of the help window that the main window
// stored in his settings documents "M72MAINFORM" and "M72HELP" when it last closed. The
// rules work on plain values; the window layer measures the screens and applies the result
// through the global object's hooks.

#include "M72.GLOB.h"

#include <QString>

#include <optional>

// The version of the placement documents this program writes and reads.
extern const QString cVersioPosicions;

// The text between the first "<tag>" and the next "</tag>" after it (a plain search, as the
// documents are written); empty when either is missing.
QString DonaValorEtiquetaXML(const QString& parDocument, const QString& parEtiqueta);

// A colour of the user's row: the platform's colour value in hexadecimal (blue in the high
// byte, as the terminal window writes it with "%8x"); parDefecte when the text is empty, not
// hexadecimal, or not a plain RGB value.
tM72Color DonaColorUsuari(const QString& parText, tM72Color parDefecte);

// The four field colours of the logged-in user's cached row into the global object (defaults:
// white and black for active fields, pale yellow and black for inactive ones).
void LlegeixColorsUsuari();
// The global object's colours to every open window (OnAplicaColorsFinestres).
void AplicaColorsFinestres();

// The main window's placement from the text of "M72MAINFORM" (none: no document stored).
// Nothing to change when Shift is held, or the document is blank, of no version or of a later
// version than this program's.
std::optional<tM72PosicioFinestraPrincipal> CalculaPosicioFinestraPrincipal(
    const std::optional<QString>& parDocument, const tM72InfoPantalles& parPantalles);

// The help viewer's placement from the text of "M72HELP" (none: no document stored); a
// document of this version or an older one is corrected to the screens there are.
tM72PosicioAjuda CalculaPosicioAjuda(const std::optional<QString>& parDocument, int parNumMonitors);

// The logged-in user's (or parUsuari's) settings document of the common database as text: none
// when there is no row, empty when the row holds nothing.
std::optional<QString> LlegeixDocumentPosicio(const QString& parIdent);
std::optional<QString> LlegeixDocumentPosicio(const QString& parIdent, const QString& parUsuari);

// A user's documents of the main window's and the help's places, read before they are applied.
struct tM72DocumentsPosicio {
    std::optional<QString> FinestraPrincipal;
    std::optional<QString> Ajuda;
};
tM72DocumentsPosicio LlegeixDocumentsPosicio(const QString& parUsuari);

// Read the logged-in user's document (or take the one given) and apply the result through the
// global object's hooks (nothing without screens); the main window is then told to update its
// header (1905).
void RecuperaPosicioFinestraPrincipal();
void RecuperaPosicioFinestraPrincipal(const std::optional<QString>& parDocument);
void LlegeixPosicioAjuda();
void LlegeixPosicioAjuda(const std::optional<QString>& parDocument);
