#include "OldDevicesInstall.h"

#include "M61MACRO.Motor.h"
#include "M61MACRO.h"
#include "M61TECVF.h"
#include "M61TPV.h"

void InstallaDispositiusAntics()
{
    // The barcode reader's macro types the code into the focused control at once.
    OnReprodueixMacroDispositiu = [](const QString& parFitxer) { ExecutaMacro(parFitxer, true); };
    // Control+1 asks the scale for a weight: the pending reading forgotten, its request sent.
    OnEstructuraDispositiusExisteix = [] { return EstructuraEscapesTPV() != nullptr; };
    OnDemanaLecturaDispositiu = [] {
        if (TM61TPVEstructuraEscapes* estructura = EstructuraEscapesTPV())
            estructura->LecturaBascula.clear();
        EnviaImpressioDirecta(dtpvBascula, 3);
    };
}

void TreuDispositiusAntics()
{
    OnDemanaLecturaDispositiu = nullptr;
    OnEstructuraDispositiusExisteix = nullptr;
    OnReprodueixMacroDispositiu = nullptr;
    TancaPortsDispositius();
    AlliberaTeclatPantalla();
}
