#include "Llistats.Generador.DlgPropietats.h"

std::unique_ptr<tLLDialegPropietats> CreaDialegPropietats(tLLGeneradorF&, QWidget*)
{
    return nullptr;
}
