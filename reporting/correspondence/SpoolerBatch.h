#pragma once

// The sending thread's writes to SPOOLER by batches: the rows of a batch taken for sending in one
// transaction, their outcomes written in one transaction, and the rows taken but not sent given
// back as they were. Each commit of the correspondence database waits for its disk, so a mailing
// pays one per batch instead of several per message. A row taken reads "@" until its outcome is
// written: after a crash it shows as being sent, and nothing sends it again on its own.

#include "Spooler.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DbConnection;

// A row's state, time, order key and reason as the batch writes them.
struct tM72EstatFilaSpooler {
    qint64 S_ID = 0;
    QString S_ESTADO;
    QString S_DIAHORA;
    QString S_DIAHORAO;
    QString S_MOTIVO;
};

// The state of a row at parAra with that reason, its order key computed.
tM72EstatFilaSpooler EstatFilaSpooler(qint64 parID, const QString& parEstat, const QDateTime& parAra,
                                      const QString& parMotiu = QString());

// Whether SPOOLER has the column of the reasons (an older database has not).
bool TeMotiuSpooler(DbConnection& parConnexio);

// Takes the pending rows among parIDs: each one still in "A" is marked "@" at parAra with its
// reason emptied, all in one committed transaction (a row another station took first is left
// alone). Returns the rows taken, in the order of parIDs, as they were before (to give them back).
// When the batch's transaction fails, each row is tried in a transaction of its own; a row that
// still fails is not taken.
QList<tM72EstatFilaSpooler> PrenFilesSpooler(DbConnection& parConnexio, const QList<qint64>& parIDs,
                                             const QDateTime& parAra, bool parAmbMotiu);

// Writes the states (the reason with its state, in one statement) in one committed transaction.
// When that fails, each row is written on its own, the reason and then the state read back.
void EscriuEstatsSpooler(DbConnection& parConnexio, const QList<tM72EstatFilaSpooler>& parEstats, bool parAmbMotiu);

// The rows of a batch read as their turn comes, all in one read-only read-committed transaction:
// each read still sees the row as last committed (one cancelled meanwhile reads cancelled), and
// Firebird writes no header page for a transaction of each read. Ended before any write of the
// connection and when destroyed; where the engine has no such transaction each read has its own.
class tM72LecturesLotSpooler {
public:
    explicit tM72LecturesLotSpooler(DbConnection& parConnexio) : fConnexio(parConnexio) {}
    ~tM72LecturesLotSpooler();
    tM72LecturesLotSpooler(const tM72LecturesLotSpooler&) = delete;
    tM72LecturesLotSpooler& operator=(const tM72LecturesLotSpooler&) = delete;

    std::optional<tM72FilaSpooler> Llegeix(qint64 parID);
    // Ends the reading transaction (the connection is free for a write).
    void Acaba();

private:
    DbConnection& fConnexio;
    bool fObert = false;
    bool fSenseTransaccio = false;
};
