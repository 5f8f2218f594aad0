#include "TX.Importacio193.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "TX.Declaracio193.h"
#include "TX.DeclaracionsInformatives.h"

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio193::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    auto origens = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    origens.insert(tTXImportacio_AcumulaPercepcions);
    return origens;
}

bool tTX72ProcessosImportacio193::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int parDeclaracioDesti,
                                                     const QString& parClauPerceptor) const
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    QString sql = QStringLiteral(
        "SELECT SUM(COALESCE(P_IMP_PER,0.00)) AS R_IMP_PER,"
        "SUM(COALESCE(P_IMP_PER,0.00))-SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_RED,"
        "SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_BASE,SUM(COALESCE(P_IMP_RET,0.00)) AS R_IMP_RET,"
        "MAX(COALESCE(P_POR_RET,0.00)) AS R_TPC_RET,P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV "
        "FROM TXPER WHERE (P_MODELO=193) ");
    tM72Opcions params;
    if (parEmpresa != -1) {
        sql += QStringLiteral("AND (P_EMPRESA=:R_EMPRESA) ");
        params.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    }
    if (!parClauPerceptor.trimmed().isEmpty()) {
        sql += QStringLiteral("AND (P_NIF_PER=:R_NIF_DEC) AND (P_CLAVE=:R_CLAVE) AND (P_SUBCLAVE=:R_SUBCLAVE) AND "
                              "(P_MODALID=:R_MODALID) AND (P_EJER_DEV=:R_EJER_DEV) ");
        params.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), CampClauPerceptor(parClauPerceptor, 9, 17));
        params.fPosaValorOpcio(QStringLiteral("R_CLAVE"), CampClauPerceptor(parClauPerceptor, 18, 18));
        params.fPosaValorOpcio(QStringLiteral("R_SUBCLAVE"), TexteAEnter(CampClauPerceptor(parClauPerceptor, 19, 20)));
        params.fPosaValorOpcio(QStringLiteral("R_MODALID"), TexteAEnter(CampClauPerceptor(parClauPerceptor, 21, 21)));
        params.fPosaValorOpcio(QStringLiteral("R_EJER_DEV"), TexteAEnter(CampClauPerceptor(parClauPerceptor, 22, 25)));
    }
    sql += QStringLiteral("GROUP BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV "
                          "ORDER BY P_EMPRESA,P_NIF_PER,P_CLAVE,P_SUBCLAVE,P_MODALID,P_EJER_DEV");
    DbTransactionScope transaccio(c);
    tTXLotsSentencia actualitzacions(
        c, QStringLiteral("UPDATE TX193A SET R_IMP_PER=:R_IMP_PER,R_IMP_RED=:R_IMP_RED,R_IMP_BASE=:R_IMP_BASE,"
                          "R_TPC_RET=:R_TPC_RET,R_IMP_RET=:R_IMP_RET WHERE (R_EMPRESA=:R_EMPRESA) AND "
                          "(R_PERIODO=:R_PERIODO) AND (R_NUM_DEC=:R_NUM_DEC) AND (R_NIF_DEC=:R_NIF_DEC) AND "
                          "(R_CLAVE=:R_CLAVE) AND (R_SUBCLAVE=:R_SUBCLAVE) AND (R_MODALID=:R_MODALID) AND "
                          "(R_EJER_DEV=:R_EJER_DEV)"));
    QList<int> empreses;
    {
        auto q = c.Open(sql, params);
        const auto import = [](const QVariant& v) { return (v.isNull() ? Money() : Money::fromVariant(v)).toVariant(); };
        while (q->Next()) {
            const int empresa = q->Value(5).toInt();
            actualitzacions.Afegeix(DbParams({{"R_IMP_PER", import(q->Value(0))},
                                              {"R_IMP_RED", import(q->Value(1))},
                                              {"R_IMP_BASE", import(q->Value(2))},
                                              {"R_IMP_RET", import(q->Value(3))},
                                              {"R_TPC_RET", import(q->Value(4))},
                                              {"R_EMPRESA", empresa},
                                              {"R_PERIODO", periode},
                                              {"R_NUM_DEC", numDec},
                                              {"R_NIF_DEC", q->Value(6).toString().trimmed()},
                                              {"R_CLAVE", q->Value(7).toString().trimmed()},
                                              {"R_SUBCLAVE", q->Value(8).toInt()},
                                              {"R_MODALID", q->Value(9).toInt()},
                                              {"R_EJER_DEV", q->Value(10).toInt()}}));
            if (empreses.isEmpty() || empreses.last() != empresa)
                empreses << empresa;
        }
    }
    actualitzacions.Executa();
    for (int empresa : empreses)
        ObreDeclaracio193(parThread, empresa, periode, numDec);
    transaccio.Commit();
    return true;
}

bool tTX72ProcessosImportacio193::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    const bool copiada = tTXProcessosImportacio::ImportaDePeriode(parThread, parEmpresa, parPeriodeOrigen,
                                                                  parEsComplementariaOrigen, parConnexioOrigen,
                                                                  parPeriodeDesti, parEsComplementariaDesti,
                                                                  parNumeroDecOrigen, parNumeroDecDesti);
    if (!copiada || &parConnexioOrigen != &parThread.ConnexioEmpresaAnterior())
        return copiada;
    BuidaImportsCopiats(parThread, QStringLiteral("193"), parEmpresa, parConnexioOrigen, parPeriodeOrigen,
                        TexteCodiPeriode(parPeriodeDesti), QStringLiteral("R_IMP_PER=0,R_PENDIENT='',R_IMP_RED=0,R_IMP_BASE=0,R_TPC_RET=0,R_IMP_RET=0,R_IMP_PNL=0"), &Recalcula193);
    return true;
}

void ObreDeclaracio193(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    ObreDeclaracioInformativa(parThread, QStringLiteral("193"), parEmpresa, parPeriode, parNumDec, &Recalcula193);
}

void InstallaImportador193()
{
    RegistraImportadorModel(QStringLiteral("193"), [] { return std::make_unique<tTX72ProcessosImportacio193>(); });
}
