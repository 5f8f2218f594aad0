// The payslip as a grid of boxes: one row per source of money (a concept of the agreement,
// a settlement, a part of a leave, unpaid leave), one column per purpose it is summed for.
// The payroll rules of each kind of concept live here.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

using namespace conceptespy;

namespace {

bool EsColumnaBaseCasella(const QString& parColumna)
{
    return parColumna == QLatin1String("C") || parColumna == QLatin1String("A");
}

bool EsColumnaMeritCasella(const QString& parColumna)
{
    return parColumna == QLatin1String("D") || parColumna == QLatin1String("DEV");
}

// The fields of one episode row of a leave: days, benefit, daily bases, regulatory bases.
struct tCampsEpisodiCasella {
    const char* Dies;
    const char* Import;
    const char* BaseCC;
    const char* BaseAT;
    const char* RegCC;
    const char* RegAT;
};

}  // namespace

Money tPYCalcul::CalculaCasella(const QString& parFila, const QString& parColumna)
{
    const int n = parFila.startsWith(u'C') ? TexteAEnter(parFila.mid(1, 2)) : 0;
    const bool esConcepte = n >= 1 && n <= cNumConceptes;
    const QString claCo = esConcepte ? TextNumerat(dPYTRAx, "C_CLACO", n) : QString();
    const QString claRe = esConcepte ? TextNumerat(dPYTRAx, "C_CLARE", n) : QString();
    const bool columnaBase = EsColumnaBaseCasella(parColumna);
    const bool senseCotitzacio = EsFormacion() || EsCotitzacioE();

    // An artist's bases come whole from the concept marked "R"; nothing else adds to them
    // but the sickness episodes.
    if (columnaBase && EsArtis() && parFila != QLatin1String("ENFASS") && parFila != QLatin1String("ENFSS")) {
        if (esConcepte && TextNumerat(dPYTRAx, "C_STACR", n).contains(u'R') && claCo.contains(u'C'))
            return CalculaBaseArtista(parColumna == QLatin1String("A"));
        return Money();
    }

    if (esConcepte) {
        const bool perCotitzacio = parColumna.size() == 1 && claCo.contains(parColumna);
        const bool perMerit = parColumna == QLatin1String("DEV");
        const bool perRetencio = parColumna.size() == 1 && claRe.contains(parColumna);
        if (!perCotitzacio && !perMerit && !perRetencio)
            return Money();
        Money import = ImportConcepte(dPYSAL, n);
        if ((perCotitzacio || perMerit) && columnaBase && claCo.contains(u'X'))
            import = CalculaExcesConceptesX(n);
        // The increase of a concept in kind whose withholding is passed on reaches accrued pay
        // and the bases, never the in-kind columns.
        if ((columnaBase || perMerit) && claRe.contains(u'E'))
            import = ArrodoneixCentims(Producte(import, Money(1) + Quocient(DonaPercentatgeEspecial(), Money(100))));
        if (columnaBase && senseCotitzacio)
            import = Money();
        return import;
    }

    const bool ambGrup = DonaGrupCotitzacioNomina() != 0;
    const auto episodi = [&](const tCampsEpisodiCasella& parCamps, const char* parDiesArtistaSiZero) -> Money {
        if (!ambGrup)
            return Money();
        if (EsColumnaMeritCasella(parColumna))
            return LlegeixMoneda(dPYSAL, parCamps.Import);
        if (!columnaBase || senseCotitzacio || EsRegimAgrari())
            return Money();
        const Money dies(LlegeixEnter(dPYSAL, parCamps.Dies));
        if (parColumna == QLatin1String("C")) {
            if (parDiesArtistaSiZero && EsArtis())
                return Producte(dies, LlegeixMoneda(dPYSAL, parCamps.BaseCC));
            return Producte(LimitaBaseDiaria(QStringLiteral("CC"), !EsNul(dPYSAL, parCamps.RegCC),
                                             LlegeixMoneda(dPYSAL, parCamps.BaseCC)),
                            dies);
        }
        Money diesAT = dies;
        if (parDiesArtistaSiZero && EsArtis() && LlegeixEnter(dPYSAL, parDiesArtistaSiZero) == 0)
            diesAT = Money(DiesCodisMes(*this, QStringLiteral("EIFOQ"), true));
        return Producte(diesAT, LimitaBaseDiaria(QStringLiteral("AT"), !EsNul(dPYSAL, parCamps.RegAT),
                                                 LlegeixMoneda(dPYSAL, parCamps.BaseAT)));
    };
    const auto complement = [&](const char* parCamp) {
        return ambGrup && EsColumnaMeritCasella(parColumna) ? LlegeixMoneda(dPYSAL, parCamp) : Money();
    };

    if (parFila == QLatin1String("FINVAC")) {
        if (EsColumnaMeritCasella(parColumna))
            return LlegeixMoneda(dPYSAL, "S_FINVA_IM");
        if (columnaBase && !LlegeixText(cPYEMP, "E_CALC_FIN").contains(u'N'))
            return LlegeixMoneda(dPYSAL, "S_FINVA_IM");
        return Money();
    }
    if (parFila == QLatin1String("FINPAG"))
        return EsColumnaMeritCasella(parColumna) ? LlegeixMoneda(dPYSAL, "S_FINPE_IM") : Money();
    if (parFila == QLatin1String("ENFASS"))
        return episodi({"S_P_ENFADI", "S_P_ENFAIM", "S_P_ENFACC", "S_P_ENFAAT", "S_BR_ENFCC", "S_BR_ENFAT"},
                       "S_P_ENF_DI");
    if (parFila == QLatin1String("ENFSS"))
        return episodi({"S_P_ENF_DI", "S_P_ENF_IM", "S_P_ENF_CC", "S_P_ENF_AT", "S_BR_ENFCC", "S_BR_ENFAT"},
                       "S_P_ENFADI");
    if (parFila == QLatin1String("ENFEMP"))
        return complement("S_P_ENFEIM");
    if (parFila == QLatin1String("ACCASS"))
        return episodi({"S_P_ACCADI", "S_P_ACCAIM", "S_P_ACCACC", "S_P_ACCAAT", "S_BR_ACCCC", "S_BR_ACCAT"}, nullptr);
    if (parFila == QLatin1String("ACCSS"))
        return episodi({"S_P_ACC_DI", "S_P_ACC_IM", "S_P_ACC_CC", "S_P_ACC_AT", "S_BR_ACCCC", "S_BR_ACCAT"}, nullptr);
    if (parFila == QLatin1String("ACCEMP"))
        return complement("S_P_ACCEIM");
    if (parFila == QLatin1String("MATER")) {
        if (!columnaBase || senseCotitzacio || EsRegimAgrari())
            return Money();
        const bool perCC = parColumna == QLatin1String("C");
        const Money base = LimitaBaseDiaria(perCC ? QStringLiteral("CC") : QStringLiteral("AT"),
                                            !EsNul(dPYSAL, perCC ? "S_BR_MATCC" : "S_BR_MATAT"),
                                            LlegeixMoneda(dPYSAL, perCC ? "S_P_MAT_CC" : "S_P_MAT_AT"));
        // A reduced-hours maternity contributes every registered day but the paid holidays.
        const int dies = LlegeixMoneda(dPYTRAx, "T_PORCJMAT") > Money()
                             ? LlegeixEnter(dPYSAL, "S_DIASALTA") - DiesCodisMes(*this, QStringLiteral("HR"))
                             : LlegeixEnter(dPYSAL, "S_P_MAT_DI");
        return Producte(base, Money(dies));
    }
    if (parFila == QLatin1String("SINRET") && columnaBase) {
        Money baseCC;
        Money baseAT;
        CalculaBasesSenseRetribucio(baseCC, baseAT);
        return parColumna == QLatin1String("C") ? baseCC : baseAT;
    }
    return Money();
}
