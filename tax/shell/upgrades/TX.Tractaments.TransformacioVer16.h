#pragma once

// Upgrade step of the tax tables to data version 16.F: model 200's new boxes and detail keys.

#include "UpgradeStep.h"

class tTXTransforma16F : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma16F"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};
