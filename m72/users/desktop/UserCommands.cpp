#include "UserCommands.h"

#include "M72.DretsAccesMFf.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.Finestres.Main.h"
#include "M72.MantTerminal.h"
#include "M72.MantUsuari.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

void InstallaComandesUsuaris(TM72MainF& parPrincipal)
{
    parPrincipal.PosaAccioComanda(1011, [](QObject*) { ObreFinestraMDISimple(M72MantUsuariMFF, 1503); });
    parPrincipal.PosaAccioComanda(1012, [](QObject*) { ObreFinestraModalSimple<TM72DretsAccesMFf>(0); });
    parPrincipal.PosaAccioComanda(1014, [](QObject*) {
        if (GLOB() && GLOB()->EmpresaOberta())
            ObreFinestraModalSimple<TM72DretsAccesUsuarimff>(0);
    });
    parPrincipal.PosaAccioComanda(1021, [](QObject*) { ObreFinestraMDISimple(M72MantTerminalMFF, 1021); });
}
