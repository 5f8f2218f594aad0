/*
 * Loads an epigraph's module lines from the income-tax and VAT sheets and recomputes an activity
 * from them. CarregaModulsEpigraf comes first, then BuidaModulsIVASiParticipacio may drop the VAT
 * lines, and RecalculaActivitat works on what is left. The loader does not fill the Epigraf
 * member, whose maximum amount and percentages the recomputation reads, so the caller must supply
 * it. RecalculaActivitat runs income tax before VAT and writes its results back into the same
 * record.
 */
#include "TX.Processos.Moduls_B.Calcul.h"

#include "M72.Defs.Funcions.h"
#include "TX.Defs.Moduls.h"

namespace {

// One body serves both sheet readers, which offer the same methods, and N is taken from the size
// of the grid. The whole sheet is scanned, because rows of an epigraph need not be adjacent for
// this code.
template <typename tReader, std::size_t N>
bool LlegeixLinies(tReader& parLector, const QString& parEpigraf, int parIdioma, std::array<tLiniaModul, N>& parLinies,
                   Money* parComissions, QString& parMissatge)
{
    if (!parLector.ObreDefinicio(parIdioma)) {
        parMissatge = parLector.Missatge();
        return false;
    }
    for (int f = 0; f < parLector.Count(); ++f) {
        parLector.SetFila(f);
        // The comparison is exact, with no trimming here, so parEpigraf must be written just as
        // the reader returns it.
        if (parLector.Epigraf() != parEpigraf)
            continue;
        const int ordre = parLector.Ordre();
        if (ordre < 1 || ordre > 7)
            continue;
        // This test comes before the grid limit so that a commission row of order 7 is still read,
        // although the VAT grid has no place for it.
        if (parComissions && parLector.Modul() == 54) {
            *parComissions = parLector.RendimentAnual();
            continue;
        }
        // The VAT grid has six rows: a seventh order has no place.
        if (ordre > int(N))
            continue;
        parLinies[ordre - 1] = {true, parLector.Modul(), parLector.Descripcio(), parLector.Unitats(),
                                parLector.RendimentAnual()};
    }
    return true;
}

bool EsPersonal(int parModul)
{
    return parModul == 1 || parModul == 2 || parModul == 15 || parModul == 16;
}

}  // namespace

bool CarregaModulsEpigraf(const QString& parEpigraf, int parIdioma, tTXModulsEpigraf& parModuls, QString& parMissatge)
{
    // Cleared before reading, so that a failure does not leave another epigraph's lines behind. If
    // only the VAT sheet fails, the income-tax lines just read remain.
    parModuls.IRPF = {};
    parModuls.IVA = {};
    parModuls.TpcComissionsEpigraf = Money();
    tTXModulsIRPF irpf;
    if (!LlegeixLinies(irpf, parEpigraf, parIdioma, parModuls.IRPF, nullptr, parMissatge))
        return false;
    tTXModulsIVA iva;
    if (!LlegeixLinies(iva, parEpigraf, parIdioma, parModuls.IVA, &parModuls.TpcComissionsEpigraf, parMissatge))
        return false;
    parModuls.TenenRestaPersonalAssalariat = false;
    for (const tLiniaModul& l : parModuls.IRPF)
        if (l.TeModul && l.Modul == 16)
            parModuls.TenenRestaPersonalAssalariat = true;
    return true;
}

void BuidaModulsIVASiParticipacio(tEstat parEstat, const tTXActivitatDades& parDades, tTXModulsEpigraf& parModuls)
{
    // An activity being added keeps its VAT lines whatever its percentage.
    if (parEstat != etAlta && !parDades.M_A_PROPAR.isZero()) {
        parModuls.IVA = {};
        parModuls.TpcComissionsEpigraf = Money();
    }
}

bool CalculaModulsIRPFIVAIguals(const QString& parEpigraf, const tTXModulsEpigraf& parModuls)
{
    int i = 0, j = 0;
    for (const tLiniaModul& l : parModuls.IRPF)
        i += l.Modul != 0 ? 1 : 0;
    for (const tLiniaModul& l : parModuls.IVA)
        j += l.Modul != 0 ? 1 : 0;
    // Two personnel modules of income tax correspond to the single VAT module 26, hence the
    // difference of one. Income-tax modules 1, 2 and 3 against VAT modules 26 and 3 give 3 = 2 +
    // 1.
    if (i != j + 1)
        return false;
    const QString epigraf = parEpigraf.trimmed();
    if (epigraf.left(4) == QLatin1String("419."))
        return false;
    for (const char* propi : {"423.9", "654.2", "654.5", "654.6", "663.1", "691.2", "933.1", "933.9", "972.1", "972.2"})
        if (epigraf == QLatin1String(propi))
            return false;
    // Empty lines take part with module 0 and find an empty VAT row. With 3 of 7 income-tax lines
    // and 2 of 6 VAT lines in use, both grids have 4 empty.
    for (const tLiniaModul& l : parModuls.IRPF) {
        const int volgut = EsPersonal(l.Modul) ? 26 : l.Modul;
        bool trobat = false;
        for (const tLiniaModul& v : parModuls.IVA)
            trobat = trobat || v.Modul == volgut;
        if (!trobat)
            return false;
    }
    return true;
}

bool DonaCalcularSobreReal(tEstat parEstat, const tTXActivitatDades& a, const tTXModulsEpigraf& parModuls)
{
    // Real units count only on lines the window shows, that is lines with a module.
    for (int r = 0; r < cLiniesIRPF; ++r) {
        if (parModuls.IRPF[r].TeModul && !a.M_M_URn[r].isZero())
            return true;
        // The income-tax grid has one row more than the VAT grid, so the index is checked before
        // the VAT arrays are read.
        if (r < cLiniesIVA && parModuls.IVA[r].TeModul && !a.M_I_URn[r].isZero())
            return true;
    }
    if (parEstat == etAlta)
        return false;
    tTXActivitatDades senseUnitats = a;
    // Units are blanked in a copy before asking about other real data, otherwise units left on
    // lines without a module would count after all.
    senseUnitats.M_M_URn = {};
    senseUnitats.M_I_URn = {};
    return ActivitatTeDadesReals(senseUnitats);
}

void RecalculaActivitat(tEstat parEstat, const tTXEmpresaDades& parEmpresa, const tTXModulsEpigraf& parModuls,
                        tTXActivitatDades& a, int parExercici)
{
    const bool real = DonaCalcularSobreReal(parEstat, a, parModuls);
    const bool iguals = CalculaModulsIRPFIVAIguals(a.M_EPI, parModuls);

    // Rows without a module show no units, so they read back as zero.
    tRegistreCalculIRPF r;
    r.Estat = parEstat;
    r.Exercici = parExercici;
    r.Nif = parEmpresa.E_NIF;
    r.CalculSobreReal = real;
    r.Epigraf = a.M_EPI;
    r.ImportMaxEpigraf = parModuls.Epigraf.E_MAX_IMP;
    for (int i = 0; i < cLiniesIRPF; ++i) {
        const tLiniaModul& l = parModuls.IRPF[i];
        if (!l.TeModul) {
            a.M_M_UPn[i] = a.M_M_URn[i] = a.M_M_RNn[i] = Money();
            continue;
        }
        // Each line is rounded to cents before it is added, so the total agrees with the lines:
        // 2.75 units at 1,000.33 give 2,750.9075, kept as 2,750.91.
        a.M_M_RNn[i] = ArrodoneixCentims(l.ImportUnitat * (real ? a.M_M_URn[i] : a.M_M_UPn[i]));
        r.UniP[i] = a.M_M_UPn[i];
        r.UniR[i] = a.M_M_URn[i];
        r.NumModulos[i] = l.Modul;
        r.RendimentsUnitaris[i] = l.ImportUnitat;
        r.RendimentPrevi += a.M_M_RNn[i];
    }
    // The copy is taken after the loop so that it carries the cleared rows and the new line yields
    // into the calculation.
    r.TXActivitatDades = a;
    CalculaRegistreIRPF(r);
    a.M_M_RNPREV = r.RendimentPrevi;
    a.M_M_INEMPL = r.IncentiuOcupacio;
    a.M_M_RNMINO = r.RendimentMinorat;
    a.M_M_RN = r.RendimentNet;
    // The calculation leaves the indices as text, while the record keeps them as Money.
    a.M_M_ICESP = IndexDeTexte(r.IdxCorrEspecial);
    a.M_M_ICEMPD = IndexDeTexte(r.IdxCorrEmpPetDim);
    a.M_M_ICTEMP = IndexDeTexte(r.IdxCorrTemporada);
    a.M_M_ICEXC = IndexDeTexte(r.IdxCorrExces);
    a.M_M_ICINIA = IndexDeTexte(r.IdxCorrNovaActiv);
    if (!real) {
        a.M_M_PORPF = r.TpcPagFraccionat;
        a.M_M_PFnT = r.PagFrac;
    }
    a.M_M_RA = r.RendimentAnual;

    tRegistreCalculIVA v;
    v.Estat = parEstat;
    v.Exercici = parExercici;
    v.CalculSobreReal = real;
    v.ModulsIRPFIVAIguals = iguals;
    for (int i = 0; i < cLiniesIVA; ++i) {
        const tLiniaModul& l = parModuls.IVA[i];
        if (!l.TeModul) {
            // The line quota is not cleared here because the loop after the calculation overwrites
            // all six.
            a.M_I_UPn[i] = a.M_I_URn[i] = Money();
            continue;
        }
        v.Linies[i] = {!l.Descripcio.trimmed().isEmpty(), a.M_I_UPn[i], a.M_I_URn[i], l.ImportUnitat, l.Modul};
    }
    v.Comissions = {a.M_I_COM1T, a.M_I_COM2T, a.M_I_COM3T, a.M_I_COM4T};
    v.TpcComissionsEpigraf = parModuls.TpcComissionsEpigraf;
    v.TpcACompte = parModuls.Epigraf.E_TPC_CTA;
    v.TpcQuotaMinima = parModuls.Epigraf.E_TPC_CMIN;
    v.IVASuportatTeclejat = a.M_I_CSO;
    v.DevolucioIVAEstranger = a.M_I_DCSOP;
    // Copied again, because the record now holds this run's income-tax results and the earlier
    // copy does not.
    v.TXActivitatDades = a;
    CalculaRegistreIVA(v);
    for (int i = 0; i < cLiniesIVA; ++i)
        a.M_I_CUn[i] = v.QuotesLinies[i];
    // The seasonal index applied to the quota is kept, so that the 303 reads the one used.
    a.M_I_ICTEMP = IndexDeTexte(v.IdxTemporada);
    a.M_I_CUOTAD = v.QuotaCorregida;
    // Without modules the percentage is stored as zero, even when the epigraph has one.
    a.M_I_POR = v.SenseModuls ? Money() : parModuls.Epigraf.E_TPC_CTA;
    // On forecast figures all the payments are replaced. On real ones they stay, except that
    // M_I_INGPRE is set to zero when there are no modules.
    if (!real) {
        a.M_I_INGPRE = v.PagamentPrevi;
        a.M_I_INGnT = v.Pagaments;
    } else if (v.SenseModuls) {
        a.M_I_INGPRE = Money();
    }
    a.M_I_ANUAL = v.QuotaAnual;
}
