#include "M72.Operacions.Actualitzacions.Http.h"

#include "M72.Defs.Errors.h"
#include "ModulEnvios.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

struct LliuraCurl { void operator()(CURL* p) const { ModulEnvios().easy_cleanup(p); } };
struct LliuraLlista { void operator()(curl_slist* p) const { ModulEnvios().slist_free_all(p); } };

struct Transferencia {
    tM72ClientHttp* client;
    const std::function<bool(const char*, size_t)>* escriu;
    const bool* desconnectat;
    bool iniciada = false;
};

size_t escriuDades(char* parDades, size_t parMida, size_t parNombre, void* parTransferencia)
{
    auto* t = static_cast<Transferencia*>(parTransferencia);
    return (*t->escriu)(parDades, parMida * parNombre) ? parMida * parNombre : 0;
}

int progres(void* parTransferencia, curl_off_t parTotal, curl_off_t parFet, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transferencia*>(parTransferencia);
    if (!t->iniciada && parTotal > 0) {
        t->iniciada = true;
        if (t->client->OnIniciTransferencia)
            t->client->OnIniciTransferencia(parTotal);
    }
    if (t->client->OnProgres)
        t->client->OnProgres(parFet);
    QCoreApplication::processEvents();
    return *t->desconnectat ? 1 : 0;
}

QString valorIni(const QSettings& parFitxer, const char* parClau)
{
    const QVariant valor = parFitxer.value(QLatin1String(parClau));
    // A value with commas is read back as a list.
    return (valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(u',') : valor.toString()).trimmed();
}

}  // namespace

std::optional<tM72Proxy> LlegeixFitxerProxy(const QString& parFitxer)
{
    if (!QFileInfo(parFitxer).isFile())
        return std::nullopt;
    QSettings fitxer(parFitxer, QSettings::IniFormat);
    fitxer.beginGroup(QStringLiteral("proxy"));
    tM72Proxy p;
    p.Servidor = valorIni(fitxer, "servidor");
    const QString port = valorIni(fitxer, "port");
    qsizetype digits = 0;
    while (digits < port.size() && port[digits].isDigit() && port[digits].unicode() < 128)
        ++digits;
    p.Port = port.left(std::min<qsizetype>(digits, 9)).toInt();
    p.Usuari = valorIni(fitxer, "usuario");
    p.Clau = valorIni(fitxer, "clave");
    return p;
}

tM72ClientHttp::tM72ClientHttp() = default;
tM72ClientHttp::~tM72ClientHttp() = default;

void tM72ClientHttp::LlegeixProxyINI()
{
    fProxy = LlegeixFitxerProxy(winpaths::installPath(QStringLiteral("PROXY.INI")));
}

void tM72ClientHttp::executa(const QString& parUrl, const std::function<bool(const char*, size_t)>& parEscriu)
{
    if (fDesconnectat)
        throw EM72Error(QStringLiteral("Conexión cancelada"));
    const tModulEnvios& curl = ModulEnvios();
    static const bool inicialitzat = curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)inicialitzat;
    std::unique_ptr<CURL, LliuraCurl> c(curl.easy_init());
    if (!c)
        throw EM72Error(QStringLiteral("No se puede iniciar la conexión"));
    std::unique_ptr<curl_slist, LliuraLlista> capcaleres;
    for (const char* capcalera : {"Accept: text/html, */*", "Content-Type: text/html", "Content-Length: 0"})
        capcaleres.reset(curl.slist_append(capcaleres.release(), capcalera));
    const QByteArray url = parUrl.toUtf8();
    Transferencia t{this, &parEscriu, &fDesconnectat};
    curl.easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl.easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(c.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(c.get(), CURLOPT_HTTPHEADER, capcaleres.get());
    curl.easy_setopt(c.get(), CURLOPT_USERAGENT, "Mozilla/3.0 (compatible)");
    curl.easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
    curl.easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl.easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, escriuDades);
    curl.easy_setopt(c.get(), CURLOPT_WRITEDATA, &t);
    curl.easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, progres);
    curl.easy_setopt(c.get(), CURLOPT_XFERINFODATA, &t);
    QByteArray proxy, usuari, clau;
    if (fProxy && !fProxy->Servidor.isEmpty()) {
        proxy = fProxy->Servidor.toUtf8();
        curl.easy_setopt(c.get(), CURLOPT_PROXY, proxy.constData());
        curl.easy_setopt(c.get(), CURLOPT_PROXYPORT, long(fProxy->Port));
        if (!fProxy->Usuari.isEmpty()) {
            usuari = fProxy->Usuari.toUtf8();
            clau = fProxy->Clau.toUtf8();
            // Basic authentication sent with the first request, without waiting for a challenge.
            curl.easy_setopt(c.get(), CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
            curl.easy_setopt(c.get(), CURLOPT_PROXYUSERNAME, usuari.constData());
            curl.easy_setopt(c.get(), CURLOPT_PROXYPASSWORD, clau.constData());
        }
    } else {
        curl.easy_setopt(c.get(), CURLOPT_PROXY, "");
    }
    fEnCurs = true;
    const CURLcode resultat = curl.easy_perform(c.get());
    fEnCurs = false;
    if (resultat != CURLE_OK)
        throw EM72Error(QString::fromUtf8(curl.easy_strerror(resultat)));
}

QByteArray tM72ClientHttp::Get(const QString& parUrl)
{
    QByteArray cos;
    executa(parUrl, [&cos](const char* parDades, size_t parMida) {
        if (cos.size() < 30000)
            cos.append(parDades, qsizetype(parMida));
        return true;
    });
    return cos;
}

void tM72ClientHttp::Get(const QString& parUrl, QFile& parDesti)
{
    executa(parUrl, [&parDesti](const char* parDades, size_t parMida) {
        return parDesti.write(parDades, qint64(parMida)) == qint64(parMida);
    });
    if (!parDesti.flush())
        throw EM72Error(parDesti.errorString());
}
