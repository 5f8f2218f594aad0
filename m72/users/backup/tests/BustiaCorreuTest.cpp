// The incoming mailbox: how a server setting is reached, and a session against a POP3 stand-in on
// 127.0.0.1 (a plain port): the count, a header, a whole message, and a deletion that takes
// effect when the session ends.

#include "BustiaCorreu.h"

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

// A POP3 server for one session at a time on a free local port.
class Pop3Prova {
public:
    explicit Pop3Prova(QList<QByteArray> parMissatges) : missatges(std::move(parMissatges))
    {
        escolta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adreca{};
        adreca.sin_family = AF_INET;
        adreca.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(escolta, reinterpret_cast<sockaddr*>(&adreca), sizeof adreca);
        socklen_t mida = sizeof adreca;
        ::getsockname(escolta, reinterpret_cast<sockaddr*>(&adreca), &mida);
        port = ntohs(adreca.sin_port);
        ::listen(escolta, 4);
        fil = std::thread([this] { Serveix(); });
    }
    ~Pop3Prova()
    {
        atura = true;
        ::shutdown(escolta, SHUT_RDWR);
        ::close(escolta);
        fil.join();
    }

    QList<QByteArray> missatges;
    QList<int> esborrats;  // removed at QUIT
    int port = 0;

private:
    void Envia(int parSocket, const QByteArray& parText) { ::send(parSocket, parText.constData(), parText.size(), 0); }

    void Serveix()
    {
        while (!atura) {
            const int client = ::accept(escolta, nullptr, nullptr);
            if (client < 0)
                return;
            Envia(client, "+OK prova\r\n");
            QByteArray pendent;
            QList<int> marcats;
            char buffer[1024];
            bool obert = true;
            while (obert) {
                const ssize_t llegits = ::recv(client, buffer, sizeof buffer, 0);
                if (llegits <= 0)
                    break;
                pendent.append(buffer, llegits);
                int fi;
                while (obert && (fi = int(pendent.indexOf("\r\n"))) >= 0) {
                    const QByteArray ordre = pendent.left(fi);
                    pendent.remove(0, fi + 2);
                    const QList<QByteArray> parts = ordre.split(' ');
                    const QByteArray verb = parts.value(0).toUpper();
                    const int n = parts.value(1).toInt();
                    const bool existeix = n >= 1 && n <= missatges.size() && !marcats.contains(n);
                    if (verb == "USER" || verb == "NOOP") {
                        Envia(client, "+OK\r\n");
                    } else if (verb == "PASS") {
                        Envia(client, parts.value(1) == "secreta" ? "+OK\r\n" : "-ERR acceso denegado\r\n");
                    } else if (verb == "LIST") {
                        QByteArray llista = "+OK\r\n";
                        for (int i = 1; i <= missatges.size(); ++i)
                            if (!marcats.contains(i))
                                llista += QByteArray::number(i) + ' ' + QByteArray::number(missatges[i - 1].size()) + "\r\n";
                        Envia(client, llista + ".\r\n");
                    } else if ((verb == "RETR" || verb == "TOP") && existeix) {
                        QByteArray text = missatges[n - 1];
                        if (verb == "TOP")
                            text = text.left(text.indexOf("\r\n\r\n") + 2);
                        Envia(client, "+OK\r\n" + text + (text.endsWith("\r\n") ? "" : "\r\n") + ".\r\n");
                    } else if (verb == "DELE" && existeix) {
                        marcats << n;
                        Envia(client, "+OK\r\n");
                    } else if (verb == "QUIT") {
                        esborrats += marcats;
                        Envia(client, "+OK\r\n");
                        obert = false;
                    } else {
                        Envia(client, "-ERR\r\n");
                    }
                }
            }
            ::close(client);
        }
    }

    int escolta = -1;
    std::atomic<bool> atura{false};
    std::thread fil;
};

TEST(BustiaCorreuTest, Pop3SessionCountsReadsAndDeletesOnQuit)
{
    const QByteArray primer = "Subject: @@@40@TAXORA7 0001 ACME (2018)\r\nFrom: ana@example.com\r\n\r\ncos u\r\n";
    const QByteArray segon = "Subject: Factura\r\n\r\ncos dos\r\n";
    Pop3Prova servidor({primer, segon});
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
        EXPECT_TRUE(servidor.esborrats.isEmpty());
    }
    EXPECT_EQ(servidor.esborrats, QList<int>{1});

    tM72BustiaCorreu refusada(adreca, QStringLiteral("ana"), QStringLiteral("dolenta"));
    int missatges = -1;
    EXPECT_FALSE(refusada.Compta(missatges));
    EXPECT_FALSE(refusada.Error.isEmpty());
}

}  // namespace
