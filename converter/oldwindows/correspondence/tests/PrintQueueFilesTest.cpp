// The print queue's per-user temporary files: their base name and which files each deletion
// takes.

#include "CorrespondenceFixture.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "PrintQueueFiles.h"

#include <QFile>

namespace {

// Checks how the queue's temporary files are named and deleted, working on real files in the
// fixture's local folder. The user letter in the shared M61GLOB is set first, because both the
// base names and the deletions depend on it. The tests then create files, run one deletion after
// another and look at what is left on disk.
class PrintQueueFiles : public ::testing::Test {
protected:
    void Crea(const QString& parNom) const
    {
        QFile fitxer(fixture_.Local(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("x");
    }
    bool Existeix(const QString& parNom) const { return QFile::exists(fixture_.Local(parNom)); }

    OldDataFixture fixture_;
};

TEST_F(PrintQueueFiles, BaseNameByUserLetter)
{
    M61GLOB->LletraUsuari = QLatin1Char('B');
    EXPECT_EQ(DonaNomTemporalCua(), QStringLiteral("C:\\VELTR\\TXEMLB"));
    EXPECT_EQ(DonaNomTemporalCorreu(), QStringLiteral("C:\\VELTR\\TXEMLCB"));
    M61GLOB->LletraUsuari = QLatin1Char(' ');
    EXPECT_EQ(DonaNomTemporalCua(), QStringLiteral("C:\\VELTR\\TXEML"));
}

TEST_F(PrintQueueFiles, EachDeletionTakesItsFiles)
{
    M61GLOB->LletraUsuari = QLatin1Char('B');
    const QStringList propis{"TXEMLB", "TXEMLB.C01", "TXEMLB.C12", "TXEMLB.001", "TXEMLB.PW"};
    // These are foreign to the two-digit .Cnn deletion only: TXEMLB.C1 belongs to user B too, and
    // the whole-queue deletion further down does take it.
    const QStringList aliens{"TXEMLBB.C01", "TXEMLCB.001", "TXEMLA.C01", "TXEMLB.C1"};
    auto creaTots = [&] {
        for (const QString& nom : propis + aliens)
            Crea(nom);
    };

    creaTots();
    EsborraTemporalsCuaC();
    EXPECT_FALSE(Existeix("TXEMLB.C01"));
    EXPECT_FALSE(Existeix("TXEMLB.C12"));
    // The exported document, the numbered pages and every other user's files stay.
    for (const char* nom : {"TXEMLB", "TXEMLB.001", "TXEMLB.PW", "TXEMLBB.C01", "TXEMLCB.001", "TXEMLA.C01", "TXEMLB.C1"})
        EXPECT_TRUE(Existeix(nom)) << nom;

    creaTots();
    EsborraTemporalsCua();
    for (const char* nom : {"TXEMLB", "TXEMLB.C01", "TXEMLB.001", "TXEMLB.PW", "TXEMLB.C1"})
        EXPECT_FALSE(Existeix(nom)) << nom;
    for (const char* nom : {"TXEMLBB.C01", "TXEMLCB.001", "TXEMLA.C01"})
        EXPECT_TRUE(Existeix(nom)) << nom;

    // User B's own files are already gone here, so this call only shows that a wildcard extension
    // does not reach the mail file TXEMLCB.001.
    EsborraTemporalsCuaExt(QStringLiteral(".0*"));
    EXPECT_TRUE(Existeix("TXEMLCB.001"));
    EsborraTemporalsCorreu();
    EXPECT_FALSE(Existeix("TXEMLCB.001"));
    EXPECT_TRUE(Existeix("TXEMLBB.C01"));
}

}  // namespace
