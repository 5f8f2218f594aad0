/*
 * Activation tries to connect to the named data server and, on failure, tells the user unless the
 * call is only a test. Since the connection step always answers false, each activation ends that
 * way.
 */
#include "DataServerActivation.h"

#include "OldMessages.h"

namespace {

bool ConnectaServidorActivacio(const QString& /*parNom*/)
{
    // Without a data server engine no connection is ever opened.
    return false;
}

void AvisaServidorNoTrobat(const QString& parNomServidor)
{
    MostraMissatgeM61(QStringLiteral("No se ha podido conectar con el {b}Servidor de Datos{n} ubicado en la dirección : \"") +
                          parNomServidor + QLatin1Char('"'),
                      1, 4, 0, QStringLiteral("Conexión Servidor de Datos"));
}

}  // namespace

bool ActivaServidorDades(const QString& parNomServidor, bool parNomesProva, bool /*parPujaFitxers*/)
{
    const bool connectat = ConnectaServidorActivacio(parNomServidor.trimmed());
    // The message quotes the name as given, whereas the attempt used it trimmed.
    if (!connectat && !parNomesProva)
        AvisaServidorNoTrobat(parNomServidor);
    return connectat;
}
