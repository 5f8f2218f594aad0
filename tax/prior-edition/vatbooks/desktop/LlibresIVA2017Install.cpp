#include "LlibresIVA2017Install.h"

namespace ed2017 {

void InstallaLlibresIVA2017()
{
}

}  // namespace ed2017
