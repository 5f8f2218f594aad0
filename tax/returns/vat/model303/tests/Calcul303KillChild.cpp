// Model 303's computation in a process of its own, run over and over on one return until the
// test stops it with SIGKILL at a random moment, so that the test can look at what a kill leaves
// in the database. It opens the company database that the test made (same installation root,
// engine and server) and, at each step k, writes the typed boxes of step k in one statement (as
// a box typed or imported leaves them) and computes the return (Recalcula303), then prints k.
//
// Arguments: installation root, engine ("FireBird" or "MySql"), company number, period; the
// server string (with its password) comes in TAXORA_KILL_CHILD_SERVER. Exit 0 after
// cKillChildSteps303 steps, 2 on wrong arguments, 3 when the company cannot be opened, 4 when
// the return is not there.

#include "Calcul303KillSteps.h"
#include "KillChildProgram.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "WinPaths.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5)
        return 2;
    tProgramaFillTX programa(arguments[1], arguments[2]);
    if (!programa.ObreEmpresa())
        return 3;
    tM72DadesDeThread& context = programa.Context;
    DbConnection& connexio = context.GetConnexioEmpresa();
    const int empresa = arguments[3].toInt();
    const QString periode = arguments[4];

    tM72Taula taula(&context);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("TX303");
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                    DbParams({{QStringLiteral("E"), empresa}, {QStringLiteral("P"), periode}}));
    taula.SetFiltered(true);
    taula.Open();
    if (taula.IsEmpty())
        return 4;
    for (int pas = 1; pas <= cKillChildSteps303; ++pas) {
        const tTecleig303 tecleig = Tecleig303(pas);
        connexio.ExecSQL(QStringLiteral("UPDATE TX303 SET D_009=:Q,D_029_21=:A,D_029_10=:B WHERE (D_EMPRESA=:E) AND "
                                        "(D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                         DbParams({{QStringLiteral("Q"), tecleig.Quota009.toVariant()},
                                   {QStringLiteral("A"), tecleig.Quota029Al21.toVariant()},
                                   {QStringLiteral("B"), tecleig.Quota029Al10.toVariant()},
                                   {QStringLiteral("E"), empresa},
                                   {QStringLiteral("P"), periode}}));
        taula.Refresh();
        Recalcula303(taula);
        std::printf("%d\n", pas);
        std::fflush(stdout);
    }
    taula.Close();
    PosaThreadPrincipal(nullptr);
    return 0;
}
