#pragma once

// The logic half of the observations window of a return: what it shows from its options,
// what its button bar offers in each focus state, and the text it hands back on OK.

#include "ButtonBarRules.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Tipus.h"

#include <QString>

class tTXDeclaracionsObs_B {
public:
    // parOpcions: "color", "titulo", "declaracion", "observacion".
    explicit tTXDeclaracionsObs_B(const tM72Opcions& parOpcions) : fOpcions(parOpcions) {}

    // "titulo", or parTextDeclaracio (text 25700) directly followed by the model code.
    QString Caption(const QString& parTextDeclaracio) const;
    // The title colour ($00BBGGRR); 0 without the option.
    quint32 ColorTitol() const;
    QString Observacio() const;
    // The bar while the memo has the focus or not, for the user's access to the window.
    static void PreparaBotons(tModificacionsAFerAControls& parModificacions, bool parMemoTeFocus, tM72Acces parAcces);
    // True when the user may go back from the buttons into the memo.
    static bool PotRectificar(tM72Acces parAcces);
    // Accept: the options with "observacion" = parText.
    tM72Opcions Accepta(const QString& parText) const;

private:
    tM72Opcions fOpcions;
};
