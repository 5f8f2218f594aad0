#include "DevicePorts.h"

#include <QFile>
#include <QSerialPort>
#include <QStringList>

namespace {

QString DispositiuPerDefecte(const QString& parNom)
{
    const int numero = parNom.mid(3).toInt();
    return parNom.startsWith(QStringLiteral("COM")) ? QStringLiteral("/dev/ttyS%1").arg(numero - 1)
                                                    : QStringLiteral("/dev/lp%1").arg(numero - 1);
}

bool EsPortWindows(const QString& parNom)
{
    if (parNom.size() != 4)
        return false;
    const int numero = parNom.at(3).digitValue();
    return (parNom.startsWith(QStringLiteral("COM")) && numero >= 1 && numero <= 9)
           || (parNom.startsWith(QStringLiteral("LPT")) && numero >= 1 && numero <= 3);
}

}  // namespace

QString DispositiuDelPort(const QString& parNomPort)
{
    const QString nom = parNomPort.section(u':', 0, 0).trimmed().toUpper();
    if (nom == QStringLiteral("NUL"))
        return QStringLiteral("/dev/null");
    if (!EsPortWindows(nom))
        return QString();
    const QStringList parelles = qEnvironmentVariable("TAXORA_PUERTOS").split(u';', Qt::SkipEmptyParts);
    for (const QString& parella : parelles) {
        const qsizetype igual = parella.indexOf(u'=');
        if (igual > 0 && parella.left(igual).trimmed().toUpper() == nom)
            return parella.mid(igual + 1).trimmed();
    }
    return DispositiuPerDefecte(nom);
}

std::unique_ptr<tM72PortObert> ObrePort(const QString& parNomPort, const QString& parConfiguracio, bool parBascula)
{
    const QString dispositiu = DispositiuDelPort(parNomPort);
    if (dispositiu.isEmpty() || !QFile::exists(dispositiu))
        return nullptr;
    std::unique_ptr<tM72PortObert> port(new tM72PortObert);
    const bool serie = parNomPort.trimmed().toUpper().startsWith(QStringLiteral("COM"));
    if (!serie) {
        auto fitxer = std::make_unique<QFile>(dispositiu);
        if (!fitxer->open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            return nullptr;
        port->fDispositiu = std::move(fitxer);
        return port;
    }
    auto serial = std::make_unique<QSerialPort>(dispositiu);
    if (!serial->open(QIODevice::ReadWrite))
        return nullptr;
    serial->clear(QSerialPort::AllDirections);
    port->fConfiguracio = LlegeixConfiguracioPort(parConfiguracio, parBascula);
    const tM72ConfiguracioPort& config = port->fConfiguracio;
    serial->setBaudRate(config.Baud);
    serial->setParity(config.Paritat);
    serial->setDataBits(config.BitsDades);
    serial->setStopBits(config.BitsAturada);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    if (config.SenseControlLinies) {
        // A pseudo-terminal or an adapter without modem lines refuses them: the port still serves.
        serial->setDataTerminalReady(true);
        serial->setRequestToSend(true);
        serial->clearError();
    }
    port->fDispositiu = std::move(serial);
    return port;
}

tM72PortObert::~tM72PortObert() = default;

bool tM72PortObert::Escriu(const QByteArray& parBytes, int parEsperaMs)
{
    if (parBytes.isEmpty())
        return true;
    if (fDispositiu->write(parBytes) != parBytes.size())
        return false;
    if (auto* serial = Serie())
        while (serial->bytesToWrite() > 0)
            if (!serial->waitForBytesWritten(parEsperaMs))
                return false;
    return true;
}

void tM72PortObert::Buida()
{
    if (auto* serial = Serie())
        serial->flush();
}

QSerialPort* tM72PortObert::Serie() const
{
    return qobject_cast<QSerialPort*>(fDispositiu.get());
}
