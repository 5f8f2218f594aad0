#pragma once

// The help data of a program, copied into the viewer and into every help window.

#include "M72.Controls.Idioma.h"

#include <QString>

struct TDadesHelp {
    QString Programa;
    QString Programa2;
    // An add-on's code: its help windows have no contents and no search.
    QString ProgramaComple;
    QString DescripcionPrograma;
    // Folder of the help file, a "C:\..." path ending in a backslash.
    QString Subdir;
    unsigned NumIdioma = 1;  // 2 Catalan, anything else Spanish
    bool EsTrueColor = true;

    bool EsCatala() const { return NumIdioma == 2; }
    // Subdir + Programa2 + ProgramaComple + "HELP01.CHM", as a local path.
    QString FitxerAjudaLocal() const;
};

// "C:\ZLINE72\NN" + edition year + "\" for the tax program itself, "C:\ZLINE72\" otherwise.
TDadesHelp DonaDadesHelp(const tM72IdentitatPrograma& parIdentitat, const QString& parDescripcio, int parNumIdioma);
