// The SHA-256 compression of the low-level interface: PBKDF2 below runs on it.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "PasswordHash.h"

#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <QByteArray>
#include <QtEndian>
#include <QStringList>

#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace {

const QString cPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int cBytesSal = 16;
constexpr int cBytesHash = 32;
// What OWASP advises for PBKDF2-HMAC-SHA-256.
int gIteracions = 600000;
// A stored count above this is refused rather than computed for minutes.
constexpr int cMaximIteracions = 10000000;

constexpr auto cBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// The SHA-256 state as its 32-byte digest (big-endian words), a word at a time: byte by byte
// it cost a sixth of the hash.
void EscriuEstat(const SHA256_CTX& parEstat, unsigned char* parDesti)
{
    for (int i = 0; i < 8; ++i) {
        const quint32 paraula = qToBigEndian(quint32(parEstat.h[i]));
        std::memcpy(parDesti + 4 * i, &paraula, sizeof paraula);
    }
}

// PBKDF2-HMAC-SHA-256 of one output block (RFC 8018): the same bytes as PKCS5_PBKDF2_HMAC at the
// same iterations, so just as costly to guess. The HMAC key's inner and outer pads are compressed
// once; each iteration then costs two SHA-256 compressions of one padded block, where the generic
// HMAC copies three digest contexts of its provider on every iteration (four times slower at
// the log-in). A hash begun ahead stops within a few thousand iterations of parAtura being set,
// and then gives nothing.
QByteArray Pbkdf2(const QString& parClau, const QByteArray& parSal, int parIteracions,
                  const std::atomic<bool>* parAtura = nullptr)
{
    static_assert(cBytesHash == SHA256_DIGEST_LENGTH, "one PBKDF2 block");
    const QByteArray clau = parClau.toUtf8();
    unsigned char clauBloc[SHA256_CBLOCK] = {};
    if (clau.size() > SHA256_CBLOCK)
        SHA256(reinterpret_cast<const unsigned char*>(clau.constData()), size_t(clau.size()), clauBloc);
    else
        std::memcpy(clauBloc, clau.constData(), size_t(clau.size()));
    unsigned char pad[SHA256_CBLOCK];
    SHA256_CTX interior;
    SHA256_CTX exterior;
    for (int i = 0; i < SHA256_CBLOCK; ++i)
        pad[i] = clauBloc[i] ^ 0x36;
    SHA256_Init(&interior);
    SHA256_Update(&interior, pad, sizeof pad);
    for (int i = 0; i < SHA256_CBLOCK; ++i)
        pad[i] = clauBloc[i] ^ 0x5c;
    SHA256_Init(&exterior);
    SHA256_Update(&exterior, pad, sizeof pad);

    // U1 = HMAC(password, salt || INT(1)).
    static const unsigned char primerBloc[4] = {0, 0, 0, 1};
    unsigned char u[SHA256_DIGEST_LENGTH];
    SHA256_CTX estat = interior;
    SHA256_Update(&estat, parSal.constData(), size_t(parSal.size()));
    SHA256_Update(&estat, primerBloc, sizeof primerBloc);
    SHA256_Final(u, &estat);
    estat = exterior;
    SHA256_Update(&estat, u, sizeof u);
    SHA256_Final(u, &estat);

    QByteArray hash(reinterpret_cast<const char*>(u), cBytesHash);
    // Every later U is the HMAC of the 32 bytes before it: after the pad's block, one block
    // holding them, the padding bit and the length of pad and message in bits (64 + 32 bytes).
    constexpr int cBitsMissatge = (SHA256_CBLOCK + SHA256_DIGEST_LENGTH) * 8;
    unsigned char bloc[SHA256_CBLOCK] = {};
    std::memcpy(bloc, u, sizeof u);
    bloc[SHA256_DIGEST_LENGTH] = 0x80;
    bloc[SHA256_CBLOCK - 2] = cBitsMissatge >> 8;
    bloc[SHA256_CBLOCK - 1] = cBitsMissatge & 0xff;
    // The XOR of the Us, in four words that stay in registers.
    quint64 resultat[cBytesHash / 8];
    std::memcpy(resultat, u, sizeof resultat);
    for (int iteracio = 1; iteracio < parIteracions; ++iteracio) {
        if (parAtura && (iteracio & 0x1fff) == 0 && parAtura->load(std::memory_order_relaxed)) {
            hash.clear();
            break;
        }
        std::memcpy(estat.h, interior.h, sizeof estat.h);
        SHA256_Transform(&estat, bloc);
        EscriuEstat(estat, bloc);
        std::memcpy(estat.h, exterior.h, sizeof estat.h);
        SHA256_Transform(&estat, bloc);
        EscriuEstat(estat, bloc);
        for (int i = 0; i < cBytesHash / 8; ++i) {
            quint64 paraula;
            std::memcpy(&paraula, bloc + 8 * i, sizeof paraula);
            resultat[i] ^= paraula;
        }
    }
    if (!hash.isEmpty())
        std::memcpy(hash.data(), resultat, sizeof resultat);
    OPENSSL_cleanse(resultat, sizeof resultat);
    OPENSSL_cleanse(clauBloc, sizeof clauBloc);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(&interior, sizeof interior);
    OPENSSL_cleanse(&exterior, sizeof exterior);
    OPENSSL_cleanse(&estat, sizeof estat);
    OPENSSL_cleanse(bloc, sizeof bloc);
    OPENSSL_cleanse(u, sizeof u);
    return hash;
}

struct HashGuardat {
    int iteracions = 0;
    QByteArray sal;
    QByteArray hash;
};

// False when the value is not a well-formed hash of this scheme: "<prefix><iterations>$<salt>$<hash>",
// or without its hash "<prefix><iterations>$<salt>" when parAmbHash is false.
bool LlegeixHash(const QString& parGuardada, HashGuardat& parHash, bool parAmbHash = true)
{
    if (!parGuardada.startsWith(cPrefix))
        return false;
    const QStringList parts = parGuardada.mid(cPrefix.size()).split(u'$');
    if (parts.size() != (parAmbHash ? 3 : 2))
        return false;
    bool ok = false;
    parHash.iteracions = parts.at(0).toInt(&ok);
    if (!ok || parHash.iteracions < 1 || parHash.iteracions > cMaximIteracions)
        return false;
    const auto sal = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || sal.decoded.isEmpty())
        return false;
    parHash.sal = sal.decoded;
    if (!parAmbHash)
        return true;
    const auto hash = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!hash || hash.decoded.size() != cBytesHash)
        return false;
    parHash.hash = hash.decoded;
    return true;
}

QString FormaSal(int parIteracions, const QByteArray& parSal)
{
    return cPrefix + QString::number(parIteracions) + u'$' + QString::fromLatin1(parSal.toBase64(cBase64));
}

}  // namespace

QString DonaHashClauUsuari(const QString& parClau)
{
    QByteArray sal(cBytesSal, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), int(sal.size())) != 1)
        throw EM72HashClau(QStringLiteral("El sistema no da bytes aleatorios para proteger la contraseña"));
    const QByteArray hash = Pbkdf2(parClau, sal, gIteracions);
    return FormaSal(gIteracions, sal) + u'$' + QString::fromLatin1(hash.toBase64(cBase64));
}

QString DonaSalClauUsuari(const QString& parGuardada)
{
    HashGuardat hash;
    return LlegeixHash(parGuardada, hash) ? FormaSal(hash.iteracions, hash.sal) : QString();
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

namespace {

// A hash begun ahead on a worker thread, for the password, salt and iterations it was begun with.
struct HashAnticipat {
    QByteArray sal;
    int iteracions = 0;
    QString clau;
    // Set when the hash is dropped unfinished: its thread then ends at once. The thread holds it
    // too, for it may still run after the hash has been taken from here.
    std::shared_ptr<std::atomic<bool>> atura;
    std::future<QByteArray> hash;

    bool EsPer(const HashGuardat& parGuardat, const QString& parClau) const
    {
        return sal == parGuardat.sal && iteracions == parGuardat.iteracions && clau == parClau;
    }
};

std::mutex gMutexAnticipat;
std::optional<HashAnticipat> gAnticipat;

// Takes the hash begun, if it is for this salt, these iterations and this password; once.
std::optional<QByteArray> PrenAnticipat(const HashGuardat& parGuardat, const QString& parClau)
{
    std::future<QByteArray> hash;
    {
        const std::lock_guard lock(gMutexAnticipat);
        if (!gAnticipat || !gAnticipat->EsPer(parGuardat, parClau))
            return std::nullopt;
        hash = std::move(gAnticipat->hash);
        gAnticipat.reset();
    }
    return hash.get();
}

// Begins the hash unless the same one is under way; one begun for anything else is dropped.
void Anticipa(const HashGuardat& parGuardat, const QString& parClau)
{
    std::optional<HashAnticipat> anterior;
    const std::lock_guard lock(gMutexAnticipat);
    if (gAnticipat && gAnticipat->EsPer(parGuardat, parClau))
        return;
    anterior.swap(gAnticipat);
    if (anterior)
        anterior->atura->store(true);
    auto atura = std::make_shared<std::atomic<bool>>(false);
    auto hash = std::async(std::launch::async, [clau = parClau, sal = parGuardat.sal, iteracions = parGuardat.iteracions,
                                                atura] { return Pbkdf2(clau, sal, iteracions, atura.get()); });
    gAnticipat = HashAnticipat{parGuardat.sal, parGuardat.iteracions, parClau, std::move(atura), std::move(hash)};
}

tM72ComprovacioClau Comprova(const QString& parGuardada, const QString& parClau)
{
    HashGuardat guardat;
    if (LlegeixHash(parGuardada, guardat)) {
        std::optional<QByteArray> calculat = PrenAnticipat(guardat, parClau);
        if (!calculat || calculat->size() != cBytesHash)
            calculat = Pbkdf2(parClau, guardat.sal, guardat.iteracions);
        return CRYPTO_memcmp(calculat->constData(), guardat.hash.constData(), cBytesHash) == 0
                   ? tM72ComprovacioClau::Correcta
                   : tM72ComprovacioClau::Refusada;
    }
    // The old reversible form: it never held a secret worth a constant-time comparison.
    return DesxifraClau(parGuardada) == parClau ? tM72ComprovacioClau::CorrectaFormaAntiga
                                                : tM72ComprovacioClau::Refusada;
}

}  // namespace

tM72ComprovacioClau ComprovaClauUsuari(const QString& parGuardada, const QString& parClau)
{
    return Comprova(parGuardada, parClau);
}

void AnticipaComprovacioClau(const QString& parGuardada, const QString& parClau)
{
    // The old form is checked at once; only the hash is worth a thread.
    HashGuardat guardat;
    if (LlegeixHash(parGuardada, guardat))
        Anticipa(guardat, parClau);
}

void AnticipaHashClau(const QString& parSal, const QString& parClau)
{
    HashGuardat guardat;
    if (LlegeixHash(parSal, guardat, false))
        Anticipa(guardat, parClau);
}

void OblidaComprovacioAnticipada()
{
    std::optional<HashAnticipat> anticipat;
    {
        const std::lock_guard lock(gMutexAnticipat);
        anticipat.swap(gAnticipat);
    }
    // Its thread stops, and is waited for here, outside the lock.
    if (anticipat)
        anticipat->atura->store(true);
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
