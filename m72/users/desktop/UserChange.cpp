#include "UserChange.h"

#include "DbMetadata.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "UserLogin.h"

#include <QApplication>

QString DonaSQLSeleccioUsuari(DbConnection& parComu)
{
    // The last company only with its year, written so that every engine reads it.
    QString sql = QStringLiteral(
        "SELECT  U_CODIGO,U_NOMBRE,CASE WHEN U_U_EJERCICIO=0 THEN NULL ELSE U_U_EMPRESA END AS U_U_EMPRESA");
    for (const DbColumnInfo& columna : DbTableColumns(parComu, QStringLiteral("USUARIOS")))
        if (columna.Name.compare(QLatin1String("U_A_ACTIVO"), Qt::CaseInsensitive) == 0)
            sql += QStringLiteral(",U_A_ACTIVO");
    return sql + QStringLiteral("\r\nFROM USUARIOS");
}

void SeleccionaUsuari()
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->ThreadPrincipal)
        return;
    if (!glob->DonaEsSupervisor()) {
        DemanaIdentificacio(QString(), QString(), true);
        return;
    }
    DbConnection& comu = glob->ThreadPrincipal->ConnexioComu();
    const QString actual = glob->LUsuari();
    TM72FinestraBuscar* finestra = CreaFinestraBuscar();
    finestra->Taules = {QStringLiteral("USUARIOS")};
    finestra->ConnexioEspecial = &comu;
    finestra->SQLEspecial = DonaSQLSeleccioUsuari(comu);
    finestra->RefrescAutomatic = true;
    const bool triat = finestra->MostraFinestra(QStringLiteral("U_CODIGO"), actual, QString()) == 1;
    const QString codi = triat ? finestra->ValorResultat().trimmed() : QString();
    finestra->TancaFinestra();
    QApplication::processEvents();
    if (triat && !codi.isEmpty() && codi != actual)
        DemanaIdentificacio(codi, QString(), false);
}
