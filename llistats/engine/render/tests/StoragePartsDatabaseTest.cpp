// A document of every stored class, with a 5 MB embedded PDF and an RTF text, kept in a
// definitions table's text column on an embedded Firebird file and on the private MariaDB
// server, read back whole; damaged blocks are refused with their reason.

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "DocumentStorage.h"
#include "FirebirdFixture.h"
#include "ImageItem.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "MariaDbFixture.h"
#include "Printers.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

// A PDF header over 5 MB of bytes of every value.
QByteArray CincMegues()
{
    // The seed is fixed, so the bytes are the same on each run and a failure can be repeated.
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QRandomGenerator random(390);
    // One byte is added at a time, so the loop stops at exactly 5,242,880 bytes with the header
    // counted in; the closing marker then adds 7, which makes 5,242,887.
    while (pdf.size() < 5 * 1024 * 1024)
        pdf.append(char(random.bounded(256)));
    return pdf + "\n%%EOF\n";
}

// Items attach themselves through the parent given to their constructor, so the pointers that
// nothing else needs are dropped. Eleven classes are constructed here by name; the others of the
// seventeen the test counts come with the document and the report, or from AfegeixGrup. A newly
// stored class has to be added here and in that count.
void OmpleDocument(tLLDocument& parDocument, const QByteArray& parPdf)
{
    parDocument.CondicionFiltroUsuario = QStringLiteral("E_NUM > 1");
    auto* informe = new tLLInforme(&parDocument);
    informe->SQL = QStringLiteral("SELECT * FROM EMP");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    new tLLFormula(band);
    (new tLLEtiqueta(band))->Textos << QString::fromUtf8("Declaración d'IVA");
    new tLLLinea(band);
    new tLLFigura(band);
    auto* image = new tLLImagen(band);
    // QImage leaves its pixels uninitialised, so the fill is what gives the stored picture a
    // defined content.
    image->ImagenBinario = QImage(2, 2, QImage::Format_RGB32);
    image->ImagenBinario.fill(Qt::blue);
    new tLLCodigoBarras(band);
    new tLLGrafico(band);
    new tLLEtiqueta(informe->Fondo());
    informe->AfegeixGrup();
    auto* merge = new tLLFusionRTF(&parDocument);
    merge->SQL = QStringLiteral("SELECT E_NOMBRE FROM EMP");
    merge->FormulaCondicionImpresion = QStringLiteral("1 = 1");
    auto* text = new tLLRTF(merge);
    text->Titulo = QStringLiteral("Carta");
    text->RangoPaginasMembrete = tLLRTFRPM_2_N;
    text->IdiomaMembrete = 2;
    // The text has one case of each kind the reader must keep apart: a header group, which must
    // not show in the body, a merge field whose visible result is x, and an escaped \'e1, which is
    // á.
    EXPECT_TRUE(text->CarregaTexte("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\header \\pard Membrete}\\pard\\f0 Hola "
                                   "{\\field{\\*\\fldinst MERGEFIELD 0030E_NOMBRE}{\\fldrslt x}}, \\'e1\\par}"));
    auto* pdf = new tLLPDF(&parDocument);
    pdf->Titulo = QStringLiteral("Modelo oficial");
    pdf->FormulaCondicionImpresion = QStringLiteral("SELECT E_NUM FROM EMP");
    pdf->PosaContingut(parPdf);
}

class StoragePartsDatabaseTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    // Both branches create the same table on an empty database, but the big column needs its own
    // type: LONGTEXT on MariaDB, where plain TEXT stops at 65,535 bytes, and a text BLOB on
    // Firebird. The parameters are set before the script runs, and the test connects with them
    // later.
    void SetUp() override
    {
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connection.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("S"));
            connection.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                     + QStringLiteral("S` DEFAULT CHARACTER SET utf8;\r\n"
                                                      "CREATE TABLE DOCUMENTOS (D_NOMBRE VARCHAR(40), D_DOCUMENTO LONGTEXT);\r\n"));
            return;
        }
        connection.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("S.GDB"),
                               QStringLiteral("User_Name=SYSDBA")};
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("S.GDB")
                                 + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                                  "CREATE TABLE DOCUMENTOS (D_NOMBRE VARCHAR(40), D_DOCUMENTO BLOB SUB_TYPE TEXT);\r\n"));
    }

    // Declared before the connection, so it is destroyed after it.
    MariaDbCaseDatabases mysql;
    DbConnection connection;
};

// The document goes from memory to text, to the column, back to text and into a second document; a
// damaged copy of the stored text is then tried on a third.
TEST_P(StoragePartsDatabaseTest, EverySeventeenClassesAndAFiveMegabytePdfComeBackWhole)
{
    const QByteArray pdf = CincMegues();
    tLLDocument document;
    OmpleDocument(document, pdf);
    const QByteArray text = TexteDocumentDefinicio(document);
    QSet<QString> classes;
    // MultilineOption lets ^ match at the start of any line, so nested, indented objects are found
    // too. The set keeps a class once even if it appears twice, as tLLEtiqueta does.
    const QRegularExpression object(QStringLiteral("^\\s*object (\\w+)"), QRegularExpression::MultilineOption);
    for (auto it = object.globalMatch(QString::fromLatin1(text)); it.hasNext();)
        classes << it.next().captured(1);
    EXPECT_EQ(classes.size(), 17) << QStringList(classes.begin(), classes.end()).join(u' ').toStdString();

    connection.Connect();
    tM72Opcions params;
    params.fPosaValorOpcio("NOMBRE", QStringLiteral("CARTA390"));
    params.fPosaValorOpcio("DOCUMENTO", QString::fromLatin1(text));
    connection.ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_NOMBRE, D_DOCUMENTO) VALUES (:NOMBRE, :DOCUMENTO)"),
                       params);
    auto query = connection.Open(QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE D_NOMBRE = 'CARTA390'"));
    ASSERT_TRUE(query->Next());
    // Latin-1 maps one character to one byte, so this undoes the fromLatin1 of the insert and the
    // sizes below compare bytes.
    const QByteArray stored = query->Value(0).toString().toLatin1();
    // The query is released before its connection closes.
    query.reset();
    connection.Disconnect();
    // A column that cut the text short shows up here as two numbers, before any parsing.
    ASSERT_EQ(stored.size(), text.size());

    tLLDocument back;
    QString error;
    ASSERT_TRUE(CarregaDocumentDefinicio(back, stored, nullptr, true, &error)) << error.toStdString();
    // Writing the loaded document again and comparing the whole text also covers the properties
    // that have no check of their own below.
    EXPECT_EQ(TexteDocumentDefinicio(back), text);
    const QList<tLLPDF*> pdfs = back.Components<tLLPDF>();
    ASSERT_EQ(pdfs.size(), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print two 5 MB arrays.
    EXPECT_TRUE(pdfs[0]->Contingut() == pdf) << "the PDF byte for byte";
    const QList<tLLFusionRTF*> merges = back.Components<tLLFusionRTF>();
    ASSERT_EQ(merges.size(), 1);
    // value(0) gives null on an empty list, which the next check reports instead of crashing.
    const tLLRTF* letter = merges[0]->Textos().value(0);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->RangoPaginasMembrete, tLLRTFRPM_2_N);
    EXPECT_EQ(letter->IdiomaMembrete, 2);
    EXPECT_EQ(letter->RTF.Body->toPlainText(), QString::fromUtf8("Hola x, á"));
    EXPECT_TRUE(tLLRTF::TeMembrete(letter->RTF));

    // One damaged digit in the PDF's block: the whole document is refused, the place named.
    QByteArray damaged = stored;
    const qsizetype at = damaged.indexOf("Contenido = {");
    ASSERT_GE(at, 0);
    // The first line break after the property name ends its opening line, and ten characters
    // further on is inside the first row of digits. G is no hexadecimal digit, and overwriting
    // keeps the length, so only the digit itself can be the cause of the refusal.
    damaged[damaged.indexOf('\n', at) + 10] = 'G';
    tLLDocument refused;
    EXPECT_FALSE(CarregaDocumentDefinicio(refused, damaged, nullptr, true, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("bloque binario no válido"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("línea"))) << error.toStdString();
}

// The lambda ends the test names in MySql or FireBird instead of an index.
INSTANTIATE_TEST_SUITE_P(Engines, StoragePartsDatabaseTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& info) { return info.param == te_MySql ? "MySql" : "FireBird"; });

}  // namespace
