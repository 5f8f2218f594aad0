/*
 * Supplies the model 193 certificate's questions and its model of table, row order and amounts to
 * the shared certificate functions, which Previ calls with a factory for the part's variables.
 */
#include "Certificate193.h"

const tTXModelCertificat& ModelCertificat193()
{
    // Made once, on first use. Rows are ordered by key and subkey before R_MODALID and accrual
    // year, and three row fields feed the eight amounts.
    static const tTXModelCertificat model = ModelCertificatPerPerceptor(
        QStringLiteral("TX193"), QStringLiteral("R_CLAVE,R_SUBCLAVE,R_MODALID,R_EJER_DEV"),
        {"L_IMPORET", "L_BASERET", "L_RET_DIN", "L_BASE_DIN", "L_PEN_DIN", "L_RET_ESP", "L_BASE_ESP", "L_PEN_ESP"},
        {"R_IMP_RET", "R_IMP_BASE", "R_IMP_PNL"});
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR193F::CreaObjecte() const
{
    return std::make_unique<tTXCR193F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR193F::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCertificat({42900, tM72PregTXEmpresa193, tM72PregTXDeclaracio193NifPerceptors, QStringLiteral("P"),
                                QStringLiteral("NifPerceptor"), QStringLiteral("TXCR19301")});
}

bool tTXCR193F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificat193(),
                                 [](QObject* parOwner) { return new tTXCR193Variables(parOwner); });
}
