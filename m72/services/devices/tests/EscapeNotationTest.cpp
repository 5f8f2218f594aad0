/*
 * Checks three text conversions: lists of decimal codes into characters, serial settings into a
 * port configuration, and a label placeholder into an amount with its check digit. The code lists
 * and the labels run from tables, where a row holds the input and the exact text expected. The
 * port settings are checked field by field. The first text of a table row becomes the test name's
 * suffix, so it has to be unique in its table and made of letters, digits or underscores.
 */
#include "EscapeNotation.h"

#include <gtest/gtest.h>

namespace {

// Adds one character per code, so a 0 becomes a real character inside the text and does not end
// it.
QString Codis(std::initializer_list<int> parCodis)
{
    QString text;
    for (int codi : parCodis)
        text += QChar(codi);
    return text;
}

struct CasNotacio {
    const char* nom;
    const char* notacio;
    QString esperat;
};

class NotacioEscapes : public ::testing::TestWithParam<CasNotacio> {};

TEST_P(NotacioEscapes, DecodesAsStored)
{
    EXPECT_EQ(ConverteixEscapes(QString::fromLatin1(GetParam().notacio)), GetParam().esperat);
}

// In "MarkerEatsDigit" the 1 is taken as the separator, and the 0 left over is read as code 0.
// "Empty" passes with a null QString because Qt compares null and empty strings as equal.
INSTANTIATE_TEST_SUITE_P(
    Escapes, NotacioEscapes,
    ::testing::Values(CasNotacio{"Codes", "27,112,0,25,250", Codis({27, 112, 0, 25, 250})},
                      CasNotacio{"Marker", "27,64,#EPLCMD#,10", Codis({27, 64}) + QStringLiteral("#EPLCMD#") + Codis({10})},
                      // The character after a marker is its separator, even a digit.
                      CasNotacio{"MarkerEatsDigit", "#EPLCMD#10", QStringLiteral("#EPLCMD#") + Codis({0})},
                      CasNotacio{"AnySeparator", "27;64 10", Codis({27, 64, 10})},
                      CasNotacio{"CodesFrom256Dropped", "300,65,256", QStringLiteral("A")},
                      CasNotacio{"Empty", "", QString()}),
    [](const auto& parInfo) { return std::string(parInfo.param.nom); });

TEST(ConfiguracioPort, FieldsFallBackAsWindowsDid)
{
    // The speed, the parity and the stop bits here each fall back to a default, while the 7 data
    // bits are still taken: one odd field does not discard the others.
    const tM72ConfiguracioPort estranya = LlegeixConfiguracioPort(QStringLiteral("2000,M,7,1.5"), false);
    EXPECT_EQ(estranya.Baud, 9600);
    EXPECT_EQ(estranya.Paritat, QSerialPort::NoParity);
    EXPECT_EQ(estranya.BitsDades, QSerialPort::Data7);
    EXPECT_EQ(estranya.BitsAturada, QSerialPort::OneStop);
    EXPECT_FALSE(estranya.SenseControlLinies);

    const tM72ConfiguracioPort parell = LlegeixConfiguracioPort(QStringLiteral("19200,E,8,2"), false);
    EXPECT_EQ(parell.Baud, 19200);
    EXPECT_EQ(parell.Paritat, QSerialPort::EvenParity);
    EXPECT_EQ(parell.BitsAturada, QSerialPort::TwoStop);
    EXPECT_EQ(LlegeixConfiguracioPort(QStringLiteral("128000,O,8,1"), false).Paritat, QSerialPort::OddParity);
    EXPECT_EQ(LlegeixConfiguracioPort(QStringLiteral("128000,O,8,1"), false).Baud, 128000);

    // "L" marks a slow scale only on the scale; "*" drops the handshake on any port.
    EXPECT_TRUE(LlegeixConfiguracioPort(QStringLiteral("9600,N,8,1,L"), true).Lenta);
    // On the scale, "L" drops the handshake as well as marking it slow.
    EXPECT_TRUE(LlegeixConfiguracioPort(QStringLiteral("9600,N,8,1,L"), true).SenseControlLinies);
    EXPECT_FALSE(LlegeixConfiguracioPort(QStringLiteral("9600,N,8,1,L"), false).Lenta);
    EXPECT_TRUE(LlegeixConfiguracioPort(QStringLiteral("9600,N,8,1,*"), false).SenseControlLinies);
}

struct CasDibal {
    const char* nom;
    const char* escape;
    const char* valor;
    QString esperat;
};

class EtiquetaDibal : public ::testing::TestWithParam<CasDibal> {};

TEST_P(EtiquetaDibal, CarriesTheAmountAndItsCheckDigit)
{
    EXPECT_EQ(SubstitueixDibal(QString::fromLatin1(GetParam().escape), QString::fromLatin1(GetParam().valor), u','),
              GetParam().esperat);
}

// The amount is five digits in hundredths, and the sixth is the xor of those digits. "1,25" gives
// 00125, and 1 xor 2 xor 5 is 6, hence 001256; the X after the placeholder stays. An empty value
// counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Dibal, EtiquetaDibal,
    ::testing::Values(CasDibal{"NothingAssigned", "#DIBAL#", "", QStringLiteral("000000")},
                      CasDibal{"Decimals", "#DIBAL#X", "1,25", QStringLiteral("001256X")},
                      CasDibal{"Whole", "#DIBAL#", "7", QStringLiteral("007007")},
                      // 8 xor 7 is 15, no digit: the label's error line instead.
                      CasDibal{"NoCheckDigit", "#DIBAL#", "8,7", QStringLiteral("98000000\r\n")},
                      CasDibal{"NoPlaceholder", "ABC", "1,25", QStringLiteral("ABC")}),
    [](const auto& parInfo) { return std::string(parInfo.param.nom); });

}  // namespace
