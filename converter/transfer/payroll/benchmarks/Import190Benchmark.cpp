// The model 190 import from old payroll data ("-o190", the converter's import routine itself) over
// the annual return of one old payroll company of 2018 with 2,000 workers of 12 salary records each,
// into a new embedded-Firebird tax company, beside a bare pass of the old engine over the same
// tables summing the same fields (workers' NIFs, the year's salaries and withholdings). The tables
// are written by the old engine in the layouts of the payroll data module. The bare pass's sums must
// be the totals the import wrote, or the run stops; the bare side also writes again, with plain
// prepared INSERTs in one transaction, the payee rows the import wrote.

#include "OldPayrollBenchmark.h"

#include "PY190.Importacio.h"

#include "BenchmarkMain.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

void EscriuNomines()
{
    EscriuTaulaNomines(kSlotPYINI, 1, [](TM61Taula& t, int) {
        t.FieldByName("I_EJERCIC").SetAsInteger(2018);
        t.FieldByName("I_NUM_ANT").SetAsInteger(-1);
    });
    EscriuTaulaNomines(kSlotPYEMP, 1, [](TM61Taula& t, int) {
        t.FieldByName("E_NUMERO").SetAsInteger(kEmpresaNomines);
        t.FieldByName("E_NIF").SetAsString(QStringLiteral("B00000001"));
    });
    EscriuTreballadorsISalaris();
    for (const int slot : {kSlotPYPER, kSlotPYLCS, kSlotPYIRP, kSlotPYCON, kSlotPYINT})
        EscriuTaulaNomines(slot, 0, [](TM61Taula&, int) {});
}

EntornImportacio& Entorn()
{
    return EntornNomines("INSERT INTO TX190 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (1, 'AN', 0)", EscriuNomines);
}

// The return's totals [01], [02] and [03], as stored.
QList<Money> TotalsEscrits(DbConnection& parConnexio)
{
    return TresImports(parConnexio,
                       QStringLiteral("SELECT D_001, D_002, D_003 FROM TX190 WHERE D_EMPRESA=1 AND D_PERIODO='AN' AND D_NUM_DEC=0"));
}

void Importa(EntornImportacio& parEntorn)
{
    Importa190DeDadesM61(*parEntorn.Connexio, false, QString(), OldDataFixture::Carpeta(), QStringLiteral("1"),
                         QStringLiteral("2018"), QStringLiteral("BENCH"));
}

void BM_Importa190(benchmark::State& state)
{
    EntornImportacio& entorn = Entorn();
    for (auto _ : state) {
        entorn.Connexio->ExecSQL(QStringLiteral("UPDATE TX190 SET D_001=0, D_002=0, D_003=0 WHERE D_EMPRESA=1"));
        const double segons = Segons([&] { Importa(entorn); });
        Comprova(TotalsEscrits(*entorn.Connexio).value(0) == Money(qint64(kTreballadors)), "the return written");
        state.SetIterationTime(segons);
    }
}

// The same tables in physical order: each worker's NIF, the year's salaries and withholdings; no
// temporary table. Its payees, amount and withholding are the totals [01], [02] and [03] of the
// import. Then the bare writes of what the import wrote: the payee rows it left, inserted again in
// one transaction, and the return's totals. parPerIndex reads the salaries in the order of their
// first tag, as the import must to keep each worker's months in its order, so building that tag.
void PassadaNua(benchmark::State& state, bool parPerIndex)
{
    EntornImportacio& entorn = Entorn();
    if (TotalsEscrits(*entorn.Connexio).value(0).isZero())
        Importa(entorn);
    const QString perceptorsEscrits = QStringLiteral("SELECT * FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0");
    const FilesEscrites files = LlegeixFiles(*entorn.Connexio, perceptorsEscrits);
    Comprova(qint64(files.Valors.size()) >= kTreballadors, "the payee rows the import wrote");
    for (auto _ : state) {
        entorn.Connexio->ExecSQL(QStringLiteral("DELETE FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0"));
        Money diners, retencions;
        QSet<QString> perceptors;
        const double segons = Segons([&] {
            const QHash<qint64, QString> nifs = NifsTreballadors();
            TM61Taula salaris;
            ObreNua(salaris, kSlotPYSAL);
            if (parPerIndex)
                salaris.SetIndexName(QStringLiteral("TAG1"));
            for (salaris.First(); !salaris.Eof(); salaris.Next()) {
                if (salaris.FieldByName("S_NUMEMP").AsInteger() != kEmpresaNomines)
                    continue;
                const Money import = salaris.FieldByName("S_BREN_PDI").AsMoney();
                diners += import;
                retencions += salaris.FieldByName("S_RREN_PDI").AsMoney();
                if (!import.isZero())
                    perceptors.insert(nifs.value(salaris.FieldByName("S_NUMERO").AsInteger()));
            }
            InsereixFiles(*entorn.Connexio, QStringLiteral("TX190A"), files);
            entorn.Connexio->ExecSQLPositional(
                QStringLiteral("UPDATE TX190 SET D_001=?, D_002=?, D_003=? WHERE D_EMPRESA=1 AND D_PERIODO='AN' AND D_NUM_DEC=0"),
                {qint64(perceptors.size()), diners.toVariant(), retencions.toVariant()});
        });
        Comprova(LlegeixFiles(*entorn.Connexio, perceptorsEscrits).Valors.size() == files.Valors.size(), "the rows written again");
        const QList<Money> totals = TotalsEscrits(*entorn.Connexio);
        Comprova(totals.size() == 3, "the return the import wrote");
        Comprova(Money(qint64(perceptors.size())) == totals.value(0) && diners == totals.value(1) && retencions == totals.value(2),
                 "the bare sums are the import's totals");
        state.SetIterationTime(segons);
    }
}

void BM_PassadaNua(benchmark::State& state)
{
    PassadaNua(state, false);
}

void BM_PassadaNuaPerIndex(benchmark::State& state)
{
    PassadaNua(state, true);
}

BENCHMARK(BM_Importa190)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNua)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNuaPerIndex)->Apply(RepetitImportacio);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
