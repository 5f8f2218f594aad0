#include "MailConnection.h"

#include <QByteArray>
#include <QFile>

namespace {

struct PortsProtocol {
    int Estandard;
    int Tls;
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
    return QFile::decodeName(qgetenv("SSL_CERT_FILE"));
}

QString MissatgeCorreuSenseXifrat()
{
    return QStringLiteral("El servidor de correo no ofrece una conexión cifrada (STARTTLS): la contraseña no se "
                          "envía sin cifrar. Use el puerto cifrado del servidor o pida a su proveedor que active "
                          "STARTTLS.");
}
