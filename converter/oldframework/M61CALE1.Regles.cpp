/*
 * Works out the old month calendar's grid, week numbers, key moves and drag bands from the
 * arguments alone, with no state kept between calls. The grid rests on the cell of day 1: the cell
 * of a date, the day of a cell and the 42 texts all follow from it. Month and year keys share one
 * step that cuts the day to the target month's length. Band styles are split into a shape and a
 * fill and put together again, which lets a drag reshape a day without losing its fill.
 */
#include "M61CALE1.Regles.h"

namespace m61cale {

bool EsAnyTraspas(const QDate& parData)
{
    return QDate::isLeapYear(parData.year());
}

int DiesDelMes(const QDate& parData)
{
    return parData.daysInMonth();
}

QDate IniciDeMes(const QDate& parData)
{
    return QDate(parData.year(), parData.month(), 1);
}

int PrimeraCasella(const QDate& parData, int parIniciSetmana)
{
    // Adding 7 keeps the remainder from going negative. When day 1 is a Wednesday (3), a Monday
    // start gives (3 - 1 + 7) % 7 + 1 = 3 and a Sunday start (7) gives 4.
    return (IniciDeMes(parData).dayOfWeek() - parIniciSetmana + 7) % 7 + 1;
}

int CasellaDelDia(const QDate& parData, int parIniciSetmana)
{
    return PrimeraCasella(parData, parIniciSetmana) + parData.day() - 1;
}

int DiaDeCasella(const QDate& parData, int parIniciSetmana, int parCasella)
{
    // The inverse of CasellaDelDia. With day 1 in cell 3, cell 2 gives 0, and cell 33 of a 30-day
    // month gives 31, which is past the end and so becomes 0.
    const int dia = parCasella - PrimeraCasella(parData, parIniciSetmana) + 1;
    return dia >= 1 && dia <= DiesDelMes(parData) ? dia : 0;
}

QStringList TextsCaselles(const QDate& parData, int parIniciSetmana)
{
    QStringList texts;
    for (int casella = 1; casella <= 42; ++casella) {
        const int dia = DiaDeCasella(parData, parIniciSetmana, casella);
        texts << (dia ? QString::number(dia) : QStringLiteral("  "));
    }
    return texts;
}

int NumeroSetmana(const QDate& parData)
{
    // The week may belong to the neighbouring year: 1 January 2021 gives 53.
    return parData.isValid() ? parData.weekNumber() : 0;
}

bool EsCapDeSetmana(int parDia, int parInici, int parDies)
{
    // Counts from 0 so that the remainder wraps: parInici 7 with 2 days matches 7 and then 1. With
    // 0 days nothing matches.
    for (int i = 0; i < parDies; ++i)
        if ((parInici - 1 + i) % 7 + 1 == parDia)
            return true;
    return false;
}

QDate MateixDiaMes(const QDate& parData, int parMesos)
{
    // The months are added to day 1, which exists in each month, and the day is cut afterwards: 31
    // January plus 1 gives 28 February, or the 29th in a leap year.
    const QDate primer = IniciDeMes(parData).addMonths(parMesos);
    return QDate(primer.year(), primer.month(), std::min(parData.day(), primer.daysInMonth()));
}

namespace {

QDate MouValida(const QDate& parData, int parPas, const QList<QDate>& parValides)
{
    // A date that is not in the list has index -1, so a step of 1 lands on entry 0 and a step of
    // -1 leaves the date as it is.
    const qsizetype index = parValides.indexOf(parData);
    const qsizetype desti = index + parPas;
    if (desti < 0 || desti >= parValides.size())
        return parData;
    return parValides.at(desti);
}

}  // namespace

QDate MouPerTecla(const QDate& parData, TTeclaCalendari parTecla, const TOpcionsMoviment& parOpcions, const QDate& parAvui)
{
    const bool lliure = parOpcions.CanviMesLliure;
    const QDate primer = IniciDeMes(parData);
    const QDate darrer = QDate(parData.year(), parData.month(), parData.daysInMonth());
    switch (parTecla) {
    case TTeclaCalendari::Espai:
        return parAvui;
    case TTeclaCalendari::RePag:
    case TTeclaCalendari::AvPag:
        if (!parOpcions.MostraFletxes || !lliure)
            return parData;
        return MateixDiaMes(parData, parTecla == TTeclaCalendari::RePag ? -1 : 1);
    case TTeclaCalendari::Inici:
    case TTeclaCalendari::Fi:
        // 29 February goes to the 28th.
        return lliure ? MateixDiaMes(parData, parTecla == TTeclaCalendari::Inici ? -12 : 12) : parData;
    case TTeclaCalendari::Esquerra:
    case TTeclaCalendari::Dreta: {
        const int pas = parTecla == TTeclaCalendari::Esquerra ? -1 : 1;
        // The list takes precedence over the month lock: a step to the next valid date may leave
        // the month even when CanviMesLliure is false.
        if (parOpcions.OnlyValidDates)
            return MouValida(parData, pas, parOpcions.DatesValides);
        if (!lliure && parData == (pas < 0 ? primer : darrer))
            return parData;
        return parData.addDays(pas);
    }
    case TTeclaCalendari::Amunt:
    case TTeclaCalendari::Avall: {
        const QDate desti = parData.addDays(parTecla == TTeclaCalendari::Amunt ? -7 : 7);
        // Only the date exactly a week away counts; a nearer valid date is not sought.
        if (parOpcions.OnlyValidDates)
            return parOpcions.DatesValides.contains(desti) ? desti : parData;
        // In a locked month the step stops at the edge instead of being refused: up from the 4th
        // goes to the 1st.
        if (!lliure && (desti < primer || desti > darrer))
            return parTecla == TTeclaCalendari::Amunt ? primer : darrer;
        return desti;
    }
    }
    return parData;
}

TFormaTramat FormaDe(TM61TipusTramat parTipus)
{
    const int n = int(parTipus);
    if (n == 0)
        return TFormaTramat::Cap;
    // After none, the styles run in fours, in the order of the shapes. Style 7 gives (7 - 1) % 4 +
    // 1 = 3, which is Fi, and FarcitDe gives Ratllat for it; AmbForma goes back with 3 + 4 * 1 =
    // 7. Reordering any of the three enumerations breaks this arithmetic.
    return TFormaTramat((n - 1) % 4 + 1);
}

TFarcitTramat FarcitDe(TM61TipusTramat parTipus)
{
    const int n = int(parTipus);
    if (n <= 4)
        return TFarcitTramat::Ple;
    return n <= 8 ? TFarcitTramat::Ratllat : TFarcitTramat::Voltant;
}

TM61TipusTramat AmbForma(TFormaTramat parForma, TFarcitTramat parFarcit)
{
    if (parForma == TFormaTramat::Cap)
        return TM61TipusTramat::tW18ttCale_Cap;
    return TM61TipusTramat(int(parForma) + 4 * int(parFarcit));
}

QList<TTramatDia> TramatsArrossegament(const QList<TTramatDia>& parDies, int parAncora, int parFi)
{
    QList<TTramatDia> dies = parDies;
    const int n = int(parDies.size());
    if (parAncora < 1 || parAncora > n || parFi < 1 || parFi > n)
        return dies;
    const TTramatDia ancora = parDies.at(parAncora - 1);
    const TFarcitTramat farcit = FarcitDe(ancora.Sup);
    const int esquerra = std::min(parAncora, parFi);
    const int dreta = std::max(parAncora, parFi);
    // Neighbours are judged by the bands they had before the drag, so changes already made to the
    // copy do not affect the next day's shape.
    const auto propi = [&parDies](int parDia) { return parDies.at(parDia - 1); };
    const auto mateixColor = [&](int parDia) { return parDia >= 1 && parDia <= n && propi(parDia).ColorSup == ancora.ColorSup; };
    for (int dia = esquerra; dia <= dreta; ++dia) {
        TFormaTramat forma = TFormaTramat::Segueix;
        if (esquerra != dreta && (dia == esquerra || dia == dreta)) {
            const TTramatDia own = propi(dia);
            const bool segueixPropi = FormaDe(own.Sup) == TFormaTramat::Segueix && own.ColorSup == ancora.ColorSup;
            if (segueixPropi) {
                forma = TFormaTramat::Segueix;
            } else if (dia == esquerra) {
                // The left edge stays open when the day before has the anchor's colour and does
                // not close its own band there; the right edge mirrors this with the day after.
                const bool continua = mateixColor(dia - 1) && FormaDe(propi(dia - 1).Sup) != TFormaTramat::Fi;
                forma = continua ? TFormaTramat::Segueix : TFormaTramat::Inici;
            } else {
                const bool continua = mateixColor(dia + 1) && FormaDe(propi(dia + 1).Sup) != TFormaTramat::Inici;
                forma = continua ? TFormaTramat::Segueix : TFormaTramat::Fi;
            }
        } else if (esquerra == dreta) {
            // A drag that has not left its first day keeps the anchor's own shape.
            forma = FormaDe(ancora.Sup);
        }
        TTramatDia& cella = dies[dia - 1];
        cella.Sup = AmbForma(forma, farcit);
        cella.ColorSup = ancora.ColorSup;
        // The lower half repeats the upper one only when the anchor has one colour for both
        // halves; otherwise its band is cleared.
        cella.Inf = ancora.ColorSup == ancora.ColorInf ? cella.Sup : TM61TipusTramat::tW18ttCale_Cap;
        cella.ColorInf = ancora.ColorInf;
    }
    // The day just beyond the drag's end.
    const bool capEnrere = parFi < parAncora;
    // The neighbour lies on the side away from the anchor: day 13 for a drag from 10 to 12, day 9
    // for one from 12 to 10.
    const int vei = capEnrere ? parFi - 1 : parFi + 1;
    if (esquerra == dreta || vei < 1 || vei > n)
        return dies;
    TTramatDia& veina = dies[vei - 1];
    const TTramatDia own = propi(vei);
    const TFarcitTramat farcitVei = FarcitDe(own.Sup);
    const TTramatDia& extrem = dies.at(parFi - 1);
    if (own.ColorSup != extrem.ColorSup) {
        if (capEnrere) {
            // Dragging backwards covers what followed the neighbour, so its band now ends there,
            // or stands alone if the day before has another colour. The forward case mirrors it
            // with a start.
            const bool abans = vei - 1 >= 1 && propi(vei - 1).ColorSup == own.ColorSup;
            veina.Sup = AmbForma(abans ? TFormaTramat::Fi : TFormaTramat::UnSol, farcitVei);
        } else {
            const bool despres = vei + 1 <= n && propi(vei + 1).ColorSup == own.ColorSup;
            veina.Sup = AmbForma(despres ? TFormaTramat::Inici : TFormaTramat::UnSol, farcitVei);
        }
    } else if (FormaDe(extrem.Sup) == TFormaTramat::Segueix && FarcitDe(extrem.Sup) == farcitVei) {
        // Same colour and fill: the neighbour's closed side is opened towards the drag. Going
        // backwards, Fi becomes Segueix and UnSol becomes Inici.
        const TFormaTramat forma = FormaDe(own.Sup);
        if (capEnrere && forma == TFormaTramat::Fi)
            veina.Sup = AmbForma(TFormaTramat::Segueix, farcitVei);
        else if (capEnrere && forma == TFormaTramat::UnSol)
            veina.Sup = AmbForma(TFormaTramat::Inici, farcitVei);
        else if (!capEnrere && forma == TFormaTramat::Inici)
            veina.Sup = AmbForma(TFormaTramat::Segueix, farcitVei);
        else if (!capEnrere && forma == TFormaTramat::UnSol)
            veina.Sup = AmbForma(TFormaTramat::Fi, farcitVei);
    }
    if (veina.ColorSup == veina.ColorInf)
        veina.Inf = veina.Sup;
    return dies;
}

}  // namespace m61cale
