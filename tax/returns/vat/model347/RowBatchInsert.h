#pragma once

// The insert of a return's detail table with every field but the generated key (the 340 books'
// insert: a field not named takes its type's neutral value), sent in batches of 100 rows: the
// statement is prepared once and run for each pending row when 100 are pending and once more at
// the end, inside the caller's transaction.

#include "BookRowInsert.h"

#include <QList>
#include <QVariantMap>

class tInsercioPerLots {
public:
    static constexpr int cFilesPerLot = 100;

    // Raises EM72DefinicioBD when parContext has no definition of parTaula.
    tInsercioPerLots(DbConnection& parConnexio, tM72DadesDeThread& parContext, const QString& parTaula)
        : fInsercio(parConnexio, parContext, parTaula)
    {
    }

    // Field name -> value (an invalid QVariant writes NULL); names the table lacks are ignored.
    void Afegeix(const QVariantMap& parValors);
    // Sends the pending rows.
    void Envia();

    int Pendents() const { return int(fPendents.size()); }
    // Rows sent so far, and how many times a batch was sent.
    int Enviades() const { return fEnviades; }
    int Lots() const { return fLots; }

private:
    tInsercioLlibre fInsercio;
    QList<QVariantMap> fPendents;
    int fEnviades = 0;
    int fLots = 0;
};
