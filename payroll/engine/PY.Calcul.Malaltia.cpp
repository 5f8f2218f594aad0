// Common-illness leave of the payslip being calculated: the month's episodes in the worker's
// day calendar, their days per tranche of the agreement's sickness table, the benefit the
// company advances and its complement, the contribution bases of the leave days, their day
// ranges and contribution data lines.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Baixes.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"
#include "PayrollSickPay.h"

#include <numeric>
#include <optional>

namespace {

// Serves as a template argument of CampsTramsBaixa, so it has to stay a constant with static
// storage; the field names of the six tranches are built from these prefixes.
constexpr const char* cPrefixosTramsMalaltia[4] = {"C_PENFDI", "C_PENFSS", "C_PENFG", "C_PENHG"};

using baixespy::LletraMajuscula;

// The search is case sensitive, so the letter must already be upper case; a lower-case leave day
// passed as it is would not be recognised.
bool EsCodiMalaltiaMal(QChar parLletra) { return QStringLiteral("EFIOQ").contains(parLletra); }

}  // namespace

// ---- One call

class tPYCalcul::tCalculMalaltia {
public:
    // The indicator "ANT" only counts when nothing is to be saved: a saving run always scans the
    // whole month. The day counts go straight into the caller's array, which must outlive the
    // object.
    tCalculMalaltia(tPYCalcul& parMotor, tPYCalcul_TipusCalcul parOperacio, bool parGrava,
                    const QString& parIndicador, tDiesTramsMalaltia& parDiesMal)
        : m(parMotor), fOperacio(parOperacio), fGrava(parGrava),
          fAturaAlPrimerDia(!parGrava && parIndicador.trimmed() == QLatin1String("ANT")), fDiesMal(parDiesMal)
    {
    }

    bool Calcula();

private:
    // An episode's figures (the days of its tranches, its money and its contribution days).
    struct tEpisodi {
        tEpisodiMalaltiaPY Dies;
        // Valid only when the day that opened the episode is an "F" day; DinersEpisodi then
        // prefers it to the episode's start as reference date.
        QDate IniciDiesF;
        tDiesBandesMalaltiaPY Trams;
        // Sum of Trams.Dies over tranches 1 to 6. It can differ from DiesRun, which counts equal
        // letters in the calendar.
        int DiesTrams = 0;
        // True when the leave began in the payslip's own month; it selects the S_P_ENF_ fields
        // instead of the S_P_ENFA ones.
        bool Nou = false;
        Money BR, BRAT;
        // Raised by the base calculation when its result is to be stored; EscriuEpisodi then
        // copies it to the payslip if that field is still null.
        bool GuardadaCC = false, GuardadaAT = false;
        Money Prestacio;
        // Days of the tranches with a positive fSS value. Only DinersEpisodi fills it, so it stays
        // 0 when nothing is saved, and TramsPerEspecials may clear it.
        int DiesPrestacio = 0;
        int DiesRun = 0;
        int DiesInici = 0, DiesFinal = 0;  // the run's days up to the 15th of the episode, from the 16th
        int CotInici = 0, CotFinal = 0;    // the same, contribution days only
        // The split between days borne by the company and benefit days, computed also when only
        // counting because the day ranges depend on it.
        int DiesEmpresa = 0, DiesPrestacioSS = 0;
        // The daily bases after LimitaBaseDiaria; Tanca uses those of the last episode again to
        // rebuild the month's totals.
        Money CCd, ATd;
    };

    void LlegeixConveni();
    void PreparaCalendari();
    void PreparaDosAnys();
    void Escaneja();
    void TractaEpisodi(const QDate& parDia);
    void DinersEpisodi(tEpisodi& parEpisodi);
    void ComptaDiesRun(tEpisodi& parEpisodi, int parPosicio);
    void BasesEpisodi(tEpisodi& parEpisodi);
    void TramsPerEspecials(tEpisodi& parEpisodi, int parDiesTrams, int& parInici, int& parFinal) const;
    void DiesEmpresaIPrestacio(tEpisodi& parEpisodi) const;
    void TramsEpisodi(const tEpisodi& parEpisodi);
    void TramsEpisodiDiesF(const tEpisodi& parEpisodi);
    void EscriuEpisodi(const tEpisodi& parEpisodi);
    void Tanca();
    void GravaLinies();

    int SumaDiesMal() const { return std::accumulate(fDiesMal.begin(), fDiesMal.end(), 0); }
    bool EsRegimEspecial() { return m.EsRegimAgrari() || m.EsArtis() || m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH(); }
    bool EsJornadaParcial() const { return baixespy::EsJornadaParcialNomina(m.dPYSAL); }
    int Enter(const char* parCamp) const { return LlegeixEnter(m.dPYSAL, parCamp); }
    // The test of fGrava lives in these small writers, so their callers can run in a counting pass
    // without touching the payslip.
    void PosaEnter(const char* parCamp, int parValor)
    {
        if (fGrava)
            PosaCampPY(m.dPYSAL, parCamp, parValor);
    }
    void PosaMoneda(const char* parCamp, const Money& parValor)
    {
        if (fGrava)
            conceptespy::PosaMoneda(m.dPYSAL, parCamp, parValor);
    }
    void Grava563(int parIni, int parFi, const Money& parImport)
    {
        if (fGrava)
            m.AfegeixLiniaPYLBC(fMes, parIni, parFi, QStringLiteral("C"), 563, MonedaATextePunt(parImport), false);
    }
    // Each product is rounded to cents on its own, so with a base of more than two decimals the
    // sum of two parts may differ by a cent from the product of all the days.
    Money Producte(const Money& parBase, int parDies) const
    {
        return ArrodoneixCentims(conceptespy::Producte(parBase, Money(parDies)));
    }

    tPYCalcul& m;
    tPYCalcul_TipusCalcul fOperacio;
    bool fGrava;
    bool fAturaAlPrimerDia;
    // Positions 0 to 5 hold tranches 1 to 6, while fInicis, fSS, fFG and fHG are used from index
    // 1; hence the k - 1 wherever both meet.
    tDiesTramsMalaltia& fDiesMal;

    int fAny = 0;
    int fMes = 0;
    QDate fPrimerDia, fDarrerDia;
    QString fCalendari;  // the year's day string of the payslip's variation
    std::optional<QString> fDosAnys;  // the previous year's and this year's merged calendars, once read
    tDiesTramsPY fInicis{}, fSS{}, fFG{}, fHG{};
    // May be invalid when the worker's row has no date; the episode's start is then not cut by it.
    QDate fAlta;
    Money fSou;
    bool fSouLlegit = false;

    // Month figures.
    int fDiesTramsMes = 0;
    int fEpisodisAmbDies = 0;
    int fEpisodis = 0;
    int fDiesCotitzacioMes = 0;
    // Set by an A, T, B or M day outside the sickness episodes; it stops Tanca from adjusting the
    // sickness days, since the difference could belong to the other leave.
    bool fAltresBaixes = false;
    bool fMalaltiaVista = false;
    bool fComplementComplet = false;
    Money fComplementMes;
    Money fTotalCC, fTotalAT;
    // The bases kept apart for the days up to the 15th and after it; filled only for EsAgrarioJR
    // and EsArtis, whose lines are written by halves.
    Money fIniciCC, fFinalCC, fIniciAT, fFinalAT;
    int fDiesInicialsMes = 0, fDiesFinalsMes = 0;  // the contribution days up to the 15th and after it
    // Number of ranges returned by AfegeixTramsCretaBaixa so far, used as the divisor count when
    // an amount is shared over them.
    int fTramsCretaMes = 0;
    // A copy of the last episode treated. Escaneja takes from it where to go on, and Tanca and
    // GravaLinies let it decide the cover and the daily bases of the month.
    std::optional<tEpisodi> fDarrer;
};

// All the state lives in a temporary object, so nothing is carried from one call to the next
// except what is written to the engine, the payslip and parDiesMal.
bool tPYCalcul::CalculMalaltia(tPYCalcul_TipusCalcul parOperacio, bool parHaDeGravarDades,
                               const QString& parIndicadorSumaDies, tDiesTramsMalaltia& parDiesMal)
{
    return tCalculMalaltia(*this, parOperacio, parHaDeGravarDades, parIndicadorSumaDies, parDiesMal).Calcula();
}

// Returns the full-complement flag only when saving; a counting run returns false and its results
// are parDiesMal and the engine's fTramsCreta.
bool tPYCalcul::tCalculMalaltia::Calcula()
{
    // EscriuEpisodi adds to the day and amount fields, so they must start at zero or a second
    // calculation would double them. It comes before the exit for arrears, which therefore also
    // leaves the fields cleared.
    if (fGrava)
        PosaZerosPY(m.dPYSAL, "S_P_ENF_DI"_camp, "S_P_ENF_IM"_camp, "S_P_ENF_CC"_camp, "S_P_ENF_AT"_camp,
                    "S_P_ENFADI"_camp, "S_P_ENFAIM"_camp, "S_P_ENFACC"_camp, "S_P_ENFAAT"_camp, "S_P_ENFEIM"_camp);
    fDiesMal.fill(0);
    if (m.fPeriodeACalcular == tpAtrassos)
        return false;
    // AfegeixTramsCretaBaixa appends after the last used entry, so the ranges of an earlier
    // calculation have to go first.
    m.fTramsCreta = {};
    LlegeixConveni();
    PreparaCalendari();
    Escaneja();
    if (!fGrava)
        return false;
    Tanca();
    return fComplementComplet;
}

void tPYCalcul::tCalculMalaltia::LlegeixConveni()
{
    const baixespy::tCampsTramsBaixa& camps =
        baixespy::CampsTramsBaixa<cPrefixosTramsMalaltia>(m.DonaClauGrupNominaActual());
    // Index 0 is left at zero: tranches are numbered from 1 in every array of this type used here.
    for (int k = 1; k <= 6; ++k) {
        const auto i = std::size_t(k);
        fInicis[i] = LlegeixEnter(m.dPYTRAx, camps.Inicis[i]->Camp());
        fSS[i] = LlegeixEnter(m.dPYTRAx, camps.SS[i]->Camp());
        fFG[i] = LlegeixEnter(m.dPYTRAx, camps.FG[i]->Camp());
        fHG[i] = LlegeixEnter(m.dPYTRAx, camps.HG[i]->Camp());
    }
    fAlta = LlegeixData(m.dPYTRAx, "T_F_ALTA"_camp);
}

void tPYCalcul::tCalculMalaltia::PreparaCalendari()
{
    fAny = m.fThread->Exercici().toInt();
    fMes = TexteAEnter(m.LlegeixText(m.dPYSAL, "S_PERIODO"_camp));
    std::optional<QString> dies;
    if (fMes >= 1 && fMes <= 12) {
        fPrimerDia = QDate(fAny, fMes, 1);
        fDarrerDia = QDate(fAny, fMes, DiesMesSou(fMes, fAny));
        const tPosicioCachePY posicio(m.cPYINT_V);
        dies = DiesCalendariVariacio(m.cPYINT_V, Enter("S_NUMVAR"));
    } else {
        // A month without sense scans 31 days of a blank calendar.
        fPrimerDia = QDate(fAny, 1, 1);
        fDarrerDia = QDate(fAny, 1, 31);
    }
    // The blank year is also used when the variation has no calendar. A blank is no leave letter,
    // so the scan finds nothing; 366 places cover a leap year.
    fCalendari = dies ? OmpleCalendariAny(fAny, *dies) : RepeteixTexte(QStringLiteral(" "), 366);
}

// The two years' calendar is only needed by an episode: a month without one does not merge it.
void tPYCalcul::tCalculMalaltia::PreparaDosAnys()
{
    if (fDosAnys)
        return;
    const tVariacionsCalendariPY actuals = tPYCalcul::VariacionsCalendari(m.cPYTRAx_V, m.cPYINT_V);
    // The previous year needs both its connection and its worker cache; without either, the merge
    // gets a null pointer in place of that year's variations.
    const bool ambAnterior = m.fThread->ConnexioEmpresaAnterior().Connected() && m.cPYTRAxAnt_V;
    const tVariacionsCalendariPY anteriors =
        ambAnterior ? tPYCalcul::VariacionsCalendari(m.cPYTRAxAnt_V, m.cPYINTAnt_V) : tVariacionsCalendariPY{};
    fDosAnys = DonaCalendariDosAnys(fAny, anteriors.empty() ? nullptr : &anteriors, actuals,
                                    LlegeixEnter(m.dPYTRAx, "T_NUMVAR"_camp));
}

void tPYCalcul::tCalculMalaltia::Escaneja()
{
    const int posicioPrimer = fPrimerDia.dayOfYear();
    QDate dia = fPrimerDia;
    while (dia <= fDarrerDia) {
        // Tested before each day and not inside an episode, so with "ANT" the first episode that
        // yields tranche days is still counted whole.
        if (fAturaAlPrimerDia && SumaDiesMal() != 0)
            return;
        const QChar lletra = baixespy::LletraMajusculaDesDe(fCalendari, fPrimerDia, posicioPrimer, dia);
        if (!EsCodiMalaltiaMal(lletra)) {
            if (QStringLiteral("ATBM").contains(lletra))
                fAltresBaixes = true;
            dia = dia.addDays(1);
            continue;
        }
        fMalaltiaVista = true;
        TractaEpisodi(dia);
        // Goes on after the episode's end, so one running from the 5th to the 12th is followed by
        // the 13th. The qMax guarantees progress if the end found lies before the current day,
        // which would otherwise loop for ever.
        dia = qMax(dia, fDarrer->Dies.Fi).addDays(1);
    }
}

void tPYCalcul::tCalculMalaltia::TractaEpisodi(const QDate& parDia)
{
    // When only counting on a payslip that already has S_P_ENFADI days, the earlier episodes' days
    // are dropped, so the caller receives those of the last episode and not the month's sum.
    if (!fGrava && SumaDiesMal() != 0 && Enter("S_P_ENFADI") != 0)
        fDiesMal.fill(0);
    ++fEpisodis;
    // Merged before the first episode's days are sought, as the scan found the caches.
    PreparaDosAnys();
    tEpisodi episodi;
    bool esDiaF = false;
    bool ambDiesF = false;
    episodi.Dies.Inici = m.BusIniMalaltia(esDiaF, parDia);
    if (esDiaF)
        episodi.IniciDiesF = m.BusIniTramDiesF(parDia);
    episodi.Dies.Fi = m.BusFinMalaltia(ambDiesF, parDia);
    episodi.Dies.DiesF = esDiaF || ambDiesF;
    episodi.Dies.DiaTrobat = parDia;
    // The real start and end stay in Inici and Fi, while DesDe and FinsA hold the part inside the
    // month. A leave from 20 January to 10 February gives, in February, 1 to 10 February.
    episodi.Dies.DesDe = qMax(episodi.Dies.Inici, fPrimerDia);
    // Episodes with "F" days are not cut at the registration date, so DiesF must be known before
    // this step.
    if (!episodi.Dies.DiesF && fAlta.isValid())
        episodi.Dies.DesDe = qMax(episodi.Dies.DesDe, fAlta);
    episodi.Dies.FinsA = qMin(episodi.Dies.Fi, fDarrerDia);
    episodi.Nou = episodi.Dies.Inici.year() == fAny && episodi.Dies.Inici.month() == fMes;

    // Needs the episode's dates complete, since the tranche of a day depends on days before the
    // month as well.
    episodi.Trams = ComptaDiesBandesMalaltia(fAny, fCalendari, *fDosAnys, episodi.Dies, fInicis, fAlta);
    for (int k = 1; k <= 6; ++k) {
        // The month's counts grow with each episode, while Trams keeps only the current one's;
        // DinersEpisodi relies on this sum already including the episode.
        fDiesMal[std::size_t(k - 1)] += episodi.Trams.Dies[std::size_t(k)];
        episodi.DiesTrams += episodi.Trams.Dies[std::size_t(k)];
    }
    if (episodi.DiesTrams > 0) {
        ++fEpisodisAmbDies;
        fDiesTramsMes += episodi.DiesTrams;
    }

    // Counting only writes nothing: the regulatory bases (which may write the prorated extra pays)
    // and the money are not needed for the day ranges.
    if (fGrava)
        DinersEpisodi(episodi);
    // Has to precede BasesEpisodi, which multiplies by the contribution days, and
    // DiesEmpresaIPrestacio, which takes the agrarian split from the run.
    ComptaDiesRun(episodi, parDia.day());
    if (fGrava)
        BasesEpisodi(episodi);
    DiesEmpresaIPrestacio(episodi);
    if (episodi.Dies.DiesF)
        TramsEpisodiDiesF(episodi);
    else
        TramsEpisodi(episodi);
    EscriuEpisodi(episodi);
    // Copied last, so that the figures changed along the way, such as the limited daily bases, are
    // in the copy.
    fDarrer = episodi;
}

// ---- Benefit and company complement

void tPYCalcul::tCalculMalaltia::DinersEpisodi(tEpisodi& parEpisodi)
{
    // The reference date tells the base calculation from when to look back; for "F" days it is the
    // start of their own stretch if one was found.
    const QDate referencia =
        parEpisodi.Dies.DiesF && parEpisodi.IniciDiesF.isValid() ? parEpisodi.IniciDiesF : parEpisodi.Dies.Inici;
    parEpisodi.BR = m.BaseReguladoraDiariaBaixa(false, fOperacio, QStringLiteral("ENF"), referencia, "S_BR_ENFCC",
                                                parEpisodi.GuardadaCC);
    parEpisodi.BRAT = m.BaseReguladoraDiariaBaixa(true, fOperacio, QStringLiteral("ENF"), referencia, "S_BR_ENFAT",
                                                  parEpisodi.GuardadaAT);
    // The salary does not depend on the episode, so it is computed by the first one and reused by
    // the rest of the month.
    if (!fSouLlegit) {
        fSou = m.CalculSouDAlta(true, false, true, false);
        fSouLlegit = true;
    }

    const bool agrari = m.EsRegimAgrari();
    const bool senseIT = m.EsAgrarioJR() || m.EsArtis();
    bool primerTram = true;
    for (int k = 1; k <= 6; ++k) {
        const auto i = std::size_t(k);
        // Looks at the month's sum, so a tranche used by an earlier episode is also visited, with
        // zero days of the present one.
        if (fDiesMal[i - 1] == 0)
            continue;
        // For EsAgrarioJR only the upper-case days of the tranche earn money; the others take all
        // its days.
        const int d = m.EsAgrarioJR() ? parEpisodi.Trams.Majuscules[i] : parEpisodi.Trams.Dies[i];
        const int h = parEpisodi.Trams.Hospital[i];
        // The full-complement flag: the first tranche with days sets it, the later ones keep it.
        const bool complet = baixespy::EsTramSouComplet(fFG[i], fHG[i], parEpisodi.Trams.Dies[i], h);
        // primerTram is local to the episode, so each episode with days starts the flag afresh and
        // the value returned for the month is that of the last one.
        fComplementComplet = primerTram ? complet : fComplementComplet && complet;
        primerTram = false;
        // Agrarian tranches starting after day 15 give no complement; the flag above has already
        // taken them into account.
        if (agrari && fInicis[i] > 15)
            continue;
        const baixespy::tDinersTram diners =
            baixespy::DinersTramBaixa(fFG[i], fHG[i], senseIT ? 0 : fSS[i], d, h, fSou, parEpisodi.BR);
        fComplementMes += diners.Complement;
        // The complement is added before this exit on purpose of order: these regimes keep it but
        // get no advanced benefit and no benefit days.
        if (senseIT || agrari)
            continue;
        if (fSS[i] > 0)
            parEpisodi.DiesPrestacio += d;
        parEpisodi.Prestacio += diners.Prestacio;
    }

    // Without the qualifying period there is no benefit, and the complement is cleared for the
    // whole month so far, earlier episodes included.
    if (!m.EsCarenciaCoberta(m.dPYTRAx, parEpisodi.Dies.Inici)) {
        parEpisodi.Prestacio = Money();
        parEpisodi.DiesPrestacio = 0;
        fComplementMes = Money();
    }
    // Only the money is removed; DiesPrestacio stays because TramsPerEspecials needs it to cut the
    // days.
    if (m.EsOcupacioBRelacio500())
        parEpisodi.Prestacio = Money();
}

// ---- Contribution bases of the leave days

void tPYCalcul::tCalculMalaltia::ComptaDiesRun(tEpisodi& parEpisodi, int parPosicio)
{
    const tFilaPYDataSet treballador(*m.dPYTRAx);
    // Lower-case days normally count for the run but not for contribution; with code B or
    // irregular part-time work they contribute too.
    const bool minusculesCotitzen = m.EsCotitzacioB() || EsJornadaParcialIrregular(&treballador);
    const QString mes = DonaCalendariMes(fMes, fAny, fCalendari);
    // Counts from 1 at the real start of the leave, not at the month's. For a leave begun on 20
    // January, 1 February is day 13 and 3 February day 15, the last of the first part.
    const auto ordinal = [&](int parDia) { return int(parEpisodi.Dies.Inici.daysTo(QDate(fAny, fMes, parDia))) + 1; };
    const auto compta = [&](int parDia, bool parCotitza, bool parDia_) {
        const bool inicial = ordinal(parDia) <= 15;
        if (parDia_)
            (inicial ? parEpisodi.DiesInici : parEpisodi.DiesFinal) += 1;
        if (parCotitza)
            (inicial ? parEpisodi.CotInici : parEpisodi.CotFinal) += 1;
    };

    int dia = parPosicio;
    QChar buscat = LletraMajuscula(mes, dia);
    // An opening "I" or "Q" counts as a run and contribution day but not in DiesInici or
    // DiesFinal, and the run goes on with "E" or "O". So "IEEE" at the start of a leave gives
    // DiesRun 4, CotInici 4 and DiesInici 3.
    if (buscat == u'I' || buscat == u'Q') {
        compta(dia, true, false);
        buscat = buscat == u'I' ? QChar(u'E') : QChar(u'O');
        ++dia;
        ++parEpisodi.DiesRun;
    }
    for (; dia <= mes.size(); ++dia) {
        const QChar lletra = dia >= 1 ? mes.at(dia - 1) : QChar(u' ');
        // The first different letter ends the run, so "F" days after "E" days are not part of it
        // even when they belong to the same episode.
        if (lletra.toUpper() != buscat)
            break;
        ++parEpisodi.DiesRun;
        compta(dia, lletra.isUpper() || minusculesCotitzen, true);
    }
    fDiesCotitzacioMes += parEpisodi.CotInici + parEpisodi.CotFinal;
    fDiesInicialsMes += parEpisodi.CotInici;
    fDiesFinalsMes += parEpisodi.CotFinal;
}

void tPYCalcul::tCalculMalaltia::BasesEpisodi(tEpisodi& parEpisodi)
{
    // The second argument says whether the payslip already holds a stored base, as against one
    // just calculated.
    parEpisodi.CCd =
        m.LimitaBaseDiaria(QStringLiteral("CC"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ENFCC"_camp), parEpisodi.BR);
    parEpisodi.ATd =
        m.LimitaBaseDiaria(QStringLiteral("AT"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ENFAT"_camp), parEpisodi.BRAT);
    const Money& cc = parEpisodi.CCd;
    const Money& at = parEpisodi.ATd;
    const int e = parEpisodi.CotInici;
    const int l = parEpisodi.CotFinal;
    Money importCC, importAT;
    // Both halves are rounded separately, so the total equals the sum of what GravaLinies later
    // writes for each half.
    if (m.EsAgrarioJR()) {
        importCC = Producte(cc, e) + Producte(cc, l);
        importAT = Producte(at, e) + Producte(at, l);
        fIniciCC += Producte(cc, e);
        fFinalCC += Producte(cc, l);
        fIniciAT += Producte(at, e);
        fFinalAT += Producte(at, l);
    } else if (m.EsArtis()) {
        importCC = Producte(cc, e + l);
        fIniciCC += Producte(cc, e);
        fFinalCC += Producte(cc, l);
        // The professional bases split the run at its fifteenth day.
        const int run = parEpisodi.DiesRun;
        // a1 and a2 are the run's days before and after its fifteenth. With a run of 20, 5 early
        // and 15 late contribution days, they are 15 and 5; with a run of 12, 5 and 7, they stay 5
        // and 7.
        int a1 = 0, a2 = 0;
        if (e > 0 && e < 15 && l > 0) {
            a1 = run < 16 ? e : 15;
            a2 = run < 16 ? l : run - 15;
        } else if (e > 0) {
            a1 = run > 15 ? 15 : run;
            a2 = run > 15 ? run - 15 : 0;
        } else {
            a2 = run;
        }
        // No contribution day at all, as when every day is lower case: the AT base then covers the
        // whole run, and a1 is 0, so it all goes to the final half.
        if (e + l < 1) {
            importAT = Producte(at, run);
            fIniciAT += Producte(at, a1);
            fFinalAT += Producte(at, a2);
        } else if (l > 0 && e > 0) {
            importAT = Producte(at, a1);
            fIniciAT += importAT;
        } else if (l > 0) {
            importAT = Money();
        } else {
            importAT = Producte(at, a1 + a2);
            fIniciAT += Producte(at, a1);
            fFinalAT += Producte(at, a2);
        }
    } else {
        const int t = parEpisodi.DiesTrams;
        // The leave fills the month when the M, B, A and T days plus the sickness days reach the
        // net registered days, or when sickness alone fills February.
        const bool mesSencer =
            !m.EsCotitzacioB() && !m.EsOcupacioBRelacio500()
            && (conceptespy::DiesCodisMes(m, QStringLiteral("MBAT")) + SumaDiesMal()
                    >= m.DiesAltaNets(true, conceptespy::PeriodeNomina(m.dPYSAL), -9999)
                || (fMes == 2 && SumaDiesMal() >= DiesMesSou(2, fAny)));
        if (mesSencer) {
            importCC = Producte(cc, t);
            const int grup = m.DonaGrupCotitzacioNomina();
            // Thirty-one daily bases could exceed the group's maximum, hence the cap for a full
            // 31-day month only.
            if (grup > 0 && !m.EsArtis() && !m.EsFormacion() && !m.EsCotitzacioE() && t == 31) {
                Money topall =
                    m.PosicionaPYBAS(grup) ? m.AjustaImportExercici(LlegeixMoneda(m.cPYBAS, "B_MAXIMA"_camp)) : Money();
                // Without monthly contribution the maximum is taken as daily and brought to 30
                // days: a daily 150 caps at 4500, where 31 days at 150 would give 4650.
                if (!EsCotitzacioMensual(tFilaPYDataSet(*m.dPYTRAx), tFilaPYDataSet(*m.dPYSAL)))
                    topall = conceptespy::Producte(topall, Money(30));
                importCC = qMin(importCC, topall);
            }
            importAT = Producte(at, t);
        } else if (m.EsCotitzacioB() || m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH()) {
            int inici = 0, final = 0;
            TramsPerEspecials(parEpisodi, t, inici, final);
            importCC = Producte(cc, inici + final);
            importAT = Producte(at, inici + final);
        } else {
            importCC = Producte(cc, t);
            importAT = Producte(at, t);
        }
    }
    fTotalCC += importCC;
    fTotalAT += importAT;
}

// The tranche days of a contribution code "B", a "b" with relation 500 or a 540 with X and H
// cut into the days up to the fifteenth and after it, the later part brought to a 30-day month.
void tPYCalcul::tCalculMalaltia::TramsPerEspecials(tEpisodi& parEpisodi, int parDiesTrams, int& parInici,
                                                   int& parFinal) const
{
    const int e = parEpisodi.CotInici;
    const int l = parEpisodi.CotFinal;
    const bool dosDarrers = m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH();
    // Starting values for a leave that neither crosses the fifteenth nor exceeds it: all tranche
    // days early, the benefit days late. The cases below replace them.
    parInici = parDiesTrams;
    parFinal = parEpisodi.DiesPrestacio;
    if (e > 0 || l == 0) {
        if (e < 15 && l > 0) {
            parInici = e;
            parFinal = l;
        } else if ((dosDarrers || parEpisodi.DiesPrestacio == 0) && parDiesTrams > 15) {
            parInici = 15;
            parFinal = parDiesTrams - 15;
        }
    } else {
        // Only late contribution days: the leave passed its fifteenth day before this month's run,
        // so nothing goes to the first part.
        parInici = 0;
        parFinal = l;
    }
    // Workers paid by the day are measured against the real length of the month, the others
    // against 30.
    const int llargada = m.ComCobra() == QLatin1String("D") ? DiesMesSou(fMes, fAny) : 30;
    const int diesAlta = LlegeixEnter(m.dPYSAL, "S_DIASALTA"_camp);
    // The 30-day correction applies only if the registration covers the month or S_DIASALTA is 0.
    // With 6 early and 25 late days in a 31-day month, the late part drops to 24 and the sum is
    // 30; a February of 28 adds 2.
    if (!(diesAlta > 0 && diesAlta < llargada)) {
        const int diesMes = DiesMesSou(fMes, fAny);
        if (diesMes == 31)
            parFinal -= 1;
        else if (fMes == 2)
            parFinal += 30 - diesMes;
    }
    // For a leave begun in this month or later than its first day, the early part is filled up to
    // 15 before any day is left late: 10 and 8 become 15 and 3.
    if (!(fPrimerDia > parEpisodi.Dies.Inici) && parFinal > 0 && parInici >= 1 && parInici <= 14) {
        const int total = parInici + parFinal;
        parInici = qMin(15, total);
        parFinal = total - parInici;
    }
    // A late part that the correction took below zero is charged to the early one: 10 tranche days
    // without benefit in a 31-day month give -1 late, and end as 9 and 0.
    if (parFinal == 0) {
        parInici -= parEpisodi.DiesPrestacio;
    } else if (parFinal < 0) {
        parInici += parFinal;
        parFinal = 0;
    }
    // Nothing left to contribute for; the episode's benefit days are cleared too, so the change
    // reaches the caller's episode.
    if (parInici < 0) {
        parInici = 0;
        parFinal = 0;
        parEpisodi.DiesPrestacio = 0;
    }
}

void tPYCalcul::tCalculMalaltia::DiesEmpresaIPrestacio(tEpisodi& parEpisodi) const
{
    // Without cover by the qualifying period every tranche day falls on the company and
    // DiesPrestacioSS stays 0.
    if (!m.EsCarenciaCoberta(m.dPYTRAx, parEpisodi.Dies.Inici)) {
        parEpisodi.DiesEmpresa = parEpisodi.DiesTrams;
        return;
    }
    // The agrarian split follows the fifteenth day of the leave and not the table's tranches.
    if (m.EsRegimAgrari()) {
        parEpisodi.DiesEmpresa = parEpisodi.DiesInici;
        parEpisodi.DiesPrestacioSS = parEpisodi.DiesFinal;
        return;
    }
    // A whole tranche goes to one side according to its fSS value: 3 days at 0 and 12 at 60 give 3
    // company and 12 benefit days.
    for (int k = 1; k <= 6; ++k)
        (fSS[std::size_t(k)] > 0 ? parEpisodi.DiesPrestacioSS : parEpisodi.DiesEmpresa) += parEpisodi.Trams.Dies[std::size_t(k)];
}

// ---- Day ranges and benefit lines

void tPYCalcul::tCalculMalaltia::TramsEpisodi(const tEpisodi& parEpisodi)
{
    const int s = parEpisodi.Dies.DesDe.day();
    const int c = parEpisodi.DiesEmpresa;
    const int b = parEpisodi.DiesPrestacioSS;
    const bool especial = EsRegimEspecial();
    // Company days come first and benefit days follow without a gap: from the 10th, 3 and 5 days
    // give 10 to 12 and 13 to 17. The value 2 marks the benefit range in the special regimes, and
    // GravaLinies reads it.
    if (c > 0 && b > 0) {
        fTramsCretaMes += m.AfegeixTramsCretaBaixa(s, s + c - 1, 0);
        fTramsCretaMes += m.AfegeixTramsCretaBaixa(s + c, s + c + b - 1, especial ? 2 : 0);
    } else {
        // Only one of the two counts is positive here, so a single range covers both; if both are
        // 0 it ends before it starts and adds nothing.
        fTramsCretaMes += m.AfegeixTramsCretaBaixa(s, s + c + b - 1, especial && c == 0 ? 2 : 0);
    }

    if (parEpisodi.Prestacio.isZero() || m.EsAgrarioJR() || m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH())
        return;
    // One benefit line is enough when company and benefit ranges are separate or the month has a
    // single range; otherwise the amount is spread below.
    if ((c > 0 && b > 0) || fTramsCretaMes < 2) {
        Grava563(s + c, s + c + b - 1, parEpisodi.Prestacio);
        return;
    }
    if (!fGrava)
        return;
    // The benefit shared over the month's ranges by their days.
    Money sumaAT, sumaCC;
    int gravats = 0;
    // The table is filled from the front, so a first day of 0 marks its end.
    for (const auto& tram : m.fTramsCreta) {
        if (tram[kCretaDiaI] == 0)
            break;
        m.GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], true, false, 0, 563, sumaAT, sumaCC, gravats, c + b,
                              fTramsCretaMes, Money(), parEpisodi.Prestacio);
    }
}

// An episode with "F" days walked day by day: its company part, then each run of its days with
// its share of the benefit.
void tPYCalcul::tCalculMalaltia::TramsEpisodiDiesF(const tEpisodi& parEpisodi)
{
    const int c = parEpisodi.DiesEmpresa;
    const int b = parEpisodi.DiesPrestacioSS;
    const int f1 = parEpisodi.Dies.DesDe.day();
    const bool reparteix = !m.EsAgrarioJR();
    // Upper case throughout: for the ranges a lower-case leave day is the same as an upper-case
    // one.
    const QString mes = DonaCalendariMes(fMes, fAny, fCalendari).toUpper();

    // First day of the range still open, empty while none is; grava and comparteix write nothing
    // without it.
    std::optional<int> s = f1;
    int e = 0;
    // Running counts since f1 that are never reset between ranges, so comparisons with c refer to
    // the whole episode.
    int malalt = 0, diesF = 0, altres = 0;
    bool empresaTancada = false;
    // Benefit days waiting for their share: p1 comes from the sick days, p2 from the "F" days.
    int p1 = 0, p2 = 0;
    int repartits = 0;
    Money resta = parEpisodi.Prestacio;
    int diesResta = b;

    const auto grava = [&] {
        if (s)
            fTramsCretaMes += m.AfegeixTramsCretaBaixa(*s, e, 0);
    };
    const auto comparteix = [&] {
        if (!reparteix)
            return;
        for (int* pendent : {&p1, &p2}) {
            if (*pendent == 0 || !(resta > Money()))
                continue;
            // The last share takes what remains, so the rounded parts add up to the benefit: 100
            // over 3 days, as 1 and 2, gives 33.33 and 66.67.
            const Money part = diesResta == *pendent
                                   ? resta
                                   : ArrodoneixCentims(conceptespy::Quocient(
                                         conceptespy::Producte(parEpisodi.Prestacio, Money(*pendent)), Money(b)));
            if (!part.isZero() && s)
                Grava563(*s, e, part);
            diesResta -= *pendent;
            resta -= part;
            // Remembers the "F" days already paid, since diesF keeps growing and comptaDiesF must
            // only leave the new ones pending.
            if (pendent == &p2)
                repartits += *pendent;
            *pendent = 0;
        }
    };
    // Closes the company part once and leaves s on the day after it; it reads *s, so callers make
    // sure a range is open.
    const auto tancaEmpresa = [&] {
        if (empresaTancada)
            return;
        if (malalt > 0 && c == 0 && b > 0) {
            p1 = malalt;
            e = f1 + malalt - 1;
            grava();
            comparteix();
        } else if (malalt > 0 || diesF == 0 || c > 0 || b == 0) {
            // The company days end inside the sick days: with c 3, 5 sick days and f1 on the 1st,
            // the range is 1 to 3, p1 is 2 and the next range opens on the 4th.
            if (c < malalt) {
                p1 = malalt - c;
                e = f1 + c - 1;
            } else if (b > 0) {
                // The company days are not used up yet and benefit days will follow, so the part
                // stays open for the "F" days to complete it.
                return;
            } else {
                p1 = 0;
                e = f1 + malalt - 1;
            }
            grava();
        } else {
            e = *s + diesF - 1;
            grava();
            comparteix();
        }
        s = e + 1;
        empresaTancada = true;
    };
    const auto comptaDiesF = [&] {
        if (b <= 0)
            return;
        // When the sick days do not cover c, the first "F" days still belong to the company: with
        // c 5, 3 sick and 4 "F" days, 2 are left for the benefit.
        if (malalt < c) {
            if (c < malalt + diesF) {
                p2 = malalt + diesF - repartits - c;
                if (!empresaTancada) {
                    // Days of other letters in between do not use up company days, so altres moves
                    // the end of the range forward.
                    e = f1 + c + altres - 1;
                    grava();
                    s = e + 1;
                    empresaTancada = true;
                }
            }
        } else {
            p2 = diesF - repartits;
        }
    };

    for (int d = f1; d <= parEpisodi.Dies.FinsA.day(); ++d) {
        const QChar lletra = LletraMajuscula(mes, d);
        if (lletra == u'E' || lletra == u'I' || lletra == u'O' || lletra == u'Q') {
            ++malalt;
        } else if (lletra == u'F') {
            if (!s) {
                // First "F" day straight after the sick days: the company part and the sick days'
                // benefit are closed on the day before, so the "F" days get a range of their own.
                s = d;
            } else if (malalt > 0 && altres == 0 && diesF == 0) {
                tancaEmpresa();
                if (b > 0) {
                    e = d - 1;
                    grava();
                    comparteix();
                    s = d;
                }
            }
            ++diesF;
            comptaDiesF();
        } else {
            ++altres;
            if (!s)
                continue;
            if (!empresaTancada && malalt >= c) {
                tancaEmpresa();
                // With no company days tancaEmpresa has already written and paid the sick days, so
                // the range is dropped instead of being written again.
                if (c == 0 && b > 0) {
                    s.reset();
                    continue;
                }
            } else if (empresaTancada) {
                comptaDiesF();
            } else if (b == 0) {
                tancaEmpresa();
                s.reset();
                continue;
            }
            // While the company part is open and short of days, the end is counted from its start
            // by sick days; otherwise the range ends on the day before this letter.
            e = !empresaTancada && malalt < c ? *s + malalt - 1 : d - 1;
            grava();
            comparteix();
            s.reset();
        }
    }
    // The loop closes ranges only at a change of letter, so the one reaching the end of the month
    // or of the leave is written here.
    comptaDiesF();
    e = parEpisodi.Dies.FinsA.day();
    grava();
    comparteix();
}

// ---- The payslip's fields

void tPYCalcul::tCalculMalaltia::EscriuEpisodi(const tEpisodi& parEpisodi)
{
    if (!fGrava)
        return;
    const bool nou = parEpisodi.Nou;
    const char* campDies = nou ? "S_P_ENF_DI" : "S_P_ENFADI";
    if (!nou) {
        // Storing the base makes later calculations return it from BaseReguladoraDiariaBaixa
        // instead of working it out again; a value already present is not overwritten.
        if (conceptespy::EsNul(m.dPYSAL, "S_BR_ENFCC"_camp) && parEpisodi.GuardadaCC)
            PosaMoneda("S_BR_ENFCC", parEpisodi.BR);
        if (conceptespy::EsNul(m.dPYSAL, "S_BR_ENFAT"_camp) && parEpisodi.GuardadaAT)
            PosaMoneda("S_BR_ENFAT", parEpisodi.BRAT);
    }
    // For the first episode of a part-time payslip the days come from the tranches, because the
    // run's letters do not serve as its day count.
    if (EsJornadaParcial() && fEpisodis == 1)
        PosaEnter(campDies, Enter(campDies) + fDiesTramsMes - (nou ? Enter("S_P_ENFADI") : 0));
    else
        PosaEnter(campDies, Enter(campDies) + parEpisodi.DiesRun);
    const char* campImport = nou ? "S_P_ENF_IM" : "S_P_ENFAIM";
    PosaMoneda(campImport, LlegeixMoneda(m.dPYSAL, campImport) + parEpisodi.Prestacio);
    // Days and amounts add up over the episodes, but the daily bases are replaced, so those of the
    // last one of each kind remain.
    PosaMoneda(nou ? "S_P_ENF_CC" : "S_P_ENFACC", parEpisodi.BR);
    PosaMoneda(nou ? "S_P_ENF_AT" : "S_P_ENFAAT", parEpisodi.BRAT);
}

void tPYCalcul::tCalculMalaltia::Tanca()
{
    const tFilaPYDataSet treballador(*m.dPYTRAx);
    const bool mensual = EsCotitzacioMensual(treballador, tFilaPYDataSet(*m.dPYSAL));
    const bool mes31 = fMes >= 1 && fMes <= 12 && DiesMesSou(fMes, fAny) == 31;
    int xifra = 0;
    if (fMalaltiaVista) {
        // The days left for sickness by the payslip's other figures: 30 registered, 18 of salary
        // and 2 with other codes leave 10.
        xifra = Enter("S_DIASALTA") - m.DiesSalariBase() - conceptespy::DiesCodisMes(m, QStringLiteral("HSMBATR"));
        if (mensual && mes31 && conceptespy::DiesCodisMes(m, QStringLiteral("HSR")) > 0 && fDiesCotitzacioMes > 0)
            ++xifra;
    }
    // The last episode alone decides whether the month keeps its benefit and complement, whatever
    // the earlier ones had.
    if (fDarrer && !m.EsCarenciaCoberta(m.dPYTRAx, fDarrer->Dies.Inici)) {
        PosaMoneda("S_P_ENF_IM", Money());
        PosaMoneda("S_P_ENFAIM", Money());
        fComplementMes = Money();
    }
    PosaMoneda("S_P_ENFEIM", fComplementMes);

    const bool ajustable = !EsJornadaParcial() && !fAltresBaixes && !m.EsArtis();
    // The difference is put into one field, the new episode's if it has days and otherwise the
    // earlier one's: 31 contribution days against a figure of 30 take one day off.
    if (ajustable && xifra != fDiesCotitzacioMes) {
        const bool nou = Enter("S_P_ENF_DI") != 0;
        const char* campDies = nou ? "S_P_ENF_DI" : "S_P_ENFADI";
        const int dies = Enter(campDies) + xifra - fDiesCotitzacioMes;
        PosaEnter(campDies, dies);
        // A single contribution day in a 31-day month with a figure of 0 leaves the day field at
        // 0, yet its amount and bases are kept.
        const bool excepcio = mensual && mes31 && xifra == 0 && fDiesCotitzacioMes == 1;
        static constexpr const char* cCampsNou[] = {"S_P_ENF_IM", "S_P_ENF_CC", "S_P_ENF_AT"};
        static constexpr const char* cCampsAnterior[] = {"S_P_ENFAIM", "S_P_ENFACC", "S_P_ENFAAT"};
        if (dies == 0 && !excepcio)
            for (const char* camp : nou ? cCampsNou : cCampsAnterior)
                PosaMoneda(camp, Money());
    }

    // The month's bases over the registered-days figure, with the last episode's daily bases.
    if (fDarrer && !m.EsAgrarioJR() && ajustable && fDiesTramsMes != 0 && fDiesTramsMes != xifra
        && !(fDarrer->DiesEmpresa > 0 && fDarrer->DiesPrestacioSS > 0
             && (m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH()))) {
        fTotalCC = Producte(fDarrer->CCd, xifra);
        fTotalAT = Producte(fDarrer->ATd, xifra);
    }
    GravaLinies();
}

void tPYCalcul::tCalculMalaltia::GravaLinies()
{
    // Lines are still written with zero bases for groups above 7 paid with "M".
    if (fTotalCC.isZero() && fTotalAT.isZero()
        && !(Enter("S_GRUPO") > 7 && m.ComCobra() == QLatin1String("M")))
        return;
    const bool coberta = !fDarrer || m.EsCarenciaCoberta(m.dPYTRAx, fDarrer->Dies.Inici);
    const int codiCC = coberta ? m.DonaCodiBaseCC(1) : 509;
    const int codiAT = m.DonaCodiBaseAT(1);
    const bool perParts = m.EsAgrarioJR() || m.EsArtis();
    const bool especial = EsRegimEspecial();
    const int diesTotals = Enter("S_P_ENF_DI") + Enter("S_P_ENFADI");

    // Counted beforehand because each write needs the total number of ranges of its half to share
    // the amount out.
    int tramsInicials = 0, tramsFinals = 0;
    for (const auto& tram : m.fTramsCreta) {
        if (tram[kCretaDiaI] == 0)
            break;
        (tram[kCretaValorEspecial] == 2 ? tramsFinals : tramsInicials) += 1;
    }
    // Each half has its own sums and counter, so the sharing of one does not disturb the remainder
    // of the other.
    Money sumaAT, sumaCC, sumaATFinal, sumaCCFinal;
    int gravats = 0, gravatsFinals = 0;
    for (const auto& tram : m.fTramsCreta) {
        if (tram[kCretaDiaI] == 0)
            break;
        const bool final = tram[kCretaValorEspecial] == 2;
        const int cc = final && especial ? 509 : codiCC;
        if (perParts && final)
            m.GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], false, false, codiAT, cc, sumaATFinal,
                                  sumaCCFinal, gravatsFinals, fDiesFinalsMes, tramsFinals, fFinalAT, fFinalCC);
        else if (perParts)
            m.GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], false, false, codiAT, cc, sumaAT, sumaCC,
                                  gravats, fDiesInicialsMes, tramsInicials, fIniciAT, fIniciCC);
        else
            m.GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], false, false, codiAT, cc, sumaAT, sumaCC,
                                  gravats, diesTotals, fTramsCretaMes, fTotalAT, fTotalCC);
    }
}

// ---- Shared by the leave units

int tPYCalcul::AfegeixTramsCretaBaixa(int parPrimer, int parDarrer, int parValorEspecial)
{
    const int mes = DonaMesDelPeriode();
    const int any = fThread->Exercici().toInt();
    // Callers compute the end by adding days, which may pass the end of the month.
    const int darrer = qMin(parDarrer, DiesMesSou(mes, any));
    int entrada = 0;
    // New ranges go after those of the month's earlier leaves, which must be kept.
    while (entrada < int(fTramsCreta.size()) && fTramsCreta[size_t(entrada)][kCretaDiaI] != 0)
        ++entrada;
    int tancats = 0;
    // The first day of the tranche still open; 0 while none is (days count from 1).
    int obert = 0;
    const auto tanca = [&](int parDia) {
        if (obert != 0 && entrada < int(fTramsCreta.size()))
            fTramsCreta[size_t(entrada++)] = {obert, parDia, parValorEspecial};
        ++tancats;
        obert = 0;
    };
    for (int d = qMax(parPrimer, 1); d <= darrer; ++d) {
        if (obert == 0)
            obert = d;
        if (EsDiaBonificat(QDate(any, mes, d)))
            tanca(d);
    }
    // If the last day already closed its range, obert is 0 and no empty range is added.
    if (obert != 0)
        tanca(darrer);
    return tancats;
}

Money tPYCalcul::BaseReguladoraDiariaBaixa(bool parPerAT, tPYCalcul_TipusCalcul parOperacio,
                                           const QString& parTipusBaixa, const QDate& parData,
                                           const char* parCampGuardat, bool& parGuardada)
{
    parGuardada = false;
    // A base stored in the payslip wins and is returned as it is, without the reduction below.
    if (!conceptespy::EsNul(dPYSAL, parCampGuardat))
        return LlegeixMoneda(dPYSAL, parCampGuardat);
    bool arrossegada = false;
    Money base = parPerAT ? CalculaBaseReguladoraAT(parOperacio, parTipusBaixa, parData, arrossegada, parGuardada)
                          : CalculaBaseReguladoraCC(parOperacio, parTipusBaixa, parData, arrossegada, parGuardada);
    const Money reduccio = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp);
    // The reduction applies only to a freshly calculated base, not to one flagged as carried over
    // or stored: a base of 40 with a reduction of 25 becomes 30.
    if (!arrossegada && !parGuardada && reduccio > Money())
        base = ArrodoneixCentims(AplicaPercentatge(Money(100) - reduccio, base));
    return base;
}
