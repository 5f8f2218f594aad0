#include "BoundControls.h"

#include "M72.BD.Estruc.h"

#include <algorithm>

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

tM72TipusDada TipusDadaSegonsCamp(const tM72ControlEnllacat& parControl, const tM72DefTaula& parDefTaula)
{
    const int index = parDefTaula.DefCamps ? parDefTaula.DefCamps->IndexOf(parControl.CampTaula.trimmed()) : -1;
    if (index < 0)
        return parControl.TipusDada;
    const tM72TipusDada tipus = parDefTaula.DefCamps->Items(index)->Tipus;
    if (tipus == tDataHora && parControl.TipusDada == tData)
        return tData;
    return tipus;
}

void PosaLlistaObjEnBlanc(const tM72LlistaObj& parLlistaObj)
{
    for (tM72ControlEnllacat* control : parLlistaObj) {
        switch (control->Tipus) {
        case tM72TipusControl::Edit:
        case tM72TipusControl::Memo:
            control->Text.clear();
            control->vOriginal.clear();
            control->vBusca.clear();
            control->Enabled = true;
            break;
        case tM72TipusControl::Preg:
            control->Text.clear();
            control->PosaValorADescripcio();
            control->vOriginal.clear();
            control->vBusca.clear();
            control->Enabled = true;
            break;
        case tM72TipusControl::CheckBox:
            control->Checked = false;
            control->CheckedOriginal = false;
            control->Enabled = true;
            break;
        case tM72TipusControl::RadioGroup:
        case tM72TipusControl::ComboBox:
            control->Index = -1;
            control->IndexOriginal = 0;
            control->IndexBusca = -1;
            control->Enabled = true;
            break;
        case tM72TipusControl::Descripcio:
            control->Text.clear();
            break;
        }
    }
}

tM72RectangleImatge EncaixaImatgeAPanell(int parAmpladaPanell, int parAlcadaPanell, int parAmpladaImatge,
                                        int parAlcadaImatge)
{
    tM72RectangleImatge rectangle;
    if (parAmpladaImatge <= 0 || parAlcadaImatge <= 0)
        return rectangle;
    const qint64 factor = std::min(qint64(parAmpladaPanell) * 1000 / parAmpladaImatge,
                                   qint64(parAlcadaPanell) * 1000 / parAlcadaImatge);
    rectangle.Width = int(factor * parAmpladaImatge / 1000);
    rectangle.Height = int(factor * parAlcadaImatge / 1000);
    rectangle.Left = parAmpladaPanell - rectangle.Width;
    rectangle.Top = parAlcadaPanell - rectangle.Height;
    return rectangle;
}
