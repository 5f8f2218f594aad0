// RTF documents stored in memo fields, written by python3-dbf with Python's zlib and the old
// blob stream's escaping: the field each table's documents come from, the master e-mail footer,
// documents whole, cut or empty; and the merge-field placeholders and reader formats.

#include "CorrespondenceFixture.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "StoredRtf.h"

#include <QBuffer>
#include <QFile>

namespace {

// SetUp writes the tables and indexes the report library. Llegeix then does the work of most
// tests: it puts taula_ on a row, runs CarregaRTFDeCamp into a memory stream and gives back the
// answer, the bytes and the stream's position.
class StoredRtf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("rtf"), fixture_.Local(QString())));
        M61GLOB->Fitxers[18].Nom = QStringLiteral("TXINC");
        // The report library's key, as the framework builds it.
        TM61Taula llibreria;
        llibreria.SetSubdir(OldDataFixture::Carpeta());
        llibreria.SetTableName(QStringLiteral("TXLRM.DBF"));
        // Set before Obre, so that the table is already held exclusively when its index is built.
        llibreria.Exclusive = true;
        llibreria.Obre();
        llibreria.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("NOMBRE"), QString(), false, false);
        llibreria.CreaIndex(DonaNomIndex(llibreria.DonaNomComplet()));
        // Ends the exclusive use before the tests reach the library through the global table.
        llibreria.Close();
        // The plain letter, kept as the reference for what comes out of the compressed fields.
        QFile document(fixture_.Local(QStringLiteral("DOC.RTF")));
        ASSERT_TRUE(document.open(QIODevice::ReadOnly));
        carta_ = document.readAll();
    }
    // The library table belongs to the global object and outlives the fixture; left open, it would
    // carry over into the next test.
    void TearDown() override { M61GLOB->TaulaLlibreriaInformes().Close(); }

    // The table positioned on its row (from 1).
    TM61Taula& Taula(const QString& parNom, int parFila)
    {
        // One object serves all the tables, so the former one is closed before its name changes. A
        // reference from an earlier call therefore moves to the new table as well.
        taula_.Close();
        taula_.SetSubdir(OldDataFixture::Carpeta());
        taula_.SetTableName(parNom);
        taula_.Obre();
        taula_.First();
        // Row 1 needs no step and row 2 needs one. Nothing checks that the table has that many
        // rows.
        for (int i = 1; i < parFila; ++i)
            taula_.Next();
        return taula_;
    }
    // Sencer is the loader's answer, false for a document that was cut. Posicio starts at -1, so a
    // 0 must come from the stream.
    struct TLectura {
        bool Sencer = false;
        QByteArray Bytes;
        qint64 Posicio = -1;
    };
    TLectura Llegeix(const QString& parTaula, int parFila, const QString& parCamp, const QByteArray& parPrevi = {})
    {
        QByteArray dades = parPrevi;
        // The buffer works directly on dades and opens at position 0 even when parPrevi has
        // content. A document that ends up after that content shows that the loader went to the
        // end by itself.
        QBuffer stream(&dades);
        stream.open(QIODevice::ReadWrite);
        TLectura lectura;
        lectura.Sencer = CarregaRTFDeCamp(stream, Taula(parTaula, parFila), parCamp);
        lectura.Posicio = stream.pos();
        lectura.Bytes = dades;
        return lectura;
    }

    OldDataFixture fixture_;
    TM61Taula taula_;
    QByteArray carta_;
};

TEST_F(StoredRtf, TheIncTableAlwaysGivesItsEMailFooter)
{
    // Whatever field is asked for, even an empty name, this table answers with the footer.
    for (const char* camp : {"I_CINFORME", "INFORME", "D_TEXTO", ""}) {
        const TLectura lectura = Llegeix(QStringLiteral("TXINC01.DBF"), 1, QString::fromLatin1(camp));
        EXPECT_TRUE(lectura.Sencer) << camp;
        EXPECT_EQ(lectura.Bytes, QByteArray("{\\rtf1\\ansi Pie propio de la empresa\\par}")) << camp;
        EXPECT_EQ(lectura.Posicio, 0) << camp;
    }
    EXPECT_EQ(DonaCampRTF(Taula(QStringLiteral("TXINC01.DBF"), 1), QStringLiteral("I_CINFORME")),
              QStringLiteral("I_PPEMAIL"));
}

TEST_F(StoredRtf, AnIncRowWithoutFooterGivesTheLibrarysMasterFooter)
{
    // Row 2 has no footer of its own, so the text has to come from the library's "M61PIE" row.
    const TLectura lectura = Llegeix(QStringLiteral("TXINC01.DBF"), 2, QStringLiteral("I_PPEMAIL"));
    EXPECT_TRUE(lectura.Sencer);
    EXPECT_EQ(lectura.Bytes, QByteArray("{\\rtf1\\ansi Pie general M61PIE\\par}"));

    // Without "M61PIE" in the library the footer is an empty document.
    TM61Taula& llibreria = Taula(QStringLiteral("TXLRM.DBF"), 2);
    // This is taula_ under another name, and the next Llegeix moves it to a different table, so
    // the change is posted before that.
    llibreria.Edit();
    llibreria.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("ANTIGUO"));
    llibreria.Post();
    llibreria.Close();
    const TLectura sensePeu = Llegeix(QStringLiteral("TXINC01.DBF"), 2, QStringLiteral("I_PPEMAIL"));
    // A footer that exists nowhere still counts as whole; false is kept for a document that was
    // cut.
    EXPECT_TRUE(sensePeu.Sencer);
    EXPECT_TRUE(sensePeu.Bytes.isEmpty());
}

TEST_F(StoredRtf, ALetterPythonsZlibWroteReadsWholeWithItsEscapedBytes)
{
    const TLectura lectura = Llegeix(QStringLiteral("TXDOC01.DBF"), 1, QStringLiteral("D_TEXTO"));
    EXPECT_TRUE(lectura.Sencer);
    // The size goes first because the comparison below prints neither document when it fails.
    EXPECT_EQ(lectura.Bytes.size(), carta_.size());
    EXPECT_TRUE(lectura.Bytes == carta_);
    EXPECT_EQ(lectura.Posicio, 0);
    // Appended after what the stream held, and rewound.
    const TLectura darrera = Llegeix(QStringLiteral("TXDOC01.DBF"), 1, QStringLiteral("D_TEXTO"), "AB");
    EXPECT_TRUE(darrera.Bytes == "AB" + carta_);
    EXPECT_EQ(darrera.Posicio, 0);
}

TEST_F(StoredRtf, AFieldTheTableLacksReadsInforme)
{
    EXPECT_EQ(DonaCampRTF(Taula(QStringLiteral("TXDOC01.DBF"), 1), QStringLiteral("D_CARTA")), QStringLiteral("INFORME"));
    const TLectura lectura = Llegeix(QStringLiteral("TXDOC01.DBF"), 1, QStringLiteral("D_CARTA"));
    EXPECT_EQ(lectura.Bytes, QByteArray("{\\rtf1\\ansi Informe de la empresa\\par}"));

    // A table with neither raises.
    TM61Taula senseInforme;
    senseInforme.SetSubdir(OldDataFixture::Carpeta());
    senseInforme.SetTableName(QStringLiteral("SINFORM.DBF"));
    // The single field is neither the one asked for nor INFORME, so no field is left to fall back
    // on.
    senseInforme.CreaTaula({{QStringLiteral("X_CODI"), 1, 4, 0}});
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    EXPECT_THROW(CarregaRTFDeCamp(stream, senseInforme, QStringLiteral("D_CARTA")), EM61TaulaError);
}

TEST_F(StoredRtf, ACutDocumentGivesItsFirstPartAndSaysSo)
{
    const TLectura lectura = Llegeix(QStringLiteral("TXDOC01.DBF"), 2, QStringLiteral("D_TEXTO"));
    EXPECT_FALSE(lectura.Sencer);
    // An empty result would pass both checks that follow, being shorter than the letter and a
    // prefix of it.
    ASSERT_FALSE(lectura.Bytes.isEmpty());
    EXPECT_LT(lectura.Bytes.size(), carta_.size());
    EXPECT_TRUE(carta_.startsWith(lectura.Bytes));
    EXPECT_EQ(lectura.Posicio, 0);
}

TEST_F(StoredRtf, AnEmptyFieldIsAnEmptyDocument)
{
    const TLectura lectura = Llegeix(QStringLiteral("TXDOC01.DBF"), 3, QStringLiteral("D_TEXTO"));
    // Tells an empty document from a cut one, which gives false.
    EXPECT_TRUE(lectura.Sencer);
    EXPECT_TRUE(lectura.Bytes.isEmpty());
    EXPECT_EQ(lectura.Posicio, 0);
}

TEST(MergeFields, APlaceholderIsAsWideAsItsNameSays)
{
    const struct {
        const char* Nom;
        const char* Text;
    } casos[] = {
        {"0012NOMBRE?", "NOMBRE XXXX?"}, {"0012NOMBRE", "NOMBRE XXXXX"}, {"0010NOMBRE?", "NOMBRE XX?"},
        {"0010NOMBRE??", "NOMBRE X??"},  {"0004NOMBRE", "NOMB"},          {" 008CIF", "CIF XXXX"},
        {"0002NOMBRE??", "??"},          {"00X5NOMBRE", ""},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(TextCampFusio(QString::fromLatin1(cas.Nom)), QString::fromLatin1(cas.Text)) << cas.Nom;
    const TCampFusio camp = AnalitzaCampFusio(QStringLiteral("0010FECHA??"));
    EXPECT_EQ(camp.Amplada, 10);
    EXPECT_EQ(camp.Nom, QStringLiteral("FECHA"));
    EXPECT_EQ(camp.Sufix, QStringLiteral("??"));
}

TEST(MergeFields, TheReaderFormatIgnoresUnknownFonts)
{
    // The option is joined directly to a format name, after a comma to a list that already starts
    // with a hyphen, and stands alone when there is nothing before it.
    EXPECT_EQ(FormatLecturaRTF(QStringLiteral("RTF")), QStringLiteral("RTF-ignoreunkownfonts"));
    EXPECT_EQ(FormatLecturaRTF(QStringLiteral("-nostyles")), QStringLiteral("-nostyles,-ignoreunkownfonts"));
    EXPECT_EQ(FormatLecturaRTF(QString()), QStringLiteral("-ignoreunkownfonts"));
}

}  // namespace
