// The old copy window's small services: sizes as the user reads them, the diskettes an estimate
// needs, drive sizes of folder "disks", the cloud clients' folders, the duplicate folder and the
// emptying of a destination.

#include "OldDataFixture.h"

#include "BackupArchive.h"
#include "BackupDestinations.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"
#include "M72.Defs.Regional.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct CasMida {
    qint64 Bytes;
    const char* Text;
};

class FormataMidaTest : public ::testing::TestWithParam<CasMida> {
protected:
    void SetUp() override { PosaFormatRegionalActual(FormatRegionalEspanyol()); }
};

TEST_P(FormataMidaTest, ShowsTheSizeInTheUnitItReaches)
{
    EXPECT_EQ(FormataMida(GetParam().Bytes), QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormataMidaTest,
                         ::testing::Values(CasMida {0, "0  bytes"}, CasMida {1023, "1023  bytes"}, CasMida {1024, "1 KB"},
                                           CasMida {1048575, "1023 KB"}, CasMida {1048576, "1 MB"},
                                           CasMida {1073741823, "1023 MB"}, CasMida {1073741824, "1 GB"},
                                           CasMida {1610612736, "1,5 GB"}, CasMida {1879048192, "1,75 GB"},
                                           CasMida {-5, "-5  bytes"}));

TEST(BackupEstimate, DiskettesAreTheTruncatedQuotientPlusOne)
{
    EXPECT_EQ(TexteDisquetsNecessaris(1474560), QStringLiteral("2 de 1,44Mb"));
    EXPECT_EQ(TexteDisquetsNecessaris(1474559), QStringLiteral("1 de 1,44Mb"));
    EXPECT_EQ(TexteDisquetsNecessaris(0), QStringLiteral("1 de 1,44Mb"));
}

TEST(BackupEstimate, AFiveGigabyteTotalIsScaledByTensForTheProgressBar)
{
    qint64 total = 5LL * 1073741824;
    qint64 copiats = 3LL * 1073741824;
    EscalaProgres(total, copiats);
    EXPECT_EQ(total, 536870912);  // 5368709120 / 10
    EXPECT_EQ(copiats, 322122547);
    qint64 petit = 2147483600, res = 7;
    EscalaProgres(petit, res);
    EXPECT_EQ(petit, 2147483600);
    EXPECT_EQ(res, 7);
}

TEST(BackupTimes, TheTimeIsWrittenWithDashesForTheDescriptionReader)
{
    EXPECT_EQ(HoraATexteGuions(QDateTime(QDate(2011, 3, 5), QTime(10, 21, 5))), QStringLiteral("10-21-05"));
    EXPECT_EQ(HoraATexteGuions(QDateTime(QDate(2011, 3, 5), QTime(0, 0, 0))), QStringLiteral("00-00-00"));
}

class BackupDrives : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char* nom : {"TAXORA_MIDA_DISC_A", "TAXORA_APPDATA", "TAXORA_LOCAL_APPDATA", "TAXORA_SKYDRIVE"})
            TreuVariableEntorn(nom);
        DUPDades = nullptr;
    }
    static void Fitxer(const QString& parCamiWindows, const QByteArray& parContingut)
    {
        const QString local = CamiLocal(parCamiWindows);
        QDir().mkpath(QFileInfo(local).absolutePath());
        QFile fitxer(local);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    OldDataFixture fFixture;
};

TEST_F(BackupDrives, AFolderDiskHasTheDeclaredSizeLessItsFilesAndIsRemovable)
{
    QDir().mkpath(winpaths::driveFolder(u'A'));
    PosaVariableEntorn("TAXORA_MIDA_DISC_A", "1474560");
    Fitxer(QStringLiteral("A:\\TX12301.001"), QByteArray(1000, 'x'));
    Fitxer(QStringLiteral("A:\\SUB\\NOTA.TXT"), QByteArray(560, 'y'));
    EXPECT_EQ(DonaMidaDisc(NumeroUnitatDeCami(QStringLiteral("A:\\"))), 1474560);
    EXPECT_EQ(DonaEspaiLliure(1), 1474560 - 1560);
    EXPECT_EQ(DonaTipusUnitat(u'A'), tM72TipusUnitat::Removible);
}

TEST_F(BackupDrives, ADriveWithoutItsFolderCannotBeRead)
{
    EXPECT_EQ(DonaEspaiLliure(NumeroUnitatDeCami(QStringLiteral("Q:\\"))), -1);
    EXPECT_EQ(DonaMidaDisc(17), -1);
    // The current drive is the installation's.
    EXPECT_GT(DonaMidaDisc(0), 0);
    EXPECT_EQ(DonaTipusUnitat(u'C'), tM72TipusUnitat::Fixa);
}

TEST_F(BackupDrives, WithNoCloudClientThereAreThreeEmptyFolders)
{
    QString dropbox = QStringLiteral("x"), drive = QStringLiteral("y"), sky = QStringLiteral("z");
    EXPECT_FALSE(BuscaCarpetesNuvol(dropbox, drive, sky));
    EXPECT_TRUE(dropbox.isEmpty());
    EXPECT_TRUE(drive.isEmpty());
    EXPECT_TRUE(sky.isEmpty());
}

TEST_F(BackupDrives, TheCloudClientsFilesNameTheirFolders)
{
    PosaVariableEntorn("TAXORA_APPDATA", "C:\\VELTR\\APPDATA");
    PosaVariableEntorn("TAXORA_LOCAL_APPDATA", "C:\\VELTR\\LOCAL");
    // Dropbox: an id line, then the folder in Base64; a sub-folder after the word is cut.
    Fitxer(QStringLiteral("C:\\VELTR\\APPDATA\\DropBox\\host.db"),
           "6f1a2b\n" + QByteArray("C:\\Users\\asesor\\Dropbox\\Clientes").toBase64());
    // Google Drive: the value 29 characters after the start of its key, up to a character 30.
    QByteArray sqlite("SQLite format 3\0\0\x01", 18);
    sqlite += QByteArray("local_sync_root_pathvalue") + QByteArray("\x17\x01\x0f\x02", 4) + "D:\\Google Drive" + '\x1e' + "resto";
    Fitxer(QStringLiteral("C:\\VELTR\\LOCAL\\Google\\Drive\\sync_config.db"), sqlite);

    QString dropbox, drive, sky;
    EXPECT_TRUE(BuscaCarpetesNuvol(dropbox, drive, sky));
    EXPECT_EQ(dropbox, QStringLiteral("C:\\Users\\asesor\\Dropbox"));
    EXPECT_EQ(drive, QStringLiteral("D:\\Google Drive"));
    EXPECT_TRUE(sky.isEmpty());
    // The copy of the client's database is not left in the temporary folder.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("*sync_config*")}).isEmpty());
}

TEST_F(BackupDrives, ADropboxPathWithoutTheWordIsKeptAndSkyDriveIsItsSetting)
{
    PosaVariableEntorn("TAXORA_APPDATA", "C:\\VELTR\\APPDATA");
    PosaVariableEntorn("TAXORA_SKYDRIVE", "E:\\SkyDrive");
    Fitxer(QStringLiteral("C:\\VELTR\\APPDATA\\DropBox\\host.dbx"), "id\n" + QByteArray("E:\\Compartido\\Datos").toBase64());
    QString dropbox, drive, sky;
    EXPECT_TRUE(BuscaCarpetesNuvol(dropbox, drive, sky));
    EXPECT_EQ(dropbox, QStringLiteral("E:\\Compartido\\Datos"));
    EXPECT_EQ(sky, QStringLiteral("E:\\SkyDrive"));
}

TEST_F(BackupDrives, TheWholeFileIsReadWithOrWithoutItsZeroBytes)
{
    Fitxer(QStringLiteral("C:\\VELTR\\Z.BIN"), QByteArray("ab\0cd\0e", 7));
    EXPECT_EQ(LlegeixFitxerComATexte(QStringLiteral("C:\\VELTR\\Z.BIN"), true), QStringLiteral("abcde"));
    EXPECT_EQ(LlegeixFitxerComATexte(QStringLiteral("C:\\VELTR\\Z.BIN"), false), QStringLiteral("ab"));
    EXPECT_EQ(LlegeixFitxerComATexte(QStringLiteral("C:\\VELTR\\NOHI.BIN"), false), QString());
}

TEST_F(BackupDrives, AnEmptyDuplicateFolderBecomesTheDataFoldersDupAndIsCreated)
{
    M61GLOB->CarpetaDuplicats.clear();
    CreaCarpetaDuplicats(false);
    EXPECT_EQ(M61GLOB->CarpetaDuplicats, OldDataFixture::Carpeta() + QStringLiteral("DUP\\"));
    EXPECT_TRUE(QFileInfo(CamiLocal(M61GLOB->CarpetaDuplicats)).isDir());
    // A folder that cannot be made (outside the installation) keeps its text and raises nothing.
    M61GLOB->CarpetaDuplicats = QStringLiteral("/proc/no/DUP\\");
    EXPECT_NO_THROW(CreaCarpetaDuplicats(false));
    EXPECT_EQ(M61GLOB->CarpetaDuplicats, QStringLiteral("/proc/no/DUP\\"));
}

TEST_F(BackupDrives, TheDestinationIsEmptiedOnlyWhenTheStateAsksForIt)
{
    TM61DUPDades estat;
    DUPDades = &estat;
    estat.CarpetaDesti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    Fitxer(estat.CarpetaDesti + QStringLiteral("TX00101.001"), "vell");
    Fitxer(estat.CarpetaDesti + QStringLiteral("NOTAS.TXT"), "vell");
    BuidaCarpetaDesti();
    EXPECT_EQ(QDir(CamiLocal(estat.CarpetaDesti)).entryList(QDir::Files).size(), 2);
    estat.BuidaDesti = 1;
    BuidaCarpetaDesti();
    EXPECT_TRUE(QDir(CamiLocal(estat.CarpetaDesti)).entryList(QDir::Files).isEmpty());
}

}  // namespace
