// The converter's whole transfer of a generated old installation (20 tax companies of 2018; in
// each, 500 client companies with a memo note, 1,000 payee lines of the 111 and 190 and 3,500
// lines of the VAT book: 100,000 records of DBF with memos in all), run from the converter's main
// block with its company list answered as a user would (every company chosen, accepted), beside
// a bare pass over the same records: the old engine reading them field by field (memos too) and
// one prepared client INSERT per row into the same tables of the transferred databases, 1000 rows
// to a transaction (the client companies under numbers of their own beside the transferred ones,
// which the returns refer to), and apart the creation of 20 empty company databases as the
// transfer creates its own, which the bare pass leaves out. Each round starts from no new
// databases; the bare side's rows are deleted outside its clock. Embedded Firebird, and MariaDB when a server is named (the connections are
// the program's). A wrong count or summary stops the run. And the transfer's peak resident size
// at a tenth of the rows and at all of them.

#include "TransferRunSteps.h"

#include "BenchmarkMain.h"
#include "ConverterHooks.h"
#include "BenchmarkMemory.h"
#include "BenchmarkStatistics.h"
#include "FirebirdRoot.h"
#include "WinPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace {

// The installation's sizes; the memory measure's children divide the tables' rows (x1 is a tenth
// of x10, which is the full installation).
int gEmpresesTax = FullOrBrief(20, 2);
int gClients = FullOrBrief(500, 10);
int gPerceptors = FullOrBrief(1000, 20);
int gLiniesIVA = FullOrBrief(3500, 70);
// The bare side's client companies are numbered from here on, beside the transfer's.
constexpr int kNumeroClientNu = 1000;

void Exigeix(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

QString NumeroEmpresaTax(int parEmpresa)
{
    return QStringLiteral("%1").arg(parEmpresa, 2, 10, QLatin1Char('0'));
}

QString NotaClient(int parClient)
{
    return QStringLiteral("Cliente %1: presenta el IVA trimestral, el 111 y el 190; las facturas llegan por correo "
                          "el día 5 de cada mes y las nóminas las prepara la gestoría laboral.")
        .arg(parClient);
}

const QList<M61EstrucCamp> kCampsClients{{"E_NUMERO", 3, 3, 0}, {"E_NOMBRE", 1, 30, 0}, {"E_110", 1, 1, 0},
                                          {"E_CCC_BCO", 1, 34, 0}, {"E_FPODERES", 9, 8, 0}, {"E_CLAVE", 3, 3, 0},
                                          {"OBSERVAC", 16, 10, 0}};
const QList<M61EstrucCamp> kCampsPerceptors{
    {"P_MODELO", 3, 3, 0}, {"P_EMPRESA", 3, 3, 0}, {"P_NIF_PER", 1, 9, 0}, {"P_CLAVE", 1, 1, 0}};
const QList<M61EstrucCamp> kCampsLlibre{
    {"R_EMPRESA", 3, 3, 0},   {"R_PERIODO", 1, 2, 0},  {"R_NUM_DEC", 3, 1, 0},  {"R_NUM_IVA", 1, 7, 0},  {"R_NIF_DEC", 1, 14, 0},
    {"R_NOMBRE", 1, 40, 0},   {"R_FECH_EXP", 9, 8, 0}, {"R_CLV_OP", 1, 1, 0},   {"R_B_IMPO", 3, 13, 2},  {"R_IMP_IVA", 3, 13, 2},
    {"R_TOTAL", 3, 13, 2},    {"R_NUM_DOC", 1, 8, 0},  {"R_FEC_COB", 9, 8, 0},
};

// The large tables of an old company, replacing the few rows of the tests' companies.
void TaulesGrans(const QString& parNumero)
{
    QList<QStringList> clients;
    for (int c = 1; c <= gClients; ++c)
        clients << QStringList{QString::number(c), QStringLiteral("CLIENTE %1 SL").arg(c), c % 2 ? "S" : "N", "", "", "0",
                               NotaClient(c)};
    TaulaAntiga("TXEMP", parNumero, kCampsClients, clients);
    QList<QStringList> perceptors;
    for (int p = 0; p < gPerceptors; ++p)
        perceptors << QStringList{p % 4 ? "190" : "111", QString::number(p % gClients + 1),
                                  QStringLiteral("%1H").arg(10000000 + p, 8, 10, QLatin1Char('0')), p % 3 ? "A" : "B"};
    TaulaAntiga("TXPER", parNumero, kCampsPerceptors, perceptors);
    QList<QStringList> llibre;
    const QDate inici(2018, 1, 1);
    for (int n = 0; n < gLiniesIVA; ++n)
        llibre << QStringList{QString::number(n % gClients + 1),
                              QStringLiteral("%1T").arg(n % 4 + 1),
                              "0",
                              QString::number(n + 1).rightJustified(7, u'0'),
                              QStringLiteral("B%1").arg(n, 8, 10, QLatin1Char('0')),
                              QStringLiteral("PROVEEDOR %1 SA").arg(n % 700),
                              inici.addDays(n % 365).toString(Qt::ISODate),
                              " ",
                              QString::number(100.0 + n % 997, 'f', 2),
                              QString::number(21.0 + n % 97, 'f', 2),
                              QString::number(121.0 + n % 997, 'f', 2),
                              QString::number(n),
                              inici.addDays(n % 365).toString(Qt::ISODate)};
    TaulaAntiga("TXA40", parNumero, kCampsLlibre, llibre);
}

// The old installation, written once for both engines under one installation root (the new
// Firebird databases go there too), and the converter's switches of each engine.
struct Instal {
    std::unique_ptr<TempInstallRoot> Arrel;
    std::unique_ptr<MariaDbCaseDatabases> Bases;
};

std::optional<Instal>& InstalActual()
{
    static std::optional<Instal> instal;
    return instal;
}

Motor MotorDe(tM72Engine parEngine)
{
    std::optional<Instal>& instal = InstalActual();
    if (!instal) {
        instal.emplace();
        instal->Arrel = std::make_unique<TempInstallRoot>();
        QList<QStringList> empreses;
        for (int e = 1; e <= gEmpresesTax; ++e)
            empreses << QStringList{NumeroEmpresaTax(e), QStringLiteral("DESPACHO %1 SL").arg(e), "2018", "17.B"};
        PreparaTraspas(empreses, [] {
            for (int e = 1; e <= gEmpresesTax; ++e)
                TaulesGrans(NumeroEmpresaTax(e));
        });
    }
    if (parEngine != te_MySql)
        return {te_FireBird, QString(), {QStringLiteral("-s")}, {}};
    if (!instal->Bases)
        instal->Bases = std::make_unique<MariaDbCaseDatabases>();
    const MariaDbServer servidor = *TestMariaDbServer();
    return {te_MySql, instal->Bases->ServerString(),
            {QStringLiteral("-s") + instal->Bases->ServerField(), QStringLiteral("-u") + servidor.user,
             QStringLiteral("-emysql")},
            [servidor] { return servidor.password; }};
}

void EsborraEmpresesNoves(const Motor& parMotor)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    for (int e = 1; e <= gEmpresesTax; ++e)
        driver->Driver_EsborraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"),
                                        QString::number(e), QStringLiteral("C"));
}

int Compte(const Motor& parMotor, int parEmpresa, const char* parTaula)
{
    return FilesNoves(parMotor, QString::number(parEmpresa), "2018", QStringLiteral("SELECT COUNT(*) FROM ") + parTaula)
        .value(0, QStringLiteral("-1"))
        .toInt();
}

// The records moved, as the closing summary counts them (the last message, after the one of the
// summary window's copy to the clipboard); -1 when it is not there.
qint64 RegistresTraspassats(const QStringList& parMissatges)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Traspaso terminado: %1 empresas traspasadas, \\d+ tablas y (\\d+) registros\\.$")
                               .arg(gEmpresesTax))
            .match(parMissatges.value(parMissatges.size() - 1));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

double TraspasInstal(const Motor& parMotor)
{
    EsborraEmpresesNoves(parMotor);
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QString());
    QElapsedTimer rellotge;
    rellotge.start();
    const int codi = ExecutaTraspas(parMotor);
    const double segons = rellotge.nsecsElapsed() / 1e9;
    if (codi != 0 || RegistresTraspassats(traspas.Missatges) < 0)
        std::fprintf(stderr, "exit code %d, messages: %s, not transferred: %s\n", codi,
                     qPrintable(traspas.Missatges.join(u'|')), qPrintable(traspas.NoTransferides));
    Exigeix(codi == 0, "the transfer's exit code");
    Exigeix(RegistresTraspassats(traspas.Missatges) > 0, "the closing summary");
    for (int e = 1; e <= gEmpresesTax; ++e) {
        Exigeix(Compte(parMotor, e, "TXEMP") == gClients, "the client companies");
        Exigeix(Compte(parMotor, e, "TXPER") == gPerceptors, "the payee lines");
        Exigeix(Compte(parMotor, e, "TX340A") == gLiniesIVA, "the VAT book lines");
    }
    Exigeix(FilesNoves(parMotor, "1", "2018", QStringLiteral("SELECT OBSERVACIO FROM TXEMP WHERE E_NUMERO=%1").arg(gClients))
                == QStringList{NotaClient(gClients)},
            "a client's memo note");
    return segons;
}

// A bare copy of one old table: every field read, the row inserted with its values.
struct CopiaNua {
    QString Taula;
    QString Desti;
    QList<M61EstrucCamp> Camps;
    QStringList Columnes;  // the destination column of each field
    QString LiniaPer;      // a line number column counted per key of the first two fields, or none
    int Desplacament = 0;  // added to the first field, a key the transfer's rows already hold
};

QList<CopiaNua> CopiesNues()
{
    QStringList llibre;
    for (const M61EstrucCamp& camp : kCampsLlibre)
        llibre << camp.Nom;
    return {{QStringLiteral("TXEMP"), QStringLiteral("TXEMP"), kCampsClients,
             {"E_NUMERO", "E_NOMBRE", "E_111", "E_IBAN_BCO", "E_FPODERES", "E_CLAVE", "OBSERVACIO"}, QString(),
             kNumeroClientNu},
            {QStringLiteral("TXPER"), QStringLiteral("TXPER"), kCampsPerceptors,
             {"P_MODELO", "P_EMPRESA", "P_NIF_PER", "P_CLAVE"}, QStringLiteral("P_LINEA")},
            {QStringLiteral("TXA40"), QStringLiteral("TX340A"), kCampsLlibre, llibre, QString()}};
}

qint64 CopiaTaulaNua(const CopiaNua& parCopia, const QString& parNumero, DbConnection& parConnexio)
{
    QStringList columnes = parCopia.Columnes;
    if (!parCopia.LiniaPer.isEmpty())
        columnes << parCopia.LiniaPer;
    QStringList marques;
    for (const QString& columna : columnes)
        marques << QStringLiteral(":") + columna;
    QStringList parametres;
    const QString sql = ToPositionalParameters(QStringLiteral("INSERT INTO ") + parCopia.Desti + QStringLiteral(" (")
                                                   + columnes.join(u',') + QStringLiteral(") VALUES (") + marques.join(u',')
                                                   + u')',
                                               parametres);
    TM61Taula antiga;
    antiga.SetSubdir(kDadesTraspas);
    antiga.SetTableName(parCopia.Taula + parNumero + QStringLiteral(".DBF"));
    antiga.SetReadOnly(true);
    antiga.Obre();
    antiga.First();
    QVariantList valors(columnes.size());
    QHash<QString, int> linies;
    qint64 files = 0;
    parConnexio.StartTransaction();
    for (; !antiga.Eof(); antiga.Next()) {
        for (int i = 0; i < parCopia.Camps.size(); ++i) {
            const M61EstrucCamp& definicio = parCopia.Camps.at(i);
            TM61Camp camp = antiga.FieldByName(definicio.Nom);
            switch (definicio.Tipus) {
            case 3: valors[i] = definicio.Decimals ? QVariant(camp.AsFloat()) : QVariant(camp.AsInteger()); break;
            case 9: valors[i] = camp.IsEmpty() ? QVariant() : QVariant(camp.AsDate()); break;
            default: valors[i] = camp.AsString().trimmed(); break;
            }
        }
        if (parCopia.Desplacament)
            valors[0] = valors.at(0).toInt() + parCopia.Desplacament;
        if (!parCopia.LiniaPer.isEmpty())
            valors[columnes.size() - 1] = ++linies[valors.at(0).toString() + u'|' + valors.at(1).toString()];
        parConnexio.ExecSQLPositional(sql, valors);
        if (++files % 1000 == 0) {
            parConnexio.Commit();
            parConnexio.StartTransaction();
        }
    }
    parConnexio.Commit();
    antiga.Close();
    return files;
}

double CopiaNuaInstal(const Motor& parMotor)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    std::vector<std::unique_ptr<DbConnection>> connexions;
    for (int e = 1; e <= gEmpresesTax; ++e) {
        connexions.push_back(std::make_unique<DbConnection>());
        driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), QString::number(e),
                                     QStringLiteral("C"), *connexions.back());
        Exigeix(connexions.back()->Connected(), "a transferred company database");
        // The transfer's client companies stay: every return of the company refers to them.
        for (const char* taula : {"TX340A", "TXPER"})
            connexions.back()->ExecSQL(QStringLiteral("DELETE FROM ") + taula);
        connexions.back()->ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO>%1").arg(kNumeroClientNu));
    }
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    qint64 files = 0;
    QElapsedTimer rellotge;
    rellotge.start();
    for (int e = 1; e <= gEmpresesTax; ++e)
        for (const CopiaNua& copia : CopiesNues())
            files += CopiaTaulaNua(copia, NumeroEmpresaTax(e), *connexions.at(e - 1));
    const double segons = rellotge.nsecsElapsed() / 1e9;
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
    for (auto& connexio : connexions)
        connexio->Disconnect();
    Exigeix(files == qint64(gEmpresesTax) * (gClients + gPerceptors + gLiniesIVA), "the bare rows");
    Exigeix(FilesNoves(parMotor, "1", "2018",
                       QStringLiteral("SELECT OBSERVACIO FROM TXEMP WHERE E_NUMERO=%1").arg(kNumeroClientNu + gClients))
                == QStringList{NotaClient(gClients)},
            "a client's memo note read bare");
    return segons;
}

// The part of the transfer's work that the bare pass leaves out, measured apart: the 20 empty
// company databases created with every table of the edition, as the transfer creates each (the
// driver's creation, each table's DDL run on its own, forced writes switched on once made),
// under numbers of their own; they are dropped outside the clock.
constexpr int kNumeroEmpresaBuida = 100;

double CreaEmpresesBuides(const Motor& parMotor)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    const auto numero = [](int parEmpresa) { return QString::number(kNumeroEmpresaBuida + parEmpresa); };
    OmpleHooksConvertidorTX();
    tM72DefTaules taules;
    ProcedureDefinicioTaulesAltres(taules, QString());
    QStringList ddl;
    for (const tM72DefTaula& taula : taules)
        if (taula.TipusBaseDades == tM72BD_Empresa)
            ddl << driver->Driver_DonaDDLCrearTaula(taula, te_edEstructura | te_edProcessos);
    Exigeix(ddl.size() > 50, "the edition's company tables");
    for (int e = 1; e <= gEmpresesTax; ++e)
        driver->Driver_EsborraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), numero(e),
                                        QStringLiteral("C"));
    QElapsedTimer rellotge;
    rellotge.start();
    for (int e = 1; e <= gEmpresesTax; ++e) {
        DbConnection connexio;
        Exigeix(driver->Driver_CreaBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), numero(e),
                                             QStringLiteral("C"), connexio),
                "an empty company database");
        for (const QString& taula : std::as_const(ddl))
            connexio.ExecuteScript(taula);
        connexio.SetForcedWrites(true);
        connexio.Disconnect();
    }
    const double segons = rellotge.nsecsElapsed() / 1e9;
    for (int e = 1; e <= gEmpresesTax; ++e)
        driver->Driver_EsborraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), numero(e),
                                        QStringLiteral("C"));
    return segons;
}

void TraspasInstalacioContraNu(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    const Motor motor = MotorDe(engine);
    double totalTraspas = 0, totalNu = 0, totalBuides = 0;
    for (auto _ : state) {
        const double traspas = TraspasInstal(motor);
        totalNu += CopiaNuaInstal(motor);
        totalBuides += CreaEmpresesBuides(motor);
        totalTraspas += traspas;
        state.SetIterationTime(traspas);
    }
    state.counters["records"] = double(gEmpresesTax) * (gClients + gPerceptors + gLiniesIVA);
    state.counters["transfer/bare"] = totalTraspas / totalNu;
    state.counters["bare_s"] = totalNu;
    state.counters["empty_dbs_s"] = totalBuides;
    state.counters["transfer/(bare+empty_dbs)"] = totalTraspas / (totalNu + totalBuides);
}

BENCHMARK(TraspasInstalacioContraNu)->Arg(0)->Arg(1)->Iterations(1)->Apply(RepeticionsTempsManual);

// ---- Memory: the peak resident size of the transfer at two sizes, each in fresh processes (one
// writes the old installation, another runs the transfer and tells its VmHWM), so that nothing but
// the transfer's own work is in the figure. The growth from x1 to x10 must stay within a buffer.
using benchmarkmemory::kCreixementMaximMB;
using benchmarkmemory::PicResidentMB;

void DivideixMides(int parDivisor)
{
    // The small tables of each company refer to clients 1 and 3.
    gClients = std::max(3, gClients / parDivisor);
    gPerceptors = std::max(1, gPerceptors / parDivisor);
    gLiniesIVA = std::max(1, gLiniesIVA / parDivisor);
}

// The child's modes: "--memoria-genera" or "--memoria-traspassa", the installation root, the divisor.
int FillMemoria(const QString& parMode, const QString& parArrel, int parDivisor)
{
    winpaths::setInstallRoot(parArrel);
    DivideixMides(parDivisor);
    if (parMode == QLatin1String("--memoria-genera")) {
        QList<QStringList> empreses;
        for (int e = 1; e <= gEmpresesTax; ++e)
            empreses << QStringList{NumeroEmpresaTax(e), QStringLiteral("DESPACHO %1 SL").arg(e), "2018", "17.B"};
        PreparaTraspas(empreses, [] {
            for (int e = 1; e <= gEmpresesTax; ++e)
                TaulesGrans(NumeroEmpresaTax(e));
        });
        return 0;
    }
    PrepareFirebirdRoot(parArrel + QStringLiteral("/firebird"));
    TraspasInstal({te_FireBird, QString(), {QStringLiteral("-s")}, {}});
    std::printf("vmhwm_mb %.3f\n", PicResidentMB());
    std::fflush(stdout);
    return 0;
}

// The transfer's peak resident size at 1/parDivisor of the rows; -1 when a child failed.
double PicTraspas(int parDivisor)
{
    const QTemporaryDir arrel;
    for (const char* mode : {"--memoria-genera", "--memoria-traspassa"}) {
        QProcess fill;
        fill.start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(mode), arrel.path(), QString::number(parDivisor)});
        if (!fill.waitForFinished(-1) || fill.exitStatus() != QProcess::NormalExit || fill.exitCode() != 0)
            return -1;
        for (const QByteArray& linia : fill.readAllStandardOutput().split('\n'))
            if (linia.startsWith("vmhwm_mb "))
                return linia.mid(9).toDouble();
    }
    return -1;
}

void MemoriaTraspasX1X10(benchmark::State& state)
{
    double x1 = -1, x10 = -1;
    for (auto _ : state) {
        x1 = PicTraspas(10);
        x10 = PicTraspas(1);
    }
    if (x1 <= 0 || x10 <= 0) {
        state.SkipWithError("a transfer's child failed");
        return;
    }
    state.counters["records_x10"] = double(gEmpresesTax) * (gClients + gPerceptors + gLiniesIVA);
    state.counters["peak_rss_x1_MB"] = x1;
    state.counters["peak_rss_x10_MB"] = x10;
    state.counters["growth_MB"] = x10 - x1;
    if (x10 - x1 > kCreixementMaximMB)
        state.SkipWithError("the transfer's peak resident size grows with the rows");
}

BENCHMARK(MemoriaTraspasX1X10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    if (argc == 4 && QByteArray(argv[1]).startsWith("--memoria-"))
        return FillMemoria(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    const QTemporaryDir arrelMotor;
    PrepareFirebirdRoot(arrelMotor.filePath(QStringLiteral("firebird")));
    const int resultat = RunCheckedBenchmarks(argc, argv);
    InstalActual().reset();
    return resultat;
}
