#pragma once

// The rules of the window macros list (TM61MACFIF) and its name dialog that need no window:
// the macro file of a name, the name of a file, which names may be made, and which buttons the
// list enables.

#include <QString>

// Root folder + module code + "MV" + name + ".MCR".
QString NomFitxerMacroFinestra(const QString& parCarpetaArrel, const QString& parCodiModul, const QString& parNom);
// The name part of a macro file's name: less its first four characters and its last four.
QString NomMacroDeFitxer(const QString& parFitxer);

enum class TM61NomMacro { Valid, Invalid, Existent };
// Empty, or holding any of \ : * ? | < > (or "/" or "..", which would leave the root folder):
// invalid (text 1119); a name whose file exists: existent (text 1118).
TM61NomMacro ValidaNomMacro(const QString& parNom, bool parExisteix);

struct TM61BotonsMacros {
    bool Fi = false;
    bool Ok = false;
    bool Nova = false;
    bool Esborra = false;
};
// parNivell is the user's access level of operation 10302 (3 full rights).
TM61BotonsMacros BotonsMacros(bool parGravant, int parNivell, int parMacros);
