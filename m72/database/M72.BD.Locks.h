#pragma once

// A named lock held on the database server for as long as the program wants it, visible
// to every other workstation: the log-in takes one named after the user so that nobody
// runs the program twice at once; other code guards records and processes with more.
// Locks are always taken without waiting. On MySQL a lock is a server named lock; on
// Firebird a row of the lock table kept locked by a transaction that stays open until
// the lock is released. Either way it lives on a connection of its own, so that a crashed
// workstation's locks end with its connection, and two lock objects of one process
// exclude each other as two workstations do. That connection never reconnects by itself
// (a new connection would not hold the lock) and, on MySQL, is not dropped for being idle.

#include "M72.Defs.Errors.h"
#include "M72.BD.Estruc.h"

#include <QString>
#include <QStringList>

#include <memory>

class DbConnection;

// A lock asked for a kind of database that has no lock table.
class EM72BDLock : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// Holds at most one lock at a time; to be used from the main thread (it takes the main
// context's connections: the company's for company locks, the common one for program locks).
class tM72BDLock {
public:
    tM72BDLock();
    ~tM72BDLock();
    tM72BDLock(const tM72BDLock&) = delete;
    tM72BDLock& operator=(const tM72BDLock&) = delete;

    // False when somebody else holds it, when the server cannot be asked, or when this object
    // already holds one. parDadesInfoBloqueigKORVA7: what the KV program stores beside a
    // company lock to say who holds it; the character of code 1 stores nothing.
    // Raises EM72BDLock for a kind other than company or program.
    bool Get_Lock(const QString& parId, tM72TipusBaseDades parTipusBaseDades,
                  const QString& parDadesInfoBloqueigKORVA7);
    // Nothing when no lock is held.
    void Release_Lock();
    // What the holder of a company lock stored (KV program only; empty otherwise).
    QString Get_QuiBloqueja(const QString& parId, tM72TipusBaseDades parTipusBaseDades);
    bool HiHaAlgunBloqueig() const { return !fLockedID.isEmpty(); }
    // Asks the server whether the lock taken is still held: false when none is held (as
    // HiHaAlgunBloqueig, also after a program lock that Get_Lock granted without the server)
    // or when it was lost (its connection ended, so another workstation may hold it now); a
    // lost lock is forgotten, and Get_Lock may take it again.
    bool ComprovaBloqueig();

    // The server lock name on MySQL, e.g. "TX_2018_0001#" + id for a company lock.
    static QString DonaIdLock(const QString& parId, tM72TipusBaseDades parTipusBaseDades);

    // Begins opening, on a worker thread, the connection that the next program lock will hold
    // (the log-in's), so that its attach overlaps the start-up's other work. parParamsComu: the
    // common connection's parameters. Get_Lock takes it when the common connection still has
    // them, and opens its own otherwise. Replaces a connection begun before.
    static void AnticipaConnexioBloqueigPrograma(const QStringList& parParamsComu);
    // Closes a connection begun and not taken (waiting for its thread).
    static void OblidaConnexioBloqueigPrograma();

private:
    bool AgafaFireBird(DbConnection& parConnexio, const QString& parId);
    bool AgafaMySQL(DbConnection& parConnexio, const QString& parId);
    bool GravaInfoBloqueig(const QString& parId, const QString& parDades);

    QString fLockedID;
    // The server lock name on MySQL, fixed when the lock was taken.
    QString fNomBloqueigServidor;
    // The connection (and, on Firebird, the open transaction) that holds the lock.
    std::unique_ptr<DbConnection> fConnexioBloqueig;
    QString fNomTaula;
    tM72TipusBaseDades fTipusBaseDades = tM72BD_Empresa;
};
