/*
 * Carries the deduction of earlier results through the copy of a withholding return into a later
 * one. CopiaCampsDeclaracio lets the base copy each record and then hands the header to
 * DeduccioEnCopia, which asks ResultatsAnteriors for the sum and recomputes the boxes that depend
 * on it. DeclaracionsAImportar and ObreDeclaracio stand apart from that path: one lists the
 * unpresented returns an import fills, the other opens a single one. The box names, the sign rule
 * and the calculation come from fDeduccio, so the copy is not tied to one model.
 */
#include "TX.ImportacioRetencions.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "TX.ProcessosImportacio.h"

Money ResultatsAnteriors(DbConnection& parConnexio, const QString& parTaula, const QString& parCampResultat,
                         int parEmpresa, const QString& parPeriode, int parNumDec, bool parAdmetNegatiu)
{
    if (parNumDec == 0)
        return Money();
    // The sum takes in the presented returns of the period whatever their number; parNumDec serves
    // only to tell the first return from later ones.
    auto query = parConnexio.Open(QStringLiteral("SELECT SUM(%1) AS %1 FROM %2 WHERE D_EMPRESA=:pEMPRESA AND "
                                                 "D_PERIODO=:pPERIODO AND D_FECHA IS NOT NULL")
                                      .arg(parCampResultat, parTaula),
                                  DbParams({{"pEMPRESA", parEmpresa}, {"pPERIODO", parPeriode}}));
    // SUM over no rows still gives one row holding NULL, so the null test is what catches a period
    // with nothing presented.
    if (!query->Next() || query->Value(0).isNull())
        return Money();
    const Money suma = Money::fromVariant(query->Value(0));
    return suma < Money() && !parAdmetNegatiu ? Money() : suma;
}

void DeduccioEnCopia(tM72DadesDeThread& parThread, const QString& parTaula, const QString& parCampResultat,
                     const QString& parCampDeduir, bool parAdmetNegatiu, tCalculaDerivades parCalcula,
                     tTXRegistre& parDesti)
{
    if (!parDesti.Te(QStringLiteral("D_EMPRESA")) || !parDesti.Te(QStringLiteral("D_NUM_DEC")))
        return;
    const Money deduir = ResultatsAnteriors(parThread.GetConnexioEmpresa(), parTaula, parCampResultat,
                                            parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt(),
                                            parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed(),
                                            parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt(), parAdmetNegatiu);
    const QVariant actual = parDesti.Valor(parCampDeduir);
    // An equal amount leaves the derived boxes as they were copied. A null box is written even
    // when the sum is 0, so it ends up holding 0.
    if (!actual.isNull() && Money::fromVariant(actual) == deduir)
        return;
    parDesti.Posa(parCampDeduir, deduir.toVariant());
    // The reader looks at parDesti itself, so the new deduction has to be stored before parCalcula
    // runs. Empty boxes count as 0.
    const auto casella = [&parDesti](const QString& parCamp) {
        const QVariant valor = parDesti.Valor(parCamp);
        return valor.isNull() || !valor.isValid() ? Money() : Money::fromVariant(valor);
    };
    for (const auto& [camp, valor] : parCalcula(casella))
        parDesti.Posa(camp, valor.toVariant());
}

QList<tDeclaracioAImportar> DeclaracionsAImportar(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                                                  tPeriode parPeriode, bool parComplementaria, int parDeclaracioDesti)
{
    QString sql = QStringLiteral("SELECT D_EMPRESA,D_NUM_DEC FROM ") + parTaula
                  + QStringLiteral(" WHERE (D_PERIODO=:PERIODO) AND (D_NUM_DEC=:NUMDEC) AND (D_FECHA IS NULL)");
    // For company 3, complementary, with destination 2, the number sought is 2. With company -1
    // the flag and the destination number are ignored and it is 0.
    tM72Opcions params = DbParams({{"PERIODO", TexteCodiPeriode(parPeriode)},
                                   {"NUMDEC", parEmpresa != -1 && parComplementaria ? parDeclaracioDesti : 0}});
    if (parEmpresa != -1) {
        // The condition and its parameter are added together, so the statement never names a
        // parameter that was not given.
        sql += QStringLiteral(" AND (D_EMPRESA=:EMPRESA)");
        params.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
    }
    QList<tDeclaracioAImportar> declaracions;
    auto query = parThread.GetConnexioEmpresa().Open(sql + QStringLiteral(" ORDER BY D_EMPRESA,D_PERIODO"), params);
    while (query->Next())
        declaracions << tDeclaracioAImportar{query->Value(0).toInt(), query->Value(1).toInt()};
    return declaracions;
}

std::unique_ptr<tM72Taula> ObreDeclaracio(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                                          tPeriode parPeriode, int parNumDec)
{
    // Connection, table name and filter are set before Open so that it reads just the row of this
    // key. The connection is held by address and must outlive the returned table, which belongs to
    // the caller.
    auto taula = std::make_unique<tM72Taula>(&parThread);
    taula->Connection = &parThread.GetConnexioEmpresa();
    taula->TableName = parTaula;
    taula->SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)"),
                     DbParams({{"E", parEmpresa}, {"P", TexteCodiPeriode(parPeriode)}, {"N", parNumDec}}));
    taula->SetFiltered(true);
    taula->Open();
    return taula;
}

tTXImportadorRetencions::tTXImportadorRetencions(const QString& parNom, tTXConjuntTipusImportacionsDisponibles parOrigens,
                                                 tDeduccio parDeduccio)
    : tTXProcessosImportacio(parNom), fOrigens(std::move(parOrigens)), fDeduccio(std::move(parDeduccio))
{
}

tTXConjuntTipusImportacionsDisponibles tTXImportadorRetencions::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    auto origens = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    origens.insert(fOrigens.begin(), fOrigens.end());
    return origens;
}

void tTXImportadorRetencions::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                   const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // The base copy comes first because DeduccioEnCopia reads the key and the current box from
    // parDesti.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (parNomTaula.compare(TaulaCapcalera(), Qt::CaseInsensitive) == 0)
        DeduccioEnCopia(parThread, TaulaCapcalera(), fDeduccio.CampResultat, fDeduccio.CampDeduir, fDeduccio.AdmetNegatiu,
                        fDeduccio.Calcula, parDesti);
}
