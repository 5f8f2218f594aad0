#include "M72.Defs.FuncionsEscriptori.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {

bool hiHaEscriptori()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

bool TeclaAltPremuda()
{
    return hiHaEscriptori()
           && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void AvisSonor(int parTipus)
{
    if (hiHaEscriptori())
        QApplication::beep();
}

void ObreFitxerAmbAplicacio(const QString& parFitxer)
{
    const QFileInfo fitxer(parFitxer);
    if (!fitxer.isFile() || fitxer.size() == 0)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(fitxer.absoluteFilePath()));
}
