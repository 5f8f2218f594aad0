#include "M72.Finestres.CuaImpressio.Logica.h"

QList<tM72FilaCuaImpressio> FilesCuaImpressio(const QList<tM72FeinaCuaImpressio>& parInfos,
                                             const QString& parTextImprimint, const QString& parTextEsperant,
                                             const QString& parTextFallada)
{
    QList<tM72FilaCuaImpressio> files;
    bool printing = false;
    for (const tM72FeinaCuaImpressio& info : parInfos) {
        QString state;
        if (!info.Error.isEmpty()) {
            state = parTextFallada + QStringLiteral(": ") + info.Error;
        } else {
            state = printing ? parTextEsperant : parTextImprimint;
            printing = true;
        }
        files.append({info.Descripcio, state, info.ID});
    }
    return files;
}

QStringList IDsAAnular(const QList<tM72FilaCuaImpressio>& parFiles, const QList<int>& parFilesSeleccionades)
{
    QStringList ids(parFiles.size());
    for (int fila : parFilesSeleccionades)
        if (fila >= 0 && fila < parFiles.size())
            ids[fila] = parFiles[fila].ID;
    return ids;
}
