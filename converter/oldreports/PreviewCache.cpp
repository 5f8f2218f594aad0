/*
 * Runs a program while the event loop keeps turning, and decodes Base64 group by group.
 */
#include "PreviewCache.h"

#include <QCoreApplication>
#include <QProcess>

int ExecutaIEspera(const QString& parPrograma, const QStringList& parArguments)
{
    QProcess proces;
    proces.setProgram(parPrograma);
    proces.setArguments(parArguments);
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    proces.start();
    if (!proces.waitForStarted(-1))
        return -1;
    // The wait also returns false when the process has already ended, which can happen while
    // events are processed; without the state check the loop would never finish. Handlers run in
    // here, so callers can be re-entered.
    while (!proces.waitForFinished(50))
        if (proces.state() == QProcess::NotRunning)
            break;
        else
            QCoreApplication::processEvents();
    if (proces.exitStatus() != QProcess::NormalExit)
        return -1;
    return proces.exitCode();
}

namespace {

int ValorBase64(QChar parCaracter)
{
    const char16_t c = parCaracter.unicode();
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

}  // namespace

QByteArray DescodificaBase64(const QString& parTexte)
{
    QByteArray sortida;
    sortida.reserve(parTexte.size() / 4 * 3);
    for (qsizetype inici = 0; inici + 4 <= parTexte.size(); inici += 4) {
        quint32 bits = 0;
        int caracters = 0;
        for (int i = 0; i < 4; ++i) {
            const int valor = ValorBase64(parTexte.at(inici + i));
            // The shift happens for a non-alphabet character too, so the others keep their bit
            // positions. "TWE=" has three alphabet characters and yields two bytes, "Ma"; a group
            // with one or none yields nothing.
            bits <<= 6;
            if (valor >= 0) {
                bits |= quint32(valor);
                ++caracters;
            }
        }
        const int bytes = caracters - 1;
        for (int i = 0; i < bytes; ++i)
            sortida.append(char((bits >> (16 - 8 * i)) & 0xFF));
    }
    return sortida;
}
