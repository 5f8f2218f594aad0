#pragma once

// The recipients of a mailing of the correspondence window and what a sent mailing leaves
// behind: the selection of a serial mailing's records by medium, written in the SQL of the
// recipients' connection; the recipient query, which holds the user's own conditions and so
// reads only inside a read-only transaction that is rolled back; the send time of a serial
// mailing; the fixed subjects of backup archives sent by e-mail and their operations-log entries.

#include "CorrespondenceTypes.h"
#include "DbConnection.h"
#include "M72.Defs.Tipus.h"
#include "SendingThread.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

// ---- Selection of a serial mailing's records

// The letters of a serial mailing: every record with an address, or only those without e-mail.
enum class tM72SeleccioCartes { Todos, SinEMail };

// Whether the connection speaks SQLite (its DriverID, in any case).
bool EsConnexioSqlite(const DbConnection& parConnexio);

// The first character of a field: "SUBSTRING(x FROM 1 FOR 1)", on SQLite "SUBSTR(x,1,1)".
QString PrimerCaracterSQL(const QString& parCamp, bool parSqlite);

// The records a serial mailing reaches by medium, as a condition that can stand inside a larger
// WHERE: e-mail, a non-empty e-mail field that does not begin with "-"; letters "Sin E-mail", an
// e-mail field that is null, empty or begins with "-" and an address that is not null and does
// not begin with "-" (an empty one qualifies); letters "Todos", that address alone.
QString SeleccioDestinatarisPerMedi(tM72CorrespondenciaTipusEnviament parMedi, tM72SeleccioCartes parCartes,
                                    const QString& parCampEMail, const QString& parCampDomicili, bool parSqlite);

// "(" selection ") AND (" conditions ")", their quoted 'dd/mm/yy' dates rewritten as the engines
// read them; the selection alone when the conditions are blank.
QString AfegeixCondicionsEnviament(const QString& parSeleccio, const QString& parCondicions);

// The query of a serial mailing: "SELECT * FROM " table " WHERE " selection, or, when the
// program's text is a SELECT of its own (it holds "SELECT" in capitals), that text with every
// "[condicionswhere]" replaced by the selection.
QString ConsultaEnviamentSerie(const QString& parTaulaOSelect, const QString& parSeleccio);

// The query of one recipient by number: "SELECT * FROM " table " WHERE " number field "=:P1".
QString ConsultaDestinatariUnic(const QString& parTaula, const QString& parCampNumero);

// The send time of a mailing: in serial sending, with a delay of N minutes other than 0 (the
// delay field's text as a number), the spooler's date-time text of parAra plus N minutes;
// otherwise empty, which sends at once.
QString DiaHoraEnviament(bool parEnSerie, const QString& parMinuts, const QDateTime& parAra);

// ---- The recipient query

// A query on the recipients of a mailing. Its WHERE holds conditions the user typed, so it never
// runs on the connection it is made for: it reads on a connection of its own to the same database,
// in a read-only transaction that the engine keeps from changing anything, rolled back when the
// query is freed. An in-memory SQLite database has no second attachment: there it reads on its
// own connection, in a transaction rolled back likewise (one already open there is left as it is).
// The mailing builder counts the recipients with PrimeraFila and walks them with Obre.
class tM72ConsultaDestinataris {
public:
    tM72ConsultaDestinataris(DbConnection& parConnexio, const QString& parSQL,
                             const tM72Opcions& parParametres = tM72Opcions());
    ~tM72ConsultaDestinataris();
    tM72ConsultaDestinataris(const tM72ConsultaDestinataris&) = delete;
    tM72ConsultaDestinataris& operator=(const tM72ConsultaDestinataris&) = delete;

    // The connection it was made for (the per-recipient reports run there).
    DbConnection& Connexio() const { return fConnexio; }
    const QString& SQL() const { return fSQL; }
    const tM72Opcions& Parametres() const { return fParametres; }

    // The first row of another statement read the same way (the recipient count); empty when
    // it gives none. Raises DbEngineError when the engine refuses it or it would change data.
    tM72ArrayOfVariant PrimeraFila(const QString& parSQL, const tM72Opcions& parParametres);
    // Runs the query, forward only, and gives its result (before its first row). Raises
    // DbEngineError when the engine refuses it or it would change data.
    DbQuery& Obre();
    // The open result; none before Obre.
    DbQuery* Resultat() const { return fResultat.get(); }

private:
    // The connection that reads, in its transaction (made on the first read).
    DbConnection& Lectura();

    DbConnection& fConnexio;
    QString fSQL;
    tM72Opcions fParametres;
    std::unique_ptr<DbConnection> fConnexioPropia;
    bool fTransaccioPropia = false;
    std::unique_ptr<DbQuery> fResultat;
};

// ---- Backups sent by e-mail

// The company a backup archive belongs to: the main context's number ("0001"), name and tax year.
struct tM72EmpresaEnviament {
    QString Numero;
    QString Nom;
    QString Exercici;
};

// The subject of a mailing that carries an archive: the kind's marker and, by kind, the program
// code, the company (its number as a number, a blank and its name, trimmed) and the year in
// brackets; for the communications archive also what the typed subject holds after the first
// parPrefixComunicacions.size() characters. teaNormal: the typed subject itself.
QString AssumpteEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const QString& parPrograma,
                                 const tM72EmpresaEnviament& parEmpresa, const QString& parAssumpte,
                                 const QString& parPrefixComunicacions);

// The operations-log kind of a mailed archive (4 to 10); 0 for teaNormal.
int TipusZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus);

// The entry's lines: for a company's archives (kinds 4, 9, 10) "Empresa: 0001 ACME" and
// "Ejercicio: 2018" first; then "Ruta Destino: E-MAIL" and "E-mail Destino: " with the address.
QStringList LiniesZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const tM72EmpresaEnviament& parEmpresa,
                                       const QString& parEMail);

// Appends the entry of a mailed archive to the running program's operations log; nothing for
// teaNormal. Raises EM72Zevu.
void EscriuZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const tM72EmpresaEnviament& parEmpresa,
                                const QString& parEMail);
