#include "WinPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class WinPathsTest : public ::testing::Test {
protected:
    void SetUp() override { winpaths::setInstallRoot(root.path()); }
    void TearDown() override { winpaths::resetInstallRoot(); }
    QTemporaryDir root;
};

TEST_F(WinPathsTest, MapsWindowsPathsUnderTheRoot)
{
    const QString r = QDir(root.path()).absolutePath();
    struct Case { const char* windows; QString local; };
    const Case cases[] = {
        {"C:\\ZLINE72\\DATOS\\TX_2018_0001.GDB", r + "/DATOS/TX_2018_0001.GDB"},
        {"c:\\zline72\\M72NE.TXT", r + "/M72NE.TXT"},
        {"C:\\ZLINE72", r},
        {"C:\\ZLINE72\\", r},
        {"D:\\COPIAS\\Empresa 1.zip", r + "/drives/D/COPIAS/Empresa 1.zip"},
        {"e:\\", r + "/drives/E"},
        {"C:\\WINDOWS\\TEMP", r + "/drives/C/WINDOWS/TEMP"},
        {"DATOS\\DUP", "DATOS/DUP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winpaths::toLocal(c.windows), c.local) << c.windows;
}

// A folder written in another case is the folder that exists: the program's own "C:\\Aeat\\Lotes"
// and a user's "C:\\AEAT" are one folder, under the root and on other drives alike.
TEST_F(WinPathsTest, APathInAnotherCaseIsTheFolderThatExists)
{
    const QString r = QDir(root.path()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(r + "/drives/C/Aeat/Lotes/Enviar"));
    ASSERT_TRUE(QDir().mkpath(r + "/SII_LOG"));
    struct Case { const char* windows; QString local; };
    const Case cases[] = {
        {"C:\\AEAT", r + "/drives/C/Aeat"},
        {"C:\\aeat\\LOTES\\enviar\\3030001.TXT", r + "/drives/C/Aeat/Lotes/Enviar/3030001.TXT"},
        {"C:\\Aeat\\Lotes\\Enviar\\", r + "/drives/C/Aeat/Lotes/Enviar/"},
        {"C:\\AEAT\\NUEVA\\Sub", r + "/drives/C/Aeat/NUEVA/Sub"},
        {"C:\\ZLINE72\\sii_log\\", r + "/SII_LOG/"},
        {"D:\\Otra", r + "/drives/D/Otra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winpaths::toLocal(c.windows), c.local) << c.windows;
    // Created through one spelling, found through the other.
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal("C:\\AEAT\\Recibidos")));
    EXPECT_TRUE(QDir(r + "/drives/C/Aeat/Recibidos").exists());
    EXPECT_FALSE(QDir(r + "/drives/C/AEAT").exists());
    // A file keeps the letters it is named with, so a file renamed to other letters is renamed.
    QFile fitxer(r + "/drives/C/Aeat/Lotes/Enviar/CIRCULAR.RTF");
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.close();
    EXPECT_EQ(winpaths::toLocal("C:\\AEAT\\LOTES\\Enviar\\Circular.RTF"), r + "/drives/C/Aeat/Lotes/Enviar/Circular.RTF");
}

// An entry found whatever the case of its letters, accented ones too; a folder alone when asked,
// nothing for a name that is not there, and the first by name of two spellings.
TEST_F(WinPathsTest, AnEntryIsFoundInAnyCase)
{
    const QString r = QDir(root.path()).absolutePath();
    for (const char* carpeta : {"Aeat", "Año 2018", "dup", "DUP"})
        ASSERT_TRUE(QDir().mkpath(r + '/' + QString::fromUtf8(carpeta)));
    for (const char* nom : {"TXEMP01.DBF", "Notas.fpt"}) {
        QFile fitxer(r + '/' + QString::fromLatin1(nom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    }
    struct Case { const char* name; bool foldersOnly; const char* found; };
    const Case cases[] = {
        {"AEAT", true, "Aeat"},          {"aeat", false, "Aeat"},       {"AÑO 2018", true, "Año 2018"},
        {"txemp01.dbf", false, "TXEMP01.DBF"}, {"txemp01.dbf", true, ""}, {"NOTAS.FPT", false, "Notas.fpt"},
        {"TXEMP02.DBF", false, ""},      {"Dup", true, "DUP"},          {"AEA", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winpaths::entryIgnoringCase(r, QString::fromUtf8(c.name), c.foldersOnly), QString::fromUtf8(c.found)) << c.name;
    EXPECT_EQ(winpaths::entryIgnoringCase(r + "/no", "AEAT", false), QString());
}

// A folder's entries made, renamed and removed between two look-ups are seen by the next one,
// however close together; a folder left unchanged long ago is looked through again alike.
TEST_F(WinPathsTest, AnEntryMadeOrRemovedIsSeenAtOnce)
{
    const QString r = QDir(root.path()).absolutePath();
    for (int i = 0; i < 20; ++i) {
        const QString nom = QStringLiteral("TxNou%1.dbf").arg(i);
        EXPECT_EQ(winpaths::entryIgnoringCase(r, nom.toUpper(), false), QString()) << i;
        QFile fitxer(r + '/' + nom);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.close();
        EXPECT_EQ(winpaths::entryIgnoringCase(r, nom.toUpper(), false), nom) << i;
        ASSERT_TRUE(QFile::rename(r + '/' + nom, r + '/' + nom + ".old"));
        EXPECT_EQ(winpaths::entryIgnoringCase(r, nom.toUpper(), false), QString()) << i;
        EXPECT_EQ(winpaths::entryIgnoringCase(r, nom.toUpper() + ".OLD", false), nom + ".old") << i;
        ASSERT_TRUE(QFile::remove(r + '/' + nom + ".old"));
        EXPECT_EQ(winpaths::entryIgnoringCase(r, nom.toUpper() + ".OLD", false), QString()) << i;
    }
    ASSERT_TRUE(QDir(r).mkdir("SubCarpeta"));
    EXPECT_EQ(winpaths::entryIgnoringCase(r, "SUBCARPETA", true), QStringLiteral("SubCarpeta"));
    ASSERT_TRUE(QDir(r).rename("SubCarpeta", "subcarpeta.dbf"));
    EXPECT_EQ(winpaths::entryIgnoringCase(r, "SUBCARPETA", true), QString());
    EXPECT_EQ(winpaths::entryIgnoringCase(r, "SUBCARPETA.DBF", true), QStringLiteral("subcarpeta.dbf"));
    for (int vegada = 0; vegada < 2; ++vegada) {
        EXPECT_EQ(winpaths::entryIgnoringCase("/usr/bin", "ENV", false), QStringLiteral("env"));
        EXPECT_EQ(winpaths::entryIgnoringCase("/usr/bin", "ENV", true), QString());
        EXPECT_EQ(winpaths::entryIgnoringCase("/usr", "BIN", true), QStringLiteral("bin"));
        EXPECT_EQ(winpaths::entryIgnoringCase("/usr/bin", "NO-SUCH-TAXORA-PROGRAM", false), QString());
    }
}

TEST_F(WinPathsTest, RootComesFromTheSettingWhenNotOverridden)
{
    winpaths::resetInstallRoot();
    qputenv("TAXORA_ROOT", root.path().toLocal8Bit() + "/");
    EXPECT_EQ(winpaths::installRoot(), QDir(root.path()).absolutePath());
    qunsetenv("TAXORA_ROOT");
    EXPECT_FALSE(winpaths::installRoot().isEmpty());
}

TEST_F(WinPathsTest, IsInsideRefusesEscapes)
{
    const QString data = winpaths::installPath("DATOS");
    EXPECT_TRUE(winpaths::isInside(data, "TX_2018_0001.GDB"));
    EXPECT_TRUE(winpaths::isInside(data, "DUP/TX_2018_0001.GDB"));
    EXPECT_TRUE(winpaths::isInside(data, data));
    EXPECT_FALSE(winpaths::isInside(data, "../M72.GDB"));
    EXPECT_FALSE(winpaths::isInside(data, "/etc/passwd"));
    EXPECT_FALSE(winpaths::isInside(data, data + "X/file"));
}

}  // namespace
