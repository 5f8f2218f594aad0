#include "Startup.h"

#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "ServerSettings.h"

bool InicialitzaServidorDades(const QStringList& parArguments)
{
    tM72GLOB& glob = *GLOB();
    const QString modul = glob.Programa2();
    PosaConfiguracioPivotSegle(modul == QLatin1String("PY") || modul == QLatin1String("LM") ? 25 : 80);

    const tM72ConfiguracioServidor servidor = LlegeixConfiguracioServidor(parArguments);
    glob.ThreadPrincipal->IPServidor = DonaIPServidor(servidor);
    glob.ThreadPrincipal->Engine = servidor.Engine;

    for (const auto& idioma : glob.IdiomaLlistats)
        idioma->Programa2B = glob.Programa2B();
    return true;
}

tM72ArgumentsInici LlegeixArgumentsInici(const QStringList& parArguments, const QString& parModul,
                                         const QString& parComple)
{
    tM72ArgumentsInici arguments;
    if (parModul == QLatin1String("LG") && parComple == QLatin1String("PY"))
        arguments.Usuari = QStringLiteral("X");
    for (const QString& argument : parArguments) {
        const QString majuscules = argument.toUpper();
        if (!argument.startsWith(u'/') && !argument.startsWith(u'-'))
            arguments.Usuari = argument.left(10).trimmed();
        else if (majuscules.startsWith(QLatin1String("/PSW=")) || majuscules.startsWith(QLatin1String("/PSW:")))
            arguments.Clau = argument.mid(5, 100).trimmed();
        else if (majuscules.startsWith(QLatin1String("/CREAREJERCICIO:")))
            arguments.ExerciciACrear = argument.mid(16).trimmed().section(u' ', 0, 0);
        else if (majuscules.startsWith(QLatin1String("/RECUPERARCOPIA:")))
            arguments.CopiaARecuperar = argument.mid(16).trimmed();
    }
    return arguments;
}

tM72ModeInici DonaModeInici(const tM72ArgumentsInici& parArguments, const QString& parModul)
{
    if (parModul != QLatin1String("TX"))
        return tmiIdentificacio;
    if (!parArguments.CopiaARecuperar.isEmpty())
        return tmiRecuperaCopia;
    if (!parArguments.ExerciciACrear.isEmpty())
        return tmiCreaExercici;
    return tmiIdentificacio;
}
