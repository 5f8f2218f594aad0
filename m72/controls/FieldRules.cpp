#include "FieldRules.h"

#include <algorithm>

int LimitaColumnesRadioGroup(int parColumnes)
{
    return std::clamp(parColumnes, 1, 16);
}

int LimitaItemIndex(int parItemIndex, int parNombreItems)
{
    if (parItemIndex >= parNombreItems)
        return parNombreItems - 1;
    return std::max(parItemIndex, -1);
}

int FilesRadioGroup(int parNombreItems, int parColumnes)
{
    const int columnes = LimitaColumnesRadioGroup(parColumnes);
    return (parNombreItems + columnes - 1) / columnes;
}

int AlcadaRadioGroup(const tFormaRadioGroup& parForma)
{
    const int files = FilesRadioGroup(parForma.NombreItems, parForma.Columnes);
    if (parForma.AmagaMarcs)
        return parForma.NombreItems == 0 ? 16 : std::max(files * 25 - 9, 16);
    const int t = parForma.MostraTitol ? 0 : -12;
    return parForma.NombreItems == 0 ? t + 65 : std::max(files * 25 + t + 40, t + 65);
}

int DonaPosicioY_Fila(const tFormaRadioGroup& parForma, int parFila)
{
    if (parForma.AmagaMarcs)
        return parFila * 25;
    return parFila * 25 + (parForma.MostraTitol ? 31 : 19);
}

QRect PosicioBotoRadio(const tFormaRadioGroup& parForma, int parAmplada, int parIndex)
{
    const int files = std::max(FilesRadioGroup(parForma.NombreItems, parForma.Columnes), 1);
    const int columnes = LimitaColumnesRadioGroup(parForma.Columnes);
    const int columna = parIndex / files;
    const int amplada = (parAmplada - 32) / columnes;
    if (parForma.AmagaMarcs)
        return {amplada * columna + (parIndex == 0 ? 0 : 1), DonaPosicioY_Fila(parForma, parIndex % files), amplada, 16};
    return {amplada * columna + (parIndex == 0 ? 16 : 17), DonaPosicioY_Fila(parForma, parIndex % files), amplada, 16};
}

QString ValorCampAFitxer(const QStringList& parItemsFitxer, int parItemIndex, int parNombreItems)
{
    if (parItemIndex < 0 || parItemIndex >= parNombreItems || parItemIndex >= parItemsFitxer.size())
        return {};
    return parItemsFitxer.at(parItemIndex);
}

int ItemIndexDeValor(const QStringList& parItemsFitxer, const QString& parValor)
{
    return int(parItemsFitxer.indexOf(parValor));
}

int ItemIndexDespresRoda(int parItemIndex, int parNombreItems, bool parAvall)
{
    if (parAvall)
        return parItemIndex + 1 < parNombreItems ? parItemIndex + 1 : parItemIndex;
    return parItemIndex > 0 ? parItemIndex - 1 : parItemIndex;
}

bool FiDeMemoPremBotoFIN(const QString& parText, int parCaret, int parSeleccio)
{
    if (parCaret >= parText.size())
        return true;
    if (parSeleccio == 0 && parText.at(parCaret) == u'\n')
        return true;
    return parSeleccio > 0 && parSeleccio >= parText.size();
}
