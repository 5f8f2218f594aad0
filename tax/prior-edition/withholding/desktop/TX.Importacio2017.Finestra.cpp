#include "TX.Importacio2017.Finestra.h"

#include "DeclarationWindow.h"
#include "M72.TrarF.h"
#include "TX.ProcesImportacio2017.h"
#include "TypedEdit.h"

#include <QTabWidget>

namespace ed2017 {

bool ObreImportacio2017(::TTXMantenimentDeclaracioAbs& f, const QString& parClauPerceptor)
{
    if (f.ImportacionsOfertes().empty() || !f.ClasseImportacio)
        return false;
    const bool carregada = f.Carregada() && f.Logica()->Carregada();
    const QWidget* pagina = f.PageControl->currentWidget();
    const tM72Opcions opcions = DbParams(
        {{QStringLiteral("EmpresaFormulari"), QVariant(carregada ? f.Logica()->EmpresaActual() : -1)},
         {QStringLiteral("PeriodeFormulari"),
          QVariant(int(carregada ? f.PeriodeFormulari : ::TTXMantenimentDeclaracioAbs::PeriodePrincipal()))},
         {QStringLiteral("ComplementariaFormulari"), QVariant(carregada && f.EsComplementaria())},
         {QStringLiteral("DeclaracioDesti"), QVariant(carregada && f.EsComplementaria() ? 1 : 0)},
         {QStringLiteral("NomPestanyaFormulari"), QVariant(pagina ? pagina->objectName().toLower() : QString())},
         {QStringLiteral("ValorClauPerceptor"), QVariant(parClauPerceptor)}});
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(f.TagDretAccesFinestra, tM72Opcions()));
    auto* definicio = new tTXProcesImportacio(*f.ClasseImportacio, finestra.get());
    tM72Opcions respostes;
    return ExecutaDialegTractament(finestra.get(), definicio, f.TagDretAccesFinestra, 0, respostes, opcions) == 1;
}

void Boto2LinAClick2017(::TTXMantenimentDeclaracioAbs& f, bool parCtrl, const QString& parClauPerceptor)
{
    f.PulsatCtrlAOperacio = parCtrl;
    if (!ObreImportacio2017(f, parClauPerceptor) || !f.Carregada())
        return;
    // The shown return read again with what the import wrote.
    const bool complementaria = f.EsComplementaria();
    f.BuscaiCarregaDeclaracio(complementaria ? tTXMovDec_BuscarEmpresaComplementaria : tTXMovDec_BuscarEmpresa,
                              f.PeriodeFormulari, complementaria ? 1 : 0);
}

}  // namespace ed2017
