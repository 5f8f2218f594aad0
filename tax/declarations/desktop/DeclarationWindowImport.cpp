// The return window's imports: the import button and the copy that fills a new later return
// (a split of DeclarationWindow.cpp).

#include "DeclarationWindow.h"
#include "DbConnection.h"
#include "ImportWindows.h"
#include "M72.Defs.Errors.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

namespace {

// The importer gets the page widget's objectName in lower case, so renaming that widget changes
// what it receives; empty when no page is current.
QString NomPestanya(const QTabWidget* parPagines)
{
    const QWidget* pagina = parPagines->currentWidget();
    return pagina ? pagina->objectName().toLower() : QString();
}

}  // namespace

tTXConjuntTipusImportacionsDisponibles TTXMantenimentDeclaracioAbs::ImportacionsOfertes()
{
    tM72DadesDeThread* thread = ThreadPrincipal();
    if (Declaracio.isEmpty() || !thread || !Logica())
        return {};
    // Declaracio is read only while the pointer is empty; changing it later does not replace an
    // importer already made.
    if (!ClasseImportacio)
        ClasseImportacio = CreaImportadorModel(Declaracio);
    // Window and logic must both report a loaded return; otherwise company -1, the main window's
    // period and a false complementary flag are passed.
    const bool carregada = Carregada() && Logica()->Carregada();
    try {
        return ClasseImportacio->DonaTipusImportacionsDisponibles(
            *thread, carregada ? Logica()->EmpresaActual() : -1, carregada ? PeriodeFormulari : PeriodePrincipal(),
            carregada && EsComplementaria(), NomPestanya(PageControl));
    } catch (const EM72Error&) {
        // The previous exercise could not be read: nothing is offered from it.
        return {};
    }
}

bool TTXMantenimentDeclaracioAbs::ObreImportacio()
{
    // This call also creates ClasseImportacio, so a non-empty answer guarantees the pointer
    // dereferenced below.
    if (ImportacionsOfertes().empty())
        return false;
    const bool carregada = Carregada() && Logica()->Carregada();
    const tM72Opcions opcions = DbParams(
        {{QStringLiteral("EmpresaFormulari"), QVariant(carregada ? Logica()->EmpresaActual() : -1)},
         {QStringLiteral("PeriodeFormulari"), QVariant(int(carregada ? PeriodeFormulari : PeriodePrincipal()))},
         {QStringLiteral("ComplementariaFormulari"), QVariant(carregada && EsComplementaria())},
         {QStringLiteral("DeclaracioDesti"), QVariant(carregada ? Logica()->NumeroActual() : 0)},
         {QStringLiteral("NomPestanyaFormulari"), QVariant(NomPestanya(PageControl))}});
    // The leading :: reaches the free function, which this method's own name would hide.
    return ::ObreImportacio(*ClasseImportacio, TagDretAccesFinestra, 0, opcions) == 1;
}

void TTXMantenimentDeclaracioAbs::Boto2LinAClick(bool parCtrl)
{
    PulsatCtrlAOperacio = parCtrl;
    // The import runs even with no return loaded; only the reload below is skipped then.
    if (!ObreImportacio() || !Carregada())
        return;
    // The row is read again first, because the editors and then the result are refreshed from it.
    Logica()->Moure(tTXMovDec_Recarrega, EditEmpresa->TextSenseFormat(), PeriodeFormulari, LlistaObj());
    LlistaAControls();
    MostraResultat();
}

void TTXMantenimentDeclaracioAbs::CopiaDeclaracioAnterior(bool parEraComplementaria, int parNumero)
{
    tM72DadesDeThread* thread = ThreadPrincipal();
    if (Declaracio.isEmpty() || !thread)
        return;
    if (!ClasseImportacio)
        ClasseImportacio = CreaImportadorModel(Declaracio);
    try {
        // Company and period stay the same and only kind and number change: with parNumero 1 and
        // parEraComplementaria false, normal return 0 fills complementary return 1.
        ClasseImportacio->ImportaDePeriode(*thread, EditEmpresa->TextSenseFormat().toInt(), PeriodeFormulari,
                                           parEraComplementaria ? tdi_ComplementariaoSustitutiva : tdi_Normal,
                                           thread->GetConnexioEmpresa(), PeriodeFormulari,
                                           tdi_ComplementariaoSustitutiva, parNumero - 1, parNumero);
    } catch (const EM72Error& error) {
        MostraError(error.Missatge());
    }
}
