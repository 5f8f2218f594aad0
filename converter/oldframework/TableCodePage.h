#pragma once

// The code page an old DBF table's texts are written in, from the language driver byte of its
// header: the DOS (OEM) drivers give code page 850, any other (or a header that cannot be read)
// Windows-1252.

#include "CodePages.h"

#include <QString>

CodePage PaginaDeCapcalera(const QString& parFitxerLocal);
