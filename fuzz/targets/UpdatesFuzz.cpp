// The update service's answers and packages: the reply's text, the program's and a module's
// answer, the parameters handed to the updater, and the record an installer package carries.
#include "FuzzTargets.h"

#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "M72.Operacions.InstaladorServidor.h"

int FuzzActualitzacions(const uint8_t* parDades, size_t parMida)
{
    const QByteArray dades(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    const QString resposta = TexteResposta(dades);
    (void)LlegeixRespostaPrograma(resposta);
    (void)LlegeixRespostaModul(resposta);
    (void)ObteParametres(QString::fromLatin1(dades));
    (void)DescodificaParametres(QString::fromLatin1(dades), true);
    if (const std::optional<QByteArray> registre = CercaRegistreInstalador(dades))
        (void)DataRegistreInstalador(*registre);
    return 0;
}
