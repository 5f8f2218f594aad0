// The program on a display of its own (Xvfb) with a real window manager (openbox), in a child
// process from its own start-up: once the log-in is answered and the start-up has opened its
// window, a key typed on the display's keyboard (xdotool, as the user types it) lands in that
// window's field.

#include "AdviserSteps.h"
#include "GestorFinestres.h"
#include "KillChildProcess.h"
#include "ProgramTestSupport.h"

#include "M72.Finestres.Icons.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace programtest;

namespace {

// The child's role is named by this variable.
constexpr const char* cVariableFill = "TAXORA7_PROVA_FILL_FOCUS";

// The field of the window the start-up opened that holds the window's keyboard focus.
QLineEdit* CampEnfocat(QString& parFinestra)
{
    TTXMainF* principal = Principal();
    QMdiSubWindow* sub = principal ? principal->AreaMDI()->activeSubWindow() : nullptr;
    if (!sub || !sub->widget())
        return nullptr;
    parFinestra = QString::fromLatin1(sub->widget()->metaObject()->className());
    return qobject_cast<QLineEdit*>(sub->widget()->focusWidget());
}

// One round of the child: "READY <n>" once a window is open and the program is idle; then the key
// the parent types is awaited in the field that has the window's focus, and "FIELD <n>" written.
void EsperaTecla(int parRonda)
{
    TTXMainF* principal = Principal();
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([principal] { return principal->AreaMDI()->activeSubWindow() != nullptr; }, 20000))
        << "no window opened";
    QString finestra;
    QLineEdit* camp = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (camp = CampEnfocat(finestra)) != nullptr; }, 5000));
    ASSERT_NE(camp, nullptr) << finestra.toStdString() << ": no field has the window's focus, "
                             << (principal->AreaMDI()->activeSubWindow()->widget()->focusWidget()
                                     ? principal->AreaMDI()->activeSubWindow()->widget()->focusWidget()->metaObject()->className()
                                     : "none")
                             << " app focus "
                             << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    const QString abans = camp->text();
    std::printf("READY %d %s %s\n", parRonda, qPrintable(finestra), qPrintable(camp->objectName()));
    std::fflush(stdout);
    const bool rebuda = QTest::qWaitFor([&] { return camp->text() != abans; }, 20000);
    std::printf("FIELD %d %s [%s] active=%s\n", parRonda, qPrintable(camp->objectName()), qPrintable(camp->text()),
                QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    std::fflush(stdout);
    EXPECT_TRUE(rebuda) << finestra.toStdString();
}

// Every window closed; the questions of closing answered No.
void TancaFinestres(TTXMainF* parPrincipal)
{
    Caixes noDesis({mr::No, mr::No});
    for (QMdiSubWindow* sub : parPrincipal->AreaMDI()->subWindowList())
        sub->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(parPrincipal->AreaMDI()->subWindowList().isEmpty());
}

class PrimeraTeclaFill : public PassesAssessor {};

// The child's part; run only by the case below, in a child process: the window the first start
// opens (the new company's initial data), then the one that opening the company again opens
// (the user's start tile, the companies window).
TEST_F(PrimeraTeclaFill, DISABLED_TheWindowsThatOpenWaitForTheFirstKey)
{
    OblidaRespostesModals();
    ASSERT_TRUE(Glob().EmpresaOberta());
    ASSERT_NO_FATAL_FAILURE(EsperaTecla(1));
    ASSERT_NO_FATAL_FAILURE(TancaFinestres(principal));
    RespostaModal<TM72EMPLF> seleccio(
        [](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2018"), 1); });
    principal->ExecutaComandaMenu(cComandaSeleccionarEmpresa, nullptr);
    ASSERT_TRUE(seleccio.Respost());
    ASSERT_NO_FATAL_FAILURE(EsperaTecla(2));
    // The companies window closed, then F11 typed by the parent: the 303's window opens.
    TancaFinestres(principal);
    std::printf("KEYS 3\n");
    std::fflush(stdout);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            QMdiSubWindow* sub = principal->AreaMDI()->activeSubWindow();
            return sub && sub->widget() && !qobject_cast<TTXEMPMF*>(sub->widget()) && principal->AreaMDI()->subWindowList().size() == 1;
        },
        20000))
        << "F11 opened no other window";
    ASSERT_NO_FATAL_FAILURE(EsperaTecla(3));
}

// The key "1" as the display's keyboard sends it, once the child says a window waits for it; the
// field of that window that holds the focus shows it.
TEST(PrimeraTeclaTest, TheFirstKeyTypedAfterTheLogInLandsInTheWindowThatOpened)
{
    for (const char* eina : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(eina)).isEmpty())
            GTEST_SKIP() << "no " << eina;
    ServidorX servidor;
    ASSERT_FALSE(servidor.Display().isEmpty());
    // A child killed on a failure keeps nobody else waiting on its engine locks.
    const KillChildLocks bloquejos;
    QProcessEnvironment entorn = bloquejos.Entorn();
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorn.insert(QStringLiteral("DISPLAY"), servidor.Display());
    QProcess gestor;
    gestor.setProcessEnvironment(entorn);
    gestor.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(gestor.waitForStarted(10000));
    const auto aturaGestor = qScopeGuard([&gestor] {
        gestor.kill();
        gestor.waitForFinished();
    });

    entorn.insert(QLatin1String(cVariableFill), QStringLiteral("1"));
    QProcess fill;
    fill.setProcessEnvironment(entorn);
    fill.setProcessChannelMode(QProcess::MergedChannels);
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=PrimeraTeclaFill.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    const auto aturaFill = qScopeGuard([&fill] {
        if (fill.state() != QProcess::NotRunning) {
            fill.kill();
            fill.waitForFinished();
        }
    });
    QByteArray sortida;
    const auto espera = [&](const QByteArray& parLinia) {
        while (!sortida.contains(parLinia) && fill.state() != QProcess::NotRunning && fill.waitForReadyRead(sortida.isEmpty() ? 180000 : 40000))
            sortida += fill.readAll();
        sortida += fill.readAll();
        return sortida.mid(sortida.indexOf(parLinia)).split('\n').value(0);
    };
    for (int ronda = 1; ronda <= 3; ++ronda) {
        SCOPED_TRACE(ronda);
        if (ronda == 3) {
            ASSERT_TRUE(espera("KEYS 3").startsWith("KEYS 3")) << sortida.toStdString();
            QProcess tecles;
            tecles.setProcessEnvironment(entorn);
            tecles.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300"),
                                                     QStringLiteral("F11")});
            ASSERT_TRUE(tecles.waitForFinished(10000));
        }
        const QByteArray preparat = "READY " + QByteArray::number(ronda);
        ASSERT_TRUE(espera(preparat).startsWith(preparat)) << sortida.toStdString();
        QProcess tecla;
        tecla.setProcessEnvironment(entorn);
        tecla.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("1")});
        ASSERT_TRUE(tecla.waitForFinished(10000));
        ASSERT_EQ(tecla.exitCode(), 0) << tecla.readAllStandardError().toStdString();
        const QByteArray camp = espera("FIELD " + QByteArray::number(ronda));
        EXPECT_TRUE(camp.contains("[1]")) << camp.toStdString() << "\n" << sortida.right(3000).toStdString();
    }
    fill.waitForFinished(30000);
    sortida += fill.readAll();
    EXPECT_EQ(fill.exitCode(), 0) << sortida.right(3000).toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    if (qEnvironmentVariableIsSet(cVariableFill))
        arrencada.Arrencada = ArrencadaEnPantallaReal(false);
    return ExecutaProves(argc, argv, std::move(arrencada));
}
