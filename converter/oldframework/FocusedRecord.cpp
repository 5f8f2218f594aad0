/*
 * Forwards the question to the hook, testing it first because calling an empty std::function
 * throws.
 */
#include "FocusedRecord.h"

std::function<std::optional<long>()> OnDonaRegistreControlActiu;

std::optional<long> DonaRegistreControlActiu()
{
    return OnDonaRegistreControlActiu ? OnDonaRegistreControlActiu() : std::nullopt;
}
