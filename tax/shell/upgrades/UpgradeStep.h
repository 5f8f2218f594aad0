#pragma once

// One step of the data-version upgrade chain: its column changes, then its data statements and
// the version the chain records for it, these two in one transaction, so that a version is
// never written over data left half changed.

#include "ColumnChanges.h"

#include <QString>
#include <QStringList>

class DbConnection;

class tTXPasTransformacio {
public:
    virtual ~tTXPasTransformacio() = default;

    // The company database to upgrade; set before Transforma.
    DbConnection* Connexio = nullptr;
    // True when the step succeeded.
    bool resultat = false;
    // The data version written with the step's data; empty writes none.
    QString VersioAEscriure;

    // Raises DbEngineError ("SGBD no soportado") on an engine other than Firebird or MySQL
    // before any statement runs.
    void Transforma();
    virtual QString Nom() const = 0;
    // The step's column changes, in the order they run.
    QList<tTXCanvisTaula> Canvis() const { return CanvisColumnes(); }

protected:
    // The structure changes not yet done, each committed on its own.
    virtual bool Estructura(DbConnection& parConnexio);
    virtual QList<tTXCanvisTaula> CanvisColumnes() const { return {}; }
    // The data statements, inside the transaction Transforma holds.
    virtual bool Dades(DbConnection& parConnexio);
    virtual QStringList SentenciesDades() const { return {}; }

    // The statements in the connection's open transaction; false at the first refused.
    static bool ExecutaEnTransaccio(DbConnection& parConnexio, const QStringList& parSQL);
};

// "UPDATE TXINI SET I_VERDAT=..." in the connection's open transaction when parTransaccioOberta;
// false when the engine refused it.
bool EscriuVersioDadesTX(DbConnection& parConnexio, const QString& parVersio, bool parTransaccioOberta);
