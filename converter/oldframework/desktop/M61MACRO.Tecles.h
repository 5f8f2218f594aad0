#pragma once

// The old framework's function-key hook, on the keys the macro engine has seen: Control+Alt+F5
// to F12 released records the function-key macro of the main window's tool button
// "SpeedButton" + n of Tag 1122, F5 to F12 play it, Shift+F2 to Shift+F8 type the user's
// programmable texts (U_TECPRO2 to 8 of the users table), Control+1 asks a point-of-sale device
// for a reading that the release of Control types, Print Screen and Shift+F1 open their windows;
// every key but F1 and Esc hides the hint. It never takes a key from the program.

#include <functional>

class QKeyEvent;

// Hands a key (press or release) to the hook, as the macro engine's filter does.
void GanxoTecles(QKeyEvent* parTecla, bool parPremuda);
// Installs the hook when the keys are enabled and it is not installed (the ignore counter of
// the engine starts at 0); TreuGanxoTecles removes it.
void InstallaGanxoTecles();
void TreuGanxoTecles();
bool GanxoTeclesInstallat();
// Enables the keys and installs the hook, unless the command line holds "/AUDIOVISUAL".
void ActivaTeclesMacro();
// Keys disabled and the hook removed (the end of the program).
void DesactivaTeclesMacro();
// The print-screen window, opened modally; set by the old correspondence's windows.
extern std::function<void()> OnImprimirPantallaM61;
