/*
 * Works out a worker's yearly withholding percentage from two rows read by field name, the
 * worker's and the year's parameters. TractaIRPF runs in one pass: total pay, family slots,
 * expenses and work reduction, personal and family minimums, taxable base, scale, limits and
 * finally the percentage. Each stage feeds the next, so their order matters, and the tax year
 * picks the formula in several of them. Amounts carry four decimals, and the points where they are
 * rounded or cut to cents are part of the result. The quota handed back is rebuilt from the final
 * percentage, not taken from the scale.
 */
#include "PY.CalculIRPF.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PayrollFieldRoutines.h"

#include <vector>

QString tFilaPY::Texte(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    return valor.isNull() ? QString() : valor.toString();
}

QDate tFilaPY::Dia(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.isNull())
        return {};
    return valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
}

int tFilaPY::Enter(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.isNull())
        return 0;
    if (valor.typeId() == QMetaType::QString)
        return valor.toString().trimmed().toInt();
    // Rounding first leaves a whole multiple of UnitsPerWhole, so the division loses nothing.
    if (valor.userType() == qMetaTypeId<Money>())
        return int(valor.value<Money>().roundedTo(0).units() / Money::UnitsPerWhole);
    return valor.toInt();
}

QVariant tFilaPYQuery::Valor(const QString& parCamp) const
{
    // A negative index means the query has no such column, which the base class promises to answer
    // with a null value.
    const int index = fQuery.FieldIndex(parCamp);
    return index >= 0 ? fQuery.Value(index) : QVariant();
}

namespace {

// Decimal constants are read from text so that 1.1562 or 0.43 is exact, with no binary fraction in
// between.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

Money Cents(const Money& parImport)
{
    return parImport.roundedTo(2);
}

// Cut to two decimals (toward zero).
Money Truncat(const Money& parImport)
{
    // Integer division drops the last two of the four decimals: 12.3456 is 123456 units, which
    // become 123400, or 12.34.
    return Money::fromUnits(parImport.units() / 100 * 100);
}

Money Max0(const Money& parImport)
{
    return parImport < Money() ? Money() : parImport;
}

// The two Ajuda values also earn the help amount H in TractaIRPF; Classe1 and Classe1Ajuda share
// the same class amount.
enum class Discapacitat { Cap, Classe1, Classe1Ajuda, Classe2Ajuda };

Discapacitat DeGrau(int parGrau)
{
    switch (parGrau) {
    case 1:
        return Discapacitat::Classe1;
    case 2:
        return Discapacitat::Classe1Ajuda;
    case 3:
        return Discapacitat::Classe2Ajuda;
    default:
        return Discapacitat::Cap;
    }
}

struct Familiar {
    Money Factor;  // descendants: 1 or 0.5
    int Divisor = 1;  // ascendants: people sharing it
    int Edat = 0;
    Discapacitat Grau = Discapacitat::Cap;
};

// Holds references to both rows, so they must outlive it.
class Calcul {
public:
    Calcul(int parAny, const tFilaPY& parTreballador, const tFilaPY& parIRP)
        : fAny(parAny), fT(parTreballador), fR(parIRP)
    {
    }

    Money T(const char* parCamp) const { return Money::fromVariant(fT.Valor(QLatin1String(parCamp))); }
    QString TText(const char* parCamp) const { return fT.Valor(QLatin1String(parCamp)).toString(); }
    int TEnter(const char* parCamp) const
    {
        const QVariant valor = fT.Valor(QLatin1String(parCamp));
        return valor.typeId() == QMetaType::QString ? TexteAEnter(valor.toString()) : valor.toInt();
    }
    Money R(const QString& parCamp) const { return Money::fromVariant(fR.Valor(parCamp)); }
    Money R(const char* parCamp) const { return R(QLatin1String(parCamp)); }

    // The withholding scale: brackets counted from the first.
    Money Escala(const Money& parBase) const
    {
        if (parBase <= Money())
            return Money();
        // From 2007 to 2010 the scale has four brackets, in other years five.
        const int trams = fAny >= 2007 && fAny <= 2010 ? 4 : 5;
        // Goes down from the top bracket and stops at the first whose lower limit the base
        // reaches. With a limit of 12450, a rate of 24 and an accumulated quota of 2365.50, a base
        // of 20000 gives 7550 × 24 / 100 + 2365.50 = 4177.50.
        for (int i = trams; i >= 1; --i) {
            const Money limit = R(QStringLiteral("R_CR_BH%1").arg(i));
            if (parBase >= limit)
                return (parBase - limit) * R(QStringLiteral("R_CR_TPC%1").arg(i)) / Money(100)
                       + R(QStringLiteral("R_CR_C%1").arg(i));
        }
        return Money();
    }

    const int fAny;
    const tFilaPY& fT;
    const tFilaPY& fR;
};

}  // namespace

// A quota of 1234.56 over a base of 10000 is 12.3456 percent and comes back as 12.34. The product
// is made in 128 bits because large amounts times 10000 would not fit in 64.
Money PercentatgeTruncatPY(const Money& parQuota, const Money& parBase)
{
    if (parBase.isZero())
        return Money();
    // Hundredths of a percent from the exact quotient, never from a rounded ratio.
    const __int128 centesimes = __int128(parQuota.units()) * 10000 / parBase.units();
    return Money::fromUnits(qint64(centesimes) * 100);
}

Money tPYCalculIRPF::TractaIRPF(tM72DadesDeThread* parThread, const tFilaPY& pardPYTRAx, Money& parRA18,
                                Money& parRMinFam, Money& parRMinPer, Money& parRPDFN, Money& parCUOTA,
                                bool parPintaFin, Money& parBASE, const tFilaPY& parPYIRP)
{
    // Without a context the year is 0, which takes the branches for the earliest years.
    return TractaIRPF(parThread ? parThread->Exercici().toInt() : 0, pardPYTRAx, parRA18, parRMinFam, parRMinPer,
                      parRPDFN, parCUOTA, parPintaFin, parBASE, parPYIRP);
}

Money tPYCalculIRPF::TractaIRPF(int parAny, const tFilaPY& pardPYTRAx, Money& parRA18, Money& parRMinFam,
                                Money& parRMinPer, Money& parRPDFN, Money& parCUOTA, bool parPintaFin,
                                Money& parBASE, const tFilaPY& parPYIRP)
{
    const Calcul c(parAny, pardPYTRAx, parPYIRP);
    const Money G = c.T("T_REF_DEVN") + c.T("T_REF_PREV") + c.T("T_REV_PREV");
    if (G.isZero()) {
        if (parPintaFin && OnMostraMissatgePY)
            OnMostraMissatgePY(tTipusMissatgePY::Informacio, cTexteSenseRetribucionsPY, cTitolPY);
        return c.T("T_RET_IRPF");
    }
    const bool abans2015 = parAny < 2015;

    // Worker facts. Without a birth date no age increase applies and every slot is a descendant.
    const QDate naixement = pardPYTRAx.Valor(QStringLiteral("T_F_NACI")).toDate();
    // Ages are differences of years: someone born in December 1960 counts as 65 through the whole
    // of 2025.
    const int A = naixement.isValid() ? parAny - naixement.year() : 0;
    const int edatFamiliars = naixement.isValid() ? A : 999;
    // Codes other than 1 and 2, an empty one included, are handled as situation 3.
    const int situacio = c.TEnter("T_SITU_PER") == 1 ? 1 : c.TEnter("T_SITU_PER") == 2 ? 2 : 3;
    const Discapacitat grau = DeGrau(c.TEnter("T_MINUSV"));
    const QString localitat = c.TText("T_LOCALIDA");
    const bool ceutaMelilla = localitat.startsWith(QLatin1String("51")) || localitat.startsWith(QLatin1String("52"));
    const bool contracteCurt = c.TText("T_CT_INF_1") == QLatin1String("S");
    const bool mobilitat = c.TText("T_MOVILI") == QLatin1String("M");
    const bool activitatProllongada = c.TText("T_PROALAB") == QLatin1String("S") && A >= 65;
    const bool habitatge = c.TText("T_PRESVIV") == QLatin1String("S");

    // Family slots; one of the worker's own age counts nowhere.
    std::vector<Familiar> descendents, ascendents;
    for (int n = 1; n <= 15; ++n) {
        const QString sufix = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const int anyFill = TexteAEnter(pardPYTRAx.Valor(QStringLiteral("T_ANYHIJ") + sufix).toString());
        if (anyFill == 0)
            continue;
        const int a = parAny - anyFill;
        const int grauFill = pardPYTRAx.Valor(QStringLiteral("T_MINHIJ") + sufix).toInt();
        const int divisor = pardPYTRAx.Valor(QStringLiteral("T_DIVHIJ") + sufix).toInt();
        const bool ambGrau = grauFill >= 1 && grauFill <= 3;
        Familiar f;
        f.Edat = a;
        f.Grau = DeGrau(grauFill);
        // In 2020, for a worker born in 1980, a slot of 2010 is a descendant of 10, one of 1950 an
        // ascendant of 70 and one of 1980 neither. Ascendants need 65 years or a disability degree
        // and stop at six; descendants need to be under 25 or have a degree.
        if (a > edatFamiliars) {
            if (ascendents.size() < 6 && (a >= 65 || ambGrau)) {
                f.Divisor = divisor <= 0 ? 1 : divisor;  // a share of nobody counts whole
                ascendents.push_back(f);
            }
        } else if (a < edatFamiliars) {
            if (a < 25 || ambGrau) {
                f.Factor = divisor == 2 ? M("0.5") : Money(1);
                descendents.push_back(f);
            }
        }
    }
    // Counts heads, not shares: a child at factor 0.5 still counts as one for the exemption column
    // and for the three-descendant reduction.
    const int Dn = int(descendents.size());

    // Contributions and other expenses.
    const Money SS = c.T("T_RSS_DEVN") + c.T("T_RSS_PREV");
    const Money despesaTreballadorDiscapacitat = grau == Discapacitat::Cap         ? Money()
                                                 : grau == Discapacitat::Classe1 ? c.R("R_RMP_R4")
                                                                                 : c.R("R_RMP_R6");
    Money O;
    if (!abans2015) {
        const Money general = parAny < 2018 ? c.R("R_RT_R3") : c.R("R_RT_R5");
        O = general + (mobilitat ? general : Money()) + despesaTreballadorDiscapacitat;
        // Other expenses cannot exceed the pay left after contributions: expenses of 2000 against
        // 1500 left count as 1500.
        const Money limit = Max0(G - SS);
        if (O > limit)
            O = limit;
    }
    // The work reduction is measured on this net pay, before the other expenses in O are taken
    // off.
    const Money N = Max0(G - c.T("T_RED_RIRR") - SS);

    // Work-income reduction.
    const Money RH1 = c.R("R_RT_RH1"), RH2 = c.R("R_RT_RH2"), RH3 = c.R("R_RT_RH3"), RH4 = c.R("R_RT_RH4");
    const Money R1 = c.R("R_RT_R1");
    const Money nou5565 = M("5565");
    const Money vella = R1 - (N - RH1) * M("1.1562");
    // Falls by 1.5 for each unit above RH2 and so reaches 0 at RH2 + 3710. With RH2 at 13115, a
    // net pay of 15000 gives 5565 - 1885 × 1.5 = 2737.50.
    const Money nova = nou5565 - (N - RH2) * M("1.5");
    Money WR;
    if (abans2015) {
        // R_RT_R3 is the lowest reduction in these years; from 2015 to 2017 the same field is the
        // general expense used in O.
        WR = N <= RH1 ? R1 : N <= RH2 ? R1 - (N - RH1) * M("0.35") : c.R("R_RT_R3");
        // Prolonged activity and mobility each add one whole reduction, so the factor is 1, 2 or
        // 3.
        WR = WR * qint64(1 + (activitatProllongada ? 1 : 0) + (mobilitat ? 1 : 0));
    } else if (parAny < 2018) {
        WR = N <= RH1 ? R1 : N <= RH2 ? vella : Money();
    } else if (parAny == 2018) {
        // 2018 takes the mean of the old and new formulas. Here the old one runs to RH3 and the
        // new one to RH4, whereas from 2015 to 2017 the old one ends at RH2.
        WR = N <= RH1   ? (R1 + nou5565) / Money(2)
             : N <= RH2 ? (vella + nou5565) / Money(2)
             : N <= RH3 ? (vella + nova) / Money(2)
             : N <= RH4 ? nova / Money(2)
                        : Money();
    } else {
        WR = N <= RH2 ? nou5565 : N <= RH4 ? nova : Money();
    }
    WR = Cents(WR);
    parRA18 = O + WR + (abans2015 ? despesaTreballadorDiscapacitat : Money());
    const Money B = Max0(N - parRA18);

    parRPDFN = Dn >= 3 ? c.R("R_RMF_R8") : Money();
    // The two age increases add up: at 80 both apply.
    parRMinPer = c.R("R_RMP_R1") + (A >= 65 ? c.R("R_RMP_R2") : Money()) + (A >= 75 ? c.R("R_RMP_R3") : Money());

    // Family minimum.
    Money minDescendents, minMenors3;
    const char* ordinals[] = {"R_RMF_R3", "R_RMF_R4", "R_RMF_R5"};
    for (int i = 0; i < Dn; ++i) {
        const Familiar& d = descendents[std::size_t(i)];
        // The amount depends on the position in slot order, and from the fourth descendant on it
        // is R_RMF_R6.
        minDescendents += d.Factor * c.R(i < 3 ? ordinals[i] : "R_RMF_R6");
        if (d.Edat < 3)
            minMenors3 += d.Factor * c.R("R_RMF_R7");
    }
    Money minAscendents, minAscendents75;
    for (const Familiar& a : ascendents) {
        minAscendents += c.R("R_RMF_R1") / Money(a.Divisor);
        if (a.Edat >= 75)
            minAscendents75 += c.R("R_RMF_R2") / Money(a.Divisor);
    }
    // H is the help part, and class plus help gives back the table's figures. With R9, R10 and R11
    // at 3000, 6000 and 12000, H is 3000, Classe1Ajuda totals 3000 + 3000 and Classe2Ajuda 9000 +
    // 3000.
    const Money H = c.R("R_RMF_R10") - c.R("R_RMF_R9");
    const auto classe = [&](Discapacitat g) {
        return g == Discapacitat::Cap ? Money() : g == Discapacitat::Classe2Ajuda ? c.R("R_RMF_R11") - H : c.R("R_RMF_R9");
    };
    const auto ajuda = [&](Discapacitat g) {
        return g == Discapacitat::Classe1Ajuda || g == Discapacitat::Classe2Ajuda ? H : Money();
    };
    Money discDesc, ajudaDesc, discAsc, ajudaAsc;
    for (const Familiar& d : descendents) {
        discDesc += classe(d.Grau) * d.Factor;
        ajudaDesc += ajuda(d.Grau) * d.Factor;
    }
    for (const Familiar& a : ascendents) {
        discAsc += classe(a.Grau) / Money(a.Divisor);
        ajudaAsc += ajuda(a.Grau) / Money(a.Divisor);
    }
    // Each partial sum is rounded before the addition; rounding the total once could differ by a
    // cent.
    const Money discapacitat = classe(grau) + ajuda(grau) + Cents(discDesc) + Cents(ajudaDesc) + Cents(discAsc)
                               + Cents(ajudaAsc);
    parRMinFam = Cents(minDescendents) + Cents(minMenors3) + Cents(minAscendents) + Cents(minAscendents75)
                 + discapacitat;
    const Money minim = parRMinPer + parRMinFam;

    parBASE = Max0(B - (parRPDFN + c.T("T_PEN_COMP")));

    // Exemption limits by situation and descendants.
    QString campLimit;
    const QString columna = Dn == 0 ? QStringLiteral("SH") : Dn == 1 ? QStringLiteral("1H") : QStringLiteral("2H");
    // Two descendants in situation 1 read R_ER_2H1. Situation 1 without descendants has no limit
    // field.
    if (!(situacio == 1 && Dn == 0))
        campLimit = QStringLiteral("R_ER_%1%2").arg(columna).arg(situacio);
    const bool ambLimit = !campLimit.isEmpty();
    const Money L = ambLimit ? c.R(campLimit) : Money();

    Money P;
    // At or under the limit P stays 0, though the short-contract floor further down can still
    // raise it.
    if (!(ambLimit && G <= L)) {
        const Money anualitat = c.T("T_ANU_HIJO");
        const Money constant = abans2015 ? M("1600") : M("1980");
        Money Q1, Q2;
        // The scale is progressive, so applying it to the annuity and to the rest apart gives a
        // lower quota than applying it to the sum.
        if (anualitat > Money() && parBASE > anualitat) {
            Q1 = c.Escala(parBASE - anualitat) + c.Escala(anualitat);
            Q2 = c.Escala(minim + constant);
        } else {
            Q1 = c.Escala(parBASE);
            Q2 = c.Escala(minim);
        }
        parCUOTA = Max0(Q1 - Q2);

        Money D400;
        if (abans2015) {
            if (parAny < 2010 || parBASE <= M("8000"))
                D400 = M("400");
            else if (parBASE <= M("12000"))
                D400 = M("400") - (parBASE - M("8000")) * M("0.1");
        }
        if (G <= M("22000")) {
            // From 2015 on, a limit of 14000 and pay of 15000 cap the quota at 43 percent of 1000,
            // that is 430.
            const Money limit = (ambLimit ? (G - L) * M("0.43") : Money()) + D400;
            if (parCUOTA > limit)
                parCUOTA = Max0(limit);
        }
        Money H2;
        // Rounded before 2010 and cut from then on: 2 percent of 1234.78 is 24.6956, so 24.70 or
        // 24.69.
        if (habitatge && G < M("33007.20"))
            H2 = abans2015 && parAny < 2010 ? Cents(G * M("0.02")) : Truncat(G * M("0.02"));
        if (abans2015) {
            // Until 2014 the rate is made whole first, turned back into a quota, reduced and
            // turned into a rate again. Pay of 20000 at 15.60 goes to 16, a quota of 3200, and
            // 2800 after a deduction of 400, which is 14.00 percent.
            Money P0 = PercentatgeTruncatPY(parCUOTA, G).roundedTo(0);
            if (ceutaMelilla)
                P0 = Truncat(P0 * M("0.5")).roundedTo(0);
            Money C0 = G * P0 / Money(100);
            if (parAny < 2010)
                C0 = Cents(C0);
            P = PercentatgeTruncatPY(Max0(C0 - D400 - H2), G);
        } else {
            const Money Q3 = Max0((ceutaMelilla ? parCUOTA / Money(2) : parCUOTA) - H2);
            P = PercentatgeTruncatPY(Q3, G);
        }
    }
    // Comes last so that the floor also holds for exempt pay.
    if (contracteCurt) {
        const Money minimCurt = ceutaMelilla ? Money(1) : Money(2);
        if (P < minimCurt)
            P = minimCurt;
    }
    // Replaces the scale's quota with the one that matches the returned percentage.
    parCUOTA = Cents(G * P / Money(100));
    return P;
}
