// The incoming mailbox: how a server setting is reached, and a session against a POP3 stand-in on
// 127.0.0.1 (a plain port): the count, a header, a whole message, and a deletion that takes
// effect when the session ends.

#include "BustiaCorreu.h"
#include "ServidorCorreuProva.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(ServidorCorreuTest, SettingsGiveProtocolPortAndTls)
{
    const struct {
        QString servidor;
        QString url;
    } casos[] = {
        {"pop.example.com", "pop3://pop.example.com/"},
        {"pop.example.com:995", "pop3s://pop.example.com:995/"},
        {"pop.example.com:", "pop3://pop.example.com:110/"},
        {"pop.example.com:abc", "pop3://pop.example.com:110/"},
        {"imap.example.com", "imap://imap.example.com/INBOX"},
        {"imap.example.com:993", "imaps://imap.example.com:993/INBOX"},
        {"imap.example.com:x", "imaps://imap.example.com:993/INBOX"},
        {"imap.example.com:143", "imap://imap.example.com:143/INBOX"},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaServidorCorreu(cas.servidor).Url(), cas.url) << cas.servidor.toStdString();
}

TEST(BustiaCorreuTest, Pop3SessionCountsReadsAndDeletesOnQuit)
{
    const QByteArray primer = "Subject: @@@40@TAXORA7 0001 ACME (2018)\r\nFrom: ana@example.com\r\n\r\ncos u\r\n";
    const QByteArray segon = "Subject: Factura\r\n\r\ncos dos\r\n";
    ServidorCorreuProva servidor(ServidorCorreuProva::Pop3, {primer, segon});
    const QString adreca = QStringLiteral("127.0.0.1:%1").arg(servidor.port);
    {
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
        EXPECT_FALSE(bustia.Descarrega(3, missatge));
        EXPECT_TRUE(bustia.Esborra(1)) << bustia.Error.toStdString();
        EXPECT_EQ(servidor.Missatges().size(), 2);
    }
    EXPECT_EQ(servidor.Missatges(), QList<QByteArray>{segon});

    tM72BustiaCorreu refusada(adreca, QStringLiteral("ana"), QStringLiteral("dolenta"));
    int missatges = -1;
    EXPECT_FALSE(refusada.Compta(missatges));
    EXPECT_FALSE(refusada.Error.isEmpty());
}

}  // namespace
