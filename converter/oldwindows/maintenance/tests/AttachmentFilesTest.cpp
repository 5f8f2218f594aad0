// Record images, fixed colours and attached documents of old records: their names, the list of a
// record's documents, and the operations that put a new file in place before removing what it
// replaces. Fixed-colour pictures are read back by Python as bitmaps.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61ANEX.Fitxers.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The rules under test take old-style names such as "C:\VELTR\IMG\TXCLI000001.BMP", while the
// helpers here write and look at local files. Both meet in one folder because fixture_.Local maps
// the relative name to the place the old root stands for.
class AttachmentFiles : public ::testing::Test {
protected:
    // Opening a QFile for writing does not create missing folders, so IMG must exist before the
    // first Escriu.
    void SetUp() override { QDir().mkpath(fixture_.Local(QStringLiteral("IMG"))); }

    // A name that begins with "/" is taken as a complete local path; other names land in IMG. The
    // single default byte is enough where just the name matters. A failed ASSERT here ends this
    // helper and not the calling test, which runs on with the failure recorded.
    void Escriu(const QString& parNom, const QByteArray& parBytes = "x") const
    {
        QFile fitxer(parNom.startsWith(u'/') ? parNom : fixture_.Local(QStringLiteral("IMG/") + parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parBytes);
    }
    bool Existeix(const QString& parNom) const { return QFile::exists(fixture_.Local(QStringLiteral("IMG/") + parNom)); }
    // The folder ends in a backslash, so a test can append a file name directly.
    QString D() const { return DonaCarpetaAnnexos(); }

    OldDataFixture fixture_;
};

TEST_F(AttachmentFiles, NamesCarryTableKeyAndCompany)
{
    // The mark goes between table name and record key: TXCLI + $Z001$$ + 000001.
    EXPECT_EQ(DonaMarcaEmpresa(), QStringLiteral("$Z001$$"));
    // Outer blanks are dropped and characters that do not belong in a file name are replaced: "-"
    // becomes "$M" and "/" becomes "$E", so A-1/B turns into A, $M, 1, $E, B.
    EXPECT_EQ(ClauAnnexRegistre(QStringLiteral(" A-1/B ")), QStringLiteral("A$M1$EB"));
    EXPECT_EQ(NomCampImatge(QStringLiteral("A_CODIGO")), QStringLiteral("A_IMAGEN"));
    EXPECT_EQ(D(), QStringLiteral("C:\\VELTR\\IMG\\"));
    // Location "0" has no mark, which leaves the plain name shared by the companies.
    EXPECT_TRUE(MarcaEmpresaSegonsLocalitzacio(QStringLiteral("0")).isEmpty());
    // The company's picture hides every company's.
    Escriu(QStringLiteral("TXCLI000001.BMP"));
    // This must be asked before the marked file is written, since from then on the same call
    // answers with the marked one.
    EXPECT_EQ(BuscaImatgeRegistre(QStringLiteral("TXCLI"), QStringLiteral("000001")), D() + QStringLiteral("TXCLI000001.BMP"));
    Escriu(QStringLiteral("TXCLI$Z001$$000001.BMP"));
    EXPECT_EQ(BuscaImatgeRegistre(QStringLiteral("TXCLI"), QStringLiteral("000001")),
              D() + QStringLiteral("TXCLI$Z001$$000001.BMP"));
}

TEST_F(AttachmentFiles, TheListKeepsLongNamesAndHidesTheCompanysTwins)
{
    // 90 letters plus " final" make a name of 96 characters, blank included.
    const QString largo = QString(90, u'N') + QStringLiteral(" final");
    Escriu(QStringLiteral("TXCLI000001$$Contrato.PDF"));
    Escriu(QStringLiteral("TXCLI$Z001$$000001$$Contrato.PDF"));
    Escriu(QStringLiteral("TXCLI000001$$") + largo + QStringLiteral(".docx"));
    Escriu(QStringLiteral("TXCLI000002$$Otro.PDF"));
    const QList<TM61Annex> llista = LlistaAnnexosRegistre(QStringLiteral("TXCLI"), QStringLiteral("000001"));
    // Four files give two entries: the two Contrato files count as one, and Otro belongs to record
    // 000002.
    ASSERT_EQ(llista.size(), 2);
    EXPECT_EQ(llista[0].Nom, QStringLiteral("Contrato"));
    // "1" tells that the entry kept is the marked file and not its plain twin.
    EXPECT_EQ(llista[0].Localitzacio, QStringLiteral("1"));
    EXPECT_EQ(llista[1].Nom, largo);  // whole: the file is found again by it
    EXPECT_EQ(llista[1].Extensio, QStringLiteral(".DOCX"));
    // Fitxer gives the name back from table, key and the entry itself. It has to reach the file on
    // disk although that one was written with a lower-case extension.
    EXPECT_TRUE(ExisteixFitxer(llista[1].Fitxer(QStringLiteral("TXCLI"), QStringLiteral("000001")), true));
}

TEST_F(AttachmentFiles, NewFilesArePutInPlaceBeforeWhatTheyReplaceGoes)
{
    // The source lies outside the fixture's folder, so the test removes it itself at the end.
    const QString origen = QDir::tempPath() + QStringLiteral("/o5_foto.jpg");
    Escriu(origen, "jpeg");
    Escriu(QStringLiteral("TXCLI000001.BMP"));
    Escriu(QStringLiteral("TXCLI$Z001$$000001.BMP"));
    // The target has no extension; it is taken from the source. Both old bitmaps must go, because
    // a marked one left behind would still be found before the new picture.
    ASSERT_TRUE(CarregaImatgeRegistre(origen, D() + QStringLiteral("TXCLI000001")));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLI000001.jpg")) || Existeix(QStringLiteral("TXCLI000001.JPG")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLI000001.BMP")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLI$Z001$$000001.BMP")));
    // A source that cannot be copied leaves the present picture.
    Escriu(QStringLiteral("TXCLI000002.BMP"));
    EXPECT_FALSE(CarregaImatgeRegistre(QDir::tempPath() + QStringLiteral("/o5_no_existe.jpg"), D() + QStringLiteral("TXCLI000002")));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLI000002.BMP")));

    // An every-company document removes the company's twin once it is there.
    Escriu(QStringLiteral("TXCLI$Z001$$000001$$Nota.jpg"));
    // The target is a prefix: "TXCLI000001$$" plus "Nota" plus the source's extension gives
    // TXCLI000001$$Nota.jpg.
    ASSERT_TRUE(AfegeixAnnex(origen, D() + QStringLiteral("TXCLI000001$$"), QStringLiteral("Nota"), QDate(2026, 12, 1)));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLI000001$$Nota.jpg")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLI$Z001$$000001$$Nota.jpg")));
    // The document's date is kept as the file's modification time, set at noon of that day.
    EXPECT_EQ(QFileInfo(fixture_.Local(QStringLiteral("IMG/TXCLI000001$$Nota.jpg"))).lastModified(),
              QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
    // The same failure in the other direction: a document meant for one company, whose source is
    // missing, must leave the shared one alone.
    EXPECT_FALSE(AfegeixAnnex(QDir::tempPath() + QStringLiteral("/o5_no_existe.jpg"), D() + QStringLiteral("TXCLI$Z001$$000001$$"),
                              QStringLiteral("Nota"), QDate(2026, 12, 1)));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLI000001$$Nota.jpg")));
    QFile::remove(origen);
}

TEST_F(AttachmentFiles, FixedColoursAreATwoPixelBitmapPythonReads)
{
    // A picture with another extension is there first, to see that the fixed colour replaces it.
    Escriu(QStringLiteral("TXCLI000001.JPG"));
    ASSERT_TRUE(GravaColorFix(D() + QStringLiteral("TXCLI000001"), 0x00336699, 0x00FFFFFF));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLI000001.JPG")));
    quint32 fons = 0, text = 0;
    ASSERT_TRUE(LlegeixColorFix(D() + QStringLiteral("TXCLI000001.BMP"), fons, text));
    // Colours hold red in the lowest byte: 0x00336699 is red 99, green 66, blue 33.
    EXPECT_EQ(fons, 0x00336699u);
    EXPECT_EQ(text, 0x00FFFFFFu);
    // Python's own reading of the file: size, depth and the pixels' red, green, blue.
    const QString programa = QStringLiteral(
        "import struct, sys\n"
        "b = open(sys.argv[1], 'rb').read()\n"
        "w, h = struct.unpack('<ii', b[18:26]); bpp = struct.unpack('<H', b[28:30])[0]; o = struct.unpack('<I', b[10:14])[0]\n"
        "rows = [b[o + 4 * r:o + 4 * r + 3] for r in range(abs(h))]\n"
        "top, bottom = (rows[1], rows[0]) if h > 0 else (rows[0], rows[1])\n"
        "print(w, abs(h), bpp, '%02x%02x%02x' % (top[2], top[1], top[0]), '%02x%02x%02x' % (bottom[2], bottom[1], bottom[0]))\n");
    // Python gets no help from the code under test. A row of one 24-bit pixel takes 3 bytes padded
    // to 4, hence the step of 4 * r, and a positive height means that the bottom row is stored
    // first.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), programa, fixture_.Local(QStringLiteral("IMG/TXCLI000001.BMP"))});
    python.waitForFinished();
    // One pixel wide, two high, 24 bits; the background is the top pixel and the text colour the
    // bottom one.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("1 2 24 996633 ffffff"));
    // The extension alone does not make a fixed colour: 80 bytes of "B" have no valid bitmap
    // header and must be refused.
    Escriu(QStringLiteral("FOTO.BMP"), QByteArray(80, 'B'));
    EXPECT_FALSE(LlegeixColorFix(D() + QStringLiteral("FOTO.BMP"), fons, text));
}

}  // namespace
