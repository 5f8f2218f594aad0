// Where the old print dialogs open and the paper size a set-up leaves in the configuration; the
// services window's rules: what a user may use, the day counts it accepts and stores.

#include "M61PRNDL.Regles.h"
#include "M61SERV.Regles.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintDialogRules, Placement)
{
    EXPECT_EQ(LlocDialegImpressio(QRect(0, 0, 1024, 738), QSize(400, 220)), QPoint(622, 516));
    EXPECT_EQ(LlocDialegImpressio(QRect(1280, 30, 1024, 738), QSize(400, 220)), QPoint(1902, 546));
    struct Cas {
        QRect Principal;
        QPoint Lloc;
    };
    const Cas casos[] = {
        {QRect(100, 80, 700, 500), QPoint(100 + 700 - 400 - 2, 80 + 500 - 220 - 2)},
        // Below the screen, or hidden above it: counted from the top.
        {QRect(0, 900, 1024, 738), QPoint(622, 516)},
        {QRect(0, -10000, 1024, 738), QPoint(622, 516)},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(LlocDialegImpressio1024(c.Principal, 768, QSize(400, 220), 2), c.Lloc) << c.Principal.y();
    EXPECT_EQ(MargeDialegImpressio1024(true), 2);
    EXPECT_EQ(MargeDialegImpressio1024(false), 6);
}

TEST(PrintDialogRules, PaperSizeAfterASetUp)
{
    EXPECT_EQ(MidaPaperConfiguracio(QSize(2100, 2970), false), QSize(2100, 2970));
    // Landscape: the physical width is the length.
    EXPECT_EQ(MidaPaperConfiguracio(QSize(2970, 2100), true), QSize(2100, 2970));
    EXPECT_EQ(TwipsAMm10(11906), 2100);
    EXPECT_EQ(TwipsAMm10(1440), 254);
}

TEST(ServicesRules, WhatAUserMayUse)
{
    struct Cas {
        const char* Instalador;
        int Nivell10262;
        bool Actualitzable;
        bool Cerca;
    };
    const Cas casos[] = {
        {"", 3, true, false},
        {"INSTTXO.EXE", 3, true, true},
        {"INSTTXO.EXE", 1, true, false},
        {"INSTTXO.EXE", 3, false, false},
    };
    for (const Cas& c : casos) {
        const TM61EstatServeis estat =
            DonaEstatServeis(QString::fromLatin1(c.Instalador), c.Nivell10262, c.Actualitzable);
        EXPECT_EQ(estat.CercaAutomatica, c.Cerca) << c.Instalador << " " << c.Nivell10262;
        // The maker's Windows programs are never offered.
        EXPECT_FALSE(estat.AssistenciaRemota);
        EXPECT_FALSE(estat.Desinstalar);
    }
}

TEST(ServicesRules, DayCounts)
{
    const std::pair<const char*, bool> valids[] = {{"4", false}, {"5", true}, {"365", true}, {"366", false},
                                                   {"", false},  {" ", false}, {"07", true}};
    for (const auto& [text, valid] : valids)
        EXPECT_EQ(DiasValida(QString::fromLatin1(text)), valid) << text;
    EXPECT_EQ(DiesCercaADesar(QStringLiteral("0")), 7);
    EXPECT_EQ(DiesCercaADesar(QString()), 7);
    EXPECT_EQ(DiesCercaADesar(QStringLiteral("30")), 30);
    EXPECT_EQ(NomPaginaPrograma(QStringLiteral("KESTRO7P")), QStringLiteral("KESTRO7"));
    EXPECT_EQ(NomPaginaPrograma(QStringLiteral("TAXORA7")), QStringLiteral("TAXORA7"));
}

}  // namespace
