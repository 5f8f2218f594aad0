#pragma once

// Filing writer of model 202, the corporate income tax instalment: one self-assessment line
// with two pages. The return is filled in one of two modalities; the pages carry the boxes of
// the modality in use and zeros in the places of the other.

#include "FilingBase.h"

class tTXT202 : public tTXABSTF {
public:
    static constexpr const char* cModel = "202";
    QString NomClasse() const override { return QStringLiteral("tTXT202"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
