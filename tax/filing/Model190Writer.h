#pragma once

// Filing writer of model 190, the annual summary of withholdings on earned income and
// economic activities: the declaration is copied into the payroll product's layout (its
// header and payee memory tables) and written from there, as the payroll product files it.

#include "FilingBase.h"

class tTXT190 : public tTXABSTF {
public:
    static constexpr const char* cModel = "190";
    QString NomClasse() const override { return QStringLiteral("tTXT190"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
    bool EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool parEsPerPredeclaracio,
                          QIODevice& parDesti) const override;
};
