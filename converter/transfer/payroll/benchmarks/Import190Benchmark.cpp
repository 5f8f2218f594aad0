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

// Every payee row of the return, as the last round left it. Each side reads them after its round,
// outside the clock: the next round of either finds the rows read since their last change, as a
// user's next import finds them, with their old versions already cleared by the engine.
FilesEscrites FilesDeclaracio(DbConnection& parConnexio)
{
    return LlegeixFiles(parConnexio, QStringLiteral("SELECT * FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0"));
}

void BM_Importa190(benchmark::State& state)
{
    EntornImportacio& entorn = Entorn();
    for (auto _ : state) {
        entorn.Connexio->ExecSQL(QStringLiteral("UPDATE TX190 SET D_001=0, D_002=0, D_003=0 WHERE D_EMPRESA=1"));
        const double segons = Segons([&] { Importa(entorn); });
        Comprova(TotalsEscrits(*entorn.Connexio).value(0) == Money(qint64(kTreballadors)), "the return written");
        Comprova(qint64(FilesDeclaracio(*entorn.Connexio).Valors.size()) >= kTreballadors, "the payee rows written");
        state.SetIterationTime(segons);
    }
}

// The open returns the import looks for, read as it reads them (every company's return of the year).
qint64 DeclaracionsLlegides(DbConnection& parConnexio)
{
    qint64 declaracions = 0;
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT * FROM TX190 WHERE (D_PERIODO='AN') AND (D_NUM_DEC=0) ORDER BY D_EMPRESA"));
    while (consulta->Next())
        declaracions += consulta->Value(QStringLiteral("D_EMPRESA")).isNull() ? 0 : 1;
    return declaracions;
}

// The return's totals summed over its payee rows by the statement the import runs before it
// writes them: the payees, the amount and the withholding.
struct TotalsSumats {
    qint64 Perceptors = 0;
    Money Diners, Retencions;
};

TotalsSumats SumaFiles(DbConnection& parConnexio)
{
    const auto totals = parConnexio.Open(
        QStringLiteral("SELECT COUNT(*),SUM(R_PER_DIN+R_PER_ESP+R_PREST_IL),"
                       "SUM(R_RPICE_IL+(CASE WHEN R_PER_DIN>0 THEN R_RET_PRAC ELSE 0 END)+"
                       "(CASE WHEN R_PER_ESP>=0 THEN R_ING_CTA1 ELSE 0 END)) FROM TX190A "
                       "WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0 AND "
                       "((R_PER_DIN<>0) OR (R_RET_PRAC<>0) OR (R_PER_ESP<>0) OR (R_ING_CTA1<>0) OR (R_ING_CTA2<>0) OR "
                       "(R_PREST_IL<>0) OR (R_RPICE_IL<>0) OR (R_I_CTR_IL<>0))"));
    Comprova(totals->Next(), "the totals summed");
    const auto import = [&totals](int parColumna) {
        return totals->Value(parColumna).isNull() ? Money() : Money::fromVariant(totals->Value(parColumna));
    };
    return {totals->Value(0).toLongLong(), import(1), import(2)};
}

// The return's totals summed over its rows, then written: what the import does after the rows.
TotalsSumats EscriuTotals(DbConnection& parConnexio, const QVariantList& parTotals)
{
    const TotalsSumats sumats = SumaFiles(parConnexio);
    parConnexio.ExecSQLPositional(
        QStringLiteral("UPDATE TX190 SET D_001=?, D_002=?, D_003=? WHERE D_EMPRESA=1 AND D_PERIODO='AN' AND D_NUM_DEC=0"), parTotals);
    return sumats;
}

// The payee rows' key columns: the import finds a stored row by them.
const QStringList kClauFila190{QStringLiteral("R_EMPRESA"),  QStringLiteral("R_PERIODO"),  QStringLiteral("R_NUM_DEC"),
                               QStringLiteral("R_NIF_DEC"),  QStringLiteral("R_CLAVE"),    QStringLiteral("R_SUBCLAVE"),
                               QStringLiteral("R_EJER_DEV")};

// The bare writes of an import into a return that already holds its payee rows, as every round
// after the first finds it: in one transaction, the return's amounts cleared by one statement, its
// stored keys read, each row's other columns set again to what the import left by one prepared
// positional UPDATE, the totals summed over the rows and written.
TotalsSumats ActualitzaFiles(DbConnection& parConnexio, const FilesEscrites& parFiles, const QVariantList& parTotals)
{
    QStringList assignacions, condicions;
    std::vector<int> valors, claus;
    for (int i = 0; i < parFiles.Columnes.size(); ++i) {
        const QString& columna = parFiles.Columnes.at(i);
        if (kClauFila190.contains(columna, Qt::CaseInsensitive)) {
            condicions << columna + QStringLiteral("=?");
            claus.push_back(i);
        } else {
            assignacions << columna + QStringLiteral("=?");
            valors.push_back(i);
        }
    }
    const QString sql = QStringLiteral("UPDATE TX190A SET %1 WHERE %2").arg(assignacions.join(u','), condicions.join(QStringLiteral(" AND ")));
    DbTransactionScope transaccio(parConnexio);
    parConnexio.ExecSQL(QStringLiteral("UPDATE TX190A SET R_PER_DIN=0,R_RET_PRAC=0,R_PER_ESP=0,R_ING_CTA1=0,R_ING_CTA2=0,"
                                       "R_PREST_IL=0,R_RPICE_IL=0,R_I_CTR_IL=0,R_REDUCC=0,R_GAS_DED=0,R_PEN_COM=0,"
                                       "R_MOVILI='N',R_PRESVIV='N',R_PESP_IL=0,R_I_CTE_IL=0 "
                                       "WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0"));
    qint64 clausLlegides = 0;
    const auto existents = parConnexio.Open(QStringLiteral("SELECT R_NIF_DEC, R_CLAVE, R_SUBCLAVE, R_EJER_DEV FROM TX190A "
                                                           "WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0"));
    while (existents->Next())
        clausLlegides += existents->Value(0).isNull() ? 0 : 1;
    Comprova(clausLlegides == qint64(parFiles.Valors.size()), "the stored keys read");
    for (const QVariantList& fila : parFiles.Valors) {
        QVariantList parametres;
        parametres.reserve(fila.size());
        for (const int i : valors)
            parametres << fila.at(i);
        for (const int i : claus)
            parametres << fila.at(i);
        parConnexio.ExecSQLPositional(sql, parametres);
    }
    const TotalsSumats sumats = EscriuTotals(parConnexio, parTotals);
    transaccio.Commit();
    return sumats;
}

// Each row as one text, in order: rows read in whatever order the database gives them compare.
// An amount is written out as its figure (a variant of money has no text of its own).
QStringList TextFiles(const FilesEscrites& parFiles)
{
    QStringList textos;
    for (const QVariantList& fila : parFiles.Valors) {
        QStringList valors;
        for (const QVariant& valor : fila)
            valors << (valor.isNull()                                  ? QStringLiteral("<null>")
                       : valor.metaType() == QMetaType::fromType<Money>() ? Money::fromVariant(valor).toString()
                                                                          : valor.toString());
        textos << valors.join(QChar(2));
    }
    textos.sort();
    return textos;
}

// How the bare pass reads the salaries and what it finds in the return.
enum class tPassadaNua190 {
    EnOrdreFisic,     // physical order, into a return without payee rows
    PerIndex,         // the order of the first tag, into a return without payee rows
    PerIndexSobreFiles // the order of the first tag, into a return holding the rows the import left
};

// The same tables in physical order: each worker's NIF, the year's salaries and withholdings; no
// temporary table. Its payees, amount and withholding are the totals [01], [02] and [03] of the
// import. Then the bare writes of what the import wrote: the payee rows it left, inserted again in
// one transaction, and the return's totals, summed over the rows as the import sums them. The open
// returns are read first, as the import reads them. Reading by index takes the salaries in the order of their
// first tag, as the import must to keep each worker's months in its order, so building that tag.
// Over the rows, the writes are those of ActualitzaFiles.
void PassadaNua(benchmark::State& state, tPassadaNua190 parPassada)
{
    EntornImportacio& entorn = Entorn();
    if (TotalsEscrits(*entorn.Connexio).value(0).isZero())
        Importa(entorn);
    const FilesEscrites files = FilesDeclaracio(*entorn.Connexio);
    Comprova(qint64(files.Valors.size()) >= kTreballadors, "the payee rows the import wrote");
    const bool sobreFiles = parPassada == tPassadaNua190::PerIndexSobreFiles;
    for (auto _ : state) {
        if (!sobreFiles)
            entorn.Connexio->ExecSQL(QStringLiteral("DELETE FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=0"));
        Money diners, retencions;
        QSet<QString> perceptors;
        qint64 declaracions = 0;
        TotalsSumats sumats;
        const double segons = Segons([&] {
            declaracions = DeclaracionsLlegides(*entorn.Connexio);
            const QHash<qint64, QString> nifs = NifsTreballadors();
            TM61Taula salaris;
            ObreNua(salaris, kSlotPYSAL);
            if (parPassada != tPassadaNua190::EnOrdreFisic)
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
            const QVariantList totals{qint64(perceptors.size()), diners.toVariant(), retencions.toVariant()};
            if (sobreFiles) {
                sumats = ActualitzaFiles(*entorn.Connexio, files, totals);
                return;
            }
            InsereixFiles(*entorn.Connexio, QStringLiteral("TX190A"), files);
            sumats = EscriuTotals(*entorn.Connexio, totals);
        });
        const FilesEscrites escrites = FilesDeclaracio(*entorn.Connexio);
        Comprova(escrites.Valors.size() == files.Valors.size(), "the rows written again");
        if (sobreFiles)
            Comprova(TextFiles(escrites) == TextFiles(files), "the rows set again to what the import left");
        const QList<Money> totals = TotalsEscrits(*entorn.Connexio);
        Comprova(totals.size() == 3, "the return the import wrote");
        Comprova(Money(qint64(perceptors.size())) == totals.value(0) && diners == totals.value(1) && retencions == totals.value(2),
                 "the bare sums are the import's totals");
        Comprova(declaracions == 1, "the open return read");
        Comprova(sumats.Perceptors == qint64(perceptors.size()) && sumats.Diners == diners && sumats.Retencions == retencions,
                 "the rows' sums are the bare sums");
        state.SetIterationTime(segons);
    }
}

void BM_PassadaNua(benchmark::State& state)
{
    PassadaNua(state, tPassadaNua190::EnOrdreFisic);
}

void BM_PassadaNuaPerIndex(benchmark::State& state)
{
    PassadaNua(state, tPassadaNua190::PerIndex);
}

void BM_PassadaNuaPerIndexSobreFiles(benchmark::State& state)
{
    PassadaNua(state, tPassadaNua190::PerIndexSobreFiles);
}

BENCHMARK(BM_Importa190)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNua)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNuaPerIndex)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNuaPerIndexSobreFiles)->Apply(RepetitImportacio);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
