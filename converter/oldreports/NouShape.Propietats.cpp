// TNouShape, split: the shape's half of its property dialog (TFPropDibuix): kind, pen style,
// colour and width, fill style and colour.

#include "NouShape.h"

#include "Informe.h"
#include "ItemDialogRules.h"
#include "PlanaDisseny.h"

#include "M72.Defs.Errors.h"

void TNouShape::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TItemInforme::OmplePropietatsPosicio(parDialeg);
    auto* d = dynamic_cast<TValorsPropDibuix*>(parDialeg);
    // The base class has already filled the common position values. The shape's own values go in
    // only when the dialog is a shape dialog whose additional data is not yet in use.
    if (!d || d->DadesAddicionalsUsades)
        return;
    d->EstiloPerfil.ItemIndex = static_cast<int>(fPen.Style);
    d->ColorPerfilActiu = fPen.Style != TPenStyle::psClear;
    d->ColorPerfil = fPen.Color;
    d->EstiloRelleno.ItemIndex = static_cast<int>(fBrush.Style);
    d->ColorRellenoActiu = fBrush.Style != TBrushStyle::bsClear;
    d->ColorRelleno = fBrush.Color;
    d->GrosorPerfil.Text = m61::TwipsATextMmDecimals(fPenWidth, d->GrosorPerfil.Decimals);
    // A line dialog lists the kinds from 0, a figure dialog from mstRectangle, which is 4:
    // mstEllipse (6) shows as entry 2. The two square kinds lie past the end of that list and
    // share the entries of their rectangle forms.
    const int tipus = static_cast<int>(fShape);
    if (d->EsLinia)
        d->FormaObjeto.ItemIndex = tipus;
    else if (fShape == TMyShapeType::mstSquare)
        d->FormaObjeto.ItemIndex = 0;
    else if (fShape == TMyShapeType::mstRoundSquare)
        d->FormaObjeto.ItemIndex = 1;
    else
        d->FormaObjeto.ItemIndex = tipus - 4;
}

void TNouShape::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TItemInforme::LlegeixPropietatsPosicio(parDialeg);
    auto* d = dynamic_cast<TValorsPropDibuix*>(parDialeg);
    if (!d)
        return;
    auto* plana = dynamic_cast<TPlanaDisseny*>(Pare());
    // Repainted before the result is looked at, so a cancelled dialog refreshes the page too.
    if (plana)
        plana->RepintaItemsPlana();
    if (d->ModalResult != mrOk && d->ModalResult != mrRetry)
        return;
    qint32 gruix = 0;
    bool valid = false;
    // A text that does not parse and a measure that MmATwips refuses end in the same rejection,
    // before any of the shape's own values is set.
    if (const auto mm = TextAMmDialeg(d->GrosorPerfil.Text)) {
        try {
            gruix = m61::MmATwips(*mm);
            valid = true;
        } catch (const EM72Error&) {
            valid = false;
        }
    }
    if (!valid)
        d->RebutjaValor(TextInforme(FitxerIdioma(), 40533), "GrosorPerfil");
    SetPenWidth(gruix);
    fPen.Color = d->ColorPerfil;
    fPen.Style = static_cast<TPenStyle>(qMax(0, d->EstiloPerfil.ItemIndex));
    fBrush.Color = d->ColorRelleno;
    // The brush goes in before SetShape, which works out Transparent from the brush style. An
    // entry of -1, nothing selected, counts as the first style.
    SetBrush({d->ColorRelleno, static_cast<TBrushStyle>(qMax(0, d->EstiloRelleno.ItemIndex))});
    const int forma = qMax(0, d->FormaObjeto.ItemIndex);
    SetShape(static_cast<TMyShapeType>(d->EsLinia ? forma : forma + 4));
    ReenganxaMarcSeleccio(*this);
    SetTBounds(fTLeft, fTTop, fTWidth, fTHeight);
}

void TNouShape::EditaPropietats(QObject* parSender)
{
    if (!FitxerIdioma())
        return;
    TValorsPropDibuix valors;
    // Set before the dialog runs, because filling and reading both number the kinds by it.
    valors.EsLinia = EsLinia(fShape);
    EditaDialegItem(*this, valors);
    TNouCustomControl::EditaPropietats(parSender);
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(Pare()); plana && plana->OnRepintaItem)
        plana->OnRepintaItem(*this);
}
