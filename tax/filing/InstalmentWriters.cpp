#include "InstalmentWriters.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "SelfAssessmentFrame.h"

namespace {

QString CasellaDePatro(const char* parPatro, int parNumero, int parAmplada)
{
    return QString::fromLatin1(parPatro).arg(parNumero, parAmplada, 10, QLatin1Char('0'));
}

// Payment as usual; a negative result is to be deducted later ("B"), except in the last quarter,
// where nothing remains to deduct from ("N"); zero is "N".
tTXTipusDeclaracio TipusFraccionat(const tTXFilaTelematic& parFila, const QString& parCasellaResultat,
                                   const QString& parPeriode, bool parEsPerPredeclaracio)
{
    const Money resultat = parFila.Import(parCasellaResultat);
    if (resultat.units() > 0)
        return TipusIngres(parFila, parEsPerPredeclaracio);
    if (resultat.units() < 0 && parPeriode != QLatin1String("4T"))
        return {QStringLiteral("B"), QString()};
    return {QStringLiteral("N"), QString()};
}

// The activity code without its points and capital A, in four positions.
QString CodiActivitat131(const QString& parCodi)
{
    return QString(parCodi).remove(u'.').remove(u'A');
}

}  // namespace

QByteArray tTXT130::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    const QString exercici = ExerciciTelematic();
    const tTXTipusDeclaracio tipus = TipusFraccionat(parFila, QStringLiteral("D_019"), parPeriode, parEsPerPredeclaracio);
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    ObreAutoliquidacio(r, QStringLiteral("130"), exercici, parPeriode);
    const qsizetype inici = r.Longitud();
    r.Fix(QStringLiteral("<T13001000>"));
    IdentificacioAutoliquidacio(r, parFila, tipus.Tipus, exercici, parPeriode);
    // Boxes that may carry a sign; [12] is [07] plus [11], so a loss makes it negative too.
    const QList<int> ambSigne = {3, 7, 11, 12, 14, 17, 19};
    for (int n = 1; n <= 19; ++n) {
        const QString casella = Casella(n);
        if (ambSigne.contains(n))
            r.Import(casella, parFila.Import(casella));
        else
            r.Decimal(casella, parFila.Import(casella));
    }
    r.Fix(IndicadorComplementaria(parFila))
        .TextSencer(QStringLiteral("D_REF_COMP"), parFila.Text(QStringLiteral("D_REF_COMP")), 13)
        .Iban(QStringLiteral("D_IBAN"), tipus.Compte)
        .Blancs(96)
        .Blancs(13)
        .Fix(QStringLiteral("</T13001000>"));
    ComprovaLongitud(r, inici, 600, "130");
    TancaAutoliquidacio(r, QStringLiteral("130"), exercici, parPeriode, true);
    return r.Bytes();
}

QByteArray tTXT131::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    const QString exercici = ExerciciTelematic();
    const tTXTipusDeclaracio tipus = TipusFraccionat(parFila, QStringLiteral("D_015"), parPeriode, parEsPerPredeclaracio);
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    ObreAutoliquidacio(r, QStringLiteral("131"), exercici, parPeriode);
    const qsizetype inici = r.Longitud();
    r.Fix(QStringLiteral("<T13101000>"));
    IdentificacioAutoliquidacio(r, parFila, tipus.Tipus, exercici, parPeriode);
    for (int a = 1; a <= 5; ++a) {
        const QString codi = CasellaDePatro("D_A%1", a, 2);
        const QString rendiment = CasellaDePatro("D_R%1", a, 2);
        const QString percentatge = CasellaDePatro("D_P%1", a, 2);
        const QString import = CasellaDePatro("D_I%1", a, 2);
        r.TextSencer(codi, CodiActivitat131(parFila.Text(codi)), 4)
            .Import(rendiment, parFila.Import(rendiment))
            .Decimal(percentatge, parFila.Import(percentatge), 3, 2)
            .Import(import, parFila.Import(import));
    }
    Imports(r, parFila, Rang(1, 15));
    r.Iban(QStringLiteral("D_IBAN"), tipus.Compte)
        .Fix(IndicadorComplementaria(parFila))
        .TextSencer(QStringLiteral("D_REF_COMP"), parFila.Text(QStringLiteral("D_REF_COMP")), 13)
        .Blancs(100)
        .Blancs(13)
        .Fix(QStringLiteral("</T13101000>"));
    ComprovaLongitud(r, inici, 751, "131");
    TancaAutoliquidacio(r, QStringLiteral("131"), exercici, parPeriode, true);
    return r.Bytes();
}
