#pragma once

// The workstation's ports by their Windows names. "COM1" to "COM9" and "LPT1" to "LPT3" stand
// for the devices of the setting TAXORA_PUERTOS ("COM1=/dev/ttyUSB0;LPT1=/dev/usb/lp0"), by
// default /dev/ttyS0 to /dev/ttyS8 and /dev/lp0 to /dev/lp2; "NUL" is /dev/null. Only a mapped
// device that exists is opened: nothing is ever created in its place.

#include "EscapeNotation.h"

#include <QIODevice>
#include <QString>

#include <memory>

class QSerialPort;

// The device of a Windows port name ("com1" too, and "COM1:"); empty for any other name.
QString DispositiuDelPort(const QString& parNomPort);

class tM72PortObert;

// The port opened for reading and writing and, when serial, set up from its settings string
// (parBascula: a scale's port); none when the name maps to no device or the device does not open.
std::unique_ptr<tM72PortObert> ObrePort(const QString& parNomPort, const QString& parConfiguracio, bool parBascula);

// One open port: a serial port set up from its settings string, or a parallel port or the
// null device written as a file.
class tM72PortObert {
public:
    ~tM72PortObert();

    // Writes every byte within parEsperaMs; false when the port took less.
    bool Escriu(const QByteArray& parBytes, int parEsperaMs);
    // Waits for what was written to leave.
    void Buida();
    // A serial port (its readers read it); none for the others.
    QSerialPort* Serie() const;
    const tM72ConfiguracioPort& Configuracio() const { return fConfiguracio; }

private:
    friend std::unique_ptr<tM72PortObert> ObrePort(const QString&, const QString&, bool);
    tM72PortObert() = default;
    std::unique_ptr<QIODevice> fDispositiu;
    tM72ConfiguracioPort fConfiguracio;
};
