#pragma once

// The rules of the services and tools window (a split of M61SERV; the window is in
// desktop/M61SERV.h): which of its links and update settings a user may use, the day count it
// accepts and stores, the program's page name and its web addresses. Qt Core only.
//
// The maker's remote-assistance programs, installers, updater and uninstaller are Windows
// programs: their links stay disabled here and nothing ends the process.

#include <QString>

// What the window enables.
struct TM61EstatServeis {
    bool AssistenciaRemota = false;  // LClaveAcceso
    bool CercaAutomatica = false;    // BuscarActAuto (and the update texts that follow it)
    bool Desinstalar = false;        // LDesinstalar
};
// From the installer's name, the user's levels on operations 10263 (remote assistance), 10262
// (update settings) and 10260 (uninstall), whether the build's year may be updated and whether
// it is a historic build; then the programs this system cannot start are taken out.
TM61EstatServeis DonaEstatServeis(const QString& parInstalador, int parNivell10263, int parNivell10262,
                                  int parNivell10260, bool parAnyActualitzable, bool parHistoric);

// The day count's limits (the up-down's minimum and maximum).
constexpr int kMinimDiesCerca = 5;
constexpr int kMaximDiesCerca = 365;
// Valid when not empty and its integer value lies between the limits, both included.
bool DiasValida(const QString& parText);
// The day count stored when the window closes: the text's integer value, 7 when that is 0.
int DiesCercaADesar(const QString& parText);

// The program's page name on the maker's web site ("KESTRO7P" uses "KESTRO7").
QString NomPaginaPrograma(const QString& parNomPrograma);
