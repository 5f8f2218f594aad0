/*
 * Fills the boxes of model 111 from payroll data or from the payees ledger. Both paths gather
 * their figures in a tTXDades111, adding each payee's base and withholding to the group of three
 * boxes that its key and part select, and then open the target return, write the boxes, recompute
 * the derived ones and post. The payroll path first looks up the company's NIF and 111 key,
 * because the figures cover all the companies that share them. When no payroll database is given,
 * the work is passed to the installed converter instead.
 */
#include "TX.Importacio111.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio111.h"
#include "TX.ImportacioGermans.h"
#include "TX.ImportacioRetencions.h"
#include "TX.Perceptors.Claus.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace {

// Box indexes of tTXDades111 (three per kind: payees, amount, withholding).
enum tGrup111 { g_TreballDiners = 0, g_TreballEspecie = 3, g_ActivitatDiners = 6, g_ActivitatEspecie = 9,
                // Image rights have a single group for both parts. Its index 18 is box [25],
                // because the list of boxes jumps from [18] to [25].
                g_PremiDiners = 12, g_PremiEspecie = 15, g_Imatge = 18 };

// Adds one part of a payee to the three boxes that start at parGrup. The amounts are added even
// when parCompta is false, so a payee already counted in the group still contributes its money.
void Afegeix(tTXDades111& parDades, int parGrup, bool parCompta, const Money& parBase, const Money& parRetencio)
{
    if (parCompta)
        parDades.Caselles[parGrup] += Money(1);
    parDades.Caselles[parGrup + 1] += parBase;
    parDades.Caselles[parGrup + 2] += parRetencio;
}

Money Import(const QVariant& parValor)
{
    // An empty amount counts as 0, so a month without data leaves the sums as they are.
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

// The payroll income kind of a payee key: work, activities (G, H, I), prizes (K), image rights (J).
void GrupsClau(const QString& parClau, int& parDiners, int& parEspecie)
{
    const QString clau = parClau.trimmed();
    if (clau == QLatin1String("G") || clau == QLatin1String("H") || clau == QLatin1String("I")) {
        parDiners = g_ActivitatDiners;
        parEspecie = g_ActivitatEspecie;
    } else if (clau == QLatin1String("K")) {
        parDiners = g_PremiDiners;
        parEspecie = g_PremiEspecie;
    } else if (clau == QLatin1String("J")) {
        // Both outputs get the same group, and callers compare with g_Imatge to recognise this
        // case.
        parDiners = parEspecie = g_Imatge;
    } else {
        // The fallback: a key outside G to K, an empty one included, counts as work.
        parDiners = g_TreballDiners;
        parEspecie = g_TreballEspecie;
    }
}

// Builds the text of the SQL IN list: months 4, 5 and 6 give "4,5,6". An empty list would give an
// empty IN (), so CalculaDades111 returns before reaching this.
QString LlistaMesos(const QList<int>& parMesos)
{
    QStringList mesos;
    for (int mes : parMesos)
        mesos << QString::number(mes);
    return mesos.join(u',');
}

// Writes the 21 gathered boxes and the user into a row that the caller already holds in edit.
// Boxes [28] to [30] are not touched, so the caller has to run Recalcula111 afterwards and post.
void EscriuDades111(tM72Taula& parTaula, const tTXDades111& parDades, const QString& parUsuari)
{
    const auto& camps = CampsCaselles111();
    for (int i = 0; i < int(camps.size()); ++i) {
        const QString camp = QLatin1String(camps[i]);
        // Indexes 0, 3, 6 and so on are payee counts, written as whole numbers: a count held as
        // Money(3) is written as 3. The other two boxes of each group are amounts.
        if (i % 3 == 0)
            parTaula.SetFieldByName(camp, parDades.Caselles[i].units() / Money::UnitsPerWhole);
        else
            parTaula.SetFieldByName(camp, parDades.Caselles[i].toVariant());
    }
    parTaula.SetFieldByName(QStringLiteral("D_USUARIO"), parUsuari);
}

}  // namespace

// The counts take part too: two payees with bases of 100 and -100 add up to 0, but their count of
// 2 still makes this true.
bool tTXDades111::TeValors() const
{
    for (const Money& valor : Caselles)
        if (valor != Money())
            return true;
    return false;
}

// The position of each name must match the indexes of tGrup111, since EscriuDades111 pairs names
// and figures by index alone. Moving a name would send a figure to another box. [19] to [24] have
// no place in the list.
const std::array<const char*, 21>& CampsCaselles111()
{
    static const std::array<const char*, 21> camps = {
        "D_001", "D_002", "D_003", "D_004", "D_005", "D_006", "D_007", "D_008", "D_009", "D_010", "D_011",
        "D_012", "D_013", "D_014", "D_015", "D_016", "D_017", "D_018", "D_025", "D_026", "D_027"};
    return camps;
}

QList<int> MesosPeriode(tPeriode parPeriode)
{
    if (parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4) {
        // Needs the quarter values to be consecutive: the second quarter gives q = 2 and the
        // months 4, 5 and 6.
        const int q = parPeriode - peTrimestre1 + 1;
        return {3 * q - 2, 3 * q - 1, 3 * q};
    }
    if (parPeriode >= peMes01 && parPeriode <= peMes12)
        return {parPeriode - peMes01 + 1};
    return {};
}

// Works in two passes over the companies with this NIF and key: salaries, which go to the work
// groups, and then the other payees, whose group depends on their key. Amounts are summed per
// payee before anything is added to the boxes, because a payee is counted once for the period and
// not once per row or month.
std::optional<tTXDades111> CalculaDades111(DbConnection& parNomines, const QList<int>& parMesos, const QString& parNIF,
                                           const QString& parClau111)
{
    tTXDades111 dades;
    // Without months the first query would have an empty IN list and the second no amount columns.
    if (parMesos.isEmpty())
        return std::nullopt;
    const tM72Opcions params = DbParams({{"NIF", parNIF}, {"CLAVE111", parClau111}});
    // Workers: every salary row once, the sums of one NIF (all its contracts and variants) together.
    {
        auto query = parNomines.Open(
            QStringLiteral("SELECT T_NIF,S_NUMTRA,S_NUMVAR,S_MES_IRPF,S_PERIODO,S_BREN_PDI,S_BREN_PES,S_RREN_PDI,S_RREN_PES "
                           "FROM PYEMP INNER JOIN PYTRA ON (E_NUMERO=T_NUMEMP) "
                           "INNER JOIN PYSAL ON (T_NUMERO=S_NUMTRA) AND (T_NUMVAR=S_NUMVAR) AND (S_MES_IRPF IN (%1)) "
                           "WHERE (E_NIF=:NIF) AND (E_CLAVE111=:CLAVE111) "
                           "ORDER BY T_NIF,T_NUMERO,T_NUMVAR,S_MES_IRPF")
                .arg(LlistaMesos(parMesos)),
            params);
        // Keys of the salary rows already added, so a row that the joins return twice is summed
        // once.
        QSet<QString> salaris;
        QString treballador;
        bool primer = true;
        // Index 0 is the cash part and index 1 the part in kind, as in the payee pass below.
        Money base[2], retencio[2];
        // Closes one worker: each part whose base is not 0 adds one payee and its sums, while a
        // part with base 0 adds nothing, its withholding included. It runs at each change of NIF
        // and once more after the loop for the last worker.
        const auto tanca = [&] {
            if (base[0] != Money())
                Afegeix(dades, g_TreballDiners, true, base[0], retencio[0]);
            if (base[1] != Money())
                Afegeix(dades, g_TreballEspecie, true, base[1], retencio[1]);
        };
        while (query->Next()) {
            const QString nif = WithoutTrailingBlanks(query->Value(0).toString());
            // Relies on the query's order by NIF to bring a worker's rows together. The separate
            // flag marks the first row, because an empty NIF in it would equal the initial value
            // of treballador.
            if (primer || nif != treballador) {
                if (!primer)
                    tanca();
                primer = false;
                treballador = nif;
                base[0] = base[1] = retencio[0] = retencio[1] = Money();
            }
            // Padding keeps the parts apart: worker 1 with variant 23 and worker 12 with variant 3
            // would both read "123" without it. S_PERIODO is included so that several salaries of
            // one month are all summed.
            const QString clau = query->Value(1).toString().rightJustified(5) + query->Value(2).toString().rightJustified(3)
                                 + query->Value(3).toString().rightJustified(2)
                                 + WithoutTrailingBlanks(query->Value(4).toString()).rightJustified(2);
            if (salaris.contains(clau))
                continue;
            salaris.insert(clau);
            base[0] += Import(query->Value(5));
            base[1] += Import(query->Value(6));
            retencio[0] += Import(query->Value(7));
            retencio[1] += Import(query->Value(8));
        }
        if (!primer)
            tanca();
    }
    // Other payees of every company of the group, each NIF and income kind once.
    {
        QStringList columnes;
        // Four columns per month, in the order in which the reading loop below takes them.
        for (int mes : parMesos)
            for (const char* camp : {"P_BR_PDI", "P_BR_PES", "P_RR_PDI", "P_RR_PES"})
                columnes << QLatin1String(camp) + QString::number(mes);
        auto query = parNomines.Open(QStringLiteral("SELECT P_NIF,P_CLV_IRPF,") + columnes.join(u',')
                                         + QStringLiteral(" FROM PYEMP INNER JOIN PYPER ON (E_NUMERO=P_NUMEMP) AND "
                                                          "(P_CLV_IRPF<>'L') WHERE (E_NIF=:NIF) AND (E_CLAVE111=:CLAVE111) "
                                                          "ORDER BY P_NIF,P_CLV_IRPF"),
                                     params);
        struct tPerceptor {
            int GrupDiners = 0, GrupEspecie = 0;
            Money Base[2], Retencio[2];
        };
        // QHash keeps no order, so this list remembers the payees as they first appeared.
        QList<QString> ordre;
        QHash<QString, tPerceptor> perceptors;
        while (query->Next()) {
            int diners = 0, especie = 0;
            GrupsClau(query->Value(1).toString(), diners, especie);
            // The key holds the group and not the payee key itself, so rows with G and H for one
            // NIF both end in "|6", are summed together and count once.
            const QString clau = WithoutTrailingBlanks(query->Value(0).toString()) + u'|' + QString::number(diners);
            if (!perceptors.contains(clau))
                ordre << clau;
            tPerceptor& p = perceptors[clau];
            p.GrupDiners = diners;
            p.GrupEspecie = especie;
            // The month columns start after the NIF and the key: the first month is read from
            // columns 2 to 5, the second from 6 to 9.
            for (int m = 0; m < parMesos.size(); ++m) {
                p.Base[0] += Import(query->Value(2 + 4 * m));
                p.Base[1] += Import(query->Value(3 + 4 * m));
                p.Retencio[0] += Import(query->Value(4 + 4 * m));
                p.Retencio[1] += Import(query->Value(5 + 4 * m));
            }
        }
        for (const QString& clau : ordre) {
            const tPerceptor& p = perceptors.value(clau);
            bool comptat = false;
            for (int part = 0; part < 2; ++part) {
                // A part without base adds no count and leaves comptat false, so the other part
                // can still count the payee.
                if (p.Base[part] == Money())
                    continue;
                const int grup = part == 0 ? p.GrupDiners : p.GrupEspecie;
                // Image rights share one count for both parts.
                const bool compta = !(grup == g_Imatge && comptat);
                // For image rights with a base of 100 in cash and 50 in kind, the first call
                // counts the payee and the second adds only money: count 1, amount 150. For other
                // kinds each part has its own group and counts there.
                Afegeix(dades, grup, compta, p.Base[part], p.Retencio[part]);
                comptat = true;
            }
        }
    }
    // No value tells the caller to leave the return as it stands, not to overwrite it with zeros.
    if (!dades.TeValors())
        return std::nullopt;
    return dades;
}

// Builds the options as one string with a leading blank. A parEmpresa of -1 leaves out -n, so no
// company is named, and -c appears only for a complementary return.
QString LiniaConvertidor111(int parNumeroBD, const QString& parExercici, int parEmpresa, tPeriode parPeriode,
                            const QString& parUsuari, bool parComplementaria)
{
    QString linia = QStringLiteral(" -o111  -j") + QString::number(parNumeroBD) + QStringLiteral(" -a") + parExercici;
    if (parEmpresa != -1)
        linia += QStringLiteral(" -n") + QString::number(parEmpresa);
    linia += QStringLiteral(" -m") + TexteCodiPeriode(parPeriode) + QStringLiteral(" -z") + parUsuari;
    if (parComplementaria)
        linia += QStringLiteral(" -c");
    return linia;
}

// The function object lives as long as the program and is returned by reference, so assigning to
// the result installs the converter. It starts empty and must be tested before it is called.
tTXExecutaConvertidor& ExecutaConvertidorGeneracioAnterior()
{
    static tTXExecutaConvertidor executa;
    return executa;
}

tTX72ProcessosImportacio111::tTX72ProcessosImportacio111()
    : tTXImportadorRetencions(QStringLiteral("tTX72ProcessosImportacio111"),
                              {tTXImportacio_SALARO7M61, tTXImportacio_SALARO7, tTXImportacio_AcumulaPercepcions},
                              {QStringLiteral("D_030"), QStringLiteral("D_029"), true, &CasellesDerivades111})
{
}

// Chooses the source by parDadesThread: null means the external converter, otherwise its
// connection is read directly. The result is true on every path, so a caller learns of a missing
// converter or a failed import only through Avis, if one is set.
bool tTX72ProcessosImportacio111::Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread,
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
        executa(QStringLiteral("TX"), LiniaConvertidor111(thread.NumEmpresa().toInt(), thread.Exercici(), parEmpresa,
                                                          parPeriodeDesti, thread.LUsuari(), parEsComplementariaDesti));
        return true;
    }
    // A standard exception stops the import of this company here and becomes a message, so it does
    // not reach the caller.
    try {
        ImportaDadesSALARO7(thread, parDadesThread->GetConnexioEmpresa(), parEmpresa, parPeriodeDesti,
                            parEsComplementariaDesti, parDeclaracioDesti);
    } catch (const std::exception& e) {
        if (entorn.Avis)
            entorn.Avis(TextImportacio(28900, {thread.NumEmpresa()}) + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
    return true;
}

// For each target return, finds the company's NIF and 111 key in the payroll database, computes
// the figures for the period and writes them to the return. A company not found there, figures
// that are all zero, or a return that does not exist skip to the next one without writing.
void tTX72ProcessosImportacio111::ImportaDadesSALARO7(tM72DadesDeThread& parThread, DbConnection& parNomines,
                                                      int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                                                      int parDeclaracioDesti) const
{
    const QList<int> mesos = MesosPeriode(parPeriode);
    for (const tDeclaracioAImportar& declaracio :
         DeclaracionsAImportar(parThread, TaulaCapcalera(), parEmpresa, parPeriode, parComplementaria, parDeclaracioDesti)) {
        auto empresa = parNomines.Open(QStringLiteral("SELECT E_NIF,E_CLAVE111 FROM PYEMP WHERE E_NUMERO=:NUM"),
                                       DbParams({{"NUM", declaracio.Empresa}}));
        if (!empresa->Next())
            continue;
        const auto dades = CalculaDades111(parNomines, mesos, WithoutTrailingBlanks(empresa->Value(0).toString()),
                                           WithoutTrailingBlanks(empresa->Value(1).toString()));
        empresa.reset();
        if (!dades)
            continue;
        auto taula = ObreDeclaracio(parThread, TaulaCapcalera(), declaracio.Empresa, parPeriode, declaracio.NumDec);
        if (taula->IsEmpty())
            continue;
        taula->Edit();
        EscriuDades111(*taula, *dades, parThread.LUsuari());
        // A later return deducts what the presented ones of the period came to.
        taula->SetFieldByName(QStringLiteral("D_029"),
                              ResultatsAnteriors(parThread.GetConnexioEmpresa(), TaulaCapcalera(), QStringLiteral("D_030"),
                                                 declaracio.Empresa, TexteCodiPeriode(parPeriode), declaracio.NumDec, true)
                                  .toVariant());
        // Has to come after the figures and [29], since [30] is computed from both. The row is
        // already in edit, so this call does not post, and the Post below saves everything
        // together.
        Recalcula111(*taula);
        taula->Post();
    }
}

// Adds up the payments in the ledger dated within the period, one return at a time. A period
// without dates does nothing and still answers true.
bool tTX72ProcessosImportacio111::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int parDeclaracioDesti,
                                                     const QString& parClauPerceptor) const
{
    Q_UNUSED(parClauPerceptor);
    QDate primera, darrera;
    if (!DonaDatesPeriode(parThread.Exercici().toInt(), parPeriode, primera, darrera))
        return true;
    const int exercici = ExerciciActual(&parThread);
    for (const tDeclaracioAImportar& declaracio :
         DeclaracionsAImportar(parThread, TaulaCapcalera(), parEmpresa, parPeriode, parComplementaria, parDeclaracioDesti)) {
        // The order by NIF is needed by the payee count below, which compares each payment with
        // the last one of its group.
        auto pagaments = parThread.GetConnexioEmpresa().Open(
            QStringLiteral("SELECT P_NIF_PER,P_CLAVE,P_MODALID,P_BASE_RET,P_IMP_RET,P_EJER_DEV FROM TXPER WHERE "
                           "(P_EMPRESA=:EMPRESA) AND (P_MODELO=190) AND (P_CLAVE<>'L') AND (P_FECHA>=:FECHA_INICIAL) AND "
                           "(P_FECHA<=:FECHA_FINAL) ORDER BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_MODALID"),
            DbParams({{"EMPRESA", declaracio.Empresa}, {"FECHA_INICIAL", primera}, {"FECHA_FINAL", darrera}}));
        tTXDades111 dades;
        // The last payee counted in each group (by the group's first box): NIF and accrual year.
        QHash<int, QString> darrerComptat;
        bool hiHaPagaments = false;
        while (pagaments->Next()) {
            // Set before the filters: if payments exist but all are skipped, the return is still
            // written, with zeros. With no payments at all it is left untouched.
            hiHaPagaments = true;
            const QString clau = WithoutTrailingBlanks(pagaments->Value(1).toString()).left(1);
            const int modalitat = pagaments->Value(2).toInt();
            // The comparison is by text, so keys that sort after K are dropped along with empty
            // ones and modalities outside 1 to 3.
            if (modalitat < 1 || modalitat > 3 || clau.isEmpty() || clau > QLatin1String("K"))
                continue;
            int diners = 0, especie = 0;
            GrupsClau(clau, diners, especie);
            // Modality 1 goes to the cash group, 2 and 3 to the group in kind.
            const int grup = modalitat == 1 ? diners : especie;
            // A payment without accrual year takes the current one, so it counts together with
            // those that state that year.
            int any = pagaments->Value(5).toInt();
            if (any == 0)
                any = exercici;
            const QString perceptor = WithoutTrailingBlanks(pagaments->Value(0).toString()) + u'|' + QString::number(any);
            // The last payee is kept per group because one NIF's rows can move between groups.
            // Payments with keys G and H to one NIF in the same year count once in the activities
            // group, while a change of year counts again. The first row of a group always counts,
            // since the stored text is empty and perceptor contains at least the separator.
            const bool compta = darrerComptat.value(grup) != perceptor;
            darrerComptat[grup] = perceptor;
            // For modality 3 the withholding is added only with key A or image rights; for other
            // keys the base is added and the withholding is taken as 0.
            const bool ambRetencio = modalitat == 1 || modalitat == 2 || (modalitat == 3 && clau == QLatin1String("A"))
                                     || grup == g_Imatge;
            Afegeix(dades, grup, compta, Import(pagaments->Value(3)),
                    ambRetencio ? Import(pagaments->Value(4)) : Money());
        }
        pagaments.reset();
        if (!hiHaPagaments)
            continue;
        auto taula = ObreDeclaracio(parThread, TaulaCapcalera(), declaracio.Empresa, parPeriode, declaracio.NumDec);
        if (taula->IsEmpty())
            continue;
        taula->Edit();
        EscriuDades111(*taula, dades, parThread.LUsuari());
        // [29] is not written on this path, so [30] is computed with the value already in the row.
        Recalcula111(*taula);
        taula->Post();
    }
    return true;
}
