// The old services and tools window after the converter's start-up, opened as the old main
// window opens it: without an installer the update controls are off and the placeholder
// stands in the check box's place; with one, the user's level on operation 10262 decides; the
// day count refuses 4 and 366, a stored 0 is saved as 7, and settings the user could not
// change are not written back; the web links open the maker's pages (Catalan ones in
// Catalan), the information link the program information box, and the links that would start
// the maker's Windows programs stay disabled, as do the e-mail links while the maker's settings
// give no address.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61ACT.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SERV.h"
#include "OperationAccess.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the addresses the desktop would open in its browser.
class tReceptorAdrecesServeis : public QObject {
    Q_OBJECT
public:
    QStringList Adreces;
public slots:
    // QDesktopServices calls this by its name, given as text, so a rename compiles but the
    // addresses no longer arrive; it has to remain a slot taking a QUrl.
    void Obre(const QUrl& parUrl) { Adreces << parUrl.toString(); }
};

class ServicesWindow : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        QFile ini(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Fabricante]\r\nWeb=https://fabricante.example\r\nWebCatalan=https://fabricant.example\r\n"
                  "RedSocial=https://social.example/fabricante\r\n");
        ini.close();
        // Last, so that the settings file is complete and closed when the start-up runs.
        Arrenca({});
    }
    void TearDown() override
    {
        // The window goes first, while M61GLOB and the main form still exist; the base class takes
        // both down.
        TancaFinestra();
        QFile::remove(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
        StartedFramework::TearDown();
    }
    TM61SERVF* Obre()
    {
        // The window is handed over through the shared FinestraServeisM61, which is null again
        // once it has been closed and deleted.
        ObreServeisM61(0);
        return FinestraServeisM61;
    }
    void TancaFinestra()
    {
        if (FinestraServeisM61)
            FinestraServeisM61->close();
        // Deletion that close() has put off would wait for an event loop, and the test runs none
        // here. Sending the deferred deletes now makes the window go before the test's next step,
        // so a later Obre() builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString FitxerConfig()
    {
        return CamiLocal(M61GLOB->CarpetaArrel + PrefixConfigActualitzacio() + QStringLiteral("ACTPR3.CNF"));
    }
    static void GravaDies(bool parCerca, int parDies)
    {
        M61ConfigActualitzacio config = ConfigActualitzacioDefecte();
        config.CercaAutomatica = parCerca;
        config.DiesCerca = parDies;
        GravaConfigActualitzacio(config);
    }
    // Reads the file again, so the tests see what was saved and not what the window held.
    static M61ConfigActualitzacio LlegeixDies()
    {
        M61ConfigActualitzacio config;
        LlegeixConfigActualitzacio(config);
        return config;
    }
};

TEST_F(ServicesWindow, WithoutAnInstallerTheUpdateControlsAreOff)
{
    GravaDies(true, 30);
    // The file's bytes before the window opens, for comparison after it closes. A failed read
    // gives an empty array, which the next check catches.
    const QByteArray abans = [] {
        QFile f(FitxerConfig());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(abans.isEmpty());
    TM61SERVF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral(" Servicios y Herramientas"));
    EXPECT_EQ(finestra->Servicios->text(), QStringLiteral("Servicios y Herramientas"));
    EXPECT_FALSE(finestra->BuscarActAuto->isEnabled());
    EXPECT_FALSE(finestra->BuscarActAuto->isVisible());
    EXPECT_TRUE(finestra->BuscarActAutoInactiu->isVisible());
    EXPECT_FALSE(finestra->Dias->isEnabled());
    EXPECT_FALSE(finestra->UDdias->isEnabled());
    EXPECT_FALSE(finestra->DAutoActualizaciones->isEnabled());
    // Name of the link and whether it should be enabled; its description must be in the same
    // state.
    const std::pair<const char*, bool> enllacos[] = {
        {"LClaveAcceso", false}, {"LAssistencia", false},   {"LAssistencia48H", false}, {"LSuggeriments", false},
        {"LSeminaris", true},    {"LAudiovisuals", true},   {"LTutorAssist", true},     {"LFAQs", true},
        {"LPrimerosPasos", true}, {"LProgramas", false},    {"LPaginaVeltr", true},     {"LNoticies", true},
        {"LFacebook", true},     {"LIntraWeb", true},       {"LInfoPrograma", true},    {"LDesinstalar", false},
    };
    for (const auto& [nom, actiu] : enllacos) {
        const QString clau = QString::fromLatin1(nom);
        ASSERT_TRUE(finestra->Enllacos.contains(clau)) << nom;
        EXPECT_EQ(finestra->Enllacos.value(clau)->isEnabled(), actiu) << nom;
        EXPECT_EQ(finestra->Descripcions.value(clau)->isEnabled(), actiu) << nom;
        EXPECT_FALSE(finestra->Enllacos.value(clau)->text().isEmpty()) << nom;
        EXPECT_FALSE(finestra->Descripcions.value(clau)->toPlainText().isEmpty()) << nom;
    }
    // Every link and description lies inside its frame.
    for (auto i = finestra->Enllacos.cbegin(); i != finestra->Enllacos.cend(); ++i) {
        const QWidget* marc = i.value()->parentWidget();
        EXPECT_TRUE(marc->rect().contains(i.value()->geometry())) << i.key().toStdString();
        const QTextEdit* descripcio = finestra->Descripcions.value(i.key());
        // The description's position is relative to its own parent, which need not be the frame,
        // so it is mapped into the frame's coordinates before the comparison.
        const QRect dins(descripcio->parentWidget()->mapTo(marc, descripcio->geometry().topLeft()), descripcio->size());
        EXPECT_TRUE(marc->rect().contains(dins)) << i.key().toStdString();
    }
    EXPECT_FALSE(finestra->MarcServeisClientsPAD->geometry().intersects(finestra->MarcEinesiUtilitats->geometry()));
    CapturaFinestra(finestra, QStringLiteral("servicios_sin_instalador"));
    // Closing is the moment at which settings would be saved, so the file is compared only
    // afterwards.
    TancaFinestra();
    EXPECT_EQ(FinestraServeisM61, nullptr);
    QFile f(FitxerConfig());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), abans) << "settings the user could not change are not written";
}

TEST_F(ServicesWindow, WithAnInstallerTheLevelOn10262Decides)
{
    M61GLOB->NomInstalador = QStringLiteral("INSTTXO.EXE");
    GravaDies(true, 30);
    // Operation 10262 is given as 10262 - 10000 = 262. Level 1 is read-only access, so even with
    // an installer the check box is off.
    PosaNivellOperacio(262, 1);
    TM61SERVF* finestra = Obre();
    EXPECT_FALSE(finestra->BuscarActAuto->isEnabled());
    EXPECT_FALSE(finestra->BuscarActAuto->Checked()) << "read-only access leaves it off";
    EXPECT_TRUE(finestra->BuscarActAutoInactiu->isVisible());
    TancaFinestra();

    PosaNivellOperacio(262, 3);
    finestra = Obre();
    EXPECT_TRUE(finestra->BuscarActAuto->isEnabled());
    // The box was shown unchecked at level 1 although the file had the search on. Finding it
    // checked again, with 30 days, means that closing that window did not write its state over the
    // file.
    EXPECT_TRUE(finestra->BuscarActAuto->Checked());
    EXPECT_FALSE(finestra->BuscarActAutoInactiu->isVisible());
    EXPECT_TRUE(finestra->Dias->isEnabled());
    EXPECT_EQ(finestra->Dias->text(), QStringLiteral("30"));
    EXPECT_FALSE(finestra->Enllacos.value(QStringLiteral("LProgramas"))->isEnabled()) << "the updater is not started here";
    CapturaFinestra(finestra, QStringLiteral("servicios_con_instalador"));
    // The day edit's check: 5 to 365.
    const std::pair<const char*, bool> dies[] = {{"4", false}, {"366", false}, {"", false}, {"5", true}, {"365", true}};
    for (const auto& [text, valid] : dies) {
        QString valor = QString::fromLatin1(text);
        // The check is called directly, with no focus change; the numbers sit on both sides of
        // each limit, 4 and 5, 365 and 366.
        EXPECT_EQ(finestra->Dias->OnValida(QStringLiteral("Dias"), valor), valid) << text;
    }
    // The up-down steps the day edit.
    finestra->UDdias->stepUp();
    EXPECT_EQ(finestra->Dias->text(), QStringLiteral("31"));
    finestra->BuscarActAuto->SetChecked(false);
    EXPECT_FALSE(finestra->Dias->isEnabled());
    TancaFinestra();
    // Both values are saved at closing, the 31 too, although the day edit was disabled by then.
    EXPECT_FALSE(LlegeixDies().CercaAutomatica);
    EXPECT_EQ(LlegeixDies().DiesCerca, 31);

    // A day count of 0 (or none) in the edit is saved as 7.
    for (const char* text : {"0", ""}) {
        // The window is opened and closed once for each text, because the count is corrected on
        // the way to the file: 0 and an empty edit both come back as 7.
        finestra = Obre();
        finestra->Dias->setText(QString::fromLatin1(text));
        TancaFinestra();
        EXPECT_EQ(LlegeixDies().DiesCerca, 7) << text;
    }
}

TEST_F(ServicesWindow, TheLinksOpenTheMakersPagesAndTheInformationBox)
{
    tReceptorAdrecesServeis receptor;
    // Takes https addresses away from the real browser for this test. The registration is for the
    // whole application and points at a local object, so it is removed before the test ends.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receptor, "Obre");
    TM61SERVF* finestra = Obre();
    for (const char* nom : {"LSeminaris", "LFAQs", "LIntraWeb", "LPaginaVeltr", "LFacebook", "LAssistencia", "LProgramas"})
        QTest::mouseClick(finestra->Enllacos.value(QString::fromLatin1(nom)), Qt::LeftButton);
    // Seven clicks, five addresses: LAssistencia and LProgramas are disabled and add nothing. The
    // order is that of the clicks.
    EXPECT_EQ(receptor.Adreces,
              (QStringList{QStringLiteral("https://fabricante.example/esp/seminarios_gratuitos_veltrona_online.php"),
                           QStringLiteral("https://fabricante.example/esp/preguntas_frecuentes_faqs_.php"),
                           QStringLiteral("https://fabricante.example/intraweb"), QStringLiteral("https://fabricante.example"),
                           QStringLiteral("https://social.example/fabricante")}))
        << "the disabled links open nothing";
    bool informacio = false;
    // Set up before the click, because the click does not return until the modal box has been
    // closed by reject().
    ResponModal("TM61ACERF", [&](QWidget* parModal) {
        informacio = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    QTest::mouseClick(finestra->Enllacos.value(QStringLiteral("LInfoPrograma")), Qt::LeftButton);
    EXPECT_TRUE(informacio);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Opened again from the menu it is brought forward, not built twice.
    EXPECT_EQ(Obre(), finestra);
}

TEST_F(ServicesWindow, InCatalanTheHomePageIsTheCatalanDomain)
{
    // Set before the window opens; the start-up put 1 here.
    M61GLOB->CodiIdioma = 2;
    TM61SERVF* finestra = Obre();
    EXPECT_EQ(finestra->CarpetaIdioma, QStringLiteral("/cat/"));
    EXPECT_EQ(finestra->AdrecaEnllac(QStringLiteral("LPaginaVeltr")), QStringLiteral("https://fabricant.example"));
    // Language reaches the links in different ways: the home page changes domain, LIntraWeb keeps
    // the domain and names another page, and the news page takes the /cat/ folder.
    EXPECT_EQ(finestra->AdrecaEnllac(QStringLiteral("LIntraWeb")),
              QStringLiteral("https://fabricante.example/intraweb/indexcat.php"));
    EXPECT_EQ(finestra->AdrecaEnllac(QStringLiteral("LNoticies")),
              QStringLiteral("https://fabricante.example/cat/noticias_boletines_veltrona_flash.html"));
}

}  // namespace

#include "ServicesWindowTest.moc"
