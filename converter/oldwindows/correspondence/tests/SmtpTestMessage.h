#pragma once

// The old sender's message of a body, as a mailing builds each of its own, for the tests that
// look at what it carries.

#include "M61SMTP.Regles.h"

#include <QString>

inline tM72MissatgeSortint MissatgeSMTPDeProva(const QString& parCos, const QString& parDe = QStringLiteral("asesoria@taxora.es"),
                                               const QString& parPer = QStringLiteral("cliente@acme.es"))
{
    tM61DadesCorreuSMTP dades;
    dades.De = parDe;
    dades.Destinataris = parPer;
    dades.Cos = parCos;
    return ConstrueixMissatgeSMTP(dades, DonaMarcaTemps(), QStringLiteral("TAXORA7")).Correu;
}
