// The old printer definitions: names without port and session suffixes, the two definitions
// read from a user's fields (the missing fields, the language, a printer that is gone) and the
// shifts a definition makes in a report's designed margins.

#include "M61Impressores.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

TEST(PrinterDefinitions, NamesLoseTheirPortAndSessionSuffixes)
{
    // A suffix is cut from the end, so "Oficina on PC3 en la sesión 12" loses its session and its
    // port, while "Toner on line on Ne02:" keeps its first " on ". A colon inside the name, as in
    // "Etiquetas:USB001", is no suffix, and an empty name stays empty.
    const std::pair<const char*, const char*> casos[] = {
        {"HP LaserJet on Ne01:", "HP LaserJet"},
        {"Oficina en la sesión 3", "Oficina"},
        {"Oficina on PC3 en la sesión 12", "Oficina"},
        {"Toner on line on Ne02:", "Toner on line"},
        {"Etiquetas:USB001", "Etiquetas:USB001"},
        {"", ""},
    };
    for (const auto& [nom, net] : casos)
        EXPECT_EQ(NetejaNomImpressora(QString::fromUtf8(nom)), QString::fromUtf8(net)) << nom;
    // The first name wins when there is one; an empty one falls back to the second. Either is
    // cleaned the same way.
    EXPECT_EQ(DonaNomImpressora(QString(), QStringLiteral("Actual on Ne00:")), QStringLiteral("Actual"));
    EXPECT_EQ(DonaNomImpressora(QStringLiteral("Otra en la sesión 2"), QStringLiteral("Actual")), QStringLiteral("Otra"));
}

TEST(PrinterDefinitions, TheUsersFieldsOfEitherDefinition)
{
    QMap<QString, QString> camps{
        {"U_NOMIMP", "Oficina laser"}, {"U_MARIZ", " 5"},     {"U_MARSU", "-3"},   {"U_TXGR", "t"},
        {"U_IM_COL", "S"},             {"U_IDLIS", "0"},      {"U_FONTXT", "Courier"},
        {"U_NOMIMP_2", "Gone printer"}, {"U_IDLIS_2", " 2 "}, {"U_PAUTA_2", "N"},  {"U_MEMBR_2", "n"},
        {"U_PAUTA", "S"},
    };
    // Two kinds of absence are told apart. A U_MEMBR or U_PAUTA field that is not in the map gives
    // no value, as when the table lacks the field; other missing names give an empty text, as a
    // blank field would.
    const TM61LectorCamp lector = [&](const QString& parCamp) -> std::optional<QString> {
        if (!camps.contains(parCamp) && (parCamp.startsWith(QLatin1String("U_MEMBR")) || parCamp.startsWith(QLatin1String("U_PAUTA"))))
            return std::nullopt;
        return camps.value(parCamp);
    };
    // The list names the printer with its port and the user's field without it, so the match has
    // to be made on cleaned names.
    const QStringList impressores{QStringLiteral("Oficina laser on Ne01:"), QStringLiteral("Color planta 2")};
    const TM61DefImpre primera = DefinicioDeCamps(0, lector, impressores);
    EXPECT_EQ(primera.NomImpressora, QStringLiteral("Oficina laser"));
    EXPECT_EQ(primera.DesplEsquerre, 5);
    EXPECT_EQ(primera.DesplSuperior, -3);
    EXPECT_TRUE(primera.ModeText);
    EXPECT_TRUE(primera.Color);
    EXPECT_EQ(primera.IdiomaLlistats, 1) << "\"U_IDLIS\" 0 gives language 1";
    EXPECT_EQ(primera.FontText, QStringLiteral("Courier"));
    EXPECT_TRUE(primera.Pauta);
    EXPECT_TRUE(primera.Membret) << "no U_MEMBR field: letterhead on";
    // Definition 1 reads the fields ending in _2, definition 0 those without an ending.
    const TM61DefImpre segona = DefinicioDeCamps(1, lector, impressores);
    EXPECT_EQ(segona.NomImpressora, QString()) << "a printer that is gone empties the name";
    EXPECT_EQ(segona.IdiomaLlistats, 2);
    EXPECT_FALSE(segona.Pauta);
    EXPECT_FALSE(segona.Membret);
    for (const char* text : {"", "0", "-4", "x"})
        EXPECT_EQ(DonaEnterCampPositiu(QString::fromLatin1(text)), 1) << text;
}

TEST(PrinterDefinitions, ShiftsOfTheDesignedMargins)
{
    TM61DefImpre d;
    d.DesplEsquerre = 5;
    d.DesplSuperior = 3;
    // 1 cm = 567 twips (rounded); the margins come back in centimetres.
    const TM61MargesDissenyats disseny{1134, 567, 1701, 2268};
    // The shifts are in millimetres: left shift 5 adds 0.5 cm to the left margin and takes it from
    // the right, so the printed width stays. Top shift 3 takes 0.3 cm from the top and gives it to
    // the bottom.
    const TM61MargesInforme vertical = CalculaMargesInforme(d, false, disseny);
    EXPECT_NEAR(vertical.Esquerre, 2.0004 + 0.5, 1e-3);
    EXPECT_NEAR(vertical.Dret, 1.0002 - 0.5, 1e-3);
    EXPECT_NEAR(vertical.Superior, 3.0006 - 0.3, 1e-3);
    EXPECT_NEAR(vertical.Inferior, 4.0008 + 0.3, 1e-3);
    EXPECT_EQ(vertical.DesplacamentH, 5);
    EXPECT_EQ(vertical.DesplacamentV, 3);
    // Landscape: the shifts swap, and the bottom moves by half the left shift (5 halved to 2).
    const double inferiorDissenyat = CalculaMargesInforme(TM61DefImpre{}, true, disseny).Inferior;
    const TM61MargesInforme apaisat = CalculaMargesInforme(d, true, disseny);
    EXPECT_NEAR(apaisat.Inferior - inferiorDissenyat, 0.2, 1e-9);
    EXPECT_NEAR(apaisat.Esquerre, 2.0004 + 0.3, 1e-3);
    EXPECT_NEAR(apaisat.Superior, 3.0006 - 0.5, 1e-3);
    d.DesplEsquerre = -5;
    // -5 halved is -2, as integer division in C++ cuts towards zero; rounding down would give -3
    // and a bottom moved by -0.3.
    EXPECT_NEAR(CalculaMargesInforme(d, true, disseny).Inferior - inferiorDissenyat, -0.2, 1e-9);
    // The fixed-margins values.
    d.DesplEsquerre = 5;
    // Left and right take the positive value, top and bottom the negative one. Left then starts
    // from 0 and gets its 0.5, top loses 0.3 from its fixed start, and right and bottom are
    // exactly 0 with no shift.
    const TM61MargesInforme fixos =
        CalculaMargesInforme(d, false, {kMargeFixTwips, kMargeFixTwips, -kMargeFixTwips, -kMargeFixTwips});
    EXPECT_TRUE(fixos.MargesFixos);
    EXPECT_TRUE(fixos.SuperiorFix);
    EXPECT_DOUBLE_EQ(fixos.Esquerre, 0.5);
    EXPECT_DOUBLE_EQ(fixos.Dret, 0);
    EXPECT_NEAR(fixos.Superior, 0.84666666666666666664 - 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(fixos.Inferior, 0);
}

TEST(PrinterDefinitions, WhatTheInfoShowsOfAConfiguration)
{
    const auto texte = [](int parNumero) { return QStringLiteral("t%1").arg(parNumero); };
    TW14ConfiguracioImpressora c;
    c.NomDispositiu = QStringLiteral("Oficina laser on Ne01:");
    c.Orientacio = 2;
    c.Paper = 9;
    c.Qualitat = -3;
    TW14InfoPrinter info;
    OmpleInfoImpressora(c, info, texte);
    EXPECT_EQ(info.NomImpressora, QStringLiteral("Oficina laser"));
    EXPECT_EQ(info.Orientacio, QStringLiteral("t647"));
    EXPECT_EQ(info.Paper, QStringLiteral("t40329"));
    EXPECT_EQ(info.Qualitat, QStringLiteral("t663"));
    c.Orientacio = 1;
    // A negative quality picks a text; a positive one is a resolution, shown in front of text 665.
    c.Qualitat = 600;
    c.Paper = 256;
    // Paper 256 is looked up by its size: with no length set yet the lookup answers 0 and text
    // 40313 is shown; with 3048 it answers 3 and text 40316 is.
    OmpleInfoImpressora(c, info, texte, [](int parLlargada, int) { return parLlargada == 3048 ? 3 : 0; });
    EXPECT_EQ(info.Orientacio, QStringLiteral("t646"));
    EXPECT_EQ(info.Qualitat, QStringLiteral("600t665"));
    EXPECT_EQ(info.Paper, QStringLiteral("t40313"));
    c.LlargadaPaper = 3048;
    OmpleInfoImpressora(c, info, texte, [](int parLlargada, int) { return parLlargada == 3048 ? 3 : 0; });
    EXPECT_EQ(info.Paper, QStringLiteral("t40316"));
    // A configuration without a printer shows nothing.
    c.NomDispositiu.clear();
    // info still holds the previous call's texts, so an empty orientation shows that the call
    // clears them.
    OmpleInfoImpressora(c, info, texte);
    EXPECT_EQ(info.Orientacio, QString());
    // Assign copies the whole configuration.
    TW14ConfiguracioImpressora copia;
    c.Definicio.NomImpressora = QStringLiteral("Color planta 2");
    c.ExtraDispositiu = QByteArray("\x01\x02", 2);
    copia.Assign(c);
    EXPECT_EQ(copia.Definicio.NomImpressora, QStringLiteral("Color planta 2"));
    EXPECT_EQ(copia.ExtraDispositiu, c.ExtraDispositiu);
    EXPECT_EQ(copia.Paper, 256);
}

}  // namespace
