// The control parameters of a listing run applied to its report loader and report (split of
// unit M61IMTH; what they mean is ListingParameters.h).

#include "M61IMTH.h"

#include "PrintQueuePrinters.h"

#include "INFORME3.h"
#include "M61PRNDL.h"
#include "OperationAccess.h"
#include "PlanaDisseny.h"

#include "M72.Defs.Impressores.h"

void AplicaImpressoraObligada(const QStringList& parParametres)
{
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    if (!impressora)
        return;
    impressora->PosaPrinterIndex(-1);
    if (!TeDevModeImpressora(*impressora))
        return;
    const int obligada = ImpressoraObligada(parParametres);
    if (obligada == 0)
        return;
    LlegeixDeImpressora(ConfiguracioImpressoraM61(), obligada == 2 ? 1 : 0, *impressora);
}

namespace {

// The general page header takes the letterhead of the general report header.
void CopiaMembreteGeneral(TInforme& parInforme)
{
    if (!parInforme.TeCapInformeGeneral() || !parInforme.TeCapPlanaGeneral())
        return;
    TPlanaDisseny* capInforme = parInforme.Plana(parInforme.CapInformeGeneral);
    TPlanaDisseny* capPlana = parInforme.Plana(parInforme.CapPlanaGeneral);
    if (capInforme && capPlana)
        capPlana->AliasExterna = capInforme->AliasExterna;
}

}  // namespace

void AplicaParametresControl(TInforme3& parInforme, const QStringList& parParametres, TOpcionsControlLlistat& parOpcions)
{
    TInforme& informe = *parInforme.DonaInforme();
    tM72Printer& impressora = parInforme.ImpressoraInforme();
    parOpcions = TOpcionsControlLlistat::Inicials(informe.NumCopias, parInforme.Titol, DonaNivellAccesOperacio(10232) > 0);
    AplicaParametresControlLlistat(parOpcions, parParametres, parInforme.Titol,
                                   [&impressora](int parSafata) { return DonaSafataImpressora(impressora, parSafata); },
                                   ExisteixMarcaNoRectificarPDF());

    informe.NumCopias = parOpcions.Copies;
    if (parOpcions.PrimeraEtiqueta1)
        informe.Impressio.PrimeraEtiquetaFila = *parOpcions.PrimeraEtiqueta1;
    if (parOpcions.PrimeraEtiqueta2)
        informe.Impressio.PrimeraEtiquetaColumna = *parOpcions.PrimeraEtiqueta2;
    if (parOpcions.SafataForcada) {
        ConfiguracioImpressoraM61().Safata = qint16(parOpcions.CodiSafata);
        impressora.SelectPaperBin(parOpcions.CodiSafata);
    }
    parInforme.PermetConfigurar = parOpcions.PermetConfigurar;
    parInforme.PermetRedefinir = parOpcions.PermetRedefinir;
    parInforme.PermetExportar = parOpcions.PermetExportar;
    parInforme.PermetEnviar = parOpcions.PermetEnviar;
    parInforme.TipusBotoFi = parOpcions.TipusBotoFi;
    parInforme.TitolPreview = parOpcions.TitolPreview;
    parInforme.PermetExportacioXml = parOpcions.ExportacioXml;
    if (parOpcions.IgnoraMidaPaper)
        informe.Papel = -1;
    informe.Impressio.ImpressioRapida = parOpcions.ImpressioRapida;
    if (parOpcions.MembreteGeneralSempre)
        CopiaMembreteGeneral(informe);
    if (parOpcions.SensePautat)
        informe.SetModePautat(0);
}
