#pragma once

// Upgrade steps of the tax tables in data version 18: models 202, the informative returns with
// their substitutive flag, 303, 390 and the 190 payments of key L.

#include "UpgradeStep.h"

class tTXTransforma18B189 : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma18B189"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
};

class tTXTransforma18B18A : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma18B18A"); }
    // The models that gain the substitutive-return flag.
    static const QStringList& Models();

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};

class tTXTransforma18B18B : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma18B18B"); }
    // The boxes of model 390 that the 2018 form no longer has, in the order they are dropped.
    static QStringList CasellesEsborrades390();

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};
