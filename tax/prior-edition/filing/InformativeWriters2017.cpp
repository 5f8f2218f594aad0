/*
 * Puts the 2017 marks of a later return into informative records. The shared path builds a 15-byte
 * block and lays it over the finished declarant record, while model 190 changes a copy of the row
 * before its base writer runs.
 */
#include "InformativeWriters2017.h"

#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

#include <stdexcept>

namespace ed2017 {

QByteArray MarquesDeclarant2017(const tTXFilaTelematic& parFila, tTXReferencia2017 parReferencia)
{
    const bool declaracio1 = parFila.Enter(QStringLiteral("D_NUM_DEC")) == 1;
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    r.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    r.Blancs(1).Fix(declaracio1 ? QStringLiteral("S") : QStringLiteral(" "));
    // D_REF_COMP is not read in this case, so an overlong identifier on declaration 0 is not
    // refused here.
    if (parReferencia == tTXReferencia2017::Declaracio1Dreta && !declaracio1)
        return r.Zeros(13).Bytes();
    const QString referencia = parFila.Text(QStringLiteral("D_REF_COMP")).trimmed();
    if (referencia.size() > 13)
        r.Refusa(QStringLiteral("D_REF_COMP"),
                 QStringLiteral("tiene %1 caracteres y el archivo solo admite 13").arg(referencia.size()));
    r.ComprovaCodePage(QStringLiteral("D_REF_COMP"), referencia);
    // An identifier 123 becomes 0000000000123 when filled on the left and 1230000000000 when
    // filled on the right.
    r.Fix(parReferencia == tTXReferencia2017::Sempre ? OmpleEsquerra(referencia, 13, QStringLiteral("0"))
                                                     : OmpleDreta(referencia, 13, QStringLiteral("0")));
    return r.Bytes();
}

void PosaMarquesDeclarant2017(QByteArray& parRegistres, const QString& parModel, const tTXFilaTelematic& parFila,
                              tTXReferencia2017 parReferencia)
{
    // Built before the records are touched, so a refused identifier leaves them unchanged.
    const QByteArray marques = MarquesDeclarant2017(parFila, parReferencia);
    // Records of 500 single-byte characters: the declarant's is the first.
    if (!parRegistres.startsWith(QByteArray("1") + parModel.toLatin1()) || parRegistres.size() < 500)
        throw std::logic_error("informative return without its declarant record first");
    // Offset 120 is position 121. The block is 1 + 1 + 13 = 15 bytes, the same length it replaces,
    // so nothing after it shifts.
    parRegistres.replace(120, 15, marques);
}

bool tTXT190::EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool parEsPerPredeclaracio,
                               QIODevice& parDesti) const
{
    tTXFilaTelematic fila = parFila;
    // Overrides whatever D_COM_SUS the row held, on the copy only; the caller's row keeps its
    // value.
    fila.Posa(QStringLiteral("D_COM_SUS"),
              fila.Enter(QStringLiteral("D_NUM_DEC")) == 1 ? QStringLiteral("S") : QString());
    return ::tTXT190::EscriuDeclaracio(fila, parPeriode, parEsPerPredeclaracio, parDesti);
}

}  // namespace ed2017
