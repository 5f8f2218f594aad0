/*
 * Converts between window rectangles in pixels and positions stored as 1/9999 shares of a monitor.
 * The two conversions are inverses except for integer truncation, which can lose a pixel on each
 * trip. Both measure from the monitor's full geometry, while the default placements use its work
 * area.
 */
#include "HelpPlacement.h"

#include <algorithm>

QRect DonaRectangleAjudaFlotant(const tM72ConjuntPosicioAjuda& parConjunt, bool parGuia,
                                const QList<tM72MonitorAjuda>& parMonitors, int parMonitorPrincipal,
                                int parMonitorActiu)
{
    if (parMonitors.isEmpty())
        return QRect();
    const int ultim = int(parMonitors.size()) - 1;
    const QRect area = parMonitors.at(std::clamp(parMonitorActiu, 0, ultim)).AreaTreball;
    if (parConjunt.W > 0 && parConjunt.H > 0) {
        // Undoes the numbering of DonaConjuntPosicioAjuda. The clamp then puts a number whose
        // monitor is no longer connected on the last one.
        const int numero = parConjunt.Monitor == 0 ? parMonitorPrincipal : parConjunt.Monitor - 1;
        const QRect monitor = parMonitors.at(std::clamp(numero, 0, ultim)).Geometria;
        // Both edges of the monitor count, so a second monitor keeps its windows.
        return QRect(monitor.left() + parConjunt.X * monitor.width() / 9999,
                     monitor.top() + parConjunt.Y * monitor.height() / 9999, parConjunt.W * monitor.width() / 9999,
                     parConjunt.H * monitor.height() / 9999);
    }
    if (parGuia) {
        const int desena = area.width() / 10;
        return QRect(area.left() + desena, area.top(), 8 * desena, area.height());
    }
    return QRect(area.left(), area.top(), (area.width() + 1) / 2, area.height());
}

tM72ConjuntPosicioAjuda DonaConjuntPosicioAjuda(const QRect& parFinestra, const QList<tM72MonitorAjuda>& parMonitors,
                                                int parMonitor, int parMonitorPrincipal)
{
    tM72ConjuntPosicioAjuda conjunt;
    if (parMonitor < 0 || parMonitor >= parMonitors.size())
        return conjunt;
    const QRect monitor = parMonitors.at(parMonitor).Geometria;
    // Both sizes are divisors below; the empty set returned here has no width, so the default
    // placement applies.
    if (monitor.width() <= 0 || monitor.height() <= 0)
        return conjunt;
    conjunt.Monitor = parMonitor == parMonitorPrincipal ? 0 : parMonitor + 1;
    // On a 1920-pixel monitor a left offset of 960 is stored as 4999, which reads back as 959.
    conjunt.X = (parFinestra.left() - monitor.left()) * 9999 / monitor.width();
    conjunt.W = parFinestra.width() * 9999 / monitor.width();
    conjunt.Y = (parFinestra.top() - monitor.top()) * 9999 / monitor.height();
    conjunt.H = parFinestra.height() * 9999 / monitor.height();
    return conjunt;
}

int DonaAmpladaFranjaAcoblada(int parAmpladaPrincipal)
{
    // A main window 1920 wide leaves a strip of 866.
    return parAmpladaPrincipal - 1024 - 30;
}
