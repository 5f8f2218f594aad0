#pragma once

// The function-key tiles F5 to F12: the commands a program lets the user bind to them, with
// their pictures, and the user's tile string that says which command each tile holds.
//
// Tile string: 18 digits. Characters 1-2 name the start tile ("01" F5 ... "08" F12), run after
// a company opens; then two digits per tile, the picture number, F5 in 3-4 ... F12 in 17-18.

#include <QList>
#include <QString>

#include <functional>

struct tM72DeficinioIcono {
    int TagAccess = 0;      // the command (the Tag of the menu item that runs it)
    int TagAccessCTRL = 0;  // the command the same tile runs with Ctrl; 0 none
    int NumeroBitmap = 0;   // the picture; also the command's menu image index
};
using tM72ArrayDeficinioIconos = QList<tM72DeficinioIcono>;

constexpr int cPrimerTile = 5;
constexpr int cDarrerTile = 12;
constexpr int cLlargadaCadenaIcones = 18;
// Commands the tiles treat apart.
constexpr int cComandaSeleccionarEmpresa = 1016;
constexpr int cComandaTeclesProgramades = 1045;
constexpr int cComandaVolverUltimaLista = 1050;

// The framework's own bindable commands; its default tile string is empty.
tM72ArrayDeficinioIconos DefinicionsIconesFramework(QString& parCadenaDefecte);

// The user's string when it is at least as long as the default, else the default.
QString DonaCadenaIconesUsada(const QString& parCadenaUsuari, const QString& parCadenaDefecte);
// The picture number of tile parTile (5 ... 12): 0 when missing or not a number.
int DonaNumeroBitmapTile(const QString& parCadena, int parTile);
// The first definition with that picture; none (nullptr) when no definition has it.
const tM72DeficinioIcono* BuscaDefinicioBitmap(const tM72ArrayDeficinioIconos& parDefinicions, int parNumeroBitmap);
// The first definition with that command; nullptr when none.
const tM72DeficinioIcono* BuscaDefinicioComanda(const tM72ArrayDeficinioIconos& parDefinicions, int parComanda);
// The glyph resource: "BOTON" and the last two digits of the picture number + 100.
QString NomGlyphTile(int parNumeroBitmap);
// The string padded with spaces (or cut) to 18 characters and tile parTile set to the picture.
QString PosaBitmapTile(const QString& parCadena, int parTile, int parNumeroBitmap);
// The start tile (5 ... 12) of "01" ... "08"; 0 for any other prefix.
int DonaTileInici(const QString& parCadena);

// A tile caption: the hint part of the command's text, trimmed, or the text without "&" when
// it has none; cut a character at a time while parAmplada says it is 125 pixels or more, and
// then ended with one ".".
QString DonaCaptionTile(const QString& parText, const QString& parHint,
                        const std::function<int(const QString&)>& parAmplada);

// The command a tile or menu click runs: none (0) with Shift; with Ctrl the TagAccessCTRL of
// the first definition of the command (0 when it has none or there is no definition).
int DonaComandaAExecutar(const tM72ArrayDeficinioIconos& parDefinicions, int parComanda, bool parCtrl, bool parShift);

// Function key F5 ... F12 pressed in the main window: the tile to click, or 0 (the key takes
// its normal path) when a document window is active or the tile cannot be clicked.
int DonaTileTecla(int parTeclaF, bool parFillaActiva, bool parTileVisibleiActiu);
