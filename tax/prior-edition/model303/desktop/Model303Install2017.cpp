#include "Model303Install2017.h"

namespace ed2017 {

void InstallaDeclaracions2017()
{
}

}  // namespace ed2017
