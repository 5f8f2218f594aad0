#pragma once

// Filing writer of model 349, the recapitulative return of intra-community operations: the
// declarant's type-1 record, one type-2 record per operation row and one per rectification of
// an earlier period.

#include "FilingBase.h"

class tTXT349 : public tTXABSTF {
public:
    static constexpr const char* cModel = "349";
    QString NomClasse() const override { return QStringLiteral("tTXT349"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
