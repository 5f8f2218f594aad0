#include "M72.Defs.FuncionsEscriptori.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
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

void ObreAdrecaWeb(const QString& parAdreca)
{
    if (parAdreca.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(QUrl(parAdreca));
    QApplication::restoreOverrideCursor();
}

bool ExecutaIEsperaPrograma(const QString& parPrograma, const QStringList& parArguments)
{
    // Not owned by this frame: when the application quits first, the add-on goes on by itself.
    auto* proces = new QProcess;
    QEventLoop bucle;
    QObject::connect(proces, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(proces, &QProcess::errorOccurred, &bucle, [&bucle, proces](QProcess::ProcessError) {
        if (proces->state() == QProcess::NotRunning)
            bucle.quit();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &bucle, &QEventLoop::quit);
    proces->start(parPrograma, parArguments);
    if (!proces->waitForStarted(-1)) {
        delete proces;
        return false;
    }
    if (proces->state() != QProcess::NotRunning)
        bucle.exec();
    if (proces->state() == QProcess::NotRunning)
        delete proces;
    return true;
}
