#pragma once

// The few system routines that need the desktop: the keyboard state, the bell and opening a
// file with the application the desktop associates with it. Main thread only.

#include <QString>
#include <QStringList>

// The sound kinds callers name; the desktop here has a single bell for all of them.
enum tM72TipusAvisSonor : int {
    AvisSimple = -1,
    AvisDefecte = 0,
    AvisError = 0x10,
    AvisPregunta = 0x20,
    AvisAlerta = 0x30,
    AvisInformacio = 0x40,
};

// True while Alt is held down; false without a graphical application.
bool TeclaAltPremuda();

// Rings the desktop's bell; nothing without a graphical application.
void AvisSonor(int parTipus);
// Replaces the bell (window tests count the warnings); none gives the bell back. Returns the
// hook it replaces.
using tM72GanxoAvisSonor = void (*)(int parTipus);
tM72GanxoAvisSonor PosaGanxoAvisSonor(tM72GanxoAvisSonor parGanxo);

// Opens an existing, non-empty file with the desktop's application for its type. Failures are
// not reported.
void ObreFitxerAmbAplicacio(const QString& parFitxer);

// Opens a web address with the desktop's browser, under the wait cursor; nothing for an empty one.
void ObreAdrecaWeb(const QString& parAdreca);
// Starts the program (never through a shell) and runs the program's events until it ends or the
// application quits. False when it could not be started.
bool ExecutaIEsperaPrograma(const QString& parPrograma, const QStringList& parArguments);
