#pragma once

// The old windows' page control and two-font tree are the current framework's (tabs drawn by
// the program, disabled pages not selectable, Tab not switching pages; items with data 1 in
// the second font, Alt+Up and Alt+Down ignored), under the old names.

#include "PassiveControls.h"
#include "TreeView2Fonts.h"

using TM61Pagecontrol = tM72Pagecontrol;
using TM61TreeView2Font = tM72TreeView2Fonts;
