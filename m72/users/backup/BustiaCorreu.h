#pragma once

// The user's incoming mailbox over POP3 or IMAP (libcurl), where backup mails are read from:
// the number of messages, a message's header, the whole message, and its deletion. Server
// certificates are verified on the TLS ports.

#include <QByteArray>
#include <QString>

// How a server setting ("host" or "host:port") is reached. A setting whose lower-cased text
// holds "imap" is IMAP, any other POP3; a port that is not a number gives 110 (POP3) or 993
// (IMAP), none the protocol's standard one; ports 995 and 993 use implicit TLS.
struct tM72ServidorCorreu {
    bool Imap = false;
    QString Host;
    int Port = 0;
    bool Tls = false;
    // The URL of the mailbox ("pop3s://host:995/", "imaps://host:993/INBOX").
    QString Url() const;
};

tM72ServidorCorreu DonaServidorCorreu(const QString& parServidor);

// Why the last request failed: the server could not be reached, it refused the account, or
// anything else (a missing mailbox, a message that is not there...).
enum class tM72ErrorCorreu { Cap, Connexio, Acces, Altre };

class tM72BustiaCorreu {
public:
    tM72BustiaCorreu(const QString& parServidor, const QString& parCompte, const QString& parClau);
    ~tM72BustiaCorreu();
    tM72BustiaCorreu(const tM72BustiaCorreu&) = delete;
    tM72BustiaCorreu& operator=(const tM72BustiaCorreu&) = delete;

    bool EsImap() const { return fServidor.Imap; }

    // Each false on failure, with the server's or the library's reason in Error.
    // Reaches the server and logs in, without opening the mailbox.
    bool Connecta();
    bool Compta(int& parMissatges);
    bool Capcalera(int parNumero, QByteArray& parCapcalera);
    bool Descarrega(int parNumero, QByteArray& parMissatge);
    // POP3 removes it when the session ends (the mailbox's destruction); IMAP at once.
    bool Esborra(int parNumero);

    QString Error;
    tM72ErrorCorreu TipusError = tM72ErrorCorreu::Cap;
    // Seconds to wait for the server to answer a connection.
    long TempsConnexio = 4;
    // A certificate file to trust instead of the system's (a private server).
    QString Certificats;

private:
    bool Executa(const QString& parCami, const QByteArray& parOrdre, bool parAmbCos, QByteArray* parResposta,
                 bool parSenseBustia = false);

    tM72ServidorCorreu fServidor;
    QString fCompte;
    QString fClau;
    void* fCurl = nullptr;  // CURL
};
