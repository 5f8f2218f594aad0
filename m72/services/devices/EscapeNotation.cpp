#include "EscapeNotation.h"

#include <QStringList>

QChar CaracterA(const QString& parText, qsizetype parIndex)
{
    return parIndex < parText.size() ? parText.at(parIndex) : QChar();
}

QString ConverteixEscapes(const QString& parNotacio)
{
    QString result;
    qsizetype i = 0;
    const qsizetype n = parNotacio.size();
    while (i < n) {
        const QChar c = parNotacio[i];
        if (c.isDigit() && c.unicode() < 128) {
            int codi = 0;
            bool massaGran = false;
            while (i < n && parNotacio[i].isDigit() && parNotacio[i].unicode() < 128) {
                codi = codi * 10 + parNotacio[i].digitValue();
                massaGran = massaGran || codi > 255;
                ++i;
            }
            if (!massaGran)
                result += QChar(codi);
            ++i;  // the separator
        } else if (c == u'#') {
            const qsizetype fi = parNotacio.indexOf(u'#', i + 1);
            const qsizetype fins = fi < 0 ? n : fi + 1;
            result += parNotacio.mid(i, fins - i);
            i = fins + 1;  // the separator
        } else {
            ++i;  // a separator standing alone
        }
    }
    return result;
}

namespace {

QString CincDigitsDibal(const QString& parValor, QChar parSeparador)
{
    const qsizetype separador = parValor.indexOf(parSeparador);
    if (separador < 0)
        return parValor.right(3).trimmed().rightJustified(3, u'0') + QStringLiteral("00");
    return parValor.left(separador).rightJustified(3, u'0') + parValor.mid(separador + 1).leftJustified(2, u'0');
}

int ValorDigit(QChar parCaracter)
{
    return parCaracter.isDigit() && parCaracter.unicode() < 128 ? parCaracter.digitValue() : 0;
}

}  // namespace

QString SubstitueixDibal(const QString& parEscape, const QString& parValor, QChar parSeparadorDecimal)
{
    static const QString marca = QStringLiteral("#DIBAL#");
    static const QString marcaCrc = QStringLiteral("#CRC_DIBAL#");
    if (!parEscape.contains(marca))
        return parEscape;
    QString result = parEscape;
    result.replace(marca, CincDigitsDibal(parValor, parSeparadorDecimal) + marcaCrc);
    int crc = 0;
    for (qsizetype i = 0; i < 7 && i < result.size(); ++i)
        crc ^= ValorDigit(result[i]);
    if (crc <= 9)
        return result.replace(marcaCrc, QString::number(crc));
    const int primers = ValorDigit(CaracterA(result, 0)) ^ ValorDigit(CaracterA(result, 1));
    return QStringLiteral("9800000") + QString::number(primers, 16).toUpper() + QStringLiteral("\r\n");
}

tM72ConfiguracioPort LlegeixConfiguracioPort(const QString& parConfiguracio, bool parBascula)
{
    static const QList<qint32> bauds{110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000};
    const QStringList camps = parConfiguracio.split(u',');
    const auto camp = [&](int parIndex) { return camps.value(parIndex).trimmed(); };
    tM72ConfiguracioPort config;
    const qint32 baud = camp(0).toInt();
    config.Baud = bauds.contains(baud) ? baud : 9600;
    const QChar paritat = CaracterA(camp(1), 0).toUpper();
    config.Paritat = paritat == u'E' ? QSerialPort::EvenParity
                     : paritat == u'O' ? QSerialPort::OddParity
                                       : QSerialPort::NoParity;
    const int bits = CaracterA(camp(2), 0).digitValue();
    if (bits >= 5 && bits <= 8)
        config.BitsDades = QSerialPort::DataBits(bits);
    config.BitsAturada = camp(3).startsWith(u'1') ? QSerialPort::OneStop : QSerialPort::TwoStop;
    const QString flux = camp(4).toUpper();
    if (parBascula)
        config.Lenta = flux.startsWith(u'L');
    config.SenseControlLinies = parBascula || flux.startsWith(u'*');
    return config;
}
