#pragma once

// ImatgesBotons: the shared table of the standard button pictures, one per tM72TipusImatge,
// filled once at start-up from the program's resources (":/botons/"): the high-colour set
// ("X" + name) unless the command line holds "/COLOR16", else the plain set. Buttons copy
// their picture from it and never free it. Main thread only.

#include "ButtonImages.h"

#include <QPixmap>
#include <QStringList>

// Fills the table (entry 0, tCap, is an empty picture); called again, it reloads. A picture
// that is in neither set is left empty and named in the result (the resource test keeps that
// list empty).
QStringList CarregaImatgesBotons(const QStringList& parArguments);
// Fills the table with the command line of the application, when it is not filled yet.
void AsseguraImatgesBotons();
void AlliberaImatgesBotons();
// The picture of a member; empty for tCap and before loading.
QPixmap ImatgeBoto(tM72TipusImatge parTipus);

// Whether the program's resources hold a picture of that name (plain or "X" name).
bool ExisteixRecursBitmap(const QString& parNom);
// Loads one picture by its resolved resource name; an empty picture when it is missing.
QPixmap CarregaBitmapRecurs(const QString& parNom);
// Loads a picture by its plain name as the buttons do: the high-colour "X" variant unless the
// application's command line asks for "/COLOR16" or there is none; empty when missing.
QPixmap CarregaBitmapPreferit(const QString& parNom);
// The resource path of a picture name.
QString RutaRecursBitmap(const QString& parNom);
