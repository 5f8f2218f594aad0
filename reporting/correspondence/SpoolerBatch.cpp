/*
 * Takes pending SPOOLER rows for sending and later writes their outcomes, sharing one commit
 * across a batch where it can. PrenFilesSpooler reads the rows, marks them and returns their
 * earlier values; the caller passes those, or new states from EstatFilaSpooler, to
 * EscriuEstatsSpooler. Both work in two stages: the batch in one transaction, and after an engine
 * error a rollback and a row-by-row pass. tM72LecturesLotSpooler keeps a read-only transaction
 * open on the same connection, so Acaba has to run before either of them starts its own.
 */
#include "SpoolerBatch.h"

#include "DbConnection.h"
#include "M72.BD.TaulesComunes.h"
#include "Spooler.h"

#include <QHash>
#include <QStringList>

namespace {

QString Text(const DbQuery& parQuery, int parCamp)
{
    return parQuery.Value(parCamp).toString().trimmed();
}

// Whitespace is collapsed before the cut, so the length limit is spent on visible text rather than
// on line breaks or runs of blanks.
QString Motiu(const QString& parMotiu)
{
    return parMotiu.simplified().left(cLongitudMotiuSpooler);
}

// The text ends in its WHERE clause so that MarcaPresa can append one more condition. The
// placeholders are positional: a change in their order must be made in ValorsEstat too.
QString SqlEstat(bool parAmbMotiu)
{
    return parAmbMotiu ? QStringLiteral("UPDATE SPOOLER SET S_ESTADO=?,S_DIAHORA=?,S_DIAHORAO=?,") + QString::fromLatin1(cCampMotiuSpooler)
                             + QStringLiteral("=? WHERE S_ID=?")
                       : QStringLiteral("UPDATE SPOOLER SET S_ESTADO=?,S_DIAHORA=?,S_DIAHORAO=? WHERE S_ID=?");
}

// Values in the order of SqlEstat's placeholders, S_ID last. Both functions must get the same
// parAmbMotiu, or the values shift against the question marks.
QVariantList ValorsEstat(const tM72EstatFilaSpooler& parEstat, bool parAmbMotiu)
{
    QVariantList valors{parEstat.S_ESTADO, parEstat.S_DIAHORA, parEstat.S_DIAHORAO};
    if (parAmbMotiu)
        valors << Motiu(parEstat.S_MOTIVO);
    valors << parEstat.S_ID;
    return valors;
}

// The rows of parIDs as they are now (their identifiers are numbers, written into the text as such).
QHash<qint64, tM72EstatFilaSpooler> LlegeixEstats(DbConnection& parConnexio, const QList<qint64>& parIDs, bool parAmbMotiu)
{
    // parIDs must not be empty, since "IN ()" is not valid SQL; PrenFilesSpooler returns before
    // reaching this with an empty list.
    QStringList ids;
    for (qint64 id : parIDs)
        ids << QString::number(id);
    // The reason column goes last, so indexes 0 to 3 mean the same with and without it.
    std::unique_ptr<DbQuery> query = parConnexio.Open(
        QStringLiteral("SELECT S_ID,S_ESTADO,S_DIAHORA,S_DIAHORAO") + (parAmbMotiu ? QStringLiteral(",") + QString::fromLatin1(cCampMotiuSpooler) : QString())
        + QStringLiteral(" FROM SPOOLER WHERE S_ID IN (") + ids.join(u',') + u')');
    QHash<qint64, tM72EstatFilaSpooler> estats;
    while (query->Next()) {
        tM72EstatFilaSpooler estat;
        estat.S_ID = query->Value(0).toLongLong();
        estat.S_ESTADO = Text(*query, 1);
        estat.S_DIAHORA = Text(*query, 2);
        estat.S_DIAHORAO = Text(*query, 3);
        if (parAmbMotiu)
            estat.S_MOTIVO = Text(*query, 4);
        // An identifier without a row simply has no entry, which callers test for.
        estats.insert(estat.S_ID, estat);
    }
    return estats;
}

// Marks the row taken when it is still pending; inside the caller's transaction.
bool MarcaPresa(DbConnection& parConnexio, const tM72EstatFilaSpooler& parPresa, bool parAmbMotiu)
{
    // The pending state is appended last to match the extra "?". If another station changed the
    // row after it was read, the update matches nothing and the result is false.
    QVariantList valors = ValorsEstat(parPresa, parAmbMotiu);
    valors << QString(QChar(cEstatPendent));
    return parConnexio.ExecSQLPositional(SqlEstat(parAmbMotiu) + QStringLiteral(" AND S_ESTADO=?"), valors) == 1;
}

// StartTransaction may be the call that failed, so there is not necessarily a transaction to roll
// back.
void Desfes(DbConnection& parConnexio)
{
    if (parConnexio.InTransaction())
        parConnexio.Rollback();
}

}  // namespace

tM72EstatFilaSpooler EstatFilaSpooler(qint64 parID, const QString& parEstat, const QDateTime& parAra, const QString& parMotiu)
{
    const QString diaHora = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(parAra);
    return {parID, parEstat, diaHora, tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(diaHora, parEstat),
            parMotiu};
}

bool TeMotiuSpooler(DbConnection& parConnexio)
{
    // The condition is false for every row, so nothing is fetched, yet the result still describes
    // its columns.
    std::unique_ptr<DbQuery> query = parConnexio.Open(QStringLiteral("SELECT * FROM SPOOLER WHERE 1=0"));
    return query->FieldIndex(QString::fromLatin1(cCampMotiuSpooler)) >= 0;
}

QList<tM72EstatFilaSpooler> PrenFilesSpooler(DbConnection& parConnexio, const QList<qint64>& parIDs, const QDateTime& parAra,
                                             bool parAmbMotiu)
{
    if (parIDs.isEmpty())
        return {};
    QList<tM72EstatFilaSpooler> preses;
    try {
        parConnexio.StartTransaction();
        const QHash<qint64, tM72EstatFilaSpooler> abans = LlegeixEstats(parConnexio, parIDs, parAmbMotiu);
        for (qint64 id : parIDs) {
            const auto fila = abans.constFind(id);
            // The map is a snapshot from before the marking. If an identifier comes twice, its
            // second pass still sees "A" here, but MarcaPresa then finds "@" in the table and
            // returns false, so the row is listed once.
            if (fila == abans.constEnd() || fila->S_ESTADO != QChar(cEstatPendent))
                continue;
            if (MarcaPresa(parConnexio, EstatFilaSpooler(id, QString(QChar(cEstatEnviant)), parAra), parAmbMotiu))
                preses << *fila;
        }
        parConnexio.Commit();
        return preses;
    } catch (const DbEngineError&) {
        // The rollback also undoes the marks already made, so the single pass finds those rows
        // pending again.
        Desfes(parConnexio);
    }
    // A row locked by another station fails the batch: the rest are taken one by one.
    preses.clear();
    for (qint64 id : parIDs) {
        try {
            parConnexio.StartTransaction();
            // The row is read afresh inside its own transaction, as the batch's snapshot may be
            // out of date by now.
            const QHash<qint64, tM72EstatFilaSpooler> abans = LlegeixEstats(parConnexio, {id}, parAmbMotiu);
            const bool presa = abans.contains(id) && abans.value(id).S_ESTADO == QChar(cEstatPendent)
                               && MarcaPresa(parConnexio, EstatFilaSpooler(id, QString(QChar(cEstatEnviant)), parAra),
                                             parAmbMotiu);
            parConnexio.Commit();
            // Listed only after its commit: if the commit throws, the row is not reported as
            // taken.
            if (presa)
                preses << abans.value(id);
        } catch (const DbEngineError&) {
            Desfes(parConnexio);
        }
    }
    return preses;
}

void EscriuEstatsSpooler(DbConnection& parConnexio, const QList<tM72EstatFilaSpooler>& parEstats, bool parAmbMotiu)
{
    if (parEstats.isEmpty())
        return;
    try {
        parConnexio.StartTransaction();
        // The update matches on S_ID alone, whatever the current state, so a list returned by
        // PrenFilesSpooler can be written back to undo the taking.
        for (const tM72EstatFilaSpooler& estat : parEstats)
            parConnexio.ExecSQLPositional(SqlEstat(parAmbMotiu), ValorsEstat(estat, parAmbMotiu));
        parConnexio.Commit();
        return;
    } catch (const DbEngineError&) {
        Desfes(parConnexio);
    }
    // Another station holds a row: each is written until it reads back, as a single state is.
    for (const tM72EstatFilaSpooler& estat : parEstats) {
        EscriuMotiuSpooler(parConnexio, estat.S_ID, estat.S_MOTIVO);
        // The stored time is parsed back because this call takes a QDateTime: "20310204050607"
        // becomes 4 February 2031, 05:06:07.
        EscriuEstatSpooler(parConnexio, estat.S_ID, estat.S_ESTADO,
                           QDateTime::fromString(estat.S_DIAHORA, QStringLiteral("yyyyMMddHHmmss")));
    }
}

tM72LecturesLotSpooler::~tM72LecturesLotSpooler()
{
    // Acaba rethrows a failed commit, and an exception leaving a destructor would end the program.
    try {
        Acaba();
    } catch (const DbEngineError&) {
    }
}

std::optional<tM72FilaSpooler> tM72LecturesLotSpooler::Llegeix(qint64 parID)
{
    // The transaction is opened at the first read, not on construction. If the connection is
    // already in someone else's transaction, the read joins it and fObert stays false, so Acaba
    // will not commit it.
    if (!fObert && !fSenseTransaccio && !fConnexio.InTransaction()) {
        try {
            fConnexio.StartTransactionReadOnly();
            fObert = true;
        } catch (const DbEngineError&) {
            // Remembered for the object's lifetime, so a refused start is not retried at each
            // read.
            fSenseTransaccio = true;
        }
    }
    return LlegeixFilaSpooler(fConnexio, parID);
}

void tM72LecturesLotSpooler::Acaba()
{
    if (!fObert)
        return;
    // Cleared before the commit, so that after a failure the destructor's own call returns at
    // once. A later Llegeix may open a new transaction.
    fObert = false;
    if (!fConnexio.InTransaction())
        return;
    try {
        fConnexio.Commit();
    } catch (const DbEngineError&) {
        Desfes(fConnexio);
        throw;
    }
}
