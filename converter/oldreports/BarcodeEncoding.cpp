/*
 * Turns an EAN value into the text of a barcode font and holds the tables and sums the barcode
 * item needs around it. CodificaEAN trims the value, tests length, digits and check digit in that
 * order, and only then picks characters from the font's sets. The other public functions work
 * alone on ordinals, sizes and frames, with no shared state.
 */
#include "BarcodeEncoding.h"

#include "OldUtilities.h"

namespace m61 {
namespace {

// Base codes of the "EAN-13B" character sets: the character of digit d is base + d.
constexpr char16_t kPrimerDigit = 33;
constexpr char16_t kJocAAmbGuarda = 96;
constexpr char16_t kJocA = 48;
constexpr char16_t kJocB = 64;
constexpr char16_t kJocC = 80;
constexpr char16_t kJocCAmbGuarda = 112;
constexpr char16_t kGuardaCentral = 124;

// Set of EAN-13 digits 3 to 7 by the first digit ('A' or 'B'); digit 2 is always set A.
constexpr const char* kParitatEAN13[10] = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                           "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};

// Accepts only '0' to '9': a digit of another script would pass QChar::isDigit and then index
// outside kParitatEAN13. An empty text passes here and falls to the caller's length test.
bool NomesDigits(const QString& parText)
{
    for (const QChar caracter : parText)
        if (caracter < u'0' || caracter > u'9')
            return false;
    return true;
}

bool DigitControlCorrecte(const QString& parDigits)
{
    // Weights run 3, 1, 3 leftwards from the digit before the last. For 1234567890128 the sum is
    // 92, so (10 - 2) % 10 = 8 matches; the outer % 10 turns the 10 of a sum ending in 0 into 0.
    const qsizetype n = parDigits.size();
    int suma = 0;
    for (qsizetype p = 1; p < n; ++p)
        suma += (parDigits.at(p - 1).unicode() - u'0') * ((n - p) % 2 == 1 ? 3 : 1);
    return parDigits.back().unicode() - u'0' == (10 - suma % 10) % 10;
}

QChar Caracter(char16_t parBase, QChar parDigit)
{
    return QChar(char16_t(parBase + (parDigit.unicode() - u'0')));
}

}  // namespace

QString CodificaEAN(TTipCodBar parTipus, const QString& parValor)
{
    const QString digits = TreuEspais(parValor);
    const qsizetype llargada = parTipus == tcbEAN13 ? 13 : parTipus == tcbEAN8 ? 8 : -1;
    if (digits.size() != llargada || !NomesDigits(digits) || !DigitControlCorrecte(digits))
        return QString();
    QString text;
    if (parTipus == tcbEAN13) {
        // For 1234567890128 the row is ABABB, so the digits 34567 become 3D5FG: set A gives 48 +
        // d, set B 64 + d.
        const char* paritat = kParitatEAN13[digits.at(0).unicode() - u'0'];
        text += Caracter(kPrimerDigit, digits.at(0));
        text += Caracter(kJocAAmbGuarda, digits.at(1));
        for (int i = 2; i < 7; ++i)
            text += Caracter(paritat[i - 2] == 'A' ? kJocA : kJocB, digits.at(i));
        text += QChar(kGuardaCentral);
        for (int i = 7; i < 12; ++i)
            text += Caracter(kJocC, digits.at(i));
        text += Caracter(kJocCAmbGuarda, digits.at(12));
        return text;
    }
    text += u' ';
    for (int i = 0; i < 4; ++i)
        text += Caracter(kJocA, digits.at(i));
    text += QChar(kGuardaCentral);
    for (int i = 4; i < 8; ++i)
        text += Caracter(kJocC, digits.at(i));
    text += u' ';
    return text;
}

QString TextMostraCodi(int parTipus)
{
    static const char* const kMostres[kNombreTipusCodBar] = {
        ")dA2CD3|QRSTRq", " 4012|STUU ", "1234567890123", "1234567890123", "1234567890123", "CODE39",
        "CODE39EX", "CODE93", "CODE93EX", "CODE128", "CODE128", "1234567", "1234567890", "1234567890",
        "1234567890", "ABCD", "12345678901", "02345673", "02345673", "12", "12345", "1234567890",
        "1234567890", "PDF417"};
    if (parTipus < 0 || parTipus >= kNombreTipusCodBar)
        return QString();
    return QString::fromLatin1(kMostres[parTipus]);
}

int AjustaMidaFontEAN(const std::function<int(int parMida)>& parAmpladaMostra, int parObjectiu)
{
    // Assumes the width grows with the size. If the sample is 7 wide per size unit and the target
    // is 100, size 14 gives 98 and 15 gives 105, so the loop stops at 15 and returns 14.
    int mida = 1;
    int amplada = parAmpladaMostra(mida);
    if (amplada >= parObjectiu)
        return mida;
    do {
        ++mida;
        amplada = parAmpladaMostra(mida);
    } while (parObjectiu >= amplada && mida < 1000);
    return mida - 1;
}

QPoint OrigenTextCodiGirat(int parQuartsDeTomb, const TRect& parFrame, int parAlcada)
{
    switch (parQuartsDeTomb) {
    case 1: return QPoint(parFrame.Right - parAlcada - 4, parFrame.Bottom);
    case 2: return QPoint(parFrame.Right, parFrame.Top + parAlcada);
    case 3: return QPoint(parFrame.Left + parAlcada + 4, parFrame.Top);
    default: return QPoint(parFrame.Left, parFrame.Bottom - parAlcada);
    }
}

TTipusAsBarcode TipusAsBarcode(TTipCodBar parTipus)
{
    // The EAN kinds would wrap around in the quint8 enum. From here on both enums run in the same
    // order, two apart: tcb_tcbbcCode39 (5) gives bcCode39 (3).
    if (parTipus < tcb_bcCodeEAN128A)
        return bcCodeEAN128A;
    return TTipusAsBarcode(parTipus - tcb_bcCodeEAN128A);
}

}  // namespace m61
