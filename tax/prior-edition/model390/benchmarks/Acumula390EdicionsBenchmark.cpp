// The 390 of 1,000 companies accumulated from their four quarterly 303s by the 2017 edition
// (ImportaAcumula303 of the 2017 schema: the walk, the split by rate, the UPDATE and the 2017
// computation) beside the current edition's accumulation of the same rows. The two editions set
// the program's tables differently, so the current one runs in a fresh process of this binary
// ("--edicio-actual"), which prints the seconds of each of its rounds. Embedded Firebird, and
// MariaDB when a server is named. A wrong box [06] of either edition stops the run.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "MariaDbFixture.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarIni2017.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const int kEmpreses = FullOrBrief(1000, 20);
const int kRondes = BenchmarkRounds(5);

// The program of 2018 with the 2017 schema in place, as the 2017 start-up sets it.
void IniciaPrograma2017()
{
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = QStringLiteral("2017");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    InicialitzaProgramaTX();
    ed2017::FixaPosicionsTaulesEmpresaTX();
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = ed2017::DefineixTaulesEmpresaTX;
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = ed2017::InicialitzaTaulesEmpresaTX;
    ConfiguracioContext().VerDat = ed2017::cVersioDadesTX2017;
}

void IniciaProgramaActual()
{
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = QStringLiteral("2018");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    ConfiguracioContext().VerDat = cVersioDadesTX;
    InicialitzaProgramaTX();
}

// The company database of the year with every company's empty 390 and its four 303s.
struct Base {
    QTemporaryDir Carpeta;
    std::unique_ptr<MariaDbCaseDatabases> Bases;
    std::unique_ptr<tM72DadesDeThread> Context;
};

std::unique_ptr<Base> CreaBase(tM72Engine parEngine, bool parEdicio2017)
{
    auto base = std::make_unique<Base>();
    winpaths::setInstallRoot(base->Carpeta.path());
    PrepareFirebirdRoot(base->Carpeta.filePath(QStringLiteral("firebird")));
    parEdicio2017 ? IniciaPrograma2017() : IniciaProgramaActual();
    const QString exercici = parEdicio2017 ? QStringLiteral("2017") : QStringLiteral("2018");
    base->Context = std::make_unique<tM72DadesDeThread>();
    base->Context->Engine = parEngine;
    if (parEngine == te_MySql) {
        base->Bases = std::make_unique<MariaDbCaseDatabases>();
        base->Context->IPServidor = base->Bases->ServerString();
    }
    base->Context->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(base->Context.get());
    Comprova(base->Context->CreaBDEmpresa(exercici, QStringLiteral("1"), false,
                                          tM72DriverElementDefs{te_edEstructura, te_edProcessos}),
             "the tax company database");
    base->Context->PosaExercici(exercici);
    base->Context->PosaNumEmpresa(QStringLiteral("1"));
    DbConnection& connexio = base->Context->GetConnexioEmpresa();
    connexio.StartTransaction();
    for (int e = 1; e <= kEmpreses; ++e) {
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_303,E_390) VALUES (%1,'S','S')").arg(e));
        connexio.ExecSQL(QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'AN',0)").arg(e));
        for (int t = 1; t <= 4; ++t)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_004,D_005,D_006,D_028,"
                                            "D_028_21,D_029,D_029_21,D_069) VALUES (%1,'%2T',0,100,21,21,50,50,10.5,10.5,"
                                            "10.5)")
                                 .arg(e)
                                 .arg(t));
    }
    connexio.Commit();
    return base;
}

// One round: every company's 390 emptied of results outside the clock (an accumulation refuses a
// 390 with results), then accumulated.
double Ronda(Base& parBase, const tTX72ProcessosImportacio390& parImportador)
{
    DbConnection& connexio = parBase.Context->GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("UPDATE TX390 SET D_006=0,D_047=0,D_065=0,D_1J_00=0,D_2J_00=0,D_3J_00=0,D_4J_00=0,"
                                    "D_079=0,D_083=0,D_084=0,D_095=0,D_099=0"));
    QElapsedTimer rellotge;
    rellotge.start();
    for (int e = 1; e <= kEmpreses; ++e)
        if (!parImportador.ImportaAcumula303(*parBase.Context, e, peAnual, false, 0)) {
            std::fprintf(stderr, "company %d: ", e);
            Comprova(false, "the accumulation");
        }
    const double segons = rellotge.nsecsElapsed() / 1e9;
    auto q = connexio.Open(QStringLiteral("SELECT D_006 FROM TX390 WHERE D_EMPRESA=%1").arg(kEmpreses));
    Comprova(q->Next() && Money::fromVariant(q->Value(0)) == Money(84), "[06] of the last company");
    return segons;
}

// The current edition's rounds in a fresh process; none when it failed.
QList<double> RondesActuals(tM72Engine parEngine)
{
    QProcess fill;
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--edicio-actual"), QString::number(parEngine == te_MySql ? 1 : 0)});
    if (!fill.waitForFinished(-1) || fill.exitCode() != 0)
        return {};
    QList<double> rondes;
    for (const QByteArray& linia : fill.readAllStandardOutput().split('\n'))
        if (linia.startsWith("segons "))
            rondes << linia.mid(7).toDouble();
    return rondes;
}

void Acumula390EdicionsContraActual(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    static QList<double> actuals;
    static int ronda = 0;
    if (ronda == 0 || ronda >= actuals.size()) {
        actuals = RondesActuals(engine);
        ronda = 0;
    }
    if (actuals.size() != kRondes) {
        state.SkipWithError("the current edition's run failed");
        return;
    }
    static std::unique_ptr<Base> base;
    static tM72Engine engineBase = te_FireBird;
    if (!base || engineBase != engine) {
        PosaThreadPrincipal(nullptr);
        base.reset();
        base = CreaBase(engine, true);
        engineBase = engine;
    }
    const ed2017::tTX72ProcessosImportacio390 importador;
    for (auto _ : state) {
        const double segons = Ronda(*base, importador);
        state.SetIterationTime(segons);
        state.counters["ed2017/current"] = segons / actuals.at(ronda);
        state.counters["current_s"] = actuals.at(ronda);
        ++ronda;
    }
    state.counters["companies"] = kEmpreses;
    if (ronda >= actuals.size()) {
        ronda = 0;
        PosaThreadPrincipal(nullptr);
        base.reset();
    }
}

BENCHMARK(Acumula390EdicionsContraActual)->Arg(0)->Arg(1)->Iterations(1)->Apply(RepeticionsTempsManual);

// The child: the current edition's rounds, each one's seconds on a line of its own.
int EdicioActual(tM72Engine parEngine)
{
    std::unique_ptr<Base> base = CreaBase(parEngine, false);
    const tTX72ProcessosImportacio390 importador;
    for (int r = 0; r < kRondes; ++r) {
        std::printf("segons %.6f\n", Ronda(*base, importador));
        std::fflush(stdout);
    }
    PosaThreadPrincipal(nullptr);
    base.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--edicio-actual")
        return EdicioActual(QByteArray(argv[2]) == "1" ? te_MySql : te_FireBird);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    PosaThreadPrincipal(nullptr);
    return resultat;
}
