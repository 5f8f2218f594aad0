// The incoming mailbox: how a server setting is reached and secured, and sessions against a
// stand-in on 127.0.0.1 (a plain port with STARTTLS): the count, a header, a whole message, a
// deletion that takes effect when the session ends, and the refusal of a server without STARTTLS.

#include "BustiaCorreu.h"
#include "CopiaSeguretatEnviament.h"
#include "ServidorCorreuProva.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every port but the TLS ones must switch with STARTTLS; no port is the protocol's standard one.
TEST(ServidorCorreuTest, SettingsGiveUrlPortAndTlsMode)
{
    using P = tM72ProtocolCorreu;
    using X = tM72XifratCorreu;
    // An unreadable port falls back differently by protocol: "imap.example.com:x" is expected on
    // 993 with TLS from the start, though a bare IMAP host gets 143 with STARTTLS, while POP3 and
    // SMTP go back to 110 and 25. 70000 lies past 65535, the highest port there is, and is treated
    // like text that is no number.
    const struct {
        P protocol;
        QString servidor;
        QString url;
        int port;
        X xifrat;
    } casos[] = {
        {P::Pop3, "pop.example.com", "pop3://pop.example.com:110/", 110, X::StartTls},
        {P::Pop3, " pop.example.com:110 ", "pop3://pop.example.com:110/", 110, X::StartTls},
        {P::Pop3, "pop.example.com:995", "pop3s://pop.example.com:995/", 995, X::Implicit},
        {P::Pop3, "pop.example.com:", "pop3://pop.example.com:110/", 110, X::StartTls},
        {P::Pop3, "pop.example.com:abc", "pop3://pop.example.com:110/", 110, X::StartTls},
        {P::Pop3, "pop.example.com:2110", "pop3://pop.example.com:2110/", 2110, X::StartTls},
        {P::Imap, "imap.example.com", "imap://imap.example.com:143/INBOX", 143, X::StartTls},
        {P::Imap, "imap.example.com:993", "imaps://imap.example.com:993/INBOX", 993, X::Implicit},
        {P::Imap, "imap.example.com:x", "imaps://imap.example.com:993/INBOX", 993, X::Implicit},
        {P::Imap, "imap.example.com:143", "imap://imap.example.com:143/INBOX", 143, X::StartTls},
        {P::Smtp, "smtp.example.com", "smtp://smtp.example.com:25", 25, X::StartTls},
        {P::Smtp, "smtp.example.com:25", "smtp://smtp.example.com:25", 25, X::StartTls},
        {P::Smtp, "smtp.example.com:465", "smtps://smtp.example.com:465", 465, X::Implicit},
        {P::Smtp, "smtp.example.com:587", "smtp://smtp.example.com:587", 587, X::StartTls},
        {P::Smtp, "smtp.example.com:abc", "smtp://smtp.example.com:25", 25, X::StartTls},
        {P::Smtp, "smtp.example.com:70000", "smtp://smtp.example.com:25", 25, X::StartTls},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.servidor.toStdString());
        const tM72ConnexioCorreu connexio = DonaConnexioCorreu(cas.protocol, cas.servidor);
        EXPECT_EQ(connexio.Url, cas.url);
        EXPECT_EQ(connexio.Port, cas.port);
        EXPECT_EQ(connexio.Xifrat, cas.xifrat);
        // The host is worked out again from the setting, trimmed and cut at the first colon, so "
        // pop.example.com:110 " must give "pop.example.com".
        EXPECT_EQ(connexio.Host, cas.servidor.trimmed().section(u':', 0, 0));
    }
    // The mailbox setting names its protocol: "imap" in it is IMAP, anything else POP3.
    EXPECT_EQ(DonaServidorCorreu(QStringLiteral("IMAP.example.com")).Protocol, P::Imap);
    EXPECT_EQ(DonaServidorCorreu(QStringLiteral("correo.example.com")).Protocol, P::Pop3);
    EXPECT_EQ(UrlServidorSortida(QStringLiteral("smtp.example.com")), QStringLiteral("smtp://smtp.example.com:25"));
}

// A plain port whose server offers no STARTTLS is refused before any password is sent, with a
// message that says why; the same server with STARTTLS takes the log-in over TLS.
TEST(BustiaCorreuTest, APlainPortWithoutStartTlsIsRefusedBeforeThePassword)
{
    // The two servers of each round differ only in the last argument, so the refusal has to come
    // from the missing STARTTLS and not from the account or the message.
    for (const int tipus : {ServidorCorreuProva::Pop3, ServidorCorreuProva::Imap}) {
        SCOPED_TRACE(tipus);
        ServidorCorreuProva sense(tipus, {QByteArrayLiteral("Subject: x\r\n\r\ncos\r\n")}, false);
        tM72BustiaCorreu bustia(sense.Servidor(), QStringLiteral("ana"), QStringLiteral("secreta"));
        int missatges = -1;
        EXPECT_FALSE(bustia.Compta(missatges));
        EXPECT_EQ(bustia.TipusError, tM72ErrorCorreu::Xifrat);
        EXPECT_EQ(bustia.Error, MissatgeCorreuSenseXifrat());
        // A refusal that came after the password had gone out in clear would still give the error
        // above; this zero is what rules it out.
        EXPECT_EQ(sense.ClausEnClar, 0);

        ServidorCorreuProva amb(tipus, {QByteArrayLiteral("Subject: x\r\n\r\ncos\r\n")});
        tM72BustiaCorreu xifrada(amb.Servidor(), QStringLiteral("ana"), QStringLiteral("secreta"));
        ASSERT_TRUE(xifrada.Compta(missatges)) << xifrada.Error.toStdString();
        // The variable still held -1 or whatever the refused count left, so the 1 has to come from
        // this server's single message.
        EXPECT_EQ(missatges, 1);
        EXPECT_EQ(amb.ClausEnClar, 0);
        // At least one rather than exactly one, since the test does not fix how many connections
        // the client makes for one count.
        EXPECT_GE(amb.SessionsTls, 1);
    }

    ServidorCorreuProva smtp(ServidorCorreuProva::Smtp, {}, false);
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("COPIA.ZQ9"));
    // The attachment is really written and closed first, so that the sending cannot fail for want
    // of a file.
    QFile arxiu(fitxer);
    ASSERT_TRUE(arxiu.open(QIODevice::WriteOnly));
    arxiu.write("PK");
    arxiu.close();
    // The server's port is known only once it runs, so the setting is put together here.
    const tM72CompteSortida compte{QStringLiteral("127.0.0.1:%1").arg(smtp.port), QStringLiteral("ana"),
                                   QStringLiteral("secreta"), QStringLiteral("ana@example.com"), QString()};
    QString error;
    EXPECT_FALSE(EnviaCorreuCopia(compte, QStringLiteral("ana@example.com"), QStringLiteral("Copia"), fitxer, error));
    // Sending must end with the same text as the mailbox does, with nothing delivered and no
    // credentials noted by the server at all, not just none in clear.
    EXPECT_EQ(error, MissatgeCorreuSenseXifrat());
    EXPECT_EQ(smtp.ClausEnClar, 0);
    EXPECT_TRUE(smtp.Missatges().isEmpty());
    EXPECT_TRUE(smtp.Credencials.isEmpty());
}

TEST(BustiaCorreuTest, Pop3SessionCountsReadsAndDeletesOnQuit)
{
    // "cos u" occurs only in the body of the first message, which makes it the probe that tells a
    // header from a whole message below.
    const QByteArray primer = "Subject: @@@40@TAXORA7 0001 ACME (2018)\r\nFrom: ana@example.com\r\n\r\ncos u\r\n";
    const QByteArray segon = "Subject: Factura\r\n\r\ncos dos\r\n";
    ServidorCorreuProva servidor(ServidorCorreuProva::Pop3, {primer, segon});
    const QString adreca = QStringLiteral("127.0.0.1:%1").arg(servidor.port);
    {
        // The block bounds the session: it ends when bustia is destroyed at the closing brace, and
        // the deletion asked for inside shows on the server only after that.
        tM72BustiaCorreu bustia(adreca, QStringLiteral("ana"), QStringLiteral("secreta"));
        int missatges = -1;
        ASSERT_TRUE(bustia.Compta(missatges)) << bustia.Error.toStdString();
        EXPECT_EQ(missatges, 2);
        QByteArray capcalera;
        ASSERT_TRUE(bustia.Capcalera(1, capcalera)) << bustia.Error.toStdString();
        EXPECT_TRUE(capcalera.startsWith("Subject: @@@40@TAXORA7")) << capcalera.constData();
        EXPECT_FALSE(capcalera.contains("cos u"));
        QByteArray missatge;
        ASSERT_TRUE(bustia.Descarrega(1, missatge)) << bustia.Error.toStdString();
        EXPECT_TRUE(missatge.contains("cos u"));
        // Message 3 is past the two there are; the failed download must leave the session fit for
        // the deletion that follows.
        EXPECT_FALSE(bustia.Descarrega(3, missatge));
        EXPECT_TRUE(bustia.Esborra(1)) << bustia.Error.toStdString();
        // Both messages are still there, because the deletion stays pending while the session is
        // open.
        EXPECT_EQ(servidor.Missatges().size(), 2);
    }
    EXPECT_EQ(servidor.Missatges(), QList<QByteArray>{segon});
    EXPECT_EQ(servidor.ClausEnClar, 0) << "the session switched to TLS before the log-in";

    // The same server with a wrong password: the count must fail and leave a text in Error that
    // can be shown.
    tM72BustiaCorreu refusada(adreca, QStringLiteral("ana"), QStringLiteral("dolenta"));
    int missatges = -1;
    EXPECT_FALSE(refusada.Compta(missatges));
    EXPECT_FALSE(refusada.Error.isEmpty());
}

}  // namespace
