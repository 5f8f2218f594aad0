// The old program's start up to the logged-in user's company.

#include "OldProgramStart.h"

#include "CompanyYearCreation.h"
#include "M61AGE.h"
#include "M61IDUS.h"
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
#include <QStatusBar>

namespace {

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

}  // namespace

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
        return M61GLOB->BotoInicial != nullptr;
    };
    M61FinestraUsuari.ClicaMenu = ClicaMenuPrincipal;
    M61FinestraUsuari.ExecutaIconaInicial = ExecutaIconaInicialPrincipal;
    M61FinestraUsuari.MostraAgenda = [](bool parEditable, bool parNomesNoBuida) { MostraAgendaEmpresa(parEditable, parNomesNoBuida); };
    OnCreaEmpresaACarpeta = CreaEmpresaACarpeta;
}

bool ArrencaProgramaAntic()
{
    InstallaAplicacioUsuari();
    CreaFitxerUsuaris();
    CreaFitxerPerfils();
    ComprovaFitxerCodisPostals();
    TM61Taula usuaris;
    if (!IdentificaUsuari(usuaris))
        return false;
    AplicaConfiguracioUsuari(usuaris);
    ObreEmpresaUsuari(usuaris);
    usuaris.Close();
    return true;
}
