#pragma once

// How a mail server setting ("host" or "host:port") is reached and secured. No password goes out
// in the clear: the TLS ports (POP3 995, IMAP 993, SMTP 465) speak TLS from the start, every
// other port must switch to TLS with STARTTLS before the log-in, and a server that does not
// offer it is refused. A setting without a port takes the protocol's standard one (POP3 110,
// IMAP 143, SMTP 25); a port that is not a number gives 110 (POP3), 993 (IMAP) or 25 (SMTP).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct tM72MissatgeSortint;

enum class tM72ProtocolCorreu { Pop3, Imap, Smtp };
enum class tM72XifratCorreu { Implicit, StartTls };

struct tM72ConnexioCorreu {
    tM72ProtocolCorreu Protocol = tM72ProtocolCorreu::Pop3;
    QString Host;
    int Port = 0;
    tM72XifratCorreu Xifrat = tM72XifratCorreu::StartTls;
    // "pop3s://host:995/", "imap://host:143/INBOX", "smtps://host:465".
    QString Url;
};

tM72ConnexioCorreu DonaConnexioCorreu(tM72ProtocolCorreu parProtocol, const QString& parServidor);

// The certificate file to trust: parPropi when given, else the one the environment's
// SSL_CERT_FILE names (a private CA of the office), else none (the system's store).
QString FitxerCertificatsCorreu(const QString& parPropi);

// What the user reads when the server offers no STARTTLS on a plain port.
QString MissatgeCorreuSenseXifrat();

// The user's outgoing account: server ("host" or "host:port"; 465 implicit TLS, any other port
// STARTTLS, none port 25), user name, password in the clear (the caller turns the stored form
// back), and the sender's address.
struct tM72CompteSortida {
    QString Servidor;
    QString Usuari;
    QString Clau;
    QString Adreca;
    // A certificate file to trust instead of the system's (a private server); none: the one
    // SSL_CERT_FILE names, if any.
    QString Certificats;
};

// A header value as an encoded word when it is not plain ASCII (for texts that only read
// headers; outgoing messages are written by OutgoingMessage.h).
QByteArray CapcaleraCorreu(const QString& parText);

// One SMTP connection to an account, kept open across the messages sent through it (the
// program's one sender: the backup's mailed archives and the correspondence spooler). The
// server's certificate and name are verified; a password goes only over TLS (STARTTLS is
// required then), a session without password switches to TLS when the server offers it.
class tM72SessioSmtp {
public:
    explicit tM72SessioSmtp(const tM72CompteSortida& parCompte);
    // Ends the session (QUIT) when one is open.
    ~tM72SessioSmtp();
    tM72SessioSmtp(const tM72SessioSmtp&) = delete;
    tM72SessioSmtp& operator=(const tM72SessioSmtp&) = delete;

    const tM72CompteSortida& Compte() const { return fCompte; }

    enum class tResultat { Ok, ErrorConnexio, ErrorEnviament };
    // Writes the message (EscriuMissatgeSortint, in memory) and sends it from the
    // account's address to the mailboxes of its Per. ErrorConnexio when the server could not
    // be reached, refused TLS or the log-in (the message was not handed over), ErrorEnviament
    // when the message could not be written or the server refused it; the reason in parError.
    tResultat Envia(const tM72MissatgeSortint& parMissatge, QString& parError);
    // Whether a connection is open to the server.
    bool Connectat() const;
    // Host:port pairs reached at other ones ("host:port:other-host:other-port"), for a test
    // server that cannot listen on the standard ports.
    QStringList ConnectaA;
    // Connect time-out, in ms.
    long TempsConnexio = 3500;
    // Told while a message goes: each reply of the server and each note of the client library
    // (never the commands sent, which carry the log-in), and the bytes of the message handed over
    // out of its whole size (0 when not known yet). Called on the sending thread.
    std::function<void(const QString& parLinia)> OnEstat;
    std::function<void(qint64 parEnviats, qint64 parTotal)> OnProgres;

private:
    struct Dades;
    tM72CompteSortida fCompte;
    std::unique_ptr<Dades> d;
};
