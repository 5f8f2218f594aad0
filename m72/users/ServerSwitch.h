#pragma once

// Moving the whole main database context to another server: the server is tried with its
// engine (and the other one when it cannot be reached), the company, the user's lock and the
// common databases are closed, the context takes the new server, and the user logs in there
// again with his password, asked anew (passwords are stored as hashes, so the program cannot
// repeat them). On every failure the previous server is taken back. The server selection
// window drives it and shows its messages.

#include "ServerSettings.h"

#include <QList>
#include <QString>

#include <functional>

enum tM72ResultatCanviServidor {
    tcsSenseCanvi,              // the server in use, and connected: nothing to do
    tcsEmpresaNoEsTanca,        // a window of the open company refused to close: nothing done
    tcsClauRebutjada,           // the server refused the user or password (Missatge: text 602)
    tcsInabastable,             // neither engine reached the server (Missatge: text 604)
    tcsCanviat,                 // on the new server, logged in, the settings file written
    tcsRetornatAnterior,        // the log-in failed there: back on the previous server, logged in
    tcsInstalacioRefusada,      // the installation check refused it: back (Missatge: text 608)
    tcsActualitzacioAcceptada,  // the check's update of this workstation was accepted: the
                                // settings file was written and the program must end
    tcsTancaPrograma            // no log-in on either server: the program must end
};

struct tM72CanviServidor {
    tM72ResultatCanviServidor Resultat = tcsSenseCanvi;
    QString Missatge;  // to show, when not empty
};

// The installation check of the server the context is now on (the workstation must not be
// older than what the server distributes). False refuses the server; parActualitzacioAcceptada
// tells that the user accepted updating this workstation.
using tM72ComprovaInstalador = std::function<bool(bool& parActualitzacioAcceptada)>;

// The engine to try first for a server name: that of the listed server of the same name
// (ignoring case and blanks), MySQL for a name not listed.
tM72Engine DonaEngineServidor(const QString& parServidor, const QList<tM72ConfiguracioServidor>& parLlista);

// Switches to parNou (its engine is chosen by DonaEngineServidor from parLlista, the servers
// the window lists). After a switch the settings file holds parNou with the engine that
// answered, then every other listed server. parComprovaInstalador: none passes.
tM72CanviServidor CanviaServidor(const tM72ConfiguracioServidor& parNou,
                                 const QList<tM72ConfiguracioServidor>& parLlista,
                                 const tM72ComprovaInstalador& parComprovaInstalador = {});
