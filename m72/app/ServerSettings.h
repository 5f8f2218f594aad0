#pragma once

// Which database server the program works with: the server settings file "SERVIDOR.INI" of
// the installation folder (the server used last and the other known ones, each with its
// engine and SQL credentials), the start-up switches that name a server instead, and the
// test of a server with one engine. The server selection window and the start-up use it.
//
// The file keeps each SQL password in the program's reversible stored form, as the other
// programs that share the file expect; so it is written readable by its owner only, and no
// password read here is ever logged or shown.

#include "M72.BD.Driver.h"
#include "M72.Defs.Errors.h"

#include <QList>
#include <QString>
#include <QStringList>

// One server: its name (host, address, "host/port"...; empty for the embedded engine), its
// engine and its SQL credentials, the password in clear.
struct tM72ConfiguracioServidor {
    QString Servidor;
    tM72Engine Engine = te_FireBird;
    QString Usuari;
    QString Clau;

    bool operator==(const tM72ConfiguracioServidor&) const = default;
};

// "SERVIDOR.INI" that cannot be read or written.
class EM72ConfiguracioServidor : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// The file on this machine.
QString RutaConfiguracioServidor();

// The server to start with: "/SERVIDOR=" (or ":") names it, with Firebird and no
// credentials; else "-s" names it, with "-u", "-p" (stored form) and "-emysql"; else the
// file's section "servidor" ("localhost", Firebird, no credentials when there is no file).
// parAltres, when given, receives the file's other servers, only when the file was read.
// Raises EM72ConfiguracioServidor when the file exists but cannot be read.
tM72ConfiguracioServidor LlegeixConfiguracioServidor(const QStringList& parArguments,
                                                     QList<tM72ConfiguracioServidor>* parAltres = nullptr);

// Rewrites the whole file: parServidor as section "servidor", then parAltres as "servidor1",
// "servidor2"...; credentials only when not empty. Raises EM72ConfiguracioServidor when the
// file cannot be written, and ECodePageError (nothing written) for a character that the
// file's code page cannot hold.
void EscriuConfiguracioServidor(const tM72ConfiguracioServidor& parServidor,
                                const QList<tM72ConfiguracioServidor>& parAltres);

// The main context's server text of a server: name, user and stored password joined by the
// character of code 1.
QString DonaIPServidor(const tM72ConfiguracioServidor& parServidor);

// Tries the server with its engine on a context of its own: 1 connected, 2 the server refused
// the user or password, 0 anything else (MySQL in a program that does not admit it included).
int ProvaServidor(const tM72ConfiguracioServidor& parServidor);

// The servers the selection window lists: the main context's current server first (with the
// engine and credentials that LlegeixConfiguracioServidor gives), then the file's others.
QList<tM72ConfiguracioServidor> DonaLlistaServidors(const QStringList& parArguments);
