#pragma once
// The tax program as a kill test's child process starts it: the program object first, then
// the identity and the tables, as the test binary does; then the company database that the test
// made (same installation root, engine and server), opened in the main thread's context. The
// server string (with its password) comes in TAXORA_KILL_CHILD_SERVER.

#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include <QString>

#include <cstdio>

class tProgramaFillTX {
public:
    // parArrel: the installation root; parMotor: "FireBird" or "MySql".
    tProgramaFillTX(const QString& parArrel, const QString& parMotor)
    {
        fGlob.PosaPrograma(QStringLiteral("TAXORA7"));
        GLOB()->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
        winpaths::setInstallRoot(parArrel);
        EnsureFirebirdRoot();
        IniciaProgramaTXProva();
        Context.Engine = parMotor == QLatin1String("MySql") ? te_MySql : te_FireBird;
        Context.IPServidor = qEnvironmentVariable("TAXORA_KILL_CHILD_SERVER");
        Context.PosaLUsuari(QStringLiteral("PROVES"));
        PosaThreadPrincipal(&Context);
    }

    // Company 1 of 2018; false, with the reason printed, when it does not open.
    bool ObreEmpresa()
    {
        Context.ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"));
        if (Context.GetConnexioEmpresa().Connected())
            return true;
        std::printf("company not opened: %s\n", qPrintable(Context.GetConnexioEmpresa().LastError().Message));
        return false;
    }

    tM72DadesDeThread Context;

private:
    tM72GLOB fGlob;
};
