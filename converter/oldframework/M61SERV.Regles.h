#pragma once

// The rules of the services and tools window (a split of M61SERV; the window is in
// desktop/M61SERV.h): which of its links and update settings a user may use, the day count it
// accepts and stores, the program's page name and its web addresses. Qt Core only.
//
// The maker's remote-assistance programs, installers, updater and uninstaller are Windows
// programs: their links stay disabled here and nothing ends the process.

#include <QString>

// What the window enables. Remote assistance (level 3 on operation 10263) and uninstalling (an
// installer, level 3 on 10260, not a historic build) start the maker's Windows programs: they
// stay off whatever the user's levels.
struct TM61EstatServeis {
    bool AssistenciaRemota = false;  // LClaveAcceso
    bool CercaAutomatica = false;    // BuscarActAuto (and the update texts that follow it)
    bool Desinstalar = false;        // LDesinstalar
};
// From the installer's name, the user's level on operation 10262 (update settings) and whether
// the build's year may be updated.
TM61EstatServeis DonaEstatServeis(const QString& parInstalador, int parNivell10262, bool parAnyActualitzable);

// The day count's limits (the up-down's minimum and maximum).
constexpr int kMinimDiesCerca = 5;
constexpr int kMaximDiesCerca = 365;
// Valid when not empty and its integer value lies between the limits, both included.
bool DiasValida(const QString& parText);
// The day count stored when the window closes: the text's integer value, 7 when that is 0.
int DiesCercaADesar(const QString& parText);

// The program's page name on the maker's web site ("KESTRO7P" uses "KESTRO7").
QString NomPaginaPrograma(const QString& parNomPrograma);
