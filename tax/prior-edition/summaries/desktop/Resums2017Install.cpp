#include "Resums2017Install.h"

namespace ed2017 {

void InstallaResums2017()
{
}

}  // namespace ed2017
