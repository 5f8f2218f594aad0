/*
 * Reads an installer into memory through one descriptor, checks the signature block at its end
 * with OpenSSL's CMS functions, and starts it from that same descriptor. The calls have an order:
 * Obre creates the object, Verifica sets fVerificat, and Executa refuses to start anything while
 * that flag is false. Verifica works on the bytes held in fContingut and does not read the path
 * again. Executa reports through a number, the other steps through an optional error text.
 */
#include "InstaladorSignat.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// The program's own environment, which the installer inherits through fexecve.
extern char** environ;

namespace {

constexpr int cMidaMarca = 8;
// The fixed trailer is 12 bytes: 4 of length and 8 of mark, the mark counted without the literal's
// closing NUL.
constexpr int cMidaPeu = 4 + cMidaMarca;

// These deleters let every early return of Verifica free its OpenSSL objects.
struct LliuraBio { void operator()(BIO* p) const { BIO_free(p); } };
struct LliuraCms { void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); } };
struct LliuraStore { void operator()(X509_STORE* p) const { X509_STORE_free(p); } };
// Frees only the stack: the certificates in it still belong to the CMS structure.
struct LliuraSignants { void operator()(STACK_OF(X509)* p) const { sk_X509_free(p); } };

// Takes the oldest queued error, normally the nearest to the cause, and empties the queue so that
// nothing is left for a later call. With an empty queue it falls back to a general text.
QString errorOpenSsl()
{
    char text[256] = {};
    const unsigned long codi = ERR_get_error();
    ERR_clear_error();
    if (codi == 0)
        return QStringLiteral("firma no válida");
    ERR_error_string_n(codi, text, sizeof text);
    return QString::fromLatin1(text);
}

void posa(QString* parError, const QString& parText)
{
    if (parError)
        *parError = parText;
}

// The signature block at the end of the file: its DER bytes and where the signed part ends.
bool blocSignatura(const QByteArray& parFitxer, QByteArray& parDer, qsizetype& parFiSignat)
{
    // The size test comes first so that the pointer to the trailer cannot fall before the start of
    // the buffer.
    if (parFitxer.size() < cMidaPeu || !parFitxer.endsWith(QByteArray(cMarcaSignaturaInstalador, cMidaMarca)))
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(parFitxer.constData() + parFitxer.size() - cMidaPeu);
    // Built byte by byte, so it does not depend on the machine's byte order or alignment: F4 01 00
    // 00 gives 500.
    const quint32 mida = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    // The length comes from the file itself, so it is checked against the bytes that precede the
    // trailer; otherwise the subtraction below could go negative.
    if (mida == 0 || qsizetype(mida) > parFitxer.size() - cMidaPeu)
        return false;
    // A 1000-byte script with a 500-byte signature makes a 1512-byte file: 1512 - 12 - 500 = 1000,
    // where the signature starts and the signed part ends.
    parFiSignat = parFitxer.size() - cMidaPeu - mida;
    parDer = parFitxer.mid(parFiSignat, mida);
    return true;
}

// Each result stays below 33, so a failure cannot be taken for a start.
int codiShell(int parErrno)
{
    switch (parErrno) {
    case ENOENT: return 2;
    case EACCES:
    case EPERM: return 5;
    case ENOMEM: return 8;
    default: return 31;
    }
}

}  // namespace

// The object owns the descriptor from here on and closes it in its destructor.
tInstaladorObert::tInstaladorObert(int parDescriptor, QString parRuta, QByteArray parContingut)
    : fDescriptor(parDescriptor), fRuta(std::move(parRuta)), fContingut(std::move(parContingut))
{
}

tInstaladorObert::~tInstaladorObert()
{
    ::close(fDescriptor);
}

std::unique_ptr<tInstaladorObert> tInstaladorObert::Obre(const QString& parRuta, QString* parError)
{
    const QByteArray ruta = QFile::encodeName(parRuta);
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        posa(parError, QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    struct stat info {};
    // Asked of the descriptor and not of the path, so the answer is about the file that was
    // opened. Folders and devices are refused.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        posa(parError, QStringLiteral("no es un archivo"));
        return nullptr;
    }
    QByteArray contingut;
    char bloc[65536];
    for (;;) {
        const ssize_t llegits = ::read(fd, bloc, sizeof bloc);
        if (llegits < 0 && errno == EINTR)
            continue;
        if (llegits < 0) {
            // The text is taken before close, which may change errno.
            posa(parError, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            return nullptr;
        }
        if (llegits == 0)
            break;
        contingut.append(bloc, llegits);
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<tInstaladorObert>(new tInstaladorObert(fd, parRuta, std::move(contingut)));
}

// Only cuts the block off; a result that is not empty does not mean that the signature is valid.
QByteArray tInstaladorObert::ContingutSignat() const
{
    QByteArray der;
    qsizetype fi = 0;
    return blocSignatura(fContingut, der, fi) ? fContingut.left(fi) : QByteArray();
}

bool tInstaladorObert::Verifica(const tConfiancaInstaladors& parConfianca, QString* parError)
{
    // Cleared first, so a failed second check also withdraws an earlier success.
    fVerificat = false;
    if (parConfianca.Editor.trimmed().isEmpty() || parConfianca.FitxerConfianca.isEmpty()
        || !QFileInfo(parConfianca.FitxerConfianca).isFile()) {
        posa(parError, QStringLiteral("la instalación no indica el editor ni los certificados de confianza"));
        return false;
    }
    QByteArray der;
    qsizetype fiSignat = 0;
    if (!blocSignatura(fContingut, der, fiSignat)) {
        posa(parError, QStringLiteral("el instalador no está firmado"));
        return false;
    }
    // Drops errors left by earlier OpenSSL calls, which errorOpenSsl would otherwise report as
    // this one's.
    ERR_clear_error();
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<CMS_ContentInfo, LliuraCms> cms(d2i_CMS_ContentInfo(nullptr, &p, der.size()));
    // d2i moves p past what it parsed. It must end exactly at the end of the block, so extra bytes
    // inside the declared length are refused.
    if (!cms || p != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()) {
        posa(parError, QStringLiteral("firma ilegible"));
        return false;
    }
    std::unique_ptr<X509_STORE, LliuraStore> confianca(X509_STORE_new());
    const QByteArray fitxerConfianca = QFile::encodeName(parConfianca.FitxerConfianca);
    if (!confianca || X509_STORE_load_file(confianca.get(), fitxerConfianca.constData()) != 1) {
        posa(parError, QStringLiteral("no se pueden leer los certificados de confianza: ") + errorOpenSsl());
        return false;
    }
    // Without this CMS_verify would demand a certificate fit for S/MIME signing, that is, for
    // e-mail.
    X509_STORE_set_purpose(confianca.get(), X509_PURPOSE_ANY);
    // The BIO reads fContingut in place, without a copy, and stops where the signed part ends.
    std::unique_ptr<BIO, LliuraBio> dades(BIO_new_mem_buf(fContingut.constData(), int(fiSignat)));
    // The signature is detached, so the content is passed in separately. CMS_BINARY keeps line
    // endings as they are; translating them would change the digest. The chain to the trust store
    // is checked in this same call.
    if (CMS_verify(cms.get(), nullptr, confianca.get(), dades.get(), nullptr, CMS_BINARY) != 1) {
        posa(parError, errorOpenSsl());
        return false;
    }
    // The signers are known only after a successful CMS_verify. The stack borrows from cms, which
    // is declared earlier and therefore destroyed later.
    std::unique_ptr<STACK_OF(X509), LliuraSignants> signants(CMS_get0_signers(cms.get()));
    if (!signants || sk_X509_num(signants.get()) != 1) {
        posa(parError, QStringLiteral("la firma no tiene un único firmante"));
        return false;
    }
    char nom[256] = {};
    const int mida = X509_NAME_get_text_by_NID(X509_get_subject_name(sk_X509_value(signants.get(), 0)),
                                               NID_commonName, nom, sizeof nom);
    // A certificate without a common name gives an empty string, which cannot match because an
    // empty publisher was refused above.
    const QString editor = mida > 0 ? QString::fromUtf8(nom, mida) : QString();
    if (editor != parConfianca.Editor.trimmed()) {
        posa(parError, QStringLiteral("firmado por \"%1\", no por el editor del programa").arg(editor));
        return false;
    }
    fVerificat = true;
    return true;
}

int tInstaladorObert::Executa(const QStringList& parArguments, const QString& parCarpetaTreball) const
{
    if (!fVerificat)
        return 5;
    // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
    std::vector<QByteArray> textos;
    textos.push_back(QFile::encodeName(QFileInfo(fRuta).fileName()));
    for (const QString& argument : parArguments)
        textos.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers borrow the buffers of textos, which must stay unchanged until exec.
    for (QByteArray& text : textos)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const QByteArray carpeta = QFile::encodeName(parCarpetaTreball);
    int canal[2];
    // This pipe tells how the start went. A successful exec closes the write end by itself and the
    // parent reads 0 bytes; a failure sends errno first, so ENOENT arrives as one int and becomes
    // 2.
    if (::pipe2(canal, O_CLOEXEC) != 0)
        return codiShell(errno);
    const pid_t fill = ::fork();
    if (fill < 0) {
        // Kept before the two closes can overwrite errno.
        const int error = errno;
        ::close(canal[0]);
        ::close(canal[1]);
        return codiShell(error);
    }
    if (fill == 0) {
        // A second fork so that the program is not left waiting for the installer to end.
        const pid_t net = ::fork();
        if (net < 0) {
            const int error = errno;
            (void)!::write(canal[1], &error, sizeof error);
            ::_exit(127);
        }
        if (net > 0)
            ::_exit(0);
        ::setsid();
        // An empty folder leaves the installer in the program's current one.
        if (!carpeta.isEmpty() && ::chdir(carpeta.constData()) != 0) {
            const int error = errno;
            (void)!::write(canal[1], &error, sizeof error);
            ::_exit(127);
        }
        // A script is read by its interpreter through /dev/fd: that descriptor must survive exec.
        const int executable = ::dup(fDescriptor);
        ::fexecve(executable, argv.data(), environ);
        const int error = errno;
        (void)!::write(canal[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(canal[1]);
    int estat = 0;
    // Collects the first child, which exits at once, so no zombie remains; a signal only restarts
    // the wait.
    while (::waitpid(fill, &estat, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t llegits;
    do {
        // Waits until the exec succeeds or fails. The parent has already closed its own write end;
        // with it open, the end of the pipe would never come.
        llegits = ::read(canal[0], &error, sizeof error);
    } while (llegits < 0 && errno == EINTR);
    ::close(canal[0]);
    if (llegits == ssize_t(sizeof error))
        return codiShell(error);
    // Any value above 32 means started; the installer's own exit code is not known here.
    return 42;
}

int ExecutaInstaladorVerificat(const QString& parRuta, const tConfiancaInstaladors& parConfianca,
                               const QStringList& parArguments, const QString& parCarpetaTreball, QString* parError)
{
    std::unique_ptr<tInstaladorObert> instalador = tInstaladorObert::Obre(parRuta, parError);
    // 0 is not among Executa's results, so callers can tell a refusal from a failed start. Only
    // these two steps fill parError.
    if (!instalador || !instalador->Verifica(parConfianca, parError))
        return 0;
    return instalador->Executa(parArguments, parCarpetaTreball);
}
