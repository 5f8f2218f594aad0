// libFuzzer's entry for one target: TAXORA_FUZZ_ENTRY names its function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* parDades, size_t parMida)
{
    return TAXORA_FUZZ_ENTRY(parDades, parMida);
}
