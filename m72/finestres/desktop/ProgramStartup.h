#pragma once

// The framework's part of the start-up, around the concrete program's main block: prepare the
// application, then (after the program's identity and InicialitzaServidorDades) everything from
// the common database to the log-in or the unattended mode asked for on the command line.

#include <QStringList>

#include <functional>

// The windows the start-up opens that other parts of the program provide; unset, the start-up
// goes on without them.
struct tM72ServeisInici {
    // The server selection; parDemanaUsuari: the SQL user and password were the problem.
    std::function<void(bool parDemanaUsuari)> ObreSeleccioServidor;
    // Once the common database is open, before the log-in: false stops the start (this
    // workstation is older than the server's newest build); parActualitzacio: an update began.
    std::function<bool(bool& parActualitzacio)> ComprovaInstalador;
};
tM72ServeisInici& ServeisInici();

// Short dates "dd/MM/yy", the translation rules of the platform's widgets, the database layer's
// question (the message box) and progress (the operation-in-progress window's bar) callbacks,
// and the hints (drawn by the program's hint window after a pause of 1000 ms), before any window
// exists; always true.
bool PreparaAplicacio();
// Before the splash and the main window, on the embedded engine: begins opening the common
// database on a worker thread, and with a user and password on the command line checking that
// password, so that both run while the windows are built. Nothing may use the common connection
// until ProcessaInici, which waits for that opening first and then does the rest as ever (and
// opens the database itself when this did not).
void AnticipaInici(const QStringList& parArguments);
// Before the application object exists: begins hashing the password handed over on the command
// line (argc and argv as main() has them) with the salt this station kept for its user, so that
// the hash runs while the libraries, the application object and the common database open.
void AnticipaClauLiniaOrdres(int parArgc, char** parArgv);
// Unhandled exceptions go to the error window first.
// False: do not run the message loop (the process then ends with the global object's
// CodiSortidaProces). parArguments: the command line without the program.
bool ProcessaInici(const QStringList& parArguments);
void FinalitzaAplicacio();
