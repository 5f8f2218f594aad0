// The model 303 import of a fourth quarter from an accounting database of a year of entry lines,
// on embedded Firebird and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one that variant is
// skipped), beside the VAT totals that it needs: the quarter's and the year's, asked as the import
// asks them. The import adds the third-party test of the model 347 box, the return's write and its
// computation, and reads the year's lines once for the quarter, the test and the year. The
// counters give the seconds of the import, of the two totals, of that one read of the lines, of
// the 347 test alone on them, and the ratio of the import to the totals. The line count is the
// argument: 2000 for a quick run, 20000 for the real measure. A wrong imported box stops the run
// with a failure.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.IVA.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio303.Importacio.h"
#include "WinPaths.h"

#include "BenchmarkMemory.h"
#include "BenchmarkStatistics.h"
#include "MariaDbFixture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

constexpr int cEmpresa = 701;

class Bases {
public:
    Bases(tM72Engine parMotor, qint64 parLinies)
    {
        if (parMotor == te_MySql)
            fMariaDb = std::make_unique<MariaDbCaseDatabases>();
        Comprova(IniciaEmpresaTXBenchmark(fCarpeta.path(), Context, QStringLiteral("2018"), QStringLiteral("1"), {}, parMotor,
                                          fMariaDb ? fMariaDb->ServerString() : QString()),
                 "the tax company database");
        Context->PosaExercici(QStringLiteral("2018"));
        Context->PosaNumEmpresa(QStringLiteral("1"));
        Context->ObraBDComu();
        InstallaEsquemesGermans();
        Germa = CreaContextGerma(QStringLiteral("LG"), *Context);
        DbConnection& lg = Comptabilitat;
        CreaBDComptabilitatBenchmark(*Germa, cEmpresa, lg);
        Omple(parLinies);
        DbConnection& tx = Context->GetConnexioEmpresa();
        tx.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_303,E_303_PAG,E_SII,E_390) VALUES (:e,'S','C','N','N')"),
                   DbParams({{"e", cEmpresa}}));
        tx.ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'4T',0)"),
                   DbParams({{"e", cEmpresa}}));
    }
    ~Bases()
    {
        if (Comptabilitat.Connected())
            Comptabilitat.Disconnect();
        Germa.reset();
        if (Context)
            Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    std::unique_ptr<tTXDadesDeThread> Germa;
    DbConnection Comptabilitat;
    qint64 VendesQuart = 0;

private:
    void Omple(qint64 parLinies)
    {
        Comptabilitat.ExecuteScript(QStringLiteral("INSERT INTO LGINI (I_ID, I_INI_EJER, I_FIN_EJER, I_IVACAJA) VALUES "
                                     "(1, '2018-01-01', '2018-12-31', 'N')") + u';');
        OmpleAnyComptabilitatBenchmark(Comptabilitat, parLinies, [this](bool venda, const QDate& data) {
            if (venda && data.month() >= 10)
                ++VendesQuart;
        });
        Comptabilitat.Disconnect();
    }
    QTemporaryDir fCarpeta;
    std::unique_ptr<MariaDbCaseDatabases> fMariaDb;
};

std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<Bases>>& Totes()
{
    static std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<Bases>> bases;
    return bases;
}

Bases& Bd(tM72Engine parMotor, qint64 parLinies)
{
    auto& bases = Totes();
    const auto clau = std::make_pair(parMotor, parLinies);
    if (!bases.count(clau)) {
        bases.clear();
        bases[clau] = std::make_unique<Bases>(parMotor, parLinies);
    }
    return *bases[clau];
}

void BM_Importacio303QuartTrimestre(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    Bases& bd = Bd(parMotor, parEstat.range(0));
    const tTX72ProcessosImportacio303 importador;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1"));
    double segonsImportacio = 0, segonsTotals = 0, segonsLinies = 0, segons347 = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        Comprova(ImportaDeLEDGA7oKORVA7(importador, *bd.Context, QStringLiteral("LEDGA7"), cEmpresa, peTrimestre4, false,
                                        0, opcions),
                 "the import");
        const double importacio = rellotge.nsecsElapsed() / 1e9;
        segonsImportacio += importacio;
        parEstat.SetIterationTime(importacio);
        auto query = bd.Context->GetConnexioEmpresa().Open(
            QStringLiteral("SELECT D_007,D_DA00 FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO='4T'"), DbParams({{"e", cEmpresa}}));
        Comprova(query->Next() && Money::fromVariant(query->Value(0)) == Money(100) * bd.VendesQuart, "[07]");
        Comprova(query->Value(1).toString() == QLatin1String("S"), "the 347 box");
        query.reset();

        // The totals that the import asks, on the accounting database opened the same way.
        bd.Germa->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"),
                                           FormataNumEmpresa(QString::number(cEmpresa)), bd.Germa->GetConnexioEmpresa());
        bd.Germa->Programa2Forcat = QStringLiteral("LG");
        bd.Germa->RefrescaValorsTaulaINI();
        bool caixa = false;
        rellotge.restart();
        {
            std::unique_ptr<tM72ConnexioTemporal> connexio;
            tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(*bd.Germa, connexio, QStringLiteral("4"), 10, 12,
                                                                QStringLiteral("T"), false, 0, 1, caixa, true, true);
            taula.First();
            Comprova(Money::fromVariant(taula.FieldValue(QStringLiteral("BI_21"))) == Money(100) * bd.VendesQuart,
                     "BI_21");
        }
        {
            std::unique_ptr<tM72ConnexioTemporal> connexio;
            tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(*bd.Germa, connexio, QStringLiteral("1"), 1, 12,
                                                                QStringLiteral("T"), false, 1, 1, caixa, false);
            taula.First();
            Comprova(taula.HasCurrent(), "the year's totals");
        }
        segonsTotals += rellotge.nsecsElapsed() / 1e9;
        // The one read of the lines and the 347 test on them, as the import asks it.
        rellotge.restart();
        const tLiniesComptabilitatLG linies(*bd.Germa);
        segonsLinies += rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        Comprova(HiHaDeclarats347(*bd.Germa, &linies), "HiHaDeclarats347");
        segons347 += rellotge.nsecsElapsed() / 1e9;
        bd.Germa->GetConnexioEmpresa().Disconnect();
    }
    parEstat.counters["seconds_import"] = benchmark::Counter(segonsImportacio, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_totals"] = benchmark::Counter(segonsTotals, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_lines"] = benchmark::Counter(segonsLinies, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_347"] = benchmark::Counter(segons347, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsTotals > 0 ? segonsImportacio / segonsTotals : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}

void Registra(const char* parNom, tM72Engine parMotor)
{
    benchmark::RegisterBenchmark(parNom, BM_Importacio303QuartTrimestre, parMotor)
        ->Arg(2000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(BenchmarkRounds(5))
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

// ---- Memory: the import's peak resident size at a year of 10,000 and of 100,000 lines, each in a
// fresh process of this binary ("--memoria-303"): the databases filled, the memory freed by the
// filling handed back and the peak reset (/proc/self/clear_refs), then one import, whose VmHWM the
// child prints. The growth from x1 to x10 must stay within a buffer.
using benchmarkmemory::kCreixementMaximMB;
using benchmarkmemory::PicResidentMB;
using benchmarkmemory::ReiniciaPic;

int FillMemoria303(qint64 parLinies, tM72Engine parMotor)
{
    Bases& bd = Bd(parMotor, parLinies);
    if (!ReiniciaPic())
        return 1;
    const tTX72ProcessosImportacio303 importador;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1"));
    Comprova(ImportaDeLEDGA7oKORVA7(importador, *bd.Context, QStringLiteral("LEDGA7"), cEmpresa, peTrimestre4, false, 0,
                                    opcions),
             "the import");
    auto query = bd.Context->GetConnexioEmpresa().Open(
        QStringLiteral("SELECT D_007 FROM TX303 WHERE D_EMPRESA=:e AND D_PERIODO='4T'"), DbParams({{"e", cEmpresa}}));
    Comprova(query->Next() && Money::fromVariant(query->Value(0)) == Money(100) * bd.VendesQuart, "[07]");
    query.reset();
    std::printf("vmhwm_mb %.3f\n", PicResidentMB());
    std::fflush(stdout);
    Totes().clear();
    return 0;
}

double PicImportacio(qint64 parLinies, tM72Engine parMotor)
{
    QProcess fill;
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--memoria-303"), QString::number(parLinies), QString::number(parMotor == te_MySql ? 1 : 0)});
    if (!fill.waitForFinished(-1) || fill.exitStatus() != QProcess::NormalExit || fill.exitCode() != 0)
        return -1;
    for (const QByteArray& linia : fill.readAllStandardOutput().split('\n'))
        if (linia.startsWith("vmhwm_mb "))
            return linia.mid(9).toDouble();
    return -1;
}

void BM_MemoriaImportacio303(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    const qint64 linies = FullOrBrief(10000, 200);
    double x1 = -1, x10 = -1;
    for (auto _ : parEstat) {
        x1 = PicImportacio(linies, parMotor);
        x10 = PicImportacio(linies * 10, parMotor);
    }
    if (x1 <= 0 || x10 <= 0) {
        parEstat.SkipWithError("an import's child failed");
        return;
    }
    parEstat.counters["lines_x10"] = double(linies * 10);
    parEstat.counters["peak_rss_x1_MB"] = x1;
    parEstat.counters["peak_rss_x10_MB"] = x10;
    parEstat.counters["growth_MB"] = x10 - x1;
    if (x10 - x1 > kCreixementMaximMB)
        parEstat.SkipWithError("the import's peak resident size grows with the lines");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--memoria-303")
        return FillMemoria303(QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]) == "1" ? te_MySql : te_FireBird);
    benchmark::RegisterBenchmark("BM_MemoriaImportacio303/Firebird", BM_MemoriaImportacio303, te_FireBird)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MemoriaImportacio303/MariaDB", BM_MemoriaImportacio303, te_MySql)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    Registra("BM_Importacio303QuartTrimestre/Firebird", te_FireBird);
    Registra("BM_Importacio303QuartTrimestre/MariaDB", te_MySql);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    Totes().clear();
    return resultat;
}
