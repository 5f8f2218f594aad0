/*
 * Runs the base preview first, then sets two counters on the document and returns the base's
 * result unchanged.
 */
#include "TX.Informes.Declaracio349.Esborrany.h"

#include "TX.Informes.Declaracio347.Esborrany.h"

bool tTXB349F::Previ(QObject* parPart) const
{
    const bool resultat = TTXABSBF::Previ(parPart);
    AfegeixComptadorsEsborrany(parPart, QStringLiteral("TX349"),
                               {QStringLiteral("OPERADORES"), QStringLiteral("RECTIFICADOS")});
    return resultat;
}
