// TM72MainF, part: the lookups of message 1135. The search services come from the running
// program; the company-and-year selection is the main window's own.

#include "M72.Finestres.Main.h"

#include "M72.BD.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "SearchServices.h"

tM72ServeisBusca TM72MainF::ServeisBusca()
{
    tM72ServeisBusca s = ServeisBuscaAplicacio();
    s.SeleccionaEmpresaExercici = [](const tM72ParamsSeleccioEmpresa& p, QString& parEmpresa, int& parAny) {
        tM72DadesDeThread* context = ThreadPrincipal();
        parAny = p.Any;
        // The drive choice stays locked: a lookup picks a company of the installation in use.
        return SeleccionaEmpresaExercici(context ? context->IPServidor : QString(), p.MostrarNNNN,
                                         p.PotCanviarExercici, p.AmagaEmpresaOberta, p.Modul, false, parAny,
                                         parEmpresa);
    };
    return s;
}

void TM72MainF::Busca(tM72Missatge& parMissatge)
{
    DespatxaBusqueda(parMissatge, ServeisBusca());
}
