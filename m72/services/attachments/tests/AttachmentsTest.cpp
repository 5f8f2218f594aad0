// The attachments of a record on an embedded Firebird file and on the private MariaDB server:
// what is stored (a zlib stream of the whole file), which picture or colours a record shows,
// the list of the window and its changes, and the rules without a database.

#include "AttachmentZlib.h"
#include "FirebirdFixture.h"
#include "ImageItem.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Finestres.Annexes_B.h"
#include "MariaDbFixture.h"
#include "RecordPicture.h"
#include "ReportPicture.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// The columns without the table name, because Crea puts the same body behind both TXANX and
// ANEXOS. BLOB and TIMESTAMP are the Firebird spellings, and Crea swaps those exact words for
// MariaDB, so a change of type here has to be matched there. The three-column key allows a name
// once per record and table, which is what the repeated-name tests lean on. CHAR columns come back
// padded with blanks, so values read from them are trimmed before comparing.
const QString cTaulaAnnexos = QStringLiteral(
    " (X_TABLA CHAR(5) NOT NULL, X_CODIGO CHAR(13) NOT NULL, X_NOMBRE CHAR(70) NOT NULL, X_EXTENSION CHAR(7),"
    " X_AFICHA CHAR(1), X_FECHA TIMESTAMP, X_ANEXO BLOB, PRIMARY KEY (X_TABLA, X_CODIGO, X_NOMBRE));\r\n");

// JPEG loses a little colour, so the tests that decode a picture ask for a channel above 200
// instead of an exact value. Tests that compare bytes call this again with the same colour and
// count on the encoder giving the same bytes both times.
QByteArray Jpeg(Qt::GlobalColor parColor)
{
    // The uneven 24 x 16 size lets a test recognise this picture by its dimensions, for example
    // against the 3 x 3 placeholder of the report test.
    QImage imatge(24, 16, QImage::Format_RGB32);
    imatge.fill(parColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, "JPG");
    return bytes;
}

// What zlib itself makes of a stream: the reference the stored content is checked against.
QByteArray InflaAmbZlib(const QByteArray& parAnnex)
{
    // uncompress needs its whole output buffer beforehand. 1 << 20 is 1048576 bytes, enough for
    // the largest file checked this way (a small JPEG and 70000 bytes); a longer one would end in
    // the marker below even if its stream were sound.
    QByteArray sortida(1 << 20, Qt::Uninitialized);
    // Goes in as the capacity of the buffer and comes out as the number of bytes written, which is
    // why the result is truncated to it afterwards.
    uLongf mida = uLongf(sortida.size());
    // A failure gives a marker text and not an empty array, so a broken stream cannot pass for the
    // stream of an empty file.
    if (uncompress(reinterpret_cast<Bytef*>(sortida.data()), &mida,
                   reinterpret_cast<const Bytef*>(parAnnex.constData()), uLong(parAnnex.size()))
        != Z_OK)
        return QByteArrayLiteral("<no zlib>");
    sortida.truncate(qsizetype(mida));
    return sortida;
}

TEST(AttachmentRules, PictureExtensionsFileNamesAndColours)
{
    // The comparison ignores case but wants the whole word: "JPG" and "TIFF" count, "jpgx" does
    // not. "tif" is no picture in either case although "tiff" is, and the marking tests build on
    // that difference.
    const std::pair<const char*, bool> extensions[] = {{"jpg", true},  {"JPG", true},   {"jpeg", true}, {"png", true},
                                                       {"bmp", true},  {"gif", true},   {"tiff", true}, {"TIFF", true},
                                                       {"TIF", false}, {"tif", false},  {"pdf", false}, {"rtf", false},
                                                       {"", false},    {"jpgx", false}};
    for (const auto& [extensio, imatge] : extensions)
        EXPECT_EQ(fEsImatge(QString::fromLatin1(extensio)), imatge) << extensio;

    // Each reserved character becomes "$" and a letter, and "$" itself becomes "$A", so an escaped
    // name cannot be mistaken for a plain one. Traced: "A/B $1" gives A, $E for the slash, B, $N
    // for the blank, $A for the dollar and 1, so "A$EB$N$A1".
    const std::pair<const char*, const char*> noms[] = {
        {"A/B $1", "A$EB$N$A1"}, {"$A", "$AA"}, {"*?/\\><:,;+ ", "$B$C$E$F$G$H$I$J$K$L$N"}, {"TXEMP1", "TXEMP1"}};
    for (const auto& [text, protegit] : noms)
        EXPECT_EQ(ProtegeNomFitxer(QString::fromUtf8(text)), QString::fromLatin1(protegit)) << text;
    // Kept out of the table because the loop reads its expected column as Latin-1, which would
    // garble the accented letter. The accent stays as it is; only the two question marks are
    // replaced.
    EXPECT_EQ(ProtegeNomFitxer(QStringLiteral("¿Sí?")), QStringLiteral("$DSí$C"));

    struct tColors {
        const char* Nom;
        qint64 Fons, Texte;
    };
    // The text is background, bar, text colour, each part either "$" with hexadecimal digits or a
    // plain decimal number. A part that cannot be read falls back by itself, to white for the
    // background and 0 for the text: "verde|$0000FF00" gives 0xFFFFFF and 0xFF00, so the bad half
    // does not spoil the good one.
    const tColors colors[] = {{"$00FFFFFF|$00000000", 0xFFFFFF, 0},
                              {"$000000FF|$00FF0000", 0xFF, 0xFF0000},
                              {"verde|$0000FF00", 0xFFFFFF, 0xFF00},
                              {"$0000FF00|", 0xFF00, 0},
                              {"$|$ZZ", 0xFFFFFF, 0},
                              {"", 0xFFFFFF, 0},
                              {"255|65280", 255, 65280}};
    for (const tColors& c : colors) {
        // No case expects -5, so an output the function forgot to set would show up, even where
        // the expected value is 0.
        qint64 fons = -5, texte = -5;
        LlegeixColorsAnnex(QString::fromLatin1(c.Nom), fons, texte);
        EXPECT_EQ(fons, c.Fons) << c.Nom;
        EXPECT_EQ(texte, c.Texte) << c.Nom;
    }
    // Eight upper-case hexadecimal digits, padded with zeros. This is the form the reader above
    // accepts, and it also becomes part of the stored name of a colour row.
    EXPECT_EQ(FormataColorAnnex(0xFFFFFF), QStringLiteral("$00FFFFFF"));
    EXPECT_EQ(FormataColorAnnex(0xEA7500), QStringLiteral("$00EA7500"));
}

TEST(AttachmentRules, TheStoredStreamIsZlibAndADamagedOneIsRefused)
{
    // The 70000 bytes behind the picture make the file longer than deflate's 32 KB window, and
    // bytes after the end of the image have to be kept as well.
    const QByteArray fitxer = Jpeg(Qt::red) + QByteArray(70000, 'x');
    const QByteArray annex = ComprimeixAnnex(fitxer);
    // An assertion that stops the test, since the next line reads the first byte and would run off
    // an empty array.
    ASSERT_GE(annex.size(), 2);
    // The low half of the byte, 8, names deflate; the high half, 7, gives the window as 2 to the
    // power 7 + 8, or 32768 bytes.
    EXPECT_EQ(quint8(annex.at(0)), 0x78);  // deflate, 32 KB window
    EXPECT_EQ(InflaAmbZlib(annex), fitxer);
    QByteArray sortida;
    EXPECT_TRUE(DescomprimeixAnnex(annex, sortida));
    EXPECT_EQ(sortida, fitxer);
    // An empty file still compresses to a stream with a header and a checksum, so it can be read
    // back. That differs from an empty array, which the loop below expects to be refused.
    EXPECT_TRUE(DescomprimeixAnnex(ComprimeixAnnex(QByteArray()), sortida));
    EXPECT_TRUE(sortida.isEmpty());
    // Cut short, a byte changed in the middle, not zlib at all, nothing.
    QByteArray canviat = annex;
    // XOR with a value other than zero changes the byte whatever it was, so this copy is sure to
    // differ from the sound stream.
    canviat[annex.size() / 2] = char(canviat.at(annex.size() / 2) ^ 0x55);
    // Cutting six bytes takes the four-byte checksum at the end of a zlib stream and two bytes of
    // data before it.
    for (const QByteArray& dolent : {annex.left(annex.size() - 6), canviat, QByteArray("PK\x03\x04 not zlib"), QByteArray()})
        EXPECT_FALSE(DescomprimeixAnnex(dolent, sortida)) << dolent.size();
}

// The company's TXANX and the shared ANEXOS of one case.
class AttachmentsDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The parameter picks the engine: true is MariaDB, false the embedded Firebird. The
        // requirement stands first so that it is dealt with before any connection is set up.
        if (GetParam())
            TAXORA_REQUIRE_MARIADB();
        // The identity is set through static calls and would outlast this test, so the previous
        // one is kept for TearDown to put back.
        fIdentitat = tM72Idioma::IdentitatPrograma();
        tM72IdentitatPrograma identitat = fIdentitat;
        // The same two letters open the name of the company's table, TXANX, while the shared table
        // ANEXOS carries no such prefix.
        identitat.Programa2 = QStringLiteral("TX");
        tM72Idioma::PosaIdentitatPrograma(identitat);
        // Two separate databases, "E" for the company and "T" for the shared attachments. Their
        // tables have the same columns but different names, so a statement sent to the wrong
        // connection fails instead of quietly reading the other rows.
        Crea(context.GetConnexioEmpresa(), QStringLiteral("E"), QStringLiteral("CREATE TABLE TXANX") + cTaulaAnnexos);
        Crea(context.ConnexioTextesiAnnexes(), QStringLiteral("T"), QStringLiteral("CREATE TABLE ANEXOS") + cTaulaAnnexos);
        // Puts the program's folders under the test's own directory; the cache test relies on it
        // to find its pictures in CACHE below root.
        winpaths::setInstallRoot(root.path());
    }
    void TearDown() override
    {
        // Both connections are closed here, before the members and the base class that hold the
        // databases are torn down.
        context.GetConnexioEmpresa().Disconnect();
        context.ConnexioTextesiAnnexes().Disconnect();
        tM72Idioma::PosaIdentitatPrograma(fIdentitat);
        winpaths::resetInstallRoot();
    }
    // Sets the connection's parameters and then runs one script that creates the database and its
    // table. Parameters come first because the script is run through that same connection.
    void Crea(DbConnection& parConnexio, const QString& parNom, const QString& parTaula)
    {
        if (GetParam()) {
            parConnexio.Params() = mysql.Params(mysql.Prefix() + parNom);
            // The collation ignores case, so on this engine the code "abc" finds rows stored under
            // "ABC"; several expectations below depend on it. LONGBLOB is needed because a MariaDB
            // BLOB ends at 65535 bytes, and DATETIME because a TIMESTAMP there may be given the
            // current time by the server. The replacements work on a copy, as replace changes the
            // string it is called on and the argument is const.
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() + parNom
                                      + QStringLiteral("` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n")
                                      + QString(parTaula)
                                            .replace(QLatin1String("BLOB"), QLatin1String("LONGBLOB"))
                                            .replace(QLatin1String("TIMESTAMP"), QLatin1String("DATETIME")));
        } else {
            const QString fitxer = root.file(parNom + QStringLiteral(".GDB"));
            parConnexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                                    QStringLiteral("User_Name=SYSDBA")};
            // Without a collation of its own ISO8859_1 compares letters by their code, so here
            // "abc" and "ABC" are different records. This is the source of the expectations that
            // depend on GetParam.
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                                      + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + parTaula);
        }
    }
    // Rows of TXANX go through this connection and rows of ANEXOS through the next one. The
    // helpers that take a connection and a table name need the two to agree.
    DbConnection& Propia() { return context.GetConnexioEmpresa(); }
    DbConnection& Compartida() { return context.ConnexioTextesiAnnexes(); }

    // The window's logic on the record TXEMP 1, its list read.
    std::unique_ptr<tM72FinestraAnnexes_B> Logica(const QString& parCodi = QStringLiteral("1"), bool parImatges = true)
    {
        // The logic works on the fixture's grid and context, not on objects of its own. A second
        // call in the same test would therefore fill the same grid again.
        auto logica = std::make_unique<tM72FinestraAnnexes_B>(reixa, QStringLiteral("TXEMP"), parCodi, parImatges, &context);
        // Only the number 5231 has a text. That text is what a colour row shows in the name column
        // in place of its stored name.
        logica->Text = [](int parNumero) { return parNumero == 5231 ? QStringLiteral("Color Fijo") : QString(); };
        // Without this right CanviaImatgeFitxa answers Res and changes nothing, as the end of the
        // marking test shows.
        logica->TeDretModificar = true;
        reixa.PosaColumnesOrdenades(QStringLiteral("0,1,2,3"));
        // Reads the list once, so rows put in with Fila have to be stored before this helper is
        // called, or the test has to load the list again.
        logica->CarregaAnnexes();
        return logica;
    }
    // Every line as "name mark shared".
    QStringList Linies() const
    {
        // Joins columns 0, 2 and 3 and trims only the ends, so a missing mark leaves two blanks in
        // the middle: "segunda  S" is a shared row without a mark, "foto grupo * S" a shared one
        // with it, and "contrato" a company row without it.
        QStringList linies;
        for (int r = 0; r < reixa.RowCount(); ++r)
            linies << (reixa.Cells(0, r) + u' ' + reixa.Cells(2, r) + u' ' + reixa.Cells(3, r)).trimmed();
        return linies;
    }
    // Lines move when the list is sorted, shortened or reloaded, so tests ask for the number again
    // before each use. It compares the name shown, which for a colour row is "Color Fijo", and
    // gives -1 when no line has that name.
    int Linia(const QString& parNom) const
    {
        for (int r = 0; r < reixa.RowCount(); ++r)
            if (reixa.Cells(0, r) == parNom)
                return r;
        return -1;
    }
    // Writes a row straight into a table without the window's rules, which lets a test build
    // states such as two marks on one record. The content is passed plain and compressed here, so
    // even a row without a file holds a valid stream. The table code is fixed to TXEMP.
    void Fila(DbConnection& parConnexio, const QString& parTaula, const QString& parCodi, const QString& parNom,
              const QString& parMarca, const QByteArray& parFitxer = {}, const QString& parExtensio = QStringLiteral("jpg"))
    {
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula
                                + QStringLiteral(" (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA, X_ANEXO)"
                                                 " VALUES ('TXEMP', :C, :N, :E, :A, :F, :X)"),
                            DbParams({{QStringLiteral("C"), parCodi},
                                      {QStringLiteral("N"), parNom},
                                      {QStringLiteral("E"), parExtensio},
                                      {QStringLiteral("A"), parMarca},
                                      {QStringLiteral("F"), QDateTime(QDate(2018, 3, 9), QTime(10, 30))},
                                      {QStringLiteral("X"), ComprimeixAnnex(parFitxer)}}));
    }
    QString Marca(DbConnection& parConnexio, const QString& parTaula, const QString& parNom)
    {
        auto q = parConnexio.Open(QStringLiteral("SELECT X_AFICHA FROM ") + parTaula
                                      + QStringLiteral(" WHERE X_TABLA='TXEMP' AND X_CODIGO='1' AND X_NOMBRE=:N"),
                                  DbParams({{QStringLiteral("N"), parNom}}));
        // A null mark and a blank-padded one both come out empty after the trim.
        return q->Next() ? q->Value(0).toString().trimmed() : QStringLiteral("<none>");
    }

    // Members are destroyed in reverse order, so the context with its connections goes before the
    // object that names the MariaDB databases. Keep this one declared first.
    MariaDbCaseDatabases mysql;
    tM72DadesDeThread context;
    tM72IdentitatPrograma fIdentitat;
    tM72StringGridModel reixa;
};

// Every TEST_P below runs twice, once for each engine, and the generated name ends in the engine's
// name so that a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Engines, AttachmentsDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

// The first picture of a record becomes its picture; a PDF stays a plain attachment; a name
// taken in the same table is refused and the other table takes it.
TEST_P(AttachmentsDb, InsertingStoresTheWholeFileAndMarksTheFirstPicture)
{
    auto logica = Logica();
    const QByteArray logo = Jpeg(Qt::blue);
    // Bytes above 127 and line feeds would not survive a conversion to text, so comparing the copy
    // at the end shows that the content travels as raw bytes.
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj <<>> endobj\ntrailer\n%%EOF\n");
    QString error;
    // The upper-case "JPG" is deliberate: both the list and the table are expected to hold "jpg".
    // The fifth argument chooses the table, false for the company's and true for the shared one.
    EXPECT_EQ(logica->Insereix(logo, QStringLiteral("JPG"), QStringLiteral("logo"), QDateTime(QDate(2018, 5, 2), QTime(9, 15)),
                               false, error),
              tM72FinestraAnnexes_B::tAlta::Afegit)
        << error.toStdString();
    EXPECT_EQ(logica->Insereix(pdf, QStringLiteral("pdf"), QStringLiteral("escritura"), QDateTime::currentDateTime(), false, error),
              tM72FinestraAnnexes_B::tAlta::Afegit);
    // A picture too, but the record already has its mark on "logo", so this one is stored without
    // any.
    EXPECT_EQ(logica->Insereix(Jpeg(Qt::green), QStringLiteral("png"), QStringLiteral("segunda"), QDateTime::currentDateTime(),
                               true, error),
              tM72FinestraAnnexes_B::tAlta::Afegit);
    // The list is ordered by name and not by the order of insertion. Only the row of the shared
    // table ends in S.
    EXPECT_EQ(Linies(), (QStringList{"escritura", "logo *", "segunda  S"}));
    EXPECT_EQ(reixa.Cells(1, Linia(QStringLiteral("logo"))), QStringLiteral("02/05/18"));
    EXPECT_EQ(reixa.Cells(4, Linia(QStringLiteral("logo"))), QStringLiteral("jpg"));
    // Same name, same record, same table: the case the primary key forbids. The stored picture
    // must stay the blue one, which the query below confirms.
    EXPECT_EQ(logica->Insereix(Jpeg(Qt::red), QStringLiteral("jpg"), QStringLiteral("logo"), QDateTime::currentDateTime(),
                               false, error),
              tM72FinestraAnnexes_B::tAlta::NomRepetit);
    EXPECT_EQ(logica->Insereix(Jpeg(Qt::red), QStringLiteral("jpg"), QStringLiteral("logo"), QDateTime::currentDateTime(),
                               true, error),
              tM72FinestraAnnexes_B::tAlta::Afegit);

    auto q = Propia().Open(QStringLiteral("SELECT X_ANEXO, X_EXTENSION, X_AFICHA, X_FECHA FROM TXANX WHERE X_NOMBRE='logo'"));
    ASSERT_TRUE(q->Next());
    // Inflated with zlib directly and not with DescomprimeixAnnex, so an error shared by the
    // program's two routines could not hide itself.
    EXPECT_EQ(InflaAmbZlib(q->Value(0).toByteArray()), logo);
    EXPECT_EQ(q->Value(1).toString().trimmed(), QStringLiteral("jpg"));
    EXPECT_EQ(q->Value(2).toString().trimmed(), QStringLiteral("S"));
    EXPECT_EQ(q->Value(3).toDateTime(), QDateTime(QDate(2018, 5, 2), QTime(9, 15)));
    // Releases the open query before Marca opens others on the same connection.
    q.reset();
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("escritura")), QString());
    EXPECT_EQ(Marca(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("segunda")), QString());

    // The record's picture is the company's logo, beside other attachments.
    QImage imatge;
    bool hiHaAnnex = false;
    EXPECT_TRUE(CarregaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), imatge, hiHaAnnex));
    // Set because of the unmarked attachments of the record; a marked row alone does not set it.
    EXPECT_TRUE(hiHaAnnex);
    EXPECT_EQ(imatge.size(), QSize(24, 16));
    EXPECT_GT(qBlue(imatge.pixel(10, 8)), 200);
    // A copy written out is the file byte for byte.
    QBuffer copia;
    copia.open(QIODevice::WriteOnly);
    EXPECT_EQ(logica->EscriuContingut(Linia(QStringLiteral("escritura")), copia, error),
              tM72FinestraAnnexes_B::tContingut::Escrit);
    EXPECT_EQ(copia.data(), pdf);
}

TEST_P(AttachmentsDb, WithoutPicturesAllowedNothingIsMarked)
{
    // The second argument forbids pictures. The insertion that follows is one that would otherwise
    // receive the first mark.
    auto logica = Logica(QStringLiteral("1"), false);
    QString error;
    EXPECT_EQ(logica->Insereix(Jpeg(Qt::blue), QStringLiteral("jpg"), QStringLiteral("logo"), QDateTime::currentDateTime(),
                               false, error),
              tM72FinestraAnnexes_B::tAlta::Afegit);
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("logo")), QString());
    // An extension of more than seven letters is kept cut.
    EXPECT_EQ(logica->Insereix("x", QStringLiteral("longextension"), QStringLiteral("otro"), QDateTime::currentDateTime(),
                               false, error),
              tM72FinestraAnnexes_B::tAlta::Afegit);
    EXPECT_EQ(reixa.Cells(4, Linia(QStringLiteral("otro"))), QStringLiteral("longext"));
}

// Company rows take precedence over shared ones: a marked company row hides the marked shared
// row until it is deleted, and a name in both tables lists the company's.
TEST_P(AttachmentsDb, TheCompanyMarkHidesTheSharedOneUntilItIsDeleted)
{
    // Six rows cover the combinations: a marked picture in each table, the name "contrato" in
    // both, "plano" only in the shared one, and a shared row under another record's code.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("foto empresa"), QStringLiteral("S"), Jpeg(Qt::red));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("contrato"), QString(), "pdf", QStringLiteral("pdf"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("1"), QStringLiteral("foto grupo"), QStringLiteral("S"), Jpeg(Qt::green));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("1"), QStringLiteral("contrato"), QString(), "otro", QStringLiteral("pdf"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("1"), QStringLiteral("plano"), QString(), "dwg", QStringLiteral("dwg"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("2"), QStringLiteral("otra empresa"), QStringLiteral("S"), Jpeg(Qt::red));
    auto logica = Logica();
    // "foto grupo" is left out entirely while a company mark exists, whereas the unmarked shared
    // "plano" is listed. "contrato" appears once and without S, so it is the company's row.
    EXPECT_EQ(Linies(), (QStringList{"contrato", "foto empresa *", "plano  S"}));
    QImage imatge;
    bool hiHaAnnex = false;
    qint64 fons = 0, texte = 0;
    // The result says where the picture came from: 1 for the company's table, 2 for the shared
    // one, 0 when there is none. The red channel then confirms it was the company's file.
    EXPECT_EQ(BuscaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), fons, texte, hiHaAnnex, imatge), 1);
    EXPECT_GT(qRed(imatge.pixel(5, 5)), 200);

    QString error;
    EXPECT_EQ(logica->EsborraLinia(Linia(QStringLiteral("foto empresa")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    // The hidden shared picture comes up without a reload by the test: deleting a line has to
    // bring back what that line was covering.
    EXPECT_EQ(Linies(), (QStringList{"contrato", "foto grupo * S", "plano  S"}));
    EXPECT_EQ(BuscaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), fons, texte, hiHaAnnex, imatge), 2);
    EXPECT_GT(qGreen(imatge.pixel(5, 5)), 200);
    // The company's rows of the record only; the shared ones stay for every company.
    EXPECT_TRUE(EsborraAnnexes(QStringLiteral("TXEMP"), QStringLiteral("1"), QString(), false, false, &context));
    // EsborraAnnexes works on the database alone and knows nothing of the grid, so the list has to
    // be read again. "contrato" then gains its S, because the shared row of that name is no longer
    // covered.
    logica->CarregaAnnexes();
    EXPECT_EQ(Linies(), (QStringList{"contrato  S", "foto grupo * S", "plano  S"}));
    EXPECT_EQ(logica->EsborraLinia(Linia(QStringLiteral("plano")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    EXPECT_EQ(logica->EsborraLinia(Linia(QStringLiteral("contrato")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    EXPECT_EQ(logica->EsborraLinia(Linia(QStringLiteral("foto grupo")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    // The last line gone: one empty line stays and nothing can be opened.
    EXPECT_EQ(reixa.RowCount(), 1);
    // A row count of 1 does not mean there is an attachment, since the grid keeps an empty line.
    // Ask this method, not the count.
    EXPECT_TRUE(logica->EsLlistaBuida());
    EXPECT_EQ(BuscaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), fons, texte, hiHaAnnex, imatge), 0);
    EXPECT_FALSE(hiHaAnnex);
    // The variable still held the green picture of the earlier search, so this also shows that a
    // search without result clears it.
    EXPECT_TRUE(imatge.isNull());
    EXPECT_EQ(Marca(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("otra empresa")), QString("<none>"));
}

// Marking another picture clears the first; marking deletes the colour row of its table; a
// shared picture marked clears the company's marks; a mark cleared leaves no picture.
TEST_P(AttachmentsDb, MarkingMovesTheOnlyMarkOfTheRecord)
{
    // One marked picture, one unmarked, a "TIF" that does not count as a picture, and a shared
    // "tiff" that does.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("uno"), QStringLiteral("S"), Jpeg(Qt::red));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("dos"), QString(), Jpeg(Qt::green));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("tres"), QString(), "x", QStringLiteral("TIF"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("1"), QStringLiteral("grupo"), QString(), Jpeg(Qt::blue), QStringLiteral("tiff"));
    auto logica = Logica();
    QString error;
    // Res means nothing was done, as opposed to Error; the mark on "uno" is still there for the
    // next step to move.
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("tres")), error), tM72FinestraAnnexes_B::tResultat::Res);
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("dos")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    // The first mark goes as the second is set, so the company's table never ends up with both.
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("uno")), QString());
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("dos")), QStringLiteral("S"));
    EXPECT_EQ(Linies(), (QStringList{"dos *", "grupo  S", "tres", "uno"}));
    // A "tiff" of the shared table is a picture: marking it clears the company's mark.
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("grupo")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    // The rule of one mark spans both tables: marking a shared row also clears the mark in the
    // company's database.
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("dos")), QString());
    EXPECT_EQ(Marca(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("grupo")), QStringLiteral("S"));
    EXPECT_EQ(Linies(), (QStringList{"dos", "grupo * S", "tres", "uno"}));
    // Unmarked again: the record has no picture.
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("grupo")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    EXPECT_FALSE(logica->HiHaMarca());
    QImage imatge;
    bool hiHaAnnex = false;
    // No picture, yet attachments exist: the return value and the flag answer different questions.
    EXPECT_FALSE(CarregaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), imatge, hiHaAnnex));
    EXPECT_TRUE(hiHaAnnex);
    // Without the right to modify nothing changes.
    logica->TeDretModificar = false;
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("uno")), error), tM72FinestraAnnexes_B::tResultat::Res);
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("uno")), QString());
}

// A marked file of another kind is not taken for a picture, even when it holds one, and a
// picture that inflates past the limit shows as none, whatever it starts with.
TEST_P(AttachmentsDb, AMarkedFileThatIsNoPictureOrInflatesTooFarShowsNone)
{
    // PNG keeps its data intact and reads from its start, so the same bytes can serve as the good
    // case and, lengthened, as the oversized one.
    QImage png(24, 16, QImage::Format_RGB32);
    png.fill(Qt::blue);
    QByteArray bytesPng;
    QBuffer buffer(&bytesPng);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    struct Cas {
        const char* Codi;
        QByteArray Fitxer;
        const char* Extensio;
        // The value expected from BuscaImatgeAnnex; 0 also means that the image stays null and the
        // file handed out is empty.
        int Resultat;
    };
    // Record 1 holds a real JPEG under "pdf", so the extension decides and not the content. Record
    // 2 is a valid PNG followed by 33 MiB of zeros (34603008 bytes), which compress to a small
    // stream; only the inflated size gives it away. Record 3 has the same PNG without the tail and
    // must be found, which shows that the size caused the refusal.
    const Cas casos[] = {{"1", Jpeg(Qt::red), "pdf", 0},
                         {"2", bytesPng + QByteArray(33 * 1024 * 1024, '\0'), "png", 0},
                         {"3", bytesPng, "png", 1}};
    for (const Cas& cas : casos)
        Fila(Propia(), QStringLiteral("TXANX"), QString::fromLatin1(cas.Codi), QStringLiteral("ficha"), QStringLiteral("S"),
             cas.Fitxer, QString::fromLatin1(cas.Extensio));
    for (const Cas& cas : casos) {
        QImage imatge;
        bool hiHaAnnex = false;
        qint64 fons = 0, texte = 0;
        EXPECT_EQ(BuscaImatgeAnnex(context, QStringLiteral("TXEMP"), QString::fromLatin1(cas.Codi), fons, texte, hiHaAnnex, imatge),
                  cas.Resultat)
            << cas.Codi;
        EXPECT_EQ(imatge.isNull(), cas.Resultat == 0) << cas.Codi;
        // What the search window's picture column is handed.
        const tM72ImatgeAnnexTrobada trobada = BuscaFitxerImatgeAnnex(context, QStringLiteral("TXEMP"), QString::fromLatin1(cas.Codi));
        EXPECT_EQ(trobada.Fitxer.isEmpty(), cas.Resultat == 0) << cas.Codi;
    }
    QByteArray sortida;
    // The third argument is the largest inflated size allowed, and it is inclusive: 2000 bytes are
    // refused with a limit of 1999 and accepted with 2000. A refused stream leaves no partial
    // output behind.
    EXPECT_FALSE(DescomprimeixAnnex(ComprimeixAnnex(QByteArray(2000, 'x')), sortida, 1999));
    EXPECT_TRUE(sortida.isEmpty());
    EXPECT_TRUE(DescomprimeixAnnex(ComprimeixAnnex(QByteArray(2000, 'x')), sortida, 2000));
    EXPECT_EQ(sortida.size(), 2000);
}

// A screen of records searched at once finds, code by code, what the search of each record
// finds: pictures of either table, colours, ordinary attachments only, nothing, a marked PDF, a
// blank code, trailing blanks, a code the engine's collation folds (MariaDB: "abc" finds "ABC",
// "def" the rows of "DEF" beside its own),
// a marked row ahead of an ordinary one in the key's order, two marks on one record, and more
// codes than one Firebird statement asks.
TEST_P(AttachmentsDb, AScreenOfRecordsFindsWhatEachRecordsSearchFinds)
{
    // The codes below are one case each; code 5 is asked for later and gets no row at all, so it
    // stands for a record without attachments.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::red));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("escritura"), QString(), "pdf", QStringLiteral("pdf"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("2"), QStringLiteral("grupo"), QStringLiteral("S"), Jpeg(Qt::green));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("3"), QStringLiteral("$000000FF|$00FF0000"), QStringLiteral("C"));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("4"), QStringLiteral("contrato"), QString(), "pdf", QStringLiteral("pdf"));
    // A mark on a real JPEG whose extension is "pdf": neither a picture nor, as checked at the
    // end, an ordinary attachment.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("6"), QStringLiteral("ficha"), QStringLiteral("S"), Jpeg(Qt::red),
         QStringLiteral("pdf"));
    // The company has only an ordinary attachment and the shared table the marked picture, so the
    // result must combine both: picture from table 2 and the attachment flag set.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("7"), QStringLiteral("contrato"), QString(), "pdf", QStringLiteral("pdf"));
    Fila(Compartida(), QStringLiteral("ANEXOS"), QStringLiteral("7"), QStringLiteral("grupo"), QStringLiteral("S"), Jpeg(Qt::blue));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("ABC"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::red));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("8"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::green));
    // The marked row ahead of the ordinary one in the key's order.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("9"), QStringLiteral("acta"), QStringLiteral("S"), Jpeg(Qt::blue));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("9"), QStringLiteral("zeta"), QString(), "pdf", QStringLiteral("pdf"));
    // Two marks: the one the engine sorts first decides (here the colours, though stored second).
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("10"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::red));
    // "$" sorts ahead of "l", so this row is read first and the record shows colours although its
    // picture was stored earlier.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("10"), QStringLiteral("$000000FF|$00FF0000"), QStringLiteral("C"));
    // A lower-case mark is a picture's, whatever the engine's comparison folds.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("11"), QStringLiteral("foto"), QStringLiteral("c"), Jpeg(Qt::green));
    // A code with rows of its own and rows under a code the collation folds to it (MariaDB: the
    // colours of "DEF" sort ahead of the picture of "def").
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("def"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::red));
    // The name differs from "logo" for a reason: on MariaDB "def" and "DEF" are equal within the
    // primary key, so the same name under both would be refused.
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("DEF"), QStringLiteral("$000000FF|$00FF0000"), QStringLiteral("C"));
    // "1" stands twice, and "8  " keeps its trailing blanks because the results are looked up by
    // the code exactly as it was asked.
    QStringList codis{"1", "2", "3", "4", "5", "6", "7", "abc", "  ", "8  ", "1", "9", "10", "11", "def"};
    // One transaction around the 230 insertions, committed once after the loop.
    Compartida().StartTransaction();
    for (int n = 0; n < 230; ++n) {
        // The code is added to the list first, and codis.last() then uses that same text for the
        // row. With the 15 above, 245 codes are asked.
        codis << QStringLiteral("g%1").arg(n);
        Fila(Compartida(), QStringLiteral("ANEXOS"), codis.last(), QStringLiteral("foto"), QStringLiteral("S"), Jpeg(Qt::blue));
    }
    Compartida().Commit();
    const QHash<QString, tM72ImatgeAnnexTrobada> trobades = BuscaFitxersImatgeAnnex(context, QStringLiteral("TXEMP"), codis);
    // The search window's column reads the marked rows alone: the same pictures and colours.
    const QHash<QString, tM72ImatgeAnnexTrobada> imatges = BuscaImatgesAnnexPantalla(context, QStringLiteral("TXEMP"), codis);
    // One less than the 245 codes because the repeated "1" shares its entry. Codes that found
    // nothing still have one, which the loop checks code by code.
    EXPECT_EQ(trobades.size(), codis.size() - 1);
    EXPECT_EQ(imatges.size(), codis.size() - 1);
    for (const QString& codi : codis) {
        ASSERT_TRUE(trobades.contains(codi)) << codi.toStdString();
        ASSERT_TRUE(imatges.contains(codi)) << codi.toStdString();
        // The search of a single record is the reference; both searches of the whole screen have
        // to agree with it in result, file, extension and colours.
        const tM72ImatgeAnnexTrobada una = BuscaFitxerImatgeAnnex(context, QStringLiteral("TXEMP"), codi);
        const tM72ImatgeAnnexTrobada totes = trobades.value(codi), marcades = imatges.value(codi);
        for (const tM72ImatgeAnnexTrobada* deLaPantalla : {&totes, &marcades}) {
            EXPECT_EQ(deLaPantalla->Resultat, una.Resultat) << codi.toStdString();
            EXPECT_EQ(deLaPantalla->Fitxer, una.Fitxer) << codi.toStdString();
            EXPECT_EQ(deLaPantalla->Extensio, una.Extensio) << codi.toStdString();
            EXPECT_EQ(deLaPantalla->ColorFons, una.ColorFons) << codi.toStdString();
            EXPECT_EQ(deLaPantalla->ColorTexte, una.ColorTexte) << codi.toStdString();
        }
        EXPECT_EQ(totes.HiHaAnnex, una.HiHaAnnex) << codi.toStdString();
        // This search reads marked rows only and so cannot tell whether ordinary attachments
        // exist. The flag stays false even for records where the full search sets it, so it must
        // not be relied on here.
        EXPECT_FALSE(marcades.HiHaAnnex) << codi.toStdString();
    }
    // The map is const, so a missing code would give a default entry and not insert one; the
    // assertions in the loop have already ruled that out.
    const auto resultat = [&](const char* parCodi) { return trobades[QString::fromLatin1(parCodi)].Resultat; };
    // Read against the values below: 3 is 0 because it has colours, 6 because of its extension,
    // the blank code because it matches nothing. "abc" is 1 on MariaDB, which finds "ABC", and 0
    // on Firebird. "def" is the reverse: MariaDB meets the colours of "DEF" first, while Firebird
    // sees only the picture of "def".
    EXPECT_EQ(std::vector({resultat("1"), resultat("2"), resultat("3"), resultat("4"), resultat("5"), resultat("6"),
                           resultat("7"), resultat("abc"), resultat("  "), resultat("8  "), resultat("g229"),
                           resultat("11"), resultat("def")}),
              std::vector({1, 2, 0, 0, 0, 0, 2, GetParam() ? 1 : 0, 0, 1, 2, 1, GetParam() ? 0 : 1}));
    EXPECT_EQ(trobades[QStringLiteral("2")].Fitxer, Jpeg(Qt::green));
    // The ordinary attachment is in the company's table and the picture in the shared one; finding
    // the picture must not lose the flag.
    EXPECT_TRUE(trobades[QStringLiteral("7")].HiHaAnnex);
    // The marked "acta" comes before the ordinary "zeta", so a search that stopped at the first
    // mark would miss the attachment.
    EXPECT_TRUE(trobades[QStringLiteral("9")].HiHaAnnex);
    EXPECT_EQ(trobades[QStringLiteral("9")].Fitxer, Jpeg(Qt::blue));
    EXPECT_FALSE(trobades[QStringLiteral("6")].HiHaAnnex);
    // The colours won over the picture, so a background is given and no file at all.
    EXPECT_EQ(trobades[QStringLiteral("10")].ColorFons, 0xFF);
    EXPECT_TRUE(trobades[QStringLiteral("10")].Fitxer.isEmpty());
    EXPECT_EQ(trobades[QStringLiteral("3")].ColorFons, 0xFF);
    EXPECT_EQ(trobades[QStringLiteral("3")].ColorTexte, 0xFF0000);
}

// The colour row: saved with "$%.8x" colours, it clears the picture marks of its table, the
// record then has colours and no picture; marking a picture deletes it again.
TEST_P(AttachmentsDb, TheFixedColourRowReplacesThePictureMark)
{
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("S"), Jpeg(Qt::red));
    auto logica = Logica();
    QString error;
    // The list holds no colour line yet, and -1 is passed in place of a line number. The
    // background comes first and the text colour second.
    ASSERT_EQ(logica->DesaColorFixe(-1, 0xEA7500, 0xFFFFFF, false, error), tM72FinestraAnnexes_B::tResultat::Fet)
        << error.toStdString();
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("logo")), QString());
    // The two colours joined by a bar are the row's name, and its mark is C instead of S. With
    // 0xEA7500 and 0xFFFFFF the name is "$00EA7500|$00FFFFFF".
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("$00EA7500|$00FFFFFF")), QStringLiteral("C"));
    EXPECT_TRUE(logica->EsLiniaColor(0));
    EXPECT_EQ(reixa.Cells(0, 0), QStringLiteral("Color Fijo"));
    // The grid shows a label in the name column, so the background colour is kept apart in column
    // 6.
    EXPECT_EQ(reixa.Cells(6, 0), QStringLiteral("$00EA7500"));
    // Starts as a real picture, so the null check after the search proves that it was cleared and
    // not just never filled.
    QImage imatge(4, 4, QImage::Format_RGB32);
    bool hiHaAnnex = false;
    qint64 fons = 0, texte = 0;
    // 0 is the answer for colours as well as for nothing found; a caller has to look at the two
    // colour values to tell them apart.
    EXPECT_EQ(BuscaImatgeAnnex(context, QStringLiteral("TXEMP"), QStringLiteral("1"), fons, texte, hiHaAnnex, imatge), 0);
    EXPECT_TRUE(imatge.isNull());
    EXPECT_EQ(fons, 0xEA7500);
    EXPECT_EQ(texte, 0xFFFFFF);
    logica->CarregaAnnexes();
    EXPECT_EQ(Linies(), (QStringList{"Color Fijo *", "logo"}));
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("logo")), error), tM72FinestraAnnexes_B::tResultat::Fet);
    EXPECT_EQ(Linies(), QStringList{"logo *"});
    EXPECT_EQ(Marca(Propia(), QStringLiteral("TXANX"), QStringLiteral("$00EA7500|$00FFFFFF")), QStringLiteral("<none>"));
}

// A damaged stored stream is told apart from a missing row; a refused statement keeps the
// engine's message; a renamed attachment keeps its content.
TEST_P(AttachmentsDb, DamagedContentAndRefusedStatementsAreReported)
{
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("acta"), QString(), "acta", QStringLiteral("pdf"));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("otra"), QString(), "otra", QStringLiteral("pdf"));
    Fila(Propia(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("sello"), QString(), Jpeg(Qt::red));
    // Seven bytes keep the two-byte zlib header and a little data, so the stream begins properly
    // and then breaks off. Fila could not store this, as it compresses whatever it is given.
    Propia().ExecSQL(QStringLiteral("UPDATE TXANX SET X_ANEXO=:X WHERE X_NOMBRE='acta'"),
                     DbParams({{QStringLiteral("X"), ComprimeixAnnex("acta completa").left(7)}}));
    auto logica = Logica();
    QString error;
    QBuffer sortida;
    sortida.open(QIODevice::WriteOnly);
    EXPECT_EQ(logica->EscriuContingut(Linia(QStringLiteral("acta")), sortida, error), tM72FinestraAnnexes_B::tContingut::Malmes);
    // Nothing may reach the target when the stream is damaged. The same buffer is used again below
    // and has to be empty still.
    EXPECT_TRUE(sortida.data().isEmpty());
    // "acta" is taken in the same table and record, so the key refuses the change and the engine's
    // text has to arrive in error.
    EXPECT_FALSE(logica->CanviaPropietats(Linia(QStringLiteral("otra")), QStringLiteral("acta"), QDateTime::currentDateTime(), error));
    EXPECT_FALSE(error.isEmpty());
    // A null time with a valid date counts as midnight, so a date alone is enough. The list shows
    // the new name and date without being read again.
    EXPECT_TRUE(logica->CanviaPropietats(Linia(QStringLiteral("otra")), QStringLiteral("acta 2"), QDateTime(QDate(2017, 1, 2), QTime()), error));
    EXPECT_EQ(reixa.Cells(1, Linia(QStringLiteral("acta 2"))), QStringLiteral("02/01/17"));
    EXPECT_EQ(logica->EscriuContingut(Linia(QStringLiteral("acta 2")), sortida, error), tM72FinestraAnnexes_B::tContingut::Escrit);
    EXPECT_EQ(sortida.data(), QByteArray("otra"));
    // A row deleted behind the window's back leaves the copy empty.
    Propia().ExecSQL(QStringLiteral("DELETE FROM TXANX WHERE X_NOMBRE='acta 2'"));
    // The grid still has the line while the row is gone, and that has its own answer, apart from
    // Malmes for a damaged stream.
    EXPECT_EQ(logica->EscriuContingut(Linia(QStringLiteral("acta 2")), sortida, error), tM72FinestraAnnexes_B::tContingut::SenseFila);
    // The company's table gone: deleting and marking say what the engine said.
    Propia().ExecSQL(QStringLiteral("DROP TABLE TXANX"));
    // Cleared before each refused action, so that the text checked afterwards cannot be one left
    // over from an earlier failure.
    error.clear();
    EXPECT_EQ(logica->EsborraLinia(Linia(QStringLiteral("acta")), error), tM72FinestraAnnexes_B::tResultat::Error);
    // Only the table's name is looked for, ignoring case, because each engine words its messages
    // in its own way.
    EXPECT_TRUE(error.contains(QStringLiteral("TXANX"), Qt::CaseInsensitive)) << error.toStdString();
    QString errorDirecte;
    // The free function reports failure by its return value and puts the engine's text in the
    // optional last argument.
    EXPECT_FALSE(EsborraAnnexes(QStringLiteral("TXEMP"), QStringLiteral("1"), QString(), false, false, &context, &errorDirecte));
    EXPECT_FALSE(errorDirecte.isEmpty());
    error.clear();
    EXPECT_EQ(logica->CanviaImatgeFitxa(Linia(QStringLiteral("sello")), error), tM72FinestraAnnexes_B::tResultat::Error);
    EXPECT_TRUE(error.contains(QStringLiteral("TXANX"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(reixa.Cells(2, Linia(QStringLiteral("sello"))), QString()) << "the list stays as it was";
    error.clear();
    EXPECT_EQ(logica->DesaColorFixe(-1, 1, 2, false, error), tM72FinestraAnnexes_B::tResultat::Error);
    EXPECT_TRUE(error.contains(QStringLiteral("TXANX"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(reixa.Cells(2, Linia(QStringLiteral("acta"))), QString());
}

// The picture cache: the files of one key, or every cached picture; other files stay.
TEST_P(AttachmentsDb, TheCacheLosesTheFilesOfAKeyOrAllItsPictures)
{
    // Opening a file for writing does not create its folder, so the folder has to exist first.
    QDir().mkpath(CarpetaCacheImatges());
    // The names are a size, the escaped key and an extension. TXEMP12 begins like TXEMP1 and must
    // survive its removal, so the key has to match up to the dot; one key has files with two
    // extensions, and both must go.
    const QStringList fitxers{QStringLiteral("Cache100x100.TXEMP1.jpg"), QStringLiteral("Cache100x100.TXEMP1.png"),
                              QStringLiteral("Cache100x100.TXEMP12.jpg"), QStringLiteral("Cache100x100.A$EB$N$A1.bmp"),
                              QStringLiteral("altre.txt")};
    for (const QString& nom : fitxers) {
        QFile f(QDir(CarpetaCacheImatges()).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(CarpetaCacheImatges(), root.path() + QStringLiteral("/CACHE"));
    EsborraCacheImatges(QStringLiteral("TXEMP1"));
    // Takes the raw key and escapes it itself: "A/B $1" has to hit the file named with
    // "A$EB$N$A1".
    EsborraCacheImatges(QStringLiteral("A/B $1"));
    EXPECT_EQ(QDir(CarpetaCacheImatges()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Cache100x100.TXEMP12.jpg"), QStringLiteral("altre.txt")}));
    // Removes every cached picture whatever its key, but goes by the file name, so altre.txt stays
    // in the folder.
    EsborraCACHES();
    EXPECT_EQ(QDir(CarpetaCacheImatges()).entryList(QDir::Files, QDir::Name), QStringList{QStringLiteral("altre.txt")});
}

// A report's image item bound to a table, printed by the report engine through its image hook
// (the routine the program installs there): the picture of the record whose code (the table's
// first field) the report's current row holds; nothing for a record without a picture, a row
// without that field, or a table without a definition.
TEST_P(AttachmentsDb, AReportImageBoundToATableShowsTheCurrentRecordsPicture)
{
    tM72DefTaula& def = AfegeixDefTaula(context.DefTaules(), QStringLiteral("TXCLI"), tM72BD_Empresa, 0);
    // The first field defined is the one whose value the hook looks up as the record's code, so it
    // must be the key of the table.
    def.DefCamps->Add("C_CODIGO", tCaracter, tcPrimarykey, 13, 0, d_Total);
    Propia().ExecuteScript(QStringLiteral("CREATE TABLE TXCLI (C_CODIGO CHAR(13) NOT NULL, C_NOMBRE VARCHAR(40));\r\n"));
    Propia().ExecuteScript(QStringLiteral("INSERT INTO TXCLI VALUES ('7', 'Ana');\r\nINSERT INTO TXCLI VALUES ('8', 'Luis');\r\n"));
    // Written out because Fila always stores TXEMP as the table code. Only record 7 gets a
    // picture, so record 8 is the case without one.
    Propia().ExecSQL(QStringLiteral("INSERT INTO TXANX (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_ANEXO)"
                                    " VALUES ('TXCLI', '7', 'foto', 'jpg', 'S', :X)"),
                     DbParams({{QStringLiteral("X"), ComprimeixAnnex(Jpeg(Qt::red))}}));
    // The hook is a global, shared by whatever prints later in the same process, so the previous
    // value is kept and put back at the end.
    const tLLHookImatgeVariable abans = OnImatgeVariable;
    OnImatgeVariable = ImatgeInformeSegonsAnnex;
    // The pictures printed, one per row that has one.
    const auto imatges = [&](const QString& parSQL, const QString& parTaula) {
        tLLDocument document;
        // Gives the document the context with the connections and table definitions; the hook
        // takes the same context as its first argument in the direct call at the end.
        document.ThreadM72Ptr = &context;
        auto* informe = new tLLInforme(&document);
        informe->SQL = parSQL;
        informe->Papel.Tipo = tLLTP_DINA4;
        informe->Bandas()->fGetBanda(0)->HeightCm = 2.5;
        auto* item = new tLLImagen(informe->Bandas()->fGetBanda(0));
        item->TablaFichero = parTaula;
        // A placeholder of another size than the 24 x 16 picture, so a printed image can be told
        // to come from the record.
        item->ImagenBinario = QImage(3, 3, QImage::Format_RGB32);
        QList<QImage> impreses;
        // The cast gives the null pointer a type; no printer is used, as the pages go to a
        // recording canvas.
        EXPECT_TRUE(document.InicialitzaImprimir(&Propia(), {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        // Preparation, pages and the closing call go in this order. The page number is asked for
        // before the end is tested, and the loop stops either when all is printed or when the
        // number is -1.
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir()) {
            // A new canvas for each page, so the records of one page are not counted again with
            // the next.
            tLLCanvasGravador canvas;
            document.ImprimirPlana(n, &canvas);
            for (const tLLDrawRecord& registre : canvas.Registres())
                if (registre.Type == tLLDrawRecord::Image)
                    impreses << registre.Imatge;
        }
        document.FinalitzaImprimir();
        return impreses;
    };
    const QList<QImage> fotos = imatges(QStringLiteral("SELECT C_CODIGO, C_NOMBRE FROM TXCLI ORDER BY C_CODIGO"),
                                        QStringLiteral("TXCLI"));
    // Stops the test here if the count is wrong, since first() on an empty list is not allowed.
    // Two rows are printed and only record 7 has a picture.
    ASSERT_EQ(fotos.size(), 1);
    EXPECT_EQ(fotos.first().size(), QSize(24, 16));
    EXPECT_GT(qRed(fotos.first().pixel(5, 5)), 200);
    // The rows are the same, but the query does not bring C_CODIGO, so there is no code to search
    // by and nothing is printed, not even the placeholder.
    EXPECT_TRUE(imatges(QStringLiteral("SELECT C_NOMBRE FROM TXCLI ORDER BY C_CODIGO"), QStringLiteral("TXCLI")).isEmpty());
    // The code is present this time, but no definition of TXNON was added, so its first field is
    // unknown.
    EXPECT_TRUE(imatges(QStringLiteral("SELECT C_CODIGO FROM TXCLI ORDER BY C_CODIGO"), QStringLiteral("TXNON")).isEmpty());
    OnImatgeVariable = abans;
    // Called directly with null for its last two arguments, the routine has to answer false and
    // not fail.
    EXPECT_FALSE(ImatgeInformeSegonsAnnex(&context, QStringLiteral("TXCLI"), nullptr, nullptr));
}

}  // namespace
