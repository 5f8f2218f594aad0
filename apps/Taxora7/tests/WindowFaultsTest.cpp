// Window faults met on the adviser's first road through Taxora7, each through the program's own
// start-up in this process (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql,
// on the private MariaDB server: the first show of a fresh installation creates a company under a
// progress window that paints, and the window it then opens has the keyboard.

#include "CapturaFinestres.h"
#include "FrameworkApplication.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MariaDbFixture.h"
#include "OperationProgressWindow.h"
#include "TX.Finestres.Empreses.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

tM72GLOB* glob = nullptr;
tTaxora7* programa = nullptr;

bool EsMariaDb()
{
    return qEnvironmentVariable("TAXORA7_PROVA_MOTOR") == QLatin1String("mysql");
}

QString TextDe(const QString& parIdioma, int parNumero)
{
    // The text files the libraries are built from: what the user reads, independent of the loader.
    QDir carpeta(QStringLiteral(TAXORA_TEXTS_SRC) + u'/' + parIdioma);
    for (const QString& fitxer : carpeta.entryList({QStringLiteral("*.txt")})) {
        QFile f(carpeta.filePath(fitxer));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& linia : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (linia.section(u'\t', 0, 0) == QString::number(parNumero))
                return linia.section(u'\t', 1).section(u'|', 0, 0);
    }
    return {};
}

// Answers the first modal window of class T that shows, from the event loop that its own exec()
// runs (the shared ResponModal); remembers that it did.
template <class T>
class RespostaModal {
public:
    explicit RespostaModal(std::function<void(T*)> parResposta)
    {
        ResponModal(T::staticMetaObject.className(), [this, parResposta](QWidget* parModal) {
            fRespost = true;
            parResposta(static_cast<T*>(parModal));
        });
    }
    bool Respost() const { return fRespost; }

private:
    bool fRespost = false;
};

// Pending events until parFet answers true, for at most parMs milliseconds.
bool EsperaFins(const std::function<bool()>& parFet, int parMs = 60000)
{
    const QDeadlineTimer limit(parMs);
    while (!parFet() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return parFet();
}

// ---- What the first show of a fresh installation did (the start-up environment fills it)

struct tPrimeraMostra {
    bool EmpresaCreada = false;
    // Paints of the progress window before the company's database existed, and while it was made.
    int PintatsAbans = 0;
    int PintatsDurant = 0;
    // The window the new company opened, and the keyboard once the start settled.
    bool FinestraOberta = false;
    bool PrincipalActiva = false;
    bool FocusDinsFinestra = false;
    QString ClasseFinestra;
    QString ClasseFocus;
    bool EscTancaFinestra = false;
    bool PrincipalSegueixVisible = false;
};
tPrimeraMostra primeraMostra;

// Counts the paints of every operation-in-progress window, and of what it holds, by whether the
// company connection was open at that moment (the creation opens it first thing).
class ComptadorPintats : public QObject {
public:
    ComptadorPintats() { qApp->installEventFilter(this); }
    ~ComptadorPintats() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() != QEvent::Paint || !parObjecte->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(parObjecte);
        if (!qobject_cast<TM72OENPRF*>(widget->window()))
            return false;
        const bool oberta = glob->ThreadPrincipal && glob->ThreadPrincipal->GetConnexioEmpresa().Connected();
        ++(oberta ? primeraMostra.PintatsDurant : primeraMostra.PintatsAbans);
        return false;
    }
};

class WindowFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(programa, nullptr) << "the start-up did not complete";
        ASSERT_NE(programa->Principal(), nullptr);
    }
};

// ---- The first show of a fresh installation

// With no company at all the first show offers to create one; the progress window of the creation
// is painted before the work and while it runs.
TEST_F(WindowFaultsTest, TheCompanyCreationOfTheFirstShowPaintsItsProgressWindow)
{
    EXPECT_TRUE(primeraMostra.EmpresaCreada);
    EXPECT_GT(primeraMostra.PintatsAbans, 0);
    EXPECT_GT(primeraMostra.PintatsDurant, 0);
}

// The window that the new company opens by itself (its initial data) has the keyboard: Escape
// closes it, not the program.
TEST_F(WindowFaultsTest, TheWindowTheFirstShowOpensTakesTheKeys)
{
    ASSERT_TRUE(primeraMostra.FinestraOberta);
    // The initial data of the company just created.
    EXPECT_EQ(primeraMostra.ClasseFinestra, QStringLiteral("TTXMantenimentINI"));
    EXPECT_TRUE(primeraMostra.PrincipalActiva);
    EXPECT_TRUE(primeraMostra.FocusDinsFinestra) << primeraMostra.ClasseFocus.toStdString();
    EXPECT_TRUE(primeraMostra.EscTancaFinestra);
    EXPECT_TRUE(primeraMostra.PrincipalSegueixVisible);
}

// A company opened with no window of the program active (the log-in opening the user's last one,
// its own dialog just gone) runs the start tile, the companies window: it has the keyboard too.
TEST_F(WindowFaultsTest, TheCompaniesWindowOfTheStartTileTakesTheKeys)
{
    TM72MainF* principal = programa->Principal();
    ASSERT_TRUE(glob->EmpresaOberta());
    for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
        sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(principal->AreaMDI()->subWindowList().isEmpty());
    {
        QWidget dialeg;
        dialeg.show();
        dialeg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialeg));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    glob->ObraEmpresa(glob->ThreadPrincipal->Exercici(), QStringLiteral("1"), true, true);
    ASSERT_TRUE(EsperaFins([] { return TXEMPMF && TXEMPMF->isVisible(); }, 10000));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    CapturaFinestra(principal, QStringLiteral("Taxora7_EmpresasDelBotonInicial"));
    EXPECT_EQ(QApplication::activeWindow(), principal);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && TXEMPMF->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "(none)");
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(EsperaFins([] { return TXEMPMF.isNull() || !TXEMPMF->isVisible(); }, 5000));
    EXPECT_TRUE(principal->isVisible());
}

// ---- The whole program's start-up, once per process

class ArrencadaPrograma : public ::testing::Environment {
public:
    void SetUp() override
    {
        QStringList arguments{QStringLiteral("X")};
        if (EsMariaDb()) {
            const std::optional<MariaDbServer> servidor = TestMariaDbServer();
            ASSERT_TRUE(servidor) << MariaDbMissingReason().toStdString();
            fBases.emplace();
            arguments << QStringLiteral("-s") + fBases->ServerField() << QStringLiteral("-u") + servidor->user
                      << QStringLiteral("-p") + DesxifraClauServidor(servidor->password)  // its stored form
                      << QStringLiteral("-emysql");
        }
        fPrograma = std::make_unique<tTaxora7>(*glob);
        // The first start: the supervisor chooses his password.
        RespostaModal<TM72ClauUsuariF> clau([](TM72ClauUsuariF* parFinestra) {
            parFinestra->EClave->setText(QStringLiteral("clave1"));
            if (parFinestra->ERepeticio)
                parFinestra->ERepeticio->setText(QStringLiteral("clave1"));
            parFinestra->BotoAceptar->click();
        });
        ASSERT_TRUE(fPrograma->Inicia(arguments)) << "exit code " << fPrograma->CodiSortida();
        EXPECT_TRUE(clau.Respost());
        programa = fPrograma.get();
        PrimeraMostra();
    }
    void TearDown() override
    {
        programa = nullptr;
        fPrograma.reset();
        fBases.reset();
    }

private:
    // The main window shows as main() shows it; the company it asks for is number 1.
    void PrimeraMostra()
    {
        TM72MainF* principal = programa->Principal();
        ComptadorPintats pintats;
        RespostaModal<TM72EMPLF> creacio([](TM72EMPLF* parFinestra) {
            parFinestra->EditNumEmpresa->setText(QStringLiteral("1"));
            parFinestra->BotoINT->click();
        });
        principal->show();
        if (!QTest::qWaitForWindowExposed(principal))
            return;
        const auto finestraOberta = [principal]() -> QWidget* {
            QMdiSubWindow* sub = principal->AreaMDI()->activeSubWindow();
            if (!sub && !principal->AreaMDI()->subWindowList().isEmpty())
                sub = principal->AreaMDI()->subWindowList().first();
            return sub && sub->isVisible() ? sub->widget() : nullptr;
        };
        primeraMostra.FinestraOberta = EsperaFins([&] { return finestraOberta() != nullptr; });
        primeraMostra.EmpresaCreada = creacio.Respost() && glob->EmpresaOberta();
        if (!primeraMostra.FinestraOberta)
            return;
        QPointer<QWidget> finestra = finestraOberta();
        // What the user meets once the start has settled.
        EsperaFins([] { return QApplication::activeWindow() != nullptr; }, 2000);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        primeraMostra.ClasseFinestra = QString::fromLatin1(finestra->metaObject()->className());
        CapturaFinestra(principal, QStringLiteral("Taxora7_DatosInicialesEmpresaNueva"));
        QWidget* focus = QApplication::focusWidget();
        primeraMostra.ClasseFocus = focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()
                                          : QStringLiteral("(none)");
        primeraMostra.PrincipalActiva = QApplication::activeWindow() == principal;
        primeraMostra.FocusDinsFinestra = focus && finestra->isAncestorOf(focus);
        // Escape where the platform sends it; to the main window it would end the program.
        if (!primeraMostra.FocusDinsFinestra)
            return;
        QTest::keyClick(focus, Qt::Key_Escape);
        EsperaFins([&] { return finestra.isNull() || !finestra->isVisible(); }, 5000);
        primeraMostra.EscTancaFinestra = finestra.isNull() || !finestra->isVisible();
        primeraMostra.PrincipalSegueixVisible = principal->isVisible();
    }

    std::optional<MariaDbCaseDatabases> fBases;
    std::unique_ptr<tTaxora7> fPrograma;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fresh installation: the program's texts in its edition folder, nothing else.
    QTemporaryDir arrel;
    qputenv("TAXORA_ROOT", arrel.path().toLocal8Bit());
    const QDir textos(QStringLiteral(TAXORA_TEXTS_DIR));
    QDir(arrel.path()).mkpath(QStringLiteral("NN2018"));
    for (const QString& fitxer : textos.entryList(QDir::Files))
        QFile::copy(textos.filePath(fitxer), arrel.filePath(QStringLiteral("NN2018/") + fitxer));
    QFile::copy(QStringLiteral(TAXORA_ARXIU_MASTER), arrel.filePath(QStringLiteral("NN2018/TXlrm.zip")));

    tM72Aplicacio app(argc, argv);
    tM72GLOB globPrograma;
    glob = &globPrograma;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ArrencadaPrograma);
    return RUN_ALL_TESTS();
}
