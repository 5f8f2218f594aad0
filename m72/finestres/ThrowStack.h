#pragma once

// The call stack of an exception as it was where the exception was thrown: every throw of the
// program records the return addresses of its stack for its thread (a few recent throws are
// kept); only when an error is reported are they turned into routine names, files and lines,
// read from the program's debug information. A stack taken where the exception is caught has
// already lost the fault's place.

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

struct tM72FramePila {
    QString Rutina;  // unmangled, empty when unknown
    QString Fitxer;  // source file with its folder, empty when unknown
    int Linia = 0;   // 0 when unknown
    bool DelModulPrograma = false;  // in the program's executable, not in a shared library
};

// The frames recorded when parError was thrown on this thread, innermost first; empty when
// none was recorded (thrown on another thread, or too many throws ago).
QList<tM72FramePila> DonaPilaExcepcio(const std::exception& parError);
// The frames of the current call stack, from the caller outwards.
QList<tM72FramePila> DonaPilaActual();

// The program's identity the filter of the stack lines looks for.
struct tM72IdentitatPila {
    QString Programa2;   // module code
    QString Programa2B;  // file prefix
};

// The frames as report lines "file, routine(line)" (file without folder, "::" as "."), innermost
// first. Frames without a line are dropped, and so are the error window's own; of the rest only
// the program's remain: lines holding "M72.", the module code, the file prefix or "LLISTATS.",
// and frames of the program's executable whose source is the program's (a path relative to its
// build, or inside its source tree; not a system header).
QStringList FormataPilaCrides(const QList<tM72FramePila>& parPila, const tM72IdentitatPila& parIdentitat);
