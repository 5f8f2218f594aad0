#pragma once

// The old framework's SMTP sender: one e-mail at a time. EnviaCorreuSMTP builds the MIME message
// (a plain text and its HTML, inline JPEG pictures, attachments, or an HTML file as the
// alternative), runs the exchange on a worker thread TSenderThread over the program's SMTP session
// (certificate and host verified, STARTTLS when offered, the password only over TLS) and waits,
// showing the progress window when asked. The window lives in the desktop library, which sets
// OnCreaFinestraEnviamentSMTP; without it the sender waits without a window.

#include "MailConnection.h"
#include "OutgoingMessage.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

// The progress window is shown modally (true at start; a mailing to a selection clears it);
// clear: the sender waits without showing it.
extern bool MostraFinestraEnviament;
// Raised by the spool writer around an immediate send (false at start): the window then closes by
// itself when the send ends (after a successful send, or always when it is not shown).
extern bool EnviamentDesDeCua;

// A counting sink: writing adds the bytes to the total, reading gives nothing. It counts the
// message as the exchange hands it to the server.
class TM61IdMessageStream : public QIODevice {
public:
    TM61IdMessageStream();
    qint32 Total() const { return fTotal; }

protected:
    qint64 readData(char* parDades, qint64 parMida) override;
    qint64 writeData(const char* parDades, qint64 parMida) override;

private:
    qint32 fTotal = 0;
};

// The message as it goes: the envelope's sender and the message.
struct tM61MissatgeSMTP {
    QString De;
    tM72MissatgeSortint Correu;
};

// What EnviaCorreuSMTP takes, in the old order.
struct tM61DadesCorreuSMTP {
    QString Servidor;  // host, or host:port
    bool Autenticar = false;
    QString Usuari;
    QString Clau;
    bool AvisRecepcio = false;
    QString De;
    QString Destinataris;  // comma-separated
    QString BustiaRecepcio;
    QString Assumpte;
    QStringList Adjunts;
    // Display names, same order; an inline picture's: content id + character 2 + file name.
    QStringList NomsAdjunts;
    QString Cos;  // HTML source
};

// Builds the message of the request (steps 6 to 8 of the sender): the receipt headers with
// parMarcaTemps as Message-ID, the long lines cut, the MIME tree. parPrograma is the program's
// name ("Organization", "X-Mailer").
tM61MissatgeSMTP ConstrueixMissatgeSMTP(const tM61DadesCorreuSMTP& parDades, const QString& parMarcaTemps,
                                        const QString& parPrograma);
// Every line longer than 500 characters cut after the last ";" or " " at or before character 500
// (at 500 without one); the rest is cut again while still too long.
QString TallaLiniesLlarguesSMTP(const QString& parText);
// The plain text of an HTML body, as the rich-text control saves it as text.
QString TextPlaDeHTML(const QString& parHTML);
// Now as "yyyymmddhhnnsszzz".
QString DonaMarcaTemps();
// Whether the header value is safe: carriage returns and line feeds are taken out.
QString NetejaValorCapcalera(const QString& parValor);
// The sender address of a user and a company without one; nothing is sent from it.
QString RemitentSenseEspecificar();
bool EsRemitentSenseEspecificar(const QString& parAdreca);

// The worker: one SMTP exchange of one message, three connection attempts of 20,000 ms each. Its
// signals are emitted on its own thread; EnviaCorreuSMTP hands them to the main thread.
class TSenderThread : public QThread {
    Q_OBJECT
public:
    // CreaFilEnviament: the thread with the account and the message it sends, not started.
    TSenderThread(const tM72CompteSortida& parCompte, tM61MissatgeSMTP parMissatge);
    ~TSenderThread() override;

    // True once the server took the message.
    bool EnviamentCorrecte = false;
    quint8 UltimEstat = 0;
    quint8 UltimModeTreball = 0;
    qint32 PosicioTreball = 0;
    qint32 TotalTreball = 0;
    QString UltimTextEstat;
    // Connection attempts made.
    int Intents() const { return fIntents; }
    // Connect time-out of each attempt, ms.
    long TempsConnexio = 20000;
    // Host:port redirections of the session (tests).
    QStringList ConnectaA;
    // The session of a mailing in progress (not owned, of the same account); none: one of its own.
    tM72SessioSmtp* SessioLot = nullptr;

    // The exchange on the calling thread: run() makes it; a mailing's kept worker makes it
    // without a thread of the message's own.
    void Envia();

signals:
    void OnEstat(int parEstat, const QString& parText);
    void OnIniciTreball(int parMode, qint64 parTotal);
    void OnTreball(int parMode, qint64 parPosicio);
    void OnFiTreball(int parMode);
    // An SMTP reply error for the window's details.
    void OnError(const QString& parText);
    void OnFinal();

protected:
    void run() override;

private:
    tM72CompteSortida fCompte;
    tM61MissatgeSMTP fMissatge;
    int fIntents = 0;
};

// What the sender shows while it works: the progress window, or nothing.
class TM61VistaEnviamentSMTP {
public:
    virtual ~TM61VistaEnviamentSMTP() = default;
    virtual void NetejaDetalls() = 0;
    virtual void AfegeixDetall(const QString& parLinia) = 0;
    virtual void IniciProgres(int parMode, qint64 parTotal) = 0;
    virtual void AvancaProgres(int parMode, qint64 parPosicio) = 0;
    virtual void FiProgres(int parMode) = 0;
    virtual void AfegeixEstat(int parEstat, const QString& parText) = 0;
    // The outcome: sent, or not sent with host, user name and password all set (text 1453) or
    // not (1459).
    virtual void EnviamentAcabat(bool parCorrecte, bool parDadesCompletes) = 0;
    // Shown modally until closed.
    virtual void MostraModal() = 0;
    // The end button is enabled (the send has ended).
    virtual bool Acabat() const = 0;
};
// Set by the desktop library: makes the progress window.
extern std::function<std::unique_ptr<TM61VistaEnviamentSMTP>()> OnCreaFinestraEnviamentSMTP;

// Sends one e-mail: 1 sent, 0 not sent. parMessageID gets the Message-ID with the receipt option.
quint8 EnviaCorreuSMTP(const QString& parServidor, bool parAutenticar, const QString& parUsuari, const QString& parClau,
                       bool parAvisRecepcio, QString& parMessageID, const QString& parDe,
                       const QString& parDestinataris, const QString& parBustiaRecepcio, const QString& parAssumpte,
                       const QStringList& parAdjunts, const QStringList& parNomsAdjunts, const QString& parCos);

// The details and the outcome of the last send (the window's memo and label), for those who show
// no window.
struct tM61ResultatEnviamentSMTP {
    QStringList Detalls;
    int Intents = 0;
    bool Correcte = false;
};
const tM61ResultatEnviamentSMTP& DarrerEnviamentSMTP();
// Redirections and time-out of the sender's sessions (tests of a server on other ports).
extern QStringList ConnectaASMTP;
extern long TempsConnexioSMTP;

// A mailing to a selection: while one lives, the sends made without the progress window keep one
// SMTP session of their account open from message to message instead of a TLS connection each.
// Every message keeps its own outcome (sent, or not sent with the server's reply in its
// details); after a refusal or a lost connection the next message connects afresh. The session
// ends (QUIT) with the outermost one.
class tM61LotEnviamentSMTP {
public:
    tM61LotEnviamentSMTP();
    ~tM61LotEnviamentSMTP();
    tM61LotEnviamentSMTP(const tM61LotEnviamentSMTP&) = delete;
    tM61LotEnviamentSMTP& operator=(const tM61LotEnviamentSMTP&) = delete;
};
// The number of the mailing open now (each outermost one its own), 0 outside a mailing.
quint64 LotEnviamentSMTPObert();
