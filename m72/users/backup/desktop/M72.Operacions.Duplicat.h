#pragma once

// TM72FinestraDuplicat ("Duplicación de Datos"): makes a duplicate of the open company with the
// Firebird server's backup service into the duplicates folder of a server drive, keeping only
// the newest duplicate of the company's database. Held Ctrl and Shift show the service's raw
// output and keep the window open with it.

#include "DuplicatDades.h"
#include "M72.Operacions.ServeiFireBird.h"

class TM72FinestraDuplicat : public TM72FinestraServeiFireBird {
    Q_OBJECT
public:
    TM72FinestraDuplicat(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    void BotoINTClick();
    void MostraProgresDuplicat(const QString& parLinia);
    // The moment the next duplicate takes its name from; the current time when invalid.
    QDateTime Moment;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};
