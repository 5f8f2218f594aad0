#pragma once

// The keyboard's lock keys (Caps Lock, Num Lock, Scroll Lock) read and set on an X display
// through XKB. Other display servers (offscreen, Wayland without X) give no such access: there
// the calls report that nothing could be read or set.

#include <optional>
#include <string>

namespace keylocks {

struct tEstatBloqueigs {
    bool Majuscules = false;
    bool Numeric = false;
    bool Desplacament = false;
    bool operator==(const tEstatBloqueigs&) const = default;
};

// The display is named as X names it ("" for the DISPLAY of the environment).
std::optional<tEstatBloqueigs> LlegeixBloqueigs(const std::string& parDisplay = std::string());
// False when the display cannot be reached or does not take the state.
bool PosaBloqueigs(const tEstatBloqueigs& parEstat, const std::string& parDisplay = std::string());

}  // namespace keylocks
