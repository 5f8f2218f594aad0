#include "OldMessages.h"

#include "M61VGLOB.h"

std::function<int(const QString&, int, int, int, const QString&)> OnMostraMissatge;

int MostraMissatgeM61(const QString& parText, int parTipus, int parBotons, int parAjuda, const QString& parTitol)
{
    return OnMostraMissatge ? OnMostraMissatge(parText, parTipus, parBotons, parAjuda, parTitol) : m61r::Ok;
}

int MostraMissatgeIdiomaM61(int parText, int parTipus, int parBotons, int parAjuda, int parTitol)
{
    const QString titol = M61GLOB->Texte(parTitol);
    return MostraMissatgeM61(M61GLOB->Texte(parText), parTipus, parBotons, parAjuda, titol);
}
