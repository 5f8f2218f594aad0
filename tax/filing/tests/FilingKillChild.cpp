// A batch filing run in a process of its own, stopped with SIGKILL at one step of its file
// writes, so that a test can look at what a kill leaves on disk. It opens the company database
// that the test made (same installation root, engine and server) and files the returns of a
// period and date in the folder "C:\Aeat\Lotes\Mata\".
//
// Arguments: installation root, engine ("FireBird" or "MySql"), the file step at which to die
// (0: none; "t" and a number of microseconds: killed that long after the run starts, wherever
// it is), writer class, period, date, recording format ("M" or "D"), payment form ("C" or
// "N"); the server string (with its password) comes in TAXORA_KILL_CHILD_SERVER. Prints the
// declarations written, the file steps and the run's microseconds. Exit 0 when the run wrote
// something, 2 on wrong arguments, 3 when the company cannot be opened, 4 when nothing was
// written.

#include "FilingBase.h"
#include "FilingKinds.h"
#include "KillChildProgram.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WholeFile.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 9)
        return 2;
    tProgramaFillTX programa(arguments[1], arguments[2]);
    if (!programa.ObreEmpresa())
        return 3;

    const bool perTemps = arguments[3].startsWith(u't');
    const int pasMortal = perTemps ? 0 : arguments[3].toInt();
    int pas = 0;
    // Killed with its engine at work: the test gives it a lock folder of its own
    // (KillChildProcess.h), so that nobody else waits on what the kill leaves there.
    SetWholeFileStepHook([&](WholeFileStep, const QString&) {
        if (++pas == pasMortal)
            ::kill(::getpid(), SIGKILL);
    });

    tTXOpcionsTelematic opcions;
    opcions.Periodo = arguments[5];
    opcions.Fecha = arguments[6];
    opcions.FormatoGrabacion = arguments[7];
    opcions.FormaPago = arguments[8];
    opcions.CarpetaDestino = QStringLiteral("C:\\Aeat\\Lotes\\Mata\\");
    const auto escriptor = DonaClasseTelematic(arguments[4]);
    if (!escriptor)
        return 2;
    QElapsedTimer rellotge;
    rellotge.start();
    if (perTemps) {
        // As a kill from outside, wherever the run is, the engine or a server's session at work.
        std::thread([microsegons = arguments[3].mid(1).toLongLong()] {
            std::this_thread::sleep_for(std::chrono::microseconds(microsegons));
            ::kill(::getpid(), SIGKILL);
        }).detach();
    }
    const tTXResultatTelematic resultat =
        ExecutaTelematic(*escriptor, opcions, [] { return QDateTime(QDate(2019, 1, 28), QTime(10, 30)); });
    std::printf("%d declarations, %d file steps, %lld us\n", resultat.Escrites, pas, rellotge.nsecsElapsed() / 1000);
    std::fflush(stdout);
    if (perTemps) {
        // The run ended before its kill came: nothing more may happen that the kill could cut.
        ::_exit(resultat.Escrites > 0 ? 0 : 4);
    }
    PosaThreadPrincipal(nullptr);
    return resultat.Escrites > 0 ? 0 : 4;
}
