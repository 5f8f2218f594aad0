#pragma once

// Filing writer of model 193, the annual summary of withholdings on income from movable
// capital: the declarant's type-1 record with the count of payee records and the totals, then
// one type-2 record per perceptor line with a base or a withholding.

#include "FilingBase.h"

class tTXT193 : public tTXABSTF {
public:
    static constexpr const char* cModel = "193";
    QString NomClasse() const override { return QStringLiteral("tTXT193"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
