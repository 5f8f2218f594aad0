#pragma once

// When its display connection breaks, Qt's display plugin ends the process with exit() from
// inside whatever loop runs (a window's, a question's). The at-exit work that exit() runs then
// (the engine's shutdown waiting on attachments that the windows still hold, libraries' threads)
// finds no event loop to answer it. Installed, such an end rolls back and closes the program's
// connections first and ends the process without that work.

// Once the start-up has opened the program's databases (the engine's at-exit work is in place
// then, and this runs before it).
void InstallaFinalPerduaPantalla();
