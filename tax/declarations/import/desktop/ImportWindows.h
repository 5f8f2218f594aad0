#pragma once

// The windows' half of the return imports: warnings in message boxes, the progress window of
// the process protocol, the error list in the preview, and the importer's process window.

#include "TX.ProcessosImportacio.h"

// Installs the windows' half into the import's surroundings.
void InstallaEntornImportacio();
// The program's start-up: the sibling products' schemas and the windows' half.
void InstallaImportacionsDeclaracions();
// Whether the start-up installed them.
bool ImportacionsDeclaracionsInstallades();

// Opens the importer's process window with the options; its modal result (1: the import ran
// and ended OK).
int ObreImportacio(const tTXProcessosImportacio& parImportador, int parNumCaption, int parHelpContext,
                   const tM72Opcions& parOpcions);
