#pragma once

// Users' log-in passwords as they are stored in USUARIOS.U_CLAVE: a salted PBKDF2 hash
// (HMAC-SHA-256, a random salt per password), written "$pbkdf2-sha256$<iterations>$<salt>$<hash>"
// with both in Base64. Older databases (the converter's, old backups) hold the program's
// reversible stored form instead; such a value is still accepted, and replaced by a hash at
// the next successful log-in.

#include "M72.Defs.Errors.h"

#include <QString>

class DbConnection;

// The system could not give random bytes or compute the hash.
class EM72HashClau : public EM72Error {
public:
    using EM72Error::EM72Error;
};

enum class tM72ComprovacioClau {
    Refusada,
    Correcta,
    CorrectaFormaAntiga  // right, but stored in the old reversible form: store a hash now
};

// A new hash of the password (a new salt every call). Raises EM72HashClau.
QString DonaHashClauUsuari(const QString& parClau);

// Whether parClau is the password stored as parGuardada (a hash, or the old form; an empty
// value stands for the empty password). Hashes are compared in constant time.
tM72ComprovacioClau ComprovaClauUsuari(const QString& parGuardada, const QString& parClau);

// Begins the check of parClau against parGuardada on a worker thread (the start-up does, for
// the password handed over on its command line, while it builds its windows): the next
// ComprovaClauUsuari of the same password against a hash of the same salt and iterations waits
// for that hash instead of computing it again. An old stored form is not begun. A hash already
// under way for the same password, salt and iterations goes on; one begun for anything else is
// dropped.
void AnticipaComprovacioClau(const QString& parGuardada, const QString& parClau);
// The same from the salt and iterations alone, as DonaSalClauUsuari gives them: the hash can
// begin before the stored value is read.
void AnticipaHashClau(const QString& parSal, const QString& parClau);
// Drops a check begun and not taken (its thread stops and is waited for), and the password it
// held.
void OblidaComprovacioAnticipada();

// The stored hash without its hash part, "$pbkdf2-sha256$<iterations>$<salt>": nothing that
// tells the password, only what hashing another one to compare needs. Empty for any other form.
QString DonaSalClauUsuari(const QString& parGuardada);

// Whether the stored value is a hash of this scheme.
bool EsHashClauUsuari(const QString& parGuardada);

// An account without a password: nothing stored.
bool EsSenseClau(const QString& parGuardada);

// Stores the hash of parClau as the password of user parCodi on the program's common
// connection. Raises the engine's errors and EM72HashClau.
void GravaClauUsuari(DbConnection& parConnexioComu, const QString& parCodi, const QString& parClau);

// Iterations of new hashes; those already stored keep theirs.
int IteracionsHashClau();
// Tests lower it so that a case logs in fast.
void PosaIteracionsHashClau(int parIteracions);
