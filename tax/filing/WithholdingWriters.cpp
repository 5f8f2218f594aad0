#include "WithholdingWriters.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

// A positive result is paid (I or U); zero or less is "N" with a blank account. Model 115 used
// to leave its kind blank for a zero result, which the agency does not accept: it is "N" too.
tTXTipusDeclaracio TipusRetencions(const tTXFilaTelematic& parFila, const QString& parCasellaResultat,
                                   bool parEsPerPredeclaracio)
{
    if (parFila.Import(parCasellaResultat).units() > 0)
        return TipusIngres(parFila, parEsPerPredeclaracio);
    return {QStringLiteral("N"), QString()};
}

// Complementary indicator, earlier receipt and account.
void TancaPagina(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, const tTXTipusDeclaracio& parTipus,
                 bool parBlancAbansCompte)
{
    parRegistre.Fix(IndicadorComplementaria(parFila))
        .TextSencer(QStringLiteral("D_REF_COMP"), parFila.Text(QStringLiteral("D_REF_COMP")), 13);
    if (parBlancAbansCompte)
        parRegistre.Blancs(1);
    parRegistre.Iban(QStringLiteral("D_IBAN"), parTipus.Compte);
}

// Models 115 and 123: a count and amounts as unsigned decimals, then the closing fields.
QByteArray DeclaracioDecimal(const QString& parModel, int parUltimaCasella, const tTXFilaTelematic& parFila,
                             const QString& parPeriode, bool parEsPerPredeclaracio, int parReservats)
{
    const QString exercici = ExerciciTelematic();
    const tTXTipusDeclaracio tipus = TipusRetencions(parFila, Casella(parUltimaCasella), parEsPerPredeclaracio);
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    ObreAutoliquidacio(r, parModel, exercici, parPeriode);
    const qsizetype inici = r.Longitud();
    const QString etiqueta = QStringLiteral("<T") + parModel + QStringLiteral("01000>");
    r.Fix(etiqueta);
    // The 115's design reserves the first-name positions: blank there even for a natural person.
    IdentificacioAutoliquidacio(r, parFila, tipus.Tipus, exercici, parPeriode, parModel != QLatin1String("115"));
    r.Decimal(Casella(1), parFila.Import(Casella(1)), 15, 0);
    Decimals(r, parFila, Rang(2, parUltimaCasella));
    TancaPagina(r, parFila, tipus, false);
    r.Blancs(parReservats).Blancs(13).Fix(QStringLiteral("</T") + parModel + QStringLiteral("01000>"));
    ComprovaLongitud(r, inici, 500, "115/123");
    TancaAutoliquidacio(r, parModel, exercici, parPeriode, true);
    return r.Bytes();
}

}  // namespace

QByteArray tTXT111::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    const QString exercici = ExerciciTelematic();
    const QString periode = OmpleEsquerra(parPeriode, 2, QStringLiteral("0"));
    const tTXTipusDeclaracio tipus = TipusRetencions(parFila, QStringLiteral("D_030"), parEsPerPredeclaracio);
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    ObreAutoliquidacio(r, QStringLiteral("111"), exercici, parPeriode);
    const qsizetype inici = r.Longitud();
    r.Fix(QStringLiteral("<T11101000>"));
    IdentificacioAutoliquidacio(r, parFila, tipus.Tipus, exercici, periode);
    // Six groups of a count of payees and two amounts; the form's boxes 19 to 24 are not kept.
    for (int grup = 0; grup < 6; ++grup) {
        const int primera = 1 + 3 * grup;
        r.Import(Casella(primera), parFila.Import(Casella(primera)), 8, false)
            .Import(Casella(primera + 1), parFila.Import(Casella(primera + 1)))
            .Import(Casella(primera + 2), parFila.Import(Casella(primera + 2)));
    }
    r.Zeros(8 + 17 + 17 + 8 + 17 + 17);
    r.Import(QStringLiteral("D_025"), parFila.Import(QStringLiteral("D_025")), 8, false);
    for (int casella = 26; casella <= 29; ++casella)
        r.Import(Casella(casella), parFila.Import(Casella(casella)));
    const Money resultat = parFila.Import(QStringLiteral("D_030"));
    r.Import(QStringLiteral("D_030"), resultat.units() > 0 ? resultat : Money());
    TancaPagina(r, parFila, tipus, true);
    r.Blancs(389).Blancs(13).Fix(QStringLiteral("</T11101000>"));
    ComprovaLongitud(r, inici, 1000, "111");
    TancaAutoliquidacio(r, QStringLiteral("111"), exercici, parPeriode, true);
    return r.Bytes();
}

QByteArray tTXT115::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    return DeclaracioDecimal(QStringLiteral("115"), 5, parFila, parPeriode, parEsPerPredeclaracio, 236);
}

QByteArray tTXT123::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    return DeclaracioDecimal(QStringLiteral("123"), 8, parFila, parPeriode, parEsPerPredeclaracio, 185);
}
