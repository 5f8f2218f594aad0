#include "InformativeReturnHead.h"

#include "FilingBase.h"
#include "FilingRecordHelpers.h"

namespace {

void Identificacio(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parTipus, const QString& parModel)
{
    r.Fix(parTipus + parModel);
    r.Text(QStringLiteral("I_EJERCIC"), ExerciciTelematic(), 4);
    r.Text(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(f.Text(QStringLiteral("E_NIF"))), 9);
}

}  // namespace

void CapcaleraTipus1Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    Identificacio(r, f, QStringLiteral("1"), parModel);
    QString cognoms, nom;
    tTXABSTF::DonaNomDeclarant(f, cognoms, nom);
    const QString declarant = cognoms.isEmpty() ? nom : nom.isEmpty() ? cognoms : cognoms + QStringLiteral(", ") + nom;
    r.Text(QStringLiteral("E_NOMBRE"), declarant, 40);
    r.Fix(QStringLiteral("T"));
    r.Fix(FormataTelefonTelematic(f.Text(QStringLiteral("E_TELEFONO"))));
    r.Text(QStringLiteral("E_REPNOMBR"), NetejaTexteTelematic(tTXABSTF::DonaNomRepresentant(f), 1), 40);
}

void CapcaleraTipus2Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    Identificacio(r, f, QStringLiteral("2"), parModel);
}

void TancaRegistreInformativa(tTXRegistreTelematic& r, qsizetype parInici)
{
    const qsizetype longitud = r.Longitud() - parInici;
    if (longitud > 500)
        r.Refusa(QStringLiteral("registro"), QStringLiteral("ocupa %1 posiciones de 500").arg(longitud));
    r.Blancs(int(500 - longitud)).Fix(QStringLiteral("\r\n"));
}
