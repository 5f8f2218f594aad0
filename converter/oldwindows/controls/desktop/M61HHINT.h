#pragma once

// tW21Hint: the window in which the old framework shows the help topic of the focused control as
// a hint when the user asks for help (MostraHintAjuda). It is the program's hint window with the
// old program's settings (its marker file, its footer text), so it renders help topics ("++"),
// ready HTML ("+*") and plain hints alike. One window at a time serves the help hints; any key
// but F1 frees it (Esc is then taken), as does AlliberaHint.

#include "HelpHintWindow.h"
#include "M72.Controls.Hint.h"

class tW21Hint : public TM72Hint {
    Q_OBJECT
public:
    explicit tW21Hint(QWidget* parPare = nullptr);
    ~tW21Hint() override;
};

// The help topic of the focused control as a hint under it (its own help context, or for a
// radio button, a date picker's edit, a question's edit or a grid's editor its holder's); true
// when one was shown. A combo box's list is closed first.
bool MostraHintAjuda();
// The help hint window, none when there is none (AlliberaHint and HiHaHint in HelpHintWindow.h).
tW21Hint* HintAjuda();
