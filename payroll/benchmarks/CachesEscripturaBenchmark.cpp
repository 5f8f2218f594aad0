// The payroll engine's caches of 1,000 workers (the fourteen queries read into memory, then
// each worker's caches filled from them) and the writing of their results, against a bare
// read of the same queries' rows and bare inserts of the same rows in one transaction, with
// the workers' updates the engine writes too (and the old floor without them). On
// embedded Firebird and on MariaDB, a company of 2018 with its 2017 database.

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

// The SQL of this file writes the company as a literal 7 in its inserts, selects and deletes; only
// the engine's call takes this constant, so both have to change together.
constexpr int cEmpresa = 7;
// The filler, the loops over workers and the expected row counts all derive from this number, and
// it becomes the second part of each benchmark's registered name.
const int cTreballadors = FullOrBrief(1000, 50);

// One exercise's rows: every worker with its calendar, January's payslip, base line and two
// quota lines, and December's (the previous month of the next January) the same.
void OmpleExercici(DbConnection& c, int parAny)
{
    // One transaction covers the whole exercise: seven shared rows and ten rows a worker (worker,
    // calendar, and for each of two months a payslip, a base line and two quota lines), so 1,000
    // workers make 10,007 inserts and a single commit.
    DbTransactionScope transaccio(c);
    c.ExecSQL(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR) VALUES (1, 'METAL')"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NUMCON, E_E_CNAE) VALUES (7, 'TALLERES', 1, '2511')"));
    // This row satisfies the first branch of the PYPEI join in the workers' query: the workers'
    // agreement 1 equals the company's E_NUMCON, C_CLAVE is 'E' and C_NUMEMP is 7. Each worker
    // therefore joins exactly one such row and is not multiplied.
    c.ExecSQL(QStringLiteral("INSERT INTO PYPEI (C_CLAVE, C_NUMEMP, C_NUMCON) VALUES ('E', 7, 1)"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYNIV (N_NUMCON, N_NIVCAT, N_IMCR1) VALUES (1, 'A', 1200)"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYBAS (B_GRUPCOT, B_MINIMA, B_MAXIMA) VALUES (1, 1199.10, 3803.70)"));
    c.ExecSQL(QStringLiteral("INSERT INTO PYCOT (C_E_COT_CC, C_T_COT_CC) VALUES (23.60, 4.70)"));
    c.ExecSQLPositional(QStringLiteral("INSERT INTO PYVSL (V_NUMEMP, V_CONCEPTO, V_TIP_PER, V_FECH_INI, V_IMPORTE) "
                                       "VALUES (7, 21, ' 1', ?, 30)"),
                        {QDate(parAny, 1, 1)});
    // The string holds one character for each day of the exercise, 365 for both 2017 and 2018.
    const QString dies(QDate(parAny, 1, 1).daysInYear(), u'E');
    for (int t = 1; t <= cTreballadors; ++t) {
        // The start date always falls in the year before the exercise, on the first of a month
        // from 1 to 12: worker 1 gets February, worker 11 December and worker 12 January again.
        // Nobody gets a T_F_BAJA, so the queries' leaving-year conditions keep every worker.
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_NUMCON, "
                                           "T_NIVCAT, T_GRUPO, T_CLV_CONT, T_F_ALTA) VALUES (?, 999, ?, 7, 1, 'A', 1, "
                                           "'100', ?)"),
                            {t, QStringLiteral("TRABAJADOR %1").arg(t), QDate(parAny - 1, 1 + t % 12, 1)});
        c.ExecSQLPositional(QStringLiteral("INSERT INTO PYINT (I_NUMTRA, I_NUMVAR, I_DIAS) VALUES (?, 999, ?)"),
                            {t, dies});
        // Periods are two-character codes padded on the left with a space, and the later
        // conditions compare with ' 1' literally. The trimmed number is needed only for the month
        // columns, where " 1" becomes 1.
        for (const char* periode : {" 1", "12"}) {
            const int mes = QString::fromLatin1(periode).trimmed().toInt();
            c.ExecSQLPositional(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP, S_S_DEVENG, "
                                               "S_LIQUIDO, S_BASECC) VALUES (?, 999, ?, 7, 1500, 1250.35, 1500)"),
                                {t, QString::fromLatin1(periode)});
            // The worker's number is bound twice, as C_LINEA and as C_NUMTRA, which gives each
            // worker of a month a line number of his own.
            c.ExecSQLPositional(QStringLiteral("INSERT INTO PYLBC (C_PERIODO, C_NUMEMP, C_CCC_SS, C_TIP_LIQ, C_ANO_COT, "
                                               "C_MES_COT, C_LINEA, C_NUMTRA, C_NUMVAR, C_DIA_INI, C_DIA_FIN, C_TIP_DATO, "
                                               "C_CODIGO, C_VALOR, C_ESTADO) VALUES (?, 7, '08123456789', 'L00', ?, ?, ?, "
                                               "?, 999, 1, 30, 'C', 1, '1500.00', 'B')"),
                                {QString::fromLatin1(periode), parAny, mes, t, t});
            // The two lines of a worker and month differ only in L_CODIGO. The engine benchmark's
            // check of two quota lines per worker rests on this pair.
            for (int codi : {1, 998})
                c.ExecSQLPositional(QStringLiteral("INSERT INTO PYLCS (L_ORIGEN, L_PERIODO, L_NUMEMP, L_CCC_SS, L_TIP_LIQ, "
                                                   "L_ANO_COT, L_MES_COT, L_NUMTRA, L_NUMVAR, L_DIA_INI, L_DIA_FIN, "
                                                   "L_CODIGO, L_BASE, L_CUOTATRA, L_CUOTAEMP) VALUES ('C', ?, 7, "
                                                   "'08123456789', 'L00', ?, ?, ?, 999, 1, 30, ?, 1500, 70.50, 354)"),
                                    {QString::fromLatin1(periode), parAny, mes, t, codi});
        }
    }
    // The benchmarks roll back their own transactions, so the company has to be committed here to
    // be there for the next run.
    transaccio.Commit();
}

// The company of 2018 with its 2017 database, both filled.
bool FaBaseAmbAnterior(tM72DadesDeThread& parContext, QString& parError)
{
    const tM72DriverElementDefs elements{te_edEstructura, te_edProcessos};
    // The 2017 database is made first because, once 2018 is created, the context is expected to
    // have its previous exercise connected. In the opposite order there would be no earlier
    // database to find.
    if (!parContext.CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("1"), false, elements)) {
        parError = QStringLiteral("the payroll database of 2017 could not be created");
        return false;
    }
    // The connection is asked for again after each creation instead of being kept, because the
    // company connection stands for the exercise just created: 2017 here, 2018 further down.
    OmpleExercici(parContext.GetConnexioEmpresa(), 2017);
    if (!parContext.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, elements)
        || !parContext.ConnexioEmpresaAnterior().Connected()) {
        parError = QStringLiteral("the payroll database of 2018 with its previous exercise could not be made");
        return false;
    }
    OmpleExercici(parContext.GetConnexioEmpresa(), 2018);
    return true;
}

// ---- The bare work

QString Seleccio()
{
    // The leading space matters: the condition is appended directly to a text ending in WHERE.
    return QStringLiteral(" (T_NUMERO IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=7))");
}

// The fourteen queries of a January run of the whole company, as the engine sends them.
QStringList ConsultesActuals()
{
    // The outer joins keep a worker even when a joined table has no row for him, as with PYOCU and
    // PYTCO, which the filler does not touch. The {fn ...} escapes are not sent as they stand;
    // LlegeixTot expands them for the connection's engine.
    const QString treballadors =
        QStringLiteral("SELECT PYTRA.*,PYCON.*,PYPEI.*,PYNIV.*,PYEMP.*,{fn IIF(E_ILT IS NULL,T_TPC_IT,E_ILT)} AS ILT,"
                       "{fn IIF(E_IMS IS NULL,T_TPC_IMS,E_IMS)} AS IMS FROM PYTRA LEFT JOIN PYEMP ON T_NUMEMP=E_NUMERO "
                       "LEFT JOIN PYCON ON C_NUMERO=T_NUMCON LEFT JOIN PYPEI ON ((T_NUMCON=E_NUMCON) AND (C_CLAVE='E') "
                       "AND (T_NUMEMP=C_NUMEMP)) OR ((T_NUMCON<>E_NUMCON) AND (C_CLAVE='C') AND (T_NUMCON=C_NUMCON)) "
                       "LEFT JOIN PYOCU ON (E_CODIGO=T_OCUPACIO) LEFT JOIN PYTCO ON (E_E_CNAE=T_CL_CNAE) LEFT JOIN PYNIV "
                       "ON (N_NUMCON=T_NUMCON) AND (N_NIVCAT=T_NIVCAT) WHERE")
        + Seleccio() + QStringLiteral(" ORDER BY T_NUMERO,T_NUMVAR");
    // The year stays a placeholder here and is filled in as 2018 when the list is built.
    // ConsultesAnteriors later searches the finished text for ">=2018", so the spelling of that
    // comparison has to stay as it is.
    const QString nomines = QStringLiteral("SELECT * FROM PYSAL WHERE (S_NUMTRA IN (SELECT DISTINCT T_NUMERO FROM PYTRA "
                                           "WHERE T_NUMEMP=7 AND ((T_F_BAJA IS NULL) OR "
                                           "({fn EXTRACT(YEAR,T_F_BAJA)}>=%1)))) ORDER BY S_NUMTRA,S_PERIODO,S_NUMVAR");
    const QString incidencies = QStringLiteral("SELECT PYINT.* FROM PYTRA JOIN PYINT ON (T_NUMERO=I_NUMTRA) AND "
                                               "(T_NUMVAR=I_NUMVAR) WHERE")
                                + Seleccio() + QStringLiteral(" ORDER BY I_NUMTRA,I_NUMVAR");
    // Positions in this list carry meaning: ConsultesAnteriors reuses 0, 1 and 2, and the bare
    // benchmark keeps the rows of 0 (workers), 1 (payslips), 3 (base lines) and 4 (quota lines). A
    // new query belongs at the end, or those indexes must move with it.
    return {treballadors, nomines.arg(2018), incidencies,
            QStringLiteral("SELECT PYLBC.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA FROM PYTRA JOIN PYLBC ON (T_NUMERO=C_NUMTRA) "
                           "AND (T_NUMVAR=C_NUMVAR) WHERE (T_NUMEMP=7) ORDER BY C_NUMTRA,C_PERIODO,C_NUMVAR"),
            QStringLiteral("SELECT PYLCS.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA FROM PYTRA JOIN PYLCS ON (T_NUMERO=L_NUMTRA) "
                           "AND (T_NUMVAR=L_NUMVAR) WHERE (T_NUMERO IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE "
                           "T_NUMEMP=7 AND ((T_F_BAJA IS NULL) OR ({fn EXTRACT(YEAR,T_F_BAJA)}>=2018)))) ORDER BY "
                           "L_NUMTRA,L_PERIODO,L_NUMVAR,L_TIP_LIQ,L_ANO_COT,L_MES_COT,L_DIA_INI,L_CODIGO"),
            QStringLiteral("SELECT * FROM PYBAS ORDER BY B_GRUPCOT"), QStringLiteral("SELECT * FROM PYCOT"),
            QStringLiteral("SELECT * FROM PYVSL WHERE (V_NUMEMP=7) ORDER BY V_ID"), QStringLiteral("SELECT * FROM PYIRP")};
}

// The five queries for the 2017 database, which with the nine current ones make the fourteen. The
// workers' and calendar queries are the same text on another connection, the payslips' one only
// lowers its year, and the base lines are asked for one period at a time.
QStringList ConsultesAnteriors()
{
    const QStringList actuals = ConsultesActuals();
    // The two texts are passed in a single arg call, which fills both placeholders at once. The
    // period sits inside SQL quotes, so the padding space of " 1" survives.
    const QString basesPeriode = QStringLiteral("SELECT PYLBC.* FROM PYTRA JOIN PYLBC ON (T_NUMERO=C_NUMTRA) AND "
                                                "(T_NUMVAR=C_NUMVAR) WHERE (C_PERIODO='%1') AND (T_NUMEMP=7) ORDER BY %2");
    // The list is const and replace works in place, so the payslips' query is copied before its
    // year is changed.
    return {actuals[0], QString(actuals[1]).replace(QStringLiteral(">=2018"), QStringLiteral(">=2017")), actuals[2],
            basesPeriode.arg(QStringLiteral("12"), QStringLiteral("C_NUMTRA,C_NUMVAR")),
            basesPeriode.arg(QStringLiteral(" 1"), QStringLiteral("C_NUMTRA,C_PERIODO,C_NUMVAR"))};
}

// Each entry of Files follows the order of Columnes, so a column's index in the names is also its
// index in every row. The writers below depend on that match.
struct FilesLlegides {
    QStringList Columnes;
    std::vector<tM72ArrayOfVariant> Files;
};

// Reads a query to its end and returns the number of rows. With parFiles the column names and rows
// are appended to it, so it must arrive empty; without it each row is still turned into a value
// list and then dropped.
qint64 LlegeixTot(DbConnection& parConnexio, const QString& parSQL, FilesLlegides* parFiles = nullptr)
{
    auto query = parConnexio.Open(ExpandeixEscapesSQL(parSQL, EngineDeConnexio(parConnexio)));
    if (parFiles)
        for (int i = 0; i < query->FieldCount(); ++i)
            parFiles->Columnes << query->FieldName(i);
    qint64 files = 0;
    while (query->Next()) {
        // The list is not const so that it can be moved into parFiles without copying its values.
        // On the other path DoNotOptimize keeps the compiler from discarding the conversion being
        // measured.
        tM72ArrayOfVariant valors = query->Values();
        if (parFiles)
            parFiles->Files.push_back(std::move(valors));
        else
            benchmark::DoNotOptimize(valors);
        ++files;
    }
    return files;
}

// The rows of one table whose column (parCamp) holds January's code, every column of the table.
void InsereixFiles(DbConnection& parConnexio, const QString& parTaula, const FilesLlegides& parFiles,
                   const QString& parCampPeriode)
{
    // The name must match the query's column exactly, since this index picks the period out of
    // every row and indexOf gives -1 for a name it does not find.
    const int periode = int(parFiles.Columnes.indexOf(parCampPeriode));
    QStringList columnes;
    QStringList marques;
    // The query's own columns of the table: the joined worker dates are not the table's.
    for (const QString& columna : parFiles.Columnes)
        if (columna.at(0) == parCampPeriode.at(0) && columna != QLatin1String("L_ID")) {
            // The first letter tells the tables apart: with C_PERIODO, C_NUMTRA stays while
            // T_F_ALTA and T_F_BAJA, joined from PYTRA, are left out.
            columnes << columna;
            marques << QStringLiteral("?");
        }
    const QString sql = QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + columnes.join(u',')
                        + QStringLiteral(") VALUES (") + marques.join(u',') + u')';
    for (const tM72ArrayOfVariant& fila : parFiles.Files) {
        // The payslips, base lines and quota lines were read for both months, but only January's
        // were deleted. Writing the "12" rows again would duplicate December's.
        if (fila.at(periode).toString() != QLatin1String(" 1"))
            continue;
        QVariantList valors;
        // The filter must be the same as the one that built the column list, because the values
        // are bound by position.
        for (int i = 0; i < parFiles.Columnes.size(); ++i)
            if (parFiles.Columnes[i].at(0) == parCampPeriode.at(0) && parFiles.Columnes[i] != QLatin1String("L_ID"))
                valors << fila.at(i);
        parConnexio.ExecSQLPositional(sql, valors);
    }
}

// The workers' withholding figures written back, one positional UPDATE a worker, from the
// worker rows read (as the engine writes its copies of them).
void ActualitzaTreballadors(DbConnection& parConnexio, const FilesLlegides& parTreballadors)
{
    // The order is that of the UPDATE's placeholders: thirteen columns to set, then the two that
    // identify the worker. Adding a figure means placing it before T_NUMERO and raising the 13
    // below.
    const QStringList camps{QStringLiteral("T_POR_REFI"), QStringLiteral("T_REF_DEVN"), QStringLiteral("T_REF_PREV"),
                            QStringLiteral("T_REV_DEVN"), QStringLiteral("T_REV_PREV"), QStringLiteral("T_RSS_DEVN"),
                            QStringLiteral("T_RSS_PREV"), QStringLiteral("T_RED_RA18"), QStringLiteral("T_RED_MPF"),
                            QStringLiteral("T_RES_RED"),  QStringLiteral("T_CRE_DEVN"), QStringLiteral("T_CRE_PREV"),
                            QStringLiteral("T_RET_IRPF"), QStringLiteral("T_NUMERO"),   QStringLiteral("T_NUMVAR")};
    QList<int> columnes;
    for (const QString& camp : camps)
        columnes << int(parTreballadors.Columnes.indexOf(camp));
    // A name absent from the rows gives index -1; stopping here prevents it from being used to
    // read a value.
    Comprova(!columnes.contains(-1), "the workers' columns");
    // The separator "=?," follows each name but the last, whose "=?" opens the next text. That
    // gives thirteen placeholders in SET and two in WHERE, matching the fifteen values of each
    // row.
    const QString sql = QStringLiteral("UPDATE PYTRA SET ") + camps.mid(0, 13).join(QStringLiteral("=?,"))
                        + QStringLiteral("=? WHERE T_NUMERO=? AND T_NUMVAR=?");
    for (const tM72ArrayOfVariant& fila : parTreballadors.Files) {
        QVariantList valors;
        for (int i : columnes)
            valors << fila.at(i);
        parConnexio.ExecSQLPositional(sql, valors);
    }
}

// ---- The engine

void BM_PreparaCachesIEscriuResultats(benchmark::State& parEstat, tM72Engine parMotor)
{
    // The engine's run over January in three timed phases: open the queries, fill each worker's
    // caches, write the results. No payslip is calculated; the rows read stand in as results, so
    // the figure shows the cost of moving data alone.
    tM72DadesDeThread* context = nullptr;
    // When Prepara returns false it has already marked the run as skipped. The first benchmark of
    // an engine also creates the company inside this call, which stays out of the reported time
    // because only SetIterationTime feeds it.
    if (!Prepara(parEstat, parMotor, &FaBaseAmbAnterior, context))
        return;
    DbConnection& empresa = context->GetConnexioEmpresa();
    double segonsQuerys = 0, segonsCaches = 0, segonsEscriptura = 0;
    for (auto _ : parEstat) {
        empresa.StartTransaction();
        // A new engine object for each iteration starts with no results kept from the previous
        // one, which the exact record counts below require.
        tPYCalcul motor;
        QElapsedTimer rellotge;
        rellotge.start();
        motor.CreaQuerysPerPrepararCaches(context, tpMes1, cEmpresa, -1, 0);
        // Dividing by 1e9 as a double gives seconds with their fraction, the unit SetIterationTime
        // expects.
        const double querys = rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        for (int t = 1; t <= cTreballadors; ++t) {
            motor.PreparaCaches(context, tpMes1, tPYctc_Calcul, t, 999);
            // What a calculation leaves: the worker, the payslip, its base and quota lines.
            Comprova(motor.dPYSAL->RecordCount() > 0 && !motor.dPYSAL->IsEmpty(), "the worker's payslip");
            // The current worker's rows go unchanged from the read datasets to the cw_ ones, which
            // gather all workers until the single write after the loop.
            motor.cw_PYTRA->CopiaRegistre(*motor.dPYTRAx);
            motor.cw_PYSAL->CopiaRegistre(*motor.dPYSAL);
            for (motor.dPYLBC_V->First(); !motor.dPYLBC_V->Eof(); motor.dPYLBC_V->Next())
                motor.cw_PYLBC_T->CopiaRegistre(*motor.dPYLBC_V);
            for (motor.dPYLCS_V->First(); !motor.dPYLCS_V->Eof(); motor.dPYLCS_V->Next())
                motor.cw_PYLCS_T->CopiaRegistre(*motor.dPYLCS_V);
        }
        const double caches = rellotge.nsecsElapsed() / 1e9;
        // The phase's time is already taken and the clock restarts after these checks, so they
        // cost the result nothing.
        Comprova(motor.cw_PYLBC_T->RecordCount() == cTreballadors, "one base line per worker");
        Comprova(motor.cw_PYLCS_T->RecordCount() == 2 * cTreballadors, "two quota lines per worker");
        rellotge.restart();
        motor.EscriuResultatsCalcul(tPYctc_Calcul);
        const double escriptura = rellotge.nsecsElapsed() / 1e9;
        Comprova(empresa.Open(QStringLiteral("SELECT COUNT(*) FROM PYLCS WHERE L_PERIODO=' 1'"))->Next(), "the lines");
        // Undoing the writes returns the tables to what the filler committed, so every run and
        // every other benchmark starts from the same rows.
        empresa.Rollback();
        segonsQuerys += querys;
        segonsCaches += caches;
        segonsEscriptura += escriptura;
        parEstat.SetIterationTime(querys + caches + escriptura);
    }
    // The sums are divided by the iterations, so these counters are seconds per iteration, while
    // the benchmark's own time is shown in milliseconds.
    parEstat.counters["s_queries"] = benchmark::Counter(segonsQuerys, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_caches"] = benchmark::Counter(segonsCaches, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_writing"] = benchmark::Counter(segonsEscriptura, benchmark::Counter::kAvgIterations);
}

// The floor: the same fourteen queries read row by row into value lists, the same results
// deleted and inserted again with one positional statement a row, in one transaction; with
// parTreballadors the workers updated as the engine updates them (the old floor without).
void LecturaIEscripturaNues(benchmark::State& parEstat, tM72Engine parMotor, bool parTreballadors)
{
    tM72DadesDeThread* context = nullptr;
    if (!Prepara(parEstat, parMotor, &FaBaseAmbAnterior, context))
        return;
    DbConnection& empresa = context->GetConnexioEmpresa();
    DbConnection& anterior = context->ConnexioEmpresaAnterior();
    double segonsLectura = 0, segonsInsercio = 0;
    for (auto _ : parEstat) {
        empresa.StartTransaction();
        QElapsedTimer rellotge;
        rellotge.start();
        const QStringList actuals = ConsultesActuals();
        // The holders are created anew in each iteration because LlegeixTot appends to them; kept
        // outside, they would bring back the rows of the run before.
        FilesLlegides nomines, bases, linies;
        qint64 files = 0;
        FilesLlegides treballadors;
        // Only rows that will be written again are kept. Without parTreballadors the workers' rows
        // are read and dropped like the rest, and treballadors stays empty.
        for (int i = 0; i < actuals.size(); ++i)
            files += LlegeixTot(empresa, actuals[i],
                                i == 0 && parTreballadors ? &treballadors
                                : i == 1                  ? &nomines
                                : i == 3                  ? &bases
                                : i == 4                  ? &linies
                                                          : nullptr);
        for (const QString& sql : ConsultesAnteriors())
            files += LlegeixTot(anterior, sql);
        const double lectura = rellotge.nsecsElapsed() / 1e9;
        // A worker gives ten rows in 2018 (one worker, two payslips, one calendar, two base lines,
        // four quota lines) and six in 2017, so 1,000 workers give over 16,000 rows against the
        // 10,000 asked for.
        Comprova(files > 10 * cTreballadors, "the queries' rows");
        rellotge.restart();
        // January's rows must go before their copies come back, or each would be there twice. For
        // 1,000 workers three deletes are followed by 4,000 inserts, and by 1,000 updates when the
        // workers are written too.
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYSAL WHERE S_PERIODO=' 1' AND S_NUMEMP=7"));
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYLBC WHERE C_PERIODO=' 1' AND C_NUMEMP=7"));
        empresa.ExecSQL(QStringLiteral("DELETE FROM PYLCS WHERE L_PERIODO=' 1' AND L_NUMEMP=7"));
        InsereixFiles(empresa, QStringLiteral("PYSAL"), nomines, QStringLiteral("S_PERIODO"));
        InsereixFiles(empresa, QStringLiteral("PYLBC"), bases, QStringLiteral("C_PERIODO"));
        InsereixFiles(empresa, QStringLiteral("PYLCS"), linies, QStringLiteral("L_PERIODO"));
        if (parTreballadors)
            ActualitzaTreballadors(empresa, treballadors);
        const double insercio = rellotge.nsecsElapsed() / 1e9;
        // The time is taken before this point, so neither a commit nor the undoing counts.
        empresa.Rollback();
        segonsLectura += lectura;
        segonsInsercio += insercio;
        parEstat.SetIterationTime(lectura + insercio);
    }
    parEstat.counters["s_bare_read"] = benchmark::Counter(segonsLectura, benchmark::Counter::kAvgIterations);
    parEstat.counters["s_bare_insert"] = benchmark::Counter(segonsInsercio, benchmark::Counter::kAvgIterations);
}

void BM_LecturaIInsercionsNues(benchmark::State& parEstat, tM72Engine parMotor)
{
    LecturaIEscripturaNues(parEstat, parMotor, false);
}

void BM_LecturaIEscripturesNues(benchmark::State& parEstat, tM72Engine parMotor)
{
    LecturaIEscripturaNues(parEstat, parMotor, true);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Registering runs nothing: the company of an engine is made by the first of its benchmarks
    // that runs, and the others reuse it. That works because all three pass the same filler.
    for (const tM72Engine motor : {te_FireBird, te_MySql}) {
        Registra("BM_PreparaCachesIEscriuResultats", cTreballadors, BM_PreparaCachesIEscriuResultats, motor);
        Registra("BM_LecturaIEscripturesNues", cTreballadors, BM_LecturaIEscripturesNues, motor);
        Registra("BM_LecturaIInsercionsNues", cTreballadors, BM_LecturaIInsercionsNues, motor);
    }
    // The result is held so that Allibera can close the contexts and remove the root while the
    // application object still exists; left to static destruction, that would happen after main
    // had ended.
    const int resultat = RunCheckedBenchmarks(argc, argv);
    Allibera();
    return resultat;
}
