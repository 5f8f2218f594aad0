// Evaluation speed of compiled report formulas: compiled once, evaluated over changing
// variables, as a report does for every record it prints; and the cost of compiling a formula
// again, as the report evaluator and the mail merge do for every record.

#include "Llistats.Motor.Avaluador.XprParser.h"
#include "Llistats.Motor.FuncionsInforme.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <vector>

#include <random>

namespace {

// A multiple of 4, so picking the rate with the low two bits of the index gives a record the same
// rate on each pass through the data.
constexpr int kRecords = 1024;  // distinct records the variables cycle through

// Times only variable assignment and evaluation: parser, formula and random records are made
// before the loop. Traced for index 6: the rate is rates[2] = 10, so with IMPORTE 200, UNIDADES 3
// and DESCUENTO 1.5 the result is 220 - 4.5 = 215.5.
void numericFormula(benchmark::State& parState)
{
    TXprParser parser;
    RegistraFuncionsInforme(parser.Functions());
    TRealVariable* importe = parser.CreateVariable("IMPORTE", "", 0.0);
    TRealVariable* iva = parser.CreateVariable("IVA", "", 0.0);
    TIntegerVariable* unidades = parser.CreateVariable("UNIDADES", "", 0);
    TRealVariable* descuento = parser.CreateVariable("DESCUENTO", "", 0.0);
    QString formula = "Round(IMPORTE * (1 + IVA / 100), 2) - IfR(UNIDADES > 0, DESCUENTO * UNIDADES, 0)";
    // Compile may rewrite its argument with the normalised text, hence the non-const formula, and
    // returns the entry's index, which GetExpressions turns into the tree. Functions and variables
    // are registered first because the formula names them.
    TExpression* tree = parser.GetExpressions(parser.Compile(formula));

    // The fixed seed repeats the same records in each run, so timings stay comparable.
    std::mt19937 random(7);
    std::vector<double> amounts(kRecords), discounts(kRecords);
    std::vector<qint32> units(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // Whole cents are drawn and then divided: 1234567 becomes 12345.67, within 0 to 100000.
        amounts[i] = std::uniform_int_distribution<int>(0, 10000000)(random) / 100.0;
        discounts[i] = std::uniform_int_distribution<int>(0, 5000)(random) / 100.0;
        // Three of the 43 possible values (-2, -1 and 0) fail UNIDADES > 0, so both outcomes of
        // IfR occur.
        units[i] = std::uniform_int_distribution<int>(-2, 40)(random);
    }
    const double rates[] = {0, 4, 10, 21};

    double total = 0;
    int record = 0;
    for (auto _ : parState) {
        importe->SetValue(amounts[record]);
        iva->SetValue(rates[record & 3]);
        unidades->SetValue(units[record]);
        descuento->SetValue(discounts[record]);
        tree->Evaluate();
        total += tree->DoubleResult();
        record = (record + 1) % kRecords;
    }
    // The sum uses each result and is kept alive here, so the compiler cannot drop the work being
    // measured.
    benchmark::DoNotOptimize(total);
    parState.counters["evaluations/s"] = benchmark::Counter(double(parState.iterations()), benchmark::Counter::kIsRate);
}

// The invoice formula of numericFormula with and without its Round, over the same records,
// measured in turns of 100,000 evaluations each in the same run: the ratio is the cost Round
// adds (the goal is 1.5).
void roundAgainstNoRound(benchmark::State& parState)
{
    // Returns the seconds taken by the evaluations alone, as the timer starts after compiling and
    // filling the data. Each call reseeds with 7, so both formulas see identical records.
    const auto avalua = [](const QString& parFormula) {
        TXprParser parser;
        RegistraFuncionsInforme(parser.Functions());
        TRealVariable* importe = parser.CreateVariable("IMPORTE", "", 0.0);
        TRealVariable* iva = parser.CreateVariable("IVA", "", 0.0);
        TIntegerVariable* unidades = parser.CreateVariable("UNIDADES", "", 0);
        TRealVariable* descuento = parser.CreateVariable("DESCUENTO", "", 0.0);
        QString formula = parFormula;
        TExpression* tree = parser.GetExpressions(parser.Compile(formula));
        std::mt19937 random(7);
        std::vector<double> amounts(kRecords), discounts(kRecords);
        std::vector<qint32> units(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            amounts[i] = std::uniform_int_distribution<int>(0, 10000000)(random) / 100.0;
            discounts[i] = std::uniform_int_distribution<int>(0, 5000)(random) / 100.0;
            units[i] = std::uniform_int_distribution<int>(-2, 40)(random);
        }
        const double rates[] = {0, 4, 10, 21};
        QElapsedTimer rellotge;
        rellotge.start();
        double total = 0;
        // 100,000 is 97 full passes over the 1024 records plus 672 more, the same mix for either
        // formula.
        for (int i = 0; i < 100000; ++i) {
            importe->SetValue(amounts[i % kRecords]);
            iva->SetValue(rates[i & 3]);
            unidades->SetValue(units[i % kRecords]);
            descuento->SetValue(discounts[i % kRecords]);
            tree->Evaluate();
            total += tree->DoubleResult();
        }
        benchmark::DoNotOptimize(total);
        return rellotge.nsecsElapsed() / 1e9;
    };
    double ambRound = 0, senseRound = 0;
    for (auto _ : parState) {
        const double sense =
            avalua(QStringLiteral("IMPORTE * (1 + IVA / 100) - IfR(UNIDADES > 0, DESCUENTO * UNIDADES, 0)"));
        const double amb =
            avalua(QStringLiteral("Round(IMPORTE * (1 + IVA / 100), 2) - IfR(UNIDADES > 0, DESCUENTO * UNIDADES, 0)"));
        senseRound += sense;
        ambRound += amb;
        // Only the time with Round is reported as the iteration's; the time without it counts just
        // in the ratio below.
        parState.SetIterationTime(amb);
    }
    // Ratio of the summed times: 0.30 s with Round against 0.20 s without gives 1.5.
    parState.counters["round/sense_round"] = ambRound / senseRound;
}

void textFormula(benchmark::State& parState)
{
    // Sets the default locale of the whole process, so it stays in force for benchmarks that run
    // after this one.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    TXprParser parser;
    RegistraFuncionsInforme(parser.Functions());
    TStringVariable* nombre = parser.CreateVariable("NOMBRE", "", QString());
    TRealVariable* fecha = parser.CreateVariable("FECHA", "", 0.0);
    QString formula = "IfT(Empty(NOMBRE), 'Sin nombre', Upper(Left(NOMBRE, 20))) + ' ' + DtoC(FECHA)";
    TExpression* tree = parser.GetExpressions(parser.Compile(formula));

    // The third name has 24 characters, so Left cuts its last four; the second and fourth have
    // exactly 20 and stay whole. The accented letters make Upper work beyond ASCII.
    const QStringList names = {"", "Camión Ibérica, S.L.", "Pérez García, José María", "Construcciones Núñez"};
    qint64 length = 0;
    int record = 0;
    for (auto _ : parState) {
        nombre->SetValue(names.at(record & 3));
        // Runs from 43101 to 44124 before wrapping, so the date to format changes at every
        // evaluation.
        fecha->SetValue(43101 + record);
        tree->Evaluate();
        length += tree->StringResult().size();
        record = (record + 1) % kRecords;
    }
    benchmark::DoNotOptimize(length);
    parState.counters["evaluations/s"] = benchmark::Counter(double(parState.iterations()), benchmark::Counter::kIsRate);
}

bool gCheckFailed = false;

// SkipWithError marks the benchmark as failed but does not leave the calling function, so a caller
// inside the timing loop must break out itself. The flag carries the failure to the exit code of
// main.
void failCheck(benchmark::State& parState, const char* parWhat)
{
    gCheckFailed = true;
    parState.SkipWithError(parWhat);
}

// Fills the caller's parser and returns the same reference. The literal's type picks the
// variable's type: 0.0 makes a real one, 0 an integer one.
TXprParser& invoiceParser(TXprParser& parParser)
{
    RegistraFuncionsInforme(parParser.Functions());
    parParser.CreateVariable("IMPORTE", "", 0.0);
    parParser.CreateVariable("IVA", "", 0.0);
    parParser.CreateVariable("UNIDADES", "", 0);
    parParser.CreateVariable("DESCUENTO", "", 0.0);
    return parParser;
}

// Lower case and without spaces, so it differs from the normalised text and the two compileAgain
// runs start from different sources.
const QString kTypedFormula = QStringLiteral("round(importe*(1+iva/100),2)-IfR(unidades>0,descuento*unidades,0)");

// The whole compiler: the cache is emptied before each compilation.
void compileFirstTime(benchmark::State& parState)
{
    TXprParser parser;
    invoiceParser(parser);
    for (auto _ : parState) {
        parser.ClearExpressions();
        // A fresh copy each time, because Compile writes into it; reusing one would compile the
        // normalised text from the second iteration on.
        QString text = kTypedFormula;
        benchmark::DoNotOptimize(parser.Compile(text));
    }
}

// The same formula again, as typed or as the normalised text Compile gave back: a comparison.
void compileAgain(benchmark::State& parState, bool parAsTyped)
{
    TXprParser parser;
    invoiceParser(parser);
    QString normalised = kTypedFormula;
    const int index = parser.Compile(normalised);
    QString other = QStringLiteral("IMPORTE * 2");
    parser.Compile(other);  // the last compiled entry is another one, as between two report fields
    const QString source = parAsTyped ? kTypedFormula : normalised;
    for (auto _ : parState) {
        QString text = source;
        // A repeated compilation must give back both the first index and the same normalised text.
        if (parser.Compile(text) != index || text != normalised) {
            failCheck(parState, "compiling the same formula again gave another entry");
            break;
        }
    }
    // Two entries are expected: the invoice formula and IMPORTE * 2.
    if (parser.ExpressionCount() != 2)
        failCheck(parState, "compiling the same formula again added an entry");
}

}  // namespace

BENCHMARK(compileFirstTime);
BENCHMARK_CAPTURE(compileAgain, asTyped, true);
BENCHMARK_CAPTURE(compileAgain, normalised, false);

// A timed run, and a run of exactly one million evaluations.
BENCHMARK(numericFormula);
BENCHMARK(numericFormula)->Iterations(1000000);
BENCHMARK(textFormula);
BENCHMARK(textFormula)->Iterations(1000000);

// Receives one value per repetition, five here; the vector must not be empty, since the iterator
// is dereferenced.
double minimum(const std::vector<double>& parValues)
{
    return *std::min_element(parValues.begin(), parValues.end());
}
double maximum(const std::vector<double>& parValues)
{
    return *std::max_element(parValues.begin(), parValues.end());
}
// Several runs, of which the median, spread, minimum and maximum are printed.
BENCHMARK(roundAgainstNoRound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", minimum)
    ->ComputeStatistics("max", maximum);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Returns 1 when a compileAgain check failed, so a script running the benchmarks notices it.
    return gCheckFailed ? 1 : 0;
}
