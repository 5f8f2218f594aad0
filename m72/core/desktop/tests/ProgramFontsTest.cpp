#include "M72.Defs.Constants.Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* liberation = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// The main() of the window tests installed the program's fonts; each case starts from there.
class ProgramFontsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        TreuFontsPrograma();
        InstallaFontsPrograma();
    }
};

TEST_F(ProgramFontsTest, PrivateFacesResolveToInstalledSubstitutes)
{
    const QFontInfo fixa(QFont(QStringLiteral("VeltronaFX8"), 9));
    EXPECT_EQ(fixa.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(fixa.fixedPitch());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("VeltronaPR9"), 9)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"), 9)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(SubstitutsFont(QStringLiteral("EAN-13B")).isEmpty());
}

// Grid columns are sized as length x 8 + 7 pixels in the fixed face: its substitute's
// characters must fit in that.
TEST_F(ProgramFontsTest, FixedFaceTextFitsTheColumnWidthsOfTheGrids)
{
    const QFontMetrics metriques(QFont(QStringLiteral("VeltronaFX8"), 9));
    for (int longitud : {1, 8, 30})
        EXPECT_LE(metriques.horizontalAdvance(QString(longitud, u'W')), longitud * 8 + 7) << longitud;
    EXPECT_EQ(metriques.horizontalAdvance(QStringLiteral("iiii")), metriques.horizontalAdvance(QStringLiteral("WWWW")));
}

TEST_F(ProgramFontsTest, FilesOfTheProgramFolderAreAddedAndRemovedTheSameNumberOfTimes)
{
    if (!QFile::exists(QString::fromLatin1(liberation)))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    TreuFontsPrograma();
    QTemporaryDir directori;
    // Files are found whatever the case of their names; "tahoma.ttf" is listed twice.
    for (const char* nom : {"m72pr10.fon", "TAHOMA.TTF"})
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(liberation), directori.filePath(QString::fromLatin1(nom))));
    EXPECT_EQ(InstallaFontsPrograma(directori.path()), 3);
    EXPECT_FALSE(QFont::substitutes(QStringLiteral("VeltronaFX8")).isEmpty());
    EXPECT_EQ(TreuFontsPrograma(), 3);
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("VeltronaFX8")).isEmpty());
    EXPECT_EQ(TreuFontsPrograma(), 0);

    // The optional faces only with "LTYPE.TTF" in the folder.
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(liberation), directori.filePath(QStringLiteral("ltype.ttf"))));
    EXPECT_EQ(InstallaFontsPrograma(directori.path()), 5);
    EXPECT_EQ(TreuFontsPrograma(), 5);
}

}  // namespace
