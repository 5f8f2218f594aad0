#pragma once

// The 2017 design of model 390's filing file: the current writer's header, pages 2, 5, 7 and 8
// and closing, with page 1 carrying the indicator of the last period's self-assessment in the
// groups' special regime and marking only declaration 1 as later return, pages 3 and 4 holding
// the seven rate lines of each kind of purchase (page 4 from the imports of investment goods, no
// deductions by administrative resolution) and page 6 without pending quotas of groups.

#include "TX.Informes.Declaracio390.Telematic.h"

namespace ed2017 {

class tTXT390 : public ::tTXT390 {
public:
    // The company's declaration as the file carries it (the row of TXEMP joined with TX390).
    QByteArray Declaracio(const tTXFilaTelematic& parFila) const { return ConstrueixDeclaracio(parFila, {}, false); }

protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

// Registers the 2017 writer under tTXT390, tTXTE390, tTXL390 and tTXLE390.
void InstallaTelematic390();

}  // namespace ed2017
