#include "OldFrameworkStartup.h"

#include "CompanyWindows.h"
#include "CurrentFrameworkBridge.h"
#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61EDITC.h"
#include "M61Edit.h"
#include "M61TESTEF.h"
#include "M61VGLOB.h"
#include "OldControlsInstall.h"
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
#include "WindowRoutines.h"

#include <QGuiApplication>
#include <QScreen>

void InicialitzaMarcAntic(const QStringList& parArguments)
{
    m61::InstallaFontsPrograma();
    CarregaImatgesM61(DemanaImatgesColor16(parArguments));
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize mida = pantalla ? pantalla->geometry().size() : QSize();
    CreaM61GLOB(parArguments, mida.width(), mida.height());
    M61AspecteBotons.TemesActius = TemesActius();
    M61AspecteBotons.Color16 = M61GLOB->Indicadors & kIndColor16;
    OnTractaTeclaControl = TractaTeclaControl;
    InstallaTraduccioFinestres();
    InstallaDialegMissatges();
    InstallaFinestresVerificacio();
    InstallaFinestresEmpresa();
    InstallaAjudaFinestres();
    M61GLOB->OnExecutaAmbFinestraProces = [](int parTitol, int parMissatge, bool parAmbCancelar,
                                             const std::function<void()>& parOperacio) {
        return ExecutaAmbFinestraProces(parTitol, parMissatge, parAmbCancelar, [&parOperacio](TM61OENPRF&) { parOperacio(); });
    };
    TM61Edit::OnObreCalendari = MostraCalendariEdit;
    InstallaControlsAntics();
    InstallaCerquesAntigues();
    InstallaServeisAntics();
    InstallaMacrosAntics();
    InstallaDispositiusAntics();
    InstallaVisorAjudaAntic();
    InstallaMantenimentAntic();
    InstallaInformesAntics();
}

void FinalitzaMarcAntic()
{
    TreuInformesAntics();
    TreuMantenimentAntic();
    TreuVisorAjudaAntic();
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
