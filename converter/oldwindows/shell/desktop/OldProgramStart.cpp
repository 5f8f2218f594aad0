// The old program's start: its main window, the log-in, the user's company, the window shown.

#include "OldProgramStart.h"

#include "CompanyYearCreation.h"
#include "M61AGE.h"
#include "M61ERR.h"
#include "M61IDUS.h"
#include "M61MACRO.Tecles.h"
#include "M61Main.h"
#include "M61CTTAU.h"
#include "InstanceMarkers.h"
#include "M61Impressores.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Impressores.h"
#include "StartupChecks.h"
#include "UserSettings.h"
#include "UserToolButtons.h"
#include "UsersFile.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QEventLoop>
#include <QPointer>
#include <QStatusBar>

namespace {

// Brings the program up and keeps it running until its main window is destroyed.
// InstallaAplicacioUsuari fills the hooks of M61FinestraUsuari, through which the user code
// reaches the main window, and the small functions here are the targets of some of them.
// ArrencaProgramaAntic then creates the window, logs the user in, takes the user's marker, opens
// the company and shows the window. The marker is a single shared table that must be replaced when
// the user changes and deleted when the window goes.
void MostraNomUsuariPrincipal(const QString& parNom)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    for (QStatusBar* barra : principal->findChildren<QStatusBar*>(QStringLiteral("StatusBar1"))) {
        const QList<QLabel*> panells = barra->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (panells.isEmpty())
            barra->showMessage(parNom);
        else
            panells.first()->setText(parNom);
    }
}

// Triggers the first enabled and visible action with this Tag and stops there; false means none
// was usable. An action without the property reads as 0, so tag 0 would match it.
bool ClicaMenuPrincipal(int parTag)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return false;
    for (QAction* accio : principal->findChildren<QAction*>())
        if (accio->property("Tag").toInt() == parTag && accio->isEnabled() && accio->isVisible()) {
            accio->trigger();
            return true;
        }
    return false;
}

void ExecutaIconaInicialPrincipal()
{
    if (auto* boto = qobject_cast<QAbstractButton*>(M61GLOB->BotoInicial); boto && boto->isEnabled())
        boto->click();
}

// The logged-in user's instance marker, held while the program runs and deleted when it ends.
std::unique_ptr<TM61Taula>& MarcaUsuariPrograma()
{
    // Created on first use and returned by reference, so callers can replace or empty the one
    // marker.
    static std::unique_ptr<TM61Taula> marca;
    return marca;
}

}  // namespace

void CanviaMarcaUsuariPrograma()
{
    std::unique_ptr<TM61Taula>& marca = MarcaUsuariPrograma();
    // The previous user's marker goes before the new one is created. The new name comes from
    // LletraUsuari, so that must already hold the new user's letter.
    EsborraDBFTaula(marca.get());
    marca.reset();
    CreaTaulaVIR(QString(M61GLOB->LletraUsuari), marca);
}

void InstallaAplicacioUsuari()
{
    M61FinestraUsuari.CarregaImpressores = [](TM61Taula& parUsuaris) {
        const QStringList impressores = ServeiImpressoresSistema()->Impressores();
        PosaDefImpressora(0, parUsuaris, impressores);
        PosaDefImpressora(1, parUsuaris, impressores);
    };
    M61FinestraUsuari.NombreMonitors = [] { return int(QGuiApplication::screens().size()); };
    M61FinestraUsuari.MostraNomUsuari = MostraNomUsuariPrincipal;
    M61FinestraUsuari.CarregaIcones = [](TM61Taula& parUsuaris) {
        if (QWidget* principal = FinestraPrincipalM61())
            CarregaIconesUsuari(principal, parUsuaris);
        // Tells the caller whether there is a start icon to run, not whether icons were loaded.
        return M61GLOB->BotoInicial != nullptr;
    };
    M61FinestraUsuari.ClicaMenu = ClicaMenuPrincipal;
    M61FinestraUsuari.ExecutaIconaInicial = ExecutaIconaInicialPrincipal;
    M61FinestraUsuari.MostraAgenda = [](bool parEditable, bool parNomesNoBuida) { MostraAgendaEmpresa(parEditable, parNomesNoBuida); };
    OnCreaEmpresaACarpeta = CreaEmpresaACarpeta;
    M61FinestraUsuari.MostraFinestraPrincipal = [](bool parFora, bool parMostra) {
        TM61MainF* principal = FinestraPrincipalAntiga();
        if (!principal)
            return;
        // Puts the window far above the screen, keeping its x. Both flags can be given: the move
        // comes first, then the showing.
        if (parFora)
            principal->move(principal->x(), -10000);
        if (parMostra) {
            principal->showMaximized();
            QCoreApplication::processEvents();
        }
    };
    M61FinestraUsuari.MostraAny = [](int parAny) {
        // A year of 0 or less blanks the label: 2024 shows as 2024, 0 as nothing.
        if (TM61MainF* principal = FinestraPrincipalAntiga())
            principal->AnyEmpresa->setText(parAny > 0 ? QString::number(parAny) : QString());
    };
}

bool ArrencaProgramaAntic()
{
    // The main window exists (hidden) while the user logs in: the log-in and the user's company
    // write into it.
    QPointer<TM61MainF> principal = new TM61MainF();
    // The hooks go in before the log-in, so they are set for every later step that calls them.
    InstallaAplicacioUsuari();
    CreaFitxerUsuaris();
    CreaFitxerPerfils();
    ComprovaFitxerCodisPostals();
    TM61Taula usuaris;
    if (!IdentificaUsuari(usuaris)) {
        // No marker has been taken yet, so deleting the window is all there is to undo.
        delete principal.data();
        return false;
    }
    AplicaConfiguracioUsuari(usuaris);
    // The keyboard macros' keys, once the user is in.
    ActivaTeclesMacro();
    CanviaMarcaUsuariPrograma();
    TM61ERRF::OnTancaTaulesUsuari = [] { EsborraDBFTaula(MarcaUsuariPrograma().get()); };
    // The marker is removed with the window rather than left to the static's destruction at
    // program exit. The hook is cleared too, as it has nothing left to delete.
    if (principal)
        QObject::connect(principal.data(), &QObject::destroyed, [] {
            EsborraDBFTaula(MarcaUsuariPrograma().get());
            MarcaUsuariPrograma().reset();
            TM61ERRF::OnTancaTaulesUsuari = nullptr;
        });
    ObreEmpresaUsuari(usuaris);
    // The log-in, the configuration and the company opening share this table, so it closes only
    // after the last of them.
    usuaris.Close();
    // The QPointer turns null if the window was destroyed during the steps above, and the start
    // then counts as failed.
    if (!principal)
        return false;
    ActualitzaMenuRevisions();
    principal->MostraAnyEmpresa();
    // The MostraFinestraPrincipal hook may have shown it already.
    if (!principal->isVisible())
        principal->showMaximized();
    principal->ActualitzaPantalla();
    return true;
}

bool ExecutaProgramaAntic()
{
    if (!ArrencaProgramaAntic())
        return false;
    QPointer<TM61MainF> principal = FinestraPrincipalAntiga();
    if (!principal)
        return true;
    QEventLoop bucle;
    // Only the window's destruction ends the loop; hiding it doesn't.
    QObject::connect(principal.data(), &QObject::destroyed, &bucle, &QEventLoop::quit);
    bucle.exec();
    return true;
}
