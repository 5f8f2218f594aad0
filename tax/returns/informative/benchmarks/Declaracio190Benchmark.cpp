// The model 190 filing file of a company of 20,000 payees on embedded Firebird and on a MariaDB
// server (TAXORA_TEST_MYSQL_*; without one that variant is skipped), beside a bare read of its
// payee rows through the engine's client library alone, on an attachment made before both
// clocks: the writer's own statement, every column taken, and a 502-byte line written per
// payee. Each round measures both in turn; the counters give the seconds of each and their
// ratio, with the median, spread, fastest and slowest of five rounds. On MariaDB the same bare
// read is also made over a connection that compresses the protocol, as the program's own MySQL
// connections do ("Compress=True"), beside the writer as writer/bare_read_compressed. A writer
// that does not give the declarant's record and every payee's stops the run with a failure.

#include "BareClient.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingKinds.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "ProgramaTXProva.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>

namespace {

const QString cSelect = QStringLiteral(
    "SELECT * FROM TX190A WHERE (R_EMPRESA=:EMPRESA) AND (R_PERIODO=:PERIODO) AND (R_NUM_DEC=:NUMDEC) ORDER BY "
    "R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV");
const char* const cSelectNu =
    "SELECT * FROM TX190A WHERE (R_EMPRESA=1) AND (R_PERIODO='AN') AND (R_NUM_DEC=0) ORDER BY "
    "R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV";

QString NIF(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QLatin1Char('0'))
           + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(parNumero % 23);
}

// The company and its 190 of the year with the payees, on one engine; one at a time.
class Empresa190 {
public:
    Empresa190(tM72Engine parMotor, int parPerceptors) : Motor(parMotor), Perceptors(parPerceptors)
    {
        EnsureFirebirdRoot();
        IniciaProgramaTXProva();
        if (parMotor == te_MySql)
            fServidor = std::make_unique<MariaDbCaseDatabases>();
        Context = std::make_unique<tM72DadesDeThread>();
        Context->Engine = parMotor;
        if (fServidor)
            Context->IPServidor = fServidor->ServerString();
        Context->PosaLUsuari(QStringLiteral("BENCH"));
        PosaThreadPrincipal(Context.get());
        if (!Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                    tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
            Error = QStringLiteral("the company database could not be created");
            return;
        }
        DbConnection& c = Context->GetConnexioEmpresa();
        DbTransactionScope transaccio(c);
        c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NIF,E_NOMBRE) VALUES (1,'B12345674','TALLERES SL')"));
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_002,D_003) "
                                           "VALUES (1,'AN',0,?,?,?)"),
                            {parPerceptors, Money(qint64(parPerceptors) * 21000).toVariant(),
                             Money(qint64(parPerceptors) * 3150).toVariant()});
        for (int i = 1; i <= parPerceptors; ++i)
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,"
                                               "R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PROVIN,R_PER_DIN,R_RET_PRAC,R_ANO_NAC,"
                                               "R_SIT_FAM,R_GAS_DED) VALUES (1,'AN',0,?,'A',1,2018,?,8,21000,3150,1980,3,1270)"),
                                {NIF(10000000 + i), QStringLiteral("PERCEPTOR NUMERO %1").arg(i)});
        transaccio.Commit();
        // Where the bare side finds the columns it writes, and its own attachment: both made
        // here, outside the clocks.
        auto q = c.Open(cSelect, DbParams({{QStringLiteral("EMPRESA"), 1}, {QStringLiteral("PERIODO"), QStringLiteral("AN")},
                                           {QStringLiteral("NUMDEC"), 0}}));
        ColumnaNIF = q->FieldIndex(QStringLiteral("R_NIF_DEC"));
        ColumnaNom = q->FieldIndex(QStringLiteral("R_NOMBRE"));
        ColumnaImport = q->FieldIndex(QStringLiteral("R_PER_DIN"));
        q.reset();
        const QString base = c.Param(QStringLiteral("Database"));
        Nu = parMotor == te_FireBird ? BareStatementReader::Firebird(base) : BareStatementReader::MariaDb(base);
        if (parMotor == te_MySql)
            NuComprimit = BareStatementReader::MariaDbCompressed(base);
    }
    ~Empresa190()
    {
        Nu.reset();
        NuComprimit.reset();
        if (Context)
            Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    tM72Engine Motor;
    int Perceptors;
    TempInstallRoot Arrel;
    std::unique_ptr<tM72DadesDeThread> Context;
    QString Error;
    int ColumnaNIF = -1, ColumnaNom = -1, ColumnaImport = -1;
    std::unique_ptr<BareStatementReader> Nu;
    std::unique_ptr<BareStatementReader> NuComprimit;

private:
    std::unique_ptr<MariaDbCaseDatabases> fServidor;
};

std::unique_ptr<Empresa190>& Base()
{
    static std::unique_ptr<Empresa190> base;
    return base;
}

// The payee rows as the writer reads them (its statement with its values in place), every
// column fetched through the engine's client library alone on the reader's own attachment,
// each turned into a line of the file's size with no layout.
class LiniesNues : public BareRowSink {
public:
    LiniesNues(QBuffer& parBuffer, const Empresa190& parBase) : fBuffer(parBuffer), fBase(parBase) {}
    void Row(std::span<const BareColumn> parColumnes) override
    {
        char* const linia = fLinia.data();
        std::memset(linia, ' ', 500);
        std::memcpy(linia, "2190", 4);
        char* c = linia + 4;
        for (const int i : {fBase.ColumnaNIF, fBase.ColumnaNom}) {
            const BareColumn& columna = parColumnes[size_t(i)];
            const std::int64_t n = std::min<std::int64_t>(columna.size, linia + 480 - c);
            if (n > 0)
                std::memcpy(c, columna.text, size_t(n));
            c += std::max<std::int64_t>(n, 0);
        }
        const BareColumn& import = parColumnes[size_t(fBase.ColumnaImport)];
        if (import.text)
            std::memcpy(c, import.text, size_t(std::min<std::int64_t>(import.size, 20)));
        else
            std::to_chars(c, c + 20, import.number);
        fBuffer.write(linia, 502);
    }

private:
    QBuffer& fBuffer;
    const Empresa190& fBase;
    std::array<char, 502> fLinia{{}};
};

qint64 LecturaNua(Empresa190& parBase, BareStatementReader& parLector, QBuffer& parBuffer)
{
    parBuffer.write(QByteArray(500, ' ') + "\r\n");
    LiniesNues linies(parBuffer, parBase);
    return parLector.Read(cSelectNu, linies);
}

// Every payee read, its line where the writer's first payee goes.
bool LecturaCompleta(qint64 parFiles, const QBuffer& parBuffer, int parPerceptors)
{
    return parFiles == parPerceptors && parBuffer.size() == qint64(parPerceptors + 1) * 502
           && parBuffer.data().mid(502, 13) == QByteArray("2190") + NIF(10000001).toLatin1();
}

void BM_Escriptor190(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        for (auto _ : parEstat) {
        }
        return;
    }
    const int perceptors = int(parEstat.range(0));
    std::unique_ptr<Empresa190>& b = Base();
    if (!b || b->Motor != parMotor || b->Perceptors != perceptors) {
        b.reset();
        b = std::make_unique<Empresa190>(parMotor, perceptors);
    }
    if (!b->Error.isEmpty()) {
        parEstat.SkipWithError(b->Error.toStdString().c_str());
        return;
    }
    const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT190"));
    const qint64 mida = qint64(perceptors + 1) * 502;
    double segonsEscriptor = 0, segonsNus = 0, segonsNusComprimit = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString motiu;
        const bool escrit = escriptor->GravaTelematic(QStringLiteral("AN"), false, 0, false, 1, buffer, &motiu);
        segonsEscriptor += rellotge.nsecsElapsed() / 1e9;
        if (!escrit || buffer.size() != mida) {
            parEstat.SkipWithError(("the writer did not write every payee: " + motiu.toStdString()).c_str());
            break;
        }

        rellotge.restart();
        QBuffer nu;
        nu.open(QIODevice::WriteOnly);
        const qint64 files = LecturaNua(*b, *b->Nu, nu);
        segonsNus += rellotge.nsecsElapsed() / 1e9;
        // The first payee's line carries its NIF where the bare read put it.
        if (!LecturaCompleta(files, nu, perceptors)) {
            parEstat.SkipWithError("the bare read did not give every payee");
            break;
        }
        if (b->NuComprimit) {
            rellotge.restart();
            QBuffer comprimit;
            comprimit.open(QIODevice::WriteOnly);
            const qint64 filesComprimides = LecturaNua(*b, *b->NuComprimit, comprimit);
            segonsNusComprimit += rellotge.nsecsElapsed() / 1e9;
            if (!LecturaCompleta(filesComprimides, comprimit, perceptors)) {
                parEstat.SkipWithError("the compressed bare read did not give every payee");
                break;
            }
        }
    }
    parEstat.counters["seconds_writer"] = benchmark::Counter(segonsEscriptor, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_read"] = benchmark::Counter(segonsNus, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsNus > 0 ? segonsEscriptor / segonsNus : 0;
    if (b->NuComprimit) {
        parEstat.counters["seconds_bare_read_compressed"] =
            benchmark::Counter(segonsNusComprimit, benchmark::Counter::kAvgIterations);
        parEstat.counters["writer/bare_read_compressed"] = segonsNusComprimit > 0 ? segonsEscriptor / segonsNusComprimit : 0;
    }
    parEstat.counters["payees"] = perceptors;
}

// 20,000 payees, five rounds; the test command's brief run takes 1,000 once.
void Registra(const char* parNom, tM72Engine parMotor)
{
    benchmark::RegisterBenchmark(parNom, BM_Escriptor190, parMotor)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RegisterBenchmark(parNom, BM_Escriptor190, parMotor)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Registra("BM_Escriptor190", te_FireBird);
    Registra("BM_Escriptor190/MariaDB", te_MySql);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    Base().reset();
    return resultat;
}
