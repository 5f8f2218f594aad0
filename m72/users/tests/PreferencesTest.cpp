#include "LoginFixture.h"

#include "FrameworkRights.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.DretsAcces.h"
#include "UserLogin.h"
#include "UserPreferences.h"

#include <climits>

namespace {

// Two monitors of 1920 x 1080 side by side, a task bar of 40 pixels, frames of 8 pixels.
tM72InfoPantalles DuesPantalles()
{
    tM72InfoPantalles info;
    info.Monitors = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                     {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040)}};
    info.AmpleEscriptori = 3840;
    info.AmpleMarc = 8;
    info.AltMarc = 8;
    return info;
}

QString Document(const char* parVersio, const char* parEstat, int parX, int parY, int parW, int parH)
{
    return QStringLiteral("<cfg_m72mainform><version>%1</version><WindowState>%2</WindowState><X>%3</X><Y>%4</Y>"
                          "<W>%5</W><H>%6</H></cfg_m72mainform>")
        .arg(QString::fromLatin1(parVersio), QString::fromLatin1(parEstat))
        .arg(parX)
        .arg(parY)
        .arg(parW)
        .arg(parH);
}

std::string Text(const std::optional<tM72PosicioFinestraPrincipal>& p)
{
    if (!p)
        return "unchanged";
    return QStringLiteral("%1%2%3 %4,%5 %6x%7")
        .arg(p->Maximitzada ? "max" : "normal", p->Centrada ? " centred" : "", p->NomesMida ? " size-only" : "")
        .arg(p->Left)
        .arg(p->Top)
        .arg(p->Width)
        .arg(p->Height)
        .toStdString();
}

TEST(Preferences, MainWindowPlacement)
{
    tM72InfoPantalles shift = DuesPantalles();
    shift.ShiftPremut = true;
    tM72InfoPantalles petita = DuesPantalles();
    petita.Monitors = {{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728)}};
    petita.AmpleEscriptori = 1024;
    const struct {
        const char* nom;
        std::optional<QString> document;
        tM72InfoPantalles info;
        const char* esperat;
    } casos[] = {
        {"no document: defaults", std::nullopt, DuesPantalles(), "max centred 0,0 1040x784"},
        {"1024 x 768: the work area's height", std::nullopt, petita, "max centred 0,0 1040x728"},
        {"Shift held", std::nullopt, shift, "unchanged"},
        {"blank document", QStringLiteral("  "), DuesPantalles(), "unchanged"},
        {"later version", Document("40.B", "N", 10, 10, 1200, 900), DuesPantalles(), "unchanged"},
        {"no version", Document("", "N", 10, 10, 1200, 900), DuesPantalles(), "unchanged"},
        {"normal", Document("40.A", "N", 10, -5, 1200, 900), DuesPantalles(), "normal 10,0 1200x900"},
        {"older version, below the defaults", Document("39.Z", "N", 10, 20, 300, 200), DuesPantalles(),
         "normal 10,20 1040x784"},
        {"200 pixels beyond the desktop's right edge", Document("40.A", "N", 4040, 20, 1200, 900), DuesPantalles(),
         "normal 0,20 1200x900"},
        {"larger than the monitor", Document("40.A", "N", 10, 20, 2500, 900), DuesPantalles(),
         "normal 10,20 1040x784"},
        {"maximised", Document("40.A", "M", 10, 20, 1200, 900), DuesPantalles(), "max centred 0,0 1040x784"},
        {"maximised on the second monitor", Document("40.A", "M", 1930, 20, 1200, 900), DuesPantalles(),
         "max size-only 1930,0 1040x784"},
        // Values no program wrote: bounded before they are added to anything.
        {"X of INT_MAX", Document("40.A", "N", INT_MAX, 20, 1200, 900), DuesPantalles(), "normal 0,20 1200x900"},
        {"X of INT_MIN + 1", Document("40.A", "N", INT_MIN + 1, 20, 1200, 900), DuesPantalles(), "normal -1048576,20 1200x900"},
        {"maximised at INT_MAX", Document("40.A", "M", INT_MAX, 20, 1200, 900), DuesPantalles(),
         "max size-only 1930,0 1040x784"},
        {"sizes of INT_MAX", Document("40.A", "N", 10, INT_MAX, INT_MAX, INT_MAX), DuesPantalles(),
         "normal 10,1048576 1040x784"},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(Text(CalculaPosicioFinestraPrincipal(cas.document, cas.info)), cas.esperat) << cas.nom;
}

TEST(Preferences, HelpPlacementIsCorrectedToTheScreens)
{
    const QString document = QStringLiteral(
        "<cfg_m72help><version>%1</version><HelpT>D</HelpT><HelpM>3</HelpM><HelpX>100</HelpX><HelpY>100</HelpY>"
        "<HelpW>600</HelpW><HelpH>300</HelpH><HelpMG>2</HelpMG><HelpXG>-10</HelpXG><HelpYG>50</HelpYG>"
        "<HelpWG>x</HelpWG><HelpHG>700</HelpHG></cfg_m72help>");
    tM72PosicioAjuda p = CalculaPosicioAjuda(document.arg(QStringLiteral("40.A")), 2);
    EXPECT_TRUE(p.Acoblada);
    // Monitor 3 of two is none; the height does not reach 500.
    EXPECT_EQ(QList<int>({p.Monitor, p.X, p.Y, p.W, p.H}), QList<int>({0, 0, 0, 0, 0}));
    EXPECT_EQ(QList<int>({p.MonitorG, p.XG, p.YG, p.WG, p.HG}), QList<int>({2, 0, 0, 0, 0}));
    p = CalculaPosicioAjuda(document.arg(QStringLiteral("40.B")), 2);
    EXPECT_EQ(QList<int>({p.Monitor, p.X, p.Y, p.W, p.H}), QList<int>({3, 100, 100, 600, 300}));
    // Positions no program wrote are bounded before the sums that check them.
    p = CalculaPosicioAjuda(QStringLiteral("<version>40.A</version><HelpM>1</HelpM><HelpX>%1</HelpX><HelpY>%1</HelpY>"
                                           "<HelpW>%1</HelpW><HelpH>600</HelpH><HelpMG>1</HelpMG><HelpXG>%2</HelpXG>"
                                           "<HelpYG>0</HelpYG><HelpWG>%1</HelpWG><HelpHG>%1</HelpHG>")
                                .arg(INT_MAX)
                                .arg(INT_MIN + 1),
                            2);
    EXPECT_EQ(QList<int>({p.Monitor, p.X, p.Y, p.W, p.H}), QList<int>({1, 1048576, 1048576, 1048576, 600}));
    EXPECT_EQ(QList<int>({p.MonitorG, p.XG, p.YG, p.WG, p.HG}), QList<int>({1, 0, 0, 0, 0}));
    p = CalculaPosicioAjuda(std::nullopt, 2);
    EXPECT_FALSE(p.Acoblada);
    EXPECT_EQ(p.W, 0);

    EXPECT_EQ(DonaValorEtiquetaXML(QStringLiteral("<a><X>1</X><X>2</X></a>"), QStringLiteral("X")), QStringLiteral("1"));
    EXPECT_EQ(DonaValorEtiquetaXML(QStringLiteral("<a><X>1</a>"), QStringLiteral("X")), QString());
}

TEST(Preferences, ColoursOfTheUsersRow)
{
    const struct {
        const char* text;
        tM72Color esperat;
    } casos[] = {
        {"", 0xFF123456u}, {"  e1ffff", 0xFFFFFFE1u}, {"0", 0xFF000000u}, {"ff", 0xFFFF0000u},
        {"xyz", 0xFF123456u}, {"80000005", 0xFF123456u}, {"-1", 0xFF123456u},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaColorUsuari(QString::fromLatin1(cas.text), 0xFF123456u), cas.esperat) << cas.text;
}

using PreferencesDb = LoginFixture;

// The first log-in of a run places the main window from the user's own document, and tells
// the main window to update its header.
TEST_P(PreferencesDb, FirstLogInPlacesTheMainWindowFromTheUsersDocument)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    class Formulari : public QObject {
    public:
        QList<int> Missatges;
        bool event(QEvent* parEvent) override
        {
            if (parEvent->type() != tM72Missatge::Tipus())
                return QObject::event(parEvent);
            Missatges << static_cast<tM72Missatge*>(parEvent)->Numero();
            return true;
        }
    } formulari;
    formulari.setProperty("visible", false);
    glob->PosaFormulariPrincipal(&formulari);
    glob->OnDonaInfoPantalles = [](tM72InfoPantalles& parInfo) {
        parInfo = DuesPantalles();
        return true;
    };
    QList<tM72PosicioFinestraPrincipal> posicions;
    glob->OnPosaPosicioFinestraPrincipal = [&](const tM72PosicioFinestraPrincipal& parPosicio) { posicions << parPosicio; };
    int ajudes = 0;
    glob->OnPosaPosicioAjuda = [&](const tM72PosicioAjuda&) { ++ajudes; };
    GravaStreamConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72MAINFORM"), QStringLiteral("ANA"), context,
                            Document("40.A", "N", 10, 20, 1200, 900).toLatin1());
    AfegeixUsuari(QStringLiteral("PEP"), QStringLiteral("p"));
    GravaStreamConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72MAINFORM"), QStringLiteral("PEP"), context,
                            Document("40.A", "N", 30, 40, 1100, 800).toLatin1());

    // A refused password places nothing, though the user's documents are read while it is checked.
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("x"), false), tidRefusat);
    EXPECT_TRUE(posicions.isEmpty());
    EXPECT_EQ(ajudes, 0);
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    ASSERT_EQ(posicions.size(), 1);
    EXPECT_EQ(Text(posicions.first()), "normal 10,20 1200x900");
    EXPECT_EQ(ajudes, 1);
    EXPECT_TRUE(formulari.Missatges.contains(M72MSG_ActualitzaCapcalera));

    // Once the main window shows, a change of user keeps the windows where they are.
    formulari.setProperty("visible", true);
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    EXPECT_EQ(posicions.size(), 1);
    glob->PosaFormulariPrincipal(nullptr);
}

TEST_P(PreferencesDb, FrameworkOperationsAreDeclaredBeforeTheProgramsOwn)
{
    QList<int> declaratsAbans;
    glob->OnInicialitzaPartConstantsDretsAcces = [&](tM72DretsAcces& parDrets) {
        for (const tfM72DefinicioAcces& definicio : parDrets.DefinicionsAcces())
            declaratsAbans << definicio.TagID;
        parDrets.DefineixAcces(5000, {AcNingun, AcTotal}, AcTotal, {aoTancada, aoOberta});
    };
    InstallaDretsAccesFramework();
    glob->RecarregaDretsAcces(cPerfilPredeterminat);
    tM72DretsAcces& drets = *glob->DretsAcces;
    EXPECT_EQ(declaratsAbans.size(), 28);
    // Both letterheads the designer edits from "Membretes y Piés" are rights of their own.
    EXPECT_TRUE(declaratsAbans.contains(1027) && declaratsAbans.contains(1029));
    EXPECT_EQ(declaratsAbans.first(), 1010);
    EXPECT_EQ(declaratsAbans.last(), 1266);
    EXPECT_EQ(drets.BuscaAccessosPossibles(1011), tM72ConjuntAccessos({AcNomesSupervisor}));
    EXPECT_EQ(drets.BuscaAccessosPossibles(1051), tM72ConjuntAccessos({AcNingun, AcLectura}));
    EXPECT_EQ(drets.QuinAccesHiHa(1033, false), AcLectura);
    EXPECT_EQ(drets.QuinAccesHiHa(1017, false), AcNingun);
    EXPECT_EQ(drets.QuinAccesHiHa(5000, false), AcTotal);
    EXPECT_EQ(drets.DonaFills(1062), QList<int>({1232, 1250, 1266}));
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(1062), 0);
    const auto disponibilitat = [&](int parTag) {
        for (const tfM72DefinicioAcces& definicio : drets.DefinicionsAcces())
            if (definicio.TagID == parTag)
                return definicio.Disponibilitat;
        return tM72ConjuntDisponibilitat();
    };
    EXPECT_EQ(disponibilitat(1013), tM72ConjuntDisponibilitat({aoOberta}));
    EXPECT_EQ(disponibilitat(1010), tM72ConjuntDisponibilitat({aoTancada, aoOberta}));
}

INSTANTIATE_TEST_SUITE_P(Preferences, PreferencesDb, TAXORA_ENGINES);

}  // namespace
