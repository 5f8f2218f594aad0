// The agency's answer to an SII message (a SOAP envelope): the first byte picks the message
// kind, the rest is the answer, read as a supply or cancellation answer and as a consultation's.
#include "FuzzTargets.h"

#include "SII.Processos.Envio.Respostes.h"

int FuzzRespostaSII(const uint8_t* parDades, size_t parMida)
{
    if (parMida == 0)
        return 0;
    const auto tipus = tSIITipusMissatge(parDades[0] % cNumTipusMissatgeSII);
    const QByteArray resposta(reinterpret_cast<const char*>(parDades + 1), qsizetype(parMida - 1));
    tSII_RespostesFactura entrades;
    if (LlegeixRespostaRegistres(tipus, resposta, entrades, nullptr))
        for (const tSII_RespostaFactura& entrada : entrades)
            (void)CampErrorSII(QStringLiteral("SIIEMI"), entrada.DescripcionErrorRegistro);
    (void)LlegeixRespostaConsulta(tipus, resposta, entrades);
    return 0;
}
