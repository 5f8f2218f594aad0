// The on-screen keyboard's rules: design places, the captions of both sets and of the pocket
// pages, the places of the flat, scaled and pocket layouts, and what each key's click asks for.

#include "M61TECVF.Regles.h"

#include <gtest/gtest.h>

namespace {

QRect Disseny(const QString& parNom)
{
    for (const TTeclaTECVF& tecla : TeclesTeclatComplet())
        if (tecla.Nom == parNom)
            return tecla.Disseny;
    return QRect();
}

TEST(KeyboardLayout, FiftyTwoKeysInFiveRowsAndThirtyFourPocketKeys)
{
    ASSERT_EQ(TeclesTeclatComplet().size(), 52);
    EXPECT_EQ(TeclesTeclatComplet().first().Nom, QStringLiteral("SpeedButtonAOPETITES"));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButton0")), QRect(454, 11, 44, 44));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButtonP")), QRect(429, 55, 44, 44));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButtonINTRO")), QRect(602, 55, 88, 88));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButtonL")), QRect(407, 99, 44, 44));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButtonM")), QRect(341, 143, 44, 44));
    EXPECT_EQ(Disseny(QStringLiteral("SpeedButtonESPAI")), QRect(187, 187, 220, 44));
    ASSERT_EQ(TeclesTeclatPOD().size(), 34);
    EXPECT_EQ(TeclesTeclatPOD().last(), QStringLiteral("SB38"));
}

TEST(KeyboardLayout, TheTwoCharacterSets)
{
    const struct {
        const char* Tecla;
        const char* Majuscules;
        const char* Minuscules;
    } casos[] = {{"SpeedButtonAOPETITES", "º", "ª"}, {"SpeedButton1", "1", "!"},   {"SpeedButton2", "2", "\""},
                 {"SpeedButton3", "3", "·"},         {"SpeedButton0", "0", "="},   {"SpeedButtonAPOSTROF", "'", "?"},
                 {"SpeedButtonADMIRACIOCT", "¡", "¿"}, {"SpeedButtonQ", "Q", "q"},  {"SpeedButtonMES", "[", "+"},
                 {"SpeedButtonMULTIPLICA", "]", "*"}, {"SpeedButtonENYE", "Ñ", "ñ"}, {"SpeedButtonCTRENCADA", "Ç", "ç"},
                 {"SpeedButtonCOMA", ",", ";"},      {"SpeedButtonPUNT", ".", ":"}, {"SpeedButtonMENYS", "-", "_"},
                 {"SpeedButtonESC", "ESC", "ESC"},   {"SpeedButtonESPAI", " ", " "}, {"SpeedButtonRETRO", "", ""},
                 {"SpeedButtonMAYUS1", "", ""}};
    for (const auto& cas : casos) {
        const QString tecla = QString::fromLatin1(cas.Tecla);
        EXPECT_EQ(CaptionTeclaComplet(tecla, true), QString::fromUtf8(cas.Majuscules)) << cas.Tecla;
        EXPECT_EQ(CaptionTeclaComplet(tecla, false), QString::fromUtf8(cas.Minuscules)) << cas.Tecla;
    }
}

TEST(KeyboardLayout, ThePocketPages)
{
    auto fila = [](int parFila, TPaginaPOD parPagina, bool parMajuscules) {
        QString text;
        for (int c = 0; c < 10; ++c)
            text += CaptionTeclaPOD(QStringLiteral("SB%1%2").arg(parFila).arg(c), parPagina, parMajuscules);
        return text;
    };
    EXPECT_EQ(fila(0, TPaginaPOD::Lletres, true), QStringLiteral("QWERTYUIOP"));
    EXPECT_EQ(fila(2, TPaginaPOD::Lletres, false), QStringLiteral("zxcvbnmñç"));
    EXPECT_EQ(fila(1, TPaginaPOD::Numeros, true), QStringLiteral("-/:;()€&@"));
    EXPECT_EQ(fila(2, TPaginaPOD::Numeros, true), QStringLiteral(".,º¿?¡!'\""));
    EXPECT_EQ(fila(0, TPaginaPOD::Simbols, true), QStringLiteral("[]{}#%^*+="));
    EXPECT_EQ(fila(1, TPaginaPOD::Simbols, true), QStringLiteral("_\\|ª<>$£¥"));
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB30"), TPaginaPOD::Lletres, true), QString());
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB30"), TPaginaPOD::Numeros, true), QStringLiteral("#+="));
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB30"), TPaginaPOD::Simbols, true), QStringLiteral("123"));
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB31"), TPaginaPOD::Lletres, false), QStringLiteral("123"));
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB31"), TPaginaPOD::Simbols, false), QStringLiteral("Abc"));
    EXPECT_EQ(CaptionTeclaPOD(QStringLiteral("SB33"), TPaginaPOD::Numeros, false), QStringLiteral(" "));
    for (const char* sense : {"SB19", "SB29", "SB38"})
        EXPECT_EQ(CaptionTeclaPOD(QString::fromLatin1(sense), TPaginaPOD::Numeros, true), QString()) << sense;
}

TEST(KeyboardLayout, ScaledFlatAndPocketPlaces)
{
    // A key at 58, 11 on a window 1,420 x 484 (D = 2 x 11 + 5 x 44).
    EXPECT_EQ(RectangleTeclaEscalada(QRect(58, 11, 44, 44), 1420, 484, 242), QRect(116, 22, 88, 88));
    // Flat keys on a window 705 wide: cw 47, ch H div 5; row r lies r x (cw div 2) to the right.
    EXPECT_EQ(RectanglePanellPla(QStringLiteral("SpeedButtonQ"), QRect(33, 55, 44, 44), 705, 250),
              QRect(25, 50 + 2 - 1, 47, 50));
    EXPECT_EQ(RectanglePanellPla(QStringLiteral("SpeedButtonAOPETITES"), QRect(14, 11, 44, 44), 705, 250),
              QRect(2, 2, 47, 50));
    EXPECT_EQ(RectanglePanellPla(QStringLiteral("SpeedButtonZ"), QRect(77, 143, 44, 44), 705, 250),
              QRect(0 + 3 * 23 + 2 - 1, 3 * 50 + 2 - 3, 47, 50));
    // Backspace, Enter and Esc keep to the right edge.
    EXPECT_EQ(RectanglePanellPla(QStringLiteral("SpeedButtonINTRO"), QRect(602, 55, 88, 88), 705, 250),
              QRect(705 - 2 * 47 - 2, 51, 94, 100));
    // Pocket keys on 498 x 241: cw 49, ch 60, the last column and Enter 8 wider.
    EXPECT_EQ(RectangleTeclaPOD(QStringLiteral("SB00"), 498, 241), QRect(0, 0, 49, 60));
    EXPECT_EQ(RectangleTeclaPOD(QStringLiteral("SB09"), 498, 241), QRect(441, 0, 57, 60));
    EXPECT_EQ(RectangleTeclaPOD(QStringLiteral("SB31"), 498, 241), QRect(49, 180, 98, 60));
    EXPECT_EQ(RectangleTeclaPOD(QStringLiteral("SB33"), 498, 241), QRect(147, 180, 245, 60));
    EXPECT_EQ(RectangleTeclaPOD(QStringLiteral("SB38"), 498, 241), QRect(392, 180, 106, 60));
    EXPECT_EQ(AlcadaPOD(QStringLiteral("S"), 241), 240);
    EXPECT_EQ(AlcadaPOD(QStringLiteral("B"), 241), 182);
    EXPECT_EQ(AlcadaPOD(QStringLiteral("SB"), 241), 241);
}

TEST(KeyboardLayout, WhatAClickAsksFor)
{
    const struct {
        const char* Tecla;
        const char* Caption;
        const char* SB00;
        TAccioTecla Accio;
        ushort Codi;
    } casos[] = {{"SpeedButtonRETRO", "", "Q", TAccioTecla::Caracter, 8},
                 {"SB19", "", "1", TAccioTecla::Caracter, 8},
                 {"SpeedButtonINTRO", "", "Q", TAccioTecla::Caracter, 13},
                 {"SB38", "", "Q", TAccioTecla::Caracter, 13},
                 {"SpeedButtonESC", "ESC", "Q", TAccioTecla::Caracter, 27},
                 {"SB29", "", "Q", TAccioTecla::Caracter, 27},
                 {"SpeedButtonMAYUS2", "", "Q", TAccioTecla::CanviaMajuscules, 0},
                 {"SB30", "", "q", TAccioTecla::CanviaMajuscules, 0},
                 {"SB30", "#+=", "1", TAccioTecla::PaginaSimbols, 0},
                 {"SB30", "123", "[", TAccioTecla::PaginaNumeros, 0},
                 {"SB31", "Abc", "1", TAccioTecla::PaginaLletres, 0},
                 {"SB31", "Abc", "[", TAccioTecla::PaginaNumeros, 0},
                 {"SB31", "123", "Q", TAccioTecla::PaginaNumeros, 0},
                 {"SpeedButtonQ", "q", "Q", TAccioTecla::Caracter, 'q'},
                 {"SB16", "€", "1", TAccioTecla::Caracter, 0x20AC},
                 {"SpeedButtonESPAI", " ", "Q", TAccioTecla::Caracter, ' '},
                 // A key without caption sends a blank.
                 {"SpeedButtonX", "", "Q", TAccioTecla::Caracter, ' '}};
    for (const auto& cas : casos) {
        const TClicTecla clic = DonaClicTecla(QString::fromLatin1(cas.Tecla), QString::fromUtf8(cas.Caption),
                                              QString::fromUtf8(cas.SB00));
        EXPECT_EQ(clic.Accio, cas.Accio) << cas.Tecla << " " << cas.Caption;
        EXPECT_EQ(clic.Codi, cas.Codi) << cas.Tecla << " " << cas.Caption;
    }
    EXPECT_EQ(NomTeclaDePanell(QStringLiteral("PSpeedButtonQ")), QStringLiteral("SpeedButtonQ"));
    EXPECT_EQ(NomTeclaDePanell(QStringLiteral("SpeedButtonP")), QStringLiteral("SpeedButtonP"));
}

}  // namespace
