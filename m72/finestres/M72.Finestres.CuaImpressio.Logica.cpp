#include "M72.Finestres.CuaImpressio.Logica.h"

QList<tM72FilaCuaImpressio> FilesCuaImpressio(const QList<std::pair<QString, QString>>& parInfos,
                                             const QString& parTextImprimint, const QString& parTextEsperant)
{
    QList<tM72FilaCuaImpressio> files;
    for (qsizetype i = 0; i < parInfos.size(); ++i)
        files.append({parInfos[i].first, i == 0 ? parTextImprimint : parTextEsperant, parInfos[i].second});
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
