#pragma once

// Where the help window goes: floating by the user's remembered share of a monitor (1/9999 of
// its width and height) or half the work area, the user guide over eight tenths of it, or docked
// over the main window's side strip; and the share stored back when the window moves.

#include <QList>
#include <QRect>

// The main window or the work area narrower than this: no docking.
constexpr int cAmpladaMinimaAcoblament = 1251;

struct tM72MonitorAjuda {
    QRect Geometria;
    QRect AreaTreball;
};

// One remembered set: monitor (0 the main window's, else number + 1), X, Y, W, H.
struct tM72ConjuntPosicioAjuda {
    int Monitor = 0, X = 0, Y = 0, W = 0, H = 0;
};

// The bounds of a floating window. parGuia: the user guide's window; parMonitorPrincipal and
// parMonitorActiu index parMonitors. Measured from the monitor's edges.
QRect DonaRectangleAjudaFlotant(const tM72ConjuntPosicioAjuda& parConjunt, bool parGuia,
                                const QList<tM72MonitorAjuda>& parMonitors, int parMonitorPrincipal,
                                int parMonitorActiu);

// The share of parMonitor that parFinestra covers; monitor 0 when it is the main window's.
tM72ConjuntPosicioAjuda DonaConjuntPosicioAjuda(const QRect& parFinestra, const QList<tM72MonitorAjuda>& parMonitors,
                                                int parMonitor, int parMonitorPrincipal);

// The width of the side strip the docked window covers: the main window's width less 1,054.
int DonaAmpladaFranjaAcoblada(int parAmpladaPrincipal);
