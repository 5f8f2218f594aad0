// TX.Defs.VarTX, split: the report engine's hooks of the tax program.

#include "TX.Defs.VarTX.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.GLOB.h"

namespace {

// A text of the report texts in one of the three report languages; empty without them.
QString textLlistat(int parIdioma, int parNum)
{
    tM72GLOB* glob = GLOB();
    if (!glob || parIdioma < 1 || parIdioma > int(glob->IdiomaLlistats.size()) || !glob->IdiomaLlistats[parIdioma - 1])
        return QString();
    return glob->IdiomaLlistats[parIdioma - 1]->LlegeixText(parNum);
}

}  // namespace

void AfegeixVariablePeriodeInforme(tLLAvaluador* parAvaluador, tM72DadesDeThread* /*parContext*/)
{
    auto* informe = parAvaluador ? dynamic_cast<tLLInforme*>(parAvaluador->parent()) : nullptr;
    if (!informe)
        return;
    const int idioma = informe->NumeroIdioma;
    QString periode;
    if (DonaVariablePeriodeInforme(informe->Opcions, [idioma](int n) { return textLlistat(idioma, n); }, periode))
        parAvaluador->AfegeixVariable(QStringLiteral("PERIODO"), periode);
}
