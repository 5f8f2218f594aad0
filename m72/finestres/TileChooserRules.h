#pragma once

// The tile chooser and a tile's change without the windows: which commands the chooser offers
// (from the main menu and the program's tile definitions), its height, its caption, and the
// user's tile string stored in the users table.

#include "M72.Finestres.Icons.h"
#include "UserLogin.h"

#include <QList>
#include <QString>

class DbConnection;

// What the chooser reads of a menu item: the top-level menus and their items, in menu order.
struct tM72ItemEscollirIcones {
    int Tag = 0;
    QString Caption;
    bool Visible = true;
    bool AmbImatge = false;  // the item shows a menu image
};

// One row: the picture number (shown as its glyph) and the command's caption.
struct tM72FilaEscollirIcones {
    int NumeroBitmap = 0;
    QString Caption;
};

// One row per picture number, first come first served: for each item that is visible (1050
// always counts) and has an image (1040 always counts), each definition whose command or Ctrl
// command is the item's, or that is the programmed keys (1045) when the item is 1040. The
// caption is the item's without "&", parText1045 for the programmed keys.
QList<tM72FilaEscollirIcones> DonaFilesEscollirIcones(const QList<tM72ItemEscollirIcones>& parItems,
                                                      const tM72ArrayDeficinioIconos& parDefinicions,
                                                      const QString& parText1045);

// The rows the chooser's height counts: at most 22 on screens up to 720 pixels high, 24 up to 768.
int DonaFilesAlcadaEscollirIcones(int parFiles, int parAlcadaPantalla);
// The caption: the text with "%d" replaced by the key number.
QString DonaCaptionEscollirIcones(const QString& parText, int parTecla);
// The index of the row with that picture number; -1 when none.
int DonaFilaEscollida(const QList<tM72FilaEscollirIcones>& parFiles, int parNumeroBitmap);

// Writes the tile string to the user's row of "USUARIOS" (code upper-cased, as the log-in
// reads it) through named parameters. False when the statement failed; the connection keeps
// the engine's error.
bool GravaIconesUsuari(const QString& parPrograma, const QString& parCodiUsuari, const QString& parCadena,
                       DbConnection* parConnexio);
