/*
 * Reads the limits on outside data from an INI file, keeping a field's built-in value when its key
 * gives no usable number.
 */
#include "InputLimits.h"

#include "WinPaths.h"

#include <QSettings>

namespace {

qint64 Positiu(const QSettings& parFitxer, const char* parClau, qint64 parDefecte, qint64 parEscala)
{
    bool ok = false;
    const qint64 valor = parFitxer.value(QLatin1String(parClau)).toString().trimmed().toLongLong(&ok);
    // Checking against 2^40 / parEscala before multiplying prevents overflow: with a scale of 1
    // MB, 1048576 is accepted and 1048577 gives the default.
    return ok && valor > 0 && valor <= (qint64(1) << 40) / parEscala ? valor * parEscala : parDefecte;
}

}  // namespace

tLimitsEntrada LimitsEntrada()
{
    tLimitsEntrada limits;
    QSettings fitxer(winpaths::installPath(QStringLiteral("LIMITES.INI")), QSettings::IniFormat);
    fitxer.beginGroup(QStringLiteral("limites"));
    constexpr qint64 cMB = 1024 * 1024;
    limits.MaxBytesPaquet = Positiu(fitxer, "PaqueteMaxMB", limits.MaxBytesPaquet, cMB);
    limits.MaxRatioPaquet = Positiu(fitxer, "PaqueteRatioMax", limits.MaxRatioPaquet, 1);
    limits.MaxBytesImatge = Positiu(fitxer, "ImagenMaxMB", limits.MaxBytesImatge, cMB);
    return limits;
}
