#pragma once

// Upgrade steps of the SII tables in data version 17.B: the tables in their first field set,
// the repair of the line tables' keys that a restored backup can leave, and the VAT month of
// both invoice books.

#include "M72.BD.Estruc.h"
#include "UpgradeStep.h"

// The five line tables, in the order the repair walks them.
const QStringList& TaulesDetallSII();

// The fifteen SII tables as they were first created (the columns of later layouts left out).
void DefineixTaulesSIIVer1_0(tM72DefTaules& parTaules);

class tSIILGTransformaCreaSII : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tSIILGTransformaCreaSII"); }

protected:
    // Creates the tables not there yet, with the main thread's context.
    bool Estructura(DbConnection& parConnexio) override;
};

class tSIILGArreglaPossibleErrorCopiesSeguretat : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tSIILGArreglaPossibleErrorCopiesSeguretat"); }

    // MySQL: false when a column of the table numbers itself; true also when it cannot be asked.
    static bool TaulaSenseAutoincrement(DbConnection& parConnexio, const QString& parTaula);
    // True when no line table numbers R_ID by itself.
    static bool TaulesDetallSIISenseAutoincrement(DbConnection& parConnexio);
    // Drops a line table's self-numbering and its key to the book; refusals are ignored.
    static void TreuAutoincrementRID(DbConnection& parConnexio, const QString& parTaula);
    static bool TaulaTeRegistres(DbConnection& parConnexio, const QString& parTaula);
    // The cascading key of a line table to its book; a refusal is ignored.
    static void AfegeixClauForaniaRID(DbConnection& parConnexio, const QString& parTaula);
    // Whether the line tables number themselves no more afterwards.
    static bool ArreglaTaulesDetallSII(DbConnection& parConnexio);

protected:
    bool Estructura(DbConnection& parConnexio) override;
};

class tSIILGTransformaSIIBAfegeix_R_MES_IVA : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tSIILGTransformaSIIBAfegeix_R_MES_IVA"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};

class tSIILGTransformaSIIAAfegeix_R_MES_IVA : public tTXPasTransformacio {
public:
    QString Nom() const override { return QStringLiteral("tSIILGTransformaSIIAAfegeix_R_MES_IVA"); }

protected:
    QList<tTXCanvisTaula> CanvisColumnes() const override;
    QStringList SentenciesDades() const override;
};
