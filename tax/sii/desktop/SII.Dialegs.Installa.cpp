#include "SII.Dialegs.Installa.h"

#include "SII.Dialegs.Envio.h"
#include "SII.Dialegs.Importacio.h"
#include "SII.Dialegs.h"

void InstallaDialegsSII()
{
    DialegsSII().Importacio = [](int parEmpresa, const QString& parPagina) {
        return ExecutaDialegImportacioSII(parEmpresa, parPagina);
    };
    DialegsSII().Envio = [](int parEmpresa, const QString& parPagina, bool parConsulta) {
        return ExecutaDialegEnvioSII(parEmpresa, parPagina, parConsulta);
    };
}
