#pragma once

// The insert of one model 340 book with every field but the generated key. Each row starts
// from the neutral value of every field (empty text, zero amount, no date) so that an import
// names only what it fills; the statement is built once and run row after row.

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DbConnection;
class tM72DadesDeThread;

class tInsercioLlibre {
public:
    // Raises EM72DefinicioBD when parContext has no definition of parTaula.
    tInsercioLlibre(DbConnection& parConnexio, tM72DadesDeThread& parContext, const QString& parTaula);

    // Field name -> value; names the book does not have are ignored.
    void Insereix(const QVariantMap& parValors);

private:
    DbConnection& fConnexio;
    QStringList fCamps;
    QVariantList fBuits;
    QString fSQL;
};
