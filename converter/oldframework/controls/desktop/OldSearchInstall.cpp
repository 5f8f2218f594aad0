/*
 * An install and remove pair with empty bodies: calling either changes no state.
 */
#include "OldSearchInstall.h"

void InstallaCerquesAntigues()
{
}

void TreuCerquesAntigues()
{
}
