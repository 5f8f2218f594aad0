#pragma once

// Filing writers of the periodic withholding returns 111, 115 and 123: one self-assessment
// line per declaration with one page.

#include "FilingBase.h"

class tTXT111 : public tTXABSTF {
public:
    static constexpr const char* cModel = "111";
    QString NomClasse() const override { return QStringLiteral("tTXT111"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

class tTXT115 : public tTXABSTF {
public:
    static constexpr const char* cModel = "115";
    QString NomClasse() const override { return QStringLiteral("tTXT115"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

class tTXT123 : public tTXABSTF {
public:
    static constexpr const char* cModel = "123";
    QString NomClasse() const override { return QStringLiteral("tTXT123"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};
