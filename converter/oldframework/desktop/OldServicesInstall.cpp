#include "OldServicesInstall.h"

#include "M61Calc.h"
#include "M61Edit.h"
#include "M61TRACE.h"

void InstallaServeisAntics()
{
    TM61Edit::OnObreCalculadora = ObreCalculadoraEdit;
    // A new run: a trace log found unusable by an earlier run is tried again.
    m61::ReiniciaTraca();
}

void TreuServeisAntics()
{
    TM61Edit::OnObreCalculadora = nullptr;
}
