#pragma once

// The one window that shows a control's help topic as a hint (made by MostraHintAjuda of the
// controls layer, M61HHINT.h): kept here so that the framework's own controls, the string grid
// among them, can free it.

class QWidget;

// Takes the window as the help hint window (the previous one is freed).
void RegistraHintAjuda(QWidget* parFinestra);
// The help hint window, none when there is none.
QWidget* FinestraHintAjuda();
// Frees the help hint window when there is one.
void AlliberaHint();
// Whether the help hint window exists.
bool HiHaHint();
