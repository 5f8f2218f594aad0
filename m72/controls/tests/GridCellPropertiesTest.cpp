#include "GridCellProperties.h"

#include <gtest/gtest.h>

namespace {

tM72GridPropietatsCelda calculada(tM72TipusDada parTipus, const std::function<void(tM72GridPropietatsCelda&)>& parCanvis = {})
{
    tM72GridPropietatsCelda celda;
    celda.Inicialitza();
    celda.Tipus = parTipus;
    if (parCanvis)
        parCanvis(celda);
    celda.CalculaValors(2);
    return celda;
}

TEST(GridCellProperties, DefaultsGiveAVisibleEditableLeftAlignedColumn)
{
    const tM72GridPropietatsCelda celda = calculada(tCaracter);
    EXPECT_TRUE(celda.Visible);
    EXPECT_TRUE(celda.Enabled);
    EXPECT_TRUE(celda.Editable);
    EXPECT_EQ(celda.TitolText, QString());
    EXPECT_EQ(celda.Alineacio, tM72alcEsquerra);
    EXPECT_EQ(celda.FontName, QStringLiteral("VeltronaFX8"));
    EXPECT_EQ(celda.FontSize, 9);
    EXPECT_EQ(celda.PararEnAutoIncrementa, tpaa_Si);
    EXPECT_EQ(celda.ComparteixCeldaAmbColumna, -1);
    EXPECT_EQ(celda.CalculaWidth(), 247);
    tM72GridPropietatsCelda liniaEntera;
    liniaEntera.Inicialitza(true);
    EXPECT_FALSE(liniaEntera.Editable);
}

TEST(GridCellProperties, TypeDependentDefaults)
{
    EXPECT_EQ(calculada(tMoneda).Decimals.toInt(), 2);
    EXPECT_EQ(calculada(tMoneda, [](auto& c) { c.Decimals = 0; }).Decimals.toInt(), 0);
    EXPECT_EQ(calculada(tNumeric).Decimals.toInt(), 0);
    EXPECT_EQ(calculada(tMoneda).Alineacio, tM72alcDreta);
    EXPECT_EQ(calculada(tNumericPositiu).Alineacio, tM72alcDreta);
    EXPECT_EQ(calculada(tSubcompte).Alineacio, tM72alcEsquerra);
    EXPECT_EQ(calculada(tSubcompte).Longitud.toInt(), 8);
    EXPECT_EQ(calculada(tData).Longitud.toInt(), 8);
    const tM72GridPropietatsCelda data4 = calculada(tData, [](auto& c) { c.DataAmbAny4Digits = true; });
    EXPECT_EQ(data4.Longitud.toInt(), 10);
    EXPECT_EQ(data4.CalculaWidth(), 87);
}

TEST(GridCellProperties, ColumnWidths)
{
    EXPECT_EQ(calculada(tCaracter, [](auto& c) { c.Longitud = 1; c.FontName = QStringLiteral("Courier New"); })
                  .CalculaWidth(), 12);
    EXPECT_EQ(calculada(tCaracter, [](auto& c) { c.AmpladaPixelsForcada = -1000; }).CalculaWidth(), 0);
    EXPECT_EQ(calculada(tCaracter, [](auto& c) { c.AmpladaPixelsForcada = 55; }).CalculaWidth(), 55);
    EXPECT_EQ(calculada(tCaracter, [](auto& c) { c.Longitud = 10; c.FontName = QStringLiteral("VeltronaFX9"); })
                  .CalculaWidth(), 97);
    EXPECT_EQ(calculada(tCaracter, [](auto& c) { c.Longitud = 10; c.FontName = QStringLiteral("Courier New"); })
                  .CalculaWidth(), 100);
    EXPECT_EQ(calculada(tCaracter, [](auto& c) {
                  c.Longitud = 10;
                  c.FontName = QStringLiteral("Courier New");
                  c.FontSize = 16;
              }).CalculaWidth(), 150);
}

TEST(GridCellProperties, AnEmptyRecordHidesAndLocksTheCell)
{
    const tM72GridPropietatsCelda buida;
    EXPECT_FALSE(buida.Visible);
    EXPECT_FALSE(buida.Enabled);
    EXPECT_FALSE(buida.Editable);
    EXPECT_TRUE(buida.Longitud.isNull());
    EXPECT_EQ(buida.FontSize, 0);
}

}  // namespace
