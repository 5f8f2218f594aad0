#pragma once

// The import of the 2017 windows that offer payroll (models 111 and 190): the window's options
// (with the shown payee's key on a payee page) put to the 2017 import process, whose payroll
// origin is the previous generation's through the data converter.

#include "TX.ProcessosImportacio.h"

namespace ed2017 {

// Opens the importer's 2017 process window with the options; its modal result (1: the import
// ran and ended OK).
int ObreImportacio2017(const tTXProcessosImportacio& parImportador, int parNumCaption, int parHelpContext,
                       const tM72Opcions& parOpcions);

}  // namespace ed2017
