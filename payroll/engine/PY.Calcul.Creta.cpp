// The contribution data lines of a worker's month: the day ranges the month is cut into, the
// bases split over them, and the hours, indicators and percentages each range carries.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

// Days that keep a range ordinary beside days without incidence: "V", "P", "R" and three
// accented codes.
bool EsIncidenciaOrdinariaCreta(int parNumero)
{
    // The same numbers are asked of the day before, so a special day that follows one of these
    // closes the ordinary range instead of joining it.
    return parNumero == 2 || parNumero == 3 || parNumero == 14 || parNumero == 15 || parNumero == 16
           || parNumero == 24;
}

// Unpaid leave ("S") and the accented code 17 leave the range before them special.
bool TancaEspecialCreta(int parNumero) { return parNumero == 4 || parNumero == 17; }

// The whole part, toward zero.
qint64 PartEnteraCreta(const Money& parImport) { return parImport.units() / Money::UnitsPerWhole; }

// Ordinari and Especial days each extend a range of their own kind. An Altre day belongs to no
// range and ends the one that is open.
enum class tClasseDiaCreta { Ordinari, Especial, Altre };

// The letter is kept beside its number because the artist rules test the letter's case, while the
// tests on the previous day use the number.
struct tDiaCreta {
    QChar Lletra;
    int Numero = 0;
    tClasseDiaCreta Classe = tClasseDiaCreta::Altre;
};

tDiaCreta ClassificaDiaCreta(QChar parLletra, bool parArtista)
{
    tDiaCreta dia;
    dia.Lletra = parLletra;
    // The letter j is given number 0 without asking CodiIncidenciaDeLletra. For a worker who is
    // not an artist that makes the day ordinary; for an artist the lower-case letter fails the
    // first test and 0 is no ordinary incidence, so the day is Altre.
    dia.Numero = parLletra == u'j' ? 0 : CodiIncidenciaDeLletra(parLletra);
    // Number 4 is tested first because an artist's upper-case letter would otherwise pass the next
    // test and be taken as ordinary.
    if (dia.Numero == 4)
        dia.Classe = tClasseDiaCreta::Especial;
    else if ((parArtista ? !parLletra.isLower() : dia.Numero == 0) || EsIncidenciaOrdinariaCreta(dia.Numero))
        dia.Classe = tClasseDiaCreta::Ordinari;
    return dia;
}

// An amount split over the ranges of its kind: each range but the last its share of the days
// to cents, the last what is left.
class tRepartimentCreta {
public:
    // The object remembers what it has handed out, so one instance serves one amount, asked once
    // per range in order. The days and ranges given must be those of the same kind that will ask.
    tRepartimentCreta(const Money& parTotal, int parDiesTotals, int parTrams)
        : fTotal(parTotal), fDiesTotals(parDiesTotals), fTrams(parTrams)
    {
    }
    Money Part(int parDies, bool parDarrer)
    {
        // 100.00 over 30 days in three ranges of 10 gives 33.33, 33.33 and, as the rest, 33.34.
        return Reparteix(parDies, parDarrer, [](const Money& parPart) { return ArrodoneixCentims(parPart); });
    }
    // Whole hours: truncated shares, the last the rest.
    int Hores(int parDies, bool parDarrer)
    {
        // 20 hours over 30 days in three ranges of 10 give 6, 6 and 8: each share of 6.67 is
        // truncated before it is added to what was handed out, and the last range gets 20 - 12.
        // The outer truncation drops a fraction of the total itself.
        return int(PartEnteraCreta(
            Reparteix(parDies, parDarrer, [](const Money& parPart) { return Money(PartEnteraCreta(parPart)); })));
    }

private:
    // The rounding is passed in so that the rounded share, not the exact one, goes into fRepartit;
    // otherwise the last range's rest would not bring the sum back to the total. With one range or
    // none the whole total is returned, and zero total days give 0 instead of a division by zero.
    template <typename tArrodoneix>
    Money Reparteix(int parDies, bool parDarrer, tArrodoneix parArrodoneix)
    {
        Money part;
        if (fTrams <= 1)
            part = fTotal;
        else if (parDarrer)
            part = fTotal - fRepartit;
        else
            part = fDiesTotals == 0 ? Money()
                                    : parArrodoneix(Producte(Quocient(fTotal, Money(fDiesTotals)), Money(parDies)));
        fRepartit += part;
        return part;
    }

    Money fTotal;
    Money fRepartit;
    int fDiesTotals;
    int fTrams;
};

}  // namespace

namespace {

// The contribution month the lines are written for: the period's number, 0 for the year.
int MesCotitzacioCreta(tPeriode parPeriode) { return TexteAEnter(TexteCodiPeriodeSou(parPeriode)); }

}  // namespace

// ---- Day ranges

tPYCalcul::tRecompteTramsCreta tPYCalcul::ConstrueixTramsCreta(int parPrimerDia, int parDarrerDia)
{
    // Walks the days once, keeping at most one range open, and closes it when the kind of day
    // changes or a bonus limit falls. With days 1-10 ordinary, 11-15 unpaid leave and 16-30
    // ordinary, and no limit, a worker who is not an artist gets 1-10, 11-15 (special) and 16-30:
    // two ordinary ranges with 25 days and one special range with 5.
    tRecompteTramsCreta recompte;
    // Clearing the array matters to the reader: GeneraLiniesCreta stops at the first entry whose
    // first day is 0.
    fTramsCreta = {};
    const int mes = DonaMesDelPeriode();
    const int any = fThread->Exercici().toInt();
    const QString diesAny = TeFilaActual(cPYINT) ? LlegeixText(cPYINT, "I_DIAS"_camp) : QString();
    const QString calendari = DonaCalendariMes(mes, any, diesAny);
    const bool artista = EsArtis();
    const tLimitsBonificacio limits = DonaLimitsBonificacio();

    int entrada = 0;
    bool obert = false;
    bool especial = false;
    // Closes the open range and counts it under its kind. The caller sets especial beforehand,
    // since the kind is written at the close; without an open range the call changes nothing.
    const auto tanca = [&] {
        if (!obert)
            return;
        if (entrada < int(fTramsCreta.size())) {
            fTramsCreta[size_t(entrada)][kCretaValorEspecial] = especial ? 1 : 0;
            ++entrada;
        }
        if (especial)
            ++recompte.TramsEspecials;
        else
            ++recompte.TramsOrdinaris;
        obert = false;
        especial = false;
    };
    // Opens a range on its first day and then moves its last day forward. When the array has no
    // free entry, no range is opened and nothing is written beyond its end.
    const auto allarga = [&](int parDia) {
        if (!obert && entrada < int(fTramsCreta.size())) {
            obert = true;
            fTramsCreta[size_t(entrada)][kCretaDiaI] = parDia;
        }
        if (obert)
            fTramsCreta[size_t(entrada)][kCretaDiaF] = parDia;
    };

    // A day outside the calendar text, as when no PYINT row is current, is read as a blank, so the
    // text is not indexed out of bounds.
    const auto diaDe = [&](int parDia) {
        return ClassificaDiaCreta(parDia >= 1 && parDia <= calendari.size() ? calendari.at(parDia - 1) : QChar(u' '),
                                  artista);
    };
    // The first day is compared with itself, so it brings no change of kind.
    tDiaCreta anterior = diaDe(parPrimerDia);
    for (int d = parPrimerDia; d <= parDarrerDia; ++d) {
        const tDiaCreta dia = diaDe(d);
        const bool limitBonificacio = EsDiaBonificat(QDate(any, mes, d), limits);
        switch (dia.Classe) {
        case tClasseDiaCreta::Ordinari:
            // The previous day belonged to an unpaid stretch, so the range it closed is flagged
            // special before today's day opens the next one.
            if (TancaEspecialCreta(anterior.Numero)) {
                especial = true;
                tanca();
            }
            allarga(d);
            ++recompte.DiesOrdinaris;
            // The limit day still belongs to this range; closing after extending makes the next
            // range start on the following day.
            if (limitBonificacio)
                tanca();
            break;
        case tClasseDiaCreta::Especial: {
            // An ordinary range ends the day before the special one begins. After another special
            // day the range of a worker who is not an artist stays open and grows.
            const bool tancaAbans = artista ? !dia.Lletra.isLower()
                                            : anterior.Numero == 0 || EsIncidenciaOrdinariaCreta(anterior.Numero);
            if (tancaAbans)
                tanca();
            allarga(d);
            ++recompte.DiesEspecials;
            if (limitBonificacio) {
                especial = true;
                tanca();
            }
            break;
        }
        case tClasseDiaCreta::Altre:
            // The day itself is added to no range and to neither day count. Further days of this
            // class find nothing open and change nothing.
            if (obert && fTramsCreta[size_t(entrada)][kCretaDiaF] == d - 1) {
                if (TancaEspecialCreta(anterior.Numero))
                    especial = true;
                tanca();
            }
            break;
        }
        anterior = dia;
    }
    // The loop closes a range when a later day ends it, so the one still open on the last day is
    // closed here, with the same test for its kind.
    if (obert && TancaEspecialCreta(anterior.Numero))
        especial = true;
    tanca();
    return recompte;
}

// ---- The month's lines

namespace {

// First and last registration day of the payslip's month.
std::pair<int, int> DiesRegistreCreta(const tPYCalcul& parMotor, int parMes, int parAny)
{
    // A date in another month sets no limit. With registration on 10 March and leaving on 20 May,
    // March starts on day 10, April runs from 1 to DiesMesSou, and May ends on day 20.
    const QDate alta = tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_BAJA"_camp);
    const auto dinsMes = [&](const QDate& parDia) {
        return parDia.isValid() && parDia.month() == parMes && parDia.year() == parAny;
    };
    return {dinsMes(alta) ? alta.day() : 1, dinsMes(baixa) ? baixa.day() : DiesMesSou(parMes, parAny)};
}

// The values of the cache's "L00" base lines of the codes.
Money SumaLiniesL00Creta(tPYDataSet* parPYLBC, bool (*parEsCodi)(int))
{
    // Adds the "C" lines settled as "L00" whose code passes the given test, so the same loop
    // serves the common-contingency and the accident bases.
    Money suma;
    const tPosicioCachePY posicio(parPYLBC);
    for (parPYLBC->First(); tPYCalcul::TeFilaActual(parPYLBC); parPYLBC->Next()) {
        const int codi = tPYCalcul::LlegeixEnter(parPYLBC, "C_CODIGO"_camp);
        if (tPYCalcul::LlegeixText(parPYLBC, "C_TIP_DATO"_camp) == QLatin1String("C")
            && tPYCalcul::LlegeixText(parPYLBC, "C_TIP_LIQ"_camp) == QLatin1String("L00") && parEsCodi(codi))
            suma += TexteAMonedaPunt(tPYCalcul::LlegeixText(parPYLBC, "C_VALOR"_camp));
    }
    return suma;
}

}  // namespace

// Works in three stages: it fixes the month's bases net of the parts declared elsewhere, cuts the
// month into ranges, then shares each amount over the ranges of its kind. Ordinary and special
// ranges have separate totals, day counts and running sums, so each kind adds up on its own.
void tPYCalcul::GeneraLiniesCreta()
{
    const int mes = MesCotitzacioCreta(fPeriodeACalcular);
    const int any = fThread->Exercici().toInt();
    const bool anual = fPeriodeACalcular == tpAny;
    // 99 is no calendar day. The yearly settlement uses it as a single placeholder range, and
    // GravaHoresTramCreta recognises it by the invalid dates it produces.
    const auto [primerDia, darrerDia] = anual ? std::pair(99, 99) : DiesRegistreCreta(*this, mes, any);
    const tFilaPYDataSet treballador(*dPYTRAx);
    const bool artista = EsArtis();
    const bool agrari = EsRegimAgrari();
    const Money reduccio = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp);
    const bool codiO = TeCodiOTreballador();

    const int codiCC = DonaCodiBaseCC(0);
    const int codiAT = DonaCodiBaseAT(0);
    const int codiATSenseRetribucio = DonaCodiBaseAT(3);
    const bool ambReduccio = reduccio > Money();
    // The shift picks a block of three codes: 701-703 with neither condition, 705-707 with code O
    // alone, 708-710 with the reduction alone and 711-713 with both.
    const int desplacamentPluri = codiO && ambReduccio ? 10 : codiO ? 4 : ambReduccio ? 7 : 0;
    const std::array<std::pair<int, Money>, 3> pluriocupacio{
        std::pair(701 + desplacamentPluri, fPluriocupacio_BaseAT_ATUR),
        std::pair(702 + desplacamentPluri, fPluriocupacio_BaseAT_FOGASA),
        std::pair(703 + desplacamentPluri, fPluriocupacio_BaseAT_FP)};

    Money baseCC, baseAT, baseArtista;
    int diesPrestacio = 0;
    if (artista) {
        baseCC = CalculaBaseArtista(false);
        baseAT = CalculaBaseArtista(true);
        baseArtista = SumaConceptesCotitzables();
    } else {
        baseCC = LlegeixMoneda(dPYSAL, "S_BASECC"_camp);
        baseAT = LlegeixMoneda(dPYSAL, "S_BASEAT"_camp);
        // The lines are subtracted while the matching S_BASECCFI or S_BASEATFI field is null; a
        // stored zero counts as a value and leaves the base as it is.
        if (agrari && DonaGrupCotitzacioNomina() != 0 && !EsContracte540AmbXH()) {
            if (conceptespy::EsNul(dPYSAL, "S_BASECCFI"_camp))
                baseCC -= DonaValorLiniaCotitzacio(500);
            if (conceptespy::EsNul(dPYSAL, "S_BASEATFI"_camp))
                baseAT -= DonaValorLiniaCotitzacio(601) + DonaValorLiniaCotitzacio(603);
        }
        diesPrestacio = DiesPrestacio(QString());
        // Without benefit days, a worker with a T_PORCJMAT reduction still enters the deduction
        // below, through the registered days less those coded H or R.
        if (diesPrestacio == 0 && reduccio > Money())
            diesPrestacio =
                LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) - conceptespy::DiesCodisMes(*this, QStringLiteral("HR"));
        // The part of the bases that falls on benefit days is taken off here. Training and E
        // workers take it from the cached L00 lines, the others from the payslip's sickness,
        // accident and maternity cells, column C for common contingencies and A for accidents.
        if (diesPrestacio != 0) {
            if (EsFormacion() || EsCotitzacioE()) {
                baseCC -= SumaLiniesL00Creta(dPYLBC_V, &tPYCalcul::EsCodiBaseCC);
                baseAT -= SumaLiniesL00Creta(dPYLBC_V, &tPYCalcul::EsCodiBaseAT);
            } else {
                for (const char* fila : {"ENFASS", "ENFSS", "ACCASS", "ACCSS", "MATER"}) {
                    baseCC -= CalculaCasella(QLatin1String(fila), QStringLiteral("C"));
                    baseAT -= CalculaCasella(QLatin1String(fila), QStringLiteral("A"));
                }
            }
        }
    }

    Money senseRetribucioAT, senseRetribucioCC;
    int diesSenseRetribucio = 0;
    // This is the one step that can fill the unpaid-leave bases, which the special ranges share
    // out later, so it has to come before the zero test.
    DescomptaBasesSenseRetribucio(baseCC, baseAT, senseRetribucioAT, senseRetribucioCC, diesSenseRetribucio);

    const bool totZero = baseCC.isZero() && baseAT.isZero() && senseRetribucioAT.isZero()
                         && senseRetribucioCC.isZero() && baseArtista.isZero()
                         && std::all_of(pluriocupacio.begin(), pluriocupacio.end(),
                                        [](const auto& parBase) { return parBase.second.isZero(); });
    // With nothing to contribute the ranges may still be needed: GravaBasesTramCreta writes the
    // monthly-pay indicator and the percentage worked even for zero bases. Failing both, training
    // hours alone are posted, and only without benefit days.
    if (totZero) {
        const QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed();
        const bool indicadorMensual = LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 && ComCobra() == QLatin1String("M")
                                      && !agrari && clau != QLatin1String("995") && clau != QLatin1String("999");
        if (!indicadorMensual && !(codiO && reduccio > Money())) {
            // The span ends on the month's last day or on the leaving day, so
            // GravaHoresFormacioCreta treats it as closing the month and posts all the hours left.
            if (diesPrestacio == 0)
                GravaHoresFormacioCreta(primerDia, darrerDia);
            return;
        }
    }

    tRecompteTramsCreta recompte;
    if (anual) {
        // One ordinary range of one day makes every split below return its whole amount.
        fTramsCreta = {};
        fTramsCreta[0] = {99, 99, 0};
        recompte.TramsOrdinaris = 1;
        recompte.DiesOrdinaris = 1;
    } else {
        recompte = ConstrueixTramsCreta(primerDia, darrerDia);
    }

    Money quantitatC, importC;
    SumaConceptesEstatC(quantitatC, importC);

    const bool senseSenseRetribucio = DonaCodiTreballador(treballador, QStringLiteral("5")) == QLatin1String("32");
    Money sumaAT, sumaCC, sumaATEspecial, sumaCCEspecial;
    int gravatsOrdinaris = 0, gravatsEspecials = 0;
    std::vector<tRepartimentCreta> repartPluri;
    // The splitters are built before the loop because each carries its running sum from range to
    // range. They take the ordinary counts, since special ranges leave the loop before reaching
    // them.
    for (const auto& [codi, base] : pluriocupacio)
        repartPluri.emplace_back(base, recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    tRepartimentCreta repartArtista(baseArtista, recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    tRepartimentCreta repartHE(LlegeixMoneda(dPYSAL, "S_BASEHE"_camp), recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    tRepartimentCreta repartHN(LlegeixMoneda(dPYSAL, "S_BASEHN"_camp), recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    tRepartimentCreta repartImportC(importC, recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    tRepartimentCreta repartHoresC(quantitatC, recompte.DiesOrdinaris, recompte.TramsOrdinaris);
    // A base of the range at cents: a whole base, or what is left of one, may carry more decimals.
    const auto gravaImport = [&](int parIni, int parFi, int parCodi, const Money& parImport) {
        // Rounding comes before the test, so 0.004 becomes 0 and writes no line.
        const Money import = ArrodoneixCentims(parImport);
        if (import > Money())
            AfegeixLiniaPYLBC(mes, parIni, parFi, QStringLiteral("C"), parCodi, MonedaATextePunt(import), false);
    };

    for (const auto& tram : fTramsCreta) {
        const int ini = tram[kCretaDiaI];
        const int fi = tram[kCretaDiaF];
        // Ranges fill the array from the front, so a first day of 0 marks the end.
        if (ini == 0)
            break;
        const int dies = fi - ini + 1;
        // Special ranges carry the unpaid-leave bases, with 509 as the common-contingency code,
        // and skip the hours and the other amounts. For a worker whose code under "5" is 32 they
        // write nothing.
        if (tram[kCretaValorEspecial] == 1) {
            if (!senseSenseRetribucio)
                GravaBasesTramCreta(ini, fi, true, true, codiATSenseRetribucio, 509, sumaATEspecial, sumaCCEspecial,
                                    gravatsEspecials, recompte.DiesEspecials, recompte.TramsEspecials,
                                    senseRetribucioAT, senseRetribucioCC);
            continue;
        }
        GravaBasesTramCreta(ini, fi, false, false, codiAT, codiCC, sumaAT, sumaCC, gravatsOrdinaris,
                            recompte.DiesOrdinaris, recompte.TramsOrdinaris, baseAT, baseCC);
        // GravaBasesTramCreta has already counted this range, so the comparison holds on the last
        // ordinary one. Calling it later would leave the rest of every split amount undistributed.
        const bool darrer = gravatsOrdinaris >= recompte.TramsOrdinaris;
        for (size_t i = 0; i < pluriocupacio.size(); ++i)
            if (!pluriocupacio[i].second.isZero())
                gravaImport(ini, fi, pluriocupacio[i].first, repartPluri[i].Part(dies, darrer));
        if (artista && LlegeixEnter(dPYSAL, "S_GRUPO"_camp) != 0)
            gravaImport(ini, fi, 300, repartArtista.Part(dies, darrer));
        GravaHoresTramCreta(mes, ini, baseAT, baseCC, fi);
        if (!LlegeixMoneda(dPYSAL, "S_BASEHE"_camp).isZero())
            gravaImport(ini, fi, 501, repartHE.Part(dies, darrer));
        if (!LlegeixMoneda(dPYSAL, "S_BASEHN"_camp).isZero())
            gravaImport(ini, fi, 502, repartHN.Part(dies, darrer));
        // The 537 amount and its hours go together and depend on the quantity, so an amount
        // without quantity is not posted. The amount is tested against zero and not for sign, so a
        // negative one is written too.
        if (!quantitatC.isZero()) {
            const Money import = ArrodoneixCentims(repartImportC.Part(dies, darrer));
            if (!import.isZero())
                AfegeixLiniaPYLBC(mes, ini, fi, QStringLiteral("C"), 537, MonedaATextePunt(import), false);
            const int hores = repartHoresC.Hores(dies, darrer);
            if (hores != 0)
                AfegeixLiniaPYLBC(mes, ini, fi, QStringLiteral("H"), 2, QString::number(hores), false);
        }
    }
}

void tPYCalcul::GravaBasesTramCreta(int parDiaIni, int parDiaFin, bool parSenseHoresFormacio, bool parMarcat,
                                    int parCodiAT, int parCodiCC, Money& parSumaAT, Money& parSumaCC,
                                    int& parTramsGravats, int parDiesTotals, int parNumTrams, const Money& parBaseAT,
                                    const Money& parBaseCC)
{
    // The running sums and the counter belong to the caller and must be the same variables for all
    // ranges of one kind, because the last range is recognised by the counter and gets the base
    // less the sums.
    const int dies = parDiaFin - parDiaIni + 1;
    const int mes = MesCotitzacioCreta(fPeriodeACalcular);
    const int any = fThread->Exercici().toInt();
    const auto proporcio = [&](const Money& parBase) {
        return parDiesTotals == 0
                   ? Money()
                   : ArrodoneixCentims(Producte(Quocient(parBase, Money(parDiesTotals)), Money(dies)));
    };

    Money partCC, partAT;
    if (parNumTrams <= 1) {
        partCC = parBaseCC;
        // The counter does not include this range yet, hence the + 1. Taking the rest here absorbs
        // the cents lost by rounding in the earlier ranges.
        partAT = parBaseAT;
    } else if (parTramsGravats + 1 >= parNumTrams) {
        partCC = parBaseCC - parSumaCC;
        partAT = parBaseAT - parSumaAT;
    } else if (LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp) > Money() && parCodiCC != 535 && parCodiCC != 536) {
        // Part-time workers cannot be split by days alone: each range must reach the hourly
        // minimum for the hours worked in it. Common contingencies use the minimum of the worker's
        // group, accidents that of group 12.
        const int grup = DonaGrupCotitzacioNomina();
        const Money minimHora = PosicionaPYBAS(grup) ? LlegeixMoneda(cPYBAS, "B_MINHOR"_camp) : Money();
        const Money minimHora12 = PosicionaPYBAS(12) ? LlegeixMoneda(cPYBAS, "B_MINHOR"_camp) : Money();
        // The lookup of group 12 moves the current PYBAS row, so it is put back on the worker's
        // group for whatever reads it next.
        PosicionaPYBAS(grup);
        const Money horesContracte = LlegeixMoneda(dPYSAL, "S_HOR_CONT"_camp);
        const tFilaPYDataSet treballador(*dPYTRAx);
        const tFilaPYDataSet empresa(*cPYEMP);
        const std::optional<QString> calendari =
            TeFilaActual(cPYINT) ? std::optional(LlegeixText(cPYINT, "I_DIAS"_camp)) : std::nullopt;
        // DiesTreballatsParcial is given the end date before the start date; swapping them
        // compiles without complaint.
        const int diesTreballats =
            DiesTreballatsParcial(FestiusExercici(), false, treballador, calendari ? &*calendari : nullptr, empresa,
                                  QDate(any, mes, parDiaFin), QDate(any, mes, parDiaIni));
        const Money hores = ArrodoneixMoneda(0, Producte(horesContracte, Money(diesTreballats)));
        partCC = proporcio(parBaseCC);
        partAT = proporcio(parBaseAT);
        if (hores > Money()) {
            // Take a base of 600, 10 of 30 days, 40 hours here, 40 in the rest and a minimum of 8.
            // The proportion of 200 rises to 320, but then 280 would remain where 320 is needed,
            // so the range ends with 280. With a base of 700 it would keep 320, as 380 remain.
            partCC = std::max(partCC, ArrodoneixCentims(Producte(minimHora, hores)));
            partAT = std::max(partAT, ArrodoneixCentims(Producte(minimHora12, hores)));
            // The rest of the period keeps at least the minimum of its own hours.
            const Money resta =
                ArrodoneixMoneda(0, Producte(horesContracte, Money(DiesLaborablesPeriode(true, false)))) - hores;
            const Money minimRestaCC = ArrodoneixCentims(Producte(minimHora, resta));
            const Money minimRestaAT = ArrodoneixCentims(Producte(minimHora12, resta));
            if (minimRestaCC > parBaseCC - partCC)
                partCC = parBaseCC - minimRestaCC;
            if (minimRestaAT > parBaseAT - partAT)
                partAT = parBaseAT - minimRestaAT;
        }
    } else {
        partCC = proporcio(parBaseCC);
        partAT = proporcio(parBaseAT);
    }

    // The sums and the counter advance even when no line is written below; otherwise the last
    // range would not be recognised or would take the wrong rest.
    parSumaCC += partCC;
    parSumaAT += partAT;
    ++parTramsGravats;
    if (partCC > Money())
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("C"), parCodiCC, MonedaATextePunt(partCC), parMarcat);
    if (partAT > Money())
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("C"), parCodiAT, MonedaATextePunt(partAT), parMarcat);

    // Ranges without pay pass true here, so training hours fall on ordinary ranges.
    if (!parSenseHoresFormacio)
        GravaHoresFormacioCreta(parDiaIni, parDiaFin);

    // Workers of a daily group paid by the month say so.
    if (LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 && ComCobra() == QLatin1String("M") && !EsRegimAgrari() && !EsArtis()
        && parCodiCC != 535 && parCodiCC != 536 && parCodiCC != 563)
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("I"), 51, QStringLiteral("M"), parMarcat);

    // Reduced working time: the percentage still worked.
    const Money reduccio = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp);
    // The percentage is truncated to a whole number: a reduction of 37.5 leaves 62.5 and posts 62.
    if (TeCodiOTreballador() && reduccio > Money() && parCodiCC != 536)
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("H"), 5,
                          QString::number(PartEnteraCreta(Money(100) - reduccio)), parMarcat);
}

// The last day comes after the two bases in the parameter list, apart from the first day. The
// bases are the whole month's, used only to tell whether there is anything to contribute.
void tPYCalcul::GravaHoresTramCreta(int parMes, int parDiaIni, const Money& parBaseAT, const Money& parBaseCC,
                                    int parDiaFin)
{
    if (EsRegimAgrari())
        return;
    const tFilaPYDataSet treballador(*dPYTRAx);
    const Money horesContracte = LlegeixMoneda(dPYTRAx, "T_HOR_CONT"_camp);
    const QString patro = LlegeixText(dPYTRAx, "T_DTP_DIAS"_camp).trimmed();
    // Besides the two part-time kinds, a worker on reduced time counts by hours when both the
    // contract hours and a day pattern are filled in. Anyone else goes on only if the contract key
    // begins with 3.
    const bool perHores =
        EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador)
        || (LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money() && !horesContracte.isZero() && !patro.isEmpty());
    if (!perHores && !LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed().startsWith(u'3'))
        return;

    const int any = fThread->Exercici().toInt();
    const QDate inici(any, parMes, parDiaIni);
    const QDate fi(any, parMes, parDiaFin);
    const tFilaPYDataSet empresa(*cPYEMP);
    int dies = 0;
    if (!inici.isValid() || !fi.isValid()) {
        // The year's single range has no days of its own.
    } else if (perHores || (!patro.isEmpty() && patro != QLatin1String("I"))) {
        // The optional owns the text while a pointer to it is passed; a null pointer tells
        // DiesTreballatsParcial that there is no PYINT row.
        const std::optional<QString> calendari =
            TeFilaActual(cPYINT) ? std::optional(LlegeixText(cPYINT, "I_DIAS"_camp)) : std::nullopt;
        dies = DiesTreballatsParcial(FestiusExercici(), false, treballador, calendari ? &*calendari : nullptr, empresa,
                                     fi, inici);
    } else {
        // With an empty pattern or "I" there are no days of the worker's own to count, so the
        // company's working days under the fixed pattern are counted, both ends included.
        for (QDate dia = inici; dia <= fi; dia = dia.addDays(1))
            if (EsDiaLaborableEmpresa(FestiusExercici(), empresa, QString::fromLatin1(cPatroFixDiscontinuPY), dia))
                ++dies;
    }
    Money hores = ArrodoneixMoneda(0, Producte(horesContracte, Money(dies)));

    // A range without working days, or the yearly one, would declare no hours beside a base. One
    // day's contract hours stand in, so 4 contract hours post 4.
    if (hores.isZero() && !(parBaseAT.isZero() && parBaseCC.isZero()))
        hores = ArrodoneixMoneda(0, horesContracte);
    if (hores > Money() && hores < Money(1))
        hores = Money(1);

    if (hores > Money())
        AfegeixLiniaPYLBC(parMes, parDiaIni, parDiaFin, QStringLiteral("H"), 1, QString::number(PartEnteraCreta(hores)),
                          false);
}

void tPYCalcul::GravaHoresFormacioCreta(int parDiaIni, int parDiaFin)
{
    // Training hours are shared over the days of a month, so other periods, the year among them,
    // post none.
    if (!EsPeriodeMesPY(fPeriodeACalcular))
        return;
    const int horesCurs = LlegeixEnter(dPYTRAx, "T_HORAS_C"_camp);
    // Each row ties the field that switches a training kind on to its hours, its line code and the
    // member that accumulates what has been posted. Classroom and distance training both read
    // T_HORAS_C; tutoring has its own hours.
    const struct {
        const char* Camp;
        int Hores;
        int Codi;
        int* Gravades;
    } formacions[] = {{"T_FO_PRES", horesCurs, 3, &fHoresFormacioPresencialGravadesCreta},
                      {"T_FO_DIST", horesCurs, 4, &fHoresFormacioADistanciaGravadesCreta},
                      {"T_FO_TUTO", LlegeixEnter(dPYTRAx, "T_HOR_TUT"_camp), 6, &fHoresFormacioTutoriaGravadesCreta}};
    const auto teHores = [&](const auto& parFormacio) {
        return !LlegeixMoneda(dPYTRAx, parFormacio.Camp).isZero() && parFormacio.Hores != 0;
    };
    // Most workers follow no course: the month's registered days are counted only for one who does.
    if (std::none_of(std::begin(formacions), std::end(formacions), teHores))
        return;
    const int mes = DonaMesDelPeriode();
    const int any = fThread->Exercici().toInt();
    const auto [primerDia, darrerDia] = DiesRegistreCreta(*this, mes, any);
    // Days with any of the listed codes are taken off, so the daily share is computed on fewer
    // days and can be larger than the calendar would give.
    const int diesRegistre = darrerDia - primerDia + 1 - conceptespy::DiesCodisMes(*this, QStringLiteral("MBEIOQFATS"));
    const int diesTram = parDiaFin - parDiaIni + 1;
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    // The range that closes the month takes what is left.
    const bool tancaMes = diesTram == diesRegistre || parDiaFin == DiesMesSou(mes, any)
                          || (baixa.isValid() && baixa == QDate(any, mes, parDiaFin));
    // 20 hours over 30 days give 6.67 for a 10-day range, rounded to 7; after two such ranges the
    // closing one gets 6. Unlike tRepartimentCreta::Hores, the share is rounded and not truncated.
    const auto horesTram = [&](int parTotal, int parGravades) {
        if (tancaMes)
            return parTotal - parGravades;
        if (diesRegistre <= 0)
            return 0;
        return int(
            PartEnteraCreta(ArrodoneixMoneda(0, Producte(Quocient(Money(parTotal), Money(diesRegistre)), Money(diesTram)))));
    };

    // The members keep their totals between calls, one call per range in date order, and the
    // closing range subtracts them from the total. A line is written even when its hours come to
    // 0.
    for (const auto& formacio : formacions) {
        if (!teHores(formacio))
            continue;
        const int hores = horesTram(formacio.Hores, *formacio.Gravades);
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("H"), formacio.Codi, QString::number(hores), false);
        *formacio.Gravades += hores;
        if (formacio.Codi != 6)
            continue;
        const Money tutoria = LlegeixMoneda(dPYTRAx, "T_FO_TUTO"_camp);
        // The tutoring amount follows the hours: a share to cents by days, and in the closing
        // range the amount less what was already posted, so the 737 lines add up to T_FO_TUTO.
        const Money import =
            tancaMes ? tutoria - fImportFormacioTutoriaGravadesCreta
            : diesRegistre <= 0
                ? Money()
                : ArrodoneixCentims(Producte(Quocient(tutoria, Money(diesRegistre)), Money(diesTram)));
        AfegeixLiniaPYLBC(mes, parDiaIni, parDiaFin, QStringLiteral("C"), 737, MonedaATextePunt(import), false);
        fImportFormacioTutoriaGravadesCreta += import;
    }
}
