#pragma once

// The 2017 design of model 303's filing file: the current writer's pages with the 2017 page 1
// ending (one exemption indicator, then reserved blanks), the later-return mark only for
// declaration 1, reserved blanks after box D_099 and page 4 in every file.

#include "TX.Informes.Declaracio303.Telematic.h"

namespace ed2017 {

class tTXT303 : public ::tTXT303 {
protected:
    QString IndicadorsPagina1(const tTXFilaTelematic& parFila, const QString& parPeriode) const override;
    QString MarcaComplementaria(const tTXFilaTelematic& parFila) const override;
    QString FinalPagina3(const tTXFilaTelematic& parFila) const override;
    bool AmbPagina4(const tTXFilaTelematic& parFila, const QString& parPeriode) const override;
};

// The exemption indicator of page 1: in the last period ("4T", "12") of a company that does not
// file model 390, "1" when D_EXO_390 is "S" and "2" otherwise; "0" in every other case.
QString IndicadorExoneracio390(const tTXFilaTelematic& parFila, const QString& parPeriode);

}  // namespace ed2017
