// The "EAN-13B" font text of EAN codes and the designer's samples of each barcode kind.

#include "BarcodeEncoding.h"

#include <gtest/gtest.h>

using namespace m61;

namespace {

TEST(BarcodeEncoding, EanCodesAndTheirFontText)
{
    struct Cas {
        TTipCodBar tipus;
        const char* valor;
        const char* text;
    } casos[] = {
        {tcbEAN13, "8412343123421", ")dA2CD3|QRSTRq"},
        {tcbEAN13, "  8412343123421 ", ")dA2CD3|QRSTRq"},  // trimmed
        {tcbEAN13, "4006381333931", "%`@63HA|SSSYSq"},     // first digit 4: sets B A A B B
        {tcbEAN13, "0000000000000", "!`00000|PPPPPp"},
        {tcbEAN8, "40123455", " 4012|STUU "},
        {tcbEAN8, "96385074", " 9638|UPWT "},
        {tcbEAN13, "8412343123422", ""},  // wrong check digit
        {tcbEAN13, "841234312342", ""},   // the first twelve digits alone
        {tcbEAN13, "84123431234210", ""},
        {tcbEAN13, "84123431234a1", ""},
        {tcbEAN13, "", ""},
        {tcbEAN8, "40123456", ""},
        {tcbEAN8, "8412343123421", ""},  // an EAN-13 value on an EAN-8 item
        {tcb_tcbbcCode39, "40123455", ""},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(CodificaEAN(cas.tipus, QString::fromLatin1(cas.valor)), QString::fromLatin1(cas.text))
            << cas.valor;
}

TEST(BarcodeEncoding, SamplesAndKitKinds)
{
    // The EAN samples are what their sample codes encode to.
    EXPECT_EQ(TextMostraCodi(tcbEAN13), CodificaEAN(tcbEAN13, QStringLiteral("8412343123421")));
    EXPECT_EQ(TextMostraCodi(tcbEAN8), CodificaEAN(tcbEAN8, QStringLiteral("40123455")));
    EXPECT_EQ(TextMostraCodi(tcb_bcCode39Extended), QStringLiteral("CODE39EX"));
    EXPECT_EQ(TextMostraCodi(tcb_bcCodeUPC_E1), QStringLiteral("02345673"));
    EXPECT_EQ(TextMostraCodi(tcb_psPDF417), QStringLiteral("PDF417"));
    EXPECT_EQ(TextMostraCodi(-1), QString());
    EXPECT_EQ(TextMostraCodi(24), QString());

    EXPECT_EQ(TipusAsBarcode(tcb_bcCodeEAN128A), bcCodeEAN128A);
    EXPECT_EQ(TipusAsBarcode(tcb_bcCode_2_5_matrix), bcCode_2_5_matrix);
    EXPECT_EQ(TipusAsBarcode(tcb_bcCodePostNet), bcCodePostNet);
    EXPECT_EQ(TipusAsBarcode(tcb_psPDF417), bcPDF417);
}

TEST(BarcodeEncoding, FontFittingAndTurnedText)
{
    // The sample 7 units wide per point.
    const auto mostra = [](int parMida) { return parMida * 7; };
    struct Cas {
        int objectiu;
        int mida;
    } casos[] = {{700, 100}, {706, 100}, {699, 99}, {7, 1}, {3, 1}, {100000, 999}};
    for (const Cas& cas : casos)
        EXPECT_EQ(AjustaMidaFontEAN(mostra, cas.objectiu), cas.mida) << cas.objectiu;

    const TRect frame {100, 200, 400, 300};
    EXPECT_EQ(OrigenTextCodiGirat(0, frame, 30), QPoint(100, 270));
    EXPECT_EQ(OrigenTextCodiGirat(1, frame, 30), QPoint(366, 300));
    EXPECT_EQ(OrigenTextCodiGirat(2, frame, 30), QPoint(400, 230));
    EXPECT_EQ(OrigenTextCodiGirat(3, frame, 30), QPoint(134, 200));
}

}  // namespace
