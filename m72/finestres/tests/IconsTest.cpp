#include "M72.Finestres.Icons.h"

#include <gtest/gtest.h>

namespace {

// The tax program's definitions as a derived window would append them.
tM72ArrayDeficinioIconos definicionsTX(QString& parDefecte)
{
    tM72ArrayDeficinioIconos definicions = DefinicionsIconesFramework(parDefecte);
    definicions << tM72DeficinioIcono{10101, 10105, 21} << tM72DeficinioIcono{10200, 0, 36};
    parDefecte = QStringLiteral("012136222324252620");
    return definicions;
}

}  // namespace

TEST(Tiles, StringInForceAndPictureNumbers)
{
    QString defecte;
    DefinicionsIconesFramework(defecte);
    EXPECT_TRUE(defecte.isEmpty());
    // With the framework's empty default any stored string is used, however short.
    EXPECT_EQ(DonaCadenaIconesUsada(QStringLiteral("0201"), defecte), QStringLiteral("0201"));
    definicionsTX(defecte);
    EXPECT_EQ(DonaCadenaIconesUsada(QStringLiteral("0101020304"), defecte), defecte);
    EXPECT_EQ(DonaCadenaIconesUsada(QStringLiteral("020102030405060708"), defecte), QStringLiteral("020102030405060708"));

    const QString cadena = QStringLiteral("0201xx0304");
    EXPECT_EQ(DonaNumeroBitmapTile(cadena, 5), 1);
    EXPECT_EQ(DonaNumeroBitmapTile(cadena, 6), 0);   // not a number
    EXPECT_EQ(DonaNumeroBitmapTile(cadena, 8), 4);
    EXPECT_EQ(DonaNumeroBitmapTile(cadena, 9), 0);   // beyond the end: empty tile
    EXPECT_EQ(DonaNumeroBitmapTile(QStringLiteral("012136222324252620"), 12), 20);

    EXPECT_EQ(DonaTileInici(QStringLiteral("03")), 7);
    EXPECT_EQ(DonaTileInici(QStringLiteral("08")), 12);
    EXPECT_EQ(DonaTileInici(QStringLiteral("09")), 0);
    EXPECT_EQ(DonaTileInici(QStringLiteral(" 1")), 0);
}

TEST(Tiles, GlyphsAndDefinitionsByPicture)
{
    EXPECT_EQ(NomGlyphTile(5), QStringLiteral("BOTON05"));
    EXPECT_EQ(NomGlyphTile(21), QStringLiteral("BOTON21"));
    EXPECT_EQ(NomGlyphTile(136), QStringLiteral("BOTON36"));
    QString defecte;
    tM72ArrayDeficinioIconos definicions = definicionsTX(defecte);
    definicions << tM72DeficinioIcono{99999, 0, 21};  // a second picture 21 never wins
    ASSERT_NE(BuscaDefinicioBitmap(definicions, 21), nullptr);
    EXPECT_EQ(BuscaDefinicioBitmap(definicions, 21)->TagAccess, 10101);
    EXPECT_EQ(BuscaDefinicioBitmap(definicions, 77), nullptr);
}

TEST(Tiles, ChoosingAPicturePadsTheString)
{
    const struct {
        QString cadena;
        int tile, numero;
        QString esperada;
    } casos[] = {
        // F9 on an 8-character string: padded to 18, "07" at 11-12, the blanks stay.
        {QStringLiteral("01020304"), 9, 7, QStringLiteral("01020304  07      ")},
        // Longer than 18: cut.
        {QStringLiteral("0102030405060708091011"), 5, 21, QStringLiteral("012103040506070809")},
        {QString(), 12, 5, QStringLiteral("                05")},
        {QStringLiteral("010102030405060708"), 7, 14, QStringLiteral("010102140405060708")},
        {QStringLiteral("010102030405060708"), 12, 36, QStringLiteral("010102030405060736")},
        // The chooser's "no row selected": the tile is left empty.
        {QStringLiteral("010102030405060708"), 6, -1, QStringLiteral("010100030405060708")},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(PosaBitmapTile(cas.cadena, cas.tile, cas.numero), cas.esperada)
            << cas.cadena.toStdString() << " F" << cas.tile << " " << cas.numero;
}

TEST(Tiles, CaptionsAreCutToTheirLabel)
{
    // 10 pixels a character: 125 pixels hold 12 characters.
    const auto amplada = [](const QString& t) { return static_cast<int>(t.size()) * 10; };
    EXPECT_EQ(DonaCaptionTile(QStringLiteral("&Calculadora"), QString(), amplada), QStringLiteral("Calculadora"));
    EXPECT_EQ(DonaCaptionTile(QStringLiteral("Calc"), QStringLiteral(" Calculadora de bolsillo "), amplada),
              QStringLiteral("Calculadora ."));
    EXPECT_EQ(DonaCaptionTile(QStringLiteral("Seleccionar"), QString(), amplada), QStringLiteral("Seleccionar"));
    EXPECT_EQ(DonaCaptionTile(QStringLiteral("Seleccionarla"), QString(), amplada), QStringLiteral("Seleccionarl."));
}

TEST(Tiles, CtrlAndShiftRules)
{
    QString defecte;
    const tM72ArrayDeficinioIconos definicions = definicionsTX(defecte);
    EXPECT_EQ(DonaComandaAExecutar(definicions, 1043, false, false), 1043);
    EXPECT_EQ(DonaComandaAExecutar(definicions, 1043, false, true), 0);
    EXPECT_EQ(DonaComandaAExecutar(definicions, 10101, true, false), 10105);
    EXPECT_EQ(DonaComandaAExecutar(definicions, 1043, true, false), 0);   // no Ctrl command
    EXPECT_EQ(DonaComandaAExecutar(definicions, 4242, true, false), 0);   // no definition
    EXPECT_EQ(DonaComandaAExecutar(definicions, 10101, true, true), 0);
}

TEST(Tiles, FunctionKeysClickTilesOnlyWithoutADocumentWindow)
{
    EXPECT_EQ(DonaTileTecla(5, false, true), 5);
    EXPECT_EQ(DonaTileTecla(5, true, true), 0);
    EXPECT_EQ(DonaTileTecla(12, false, false), 0);
    EXPECT_EQ(DonaTileTecla(4, false, true), 0);
}
