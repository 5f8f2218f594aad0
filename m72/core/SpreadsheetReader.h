#pragma once

// The first sheet of a workbook as text: ".xls" (Excel 97-2003) through freexl in a child process
// under memory and time limits, ".xlsx" through libzip and an XML reader. Every cell is read as the text it shows (numbers without
// a decimal part lose it); a cell that is not there reads as empty text.

#include "M72.Defs.Errors.h"

#include <QString>

#include <map>
#include <utility>

class tM72FullaLlegida {
public:
    // Rows and columns up to the last used one; 0 for an empty sheet.
    int Files() const { return fFiles; }
    int Columnes() const { return fColumnes; }
    QString Cella(int parFila, int parColumna) const;

    void PosaCella(int parFila, int parColumna, const QString& parText);

private:
    std::map<std::pair<int, int>, QString> fCelles;
    int fFiles = 0;
    int fColumnes = 0;
};

// Raises EM72Error, naming the file, when the file cannot be opened, is not a workbook of its
// extension, places cells or shared texts beyond what its format holds, or its reading overruns
// the limits of the child that reads it.
tM72FullaLlegida LlegeixPrimeraFulla(const QString& parFitxer);
