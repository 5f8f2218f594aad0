/*
 * Derives the window's title, colour and text from the options it was built with, while the button
 * bar depends only on memo focus and access level. Accepting gives a changed copy, so the held
 * options stay the same for the object's whole life.
 */
#include "ObservationsLogic.h"

#include "ButtonImages.h"

QString tTXDeclaracionsObs_B::Caption(const QString& parTextDeclaracio) const
{
    // Presence decides, not content: an empty "titulo" still replaces the composed caption.
    if (fOpcions.ExisteixOpcio(QStringLiteral("titulo")))
        return fOpcions.fBuscaValorOpcio(QStringLiteral("titulo")).toString();
    return parTextDeclaracio + fOpcions.fBuscaValorOpcio(QStringLiteral("declaracion")).toString();
}

quint32 tTXDeclaracionsObs_B::ColorTitol() const
{
    return fOpcions.fBuscaValorOpcio(QStringLiteral("color")).toUInt();
}

QString tTXDeclaracionsObs_B::Observacio() const
{
    return fOpcions.fBuscaValorOpcio(QStringLiteral("observacion")).toString();
}

bool tTXDeclaracionsObs_B::PotRectificar(tM72Acces parAcces)
{
    // Relies on the order of the tM72Acces values: AcNomesAlta and everything above it passes.
    return parAcces >= AcNomesAlta;
}

void tTXDeclaracionsObs_B::PreparaBotons(tModificacionsAFerAControls& m, bool parMemoTeFocus, tM72Acces parAcces)
{
    for (tControlsAModificar ocult : {tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF4, tBotoANT,
                                      tBotoSIG, tBotoINS, tBotoSUP})
        m[ocult].pVisible = false;
    m[tBotoF3].pEnabled = false;
    m[tBotoF2].pEnabled = parMemoTeFocus;
    m[tBotoF2].pTipusImatge = tboto_F2_Corrector;
    // INI and FIN are never enabled together: FIN needs the focus in the memo, INI needs it
    // outside.
    m[tBotoINI].pEnabled = !parMemoTeFocus && PotRectificar(parAcces);
    m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
    m[tBotoFIN].pEnabled = parMemoTeFocus;
    m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
    m[tBotoINT].pEnabled = true;
    m[tBotoESC].pEnabled = true;
}

tM72Opcions tTXDeclaracionsObs_B::Accepta(const QString& parText) const
{
    tM72Opcions opcions = fOpcions;
    opcions.fPosaValorOpcio(QStringLiteral("observacion"), parText);
    return opcions;
}
