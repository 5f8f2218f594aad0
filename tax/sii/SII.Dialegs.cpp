#include "SII.Dialegs.h"

tSIIDialegs& DialegsSII()
{
    static tSIIDialegs dialegs;
    return dialegs;
}
