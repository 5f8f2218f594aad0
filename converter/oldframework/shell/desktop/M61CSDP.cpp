#include "M61CSDP.h"

bool RecordaDuplicat(bool)
{
    return true;
}
