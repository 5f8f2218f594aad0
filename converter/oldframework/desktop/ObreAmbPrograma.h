#pragma once

// Opening a file with the program the desktop associates with its kind, as the old windows do
// after an export and from the attachments list.

#include <QString>

// Opens the file of the folder (with or without its closing separator) with its associated
// program when both are non-blank and the file exists with some content; with parAvisa, a file
// kind no program opens is told (text 597 with its extension). True when the desktop took it.
bool ObreAmbProgramaAssociat(const QString& parCarpeta, const QString& parFitxer, bool parAvisa);
