// The payslip as a grid of boxes: one row per source of money (a concept of the agreement,
// a settlement, a part of a leave, unpaid leave), one column per purpose it is summed for.
// The payroll rules of each kind of concept live here.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

using namespace conceptespy;

namespace {

// A box's columns are asked many times a payslip: a one-letter column is told by its letter.
bool EsColumnaLletra(const QString& parColumna, char16_t parLletra)
{
    return parColumna.size() == 1 && parColumna.front() == parLletra;
}

bool EsColumnaBaseCasella(const QString& parColumna)
{
    return EsColumnaLletra(parColumna, u'C') || EsColumnaLletra(parColumna, u'A');
}

bool EsColumnaMeritCasella(const QString& parColumna)
{
    return EsColumnaLletra(parColumna, u'D') || parColumna == QLatin1String("DEV");
}

bool SenseCotitzacioCasella(tPYCalcul& parMotor) { return parMotor.EsFormacion() || parMotor.EsCotitzacioE(); }

// Concept n: quantity × price to cents, in the columns its contribution and withholding keys
// name and always in accrued pay.
Money CasellaConcepte(tPYCalcul& parMotor, int parN, const QString& parColumna)
{
    // A key names one-letter columns only; accrued pay ("DEV") asks the withholding key alone,
    // its column being no base.
    const bool perMerit = parColumna == QLatin1String("DEV");
    if (parColumna.size() != 1 && !perMerit)
        return Money();
    const QString claCo = perMerit ? QString() : parMotor.ClauCotitzacioConcepte(parN);
    const QString claRe = parMotor.ClauRetencioConcepte(parN);
    const bool perCotitzacio = !perMerit && claCo.contains(parColumna);
    const bool perRetencio = !perMerit && claRe.contains(parColumna);
    if (!perCotitzacio && !perMerit && !perRetencio)
        return Money();
    const bool columnaBase = EsColumnaBaseCasella(parColumna);
    Money import = ImportConcepte(parMotor.dPYSAL, parN);
    if ((perCotitzacio || perMerit) && columnaBase && claCo.contains(u'X'))
        import = parMotor.CalculaExcesConceptesX(parN);
    // The increase of a concept in kind whose withholding is passed on reaches accrued pay and
    // the bases, never the in-kind columns.
    if ((columnaBase || perMerit) && claRe.contains(u'E'))
        import =
            ArrodoneixCentims(Producte(import, Money(1) + Quocient(parMotor.DonaPercentatgeEspecial(), Money(100))));
    if (columnaBase && SenseCotitzacioCasella(parMotor))
        import = Money();
    return import;
}

// The fields of one episode row of a leave: days, benefit, daily bases, regulatory bases, and
// for sickness the days of the other episode, whose absence makes an artist's professional
// base count the month's leave days.
struct tEpisodiCasella {
    const char* Fila;
    const char* Dies;
    const char* Import;
    const char* BaseCC;
    const char* BaseAT;
    const char* RegCC;
    const char* RegAT;
    const char* DiesAltreEpisodi;
};

const tEpisodiCasella cEpisodisCasella[] = {
    {"ENFASS", "S_P_ENFADI", "S_P_ENFAIM", "S_P_ENFACC", "S_P_ENFAAT", "S_BR_ENFCC", "S_BR_ENFAT", "S_P_ENF_DI"},
    {"ENFSS", "S_P_ENF_DI", "S_P_ENF_IM", "S_P_ENF_CC", "S_P_ENF_AT", "S_BR_ENFCC", "S_BR_ENFAT", "S_P_ENFADI"},
    {"ACCASS", "S_P_ACCADI", "S_P_ACCAIM", "S_P_ACCACC", "S_P_ACCAAT", "S_BR_ACCCC", "S_BR_ACCAT", nullptr},
    {"ACCSS", "S_P_ACC_DI", "S_P_ACC_IM", "S_P_ACC_CC", "S_P_ACC_AT", "S_BR_ACCCC", "S_BR_ACCAT", nullptr},
};

const tEpisodiCasella* EpisodiDeFilaCasella(const QString& parFila)
{
    for (const tEpisodiCasella& episodi : cEpisodisCasella)
        if (parFila == QLatin1String(episodi.Fila))
            return &episodi;
    return nullptr;
}

// A leave episode: the benefit accrues; the bases are days × the daily base clamped (unless a
// regulatory base fixed it); agrarian workers, training contracts and code "E" add nothing.
Money CasellaEpisodi(tPYCalcul& parMotor, const tEpisodiCasella& parEpisodi, const QString& parColumna)
{
    tPYDataSet* nomina = parMotor.dPYSAL;
    if (parMotor.DonaGrupCotitzacioNomina() == 0)
        return Money();
    if (EsColumnaMeritCasella(parColumna))
        return tPYCalcul::LlegeixMoneda(nomina, parEpisodi.Import);
    if (!EsColumnaBaseCasella(parColumna) || SenseCotitzacioCasella(parMotor) || parMotor.EsRegimAgrari())
        return Money();
    const bool artistaMalaltia = parEpisodi.DiesAltreEpisodi && parMotor.EsArtis();
    const Money dies(tPYCalcul::LlegeixEnter(nomina, parEpisodi.Dies));
    // No day gives no base, whatever the daily base's limits.
    if (parColumna == QLatin1String("C")) {
        if (artistaMalaltia)
            return Producte(dies, tPYCalcul::LlegeixMoneda(nomina, parEpisodi.BaseCC));
        if (dies.isZero())
            return Money();
        return Producte(parMotor.LimitaBaseDiaria(QStringLiteral("CC"), !EsNul(nomina, parEpisodi.RegCC),
                                                  tPYCalcul::LlegeixMoneda(nomina, parEpisodi.BaseCC)),
                        dies);
    }
    Money diesAT = dies;
    if (artistaMalaltia && tPYCalcul::LlegeixEnter(nomina, parEpisodi.DiesAltreEpisodi) == 0)
        diesAT = Money(DiesCodisMes(parMotor, QStringLiteral("EIFOQ"), true));
    if (diesAT.isZero())
        return Money();
    return Producte(diesAT, parMotor.LimitaBaseDiaria(QStringLiteral("AT"), !EsNul(nomina, parEpisodi.RegAT),
                                                      tPYCalcul::LlegeixMoneda(nomina, parEpisodi.BaseAT)));
}

// Maternity contributes in the bases only: daily base × benefit days; with reduced hours the
// base is not clamped and counts every registered day but the paid holidays.
Money CasellaMaternitat(tPYCalcul& parMotor, const QString& parColumna)
{
    if (!EsColumnaBaseCasella(parColumna) || SenseCotitzacioCasella(parMotor) || parMotor.EsRegimAgrari())
        return Money();
    tPYDataSet* nomina = parMotor.dPYSAL;
    const bool perCC = parColumna == QLatin1String("C");
    const int dies =
        tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, "T_PORCJMAT"_camp) > Money()
            ? tPYCalcul::LlegeixEnter(nomina, "S_DIASALTA"_camp) - DiesCodisMes(parMotor, QStringLiteral("HR"))
            : tPYCalcul::LlegeixEnter(nomina, "S_P_MAT_DI"_camp);
    if (dies == 0)
        return Money();
    const Money base = parMotor.LimitaBaseDiaria(
        perCC ? QStringLiteral("CC") : QStringLiteral("AT"), !EsNul(nomina, perCC ? "S_BR_MATCC" : "S_BR_MATAT"),
        tPYCalcul::LlegeixMoneda(nomina, perCC ? "S_P_MAT_CC" : "S_P_MAT_AT"));
    return Producte(base, Money(dies));
}

}  // namespace

Money tPYCalcul::CalculaCasella(const QString& parFila, const QString& parColumna)
{
    // A concept's row is "C" and its number ("C7", "C18"), read where it stands.
    const int n = parFila.startsWith(u'C') ? TexteAEnter(QStringView(parFila).mid(1, 2)) : 0;
    if (n >= 1 && n <= cNumConceptes)
        return CalculaCasellaConcepte(n, parColumna);
    const bool columnaBase = EsColumnaBaseCasella(parColumna);

    // An artist's bases come whole from the concept marked "R"; nothing else adds to them
    // but the sickness episodes.
    if (columnaBase && EsArtis() && parFila != QLatin1String("ENFASS") && parFila != QLatin1String("ENFSS"))
        return Money();
    if (const tEpisodiCasella* episodi = EpisodiDeFilaCasella(parFila))
        return CasellaEpisodi(*this, *episodi, parColumna);

    if (parFila == QLatin1String("FINVAC")) {
        const bool comptaBases = columnaBase && !LlegeixText(cPYEMP, "E_CALC_FIN"_camp).contains(u'N');
        return EsColumnaMeritCasella(parColumna) || comptaBases ? LlegeixMoneda(dPYSAL, "S_FINVA_IM"_camp) : Money();
    }
    if (parFila == QLatin1String("FINPAG"))
        return EsColumnaMeritCasella(parColumna) ? LlegeixMoneda(dPYSAL, "S_FINPE_IM"_camp) : Money();
    if (parFila == QLatin1String("ENFEMP") || parFila == QLatin1String("ACCEMP")) {
        const char* camp = parFila == QLatin1String("ENFEMP") ? "S_P_ENFEIM" : "S_P_ACCEIM";
        return EsColumnaMeritCasella(parColumna) && DonaGrupCotitzacioNomina() != 0 ? LlegeixMoneda(dPYSAL, camp)
                                                                                     : Money();
    }
    if (parFila == QLatin1String("MATER"))
        return CasellaMaternitat(*this, parColumna);
    if (parFila == QLatin1String("SINRET") && columnaBase) {
        Money baseCC;
        Money baseAT;
        CalculaBasesSenseRetribucio(baseCC, baseAT);
        return parColumna == QLatin1String("C") ? baseCC : baseAT;
    }
    return Money();
}

bool tPYCalcul::LlegeixClausConceptes()
{
    if (!TeFilaActual(dPYTRAx))
        return false;
    const tPYDataSet::tMarcaRegistre marca = dPYTRAx->MarcaRegistre();
    tClausConceptes& claus = fClausConceptes;
    if (claus.Fila == dPYTRAx && claus.Estructura == dPYTRAx->Estructura() && claus.Dades == marca.Dades
        && claus.Versio == marca.Versio && claus.Posicio == marca.Posicio)
        return true;
    claus.Cotitzacio.assign(size_t(cNumConceptes) + 1, QString());
    claus.Retencio.assign(size_t(cNumConceptes) + 1, QString());
    claus.PerLletra = {};
    tPYTextCamp text;
    QString copia;
    const auto anotaLletres = [&](tClauConcepte parClau, QStringView parText, int parN) {
        auto& perLletra = claus.PerLletra[size_t(parClau)];
        for (const QChar lletra : parText)
            if (lletra.unicode() < perLletra.size())
                perLletra[lletra.unicode()] |= quint32(1) << parN;
    };
    for (int n = 1; n <= cNumConceptes; ++n) {
        claus.Cotitzacio[size_t(n)] = TextNumeratVista<"C_CLACO">(dPYTRAx, n, text, copia).toString();
        claus.Retencio[size_t(n)] = TextNumeratVista<"C_CLARE">(dPYTRAx, n, text, copia).toString();
        anotaLletres(tClauConcepte::Cotitzacio, claus.Cotitzacio[size_t(n)], n);
        anotaLletres(tClauConcepte::Retencio, claus.Retencio[size_t(n)], n);
        anotaLletres(tClauConcepte::Estat, TextNumeratVista<"C_STACR">(dPYTRAx, n, text, copia), n);
    }
    claus.CodiO = TeCodiO(tFilaPYDataSet(*dPYTRAx));
    claus.Fila = dPYTRAx;
    claus.Estructura = dPYTRAx->Estructura();
    claus.Dades = marca.Dades;
    claus.Versio = marca.Versio;
    claus.Posicio = marca.Posicio;
    return true;
}

QString tPYCalcul::ClauCotitzacioConcepte(int parN)
{
    if (parN >= 1 && parN <= cNumConceptes && LlegeixClausConceptes())
        return fClausConceptes.Cotitzacio[size_t(parN)];
    return {};
}

QString tPYCalcul::ClauRetencioConcepte(int parN)
{
    if (parN >= 1 && parN <= cNumConceptes && LlegeixClausConceptes())
        return fClausConceptes.Retencio[size_t(parN)];
    return {};
}

quint32 tPYCalcul::ConceptesDeColumna(const QString& parColumna)
{
    static_assert(cNumConceptes < 32, "a concept's bit in a word");
    constexpr quint32 tots = ((quint32(1) << cNumConceptes) - 1) << 1;
    // Accrued pay counts every concept; an artist's bases follow his concept marked "R".
    if (parColumna.size() != 1 || parColumna.front().unicode() >= fClausConceptes.PerLletra[0].size()
        || (EsColumnaBaseCasella(parColumna) && EsArtis()) || !LlegeixClausConceptes())
        return tots;
    const char16_t lletra = parColumna.front().unicode();
    return ConceptesAmbLletra(tClauConcepte::Cotitzacio, lletra) | ConceptesAmbLletra(tClauConcepte::Retencio, lletra);
}

quint32 tPYCalcul::ConceptesAmbLletra(tClauConcepte parClau, char16_t parLletra)
{
    const auto& perLletra = fClausConceptes.PerLletra[size_t(parClau)];
    if (parLletra >= perLletra.size() || !LlegeixClausConceptes())
        return 0;
    return perLletra[parLletra];
}

bool tPYCalcul::TeCodiOTreballador()
{
    return LlegeixClausConceptes() ? fClausConceptes.CodiO : TeCodiO(tFilaPYDataSet(*dPYTRAx));
}

Money tPYCalcul::CalculaCasellaConcepte(int parN, const QString& parColumna)
{
    // An artist's bases come whole from the concept marked "R".
    if (EsColumnaBaseCasella(parColumna) && EsArtis()) {
        if (TextNumerat<"C_STACR">(dPYTRAx, parN).contains(u'R')
            && TextNumerat<"C_CLACO">(dPYTRAx, parN).contains(u'C'))
            return CalculaBaseArtista(parColumna == QLatin1String("A"));
        return Money();
    }
    return CasellaConcepte(*this, parN, parColumna);
}
