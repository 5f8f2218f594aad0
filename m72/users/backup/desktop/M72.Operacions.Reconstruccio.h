#pragma once

// TM72FinestraReconstruccio ("Reconstrucción Empresa"): repairs and sweeps the open company's
// database with the Firebird server's validation service; the company is closed meanwhile and
// reopened after. Only on Firebird.

#include "M72.Operacions.ServeiFireBird.h"

class TM72FinestraReconstruccio : public TM72FinestraServeiFireBird {
    Q_OBJECT
public:
    TM72FinestraReconstruccio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    void BotoINTClick();
    bool ExecutaReconstruccio();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};
