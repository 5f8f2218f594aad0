// The RTF mail merge's file outputs inside the started old program, over the tax program's
// companies TXEMP written by python3-dbf: a proposed name's extension chooses the kind and no
// dialog shows (HTML, RTF read back with unrtf, PDF read with QtPdf), the PDF name's extension,
// two exports gathered in one PDF, the RTF output file written from the first record only, an
// RTF template among the attachments merged into a PDF for the recipient, and an RTF output file
// the data server cannot take; question fields asked once or for every letter; a letter stored
// twice under one name.

#include "OldProgramSteps.h"
#include "TxempSteps.h"

#include "DataServer.h"
#include "InformeExportacio.h"
#include "M72.Defs.Errors.h"
#include "M61MERGE.h"
#include "M61RTFPR.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"
#include "M72.Correspondencia.Preguntes.h"
#include "RichTextControl.h"
#include "Rtf.h"
#include "StoredRtf.h"
#include "TableList.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Each test exports or prints the template CARTA.RTF over four companies, in the order ASESORÍA
// LÓPEZ, TALLERES PUIG, CONSTRUCCIONES RUIZ, FERRETERÍA SOLER. That order and the count of four
// are what the page numbers and answers in the tests rest on.
class MergeOutputs : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        // A failed ASSERT inside a helper only leaves the helper, so the wrapper is needed to stop
        // the set-up too. The table is written before the login.
        ASSERT_NO_FATAL_FAILURE(EscriuTXEMP("make_merge.py", QStringLiteral("TXEMP01.DBF")));
        ASSERT_NE(EntraUsuariA(), nullptr);
        // Tests that need another letter write over this same file, because Exporta takes its
        // template from fPlantilla.
        fPlantilla = LocalVeltr(QStringLiteral("CARTA.RTF"));
        rtf::RichText text;
        text.Page = PaginaRTFM61();
        QTextCursor cursor(text.Body.get());
        cursor.insertText(QStringLiteral("Estimado cliente "));
        QTextCharFormat camp;
        // A merge field is ordinary text carrying its field name as a character property; the text
        // from TextCampFusio is what shows until the field is filled.
        camp.setProperty(rtf::MergeFieldProperty, QStringLiteral("0040E_NOMBRE"));
        cursor.insertText(TextCampFusio(QStringLiteral("0040E_NOMBRE")), camp);
        // The empty format ends the field. Without it the colon would take over the property of
        // the text before it and become part of the field.
        cursor.insertText(QStringLiteral(":"), QTextCharFormat());
        QFile fitxer(fPlantilla);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(rtf::WriteRich(text));
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // An export of every company to the proposed name; no dialog may show.
    bool Exporta(const QString& parNom, bool parNomesPrimer = false)
    {
        // A trap rather than an answer: if a file dialog shows, the test fails, and closing the
        // dialog lets the run go on instead of waiting for a user.
        ResponModal("QFileDialog", [](QWidget* parModal) {
            ADD_FAILURE() << "a dialog was shown";
            parModal->close();
        });
        // A new object for each export, so nothing is carried from one run to the next except the
        // table and the fixture's own fields.
        tRTFMerge fusio;
        fusio.Plantilla = fPlantilla;
        fusio.TaulaRegistres = &DonaTaulaFitxer(20);
        // Mode 4 writes to a file. Despite its name, FitxerPDF also takes the HTML and RTF names,
        // and the extension decides the kind.
        fusio.ModeFusio = 4;
        fusio.FitxerPDF = parNom;
        // When true, only the table's current record is merged, which gives one letter instead of
        // four.
        fusio.NomesRegistreActual = parNomesPrimer;
        fusio.FitxerRTFSortida = fRTFSortida;
        return fusio.Executa(nullptr);
    }
    static QString Unrtf(const QString& parFitxer)
    {
        // An outside program reads the RTF, so the check does not rely on the same code that wrote
        // it. It has at most 30 seconds.
        QProcess unrtf;
        unrtf.start(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), parFitxer});
        unrtf.waitForFinished(30000);
        return QString::fromUtf8(unrtf.readAllStandardOutput());
    }
    static QString TextPDF(const QString& parFitxer, int& parPagines)
    {
        QPdfDocument pdf;
        // A file that cannot be loaded gives -1 pages and no text, so it cannot be mistaken for a
        // PDF with the expected number of pages.
        parPagines = pdf.load(parFitxer) == QPdfDocument::Error::None ? pdf.pageCount() : -1;
        QString text;
        for (int i = 0; i < std::max(0, parPagines); ++i)
            text += pdf.getAllText(i).text() + u'\n';
        return text;
    }

    QString fPlantilla;
    // The extra output file handed to each Exporta call; a value set by a test stays for its later
    // exports too.
    QString fRTFSortida;
};

TEST_F(MergeOutputs, AProposedNameChoosesTheKindWithoutADialog)
{
    const QString html = LocalVeltr(QStringLiteral("CARTAS.HTML"));
    ASSERT_TRUE(Exporta(html));
    QFile llegit(html);
    ASSERT_TRUE(llegit.open(QIODevice::ReadOnly));
    const QString contingut = QString::fromUtf8(llegit.readAll());
    EXPECT_TRUE(contingut.contains(QStringLiteral("<html"))) << contingut.left(200).toStdString();
    for (const char* nom : {"ASESORÍA LÓPEZ, S.L.", "TALLERES PUIG, S.A.", "CONSTRUCCIONES RUIZ", "FERRETERÍA SOLER"})
        EXPECT_TRUE(contingut.contains(QString::fromUtf8(nom))) << nom;

    // The extension .C01 also means RTF, as the first bytes of the file show.
    const QString c01 = LocalVeltr(QStringLiteral("TXEMLA.C01"));
    ASSERT_TRUE(Exporta(c01));
    QFile rtf(c01);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf"));
    const QString text = Unrtf(c01);
    EXPECT_TRUE(text.contains(QStringLiteral("Estimado cliente TALLERES PUIG, S.A.:"))) << text.toStdString();
    // Cut before the accented letter, so the check does not depend on how unrtf writes it.
    EXPECT_TRUE(text.contains(QStringLiteral("FERRETER"))) << text.toStdString();
}

TEST_F(MergeOutputs, APDFAlwaysEndsInUpperCasePDF)
{
    // "INFORME" gets the extension added and "INFORME.pdf" has its own replaced; both must end as
    // INFORME.PDF, and never as INFORME.pdf.PDF.
    for (const char* nom : {"INFORME", "INFORME.pdf"}) {
        // Removed before each round, so the second name cannot pass on the file left by the first.
        QFile::remove(LocalVeltr(QStringLiteral("INFORME.PDF")));
        ASSERT_TRUE(Exporta(LocalVeltr(QString::fromLatin1(nom)))) << nom;
        int pagines = 0;
        const QString text = TextPDF(LocalVeltr(QStringLiteral("INFORME.PDF")), pagines);
        // One page for each of the four companies.
        EXPECT_EQ(pagines, 4) << nom;
        EXPECT_TRUE(text.contains(QStringLiteral("CONSTRUCCIONES RUIZ"))) << nom << text.toStdString();
        EXPECT_FALSE(QFile::exists(LocalVeltr(QStringLiteral("INFORME.pdf.PDF"))));
    }
}

TEST_F(MergeOutputs, TwoExportsWhileGatheringMakeOnePDF)
{
    // Exports made from here to AcabaRecollidaPDF go into one PDF, which is read only after that
    // call. It takes the name of the first export, so SEGUNDA.PDF must not appear.
    ComencaRecollidaPDF();
    // One record in each export, so the gathered PDF has 1 + 1 = 2 pages.
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("RECOGIDA")), true));
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("SEGUNDA")), true));
    AcabaRecollidaPDF();
    int pagines = 0;
    const QString text = TextPDF(LocalVeltr(QStringLiteral("RECOGIDA.PDF")), pagines);
    EXPECT_EQ(pagines, 2);
    EXPECT_FALSE(QFile::exists(LocalVeltr(QStringLiteral("SEGUNDA.PDF"))));
}

TEST_F(MergeOutputs, TheRTFOutputFileHoldsTheFirstRecordOnly)
{
    fRTFSortida = LocalVeltr(QStringLiteral("PRIMERA.RTF"));
    // One run writes both files: TODAS.RTF with every letter and PRIMERA.RTF with the first alone.
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("TODAS.RTF"))));
    const QString primera = Unrtf(fRTFSortida);
    EXPECT_TRUE(primera.contains(QStringLiteral("Estimado cliente ASESOR"))) << primera.toStdString();
    EXPECT_FALSE(primera.contains(QStringLiteral("TALLERES"))) << primera.toStdString();
    EXPECT_TRUE(Unrtf(LocalVeltr(QStringLiteral("TODAS.RTF"))).contains(QStringLiteral("TALLERES")));
}

TEST_F(MergeOutputs, AMarkedRTFAttachmentBecomesThePDFOfTheRecipient)
{
    TM61Taula& empreses = DonaTaulaFitxer(20);
    // The first entry is marked for merging: character 7, an asterisk, the path and character 7
    // again. The second is a plain entry, a path and its visible name with character 2 between
    // them.
    QStringList adjunts = {QChar(7) + QStringLiteral("*") + QStringLiteral("C:\\VELTR\\CARTA.RTF") + QChar(7),
                           QStringLiteral("C:\\VELTR\\ALTRE.PDF") + QChar(2) + QStringLiteral("ALTRE.PDF")};
    QStringList temporals;
    tRTFMerge fusio;
    // The list is changed in place and the paths of the PDFs made are added to temporals. The "2"
    // picks the recipient's record, here TALLERES PUIG, so the PDF has one page rather than four.
    fusio.ConverteixAdjuntsRTFaPDF(adjunts, temporals, &empreses, QStringLiteral("2"));
    ASSERT_EQ(temporals.size(), 1);
    // The marked entry becomes a plain one: the temporary file's path, with the template's name
    // and a PDF extension as the visible name.
    EXPECT_EQ(adjunts[0], temporals[0] + QChar(2) + QStringLiteral("CARTA.PDF"));
    EXPECT_EQ(adjunts[1], QStringLiteral("C:\\VELTR\\ALTRE.PDF") + QChar(2) + QStringLiteral("ALTRE.PDF"));
    int pagines = 0;
    const QString text = TextPDF(temporals[0], pagines);
    EXPECT_EQ(pagines, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("TALLERES PUIG, S.A."))) << text.toStdString();
    // The converted file outlives the merge object, so the test deletes it.
    QFile::remove(temporals[0]);
}

TEST_F(MergeOutputs, APaperThePrinterCannotHoldEndsTheRunWithItsMessage)
{
    rtf::RichText text;
    // Page sizes are in twips, 1440 to the inch: 6600 mm / 25.4 * 1440 = 374173.
    text.Page = PaginaRTFM61();
    // 6600 mm wide.
    text.Page.PaperWidth = 374173;
    QTextCursor(text.Body.get()).insertText(QStringLiteral("Cartel"));
    QFile fitxer(fPlantilla);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fitxer.write(rtf::WriteRich(text));
    // Closed before the export, so the merge reads the new template complete from disk.
    fitxer.close();
    RespostaMissatge();
    EXPECT_FALSE(Exporta(LocalVeltr(QStringLiteral("CARTEL.PDF"))));
    // Exactly one message, and the run returns false instead of throwing; no file may be left
    // under the proposed name.
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges[0].contains(QStringLiteral("rango"))) << fMissatges[0].toStdString();
    EXPECT_FALSE(QFile::exists(LocalVeltr(QStringLiteral("CARTEL.PDF"))));
}

// Each letter of one PDF starts again from the template: its fields, in paragraphs and in a table,
// filled with its own company's values (an empty value a blank) and nothing left of the letter before.
TEST_F(MergeOutputs, EachLetterOfAPDFIsTheTemplateFilledWithItsOwnCompany)
{
    rtf::RichText text;
    text.Page = PaginaRTFM61();
    QTextCursor cursor(text.Body.get());
    // Inserts one merge field at the cursor, then clears the character format so the text typed
    // next is neither bold nor part of the field.
    const auto camp = [&cursor](const QString& parNom, bool parNegreta = false) {
        QTextCharFormat format;
        format.setProperty(rtf::MergeFieldProperty, parNom);
        if (parNegreta)
            format.setFontWeight(QFont::Bold);
        cursor.insertText(TextCampFusio(parNom), format);
        cursor.setCharFormat(QTextCharFormat());
    };
    cursor.insertText(QStringLiteral("Estimado cliente "));
    camp(QStringLiteral("0040E_NOMBRE"));
    cursor.insertText(QStringLiteral(":"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("A la atención de "));
    camp(QStringLiteral("0040E_PERSONA"), true);
    // insertTable leaves the cursor in the first cell, so the address goes there and NextCell
    // leads to the town.
    cursor.insertTable(1, 2);
    camp(QStringLiteral("0040E_DOMICIL"));
    cursor.movePosition(QTextCursor::NextCell);
    camp(QStringLiteral("0040E_LOCALID"));
    // Leaves the table for the paragraph after it, so the closing line also shows that text
    // following a table is kept.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Fin de la carta."));
    QFile fitxer(fPlantilla);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fitxer.write(rtf::WriteRich(text));
    fitxer.close();

    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("CARTAS.PDF"))));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(LocalVeltr(QStringLiteral("CARTAS.PDF"))), QPdfDocument::Error::None);
    // The loop below reads pages 0 to 3, so a different count has to stop the test here.
    ASSERT_EQ(pdf.pageCount(), 4);
    const QStringList noms = {QStringLiteral("ASESORÍA LÓPEZ, S.L."), QStringLiteral("TALLERES PUIG, S.A."),
                              QStringLiteral("CONSTRUCCIONES RUIZ"), QStringLiteral("FERRETERÍA SOLER")};
    // The lists run parallel to noms. The third company has neither person nor address, which
    // covers the empty values.
    const QStringList persones = {QStringLiteral("Ana López"), QStringLiteral("Pere Puig"), QString(),
                                  QStringLiteral("Marta Soler")};
    const QStringList domicilis = {QStringLiteral("C/ Mayor, 1"), QStringLiteral("Av. Diagonal, 100"), QString(),
                                   QStringLiteral("-")};
    const QStringList localitats = {QStringLiteral("17001 GIRONA"), QStringLiteral("Barcelona"),
                                    QStringLiteral("Lleida"), QStringLiteral("Vic")};
    for (int i = 0; i < 4; ++i) {
        // The PDF's text comes in runs broken anywhere: compared without spaces or line ends.
        const auto compacte = [](QString parText) { return parText.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString pagina = compacte(pdf.getAllText(i).text());
        // Both sides are compacted, so "17001 GIRONA" is looked for as "17001GIRONA".
        const auto conte = [&](const QString& parText) { return pagina.contains(compacte(parText)); };
        EXPECT_TRUE(conte(QStringLiteral("Estimado cliente ") + noms[i] + u':')) << i << pagina.toStdString();
        EXPECT_TRUE(conte(QStringLiteral("A la atención de ") + persones[i])) << i << pagina.toStdString();
        EXPECT_TRUE(conte(localitats[i])) << i << pagina.toStdString();
        EXPECT_TRUE(conte(QStringLiteral("Fin de la carta."))) << i << pagina.toStdString();
        // An empty text is found in any page, so looking for it would prove nothing.
        if (!domicilis[i].isEmpty()) {
            EXPECT_TRUE(conte(domicilis[i])) << i << pagina.toStdString();
        }
        // No expected value or fixed text of the letter holds a capital X, so one on the page
        // would not come from a properly filled letter.
        EXPECT_FALSE(pagina.contains(u'X')) << i << pagina.toStdString();
        // Names and towns are used to look for traces of other letters because each of them is
        // filled in and different; persons and addresses include empty ones, which every page
        // would seem to contain.
        for (int altre = 0; altre < 4; ++altre) {
            if (altre == i)
                continue;
            EXPECT_FALSE(conte(noms[altre])) << i << " " << altre << pagina.toStdString();
            EXPECT_FALSE(conte(localitats[altre])) << i << " " << altre << pagina.toStdString();
        }
    }
}

// With the data on a data server the RTF output file is written through a copy: a copy that
// fails stops the run instead of leaving the file unwritten in silence.
TEST_F(MergeOutputs, AnRTFOutputFileTheDataServerCannotTakeIsSaid)
{
    // The flag is global, so a guard object sets it back when the test ends, also when an ASSERT
    // returns early or an exception leaves the test.
    struct TServidor {
        TServidor() { DadesClientServidor = true; }
        ~TServidor() { DadesClientServidor = false; }
    } servidor;
    fRTFSortida = LocalVeltr(QStringLiteral("PRIMERA.RTF"));
    // The same export works first with a folder that exists, so the exception below can only be
    // due to the output path.
    ASSERT_TRUE(Exporta(LocalVeltr(QStringLiteral("SERVIDOR.RTF"))));
    EXPECT_TRUE(Unrtf(fRTFSortida).contains(QStringLiteral("Estimado cliente ASESOR")));
    fRTFSortida = LocalVeltr(QStringLiteral("NOHAY/PRIMERA.RTF"));
    // This failure comes as an exception and not as a false result, unlike the paper that is too
    // wide.
    EXPECT_THROW(Exporta(LocalVeltr(QStringLiteral("SERVIDOR.RTF"))), EM72Error);
}

TEST_F(MergeOutputs, PrintingPutsEveryLetterOnThePrinterAndAMissingPrinterIsSaid)
{
    TM61Taula& empreses = DonaTaulaFitxer(20);
    // Mode 0 sends the letters to a printer. The same call is used without a printer and with the
    // file printers, so only the printer differs.
    const auto imprimeix = [&] {
        tRTFMerge fusio;
        fusio.Plantilla = fPlantilla;
        fusio.TaulaRegistres = &empreses;
        fusio.ModeFusio = 0;
        return fusio.Executa(nullptr);
    };
    // The system has no printer here.
    RespostaMissatge();
    EXPECT_FALSE(imprimeix());
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges[0].contains(QStringLiteral("impresora"))) << fMissatges[0].toStdString();

    // Printers that print to files: one print job a letter.
    auto treballs = std::make_shared<int>(0);
    // Keeps a copy of the function that makes printers, to put it back after the run.
    const auto anterior = CreaImpressoraLlistat();
    // Called once for each print job, so the counter gives both the number of jobs and the file
    // names: the first is IMPRESO1.PDF. The function shares ownership of the counter, which
    // therefore lives as long as either of them needs it.
    CreaImpressoraLlistat() = [treballs] {
        auto impressora = std::make_unique<tM72Printer>();
        impressora->PosaFitxerPDF(LocalVeltr(QStringLiteral("IMPRESO%1.PDF").arg(++*treballs)));
        return impressora;
    };
    const bool imprès = imprimeix();
    // Put back before the checks, because an ASSERT that failed earlier would leave the file
    // printers in place for the next tests.
    CreaImpressoraLlistat() = anterior;
    EXPECT_TRUE(imprès);
    // The count must be exact before the loop opens IMPRESO1.PDF to IMPRESO4.PDF.
    ASSERT_EQ(*treballs, 4);
    const char* noms[] = {"ASESOR", "TALLERES", "CONSTRUCCIONES", "FERRETER"};
    for (int i = 0; i < 4; ++i) {
        int pagines = 0;
        const QString text = TextPDF(LocalVeltr(QStringLiteral("IMPRESO%1.PDF").arg(i + 1)), pagines);
        EXPECT_EQ(pagines, 1);
        EXPECT_TRUE(text.contains(QString::fromUtf8(noms[i]))) << noms[i] << " " << text.toStdString();
    }
}

// The questions window answers "0012??FECHA?" once for the run and "0012?NOTA?" for every letter.
class MergeQuestions : public MergeOutputs {
protected:
    // Each time the questions window shows, its question fields are typed over and OK pressed.
    void RespostesFinestra(const QStringList& parRespostes)
    {
        // One registration answers one window, so the answer registers itself again each time.
        // fVegades tells which window this is and so which text it gets: the second window takes
        // parRespostes[1].
        ResponModal("TM61RTFPRF", [this, parRespostes](QWidget* parModal) {
            auto* finestra = static_cast<TM61RTFPRF*>(parModal);
            const int vegada = fVegades++;
            if (vegada == 0)
                CapturaFinestra(finestra, QStringLiteral("merge_questions"));
            // Only fields whose name ends in a question mark are typed over; the others get their
            // own text back unchanged. Past the end of the list the answer is empty.
            rtf::ReplaceMergeFields(*finestra->EditorRTF->document(), [&](int, const QString& parNom, const QString& parText) {
                return parNom.endsWith(u'?') ? parRespostes.value(vegada) : parText;
            });
            // Has to come before OK: once this window closes, the merge may go on straight to the
            // next letter's window.
            RespostesFinestra(parRespostes);
            finestra->BotoAceptar->click();
        });
    }
    // The letters of every company to HTML with the fields given; their texts.
    QString Cartes(const QString& parCamp)
    {
        // Each letter reads "company respuesta [answer]", so a test can tell which company got
        // which answer.
        rtf::RichText text;
        text.Page = PaginaRTFM61();
        QTextCursor cursor(text.Body.get());
        QTextCharFormat pregunta;
        pregunta.setProperty(rtf::MergeFieldProperty, parCamp);
        QTextCharFormat nom;
        nom.setProperty(rtf::MergeFieldProperty, QStringLiteral("0040E_NOMBRE"));
        cursor.insertText(TextCampFusio(QStringLiteral("0040E_NOMBRE")), nom);
        cursor.insertText(QStringLiteral(" respuesta ["), QTextCharFormat());
        cursor.insertText(TextCampFusio(parCamp), pregunta);
        cursor.insertText(QStringLiteral("]"), QTextCharFormat());
        QFile fitxer(fPlantilla);
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fitxer.write(rtf::WriteRich(text));
        fitxer.close();
        const QString html = LocalVeltr(QStringLiteral("PREGUNTAS.TXT"));
        // A file from an earlier run is removed, so the text read below is sure to be from this
        // export.
        QFile::remove(html);
        EXPECT_TRUE(Exporta(html));
        // The answer always registers itself once more than there are windows; that last one is
        // dropped here.
        OblidaRespostesModals();
        QFile llegit(html);
        EXPECT_TRUE(llegit.open(QIODevice::ReadOnly));
        return QString::fromLatin1(llegit.readAll());
    }
    // How many times the questions window has shown, which is the number the tests compare.
    int fVegades = 0;
};

TEST_F(MergeQuestions, AnAskedOnceQuestionIsAskedOnceForTheRun)
{
    // The three "NO" are there to give a repeated question away: they would appear in the letters
    // in place of the date.
    RespostesFinestra({QStringLiteral("31/12/2026"), QStringLiteral("NO"), QStringLiteral("NO"), QStringLiteral("NO")});
    const QString text = Cartes(QStringLiteral("0012??FECHA?"));
    EXPECT_EQ(fVegades, 1);
    // Asked once, yet the answer stands in all four letters.
    EXPECT_EQ(text.count(QStringLiteral("respuesta [31/12/2026]")), 4) << text.toStdString();
}

TEST_F(MergeQuestions, AQuestionIsAskedForEveryRecord)
{
    RespostesFinestra({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres"), QStringLiteral("cuatro")});
    const QString text = Cartes(QStringLiteral("0012?NOTA?"));
    EXPECT_EQ(fVegades, 4);
    // The second window's answer must fall on the second company, so the answers follow the order
    // of the records.
    EXPECT_TRUE(text.contains(QStringLiteral("TALLERES PUIG, S.A. respuesta [dos]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FERRETER"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("respuesta [cuatro]"))) << text.toStdString();
}

TEST_F(MergeQuestions, AStoredLetterReplacesTheOneOfTheSameName)
{
    TM61Taula& documents = M61GLOB->TaulaUsuarisInforme();
    ObreTaulesUsuarisInforme(documents, nullptr);
    // The template is itself a record of the documents table; the record is posted before its RTF
    // is stored in the field INFORME.
    documents.Append();
    documents.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("PLANTILLA"));
    documents.Post();
    QFile plantilla(fPlantilla);
    ASSERT_TRUE(plantilla.open(QIODevice::ReadOnly));
    GravaRTFACamp(documents, QStringLiteral("INFORME"), plantilla.readAll());
    TM61Taula& empreses = DonaTaulaFitxer(20);
    // The same merge runs twice under one name, so the second result has to take the place of the
    // first instead of adding a record.
    for (int vegada = 1; vegada <= 2; ++vegada) {
        documents.First();
        // The second run gives E_NOMBRE a fixed value, name and value parted by character 2. It
        // fills the template's field 0040E_NOMBRE, so the name goes without the four leading
        // digits, and every letter gets this text instead of its company's name.
        tRTFMerge fusio;
        // The second letter says something else.
        if (vegada == 2)
            fusio.ValorsFixos = {QStringLiteral("E_NOMBRE") + QChar(2) + QStringLiteral("SEGUNDA CARTA")};
        // The template comes from the field INFORME of the documents table, which is why the loop
        // goes back to its first record before each run.
        fusio.TaulaDocuments = &documents;
        fusio.CampDocument = QStringLiteral("INFORME");
        fusio.TaulaRegistres = &empreses;
        // Mode 3 stores the merged letters in the documents table. Plantilla is then the name of
        // the stored record and not the path of a template file.
        fusio.ModeFusio = 3;
        fusio.Plantilla = QStringLiteral("CARTA FUSIONADA");
        EXPECT_TRUE(fusio.Executa(nullptr)) << vegada;
    }
    // The whole table is walked, so a second record with the same name would be counted.
    int fusionades = 0;
    QByteArray rtf;
    for (documents.First(); !documents.Eof(); documents.Next())
        if (documents.FieldByName(QStringLiteral("NOMBRE")).AsString().trimmed() == u"CARTA FUSIONADA") {
            ++fusionades;
            QBuffer stream(&rtf);
            stream.open(QIODevice::ReadWrite);
            EXPECT_TRUE(CarregaRTFDeCamp(stream, documents, QStringLiteral("INFORME")));
        }
    EXPECT_EQ(fusionades, 1);
    EXPECT_TRUE(rtf.contains("SEGUNDA CARTA")) << rtf.toStdString();
    // The first run stored the companies' own names; none may remain, which shows that the text
    // was replaced and not added to.
    EXPECT_FALSE(rtf.contains("ASESOR")) << rtf.toStdString();
}

}  // namespace
