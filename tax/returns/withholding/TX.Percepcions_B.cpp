#include "TX.Percepcions_B.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"

namespace {

tM72DadesDeThread& Context(tM72DadesDeThread* parContext)
{
    return parContext ? *parContext : *ThreadPrincipal();
}

}  // namespace

QString CercaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                       tM72DadesDeThread* parContext)
{
    QStringList condicions{QStringLiteral("(P_MODELO=:MODELO)"), QStringLiteral("(P_EMPRESA=:EMPRESA)")};
    tM72Opcions params = DbParams({{"MODELO", parModel}, {"EMPRESA", parEmpresa}});
    // No NIF is longer than its column (some engines refuse a longer parameter).
    const QString nif = parNif.trimmed().left(9);
    if (parMoviment == mpAnterior || parMoviment == mpSeguent) {
        condicions << (parMoviment == mpSeguent ? QStringLiteral("(P_NIF_PER>:NIF)") : QStringLiteral("(P_NIF_PER<:NIF)"));
        params.fPosaValorOpcio(QStringLiteral("NIF"), nif);
    } else if (parMoviment == mpBuscar && !nif.isEmpty()) {
        condicions << QStringLiteral("(P_NIF_PER=:NIF)");
        params.fPosaValorOpcio(QStringLiteral("NIF"), nif);
    }
    const bool descendent = parMoviment == mpAnterior || parMoviment == mpUltim;
    const QString ordre = descendent ? QStringLiteral("P_MODELO DESC ,P_EMPRESA DESC ,P_NIF_PER DESC ")
                                     : QStringLiteral("P_MODELO,P_EMPRESA,P_NIF_PER");
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT P_NIF_PER FROM TXPER WHERE (") + condicions.join(QStringLiteral(" AND "))
                      + QStringLiteral(") ORDER BY ") + ordre,
                  params, &Context(parContext).GetConnexioEmpresa(), valors);
    return valors.isEmpty() ? QString() : WithoutTrailingBlanks(valors.at(0).toString());
}

bool ObtindreClauiSubclauPerceptors(int parModel, int parEmpresa, const QString& parNif, QString& parClau,
                                    QString& parSubclau, tM72DadesDeThread* parContext)
{
    parClau.clear();
    parSubclau.clear();
    // Model 180's entries have no key.
    if (parModel != 190 && parModel != 193)
        return false;
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT R_CLAVE,R_SUBCLAVE FROM TX%1A WHERE (R_EMPRESA=:pEMPRESA) AND "
                                 "(R_PERIODO=:pPERIODO) AND (R_NIF_DEC=:pNIFDEC) ORDER BY R_NUM_DEC,R_CLAVE,R_SUBCLAVE")
                      .arg(parModel),
                  DbParams({{"pEMPRESA", parEmpresa}, {"pPERIODO", QStringLiteral("AN")}, {"pNIFDEC", parNif.trimmed()}}),
                  &Context(parContext).GetConnexioEmpresa(), valors);
    if (valors.isEmpty())
        return false;
    parClau = WithoutTrailingBlanks(valors.at(0).toString());
    if (valors.size() > 1 && valors.at(1).toInt() != 0)
        parSubclau = QString::number(valors.at(1).toInt());
    return true;
}
