// Printer-resident fonts, on lists of fonts as a printer would enumerate them (no printer here
// reports any): the list by pitch and name, base names, and the choice for a text item.

#include "FontsImpressora.h"

#include <gtest/gtest.h>

namespace {

// Both flags have to be set for a font to be kept: below, "Arial" carries neither of them and
// "Device only" just the first, and both are dropped.
constexpr quint32 kResident = TFontEnumerada::kDispositiu | TFontEnumerada::kRaster;

TFontImpresora Font(const char* parNom, TPasFont parPas, int parMida = 10)
{
    return {{QString::fromLatin1(parNom), parMida}, parPas};
}

TEST(EvaluatorPrinterFonts, TheListKeepsResidentBitmapFontsByPitchThenName)
{
    // The list starts with a stale entry, so a result of exactly four fonts also shows that the
    // call replaces the contents instead of appending to them.
    QList<TFontImpresora> llista{Font("vella", TPasFont::cpi5)};
    LlistaFontsImpressora({{QStringLiteral("Sans 12cpi"), kResident, 110, 240},
                           {QStringLiteral("Arial"), 0x4, 110, 240},
                           {QStringLiteral("Draft 17cpi"), kResident, 80, 200},
                           {QStringLiteral("Roman 10cpi"), kResident, 144, 240},
                           {QStringLiteral("Courier 10cpi"), kResident, 1000, 239},
                           {QStringLiteral("Device only"), TFontEnumerada::kDispositiu, 144, 240}},
                          llista);
    ASSERT_EQ(llista.size(), 4);
    EXPECT_EQ(llista[0].Font.Nom, "Draft 17cpi");
    EXPECT_EQ(llista[1].Font.Nom, "Sans 12cpi");
    // Widths 144 and 1000 both come out as 10 cpi, so these two fonts tie on pitch and the name
    // decides, Courier before Roman.
    EXPECT_EQ(llista[2].Font.Nom, "Courier 10cpi");
    // The size is a twentieth of the last number with the fraction dropped: 239 gives 11, where
    // rounding would give 12, and 240 gives 12.
    EXPECT_EQ(llista[2].Font.Mida, 11);
    EXPECT_EQ(llista[3].Font.Nom, "Roman 10cpi");
    EXPECT_EQ(llista[3].Font.Mida, 12);
    LlistaFontsImpressora({}, llista);
    EXPECT_TRUE(llista.isEmpty());

    // The widths sit mostly at the edges of the pitch ranges, such as 39 and 40 or 400 and 401.
    // Widths too small or too large for the table fall back to 10 cpi, the same answer as the
    // middle range from 126 to 150.
    const struct {
        int Amplada;
        TPasFont Pas;
    } classes[] = {{39, TPasFont::cpi10},  {40, TPasFont::cpi20},  {73, TPasFont::cpi20}, {74, TPasFont::cpi17},
                   {99, TPasFont::cpi15},  {100, TPasFont::cpi12}, {126, TPasFont::cpi10}, {150, TPasFont::cpi10},
                   {151, TPasFont::cpi6},  {261, TPasFont::cpi5},  {400, TPasFont::cpi5}, {401, TPasFont::cpi10}};
    for (const auto& c : classes)
        EXPECT_EQ(PasDeAmplada(c.Amplada), c.Pas) << c.Amplada;
}

TEST(EvaluatorPrinterFonts, BaseNamesDropAFinalPitch)
{
    // The pitch is cut off whatever its case and whether or not a space precedes "cpi"; outer
    // spaces go too, and the rest is put in capitals.
    EXPECT_EQ(NomBaseFont(QStringLiteral("Courier 10cpi")), "COURIER");
    EXPECT_EQ(NomBaseFont(QStringLiteral(" Draft 17 CPI ")), "DRAFT");
    EXPECT_EQ(NomBaseFont(QStringLiteral("Roman")), "ROMAN");
}

TEST(EvaluatorPrinterFonts, AFontOfTheFamilyNotWiderThanAskedElseTheFirstOfThatPitch)
{
    const TFontText informe{QStringLiteral("Arial"), 9};
    // The choice overwrites name and size in place, so each case starts again from a fresh copy of
    // the report font.
    TFontText font = informe;
    TriaFontImpressora(font, {Font("Draft 10cpi", TPasFont::cpi10, 12), Font("Draft 12cpi", TPasFont::cpi12, 10)},
                       TPasFont::cpi12, QString());
    EXPECT_EQ(font.Nom, "Draft 12cpi");
    EXPECT_EQ(font.Mida, 10);
    // A narrower draft font is only a fallback: a font of exactly the pitch asked wins.
    font = informe;
    TriaFontImpressora(font, {Font("Draft 17cpi", TPasFont::cpi17, 8), Font("Sans 12cpi", TPasFont::cpi12)},
                       TPasFont::cpi12, QString());
    EXPECT_EQ(font.Nom, "Sans 12cpi");
    font = informe;
    TriaFontImpressora(font, {Font("Draft 17cpi", TPasFont::cpi17, 8)}, TPasFont::cpi12, QString());
    EXPECT_EQ(font.Nom, "Draft 17cpi");
    EXPECT_EQ(font.Mida, 8);
    font = informe;
    // The family asked for is there, but 10 cpi is wider than the 17 cpi wanted, so the exact
    // pitch wins over the family.
    TriaFontImpressora(font, {Font("Sans 17cpi", TPasFont::cpi17), Font("Roman 10cpi", TPasFont::cpi10)},
                       TPasFont::cpi17, QStringLiteral("roman"));
    EXPECT_EQ(font.Nom, "Sans 17cpi");
    font = informe;
    TriaFontImpressora(font, {}, TPasFont::cpi12, QString());
    EXPECT_EQ(font.Nom, "Arial");
    EXPECT_EQ(font.Mida, 9);
    // With the flag off the font stays as it is even though a fitting one is in the list.
    AjustaFontImpressora(false, {Font("Draft 12cpi", TPasFont::cpi12)}, QString(), TPasFont::cpi12, font);
    EXPECT_EQ(font.Nom, "Arial");
    AjustaFontImpressora(true, {Font("Draft 12cpi", TPasFont::cpi12)}, QString(), TPasFont::cpi12, font);
    EXPECT_EQ(font.Nom, "Draft 12cpi");
}

}  // namespace
