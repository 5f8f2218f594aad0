// The served python3 runs give what a fresh python3 gives: output and error, exit codes, the
// command line, the folder, the environment, a script's own folder on the import path.
#include "ProcesPython.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

ResultatPython PythonSolt(const QStringList& parArguments)
{
    QProcess proces;
    proces.setStandardInputFile(QProcess::nullDevice());
    proces.start(QStringLiteral("/usr/bin/python3"), parArguments);
    ResultatPython resultat;
    resultat.Acabat = proces.waitForFinished(60000);
    resultat.Codi = proces.exitStatus() == QProcess::CrashExit ? -1 : proces.exitCode();
    resultat.Sortida = proces.readAllStandardOutput();
    resultat.Errors = proces.readAllStandardError();
    return resultat;
}

void EscriuFitxer(const QString& parCami, const QByteArray& parContingut)
{
    QFile fitxer(parCami);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parContingut);
}

// The traceback's lines but the file names of the interpreter's own frames.
QByteArray DarreraLinia(const QByteArray& parText)
{
    const QList<QByteArray> linies = parText.trimmed().split('\n');
    return linies.isEmpty() ? QByteArray() : linies.last();
}

}  // namespace

TEST(ProcesPython, EachRunGivesWhatAFreshPython3Gives)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // A file this process holds open, inherited, as an engine's lock file is: the server, which
    // outlives the runs, lets it go.
    const QByteArray bloqueig = carpeta.filePath(QStringLiteral("bloqueig")).toLocal8Bit();
    const int descriptor = ::open(bloqueig.constData(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(descriptor, 0);
    const QByteArray servidor = ExecutaPython({QStringLiteral("-c"), QStringLiteral("import os; print(os.getppid())")}).Sortida.trimmed();
    ASSERT_FALSE(servidor.isEmpty());
    const QDir descriptors(QStringLiteral("/proc/") + QString::fromLatin1(servidor) + QStringLiteral("/fd"));
    ASSERT_TRUE(descriptors.exists());
    for (const QFileInfo& obert : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_NE(obert.symLinkTarget().toStdString(), bloqueig.toStdString());
    ::close(descriptor);
    EscriuFitxer(carpeta.filePath(QStringLiteral("vei.py")), "VALOR = 'del costat'\n");
    EscriuFitxer(carpeta.filePath(QStringLiteral("guio.py")),
                 "import os, sys, vei\n"
                 "print('args', sys.argv[1:], vei.VALOR, os.path.basename(sys.argv[0]))\n"
                 "print('entrada', repr(sys.stdin.read()))\n"
                 "print('a error', file=sys.stderr)\n"
                 "sys.exit(int(sys.argv[1]))\n");
    qputenv("TAXORA_PROVA_PYTHON", "vàlua 7");
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(carpeta.path()));
    const QList<QStringList> casos{
        {QStringLiteral("-c"), QStringLiteral("import sys, os; print(sys.argv, os.getcwd() == os.path.realpath('.'), "
                                              "os.environ['TAXORA_PROVA_PYTHON'], sys.path[0] == '')"),
         QStringLiteral("u"), QStringLiteral("dos tres")},
        {QStringLiteral("-W"), QStringLiteral("ignore"), carpeta.filePath(QStringLiteral("guio.py")), QStringLiteral("0"),
         QStringLiteral("ñ")},
        {carpeta.filePath(QStringLiteral("guio.py")), QStringLiteral("3")},
        {QStringLiteral("-c"), QStringLiteral("import sys; sys.exit('un missatge')")},
        {QStringLiteral("-c"), QStringLiteral("import os; print(sorted(os.listdir('.')))")},
        {QStringLiteral("-c"), QStringLiteral("import os, signal; os.kill(os.getpid(), signal.SIGKILL)")},
    };
    for (const QStringList& arguments : casos) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ResultatPython solt = PythonSolt(arguments);
        const ResultatPython servit = ExecutaPython(arguments);
        EXPECT_TRUE(servit.Acabat);
        EXPECT_EQ(servit.Codi, solt.Codi);
        EXPECT_EQ(servit.Sortida.toStdString(), solt.Sortida.toStdString());
        EXPECT_EQ(servit.Errors.toStdString(), solt.Errors.toStdString());
    }
    const ResultatPython excepcio = ExecutaPython({QStringLiteral("-c"), QStringLiteral("print('abans'); 1/0")});
    EXPECT_EQ(excepcio.Codi, 1);
    EXPECT_EQ(excepcio.Sortida, "abans\n");
    EXPECT_EQ(DarreraLinia(excepcio.Errors), "ZeroDivisionError: division by zero");
    // A run that changes its own state leaves the next one as fresh as the first.
    ExecutaPython({QStringLiteral("-c"), QStringLiteral("import os, sys; os.environ['X7']='1'; sys.modules['json'].X7 = 1")});
    EXPECT_EQ(ExecutaPython({QStringLiteral("-c"), QStringLiteral("import os, json; print('X7' in os.environ, hasattr(json, 'X7'))")})
                  .Sortida,
              "False False\n");
    ASSERT_TRUE(QDir::setCurrent(anterior));
    qunsetenv("TAXORA_PROVA_PYTHON");
}
