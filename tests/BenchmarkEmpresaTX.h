#pragma once

// The set-up the tax benchmarks share: the program started on an install root of their own, a
// main context on a new embedded-Firebird tax company database, and the accounting product's
// database of a company beside it. Header-only: the benchmark targets link what it calls.

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// A wrong result stops the run: the measure would mean nothing.
inline void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

// The program started as Taxora7 of parExercici on the install root parCarpeta (its embedded
// Firebird below it), and parContext a new main context (user BENCH, on parMotor and the server
// parServidor, embedded Firebird by default) on a new tax company database of parExercici and
// parEmpresa: whether that database could be created. An edition of another year puts its schema
// in place with parEsquema once the program has started.
inline bool IniciaEmpresaTXBenchmark(const QString& parCarpeta, std::unique_ptr<tM72DadesDeThread>& parContext,
                                     const QString& parExercici = QStringLiteral("2018"),
                                     const QString& parEmpresa = QStringLiteral("1"),
                                     const std::function<void()>& parEsquema = {},
                                     tM72Engine parMotor = te_FireBird, const QString& parServidor = {})
{
    winpaths::setInstallRoot(parCarpeta);
    PrepareFirebirdRoot(parCarpeta + QStringLiteral("/firebird"));
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = parExercici;
    tM72Idioma::PosaIdentitatPrograma(identitat);
    ConfiguracioContext().VerDat = cVersioDadesTX;
    InicialitzaProgramaTX();
    if (parEsquema)
        parEsquema();
    parContext = std::make_unique<tM72DadesDeThread>();
    parContext->Engine = parMotor;
    parContext->IPServidor = parServidor;
    parContext->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(parContext.get());
    return parContext->CreaBDEmpresa(parExercici, parEmpresa, false,
                                     tM72DriverElementDefs{te_edEstructura, te_edProcessos});
}

// The accounting product's company database of 2018 for parEmpresa on parConnexio, with the
// company tables of the sibling context parGerma.
template <typename tGerma>
void CreaBDComptabilitatBenchmark(tGerma& parGerma, int parEmpresa, DbConnection& parConnexio)
{
    Comprova(parGerma.fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                FormataNumEmpresa(QString::number(parEmpresa)), parConnexio),
             "the accounting database");
    for (const tM72DefTaula& taula : parGerma.Taules)
        if (taula.TipusBaseDades == tM72BD_Empresa)
            Comprova(parGerma.CreaTaula(parConnexio, taula, tM72DriverElementDefs{te_edEstructura}),
                     "an accounting table");
}
