// The 2017 accumulation of the year's 303 returns into the 390 (ImportaAcumula303: the walk, the
// 7, 8, 16 and 18 % split, the UPDATE and the 2017 computation) for many companies of twelve
// monthly returns each on a 2017 company database (embedded Firebird), beside one bare SELECT of
// the same rows walked to their end ("ratio"), and beside the same reads and writes done bare
// (each company's 303 rows and saved 390 read, the same boxes written with one positional
// UPDATE: "ratio/bare_read_write"). The counters give the seconds of each and their ratios. The
// company count is the argument: 100 for a quick run, 1000 for the real measure. A wrong sum
// stops the run with a failure.

#include "Acumulacio303Benchmark.h"
#include "TX.Defs.VarIni2017.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"

#include <map>
#include <vector>

namespace {

using namespace bench303;

// The program of 2018 with the 2017 schema in place, as the 2017 start-up sets it.
void PosaEsquema2017()
{
    ed2017::FixaPosicionsTaulesEmpresaTX();
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = ed2017::DefineixTaulesEmpresaTX;
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = ed2017::InicialitzaTaulesEmpresaTX;
    ConfiguracioContext().VerDat = ed2017::cVersioDadesTX2017;
}

const Edicio303& Edicio()
{
    static const Edicio303 edicio{
        QStringLiteral("2017"), PosaEsquema2017,
        QStringLiteral("D_004,D_005,D_006,D_028,D_028_21,D_029,D_029_21,D_028_7,D_029_7,D_069"),
        QStringLiteral("100,21,21,60,50,11.2,10.5,10,0.7,9.8"), "the 2017 tax company database"};
    return edicio;
}

// What an accumulation writes into a company's 390: the boxes of its UPDATE, with the values
// the row holds after it.
struct Escriptura390 {
    QStringList Caselles;
    std::vector<QVariantList> Valors;  // by company, the key's three values last
};

QStringList CasellesEscrites(tM72DadesDeThread& parContext, int parEmpresa)
{
    tM72Opcions valors;
    Comprova(ed2017::tTX72ProcessosImportacio390::Verifica303(parContext, parEmpresa, peAnual, false, false, valors),
             "the walk");
    QStringList caselles;
    for (const tM72Opcio& o : valors.fOpcions)
        caselles << o.Clau;
    return caselles << QStringLiteral("D_USUARIO");
}

void LlegeixValorsEscrits(DbConnection& parConnexio, int parEmpreses, Escriptura390& parEscriptura)
{
    parEscriptura.Valors.clear();
    for (int e = 1; e <= parEmpreses; ++e) {
        auto q = parConnexio.Open(QStringLiteral("SELECT ") + parEscriptura.Caselles.join(u',')
                                  + QStringLiteral(" FROM TX390 WHERE D_EMPRESA=%1 AND D_PERIODO='AN' AND D_NUM_DEC=0").arg(e));
        Comprova(q->Next(), "the written 390");
        QVariantList fila;
        for (int i = 0; i < parEscriptura.Caselles.size(); ++i)
            fila << q->Value(i);
        parEscriptura.Valors.push_back(fila << e << QStringLiteral("AN") << 0);
    }
}

// The floor of the same reads and writes: each company's 303 rows and its saved 390 read, then
// the same boxes of the 390 written with one positional UPDATE; the seconds it took.
double SegonsLecturaIEscriptura(DbConnection& parConnexio, int parEmpreses, const Escriptura390& parEscriptura)
{
    const QString update = QStringLiteral("UPDATE TX390 SET ") + parEscriptura.Caselles.join(QStringLiteral("=?,"))
                           + QStringLiteral("=? WHERE D_EMPRESA=? AND D_PERIODO=? AND D_NUM_DEC=?");
    QElapsedTimer rellotge;
    rellotge.start();
    qint64 files = 0;
    for (int e = 1; e <= parEmpreses; ++e) {
        files += LlegeixFiles303(parConnexio, e);
        auto desada = parConnexio.Open(QStringLiteral("SELECT * FROM TX390 WHERE (D_EMPRESA=:par0) AND "
                                                      "(D_PERIODO='AN') AND (D_NUM_DEC=0)"),
                                       DbParams({{QStringLiteral("par0"), e}}));
        Comprova(desada->Next(), "the saved 390");
        parConnexio.ExecSQLPositional(update, parEscriptura.Valors[size_t(e - 1)]);
    }
    const double segons = rellotge.nsecsElapsed() / 1e9;
    Comprova(files == 12LL * parEmpreses, "the rows");
    return segons;
}

void BM_Acumula303(benchmark::State& parEstat)
{
    Bases& bd = Bd(int(parEstat.range(0)), Edicio());
    DbConnection& connexio = bd.Context->GetConnexioEmpresa();
    const ed2017::tTX72ProcessosImportacio390 importador;
    double segonsAcumula = 0, segonsSelect = 0, segonsLecturaIEscriptura = 0;
    static std::map<int, Escriptura390> escriptures;
    Escriptura390& escriptura = escriptures[bd.Empreses];
    const QString buida = QStringLiteral("UPDATE TX390 SET D_047=0,D_065=0,D_1J_00=0,D_2J_00=0,D_3J_00=0,D_4J_00=0,"
                                         "D_079=0,D_083=0,D_084=0,D_095=0,D_099=0");
    for (auto _ : parEstat) {
        // Each run finds the 390s without results, as a first accumulation does.
        connexio.ExecSQL(buida);
        if (escriptura.Caselles.isEmpty())
            escriptura.Caselles = CasellesEscrites(*bd.Context, 1);
        QElapsedTimer rellotge;
        rellotge.start();
        for (int e = 1; e <= bd.Empreses; ++e)
            Comprova(importador.ImportaAcumula303(*bd.Context, e, peAnual, false, 0), "the accumulation");
        segonsAcumula += rellotge.nsecsElapsed() / 1e9;
        auto q = connexio.Open(QStringLiteral("SELECT D_006,D_192,D_193,D_048 FROM TX390 WHERE D_EMPRESA=1"));
        Comprova(q->Next() && Money::fromVariant(q->Value(0)) == Money(252) && Money::fromVariant(q->Value(1)) == Money(120)
                     && Money::fromVariant(q->Value(2)) == Money::fromString(u"8.4")
                     && Money::fromVariant(q->Value(3)) == Money(720),
                 "[06] [192] [193] [48]");
        segonsSelect += SegonsSelect(connexio, bd.Empreses);
        if (escriptura.Valors.empty())
            LlegeixValorsEscrits(connexio, bd.Empreses, escriptura);
        connexio.ExecSQL(buida);
        segonsLecturaIEscriptura += SegonsLecturaIEscriptura(connexio, bd.Empreses, escriptura);
    }
    PosaComptadors(parEstat, "seconds_acumula303", segonsAcumula, segonsSelect);
    parEstat.counters["seconds_bare_read_write"] =
        benchmark::Counter(segonsLecturaIEscriptura, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio/bare_read_write"] =
        segonsLecturaIEscriptura > 0 ? segonsAcumula / segonsLecturaIEscriptura : 0;
}

BENCHMARK(BM_Acumula303)->Apply(Runs);

}  // namespace

int main(int argc, char** argv)
{
    return Executa(argc, argv);
}
