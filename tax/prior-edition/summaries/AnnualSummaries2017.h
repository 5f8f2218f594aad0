#pragma once

// The 2017 edition's annual summaries by company and by model (TTXRAEMF, TTXRAPEF): the current
// edition's questions, query and documents, with the 2017 memory table "TXTEM" and its lines. A
// 2017 company keeps one later return per period, and the model column names its kind alone.

#include "AnnualSummaries.h"

#include <QString>

namespace ed2017 {

// The 2017 table of result boxes: the 2018 one's boxes, and one kind of later return per model:
// "C" for 111, 115, 123, 130, 131, 202 and 303, "S" for 180, 184, 190, 193, 200, 340, 347, 349
// and 390 (where 2018 says "C/S", 2017 keeps "S"), empty for "SII"; nothing for another code.
void DonaCasellaResultatModel(const QString& parModel, QString& parTipus, QString& parCasella);

// T_FORMUL of a line: the model code and a space for the first return (declaration 0), the model
// code and its 2017 kind text for the later one; never the declaration number.
QString FormulariResum(const QString& parModel, qint64 parNumDec);

// The definition of the memory table "TXTEM" the row loader creates on its first call: ID, then
// T_NUMERO, T_NOMBRE, T_FORMUL (4 characters), T_PRESENT, T_PAGO, T_PERIODO, T_NUM_DEC (1 digit),
// T_FECH_PR, T_IND_PRE, T_RESUL, T_ACTIVO.
const tM72DefTaula& CreaTaulaPIPEResum();

// The next line of the part: its companies and the summary query's declarations walk side by side
// in the same order, and the declaration they meet on is appended to parTaula. Its ID, or 0 when
// either ran out.
qint64 AfegeixDeclaracioResum(TTXRAEMVariables& parVariables, tM72TaulaMemoria& parTaula);

// The part's row loader on the 2017 table and lines, in place of the one the current edition's
// preparation left; the part's variables must be TTXRAEMVariables.
void PosaCarregaRegistresResum(tLLInforme& parInforme);

// The summaries themselves: the current ones, prepared as they are, then given the 2017 loader.
class TTXRAEMF : public ::TTXRAEMF {
public:
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

class TTXRAPEF : public ::TTXRAPEF {
public:
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

}  // namespace ed2017
