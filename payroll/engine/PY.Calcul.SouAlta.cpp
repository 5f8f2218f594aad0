// The salary of registration: what the worker earns, criterion by criterion of his agreement,
// for the days and hours he was registered; net of the benefit days of a leave when asked, or
// as the amount of one day.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calendaris.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

namespace {

// The whole trimmed text must be an integer of at least 1: "3" passes, "D" fails, and so does "0",
// which the caller tests separately.
bool EsEstatNumeric(const QString& parEstat)
{
    bool numero = false;
    const int valor = parEstat.trimmed().toInt(&numero);
    return numero && valor >= 1;
}

}  // namespace

// An empty code adds up all five counters, E and A take two each and M one. An unknown code gives
// 0, the same answer as a benefit without days.
int tPYCalcul::DiesPrestacio(const QString& parCodi)
{
    const auto dies = [this](const char* parCamp) { return LlegeixEnter(dPYSAL, parCamp); };
    const QString codi = parCodi.trimmed();
    if (codi.isEmpty())
        return dies("S_P_ENFADI") + dies("S_P_ENF_DI") + dies("S_P_ACCADI") + dies("S_P_ACC_DI") + dies("S_P_MAT_DI");
    if (codi == QLatin1String("E"))
        return dies("S_P_ENFADI") + dies("S_P_ENF_DI");
    if (codi == QLatin1String("A"))
        return dies("S_P_ACCADI") + dies("S_P_ACC_DI");
    if (codi == QLatin1String("M"))
        return dies("S_P_MAT_DI");
    return 0;
}

// Values each criterion at its quantity times the payslip's unit price, then adds benefit amounts
// and prorated pays. Criteria without a count of their own read S_CANT, so the payslip's
// quantities must be filled in before this runs. With parUnSolDia the total is finally divided by
// the net days.
Money tPYCalcul::CalculSouDAlta(bool parUnSolDia, bool parDescomptarMalaltia, bool parDescomptarAccident,
                                bool parTenirEnCompteJR)
{
    const int any = fThread->Exercici().toInt();
    // The period comes from the payslip's own code, unlike OmpleQuantitatsConceptes, which uses
    // fPeriodeACalcular.
    const tPeriode periode = PeriodeSouDeCodi(LlegeixText(dPYSAL, "S_PERIODO"_camp).trimmed());
    const int mes = MesDePeriodeSou(periode);

    // The worker variation's calendar of the exercise, letters as written.
    std::optional<QString> calendari;
    {
        tPosicioCachePY posicio(cPYINT_V);
        calendari = DiesCalendariVariacio(cPYINT_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    }
    const QString* dies = calendari ? &*calendari : nullptr;
    const auto diesCodis = [&](const QString& parLletres) { return DiesCodisMesPeriode(any, dies, periode, parLletres); };

    const int diesE = parDescomptarMalaltia ? DiesPrestacio(QStringLiteral("E")) : 0;
    const int diesA = parDescomptarAccident ? DiesPrestacio(QStringLiteral("A")) : 0;
    // The M and B days are discounted once, even when both sickness and accident are asked for.
    const int diesMB = parDescomptarMalaltia || parDescomptarAccident ? diesCodis(QStringLiteral("MB")) : 0;
    const bool ambPrestacio = diesMB != 0 || diesE != 0 || diesA != 0;

    // The leave days counted as working days, Monday to Friday less holidays.
    int labMB = 0;
    int labE = 0;
    int labA = 0;
    if (ambPrestacio) {
        int mesActual = 0;
        // Upper case makes a code count whichever way its letter was written.
        const QString mesCalendari = CalendariMesActual(mesActual).toUpper();
        const auto compta = [&](const QString& parCodis) {
            int total = 0;
            for (const QChar codi : parCodis)
                total += ComptaDiesCodiMes(mesCalendari, codi);
            return total;
        };
        if (diesMB != 0)
            labMB = compta(QStringLiteral("MB"));
        if (diesE != 0)
            labE = compta(QStringLiteral("IEOQF"));
        if (diesA != 0)
            labA = compta(QStringLiteral("AT"));
    }

    const tFilaPYDataSet treballador(*dPYTRAx);
    const bool jornadaParcial = EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador);
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    const int diesHS = diesCodis(QStringLiteral("HS"));

    // The month's registered days net of the leave, and a part-timer's working days net of the
    // codes discounted: the same for every criterion, counted once when one asks for them.
    std::optional<int> diesAltaMes;
    const auto diesAltaAmbPrestacio = [&] {
        if (!diesAltaMes)
            diesAltaMes = DiesAltaMes(fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx, cPYINT_V, cPYINTAnt_V);
        return *diesAltaMes;
    };
    std::optional<int> laborablesParcial;
    const auto laborablesJornadaParcial = [&] {
        if (!laborablesParcial) {
            // H and S days are left out whatever was asked. Discounting sickness alone gives the
            // codes HSEIOQFMB.
            QString codis = QStringLiteral("HS");
            if (parDescomptarMalaltia)
                codis += QStringLiteral("EIOQF");
            if (parDescomptarAccident)
                codis += QStringLiteral("AT");
            if (parDescomptarMalaltia || parDescomptarAccident)
                codis += QStringLiteral("MB");
            laborablesParcial = DiesLaborablesPeriode(false, true)
                                - DiesLaborablesAmbCodis(cPYINT, false, false, periode, codis, dPYTRAx, cPYEMP);
        }
        return *laborablesParcial;
    };

    Money total;
    for (int n = 1; n <= 18; ++n) {
        const QString estat = conceptespy::TextNumerat<"C_STACR">(dPYTRAx, n);
        Money quantitat;
        if (estat == QLatin1String("D") || estat == QLatin1String("M")) {
            quantitat = Money(LlegeixEnter(dPYSAL, "S_DIASALTA"_camp));
            // A full month under M is worth 30 days, be it 31 of 31 or 28 of 28, while 20 days
            // stay 20. Without a month there is no length to compare with.
            if (estat == QLatin1String("M") && mes > 0 && quantitat >= Money(DiesMesSou(mes, any)))
                quantitat = Money(30);
            // Replaces the count above, including an M already set to 30, when there are leave
            // days.
            if (ambPrestacio)
                quantitat = Money(diesAltaAmbPrestacio());
        } else if (estat == QLatin1String("L") || estat == QLatin1String("S")) {
            quantitat = Money(DiesLaborablesEntreDates(false, estat == QLatin1String("S"), false, baixa, alta));
        } else if (parUnSolDia && (estat == QLatin1String("0") || EsEstatNumeric(estat))) {
            // Amounts not earned by the day stay out of the price of one day.
            quantitat = Money();
        } else if (estat != QLatin1String("R") || parTenirEnCompteJR) {
            // R and HR share the part-timer's count of working days, but only H is multiplied by
            // the contract hours. An R that was not asked for never gets here and stays at zero.
            const bool hores = estat == QLatin1String("H") || estat == QLatin1String("R") || estat == QLatin1String("HR");
            if (hores && jornadaParcial) {
                quantitat = Money(laborablesJornadaParcial());
                if (estat == QLatin1String("H"))
                    quantitat = conceptespy::Producte(LlegeixMoneda(dPYSAL, "S_HOR_CONT"_camp), quantitat);
            } else {
                quantitat = conceptespy::MonedaNumerada<"S_CANT">(dPYSAL, n);
            }
        }

        // The status is searched for as a piece of the text, so "HR" is exempt as well as "H" and
        // "R". A part-timer's count for these has already lost its H and S days. The zero test
        // keeps an empty quantity from turning negative.
        if (!quantitat.isZero() && !QStringLiteral("HRC0123456789").contains(estat))
            quantitat -= Money(diesHS);
        if (!quantitat.isZero() && (estat == QLatin1String("D") || estat == QLatin1String("M") || estat == QLatin1String("DM")))
            quantitat -= Money(diesMB + diesE + diesA);
        // These statuses count working days, so they lose the leave's working days and not its
        // calendar days.
        if (!quantitat.isZero() && (estat == QLatin1String("L") || estat == QLatin1String("S") || estat == QLatin1String("LS")))
            quantitat -= Money(labMB + labE + labA);

        // Each criterion is rounded to cents before it is added, so the total matches the sum of
        // the rounded lines.
        Money import =
            ArrodoneixCentims(conceptespy::Producte(conceptespy::MonedaNumerada<"S_VUNIT">(dPYSAL, n), quantitat));
        // The surcharge is taken on the rounded amount and rounded by itself: 10% on 100.00 adds
        // 10.00.
        if (conceptespy::TextNumerat<"C_CLARE">(dPYTRAx, n).contains(u'E'))
            import = import + ArrodoneixCentims(AplicaPercentatge(DonaPercentatgeEspecial(), import));
        total += import;
    }

    if (!parUnSolDia) {
        // Days discounted from the criteria above come back as the benefit's own amounts, and only
        // if there were any.
        if (parDescomptarMalaltia && diesE != 0)
            total += CalculaCasella(QStringLiteral("ENFASS"), QStringLiteral("D"))
                     + CalculaCasella(QStringLiteral("ENFSS"), QStringLiteral("D"))
                     + LlegeixMoneda(dPYSAL, "S_P_ENFEIM"_camp);
        if (parDescomptarAccident && diesA != 0)
            total += CalculaCasella(QStringLiteral("ACCASS"), QStringLiteral("D"))
                     + CalculaCasella(QStringLiteral("ACCSS"), QStringLiteral("D"))
                     + LlegeixMoneda(dPYSAL, "S_P_ACCEIM"_camp);
        total += LlegeixMoneda(dPYSAL, "S_FINVA_IM"_camp) + LlegeixMoneda(dPYSAL, "S_FINPE_IM"_camp);
    }
    // The working leave days are passed on for the prorated pays; they are zero when no leave was
    // found.
    if (LlegeixText(dPYTRAx, "T_CALC_PEX"_camp) == QLatin1String("P"))
        total += DonaImportPaguesExtraAltaMes(labMB, labE, labA, parDescomptarMalaltia, parDescomptarAccident);

    if (!parUnSolDia)
        return total;
    const int diesNets = DiesAltaNets(true, periode, -9999) - diesHS;
    // With no net day left the total is returned undivided, which also avoids a division by zero.
    if (diesNets < 1)
        return total;
    // A total of 1500.00 with 28 net days and 3 H or S days gives 1500.00 / 25 = 60.00.
    return ArrodoneixCentims(conceptespy::Quocient(total, Money(diesNets)));
}
