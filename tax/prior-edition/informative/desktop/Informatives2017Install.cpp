#include "Informatives2017Install.h"

namespace ed2017 {

void InstallaInformatives2017()
{
}

}  // namespace ed2017
