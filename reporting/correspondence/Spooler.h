#pragma once

// The outgoing spooler: every e-mail is a SPOOLER row of the correspondence database (shared by
// the family's programs on the server), drained by one sending thread. Here: the states of a
// row, the spooler's date-time texts and order key, the row as the readers see it, the
// pending-mail check and the spooler component with its two queues of identifiers.

#include "AttachmentList.h"
#include "MainWindowClosing.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbConnection;
class tThreadEnvio;

// The state letters of S_ESTADO.
inline constexpr char16_t cEstatPendent = u'A';
inline constexpr char16_t cEstatEnviant = u'@';
inline constexpr char16_t cEstatEnviat = u'S';
inline constexpr char16_t cEstatError = u'O';
inline constexpr char16_t cEstatNoContesta = u'N';
inline constexpr char16_t cEstatComunica = u'M';
inline constexpr char16_t cEstatCancelat = u'Z';
// The language text of a state's name (1360 to 1366); 0 for an unknown letter. An empty
// S_DIAHORA is shown as text 1367.
int TextEstatSpooler(const QString& parEstat);
inline constexpr int cTextDiaHoraBuit = 1367;

// One SPOOLER row as the correspondence code reads it.
struct tM72FilaSpooler {
    qint64 S_ID = 0;
    QString S_ESTADO;
    QString S_DIAHORA;
    QString S_DIAHORAO;
    QString S_SERIE;
    QString S_EMPRESA;
    QString S_EJERCICIO;
    QString S_REMPRESA;
    QString S_RPERSONA;
    QString S_CODUSU;
    QString S_E_MAIL;
    QString S_SMTP_S;
    QString S_SMTP_U;
    QString S_SMTP_C;
    QString S_DEMPRESA;
    QString S_DPERSONA;
    QString S_DTIPO;
    QString S_DADDR;
    QString S_ASUNTO;
    QByteArray S_MENSAJE;
    // Why it was not sent; empty on a database that has not the column yet.
    QString S_MOTIVO;
};
// The row of that identifier on the correspondence connection; none when it does not exist.
std::optional<tM72FilaSpooler> LlegeixFilaSpooler(DbConnection& parConnexio, qint64 parID);

// Writes a state with S_DIAHORA = parAra and the matching order key, committed, and reads it
// back; repeats (after parEspera) until the state is read back. False when the row no longer
// exists.
bool EscriuEstatSpooler(DbConnection& parConnexio, qint64 parID, const QString& parEstat, const QDateTime& parAra,
                        const std::function<void()>& parEspera = {});

// Keeps why the row's message was not sent (empty: nothing to tell), cut to the column's width.
// A database that has not the column yet keeps nothing, and its rows still change state.
void EscriuMotiuSpooler(DbConnection& parConnexio, qint64 parID, const QString& parMotiu);

// The reason kept with the row when its message could not be sent (state "O"); empty otherwise.
QString MotiuFilaSpooler(DbConnection& parConnexio, qint64 parID);

// The messages one window handed to the spooler, followed until each is sent, cancelled or
// fails, so that the user who sent them hears of a failure at once.
class tM72EnviamentsSeguits {
public:
    // The highest identifier of the spooler now (0 when empty): the rows a send appends come after it.
    static qint64 DarrerID(DbConnection& parConnexio);
    // The e-mails of that user appended after parDespresDe.
    void SegueixDesDe(DbConnection& parConnexio, qint64 parDespresDe, const QString& parCodiUsuari);
    void Segueix(qint64 parID) { fIDs.insert(parID); }
    bool Buit() const { return fIDs.isEmpty(); }
    // The followed rows that have failed, in identifier order, no longer followed; the rows sent,
    // cancelled or gone are dropped too.
    QList<tM72FilaSpooler> Fallits(DbConnection& parConnexio);

private:
    QSet<qint64> fIDs;
};

// The pending-mail check: the user's rows in state "A" (by S_SERIE, S_DIAHORAO); a row due later
// than parAra arms the timer through parAvis(S_DIAHORA), every other one is queued through
// parEncua(S_ID, S_SERIE = "S").
void TestCorrespondenciaPendent(DbConnection& parConnexio, const QString& parCodiUsuari, const QDateTime& parAra,
                                const std::function<void(const QString& parHora)>& parAvis,
                                const std::function<void(qint64 parID, bool parEnSerie)>& parEncua);

class tM72CorrespondenciaProcessadorSpooler : public QObject, public tM72SpoolerCorrespondencia {
    Q_OBJECT
public:
    explicit tM72CorrespondenciaProcessadorSpooler(QObject* parOwner = nullptr);
    ~tM72CorrespondenciaProcessadorSpooler() override;

    // "yyyyMMddhhmmss".
    static QString DonaDiaHoraEnvio(const QDateTime& parData);
    // The order key: S_DIAHORA itself when empty or in "A"/"@"; else its complement to
    // 99999999999999 (14 nines when that is not 14 digits), so that finished rows list newest
    // first.
    static QString CalculaValorS_DIAHORAO(const QString& parS_DIAHORA, const QString& parEstat);
    // The fax product never takes care of the spooler in this program.
    static bool HiHaPostra7Activat() { return false; }
    // Queues the identifier on the program's spooler (made on the main window at its first
    // use) and starts the sending thread when none runs. Nothing without a main window.
    static void ProcessaEnviamentSpooler(qint64 parID_Enviament, bool parEnSerie);
    // The unpacking of a row's package (DesempaquetaMissatge), its messages naming
    // parNomMissatge, the files in memory when parEnMemoria. True.
    static bool DecodificaZIPEnvio(const QByteArray& parS_MENSAJE, tM72LlistaAdjunts* parAdjunts, QByteArray& parMsg,
                                   const QString& parNomMissatge = QString(), bool parEnMemoria = false);

    // The program's spooler: the one its main window keeps (made then), set at start-up.
    static std::function<tM72CorrespondenciaProcessadorSpooler*()> OnSpoolerPrincipal;

    // Instance form of the queueing: the same identifier once per queue; starts a thread when
    // none runs (freeing a finished one first).
    void Encua(qint64 parID, bool parEnSerie);
    // The queueing alone: false when the identifier is in that queue already.
    bool AfegeixACua(qint64 parID, bool parEnSerie);
    // The next identifier for the thread (under the thread's lock): -1 when both queues are
    // empty or the program is closing (the queues are emptied then).
    qint64 AgafaSeguent();

    QStringList LlistaIDPendents;
    QStringList LlistaIDPendentsEnvioEnSerie;
    bool NoProcessarMesEMails = false;
    tThreadEnvio* Thread = nullptr;
    bool IcoTaskBar = false;

    // The notification-area icon of mail being sent (the tray window sets it).
    std::function<void(bool parMostra)> OnMostraIcona;
    void MostraIconoEnviant(bool parMostra);

    // What the sending thread's context starts from: the main context's identity (copied at the
    // first take), the program's arguments ("/LOGSMTP") and the folder of the SMTP log. A change
    // of state (1069) is the signal EstatCanviat.
    std::function<void(class tM72DadesDeThread& parContext)> OnCopiaContext;
    // The logged-in user's outgoing account (server, user, stored password): the thread uses
    // its password for rows naming that server and user.
    struct tCompteUsuari {
        QString Servidor;
        QString Usuari;
        QString ClauDesada;
    };
    std::function<tCompteUsuari()> OnCompteUsuari;
    bool LogSmtp = false;
    QString FitxerLogSmtp;
    QString FitxerCertificats;  // a private CA to trust for the SMTP servers; none: the system's

    // tM72SpoolerCorrespondencia
    qint64 MissatgeEnCurs() const override;
    void NoProcessisMesMissatges() override;

signals:
    // The thread took or wrote a row (queued to the main thread).
    void EstatCanviat();

private:
    void ThreadAcabat();
    void IniciaThread();
};
