#include "OldSearchInstall.h"

#include "M61BUSCA.h"
#include "M61PREG.h"
#include "M61TRAR.h"

void InstallaCerquesAntigues()
{
    // F3 of a process dialog runs the search of the question control its focused edit sits on.
    TTM61TRAR::OnBuscaValorPregunta = [](QWidget* parPregunta) {
        auto* pregunta = qobject_cast<TGcPreg*>(parPregunta);
        if (!pregunta)
            return false;
        pregunta->BuscaValorPregunta();
        return true;
    };
}

void TreuCerquesAntigues()
{
    TTM61TRAR::OnBuscaValorPregunta = nullptr;
    AlliberaBuscar();
}
