// The process-wide hooks and service objects that the framework and the logic halves call,
// after Taxora7's own start-up in this process (offscreen, 1024x768), on embedded Firebird or,
// with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: each one that the start-up or
// the main window installs is there. A change that adds such a hook adds its row here. The
// pending-mail check that the start-up's log-in asks for runs once the main window has painted.

#include "ProgramTestSupport.h"

#include "BarcodeItem.h"
#include "CopiaSeguretatEnviament.h"
#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "DesignerFiles.h"
#include "ExportOutputs.h"
#include "FilingRecordHelpers.h"
#include "ImageItem.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.HintAPreview.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.MantenimentR_B.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.Operacions.InstaladorServidor.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.TransformarEmpreses.h"
#include "MaintenanceLogic.h"
#include "MaintenanceWindow.h"
#include "MainWindowMessages.h"
#include "MainWindowReportGroups.h"
#include "MainWindowReports.h"
#include "MergeQuestions.h"
#include "PreviewFieldHints.h"
#include "ProgramStartup.h"
#include "ReportPrinting.h"
#include "ReportRunHooks.h"
#include "SearchDispatcher.h"
#include "SII.Dialegs.h"
#include "SII.Manteniment.DialegEsborrar.h"
#include "SII.Tractaments.Manteniment.ExportacioDialeg.h"
#include "Spooler.h"
#include "TaxMainWindow.h"
#include "TX.Declaracio130.h"
#include "TX.FinestresInformatives.h"
#include "TX.Importacio111.h"
#include "TX.Processos.Declaracio340.Importacio.h"
#include "TX.ProcessosImportacio.h"
#include "TX.ProcessosImportacioLEDGA.h"
#include "TX.ProcessosImportacioModuls131.h"
#include "TX.Valida.Comu.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace programtest;

namespace {

// Calls parFuncio with each event of parObjecte while it lives.
class FiltreEsdeveniments final : public QObject {
public:
    // Stores the raw pointer and registers itself, so one object pairs installation with removal.
    // The callback is moved in and kept for the filter's whole life. Whatever it captures by
    // reference has to be declared before the filter, because locals are destroyed in reverse
    // order.
    FiltreEsdeveniments(QObject* parObjecte, std::function<void(QEvent*)> parFuncio)
        : fObjecte(parObjecte), fFuncio(std::move(parFuncio))
    {
        // Qt offers an event to an object's filters before the object handles it, and the filter
        // must live in the same thread as the watched object.
        fObjecte->installEventFilter(this);
    }
    // The removal goes through fObjecte, so the watched object has to outlive this filter.
    // Removing it here also means that no later event can reach a callback whose captured locals
    // have gone out of scope.
    ~FiltreEsdeveniments() override { fObjecte->removeEventFilter(this); }

protected:
    // Runs before the watched object reacts to the event. For a paint event the callback therefore
    // sees the state just before the window draws itself, which is the moment the mail check test
    // measures.
    bool eventFilter(QObject*, QEvent* parEvent) override
    {
        fFuncio(parEvent);
        // False passes the event on to the window. Returning true would swallow it: the window
        // would never be painted, and whatever waits for that paint would not happen.
        return false;
    }

private:
    // Not owned: the filter neither creates nor deletes the object it watches.
    QObject* fObjecte;
    // Receives every type of event without selection, so the callback itself has to test the type.
    std::function<void(QEvent*)> fFuncio;
};

}  // namespace

namespace {

// One row of the table: the text a failure prints, and a yes or no taken when the row is built.
// The flag is a snapshot, so a hook installed after GanxosDelProces() returns does not change it.
struct tGanxo {
    // Keeps the pointer and copies no text. The rows use string literals, which last as long as
    // the program; a temporary string here would dangle once the table is returned.
    const char* Nom;
    // Tells that something is installed, not that it works: no hook in the table is called, since
    // calling many of them would open a dialog or start a job.
    bool Posat;
};

// Read after the start-up, so that every row reports what the running program has.
std::vector<tGanxo> GanxosDelProces()
{
    // The structures are bound to const references, which keeps the rows short and makes it plain
    // that the table reads them without changing them.
    const tM72GLOB& glob = Glob();
    const tM72HooksLlista& llista = HooksLlista();
    const tLLServeisPreview& preview = ServeisPreview();
    const tTXServeisObreHint& hints = ServeisObreHintTX();
    const tTXEntornImportacio& importacio = EntornImportacio();
    const tM72EntornTransformarEmpreses& transformacio = EntornTransformarEmpreses();
    const tM72ConfiguracioContext& context = ConfiguracioContext();
    const tM72ConfiguracioDretsAcces& drets = ConfiguracioDretsAcces();
    const tSIIDialegs& sii = DialegsSII();
    const tLLFabricaExportacions& exportacions = FabricaExportacions();
    // Each row names the expression it tests, so a failure points straight at the slot that is
    // empty. Rows that reach through a pointer test the pointer first: without a print queue, its
    // own row and the five rows of its hooks report false instead of crashing the program, and the
    // row of the pending-mail check does the same with Principal(). The company table hooks appear
    // under ConfiguracioContext() and again under tM72GLOB because each place holds its own slot,
    // and one can be set while the other is empty.
    return {
        // Database layer: questions, messages, progress, data versions, the main user's values.
        {"OnValorUsuariPrincipal", bool(OnValorUsuariPrincipal)},
        {"OnTransformaVersioDades", bool(OnTransformaVersioDades)},
        {"OnPreguntaBD", bool(OnPreguntaBD)},
        {"OnMissatgeBD", bool(OnMissatgeBD)},
        {"OnProgresBD", bool(OnProgresBD)},
        {"OnPasCreacioEmpresa", bool(OnPasCreacioEmpresa)},
        {"ConfiguracioContext().FormulariPrincipal", context.FormulariPrincipal != nullptr},
        {"ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa", context.OnInicialitzaDefinicioTaulesEmpresa != nullptr},
        {"ConfiguracioContext().OnInicialitzaTaulesEmpresa", context.OnInicialitzaTaulesEmpresa != nullptr},
        // The global object.
        {"tM72GLOB::OnInicialitzaDefinicioTaulesEmpresa", glob.OnInicialitzaDefinicioTaulesEmpresa() != nullptr},
        {"tM72GLOB::OnInicialitzaTaulesEmpresa", glob.OnInicialitzaTaulesEmpresa() != nullptr},
        {"tM72GLOB::OnDonaDretAccesDepenentEmpresa", bool(glob.OnDonaDretAccesDepenentEmpresa())},
        {"tM72GLOB::OnInicialitzaPartConstantsDretsAcces", bool(glob.OnInicialitzaPartConstantsDretsAcces)},
        {"tM72GLOB::OnDefineixDretsAccesFramework", bool(glob.OnDefineixDretsAccesFramework)},
        {"tM72GLOB::OnDialegIdentificacio", bool(glob.OnDialegIdentificacio)},
        {"tM72GLOB::OnAplicaColorsFinestres", bool(glob.OnAplicaColorsFinestres)},
        {"tM72GLOB::OnDemanaPrimeraClau", bool(glob.OnDemanaPrimeraClau)},
        {"tM72GLOB::OnDemanaClauUsuari", bool(glob.OnDemanaClauUsuari)},
        {"tM72GLOB::OnMostraAvis", bool(glob.OnMostraAvis)},
        {"tM72GLOB::OnCarregaIconesiShortCuts", bool(glob.OnCarregaIconesiShortCuts)},
        {"tM72GLOB::OnDonaInfoPantalles", bool(glob.OnDonaInfoPantalles)},
        {"tM72GLOB::OnPosaPosicioFinestraPrincipal", bool(glob.OnPosaPosicioFinestraPrincipal)},
        {"tM72GLOB::OnPosaPosicioAjuda", bool(glob.OnPosaPosicioAjuda)},
        {"tM72GLOB::OnDonaDocumentsCuaImpressio", bool(glob.OnDonaDocumentsCuaImpressio)},
        // The print queue's own hooks: its printer copies, dialog, notice, main-thread runner and
        // the failed job's message.
        {"CuaImpressio()", CuaImpressio() != nullptr},
        {"CuaImpressio()->Hooks.CopiaImpressora", CuaImpressio() && bool(CuaImpressio()->Hooks.CopiaImpressora)},
        {"CuaImpressio()->Hooks.DialegImpressio", CuaImpressio() && bool(CuaImpressio()->Hooks.DialegImpressio)},
        {"CuaImpressio()->Hooks.Notifica", CuaImpressio() && bool(CuaImpressio()->Hooks.Notifica)},
        {"CuaImpressio()->Hooks.ExecutaAPrimerThread", CuaImpressio() && bool(CuaImpressio()->Hooks.ExecutaAPrimerThread)},
        {"CuaImpressio()->Hooks.AvisaError", CuaImpressio() && bool(CuaImpressio()->Hooks.AvisaError)},
        {"tM72GLOB::OnCorrespondencia_ObteLangDestinatarisSerie", bool(glob.OnCorrespondencia_ObteLangDestinatarisSerie)},
        {"tM72GLOB::OnCorrespondencia_PreparaEnviamentSerie", bool(glob.OnCorrespondencia_PreparaEnviamentSerie)},
        {"tM72GLOB::OnCorrespondencia_DonaTaulesBuscar", bool(glob.OnCorrespondencia_DonaTaulesBuscar)},
        {"tM72GLOB::OnCorrespondencia_DonaClasseLlistatMerge", bool(glob.OnCorrespondencia_DonaClasseLlistatMerge)},
        // Access rights.
        {"ConfiguracioDretsAcces().EsSupervisor", bool(drets.EsSupervisor)},
        {"ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa", bool(drets.OnDonaDretAccesDepenentEmpresa)},
        {"ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal", bool(drets.OnDonaControlsFinestraPrincipal)},
        // The main window's messages, texts, report groups and frozen previews.
        {"OnEnviaMissatgePrincipal", bool(OnEnviaMissatgePrincipal)},
        {"OnTextMissatge", bool(OnTextMissatge)},
        {"OnContinuaPreviewAnterior", bool(OnContinuaPreviewAnterior)},
        {"OnObreGrupLlistes", bool(OnObreGrupLlistes)},
        {"OnObreLlistaCongeladaPreview", bool(OnObreLlistaCongeladaPreview)},
        // Maintenance windows: extra fields' texts, look-ups, attachments following a new code.
        {"OnTextIdiomaCampsExtra", bool(OnTextIdiomaCampsExtra)},
        {"OnConfiguraBuscarPrograma", bool(OnConfiguraBuscarPrograma)},
        {"OnMouAnnexosRegistre", bool(OnMouAnnexosRegistre)},
        {"OnCopiaAnnexosRegistre", bool(OnCopiaAnnexosRegistre)},
        {"OnMostraAnnexosRegistre", bool(OnMostraAnnexosRegistre)},
        {"OnObreDissenyCampsExtra", bool(OnObreDissenyCampsExtra)},
        {"OnObreLlistaEdGlo", bool(OnObreLlistaEdGlo)},
        {"OnObreLlistaEmpreses", bool(OnObreLlistaEmpreses)},
        {"OnEsborraAnnexosRegistre", bool(OnEsborraAnnexosRegistre)},
        {"OnCarregaImatgeAnnex", bool(OnCarregaImatgeAnnex)},
        {"OnCarregaImatgesAnnex", bool(OnCarregaImatgesAnnex)},
        {"OnImatgeVariable", bool(OnImatgeVariable)},
        {"EntornTransformarEmpreses().Pregunta", bool(transformacio.Pregunta)},
        {"EntornTransformarEmpreses().Informa", bool(transformacio.Informa)},
        {"EntornTransformarEmpreses().Visible", bool(transformacio.Visible)},
        {"EntornTransformarEmpreses().IniciaProgres", bool(transformacio.IniciaProgres)},
        {"EntornTransformarEmpreses().Progres", bool(transformacio.Progres)},
        // Report engine: evaluator, data, pictures, barcodes, export outputs.
        {"OnInicialitzaAvaluadorInforme", bool(OnInicialitzaAvaluadorInforme)},
        {"OnObreDadesInforme", bool(OnObreDadesInforme)},
        {"OnHintPreviewFormula", bool(OnHintPreviewFormula)},
        {"OnDibuixaMetafile", bool(OnDibuixaMetafile)},
        {"OnGeneraCodiBarres", bool(OnGeneraCodiBarres)},
        {"FabricaExportacions().PDF", bool(exportacions.PDF)},
        {"FabricaExportacions().LlibreCalcul", bool(exportacions.LlibreCalcul)},
        // Report runs.
        {"HooksLlista().CreaPreview", bool(llista.CreaPreview)},
        {"HooksLlista().CreaImpressora", bool(llista.CreaImpressora)},
        {"HooksLlista().EsImpressora", bool(llista.EsImpressora)},
        {"HooksLlista().CopiaCaracteristiques", bool(llista.CopiaCaracteristiques)},
        {"HooksLlista().Cua", bool(llista.Cua)},
        {"HooksLlista().ExecutaAmbOperacioEnProces", bool(llista.ExecutaAmbOperacioEnProces)},
        {"HooksLlista().AmagaOperacioEnProces", bool(llista.AmagaOperacioEnProces)},
        {"HooksLlista().HiHaOperacioEnProces", bool(llista.HiHaOperacioEnProces)},
        {"HooksLlista().OperacioCancelada", bool(llista.OperacioCancelada)},
        {"HooksLlista().PosaTextOperacio", bool(llista.PosaTextOperacio)},
        {"HooksLlista().MissatgeInformacio", bool(llista.MissatgeInformacio)},
        {"HooksLlista().MissatgeError", bool(llista.MissatgeError)},
        {"HooksLlista().CtrlPremut", bool(llista.CtrlPremut)},
        {"HooksLlista().PreguntaIntervalPagines", bool(llista.PreguntaIntervalPagines)},
        {"HooksLlista().PostaAFormulariPrincipal", bool(llista.PostaAFormulariPrincipal)},
        {"HooksLlista().ObreGenerador", bool(llista.ObreGenerador)},
        {"HooksLlista().ObreConstructorExpressions", bool(llista.ObreConstructorExpressions)},
        // The print preview and the hints that lead from a preview back to a record.
        {"ServeisPreview().ExecutaDocument", bool(preview.ExecutaDocument)},
        {"ServeisPreview().PotEnviarCorreu", bool(preview.PotEnviarCorreu)},
        {"ServeisPreview().PotDefinirLlistat", bool(preview.PotDefinirLlistat)},
        {"ServeisPreview().ExtreuFitxerAdjunt", bool(preview.ExtreuFitxerAdjunt)},
        // A merge text's question fields (1906) and the date picker of the date edits (1904).
        {"OnDemanaPreguntesRTF", bool(OnDemanaPreguntesRTF)},
        {"OnObraPreguntesRTF", bool(OnObraPreguntesRTF)},
        {"OnObreCalendariPerEdit", bool(OnObreCalendariPerEdit)},
        {"OnHintAPreviewBuscaDades", bool(OnHintAPreviewBuscaDades)},
        {"OnHintAPreviewObreRegistre", bool(OnHintAPreviewObreRegistre)},
        {"OnColorClarHintTX", bool(OnColorClarHintTX)},
        {"ServeisObreHintTX().ObreFinestra", bool(hints.ObreFinestra)},
        {"ServeisObreHintTX().MostraEmpresa", bool(hints.MostraEmpresa)},
        {"ServeisObreHintTX().MostraPercepcions", bool(hints.MostraPercepcions)},
        {"ServeisObreHintTX().MostraActivitat", bool(hints.MostraActivitat)},
        {"ServeisObreHintTX().MostraDeclaracio", bool(hints.MostraDeclaracio)},
        // Returns: the main window's period, the identifier checks, the returns' own questions.
        {"OnDonaPeriodeFinestraPrincipal", bool(OnDonaPeriodeFinestraPrincipal)},
        {"OnMouPeriodeFinestraPrincipal", bool(OnMouPeriodeFinestraPrincipal)},
        {"OnPreguntaValidacio", bool(OnPreguntaValidacio)},
        {"EntornTelematic().Pregunta", bool(EntornTelematic().Pregunta)},
        {"EntornTelematic().DescarregaAdreca", bool(EntornTelematic().DescarregaAdreca)},
        {"OnPreguntaSiNo130", bool(OnPreguntaSiNo130)},
        {"OnDemanaDadesComunera130", bool(OnDemanaDadesComunera130)},
        {"OnDemanaDadesSocietat131", bool(OnDemanaDadesSocietat131)},
        {"OnDemanaOrdre340()", bool(OnDemanaOrdre340())},
        {"OnTXMostraPercepcions()", bool(OnTXMostraPercepcions())},
        // Imports from earlier periods and the sibling products.
        {"EntornImportacio().Avis", bool(importacio.Avis)},
        {"EntornImportacio().HiHaProgres", bool(importacio.HiHaProgres)},
        {"EntornImportacio().ProgresMaxim", bool(importacio.ProgresMaxim)},
        {"EntornImportacio().ProgresAvanca", bool(importacio.ProgresAvanca)},
        {"EntornImportacio().ProgresText", bool(importacio.ProgresText)},
        {"EntornImportacio().Cancelat", bool(importacio.Cancelat)},
        {"EntornImportacio().AmagaProgres", bool(importacio.AmagaProgres)},
        {"EntornImportacio().ProcessaMissatges", bool(importacio.ProcessaMissatges)},
        {"EntornImportacio().MostraLlistaErrors", bool(importacio.MostraLlistaErrors)},
        // The SII records window's dialogs.
        {"DialegsSII().Importacio", bool(sii.Importacio)},
        {"DialegsSII().Envio", bool(sii.Envio)},
        {"DialegsSII().Exportacio", bool(sii.Exportacio)},
        {"tSIIMantenimentDialegEsborrar::CtrlPremut()", bool(tSIIMantenimentDialegEsborrar::CtrlPremut())},
        {"TSIIExportacioDialeg::Interaccio()", TSIIExportacioDialeg::Interaccio() != nullptr},
        // The outgoing mail: the spooler of the main window and its pending-mail check.
        {"tM72CorrespondenciaProcessadorSpooler::OnSpoolerPrincipal", bool(tM72CorrespondenciaProcessadorSpooler::OnSpoolerPrincipal)},
        {"TM72MainF::OnTestCorrespondenciaPendent", Principal() && bool(Principal()->OnTestCorrespondenciaPendent)},
        // What the other windows hand the correspondence form: a report's PDF in the recipient's
        // language, a backup archive, a mail to the maker.
        {"HooksLlista().Envia", bool(llista.Envia)},
        {"HooksLlista().TextIdiomaDestinatari", bool(llista.TextIdiomaDestinatari)},
        {"OnLliuraCopiaCorrespondencia()", bool(OnLliuraCopiaCorrespondencia())},
        {"OnEnviaEMailFabricant", bool(OnEnviaEMailFabricant)},
        // The server's installer check at start-up, the missing modules' dialog and the previous
        // generation's converter (companies, the 111 import, reports).
        {"ServeisInici().ComprovaInstalador", bool(ServeisInici().ComprovaInstalador)},
        {"ServeisComprovaInstalador().Pregunta", bool(ServeisComprovaInstalador().Pregunta)},
        {"ServeisComprovaInstalador().Avis", bool(ServeisComprovaInstalador().Avis)},
        {"ServeisComprovaInstalador().AmagaSplash", bool(ServeisComprovaInstalador().AmagaSplash)},
        {"ServeisComprovaInstalador().ExecutaAmbOperacio", bool(ServeisComprovaInstalador().ExecutaAmbOperacio)},
        {"OnDialegModulsAbsents()", bool(OnDialegModulsAbsents())},
        {"ServeisConvertidor().ActivaPrincipal", bool(ServeisConvertidor().ActivaPrincipal)},
        {"ServeisConvertidor().DespresExecucio", bool(ServeisConvertidor().DespresExecucio)},
        {"ServeisConvertidor().Avis", bool(ServeisConvertidor().Avis)},
        {"ServeisConvertidor().ArgumentsPrograma", bool(ServeisConvertidor().ArgumentsPrograma)},
        {"ServeisConvertidor().AmbOperacioEnProces", bool(ServeisConvertidor().AmbOperacioEnProces)},
        {"OnTransformaEmpresaGeneracioAnterior()", bool(OnTransformaEmpresaGeneracioAnterior())},
        {"ExecutaConvertidorGeneracioAnterior()", bool(ExecutaConvertidorGeneracioAnterior())},
        {"ConvertidorInformeAnterior()", bool(ConvertidorInformeAnterior())},
    };
}

// Reads what the start-up left behind and installs nothing itself. The table is kept by hand, so a
// new hook without a row goes unnoticed here, and a hook that is deliberately removed needs its
// row taken out.
TEST(StartupHooksTest, EveryHookTheStartUpOrTheMainWindowInstallsIsSet)
{
    // Fatal, because part of the table is the main window's work and a long list of empty hooks
    // would hide the real cause. The table still tests Principal() for itself and does not rely on
    // this line.
    ASSERT_NE(Principal(), nullptr);
    const std::vector<tGanxo> ganxos = GanxosDelProces();
    // The expectation inside the loop is not fatal, so one run names every missing hook instead of
    // stopping at the first one.
    for (const tGanxo& ganxo : ganxos)
        EXPECT_TRUE(ganxo.Posat) << ganxo.Nom << " is not set after the program's start-up";
}

// The check opens the mail database: the window paints first, then it runs.
TEST(StartupHooksTest, TheLogInsMailCheckRunsOnceTheMainWindowHasPainted)
{
    // The main window the start-up built, borrowed here. The test shows it but does not delete it,
    // and it is left visible when the test ends.
    TTXMainF* principal = Principal();
    ASSERT_NE(principal, nullptr);
    // The test measures the first show and the first paint, which happen once per process.
    // GoogleTest runs the tests of a suite in the order they are written unless told to shuffle,
    // so a new test that shows the main window belongs after this one.
    ASSERT_FALSE(principal->isVisible()) << "no test of this program shows the main window before this one";
    // Taking the reference does not open the connection, as the next expectation confirms. The
    // same reference is read again at the first paint and at the end, so all three readings
    // concern one connection.
    DbConnection& correu = Glob().ThreadPrincipal->ConnexioCorrespondencia();
    // The starting point of the measurement: if the log-in had already opened the mail database,
    // the later change from closed to open would prove nothing.
    EXPECT_FALSE(correu.Connected());
    // Three states are needed: empty while nothing has been painted, false when the first paint
    // found the connection closed, true when it was already open. A plain bool could not tell a
    // window that never painted from one that painted in time.
    std::optional<bool> connectadaEnPintar;
    // Declared after the optional it writes to, so it is destroyed first. It watches the main
    // window alone; the paint events of its child widgets go to those widgets and do not count.
    FiltreEsdeveniments primeraPintada(principal, [&](QEvent* parEvent) {
        // The negation asks whether the optional is still empty, not whether the stored value is
        // false. For example, the first paint stores false; a second paint after the connection
        // has opened finds the optional filled and leaves the false in place.
        if (parEvent->type() == QEvent::Paint && !connectadaEnPintar)
            connectadaEnPintar = correu.Connected();
    });
    // Shown for the first time, it asks for the company.
    RespostaModal<TM72EMPLF> empresa([](TM72EMPLF* parFinestra) { parFinestra->reject(); });
    // The answer to the company dialog is prepared before the window is shown. The dialog is
    // modal, so without something to reject it the test would stand waiting for a user.
    principal->show();
    // Spins the event loop until the window system has exposed the window. Fatal, since nothing
    // below can be judged for a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    // Waits for two things, that the dialog was answered and that no modal window is left, because
    // a rejected dialog can still be active while it closes. The limit is ten seconds, but the
    // wait ends as soon as both hold.
    EXPECT_TRUE(QTest::qWaitFor([&] { return empresa.Respost() && !QApplication::activeModalWidget(); }, 10000));
    // Guards the next line: dereferencing an empty optional is undefined behaviour.
    ASSERT_TRUE(connectadaEnPintar.has_value());
    // The order under test: at the first paint the mail database was still closed, so opening it
    // did not hold back the window.
    EXPECT_FALSE(*connectadaEnPintar);
    // The check comes later from the event loop, so the test keeps the loop running instead of
    // reading once. The open connection is its evidence that the check ran: it was closed before
    // the window was shown, and the test does not open it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return correu.Connected(); }, 10000));
}

}  // namespace

// Both tests take the program as already started and neither starts it, so the start-up has to
// come before the first test. That is why the program has a main of its own that hands everything
// to ExecutaProves.
int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
