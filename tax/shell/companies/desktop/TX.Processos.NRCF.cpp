/*
 * Opens the two NRC process windows, first making sure the shared services record can show the
 * runs' messages and lists.
 */
#include "TX.Processos.NRCF.h"

#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Llista.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "TX.Processos.NRC.h"

void InstallaServeisNRC()
{
    tTXServeisNRC& serveis = ServeisNRC();
    // Each slot is filled only while empty, so handlers set beforehand, such as the recorders of a
    // test, survive the openers' own call to this function.
    if (!serveis.Avisa)
        serveis.Avisa = [](const QString& parText, tM72TipusMissatge parTipus, int parTitol) {
            MissatgeDlg(parText, parTipus, mbOK, 0, TextMissatge(parTitol), mbdOK);
        };
    if (!serveis.MostraLlista)
        serveis.MostraLlista = [](const tM72LISRDef& parDefinicio, int parOperacio, const tM72Opcions& parOpcions) {
            ObreDefinicioLlistaAmbOpcions(parDefinicio, parOperacio, 0, parOpcions);
        };
}

int ObreSolicitudNRC()
{
    InstallaServeisNRC();
    return ObreDialegTractamentAjuda<TTXNRSLF>(cOperacioSolicitudNRC, cHelpSolicitudNRC);
}

int ObreRecepcioNRC()
{
    InstallaServeisNRC();
    return ObreDialegTractamentAjuda<TTXNRRCF>(cOperacioRecepcioNRC, cHelpRecepcioNRC);
}
