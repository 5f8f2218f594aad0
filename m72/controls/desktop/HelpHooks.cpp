#include "HelpHooks.h"

namespace {
QString hintAplicacio;
}

tM72ConfiguracioAjuda& ConfiguracioAjuda()
{
    static tM72ConfiguracioAjuda configuracio;
    return configuracio;
}

QString HintAplicacio()
{
    return hintAplicacio;
}

void PosaHintAplicacio(const QString& parHint)
{
    hintAplicacio = parHint;
}
