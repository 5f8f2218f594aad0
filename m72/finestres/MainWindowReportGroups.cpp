#include "MainWindowReportGroups.h"

std::function<bool(int parTagMenu)> OnObreGrupLlistes;

bool ObreGrupLlistesDelMenu(int parTagMenu)
{
    return OnObreGrupLlistes && OnObreGrupLlistes(parTagMenu);
}
