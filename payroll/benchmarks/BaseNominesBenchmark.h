#pragma once

// The payroll benchmarks' company: one installation root for the run and, for each engine, one
// context whose payroll databases a benchmark's own filler makes once; the check of a result
// and the registration every payroll benchmark shares.

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "PayrollSchema.h"
#include "TempInstallRoot.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace BaseNominesBenchmark {

// Makes the company's databases on a new context and fills them; false (and the reason) when
// they cannot be made.
using tOmpleBase = std::function<bool(tM72DadesDeThread& parContext, QString& parError)>;

inline void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

struct tBase {
    std::unique_ptr<MariaDbCaseDatabases> MariaDb;
    std::unique_ptr<tM72DadesDeThread> Context;
};

inline std::unique_ptr<TempInstallRoot>& Arrel()
{
    static std::unique_ptr<TempInstallRoot> arrel;
    return arrel;
}

inline std::map<tM72Engine, tBase>& Bases()
{
    static std::map<tM72Engine, tBase> bases;
    return bases;
}

// The engine's context with the company made by parOmple the first time; null (and the
// reason) when it cannot be made.
inline tM72DadesDeThread* Base(tM72Engine parMotor, const tOmpleBase& parOmple, QString& parError)
{
    auto& base = Bases()[parMotor];
    if (base.Context)
        return base.Context.get();
    if (!Arrel()) {
        Arrel() = std::make_unique<TempInstallRoot>();
        EnsureFirebirdRoot();
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("SALARO7"), QStringLiteral("PY"), QStringLiteral("PY"), QStringLiteral("2018"), QString()});
        ConfiguracioContext().VerDat = QStringLiteral("16.A006");
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaPY;
    }
    if (parMotor == te_MySql)
        base.MariaDb = std::make_unique<MariaDbCaseDatabases>();
    auto context = std::make_unique<tM72DadesDeThread>();
    context->Engine = parMotor;
    if (base.MariaDb)
        context->IPServidor = base.MariaDb->ServerString();
    context->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(context.get());
    if (!parOmple(*context, parError))
        return nullptr;
    base.Context = std::move(context);
    return base.Context.get();
}

// The context of a run, made current; false with the run skipped when MariaDB is missing or
// the company cannot be made.
inline bool Prepara(benchmark::State& parEstat, tM72Engine parMotor, const tOmpleBase& parOmple,
                    tM72DadesDeThread*& parContext)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QString::fromLatin1(cBenchmarkSkipped) + QStringLiteral("MariaDB: ")
                                + MariaDbMissingReason()).toStdString().c_str());
        return false;
    }
    QString error;
    parContext = Base(parMotor, parOmple, error);
    if (!parContext) {
        parEstat.SkipWithError(error.toStdString().c_str());
        return false;
    }
    PosaThreadPrincipal(parContext);
    return true;
}

// One iteration a run, in milliseconds of manual time, reported as aggregates with the minimum
// and maximum; named parNom/parTreballadors/engine.
inline void Registra(const char* parNom, int parTreballadors, void (*parFuncio)(benchmark::State&, tM72Engine),
                     tM72Engine parMotor)
{
    const std::string nom = std::string(parNom) + '/' + std::to_string(parTreballadors)
                            + (parMotor == te_MySql ? "/MariaDB" : "/Firebird");
    benchmark::RegisterBenchmark(nom.c_str(), parFuncio, parMotor)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

// Closes the contexts and removes the installation root at the end of the run.
inline void Allibera()
{
    PosaThreadPrincipal(nullptr);
    Bases().clear();
    Arrel().reset();
}

}  // namespace BaseNominesBenchmark
