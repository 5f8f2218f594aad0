#include "Model193Writer.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"

namespace {

void Perceptor(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f, const QString& parExercici)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, QStringLiteral("193"));
    // A perceptor still to be identified is filed under the agency's placeholder, and marked
    // as pending: one reading of the mark for both.
    const bool pendent = f.EsS(QStringLiteral("R_PENDIENT"));
    const QString representant = f.Text(QStringLiteral("R_NIF_REP"));
    if (pendent) {
        r.Fix(QStringLiteral("999999999"));
        r.NIF(QStringLiteral("R_NIF_REP"), representant);
    } else if (!representant.trimmed().isEmpty()) {
        r.Blancs(9);
        r.NIF(QStringLiteral("R_NIF_REP"), representant);
    } else {
        r.NIF(QStringLiteral("R_NIF_DEC"), f.Text(QStringLiteral("R_NIF_DEC")));
        r.Blancs(9);
    }
    r.TextNet(QStringLiteral("R_NOMBRE"), f.Text(QStringLiteral("R_NOMBRE")), 1, 40);
    r.Blancs(1);
    r.Enter(QStringLiteral("R_PROVIN"), f.Enter(QStringLiteral("R_PROVIN")), 2);
    r.Fix(QStringLiteral("0")).Blancs(12);
    const QString clau = f.Text(QStringLiteral("R_CLAVE")).trimmed();
    r.ComprovaCodePage(QStringLiteral("R_CLAVE"), clau);
    r.Text(QStringLiteral("R_CLAVE"), NormalitzaLletresTelematic(clau).left(1), 1);
    r.Enter(QStringLiteral("R_SUBCLAVE"), f.Enter(QStringLiteral("R_SUBCLAVE")), 2);
    r.Fix(QStringLiteral("0")).Blancs(21);
    r.Fix(pendent ? QStringLiteral("X") : QStringLiteral(" "));
    const qint64 meritacio = f.Enter(QStringLiteral("R_EJER_DEV"));
    r.Enter(QStringLiteral("R_EJER_DEV"), QString::number(meritacio) == parExercici ? 0 : meritacio, 4);
    r.Enter(QStringLiteral("R_MODALID"), f.Enter(QStringLiteral("R_MODALID")), 1);
    Centims(r, f, "R_IMP_PER", 13);
    r.Blancs(3);
    Centims(r, f, "R_IMP_RED", 13);
    Centims(r, f, "R_IMP_BASE", 13);
    r.Decimal(QStringLiteral("R_TPC_RET"), f.Import(QStringLiteral("R_TPC_RET")), 2, 2);
    Centims(r, f, "R_IMP_RET", 13);
    Centims(r, f, "R_IMP_PNL", 11);
    r.Blancs(15).Fix(QStringLiteral("S")).Zeros(16 + 12 + 12);
    TancaRegistreInformativa(r, inici);
}

void Declarant193(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int parPerceptors)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, QStringLiteral("193"));
    IdentificadorTipus1Informativa(r, QStringLiteral("193"));
    MarquesComplementariaInformativa(r, f);
    r.Enter(QStringLiteral("D_001"), parPerceptors, 9);
    Centims(r, f, "D_002", 15);
    Centims(r, f, "D_003", 15);
    r.Zeros(15).Blancs(30).Zeros(15).Fix(QStringLiteral("S"));
    TancaRegistreInformativa(r, inici);
}

}  // namespace

QByteArray tTXT193::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    const QString exercici = ExerciciTelematic();
    return DeclaracioPerceptorsComptats(
        parFila,
        LlegeixLiniesInformativa(QStringLiteral("TX193A"), parFila, parPeriode,
                                 QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_MODALID,R_EJER_DEV")),
        [&](tTXRegistreTelematic& r, const tTXFilaTelematic& linia) { Perceptor(r, parFila, linia, exercici); },
        [&parFila](tTXRegistreTelematic& r, int parPerceptors) { Declarant193(r, parFila, parPerceptors); });
}
