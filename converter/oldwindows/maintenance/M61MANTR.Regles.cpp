/*
 * Builds captions, sheet names and pixel heights from plain values and keeps no state between
 * calls. The page-name test compares against the same sheet names that are built here, so both
 * change together.
 */
#include "M61MANTR.Regles.h"

QString TextDescripcioRegistre(const QString& parCodi, const QString& parTitol, const QStringList& parCamps)
{
    if (parCodi.trimmed().isEmpty() || parCamps.isEmpty())
        return {};
    QString text = parTitol + QStringLiteral("   ") + parCamps.at(0);
    if (parCamps.size() > 1)
        text += QStringLiteral("     ") + parCamps.at(1);
    return text;
}

int AlcadaGraellaManteniment(int parAlcadaClient, bool parBarraHoritzontal)
{
    // A client height of 245 leaves 200, so 10 rows: 202 pixels with the bar, 204 without. At 244
    // the tenth row no longer fits.
    const int files = (parAlcadaClient - 9 - 36) / 20;
    return files * 20 + (parBarraHoritzontal ? 2 : 4);
}

bool EsNomFullaMant(const QString& parNom, bool parAFullaCampsExtra)
{
    // These names do not begin with MANT, so they must be matched first; the prefix test below
    // would answer false for them.
    for (int n = 0; n < 3; ++n)
        if (parNom == NomFullaCampsExtra(n))
            return parAFullaCampsExtra;
    return parNom.left(4).toUpper() == QLatin1String("MANT");
}

QString NomFullaCampsExtra(int parNumero)
{
    return parNumero == 0 ? QStringLiteral("HojaCamposAnadidos") : QStringLiteral("HojaCamposAnadidosCAMP_AFEGIT_%1").arg(parNumero);
}

QString NomDescripcioCampsExtra(int parNumero)
{
    return parNumero == 0 ? QStringLiteral("CodiDescripcio") : QStringLiteral("CodiDescripcioCAMP_AFEGIT_%1").arg(parNumero);
}

QString NomMarcCampsExtra(int parNumero)
{
    return parNumero == 0 ? QStringLiteral("MarcCampsAfegits") : QStringLiteral("MarcCampsAfegitsCAMP_AFEGIT_%1").arg(parNumero);
}

int AlcadaMinimaManteniment(int parAlcadaFilla, bool parMemoObservacions, int parAmpladaMonitor, int parAlcadaMonitor,
                            bool parModeCompacte, bool parTemes)
{
    // A 1280 by 800 monitor keeps the child height because the limit itself does not count; 1280
    // by 1024 adds 48 or 72.
    const int ampladaMant = parAmpladaMonitor <= 1024 ? 760 : 800;
    if (parMemoObservacions && parAmpladaMonitor > 1024 && !parModeCompacte && parAlcadaMonitor > ampladaMant)
        return parAlcadaFilla + (parTemes ? 72 : 48);
    return parAlcadaFilla;
}
