#pragma once

// What the main window's report commands run; the report subsystem installs it at start-up
// (the window layer sits below it). Unset: the command does nothing.

#include <functional>

// "Volver Última Lista" (1050): shows the preview kept by the last report again.
extern std::function<void()> OnContinuaPreviewAnterior;
