#include "Retencions2017Install.h"

namespace ed2017 {

void InstallaRetencions2017()
{
}

}  // namespace ed2017
