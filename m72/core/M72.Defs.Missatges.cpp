#include "M72.Defs.Missatges.h"

tM72Missatge::tM72Missatge(int parNumero, qintptr parWParam, qintptr parLParam)
    : QEvent(Tipus()), fNumero(parNumero), fWParam(parWParam), fLParam(parLParam)
{
}

QEvent::Type tM72Missatge::Tipus()
{
    static const auto tipus = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tipus;
}
