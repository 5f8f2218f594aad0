#include "Model180Writer.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"

namespace {

void Perceptor(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, QStringLiteral("180"));
    NIFsMenorInformativa(r, f);
    r.Text(QStringLiteral("R_NOMBRE"), NomPartInformativa(r, f, PartPersonaFisicaInformativa(f)), 40);
    Enter(r, f, "R_PROVIN", 2);
    r.Codi(QStringLiteral("R_MODALID"), f.Text(QStringLiteral("R_MODALID")), {QStringLiteral("1"), QStringLiteral("2")});
    r.ImportAmbSigne(QStringLiteral("R_IMP_BASE"), f.Import(QStringLiteral("R_IMP_BASE")), 14);
    r.Decimal(QStringLiteral("R_TPC_RET"), f.Import(QStringLiteral("R_TPC_RET")), 2, 2);
    r.Centims(QStringLiteral("R_IMP_RET"), f.Import(QStringLiteral("R_IMP_RET")), 13);
    Enter(r, f, "R_EJER_DEV", 4);
    // Situation of the property: 1 and 2 with a cadastral reference (2 in the Basque Country
    // or Navarre), 3 without one, 4 abroad.
    r.Codi(QStringLiteral("R_SITUACIO"), f.Text(QStringLiteral("R_SITUACIO")),
           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    TextNormalitzatInformativa(r, f, "R_REF_CAT", 20);
    AdrecaImmobleInformativa(r, f);
    Enter(r, f, "R_PROV_ALQ", 2);
    CodiZerosInformativa(r, f, "R_CP", 5);
    TancaRegistreInformativa(r, inici);
}

void Declarant(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int parPerceptors)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, QStringLiteral("180"));
    IdentificadorTipus1Informativa(r, QStringLiteral("180"));
    MarquesComplementariaInformativa(r, f, tTXReferenciaAnterior::PosteriorEsquerra);
    r.Enter(QStringLiteral("D_001"), parPerceptors, 9);
    r.ImportAmbSigne(QStringLiteral("D_002"), f.Import(QStringLiteral("D_002")), 16);
    r.Centims(QStringLiteral("D_003"), f.Import(QStringLiteral("D_003")), 15);
    TancaRegistreInformativa(r, inici);
}

}  // namespace

QByteArray tTXT180::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    return DeclaracioPerceptorsComptats(
        parFila,
        LlegeixLiniesInformativa(QStringLiteral("TX180A"), parFila, parPeriode,
                                 QStringLiteral("R_NIF_DEC,R_REF_CAT,R_MODALID,R_EJER_DEV")),
        [&parFila](tTXRegistreTelematic& r, const tTXFilaTelematic& linia) { Perceptor(r, parFila, linia); },
        [&parFila](tTXRegistreTelematic& r, int parPerceptors) { Declarant(r, parFila, parPerceptors); });
}
