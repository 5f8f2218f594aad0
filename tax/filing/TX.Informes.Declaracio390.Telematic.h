#pragma once

// Filing writer of model 390.

#include "FilingBase.h"

class tTXT390 : public tTXABSTF {
public:
    static constexpr const char* cModel = "390";
    QString NomClasse() const override { return QStringLiteral("tTXT390"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
