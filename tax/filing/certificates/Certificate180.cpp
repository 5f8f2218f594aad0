/*
 * Gives the shared certificate functions what model 180 needs: DefineixPreguntes supplies the
 * questions, and Previ hands over the part with the model of table, row order and amounts, plus a
 * factory for the part's variables.
 */
#include "Certificate180.h"

const tTXModelCertificat& ModelCertificat180()
{
    // Built on the first call and shared by reference afterwards, so nothing here may depend on
    // one run's options.
    static const tTXModelCertificat model = ModelCertificatPerPerceptor(
        QStringLiteral("TX180"), QStringLiteral("R_REF_CAT,R_MODALID,R_EJER_DEV"),
        {"L_IMPORET", "L_BASERET", "L_RET_DIN", "L_BASE_DIN", "L_RET_ESP", "L_BASE_ESP"}, {"R_IMP_RET", "R_IMP_BASE"});
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR180F::CreaObjecte() const
{
    return std::make_unique<tTXCR180F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR180F::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCertificat({42800, tM72PregTXEmpresa180, tM72PregTXDeclaracio180NifPerceptors, QStringLiteral("P"),
                                QStringLiteral("NifPerceptor"), QStringLiteral("TXCR18001")});
}

bool tTXCR180F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificat180(),
                                 [](QObject* parOwner) { return new tTXCR180Variables(parOwner); });
}
