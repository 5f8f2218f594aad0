#include "MainWindowHook.h"

bool tM72HookMissatges::Processa(tM72EventHook parEvent, const tM72ServeisHook& parServeis)
{
    switch (parEvent) {
    case tM72EventHook::TeclaEsc:
        if (parServeis.AnullaPuntersRegistrats)
            parServeis.AnullaPuntersRegistrats();
        if (parServeis.HintAjudaVisible && parServeis.HintAjudaVisible()) {
            if (parServeis.AmagaHintAjuda)
                parServeis.AmagaHintAjuda();
            return true;
        }
        return false;
    case tM72EventHook::RodaAmbAlt:
        fRodaAmbAlt = true;
        return false;
    case tM72EventHook::TeclaSistemaAmunt: {
        // Releasing Alt after turning the wheel must not activate the menu bar.
        const bool atura = fRodaAmbAlt;
        fRodaAmbAlt = false;
        return atura;
    }
    case tM72EventHook::CtrlF6Avall:
        // The tile runs once, on the release.
        return true;
    case tM72EventHook::CtrlF6Amunt:
        if (parServeis.TeclaFuncio)
            parServeis.TeclaFuncio(Qt::Key_F6);
        return true;
    case tM72EventHook::F10Sistema:
        // The programmed keys play on F10: the key must not reach the menu bar.
        return parServeis.TileF10TeclesProgramades && parServeis.TileF10TeclesProgramades();
    case tM72EventHook::Altre:
        break;
    }
    return false;
}
