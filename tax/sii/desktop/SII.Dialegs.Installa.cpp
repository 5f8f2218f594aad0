#include "SII.Dialegs.Installa.h"

#include "SII.Dialegs.Envio.h"
#include "SII.Dialegs.Importacio.h"
#include "SII.Dialegs.h"
#include "SII.InteraccioFinestres.h"
#include "SII.Manteniment.DialegEsborrar.h"
#include "SII.Tractaments.Manteniment.ExportacioDialeg.h"

#include "M72.TrarF.h"

#include <QGuiApplication>

namespace
{

bool CtrlPremutAra()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace

int ExecutaDialegExportacioSII(int parEmpresa, bool parEmeses)
{
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), parEmpresa);
    constants.fPosaValorOpcio(QStringLiteral("FacturesEmeses"), parEmeses ? QStringLiteral("S") : QStringLiteral("N"));
    return ObreDialegTractamentOpcions<TSIIExportacioDialeg>(10169, 0, constants);
}

int ExecutaDialegEsborrarSII(const QString& parTaula, int parTagPestanya, int parEmpresa)
{
    if (!tSIIMantenimentDialegEsborrar::CtrlPremut())
        tSIIMantenimentDialegEsborrar::CtrlPremut() = CtrlPremutAra;
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("NomTaula"), parTaula);
    constants.fPosaValorOpcio(QStringLiteral("TagPestanya"), parTagPestanya);
    constants.fPosaValorOpcio(QStringLiteral("Empresa"), parEmpresa);
    return ObreDialegTractamentOpcions<tSIIMantenimentDialegEsborrar>(10169, 0, constants);
}

void InstallaDialegsSII()
{
    tSIIMantenimentDialegEsborrar::CtrlPremut() = CtrlPremutAra;
    DialegsSII().Importacio = [](int parEmpresa, const QString& parPagina) {
        return ExecutaDialegImportacioSII(parEmpresa, parPagina);
    };
    DialegsSII().Envio = [](int parEmpresa, const QString& parPagina, bool parConsulta) {
        return ExecutaDialegEnvioSII(parEmpresa, parPagina, parConsulta);
    };
    static tSIIInteraccioFinestres interaccio;
    TSIIExportacioDialeg::Interaccio() = &interaccio;
    DialegsSII().Exportacio = [](int parEmpresa, bool parEmeses) {
        return ExecutaDialegExportacioSII(parEmpresa, parEmeses);
    };
}
