/*
 * Keeps one record on screen from opening to closing: ObraTaules reads the first record and puts
 * the window straight into the shown state, with no code typed or looked up. Saving belongs to the
 * way out. BotoINTClick sets fPolsatINT and closes, FormCloseQuery reads that flag to decide
 * whether GravaSiCal asks, and the result decides whether the window may close. The code field is
 * plain data here, so Enter in it moves to the next control and the right to modify enables it.
 */
#include "M72.Operacions.MantenimentDadesInicials.h"

#include "M72.BD.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>

tM72DatosInicialesMFF::tM72DatosInicialesMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                             const QColor& parColorMarcs)
    : TM72MANTRF(aOwner, parNumFinestra, parOpcions, parColorMarcs)
{
    setObjectName(QStringLiteral("M72DatosInicialesMFF"));
    Codi->Majuscules = false;
    PermetreAltes = false;
    PermetreBaixes = false;
    PermetreModificarCodi = true;
    fUnSolRegistre = true;
}

void tM72DatosInicialesMFF::ObraTaules()
{
    TM72MANTRF::ObraTaules();
    PosaEstat(etMostra);
    if (MouRegistre(t40MRM_Primer))
        NotificacioLecturaRegistre();
    PosaEstat(etMostra);
    if (Codi->TextSenseFormat().isEmpty() && PotPrendreFocus(Codi)) {
        PosaPosicio(poMRCodi);
        Codi->setFocus();
    } else {
        PosaPosicio(poMRBotons);
        FocusA(BotoINT);
    }
    PosaPosicio(Posicio());
}

int tM72DatosInicialesMFF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const int resultat = TM72MANTRF::GravaSiCal(parPreguntar, parForzarGravacio);
    tM72DadesDeThread* context = ThreadPrincipal();
    // Result 6 also covers nothing to save, so the comparison is what keeps an unchanged name from
    // refreshing the header.
    if (isModal() || resultat != 6 || !context || Codi->text() == context->NomEmpresa())
        return resultat;
    context->PosaNomEmpresa(Codi->text());
    if (QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr) {
        tM72Missatge missatge(M72MSG_RefrescaCapcalera);
        QCoreApplication::sendEvent(principal, &missatge);
    }
    return resultat;
}

bool tM72DatosInicialesMFF::FormCloseQuery()
{
    // After the accept button the save asks nothing; a save that fails keeps the window
    // open either way, with the edits still on screen.
    const int resultat = GravaSiCal(!fPolsatINT, false);
    // Answering No gives 7 with no failed save, and the window closes. After 2 or a failed save it
    // stays, and the flag is dropped so that a later close asks again.
    const bool pot = resultat != 2 && !GravacioFallida();
    if (!pot)
        fPolsatINT = false;
    return pot;
}

void tM72DatosInicialesMFF::BotoINIClick()
{
    if (Posicio() == poMRBotons) {
        if (Codi->isVisible() && Codi->isEnabled())
            Codi->setFocus();
        return;
    }
    TM72MANTRF::BotoINIClick();
}

void tM72DatosInicialesMFF::BotoINTClick()
{
    // Must be set before close(), because the close query reads it.
    fPolsatINT = true;
    if (isModal())
        setProperty("ModalResult", 1);
    close();
}

void tM72DatosInicialesMFF::BotoINTEnter()
{
    PosaPosicio(poMRBotons);
}

void tM72DatosInicialesMFF::BotoConfigClick()
{
    // Goes straight to the step of tM72MantMDIF, leaving out the one of TM72MANTRF.
    tM72MantMDIF::BotoConfigClick();
}

void tM72DatosInicialesMFF::CodiEnter()
{
    TM72MANTRF::CodiEnter();
    fCalEditarTotsElsCampsAlModificar = true;
}

bool tM72DatosInicialesMFF::CodiKeyDown()
{
    QWidget* seguent = DonaSeguentControl(Mant, Codi, true);
    if (seguent && seguent != Codi)
        seguent->setFocus();
    return true;
}

void tM72DatosInicialesMFF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72MANTRF::fPreparaSetPosicio(parModificacions);
    const bool mant = PageControl->currentWidget() == Mant;
    // Written after the base call because it replaces a base entry: tM72MantMDIF enables the code
    // only in the empty state, and this window works in the shown one.
    parModificacions[tModCodi].pEnabled = TeDretModificar();
    parModificacions[tBotoConfig].pEnabled = TeDretModificar() && mant;
    parModificacions[tBotoConfig].pTag = 5000;
    parModificacions[tBotoANT].pVisible = false;
    parModificacions[tBotoSIG].pVisible = false;
    parModificacions[tBotoF4].pEnabled = false;
    if (mant && Posicio() == poMRBotons) {
        parModificacions[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
        parModificacions[tBotoFIN].pTag = 5018;
        parModificacions[tBotoFIN].pEnabled = false;
    }
    parModificacions[tBotoINT].pTag = 5024;
}
