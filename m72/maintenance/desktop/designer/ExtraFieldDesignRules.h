#pragma once

// The rules of the extra-fields designer that need no window: how a memo's height snaps, which
// moves and resizes of the selection are allowed, where the sizing handles sit, the names of
// new fields, the checks of the property editors, and the configuration file's export and
// import.

#include "M72.CampsExtra.Tipus0.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Memo heights are 23, 38, 53... pixels: 15 n + 8, rounded to the nearest n >= 1.
int AjustaAlcadaMemo(int parAlcada);

// Whether every object of the selection may move by parDesplacament: each left stays >= 0,
// each right within the width of its own scroll box (same index), each top >= 0. No bottom
// limit: the scroll box grows.
bool MouSeleccioPermes(const QList<QRect>& parObjectes, const QList<int>& parAmpladesScroll, QPoint parDesplacament);

// The object's bounds after dragging its sizing handle parTipus (0 to 7, clockwise from the
// top-left) by parDx, parDy; none when the result would be 40 pixels or less wide or high,
// reach a left of 0 or less, a top below 0 or a right edge at or past parAmpladaScroll.
std::optional<QRect> RedimensionaAmbNode(const QRect& parObjecte, int parTipus, int parDx, int parDy,
                                         int parAmpladaScroll);

// Top-left corner of handle parTipus (-1 for a label's only handle) of an object.
QPoint PosicioNodeMarcatge(int parTipus, const QRect& parObjecte);

// A handle is painted red when it is the reference object's top-left one (its only one for a
// label) while more than one object is selected and none of them is a frame.
bool NodeMarcatgeVermell(bool parDelPrimerObjecte, int parTipus, int parNumSeleccionats, bool parHiHaMarc);

// parPrefix followed by the first k = 1, 2... giving a name that no field of the structure has
// (letter case ignored).
QString NomNouCampExtra(const tM72cExtraEstructura& parEstructura, const QString& parPrefix);

// The checks of the property editors: 0 when the value passes, else the number of the text
// that refuses it. parValorInicial is the name the editor last showed (a name equal to it is
// no repetition); parRepetit gets the upper-cased name for text 3720.
int ValidaNomCampExtra(const QString& parNom, const tM72cExtraEstructura& parEstructura,
                       const QString& parValorInicial, QString* parRepetit = nullptr);
// parInicial: the field's length when the design began (1 when it did not exist).
int ValidaLongitudCampExtra(const QString& parLongitud, QChar parTipus, const QString& parDecimals, int parInicial);
// parInicial: the field's decimals when the design began (0 when it did not exist).
int ValidaDecimalsCampExtra(const QString& parDecimals, QChar parTipus, const QString& parLongitud, int parInicial);
// 3721 when parValor (not empty) repeats the value of another row of the list.
int ValidaValorLlistaCampExtra(const QStringList& parValors, int parFila, const QString& parValor);

// Where the dialogs window (its width parAmplada) goes beside the window being designed, in
// screen pixels. parMesures are the framework's screen measures.
struct tM72MesuresFinestraDialegs {
    int AmpladaPantalla = 0;
    int MargeSuperiorMDI = 0;          // the main window's header above the windows inside it
    int DesplacamentSuperiorMDI = 0;   // the extra top offset of large screens (0 or 16)
    int AlcadaUtilMDI = 0;             // the height windows inside the main window have
    int AmpladaPanellLateral = 0;      // the main window's side panel
    int TopClientPrincipal = 0;        // the main window's client top on the screen
};
// A modal host: parHost is its frame on the screen; beside its right edge, or its left when
// that passes the screen's, from the main window's client top under the header, as tall as the
// windows inside the main window. A host inside the main window: parHost is its left and top
// in the main window's client area turned into screen coordinates (the header and side panel
// not counted in) and its size; as tall as it, beside it, moved left when it passes the
// screen's right edge.
QRect LlocFinestraDialegsCampsExtra(bool parHostModal, const QRect& parHost, int parAmplada,
                                    const tM72MesuresFinestraDialegs& parMesures);

// The field as it was when the design began; none for a field added since.
std::optional<tM72cExtraEstructuraCamp> CampInicial(const tM72cExtraEstructura& parInicial, const QString& parNom);

// Writes the model as the configuration file; false (with the reason) when the file cannot be
// created or written.
bool ExportaConfiguracioCampsExtra(const tM72cExtraControls& parControls, const QString& parFitxer, QString& parError);
// Loads the file into the model when a scratch model of the same table accepts it (root
// "c_extra", version "000001"); false, the model untouched, otherwise.
bool ImportaConfiguracioCampsExtra(tM72cExtraControls& parControls, const QString& parFitxer);
