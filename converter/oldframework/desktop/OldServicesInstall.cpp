#include "OldServicesInstall.h"

#include "M61Calc.h"
#include "M61Edit.h"

void InstallaServeisAntics()
{
    TM61Edit::OnObreCalculadora = ObreCalculadoraEdit;
}

void TreuServeisAntics()
{
    TM61Edit::OnObreCalculadora = nullptr;
}
