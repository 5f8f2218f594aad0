// A run of an old report over 10,000 records of a DBF table (written by python3-dbf) onto
// recording canvases, beside a bare read of the same table drawing the same texts at the same
// places: the cost of the run itself (sections, conditions, evaluation, formats, paging); and
// the same run beside the current report engine's run of the same layout over the same rows.

#include "Formula.h"
#include "Informe.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "OldDataFixture.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TextItems.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Rows written to each of the two tables. Each row draws three texts, so the benchmarks expect
// 30,000 texts per run.
constexpr int kRegistres = 10000;
// Height of one detail row in 1/1440 inch: 240 is 1/6 inch, 100 pixels on the 600-per-inch
// canvases and about 0.42 cm in the current engine's layout.
constexpr qint32 kAlcadaDetall = 240;

// The table is written by the first call; later calls return the same fixture. Every benchmark
// that reads BENCH.DBF calls this before it opens the table, because the path is only good once
// the file exists.
OldDataFixture& Dades()
{
    static std::unique_ptr<OldDataFixture> dades = [] {
        auto d = std::make_unique<OldDataFixture>();
        // Row i (from 0) gets code i + 1 and amount (i * 37 % 100000) / 100: rows 1, 2 and 3 hold
        // 0.00, 0.37 and 0.74, and no amount passes 999.99. TaulaActual repeats this formula in
        // SQL, so the two must change together.
        const QString codi = QStringLiteral(
            "import dbf,sys\n"
            "t=dbf.Table(sys.argv[1], 'CODIGO N(6,0); NOMBRE C(30); IMPORTE N(12,2)', dbf_type='db3', codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "for i in range(%1):\n"
            "    t.append((i + 1, 'CLIENTE %d' % (i + 1), (i * 37 % 100000) / 100.0))\n"
            "t.close()\n")
                                 .arg(kRegistres);
        // The arguments go as a list and not through a shell, so the script's quotes and line
        // breaks arrive whole, and the path becomes sys.argv[1]. A process that cannot start also
        // gives a non-zero result and ends the program here.
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), codi, d->Local(QStringLiteral("BENCH.DBF"))})
            != 0)
            qFatal("python3-dbf could not write the table");
        return d;
    }();
    return *dades;
}

// The report: a detail of three formulas (code, name, amount with thousands and decimals).
std::unique_ptr<TInforme> InformeDetall()
{
    auto informe = std::make_unique<TInforme>();
    informe->InicialitzaDisseny();
    informe->SetCapiPeuPlana(true);
    informe->SetCapiPeuInforme(true);
    // Only the detail gets a height. The other sections stay at 0, so the report's pages can match
    // those of the bare read, which counts nothing but detail rows.
    for (int i = 0; i < informe->count(); ++i)
        informe->Plana(i)->SetTBounds(0, 0, 9000, i == informe->Detall ? -kAlcadaDetall : 0);
    // The table, the alias and the formulas are each constructed with the report as their
    // argument, and nothing here deletes them.
    auto* taula = new NouTTableInforme(informe.get());
    taula->Name = QStringLiteral("Bench");
    taula->Subdir = OldDataFixture::Carpeta();
    taula->TableName = QStringLiteral("BENCH.DBF");
    auto* alias = new TAliasDef(informe.get());
    alias->Alias = QStringLiteral("B");
    alias->SetTaula(taula);
    // The main table is named by its alias, and the formulas' texts carry the same "B." prefix, so
    // these strings must change together.
    informe->NomTaulaPrincipal = QStringLiteral("B");
    informe->ActualitzaLlistaAlias();
    // Positions are in the same 1/1440 inch as the detail's height. Every formula is 2500 wide and
    // takes the report's own evaluator.
    const auto formula = [&](const QString& parText, qint32 parX, const QString& parFormat) {
        auto* f = new TFormula(informe.get());
        f->SetPare(informe->Plana(informe->Detall));
        f->Text = parText;
        f->SetTBounds(parX, 0, 2500, -200);
        f->SetFormato(parFormat);
        f->TransParent = true;
        f->SetAvaluador(&informe->AvaluadorPropi());
    };
    // The widths 6 and 12 in these formats are the ones the bare read pads to, and the left
    // positions 0, 1000 and 5000 are repeated there and in LlistatActual.
    formula(QStringLiteral("B.CODIGO"), 0, QStringLiteral("%6d"));
    formula(QStringLiteral("B.NOMBRE"), 1000, QString());
    formula(QStringLiteral("B.IMPORTE"), 5000, QStringLiteral("%12.2n"));
    return informe;
}

// One iteration is a whole run: pages are asked for from 1 upwards until ImprimeixPagina returns
// false. The report is built once, outside the timed loop, and is run again from page 1 on each
// iteration.
void BM_ExecucioInforme(benchmark::State& parEstat)
{
    Dades();
    std::unique_ptr<TInforme> informe = InformeDetall();
    qint64 textos = 0;
    for (auto _ : parEstat) {
        // Reset on each iteration, so the check after the loop sees the count of a single run.
        textos = 0;
        for (int n = 1;; ++n) {
            tLLCanvasGravador gravador(600);
            TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
            const bool mes = informe->ImprimeixPagina(&canvas, n);
            // Counted before the end test, because the page that returns false is a drawn page
            // too.
            textos += gravador.Registres().size();
            if (!mes)
                break;
        }
        benchmark::DoNotOptimize(textos);
    }
    if (textos != kRegistres * 3)
        parEstat.SkipWithError("the run did not draw three texts per record");
    parEstat.counters["textos"] = double(textos);
    // Every page the same through the formulas' prepared print and through the plain print.
    const auto pagines = [&](bool parPreparada) {
        // Both runs happen after the timed loop, so the comparison adds nothing to the measured
        // time.
        informe->Impressio.ExecucioCompilada = parPreparada;
        std::vector<tLLPaginaGravada> r;
        for (int n = 1;; ++n) {
            tLLCanvasGravador gravador(600);
            TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
            const bool mes = informe->ImprimeixPagina(&canvas, n);
            r.push_back(gravador.PrenRegistres());
            if (!mes)
                return r;
        }
    };
    // Comparing the whole vectors also catches a different number of pages, not just a different
    // text or place.
    if (pagines(false) != pagines(true))
        parEstat.SkipWithError("the prepared print drew other pages than the plain print");
}

// The same texts at the same places, read straight from the table and paged by hand.
void BM_LecturaNuaDibuixant(benchmark::State& parEstat)
{
    Dades();
    NouTTable taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("BENCH.DBF"));
    ObreTaula(taula, 1001);
    // Amounts grouped by thousands as the "%12.2n" format writes them.
    QLocale locale;
    // The default options leave out OmitGroupSeparator, so thousands are grouped even where the
    // locale starts with grouping off, as the C locale does.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    tLLFont font;
    // In 1/1440 inch, like the row height. A page takes 70 rows: 70 * 240 = 16800 fits, and a 71st
    // would reach 17040. The 10,000 rows fill 142 pages and leave 60 rows for the last.
    const qint32 alcadaPagina = 16838;
    qint64 textos = 0;
    QStringList darrera;
    for (auto _ : parEstat) {
        textos = 0;
        std::unique_ptr<tLLCanvasGravador> gravador;
        qint32 y = 0;
        for (taula.First(); !taula.Eof(); taula.Next()) {
            // A new page starts at the first row and whenever the next row would not fit whole.
            // The finished page is counted before its canvas is replaced.
            if (!gravador || y + kAlcadaDetall > alcadaPagina) {
                if (gravador)
                    textos += gravador->Registres().size();
                gravador = std::make_unique<tLLCanvasGravador>(600);
                y = 0;
            }
            // From 1/1440 inch to pixels at 600 per inch, in whole numbers: y 240 gives 100, and
            // the height 200 gives 83. Multiplying first matters, as 600 / 1440 alone would be 0.
            const int top = y * 600 / 1440;
            const int alt = 200 * 600 / 1440;
            const QString codi = QString::number(taula.FieldByName(QStringLiteral("CODIGO")).AsInteger()).rightJustified(6);
            const QString nom = taula.FieldByName(QStringLiteral("NOMBRE")).AsString();
            const QString import =
                locale.toString(taula.FieldByName(QStringLiteral("IMPORTE")).AsFloat(), 'f', 2).rightJustified(12);
            gravador->DrawText(QRect(0, top, 2500 * 600 / 1440, alt), codi, font, tllTextLeft | tllTextNoPrefix);
            gravador->DrawText(QRect(1000 * 600 / 1440, top, 2500 * 600 / 1440, alt), nom, font,
                               tllTextLeft | tllTextNoPrefix);
            gravador->DrawText(QRect(5000 * 600 / 1440, top, 2500 * 600 / 1440, alt), import, font,
                               tllTextLeft | tllTextNoPrefix);
            y += kAlcadaDetall;
        }
        // The loop counts a page only when another one replaces it, so the last page is added
        // here. With no rows there is no canvas and nothing to add.
        if (gravador) {
            textos += gravador->Registres().size();
            darrera = gravador->Textos();
        }
        benchmark::DoNotOptimize(textos);
    }
    taula.Close();
    // The last page says the same as the run's last page.
    std::unique_ptr<TInforme> informe = InformeDetall();
    QStringList darreraInforme;
    for (int n = 1;; ++n) {
        tLLCanvasGravador gravador(600);
        TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
        const bool mes = informe->ImprimeixPagina(&canvas, n);
        // Overwritten on every page, so the last page's texts remain after the loop.
        darreraInforme = gravador.Textos();
        if (!mes)
            break;
    }
    // Page breaks at other rows would leave other rows on the last page, so this comparison also
    // covers the paging.
    if (darrera != darreraInforme)
        parEstat.SkipWithError("the bare read drew other texts than the run");
    if (textos != kRegistres * 3)
        parEstat.SkipWithError("the bare read did not draw three texts per record");
}

// The same layout run by the current report engine (a band of the detail's height, three
// formulas at the same places) over the same 10,000 rows in a table of the engine's temporary
// database, page by page onto recording canvases; the ratio is the old run over the current one.
tM72ConnexioTemporal& TaulaActual()
{
    // One connection for the whole program. The table is created together with the connection, so
    // later calls find it filled.
    static tM72ConnexioTemporal db;
    if (!db.Connected()) {
        db.Connect();
        // X runs from 1, so X - 1 stands for the script's i: row 2 gives 1 * 37 / 100 = 0.37, as
        // in the DBF table.
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE BENCH (CODIGO INTEGER, NOMBRE VARCHAR(30), IMPORTE DOUBLE);\n"
            "INSERT INTO BENCH WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S WHERE X < %1) "
            "SELECT X, 'CLIENTE ' || X, ((X - 1) * 37 % 100000) / 100.0 FROM S;\n")
                             .arg(kRegistres));
    }
    return db;
}

// The constructor lays the report out once, and Executa can then be called repeatedly on the same
// document.
struct LlistatActual {
    LlistatActual()
    {
        auto* informe = new tLLInforme(&Document);
        // Ordered so that the last page holds the last record, which the comparing benchmark looks
        // for in Darrera.
        informe->SQL = QStringLiteral("SELECT * FROM BENCH ORDER BY CODIGO");
        informe->Papel.Tipo = tLLTP_DINA4;
        tLLBanda* banda = informe->Bandas()->fGetBanda(0);
        banda->HeightCm = kAlcadaDetall * 2.54 / 1440;
        // Positions are kept in the old report's 1/1440 inch and turned into centimetres below:
        // 1000 becomes about 1.76 cm and the width 2500 about 4.41 cm.
        const struct {
            const char* Formula;
            qint32 X;
            tLLTipoCampoFormula Tipus;
        } formules[] = {{"CODIGO", 0, tLLtcpCaracter}, {"NOMBRE", 1000, tLLtcpCaracter}, {"IMPORTE", 5000, tLLtcpMonedaPrograma}};
        for (const auto& f : formules) {
            auto* formula = new tLLFormula(banda);
            formula->Formula = QString::fromLatin1(f.Formula);
            formula->LeftCm = f.X * 2.54 / 1440;
            formula->WidthCm = 2500 * 2.54 / 1440;
            formula->TipoCampo = f.Tipus;
        }
    }

    // The texts drawn on every page; -1 when the run did not start.
    qint64 Executa()
    {
        if (!Document.InicialitzaImprimir(&TaulaActual(), {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview))
            return -1;
        qint64 textos = 0;
        // The run ends when everything is printed or when there is no next page number (-1). Both
        // are tested before a page is drawn.
        for (int n = Document.DonaSeguentPlanaaImprimir(); !Document.EstaTotImpres() && n != -1;
             n = Document.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador gravador(600);
            Document.ImprimirPlana(n, &gravador);
            textos += gravador.Registres().size();
            Darrera = gravador.Textos();
        }
        // Closes a run that did start; the early return above leaves without it.
        Document.FinalitzaImprimir();
        return textos;
    }

    tLLDocument Document;
    QStringList Darrera;  // the texts of the last page
};

// Runs every page from 1 and returns the number of texts drawn, the final page's included.
qint64 ExecutaInformeAntic(TInforme& parInforme)
{
    qint64 textos = 0;
    for (int n = 1;; ++n) {
        tLLCanvasGravador gravador(600);
        TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
        const bool mes = parInforme.ImprimeixPagina(&canvas, n);
        textos += gravador.Registres().size();
        if (!mes)
            return textos;
    }
}

// Runs both engines one after the other in each iteration and times them by hand. The old run is
// the reported time, and the current one shows only through the ratio.
void BM_InformeAnticContraMotorActual(benchmark::State& parEstat)
{
    Dades();
    std::unique_ptr<TInforme> informe = InformeDetall();
    LlistatActual actual;
    double totalAntic = 0, totalActual = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        const qint64 textosAntics = ExecutaInformeAntic(*informe);
        // Read before the clock restarts for the second run. Both times are in seconds.
        const double antic = rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        const qint64 textosActuals = actual.Executa();
        totalActual += rellotge.nsecsElapsed() / 1e9;
        totalAntic += antic;
        // The old run must draw exactly 30,000 texts. The current engine may draw more, so it has
        // a lower bound, and the last record's name must also be on its last page.
        if (textosAntics != kRegistres * 3 || textosActuals < kRegistres * 3
            || !actual.Darrera.contains(QStringLiteral("CLIENTE %1").arg(kRegistres))) {
            parEstat.SkipWithError("a run did not draw three texts per record");
            return;
        }
        parEstat.SetIterationTime(antic);
        parEstat.counters["current_texts"] = double(textosActuals);
    }
    // Above 1 the old run is the slower one: 0.6 s against 0.2 s gives 3.
    parEstat.counters["old/current"] = totalAntic / totalActual;
}

}  // namespace

BENCHMARK(BM_ExecucioInforme)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);
// One iteration per repetition, so each repetition runs each engine once.
BENCHMARK(BM_InformeAnticContraMotorActual)->Iterations(1)->Apply(RepeticionsTempsManual);
BENCHMARK(BM_LecturaNuaDibuixant)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

int main(int argc, char** argv)
{
    // Created before the benchmarks and alive until they end, so their Qt code runs with an
    // application object in place.
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
