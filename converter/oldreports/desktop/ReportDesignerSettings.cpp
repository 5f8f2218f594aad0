// The report designer's page, sections and grid dialogs as its tool bar opens them.

#include "ReportDesignerSettings.h"

#include "DesignerSettingsRules.h"
#include "INFOOPS.h"
#include "INFOOPS2.TPV.h"
#include "Informe.h"
#include "InformeVariables.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61Impressores.h"
#include "M61PRNDL.Regles.h"
#include "MODIREIX.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "SECOPC.h"
#include "StdDialog.h"

#include <QApplication>
#include <QRadioButton>

namespace {

// OK and apply (mrRetry) both write to the report; any other result leaves it as it was.
bool AplicaResultat(const TValorsPareDia& parValors)
{
    return parValors.ModalResult == mrOk || parValors.ModalResult == mrRetry;
}

// The designer's close handler of a settings dialog: the apply runs; an error keeps the dialog
// open with its message; apply keeps it open so the user sees the result and goes on.
template <class TDialeg>
void InstallaTancaDissenyador(TFInforme& parFinestra, TDialeg& parDialeg,
                              void (*parAplica)(TFInforme&, TDialeg&))
{
    // The handler keeps references to the window and the dialog, so both must live as long as it
    // can be called. The callers ensure this by running the dialog with exec in the same function
    // that declares it.
    parDialeg.Valors().OnClose = [&parFinestra, &parDialeg, parAplica](TValorsPareDia& parValors,
                                                                        TAccioTanca& parAccio) {
        try {
            // Runs on every close, cancelling included; the apply functions test the result
            // themselves and return without changes when it is neither OK nor apply.
            parAplica(parFinestra, parDialeg);
        } catch (const EM72Error& e) {
            // Only EM72Error is handled here. The dialog stays open even when the error has no
            // text, in which case no message appears.
            parAccio = TAccioTanca::caNone;
            parValors.ErrorLectura = true;
            if (!e.Missatge().isEmpty())
                MostraMissatgeStd(TextInforme(parFinestra.FitxerIdioma, 40002), e.Missatge(), parFinestra.FitxerIdioma);
            return;
        }
        if (parValors.ModalResult == mrRetry)
            parAccio = TAccioTanca::caNone;
    };
}

// Asks each page to repaint through its optional callback; empty places in the table and pages
// without a callback are skipped.
void RepintaPlanes(TInforme& parInforme)
{
    for (int i = 0; i < parInforme.count(); ++i)
        if (TPlanaDisseny* plana = parInforme.Plana(i); plana && plana->OnRepinta)
            plana->OnRepinta();
}

// Read from the printer's configuration at each call, so a change made between filling and
// applying the dialog is taken into account.
int OrientacioImpressora() { return ConfiguracioImpressoraM61().Orientacio; }

// ---- The page dialog (TDiaOps).

void OmpleOpcionsPagina(TFInforme& parFinestra, TDiaOps& parDialeg)
{
    // Fills the dialog from the report, with the printer's settings passed in beside it. Fields
    // that depend on a forcing box are shown or enabled to match it from the start.
    const TInforme& informe = *parFinestra.Informe;
    parDialeg.Valors().HelpContext = 24310;
    TW14InfoPrinter info;
    OmpleInfoImpressora(ConfiguracioImpressoraM61(), info,
                        [&parFinestra](int parNumero) { return TextInforme(parFinestra.FitxerIdioma, parNumero); });
    // Names the printer's own paper; it takes the place of the paper list while no paper is
    // forced.
    parDialeg.DPapelNoForzado->PosaCaption(info.Paper);
    const TOpcionsPagina o = OpcionsPaginaDeInforme(informe, OrientacioImpressora(), ConfiguracioImpressoraM61().Copies);
    parDialeg.ForzarPapel->SetChecked(o.ForzarPapel);
    parDialeg.ComboPapel->setCurrentIndex(o.ItemPapel);
    parDialeg.ComboPapel->setVisible(o.ForzarPapel);
    parDialeg.ComboPapel->setEnabled(o.ForzarPapel);
    parDialeg.DPapelNoForzado->setVisible(!o.ForzarPapel);
    // Height and width are filled in only for a forced paper at the first entry of the list.
    if (o.ForzarPapel && o.ItemPapel == 0) {
        parDialeg.EAlto->setText(o.Alto);
        parDialeg.EAncho->setText(o.Ancho);
    }
    // Called after the list entry and any typed size are set, so the change handler finds both in
    // place.
    if (o.ForzarPapel)
        parDialeg.ComboPapelChange();
    parDialeg.EMargenIz->setText(o.MargenIz);
    parDialeg.EMargenDe->setText(o.MargenDe);
    parDialeg.EMargenSup->setText(o.MargenSup);
    parDialeg.EMargenInf->setText(o.MargenInf);
    parDialeg.ForzarOrientacion->SetChecked(o.ForzarOrientacion);
    parDialeg.RadioOrientacion->PosaItemIndex(o.Orientacion);
    parDialeg.RadioOrientacion->PosaEnabled(o.ForzarOrientacion);
    parDialeg.ForzarImpresora->SetChecked(o.ForzarCopias);
    parDialeg.LCopias->setEnabled(o.ForzarCopias);
    parDialeg.ECopias->setText(o.Copias);
    parDialeg.ECopias->setEnabled(o.ForzarCopias);
    parDialeg.CheckFuente->SetChecked(o.Fuente);
    parDialeg.EIdioma->setText(o.Idioma);
    parDialeg.EReg->setText(o.Registres);
    // The two buttons are opposites; only the first is read back when applying.
    parDialeg.TipusDesp1->setChecked(o.RegistresDreta);
    parDialeg.TipusDesp2->setChecked(!o.RegistresDreta);
    parDialeg.MuestraPreview->setCurrentIndex(o.MostrarPreview);
    parDialeg.EDecimals->setText(o.Decimals);
    parDialeg.Peus->SetChecked(o.PeuAbansPeuInforme);
}

// Collects all the fields into one record before the report is touched, then applies the record
// and lays the report out again.
void AplicaOpcionsPagina(TFInforme& parFinestra, TDiaOps& parDialeg)
{
    if (!AplicaResultat(parDialeg.Valors()))
        return;
    TInforme& informe = *parFinestra.Informe;
    TOpcionsPagina o;
    o.ForzarPapel = parDialeg.ForzarPapel->isChecked();
    o.ItemPapel = parDialeg.ComboPapel->currentIndex();
    o.Alto = parDialeg.EAlto->text();
    o.Ancho = parDialeg.EAncho->text();
    o.MargenIz = parDialeg.EMargenIz->text();
    o.MargenDe = parDialeg.EMargenDe->text();
    o.MargenSup = parDialeg.EMargenSup->text();
    o.MargenInf = parDialeg.EMargenInf->text();
    o.ForzarOrientacion = parDialeg.ForzarOrientacion->isChecked();
    o.Orientacion = parDialeg.RadioOrientacion->ItemIndex();
    o.ForzarCopias = parDialeg.ForzarImpresora->isChecked();
    o.Copias = parDialeg.ECopias->text();
    o.Fuente = parDialeg.CheckFuente->isChecked();
    o.Idioma = parDialeg.EIdioma->text();
    o.Registres = parDialeg.EReg->text();
    o.RegistresDreta = parDialeg.TipusDesp1->isChecked();
    o.MostrarPreview = parDialeg.MuestraPreview->currentIndex();
    o.Decimals = parDialeg.EDecimals->text();
    o.PeuAbansPeuInforme = parDialeg.Peus->isChecked();
    // This is the overload that takes a report and a record, not a recursive call.
    AplicaOpcionsPagina(informe, o);
    RestauraMargesReferencia(informe);
    // The printer's variables start from the reference margins, now the typed ones.
    PosaVariablesInforme(informe, OrientacioImpressora() == 2);
    // The paper sheet is adjusted first, then the pages are placed again, and the window is
    // refreshed once both are done.
    parFinestra.AjustaFullaPaper();
    informe.RecolocaPlanes();
    // Repeated after the pages are placed, so that the refresh runs with the reference margins
    // restored.
    RestauraMargesReferencia(informe);
    parFinestra.Refresca();
}

}  // namespace

// ---- The ticket printer's page dialog.

void OmpleOpcionsTPV(TFInforme& parFinestra, TDiaOpsTPV& parDialeg)
{
    parDialeg.EAnchura->setText(AmpladaTPVDeInforme(*parFinestra.Informe));
}

void AplicaOpcionsTPV(TFInforme& parFinestra, TDiaOpsTPV& parDialeg)
{
    if (!AplicaResultat(parDialeg.Valors()))
        return;
    // The width is the only value this dialog edits, so neither margins nor printer variables are
    // set again here, unlike in the full page dialog.
    AplicaAmpladaTPV(*parFinestra.Informe, parDialeg.EAnchura->text());
    parFinestra.AjustaFullaPaper();
    parFinestra.Informe->RecolocaPlanes();
    parFinestra.Refresca();
}

void EditaPaginaInforme(TFInforme& parFinestra)
{
    if (!parFinestra.Informe)
        return;
    // A ticket report gets its own small dialog and returns; the full page dialog below is for all
    // other reports.
    if (parFinestra.Informe->EsInformeTPV) {
        TDiaOpsTPV dialeg(&parFinestra);
        dialeg.Valors().Informe = parFinestra.Informe;
        dialeg.SetFitxerIdioma(parFinestra.FitxerIdioma);
        OmpleOpcionsTPV(parFinestra, dialeg);
        InstallaTancaDissenyador(parFinestra, dialeg, &AplicaOpcionsTPV);
        dialeg.exec();
        return;
    }
    TDiaOps dialeg(&parFinestra);
    dialeg.Valors().Informe = parFinestra.Informe;
    dialeg.SetFitxerIdioma(parFinestra.FitxerIdioma);
    // Filled before the close handler is installed and the dialog runs, so the user starts from
    // the report's present values.
    OmpleOpcionsPagina(parFinestra, dialeg);
    InstallaTancaDissenyador(parFinestra, dialeg, &AplicaOpcionsPagina);
    dialeg.exec();
}

// ---- The sections dialog.

void OmpleSeccions(TFInforme& parFinestra, TFSecOpc& parDialeg)
{
    const TInforme& informe = *parFinestra.Informe;
    parDialeg.RegistrosLinia->setText(QString::number(informe.RegHoritzontals));
    const TCasellesSeccions caselles = CasellesDeInforme(informe);
    parDialeg.PosaCaselles(caselles);
    // The boxes as they stood at opening are kept as the baseline that AplicaSeccions passes on
    // beside the current ones.
    parDialeg.Obertura = caselles;
}

void AplicaSeccions(TFInforme& parFinestra, TFSecOpc& parDialeg)
{
    if (!AplicaResultat(parDialeg.Valors()))
        return;
    TInforme& informe = *parFinestra.Informe;
    // The records across are stored before the boxes are applied and the pages placed, so those
    // steps already work with the new number.
    informe.RegHoritzontals = EnterTolerant(parDialeg.RegistrosLinia->text());
    const TCasellesSeccions ara = parDialeg.Caselles();
    AplicaCasellesInforme(informe, ara, parDialeg.Obertura, false);
    RepintaPlanes(informe);
    informe.AjustaAlcada();
    // Apply leaves the dialog open, so the baseline moves on to what was just applied. If a box is
    // ticked and applied, then unticked and applied again, the second pass compares unticked with
    // ticked and sees a change.
    parDialeg.Obertura = ara;
    informe.RecolocaPlanes();
    parFinestra.Refresca();
    // For a dialog that stays open after apply, its own drawing has to follow the new sections
    // too.
    parDialeg.DibuixaFull();
}

void EditaSeccionsInforme(TFInforme& parFinestra)
{
    if (!parFinestra.Informe)
        return;
    TFSecOpc dialeg(&parFinestra);
    dialeg.Valors().Informe = parFinestra.Informe;
    dialeg.SetFitxerIdioma(parFinestra.FitxerIdioma);
    OmpleSeccions(parFinestra, dialeg);
    // Comes after the filling, so the dialog prepares itself with the report's boxes already set.
    dialeg.Prepara();
    InstallaTancaDissenyador(parFinestra, dialeg, &AplicaSeccions);
    dialeg.exec();
}

// ---- The grid dialog.

void OmpleReixa(TFInforme& parFinestra, TFModiReixa& parDialeg)
{
    // The grid steps come as text and go into the edit fields unchanged; AplicaReixa reads them
    // back as text too.
    const TReixaDisseny r = ReixaDeInforme(*parFinestra.Informe);
    parDialeg.CBVisible->SetChecked(r.Visible);
    parDialeg.CBEnabled->SetChecked(r.Activa);
    parDialeg.CBRatlles->SetChecked(r.Ratlles);
    parDialeg.PosaColorReixa(r.Color);
    parDialeg.ESizeX->setText(r.PasX);
    parDialeg.ESizeY->setText(r.PasY);
}

void AplicaReixa(TFInforme& parFinestra, TFModiReixa& parDialeg)
{
    if (!AplicaResultat(parDialeg.Valors()))
        return;
    TReixaDisseny r;
    r.Visible = parDialeg.CBVisible->isChecked();
    r.Activa = parDialeg.CBEnabled->isChecked();
    r.Ratlles = parDialeg.CBRatlles->isChecked();
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // whenever the dialog is not on screen.
    r.RatllesVisible = !parDialeg.CBRatlles->isHidden();
    r.Color = parDialeg.ColorReixa();
    r.PasX = parDialeg.ESizeX->text();
    r.PasY = parDialeg.ESizeY->text();
    // These flags tell the rules which of the two steps the user edited, besides the text of each.
    r.PasXEditat = parDialeg.PasXEditat;
    r.PasYEditat = parDialeg.PasYEditat;
    AplicaReixaInforme(*parFinestra.Informe, r, parFinestra.FitxerIdioma);
    // The pages repaint with the new grid before the designer's window is refreshed.
    RepintaPlanes(*parFinestra.Informe);
    parFinestra.Refresca();
}

void EditaReixa(TFInforme& parFinestra)
{
    // Without a report there is nothing to edit; the fill and apply functions use the report
    // without checking it, so they rely on this test.
    if (!parFinestra.Informe)
        return;
    TFModiReixa dialeg(&parFinestra);
    dialeg.Valors().Informe = parFinestra.Informe;
    dialeg.SetFitxerIdioma(parFinestra.FitxerIdioma);
    OmpleReixa(parFinestra, dialeg);
    InstallaTancaDissenyador(parFinestra, dialeg, &AplicaReixa);
    dialeg.exec();
}
