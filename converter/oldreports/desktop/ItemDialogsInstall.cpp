// The start-up half of the designer's property dialogs: which window shows each kind of dialog
// values, the items' way of opening them and their measure of texts on the screen.

#include "PAREDIA.h"
#include "PROPITEMS.h"
#include "PROPPOS.h"
#include "PROPSECC.h"
#include "PinturaItemsDisseny.h"

#include <QFontMetrics>

namespace {

template <class Dialeg, class Valors>
TCreaDialegPropietats CreadorDialegItem()
{
    return [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new Dialeg(parPare, static_cast<Valors&>(parValors));
    };
}

}  // namespace

void InstallaDialegsPropietats()
{
    RegistraDialegPropietats("TFPropietatsPosicio", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new TFPropietatsPosicio(parPare, &static_cast<TValorsPropietatsPosicio&>(parValors));
    });
    RegistraDialegPropietats("TFPropGenTexte", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new TFPropGenTexte(parPare, &static_cast<TValorsPropGenTexte&>(parValors));
    });
    RegistraDialegPropietats("TFPropFormula", CreadorDialegItem<TFPropFormula, TValorsPropFormula>());
    RegistraDialegPropietats("TFPropEtiquetas", CreadorDialegItem<TFPropEtiquetas, TValorsPropEtiquetas>());
    RegistraDialegPropietats("TFPropImatge", CreadorDialegItem<TFPropImatge, TValorsPropImatge>());
    RegistraDialegPropietats("TFPropDibuix", CreadorDialegItem<TFPropDibuix, TValorsPropDibuix>());
    // The section, advanced section and barcode dialogs.
    InstallaDialegsSeccio();
    OnMostraDialegPropietats = MostraDialegPropietats;
    OnAmpladaTextPantalla = [](const TFontInforme& parFont, const QString& parText) {
        return QFontMetrics(FontPantallaDisseny(parFont)).horizontalAdvance(parText);
    };
}

void TreuDialegsPropietats()
{
    OnMostraDialegPropietats = nullptr;
    OnAmpladaTextPantalla = nullptr;
}
