#pragma once

// Private fonts of M72.Defs.Constants (split: the program's own faces).
//
// Windows name faces of the program's own font files ("VeltronaFX8", "Tahoma"...). The files
// found in the program folder are added for this process; every face also resolves to an
// installed substitute (Liberation, from fonts-liberation2), monospaced where the program
// sizes text by characters, so that a face named by a window is never left to chance.

#include <QList>
#include <QString>
#include <QStringList>

struct tM72FontPrograma {
    QString Fitxer;       // "M72FX8.FON"
    QString Cara;         // the face the file provides
    bool Opcional;        // only when "LTYPE.TTF" is in the folder
};

// The font files in the order they are added (a file named twice is added twice).
const QList<tM72FontPrograma>& FontsPrograma();
// The installed faces that stand in for a private face, best first; empty for a face that has
// none (the barcode face: barcodes are drawn by the report engine).
QStringList SubstitutsFont(const QString& parCara);

// Adds the font files present in parDirectori (default: the executable's folder) and the
// substitutes of every private face; returns how many files were added. A missing file is
// skipped. The first step of the program's start.
int InstallaFontsPrograma(const QString& parDirectori = QString());
// Removes what InstallaFontsPrograma added, in the same order; returns how many files.
int TreuFontsPrograma();
