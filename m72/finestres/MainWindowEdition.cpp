#include "MainWindowEdition.h"

#include "WinPaths.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int cPrimerAnyEdicio = 2016;

}  // namespace

tM72EdicioExercici DonaEdicioExercici(const QString& parPrograma, int parAny)
{
    tM72EdicioExercici edicio;
    edicio.Any = std::max(parAny, cPrimerAnyEdicio);
    edicio.Executable = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parPrograma + QString::number(edicio.Any));
    return edicio;
}

bool EdicioInstal_lada(const tM72EdicioExercici& parEdicio)
{
    const QFileInfo fitxer(parEdicio.Executable);
    return fitxer.isFile() && fitxer.isExecutable();
}
