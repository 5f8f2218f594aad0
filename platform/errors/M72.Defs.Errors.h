#pragma once

// The base of every exception of the program: it carries the Spanish text that the
// error window and the message boxes show, so they catch this one type. Kinds that
// callers tell apart derive from it.

#include <QString>

#include <stdexcept>

class EM72Error : public std::runtime_error {
public:
    explicit EM72Error(const QString& parMissatge)
        : std::runtime_error(parMissatge.toStdString()), fMissatge(parMissatge)
    {
    }
    const QString& Missatge() const { return fMissatge; }

private:
    QString fMissatge;
};

// A text that is not the number, date or time it should be.
class EConvertError : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// An amount that leaves the range of the money type, or a division by zero.
class EMoneyError : public EM72Error {
public:
    using EM72Error::EM72Error;
};
