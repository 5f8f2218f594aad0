#pragma once

// Filing writer of model 184, the informative return of entities under income attribution:
// the entity's type-1 record, one type-2 record of kind "E" per income row and one of kind "S"
// per member row.

#include "FilingBase.h"

class tTXT184 : public tTXABSTF {
public:
    static constexpr const char* cModel = "184";
    QString NomClasse() const override { return QStringLiteral("tTXT184"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
