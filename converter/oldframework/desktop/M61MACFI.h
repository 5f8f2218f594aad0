#pragma once

// TM61MACFI, the programmable-keys window (Shift+F1): the current user's texts of Shift+F2 to
// Shift+F8 from the users table, shown read-only inside a frame, and the OK button; Esc closes
// it with OK.

#include "M61TRAR.h"

#include <array>

class QLabel;
class TM61Edit;
class TM61Marc;

class TM61MACFI : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61MACFI(QWidget* parPare = nullptr);

    TM61Marc* MarcGeneral;
    // [MAY + F2] to [MAY + F8], index 0 for F2.
    std::array<QLabel*, 7> Etiquetes {};
    std::array<TM61Edit*, 7> Edits {};

    void FormCreate();
    void FormResize();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
