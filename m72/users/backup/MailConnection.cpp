/*
 * Turns a mail server setting into a URL and sends messages over SMTP with libcurl, whose
 * functions are all reached through the table that ModulEnvios() returns. A send first has the
 * message written into memory, then derives host, port and encryption from the account, sets the
 * options on the session's one handle and runs the transfer. While it runs, libcurl calls back
 * into the static functions here for message bytes, server replies and progress. The handle
 * outlives each send, so its connection can be reused, and whatever points to a send's local data
 * must be detached before returning.
 */
#include "MailConnection.h"

#include "ModulEnvios.h"
#include "OutgoingMessage.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

struct PortsProtocol {
    int Estandard;
    int Tls;
    // Port taken when the setting has a colon but no usable number after it.
    int SenseNumero;
    const char* Esquema;
    const char* EsquemaTls;
    const char* Cami;
};

PortsProtocol Ports(tM72ProtocolCorreu parProtocol)
{
    switch (parProtocol) {
    case tM72ProtocolCorreu::Imap:
        return {143, 993, 993, "imap", "imaps", "/INBOX"};
    case tM72ProtocolCorreu::Smtp:
        return {25, 465, 25, "smtp", "smtps", ""};
    case tM72ProtocolCorreu::Pop3:
        // Pop3 leaves the switch for the return below, so the function gives a value on every
        // path.
        break;
    }
    return {110, 995, 110, "pop3", "pop3s", "/"};
}

}  // namespace

tM72ConnexioCorreu DonaConnexioCorreu(tM72ProtocolCorreu parProtocol, const QString& parServidor)
{
    const PortsProtocol ports = Ports(parProtocol);
    tM72ConnexioCorreu connexio;
    connexio.Protocol = parProtocol;
    const QString text = parServidor.trimmed();
    const int dosPunts = int(text.indexOf(u':'));
    connexio.Host = (dosPunts < 0 ? text : text.left(dosPunts)).trimmed();
    connexio.Port = ports.Estandard;
    if (dosPunts >= 0) {
        bool ok = false;
        const int port = text.mid(dosPunts + 1).trimmed().toInt(&ok);
        // Text after the colon that is empty, not numeric or outside 1 to 65535 falls back to
        // SenseNumero: for IMAP "mail:abc" gives 993, so TLS from the start, while plain "mail"
        // gives 143.
        connexio.Port = ok && port > 0 && port < 65536 ? port : ports.SenseNumero;
    }
    connexio.Xifrat = connexio.Port == ports.Tls ? tM72XifratCorreu::Implicit : tM72XifratCorreu::StartTls;
    connexio.Url = QString::fromLatin1(connexio.Xifrat == tM72XifratCorreu::Implicit ? ports.EsquemaTls : ports.Esquema)
                   + QStringLiteral("://") + connexio.Host + u':' + QString::number(connexio.Port)
                   + QString::fromLatin1(ports.Cami);
    return connexio;
}

QString FitxerCertificatsCorreu(const QString& parPropi)
{
    if (!parPropi.isEmpty())
        return parPropi;
    // An unset variable gives an empty name, which Envia passes on as a null CAINFO.
    return QFile::decodeName(qgetenv("SSL_CERT_FILE"));
}

QString MissatgeCorreuSenseXifrat()
{
    return QStringLiteral("El servidor de correo no ofrece una conexión cifrada (STARTTLS): la contraseña no se "
                          "envía sin cifrar. Use el puerto cifrado del servidor o pida a su proveedor que active "
                          "STARTTLS.");
}

QByteArray CapcaleraCorreu(const QString& parText)
{
    const QByteArray utf8 = parText.toUtf8();
    // The cast is needed because char may be signed, and bytes from 0x80 up would then compare as
    // negative. One such byte encodes the whole text: "ñ" (C3 B1) becomes "=?UTF-8?B?w7E=?=".
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

namespace {

struct AlliberaLlistaSmtp {
    void operator()(curl_slist* parLlista) const { ModulEnvios().slist_free_all(parLlista); }
};

// slist_append copies each string, so the byte arrays need not outlive the list. No lines give a
// null list, which as an option value means none.
curl_slist* Llista(const QList<QByteArray>& parLinies)
{
    curl_slist* llista = nullptr;
    for (const QByteArray& linia : parLinies)
        llista = ModulEnvios().slist_append(llista, linia.constData());
    return llista;
}

// Failures before the server took the message: it was not reached, TLS or the log-in failed.
bool EsErrorConnexio(CURLcode parCodi)
{
    switch (parCodi) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_URL_MALFORMAT:
        return true;
    // Any other code counts as a failure of the message, and Envia then leaves Obert set.
    default:
        return false;
    }
}

}  // namespace

namespace {

// The replies of the server and the library's own notes; what the client sends (the log-in
// among it) is never told.
int EstatSessioSmtp(CURL*, curl_infotype parTipus, char* parDades, size_t parMida, void* parSessio)
{
    const auto* sessio = static_cast<const tM72SessioSmtp*>(parSessio);
    if (!sessio->OnEstat || (parTipus != CURLINFO_HEADER_IN && parTipus != CURLINFO_TEXT))
        return 0;
    // libcurl's data is not null-terminated, so its length has to be passed. One call may carry
    // several lines, and each is reported on its own, without its CR.
    const QString text = QString::fromUtf8(parDades, qsizetype(parMida)).trimmed();
    for (const QString& linia : text.split(u'\n', Qt::SkipEmptyParts))
        if (!linia.trimmed().isEmpty())
            sessio->OnEstat(linia.trimmed());
    return 0;
}

// The message in memory and how much of it the exchange has taken.
struct LecturaMissatge {
    const QByteArray* Bytes = nullptr;
    qsizetype Posicio = 0;
};

// The message's bytes as the exchange asks for them.
size_t LlegeixMissatgeSmtp(char* parDesti, size_t parMida, size_t parNombre, void* parLectura)
{
    auto* lectura = static_cast<LecturaMissatge*>(parLectura);
    const size_t resta = size_t(lectura->Bytes->size() - lectura->Posicio);
    // Never copies more than libcurl's buffer holds or the message has left. With 40 bytes left
    // and room for 16, successive calls return 16, 16, 8 and then 0, which tells libcurl that the
    // message has ended.
    const size_t n = std::min(resta, parMida * parNombre);
    std::memcpy(parDesti, lectura->Bytes->constData() + lectura->Posicio, n);
    lectura->Posicio += qsizetype(n);
    return n;
}

int ProgresSessioSmtp(void* parSessio, curl_off_t, curl_off_t, curl_off_t parTotal, curl_off_t parEnviats)
{
    const auto* sessio = static_cast<const tM72SessioSmtp*>(parSessio);
    if (sessio->OnProgres)
        sessio->OnProgres(qint64(parEnviats), qint64(parTotal));
    // A value other than 0 would make libcurl abort the transfer.
    return 0;
}

}  // namespace

struct tM72SessioSmtp::Dades {
    // Created by the first Envia that gets its message written, and kept until the destructor;
    // null until then.
    CURL* Curl = nullptr;
    // Outcome of the last transfer, not a live check of the socket: a connection the server drops
    // between sends goes unnoticed until the next one.
    bool Obert = false;
};

tM72SessioSmtp::tM72SessioSmtp(const tM72CompteSortida& parCompte) : fCompte(parCompte), d(std::make_unique<Dades>())
{
}

tM72SessioSmtp::~tM72SessioSmtp()
{
    // The cleanup of the handle closes its cached connection with QUIT.
    if (d->Curl)
        ModulEnvios().easy_cleanup(d->Curl);
}

bool tM72SessioSmtp::Connectat() const
{
    return d->Obert;
}

tM72SessioSmtp::tResultat tM72SessioSmtp::Envia(const tM72MissatgeSortint& parMissatge, QString& parError)
{
    parError.clear();
    QByteArray bytes;
    QStringList adreces;
    try {
        // The message is built before libcurl is touched, so one that cannot be written fails
        // without contacting the server and leaves the connection state as it was.
        adreces = EscriuMissatgeSortint(parMissatge, bytes);
    } catch (const EM72Error& error) {
        parError = error.Missatge();
        return tResultat::ErrorEnviament;
    }
    if (!d->Curl) {
        ModulEnvios().global_init(CURL_GLOBAL_DEFAULT);
        d->Curl = ModulEnvios().easy_init();
        if (!d->Curl) {
            parError = QStringLiteral("No se puede preparar el envío del correo.");
            return tResultat::ErrorEnviament;
        }
    }
    const tM72ConnexioCorreu connexio = DonaConnexioCorreu(tM72ProtocolCorreu::Smtp, fCompte.Servidor);
    const QByteArray url = connexio.Url.toUtf8();
    const QByteArray usuari = fCompte.Usuari.trimmed().toUtf8();
    const QByteArray clau = fCompte.Clau.toUtf8();
    // A password made only of blanks counts as none, but a real one is sent untrimmed because its
    // blanks may belong to it.
    const bool ambClau = !fCompte.Clau.trimmed().isEmpty();
    // No line break of the account's address reaches the exchange's commands.
    const QByteArray de = '<' + ValorCapcalera(fCompte.Adreca).trimmed().toUtf8() + '>';
    const QByteArray certificats = FitxerCertificatsCorreu(fCompte.Certificats).toLocal8Bit();
    QList<QByteArray> destinataris;
    for (const QString& adreca : std::as_const(adreces))
        if (!adreca.trimmed().isEmpty())
            destinataris << '<' + adreca.trimmed().toUtf8() + '>';
    std::unique_ptr<curl_slist, AlliberaLlistaSmtp> llistaDestinataris(Llista(destinataris));
    QList<QByteArray> connectaA;
    for (const QString& linia : ConnectaA)
        connectaA << linia.toUtf8();
    std::unique_ptr<curl_slist, AlliberaLlistaSmtp> llistaConnectaA(Llista(connectaA));

    char missatgeError[CURL_ERROR_SIZE] = {};
    CURL* c = d->Curl;
    const tModulEnvios& m = ModulEnvios();
    m.easy_setopt(c, CURLOPT_URL, url.constData());
    // A password goes only over TLS: a plain port must switch with STARTTLS first. Without one
    // the session still switches when the server offers it.
    m.easy_setopt(c, CURLOPT_USE_SSL, long(ambClau ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (ambClau && !usuari.isEmpty()) {
        m.easy_setopt(c, CURLOPT_USERNAME, usuari.constData());
        m.easy_setopt(c, CURLOPT_PASSWORD, clau.constData());
    } else {
        // Options persist on the reused handle, so the absence of credentials is set explicitly
        // rather than assumed.
        m.easy_setopt(c, CURLOPT_USERNAME, static_cast<const char*>(nullptr));
        m.easy_setopt(c, CURLOPT_PASSWORD, static_cast<const char*>(nullptr));
    }
    m.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    m.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    m.easy_setopt(c, CURLOPT_CAINFO, certificats.isEmpty() ? static_cast<const char*>(nullptr) : certificats.constData());
    m.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, TempsConnexio);
    m.easy_setopt(c, CURLOPT_CONNECT_TO, llistaConnectaA.get());
    m.easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    // libcurl copies string options but not lists: both lists must stay alive until the transfer
    // ends, which the unique_ptr locals ensure.
    m.easy_setopt(c, CURLOPT_MAIL_RCPT, llistaDestinataris.get());
    m.easy_setopt(c, CURLOPT_READFUNCTION, &LlegeixMissatgeSmtp);
    // A fresh reader for each send starts at position 0; it borrows bytes, which must not change
    // during the transfer.
    LecturaMissatge lectura{&bytes, 0};
    m.easy_setopt(c, CURLOPT_READDATA, static_cast<void*>(&lectura));
    m.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
    m.easy_setopt(c, CURLOPT_UPLOAD, 1L);
    m.easy_setopt(c, CURLOPT_ERRORBUFFER, missatgeError);
    // Hooks are installed only when the caller set them. They receive this as their data, a
    // pointer that stays valid because the session cannot be copied or moved.
    if (OnEstat) {
        m.easy_setopt(c, CURLOPT_DEBUGFUNCTION, &EstatSessioSmtp);
        m.easy_setopt(c, CURLOPT_DEBUGDATA, static_cast<void*>(this));
        m.easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    if (OnProgres) {
        m.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ProgresSessioSmtp);
        m.easy_setopt(c, CURLOPT_XFERINFODATA, static_cast<void*>(this));
        m.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode codi = m.easy_perform(c);
    // The error buffer, the reader and the lists die with this call while the handle lives on, and
    // the destructor's cleanup still uses it to close the connection. Clearing them leaves no
    // dangling pointers, and switching off verbose and progress keeps the hooks from running
    // outside a send.
    m.easy_setopt(c, CURLOPT_VERBOSE, 0L);
    m.easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
    m.easy_setopt(c, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    m.easy_setopt(c, CURLOPT_UPLOAD, 0L);
    m.easy_setopt(c, CURLOPT_READDATA, static_cast<void*>(nullptr));
    m.easy_setopt(c, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
    m.easy_setopt(c, CURLOPT_CONNECT_TO, static_cast<curl_slist*>(nullptr));
    if (codi == CURLE_OK) {
        d->Obert = true;
        return tResultat::Ok;
    }
    if (codi == CURLE_USE_SSL_FAILED)
        parError = MissatgeCorreuSenseXifrat();
    else
        parError = QString::fromUtf8(missatgeError[0] ? missatgeError : m.easy_strerror(codi));
    // A refusal such as a rejected recipient keeps the session marked open, so the caller can go
    // on with the next message; a connection failure marks it closed.
    d->Obert = !EsErrorConnexio(codi);
    return EsErrorConnexio(codi) ? tResultat::ErrorConnexio : tResultat::ErrorEnviament;
}
