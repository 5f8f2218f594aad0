#include "M72.BD.Programa.h"

namespace programa {

namespace {
thread_local const tM72IdentitatPrograma* tIdentitatDelFil = nullptr;
}  // namespace

const tM72IdentitatPrograma* IdentitatDelFil()
{
    return tIdentitatDelFil;
}

IdentitatTemporal::IdentitatTemporal(const tM72IdentitatPrograma& parIdentitat)
    : fIdentitat(parIdentitat), fAnterior(tIdentitatDelFil)
{
    tIdentitatDelFil = &fIdentitat;
}

IdentitatTemporal::~IdentitatTemporal()
{
    tIdentitatDelFil = fAnterior;
}

}  // namespace programa
