#pragma once

// Upgrade step of the SII tables in data version 18: the columns of the books' layout 1.1.

#include "UpgradeStep.h"

class tSIILGTransformaSIIVer1_1 : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tSIILGTransformaSIIVer1_1"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};
