/*
 * Adds the 2017 rules for payee rows to the model 190 window. Inserting, deleting and importing go
 * through the overrides here, which check the user's right to modify before they call the shared
 * 2017 behaviour. The import is given the key of the row shown, and the button states are
 * corrected after the base has set them.
 */
#include "TX.Declaracio190.Finestra2017.h"

#include "DeclarationGrid.h"
#include "PassiveControls.h"
#include "TX.Declaracio190.Detall.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.Importacio2017.Finestra.h"
#include "TX.ImportacioRetencions2017.h"
#include "TX.Informatives.Finestres2017.h"
#include "TypedEdit.h"

namespace ed2017 {

QPointer<TTXMantenimentDeclaracio190MF> TXMantenimentDeclaracio190MF2017;

TTXMantenimentDeclaracio190MF::TTXMantenimentDeclaracio190MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio190MF>(aOwner, parNumFinestra, parOpcions)
{
    LComple->setText(QStringLiteral("S"));
}

void TTXMantenimentDeclaracio190MF::BotoINSClickReixa()
{
    BotoINSClickPerceptor();
}

void TTXMantenimentDeclaracio190MF::BotoSUPClick()
{
    // Checked here as well as in the button states, so that a call that does not come from an
    // enabled button is also stopped.
    if (TeDretModificar())
        TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio190MF>::BotoSUPClick();
}

bool TTXMantenimentDeclaracio190MF::PotEsborrarRegistreReixa(int parTipus)
{
    return PotEsborrarPerceptors(*this, 190, parTipus, CondicionsPerceptor());
}

QString TTXMantenimentDeclaracio190MF::ClauPerceptorActual()
{
    // No row shown, as on the summary page, gives an empty key, and the import is then opened
    // without a payee.
    tTXReixaDeclaracio* reixa = FilaMostrada(*this);
    if (!reixa)
        return QString();
    const auto valor = [reixa](const char* parCamp) { return reixa->ValorDetall(QLatin1String(parCamp)); };
    return ClauPerceptor190(valor("R_EMPRESA"), valor("R_PERIODO"), valor("R_NUM_DEC"), valor("R_NIF_DEC"),
                            valor("R_CLAVE"), valor("R_SUBCLAVE"), valor("R_EJER_DEV"));
}

void TTXMantenimentDeclaracio190MF::Boto2LinAClick(bool parCtrl)
{
    if (!TeDretModificar())
        return;
    Boto2LinAClickAmbClau(*this, parCtrl, ClauPerceptorActual(), &ObreImportacio2017);
}

void TTXMantenimentDeclaracio190MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base goes first, because it would otherwise overwrite the states set below. A negative
    // LletraActiva is the summary page, which keeps the base's states.
    TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio190MF>::fPreparaSetPosicio(parModificacions);
    if (LletraActiva() < 0)
        return;
    // The payee pages keep the grid window's buttons; the key and subkey have no lookup.
    parModificacions[tBotoF3].pEnabled = false;
    parModificacions[tBotoF3].pF3BuscarATaula = 0;
    // A level that only reads changes no payee row.
    if (!TeDretModificar())
        for (tControlsAModificar boto : {tBoto2LinA, tBoto2LinB, tBoto2LinD, tBotoINS, tBotoSUP})
            parModificacions[boto].pEnabled = false;
}

}  // namespace ed2017
