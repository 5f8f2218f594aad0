// The companies' RTF texts of "Listados" > "Empresas" through Taxora7's own start-up in this
// process (offscreen, 1024x768), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the
// private MariaDB server: a stored text runs from its row to the preview, one letter per company
// under the office's text letterhead (I_MEMBRTXT), and its PDF export is read back with QtPdf.

#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.Error.h"
#include "M72.Finestres.Llistats.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "MessagePackage.h"
#include "PreviewExportSupport.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// A field's name carries four leading digits in the instruction, and mid(4) drops them from the
// visible result. Camp("0040E_NOMBRE") gives the instruction MERGEFIELD "0040E_NOMBRE" with
// E_NOMBRE as the shown text, between the guillemets \'ab and \'bb. A name shorter than four
// characters would leave nothing between them.
QByteArray Camp(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt \\'ab" + QByteArray(parNom).mid(4)
           + "\\'bb}}";
}

// parCos is spliced in as raw RTF, so it must already be valid: balanced braces, \par between
// paragraphs, and a blank after a control word that text follows.
QByteArray Texte(const QByteArray& parCos, bool parAmbCapcalera)
{
    // An A4 page in twips, twenty to the point. The left margin of 1418 is 70.9 points and the top
    // margin of 1701 is 85.05 points. The long letter's position checks depend on these two
    // values, so they must change together.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1418\\margr1418"
                     "\\margt1701\\margb1418\r\n";
    // The word "Membrete" exists in a text only through this header group, so its absence from a
    // printed page shows that the letterhead has replaced the header.
    if (parAmbCapcalera)
        rtf += "{\\header \\pard\\f0\\fs20 Membrete\\par}";
    return rtf + "\\pard\\f0\\fs20 " + parCos + "\\par}";
}

// A stored document of one mail-merge part over the companies.
QByteArray DocumentCarta(const QString& parSQL, const QByteArray& parCos)
{
    // The definition is built as a tree, with the document over the merge part and the merge part
    // over its text, and then written out as the bytes that Guarda stores. The query sits in the
    // merge part, so the number of rows it selects decides the number of letters.
    tLLDocument document;
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = parSQL;
    auto* text = new tLLRTF(merge);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // don't compile in a function that returns one.
    EXPECT_TRUE(text->CarregaTexte(Texte(parCos, true)));
    return TexteDocumentDefinicio(document);
}

// Each test starts with three known companies, 711 to 713, and a letterhead of two texts.
// Documents stored by a test go under the group TX_PROG_TEMP, which is what lets SetUp and
// TearDown find and delete them by group alone.
class MergeLettersProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        // An ASSERT that fails inside a helper only leaves that helper. The macro passes the stop
        // on to SetUp, so no SQL below runs against a company that was not opened.
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
        // Deleting before inserting clears what an interrupted run may have left behind, since
        // such a run never reached TearDown.
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (711, 712, 713)"));
        const char* rows[][2] = {{"ASESORIA UNO SL", "B11111111"}, {"TALLERES DOS SA", "A22222222"},
                                 {"COMERCIAL TRES SL", "B33333333"}};
        // Row i becomes company 711 + i, so TALLERES DOS SA is 712. The first test repeats this
        // table in the same order and reads it by page index.
        for (int i = 0; i < 3; ++i)
            Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF) VALUES (:N, :O, :F)"),
                              DbParams({{QStringLiteral("N"), 711 + i},
                                        {QStringLiteral("O"), QString::fromLatin1(rows[i][0])},
                                        {QStringLiteral("F"), QString::fromLatin1(rows[i][1])}}));
        // The office's text letterhead: one text for the first page, one for the rest.
        tLLDocument letterhead;
        // Both texts hang from one merge part that has no SQL here. They differ just in their page
        // range, which selects the text that heads a given page.
        auto* master = new tLLFusionRTF(&letterhead);
        auto* first = new tLLRTF(master);
        ASSERT_TRUE(first->CarregaTexte(Texte("DESPACHO PRUEBA - PRIMERA", false)));
        first->RangoPaginasMembrete = tLLRTFRPM_1;
        auto* rest = new tLLRTF(master);
        ASSERT_TRUE(rest->CarregaTexte(Texte("DESPACHO PRUEBA - SIGUIENTES", false)));
        rest->RangoPaginasMembrete = tLLRTFRPM_2_N;
        // There is no WHERE, so the letterhead goes into every row of TXINI. The definition's
        // bytes travel as Latin-1 text, which maps each byte to one character and back without
        // loss.
        Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=:M"),
                          DbParams({{QStringLiteral("M"), QString::fromLatin1(TexteDocumentDefinicio(letterhead))}}));
        // The context is refreshed after the table is changed, here and again in TearDown. A new
        // statement that alters TXINI has to come before this call.
        Context().RefrescaValorsTaulaINI();
    }
    // GoogleTest also calls this after an ASSERT has ended the test body early, so the rows of a
    // failed test are removed too.
    void TearDown() override
    {
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (711, 712, 713)"));
        Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=NULL"));
        Context().RefrescaValorsTaulaINI();
    }
    // The three accessors separate the databases in use: company tables such as TXEMP and TXINI go
    // through Empresa(), and DOCUMENTOS goes through Documents(). Both connections come from the
    // main thread's context.
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    DbConnection& Empresa() { return Context().GetConnexioEmpresa(); }
    DbConnection& Documents() { return *Context().ConnexioComuLlistats(); }

    void Guarda(const QString& parNom, const QByteArray& parDocument)
    {
        // The row is stored under the current user's name, and the name in D_NOMBRE is what
        // Executa later looks for in the grid. Two documents of one test therefore need different
        // names.
        Documents().ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                           "VALUES ('TX_PROG_TEMP', :N, 'T', :U, :D)"),
                            DbParams({{QStringLiteral("N"), parNom},
                                      {QStringLiteral("U"), Glob().LUsuari()},
                                      {QStringLiteral("D"), QString::fromLatin1(parDocument)}}));
    }

    // "Listados" > "Empresas", the user's RTF text of that name run from its row to the preview
    // and exported there to PDF: the PDF's pages.
    tExportacio Executa(const QString& parNom, const QString& parCaptura)
    {
        // This stays empty on each early return below. The failure is recorded with ADD_FAILURE,
        // and the caller's ASSERT on the number of pages then ends the test.
        tExportacio exportacio;
        QAction* accio = Principal()->AccioMenu(10106);
        if (!accio || !accio->isEnabled()) {
            ADD_FAILURE() << "no Listados > Empresas";
            return exportacio;
        }
        accio->trigger();
        // The events are processed before the window is looked up, so that work queued by the menu
        // action has run by then.
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        if (!llistats) {
            ADD_FAILURE() << "the reports window did not open";
            return exportacio;
        }
        llistats->activateWindow();
        QCoreApplication::processEvents();
        tM72StringGrid* reixa = llistats->ReixaLProg;
        // A match needs "1" in column 0 as well as the name in column 1, so a row of another kind
        // with the same name is passed over. The loop doesn't stop at a match: with duplicates,
        // the last one wins.
        int fila = -1;
        for (int i = 0; i < reixa->RowCount(); ++i)
            if (reixa->Cells(0, i) == QLatin1String("1") && reixa->Cells(1, i) == parNom)
                fila = i;
        if (fila < 0) {
            ADD_FAILURE() << "the stored text is not listed";
            delete llistats;
            return exportacio;
        }
        // The row is made current first and the buttons are refreshed for it afterwards. The click
        // further down depends on that state.
        llistats->ActivaReixa(reixa, fila);
        llistats->RefrescaBotonsSegonsPosicio();
        CapturaFinestra(llistats, parCaptura + QStringLiteral("_Listados"));
        bool mostrada = false;
        const QString fitxer = fCarpeta.filePath(parCaptura + QStringLiteral(".pdf"));
        // The handler is in place before the click that opens the preview. It does its work while
        // the preview is open, fills exportacio through the reference capture, and finally presses
        // Cancelar to end the preview so that the run can go on.
        RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
            mostrada = true;
            CapturaFinestra(parPreview, parCaptura + QStringLiteral("_Preview"));
            exportacio = ExportaDesDePreview(parPreview, fitxer);
            parPreview->Cancelar->click();
        });
        llistats->BotoINT->setFocus();
        QCoreApplication::processEvents();
        llistats->BotoINT->click();
        QCoreApplication::processEvents();
        // Two checks of one fact from different sides: the helper reports that it answered a
        // window, and mostrada shows that the body of the handler was entered.
        EXPECT_TRUE(preview.Respost()) << "the text did not reach the preview";
        EXPECT_TRUE(mostrada);
        delete llistats;
        QCoreApplication::processEvents();
        return exportacio;
    }

    // GoogleTest creates a fixture object per test, so each test has a folder of its own. The
    // folder and its files go when the fixture is destroyed, after TearDown.
    QTemporaryDir fCarpeta;
};

TEST_F(MergeLettersProgramTest, AStoredCompaniesTextPrintsALetterPerCompanyUnderTheTextLetterhead)
{
    // Two fields are columns of TXEMP, while 0008FECHPROG is expected to print the user's date.
    // ORDER BY fixes the order of the letters, on which the comparison by page index relies.
    Guarda(QStringLiteral("Carta NIF"),
           DocumentCarta(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO BETWEEN 711 AND 713 ORDER BY E_NUMERO"),
                         "Empresa " + Camp("0040E_NOMBRE") + "\\par NIF " + Camp("0014E_NIF") + "\\par Fecha "
                             + Camp("0008FECHPROG")));
    const tExportacio cartes = Executa(QStringLiteral("Carta NIF"), QStringLiteral("Taxora7_TextoRTF_Cartas"));
    EXPECT_TRUE(cartes.Missatges.isEmpty()) << cartes.Missatges.join(u'\n').toStdString();
    // Each short letter fills one page, so three companies make three pages. This is an ASSERT
    // because the loop below indexes Planes up to 2.
    ASSERT_EQ(cartes.Planes.size(), 3) << cartes.Planes.join(u'\n').toStdString();
    const QString data = DataATexteDDMMAA(Glob().DonaDataUsuari().date());
    const char* rows[][2] = {{"ASESORIA UNO SL", "B11111111"}, {"TALLERES DOS SA", "A22222222"},
                             {"COMERCIAL TRES SL", "B33333333"}};
    for (int k = 0; k < 3; ++k) {
        const QString& page = cartes.Planes[k];
        EXPECT_TRUE(page.contains(QString::fromLatin1(rows[k][0]))) << k << page.toStdString();
        EXPECT_TRUE(page.contains(QString::fromLatin1(rows[k][1]))) << k << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Fecha ") + data)) << k << page.toStdString();
        // All three pages carry the first-page text, which shows that the letterhead's page range
        // counts from the start of each letter. Counted over the whole run, pages two and three
        // would carry the other text.
        EXPECT_TRUE(page.contains(QStringLiteral("DESPACHO PRUEBA - PRIMERA"))) << "each letter's first page";
        EXPECT_FALSE(page.contains(QStringLiteral("Membrete"))) << "the text's own header gives way";
    }

    // A letter of three pages or more: the first headed by the first text, the others by the second,
    // each from the letter's top margin with the body below.
    QByteArray body = "Empresa " + Camp("0040E_NOMBRE") + "\\par ";
    // The page leaves about 686 points between its margins (841.9 - 85.05 - 70.9). At 10-point
    // type, with lines of about 11.5 points, that is fewer than 60 lines, so 150 points and the
    // company line need at least three pages.
    for (int i = 1; i <= 150; ++i)
        body += "Punto " + QByteArray::number(i) + " de la carta\\par ";
    Guarda(QStringLiteral("Carta larga"),
           DocumentCarta(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO = 711"), body));
    const tExportacio larga = Executa(QStringLiteral("Carta larga"), QStringLiteral("Taxora7_TextoRTF_CartaLarga"));
    ASSERT_GE(larga.Planes.size(), 3) << larga.Planes.join(u'\n').toStdString();
    // startsWith checks the order as well as the presence: the letterhead has to come before the
    // body in the text extracted from the page.
    EXPECT_TRUE(larga.Planes[0].startsWith(QStringLiteral("DESPACHO PRUEBA - PRIMERA"))) << larga.Planes[0].toStdString();
    // The letterhead from the letter's own margins (3 cm, 85 points, from the top; 2.5 cm from the left).
    EXPECT_NEAR(larga.IniciText.y(), 85.0, 3.0);
    // The left margin of 1418 twips, divided by 20, is 70.9 points. The tolerances allow for the
    // small offsets of glyphs inside their line.
    EXPECT_NEAR(larga.IniciText.x(), 70.9, 2.0);
    for (int p = 1; p < larga.Planes.size(); ++p) {
        EXPECT_TRUE(larga.Planes[p].startsWith(QStringLiteral("DESPACHO PRUEBA - SIGUIENTES")))
            << p << larga.Planes[p].toStdString();
        EXPECT_FALSE(larga.Planes[p].contains(QStringLiteral("PRIMERA"))) << p;
    }
    // The last numbered paragraph is on the last page, so the end of the body was not cut off at a
    // page break.
    EXPECT_TRUE(larga.Planes.last().contains(QStringLiteral("Punto 150 de la carta")));
}

// A report run's RTF destination: the content given merged with the first company the master's
// condition selects, read back by unrtf (a reader that is not ours); a field named as one not
// to merge stays blank.
TEST_F(MergeLettersProgramTest, TheRtfMergeDestinationWritesTheFirstRowsValues)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("TX_PROG_TEMP"));
    // The condition selects 712 and 713, so the first row is TALLERES DOS SA. Leaving 711 out
    // shows that the condition is applied, and leaving 713 out of the result shows that the merge
    // stops after one row.
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Preguntas"), QStringLiteral("E_NUMERO >= 712"));
    // The run's own content: the company's columns, and two formulas of which one is not merged.
    opcions.fPosaValorOpcio(QStringLiteral("Contenido"),
                            Texte("Empresa " + Camp("0040E_NOMBRE") + " NIF: " + Camp("0014E_NIF") + " fecha "
                                      + Camp("0008FECHPROG") + " oculto <" + Camp("0010'SECRETO'") + "> visible <"
                                      + Camp("0010'OTRO'") + ">",
                                  false));
    // The name is listed without its four digits but with its quotes, since the field is
    // 0010'SECRETO'. The field 'OTRO' differs in nothing but its absence from this list, so it
    // serves as the control.
    opcions.fPosaValorOpcio(QStringLiteral("CampsNoCalFerMerge"), QStringList{QStringLiteral("'SECRETO'")});
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    QBuffer sortida;
    sortida.open(QIODevice::WriteOnly);
    tM72DestiLlista desti = tM72DestiLlistaMergeRTFPlexora7;
    const tM72LISRDef definicio;
    // The output goes to the buffer, which has to be open for writing before this call. The checks
    // below need no window and no printer.
    definicio.ExecutaDocument(desti, opcions, nullptr, &sortida);
    ASSERT_TRUE(sortida.data().startsWith("{\\rtf1")) << sortida.data().left(80).constData();
    const QString fitxer = fCarpeta.filePath(QStringLiteral("carta.rtf"));
    QFile f(fitxer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sortida.data());
    // The file is closed before unrtf starts, so that buffered bytes are on disk when the other
    // process reads them.
    f.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), fitxer});
    // This fails when unrtf is not installed or not on the path, and also when it takes longer
    // than 30 seconds.
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    const QString text = QString::fromLocal8Bit(unrtf.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("TALLERES DOS SA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("COMERCIAL TRES"))) << "the first row only";
    EXPECT_TRUE(text.contains(QStringLiteral("NIF: A22222222"))) << text.toStdString();
    // The literal formula 'OTRO' prints as OTRO, without its quotes. The field not merged leaves a
    // single space between the angle brackets, neither its value nor its name in guillemets.
    EXPECT_TRUE(text.contains(QStringLiteral("oculto < > visible <OTRO>"))) << "a field not to merge stays blank: "
                                                                          << text.toStdString();
    EXPECT_TRUE(text.contains(DataATexteDDMMAA(Glob().DonaDataUsuari().date()))) << text.toStdString();
}

// The preview's link of a message page: attachment 7 of a SPOOLER row's package comes out as the
// file, and a message that is not there gives nothing and leaves no temporary file.
TEST_F(MergeLettersProgramTest, ThePreviewsAttachmentLinkExtractsItsEntryOfTheMessagesPackage)
{
    // The service is a callable that may be unset, so it is checked before the calls below.
    ASSERT_TRUE(ServeisPreview().ExtreuFitxerAdjunt) << "the program installs the preview's attachment service";
    // The row's package as the spooler writes it: six notes of one attachment, then the minutes.
    const QByteArray acta = "%PDF-1.4 acta de la junta";
    // The attachments form two groups, and the link's number runs on across them: the six notes
    // take 1 to 6, and the only file of the second group becomes number 7. A number counted within
    // its group would not reach it.
    tM72ArrayOfAdjunts adjunts(2);
    adjunts[0].Nom = QStringLiteral("notas");
    for (int i = 1; i <= 6; ++i) {
        const QString nom = QStringLiteral("nota%1.txt").arg(i);
        QFile nota(fCarpeta.filePath(nom));
        ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
        nota.write("nota " + QByteArray::number(i));
        nota.close();
        adjunts[0].FitxersAdjunts.append({nota.fileName(), false, nom});
    }
    {
        QFile fitxer(fCarpeta.filePath(QStringLiteral("origen.pdf")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(acta);
        fitxer.close();
        adjunts[1].Nom = QStringLiteral("acta.pdf");
        adjunts[1].FitxersAdjunts.append({fitxer.fileName(), false, QStringLiteral("acta.pdf")});
    }
    const QByteArray paquet = EscriuPaquetMissatge("{\\rtf1 Convocatoria\\par}", adjunts);
    Context().ObraBDCorrespondencia();
    DbConnection& correspondencia = Context().ConnexioCorrespondencia();
    // Both numbers are deleted but just 9071 is inserted, which guarantees that 9072 stands for a
    // message that doesn't exist.
    correspondencia.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID IN (9071, 9072)"));
    correspondencia.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_MENSAJE) VALUES (9071, 'P', :M)"),
                            DbParams({{QStringLiteral("M"), paquet}}));
    const auto temporals = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("Q9T*.tmp")}, QDir::Files);
    };
    // The list is taken before the first extraction and compared after the last, so files already
    // in the shared temporary folder don't count against the test. QDir sorts by name by default,
    // which makes the two lists comparable.
    const QStringList abans = temporals();
    tLLDocument document;
    document.ThreadM72Ptr = &Context();
    // The option S_ID tells the service which message the document's page came from. Changing it
    // further down points the same document at another row.
    document.Opcions.fPosaValorOpcio(QStringLiteral("S_ID"), 9071);
    const QString desti = fCarpeta.filePath(QStringLiteral("acta.pdf"));
    ASSERT_TRUE(ServeisPreview().ExtreuFitxerAdjunt(&document, 7, QStringLiteral("acta.pdf"), desti));
    QFile fitxer(desti);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_EQ(fitxer.readAll(), acta);
    // Number 6 is nota6.txt, so asking for it as acta.pdf must fail. The number and the name have
    // to agree.
    EXPECT_FALSE(ServeisPreview().ExtreuFitxerAdjunt(&document, 6, QStringLiteral("acta.pdf"),
                                                      fCarpeta.filePath(QStringLiteral("otra.pdf"))));
    document.Opcions.fPosaValorOpcio(QStringLiteral("S_ID"), 9072);
    EXPECT_FALSE(ServeisPreview().ExtreuFitxerAdjunt(&document, 7, QStringLiteral("acta.pdf"),
                                                      fCarpeta.filePath(QStringLiteral("nada.pdf"))));
    EXPECT_FALSE(QFile::exists(fCarpeta.filePath(QStringLiteral("nada.pdf"))));
    EXPECT_EQ(temporals(), abans) << "no temporary file left";
    // SPOOLER is outside what TearDown clears, so the test removes its own row. If an ASSERT ends
    // the test sooner, the same DELETE near the start of the next run does it.
    correspondencia.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID IN (9071, 9072)"));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
