#pragma once

// The green of the summaries' and letters' titles.

#include "M72.DialegDef.h"

constexpr tM72Color cVerd = 0x057A05;
