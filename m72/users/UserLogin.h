#pragma once

// The log-in: who may use the program and as whom. A user is checked by code and password
// against USUARIOS of the program's common database; a named database lock on his code keeps
// him from being logged in at two stations at once for as long as he stays; then his working
// context is loaded into the global object (code and name, supervisor mark, working date,
// company drive, language, tiles, field colours, station mark, last company) and, at the first
// log-in of a run, the placements of the main and help windows.
//
// An account without a password never logs in silently: its user must choose one first
// (the global object's OnDemanaPrimeraClau). Main thread only.

#include <QString>

class DbConnection;

// The lock of a user code: "USU=" and the code; with MySQL, when the main context's server
// text holds a "#", its part up to that "#" follows, so that programs sharing one server
// under different database prefixes do not exclude each other.
QString DonaIdLockUsuari(const QString& parCodi);
// The user's tile column: "U_ICONOS", or "U_ICONOS_M" for the program "PLEXORA7".
QString DonaColumnaIconesUsuari(const QString& parPrograma);

enum tM72ResultatIdentificacio {
    tidIdentificat = 0,  // logged in
    tidRefusat = 1,      // unknown code, wrong password, no connection, no first password
    tidEnUs = 2          // the code is logged in at another station
};

// Logs user parCodi in with parClau (case-sensitive). On 1 and 2 the user logged in so far
// stays logged in and keeps his lock. parObreUltimaEmpresa: opens the user's last company and
// tax year, or closes the open one when he has none.
int IdentificaUsuariAmbClau(const QString& parCodi, const QString& parClau, bool parObreUltimaEmpresa);

// Logs a user in the way the start-up mode asks: the integrated start and the unattended
// backup with the code and password handed over (no dialog), else that code and password,
// then the only user of the table, then the log-in dialog (the global object's
// OnDialegIdentificacio; always, with parForcaDialeg). True when a user is logged in.
bool DemanaIdentificacio(const QString& parCodi, const QString& parClau, bool parForcaDialeg);

// Begins checking parClau against the password stored for parCodi on parComu (the common
// database's connection) on a worker thread (see AnticipaComprovacioClau), so that the log-in
// with them that follows finds its answer ready or nearer; nobody is logged in. Nothing when
// that connection is closed or its users cannot be read yet (the log-in then reads and says).
// Unlike the rest of the log-in it touches nothing but parComu, so the thread that is opening
// the common database may call it (the start-up does).
void AnticipaIdentificacio(DbConnection& parComu, const QString& parCodi, const QString& parClau);
// Begins hashing parClau with the salt this station kept for parCodi at his last log-in
// (StationPasswordSalts.h), before any database is open: the log-in takes that hash when the
// stored password has the same salt. Nothing when none is kept. Any thread, before the
// application object too.
void AnticipaIdentificacioEstacio(const QString& parCodi, const QString& parClau);

// The logic of the log-in dialog "M72IDUSF": what happens when OK is pressed.
class tM72IDUSF_B {
public:
    enum tAccio {
        taTancaOK,           // logged in
        taPreguntaDeNou,     // show Missatge (with Titol), then ask again
        taTancaCancel        // show Missatge (with Titol), then close: the third failure
    };
    struct tResposta {
        tAccio Accio = taTancaOK;
        QString Missatge;
        QString Titol;
        bool FocusACodi = false;  // else the password is selected and focused
    };

    // Stores the working date of the user logged in so far, then logs in with the dialog's
    // code and password (opening the last company).
    tResposta Accepta(const QString& parCodi, const QString& parClau);

    int NumVegadesPreguntat = 0;
};

// Whether parCodi and parClau are a supervisor's, checked as the log-in checks them (an account
// without a password never passes); nobody is logged in or out.
bool EsSupervisorAmbClau(const QString& parCodi, const QString& parClau);

// Asks the current user's password again (the global object's OnDemanaClauUsuari) and logs him
// in with it, opening his last company; false when he cancelled or the log-in failed.
bool TornaAIdentificarUsuari(const QString& parCodi);
