// The model 190 payroll data of a company of 1,000 workers with 14 payroll periods each, on
// embedded Firebird, against the bare employee query read through the connection.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "PY.Dades190.h"
#include "PayrollSchema.h"
#include "TempInstallRoot.h"

#include <QCoreApplication>
#include <QDate>

#include <memory>

namespace {

// 1,000 workers give 1,000 lines in the 190 load and 1,000 x 14 = 14,000 rows in the query. The 14
// is written out in that check and has to follow the length of cPeriodes.
constexpr int cTreballadors = 1000;
const char* const cPeriodes[] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "E1", "E2"};

// Members are destroyed in reverse order, so Context goes before the install root that was set up
// ahead of it. Error stays empty unless the database could not be created.
struct BaseNomines {
    std::unique_ptr<TempInstallRoot> Arrel;
    std::unique_ptr<tM72DadesDeThread> Context;
    QString Error;
};

// Builds the company on the first call and hands back the same object afterwards, so both
// benchmarks read one database and filling it stays outside their timed loops. After a failure the
// object still comes back, with Error set, so callers test that first.
BaseNomines& Base()
{
    static BaseNomines base = [] {
        BaseNomines b;
        b.Arrel = std::make_unique<TempInstallRoot>();
        EnsureFirebirdRoot();
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("SALARO7"), QStringLiteral("PY"), QStringLiteral("PY"), QStringLiteral("2018"), QString()});
        ConfiguracioContext().VerDat = QStringLiteral("16.A006");
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaPY;
        b.Context = std::make_unique<tM72DadesDeThread>();
        b.Context->Engine = te_FireBird;
        b.Context->PosaLUsuari(QStringLiteral("PROVES"));
        // This registers a raw pointer to an object that Context owns; main clears it before
        // freeing the object.
        PosaThreadPrincipal(b.Context.get());
        if (!b.Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
            b.Error = QStringLiteral("the payroll database could not be created");
            return b;
        }
        DbConnection& c = b.Context->GetConnexioEmpresa();
        // One transaction spans all 15,002 inserts: the contract row, the company, 1,000 workers
        // and 14,000 payrolls.
        c.StartTransaction();
        c.ExecSQL(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR) VALUES (1, 'METAL')"));
        c.ExecSQL(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NIF, E_NUMCON) VALUES "
                                 "(7, 'TALLERES', 'B12345678', 1)"));
        // Worker 7 gets NIF 00000007A and birth year 1967. The years cycle from 1960 to 1999,
        // while the NIFs never repeat.
        for (int t = 1; t <= cTreballadors; ++t) {
            c.ExecSQLPositional(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_NUMCON, "
                                               "T_NIF, T_F_NACI, T_SITU_PER, T_ANYHIJ01, T_DIVHIJ01) VALUES "
                                               "(?, 999, ?, 7, 1, ?, ?, 2, '2012', 1)"),
                                {t, QStringLiteral("TRABAJADOR %1").arg(t), QStringLiteral("%1A").arg(t, 8, 10, QLatin1Char('0')),
                                 QDate(1960 + t % 40, 1, 1)});
            // S_MES_IRPF comes from the period text: " 3" gives 3, while "E1" and "E2" are not
            // numbers and give 0.
            for (const char* periode : cPeriodes)
                c.ExecSQLPositional(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP, "
                                                   "S_BREN_PDI, S_RREN_PDI, S_RETCC_M, S_MES_IRPF) VALUES "
                                                   "(?, 999, ?, 7, 1500, 180, 95, ?)"),
                                    {t, QString::fromLatin1(periode), QString::fromLatin1(periode).trimmed().toInt()});
        }
        c.Commit();
        return b;
    }();
    return base;
}

void BM_CarregaDadesRetencions190(benchmark::State& parState)
{
    BaseNomines& b = Base();
    if (!b.Error.isEmpty()) {
        parState.SkipWithError(b.Error.toStdString().c_str());
        return;
    }
    qint64 linies = 0;
    for (auto _ : parState) {
        // The load writes into its options, so each pass starts from a new set and from empty
        // tables.
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("Operacion"), 1);
        tTaulesRetencions190 taules;
        CarregaDadesRetencions190(*b.Context, QStringLiteral("B12345678"), opcions, taules);
        linies = taules.PYTEM->RecordCount();
    }
    // The 14 payrolls of a worker must merge into one line; the count checked is that of the last
    // pass.
    if (linies != cTreballadors)
        parState.SkipWithError("one line per worker was expected");
}

void BM_ConsultaEmpleats(benchmark::State& parState)
{
    BaseNomines& b = Base();
    if (!b.Error.isEmpty()) {
        parState.SkipWithError(b.Error.toStdString().c_str());
        return;
    }
    qint64 files = 0;
    for (auto _ : parState) {
        tM72Opcions parametres;
        parametres.fPosaValorOpcio(QStringLiteral("NIF"), QStringLiteral("B12345678"));
        const auto q = b.Context->GetConnexioEmpresa().Open(
            QStringLiteral("SELECT PYEMP.*, PYTRA.*, PYSAL.* FROM PYEMP JOIN PYTRA ON T_NUMEMP=E_NUMERO LEFT JOIN PYSAL "
                           "ON S_NUMTRA=T_NUMERO AND S_NUMVAR=T_NUMVAR AND S_PERIODO<>' 0' WHERE E_NIF=:NIF "
                           "ORDER BY E_NIF, T_NIF, T_NUMERO, T_NUMVAR DESC"),
            parametres);
        // Restarted on each pass, or the total would grow with the number of iterations.
        files = 0;
        while (q->Next()) {
            benchmark::DoNotOptimize(q->Values());
            ++files;
        }
    }
    if (files != qint64(cTreballadors) * 14)
        parState.SkipWithError("the employee query missed rows");
}

BENCHMARK(BM_CarregaDadesRetencions190)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaEmpleats)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // The registered pointer is cleared before its object is freed. Base() is static and would
    // outlive app, so Context is released here while the application object still exists.
    PosaThreadPrincipal(nullptr);
    Base().Context.reset();
    return resultat;
}
