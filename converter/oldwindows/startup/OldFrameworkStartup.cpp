/*
 * Brings the old framework's process-wide state up in one call and takes it down in another.
 * Start-up loads fonts and pictures, creates M61GLOB, then fills hooks and installs the window
 * sets that work beside it. Shutdown removes the later installs in reverse order and leaves
 * M61GLOB, the pictures and the fonts to the end. The local evaluator function serves a hook that
 * is filled and emptied along with the devices.
 */
#include "OldFrameworkStartup.h"

#include "Avaluador.h"
#include "CompanyWindows.h"
#include "CurrentFrameworkBridge.h"
#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61EDITC.h"
#include "M61TPV.h"
#include "M61Edit.h"
#include "M61TESTEF.h"
#include "M61VGLOB.h"
#include "OldCorrespondenceInstall.h"
#include "OldControlsInstall.h"
#include "OldDesignerInstall.h"
#include "OldDevicesInstall.h"
#include "OldHelpViewerInstall.h"
#include "OldMacrosInstall.h"
#include "OldMaintenanceInstall.h"
#include "OldReportsInstall.h"
#include "OldSearchInstall.h"
#include "OldServicesInstall.h"
#include "OperationInProgress.h"
#include "PlatformPatches.h"
#include "TM61FDLG.h"
#include "ValorAval.h"
#include "WindowRoutines.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A point-of-sale device's expression on the old report evaluator: the device's reading stands
// for its identifier as a value; an expression that does not evaluate types nothing.
QString AvaluaExpressioDispositiuAntic(const QString& parExpressio, const QString& parNomLectura,
                                       const QString& parLectura)
{
    try {
        TAvaluadorBasic avaluador;
        // The reading is bound before the evaluation and as text, so a reading of 12 enters as
        // "12", not as a number. An empty name binds nothing and the reading is ignored.
        if (!parNomLectura.isEmpty())
            avaluador.DefineixVariable(parNomLectura, TValorAval::Text(parLectura));
        avaluador.SetFormula(parExpressio);
        avaluador.Avalua();
        return avaluador.Resultat().ComText();
    } catch (const EM72Error&) {
        // Only EM72Error turns into an empty text; another exception type still reaches the
        // caller.
        return QString();
    }
}

}  // namespace

void InicialitzaMarcAntic(const QStringList& parArguments)
{
    m61::InstallaFontsPrograma();
    // The 16-colour choice is read straight from the arguments because M61GLOB, which holds it as
    // a flag later, does not exist yet.
    CarregaImatgesM61(DemanaImatgesColor16(parArguments));
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Without a primary screen the default QSize gives -1 for both width and height, and those are
    // the values CreaM61GLOB gets.
    const QSize mida = pantalla ? pantalla->geometry().size() : QSize();
    CreaM61GLOB(parArguments, mida.width(), mida.height());
    M61AspecteBotons.TemesActius = TemesActius();
    // M61GLOB is dereferenced from here on, so this has to stay after CreaM61GLOB.
    M61AspecteBotons.Color16 = M61GLOB->Indicadors & kIndColor16;
    OnTractaTeclaControl = TractaTeclaControl;
    InstallaTraduccioFinestres();
    InstallaDialegMissatges();
    InstallaFinestresVerificacio();
    InstallaFinestresEmpresa();
    InstallaAjudaFinestres();
    M61GLOB->OnExecutaAmbFinestraProces = [](int parTitol, int parMissatge, bool parAmbCancelar,
                                             const std::function<void()>& parOperacio) {
        // The inner lambda drops the window it is handed and holds the operation by reference, so
        // it must not be kept beyond this call.
        return ExecutaAmbFinestraProces(parTitol, parMissatge, parAmbCancelar, [&parOperacio](TM61OENPRF&) { parOperacio(); });
    };
    TM61Edit::OnObreCalendari = MostraCalendariEdit;
    InstallaControlsAntics();
    InstallaCerquesAntigues();
    InstallaServeisAntics();
    InstallaMacrosAntics();
    InstallaDispositiusAntics();
    OnAvaluaExpressioDispositiu = AvaluaExpressioDispositiuAntic;
    InstallaVisorAjudaAntic();
    InstallaMantenimentAntic();
    InstallaInformesAntics();
    InstallaDissenyadorAntic();
    InstallaCorrespondenciaAntiga();
}

void FinalitzaMarcAntic()
{
    TreuCorrespondenciaAntiga();
    TreuDissenyadorAntic();
    TreuInformesAntics();
    TreuMantenimentAntic();
    TreuVisorAjudaAntic();
    // Emptied before the devices go, the reverse of start-up, where it is filled just after them.
    OnAvaluaExpressioDispositiu = nullptr;
    TreuDispositiusAntics();
    TreuMacrosAntics();
    TreuServeisAntics();
    TreuCerquesAntigues();
    TreuControlsAntics();
    OnTractaTeclaControl = nullptr;
    TM61Edit::OnObreCalendari = nullptr;
    AlliberaM61GLOB();
    AlliberaImatgesM61();
    m61::TreuFontsPrograma();
}
