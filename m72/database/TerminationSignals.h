#pragma once

// SIGTERM and SIGINT end the program as closing it does. The embedded engine's client library
// catches both itself and shuts the engine down under the running program (every connection then
// fails, and companies would look damaged); that shutdown is refused here, and the program's own
// closing runs on the main thread instead. A program still running five seconds after the first
// signal (its main thread blocked, on a display server that no longer answers for instance) has
// its open work rolled back by the engine's shutdown and ends with 128 + the signal's number.

#include <functional>

// Installs the handlers; parTanca runs on the main thread (from its event loop) once, at the
// first signal. Needs a QCoreApplication; call it once, on the main thread.
void InstallaTerminacioOrdenada(std::function<void()> parTanca);

// Ends the process now, for a program whose event loop is gone (its display lost): the calling
// thread's connections rolled back and closed, the engine shut down within a few seconds, and
// none of the at-exit work run, which may wait on that loop or on the engine.
[[noreturn]] void AcabaSenseBucle(int parCodi);
