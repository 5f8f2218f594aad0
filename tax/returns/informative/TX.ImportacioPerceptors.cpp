/*
 * Builds its SQL at run time from the model's tDeclaracio, so one class serves several returns.
 * ImportaPercepcions assembles the ledger query, LlegeixPercepcions turns each result row into a
 * set of named values, and those sets feed one UPDATE of the payee table. The returns of the
 * companies met on the way are then reopened and recalculated before the commit. ImportaDePeriode
 * leaves the copying to the base class and afterwards empties the amounts. The texts in the
 * declaration are joined to the SQL as they stand, so their commas, spaces and column order
 * matter.
 */
#include "TX.ImportacioPerceptors.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "TX.DeclaracionsInformatives.h"

// Only a reference to the declaration is kept, so it must outlive the importer.
tTXProcessosImportacioPerceptors::tTXProcessosImportacioPerceptors(const QString& parNom,
                                                                   const tDeclaracio& parDeclaracio)
    : tTXProcessosImportacio(parNom), fDeclaracio(parDeclaracio)
{
}

tTXConjuntTipusImportacionsDisponibles tTXProcessosImportacioPerceptors::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    // The tab name is compared in lower case. With no summary origins this test fails for every
    // tab, and all of them take the path below.
    if (!fDeclaracio.OrigensResum.empty() && parNomPestanyaOrigen.toLower() != QLatin1String("pestanya1"))
        return {tTXImportacio_AcumulaPercepcions};
    auto origens = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    origens.insert(fDeclaracio.OrigensResum.begin(), fDeclaracio.OrigensResum.end());
    origens.insert(tTXImportacio_AcumulaPercepcions);
    return origens;
}

// Only existing rows are updated: a ledger payee without a row is not added, and a row the query
// does not return keeps its amounts. An empty result still returns true.
bool tTXProcessosImportacioPerceptors::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, bool parComplementaria,
                                                          int parDeclaracioDesti, const QString& parClauPerceptor) const
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    // The caller's number counts only for a complementary return; otherwise 0 is used whatever was
    // passed.
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    QString sql = QLatin1String(fDeclaracio.Seleccio);
    tM72Opcions params;
    // Here -1 means all companies. The conditions are appended as "AND ...", so Seleccio must
    // already end inside a WHERE clause.
    if (parEmpresa != -1) {
        sql += QStringLiteral("AND (P_EMPRESA=:R_EMPRESA) ");
        params.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    }
    QStringList condicionsFila;
    for (const tCampClau& camp : fDeclaracio.Clau) {
        const QString fila = QLatin1String(camp.Fila);
        // The row condition is needed even with a blank key, so it is added before the continue.
        // Fila names both the column and its parameter: R_NIF_DEC gives (R_NIF_DEC=:R_NIF_DEC).
        condicionsFila << QStringLiteral("(%1=:%1)").arg(fila);
        if (parClauPerceptor.trimmed().isEmpty())
            continue;
        sql += QStringLiteral("AND (%1=:%2) ").arg(QLatin1String(camp.Percepcio), fila);
        const QString valor = CampClauPerceptor(parClauPerceptor, camp.DesDe, camp.FinsA);
        params.fPosaValorOpcio(fila, camp.Enter ? QVariant(TexteAEnter(valor)) : QVariant(valor));
    }
    sql += QLatin1String(fDeclaracio.Agrupacio);
    QStringList assignacions;
    // These parameters are filled by name from the rows read, so each name in Imports and Clau
    // must also appear in Columnes.
    for (const char* camp : fDeclaracio.Imports)
        assignacions << QStringLiteral("%1=:%1").arg(QLatin1String(camp));
    DbTransactionScope transaccio(c);
    tTXLotsSentencia actualitzacions(
        c, QStringLiteral("UPDATE TX%1A SET %2 WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO=:R_PERIODO) AND "
                          "(R_NUM_DEC=:R_NUM_DEC) AND %3")
               .arg(QLatin1String(fDeclaracio.Model), assignacions.join(u','), condicionsFila.join(QStringLiteral(" AND "))));
    QList<int> empreses;
    {
        auto q = c.Open(sql, params);
        LlegeixPercepcions(*q, [&](tM72Opcions parFila) {
            const int empresa = parFila.fBuscaValorOpcio(QStringLiteral("R_EMPRESA")).toInt();
            parFila.fPosaValorOpcio(QStringLiteral("R_PERIODO"), periode);
            parFila.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), numDec);
            actualitzacions.Afegeix(parFila);
            // Comparing with the last entry alone is enough when the query returns each company's
            // rows together: 1, 1, 2 gives 1, 2. An Agrupacio without that order would repeat
            // companies.
            if (empreses.isEmpty() || empreses.last() != empresa)
                empreses << empresa;
        });
    }
    // The amounts must be in the rows before the returns are recalculated, or the headers would be
    // worked out from the old ones.
    actualitzacions.Executa();
    for (int empresa : empreses)
        ObreDeclaracioInformativa(parThread, QLatin1String(fDeclaracio.Model), empresa, periode, numDec,
                                  fDeclaracio.Recalcula);
    transaccio.Commit();
    return true;
}

// Values are taken by position, so Columnes must follow the order of the query's select list
// exactly.
void tTXProcessosImportacioPerceptors::LlegeixPercepcions(DbQuery& parConsulta,
                                                          const std::function<void(tM72Opcions)>& parFila) const
{
    while (parConsulta.Next()) {
        tM72Opcions fila;
        for (int i = 0; i < int(fDeclaracio.Columnes.size()); ++i) {
            const tColumna& columna = fDeclaracio.Columnes[i];
            const QVariant valor = parConsulta.Value(i);
            QVariant camp;
            switch (columna.Tipus) {
            // A null sum becomes a zero amount, so the UPDATE writes 0 and not null.
            case tcImport: camp = (valor.isNull() ? Money() : Money::fromVariant(valor)).toVariant(); break;
            case tcEnter: camp = valor.toInt(); break;
            case tcText: camp = valor.toString().trimmed(); break;
            }
            fila.fPosaValorOpcio(QLatin1String(columna.Camp), camp);
        }
        parFila(fila);
    }
}

bool tTXProcessosImportacioPerceptors::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                        tPeriode parPeriodeOrigen,
                                                        tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                        DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                        tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                        int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    // When the base copy reports false, that result goes back and nothing is emptied.
    const bool copiada = tTXProcessosImportacio::ImportaDePeriode(parThread, parEmpresa, parPeriodeOrigen,
                                                                  parEsComplementariaOrigen, parConnexioOrigen,
                                                                  parPeriodeDesti, parEsComplementariaDesti,
                                                                  parNumeroDecOrigen, parNumeroDecDesti);
    // Only last year's returns come with amounts the new year must not carry.
    if (!copiada || &parConnexioOrigen != &parThread.ConnexioEmpresaAnterior())
        return copiada;
    QStringList buidats;
    for (const char* camp : fDeclaracio.Imports)
        buidats << QLatin1String(camp) + QStringLiteral("=0");
    // AltresBuidats is joined without a separator, so a non-empty one must begin with its own
    // comma. Amounts R_PER_DIN and R_RET_PRAC would give "R_PER_DIN=0,R_RET_PRAC=0" before it.
    BuidaImportsCopiats(parThread, QLatin1String(fDeclaracio.Model), parEmpresa, parConnexioOrigen, parPeriodeOrigen,
                        TexteCodiPeriode(parPeriodeDesti), buidats.join(u',') + QLatin1String(fDeclaracio.AltresBuidats),
                        fDeclaracio.Recalcula);
    return true;
}
