#pragma once

// The operating system's version, as the screen code and the error report ask for it. The
// program names Windows versions; on this platform none of the Windows flags is ever set and
// the version code is "?" (a version the table of codes does not know).

#include <QString>

// Set once at start-up by InicialitzaVersioWindows, read without locks afterwards.
extern bool EsWindowsNT;
extern bool EsWindowsMajor6;
extern bool EsWindows7;
extern bool EsWindowsXP;

// What the system says of its version (uname). Mida is 0 when the system did not answer.
struct tM72VersioSistema {
    int Mida = 0;
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    QString Sistema;  // "Linux"
    QString Versio;   // the kernel's build text
    QString Maquina;  // "x86_64"
};

// Sets the four flags from the system's version; returns EsWindowsXP.
bool InicialitzaVersioWindows();

// False, with Mida 0, when the system does not give its version.
bool LlegeixVersioWindows(tM72VersioSistema& parVersio);

// One letter per known Windows version ("A" Windows 3.1 ... "W" Server 2012 R2), followed by
// "64" on a 64-bit Windows; "?" for a version the table does not know, which is always the
// case here; empty when the system does not give its version.
QString DonaCodiVersioWindows();

// The name of a version code; "Desconocido" for a letter outside the table. " (64 Bits)" is
// added when the code carries "64" after its letter.
QString NomVersioWindows(const QString& parCodi);

// True only for a 32-bit process on a 64-bit Windows; never here.
bool EsWindows64Bits();

// The system's own product name: PRETTY_NAME of the os-release file, else the name of the
// version code.
QString DonaVersioWindows();

// PRETTY_NAME of an os-release file (quotes and escapes undone); empty when it has none.
QString NomSistemaOsRelease(const QString& parFitxer);
