#include "BoundControls.h"

tM72ControlEnllacat::tM72ControlEnllacat(tM72TipusControl parTipus, const QString& parNom,
                                         const QString& parCampTaula, tM72TipusDada parTipusDada)
    : Tipus(parTipus), Nom(parNom), CampTaula(parCampTaula), TipusDada(parTipusDada)
{
}

QString tM72ControlEnllacat::ValorFitxerActual() const
{
    switch (Tipus) {
    case tM72TipusControl::CheckBox:
        return Checked ? ValorChecked : ValorNoChecked;
    case tM72TipusControl::RadioGroup:
    case tM72TipusControl::ComboBox:
        return Index >= 0 && Index < ItemsFitxer.size() ? ItemsFitxer.at(Index) : QString();
    default:
        return Text;
    }
}
