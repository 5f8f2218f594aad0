#pragma once

// Filing writer of model 303, the periodic VAT self-assessment: the opening block, page 1
// (general regime), page 2 and its complementary page (simplified regime, activities 1 and 2,
// 3 and 4), page 3 (result, account, activities, volume of operations), page 4 (pro-rata and
// differentiated regimes, last period only) and the closing tag, without a line break after it.

#include "FilingBase.h"

class tTXT303 : public tTXABSTF {
public:
    static constexpr const char* cModel = "303";
    QString NomClasse() const override { return QStringLiteral("tTXT303"); }
    // Its boxes are read by name: a run reads the columns its first returns asked.
    bool LlegeixColumnesPreguntades() const override { return true; }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;

    // The pieces whose layout changes between the agency's yearly designs.
    // Page 1, positions 836 to 839: the annual-summary indicators.
    virtual QString IndicadorsPagina1(const tTXFilaTelematic& parFila, const QString& parPeriode) const;
    // Page 3, position 293: the mark of a later return.
    virtual QString MarcaComplementaria(const tTXFilaTelematic& parFila) const;
    // Page 3, positions 660 to 664, after box D_099.
    virtual QString FinalPagina3(const tTXFilaTelematic& parFila) const;
    // Whether page 4 (pro-rata and differentiated regimes) goes into the file.
    virtual bool AmbPagina4(const tTXFilaTelematic& parFila, const QString& parPeriode) const;
};
