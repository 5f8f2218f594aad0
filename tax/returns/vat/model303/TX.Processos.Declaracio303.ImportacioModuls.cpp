// The 303 importer's copy of one company's modules activities into its return: the simplified
// regime's activities B1 to B4 (epigraph, units and amounts of the modules, lines C to M and Z)
// and, in the fourth quarter, box [49].

#include "TX.Processos.Declaracio303.Importacio.h"

#include "DbTransactionScope.h"
#include "TX.Processos.FullesModulsIVA.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"

#include <array>
#include <cstring>

namespace {

// Limits how many rows of parModuls can fill the return. It sizes the activity array and bounds
// the a in the field names D_E%nIAE, D_M%nU%m and D_M%nI%m.
constexpr int cActivitats = 4;
// One position more than the six copied from the row: the seventh stays zero unless the epigraph's
// commission module stands there.
constexpr int cModuls = 7;
// The order ties each letter to its index in Linies and to the suffix of its field
// D_<activity><letter>. A letter added here also needs the array size and the write loop's 12
// changed.
const char cLinies[] = "CDEFGHIJKLMZ";

struct tActivitat303 {
    QString Epigraf;
    std::array<Money, cModuls> Unitats{}, Imports{};
    std::array<Money, 12> Linies{};  // C, D, E, F, G, H, I, J, K, L, M, Z
    // parLinia must be one of the letters of cLinies, as any other has no index in Linies: 'C'
    // gives 0, 'M' gives 10 and 'Z' gives 11.
    Money& Linia(char parLinia) { return Linies[size_t(std::strchr(cLinies, parLinia) - cLinies)]; }
};

// Scans the sheet for the epigraph and moves its current row while doing so, so later readers have
// to set their own row. A sheet that cannot be opened counts as no modules, and the caller then
// skips the activity.
bool TeModulsIVA(tTXFullesModulsIVA& parFulles, const QString& parEpigraf)
{
    tTXModulsIVA* moduls = parFulles.ModulsIVA();
    if (!moduls)
        return false;
    for (int i = 0; i < moduls->Count(); ++i) {
        moduls->SetFila(i);
        if (moduls->Epigraf() == parEpigraf)
            return true;
    }
    return false;
}

Money SumaComissions(const tTXActivitatDades& parDades)
{
    return parDades.M_I_COM1T + parDades.M_I_COM2T + parDades.M_I_COM3T + parDades.M_I_COM4T;
}

// The activity's quota: C (and in the fourth quarter G to M) of the return's block; the commission
// module, when the epigraph has one, replaces the units and amount of its position.
void CalculaQuota(tTXFullesModulsIVA& parFulles, const tTXActivitatDades& parDades, const QString& parEpigraf,
                  tActivitat303& parActivitat, bool parQuartTrimestre)
{
    tTXEpigrafesIAEModuls* epigrafs = parFulles.Epigrafs();
    tTXModulsIVA* moduls = parFulles.ModulsIVA();
    // Without either sheet the lines stay zero, while the units and amounts already copied from
    // the row are kept.
    if (!epigrafs || !moduls)
        return;
    Money quotes;
    // Adds up the row's own amounts, not parActivitat.Imports, because the commissions enter the
    // calculation separately as t.
    for (const Money& quota : parDades.M_I_CUn)
        quotes += quota;
    const tTXModulComissions modul = ModulComissionsEpigraf(*epigrafs, *moduls, parEpigraf);
    const Money& tpcMinima = modul.TpcMinima;
    const Money& quotaComissions = modul.Quota;
    const int posicio = modul.Posicio;
    const Money comissions = SumaComissions(parDades);
    // Posicio is 0 when the epigraph has no commission module. With position 3, a unit quota of
    // 0.05 and commissions of 1000, Unitats[2] becomes 1000 and Imports[2] becomes 50.00.
    if (!quotaComissions.isZero() && posicio >= 1 && posicio <= cModuls) {
        parActivitat.Unitats[size_t(posicio - 1)] = comissions;
        parActivitat.Imports[size_t(posicio - 1)] = ArrodoneixCentims(comissions * quotaComissions);
    }
    const Money t = ArrodoneixCentims(comissions * quotaComissions);
    // One per cent of the modules' and commissions' quotas together, plus M_I_CSO: quotes of 1000
    // and t of 200 give 12 before M_I_CSO is added.
    const Money g = (quotes + t).percentInCents(Money(1)) + parDades.M_I_CSO;
    tQuotaIVAModul quota;
    CalculaQuotaIVAModul(etBuit, parDades, quota, parDades.M_I_DCSOP, g, tpcMinima, t, quotes);
    parActivitat.Linia('C') = quota.Meritada;
    if (!parQuartTrimestre)
        return;
    parActivitat.Linia('G') = g;
    parActivitat.Linia('H') = parDades.M_I_ICTEMP;
    parActivitat.Linia('I') = quota.Corregida;
    parActivitat.Linia('J') = tpcMinima;
    parActivitat.Linia('K') = parDades.M_I_DCSOP;
    parActivitat.Linia('L') = quota.Minima;
    parActivitat.Linia('M') = quota.Anual;
}

// Builds a field name from its pattern, the module padded to two digits: "D_M%nU%m" with activity
// 2 and module 3 gives D_M2U03. A module of 0 leaves %m unreplaced.
QString Camp(const QString& parPatro, int parActivitat, int parModul = 0)
{
    QString camp = parPatro;
    camp.replace(QStringLiteral("%n"), QString::number(parActivitat));
    if (parModul > 0)
        camp.replace(QStringLiteral("%m"), QStringLiteral("%1").arg(parModul, 2, 10, QLatin1Char('0')));
    return camp;
}

}  // namespace

bool tTX72ProcessosImportacio303::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int parDeclaracioDesti,
                                                          bool parComplementaria) const
{
    const int exercici = parThread.ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().left(4).toInt();
    QDate primera, darrera;
    if (!DonaDatesPeriode(exercici, parPeriode, primera, darrera))
        return false;
    const bool quartTrimestre = parPeriode == peTrimestre4;
    // Index into M_I_INGnT: the second quarter gives 1. The fourth quarter and periods that are
    // not quarters give -1, which keeps them away from the array and from lines E, F and Z.
    const int trimestre = parPeriode >= peTrimestre1 && parPeriode <= peTrimestre3 ? int(parPeriode - peTrimestre1) : -1;
    tTXFullesModulsIVA fulles(GLOB() && GLOB()->Idioma ? GLOB()->Idioma->NumIdioma : 1, 28700, 28701);
    std::array<tActivitat303, cActivitats> activitats{};
    int lliure = 0;
    Money pagamentsACompte;
    bool darreraAmbDadesReals = false;
    // parFila belongs to the caller and is left on the first row of another company or at the end,
    // so a company's rows must be contiguous. Skipped activities advance it too.
    for (; parFila < parModuls.size() && parModuls.at(parFila).Valor(QStringLiteral("D_EMPRESA")).toInt() == parEmpresa;
         ++parFila) {
        const tTXRegistre& fila = parModuls.at(parFila);
        const QString epigraf = fila.Valor(QStringLiteral("M_EPI")).toString();
        if (!TeModulsIVA(fulles, epigraf))
            continue;
        const tTXActivitatDades dades = ActivitatDeRegistre(fila);
        const bool reals = ActivitatTeDadesReals(dades);
        darreraAmbDadesReals = reals;
        // The return has four activities: a further one has no place in it.
        if ((quartTrimestre && !reals) || lliure >= cActivitats)
            continue;
        // Only activities that got a place in the return add to [49]: quarters of 300, 300 and 250
        // add 850.
        pagamentsACompte += dades.M_I_INGnT[0] + dades.M_I_INGnT[1] + dades.M_I_INGnT[2];
        tActivitat303& activitat = activitats[size_t(lliure)];
        activitat.Epigraf = epigraf;
        // Has to run before CalculaQuota, which overwrites the commission module's position with
        // the commissions and their amount.
        for (int m = 0; m < 6; ++m) {
            activitat.Unitats[size_t(m)] = reals ? dades.M_I_URn[size_t(m)] : dades.M_I_UPn[size_t(m)];
            activitat.Imports[size_t(m)] = dades.M_I_CUn[size_t(m)];
        }
        if (quartTrimestre || trimestre >= 0)
            CalculaQuota(fulles, dades, epigraf, activitat, quartTrimestre);
        if (trimestre >= 0) {
            activitat.Linia('E') = dades.M_I_POR;
            activitat.Linia('F') = dades.M_I_INGnT[size_t(trimestre)];
            activitat.Linia('Z') = dades.M_I_ICTEMP;
        }
        ++lliure;
    }
    tM72Opcions valors;
    QStringList assignacions;
    // Uses one name for both the column and its parameter, so the SET list and the bound values
    // cannot drift apart.
    auto posa = [&](const QString& parCamp, const QVariant& parValor) {
        valors.fPosaValorOpcio(parCamp, parValor);
        assignacions << parCamp + QStringLiteral("=:") + parCamp;
    };
    for (int a = 1; a <= lliure; ++a) {
        const tActivitat303& activitat = activitats[size_t(a - 1)];
        posa(Camp(QStringLiteral("D_E%nIAE"), a), activitat.Epigraf);
        for (int m = 1; m <= cModuls; ++m) {
            posa(Camp(QStringLiteral("D_M%nU%m"), a, m), activitat.Unitats[size_t(m - 1)].toVariant());
            posa(Camp(QStringLiteral("D_M%nI%m"), a, m), activitat.Imports[size_t(m - 1)].toVariant());
        }
        // Lines not calculated for the period are written as zero, such as G to M in the first
        // three quarters, replacing what the return held there.
        for (int l = 0; l < 12; ++l)
            posa(QStringLiteral("D_%1%2").arg(a).arg(QLatin1Char(cLinies[l])), activitat.Linies[size_t(l)].toVariant());
    }
    if (quartTrimestre && darreraAmbDadesReals)
        posa(QStringLiteral("D_049"), pagamentsACompte.toVariant());
    tM72DadesDeThread* principal = ThreadPrincipal();
    // Written even when no activity was taken, so the SET list is never empty.
    posa(QStringLiteral("D_USUARIO"), principal ? principal->LUsuari() : parThread.LUsuari());
    const QString periode = TexteCodiPeriode(parPeriode);
    // Only a complementary return uses the number received; any other is stored under 0. The
    // statement is an UPDATE, so the return's row has to exist already.
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    const QString sql = QStringLiteral("UPDATE TX303\r\nSET ") + assignacions.join(u',')
                        + QStringLiteral("\r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND "
                                         "(D_NUM_DEC=:D_NUM_DEC)");
    valors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    valors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), periode);
    valors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), numDec);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The modules' boxes and the boxes computed from them are stored together.
    DbTransactionScope transaccio(connexio);
    if (!ExecutaSQLAmbOpcions({sql}, valors, &connexio))
        return false;
    // Runs after the UPDATE and on the same connection, because it reads the return back to
    // compute the remaining boxes from the new values.
    RecalculaDeclaracioImportada303(parThread, connexio, parEmpresa, periode, numDec);
    transaccio.Commit();
    return true;
}
