// The attachments window of an old record, opened as the maintenance bar opens it after the
// framework's start-up, over a clients table written by python3-dbf: the image row and the
// documents (this company's hiding every company's of the same name, long names cut for the
// eye but found again), adding a document through its dialog, deleting, and opening a file.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "DataServer.h"
#include "M61ANEX.Fitxers.h"
#include "M61ANEX.h"
#include "M61ANEX1.h"
#include "M61ANEX2.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "TM61FDLG.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace {

// Ninety N's and " final" make 96 characters, ten more than the 86 the list shows, so the cut
// drops four N's and the whole ending. Code that worked from the shown text could not rebuild this
// file name.
const QString kLlargANEXT = QString(90, u'N') + QStringLiteral(" final");

// Fixture for tests that drive modal windows. Opening one blocks until it closes, so a test first
// registers with ResponModal what to do in it and then presses the key or button that opens it;
// handlers nest the same way for dialogs and messages. Lists are read while the window is open,
// files on disk mostly after it has closed.
class AttachmentsWindow : public StartedFramework {
protected:
    // Company 01, its clients table TXCLI01 (code, image field, name) written by python3-dbf with
    // the record "A-1/B", a company picture of it and three documents, one of another record.
    void SetUp() override
    {
        StartedFramework::SetUp();
        // Has to come before the next line, which dereferences M61GLOB.
        Arrenca({});
        TM61GLOB& glob = *M61GLOB;
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        glob.CodiEmpresa = QStringLiteral("01");
        // The same name as taula_.Name below and as the start of the attachment files' names.
        glob.Fitxers[22].Nom = QStringLiteral("TXCLI");
        glob.Fitxers[22].ColorVora = 0x9C5A00;
        glob.Fitxers[22].ColorVoraInterior = 0xFFEAD5;
        // With -c, sys.argv[1] is the first argument after the script, here the table's path. Code
        // and image field both hold "A-1/B", whose dash and slash cannot go into a file name as
        // they stand and appear there as $M and $E.
        const QString script = QStringLiteral(
            "import dbf,sys\n"
            "t=dbf.Table(sys.argv[1],'C_CODIGO C(6); C_IMAGEN C(6); C_NOMBRE C(30)',dbf_type='db3')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('A-1/B','A-1/B','Asesoria Norte'))\n"
            "t.close()\n");
        // A failure here ends SetUp, and the test body is then skipped rather than run without a
        // table.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), script, CamiLocal(QStringLiteral("C:\\VELTR\\TXCLI01.DBF"))}),
                  0);
        // An empty name gives the image folder itself. It must exist before the first Escriu,
        // because opening a QFile for writing creates no folders.
        QDir().mkpath(Img(QString()));
        // The names carry the whole meaning: "$Z001$$" after the table marks this company's file,
        // and its absence every company's; "A$M1$EB" is the code "A-1/B"; a further "$$" starts a
        // document's name, and without it the file is the record's image.
        Escriu(QStringLiteral("TXCLI$Z001$$A$M1$EB.JPG"));
        Escriu(QStringLiteral("TXCLI$Z001$$A$M1$EB$$Contrato.PDF"));
        // Same document name as the line above but for every company, so the two compete for one
        // row.
        Escriu(QStringLiteral("TXCLIA$M1$EB$$Contrato.PDF"));
        Escriu(QStringLiteral("TXCLIA$M1$EB$$") + kLlargANEXT + QStringLiteral(".docx"));
        // Belongs to code 000002 and must not turn up in the list of "A-1/B".
        Escriu(QStringLiteral("TXCLI000002$$Otro.PDF"));
        taula_.Name = QStringLiteral("TXCLI");
        taula_.SetSubdir(glob.CarpetaEmpresa);
        taula_.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula_.Obre();
        // The window works on the table's current record, so the table is left on "A-1/B".
        taula_.First();
    }
    void TearDown() override
    {
        // The member outlives TearDown, so the table is closed by hand while the framework is
        // still up. The deletion test has already closed it by then, so this can be a second
        // Close.
        taula_.Close();
        StartedFramework::TearDown();
    }
    static QString Img(const QString& parNom) { return CamiLocal(QStringLiteral("C:\\VELTR\\IMG\\") + parNom); }
    static void Escriu(const QString& parNom)
    {
        // WriteOnly creates the file or empties an existing one, and the destructor flushes and
        // closes it on return. The content is plain text whatever the extension; the export test
        // compares it.
        QFile fitxer(Img(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("dades de prova");
    }
    // Gives one "name|extension|company" string per row, such as "Contrato|.PDF|1", where 1 means
    // this company's file and 0 every company's. Row 0 holds the titles and is skipped, so entry n
    // of the result is grid row n + 1. The date in column 1 is left out.
    static QStringList Files(TM61ANEXF* parFinestra)
    {
        QStringList files;
        for (int fila = 1; fila < parFinestra->LListaArxius->RowCount(); ++fila)
            files.append(parFinestra->LListaArxius->Cells(0, fila) + u'|' + parFinestra->LListaArxius->Cells(2, fila) + u'|'
                         + parFinestra->LListaArxius->Cells(3, fila));
        return files;
    }
    // Opens the window as the bar does and runs parProva inside its exec(), then closes it.
    void AmbFinestra(const std::function<void(TM61ANEXF*)>& parProva, int parMode = 0)
    {
        // Set once the handler has run to the point of closing. Without it, a window that never
        // opened would skip all the checks in parProva and the test would still pass.
        bool provat = false;
        ResponModal("TM61ANEXF", [&](QWidget* parModal) {
            auto* finestra = qobject_cast<TM61ANEXF*>(parModal);
            ASSERT_NE(finestra, nullptr);
            parProva(finestra);
            provat = true;
            // Ends the window's exec(), which lets MostraAnnexosRegistre below return.
            finestra->M61BotoSalir->click();
        });
        // Blocks until the window closes, so the handler has to be registered first and may
        // capture this function's locals by reference.
        MostraAnnexosRegistre(&taula_, nullptr, parMode, 0);
        EXPECT_TRUE(provat);
    }
    // The next message answered with OK (or Yes); its text returned through parText.
    static void RespostaMissatge(QString* parText, bool parSi = false, const QString& parCaptura = {})
    {
        // This function returns before the message appears, so the arguments are captured by
        // value. parText stays a pointer to the caller's string, which must still exist when the
        // message is answered.
        ResponModal("TM61FDLG", [parText, parSi, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *parText = dialeg->Texto->toPlainText();
            // The picture is taken before the click that answers the message.
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            (parSi ? static_cast<QAbstractButton*>(dialeg->Yes) : static_cast<QAbstractButton*>(dialeg->Ok))->click();
        });
    }

    // GoogleTest builds a new fixture for each test, so no test sees the table state of another.
    TM61Taula taula_;
};

TEST_F(AttachmentsWindow, ListsTheRecordImageAndItsDocumentsTheCompanysFirst)
{
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        CapturaFinestra(parFinestra, QStringLiteral("anexos_registro_antiguo"));
        // Shown on its first row, the record image: open, export and delete are at hand.
        EXPECT_EQ(parFinestra->FilaActual, 1);
        EXPECT_TRUE(parFinestra->M61BotoAceptar->isEnabled());
        EXPECT_TRUE(parFinestra->BotoF4->isEnabled());
        EXPECT_EQ(parFinestra->width(), 836);
        EXPECT_GE(parFinestra->height(), 489);
        const QStringList files = Files(parFinestra);
        // Five files give three rows: the image, one Contrato for the two files of that name, and
        // the long document. The other record's file is left out.
        ASSERT_EQ(files.size(), 3);
        EXPECT_EQ(files[0], QStringLiteral("Imagen del registro|.JPG|1"));
        EXPECT_EQ(files[1], QStringLiteral("Contrato|.PDF|1"));  // the company's hides every company's
        // The 86 characters kept are all N's. The file ends in ".docx", but the extension is
        // listed in capitals.
        EXPECT_EQ(files[2], kLlargANEXT.left(86) + QStringLiteral("|.DOCX|0"));
        // Column 1 is the file's date, today because SetUp has just written it.
        EXPECT_EQ(parFinestra->LListaArxius->Cells(1, 2), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(parFinestra->BuscaFila(QStringLiteral("Contrato")), 2);
        // A name that is not listed gives the row after the last one: the rows are 1 to 3, so the
        // answer is 4. Callers must not take it for a row with data.
        EXPECT_EQ(parFinestra->BuscaFila(QStringLiteral("Otro")), 4);
        // On the image row: load and turn into a document; no document to use as image.
        parFinestra->LListaArxius->VesACella(0, 1);
        EXPECT_EQ(parFinestra->FilaActual, 1);
        EXPECT_TRUE(parFinestra->BotoImagenALista->isVisible());
        EXPECT_TRUE(parFinestra->BotoF3->isEnabled());
        EXPECT_TRUE(parFinestra->M61BotoDEL->isEnabled());
        parFinestra->LListaArxius->VesACella(0, 2);
        EXPECT_FALSE(parFinestra->BotoImagenALista->isVisible());
        EXPECT_FALSE(parFinestra->BotoUsarImagenEnFicha->isEnabled());  // a PDF is no picture
        EXPECT_FALSE(parFinestra->BotoF3->isEnabled());
        EXPECT_TRUE(parFinestra->M61BotoAceptar->isEnabled());
    });
}

TEST_F(AttachmentsWindow, DeletesALongNamedDocumentAndLetsEveryCompanysImageStay)
{
    // Leaves the record with a picture shared by every company. The company's JPG has to go, since
    // it would hide the BMP and the list would show "|.JPG|1".
    Escriu(QStringLiteral("TXCLIA$M1$EB.BMP"));
    QFile::remove(Img(QStringLiteral("TXCLI$Z001$$A$M1$EB.JPG")));
    QString pregunta;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        ASSERT_EQ(Files(parFinestra).value(0), QStringLiteral("Imagen del registro|.BMP|0"));
        // The name past the 86 characters shown is found again and goes.
        parFinestra->LListaArxius->VesACella(0, 3);
        RespostaMissatge(&pregunta);
        // The key goes to the window, not to the grid, and the question opens inside this call, so
        // its answer is registered on the line before.
        QTest::keyClick(parFinestra, Qt::Key_Delete);
        EXPECT_EQ(pregunta, QStringLiteral("¿Desea suprimir el documento anexo?"));
        EXPECT_FALSE(QFile::exists(Img(QStringLiteral("TXCLIA$M1$EB$$") + kLlargANEXT + QStringLiteral(".docx"))));
        // The image row and Contrato are left.
        EXPECT_EQ(Files(parFinestra).size(), 2);
        // Every company's picture stays for the others; the record lets go of it.
        parFinestra->LListaArxius->VesACella(0, 1);
        RespostaMissatge(&pregunta);
        parFinestra->M61BotoDEL->click();
        EXPECT_EQ(pregunta, QStringLiteral("¿Desea suprimir la imagen del registro?"));
        // The image row stays in the list without a picture, with an empty extension and 0, so the
        // documents keep their row numbers.
        EXPECT_EQ(Files(parFinestra).value(0), QStringLiteral("Sin imagen||0"));
        EXPECT_FALSE(parFinestra->M61BotoDEL->isEnabled());
    });
    // Only the link from the record was cut; the shared file is still on disk.
    EXPECT_TRUE(QFile::exists(Img(QStringLiteral("TXCLIA$M1$EB.BMP"))));
    // Closed first so that another process reads the finished file.
    taula_.Close();
    // The field is read back with python3-dbf, independently of the table class that wrote it.
    // strip() removes the padding of the fixed-width field.
    ProcesPython lectura;
    lectura.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1]);t.open()\nprint(repr(t[0].c_imagen.strip()))"),
                   CamiLocal(QStringLiteral("C:\\VELTR\\TXCLI01.DBF"))});
    ASSERT_TRUE(lectura.waitForFinished());
    // Checked before the result, so that a Python error shows its own text instead of a bare
    // mismatch.
    EXPECT_EQ(lectura.readAllStandardError().toStdString(), std::string());
    // repr() of an empty string prints two quotes, which tells a blank field from a script that
    // printed nothing.
    EXPECT_EQ(lectura.readAllStandardOutput().trimmed(), QByteArray("''"));
}

TEST_F(AttachmentsWindow, InsAddsADocumentForThisCompanyDatedAtNoon)
{
    // Kept outside the image folder, so that the copy and its source can be checked apart.
    const QString origen = CamiLocal(QStringLiteral("C:\\ORIGEN\\factura.pdf"));
    QDir().mkpath(QFileInfo(origen).absolutePath());
    QFile fitxer(origen);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("%PDF factura");
    fitxer.close();
    QString avis;
    QStringList files;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        ResponModal("TM61ANEX1F", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM61ANEX1F*>(parModal);
            EXPECT_EQ(dialeg->Titol->text(), QStringLiteral("Incorporar Documento Anexo"));
            // A new document is offered for every company (0); the test picks this company (1)
            // below.
            EXPECT_EQ(dialeg->Localizacion->ItemIndex(), 0);
            dialeg->NomDoc->setText(origen);
            // The two-digit year is read as 2026, as the file's date at the end confirms.
            dialeg->DataF->setText(QStringLiteral("15/03/26"));
            dialeg->Localizacion->PosaItemIndex(1);
            // No name: refused, the dialog stays.
            RespostaMissatge(&avis);
            // The refusal opens on top of the dialog and is answered within this click, so avis is
            // already filled on the next line.
            dialeg->Aceptar->click();
            EXPECT_EQ(avis, QStringLiteral("Indique el nombre con el que constará."));
            EXPECT_TRUE(dialeg->isVisible());
            // The space and the slash are there on purpose: they become $N and $E in the stored
            // name, giving "Factura$N2026$E1", and the list turns them back.
            dialeg->NomConst->setText(QStringLiteral("Factura 2026/1"));
            CapturaFinestra(dialeg, QStringLiteral("anexo_nuevo_documento"));
            dialeg->Aceptar->click();
        });
        QTest::keyClick(parFinestra, Qt::Key_Insert);
        files = Files(parFinestra);
        // The window moves to the document just added, wherever the sorting puts it.
        EXPECT_EQ(parFinestra->LListaArxius->Cells(0, parFinestra->FilaActual), QStringLiteral("Factura 2026/1"));
    });
    EXPECT_TRUE(files.contains(QStringLiteral("Factura 2026/1|.PDF|1"))) << files.join(u',').toStdString();
    // The stored name keeps the source's small ".pdf", although the list shows ".PDF".
    const QString guardat = Img(QStringLiteral("TXCLI$Z001$$A$M1$EB$$Factura$N2026$E1.pdf"));
    ASSERT_TRUE(QFile::exists(guardat));
    EXPECT_EQ(QFileInfo(guardat).lastModified(), QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    // The document was copied in, not moved.
    EXPECT_TRUE(QFile::exists(origen));
}

TEST_F(AttachmentsWindow, OkOpensTheDocumentOrTellsThatNoProgramReadsIt)
{
    QString avis;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        parFinestra->LListaArxius->VesACella(0, 2);
        // The offscreen desktop associates no program with anything.
        RespostaMissatge(&avis, false, QStringLiteral("anexo_sin_aplicacion"));
        // Return does the same as the accept button: it opens the document of the current row.
        QTest::keyClick(parFinestra, Qt::Key_Return);
        // The message names the extension without its dot.
        EXPECT_EQ(avis, QStringLiteral("No hay aplicación para leer ficheros PDF."));
    });
}

TEST_F(AttachmentsWindow, ShiftF4ExportsAddingTheExtensionAndOpensTheCopy)
{
    const QString desti = CamiLocal(QStringLiteral("C:\\EXPORT\\")) + QLatin1Char('/');
    QDir().mkpath(desti);
    QString avis;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        parFinestra->LListaArxius->VesACella(0, 2);
        // Qt's file dialog is recognised by its class name, like the program's own windows.
        ResponModal("QFileDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            EXPECT_EQ(dialeg->objectName(), QStringLiteral("ExportDialog"));
            EXPECT_EQ(dialeg->windowTitle(), QStringLiteral("Exportar Documento Anexo"));
            // The proposal is the name as listed plus the stored extension, not the encoded file
            // name.
            EXPECT_EQ(QFileInfo(dialeg->selectedFiles().value(0)).fileName(), QStringLiteral("Contrato.PDF"));
            dialeg->setDirectory(desti);
            // "fileNameEdit" is the object name Qt gives the line edit of its own, non-native file
            // dialog.
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(QStringLiteral("contrato_cliente"));
            // Registered before accepting, because the message about the opened copy comes once
            // the file dialog has closed.
            RespostaMissatge(&avis);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialeg, "accept");
        });
        QTest::keyClick(parFinestra, Qt::Key_F4, Qt::ShiftModifier);
    });
    // The name without a dot takes the stored extension; the copy is this company's file.
    QFile copia(desti + QStringLiteral("contrato_cliente.PDF"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("dades de prova"));
    // Shift opened the exported copy: the offscreen desktop has no program for it.
    EXPECT_EQ(avis, QStringLiteral("No hay aplicación para leer ficheros PDF."));
}

TEST_F(AttachmentsWindow, F4ProposesTheImageUnderItsCodeAsOneFileName)
{
    QString propost;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        parFinestra->LListaArxius->VesACella(0, 1);
        ResponModal("QFileDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            // fileName() keeps what follows the last slash. Had the code's slash stayed in the
            // proposal, this would give "B.JPG" and not "A-1 B.JPG".
            propost = QFileInfo(dialeg->selectedFiles().value(0)).fileName();
            // Cancelled, since only the proposed name matters here.
            QMetaObject::invokeMethod(dialeg, "reject");
        });
        QTest::keyClick(parFinestra, Qt::Key_F4);
    });
    // The code "A-1/B" names no folder "A-1".
    EXPECT_EQ(propost, QStringLiteral("A-1 B.JPG"));
}

TEST_F(AttachmentsWindow, F3LoadsAJpgThatTakesThePlaceOfTheBmp)
{
    // Starts from a shared BMP alone, so the new picture differs from the old one in extension and
    // cannot simply overwrite it.
    QFile::remove(Img(QStringLiteral("TXCLI$Z001$$A$M1$EB.JPG")));
    Escriu(QStringLiteral("TXCLIA$M1$EB.BMP"));
    const QString origen = CamiLocal(QStringLiteral("C:\\ORIGEN\\fachada.jpg"));
    QDir().mkpath(QFileInfo(origen).absolutePath());
    QFile foto(origen);
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write("JPEG fachada");
    foto.close();
    QString pregunta;
    QStringList files;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        parFinestra->LListaArxius->VesACella(0, 1);
        ResponModal("TM61ANEX1F", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM61ANEX1F*>(parModal);
            // For the image the dialog asks neither name nor date: the name follows from the
            // record's code.
            EXPECT_FALSE(dialeg->NomConst->isVisible());
            EXPECT_FALSE(dialeg->DataF->isVisible());
            dialeg->NomDoc->setText(origen);
            CapturaFinestra(dialeg, QStringLiteral("anexo_cargar_imagen"));
            // This question is answered with Yes, unlike the deletion questions, which take OK.
            RespostaMissatge(&pregunta, true);
            dialeg->Aceptar->click();
        });
        QTest::keyClick(parFinestra, Qt::Key_F3);
        files = Files(parFinestra);
    });
    EXPECT_EQ(pregunta, QStringLiteral("Ya tiene una imagen. ¿Desea sustituirla?"));
    // The location was left untouched, so the picture stays every company's (0).
    EXPECT_EQ(files.value(0), QStringLiteral("Imagen del registro|.JPG|0"));
    QFile cargada(CamiLocalExistent(QStringLiteral("C:\\VELTR\\IMG\\TXCLIA$M1$EB.JPG")));
    ASSERT_TRUE(cargada.open(QIODevice::ReadOnly));
    // The bytes show that the chosen file was loaded.
    EXPECT_EQ(cargada.readAll(), QByteArray("JPEG fachada"));
    // The old BMP must go, or the record would have two pictures at the same level.
    EXPECT_FALSE(ExisteixFitxer(QStringLiteral("C:\\VELTR\\IMG\\TXCLIA$M1$EB.BMP"), true));
}

TEST_F(AttachmentsWindow, DocumentsBecomeTheImageAndMoveBetweenCompanies)
{
    // A picture document, so that it can become the record's image, which a PDF cannot.
    Escriu(QStringLiteral("TXCLIA$M1$EB$$Plano.JPG"));
    QStringList despresUsar, despresRenom, despresLocalitzacio;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        // Every company's picture used as record image: copied, it stays in the list.
        const int plano = parFinestra->BuscaFila(QStringLiteral("Plano"));
        parFinestra->LListaArxius->VesACella(0, plano);
        ASSERT_TRUE(parFinestra->BotoUsarImagenEnFicha->isEnabled());
        QTest::keyClick(parFinestra, Qt::Key_F);
        despresUsar = Files(parFinestra);
        // Renaming every company's document into this company's copies it.
        parFinestra->LListaArxius->VesACella(0, parFinestra->BuscaFila(QStringLiteral("Plano")));
        // The renaming reuses the dialog for new documents without its file field and with the
        // current name filled in.
        ResponModal("TM61ANEX1F", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM61ANEX1F*>(parModal);
            EXPECT_FALSE(dialeg->NomDoc->isVisible());
            EXPECT_EQ(dialeg->NomConst->text(), QStringLiteral("Plano"));
            dialeg->NomConst->setText(QStringLiteral("Plano planta"));
            // Moves the document from every company (0) to this one (1).
            dialeg->Localizacion->PosaItemIndex(1);
            dialeg->Aceptar->click();
        });
        // Called directly, not through a key or a button.
        parFinestra->RenombrarClick();
        despresRenom = Files(parFinestra);
        // This company's image moved to every company: the company file goes.
        parFinestra->LListaArxius->VesACella(0, 1);
        ResponModal("TM61ANEX1F", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM61ANEX1F*>(parModal);
            EXPECT_EQ(dialeg->Titol->text(), QStringLiteral("Localización de la Imagen"));
            EXPECT_EQ(dialeg->Localizacion->ItemIndex(), 1);
            CapturaFinestra(dialeg, QStringLiteral("anexo_localizacion"));
            dialeg->Localizacion->PosaItemIndex(0);
            QString pregunta;
            // Step one left a shared JPG for this record, so the move meets a picture already in
            // place and the question is answered Yes. The text is not checked, so a local string
            // is enough.
            RespostaMissatge(&pregunta, true);
            dialeg->Aceptar->click();
        });
        parFinestra->CambiarLocalizacionClick();
        despresLocalitzacio = Files(parFinestra);
    });
    EXPECT_EQ(despresUsar.value(0), QStringLiteral("Imagen del registro|.JPG|1"));  // this company's JPG still hides it
    EXPECT_TRUE(despresUsar.contains(QStringLiteral("Plano|.JPG|0")));
    EXPECT_TRUE(QFile::exists(Img(QStringLiteral("TXCLIA$M1$EB.JPG"))));
    // Both names are listed after the renaming: the new one as this company's and "Plano" still as
    // every company's, so the other companies lose nothing.
    EXPECT_TRUE(despresRenom.contains(QStringLiteral("Plano planta|.JPG|1"))) << despresRenom.join(u',').toStdString();
    EXPECT_TRUE(despresRenom.contains(QStringLiteral("Plano|.JPG|0")));
    EXPECT_TRUE(QFile::exists(Img(QStringLiteral("TXCLI$Z001$$A$M1$EB$$Plano$Nplanta.JPG"))));
    // The same row goes from 1 to 0 once the company's file no longer hides the shared one.
    EXPECT_EQ(despresLocalitzacio.value(0), QStringLiteral("Imagen del registro|.JPG|0"));
    EXPECT_FALSE(QFile::exists(Img(QStringLiteral("TXCLI$Z001$$A$M1$EB.JPG"))));
}

TEST_F(AttachmentsWindow, SortingByDateKeepsTheImageRowFirst)
{
    Escriu(QStringLiteral("TXCLIA$M1$EB$$Acta.PDF"));
    // Dated well before the other files, which SetUp wrote today, so its place in either order is
    // certain.
    PosaDataFitxer(QStringLiteral("C:\\VELTR\\IMG\\TXCLIA$M1$EB$$Acta.PDF"), 0, true, QDateTime(QDate(2020, 1, 2), QTime(12, 0)));
    QStringList ascendent, descendent;
    AmbFinestra([&](TM61ANEXF* parFinestra) {
        // Column 1 is the date. The first click on its title sorts upwards and the second
        // downwards.
        parFinestra->LListaArxius->OnTitolClick(1);
        ascendent = Files(parFinestra);
        parFinestra->LListaArxius->OnTitolClick(1);
        descendent = Files(parFinestra);
        EXPECT_EQ(parFinestra->LListaArxius->OnInformaSiColumnaOrdenada(1), TW17TipusOrdreSGrid::tosg_Descendent);
    });
    ASSERT_EQ(ascendent.size(), 4);
    EXPECT_EQ(ascendent[0], QStringLiteral("Imagen del registro|.JPG|1"));
    EXPECT_EQ(ascendent[1], QStringLiteral("Acta|.PDF|0"));
    EXPECT_EQ(descendent[0], QStringLiteral("Imagen del registro|.JPG|1"));
    // Acta goes from first document to last. The two between share today's date, so their order is
    // not checked.
    EXPECT_EQ(descendent[3], QStringLiteral("Acta|.PDF|0"));
}

TEST_F(AttachmentsWindow, FixedColoursForEveryCompanyReplaceThisCompanysPicture)
{
    QStringList files;
    AmbFinestra(
        [&](TM61ANEXF* parFinestra) {
            // The fixed-colour button is checked with the window opened in mode 2, passed as the
            // last argument of AmbFinestra.
            ASSERT_TRUE(parFinestra->BotoColorFixeTPV->isVisible());
            ResponModal("TM61ANEX2F", [&](QWidget* parModal) {
                auto* dialeg = static_cast<TM61ANEX2F*>(parModal);
                EXPECT_EQ(dialeg->TextMostra, QStringLiteral("A$M1$EB"));
                // Starts at this company (1), where the record's present picture is.
                EXPECT_EQ(dialeg->Localizacion->ItemIndex(), 1);
                // Both colour dialogs have the same class, so each answer is registered just
                // before the key that opens its dialog: F for the background, T for the text.
                ResponModal("QColorDialog", [](QWidget* parColor) {
                    auto* colors = static_cast<QColorDialog*>(parColor);
                    colors->setCurrentColor(QColor(0x10, 0x20, 0xC0));
                    QMetaObject::invokeMethod(colors, "accept");
                });
                QTest::keyClick(dialeg, Qt::Key_F);
                ResponModal("QColorDialog", [](QWidget* parColor) {
                    auto* colors = static_cast<QColorDialog*>(parColor);
                    colors->setCurrentColor(QColor(Qt::white));
                    QMetaObject::invokeMethod(colors, "accept");
                });
                QTest::keyClick(dialeg, Qt::Key_T);
                // The number holds blue in the high byte and red in the low one: red 0x10, green
                // 0x20 and blue 0xC0 give 0xC02010. White reads the same either way, so the
                // background is what proves the order.
                EXPECT_EQ(dialeg->ColorFons, 0xC02010u);
                EXPECT_EQ(dialeg->ColorText, 0xFFFFFFu);
                const QImage mostra = dialeg->Preview->pixmap().toImage();
                // Pixel (3, 3) lies inside the sample and has the background colour, while the
                // corner belongs to its black border.
                EXPECT_EQ(QColor(mostra.pixel(3, 3)), QColor(0x10, 0x20, 0xC0));
                EXPECT_EQ(QColor(mostra.pixel(0, 0)), QColor(Qt::black));
                CapturaFinestra(dialeg, QStringLiteral("anexo_color_fijo"));
                dialeg->Localizacion->PosaItemIndex(0);
                dialeg->Aceptar->click();
            });
            QTest::keyClick(parFinestra, Qt::Key_C);
            files = Files(parFinestra);
        },
        2);
    // The image row changes its caption to "Color fijo" when the BMP holds fixed colours instead
    // of a photo.
    EXPECT_EQ(files.value(0), QStringLiteral("Color fijo|.BMP|0"));
    quint32 fons = 0, text = 0;
    // Reads both colours back from the BMP itself, so they survive the closing of the window.
    ASSERT_TRUE(LlegeixColorFix(QStringLiteral("C:\\VELTR\\IMG\\TXCLIA$M1$EB.BMP"), fons, text));
    EXPECT_EQ(fons, 0xC02010u);
    EXPECT_EQ(text, 0xFFFFFFu);
    // This company's picture would have hidden the colours: it went after they were written.
    EXPECT_FALSE(ExisteixFitxer(QStringLiteral("C:\\VELTR\\IMG\\TXCLI$Z001$$A$M1$EB.JPG"), true));
}

}  // namespace
