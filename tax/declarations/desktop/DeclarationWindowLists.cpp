// TTXMantenimentDeclaracioAbs, the declaration lists: the computed periods, the draft report
// of the shown return and the observations window.

#include "DeclarationWindow.h"

#include "Buttons.h"
#include "DeclarationReportCommands.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"

namespace {

// The frame colour of the return windows as the lists take it ($00BBGGRR).
constexpr quint32 cColorModelLlistes = 0x00EA7500;

}  // namespace

// The button starts hidden and unplaced; RefrescaBotoObservacions gives it its position,
// visibility and enabled state, so nothing shows until that has run. The window is its parent and
// deletes it.
void TTXMantenimentDeclaracioAbs::CreaBotoObservacions()
{
    Boto2LinO = new tM72Boto2Lin(this);
    Boto2LinO->setObjectName(QStringLiteral("Boto2LinO"));
    Boto2LinO->PosaCaption2Lin(QStringLiteral("Observac."));
    Boto2LinO->PosaMostrarLletraGran(false);
    Boto2LinO->resize(Boto2LinD->size());
    Boto2LinO->hide();
    connect(Boto2LinO, &QAbstractButton::clicked, this, [this] { Boto2LinOClick(); });
}

// Makes the button stand in for MarcObservacions: it shows when that frame would not. It may run
// before CreaBotoObservacions, and then does nothing.
void TTXMantenimentDeclaracioAbs::RefrescaBotoObservacions()
{
    if (!Boto2LinO)
        return;
    // Follows Boto2LinD with a gap of 2: with that one at x 100 and 80 wide, this one starts at
    // 182.
    Boto2LinO->setGeometry(Boto2LinD->x() + Boto2LinD->width() + 2, Boto2LinD->y(), Boto2LinD->width(),
                           Boto2LinD->height());
    // isVisibleTo answers as if PanellPrincipal itself were shown, so the result is right even
    // while the window is still hidden; isVisible would be false then.
    Boto2LinO->setVisible(!MarcObservacions->isVisibleTo(PanellPrincipal));
    Boto2LinO->setEnabled(Carregada() && Estat() == etMostra && PageControl->currentIndex() == 0);
}

void TTXMantenimentDeclaracioAbs::Boto2LinCClick()
{
    try {
        // Without a loaded return the list still opens, with -1 in place of a company number.
        ObrePeriodesCalculats(Declaracio, Logica()->Carregada() ? Logica()->EmpresaActual() : -1, TagLlistats);
    } catch (const EM72Error& error) {
        MissatgeDlgText(error.Missatge(), mtWarning, mbOK, 0, 100, mbdOK);
    }
}

// Both ways out, direct print and opened report, take the same options built here from the shown
// return; parDirecte matters only at the end.
void TTXMantenimentDeclaracioAbs::ImprimeixEsborrany(bool parDirecte)
{
    // The key and the button reach here alike: the level's right on the draft decides.
    if (!Logica()->Carregada() || TagLlistaFitxa == 0 || !TeAccesLlistat(TagLlistaFitxa))
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("CridatDesdeMantenimentDeclaracio"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), QString::number(Logica()->EmpresaActual()));
    opcions.fPosaValorOpcio(QStringLiteral("Periodo"), TexteCodiPeriode(Logica()->PeriodeActual()));
    opcions.fPosaValorOpcio(QStringLiteral("Declaraciones"), EsComplementaria() ? QStringLiteral("C") : QStringLiteral("N"));
    // A null or invalid date leaves the option out altogether instead of passing an empty one.
    const QVariant data = Logica()->Taula.FieldByName(QStringLiteral("D_FECHA"));
    if (!data.isNull() && data.toDate().isValid())
        opcions.fPosaValorOpcio(QStringLiteral("Fecha"), data.toDate());
    // The year comes from the company's settings, so it needs a thread context with its company
    // connection open; otherwise the option is left out.
    if (tM72DadesDeThread* context = ThreadPrincipal(); context && context->GetConnexioEmpresa().Connected())
        opcions.fPosaValorOpcio(QStringLiteral("Año"), context->ValorINI(QStringLiteral("I_EJERCIC")).toString());
    opcions.fPosaValorOpcio(QStringLiteral("{color_M72.finestres.llistats}"), cColorModelLlistes);
    try {
        if (parDirecte)
            ImprimeixEsborranyDeclaracio(Declaracio, TagLlistats, opcions);
        else
            ObreEsborranyDeclaracio(Declaracio, TagLlistats, opcions);
    } catch (const EM72Error& error) {
        MissatgeDlgText(error.Missatge(), mtWarning, mbOK, 0, 100, mbdOK);
    }
}

// The window edits a copy of the text, so cancelling leaves the Observacions control and the
// stored field as they were.
void TTXMantenimentDeclaracioAbs::Boto2LinOClick()
{
    if (!Logica()->Carregada())
        return;
    QString text = Observacions->toPlainText();
    if (!EditaObservacions(Declaracio, text, cColorModelLlistes, TagDretAccesFinestra))
        return;
    // Only a user who may change the return stores what the window handed back.
    if (!ObservacionsActives(EstatDeclaracio()))
        return;
    Observacions->setPlainText(text);
    try {
        Logica()->GravaCamp(QStringLiteral("D_OBSERVAC"), text);
    } catch (const EM72Error& error) {
        MissatgeDlgText(error.Missatge(), mtWarning, mbOK, 0, 100, mbdOK);
    }
    // Reached after a refused write as well as after a good one.
    MostraResultat();
}
