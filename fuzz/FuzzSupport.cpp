/*
 * Lends the fuzz targets process-wide state made on first use and kept between inputs: one
 * temporary folder and one application object.
 */
#include "FuzzSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

QString FitxerFuzz(const QString& parNom, const uint8_t* parDades, size_t parMida)
{
    static QTemporaryDir carpeta;
    const QString cami = carpeta.filePath(parNom);
    QFile fitxer(cami);
    if (fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fitxer.write(reinterpret_cast<const char*>(parDades), qint64(parMida));
    return cami;
}

void AsseguraAplicacioFuzz()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char nom[] = "fuzz";
    static char* argv[] = {nom, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}
