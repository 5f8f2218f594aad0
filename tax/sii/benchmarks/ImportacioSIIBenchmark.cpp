// The SII import of a month of issued invoices from an accounting database, each invoice of
// two VAT lines, on embedded Firebird and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one
// that variant is skipped), beside a bare read and write of the same rows: the month's entry
// lines of the accounting database with their accounts read value by value, and prepared
// INSERTs of the header and line rows that the import left, in one transaction, on the same
// connections (made before either clock starts). The counters give the seconds of each and
// the ratios of the import to the read and the inserts, and to the inserts alone. The invoice
// count is the argument: 500 for a quick run, 5000 for the real measure. A wrong row count
// stops the run; run by hand, so does an import slower than 6x the bare side (the test
// command's brief run, one round of 500 invoices on a machine busy with the other tests,
// checks the rows and not the clock).

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "MariaDbFixture.h"
#include "SII.Processos.Importacio.h"
#include "TX.ImportacioGermans.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int cEmpresa = 703;

// The program on an install root of its own, and the main context on a new tax company database
// of 2018 on that engine.
bool IniciaEmpresaSII(const QString &parCarpeta, tM72Engine parMotor,
                      const QString &parServidor,
                      std::unique_ptr<tM72DadesDeThread> &parContext) {
  if (parMotor == te_FireBird)
    return IniciaEmpresaTXBenchmark(parCarpeta, parContext);
  winpaths::setInstallRoot(parCarpeta);
  PrepareFirebirdRoot(parCarpeta + QStringLiteral("/firebird"));
  tM72IdentitatPrograma identitat;
  identitat.Programa = QStringLiteral("TAXORA7");
  identitat.RevisioProgramaAny = QStringLiteral("2018");
  tM72Idioma::PosaIdentitatPrograma(identitat);
  ConfiguracioContext().VerDat = cVersioDadesTX;
  InicialitzaProgramaTX();
  parContext = std::make_unique<tM72DadesDeThread>();
  parContext->Engine = parMotor;
  parContext->IPServidor = parServidor;
  parContext->PosaLUsuari(QStringLiteral("BENCH"));
  PosaThreadPrincipal(parContext.get());
  return parContext->CreaBDEmpresa(
      QStringLiteral("2018"), QStringLiteral("1"), false,
      tM72DriverElementDefs{te_edEstructura, te_edProcessos});
}

class Bases {
public:
  Bases(tM72Engine parMotor, qint64 parFactures) {
    if (parMotor == te_MySql)
      fMariaDb = std::make_unique<MariaDbCaseDatabases>();
    Comprova(IniciaEmpresaSII(fCarpeta.path(), parMotor,
                              fMariaDb ? fMariaDb->ServerString() : QString(),
                              Context),
             "the tax company database");
    Context->PosaExercici(QStringLiteral("2018"));
    Context->PosaNumEmpresa(QStringLiteral("1"));
    Context->ObraBDComu();
    InstallaEsquemesGermans();
    Germa = CreaContextGerma(QStringLiteral("LG"), *Context);
    DbConnection &lg = Germa->GetConnexioEmpresa();
    CreaBDComptabilitatBenchmark(*Germa, cEmpresa, lg);
    Germa->Programa2Forcat = QStringLiteral("LG");
    Omple(lg, parFactures);
    Germa->RefrescaValorsTaulaINI();
    PosaThreadPrincipal(Context.get());
    Context->GetConnexioEmpresa().ExecSQL(
        QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NOM_FIS, "
                       "E_NIF) VALUES (:e, 'BENCH', 'BENCH SL', "
                       "'B12345674')"),
        DbParams({{"e", cEmpresa}}));
  }
  ~Bases() {
    Germa.reset();
    if (Context)
      Context->TancaBDEmpresa();
    PosaThreadPrincipal(nullptr);
    Context.reset();
  }

  std::unique_ptr<tM72DadesDeThread> Context;
  std::unique_ptr<tTXDadesDeThread> Germa;

private:
  static void Omple(DbConnection &parLg, qint64 parFactures) {
    QStringList sentencies;
    sentencies << QStringLiteral("INSERT INTO LGINI (I_ID, I_INI_EJER, "
                                 "I_FIN_EJER, I_IVACAJA) VALUES "
                                 "(1, '2018-01-01', '2018-12-31', 'N')")
               << QStringLiteral(
                      "INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NOM_FIS, "
                      "S_NIF) VALUES "
                      "(43000001, 'CLIENTE', 'CLIENTE SL', 'B12345674')");
    for (qint64 sbc : {70000001, 47700001})
      sentencies
          << QStringLiteral(
                 "INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')")
                 .arg(sbc);
    const QString linia =
        QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, "
                       "A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
                       "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, "
                       "A_BANCO, A_USUARIO, A_NUM_FCO) VALUES ('V', 'A', '0', "
                       "'A', %1, '%2', %3, 'VENTA', '%4', %5, %6, %7, '%8', ' "
                       "', 'P', 'F-%1')");
    for (qint64 n = 1; n <= parFactures; ++n) {
      const QString data =
          QDate(2018, 3, 1).addDays(n % 31).toString(Qt::ISODate);
      sentencies << linia.arg(n)
                        .arg(data)
                        .arg(1)
                        .arg(QString())
                        .arg(0)
                        .arg(231)
                        .arg(43000001)
                        .arg(QStringLiteral("D"))
                 << linia.arg(n)
                        .arg(data)
                        .arg(2)
                        .arg(QString())
                        .arg(0)
                        .arg(200)
                        .arg(70000001)
                        .arg(QStringLiteral("H"))
                 << linia.arg(n)
                        .arg(data)
                        .arg(3)
                        .arg(QStringLiteral("O"))
                        .arg(21)
                        .arg(21)
                        .arg(47700001)
                        .arg(QStringLiteral("H"))
                 << linia.arg(n)
                        .arg(data)
                        .arg(4)
                        .arg(QStringLiteral("O"))
                        .arg(10)
                        .arg(10)
                        .arg(47700001)
                        .arg(QStringLiteral("H"));
    }
    parLg.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
  }
  QTemporaryDir fCarpeta;
  std::unique_ptr<MariaDbCaseDatabases> fMariaDb;
};

std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<Bases>> &Totes() {
  static std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<Bases>> bases;
  return bases;
}

Bases &Bd(tM72Engine parMotor, qint64 parFactures) {
  auto &bases = Totes();
  const auto clau = std::make_pair(parMotor, parFactures);
  if (!bases.count(clau)) {
    bases.clear();
    bases[clau] = std::make_unique<Bases>(parMotor, parFactures);
  }
  return *bases[clau];
}

// The month's entry lines with the columns of their accounts that the import
// asks, every value read: the rows the import reads from the accounting
// database, by the statement it reads them with.
qint64 LlegeixAssentaments(DbConnection &parLG) {
  auto query = parLG.Open(
      QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF, S_PROIVACJ, S_CODPAIS, "
                     "S_DOMICIL, S_LOCALID, S_COMENTAR, S_NOM_FIS, S_CONCEPTO "
                     "FROM LGASS LEFT JOIN LGSBC ON "
                     "(LGASS.A_SUBCNTA=LGSBC.S_NUMERO) WHERE (A_FECHA>=:i) AND "
                     "(A_FECHA<=:f) AND ((A_CODIGOBD='A') OR (A_CODIGOBD='C')) "
                     "ORDER BY A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, "
                     "A_FECHA, A_LINEA"),
      DbParams({{"i", QDate(2018, 3, 1)}, {"f", QDate(2018, 3, 31)}}));
  qint64 valors = 0;
  while (query->Next())
    for (int i = 0; i < query->FieldCount(); ++i)
      valors += query->Value(i).isNull() ? 0 : 1;
  return valors;
}

// The company's rows of a table, every column, as the import left them.
struct tFiles {
  QStringList Columnes;
  std::vector<QVariantList> Valors;
};

tFiles LlegeixFiles(DbConnection &parTX, const QString &parSQL) {
  tFiles files;
  auto query = parTX.Open(parSQL, DbParams({{"e", cEmpresa}}));
  for (int i = 0; i < query->FieldCount(); ++i)
    files.Columnes << query->FieldName(i);
  while (query->Next()) {
    QVariantList fila;
    for (int i = 0; i < query->FieldCount(); ++i)
      fila << query->Value(i);
    files.Valors.push_back(fila);
  }
  return files;
}

void Insereix(DbConnection &parTX, const QString &parTaula,
              const tFiles &parFiles) {
  QStringList marques;
  for (int i = 0; i < parFiles.Columnes.size(); ++i)
    marques << QStringLiteral("?");
  const QString sql =
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
          .arg(parTaula, parFiles.Columnes.join(u','), marques.join(u','));
  for (const QVariantList &fila : parFiles.Valors)
    parTX.ExecSQLPositional(sql, fila);
}

void Buida(DbConnection &parTX) {
  parTX.ExecSQL(QStringLiteral("DELETE FROM TXSIIAA WHERE R_ID IN (SELECT R_ID "
                               "FROM TXSIIA WHERE R_EMPRESA=:e)"),
                DbParams({{"e", cEmpresa}}));
  parTX.ExecSQL(QStringLiteral("DELETE FROM TXSIIA WHERE R_EMPRESA=:e"),
                DbParams({{"e", cEmpresa}}));
}

void BM_ImportacioSIIFacturesEmeses(benchmark::State &parEstat,
                                    tM72Engine parMotor) {
  if (parMotor == te_MySql && !TestMariaDbServer()) {
    parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") +
                            MariaDbMissingReason())
                               .toStdString()
                               .c_str());
    return;
  }
  Bases &bd = Bd(parMotor, parEstat.range(0));
  DbConnection &lg = bd.Germa->GetConnexioEmpresa();
  DbConnection &tx = bd.Context->GetConnexioEmpresa();
  const qint64 factures = parEstat.range(0);
  double segonsImportacio = 0, segonsLectura = 0, segonsSQL = 0, informes = 0;
  for (auto _ : parEstat) {
    Buida(tx);
    tSIIErrorsImportacio errors;
    tSIIImportadorComptabilitat importador(*bd.Germa, tx, cEmpresa, errors);
    QElapsedTimer rellotge;
    rellotge.start();
    Comprova(importador.Importa(sliFacturesEmeses, QDate(2018, 3, 1),
                                QDate(2018, 3, 31)),
             "the import");
    const double importacio = rellotge.nsecsElapsed() / 1e9;
    segonsImportacio += importacio;
    parEstat.SetIterationTime(importacio);
    informes = double(errors.Files().size());

    const tFiles capcaleres = LlegeixFiles(
        tx, QStringLiteral("SELECT * FROM TXSIIA WHERE R_EMPRESA=:e"));
    const tFiles linies = LlegeixFiles(
        tx, QStringLiteral("SELECT L.* FROM TXSIIAA L JOIN TXSIIA R ON "
                           "R.R_ID=L.R_ID WHERE R.R_EMPRESA=:e"));
    Comprova(qint64(capcaleres.Valors.size()) == factures,
             "one record per invoice");
    Comprova(qint64(linies.Valors.size()) == 2 * factures,
             "two lines per invoice");
    Buida(tx);

    rellotge.restart();
    Comprova(LlegeixAssentaments(lg) > 4 * factures, "the entry lines");
    segonsLectura += rellotge.nsecsElapsed() / 1e9;
    rellotge.restart();
    {
      DbTransactionScope transaccio(tx);
      Insereix(tx, QStringLiteral("TXSIIA"), capcaleres);
      Insereix(tx, QStringLiteral("TXSIIAA"), linies);
      transaccio.Commit();
    }
    segonsSQL += rellotge.nsecsElapsed() / 1e9;
  }
  parEstat.counters["seconds_import"] =
      benchmark::Counter(segonsImportacio, benchmark::Counter::kAvgIterations);
  parEstat.counters["seconds_bare_read"] =
      benchmark::Counter(segonsLectura, benchmark::Counter::kAvgIterations);
  parEstat.counters["seconds_bare_insert"] =
      benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
  // To the bare read and insert; and to the inserts alone.
  // The goal is 3x; twice that, measured by hand, is a regression.
  if (!BenchmarkBrief())
    Comprova(segonsImportacio < 6 * (segonsLectura + segonsSQL),
             "the import within 6x of the bare read and inserts");
  parEstat.counters["ratio"] = segonsLectura + segonsSQL > 0
                                   ? segonsImportacio / (segonsLectura + segonsSQL)
                                   : 0;
  parEstat.counters["ratio_insert"] =
      segonsSQL > 0 ? segonsImportacio / segonsSQL : 0;
  parEstat.counters["invoices"] = double(factures);
  // The import's warnings of the last run (the journal gives the invoices no
  // description).
  parEstat.counters["reports"] = informes;
}

void Registra(const char *parNom, tM72Engine parMotor) {
  benchmark::RegisterBenchmark(parNom, BM_ImportacioSIIFacturesEmeses, parMotor)
      ->Arg(500)
      ->Arg(5000)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(BenchmarkRounds(5))
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", Minim)
      ->ComputeStatistics("max", Maxim);
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  Registra("BM_ImportacioSIIFacturesEmeses/Firebird", te_FireBird);
  Registra("BM_ImportacioSIIFacturesEmeses/MariaDB", te_MySql);
  const int resultat = RunCheckedBenchmarks(argc, argv);
  Totes().clear();
  return resultat;
}
