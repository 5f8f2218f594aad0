// The old SMTP sender after the framework's start-up, against the tests' mail server on 127.0.0.1:
// TLS by port (587 STARTTLS, 465 from the first byte, 25 switching when offered), a certificate
// nobody trusts, the shapes of the MIME message as Python's email module reads them, long lines,
// receipt headers, header values that try to add headers, a refusing server (three tries, no
// question), a mailing on one connection with a refused recipient in it, a missing sender, and
// never a password in the details.

#include "../../../shell/desktop/tests/OldProgramSteps.h"

#include "M61SMTP.Regles.h"
#include "SentMailSteps.h"
#include "ServidorCorreuProva.h"

#include "M72.Defs.Entorn.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>
#include <QTemporaryDir>

namespace {

// The local QFile closes as the function returns, so the bytes are on disk before the caller uses
// the path. The file lives only as long as parCarpeta: the caller must keep the folder in scope
// until the send has ended.
QString FitxerProvaSMTP(const QTemporaryDir& parCarpeta, const QString& parNom, const QByteArray& parContingut)
{
    QFile fitxer(parCarpeta.filePath(parNom));
    fitxer.open(QIODevice::WriteOnly);
    fitxer.write(parContingut);
    return fitxer.fileName();
}

// Encodes the picture in memory, without a file. The same colour gives the same bytes on every
// call, so a test can encode it again and compare sizes with what the server received.
QByteArray JPEGProvaSMTP(const QColor& parColor)
{
    // A new QImage holds uninitialised pixels; the fill on the next line is what makes the result
    // repeatable.
    QImage imatge(8, 8, QImage::Format_RGB32);
    imatge.fill(parColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, "JPEG");
    return bytes;
}

// Sends through the program's global SMTP settings, so SetUp and TearDown frame each test's
// changes to them. A test opens its own ServidorCorreuProva, fills in a Correu, calls Envia and
// then checks three places: the value returned, DarrerEnviamentSMTP() for the sender's account,
// and the server's counters and messages for what really arrived.
class SmtpSender : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        // Asked for before any test opens a server or sends, so the certificate is in place for
        // the first TLS handshake.
        CertificatServidorCorreuProva::Instancia();
        // Keeps the global's value for TearDown. The window has to be off here: with it shown, a
        // send gets its own connection even inside a mailing, and the session counts of the
        // mailing test would not hold.
        fMostra = MostraFinestraEnviament;
        MostraFinestraEnviament = false;
    }
    void TearDown() override
    {
        MostraFinestraEnviament = fMostra;
        ConnectaASMTP.clear();
        // Set to a fixed value rather than to one saved in SetUp, so the next test starts from
        // 20000 whatever this one left.
        TempsConnexioSMTP = 20000;
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // The defaults make a complete message that lacks only the server, so a test sets Servidor and
    // then just the fields it is about. Adjunts and Noms go in parallel: Noms[i] is the name shown
    // for the file Adjunts[i], and both must keep the same length.
    struct Correu {
        QString Servidor;
        bool Autenticar = true;
        QString Usuari = QStringLiteral("ana");
        QString Clau = QStringLiteral("secreta");
        bool Avis = false;
        QString De = QStringLiteral("asesoria@taxora.es");
        QString Per = QStringLiteral("cliente@empresa.es");
        QString Bustia;
        QString Assumpte = QStringLiteral("Modelo 303");
        QStringList Adjunts, Noms;
        QString Cos = QStringLiteral("<html><body><p>Adjuntamos el modelo.</p></body></html>");
    };
    // The tests read 1 as sent and 0 as not sent. fMessageID is handed over for the sender to fill
    // in, and the receipt test reads it after the call.
    quint8 Envia(const Correu& parCorreu)
    {
        return EnviaCorreuSMTP(parCorreu.Servidor, parCorreu.Autenticar, parCorreu.Usuari, parCorreu.Clau, parCorreu.Avis,
                               fMessageID, parCorreu.De, parCorreu.Per, parCorreu.Bustia, parCorreu.Assumpte,
                               parCorreu.Adjunts, parCorreu.Noms, parCorreu.Cos);
    }
    // The server's one message, read by Python.
    static QJsonObject Rebut(ServidorCorreuProva& parServidor)
    {
        // An EXPECT rather than an ASSERT, which cannot be used in a function that returns a
        // value; the isEmpty() test below therefore has to keep first() away from an empty list.
        const QList<QByteArray> missatges = parServidor.Missatges();
        EXPECT_EQ(missatges.size(), 1);
        // Deleted on return, together with the message file and the parts written there: the JSON
        // stays valid, but the "saved" paths in it no longer lead to a file.
        QTemporaryDir carpeta;
        return missatges.isEmpty() ? QJsonObject() : LlegeixCorreuPython(missatges.first(), carpeta.path());
    }
    // Looks for the password in both forms it could be logged: as typed, and inside the Base64 of
    // the PLAIN log-in, which is NUL, user, NUL, password. It reads only the latest send, so it
    // must be called after each one, and it knows only the default user and password of Correu.
    static void SenseClau()
    {
        const QString detalls = DarrerEnviamentSMTP().Detalls.join(u'\n');
        EXPECT_FALSE(detalls.contains(QStringLiteral("secreta"))) << detalls.toStdString();
        // The length is given because the text starts with a NUL, where a plain C string would
        // end: 1 + 3 + 1 + 7 = 12 bytes.
        EXPECT_FALSE(detalls.contains(QString::fromLatin1(QByteArray("\0ana\0secreta", 12).toBase64())))
            << detalls.toStdString();
    }

    QString fMessageID;
    bool fMostra = true;
};

// Port is text because one case is deliberately no number. Implicit sets how the test server
// behaves, with TLS from the first byte or only after STARTTLS; the sender is told nothing but the
// port.
struct CasPort {
    const char* Nom;
    QString Port;
    bool Implicit;
};

TEST_F(SmtpSender, TheServerPortChoosesTheTls)
{
    const CasPort casos[] = {
        {"587: STARTTLS", QStringLiteral("587"), false},
        {"465: TLS from the first byte", QStringLiteral("465"), true},
        {"a port that is no number is 25, which switches as offered", QStringLiteral("25x"), false},
    };
    for (const CasPort& cas : casos) {
        ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {}, true, cas.Implicit);
        // The redirection must name the port the sender ends up using, not the one written in the
        // settings: "25x" is sent as it stands in Servidor, but the connection to catch is the one
        // to 25.
        const QString port = cas.Port == u"25x" ? QStringLiteral("25") : cas.Port;
        ConnectaASMTP = {QStringLiteral("127.0.0.1:%1:127.0.0.1:%2").arg(port).arg(servidor.port)};
        Correu correu;
        correu.Servidor = QStringLiteral("127.0.0.1:") + cas.Port;
        EXPECT_EQ(Envia(correu), 1) << cas.Nom << DarrerEnviamentSMTP().Detalls.join(u'\n').toStdString();
        EXPECT_EQ(servidor.Missatges().size(), 1) << cas.Nom;
        EXPECT_EQ(servidor.SessionsTls.load(), 1) << cas.Nom;
        // Together with the single TLS session above, this shows that the log-in waited for the
        // encryption, also on 25, where the session starts in clear.
        EXPECT_EQ(servidor.ClausEnClar.load(), 0) << cas.Nom;
        EXPECT_EQ(servidor.Credencials, QByteArray("\0ana\0secreta", 12)) << cas.Nom;
        EXPECT_EQ(servidor.De, QByteArray("<asesoria@taxora.es>")) << cas.Nom;
        SenseClau();
    }
}

TEST_F(SmtpSender, ASendFromAZeroTimerEnds)
{
    // A mailing runs from a zero timer under the operation window: the sender waits inside the
    // handling of a posted event.
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Correu correu;
    correu.Servidor = servidor.Servidor();
    // 9 is neither outcome of a send, so a lambda that did not run cannot pass for a result.
    quint8 resultat = 9;
    QEventLoop bucle;
    QTimer::singleShot(0, [&] {
        resultat = Envia(correu);
        bucle.quit();
    });
    // The loop is the timer's receiver, so if the send ends first and the loop is destroyed, the
    // pending quit is dropped with it.
    QTimer::singleShot(15000, &bucle, &QEventLoop::quit);
    bucle.exec();
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(servidor.Missatges().size(), 1);
}

TEST_F(SmtpSender, AnUnknownCertificateSendsNothing)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    // Kept so that the tests' own authority can be put back straight after the send; the variable
    // belongs to the whole process and later tests need it to trust the server.
    const QByteArray propi = qgetenv("SSL_CERT_FILE");
    // The system's store does not know the server's own authority.
    PosaVariableEntorn("SSL_CERT_FILE", "/etc/ssl/certs/ca-certificates.crt");
    Correu correu;
    correu.Servidor = servidor.Servidor();
    const quint8 resultat = Envia(correu);
    PosaVariableEntorn("SSL_CERT_FILE", propi);
    EXPECT_EQ(resultat, 0);
    EXPECT_TRUE(servidor.Missatges().isEmpty());
    // The refusal has to come at the handshake, before the log-in: no message data begun, and no
    // credentials received either in clear or encrypted.
    EXPECT_EQ(servidor.DadesComencades.load(), 0);
    EXPECT_EQ(servidor.ClausEnClar.load(), 0);
    EXPECT_TRUE(servidor.Credencials.isEmpty());
}

TEST_F(SmtpSender, ALongLineGoesAsLinesOfAtMost500)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Correu correu;
    correu.Servidor = servidor.Servidor();
    correu.Assumpte = QStringLiteral("Liquidación del IVA: 1.250,00 €");
    // A single line with no break and no tag, so the sender has to cut it itself: 1200 characters
    // become 500, 500 and 200. Being plain text, it also shows that the HTML alternative is made
    // even when the body is not HTML.
    correu.Cos = QString(1200, u'x');
    ASSERT_EQ(Envia(correu), 1);
    const QJsonObject rebut = Rebut(servidor);
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/alternative", "1 text/plain", "1 text/html"}));
    const QJsonObject html = PartCorreuRebut(rebut, QStringLiteral("text/html"));
    EXPECT_EQ(html[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
    QList<int> llargades;
    // Python gives the decoded lines with their line feeds only.
    for (const QString& linia : html[QStringLiteral("text")].toString().remove(u'\r').split(u'\n', Qt::SkipEmptyParts))
        llargades << int(linia.size());
    EXPECT_EQ(llargades, (QList<int>{500, 500, 200}));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Subject")), QStringLiteral("Liquidación del IVA: 1.250,00 €"));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("X-Mailer")), QStringLiteral("TAXORA7"));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Organization")), QStringLiteral("TAXORA7"));
    // Python's parser lists here what it finds malformed in the message, such as a missing
    // boundary.
    EXPECT_TRUE(rebut[QStringLiteral("defects")].toArray().isEmpty());
}

TEST_F(SmtpSender, AnOnlyHtmlAttachmentIsTheAlternativeAndNotAttached)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    QTemporaryDir carpeta;
    // An old page in Windows-1252.
    const QString html = FitxerProvaSMTP(carpeta, QStringLiteral("carta.htm"),
                                     QByteArray("<html><body><p>Estimado se\xF1or:</p></body></html>"));
    Correu correu;
    correu.Servidor = servidor.Servidor();
    correu.Cos = QStringLiteral("Estimado señor:");
    correu.Adjunts = {html};
    // The name ends in ".HTML" and the file in ".htm": neither the capitals nor the two spellings
    // may keep it from being taken as the alternative.
    correu.Noms = {QStringLiteral("Carta.HTML")};
    ASSERT_EQ(Envia(correu), 1);
    const QJsonObject rebut = Rebut(servidor);
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/alternative", "1 text/plain", "1 text/html"}));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("text/plain"))[QStringLiteral("text")].toString().trimmed(),
              QStringLiteral("Estimado señor:"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString().trimmed(),
              QStringLiteral("<html><body><p>Estimado señor:</p></body></html>"));
    // A file name on any part would mean that the page had gone a second time, as an attachment.
    for (const QJsonValue& part : rebut[QStringLiteral("parts")].toArray())
        EXPECT_TRUE(part[QStringLiteral("filename")].isNull());
}

TEST_F(SmtpSender, InlinePicturesAndAPdfMakeAMixedRelatedAlternativeMessage)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    QTemporaryDir carpeta;
    const QString imatge1 = FitxerProvaSMTP(carpeta, QStringLiteral("i1.jpeg"), JPEGProvaSMTP(Qt::red));
    const QString imatge2 = FitxerProvaSMTP(carpeta, QStringLiteral("i2.jpeg"), JPEGProvaSMTP(Qt::blue));
    const QString pdf = FitxerProvaSMTP(carpeta, QStringLiteral("f.pdf"), QByteArray("%PDF-1.4\n%fake\n"));
    Correu correu;
    correu.Servidor = servidor.Servidor();
    // The body cites the pictures by content id without angle brackets; the names below carry the
    // same ids with them, as the Content-ID header writes them.
    correu.Cos = QStringLiteral("<html><body><img src=\"cid:Imagen1@Q9\"><img src=\"cid:Imagen2@Q9\"></body></html>");
    correu.Adjunts = {imatge1, imatge2, pdf};
    // A name with character 2 in it has two halves: the content id before it and the file name
    // after it. That is what sends a picture to the related part, while the PDF, with a plain
    // name, goes to the mixed one.
    correu.Noms = {QStringLiteral("<Imagen1@Q9>") + QChar(2) + QStringLiteral("Imagen1.jpeg"),
                   QStringLiteral("<Imagen2@Q9>") + QChar(2) + QStringLiteral("Imagen2.jpeg"),
                   QStringLiteral("Factura 12.pdf")};
    ASSERT_EQ(Envia(correu), 1);
    const QJsonObject rebut = Rebut(servidor);
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/mixed", "1 multipart/related", "2 multipart/alternative",
                                         "3 text/plain", "3 text/html", "2 image/jpeg", "2 image/jpeg",
                                         "1 application/pdf"}));
    EXPECT_TRUE(PartCorreuRebut(rebut, QStringLiteral("multipart/related"))[QStringLiteral("contenttype")].toString().contains(
        QStringLiteral("type=\"multipart/alternative\"")));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"), 0)[QStringLiteral("cid")].toString(), QStringLiteral("<Imagen1@Q9>"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"), 1)[QStringLiteral("cid")].toString(), QStringLiteral("<Imagen2@Q9>"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"), 0)[QStringLiteral("size")].toInt(), JPEGProvaSMTP(Qt::red).size());
    const QJsonObject adjunt = PartCorreuRebut(rebut, QStringLiteral("application/pdf"));
    EXPECT_EQ(adjunt[QStringLiteral("disposition")].toString(), QStringLiteral("attachment"));
    EXPECT_EQ(adjunt[QStringLiteral("filename")].toString(), QStringLiteral("Factura 12.pdf"));
    // "%PDF-1.4" and its line feed are 9 bytes, "%fake" and its own are 6: the 15 bytes arrive
    // with no line ending changed or added.
    EXPECT_EQ(adjunt[QStringLiteral("size")].toInt(), 15);

    // Pictures only: the message itself is the related part.
    correu.Adjunts.removeLast();
    // Both lists lose their last entry, so files and names still match by position.
    correu.Noms.removeLast();
    // A second server, because Rebut expects exactly one message and the first server already
    // holds one.
    ServidorCorreuProva segon(ServidorCorreuProva::Smtp, {});
    correu.Servidor = segon.Servidor();
    ASSERT_EQ(Envia(correu), 1);
    EXPECT_EQ(FormaCorreuRebut(Rebut(segon)), (QStringList{"0 multipart/related", "1 multipart/alternative", "2 text/plain",
                                                "2 text/html", "1 image/jpeg", "1 image/jpeg"}));
}

TEST_F(SmtpSender, AReceiptMarksTheMessageAndItsSubject)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Correu correu;
    correu.Servidor = servidor.Servidor();
    correu.Avis = true;
    correu.Bustia = QStringLiteral("acuses@taxora.es");
    ASSERT_EQ(Envia(correu), 1);
    // Stops the test if the sender gave no id, since the expected Message-ID and subject are built
    // from it.
    ASSERT_EQ(fMessageID.size(), 17);
    const QJsonObject rebut = Rebut(servidor);
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Message-ID")), QStringLiteral("<") + fMessageID + QStringLiteral("@POSTRA7>"));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Subject")),
              QStringLiteral("Modelo 303           (REFENVIO") + fMessageID + u')');
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Disposition-Notification-To")), QStringLiteral("<acuses@taxora.es>"));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Reply-To")), QStringLiteral("asesoria@taxora.es"));
    // The receipt mailbox takes the place of the address and the sender's own address is shown as
    // its name; Reply-To above keeps answers going to the sender.
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("From")), QStringLiteral("\"asesoria@taxora.es\" <acuses@taxora.es>"));
}

TEST_F(SmtpSender, LineBreaksInHeaderValuesAddNoHeader)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Correu correu;
    correu.Servidor = servidor.Servidor();
    correu.Assumpte = QStringLiteral("Factura\r\nBcc: espia@fuera.es");
    // The recipient is tried as well as the subject, as each goes into a header of its own. The
    // line break ends up as one space, so the added text stays inside the value it came in.
    correu.Per = QStringLiteral("cliente@empresa.es\r\nCc: otro@fuera.es");
    ASSERT_EQ(Envia(correu), 1);
    const QJsonObject rebut = Rebut(servidor);
    const QJsonObject capcaleres = rebut[QStringLiteral("headers")].toObject();
    EXPECT_FALSE(capcaleres.contains(QStringLiteral("Bcc")));
    EXPECT_FALSE(capcaleres.contains(QStringLiteral("Cc")));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("Subject")), QStringLiteral("Factura Bcc: espia@fuera.es"));
}

TEST_F(SmtpSender, LineBreaksInTheSenderNameAndAnAttachmentNameAddNoHeader)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    QTemporaryDir carpeta;
    Correu correu;
    correu.Servidor = servidor.Servidor();
    // A receipt shows the sender's address as the name of the receipt mailbox.
    correu.Avis = true;
    correu.Bustia = QStringLiteral("acuses@taxora.es");
    correu.De = QStringLiteral("asesoria@taxora.es\r\nBcc: espia@fuera.es");
    correu.Adjunts << FitxerProvaSMTP(carpeta, QStringLiteral("f.pdf"), "%PDF-1.4");
    correu.Noms << QStringLiteral("factura\r\nBcc: espia@fuera.es.pdf");
    ASSERT_EQ(Envia(correu), 1);
    const QList<QByteArray> missatges = servidor.Missatges();
    ASSERT_EQ(missatges.size(), 1);
    // Reads the raw lines, not only the parsed headers: a line added through the attachment's name
    // would land among that part's headers, where the message's own list does not show it.
    // Splitting at the line feed is enough, as a remaining carriage return is at the end of the
    // line.
    for (const QByteArray& linia : missatges.first().split('\n'))
        EXPECT_FALSE(linia.toLower().startsWith("bcc:")) << missatges.first().constData();
    const QJsonObject rebut = Rebut(servidor);
    EXPECT_FALSE(rebut[QStringLiteral("headers")].toObject().contains(QStringLiteral("Bcc")));
    EXPECT_EQ(CapcaleraCorreuRebut(rebut, QStringLiteral("From")),
              QStringLiteral("\"asesoria@taxora.es Bcc: espia@fuera.es\" <acuses@taxora.es>"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("application/pdf"))[QStringLiteral("filename")].toString(),
              QStringLiteral("factura Bcc: espia@fuera.es.pdf"));
    // The envelope is checked apart from the headers: the server was given one recipient, so the
    // added address gets no copy either.
    EXPECT_EQ(servidor.Per, QList<QByteArray>{"<cliente@empresa.es>"});
    EXPECT_TRUE(rebut[QStringLiteral("defects")].toArray().isEmpty());
}

TEST_F(SmtpSender, ARefusingServerIsTriedThreeTimesWithoutAQuestion)
{
    // A port nobody listens on.
    QTcpServer lliure;
    // With no port given, the system picks a free one. Closing the listener then leaves a port
    // number where a connection is refused at once.
    ASSERT_TRUE(lliure.listen(QHostAddress::LocalHost));
    const quint16 port = lliure.serverPort();
    lliure.close();
    Correu correu;
    correu.Servidor = QStringLiteral("127.0.0.1:%1").arg(port);
    EXPECT_EQ(Envia(correu), 0);
    EXPECT_EQ(DarrerEnviamentSMTP().Intents, 3);
    EXPECT_FALSE(DarrerEnviamentSMTP().Correcte);
    // No question window may be left open after the last try; a mailing has nobody there to answer
    // it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    SenseClau();
}

TEST_F(SmtpSender, AMailingKeepsOneConnectionAndEachMessageItsOwnOutcome)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    // Written with angle brackets, the form in which the server keeps the addresses it is given.
    servidor.PerRefusats = {"<nadie@empresa.es>"};
    struct Cas {
        const char* Per;
        quint8 Resultat;
    };
    // A refusal in the middle: the messages before and after it go.
    const Cas casos[] = {{"uno@empresa.es", 1}, {"dos@empresa.es", 1}, {"nadie@empresa.es", 0}, {"tres@empresa.es", 1},
                         {"cuatro@empresa.es", 1}};
    {
        // The mailing lasts as long as this object. The inner braces end it before the sessions
        // are counted and before the single sends further down.
        tM61LotEnviamentSMTP lot;
        for (const Cas& cas : casos) {
            Correu correu;
            correu.Servidor = servidor.Servidor();
            correu.Per = QString::fromLatin1(cas.Per);
            EXPECT_EQ(Envia(correu), cas.Resultat) << cas.Per;
            EXPECT_EQ(DarrerEnviamentSMTP().Correcte, cas.Resultat == 1) << cas.Per;
            const QString detalls = DarrerEnviamentSMTP().Detalls.join(u'\n');
            // The server's refusal must be in the details of the refused message and of no other,
            // so the details have to start afresh with each send.
            EXPECT_EQ(detalls.contains(QStringLiteral("550 bustia desconeguda")), cas.Resultat == 0) << cas.Per << detalls.toStdString();
            SenseClau();
        }
    }
    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), 4);
    const char* const per[] = {"uno@empresa.es", "dos@empresa.es", "tres@empresa.es", "cuatro@empresa.es"};
    // Checks the order as well as the recipients: the four accepted messages arrive as they were
    // sent, with no gap for the refused one.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rebuts.at(i).contains(QByteArray("To: ") + per[i])) << rebuts.at(i).left(400).toStdString();
    // One connection up to the refusal, a fresh one after it.
    EXPECT_EQ(servidor.Sessions(), 2);
    // The first three sends share one session and the last two the other, each with its own TLS
    // handshake.
    EXPECT_EQ(servidor.SessionsTls.load(), 2);

    // A send with the progress window shown, or outside a mailing, has a connection of its own.
    Correu sol;
    sol.Servidor = servidor.Servidor();
    EXPECT_EQ(Envia(sol), 1);
    EXPECT_EQ(Envia(sol), 1);
    // The two sessions of the mailing and one for each single send: 2 + 1 + 1.
    EXPECT_EQ(servidor.Sessions(), 4);
}

TEST_F(SmtpSender, AMissingSenderConnectsToNobody)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Correu correu;
    correu.Servidor = servidor.Servidor();
    // A text in place of an address, which the sender has to notice by itself: no session is
    // opened, so the server has no chance to refuse it.
    correu.De = QStringLiteral("\"Sin especificar\"");
    EXPECT_EQ(Envia(correu), 0);
    EXPECT_EQ(servidor.Sessions(), 0);
    const QString detalls = DarrerEnviamentSMTP().Detalls.join(u'\n');
    // The details must give both the program's own message and the value that was found, so that
    // the user can see which setting to correct.
    EXPECT_TRUE(detalls.contains(M61GLOB->Texte(1457).trimmed())) << detalls.toStdString();
    EXPECT_TRUE(detalls.contains(QStringLiteral("\"Sin especificar\""))) << detalls.toStdString();
}

}  // namespace
