/*
 * Binds the report run's hooks to the desktop's windows and printers through small functions and
 * lambdas. The installer works on a copy of the current hook set, so hooks it does not assign keep
 * their value, and the run sees the new ones once the copy is handed back. The printer hooks
 * receive the engine's base type and act only when a cast shows a tM72Printer behind it.
 */
#include "ReportRunDesktop.h"

#include "M72.Defs.Impressores.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.PreguntaIntervalPagines.h"
#include "M72.TrarF.h"
#include "M72.Finestres.Llistats.h"
#include "M72.FinestresDef.Llista.h"
#include "MainWindowReportGroups.h"
#include "MainWindowReports.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "ReportPrinting.h"
#include "ReportRunHooks.h"

#include <QApplication>

namespace {

bool gExecucioInstallada = false;

std::unique_ptr<tLLImpressora> creaImpressora(const tM72ImpressoraUsuari& parUsuari)
{
    // The printer is chosen before its bin and colour are set. Bin 0 selects none, and colour is
    // touched only when the user fixed it and the printer supports it.
    auto impressora = std::make_unique<tM72Printer>();
    impressora->ActivaImpressora(parUsuari.Nom);
    if (parUsuari.Safata != 0)
        impressora->SelectPaperBin(parUsuari.Safata);
    if (parUsuari.FixaColor && impressora->SoportaColor())
        impressora->ActivaColor(parUsuari.Color);
    return impressora;
}

bool esImpressora(tLLImpressora* parImpressora, const QString& parNom)
{
    auto* impressora = dynamic_cast<tM72Printer*>(parImpressora);
    // Matches by index: the object looks the name up itself and compares the result with its
    // current one. Null or another printer type gives false.
    return impressora && impressora->PrinterIndex() == impressora->BuscaPrinterIndexImpressora(parNom);
}

QString preguntaInterval()
{
    tM72Opcions respostes;
    // Any dialog result other than 1 gives "#" in place of an interval, and the answers are not
    // read.
    if (ObreDialegTractament<tM72PreguntaIntervalPaginesCorrespondencia>(1044, 23120, respostes, tM72Opcions()) != 1)
        return QStringLiteral("#");
    return IntervalDeRespostes(respostes);
}

}  // namespace

void InstallaExecucioLlistats(tM72GLOB& parGlob)
{
    tM72HooksLlista hooks = HooksLlista();
    hooks.CreaImpressora = creaImpressora;
    hooks.EsImpressora = esImpressora;
    hooks.CopiaCaracteristiques = [](tLLImpressora* parDesti, tLLImpressora* parOrigen) {
        auto* desti = dynamic_cast<tM72Printer*>(parDesti);
        auto* origen = dynamic_cast<tM72Printer*>(parOrigen);
        if (desti && origen)
            desti->CopiaCaracteristiques(*origen);
    };
    hooks.Cua = [] { return CuaImpressio(); };
    hooks.ExecutaAmbOperacioEnProces = [](const QString& parTitol, int parText, bool parPermetCancelar,
                                          const std::function<void()>& parFeina) {
        // parFeina is captured by reference, so it has to run before this call returns.
        ExecutaAmbOperacioEnProces(parTitol, parText, parPermetCancelar, [&parFeina](TM72OENPRF*) { parFeina(); });
    };
    hooks.AmagaOperacioEnProces = [] { AmagaOperacioEnProces(); };
    hooks.HiHaOperacioEnProces = [] { return OperacioEnProcesActual() != nullptr; };
    hooks.OperacioCancelada = [] {
        TM72OENPRF* finestra = OperacioEnProcesActual();
        return finestra && finestra->PolsatCancelar;
    };
    hooks.PosaTextOperacio = [](const QString& parText) {
        if (TM72OENPRF* finestra = OperacioEnProcesActual())
            finestra->Texto->setText(parText);
        // Runs even without a progress window. Pending events, such as a click on cancel, are
        // handled inside this call, so other code can run before it returns.
        QCoreApplication::processEvents();
    };
    hooks.MissatgeInformacio = [](int parText) { MissatgeDlgNum(parText, mtInformation, mbOK, 0, 100, mbdOK); };
    hooks.MissatgeError = [](const QString& parText) { MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK); };
    hooks.CtrlPremut = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
    hooks.PreguntaIntervalPagines = preguntaInterval;
    // Keeps a reference to parGlob, which must outlive the installed hook. postEvent takes
    // ownership of the message and returns before it is handled.
    hooks.PostaAFormulariPrincipal = [&parGlob](int parMissatge) {
        if (QObject* principal = parGlob.FormulariPrincipal())
            QCoreApplication::postEvent(principal, new tM72Missatge(parMissatge));
    };
    PosaHooksLlista(hooks);
    OnContinuaPreviewAnterior = [] { tM72LISRDef::ContinuaPreviewAnterior(); };
    OnObreGrupLlistes = ObreGrupLlistesRegistrat;
    gExecucioInstallada = true;
}

bool ExecucioLlistatsInstallada()
{
    return gExecucioInstallada;
}
