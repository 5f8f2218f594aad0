/*
 * Talks to a POP3 or IMAP mailbox through one libcurl handle that lives as long as the mailbox
 * object. The public operations choose a URL suffix, a command and whether a body is expected, and
 * Executa turns these into one transfer. Executa sets the handle up anew for each request, gathers
 * the reply and leaves the outcome in Error and TipusError. The protocol is fixed at construction
 * by the server text, and EsImap selects the wording of each request afterwards.
 */
#include "BustiaCorreu.h"
#include "ModulEnvios.h"

#include <QRegularExpression>

namespace {

size_t AfegeixResposta(char* parDades, size_t parMida, size_t parNombre, void* parDesti)
{
    // libcurl may deliver one reply in several pieces, so each is appended; returning a count
    // other than the one received would abort the transfer.
    static_cast<QByteArray*>(parDesti)->append(parDades, qsizetype(parMida * parNombre));
    return parMida * parNombre;
}

}  // namespace

tM72ConnexioCorreu DonaServidorCorreu(const QString& parServidor)
{
    const bool imap = parServidor.trimmed().toLower().contains(QLatin1String("imap"));
    return DonaConnexioCorreu(imap ? tM72ProtocolCorreu::Imap : tM72ProtocolCorreu::Pop3, parServidor);
}

tM72BustiaCorreu::tM72BustiaCorreu(const QString& parServidor, const QString& parCompte, const QString& parClau)
    : fServidor(DonaServidorCorreu(parServidor)), fCompte(parCompte), fClau(parClau)
{
    ModulEnvios().global_init(CURL_GLOBAL_DEFAULT);
    // A null handle is not reported here: the first request fails in Executa with Connexio.
    fCurl = ModulEnvios().easy_init();
}

tM72BustiaCorreu::~tM72BustiaCorreu()
{
    // Ending the session sends QUIT: POP3 removes the deleted messages then.
    if (fCurl)
        ModulEnvios().easy_cleanup(static_cast<CURL*>(fCurl));
}

bool tM72BustiaCorreu::Executa(const QString& parCami, const QByteArray& parOrdre, bool parAmbCos,
                               QByteArray* parResposta, bool parSenseBustia)
{
    Error.clear();
    TipusError = tM72ErrorCorreu::Cap;
    CURL* curl = static_cast<CURL*>(fCurl);
    if (!curl || fServidor.Host.isEmpty()) {
        Error = QStringLiteral("No hay servidor de correo entrante.");
        TipusError = tM72ErrorCorreu::Connexio;
        return false;
    }
    // The reply is gathered locally and handed over only on success, so a failed request leaves
    // the caller's buffer as it was.
    QByteArray resposta;
    QString base = fServidor.Url;
    // The IMAP address must end in "INBOX" for this cut of five characters; without it the log-in
    // does not depend on the mailbox opening.
    if (parSenseBustia && EsImap())
        base.chop(5);  // "INBOX"
    const QByteArray url = (base + parCami).toUtf8();
    const QByteArray usuari = fCompte.toUtf8();
    const QByteArray clau = fClau.toUtf8();
    const QByteArray certificats = FitxerCertificatsCorreu(Certificats).toLocal8Bit();
    char missatgeError[CURL_ERROR_SIZE] = {};
    // The reset clears the options of the previous request but keeps the live connection, so a
    // POP3 session and its pending deletions can last across calls.
    ModulEnvios().easy_reset(curl);
    ModulEnvios().easy_setopt(curl, CURLOPT_URL, url.constData());
    ModulEnvios().easy_setopt(curl, CURLOPT_USERNAME, usuari.constData());
    ModulEnvios().easy_setopt(curl, CURLOPT_PASSWORD, clau.constData());
    ModulEnvios().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, TempsConnexio);
    // The password goes only over TLS: a plain port must switch with STARTTLS first.
    ModulEnvios().easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    ModulEnvios().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    ModulEnvios().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificats.isEmpty())
        ModulEnvios().easy_setopt(curl, CURLOPT_CAINFO, certificats.constData());
    ModulEnvios().easy_setopt(curl, CURLOPT_ERRORBUFFER, missatgeError);
    ModulEnvios().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AfegeixResposta);
    ModulEnvios().easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    // With no command, libcurl picks its own from the URL: for POP3, a listing without a message
    // number and a retrieval with one.
    if (!parOrdre.isEmpty())
        ModulEnvios().easy_setopt(curl, CURLOPT_CUSTOMREQUEST, parOrdre.constData());
    if (!parAmbCos)
        ModulEnvios().easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const CURLcode codi = ModulEnvios().easy_perform(curl);
    // The handle outlives this local buffer, so it must not keep pointing to it.
    ModulEnvios().easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (codi != CURLE_OK) {
        Error = QString::fromUtf8(missatgeError[0] ? missatgeError : ModulEnvios().easy_strerror(codi));
        switch (codi) {
        case CURLE_USE_SSL_FAILED:
            Error = MissatgeCorreuSenseXifrat();
            TipusError = tM72ErrorCorreu::Xifrat;
            break;
        case CURLE_LOGIN_DENIED:
            TipusError = tM72ErrorCorreu::Acces;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            TipusError = tM72ErrorCorreu::Connexio;
            break;
        default:
            TipusError = tM72ErrorCorreu::Altre;
            break;
        }
        return false;
    }
    if (parResposta)
        *parResposta = resposta;
    return true;
}

bool tM72BustiaCorreu::Connecta()
{
    // A POP3 NOOP answers with a single status line, so no body is awaited there.
    return Executa(QString(), QByteArray("NOOP"), EsImap(), nullptr, true);
}

bool tM72BustiaCorreu::Compta(int& parMissatges)
{
    QByteArray resposta;
    if (EsImap()) {
        // "* n EXISTS" of the mailbox's examination.
        if (!Executa(QString(), QByteArray("EXAMINE INBOX"), true, &resposta))
            return false;
        static const QRegularExpression existeixen(QStringLiteral("\\*\\s+(\\d+)\\s+EXISTS"),
                                                   QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch trobat = existeixen.match(QString::fromLatin1(resposta));
        // "* 23 EXISTS" gives 23; a reply without such a line counts as an empty mailbox, not as a
        // failure.
        parMissatges = trobat.hasMatch() ? trobat.captured(1).toInt() : 0;
        return true;
    }
    // One line per message in the listing.
    if (!Executa(QString(), QByteArray(), true, &resposta))
        return false;
    parMissatges = 0;
    // "1 120\r\n2 340\r\n" splits into three pieces, the last one empty, and counts 2.
    for (const QByteArray& linia : resposta.split('\n'))
        if (!linia.trimmed().isEmpty())
            ++parMissatges;
    return true;
}

bool tM72BustiaCorreu::Capcalera(int parNumero, QByteArray& parCapcalera)
{
    if (EsImap())
        return Executa(QStringLiteral(";MAILINDEX=%1;SECTION=HEADER").arg(parNumero), QByteArray(), true, &parCapcalera);
    // The 0 asks for no body lines after the header.
    return Executa(QString(), QByteArray("TOP ") + QByteArray::number(parNumero) + " 0", true, &parCapcalera);
}

bool tM72BustiaCorreu::Descarrega(int parNumero, QByteArray& parMissatge)
{
    if (EsImap())
        return Executa(QStringLiteral(";MAILINDEX=%1").arg(parNumero), QByteArray(), true, &parMissatge);
    return Executa(QString::number(parNumero), QByteArray(), true, &parMissatge);
}

bool tM72BustiaCorreu::Esborra(int parNumero)
{
    // EXPUNGE runs only if the flagging succeeded, and removes every message flagged as deleted in
    // the mailbox. Later IMAP numbers then move down: once 3 is gone, the old 4 is 3, so several
    // deletions must go from the highest number down. POP3 numbers hold until the session ends.
    if (EsImap())
        return Executa(QString(), QByteArray("STORE ") + QByteArray::number(parNumero) + " +FLAGS (\\Deleted)", true,
                       nullptr)
               && Executa(QString(), QByteArray("EXPUNGE"), true, nullptr);
    return Executa(QString::number(parNumero), QByteArray("DELE"), false, nullptr);
}
