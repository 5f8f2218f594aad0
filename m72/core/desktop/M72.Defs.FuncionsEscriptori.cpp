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

tM72GanxoAvisSonor ganxoAvisSonor = nullptr;

}  // namespace

bool TeclaAltPremuda()
{
    return hiHaEscriptori()
           && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

tM72GanxoAvisSonor PosaGanxoAvisSonor(tM72GanxoAvisSonor parGanxo)
{
    const tM72GanxoAvisSonor anterior = ganxoAvisSonor;
    ganxoAvisSonor = parGanxo;
    return anterior;
}

void AvisSonor(int parTipus)
{
    if (ganxoAvisSonor) {
        ganxoAvisSonor(parTipus);
        return;
    }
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
