// The converter's copy of an old VAT book: 100,000 rows of an old TXA40 table into TX340A of a
// new embedded-Firebird tax company, through the transfer's table copy (fields matched by name,
// values by their xBase type, 1000-row batches), beside a bare loop doing the same work: the
// old engine reading the rows field by field and one prepared client INSERT per row, committed
// every 1000 rows. A wrong row count stops the run.

#include "BenchmarkEmpresaTX.h"
#include "OldDataFixture.h"

#include "DbConnection.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TRCopiaTaula.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Past a 1000-row batch and into the next one in the brief run.
const int kFilesLlibre = FullOrBrief(100000, 2500);
// Rows the bare loop sends before it commits; it has to match the converter's batch size, or the
// two timings would also compare different numbers of commits.
constexpr int kLotBase = 1000;

// Each entry gives name, type, width and decimals. Type 3 is read as a number, 9 as a date and the
// rest as text. The bare loop takes its column names from here too, so each name must exist both
// in the old table and in TX340A.
const QList<M61EstrucCamp> kCampsLlibre{
    {QStringLiteral("R_EMPRESA"), 3, 3, 0},  {QStringLiteral("R_PERIODO"), 1, 2, 0},  {QStringLiteral("R_NUM_DEC"), 3, 1, 0},
    {QStringLiteral("R_NUM_IVA"), 1, 7, 0},  {QStringLiteral("R_NIF_DEC"), 1, 14, 0}, {QStringLiteral("R_NOMBRE"), 1, 40, 0},
    {QStringLiteral("R_FECH_EXP"), 9, 8, 0}, {QStringLiteral("R_CLV_OP"), 1, 1, 0},   {QStringLiteral("R_B_IMPO"), 3, 13, 2},
    {QStringLiteral("R_IMP_IVA"), 3, 13, 2}, {QStringLiteral("R_TOTAL"), 3, 13, 2},   {QStringLiteral("R_NUM_DOC"), 1, 8, 0},
    {QStringLiteral("R_FEC_COB"), 9, 8, 0},
};

// Connexio is not owned: it points into Context and is valid only while Context lives. Members are
// destroyed in reverse order, so the database context goes before the old data folder.
struct EntornLlibre {
    std::unique_ptr<OldDataFixture> Antic;
    std::unique_ptr<tM72DadesDeThread> Context;
    DbConnection* Connexio = nullptr;
};

// Fills the old book with values computed from the row number, so each run copies the same data.
// Row 5, for instance, gets period "2T", VAT number "0000006" and tax id "B00000005", and from row
// 365 on the dates start again at 1 January 2018.
void EscriuLlibreAntic()
{
    TM61Taula taula;
    taula.Exclusive = true;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXA4001.DBF"));
    taula.CreaTaula(kCampsLlibre);
    const QDate inici(2018, 1, 1);
    for (int n = 0; n < kFilesLlibre; ++n) {
        taula.Append();
        taula.FieldByName(QStringLiteral("R_EMPRESA")).SetAsInteger(1);
        taula.FieldByName(QStringLiteral("R_PERIODO")).SetAsString(QStringLiteral("%1T").arg(n % 4 + 1));
        taula.FieldByName(QStringLiteral("R_NUM_DEC")).SetAsInteger(0);
        // Padded to the field's seven characters: the last row of the full run, n = 99999, gives
        // "0100000".
        taula.FieldByName(QStringLiteral("R_NUM_IVA")).SetAsString(QString::number(n + 1).rightJustified(7, u'0'));
        taula.FieldByName(QStringLiteral("R_NIF_DEC")).SetAsString(QStringLiteral("B%1").arg(n % 100000000, 8, 10, QLatin1Char('0')));
        taula.FieldByName(QStringLiteral("R_NOMBRE")).SetAsString(QStringLiteral("CLIENTE %1 SL").arg(n % 5000));
        taula.FieldByName(QStringLiteral("R_FECH_EXP")).SetAsDate(inici.addDays(n % 365));
        taula.FieldByName(QStringLiteral("R_CLV_OP")).SetAsString(QStringLiteral(" "));
        taula.FieldByName(QStringLiteral("R_B_IMPO")).SetAsFloat(100.0 + n % 997);
        taula.FieldByName(QStringLiteral("R_IMP_IVA")).SetAsFloat(21.0 + n % 97);
        taula.FieldByName(QStringLiteral("R_TOTAL")).SetAsFloat(121.0 + n % 997);
        taula.FieldByName(QStringLiteral("R_NUM_DOC")).SetAsString(QString::number(n % 100000000));
        taula.FieldByName(QStringLiteral("R_FEC_COB")).SetAsDate(inici.addDays(n % 365));
        taula.Post();
    }
    // The exclusive use ends here, before ObreLlibreAntic opens the same file for reading.
    taula.Close();
}

// Built on the first call and then shared by both benchmarks, so neither timing includes creating
// the database or writing the old book. Returning the local by value keeps Connexio valid, because
// the context it points into stays at the same heap address.
EntornLlibre& Entorn()
{
    static EntornLlibre entorn = [] {
        EntornLlibre nou;
        nou.Antic = std::make_unique<OldDataFixture>();
        Comprova(IniciaEmpresaTXBenchmark(winpaths::installRoot(), nou.Context), "the tax company database");
        nou.Connexio = &nou.Context->ConnexioEmpresa();
        // Company 1 is the one that the rows of the book name in R_EMPRESA.
        nou.Connexio->ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (1)"));
        EscriuLlibreAntic();
        return nou;
    }();
    return entorn;
}

// Leaves the table read-only on its first row, so the bare loop can start directly with its Eof
// test.
void ObreLlibreAntic(TM61Taula& parTaula)
{
    parTaula.SetSubdir(OldDataFixture::Carpeta());
    parTaula.SetTableName(QStringLiteral("TXA4001.DBF"));
    parTaula.SetReadOnly(true);
    parTaula.Obre();
    parTaula.First();
}

// Answers -1 when the query gives no row, a value that can never equal kFilesLlibre, so the
// caller's check fails.
int FilesCopiades(DbConnection& parConnexio)
{
    const auto fila = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX340A"));
    return fila->Next() ? fila->Value(0).toInt() : -1;
}

// Elapsed wall time in seconds, the unit SetIterationTime expects: 2,500,000,000 ns gives 2.5.
double Segons(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

void BM_CopiaTaulaConvertidor(benchmark::State& state)
{
    EntornLlibre& entorn = Entorn();
    for (auto _ : state) {
        // Rows left by an earlier pass would spoil the count below. The deletion and the count
        // stay outside the timed part, while opening and closing the old table are inside it, as
        // in the bare loop.
        entorn.Connexio->ExecSQL(QStringLiteral("DELETE FROM TX340A"));
        const double segons = Segons([&] {
            TM61Taula antiga;
            ObreLlibreAntic(antiga);
            TraspassaTaulaM61(antiga, *entorn.Connexio, QStringLiteral("TX340A"));
            antiga.Close();
        });
        Comprova(FilesCopiades(*entorn.Connexio) == kFilesLlibre, "every row copied");
        state.SetIterationTime(segons);
    }
}

// The same rows read by the old engine and sent one prepared INSERT each, 1000 to a transaction.
void BM_CopiaNua(benchmark::State& state)
{
    EntornLlibre& entorn = Entorn();
    QStringList noms;
    QStringList marques;
    for (const M61EstrucCamp& camp : kCampsLlibre) {
        noms << camp.Nom;
        marques << QStringLiteral(":") + camp.Nom;
    }
    // The statement is built once, before the timing. Columns and markers both follow
    // kCampsLlibre, and the values below are filled by the same index.
    QStringList parametres;
    const QString sql = ToPositionalParameters(QStringLiteral("INSERT INTO TX340A (") + noms.join(u',')
                                                   + QStringLiteral(") VALUES (") + marques.join(u',') + u')',
                                               parametres);
    for (auto _ : state) {
        entorn.Connexio->ExecSQL(QStringLiteral("DELETE FROM TX340A"));
        const double segons = Segons([&] {
            TM61Taula antiga;
            ObreLlibreAntic(antiga);
            QVariantList valors(noms.size());
            int enLot = 0;
            // A transaction is open before the first row and again after each full batch. With
            // 2500 rows there are commits after 1000 and 2000, and the one after the loop writes
            // the last 500.
            entorn.Connexio->StartTransaction();
            for (; !antiga.Eof(); antiga.Next()) {
                for (int i = 0; i < noms.size(); ++i) {
                    TM61Camp camp = antiga.FieldByName(noms.at(i));
                    // A number with decimals goes as a float (R_B_IMPO) and one without as an
                    // integer (R_EMPRESA). An empty date becomes a null value instead of an
                    // invalid date.
                    switch (kCampsLlibre.at(i).Tipus) {
                    case 3: valors[i] = kCampsLlibre.at(i).Decimals ? QVariant(camp.AsFloat()) : QVariant(camp.AsInteger()); break;
                    case 9: valors[i] = camp.IsEmpty() ? QVariant() : QVariant(camp.AsDate()); break;
                    default: valors[i] = camp.AsString(); break;
                    }
                }
                entorn.Connexio->ExecSQLPositional(sql, valors);
                if (++enLot == kLotBase) {
                    entorn.Connexio->Commit();
                    entorn.Connexio->StartTransaction();
                    enLot = 0;
                }
            }
            entorn.Connexio->Commit();
            antiga.Close();
        });
        Comprova(FilesCopiades(*entorn.Connexio) == kFilesLlibre, "every row inserted");
        state.SetIterationTime(segons);
    }
}

// One copy of the whole book per repetition. Iterations is set after the common settings so that
// the count of one is the one that holds.
void RepetitCopia(benchmark::internal::Benchmark* parBenchmark)
{
    RepeticionsTempsManual(parBenchmark);
    parBenchmark->Iterations(1);
}

BENCHMARK(BM_CopiaTaulaConvertidor)->Apply(RepetitCopia);
BENCHMARK(BM_CopiaNua)->Apply(RepetitCopia);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
