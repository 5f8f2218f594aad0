// Sending from the old mail window, reached as an adviser reaches it: the old program's start and
// log-in, the main window's "Correspondencia" item, the correspondence window's new-message page.
// The checks of a message in their order, an e-mail spooled and sent to the tests' TLS mail server,
// an address that refuses mail, a data package sent straight with its subject prefix, a direct
// send that fails (the text stays), eleven attachments refused, a letter's single RTF rule.

#include "OldProgramSteps.h"
#include "ProcesPython.h"
#include "MailWindowSteps.h"

#include "DataServer.h"
#include "M61ADJ.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61SMTP.Regles.h"
#include "M61SMTP.h"
#include "MailSpool.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

// The sender's progress window, shown while a direct e-mail goes, answered once its send has
// ended; its outcome is kept.
void RespostaEnviamentMAILT(QString& parResultat)
{
    ResponModal("TM61SMTPF", [&parResultat](QWidget* parModal) {
        auto* finestra = static_cast<TM61SMTPF*>(parModal);
        auto* rellotge = new QTimer(finestra);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        QObject::connect(rellotge, &QTimer::timeout, finestra, [rellotge, limit, finestra, &parResultat] {
            const bool acabat = finestra->BtnFi->isEnabled();
            if (!acabat && std::chrono::steady_clock::now() < limit)
                return;
            rellotge->stop();
            EXPECT_TRUE(acabat);
            parResultat = finestra->LblInfo->text();
            finestra->BtnFi->click();
        });
        rellotge->start(20);
    });
}

class MailWindowSending : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        CertificatServidorCorreuProva::Instancia();
    }
    void TearDown() override
    {
        MostraFinestraEnviament = true;
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // User A with the mail settings of a server, logged in; the correspondence window opened from
    // its menu item; the embedded mail window.
    TM61MAILTF* ObreCorreu(const QString& parServidor)
    {
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"),
               {{QStringLiteral("U_E_MAIL"), QStringLiteral("asesoria@taxora.es")},
                {QStringLiteral("U_S_SMTP"), parServidor},
                {QStringLiteral("U_U_SMTP"), QStringLiteral("ana")},
                {QStringLiteral("U_CL_SMTP"), m61::DesxifraClauServidor(QStringLiteral("secreta"))},
                {QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        TM61MainF* principal = Entra(QStringLiteral("A"));
        return ObreCorreuEnviament(principal);
    }

    // A field filled as the adviser leaves it (its text set: typed letters are keys of the window,
    // X switches the medium where the medium button is on).
    static void Escriu(TM61Edit* parCamp, const QString& parText)
    {
        parCamp->setFocus();
        QCoreApplication::processEvents();
        parCamp->setText(parText);
    }
    static void EscriuText(TM61MAILTF* parFinestra, const QString& parText)
    {
        parFinestra->RTFEdit->setFocus();
        QCoreApplication::processEvents();
        parFinestra->RTFEdit->insertPlainText(parText);
    }

    // FIN pressed as a user does: the first press goes to the buttons (not needed when there
    // already), the second sends; the message the send showed, if any.
    QString EnviaAmbFIN(TM61MAILTF* parFinestra)
    {
        fMissatges.clear();
        RespostaMissatge();
        if (parFinestra->CodiFocus != 21) {
            parFinestra->BotoFIN->click();
            QCoreApplication::processEvents();
        }
        parFinestra->BotoFIN->click();
        QCoreApplication::processEvents();
        OblidaRespostesModals();
        return fMissatges.value(0);
    }
    // A package is sent with OK once FIN has taken the adviser from the text to the buttons.
    QString EnviaAmbOK(TM61MAILTF* parFinestra)
    {
        fMissatges.clear();
        RespostaMissatge();
        parFinestra->RTFEdit->setFocus();
        QCoreApplication::processEvents();
        parFinestra->BotoFIN->click();
        QCoreApplication::processEvents();
        parFinestra->Aceptar->click();
        QCoreApplication::processEvents();
        OblidaRespostesModals();
        return fMissatges.value(0);
    }

    static QString Texte(int parNumero) { return M61GLOB->Texte(parNumero).trimmed(); }

    // The spool records (state, destination, subject).
    static QStringList RegistresSpool()
    {
        QStringList registres;
        const std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
        if (!spool)
            return registres;
        for (spool->First(); !spool->Eof(); spool->Next())
            registres << spool->FieldByName(QStringLiteral("S_ESTADO")).AsString().trimmed() + QLatin1Char('|')
                             + spool->FieldByName(QStringLiteral("S_TELFAX")).AsString().trimmed() + QLatin1Char('|')
                             + spool->FieldByName(QStringLiteral("S_ASUNTO")).AsString().trimmed();
        return registres;
    }

    // The message's headers and parts as Python's e-mail module reads them.
    static QString LlegeixMissatge(const QByteArray& parMissatge)
    {
        QTemporaryDir carpeta;
        QFile fitxer(carpeta.filePath(QStringLiteral("m.eml")));
        fitxer.open(QIODevice::WriteOnly);
        fitxer.write(parMissatge);
        fitxer.close();
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import email,sys\n"
                                     "from email import policy\n"
                                     "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=policy.default)\n"
                                     "print('SUBJECT:'+str(m['subject']))\n"
                                     "print('TO:'+str(m['to']))\n"
                                     "for p in m.walk():\n"
                                     "  print('PART:'+p.get_content_type()+':'+str(p.get_filename()))\n"),
                      fitxer.fileName()});
        python.waitForFinished();
        return QString::fromUtf8(python.readAllStandardOutput());
    }
};

TEST_F(MailWindowSending, TheChecksComeInOrderAndThenTheSpooledMailReachesTheServer)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    TM61MAILTF* finestra = ObreCorreu(servidor.Servidor());
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->Medi, kMitjaEMail);
    CapturaFinestra(M61MAILEF, QStringLiteral("mail_window_new_message"));

    // FIN waits for a number while the number has the focus: the adviser goes to the text first.
    finestra->RTFEdit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(EnviaAmbFIN(finestra), Texte(1341));
    EscriuText(finestra, QStringLiteral("Le adjuntamos el modelo 303 del segundo trimestre."));
    EXPECT_EQ(EnviaAmbFIN(finestra), Texte(1462));
    EXPECT_EQ(finestra->window()->focusWidget(), finestra->Asunto);
    Escriu(finestra->Asunto, QStringLiteral("Modelo 303"));
    Escriu(finestra->Empresa, QStringLiteral("Ferreteria Sol SL"));
    EXPECT_EQ(EnviaAmbFIN(finestra), Texte(1331));
    EXPECT_EQ(finestra->window()->focusWidget(), finestra->AddrEMail);
    Escriu(finestra->AddrEMail, QStringLiteral("ana@x.es"));
    CapturaFinestra(M61MAILEF, QStringLiteral("mail_window_filled"));

    EXPECT_TRUE(EnviaAmbFIN(finestra).isEmpty()) << fMissatges.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(servidor.Missatges().size(), 1) << RegistresSpool().join(QLatin1Char(' ')).toStdString() << " / "
                                              << DarrerEnviamentSMTP().Detalls.join(QLatin1Char(' ')).toStdString();
    const QString llegit = LlegeixMissatge(servidor.Missatges().first());
    EXPECT_TRUE(llegit.contains(QStringLiteral("SUBJECT:Modelo 303"))) << llegit.toStdString();
    EXPECT_TRUE(llegit.contains(QStringLiteral("TO:ana@x.es"))) << llegit.toStdString();
    EXPECT_EQ(servidor.ClausEnClar.load(), 0);
    EXPECT_EQ(RegistresSpool(), QStringList{QStringLiteral("S|ana@x.es|Modelo 303")});
    // The window is ready for the next message.
    EXPECT_TRUE(finestra->Asunto->text().isEmpty());
    EXPECT_TRUE(finestra->EsTextBuit());
}

TEST_F(MailWindowSending, AnAddressThatRefusesMailIsNotCountedAsSent)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    TM61MAILTF* finestra = ObreCorreu(servidor.Servidor());
    ASSERT_NE(finestra, nullptr);
    EscriuText(finestra, QStringLiteral("Recordatorio de la cita."));
    Escriu(finestra->Asunto, QStringLiteral("Cita"));
    Escriu(finestra->AddrEMail, QStringLiteral("-ana@x.es"));
    EXPECT_EQ(EnviaAmbFIN(finestra), Texte(1344));
    EXPECT_TRUE(RegistresSpool().isEmpty());
    EXPECT_EQ(servidor.Sessions(), 0);
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Cita"));
    EXPECT_FALSE(finestra->EsTextBuit());
}

// A data package of kind 9 (the way the backup's sending hands its archive to the window) goes
// straight to the server, its subject marked for the mail reader.
class MailWindowPackage : public MailWindowSending {
protected:
    TM61MAILTF* Paquet(const QString& parServidor, int parAdjunts)
    {
        TM61MAILTF* finestra = ObreCorreu(parServidor);
        if (!finestra)
            return nullptr;
        finestra->CanviaMode(9);
        for (int i = 1; i <= parAdjunts; ++i) {
            const QString ruta = fCarpeta.filePath(QStringLiteral("COPIA%1.ZIP").arg(i));
            QFile fitxer(ruta);
            fitxer.open(QIODevice::WriteOnly);
            fitxer.write("PK\x05\x06", 4);
            fitxer.write(QByteArray(18, '\0'));
            fitxer.close();
            finestra->AfegeixAdjunt(QStringLiteral("COPIA%1.ZIP").arg(i), {ruta});
        }
        finestra->Asunto->setText(QStringLiteral("Copia de seguridad"));
        finestra->AddrEMail->setText(QStringLiteral("ana@x.es"));
        finestra->ActivaControls(finestra->CodiFocus);
        return finestra;
    }
    QTemporaryDir fCarpeta;
};

TEST_F(MailWindowPackage, GoesStraightToTheServerWithItsSubjectPrefix)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    TM61MAILTF* finestra = Paquet(servidor.Servidor(), 1);
    ASSERT_NE(finestra, nullptr);
    QString resultat;
    RespostaEnviamentMAILT(resultat);
    EXPECT_TRUE(EnviaAmbOK(finestra).isEmpty()) << fMissatges.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resultat, Texte(1454));
    ASSERT_EQ(servidor.Missatges().size(), 1);
    const QString llegit = LlegeixMissatge(servidor.Missatges().first());
    EXPECT_TRUE(llegit.contains(QStringLiteral("SUBJECT:@O@TAXORA7 Copia de seguridad"))) << llegit.toStdString();
    EXPECT_TRUE(llegit.contains(QStringLiteral(":COPIA1.ZIP"))) << llegit.toStdString();
    EXPECT_TRUE(RegistresSpool().isEmpty());
    // A package's files go once sent.
    EXPECT_FALSE(QFile::exists(fCarpeta.filePath(QStringLiteral("COPIA1.ZIP"))));
}

TEST_F(MailWindowPackage, AFailedSendSaysSoAndKeepsTheMessage)
{
    // A port nobody listens on: the progress window tells the outcome, the message stays.
    TM61MAILTF* finestra = Paquet(QStringLiteral("127.0.0.1:1"), 1);
    ASSERT_NE(finestra, nullptr);
    QString resultat;
    RespostaEnviamentMAILT(resultat);
    EXPECT_TRUE(EnviaAmbOK(finestra).isEmpty()) << fMissatges.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(resultat == Texte(1453) || resultat == Texte(1459)) << resultat.toStdString();
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Copia de seguridad"));
    EXPECT_EQ(finestra->EditAdjunts->Elements().size(), 1);
    EXPECT_TRUE(QFile::exists(fCarpeta.filePath(QStringLiteral("COPIA1.ZIP"))));

    // Without the progress window the window itself says that it did not go.
    MostraFinestraEnviament = false;
    finestra->AddrEMail->setText(QStringLiteral("ana@x.es"));
    EXPECT_EQ(EnviaAmbOK(finestra), Texte(1332));
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Copia de seguridad"));
}

TEST_F(MailWindowSending, AFailedDirectSendKeepsTheListingItCarries)
{
    // No spool folder: the e-mail goes with OK straight to a server that does not answer. The
    // document a listing's F2 left under the queue's name stays for the next try.
    const QString carpetaSpool = M61GLOB->CarpetaSpooler;
    TM61MAILTF* finestra = ObreCorreu(QStringLiteral("127.0.0.1:1"));
    ASSERT_NE(finestra, nullptr);
    const QString llistat = CamiLocal(DonaNomTemporalCua());
    ASSERT_FALSE(llistat.isEmpty());
    QFile fitxer(llistat);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("%PDF-1.4\n%%EOF\n");
    fitxer.close();
    finestra->AfegeixAdjunt(QStringLiteral("Documento.PDF"), {DonaNomTemporalCua()});
    finestra->RTFEdit->setFocus();
    QCoreApplication::processEvents();
    EscriuText(finestra, QStringLiteral("Le adjuntamos el listado de facturas."));
    Escriu(finestra->Asunto, QStringLiteral("Listado"));
    Escriu(finestra->AddrEMail, QStringLiteral("ana@x.es"));
    MostraFinestraEnviament = false;
    M61GLOB->CarpetaSpooler.clear();
    const QString missatge = EnviaAmbOK(finestra);
    M61GLOB->CarpetaSpooler = carpetaSpool;
    EXPECT_EQ(missatge, Texte(1332));
    EXPECT_TRUE(QFile::exists(llistat));
    EXPECT_EQ(finestra->EditAdjunts->Elements().size(), 1);
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Listado"));
    QFile::remove(llistat);
}

TEST_F(MailWindowPackage, ElevenAttachmentsAreRefusedBeforeAnyConnection)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    TM61MAILTF* finestra = Paquet(servidor.Servidor(), 11);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(EnviaAmbOK(finestra), Texte(1347));
    EXPECT_EQ(servidor.Sessions(), 0);
    EXPECT_EQ(finestra->EditAdjunts->Elements().size(), 11);
}

TEST_F(MailWindowSending, ALetterTakesOnlyOneRtfAttachment)
{
    TM61MAILTF* finestra = ObreCorreu(QStringLiteral("127.0.0.1:1"));
    ASSERT_NE(finestra, nullptr);
    // The medium button: e-mail to letter (no fax here).
    finestra->CorreuFaxClick();
    ASSERT_EQ(finestra->Medi, kMitjaCarta);
    CapturaFinestra(M61MAILEF, QStringLiteral("mail_window_letter"));
    EscriuText(finestra, QStringLiteral("Muy señores nuestros:"));
    finestra->AfegeixAdjunt(QStringLiteral("Factura.pdf"), {QStringLiteral("/tmp/Factura.pdf")});
    EXPECT_EQ(EnviaAmbFIN(finestra), Texte(1447));
    EXPECT_EQ(finestra->window()->focusWidget(), finestra->EditAdjunts);
}

}  // namespace
