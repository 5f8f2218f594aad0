// The old mail window as an adviser reaches it (the old program's start and log-in, the main
// window's "Correspondencia" item, the new-message page): a company of TXEMP typed by its number
// or found with F3 fills the recipient and proposes e-mail or letter; the address picker of F3 in
// the e-mail box; the medium key X; the exit that first clears and then closes; Enter that runs
// FIN once FIN was pressed; Home at the start of the text asking before it clears.

#include "OldProgramSteps.h"
#include "MailWindowSteps.h"
#include "TxempSteps.h"

#include "M61ADJ.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "M61BUSGR.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61SGRID.h"
#include "RichTextControl.h"

#include <QAction>
#include <QProcess>
#include <QTest>
#include <QTextCursor>

namespace {

class MailWindowRecipients : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        ASSERT_NO_FATAL_FAILURE(EscriuTXEMP("make_txemp.py", QStringLiteral("01")));
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // User A logs in; "Correspondencia" from the main menu; the embedded mail window.
    TM61MAILTF* ObreCorreu()
    {
        QMap<QString, QString> camps = fCampsUsuari;
        camps.insert(QStringLiteral("U_EMPRESA"), QStringLiteral("01"));
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"), camps);
        TM61MainF* principal = Entra(QStringLiteral("A"));
        return ObreCorreuEnviament(principal);
    }

    static void Enfoca(QWidget* parCamp)
    {
        parCamp->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    // The number typed and confirmed with Enter.
    static void EscriuNumero(TM61MAILTF* parFinestra, const QString& parNumero)
    {
        Enfoca(parFinestra->Numero);
        parFinestra->Numero->selectAll();
        QTest::keyClicks(parFinestra->Numero, parNumero);
        QTest::keyClick(parFinestra->Numero, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Fields of user A beyond the company.
    QMap<QString, QString> fCampsUsuari;
    static QString Capca(const QString& parNom)
    {
        return parNom + QLatin1Char('_') + QString::number(QGuiApplication::primaryScreen()->size().width());
    }
};

struct CasDestinatariMail {
    const char* Numero;
    const char* Empresa;
    const char* EMail;
    const char* Fax;
    const char* Domicili;
    quint8 Medi;
};

TEST_F(MailWindowRecipients, ATypedNumberLoadsTheCompanyAndProposesItsMedium)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->EsIncrustada());
    const CasDestinatariMail casos[] = {
        // The bracketed address keeps its brackets; the "-" piece goes.
        {"1", "ASESORÍA LÓPEZ, S.L.", "<ana@x.es>", "", "C/ Mayor, 1", 0},
        // A "-" e-mail is none: the domicile proposes a letter.
        {"2", "TALLERES PUIG, S.A.", "", "", "Av. Diagonal, 100", 2},
        // "mailto:" goes; the fax keeps its digits only; no fax product: e-mail.
        {"3", "CONSTRUCCIONES RUIZ", "b@y.es", "934123456", "", 0},
        {"4", "FERRETERÍA SOLER", "", "", "C/ Nou, 7", 2},
    };
    for (const CasDestinatariMail& cas : casos) {
        SCOPED_TRACE(cas.Numero);
        EscriuNumero(finestra, QString::fromLatin1(cas.Numero));
        EXPECT_EQ(finestra->Empresa->text(), QString::fromUtf8(cas.Empresa));
        EXPECT_EQ(finestra->AddrEMail->text(), QString::fromUtf8(cas.EMail));
        EXPECT_EQ(finestra->Fax->text(), QString::fromUtf8(cas.Fax));
        EXPECT_EQ(finestra->Domicilio->text(), QString::fromUtf8(cas.Domicili));
        EXPECT_EQ(finestra->Medi, cas.Medi);
        // A letter shows the address rows and hides the e-mail and fax ones.
        EXPECT_EQ(finestra->Domicilio->isVisible(), cas.Medi == 2);
        EXPECT_EQ(finestra->AddrEMail->isVisible(), cas.Medi != 2);
        if (QLatin1String(cas.Numero) == QLatin1String("1"))
            CapturaFinestra(M61MAILEF, Capca(QStringLiteral("mail_window_email")));
        if (QLatin1String(cas.Numero) == QLatin1String("2"))
            CapturaFinestra(M61MAILEF, Capca(QStringLiteral("mail_window_letter")));
    }
    // The first empty field takes the focus: company 4 has no subject yet.
    EXPECT_EQ(QApplication::focusWidget(), finestra->Asunto);
    EXPECT_EQ(finestra->Titol1->text(), M61GLOB->Texte(1314).section(u'|', 0, 0));

    // A number that is not there clears the recipient and keeps the number typed.
    EscriuNumero(finestra, QStringLiteral("77"));
    EXPECT_EQ(finestra->Numero->text(), QStringLiteral("77"));
    EXPECT_TRUE(finestra->Empresa->text().isEmpty());
    EXPECT_TRUE(finestra->Domicilio->text().isEmpty());
}

TEST_F(MailWindowRecipients, F3InTheNumberSearchesTheCompaniesAndLoadsTheOneChosen)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    Enfoca(finestra->Numero);
    ASSERT_TRUE(finestra->BotoF3->isEnabled());
    bool vista = false;
    ResponModal("TBuscar", [&vista](QWidget* parModal) {
        auto* cerca = static_cast<TBuscar*>(parModal);
        vista = true;
        CapturaFinestra(cerca, Capca(QStringLiteral("mail_window_search")));
        // The companies' table in the list: down to the fourth row.
        QTest::keyClicks(cerca->CodiBusca, QStringLiteral("4"));
        QCoreApplication::processEvents();
        cerca->Aceptar->click();
    });
    QTest::keyClick(finestra->Numero, Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(vista);
    EXPECT_EQ(finestra->Numero->text(), QStringLiteral("4"));
    EXPECT_EQ(finestra->Empresa->text(), QStringLiteral("FERRETERÍA SOLER"));
    EXPECT_EQ(finestra->Medi, 2);
}

TEST_F(MailWindowRecipients, F3InTheEMailOffersTheAddressesOfTheCompanysFields)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("5"));
    ASSERT_EQ(finestra->AddrEMail->text(), QStringLiteral("jordi@vidal.cat"));
    Enfoca(finestra->AddrEMail);
    finestra->AddrEMail->end(false);
    QStringList files;
    ResponModal("TM61BUSGRF", [&files](QWidget* parModal) {
        auto* llista = static_cast<TM61BUSGRF*>(parModal);
        for (int fila = 1; fila < llista->GridCerca->RowCount(); ++fila)
            files << llista->GridCerca->Cells(1, fila);
        CapturaFinestra(llista, Capca(QStringLiteral("mail_window_address_picker")));
        // Down twice to the third address, as the user moves.
        llista->GridCerca->setFocus();
        QTest::keyClick(llista->GridCerca, Qt::Key_Down);
        QTest::keyClick(llista->GridCerca, Qt::Key_Down);
        llista->Aceptar->click();
    });
    QTest::keyClick(finestra->AddrEMail, Qt::Key_F3);
    QCoreApplication::processEvents();
    // The e-mail field first, then the comments line by line.
    EXPECT_EQ(files, (QStringList {QStringLiteral("jordi@vidal.cat"), QStringLiteral("gerencia@vidal.cat"),
                                   QStringLiteral("factures@vidal.cat")}));
    EXPECT_EQ(finestra->AddrEMail->text(), QStringLiteral("jordi@vidal.cat;factures@vidal.cat"));
}

TEST_F(MailWindowRecipients, XSwitchesTheMediumFromTheNumberButIsALetterInTheSubject)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("1"));
    ASSERT_EQ(finestra->Medi, 0);
    Enfoca(finestra->Numero);
    QTest::keyClick(finestra->Numero, Qt::Key_X);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->Medi, 2) << "no fax product: e-mail goes to letter";
    EXPECT_EQ(finestra->Numero->text(), QStringLiteral("1"));
    Enfoca(finestra->Numero);
    QTest::keyClick(finestra->Numero, Qt::Key_X);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->Medi, 0);
    Enfoca(finestra->Asunto);
    QTest::keyClicks(finestra->Asunto, QStringLiteral("Fax x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Fax x"));
    EXPECT_EQ(finestra->Medi, 0);
}

TEST_F(MailWindowRecipients, TheFirstExitClearsTheSecondCloses)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("1"));
    Enfoca(finestra->Asunto);
    QTest::keyClicks(finestra->Asunto, QStringLiteral("Modelo 303"));
    ASSERT_EQ(finestra->CodiFocus, 14);
    M61MAILEF->Sortir->click();
    QCoreApplication::processEvents();
    ASSERT_NE(M61MAILEF, nullptr) << "the first press clears";
    EXPECT_TRUE(finestra->Numero->text().isEmpty());
    EXPECT_TRUE(finestra->Empresa->text().isEmpty());
    EXPECT_TRUE(finestra->Asunto->text().isEmpty());
    QPointer<TM61MAILEF> correspondencia = M61MAILEF;
    Enfoca(finestra->Numero);
    M61MAILEF->Sortir->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!correspondencia || !correspondencia->isVisible()) << "the second press closes";
}

TEST_F(MailWindowRecipients, OnceFINWasPressedEnterRunsFIN)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("1"));
    Enfoca(finestra->Asunto);
    QTest::keyClicks(finestra->Asunto, QStringLiteral("Modelo 303"));
    // A fresh window: Enter in the subject moves on to the attachments.
    QTest::keyClick(finestra->Asunto, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 13);
    EXPECT_TRUE(finestra->Fresc);
    // FIN's first press goes to the buttons and the window is no longer fresh.
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 21);
    EXPECT_FALSE(finestra->Fresc);
    Enfoca(finestra->Asunto);
    ASSERT_EQ(finestra->CodiFocus, 14);
    QTest::keyClick(finestra->Asunto, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 21) << "Enter ran FIN, which went to the buttons";
}

TEST_F(MailWindowRecipients, HomeAtTheStartOfTheTextAsksBeforeItClears)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("3"));
    Enfoca(finestra->RTFEdit);
    QTest::keyClicks(finestra->RTFEdit, QStringLiteral("Adjuntamos el modelo."));
    ASSERT_EQ(finestra->CodiFocus, 15);
    // The first Home takes the caret to the start; the second asks.
    QTest::keyClick(finestra->RTFEdit, Qt::Key_Home);
    EXPECT_EQ(finestra->RTFEdit->textCursor().position(), 0);
    EXPECT_EQ(finestra->Numero->text(), QStringLiteral("3"));
    QString pregunta;
    ResponModal("TM61FDLG", [&pregunta](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        pregunta = dialeg->Texto->toPlainText();
        dialeg->done(m61r::Si);
    });
    QTest::keyClick(finestra->RTFEdit, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(pregunta, M61GLOB->Texte(1397).section(u'|', 0, 0));
    EXPECT_TRUE(finestra->Numero->text().isEmpty());
    EXPECT_TRUE(finestra->RTFEdit->toPlainText().trimmed().isEmpty());
}

TEST_F(MailWindowRecipients, BackspaceAtTheStartWalksBackFromTheTextToTheAttachmentsAndTheSubject)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    EscriuNumero(finestra, QStringLiteral("1"));
    Enfoca(finestra->RTFEdit);
    QTest::keyClicks(finestra->RTFEdit, QStringLiteral("Hola"));
    // Inside the text Backspace deletes.
    QTest::keyClick(finestra->RTFEdit, Qt::Key_Backspace);
    EXPECT_EQ(finestra->RTFEdit->toPlainText().trimmed(), QStringLiteral("Hol"));
    EXPECT_EQ(finestra->CodiFocus, 15);
    QTextCursor cursor = finestra->RTFEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    finestra->RTFEdit->setTextCursor(cursor);
    QTest::keyClick(finestra->RTFEdit, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 13) << "from the start of the text to the attachments";
    EXPECT_EQ(finestra->RTFEdit->toPlainText().trimmed(), QStringLiteral("Hol"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 14) << "from the attachments to the subject";
    EXPECT_EQ(QApplication::focusWidget(), finestra->Asunto);
}

// The same window for a user who works in Catalan.
class MailWindowRecipientsCatalan : public MailWindowRecipients {
protected:
    void SetUp() override
    {
        MailWindowRecipients::SetUp();
        fCampsUsuari.insert(QStringLiteral("U_IDPROG"), QStringLiteral("02"));
    }
};

TEST_F(MailWindowRecipientsCatalan, LabelsTitlesAndTheSendingOptionsAreCatalan)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(M61GLOB->CodiIdioma, 2);
    EscriuNumero(finestra, QStringLiteral("5"));
    EXPECT_EQ(finestra->LAsunto->text(), QStringLiteral("Assumpte"));
    EXPECT_EQ(finestra->LAdjuntar->text(), QStringLiteral("Adjunts"));
    EXPECT_EQ(finestra->Titol1->text(), QStringLiteral("Correu Electrònic"));
    ASSERT_EQ(finestra->RadioGEnvio->Items().size(), 2);
    EXPECT_EQ(finestra->RadioGEnvio->Items().first(), QStringLiteral("Immediat"));
    EXPECT_EQ(finestra->RadioGEnvio->ItemIndex(), 0);
    CapturaFinestra(M61MAILEF, Capca(QStringLiteral("mail_window_catalan")));
}

}  // namespace
