/*
 * Finds the newest day of a company's tables and the day of its duplicate's header, both in local
 * time, and compares them. Either search answers an invalid date when no file counts, and
 * DuplicatEndarrerit accepts that on both sides, so the results can be passed on unchecked.
 */
#include "M61CSDP.Regles.h"

#include "DataServer.h"
#include "M61FEMPL.Regles.h"

QDate DataDarrerCanviEmpresa(const QString& parCarpeta, const QString& parCodiModul, const QString& parEmpresa)
{
    QDate darrer;
    TSearchRec registre;
    const QString mascara = CarpetaAmbBarra(parCarpeta) + parCodiModul + QStringLiteral("???") + parEmpresa + QStringLiteral(".DBF");
    for (int r = BuscaPrimerFitxer(mascara, faAnyFile, registre, true); r == 0; r = BuscaSeguentFitxer(registre, true)) {
        // The settings table changes whenever the company is opened: it does not count.
        if (registre.Name.mid(2, 3).toUpper() == QLatin1String("INI"))
            continue;
        const QDate dia = registre.Time.toLocalTime().date();
        if (!darrer.isValid() || dia > darrer)
            darrer = dia;
    }
    TancaBuscaFitxers(registre, true);
    return darrer;
}

QDate DataDuplicatEmpresa(const QString& parCarpetaDuplicats, const QString& parCodiModul, const QString& parEmpresa)
{
    TSearchRec registre;
    const QString capcalera =
        CarpetaAmbBarra(parCarpetaDuplicats) + parCodiModul + QStringLiteral("DUP") + parEmpresa + QStringLiteral(".DIR");
    QDate dia;
    if (BuscaPrimerFitxer(capcalera, faAnyFile, registre, true) == 0)
        dia = registre.Time.toLocalTime().date();
    TancaBuscaFitxers(registre, true);
    return dia;
}

bool DuplicatEndarrerit(const QDate& parDarrerCanvi, const QDate& parDuplicat)
{
    // Must come before the test of the duplicate: with no table found, a missing duplicate is not
    // late.
    if (!parDarrerCanvi.isValid())
        return false;
    return !parDuplicat.isValid() || parDuplicat < parDarrerCanvi;
}
