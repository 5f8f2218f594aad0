// The filing of the first quarter's 303 of 1,000 companies in one run (the batch writer, every
// company into one file, the returns marked as presented), beside writing the same records from
// rows already read: the companies' rows and their returns read before the clock, each record
// laid out to the size the writer gave it and the file written once. Beside it too, the same
// rows read inside the clock through the client library alone (one statement, every column, on
// an attachment of its own) and written as records of that size into one file, synced once as
// the run's file is ("filing/bare_read_write"), and the same with the run's marks of the returns
// as presented made through the client library too, one commit ("filing/bare_read_write_mark").
// Embedded Firebird, and MariaDB when a server is named. A run that does not file every company
// stops with a failure.

#include "BareClient.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingBase.h"
#include "FilingDataValidator.h"
#include "FilingRecordHelpers.h"
#include "FilingKinds.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Defs.Entorn.h"
#include "TX.Valida.Comu.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <charconv>
#include <memory>
#include <optional>
#include <span>

#include <unistd.h>

namespace {

const int kEmpreses = FullOrBrief(1000, 20);

// The "QString::arg" warnings of the run: each is a message that lost a value on its way to the user.
QStringList& AvisosArg()
{
    static QStringList avisos;
    return avisos;
}

QtMessageHandler gGestorAnterior = nullptr;

void RecullAvisosArg(QtMsgType parTipus, const QMessageLogContext& parContext, const QString& parMissatge)
{
    if (parMissatge.startsWith(QLatin1String("QString::arg")))
        AvisosArg() << parMissatge;
    if (gGestorAnterior)
        gGestorAnterior(parTipus, parContext, parMissatge);
}

struct Base303 {
    std::unique_ptr<MariaDbCaseDatabases> Bases;
    std::unique_ptr<tM72DadesDeThread> Context;
    std::unique_ptr<BareStatementReader> Nu;
    QString Error;
};

const char* const cSelectNu = "SELECT TXEMP.*,TX303.* FROM TXEMP JOIN TX303 ON (E_NUMERO=D_EMPRESA) AND "
                              "(D_PERIODO='1T') AND (D_NUM_DEC=0) ORDER BY E_NUMERO";

std::optional<Base303>& BaseDe(tM72Engine parEngine)
{
    static std::optional<Base303> firebird;
    static std::optional<Base303> mariadb;
    return parEngine == te_MySql ? mariadb : firebird;
}

QString NIF(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QLatin1Char('0'))
           + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(parNumero % 23);
}

Base303& Prepara(tM72Engine parEngine)
{
    std::optional<Base303>& base = BaseDe(parEngine);
    if (base)
        return *base;
    base.emplace();
    base->Context = std::make_unique<tM72DadesDeThread>();
    base->Context->Engine = parEngine;
    if (parEngine == te_MySql) {
        base->Bases = std::make_unique<MariaDbCaseDatabases>();
        base->Context->IPServidor = base->Bases->ServerString();
    }
    base->Context->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(base->Context.get());
    if (!base->Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
        base->Error = QStringLiteral("the company database could not be created");
        return *base;
    }
    DbConnection& c = base->Context->GetConnexioEmpresa();
    DbTransactionScope transaccio(c);
    for (int e = 1; e <= kEmpreses; ++e) {
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NIF,E_NOMBRE,E_TELEFONO,E_NIF_REP,E_REPNOMBR,"
                                           "E_DOM_FIS,E_LOC_FIS) VALUES (?,?,?,'931234567','12345678Z','ROCA, PERE',"
                                           "'MAJOR 1','08001 BARCELONA')"),
                            {e, NIF(40000000 + e), QStringLiteral("EMPRESA NUMERO %1 SL").arg(e)});
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_PAG,D_IBAN,D_001,"
                                           "D_002,D_003,D_027,D_045,D_046,D_064,D_069,D_071) VALUES "
                                           "(?,'1T',0,?,'C','ES9121000418450200051332',?,21,?,?,?,?,?,?,?)"),
                            {e, QDate(2018, 4, 20), 1000 + e, Money(qint64(1000 + e) * 21).toVariant(),
                             Money(qint64(1000 + e) * 21).toVariant(), Money(qint64(200 + e) * 21).toVariant(),
                             Money(qint64(200 + e) * 21).toVariant(), Money(qint64(800) * 21).toVariant(),
                             Money(qint64(800) * 21).toVariant(), Money(qint64(800) * 21).toVariant()});
    }
    transaccio.Commit();
    // The bare reader's own attachment, made outside the clocks.
    const QString bd = c.Param(QStringLiteral("Database"));
    base->Nu = parEngine == te_MySql ? BareStatementReader::MariaDb(bd) : BareStatementReader::Firebird(bd);
    return *base;
}

QByteArray Llegeix(const QString& parRutaLocal)
{
    QFile fitxer(parRutaLocal);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

// The rows the run reads, read once.
QList<QVariantList> FilesLlegides(DbConnection& parConnexio)
{
    QList<QVariantList> files;
    auto q = parConnexio.Open(QStringLiteral("SELECT TXEMP.*,TX303.* FROM TXEMP JOIN TX303 ON (E_NUMERO=D_EMPRESA) AND "
                                             "(D_PERIODO='1T') AND (D_NUM_DEC=0) ORDER BY E_NUMERO"));
    while (q->Next()) {
        QVariantList valors;
        for (int i = 0; i < q->FieldCount(); ++i)
            valors << q->Value(i);
        files << valors;
    }
    return files;
}

// Each row's values side by side, laid out to parMida bytes, into one file written once.
qint64 EscriuRegistresNus(const QList<QVariantList>& parFiles, qsizetype parMida, const QString& parRuta)
{
    QByteArray fitxer;
    fitxer.reserve(parFiles.size() * parMida);
    for (const QVariantList& fila : parFiles) {
        QByteArray registre;
        registre.reserve(parMida);
        for (const QVariant& valor : fila)
            registre += valor.toString().toLatin1();
        registre = registre.leftJustified(parMida, ' ', true);
        fitxer += registre;
    }
    QFile sortida(parRuta);
    if (!sortida.open(QIODevice::WriteOnly))
        return -1;
    sortida.write(fitxer);
    return fitxer.size();
}

// Each row's columns side by side (texts as they come, numbers as their digits), laid out to
// the record's size, into one buffer.
class RegistresNus : public BareRowSink {
public:
    RegistresNus(QByteArray& parSortida, qsizetype parMida) : fSortida(parSortida), fMida(parMida) {}
    void Row(std::span<const BareColumn> parColumnes) override
    {
        const qsizetype fi = fSortida.size() + fMida;
        for (const BareColumn& columna : parColumnes) {
            if (fSortida.size() >= fi)
                break;
            if (columna.null)
                continue;
            if (columna.text) {
                fSortida.append(columna.text, std::min<qsizetype>(columna.size, fi - fSortida.size()));
            } else {
                char digits[24];
                const auto r = std::to_chars(digits, digits + sizeof digits, columna.number);
                fSortida.append(digits, std::min<qsizetype>(r.ptr - digits, fi - fSortida.size()));
            }
        }
        if (fSortida.size() < fi)
            fSortida.append(fi - fSortida.size(), ' ');
    }

private:
    QByteArray& fSortida;
    qsizetype fMida;
};

// The bare read of the rows and the records written, the file synced once; the bytes written.
qint64 LlegeixIEscriuNus(BareStatementReader& parLector, qsizetype parMida, qsizetype parFiles, const QString& parRuta)
{
    QByteArray fitxer;
    fitxer.reserve(parFiles * parMida);
    RegistresNus registres(fitxer, parMida);
    if (parLector.Read(cSelectNu, registres) != parFiles)
        return -1;
    QFile sortida(parRuta);
    if (!sortida.open(QIODevice::WriteOnly) || sortida.write(fitxer) != fitxer.size() || !sortida.flush()
        || ::fsync(sortida.handle()) != 0)
        return -1;
    return fitxer.size();
}

// The run's marks made bare: the returns' presentation mark set 250 companies a statement, one
// commit, as the run sets it.
std::vector<QByteArray> MarquesNues(int parEmpreses)
{
    std::vector<QByteArray> sentencies;
    for (int inici = 1; inici <= parEmpreses; inici += 250) {
        QByteArray sentencia("UPDATE TX303 SET D_IND_PRE='S' WHERE (D_PERIODO='1T') AND (D_NUM_DEC=0) AND (D_EMPRESA IN (");
        for (int empresa = inici; empresa < std::min(inici + 250, parEmpreses + 1); ++empresa)
            sentencia += (empresa == inici ? QByteArray() : QByteArray(",")) + QByteArray::number(empresa);
        sentencies.push_back(sentencia + "))");
    }
    return sentencies;
}

void Presentacio303ContraNua(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    Base303& base = Prepara(engine);
    if (!base.Error.isEmpty()) {
        state.SkipWithError(base.Error.toStdString().c_str());
        return;
    }
    PosaThreadPrincipal(base.Context.get());
    EntornTelematic().Pregunta = [](const tTXMissatgeValidacio&) { return mrTXNo; };
    const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXL303"));
    tTXOpcionsTelematic opcions;
    opcions.Periodo = QStringLiteral("1T");
    opcions.FormatoGrabacion = QStringLiteral("M");
    const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\Aeat\\Lotes\\Enviar\\303.TXT"));
    const QString fitxerNu = winpaths::toLocal(QStringLiteral("C:\\Aeat\\Lotes\\303NU.TXT"));
    DbConnection& connexio = base.Context->GetConnexioEmpresa();
    double totalPresentacio = 0, totalNu = 0, totalLecturaNua = 0, totalLecturaNuaMarques = 0;
    const std::vector<QByteArray> marques = MarquesNues(kEmpreses);
    for (auto _ : state) {
        connexio.ExecSQL(QStringLiteral("UPDATE TX303 SET D_IND_PRE=NULL"));
        QElapsedTimer rellotge;
        rellotge.start();
        AvisosArg().clear();
        const tTXResultatTelematic resultat = ExecutaTelematic(*escriptor, opcions);
        const double segons = rellotge.nsecsElapsed() / 1e9;
        if (!AvisosArg().isEmpty()) {
            state.SkipWithError(("a message lost its values: " + AvisosArg().first().toStdString()).c_str());
            return;
        }
        const QByteArray escrit = Llegeix(fitxer);
        if (resultat.Escrites != kEmpreses || !resultat.EmpresesNoEscrites.isEmpty() || escrit.isEmpty()
            || escrit.size() % kEmpreses != 0) {
            state.SkipWithError(("not every company was filed: " + resultat.Motius.join(u'|').toStdString()).c_str());
            return;
        }
        auto marcades = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX303 WHERE D_IND_PRE='S'"));
        if (!marcades->Next() || marcades->Value(0).toInt() != kEmpreses) {
            state.SkipWithError("not every return was marked as presented");
            return;
        }
        marcades.reset();
        // The returns unmarked, as the run finds them, for the bare marks after the bare read.
        connexio.ExecSQL(QStringLiteral("UPDATE TX303 SET D_IND_PRE=NULL"));
        const QList<QVariantList> files = FilesLlegides(connexio);
        rellotge.restart();
        const qint64 bytesNus = EscriuRegistresNus(files, escrit.size() / kEmpreses, fitxerNu);
        totalNu += rellotge.nsecsElapsed() / 1e9;
        totalPresentacio += segons;
        rellotge.restart();
        const qint64 bytesLecturaNua = LlegeixIEscriuNus(*base.Nu, escrit.size() / kEmpreses, kEmpreses, fitxerNu);
        const double lecturaNua = rellotge.nsecsElapsed() / 1e9;
        totalLecturaNua += lecturaNua;
        rellotge.restart();
        base.Nu->Write(marques);
        totalLecturaNuaMarques += lecturaNua + rellotge.nsecsElapsed() / 1e9;
        if (bytesNus != escrit.size() || bytesLecturaNua != escrit.size()) {
            state.SkipWithError("the bare records are not the size of the filed ones");
            return;
        }
        auto marcadesNues = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX303 WHERE D_IND_PRE='S'"));
        if (!marcadesNues->Next() || marcadesNues->Value(0).toInt() != kEmpreses) {
            state.SkipWithError("the bare marks did not mark every return");
            return;
        }
        marcadesNues.reset();
        state.SetIterationTime(segons);
    }
    state.counters["companies"] = kEmpreses;
    state.counters["filing/bare"] = totalPresentacio / totalNu;
    state.counters["filing/bare_read_write"] = totalPresentacio / totalLecturaNua;
    state.counters["filing/bare_read_write_mark"] = totalPresentacio / totalLecturaNuaMarques;
}

BENCHMARK(Presentacio303ContraNua)->Arg(0)->Arg(1)->Iterations(1)->Apply(RepeticionsTempsManual);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    gGestorAnterior = qInstallMessageHandler(RecullAvisosArg);
    const TempInstallRoot arrel;
    EnsureFirebirdRoot();
    IniciaProgramaTXProva();
    const int resultat = RunCheckedBenchmarks(argc, argv);
    for (const tM72Engine engine : {te_FireBird, te_MySql})
        if (BaseDe(engine))
            BaseDe(engine)->Nu.reset();
    PosaThreadPrincipal(nullptr);
    BaseDe(te_FireBird).reset();
    BaseDe(te_MySql).reset();
    return resultat;
}
