#pragma once

// The updater's HTTP client over libcurl (the program's sending module): plain GET requests to the
// update service into memory or into a file, the proxy of "PROXY.INI", progress reported while
// the transfer runs (which keeps the window's messages flowing) and a disconnect that ends the
// running request.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFile;

struct tM72Proxy {
    QString Servidor;
    int Port = 0;
    QString Usuari;
    QString Clau;
};
// The proxy settings file; none when it does not exist. The port is read from its leading digits.
std::optional<tM72Proxy> LlegeixFitxerProxy(const QString& parFitxer);

class tM72ClientHttp {
public:
    tM72ClientHttp();
    ~tM72ClientHttp();
    // Applies "PROXY.INI" of the installation folder.
    void LlegeixProxyINI();
    void PosaProxy(const std::optional<tM72Proxy>& parProxy) { fProxy = parProxy; }
    const std::optional<tM72Proxy>& Proxy() const { return fProxy; }
    // Raises EM72Error when the request fails (no connection, refused, disconnected, an HTTP error).
    QByteArray Get(const QString& parUrl);
    void Get(const QString& parUrl, QFile& parDesti);
    // Ends the running request (it raises) and refuses none that follow.
    void Desconnecta() { fDesconnectat = true; }
    bool Connectat() const { return fEnCurs; }
    // At the start of a transfer: the expected size (0 when unknown); then bytes so far.
    std::function<void(qint64 parMaxim)> OnIniciTransferencia;
    std::function<void(qint64 parFet)> OnProgres;

private:
    void executa(const QString& parUrl, const std::function<bool(const char*, size_t)>& parEscriu);
    std::optional<tM72Proxy> fProxy;
    bool fDesconnectat = false;
    bool fEnCurs = false;
};
