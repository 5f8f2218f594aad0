/*
 * Builds the dialog's single question and, once accepted, publishes the answer under the option
 * name that callers read.
 */
#include "DeclarationKindDialog.h"

tM72LisrDefArrayObjecteFormulari TTXSECSF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 47550;
    titol.Color = 0x00EA7500;
    tM72DialegDefObjecteFormulari tipus;
    tipus.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    tipus.Name = QStringLiteral("Tipus");
    tipus.Tag = 47551;
    tipus.NumeroColumnes = 1;
    tipus.ValorsResultatRadiooCombo = QStringLiteral("C$S");
    // Zero-based position in "C$S", so 1 proposes "S".
    tipus.ItemIndexPredefinitRadiooCombo = 1;
    return {titol, tipus};
}

void TTXSECSF::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    // Done after the base class has run; the answer is copied from the dialog's own field name,
    // "Tipus", as text.
    parParametres.Opcions.fPosaValorOpcio(cOpcioTipusDeclaracio,
                                          parParametres.Opcions.fBuscaValorOpcio(QStringLiteral("Tipus")).toString());
    parParametres.Resultat = rp_Ok;
}
