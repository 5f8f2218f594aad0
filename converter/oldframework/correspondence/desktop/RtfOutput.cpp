/*
 * Gathers the printing side of the RTF documents: letterheads, page set-up, the print dialog and
 * the output of merges and graphics. ImprimeixGraficRTF packs its arguments into a TGraficRTF and
 * lets ExecutaGraficRTF decide the result.
 */
#include "RtfOutput.h"

#include "RichTextControl.h"


void PosaMembretes(TM61WPRichText&) {}

void PosaMembretesOpcions(TM61WPRichText&, bool, bool) {}

void PosaMembreteDeLlistat(TM61WPRichText&, bool, const QString&) {}

void PosaPaginaRTFAConfiguracio(TM61WPRichText&) {}

void DialegImpressioRTF(TM61WPRichText&, int, int parNombrePagines, TM61ResultatImpressioRTF& parResultat, bool)
{
    // The whole result is overwritten; with 12 pages it becomes false, 1, 12.
    parResultat = {false, 1, parNombrePagines};
}

bool ImprimeixFusioRTF(quint8, const QString&, int, quint8, tRTFMerge*, TM61Taula*, TM61Taula*)
{
    return false;
}

int ExecutaGraficRTF(TGraficRTF&)
{
    return 2;
}

int ImprimeixGraficRTF(quint8 parDesti, const QString& parNom, TM61InformeGraficRTF& parGrafic, quint8)
{
    TGraficRTF grafic;
    grafic.Desti = parDesti;
    grafic.Nom = parNom;
    // Only the address is stored, and both objects live no longer than needed for the call below,
    // so it must not be kept after that call.
    grafic.Informe = &parGrafic;
    return ExecutaGraficRTF(grafic);
}
