#include "PasswordHash.h"

#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

namespace {

const QString cPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int cBytesSal = 16;
constexpr int cBytesHash = 32;
// What OWASP advises for PBKDF2-HMAC-SHA-256.
int gIteracions = 600000;
// A stored count above this is refused rather than computed for minutes.
constexpr int cMaximIteracions = 10000000;

constexpr auto cBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray Pbkdf2(const QString& parClau, const QByteArray& parSal, int parIteracions)
{
    const QByteArray clau = parClau.toUtf8();
    QByteArray hash(cBytesHash, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(clau.constData(), int(clau.size()), reinterpret_cast<const unsigned char*>(parSal.constData()),
                          int(parSal.size()), parIteracions, EVP_sha256(), int(hash.size()),
                          reinterpret_cast<unsigned char*>(hash.data()))
        != 1)
        throw EM72HashClau(QStringLiteral("No se puede calcular el resumen de la contraseña"));
    return hash;
}

struct HashGuardat {
    int iteracions = 0;
    QByteArray sal;
    QByteArray hash;
};

// False when the value is not a well-formed hash of this scheme.
bool LlegeixHash(const QString& parGuardada, HashGuardat& parHash)
{
    if (!parGuardada.startsWith(cPrefix))
        return false;
    const QStringList parts = parGuardada.mid(cPrefix.size()).split(u'$');
    if (parts.size() != 3)
        return false;
    bool ok = false;
    parHash.iteracions = parts.at(0).toInt(&ok);
    if (!ok || parHash.iteracions < 1 || parHash.iteracions > cMaximIteracions)
        return false;
    const auto sal = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !hash || sal.decoded.isEmpty() || hash.decoded.size() != cBytesHash)
        return false;
    parHash.sal = sal.decoded;
    parHash.hash = hash.decoded;
    return true;
}

}  // namespace

QString DonaHashClauUsuari(const QString& parClau)
{
    QByteArray sal(cBytesSal, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), int(sal.size())) != 1)
        throw EM72HashClau(QStringLiteral("El sistema no da bytes aleatorios para proteger la contraseña"));
    const QByteArray hash = Pbkdf2(parClau, sal, gIteracions);
    return cPrefix + QString::number(gIteracions) + u'$' + QString::fromLatin1(sal.toBase64(cBase64)) + u'$'
           + QString::fromLatin1(hash.toBase64(cBase64));
}

bool EsHashClauUsuari(const QString& parGuardada)
{
    HashGuardat hash;
    return LlegeixHash(parGuardada, hash);
}

bool EsSenseClau(const QString& parGuardada)
{
    return parGuardada.isEmpty();
}

tM72ComprovacioClau ComprovaClauUsuari(const QString& parGuardada, const QString& parClau)
{
    HashGuardat guardat;
    if (LlegeixHash(parGuardada, guardat)) {
        const QByteArray calculat = Pbkdf2(parClau, guardat.sal, guardat.iteracions);
        return CRYPTO_memcmp(calculat.constData(), guardat.hash.constData(), cBytesHash) == 0
                   ? tM72ComprovacioClau::Correcta
                   : tM72ComprovacioClau::Refusada;
    }
    // The old reversible form: it never held a secret worth a constant-time comparison.
    return DesxifraClau(parGuardada) == parClau ? tM72ComprovacioClau::CorrectaFormaAntiga
                                                : tM72ComprovacioClau::Refusada;
}

void GravaClauUsuari(DbConnection& parConnexioComu, const QString& parCodi, const QString& parClau)
{
    parConnexioComu.ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_CLAVE=:CLAVE WHERE U_CODIGO=:USU"),
                            DbParams({{QStringLiteral("CLAVE"), DonaHashClauUsuari(parClau)},
                                      {QStringLiteral("USU"), parCodi}}));
    if (parConnexioComu.InTransaction())
        parConnexioComu.Commit();
}

int IteracionsHashClau()
{
    return gIteracions;
}

void PosaIteracionsHashClau(int parIteracions)
{
    gIteracions = qBound(1, parIteracions, cMaximIteracions);
}
