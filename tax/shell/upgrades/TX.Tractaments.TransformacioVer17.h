#pragma once

// Upgrade steps of the tax tables in data versions 17.A and 17.B: models 202, 190, 303, 347
// and 200.

#include "UpgradeStep.h"

class tTXTransforma17A : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma17A"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
};

class tTXTransforma17B005 : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma17B005"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};

// Also gives every company that files model 200 its annual first return.
class tTXTransforma17B177 : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma17B177"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    bool Dades(DbConnection& parConnexio) override;
};

class tTXTransforma17B006 : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tTXTransforma17B006"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
};
