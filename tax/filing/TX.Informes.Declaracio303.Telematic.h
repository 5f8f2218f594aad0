#pragma once

// Filing writer of model 303, the periodic VAT self-assessment: the opening block, page 1
// (general regime), page 2 and its complementary page (simplified regime, activities 1 and 2,
// 3 and 4), page 3 (result, account, activities, volume of operations), page 4 (pro-rata and
// differentiated regimes, last period only) and the closing tag, without a line break after it.

#include "FilingBase.h"

class tTXT303 : public tTXABSTF {
public:
    static constexpr const char* cModel = "303";
    QString NomClasse() const override { return QStringLiteral("tTXT303"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
