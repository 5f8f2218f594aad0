// The rules of the log-in and of applying the logged-in user that need no window: the layout a
// screen and terminal get, the language, colour, company and switch conversions of the users
// file's values, the safe help placements and the agenda's rules.

#include "M61AGE.Regles.h"
#include "M61IDUS.Regles.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

namespace {

// One row of the layout table. Nom becomes part of the test's name, so it has to be unique and
// made of letters and digits only, as GoogleTest requires.
struct TCasDisposicio {
    const char* Nom;
    int Amplada;
    const char* Modul;
    const char* Terminal;
    bool PDA, SB, Remota;
    TM61DisposicioIdus Esperada;
};

class LoginLayout : public ::testing::TestWithParam<TCasDisposicio> {};

TEST_P(LoginLayout, FollowsTheScreenAndTerminalInItsOrder)
{
    const TCasDisposicio& c = GetParam();
    TM61PantallaIdus p;
    p.Amplada = c.Amplada;
    // The height is the same in every case, so the layouts expected here differ only by width,
    // terminal and modes.
    p.Alcada = 768;
    p.CodiModul = QLatin1String(c.Modul);
    p.TipusTerminal = QLatin1String(c.Terminal);
    p.ModePDA = c.PDA;
    p.ModeSB = c.SB;
    p.SessioRemota = c.Remota;
    EXPECT_EQ(TriaDisposicioIdus(p), c.Esperada);
}

// Several rows meet more than one condition, so they fix which one wins. PDA mode gives the
// hand-held layout up to and including 640 and is ignored at 800. An SB terminal gets the full
// screen in a remote session and 320x480 in a local one, while a remote session 320 wide gets
// 320x480 without being SB.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginLayout,
    ::testing::Values(TCasDisposicio{"HandHeld240", 240, "TX", "N", false, false, false, TM61DisposicioIdus::Ma},
                      TCasDisposicio{"PdaAt640", 640, "DU", "P", true, false, false, TM61DisposicioIdus::Ma},
                      TCasDisposicio{"PdaAbove640IsNotHandHeld", 800, "DU", "P", true, false, false, TM61DisposicioIdus::Escriptori},
                      TCasDisposicio{"Wide480", 480, "TX", "N", false, false, false, TM61DisposicioIdus::Ample480},
                      TCasDisposicio{"SbRemote", 1024, "SV", "SB", false, true, true, TM61DisposicioIdus::SBPantallaCompleta},
                      TCasDisposicio{"SbLocalTerminal", 1024, "DU", "S", false, true, false, TM61DisposicioIdus::SB320x480},
                      TCasDisposicio{"Remote320", 320, "TX", "N", false, false, true, TM61DisposicioIdus::SB320x480},
                      TCasDisposicio{"Desktop", 1024, "TX", "N", false, false, false, TM61DisposicioIdus::Escriptori}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST(LoginTexts, TheDesktopAndHandHeldLinesAndKeyboards)
{
    // The lines are joined with a bar so that the place of the line break is checked too: the
    // desktop text breaks before "su" and the hand-held one after "si".
    EXPECT_EQ(LiniesTexteIdus(TM61DisposicioIdus::Escriptori).join(u'|'),
              QStringLiteral("Entre la letra de su {b}Código de Usuario{n} y, si es necesario, también |"
                             "su {b}Clave de Entrada{n} :"));
    EXPECT_EQ(LiniesTexteIdus(TM61DisposicioIdus::Ma).join(u'|'),
              QStringLiteral("Entre la letra de su {b}Código de Usuario{n} y, si|es necesario, su {b}Clave de Entrada{n}:"));
    EXPECT_EQ(TeclatDisposicioIdus(TM61DisposicioIdus::Ma), 3);
    EXPECT_EQ(TeclatDisposicioIdus(TM61DisposicioIdus::Ample480), 4);
    EXPECT_EQ(TeclatDisposicioIdus(TM61DisposicioIdus::SB320x480), 5);
    EXPECT_EQ(TeclatDisposicioIdus(TM61DisposicioIdus::Escriptori), 0);
    EXPECT_TRUE(DonaCodiUsuariAutomatic().isEmpty());
    // The limit is reached at the third attempt: two are still accepted.
    EXPECT_FALSE(SuperaIntentsIdus(2));
    EXPECT_TRUE(SuperaIntentsIdus(3));
}

TEST(UserValues, LanguageColoursAndCompany)
{
    EXPECT_EQ(DonaIdiomaUsuari(QStringLiteral("02")), 2);
    // Both "00" and an empty value fall back to language 1.
    EXPECT_EQ(DonaIdiomaUsuari(QStringLiteral("00")), 1);
    EXPECT_EQ(DonaIdiomaUsuari(QString()), 1);
    // A leading 80 marks a Windows system colour, returned as its negative index: 80000008 gives
    // -8. Without that mark the text is read as a plain hexadecimal colour. Text that isn't
    // hexadecimal, or is empty, gives no value, so the caller can tell it from black, which is 0.
    EXPECT_EQ(DescodificaColorUsuari(QStringLiteral("80000008")), -8);
    EXPECT_EQ(DescodificaColorUsuari(QStringLiteral("00E1FFFF")), 0xE1FFFF);
    EXPECT_EQ(DescodificaColorUsuari(QStringLiteral("verde")), std::nullopt);
    EXPECT_EQ(DescodificaColorUsuari(QString()), std::nullopt);
    // A one-digit company is trimmed and filled with a zero, so "5 " gives "05". A blank company
    // stays blank and must not become "00".
    EXPECT_EQ(DonaEmpresaUsuari(QStringLiteral("5 ")), QStringLiteral("05"));
    EXPECT_EQ(DonaEmpresaUsuari(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(DonaEmpresaUsuari(QStringLiteral("  ")), QStringLiteral("  "));
}

TEST(UserValues, HelpPlacementsAreMadeSafe)
{
    using P = std::array<qint32, 5>;
    // A refused placement keeps its first value and has the other four set to 0. With the same
    // second argument, a fourth value of 300 or -5 is refused; with 800 there and 90 last, a third
    // value of 420 is accepted and 300 is not. In the second case only the first value changes,
    // from 3 to 0.
    EXPECT_EQ(PosicioAjudaSegura(P{1, 100, 50, 300, 600}, 1), (P{1, 0, 0, 0, 0}));
    EXPECT_EQ(PosicioAjudaSegura(P{3, 100, 50, 500, 600}, 2), (P{0, 100, 50, 500, 600}));
    EXPECT_EQ(PosicioAjudaSegura(P{1, 0, 0, -5, 600}, 1), (P{1, 0, 0, 0, 0}));
    EXPECT_EQ(PosicioAjudaSegura(P{1, 0, 420, 800, 90}, 1), (P{1, 0, 420, 800, 90}));
    EXPECT_EQ(PosicioAjudaSegura(P{1, 0, 300, 800, 90}, 1), (P{1, 0, 0, 0, 0}));
}

TEST(UserValues, StartSwitches)
{
    EXPECT_EQ(DonaTagFinestraInicial({QStringLiteral("/VENTANA:10124")}), 10124);
    EXPECT_EQ(DonaTagFinestraInicial({QStringLiteral("/X")}), 0);
    // The year picks between two sets of window numbers: for 2009, 10147 becomes 10124 and 10148
    // becomes 10128, while for 2010 10124 becomes 10147. A number that already suits the year is
    // returned as it is.
    EXPECT_EQ(TagFinestraPerAny(10147, 2009), 10124);
    EXPECT_EQ(TagFinestraPerAny(10148, 2009), 10128);
    EXPECT_EQ(TagFinestraPerAny(10124, 2010), 10147);
    EXPECT_EQ(TagFinestraPerAny(10124, 2009), 10124);
    // When the switch is repeated the first one counts. A year without four digits, such as 18,
    // gives 0, the same as no switch.
    EXPECT_EQ(DonaExerciciACrear({QStringLiteral("/CREAREJERCICIO:2018"), QStringLiteral("/CREAREJERCICIO:2019")}), 2018);
    EXPECT_EQ(DonaExerciciACrear({QStringLiteral("/CREAREJERCICIO:18")}), 0);
}

TEST(AgendaRules, WhenItShowsAndWhoRectifies)
{
    EXPECT_FALSE(AgendaEsMostraDespresObrir(QStringLiteral("    "), false));
    // A lone dot depends on the flag: with true it stays hidden, with false it shows. Text made
    // only of blanks does not show.
    EXPECT_FALSE(AgendaEsMostraDespresObrir(QStringLiteral(" . "), true));
    EXPECT_TRUE(AgendaEsMostraDespresObrir(QStringLiteral("x"), false));
    EXPECT_TRUE(AgendaEsMostraDespresObrir(QStringLiteral("."), false));
    EXPECT_FALSE(AgendaEditable(true, true, false));
    EXPECT_TRUE(AgendaEditable(true, true, true));
    EXPECT_FALSE(AgendaEditable(false, false, true));
    // A line of 100 letters is cut at 80 and the rest is dropped, not carried to a new line. Both
    // kinds of line ending are accepted, and the final one adds no empty line, so two lines
    // remain.
    const QStringList linies = LiniesImpressioAgenda(QString(100, QLatin1Char('a')) + QStringLiteral("\r\nsegunda\n"));
    ASSERT_EQ(linies.size(), 2);
    EXPECT_EQ(linies[0], QString(80, QLatin1Char('a')));
    EXPECT_EQ(linies[1], QStringLiteral("segunda"));
}

TEST(AgendaRules, WithoutFullRightsPrnFirstFinishesThenPrints)
{
    // Each call takes the state returned by the one before, so the order of the events matters.
    // Entering the text turns OkSal off and makes Prn finish first; finishing brings OkSal and
    // Rectificar back and clears that mark, so that Prn can print.
    TM61EstatBotonsAgenda e = EstatBotonsAgenda({}, TM61EventAgenda::EntraBoto, 1, QStringLiteral("TX"));
    EXPECT_FALSE(e.Rectificar);
    EXPECT_TRUE(e.Prn);
    e = EstatBotonsAgenda(e, TM61EventAgenda::EntraMemo, 1, QStringLiteral("TX"));
    EXPECT_FALSE(e.OkSal);
    EXPECT_TRUE(e.PrnFinalitza);
    e = EstatBotonsAgenda(e, TM61EventAgenda::Finalitza, 1, QStringLiteral("TX"));
    EXPECT_TRUE(e.OkSal);
    EXPECT_TRUE(e.Rectificar);
    EXPECT_FALSE(e.PrnFinalitza);
    EXPECT_FALSE(EstatBotonsAgenda({}, TM61EventAgenda::EntraBoto, 3, QStringLiteral("JH")).Prn);
}

}  // namespace
