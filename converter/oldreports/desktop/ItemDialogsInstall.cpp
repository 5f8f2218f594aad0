// The start-up half of the designer's property dialogs: which window shows each kind of dialog
// values, and the items' way of opening them.

#include "PAREDIA.h"
#include "PROPPOS.h"

void InstallaDialegsPropietats()
{
    RegistraDialegPropietats("TFPropietatsPosicio", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new TFPropietatsPosicio(parPare, &static_cast<TValorsPropietatsPosicio&>(parValors));
    });
    OnMostraDialegPropietats = MostraDialegPropietats;
}
