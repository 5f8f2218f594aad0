/*
 * Starts the tax program and fills a new company database. The start-up sets the program identity
 * and the SII prefix, fixes the table positions and then installs the hooks. Through one of them
 * the database layer calls InicialitzaTaulesEmpresaTX, which updates the row of TXINI and has
 * InsereixFilesDeRecursos load TXFOR.
 */
#include "TX.Defs.VarTX.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "ProgramReportVariables.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarIni.h"

void InicialitzaProgramaTX()
{
    tM72IdentitatPrograma identitat = tM72Idioma::IdentitatPrograma();
    identitat.Programa2 = QStringLiteral("TX");
    identitat.Programa2B = QStringLiteral("TX");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    // The SII prefix goes first, because the positions fixed next cover the SII tables as well.
    PosaPrefixTaulesSII(identitat.Programa2);
    // Before any context builds its table list, on any thread.
    FixaPosicionsTaulesEmpresaTX();

    tM72ConfiguracioContext& configuracio = ConfiguracioContext();
    configuracio.OnInicialitzaDefinicioTaulesEmpresa = DefineixTaulesEmpresaTX;
    configuracio.OnInicialitzaTaulesEmpresa = InicialitzaTaulesEmpresaTX;

    OnInicialitzaAvaluadorInforme = InicialitzaAvaluadorPrograma;
    OnObreDadesInforme = AfegeixVariablePeriodeInforme;
}

bool InicialitzaTaulesEmpresaTX(tM72DefTaules& /*parDefTaules*/, DbConnection& parConnexioEmpresa,
                                int parExerciciCreacio)
{
    const tM72Opcions valors = DonaValorsInicialsTXINI(parExerciciCreacio);
    QStringList assignacions;
    // Each key is at once the column name and the parameter name.
    for (const tM72Opcio& valor : valors.fOpcions)
        assignacions << valor.Clau + QStringLiteral("=:") + valor.Clau;
    // The database layer has just inserted the table's only row.
    const qint64 files =
        parConnexioEmpresa.ExecSQL(QStringLiteral("UPDATE TXINI SET ") + assignacions.join(QStringLiteral(", ")), valors);
    // The UPDATE has no WHERE, so the count it returns tells how many rows the table has.
    if (files != 1)
        throw ETXDades(QStringLiteral("La tabla TXINI de la nueva empresa no tiene su fila de datos iniciales"));
    InsereixFilesDeRecursos(QStringLiteral("TXFOR"), cColumnesTXFOR, cPrimerRecursTXFOR, parConnexioEmpresa);
    return true;
}

int InsereixFilesDeRecursos(const QString& parTaula, const QString& parColumnes, int parPrimerRecurs,
                            DbConnection& parConnexio)
{
    // The values go as parameters V1, V2, ... in the order of the columns.
    const int numColumnes = parColumnes.count(u',') + 1;
    QStringList parametres;
    for (int i = 1; i <= numColumnes; ++i)
        parametres << QStringLiteral("V") + QString::number(i);
    // Two columns give VALUES (:V1,:V2), the names under which DonaFilesDeRecursos is asked to
    // deliver each row.
    const QString sql = QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + parColumnes
                        + QStringLiteral(")  VALUES (:") + parametres.join(QStringLiteral(",:")) + QStringLiteral(")");
    const QList<tM72Opcions> files = DonaFilesDeRecursos(parametres.join(u','), parPrimerRecurs);

    // Commit is reached only when every row went in; an error leaves the loop before it.
    DbTransactionScope transaccio(parConnexio);
    for (const tM72Opcions& fila : files)
        parConnexio.ExecSQL(sql, fila);
    transaccio.Commit();
    return int(files.size());
}
