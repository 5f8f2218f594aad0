/*
 * Builds the payee rows of model 190 returns from two sources, the payees ledger and the payroll
 * lines. The ledger path folds consecutive query rows of one payee key into a single row and hands
 * it to a callback. The payroll path finds the open returns, fetches the lines of each company's
 * tax id, gathers them in memory per payee, key, subkey and accrual year, and then writes each
 * return in its own transaction, ending with the recalculation of its header. Both paths share one
 * list of amount fields, so a row carries the whole set even where an amount is zero.
 */
#include "TX.Importacio190.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"
#include "PY.Dades190.h"
#include "TX.Declaracio190.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.Importacio111.h"
#include "TX.ImportacioGermans.h"
#include "TX.Perceptors.Claus.h"

#include <QHash>
#include <optional>
#include <QSet>

namespace {

// Built on the first call and then shared by reference. A caller that needs a shorter list has to
// work on a copy, as EscriuDeclaracioNomina does for the years before 2017.
const QStringList& Imports190()
{
    static const QStringList c = [] {
        QStringList l;
        for (const char* camp : cImports190)
            l << QLatin1String(camp);
        return l;
    }();
    return c;
}

// Pairs each ledger column with its field in TX190A. The last flag is true for the two fields that
// this unit handles as integers, the subkey and the accrual year. Modality is left out because the
// 190 has one row for all the modalities of a payee.
constexpr tTXProcessosImportacioPerceptors::tCampClau cClau190[] = {{"P_NIF_PER", "R_NIF_DEC", 9, 17, false},
                                                                     {"P_CLAVE", "R_CLAVE", 18, 18, false},
                                                                     {"P_SUBCLAVE", "R_SUBCLAVE", 19, 20, true},
                                                                     {"P_EJER_DEV", "R_EJER_DEV", 21, 24, true}};
constexpr tTXTipusImportacionsDisponibles cOrigensResum190[] = {tTXImportacio_SALARO7M61, tTXImportacio_SALARO7};
// The ledger's sums per modality: the importer gathers a payee's modalities into one row.
constexpr tTXProcessosImportacioPerceptors::tDeclaracio cImportacio190{
    "190", &Recalcula190, cImports190, "", cClau190,
    "SELECT P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_EJER_DEV,P_MODALID,"
    "SUM(COALESCE(P_BASE_RET,0.00)),SUM(COALESCE(P_IMP_RET,0.00)) FROM TXPER WHERE (P_MODELO=190) ",
    "GROUP BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_EJER_DEV,P_MODALID "
    "ORDER BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_EJER_DEV",
    {}, cOrigensResum190};

// The personal data a payroll line carries, field of TX190A -> field of the line.
const QList<std::pair<const char*, const char*>>& DadesPersonals()
{
    // This one list drives both the reading in AcumulaLinia and, through CampsPersonals, the
    // columns of the UPDATE and INSERT. A pair added here reaches all of them, but it is converted
    // to an integer unless AcumulaLinia gives it a case of its own, and a row without personal
    // data gets integer 0 in it.
    static const QList<std::pair<const char*, const char*>> d = {
        {"R_ANO_NAC", "L_F_NACI"},    {"R_SIT_FAM", "L_SITUFAM"},   {"R_NIF_CONY", "L_NIFCON"},
        {"R_MINUSV", "L_MINUSV"},     {"R_PEN_COM", "L_PENCOMP"},   {"R_ANU_ALI", "L_ANUHIJO"},
        {"R_HM3A", "L_HM3"},          {"R_HM3AENT", "L_HM3ENT"},    {"R_COMPHIJ1", "L_COMPHIJ1"},
        {"R_COMPHIJ2", "L_COMPHIJ2"}, {"R_COMPHIJ3", "L_COMPHIJ3"}, {"R_H3365", "L_HMI3365"},
        {"R_H3365ENT", "L_HM33ENT"},  {"R_HMOVR", "L_HMOVRED"},     {"R_HMOVRENT", "L_HMVRDENT"},
        {"R_H65M", "L_HMIM65"},       {"R_H65MENT", "L_HMI65ENT"},  {"R_AM75A", "L_AM75"},
        {"R_AM75AENT", "L_AM75ENT"},  {"R_A75MA", "L_A75M"},        {"R_A75MAENT", "L_A75MENT"},
        {"R_A3365", "L_AMI3365"},     {"R_A3365ENT", "L_A3365ENT"}, {"R_AMOVR", "L_AMOVRED"},
        {"R_AMOVRENT", "L_AMVRDENT"}, {"R_A65M", "L_AMIM65"},       {"R_A65MENT", "L_AM65ENT"}};
    return d;
}

// A null counts as zero, and so does a field that the line lacks, since the map then returns an
// invalid variant. Sums can therefore run over incomplete lines.
Money Import(const QVariant& v)
{
    return v.isNull() ? Money() : Money::fromVariant(v);
}

// Goes through trimmed text, so it takes numbers and padded character fields alike; null gives 0.
int Enter(const QVariant& v)
{
    return v.isNull() ? 0 : TexteAEnter(v.toString().trimmed());
}

// One payee row gathered from the payroll lines of its key.
struct tFilaNomina {
    // Fields that are not summed: each new line overwrites them, so the last line of the key
    // decides.
    QHash<QString, QVariant> Valors;
    // Running sums by TX190A field name; a field that no line touched is absent and reads as zero.
    QHash<QString, Money> Imports;
    Money Reduccio;
    Money Despeses;
    // Decides which UPDATE the row goes to, and whether an INSERT takes the gathered personal data
    // or neutral values.
    bool DadesPersonals = false;
};

// Adds one payroll line to its row. The caller has already grouped by key and subkey, so all the
// lines of a row take the same branches here and the row never mixes lines with and without
// personal data.
void AcumulaLinia(tFilaNomina& f, const QVariantMap& l, bool parIL2017)
{
    const auto v = [&](const char* parCamp) { return l.value(QLatin1String(parCamp)); };
    const QString clau = v("L_CLVPERC").toString().trimmed();
    const int subclau = Enter(v("L_SUBCLAVE"));
    f.Valors[QStringLiteral("R_NIF_REP")] = v("L_NIFREP").toString().trimmed().left(9);
    f.Valors[QStringLiteral("R_NOMBRE")] = v("L_DESCTRA").toString().trimmed().left(40);
    const QString codpos = v("L_CODPOS").toString().trimmed();
    f.Valors[QStringLiteral("R_PROVIN")] = TexteAEnter(codpos);
    f.Valors[QStringLiteral("R_CEU_MEL")] =
        codpos == QLatin1String("51") || codpos == QLatin1String("52") ? QStringLiteral("S") : QStringLiteral("N");
    // Fields ending in _IL are summed just for key A and for key B with subkey 1. A line with key
    // B and subkey 3 leaves them out, so the row stores zero in them whatever the line carries.
    const bool incapacitat = clau == QLatin1String("A") || (clau == QLatin1String("B") && subclau == 1);
    const std::pair<const char*, const char*> imports[] = {
        {"R_PER_DIN", "L_IMP_DIN"},   {"R_RET_PRAC", "L_RET_DIN"},  {"R_PER_ESP", "L_IMP_ESP"},
        {"R_ING_CTA1", "L_RET_ESPI"}, {"R_ING_CTA2", "L_RET_ESPR"}, {"R_PREST_IL", "L_PREST_IL"},
        {"R_RPICE_IL", "L_RPICE_IL"}, {"R_I_CTR_IL", "L_I_CTR_IL"}, {"R_PESP_IL", "L_PESP_IL"},
        {"R_I_CTE_IL", "L_I_CTE_IL"}};
    for (const auto& [camp, linia] : imports) {
        const QString c = QLatin1String(camp);
        const bool nomesIncapacitat = c.endsWith(QLatin1String("_IL"));
        if (nomesIncapacitat && !incapacitat)
            continue;
        // These two columns are also removed from the caller's field list for the same years, so
        // the two conditions have to stay in step.
        if (!parIL2017 && (c == QLatin1String("R_PESP_IL") || c == QLatin1String("R_I_CTE_IL")))
            continue;
        f.Imports[c] = f.Imports.value(c) + Import(v(linia));
    }
    // The expenses are added before the early return below because key E with subkey 1 or 2 counts
    // them whether or not it carries personal data.
    const bool dades = Clau190AmbDadesPerceptor(clau, QString::number(subclau));
    if (dades || (clau == QLatin1String("E") && (subclau == 1 || subclau == 2)))
        f.Despeses = f.Despeses + Import(v("L_RETSS"));
    if (!dades)
        return;
    // The later line's personal data win; reductions add up.
    f.DadesPersonals = true;
    f.Reduccio = f.Reduccio + Import(v("L_REDUCCI"));
    for (const auto& [camp, linia] : DadesPersonals()) {
        const QVariant valor = v(linia);
        // Three conversions by field name: R_NIF_CONY is text cut to 9 characters, names starting
        // with R_PEN or R_ANU are amounts, and the rest are integers. R_ANU_ALI is thus an amount
        // while R_ANO_NAC, one letter apart, is an integer.
        f.Valors[QLatin1String(camp)] =
            QLatin1String(camp) == QLatin1String("R_NIF_CONY") ? QVariant(valor.toString().trimmed().left(9))
            : QLatin1String(camp).startsWith(QLatin1String("R_PEN")) || QLatin1String(camp).startsWith(QLatin1String("R_ANU"))
                ? Import(valor).toVariant()
                : QVariant(Enter(valor));
    }
    // The payroll line gives a total that includes the L_HM3 count, while the return wants the
    // remainder: a total of 3 with 1 in L_HM3 stores 2. The next line does the same with the other
    // pair of counts.
    f.Valors[QStringLiteral("R_HRES")] = Enter(v("L_TOTHIJOS")) - Enter(v("L_HM3"));
    f.Valors[QStringLiteral("R_HRESENT")] = Enter(v("L_TOTHIENT")) - Enter(v("L_HM3ENT"));
    f.Valors[QStringLiteral("R_REL_LAB")] = Enter(v("L_RELACION"));
    f.Valors[QStringLiteral("R_MOVILI")] =
        v("L_MOV_GEO").toString().trimmed() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N");
    f.Valors[QStringLiteral("R_PRESVIV")] =
        v("L_PRESVIV").toString().trimmed() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N");
}

// The paired fields plus the five that AcumulaLinia works out on its own. A field computed there
// but not listed here would get no column in the statements and would be passed as a parameter
// even for rows without personal data.
QStringList CampsPersonals()
{
    QStringList c;
    for (const auto& [camp, linia] : DadesPersonals())
        c << QLatin1String(camp);
    c << QStringLiteral("R_HRES") << QStringLiteral("R_HRESENT") << QStringLiteral("R_REL_LAB")
      << QStringLiteral("R_MOVILI") << QStringLiteral("R_PRESVIV");
    return c;
}

// Writes one return from its payroll lines, in one transaction.
void EscriuDeclaracioNomina(tM72DadesDeThread& parThread, int parEmpresa, int parNumDec, const QList<QVariantMap>& parLinies,
                            int& parSenseNif)
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const bool il2017 = parThread.Exercici().toInt() > 2016;
    // A copy of the shared list, so that removing the two columns for exercises up to 2016 does
    // not affect other callers.
    QStringList imports = Imports190();
    if (!il2017)
        imports.removeAll(QStringLiteral("R_PESP_IL")), imports.removeAll(QStringLiteral("R_I_CTE_IL"));

    // Several lines of one payee, key, subkey and accrual year make one row.
    QList<QString> ordre;
    QHash<QString, tFilaNomina> files;
    for (const QVariantMap& l : parLinies) {
        const QString nif = l.value(QStringLiteral("L_NIFTRA")).toString().trimmed();
        // A line without tax id cannot form a key. It is counted for the single warning that
        // ImportaNomina190 gives at the end, and the other lines go on.
        if (nif.isEmpty()) {
            ++parSenseNif;
            continue;
        }
        const QString clau = l.value(QStringLiteral("L_CLVPERC")).toString().trimmed();
        const int subclau = Enter(l.value(QStringLiteral("L_SUBCLAVE")));
        const int any = Enter(l.value(QStringLiteral("L_ANODEVEN")));
        // The separator keeps neighbouring fields from running into each other. The set of
        // existing rows below builds its text in the same order with the same separator, and the
        // two must change together, or existing payees would be taken for new ones.
        const QString k = nif + QChar(2) + clau + QChar(2) + QString::number(subclau) + QChar(2) + QString::number(any);
        if (!files.contains(k)) {
            ordre << k;
            tFilaNomina f;
            f.Valors[QStringLiteral("R_NIF_DEC")] = nif.left(9);
            f.Valors[QStringLiteral("R_CLAVE")] = clau.left(1);
            f.Valors[QStringLiteral("R_SUBCLAVE")] = subclau;
            f.Valors[QStringLiteral("R_EJER_DEV")] = any;
            files.insert(k, f);
        }
        AcumulaLinia(files[k], l, il2017);
    }

    // Opened after the lines have been gathered, so the transaction covers just the database work,
    // from the reset to the new totals.
    DbTransactionScope transaccio(c);
    const tM72Opcions clauDeclaracio = DbParams({{"E", parEmpresa}, {"N", parNumDec}});
    QStringList posaZero;
    // Existing rows are reset, not deleted. A payee that is in the return but no longer in the
    // payroll lines stays with these fields at zero, while one that is in both gets its sums again
    // further down, so a repeated import does not add the amounts twice.
    for (const QString& camp : imports + QStringList{"R_REDUCC", "R_GAS_DED", "R_PEN_COM"})
        posaZero << camp + QStringLiteral("=0");
    c.ExecSQL(QStringLiteral("UPDATE TX190A SET ") + posaZero.join(u',')
                  + QStringLiteral(",R_MOVILI='N',R_PRESVIV='N' WHERE (R_EMPRESA=:E) AND (R_PERIODO='AN') AND "
                                   "(R_NUM_DEC=:N)"),
              clauDeclaracio);
    // Read before anything is inserted, to tell updates from inserts. The inner block ends the
    // query before the writes begin.
    QSet<QString> existents;
    {
        auto q = c.Open(QStringLiteral("SELECT R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV FROM TX190A WHERE (R_EMPRESA=:E) "
                                       "AND (R_PERIODO='AN') AND (R_NUM_DEC=:N)"),
                        clauDeclaracio);
        while (q->Next())
            existents.insert(q->Value(0).toString().trimmed() + QChar(2) + q->Value(1).toString().trimmed() + QChar(2)
                             + QString::number(q->Value(2).toInt()) + QChar(2) + QString::number(q->Value(3).toInt()));
    }
    const QStringList personals = CampsPersonals();
    QStringList assigImports, assigPersonals;
    for (const QString& camp : imports)
        assigImports << camp + QStringLiteral("=:") + camp;
    // R_REL_LAB is the one field where the stored value can win: a 1 already in the row stays, and
    // any other value is replaced by the payroll's.
    for (const QString& camp : personals)
        assigPersonals << (camp == QLatin1String("R_REL_LAB")
                               ? QStringLiteral("R_REL_LAB=CASE WHEN R_REL_LAB=1 THEN 1 ELSE :R_REL_LAB END")
                               : camp + QStringLiteral("=:") + camp);
    const QString on = QStringLiteral(" WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO='AN') AND (R_NUM_DEC=:R_NUM_DEC) AND "
                                      "(R_NIF_DEC=:R_NIF_DEC) AND (R_CLAVE=:R_CLAVE) AND (R_SUBCLAVE=:R_SUBCLAVE) AND "
                                      "(R_EJER_DEV=:R_EJER_DEV)");
    const QString capcalera = QStringLiteral("UPDATE TX190A SET R_NIF_REP=:R_NIF_REP,R_NOMBRE=:R_NOMBRE,R_PROVIN=:R_PROVIN,"
                                             "R_CEU_MEL=:R_CEU_MEL,R_GAS_DED=:R_GAS_DED,")
                              + assigImports.join(u',');
    // Two forms of the same UPDATE: this one also sets the personal data and the reduction, and
    // the next leaves those columns out, so for rows without such data it keeps what they hold
    // after the reset above.
    tTXLotsSentencia ambDades(c, capcalera + u',' + assigPersonals.join(u',') + QStringLiteral(",R_REDUCC=:R_REDUCC") + on);
    tTXLotsSentencia senseDades(c, capcalera + on);
    QStringList campsInsert = {"R_EMPRESA", "R_PERIODO",  "R_NUM_DEC", "R_NIF_DEC", "R_CLAVE",   "R_SUBCLAVE",
                               "R_EJER_DEV", "R_NIF_REP", "R_NOMBRE",  "R_PROVIN",  "R_CEU_MEL", "R_GAS_DED",
                               "R_REDUCC"};
    campsInsert << imports << personals;
    QStringList parametres;
    for (const QString& camp : campsInsert)
        parametres << u':' + camp;
    tTXLotsSentencia insercions(c, QStringLiteral("INSERT INTO TX190A (") + campsInsert.join(u',')
                                       + QStringLiteral(") VALUES (") + parametres.join(u',') + u')');
    // Follows the order in which the keys first appeared in the lines, which the hash alone would
    // not keep.
    for (const QString& k : ordre) {
        const tFilaNomina& f = files[k];
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
        p.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), parNumDec);
        // Personal fields are passed just when the row has them, to match the parameters of the
        // chosen UPDATE. An INSERT names all the columns, so the branch further down fills the
        // gaps with neutral values.
        for (auto it = f.Valors.begin(); it != f.Valors.end(); ++it)
            if (!personals.contains(it.key()) || f.DadesPersonals)
                p.fPosaValorOpcio(it.key(), it.value());
        for (const QString& camp : imports)
            p.fPosaValorOpcio(camp, f.Imports.value(camp).toVariant());
        p.fPosaValorOpcio(QStringLiteral("R_GAS_DED"), f.Despeses.toVariant());
        if (f.DadesPersonals)
            p.fPosaValorOpcio(QStringLiteral("R_REDUCC"), f.Reduccio.toVariant());
        if (existents.contains(k)) {
            (f.DadesPersonals ? ambDades : senseDades).Afegeix(p);
            continue;
        }
        p.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
        if (!f.DadesPersonals) {
            // A row without personal data: zero counts and amounts, no spouse, no mobility or loan.
            for (const QString& camp : personals)
                p.fPosaValorOpcio(camp, camp == QLatin1String("R_NIF_CONY") ? QVariant(QString())
                                        : camp == QLatin1String("R_MOVILI") || camp == QLatin1String("R_PRESVIV")
                                            ? QVariant(QStringLiteral("N"))
                                        : camp == QLatin1String("R_PEN_COM") || camp == QLatin1String("R_ANU_ALI")
                                            ? Money().toVariant()
                                            : QVariant(0));
            p.fPosaValorOpcio(QStringLiteral("R_REDUCC"), Money().toVariant());
        }
        insercions.Afegeix(p);
    }
    // The batches run before the header is recalculated, so that the totals see the final rows,
    // and the commit comes last, so that an exception in any of these steps leaves nothing half
    // written.
    insercions.Executa();
    ambDades.Executa();
    senseDades.Executa();
    ObreDeclaracio190(parThread, parEmpresa, QStringLiteral("AN"), parNumDec);
    transaccio.Commit();
}

}  // namespace

tTX72ProcessosImportacio190::tTX72ProcessosImportacio190()
    : tTXProcessosImportacioPerceptors(QStringLiteral("tTX72ProcessosImportacio190"), cImportacio190)
{
}

QList<int> ImportaNomina190(tM72DadesDeThread& parThread, DbConnection& parNomines, int parEmpresa,
                            bool parComplementaria, int parDeclaracioDesti, const tTXLiniesNomina190& parLinies)
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    // The returns are read into a list before any is written. Only headers with a null D_FECHA
    // qualify. Company 3 with destination number 2 selects return 2 when complementary and return
    // 0 otherwise; -1 takes return 0 of every company.
    QList<std::pair<int, int>> declaracions;
    {
        auto q = parEmpresa != -1
                     ? c.Open(QStringLiteral("SELECT D_EMPRESA,D_NUM_DEC FROM TX190 WHERE (D_EMPRESA=:empresa) AND "
                                             "(D_PERIODO='AN') AND (D_NUM_DEC=:numdec) AND (D_FECHA IS NULL)"),
                              DbParams({{"empresa", parEmpresa}, {"numdec", parComplementaria ? parDeclaracioDesti : 0}}))
                     : c.Open(QStringLiteral("SELECT D_EMPRESA,D_NUM_DEC FROM TX190 WHERE (D_PERIODO='AN') AND "
                                             "(D_NUM_DEC=0) AND (D_FECHA IS NULL) ORDER BY D_EMPRESA"));
        while (q->Next())
            declaracions << std::pair{q->Value(0).toInt(), q->Value(1).toInt()};
    }
    tTXEntornImportacio& entorn = EntornImportacio();
    QList<int> escrites;
    int senseNif = 0;
    for (const auto& [empresa, numDec] : declaracions) {
        // Each company from the payroll company of its own number.
        QString nif;
        {
            auto q = parNomines.Open(QStringLiteral("SELECT E_NIF FROM PYEMP WHERE E_NUMERO=:pNUMERO"),
                                     DbParams({{"pNUMERO", empresa}}));
            if (q->Next())
                nif = q->Value(0).toString().trimmed();
        }
        // Without a tax id there is nothing to look the lines up by. The return is skipped before
        // its transaction opens, so its present amounts are not reset.
        if (nif.isEmpty())
            continue;
        const QList<QVariantMap> linies = parLinies(nif);
        if (linies.isEmpty())
            continue;
        // The exception is caught inside the loop, so one failing company does not stop those
        // after it, and it is missing from the returned list.
        try {
            EscriuDeclaracioNomina(parThread, empresa, numDec, linies, senseNif);
            escrites << empresa;
        } catch (const std::exception& e) {
            if (entorn.Avis)
                entorn.Avis(TextImportacio(28950, {QString::number(empresa)}) + QStringLiteral("\n")
                            + QString::fromUtf8(e.what()));
        }
        if (entorn.ProcessaMissatges)
            entorn.ProcessaMissatges();
    }
    // The count runs over all the companies, including a return that failed afterwards, and gives
    // one warning at most.
    if (senseNif > 0 && entorn.Avis)
        entorn.Avis(TextImportacio(49300));
    return escrites;
}

// Two routes: with a payroll thread the lines are read and written here; without one the work goes
// to the external converter. It returns true on both, even when no converter is set or no return
// was written, so the result does not tell whether data came in.
bool tTX72ProcessosImportacio190::Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread,
                                                           tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                           int parDeclaracioDesti) const
{
    tM72DadesDeThread& thread = *ThreadPrincipal();
    tTXEntornImportacio& entorn = EntornImportacio();
    if (!parDadesThread) {
        const tTXExecutaConvertidor& executa = ExecutaConvertidorGeneracioAnterior();
        if (!executa) {
            if (entorn.Avis)
                entorn.Avis(TextImportacio(47900));
            return true;
        }
        executa(QStringLiteral("TX"), LiniaConvertidor190(thread.NumEmpresa().toInt(), thread.Exercici(), parEmpresa,
                                                          parPeriodeDesti, thread.LUsuari(), parEsComplementariaDesti));
        return true;
    }
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(35324));
    tTXDadesDeThread& nomines = *parDadesThread;
    // The complementary flag is dropped for -1, as a single destination number has no meaning
    // across companies. The lambda holds the payroll thread by reference, which is sound because
    // it is called only during this call.
    ImportaNomina190(thread, nomines.GetConnexioEmpresa(), parEmpresa, parEsComplementariaDesti && parEmpresa != -1,
                     parDeclaracioDesti, [&nomines](const QString& parNIF) {
                         tM72Opcions opcions;
                         opcions.fPosaValorOpcio(QStringLiteral("Operacion"), 1);
                         tTaulesRetencions190 taules;
                         CarregaDadesRetencions190(nomines, parNIF, opcions, taules);
                         QList<QVariantMap> linies;
                         // Without this table the list stays empty, and ImportaNomina190 then
                         // leaves the return untouched.
                         tM72TaulaMemoria* t = taules.PYTEM;
                         if (!t)
                             return linies;
                         for (t->First(); !t->Eof(); t->Next()) {
                             QVariantMap l;
                             for (int i = 0; i < t->FieldCount(); ++i)
                                 l.insert(t->Field(i).Nom, t->FieldValue(i));
                             linies << l;
                         }
                         return linies;
                     });
    return true;
}

// Control break over the ledger query: values are read by position, in the order of the SELECT in
// cImportacio190. It relies on that query's ORDER BY, because a key that came back after another
// one would be sent as a second row.
void tTX72ProcessosImportacio190::LlegeixPercepcions(DbQuery& parConsulta,
                                                     const std::function<void(tM72Opcions)>& parFila) const
{
    struct tGrup {
        int Empresa = 0;
        QString Nif, Clau;
        int Subclau = 0, Any = 0;
        QHash<QString, Money> Imports;
    };
    // Sends every amount field, with zero for those no modality filled, so the receiver gets the
    // same parameters for each row.
    const auto envia = [&parFila](const tGrup& g) {
        tM72Opcions p = DbParams({{"R_EMPRESA", g.Empresa}, {"R_NIF_DEC", g.Nif}, {"R_CLAVE", g.Clau},
                                  {"R_SUBCLAVE", g.Subclau}, {"R_EJER_DEV", g.Any}});
        for (const QString& camp : Imports190())
            p.fPosaValorOpcio(camp, g.Imports.value(camp).toVariant());
        parFila(p);
    };
    std::optional<tGrup> grup;
    while (parConsulta.Next()) {
        tGrup actual{parConsulta.Value(0).toInt(), parConsulta.Value(1).toString().trimmed(),
                     parConsulta.Value(2).toString().trimmed(), parConsulta.Value(3).toInt(),
                     parConsulta.Value(4).toInt(), {}};
        // A change in any of the five key fields closes the open group. The new group starts
        // without amounts, and the current row is added to it below.
        if (!grup || grup->Empresa != actual.Empresa || grup->Nif != actual.Nif || grup->Clau != actual.Clau
            || grup->Subclau != actual.Subclau || grup->Any != actual.Any) {
            if (grup)
                envia(*grup);
            grup = actual;
        }
        const int modalitat = parConsulta.Value(5).toInt();
        const Money base = Import(parConsulta.Value(6)), retencio = Import(parConsulta.Value(7));
        auto& s = grup->Imports;
        const bool clauA = grup->Clau == QLatin1String("A");
        // For key A, modality 1 with 1000 and 150 and modality 3 with 200 and 30 give one row:
        // R_PER_DIN 1000, R_RET_PRAC 150, R_PER_ESP 200 and R_ING_CTA1 30. With another key the 30
        // goes to R_ING_CTA2. An unlisted modality adds nothing, but its payee row is still sent.
        switch (modalitat) {
        case 1: s["R_PER_DIN"] += base; s["R_RET_PRAC"] += retencio; break;
        // Key A's payments on account in kind, made or passed on, are both made ones.
        case 2: s["R_PER_ESP"] += base; s["R_ING_CTA1"] += retencio; break;
        case 3: s["R_PER_ESP"] += base; s[clauA ? "R_ING_CTA1" : "R_ING_CTA2"] += retencio; break;
        case 4: s["R_PREST_IL"] += base; s["R_RPICE_IL"] += retencio; break;
        case 5: s["R_PESP_IL"] += base; s["R_I_CTR_IL"] += retencio; break;
        case 6: s["R_PESP_IL"] += base; s["R_I_CTE_IL"] += retencio; break;
        default: break;
        }
    }
    // The last group has no following row to close it; an empty query sends nothing.
    if (grup)
        envia(*grup);
}

QString LiniaConvertidor190(int parNumeroBD, const QString& parExercici, int parEmpresa, tPeriode parPeriode,
                            const QString& parUsuari, bool parComplementaria)
{
    // Database 5, exercise 2023, company 3 and user ANA, complementary, give -o190 -j5 -a2023 -n3,
    // then -m joined to the period text, then -zANA -c. For all companies -n is left out. The
    // values are neither quoted nor escaped.
    QString linia = QStringLiteral(" -o190  -j%1 -a%2").arg(parNumeroBD).arg(parExercici);
    if (parEmpresa != -1)
        linia += QStringLiteral(" -n%1").arg(parEmpresa);
    linia += QStringLiteral(" -m") + TexteCodiPeriode(parPeriode) + QStringLiteral(" -z") + parUsuari;
    if (parComplementaria)
        linia += QStringLiteral(" -c");
    return linia;
}

void ObreDeclaracio190(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    ObreDeclaracioInformativa(parThread, QStringLiteral("190"), parEmpresa, parPeriode, parNumDec, &Recalcula190);
}

void InstallaImportador190()
{
    // The factory makes a new importer on each call, and the caller owns it.
    RegistraImportadorModel(QStringLiteral("190"), [] { return std::make_unique<tTX72ProcessosImportacio190>(); });
}
