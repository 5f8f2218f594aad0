#pragma once

// What several writers share to fill a record from a row: the row's column copied into the
// record's field of the same name, and the boxes of a return (columns "D_" and three digits).

#include "FilingRecord.h"

#include <QList>
#include <QString>

inline void Text(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    r.Text(QLatin1String(parCamp), f.Text(QLatin1String(parCamp)), parAmplada);
}

inline void Enter(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    r.Enter(QLatin1String(parCamp), f.Enter(QLatin1String(parCamp)), parAmplada);
}

inline void Centims(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    r.Centims(QLatin1String(parCamp), f.Import(QLatin1String(parCamp)), parAmplada);
}

// The names of three digits are made once: a writer asks for each of them on every return.
inline QString Casella(int parNumero)
{
    static const QList<QString> noms = [] {
        QList<QString> n;
        n.reserve(1000);
        for (int i = 0; i < 1000; ++i)
            n << QStringLiteral("D_%1").arg(i, 3, 10, QLatin1Char('0'));
        return n;
    }();
    if (parNumero >= 0 && parNumero < noms.size())
        return noms.at(parNumero);
    return QStringLiteral("D_%1").arg(parNumero, 3, 10, QLatin1Char('0'));
}

inline QList<int> Rang(int parPrimera, int parDarrera)
{
    QList<int> caselles;
    for (int n = parPrimera; n <= parDarrera; ++n)
        caselles << n;
    return caselles;
}

// "1" when the column is "S", else "2".
inline QString Flag12(const tTXFilaTelematic& parFila, const QString& parCamp)
{
    return parFila.EsS(parCamp) ? QStringLiteral("1") : QStringLiteral("2");
}

inline void Imports(tTXRegistreTelematic& r, const tTXFilaTelematic& parFila, const QList<int>& parCaselles)
{
    for (int n : parCaselles)
        r.Import(Casella(n), parFila.Import(Casella(n)));
}

inline void Decimals(tTXRegistreTelematic& r, const tTXFilaTelematic& parFila, const QList<int>& parCaselles)
{
    for (int n : parCaselles)
        r.Decimal(Casella(n), parFila.Import(Casella(n)));
}
