// The built program, started as a child process: from its build folder as the README's run
// command starts it, with none of the program's settings in the environment, and in the
// unattended modes, where it must end with its exit code and show nothing.

#include "M72.Defs.Entorn.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "M72.BD.h"
#include "M72.GLOB.h"
#include "PasswordHash.h"
#include "UserLogin.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

namespace {

struct Resultat {
    int codi = -1;
    QString sortida;
    QString errors;
};

QProcessEnvironment entornNet()
{
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : entorn.keys())
        if (variable.startsWith(QLatin1String("TAXORA_")))
            entorn.remove(variable);
    // No display: any window the program opened would wait for an answer that never comes.
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return entorn;
}

// Whether the program ended within parMs; one that did not is killed, never left behind.
bool AcabaEnTemps(QProcess& parPrograma, int parMs)
{
    if (parPrograma.waitForFinished(parMs))
        return true;
    parPrograma.kill();
    parPrograma.waitForFinished();
    return false;
}

Resultat executa(const QStringList& parArguments, const QProcessEnvironment& parEntorn)
{
    QProcess programa;
    programa.setProcessEnvironment(parEntorn);
    programa.start(QStringLiteral(TAXORA7_EXE), parArguments);
    Resultat resultat;
    if (!AcabaEnTemps(programa, 120000)) {
        ADD_FAILURE() << "Taxora7 did not end: " << programa.errorString().toStdString();
        return resultat;
    }
    resultat.codi = programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
    resultat.sortida = QString::fromUtf8(programa.readAllStandardOutput());
    resultat.errors = QString::fromUtf8(programa.readAllStandardError());
    return resultat;
}

TEST(ArrencadaTaxora7Test, StartsFromItsBuildFolderFindsItsTextsAndOpensItsCommonDatabase)
{
    // The unattended mode ends without any dialog: no user is named, so it ends with 1.
    QTemporaryDir desti;
    const Resultat r = executa({QStringLiteral("/COPIA:") + desti.path()}, entornNet());
    EXPECT_EQ(r.codi, 1) << r.errors.toStdString();
    EXPECT_FALSE(r.errors.contains(QStringLiteral("textos del programa"))) << r.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(QStringLiteral(TAXORA7_EXE)).dir().filePath(QStringLiteral("TX.GDB"))));
}

// Its modules are loaded at their services' first use: started where it finds none of them, the
// program starts and runs its unattended mode as always.
TEST(ArrencadaTaxora7Test, StartsWithoutItsModules)
{
    QTemporaryDir desti;
    QTemporaryDir senseModuls;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_MODULES"), senseModuls.path());
    const Resultat r = executa({QStringLiteral("/COPIA:") + desti.path()}, entorn);
    EXPECT_EQ(r.codi, 1) << r.errors.toStdString();
    EXPECT_FALSE(r.errors.contains(QStringLiteral("módulo"))) << r.errors.toStdString();
}

TEST(ArrencadaTaxora7Test, UnattendedBackupWithAnUnreachableServerEndsWithThree)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    const Resultat r = executa({QStringLiteral("/COPIA:") + arrel.path(), QStringLiteral("-s127.0.0.1:1"),
                                QStringLiteral("-utaxora"), QStringLiteral("-emysql"), QStringLiteral("SUPERVISOR")},
                               entorn);
    EXPECT_EQ(r.codi, 3) << r.errors.toStdString();
    EXPECT_TRUE(r.sortida.isEmpty()) << r.sortida.toStdString();
}

TEST(ArrencadaTaxora7Test, UnattendedBackupWithARefusedPasswordEndsWithTwo)
{
    if (!qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST"))
        GTEST_SKIP() << "no private MariaDB server (scripts/mariadb-private.sh start)";
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    const QString servidor =
        qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST") + QLatin1Char(':') + qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT");
    const Resultat r =
        executa({QStringLiteral("/COPIA:") + arrel.path(), QStringLiteral("-s") + servidor,
                 QStringLiteral("-u") + qEnvironmentVariable("TAXORA_TEST_MYSQL_USER"),
                 QStringLiteral("-pnoesestaclave"), QStringLiteral("-emysql"), QStringLiteral("SUPERVISOR")},
                entorn);
    EXPECT_EQ(r.codi, 2) << r.errors.toStdString();
    EXPECT_TRUE(r.sortida.isEmpty()) << r.sortida.toStdString();
}

TEST(ArrencadaTaxora7Test, UnattendedBackupWithAUsableServerIsNotReportedAsDone)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    // The embedded engine is always usable; without a user who can log in the run fails with 1.
    Resultat r = executa({QStringLiteral("/COPIA:") + arrel.path()}, entorn);
    EXPECT_EQ(r.codi, 1) << r.errors.toStdString();
    r = executa({QStringLiteral("/RECUPERARCOPIA:") + arrel.filePath(QStringLiteral("copia 1.zip"))}, entorn);
    EXPECT_NE(r.codi, 0);
    EXPECT_TRUE(r.errors.contains(QStringLiteral("copia 1.zip"))) << r.errors.toStdString();
}

// The supervisor "X" of the root parArrel gets the password parClau.
void PosaClauSupervisor(const QString& parArrel, const QString& parClau)
{
    const QByteArray arrelAnterior = qgetenv("TAXORA_ROOT");
    PosaVariableEntorn("TAXORA_ROOT", parArrel.toLocal8Bit());
    struct Restaura {
        QByteArray valor;
        ~Restaura()
        {
            if (valor.isEmpty())
                TreuVariableEntorn("TAXORA_ROOT");
            else
                PosaVariableEntorn("TAXORA_ROOT", valor);
        }
    } restauraArrel{arrelAnterior};
    tM72GLOB glob{QStringList{}};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    glob.PosaPrograma2(QStringLiteral("TX"));
    glob.PosaPrograma2B(QStringLiteral("TX"));
    ASSERT_TRUE(glob.ThreadPrincipal->ObraBDComu());
    ASSERT_TRUE(glob.ThreadPrincipal->ConnexioComu().Connected());
    GravaClauUsuari(glob.ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), parClau);
}

// The root's first run makes the common database; its supervisor "X" then gets the password
// "clave1". TAXORA_ROOT names the root afterwards.
void PreparaArrelAmbClau(const QString& parArrel, const QProcessEnvironment& parEntorn)
{
    ASSERT_EQ(executa({QStringLiteral("/COPIA:") + parArrel}, parEntorn).codi, 1);
    PosaClauSupervisor(parArrel, QStringLiteral("clave1"));
    PosaVariableEntorn("TAXORA_ROOT", parArrel.toLocal8Bit());
}

TEST(ArrencadaTaxora7Test, ExerciseCreationFromTheCommandLineCreatesTheCompanyWithoutADialog)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    PreparaArrelAmbClau(arrel.path(), entorn);
    if (HasFatalFailure())
        return;

    QProcess programa;
    programa.setProcessEnvironment(entorn);
    programa.start(QStringLiteral(TAXORA7_EXE),
                   {QStringLiteral("X"), QStringLiteral("/PSW=clave1"), QStringLiteral("/CREAREJERCICIO:2018:0001 resto")});
    QString sortida;
    while (!sortida.contains(QLatin1Char('\n')) && programa.waitForReadyRead(120000))
        sortida += QString::fromUtf8(programa.readAllStandardOutput());
    // The program then stays with its main window, as after any log-in.
    const bool enMarxa = programa.state() == QProcess::Running;
    // Ended as a user's session ends, not killed: a kill can land while the embedded engine holds
    // a lock it shares with every other process on this machine, and leave it held for good.
    programa.terminate();
    AcabaEnTemps(programa, 30000);
    EXPECT_TRUE(enMarxa) << programa.readAllStandardError().toStdString();
    EXPECT_EQ(sortida.trimmed(), QStringLiteral("Creado el ejercicio 2018 de la empresa 0001."))
        << programa.readAllStandardError().toStdString();

    tM72GLOB glob{QStringList{}};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.PosaPrograma2(QStringLiteral("TX"));
        glob.PosaPrograma2B(QStringLiteral("TX"));
    ASSERT_TRUE(glob.ThreadPrincipal->ObraBDComu());
    EXPECT_EQ(glob.ThreadPrincipal->DonaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2018")),
              QStringList{QStringLiteral("2018") + QChar(1) + QStringLiteral("0001") + QChar(1)});
    TreuVariableEntorn("TAXORA_ROOT");
}

// The password handed over on the command line is checked while the program starts (on worker
// threads, ahead of the log-in, from the salt the station kept at the last log-in once there is
// one): a wrong one is refused (1); with the right one the program logs in and reaches the backup,
// which with no company to copy ends with its own code for that. A salt kept before the password
// changed only costs the head start.
TEST(ArrencadaTaxora7Test, UnattendedBackupChecksThePasswordHandedOver)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    PreparaArrelAmbClau(arrel.path(), entorn);
    TreuVariableEntorn("TAXORA_ROOT");
    if (HasFatalFailure())
        return;
    QTemporaryDir desti;
    const auto copia = [&](const QString& parClau) {
        return executa({QStringLiteral("/COPIA:") + desti.path(), QStringLiteral("X"), QStringLiteral("/PSW=") + parClau},
                       entorn);
    };
    const auto comprova = [&](const QString& parClau, bool parCorrecta) {
        const Resultat r = copia(parClau);
        // The backup's "options missing" (no year and company given).
        EXPECT_EQ(r.codi, parCorrecta ? 4 : 1) << parClau.toStdString() << ": " << r.errors.toStdString();
        EXPECT_EQ(r.errors.contains(QStringLiteral("copia de seguridad ha terminado")), parCorrecta)
            << r.errors.toStdString();
    };
    const QString salsEstacio = QDir(arrel.path()).filePath(QStringLiteral("SALCLAVES.DAT"));
    comprova(QStringLiteral("clave2"), false);
    EXPECT_FALSE(QFileInfo::exists(salsEstacio));
    comprova(QStringLiteral("clave1"), true);
    QFile sals(salsEstacio);
    ASSERT_TRUE(sals.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sals.readAll().startsWith("X\t$pbkdf2-sha256$"));
    // With the salt kept.
    comprova(QStringLiteral("clave2"), false);
    comprova(QStringLiteral("clave1"), true);
    // The password changed since.
    PosaClauSupervisor(arrel.path(), QStringLiteral("clave3"));
    comprova(QStringLiteral("clave1"), false);
    comprova(QStringLiteral("clave3"), true);
}

// The program's global object of 2018 over the root TAXORA_ROOT names, as a process that reads its
// common database after the program has gone.
std::unique_ptr<tM72GLOB> GlobTaxora72018()
{
    auto glob = std::make_unique<tM72GLOB>(QStringList{});
    glob->PosaPrograma(QStringLiteral("TAXORA7"));
    glob->PosaPrograma2(QStringLiteral("TX"));
    glob->PosaPrograma2B(QStringLiteral("TX"));
    glob->PosaRevisioProgramaAny(QStringLiteral("2018"));
    return glob;
}

// A SIGTERM the moment the database engine has come into the starting program (its library
// mapped: the engine installs handlers of its own as it starts) ends the program as a cancelled
// log-in does, with no crash, and does not leave it waiting at its log-in.
TEST(ArrencadaTaxora7Test, ASigtermAsTheEngineStartsEndsTheProgram)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    ASSERT_EQ(executa({QStringLiteral("/COPIA:") + arrel.path()}, entorn).codi, 1);
    for (int vegada = 0; vegada < 3; ++vegada) {
        QProcess programa;
        programa.setProcessEnvironment(entorn);
        programa.start(QStringLiteral(TAXORA7_EXE), {QStringLiteral("X")});
        ASSERT_TRUE(programa.waitForStarted());
        QFile mapes(QStringLiteral("/proc/%1/maps").arg(programa.processId()));
        QElapsedTimer rellotge;
        rellotge.start();
        bool motor = false;
        // Looked at without pause: the moment lasts a few milliseconds.
        while (!motor && programa.state() == QProcess::Running && rellotge.elapsed() < 60000) {
            if (!mapes.open(QIODevice::ReadOnly))
                break;
            motor = mapes.readAll().contains("libEngine");
            mapes.close();
        }
        ASSERT_TRUE(motor) << "the engine never came into the program";
        ::kill(static_cast<pid_t>(programa.processId()), SIGTERM);
        const bool acabat = AcabaEnTemps(programa, 20000);
        const QString errors = QString::fromUtf8(programa.readAllStandardError());
        ASSERT_TRUE(acabat) << "still running after the signal, round " << vegada << ": " << errors.toStdString();
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    }
}

// The program logged in as X with company 0001 of 2018 just created and open, then sent a
// signal: it ends as closing it ends (exit code 0, the user's station mark cleared), and its
// user's lock is free for another process at once.
TEST(ArrencadaTaxora7Test, SigtermAndSigintCloseTheProgramAsClosingDoes)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    ASSERT_EQ(executa({QStringLiteral("/COPIA:") + arrel.path()}, entorn).codi, 1);
    PosaVariableEntorn("TAXORA_ROOT", arrel.path().toLocal8Bit());
    {
        auto glob = GlobTaxora72018();
        ASSERT_TRUE(glob->ThreadPrincipal->ObraBDComu());
        GravaClauUsuari(glob->ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), QStringLiteral("clave1"));
    }
    const std::pair<int, const char*> senyals[] = {{SIGTERM, "0001"}, {SIGINT, "0002"}};
    for (const auto& [senyal, empresa] : senyals) {
        QProcess programa;
        programa.setProcessEnvironment(entorn);
        programa.start(QStringLiteral(TAXORA7_EXE), {QStringLiteral("X"), QStringLiteral("/PSW=clave1"),
                                                     QStringLiteral("/CREAREJERCICIO:2018:") + QLatin1String(empresa)});
        QString sortida;
        while (!sortida.contains(QLatin1Char('\n')) && programa.waitForReadyRead(120000))
            sortida += QString::fromUtf8(programa.readAllStandardOutput());
        ASSERT_EQ(programa.state(), QProcess::Running) << programa.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(programa.processId()), senyal);
        const bool acabat = AcabaEnTemps(programa, 30000);
        const QString errors = QString::fromUtf8(programa.readAllStandardError());
        ASSERT_TRUE(acabat) << "signal " << senyal << ": " << errors.toStdString();
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(programa.exitCode(), 0) << errors.toStdString();

        auto glob = GlobTaxora72018();
        ASSERT_TRUE(glob->ThreadPrincipal->ObraBDComu());
        auto activa = glob->ThreadPrincipal->ConnexioComu().Open(
            QStringLiteral("SELECT U_A_ACTIVO FROM USUARIOS WHERE U_CODIGO='X'"));
        ASSERT_TRUE(activa->Next());
        EXPECT_TRUE(activa->Value(0).toString().trimmed().isEmpty()) << activa->Value(0).toString().toStdString();
        EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("X"), QStringLiteral("clave1"), false), tidIdentificat);
    }
    TreuVariableEntorn("TAXORA_ROOT");
}

// The program on a real display, logged in as X with company 0001 of 2018 just created and open
// (its initial data window showing); then its display server is killed. The program ends within seconds, and another process opens
// the common database at once (no engine lock left behind).
TEST(ArrencadaTaxora7Test, ALostDisplayEndsTheProgramAndLeavesItsDatabasesFree)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    ASSERT_EQ(executa({QStringLiteral("/COPIA:") + arrel.path()}, entorn).codi, 1);
    PosaVariableEntorn("TAXORA_ROOT", arrel.path().toLocal8Bit());
    {
        auto glob = GlobTaxora72018();
        ASSERT_TRUE(glob->ThreadPrincipal->ObraBDComu());
        GravaClauUsuari(glob->ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), QStringLiteral("clave1"));
    }
    ServidorX servidor;
    ASSERT_FALSE(servidor.Display().isEmpty());
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorn.insert(QStringLiteral("DISPLAY"), servidor.Display());
    QProcess programa;
    programa.setProcessEnvironment(entorn);
    programa.start(QStringLiteral(TAXORA7_EXE), {QStringLiteral("X"), QStringLiteral("/PSW=clave1"),
                                                 QStringLiteral("/CREAREJERCICIO:2018:0001")});
    QString sortida;
    while (!sortida.contains(QLatin1Char('\n')) && programa.waitForReadyRead(120000))
        sortida += QString::fromUtf8(programa.readAllStandardOutput());
    ASSERT_EQ(programa.state(), QProcess::Running) << programa.readAllStandardError().toStdString();
    servidor.Mata();
    QElapsedTimer temps;
    temps.start();
    const bool acabat = AcabaEnTemps(programa, 20000);
    const qint64 finalMs = temps.elapsed();
    ASSERT_TRUE(acabat) << programa.readAllStandardError().toStdString();
    EXPECT_LT(finalMs, 10000);
    temps.restart();
    auto glob = GlobTaxora72018();
    ASSERT_TRUE(glob->ThreadPrincipal->ObraBDComu());
    auto activa = glob->ThreadPrincipal->ConnexioComu().Open(QStringLiteral("SELECT COUNT(*) FROM USUARIOS"));
    ASSERT_TRUE(activa->Next());
    EXPECT_LT(temps.elapsed(), 5000);
    std::printf("display lost: the program ended after %lld ms, the database opened %lld ms later\n",
                static_cast<long long>(finalMs), static_cast<long long>(temps.elapsed()));
    TreuVariableEntorn("TAXORA_ROOT");
}

// The password handed over with "/PSW=" logs the user in, and the process list shows it masked
// while the program runs.
TEST(ArrencadaTaxora7Test, PasswordSwitchIsMaskedInTheProcessList)
{
    QTemporaryDir arrel;
    QProcessEnvironment entorn = entornNet();
    entorn.insert(QStringLiteral("TAXORA_ROOT"), arrel.path());
    ASSERT_EQ(executa({QStringLiteral("/COPIA:") + arrel.path()}, entorn).codi, 1);
    PosaVariableEntorn("TAXORA_ROOT", arrel.path().toLocal8Bit());
    {
        tM72GLOB glob{QStringList{}};
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.PosaPrograma2(QStringLiteral("TX"));
        glob.PosaPrograma2B(QStringLiteral("TX"));
        glob.PosaRevisioProgramaAny(QStringLiteral("2018"));
        ASSERT_TRUE(glob.ThreadPrincipal->ObraBDComu());
        GravaClauUsuari(glob.ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), QStringLiteral("secret7"));
    }
    TreuVariableEntorn("TAXORA_ROOT");
    QProcess programa;
    programa.setProcessEnvironment(entorn);
    programa.start(QStringLiteral(TAXORA7_EXE), {QStringLiteral("X"), QStringLiteral("/psw=secret7"),
                                                 QStringLiteral("/CREAREJERCICIO:2018:0001")});
    // Once it says it is working, it has logged in with the password.
    QString sortida;
    while (!sortida.contains(QLatin1Char('\n')) && programa.waitForReadyRead(120000))
        sortida += QString::fromUtf8(programa.readAllStandardOutput());
    ASSERT_EQ(programa.state(), QProcess::Running) << programa.readAllStandardError().toStdString();
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(programa.processId()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QList<QByteArray> arguments = cmdline.readAll().split('\0');
    ::kill(static_cast<pid_t>(programa.processId()), SIGTERM);
    EXPECT_TRUE(programa.waitForFinished(30000));
    ASSERT_GE(arguments.size(), 4);
    EXPECT_EQ(arguments.at(1), "X");
    EXPECT_EQ(arguments.at(2), "/psw=xxxxxxx");
    EXPECT_EQ(arguments.at(3), "/CREAREJERCICIO:2018:0001");
}

}  // namespace
