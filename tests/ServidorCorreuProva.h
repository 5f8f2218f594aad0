#pragma once

// A mail server of the tests on 127.0.0.1 (a free plain port), one session at a time on a thread
// of its own: POP3 (deletions take effect at QUIT), IMAP (deletions at EXPUNGE) or SMTP (what it
// receives is added to the messages), with the account "ana" and the password "secreta",
// speaking just the lines the mail clients use. It offers STARTTLS (unless told not to) with a
// certificate of its own for 127.0.0.1 and imap.localhost, which the process trusts through
// SSL_CERT_FILE as an office trusts its private CA; it counts the passwords that reach it before
// TLS. An SMTP server may also speak TLS from the first byte (the implicit TLS of port 465). It
// counts its sessions (connections).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

// The stand-in's certificate (self-signed, its own CA) and the TLS context serving it, made once.
class CertificatServidorCorreuProva {
public:
    static CertificatServidorCorreuProva& Instancia()
    {
        static CertificatServidorCorreuProva certificat;
        return certificat;
    }
    SSL_CTX* Context() const { return fContext; }
    QString Fitxer() const { return fCarpeta.filePath(QStringLiteral("correu-ca.pem")); }

private:
    CertificatServidorCorreuProva()
    {
        EVP_PKEY* clau = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        if (!clau || !cert)
            throw std::runtime_error("OpenSSL: test certificate");
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 0x4d41);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 365);
        X509_set_pubkey(cert, clau);
        X509_NAME* nom = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, nom);
        for (const auto& [nid, valor] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost,DNS:imap.localhost"}}) {
            X509V3_CTX ctx;
            X509V3_set_ctx_nodb(&ctx);
            X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, clau, EVP_sha256());
        const QByteArray fitxer = QFile::encodeName(Fitxer());
        if (FILE* f = fopen(fitxer.constData(), "wb")) {
            PEM_write_X509(f, cert);
            fclose(f);
        }
        fContext = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(fContext, cert);
        SSL_CTX_use_PrivateKey(fContext, clau);
        X509_free(cert);
        EVP_PKEY_free(clau);
        qputenv("SSL_CERT_FILE", fitxer);
    }
    ~CertificatServidorCorreuProva() { SSL_CTX_free(fContext); }

    QTemporaryDir fCarpeta;
    SSL_CTX* fContext = nullptr;
};

class ServidorCorreuProva {
public:
    static constexpr int Pop3 = 0;
    static constexpr int Imap = 1;
    static constexpr int Smtp = 2;

    ServidorCorreuProva(int parTipus, QList<QByteArray> parMissatges, bool parOfereixTls = true,
                        bool parTlsImplicit = false)
        : imap(parTipus == Imap), smtp(parTipus == Smtp), ofereixTls(parOfereixTls), tlsImplicit(parTlsImplicit),
          missatges(std::move(parMissatges))
    {
        CertificatServidorCorreuProva::Instancia();
        // A client that drops the connection (a refused certificate, a test that has its answer)
        // must not end the test process while the server still writes to it.
        std::signal(SIGPIPE, SIG_IGN);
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
    ~ServidorCorreuProva()
    {
        atura = true;
        ::shutdown(escolta, SHUT_RDWR);
        ::close(escolta);
        fil.join();
    }

    // The server setting that reaches it ("127.0.0.1:port", with "imap" in it for IMAP).
    QString Servidor() const
    {
        return QStringLiteral("%1:%2").arg(imap ? QStringLiteral("imap.localhost") : QStringLiteral("127.0.0.1")).arg(port);
    }

    // Messages left in the mailbox.
    QList<QByteArray> Missatges()
    {
        std::lock_guard<std::mutex> bloqueig(fMutex);
        return missatges;
    }
    int Sessions() const { return sessions; }

    const bool imap;
    const bool smtp;
    const bool ofereixTls;
    const bool tlsImplicit;
    int port = 0;
    // Passwords (PASS, LOGIN, AUTH) received before the session switched to TLS.
    std::atomic<int> ClausEnClar{0};
    // Sessions that switched to TLS.
    std::atomic<int> SessionsTls{0};
    // SMTP: while set, the server holds its answer to the end of a message's data.
    std::atomic<bool> Reten{false};
    // SMTP: a message's data has begun (DATA answered).
    std::atomic<int> DadesComencades{0};
    // SMTP: mailboxes whose RCPT is refused (550), e.g. "<nadie@acme.es>".
    QList<QByteArray> PerRefusats;
    // SMTP: the envelope's sender and recipients of the last message, and the credentials given.
    QByteArray De;
    QList<QByteArray> Per;
    QByteArray Credencials;

private:
    void Envia(int parSocket, const QByteArray& parText)
    {
        if (fSsl)
            SSL_write(fSsl, parText.constData(), int(parText.size()));
        else
            ::send(parSocket, parText.constData(), parText.size(), 0);
    }
    ssize_t Rep(int parSocket, char* parBuffer, int parMida)
    {
        return fSsl ? SSL_read(fSsl, parBuffer, parMida) : ::recv(parSocket, parBuffer, size_t(parMida), 0);
    }
    // After the positive answer to STARTTLS: the handshake; false ends the session.
    bool IniciaTls(int parSocket)
    {
        fSsl = SSL_new(CertificatServidorCorreuProva::Instancia().Context());
        SSL_set_fd(fSsl, parSocket);
        if (SSL_accept(fSsl) != 1)
            return false;
        ++SessionsTls;
        return true;
    }
    void ClauRebuda()
    {
        if (!fSsl)
            ++ClausEnClar;
    }
    QByteArray OfertaTls(const QByteArray& parLinia) const { return ofereixTls && !fSsl ? parLinia : QByteArray(); }

    void Serveix()
    {
        while (!atura) {
            const int client = ::accept(escolta, nullptr, nullptr);
            if (client < 0)
                return;
            // Replies go at once: the client's delayed acknowledgement would hold the TLS
            // records the server writes in two pieces (about 40 ms a connection).
            const int senseRetard = 1;
            ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &senseRetard, sizeof senseRetard);
            ++sessions;
            if (tlsImplicit && !IniciaTls(client)) {
                SSL_free(fSsl);
                fSsl = nullptr;
                ::close(client);
                continue;
            }
            Envia(client, imap ? "* OK prova\r\n" : smtp ? "220 prova ESMTP\r\n" : "+OK prova\r\n");
            fDades = false;
            fAuth = false;
            QByteArray pendent;
            QList<int> marcats;
            char buffer[1024];
            bool obert = true;
            while (obert) {
                const ssize_t llegits = Rep(client, buffer, int(sizeof buffer));
                if (llegits <= 0)
                    break;
                pendent.append(buffer, llegits);
                int fi;
                while (obert && (fi = int(pendent.indexOf("\r\n"))) >= 0) {
                    const QByteArray ordre = pendent.left(fi);
                    pendent.remove(0, fi + 2);
                    // A server slow to take a message: the end of its data waits while held.
                    while (smtp && fDades && ordre == "." && Reten && !atura)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    std::lock_guard<std::mutex> bloqueig(fMutex);
                    obert = imap ? OrdreImap(client, ordre, marcats)
                            : smtp ? OrdreSmtp(client, ordre)
                                   : OrdrePop3(client, ordre, marcats);
                }
            }
            if (fSsl) {
                SSL_shutdown(fSsl);
                SSL_free(fSsl);
                fSsl = nullptr;
            }
            ::close(client);
        }
    }

    bool OrdrePop3(int client, const QByteArray& ordre, QList<int>& marcats)
    {
        const QList<QByteArray> parts = ordre.split(' ');
        const QByteArray verb = parts.value(0).toUpper();
        const int n = parts.value(1).toInt();
        const bool existeix = n >= 1 && n <= missatges.size() && !marcats.contains(n);
        if (verb == "CAPA") {
            Envia(client, "+OK\r\n" + OfertaTls("STLS\r\n") + "USER\r\nTOP\r\n.\r\n");
        } else if (verb == "STLS" && ofereixTls && !fSsl) {
            Envia(client, "+OK\r\n");
            return IniciaTls(client);
        } else if (verb == "USER" || verb == "NOOP") {
            Envia(client, "+OK\r\n");
        } else if (verb == "PASS") {
            ClauRebuda();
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
            std::sort(marcats.begin(), marcats.end(), std::greater<int>());
            for (int m : marcats)
                missatges.removeAt(m - 1);
            Envia(client, "+OK\r\n");
            return false;
        } else {
            Envia(client, "-ERR\r\n");
        }
        return true;
    }

    static QByteArray SenseCometes(const QByteArray& parText)
    {
        return parText.size() >= 2 && parText.startsWith('"') && parText.endsWith('"') ? parText.mid(1, parText.size() - 2)
                                                                                       : parText;
    }

    bool OrdreImap(int client, const QByteArray& ordre, QList<int>& marcats)
    {
        const QList<QByteArray> parts = ordre.split(' ');
        const QByteArray etiqueta = parts.value(0);
        const QByteArray verb = parts.value(1).toUpper();
        const QByteArray ok = etiqueta + " OK fet\r\n";
        if (verb == "CAPABILITY") {
            Envia(client, "* CAPABILITY IMAP4rev1" + OfertaTls(" STARTTLS") + "\r\n" + ok);
        } else if (verb == "STARTTLS" && ofereixTls && !fSsl) {
            Envia(client, ok);
            return IniciaTls(client);
        } else if (verb == "NOOP") {
            Envia(client, ok);
        } else if (verb == "LOGIN") {
            ClauRebuda();
            Envia(client, SenseCometes(parts.value(3)) == "secreta" ? ok : etiqueta + " NO acceso denegado\r\n");
        } else if (verb == "SELECT" || verb == "EXAMINE") {
            if (SenseCometes(parts.value(2)).toUpper() != "INBOX")
                Envia(client, etiqueta + " NO no existe\r\n");
            else
                Envia(client, "* " + QByteArray::number(missatges.size()) + " EXISTS\r\n* 0 RECENT\r\n" + ok);
        } else if (verb == "FETCH") {
            const int n = parts.value(2).toInt();
            if (n < 1 || n > missatges.size()) {
                Envia(client, etiqueta + " NO no existe\r\n");
                return true;
            }
            const bool capcalera = ordre.toUpper().contains("BODY[HEADER]");
            QByteArray text = missatges[n - 1];
            if (capcalera)
                text = text.left(text.indexOf("\r\n\r\n") + 4);
            const QByteArray seccio = capcalera ? "BODY[HEADER]" : "BODY[]";
            Envia(client, "* " + QByteArray::number(n) + " FETCH (" + seccio + " {" + QByteArray::number(text.size())
                              + "}\r\n" + text + ")\r\n" + ok);
        } else if (verb == "STORE") {
            const int n = parts.value(2).toInt();
            if (n >= 1 && n <= missatges.size() && ordre.contains("\\Deleted"))
                marcats << n;
            Envia(client, ok);
        } else if (verb == "EXPUNGE") {
            std::sort(marcats.begin(), marcats.end(), std::greater<int>());
            QByteArray resposta;
            for (int m : marcats) {
                missatges.removeAt(m - 1);
                resposta += "* " + QByteArray::number(m) + " EXPUNGE\r\n";
            }
            marcats.clear();
            Envia(client, resposta + ok);
        } else if (verb == "LOGOUT") {
            Envia(client, "* BYE\r\n" + ok);
            return false;
        } else {
            Envia(client, etiqueta + " BAD\r\n");
        }
        return true;
    }

    bool OrdreSmtp(int client, const QByteArray& ordre)
    {
        if (fDades) {
            if (ordre == ".") {
                fDades = false;
                missatges << fMissatge;
                Envia(client, "250 acceptat\r\n");
            } else {
                fMissatge += (ordre.startsWith("..") ? ordre.mid(1) : ordre) + "\r\n";
            }
            return true;
        }
        if (fAuth) {
            fAuth = false;
            ClauRebuda();
            Credencials = QByteArray::fromBase64(ordre);
            Envia(client, Credencials == QByteArray("\0ana\0secreta", 12) ? "235 ok\r\n" : "535 denegat\r\n");
            return true;
        }
        const QByteArray verb = ordre.left(4).toUpper();
        if (ordre.toUpper() == "STARTTLS" && ofereixTls && !fSsl) {
            Envia(client, "220 endavant\r\n");
            return IniciaTls(client);
        } else if (verb == "EHLO") {
            Envia(client, "250-prova\r\n" + OfertaTls("250-STARTTLS\r\n") + "250 AUTH PLAIN\r\n");
        } else if (verb == "HELO" || verb == "RSET" || verb == "NOOP") {
            Envia(client, "250 ok\r\n");
        } else if (verb == "AUTH") {
            const QList<QByteArray> parts = ordre.split(' ');
            if (parts.size() >= 3) {
                ClauRebuda();
                Credencials = QByteArray::fromBase64(parts.at(2));
                Envia(client, Credencials == QByteArray("\0ana\0secreta", 12) ? "235 ok\r\n" : "535 denegat\r\n");
            } else {
                fAuth = true;
                Envia(client, "334 \r\n");
            }
        } else if (verb == "MAIL") {
            De = ordre.mid(ordre.indexOf(':') + 1).trimmed();
            Per.clear();
            Envia(client, "250 ok\r\n");
        } else if (verb == "RCPT") {
            const QByteArray per = ordre.mid(ordre.indexOf(':') + 1).trimmed();
            if (PerRefusats.contains(per)) {
                Envia(client, "550 bustia desconeguda\r\n");
                return true;
            }
            Per << per;
            Envia(client, "250 ok\r\n");
        } else if (verb == "DATA") {
            fDades = true;
            ++DadesComencades;
            fMissatge.clear();
            Envia(client, "354 endavant\r\n");
        } else if (verb == "QUIT") {
            Envia(client, "221 adeu\r\n");
            return false;
        } else {
            Envia(client, "502 no\r\n");
        }
        return true;
    }

    SSL* fSsl = nullptr;
    bool fDades = false;
    bool fAuth = false;
    QByteArray fMissatge;
    QList<QByteArray> missatges;
    std::mutex fMutex;
    int escolta = -1;
    std::atomic<bool> atura{false};
    std::atomic<int> sessions{0};
    std::thread fil;
};
