#pragma once

// The language texts of the spelling dialogs: caption and hint parts of "caption|hint", with
// the form's Spanish default while no texts are loaded.

#include "M72.GLOB.h"

inline QString TextCorrector(int parNumero, const QString& parDefecte)
{
    const QString t = TextProgramaODefecte(parNumero, parDefecte);
    const qsizetype barra = t.indexOf(u'|');
    return barra < 0 ? t : t.left(barra);
}

inline QString HintCorrector(int parNumero)
{
    const QString t = TextProgramaODefecte(parNumero);
    const qsizetype barra = t.indexOf(u'|');
    return barra < 0 ? QString() : t.mid(barra + 1);
}
