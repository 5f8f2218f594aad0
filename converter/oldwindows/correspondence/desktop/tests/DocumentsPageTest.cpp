// The correspondence window's "Archivos" page after the old program's start: the documents of the
// folder the user's memory file names, listed by access (another user's private one hidden, his
// restricted one shown but not to be renamed, deleted or saved), INS on the empty row (a blank A4
// document) and on a document (a copy dated as chosen), a name with "." refused, a rename of the
// letter case only, the delete, the lock of a document another instance edits, and the search by
// name and content through the subfolders in name order.

#include "CorrespondenceWindowSteps.h"

#include "ListingSteps.h"

#include "DocumentLinks.h"
#include "DocumentLocks.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61DOCS.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61MAILBF.h"
#include "M61MAILEF1.h"
#include "M61RTFED.h"
#include "M61SGRID.h"
#include "RichTextControl.h"

#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

namespace {

// Works the "Archivos" page with keys and buttons over real files, then compares the grid, the
// messages and the folder on disk. ObreArchivos prepares the folder and the user's memory file
// before it opens the window, because the page takes its folder from that file. VesA then puts the
// cursor on a document, and the cursor's row decides what a key or button acts on. Dialogs are
// modal, so their answers are queued before the action that opens them, and the action returns
// once they are closed.
const char* const kCarpetaDocumentsProva = "C:\\VELTR\\CARTAS\\";

// File names carry the access: "A!NAME" is user A's restricted document, "B_NAME" a private one of
// B, and a plain name belongs to everybody. The grid shows the name in column 0, the date in
// column 1 and the prefix in column 2.
class DocumentsPage : public CorrespondenceWindowSteps {
protected:
    TVigilantModalsLlistat vigilant_;
    // An empty name gives the folder itself, which the rename test uses to list its files.
    static QString Local(const QString& parNom) { return CamiLocal(QString::fromLatin1(kCarpetaDocumentsProva) + parNom); }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void. A failure
    // ends the helper but not the test that called it.
    static void Document(const QString& parNom, const QByteArray& parText, const QDate& parData = QDate(2026, 3, 2))
    {
        // QFile::open creates no folders, so "ZETA\AVISO.RTF" needs its subfolder made first.
        QDir().mkpath(QFileInfo(Local(parNom)).path());
        QFile fitxer(Local(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + parText + "\\par}");
        fitxer.close();
        // setFileTime needs an open file, and the text must already be on disk, or the later write
        // would replace the date. ReadWrite reopens the file without emptying it.
        ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
        fitxer.setFileTime(QDateTime(parData, QTime(9, 0)), QFileDevice::FileModificationTime);
    }
    // The documents of user A and B in "CARTAS", two subfolders, the user's memory of the folder.
    TM61MAILEF* ObreArchivos(const QString& parUsuari)
    {
        // The login comes first because the memory file's path below is built from M61GLOB's root
        // folder and user letter.
        TM61MainF* principal = EntraUsuari(parUsuari);
        Document(QStringLiteral("CARTA BIENVENIDA.RTF"), "Estimado cliente: bienvenido.");
        Document(QStringLiteral("A!CIRCULAR.RTF"), "Circular de la asesoria.");
        Document(QStringLiteral("B!NOTA.RTF"), "Nota de Beatriz.");
        Document(QStringLiteral("B_PRIVADA.RTF"), "Privada de Beatriz.");
        Document(QStringLiteral("ZETA\\AVISO.RTF"), "Plazo del modelo 303.");
        // ANTIGUAS is written after ZETA on purpose: a search that followed the order of creation
        // would reach ZETA first.
        Document(QStringLiteral("ANTIGUAS\\RECORDATORIO.RTF"), "Presupuesto del modelo 303.");
        QFile memoria(CamiLocal(M61GLOB->CarpetaArrel + QStringLiteral("M61COR") + M61GLOB->LletraUsuari + QStringLiteral(".TXT")));
        EXPECT_TRUE(memoria.open(QIODevice::WriteOnly));
        // The folder is stored without its final backslash, "C:\VELTR\CARTAS", while the window is
        // expected to hold it with one.
        memoria.write(QByteArray(kCarpetaDocumentsProva).chopped(1) + "\r\n");
        memoria.close();
        TM61MAILEF* finestra = ObreCorrespondencia(principal);
        // A function that returns a value cannot use ASSERT, so failure comes back as nullptr and
        // each caller checks it before going on.
        if (!finestra)
            return nullptr;
        EXPECT_TRUE(finestra->M61Pagecontrol->isTabEnabled(TM61MAILEF::kPaginaArchivos));
        // Ctrl+PageUp from "Envío" goes to "Archivos".
        finestra->MostraPagina(TM61MAILEF::kPaginaEnvio);
        Tecla(finestra, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaArchivos);
        // Lets pending events run, so that callers find the page settled before they read its
        // rows.
        QCoreApplication::processEvents();
        return finestra;
    }
    static TM61PaginaDocuments* Pagina(TM61MAILEF* parFinestra)
    {
        // The cast is unchecked: PanellArchivos must really be a TM61PaginaDocuments.
        return static_cast<TM61PaginaDocuments*>(parFinestra->PanellArchivos);
    }
    static QStringList Noms(TM61MAILEF* parFinestra)
    {
        TM61PaginaDocuments* pagina = Pagina(parFinestra);
        QStringList noms;
        // Starts below the empty row and includes DarreraFila. Each entry is prefix, bar and name:
        // "A!CIRCULAR.RTF" gives "A!|CIRCULAR", and a document without prefix gives "|CARTA
        // BIENVENIDA".
        for (int fila = TM61PaginaDocuments::kPrimeraFilaDocument; fila <= pagina->DarreraFila; ++fila)
            noms << pagina->LListaArxius->Cells(2, fila) + u'|' + pagina->LListaArxius->Cells(0, fila);
        return noms;
    }
    static void VesA(TM61MAILEF* parFinestra, const QString& parNom)
    {
        TM61PaginaDocuments* pagina = Pagina(parFinestra);
        // The search goes by the name as listed, "NOTA" and not "B!NOTA.RTF".
        pagina->VesAFila(pagina->BuscaFilaDocument(parNom));
        pagina->LListaArxius->setFocus();
        QCoreApplication::processEvents();
    }
    // The naming dialog answered: the name, the date, the access.
    void RespostaNom(const QString& parNom, const QDate& parData, int parAcces = 0, const QString& parCaptura = QString())
    {
        // Captured by value, since the dialog opens after this helper has returned and references
        // to its parameters would be dangling by then.
        ResponModal("TM61MAILEF1", [=](QWidget* parModal) {
            auto* dialeg = static_cast<TM61MAILEF1*>(parModal);
            dialeg->NomDoc->setText(parNom);
            dialeg->DataF->PosaDate(parData);
            // Index 0 gives a file without prefix and index 1 a restricted one, "A!" for user A.
            dialeg->Acceso->PosaItemIndex(parAcces);
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            dialeg->Aceptar->click();
        });
    }
    // The editor closed without saving, noting whether the lock was there meanwhile.
    void RespostaEditor(const QString& parFitxer, bool* parBloquejat, QString* parTitol = nullptr)
    {
        // The copy capture copies the pointers but not what they point to, so the caller's
        // variables must live until the editor has closed.
        ResponModal("TM61RTFEDF", [=](QWidget* parModal) {
            *parBloquejat = DocumentBloquejat(parFitxer, QString::fromLatin1(kCarpetaDocumentsProva), true);
            if (parTitol)
                *parTitol = parModal->windowTitle();
            // Rejecting leaves the document as it was before the editor opened, which the copy
            // test needs to compare bytes.
            static_cast<QDialog*>(parModal)->reject();
        });
    }
};

TEST_F(DocumentsPage, AnotherUsersRestrictedDocumentIsListedButNotModifiable)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->DocumentsCarregats);
    EXPECT_EQ(finestra->CarpetaDocuments, QString::fromLatin1(kCarpetaDocumentsProva));
    // Row 1 stays empty; the name order; B's private document is not there.
    TM61PaginaDocuments* pagina = Pagina(finestra);
    EXPECT_TRUE(pagina->LListaArxius->Cells(0, 1).isEmpty());
    // The order follows the listed name and not the file name, which would put "A!CIRCULAR" before
    // "CARTA BIENVENIDA".
    EXPECT_EQ(Noms(finestra), (QStringList{QStringLiteral("|CARTA BIENVENIDA"), QStringLiteral("A!|CIRCULAR"),
                                          QStringLiteral("B!|NOTA")}));
    EXPECT_EQ(pagina->LListaArxius->Cells(1, pagina->BuscaFilaDocument(QStringLiteral("NOTA"))), QStringLiteral("02/03/26"));
    VesA(finestra, QStringLiteral("NOTA"));
    // Another user's restricted document can still be accepted; only the buttons that change it
    // are off.
    EXPECT_TRUE(finestra->Aceptar->isEnabled());
    EXPECT_FALSE(finestra->BotoINI->isEnabled());
    EXPECT_FALSE(finestra->BotoDEL->isEnabled());
    EXPECT_FALSE(finestra->BotoPRG->isEnabled());
    // Ctrl+R and Del do nothing on it.
    Tecla(finestra, Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(Local(QStringLiteral("B!NOTA.RTF"))));
    // The user's own restricted document has the same "!" mark, so this shows that the owner
    // matters and not the mark alone.
    VesA(finestra, QStringLiteral("CIRCULAR"));
    EXPECT_TRUE(finestra->BotoINI->isEnabled());
    EXPECT_TRUE(finestra->BotoDEL->isEnabled());
    EXPECT_TRUE(finestra->BotoPRG->isEnabled());
    CapturaFinestra(finestra->window(), QStringLiteral("documents_page"));
    // Detalle shows the document below the list.
    Tecla(finestra, Qt::Key_D);
    EXPECT_TRUE(pagina->PanellPreview->isVisible());
    EXPECT_TRUE(pagina->PreviewRTF->toPlainText().contains(QStringLiteral("Circular de la asesoria.")));
    CapturaFinestra(finestra->window(), QStringLiteral("documents_page_detail"));
}

TEST_F(DocumentsPage, TheSupervisorSeesEveryDocument)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    // The supervisor X gets four rows where user A gets three, and may also delete B's restricted
    // document.
    EXPECT_TRUE(Noms(finestra).contains(QStringLiteral("B_|PRIVADA")));
    VesA(finestra, QStringLiteral("NOTA"));
    EXPECT_TRUE(finestra->BotoDEL->isEnabled());
}

TEST_F(DocumentsPage, InsertOnTheEmptyRowCreatesABlankA4Document)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    // Row 1 holds no document, and that is what makes INS create a blank one instead of a copy.
    Pagina(finestra)->VesAFila(1);
    Pagina(finestra)->LListaArxius->setFocus();
    RespostaNom(QStringLiteral("OFERTA"), QDate(2026, 4, 15), 1, QStringLiteral("TM61MAILEF1"));
    bool bloquejat = false;
    QString titol;
    // Two dialogs follow each other on one key press: the naming dialog, then the editor on the
    // new file. Both answers must be waiting before INS.
    RespostaEditor(QStringLiteral("A!OFERTA"), &bloquejat, &titol);
    Tecla(finestra, Qt::Key_Insert);
    const QString fitxer = Local(QStringLiteral("A!OFERTA.RTF"));
    ASSERT_TRUE(QFile::exists(fitxer));
    EXPECT_TRUE(bloquejat) << "the editor ran without the document's lock";
    EXPECT_EQ(titol, TexteSenseHintM61(337) + QStringLiteral(" A!OFERTA.RTF"));
    // The lock's table exists only while the editor is open, so it must be gone by now.
    EXPECT_FALSE(QFile::exists(Local(NomTaulaBloqueigDocument(QStringLiteral("A!OFERTA")))));
    // The dialog gives a date without a time, and the file is stamped at noon of that day.
    EXPECT_EQ(QFileInfo(fitxer).lastModified(), QDateTime(QDate(2026, 4, 15), QTime(12, 0)));
    QFile rtf(fitxer);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray contingut = rtf.readAll();
    // RTF measures paper in twips, 1440 to the inch: 11906 by 16838 is 210 by 297 mm.
    EXPECT_TRUE(contingut.contains("\\paperw11906") && contingut.contains("\\paperh16838")) << contingut.left(300).toStdString();
    EXPECT_TRUE(Noms(finestra).contains(QStringLiteral("A!|OFERTA")));
    // The cursor has moved to the new document. FitxerFila gives the name with its prefix but
    // without ".RTF".
    EXPECT_EQ(Pagina(finestra)->FitxerFila(Pagina(finestra)->LListaArxius->Row()), QStringLiteral("A!OFERTA"));
}

TEST_F(DocumentsPage, InsertOnADocumentCopiesItWithTheChosenDate)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    VesA(finestra, QStringLiteral("CARTA BIENVENIDA"));
    RespostaNom(QStringLiteral("CARTA COPIA"), QDate(2026, 2, 1));
    bool bloquejat = false;
    RespostaEditor(QStringLiteral("CARTA COPIA"), &bloquejat);
    Tecla(finestra, Qt::Key_Insert);
    QFile original(Local(QStringLiteral("CARTA BIENVENIDA.RTF"))), copia(Local(QStringLiteral("CARTA COPIA.RTF")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, even though the editor has been open on it.
    EXPECT_EQ(copia.readAll(), original.readAll());
    // The date chosen in the dialog wins over both the original's 2 March and the moment of
    // copying.
    EXPECT_EQ(QFileInfo(copia).lastModified(), QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
}

// The listed document was deleted meanwhile (by another user): the copy fails, the new blank
// document stays listed and is not opened as if it were the copy.
TEST_F(DocumentsPage, ACopyThatFailsIsToldAndTheBlankDocumentIsNotEdited)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    VesA(finestra, QStringLiteral("CARTA BIENVENIDA"));
    // Removed behind the page's back after the list was loaded, so the row is still there and INS
    // still tries to copy it.
    ASSERT_TRUE(QFile::remove(Local(QStringLiteral("CARTA BIENVENIDA.RTF"))));
    RespostaNom(QStringLiteral("CARTA COPIA"), QDate(2026, 2, 1));
    bool editor = false;
    // This answer is not expected to be used; it is there so that an editor opened by mistake
    // closes and is noted instead of blocking the test.
    ResponModal("TM61RTFEDF", [&](QWidget* parModal) {
        editor = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    RespostaMissatge();
    Tecla(finestra, Qt::Key_Insert);
    QCoreApplication::processEvents();
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(1444));
    EXPECT_FALSE(editor);
    // Drops the unused editor answer so that it does not stay queued.
    OblidaRespostesModals();
    EXPECT_TRUE(QFile::exists(Local(QStringLiteral("CARTA COPIA.RTF"))));
    EXPECT_EQ(Pagina(finestra)->FitxerFila(Pagina(finestra)->LListaArxius->Row()), QStringLiteral("CARTA COPIA"));
}

TEST_F(DocumentsPage, ANameWithADotIsRefusedAndTheDialogStays)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    Pagina(finestra)->VesAFila(1);
    bool obert = false;
    ResponModal("TM61MAILEF1", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61MAILEF1*>(parModal);
        // Four refusals: a dot, a typed access prefix, an empty name and a path separator. Each
        // brings up its own message, so an answer is queued before every click.
        for (const char* nom : {"CARTA.V2", "A!CARTA", "", "UNO/DOS"}) {
            RespostaMissatge();
            dialeg->NomDoc->setText(QString::fromLatin1(nom));
            dialeg->Aceptar->click();
            EXPECT_TRUE(dialeg->isVisible()) << nom;
            // Focus must return to the name, ready to be corrected.
            EXPECT_EQ(dialeg->focusWidget(), dialeg->NomDoc) << nom;
        }
        obert = true;
        dialeg->Cancelar->click();
    });
    Tecla(finestra, Qt::Key_Insert);
    // The checks on the names run inside the dialog's answer; without this flag the test would
    // pass if the dialog never opened.
    EXPECT_TRUE(obert);
    EXPECT_EQ(fMissatges, QStringList(4, TexteSenseHintM61(1384)));
    EXPECT_EQ(Noms(finestra).size(), 3);
}

TEST_F(DocumentsPage, RenamingTheCaseOnlyKeepsOneFileAndAnotherNameIsTakenWithoutAsking)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    VesA(finestra, QStringLiteral("CIRCULAR"));
    // Access 1 keeps the "A!" prefix, so "A!CIRCULAR.RTF" and "A!Circular.RTF" differ in letter
    // case only.
    RespostaNom(QStringLiteral("Circular"), QDate(2026, 5, 5), 1);
    // Queued in case the page takes the document's own old name for a duplicate; no message is
    // expected.
    RespostaMissatge();
    finestra->BotoINI->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(u'|').toStdString();
    const QStringList fitxers = QDir(Local(QString())).entryList({QStringLiteral("*IRCULAR*"), QStringLiteral("*ircular*")}, QDir::Files);
    // Where the file system tells case apart, a rename done as a copy would leave two files here.
    EXPECT_EQ(fitxers, QStringList{QStringLiteral("A!Circular.RTF")});
    EXPECT_TRUE(Noms(finestra).contains(QStringLiteral("A!|Circular")));
    // A name another document has is refused (1385).
    VesA(finestra, QStringLiteral("Circular"));
    ResponModal("TM61MAILEF1", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61MAILEF1*>(parModal);
        RespostaMissatge();
        // Compared without regard to case, this is the existing "CARTA BIENVENIDA.RTF". Access 0
        // is needed too, since with the prefix the file would be "A!carta bienvenida.RTF" and
        // clash with nothing.
        dialeg->NomDoc->setText(QStringLiteral("carta bienvenida"));
        dialeg->Acceso->PosaItemIndex(0);
        dialeg->Aceptar->click();
        EXPECT_TRUE(dialeg->isVisible());
        dialeg->Cancelar->click();
    });
    finestra->BotoINI->click();
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(1385));
}

TEST_F(DocumentsPage, DeletingTheLastDocumentLeavesTheCursorOnTheNewLastRow)
{
    // Only the supervisor can do this test: user A does not see PRIVADA, which is the last name in
    // the list.
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    VesA(finestra, QStringLiteral("PRIVADA"));
    ASSERT_EQ(Pagina(finestra)->LListaArxius->Row(), Pagina(finestra)->DarreraFila);
    ResponModal("TM61FDLG", [](QWidget* parModal) { static_cast<TM61FDLG*>(parModal)->Yes->click(); });
    Tecla(finestra, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("B_PRIVADA.RTF"))));
    EXPECT_EQ(Noms(finestra).size(), 3);
    // DarreraFila has dropped by one, so a cursor left where it was would be past the last
    // document.
    EXPECT_EQ(Pagina(finestra)->LListaArxius->Row(), Pagina(finestra)->DarreraFila);
}

TEST_F(DocumentsPage, ADocumentAnotherInstanceEditsIsNeitherEditedNorDeleted)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    // Another program instance holds the letter's lock.
    TBloqueigDocument altre;
    // The lock is taken by name without extension plus folder. It is held by this local object, so
    // it lasts for the rest of the test.
    ASSERT_TRUE(altre.Crea(QStringLiteral("CARTA BIENVENIDA"), QString::fromLatin1(kCarpetaDocumentsProva)));
    VesA(finestra, QStringLiteral("CARTA BIENVENIDA"));
    bool editor = false;
    ResponModal("TM61RTFEDF", [&](QWidget* parModal) {
        editor = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    RespostaMissatge();
    finestra->BotoPRG->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(1440));
    EXPECT_FALSE(editor);
    // The editor never opened, so its answer is dropped before those for the delete are queued.
    OblidaRespostesModals();
    // The other instance's lock is still there and still held.
    EXPECT_TRUE(altre.Actiu());
    EXPECT_TRUE(QFile::exists(Local(NomTaulaBloqueigDocument(QStringLiteral("CARTA BIENVENIDA")))));
    // The delete asks first and the lock is met only after "Yes", hence a confirmation and then a
    // message.
    ResponModal("TM61FDLG", [](QWidget* parModal) { static_cast<TM61FDLG*>(parModal)->Yes->click(); });
    RespostaMissatge();
    Tecla(finestra, Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(Local(QStringLiteral("CARTA BIENVENIDA.RTF"))));
    // fMissatges keeps the earlier 1440, so the delete's 1441 is the second entry.
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_EQ(fMissatges.last(), TexteSenseHintM61(1441));
}

TEST_F(DocumentsPage, TheSearchGoesThroughTheSubfoldersInNameOrderAndStopsAtTheFirst)
{
    TM61MAILEF* finestra = ObreArchivos(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    TM61PaginaDocuments* pagina = Pagina(finestra);
    ASSERT_TRUE(finestra->BotoF3->isEnabled());
    ResponModal("TM61MAILBF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61MAILBF*>(parModal);
        // Index 1 searches the contents; no file name here contains "MODELO 303".
        dialeg->CBuscarEn->PosaItemIndex(1);
        dialeg->CheckSubCarpetas->SetChecked(true);
        // Typed in capitals while the documents say "modelo 303", so the match must ignore case.
        dialeg->EValor->setText(QStringLiteral("MODELO 303"));
        CapturaFinestra(dialeg, QStringLiteral("TM61MAILBF"));
        dialeg->Aceptar->click();
    });
    finestra->BotoF3->click();
    QCoreApplication::processEvents();
    // By content, in "ANTIGUAS" before "ZETA".
    ASSERT_TRUE(pagina->Cerca.Activa());
    // The page itself moves to the folder of the match, so CarpetaDocuments changes with the
    // search.
    EXPECT_EQ(finestra->CarpetaDocuments, QString::fromLatin1(kCarpetaDocumentsProva) + QStringLiteral("ANTIGUAS\\"));
    EXPECT_EQ(pagina->FitxerFila(pagina->LListaArxius->Row()), QStringLiteral("RECORDATORIO"));
    const auto tecla = [pagina](Qt::Key parTecla) {
        QTest::keyClick(pagina->LListaArxius, parTecla);
        QCoreApplication::processEvents();
    };
    // While a search is active, Down goes to the next match and not to the next row, and here that
    // means another folder.
    tecla(Qt::Key_Down);
    EXPECT_EQ(finestra->CarpetaDocuments, QString::fromLatin1(kCarpetaDocumentsProva) + QStringLiteral("ZETA\\"));
    EXPECT_EQ(pagina->FitxerFila(pagina->LListaArxius->Row()), QStringLiteral("AVISO"));
    tecla(Qt::Key_Up);
    EXPECT_EQ(pagina->FitxerFila(pagina->LListaArxius->Row()), QStringLiteral("RECORDATORIO"));
    // Up at the first match: 352, and the search stays on it.
    RespostaMissatge();
    // There is no match before the first, so Up must tell the user and leave folder and cursor
    // alone.
    tecla(Qt::Key_Up);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(352));
    EXPECT_EQ(pagina->FitxerFila(pagina->LListaArxius->Row()), QStringLiteral("RECORDATORIO"));
    // F3 again ends it.
    finestra->BotoF3->click();
    EXPECT_FALSE(pagina->Cerca.Activa());
}

}  // namespace

namespace {

// A "mailto:" link of the RTF windows opens the old mail window modally with its address; a
// link that is no http or https URL is not handed to the system.
TEST_F(DocumentsPage, AMailtoLinkOpensTheMailWindowWithTheAddress)
{
    EntraUsuari(QStringLiteral("A"));
    QString adreca;
    ResponModal("TM61MAILTF", [&adreca](QWidget* parModal) {
        // The window receives the bare address, with "mailto:" taken off.
        adreca = static_cast<TM61MAILTF*>(parModal)->AddrEMail->text();
        CapturaFinestra(parModal, QStringLiteral("mailto_mail_window"));
        // ObreEnllacDocument waits for this modal window, so it must be closed for the call to
        // return.
        parModal->close();
    });
    EXPECT_TRUE(ObreEnllacDocument(QStringLiteral("mailto:gestoria@example.es")));
    EXPECT_EQ(adreca, QStringLiteral("gestoria@example.es"));
    EXPECT_FALSE(ObreEnllacDocument(QStringLiteral("file:///etc/passwd")));
    // An http address further along the text is not enough; the link has to be a URL as a whole.
    EXPECT_FALSE(ObreEnllacDocument(QStringLiteral("C:\\PROGRAMA.EXE http://www.example.es")));
}

}  // namespace
