// The old mail window's text and attachments, reached from the old program's start and the main
// window's "Correspondencia" item: files of the text library chosen with the attachment button
// (another user's file refused, the others attached, the first RTF shown without extension),
// DEL on the attachments, RTF files handed in as a template (merge fields: an attachment without
// a question; a plain letter: the message text when the user says so), the toolbar and pictures.

#include "OldProgramSteps.h"
#include "MailWindowSteps.h"

#include "DataServer.h"
#include "M61ADJ.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

// Separates the visible name from the rest of an attachment entry. The tests read the name with
// section(kCodi4, 0, 0), which gives the whole entry when the character is missing.
const QChar kCodi4 = QChar(4);

// An answer to a modal window has to be registered before the click or call that shows it, because
// the test goes on only when that window has closed. Results are then read from the mail window's
// own controls.
class MailWindowText : public OldProgramLogin {
protected:
    // Library files can be written as soon as this is done, before any login: CarpetaTextos only
    // needs M61GLOB.
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
    }
    void TearDown() override
    {
        // Pending answers go first, so one left over by a test that stopped early cannot act on a
        // window shown while closing.
        OblidaRespostesModals();
        // M61MAILEF is null when the test ended before the mail window was opened.
        if (M61MAILEF)
            M61MAILEF->close();
        // Events queued by the close run while the base fixture still stands.
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // User A logged in: not the supervisor, who is the users file's first user.
    TM61MAILTF* ObreCorreu()
    {
        // A failed login passes through as null: ObreCorreuEnviament records the failure and
        // returns null, so a test only has to ASSERT on the window it gets.
        return ObreCorreuEnviament(EntraUsuariA());
    }

    // The text library's folder, as the file choice opens it.
    static QString CarpetaTextos() { return CamiLocal(M61GLOB->CarpetaDadesComunes + QStringLiteral("TEXTOS\\")); }
    static QString EscriuFitxer(const QString& parNom, const QByteArray& parContingut)
    {
        // WriteOnly replaces a file of the same name left by another test. The file is closed when
        // the function returns, so its contents are on disk before the program reads it.
        QDir().mkpath(CarpetaTextos());
        const QString ruta = QDir(CarpetaTextos()).filePath(parNom);
        QFile fitxer(ruta);
        fitxer.open(QIODevice::WriteOnly);
        fitxer.write(parContingut);
        return ruta;
    }
    // \'f1 is the ñ of the Windows Latin code page, so the letter reads "Muy señores nuestros:"
    // once loaded, which also checks the decoding of escaped letters.
    static QByteArray CartaRTF() { return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Muy se\\'f1ores nuestros:\\par}"; }
    // Differs from CartaRTF in its MERGEFIELD, which is what makes CarregaPlantilla attach the
    // file instead of asking about it.
    static QByteArray PlantillaRTF()
    {
        return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Estimado "
               "{\\field{\\*\\fldinst MERGEFIELD 0030C_NOMBRE}{\\fldrslt C_NOMBRE}}:\\par}";
    }
    // Expected messages are looked up by number in the program's own texts, so the tests do not
    // repeat their wording.
    static QString Texte(int parNumero) { return M61GLOB->Texte(parNumero).trimmed(); }

    // The file dialog answered with the files of the text library given.
    static void TriaFitxers(const QStringList& parNoms, QString* parCarpeta = nullptr)
    {
        // Only registers the answer: the body runs later, when the dialog shows. The names are
        // copied into it, but parCarpeta is a plain pointer, so the caller's string must live
        // until then.
        ResponModal("QFileDialog", [parNoms, parCarpeta](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            // Read before anything is typed, so it is the folder the program itself opened the
            // dialog in.
            if (parCarpeta)
                *parCarpeta = dialeg->directory().absolutePath();
            // This is the name field of Qt's own file dialog; a native dialog has no such child.
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QStringList cites;
            // Several names are typed as the dialog expects them, each in quotes with a blank
            // between: "Carta.RTF" "Tarifas.pdf". A single name goes in without quotes.
            for (const QString& n : parNoms)
                cites << QLatin1Char('"') + n + QLatin1Char('"');
            if (nom)
                nom->setText(parNoms.size() == 1 ? parNoms.first() : cites.join(QLatin1Char(' ')));
            // accept is a protected slot of QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialeg, "accept");
        });
    }
};

// Three files are chosen and one is refused, so one message and two entries must come out; the
// refusal must not stop the files after it.
TEST_F(MailWindowText, TheAttachmentButtonRefusesAnotherUsersFileAndAttachesTheRest)
{
    EscriuFitxer(QStringLiteral("B_Privada.RTF"), CartaRTF());
    EscriuFitxer(QStringLiteral("Carta.RTF"), CartaRTF());
    EscriuFitxer(QStringLiteral("Tarifas.pdf"), "%PDF-1.4\n%%EOF\n");
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    QString carpeta;
    // The refusal only means something for an ordinary user, so the test stops here if the login
    // gave supervisor rights.
    ASSERT_FALSE(M61GLOB->UsuariSupervisor);
    TriaFitxers({QStringLiteral("B_Privada.RTF"), QStringLiteral("Carta.RTF"), QStringLiteral("Tarifas.pdf")}, &carpeta);
    RespostaMissatge();
    finestra->EditAdjunts->setFocus();
    QCoreApplication::processEvents();
    finestra->BotoAdjunt->click();
    QCoreApplication::processEvents();
    OblidaRespostesModals();
    // Compared as QDir, so two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(carpeta), QDir(CarpetaTextos()));
    // The whole list is compared: one refused file gives exactly one message.
    EXPECT_EQ(fMissatges, QStringList{Texte(1342)});
    const QStringList entrades = finestra->EditAdjunts->Elements();
    ASSERT_EQ(entrades.size(), 2);
    // The RTF file loses its extension in the visible name, while the PDF keeps it.
    EXPECT_EQ(entrades.at(0).section(kCodi4, 0, 0), QStringLiteral("Carta"));
    EXPECT_EQ(entrades.at(1).section(kCodi4, 0, 0), QStringLiteral("Tarifas.pdf"));
    // The index counts attached entries, not chosen files: Tarifas.pdf was the third choice but is
    // entry 1, as the refused file takes no place.
    EXPECT_EQ(QFileInfo(finestra->DonaRutaAdjunt(1)).fileName(), QStringLiteral("Tarifas.pdf"));
    CapturaFinestra(M61MAILEF, QStringLiteral("mail_window_attachments"));

    // DEL on the attachments takes the selected one away.
    finestra->EditAdjunts->setFocus();
    QCoreApplication::processEvents();
    // Entry 0 is deselected explicitly, so DEL can only take entry 1 and "Carta" must remain.
    finestra->EditAdjunts->PosaSeleccionat(0, false);
    finestra->EditAdjunts->PosaSeleccionat(1, true);
    // The DEL handler is called directly, without a key press, so the window must already have
    // noted that the attachments hold the focus.
    ASSERT_EQ(finestra->CodiFocus, 13);
    finestra->M61BotoDELClick();
    ASSERT_EQ(finestra->EditAdjunts->Elements().size(), 1);
    EXPECT_EQ(finestra->EditAdjunts->Elements().first().section(kCodi4, 0, 0), QStringLiteral("Carta"));
}

TEST_F(MailWindowText, DelOnAListingTakesItsNumberedCopiesAway)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    // A listing's F2 leaves the document under the queue's name, its pages numbered after it.
    const QString base = CamiLocal(DonaNomTemporalCua());
    // With an empty base the files below would be named just ".001" and so on, in the current
    // folder.
    ASSERT_FALSE(base.isEmpty());
    // Two pages of the listing, one piece of its cover sheet and one attached file, all sharing
    // the same base name.
    for (const char* extensio : {".001", ".002", ".C01", ".ADJ01"}) {
        QFile copia(base + QLatin1String(extensio));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write("x");
    }
    // The first entry holds the bare queue name, which is not itself a file here: DEL has to find
    // .001 and .002 from it. The second entry names its .ADJ01 file in full.
    finestra->AfegeixAdjunt(QStringLiteral("Documento.PDF"), {DonaNomTemporalCua()});
    finestra->AfegeixAdjunt(QStringLiteral("Anexo.PDF"), {DonaNomTemporalCua() + QStringLiteral(".ADJ01")});
    finestra->EditAdjunts->setFocus();
    QCoreApplication::processEvents();
    finestra->EditAdjunts->PosaSeleccionat(0, true);
    finestra->EditAdjunts->PosaSeleccionat(1, true);
    ASSERT_EQ(finestra->CodiFocus, 13);
    finestra->M61BotoDELClick();
    EXPECT_TRUE(finestra->EditAdjunts->Elements().isEmpty());
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".001")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".002")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".ADJ01")));
    // The cover sheet's pieces are not copies of the listing.
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".C01")));
    // DEL leaves this piece, so the test removes it itself.
    QFile::remove(base + QStringLiteral(".C01"));
}

TEST_F(MailWindowText, ATemplateWithMergeFieldsIsAttachedWithoutAQuestion)
{
    // The leading A_ belongs to the logged-in user; the visible name and the subject below come
    // out as "Saludo", without prefix or extension.
    const QString plantilla = EscriuFitxer(QStringLiteral("A_Saludo.RTF"), PlantillaRTF());
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    // The list is emptied and an answer prepared, so an unexpected question would be recorded for
    // the check below.
    fMissatges.clear();
    RespostaMissatge();
    EXPECT_TRUE(finestra->CarregaPlantilla(M61MAILEF, finestra, plantilla));
    OblidaRespostesModals();
    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(finestra->EditAdjunts->Elements().size(), 1);
    EXPECT_EQ(finestra->EditAdjunts->Elements().first().section(kCodi4, 0, 0), QStringLiteral("Saludo"));
    // The entry points to the library file itself, not to a copy.
    EXPECT_EQ(finestra->DonaRutaAdjunt(0), plantilla);
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Saludo"));
    EXPECT_TRUE(finestra->EsTextBuit());
}

TEST_F(MailWindowText, APlainLetterBecomesTheMessageTextWhenTheUserSaysSo)
{
    const QString carta = EscriuFitxer(QStringLiteral("Carta.RTF"), CartaRTF());
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    QString pregunta;
    // The question's text is kept before Yes is pressed, while the dialog is still there.
    // Capturing by reference is enough because the dialog shows during the CarregaPlantilla call.
    ResponModal("TM61FDLG", [&pregunta](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        pregunta = dialeg->Texto->toPlainText();
        dialeg->Yes->click();
    });
    EXPECT_TRUE(finestra->CarregaPlantilla(M61MAILEF, finestra, carta));
    // The two texts may break their lines differently, so each run of white space is folded into
    // one blank before comparing.
    EXPECT_EQ(pregunta.simplified(), Texte(1446).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified());
    EXPECT_EQ(finestra->RTFEdit->toPlainText().trimmed(), QStringLiteral("Muy señores nuestros:"));
    EXPECT_TRUE(finestra->EditAdjunts->Elements().isEmpty());
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Carta"));
    // A name that is no RTF file is not taken.
    EXPECT_FALSE(finestra->CarregaPlantilla(M61MAILEF, finestra, QStringLiteral("/tmp/Carta.doc")));
}

TEST_F(MailWindowText, TheToolbarFormatsTheTextAndInsertsPictures)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    auto* negreta = finestra->PanellEines->findChild<QToolButton*>(QStringLiteral("BotoNEGRETA"));
    ASSERT_NE(negreta, nullptr);
    EXPECT_FALSE(negreta->toolTip().isEmpty());
    EXPECT_FALSE(negreta->toolTip().contains(QLatin1Char('=')));
    finestra->RTFEdit->setFocus();
    QTest::keyClicks(finestra->RTFEdit, QStringLiteral("Importe"));
    finestra->RTFEdit->selectAll();
    negreta->click();
    EXPECT_EQ(finestra->RTFEdit->textCursor().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(finestra->RTFEdit->RTF().contains("\\b"));

    // A JPEG picture chosen with the picture button goes into the RTF text as JPEG.
    QImage imatge(40, 20, QImage::Format_RGB32);
    imatge.fill(Qt::red);
    const QString jpeg = QDir(CarpetaTextos()).filePath(QStringLiteral("logo.jpg"));
    QDir().mkpath(CarpetaTextos());
    ASSERT_TRUE(imatge.save(jpeg, "JPEG"));
    // The answer sets the folder itself, so it does not depend on where the picture dialog opens.
    ResponModal("QFileDialog", [jpeg](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        EXPECT_EQ(dialeg->nameFilters().size(), 3);
        dialeg->selectNameFilter(dialeg->nameFilters().value(1));
        dialeg->setDirectory(QFileInfo(jpeg).absolutePath());
        if (auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nom->setText(QFileInfo(jpeg).fileName());
        QMetaObject::invokeMethod(dialeg, "accept");
    });
    // Drops the selection made by selectAll above; otherwise the picture would replace "Importe".
    finestra->RTFEdit->moveCursor(QTextCursor::End);
    auto* grafic = finestra->PanellEines->findChild<QToolButton*>(QStringLiteral("BotoGRAFICO"));
    ASSERT_NE(grafic, nullptr);
    // A click on a disabled button does nothing, so this tells a disabled button apart from a
    // failed insertion.
    ASSERT_TRUE(grafic->isEnabled());
    grafic->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->RTFEdit->RTF().contains("\\jpegblip"));
    // Qt stands an inline picture in the plain text as the object replacement character.
    EXPECT_TRUE(finestra->RTFEdit->toPlainText().contains(QChar::ObjectReplacementCharacter));
    CapturaFinestra(M61MAILEF, QStringLiteral("mail_window_toolbar"));
}

}  // namespace
