#pragma once

// The stored forms of the point-of-sale devices: the escape notation of their definitions, the
// DIBAL amount placeholder of a scale's label escape, and the settings string of a serial port.

#include <QSerialPort>
#include <QString>

// The character at parIndex; a null one past the end.
QChar CaracterA(const QString& parText, qsizetype parIndex);

// Decimal codes separated by any one non-digit ("27,112,0,25,250"); codes from 256 up are
// dropped; "#" starts a marker copied as it stands up to the next "#" ("#EPLCMD#"). The
// character after a code or a marker is always its separator and is consumed.
QString ConverteixEscapes(const QString& parNotacio);

// The escape with "#DIBAL#" replaced by the five digits of parValor and the check digit of
// the DIBAL label; unchanged without the placeholder. An empty amount reads "00000".
QString SubstitueixDibal(const QString& parEscape, const QString& parValor, QChar parSeparadorDecimal);

// What the settings string "baud,parity,data bits,stop bits,flow" asks of a serial port.
struct tM72ConfiguracioPort {
    qint32 Baud = 9600;
    QSerialPort::Parity Paritat = QSerialPort::NoParity;
    QSerialPort::DataBits BitsDades = QSerialPort::Data8;
    QSerialPort::StopBits BitsAturada = QSerialPort::OneStop;
    // A scale answering slowly ("L" in the fifth field; scales only).
    bool Lenta = false;
    // No handshake at all and DTR and RTS held on: scales, and any port whose fifth field
    // starts with "*".
    bool SenseControlLinies = false;
};

// Baud rates outside the Windows list become 9600; a parity other than "E" or "O" is none; a
// data-bits field that is not 5 to 8 keeps 8; stop bits other than "1..." are two.
tM72ConfiguracioPort LlegeixConfiguracioPort(const QString& parConfiguracio, bool parBascula);
