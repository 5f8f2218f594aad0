#include "OldDesignerInstall.h"

#include "Informe.h"
#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "PAREDIA.h"
#include "ResourceLibrary.h"
#include "ReportDesigner.h"
#include "ReportDesignerBars.h"
#include "TwipsMeasures.h"
#include "Cuadre.h"
#include "VistaPlanaDisseny.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// The page's millimetre rounding counts from the report's parent's left plus the ruler strip.
int OrigenReglaDissenyador(const TPlanaDisseny& parPlana)
{
    TFInforme* finestra = DonaDissenyadorInforme(parPlana.Informe());
    if (!finestra)
        return 0;
    const QWidget* pare = DonaPareInforme(*finestra);
    return pare->x() + (EsDissenyUsuari() ? finestra->PareRegles1->width() : 0);
}

// A press, move or release at the top edge of a page goes to the title bar that sizes the page
// above.
void RatoliTitolDissenyador(TTitol& parTitol, int parTipus, const QPoint& parPunt)
{
    TTitolF* barra = TTitolF::De(&parTitol);
    TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(parTitol.Plana);
    if (!barra || !vista)
        return;
    const QPoint global = vista->mapToGlobal(parPunt);
    if (parTipus == 0)
        barra->Prem(global);
    else if (parTipus == 1)
        barra->Mou(global);
    else
        barra->Amolla(global);
}

// The blue marks of an outline's extent on the rulers: shown, moved, hidden.
void SeguidorsCuadreDissenyador(const TCuadre& parCuadre, int parFase)
{
    TFInforme* finestra = DonaDissenyador(parCuadre.Plana());
    if (!finestra || !EsDissenyUsuari())
        return;
    QWidget* marques[] = {finestra->SeguidorCuadreH, finestra->SeguidorCuadreH2, finestra->SeguidorCuadreV,
                          finestra->SeguidorCuadreV2};
    if (parFase == 2) {
        for (QWidget* m : marques)
            m->hide();
        return;
    }
    const QRect r = parCuadre.Rectangle();
    const QPoint dalt = parCuadre.Plana()->mapToGlobal(r.topLeft());
    const QPoint baix = parCuadre.Plana()->mapToGlobal(r.bottomRight() + QPoint(1, 1));
    finestra->SeguidorCuadreH->move(finestra->PareRegla->mapFromGlobal(dalt).x(), 0);
    finestra->SeguidorCuadreH2->move(finestra->PareRegla->mapFromGlobal(baix).x(), 0);
    finestra->SeguidorCuadreV->move(0, finestra->PareRegles->mapFromGlobal(dalt).y());
    finestra->SeguidorCuadreV2->move(0, finestra->PareRegles->mapFromGlobal(baix).y());
    for (QWidget* m : marques) {
        m->show();
        m->raise();
    }
}

// The program's own string table of the report engine's texts: the converter's language
// library (a designer or a report given no language file still shows its captions).
QString TextPropiDissenyador(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->Fitxer.Text(parNumero) : QString();
}

bool gTextPropiInstallat = false;

}  // namespace

void InstallaDissenyadorAntic()
{
    if (!OnTextRecursPropi) {
        OnTextRecursPropi = &TextPropiDissenyador;
        gTextPropiInstallat = true;
    }
    m61::OnDisposicioFull = &DisposicioFullDissenyador;
    OnOrigenReglaPlana = &OrigenReglaDissenyador;
    OnRatoliTitolPlana = &RatoliTitolDissenyador;
    OnSeguidorsCuadre = &SeguidorsCuadreDissenyador;
    // The property dialogs of items, sections and barcodes.
    InstallaDialegsPropietats();
}

void TreuDissenyadorAntic()
{
    for (TFInforme* finestra : DissenyadorsOberts())
        delete finestra;
    m61::OnDisposicioFull = nullptr;
    OnOrigenReglaPlana = nullptr;
    OnRatoliTitolPlana = nullptr;
    OnSeguidorsCuadre = nullptr;
    TreuDialegsPropietats();
    if (gTextPropiInstallat) {
        OnTextRecursPropi = nullptr;
        gTextPropiInstallat = false;
    }
}
