#include "M61CSDP.h"

#include "DataServer.h"
#include "DriveListLogic.h"
#include "M61CSDP.Regles.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kTagMenuCopiesCSDP = 9605;
constexpr int kTagFerDuplicatCSDP = 10202;
constexpr int kTextDuplicatEndarrerit = 514;
constexpr int kTextTitolTancar = 515;
constexpr int kTextSortirPrograma = 516;
constexpr int kTextTitolCanviEmpresa = 517;

QAction* AccioAmbTagCSDP(const QList<QAction*>& parAccions, int parTag)
{
    for (QAction* accio : parAccions)
        if (accio->property("Tag").toInt() == parTag)
            return accio;
    return nullptr;
}

// The make-duplicate command of the main menu, when both it and its menu are there and enabled.
QAction* AccioFerDuplicat()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return nullptr;
    QAction* copies = AccioAmbTagCSDP(principal->findChildren<QAction*>(), kTagMenuCopiesCSDP);
    if (!copies || !copies->isEnabled() || !copies->menu())
        return nullptr;
    QAction* duplicat = AccioAmbTagCSDP(copies->menu()->findChildren<QAction*>(), kTagFerDuplicatCSDP);
    if (!duplicat)
        duplicat = AccioAmbTagCSDP(copies->menu()->actions(), kTagFerDuplicatCSDP);
    return duplicat && duplicat->isEnabled() ? duplicat : nullptr;
}

QString TitolDuplicat(int parText)
{
    return M61GLOB->Texte(parText) + M61GLOB->NomPrograma;
}

// "Leave the program?" with OK and "Regresar"; false when the user goes back.
bool ConfirmaSortidaCSDP()
{
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextSortirPrograma), m61Informacio, m61b::Ok | m61b::Regresar, 0,
                                           TitolDuplicat(kTextTitolTancar));
    return resposta != m61r::Reintentar;
}

bool CarpetaDuplicatsRemovible()
{
    const QString carpeta = M61GLOB->CarpetaDuplicats;
    if (carpeta.isEmpty())
        return false;
    return EsCarpetaRemovible(CamiLocal(carpeta.left(1) + QStringLiteral(":\\")));
}

}  // namespace

bool RecordaDuplicat(bool parTancant)
{
    const TM61GLOB& glob = *M61GLOB;
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (glob.CodiModul == QLatin1String("KR") || glob.CodiModul == QLatin1String("KW")
        || glob.CodiModulFitxers == QLatin1String("ZP") || (pantalla && pantalla->geometry().width() <= 639))
        return true;
    if (glob.CodiEmpresa.trimmed().isEmpty())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    QAction* ferDuplicat = AccioFerDuplicat();
    if (!ferDuplicat)
        return true;
    if (CarpetaDuplicatsRemovible())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    const QDate canvi = DataDarrerCanviEmpresa(glob.CarpetaEmpresa, glob.CodiModul, glob.CodiEmpresa.trimmed());
    const QDate duplicat = DataDuplicatEmpresa(glob.CarpetaDuplicats, glob.CodiModul, glob.CodiEmpresa.trimmed());
    if (!DuplicatEndarrerit(canvi, duplicat))
        return parTancant ? ConfirmaSortidaCSDP() : true;
    const int botons = parTancant ? (m61b::Si | m61b::No | m61b::Regresar) : (m61b::Ok | m61b::Cancel | m61b::Regresar);
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextDuplicatEndarrerit), m61Avis, botons, 0,
                                           TitolDuplicat(parTancant ? kTextTitolTancar : kTextTitolCanviEmpresa));
    if (resposta == m61r::Reintentar)
        return false;
    if (resposta == m61r::Si || resposta == m61r::Ok)
        ferDuplicat->trigger();
    return true;
}
