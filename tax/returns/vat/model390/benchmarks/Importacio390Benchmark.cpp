// The model 390 import of a year from an accounting database of entry lines, on embedded
// Firebird and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one that variant is skipped),
// beside a bare read of the same entry lines with their accounts, every value read, on the
// accounting database opened before both clocks. The import asks the year's VAT totals with the
// settlements of each quarter and of the last one and the 347 test; it reads the lines once for
// all of them. The counters give the seconds of the import, of the bare read, of the year's
// totals asked as before (each period reading its own lines) beside the same totals on lines
// read once, and the ratio of the import to the bare read. The line count is the argument:
// 2000 for a quick run, 20000 for the real measure. A wrong imported box stops the run.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.IVA.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int cEmpresa = 702;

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
        DbConnection lg;
        CreaBDComptabilitatBenchmark(*Germa, cEmpresa, lg);
        Omple(lg, parLinies);
        DbConnection& tx = Context->GetConnexioEmpresa();
        tx.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NIF,E_NOMBRE,E_303,E_390,E_SII) VALUES "
                                  "(:e,'B00000000','BENCH','S','S','N')"),
                   DbParams({{"e", cEmpresa}}));
        tx.ExecSQL(QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)"),
                   DbParams({{"e", cEmpresa}}));
        // The accounting database as the bare read finds it, opened the import's way.
        Germa->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"),
                                        FormataNumEmpresa(QString::number(cEmpresa)), Germa->GetConnexioEmpresa());
        Germa->Programa2Forcat = QStringLiteral("LG");
        Germa->RefrescaValorsTaulaINI();
    }
    ~Bases()
    {
        if (Germa && Germa->GetConnexioEmpresa().Connected())
            Germa->GetConnexioEmpresa().Disconnect();
        Germa.reset();
        if (Context)
            Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    std::unique_ptr<tTXDadesDeThread> Germa;
    qint64 Vendes = 0;

private:
    // A sale or a purchase a day, three lines each, every day of 2018.
    void Omple(DbConnection& parLG, qint64 parLinies)
    {
        parLG.ExecuteScript(QStringLiteral("INSERT INTO LGINI (I_ID, I_INI_EJER, I_FIN_EJER, I_IVACAJA, I_CLA_ACT) VALUES "
                                     "(1, '2018-01-01', '2018-12-31', 'N', '1')") + u';');
        OmpleAnyComptabilitatBenchmark(parLG, parLinies, [this](bool venda, const QDate&) {
            if (venda)
                ++Vendes;
        });
        parLG.Disconnect();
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

// Every entry line with the columns of its account, every value read.
qint64 LecturaNua(DbConnection& parLG)
{
    auto query = parLG.Open(
        QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF, S_CODPAIS, S_PROIVACJ FROM LGASS LEFT JOIN LGSBC ON "
                       "(LGASS.A_SUBCNTA=LGSBC.S_NUMERO) ORDER BY A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, "
                       "A_FECHA, A_LINEA"));
    qint64 valors = 0;
    while (query->Next())
        for (int i = 0; i < query->FieldCount(); ++i)
            valors += query->Value(i).isNull() ? 0 : 1;
    return valors;
}

// The year's totals with the settlements' figures, as the import asks them.
Money BasesAny(tTXDadesDeThread& parLG, const tLiniesComptabilitatLG* parLinies)
{
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    bool caixa = false;
    tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(parLG, connexio, QStringLiteral("1"), 1, 12, QStringLiteral("T"),
                                                        false, 1, 1, caixa, true, false, parLinies);
    taula.First();
    return Money::fromVariant(taula.FieldValue(QStringLiteral("BI_21")));
}

void BM_Importacio390DeComptabilitat(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    Bases& bd = Bd(parMotor, parEstat.range(0));
    const tTX72ProcessosImportacio390 importador;
    const tM72Opcions opcions = DbParams({{QStringLiteral("EmpresaFormulari"), cEmpresa},
                                          {QStringLiteral("PeriodeFormulari"), int(peAnual)},
                                          {QStringLiteral("ComplementariaFormulari"), false},
                                          {QStringLiteral("DeclaracioDesti"), 0},
                                          {QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1")}});
    const Money vendes = Money(100) * bd.Vendes;
    double segonsImportacio = 0, segonsLectura = 0, segonsCadaPeriode = 0, segonsUnaLectura = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        Comprova(ImportaDeLEDGA7oKORVA7(importador, *bd.Context, QStringLiteral("LEDGA7"), cEmpresa, peAnual, false, 0,
                                        opcions),
                 "the import");
        const double importacio = rellotge.nsecsElapsed() / 1e9;
        segonsImportacio += importacio;
        parEstat.SetIterationTime(importacio);
        {
            auto query = bd.Context->GetConnexioEmpresa().Open(
                QStringLiteral("SELECT D_005,D_DA00 FROM TX390 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0"),
                DbParams({{"e", cEmpresa}}));
            Comprova(query->Next() && Money::fromVariant(query->Value(0)) == vendes, "[05]");
            Comprova(query->Value(1).toString() == QLatin1String("S"), "the 347 box");
        }

        DbConnection& lg = bd.Germa->GetConnexioEmpresa();
        rellotge.restart();
        Comprova(LecturaNua(lg) > 10 * parEstat.range(0), "the bare read");
        segonsLectura += rellotge.nsecsElapsed() / 1e9;

        // The year's totals with each period reading its lines, and on lines read once.
        rellotge.restart();
        Comprova(BasesAny(*bd.Germa, nullptr) == vendes, "the year's bases");
        segonsCadaPeriode += rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        {
            const tLiniesComptabilitatLG linies(*bd.Germa);
            Comprova(BasesAny(*bd.Germa, &linies) == vendes, "the year's bases on the lines read once");
        }
        segonsUnaLectura += rellotge.nsecsElapsed() / 1e9;
    }
    parEstat.counters["seconds_import"] = benchmark::Counter(segonsImportacio, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_read"] = benchmark::Counter(segonsLectura, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_totals_each_period_reads"] =
        benchmark::Counter(segonsCadaPeriode, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_totals_lines_read_once"] =
        benchmark::Counter(segonsUnaLectura, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsLectura > 0 ? segonsImportacio / segonsLectura : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}

void Registra(const char* parNom, tM72Engine parMotor)
{
    benchmark::RegisterBenchmark(parNom, BM_Importacio390DeComptabilitat, parMotor)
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Registra("BM_Importacio390DeComptabilitat/Firebird", te_FireBird);
    Registra("BM_Importacio390DeComptabilitat/MariaDB", te_MySql);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    Totes().clear();
    return resultat;
}
