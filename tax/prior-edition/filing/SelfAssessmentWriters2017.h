#pragma once

// The 2017 filing writers of the self-assessment returns 111, 115, 123, 130, 131 and 202: the
// current pages, the later-return mark "X" only for declaration 1 (a blank for any other
// number), and on page 1 of model 202 blanks where the current design keeps its modality and
// credit-entity indicators (positions 513 to 515).

#include "Escriptor2017.h"
#include "InstalmentWriters.h"
#include "Model202Writer.h"
#include "WithholdingWriters.h"

namespace ed2017 {

// The row with D_NUM_DEC 1 kept and any other number read as 0, for the mark of the page.
tTXFilaTelematic FilaMarcaComplementaria2017(const tTXFilaTelematic& parFila);

template <class tBase>
class tTXAutoliquidacio2017 : public tTXEscriptor2017<tBase> {
protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override
    {
        return tBase::ConstrueixDeclaracio(FilaMarcaComplementaria2017(parFila), parPeriode, parEsPerPredeclaracio);
    }
};

class tTXT111 : public tTXAutoliquidacio2017<::tTXT111> {};
class tTXT115 : public tTXAutoliquidacio2017<::tTXT115> {};
class tTXT123 : public tTXAutoliquidacio2017<::tTXT123> {};
class tTXT130 : public tTXAutoliquidacio2017<::tTXT130> {};
class tTXT131 : public tTXAutoliquidacio2017<::tTXT131> {};

class tTXT202 : public tTXAutoliquidacio2017<::tTXT202> {
protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override;
};

}  // namespace ed2017
