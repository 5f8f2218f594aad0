#pragma once

// Filing writer of model 390, the annual VAT summary: the opening block, eight pages with the
// complementary pages 5 (simplified-regime activities 3 and 4) and 7 (differentiated-regime
// activities 6 to 9) when those activities are filled, and the closing tag with CR LF. The
// period is never written: the tags carry "0A".

#include "FilingBase.h"

class tTXT390 : public tTXABSTF {
public:
    static constexpr const char* cModel = "390";
    QString NomClasse() const override { return QStringLiteral("tTXT390"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
