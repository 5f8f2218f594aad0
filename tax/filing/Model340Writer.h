#pragma once

// Filing writer of model 340, the VAT record books: the declarant's type-1 record with the
// declaration's identifier and totals, then one type-2 record per row of the issued, received,
// investment-goods and intra-community books, in that order.

#include "FilingBase.h"

class tTXT340 : public tTXABSTF {
public:
    static constexpr const char* cModel = "340";
    QString NomClasse() const override { return QStringLiteral("tTXT340"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
