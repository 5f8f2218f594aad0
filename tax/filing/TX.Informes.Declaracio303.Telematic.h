#pragma once

// Filing writer of model 303.

#include "FilingBase.h"

class tTXT303 : public tTXABSTF {
public:
    static constexpr const char* cModel = "303";
    QString NomClasse() const override { return QStringLiteral("tTXT303"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
