#pragma once

// Column changes of the upgrade steps, written once for both engines: what is added, dropped,
// renamed, retyped or moved, and where. Each change is skipped when the table already shows it
// done, so that a step stopped halfway (MySQL commits every ALTER) can simply run again.

#include "M72.BD.SQL.h"

#include <QList>
#include <QString>
#include <QStringList>

class DbConnection;

// The kinds of column the steps add.
enum class tTXTipusColumna { Import142, Import62, Import84, Text, Enter };

struct tTXColumna {
    tTXTipusColumna Tipus = tTXTipusColumna::Text;
    int Longitud = 1;
    // Text columns: their default ('' unless given); none at all when SenseDefecte.
    QString Defecte;
    bool SenseDefecte = false;
};

tTXColumna Import142();
tTXColumna Import62();
tTXColumna Import84();
tTXColumna Text(int parLongitud);
tTXColumna TextSenseDefecte(int parLongitud);
tTXColumna TextAmbDefecte(int parLongitud, const QString& parDefecte);
tTXColumna Enter();

struct tTXCanviColumna {
    enum tCanvi { Afegeix, Esborra, Reanomena, CanviaTipus, Mou };
    tCanvi Canvi = Afegeix;
    QString Columna;
    tTXColumna Tipus;
    // Placed right after this column (added, moved, and renamed on MySQL); empty: at the end.
    QString Despres;
    // Reanomena: the new name.
    QString NouNom;
    // Firebird leaves the column at the end of the table.
    bool FirebirdAlFinal = false;
    // CanviaTipus and Mou: the definition MySQL gets, when it is not the kind's own.
    QString DefinicioMySql;
};

tTXCanviColumna Afegeix(const QString& parColumna, const tTXColumna& parTipus, const QString& parDespres);
tTXCanviColumna AfegeixAlFinalFirebird(const QString& parColumna, const tTXColumna& parTipus,
                                       const QString& parDespres);
tTXCanviColumna Esborra(const QString& parColumna);
tTXCanviColumna Reanomena(const QString& parAntic, const QString& parNou, const QString& parDespres);

struct tTXCanvisTaula {
    QString Taula;
    QList<tTXCanviColumna> Canvis;
};

// Applies the changes not yet done, table after table, each statement committed on its own.
// Raises DbEngineError ("SGBD no soportado") for an engine other than Firebird or MySQL before
// anything runs. False at the first statement the engine refuses (its message is the
// connection's last error); what ran before it stays done.
bool AplicaCanvisColumnes(DbConnection& parConnexio, const QList<tTXCanvisTaula>& parCanvis);

// The column definition of a kind on the connection's engine ("NUMERIC(14,2) DEFAULT 0 NOT NULL").
QString DefinicioColumna(DbConnection& parConnexio, const tTXColumna& parTipus);
