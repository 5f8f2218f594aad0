// The CD burner over libburn and libisofs: a machine without a recorder, and an image file as
// the recorder ("stdio:"), whose burnt image xorriso reads back; files of sub-folders land side
// by side in the staging folder, a file that cannot be placed there fails the burn.

#include "M72.Defs.Entorn.h"
#include "M72.Defs.CDRW.h"
#include "M72.Defs.Errors.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Escriu(const QString& parCami, const QByteArray& parContingut)
{
    QDir().mkpath(QFileInfo(parCami).absolutePath());
    QFile f(parCami);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(parContingut);
}

// The files of an image as xorriso lists them.
QStringList FitxersImatge(const QString& parImatge)
{
    QProcess xorriso;
    xorriso.start(QStringLiteral("xorriso"), {QStringLiteral("-indev"), parImatge, QStringLiteral("-find"),
                                              QStringLiteral("/"), QStringLiteral("-type"), QStringLiteral("f")});
    EXPECT_TRUE(xorriso.waitForFinished(60000));
    const QByteArray avisos = xorriso.readAllStandardError();
    EXPECT_EQ(xorriso.exitCode(), 0) << avisos.toStdString();
    QStringList fitxers;
    const QByteArray sortida = xorriso.readAllStandardOutput();
    for (const QByteArray& linia : sortida.split('\n'))
        if (!linia.trimmed().isEmpty())
            fitxers << QString::fromUtf8(linia.trimmed()).remove(u'\'');
    fitxers.sort();
    return fitxers;
}

class Gravadora : public ::testing::Test {
protected:
    void SetUp() override
    {
        TreuVariableEntorn("TAXORA_GRABADORA_CD");
        TreuVariableEntorn("TAXORA_GRABADORA_CD_LETRA");
        cdrw::OblidaDeteccio();
    }
    void TearDown() override
    {
        TreuVariableEntorn("TAXORA_GRABADORA_CD");
        cdrw::OblidaDeteccio();
    }
    TempInstallRoot arrel;
    QDialog finestra;
};

TEST_F(Gravadora, WithoutARecorderNothingIsBurnt)
{
    EXPECT_THROW(TCDBurner(nullptr), EM72Error);
    QObject noFinestra;
    try {
        TCDBurner burner(&noFinestra);
        FAIL();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Error: Component must be owned by TForm"));
    }
    TCDBurner burner(&finestra);
    EXPECT_FALSE(burner.Equipped());
    EXPECT_EQ(burner.LastError(), QStringLiteral("No CD Burner was found"));
    EXPECT_EQ(burner.BurnerDrive(), QString());
    QList<int> resultats;
    burner.OnBurnDone = [&](int r) { resultats << r; };
    burner.StartBurn();
    EXPECT_EQ(resultats, QList<int>{-1});
    EXPECT_FALSE(burner.IsBurning());
    EXPECT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u' '));
    EXPECT_EQ(cdrw::DonaCarpetaGravacioCD(), QString());
    // Kept for the run: a recorder named now is not looked for again.
    PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + arrel.file(QStringLiteral("cd.iso"))));
    EXPECT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u' '));
}

TEST_F(Gravadora, AnImageFileRecorderBurnsTheStagingFolder)
{
    const QString imatge = arrel.file(QStringLiteral("cd.iso"));
    PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + imatge));
    EXPECT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u'R'));
    EXPECT_EQ(cdrw::DonaCarpetaGravacioCD(), winpaths::driveFolder(u'R') + u'/');
    TCDBurner burner(&finestra);
    ASSERT_TRUE(burner.Equipped()) << burner.LastError().toStdString();
    EXPECT_EQ(burner.BurnerDrive(), QStringLiteral("R:\\"));
    EXPECT_EQ(QDir(burner.BurnArea()).absolutePath(), QDir(winpaths::toLocal(QStringLiteral("R:\\"))).absolutePath());

    // What an earlier run left in the staging folder counts, and is burnt with the rest.
    Escriu(burner.BurnArea() + QStringLiteral("ANTERIOR.ZIP"), QByteArray(1000, 'a'));
    const QString origen = arrel.file(QStringLiteral("origen"));
    Escriu(origen + QStringLiteral("/TX2018.ZIP"), QByteArray(300, 'b'));
    Escriu(origen + QStringLiteral("/sub/Resumen.Txt"), QByteArray(20, 'c'));
    EXPECT_TRUE(burner.AddFolder(origen));
    EXPECT_FALSE(burner.AddFolder(arrel.file(QStringLiteral("no-existe"))));
    EXPECT_FALSE(burner.AddFile(arrel.file(QStringLiteral("no-existe.zip"))));
    EXPECT_EQ(burner.FilesToBurn().size(), 2);
    EXPECT_EQ(burner.BurnSize(), 1320);

    QList<int> resultats;
    burner.OnBurnDone = [&](int r) { resultats << r; };
    burner.StartBurn();
    EXPECT_TRUE(burner.IsBurning());
    burner.StartBurn();  // while it burns: nothing started
    EXPECT_EQ(resultats, QList<int>{-1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !burner.IsBurning(); }, 60000));
    EXPECT_EQ(resultats, (QList<int>{-1, 0}));
    EXPECT_TRUE(burner.OkResultat()) << burner.LastError().toStdString();
    // The sub-folder's file lies in the staging folder's root, and so on the disc.
    EXPECT_TRUE(QFileInfo::exists(burner.BurnArea() + QStringLiteral("Resumen.Txt")));
    EXPECT_EQ(FitxersImatge(imatge), (QStringList{QStringLiteral("/ANTERIOR.ZIP"), QStringLiteral("/Resumen.Txt"),
                                                  QStringLiteral("/TX2018.ZIP")}));

    EXPECT_TRUE(burner.ClearFiles());
    EXPECT_TRUE(QDir(burner.BurnArea()).isEmpty());
    EXPECT_EQ(burner.BurnSize(), 0);
}

// A file that cannot be placed in the staging folder (one of that name is there) fails the
// burn: the disc would not hold it.
TEST_F(Gravadora, AFileThatCannotBeStagedFailsTheBurn)
{
    const QString imatge = arrel.file(QStringLiteral("cd.iso"));
    PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + imatge));
    TCDBurner burner(&finestra);
    ASSERT_TRUE(burner.Equipped()) << burner.LastError().toStdString();
    Escriu(burner.BurnArea() + QStringLiteral("TX2018.ZIP"), QByteArray("antic"));
    Escriu(arrel.file(QStringLiteral("origen/TX2018.ZIP")), QByteArray("nou"));
    ASSERT_TRUE(burner.AddFile(arrel.file(QStringLiteral("origen/TX2018.ZIP"))));
    burner.StartBurn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !burner.IsBurning(); }, 60000));
    EXPECT_FALSE(burner.OkResultat());
    EXPECT_EQ(burner.LastError(), QStringLiteral("Could not copy 1 files into burn area"));
    EXPECT_FALSE(QFileInfo::exists(imatge));
    QFile antic(burner.BurnArea() + QStringLiteral("TX2018.ZIP"));
    ASSERT_TRUE(antic.open(QIODevice::ReadOnly));
    EXPECT_EQ(antic.readAll(), QByteArray("antic"));
}

// A disc that takes nothing (every write refused): the burn fails with the recorder's reason,
// and the next burn on another recorder is not hindered by it.
TEST_F(Gravadora, AWriteTheRecorderRefusesFailsTheBurnAndTheNextOneBurns)
{
    PosaVariableEntorn("TAXORA_GRABADORA_CD", "stdio:/dev/full");
    Escriu(arrel.file(QStringLiteral("origen/TX2018.ZIP")), QByteArray(300, 'b'));
    {
        TCDBurner burner(&finestra);
        ASSERT_TRUE(burner.Equipped()) << burner.LastError().toStdString();
        ASSERT_TRUE(burner.ClearFiles());
        ASSERT_TRUE(burner.AddFile(arrel.file(QStringLiteral("origen/TX2018.ZIP"))));
        burner.StartBurn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !burner.IsBurning(); }, 60000));
        EXPECT_FALSE(burner.OkResultat());
        EXPECT_TRUE(burner.LastError().startsWith(QStringLiteral("La grabación del disco no ha terminado bien.\nMotivo")))
            << burner.LastError().toStdString();
    }
    const QString imatge = arrel.file(QStringLiteral("cd.iso"));
    PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + imatge));
    TCDBurner burner(&finestra);
    ASSERT_TRUE(burner.Equipped()) << burner.LastError().toStdString();
    burner.StartBurn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !burner.IsBurning(); }, 60000));
    EXPECT_TRUE(burner.OkResultat()) << burner.LastError().toStdString();
    EXPECT_EQ(FitxersImatge(imatge), QStringList{QStringLiteral("/TX2018.ZIP")});
}

}  // namespace
