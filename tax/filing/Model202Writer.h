#pragma once

// Filing writer of model 202, the corporate income tax instalment: one self-assessment line
// with two pages. The return is filled in one of two modalities; the pages carry the boxes of
// the modality in use and zeros in the places of the other.

#include "FilingBase.h"

#include <QList>

class tTXT202 : public tTXABSTF {
public:
    static constexpr const char* cModel = "202";
    QString NomClasse() const override { return QStringLiteral("tTXT202"); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

// Where the writer lays a box of the second modality (and the result of either, D_034): its page
// (1 or 2), its first position on that page counted from 1 at the page's "<", its width, its
// decimals and whether it carries a sign.
struct tTXCasella202 {
    QString Camp;
    int Pagina;
    int Posicio;
    int Amplada;
    int Decimals;
    bool AmbSigne;
};
const QList<tTXCasella202>& DissenyCaselles202();
