#include "ReportPreviewDesktop.h"

#include "Llistats.Motor.Document.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "PreviewInstall.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

bool gInstallada = false;
// The document of the run's preview being shown, for the window's services.
const tLLDocument* gDocumentMostrat = nullptr;

tLMostrarPautat pautatFinestra(tM72PautatPreview parPautat)
{
    switch (parPautat) {
    case tM72PautatPreview::Si:
        return t_pautatPreviewSi;
    case tM72PautatPreview::Desactivat:
        return t_pautatPreviewDesactivat;
    case tM72PautatPreview::No:
        break;
    }
    return t_pautatPreviewNo;
}

QWidget* parePreview()
{
    if (GLOB())
        if (auto* principal = qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()))
            return principal;
    return QApplication::activeWindow();
}

}  // namespace

tM72PreviewFinestra::tM72PreviewFinestra(QWidget* parPare)
    : fFinestra(CreaFinestraPreview(parPare, nullptr, nullptr, t_pautatPreviewNo))
{
    // The window has no size of its own: a page wants the whole screen.
    fFinestra->setWindowState(Qt::WindowMaximized);
}

tM72PreviewFinestra::~tM72PreviewFinestra()
{
    delete fFinestra.data();
}

tLLImpressora* tM72PreviewFinestra::Impressora()
{
    return fFinestra ? &fFinestra->Impressora() : nullptr;
}

void tM72PreviewFinestra::PosaDocument(std::unique_ptr<tLLDocument> parDocument)
{
    fDocument = std::move(parDocument);
    if (fFinestra)
        fFinestra->PosaDocument(fDocument.get());
}

tLLDocument* tM72PreviewFinestra::Document()
{
    return fDocument.get();
}

std::unique_ptr<tLLDocument> tM72PreviewFinestra::TreuDocument()
{
    if (fFinestra)
        fFinestra->PosaDocument(nullptr);
    return std::move(fDocument);
}

void tM72PreviewFinestra::PosaMostrarPautat(tM72PautatPreview parPautat)
{
    if (fFinestra)
        fFinestra->MostrarPautat = pautatFinestra(parPautat);
}

int tM72PreviewFinestra::ShowModalInicial()
{
    const QScopedValueRollback<const tLLDocument*> mostrat(gDocumentMostrat, fDocument.get());
    return fFinestra ? fFinestra->ShowModalInicial() : cResultatPreviewTancat;
}

int tM72PreviewFinestra::ShowModal()
{
    if (!fFinestra)
        return cResultatPreviewTancat;
    const QScopedValueRollback<const tLLDocument*> mostrat(gDocumentMostrat, fDocument.get());
    // The window takes the keys again while shown; closing drops its filter.
    qApp->installEventFilter(fFinestra.data());
    return fFinestra->exec();
}

void InstallaPreviewLlistats()
{
    tM72HooksLlista hooks = HooksLlista();
    hooks.CreaPreview = [](const tM72LISRDef&) -> std::unique_ptr<tM72PreviewLlista> {
        return std::make_unique<tM72PreviewFinestra>(parePreview());
    };
    PosaHooksLlista(hooks);
    gInstallada = true;
}

bool PreviewLlistatsInstallada()
{
    return gInstallada;
}

tLLServeisPreview ServeisPreviewExecucio()
{
    tLLServeisPreview serveis;
    serveis.ExecutaDocument = [](tLLDocument* parDocument, tLLDestiDesDePreview parDesti, tM72Printer* parImpressora) {
        if (!parDocument)
            return;
        tM72Opcions opcions = parDocument->Opcions;
        tM72DestiLlista desti =
            parDesti == tLLDestiDesDePreview::Exporta ? tM72DestiLlistaExporta : tM72DestiLlistaImpressora;
        // The definition that ran the document runs it again, so that its own steps (its Previ,
        // its conditions, its scratch tables) are there for the report as in the preview.
        const auto* definicio = dynamic_cast<const tM72LISRDef*>(parDocument->ClasseDefLlista.get());
        const tM72LISRDef senseDefinicio;
        (definicio ? *definicio : senseDefinicio).ExecutaDocument(desti, opcions, parImpressora);
    };
    // The links of a message page save or open its attachments.
    serveis.ExtreuFitxerAdjunt = ExtreuFitxerAdjunt;
    // Sending by e-mail or fax needs the correspondence hook.
    serveis.PotEnviarCorreu = [] { return static_cast<bool>(HooksLlista().Envia); };
    // "Definir" hands the document to the report designer, never when the user's rights forbid
    // redesigning the report (whatever keys are held).
    serveis.PotDefinirLlistat = [] {
        return HooksLlista().ObreGenerador && !(gDocumentMostrat && DefinirProhibitPerDrets(gDocumentMostrat->Opcions));
    };
    return serveis;
}
