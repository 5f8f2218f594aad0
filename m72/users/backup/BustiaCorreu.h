#pragma once

// The user's incoming mailbox over POP3 or IMAP (libcurl), where backup mails are read from:
// the number of messages, a message's header, the whole message, and its deletion. Every session
// is secured before the log-in (TLS or STARTTLS) and the server's certificate verified.

#include <QByteArray>
#include <QString>

#include "MailConnection.h"

// How a server setting is reached: a setting whose lower-cased text holds "imap" is IMAP, any
// other POP3; ports and TLS as DonaConnexioCorreu gives them.
tM72ConnexioCorreu DonaServidorCorreu(const QString& parServidor);

// Why the last request failed: the server could not be reached, it refused the account, or
// anything else (a missing mailbox, a message that is not there...). Xifrat: a plain port whose
// server offers no STARTTLS, refused before the password is sent.
enum class tM72ErrorCorreu { Cap, Connexio, Acces, Xifrat, Altre };

class tM72BustiaCorreu {
public:
    tM72BustiaCorreu(const QString& parServidor, const QString& parCompte, const QString& parClau);
    ~tM72BustiaCorreu();
    tM72BustiaCorreu(const tM72BustiaCorreu&) = delete;
    tM72BustiaCorreu& operator=(const tM72BustiaCorreu&) = delete;

    bool EsImap() const { return fServidor.Protocol == tM72ProtocolCorreu::Imap; }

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
    // A certificate file to trust instead of the system's (a private server); none: the one
    // SSL_CERT_FILE names, if any.
    QString Certificats;

private:
    bool Executa(const QString& parCami, const QByteArray& parOrdre, bool parAmbCos, QByteArray* parResposta,
                 bool parSenseBustia = false);

    tM72ConnexioCorreu fServidor;
    QString fCompte;
    QString fClau;
    void* fCurl = nullptr;  // CURL
};
