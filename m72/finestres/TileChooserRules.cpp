#include "TileChooserRules.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"

namespace {

constexpr int cComandaMacrosFinestra = 1040;

}  // namespace

QList<tM72FilaEscollirIcones> DonaFilesEscollirIcones(const QList<tM72ItemEscollirIcones>& parItems,
                                                      const tM72ArrayDeficinioIconos& parDefinicions,
                                                      const QString& parText1045)
{
    QList<tM72FilaEscollirIcones> files;
    auto jaHiEs = [&files](int parNumero) {
        for (const tM72FilaEscollirIcones& fila : files)
            if (fila.NumeroBitmap == parNumero)
                return true;
        return false;
    };
    for (const tM72ItemEscollirIcones& item : parItems) {
        if (item.Tag == 0)
            continue;
        if (!item.Visible && item.Tag != cComandaVolverUltimaLista)
            continue;
        if (!item.AmbImatge && item.Tag != cComandaMacrosFinestra)
            continue;
        for (const tM72DeficinioIcono& definicio : parDefinicions) {
            const bool esDelItem = definicio.TagAccess == item.Tag || definicio.TagAccessCTRL == item.Tag
                                   || (definicio.TagAccess == cComandaTeclesProgramades
                                       && item.Tag == cComandaMacrosFinestra);
            if (!esDelItem || jaHiEs(definicio.NumeroBitmap))
                continue;
            const QString caption = definicio.TagAccess == cComandaTeclesProgramades
                                        ? parText1045
                                        : QString(item.Caption).remove(QLatin1Char('&'));
            files.append({definicio.NumeroBitmap, caption});
        }
    }
    return files;
}

int DonaFilesAlcadaEscollirIcones(int parFiles, int parAlcadaPantalla)
{
    if (parAlcadaPantalla <= 720)
        return std::min(parFiles, 22);
    if (parAlcadaPantalla <= 768)
        return std::min(parFiles, 24);
    return parFiles;
}

QString DonaCaptionEscollirIcones(const QString& parText, int parTecla)
{
    return QString(parText).replace(QStringLiteral("%d"), QString::number(parTecla));
}

int DonaFilaEscollida(const QList<tM72FilaEscollirIcones>& parFiles, int parNumeroBitmap)
{
    for (qsizetype i = 0; i < parFiles.size(); ++i)
        if (parFiles[i].NumeroBitmap == parNumeroBitmap)
            return static_cast<int>(i);
    return -1;
}

bool GravaIconesUsuari(const QString& parPrograma, const QString& parCodiUsuari, const QString& parCadena,
                       DbConnection* parConnexio)
{
    const QString sql = QStringLiteral("UPDATE USUARIOS SET ") + DonaColumnaIconesUsuari(parPrograma)
                        + QStringLiteral("=:ICONOS WHERE U_CODIGO=:USU");
    return ExecutaSQLAmbOpcions({sql}, DbParams({{"ICONOS", parCadena}, {"USU", parCodiUsuari.toUpper()}}),
                                parConnexio);
}
