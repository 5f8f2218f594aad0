#include "Model390Install2017.h"

namespace ed2017 {

void InstallaModel3902017()
{
}

}  // namespace ed2017
