#pragma once

// The report groups the main menu opens: a menu item without a command of its own hands its
// tag here, and the report subsystem (installed at start-up, above the window layer) shows the
// group registered under that tag in the reports window. Answers false for no such group.

#include <functional>

extern std::function<bool(int parTagMenu)> OnObreGrupLlistes;

// The main window's menu item parTag was chosen and has no command: a report group, if any.
bool ObreGrupLlistesDelMenu(int parTagMenu);
