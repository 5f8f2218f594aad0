#include "DesignerClipboard.h"

#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"

#include <QPointer>

namespace {

// The holder of a clipboard entry: an unnamed plain windowed control.
class TContenidorPortapapers : public TControlInforme {
public:
    explicit TContenidorPortapapers(TComponentInforme* parOwner) : TControlInforme(parOwner) { Visible = false; }
    const TClasseInforme& Classe() const override { return ClasseContenidor(); }
    static const TClasseInforme& ClasseContenidor()
    {
        static const TClasseInforme classe{"TWinControl", &TControlInforme::ClasseControl(), {}, nullptr};
        return classe;
    }
};

// An item and the controls placed on it, each with all its published properties.
TObjecteStream ObjecteItemPortapapers(const TComponentInforme& parItem)
{
    TObjecteStream objecte = ObjecteDeComponent(parItem, false);
    for (const TComponentInforme* fill : parItem.Controls())
        objecte.Fills.append(ObjecteItemPortapapers(*fill));
    return objecte;
}

QSet<QByteArray> ClassesPortapapers()
{
    QSet<QByteArray> noms = TRegistreClasses::Informe().Noms();
    noms.insert(TContenidorPortapapers::ClasseContenidor().Nom);
    return noms;
}

// Every component placed, at any depth, on parControl.
void AfegeixDescendentsPortapapers(TComponentInforme& parControl, QList<TComponentInforme*>& parLlista)
{
    for (TComponentInforme* fill : parControl.Controls()) {
        parLlista.append(fill);
        AfegeixDescendentsPortapapers(*fill, parLlista);
    }
}

void ColocaItemEnganxat(TItemInforme& parItem, TInforme& parInforme, TPlanaDisseny& parPlana, bool& parRecoloca)
{
    auto* finestrat = dynamic_cast<TNouWinControl*>(&parItem);
    parItem.SetAvaluador(parInforme.Avaluador());
    parItem.SetFitxerIdioma(parInforme.FitxerIdioma());
    parItem.SetLlistaSeleccio(parInforme.LlistaSeleccio());
    if (auto* etiqueta = dynamic_cast<TETiqueta*>(&parItem))
        etiqueta->SetIdioma(parInforme.idioma());
    TComponentInforme* owner = parPlana.Externa() ? static_cast<TComponentInforme*>(&parPlana) : &parInforme;
    QList<TComponentInforme*> descendents;
    AfegeixDescendentsPortapapers(parItem, descendents);
    parItem.CanviaOwner(owner);
    for (TComponentInforme* d : std::as_const(descendents))
        d->CanviaOwner(owner);
    // Placed first, so that the pixel bounds of the shifted twips are those of the page.
    parItem.SetPare(&parPlana);
    const qint32 tres = m61::MmATwips(3);
    parItem.SetTBounds(parItem.TLeft() + tres, parItem.TTop() - tres, parItem.TWidth(), parItem.THeight());
    if (finestrat && parItem.TLeft() + parItem.TWidth() > parPlana.TWidth())
        parPlana.SetTWidth(parItem.TLeft() + parItem.TWidth());
    if (parItem.TTop() + parItem.THeight() < parPlana.THeight()) {
        parPlana.SetTHeight(parItem.TTop() + parItem.THeight());
        parRecoloca = true;
    }
}

}  // namespace

std::optional<QByteArray> EscriuItemsPortapapers(const QList<TItemInforme*>& parItems)
{
    if (parItems.size() > kMaximItemsPortapapers)
        return std::nullopt;
    TContenidorPortapapers contenidor(nullptr);
    TObjecteStream arrel = ObjecteDeComponent(contenidor, false);
    for (const TItemInforme* item : parItems)
        arrel.Fills.append(ObjecteItemPortapapers(*item));
    return EscriuStreamComponents(arrel);
}

QList<TItemInforme*> EnganxaItemsPortapapers(const QByteArray& parDades, TInforme& parInforme, TPlanaDisseny& parPlana)
{
    const QSet<QByteArray> classes = ClassesPortapapers();
    const TObjecteStream objecte = LlegeixStreamComponents(parDades, &classes);
    if (objecte.Classe != TContenidorPortapapers::ClasseContenidor().Nom)
        return {};
    // Read under a temporary owner: a fault frees all of it.
    TContenidorPortapapers ownerTemporal(nullptr);
    TContenidorPortapapers contenidor(nullptr);
    CarregaArbre(objecte, contenidor, ownerTemporal);

    QList<TItemInforme*> enganxats;
    bool recoloca = false;
    const QList<TComponentInforme*> llegits = contenidor.Controls();
    for (TComponentInforme* c : llegits) {
        auto* item = dynamic_cast<TItemInforme*>(c);
        if (!item || (!dynamic_cast<TNouWinControl*>(item) && !dynamic_cast<TNouCustomControl*>(item))) {
            delete c;
            continue;
        }
        ColocaItemEnganxat(*item, parInforme, parPlana, recoloca);
        enganxats.append(item);
    }
    if (recoloca)
        parInforme.RecolocaPlanes();
    return enganxats;
}

int EsborraItemsSeleccionats(const QList<TItemInforme*>& parItems, const std::function<bool(const QString&)>& parConfirma)
{
    QList<QPointer<TItemInforme>> items;
    for (TItemInforme* item : parItems)
        items.append(item);
    int esborrats = 0;
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        TItemInforme* item = items[i];
        if (!item)
            continue;
        auto* formula = item->Classe().Nom == TFormula::ClasseFormula().Nom ? static_cast<TFormula*>(item) : nullptr;
        if (formula && !formula->Identificador().trimmed().isEmpty() &&
            !(parConfirma && parConfirma(formula->Identificador().trimmed())))
            continue;
        delete item;
        ++esborrats;
    }
    return esborrats;
}
