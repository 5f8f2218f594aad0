#pragma once

// A written message without its Date header (wherever it lies, the first line too) and with its
// boundaries (random) numbered in order, for the tests that compare two messages byte for byte.

#include <QByteArray>

inline QByteArray SenseDataNiSeparadors(const QByteArray& parMissatge)
{
    QByteArray text = "\r\n" + parMissatge;
    const qsizetype data = text.indexOf("\r\nDate: ");
    if (data >= 0)
        text.remove(data, text.indexOf("\r\n", data + 2) - data);
    text.remove(0, 2);
    int n = 0;
    for (qsizetype at = text.indexOf("boundary=\""); at >= 0; at = text.indexOf("boundary=\"", at + 1)) {
        const qsizetype inici = at + 10;
        const QByteArray separador = text.mid(inici, text.indexOf('"', inici) - inici);
        text.replace(separador, "SEPARADOR-" + QByteArray::number(n++));
    }
    return text;
}
