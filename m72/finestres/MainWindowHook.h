#pragma once

// The main window's application-wide message hook without the window: what it does with the
// few input events it looks at before they are dispatched, and which ones it stops.

#include <Qt>

#include <functional>

// The input events the hook looks at; every other one is Altre.
enum class tM72EventHook {
    Altre,
    TeclaEsc,         // Esc pressed
    RodaAmbAlt,       // the mouse wheel turned with Alt held
    TeclaSistemaAmunt,  // a key released with Alt held, or Alt itself released
    CtrlF6Avall,      // F6 pressed with Ctrl held
    CtrlF6Amunt,      // F6 released with Ctrl held
    F10Sistema        // F10 pressed, alone or with Alt
};

// What the hook needs of the program. Unset services do nothing or answer false.
struct tM72ServeisHook {
    std::function<void()> AnullaPuntersRegistrats;
    std::function<bool()> HintAjudaVisible;
    std::function<void()> AmagaHintAjuda;
    // The F10 tile exists, is visible and enabled and holds the programmed keys (1045).
    std::function<bool()> TileF10TeclesProgramades;
    // The main window's function-key path (F5 to F12 run their tiles).
    std::function<void(Qt::Key parTecla)> TeclaFuncio;
};

class tM72HookMissatges {
public:
    // Does what the event asks; true when it is handled and goes no further.
    bool Processa(tM72EventHook parEvent, const tM72ServeisHook& parServeis);
    // The wheel was turned with Alt since the last key release with Alt.
    bool RodaAmbAlt() const { return fRodaAmbAlt; }

private:
    bool fRodaAmbAlt = false;
};
