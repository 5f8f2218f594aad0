/*
 * Builds the form shown before a model 340 import, a title and a two-way choice, and ends the
 * process with rp_Ok once the base class has run.
 */
#include "TX.Processos.Declaracio340.ImportacioLedga.h"

#include "FilingDialogs.h"
#include "TX.Processos.Declaracio340.Importacio.h"

tM72LisrDefArrayObjecteFormulari tTXProcessosImportacioLedga340::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    Q_UNUSED(parThread);
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), cTexte340TitolOrdre);
    titol.Color = 0x004080;
    // InstallaDeclaracio340 reads the answer back under this name, so both must change together.
    tM72DialegDefObjecteFormulari ordre =
        ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Orden"), cTexte340PreguntaOrdre);
    ordre.ValorsResultatRadiooCombo = QStringLiteral("N$F");
    ordre.ItemIndexPredefinitRadiooCombo = 0;
    return {titol, ordre};
}

void tTXProcessosImportacioLedga340::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    parParametres.Resultat = rp_Ok;
}
