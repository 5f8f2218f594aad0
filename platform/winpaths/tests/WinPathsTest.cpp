#include "WinPaths.h"

#include <gtest/gtest.h>

#include <QDir>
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
