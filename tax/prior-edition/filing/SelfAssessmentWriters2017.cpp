#include "SelfAssessmentWriters2017.h"

#include <stdexcept>

namespace ed2017 {

tTXFilaTelematic FilaMarcaComplementaria2017(const tTXFilaTelematic& parFila)
{
    tTXFilaTelematic fila = parFila;
    if (fila.Enter(QStringLiteral("D_NUM_DEC")) != 1)
        fila.Posa(QStringLiteral("D_NUM_DEC"), qint64(0));
    return fila;
}

QByteArray tTXT202::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    QByteArray linia = tTXAutoliquidacio2017<::tTXT202>::ConstrueixDeclaracio(parFila, parPeriode, parEsPerPredeclaracio);
    // The 2017 page 1 has no modality or credit-entity indicators: 176 blanks follow its last
    // amount. Single-byte text, so positions are bytes.
    const qsizetype pagina = linia.indexOf("<T20201000> ");
    if (pagina < 0 || linia.size() < pagina + 700)
        throw std::logic_error("model 202 line without its page 1");
    linia.replace(pagina + 512, 3, "   ");
    return linia;
}

}  // namespace ed2017
