#include "ColumnChanges.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"

namespace {

// In the connection's transaction when one is open, else in one of its own.
bool executa(DbConnection& parConnexio, const QString& parSQL)
{
    return ExecutaSQLAmbOpcionsTransaccio(parConnexio.InTransaction(), {parSQL}, &parConnexio, tM72Opcions());
}

// 1-based place of a column among the table's columns; 0 when it is not there.
int llocFirebird(DbConnection& parConnexio, const QString& parTaula, const QString& parColumna)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("T"), parTaula.toUpper());
    params.fPosaValorOpcio(QStringLiteral("C"), parColumna.toUpper());
    auto query = parConnexio.Open(
        QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=:T AND "
                       "RDB$FIELD_POSITION<=(SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS "
                       "WHERE RDB$RELATION_NAME=:T AND RDB$FIELD_NAME=:C)"),
        params);
    return query->Next() ? query->Value(0).toInt() : 0;
}

// Firebird has no AFTER: the column is given the place that follows the other one.
bool colocaFirebird(DbConnection& parConnexio, const QString& parTaula, const QString& parColumna,
                    const QString& parDespres)
{
    const int despres = llocFirebird(parConnexio, parTaula, parDespres);
    const int actual = llocFirebird(parConnexio, parTaula, parColumna);
    if (despres == 0 || actual == 0)
        return false;
    if (actual == despres + 1)
        return true;
    const int nou = actual > despres ? despres + 1 : despres;
    return executa(parConnexio, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 POSITION %3")
                                    .arg(parTaula, parColumna)
                                    .arg(nou));
}

bool esFet(const tTXCanviColumna& parCanvi, const QStringList& parColumnes)
{
    switch (parCanvi.Canvi) {
    case tTXCanviColumna::Afegeix:
        return parColumnes.contains(parCanvi.Columna.toUpper());
    case tTXCanviColumna::Esborra:
        return !parColumnes.contains(parCanvi.Columna.toUpper());
    case tTXCanviColumna::Reanomena:
        return parColumnes.contains(parCanvi.NouNom.toUpper()) || !parColumnes.contains(parCanvi.Columna.toUpper());
    case tTXCanviColumna::CanviaTipus:
    case tTXCanviColumna::Mou:
        return false;
    }
    return false;
}

QString despresMySql(const tTXCanviColumna& parCanvi)
{
    return parCanvi.Despres.isEmpty() ? QString() : QStringLiteral(" AFTER ") + parCanvi.Despres;
}

QString clausulaMySql(DbConnection& parConnexio, const tTXCanviColumna& parCanvi)
{
    switch (parCanvi.Canvi) {
    case tTXCanviColumna::Afegeix:
        return QStringLiteral("ADD ") + parCanvi.Columna + u' ' + DefinicioColumna(parConnexio, parCanvi.Tipus)
               + despresMySql(parCanvi);
    case tTXCanviColumna::Esborra:
        return QStringLiteral("DROP ") + parCanvi.Columna;
    case tTXCanviColumna::Reanomena:
        return QStringLiteral("CHANGE ") + parCanvi.Columna + u' ' + parCanvi.NouNom
               + QStringLiteral(" VARCHAR(1) NULL DEFAULT ''") + despresMySql(parCanvi);
    case tTXCanviColumna::CanviaTipus:
    case tTXCanviColumna::Mou: {
        const QString definicio = parCanvi.DefinicioMySql.isEmpty() ? DefinicioColumna(parConnexio, parCanvi.Tipus)
                                                                    : parCanvi.DefinicioMySql;
        return QStringLiteral("MODIFY ") + parCanvi.Columna + u' ' + definicio
               + (parCanvi.Canvi == tTXCanviColumna::Mou ? despresMySql(parCanvi) : QString());
    }
    }
    return {};
}

// MySQL: one ALTER TABLE with the clauses not yet done.
bool aplicaMySql(DbConnection& parConnexio, const tTXCanvisTaula& parTaula)
{
    const QStringList columnes = ColumnesTaula(parConnexio, parTaula.Taula);
    QStringList clausules;
    for (const tTXCanviColumna& canvi : parTaula.Canvis)
        if (!esFet(canvi, columnes))
            clausules << clausulaMySql(parConnexio, canvi);
    if (clausules.isEmpty())
        return true;
    return executa(parConnexio, QStringLiteral("ALTER TABLE ") + parTaula.Taula + u' ' + clausules.join(QStringLiteral(", ")));
}

// Firebird: the changes in one transaction, then the places in another, so that a table gets two
// new formats at most (Firebird allows a table 255 of them between restores). A place is worked
// out from the columns as they stand in that transaction.
bool aplicaFirebird(DbConnection& parConnexio, const tTXCanvisTaula& parTaula)
{
    const QString alter = QStringLiteral("ALTER TABLE ") + parTaula.Taula + u' ';
    QStringList columnes = ColumnesTaula(parConnexio, parTaula.Taula);
    QStringList sentencies;
    QList<std::pair<QString, QString>> llocs;
    for (const tTXCanviColumna& canvi : parTaula.Canvis) {
        if (esFet(canvi, columnes))
            continue;
        switch (canvi.Canvi) {
        case tTXCanviColumna::Afegeix:
            sentencies << alter + QStringLiteral("ADD ") + canvi.Columna + u' ' + DefinicioColumna(parConnexio, canvi.Tipus);
            columnes << canvi.Columna.toUpper();
            if (!canvi.FirebirdAlFinal && !canvi.Despres.isEmpty())
                llocs.append({canvi.Columna, canvi.Despres});
            break;
        case tTXCanviColumna::Esborra:
            sentencies << alter + QStringLiteral("DROP ") + canvi.Columna;
            columnes.removeAll(canvi.Columna.toUpper());
            break;
        case tTXCanviColumna::Reanomena:
            sentencies << alter + QStringLiteral("ALTER COLUMN ") + canvi.Columna + QStringLiteral(" TO ") + canvi.NouNom;
            columnes.removeAll(canvi.Columna.toUpper());
            columnes << canvi.NouNom.toUpper();
            break;
        case tTXCanviColumna::CanviaTipus:
            sentencies << alter + QStringLiteral("ALTER COLUMN ") + canvi.Columna
                              + QStringLiteral(" TYPE CHAR(%1)").arg(canvi.Tipus.Longitud);
            break;
        case tTXCanviColumna::Mou:
            llocs.append({canvi.Columna, canvi.Despres});
            break;
        }
    }
    try {
        if (!sentencies.isEmpty()) {
            DbTransactionScope transaccio(parConnexio);
            if (!ExecutaSQLAmbOpcionsTransaccio(true, sentencies, &parConnexio, tM72Opcions()))
                return false;
            transaccio.Commit();
        }
        if (!llocs.isEmpty()) {
            DbTransactionScope transaccio(parConnexio);
            for (const auto& [columna, despres] : llocs)
                if (!colocaFirebird(parConnexio, parTaula.Taula, columna, despres))
                    return false;
            transaccio.Commit();
        }
    } catch (const DbEngineError&) {
        return false;
    }
    return true;
}

}  // namespace

tTXColumna Import142()
{
    return {tTXTipusColumna::Import142, 14, {}, false};
}
tTXColumna Import62()
{
    return {tTXTipusColumna::Import62, 6, {}, false};
}
tTXColumna Import84()
{
    return {tTXTipusColumna::Import84, 8, {}, false};
}
tTXColumna Text(int parLongitud)
{
    return {tTXTipusColumna::Text, parLongitud, {}, false};
}
tTXColumna TextSenseDefecte(int parLongitud)
{
    return {tTXTipusColumna::Text, parLongitud, {}, true};
}
tTXColumna TextAmbDefecte(int parLongitud, const QString& parDefecte)
{
    return {tTXTipusColumna::Text, parLongitud, parDefecte, false};
}
tTXColumna Enter()
{
    return {tTXTipusColumna::Enter, 9, {}, false};
}

tTXCanviColumna Afegeix(const QString& parColumna, const tTXColumna& parTipus, const QString& parDespres)
{
    tTXCanviColumna canvi;
    canvi.Canvi = tTXCanviColumna::Afegeix;
    canvi.Columna = parColumna;
    canvi.Tipus = parTipus;
    canvi.Despres = parDespres;
    return canvi;
}

tTXCanviColumna AfegeixAlFinalFirebird(const QString& parColumna, const tTXColumna& parTipus,
                                       const QString& parDespres)
{
    tTXCanviColumna canvi = Afegeix(parColumna, parTipus, parDespres);
    canvi.FirebirdAlFinal = true;
    return canvi;
}

tTXCanviColumna Esborra(const QString& parColumna)
{
    tTXCanviColumna canvi;
    canvi.Canvi = tTXCanviColumna::Esborra;
    canvi.Columna = parColumna;
    return canvi;
}

tTXCanviColumna Reanomena(const QString& parAntic, const QString& parNou, const QString& parDespres)
{
    tTXCanviColumna canvi;
    canvi.Canvi = tTXCanviColumna::Reanomena;
    canvi.Columna = parAntic;
    canvi.NouNom = parNou;
    canvi.Despres = parDespres;
    return canvi;
}

QString DefinicioColumna(DbConnection& parConnexio, const tTXColumna& parTipus)
{
    const bool mysql = EngineDeConnexio(parConnexio) == te_MySql;
    switch (parTipus.Tipus) {
    case tTXTipusColumna::Import142:
        return mysql ? QStringLiteral("DECIMAL(14,2) NOT NULL DEFAULT 0") : QStringLiteral("NUMERIC(14,2) DEFAULT 0 NOT NULL");
    case tTXTipusColumna::Import62:
        return mysql ? QStringLiteral("DECIMAL(6,2) NOT NULL DEFAULT 0") : QStringLiteral("NUMERIC(6,2) DEFAULT 0 NOT NULL");
    case tTXTipusColumna::Import84:
        return mysql ? QStringLiteral("NUMERIC(8,4) NOT NULL DEFAULT 0") : QStringLiteral("NUMERIC(8,4) DEFAULT 0 NOT NULL");
    case tTXTipusColumna::Enter:
        return mysql ? QStringLiteral("INT NOT NULL DEFAULT '0'") : QStringLiteral("INTEGER DEFAULT 0 NOT NULL");
    case tTXTipusColumna::Text:
        break;
    }
    const QString defecte = parTipus.SenseDefecte ? QString() : QStringLiteral(" DEFAULT ")
                                                                + CometesSQL(parTipus.Defecte, EngineDeConnexio(parConnexio));
    if (mysql)
        return QStringLiteral("VARCHAR(%1)").arg(parTipus.Longitud)
               + (parTipus.SenseDefecte ? QString() : QStringLiteral(" NULL") + defecte);
    return QStringLiteral("CHAR(%1)").arg(parTipus.Longitud) + defecte + QStringLiteral(" COLLATE ES_ES_CI_AI");
}

bool AplicaCanvisColumnes(DbConnection& parConnexio, const QList<tTXCanvisTaula>& parCanvis)
{
    const bool mysql = EngineDeConnexio(parConnexio) == te_MySql;
    for (const tTXCanvisTaula& taula : parCanvis)
        if (!(mysql ? aplicaMySql(parConnexio, taula) : aplicaFirebird(parConnexio, taula)))
            return false;
    return true;
}
