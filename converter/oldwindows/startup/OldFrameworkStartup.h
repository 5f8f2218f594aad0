#pragma once

// The old framework's start-up inside the converter, before the converter's main block: the
// private fonts, the button pictures, the global module M61GLOB with the command line's
// switches, and every window of the framework installed into its logic.

#include <QStringList>

// parArguments: the command line after the program name.
void InicialitzaMarcAntic(const QStringList& parArguments);
// The finalisations: the module freed, then the pictures and the fonts.
void FinalitzaMarcAntic();
