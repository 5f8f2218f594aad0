// The old main window's rules: its header for the screen modes, the side bar's buttons, the
// caption, the program started when it closes and its parameters, the stored help placements,
// the help viewer's steps and the year the year field goes to.

#include "M61Main.Regles.h"
#include "ProcesPython.h"

#include "M61TAULA.h"
#include "OldDataFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The window's decisions are taken by plain functions: a test fills an input structure, calls one
// and compares the rectangles, texts or choices that come back, with no window on screen. Entrada
// supplies the header tests with a header as wide as the client area and a side bar exactly when
// the layout is not compact; its label widths are the numbers the expected positions are summed
// from. The last test differs: it has a Python script write a company and then edits its table on
// disk.
TM61EntradaCapcalera Entrada(bool parCompacta, int parAlcadaMonitor, int parAmpladaClient)
{
    TM61EntradaCapcalera entrada;
    entrada.Compacta = parCompacta;
    entrada.AlcadaMonitor = parAlcadaMonitor;
    entrada.AmpladaClient = parAmpladaClient;
    entrada.AmpladaCapcalera = parAmpladaClient;
    entrada.DretaUltimBoto = parCompacta ? 288 : 0;
    entrada.BarraLateralVisible = !parCompacta;
    entrada.AmpladesEtiquetes = {14, 52, 26, 38, 20, 50};
    return entrada;
}

TEST(MainWindowRules, TheHeaderHasOneLineUnlessTheLayoutIsCompact)
{
    struct Cas {
        const char* Nom;
        bool Compacta;
        int AlcadaMonitor;
        int AmpladaClient;
        bool DuesLinies;
        int Mida;
        int TopLogo;
    };
    // A compact layout is not enough for two lines, the width counts too: compact at 1280 keeps
    // one line, at 1152 it takes two. Without the compact layout a monitor 768 pixels high still
    // has one line.
    const Cas casos[] = {
        {"1280x1024 with the side bar", false, 1024, 1280, false, 9, 3},
        // A 768-pixel monitor without the side bar (modules "JH"/"JW" on a wide screen).
        {"1366x768 without the side bar", false, 768, 1366, false, 9, 3},
        {"1024x768 reduced", true, 768, 1024, true, 7, 7},
        {"1280x720 compact", true, 720, 1280, false, 9, 0},
        {"1152x720 compact", true, 720, 1152, true, 7, 7},
    };
    for (const Cas& c : casos) {
        const TM61DisposicioCapcalera d = DisposaCapcalera(Entrada(c.Compacta, c.AlcadaMonitor, c.AmpladaClient));
        EXPECT_EQ(d.DuesLinies, c.DuesLinies) << c.Nom;
        EXPECT_EQ(d.MidaFontEtiquetes, c.Mida) << c.Nom;
        // These labels are shown exactly when the header has two lines.
        EXPECT_EQ(d.EtiquetesNumTrVisibles, c.DuesLinies) << c.Nom;
        EXPECT_EQ(d.Logo.top(), c.TopLogo) << c.Nom;
        // Fields in order, never over one another, NomUsu ending before the logo.
        for (int i = 1; i < kNombreCampsCapcalera; ++i)
            EXPECT_GT(d.Camps[i].left(), d.Camps[i - 1].right()) << c.Nom << " field " << i;
        EXPECT_LT(d.Camps[kNombreCampsCapcalera - 1].right(), d.Logo.left()) << c.Nom;
    }
}

TEST(MainWindowRules, OneLineHeaderPlacesEachFieldAfterItsLabel)
{
    const TM61DisposicioCapcalera d = DisposaCapcalera(Entrada(false, 1024, 1280));
    // "Empresa" at 6, 9; NumEmp 6 pixels after its white copy (6 + 1 + 52), NomEmp 447 wide after it.
    EXPECT_EQ(d.Etiquetes[1], QPoint(6, 9));
    // 6 + 1 + 52 + 6 = 65, where 52 is the second width given by Entrada.
    EXPECT_EQ(d.Camps[0], QRect(65, 5, 31, 26));
    // It starts 3 pixels after NumEmp, 65 + 31 + 3 = 99, and ends at 99 + 447 = 546, from which
    // the next label is counted.
    EXPECT_EQ(d.Camps[1], QRect(99, 5, 447, 26));
    // "Año" 17 pixels after NomEmp, its field after it.
    EXPECT_EQ(d.Etiquetes[2].x(), 546 + 17);
    EXPECT_EQ(d.Camps[2].left(), 563 + 1 + 26 + 6);
    // The logo at the right: header width - logo width - 19 beside the side bar.
    EXPECT_EQ(d.Logo, QRect(1280 - 150 - 19, 3, 150, 30));
    const TM61DisposicioCapcalera compacta = DisposaCapcalera(Entrada(true, 720, 1280));
    // In the compact layout the fields start 8 pixels after the last button, whose right edge
    // Entrada puts at 288, and NomEmp shrinks from 447 to 327 pixels.
    EXPECT_EQ(compacta.Etiquetes[1].x(), 288 + 8);
    EXPECT_EQ(compacta.Camps[1].width(), 327);
}

TEST(MainWindowRules, TwoLineHeaderPutsTheCaptionsAboveTheFields)
{
    const TM61DisposicioCapcalera d = DisposaCapcalera(Entrada(true, 768, 1024));
    // Again 288 + 8 = 296; the caption above stands 2 pixels further in, at 298.
    EXPECT_EQ(d.Camps[0].topLeft(), QPoint(296, 13));
    EXPECT_EQ(d.Etiquetes[0], QPoint(298, 1));
    EXPECT_EQ(d.Camps[1].left(), 296 + 31 + 3);
    EXPECT_EQ(d.Camps[1].width(), 327);
    EXPECT_EQ(d.Logo.left(), 1024 - 150 - 3);
    // The logo starts at 1024 - 150 - 3 = 871, so the last field's final pixel is 861;
    // QRect::right() is the last pixel inside, not the one after it.
    EXPECT_EQ(d.Camps[5].right(), d.Logo.left() - 10);
    // The logo keeps 60 pixels from NomUsu on a narrow header.
    TM61EntradaCapcalera estreta = Entrada(true, 768, 700);
    estreta.AmpladaCapcalera = 700;
    const TM61DisposicioCapcalera e = DisposaCapcalera(estreta);
    // Aligned to the right the logo would start at 700 - 150 - 3 = 547; here its place is counted
    // from the left edge of the last field instead.
    EXPECT_EQ(e.Logo.left(), e.Camps[5].left() + 60);
}

TEST(MainWindowRules, FunctionKeysOnTheHeaderAndOnTheSideBar)
{
    const TM61BotonsCapcalera capcalera = DisposaBotonsCapcalera(768, false);
    EXPECT_EQ(capcalera.Botons[0], QRect(2, 3, 34, 34));
    EXPECT_EQ(capcalera.Botons[3].left(), 2 + 3 * 34);
    // Buttons stand side by side, 34 pixels each, with a gap of 14 after the fourth: the fourth
    // starts at 104, the fifth at 152 instead of 138.
    EXPECT_EQ(capcalera.Botons[4].left(), 2 + 4 * 34 + 14);
    EXPECT_EQ(capcalera.Marge, 6);
    const TM61BotonsCapcalera baixa = DisposaBotonsCapcalera(720, true);
    // On the lower header the buttons lose 4 pixels of height and start one pixel above the edge.
    EXPECT_EQ(baixa.Botons[0], QRect(2, -1, 34, 30));
    EXPECT_EQ(baixa.Marge, 4);
    // Three groups of images: F9 and F13 80 pixels below the one before, the rest 46.
    EXPECT_EQ(TopsImatgesBarra(), (std::array<int, 12> {48, 94, 140, 186, 266, 312, 358, 404, 484, 530, 576, 622}));
    const TM61BotonsBarra barra = DisposaBotonsBarra(188, 40, 1024, false);
    // The button ends 4 pixels before the bar's right side, 151 + 33 + 4 = 188, and lies 3 pixels
    // below the top of its image, 48 + 3 = 51. The twelfth follows the same rule: 622 + 3 = 625.
    EXPECT_EQ(barra.Botons[0], QRect(151, 51, 33, 34));
    EXPECT_EQ(barra.Botons[11], QRect(151, 625, 33, 34));
    EXPECT_EQ(DisposaBotonsBarra(188, 40, 1024, true).Botons[0], QRect(152, 52, 33, 34));
    EXPECT_EQ(DisposaBotonsBarra(188, 40, 600, false).Marge, 4);
}

TEST(MainWindowRules, LowerSideButtonsFitOnlyBelowTheBody)
{
    // F16's image ends at 662: it needs max(paint box, 640) + top - 130 above 670.
    EXPECT_FALSE(CabenBotonsInferiors(false, 662, 640, 0));
    // The limit itself does not fit: 800 + 0 - 130 = 670 is not above 662 + 8, while 801 gives
    // 671. With a top of 101, 700 + 101 - 130 is 671 too.
    EXPECT_FALSE(CabenBotonsInferiors(false, 662, 800, 0));
    EXPECT_TRUE(CabenBotonsInferiors(false, 662, 801, 0));
    EXPECT_TRUE(CabenBotonsInferiors(false, 662, 700, 101));
    // With the first argument true the buttons are refused however much room there is.
    EXPECT_FALSE(CabenBotonsInferiors(true, 662, 2000, 0));
}

TEST(MainWindowRules, TheLogoIsCentredInTheFreeClientArea)
{
    TM61EntradaLogo e;
    e.Mode1024 = true;
    e.AmpladaClient = 1024;
    e.AlcadaClient = 700;
    e.AlcadaCapcalera = 48;
    // The logo is 600 x 193, and the header's 48 pixels are taken from the height: the result is
    // (212, 229).
    EXPECT_EQ(PosicioLogoCentrat(e), QPoint((1024 - 600) / 2, (700 - 48 - 193) / 2));
    e.Mode1024 = false;
    e.BarraLateral = true;
    e.AmpladaFinestra = 1288;
    e.AlcadaFinestra = 1000;
    e.AmpladaAreaTreball = 1280;
    e.AlcadaAreaTreball = 990;
    e.AmpladaClient = 1280;
    e.AlcadaClient = 950;
    // The frame is the window less its client area, 8 x 50 here, and the logo is centred in the
    // work area less that frame. Across: 1280 - 8 - 191 - 600 = 481, halved to 240, plus 191 for
    // the side bar, gives 431. Down: 990 - 50 - 48 - 193 = 699, halved to 349.
    EXPECT_EQ(PosicioLogoCentrat(e), QPoint(191 + (1280 + 1280 - 1288 - 191 - 600) / 2, (990 + 950 - 1000 - 48 - 193) / 2));
}

TEST(MainWindowRules, TheTopLimitKeepsTheWindowBelowATopTaskbar)
{
    // With no taskbar rectangle the missing height counts as a bar at the top: 1024 - 984 = 40,
    // and -4 + 40 = 36. A rectangle at the bottom, top 984, leaves the limit at -4.
    EXPECT_EQ(LimitSuperiorFinestra(-4, 1024, 984, std::nullopt, false), 36);
    EXPECT_EQ(LimitSuperiorFinestra(-4, 1024, 984, QRect(0, 984, 1280, 40), false), -4);
    EXPECT_EQ(LimitSuperiorFinestra(-4, 1024, 984, QRect(0, 0, 1280, 40), false), 36);
    EXPECT_EQ(LimitSuperiorFinestra(-4, 1024, 984, QRect(0, 0, 1280, 40), true), 36);
}

TEST(MainWindowRules, TheCaption)
{
    TM61EntradaTitol e;
    e.TitolPrograma = QStringLiteral("Programa");
    e.NomPrograma = QStringLiteral("TAXORA7");
    e.SufixTitol = QStringLiteral("  ");
    e.Versio = QStringLiteral("09.A100");
    e.DataVersio = QStringLiteral("04/05/2009");
    const QString punt = QStringLiteral("   ") + QChar(183) + QStringLiteral("   ");
    EXPECT_EQ(DonaTitolFinestraPrincipal(e), QStringLiteral(" Programa TAXORA7") + punt + QStringLiteral("Ver. 09.A100 - 04/05/2009"));
    e.ServidorDades = true;
    EXPECT_TRUE(DonaTitolFinestraPrincipal(e).endsWith(QStringLiteral("2009   C/S")));
    e.CodiModul = QStringLiteral("JH");
    // The module code suppresses the "C/S" although ServidorDades is still true.
    EXPECT_TRUE(DonaTitolFinestraPrincipal(e).endsWith(QStringLiteral("04/05/2009")));
    // The same structure serves all the checks, so what an earlier one set must be undone here.
    e.CodiModul.clear();
    e.ServidorDades = false;
    e.Historic = true;
    // The version shown is the year after this one, 2009, in place of 09.A100.
    e.AnyHistoric = 2008;
    EXPECT_EQ(DonaTitolFinestraPrincipal(e),
              QStringLiteral(" Programa TAXORA7, Declaraciones 2008 (y anteriores)") + punt + QStringLiteral(" Ver. 2009 - 04/05/2009"));
    e.NomPrograma = QStringLiteral("KESTRO7P");
    e.Historic = false;
    e.SufixTitol = QStringLiteral("Pro ");
    // The final "P" of the program's name is dropped and the suffix takes its place, with its
    // trailing space trimmed.
    EXPECT_TRUE(DonaTitolFinestraPrincipal(e).startsWith(QStringLiteral(" Programa KESTRO7 Pro") + punt));
    EXPECT_EQ(TextDeclaracionsExercici(2010, 2), QStringLiteral("Declaracions 2010"));
    // The words for earlier years are added for 2009 but not for 2010.
    EXPECT_EQ(TextDeclaracionsExercici(2009, 2), QStringLiteral("Declaracions 2009 (i anteriors)"));
}

TEST(MainWindowRules, AnotherYearsProgramAndTheParametersItGets)
{
    // The year 2008 is served by the 2009 program, whereas 2016 has a program of its own number.
    EXPECT_EQ(ProgramaExercici(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TAXORA7"), 2008),
              QStringLiteral("C:\\VELTR\\TAXORA72009.EXE"));
    EXPECT_EQ(ProgramaExercici(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TAXORA7"), 2016),
              QStringLiteral("C:\\VELTR\\TAXORA72016.EXE"));
    struct Cas {
        const char* Nom;
        QStringList Arguments;
        int Any;
        bool Transformar;
        int Finestra;
        QStringList Esperat;
    };
    // A command line as an earlier start left it. The user letter is replaced; the password, year,
    // window and transformation switches are dropped even in lower case; /AYUDA:CHM and /1024 are
    // carried over.
    const QStringList vells {QStringLiteral("b"), QStringLiteral("/AYUDA:CHM"), QStringLiteral("/psw:VIEJA"),
                             QStringLiteral("/CREAREJERCICIO:2007"), QStringLiteral("/ventana:10124"),
                             QStringLiteral("/Transformar1"), QStringLiteral("/1024")};
    // At most one of window, year and transformation is passed on. Window 10124 is active in the
    // first three cases, yet a year to create or the transformation takes its place; window 0 adds
    // nothing.
    const Cas casos[] = {
        {"kept switches and the active window", vells, 0, false, 10124,
         {QStringLiteral("A"), QStringLiteral("/AYUDA:CHM"), QStringLiteral("/1024"), QStringLiteral("/VENTANA:10124")}},
        {"a year to create instead of the window", vells, 2019, false, 10124,
         {QStringLiteral("A"), QStringLiteral("/AYUDA:CHM"), QStringLiteral("/1024"), QStringLiteral("/CREAREJERCICIO:2019")}},
        {"the transformation", {}, 0, true, 10124, {QStringLiteral("A"), QStringLiteral("/TRANSFORMAR1")}},
        {"nothing active", {}, 0, false, 0, {QStringLiteral("A")}},
    };
    for (const Cas& c : casos) {
        TM61EntradaReinici e;
        e.LletraUsuari = QLatin1Char('A');
        e.Arguments = c.Arguments;
        e.AnyACrear = c.Any;
        e.Transformar = c.Transformar;
        e.OperacioFinestraActiva = c.Finestra;
        const QStringList parametres = ParametresReinici(e);
        // The order counts as well: the user letter, then the kept switches, then the new one.
        EXPECT_EQ(parametres, c.Esperat) << c.Nom;
        // The password is never on the command line.
        for (const QString& parametre : parametres)
            EXPECT_FALSE(parametre.startsWith(QLatin1String("/PSW:"), Qt::CaseInsensitive)) << c.Nom;
    }
}

TEST(MainWindowRules, HelpPlacementsAndSteps)
{
    // Values outside -999 to 9999 are moved to the nearer bound, and the bounds themselves pass
    // unchanged.
    EXPECT_EQ(LimitaCoordenada(12000), 9999);
    EXPECT_EQ(LimitaCoordenada(-5000), -999);
    EXPECT_EQ(LimitaCoordenada(9999), 9999);
    EXPECT_EQ(LimitaCoordenada(-999), -999);
    EXPECT_EQ(LimitaCoordenada(640), 640);
    // Monitor 1 is stored as 0, the same as no monitor; 2 keeps its number.
    EXPECT_EQ(MonitorAjudaGuardat(1, 0), 0);
    EXPECT_EQ(MonitorAjudaGuardat(2, 0), 2);
    EXPECT_EQ(MonitorAjudaGuardat(0, 0), 0);
    // The signs run against the arrow: Left is +1 across and Up is +1 down.
    EXPECT_EQ(PassosAltFletxa(Qt::Key_Left), QPoint(1, 0));
    EXPECT_EQ(PassosAltFletxa(Qt::Key_Right), QPoint(-1, 0));
    EXPECT_EQ(PassosAltFletxa(Qt::Key_Up), QPoint(0, 1));
    EXPECT_EQ(PassosAltFletxa(Qt::Key_Down), QPoint(0, -1));
    // Any other key must give no value at all; a (0, 0) would look like a handled key.
    EXPECT_FALSE(PassosAltFletxa(Qt::Key_F3));
    // One wheel notch, 120, is worth 50 pixels; three notches the other way give -150.
    EXPECT_EQ(PassosRodaAlt(120) * kPixelsPasAjuda, 50);
    EXPECT_EQ(PassosRodaAlt(-360) * kPixelsPasAjuda, -150);
}

TEST(MainWindowRules, TheYearFieldGoesToTheNextYearBeforeThePreviousOne)
{
    // Each entry is a folder and a two-digit company joined by a bar, the key that existeix
    // builds.
    const QSet<QString> existents {QStringLiteral("C:\\D2010\\|03"), QStringLiteral("C:\\D2008\\|01"),
                                   QStringLiteral("C:\\D2010\\|07")};
    auto existeix = [&](const QString& parCarpeta, const QString& parEmpresa) {
        return existents.contains(parCarpeta + QLatin1Char('|') + parEmpresa);
    };
    TM61EntradaCanviExercici e;
    e.NumSeguent = 3;
    e.NumAnterior = 1;
    // The blanks must be trimmed before the lookup, otherwise the key would match no entry.
    e.CarpetaSeguent = QStringLiteral(" C:\\D2010\\ ");
    e.CarpetaAnterior = QStringLiteral("C:\\D2008\\");
    auto desti = TriaCanviExercici(e, existeix);
    ASSERT_TRUE(desti);
    EXPECT_EQ(desti->Carpeta, QStringLiteral("C:\\D2010\\"));
    EXPECT_EQ(desti->Empresa, QStringLiteral("03"));
    // The next year's number missing there: I_EMP_SIG, then the previous year.
    e.NumSeguent = 4;
    e.EmpresaSeguent = 7;
    // Company "04" is not in the 2010 folder, so EmpresaSeguent is tried there before the previous
    // year.
    EXPECT_EQ(TriaCanviExercici(e, existeix)->Empresa, QStringLiteral("07"));
    // -1 stands for no company: the next year is now exhausted and the previous one is taken.
    e.EmpresaSeguent = -1;
    desti = TriaCanviExercici(e, existeix);
    ASSERT_TRUE(desti);
    EXPECT_EQ(desti->Carpeta, QStringLiteral("C:\\D2008\\"));
    EXPECT_EQ(desti->Empresa, QStringLiteral("01"));
    e.NumAnterior = -1;
    EXPECT_FALSE(TriaCanviExercici(e, existeix));
    // A number that is not set counts as no year, like the -1 before.
    e.NumAnterior.reset();
    e.NumSeguent = 3;
    // Company 03 would exist in 2010, but a folder of blanks rules out the next year, and the
    // previous one has no number.
    e.CarpetaSeguent = QStringLiteral("  ");
    EXPECT_FALSE(TriaCanviExercici(e, existeix));
}

TEST(MainWindowRules, LetterheadsByOperation)
{
    EXPECT_EQ(CapcaleraMembret(3100), QStringLiteral("INW.I_CINFORME"));
    EXPECT_EQ(CapcaleraMembret(3101), QStringLiteral("INW.I_CPAGINA"));
    EXPECT_EQ(CapcaleraMembret(3102), QStringLiteral("INW.I_CPFAX"));
    EXPECT_EQ(CapcaleraMembret(3103), QStringLiteral("INW.I_CPCARTA"));
    // The first operation past the four letterheads gives an empty name, not the last one's.
    EXPECT_TRUE(CapcaleraMembret(3104).isEmpty());
    EXPECT_EQ(ContextAjudaMembret(3100), 155);
    // Help contexts do not follow the operation numbers: three operations on from 155 comes 160,
    // not 158.
    EXPECT_EQ(ContextAjudaMembret(3103), 160);
    // The "&" that marks a menu's shortcut letter is taken out along with the outer blanks.
    EXPECT_EQ(TextItemFinestra(QStringLiteral("  Mantenimiento de &Clientes ")), QStringLiteral("Mantenimiento de Clientes"));
}

// A new company's settings after its creation, on company 01 written by python3-dbf.
TEST(MainWindowRules, ANewCompanyGetsTwoMoneyDecimalsOnlyAfter2001)
{
    OldDataFixture fixture;
    // The script must end with 0 before any table is opened; the test needs python3 at this path
    // with the dbf module.
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), fixture.Local(QString())}),
              0);
    struct Cas {
        QDate Data;
        qint64 Decimals;
    };
    // The two dates are the last day without decimals and the first with them.
    for (const Cas& c : {Cas {QDate(2001, 12, 31), 0}, Cas {QDate(2002, 1, 1), 2}}) {
        TM61Taula ini;
        ini.SetSubdir(OldDataFixture::Carpeta());
        ini.SetTableName(QStringLiteral("TXINI01.DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        // Set to 0 in both rounds, so that a 2 can only come from the call below.
        ini.FieldByName(QStringLiteral("I_DEC_MON")).SetAsInteger(0);
        // The call works on the record being edited, so it has to stand between Edit and Post.
        PosaDadesEmpresaNova(ini, c.Data);
        ini.Post();
        // Closing and opening again makes the check read the value stored in the table, not the
        // one left in the record buffer.
        ini.Close();
        ini.Obre();
        ini.First();
        EXPECT_EQ(ini.FieldByName(QStringLiteral("I_DEC_MON")).AsInteger(), c.Decimals) << c.Data.year();
        ini.Close();
    }
}

}  // namespace
