#include "M72.Finestres.ConstructorExpressions.Obertura.h"

#include "M72.AssistentCobro.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.TrarF.h"
#include "WindowOpening.h"

std::optional<QString> ObreConstructorEdit(int parCodiBusca, const QString& parText, const QString& parTaules,
                                           const QString& parVariables)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCEExpresion, parText);
    opcions.fPosaValorOpcio(cCETablas, parTaules);
    if (parCodiBusca == 10006) {
        opcions.fPosaValorOpcio(cCEFuncionesSQL, QString());
        opcions.fPosaValorOpcio(cCETipoResultado, QStringLiteral("B"));
    } else if (!parVariables.trimmed().isEmpty())
        opcions.fPosaValorOpcio(cCEVariables, parVariables);
    if (ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions) != mr::Ok)
        return std::nullopt;
    return opcions.fBuscaValorOpcio(cCEExpresion).toString();
}

std::optional<QString> ObreAssistentCobro(int parCodiBusca, const QString& parCodi, int parHelpContext)
{
    const int tipus = parCodiBusca == 10029 ? 0 : parCodiBusca == 10030 ? 1 : parCodiBusca == 10054 ? 2 : -1;
    if (tipus < 0)
        return std::nullopt;
    tM72Opcions constants;
    constants.fPosaValorOpcio(cOpcioTipusCobro, tipus);
    constants.fPosaValorOpcio(cOpcioCodiCobro, parCodi);
    tM72Opcions respostes;
    if (ObreDialegTractament<TM72AssistentCobro>(372, parHelpContext, respostes, constants) != mr::Ok)
        return std::nullopt;
    return respostes.fBuscaValorOpcio(cNomResultatCobro).toString();
}
