#include "ReportPrinting.h"

#include "M72.BD.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.DialegsWindows.h"
#include "M72.Defs.Impressores.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "ReportPictures.h"

#include <QApplication>
#include <QPointer>

namespace {

QPointer<tM72CuaImpressio> gCua;

bool dialegImpressio(tLLImpressora* parImpressora, int& parDe, int& parA, bool& parRang)
{
    auto* printer = dynamic_cast<tM72Printer*>(parImpressora);
    if (!printer)
        return false;
    TM72PrintDialog dialog;
    dialog.Impressora = printer;
    dialog.FromPage = parDe;
    dialog.ToPage = parA;
    dialog.MinPage = 1;
    dialog.MaxPage = 1000000;
    dialog.PrintRange = prAllPages;
    dialog.Options = poPageNums;
    if (!dialog.Execute(QApplication::activeWindow()))
        return false;
    parRang = dialog.PrintRange == prPageNums;
    parDe = dialog.FromPage;
    parA = dialog.ToPage;
    // The user may have picked another printer.
    printer->RefrescaCaches();
    return true;
}

// The workers are waited for and every job freed while the application object can still
// deliver their calls and their ends.
void TancaCuaImpressio()
{
    delete gCua.data();
}

}  // namespace

tM72CuaImpressio* CuaImpressio()
{
    return gCua;
}

void InstallaImpressioInformes(tM72GLOB& parGlob)
{
    InstallaDibuixosInforme();
    if (gCua)
        return;
    auto* cua = new tM72CuaImpressio(QCoreApplication::instance());
    gCua = cua;
    cua->Hooks.CopiaImpressora = [](tLLImpressora* parOrigen) -> tLLImpressora* {
        auto* printer = new tM72Printer;
        if (auto* origin = dynamic_cast<tM72Printer*>(parOrigen))
            printer->CopiaCaracteristiques(*origin);
        return printer;
    };
    cua->Hooks.DialegImpressio = dialegImpressio;
    cua->Hooks.Notifica = [] {
        // Posted: the main window rebuilds its print-queue window when it gets to it. The
        // program's state may already be gone while the last worker ends.
        tM72GLOB* glob = GLOB();
        if (QObject* main = glob ? glob->FormulariPrincipal() : nullptr)
            QCoreApplication::postEvent(main, new tM72Missatge(cMissatgeRefrescaCuaImpressio));
    };
    cua->Hooks.ExecutaAPrimerThread = [](const std::function<void()>& parFeina) {
        ExecutaAmbOperacioEnProces(QString(), 111, false, [&parFeina](TM72OENPRF*) { parFeina(); });
    };
    cua->Hooks.AvisaError = [](const QString& parDescripcio, const QString& parMissatge) {
        MissatgeDlg(parDescripcio + QStringLiteral("\\xd") + parMissatge, mtError, mbOK, 0, QString(), mbdOK);
    };
    parGlob.OnDonaDocumentsCuaImpressio = [] { return gCua ? gCua->Count() : 0; };
    // When the event loop ends, or else (a program that ends without running it) as the
    // application object starts to go.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, TancaCuaImpressio);
    qAddPostRoutine(TancaCuaImpressio);
}
