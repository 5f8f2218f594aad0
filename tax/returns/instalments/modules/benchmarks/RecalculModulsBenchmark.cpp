// The recalculation of 2,000 modules activities without a window, on an embedded Firebird
// company database: one SELECT of every row (the recalculation's own read) against the whole
// recalculation of the same rows (read, recompute, compare; nothing changes, so nothing is saved),
// with the definition sheets of a made-up epigraph in the exercise's folder. Then the activity
// sheet of 500 of those activities (the shipped document to CSV, its functions evaluated on each
// row) against the bare query of its rows.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "ExportOutputs.h"
#include "M72.GLOB.h"
#include "ProgramaTXProva.h"
#include "ReportRunHooks.h"
#include "TX.Informes.Moduls.h"
#include "ReportRender.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls_B.Recalcul.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Must be a multiple of four: the set-up stores cActivitats / 4 companies with four activities
// each, and the recalculation is checked against this total.
constexpr int cActivitats = 2000;
// The sheet's companies: 125 of four activities each.
constexpr int cPrimeraEmpresaFitxa = 101;
// Companies 101 to 225 are 125, and 125 by 4 gives the 500 below. Change these constants together,
// and keep the range within the stored companies, 101 to 600.
constexpr int cUltimaEmpresaFitxa = 225;
constexpr int cActivitatsFitxa = 500;

// Writes the rows as an XLS workbook with one sheet. Text that parses completely as a number goes
// in as a number, so "20" becomes numeric and "T1" stays text.
void Fulla(const QString& parFitxer, const QList<QStringList>& parFiles)
{
    std::unique_ptr<tLLLlibreCalcul> llibre = CreaLlibreXLS97(QStringLiteral("Hoja1"));
    for (int f = 0; f < parFiles.size(); ++f)
        for (int c = 0; c < parFiles[f].size(); ++c) {
            bool numero = false;
            const double valor = parFiles[f][c].toDouble(&numero);
            if (numero)
                llibre->EscriuNumero(f, c, valor);
            else
                llibre->EscriuTexte(f, c, parFiles[f][c]);
        }
    QFile fitxer(parFitxer);
    if (fitxer.open(QIODevice::WriteOnly))
        llibre->Desa(fitxer);
}

// The installation and company database shared by the benchmarks. Members are destroyed in reverse
// order, so the context goes before the installation root declared above it.
struct tEntorn {
    TempInstallRoot Arrel;
    tM72DadesDeThread Context;
    bool Preparat = false;

    // An early return leaves Preparat false, and each benchmark then skips with an error instead
    // of measuring an unprepared database.
    tEntorn()
    {
        EnsureFirebirdRoot();
        IniciaProgramaTXProva();
        Context.PosaLUsuari(QStringLiteral("PROVES"));
        // Makes this context the main thread's one, for code that is given none; the destructor
        // withdraws it before the context is destroyed.
        PosaThreadPrincipal(&Context);
        if (!Context.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                   tM72DriverElementDefs{te_edEstructura, te_edProcessos}))
            return;
        // The folder carries the same exercise, 2018, as the database created above.
        const QString carpeta = winpaths::installRoot() + QStringLiteral("/NN2018/");
        QDir().mkpath(carpeta);
        // The code T1 must equal the M_EPI stored below, because CarregaEpigraf compares it
        // exactly; with another code the activities would be skipped and not recalculated.
        Fulla(carpeta + "TXEPI.xls", {{"T1", "Prueba", "Prova", "0", "5", "4", "20"}});
        Fulla(carpeta + "TXIRP.xls", {{"T1", "1", "1", "Asalariado", "Assalariat", "Persona", "Persona", "1000"},
                                       {"T1", "2", "2", "No asalariado", "No assalariat", "Persona", "Persona", "2000"}});
        Fulla(carpeta + "TXIVA.xls", {{"T1", "1", "26", "Personal", "Personal", "Persona", "Persona", "100"}});
        DbConnection& connexio = Context.GetConnexioEmpresa();
        // One transaction covers all the inserts, which spares a commit per row.
        connexio.StartTransaction();
        for (int e = 1; e <= cActivitats / 4; ++e) {
            // E_131 set to "S" is what makes CarregaEmpresa accept the company; without it its
            // activities would be skipped.
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_131, E_NIF) VALUES (:e, 'S', 'B12345678')"),
                             DbParams({{"e", 100 + e}}));
            for (int o = 1; o <= 4; ++o) {
                tTXActivitatDades a;
                a.M_EMPRESA = 100 + e;
                a.M_ORDEN = o;
                a.M_EPI = QStringLiteral("T1");
                // The units depend on the order, 1 to 4, so the activities of a company do not all
                // hold the same input.
                a.M_M_UPn[0] = Money(o);
                a.M_M_UPn[1] = Money(1);
                a.M_I_UPn[0] = Money(o + 1);
                AfegeixActivitatATaula(a, Context, connexio);
            }
        }
        connexio.Commit();
        // The first pass brings every activity up to date; the measured ones save nothing.
        RecalculaModuls(Context);
        // Set last, once the rows are stored and their figures are current.
        Preparat = true;
    }
    ~tEntorn() { PosaThreadPrincipal(nullptr); }
};

tEntorn& Entorn()
{
    // Built on the first call, which comes from a running benchmark and so after main has created
    // the Qt application; later benchmarks reuse the same rows.
    static tEntorn entorn;
    return entorn;
}

// The baseline for BM_RecalculaActivitats. Its SQL and row conversion repeat the read in
// RecalculaModuls, so a change there has to be made here too or the two times stop being
// comparable.
void BM_SelectActivitats(benchmark::State& parState)
{
    tEntorn& entorn = Entorn();
    if (!entorn.Preparat) {
        parState.SkipWithError("the company database could not be prepared");
        return;
    }
    for (auto _ : parState) {
        auto q = entorn.Context.GetConnexioEmpresa().Open(QStringLiteral(
            "SELECT TXMOD.*, E_NOMBRE FROM TXMOD LEFT JOIN TXEMP ON M_EMPRESA=E_NUMERO ORDER BY M_EMPRESA, M_ORDEN"));
        int files = 0;
        while (q->Next()) {
            tTXActivitatDades a;
            ActivitatDeTaula(*q, a);
            ++files;
        }
        // Keeps the compiler from discarding the count as unused.
        benchmark::DoNotOptimize(files);
    }
}

void BM_RecalculaActivitats(benchmark::State& parState)
{
    tEntorn& entorn = Entorn();
    if (!entorn.Preparat) {
        parState.SkipWithError("the company database could not be prepared");
        return;
    }
    for (auto _ : parState) {
        const tResultatRecalculModuls resultat = RecalculaModuls(entorn.Context);
        // A changed activity would mean that the pass also wrote to the database, and its time
        // would no longer be that of reading and recomputing alone.
        if (resultat.Total != cActivitats || !resultat.Canviades.empty()) {
            parState.SkipWithError("the activities were not all current");
            break;
        }
    }
}

// The baseline for the activity sheet: it walks the rows without converting them.
void BM_ConsultaFitxa(benchmark::State& parState)
{
    tEntorn& entorn = Entorn();
    if (!entorn.Preparat) {
        parState.SkipWithError("the company database could not be prepared");
        return;
    }
    for (auto _ : parState) {
        auto q = entorn.Context.GetConnexioEmpresa().Open(
            QStringLiteral("SELECT TXMOD.*, TXEMP.E_NOMBRE, TXEMP.E_NIF FROM TXMOD LEFT JOIN TXEMP ON "
                           "(TXEMP.E_NUMERO=TXMOD.M_EMPRESA) WHERE (M_EMPRESA>=%1) AND (M_EMPRESA<=%2) "
                           "ORDER BY M_EMPRESA, M_ORDEN")
                .arg(cPrimeraEmpresaFitxa)
                .arg(cUltimaEmpresaFitxa));
        int files = 0;
        while (q->Next())
            ++files;
        // Proves that the query covers the same 500 activities the sheet has to print.
        if (files != cActivitatsFitxa) {
            parState.SkipWithError("the query did not read the sheet's activities");
            break;
        }
    }
}

void BM_FitxaActivitats(benchmark::State& parState)
{
    tEntorn& entorn = Entorn();
    if (!entorn.Preparat) {
        parState.SkipWithError("the company database could not be prepared");
        return;
    }
    RegistraExportacionsRender();
    // Starts from the hooks in place and replaces only the one that supplies the documents.
    tM72HooksLlista hooks = HooksLlista();
    // Reads the document from the masters folder under its name in lower case: TXMOFT01 is looked
    // for as txmoft01.docifr.
    hooks.DonaLlistatMaster = [](const QString& parNom) -> QByteArray {
        QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(parNom.toLower() + QStringLiteral(".docifr")));
        if (!fitxer.open(QIODevice::ReadOnly))
            throw EM72ArxiuMaster(QStringLiteral("No existe ") + parNom);
        return fitxer.readAll();
    };
    PosaHooksLlista(hooks);
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("fitxa.csv"));
    for (auto _ : parState) {
        // Built anew on each pass, so nothing a run leaves in the options reaches the next one.
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("Ordenacion"), 0);
        opcions.fPosaValorOpcio(QStringLiteral("Numero_Primera_Empresa"), cPrimeraEmpresaFitxa);
        opcions.fPosaValorOpcio(QStringLiteral("Numero_Ultima_Empresa"), cUltimaEmpresaFitxa);
        opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("TXMOFT01"));
        opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), fitxer);
        opcions.fPosaValorOpcio(QStringLiteral("{TipoExportacion}"), int(tLLTDIExportCSV));
        opcions.fPosaValorOpcio(QStringLiteral("{CaracterSeparadorCSV}"), QStringLiteral(";"));
        opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), QStringLiteral("S"));
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        TTXMOFTF().ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, nullptr, nullptr, nullptr);
        QFile csv(fitxer);
        int fitxes = 0;
        if (csv.open(QIODevice::ReadOnly))
            for (const QByteArray& linia : csv.readAll().split('\n')) {
                // Takes the first field without its quotes: "101" gives 101, while a heading gives
                // 0 and falls outside the range counted below.
                const int empresa = linia.left(linia.indexOf(';')).replace('"', "").trimmed().toInt();
                fitxes += empresa >= cPrimeraEmpresaFitxa && empresa <= cUltimaEmpresaFitxa ? 1 : 0;
            }
        // A short or empty export stops the benchmark, so a run that printed too little is not
        // reported as a fast one.
        if (fitxes != cActivitatsFitxa) {
            parState.SkipWithError("the sheet did not print every activity");
            break;
        }
    }
}

// Each bare query is registered just before the full operation it is compared with.
BENCHMARK(BM_SelectActivitats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculaActivitats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaFitxa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitxaActivitats)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before the benchmarks run, since the first of them builds the shared environment
    // on top of Qt.
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
