// A company database creation in a process of its own, stopped with SIGKILL after one step of
// the creation or at a moment of it, its engine at work (the test gives it a lock folder of its
// own, KillChildProcess.h), so that a test can look at what a kill leaves; and a company list
// asked after the embedded engine was shut down under the process.
//
// Arguments: installation root, engine root folder, engine ("FireBird" or "MySQL"), then
//   "crea" <company number> <step at which to die, 0 for none; or "t" and the microseconds after
//      which it is killed>: creates the company of 2018 as the database tests do; prints the
//      number of steps; exit 0 created, 1 not created;
//   "atura" <company number>: opens the common database, shuts the embedded engine down and
//      asks the state of that company of 2018; prints the answer, or the error's kind and
//      message; exit 0 answered, 1 raised.
// The server string (with its password) comes in TAXORA_KILL_CHILD_SERVER. Exit 2 on wrong
// arguments.

#include "EmpresaProva.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"
#include "WinPaths.h"

#include <QCoreApplication>

#include <ibase.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

int Crea(tM72DadesDeThread& parContext, const QString& parNumEmpresa, const QString& parMort)
{
    // "t" and microseconds: killed that long after the creation starts, wherever it is.
    if (parMort.startsWith(u't')) {
        std::thread([microsegons = parMort.mid(1).toLongLong()] {
            std::this_thread::sleep_for(std::chrono::microseconds(microsegons));
            ::kill(::getpid(), SIGKILL);
        }).detach();
        const bool creada = parContext.CreaBDEmpresa(QStringLiteral("2018"), parNumEmpresa, false,
                                                     tM72DriverElementDefs{te_edEstructura, te_edProcessos});
        std::printf("0\n");
        std::fflush(stdout);
        // Ended before its kill came: nothing more may happen that the kill could cut.
        ::_exit(creada ? 0 : 1);
    }
    const int parPasMortal = parMort.toInt();
    int passos = 0;
    OnPasCreacioEmpresa = [&](int parPas) {
        passos = parPas;
        if (parPas == parPasMortal)
            ::kill(::getpid(), SIGKILL);
    };
    const bool creada = parContext.CreaBDEmpresa(QStringLiteral("2018"), parNumEmpresa, false,
                                                 tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    std::printf("%d\n", passos);
    return creada ? 0 : 1;
}

int Atura(tM72DadesDeThread& parContext, const QString& parNumEmpresa)
{
    if (!parContext.ObraBDComu())
        return 2;
    fb_shutdown(0, fb_shutrsn_app_stopped);
    QStringList llista{QStringLiteral("2018") + QChar(1) + parNumEmpresa + QChar(1)};
    try {
        parContext.DonaInfoEmpreses(llista, QStringLiteral("TX"));
    } catch (const DbEngineError& error) {
        std::printf("kind %d: %s\n", int(error.Kind()), qPrintable(error.Missatge()));
        return 1;
    }
    std::printf("%s\n", qPrintable(llista.join(QStringLiteral("|")).replace(QChar(1), u'/')));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 6)
        return 2;
    winpaths::setInstallRoot(arguments[1]);
    PrepareFirebirdRoot(arguments[2]);
    SetFirebirdForcedWrites(false);
    PosaConfiguracioProva();

    tM72DadesDeThread context;
    context.Engine = arguments[3] == QLatin1String("MySQL") ? te_MySql : te_FireBird;
    context.IPServidor = qEnvironmentVariable("TAXORA_KILL_CHILD_SERVER");
    PosaThreadPrincipal(&context);
    int codi = 2;
    if (arguments[4] == QLatin1String("crea") && arguments.size() == 7)
        codi = Crea(context, arguments[5], arguments[6]);
    else if (arguments[4] == QLatin1String("atura"))
        codi = Atura(context, arguments[5]);
    PosaThreadPrincipal(nullptr);
    std::fflush(stdout);
    // After a shut-down engine nothing is left to close cleanly.
    if (arguments[4] == QLatin1String("atura"))
        ::_exit(codi);
    return codi;
}
