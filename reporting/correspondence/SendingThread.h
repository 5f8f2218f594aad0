#pragma once

// The sending thread of the spooler: it takes the queued identifiers by batches, marks their rows
// being sent in one transaction, unpacks each package, sends it by SMTP and writes the outcomes
// of the batch into their rows in one transaction (sooner when the server is slow). The
// message itself (a plain text and an HTML alternative of the RTF body, its JPEG pictures
// inline, the attachments) is built and sent by tM72ProcessadorEnvio over the program's SMTP
// session, which stays open across the messages of one account.

#include "AttachmentList.h"
#include "MailConnection.h"
#include "Spooler.h"
#include "SpoolerBatch.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class tM72DadesDeThread;

enum tM72ResultatEnvio {
    tM72ResultatEnvio_OK = 0,
    tM72ResultatEnvio_ErrorIDNoExisteix = 1,
    tM72ResultatEnvio_Error = 2,
    tM72ResultatEnvio_ErrorConnexioSMTP = 3,
};

enum tM72CorrespondenciaTipusEnviament { teEMail = 0, teFax = 1, teCarta = 2 };

struct tM72SMTPCfg {
    QString Host;  // "host" or "host:port"
    QString Usuari;
    QString Password;
    QString EmailRemitent;
    bool operator==(const tM72SMTPCfg&) const = default;
};

// The SMTP log ("/LOGSMTP"): "Fecha: dd/MM/yy hh:nn", the entry, a blank line, appended in the
// system's ANSI code page to parFitxer.
void EscriuLogSmtp(const QString& parFitxer, const QString& parText);

// The body of a message as e-mail: the HTML (its pictures exported), the plain text, and the
// pictures met (NumIMG counts every one, those left without a file too).
struct tM72CosMissatge {
    QString Html;
    QString Text;
    int NumIMG = 0;
};
// RTF to HTML and text: every JPEG picture becomes a temporary file added to parImatges as
// "ImagenN" and is referred to as "cid:ImagenN@Q9"; other pictures stay as the document writes
// them, without a file.
tM72CosMissatge ConverteixRTFAHTML(const QByteArray& parRtf, tM72LlistaAdjunts& parImatges);
// The width the HTML body is laid out at: 80 letters of Courier New 11 at 96 dpi, plus 8.
int DonaAmpladaMissatgeHTML();
// The content type of an attachment by the extension of the name it is sent under.
QByteArray TipusContingutAdjunt(const QString& parNomOutlook);
// The RTF file turned into PDF over the same file; false (the file untouched) when it cannot be.
bool ConverteixRTFAPDF(const QString& parFitxer);

class tM72ProcessadorEnvio {
public:
    explicit tM72ProcessadorEnvio(const tM72SMTPCfg& parCfg);
    ~tM72ProcessadorEnvio();

    const tM72SMTPCfg& Cfg() const { return fCfg; }
    // Builds the message and sends it: not e-mail: Error, nothing sent; the server not reached
    // in three attempts: ErrorConnexioSMTP; refused: Error (logged "Error Envío: ").
    tM72ResultatEnvio PeticioEnvio(const QString& parAsunto, const QString& parEMailFax,
                                   tM72CorrespondenciaTipusEnviament parDesti, const tM72LlistaAdjunts& parAdjunts,
                                   const QByteArray& parMissatge);

    // The log file ("/LOGSMTP"); empty: no log.
    QString FitxerLog;
    QString FitxerCertificats;
    QString CodiPrograma = QStringLiteral("TAXORA7");
    // The session's host:port redirections (tests).
    QStringList ConnectaA;
    // Sessions opened (a reused connection counts once).
    int Connexions() const { return fConnexions; }
    // Why the last request failed, as the user reads it; empty after a message sent.
    const QString& DarrerMotiu() const { return fDarrerMotiu; }

private:
    // The body of the last text, turned once for the messages of a mailing that share it (kept
    // only when it made no picture file).
    tM72CosMissatge Cos(const QByteArray& parRtf, tM72LlistaAdjunts& parImatges);

    tM72SMTPCfg fCfg;
    QString fDarrerMotiu;
    std::unique_ptr<tM72SessioSmtp> fSessio;
    int fConnexions = 0;
    QByteArray fDarrerRtf;
    std::optional<tM72CosMissatge> fDarrerCos;
};

class tThreadEnvio : public QThread {
    Q_OBJECT
public:
    explicit tThreadEnvio(tM72CorrespondenciaProcessadorSpooler* parSpooler);
    ~tThreadEnvio() override;

    // The identifier in hand; -1 when the thread has nothing (more) to do.
    std::atomic<qint64> IDaProcessar{-1};
    std::unique_ptr<tM72DadesDeThread> DadesThread;
    // Guards the spooler's queues and flag between the main thread and this one.
    std::mutex& Mutex() { return fMutex; }

signals:
    void EstatCanviat();  // 1069
    void MostraIcona(bool parMostra);

protected:
    void run() override;

private:
    struct tIDEnCua {
        qint64 ID;
        bool EnSerie;
    };
    // The next identifiers of one queue, IDaProcessar the first of them or -1.
    QList<tIDEnCua> SyncAgafaLotLlistaThreadPrincipal();
    // The program is closing, or a single message waits while a serial batch is sent.
    bool AturaDemanada(bool parEnSerie);
    // Identifiers taken and not sent go back to the front of their queues (not when stopping).
    void TornaACua(const QList<tIDEnCua>& parIDs);
    void ProcessaLot(const QList<tIDEnCua>& parLot, std::unique_ptr<tM72ProcessadorEnvio>& parEmissor);
    // The outcome of one taken row; none when the row is no longer being sent by us. An error that
    // ends the thread leaves the row's outcome in parEstats before it rises.
    std::optional<tM72EstatFilaSpooler> ProcessaMissatge(qint64 parID, tM72LecturesLotSpooler& parLectures,
                                                         std::unique_ptr<tM72ProcessadorEnvio>& parEmissor,
                                                         QList<tM72EstatFilaSpooler>& parEstats);
    // The package's attachments (in memory) and message into parAdjunts and parMissatge; the last
    // package unpacked is kept, as the messages of a mailing often carry the same one. Raises
    // EM72Error for a damaged package, which is not kept.
    void Desempaqueta(const tM72FilaSpooler& parFila, tM72LlistaAdjunts& parAdjunts, QByteArray& parMissatge);

    tM72CorrespondenciaProcessadorSpooler* fSpooler;
    // Whether the database keeps the reasons, learnt once a connection.
    std::optional<bool> fAmbMotiu;
    tM72CorrespondenciaProcessadorSpooler::tCompteUsuari fCompteUsuari;
    std::mutex fMutex;
    struct tPaquetDesempaquetat {
        QByteArray Paquet;
        tM72ArrayOfAdjunts Adjunts;
        QByteArray Missatge;
    };
    std::optional<tPaquetDesempaquetat> fDarrerPaquet;
};
