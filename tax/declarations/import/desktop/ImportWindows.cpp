/*
 * Connects the import code to the desktop by storing lambdas in the shared EntornImportacio()
 * object, which turn its callbacks into message boxes, progress updates, event processing and the
 * error list. The lambdas capture nothing and look up the progress window on each call, so they
 * can be installed before any window exists. ObreImportacio is separate: it builds the dialog
 * around one importer and returns its modal result.
 */
#include "ImportWindows.h"

#include "M72.TrarF.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "TX.ImportacioGermans.h"
#include "TX.LlistatErrorImportacio.h"
#include "TX.ProcesImportacio.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "PassiveControls.h"

namespace {

// The progress window of the running process, when it is on screen.
TM72OENPRF* Finestra()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    // A window that exists but is hidden counts as none, so the callbacks that go through here
    // leave it alone.
    return finestra && EsVisibleOperacioEnProces() ? finestra : nullptr;
}

}  // namespace

void InstallaEntornImportacio()
{
    tTXEntornImportacio& e = EntornImportacio();
    e.Avis = [](const QString& parText) { MissatgeDlgText(parText, mtWarning, mbOK, 0, 100, mbdOK); };
    e.HiHaProgres = [] { return Finestra() != nullptr; };
    e.ProgresMaxim = [](int parMaxim) {
        if (TM72OENPRF* finestra = Finestra()) {
            finestra->ProgressBar->setRange(0, parMaxim);
            finestra->ProgressBar->setValue(0);
            finestra->MostraProgressBar();
        }
    };
    e.ProgresAvanca = [] {
        // The bar itself must be visible too: it advances only after ProgresMaxim has shown it.
        if (TM72OENPRF* finestra = Finestra(); finestra && finestra->ProgressBar->isVisible())
            finestra->ProgressBar->setValue(finestra->ProgressBar->value() + 1);
    };
    e.ProgresText = [](const QString& parText) {
        if (TM72OENPRF* finestra = Finestra())
            finestra->Texto->setText(parText);
    };
    e.Cancelat = [] {
        // Asks for the window directly and not through Finestra, so a pressed cancel is still
        // reported while the window is hidden.
        TM72OENPRF* finestra = OperacioEnProcesActual();
        return finestra && finestra->PolsatCancelar;
    };
    e.AmagaProgres = [] { AmagaOperacioEnProces(); };
    e.ProcessaMissatges = [] { QCoreApplication::processEvents(); };
    e.MostraLlistaErrors = [](const QString& parModel, tTXErrorsImportacio& parErrors) {
        tTXLlistatErrorImportacioDeclaracio::MostraLlistaErrors(parModel, parErrors);
    };
}

void InstallaImportacionsDeclaracions()
{
    InstallaEsquemesGermans();
    InstallaEntornImportacio();
}

bool ImportacionsDeclaracionsInstallades()
{
    const tTXEntornImportacio& e = EntornImportacio();
    return e.Avis && e.HiHaProgres && e.Cancelat && e.ProcessaMissatges && e.MostraLlistaErrors && DonaEsquemaGerma(QStringLiteral("LG"))
           && DonaEsquemaGerma(QStringLiteral("KV")) && DonaEsquemaGerma(QStringLiteral("PY"));
}

int ObreImportacio(const tTXProcessosImportacio& parImportador, int parNumCaption, int parHelpContext,
                   const tM72Opcions& parOpcions)
{
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(parNumCaption, tM72Opcions()));
    auto* definicio = new tTXProcesImportacio(parImportador, finestra.get());
    // The answers stay local; the caller learns only the modal result.
    tM72Opcions respostes;
    return ExecutaDialegTractament(finestra.get(), definicio, parNumCaption, parHelpContext, respostes, parOpcions);
}
