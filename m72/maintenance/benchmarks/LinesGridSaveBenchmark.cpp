// A lines grid of 1,000 lines saved as a key's lines (the row-by-row save through the table
// and the save by one statement for every row) against the same rows written by bare
// INSERTs, one prepared statement, in one transaction: on an embedded Firebird database and
// on a MariaDB server (TAXORA_TEST_MYSQL_*; skipped without one). The counters give lines
// per second of each and the saves' times over the bare INSERTs'.

#include "../../database/benchmarks/BenchDatabases.h"
#include "../../database/benchmarks/BenchMariaDb.h"
#include "../tests/LiniesProva.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Finestres.MantenimentG_B.h"
#include "Money.h"
#include "StringGridModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// The starred P_LINEA has no header control: it is the column named to the saves through
// CampLINEA. The first three names match the controls set up in the benchmark.
const QString cClau = QStringLiteral("P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA");

class BaseDades {
public:
    virtual ~BaseDades() = default;
    // Called last by the derived constructors, once the connection is ready and the engine is set,
    // because the DDL comes from the context's driver and is run at once.
    void CreaTaula()
    {
        const tM72DefTaula def = DefinicioLiniesProva(false);
        Context.Taules.append(def);
        Connexio.ExecuteScript(Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
    }
    DbConnection Connexio;
    tM72DadesDeThread Context;
};

class BaseDadesFireBird : public BaseDades {
public:
    BaseDadesFireBird()
    {
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        const QString fitxer = fCarpeta.path() + QStringLiteral("/LINIES.GDB");
        Connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                             QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        // The script itself creates the file, so no Connect precedes it as for MariaDB. Text
        // travels as UTF-8 and is stored as ISO 8859-1, which has the accented letter of the test
        // descriptions.
        Connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                               + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
        Context.Engine = te_FireBird;
        CreaTaula();
    }
    // Runs before fCarpeta is destroyed, so the connection is closed by the time the directory is
    // deleted.
    ~BaseDadesFireBird() override { Connexio.Disconnect(); }

private:
    QTemporaryDir fCarpeta;
};

class BaseDadesMariaDb : public BaseDades {
public:
    BaseDadesMariaDb() : fServidor(QStringLiteral("benchlin"))
    {
        Connexio.Params() = BenchMariaDb::Params(fServidor.Nom());
        Connexio.Connect();
        Context.Engine = te_MySql;
        CreaTaula();
    }
    // Closes the connection before fServidor goes, since members are destroyed after the
    // destructor's body.
    ~BaseDadesMariaDb() override { Connexio.Disconnect(); }

private:
    BenchMariaDb fServidor;
};

BaseDades& Bd(tM72Engine parEngine)
{
    return BaseDadesDelMotor<BaseDades, BaseDadesFireBird, BaseDadesMariaDb>(parEngine);
}

// The dates repeat every 365 rows: row 0 is 1 January 2018, row 364 is 31 December and row 365 is
// 1 January again.
QDate Data(int parFila)
{
    return QDate(2018, 1, 1).addDays(parFila % 365);
}

// Widened before the multiplication, as the product leaves the 32-bit range from row 1740 on. Row
// 0 gives 500 units, row 1 gives 1235000.
Money Import(int parFila)
{
    return Money::fromUnits(qint64(parFila) * 1234500 + 500);
}

QString Descripcio(int parFila)
{
    return QStringLiteral("Línea %1 del perceptor").arg(parFila);
}

// The payees' grid as a window holds it: cell texts in the regional form.
void OmpleReixa(tM72StringGridModel& parGrid, int parFiles)
{
    parGrid.PosaColCount(4);
    parGrid.PosaFixedCols(0);
    // The callback captures nothing, so it stays valid after this function returns. The column
    // indexes both tables: 3 is P_IMP_PER with tMoneda. A column outside 0 to 3 is still marked
    // visible but gets no field.
    parGrid.OnObtePropietatsCelda = [](int parCol, int, tM72GridPropietatsCelda& parPropietats) {
        static const char* camps[] = {"P_FECHA", "P_CLAVE", "P_REF_CAT", "P_IMP_PER"};
        static const tM72TipusDada tipus[] = {tData, tCaracter, tCaracter, tMoneda};
        parPropietats.Visible = true;
        if (parCol < 0 || parCol > 3)
            return;
        parPropietats.CampTaula = QString::fromLatin1(camps[parCol]);
        parPropietats.Tipus = tipus[parCol];
        parPropietats.DataAmbAny4Digits = parCol == 0;
    };
    parGrid.PosaRowCount(parFiles);
    for (int r = 0; r < parFiles; ++r) {
        parGrid.PosaCells(0, r, Data(r).toString(QStringLiteral("dd/MM/yyyy")));
        parGrid.PosaCells(1, r, QStringLiteral("A"));
        parGrid.PosaCells(2, r, Descripcio(r));
        parGrid.PosaCells(3, r, Import(r).toString(u','));
    }
}

// Gives the seconds of one bare run, with the delete and the commit inside the measured time.
double InsercionsNues(BaseDades& parBd, int parFiles, int parEmpresa)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parBd.Connexio.StartTransaction();
    // Clears the rows of the previous iteration, since the line numbers start at 1 again in each
    // run.
    parBd.Connexio.ExecSQL(QStringLiteral("DELETE FROM TXPER WHERE P_MODELO=190 AND P_EMPRESA=:E AND P_NIF_PER='B1'"),
                           DbParams({{"E", parEmpresa}}));
    const QString sql = QStringLiteral("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_FECHA,P_CLAVE,"
                                       "P_REF_CAT,P_IMP_PER) VALUES (?,?,?,?,?,?,?,?)");
    // The values must keep the column order of the statement, as the eight question marks are
    // filled by position alone.
    for (int r = 0; r < parFiles; ++r)
        parBd.Connexio.ExecSQLPositional(sql, {qint64(190), qint64(parEmpresa), QStringLiteral("B1"), qint64(r + 1),
                                               Data(r), QStringLiteral("A"), Descripcio(r), Import(r).toVariant()});
    parBd.Connexio.Commit();
    return rellotge.nsecsElapsed() / 1e9;
}

void BM_GravaReixaContraInsercionsNues(benchmark::State& parState, tM72Engine parEngine)
{
    // Tested before Bd is called, so that no MariaDB database is asked for without a server.
    if (parEngine == te_MySql && !BenchMariaDb::HiHaServidor()) {
        parState.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server (TAXORA_TEST_MYSQL_*)").c_str());
        return;
    }
    BaseDades& bd = Bd(parEngine);
    const int files = int(parState.range(0));
    tM72StringGridModel reixa;
    OmpleReixa(reixa, files);
    TM72MantGridF_B logica(nullptr, &bd.Context);
    logica.Taula.TableName = QStringLiteral("TXPER");
    logica.Taula.Connection = &bd.Connexio;
    logica.CampLINEA = QStringLiteral("P_LINEA");
    logica.Taula.Open();
    // This vector owns the controls and capcalera only points to them, so it has to live until the
    // loop ends.
    std::vector<std::unique_ptr<tM72ControlEnllacat>> controls;
    tM72LlistaObj capcalera;
    for (auto [nom, camp, tipus, valor] :
         {std::tuple{"Codi", "P_MODELO", tNumeric, "190"}, {"Empresa", "P_EMPRESA", tNumeric, "1"},
          {"Nif", "P_NIF_PER", tCaracter, "B1"}}) {
        controls.push_back(std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, nom, camp, tipus));
        controls.back()->Text = valor;
        capcalera << controls.back().get();
    }

    double perTaula = 0, perSentencia = 0, nues = 0;
    for (auto _ : parState) {
        // Index 1 is the company, by the order of the list above. Each way of saving has its own
        // company (1, 2 and 3), so none replaces the rows of another.
        controls[1]->Text = QStringLiteral("1");
        QElapsedTimer rellotge;
        rellotge.start();
        tM72BDError tipus = bdErr_No;
        QString camp;
        if (!logica.GravaReixa(capcalera, reixa, cClau, true, tipus, camp)) {
            parState.SkipWithError(logica.MissatgeError.toStdString().c_str());
            return;
        }
        const double taula = rellotge.nsecsElapsed() / 1e9;
        controls[1]->Text = QStringLiteral("2");
        rellotge.restart();
        if (!logica.GravaReixa3(capcalera, reixa, cClau, true, tipus, camp)) {
            parState.SkipWithError(logica.MissatgeError.toStdString().c_str());
            return;
        }
        const double sentencia = rellotge.nsecsElapsed() / 1e9;
        const double nua = InsercionsNues(bd, files, 3);
        perTaula += taula;
        perSentencia += sentencia;
        nues += nua;
        // Only the row-by-row save becomes the benchmark's own time; the other two show up just in
        // the counters.
        parState.SetIterationTime(taula);
    }
    // Lines over all iterations, to be divided by summed times: 5 iterations of 1000 lines with
    // 0.5 s of bare INSERTs make 10000 lines per second. In the two ratios, 3 means three times as
    // long as the bare run.
    const double total = double(files) * double(parState.iterations());
    parState.counters["nu_files/s"] = total / nues;
    parState.counters["GravaReixa_files/s"] = total / perTaula;
    parState.counters["GravaReixa3_files/s"] = total / perSentencia;
    parState.counters["GravaReixa/nu"] = perTaula / nues;
    parState.counters["GravaReixa3/nu"] = perSentencia / nues;
}

// UseManualTime belongs with the SetIterationTime call in the loop; without it the reported time
// would cover the other two saves as well.
void Repetit(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK_CAPTURE(BM_GravaReixaContraInsercionsNues, FireBird, te_FireBird)->Apply(Repetit);
BENCHMARK_CAPTURE(BM_GravaReixaContraInsercionsNues, MariaDB, te_MySql)->Apply(Repetit);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // Destroys the databases, and so closes their connections, while the application object still
    // exists.
    BasesDadesPerMotor<BaseDades>().clear();
    return resultat;
}
