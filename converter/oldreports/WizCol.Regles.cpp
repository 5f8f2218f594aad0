#include "WizCol.Regles.h"

#include "Informe.h"

TFontWizard FontGeneralWizard(int, const TFontInforme&) { return {}; }
int ItemFontInicialWizard(const TInforme&, TFontInforme&) { return 0; }
int TipusFormatWizard(int) { return 0; }
QStringList CapcaleresWizard(const TCampWizard& parCamp) { return {parCamp.Nom, parCamp.Nom}; }
qint32 PixelsCapcaleraATwips(int parPixels) { return parPixels * 15; }
bool InsereixColumnaWizard(TInforme&, const TCampWizard&, const TFontWizard&, const TMesuresWizard&) { return false; }
bool EsborraDarreraColumnaWizard(TInforme&) { return false; }
bool HiHaColumnaWizard(const TInforme&) { return false; }
