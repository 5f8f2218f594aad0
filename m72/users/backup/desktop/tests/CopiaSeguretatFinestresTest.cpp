// The backup and the restore started from the main window's commands, offscreen, on embedded
// Firebird and the private MariaDB server: the options dialog writes the open company's archive
// into the chosen folder; the restore source, the chooser, the destination question and the
// replacement question bring the company's data back; the password question gives up at the third
// wrong answer.

#include "../../../../app/tests/GlobProva.h"
#include "CapturaFinestres.h"
#include "CopiaSeguretatEnviament.h"
#include "CopiaSeguretatExecucio.h"
#include "ChoiceFields.h"
#include "CopiaSeguretatArxiu.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Main.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio2.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio4.h"
#include "ServidorCorreuProva.h"
#include "CopiaSeguretatEscriptor.h"
#include "CopiaSeguretatFormat.h"
#include "CopiaSeguretatCorreu.h"
#include <QTemporaryDir>
#include "M72.Defs.FuncionsSistema.h"
#include <QPlainTextEdit>
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "PasswordHash.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The tree's e-mail entry chosen, as the user clicks it among the first level's folders.
void TriaEntradaCorreu(tM72TreeCarpetes& parArbre)
{
    // The entry is recognised by its image, not by its caption, and selected through the path the
    // tree itself builds for the node. If there is no such entry the selection stays as it was,
    // which the tests notice through their correu flag.
    for (const auto& node : parArbre.B.Arrel()->Fills.front()->Fills)
        if (node->Imatge == cImatgeCorreu)
            parArbre.FixaSubdirInicial(parArbre.B.TreeNodeAPath(node.get(), false));
}

// Fixture with a main window over a newly created company 1 of 2018. The tests drive the real menu
// commands, 1041 for the backup and 1042 for the restore, and answer the modal dialogs through
// handlers armed beforehand with ResponModal. One row in TXMOV serves as the mark that tells which
// state of the data is in the company.
class CopiaFinestres : public GlobComuTest {
protected:
    void SetUp() override
    {
        ObraGlobAmbAna(QStringLiteral("2018"), QStringLiteral("PC-ANA"));
        // A skip or a fatal failure inside the helper only leaves the helper, so SetUp has to stop
        // here itself before it uses glob.
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->DataCompilacioPrograma = QStringLiteral("03/01/19");
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        glob->PosaDataUsuari(QDateTime(QDate(2018, 3, 14), QTime(9, 0)));
        PosaIteracionsHashClau(1000);
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        finestra = std::make_unique<TM72MainF>();
        // Reports no modifier keys, so a key held on the machine running the tests cannot change
        // what a command does.
        finestra->Modificadors = [] { return Qt::KeyboardModifiers(); };
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("1"), QString::fromUtf8("Sólo Lectura"));
        ASSERT_TRUE(glob->EmpresaOberta());
        finestra->resize(1024, 700);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        // The local folder that stands for C:\COPIAS. The dialogs receive the Windows path and
        // Arxius reads this one, so both must lead to the same place.
        carpeta = winpaths::toLocal(QStringLiteral("C:\\COPIAS"));
        ASSERT_TRUE(QDir().mkpath(carpeta));
    }

    void TearDown() override
    {
        // The window goes first, while the program state set up by the base fixture still exists.
        finestra.reset();
        GlobComuTest::TearDown();
    }

    // Leaves TXMOV with exactly one row. Tests write one text before the backup and another after
    // it, so Concepte shows whether the archived data came back.
    void PosaConcepte(const QString& parConcepte)
    {
        DbConnection& connexio = context->ConnexioEmpresa();
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (1, :C, 1)"),
                         DbParams({{"C", parConcepte}}));
    }

    // Returns an empty string when the table has no rows, which matches none of the marks used by
    // the tests.
    QString Concepte()
    {
        auto query = context->ConnexioEmpresa().Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV"));
        return query->Next() ? query->Value(0).toString() : QString();
    }

    // Counts only ZIP files, in name order; an archive renamed to ZQ9 does not appear.
    QStringList Arxius() const
    {
        return QDir(carpeta).entryList({QStringLiteral("*.ZIP")}, QDir::Files, QDir::Name);
    }

    // The options dialog: the folder, the users box, an optional password; accepted.
    void RespostaOpcions(const QString& parClau)
    {
        // Only arms the answer: the dialog opens later, when the test runs the command. The
        // password is therefore captured by value, since parClau may be gone by then.
        ResponModal("TM72TRARF", [parClau](QWidget* parModal) {
            auto* f = static_cast<TM72TRARF*>(parModal);
            f->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"))
                ->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\COPIAS\\"));
            if (!parClau.isEmpty()) {
                auto* clau = f->findChild<tM72Edit*>(QStringLiteral("password"));
                // Typed key by key, so the text passes through the edit's own key handling instead
                // of being set directly.
                clau->setFocus();
                QTest::keyClicks(clau, parClau);
            }
            CapturaFinestra(f, QStringLiteral("copia_opciones"));
            f->BotoINT->click();
        });
    }

    std::unique_ptr<TM72MainF> finestra;
    QString carpeta;
};

TEST_P(CopiaFinestres, BackupFromTheMainWindowAndRestoreOverTheOpenCompany)
{
    // The mark that the archive will hold.
    PosaConcepte(QStringLiteral("original"));
    RespostaOpcions(QString());
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1041, nullptr));
    const QStringList arxius = Arxius();
    ASSERT_EQ(arxius.size(), 1);
    // The name carries the program, the year and the company padded to four digits, followed by
    // the time stamp.
    EXPECT_TRUE(arxius.at(0).startsWith(QStringLiteral("TX_2018_0001_"))) << arxius.at(0).toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.file(QStringLiteral("TXZEVU.TXT"))));

    // Changed after the backup; otherwise a restore that did nothing would pass the last check.
    PosaConcepte(QStringLiteral("canviat"));
    int files = -1;
    QString destiInicial, pregunta;
    // The restore opens four modal windows, one on top of another: source, chooser, destination
    // and replacement question. A click that opens a modal window does not return until that
    // window closes, so each handler arms the next one before it clicks. The nesting follows the
    // order in which the windows appear.
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* origen = static_cast<TM72TRARF*>(parModal);
        origen->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen"))
            ->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\COPIAS\\"));
        CapturaFinestra(origen, QStringLiteral("recuperacion_origen"));
        ResponModal("TM72FinestraCopiaSeguretatRecuperacio2", [&](QWidget* parLlista) {
            auto* llista = static_cast<TM72FinestraCopiaSeguretatRecuperacio2*>(parLlista);
            files = llista->ReixaEmpreses->rowCount();
            CapturaFinestra(llista, QStringLiteral("recuperacion_lista"));
            ResponModal("TM72TRARF", [&](QWidget* parDesti) {
                auto* desti = static_cast<TM72TRARF*>(parDesti);
                if (auto* preg = desti->findChild<QWidget*>(QStringLiteral("edit_empresa_destino")))
                    destiInicial = preg->property("text").toString();
                CapturaFinestra(desti, QStringLiteral("recuperacion_destino"));
                // Armed before the destination is accepted, because that click raises the question
                // about replacing the existing company.
                ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
                    auto* caixa = static_cast<TM72DLGF*>(parCaixa);
                    pregunta = caixa->Texto->toPlainText();
                    CapturaTotesLesFinestres(QStringLiteral("recuperacion_sustituir"));
                    caixa->Si->click();
                });
                desti->BotoINT->click();
            });
            llista->BotoINT->click();
        });
        origen->BotoINT->click();
    });
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1042, nullptr));
    EXPECT_EQ(files, 1);
    // The question has to name the company about to be overwritten.
    EXPECT_TRUE(pregunta.contains(QStringLiteral("0001"))) << pregunta.toStdString();
    // The restore replaces the data of the open company, which must be open again afterwards under
    // the same number.
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    EXPECT_EQ(Concepte(), QStringLiteral("original"));
}

// Asks for the password directly through PreguntaClauCopia, without the rest of the restore, using
// the summary read from a protected archive.
TEST_P(CopiaFinestres, ThreeWrongPasswordsSkipTheArchive)
{
    PosaConcepte(QStringLiteral("original"));
    RespostaOpcions(QStringLiteral("clave"));
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1041, nullptr));
    ASSERT_EQ(Arxius().size(), 1);
    const QMap<QString, QString> resum = DonaInfoResumDeZIP(QDir(carpeta).filePath(Arxius().at(0)));
    // Checked first, since the rest of the test means nothing if the archive was written without a
    // password.
    ASSERT_TRUE(CopiaTeClau(resum));

    int avisos = 0;
    // Arms the answer to a single warning box, so it has to be called again before each click that
    // is expected to raise one.
    std::function<void()> respon = [&] {
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            ++avisos;
            static_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
        });
    };
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        auto* clau = f->findChild<tM72Edit*>(QStringLiteral("password"));
        CapturaFinestra(f, QStringLiteral("recuperacion_contrasena"));
        for (int i = 0; i < 3; ++i) {
            // Answers "mala0" and "mala1" each raise a warning box. The third, "mala2", ends the
            // question without one, so no handler is armed for it; hence the two warnings expected
            // below.
            if (i < 2)
                respon();
            clau->setText(QStringLiteral("mala%1").arg(i));
            f->BotoINT->click();
        }
    });
    QString clau;
    EXPECT_FALSE(PreguntaClauCopia(resum, clau));
    EXPECT_EQ(avisos, 2);

    // The same summary with the right password: the question succeeds and hands the password back
    // in clau.
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        f->findChild<tM72Edit*>(QStringLiteral("password"))->setText(QStringLiteral("clave"));
        f->BotoINT->click();
    });
    EXPECT_TRUE(PreguntaClauCopia(resum, clau));
    EXPECT_EQ(clau, QStringLiteral("clave"));
}

// Works on the chooser alone, with archives made directly by tM72ExecucioCopia instead of through
// the menu.
TEST_P(CopiaFinestres, ChooserPicksTheNewestArchivesAndDeletesTheChosenOne)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(copia::TipusCopia, 0);
    opcions.fPosaValorOpcio(copia::Dades, QStringLiteral("S"));
    opcions.fPosaValorOpcio(copia::Desti, carpeta);
    // Explicit times half a minute apart give known names: 10:11:12 ends in _101112 and 10:11:42
    // in _101142. With the current time the order and the names could not be checked.
    for (int segon : {12, 42}) {
        tM72ExecucioCopia execucio(*context, opcions, QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"),
                                   QStringLiteral("1"));
        ASSERT_EQ(execucio.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, segon))), rcFeta);
    }
    tM72Opcions opcionsLlista;
    opcionsLlista.fPosaValorOpcio(QStringLiteral("ruta"), carpeta + u'/');
    opcionsLlista.fPosaValorOpcio(QStringLiteral("activo_numempresa"), QStringLiteral("0001"));
    opcionsLlista.fPosaValorOpcio(QStringLiteral("activo_ejercicio"), QStringLiteral("2018"));
    std::unique_ptr<TM72FinestraCopiaSeguretatRecuperacio2> llista(
        CreaFinestra<TM72FinestraCopiaSeguretatRecuperacio2>(1041, opcionsLlista));
    // Shown without a modal loop, so the test can go on and press its buttons directly.
    llista->show();
    ASSERT_EQ(llista->ReixaEmpreses->rowCount(), 2);
    // Newest first: the archive of second 42 takes row 0 and is chosen from the start.
    EXPECT_EQ(llista->Files.at(0).Fitxer, QStringLiteral("TX_2018_0001_20180304_101142.ZIP"));
    EXPECT_EQ(llista->FilesEscollides(), QList<int>{0});
    EXPECT_TRUE(llista->BotoINT->isEnabled());
    // The button switches between the active company and all companies; the choice must survive
    // the change, and the second click returns to the first state.
    llista->Boto2LinA->click();
    EXPECT_TRUE(llista->fTodasLasEmpresas);
    EXPECT_EQ(llista->FilesEscollides(), QList<int>{0});
    CapturaFinestra(llista.get(), QStringLiteral("recuperacion_lista_todas"));
    llista->Boto2LinA->click();
    EXPECT_FALSE(llista->fTodasLasEmpresas);

    QString pregunta;
    // Armed before BotoSUP is clicked, as deleting asks for confirmation first.
    ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        pregunta = caixa->Texto->toPlainText();
        caixa->Si->click();
    });
    llista->BotoSUP->click();
    EXPECT_FALSE(pregunta.isEmpty());
    // Row 0 was the chosen one, so second 42 is gone and second 12 remains, both on disk and in
    // the grid.
    EXPECT_EQ(Arxius(), QStringList{QStringLiteral("TX_2018_0001_20180304_101112.ZIP")});
    EXPECT_EQ(llista->ReixaEmpreses->rowCount(), 1);
    QFile log(root.file(QStringLiteral("TXZEVU.TXT")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log must name the archive that was deleted.
    EXPECT_TRUE(log.readAll().contains("Archivo Origen: TX_2018_0001_20180304_101142.ZIP"));
}

// The main window's messages of another year's edition.
class MissatgesEdicio : public QObject {
public:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // The type is tested before the cast, as only events of that type are tM72Missatge
        // objects.
        if (event->type() == tM72Missatge::Tipus()
            && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_ObreEdicioExercici) {
            auto* missatge = static_cast<tM72Missatge*>(event);
            rebuts << QPair<qintptr, qintptr>(missatge->WParam(), missatge->LParam());
            // Consumes the message, so the main window never acts on it and the test only sees
            // what was sent; other events pass through.
            return true;
        }
        return QObject::eventFilter(parObjecte, event);
    }
    // The two parameters of each message caught, in order of arrival.
    QList<QPair<qintptr, qintptr>> rebuts;
};

// An archive of the year before the edition's goes to that year's edition, not to the restore.
TEST_P(CopiaFinestres, AnOlderYearsArchiveIsHandedToItsEdition)
{
    PosaConcepte(QStringLiteral("original"));
    RespostaOpcions(QString());
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1041, nullptr));
    ASSERT_EQ(Arxius().size(), 1);
    // "TX_2018_0001" is 12 characters long, so mid(12) keeps the time stamp and the extension.
    // Only the file name changes; the contents are still those of 2018.
    const QString antic = QStringLiteral("TX_2017_0001") + Arxius().at(0).mid(12);
    ASSERT_TRUE(QDir(carpeta).rename(Arxius().at(0), antic));
    PosaConcepte(QStringLiteral("canviat"));

    MissatgesEdicio missatges;
    finestra->installEventFilter(&missatges);
    bool restaurada = false;
    ResponModal("TM72FinestraCopiaSeguretatRecuperacio2", [&](QWidget* parLlista) {
        auto* llista = static_cast<TM72FinestraCopiaSeguretatRecuperacio2*>(parLlista);
        ASSERT_EQ(llista->Files.size(), 1);
        llista->ReixaEmpreses->selectRow(0);
        llista->BotoINT->click();
        // If a restore had begun, its window would be the active modal one at this point. The
        // chooser must instead have passed the archive on.
        restaurada = QApplication::activeModalWidget()
                     && QApplication::activeModalWidget()->inherits("TM72FinestraCopiaSeguretatRecuperacio3");
    });
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("ruta"), QStringLiteral("C:\\COPIAS\\"));
    // The chooser ends with Cancel, since nothing was restored here.
    EXPECT_EQ(ObreFinestraModal<TM72FinestraCopiaSeguretatRecuperacio2>(1041, opcions), mr::Cancel);
    // Delivers a message still waiting in the queue while the filter is installed; removing the
    // filter first would let it reach the window unrecorded.
    QCoreApplication::sendPostedEvents(finestra.get());
    finestra->removeEventFilter(&missatges);
    EXPECT_FALSE(restaurada);
    // Exactly one message, with the archive's year as its first parameter.
    EXPECT_EQ(missatges.rebuts, (QList<QPair<qintptr, qintptr>>{{2017, -2}}));
    // The path travels in a property of the main window, apart from the message, whose parameters
    // are plain integers.
    EXPECT_EQ(finestra->property("RutaCopiaARecuperar").toString(), QDir(carpeta).filePath(antic));
    // The open company keeps its changed data.
    EXPECT_EQ(Concepte(), QStringLiteral("canviat"));
}

// The mailed archive of the open company, as a POP3 stand-in serves it.
QByteArray CorreuAmbArxiu(const QString& parArxiu)
{
    QFile f(parArxiu);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray base64 = f.readAll().toBase64();
    // Breaks the text into lines of 76 characters. The step is 78 because the inserted break adds
    // two: 160 characters get breaks at 76 and 154, giving lines of 76, 76 and 8. The condition
    // reads the size again each time, so it follows the growth, and a text of exactly 76 gets no
    // break.
    for (qsizetype i = 76; i < base64.size(); i += 78)
        base64.insert(i, "\r\n");
    const QByteArray nom = QFileInfo(parArxiu).fileName().toLatin1();
    return "From: Ana <ana@example.com>\r\nTo: ana@example.com\r\nSubject: @@@40@TAXORA7 0001 EMPRESA (2018)\r\n"
           "Date: Wed, 14 Mar 2018 09:30:00 +0100\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"F\"\r\n\r\n"
           "--F\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nCopia de seguridad de la empresa 0001\r\n"
           "--F\r\nContent-Type: application/octet-stream; name=\"" + nom + "\"\r\n"
           "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + nom + "\"\r\n\r\n"
           + base64 + "\r\n--F--\r\n";
}

// The archive reaches the restore only as an attachment in the mailbox; the test then checks the
// data and what is left on the server.
TEST_P(CopiaFinestres, RestoreFromTheMailboxThroughTheTreesEmailEntry)
{
    PosaConcepte(QStringLiteral("del correo"));
    const QString zip = CreaCopiaEmpresa(context->ConnexioEmpresa(), QStringLiteral("TX"), QStringLiteral("2018"),
                                         QStringLiteral("0001"), carpeta + u'/', QString(),
                                         QDateTime(QDate(2018, 3, 14), QTime(9, 29, 0)));
    ASSERT_FALSE(zip.isEmpty());
    // Puts the archive in the form used for mailing: the last three letters of the name become ZQ9
    // and the ZIP signature is cleared. The restore has to undo this before it can read it.
    const QString zq9 = zip.left(zip.size() - 3) + QStringLiteral("ZQ9");
    ASSERT_TRUE(QFile::rename(zip, zq9));
    EsborraSignaturaZip(zq9);
    // Two messages: an ordinary one, which the list should leave out, and the one with the
    // archive.
    ServidorCorreuProva servidor(false, {"Subject: Factura\r\n\r\nHola\r\n", CorreuAmbArxiu(zq9)});
    // The server already holds the bytes, so the data can only come back through the mail.
    QFile::remove(zq9);
    PosaConcepte(QStringLiteral("canviat"));
    // The user's mailbox; its password in the stored form the mail settings keep.
    context->ConnexioComu().ExecSQL(
        QStringLiteral("UPDATE USUARIOS SET U_POP3_S=:S, U_POP3_U='ana', U_POP3_C=:C WHERE U_CODIGO='ANA'"),
        DbParams({{"S", servidor.Servidor()}, {"C", DesxifraClau(QStringLiteral("secreta"))}}));
    // The row was changed by SQL behind the context's back; its copy of the user's values has to
    // be loaded again before the mailbox is opened.
    ASSERT_TRUE(context->fOmpleValorsTaulaUSU(QStringLiteral("ANA")));

    bool correu = false;
    int files = -1;
    QString text;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* origen = static_cast<TM72TRARF*>(parModal);
        auto* arbre = origen->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen"));
        TriaEntradaCorreu(*arbre);
        correu = arbre->B.Seleccionat && arbre->B.Seleccionat->Imatge == cImatgeCorreu;
        CapturaFinestra(origen, QStringLiteral("recuperacion_origen_correo"));
        ResponModal("TM72FinestraCopiaSeguretatRecuperacio4", [&](QWidget* parBustia) {
            auto* bustia = static_cast<TM72FinestraCopiaSeguretatRecuperacio4*>(parBustia);
            // The messages arrive while events are being handled, so the test waits up to ten
            // seconds for the list instead of reading it at once.
            EXPECT_TRUE(QTest::qWaitFor([&] { return bustia->B->Estat == etVisualitzantHeaders; }, 10000))
                << "the mailbox never listed its messages";
            files = bustia->Missatges->rowCount();
            CapturaFinestra(bustia, QStringLiteral("recuperacion_correo_lista"));
            // The same button has two steps: this click shows the message's text, and the later
            // one starts the restore.
            bustia->BotoINT->click();
            text = bustia->MTexte->toPlainText();
            CapturaFinestra(bustia, QStringLiteral("recuperacion_correo_mensaje"));
            // Armed between the two clicks, because only the second one opens the destination
            // window.
            ResponModal("TM72TRARF", [&](QWidget* parDesti) {
                auto* desti = static_cast<TM72TRARF*>(parDesti);
                ResponModal("TM72DLGF", [&](QWidget* parCaixa) { static_cast<TM72DLGF*>(parCaixa)->Si->click(); });
                desti->BotoINT->click();
            });
            bustia->BotoINT->click();
        });
        origen->BotoINT->click();
    });
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1042, nullptr));
    EXPECT_TRUE(correu);
    EXPECT_EQ(files, 1) << "the ordinary mail is not listed";
    EXPECT_TRUE(text.contains(QStringLiteral("Copia de seguridad de la empresa 0001"))) << text.toStdString();
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(Concepte(), QStringLiteral("del correo"));
    EXPECT_EQ(servidor.Missatges().size(), 1) << "the restored mail left the mailbox";
}

// The program's correspondence window takes the archive (its form and spooler send it); here the
// hand-over is watched in its place.
TEST_P(CopiaFinestres, BackupToTheTreesEmailEntryIsHandedToTheCorrespondence)
{
    // The copy's description together with the first two bytes of its file.
    struct tLliurada {
        tM72CopiaPerEnviar Copia;
        QByteArray Inici;
    };
    QList<tLliurada> lliurades;
    // The hook is global, so the previous one is kept and put back after the run. The replacement
    // captures locals by reference and must not outlive this test.
    const tM72LliuraCopiaCorrespondencia anterior = OnLliuraCopiaCorrespondencia();
    OnLliuraCopiaCorrespondencia() = [&](const tM72CopiaPerEnviar& parCopia, QString&) {
        // The file is read inside the hook because the run deletes its copy after the hand-over;
        // only these bytes remain to be checked.
        QFile arxiu(parCopia.Fitxer);
        lliurades << tLliurada{parCopia, arxiu.open(QIODevice::ReadOnly) ? arxiu.read(2) : QByteArray()};
        // Reports the archive as accepted, so the backup counts as done.
        return true;
    };
    bool correu = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        auto* arbre = f->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"));
        TriaEntradaCorreu(*arbre);
        correu = arbre->B.Seleccionat && arbre->B.Seleccionat->Imatge == cImatgeCorreu;
        CapturaFinestra(f, QStringLiteral("copia_opciones_correo"));
        f->BotoINT->click();
    });
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1041, nullptr));
    OnLliuraCopiaCorrespondencia() = anterior;
    EXPECT_TRUE(correu);
    EXPECT_TRUE(Arxius().isEmpty()) << "nothing is written to a folder";
    ASSERT_EQ(lliurades.size(), 1);
    const tM72CopiaPerEnviar& copia = lliurades.at(0).Copia;
    EXPECT_TRUE(copia.Fitxer.endsWith(QStringLiteral(".ZQ9"))) << copia.Fitxer.toStdString();
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(lliurades.at(0).Inici, QByteArray("\0K", 2)) << "the archive's signature is cleared";
    EXPECT_FALSE(QFileInfo::exists(copia.Fitxer)) << "the run's own copy goes once handed over";
    EXPECT_EQ(copia.Tipus, tcsCopiaSeguretat);
    EXPECT_EQ(copia.Assumpte, TextCopia(3320));
    EXPECT_TRUE(copia.Adreca.isEmpty()) << "the user addresses it in the form";
}

// Without the correspondence nothing can take the archive: the backup says so and leaves none.
TEST_P(CopiaFinestres, BackupByEmailWithoutTheCorrespondenceFails)
{
    const tM72LliuraCopiaCorrespondencia anterior = OnLliuraCopiaCorrespondencia();
    // An empty hook means there is nobody to take the archive.
    OnLliuraCopiaCorrespondencia() = nullptr;
    int errors = 0;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        auto* arbre = f->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"));
        TriaEntradaCorreu(*arbre);
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            ++errors;
            // Closes the error box without choosing a button, which also lets the command finish.
            parCaixa->close();
        });
        f->BotoINT->click();
    });
    finestra->ExecutaComandaMenu(1041, nullptr);
    OnLliuraCopiaCorrespondencia() = anterior;
    // The error is shown exactly once, and no ZIP is left in the folder.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Arxius().isEmpty());
}

// Runs each test of the fixture once for each engine listed in TAXORA_ENGINES.
INSTANTIATE_TEST_SUITE_P(Backup, CopiaFinestres, TAXORA_ENGINES);

}  // namespace
