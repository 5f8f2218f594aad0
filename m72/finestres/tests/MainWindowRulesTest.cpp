/*
 * Checks the main window's rules as plain functions of their inputs: caption, header geometry,
 * saved placement, first message and mail timer. The header tests take one input from entrada(),
 * alter a field or two and compare the rectangles that come back; the placement tests read the XML
 * through fill(). Client size and present moment are passed in as values, so no window or clock is
 * involved. The mail request object keeps state, so its checks depend on the calls before them.
 */
#include "MainWindowRules.h"

#include <gtest/gtest.h>

namespace {

// Fields not set here keep the defaults of tM72EntradaCapcalera; a test that needs another value
// sets it on the returned copy.
tM72EntradaCapcalera entrada(int parAmplada, bool parCompacta)
{
    tM72EntradaCapcalera e;
    e.Amplada = parAmplada;
    e.AlcadaClient = 900;
    e.Compacta = parCompacta;
    e.AmpladaLogo = 120;
    e.AlcadaLogo = 26;
    e.AmpladaLEmpresa = 50;
    e.AmpladaLAny = 25;
    e.AmpladaLData = 35;
    e.AmpladaLUsuari = 45;
    return e;
}

// An unknown name gives a null element whose text is empty, so a missing element and an empty one
// look the same to the caller.
QString fill(const QDomDocument& parDocument, const QString& parNom)
{
    return parDocument.documentElement().firstChildElement(parNom).text();
}

}  // namespace

TEST(MainWindowCaption, TextOneProgramAndRevision)
{
    EXPECT_EQ(DonaCaptionPrincipal(QStringLiteral("Taxora 7"), QStringLiteral("TAXORA7"), QStringLiteral("19.1.3")),
              QStringLiteral(" Taxora 7 TAXORA7   \u00B7   Ver. 19.1.3"));
    EXPECT_EQ(DonaCaptionPrincipal(QStringLiteral("T"), QStringLiteral("TAXORA7"), QStringLiteral("19.1.3"),
                                   QStringLiteral("Declaraciones 2017")),
              QStringLiteral(" T TAXORA7, Declaraciones 2017   \u00B7   Ver. 19.1.3"));
}

TEST(MainWindowCaption, AHistoricEditionNamesItsYearInTheUsersLanguage)
{
    EXPECT_EQ(DonaCaptionEdicio(true, QStringLiteral("2017"), 1), QStringLiteral("Declaraciones 2017"));
    EXPECT_EQ(DonaCaptionEdicio(true, QStringLiteral("2017"), 2), QStringLiteral("Declaracions 2017"));
    EXPECT_TRUE(DonaCaptionEdicio(false, QStringLiteral("2018"), 1).isEmpty());
}

TEST(MainWindowHeader, SideLayoutPlacesTilesOnThePanelRows)
{
    const tM72DisposicioCapcalera d = DisposaCapcalera(entrada(1251, false));
    EXPECT_TRUE(d.PanellLateralVisible);
    EXPECT_TRUE(d.UnaLinia);
    EXPECT_FALSE(d.TilesALaCapcalera);
    const QList<int> tops = DonaTopsImatgesTiles();
    ASSERT_EQ(tops.size(), 12);
    // The first image starts at 48. The 34-high tile checked below is centred in its 40 of height,
    // (40 - 34) / 2 = 3, so its top is 51.
    EXPECT_EQ(tops[0], 48);
    // Rows within a group are 46 apart and a new group starts 80 below the last row: 48 + 138 + 80
    // = 266.
    EXPECT_EQ(tops[4], 48 + 3 * 46 + 80);  // F9
    EXPECT_EQ(tops[8], tops[7] + 80);      // F13
    // At the right end of its 188 x 40 image.
    EXPECT_EQ(d.Tiles[0], QRect(151, 51, 33, 34));
    EXPECT_EQ(d.Logo.left(), 1251 - 120 - 3);
    EXPECT_EQ(d.LEmpresa.left(), 6);
    EXPECT_EQ(d.DNumEmp.left(), 6 + 50 + 6);
    EXPECT_EQ(d.DNomEmp.width(), 447);
    EXPECT_EQ(d.DNumEmp.height(), 22);
    EXPECT_EQ(d.DlUsuari.width(), 86);
    ASSERT_TRUE(d.NomUsuariVisible);
    EXPECT_EQ(d.DNomUsuari.width(), d.Logo.left() - d.DNomUsuari.left() - 10 - 6);
}

TEST(MainWindowHeader, CompactLayoutPutsTilesInTheHeaderWithAGapAfterF8)
{
    const tM72DisposicioCapcalera d = DisposaCapcalera(entrada(1250, true));
    EXPECT_FALSE(d.PanellLateralVisible);
    EXPECT_FALSE(d.UnaLinia);
    EXPECT_FALSE(d.BotonsAjudaVisibles);
    ASSERT_EQ(d.Tiles.size(), 8);
    EXPECT_EQ(d.Tiles[0], QRect(2, 3, 34, 34));
    // Tiles stand side by side, 34 each, so the fourth starts at 2 + 102 = 104. The gap of 14 then
    // puts the fifth at 152 instead of 138.
    EXPECT_EQ(d.Tiles[3].left(), 2 + 3 * 34);
    EXPECT_EQ(d.Tiles[4].left(), 2 + 4 * 34 + 14);
    EXPECT_EQ(d.DNumEmp.left(), d.Tiles[7].left() + 34 + 8);
    EXPECT_EQ(d.DNomEmp.width(), 247);
    EXPECT_EQ(d.LEmpresa.left(), d.DNomEmp.left() + 2);
    EXPECT_EQ(d.MidaFontEtiquetes, 7);
    // The sum is used because QRect::right() is left() + width() - 1, one short of the real edge.
    EXPECT_EQ(d.DNomUsuari.left() + d.DNomUsuari.width(), d.Logo.left() - 9);
}

TEST(MainWindowHeader, NarrowNameFieldsGiveWayToTheLogInCode)
{
    // A low monitor with a client width of exactly 1280 keeps the single line even when compact.
    tM72EntradaCapcalera e = entrada(1280, true);
    e.MonitorBaix = true;
    tM72DisposicioCapcalera d = DisposaCapcalera(e);
    EXPECT_TRUE(d.UnaLinia);
    EXPECT_EQ(d.Logo.top(), 0);
    EXPECT_EQ(d.LEmpresa.left(), d.Tiles[7].left() + 34 + 8);

    // Two lines with a period selector that leaves no room: the user name is hidden.
    e = entrada(1024, true);
    e.WidthPeriodeBotonsAdalt = 88;
    d = DisposaCapcalera(e);
    EXPECT_FALSE(d.NomUsuariVisible);
    EXPECT_EQ(d.DlUsuari.left() + d.DlUsuari.width(), d.Logo.left() - 9);

    // The single line on a side-panel window too narrow for the user name.
    e = entrada(1251, false);
    // At this same width the side layout test shows the name; the 250 given to the period is what
    // pushes it out.
    e.WidthPeriode = 250;
    d = DisposaCapcalera(e);
    EXPECT_FALSE(d.NomUsuariVisible);
    EXPECT_EQ(d.DlUsuari.left() + d.DlUsuari.width(), d.Logo.left() - 9);
}

TEST(MainWindowHeader, HelpTilesNeedRoomBelowF16)
{
    // The width stays at 1400, so the height alone changes the result; the limit lies above 800
    // and not above 900.
    tM72EntradaCapcalera e = entrada(1400, false);
    e.AlcadaClient = 800;
    EXPECT_FALSE(DisposaCapcalera(e).BotonsAjudaVisibles);
    e.AlcadaClient = 900;
    EXPECT_TRUE(DisposaCapcalera(e).BotonsAjudaVisibles);
}

TEST(MainWindowPlacement, DocumentIsWrittenAndClamped)
{
    // X is cut to 9999 and Y to -999, four characters each; the size is within range and passes
    // unchanged.
    const QDomDocument d = DocumentPosicioFinestra(false, QRect(12000, -5000, 1300, 900));
    EXPECT_EQ(d.documentElement().tagName(), QStringLiteral("cfg_m72mainform"));
    EXPECT_EQ(fill(d, QStringLiteral("version")), QStringLiteral("40.A"));
    EXPECT_EQ(fill(d, QStringLiteral("WindowState")), QString());
    EXPECT_EQ(fill(d, QStringLiteral("X")), QStringLiteral("9999"));
    EXPECT_EQ(fill(d, QStringLiteral("Y")), QStringLiteral("-999"));
    EXPECT_EQ(fill(d, QStringLiteral("W")), QStringLiteral("1300"));
    EXPECT_EQ(fill(d, QStringLiteral("H")), QStringLiteral("900"));
    EXPECT_EQ(fill(DocumentPosicioFinestra(true, QRect(0, 0, 10, 10)), QStringLiteral("WindowState")),
              QStringLiteral("M"));

    tM72PosicioAjuda ajuda;
    ajuda.Acoblada = true;
    ajuda.Monitor = 2;
    ajuda.X = 10, ajuda.Y = 20, ajuda.W = 300, ajuda.H = 400;
    ajuda.XG = -20000, ajuda.YG = 5, ajuda.WG = 6, ajuda.HG = 7;
    const QDomDocument h = DocumentPosicioAjuda(ajuda);
    EXPECT_EQ(h.documentElement().tagName(), QStringLiteral("cfg_m72help"));
    EXPECT_EQ(fill(h, QStringLiteral("HelpT")), QStringLiteral("D"));
    EXPECT_EQ(fill(h, QStringLiteral("HelpM")), QStringLiteral("2"));
    EXPECT_EQ(fill(h, QStringLiteral("HelpW")), QStringLiteral("300"));
    EXPECT_EQ(fill(h, QStringLiteral("HelpXG")), QStringLiteral("-999"));
    EXPECT_EQ(fill(h, QStringLiteral("HelpHG")), QStringLiteral("7"));
}

TEST(MainWindowFirstShow, PostsCompanyChoiceOrAgenda)
{
    // Blanks count as no company, and that outranks the rest: the same last two arguments give
    // 1130 once there is a number. A lone dot between blanks counts as an empty third argument.
    EXPECT_EQ(DonaMissatgePrimeraMostra(QStringLiteral("  "), true, QStringLiteral("S")), 1128);
    EXPECT_EQ(DonaMissatgePrimeraMostra(QStringLiteral("0001"), true, QStringLiteral("S")), 1130);
    EXPECT_EQ(DonaMissatgePrimeraMostra(QStringLiteral("0001"), true, QStringLiteral(" . ")), 0);
    EXPECT_EQ(DonaMissatgePrimeraMostra(QStringLiteral("0001"), true, QString()), 0);
    EXPECT_EQ(DonaMissatgePrimeraMostra(QStringLiteral("0001"), false, QStringLiteral("S")), 0);
}

TEST(MainWindowMailTimer, IntervalsFromTheSendTime)
{
    const QDateTime ara(QDate(2026, 12, 17), QTime(10, 0, 0));
    // 30 hours would be 108000000 ms; the result is cut to one second short of a day.
    EXPECT_EQ(DonaIntervalCorrespondencia(ara.addSecs(30 * 3600), ara), 86399000);
    // A time that is past or equal to now gives 100 ms, not zero or a negative interval.
    EXPECT_EQ(DonaIntervalCorrespondencia(ara.addSecs(-60), ara), 100);
    EXPECT_EQ(DonaIntervalCorrespondencia(ara, ara), 100);
    EXPECT_EQ(DonaIntervalCorrespondencia(ara.addSecs(2 * 3600 + 3 * 60 + 4), ara), 7384000);
    // Month 13 makes no date, so there is no value. An empty text is a different case and means
    // now.
    EXPECT_FALSE(LlegeixHoraEnviament(QStringLiteral("20261345000000"), ara).has_value());
    EXPECT_EQ(*LlegeixHoraEnviament(QString(), ara), ara);
}

TEST(MainWindowMailTimer, KeepsTheEarliestPendingMail)
{
    const QDateTime ara(QDate(2026, 12, 17), QTime(10, 0, 0));
    tM72PeticionsCorrespondencia peticions;
    EXPECT_EQ(peticions.Avis(QStringLiteral("20261217110000"), ara), 3600000);
    // A later mail leaves the earlier one armed.
    EXPECT_FALSE(peticions.Avis(QStringLiteral("20261217120000"), ara).has_value());
    // An earlier one re-arms.
    EXPECT_EQ(peticions.Avis(QStringLiteral("20261217103000"), ara), 1800000);
    EXPECT_EQ(peticions.UltimaPeticio(), QStringLiteral("20261217103000"));
    // An invalid time changes nothing.
    EXPECT_FALSE(peticions.Avis(QStringLiteral("20261217009900"), ara).has_value());
    // The refused text has minute 99. The request armed for 10:30 must survive it, or the waiting
    // mail would lose its place.
    EXPECT_EQ(peticions.UltimaPeticio(), QStringLiteral("20261217103000"));
    // Once fired, the next check may arm any time again.
    peticions.TimerDisparat();
    // 12:00 is later than the 10:30 armed before and would be refused without the call to
    // TimerDisparat().
    EXPECT_EQ(peticions.Avis(QStringLiteral("20261217120000"), ara), 7200000);
    // "Now" always goes first.
    EXPECT_EQ(peticions.Avis(QString(), ara), 100);
}
