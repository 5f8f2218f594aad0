// TNouImage, split: the picture's half of its property dialog (TFPropImatge): the fitting, the
// rotation and, for a field picture, the image field of the report's tables.

#include "NouImage.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "ItemDialogRules.h"
#include "PlanaDisseny.h"

namespace {

// The image fields of the alias list's tables; a name found in two tables is qualified with
// its alias in every place.
QStringList CampsImatgeAliases(const TLlistaAliases& parLlista)
{
    // The fields found are kept with their alias, because whether a name needs qualifying is known
    // only once every table has been seen.
    QList<QPair<QString, QString>> trobats;  // alias, field
    for (const TLlistaAliasItem& item : parLlista.Lista) {
        if (!item.Taula)
            continue;
        const QStringList camps = item.Taula->NomsCamps();
        if (camps.isEmpty() || camps.first().isEmpty())
            continue;
        // The candidate's name comes from the table's first field alone: with C_CODIGO first, the
        // field looked for is C_IMAGEN. A table without it adds nothing to the list.
        const QString candidat = CampImatgeDeTaula(camps.first());
        if (item.Taula->TeCamp(candidat))
            trobats.append({item.Alias(), candidat});
    }
    QStringList r;
    for (const auto& [alias, camp] : trobats) {
        // With C_IMAGEN found under aliases A and B, the list holds A.C_IMAGEN and B.C_IMAGEN;
        // found once, it stays C_IMAGEN.
        const auto repetit = std::count_if(trobats.cbegin(), trobats.cend(),
                                           [&camp = camp](const auto& parAltre) { return parAltre.second == camp; });
        r << (repetit > 1 ? alias + u'.' + camp : camp);
    }
    return r;
}

}  // namespace

void TNouImage::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TItemInforme::OmplePropietatsPosicio(parDialeg);
    auto* d = dynamic_cast<TValorsPropImatge*>(parDialeg);
    if (!d || d->DadesAddicionalsUsades)
        return;
    // Entry 1 (size to the picture) needs AutoSize on and Stretch off; the other three
    // combinations show entry 0.
    d->Ajustes.ItemIndex = fStretch || !fAutoSize ? 0 : 1;
    d->EsMetaFile = EsMetaFile;
    d->EsImatgeVariable = EsImatgeVariable;
    d->FComboCamps.Text = fCamp;
    d->EditFichero.Text = fFichero;
    d->ComboRotacion.Visible = !EsMetaFile;
    d->PosaRotacio(fRotacio);
    d->FComboCamps.Items.clear();
    if (TAvaluadorBasic* avaluador = Avaluador(); avaluador && avaluador->LlistaAliases())
        d->FComboCamps.Items = CampsImatgeAliases(*avaluador->LlistaAliases());
    d->FComboCamps.ItemIndex = d->FComboCamps.Items.indexOf(fCamp);
    // With neither a field nor a file, the first image field is proposed. The item itself is
    // untouched until LlegeixPropietatsPosicio takes the value, and then only for a variable
    // picture.
    if (d->FComboCamps.Text.isEmpty() && d->EditFichero.Text.isEmpty() && !d->FComboCamps.Items.isEmpty()) {
        d->FComboCamps.ItemIndex = 0;
        d->FComboCamps.Text = d->FComboCamps.Items.first();
    }
}

void TNouImage::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    if (!parDialeg)
        return;
    const int resultat = parDialeg->ModalResult;
    const bool accepta = resultat == mrOk || resultat == mrRetry;
    // The turn goes before the base reads the dialog: SetRotacionIMA may swap the item's width and
    // height, and done later it would act on whatever the base had just stored.
    if (accepta && parDialeg->Rotacio() != fRotacio)
        SetRotacionIMA(parDialeg->Rotacio());
    TItemInforme::LlegeixPropietatsPosicio(parDialeg);
    auto* d = dynamic_cast<TValorsPropImatge*>(parDialeg);
    if (!d)
        return;
    auto* plana = dynamic_cast<TPlanaDisseny*>(Pare());
    if (plana)
        plana->RepintaItemsPlana();
    if (!accepta)
        return;
    EsMetaFile = d->EsMetaFile;
    EsImatgeVariable = d->EsImatgeVariable;
    // The field goes before the file. SetCamp empties the picture, and a file loaded below clears
    // the field again, so with both filled in the file wins.
    if (EsImatgeVariable)
        SetCamp(d->FComboCamps.Text.trimmed());
    // SetStretch also sets AutoSize to its opposite, so SetAutoSize comes second and has the last
    // word: with nothing selected (-1) both end up off.
    SetStretch(d->Ajustes.ItemIndex == 0);
    SetAutoSize(d->Ajustes.ItemIndex == 1);
    // A blank file name only drops the link; the picture already held stays.
    if (d->EditFichero.Text.trimmed().isEmpty())
        fFichero.clear();
    else
        SetFichero(d->EditFichero.Text);
    // The two calls end at the same pixel size, but each one passes a real change of width through
    // SetBounds.
    SetBounds(Left(), Top(), Width() + 1, Height());
    SetBounds(Left(), Top(), Width() - 1, Height());
}

void TNouImage::EditaPropietats(QObject* parSender)
{
    TValorsPropImatge valors;
    valors.Avaluador = Avaluador();
    valors.HelpContext = EsImatgeVariable ? 24320 : 24315;
    EditaDialegItem(*this, valors);
    TNouCustomControl::EditaPropietats(parSender);
}
