#pragma once

// What the writers' tests share: a field read back by position from a file of informative
// records (500 characters and CR LF each), the account the self-assessments are paid from, and
// where page 1 of a self-assessment starts (after its 328-byte opening block).

#include <QByteArray>
#include <QString>

// Characters parDe to parA (from 1) of the record parNum (from 0).
inline QByteArray Camp(const QByteArray& parFitxer, int parNum, int parDe, int parA)
{
    return parFitxer.mid(qsizetype(parNum) * 502 + parDe - 1, parA - parDe + 1);
}

const QString cIban = QStringLiteral("ES9121000418450200051332");

constexpr int cPagina1 = 328;
