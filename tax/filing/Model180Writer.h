#pragma once

// Filing writer of model 180, the annual summary of withholdings on rents of urban property:
// the declarant's type-1 record with the count of payee records and the totals, then one
// type-2 record per payee line with a base or a withholding.

#include "FilingBase.h"

class tTXT180 : public tTXABSTF {
public:
    static constexpr const char* cModel = "180";
    QString NomClasse() const override { return QStringLiteral("tTXT180"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
