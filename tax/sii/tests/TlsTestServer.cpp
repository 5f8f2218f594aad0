#include "TlsTestServer.h"

#include <QFile>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <stdexcept>

namespace {

struct LliuraClau { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct LliuraX509 { void operator()(X509* p) const { X509_free(p); } };
using Clau = std::unique_ptr<EVP_PKEY, LliuraClau>;
using Certificat = std::unique_ptr<X509, LliuraX509>;

void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio)
        throw std::runtime_error(std::string("OpenSSL: ") + parQue);
}

Clau NovaClau()
{
    Clau clau(EVP_EC_gen("P-256"));
    Comprova(bool(clau), "key");
    return clau;
}

void Extensio(X509* parCert, X509* parEmissor, int parNid, const char* parValor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, parEmissor, parCert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, parNid, parValor);
    Comprova(ext != nullptr, "extension");
    X509_add_ext(parCert, ext, -1);
    X509_EXTENSION_free(ext);
}

Certificat NouCertificat(const QString& parCN, EVP_PKEY* parClau, X509* parEmissor, EVP_PKEY* parClauEmissor,
                         long parSerial, const QDateTime& parCaducitat, bool parCA, bool parServidor)
{
    Certificat cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), parSerial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    ASN1_TIME_set(X509_getm_notAfter(cert.get()), time_t(parCaducitat.toSecsSinceEpoch()));
    X509_set_pubkey(cert.get(), parClau);
    X509_NAME* nom = X509_get_subject_name(cert.get());
    const QByteArray cn = parCN.toUtf8();
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509* emissor = parEmissor ? parEmissor : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(emissor));
    if (parCA) {
        Extensio(cert.get(), emissor, NID_basic_constraints, "critical,CA:TRUE");
        Extensio(cert.get(), emissor, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        Extensio(cert.get(), emissor, NID_basic_constraints, "CA:FALSE");
        Extensio(cert.get(), emissor, NID_ext_key_usage, parServidor ? "serverAuth" : "clientAuth");
        if (parServidor)
            Extensio(cert.get(), emissor, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    Comprova(X509_sign(cert.get(), parClauEmissor ? parClauEmissor : parClau, EVP_sha256()) > 0, "sign");
    return cert;
}

void EscriuPEM(const QString& parFitxer, X509* parCert, EVP_PKEY* parClau)
{
    FILE* f = fopen(QFile::encodeName(parFitxer).constData(), "wb");
    Comprova(f != nullptr, "file");
    if (parCert)
        PEM_write_X509(f, parCert);
    if (parClau)
        PEM_write_PrivateKey(f, parClau, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(f);
}

}  // namespace

struct CertificatsDeProva::Impl {
    QString Carpeta;
    Clau ClauCA;
    Certificat CA;
    long Serial = 0x1000;
};

CertificatsDeProva::CertificatsDeProva(const QString& parCarpeta) : d(std::make_unique<Impl>())
{
    d->Carpeta = parCarpeta;
    const QDateTime llunya = QDateTime::currentDateTimeUtc().addYears(5);
    d->ClauCA = NovaClau();
    d->CA = NouCertificat(QStringLiteral("CA de proves"), d->ClauCA.get(), nullptr, nullptr, 1, llunya, true, false);
    EscriuPEM(FitxerCA(), d->CA.get(), nullptr);
    Clau clauServidor = NovaClau();
    Certificat servidor =
        NouCertificat(QStringLiteral("127.0.0.1"), clauServidor.get(), d->CA.get(), d->ClauCA.get(), 2, llunya, false, true);
    EscriuPEM(FitxerServidor(), servidor.get(), nullptr);
    EscriuPEM(FitxerClauServidor(), nullptr, clauServidor.get());
}

CertificatsDeProva::~CertificatsDeProva() = default;

QString CertificatsDeProva::FitxerCA() const { return d->Carpeta + QStringLiteral("/ca.pem"); }
QString CertificatsDeProva::FitxerServidor() const { return d->Carpeta + QStringLiteral("/server.pem"); }
QString CertificatsDeProva::FitxerClauServidor() const { return d->Carpeta + QStringLiteral("/server.key"); }

QString CertificatsDeProva::CreaClient(const QString& parFitxer, const QString& parNom, const QString& parContrasenya,
                                      const QDateTime& parCaducitat, bool parXifraCertificat, bool parDeLaCA)
{
    Clau clau = NovaClau();
    Clau clauAlienaCA;
    Certificat caAliena;
    X509* emissor = d->CA.get();
    EVP_PKEY* clauEmissor = d->ClauCA.get();
    if (!parDeLaCA) {
        clauAlienaCA = NovaClau();
        caAliena = NouCertificat(QStringLiteral("Una altra CA"), clauAlienaCA.get(), nullptr, nullptr, 9,
                                 parCaducitat.addYears(1), true, false);
        emissor = caAliena.get();
        clauEmissor = clauAlienaCA.get();
    }
    // Two-byte serials, so that the byte order of the list shows.
    const long serial = 0x0A00 + (++d->Serial - 0x1000);
    Certificat cert = NouCertificat(parNom, clau.get(), emissor, clauEmissor, serial, parCaducitat.toUTC(), false, false);
    const QByteArray contrasenya = parContrasenya.toUtf8();
    const QByteArray nom = parNom.toUtf8();
    PKCS12* p12 = PKCS12_create(contrasenya.constData(), nom.constData(), clau.get(), cert.get(), nullptr, 0,
                                parXifraCertificat ? 0 : -1, 0, 0, 0);
    Comprova(p12 != nullptr, "pkcs12");
    FILE* f = fopen(QFile::encodeName(parFitxer).constData(), "wb");
    i2d_PKCS12_fp(f, p12);
    fclose(f);
    PKCS12_free(p12);
    std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> bn(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert.get()), nullptr), BN_free);
    QByteArray bytes(BN_num_bytes(bn.get()), '\0');
    BN_bn2bin(bn.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    std::reverse(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex().toUpper());
}

void CertificatsDeProva::GuardaPublic(const QString& parFitxerP12, const QString& parContrasenya, const QString& parFitxerPEM)
{
    FILE* f = fopen(QFile::encodeName(parFitxerP12).constData(), "rb");
    PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
    fclose(f);
    EVP_PKEY* clau = nullptr;
    X509* cert = nullptr;
    Comprova(PKCS12_parse(p12, parContrasenya.toUtf8().constData(), &clau, &cert, nullptr) == 1, "parse");
    EscriuPEM(parFitxerPEM, cert, nullptr);
    EVP_PKEY_free(clau);
    X509_free(cert);
    PKCS12_free(p12);
}

TlsTestServer::TlsTestServer(const QString& parCertificat, const QString& parClau, const QString& parCA)
{
    // A client that refuses the handshake closes its end while the server still writes its
    // alert; that must fail the write, not kill the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    Comprova(SSL_CTX_use_certificate_file(ctx, QFile::encodeName(parCertificat).constData(), SSL_FILETYPE_PEM) == 1,
             "server certificate");
    Comprova(SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(parClau).constData(), SSL_FILETYPE_PEM) == 1, "server key");
    Comprova(SSL_CTX_load_verify_locations(ctx, QFile::encodeName(parCA).constData(), nullptr) == 1, "CA");
    // The services demand the client's certificate.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    fCtx = ctx;

    fSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adreca{};
    adreca.sin_family = AF_INET;
    adreca.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adreca.sin_port = 0;
    Comprova(::bind(fSocket, reinterpret_cast<sockaddr*>(&adreca), sizeof adreca) == 0, "bind");
    Comprova(::listen(fSocket, 8) == 0, "listen");
    socklen_t mida = sizeof adreca;
    ::getsockname(fSocket, reinterpret_cast<sockaddr*>(&adreca), &mida);
    fPort = ntohs(adreca.sin_port);
    fFil = std::thread([this] { Serveix(); });
}

TlsTestServer::~TlsTestServer()
{
    Calla(false);
    fAtura = true;
    if (fFil.joinable())
        fFil.join();
    ::close(fSocket);
    SSL_CTX_free(static_cast<SSL_CTX*>(fCtx));
}

QString TlsTestServer::URL(const QString& parCami) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(fPort).arg(parCami);
}

void TlsTestServer::Respon(int parCodi, const QByteArray& parTipus, const QByteArray& parCos)
{
    std::lock_guard<std::mutex> bloqueig(fMutex);
    fCodi = parCodi;
    fTipus = parTipus;
    fCos = parCos;
}

void TlsTestServer::Calla(bool parCalla)
{
    {
        std::lock_guard<std::mutex> bloqueig(fMutex);
        fCalla = parCalla;
    }
    fCanviCalla.notify_all();
}

QList<TlsTestServer::Peticio> TlsTestServer::Peticions() const
{
    std::lock_guard<std::mutex> bloqueig(fMutex);
    return fPeticions;
}

void TlsTestServer::Serveix()
{
    // Bounded: the server lives at most a minute whatever the test does.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fAtura && std::chrono::steady_clock::now() < limit) {
        pollfd p{fSocket, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(fSocket, nullptr, nullptr);
        if (client < 0)
            continue;
        timeval espera{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
        Atén(client);
        ::close(client);
    }
}

void TlsTestServer::Atén(int parSocket)
{
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(fCtx));
    SSL_set_fd(ssl, parSocket);
    if (SSL_accept(ssl) != 1) {
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    Peticio peticio;
    if (X509* client = SSL_get1_peer_certificate(ssl)) {
        char cn[256] = {};
        X509_NAME_get_text_by_NID(X509_get_subject_name(client), NID_commonName, cn, sizeof cn);
        peticio.ClientCN = QString::fromUtf8(cn);
        X509_free(client);
    }
    QByteArray dades;
    char buffer[16384];
    int fiCapcaleres = -1;
    qsizetype llargada = 0;
    for (;;) {
        const int llegits = SSL_read(ssl, buffer, sizeof buffer);
        if (llegits <= 0)
            break;
        dades.append(buffer, llegits);
        if (fiCapcaleres < 0 && (fiCapcaleres = int(dades.indexOf("\r\n\r\n"))) >= 0) {
            for (const QByteArray& linia : dades.left(fiCapcaleres).split('\n'))
                if (linia.toLower().startsWith("content-length:"))
                    llargada = linia.mid(15).trimmed().toLongLong();
        }
        if (fiCapcaleres >= 0 && dades.size() >= fiCapcaleres + 4 + llargada)
            break;
    }
    peticio.Capcaleres = dades.left(fiCapcaleres);
    peticio.Cos = dades.mid(fiCapcaleres + 4);
    QByteArray resposta;
    {
        std::unique_lock<std::mutex> bloqueig(fMutex);
        fPeticions.append(peticio);
        fCanviCalla.wait(bloqueig, [this] { return !fCalla; });
        resposta = "HTTP/1.1 " + QByteArray::number(fCodi) + (fCodi == 200 ? " OK" : " Error")
                   + "\r\nContent-Type: " + fTipus + "\r\nContent-Length: " + QByteArray::number(fCos.size())
                   + "\r\nConnection: close\r\n\r\n" + fCos;
    }
    SSL_write(ssl, resposta.constData(), int(resposta.size()));
    SSL_shutdown(ssl);
    SSL_free(ssl);
}
