#pragma once

// The drivers that fill returns from the same maker's sibling products (accounting "LEDGA7",
// commercial management "KORVA7", payroll "SALARO7", and "PLEXORA7" whose data the accounting
// database holds). Each opens the sibling company databases through a context of its own
// (tTXDadesDeThread) whose table definitions are the sibling product's, walks the tax returns
// to fill and hands each company to the model's per-company hook.

#include "TX.ProcessosImportacio.h"

// The context of a sibling product's databases. It is built with that product's definition
// routine and keeps it; the program's own hook is never changed, so contexts that other
// threads build at the same time get the program's tables.
class tTXDadesDeThread : public tM72DadesDeThread {
public:
    explicit tTXDadesDeThread(tM72InicialitzaDefinicioTaulesEmpresa parDefinicio);
};

// The one registration point of the sibling schemas by program code ("LG", "KV", "PY"). The
// program registers the products' routines at start-up; tests may register schemas of their own.
void RegistraEsquemaGerma(const QString& parPrograma2, tM72InicialitzaDefinicioTaulesEmpresa parDefinicio);
// None when the code has no schema registered.
tM72InicialitzaDefinicioTaulesEmpresa DonaEsquemaGerma(const QString& parPrograma2);
// Registers the accounting, commercial and payroll products' schemas.
void InstallaEsquemesGermans();

// A sibling context with the identity of parPrincipal (engine, server, user, exercise, drive,
// date). Raises EM72Error when no schema is registered for the code.
std::unique_ptr<tTXDadesDeThread> CreaContextGerma(const QString& parPrograma2, tM72DadesDeThread& parPrincipal);

// "LEDGA7" or "KORVA7": the returns of the period (parEmpresa, or every company: -1) filled by
// the model's hooks from the sibling product's company databases. True when no company was
// left out. Raises EM72Error "Programa no soportado" for any other product word.
bool ImportaDeLEDGA7oKORVA7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread,
                            const QString& parPrograma, int parEmpresa, tPeriode parPeriode,
                            bool parComplementariaFormulari, int parDeclaracioDesti, const tM72Opcions& parOpcions);
// The payroll hook's answer: with the previous generation's data (parEsNominaM61) the hook gets
// no context; otherwise the payroll database of the open company and exercise.
bool ImportaDeSALARO7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread, int parEmpresa,
                      tPeriode parPeriode, bool parComplementariaFormulari, int parDeclaracioDesti,
                      bool parEsNominaM61);
// As ImportaDeLEDGA7oKORVA7 for "PLEXORA7": the accounting database of the current exercise only.
bool ImportaDePLEXORA7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread, int parEmpresa,
                       tPeriode parPeriode, bool parComplementariaFormulari, int parDeclaracioDesti,
                       const tM72Opcions& parOpcions);

// The converter's connection switches: "-s<server> -u<user> -e<engine> [/SSL] [-d<drive>] ".
// The password is not among them: it goes to the converter's standard input.
QString DonaParametresConnexioTransformacio(const tM72DadesDeThread& parThread, const QStringList& parArguments);
