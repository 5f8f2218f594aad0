/*
 * Checks how Windows version codes become names, what the version routines answer on a Linux host,
 * and how a system name is read from an os-release file. The last two meet in DonaVersioWindows,
 * which on this host gives the os-release name, or "Desconocido" when there is none.
 */
#include "M72.Defs.Constants.h"

#include "TempInstallRoot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(VersioSistemaTest, NomVersioWindowsNamesEveryCode)
{
    // The "64" suffix adds " (64 Bits)" even to an unknown code, as in "?64", while "M64" has a
    // full name of its own. Codes are case-sensitive: "R" names a system only in capitals, so "r"
    // is unknown.
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"A", "Microsoft Windows 3.1"},
        {"C", "Microsoft Windows 95 OSR2"},
        {"E", "Microsoft Windows 98 SE"},
        {"K", "Microsoft Windows XP"},
        {"M64", "Microsoft Windows XP Profesional x64 Edition (64 Bits)"},
        {"O", "Microsoft Windows Server 2003 R2"},
        {"R64", "Microsoft Windows 7 (64 Bits)"},
        {"R6", "Microsoft Windows 7"},
        {"W", "Microsoft Windows Server 2012 R2"},
        {"?", "Desconocido"},
        {"?64", "Desconocido (64 Bits)"},
        {"X", "Desconocido"},
        {"r", "Desconocido"},
        {"", "Desconocido"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NomVersioWindows(c.code), c.name) << c.code;
}

TEST(VersioSistemaTest, ThisSystemIsAnUnknownVersionAndNoWindows)
{
    EXPECT_EQ(DonaCodiVersioWindows(), "?");
    EXPECT_FALSE(EsWindows64Bits());
    EXPECT_FALSE(InicialitzaVersioWindows());
    EXPECT_FALSE(EsWindowsNT || EsWindowsMajor6 || EsWindows7 || EsWindowsXP);

    tM72VersioSistema versio;
    ASSERT_TRUE(LlegeixVersioWindows(versio));
    EXPECT_GT(versio.Mida, 0);
    EXPECT_EQ(versio.Sistema, "Linux");
    EXPECT_GT(versio.Major, 0);

    // The expected name comes from the host's own file, so the test holds on any distribution.
    const QString expected = NomSistemaOsRelease("/etc/os-release");
    EXPECT_EQ(DonaVersioWindows(), expected.isEmpty() ? QString("Desconocido") : expected);
}

TEST(VersioSistemaTest, NomSistemaOsReleaseReadsPrettyName)
{
    TempInstallRoot root;
    const struct {
        const char* content;
        const char* name;
    } cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME=Plain\n", "Plain"},
        {"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        {"PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"NAME=Other\n", ""},
    };
    const QString path = root.file("os-release");
    for (const auto& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        // Closing flushes the buffered text; the parser opens the file by name and could otherwise
        // find it empty.
        f.close();
        EXPECT_EQ(NomSistemaOsRelease(path), c.name) << c.content;
    }
    EXPECT_EQ(NomSistemaOsRelease(root.file("missing")), "");
}

}  // namespace
