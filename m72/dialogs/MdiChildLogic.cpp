#include "MdiChildLogic.h"

#include "DbConnection.h"
#include "M72.BD.h"

#include <algorithm>

bool tM72CacheUsuaris::BuscaUsuari(const QString& parCodiUsuari, QString& parNomUsuari) const
{
    for (const tM72UsuariCache& usuari : Llista)
        if (usuari.Clau == parCodiUsuari) {
            parNomUsuari = usuari.Nom;
            return true;
        }
    parNomUsuari.clear();
    return false;
}

void tM72FillaMDIF_B::CarregaCacheUsuaris(tM72CacheUsuaris& parCache) const
{
    CarregaCacheUsuaris(ThreadPrincipal()->ConnexioComu(), parCache);
}

void tM72FillaMDIF_B::CarregaCacheUsuaris(DbConnection& parComu, tM72CacheUsuaris& parCache)
{
    parCache.Llista.clear();
    auto query = parComu.Open(QStringLiteral("SELECT U_CODIGO, U_NOMBRE FROM USUARIOS ORDER BY U_CODIGO"));
    while (query->Next())
        parCache.Llista.append({query->Value(0).toString(), query->Value(1).toString()});
}

int LeftFillaMDIForaPanell(int parAmpladaMonitor, bool parPanellVisible, int parDretaPanell, int parLeft)
{
    if (parAmpladaMonitor <= 1024 || !parPanellVisible)
        return parLeft;
    return std::max(parLeft, parDretaPanell + 2);
}
