// The RTF mail merge's file outputs inside the started old program, over the tax program's
// companies TXEMP written by python3-dbf: a proposed name's extension chooses the kind and no
// dialog shows (HTML, RTF read back with unrtf, PDF read with QtPdf), the PDF name's extension,
// two exports gathered in one PDF, the RTF output file written from the first record only, and
// an RTF template among the attachments merged into a PDF for the recipient.

#include "OldProgramSteps.h"

#include "DataServer.h"
#include "InformeExportacio.h"
#include "M61MERGE.h"
#include "RichTextControl.h"
#include "Rtf.h"
#include "StoredRtf.h"
#include "TableList.h"

#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Logs in to the old program over a table of companies and writes a small template; each test then
// runs the merge on both and reads back the files it leaves.
class MergeOutputs : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        // Takes the definition by reference, so naming the table here changes the program's own
        // entry 20, the one DonaTaulaFitxer(20) opens later.
        M61DefFitx& txemp = M61GLOB->Fitxers[20];
        txemp.Nom = QStringLiteral("TXEMP");
        // Two index keys in one string, parted by a zero character: the number, and the name in
        // upper case.
        txemp.Claus = QStringLiteral("E_NUMERO") + QChar(0) + QStringLiteral("UPPER(E_NOMBRE)");
        // The script must end with code 0. A failed ASSERT in SetUp makes the test framework skip
        // the test body, so no merge runs over a missing table.
        ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(CORRESPONDENCE_FIXTURES "/make_merge.py"), LocalVeltr(QString()),
                                     QStringLiteral("TXEMP01.DBF")}),
                  0);
        // Needs the table just written and the keys set above.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXEMP01.DBF"), true, txemp, M61GLOB->CarpetaEmpresa, false));
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        // The user was given company 01 in the line before, so the login enters the company whose
        // table was prepared.
        ASSERT_NE(Entra(QStringLiteral("A")), nullptr);
        fPlantilla = LocalVeltr(QStringLiteral("CARTA.RTF"));
        rtf::RichText text;
        text.Page = PaginaRTFM61();
        QTextCursor cursor(text.Body.get());
        cursor.insertText(QStringLiteral("Estimado cliente "));
        QTextCharFormat camp;
        // The field is known by this property of the character format, not by its visible text,
        // which TextCampFusio supplies.
        camp.setProperty(rtf::MergeFieldProperty, QStringLiteral("0040E_NOMBRE"));
        cursor.insertText(TextCampFusio(QStringLiteral("0040E_NOMBRE")), camp);
        // The empty format ends the field: without it the colon would take the format at the
        // cursor and become part of the merge field.
        cursor.insertText(QStringLiteral(":"), QTextCharFormat());
        QFile fitxer(fPlantilla);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        // The file is closed when the local QFile goes out of scope at the end of SetUp, so the
        // template is complete before a test reads it.
        fitxer.write(rtf::WriteRich(text));
    }
    void TearDown() override
    {
        // Exporta registers an answer for a dialog that should not appear, so it may still be
        // waiting; it is dropped here so that it cannot reach the next test.
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // An export of every company to the proposed name; no dialog may show.
    bool Exporta(const QString& parNom, bool parNomesPrimer = false)
    {
        // If a dialog does appear, the test is marked as failed and the dialog is closed, so the
        // run goes on instead of waiting for a user.
        ResponModal("QFileDialog", [](QWidget* parModal) {
            ADD_FAILURE() << "a dialog was shown";
            parModal->close();
        });
        tRTFMerge fusio;
        fusio.Plantilla = fPlantilla;
        // The merge receives the address of the program's own table, not a copy, so it moves
        // through the same records.
        fusio.TaulaRegistres = &DonaTaulaFitxer(20);
        fusio.ModeFusio = 4;
        // The name goes in this field for all the kinds, HTML and RTF included; its extension is
        // what chooses between them.
        fusio.FitxerPDF = parNom;
        fusio.NomesRegistreActual = parNomesPrimer;
        // Set by the one test that wants this extra file, before it calls Exporta.
        fusio.FitxerRTFSortida = fRTFSortida;
        return fusio.Executa(nullptr);
    }
    static QString Unrtf(const QString& parFitxer)
    {
        QProcess unrtf;
        unrtf.start(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), parFitxer});
        // Waits up to 30 seconds; if the program cannot start, the text comes back empty and the
        // caller's search for a name fails.
        unrtf.waitForFinished(30000);
        return QString::fromUtf8(unrtf.readAllStandardOutput());
    }
    static QString TextPDF(const QString& parFitxer, int& parPagines)
    {
        QPdfDocument pdf;
        // -1 marks a file that could not be loaded, as distinct from a count of pages. The loop's
        // lower bound of 0 then reads no page and the text stays empty.
        parPagines = pdf.load(parFitxer) == QPdfDocument::Error::None ? pdf.pageCount() : -1;
        QString text;
        for (int i = 0; i < std::max(0, parPagines); ++i)
            text += pdf.getAllText(i).text() + u'\n';
        return text;
    }

    QString fPlantilla;
    QString fRTFSortida;
};

// The same call gives HTML for one extension and RTF for another, and the content, not just the
// file's presence, is checked.
TEST_F(MergeOutputs, AProposedNameChoosesTheKindWithoutADialog)
{
    const QString html = LocalVeltr(QStringLiteral("CARTAS.HTML"));
    ASSERT_TRUE(Exporta(html));
    QFile llegit(html);
    ASSERT_TRUE(llegit.open(QIODevice::ReadOnly));
    const QString contingut = QString::fromUtf8(llegit.readAll());
    EXPECT_TRUE(contingut.contains(QStringLiteral("<html"))) << contingut.left(200).toStdString();
    // One name for each company, so a merge that stops after the first record is noticed.
    for (const char* nom : {"ASESORÍA LÓPEZ, S.L.", "TALLERES PUIG, S.A.", "CONSTRUCCIONES RUIZ", "FERRETERÍA SOLER"})
        EXPECT_TRUE(contingut.contains(QString::fromUtf8(nom))) << nom;

    // An extension that names no document kind is expected to give RTF, recognised by its opening
    // characters.
    const QString c01 = LocalVeltr(QStringLiteral("TXEMLA.C01"));
    ASSERT_TRUE(Exporta(c01));
    QFile rtf(c01);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf"));
    const QString text = Unrtf(c01);
    // The name between the fixed words and the colon shows that the field was replaced in place
    // and the text around it kept.
    EXPECT_TRUE(text.contains(QStringLiteral("Estimado cliente TALLERES PUIG, S.A.:"))) << text.toStdString();
    // Cut before the accented letter, so the check does not depend on how unrtf writes it.
    EXPECT_TRUE(text.contains(QStringLiteral("FERRETER"))) << text.toStdString();
}

TEST_F(MergeOutputs, APDFAlwaysEndsInUpperCasePDF)
{
    for (const char* nom : {"INFORME", "INFORME.pdf"}) {
        // Both names lead to the same file, so the first round's result is removed; otherwise it
        // could satisfy the second round.
        QFile::remove(LocalVeltr(QStringLiteral("INFORME.PDF")));
        ASSERT_TRUE(Exporta(LocalVeltr(QString::fromLatin1(nom)))) << nom;
        int pagines = 0;
        const QString text = TextPDF(LocalVeltr(QStringLiteral("INFORME.PDF")), pagines);
        // Four companies, one page for each.
        EXPECT_EQ(pagines, 4) << nom;
        EXPECT_TRUE(text.contains(QStringLiteral("CONSTRUCCIONES RUIZ"))) << nom << text.toStdString();
        // The lower-case extension is to be replaced, not followed by a second one.
        EXPECT_FALSE(QFile::exists(LocalVeltr(QStringLiteral("INFORME.pdf.PDF"))));
    }
}

TEST_F(MergeOutputs, TwoExportsWhileGatheringMakeOnePDF)
{
    // Between this call and AcabaRecollidaPDF the exports share one PDF, which takes the name of
    // the first.
    ComencaRecollidaPDF();
    // Limited to the current record, so each export adds one page: 1 + 1 gives the 2 expected
    // below.
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("RECOGIDA")), true));
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("SEGUNDA")), true));
    // Ends the gathering before the PDF is read, as the file has to be complete by then.
    AcabaRecollidaPDF();
    int pagines = 0;
    const QString text = TextPDF(LocalVeltr(QStringLiteral("RECOGIDA.PDF")), pagines);
    EXPECT_EQ(pagines, 2);
    EXPECT_FALSE(QFile::exists(LocalVeltr(QStringLiteral("SEGUNDA.PDF"))));
}

TEST_F(MergeOutputs, TheRTFOutputFileHoldsTheFirstRecordOnly)
{
    // Must be set before Exporta, which copies it into the merge.
    fRTFSortida = LocalVeltr(QStringLiteral("PRIMERA.RTF"));
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("TODAS.RTF"))));
    const QString primera = Unrtf(fRTFSortida);
    EXPECT_TRUE(primera.contains(QStringLiteral("Estimado cliente ASESOR"))) << primera.toStdString();
    EXPECT_FALSE(primera.contains(QStringLiteral("TALLERES"))) << primera.toStdString();
    // The main output still holds the other companies, so the limit to one record belongs to the
    // extra file alone.
    EXPECT_TRUE(Unrtf(LocalVeltr(QStringLiteral("TODAS.RTF"))).contains(QStringLiteral("TALLERES")));
}

TEST_F(MergeOutputs, AMarkedRTFAttachmentBecomesThePDFOfTheRecipient)
{
    TM61Taula& empreses = DonaTaulaFitxer(20);
    // Two forms of entry: the template to merge is an asterisk and a path between characters 7,
    // and an ordinary file is its path, character 2 and the name to show.
    QStringList adjunts = {QChar(7) + QStringLiteral("*") + QStringLiteral("C:\\VELTR\\CARTA.RTF") + QChar(7),
                           QStringLiteral("C:\\VELTR\\ALTRE.PDF") + QChar(2) + QStringLiteral("ALTRE.PDF")};
    QStringList temporals;
    tRTFMerge fusio;
    // Both lists are changed in place. The key "2" picks the recipient's record, which is the
    // company looked for in the PDF below.
    fusio.ConverteixAdjuntsRTFaPDF(adjunts, temporals, &empreses, QStringLiteral("2"));
    // Also guards temporals[0], used from the next line on.
    ASSERT_EQ(temporals.size(), 1);
    // The entry now has the ordinary form: the temporary PDF's path, then the template's name with
    // its extension changed, CARTA.RTF to CARTA.PDF.
    EXPECT_EQ(adjunts[0], temporals[0] + QChar(2) + QStringLiteral("CARTA.PDF"));
    // An unmarked attachment must come through unchanged and in its place.
    EXPECT_EQ(adjunts[1], QStringLiteral("C:\\VELTR\\ALTRE.PDF") + QChar(2) + QStringLiteral("ALTRE.PDF"));
    int pagines = 0;
    const QString text = TextPDF(temporals[0], pagines);
    EXPECT_EQ(pagines, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("TALLERES PUIG, S.A."))) << text.toStdString();
    // The list of temporaries tells the caller which files to delete when done, as here.
    QFile::remove(temporals[0]);
}

}  // namespace
