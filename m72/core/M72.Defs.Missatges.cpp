/*
 * Passes framework messages and text lookups from code below the windows to two installable
 * function objects, with 0 or an empty text while they are unset. The box helpers at the end go
 * through the same two forwarders.
 */
#include "M72.Defs.Missatges.h"

tM72Missatge::tM72Missatge(int parNumero, qintptr parWParam, qintptr parLParam)
    : QEvent(Tipus()), fNumero(parNumero), fWParam(parWParam), fLParam(parLParam)
{
}

QEvent::Type tM72Missatge::Tipus()
{
    // The local static registers on first use only, so all messages carry one type.
    static const auto tipus = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tipus;
}

tM72EnviaMissatgePrincipal OnEnviaMissatgePrincipal;
tM72TextMissatge OnTextMissatge;

qintptr EnviaMissatgePrincipal(int parMissatge, qintptr parWParam, qintptr parLParam)
{
    return OnEnviaMissatgePrincipal ? OnEnviaMissatgePrincipal(parMissatge, parWParam, parLParam) : 0;
}

QString TextMissatge(int parNumText)
{
    return OnTextMissatge ? OnTextMissatge(parNumText) : QString();
}

void MostraMissatgeNumPrincipal(int parNumText, int parNumCaption)
{
    EnviaMissatgePrincipal(M72MSG_MissatgeNum, parNumText, parNumCaption);
}

int PreguntaSiNoPrincipal(const QString& parText, int parNumCaption)
{
    const QString caption = TextMissatge(parNumCaption);
    // Both parameters are addresses of strings that live only for this call, so the message must
    // be handled synchronously and never posted.
    return int(EnviaMissatgePrincipal(M72MSG_PreguntaSiNo, reinterpret_cast<qintptr>(&parText),
                                      reinterpret_cast<qintptr>(&caption)));
}
