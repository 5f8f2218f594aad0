#include "M72.Defs.FitxerTemporal.h"

#include "TempInstallRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(FitxerTemporalTest, WithAnExtensionKeepsTwoEmptyFilesWhileItLives)
{
    TempInstallRoot root;
    auto temporal = std::make_unique<tM72FitxerTemporal>(nullptr, "pdf", root.path());
    const QFileInfo reservat(temporal->NomFitxerTemporalExtenssioTmp());
    const QFileInfo nom(temporal->NomFitxerTemporal());

    EXPECT_EQ(reservat.absolutePath(), root.path());
    EXPECT_TRUE(reservat.fileName().startsWith("Q9T"));
    EXPECT_EQ(reservat.suffix(), "tmp");
    EXPECT_EQ(nom.absoluteFilePath(),
              root.path() + '/' + reservat.completeBaseName() + ".pdf");
    EXPECT_EQ(filesIn(root.path()), QStringList({nom.fileName(), reservat.fileName()}));
    EXPECT_EQ(reservat.size(), 0);
    EXPECT_EQ(nom.size(), 0);
    // Other users must not read what a job writes there.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    for (const QFileInfo& file : {reservat, nom})
        EXPECT_FALSE(QFile::permissions(file.filePath()) & others) << file.fileName().toStdString();

    temporal.reset();
    EXPECT_TRUE(filesIn(root.path()).isEmpty());
}

TEST(FitxerTemporalTest, WithoutAnExtensionTheReservedFileIsTheFileAndGoesWithItsOwner)
{
    TempInstallRoot root;
    auto owner = std::make_unique<QObject>();
    auto* temporal = new tM72FitxerTemporal(owner.get(), "", root.path());
    EXPECT_EQ(temporal->NomFitxerTemporal(), temporal->NomFitxerTemporalExtenssioTmp());
    EXPECT_EQ(filesIn(root.path()).size(), 1);

    QFile file(temporal->NomFitxerTemporal());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();

    owner.reset();
    EXPECT_TRUE(filesIn(root.path()).isEmpty());
}

TEST(FitxerTemporalTest, AFolderThatDoesNotExistGivesEmptyNames)
{
    TempInstallRoot root;
    const QString missing = root.file("no/such/folder");
    EXPECT_EQ(tM72FitxerTemporal::CreaFitxerTemporalManual(missing), "");
    tM72FitxerTemporal temporal(nullptr, "pdf", missing);
    EXPECT_EQ(temporal.NomFitxerTemporal(), "");
    EXPECT_EQ(temporal.NomFitxerTemporalExtenssioTmp(), "");
    EXPECT_FALSE(QFileInfo::exists(root.file("no")));
}

TEST(FitxerTemporalTest, CreaFitxerTemporalManualMakesANewFileEachTime)
{
    TempInstallRoot root;
    QDir().mkpath(root.file("TMP"));
    const QString first = tM72FitxerTemporal::CreaFitxerTemporalManual(R"(C:\ZLINE72\TMP)");
    const QString second = tM72FitxerTemporal::CreaFitxerTemporalManual(root.file("TMP"));
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), root.file("TMP"));
    EXPECT_EQ(filesIn(root.file("TMP")).size(), 2);

    const QString inSystemTemp = tM72FitxerTemporal::CreaFitxerTemporalManual();
    EXPECT_EQ(QFileInfo(inSystemTemp).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(inSystemTemp).isFile());
    QFile::remove(inSystemTemp);
}

}  // namespace
