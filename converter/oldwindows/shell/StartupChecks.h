#pragma once

// What an old program makes sure of before anybody logs in, besides the users file: the
// module's access-profile file with its default profile, the postal-code table in its current
// layout with its index, and, for the desktop users of the point-of-sale programs, a screen
// that is large enough.

#include <QString>

// The module code + "ACC.DBF" in the root folder, created with the profile "Predeterminado"
// when missing; an old Clipper copy (no memo file) is converted.
void CreaFitxerPerfils();
// "M61CP.DBF" in the root folder: created when missing, an old copy's 24-character town field
// widened to 34 keeping its rows, its index checked. Nothing when the program lists no
// postal-code table.
void ComprovaFitxerCodisPostals();
// Whether a user of the point-of-sale programs ("DU", "SV") works at a desktop: the kind of
// terminal is neither "T" nor "P". False for every other module or an unreadable users file.
bool UsuariNoEsTerminal(QChar parUsuari);

// The screen an old program needs: 1024 pixels wide, 96 pixels per inch and 8 bits of colour.
struct TDadesPantalla {
    int Amplada = 0;
    int PuntsPerPolzada = 96;
    int BitsColor = 32;
};
bool PantallaSuficient(const TDadesPantalla& parPantalla);
// The message that explains what to change.
QString MissatgePantallaInsuficient();
