#pragma once

// Filing writers of the quarterly instalment returns 130 and 131 (the latter for the
// objective-estimation modules regime): one self-assessment line per declaration, one page.

#include "FilingBase.h"

class tTXT130 : public tTXABSTF {
public:
    static constexpr const char* cModel = "130";
    QString NomClasse() const override { return QStringLiteral("tTXT130"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

class tTXT131 : public tTXABSTF {
public:
    static constexpr const char* cModel = "131";
    QString NomClasse() const override { return QStringLiteral("tTXT131"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
