/*
 * Turns account balances into the figures of one instalment. CalculaPagamentFraccionat130 runs
 * CalculaTrimestre130 for one quarter after another and passes on what links them: the reference
 * yield, the negative results not yet used and the sum of earlier positive payments. A quarter
 * reads sixteen groups of accounts through SaldoGrupComptes, folds them into income, expenses and
 * net yield, then takes off payments, withholdings, deduction and carried negatives. A group's
 * position in cGrups decides its sign and its side, so the table and the loops over it must change
 * together.
 */
#include "LG.Calculs.PagamentFraccionat.Model130.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"

namespace {

// Positions 0 to 2 are income and 3 to 15 expenses, as Rendiment expects; CalculaGrupsRendiment130
// clears position 14. A number covers the subaccounts that begin with it (778 is 77800000 to
// 77899999), so a prefix overlapping one in another list would be counted twice.
const std::array<tLlistaComptes, 16> cGrups = {{
    {70, 71},
    {74, 75, 76, 778, 779, 78, 79},
    {72, 73},
    {60, 61},
    {640, 644},
    {642, 645},
    {641, 643, 646, 647, 648, 649},
    {621},
    {622},
    {623},
    {628, 620, 624, 625, 626, 627, 629},
    {631},
    {66},
    {68},
    {694, 697, 699},
    {634, 636, 639, 65, 678, 679},
}};

// Money counts in ten-thousandths, so a cent is 100 units. The callers use the result as a rate:
// Cent(5) is 0.05, or 5 %.
Money Cent(qint64 parCentims)
{
    return Money::fromUnits(parCentims * 100);
}

// What matters here is the split between 1 or 2 and 3 or 4, since the latter two lose the
// provisions. An unknown modality or activity falls to 4.
int Classe(const QString& parModalitat, const QString& parTipus)
{
    if (parModalitat == QLatin1String("N"))
        return parTipus == QLatin1String("E") ? 1 : parTipus == QLatin1String("P") ? 2 : 4;
    if (parModalitat == QLatin1String("S") && parTipus == QLatin1String("E"))
        return 3;
    return 4;
}

QDate DataIni(tM72DadesDeThread& parContext, const char* parCamp)
{
    return parContext.ValorINI(QLatin1String(parCamp)).toDate();
}

struct tIngressosDespeses {
    Money Ingressos, Despeses, Rendiment;
};

tIngressosDespeses Rendiment(const QString& parModalitat, const tGrupsRendiment130& parGrups)
{
    tIngressosDespeses r;
    for (int i = 0; i < 3; ++i)
        r.Ingressos += parGrups[i];
    r.Ingressos = ArrodoneixCentims(r.Ingressos);
    for (int i = 3; i < 16; ++i)
        r.Despeses += parGrups[i];
    r.Despeses = ArrodoneixCentims(r.Despeses);
    // Simplified modality: 5 % for expenses hard to justify, at most 2,000.00.
    const Money diferencia = r.Ingressos - r.Despeses;
    // Income 50,000 and expenses 8,000 leave 42,000; 5 % is 2,100, cut to 2,000, so expenses
    // become 10,000 and the yield 40,000. A loss is left out because its 5 % would be negative and
    // lower the expenses.
    if (parModalitat == QLatin1String("S") && diferencia > Money()) {
        Money provisio = ArrodoneixCentims(diferencia * Cent(5));
        if (provisio > Money(2000))
            provisio = Money(2000);
        r.Despeses = ArrodoneixCentims(r.Despeses + provisio);
    }
    r.Rendiment = ArrodoneixCentims(r.Ingressos - r.Despeses);
    return r;
}

// With both dates missing, year() is 0 for each and the exercise counts as lying in one year.
bool ExerciciDeDosAnys(tM72DadesDeThread& parContext)
{
    return DataIni(parContext, "I_INI_EJER").year() != DataIni(parContext, "I_FIN_EJER").year();
}

}  // namespace

// Order does not matter. Searching one way is enough as long as no list repeats a number, which
// holds for cGrups.
bool MateixaLlistaComptes(const tLlistaComptes& parA, const tLlistaComptes& parB)
{
    if (parA.size() != parB.size())
        return false;
    for (const qint64 compte : parA)
        if (std::find(parB.begin(), parB.end(), compte) == parB.end())
            return false;
    return true;
}

Money SaldoGrupComptes(tM72DadesDeThread& parContext, int parUltimMes, const tLlistaComptes& parComptes,
                       int parIdioma, bool parAnyAnterior)
{
    // Zero here looks the same as accounts without movements, so a caller that must tell them
    // apart checks the connection itself.
    if (parAnyAnterior && !parContext.ConnexioEmpresaAnterior().Connected())
        return Money();
    QDate inici;
    if (parAnyAnterior) {
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(QStringLiteral("SELECT I_INI_EJER FROM LGINI"), &parContext.ConnexioEmpresaAnterior(),
                            valors);
        // The previous exercise may start in another month, so its own LGINI is read; without a
        // row the span starts in January.
        inici = valors.isEmpty() ? QDate() : valors.first().toDate();
    } else {
        inici = DataIni(parContext, "I_INI_EJER");
    }
    const int primerMes = inici.isValid() ? inici.month() : 1;
    tResultatCalculaSubcomptes r;
    if (parAnyAnterior)
        CalculaSubcomptesAnyAnterior(parContext, parComptes, primerMes, parUltimMes, 0, QString(), 2, false, parIdioma, r);
    else
        CalculaSubcomptes(parContext, parComptes, primerMes, parUltimMes, 0, QString(), 2, false, parIdioma, r);
    Money saldo = ArrodoneixCentims(r.SaldoDAcu - r.SaldoHAcu);
    // Income normally has a credit balance: 1,000 debit and 9,000 credit give -8,000, returned as
    // 8,000. The sign depends on the whole list matching an income group; asking for 70 alone
    // would keep the minus.
    for (int i = 0; i < 3; ++i)
        if (MateixaLlistaComptes(parComptes, cGrups[i]))
            return -saldo;
    return saldo;
}

void CalculaGrupsRendiment130(tM72DadesDeThread& parContext, int parUltimMes, bool parAnyAnterior, int parIdioma,
                              int parClasse, tGrupsRendiment130& parGrups)
{
    for (int i = 0; i < 16; ++i)
        parGrups[i] = SaldoGrupComptes(parContext, parUltimMes, cGrups[i], parIdioma, parAnyAnterior);
    // Provisions count only under the normal modality.
    if (parClasse == 3 || parClasse == 4)
        parGrups[14] = Money();
}

void DonaGrupsRendiment130(tM72DadesDeThread& parContext, const QString& parModalitat, const QString& parTipusActivitat,
                           int parTrimestre, bool parAnyAnterior, int parIdioma, tGrupsRendiment130& parGrups)
{
    // Quarter 3 becomes month 9: the groups accumulate from the exercise's start, not from the
    // quarter's.
    CalculaGrupsRendiment130(parContext, 3 * parTrimestre, parAnyAnterior, parIdioma,
                             Classe(parModalitat, parTipusActivitat), parGrups);
}

Money RendimentNet130(const QString& parModalitat, const tGrupsRendiment130& parGrups)
{
    return Rendiment(parModalitat, parGrups).Rendiment;
}

int ExerciciDelTrimestre(tM72DadesDeThread& parContext, int parTrimestre)
{
    const QDate inici = DataIni(parContext, "I_INI_EJER");
    const QDate fi = DataIni(parContext, "I_FIN_EJER");
    // An exercise from July 2017 to June 2018 starts in quarter 3, so quarters 1 and 2 fall in
    // 2018 and quarters 3 and 4 in 2017.
    if (fi.year() != inici.year() && parTrimestre < TexteTrimestreDelMes(inici.month()).toInt())
        return inici.year() + 1;
    return inici.year();
}

QString TexteTrimestreDelMes(int parMes)
{
    return parMes <= 3 ? QStringLiteral("1") : parMes <= 6 ? QStringLiteral("2") : parMes <= 9 ? QStringLiteral("3")
                                                                                                : QStringLiteral("4");
}

// Up to 2009 the amount depends on the year and quarter alone; the reference yield counts from
// 2010.
Money DeduccioTrimestre130(int parAny, int parTrimestre, const Money& r)
{
    if (parAny < 2008)
        return Money();
    if (parAny == 2008)
        return parTrimestre == 1 ? Money() : parTrimestre == 2 ? Money(200) : Money(100);
    if (parAny == 2009)
        return Money(100);
    if (parAny <= 2014) {
        if (r > Money(12000))
            return Money();
        // Falls evenly from 100 at 8,000 to 0 at 12,000: a yield of 10,000 gives 100 - 2,000 / 10
        // / 4 = 50.
        if (r > Money(8000))
            return ArrodoneixCentims(Money(100) - (r - Money(8000)) / Money(10) / Money(4));
        return Money(100);
    }
    // A yield equal to a limit keeps the larger deduction: 9,000 gives 100, 9,000.01 gives 75 and
    // 12,000 still gives 25.
    if (r > Money(12000))
        return Money();
    if (r > Money(11000))
        return Money(25);
    if (r > Money(10000))
        return Money(50);
    if (r > Money(9000))
        return Money(75);
    return Money(100);
}

// The reference yield and the pending negatives are both read and updated, so quarters must be run
// in ascending order with the same two variables.
void CalculaTrimestre130(tM72DadesDeThread& parContext, const QString& parModalitat, const QString& parTipusActivitat,
                         int parIdioma, Money& parRendimentReferencia, Money& parNegatius,
                         tFiguresPagamentFraccionat130& f, const Money& parPagamentsAnteriors, int parTrimestre)
{
    f = tFiguresPagamentFraccionat130();
    tGrupsRendiment130 grups{};
    DonaGrupsRendiment130(parContext, parModalitat, parTipusActivitat, parTrimestre, false, parIdioma, grups);
    const tIngressosDespeses r = Rendiment(parModalitat, grups);
    f.Ingressos = r.Ingressos;
    f.Despeses = r.Despeses;
    f.RendimentNet = r.Rendiment;
    f.Vint = f.RendimentNet < Money() ? Money() : ArrodoneixCentims(f.RendimentNet * Cent(20));
    // Other activities leave the withholdings at zero. Account 473 takes in its 4731 subaccounts
    // too.
    if (parTipusActivitat == QLatin1String("P") || parTipusActivitat == QLatin1String("E"))
        f.Retencions = SaldoGrupComptes(parContext, 3 * parTrimestre,
                                        {parTipusActivitat == QLatin1String("P") ? 473 : 4731}, parIdioma, false);
    f.PagamentsAnteriors = parPagamentsAnteriors;
    f.Pagament = ArrodoneixCentims(f.Vint - f.PagamentsAnteriors - f.Retencions);

    const int any = ExerciciDelTrimestre(parContext, parTrimestre);
    // In these years the reference is the first quarter's yield scaled up to a year.
    if (any >= 2010 && any <= 2014) {
        if (parTrimestre == 1) {
            const QDate inici = DataIni(parContext, "I_INI_EJER");
            const int mes = inici.month();
            if (mes == 1 || ExerciciDeDosAnys(parContext)) {
                parRendimentReferencia = f.RendimentNet * 4;
            } else {
                // For a start in February, a yield of 2,000 over two months becomes 2,000 / 2 * 11
                // = 11,000, the eleven months running to December.
                const int divisor = (mes == 2 || mes == 5 || mes == 8) ? 2 : (mes == 4 || mes == 7 || mes == 10) ? 3 : 1;
                parRendimentReferencia = f.RendimentNet / Money(divisor) * (13 - mes);
            }
        } else if (!(parRendimentReferencia > Money(12000)) && f.RendimentNet > Money(12000)) {
            // Once the accumulated yield passes 12,000 the deduction is lost, and the reference is
            // not replaced again.
            parRendimentReferencia = f.RendimentNet;
        }
    }
    f.Deduccio = DeduccioTrimestre130(any, parTrimestre, parRendimentReferencia);

    const Money base = f.Pagament > Money() ? f.Pagament : Money();
    const Money diferencia = base - f.Deduccio;
    // A payment of 60 with a deduction of 100 gives -40, which is carried. If the next quarter
    // pays 300, 300 - 100 leaves 200, the 40 is applied in full and the result is 160. Negatives
    // never push a result below zero.
    if (diferencia > Money()) {
        f.NegatiusAplicats = diferencia < parNegatius ? diferencia : parNegatius;
        parNegatius -= f.NegatiusAplicats;
    }
    f.Resultat = ArrodoneixCentims(base - f.Deduccio - f.NegatiusAplicats);
    if (f.Resultat < Money())
        parNegatius += -f.Resultat;
}

void CalculaPagamentFraccionat130(tM72DadesDeThread& parContext, const QString& parModalitat,
                                  const QString& parTipusActivitat, int parTrimestre, int parIdioma,
                                  tFiguresPagamentFraccionat130& parFigures)
{
    parFigures = tFiguresPagamentFraccionat130();
    std::array<Money, 4> pagaments{};
    Money negatius;
    Money referencia = cRendimentNoDisponible130;
    const bool dosAnys = ExerciciDeDosAnys(parContext);
    if (ExerciciDelTrimestre(parContext, parTrimestre) > 2014) {
        tGrupsRendiment130 grups{};
        DonaGrupsRendiment130(parContext, parModalitat, parTipusActivitat, 4, !dosAnys, parIdioma, grups);
        // Without the previous database the groups are all zero and would pass for a yield of 0,
        // which earns the full deduction; keeping the initial value gives none.
        if (dosAnys || parContext.ConnexioEmpresaAnterior().Connected())
            referencia = RendimentNet130(parModalitat, grups);
    }
    const QDate inici = DataIni(parContext, "I_INI_EJER");
    // An exercise that starts in May of a single year begins at quarter 2, as there is nothing
    // earlier to walk.
    const int primer = !dosAnys && inici.isValid() && inici.month() != 1 ? TexteTrimestreDelMes(inici.month()).toInt() : 1;
    // The figures are overwritten on each turn, so those of the quarter asked for remain. It must
    // lie between 1 and 4, as it indexes pagaments; before the first quarter the loop does not run
    // and the figures stay at zero.
    for (int q = primer; q <= parTrimestre; ++q) {
        Money anteriors;
        for (const Money& p : pagaments)
            anteriors += p;
        CalculaTrimestre130(parContext, parModalitat, parTipusActivitat, parIdioma, referencia, negatius, parFigures,
                            ArrodoneixCentims(anteriors), q);
        // A negative payment leaves 0 in its slot, so it does not reduce the earlier payments that
        // later quarters subtract.
        if (parFigures.Pagament > Money())
            pagaments[q - 1] = parFigures.Pagament;
    }
}
