// TAXORA72017: Taxora7's main block built with this unit, which registers the 2017 edition before
// main() runs; the start-up then sets the edition's values and installs its variants.
#include "Edicio2017Install.h"

namespace {

const bool edicioRegistrada = (ed2017::RegistraEdicio2017(), true);

}  // namespace
