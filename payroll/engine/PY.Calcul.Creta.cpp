// The contribution data lines of a worker's month and the day ranges they are written for.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

tPYCalcul::tRecompteTramsCreta tPYCalcul::ConstrueixTramsCreta(int, int) { return {}; }
void tPYCalcul::GeneraLiniesCreta() {}
void tPYCalcul::GravaBasesTramCreta(int, int, bool, bool, int, int, Money&, Money&, int&, int, int, const Money&,
                                    const Money&)
{
}
void tPYCalcul::GravaHoresTramCreta(int, int, const Money&, const Money&, int) {}
void tPYCalcul::GravaHoresFormacioCreta(int, int) {}
