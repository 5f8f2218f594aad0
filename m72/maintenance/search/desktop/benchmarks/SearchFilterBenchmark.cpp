// The search window over TXEMP on an embedded Firebird database and on a MariaDB server: the
// time of one keystroke in the name's filter edit (the condition applied, the rows counted and
// the first page read and painted) against the same filtered SELECT of one page run through
// the connection alone.
//
// The row count is the argument: 1000 for the brief run of the test command, 100000 for the
// real measure (--benchmark_filter=/100000/). The MariaDB variant needs the server of
// TAXORA_TEST_MYSQL_HOST, _PORT, _USER and _PASSWORD; without it it is skipped.

#include "BenchmarkMain.h"
#include "CapturaFinestres.h"
#include "DBGridSQL.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Finestres.Busca.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

struct BaseDades {
    DbConnection Connexio;
    QTemporaryDir Carpeta;
    QString Nom;
};

std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<BaseDades>>& BasesDades()
{
    static std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<BaseDades>> bases;
    return bases;
}

// The MariaDB databases of the run, dropped at its end.
std::unique_ptr<MariaDbCaseDatabases>& BasesMariaDb()
{
    static std::unique_ptr<MariaDbCaseDatabases> bases;
    return bases;
}

// The companies, numbered 1 to parFiles, made by the engine itself.
BaseDades& Base(tM72Engine parEngine, qint64 parFiles)
{
    auto& base = BasesDades()[{parEngine, parFiles}];
    if (base)
        return *base;
    base = std::make_unique<BaseDades>();
    DbConnection& c = base->Connexio;
    if (parEngine == te_FireBird) {
        PrepareFirebirdRoot(base->Carpeta.path() + QStringLiteral("/firebird"));
        base->Nom = base->Carpeta.path() + QStringLiteral("/BUSCA.GDB");
        c.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + base->Nom,
                      QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        c.ExecuteScript(QStringLiteral("CREATE DATABASE '") + base->Nom
                        + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
        c.ExecSQL(QStringLiteral("CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE CHAR(30), E_NIF CHAR(14))"));
        c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                 "INSERT INTO TXEMP VALUES (:I, 'EMPRESA ' || :I, LPAD(:I, 8, '0') || 'A'); I = I + 1; END END")
                      .arg(parFiles));
    } else {
        if (!BasesMariaDb())
            BasesMariaDb() = std::make_unique<MariaDbCaseDatabases>();
        base->Nom = BasesMariaDb()->Prefix() + QStringLiteral("x%1").arg(parFiles);
        DbConnection servidor;
        servidor.Params() = BasesMariaDb()->Params();
        servidor.Connect();
        servidor.ExecSQL(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(base->Nom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
        c.Params() = BasesMariaDb()->Params(base->Nom);
        c.Connect();
        c.ExecSQL(QStringLiteral("CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE CHAR(30), E_NIF CHAR(14))"));
        c.ExecSQL(QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(parFiles + 1));
        c.ExecSQL(QStringLiteral("INSERT INTO TXEMP WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                                 "SELECT I, CONCAT('EMPRESA ', I), CONCAT(LPAD(I, 8, '0'), 'A') FROM N")
                      .arg(parFiles));
    }
    return *base;
}

tM72DefTaules DefinicionsTXEMP()
{
    tM72DefTaules defs;
    tM72DefTaula& t = AfegeixDefTaula(defs, QStringLiteral("TXEMP"), tM72BD_Empresa, 0);
    t.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_Total, QVariant());
    t.DefCamps->Add(QStringLiteral("E_NOMBRE"), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
    t.DefCamps->Add(QStringLiteral("E_NIF"), tCaracter, tcNormal, 14, 0, d_Total, QVariant());
    t.BusquedaNumColumnesFixes = 3;
    return defs;
}

// The page the window shows for a name beginning with the value, read straight through the
// connection: the grid's own statement, without the grid.
qint64 PaginaDirecta(DbConnection& parConnexio, tM72Engine parEngine, const QString& parValor)
{
    tM72DBGridSQL sql;
    sql.Dialecte = SqlDialectOf(parEngine);
    sql.NomTaula = QStringLiteral("TXEMP");
    sql.CampsColumnes = {QStringLiteral("E_NUMERO"), QStringLiteral("E_NOMBRE"), QStringLiteral("E_NIF")};
    sql.CampsClau = {QStringLiteral("E_NUMERO")};
    sql.TipusCamps = {{QStringLiteral("E_NUMERO"), DbColumnKind::Integer}};
    sql.Ordre = {{1, false}};
    sql.AplicaFiltre({CondicioTextTeclejat(QStringLiteral("E_NOMBRE"), parValor, 30)}, tobcf_and, {});
    const tM72SentenciaSQL s = sql.SelectPagina(0, 40);
    qint64 files = 0;
    auto query = parConnexio.OpenPositional(s.SQL, s.Valors);
    while (query->Next())
        ++files;
    return files;
}

void BM_TeclaFiltre(benchmark::State& state, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    const qint64 files = state.range(0);
    BaseDades& base = Base(parEngine, files);
    tM72DadesDeThread context;
    context.Engine = parEngine;
    PosaThreadPrincipal(&context);
    tM72DefTaules defs = DefinicionsTXEMP();
    TM72FinestraBuscar* finestra = CreaFinestraBuscar();
    finestra->DefTaules = &defs;
    finestra->Taules = {QStringLiteral("TXEMP")};
    finestra->ConnexioEspecial = &base.Connexio;
    double directa = 0;
    qint64 filesFinestra = -1, filesDirectes = -1;
    ResponModal([&](QWidget*) {
        tM72Edit* nom = finestra->EditsFiltre().value(1);
        if (!nom) {
            state.SkipWithError("no name edit");
            return;
        }
        nom->setFocus();
        QCoreApplication::processEvents();
        for (auto _ : state) {
            state.PauseTiming();
            nom->setText(QStringLiteral("EMPRESA 1"));  // the value before the keystroke
            QCoreApplication::processEvents();
            state.ResumeTiming();
            QTest::keyClick(nom, Qt::Key_2);  // "EMPRESA 12": 12, 120-129, 1200-1299...
            QCoreApplication::processEvents();
            finestra->DBGrid->grab();
            filesFinestra = finestra->DBGrid->Model().rowCount();
        }
        QElapsedTimer rellotge;
        rellotge.start();
        filesDirectes = PaginaDirecta(base.Connexio, parEngine, QStringLiteral("EMPRESA 12"));
        directa = rellotge.nsecsElapsed() / 1e9;
        finestra->done(cBuscaCancelat);
    });
    finestra->MostraFinestra({}, {}, {});
    finestra->TancaFinestra();
    QCoreApplication::processEvents();
    PosaThreadPrincipal(nullptr);
    // Both must have found the same companies, or nothing was measured.
    qint64 esperades = 0;
    for (qint64 n = 1; n <= files; ++n)
        esperades += QString::number(n).startsWith(QLatin1String("12")) ? 1 : 0;
    if (filesFinestra != esperades || filesDirectes != std::min<qint64>(esperades, 40))
        state.SkipWithError("the filter did not find the companies beginning with 12");
    state.counters["rows"] = double(filesFinestra);
    state.counters["bare_page_s"] = directa;
}

BENCHMARK_CAPTURE(BM_TeclaFiltre, FireBird, te_FireBird)->Arg(1000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeclaFiltre, MySQL, te_MySql)->Arg(1000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacio(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    BasesDades().clear();
    BasesMariaDb().reset();
    return resultat;
}
