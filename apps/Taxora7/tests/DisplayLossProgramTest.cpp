// The program on a real display (Xvfb) in a child process, from its own start-up: the companies
// window open, a 303 open with a box typed, and the question of closing it showing. Its display
// server is then killed, or it is sent SIGTERM (with its display server answering, or stopped):
// it ends within seconds, and another process opens
// the same databases at once (on embedded Firebird no engine lock is left behind; on MariaDB no
// connection of it is left on the server).

#include "AdviserSteps.h"
#include "GestorFinestres.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "KillChildProcess.h"
#include "M72.Defs.Entorn.h"
#include "M72.GLOB.h"
#include "MaintenanceLogic.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "MessageBox.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Processos.Declaracio303.h"
#include "TypedEdit.h"
#include "TaxMainWindow.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>

using namespace programtest;

namespace {

// The child's role is named by this variable; the opener's by the next, with the root to open.
constexpr const char* cVariableFill = "TAXORA7_PROVA_FILL";
constexpr const char* cVariableObre = "TAXORA7_PROVA_OBRE_ARREL";

// Once the first framework message box shows and has drawn: the windows grabbed (when captures
// are asked for), then "READY <root>" written.
class AvisCaixa : public QObject {
public:
    explicit AvisCaixa(QWidget* parPrincipal) : fPrincipal(parPrincipal) {}
    bool fAvisat = false;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        auto* caixa = qobject_cast<TM72DLGF*>(parObjecte);
        if (fAvisat || parEvent->type() != QEvent::Show || !caixa)
            return false;
        fAvisat = true;
        QTimer::singleShot(0, caixa, [caixa, principal = fPrincipal] {
            if (principal)
                CapturaFinestra(principal, QStringLiteral("Taxora7_PantallaPerdida_Principal"));
            CapturaFinestra(caixa, QStringLiteral("Taxora7_PantallaPerdida_Pregunta"));
            std::printf("READY %s\n", qgetenv("TAXORA_ROOT").constData());
            std::fflush(stdout);
        });
        return false;
    }

private:
    QPointer<QWidget> fPrincipal;
};

class FinalProgramaFill : public PassesAssessor {};

// The child's road; run only by the cases below, in a child process.
TEST_F(FinalProgramaFill, DISABLED_CompaniesWindowAReturnAndItsQuestionOpen)
{
    // The selection was answered at the start-up: the road's later answers to it are not wanted.
    OblidaRespostesModals();
    ASSERT_TRUE(Glob().EmpresaOberta());
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(5, {{QStringLiteral("303"), cColumnaTrimestral}}));
    auto* declaracio = qobject_cast<TTXMantenimentDeclaracio303MF*>(
        ObreDeclaracio(QStringLiteral("303"), 5, peTrimestre1));
    ASSERT_NE(declaracio, nullptr);
    ASSERT_EQ(declaracio->Estat(), etMostra);
    EscriuA(declaracio->Edit(QStringLiteral("D_007")), QStringLiteral("1000"));
    Prem(Qt::Key_Return);
    // A new company being typed in the companies window.
    TTXEMPMF* empreses = ObreEmpreses();
    ASSERT_NE(empreses, nullptr);
    empreses->Codi->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_Return);
    ASSERT_EQ(empreses->Estat(), etAlta);
    EscriuA(empreses->Descrip, QStringLiteral("Talleres Ibáñez"));
    Prem(Qt::Key_Return);
    AvisCaixa avis(principal);
    qApp->installEventFilter(&avis);
    // Closing the companies window with the new company unsaved asks whether to save it; the
    // program's own loop runs under that question until the program ends.
    QTimer::singleShot(0, principal, [this, &avis, empreses = QPointer<TTXEMPMF>(empreses)] {
        for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
            if (empreses && finestra->isAncestorOf(empreses))
                finestra->close();
        if (!avis.fAvisat) {
            std::printf("NO QUESTION\n");
            std::fflush(stdout);
            qApp->exit(1);
        }
    });
    qApp->exec();
    qApp->removeEventFilter(&avis);
}

// The opener: the common database of the child's root, its supervisor's row read. Prints
// "OPENED <station mark>", then "UNFINISHED <n>": how many transactions lie between the oldest
// one not committed and the oldest active.
int ObreBaseComuna(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PosaVariableEntorn("TAXORA_ROOT", qgetenv(cVariableObre));
    tM72GLOB glob{QStringList{}};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    glob.PosaPrograma2(QStringLiteral("TX"));
    glob.PosaPrograma2B(QStringLiteral("TX"));
    glob.PosaRevisioProgramaAny(QStringLiteral("2018"));
    if (!glob.ThreadPrincipal->ObraBDComu())
        return 2;
    auto activa = glob.ThreadPrincipal->ConnexioComu().Open(
        QStringLiteral("SELECT U_A_ACTIVO FROM USUARIOS WHERE U_CODIGO='X'"));
    if (!activa->Next())
        return 3;
    std::printf("OPENED [%s]\n", activa->Value(0).toString().trimmed().toUtf8().constData());
    // A transaction of the program left neither committed nor rolled back (its process gone in
    // the middle) stays the oldest interesting one, far behind the oldest active.
    auto transaccions = glob.ThreadPrincipal->ConnexioComu().Open(
        QStringLiteral("SELECT MON$OLDEST_TRANSACTION, MON$OLDEST_ACTIVE FROM MON$DATABASE"));
    if (!transaccions->Next())
        return 4;
    std::printf("UNFINISHED %lld\n", transaccions->Value(1).toLongLong() - transaccions->Value(0).toLongLong() - 1);
    return 0;
}

// The server's connections whose database is one of the child's (prefix "t<pid>c").
int ConnexionsDelFill(qint64 parPid)
{
    MariaDbCaseDatabases servidor;
    DbConnection connexio;
    connexio.Params() = servidor.Params();
    connexio.Connect();
    auto q = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB LIKE :P"),
                           DbParams({{QStringLiteral("P"), QStringLiteral("t%1c%").arg(parPid)}}));
    return q->Next() ? q->Value(0).toInt() : -1;
}

void EsborraBasesDelFill(qint64 parPid)
{
    MariaDbCaseDatabases servidor;
    DbConnection connexio;
    connexio.Params() = servidor.Params();
    connexio.Connect();
    QStringList noms;
    auto q = connexio.Open(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE :P"),
                           DbParams({{QStringLiteral("P"), QStringLiteral("t%1c%").arg(parPid)}}));
    while (q->Next())
        noms << q->Value(0).toString();
    q.reset();
    for (const QString& nom : noms)
        connexio.ExecSQL(QStringLiteral("DROP DATABASE ") + QuoteMySqlIdentifier(nom));
}

enum class tFi { PantallaMorta, Sigterm, SigtermAmbPantallaAturada };

struct tFinal {
    const char* Nom;
    tFi Fi;
    const char* NomCas;
};

class FinalProgramaTest : public ::testing::TestWithParam<tFinal> {};

TEST_P(FinalProgramaTest, TheProgramEndsWithinSecondsAndLeavesItsDatabasesFree)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb";
    ServidorX servidor;
    ASSERT_FALSE(servidor.Display().isEmpty());
    // The child and its opener share an engine lock folder of their own: a child that hung
    // there and had to be killed keeps nobody else waiting.
    const KillChildLocks bloquejos;
    QProcessEnvironment entorn = bloquejos.Entorn();
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorn.insert(QStringLiteral("DISPLAY"), servidor.Display());
    entorn.insert(QLatin1String(cVariableFill), QStringLiteral("1"));
    QProcess fill;
    fill.setProcessEnvironment(entorn);
    fill.setProcessChannelMode(QProcess::MergedChannels);
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=FinalProgramaFill.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray sortida;
    QString arrel;
    while (arrel.isEmpty() && fill.waitForReadyRead(180000)) {
        sortida += fill.readAll();
        for (const QByteArray& linia : sortida.split('\n'))
            if (linia.startsWith("READY "))
                arrel = QString::fromLocal8Bit(linia.mid(6).trimmed());
    }
    ASSERT_FALSE(arrel.isEmpty()) << sortida.toStdString();
    const qint64 pid = fill.processId();
    const auto esborraArrel = qScopeGuard([&arrel] { QDir(arrel).removeRecursively(); });
    if (EsMariaDb())
        ASSERT_GT(ConnexionsDelFill(pid), 0);

    QElapsedTimer temps;
    temps.start();
    const tFi fi = GetParam().Fi;
    if (fi == tFi::PantallaMorta) {
        servidor.Mata();
    } else {
        if (fi == tFi::SigtermAmbPantallaAturada)
            servidor.Atura();
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    const bool acabat = fill.waitForFinished(30000);
    const qint64 finalMs = temps.elapsed();
    sortida += fill.readAll();
    if (!acabat) {
        fill.kill();
        fill.waitForFinished();
    }
    ASSERT_TRUE(acabat) << "still running after 30 s:\n" << sortida.right(4000).toStdString();
    // A display server that answers nothing keeps the program's own closing from running: the
    // program ends a few seconds later without it.
    EXPECT_LT(finalMs, fi == tFi::SigtermAmbPantallaAturada ? 15000 : 10000);
    if (fi == tFi::Sigterm) {
        // SIGTERM closes the program as closing it does.
        EXPECT_EQ(fill.exitStatus(), QProcess::NormalExit) << sortida.right(4000).toStdString();
        EXPECT_EQ(fill.exitCode(), 0) << sortida.right(4000).toStdString();
    }

    temps.restart();
    if (EsMariaDb()) {
        // The server notices the closed sockets a moment after the process has gone.
        EXPECT_TRUE(QTest::qWaitFor([pid] { return ConnexionsDelFill(pid) == 0; }, 5000));
        std::printf("%s: the program ended after %lld ms, its connections were gone %lld ms later\n", GetParam().Nom,
                    static_cast<long long>(finalMs), static_cast<long long>(temps.elapsed()));
        EsborraBasesDelFill(pid);
        return;
    }
    QProcessEnvironment entornObre = bloquejos.Entorn();
    entornObre.insert(QLatin1String(cVariableObre), arrel);
    QProcess obre;
    obre.setProcessEnvironment(entornObre);
    obre.start(QCoreApplication::applicationFilePath(), {});
    const bool obert = obre.waitForFinished(30000);
    const qint64 obreMs = temps.elapsed();
    if (!obert) {
        obre.kill();
        obre.waitForFinished();
    }
    const QByteArray obreSortida = obre.readAllStandardOutput() + obre.readAllStandardError();
    ASSERT_TRUE(obert) << "the database did not open within 30 s";
    EXPECT_EQ(obre.exitCode(), 0) << obreSortida.toStdString();
    ASSERT_TRUE(obreSortida.contains("OPENED")) << obreSortida.toStdString();
    // A lock left behind keeps the opener waiting until the holder is killed; a loaded machine
    // takes a few seconds to start a process.
    EXPECT_LT(obreMs, 10000);
    // The program's open work was rolled back, not left to the engine as a dead transaction. With
    // its main thread blocked, the engine's shutdown ends that work from under it: dead, and so
    // never seen, but not rolled back by the program.
    if (fi != tFi::SigtermAmbPantallaAturada)
        EXPECT_TRUE(obreSortida.contains("UNFINISHED 0\n")) << obreSortida.toStdString();
    if (fi == tFi::Sigterm)
        EXPECT_TRUE(obreSortida.contains("OPENED []")) << "the station mark stayed: " << obreSortida.toStdString();
    std::printf("%s: the program ended after %lld ms, another process opened its database in %lld ms\n",
                GetParam().Nom, static_cast<long long>(finalMs), static_cast<long long>(obreMs));
}

INSTANTIATE_TEST_SUITE_P(Finals, FinalProgramaTest,
                         ::testing::Values(tFinal{"display lost", tFi::PantallaMorta, "DisplayKilled"},
                                           tFinal{"SIGTERM", tFi::Sigterm, "Sigterm"},
                                           tFinal{"SIGTERM, display stopped", tFi::SigtermAmbPantallaAturada,
                                                  "SigtermWithTheDisplayStopped"}),
                         [](const ::testing::TestParamInfo<tFinal>& parInfo) { return std::string(parInfo.param.NomCas); });

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(cVariableObre))
        return ObreBaseComuna(argc, argv);
    tArrencadaProves arrencada;
    arrencada.ConservaArrel = qEnvironmentVariableIsSet(cVariableFill);
    if (arrencada.ConservaArrel)
        arrencada.Arrencada = ArrencadaEnPantallaReal(true);
    return ExecutaProves(argc, argv, std::move(arrencada));
}
