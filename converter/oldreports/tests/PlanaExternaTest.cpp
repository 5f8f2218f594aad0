// External pages (letterheads) kept in a file or, zlib-compressed, in a memo of an old table:
// saved, compared, loaded, and refused outside the installation.

#include "BlobStreams.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M72.Defs.Entorn.h"
#include "OldDataFixture.h"
#include "ResourceLibrary.h"
#include "WinPaths.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Saves external pages, compares them with what was stored and loads them back, with the page kept
// in a file, in a memo named by folder, table and field, or in a memo reached through an alias.
// PlanaAmbItems fills page 0 of a fresh report, GuardaExterna stores it, and PlanaExternaCanviada
// tells whether the page in memory still matches. StreamAmagat gives the bytes a save should
// produce, and BlobDeTaula the bytes the memo really holds. Tests that use the memo call
// CreaTaulaMembrets before saving, so that a record is there to receive the page.
class PlanaExternaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fDades = std::make_unique<OldDataFixture>();
        QDir().mkpath(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\MEMBRETE")));
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        fTexts.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        fInforme = std::make_unique<TInforme>();
        fInforme->SetFitxerIdioma(&fTexts);
        fInforme->InicialitzaDisseny();
    }
    void TearDown() override
    {
        // The report goes before the data it may have tables open on, the reverse of SetUp.
        // fTexts, whose address the report was given, is a plain member and outlives both.
        fInforme.reset();
        fDades.reset();
    }

    // An external page of the report with two labels of its own.
    TPlanaDisseny& PlanaAmbItems()
    {
        TPlanaDisseny& plana = *fInforme->Plana(0);
        plana.SetExterna(true);
        // Twips, with the vertical measure negative: the page is 1440 twips, one inch, high.
        plana.SetTBounds(0, 0, 11000, -1440);
        CreaItemPlana(plana, "TETiqueta", QRect(0, 0, 120, 18));
        CreaItemPlana(plana, "TETiqueta", QRect(0, 40, 200, 58));
        return plana;
    }

    // The page's stream as saving writes it: hidden while written.
    static QByteArray StreamAmagat(TPlanaDisseny& parPlana)
    {
        // The page's own value is put back at the end, so a test can call this between saving and
        // comparing without altering the page it is checking.
        const bool visible = parPlana.Visible;
        parPlana.Visible = false;
        const QByteArray r = EscriuInformeAStream(parPlana);
        parPlana.Visible = visible;
        return r;
    }

    // A memo table with one record for the page.
    void CreaTaulaMembrets()
    {
        // Only the code is filled in, so the memo has no page until a test saves one. The value 01
        // is what the search M_CODIGO=01 looks for later.
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXMEM01.DBF"));
        taula.CreaTaula({{QStringLiteral("M_CODIGO"), 1, 10, 0}, {QStringLiteral("M_PAGINA"), 16, 10, 0}});
        taula.Append();
        taula.FieldByName(QStringLiteral("M_CODIGO")).SetAsString(QStringLiteral("01"));
        taula.Post();
        taula.Close();
    }

    // Gives the memo as stored, still compressed. No search is needed because the table holds a
    // single record.
    static QByteArray BlobDeTaula()
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXMEM01.DBF"));
        ObreTaula(taula, 1001);
        TW14BlobStream blob(taula.FieldByName(QStringLiteral("M_PAGINA")), 0);
        QByteArray r;
        char buffer[4096];
        // Goes on until Read returns 0 or less, so a blob longer than the 4096-byte buffer is
        // still gathered whole.
        for (qint64 n = blob.Read(buffer, sizeof buffer); n > 0; n = blob.Read(buffer, sizeof buffer))
            r.append(buffer, n);
        taula.Close();
        return r;
    }

    std::unique_ptr<OldDataFixture> fDades;
    TFitxerDLL fTexts;
    std::unique_ptr<TInforme> fInforme;
};

// In a file the page is stored as its bare stream, uncompressed: the bytes must equal StreamAmagat
// exactly. The check on Visible shows that saving hides the page only while writing.
TEST_F(PlanaExternaTest, APageSavedToAFileComparesEqualUntilAnItemChanges)
{
    TPlanaDisseny& plana = PlanaAmbItems();
    plana.Fitxer = QStringLiteral("C:\\ZLINE72\\MEMBRETE\\M01.PAG");
    plana.GuardaExterna();
    QFile fitxer(winpaths::toLocal(plana.Fitxer));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_EQ(fitxer.readAll(), StreamAmagat(plana));
    EXPECT_TRUE(plana.Visible);
    QString missatge;
    EXPECT_FALSE(PlanaExternaCanviada(plana, missatge));
    EXPECT_TRUE(missatge.isEmpty());
    // Moves the second label by 567 twips (1 cm). No property of the page itself changes, so the
    // comparison has to take in the items too.
    auto* item = dynamic_cast<TItemInforme*>(plana.Controls().at(1));
    item->SetTLeft(item->TLeft() + 567);
    EXPECT_TRUE(PlanaExternaCanviada(plana, missatge));
}

// Python's zlib inflates the blob instead of the project's own reader, so a matching error in
// writing and reading could not hide. The test needs python3 on the path.
TEST_F(PlanaExternaTest, APageSavedToATableBlobIsTheZlibOfItsStream)
{
    CreaTaulaMembrets();
    TPlanaDisseny& plana = PlanaAmbItems();
    plana.BaseDades = OldDataFixture::Carpeta();
    plana.Taula = QStringLiteral("TXMEM01.DBF");
    plana.Camp = QStringLiteral("M_PAGINA");
    plana.GuardaExterna();

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zlib; sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))")});
    ASSERT_TRUE(python.waitForStarted());
    python.write(BlobDeTaula());
    // The script reads its input to the end before it writes anything; without closing the channel
    // it would wait for more and waitForFinished would time out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput(), StreamAmagat(plana));

    QString missatge;
    EXPECT_FALSE(PlanaExternaCanviada(plana, missatge)) << missatge.toStdString();
    dynamic_cast<TItemInforme*>(plana.Controls().at(0))->SetTTop(-567);
    EXPECT_TRUE(PlanaExternaCanviada(plana, missatge));

    // Loading it into another report keeps that page's own source fields.
    TInforme altre;
    // The page was saved without a Busqueda. If loading copied the stored page's source fields
    // over the target's, the search set below would be lost.
    altre.InicialitzaDisseny();
    TPlanaDisseny& desti = *altre.Plana(0);
    desti.SetExterna(true);
    desti.BaseDades = OldDataFixture::Carpeta();
    desti.Taula = QStringLiteral("TXMEM01.DBF");
    desti.Camp = QStringLiteral("M_PAGINA");
    desti.Busqueda = QStringList{QStringLiteral("M_CODIGO=01")};
    // RecarregaExterna returns the error message, so an empty text means the page was loaded.
    EXPECT_TRUE(desti.RecarregaExterna().isEmpty());
    EXPECT_TRUE(desti.ExternaCarregada);
    EXPECT_EQ(desti.Controls().size(), 2);
    // The loaded items must belong to the page that loaded them, not to the one they were saved
    // from.
    EXPECT_EQ(desti.Controls().at(0)->Owner(), &desti);
    EXPECT_EQ(desti.Camp, QStringLiteral("M_PAGINA"));
    EXPECT_EQ(desti.Busqueda, QStringList{QStringLiteral("M_CODIGO=01")});
    EXPECT_EQ(desti.Fitxer, QString());
}

// The alias is registered as "mem" and asked for as "MEM.", so it must be found whatever the case.
TEST_F(PlanaExternaTest, APageReachedThroughAnAliasFieldIsSavedAndLoaded)
{
    CreaTaulaMembrets();
    auto* taula = new NouTTableInforme(fInforme.get());
    taula->Name = QStringLiteral("Membrets");
    taula->Subdir = OldDataFixture::Carpeta();
    taula->TableName = QStringLiteral("TXMEM01.DBF");
    // Opened read-only on purpose: the save has to lift this itself to write the memo, and the
    // flag is still off afterwards.
    taula->ReadOnly = true;
    taula->Obre();
    fInforme->LlistaAliasesPropia().AfegeixAlias(QStringLiteral("mem"), taula, true);

    TPlanaDisseny& plana = PlanaAmbItems();
    plana.AliasExterna = QStringLiteral("MEM.M_PAGINA");
    plana.GuardaExterna();
    EXPECT_FALSE(taula->ReadOnly);
    QString missatge;
    EXPECT_FALSE(PlanaExternaCanviada(plana, missatge)) << missatge.toStdString();

    TPlanaDisseny* altra = fInforme->AfegeixPlana();
    altra->SetExterna(true);
    altra->AliasExterna = QStringLiteral("MEM.M_PAGINA");
    EXPECT_TRUE(CarregaPlanaExterna(*altra, missatge)) << missatge.toStdString();
    EXPECT_EQ(altra->Controls().size(), 2);

    // The field exists in the table but is a text field, so loading must fail with a message that
    // names the expression as it was given.
    altra->AliasExterna = QStringLiteral("MEM.M_CODIGO");  // not a memo
    EXPECT_FALSE(CarregaPlanaExterna(*altra, missatge));
    EXPECT_EQ(missatge, QStringLiteral("No se ha podido leer la página externa: El campo de la página externa no "
                                       "existe o no es un campo binario: MEM.M_CODIGO"));
    taula->Tanca();
}

// Both failures, a missing file and a blob over the size cap, come back as a message with the same
// opening rather than as an exception. After the first, the page is not marked as loaded and
// measures 200 by 100.
TEST_F(PlanaExternaTest, AnUnreadablePageStaysEmptyWithItsMessage)
{
    TPlanaDisseny& plana = *fInforme->Plana(0);
    plana.SetExterna(true);
    plana.Fitxer = QStringLiteral("C:\\ZLINE72\\MEMBRETE\\NOEXISTE.PAG");
    const QString missatge = plana.RecarregaExterna();
    EXPECT_TRUE(missatge.startsWith(QStringLiteral("No se ha podido leer la página externa: "))) << missatge.toStdString();
    EXPECT_FALSE(plana.ExternaCarregada);
    EXPECT_EQ(plana.Width(), 200);
    EXPECT_EQ(plana.Height(), 100);

    // A blob that inflates beyond the cap is refused the same way.
    CreaTaulaMembrets();
    // This is page 0 again, the same object as plana, so the missing file's name has to be cleared
    // to leave the table as its only source.
    TPlanaDisseny& gran = PlanaAmbItems();
    gran.Fitxer.clear();
    gran.BaseDades = OldDataFixture::Carpeta();
    gran.Taula = QStringLiteral("TXMEM01.DBF");
    gran.Camp = QStringLiteral("M_PAGINA");
    gran.GuardaExterna();
    // Set after the save, so that only the load meets the 64-byte cap, and removed straight after
    // it because environment variables last for the whole process.
    PosaVariableEntorn("TAXORA_OLDREPORTS_ZLIB_MAX", "64");
    const QString limit = gran.RecarregaExterna();
    TreuVariableEntorn("TAXORA_OLDREPORTS_ZLIB_MAX");
    EXPECT_TRUE(limit.startsWith(QStringLiteral("No se ha podido leer la página externa: "))) << limit.toStdString();
    EXPECT_TRUE(limit.contains(QStringLiteral("64 bytes"))) << limit.toStdString();
}

// One path climbs out of the installation with "..", the other is absolute and never was inside
// it.
TEST_F(PlanaExternaTest, SavingOutsideTheInstallationIsRefusedWithThePath)
{
    const QStringList fora{QStringLiteral("C:\\ZLINE72\\..\\..\\..\\fora.pag"), QStringLiteral("/tmp/fora.pag")};
    for (const QString& cami : fora) {
        TPlanaDisseny& plana = *fInforme->Plana(0);
        plana.SetExterna(true);
        plana.Fitxer = cami;
        try {
            plana.GuardaExterna();
            // Reached only if GuardaExterna did not throw. The message expected below carries the
            // path as the page gave it, not its resolved form.
            ADD_FAILURE() << cami.toStdString() << " written";
        } catch (const EM72Error& e) {
            EXPECT_EQ(e.Missatge(), QStringLiteral("No se ha podido guardar la página externa ") + cami);
        }
        EXPECT_FALSE(QFile::exists(winpaths::toLocal(cami)));
    }
}

}  // namespace
