/*
 * Keeps outgoing messages moving between the rows of SPOOLER and two in-memory queues of
 * identifiers that one sending thread drains. The free functions read a row, write its state or
 * failure reason, and find the rows that are due. Encua adds an identifier and makes sure a thread
 * exists, AgafaSeguent gives out identifiers one at a time, and ThreadAcabat frees an ended thread
 * and starts another if work remains. The queues and the closing flag are shared under the
 * thread's mutex. The Thread pointer has no lock of its own, so creating and deleting the thread
 * belongs to the thread that owns the spooler.
 */
#include "Spooler.h"

#include "DbConnection.h"
#include "M72.BD.TaulesComunes.h"
#include "MessagePackage.h"
#include "SendingThread.h"

#include "M72.Defs.Tipus.h"

#include <QThread>

#include <algorithm>

std::function<tM72CorrespondenciaProcessadorSpooler*()> tM72CorrespondenciaProcessadorSpooler::OnSpoolerPrincipal;

int TextEstatSpooler(const QString& parEstat)
{
    // This test comes before parEstat[0] because an empty text has no first character. Padding is
    // not removed here, so "A " gives 0 where "A" gives 1361.
    if (parEstat.size() != 1)
        return 0;
    switch (parEstat[0].unicode()) {
    case cEstatEnviant: return 1360;
    case cEstatPendent: return 1361;
    case cEstatEnviat: return 1362;
    case cEstatCancelat: return 1363;
    case cEstatNoContesta: return 1364;
    case cEstatComunica: return 1365;
    case cEstatError: return 1366;
    default: return 0;
    }
}

namespace {

QString Text(const DbQuery& parQuery, const char* parCamp)
{
    return parQuery.Value(QString::fromLatin1(parCamp)).toString();
}

// Binds pS_ID for the queries that name one row; SegueixDesDe reuses it as a lower bound and adds
// its own parameter.
tM72Opcions ParametreID(qint64 parID)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("pS_ID"), parID);
    return params;
}

}  // namespace

// The state, dates, account and address fields are trimmed so that callers can compare them with
// plain literals, while the company, person and subject fields keep the spaces they are stored
// with.
std::optional<tM72FilaSpooler> LlegeixFilaSpooler(DbConnection& parConnexio, qint64 parID)
{
    std::unique_ptr<DbQuery> query = parConnexio.Open(QStringLiteral("SELECT * FROM SPOOLER WHERE S_ID=:pS_ID"), ParametreID(parID));
    if (!query->Next())
        return std::nullopt;
    tM72FilaSpooler fila;
    fila.S_ID = query->Value(QStringLiteral("S_ID")).toLongLong();
    fila.S_ESTADO = Text(*query, "S_ESTADO").trimmed();
    fila.S_DIAHORA = Text(*query, "S_DIAHORA").trimmed();
    fila.S_DIAHORAO = Text(*query, "S_DIAHORAO").trimmed();
    fila.S_SERIE = Text(*query, "S_SERIE").trimmed();
    fila.S_EMPRESA = Text(*query, "S_EMPRESA");
    fila.S_EJERCICIO = Text(*query, "S_EJERCICIO");
    fila.S_REMPRESA = Text(*query, "S_REMPRESA");
    fila.S_RPERSONA = Text(*query, "S_RPERSONA");
    fila.S_CODUSU = Text(*query, "S_CODUSU").trimmed();
    fila.S_E_MAIL = Text(*query, "S_E_MAIL").trimmed();
    fila.S_SMTP_S = Text(*query, "S_SMTP_S").trimmed();
    fila.S_SMTP_U = Text(*query, "S_SMTP_U").trimmed();
    fila.S_SMTP_C = Text(*query, "S_SMTP_C").trimmed();
    fila.S_DEMPRESA = Text(*query, "S_DEMPRESA");
    fila.S_DPERSONA = Text(*query, "S_DPERSONA");
    fila.S_DTIPO = Text(*query, "S_DTIPO").trimmed();
    fila.S_DADDR = Text(*query, "S_DADDR").trimmed();
    fila.S_ASUNTO = Text(*query, "S_ASUNTO");
    fila.S_MENSAJE = query->Value(QStringLiteral("S_MENSAJE")).toByteArray();
    // SELECT * lets the query succeed on a database without this column; asking for the index
    // first avoids reading a field that is not there.
    if (query->FieldIndex(QString::fromLatin1(cCampMotiuSpooler)) >= 0)
        fila.S_MOTIVO = Text(*query, cCampMotiuSpooler).trimmed();
    return fila;
}

// parEstat must be a bare letter without spaces, because it is compared with the trimmed text read
// back and would otherwise never match. The number of attempts has no limit: the loop ends on a
// match, on a missing row or on an exception.
bool EscriuEstatSpooler(DbConnection& parConnexio, qint64 parID, const QString& parEstat, const QDateTime& parAra,
                        const std::function<void()>& parEspera)
{
    // The time and the order key are computed once, so a repeated attempt writes the same values
    // however long it has waited.
    const QString ara = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(parAra);
    tM72Opcions params = ParametreID(parID);
    params.fPosaValorOpcio(QStringLiteral("pS_ESTADO"), parEstat);
    params.fPosaValorOpcio(QStringLiteral("pS_DIAHORA"), ara);
    params.fPosaValorOpcio(QStringLiteral("pS_DIAHORAO"), tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(ara, parEstat));
    // Another station may hold the row: the state is written until it reads back.
    for (;;) {
        parConnexio.ExecSQL(QStringLiteral("UPDATE SPOOLER SET S_ESTADO=:pS_ESTADO,S_DIAHORA=:pS_DIAHORA,"
                                           "S_DIAHORAO=:pS_DIAHORAO WHERE S_ID=:pS_ID"),
                            params);
        // The commit comes before the read, so the state read back is one already made permanent.
        // It also commits other work pending on this connection.
        if (parConnexio.InTransaction())
            parConnexio.Commit();
        std::unique_ptr<DbQuery> query =
            parConnexio.Open(QStringLiteral("SELECT S_ESTADO FROM SPOOLER WHERE S_ID=:pS_ID"), ParametreID(parID));
        if (!query->Next())
            return false;
        if (query->Value(0).toString().trimmed() == parEstat)
            return true;
        // A caller's parEspera replaces the one second pause entirely, so it has to do its own
        // waiting or the loop spins.
        if (parEspera)
            parEspera();
        else
            QThread::msleep(1000);
    }
}

// An open transaction is committed on success and rolled back on a database error, so no other
// unfinished work should be pending on the connection when this is called.
void EscriuMotiuSpooler(DbConnection& parConnexio, qint64 parID, const QString& parMotiu)
{
    tM72Opcions params = ParametreID(parID);
    // Line breaks and runs of spaces are collapsed before the cut, so the column's width is spent
    // on visible text.
    params.fPosaValorOpcio(QStringLiteral("pS_MOTIVO"), parMotiu.simplified().left(cLongitudMotiuSpooler));
    try {
        parConnexio.ExecSQL(QStringLiteral("UPDATE SPOOLER SET ") + QString::fromLatin1(cCampMotiuSpooler)
                                + QStringLiteral("=:pS_MOTIVO WHERE S_ID=:pS_ID"),
                            params);
        if (parConnexio.InTransaction())
            parConnexio.Commit();
    } catch (const DbEngineError&) {
        if (parConnexio.InTransaction())
            parConnexio.Rollback();
    }
}

QString MotiuFilaSpooler(DbConnection& parConnexio, qint64 parID)
{
    try {
        std::unique_ptr<DbQuery> query = parConnexio.Open(QStringLiteral("SELECT S_ESTADO, ")
                                                              + QString::fromLatin1(cCampMotiuSpooler)
                                                              + QStringLiteral(" FROM SPOOLER WHERE S_ID=:pS_ID"),
                                                          ParametreID(parID));
        // The state is checked as well as the reason, so a text left from an earlier failure is
        // not shown once the row has moved to another state.
        if (!query->Next() || query->Value(0).toString().trimmed() != QLatin1String("O"))
            return {};
        return query->Value(1).toString().trimmed();
    } catch (const DbEngineError&) {
        // A database without the column: nothing was kept.
        return {};
    }
}

qint64 tM72EnviamentsSeguits::DarrerID(DbConnection& parConnexio)
{
    std::unique_ptr<DbQuery> query = parConnexio.Open(QStringLiteral("SELECT MAX(S_ID) FROM SPOOLER"));
    // MAX over an empty table still returns one row, holding NULL, which converts to 0.
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

// Take parDespresDe from DarrerID before the send. The comparison is strict: with 120 as the mark,
// row 120 is left out and 121 is followed.
void tM72EnviamentsSeguits::SegueixDesDe(DbConnection& parConnexio, qint64 parDespresDe, const QString& parCodiUsuari)
{
    tM72Opcions params = ParametreID(parDespresDe);
    params.fPosaValorOpcio(QStringLiteral("pS_CODUSU"), parCodiUsuari);
    std::unique_ptr<DbQuery> query =
        parConnexio.Open(QStringLiteral("SELECT S_ID FROM SPOOLER WHERE S_ID>:pS_ID AND S_CODUSU=:pS_CODUSU AND S_DTIPO='E'"),
                         params);
    while (query->Next())
        fIDs.insert(query->Value(0).toLongLong());
}

QList<tM72FilaSpooler> tM72EnviamentsSeguits::Fallits(DbConnection& parConnexio)
{
    // Works on a sorted copy because the set has no order and loses elements inside the loop.
    QList<qint64> ids(fIDs.begin(), fIDs.end());
    std::sort(ids.begin(), ids.end());
    QList<tM72FilaSpooler> fallits;
    for (qint64 id : ids) {
        const std::optional<tM72FilaSpooler> fila = LlegeixFilaSpooler(parConnexio, id);
        // A missing row counts as an empty state, so it passes the waiting test below, is dropped
        // from the set and is not reported.
        const QString estat = fila ? fila->S_ESTADO : QString();
        if (estat == QLatin1String("A") || estat == QLatin1String("@"))
            continue;
        // Removed before the failure test, so a failed row is returned by one call and not again
        // by the next.
        fIDs.remove(id);
        if (estat == QLatin1String("O"))
            fallits << *fila;
    }
    return fallits;
}

void TestCorrespondenciaPendent(DbConnection& parConnexio, const QString& parCodiUsuari, const QDateTime& parAra,
                                const std::function<void(const QString& parHora)>& parAvis,
                                const std::function<void(qint64 parID, bool parEnSerie)>& parEncua)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("pS_CODUSU"), parCodiUsuari);
    params.fPosaValorOpcio(QStringLiteral("pS_ESTADO"), QStringLiteral("A"));
    std::unique_ptr<DbQuery> query =
        parConnexio.Open(QStringLiteral("SELECT S_ID, S_DIAHORA, S_SERIE FROM SPOOLER WHERE S_ESTADO=:pS_ESTADO AND "
                                        "S_CODUSU=:pS_CODUSU ORDER BY S_SERIE, S_DIAHORAO"),
                         params);
    const QString ara = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(parAra);
    QList<std::pair<qint64, bool>> cua;
    while (query->Next()) {
        const QString hora = query->Value(1).toString().trimmed();
        // Both texts have the fixed form of DonaDiaHoraEnvio, so comparing them as text compares
        // the times. With ara 20240315093000, a row at 20240315093001 waits, and one at
        // 20240315093000 or with no time is queued. parAvis can be called several times, once for
        // each row that waits.
        if (!hora.isEmpty() && hora > ara) {
            if (parAvis)
                parAvis(hora);
        } else {
            cua.append({query->Value(0).toLongLong(), query->Value(2).toString().trimmed() == QLatin1String("S")});
        }
    }
    // The query is closed before the identifiers are handed over, so parEncua does not run while
    // its cursor is open.
    query.reset();
    if (parEncua)
        for (const auto& [id, enSerie] : cua)
            parEncua(id, enSerie);
}

tM72CorrespondenciaProcessadorSpooler::tM72CorrespondenciaProcessadorSpooler(QObject* parOwner) : QObject(parOwner)
{
}

tM72CorrespondenciaProcessadorSpooler::~tM72CorrespondenciaProcessadorSpooler()
{
    if (Thread) {
        {
            // The lock covers only the flag and is released before the wait: the thread needs the
            // same mutex to take its next identifier, so waiting with it held could block both for
            // good.
            std::lock_guard<std::mutex> bloqueig(Thread->Mutex());
            NoProcessarMesEMails = true;
        }
        Thread->wait();
        delete Thread;
        Thread = nullptr;
    }
    // Called directly because the thread's queued icon signals are no longer delivered once this
    // object is destroyed.
    MostraIconoEnviant(false);
}

QString tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(const QDateTime& parData)
{
    return parData.toString(QStringLiteral("yyyyMMddHHmmss"));
}

// A waiting or sending row sorts by its own time, oldest first; a finished one by the complement.
// For example, 20240315093000 in state "S" gives 79759684906999, and a later time gives a smaller
// number. Keys are compared as text, so one that would not have 14 digits becomes 14 nines and
// sorts last; a time that is not a number counts as 0 and gives the same.
QString tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(const QString& parS_DIAHORA, const QString& parEstat)
{
    if (parS_DIAHORA.isEmpty() || parEstat == QLatin1String("@") || parEstat == QLatin1String("A"))
        return parS_DIAHORA;
    bool ok = false;
    const qint64 valor = parS_DIAHORA.trimmed().toLongLong(&ok);
    const QString complement = QString::number(99999999999999LL - (ok ? valor : 0));
    return complement.size() == 14 ? complement : QStringLiteral("99999999999999");
}

void tM72CorrespondenciaProcessadorSpooler::ProcessaEnviamentSpooler(qint64 parID_Enviament, bool parEnSerie)
{
    // Without a spooler the identifier is dropped but its row is untouched, so a row still in
    // state "A" can be found by TestCorrespondenciaPendent.
    tM72CorrespondenciaProcessadorSpooler* spooler = OnSpoolerPrincipal ? OnSpoolerPrincipal() : nullptr;
    if (spooler)
        spooler->Encua(parID_Enviament, parEnSerie);
}

bool tM72CorrespondenciaProcessadorSpooler::DecodificaZIPEnvio(const QByteArray& parS_MENSAJE, tM72LlistaAdjunts* parAdjunts,
                                                               QByteArray& parMsg, const QString& parNomMissatge,
                                                               bool parEnMemoria)
{
    // The result says nothing about the package: true follows whenever this call returns, so only
    // an exception can report a failure.
    DesempaquetaMissatge(parS_MENSAJE, parAdjunts, parMsg, parNomMissatge, parEnMemoria);
    return true;
}

bool tM72CorrespondenciaProcessadorSpooler::AfegeixACua(qint64 parID, bool parEnSerie)
{
    // The lock starts out holding nothing, since without a thread there is no mutex to take and
    // nobody to share the queues with.
    std::unique_lock<std::mutex> bloqueig;
    if (Thread)
        bloqueig = std::unique_lock<std::mutex>(Thread->Mutex());
    QStringList& llista = parEnSerie ? LlistaIDPendentsEnvioEnSerie : LlistaIDPendents;
    const QString id = QString::number(parID);
    if (llista.contains(id))
        return false;
    llista.append(id);
    return true;
}

// The identifier is queued before the thread is examined. A thread that has just found its queues
// empty but has not finished yet is left alone here, and ThreadAcabat then sees the new identifier
// and starts another.
void tM72CorrespondenciaProcessadorSpooler::Encua(qint64 parID, bool parEnSerie)
{
    if (!AfegeixACua(parID, parEnSerie))
        return;
    // A thread that ended (its queues were empty, or an error ended it) is replaced.
    if (Thread && Thread->isFinished()) {
        Thread->wait();
        delete Thread;
        Thread = nullptr;
    }
    if (!Thread)
        IniciaThread();
}

void tM72CorrespondenciaProcessadorSpooler::IniciaThread()
{
    {
        Thread = new tThreadEnvio(this);
        // The signals are connected before the start so that none is lost, and queued so that the
        // slots run in the spooler's own thread and not in the sending one.
        connect(Thread, &tThreadEnvio::EstatCanviat, this, &tM72CorrespondenciaProcessadorSpooler::EstatCanviat,
                Qt::QueuedConnection);
        connect(Thread, &tThreadEnvio::MostraIcona, this, &tM72CorrespondenciaProcessadorSpooler::MostraIconoEnviant,
                Qt::QueuedConnection);
        connect(Thread, &QThread::finished, this, &tM72CorrespondenciaProcessadorSpooler::ThreadAcabat, Qt::QueuedConnection);
        Thread->start();
    }
}

void tM72CorrespondenciaProcessadorSpooler::ThreadAcabat()
{
    // The finished signal arrives late, so Encua may already have replaced the thread it speaks
    // of. A null or still running Thread means there is nothing to free, and deleting a running
    // one would crash.
    if (!Thread || !Thread->isFinished())
        return;
    Thread->wait();
    delete Thread;
    Thread = nullptr;
    // A thread that an error ended leaves identifiers queued: a new one takes them.
    if (!NoProcessarMesEMails && (!LlistaIDPendents.isEmpty() || !LlistaIDPendentsEnvioEnSerie.isEmpty()))
        IniciaThread();
}

// Takes no lock itself: the caller must hold the thread's mutex, which is not recursive. The
// identifier leaves its queue here, so the caller becomes responsible for it.
qint64 tM72CorrespondenciaProcessadorSpooler::AgafaSeguent()
{
    // Emptying both queues makes this call return -1; the rows in the database are not changed.
    if (NoProcessarMesEMails) {
        LlistaIDPendents.clear();
        LlistaIDPendentsEnvioEnSerie.clear();
    }
    // Single messages pass before the rest of a serial mailing.
    QStringList& llista = !LlistaIDPendents.isEmpty() ? LlistaIDPendents : LlistaIDPendentsEnvioEnSerie;
    if (llista.isEmpty())
        return -1;
    return llista.takeFirst().toLongLong();
}

void tM72CorrespondenciaProcessadorSpooler::MostraIconoEnviant(bool parMostra)
{
    // OnMostraIcona is called only when the state changes, so repeated signals do no harm.
    if (IcoTaskBar == parMostra)
        return;
    IcoTaskBar = parMostra;
    if (OnMostraIcona)
        OnMostraIcona(parMostra);
}

qint64 tM72CorrespondenciaProcessadorSpooler::MissatgeEnCurs() const
{
    // The identifier is atomic, so it is read without the mutex.
    return Thread ? Thread->IDaProcessar.load() : -1;
}

// Only raises the flag and does not wait for the thread to end, which the destructor does. The
// queues are emptied at the next AgafaSeguent.
void tM72CorrespondenciaProcessadorSpooler::NoProcessisMesMissatges()
{
    std::unique_lock<std::mutex> bloqueig;
    if (Thread)
        bloqueig = std::unique_lock<std::mutex>(Thread->Mutex());
    NoProcessarMesEMails = true;
}
