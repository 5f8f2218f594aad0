/*
 * Reads and sets the lock state over an X connection that each call opens for itself and closes on
 * return, so nothing is kept between calls. Caps and Num Lock travel as bits of the
 * locked-modifier mask, Scroll Lock as the state of an indicator found by name. A connection that
 * does not open ends the call early, with an empty optional or false.
 */
#include "KeyLocks.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>

namespace keylocks {

namespace {

struct TancaDisplay {
    void operator()(Display* parDisplay) const { XCloseDisplay(parDisplay); }
};
using tDisplay = std::unique_ptr<Display, TancaDisplay>;

// A connection with XKB, or none.
tDisplay Obre(const std::string& parDisplay)
{
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int error = 0;
    int event = 0;
    int reason = 0;
    // A null name makes Xlib take the display from DISPLAY.
    tDisplay display(XkbOpenDisplay(parDisplay.empty() ? nullptr : parDisplay.c_str(), &event, &error, &major,
                                    &minor, &reason));
    return display;
}

bool IndicadorNomenat(Display* parDisplay, const char* parNom, bool& parEncès)
{
    const Atom nom = XInternAtom(parDisplay, parNom, False);
    Bool encesa = False;
    if (!XkbGetNamedIndicator(parDisplay, nom, nullptr, &encesa, nullptr, nullptr))
        return false;
    parEncès = encesa;
    return true;
}

}  // namespace

std::optional<tEstatBloqueigs> LlegeixBloqueigs(const std::string& parDisplay)
{
    const tDisplay display = Obre(parDisplay);
    if (!display)
        return std::nullopt;
    // Caps and Num Lock are locked modifiers; Scroll Lock is only a named indicator.
    XkbStateRec estat{};
    if (XkbGetState(display.get(), XkbUseCoreKbd, &estat) != Success)
        return std::nullopt;
    // Num Lock has no fixed modifier bit: the keymap says which one it is bound to, and 0 means
    // none, which reads as off.
    const unsigned int numeric = XkbKeysymToModifiers(display.get(), XK_Num_Lock);
    tEstatBloqueigs bloqueigs;
    bloqueigs.Majuscules = (estat.locked_mods & LockMask) != 0;
    bloqueigs.Numeric = numeric != 0 && (estat.locked_mods & numeric) != 0;
    bool despla = false;
    bloqueigs.Desplacament = IndicadorNomenat(display.get(), "Scroll Lock", despla) && despla;
    return bloqueigs;
}

bool PosaBloqueigs(const tEstatBloqueigs& parEstat, const std::string& parDisplay)
{
    const tDisplay display = Obre(parDisplay);
    if (!display)
        return false;
    const unsigned int numeric = XkbKeysymToModifiers(display.get(), XK_Num_Lock);
    // Only the bits in this mask change; other locked modifiers stay as they are.
    const unsigned int mascara = LockMask | numeric;
    const unsigned int valors = (parEstat.Majuscules ? LockMask : 0) | (parEstat.Numeric ? numeric : 0);
    bool fet = XkbLockModifiers(display.get(), XkbUseCoreKbd, mascara, valors);
    const Atom despla = XInternAtom(display.get(), "Scroll Lock", False);
    // The call stands before "&& fet" so that Scroll Lock is set even when the modifiers failed.
    fet = XkbSetNamedIndicator(display.get(), despla, True, parEstat.Desplacament ? True : False, False, nullptr) && fet;
    // Waits until the server has handled the requests, before the connection closes.
    XSync(display.get(), False);
    return fet;
}

}  // namespace keylocks
