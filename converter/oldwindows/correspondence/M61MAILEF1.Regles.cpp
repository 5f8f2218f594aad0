// The document naming dialog's rules.

#include "M61MAILEF1.Regles.h"

#include "DocumentLocks.h"

bool NomDocumentValid(const QString& parNom)
{
    const QString nom = parNom.trimmed();
    if (nom.isEmpty())
        return false;
    // The second character is where DonaNomCompletDocument puts its access mark, so a typed
    // "A_Carta" would read as a private document of user A.
    if (nom.size() >= 2 && (nom.at(1) == QLatin1Char('_') || nom.at(1) == QLatin1Char('!')))
        return false;
    for (QChar c : QStringLiteral("*?:\"<>|.\\/"))
        if (nom.contains(c))
            return false;
    return true;
}

// For user B, "Carta" becomes "B!Carta" when restricted and "B_Carta" when private. The name is
// only trimmed here; NomDocumentValid has to be asked beforehand.
QString DonaNomCompletDocument(const QString& parNom, TAccesDocument parAcces, QChar parLletraUsuari)
{
    const QString nom = parNom.trimmed();
    switch (parAcces) {
    case kAccesRestringit:
        return QString(parLletraUsuari) + QLatin1Char('!') + nom;
    case kAccesPrivat:
        return QString(parLletraUsuari) + QLatin1Char('_') + nom;
    case kAccesPublic:
        break;
    }
    return nom;
}

TAccesDocument AccesDocument(const QString& parNomFitxer)
{
    // Reverses DonaNomCompletDocument; a prefix with neither mark means public.
    const QString prefix = DonaPrefixDocument(parNomFitxer);
    if (prefix.endsWith(QLatin1Char('!')))
        return kAccesRestringit;
    if (prefix.endsWith(QLatin1Char('_')))
        return kAccesPrivat;
    return kAccesPublic;
}
