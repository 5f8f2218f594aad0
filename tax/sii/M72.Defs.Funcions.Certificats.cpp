#include "M72.Defs.Funcions.Certificats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct LliuraX509 { void operator()(X509* p) const { X509_free(p); } };
struct LliuraPKCS12 { void operator()(PKCS12* p) const { PKCS12_free(p); } };
struct LliuraBIO { void operator()(BIO* p) const { BIO_free(p); } };
struct LliuraBN { void operator()(BIGNUM* p) const { BN_free(p); } };
struct LliuraClau { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct LliuraCadena { void operator()(STACK_OF(X509)* p) const { sk_X509_pop_free(p, X509_free); } };
using X509Ptr = std::unique_ptr<X509, LliuraX509>;

QByteArray LlegeixFitxer(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

X509Ptr LlegeixX509(const QByteArray& parBytes)
{
    std::unique_ptr<BIO, LliuraBIO> bio(BIO_new_mem_buf(parBytes.constData(), int(parBytes.size())));
    X509Ptr certificat(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!certificat) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(parBytes.constData());
        certificat.reset(d2i_X509(nullptr, &p, long(parBytes.size())));
    }
    ERR_clear_error();
    return certificat;
}

// The certificate of a PKCS#12 file whose certificate bags are not sealed by the password:
// read from the plain safes without checking the file's MAC, which needs the password. The
// first certificate that carries a local key id (the one of the key) wins, else the first.
X509Ptr CertificatSenseContrasenya(const QByteArray& parBytes)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(parBytes.constData());
    std::unique_ptr<PKCS12, LliuraPKCS12> p12(d2i_PKCS12(nullptr, &p, long(parBytes.size())));
    if (!p12)
        return nullptr;
    X509Ptr primer, ambClau;
    STACK_OF(PKCS7)* safes = PKCS12_unpack_authsafes(p12.get());
    for (int i = 0; safes && i < sk_PKCS7_num(safes) && !ambClau; ++i) {
        PKCS7* safe = sk_PKCS7_value(safes, i);
        if (OBJ_obj2nid(safe->type) != NID_pkcs7_data)
            continue;
        STACK_OF(PKCS12_SAFEBAG)* bosses = PKCS12_unpack_p7data(safe);
        for (int j = 0; bosses && j < sk_PKCS12_SAFEBAG_num(bosses) && !ambClau; ++j) {
            const PKCS12_SAFEBAG* bossa = sk_PKCS12_SAFEBAG_value(bosses, j);
            if (PKCS12_SAFEBAG_get_nid(bossa) != NID_certBag)
                continue;
            X509Ptr certificat(PKCS12_SAFEBAG_get1_cert(bossa));
            if (!certificat)
                continue;
            if (PKCS12_SAFEBAG_get0_attr(bossa, NID_localKeyID))
                ambClau = std::move(certificat);
            else if (!primer)
                primer = std::move(certificat);
        }
        sk_PKCS12_SAFEBAG_pop_free(bosses, PKCS12_SAFEBAG_free);
    }
    sk_PKCS7_pop_free(safes, PKCS7_free);
    ERR_clear_error();
    return ambClau ? std::move(ambClau) : std::move(primer);
}

X509Ptr CertificatDelFitxer(const QString& parFitxer)
{
    if (X509Ptr certificat = CertificatSenseContrasenya(LlegeixFitxer(parFitxer)))
        return certificat;
    const QFileInfo info(parFitxer);
    for (const char* extensio : {".crt", ".cer", ".pem"}) {
        const QString public_ = info.path() + u'/' + info.completeBaseName() + QLatin1String(extensio);
        if (QFileInfo::exists(public_))
            if (X509Ptr certificat = LlegeixX509(LlegeixFitxer(public_)))
                return certificat;
    }
    return nullptr;
}

QString Serial(X509* parCertificat)
{
    std::unique_ptr<BIGNUM, LliuraBN> numero(ASN1_INTEGER_to_BN(X509_get0_serialNumber(parCertificat), nullptr));
    if (!numero)
        return QString();
    QByteArray bytes(BN_num_bytes(numero.get()), '\0');
    BN_bn2bin(numero.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    if (bytes.isEmpty())
        bytes = QByteArray(1, '\0');
    // Least significant byte first, as the Windows store keeps serials.
    std::reverse(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString EntradaNom(X509_NAME* parNom, int parNid)
{
    const int index = X509_NAME_get_index_by_NID(parNom, parNid, -1);
    if (index < 0)
        return QString();
    unsigned char* utf8 = nullptr;
    const int mida = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(parNom, index)));
    if (mida < 0)
        return QString();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), mida);
    OPENSSL_free(utf8);
    return text;
}

QString NomSimple(X509* parCertificat)
{
    X509_NAME* subjecte = X509_get_subject_name(parCertificat);
    for (int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName})
        if (QString nom = EntradaNom(subjecte, nid); !nom.isEmpty())
            return nom;
    return QString();
}

QDateTime Caducitat(X509* parCertificat)
{
    struct tm temps {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(parCertificat), &temps) != 1)
        return QDateTime();
    const QDateTime utc(QDate(temps.tm_year + 1900, temps.tm_mon + 1, temps.tm_mday),
                        QTime(temps.tm_hour, temps.tm_min, temps.tm_sec), Qt::UTC);
    return utc.toLocalTime();
}

QList<tM72Certificat> TotsElsCertificats(const QString& parCarpeta)
{
    QList<tM72Certificat> certificats;
    const QDir carpeta(parCarpeta);
    const QStringList fitxers =
        carpeta.entryList({QStringLiteral("*.p12"), QStringLiteral("*.pfx"), QStringLiteral("*.P12"), QStringLiteral("*.PFX")},
                          QDir::Files, QDir::Name);
    for (const QString& nom : fitxers) {
        const QString fitxer = carpeta.filePath(nom);
        X509Ptr certificat = CertificatDelFitxer(fitxer);
        if (!certificat)
            continue;
        certificats.append({Serial(certificat.get()), NomSimple(certificat.get()), Caducitat(certificat.get()), fitxer});
    }
    return certificats;
}

}  // namespace

QString tM72Certificats::CarpetaMagatzem()
{
    const QString setting = qEnvironmentVariable("TAXORA_CERTIFICADOS");
    if (!setting.isEmpty())
        return setting;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Taxora7/certificados");
}

QList<tM72Certificat> tM72Certificats::LlistaCertificats(const QDateTime& parAra, const QString& parCarpeta)
{
    QList<tM72Certificat> valids;
    for (const tM72Certificat& certificat : TotsElsCertificats(parCarpeta))
        if (certificat.Caducitat.isValid() && parAra <= certificat.Caducitat)
            valids.append(certificat);
    return valids;
}

QStringList tM72Certificats::EnumeraCertificats(const QDateTime& parAra, const QString& parCarpeta)
{
    QStringList entrades;
    for (const tM72Certificat& certificat : LlistaCertificats(parAra, parCarpeta))
        entrades << certificat.Serial + QChar(1) + certificat.Nom;
    return entrades;
}

std::optional<tM72Certificat> tM72Certificats::BuscaPerSerial(const QString& parSerial, const QString& parCarpeta)
{
    for (const tM72Certificat& certificat : TotsElsCertificats(parCarpeta))
        if (certificat.Serial.compare(parSerial.trimmed(), Qt::CaseInsensitive) == 0)
            return certificat;
    return std::nullopt;
}

QString tM72Certificats::SerialDeCertificat(const QByteArray& parCertificat)
{
    X509Ptr certificat = LlegeixX509(parCertificat);
    return certificat ? Serial(certificat.get()) : QString();
}

bool tM72Certificats::ContrasenyaCorrecta(const QByteArray& parPKCS12, const QString& parContrasenya)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(parPKCS12.constData());
    std::unique_ptr<PKCS12, LliuraPKCS12> p12(d2i_PKCS12(nullptr, &p, long(parPKCS12.size())));
    if (!p12)
        return false;
    QByteArray contrasenya = parContrasenya.toUtf8();
    EVP_PKEY* clau = nullptr;
    X509* certificat = nullptr;
    STACK_OF(X509)* cadena = nullptr;
    const bool correcta = PKCS12_parse(p12.get(), contrasenya.constData(), &clau, &certificat, &cadena) == 1 && clau
                          && certificat;
    EVP_PKEY_free(clau);
    X509_free(certificat);
    sk_X509_pop_free(cadena, X509_free);
    OPENSSL_cleanse(contrasenya.data(), size_t(contrasenya.size()));
    ERR_clear_error();
    return correcta;
}
