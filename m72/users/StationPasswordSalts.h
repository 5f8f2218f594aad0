#pragma once

// The salts of the passwords of the users who logged in on this station, kept beside the
// program in "SALCLAVES.DAT" (a line "<code><tab><salt>" per user, the salt as DonaSalClauUsuari
// gives it). With it the start-up begins the slow hash of a password handed over on its command
// line before the common database is open; the hash is compared only with the one the database
// stores, so an entry that is stale or altered costs that head start and nothing else. The file
// holds nothing that tells a password: a salt and an iteration count are what the database
// stores beside each hash.

#include <QString>

QString RutaSalsClausEstacio();

// The salt kept for user parCodi; empty when there is none.
QString DonaSalClauEstacio(const QString& parCodi);

// Keeps the salt of the stored password parGuardada for user parCodi, unless it is kept already;
// a stored value that is not a hash removes the user's line. A file that cannot be written is
// left as it is: it is only a head start.
void GuardaSalClauEstacio(const QString& parCodi, const QString& parGuardada);
