// A month of payroll for a company of 1,000 workers by the engine in prepared mode (the
// company's queries read into memory, each worker's caches filled and his payslip, base
// lines and quota lines calculated, then all of it written), against the same queries' rows
// read and the same rows written (deleted, inserted, the workers updated) with the client's
// plain calls, and against a bare read only of the tables' rows. On embedded Firebird and on
// MariaDB.

#include "BaseNominesBenchmark.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "Money.h"
#include "PY.Calcul.h"
#include "PY.DataSet.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include <vector>

namespace {

using namespace BaseNominesBenchmark;

// The inserts, queries and deletes of this file repeat the company as a literal 7, so this
// constant cannot change without them.
constexpr int cEmpresaMensual = 7;
// The number of payslips, net pays and rows that the checks expect follows from this value, so a
// shorter run is checked as strictly as a full one.
const int cTreballadorsMensual = FullOrBrief(1000, 50);

// The company: a monthly base salary of 40.00 a day that contributes and is money income,
// group 1 limits and rates, and every worker registered since 2017 without incidences, with
// his February payslip, its base line and two quota lines.
void OmpleEmpresaMensual(DbConnection& c)
{
    // All inserts share one transaction: six shared rows and six for each worker, which is 6,006
    // for 1,000 workers.
    DbTransactionScope transaccio(c);
    c.ExecSQL(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR, C_DESCR1, C_STACR1, C_CLACO1, C_CLARE1) "
                             "VALUES (1, 'METAL', 'SALARIO BASE', 'M', 'CA', 'D')"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NIF, E_NUMCON, E_E_CNAE, E_CO_NISS1, E_NISS1) "
                             "VALUES (7, 'TALLERES', 'B00000000', 1, '2511', 'P', '08123456789')"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYPEI (C_CLAVE, C_NUMEMP, C_NUMCON) VALUES ('E', 7, 1)"));
    // The 40 a day leads to the net pay the benchmarks check: 30 days make 1,200, the worker's
    // 4.70 % from PYCOT takes 56.40, and 1,143.60 remains. Changing this amount or that rate means
    // changing the S_LIQUIDO conditions as well.
    c.ExecSQL(QStringLiteral("INSERT INTO PYNIV (N_NUMCON, N_NIVCAT, N_NOMNIV, N_IMCR1) VALUES (1, 'A', 'OFICIAL', 40)"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYBAS (B_GRUPCOT, B_MINIMA, B_MAXIMA) VALUES (1, 1199.10, 3803.70)"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYCOT (C_E_COT_CC, C_T_COT_CC) VALUES (23.60, 4.70)"));
    // The calendar has 366 characters, enough for a leap year and one more than 2018 has days.
    // They are all blank, so no day carries a mark.
    const QString dies(366, u' ');
    for (int t = 1; t <= cTreballadorsMensual; ++t) {
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_NUMCON, "
                                           "T_NIVCAT, T_GRUPO, T_CLV_CONT, T_F_ALTA) VALUES (?, 999, ?, 7, 1, 'A', 1, "
                                           "'100', ?)"),
                            {t, QStringLiteral("TRABAJADOR %1").arg(t), QDate(2017, 3, 1)});
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYINT (I_NUMTRA, I_NUMVAR, I_DIAS) VALUES (?, 999, ?)"),
                            {t, dies});
        // February is the month before the one calculated. Its figures follow the same sums as
        // March's, 1,200 less 56.40, but its period ' 2' keeps it apart from the ' 3' rows that
        // are written, counted and deleted.
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP, S_DIASALTA, "
                                           "S_S_DEVENG, S_LIQUIDO, S_BASECC) VALUES (?, 999, ' 2', 7, 30, 1200, "
                                           "1143.60, 1200)"),
                            {t});
        // The line covers days 1 to 28, the whole of February 2018. The worker's number serves
        // both as C_LINEA and as C_NUMTRA.
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYLBC (C_PERIODO, C_NUMEMP, C_CCC_SS, C_TIP_LIQ, C_ANO_COT, "
                                           "C_MES_COT, C_LINEA, C_NUMTRA, C_NUMVAR, C_DIA_INI, C_DIA_FIN, C_TIP_DATO, "
                                           "C_CODIGO, C_VALOR, C_ESTADO) VALUES (' 2', 7, '08123456789', 'L00', 2018, "
                                           "2, ?, ?, 999, 1, 28, 'C', 500, '1200.00', 'B')"),
                            {t, t});
        // The quotas are the PYCOT rates applied to the base of 1,200: 4.70 % gives 56.40 for the
        // worker and 23.60 % gives 283.20 for the company.
        for (int codi : {1, 998})
            c.ExecSQLPositional(QStringLiteral("INSERT INTO PYLCS (L_ORIGEN, L_PERIODO, L_NUMEMP, L_CCC_SS, L_TIP_LIQ, "
                                               "L_ANO_COT, L_MES_COT, L_NUMTRA, L_NUMVAR, L_DIA_INI, L_DIA_FIN, "
                                               "L_CODIGO, L_BASE, L_CUOTATRA, L_CUOTAEMP) VALUES ('C', ' 2', 7, "
                                               "'08123456789', 'L00', 2018, 2, ?, 999, 1, 28, ?, 1200, 56.40, 283.20)"),
                                {t, codi});
    }
    // Each later run ends in a rollback, so whatever it needs to find must be committed here.
    transaccio.Commit();
}

// The company's database of 2018, filled.
bool FaBaseMensual(tM72DadesDeThread& parContext, QString& parError)
{
    const tM72DriverElementDefs elements{te_edEstructura, te_edProcessos};
    // Only the exercise of 2018 is made; unlike the caches' benchmark, this company has no
    // previous database, and the bare queries below all go to one connection.
    if (!parContext.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, elements)) {
        parError = QStringLiteral("the payroll database of 2018 could not be created");
        return false;
    }
    OmpleEmpresaMensual(parContext.GetConnexioEmpresa());
    return true;
}

// The engine: March for every worker, prepared, calculated and written, in a transaction
// rolled back after each run.
void BM_NominaMensualPreparada(benchmark::State& parEstat, tM72Engine parMotor)
{
    // Times three phases apart: opening the queries, preparing and calculating every worker in
    // memory, and writing everything at once. The checks between phases fall outside the clock,
    // and the reported time is the sum of the three.
    tM72DadesDeThread* context = nullptr;
    // A false return means the run is already marked as skipped. The creation of the company, when
    // this is the first benchmark of its engine, happens in here and is not timed.
    if (!Prepara(parEstat, parMotor, &FaBaseMensual, context))
        return;
    DbConnection& empresa = context->GetConnexioEmpresa();
    double segonsQuerys = 0, segonsCalcul = 0, segonsEscriptura = 0;
    for (auto _ : parEstat) {
        empresa.StartTransaction();
        // The engine object lives for one iteration, so its result datasets start without the
        // payslips of an earlier run and the count below can be exact.
        tPYCalcul motor;
        QElapsedTimer rellotge;
        rellotge.start();
        motor.CreaQuerysPerPrepararCaches(context, tpMes3, cEmpresaMensual, -1, 0);
        const double querys = rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        for (int t = 1; t <= cTreballadorsMensual; ++t) {
            // The caches are filled for a worker just before his own calculation, which works from
            // them. The results of successive workers add up in the cw_ datasets, as the payslip
            // count after the loop confirms.
            motor.PreparaCaches(context, tpMes3, tPYctc_Calcul, t, 999);
            motor.CalculTreballador(context, tPYctc_Calcul, tpMes3, t, 999, {}, QString(), false, false, false, false);
        }
        const double calcul = rellotge.nsecsElapsed() / 1e9;
        Comprova(motor.cw_PYSAL->RecordCount() == cTreballadorsMensual, "one payslip per worker");
        rellotge.restart();
        motor.EscriuResultatsCalcul(tPYctc_Calcul);
        const double escriptura = rellotge.nsecsElapsed() / 1e9;
        // The count goes through the same connection, inside the open transaction, so it sees rows
        // that are not committed; after the rollback there would be none. It checks the amounts
        // and not only the number of payslips.
        const auto pagades = empresa.Open(
            QStringLiteral("SELECT COUNT(*) FROM PYSAL WHERE S_PERIODO=' 3' AND S_LIQUIDO=1143.60"));
        Comprova(pagades->Next() && pagades->Value(0).toInt() == cTreballadorsMensual, "every net pay");
        // March disappears again and the workers recover their former figures, so the next run
        // calculates from the same state.
        empresa.Rollback();
        segonsQuerys += querys;
        segonsCalcul += calcul;
        segonsEscriptura += escriptura;
        parEstat.SetIterationTime(querys + calcul + escriptura);
    }
    // Each sum is divided by the iterations, which gives seconds per iteration for each phase.
    parEstat.counters["s_queries"] = benchmark::Counter(segonsQuerys, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_calculation"] = benchmark::Counter(segonsCalcul, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_writing"] = benchmark::Counter(segonsEscriptura, benchmark::Counter::kAvgIterations);
}

// The old floor, a read only: every row of the company's payroll tables the engine reads, read
// row by row into value lists through the connection.
void BM_LecturaNuaMensual(benchmark::State& parEstat, tM72Engine parMotor)
{
    // This benchmark opens no transaction and writes nothing, so there is nothing to roll back. It
    // reports a single time, without counters for separate phases.
    tM72DadesDeThread* context = nullptr;
    if (!Prepara(parEstat, parMotor, &FaBaseMensual, context))
        return;
    DbConnection& empresa = context->GetConnexioEmpresa();
    // These texts contain no {fn ...} escapes, so they go to either engine as they are. They are
    // built before the loop and add nothing to the time.
    const QStringList consultes{
        QStringLiteral("SELECT * FROM PYTRA LEFT JOIN PYEMP ON T_NUMEMP=E_NUMERO LEFT JOIN PYCON ON C_NUMERO=T_NUMCON "
                       "LEFT JOIN PYNIV ON N_NUMCON=T_NUMCON AND N_NIVCAT=T_NIVCAT WHERE T_NUMEMP=7 "
                       "ORDER BY T_NUMERO,T_NUMVAR"),
        QStringLiteral("SELECT * FROM PYSAL WHERE S_NUMEMP=7 ORDER BY S_NUMTRA,S_PERIODO,S_NUMVAR"),
        QStringLiteral("SELECT * FROM PYINT ORDER BY I_NUMTRA,I_NUMVAR"),
        QStringLiteral("SELECT * FROM PYLBC WHERE C_NUMEMP=7 ORDER BY C_NUMTRA,C_PERIODO,C_NUMVAR"),
        QStringLiteral("SELECT * FROM PYLCS WHERE L_NUMEMP=7 ORDER BY L_NUMTRA,L_PERIODO,L_NUMVAR"),
        QStringLiteral("SELECT * FROM PYPEI"), QStringLiteral("SELECT * FROM PYBAS"), QStringLiteral("SELECT * FROM PYCOT"),
        QStringLiteral("SELECT * FROM PYVSL WHERE V_NUMEMP=7"), QStringLiteral("SELECT * FROM PYIRP")};
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        qint64 files = 0;
        for (const QString& sql : consultes) {
            auto query = empresa.Open(sql);
            while (query->Next()) {
                // Each row is turned into a value list, as a client would receive it, and
                // DoNotOptimize stops the compiler from removing that work because nobody uses the
                // result.
                tM72ArrayOfVariant valors = query->Values();
                benchmark::DoNotOptimize(valors);
                ++files;
            }
        }
        // Each worker gives six rows: himself, a payslip, a calendar, a base line and two quota
        // lines. With 1,000 workers that is over 6,000, above the 5,000 required.
        Comprova(files >= 5 * cTreballadorsMensual, "the company's rows");
        parEstat.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
    }
}

// ---- The bare work of the same reads and writes

// The queries a prepared March run of the company sends, as the engine sends them.
QStringList ConsultesMensuals()
{
    // Both conditions begin with a space because they are appended straight after WHERE. The
    // second also drops workers who left before 2018, which here excludes nobody, since the filler
    // sets no T_F_BAJA.
    const QString seleccio = QStringLiteral(" (T_NUMERO IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=7))");
    const QString noBaixa = QStringLiteral(" (T_NUMERO IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=7 AND "
                                           "((T_F_BAJA IS NULL) OR ({fn EXTRACT(YEAR,T_F_BAJA)}>=2018))))");
    // Ten queries, of which two read base lines: one for all periods and one for February alone.
    // As February is the only month filled, those rows are read twice, just as the run asks for
    // them.
    return {QStringLiteral("SELECT PYTRA.*,PYCON.*,PYPEI.*,PYNIV.*,PYEMP.*,{fn IIF(E_ILT IS NULL,T_TPC_IT,E_ILT)} AS ILT,"
                           "{fn IIF(E_IMS IS NULL,T_TPC_IMS,E_IMS)} AS IMS FROM PYTRA LEFT JOIN PYEMP ON "
                           "T_NUMEMP=E_NUMERO LEFT JOIN PYCON ON C_NUMERO=T_NUMCON LEFT JOIN PYPEI ON ((T_NUMCON=E_NUMCON) "
                           "AND (C_CLAVE='E') AND (T_NUMEMP=C_NUMEMP)) OR ((T_NUMCON<>E_NUMCON) AND (C_CLAVE='C') AND "
                           "(T_NUMCON=C_NUMCON)) LEFT JOIN PYOCU ON (E_CODIGO=T_OCUPACIO) LEFT JOIN PYTCO ON "
                           "(E_E_CNAE=T_CL_CNAE) LEFT JOIN PYNIV ON (N_NUMCON=T_NUMCON) AND (N_NIVCAT=T_NIVCAT) WHERE")
                + seleccio + QStringLiteral(" ORDER BY T_NUMERO,T_NUMVAR"),
            QStringLiteral("SELECT * FROM PYSAL WHERE (S_NUMTRA IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=7 "
                           "AND ((T_F_BAJA IS NULL) OR ({fn EXTRACT(YEAR,T_F_BAJA)}>=2018)))) ORDER BY "
                           "S_NUMTRA,S_PERIODO,S_NUMVAR"),
            QStringLiteral("SELECT PYINT.* FROM PYTRA JOIN PYINT ON (T_NUMERO=I_NUMTRA) AND (T_NUMVAR=I_NUMVAR) WHERE")
                + seleccio + QStringLiteral(" ORDER BY I_NUMTRA,I_NUMVAR"),
            QStringLiteral("SELECT PYLBC.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA FROM PYTRA JOIN PYLBC ON (T_NUMERO=C_NUMTRA) "
                           "AND (T_NUMVAR=C_NUMVAR) WHERE (T_NUMEMP=7) ORDER BY C_NUMTRA,C_PERIODO,C_NUMVAR"),
            QStringLiteral("SELECT PYLBC.* FROM PYTRA JOIN PYLBC ON (T_NUMERO=C_NUMTRA) AND (T_NUMVAR=C_NUMVAR) WHERE "
                           "(C_PERIODO=' 2') AND (T_NUMEMP=7) ORDER BY C_NUMTRA,C_NUMVAR"),
            QStringLiteral("SELECT PYLCS.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA FROM PYTRA JOIN PYLCS ON (T_NUMERO=L_NUMTRA) "
                           "AND (T_NUMVAR=L_NUMVAR) WHERE")
                + noBaixa + QStringLiteral(" ORDER BY L_NUMTRA,L_PERIODO,L_NUMVAR,L_TIP_LIQ,L_ANO_COT,L_MES_COT,"
                                           "L_DIA_INI,L_CODIGO"),
            QStringLiteral("SELECT * FROM PYBAS ORDER BY B_GRUPCOT"), QStringLiteral("SELECT * FROM PYCOT"),
            QStringLiteral("SELECT * FROM PYVSL WHERE (V_NUMEMP=7) ORDER BY V_ID"), QStringLiteral("SELECT * FROM PYIRP")};
}

// One statement and its rows of values, positional.
struct SentenciaAmbFiles {
    // The text has one placeholder for each value of a row, in the same order, so any row of Files
    // can be bound to it without further mapping.
    QString Sql;
    std::vector<QVariantList> Files;
};

// The rows of a query as positional statements of parTaula over its own columns (the
// generated key left to the database); an UPDATE when parClaus names the key columns.
SentenciaAmbFiles FilesEscrites(DbConnection& parConnexio, const QString& parTaula, const QString& parSQL,
                                const QStringList& parClaus = {})
{
    // The query is opened without expanding escapes, so parSQL has to be plain SQL. It runs on the
    // caller's connection and therefore sees what the open transaction has written.
    auto query = parConnexio.Open(parSQL);
    QList<int> columnes;
    QList<int> claus;
    QStringList noms;
    for (int i = 0; i < query->FieldCount(); ++i) {
        // Names are put in upper case so that the comparisons with parClaus and L_ID hold
        // whichever case the driver returns.
        const QString nom = query->FieldName(i).toUpper();
        // Key positions are collected in the order of the query, while the WHERE text follows
        // parClaus. The query must therefore select its keys in the order parClaus lists them, or
        // the values would be bound to the wrong key.
        if (parClaus.contains(nom))
            claus << i;
        else if (nom != QLatin1String("L_ID"))
            columnes << i, noms << nom;
    }
    SentenciaAmbFiles escrites;
    // With no keys every column but L_ID is inserted; three columns A, B and C would give "(A,B,C)
    // VALUES (?,?,?)". With keys, the last "=?" of each list is added by hand because join puts it
    // only between names.
    if (parClaus.isEmpty())
        escrites.Sql = QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + noms.join(u',')
                       + QStringLiteral(") VALUES (") + QStringList(noms.size(), QStringLiteral("?")).join(u',') + u')';
    else
        escrites.Sql = QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET ") + noms.join(QStringLiteral("=?,"))
                       + QStringLiteral("=? WHERE ") + parClaus.join(QStringLiteral("=? AND ")) + QStringLiteral("=?");
    while (query->Next()) {
        QVariantList valors;
        // The columns to set come first and the keys last, as in the UPDATE text. For an INSERT
        // the second list is empty and adds nothing.
        for (int i : columnes)
            valors << query->Value(i);
        for (int i : claus)
            valors << query->Value(i);
        escrites.Files.push_back(std::move(valors));
    }
    return escrites;
}

// What a March run writes: its payslips, base lines and quota lines, and the workers'
// withholding figures; taken once from a run of the engine rolled back.
const std::vector<SentenciaAmbFiles>& EscripturaMensual(tM72DadesDeThread* parContext)
{
    // The rows are kept for each context, and so for each engine, whose context lives until
    // Allibera. Repeated runs then reuse them instead of calculating the month again.
    static std::map<tM72DadesDeThread*, std::vector<SentenciaAmbFiles>> escriptures;
    // Looking up a new context creates an empty entry, which is how a first call is recognised.
    // References into a std::map survive later insertions, so the one returned stays valid when
    // the other engine's entry is added.
    auto& escriptura = escriptures[parContext];
    if (!escriptura.empty())
        return escriptura;
    DbConnection& empresa = parContext->GetConnexioEmpresa();
    empresa.StartTransaction();
    tPYCalcul motor;
    motor.CreaQuerysPerPrepararCaches(parContext, tpMes3, cEmpresaMensual, -1, 0);
    for (int t = 1; t <= cTreballadorsMensual; ++t) {
        motor.PreparaCaches(parContext, tpMes3, tPYctc_Calcul, t, 999);
        motor.CalculTreballador(parContext, tPYctc_Calcul, tpMes3, t, 999, {}, QString(), false, false, false, false);
    }
    // The results have to be in the tables before the selects below can pick them up; until this
    // call they exist only in the engine's datasets.
    motor.EscriuResultatsCalcul(tPYctc_Calcul);
    // The order of these entries is the order in which the bare benchmark writes them, and the
    // check at the end takes entry 0 to be the payslips.
    escriptura.push_back(FilesEscrites(empresa, QStringLiteral("PYSAL"),
                                       QStringLiteral("SELECT * FROM PYSAL WHERE S_PERIODO=' 3' AND S_NUMEMP=7")));
    escriptura.push_back(FilesEscrites(empresa, QStringLiteral("PYLBC"),
                                       QStringLiteral("SELECT * FROM PYLBC WHERE C_PERIODO=' 3' AND C_NUMEMP=7")));
    escriptura.push_back(FilesEscrites(empresa, QStringLiteral("PYLCS"),
                                       QStringLiteral("SELECT * FROM PYLCS WHERE L_PERIODO=' 3' AND L_NUMEMP=7")));
    // The thirteen figures come first and the two keys last, in the same order as in the key list,
    // as FilesEscrites needs for its UPDATE.
    escriptura.push_back(FilesEscrites(
        empresa, QStringLiteral("PYTRA"),
        QStringLiteral("SELECT T_POR_REFI,T_REF_DEVN,T_REF_PREV,T_REV_DEVN,T_REV_PREV,T_RSS_DEVN,T_RSS_PREV,T_RED_RA18,"
                       "T_RED_MPF,T_RES_RED,T_CRE_DEVN,T_CRE_PREV,T_RET_IRPF,T_NUMERO,T_NUMVAR FROM PYTRA "
                       "WHERE T_NUMEMP=7"),
        {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")}));
    // The rows have been copied into value lists by now, so they outlast the rollback, and the
    // bare benchmark starts from tables without March, as the engine does.
    empresa.Rollback();
    Comprova(escriptura[0].Files.size() == size_t(cTreballadorsMensual), "the payslips to write");
    return escriptura;
}

// The floor of the same work: the run's queries read row by row into value lists, then the
// month's previous results deleted, the same payslips, base lines and quota lines inserted
// and the same workers updated with one positional statement a row, in one transaction.
void BM_LecturaIEscripturaNuaMensual(benchmark::State& parEstat, tM72Engine parMotor)
{
    // Repeats the traffic of the engine's month without its calculation, so the distance between
    // the two times is what the engine adds to plain reads and writes.
    tM72DadesDeThread* context = nullptr;
    if (!Prepara(parEstat, parMotor, &FaBaseMensual, context))
        return;
    DbConnection& empresa = context->GetConnexioEmpresa();
    // The engine's own run that supplies these rows takes place here, before the loop, and so
    // never enters the measured time.
    const std::vector<SentenciaAmbFiles>& escriptura = EscripturaMensual(context);
    QStringList consultes;
    // The escapes are expanded once for the connection's engine, so the timed loop sends finished
    // SQL.
    for (const QString& sql : ConsultesMensuals())
        consultes << ExpandeixEscapesSQL(sql, EngineDeConnexio(empresa));
    double segonsLectura = 0, segonsEscriptura = 0;
    for (auto _ : parEstat) {
        empresa.StartTransaction();
        QElapsedTimer rellotge;
        rellotge.start();
        qint64 files = 0;
        for (const QString& sql : consultes) {
            auto query = empresa.Open(sql);
            while (query->Next()) {
                tM72ArrayOfVariant valors = query->Values();
                benchmark::DoNotOptimize(valors);
                ++files;
            }
        }
        const double lectura = rellotge.nsecsElapsed() / 1e9;
        // Each worker gives seven rows, because February's base line is read by two queries: 7,000
        // and a few shared rows for 1,000 workers, against a floor of 5,000.
        Comprova(files >= 5 * cTreballadorsMensual, "the company's rows");
        rellotge.restart();
        // The filler writes only February and every run is rolled back, so these deletes find no
        // March rows; they are sent to include the cost of the statements themselves.
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYSAL WHERE S_PERIODO=' 3' AND S_NUMEMP=7"));
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYLBC WHERE C_PERIODO=' 3' AND C_NUMEMP=7"));
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYLCS WHERE L_PERIODO=' 3' AND L_NUMEMP=7"));
        // Payslips, base lines and quota lines are inserted and then the workers updated, each row
        // with its own call, so the number of calls grows with the number of workers.
        for (const SentenciaAmbFiles& sentencia : escriptura)
            for (const QVariantList& fila : sentencia.Files)
                empresa.ExecSQLPositional(sentencia.Sql, fila);
        const double escrit = rellotge.nsecsElapsed() / 1e9;
        // The same condition as in the engine's benchmark, which shows that both leave the same
        // net pays behind. It runs after the time is taken and before the rollback removes the
        // rows.
        const auto pagades = empresa.Open(
            QStringLiteral("SELECT COUNT(*) FROM PYSAL WHERE S_PERIODO=' 3' AND S_LIQUIDO=1143.60"));
        Comprova(pagades->Next() && pagades->Value(0).toInt() == cTreballadorsMensual, "every net pay");
        empresa.Rollback();
        segonsLectura += lectura;
        segonsEscriptura += escrit;
        parEstat.SetIterationTime(lectura + escrit);
    }
    // Reading and writing are reported apart, in seconds per iteration, so that the writing can be
    // set beside the engine's s_writing.
    parEstat.counters["s_bare_read"] = benchmark::Counter(segonsLectura, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_bare_writing"] = benchmark::Counter(segonsEscriptura, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each engine gets three benchmarks with names such as BM_LecturaNuaMensual/1000/Firebird.
    // They share one company, made when the first of them runs, so all three must keep passing the
    // same filler.
    for (const tM72Engine motor : {te_FireBird, te_MySql}) {
        Registra("BM_NominaMensualPreparada", cTreballadorsMensual, BM_NominaMensualPreparada, motor);
        Registra("BM_LecturaIEscripturaNuaMensual", cTreballadorsMensual, BM_LecturaIEscripturaNuaMensual, motor);
        Registra("BM_LecturaNuaMensual", cTreballadorsMensual, BM_LecturaNuaMensual, motor);
    }
    // The exit code waits in a variable because the contexts must be closed and the installation
    // root removed before main returns and the application object goes.
    const int resultat = RunCheckedBenchmarks(argc, argv);
    Allibera();
    return resultat;
}
