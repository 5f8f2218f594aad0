#pragma once

// The rules of the old extra-field layout designer (TM61MANTXF, its palette and its property
// dialogs) that need no window: memo heights in whole lines, where a dropped field and a new
// label go, the frame colours of the auxiliary window, the value lists of the field dialog, the number of selected items, aligning, the band's selection order,
// the next page of Ctrl+PageUp/PageDown, the palette's height, and storing the layout so that
// a row left locked is told apart from a stored one.
//
// Colours are $BBGGRR values (blue in the high byte), as the old tables keep them.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class tW22CExtra_Definicio;

// The characters of the encoded value lists.
inline constexpr QChar kSeparadorValorCExtra = QChar(1);
inline constexpr QChar kSeparadorEntradaCExtra = QChar(2);

// A memo's height snapped to whole lines of parAlcadaLinia plus 8 pixels: n = (h - 8) div L,
// one more when the rest passes L div 2, at least one line.
int AjustaAlcadaMemoLinies(int parAlcada, int parAlcadaLinia);

// The label position the field dialog gives a field that has none (FEtiX, FEtiY both 0 or
// both -999): 89 pixels left of the field (not below 0); 16 above it when that left is the
// field's, else 2 below; 25 below when it would stand on the field.
QPoint PosicioEtiquetaNovaCampExtra(int parFX, int parFY);
bool EtiquetaSensePosicioCampExtra(int parEtiX, int parEtiY);

// The frames' background on an auxiliary extra-field window from its title's colour.
quint32 ColorFonsMarcTitolCExtra(quint32 parColorLinia);

// The letter and size the field dialog shows for an added field: "A" length, "F" length,
// "M" nothing, "N" length "." decimals; both empty for a name that is not an added field.
struct tM61TipusCampDisseny {
    QString Tipus;
    QString Longitud;
};
tM61TipusCampDisseny DescripcioTipusCampDisseny(bool parEsCampAfegit, int parTipus, int parLongitud, int parDecimals);

// One row of the value-list grid of the field dialog.
struct tM61ValorCampExtra {
    QString Valor;
    QString Descripcio;
    bool operator==(const tM61ValorCampExtra&) const = default;
};
// The grid's rows from an encoded list: a value at each character 1 (a blank one of a number
// field shows "0"), a description and a new row at each character 2; a last empty row of more
// than one is dropped.
QList<tM61ValorCampExtra> LlegeixValorsCampExtraDisseny(const QString& parValors, bool parNumeric);
// The encoded list of the rows: character 2 + value + character 1 + description per row, a
// final character 2; "0" of a number field is stored empty and an empty value as one blank. A
// list of only an empty entry is empty.
QString EscriuValorsCampExtraDisseny(const QList<tM61ValorCampExtra>& parFiles, bool parNumeric);
// Text 396 when the value (not blank) repeats another row's (numerically for numbers), else 0.
int ValidaValorCampExtraDisseny(const QList<tM61ValorCampExtra>& parFiles, int parFila, const QString& parValor,
                                bool parNumeric);
// Text 396 (parFila the last such row) when more than one row has a blank value and a
// description; else 0.
int ComprovaValorsBuitsCampExtra(const QList<tM61ValorCampExtra>& parFiles, int& parFila);
// Text 465 (parFila the row, parValor its value) for a value without description; text 466
// (parFila the later row) for two equal descriptions; else 0.
int ComprovaDescripcionsCampExtra(const QList<tM61ValorCampExtra>& parFiles, int& parFila, QString& parValor);

// The longest description (in 8-pixel characters) whose box still fits right of the control.
int DonaMaxDescripcioDisseny(int parAmpladaClient, int parEsquerra, int parAmpladaFletxa);

// The label of a dropped field: its first character, then the rest in lower case.
QString EtiquetaCampDeixat(const QString& parCamp);
// OBSERVACIO and OBSERVAC take text 442 as label instead.
bool EsCampObservacionsCExtra(const QString& parCamp);

// Where a field dropped at (x, y) of a sheet scrolled by p goes: the edit 88 pixels right and 2
// up, length × 8 + 7 wide, moved left (with its label) to end at the sheet's client width.
// Positions are sheet content coordinates.
struct tM61CampDeixat {
    int FX = 0;
    int FY = 0;
    int FEtiX = 0;
    int FEtiY = 0;
    int Amplada = 0;
    int Alcada = 0;
};
tM61CampDeixat ColocaEditorDeixat(QPoint parPunt, int parScroll, int parLongitud, int parAmpladaClient);
// A memo dropped at (x, y): 88 pixels right, to 17 pixels from the sheet's right edge (a
// scroll bar less when its top lies below the sheet) and 12 from its bottom.
tM61CampDeixat ColocaMemoDeixat(QPoint parPunt, int parScroll, int parAmpladaFulla, int parAlcadaFulla,
                                int parAmpladaBarra);

// One handle of the selection list: the control it marks, its item (a field's label counts as
// its field) and whether that control is a frame.
struct tM61NodeSeleccio {
    const void* Control = nullptr;
    const void* Item = nullptr;
    bool EsMarc = false;
};
// Runs of handles of the same item; 0 when any selected control is a frame.
int NombreItemsSeleccio(const QList<tM61NodeSeleccio>& parNodes);

// One selected control for the alignment commands, in selection order.
struct tM61ControlAlineat {
    QRect Rect;
    bool EsEtiqueta = false;
    int AmpladaFulla = 0;
};
// The new top-left of each control: labels take the first label's left (top), the others the
// first other control's, horizontally only where it still ends inside its sheet.
QList<QPoint> AlineaControlsDisseny(const QList<tM61ControlAlineat>& parControls, bool parHoritzontal);

// One control of a sheet for the selection band, in child order: its bounds and, for a label,
// the position of its focus control in the same list (else -1).
struct tM61ControlBanda {
    QRect Rect;
    int Focus = -1;
};
// The positions selected by a band, in selection order: the leftmost intersecting control is
// the reference (its field first when it is a label whose field also intersects), then the rest
// in child order. The band may come with a negative width or height.
QList<int> SeleccioBandaDisseny(const QList<tM61ControlBanda>& parControls, const QRect& parBanda);

// The page Ctrl+PageUp/PageDown goes to: the previous or next visible page, wrapping, passing
// over disabled ones for at most 10 more pages (then the page reached is taken).
int PaginaSeguentDisseny(const QList<bool>& parVisibles, const QList<bool>& parActives, int parActual,
                         bool parEndavant);

// The palette grid's height in whole rows plus 4.
int AlcadaReixetaPaleta(int parAlcadaClient, int parAlcadaFila, int parGruixLinia);

// Stores the definition under the key as the layout designer's OK does (the stored row deleted
// when nothing is laid out) and reads it back: false when the stored row is not what was written
// (a row another user kept locked is left as it was).
bool GravaDefinicioDissenyCampsExtra(const QString& parClau, const tW22CExtra_Definicio& parDefinicio);
