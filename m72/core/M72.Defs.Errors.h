#pragma once

// Exceptions of the text, number, money and date routines. Each carries the Spanish
// text that the message box shows.

#include <QString>

#include <stdexcept>

// A text that is not the number, date or time it should be.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& parMissatge)
        : std::runtime_error(parMissatge.toStdString())
    {
    }
    QString Missatge() const { return QString::fromUtf8(what()); }
};

// An amount that leaves the range of the money type, or a division by zero.
class EMoneyError : public std::runtime_error {
public:
    explicit EMoneyError(const QString& parMissatge)
        : std::runtime_error(parMissatge.toStdString())
    {
    }
    QString Missatge() const { return QString::fromUtf8(what()); }
};
