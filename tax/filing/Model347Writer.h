#pragma once

// Filing writer of model 347, the annual return of operations with third parties: the
// declarant's type-1 record, one type-2 record "D" per declared party and operation key, then
// one type-2 record "I" per rented property.

#include "FilingBase.h"

class tTXT347 : public tTXABSTF {
public:
    static constexpr const char* cModel = "347";
    QString NomClasse() const override { return QStringLiteral("tTXT347"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
