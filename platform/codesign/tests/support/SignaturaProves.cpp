/*
 * Creates keys, certificates and signed installers in memory with OpenSSL, so the tests need no
 * stored key. An authority is a self-signed certificate with its key; Emet issues signers from it,
 * and Signa appends the block that the installer code looks for at the end of a file. The private
 * Dades structures hold the OpenSSL objects, which keeps its headers out of the class
 * declarations.
 */
#include "SignaturaProves.h"

#include "InstaladorSignat.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace signaturaproves {

namespace detall {

struct LliuraClau { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct LliuraCert { void operator()(X509* p) const { X509_free(p); } };
struct LliuraBio { void operator()(BIO* p) const { BIO_free(p); } };
struct LliuraCms { void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); } };
using Clau = std::unique_ptr<EVP_PKEY, LliuraClau>;
using Cert = std::unique_ptr<X509, LliuraCert>;

}  // namespace detall

using namespace detall;

namespace {

Clau novaClau()
{
    Clau clau(EVP_EC_gen("P-256"));
    if (!clau)
        throw std::runtime_error("EVP_EC_gen");
    return clau;
}

// Adds one extension written in OpenSSL's configuration syntax, such as "critical,CA:TRUE".
// X509_add_ext stores a copy, so the original is freed here.
void afegeixExtensio(X509* parCert, X509* parEmissor, int parNid, const char* parValor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, parEmissor, parCert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, parNid, parValor);
    X509_add_ext(parCert, ext, -1);
    X509_EXTENSION_free(ext);
}

// With a null parEmissor the certificate is self-signed, and parClauEmissor must then be the key
// that belongs to parClau. Otherwise it must be the issuer's key, or the chain will not verify.
Cert nouCertificat(const QString& parNom, EVP_PKEY* parClau, X509* parEmissor, EVP_PKEY* parClauEmissor, bool parCA)
{
    // A CMS signature names its signer by issuer and serial number, so each certificate gets its
    // own.
    static long serie = 1;
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serie++);
    // Valid from an hour ago, so a small clock difference does not make it "not yet valid"; it
    // ends 365 days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 365);
    X509_set_pubkey(cert.get(), parClau);
    X509_NAME* nom = X509_get_subject_name(cert.get());
    const QByteArray cn = parNom.toUtf8();
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), parEmissor ? X509_get_subject_name(parEmissor) : nom);
    X509* emissor = parEmissor ? parEmissor : cert.get();
    afegeixExtensio(cert.get(), emissor, NID_basic_constraints, parCA ? "critical,CA:TRUE" : "CA:FALSE");
    if (parCA)
        afegeixExtensio(cert.get(), emissor, NID_key_usage, "critical,keyCertSign,cRLSign");
    else
        afegeixExtensio(cert.get(), emissor, NID_key_usage, "critical,digitalSignature");
    // Signing comes last because it covers all the fields set above; a later change would break
    // the signature.
    X509_sign(cert.get(), parClauEmissor, EVP_sha256());
    return cert;
}

}  // namespace

struct tSignant::Dades {
    Clau clau;
    Cert cert;
};

struct tAutoritat::Dades {
    Clau clau;
    Cert cert;
};

// Defined here, where Dades is complete, as the unique_ptr needs in order to delete it.
tSignant::~tSignant() = default;

QByteArray tSignant::Signa(const QByteArray& parContingut) const
{
    std::unique_ptr<BIO, LliuraBio> dades(BIO_new_mem_buf(parContingut.constData(), int(parContingut.size())));
    // CMS_sign also embeds the signer's certificate, where the verifier finds it, and CMS_DETACHED
    // leaves the content out. CMS_BINARY must match the flag used when verifying.
    std::unique_ptr<CMS_ContentInfo, LliuraCms> cms(
        CMS_sign(fDades->cert.get(), fDades->clau.get(), nullptr, dades.get(), CMS_DETACHED | CMS_BINARY));
    if (!cms)
        throw std::runtime_error("CMS_sign");
    unsigned char* der = nullptr;
    // Given a null pointer, i2d allocates the buffer itself, so it is freed with OPENSSL_free
    // after copying.
    const int mida = i2d_CMS_ContentInfo(cms.get(), &der);
    QByteArray resultat = parContingut;
    resultat.append(reinterpret_cast<const char*>(der), mida);
    OPENSSL_free(der);
    // Lowest byte first: a length of 500 (0x1F4) is written as F4 01 00 00.
    for (int i = 0; i < 4; ++i)
        resultat.append(char((quint32(mida) >> (8 * i)) & 0xFF));
    resultat.append(cMarcaSignaturaInstalador, 8);
    return resultat;
}

tAutoritat::tAutoritat() : fDades(std::make_unique<Dades>())
{
    fDades->clau = novaClau();
    // The same key is both the subject's and the issuer's, which makes the certificate
    // self-signed.
    fDades->cert = nouCertificat(QStringLiteral("Autoridad de pruebas"), fDades->clau.get(), nullptr, fDades->clau.get(), true);
}

tAutoritat::~tAutoritat() = default;

std::unique_ptr<tSignant> tAutoritat::Emet(const QString& parNomComu, bool parCertificat) const
{
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    std::unique_ptr<tSignant> signant(new tSignant);
    signant->fDades = std::make_unique<tSignant::Dades>();
    signant->fDades->clau = novaClau();
    if (parCertificat) {
        signant->fDades->cert =
            nouCertificat(parNomComu, signant->fDades->clau.get(), fDades->cert.get(), fDades->clau.get(), false);
    } else {
        // The second authority has the same name but a new key, so only the signature in the chain
        // tells them apart. Its key and certificate are dropped at the end of this block.
        Clau clauAliena = novaClau();
        Cert aliena = nouCertificat(QStringLiteral("Autoridad de pruebas"), clauAliena.get(), nullptr, clauAliena.get(), true);
        signant->fDades->cert =
            nouCertificat(parNomComu, signant->fDades->clau.get(), aliena.get(), clauAliena.get(), false);
    }
    return signant;
}

QByteArray tAutoritat::CertificatPem() const
{
    std::unique_ptr<BIO, LliuraBio> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), fDades->cert.get());
    char* dades = nullptr;
    const long mida = BIO_get_mem_data(bio.get(), &dades);
    // dades points into the BIO's memory, so the bytes are copied before the BIO is freed.
    return QByteArray(dades, int(mida));
}

bool tAutoritat::EscriuConfianca(const QString& parFitxer) const
{
    QFile f(parFitxer);
    // The file is closed, and its buffer flushed, when f goes out of scope, so it can be read once
    // this returns.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(CertificatPem()) > 0;
}

}  // namespace signaturaproves
