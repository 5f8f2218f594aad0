#pragma once

// The barcode kinds of the old barcode item and the text that draws an EAN-13 or EAN-8 code
// in a barcode font with the "EAN-13B" character assignment.

#include "TwipsMeasures.h"

#include <QPoint>
#include <QString>

#include <functional>

namespace m61 {

// In the order of the old streams (the ordinal is what a stream stores).
enum TTipCodBar : quint8 {
    tcbEAN13,
    tcbEAN8,
    tcb_bcCodeEAN128A,
    tcb_bcCodeEAN128B,
    tcb_bcCodeEAN128C,
    tcb_tcbbcCode39,
    tcb_bcCode39Extended,
    tcb_bcCode93,
    tcb_bcCode93Extended,
    tcb_bcCode128A,
    tcb_bcCode128B,
    tcb_bcCode128C,
    tcb_bcCode_2_5_interleaved,
    tcb_bcCode_2_5_industrial,
    tcb_bcCode_2_5_matrix,
    tcb_bcCodeCodabar,
    tcb_bcCodeUPC_A,
    tcb_bcCodeUPC_E0,
    tcb_bcCodeUPC_E1,
    tcb_bcCodeUPC_Supp2,
    tcb_bcCodeUPC_Supp5,
    tcb_bcCodeMSI,
    tcb_bcCodePostNet,
    tcb_psPDF417
};
constexpr int kNombreTipusCodBar = tcb_psPDF417 + 1;

// The symbologies of the drawing kit, one per kind from tcb_bcCodeEAN128A to tcb_bcCodePostNet.
enum TTipusAsBarcode : quint8 {
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C,
    bcCode39,
    bcCode39Extended,
    bcCode93,
    bcCode93Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCodeCodabar,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeMSI,
    bcCodePostNet,
    bcPDF417
};

// The font text of a trimmed EAN-13 (13 digits) or EAN-8 (8 digits) value of that kind; empty
// for another kind, a wrong length, a character that is not a digit or a wrong check digit.
QString CodificaEAN(TTipCodBar parTipus, const QString& parValor);

// The sample the designer shows for a kind (already font text for the EAN kinds); empty
// outside the kinds.
QString TextMostraCodi(int parTipus);

// The kit's symbology of a kind (tcb_psPDF417 gives bcPDF417; the EAN kinds have none and
// give bcCodeEAN128A).
TTipusAsBarcode TipusAsBarcode(TTipCodBar parTipus);

// The barcode font's size: the largest from 1 to 999 at which the sample, measured by
// parAmpladaMostra at a size, is no wider than the target; 1 when even size 1 is not narrower.
int AjustaMidaFontEAN(const std::function<int(int parMida)>& parAmpladaMostra, int parObjectiu);

// Where the font text of a code turned by parQuartsDeTomb quarter turns (0 to 3,
// counter-clockwise) starts in its device frame, the text being parAlcada high.
QPoint OrigenTextCodiGirat(int parQuartsDeTomb, const TRect& parFrame, int parAlcada);

}  // namespace m61
