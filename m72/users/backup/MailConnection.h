#pragma once

// How a mail server setting ("host" or "host:port") is reached and secured. No password goes out
// in the clear: the TLS ports (POP3 995, IMAP 993, SMTP 465) speak TLS from the start, every
// other port must switch to TLS with STARTTLS before the log-in, and a server that does not
// offer it is refused. A setting without a port takes the protocol's standard one (POP3 110,
// IMAP 143, SMTP 25); a port that is not a number gives 110 (POP3), 993 (IMAP) or 25 (SMTP).

#include <QString>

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
