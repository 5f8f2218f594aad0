// A split of the unit TX.Processos.Declaracio390.Importacio: the company's modules activities with
// real data, each with its annual VAT quota, into the four activity activitats of its 390.

#include "TX.Processos.Declaracio390.Importacio.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.FullesModulsIVA.h"
#include "TX.Processos.Moduls.Comu.h"

#include <array>

namespace {

constexpr int cSlots = 4;
// Size of both module arrays and limit for the commission position checked in
// CalculaActivitatModuls390.
constexpr int cModuls = 7;

// Values of one activity, held until they are written as the fields of one activity number. A
// default slot has empty text and zero amounts, and it is written like the others, which clears
// what the return held there.
struct tSlot390 {
    QString Epigraf;
    std::array<Money, cModuls> Unitats{}, Imports{};
    std::array<Money, 8> Resultats{};  // C to J
};

// One activity into parSlot: false when a sheet could not be opened (the slot stays empty).
bool CalculaActivitatModuls390(tTXFullesModulsIVA& parFulles, const tTXActivitatDades& d, tSlot390& parSlot)
{
    tTXEpigrafesIAEModuls* epigrafs = parFulles.Epigrafs();
    tTXModulsIVA* moduls = epigrafs ? parFulles.ModulsIVA() : nullptr;
    if (!epigrafs || !moduls)
        return false;
    // The sums below prepare the input for CalculaQuotaIVAModul, which fills q. The commissions
    // have their own unit quota, looked up by the epigraph, and their amount is rounded to cents
    // before it enters the deductible amount and the calculation.
    const QString epigraf = d.M_EPI;
    Money quotes;
    for (const Money& q : d.M_I_CUn)
        quotes += q;
    const tTXModulComissions modul = ModulComissionsEpigraf(*epigrafs, *moduls, epigraf);
    const Money& tpcMinima = modul.TpcMinima;
    const Money& quotaUnitat = modul.Quota;
    const int posicio = modul.Posicio;
    const Money comissions = d.M_I_COM1T + d.M_I_COM2T + d.M_I_COM3T + d.M_I_COM4T;
    const Money quota54 = ArrodoneixCentims(comissions * quotaUnitat);
    const Money deduibles = (quotes + quota54).percentInCents(Money(1)) + d.M_I_CSO;
    tQuotaIVAModul q;
    CalculaQuotaIVAModul(etBuit, d, q, d.M_I_DCSOP, deduibles, tpcMinima, quota54, quotes);

    // Works on a copy because epigraf is constant, and removes every capital A from the code, not
    // only a leading one.
    parSlot.Epigraf = QString(epigraf).remove(u'A');
    // Only the first six positions come straight from the activity. The seventh stays at zero
    // unless the commissions are placed there.
    for (int m = 0; m < 6; ++m) {
        parSlot.Unitats[size_t(m)] = d.M_I_URn[size_t(m)];
        parSlot.Imports[size_t(m)] = d.M_I_CUn[size_t(m)];
    }
    // posicio counts from 1 and the arrays from 0, so position 7 goes to index 6. The range test
    // is needed because a 0 would turn into a huge index. The commissions replace whatever the
    // loop above left in that position.
    if (!quotaUnitat.isZero() && posicio >= 1 && posicio <= cModuls) {
        parSlot.Unitats[size_t(posicio - 1)] = comissions;
        parSlot.Imports[size_t(posicio - 1)] = quota54;
    }
    // C: the activity's accrued quota, which decides whether it takes a slot.
    parSlot.Resultats = {q.Meritada, q.Meritada, q.Coeficient, q.Corregida, tpcMinima, d.M_I_DCSOP, q.Minima, q.Anual};
    return true;
}

}  // namespace

// parFila is a shared cursor over the list, which must have the rows of a company together. On a
// true result it points to the first row of the next company. True means that the company's rows
// were consumed, not that data was written: it is also returned after a warning.
bool tTX72ProcessosImportacio390::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int parDeclaracioDesti,
                                                          bool parComplementaria) const
{
    const int exercici = TexteAEnter(parThread.Exercici());
    QDate primera, darrera;
    if (!DonaDatesPeriode(exercici, parPeriode, primera, darrera))
        return false;
    const int inici = parFila;
    tTXFullesModulsIVA fulles(NumIdiomaPrograma(), 33459, 33460);
    std::array<tSlot390, cSlots> activitats{};
    int lliure = 0;
    bool reals = false;
    // The loop goes on after the four slots are full, because the remaining rows of the company
    // must still be passed over. Stopping early would leave the cursor on the same company.
    for (; parFila < parModuls.size() && parModuls.at(parFila).Valor(QStringLiteral("D_EMPRESA")).toInt() == parEmpresa;
         ++parFila) {
        const tTXRegistre& fila = parModuls.at(parFila);
        const tTXActivitatDades dades = ActivitatDeRegistre(fila);
        if (!ActivitatTeDadesReals(dades))
            continue;
        // Set before the slot and quota tests, so a company whose real activities all have a zero
        // quota is still updated, with empty slots, and gets no warning about missing data.
        reals = true;
        if (lliure >= cSlots)
            continue;  // the return has four activities
        tSlot390 slot;
        // The slot index advances only for an accepted activity, so the used slots have no gaps.
        // If the first activity has a zero quota and the second has not, the second takes slot 1.
        if (CalculaActivitatModuls390(fulles, dades, slot) && !slot.Resultats[0].isZero())
            activitats[size_t(lliure++)] = slot;
    }
    if (parFila == inici)
        return false;  // no row read: the driver moves on itself

    const auto avisa = [&] {
        if (EntornImportacio().Avis)
            EntornImportacio().Avis(TextImportacio(
                25732, {TextImportacio(TextOrigenImportacio(tTXImportacio_Moduls, parPeriode)), QString::number(parEmpresa)}));
    };
    if (!reals) {
        avisa();
        return true;
    }
    // All four slots are written, used or not, so activities from an earlier import do not remain.
    // For activity 2 the names run D_E2_66, D_MO2U01 to D_MO2U07, D_MO2I01 to D_MO2I07 and D_2C_00
    // to D_2J_00.
    tM72Opcions valors;
    for (int a = 1; a <= cSlots; ++a) {
        const tSlot390& slot = activitats[size_t(a - 1)];
        valors.fOpcions.append({QStringLiteral("D_E%1_66").arg(a), slot.Epigraf});
        for (int m = 1; m <= cModuls; ++m) {
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            valors.fOpcions.append({QStringLiteral("D_MO%1U").arg(a) + mm, slot.Unitats[size_t(m - 1)].toVariant()});
            valors.fOpcions.append({QStringLiteral("D_MO%1I").arg(a) + mm, slot.Imports[size_t(m - 1)].toVariant()});
        }
        // Resultats is written by position, index 0 under C and index 7 under J, so its order in
        // CalculaActivitatModuls390 must not change.
        for (int r = 0; r < 8; ++r)
            valors.fOpcions.append({QStringLiteral("D_%1%2_00").arg(a).arg(QLatin1Char(char('C' + r))),
                                    slot.Resultats[size_t(r)].toVariant()});
    }
    for (const char* camp : {"D_095", "D_098", "D_097"})
        valors.fOpcions.append({QLatin1String(camp), Money().toVariant()});
    const tM72DadesDeThread* principal = ThreadPrincipal();
    valors.fOpcions.append({QStringLiteral("D_USUARIO"), principal ? principal->LUsuari() : parThread.LUsuari()});
    QStringList assignacions;
    // The SET list is built before the three keys are added to valors. If they were added earlier,
    // the statement would also assign them.
    for (const tM72Opcio& o : valors.fOpcions)
        assignacions << o.Clau + QStringLiteral("=:") + o.Clau;
    const QString periode = TexteCodiPeriode(parPeriode);
    // The normal return has number 0; only a complementary one uses the number received.
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    valors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    valors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), periode);
    valors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), numDec);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    if (!ExecutaSQLAmbOpcions({QStringLiteral("UPDATE TX390\r\nSET ") + assignacions.join(u',')
                                   + QStringLiteral("\r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND "
                                                    "(D_NUM_DEC=:D_NUM_DEC)")},
                              valors, &connexio))
        avisa();
    // Must come after the update, since it works on the stored return identified by these same
    // keys.
    RecalculaImportada(parThread, connexio, parEmpresa, periode, numDec);
    return true;
}
