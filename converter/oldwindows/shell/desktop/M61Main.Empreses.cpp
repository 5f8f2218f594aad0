// TM61MainF's commands on companies and the running user (a split of unit M61Main): choosing
// another user, creating, copying, renumbering and transforming companies, and window macros.

#include "M61Main.h"

#include "CompanyOpening.h"
#include "M61EMPC.h"
#include "M61MACF.h"
#include "M61TREM.h"
#include "M61USLIS.h"
#include "M61UTCN.h"
#include "M61Main.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OldUtilities.h"
#include "TableList.h"
#include "WindowRoutines.h"

#include <QApplication>

namespace {

// The settings a new company starts with, and the global module's money settings from them.
void PreparaEmpresaNovaMain()
{
    TM61GLOB& glob = *M61GLOB;
    try {
        TM61Taula ini;
        ObreTaula(ini, glob.PrimerFitxerModul);
        ini.First();
        ini.Edit();
        PosaDadesEmpresaNova(ini, glob.DataTreball.date());
        ini.Post();
        const int decimals = int(ini.FieldByName(QStringLiteral("I_DEC_MON")).AsInteger());
        glob.Euros = decimals != 0;
        glob.DecimalsMoneda = decimals;
        ini.Close();
        glob.CarpetaExerciciAnterior = glob.CarpetaEmpresa;
        glob.CarpetaExerciciSeguent = DonaCarpetaExerciciSeguent();
    } catch (const EM72Error&) {
        // The company keeps the settings it was made with.
    }
}

}  // namespace

void TM61MainF::LlUsuClick()
{
    if (EsModulSenseBarra(M61GLOB->CodiModul))
        return;
    SeleccionaUsuariM61();
}

void TM61MainF::NuevaEmpresaGClick()
{
    TM61GLOB& glob = *M61GLOB;
    if (EsModulSenseBarra(glob.CodiModul) || glob.NomPrograma == QLatin1String("NORDIX7"))
        return;
    QCoreApplication::processEvents();
    if (!ObreTancaEmpresa(3))
        return;
    const bool creada = CreaEmpresaNova(this, AnyACrear);
    const int any = AnyACrear;
    AnyACrear = 0;
    if (!creada)
        return;
    if (glob.NomPrograma == QLatin1String("TAXORA7") && any > 0) {
        try {
            TM61Taula ini;
            ObreTaula(ini, glob.PrimerFitxerModul);
            ini.First();
            ini.Edit();
            ini.FieldByName(QStringLiteral("I_EJERCIC")).SetAsInteger(any);
            ini.Post();
            ini.Close();
        } catch (const EM72Error&) {
            // The year stays as the template gave it.
        }
    }
    CanviaEmpresaActiva(glob.CodiEmpresa);
    ObreTancaEmpresa(1);
    if (glob.CodiEmpresa.trimmed().isEmpty())
        return;
    PreparaEmpresaNovaMain();
    // The hosting tax program's new-company hooks are not part of this program: the company
    // opens without them.
    glob.CarpetaExerciciSeguent = DonaCarpetaExerciciSeguent();
    if (!ObreTancaEmpresa(0))
        CerrarEmpresaGClick();
}

void TM61MainF::CambiarNumeroUClick()
{
    TM61GLOB& glob = *M61GLOB;
    const bool oberta = !glob.CodiEmpresa.trimmed().isEmpty();
    if (oberta && (!ObreTancaEmpresa(3) || !ObreTancaEmpresa(1)))
        return;
    {
        TM61UTCNF finestra(this);
        finestra.exec();
    }
    if (glob.CodiEmpresa.trimmed().isEmpty()) {
        if (oberta)
            CerrarEmpresaGClick();
        return;
    }
    CanviaEmpresaActiva(glob.CodiEmpresa);
    if (glob.CodiEmpresa.trimmed().isEmpty() || !ObreTancaEmpresa(0))
        CerrarEmpresaGClick();
}

void TM61MainF::TransformarFicherosEmpresasUClick()
{
    const bool oberta = !M61GLOB->CodiEmpresa.trimmed().isEmpty();
    if (oberta && (!ObreTancaEmpresa(3) || !ObreTancaEmpresa(1)))
        return;
    {
        TM61FTREM finestra(this);
        finestra.exec();
    }
    if (oberta && !ObreTancaEmpresa(0))
        CerrarEmpresaGClick();
}

void TM61MainF::MacrosGClick()
{
    TancaTotesFinestres();
    TM61MACFIF finestra(this);
    finestra.exec();
}
