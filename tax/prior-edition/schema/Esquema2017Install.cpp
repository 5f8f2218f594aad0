#include "Esquema2017Install.h"

#include "M72.GLOB.h"

namespace ed2017 {

void InstallaEsquema2017(tM72GLOB& /*parGlob*/)
{
}

}  // namespace ed2017
