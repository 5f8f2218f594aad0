// The caches section of tPYCalcul: the fourteen queries, the per-worker caches and views
// filled from them merged with the write caches, the period views, the payslip-maintenance
// binding, and the positioning routines over any cache.

#include "PY.Calcul.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollSchema.h"

#include <QSet>

#include <vector>

namespace {

// Loads the payroll tables into memory and cuts them down to what one worker's calculation needs.
// CreaQuerysPerPrepararCaches runs the statements for a company or a single worker; PreparaCaches
// then takes one worker and variation, positions those datasets, merges in the rows of the cw_
// caches and links the views to the result. The queries must come first, because the caches copy
// their structure, and the worker's cache comes before the others, which need its company and row.
// The merges rely on the ORDER BY of the statements.
const QString cSaltLiniaCaches = QStringLiteral("\r\n");

QString NumeroSQL(qint64 parNumero) { return QString::number(parNumero); }

// The worker selections written into the statements.
QString SeleccioPerTreballador(int parEmpresa, int parTreballador)
{
    // A worker number of -1 stands for the whole company. The worker is chosen by number, so once
    // one of its rows belongs to the company its rows in other companies come too;
    // SeleccioPerEmpresa keeps only the company's own rows.
    if (parTreballador == -1)
        return QStringLiteral(" (T_NUMERO IN (SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=") + NumeroSQL(parEmpresa)
               + QStringLiteral("))");
    return QStringLiteral(" (T_NUMERO=") + NumeroSQL(parTreballador) + u')';
}

QString SeleccioPerEmpresa(int parEmpresa, int parTreballador)
{
    if (parTreballador == -1)
        return QStringLiteral(" (T_NUMEMP=") + NumeroSQL(parEmpresa) + u')';
    return QStringLiteral(" (T_NUMERO=") + NumeroSQL(parTreballador) + u')';
}

// One row without a leaving date, or with one in the exercise or later, is enough to bring the
// worker in. For exercise 2024 a worker whose only row left in December 2023 drops out, while one
// who left in January 2024 stays.
QString SubconsultaTreballadorsNoBaixa(int parEmpresa, int parExercici)
{
    return QStringLiteral("SELECT DISTINCT T_NUMERO FROM PYTRA WHERE T_NUMEMP=") + NumeroSQL(parEmpresa)
           + QStringLiteral(" AND ((T_F_BAJA IS NULL) OR ") + QStringLiteral("({fn EXTRACT(YEAR,T_F_BAJA)}>=")
           + NumeroSQL(parExercici) + QStringLiteral("))");
}

QString SeleccioPerEmpresaNoBaixa(int parEmpresa, int parTreballador, int parExercici)
{
    if (parTreballador == -1)
        return QStringLiteral(" (T_NUMERO IN (") + SubconsultaTreballadorsNoBaixa(parEmpresa, parExercici)
               + QStringLiteral("))");
    return QStringLiteral(" (T_NUMERO=") + NumeroSQL(parTreballador) + u')';
}

// A condition that is never met: the statement still runs and returns its columns, so the caches
// can take their structure from a query without rows.
const QString cSeleccioBuida = QStringLiteral(" (1=2) ");

QString LiniesSQL(const QStringList& parLinies) { return parLinies.join(cSaltLiniaCaches); }

// The query's rows read into the dataset, which takes the result's structure (required-ness
// from the context's definition of table parNumTaula) and stands on its first row.
void ObreQueryEnMemoria(tPYDataSet* parQuery, tM72DadesDeThread* parThread, DbConnection& parConnexio,
                        const QString& parSQL, int parNumTaula, const tM72Opcions& parParams = tM72Opcions())
{
    const QString sql = ExpandeixEscapesSQL(parSQL, EngineDeConnexio(parConnexio));
    auto resultat = parConnexio.Open(sql, parParams);
    parQuery->CopiaEstructura(parThread->Taules, parNumTaula, *resultat);
    parQuery->AfegeixFilesDeQuery(*resultat);
    parQuery->First();
}

bool QueryOberta(const tPYDataSet* parQuery) { return parQuery && parQuery->Active(); }

// The name goes to FieldByName as given: a literal keeps its own overload, with no QString made.
template <typename tNomCamp>
int EnterCache(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    // AsInteger is narrowed to int here, so V_ID, which is handled in 64 bits, is read from the
    // field directly.
    return int(parDataSet->FieldByName(parCamp).AsInteger());
}

template <typename tNomCamp>
QString TextCache(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return parDataSet->FieldByName(parCamp).AsString();
}

// The field's text against parValor as TextCache(...).compare(parValor) orders them, a text field
// read where it stands: the searches compare every row they pass.
template <typename tNomCamp>
int ComparaTextCache(const tPYDataSet* parDataSet, const tNomCamp& parCamp, QStringView parValor)
{
    const tPYCamp& camp = parDataSet->FieldByName(parCamp);
    if (camp.DataType() == tPYTipusCamp::String)
        return camp.ComparaText(parValor);
    const int ordre = QStringView(camp.AsString()).compare(parValor);
    return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
}

// Whether the current row belongs to the worker (parCamp holds its number).
bool EsDelTreballador(const tPYDataSet* parDataSet, const QString& parCamp, int parTreballador)
{
    return tPYCalcul::TeFilaActual(parDataSet) && EnterCache(parDataSet, parCamp) == parTreballador;
}

// Fixed widths make text order equal to T_NUMERO, T_NUMVAR order, which the merge needs: worker
// 42, variation 7 gives 00042007. That holds while the worker fits in five digits and the
// variation in three.
QString ClauTreballador(const tPYDataSet* parFila)
{
    return QStringLiteral("%1%2").arg(EnterCache(parFila, "T_NUMERO"_camp), 5, 10, QChar(u'0'))
        .arg(EnterCache(parFila, "T_NUMVAR"_camp), 3, 10, QChar(u'0'));
}

// The period is left-aligned in two characters so that the variation starts at the same place in
// every key: worker 42, period 03, variation 7 gives 0004203007. The parts follow the ORDER BY of
// PreparaQueryNomines.
QString ClauNomina(const tPYDataSet* parFila)
{
    return QStringLiteral("%1%2%3")
        .arg(EnterCache(parFila, "S_NUMTRA"_camp), 5, 10, QChar(u'0'))
        .arg(TextCache(parFila, "S_PERIODO"_camp), -2, QChar(u' '))
        .arg(EnterCache(parFila, "S_NUMVAR"_camp), 3, 10, QChar(u'0'));
}

// A view on its cache's current row, or on its rows through a filter.
void VinculaVista(tPYDataSet* parVista, tPYDataSet* parCache)
{
    parVista->VinculaAmbPYDataSet(parCache);
}

void FiltraVista(tPYDataSet* parVista, const QString& parFiltre)
{
    parVista->SetFiltered(false);
    parVista->SetFilter(parFiltre);
    parVista->SetFiltered(true);
    parVista->First();
}

// Every row of the worker in the query (positioned with parCampTreballador) copied on.
template <typename tCopia>
void RecorreFilesTreballador(tPYDataSet* parOrigen, const QString& parCampTreballador, int parTreballador,
                             tCopia parCopia)
{
    // Stops at the first row of another worker, so parOrigen has to be ordered by worker and
    // already stand on the worker's first row. A return inside parCopia only skips that row.
    for (; EsDelTreballador(parOrigen, parCampTreballador, parTreballador); parOrigen->Next())
        parCopia(parOrigen);
}

// Tests whether two closed ranges overlap, with a null hire or leaving date as an open end. For
// March, a hire on 20 March with no leaving date passes, and a leaving date of 28 February does
// not.
bool RegistratEntre(const tPYDataSet* parFila, const QDate& parInici, const QDate& parFi)
{
    const tPYCamp& alta = parFila->FieldByName(QStringLiteral("T_F_ALTA"));
    const tPYCamp& baixa = parFila->FieldByName(QStringLiteral("T_F_BAJA"));
    const bool altaAbansDelFi = alta.IsNull() || alta.AsDate() <= parFi;
    const bool baixaDespresDelInici = baixa.IsNull() || baixa.AsDate() >= parInici;
    return altaAbansDelFi && baixaDespresDelInici;
}

}  // namespace

// ---- Queries

void tPYCalcul::PreparaQueryTreballadors(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA)
{
    // PYPEI is matched by company (C_CLAVE 'E') when T_NUMCON equals E_NUMCON and by agreement
    // (C_CLAVE 'C') when they differ; a null on either side matches neither, and the LEFT JOIN
    // still keeps the worker's row. ILT and IMS fall back to T_TPC_IT and T_TPC_IMS when E_ILT or
    // E_IMS is null.
    const QString sql = LiniesSQL(
        {QStringLiteral("SELECT PYTRA.*,PYCON.*,PYPEI.*,PYNIV.*,PYEMP.*,"),
         QStringLiteral("{fn IIF(E_ILT IS NULL,T_TPC_IT,E_ILT)} AS ILT,"),
         QStringLiteral("{fn IIF(E_IMS IS NULL,T_TPC_IMS,E_IMS)} AS IMS"), QStringLiteral("FROM PYTRA"),
         QStringLiteral("LEFT JOIN PYEMP ON T_NUMEMP=E_NUMERO"), QStringLiteral("LEFT JOIN PYCON ON C_NUMERO=T_NUMCON"),
         QStringLiteral("LEFT JOIN PYPEI ON "),
         QStringLiteral("((T_NUMCON=E_NUMCON) AND (C_CLAVE='E') AND (T_NUMEMP=C_NUMEMP)) OR "),
         QStringLiteral("((T_NUMCON<>E_NUMCON) AND (C_CLAVE='C') AND (T_NUMCON=C_NUMCON))"),
         QStringLiteral("LEFT JOIN PYOCU ON"), QStringLiteral("(E_CODIGO=T_OCUPACIO)"), QStringLiteral("LEFT JOIN PYTCO ON"),
         QStringLiteral("(E_E_CNAE=T_CL_CNAE)"), QStringLiteral("LEFT JOIN PYNIV ON"),
         QStringLiteral("(N_NUMCON=T_NUMCON) AND (N_NIVCAT=T_NIVCAT)"),
         QStringLiteral("WHERE ") + SeleccioPerTreballador(parNumEMP, parNumTRA),
         QStringLiteral("ORDER BY T_NUMERO,T_NUMVAR")});
    ObreQueryEnMemoria(parQuery, fThread, parConnexio, sql, NumTaulaPYTRA);
}

void tPYCalcul::PreparaQueryNomines(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA)
{
    QStringList linies{QStringLiteral("SELECT * FROM PYSAL")};
    if (parNumTRA == -1) {
        linies << QStringLiteral("WHERE (S_NUMTRA IN (")
                      + SubconsultaTreballadorsNoBaixa(parNumEMP, fThread->Exercici().toInt()) + QStringLiteral("))");
    } else {
        linies << QStringLiteral("WHERE (S_NUMTRA=") + NumeroSQL(parNumTRA) + u')';
    }
    // ClauNomina builds its key in this same order; changing one without the other breaks the
    // merge with cw_PYSAL.
    linies << QStringLiteral("ORDER BY S_NUMTRA,S_PERIODO,S_NUMVAR");
    ObreQueryEnMemoria(parQuery, fThread, parConnexio, LiniesSQL(linies), NumTaulaPYSAL);
}

void tPYCalcul::PreparaQueryIncidencies(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA)
{
    const QString sql = LiniesSQL({QStringLiteral("SELECT PYINT.*"), QStringLiteral("FROM PYTRA"),
                                QStringLiteral("JOIN PYINT ON (T_NUMERO=I_NUMTRA) AND (T_NUMVAR=I_NUMVAR)"),
                                QStringLiteral("WHERE ") + SeleccioPerTreballador(parNumEMP, parNumTRA),
                                QStringLiteral("ORDER BY I_NUMTRA,I_NUMVAR")});
    ObreQueryEnMemoria(parQuery, fThread, parConnexio, sql, NumTaulaPYINT);
}

// Opens the queries the caches are filled from and has to run before PreparaCaches. The previous
// exercise is read only if its connection is open. parNumVAR plays no part, since the variations
// are told apart later, worker by worker.
void tPYCalcul::CreaQuerysPerPrepararCaches(tM72DadesDeThread* parThread, tPeriode parPeriode, int parNumEMP,
                                            int parNumTRA, int parNumVAR)
{
    Q_UNUSED(parNumVAR);
    fThread = parThread;
    DbConnection& empresa = parThread->GetConnexioEmpresa();
    DbConnection& anterior = parThread->ConnexioEmpresaAnterior();
    const bool ambAnterior = anterior.Connected();
    const int exercici = parThread->Exercici().toInt();
    const bool atrassos = EsPeriodeAtrassosPY(parPeriode);

    // A query on the previous exercise that cannot be opened now shows nothing of an earlier one.
    const auto tancada = [this](tPYDataSet*& parQuery) {
        AlliberaDataSet(parQuery);
        parQuery = NouDataSet();
    };

    PreparaQueryTreballadors(qBD_PYTRA, empresa, parNumEMP, parNumTRA);
    if (ambAnterior)
        PreparaQueryTreballadors(qBD_PYTRAAnt, anterior, parNumEMP, parNumTRA);
    else
        tancada(qBD_PYTRAAnt);
    PreparaQueryNomines(qBD_PYSAL, empresa, parNumEMP, parNumTRA);
    if (ambAnterior)
        PreparaQueryNomines(qBD_PYSALAnt, anterior, parNumEMP, parNumTRA);
    else
        tancada(qBD_PYSALAnt);
    PreparaQueryIncidencies(qBD_PYINT, empresa, parNumEMP, parNumTRA);
    if (ambAnterior)
        PreparaQueryIncidencies(qBD_PYINTAnt, anterior, parNumEMP, parNumTRA);
    else
        tancada(qBD_PYINTAnt);

    // T_F_ALTA and T_F_BAJA travel with each row because EsFilaDelPeriode checks the registration
    // of the row's own variation.
    ObreQueryEnMemoria(qBD_PYLBC, fThread, empresa,
                       LiniesSQL({QStringLiteral("SELECT PYLBC.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA"), QStringLiteral("FROM PYTRA"),
                               QStringLiteral("JOIN PYLBC ON (T_NUMERO=C_NUMTRA) AND (T_NUMVAR=C_NUMVAR)"),
                               QStringLiteral("WHERE ") + SeleccioPerEmpresa(parNumEMP, parNumTRA),
                               QStringLiteral("ORDER BY C_NUMTRA,C_PERIODO,C_NUMVAR")}),
                       NumTaulaPYLBC);

    // One period's rows, given as a parameter and without the hire and leaving dates, since these
    // rows do not pass through EsFilaDelPeriode.
    const auto basesDePeriode = [&](const QString& parSeleccio, const QString& parOrdre) {
        return LiniesSQL({QStringLiteral("SELECT PYLBC.*"), QStringLiteral("FROM PYTRA"),
                       QStringLiteral("JOIN PYLBC ON (T_NUMERO=C_NUMTRA) AND (T_NUMVAR=C_NUMVAR)"),
                       QStringLiteral("WHERE (C_PERIODO=:pC_PERIODO) AND ") + parSeleccio, parOrdre});
    };
    // The month before tpMes1 is tpMes12 of the previous exercise, on the other connection; tpMes1
    // + 4 looks for tpMes1 + 3 on this one.
    DbConnection& connexioMesAnterior = parPeriode == tpMes1 ? anterior : empresa;
    if (EsPeriodeMesPY(parPeriode) && connexioMesAnterior.Connected()) {
        const tPeriode mesAnterior = parPeriode == tpMes1 ? tpMes12 : tPeriode(parPeriode - 1);
        ObreQueryEnMemoria(qBD_PYLBCPeriodeAnterior, fThread, connexioMesAnterior,
                           basesDePeriode(SeleccioPerEmpresa(parNumEMP, parNumTRA),
                                          QStringLiteral("ORDER BY C_NUMTRA,C_NUMVAR")),
                           NumTaulaPYLBC, DbParams({{QStringLiteral("pC_PERIODO"), TexteCodiPeriodeSou(mesAnterior)}}));
    } else {
        tancada(qBD_PYLBCPeriodeAnterior);
    }
    // The same period one exercise back. An arrears period gets the empty selection, which leaves
    // the dataset with its structure and no rows.
    if (ambAnterior) {
        ObreQueryEnMemoria(qBD_PYLBCAnt_T, fThread, anterior,
                           basesDePeriode(atrassos ? cSeleccioBuida : SeleccioPerEmpresa(parNumEMP, parNumTRA),
                                          QStringLiteral("ORDER BY C_NUMTRA,C_PERIODO,C_NUMVAR")),
                           NumTaulaPYLBC, DbParams({{QStringLiteral("pC_PERIODO"), TexteCodiPeriodeSou(parPeriode)}}));
    } else {
        tancada(qBD_PYLBCAnt_T);
    }

    ObreQueryEnMemoria(qBD_PYLCS, fThread, empresa,
                       LiniesSQL({QStringLiteral("SELECT PYLCS.*,PYTRA.T_F_ALTA,PYTRA.T_F_BAJA"), QStringLiteral("FROM PYTRA"),
                               QStringLiteral("JOIN PYLCS ON (T_NUMERO=L_NUMTRA) AND (T_NUMVAR=L_NUMVAR)"),
                               QStringLiteral("WHERE ")
                                   + (atrassos ? cSeleccioBuida
                                               : SeleccioPerEmpresaNoBaixa(parNumEMP, parNumTRA, exercici)),
                               QStringLiteral("ORDER BY L_NUMTRA,L_PERIODO,L_NUMVAR,")
                                   + QStringLiteral("L_TIP_LIQ,L_ANO_COT,L_MES_COT,L_DIA_INI,L_CODIGO")}),
                       NumTaulaPYLCS);
    // PYBAS, PYCOT and PYIRP are read whole, and PreparaCaches hands out these same datasets
    // instead of copies.
    ObreQueryEnMemoria(qBD_PYBAS, fThread, empresa, QStringLiteral("SELECT * FROM PYBAS ORDER BY B_GRUPCOT"),
                       NumTaulaPYBAS);
    ObreQueryEnMemoria(qBD_PYCOT, fThread, empresa, QStringLiteral("SELECT * FROM PYCOT"), NumTaulaPYCOT);

    // One worker's company-wide values are those of the worker's own company.
    const QString seleccioValors =
        parNumTRA == -1
            ? QStringLiteral(" (V_NUMEMP=") + NumeroSQL(parNumEMP) + u')'
            : QStringLiteral(" (((V_NUMTRA IS NULL) AND (V_NUMEMP=") + NumeroSQL(parNumEMP)
                  + QStringLiteral(")) OR (V_NUMTRA=") + NumeroSQL(parNumTRA) + QStringLiteral("))");
    // The order by V_ID is what PreparaCachesValors merges on.
    ObreQueryEnMemoria(qBD_PYVSL, fThread, empresa,
                       LiniesSQL({QStringLiteral("SELECT * FROM PYVSL"), QStringLiteral("WHERE ") + seleccioValors,
                               QStringLiteral("ORDER BY V_ID")}),
                       NumTaulaPYVSL);
    ObreQueryEnMemoria(qBD_PYIRP, fThread, empresa, QStringLiteral("SELECT * FROM PYIRP"), NumTaulaPYIRP);
}

// ---- Caches

void tPYCalcul::PreparaCacheBuida(tPYDataSet*& parCache, tPYDataSet* parEstructura, int parNumTaula)
{
    // A caller's dataset bound for payslip maintenance stays as the caller left it.
    if (parCache && !EsPropi(parCache))
        parCache = nullptr;
    // parEstructura counts only when the dataset is created; one that is reused keeps the columns
    // it had.
    if (!parCache) {
        parCache = NouDataSet();
        parCache->CopiaEstructura(fThread->Taules, parNumTaula, *parEstructura);
        return;
    }
    // A view shows nothing until it is linked again.
    parCache->SetFiltered(false);
    // A linked view shows rows that belong to its cache, so it is unlinked; only a dataset with
    // rows of its own is emptied.
    if (parCache->Vinculat())
        parCache->VinculaAmbPYDataSet(nullptr);
    else
        parCache->EmptyDataSet();
}

// Adds the origin's current row to the destination. With equal structures the record is copied
// whole; otherwise the fields are matched by name, and a destination field that the origin lacks
// or holds as null ends up null. Origin columns unknown to the destination are dropped.
void tPYCalcul::CopiaRegistreDataSet(tPYDataSet* parOrigen, tPYDataSet* parDesti)
{
    if (parDesti->MateixaEstructura(*parOrigen)) {
        parDesti->CopiaRegistre(*parOrigen);
        return;
    }
    parDesti->Append();
    for (int i = 0; i < parDesti->FieldCount(); ++i) {
        tPYCamp& desti = parDesti->Field(i);
        const tPYCamp* origen = parOrigen->FindField(desti.FieldName());
        if (!origen || origen->IsNull())
            desti.Clear();
        else if (origen->IsBlob())
            desti.SetAsString(origen->AsString());
        else
            desti.SetValue(origen->Value());
    }
    parDesti->Post();
}

// Leaves the dataset on the first row whose field is not below parValor, or at the end when all
// are below. With workers 3, 3, 5, 8, the value 5 stops on 5, 6 stops on 8 and 9 runs to the end.
// Callers still need EsDelTreballador to know whether the worker is there. The dataset has to be
// ordered by parCamp.
void tPYCalcul::PosicionaPrimerNoMenor(tPYDataSet* parDataSet, const QString& parCamp, int parValor)
{
    if (!parDataSet || parDataSet->IsEmpty())
        return;
    // The field is found once: its handle reads whichever row is current.
    const tPYCamp& camp = parDataSet->FieldByName(parCamp);
    const auto valor = [&camp] { return int(camp.AsInteger()); };
    // In a store ordered by the field the walk starts beside the row it ends on: it makes the
    // same last move to it, without passing every other worker's rows.
    parDataSet->PosicionaAbansDelPrimerNoMenor(camp, parValor);
    if (parDataSet->Eof())
        parDataSet->Prior();
    // Goes back past the rows that are not below the value, which covers repeated workers; Bof
    // ends it when the first row already qualifies.
    while (valor() >= parValor) {
        parDataSet->Prior();
        if (parDataSet->Bof())
            break;
    }
    while (!parDataSet->Eof() && valor() < parValor)
        parDataSet->Next();
}

// Decides whether a stored row counts for the period being calculated. In a tpAny calculation the
// rows of other periods pass, and the tpAny rows need the worker registered at some time in the
// exercise. In other calculations only month rows are checked, against their own month, and a
// removal takes them unchecked.
bool tPYCalcul::EsFilaDelPeriode(tPYDataSet* parFila, const QString& parPrefix, tPYCalcul_TipusCalcul parOperacio) const
{
    const QString codi = TextCache(parFila, parPrefix + QStringLiteral("PERIODO"));
    const tPeriode periodeFila = PeriodeSouDeCodi(codi);
    const int exercici = fThread->Exercici().toInt();
    if (fPeriodeACalcular == tpAny) {
        if (periodeFila != tpAny)
            return true;
        return RegistratEntre(parFila, QDate(exercici, 1, 1), QDate(exercici, 12, 31));
    }
    if (!EsPeriodeMesPY(periodeFila) || parOperacio == tPYctc_Esborrar)
        return true;
    // The code of a month is its number: 02 in exercise 2024 gives 1 to 29 February.
    const int mes = codi.trimmed().toInt();
    const QDate primer(exercici, mes, 1);
    return RegistratEntre(parFila, primer, primer.addMonths(1).addDays(-1));
}

// Copies the worker's rows of a query and of its write cache, both ordered by the key, into
// parCache: a write-cache row replaces the query's row of the same key, as if it were written.
// parTreuQuery leaves a query row out; parCopiada is told of each row copied.
template <typename tClau, typename tTreu, typename tCopiada>
void tPYCalcul::FusionaAmbCacheEscriptura(tPYDataSet* parQuery, tPYDataSet* parEscriptura, tPYDataSet* parCache,
                                          const QString& parCampTreballador, int parTreballador, tClau parClau,
                                          tTreu parTreuQuery, tCopiada parCopiada)
{
    // Both cursors start at the worker's first row and advance as a merge of two sorted lists, so
    // the cache comes out in key order too.
    PosicionaPrimerNoMenor(parQuery, parCampTreballador, parTreballador);
    PosicionaPrimerNoMenor(parEscriptura, parCampTreballador, parTreballador);
    for (;;) {
        const bool deQuery = EsDelTreballador(parQuery, parCampTreballador, parTreballador);
        const bool deEscriptura = EsDelTreballador(parEscriptura, parCampTreballador, parTreballador);
        if (!deQuery && !deEscriptura)
            break;
        // On equal keys the write cache's row is taken and the stored one skipped. Stored 00042001
        // and 00042002 with written 00042002 and 00042003 give 001 from the query, then 002 and
        // 003 from the write cache.
        if (deEscriptura && (!deQuery || parClau(parEscriptura) <= parClau(parQuery))) {
            CopiaRegistreDataSet(parEscriptura, parCache);
            parCopiada(parCache);
            if (deQuery && parClau(parQuery) == parClau(parEscriptura))
                parQuery->Next();
            parEscriptura->Next();
        } else {
            // The leave-out test applies to stored rows only; the worker's rows in the write cache
            // are copied without it.
            if (!parTreuQuery(parQuery)) {
                CopiaRegistreDataSet(parQuery, parCache);
                parCopiada(parCache);
            }
            parQuery->Next();
        }
    }
}

// Builds the caches of one worker and variation from queries already opened. The order matters:
// the worker step returns the company used for payslips and values, and leaves dPYTRAx and
// cPYTRAxAnt_V ready for the calendar step.
void tPYCalcul::PreparaCaches(tM72DadesDeThread* parThread, tPeriode parPeriode, tPYCalcul_TipusCalcul parOperacio,
                              int parNumTRA, int parNumVAR)
{
    fThread = parThread;
    fPeriodeACalcular = parPeriode;
    fDatasetsExterns = true;
    const bool ambAnterior = parThread->ConnexioEmpresaAnterior().Connected();

    const int empresa = PreparaCachesTreballador(parNumTRA, parNumVAR, ambAnterior);
    // One key per worker and variation: worker 42, variation 7 gives 42007. The product is made in
    // 64 bits, and keys stay distinct while variations are below 1000.
    fPeriodesPreparats.insert(qint64(parNumTRA) * 1000 + parNumVAR, parPeriode);
    PreparaCachesNomines(parOperacio, parNumTRA, parNumVAR, empresa, ambAnterior);
    PreparaCachesCalendari(parNumTRA, parNumVAR, ambAnterior);
    PreparaCachesBases(parOperacio, parNumTRA, parNumVAR, ambAnterior);
    PreparaCachesLinies(parOperacio, parNumTRA);
    // The worker's statement selects PYEMP.* too, so the worker's row also serves as the
    // company's. It is assigned after the worker step, which may create dPYTRAx anew.
    cPYEMP = dPYTRAx;
    cPYBAS = qBD_PYBAS;
    cPYCOT = qBD_PYCOT;
    PreparaCachesValors(parNumTRA, empresa);
    cPYIRP = qBD_PYIRP;

    // An existing write cache is left untouched, since PreparaCacheBuida would empty it and lose
    // the rows that the merges above read.
    const auto creaSiFalta = [&](tPYDataSet*& parCache, tPYDataSet* parEstructura, int parNumTaula) {
        if (!parCache)
            PreparaCacheBuida(parCache, parEstructura, parNumTaula);
    };
    creaSiFalta(cw_PYSAL, qBD_PYSAL, NumTaulaPYSAL);
    creaSiFalta(cw_PYLBC_T, qBD_PYLBC, NumTaulaPYLBC);
    creaSiFalta(cw_PYLCS_T, qBD_PYLCS, NumTaulaPYLCS);
    creaSiFalta(cw_PYTRA, qBD_PYTRA, NumTaulaPYTRA);
    creaSiFalta(cw_PYVSL_T, qBD_PYVSL, NumTaulaPYVSL);
}

// Returns the company of the row whose variation is parNumVAR, or -1 when there is none; in that
// case dPYTRAx stays unlinked. The position of qBD_PYTRA is put back at the end.
int tPYCalcul::PreparaCachesTreballador(int parNumTRA, int parNumVAR, bool parAmbAnterior)
{
    int empresa = -1;
    const QString cNumero = QStringLiteral("T_NUMERO");
    const QByteArray posicio = qBD_PYTRA->GetBookmark();
    PreparaCacheBuida(cPYTRAx_V, qBD_PYTRA, NumTaulaPYTRA);
    PreparaCacheBuida(dPYTRAx, qBD_PYTRA, NumTaulaPYTRA);
    PreparaCacheBuida(cPYTRAx999, qBD_PYTRA, NumTaulaPYTRA);
    FusionaAmbCacheEscriptura(
        qBD_PYTRA, cw_PYTRA, cPYTRAx_V, cNumero, parNumTRA, &ClauTreballador,
        [](const tPYDataSet*) { return false; },
        [&](tPYDataSet* parFila) {
            const int numVar = EnterCache(parFila, "T_NUMVAR"_camp);
            // The views are linked while the cache stands on the row just copied, as the link is
            // to its current row.
            if (numVar == parNumVAR) {
                empresa = EnterCache(parFila, "T_NUMEMP"_camp);
                VinculaVista(dPYTRAx, parFila);
            }
            if (numVar == cVariacioActualPY)
                VinculaVista(cPYTRAx999, parFila);
        });
    cPYTRAx_V->First();
    qBD_PYTRA->GotoBookmark(posicio);

    if (parAmbAnterior && QueryOberta(qBD_PYTRAAnt)) {
        const QByteArray posicioAnterior = qBD_PYTRAAnt->GetBookmark();
        PreparaCacheBuida(cPYTRAxAnt_V, qBD_PYTRAAnt, NumTaulaPYTRA);
        PosicionaPrimerNoMenor(qBD_PYTRAAnt, cNumero, parNumTRA);
        RecorreFilesTreballador(qBD_PYTRAAnt, cNumero, parNumTRA,
                                [&](tPYDataSet* parFila) { CopiaRegistreDataSet(parFila, cPYTRAxAnt_V); });
        cPYTRAxAnt_V->First();
        qBD_PYTRAAnt->GotoBookmark(posicioAnterior);
    }
    return empresa;
}

void tPYCalcul::PreparaCachesNomines(tPYCalcul_TipusCalcul parOperacio, int parNumTRA, int parNumVAR, int parEmpresa,
                                     bool parAmbAnterior)
{
    const QString codi = TexteCodiPeriodeSou(fPeriodeACalcular);
    const QString cNumTra = QStringLiteral("S_NUMTRA");
    PreparaCacheBuida(cPYSAL_PV, qBD_PYSAL, NumTaulaPYSAL);
    PreparaCacheBuida(dPYSAL, qBD_PYSAL, NumTaulaPYSAL);
    // A removal leaves out the period's payslips of the earlier variations.
    const auto treta = [&](const tPYDataSet* parFila) {
        // Removing variation 3 of a period leaves out that period's stored payslips of variations
        // 1 and 2 in the same company; a company of -1 matches any. Rows in the write cache are
        // not affected.
        return parOperacio == tPYctc_Esborrar && EnterCache(parFila, "S_NUMVAR"_camp) < parNumVAR
               && ComparaTextCache(parFila, "S_PERIODO"_camp, codi) == 0
               && (parEmpresa == -1 || parEmpresa == EnterCache(parFila, "S_NUMEMP"_camp));
    };
    FusionaAmbCacheEscriptura(qBD_PYSAL, cw_PYSAL, cPYSAL_PV, cNumTra, parNumTRA, &ClauNomina, treta,
                              [](tPYDataSet*) {});
    cPYSAL_PV->First();
    VinculaVista(dPYSAL, cPYSAL_PV);
    // The cache keeps the worker's other periods and variations; the view shows the payslip being
    // calculated, or nothing if it does not exist yet.
    FiltraVista(dPYSAL, QStringLiteral("(S_PERIODO='") + codi + QStringLiteral("') AND (S_NUMVAR=") + NumeroSQL(parNumVAR)
                            + u')');

    if (parAmbAnterior && QueryOberta(qBD_PYSALAnt)) {
        PreparaCacheBuida(cPYSALAnt_PV, qBD_PYSALAnt, NumTaulaPYSAL);
        PosicionaPrimerNoMenor(qBD_PYSALAnt, cNumTra, parNumTRA);
        RecorreFilesTreballador(qBD_PYSALAnt, cNumTra, parNumTRA,
                                [&](tPYDataSet* parFila) { CopiaRegistreDataSet(parFila, cPYSALAnt_PV); });
        cPYSALAnt_PV->First();
    }
}

// cPYINT_V collects the rows up to parNumVAR and cPYINT is linked to the one of that variation.
// The worker step has to be done before, for dPYTRAx and cPYTRAxAnt_V.
void tPYCalcul::PreparaCachesCalendari(int parNumTRA, int parNumVAR, bool parAmbAnterior)
{
    const QString cINumTra = QStringLiteral("I_NUMTRA");
    PreparaCacheBuida(cPYINT, qBD_PYINT, NumTaulaPYINT);
    PreparaCacheBuida(cPYINT_V, qBD_PYINT, NumTaulaPYINT);
    PosicionaPrimerNoMenor(qBD_PYINT, cINumTra, parNumTRA);
    for (; EsDelTreballador(qBD_PYINT, cINumTra, parNumTRA); qBD_PYINT->Next()) {
        const int numVar = EnterCache(qBD_PYINT, "I_NUMVAR"_camp);
        // The rows are ordered by variation, so the first higher one ends the search.
        if (numVar > parNumVAR)
            break;
        CopiaRegistreDataSet(qBD_PYINT, cPYINT_V);
        if (numVar == parNumVAR)
            VinculaVista(cPYINT, cPYINT_V);
    }
    cPYINT_V->First();

    if (!parAmbAnterior || !QueryOberta(qBD_PYINTAnt))
        return;
    PreparaCacheBuida(cPYINTAnt, qBD_PYINTAnt, NumTaulaPYINT);
    PreparaCacheBuida(cPYINTAnt_V, qBD_PYINTAnt, NumTaulaPYINT);
    tVariacionsTreballadorPY anteriors;
    if (cPYTRAxAnt_V) {
        for (cPYTRAxAnt_V->First(); TeFilaActual(cPYTRAxAnt_V); cPYTRAxAnt_V->Next())
            anteriors.push_back(VariacioTreballadorDeFila(tFilaPYDataSet(*cPYTRAxAnt_V)));
        cPYTRAxAnt_V->First();
    }
    // The variation number is not assumed to be the same in both exercises: the matching one is
    // worked out from the worker's current row and the list of earlier variations. Without a
    // current worker row it is -1.
    const int variacioAnterior =
        TeFilaActual(dPYTRAx) ? DonaVariacioAnyAnterior(VariacioTreballadorDeFila(tFilaPYDataSet(*dPYTRAx)),
                                                  fThread->Exercici().toInt(), &anteriors, true)
                        : -1;
    PosicionaPrimerNoMenor(qBD_PYINTAnt, cINumTra, parNumTRA);
    RecorreFilesTreballador(qBD_PYINTAnt, cINumTra, parNumTRA, [&](tPYDataSet* parFila) {
        CopiaRegistreDataSet(parFila, cPYINTAnt_V);
        if (EnterCache(parFila, "I_NUMVAR"_camp) == variacioAnterior)
            VinculaVista(cPYINTAnt, cPYINTAnt_V);
    });
    cPYINTAnt_V->First();
}

// Copies the worker's rows of a write cache and returns the periods they cover, so the caller can
// leave those periods out of the stored rows. The period text is kept as read, because the callers
// compare it with the same column read the same way. A null write cache gives an empty set.
QSet<QString> tPYCalcul::CopiaFilesEscriptura(tPYDataSet* parEscriptura, tPYDataSet* parCache, const QString& parPrefix,
                                              int parNumTRA)
{
    QSet<QString> periodes;
    if (!parEscriptura)
        return periodes;
    const QByteArray posicio = parEscriptura->GetBookmark();
    const QString campTreballador = parPrefix + QStringLiteral("NUMTRA");
    PosicionaPrimerNoMenor(parEscriptura, campTreballador, parNumTRA);
    RecorreFilesTreballador(parEscriptura, campTreballador, parNumTRA, [&](tPYDataSet* parFila) {
        CopiaRegistreDataSet(parFila, parCache);
        periodes.insert(TextCache(parFila, parPrefix + QStringLiteral("PERIODO")));
    });
    parEscriptura->GotoBookmark(posicio);
    return periodes;
}

// Replacement goes by whole periods here, not row by row as for payslips: one written row for
// period 03 keeps out all stored rows of that period. Written rows are added first and stored ones
// after, so the cache as a whole is not in period order.
void tPYCalcul::PreparaCachesBases(tPYCalcul_TipusCalcul parOperacio, int parNumTRA, int parNumVAR, bool parAmbAnterior)
{
    const QString cCNumTra = QStringLiteral("C_NUMTRA");
    PreparaCacheBuida(dPYLBC_V, qBD_PYLBC, NumTaulaPYLBC);
    PreparaCacheBuida(cPYLBC_PV, qBD_PYLBC, NumTaulaPYLBC);
    // The write cache's periods replace the stored ones.
    const QSet<QString> periodesEscrits = CopiaFilesEscriptura(cw_PYLBC_T, cPYLBC_PV, QStringLiteral("C_"), parNumTRA);
    PosicionaPrimerNoMenor(qBD_PYLBC, cCNumTra, parNumTRA);
    RecorreFilesTreballador(qBD_PYLBC, cCNumTra, parNumTRA, [&](tPYDataSet* parFila) {
        if (periodesEscrits.contains(TextCache(parFila, "C_PERIODO"_camp))
            || !EsFilaDelPeriode(parFila, QStringLiteral("C_"), parOperacio))
            return;
        // The variation's own and later rows count only as the period's ordinary settlement.
        bool copia = EnterCache(parFila, "C_NUMVAR"_camp) < parNumVAR;
        // With parNumVAR 3, the rows of variations 1 and 2 pass with any type. From 3 on, an
        // annual calculation takes L00, and months and arrears take L00 and L13; other periods
        // take none.
        if (!copia) {
            const QString tipus = TextCache(parFila, "C_TIP_LIQ"_camp);
            if (fPeriodeACalcular == tpAny)
                copia = tipus == QLatin1String("L00");
            else if (EsPeriodeMesPY(fPeriodeACalcular) || EsPeriodeAtrassosPY(fPeriodeACalcular))
                copia = tipus == QLatin1String("L00") || tipus == QLatin1String("L13");
        }
        if (copia)
            CopiaRegistreDataSet(parFila, cPYLBC_PV);
    });
    cPYLBC_PV->First();
    const QString codi = TexteCodiPeriodeSou(fPeriodeACalcular);
    VinculaVista(dPYLBC_V, cPYLBC_PV);
    FiltraVista(dPYLBC_V, QStringLiteral("(C_PERIODO='") + codi + QStringLiteral("') AND (C_NUMVAR<=")
                              + NumeroSQL(parNumVAR) + u')');

    const bool mesAnterior = QueryOberta(qBD_PYLBCPeriodeAnterior);
    // The cache is created even when the previous month was not loaded, empty and with PYLBC's
    // structure, so it is not null after this step.
    PreparaCacheBuida(cPYLBC_VPeriodeAnterior, mesAnterior ? qBD_PYLBCPeriodeAnterior : qBD_PYLBC, NumTaulaPYLBC);
    if (mesAnterior) {
        PosicionaPrimerNoMenor(qBD_PYLBCPeriodeAnterior, cCNumTra, parNumTRA);
        for (; EsDelTreballador(qBD_PYLBCPeriodeAnterior, cCNumTra, parNumTRA); qBD_PYLBCPeriodeAnterior->Next()) {
            if (EnterCache(qBD_PYLBCPeriodeAnterior, "C_NUMVAR"_camp) > parNumVAR)
                break;
            CopiaRegistreDataSet(qBD_PYLBCPeriodeAnterior, cPYLBC_VPeriodeAnterior);
        }
        qBD_PYLBCPeriodeAnterior->First();
        cPYLBC_VPeriodeAnterior->First();
    }

    if (parAmbAnterior && QueryOberta(qBD_PYLBCAnt_T)) {
        PreparaCacheBuida(cPYLBCAnt_PV, qBD_PYLBCAnt_T, NumTaulaPYLBC);
        PosicionaPrimerNoMenor(qBD_PYLBCAnt_T, cCNumTra, parNumTRA);
        RecorreFilesTreballador(qBD_PYLBCAnt_T, cCNumTra, parNumTRA,
                                [&](tPYDataSet* parFila) { CopiaRegistreDataSet(parFila, cPYLBCAnt_PV); });
        qBD_PYLBCAnt_T->First();
        cPYLBCAnt_PV->First();
    }
}

void tPYCalcul::PreparaCachesLinies(tPYCalcul_TipusCalcul parOperacio, int parNumTRA)
{
    const QString cLNumTra = QStringLiteral("L_NUMTRA");
    PreparaCacheBuida(dPYLCS_V, qBD_PYLCS, NumTaulaPYLCS);
    PreparaCacheBuida(cPYLCS_PV, qBD_PYLCS, NumTaulaPYLCS);
    PreparaCacheBuida(cPYLCSI_PV, qBD_PYLCS, NumTaulaPYLCS);
    const QSet<QString> periodesEscrits = CopiaFilesEscriptura(cw_PYLCS_T, cPYLCS_PV, QStringLiteral("L_"), parNumTRA);
    // Lines entered by hand (origin "I") apart.
    PosicionaPrimerNoMenor(qBD_PYLCS, cLNumTra, parNumTRA);
    RecorreFilesTreballador(qBD_PYLCS, cLNumTra, parNumTRA, [&](tPYDataSet* parFila) {
        if (ComparaTextCache(parFila, "L_ORIGEN"_camp, u"I") == 0)
            CopiaRegistreDataSet(parFila, cPYLCSI_PV);
        else if (!periodesEscrits.contains(TextCache(parFila, "L_PERIODO"_camp))
                 && EsFilaDelPeriode(parFila, QStringLiteral("L_"), parOperacio))
            CopiaRegistreDataSet(parFila, cPYLCS_PV);
    });
    cPYLCS_PV->First();
    cPYLCSI_PV->First();
    VinculaVista(dPYLCS_V, cPYLCS_PV);
    // Filtered by period only; PreparaVinclesSegonsPeriode adds the limit on L_NUMVAR.
    FiltraVista(dPYLCS_V, QStringLiteral("(L_PERIODO='") + TexteCodiPeriodeSou(fPeriodeACalcular) + QStringLiteral("')"));
}

void tPYCalcul::PreparaCachesValors(int parNumTRA, int parEmpresa)
{
    // By V_ID: the write cache's row replaces the query's of the same key. The company-wide
    // values are those of the worker's company.
    PreparaCacheBuida(dPYVSL_V, qBD_PYVSL, NumTaulaPYVSL);
    // Both cursors start from the first row on each call, because the rows are ordered by V_ID and
    // there is no worker order to search by.
    qBD_PYVSL->First();
    if (cw_PYVSL_T)
        cw_PYVSL_T->First();
    const QString cId = QStringLiteral("V_ID");
    // A null V_NUMTRA marks a company-wide value. It passes for the worker's company, or for any
    // company when the worker step returned -1.
    const auto delTreballador = [&](const tPYDataSet* parFila) {
        const tPYCamp& treballador = parFila->FieldByName(QStringLiteral("V_NUMTRA"));
        if (treballador.IsNull())
            return parEmpresa == -1 || EnterCache(parFila, "V_NUMEMP"_camp) == parEmpresa;
        return treballador.AsInteger() == parNumTRA;
    };
    for (;;) {
        const bool deQuery = TeFilaActual(qBD_PYVSL);
        const bool deEscriptura = TeFilaActual(cw_PYVSL_T);
        if (!deQuery && !deEscriptura)
            break;
        // Read in 64 bits rather than through EnterCache, which narrows to int. The 0 is only a
        // placeholder: deQuery is tested wherever the value is used.
        const qint64 idQuery = deQuery ? qBD_PYVSL->FieldByName(cId).AsInteger() : 0;
        // The stored row goes first only when its key is lower. Stored 10 and 12 with written 12
        // and 15 give 10 stored, then 12 and 15 written.
        if (deQuery && (!deEscriptura || cw_PYVSL_T->FieldByName(cId).AsInteger() > idQuery)) {
            if (delTreballador(qBD_PYVSL))
                CopiaRegistreDataSet(qBD_PYVSL, dPYVSL_V);
            qBD_PYVSL->Next();
        } else {
            if (delTreballador(cw_PYVSL_T))
                CopiaRegistreDataSet(cw_PYVSL_T, dPYVSL_V);
            // The stored row is skipped even if delTreballador turned the written one down, so a
            // value moved to another worker does not show its old row. This has to come before the
            // write cursor moves.
            if (deQuery && cw_PYVSL_T->FieldByName(cId).AsInteger() == idQuery)
                qBD_PYVSL->Next();
            cw_PYVSL_T->Next();
        }
    }
    dPYVSL_V->First();
}

// Moves the three views to another period without filling the caches again. The views have to be
// linked already and dPYTRAx has to stand on the worker's row, whose T_NUMVAR gives the limit. The
// cached rows stay those PreparaCaches chose for its own period.
void tPYCalcul::PreparaVinclesSegonsPeriode(tPeriode parPeriode)
{
    fPeriodeACalcular = parPeriode;
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    const QString variacio = NumeroSQL(dPYTRAx->FieldByName(QStringLiteral("T_NUMVAR")).AsInteger());
    // For period 03 and variation 2, the payslip has to be of variation 2, while bases and lines
    // are shown up to it.
    FiltraVista(dPYSAL, QStringLiteral("(S_PERIODO='") + codi + QStringLiteral("') AND (S_NUMVAR=") + variacio + u')');
    FiltraVista(dPYLBC_V, QStringLiteral("(C_PERIODO='") + codi + QStringLiteral("') AND (C_NUMVAR<=") + variacio + u')');
    FiltraVista(dPYLCS_V, QStringLiteral("(L_PERIODO='") + codi + QStringLiteral("') AND (L_NUMVAR<=") + variacio + u')');
}

// Works on the caller's datasets: the members point at them without owning them, which
// PreparaCacheBuida respects through EsPropi. The worker's full set of variations is loaded only
// for a payslip with a nonzero S_FINVA_IM and a blank E_CALC_FIN.
void tPYCalcul::PreparaCachesPerMantenimentPYSAL(tM72DadesDeThread* parThread, tPYDataSet* parPYTRAx,
                                                 tPYDataSet* parPYSAL, tPYDataSet* parPYINT, tPYDataSet* parPYEMP,
                                                 tPYDataSet* parPYBAS)
{
    dPYTRAx = parPYTRAx;
    dPYSAL = parPYSAL;
    cPYINT = parPYINT;
    cPYEMP = parPYEMP;
    cPYBAS = parPYBAS;
    fThread = parThread;
    const bool liquidaVacances = !parPYSAL->FieldByName(QStringLiteral("S_FINVA_IM")).AsCurrency().isZero();
    if (liquidaVacances && TextCache(parPYEMP, "E_CALC_FIN"_camp).trimmed().isEmpty()) {
        // The worker's payslip fields, from the caller's worker rows when they carry them.
        const auto campNomina = [&](const QString& parCamp) {
            return EnterCache(parPYTRAx->FindField(parCamp) ? parPYTRAx : parPYSAL, parCamp);
        };
        const int treballador = campNomina(QStringLiteral("S_NUMTRA"));
        const int empresa = campNomina(QStringLiteral("S_NUMEMP"));
        DbConnection& connexio = parThread->GetConnexioEmpresa();
        PreparaQueryTreballadors(qBD_PYTRA, connexio, empresa, treballador);
        // Released so that PreparaCacheBuida creates it anew from this query's structure; a reused
        // cache would keep its old columns.
        AlliberaDataSet(cPYTRAx_V);
        PreparaCacheBuida(cPYTRAx_V, qBD_PYTRA, NumTaulaPYTRA);
        for (qBD_PYTRA->First(); TeFilaActual(qBD_PYTRA); qBD_PYTRA->Next())
            CopiaRegistreDataSet(qBD_PYTRA, cPYTRAx_V);
        cPYTRAx_V->First();
        PreparaQueryIncidencies(qBD_PYINT, connexio, empresa, treballador);
        AlliberaDataSet(cPYINT_V);
        PreparaCacheBuida(cPYINT_V, qBD_PYINT, NumTaulaPYINT);
        for (qBD_PYINT->First(); TeFilaActual(qBD_PYINT); qBD_PYINT->Next())
            CopiaRegistreDataSet(qBD_PYINT, cPYINT_V);
        cPYINT_V->First();
    }
}

// ---- Positioning

bool tPYCalcul::PosicionaPYLBC_T(tPYDataSet* parPYLBC_T, int parNumTra, int parNumVar, tPeriode parPeriode,
                                 bool parAtotaLaTaula)
{
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    const auto coincideix = [&] {
        return TeFilaActual(parPYLBC_T) && EnterCache(parPYLBC_T, "C_NUMTRA"_camp) == parNumTra
               && EnterCache(parPYLBC_T, "C_NUMVAR"_camp) == parNumVar
               && ComparaTextCache(parPYLBC_T, "C_PERIODO"_camp, codi) == 0;
    };
    // The current row is tried first, so repeated calls for the same base do not move the cursor.
    if (coincideix())
        return true;
    // Without parAtotaLaTaula the search only goes forward from the current row. A failed search
    // leaves the cursor past the last row.
    if (parAtotaLaTaula)
        parPYLBC_T->First();
    for (; TeFilaActual(parPYLBC_T); parPYLBC_T->Next()) {
        if (coincideix())
            return true;
    }
    return false;
}

bool tPYCalcul::PosicionaPYLCS_T(tPYDataSet* parPYLCS_T, const QString& parL_ORIGEN, const QString& parL_PERIODO,
                                 int parL_NUMEMP, const QString& parL_CCC_SS, const QString& parL_TIP_LIQ,
                                 int parL_ANO_COT, int parL_MES_COT, const QString& parL_REGIMEN,
                                 const QString& parL_NASS, int parL_NUMTRA, int parL_NUMVAR,
                                 bool parBuscarATotaLaTaula, int parL_DIA_INI, int parL_CODIGO)
{
    // Otherwise the search begins at the current row, itself included: to find a further match the
    // caller has to move on first.
    if (parBuscarATotaLaTaula)
        parPYLCS_T->First();
    const auto text = [&](const tPYNomCamp& parCamp) { return TextCache(parPYLCS_T, parCamp); };
    const auto es = [&](const tPYNomCamp& parCamp, QStringView parValor) {
        return ComparaTextCache(parPYLCS_T, parCamp, parValor) == 0;
    };
    const auto enter = [&](const tPYNomCamp& parCamp) { return EnterCache(parPYLCS_T, parCamp); };
    const QString periode = parL_PERIODO.trimmed();
    const QString ccc = parL_CCC_SS.trimmed();
    const QString tipus = parL_TIP_LIQ.trimmed();
    const QString regim = parL_REGIMEN.trimmed();
    const QString nass = parL_NASS.trimmed();
    for (; TeFilaActual(parPYLCS_T); parPYLCS_T->Next()) {
        // A parL_DIA_INI or parL_CODIGO of -1 accepts any start day or code; parL_ORIGEN is
        // compared as given.
        if (es("L_ORIGEN"_camp, parL_ORIGEN) && text("L_PERIODO"_camp).trimmed() == periode
            && enter("L_NUMEMP"_camp) == parL_NUMEMP && es("L_CCC_SS"_camp, ccc)
            && es("L_TIP_LIQ"_camp, tipus) && es("L_REGIMEN"_camp, regim)
            && es("L_NASS"_camp, nass) && enter("L_ANO_COT"_camp) == parL_ANO_COT
            && enter("L_MES_COT"_camp) == parL_MES_COT && enter("L_NUMTRA"_camp) == parL_NUMTRA
            && enter("L_NUMVAR"_camp) == parL_NUMVAR && (parL_DIA_INI == -1 || enter("L_DIA_INI"_camp) == parL_DIA_INI)
            && (parL_CODIGO == -1 || enter("L_CODIGO"_camp) == parL_CODIGO))
            return true;
    }
    return false;
}

bool tPYCalcul::PosicionaPYTRA_T(tPYDataSet* parPYTRA_T, int parNumeroVariacio)
{
    parPYTRA_T->First();
    if (parNumeroVariacio == -1)
        return !parPYTRA_T->IsEmpty();
    // Relies on the order by variation: with 1, 2 and 4, a search for 3 stops on 4 and returns
    // false.
    while (TeFilaActual(parPYTRA_T) && EnterCache(parPYTRA_T, "T_NUMVAR"_camp) < parNumeroVariacio)
        parPYTRA_T->Next();
    return TeFilaActual(parPYTRA_T) && EnterCache(parPYTRA_T, "T_NUMVAR"_camp) == parNumeroVariacio;
}

bool tPYCalcul::PosicionaPYSAL_T(tPYDataSet* parPYSAL_T, int parNumeroVariacio, tPeriode parPeriode)
{
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    // The row's period against the one sought.
    const auto periode = [&] { return ComparaTextCache(parPYSAL_T, "S_PERIODO"_camp, codi); };
    const auto variacio = [&] { return EnterCache(parPYSAL_T, "S_NUMVAR"_camp); };
    // The rows go by period and variation, so the search starts again from the top only if the
    // cursor has passed the target: from period 05 back to 03 it restarts, from 03 on to 05 it
    // goes forward. With -1 the restart finds the period's first row. The worker number is not
    // compared, so the dataset should hold one worker.
    const bool reinicia = !TeFilaActual(parPYSAL_T) || periode() > 0
                          || (periode() == 0 && (parNumeroVariacio == -1 || variacio() > parNumeroVariacio));
    if (reinicia)
        parPYSAL_T->First();
    const auto trobada = [&] {
        return TeFilaActual(parPYSAL_T) && periode() == 0
               && (parNumeroVariacio == -1 || variacio() == parNumeroVariacio);
    };
    while (TeFilaActual(parPYSAL_T) && !trobada())
        parPYSAL_T->Next();
    return trobada();
}

bool tPYCalcul::PosicionaPYINT_T(tPYDataSet* parPYINT_T, int parNumVAR)
{
    // Back to the worker's first row, then over the lower variations; at the end of data the
    // last row is still the current one.
    if (parPYINT_T->IsEmpty())
        return false;
    // The worker is taken from the current row, so the caller has to leave the dataset on one of
    // that worker's rows.
    const int treballador = EnterCache(parPYINT_T, "I_NUMTRA"_camp);
    while (EnterCache(parPYINT_T, "I_NUMTRA"_camp) == treballador) {
        parPYINT_T->Prior();
        if (parPYINT_T->Bof())
            break;
    }
    // One step forward is needed only if the walk crossed into the previous worker; when Bof ended
    // it, the first row is already the worker's.
    if (EnterCache(parPYINT_T, "I_NUMTRA"_camp) != treballador)
        parPYINT_T->Next();
    while (EsDelTreballador(parPYINT_T, QStringLiteral("I_NUMTRA"), treballador)
           && EnterCache(parPYINT_T, "I_NUMVAR"_camp) < parNumVAR)
        parPYINT_T->Next();
    // A missing variation leaves the cursor on the next higher one, or past the worker, and gives
    // false.
    return EsDelTreballador(parPYINT_T, QStringLiteral("I_NUMTRA"), treballador)
           && EnterCache(parPYINT_T, "I_NUMVAR"_camp) == parNumVAR;
}

namespace {

// The definition of each field of a payslip cache's layout (null for a field the table lacks):
// every worker's payslip is cleared field by field, and finding hundreds of names case-folded
// each time costs more than the clearing.
const std::vector<const tM72DefinicioCamp*>& DefinicionsPerCamp(const tM72DefinicioCamps& parDefinicio,
                                                                const tPYDataSet& parPYSAL)
{
    // What the remembered list was built for: a layout, a definition and its number of fields. A
    // change in one of them rebuilds it.
    struct tDefinicions {
        quint64 Estructura = 0;
        const tM72DefinicioCamps* Definicio = nullptr;
        int Comptador = -1;
        std::vector<const tM72DefinicioCamp*> PerCamp;
    };
    // Each thread keeps its own list, so no lock is needed. The list behind the returned reference
    // is overwritten by the next call on the thread with another layout.
    thread_local tDefinicions recordades;
    if (recordades.Estructura != parPYSAL.Estructura() || recordades.Definicio != &parDefinicio
        || recordades.Comptador != parDefinicio.Count()) {
        recordades.PerCamp.assign(size_t(parPYSAL.FieldCount()), nullptr);
        for (int i = 0; i < parPYSAL.FieldCount(); ++i) {
            const int index = parDefinicio.IndexOf(parPYSAL.Field(i).FieldName());
            if (index >= 0)
                recordades.PerCamp[size_t(i)] = parDefinicio.Items(index);
        }
        recordades.Estructura = parPYSAL.Estructura();
        recordades.Definicio = &parDefinicio;
        recordades.Comptador = parDefinicio.Count();
    }
    return recordades.PerCamp;
}

}  // namespace

// Resets the current payslip row by the type of each field. No field is excepted by name, so the
// key columns are reset too when their type is one of those handled.
void tPYCalcul::PosaNullsPYSAL(tM72DadesDeThread* parThread, tPYDataSet* parPYSAL)
{
    const tM72DefinicioCamps& definicio = *parThread->Taules[NumTaulaPYSAL].DefCamps;
    // A row already being edited or inserted stays open for the caller; Post is called at the end
    // only if Edit was called here.
    const bool editava = parPYSAL->State() == dsEdit || parPYSAL->State() == dsInsert;
    if (!editava)
        parPYSAL->Edit();
    const std::vector<const tM72DefinicioCamp*>& definicions = DefinicionsPerCamp(definicio, *parPYSAL);
    for (int i = 0; i < parPYSAL->FieldCount(); ++i) {
        const tM72DefinicioCamp* def = definicions[size_t(i)];
        if (!def)
            continue;
        tPYCamp& camp = parPYSAL->Field(i);
        // Text fields get an empty text instead of null. The second test covers the types declared
        // from tNumeric to tSubcompte, so it depends on the order of that enumeration; other types
        // keep their value.
        if (def->Tipus == tCaracter)
            camp.SetAsString(QString());
        else if (def->Tipus >= tNumeric && def->Tipus <= tSubcompte) {
            // Null only where the definition admits it, otherwise 0.
            if (def->Constraints == tcAdmetNull)
                camp.Clear();
            else
                camp.SetAsInteger(0);
        }
    }
    if (!editava)
        parPYSAL->Post();
}
