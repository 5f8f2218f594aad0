// The writing section of tPYCalcul: the previous results of the calculated workers deleted,
// the write caches inserted, the incomplete settlements marked, the withholding figures and
// seizure values updated, all as one unit of work.

#include "PY.Calcul.BD.h"

#include "DbConnection.h"
#include "DbRowInserter.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "PY.DataSet.h"
#include "PayrollSchema.h"

#include <QSet>

#include <algorithm>

namespace {

const QString cSaltLiniaEscriptura = QStringLiteral("\r\n");

// The numbers are integers turned into digits, so they need no quoting inside the SQL. The list
// must not be empty: IN () is not valid SQL.
QString LlistaNumeros(const QList<qint64>& parNumeros)
{
    QStringList textos;
    textos.reserve(parNumeros.size());
    for (qint64 numero : parNumeros)
        textos << QString::number(numero);
    return textos.join(u',');
}


// The field's value is one of the numbers: runs of three or more consecutive numbers go as
// ranges, which the engine checks at once instead of against every number of the list.
QString CondicioNumeros(const QString& parCamp, const QList<qint64>& parNumeros)
{
    // Sorted and without duplicates, since a run is recognised by each number being the previous
    // one plus 1.
    QList<qint64> numeros = parNumeros;
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    QStringList rangs;
    QList<qint64> solts;
    for (qsizetype i = 0; i < numeros.size();) {
        qsizetype j = i;
        while (j + 1 < numeros.size() && numeros.at(j + 1) == numeros.at(j) + 1)
            ++j;
        // j - i is 2 for three numbers. For 1, 2, 3, 7, 8 the result is a BETWEEN 1 AND 3 joined
        // by OR to an IN (7,8).
        if (j - i >= 2)
            rangs << u'(' + parCamp + QStringLiteral(" BETWEEN ") + QString::number(numeros.at(i))
                         + QStringLiteral(" AND ") + QString::number(numeros.at(j)) + u')';
        else
            solts << numeros.mid(i, j - i + 1);
        i = j + 1;
    }
    // Without runs the caller's list goes as it came, in its order and with its duplicates, which
    // do not change what IN matches.
    if (rangs.isEmpty())
        return u'(' + parCamp + QStringLiteral(" IN (") + LlistaNumeros(parNumeros) + QStringLiteral("))");
    if (!solts.isEmpty())
        rangs << u'(' + parCamp + QStringLiteral(" IN (") + LlistaNumeros(solts) + QStringLiteral("))");
    // The outer parentheses are needed because callers join this text with AND, which binds
    // tighter than OR.
    return u'(' + rangs.join(QStringLiteral(" OR ")) + u')';
}

// The payslips of the workers and variations (parVariacions: worker * 1000 + variation): the
// workers of each variation as CondicioNumeros gives them, which the engine reads at once where
// a list of every pair's number costs it a comparison per pair.
QString CondicioNomines(const QList<qint64>& parVariacions)
{
    // Two parallel lists: position i of treballadors holds the workers of variation i, in order of
    // first appearance.
    QList<qint64> variacions;
    QList<QList<qint64>> treballadors;
    for (qint64 numero : parVariacions) {
        // The number 12345003 splits into worker 12345 and variation 3, which holds while
        // variations stay below 1000.
        const qint64 variacio = numero % 1000;
        qsizetype grup = variacions.indexOf(variacio);
        if (grup < 0) {
            grup = variacions.size();
            variacions << variacio;
            treballadors << QList<qint64>();
        }
        treballadors[grup] << numero / 1000;
    }
    QStringList grups;
    for (qsizetype i = 0; i < variacions.size(); ++i)
        grups << QStringLiteral("((S_NUMVAR=") + QString::number(variacions.at(i)) + QStringLiteral(") AND ")
                     + CondicioNumeros(QStringLiteral("S_NUMTRA"), treballadors.at(i)) + u')';
    return u'(' + grups.join(QStringLiteral(" OR ")) + u')';
}

// The settlement types of the period's rows; empty for an extra pay (every type).
QString CondicioTipusLiquidacio(const QString& parPrefix, tPeriode parPeriode, int parExercici)
{
    // The returned text ends in AND, so the caller must always put another condition after it. The
    // prefix lets the same rule serve the C_ and L_ columns.
    const QString tipus = parPrefix + QStringLiteral("TIP_LIQ");
    if (parPeriode == tpAny)
        return u'(' + tipus + QStringLiteral("='L00') AND");
    // The year condition keeps rows of earlier contribution years out of the delete when a month
    // is calculated again.
    if (EsPeriodeMesPY(parPeriode))
        return QStringLiteral("((%1='L00') OR (%1='L13')) AND (%2ANO_COT>=%3) AND")
            .arg(tipus, parPrefix, QString::number(parExercici));
    if (EsPeriodeAtrassosPY(parPeriode))
        return u'(' + tipus + QStringLiteral("='L03') AND");
    return QString();
}

}  // namespace

// Cuts 1050 rows in batches of 500 into {0,500}, {500,500} and {1000,50}. No rows give no batches.
// parMida must be positive, as a size of 0 would never advance the loop.
QVector<tPYLotFiles> DonaLotsFiles(int parFiles, int parMida)
{
    QVector<tPYLotFiles> lots;
    for (int primera = 0; primera < parFiles; primera += parMida)
        lots.append({primera, qMin(parMida, parFiles - primera)});
    return lots;
}

// Builds one delete for each of PYSAL, PYLBC and PYLCS. Payslips are matched by worker and
// variation, the lines of the other two tables by worker alone. Both lists must hold at least one
// number.
QStringList DonaSentenciesEsborratResultats(tPYCalcul_TipusCalcul parOperacio, tPeriode parPeriode, int parExercici,
                                            int parEmpresa, const QList<qint64>& parTreballadors,
                                            const QList<qint64>& parVariacions)
{
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    const QString empresa = QString::number(parEmpresa);

    QString liquidacio = CondicioTipusLiquidacio(QStringLiteral("C_"), parPeriode, parExercici);
    // Besides the company's own rows, this takes rows stored under a company that the worker and
    // variation no longer have in PYTRA. If a worker has moved from company 1 to company 2,
    // calculating in 2 also removes the rows left under 1, while rows of a company still in PYTRA
    // stay.
    liquidacio += QStringLiteral(" ((C_NUMEMP=") + empresa + QStringLiteral(") OR ")
                  + QStringLiteral("(C_NUMEMP NOT IN (SELECT T_NUMEMP FROM PYTRA ") + cSaltLiniaEscriptura
                  + QStringLiteral("WHERE T_NUMERO=C_NUMTRA AND T_NUMVAR=C_NUMVAR))) AND");

    // Lines whose L_ORIGEN is not 'C' survive a recalculation; only the tPYctc_Esborrar operation
    // removes them as well.
    QString linia = parOperacio == tPYctc_Esborrar ? QString() : QStringLiteral("(L_ORIGEN='C') AND");
    const QString tipusLinia = CondicioTipusLiquidacio(QStringLiteral("L_"), parPeriode, parExercici);
    if (!tipusLinia.isEmpty())
        linia += cSaltLiniaEscriptura + tipusLinia;
    linia += QStringLiteral(" ((L_NUMEMP = ") + empresa + QStringLiteral(") OR ")
             + QStringLiteral("(L_NUMEMP NOT IN (SELECT T_NUMEMP FROM PYTRA ") + cSaltLiniaEscriptura
             + QStringLiteral("WHERE T_NUMERO=L_NUMTRA AND T_NUMVAR=L_NUMVAR))) AND");

    return {QStringLiteral("DELETE FROM PYSAL WHERE (S_PERIODO='") + codi + QStringLiteral("') AND") + cSaltLiniaEscriptura
                + CondicioNomines(parVariacions),
            QStringLiteral("DELETE FROM PYLBC") + cSaltLiniaEscriptura + QStringLiteral("WHERE ") + liquidacio + cSaltLiniaEscriptura
                + QStringLiteral("(C_PERIODO='") + codi + QStringLiteral("') AND") + cSaltLiniaEscriptura
                + CondicioNumeros(QStringLiteral("C_NUMTRA"), parTreballadors),
            QStringLiteral("DELETE FROM PYLCS") + cSaltLiniaEscriptura + QStringLiteral("WHERE ") + linia + cSaltLiniaEscriptura
                + QStringLiteral("(L_PERIODO='") + codi + QStringLiteral("') AND") + cSaltLiniaEscriptura
                + CondicioNumeros(QStringLiteral("L_NUMTRA"), parTreballadors)};
}

// Gives one row per settlement: its lines in state 'B', all its lines, and those whose C_IND_CONS
// is not '*'. The {fn ...} escapes have to be expanded for the engine before the text is run.
QString DonaConsultaEstatLiquidacions(tPeriode parPeriode)
{
    QStringList linies{
        QStringLiteral("SELECT C_CCC_SS,C_TIP_LIQ,C_ANO_COT,C_MES_COT,SUM({fn IIF((C_ESTADO='B'),1,0)} ) AS BASE,"
                       "COUNT(*) AS TOTAL,"),
        QStringLiteral("SUM({fn IIF((C_IND_CONS<>'*'),1,0)} ) AS NO_CONCILIADOS"),
        QStringLiteral("FROM PYLBC"),
        QStringLiteral("WHERE (C_PERIODO=:pC_PERIODO) AND"),
        QStringLiteral("(C_NUMEMP=:pC_NUMEMP)")};
    // The type filter is appended to the last line of the WHERE, so it has to come before the
    // GROUP BY line is added.
    if (EsPeriodeMesPY(parPeriode))
        linies.last() += QStringLiteral(" AND ((C_TIP_LIQ = 'L00') OR (C_TIP_LIQ = 'L13'))");
    else if (EsPeriodeAtrassosPY(parPeriode))
        linies.last() += QStringLiteral(" AND (C_TIP_LIQ = 'L03')");
    linies << QStringLiteral("GROUP BY C_CCC_SS,C_TIP_LIQ,C_ANO_COT,C_MES_COT");
    return linies.join(cSaltLiniaEscriptura);
}

// Opens a real transaction when there is none and a savepoint inside the current one otherwise.
// This lets EscriuaBD work on its own or nested in EscriuResultatsCalcul without committing the
// outer work.
tPYTransaccioEscriptura::tPYTransaccioEscriptura(DbConnection& parConnexio, const QString& parNom)
    : fConnexio(parConnexio), fNom(parNom)
{
    if (fConnexio.InTransaction()) {
        fConnexio.ExecSQL(QStringLiteral("SAVEPOINT ") + fNom);
    } else {
        fConnexio.StartTransaction();
        fPropia = true;
    }
}

// A unit left without Accepta, through an exception or an early return, is undone here. The error
// of the undo is swallowed because a destructor that throws while another exception is unwinding
// ends the program.
tPYTransaccioEscriptura::~tPYTransaccioEscriptura()
{
    if (!fAcabada) {
        try {
            Desfes();
        } catch (const EM72Error&) {
            // The error that left the unit is the one the caller sees.
        }
    }
}

void tPYTransaccioEscriptura::Accepta()
{
    if (fPropia)
        fConnexio.Commit();
    else
        fConnexio.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + fNom);
    // Set after the commit or release has succeeded, so if that call throws, the destructor still
    // undoes the unit.
    fAcabada = true;
}

void tPYTransaccioEscriptura::Desfes()
{
    // Set before the attempt, so a rollback that fails is not tried again by the destructor.
    fAcabada = true;
    if (fPropia) {
        if (fConnexio.InTransaction())
            fConnexio.Rollback();
    } else if (fConnexio.InTransaction()) {
        // Undoes the work done since the savepoint; the outer transaction stays open with what it
        // had written before.
        fConnexio.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + fNom);
    }
}

// ---- Writing

namespace {

// One positional statement per row of a batch: values typed by the definition of the field.
QVariant ValorParametreEscriptura(const tM72DefinicioCamp& parDef, const tPYCamp* parCamp)
{
    if (parDef.Constraints == tcPrimaryKeyGenerator)
        return QVariant();  // the database fills the key
    // A column missing from the cache goes as null, and so does an empty field that admits null.
    // An empty text or number in a field that does not admit it continues to the switch and takes
    // the value its conversion gives.
    if (!parCamp || (parCamp->IsNull() && parDef.Constraints == tcAdmetNull))
        return QVariant();
    switch (parDef.Tipus) {
    case tCaracter:
    case tMemorandum:
        return parCamp->AsString();
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte:
        // The definition decides, not the content: a numeric field with decimals goes as currency,
        // one without them as an integer.
        if (parDef.Decimals > 0)
            return parCamp->AsCurrency().toVariant();
        return parCamp->AsInteger();
    case tData:
    case tHora:
    case tDataHora:
        // An empty date goes as null even when the field does not admit null.
        if (parCamp->IsNull())
            return QVariant();
        return parDef.Tipus == tData ? QVariant(parCamp->AsDate()) : QVariant(parCamp->AsDateTime());
    default:
        return QVariant();
    }
}

QString CodiPeriodeFila(const tPYDataSet* parFila, const QString& parCamp)
{
    return parFila->FieldByName(parCamp).AsString();
}

int EnterFila(const tPYDataSet* parFila, const QString& parCamp)
{
    return int(parFila->FieldByName(parCamp).AsInteger());
}

// The workers of one company and period whose previous results go, in cw_PYTRA's order.
struct tGrupEsborrat {
    int Empresa = 0;
    tPeriode Periode = tpNoSeleccionat;
    // Both lists grow together, one entry per row of cw_PYTRA, so a batch takes the same positions
    // from each.
    QList<qint64> Treballadors;
    QList<qint64> Variacions;
};

}  // namespace

// Inserts the rows that the cache shows under its current filter, with the columns of the target
// table's definition. A null or empty cache returns before any transaction is opened. Caches are
// matched by field name, so a column they lack is written as null.
void tPYCalcul::EscriuaBD(tM72DadesDeThread* parThread, tPYDataSet* parOrigen, int parNumTaulaDesti)
{
    if (!parOrigen || parOrigen->IsEmpty())
        return;
    const tM72DefTaula& taula = parThread->Taules[parNumTaulaDesti];
    const tM72DefinicioCamps& definicio = *taula.DefCamps;
    DbConnection& connexio = parThread->GetConnexioEmpresa();
    const bool linies = parNumTaulaDesti == NumTaulaPYLBC;

    std::vector<const tPYCamp*> camps;
    // Looked up once for all the rows. The position in this list is the position in the
    // definition, which the row loop relies on.
    for (int i = 0; i < definicio.Count(); ++i)
        camps.push_back(parOrigen->FindField(definicio.Items(i)->NomCamp));

    tPYTransaccioEscriptura unitat(connexio, QStringLiteral("PY_ESCRIU_TAULA"));
    // Each period and company numbers its own lines after its highest stored one, read in the
    // same transaction (the rows written so far count, nothing is committed for it).
    QHash<QString, int> seguentLinia;
    // Hands out the next C_LINEA for the current row's period and company. The database is asked
    // once for each pair and the count goes on in memory: with 57 as the highest stored line, the
    // rows get 58, 59 and so on.
    const auto donaLinia = [&]() {
        const QString periode = CodiPeriodeFila(parOrigen, QStringLiteral("C_PERIODO"));
        const int empresa = EnterFila(parOrigen, QStringLiteral("C_NUMEMP"));
        const QString clau = periode + u'|' + QString::number(empresa);
        auto linia = seguentLinia.find(clau);
        if (linia == seguentLinia.end()) {
            tM72ArrayOfVariant valors;
            DonaValorsSQL(QStringLiteral("SELECT MAX(C_LINEA) FROM PYLBC WHERE (C_PERIODO=:pC_PERIODO) AND "
                                         "(C_NUMEMP=:pC_NUMEMP)"),
                          DbParams({{QStringLiteral("pC_PERIODO"), periode}, {QStringLiteral("pC_NUMEMP"), empresa}}),
                          &connexio, valors);
            // MAX over no rows is null, which counts as 0, so the first line is 1.
            const qint64 maxim = valors.isEmpty() || !valors.first().isValid() || valors.first().isNull()
                                     ? 0
                                     : valors.first().toLongLong();
            linia = seguentLinia.insert(clau, maxim + 1 > 0 ? int(maxim + 1) : 1);
        }
        // Returns the number and leaves the following one stored in the hash.
        return linia.value()++;
    };

    // The rows go as the engine takes them fastest (on Firebird one compiled request for all).
    QStringList columnes;
    // The names follow the definition's order, the same in which the row loop adds its values; the
    // two must stay aligned.
    for (int i = 0; i < definicio.Count(); ++i)
        columnes << definicio.Items(i)->NomCamp;
    DbRowInserter insercio(connexio, taula.Nom, columnes);
    for (parOrigen->First(); !parOrigen->Eof(); parOrigen->Next()) {
        QVariantList valors;
        valors.reserve(definicio.Count());
        for (int i = 0; i < definicio.Count(); ++i) {
            const tM72DefinicioCamp& def = *definicio.Items(i);
            if (linies && def.NomCamp == QLatin1String("C_LINEA"))
                valors << donaLinia();
            else
                valors << ValorParametreEscriptura(def, camps[size_t(i)]);
        }
        insercio.Add(valors);
    }
    // Finished before Accepta, so an error while completing the insert still undoes the table's
    // rows.
    insercio.Finish();
    unitat.Accepta();
}

// Sets all the lines of a settlement to state 'B' when it is found incomplete. It judges by the
// stored PYLBC rows, so the new lines must be written first, and the change reaches lines of
// workers outside this calculation too.
void tPYCalcul::MarcaSiCalLiquidacioCompletaComAEstatBASES(DbConnection& parConnexio, int parNumEmpresa,
                                                           tPeriode parPeriode)
{
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    tPYTransaccioEscriptura unitat(parConnexio, QStringLiteral("PY_MARCA_BASES"));
    struct tLiquidacio {
        QVariant Compte, Tipus, Any, Mes;
    };
    // The settlements are collected first and the query is closed at the end of its block, so the
    // updates do not run on PYLBC while it is still being read.
    QVector<tLiquidacio> incompletes;
    {
        const QString sql = ExpandeixEscapesSQL(DonaConsultaEstatLiquidacions(parPeriode), EngineDeConnexio(parConnexio));
        auto grups = parConnexio.Open(sql, DbParams({{QStringLiteral("pC_PERIODO"), codi},
                                                     {QStringLiteral("pC_NUMEMP"), parNumEmpresa}}));
        while (grups->Next()) {
            const qint64 base = grups->Value(QStringLiteral("BASE")).toLongLong();
            const qint64 total = grups->Value(QStringLiteral("TOTAL")).toLongLong();
            const qint64 noConciliats = grups->Value(QStringLiteral("NO_CONCILIADOS")).toLongLong();
            // A settlement is left alone when each line is reconciled and the lines are all in 'B'
            // or none is. With 3 of 10 in 'B' it is marked, and so is one with 0 of 10 and a
            // single line not reconciled.
            if (noConciliats < 1 && (base == 0 || base == total))
                continue;
            incompletes.append({grups->Value(QStringLiteral("C_CCC_SS")), grups->Value(QStringLiteral("C_TIP_LIQ")),
                                grups->Value(QStringLiteral("C_ANO_COT")), grups->Value(QStringLiteral("C_MES_COT"))});
        }
    }
    for (const tLiquidacio& liquidacio : incompletes) {
        parConnexio.ExecSQL(
            QStringLiteral("UPDATE PYLBC SET C_ESTADO='B'\r\nWHERE (C_PERIODO=:pC_PERIODO) AND (C_NUMEMP=:pC_NUMEMP) AND "
                           "(C_CCC_SS=:pC_CCC_SS) AND (C_TIP_LIQ=:pC_TIP_LIQ) AND (C_ANO_COT=:pC_ANO_COT) AND "
                           "(C_MES_COT=:pC_MES_COT)"),
            DbParams({{QStringLiteral("pC_PERIODO"), codi},
                      {QStringLiteral("pC_NUMEMP"), parNumEmpresa},
                      {QStringLiteral("pC_CCC_SS"), liquidacio.Compte},
                      {QStringLiteral("pC_TIP_LIQ"), liquidacio.Tipus},
                      {QStringLiteral("pC_ANO_COT"), liquidacio.Any},
                      {QStringLiteral("pC_MES_COT"), liquidacio.Mes}}));
    }
    unitat.Accepta();
}

// Updates the withholding figures of each row in cw_PYTRA. It opens no unit of its own, so undoing
// it depends on the one opened by EscriuResultatsCalcul.
void tPYCalcul::fEscriuPYTRA()
{
    if (!cw_PYTRA)
        return;
    // The same list builds the SET clause and the values of each row, which keeps names and
    // positions in step when a column is added.
    static const QStringList cImports{QStringLiteral("T_REF_DEVN"), QStringLiteral("T_REF_PREV"),
                                      QStringLiteral("T_REV_DEVN"), QStringLiteral("T_REV_PREV"),
                                      QStringLiteral("T_RSS_DEVN"), QStringLiteral("T_RSS_PREV"),
                                      QStringLiteral("T_RED_RA18"), QStringLiteral("T_RED_MPF"),
                                      QStringLiteral("T_RES_RED"),  QStringLiteral("T_CRE_DEVN"),
                                      QStringLiteral("T_CRE_PREV"), QStringLiteral("T_RET_IRPF")};
    QStringList assignacions{QStringLiteral("T_POR_REFI=?")};
    for (const QString& camp : cImports)
        assignacions << camp + QStringLiteral("=?");
    const QString sentencia = QStringLiteral("UPDATE PYTRA") + cSaltLiniaEscriptura + QStringLiteral("SET ") + assignacions.join(u',')
                              + cSaltLiniaEscriptura + QStringLiteral("WHERE (T_NUMERO=?) and (T_NUMVAR=?)");
    DbConnection& connexio = fThread->GetConnexioEmpresa();
    cw_PYTRA->First();
    for (const tPYLotFiles& lot : DonaLotsFiles(cw_PYTRA->RecordCount(), cPYFilesLotActualitzacio)) {
        // The cursor is not moved back between batches: each one continues at the row where the
        // previous one stopped.
        for (int fila = 0; fila < lot.Files; ++fila, cw_PYTRA->Next()) {
            const tPYCamp& refi = cw_PYTRA->FieldByName(QStringLiteral("T_POR_REFI"));
            // An empty T_POR_REFI is stored as null, while the other amounts go through AsCurrency
            // without that check.
            QVariantList valors{refi.IsNull() ? QVariant() : refi.AsCurrency().toVariant()};
            for (const QString& camp : cImports)
                valors << cw_PYTRA->FieldByName(camp).AsCurrency().toVariant();
            // The two keys go last because their marks are in the WHERE, after those of the SET.
            valors << cw_PYTRA->FieldByName(QStringLiteral("T_NUMERO")).AsInteger()
                   << cw_PYTRA->FieldByName(QStringLiteral("T_NUMVAR")).AsInteger();
            connexio.ExecSQLPositional(sentencia, valors);
        }
    }
}

// Runs the whole writing as one unit, in an order that matters. The old results are deleted before
// the new rows go in, since the delete conditions would match these too. Settlements are marked
// after their lines are stored, because the marking reads the table. The steps called here open
// savepoints inside this unit, so a failure in a later one also undoes the earlier ones.
void tPYCalcul::EscriuResultatsCalcul(tPYCalcul_TipusCalcul parOperacio)
{
    if (!cw_PYTRA)
        return;
    tPYTransaccioEscriptura unitat(fThread->GetConnexioEmpresa(), QStringLiteral("PY_ESCRIU_RESULTATS"));
    const QSet<int> empreses = EsborraResultatsAnteriors(parOperacio);
    EscriuaBD(fThread, cw_PYSAL, NumTaulaPYSAL);
    EscriuaBD(fThread, cw_PYLBC_T, NumTaulaPYLBC);
    EscriuLiniesDeLesEmpreses(empreses);
    if (!fDatasetsExterns)
        MarcaLiquidacionsEscrites();
    fEscriuPYTRA();
    EscriuValorsEmbargament();
    unitat.Accepta();

    // The caches are emptied only after the unit is accepted; if the writing fails, the exception
    // leaves before this point and they keep their rows.
    for (tPYDataSet* cache : {cw_PYSAL, cw_PYLBC_T, cw_PYLCS_T, cw_PYTRA, cw_PYVSL_T}) {
        if (cache)
            cache->EmptyDataSet();
    }
    // These periods belong to the workers just written; EsborraResultatsAnteriors needed them
    // until now.
    fPeriodesPreparats.clear();
}

// Groups the workers by company and period, deletes their stored results in batches, and returns
// the companies found, which EscriuLiniesDeLesEmpreses uses as its filter.
QSet<int> tPYCalcul::EsborraResultatsAnteriors(tPYCalcul_TipusCalcul parOperacio)
{
    // Each company and period of the workers gets its own delete conditions.
    QVector<tGrupEsborrat> grups;
    QSet<int> empreses;
    for (cw_PYTRA->First(); !cw_PYTRA->Eof(); cw_PYTRA->Next()) {
        const int empresa = EnterFila(cw_PYTRA, QStringLiteral("T_NUMEMP"));
        const qint64 treballador = EnterFila(cw_PYTRA, QStringLiteral("T_NUMERO"));
        // The same worker * 1000 + variation number is the key of the prepared periods and the
        // input of CondicioNomines. A worker without a prepared period takes the one being
        // calculated.
        const qint64 variacio = treballador * 1000 + EnterFila(cw_PYTRA, QStringLiteral("T_NUMVAR"));
        const tPeriode periode = fPeriodesPreparats.value(variacio, fPeriodeACalcular);
        empreses.insert(empresa);
        auto grup = std::find_if(grups.begin(), grups.end(), [&](const tGrupEsborrat& parGrup) {
            return parGrup.Empresa == empresa && parGrup.Periode == periode;
        });
        if (grup == grups.end()) {
            grups.append({empresa, periode, {}, {}});
            // append may move the elements of the vector, so the iterator is taken again instead
            // of reusing the old one.
            grup = grups.end() - 1;
        }
        grup->Treballadors << treballador;
        grup->Variacions << variacio;
    }
    DbConnection& connexio = fThread->GetConnexioEmpresa();
    const int exercici = fThread->Exercici().toInt();
    for (const tGrupEsborrat& grup : grups) {
        // Batches limit the length of the number lists in the SQL. Each batch runs the three
        // deletes with its own workers.
        for (const tPYLotFiles& lot : DonaLotsFiles(int(grup.Treballadors.size()), cPYFilesLotEsborrat)) {
            const QStringList sentencies =
                DonaSentenciesEsborratResultats(parOperacio, grup.Periode, exercici, grup.Empresa,
                                                grup.Treballadors.mid(lot.Primera, lot.Files),
                                                grup.Variacions.mid(lot.Primera, lot.Files));
            for (const QString& sentencia : sentencies)
                connexio.ExecSQL(sentencia);
        }
    }
    return empreses;
}

void tPYCalcul::EscriuLiniesDeLesEmpreses(const QSet<int>& parEmpreses)
{
    // Lines of another company than the workers' stay where they are.
    if (!cw_PYLCS_T)
        return;
    // EscriuaBD goes through the rows the filter lets pass, so each company's lines are inserted
    // in a call of its own. A company without lines gives an empty cache and writes nothing.
    for (int empresa : parEmpreses) {
        cw_PYLCS_T->SetFilter(QStringLiteral("(L_NUMEMP=") + QString::number(empresa) + u')');
        cw_PYLCS_T->SetFiltered(true);
        EscriuaBD(fThread, cw_PYLCS_T, NumTaulaPYLCS);
    }
    // Removed once all the companies are written, so that whoever uses the cache next sees all its
    // rows again.
    cw_PYLCS_T->SetFiltered(false);
    cw_PYLCS_T->SetFilter(QString());
}

void tPYCalcul::MarcaLiquidacionsEscrites()
{
    // Every settlement of the write cache's companies and periods.
    if (!cw_PYLBC_T)
        return;
    // Many lines share a period and company; the key lets each pair be checked once, at its first
    // line.
    QSet<QString> marcades;
    for (cw_PYLBC_T->First(); !cw_PYLBC_T->Eof(); cw_PYLBC_T->Next()) {
        const int empresa = EnterFila(cw_PYLBC_T, QStringLiteral("C_NUMEMP"));
        const QString periode = CodiPeriodeFila(cw_PYLBC_T, QStringLiteral("C_PERIODO"));
        const QString clau = periode + u'|' + QString::number(empresa);
        if (marcades.contains(clau))
            continue;
        marcades.insert(clau);
        MarcaSiCalLiquidacioCompletaComAEstatBASES(fThread->GetConnexioEmpresa(), empresa, PeriodeSouDeCodi(periode));
    }
}

// Stores the amount and end date of the cached values whose V_CONCEPTO is 30; the other rows are
// skipped without an update. Like the PYTRA update, it relies on the caller's unit.
void tPYCalcul::EscriuValorsEmbargament()
{
    if (!cw_PYVSL_T)
        return;
    const QString sentencia = QStringLiteral("UPDATE PYVSL") + cSaltLiniaEscriptura
                              + QStringLiteral("SET V_IMPORTE=?,V_FECH_FIN=?") + cSaltLiniaEscriptura + QStringLiteral("WHERE (V_ID=?)");
    DbConnection& connexio = fThread->GetConnexioEmpresa();
    QVector<QVariantList> files;
    for (cw_PYVSL_T->First(); !cw_PYVSL_T->Eof(); cw_PYVSL_T->Next()) {
        if (EnterFila(cw_PYVSL_T, QStringLiteral("V_CONCEPTO")) != 30)
            continue;
        const tPYCamp& import = cw_PYVSL_T->FieldByName(QStringLiteral("V_IMPORTE"));
        const tPYCamp& fi = cw_PYVSL_T->FieldByName(QStringLiteral("V_FECH_FIN"));
        // The order is that of the marks in the statement: amount, end date and, for the WHERE,
        // V_ID. Empty amounts and dates stay null instead of becoming a zero or a default date.
        files.append({import.IsNull() ? QVariant() : import.AsCurrency().toVariant(),
                      fi.IsNull() ? QVariant() : QVariant(fi.AsDate()),
                      cw_PYVSL_T->FieldByName(QStringLiteral("V_ID")).AsInteger()});
    }
    // The batches are cut over the collected rows, not over the cache, whose record count includes
    // the skipped ones.
    for (const tPYLotFiles& lot : DonaLotsFiles(int(files.size()), cPYFilesLotActualitzacio)) {
        for (int i = lot.Primera; i < lot.Primera + lot.Files; ++i)
            connexio.ExecSQLPositional(sentencia, files[i]);
    }
}
