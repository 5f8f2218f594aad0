// The company list of a data folder of 500 companies (each settings table opened for its name
// and year, the user's access table looked at), and the company window's loading of the same
// folder (the numbers from the file names, then each company's name and year read straight
// through the engine as its idle loader does, one row at a time), each beside a bare engine loop
// that opens the same settings tables and reads the same first fields, each pair measured in the
// same iteration.

#include "OldDataFixture.h"

#include "CompanyListReader.h"
#include "M61FEMPL.Regles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include "BenchmarkStatistics.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kEmpresesBench = 500;

struct EntornLlistaBench {
    OldDataFixture fixture;
    EntornLlistaBench()
    {
        M61GLOB->CodiComplement.clear();
        M61GLOB->LletraUsuari = QLatin1Char('A');
        for (int n = 1; n <= kEmpresesBench; ++n) {
            TM61Taula taula;
            taula.SetSubdir(OldDataFixture::Carpeta());
            taula.SetTableName(QStringLiteral("TXINI%1.DBF").arg(n, 3, 10, QChar('0')));
            taula.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 6, 0}});
            taula.Append();
            taula.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(QStringLiteral("Empresa número %1, S.L.").arg(n));
            taula.FieldByName(QStringLiteral("I_EJERCIC")).SetAsString(QStringLiteral("2018"));
            taula.Post();
            taula.Close();
        }
    }
};

EntornLlistaBench& entornLlistaBench()
{
    static std::unique_ptr<EntornLlistaBench> instancia = std::make_unique<EntornLlistaBench>();
    return *instancia;
}

double SegonsLlistaBench(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// The same files found the same way, each opened and its first two fields read.
int LecturaNua()
{
    int llegides = 0;
    TSearchRec registre;
    for (int r = BuscaPrimerFitxer(OldDataFixture::Carpeta() + QStringLiteral("TXINI*.DBF"), faAnyFile, registre, true);
         r == 0; r = BuscaSeguentFitxer(registre, true)) {
        TM61Taula taula;
        taula.SenseReintents = true;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(registre.Name);
        taula.Obre();
        llegides += !taula.FieldByName(QStringLiteral("I_EMPRESA")).AsString().isEmpty()
                    && !taula.FieldByName(QStringLiteral("I_EJERCIC")).AsString().isEmpty();
        taula.Close();
    }
    TancaBuscaFitxers(registre, true);
    return llegides;
}

void BM_LlistaEmpresesContraLecturaNua(benchmark::State& state)
{
    entornLlistaBench();
    double nua = 0;
    double llista = 0;
    for (auto _ : state) {
        int llegides = 0;
        QStringList empreses;
        nua += SegonsLlistaBench([&] { llegides = LecturaNua(); });
        const double ara = SegonsLlistaBench([&] {
            empreses = LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), false);
        });
        if (llegides != kEmpresesBench || empreses.size() != kEmpresesBench
            || AnyLiniaEmpresa(empreses.last()) != QLatin1String("2018")) {
            std::fprintf(stderr, "Comprovació fallida: %d llegides, %lld a la llista\n", llegides, qlonglong(empreses.size()));
            std::exit(1);
        }
        llista += ara;
        state.SetIterationTime(ara);
    }
    state.counters["llista/lectura_nua"] = llista / nua;
    state.counters["lectura_nua_ms"] = 1000 * nua / double(state.iterations());
}

BENCHMARK(BM_LlistaEmpresesContraLecturaNua)->Apply(RepeticionsTempsManual);

// The window's part without its widgets: the quick list, then one engine read per row.
int CarregaEnRepos()
{
    int llegides = 0;
    for (const QString& linia : LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), true)) {
        const TM61DadesEmpresaFitxer dades =
            LlegeixDadesEmpresaFitxer(OldDataFixture::Carpeta(), QStringLiteral("TXINI") + NumeroLiniaEmpresa(linia).trimmed());
        llegides += !dades.Nom.trimmed().isEmpty() && dades.Any == QLatin1String("2018");
    }
    return llegides;
}

void BM_CarregaEnReposContraLecturaNua(benchmark::State& state)
{
    entornLlistaBench();
    double nua = 0;
    double repos = 0;
    for (auto _ : state) {
        int llegidesNua = 0;
        int llegides = 0;
        nua += SegonsLlistaBench([&] { llegidesNua = LecturaNua(); });
        const double ara = SegonsLlistaBench([&] { llegides = CarregaEnRepos(); });
        if (llegidesNua != kEmpresesBench || llegides != kEmpresesBench) {
            std::fprintf(stderr, "Comprovació fallida: %d llegides nues, %d en repòs\n", llegidesNua, llegides);
            std::exit(1);
        }
        repos += ara;
        state.SetIterationTime(ara);
    }
    state.counters["repos/lectura_nua"] = repos / nua;
    state.counters["lectura_nua_ms"] = 1000 * nua / double(state.iterations());
}

BENCHMARK(BM_CarregaEnReposContraLecturaNua)->Apply(RepeticionsTempsManual);

}  // namespace

BENCHMARK_MAIN();
