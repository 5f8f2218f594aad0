#pragma once

// Installs the hooks of report runs that need windows or printers: the printer object made
// from the user's settings, the print queue, the progress window, message boxes, the Ctrl
// key, the page-range dialog and the main window's messages. Once at start-up, on the main
// thread; the preview window and the designer connect their own hooks when they exist.

class tM72GLOB;

void InstallaExecucioLlistats(tM72GLOB& parGlob);
// Whether the program's start-up installed them (the start-up test checks it).
bool ExecucioLlistatsInstallada();
