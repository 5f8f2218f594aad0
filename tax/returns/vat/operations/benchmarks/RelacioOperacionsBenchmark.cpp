// The relation of VAT operations of a month of journal lines on an embedded Firebird accounting
// database, beside a bare read of its invoice-lines query (the same text, every column taken and
// nothing done with it): the counters give the seconds of each and their ratio. Each repetition
// measures both sides in turn; the median, spread, minimum and maximum are printed.
//
// The line count is the benchmark's argument: 2000 for a quick run, 20000 for the real measure
// (--benchmark_filter=/20000/). A relation without one row per invoice stops the run.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "WinPaths.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

class Comptabilitat {
public:
    explicit Comptabilitat(qint64 parLinies)
    {
        winpaths::setInstallRoot(fCarpeta.path());
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("LEDGA7"), QStringLiteral("LG"), QStringLiteral("LG"), QStringLiteral("2018"), QString()});
        ConfiguracioContext().VerDat = QStringLiteral("16.A006");
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaLG;
        Context = std::make_unique<tM72DadesDeThread>();
        Context->Engine = te_FireBird;
        PosaThreadPrincipal(Context.get());
        if (!Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                    tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
            std::fprintf(stderr, "the accounting database could not be created\n");
            std::abort();
        }
        Omple(parLinies);
    }

    ~Comptabilitat()
    {
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    qint64 Vendes = 0;

private:
    void Omple(qint64 parLinies)
    {
        DbConnection& c = Context->GetConnexioEmpresa();
        c.ExecSQL(QStringLiteral("UPDATE LGINI SET I_INI_EJER='2018-01-01', I_FIN_EJER='2018-12-31'"));
        QStringList sentencies;
        for (qint64 sbc : {43000001, 70000001, 47700001, 60000001, 47200001, 40000001})
            sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')").arg(sbc);
        const QString linia = QStringLiteral(
            "INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
            "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, A_USUARIO) VALUES ('%1', '%2', '0', 'A', %3, "
            "'%4', %5, '', '%6', %7, %8, %9, '%10', ' ', 'BENCH')");
        for (qint64 n = 0; 3 * n < parLinies; ++n) {
            const bool venda = n % 2 == 0;
            const QString data = QDate(2018, 3, 1).addDays(n % 31).toString(Qt::ISODate);
            const qint64 document = n / 2 + 1;
            struct L {
                qint64 Sbc;
                const char *DH, *Import, *Classe, *Tipus;
            };
            const L vendes[] = {{43000001, "D", "121", "", "0"}, {70000001, "H", "100", "", "0"}, {47700001, "H", "21", "O", "21"}};
            const L compres[] = {{60000001, "D", "50", "", "0"}, {47200001, "D", "10.5", "O", "21"}, {40000001, "H", "60.5", "", "0"}};
            const L* linies = venda ? vendes : compres;
            for (int i = 0; i < 3; ++i)
                sentencies << linia.arg(venda ? "V" : "C", venda ? "A" : "C")
                                  .arg(document)
                                  .arg(data)
                                  .arg(i + 1)
                                  .arg(QLatin1String(linies[i].Classe), QLatin1String(linies[i].Tipus),
                                       QLatin1String(linies[i].Import))
                                  .arg(linies[i].Sbc)
                                  .arg(QLatin1String(linies[i].DH));
            if (venda)
                ++Vendes;
        }
        c.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
        Context->RefrescaValorsTaulaINI();
    }

    QTemporaryDir fCarpeta;
};

std::map<qint64, std::unique_ptr<Comptabilitat>>& Comptabilitats()
{
    static std::map<qint64, std::unique_ptr<Comptabilitat>> comptabilitats;
    return comptabilitats;
}

Comptabilitat& Bd(qint64 parLinies)
{
    auto& comptabilitats = Comptabilitats();
    if (!comptabilitats.count(parLinies)) {
        comptabilitats.clear();  // one database at a time
        comptabilitats[parLinies] = std::make_unique<Comptabilitat>(parLinies);
    }
    return *comptabilitats[parLinies];
}

void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

const QDate cInici(2018, 3, 1), cFi(2018, 3, 31);

// The invoice lines of the month as the relation reads them, by the same query.
qint64 LlegeixLiniesNues(Comptabilitat& parBd)
{
    auto query = parBd.Context->GetConnexioEmpresa().Open(
        QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF,S_PROIVACJ, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                       "S_NOM_FIS, S_CONCEPTO \r\nFROM LGASS\r\nLEFT JOIN LGSBC ON\r\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\r\n"
                       "WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND \r\n((A_CODIGOBD='A') OR (A_CODIGOBD='C'))\r\n"
                       "ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{QStringLiteral("FECHAI"), cInici}, {QStringLiteral("FECHAF"), cFi}}));
    qint64 files = 0;
    const int columnes = query->FieldCount();
    while (query->Next()) {
        for (int i = 0; i < columnes; ++i)
            benchmark::DoNotOptimize(query->Value(i));
        ++files;
    }
    return files;
}

void BM_RelacioOperacionsMes(benchmark::State& parEstat)
{
    Comptabilitat& bd = Bd(parEstat.range(0));
    LlegeixLiniesNues(bd);
    double segonsCalcul = 0, segonsSQL = 0;
    const qint64 documents = (parEstat.range(0) + 2) / 3;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        CreaTaulaOperacionsIVA(*bd.Context, connexio, false, cInici, cFi, false, false);
        segonsCalcul += rellotge.nsecsElapsed() / 1e9;
        tTotalsOperacionsIVA totals;
        DonaTotalsOperacionsIVA(connexio.get(), totals);
        Comprova(totals.NumEmeses == bd.Vendes, "one issued row per sales invoice");
        Comprova(totals.NumEmeses + totals.NumRebudes == documents, "one row per invoice");
        Comprova(totals.BaseEmeses == Money(100) * bd.Vendes, "issued bases");

        rellotge.restart();
        const qint64 llegides = LlegeixLiniesNues(bd);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        Comprova(llegides == 3 * documents, "bare read of every line");
    }
    parEstat.counters["seconds_relation"] = benchmark::Counter(segonsCalcul, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_sql"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsCalcul / segonsSQL : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}
BENCHMARK(BM_RelacioOperacionsMes)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Comptabilitats().clear();
    benchmark::Shutdown();
    return 0;
}
