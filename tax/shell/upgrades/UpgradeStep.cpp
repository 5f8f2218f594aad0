/*
 * Runs one step: column changes first, then the data statements and the version number in a single
 * transaction. A refused column change ends the step before that transaction opens, and leaving
 * the block without Commit keeps neither data nor version.
 */
#include "UpgradeStep.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"

void tTXPasTransformacio::Transforma()
{
    resultat = true;
    DbConnection& connexio = *Connexio;
    // Called outside the try block, so its exception for an unsupported engine reaches the caller
    // instead of becoming a false result.
    EngineDeConnexio(connexio);
    if (!Estructura(connexio)) {
        resultat = false;
        return;
    }
    try {
        DbTransactionScope transaccio(connexio);
        if (!Dades(connexio)) {
            resultat = false;
            return;
        }
        if (!VersioAEscriure.isEmpty())
            EscriuVersioDadesTX(connexio, VersioAEscriure, true);
        transaccio.Commit();
    } catch (const DbEngineError&) {
        resultat = false;
    }
}

bool tTXPasTransformacio::Estructura(DbConnection& parConnexio)
{
    return AplicaCanvisColumnes(parConnexio, CanvisColumnes());
}

bool tTXPasTransformacio::Dades(DbConnection& parConnexio)
{
    return ExecutaEnTransaccio(parConnexio, SentenciesDades());
}

// An empty list succeeds without touching the database, so steps with no data statements need no
// override.
bool tTXPasTransformacio::ExecutaEnTransaccio(DbConnection& parConnexio, const QStringList& parSQL)
{
    return parSQL.isEmpty() || ExecutaSQLAmbOpcionsTransaccio(true, parSQL, &parConnexio, tM72Opcions());
}

bool EscriuVersioDadesTX(DbConnection& parConnexio, const QString& parVersio, bool parTransaccioOberta)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("VERDAT"), parVersio);
    return ExecutaSQLAmbOpcionsTransaccio(parTransaccioOberta, {QStringLiteral("UPDATE TXINI SET I_VERDAT=:VERDAT")},
                                          &parConnexio, opcions);
}
