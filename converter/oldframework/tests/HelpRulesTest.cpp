// The old help viewer's rules: the floating window's place and the one it stores, the button
// bar, the help number of a link between pages and what a clicked link does.

#include "M61HELP3F.Regles.h"

#include <gtest/gtest.h>

namespace {

const QList<tM61MonitorAjuda> kMonitorsAjuda = {{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)},
                                               {QRect(1280, 200, 1024, 768), QRect(1280, 200, 1024, 738)}};

TEST(HelpPlacementRules, StoredPlaceOrTheLeftHalfOfTheActiveWorkArea)
{
    std::array<qint32, 10> posicio{};
    // Nothing stored, or a width or height of 0: the left half of the active monitor's work area.
    EXPECT_EQ(DonaLlocAjudaFlotant(posicio, kMonitorsAjuda, 0, 1), QRect(1280, 200, 512, 738));
    posicio = {2, 0, 0, 0, 5000};
    EXPECT_EQ(DonaLlocAjudaFlotant(posicio, kMonitorsAjuda, 0, 0), QRect(0, 0, 640, 984));
    // Monitor 0 is the main window's; one beyond the count is the last; the top is the monitor's
    // share alone (its top edge is not added).
    posicio = {0, 4999, 4999, 4999, 4999};
    EXPECT_EQ(DonaLlocAjudaFlotant(posicio, kMonitorsAjuda, 1, 0), QRect(1280 + 511, 383, 511, 383));
    posicio = {9, 0, 0, 9999, 9999};
    EXPECT_EQ(DonaLlocAjudaFlotant(posicio, kMonitorsAjuda, 0, 0), QRect(1280, 0, 1024, 768));
    // What is stored gives the same place back.
    const QRect finestra(1280 + 300, 400, 500, 300);
    GuardaLlocAjudaFlotant(posicio, finestra, kMonitorsAjuda, 1, 0);
    EXPECT_EQ(posicio[0], 2);
    const QRect tornada = DonaLlocAjudaFlotant(posicio, kMonitorsAjuda, 0, 0);
    EXPECT_LE(std::abs(tornada.left() - finestra.left()), 1);
    EXPECT_LE(std::abs(tornada.top() - finestra.top()), 1);
    EXPECT_LE(std::abs(tornada.width() - finestra.width()), 1);
    GuardaLlocAjudaFlotant(posicio, QRect(10, 10, 640, 512), kMonitorsAjuda, 0, 0);
    EXPECT_EQ(posicio[0], 0);
    EXPECT_EQ(posicio[3], 4999);
}

TEST(HelpPlacementRules, ButtonBarGapsAndTheFontButtonWhileItFits)
{
    // 6 x 34 + 19 + 16 = 239: wider bars keep the 14-pixel gap after the search button.
    const tM61BarraAjuda ampla = DisposaBarraAjuda(400, 138, 34, 19);
    EXPECT_EQ(ampla.LeftDock, 379);
    EXPECT_EQ(ampla.LeftImpre, 152);
    EXPECT_EQ(ampla.LeftFont, 186);
    EXPECT_TRUE(ampla.FontVisible);
    const tM61BarraAjuda estreta = DisposaBarraAjuda(239, 138, 34, 19);
    EXPECT_EQ(estreta.LeftImpre, 138);
    EXPECT_TRUE(estreta.FontVisible);  // 172 + 34 + 2 < 218
    EXPECT_FALSE(DisposaBarraAjuda(220, 138, 34, 19).FontVisible);
}

TEST(HelpLinkRules, NumberALinkBetweenPagesAsksFor)
{
    const struct {
        const char* nom;
        int numero;
        bool contingut;
    } casos[] = {{"idh_00000.htm", 0, true}, {"idh_00456.htm#IDH_00789", 789, false}, {"idh_01200.htm", 1200, false},
                 {"file:///x/idh_19000.htm", 19000, false}, {"https://x.es/", 0, false}, {"idh_00000.htm#x", 0, false}};
    for (const auto& c : casos) {
        bool contingut = true;
        EXPECT_EQ(NumeroAjudaEnllac(QString::fromLatin1(c.nom), &contingut), c.numero) << c.nom;
        EXPECT_EQ(contingut, c.contingut) << c.nom;
    }
}

TEST(HelpLinkRules, WhatAClickedLinkDoes)
{
    const QString web = QStringLiteral("https://www.veltrona.es");
    auto interpreta = [&](const QString& parAdreca, const QString& parDocument = {}, int parIdioma = 1) {
        return InterpretaEnllacAjuda(parAdreca, parAdreca, parDocument, web, parIdioma, QStringLiteral("TRANSTX"),
                                     QStringLiteral("1234"));
    };
    tM61EnllacAjuda e = interpreta(QStringLiteral("https://www.veltrona.es/cursos.html"));
    EXPECT_EQ(e.Accio, tM61AccioEnllac::Navegador);
    EXPECT_EQ(e.Adreca, QStringLiteral("https://www.veltrona.es/cursos.html"));
    // A web page is opened as the page writes it, not expanded.
    e = InterpretaEnllacAjuda(QStringLiteral("cursos.htm"), web + QStringLiteral("/cursos.htm"), {}, web, 1, {}, {});
    EXPECT_EQ(e.Adreca, QStringLiteral("cursos.htm"));
    EXPECT_EQ(interpreta(QStringLiteral("https://www.veltrona.es/formacion.php?a=1")).Adreca,
              QStringLiteral("https://www.veltrona.es/formacion.php?a=1&nreg=1234"));
    EXPECT_EQ(interpreta(QStringLiteral("https://www.veltrona.es/q9complementos.php"), {}, 2).Adreca,
              QStringLiteral("https://www.veltrona.es/q9complementos.php?idi=cat&prg=TRANSTX&nreg=1234"));
    EXPECT_EQ(interpreta(QStringLiteral("https://altre.es/x.html")).Accio, tM61AccioEnllac::NoTractat);
    EXPECT_EQ(interpreta(QStringLiteral("idh_00100.htm")).Accio, tM61AccioEnllac::NoTractat);

    const QString pagina = QStringLiteral(
        "<object id=hhctrl_1 type=\"x\"><param name=\"Item1\" value=\",#?tagmenu=10102&tagsheet=3&tagfocus=4#,\">"
        "</object><object id=hhctrl_2><param name=\"Item1\" value=\",C:\\VELTR\\ASPQ9.exe, /s \"></object>"
        "<object id=hhctrl_3><param value=\",#M61USLIS#,\"></object>"
        "<object id=hhctrl_4><param value=\",#PANELCONTROL_AGREGARQUITARPROGRAMAS#,\"></object>"
        "<object id=hhctrl_5><param value=\",#OTRA#,\"></object>");
    e = interpreta(QStringLiteral("javascript:hhctrl_1.hhclick()"), pagina);
    EXPECT_EQ(e.Accio, tM61AccioEnllac::VesA);
    EXPECT_EQ(e.Ordre, QStringLiteral("#?tagmenu=10102&tagsheet=3&tagfocus=4#"));
    e = interpreta(QStringLiteral("javascript:hhctrl_2.hhclick()"), pagina);
    EXPECT_EQ(e.Accio, tM61AccioEnllac::Programa);
    EXPECT_EQ(e.Programa, QStringLiteral("C:\\VELTR\\ASPQ9.EXE"));
    EXPECT_EQ(e.Arguments, QStringLiteral("/s"));
    EXPECT_EQ(interpreta(QStringLiteral("javascript:hhctrl_3.hhclick()"), pagina).Accio, tM61AccioEnllac::LlistaUsuaris);
    EXPECT_EQ(interpreta(QStringLiteral("javascript:hhctrl_4.hhclick()"), pagina).Accio, tM61AccioEnllac::PanellControl);
    EXPECT_EQ(interpreta(QStringLiteral("javascript:hhctrl_5.hhclick()"), pagina).Accio, tM61AccioEnllac::CapAccio);
    EXPECT_EQ(interpreta(QStringLiteral("javascript:hhctrl_9.hhclick()"), pagina).Accio, tM61AccioEnllac::CapAccio);
}

}  // namespace
