// The model 111 import from old payroll data ("-o111", the converter's import routine itself) over
// one return of a quarterly company with 2,000 workers of 12 salary records each and 500 payees,
// into a new embedded-Firebird tax company, beside a bare pass of the old engine over the same
// tables summing the same fields (workers' NIFs, the salaries of the quarter, the payees' months).
// The tables are written by the old engine in the layouts of the payroll data module. The bare
// pass's sums must be the boxes the import wrote, or the run stops; the bare side writes them too.

#include "OldPayrollBenchmark.h"

#include "PY111.Importacio.h"

#include "BenchmarkMain.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

const int kPerceptors = FullOrBrief(500, 30);
const char* const kClausPerceptor[] = {"G", "H", "K", "J", "A", "L"};

void EscriuNomines()
{
    EscriuTaulaNomines(kSlotPYINI, 1, [](TM61Taula& t, int) { t.FieldByName("I_EJERCIC").SetAsInteger(2018); });
    EscriuTaulaNomines(kSlotPYEMP, 1, [](TM61Taula& t, int) {
        t.FieldByName("E_NUMERO").SetAsInteger(kEmpresaNomines);
        t.FieldByName("E_NIF").SetAsString(QStringLiteral("B00000001"));
        t.FieldByName("E_CLAVE110").SetAsString(QStringLiteral("T"));
    });
    EscriuTreballadorsISalaris([](TM61Taula& t, int parTreballador, int parMes) {
        if (parTreballador % 10 == 0) {
            t.FieldByName("S_BREN_PES").SetAsString(Import(5000 + parMes));
            t.FieldByName("S_RREN_PES").SetAsString(Import(500));
        }
    });
    EscriuTaulaNomines(kSlotPYPER, kPerceptors, [](TM61Taula& t, int n) {
        t.FieldByName("P_NUMERO").SetAsInteger(n + 1);
        t.FieldByName("P_NUMEMP").SetAsInteger(kEmpresaNomines);
        t.FieldByName("P_NIF").SetAsString(QStringLiteral("%1P").arg(n + 1, 8, 10, QLatin1Char('0')));
        t.FieldByName("P_CLV_IRPF").SetAsString(QLatin1String(kClausPerceptor[n % 6]));
        for (int mes = 1; mes <= 12; ++mes) {
            const QString m = QString::number(mes);
            t.FieldByName("P_BR_PDI" + m).SetAsString(Import(20000 + n % 50));
            t.FieldByName("P_RR_PDI" + m).SetAsString(Import(3000));
        }
    });
}

EntornImportacio& Entorn()
{
    return EntornNomines("INSERT INTO TX111 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (1, '2T', 0)", EscriuNomines);
}

// The return's boxes [01], [02] and [28], as stored.
QList<Money> CasellesEscrites(DbConnection& parConnexio)
{
    return TresImports(parConnexio,
                       QStringLiteral("SELECT D_001, D_002, D_028 FROM TX111 WHERE D_EMPRESA=1 AND D_PERIODO='2T' AND D_NUM_DEC=0"));
}

bool Importa(EntornImportacio& parEntorn)
{
    return Importa111DeDadesM61(*parEntorn.Connexio, QStringLiteral("2T"), false, QString(), OldDataFixture::Carpeta(),
                                QStringLiteral("1"), QStringLiteral("2018"), QStringLiteral("BENCH"));
}

void BM_Importa111(benchmark::State& state)
{
    EntornImportacio& entorn = Entorn();
    for (auto _ : state) {
        entorn.Connexio->ExecSQL(QStringLiteral("UPDATE TX111 SET D_001=0, D_002=0, D_028=0 WHERE D_EMPRESA=1"));
        bool escrita = false;
        const double segons = Segons([&] { escrita = Importa(entorn); });
        Comprova(escrita && !CasellesEscrites(*entorn.Connexio).value(0).isZero(), "the return written");
        state.SetIterationTime(segons);
    }
}

// The same tables in physical order: each worker's NIF, the quarter's salaries, the payees'
// months; no index, no temporary table. Its work-income perceptors and amount and its total
// withholding are boxes [01], [02] and [28] of the import, written by one bare UPDATE.
void BM_PassadaNua(benchmark::State& state)
{
    EntornImportacio& entorn = Entorn();
    if (CasellesEscrites(*entorn.Connexio).value(0).isZero())
        Comprova(Importa(entorn), "the return the bare pass is checked against");
    for (auto _ : state) {
        Money diners, retencions;
        QSet<QString> perceptors;
        const double segons = Segons([&] {
            const QHash<qint64, QString> nifs = NifsTreballadors();
            TM61Taula salaris, altres;
            ObreNua(salaris, kSlotPYSAL);
            ObreNua(altres, kSlotPYPER);
            for (salaris.First(); !salaris.Eof(); salaris.Next()) {
                const qint64 mes = salaris.FieldByName("S_MES_IRPF").AsInteger();
                if (mes < 4 || mes > 6)
                    continue;
                const Money import = salaris.FieldByName("S_BREN_PDI").AsMoney();
                diners += import;
                retencions += salaris.FieldByName("S_RREN_PDI").AsMoney();
                salaris.FieldByName("S_BREN_PES").AsMoney();
                retencions += salaris.FieldByName("S_RREN_PES").AsMoney();
                if (!import.isZero())
                    perceptors.insert(nifs.value(salaris.FieldByName("S_NUMERO").AsInteger()));
            }
            for (altres.First(); !altres.Eof(); altres.Next()) {
                const QString clau = altres.FieldByName("P_CLV_IRPF").AsString();
                if (altres.FieldByName("P_NUMEMP").AsInteger() != kEmpresaNomines || clau == QLatin1String("L"))
                    continue;
                Money import;
                for (int mes = 4; mes <= 6; ++mes) {
                    const QString m = QString::number(mes);
                    import += altres.FieldByName("P_BR_PDI" + m).AsMoney();
                    retencions += altres.FieldByName("P_RR_PDI" + m).AsMoney();
                    altres.FieldByName("P_BR_PES" + m).AsMoney();
                    retencions += altres.FieldByName("P_RR_PES" + m).AsMoney();
                }
                // Key A is work income: its payees count and add with the workers.
                if (clau == QLatin1String("A") && !import.isZero()) {
                    diners += import;
                    perceptors.insert(altres.FieldByName("P_NIF").AsString() + QStringLiteral("Z"));
                }
            }
            entorn.Connexio->ExecSQLPositional(
                QStringLiteral("UPDATE TX111 SET D_001=?, D_002=?, D_028=? WHERE D_EMPRESA=1 AND D_PERIODO='2T' AND D_NUM_DEC=0"),
                {qint64(perceptors.size()), diners.toVariant(), retencions.toVariant()});
        });
        const QList<Money> caselles = CasellesEscrites(*entorn.Connexio);
        Comprova(caselles.size() == 3, "the return the import wrote");
        Comprova(Money(qint64(perceptors.size())) == caselles.value(0) && diners == caselles.value(1)
                     && retencions == caselles.value(2),
                 "the bare sums are the import's boxes");
        state.SetIterationTime(segons);
    }
}

BENCHMARK(BM_Importa111)->Apply(RepetitImportacio);
BENCHMARK(BM_PassadaNua)->Apply(RepetitImportacio);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
