// A company restore in a process of its own, stopped with SIGKILL at one moment of its work, so
// that a test can look at what a kill leaves. The moments, counted from 1: the start of each
// table, each row loaded, and each step of putting the restored database in the company's place.
//
// Arguments: installation root, engine root folder, engine ("FireBird" or "MySQL"), archive,
// company number, the moment at which to die (0: none). Prints "<moments> <m1> <m2> <m3>": the
// moments counted and those of the three steps of putting the database in place. Exit 0
// restored, 1 not restored (the message on the output), 2 on wrong arguments. The server
// string (with its password) comes in TAXORA_KILL_CHILD_SERVER.

#include "CopiaSeguretatRecuperacio.h"
#include "EmpresaProva.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"
#include "M72.GLOB.h"
#include "WinPaths.h"

#include <QCoreApplication>

#include <ibase.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 7)
        return 2;
    winpaths::setInstallRoot(arguments[1]);
    PrepareFirebirdRoot(arguments[2]);
    SetFirebirdForcedWrites(false);
    PosaConfiguracioProva();
    const bool fireBird = arguments[3] != QLatin1String("MySQL");

    tM72GLOB glob{QStringList()};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    glob.PosaPrograma2(QStringLiteral("TX"));
    glob.PosaPrograma2B(QStringLiteral("TX"));
    glob.PosaRevisioProgramaAny(QStringLiteral("2018"));
    glob.PosaVerDat(cVerDatProva);
    glob.PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesEmpresaProva);
    glob.PosaOnInicialitzaTaulesEmpresa(&OmpleTaulesEmpresaProva);
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    context.Engine = fireBird ? te_FireBird : te_MySql;
    context.IPServidor = qEnvironmentVariable("TAXORA_KILL_CHILD_SERVER");
    if (!context.ObraBDComu())
        return 2;
    glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QString());

    const int mortal = arguments[6].toInt();
    int moments = 0;
    QList<int> llocs;
    const auto moment = [&] {
        if (++moments != mortal)
            return;
        // The embedded engine stops its threads first: killed while one of them holds the mutex
        // of a shared-memory file it keeps for every process of the machine, it would leave all
        // of them waiting. What was not committed is rolled back by this as by the kill. A
        // MariaDB client is killed as it stands.
        if (fireBird)
            fb_shutdown(0, fb_shutrsn_app_stopped);
        ::kill(::getpid(), SIGKILL);
    };
    tM72ProgresCopia progres;
    progres.Taula = [&](const QString&) { moment(); };
    progres.Registres = [&](qint64) { moment(); };
    progres.PasLloc = [&](int) {
        llocs.append(moments + 1);
        moment();
    };
    int codi = 0;
    try {
        codi = RecuperaDadesEmpresa(context, arguments[4], arguments[5], &progres) ? 0 : 1;
    } catch (const EM72Error& error) {
        std::printf("%s\n", qPrintable(error.Missatge()));
        codi = 1;
    }
    QStringList sortida{QString::number(moments)};
    for (int lloc : llocs)
        sortida.append(QString::number(lloc));
    std::printf("%s\n", qPrintable(sortida.join(u' ')));
    std::fflush(stdout);
    return codi;
}
