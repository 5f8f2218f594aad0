// The embedded engine's root folder is prepared once per process, so each case runs this
// test binary again, alone on the child case, with an environment of its own.

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char* const cCarpetaFill = "TAXORA_TEST_ROOT_CHILD_FOLDER";
const char* const cArrelEsperada = "TAXORA_TEST_ROOT_CHILD_EXPECTED";

// Runs the child case with these variables; its output, and whether it passed.
bool ExecutaFill(const QProcessEnvironment& parEntorn, QByteArray& parSortida)
{
    QProcess fill;
    fill.setProcessEnvironment(parEntorn);
    fill.setProcessChannelMode(QProcess::MergedChannels);
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=FirebirdRootChild.*"), QStringLiteral("--gtest_brief=1")});
    const bool acabat = fill.waitForFinished(120000);
    parSortida = fill.readAll();
    return acabat && fill.exitStatus() == QProcess::NormalExit && fill.exitCode() == 0
           && parSortida.contains("PASSED") && !parSortida.contains("SKIPPED");
}

QProcessEnvironment EntornFill(const QString& parCarpeta, const QString& parArrelEsperada)
{
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.remove(QStringLiteral("FIREBIRD"));
    entorn.remove(QLatin1String(cFirebirdRootSetting));
    entorn.insert(QLatin1String(cCarpetaFill), parCarpeta);
    entorn.insert(QLatin1String(cArrelEsperada), parArrelEsperada);
    return entorn;
}

// The child: prepares the root under its folder, then makes a database of the character set
// and collation the program's tables use, and writes and reads a letter outside ASCII.
TEST(FirebirdRootChild, PreparesTheRootAndServesTheCharacterSets)
{
    const QString carpeta = qEnvironmentVariable(cCarpetaFill);
    if (carpeta.isEmpty())
        GTEST_SKIP() << "run by the FirebirdRoot cases in a process of its own";
    PrepareFirebirdRoot(carpeta + QStringLiteral("/firebird"));
    EXPECT_EQ(FirebirdRootFolder(), qEnvironmentVariable(cArrelEsperada));
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), qEnvironmentVariable(cArrelEsperada));

    const QString fitxer = carpeta + QStringLiteral("/PROVA.GDB");
    QFile::remove(fitxer);
    DbConnection connexio;
    connexio.Params() = {QStringLiteral("DriverID=") + QLatin1String(cFirebirdDriverId), QStringLiteral("Server="),
                         QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8"),
                         QStringLiteral("Database=") + fitxer};
    connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                           + QStringLiteral("' DEFAULT CHARACTER SET ISO8859_1"));
    connexio.ExecuteScript(QStringLiteral("CREATE TABLE T (A VARCHAR(10) COLLATE ES_ES_CI_AI)"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO T VALUES ('Ñandú')"));
    auto query = connexio.Open(QStringLiteral("SELECT A FROM T WHERE A = 'ñandu'"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toString(), QStringLiteral("Ñandú"));
}

class FirebirdRoot : public ::testing::Test {
protected:
    QTemporaryDir temporal;
};

// The installation reached through a symbolic link: the engine gets the real path.
TEST_F(FirebirdRoot, ARootReachedThroughALinkServesTheCharacterSets)
{
    const QString real = temporal.filePath(QStringLiteral("real"));
    const QString enllac = temporal.filePath(QStringLiteral("enllac"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, enllac));
    QByteArray sortida;
    EXPECT_TRUE(ExecutaFill(EntornFill(enllac, QFileInfo(real).canonicalFilePath() + QStringLiteral("/firebird")),
                            sortida))
        << sortida.toStdString();
}

// Another installation's FIREBIRD variable, inherited, does not move the program's root; the
// program's own setting does.
TEST_F(FirebirdRoot, OnlyTheProgramsOwnSettingMovesTheRoot)
{
    const QString propia = temporal.filePath(QStringLiteral("propia"));
    const QString aliena = temporal.filePath(QStringLiteral("aliena"));
    const QString configurada = temporal.filePath(QStringLiteral("configurada"));
    for (const QString& carpeta : {propia, aliena, configurada})
        ASSERT_TRUE(QDir().mkpath(carpeta));

    QProcessEnvironment heretat =
        EntornFill(propia, QFileInfo(propia).canonicalFilePath() + QStringLiteral("/firebird"));
    heretat.insert(QStringLiteral("FIREBIRD"), aliena);
    QByteArray sortida;
    EXPECT_TRUE(ExecutaFill(heretat, sortida)) << sortida.toStdString();

    QProcessEnvironment ambAjust = EntornFill(propia, QFileInfo(configurada).canonicalFilePath());
    ambAjust.insert(QStringLiteral("FIREBIRD"), aliena);
    ambAjust.insert(QLatin1String(cFirebirdRootSetting), configurada);
    EXPECT_TRUE(ExecutaFill(ambAjust, sortida)) << sortida.toStdString();
}

}  // namespace
