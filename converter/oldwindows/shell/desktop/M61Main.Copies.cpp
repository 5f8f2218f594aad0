// TM61MainF's data-utility commands (a split of unit M61Main): backups, duplicates and their restores.

#include "M61Main.h"

#include "BackupState.h"
#include "CompanyOpening.h"
#include "M61AGE.h"
#include "M61CSDP.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OperationAccess.h"
#include "StartupChecks.h"
#include "UsersFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>

namespace {

constexpr int kOperacioAgendaCopies = 10199;

bool EmpresaObertaCopies()
{
    return !M61GLOB->CodiEmpresa.trimmed().isEmpty();
}

// Closes the open company's tables unless a window refuses to let it go (false). Once the
// closing has begun the tables are shut whatever a window answers, so the command goes on and
// opens the company again at its end.
bool TancaTaulesEmpresaCopies(bool parOberta)
{
    if (!parOberta)
        return true;
    if (!ObreTancaEmpresa(3))
        return false;
    ObreTancaEmpresa(1);
    return true;
}

}  // namespace

void TM61MainF::DuplicacionDatosUClick()
{
    ObreCopiaDades(kModeDuplicat);
}

void TM61MainF::CopiaSeguridadAClick()
{
    ObreCopiaDades(kModeCopia);
}

void TM61MainF::RecuperacionDatosUClick()
{
    RecuperaDades(kModeRecuperaDuplicat);
}

void TM61MainF::RecuperacionCopiaUClick()
{
    RecuperaDades(kModeRecuperaCopia);
}

void TM61MainF::ObreCopiaDades(quint8 parMode)
{
    if (DonaEstatObertura() != 0)
        return;
    const bool oberta = EmpresaObertaCopies();
    // A duplicate is of the open company.
    if (parMode == kModeDuplicat && !oberta)
        return;
    // The copy holds the company's files exclusively: its own tables are closed meanwhile.
    if (!TancaTaulesEmpresaCopies(oberta))
        return;
    try {
        TM61CSDPF finestra(this);
        if (finestra.IniciaCopia(parMode))
            finestra.exec();
    } catch (const EM72Error&) {
        // The window reports what failed on its own panels.
    }
    if (oberta && !ObreTancaEmpresa(0))
        CerrarEmpresaGClick();
}

void TM61MainF::RecuperaDades(quint8 parMode)
{
    if (DonaEstatObertura() != 0)
        return;
    if (!TancaTaulesEmpresaCopies(EmpresaObertaCopies()))
        return;
    try {
        TM61CSDPF finestra(this);
        if (finestra.IniciaRecuperacio(parMode, true)) {
            finestra.exec();
            if (finestra.EmpresaRecuperada != QLatin1String("  ") && !finestra.EmpresaRecuperada.trimmed().isEmpty())
                CanviaEmpresaActiva(finestra.EmpresaRecuperada.trimmed());
        }
    } catch (const EM72Error&) {
        // The window reports what failed on its own panels.
    }
    if (parMode == kModeRecuperaCopia) {
        // A restored terminal configuration may have replaced the users or the levels.
        try {
            CreaFitxerPerfils();
            CreaFitxerUsuaris();
        } catch (const EM72Error&) {
        }
    }
    if (!EmpresaObertaCopies() || !ObreTancaEmpresa(0)) {
        CerrarEmpresaGClick();
        return;
    }
    auto* inicial = qobject_cast<QAbstractButton*>(M61GLOB->BotoInicial);
    if (inicial && ClientMDI->subWindowList().size() <= 1 && inicial->isEnabled())
        inicial->click();
    MostraAgendaEmpresa(DonaNivellAccesOperacio(kOperacioAgendaCopies) == 3, true);
}
